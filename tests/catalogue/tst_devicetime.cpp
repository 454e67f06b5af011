// European summer time of fiscal-memory dates.

#include "testclasses.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/devicetime.h"
#include "link/services.h"

#include <QTest>

// Checks the search for the last Sunday of a month and the summer-time hour that
// adjustSummerTime() adds to a record's time, depending on country, date and a switch. Tables
// supply dates and expected results, and the tests replace the source of today's date to show
// where it matters: it supplies the year when none is given, but must not affect a dated record.
// cleanup() removes the replacement after each run, so no fixed date reaches the next test.
class DeviceTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setCurrentDateSource({}); }

    void lastSundays_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("march");
        QTest::addColumn<int>("october");
        QTest::newRow("2019") << 2019 << 31 << 27;
        QTest::newRow("2020") << 2020 << 29 << 25;
        QTest::newRow("2021") << 2021 << 28 << 31;
        QTest::newRow("2024") << 2024 << 31 << 27;
        QTest::newRow("2026") << 2026 << 29 << 25;
    }

    void lastSundays()
    {
        QFETCH(int, year);
        QTEST(lastSundayOfMonth(3, year), "march");
        QTEST(lastSundayOfMonth(10, year), "october");
        // The year is captured by value because the source stays installed until cleanup(), when
        // this function's variables are gone.
        setCurrentDateSource([year] { return QDate(year, 6, 1); });
        QTEST(lastSundayOfMonth(3), "march");
    }

    void invalidMonth()
    {
        // A day of the month is at least 1, so -1 cannot be mistaken for a result.
        QCOMPARE(lastSundayOfMonth(13, 2024), -1);
        QCOMPARE(lastSundayOfMonth(0, 2024), -1);
    }

    void adjust_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QDateTime>("in");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QDateTime>("out");
        // Fixed to UTC so that the time zone of the machine running the test cannot add a shift of
        // its own.
        const auto at = [](int y, int m, int d, int h, int min) {
            return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
        };
        QTest::newRow("July, Bulgaria") << 6 << at(2024, 7, 15, 10, 0) << true << at(2024, 7, 15, 11, 0);
        QTest::newRow("July, not applied") << 6 << at(2024, 7, 15, 10, 0) << false << at(2024, 7, 15, 10, 0);
        QTest::newRow("July, Kenya") << 3 << at(2024, 7, 15, 10, 0) << true << at(2024, 7, 15, 10, 0);
        QTest::newRow("July, Kazakhstan") << 11 << at(2024, 7, 15, 10, 0) << true << at(2024, 7, 15, 10, 0);
        QTest::newRow("July, Estonia") << 45 << at(2024, 7, 15, 10, 0) << true << at(2024, 7, 15, 11, 0);
        QTest::newRow("July, Ethiopia Ondrik") << 46 << at(2024, 7, 15, 10, 0) << true << at(2024, 7, 15, 10, 0);
        // The change counts by whole days: half past midnight on the last Sunday of March already
        // gains the hour, while that Sunday in October gains none at all.
        QTest::newRow("last Sunday of March") << 9 << at(2024, 3, 31, 0, 30) << true << at(2024, 3, 31, 1, 30);
        QTest::newRow("day before it") << 9 << at(2024, 3, 30, 23, 0) << true << at(2024, 3, 30, 23, 0);
        QTest::newRow("last Sunday of October") << 9 << at(2024, 10, 27, 1, 0) << true << at(2024, 10, 27, 1, 0);
        // The date before the shift decides: 26 October is still summer, so 23:30 becomes 00:30 on
        // the 27th, though the 27th itself is winter.
        QTest::newRow("day before it, over midnight")
            << 9 << at(2024, 10, 26, 23, 30) << true << at(2024, 10, 27, 0, 30);
        QTest::newRow("January") << 6 << at(2024, 1, 10, 8, 0) << true << at(2024, 1, 10, 8, 0);
        QTest::newRow("invalid") << 6 << QDateTime() << true << QDateTime();
        QTest::newRow("invalid, Kenya") << 3 << QDateTime() << false << QDateTime();
    }

    void adjust()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QDateTime, in);
        QFETCH(bool, apply);
        QFETCH(QDateTime, out);
        const QDateTime got = adjustSummerTime(country, in, apply);
        QCOMPARE(got.isValid(), out.isValid());
        // Validity is compared first; an invalid result has no time left to compare.
        if (out.isValid())
            QCOMPARE(got, out);
    }

    // The change days are those of the record's own year, whatever today is.
    void ownYearDecides()
    {
        // 28 March 2021 was that year's change day; in 2024 it is the 31st.
        const QDateTime record(QDate(2021, 3, 29), QTime(12, 0), Qt::UTC);
        // The year 2024 is the telling one: by its change day, the 31st, the 29th would gain
        // nothing. In 2026 the change falls on the 29th itself, which gives the same answer as
        // 2021.
        for (int year : {2021, 2024, 2026}) {
            setCurrentDateSource([year] { return QDate(year, 1, 1); });
            QCOMPARE(adjustSummerTime(Country::Bulgaria, record, true), record.addSecs(3600));
        }
        // 31 October 2021 was the change day: the 30th still had summer time.
        const QDateTime autumn(QDate(2021, 10, 30), QTime(12, 0), Qt::UTC);
        // By 2024's change day, 27 October, this record would be left unshifted.
        setCurrentDateSource([] { return QDate(2024, 1, 1); });
        QCOMPARE(adjustSummerTime(Country::Bulgaria, autumn, true), autumn.addSecs(3600));
        // And the day before 2024's change day is winter, even when today is in 2021.
        const QDateTime winter(QDate(2024, 3, 30), QTime(12, 0), Qt::UTC);
        // By 2021's change day, 28 March, the 30th would gain an hour.
        setCurrentDateSource([] { return QDate(2021, 1, 1); });
        QCOMPARE(adjustSummerTime(Country::Bulgaria, winter, true), winter);
    }
};

QObject *newDeviceTimeTest()
{
    return new DeviceTimeTest;
}

#include "tst_devicetime.moc"
