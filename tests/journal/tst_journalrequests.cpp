// What each journal reader's choices send, as the device gets them, with the
// range names the files carry: the journal read dialog by country, the
// Bulgarian and the Ethiopian readers, the receipt report's journal.

#include "journal/journalrequests.h"

#include "emulator/replies.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/devicefixture.h"

#include <QtTest>

#include <functional>

using namespace jrn;

namespace {

// Shows a request as its command in decimal and its data in quotes, such as 195 "R1,1,5,1".
// QTest::toString allocates the text, and whoever calls this must delete[] it.
inline char *toString(const SentRequest &r)
{
    return QTest::toString(QByteArray::number(r.command) + " \"" + r.data + '"');
}

// What a choice came to: the requests in order, and the names of its files.
struct Made
{
    QVector<DeviceRequest> requests;
    QString name;       // the range name (the Bulgarian reader: its report name)
    QString secondName; // the digest file's, or the Bulgarian raw file's range name
    // Only fromRead() sets this. The initialisers in bgRead(), etRead() and the receipt rows leave
    // it out, so it stays false there.
    bool walk = false;
};

// Brings a JournalRead to the common form. Either request may be missing; with neither set the
// list stays empty, which is how the Ethiopian document walk comes out.
Made fromRead(const JournalRead &r)
{
    Made m;
    if (r.request)
        m.requests << *r.request;
    // Has to follow the main request, because sent() compares the list in order and takes stream
    // mode and paper check from its first entry.
    if (r.after)
        m.requests << *r.after;
    m.name = r.rangeName;
    m.secondName = r.digestName;
    m.walk = r.documentWalk;
    return m;
}

// The cases fill this by position, so the member order matters: {Country::Romania, 0, 2, 1} is
// variant 0, model type 2, firm 1.
struct Device
{
    Country country;
    int variant = 0;
    int modelType = 0;
    // What the case names call the edition. It is set on the context itself, while variant and
    // model type go in through CEcrFirmPars.
    int firm = 0;
};

// One row of the table, also filled by position. The trailing walk can be left off and is then
// false.
struct Case
{
    const char *name;
    Device device;
    // Run only once sent() has built the context for the row's device. The Bulgarian, Ethiopian
    // and receipt rows ignore that argument.
    std::function<Made(const DeviceContext &)> make;
    // Empty means that nothing may go to the device; sent() then stops before it starts a link,
    // and the next two fields are not compared.
    QList<SentRequest> sent;
    // In the rows, 1 goes with data starting with R, 2 with the record export starting with C, and
    // 0 with Costa Rica's 108.
    int streamMode;  // of the first request
    // True in the rows that print, false in those that read into a file.
    bool checkPaper; // of the first request
    QString name1, name2;
    bool walk = false;
};

// Takes the numbers as given, without ordering or checking them, so ranges() can build 5 to 3 or 0
// to 3 with it.
JournalChoice numbers(Mode mode, int from, int to, bool print, ReceiptType type = ReceiptType::All)
{
    JournalChoice c;
    c.mode = mode;
    c.from = from;
    c.to = to;
    c.print = print;
    c.type = type;
    c.fromDate = QDate(2024, 3, 1); // Albania's number reads name the day
    return c;
}

// Covers 1 to 2 March 2024, which the requests write as day, month and two-digit year:
// 010324,020324. The number fields keep their defaults.
JournalChoice dates(bool print, ReceiptType type = ReceiptType::All)
{
    JournalChoice c;
    c.mode = Mode::Date;
    c.fromDate = QDate(2024, 3, 1);
    c.toDate = QDate(2024, 3, 2);
    c.print = print;
    c.type = type;
    return c;
}

// Works on its own copy and changes nothing but the export flag. For Bulgarian fiscal receipts 10
// to 20 that turns the last field from 1 into A: R21,10,20,1 becomes R21,10,20,A.
JournalChoice exported(JournalChoice c)
{
    c.exportData = true;
    return c;
}

// The only one of the three readers' helpers that uses the device context: here country, variant,
// model type and firm can change the request.
Made general(const JournalChoice &c, const DeviceContext &d)
{
    return fromRead(journalRead(c, d));
}

// Sets numbers and dates together and leaves it to the range to select: Number with 1 and 5 sends
// R11,1,5,1 and no date, while Date with 0 and 0 sends 010524,310524.
Made bgRead(bg::Range range, int from, int to, bg::Document document, bg::Output output)
{
    bg::Choice c;
    c.range = range;
    c.from = from;
    c.to = to;
    c.fromDate = QDate(2024, 5, 1);
    c.toDate = QDate(2024, 5, 31);
    c.document = document;
    c.output = output;
    const bg::Read r = bg::read(c);
    // The report name goes first and the range name second, as in by_Doc1_to_5_sales and
    // by_Doc1_to_5. Swapping them would fail every row of this reader.
    return {{r.request}, r.reportName, r.rangeName};
}

// Here byDate selects between the numbers and the fixed days 5 and 6 March 2024. With it set, 0
// and 0 are ignored and a refund read sends RR3,050324,060324,1.
Made etRead(bool byDate, int from, int to, et::Document document, bool print)
{
    et::Choice c;
    c.byDate = byDate;
    c.from = from;
    c.to = to;
    c.fromDate = QDate(2024, 3, 5);
    c.toDate = QDate(2024, 3, 6);
    c.document = document;
    c.print = print;
    const et::Read r = et::read(c);
    // The data file's name ends in _a and the digest's in _b, in the same places where fromRead()
    // puts its two names.
    return {{r.request}, r.dataTag, r.digestTag};
}

// The list is built on the first call and kept for the whole run, so sent_data() can hand out
// positions and sent() can hold a reference to an entry.
const QList<Case> &cases()
{
    using D = bg::Document;
    using O = bg::Output;
    // Fields follow Case: name, device, maker, requests, stream mode, paper check, two names,
    // walk. Among the 195 requests, a printed one stops after the range (R1,1,2), while one for a
    // file has a last field of 1, A or PC (R1,1,5,1).
    static const QList<Case> all = {
        // The journal read dialog.
        {"Bulgaria: fiscal receipts 10 to 20 into a file",
         {Country::Bulgaria},
         [](auto &d) { return general(numbers(Mode::Number, 10, 20, false, ReceiptType::Fiscal), d); },
         {{195, "R21,10,20,1"}},
         1,
         false,
         "Doc10_to_20",
         ""},
        {"Bulgaria: the same exported",
         {Country::Bulgaria},
         [](auto &d) { return general(exported(numbers(Mode::Number, 10, 20, false, ReceiptType::Fiscal)), d); },
         {{195, "R21,10,20,A"}},
         1,
         false,
         "Doc10_to_20",
         ""},
        {"Bulgaria: dates, all, printed",
         {Country::Bulgaria},
         [](auto &d) { return general(dates(true), d); },
         {{195, "R3,010324,020324"}},
         1,
         true,
         "Date010324_to_020324",
         ""},
        {"Bulgaria: refunds of a variant-1 device, Z reports' type",
         {Country::Bulgaria, 1},
         [](auto &d) { return general(numbers(Mode::RefundNumber, 4, 9, false, ReceiptType::ZReports), d); },
         {{195, "R11,4,9,1"}},
         1,
         false,
         "RefundDoc4_to_9",
         ""},
        {"Bulgaria: Z reports stored, refund type",
         {Country::Bulgaria},
         [](auto &d) { return general(numbers(Mode::ZReport, 5, 3, false, ReceiptType::Refund), d); },
         {{195, "R32,5,3,1"}},
         1,
         false,
         "ZReport5_to_3",
         ""},
        {"Estonia: numbers into a file",
         {Country::Estonia},
         [](auto &d) { return general(numbers(Mode::Number, 1, 5, false), d); },
         {{195, "R1,1,5,1"}},
         1,
         false,
         "Doc1_to_5",
         ""},
        {"Latvia: dates printed",
         {Country::Latvia},
         [](auto &d) { return general(dates(true), d); },
         {{195, "R3,010324,020324"}},
         1,
         true,
         "Date010324_to_020324",
         ""},
        {"Poland: Z reports into a file, the type not read",
         {Country::Poland},
         [](auto &d) { return general(numbers(Mode::ZReport, 3, 7, false, ReceiptType::Fiscal), d); },
         {{195, "R2,3,7,1"}},
         1,
         false,
         "ZReport3_to_7",
         ""},
        {"Albania: numbers 1 to 7 into a file",
         {Country::Albania},
         [](auto &d) { return general(numbers(Mode::Number, 1, 7, false), d); },
         {{195, "R1,010324,1,7,1"}},
         1,
         false,
         "Doc1_to_7",
         ""},
        {"Albania: dates printed",
         {Country::Albania},
         [](auto &d) { return general(dates(true), d); },
         {{195, "R4,010324,020324"}},
         1,
         true,
         "Date010324_to_020324",
         ""},
        {"Malta: dates into a file, Z reports' type",
         {Country::Malta},
         [](auto &d) { return general(dates(false, ReceiptType::ZReports), d); },
         {{195, "R13,010324,020324,1"}},
         1,
         false,
         "Date010324_to_020324",
         ""},
        {"Malta: fiscal type",
         {Country::Malta},
         [](auto &d) { return general(numbers(Mode::Number, 2, 8, false, ReceiptType::Fiscal), d); },
         {{195, "R21,2,8,1"}},
         1,
         false,
         "Doc2_to_8",
         ""},
        {"Romania: numbers printed",
         {Country::Romania},
         [](auto &d) { return general(numbers(Mode::Number, 1, 2, true), d); },
         {{195, "R1,1,2"}},
         1,
         true,
         "N_000001_000002",
         ""},
        {"Romania, edition 1: numbers printed",
         {Country::Romania, 0, 0, 1},
         [](auto &d) { return general(numbers(Mode::Number, 1, 2, true), d); },
         {{195, "R31,1,2"}},
         1,
         true,
         "N_000001_000002",
         ""},
        {"Romania, edition 1: dates into a file",
         {Country::Romania, 0, 0, 1},
         [](auto &d) { return general(dates(false), d); },
         {{195, "R3,010324,020324,PC"}},
         1,
         false,
         "D_010324_020324",
         ""},
        {"Romania, edition 1, model type 2: the status after",
         {Country::Romania, 0, 2, 1},
         [](auto &d) { return general(numbers(Mode::ZReport, 12, 140, false), d); },
         {{195, "R2,12,140,PC"}, {74, ""}},
         1,
         false,
         "Z_0012_0140",
         ""},
        {"Turkmenistan: Z reports offered",
         {Country::Turkmenistan},
         [](auto &d) { return general(numbers(Mode::ZReport, 1, 3, false), d); },
         {{195, "R2,1,3,1"}},
         1,
         false,
         "ZReport1_to_3",
         ""},
        {"Costa Rica: printed with 108",
         {Country::CostaRica},
         [](auto &d) { return general(numbers(Mode::Number, 1, 5, true), d); },
         {{108, "p"}},
         0,
         true,
         "Doc1_to_5_a",
         "Doc1_to_5_b"},
        {"Ethiopia: into a file by the document walk",
         {Country::Ethiopia},
         [](auto &d) { return general(numbers(Mode::NonFiscalNumber, 1, 5, false), d); },
         {},
         0,
         false,
         "NonFiscalDoc1_to_5_a",
         "NonFiscalDoc1_to_5_b",
         true},
        // The Bulgarian reader.
        {"BG reader: sales 1 to 5, short",
         {Country::Bulgaria},
         [](auto &) { return bgRead(bg::Range::Number, 1, 5, D::Sale, O::Short); },
         {{195, "R11,1,5,1"}},
         1,
         false,
         "by_Doc1_to_5_sales",
         "by_Doc1_to_5"},
        {"BG reader: sales 1 to 5 printed",
         {Country::Bulgaria},
         [](auto &) { return bgRead(bg::Range::Number, 1, 5, D::Sale, O::Print); },
         {{195, "R11,1,5"}},
         1,
         true,
         "by_Doc1_to_5_sales",
         "by_Doc1_to_5"},
        {"BG reader: sales 1 to 5 exported as records",
         {Country::Bulgaria},
         [](auto &) { return bgRead(bg::Range::Number, 1, 5, D::Sale, O::Export); },
         {{195, "C11,1,5,1"}},
         2,
         false,
         "by_Doc1_to_5_sales",
         "by_Doc1_to_5"},
        {"BG reader: Z reports 3 to 7, all, extended",
         {Country::Bulgaria},
         [](auto &) { return bgRead(bg::Range::ZReport, 3, 7, D::All, O::Extended); },
         {{195, "R28,3,7,1"}},
         1,
         false,
         "by_ZReport3_to_7_all",
         "by_ZReport3_to_7"},
        {"BG reader: X reports of May printed",
         {Country::Bulgaria},
         [](auto &) { return bgRead(bg::Range::Date, 0, 0, D::XReports, O::Print); },
         {{195, "R36,010524,310524"}},
         1,
         true,
         "by_Date010524_to_310524_XReports",
         "by_Date010524_to_310524"},
        {"BG reader: no range, all fiscal",
         {Country::Bulgaria},
         [](auto &) { return bgRead(bg::Range::None, -1, -1, D::AllFiscal, O::Short); },
         {{195, "R3,-1,-1,1"}},
         1,
         false,
         "_all_fiscal",
         ""},
        // The Ethiopian reader.
        {"ET reader: all 1 to 25 into a file",
         {Country::Ethiopia},
         [](auto &) { return etRead(false, 1, 25, et::Document::All, false); },
         {{195, "RA1,1,25,1"}},
         1,
         false,
         "Doc1_to_25_a",
         "Doc1_to_25_b"},
        {"ET reader: the same printed",
         {Country::Ethiopia},
         [](auto &) { return etRead(false, 1, 25, et::Document::All, true); },
         {{195, "RA1,1,25"}},
         1,
         true,
         "Doc1_to_25_a",
         "Doc1_to_25_b"},
        {"ET reader: refunds by date",
         {Country::Ethiopia},
         [](auto &) { return etRead(true, 0, 0, et::Document::Refund, false); },
         {{195, "RR3,050324,060324,1"}},
         1,
         false,
         "Date050324_to_060324_a",
         "Date050324_to_060324_b"},
        {"ET reader: fiscal receipts keep the plain name",
         {Country::Ethiopia},
         [](auto &) { return etRead(false, 7, 7, et::Document::Fiscal, false); },
         {{195, "RS1,7,7,1"}},
         1,
         false,
         "Doc7_to_7_a",
         "Doc7_to_7_b"},
        {"ET reader: FM reports",
         {Country::Ethiopia},
         [](auto &) { return etRead(false, 2, 4, et::Document::FmReport, false); },
         {{195, "RF1,2,4,1"}},
         1,
         false,
         "FmDoc2_to_4_a",
         "FmDoc2_to_4_b"},
        // The receipt report by customer.
        {"receipt journal of two days",
         {Country::Tanzania},
         [](auto &) {
             // This report gives no range names, so both are left null. QCOMPARE treats a null
             // QString as equal to the row's "".
             return Made{{receiptJournalRequest(QDate(2024, 3, 1), QDate(2024, 3, 2))}, {}, {}};
         },
         {{195, "R3,010324,020324,1"}},
         1,
         false,
         "",
         ""},
        {"receipt journal of one day",
         {Country::Tanzania},
         [](auto &) {
             // A single day is still sent as a full range, with the same date at both ends:
             // 311224,311224.
             return Made{{receiptJournalRequest(QDate(2024, 12, 31), QDate(2024, 12, 31))}, {}, {}};
         },
         {{195, "R3,311224,311224,1"}},
         1,
         false,
         "",
         ""},
    };
    return all;
}

// A device that answers every journal request with one streamed line or
// record, and the daily report with articles plainly.
void answerJournals(Emulator &device)
{
    // Answers by the kind of request alone and does not look at the range, since sent() checks
    // what arrived and not what came back.
    device.setHandler(cmd::Journal, [](const QByteArray &data) {
        EmulatorReply reply = answered("P");
        // The first letter decides: C11,1,5,1 is streamed in mode 2, and R11,1,5,1 or RA1,1,25,1
        // in mode 1. This must agree with the stream modes in the rows.
        reply.streamMode = data.startsWith('C') ? 2 : 1;
        reply.streamItems = {"N   LINE\r\n"};
        return reply;
    });
    // No stream is set on this reply.
    device.setHandler(cmd::DailyReportWithArticles, [](const QByteArray &) { return answered("P"); });
}

} // namespace

