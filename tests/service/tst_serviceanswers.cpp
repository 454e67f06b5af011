// The service answers as the dialogs read them and the data they send back:
// fixed places, century rule, missing commas, and the currency write guard.
#include "catalogue/country.h"
#include "service/serviceanswers.h"
#include "testsupport/devicecontexts.h"

#include <QtTest>

using namespace svc;

// Checks the parsers that turn a device's answer text into dates, flags and fields, and the
// builders that make the data of a write. The tables mix well-formed answers with short, overlong
// and impossible ones, because a parser reports trouble through its result: an invalid date, an
// empty text, a false flag or a parameter of -1. A damaged field need not spoil its neighbours,
// and several rows pin down how much of a broken answer is still used. The last test ties the
// write guard to known CRC values.
class TestServiceAnswers : public QObject
{
    Q_OBJECT

private slots:
    void clockAndServiceDate_data();
    void clockAndServiceDate();
    void serviceDateFields();
    void annualService_data();
    void annualService();
    void firmwareInfo_data();
    void firmwareInfo();
    void currencyInfo_data();
    void currencyInfo();
    void currencyDates_data();
    void currencyDates();
    void writeGuardIsTheFramesCrc32();
};

void TestServiceAnswers::clockAndServiceDate_data()
{
    // Picks the parser: true for the clock's answer, false for the service date, which has no time
    // and so gives midnight.
    QTest::addColumn<bool>("clock");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QDateTime>("value");
    const QDateTime none;
    QTest::newRow("clock") << true << "05-03-24 14:07:09" << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    // The two-digit year decides the century: 85 is read as 1985, but 69 as 2069.
    QTest::newRow("clock 1985") << true << "05-03-85 14:07:09" << QDateTime(QDate(1985, 3, 5), QTime(14, 7, 9));
    QTest::newRow("clock 2069") << true << "01-01-69 00:00:00" << QDateTime(QDate(2069, 1, 1), QTime(0, 0));
    // One character short of the 17 that a full date and time take, so nothing is read, although
    // the date part is whole.
    QTest::newRow("clock, 16 characters") << true << "05-03-24 14:07:0" << none;
    QTest::newRow("clock, no such day") << true << "30-02-24 14:07:09" << none;
    QTest::newRow("clock, no such hour") << true << "05-03-24 25:07:09" << none;
    QTest::newRow("clock, letters") << true << "xx-03-24 14:07:09" << none;
    QTest::newRow("service date") << false << "150625" << QDateTime(QDate(2025, 6, 15), QTime(0, 0));
    // The first six characters are the date, and what follows them is ignored.
    QTest::newRow("service date, extra") << false << "150625,7" << QDateTime(QDate(2025, 6, 15), QTime(0, 0));
    QTest::newRow("service date, 5 characters") << false << "15062" << none;
    QTest::newRow("service date, month 13") << false << "151325" << none;
}

void TestServiceAnswers::clockAndServiceDate()
{
    QFETCH(bool, clock);
    QFETCH(QString, answer);
    QFETCH(QDateTime, value);
    const QDateTime parsed = clock ? parseDateTimeAnswer(answer) : parseServiceDateAnswer(answer);
    QCOMPARE(parsed.isValid(), value.isValid());
    // An invalid expected value stands for a refused answer, where there is no date left to
    // compare.
    if (value.isValid())
        QCOMPARE(parsed, value);
}

// The Romanian block fields: read with the password padded, and written
// with the tail the user filled.
void TestServiceAnswers::serviceDateFields()
{
    ServiceDateFields f = splitServiceDateAnswer("150625,7,1,42");
    QVERIFY(f.complete);
    QCOMPARE(f.date, QByteArray("150625"));
    QCOMPARE(f.warnDays, QByteArray("7"));
    QVERIFY(f.block);
    // The password is padded with zeros on the left to four digits, so 42 becomes 0042. A longer
    // one is kept whole, and an empty one stays empty instead of turning into 0000.
    QCOMPARE(f.password, QStringLiteral("0042"));
    QCOMPARE(splitServiceDateAnswer("150625,7,0,12345").password, QStringLiteral("12345"));
    QCOMPARE(splitServiceDateAnswer("150625,7,0,").password, QString());
    f = splitServiceDateAnswer("150625,7");
    // Two fields are not complete, yet the date is still given. Without a comma even the date
    // stays empty, though the text is the same six digits.
    QVERIFY(!f.complete);
    QCOMPARE(f.date, QByteArray("150625"));
    f = splitServiceDateAnswer("150625");
    QVERIFY(!f.complete);
    QVERIFY(f.date.isEmpty());

    const QDate d(2025, 6, 15);
    // Fields are placed by position, so a filled password forces a 0 into the empty warning days
    // before it.
    QCOMPARE(serviceFieldsData(d, QString(), false, QStringLiteral("77")), QByteArray("P150625,0,0,77"));
    // The block flag alone does not lengthen the data: with no warning days and no password, just
    // the date is sent. Once the days are filled, as in the next check, the flag follows them.
    QCOMPARE(serviceFieldsData(d, QString(), true, QString()), QByteArray("P150625"));
    QCOMPARE(serviceFieldsData(d, QStringLiteral("5"), true, QString()), QByteArray("P150625,5,1"));
}

