#pragma once
// Text parameters of the device (command 149): header and footer lines, comment
// lines and additional taxes.

#include "catalogue/country.h"
#include "tables/rowcodec.h"

namespace tbl {

// Header and footer line n (0 = first header line) is text parameter n + 40.
int headerLineParameter(int line);
// Comment line index (number - 1): by the first slot's country; -1 for an index
// the device has no parameter for.
int commentLineParameter(Country country, int index);
// Additional tax number k is text parameter k + 400.
qint64 additionalTaxParameter(qint64 number);

QByteArray textReadRequest(int parameter); // "R" and the parameter

// Field 0 = the header or footer text: the whole answer, without the line-number
// prefix that model types 5 and 6 put in front of line `row`.
bool parseLinesAnswer(const QByteArray &answer, const DeviceContext &c, int row, AnswerFields &fields);
// Field 0 = the printable part of the answer.
bool parseAdditionalTaxesAnswer(const QByteArray &answer, AnswerFields &fields);

// Countries whose line writer works inside a transfer session, and those of
// them that abandon a session left open.
bool lineSessionCountry(Country country);
bool lineSessionAbandons(Country country);

// "%1 - " and the name.
QString numberedLabel(int number, const QString &name);
// Replaces entry `index`, or appends when the list is shorter.
void storeLabel(QStringList &labels, int index, const QString &label);

quint16 readLinesRow(RowCodecs &codecs, DeviceSession &session, int line, bool show, int row,
                     bool headerOffset = false);
quint16 progLinesRow(RowCodecs &codecs, DeviceSession &session, int row, bool transferSession);
quint16 readTextsRow(RowCodecs &codecs, DeviceSession &session, int index, bool show, int row);
quint16 progTextsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);
quint16 readAdditionalTaxesRow(RowCodecs &codecs, DeviceSession &session, int index, bool show, int row);
quint16 progAdditionalTaxesRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);

} // namespace tbl