// Qt Test runs each private slot as a test, except that sent_data() is called first to supply the
// rows for sent(), paired by its name.
class TestJournalRequests : public QObject
{
    Q_OBJECT

private slots:
    void sent_data();
    void sent();
    void offered();
    void ranges();
};

void TestJournalRequests::sent_data()
{
    // A row carries only a position in cases(), so Case with its std::function needs no metatype
    // declaration.
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases().size(); ++i)
        QTest::newRow(cases().at(i).name) << i;
}

// Every choice through the real link to our device: the frames it got, and
// the names the read's files take.
void TestJournalRequests::sent()
{
    QFETCH(int, index);
    const Case &c = cases().at(index);
    CEcrFirmPars model;
    model.variant = c.device.variant;
    model.modelType = c.device.modelType;
    DeviceContext context = deviceContext(c.device.country, model);
    // Must be set before the maker runs: with firm 1, Romania's printed numbers 1 to 2 go as
    // R31,1,2 instead of R1,1,2.
    context.firm = c.device.firm;
    const Made made = c.make(context);
    // The names are checked before any link is opened. A failed QCOMPARE leaves the function, so a
    // wrong name ends the row here.
    QCOMPARE(made.name, c.name1);
    QCOMPARE(made.secondName, c.name2);
    QCOMPARE(made.walk, c.walk);
    // A document walk makes no request up front. Returning here also keeps first() below from
    // being called on an empty list.
    if (made.requests.isEmpty()) {
        QVERIFY(c.sent.isEmpty());
        return;
    }
    QCOMPARE(made.requests.first().streamMode, c.streamMode);
    QCOMPARE(made.requests.first().checkPaper, c.checkPaper);
    // Declared before the session, so it is destroyed after it and the port outlives its user. The
    // handlers have to be in place before the exchange.
    DeviceFixture fixture;
    QVERIFY(fixture.start());
    answerJournals(fixture.port.device);
    DeviceSession session(DeviceFixture::onPort(context));
    // The whole list goes in one exchange, so for Romania's model type 2 the status request 74
    // follows R2,12,140,PC in the same call.
    const DeviceOutcome out = session.exchange(made.requests);
    QCOMPARE(out.result, quint16(0));
    // Compares commands and data as one ordered list, so a request that was added, dropped or
    // moved on the way fails the row too.
    QCOMPARE(fixture.port.sentRequests(), c.sent);
}

