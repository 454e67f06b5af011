// The journal's upkeep: the fields of 209's answer as the fill dialog shows
// them, the fill and free-lines requests on the wire, and what our device
// answers and refuses.

#include "journal/journalfill.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/countries.h"
#include "emulator/journal/journalemulator.h"
#include "link/commands.h"
#include "link/resultcodes.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/devicefixture.h"

#include <QtTest>

using namespace jrn::fill;

// Lets std::optional<bool> serve as a column of a data table, so a row can tell an unknown service
// mode from false.
Q_DECLARE_METATYPE(std::optional<bool>)

class TestJournalFill : public QObject
{
    Q_OBJECT

private slots:
    void answerFields_data();
    void answerFields();
    void limitsOfTheCountry();
    void fillOnTheDevice_data();
    void fillOnTheDevice();
    void freeLines();
};

void TestJournalFill::answerFields_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<std::optional<bool>>("serviceMode");
    QTest::addColumn<QStringList>("counts"); // Z, C, E
    QTest::addColumn<QString>("special");
    // Only whether a text is there, not its wording: a status of 0 has none, and neither has an
    // answer without a status.
    QTest::addColumn<bool>("specialText");
    const int bg = int(Country::Bulgaria), me = int(Country::Montenegro);
    QTest::newRow("whole") << bg << QByteArray("I1,Z120,C45,E900,0") << std::optional<bool>(true)
                           << QStringList{"120", "45", "900"} << "0" << false;
    // With no lines field the status moves up one place: the fourth field, 7, is the status here,
    // and the lines count stays empty.
    QTest::newRow("Montenegro: no lines") << me << QByteArray("I0,Z120,C45,7") << std::optional<bool>(false)
                                          << QStringList{"120", "45", ""} << "7" << true;
    // The status is the last field, so 3 is expected and not the 7 that follows the counts.
    QTest::newRow("a field after the status") << bg << QByteArray("I0,Z120,C45,E900,7,3") << std::optional<bool>(false)
                                              << QStringList{"120", "45", "900"} << "3" << true;
    QTest::newRow("no comma") << bg << QByteArray("I1") << std::optional<bool>() << QStringList{"", "", ""} << ""
                              << false;
    // The mode is known, but Z5 has no comma after it and is not taken as a count.
    QTest::newRow("ends early") << bg << QByteArray("I1,Z5") << std::optional<bool>(true) << QStringList{"", "", ""}
                                << "" << false;
    QTest::newRow("status up to a control byte") << bg << QByteArray("I0,Z1,C2,E3,12\r\n") << std::optional<bool>(false)
                                                 << QStringList{"1", "2", "3"} << "12" << true;
    // The length of 12 keeps the bytes after the zero byte in the answer. The field "3\0004" must
    // read as 3, and the fields after it still count. The escape has three octal digits so that
    // the 4 stays a character of its own.
    QTest::newRow("untagged and a zero byte") << bg << QByteArray("X,12,3\0004,5,0", 12) << std::optional<bool>(false)
                                              << QStringList{"12", "3", "5"} << "0" << false;
}

void TestJournalFill::answerFields()
{
    const Country country = fetchedCountry("country");
    QFETCH(QByteArray, answer);
    QFETCH(std::optional<bool>, serviceMode);
    QFETCH(QStringList, counts);
    QFETCH(QString, special);
    QFETCH(bool, specialText);
    const Answer a = readAnswer(answer, deviceContext(country));
    QCOMPARE(a.serviceMode, serviceMode);
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE((QStringList{a.zReports, a.cmosErrors, a.lines}), counts);
    QCOMPARE(a.special, special);
    QCOMPARE(!a.specialText.isEmpty(), specialText);
    QVERIFY(!a.specialText.contains(QLatin1Char('\n')));
}

// The Ethiopian limits are also the counts that fillOnTheDevice expects for the areas it did not
// fill.
void TestJournalFill::limitsOfTheCountry()
{
    const Limits et = limits(deviceContext(Country::EthiopiaOndrik));
    QCOMPARE((QList<int>{et.zReports, et.cmosErrors, et.lines}), (QList<int>{1854, 200, 80000000}));
    const Limits bg = limits(deviceContext(Country::Bulgaria));
    QCOMPARE((QList<int>{bg.zReports, bg.cmosErrors, bg.lines}), (QList<int>{5000, 500, 3000000}));
    QVERIFY(!linesOffered(deviceContext(Country::Montenegro)));
}

// The request on the wire and the counts the device then reports; a count
// the device cannot take is its refusal.
void TestJournalFill::fillOnTheDevice_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("Z reports") << int(Area::ZReports) << "10"
                               << "209:Z10" << int(ResultOk) << QByteArray("I0,Z10,C200,E80000000,0");
    QTest::newRow("CMOS errors") << int(Area::CmosErrors) << "1"
                                 << "209:C1" << int(ResultOk) << QByteArray("I0,Z1854,C1,E80000000,0");
    QTest::newRow("lines") << int(Area::Lines) << "250"
                           << "209:E250" << int(ResultOk) << QByteArray("I0,Z1854,C200,E250,0");
    // The count goes out as typed, above the limit of 1854. The device accepts it and reports
    // 1854, so this is no refusal.
    QTest::newRow("more than are free") << int(Area::ZReports) << "5000"
                                        << "209:Z5000" << int(ResultOk) << QByteArray("I0,Z1854,C200,E80000000,0");
    // An empty count sends the area's letter alone, which the device refuses.
    QTest::newRow("no count") << int(Area::ZReports) << ""
                              << "209:Z" << int(ResultStatus) << QByteArray();
}

void TestJournalFill::fillOnTheDevice()
{
    QFETCH(int, area);
    QFETCH(QString, count);
    QFETCH(QString, sent);
    QFETCH(int, result);
    QFETCH(QByteArray, answer);
    DeviceFixture fixture;
    // No fill is set on the book, so the counts in the answers start from the emulator's own.
    auto book = std::make_shared<EmulatedJournalBook>();
    installJournalHandlers(fixture.port.device, book);
    QVERIFY(fixture.start());
    DeviceSession session(DeviceFixture::onPort(deviceContext(Country::EthiopiaOndrik)));
    const DeviceRequest request = fillRequest(Area(area), count);
    QVERIFY(request.longWait);
    const DeviceOutcome out = session.exchange({request});
    QCOMPARE(fixture.requests(), QStringList{sent});
    QCOMPARE(int(out.result), result);
    // A refused request has only its result checked; the answer column is left empty for it.
    if (result == ResultOk)
        QCOMPARE(out.answer, answer);
}

void TestJournalFill::freeLines()
{
    DeviceFixture fixture;
    auto book = std::make_shared<EmulatedJournalBook>();
    EmulatedJournalFill fill;
    fill.lines = 1200;
    fill.allLines = 3000000;
    book->setFill(fill);
    installJournalHandlers(fixture.port.device, book);
    QVERIFY(fixture.start());
    DeviceSession session(DeviceFixture::onPort(deviceContext(Country::Bulgaria)));
    const DeviceOutcome out = session.exchange({freeLinesRequest()});
    QCOMPARE(fixture.requests(), QStringList{QStringLiteral("69:5")});
    QCOMPARE(freeLinesText(out.answer), QStringLiteral("1200,3000000"));
    // The explicit length of 10 carries the bytes past the zero byte into the array; without it
    // the text would end at 34 and the cut would go untested.
    QCOMPARE(freeLinesText(QByteArray("12,34\0junk", 10)), QStringLiteral("12,34"));
}

QTEST_GUILESS_MAIN(TestJournalFill)
#include "tst_journalfill.moc"
