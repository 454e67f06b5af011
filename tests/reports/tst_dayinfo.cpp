// The information about the current day: the answer's fields, the payment
// rows from the device's own count and names, the read through the link.

#include "reportfixture.h"

#include "reports/dayinfo.h"

#include <QtTest>

using namespace rep;
using fixture::Request;

// Test columns are stored by metatype, so the list of expected requests has to be declared as one.
Q_DECLARE_METATYPE(QList<fixture::Request>)

class TestDayInfo : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void paymentLabels();
    void paymentCountFromDevice_data();
    void paymentCountFromDevice();
    void auxiliaryDisplayKeepsCatalogueCount();
    void failedReadChangesNothing();
};

// An answer is a comma-separated row: as many sums as there are payments, then the last Z record,
// next document, next invoice and the date as ddMMyy. With 2 payments,
// "12.50,3.00,15,16,17,150324," gives two sums, 15, 16, 17 and 15 March 2024.
void TestDayInfo::parse_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("payments");
    QTest::addColumn<QStringList>("sums");
    QTest::addColumn<QString>("lastZ");
    QTest::addColumn<QString>("nextDocument");
    QTest::addColumn<QString>("nextInvoice");
    QTest::addColumn<QDate>("date");
    const QStringList two = {"12.50", "3.00"};
    QTest::newRow("every field") << QByteArray("12.50,3.00,15,16,17,150324,") << 2 << two << "15"
                                 << "16"
                                 << "17" << QDate(2024, 3, 15);
    QTest::newRow("no last comma") << QByteArray("12.50,3.00,15,16,17,150324") << 2 << two << "15"
                                   << "16"
                                   << "17" << QDate(2024, 3, 15);
    // The invoice is accepted without a comma after it, and the absent date stays a null QDate.
    QTest::newRow("ends with the invoice") << QByteArray("12.50,3.00,15,16,17") << 2 << two << "15"
                                           << "16"
                                           << "17" << QDate();
    // Only the first six digits count: 15032024 is read as 150320, which is 15 March 2020.
    QTest::newRow("date of eight digits") << QByteArray("12.50,3.00,15,16,17,15032024,") << 2 << two << "15"
                                          << "16"
                                          << "17" << QDate(2020, 3, 15);
    // 31 February does not exist, so the date is null while the other fields are kept.
    QTest::newRow("impossible date") << QByteArray("12.50,3.00,15,16,17,310224,") << 2 << two << "15"
                                     << "16"
                                     << "17" << QDate();
    // A sum counts only when a comma closes it: 12.50 is kept, the unfinished 3.00 is dropped and
    // all later fields stay empty.
    QTest::newRow("ends within the sums") << QByteArray("12.50,3.00") << 2 << QStringList{"12.50"} << ""
                                          << ""
                                          << "" << QDate();
    // Empty fields keep their place, so 16 is still the next document after two empty sums and an
    // empty Z record.
    QTest::newRow("empty fields count") << QByteArray(",,,16,,010124,") << 2 << QStringList{"", ""} << ""
                                        << "16"
                                        << "" << QDate(2024, 1, 1);
    // The length is passed because the text contains a NUL, at which a plain C string would end.
    // The first field is cut at its NUL, yet the fields after it are still found.
    QTest::newRow("up to NUL, Latin-1") << QByteArray("1\xE9\0x,2,3,4,010124,", 18) << 1
                                        << QStringList{QString::fromLatin1("1\xE9")} << "2"
                                        << "3"
                                        << "4" << QDate(2024, 1, 1);
    // A control byte ends the invoice as a comma would, so 77 is kept and what follows is not
    // taken for a date.
    QTest::newRow("invoice before control bytes") << QByteArray("1,2,3,77\x04rest") << 1 << QStringList{"1"} << "2"
                                                  << "3"
                                                  << "77" << QDate();
}

void TestDayInfo::parse()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, payments);
    const DayInfo info = parseDayInfoAnswer(answer, payments);
    QTEST(info.payments, "sums");
    QTEST(info.lastZRecord, "lastZ");
    QTEST(info.nextDocument, "nextDocument");
    QTEST(info.nextInvoice, "nextInvoice");
    QTEST(info.serviceDate, "date");
}

void TestDayInfo::paymentLabels()
{
    QCOMPARE(dayInfoPaymentLabel(0, QStringLiteral("Cash")), QStringLiteral("Sum Cash"));
    // A payment without a name is labelled by its number counted from one, so index 1 becomes
    // "Payment 2".
    QCOMPARE(dayInfoPaymentLabel(1, QString()), QStringLiteral("Sum Payment 2"));
}

