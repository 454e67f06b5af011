#pragma once
// Measuring units (command 196) and packings (command 132, Polish devices only).

#include "document/tablelayouts.h"
#include "tables/rowcodec.h"

namespace tbl {

// F0 ",", F1 "," (the number), F2 "," where the layout's second text comes
// first (Kazakhstan) else TAB, F3 the printable rest; an empty answer gives
// empty fields. False at a missing separator.
bool parseMeasuresAnswer(const QByteArray &answer, const doc::MeasureLayout &layout, AnswerFields &fields);
// F0..F5 comma-ended and not empty (trimmed), F6 the rest.
bool parsePackingsAnswer(const QByteArray &answer, AnswerFields &fields);

// "P", number, ",": the second text first (Kazakhstan: the code [+ "," name]),
// elsewhere name TAB decimal point.
QByteArray measureProgramData(const DeviceContext &c, uint number, const QString &name, const QString &second);

quint16 readMeasuresRow(RowCodecs &codecs, DeviceSession &session, int index, bool show, int row);
quint16 progMeasuresRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);
quint16 readPackingsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);
quint16 progPackingsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);

} // namespace tbl
