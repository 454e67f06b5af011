#pragma once
// Table sizes (command 128) into the current slot's limits, and the tax groups:
// all rates read with one command 97 and programmed with one command 96.

#include "catalogue/country.h"
#include "tables/rowcodec.h"

class CEcrLimits;

namespace tbl {

// Counts the device reports are kept within this.
constexpr int maxTableCount = 0xFFFF;

// The 24 comma-ended fields of a 128 answer into the limits; false (limits
// unchanged) when fewer came.
bool parseTableSizes(QByteArray answer, const DeviceContext &c, CEcrLimits &limits, AnswerFields &fields);

// Tax groups the current device reports: its count less the fixed first group,
// never more than the answer fields.
int reportedTaxCount(const DeviceContext &c);
// Tax-group rows of the taxes tab (Sudan shows two fewer), within the answer fields.
int taxRowCount(const DeviceContext &c);
// One rate per reported group, comma-separated, the last taking the rest.
bool parseTaxesAnswer(QByteArray &answer, const DeviceContext &c, AnswerFields &fields);

// Countries whose rate cells show "Not Used" / "Free Value" for -1 / -2.
bool taxRatesHaveSpecialValues(Country country);
// A rate cell as the device wants it: "," -> "." and the special values.
QByteArray taxRateData(const DeviceContext &c, const QString &cell);
// Command 96 data without the password prefix: rates from row `first` on,
// ended by the first empty one.
QByteArray taxRatesData(const DeviceContext &c, const QStringList &rateCells, int first);

// Label text of a tax-group row.
QString taxGroupRowLabel(const DeviceContext &c, int row);

// The device's table sizes: the codecs learn them, and *read, when given,
// gets the row's limits as they then stand.
quint16 readTableSizes(RowCodecs &codecs, DeviceSession &session, CEcrLimits *read = nullptr);
void setTaxGroupLabel(RowCodecs &codecs, int row);
quint16 readTaxRates(RowCodecs &codecs, DeviceSession &session, int row, bool show);
quint16 progTaxRates(RowCodecs &codecs, DeviceSession &session, int row, bool show);

} // namespace tbl
