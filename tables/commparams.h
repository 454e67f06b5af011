#pragma once
// Communication parameters (command 188): the built-in names, tagged by the
// countries they hold for, and the row codecs.

#include "catalogue/country.h"
#include "tables/rowcodec.h"

#include <array>

namespace tbl {

struct CommParamDesc
{
    CommParamDesc(int n, const QString &name1, const QString &name2 = QString(), const QString &name3 = QString(),
                  const QString &name4 = QString())
        : number(n), names{name1, name2, name3, name4}
    {
    }
    int number;
    std::array<QString, 4> names;
};

constexpr int commParamCount = 127;
// A value cell holding exactly this is not programmed.
extern const QString commParamPlaceholder;

// 127 rows, row i for parameter i + 1.
const QVector<CommParamDesc> &commParamNames();

// The name of a row for a country's two-letter code.
QString commParamName(const CommParamDesc &desc, const QString &countryCode);
// The name of parameter n (1..127) for a country id; empty outside.
QString commParamName(int number, Country country);

// Passwords, tokens and keys: the frame that programs one is blanked once sent.
bool commParamIsSecret(int number);

QByteArray commParamReadRequest(int number);
// "P", number, ",", the value with every "," as "."; empty for the placeholder
// (nothing to send).
QByteArray commParamProgramData(const DeviceContext &c, uint number, const QString &valueCell);

quint16 readGprsParametersRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);
quint16 progGprsParametersRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);

} // namespace tbl
