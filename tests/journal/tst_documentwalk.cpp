// The Costa Rican and Ethiopian journal walked line by line with 177 through
// the real link from our device: the documents of the mode's kind and range
// (or of the dates) in the file as the device sent them, the walk ending
// past the range, the short format, a stop in the middle.

#include "journal/documentwalk.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/devicecontext.h"
#include "emulator/journal/journalemulator.h"
#include "journal/journalfile.h"
#include "link/commands.h"
#include "link/linkstate.h"
#include "link/resultcodes.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/devicefixture.h"

#include <QtTest>

using namespace jrn;

namespace {

// The file of the walked documents: their lines as the device numbers them.
QByteArray documents(const EmulatedJournalSetup &setup, const QList<int> &numbers, bool shortFormat = false)
{
    QByteArray out;
    qint64 line = 1;
    for (int n = 1; n <= setup.documents; ++n) {
        const QList<QByteArray> lines =
            EmulatedJournalBook::walkLines(setup, EmulatedJournalBook::document(setup, n - 1), line);
        line += lines.size();
        if (!numbers.contains(n))
            continue;
        for (const QByteArray &l : lines)
            out += (shortFormat && l.size() > 11 ? l.mid(11) : l) + "\r\n";
    }
    return out;
}

qint64 linesUpTo(const EmulatedJournalSetup &setup, int document)
{
    qint64 lines = 0;
    for (int n = 1; n <= document; ++n)
        lines += EmulatedJournalBook::walkLines(setup, EmulatedJournalBook::document(setup, n - 1), 0).size();
    return lines;
}

struct WalkRig
{
    bool start(const EmulatedJournalSetup &setup)
    {
        book->setSetup(setup);
        installJournalHandlers(fixture.port.device, book);
        return fixture.start(true);
    }
    QByteArray walk(const DocumentWalk &w, Country country, quint16 *result)
    {
        QTemporaryDir dir;
        JournalFile file(dir.filePath("walk.txt"), 0);
        *result = walkDocuments(*fixture.link, deviceContext(country), w, file);
        if (file.finish() != ResultOk)
            return QByteArray();
        QFile f(file.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    DeviceFixture fixture;
    std::shared_ptr<EmulatedJournalBook> book = std::make_shared<EmulatedJournalBook>();
};

DocumentWalk numbers(Mode mode, int from, int to, bool shortFormat = false)
{
    DocumentWalk w;
    w.mode = mode;
    w.from = from;
    w.to = to;
    w.shortFormat = shortFormat;
    return w;
}

EmulatedJournalSetup journal(Country country, int documents, int perDay)
{
    EmulatedJournalSetup s;
    s.country = country;
    s.documents = documents;
    s.perDay = perDay;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(jrn::DocumentWalk)

class TestDocumentWalk : public QObject
{
    Q_OBJECT

private slots:
    void walks_data();
    void walks();
    void endsPastTheRange();
    void stopInTheMiddle();
};

void TestDocumentWalk::walks_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("perDay");
    QTest::addColumn<DocumentWalk>("walk");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<bool>("shortFormat");
    // Documents 1-4, 6 sales, 5 non-fiscal, 7 a refund.
    QTest::newRow("fiscal receipts 3 to 4")
        << int(Country::Ethiopia) << 100 << numbers(Mode::Number, 3, 4) << QList<int>{3, 4} << false;
    QTest::newRow("from 1, short") << int(Country::CostaRica) << 100 << numbers(Mode::Number, 1, 4, true)
                                   << QList<int>{1, 2, 3, 4} << true;
    QTest::newRow("non-fiscal") << int(Country::Ethiopia) << 100 << numbers(Mode::NonFiscalNumber, 1, 9)
                                << QList<int>{5} << false;
    QTest::newRow("refunds, none in the range")
        << int(Country::Ethiopia) << 100 << numbers(Mode::RefundNumber, 1, 6) << QList<int>{} << false;
    // Three a day, the third each day's Z report.
    QTest::newRow("Z reports 2 to 3") << int(Country::CostaRica) << 3 << numbers(Mode::ZReport, 2, 3)
                                      << QList<int>{6, 9} << false;
    DocumentWalk day = numbers(Mode::Date, -1, -1);
    day.fromDate = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    day.toDate = QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59));
    QTest::newRow("the second day, whatever the kind")
        << int(Country::Ethiopia) << 3 << day << QList<int>{4, 5, 6} << false;
}

void TestDocumentWalk::walks()
{
    const Country country = fetchedCountry("country");
    QFETCH(int, perDay);
    QFETCH(DocumentWalk, walk);
    QFETCH(QList<int>, written);
    QFETCH(bool, shortFormat);
    WalkRig rig;
    const EmulatedJournalSetup setup = journal(Country(country), 12, perDay);
    QVERIFY(rig.start(setup));
    quint16 result = 1;
    QCOMPARE(rig.walk(walk, Country(country), &result), documents(setup, written, shortFormat));
    QCOMPARE(result, quint16(ResultOk));
}

// Past the range the walk ends at the next document's first line; an empty
// journal ends at once.
void TestDocumentWalk::endsPastTheRange()
{
    WalkRig rig;
    const EmulatedJournalSetup setup = journal(Country::Ethiopia, 12, 100);
    QVERIFY(rig.start(setup));
    quint16 result = 1;
    rig.walk(numbers(Mode::Number, 3, 4), Country::Ethiopia, &result);
    // Document 6, a sale past the range, is judged at document 7's first line.
    QCOMPARE(rig.fixture.port.device.executionCount(cmd::JournalLine), int(linesUpTo(setup, 6) + 1));

    WalkRig empty;
    QVERIFY(empty.start(journal(Country::Ethiopia, 0, 100)));
    QCOMPARE(empty.walk(numbers(Mode::Number, 1, 4), Country::Ethiopia, &result), QByteArray());
    QCOMPARE(result, quint16(ResultOk));
    QCOMPARE(empty.fixture.port.sentRequests(), (QList<SentRequest>{{cmd::JournalLine, "F"}}));
}

// A stop ends the walk with 201; what was written stays, and the document
// being gathered is written when it is in the range.
void TestDocumentWalk::stopInTheMiddle()
{
    WalkRig rig;
    const EmulatedJournalSetup setup = journal(Country::Ethiopia, 12, 100);
    QVERIFY(rig.start(setup));
    // Past the number line of document 3.
    const int stopAt = int(linesUpTo(setup, 2) + 8);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (rig.fixture.port.device.executionCount(cmd::JournalLine) >= stopAt)
            linkState().requestStop();
    });
    timer.start(1);
    EmulatorFaults slow;
    slow.baud = 9600;
    rig.fixture.port.device.setFaults(slow);
    quint16 result = 0;
    const QByteArray file = rig.walk(numbers(Mode::Number, 1, 9), Country::Ethiopia, &result);
    QCOMPARE(result, quint16(ResultUserBreak));
    QVERIFY(documents(setup, {1, 2, 3}).startsWith(file));
    QVERIFY(file.size() > documents(setup, {1, 2}).size());
    QVERIFY(file.size() < documents(setup, {1, 2, 3}).size());
}

QTEST_MAIN(TestDocumentWalk)
#include "tst_documentwalk.moc"
