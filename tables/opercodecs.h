#pragma once
// Operators: reading one operator (112), programming its name (102) and
// changing its password (101).

#include "tables/rowcodec.h"

namespace tbl {

bool parseOpersAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields);

// The data of command 102, or 251 (no password) / 202 (bad number, comma in
// the password, a Bulgarian flag above 1).
quint16 operNameData(const DeviceContext &c, const RowTable &table, int row, QByteArray *data);

quint16 readOpersRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);
// Counts a failed row like every other program codec.
quint16 progOpersRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);

} // namespace tbl
