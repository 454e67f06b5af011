// The Bulgarian journal's records and what a journal read into a file
// becomes: the export rows byte for byte (discounts and surcharges on lines
// and subtotals, cents, refunds, receivers, the documents a mode drops) and
// the formatted copy (headers, kept text lines, the marks).

#include "journal/bgjournal.h"
#include "journal/journalrecord.h"
#include "link/resultcodes.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>
#include <cstring>

using namespace jrn;

namespace {

// The same three bytes open the journal that parsed() writes and each copy that copy_data()
// expects, so a parse that dropped the mark from the copy, or wrote it twice, fails there.
const QByteArray bom("\xEF\xBB\xBF");

// What one parse gave: its outcome, the rows its callback received joined in order, and the bytes
// of the copy, which stay empty when no copy was asked for.
struct Parsed
{
    BgJournalOutcome outcome;
    QString rows;
    QByteArray copy;
};

// Bits to be combined with |. The two filters act on the export rows; a document that
// NonFiscalOnly drops from the rows still stands in the copy, as the last row of copy_data()
// shows.
enum Flags { Export = 1, Copy = 2, NonFiscalOnly = 4, RefundsOnly = 8, Stopped = 16 };

// The parse of a journal file of these lines (UTF-8, a byte-order mark, CR LF).
Parsed parsed(const QStringList &lines, int flags, int lineWidth = 24)
{
    // The folder and the journal in it are removed when this function returns, so what a test
    // needs has to be in the returned struct by then.
    QTemporaryDir dir;
    QFile file(dir.filePath("journal.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The join puts CR LF between the lines and the last one gets its own here, so the journal
    // ends in a complete line.
    file.write(bom + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    file.close();
    QBuffer copy;
    copy.open(QIODevice::WriteOnly);
    Parsed out;
    BgJournalParse p;
    p.journalPath = file.fileName();
    // A null device means no copy. The buffer then stays empty, which is what rows() checks at its
    // end.
    p.copy = flags & Copy ? &copy : nullptr;
    p.exportRows = flags & Export;
    p.nonFiscalOnly = flags & NonFiscalOnly;
    p.refundsOnly = flags & RefundsOnly;
    p.rangeName = QStringLiteral("Doc1_to_5");
    p.lastAnswer = QStringLiteral("P");
    p.deviceNumber = QStringLiteral("QT000123");
    // The width shows in the copy of a B line: with 24, THANK YOU comes out as ten characters and
    // fourteen spaces.
    p.lineWidth = lineWidth;
    p.stoppedSaved = flags & Stopped;
    // The callback holds a reference to out, so out has to live until parseBgJournal() is done;
    // the rows are appended in the order they arrive.
    p.row = [&out](const QString &row) { out.rows += row; };
    out.outcome = parseBgJournal(p);
    out.copy = copy.data();
    return out;
}

// A document's opening line. doc(5) gives number 0000005, type 65, no refund reason and UNP-5.
// With cents at 1 the prices and modifier amounts that follow are hundredths, so 1000 is 10.00;
// with 0 they are read as decimals. The tail adds the fields after the last 0, which the refund
// row uses for the numbers it refers to.
QString doc(int number, int type = 65, int reason = 0, int cents = 0, const QString &tail = QString())
{
    return QStringLiteral(" D\t%1 05.03.2024 10:00:00\t%2\t%3\t0\t%4\tUNP-%5\t0\t0%6")
        .arg(number, 7, 10, QLatin1Char('0'))
        .arg(type)
        .arg(reason)
        .arg(cents)
        .arg(number)
        .arg(tail);
}

// A row of a fiscal sale: its document's values and the line's.
QString saleRow(int number, const QString &line, const QString &total, const QString &more = QStringLiteral(";;;;"))
{
    return QStringLiteral("QT000123;Fiscal Bon Sale - 65;%1;05.03.2024 10:00:00;UNP-%2;%3;%4;%5\r\n")
        .arg(number, 7, 10, QLatin1Char('0'))
        .arg(number)
        .arg(line, total, more);
}

// Rows compared one by one, so a difference shows as the first row that differs.
bool sameRows(const QString &got, const QString &expected)
{
    // Rows end in CR LF, so both lists end with an empty string, and a missing last line end shows
    // as a difference too.
    const QStringList a = got.split(QStringLiteral("\r\n")), b = expected.split(QStringLiteral("\r\n"));
    // Compares only as far as the shorter list goes; a surplus on either side is caught by the
    // sizes below, once the common rows have proved equal.
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i)) {
            qWarning("row %lld: %s\nexpected: %s", static_cast<long long>(i), qPrintable(a.at(i)), qPrintable(b.at(i)));
            return false;
        }
    }
    if (a.size() != b.size())
        qWarning("%lld rows, expected %lld", static_cast<long long>(a.size()), static_cast<long long>(b.size()));
    return a.size() == b.size();
}

} // namespace

