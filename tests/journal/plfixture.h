#pragma once
// The Polish viewer's files as the README describes them: catalogue files
// of cards and journal copies of documents, written by small builders, and
// the printouts of a Polish device (receipts, daily reports, change reports,
// currency changes) a copy holds. The folder of the tests is made of these.

#include "catalogue/devicecodec.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "journal/pl/plcopymodel.h"
#include "testsupport/devicecontexts.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace plfix {

// A Polish device: seven tax groups, a 42-character printer, code page 1250.
inline DeviceContext polishDevice(int printerLine = 42, int taxGroups = 7)
{
    CEcrFirmPars model;
    model.limits.prnline = printerLine;
    model.limits.taxescnt = taxGroups;
    DeviceContext c = deviceContext(Country::Poland, model);
    c.chosenCountry = Country::Poland;
    c.codec = deviceCodecByName("CP1250");
    return c;
}

// The device's wall clock, held as UTC like every device date.
inline QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}

inline QByteArray seconds(const QDateTime &t)
{
    return QByteArray::number(t.toSecsSinceEpoch());
}

struct Card
{
    QString ecrId, nip, fromZ, toZ, count;
    QDateTime from, to;
    QString turnover, cardNo, cid, status, folder;
};

inline QByteArray cardBytes(const Card &c)
{
    const auto tag = [](const char *name, const QByteArray &value) {
        return QByteArray("{") + name + "}" + value + "{/" + name + "}";
    };
    return "{CARD}\r\n" + tag("ECRID", c.ecrId.toLatin1()) + tag("NIP", c.nip.toLatin1())
        + tag("FROMZ", c.fromZ.toLatin1()) + tag("TOZ", c.toZ.toLatin1()) + tag("ZCOUNT", c.count.toLatin1()) + "\r\n"
        + tag("FROMDATE", seconds(c.from)) + tag("TODATE", seconds(c.to)) + tag("TURNOVER", c.turnover.toLatin1())
        + tag("CARDNO", c.cardNo.toLatin1()) + tag("CID", c.cid.toLatin1()) + tag("STATUS", c.status.toLatin1())
        + tag("FOLDER", c.folder.toLatin1()) + "\r\n{/CARD}\r\n";
}

struct Doc
{
    int kind = 0x41;
    int number = 0;
    QDateTime date;
    QStringList lines;
};

struct Copy
{
    int z = 0;
    QDateTime date;
    QList<Doc> docs;
};

enum class Digest { Right, Wrong, None };

// A copy file: its documents in the device's code page, and the SHA-1 of
// what comes before the digest.
inline QByteArray copyBytes(const Copy &copy, Digest digest = Digest::Right)
{
    const DeviceCodec *codec = deviceCodecByName("CP1250");
    QByteArray out = "{Z}" + QByteArray::number(copy.z) + "{/Z}{ZDATE}" + seconds(copy.date) + "{/ZDATE}\r\n";
    for (const Doc &d : copy.docs) {
        out += "{DOC}{KIND}" + QByteArray::number(d.kind) + "{/KIND}{NO}" + QByteArray::number(d.number) + "{/NO}{DATE}"
            + seconds(d.date) + "{/DATE}\r\n";
        for (const QString &line : d.lines)
            out += "{L}" + codec->fromUnicode(line) + "{/L}\r\n";
        out += "{/DOC}\r\n";
    }
    if (digest == Digest::None)
        return out;
    QByteArray sha = QCryptographicHash::hash(out, QCryptographicHash::Sha1).toHex().toUpper();
    if (digest == Digest::Wrong)
        sha[0] = sha[0] == '0' ? '1' : '0';
    return out + "{SHA1}" + sha + "{/SHA1}\r\n";
}