void TestServiceAnswers::annualService_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("code");
    const QDateTime june15(QDate(2025, 6, 15), QTime(0, 0));
    QTest::newRow("three fields") << QByteArray("120,150625,0") << "120" << june15 << "0" << 0;
    QTest::newRow("an error code") << QByteArray("120,150625,5") << "120" << june15 << "5" << 5;
    // The status is the last field: with four fields it is 7, not the 3 before it. The line end is
    // cut off first.
    QTest::newRow("four fields") << QByteArray("120,150625,3,7\r\n") << "120" << june15 << "7" << 7;
    // A date that does not exist leaves an invalid value, while the record count and the status
    // are still read.
    QTest::newRow("month 13") << QByteArray("120,151325,0") << "120" << QDateTime() << "0" << 0;
    QTest::newRow("no comma") << QByteArray("120") << "" << QDateTime() << "" << 0;
    // A second comma has to close the date. Here the six digits are present, but just the record
    // count is taken.
    QTest::newRow("one comma") << QByteArray("120,150625") << "120" << QDateTime() << "" << 0;
}

void TestServiceAnswers::annualService()
{
    QFETCH(QByteArray, answer);
    const AnnualServiceInfo info = parseAnnualServiceAnswer(answer);
    QTEST(info.freeRecords, "records");
    QTEST(info.date, "date");
    QTEST(info.specialStatus, "status");
    QTEST(info.statusCode, "code");
}

void TestServiceAnswers::firmwareInfo_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("seen"); // flags set, eShop, registered, current | confirmed
    QTest::newRow("both, two versions") << QByteArray("11,FW 2.05\tFW 2.04\r\n") << "1 1 1 FW 2.05|FW 2.04";
    QTest::newRow("not supported, registered") << QByteArray("01,A\tB") << "1 0 1 A|B";
    // A flag is set by the character 1, and other characters such as x count as not set without
    // spoiling the answer.
    QTest::newRow("a letter reads as 0") << QByteArray("x1,A\tB") << "1 0 1 A|B";
    // Exactly two characters must stand before the comma. With three, the flags and the versions
    // are all dropped.
    QTest::newRow("three flag characters") << QByteArray("111,A\tB") << "0 0 0 |";
    QTest::newRow("no comma") << QByteArray("11") << "0 0 0 |";
    // The versions are split at the TAB. Without it both stay empty, but the flags before the
    // comma still hold.
    QTest::newRow("no TAB") << QByteArray("10,FW 2.05") << "1 1 0 |";
}

void TestServiceAnswers::firmwareInfo()
{
    QFETCH(QByteArray, answer);
    const FirmwareInfo info = parseFirmwareInfo(answer, countryContext(Country::Bulgaria));
    // All five results are joined into one text, so a failed row shows them together. The two
    // versions go in with a single arg call, so a percent sign in the first cannot be taken for
    // the place of the second.
    const QString seen = QStringLiteral("%1 %2 %3 %4|%5")
                             .arg(int(info.hasFlags))
                             .arg(int(info.eShop))
                             .arg(int(info.registered))
                             .arg(info.current, info.confirmed);
    QTEST(seen, "seen");
}