class TestBgJournal : public QObject
{
    Q_OBJECT

private slots:
    void documentTypes_data();
    void documentTypes();
    void typeAndReasonKeepWhatTheyDoNotKnow();
    void csvRow();
    void clearing();
    void decimalsAsQtReadsThem_data();
    void decimalsAsQtReadsThem();
    void amountsAsQtWritesThem_data();
    void amountsAsQtWritesThem();
    void rows_data();
    void rows();
    void subtotalAfterEverySaleLine_data();
    void subtotalAfterEverySaleLine();
    void runOfNumbersPastThirtyTwoBits();
    void copy_data();
    void copy();
    void unreadableJournal();
};

// 64 adds Fiscal Bon in front of the name of the remaining value: 65 is 64 + 1, Sale, and 76 is 64
// + 12, Copy Bon. The low byte decides the name while the text keeps the whole number: 324 is 256
// + 68, so it is named like 68 but ends in 324.
void TestBgJournal::documentTypes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "Sale - 1";
    QTest::newRow("2") << 2 << "X Report - 2";
    QTest::newRow("3") << 3 << "Report, Service Bon - 3";
    QTest::newRow("6") << 6 << "Copy Bon - 6";
    QTest::newRow("11") << 11 << "Entered or Delivered Amount - 11";
    QTest::newRow("34") << 34 << "Data to NAP - 34";
    QTest::newRow("64") << 64 << "Fiscal Bon - 64";
    QTest::newRow("65") << 65 << "Fiscal Bon Sale - 65";
    QTest::newRow("68") << 68 << "Fiscal Bon FM Report - 68";
    QTest::newRow("76") << 76 << "Fiscal Bon Copy Bon - 76";
    QTest::newRow("195") << 195 << "Fiscal Bon Z Report - 195";
    QTest::newRow("324: FM Report by its low byte") << 324 << "Fiscal Bon FM Report - 324";
}

void TestBgJournal::documentTypes()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // A new record for each row, because a code without a name leaves the earlier text standing
    // and would show the previous row's.
    JournalRecord r;
    r.setDocTypeName(code);
    QCOMPARE(r.docType, text);
}

void TestBgJournal::typeAndReasonKeepWhatTheyDoNotKnow()
{
    JournalRecord r;
    r.setDocTypeName(1);
    // Code 0 has no name and leaves the text alone, so Sale - 1 stays. Code 64 then puts its
    // prefix before that old text, and the number stays 1, not 64; on an empty record the same
    // code gives Fiscal Bon - 64.
    r.setDocTypeName(0);
    QCOMPARE(r.docType, QStringLiteral("Sale - 1"));
    r.setDocTypeName(64);
    QCOMPARE(r.docType, QStringLiteral("Fiscal Bon Sale - 1"));

    r.setRefundReason(1);
    QCOMPARE(r.refundReason, QStringLiteral("Refund - Claim"));
    QCOMPARE(r.refundReasonCode, 1);
    // An unknown reason keeps the text of the one before but sets the code to 0, so text and code
    // can disagree after it. 255 is the value that empties the text.
    r.setRefundReason(7);
    QCOMPARE(r.refundReason, QStringLiteral("Refund - Claim"));
    QCOMPARE(r.refundReasonCode, 0);
    r.setRefundReason(3);
    QCOMPARE(r.refundReason, QStringLiteral("Refund - Other Reason"));
    r.setRefundReason(255);
    QCOMPARE(r.refundReason, QString());
}

