#pragma once
// Departments, command 131: reading and programming one department.

#include "tables/rowcodec.h"

namespace tbl {

// Fields cut at ',' (field 2 and, in Poland, field 1 at LF); fields 9 and 10
// only where the device sends them. False only without a current device.
bool parseDeptsAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields);

// The "P" data of a row, or 202 (number or, in Czechia and Tanzania, tax group unusable).
quint16 deptProgramData(const DeviceContext &c, const RowTable &table, int row, QByteArray *data);

quint16 readDeptsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);
quint16 progDeptsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);

} // namespace tbl
