// The exports as files: the Bulgarian CSV (header, rows, the empty line at
// the end, the device's code page), the sales ledger of receipt texts, and
// what an export that cannot be made leaves behind: nothing, and a file of
// that name as it was.

#include "journal/journalexport.h"

#include "catalogue/devicecodec.h"

#include <QtTest>

using namespace jrn;

namespace {

// The text in place of a missing file keeps it apart from an empty one, which would read as no
// bytes.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

// Opening for writing alone empties a file that is already there, so afterwards it holds these
// bytes and no rest of older ones.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Fifteen names, one for each value of a row, without a line end; csvFile() adds the CR LF itself.
const QByteArray csvHeader = "Device Number;Document Type;Document Number;Document Date/Time;UNP;Name;Price;Qty;"
                             "Amount;Total Amount;Invoice No;Receiver EIK;Refund Bon Number;Refund Invoice Number;"
                             "Refund Reason";

// The ledger of a journal text.
QByteArray ledgerOf(const QByteArray &journal, QString *error = nullptr)
{
    QTemporaryDir dir;
    put(dir.filePath("j.txt"), journal);
    QString e;
    if (!exportSalesLedger(dir.filePath("j.txt"), journal.size(), dir.filePath("j.csv"), nullptr, &e)) {
        if (error)
            *error = e;
        // A failed export returns this text, so it cannot be mistaken for a ledger that was made
        // but has no receipts, which is the header alone.
        return QByteArray("(failed)");
    }
    return contents(dir.filePath("j.csv"));
}

// The line break stands before the values, so lines can be put straight after the header and the
// ledger ends without a break.
QByteArray ledgerLine(const QStringList &values)
{
    return '\n' + values.join(QLatin1Char('\t')).toLatin1();
}

} // namespace

class TestJournalExport : public QObject
{
    Q_OBJECT

private slots:
    void csvFile();
    void csvThatCannotBeMade();
    void ledger_data();
    void ledger();
    void ledgerOfNothing();
};

void TestJournalExport::csvFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.csv");
    put(path, "an older export");
    JournalCsv csv(path, deviceCodecByName("windows-1251"));
    // The five Cyrillic letters must leave as one byte each in windows-1251, CC EB FF EA EE, not
    // as the two bytes each takes in UTF-8.
    csv.add(QStringLiteral("QT1;Sale;1;;;\u041c\u043b\u044f\u043a\u043e;1.00;1.000;1.00;1.00;;;;;\r\n"));
    QString error;
    QVERIFY(csv.commit(&error));
    QCOMPARE(contents(path), csvHeader + "\r\nQT1;Sale;1;;;\xCC\xEB\xFF\xEA\xEE;1.00;1.000;1.00;1.00;;;;;\r\n\r\n");
}

void TestJournalExport::csvThatCannotBeMade()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.csv");
    put(path, "an older export");
    QString error;
    {
        JournalCsv empty(path, nullptr);
        // Nothing was added, so commit() refuses. The block ends before the file is read again, so
        // the destructor is also shown to leave the older export alone.
        QVERIFY(!empty.commit(&error));
        QCOMPARE(error, QStringLiteral("Trying to export empty data."));
    }
    QCOMPARE(contents(path), QByteArray("an older export"));
    const QString nowhere = dir.filePath("no/such/folder/journal.csv");
    JournalCsv missing(nowhere, nullptr);
    // A row is needed here: without one commit() would stop at the empty data and not come to the
    // folder that does not exist.
    missing.add(QStringLiteral("a;row\r\n"));
    QVERIFY(!missing.commit(&error));
    QCOMPARE(error, QStringLiteral("Failed to open file %1 for writing.").arg(nowhere));
    QVERIFY(!QFile::exists(nowhere));
}