// The fifteen values; a negative price hides the quantity; a value that
// would break the row is quoted, the others stay as they are.
void TestBgJournal::csvRow()
{
    JournalRecord document;
    document.deviceNumber = QStringLiteral("QT000123");
    document.docNumber = QStringLiteral("0000007");
    QCOMPARE(document.toCsvLine(), QStringLiteral("QT000123;;0000007;;;;0.00;0.00;0.00;0.00;;;;;\r\n"));
    // The second call must give the same row: writing a record leaves it unchanged. Empty price
    // and quantity texts print as 0.00.
    QCOMPARE(document.toCsvLine(), QStringLiteral("QT000123;;0000007;;;;0.00;0.00;0.00;0.00;;;;;\r\n"));

    JournalRecord line;
    line.itemName = QStringLiteral("RETURNED");
    // The sign is read from the price's text: at -1.50 the quantity 2.000 prints as 0.00, while
    // the amount stays -3.00. A price that is no number, such as abc below, goes out as it is and
    // the quantity shows again.
    line.price = QStringLiteral("-1.50");
    line.quantity = QStringLiteral("2.000");
    line.amount = -3;
    QCOMPARE(line.toCsvLine(), QStringLiteral(";;;;;RETURNED;-1.50;0.00;-3.00;0.00;;;;;\r\n"));
    line.price = QStringLiteral("abc");
    QCOMPARE(line.toCsvLine(), QStringLiteral(";;;;;RETURNED;abc;2.000;-3.00;0.00;;;;;\r\n"));

    // One value for each character that forces quoting: the separator, a double quote, which is
    // doubled inside the quotes, and a line break, which stays in the value.
    JournalRecord awkward;
    awkward.itemName = QStringLiteral("SUGAR; FINE");
    awkward.receiverEik = QStringLiteral("ACME \"EAST\"");
    awkward.refundReason = QStringLiteral("two\nlines");
    awkward.price = QStringLiteral("1.00");
    awkward.quantity = QStringLiteral("1.000");
    awkward.amount = 12.5;
    QCOMPARE(awkward.toCsvLine(),
             QStringLiteral(";;;;;\"SUGAR; FINE\";1.00;1.000;12.50;0.00;;\"ACME \"\"EAST\"\"\";;;\"two\nlines\"\r\n"));
}

// clearSaleLine() empties name, price, quantity and amount but keeps what belongs to the document,
// so the next sale line of the same document can reuse the record. clear() empties the document's
// values as well.
void TestBgJournal::clearing()
{
    JournalRecord r;
    r.docNumber = QStringLiteral("12");
    r.docDateTime = QStringLiteral("05.03.2024 10:00:00");
    r.docType = QStringLiteral("Sale - 1");
    r.refundReason = QStringLiteral("Refund - Claim");
    r.itemName = QStringLiteral("BREAD");
    r.price = QStringLiteral("1.00");
    r.quantity = QStringLiteral("1.000");
    r.amount = 1;
    r.clearSaleLine();
    QCOMPARE(r.docNumber, QStringLiteral("12"));
    QCOMPARE(r.docDateTime, QStringLiteral("05.03.2024 10:00:00"));
    QCOMPARE(r.refundReason, QStringLiteral("Refund - Claim"));
    QVERIFY(r.itemName.isEmpty() && r.price.isEmpty() && r.quantity.isEmpty() && r.amount == 0);
    r.clear();
    QVERIFY(r.docNumber.isEmpty() && r.docDateTime.isEmpty() && r.docType.isEmpty() && r.refundReason.isEmpty());
}

// The rows go up to and past fifteen significant digits, beyond which a double no longer holds
// each decimal integer: 9007199254740993 is 2 to the 53rd plus one and has no double of its own.
// The others are an exponent, missing digits, stray signs, spaces and a comma, and a digit that is
// not ASCII, for which fromUtf8 is needed.
void TestBgJournal::decimalsAsQtReadsThem_data()
{
    QTest::addColumn<QString>("text");
    for (const char *t : {"1.50",
                          "0.1",
                          "-2.345",
                          "-0",
                          "007",
                          "0.000000000000001",
                          "123456789012345",
                          "1234567890123456",
                          "99999999999999.9",
                          "9007199254740993",
                          "1e3",
                          "",
                          "-",
                          "abc",
                          ".5",
                          "5.",
                          "1.2.3",
                          "+1",
                          " 1",
                          "1 ",
                          "1,50",
                          "\xd9\xa1"})
        QTest::newRow(t) << QString::fromUtf8(t);
}

