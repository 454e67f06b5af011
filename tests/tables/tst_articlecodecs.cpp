// Articles (107): answer layouts per country and model, the row they fill,
// the programming data, and the walk, renumbering and lookup against the device.

#include "itemfixture.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/devicecodec.h"
#include "tables/articlecodecs.h"

using namespace fixture;
using doc::DocTable;

// Makes the row type known to Qt's meta-type system, which addColumn and QFETCH need to carry a
// whole row in a data table. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(doc::DocRow)

namespace {

struct Model
{
    Country country;
    int variant = 0;
    int modelType = 0;
    int firm = 0;
    QByteArray id;
};

// The data of "P" for the row; 202 when its number is not a number.
int programDataOf(Device &d, const doc::DocRow &row, QByteArray *sent)
{
    // show() replaces the earlier table of the same kind, so a reference kept from a previous call
    // on this Device would dangle.
    auto &t = d.show(DocTable::Articles, {row});
    tbl::ArticleValues v;
    const DeviceContext c = d.codecs.context();
    // The cells are converted first, and the request is built only from values that converted. On
    // 202 the builder is not reached and sent keeps what the caller put in, which is why the
    // failing rows expect empty data.
    return tbl::articleValues(c, t, 0, &v) ? tbl::articleProgramData(c, v, t, 0, sent) : 202;
}

// Sets what the Device constructor does not take. This works after construction because the
// context source reads model and firm through the Device at the time it is called.
void setUp(Device &d, const Model &m)
{
    d.model.ident.firmver = m.id;
    d.firm = m.firm;
    d.model.limits.namelen = 24;
}

} // namespace