void TestServiceAnswers::currencyInfo_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<bool>("zReport");
    QTest::addColumn<QByteArray>("rate");
    QTest::addColumn<QString>("validDates"); // which of the five dates are dates
    QTest::newRow("zero, seven commas") << QByteArray("0,0,,,,,,") << true << 0 << false << QByteArray() << "00000";
    // The rate stands between the fourth and the fifth date. The fourth is empty here, which gives
    // 11101.
    QTest::newRow("full") << QByteArray("2,1,010825,010126,020126,,1.95583,310725\r\n") << true << 2 << true
                          << QByteArray("1.95583") << "11101";
    QTest::newRow("three commas") << QByteArray("1,1,010825") << false << -1 << false << QByteArray() << "00000";
    // With no comma after it, the rate runs to the end of the answer but stops at the 01 byte, so
    // xyz is not part of it.
    QTest::newRow("six commas: the rest is the rate")
        << QByteArray("1,0,,,,,1.9558\x01xyz") << true << 1 << false << QByteArray("1.9558") << "00000";
    // The 1.9 stands in the place of the fourth date, so it is neither a date nor the rate.
    QTest::newRow("five commas") << QByteArray("4,0,,,,1.9") << true << 4 << false << QByteArray() << "00000";
    // The parameter runs from 0 to 4. A number outside gives -1 while the answer still counts as
    // complete; an empty field reads as 0.
    QTest::newRow("parameter 5") << QByteArray("5,0,,,,,,") << true << -1 << false << QByteArray() << "00000";
    QTest::newRow("parameter -1") << QByteArray("-1,0,,,,,,") << true << -1 << false << QByteArray() << "00000";
    QTest::newRow("empty parameter") << QByteArray(",0,,,,,,") << true << 0 << false << QByteArray() << "00000";
}

void TestServiceAnswers::currencyInfo()
{
    QFETCH(QByteArray, answer);
    const CurrencyInfo info = parseCurrencyInfo(answer);
    QTEST(info.complete, "complete");
    QTEST(info.parameter, "parameter");
    QTEST(info.zReportNeeded, "zReport");
    QTEST(info.rate, "rate");
    QString valid;
    for (const QDate &d : info.dates)
        valid += d.isValid() ? QLatin1Char('1') : QLatin1Char('0');
    QTEST(valid, "validDates");
}

void TestServiceAnswers::currencyDates_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QDate>("date");
    // The century turns between these two rows: 70 is 1970, 69 is 2069.
    QTest::newRow("1970") << QByteArray("010170") << QDate(1970, 1, 1);
    QTest::newRow("2069") << QByteArray("010169") << QDate(2069, 1, 1);
    // The first six digits are read, 01 08 25, and the 99 after them is ignored.
    QTest::newRow("more than six") << QByteArray("01082599") << QDate(2025, 8, 1);
    QTest::newRow("31 February") << QByteArray("310225") << QDate();
    QTest::newRow("day 00") << QByteArray("000125") << QDate();
    QTest::newRow("five characters") << QByteArray("01012") << QDate();
}

void TestServiceAnswers::currencyDates()
{
    QFETCH(QByteArray, field);
    QTEST(dateFromDdMMyy(field), "date");
}

// The guard is zlib's CRC-32 of every byte of the frame, 8 upper-case digits
// with leading zeros; the write puts it right after the letter.
void TestServiceAnswers::writeGuardIsTheFramesCrc32()
{
    // The standard check value, and a frame of the clock's answer.
    QCOMPARE(writeGuard("123456789"), QByteArray("CBF43926"));
    QCOMPARE(writeGuard(QByteArray::fromHex("01")), QByteArray("A505DF1B"));
    // A frame whose CRC begins with a zero digit keeps it.
    QByteArray low;
    for (int i = 0; i < 100000 && !writeGuard(low).startsWith('0'); ++i)
        low = QByteArray::number(i);
    QVERIFY(writeGuard(low).startsWith('0'));
    QCOMPARE(writeGuard(low).size(), 8);

    // The comma belongs to the data: a write without data ends right after the guard.
    QCOMPARE(currencyWrite('Z', "0A1B2C3D", "3"), QByteArray("Z0A1B2C3D,3"));
    QCOMPARE(currencyWrite('E', "0A1B2C3D"), QByteArray("E0A1B2C3D"));
    // Blanks around the typed rate are removed and a decimal comma becomes a point.
    QCOMPARE(currencyRateText(QStringLiteral("  1,95583 ")), QByteArray("1.95583"));
}

QTEST_MAIN(TestServiceAnswers)
#include "tst_serviceanswers.moc"