// The journal's numbers read quickly are the numbers QString::toDouble reads, to the bit.
void TestBgJournal::decimalsAsQtReadsThem()
{
    QFETCH(QString, text);
    bool qtOk = false, ok = false;
    const double qt = text.toDouble(&qtOk);
    const double ours = decimalValue(text, &ok);
    QCOMPARE(ok, qtOk);
    // Comparing bytes tells -0 from 0, which == takes as equal, and allows none of the tolerance
    // that QCOMPARE has for doubles.
    QVERIFY(std::memcmp(&qt, &ours, sizeof qt) == 0);
}

void TestBgJournal::amountsAsQtWritesThem_data()
{
    // 0.125 and 0.375 are sums of powers of two and so true ties, while 2.675 and 1.005 are held
    // slightly below what is written here and are no ties at all. The row names use 17 digits,
    // enough to keep neighbouring doubles apart.
    QTest::addColumn<double>("amount");
    // Halves of a cent held exactly, and ones just beside them; nothing
    // and less than a cent below it; the largest the quick way writes.
    for (const double v : {0.125, 0.375, 2.675, 1.005, -0.125, 0.0, -0.0, -0.001, -0.005, 0.004999, 12345.67, -3.0,
                           1e14 + 0.5, 999999999999999.9, 1e15, 1e300, 5e-324})
        QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
}

// The amounts written quickly are the texts QString::number writes.
void TestBgJournal::amountsAsQtWritesThem()
{
    QFETCH(double, amount);
    QCOMPARE(JournalRecord::amountText(amount), QString::number(amount, 'f', 2));
}