void TestJournalExport::ledger_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QByteArray>("lines");
    // The commas go from the name as well as from the amounts, and so do the stars. The 15% in the
    // tax line is passed over for the amount behind it.
    QTest::newRow("one receipt, its name on the next line")
        << QByteArray("E R C A\r\nBuyer's TIN: 123\r\nBuyer's Name:\r\nTEST BUYER, PLC\r\nFS No.00000123\r\n"
                      "16/04/2021 10:25\r\nTXBL1 *1,000.00\r\nTAX1 15% *150.00\r\nTOTAL *1,150.00\r\n")
        << ledgerLine({"123", "TEST BUYER PLC", "00000123", "", "1000.00", "150.00", "", "", "", "", "1150.00",
                       "16/04/2021 10:25"});
    // The date before the first marker gets a line of its own. In the second receipt the number
    // keeps the space before it, and the total is found on the line after its label.
    QTest::newRow("text before the first marker, a receipt of its own")
        << QByteArray("01/02/2024 08:00\r\nE R C A\r\nFS No. 00000007\r\nTOTAL\r\n**12.00**\r\n")
        << ledgerLine({"", "", "", "", "", "", "", "", "", "", "", "01/02/2024 08:00"})
            + ledgerLine({"", "", " 00000007", "", "", "", "", "", "", "", "12.00", ""});
    // The 5 stays with the receipt before the marker, in the fourth column, and the 6 goes to the
    // new one, in the third.
    QTest::newRow("a marker inside a line ends the receipt there")
        << QByteArray("RF No.5E R C AFS No.6\r\n")
        << ledgerLine({"", "", "", "5", "", "", "", "", "", "", "", ""})
            + ledgerLine({"", "", "6", "", "", "", "", "", "", "", "", ""});
    // The line with two slashes goes whole into the last column, where a date stands, and the
    // number column stays empty.
    QTest::newRow("a date without time, and two slashes never a number")
        << QByteArray("E R C A\r\n16/04/2021\r\nFS No.1/2/3\r\n")
        << ledgerLine({"", "", "", "", "", "", "", "", "", "", "", "FS No.1/2/3"});
    // About 2.5 million bytes of short receipts, so the ends of the pieces fall at many different
    // places in a receipt; a receipt lost, doubled or split at such an end changes the lines.
    QByteArray many, manyLines;
    for (int n = 1; n <= 60000; ++n) {
        const QByteArray number = QByteArray::number(n).rightJustified(8, '0');
        many += "E R C A\r\nFS No." + number + "\r\nTOTAL *" + QByteArray::number(n) + ".00\r\n";
        manyLines += ledgerLine({"", "", number, "", "", "", "", "", "", "", QString::number(n) + ".00", ""});
    }
    QTest::newRow("receipts beyond the pieces the journal is read in") << many << manyLines;
    QTest::newRow("a line that matches nothing: the header alone") << QByteArray("HELLO\r\n") << QByteArray();
    // The NUL is appended as a byte array of its own because a string literal given to QByteArray
    // would end at it. Receipt text after it, FS No.10, must not appear.
    QTest::newRow("a NUL ends the text") << QByteArray("E R C A\r\nFS No.9\r\n") + QByteArray(1, '\0') + "FS No.10\r\n"
                                         << ledgerLine({"", "", "9", "", "", "", "", "", "", "", "", ""});
}

void TestJournalExport::ledger()
{
    QFETCH(QByteArray, journal);
    QFETCH(QByteArray, lines);
    QCOMPARE(ledgerOf(journal), SalesLedger::header().toLatin1() + lines);
}

// A journal of no bytes is an error with the same text as an empty CSV, unlike one that has text
// but no receipt, which gives the header.
void TestJournalExport::ledgerOfNothing()
{
    QString error;
    QCOMPARE(ledgerOf(QByteArray(), &error), QByteArray("(failed)"));
    QCOMPARE(error, QStringLiteral("Trying to export empty data."));
}

QTEST_MAIN(TestJournalExport)
#include "tst_journalexport.moc"
