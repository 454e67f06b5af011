#pragma once
// Payments, command 151: reading one payment or its name and programming one
// payment, with the payment labels of the "Selvan SA" models.

#include "tables/rowcodec.h"

namespace tbl {

// Number "," printable rest.
bool parsePaymentsAnswerShort(const QByteArray &answer, AnswerFields &fields);
// The layout of the edition, country and rate rule.
bool parsePaymentsAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields);

// The "P" data of a row, or 202 (Bulgaria: a tag cell without its number).
quint16 paymentProgramData(const DeviceContext &c, const RowTable &table, int row, uint number, const QByteArray &name,
                           QByteArray *data);

quint16 readPaymentsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);
// The name of payment `number`; empty when it cannot be read.
QString readPaymentName(RowCodecs &codecs, DeviceSession &session, int number);
// session: open and close a transfer session where the device needs one.
quint16 progPaymentsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show, bool transferSession);

} // namespace tbl