void TestBgJournal::rows_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("rows");

    // A percentage is given in hundredths, so 1000 is 10%. The line amounts are price times
    // quantity, 10.00, 10.00 and 2.50; less 10% they are 9.00, 9.00 and 2.25, and each row carries
    // their sum, 20.25. The price column keeps the price before the discount.
    QTest::newRow("a subtotal discount of 10% over three lines")
        << QStringList{doc(1), " S\tBREAD\t1.000\t10.00", " S\tMILK\t2.000\t5.00", " S\tWATER\t1.000\t2.50",
                       " M\tSUBT-%1000"}
        << int(Export)
        << saleRow(1, "BREAD;10.00;1.000;9.00", "20.25") + saleRow(1, "MILK;5.00;2.000;9.00", "20.25")
            + saleRow(1, "WATER;2.50;1.000;2.25", "20.25");
    // The 5.00 is split in proportion to the amounts: 10.00 of 40.00 bears a quarter, 1.25, and
    // 30.00 bears 3.75, which leaves 8.75 and 26.25.
    QTest::newRow("a subtotal discount of 5.00 in cents, shared by the amounts")
        << QStringList{doc(2, 65, 0, 1), " S\tA\t1.000\t1000", " S\tB\t1.000\t3000", " M\tSUBT-S500"} << int(Export)
        << saleRow(2, "A;10.00;1.000;8.75", "35.00") + saleRow(2, "B;30.00;1.000;26.25", "35.00");
    // Without SUBT a modifier changes just the sale line before it: 5% of 20.00 leaves 19.00, 2.50
    // off leaves 17.50 and 1.00 on gives 21.00.
    QTest::newRow("line modifiers: 5% off, 2.50 off in cents, a surcharge")
        << QStringList{doc(3, 65, 0, 1), " S\tA\t1.000\t2000", " M\t-%500", " S\tB\t1.000\t2000",
                       " M\t-S250",      " S\tC\t1.000\t2000", " M\t+S100"}
        << int(Export)
        << saleRow(3, "A;20.00;1.000;19.00", "57.50") + saleRow(3, "B;20.00;1.000;17.50", "57.50")
            + saleRow(3, "C;20.00;1.000;21.00", "57.50");
    // 1234567 hundredths are 12345.67, and twice that is 24691.34, with no digit lost to a
    // shortened number format.
    QTest::newRow("prices in cents from 10,000.00 up keep every cent")
        << QStringList{doc(4, 65, 0, 1), " S\tCHEESE\t2.000\t1234567"} << int(Export)
        << saleRow(4, "CHEESE;12345.67;2.000;24691.34", "24691.34");
    // The two-decimal sum is a cent above the discounted total: the largest
    // line gives the cent back, and the rows add up to the total.
    QTest::newRow("the rounding of a subtotal discount corrected downwards")
        << QStringList{doc(5), " S\tA\t1.000\t0.01", " S\tB\t1.000\t0.64", " M\tSUBT-%1000"} << int(Export)
        << saleRow(5, "A;0.01;1.000;0.01", "0.58") + saleRow(5, "B;0.64;1.000;0.57", "0.58");
    // The amounts 5.00 and -5.00 add up to 0, so there is no proportion to share by and a division
    // by that sum would spoil both lines. The quantity of B prints as 0.00 because its price is
    // negative.
    QTest::newRow("a subtotal amount over lines that come to nothing changes none")
        << QStringList{doc(6), " S\tA\t1.000\t5.00", " S\tB\t1.000\t-5.00", " M\tSUBT+S1"} << int(Export)
        << saleRow(6, "A;5.00;1.000;5.00", "0.00") + saleRow(6, "B;-5.00;0.00;-5.00", "0.00");
    // The replace() puts an invoice number after the UNP, and the tail gives the receipt and
    // invoice refunded; the leading zeros of all three are gone in the rows. The receiver's C line
    // comes after MILK and still reaches it, since that line is open until the next one starts; it
    // holds for WATER too, but BREAD is already closed.
    QTest::newRow("a refund with its reason and numbers, a receiver, an invoice")
        << QStringList{doc(7, 65, 1, 0, QStringLiteral("\t0000042\t0000099"))
                           .replace(QStringLiteral("\tUNP-7\t0\t"), QStringLiteral("\tUNP-7\t0001008\t")),
                       " S\tBREAD\t1.000\t1.00", " S\tMILK\t1.000\t2.00", " C\t123456789", " S\tWATER\t1.000\t3.00"}
        << int(Export)
        << QStringLiteral("QT000123;Fiscal Bon Sale - 65;0000007;05.03.2024 10:00:00;UNP-7;BREAD;1.00;1.000;1.00;"
                          "6.00;1008;;42;99;Refund - Claim\r\n"
                          "QT000123;Fiscal Bon Sale - 65;0000007;05.03.2024 10:00:00;UNP-7;MILK;2.00;1.000;2.00;"
                          "6.00;1008;123456789;42;99;Refund - Claim\r\n"
                          "QT000123;Fiscal Bon Sale - 65;0000007;05.03.2024 10:00:00;UNP-7;WATER;3.00;1.000;3.00;"
                          "6.00;1008;123456789;42;99;Refund - Claim\r\n");
    // Document 8 has a text line but no sale line, so its single row has an empty name and zero
    // amounts. Document 9 shows that the next document starts afresh.
    QTest::newRow("a document without sale lines is one row")
        << QStringList{doc(8, 8), "001N   SERVICE BON", doc(9), " S\tA\t1.000\t1.00"} << int(Export)
        << QStringLiteral("QT000123;Service Bon - 8;0000008;05.03.2024 10:00:00;UNP-8;;0.00;0.00;0.00;0.00;;;;;\r\n")
            + saleRow(9, "A;1.00;1.000;1.00", "1.00");
    // The sale line of document 11 must vanish with it: were it added to a neighbour, 10 or 12
    // would show an item or a total other than 0.00.
    QTest::newRow("by non-fiscal number: a fiscal document and its lines give no row")
        << QStringList{doc(10, 8), doc(11), " S\tA\t1.000\t1.00", doc(12, 8)} << int(Export | NonFiscalOnly)
        << QStringLiteral("QT000123;Service Bon - 8;0000010;05.03.2024 10:00:00;UNP-10;;0.00;0.00;0.00;0.00;;;;;\r\n"
                          "QT000123;Service Bon - 8;0000012;05.03.2024 10:00:00;UNP-12;;0.00;0.00;0.00;0.00;;;;;\r\n");
    // Document 13 has reason 0 and is dropped together with its 1.00, so the total of document 14
    // is its own 2.00.
    QTest::newRow("by refund number: a document without reason gives no row")
        << QStringList{doc(13), " S\tA\t1.000\t1.00", doc(14, 65, 2), " S\tB\t1.000\t2.00"} << int(Export | RefundsOnly)
        << saleRow(14, "B;2.00;1.000;2.00", "2.00", QStringLiteral(";;;;Refund - Operator Mistake"));
    // The second opening line repeats number 15, so it goes on with the same run: 1.00 and 2.00
    // give 3.00, and the first document's row carries it as well, though the second was read
    // later.
    QTest::newRow("two documents of one number share their total")
        << QStringList{doc(15), " S\tA\t1.000\t1.00", doc(15), " S\tB\t1.000\t2.00"} << int(Export)
        << saleRow(15, "A;1.00;1.000;1.00", "3.00") + saleRow(15, "B;2.00;1.000;2.00", "3.00");
}