// The first tests call the codec functions on a Device that is never connected; from walkEndsAtF
// on, most of the work goes over the link to the emulated device. Row columns used throughout: 0
// number, 1 name, 3 price, 5 tax, 6 barcode, 8 department, 12 stock, 23 the number under which the
// device holds the article, 24 the result text. Answer slots are numbered differently from these
// columns, and fillArticleRow maps one to the other.
class TestArticleCodecs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again before each of its data rows, so a
    // stop left in the link state by one case does not carry over into the next.
    void init() { linkState().clearStop(); }

    // Each row gives a raw answer and the slots it must fill, as "slot=value". verifySlots also
    // requires the unlisted slots among the first 50 to be empty, so a value that lands in a wrong
    // slot fails the test twice: once where it is missing and once where it should not be.
    void parseLayouts_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<int>("firm");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("fields");
        // The seven values "P,12,0,B,1.50,3,4.50" open several of the answers and fill slots 0 to
        // 6. In these layouts the name goes to slot 9, which leaves 7 and 8 for countries that
        // send two more values before it.
        const QStringList head{"0=P", "1=12", "2=0", "3=B", "4=1.50", "5=3", "6=4.50"};
        QTest::newRow("Bulgaria") << 6 << 0 << 0 << 0 << QByteArray()
                                  << QByteArray("P,12,0,B,1.50,3,4.50,Bread\n123,2,1,10") << true
                                  << head + QStringList{"9=Bread", "10=123", "11=2", "12=1", "13=10"};
        // The closing CR LF must not become part of the last value: slot 13 is "10", as in the
        // Bulgarian row.
        QTest::newRow("Moldova") << 12 << 0 << 0 << 0 << QByteArray()
                                 << QByteArray("P,12,0,B,1.50,3,4.50,Bread\n123,2,1,10\r\n") << true
                                 << head + QStringList{"9=Bread", "10=123", "11=2", "12=1", "13=10"};
        // The name runs up to the line feed, so its own comma does not split it and "A, B" arrives
        // whole in slot 9. The empty barcode, department and stock leave slots 10, 11 and 13
        // empty.
        QTest::newRow("generic") << 1 << 0 << 0 << 0 << QByteArray() << QByteArray("P,12,0,B,1.50,3,4.50,A, B\n,,1,")
                                 << true << head + QStringList{"9=A, B", "12=1"};
        // Two more values, 7 and 8, stand before the name here. The name therefore starts after
        // the ninth comma, and the comma in "Milk, 1L" is still part of it.
        QTest::newRow("Macedonia") << 7 << 0 << 0 << 0 << QByteArray()
                                   << QByteArray("P,12,0,B,1.50,3,4.50,7,8,Milk, 1L\n5,1,1,7") << true
                                   << head + QStringList{"7=7", "8=8", "9=Milk, 1L", "10=5", "11=1", "12=1", "13=7"};
        // This layout numbers its slots without a gap: the name is in 7 and the barcode in 8,
        // where the Bulgarian answer has them in 9 and 10. Code that reads slots has to know the
        // country.
        QTest::newRow("Kenya") << 3 << 0 << 0 << 0 << QByteArray()
                               << QByteArray("P,5,0,A,1.50,2,3.00,Milk, 1L\n4006381333931,3,2,10.000,0401") << true
                               << QStringList{"0=P",    "1=5",        "2=0",
                                              "3=A",    "4=1.50",     "5=2",
                                              "6=3.00", "7=Milk, 1L", "8=4006381333931",
                                              "9=3",    "10=2",       "11=10.000",
                                              "12=0401"};
        // The department comes last here, in slot 12, while other layouts send it right after the
        // barcode. The Polish row of filledRow_data shows the same 3 ending up in column 8.
        QTest::newRow("Poland") << 4 << 0 << 0 << 0 << QByteArray()
                                << QByteArray("P,7,0,A,2.00,1,2.00,Chleb\n590,1,5.000,0,3") << true
                                << QStringList{"0=P",     "1=7",   "2=0", "3=A",      "4=2.00", "5=1", "6=2.00",
                                               "7=Chleb", "8=590", "9=1", "10=5.000", "11=0",   "12=3"};
        // In this variant the text after the third comma of the second line is one value, so "4,9"
        // stays together in slot 13. The blank tax letter is kept as a blank and not trimmed away.
        QTest::newRow("Romania") << 9 << 0 << 0 << 0 << QByteArray() << QByteArray("P,3,0, ,1.00,0,0,Paine\n,1,1,4,9")
                                 << true << QStringList{"0=P", "1=3",     "2=0",  "3= ",  "4=1.00", "5=0",
                                                        "6=0", "9=Paine", "11=1", "12=1", "13=4,9"};
        // Variant 8 splits the end that variant 0 keeps whole: "4,0,2" becomes slots 13, 14 and
        // 15.
        QTest::newRow("Romania v8") << 9 << 8 << 0 << 0 << QByteArray()
                                    << QByteArray("P,3,0, ,1.00,0,0,Paine\n,1,1,4,0,2") << true
                                    << QStringList{"0=P",     "1=3",  "2=0",  "3= ",  "4=1.00", "5=0", "6=0",
                                                   "9=Paine", "11=1", "12=1", "13=4", "14=0",   "15=2"};
        QTest::newRow("Romania edition 1 v9")
            << 9 << 9 << 0 << 1 << QByteArray() << QByteArray("P,3,0, ,1.00,0,0,Paine\n,1,1,4,0,2") << true
            << QStringList{"0=P",     "1=3",  "2=0",  "3= ",  "4=1.00", "5=0", "6=0",
                           "9=Paine", "11=1", "12=1", "13=4", "14=0",   "15=2"};
        // With the last two values absent the parse fails, yet the slots before them are already
        // filled, and the 4 is not stored in slot 13. Filled slots are thus no sign of success; a
        // caller has to go by the return value.
        QTest::newRow("Romania v8 short")
            << 9 << 8 << 0 << 0 << QByteArray() << QByteArray("P,3,0, ,1.00,0,0,Paine\n,1,1,4") << false
            << QStringList{"0=P", "1=3", "2=0", "3= ", "4=1.00", "5=0", "6=0", "9=Paine", "11=1", "12=1"};
        QTest::newRow("Kazakhstan v0") << 11 << 0 << 0 << 0 << QByteArray()
                                       << QByteArray("P,1,0, ,5.00,0,0,0,0,Nan\n460,1,1,3.000,0,2") << true
                                       << QStringList{"0=P",  "1=1",      "2=0",  "3= ",   "4=5.00", "5=0",
                                                      "6=0",  "7=0",      "8=0",  "9=Nan", "10=460", "11=1",
                                                      "12=1", "13=3.000", "14=0", "15=2"};
        // Here the answer may stop after the stock and still parse, leaving slots 14 and 15 empty.
        // The short Romanian answer above is refused for a similar gap.
        QTest::newRow("Kazakhstan v0 ends at stock")
            << 11 << 0 << 0 << 0 << QByteArray() << QByteArray("P,1,0, ,5.00,0,0,0,0,Nan\n460,1,1,3.000") << true
            << QStringList{"0=P", "1=1", "2=0",   "3= ",    "4=5.00", "5=0",  "6=0",
                           "7=0", "8=0", "9=Nan", "10=460", "11=1",   "12=1", "13=3.000"};
        // Variant 4 has a second value after the price, which moves everything behind it by one
        // slot. It also has two names, each ended by its own line feed, and a second code after
        // the barcode, so the last slot is 18 instead of 15.
        QTest::newRow("Kazakhstan v4") << 11 << 4 << 0 << 0 << QByteArray()
                                       << QByteArray("P,1,0, ,5.00,4.00,0,0,0,0,Nan\nNan2\n460,0200,1,1,3.000,0,2")
                                       << true << QStringList{"0=P",    "1=1",      "2=0",    "3= ",     "4=5.00",
                                                              "5=4.00", "6=0",      "7=0",    "8=0",     "9=0",
                                                              "10=Nan", "11=Nan2",  "12=460", "13=0200", "14=1",
                                                              "15=1",   "16=3.000", "17=0",   "18=2"};
        // With this identification four values stand between the seventh value and the name. The
        // first two are kept in slots 7 and 8, while c and d are skipped and leave no trace in the
        // slots.
        QTest::newRow("Turkmenistan -RE")
            << 36 << 0 << 0 << 0 << QByteArray("TM-RE") << QByteArray("P,1,0,A,1.00,0,0,a,b,c,d,Name\n1,2,3,4") << true
            << QStringList{"0=P", "1=1", "2=0",    "3=A",  "4=1.00", "5=0",  "6=0",
                           "7=a", "8=b", "9=Name", "10=1", "11=2",   "12=3", "13=4"};
        QTest::newRow("type 5 last field")
            << 6 << 0 << 5 << 0 << QByteArray() << QByteArray("P,12,0,B,1.50,3,4.50,Bread\n123,2,1,10") << true
            << head + QStringList{"9=Bread", "10=123", "11=2", "12=1", "13=10"};
        // For model type 5 an empty last value makes the answer invalid, although everything
        // before it is stored. The generic answer above ends in a comma as well and is accepted.
        QTest::newRow("type 5 empty last field")
            << 6 << 0 << 5 << 0 << QByteArray() << QByteArray("P,12,0,B,1.50,3,4.50,Bread\n123,2,1,") << false
            << head + QStringList{"9=Bread", "10=123", "11=2", "12=1"};
        // Without a line feed the end of the name is not known, so the parse fails and slot 9
        // stays empty; the seven values before it are there.
        QTest::newRow("no line feed") << 6 << 0 << 0 << 0 << QByteArray() << QByteArray("P,12,0,B,1.50,3,4.50,Bread")
                                      << false << head;
        // The lone F that ends a walk is not an article: the parse fails without touching a slot.
        QTest::newRow("end of walk") << 6 << 0 << 0 << 0 << QByteArray() << QByteArray("F") << false << QStringList();
    }
    void parseLayouts()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(int, modelType);
        QFETCH(int, firm);
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QStringList, fields);
        Device d(country, modelType, variant);
        setUp(d, {country, variant, modelType, firm, id});
        AnswerFields f;
        QCOMPARE(tbl::parseArticlesAnswer(d.codecs.context(), answer, f), ok);
        // The slots are checked for failed parses too, so the data rows also pin down what a
        // refused answer leaves behind.
        verifySlots(f, fields);
    }

    // hasDevice = false makes the context source hand over a null model. A complete answer must
    // then be refused as well.
    void noDeviceDoesNotParse()
    {
        Device d(Country::Bulgaria);
        d.hasDevice = false;
        AnswerFields f;
        QVERIFY(!tbl::parseArticlesAnswer(d.codecs.context(), "P,1,0,A,1,0,0,N\n,,1,", f));
    }

    // The cells listed here are the ones checked, unlike in parseLayouts, where unlisted slots
    // must be empty. An entry such as "9=" demands that the column was really cleared, since the
    // row starts out filled with "old".
    void filledRow_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("firm");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("cells"); // "column=text"
        // The number 5 goes to column 0 and again to column 23. The user may edit the first; the
        // second remembers what the device holds, and progArticlesRow compares them to see whether
        // an article has moved.
        QTest::newRow("Kenya") << 3 << 0 << 0
                               << QByteArray("P,5,0,A,1.50,2,3.00,Milk, 1L\n4006381333931,3,2,10.000,0401")
                               << QStringList{"0=5",  "1=Milk, 1L", "3=1.50", "5=A",     "6=4006381333931", "8=3",
                                              "11=2", "12=10.000",  "13=2",   "14=3.00", "15=0401",         "23=5"};
        // A department of "0" is shown as the word Inactive, and the programming data turns that
        // word back into 0. The next row shows that the match is on the text: "000" stays as it
        // came.
        QTest::newRow("Bulgaria inactive department")
            << 6 << 0 << 0 << QByteArray("P,12,0,B,1.50,3,4.50,Bread\n123,0,1,10")
            << QStringList{"0=12",       "1=Bread", "3=1.50", "5=B",     "6=123",
                           "8=Inactive", "12=10",   "13=3",   "14=4.50", "23=12"};
        QTest::newRow("department 000 as is")
            << 6 << 0 << 0 << QByteArray("P,12,0,B,1.50,3,4.50,Bread\n123,000,1,10") << QStringList{"8=000"};
        // The blank tax letter is shown as "FARA TVA", which romanian rows of programData_data
        // turn back into a blank. Column 9 has no value in this layout and is emptied, so nothing
        // of the previous article remains.
        QTest::newRow("Romania untaxed") << 9 << 0 << 0 << QByteArray("P,3,0, ,1.00,0,0,Paine\n,1,1,4")
                                         << QStringList{"0=3", "1=Paine", "5=FARA TVA", "8=1", "9=", "12=4", "23=3"};
        // The last value, 2, is looked up in the list of additional taxes passed to fillArticleRow
        // and shown as its full entry, "2 - Eco". The 7 before it goes to column 9.
        QTest::newRow("Romania v8 additional tax") << 9 << 8 << 0 << QByteArray("P,3,0,A,1.00,0,0,Paine\n,1,1,4,7,2")
                                                   << QStringList{"9=7", "11=2 - Eco", "12=4"};
        // The unit 7 is replaced by the list entry that begins with it. The next row has unit 9,
        // which the list lacks, and so the bare number is shown.
        QTest::newRow("Kazakhstan v2 unit")
            << 11 << 2 << 0 << QByteArray("P,1,0, ,5.00,0,0,0,0,Nan\n460,1,1,3.000,1,7")
            << QStringList{"1=Nan", "6=460", "8=1", "10=1", "11=7 - kg\t|796", "12=3.000"};
        QTest::newRow("Kazakhstan v2 unknown unit")
            << 11 << 2 << 0 << QByteArray("P,1,0, ,5.00,0,0,0,0,Nan\n460,1,1,3.000,1,9") << QStringList{"11=9"};
        // The answer has no values for columns 10 and 11, but they must still be written as empty;
        // otherwise the row would mix this article with the one shown before.
        QTest::newRow("Kazakhstan ends at stock clears later columns")
            << 11 << 2 << 0 << QByteArray("P,1,0, ,5.00,0,0,0,0,Nan\n460,1,1,3.000")
            << QStringList{"10=", "11=", "12=3.000"};
        QTest::newRow("Poland") << 4 << 0 << 0 << QByteArray("P,7,0,A,2.00,1,2.00,Chleb\n590,1,5.000,0,3")
                                << QStringList{"1=Chleb", "6=590", "8=3", "9=0", "12=5.000"};
    }
    void filledRow()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(int, firm);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, cells);
        Device d(country, 0, variant);
        d.firm = firm;
        auto &t = d.show(DocTable::Articles, {doc::emptyRow(DocTable::Articles)});
        // Fills all 25 columns with a marker, so that a column the codec fails to write can be
        // told from one it has cleared.
        for (int i = 0; i < 25; ++i)
            t.rows[0][i] = QStringLiteral("old");
        AnswerFields f;
        QVERIFY(tbl::parseArticlesAnswer(d.codecs.context(), answer, f));
        tbl::fillArticleRow(d.codecs.context(), f, {"5 - l", "7 - kg\t|796"}, {"2 - Eco"}, t, 0);
        for (const QString &e : cells) {
            const int eq = e.indexOf('=');
            QCOMPARE(t.rows[0][e.left(eq).toInt()], e.mid(eq + 1));
        }
        QCOMPARE(t.rows[0][24], QStringLiteral("old")); // the result is the codec's business
    }

    // Each row pairs typed cells with the exact bytes to send, or with an error code and no bytes.
    // Cells that are not listed are empty, because cells() starts from an empty row.
    void programData_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<doc::DocRow>("row");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("data");
        const auto r = [](const QMap<int, QString> &v) { return cells(DocTable::Articles, v); };
        // The tax letter is made upper case and the decimal comma becomes a point. With no
        // barcode, department or stock typed, the line feed and everything behind it are left out.
        QTest::newRow("plain") << 1 << 0 << r({{0, "12"}, {5, "b"}, {3, "1,50"}, {1, "Bread"}}) << 0
                               << QByteArray("PB12,1.50,Bread");
        // With a department the second line is sent. Its empty stock still keeps the comma in
        // front of it, so the number of values stays the same.
        QTest::newRow("barcode and department")
            << 1 << 0 << r({{0, "12"}, {5, "b"}, {3, "1,50"}, {1, "Bread"}, {6, "4006381333931"}, {8, "2"}}) << 0
            << QByteArray("PB12,1.50,Bread\n4006381333931,2,1,");
        QTest::newRow("inactive department")
            << 1 << 0 << r({{0, "12"}, {5, "A"}, {1, "Bread"}, {8, "Inactive"}, {12, "5"}}) << 0
            << QByteArray("PA12,0,Bread\n,0,1,5");
        // A barcode needs a department beside it: the row is refused with 208 and no data is
        // built. A missing name gives 246 in the same way.
        QTest::newRow("barcode without department")
            << 1 << 0 << r({{0, "12"}, {5, "A"}, {1, "Bread"}, {6, "123"}}) << 208 << QByteArray();
        QTest::newRow("no name") << 1 << 0 << r({{0, "12"}, {5, "A"}}) << 246 << QByteArray();
        // A line feed ends the name in the request, so one inside the name would push the rest of
        // it into the next part. It becomes a space, and the blanks at both ends are dropped.
        QTest::newRow("name with line feed")
            << 1 << 0 << r({{0, "1"}, {5, "A"}, {1, " Two\nlines "}}) << 0 << QByteArray("PA1,0,Two lines");
        // An empty tax cell and the untaxed entry are different things: the first is sent as A,
        // the second as a blank letter.
        QTest::newRow("Romania empty tax") << 9 << 0 << r({{0, "3"}, {1, "Paine"}}) << 0 << QByteArray("PA3,0,Paine");
        QTest::newRow("Romania untaxed") << 9 << 0 << r({{0, "3"}, {1, "Paine"}, {5, "FARA TVA"}}) << 0
                                         << QByteArray("P 3,0,Paine");
        // The letter goes out in lower case as typed, while the generic row above turns b into B.
        // Changing the case for all countries alike would break this one.
        QTest::newRow("Malta lower case")
            << 44 << 0 << r({{0, "3"}, {1, "Hobz"}, {5, "y"}}) << 0 << QByteArray("Py3,0,Hobz");
        // An empty stock is sent as a large number and not as nothing, with two decimals here and
        // three in the Kazakh row below. That row also sends a blank tax letter although A was
        // typed, and 0 for the empty column 10.
        QTest::newRow("Kenya empty stock") << 3 << 0 << r({{0, "5"}, {5, "A"}, {1, "Milk"}, {8, "3"}, {15, "0401"}})
                                           << 0 << QByteArray("PA5,0,Milk\n,3,1,999999.99,0401");
        QTest::newRow("Kazakhstan empty stock") << 11 << 0 << r({{0, "1"}, {5, "A"}, {1, "Nan"}, {8, "1"}}) << 0
                                                << QByteArray("P 1,0,Nan\n,1,1,999999.999,0");
        // Column 4 follows the price, and each of the two names ends in a line feed. Of the unit
        // "7 - kg\t|796" the leading 7 alone is sent, as the last value.
        QTest::newRow("Kazakhstan v4") << 11 << 4
                                       << r({{0, "1"},
                                             {1, "Nan"},
                                             {2, "Nan2"},
                                             {3, "5"},
                                             {4, "4"},
                                             {6, "460"},
                                             {7, "0200"},
                                             {8, "1"},
                                             {10, "1"},
                                             {11, "7 - kg\t|796"},
                                             {12, "3"}})
                                       << 0 << QByteArray("P 1,5,4,Nan\nNan2\n460,0200,1,1,3,1,7");
        QTest::newRow("Poland")
            << 4 << 0 << r({{0, "7"}, {5, "A"}, {3, "2.00"}, {1, "Chleb"}, {6, "590"}, {8, "3"}, {9, "0"}, {12, "5"}})
            << 0 << QByteArray("PA7,2.00,Chleb\n590,1,5,0,3");
        // The line feed after the name is sent even though no second line follows, whereas the
        // generic "plain" row ends with the name.
        QTest::newRow("Poland without barcode")
            << 4 << 0 << r({{0, "7"}, {5, "A"}, {1, "Chleb"}}) << 0 << QByteArray("PA7,0,Chleb\n");
        QTest::newRow("number not a number") << 1 << 0 << r({{0, "x"}, {1, "Bread"}}) << 202 << QByteArray();
    }
    void programData()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(doc::DocRow, row);
        QFETCH(int, result);
        QFETCH(QByteArray, data);
        Device d(country, 0, variant);
        QByteArray sent;
        QCOMPARE(programDataOf(d, row, &sent), result);
        QCOMPARE(sent, data);
    }

    // Romania per edition and variant: column 9 and column 11 follow the stock,
    // never the name.
    void romanianProgramData_data()
    {
        QTest::addColumn<int>("firm");
        QTest::addColumn<int>("variant");
        QTest::addColumn<doc::DocRow>("row");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("data");
        const auto r = [](const QMap<int, QString> &v) {
            // The common row behind every case; cells passed in replace the ones given here,
            // because they are assigned after it.
            QMap<int, QString> all{{0, "3"}, {1, "Paine"}, {3, "1,00"}, {5, "B"}};
            for (auto it = v.begin(); it != v.end(); ++it)
                all[it.key()] = it.value();
            return cells(DocTable::Articles, all);
        };
        const QMap<int, QString> stocked{{6, "594"}, {8, "1"}, {12, "4"}};
        // Adds the barcode, department and stock to the extra cells. QMap::insert overwrites an
        // existing key, so these three win over an extra cell with the same column.
        auto with = [&](QMap<int, QString> extra) {
            for (auto it = stocked.begin(); it != stocked.end(); ++it)
                extra.insert(it.key(), it.value());
            return r(extra);
        };
        QTest::newRow("edition 0, name only") << 0 << 0 << r({}) << 0 << QByteArray("PB3,1.00,Paine");
        QTest::newRow("edition 0, column 9 not sent")
            << 0 << 0 << with({{9, "2"}}) << 0 << QByteArray("PB3,1.00,Paine\n594,1,1,4");
        QTest::newRow("edition 1, name only") << 1 << 0 << r({}) << 0 << QByteArray("PB3,1.00,Paine");
        QTest::newRow("edition 1, stock and column 9")
            << 1 << 0 << with({{9, "2,5"}}) << 0 << QByteArray("PB3,1.00,Paine\n594,1,1,4,2.5");
        // An empty column 9 still sends its comma once there is a stock part, so the device gets a
        // fixed number of values. With the name alone, as above, the whole part is left out.
        QTest::newRow("edition 1, stock, empty column 9")
            << 1 << 0 << with({}) << 0 << QByteArray("PB3,1.00,Paine\n594,1,1,4,");
        // A value in column 9 alone is enough to call for the second part, and that part needs a
        // department: 208 instead of quietly dropping the 2.
        QTest::newRow("edition 1, column 9 without department") << 1 << 0 << r({{9, "2"}}) << 208 << QByteArray();
        QTest::newRow("edition 1 v9, name only") << 1 << 9 << r({}) << 0 << QByteArray("PB3,1.00,Paine");
        QTest::newRow("edition 1 v9, all")
            << 1 << 9 << with({{9, "2"}, {11, "1"}}) << 0 << QByteArray("PB3,1.00,Paine\n594,1,1,4,2,1");
        // The empty column 9 keeps its place as ",," so that the 1 is still read as column 11.
        QTest::newRow("edition 1 v9, column 11 only")
            << 1 << 9 << with({{11, "1"}}) << 0 << QByteArray("PB3,1.00,Paine\n594,1,1,4,,1");
        QTest::newRow("edition 0 v8, name only") << 0 << 8 << r({}) << 0 << QByteArray("PB3,1.00,Paine");
        // Blanks in column 11 count as empty and do not call for a stock part. In the last row of
        // this table the "0" in column 9 does count as a value and leads to 208.
        QTest::newRow("edition 0 v8, blank column 11")
            << 0 << 8 << r({{11, "  "}}) << 0 << QByteArray("PB3,1.00,Paine");
        QTest::newRow("edition 0 v8, all")
            << 0 << 8 << with({{9, "0"}, {11, "7"}}) << 0 << QByteArray("PB3,1.00,Paine\n594,1,1,4,0,7");
        QTest::newRow("edition 0 v8, column 9 without department") << 0 << 8 << r({{9, "0"}}) << 208 << QByteArray();
    }
    void romanianProgramData()
    {
        QFETCH(int, firm);
        QFETCH(int, variant);
        QFETCH(doc::DocRow, row);
        QFETCH(int, result);
        QFETCH(QByteArray, data);
        Device d(Country::Romania, 0, variant);
        d.firm = firm;
        QByteArray sent;
        QCOMPARE(programDataOf(d, row, &sent), result);
        QCOMPARE(sent, data);
    }

    void bulgarianTaxInCodePage()
    {
        Device d(Country::Bulgaria);
        // No tax is typed. The default letter here is the Cyrillic one, byte C0 in windows-1251,
        // and not the Latin A (41), so the result depends on the codec being set.
        d.codec = deviceCodecByName("windows-1251");
        auto &t = d.show(DocTable::Articles, {row(DocTable::Articles, {"12", "Хляб", "", "1,20"})});
        tbl::ArticleValues v;
        QByteArray sent;
        QVERIFY(tbl::articleValues(d.codecs.context(), t, 0, &v));
        QCOMPARE(tbl::articleProgramData(d.codecs.context(), v, t, 0, &sent), quint16(0));
        // Compared as hex so that a mismatch prints readably. The expected literal is split after
        // \xC0 because a hex escape takes in all hex digits that follow, and would swallow the 12.
        QCOMPARE(sent.toHex(),
                 QByteArray("P\xC0"
                            "12,1.20,\xD5\xEB\xFF\xE1")
                     .toHex());
    }

    // Against the device --------------------------------------------------------

    void walkEndsAtF()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = installItemTables(*d.emulator, {EmulatedTableLayout{}, 0, {}, false});
        QByteArray data;
        // On an empty table the first read ends the walk with 245. The byte array carries the
        // request back to the caller, here "F0"; the parsed answer is found in answerFields.
        QCOMPARE(tbl::readArticleFirst(d.codecs, *d.session, data), quint16(245));
        QCOMPARE(data, QByteArray("F0"));
        tables->set(ItemTables::Articles, "2", {"A", "1.00", "", "Two", "", "", "", "1", "", "", "", "", "", ""});
        // The walk returns 2 before 10, so the order is by number; as text "10" would come first.
        // After the last article the next read gives 245, and the error count stays at 0 because
        // an ended walk is not a failure.
        tables->set(ItemTables::Articles, "10", {"A", "3.00", "", "Ten", "", "", "", "1", "", "", "", "", "", ""});
        QCOMPARE(tbl::readArticleFirst(d.codecs, *d.session, data), quint16(0));
        QCOMPARE(d.codecs.answerFields[9], QByteArray("Two"));
        QCOMPARE(tbl::readArticleNext(d.codecs, *d.session, data), quint16(0));
        QCOMPARE(d.codecs.answerFields[9], QByteArray("Ten"));
        QCOMPARE(tbl::readArticleNext(d.codecs, *d.session, data), quint16(245));
        QCOMPARE(data, QByteArray("N"));
        QCOMPARE(d.codecs.errorCount, 0);
    }

    void readRowWithDeviceError()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto &t = d.show(DocTable::Articles);
        // The reply carries both a complete article and a device error: deviceErrorStatus(5) puts
        // 0x85 in byte 3, which the link reports as 204. The row must be filled in spite of it,
        // with the error noted as its result and counted once.
        d.answer(107, "P,12,0,B,1.50,3,4.50,Bread\n123,2,1,10", deviceErrorStatus(5));
        QByteArray data;
        int next = 0;
        QCOMPARE(tbl::readArticlesRow(d.codecs, *d.session, data, 12, true, 0, &next), quint16(204));
        QCOMPARE(data, QByteArray("R12"));
        QCOMPARE(t.rowCount(), 1); // appended: the device has the article
        QCOMPARE(t.rows[0][1], QStringLiteral("Bread"));
        QCOMPARE(t.results.value(0), quint16(204));
        QCOMPARE(next, 1);
        QCOMPARE(d.codecs.errorCount, 1);
    }

    void readRowNotThere()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto &t = d.show(DocTable::Articles);
        installItemTables(*d.emulator, {EmulatedTableLayout{}, 0, {}, false});
        QByteArray data;
        // An article the device does not have gives 205 and adds no row, but is counted as an
        // error. When no table is registered at all, as below, the read gives 249.
        QCOMPARE(tbl::readArticlesRow(d.codecs, *d.session, data, 12, true, 0), quint16(205));
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(d.codecs.errorCount, 1);
        d.codecs.setTable(DocTable::Articles, nullptr);
        QCOMPARE(tbl::readArticlesRow(d.codecs, *d.session, data, 12, true, 0), quint16(249));
    }

    // A renumbered row moves the article: the old record is read (to put it
    // back should the new number be refused) and deleted, then the new number
    // is programmed; so the barcode, which the device allows on one article
    // only, moves with it.
    void renumberMovesTheArticle()
    {
        Device d(Country::Greece);
        QVERIFY(d.connect());
        EmulatedTableLayout l;
        l.country = countryCode(Country::Greece);
        auto tables = installItemTables(*d.emulator, {l, 0, {}, false});
        // Seeds the emulated table directly, with the same request text a real programming would
        // send. The answer P confirms that article 14 now owns barcode 380000.
        QCOMPARE(tables->answer(*d.emulator, 107, "PA14,1.00,Old\n380000,2,1,5").data, QByteArray("P"));
        auto &t =
            d.show(DocTable::Articles,
                   {cells(DocTable::Articles, {{0, "15"}, {1, "Bread"}, {3, "2"}, {5, "A"}, {6, "380000"}, {8, "2"}})});
        // Column 0 says 15 and column 23 says 14; this difference is what turns programming into a
        // move.
        t.rows[0][23] = "14";
        // Empties the request log, so the list compared below holds just what progArticlesRow
        // sent.
        d.requests();
        QCOMPARE(tbl::progArticlesRow(d.codecs, *d.session, 0, true), quint16(0));
        QCOMPARE(d.requestData(107), (QList<QByteArray>{"R14", "D14", "PA15,2,Bread\n380000,2,1,"}));
        QCOMPARE(tables->keys(ItemTables::Articles), QList<QByteArray>{"15"});
        // Column 23 must follow the new number. If it stayed at 14, the next programming would be
        // taken for another move.
        QCOMPARE(t.rows[0][23], QStringLiteral("15"));
        // Programming the row again moves nothing.
        QCOMPARE(tbl::progArticlesRow(d.codecs, *d.session, 0, true), quint16(0));
        QCOMPARE(d.requestData(107), QList<QByteArray>{"PA15,2,Bread\n380000,2,1,"});
        QCOMPARE(d.codecs.errorCount, 0);
    }

    // However a move fails, the article stays on the device: under its old
    // number, or, when the device held none there, under the new one.
    void renumberNeverLosesTheArticle_data()
    {
        QTest::addColumn<QString>("refuse");  // what the device refuses besides its own rules
        QTest::addColumn<QString>("barcode"); // of the renumbered row
        QTest::addColumn<bool>("oldHeld");    // the device holds article 14
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QList<QByteArray>>("keys");
        QTest::addColumn<QString>("key"); // column 23 afterwards
        QTest::addColumn<QString>("resultEnd");
        // The request that restores article 14 is built from the record read before the delete, so
        // it carries the old name, price and stock and not the cells of the edited row.
        const QByteArray back = "PA14,1.00,Old\n380000,2,1,5";
        // Barcode 380001 belongs to article 20, so the device refuses article 15 after 14 has
        // already been deleted. Programming the old record again brings 14 back.
        QTest::newRow("barcode of another article")
            << ""
            << "380001" << true << 204 << QList<QByteArray>{"R14", "D14", "PA15,2,Bread\n380001,2,1,", back}
            << QList<QByteArray>{"14", "20"} << "14"
            << "] - Attempt to program an already existing barcode; the record stays under its old number 14";
        // The read is answered with "X", which does not parse. The move stops with 202 before the
        // delete, because without the old record there would be nothing to put back.
        QTest::newRow("old record unreadable")
            << "R"
            << "380000" << true << 202 << QList<QByteArray>{"R14"} << QList<QByteArray>{"14", "20"} << "14"
            << " Parse error [808080808080]";
        QTest::newRow("delete refused") << "D"
                                        << "380000" << true << 204 << QList<QByteArray>{"R14", "D14"}
                                        << QList<QByteArray>{"14", "20"} << "14"
                                        << "]";
        // The device has no article 14, so there is nothing to delete or to keep: the new number
        // is programmed straight after the read and the result is OK.
        QTest::newRow("old number already gone")
            << ""
            << "380000" << false << 0 << QList<QByteArray>{"R14", "PA15,2,Bread\n380000,2,1,"}
            << QList<QByteArray>{"15", "20"} << "15"
            << " OK";
        // Both P requests are refused, the new record and the old one put back. The result text
        // gives both failures; byte B2 in the status is 0x80 | 50, from deviceErrorStatus(50).
        // Column 23 stays at 14.
        QTest::newRow("putting it back refused too")
            << "P"
            << "380000" << true << 204 << QList<QByteArray>{"R14", "D14", "PA15,2,Bread\n380000,2,1,", back}
            << QList<QByteArray>{"20"} << "14"
            << "[A08080B28080] - Not found; programming it back under its old number 14 failed: Operation failed: "
               "Status [A08080B28080] - Not found";
    }
    void renumberNeverLosesTheArticle()
    {
        QFETCH(QString, refuse);
        QFETCH(QString, barcode);
        QFETCH(bool, oldHeld);
        QFETCH(int, result);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QList<QByteArray>, keys);
        QFETCH(QString, key);
        QFETCH(QString, resultEnd);
        Device d(Country::Greece);
        QVERIFY(d.connect());
        EmulatedTableLayout l;
        l.country = countryCode(Country::Greece);
        auto tables = installItemTables(*d.emulator, {l, 0, {}, false});
        Emulator *emu = d.emulator.get();
        if (oldHeld)
            tables->answer(*emu, 107, "PA14,1.00,Old\n380000,2,1,5");
        tables->answer(*emu, 107, "PA20,3.00,Oil\n380001,1,1,");
        // Taken before the move, so that a restored article can be compared with the original as a
        // whole record and not just by its number.
        const ItemTables::Record held = tables->get(ItemTables::Articles, "14");
        const QByteArray letter = refuse.toLatin1();
        d.emulator->setHandler(107, [tables, emu, letter](const QByteArray &data) {
            // The check for an empty letter is needed because startsWith is true for an empty
            // prefix, which would refuse every request. Otherwise requests with other letters
            // reach the item tables as usual.
            if (!letter.isEmpty() && data.startsWith(letter)) {
                EmulatorReply r;
                // A refused read gets an unreadable answer under the normal status; the other
                // letters get an empty answer with a device error. This way the parse failure and
                // the status failure are both exercised.
                r.data = letter == "R" ? "X" : "";
                if (letter != "R")
                    r.status = deviceErrorStatus(50);
                return r;
            }
            return tables->answer(*emu, 107, data);
        });
        auto &t = d.show(DocTable::Articles,
                         {cells(DocTable::Articles,
                                {{0, "15"}, {1, "Bread"}, {3, "2"}, {5, "A"}, {6, barcode}, {8, "2"}, {23, "14"}})});
        d.requests();
        QCOMPARE(int(tbl::progArticlesRow(d.codecs, *d.session, 0, true)), result);
        QCOMPARE(d.requestData(107), sent);
        QCOMPARE(tables->keys(ItemTables::Articles), keys);
        if (keys.contains("14"))
            QCOMPARE(tables->get(ItemTables::Articles, "14"), held);
        QCOMPARE(t.rows[0][23], key);
        QVERIFY2(t.rows[0][24].endsWith(resultEnd), qPrintable(t.rows[0][24]));
        // A failed move counts as one error, even when programming the new number and restoring
        // the old one both fail.
        QCOMPARE(d.codecs.errorCount, result ? 1 : 0);
    }

    void checkedBeforeAnythingIsSent()
    {
        Device d(Country::Greece);
        QVERIFY(d.connect());
        auto &t = d.show(DocTable::Articles, {row(DocTable::Articles, {"15", "Bread", "", "2", "", "A", "123"})});
        t.rows[0][23] = "14";
        d.requests();
        // The barcode without a department gives 208 before the move begins. If the row were
        // checked later, the old article would already have been read and deleted for a record
        // that cannot be sent.
        QCOMPARE(tbl::progArticlesRow(d.codecs, *d.session, 0, true), quint16(208));
        QVERIFY(d.requests().isEmpty());
        QCOMPARE(t.results.value(0), quint16(208));
        QCOMPARE(d.codecs.errorCount, 1);
    }

    void failedLookupCountsWithItsText()
    {
        Device d(Country::Kazakhstan);
        QVERIFY(d.connect());
        auto &t = d.show(DocTable::Articles,
                         {row(DocTable::Articles, {"1", "Nan", "", "5", "", "", "4600000000001", "", "1"})});
        tbl::UnavailableCatalogue catalogue;
        d.answer(107, "P");
        d.requests();
        // The lookup runs before programming, so its failure stops the row with 206 and nothing
        // reaches the device, although the emulated device would have accepted it.
        QCOMPARE(tbl::progArticlesRow(d.codecs, *d.session, 0, true, &catalogue), quint16(206));
        QVERIFY(d.requests().isEmpty());
        QCOMPARE(t.rows[0][24], QStringLiteral("Product catalogue not available"));
        QCOMPARE(d.codecs.errorCount, 1);
        // No usable key: no lookup, the row goes out as typed.
        t.rows[0][6] = QString(13, '0');
        QCOMPARE(tbl::progArticlesRow(d.codecs, *d.session, 0, true, &catalogue), quint16(0));
        QCOMPARE(d.requestData(107), QList<QByteArray>{"P 1,5,Nan\n0000000000000,1,1,999999.999,0"});
    }

    void successfulLookupCompletesRow()
    {
        // A catalogue that finds every key and remembers the last one asked for, so the test can
        // check that the barcode cell is the key.
        struct Found : tbl::ProductCatalogue
        {
            bool inUse() const override { return true; }
            bool lookup(const QString &key, int, bool, tbl::ProductInfo *info, QString *) override
            {
                asked = key;
                info->code = "02000000001";
                info->name = "A very long catalogue name that is cut";
                info->secondName = "Second";
                info->excise = true;
                return true;
            }
            QString asked;
        } catalogue;
        Device d(Country::Kazakhstan, 0, 3);
        // The limit of 10 cuts the catalogue name to "A very lon" in the row as well as in the
        // request.
        d.model.limits.namelen = 10;
        QVERIFY(d.connect());
        d.answer(107, "P");
        auto &t =
            d.show(DocTable::Articles, {row(DocTable::Articles, {"1", "", "", "5", "", "", "4600000000001", "", "1"})});
        d.requests();
        QCOMPARE(tbl::progArticlesRow(d.codecs, *d.session, 0, true, &catalogue), quint16(0));
        QCOMPARE(catalogue.asked, QStringLiteral("4600000000001"));
        QCOMPARE(t.rows[0][1], QStringLiteral("A very lon"));
        QCOMPARE(t.rows[0][7], QStringLiteral("02000000001"));
        // The excise flag appears as "1" in column 10 and as the last value sent; without it, an
        // empty column 10 is sent as 0.
        QCOMPARE(t.rows[0][10], QStringLiteral("1"));
        QCOMPARE(d.requestData(107),
                 QList<QByteArray>{"P 1,5,A very lon\nSecond\n4600000000001,02000000001,1,1,999999.999,1"});
    }

    void deleteAndChangeUseDeviceKey()
    {
        Device d(Country::Greece);
        QVERIFY(d.connect());
        d.answer(107, "P");
        auto &t = d.show(DocTable::Articles,
                         {row(DocTable::Articles, {"15", "Bread", "", "2,50"}),
                          row(DocTable::Articles, {"16", "Milk", "", "1", "", "", "", "", "", "", "",
                                                   "",   "",     "", "",  "", "", "", "", "", "", "pic.png"})});
        t.rows[0][23] = "14";
        d.requests();
        QCOMPARE(tbl::delDevArticle(d.codecs, *d.session, 0, true), quint16(0));
        QCOMPARE(tbl::changeDevArticlePrice(d.codecs, *d.session, 0, true), quint16(0));
        QCOMPARE(tbl::delDevArticle(d.codecs, *d.session, 1, false), quint16(0));
        QCOMPARE(tbl::changeDevArticleImage(d.codecs, *d.session, 1, true), quint16(0));
        // The first row is addressed by 14 from column 23, although its number cell says 15. The
        // second has an empty column 23, so its number cell, 16, is used instead.
        QCOMPARE(d.requestData(107), (QList<QByteArray>{"D14", "C14,2.50", "D16", "C16,pic.png"}));
        // With no device key in column 23 the number cell must be readable. "x" gives 202, stored
        // as the row's result, and no request is sent.
        t.rows[1][0] = "x";
        QCOMPARE(tbl::delDevArticle(d.codecs, *d.session, 1, true), quint16(202));
        QVERIFY(d.requests().isEmpty());
        QCOMPARE(t.results.value(1), quint16(202));
        QCOMPARE(d.codecs.errorCount, 0); // the callers count these
    }

    void programThenRead_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<doc::DocRow>("typed");
        QTest::addColumn<int>("firm");
        const auto r = [](const QMap<int, QString> &v) { return cells(DocTable::Articles, v); };
        // The name alone comes back unchanged where column 9 follows the stock.
        QTest::newRow("Romania edition 1, name only")
            << 9 << 0 << r({{0, "3"}, {1, "Paine"}, {3, "1.00"}, {5, "B"}}) << 1;
        QTest::newRow("Romania v8, name only") << 9 << 8 << r({{0, "3"}, {1, "Paine"}, {3, "1.00"}, {5, "B"}}) << 0;
        QTest::newRow("Romania edition 1, column 9")
            << 9 << 0 << r({{0, "3"}, {1, "Paine"}, {3, "1.00"}, {5, "B"}, {6, "594"}, {8, "1"}, {9, "2"}, {12, "4"}})
            << 1;
        // The comma in the name has to survive both directions: sent inside the name and read back
        // up to the line feed.
        QTest::newRow("Bulgaria")
            << 6 << 0 << r({{0, "12"}, {1, "Bread, white"}, {3, "1.50"}, {5, "A"}, {6, "380000"}, {8, "2"}, {12, "10"}})
            << 0;
        QTest::newRow("Poland")
            << 4 << 0 << r({{0, "7"}, {1, "Chleb"}, {3, "2.00"}, {5, "A"}, {6, "590"}, {8, "3"}, {9, "0"}, {12, "5"}})
            << 0;
        QTest::newRow("Romania") << 9 << 0
                                 << r({{0, "3"}, {1, "Paine"}, {3, "1.00"}, {5, "B"}, {6, "594"}, {8, "1"}, {12, "4"}})
                                 << 0;
        QTest::newRow("Kazakhstan")
            << 11 << 0
            << r({{0, "1"}, {1, "Nan"}, {3, "5.00"}, {5, " "}, {6, "460"}, {8, "1"}, {10, "1"}, {12, "3.000"}}) << 0;
        QTest::newRow("Kenya")
            << 3 << 0
            << r({{0, "5"}, {1, "Milk"}, {3, "1.50"}, {5, "A"}, {6, "400"}, {8, "3"}, {12, "10"}, {15, "0401"}}) << 0;
        QTest::newRow("Macedonia") << 7 << 0
                                   << r({{0, "8"}, {1, "Leb"}, {3, "30"}, {5, "A"}, {6, "531"}, {8, "2"}, {12, "1"}})
                                   << 0;
        QTest::newRow("Moldova") << 12 << 0
                                 << r({{0, "9"}, {1, "Piine"}, {3, "4"}, {5, "A"}, {6, "484"}, {8, "1"}, {12, "2"}})
                                 << 0;
        QTest::newRow("generic") << 1 << 0 << r({{0, "2"}, {1, "Psomi"}, {3, "0.90"}, {5, "A"}}) << 0;
        QTest::newRow("generic model row (Austria)")
            << 35 << 0 << r({{0, "2"}, {1, "Psomi"}, {3, "0.90"}, {5, "A"}}) << 0;
    }
    void programThenRead()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(doc::DocRow, typed);
        QFETCH(int, firm);
        Device d(country, 0, variant);
        d.firm = firm;
        QVERIFY(d.connect());
        emulateItems(d);
        auto &t = d.show(DocTable::Articles, {typed});
        QCOMPARE(tbl::progArticlesRow(d.codecs, *d.session, 0, true), quint16(0));
        // Clears the row between writing and reading, so what is compared below came from the
        // device and is not left over from typing.
        t.rows[0] = doc::emptyRow(DocTable::Articles);
        QByteArray data;
        QCOMPARE(tbl::readArticlesRow(d.codecs, *d.session, data, typed[0].toInt(), true, 0), quint16(0));
        for (int column = 0; column < 23; ++column)
            if (!typed[column].isEmpty())
                QCOMPARE(t.rows[0][column], typed[column]);
        QCOMPARE(t.rows[0][23], typed[0]);
        QCOMPARE(d.codecs.errorCount, 0);
    }
};

QTEST_GUILESS_MAIN(TestArticleCodecs)
#include "tst_articlecodecs.moc"
