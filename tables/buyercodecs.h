#pragma once
// Buyers (customers by tax number), command 152: reading by tax number or as
// a walk, programming and deleting one buyer.

#include "tables/rowcodec.h"

namespace tbl {

enum BuyerReadMode { BuyerOfRow = 0, BuyerFirst = 1, BuyerNext = 2, BuyerTyped = 3 };

// "F" (no buyer) fails with F0 = "F"; else F0 = "P" and the TAB-separated fields in F1..F7.
bool parseBuyersTinsAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields);

// The "P" data of a row; empty when the tax number is empty.
QByteArray buyerProgramData(const DeviceContext &c, const RowTable &table, int row);

// typedTin: the text of the buyer box (mode 3).
quint16 readBuyersTinsRow(RowCodecs &codecs, DeviceSession &session, bool show, int row, int mode,
                          const QString &typedTin = QString());
// A row whose tax number was changed moves the buyer (programRecord);
// column 7 then takes the new number.
quint16 progBuyersTinsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);
quint16 delDevBuyer(RowCodecs &codecs, DeviceSession &session, int row, bool show);

} // namespace tbl