void TestBgJournal::rows()
{
    QFETCH(QStringList, lines);
    QFETCH(int, flags);
    QFETCH(QString, rows);
    const Parsed p = parsed(lines, flags);
    QCOMPARE(p.outcome.result, quint16(ResultOk));
    QCOMPARE(p.rows, rows);
    QVERIFY(p.copy.isEmpty());
}

// A long document with a subtotal after each sale line, and now and then
// a percentage: each subtotal shared over every line of the document so far
// by the line's amount, as its lines stood. Prices in hundredths or in
// decimals; subtotals that leave a little of each line, or that take all
// of it (every line 0, and the next line alone to share the next one).
void TestBgJournal::subtotalAfterEverySaleLine_data()
{
    // The columns are the cents flag of the opening line, whether all prices are 1.00, the
    // modifier after each sale line, the percentage modifier, and after how many sale lines that
    // one comes.
    QTest::addColumn<int>("cents");
    QTest::addColumn<bool>("onePrice");
    QTest::addColumn<QString>("subtotal");
    QTest::addColumn<QString>("percentage");
    QTest::addColumn<int>("every");
    QTest::newRow("a cent off, 1.5 % off every hundred") << 1 << false << "SUBT-S1"
                                                         << "SUBT-%150" << 100;
    // Here S1 is 1.00 because the document is in decimals. The first line falls to 0 at once; each
    // later line of 1.00 then stands alone with an amount and loses all of it.
    QTest::newRow("decimals: the whole amount off, 1.5 % off every hundred") << 0 << true << "SUBT-S1"
                                                                             << "SUBT-%150" << 100;
    QTest::newRow("decimals: 1.00 on, everything off every fifty") << 0 << false << "SUBT+S1"
                                                                   << "SUBT-%10000" << 50;
}

