#pragma once
// Currencies: command 107 with numbered records, or on variant-9 devices
// command 151 with one unnumbered record.

#include "tables/rowcodec.h"

namespace tbl {

bool parseCurrenciesAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields);

// The "P" data of a row (without the number on variant 9); false when the
// number is needed and is not one.
bool currencyProgramData(const DeviceContext &c, const RowTable &table, int row, QByteArray *data);

// Reads currency index + 1 (variant 9: the one record). With a search text the
// row is written only for a matching name (exact or contained).
quint16 readCurrenciesRow(RowCodecs &codecs, DeviceSession &session, int index, bool show, int row,
                          int *nextRow = nullptr, const QString *search = nullptr, bool exact = true);
// A renumbered row moves the currency (programRecord); its device-key column
// then takes the new number.
quint16 progCurrenciesRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);
// "D" and the device key (else the number). Variant-9 devices have no such command:
// 206 and nothing is sent.
quint16 delDevCurrency(RowCodecs &codecs, DeviceSession &session, int row, bool show);

} // namespace tbl
