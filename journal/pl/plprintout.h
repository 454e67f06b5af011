#pragma once
// How the Polish viewer reads the device's printouts: the words a Polish
// device prints, whatever language the program shows, and the amounts
// after the last blank of a line.

#include <QString>

namespace PlPrintout {
// Daily report.
inline const QString turnover = QStringLiteral("SP.OP.");       // "SP.OP.A   100,00"
inline const QString exemptTurnover = QStringLiteral("SP.ZW."); // "SP.ZW.G    10,00"
inline const QString cumulatively = QStringLiteral("NARASTAJĄCO");
inline const QString cumulativelyShort = QStringLiteral("* NARASTAJ");
inline const QString totalTax = QStringLiteral("SUMA PTU");
inline const QString totalTurnover = QStringLiteral("SUMA NAL.");
inline const QString cmosCounter = QStringLiteral("ILOŚĆ ZEROWAŃ RAM");
inline const QString progChanges = QStringLiteral("WYKONANO ZMIANY W BAZIE TOWARÓW");
inline const QString voidCount = QStringLiteral("ILOŚĆ ANUL. PARAGONÓW");
inline const QString voidTotal = QStringLiteral("WART. ANUL. PARAGONÓW");
inline const QString saleReceipts = QStringLiteral("IL.PARAGON.");
inline const QString itemCount = QStringLiteral("IL.POZYCJI");
inline const QString cashier = QStringLiteral("Kasjer");
inline const QString taxPrefix = QStringLiteral("PTU ");
inline const QString vatNumber = QStringLiteral("NIP:");
// Change reports and currency changes.
inline const QString changeReport = QStringLiteral("RAPORT ZMIAN");
inline const QString rateTable = QStringLiteral("TABELA STAWEK PTU");
inline const QString nonFiscalFrame = QStringLiteral("#              NIEFISKALNY               #");
inline const QString changeCurrency = QStringLiteral("ZMIANA WALUTY");
inline const QString currencyName = QStringLiteral("WALUTA EWID.");
inline const QString dateEndSale = QStringLiteral("ZAKOŃCZENIE SPRZEDAŻY");
inline const QString confirmed = QStringLiteral("ZATWIERDZONO");
inline const QString notInUse = QStringLiteral("-----");
// Receipts.
inline const QString cancelled = QStringLiteral("PARAGON ANULOWANO");
inline const QString receiptEnd = QStringLiteral("PAR.FISK.");
inline const QString total = QStringLiteral("SUMA ");
inline const QString quantitySeparator = QStringLiteral("x ");
// The tax-group letters a printout may show.
inline const QString letters = QStringLiteral("ABCDEFGH");
} // namespace PlPrintout

// A decimal number as the device prints it, with a comma or a point;
// false (0) when the text is not one.
double plDecimal(const QString &text, bool *ok = nullptr);
// The amount after the last blank of a line (0 when it is no number);
// false when the line has no blank.
bool plLineValue(const QString &line, double *value);
// The whole number after the last blank of a line, 0 when it is none.
qint64 plLineCount(const QString &line);