void TestBgJournal::subtotalAfterEverySaleLine()
{
    QFETCH(int, cents);
    QFETCH(bool, onePrice);
    QFETCH(QString, subtotal);
    QFETCH(QString, percentage);
    QFETCH(int, every);
    // A modifier's value as the Part reads it: after the sign and the kind.
    const double amountOff =
        (subtotal.at(4) == QLatin1Char('-') ? -1 : 1) * subtotal.mid(6).toDouble() / (cents == 1 ? 100 : 1);
    // In SUBT-%150 the sign is at index 4, the kind at 5 and the digits start at 6, so p is -1.5,
    // a percentage with its sign.
    const double p = (percentage.at(4) == QLatin1Char('-') ? -1 : 1) * percentage.mid(6).toDouble() / 100;
    QStringList lines{doc(1, 65, 0, cents)};
    QList<double> amounts;
    QList<qint64> prices;
    for (int i = 0; i < 1500; ++i) {
        // Prices run from 1.00 to 9.99: i = 1 gives 137, i = 25 gives 125. As 37 and 900 share no
        // factor, 900 lines pass before a price comes back, so most shares differ in size.
        const qint64 hundredths = onePrice ? 100 : 100 + (i * 37) % 900;
        prices << hundredths;
        const QString price = cents == 1
            ? QString::number(hundredths)
            : QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
        lines << QStringLiteral(" S\tI%1\t1.000\t%2").arg(i).arg(price) << QStringLiteral(" M\t") + subtotal;
        // With a quantity of 1.000 the amount starts equal to the price. From here on amounts
        // changes with each subtotal, while prices keeps what the price column must show.
        amounts << hundredths / 100.0;
        // The amount, the current line's share last.
        const auto share = [&amounts](double a) {
            double total = 0;
            for (const double v : amounts)
                total += v;
            // The model follows the rule tested above: over a total of 0 an amount changes
            // nothing, and the division below is not reached.
            if (total == 0)
                return;
            // The line's percentage of the total, applied to the amount: with lines of 1.00 and
            // 3.00 and -1.00 to share, the first is 25% and falls to 0.75, the second falls to
            // 2.25.
            for (double &v : amounts)
                v = (v * 100 / total) * a / 100 + v;
        };
        share(amountOff);
        // True at the last line of each group, for 100 at i = 99, 199 and so on. The percentage
        // follows the amount modifier of that same line, in the journal as in the model, since the
        // other order would give other amounts.
        if (i % every == every - 1) {
            lines << QStringLiteral(" M\t") + percentage;
            // The line of the largest amount (of equal ones the later, the
            // current one only when larger) takes what the two-decimal
            // totals differ by.
            double total = 0, largest = 0, newSum = 0;
            // Starts at the current line, so that one takes the difference when no earlier line
            // has an amount left.
            qsizetype noted = amounts.size() - 1;
            for (const double v : amounts)
                total += v;
            // Going backwards with a strict comparison keeps the later of two equal lines. The
            // current line is left out here and compared afterwards, so it loses a tie against an
            // earlier one.
            for (qsizetype k = amounts.size() - 2; k >= 0; --k) {
                if (std::fabs(amounts.at(k)) > largest) {
                    largest = std::fabs(amounts.at(k));
                    noted = k;
                }
            }
            if (std::fabs(amounts.last()) > largest)
                noted = amounts.size() - 1;
            // The whole amount off leaves nothing, not a floating-point
            // crumb of it (which would print as -0.00).
            for (double &v : amounts) {
                v = p == -100 ? 0 : p * v / 100 + v;
                newSum += v;
            }
            // Rounds to two decimals by way of the printed text, so the correction is a whole
            // number of cents. Within this block the name hides the fetched cents flag.
            const auto cents = [](double v) { return QString::number(v, 'f', 2).toDouble(); };
            // With lines of 0.01 and 0.64 and 10% off, they become 0.009 and 0.576; the rounded
            // sum is 0.59 and the rounded total 0.58, so the larger line takes -0.01 and prints as
            // 0.57.
            amounts[noted] += cents(p * total / 100 + total) - cents(newSum);
        }
    }
    // Summed after the last modifier, since the total column of all rows, early ones included,
    // shows the document's final total.
    double sum = 0;
    for (const double v : amounts)
        sum += v;
    QString rows;
    for (int i = 0; i < amounts.size(); ++i)
        rows += saleRow(1,
                        QStringLiteral("I%1;%2.%3;1.000;%4")
                            .arg(i)
                            .arg(prices.at(i) / 100)
                            .arg(prices.at(i) % 100, 2, 10, QLatin1Char('0'))
                            .arg(amounts.at(i), 0, 'f', 2),
                        QStringLiteral("%1").arg(sum, 0, 'f', 2));
    const Parsed p2 = parsed(lines, Export);
    QCOMPARE(p2.outcome.result, quint16(ResultOk));
    QVERIFY(sameRows(p2.rows, rows));
}

// Documents whose numbers are no 32-bit number all count as number 0: one
// run, one total over all of them, however many there are; the names of
// its goods (Cyrillic, as a Bulgarian device prints them) come out whole.
void TestBgJournal::runOfNumbersPastThirtyTwoBits()
{
    // 10000000000 and up lie beyond 4294967295. Though the numbers all differ, the rows are
    // expected to share a total of 50000.00, and each still prints its own number in full.
    QStringList lines;
    QString rows;
    const int documents = 50000;
    const QString bread = QString::fromUtf8("\xd0\xa5\xd0\xbb\xd1\x8f\xd0\xb1"); // bread
    for (qint64 n = 10000000000LL; n < 10000000000LL + documents; ++n) {
        const QString name = bread + QString::number(n % 7);
        // The opening line is written out here because doc() takes an int, which cannot hold these
        // numbers. One arg() fills both places marked %1, the document number and the UNP.
        lines << QStringLiteral(" D\t%1 05.03.2024 10:00:00\t65\t0\t0\t0\tUNP-%1\t0\t0").arg(n)
              << QStringLiteral(" S\t%1\t1.000\t1.00").arg(name);
        rows += QStringLiteral(
                    "QT000123;Fiscal Bon Sale - 65;%1;05.03.2024 10:00:00;UNP-%1;%2;1.00;1.000;1.00;%3.00;;;;;\r\n")
                    .arg(n)
                    .arg(name)
                    .arg(documents);
    }
    const Parsed p = parsed(lines, Export);
    QCOMPARE(p.outcome.result, quint16(ResultOk));
    // The outcome counts the rows handed out, one per document here; a callback called too often
    // or too seldom shows before the texts are compared.
    QCOMPARE(p.outcome.rows, documents);
    QVERIFY(sameRows(p.rows, rows));
}