void TestJournalRequests::offered()
{
    // Countries that must offer Z reports. The loop below adds five that must not, and checks both
    // answers against this list.
    const QList<Country> zReports = {Country::Albania, Country::Bulgaria, Country::CostaRica,   Country::Ethiopia,
                                     Country::Poland,  Country::Romania,  Country::Turkmenistan};
    // All countries share one test function, so the message gives the country's code to tell which
    // one failed.
    for (Country c : {Country::Albania, Country::Bulgaria, Country::CostaRica, Country::Ethiopia, Country::Poland,
                      Country::Romania, Country::Turkmenistan, Country::Estonia, Country::Latvia, Country::Malta,
                      Country::Kenya, Country::EthiopiaOndrik})
        QVERIFY2(zReportOffered(deviceContext(c)) == zReports.contains(c), qPrintable(QString::number(countryCode(c))));
    // Bulgaria offers refunds here with variant 1 but not with the default parameters, while Costa
    // Rica offers them with the defaults.
    CEcrFirmPars variant1;
    variant1.variant = 1;
    QVERIFY(refundOffered(deviceContext(Country::Bulgaria, variant1)));
    QVERIFY(!refundOffered(deviceContext(Country::Bulgaria)));
    QVERIFY(refundOffered(deviceContext(Country::CostaRica)));
    QVERIFY(!refundOffered(deviceContext(Country::Poland)));
    // A mode the device is not offered sends no range.
    const JournalRead estonia = journalRead(numbers(Mode::ZReport, 1, 2, true), deviceContext(Country::Estonia));
    // A request is still made in this case, but its data is empty and so is the range name.
    QCOMPARE(estonia.request->data, QByteArray());
    QCOMPARE(estonia.rangeName, QString());
}

