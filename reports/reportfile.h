#pragma once
// The name of a report read into a file: folder, device number, model,
// the device's country code, date and time, report kind, ".TXT".

#include <QDateTime>
#include <QString>

class CEcrFirmPars;

namespace rep {

// `model` is the selected slot's catalogue row, null when none is selected
// (the name then has no device pieces). The device's texts and the kind
// keep only characters safe in a file name, so none of them can move the
// file out of `folder`.
QString reportFileName(const QString &folder, const CEcrFirmPars *model, const QDateTime &now, const QString &kind);

} // namespace rep