void TestBgJournal::copy_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("copy");
    // One document with each kind of line: those with G after the letter and the sale line leave
    // nothing in the copy; N, T and B lines leave their text.
    const QStringList journal{doc(1),
                              "001N G LOGO",
                              "002N   QUORIN LEDVAR LTD",
                              " S\tBREAD\t1.000\t1.00",
                              "003N   BREAD   1.00",
                              "004T   TOTAL   1.00",
                              "005B   THANK YOU "};
    // The header keeps the tabbed fields of the opening line and ends in a space and CR LF, while
    // text lines end in LF alone. The B line is laid out over the full width: two spaces between
    // its words, then filled up to 24.
    QTest::newRow("short: the header, then N T B lines") << journal << int(Copy)
                                                         << bom
            + "=== Bon 0000001 05.03.2024 10:00:00\t65\t0\t0\t0\tUNP-1\t0\t0 \r\n"
              "QUORIN LEDVAR LTD\nBREAD   1.00\nTOTAL   1.00\nTHANK  YOU"
            + QByteArray(14, ' ') + "\n";
    // The same journal with Export added: the header stops after the time, and the text lines are
    // unchanged.
    QTest::newRow("short with export: the header holds number, date and time") << journal << int(Copy | Export)
                                                                               << bom
            + "=== Bon 0000001 05.03.2024 10:00:00 \r\nQUORIN LEDVAR LTD\nBREAD   1.00\nTOTAL   1.00\n"
              "THANK  YOU"
            + QByteArray(14, ' ') + "\n";
    // The mark is made of rangeName and, on its own line, lastAnswer, both set in parsed(). Two
    // skipped lines give it twice because nothing has been written to the copy in between.
    QTest::newRow("a text of skipped lines only: the mark of no receipts for each")
        << QStringList{"000N G NO DOCUMENTS", "000N G FOUND"} << int(Copy)
        << bom + "===NOT_FOUND_RECEIPTS_FOR_Doc1_to_5===\nP\n===NOT_FOUND_RECEIPTS_FOR_Doc1_to_5===\nP\n";
    QTest::newRow("a skipped line after a written one gives no mark")
        << QStringList{"001N   A", "002N G LOGO"} << int(Copy) << bom + "A\n";
    // A stop that is kept is no failure: the result is still ResultOk, and the mark comes after
    // two empty lines behind the last text.
    QTest::newRow("stopped and kept: the mark at the end")
        << QStringList{"001N   A"} << int(Copy | Stopped) << bom + "A\n\n\nReading EJT from device stopped.!!!\n";
    // Besides crossing a buffer's end, the text is far wider than the 24 columns, and an N line
    // must come out neither cut nor wrapped.
    const QString wide(100000, QLatin1Char('w'));
    QTest::newRow("a line longer than the reading's buffer is one line")
        << QStringList{"001N   " + wide, "002N   A"} << int(Copy) << bom + wide.toLatin1() + "\nA\n";
    QTest::newRow("a dropped document is still in the copy")
        << QStringList{doc(2), "001N   SOLD"} << int(Copy | Export | NonFiscalOnly)
        << bom + "=== Bon 0000002 05.03.2024 10:00:00 \r\nSOLD\n";
}

void TestBgJournal::copy()
{
    QFETCH(QStringList, lines);
    QFETCH(int, flags);
    QFETCH(QByteArray, copy);
    const Parsed p = parsed(lines, flags);
    QCOMPARE(p.outcome.result, quint16(ResultOk));
    QCOMPARE(p.copy, copy);
    // The count covers all bytes written, the byte-order mark and the closing marks included, so
    // it equals the size of the whole copy.
    QCOMPARE(p.outcome.copyBytes, qint64(copy.size()));
}

void TestBgJournal::unreadableJournal()
{
    // Neither a row callback nor a copy device is set, so the parse must give up at the file
    // before it needs one. The caller gets a result code and a text to show.
    BgJournalParse p;
    p.journalPath = QStringLiteral("/nonexistent/journal.txt");
    const BgJournalOutcome out = parseBgJournal(p);
    QCOMPARE(out.result, quint16(ResultFile));
    QVERIFY(!out.error.isEmpty());
}

QTEST_MAIN(TestBgJournal)
#include "tst_bgjournal.moc"