// A row that has no payment count yet asks the device (128) and builds the
// device's 3 rows; a row that knows its 5 asks nothing and reads 5 names.
void TestDayInfo::paymentCountFromDevice_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<Request>>("requests");
    QTest::newRow("fresh row") << 0 << 3 << QList<Request>{{128, ""}, {151, "R0"}, {151, "R1"}, {151, "R2"}};
    // The row's 5 differs from the 3 the device would report, so five name reads and no 128 show
    // that the row's own count was used.
    QTest::newRow("row with a count") << 5 << 5
                                      << QList<Request>{
                                             {151, "R0"}, {151, "R1"}, {151, "R2"}, {151, "R3"}, {151, "R4"}};
}

void TestDayInfo::paymentCountFromDevice()
{
    QFETCH(int, rowCount);
    QFETCH(int, count);
    fixture::ReportDevice device(Country::Bulgaria);
    device.model.limits.paymscnt = rowCount;
    QVERIFY(device.connect());
    EmulatorDeviceState state = device.port.device.state();
    // The state is a copy, so the changed table size takes effect only once it is handed back with
    // setState.
    state.tableSizes.payments = 3;
    device.port.device.setState(state);
    // The middle name is empty on purpose: it has to stay in the list as an empty entry, so that a
    // name's index remains its payment number.
    device.installPayments({"Cash", "", "Card"});
    device.reports->setDayInfo({"100.00", "0.00", "25.50"}, "42", "1001", "77", "010224");

    const DayInfoSetup setup = readDayInfoSetup(*device.session, device.context());
    QCOMPARE(setup.result, quint16(0));
    QCOMPARE(setup.paymentCount, count);
    // After the findings are applied, the row holds the count in both cases: 0 has become 3, and 5
    // is still 5.
    applyFindings(device.model, setup.learned);
    QCOMPARE(device.model.limits.paymscnt, count);
    QCOMPARE(setup.paymentNames.size(), count);
    QCOMPARE(setup.paymentNames.at(1), QString());
    QCOMPARE(setup.paymentNames.at(2), QStringLiteral("Card"));
    // Fetching the requests also starts a new list, so the comparison at the end sees only what
    // the day read itself sends.
    QTEST(device.requests(), "requests");
    // The emulator was given three sums. Reading them with a count of 5 would take the fields
    // after them for payments, so only the fresh row goes on.
    if (count != 3)
        return;

    const DayInfoRead read = readDayInfo(*device.session, setup.paymentCount);
    QCOMPARE(read.result, quint16(0));
    QVERIFY(read.parsed);
    QCOMPARE(read.info.payments, (QStringList{"100.00", "0.00", "25.50"}));
    QCOMPARE(read.info.lastZRecord, QStringLiteral("42"));
    QCOMPARE(read.info.nextDocument, QStringLiteral("1001"));
    QCOMPARE(read.info.nextInvoice, QStringLiteral("77"));
    // The emulator's "010224" is day, month and year: 1 February 2024.
    QCOMPARE(read.info.serviceDate, QDate(2024, 2, 1));
    QCOMPARE(device.requests(), (QList<Request>{{110, "A"}}));
}

// Variant 12 (the auxiliary display) is not asked for its table sizes.
void TestDayInfo::auxiliaryDisplayKeepsCatalogueCount()
{
    fixture::ReportDevice device(Country::Bulgaria, 0, 12);
    device.model.limits.paymscnt = 2;
    QVERIFY(device.connect());
    device.installPayments({"Cash", "Card"});
    const DayInfoSetup setup = readDayInfoSetup(*device.session, device.context());
    QCOMPARE(setup.paymentCount, 2);
    // Two name reads and no 128: the count of 2 set above is used as it stands.
    QCOMPARE(device.requests(), (QList<Request>{{151, "R0"}, {151, "R1"}}));
}

// A refused 110: nothing parsed; a 204 answer is still read.
void TestDayInfo::failedReadChangesNothing()
{
    fixture::ReportDevice device(Country::Bulgaria);
    QVERIFY(device.connect());
    // The device stays silent here, so the error has to come from the link itself. The check below
    // leaves the exact code open and excludes only success and 204.
    device.port.device.setHandler(110, [](const QByteArray &) {
        EmulatorReply r;
        r.noAnswer = true;
        return r;
    });
    DayInfoRead read = readDayInfo(*device.session, 1);
    QVERIFY(read.result != 0 && read.result != 204);
    QVERIFY(!read.parsed);

    device.port.device.setHandler(110, [](const QByteArray &) {
        EmulatorReply r;
        r.data = "5.00,9,10,11,010124,";
        // With these status bytes the link returns 204 together with the data.
        r.status = QByteArray::fromHex("A08080D28080");
        return r;
    });
    read = readDayInfo(*device.session, 1);
    QCOMPARE(read.result, quint16(204));
    // A non-zero result does not mean there is no data: callers have to look at parsed to know
    // whether info was filled.
    QVERIFY(read.parsed);
    QCOMPARE(read.info.lastZRecord, QStringLiteral("9"));
}

// Nothing here uses widgets, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestDayInfo)
#include "tst_dayinfo.moc"