// Bytes as a copy file ends them: the SHA-1 of all of them after "{SHA1}".
inline QByteArray digested(const QByteArray &body)
{
    return body + "{SHA1}" + QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex() + "{/SHA1}\r\n";
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Printouts. A number with two decimals and a comma, as the device prints it.
inline QString amount(double v)
{
    return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A label and its value at the end of a 42-character line.
inline QString row(const QString &label, const QString &value)
{
    return label.leftJustified(41 - int(value.size())) + QLatin1Char(' ') + value;
}

const QString kShop = QStringLiteral("      FIRMA TESTOWA SP. Z O.O.");
const QString kAddress = QStringLiteral("   UL. DŁUGA 1, 00-001 WARSZAWA");
const QString kNip = QStringLiteral("          NIP: 526-000-11-22");
const QString kFrame = QStringLiteral("#              NIEFISKALNY               #");

struct Sale
{
    QString name;
    double quantity;
    double price;
    QChar letter;
};

// A fiscal receipt: a quantity line above each sale, the tax lines, the
// total in its currency and the end line.
inline Doc receipt(int number, const QDateTime &date, const QList<Sale> &sales, const QString &currency = "PLN",
                   bool cancelled = false, const QMap<QChar, int> &rates = {{'A', 23}, {'B', 8}})
{
    Doc d;
    d.kind = 0x41;
    d.number = number;
    d.date = date;
    d.lines << kShop << kNip
            << row(date.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                   QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')))
            << QStringLiteral("           PARAGON FISKALNY");
    QMap<QChar, double> byLetter;
    double total = 0;
    for (const Sale &s : sales) {
        const double value = s.quantity * s.price;
        d.lines << QStringLiteral("%1 x %2").arg(QString::number(s.quantity), amount(s.price));
        d.lines << row(s.name, amount(value) + QLatin1Char(' ') + s.letter);
        byLetter[s.letter] += value;
        total += value;
    }
    d.lines << QStringLiteral("------------------------------------------");
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        if (it.key() == QLatin1Char('G')) {
            d.lines << QStringLiteral("SP.ZW.G        ") + amount(it.value());
            continue;
        }
        const int rate = rates.value(it.key());
        d.lines << row(QStringLiteral("SP.OP.") + it.key(), amount(it.value()));
        d.lines << row(QStringLiteral("PTU %1 %2%").arg(it.key()).arg(rate), amount(it.value() * rate / (100 + rate)));
    }
    if (cancelled)
        d.lines << QStringLiteral("        PARAGON ANULOWANO");
    d.lines << row(QStringLiteral("SUMA ") + currency, amount(total));
    d.lines << QStringLiteral("       PAR.FISK.        ABC1234567");
    return d;
}

struct Group
{
    QChar letter;
    double gross;
    double tax;
};

struct Daily
{
    int z = 0;
    QDateTime date;
    QStringList rates; // "23,00%", "-----", "SP.ZW." for A, B, ...
    QList<Group> groups;
    double exempt = -1; // group G's exempt turnover; -1 none
    double totalTax = 0, totalGross = 0;
    int receipts = 0, voids = 0;
    double voidTotal = 0;
    int cmos = -1, progChanges = -1;
    QStringList beforeRates = {}; // lines between the header and the rates
};

// A daily report as a Polish device prints it: the header, the rates in
// force, the turnover and tax of each group, the sums, the cumulative part.
inline Doc dailyReport(int number, const Daily &r)
{
    Doc d;
    d.kind = 0x43;
    d.number = number;
    d.date = r.date;
    d.lines << kShop << kAddress << kNip
            << row(r.date.toString(QStringLiteral("yyyy-MM-dd")),
                   QStringLiteral("nr wydr.%1").arg(number, 4, 10, QLatin1Char('0')))
            << QStringLiteral("        RAPORT FISKALNY DOBOWY")
            << row(QStringLiteral("Raport dobowy nr:"), QStringLiteral("%1").arg(r.z, 4, 10, QLatin1Char('0')))
            << row(QStringLiteral("Od:"), r.date.toString(QStringLiteral("dd.MM.yyyy")))
            << QStringLiteral("Kasjer: KIEROWNIK");
    d.lines << r.beforeRates;
    const QString letters = QStringLiteral("ABCDEFG");
    for (int i = 0; i < r.rates.size(); ++i)
        d.lines << row(QStringLiteral("PTU ") + letters.at(i), r.rates.at(i));
    for (const Group &g : r.groups)
        d.lines << row(QStringLiteral("SP.OP.") + g.letter, amount(g.gross));
    if (r.exempt >= 0)
        d.lines << row(QStringLiteral("SP.ZW.G"), amount(r.exempt));
    for (const Group &g : r.groups)
        d.lines << row(QStringLiteral("PTU ") + g.letter, amount(g.tax));
    d.lines << row(QStringLiteral("SUMA PTU"), amount(r.totalTax))
            << row(QStringLiteral("SUMA NAL."), amount(r.totalGross))
            << row(QStringLiteral("IL.PARAGON."), QString::number(r.receipts))
            << row(QStringLiteral("ILOŚĆ ANUL. PARAGONÓW"), QString::number(r.voids))
            << row(QStringLiteral("WART. ANUL. PARAGONÓW"), amount(r.voidTotal));
    if (r.cmos >= 0)
        d.lines << row(QStringLiteral("ILOŚĆ ZEROWAŃ RAM"), QString::number(r.cmos));
    if (r.progChanges >= 0)
        d.lines << row(QStringLiteral("WYKONANO ZMIANY W BAZIE TOWARÓW"), QString::number(r.progChanges));
    d.lines << row(QStringLiteral("IL.POZYCJI"), QString::number(2 * r.receipts))
            << QStringLiteral("           * NARASTAJĄCO *")
            << row(QStringLiteral("SUMA NAL."), amount(r.totalGross * 10)) << QStringLiteral("   ABC1234567")
            << QStringLiteral("#%1  %2")
                   .arg(r.z, 4, 10, QLatin1Char('0'))
                   .arg(r.date.toString(QStringLiteral("dd-MM-yyyy HH:mm")));
    return d;
}

// A non-fiscal printout of a change: the header, the frame, the time line
// under it (label and time), then its own lines.
inline Doc changePrintout(int kind, int number, const QDateTime &date, const QString &timeLabel,
                          const QStringList &lines)
{
    Doc d;
    d.kind = kind;
    d.number = number;
    d.date = date;
    d.lines << kShop << kNip
            << row(date.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("nr wydr.%1").arg(number)) << kFrame
            << timeLabel + date.toString(QStringLiteral("HH:mm")) << lines;
    return d;
}

// A change report with the table of tax rates ("A 23,00%", "E -----", "G SP.ZW.").
inline Doc rateTable(int number, const QDateTime &date, const QStringList &table)
{
    return changePrintout(
        0x52, number, date, QStringLiteral("Czas zmiany: "),
        QStringList{QStringLiteral("             RAPORT ZMIAN"), QStringLiteral("          TABELA STAWEK PTU")}
            + table);
}

// A change of the accounting currency to code, confirmed.
inline Doc currencyChange(int number, const QDateTime &date, const QString &code)
{
    return changePrintout(
        0x48, number, date, QStringLiteral("Godzina: "),
        {QStringLiteral("ZMIANA WALUTY ") + code, QStringLiteral("Kurs: 4,3210"), QStringLiteral("ZATWIERDZONO")});
}

// A document that is no fiscal one (a cash deposit).
inline Doc nonFiscal(int number, const QDateTime &date)
{
    Doc d;
    d.kind = 0x04;
    d.number = number;
    d.date = date;
    d.lines << kShop << QStringLiteral("           WPŁATA DO KASY") << row(QStringLiteral("GOTÓWKA"), amount(100));
    return d;
}

} // namespace plfix

namespace plfix {

inline const QStringList kRates = {"23,00%", "8,00%", "5,00%", "0,00%", "-----", "-----", "SP.ZW."};
inline const QStringList kRatesB5 = {"23,00%", "5,00%", "5,00%", "0,00%", "-----", "-----", "SP.ZW."};

// The copy of daily report 3: on both cards of the register.
inline Copy copyOfZ3()
{
    Daily z3{3, at(2024, 1, 31, 21), kRates, {{'A', 61.5, 11.5}, {'B', 27, 2}}, 2, 13.5, 90.5, 2, 0, 0};
    return Copy{
        3,
        at(2024, 1, 31, 21),
        {receipt(7, at(2024, 1, 31, 9, 30), {{"CHLEB ZYTNI", 1, 3.5, 'A'}, {"PIWO", 4, 3.2, 'A'}, {"SOK", 1, 2, 'G'}}),
         dailyReport(8, z3)}};
}

// A reports folder of two cash registers: ABC1234567 with two cards (daily
// reports 1 to 3 on the first, 3 again and 4 to 6 on the second; a tax-rate
// change before report 5, a change to EUR before report 6; the copy of
// report 4 fails its check) and XYZ0000001 with one card.
inline void writeScenario(const QString &root)
{
    const Card first{"ABC1234567",    "5260001122", "1",    "3",          "3",         at(2024, 1, 5),
                     at(2024, 1, 31), "632,00",     "0001", "A1B2C3D4E5", "ZAMKNIETA", "ABC1234567/0001"};
    const Card second{"ABC1234567",    "5260001122", "4",    "6",          "3",       at(2024, 2, 5),
                      at(2024, 2, 26), "74,49",      "0002", "F6E5D4C3B2", "AKTYWNA", "ABC1234567/0002"};
    const Card other{"XYZ0000001",   "7770001234", "1",    "1",          "1",       at(2024, 3, 1),
                     at(2024, 3, 1), "5,00",       "0001", "0011223344", "AKTYWNA", "XYZ0000001/0001"};
    writeFile(root + "/ABC1234567.ecr", cardBytes(first) + cardBytes(second));
    writeFile(root + "/XYZ0000001.ecr", cardBytes(other));

    Daily z1{1, at(2024, 1, 5, 21, 5), kRates, {{'A', 123, 23}, {'B', 54, 4}}, 10, 27, 187, 3, 1, 2};
    z1.cmos = 0;
    z1.beforeRates = QStringList{"ZAKOŃCZENIE SPRZEDAŻY", "2024-01-05 21:00 #0001", row("WALUTA EWID.", "PLN")};
    const Copy c1{1,
                  at(2024, 1, 5, 21, 5),
                  {receipt(1, at(2024, 1, 5, 10, 15), {{"CHLEB ZYTNI", 2, 1.75, 'A'}, {"MLEKO", 1, 2.8, 'B'}}),
                   receipt(2, at(2024, 1, 5, 11), {{"WODA", 1, 1.5, 'B'}}, "PLN", true),
                   nonFiscal(3, at(2024, 1, 5, 12)), dailyReport(4, z1)}};
    Daily z2{2, at(2024, 1, 12, 21), kRates, {{'A', 246, 46}, {'B', 108, 8}}, -1, 54, 354, 5, 0, 0};
    z2.progChanges = 2;
    const Copy c2{2,
                  at(2024, 1, 12, 21),
                  {receipt(5, at(2024, 1, 12, 13), {{"CHLEB", 1, 4, 'A'}, {"WODA", 3, 1, 'B'}}), dailyReport(6, z2)}};
    const Daily z4{4, at(2024, 2, 5, 21), kRates, {{'A', 12.3, 2.3}, {'B', 10.8, 0.8}}, -1, 3.1, 23.1, 1, 0, 0};
    const Copy c4{
        4, at(2024, 2, 5, 21), {receipt(9, at(2024, 2, 5, 8), {{"CHLEB", 1, 3.5, 'A'}}), dailyReport(10, z4)}};
    const Daily z5{5, at(2024, 2, 12, 21), kRatesB5, {{'A', 24.6, 4.6}, {'B', 21, 1}}, -1, 5.6, 45.6, 2, 0, 0};
    const Copy c5{5,
                  at(2024, 2, 12, 21),
                  {rateTable(11, at(2024, 2, 10, 8),
                             {"A 23,00%", "B 5,00%", "C 5,00%", "D 0,00%", "E -----", "F -----", "G SP.ZW."}),
                   receipt(12, at(2024, 2, 11, 9), {{"MLEKO", 2, 2.6, 'B'}}, "PLN", false, {{'A', 23}, {'B', 5}}),
                   dailyReport(13, z5)}};
    const Daily z6{6, at(2024, 2, 26, 21), kRatesB5, {{'A', 3.69, 0.69}, {'B', 2.1, 0.1}}, -1, 0.79, 5.79, 1, 0, 0};
    const Copy c6{6,
                  at(2024, 2, 26, 21),
                  {currencyChange(14, at(2024, 2, 20, 9, 30), "EUR"),
                   receipt(15, at(2024, 2, 21, 10), {{"CHLEB", 2, 0.9, 'A'}}, "EUR"), dailyReport(16, z6)}};
    writeFile(root + "/ABC1234567/0001/0001.TXT", copyBytes(c1));
    writeFile(root + "/ABC1234567/0001/0002.TXT", copyBytes(c2));
    writeFile(root + "/ABC1234567/0001/0003.TXT", copyBytes(copyOfZ3()));
    writeFile(root + "/ABC1234567/0002/0003.TXT", copyBytes(copyOfZ3()));
    writeFile(root + "/ABC1234567/0002/0004.TXT", copyBytes(c4, Digest::Wrong));
    writeFile(root + "/ABC1234567/0002/0005.TXT", copyBytes(c5));
    writeFile(root + "/ABC1234567/0002/0006.TXT", copyBytes(c6));

    const Daily x1{1, at(2024, 3, 1, 21), kRates, {{'A', 5, 0.93}}, -1, 0.93, 5, 1, 0, 0};
    writeFile(root + "/XYZ0000001/0001/0001.TXT",
              copyBytes(Copy{
                  1, at(2024, 3, 1, 21), {receipt(1, at(2024, 3, 1, 9), {{"CHLEB", 1, 5, 'A'}}), dailyReport(2, x1)}}));
}

} // namespace plfix
