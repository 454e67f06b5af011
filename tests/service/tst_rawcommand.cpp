// Typed commands as the console and the tester send them: the code forms,
// the escapes (where the two differ) and the tester's answer checks.
#include "catalogue/country.h"
#include "service/rawcommand.h"
#include "testsupport/devicecontexts.h"

#include <QtTest>

using namespace svc;

// Feeds typed text to the free functions of svc and compares the results; no device or dialog
// takes part. Three of the tests are table driven: a slot ending in _data adds columns and rows,
// and the slot of the same name fetches one row, makes the call and compares. QFETCH and QTEST
// find a column by its name in quotes, so those names must match the ones given to addColumn. The
// Bulgarian test compares directly, because it sets two countries side by side.
class TestRawCommand : public QObject
{
    Q_OBJECT

private slots:
    void commandCodes_data();
    void commandCodes();
    void escapes_data();
    void escapes();
    void bulgarianReceiptQrCountsFromZero();
    void answerChecks_data();
    void answerChecks();
};

void TestRawCommand::commandCodes_data()
{
    // A result of 0 means the text is refused. Codes run from 33 to 254, so 32 and 255 mark the
    // two edges. Hex needs its prefix and at least one digit: 0x74 is 7 * 16 + 4 = 116, while x74
    // and 2C are refused.
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("code");
    QTest::newRow("decimal") << QByteArray("116") << 116;
    QTest::newRow("blanks") << QByteArray("  116 ") << 116;
    QTest::newRow("0x") << QByteArray("0x74") << 116;
    QTest::newRow("0X") << QByteArray("0X74") << 116;
    QTest::newRow("lower-case digits") << QByteArray("0x2c") << 44;
    QTest::newRow("lowest") << QByteArray("33") << 33;
    QTest::newRow("highest") << QByteArray("0xFE") << 254;
    QTest::newRow("0x alone") << QByteArray("0x") << 0;
    QTest::newRow("x74") << QByteArray("x74") << 0;
    QTest::newRow("2C") << QByteArray("2C") << 0;
    QTest::newRow("32") << QByteArray("32") << 0;
    QTest::newRow("255") << QByteArray("255") << 0;
    QTest::newRow("0xFF") << QByteArray("0xFF") << 0;
    QTest::newRow("0x7G") << QByteArray("0x7G") << 0;
    QTest::newRow("a keyword") << QByteArray("DELAY") << 0;
}

void TestRawCommand::commandCodes()
{
    QFETCH(QByteArray, typed);
    QTEST(parseCommandCode(typed), "code");
}

void TestRawCommand::escapes_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("console");
    QTest::addColumn<QByteArray>("tester");
    // Expected bytes are written in hex so that a zero byte can stand in them; a plain C string
    // would end there.
    auto hex = [](const char *h) { return QByteArray::fromHex(h); };
    QTest::newRow("\\x1B") << QByteArray("A\\x1Bb") << hex("411b62") << hex("411b62");
    QTest::newRow("\\x41") << QByteArray("\\x41") << hex("41") << hex("41");
    QTest::newRow("\\x00") << QByteArray("\\x00") << hex("00") << hex("00");
    // An escape takes two characters after the x. With just one left, all three typed characters
    // stay as they are.
    QTest::newRow("\\x4 at the end") << QByteArray("\\x4") << hex("5c7834") << hex("5c7834");
    // The one row where the two columns differ: for bad digits the console puts a zero byte
    // between A and B, the tester puts nothing.
    QTest::newRow("\\xZZ") << QByteArray("A\\xZZB") << hex("410042") << hex("4142");
    QTest::newRow("\\q") << QByteArray("\\q") << hex("5c71") << hex("5c71");
    QTest::newRow("\\t \\n \\r") << QByteArray("A\\tB\\n\\r") << hex("4109420a0d") << hex("4109420a0d");
    QTest::newRow("upper-case \\N") << QByteArray("\\N") << hex("5c4e") << hex("5c4e");
    // The first backslash does not escape the second, and the second does not join the n into a
    // line feed: all three characters stay.
    QTest::newRow("two backslashes") << QByteArray("\\\\n") << hex("5c5c6e") << hex("5c5c6e");
    QTest::newRow("a backslash at the end") << QByteArray("A\\") << hex("415c") << hex("415c");
}

void TestRawCommand::escapes()
{
    QFETCH(QByteArray, typed);
    QTEST(decodeEscapes(typed, BadHex::Nul), "console");
    QTEST(decodeEscapes(typed, BadHex::Nothing), "tester");
}

void TestRawCommand::bulgarianReceiptQrCountsFromZero()
{
    const DeviceContext bg = deviceContext(Country::Bulgaria);
    const DeviceContext pl = deviceContext(Country::Poland);
    // A number above 0 goes down by one for command 116 in Bulgaria, so 5 becomes 4. 0 and -3
    // stay, as does text such as R1; another command or country leaves the data alone.
    QCOMPARE(consoleData(bg, 116, "5"), QByteArray("4"));
    QCOMPARE(consoleData(bg, 116, "1"), QByteArray("0"));
    QCOMPARE(consoleData(bg, 116, "0"), QByteArray("0"));
    QCOMPARE(consoleData(bg, 116, "-3"), QByteArray("-3"));
    QCOMPARE(consoleData(bg, 116, "R1"), QByteArray("R1"));
    QCOMPARE(consoleData(bg, 44, "5"), QByteArray("5"));
    QCOMPARE(consoleData(pl, 116, "5"), QByteArray("5"));
}

void TestRawCommand::answerChecks_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("needP");
    QTest::addColumn<bool>("checkPaper");
    QTest::newRow("44") << 44 << QByteArray("1") << false << true;
    QTest::newRow("70") << 70 << QByteArray() << true << true;
    QTest::newRow("116") << 116 << QByteArray() << true << false;
    // For 152 and 155 the data decides, not the code alone: P1 and W need the P, while R1, R and
    // empty data do not.
    QTest::newRow("152 P1") << 152 << QByteArray("P1") << true << false;
    QTest::newRow("152 R1") << 152 << QByteArray("R1") << false << false;
    QTest::newRow("155 empty") << 155 << QByteArray() << false << false;
    QTest::newRow("155 R") << 155 << QByteArray("R") << false << false;
    QTest::newRow("155 W") << 155 << QByteArray("W") << true << false;
    QTest::newRow("90") << 90 << QByteArray("1") << false << false;
}

void TestRawCommand::answerChecks()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    // Both start as true, so a false in the table is met only if the call writes it.
    bool needP = true, checkPaper = true;
    classifyTestCommand(command, data, &needP, &checkPaper);
    QTEST(needP, "needP");
    QTEST(checkPaper, "checkPaper");
}

QTEST_MAIN(TestRawCommand)
#include "tst_rawcommand.moc"