// Document numbers empty, zero or reversed are refused; Z-report numbers
// and dates go as typed.
void TestJournalRequests::ranges()
{
    // Equal ends are a valid range of one document.
    QVERIFY(rangeAccepted(numbers(Mode::Number, 1, 1, false)));
    QVERIFY(!rangeAccepted(numbers(Mode::Number, 5, 3, false)));
    // The ends are in order here, so it is the zero alone that gets this refused.
    QVERIFY(!rangeAccepted(numbers(Mode::RefundNumber, 0, 3, false)));
    QVERIFY(!rangeAccepted(numbers(Mode::NonFiscalNumber, 3, 0, false)));
    // The same 5 to 3 that was refused above as document numbers.
    QVERIFY(rangeAccepted(numbers(Mode::ZReport, 5, 3, false)));
    JournalChoice backwards = dates(false);
    // Now runs from 2 March back to 1 March and must still be accepted.
    std::swap(backwards.fromDate, backwards.toDate);
    QVERIFY(rangeAccepted(backwards));
    bg::Choice b;
    b.range = bg::Range::Number;
    b.from = 5;
    b.to = 1;
    QVERIFY(!bg::rangeAccepted(b));
    // Only the range kind changes; 5 to 1 stays in place and is now accepted.
    b.range = bg::Range::ZReport;
    QVERIFY(bg::rangeAccepted(b));
    et::Choice e;
    e.from = 0;
    e.to = 4;
    QVERIFY(!et::rangeAccepted(e));
    // The zero start that was refused a moment ago no longer counts once the range goes by date.
    e.byDate = true;
    QVERIFY(et::rangeAccepted(e));
}

// Supplies main(). The .moc include after it is needed because a class with Q_OBJECT is declared
// in this source file.
QTEST_MAIN(TestJournalRequests)
#include "tst_journalrequests.moc"
