#pragma once
// One device report on an open session (the caller opens and closes it):
// printed on the device, or read into its named text file and opened.

#include "link/devicesession.h"
#include "link/questions.h"
#include "reports/reportrequests.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

namespace rep {

struct ReportRun
{
    QString outputFolder; // where the file goes and the chooser starts
    QDateTime now;        // of the file name; invalid: the clock's
    // The text to the file, which the writer may rename after asking the user.
    // Default: CSdHelper::saveTextToFile at the device's line width.
    std::function<quint16(const QByteArray &text, QString &path)> saveText;
    // The written file to the desktop; none: it is not opened.
    std::function<bool(const QUrl &url)> open;
    // What the default writer asks (overwrite, another file) and tells.
    Questions questions;
};

struct ReportOutcome
{
    quint16 result = 0;
    QString filePath; // the file written, empty when none
};

// A report not read into a file is sent as it is. One read into a file asks
// for the text with 153 and saves it only when the report command ended with
// 0 or 204 and the text came: a stop, a failure, a refused 153 or a report
// without text writes nothing and the result says why (223 for no text). The
// session's feedback shows the streamed lines.
ReportOutcome runReport(DeviceSession &session, const Report &report, const ReportDevice &device,
                        const ReportRun &run = ReportRun());

// The report as one request of a device session: as it is when printed, else
// a step that reads it into its file (runReport); `outcome` hears how.
DeviceRequest reportDeviceRequest(const Report &report, const ReportDevice &device, const ReportRun &run,
                                  ReportOutcome *outcome);

// The device's bytes as text: UTF-8 where it sends its texts so
// (sendsUtf8Texts), else its code page.
QString deviceText(const ReportDevice &device, const QByteArray &bytes);

} // namespace rep
