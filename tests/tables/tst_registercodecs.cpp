// Departments (131), operators (112/102/101), payments (151) and currencies
// (107, or 151 on variant 9): answer layouts, command data and what the
// device sees, per country and model.

#include "itemfixture.h"
#include "testsupport/fetchcountry.h"

#include "tables/currencycodecs.h"
#include "tables/deptcodecs.h"
#include "tables/opercodecs.h"
#include "tables/paymentcodecs.h"

using namespace fixture;
using doc::DocTable;

// Checks that the codecs for four register tables turn rows into command data and device answers
// back into cells as each country, variant and model needs. The tests work at three depths: parse
// and program-data functions are run on bare bytes without a connection, row functions run over a
// connected session with a prepared answer, and round trips program a row into an emulated device
// and read it back. A slot ending in _data supplies the rows for the slot of the same name without
// that ending, which picks the values up by column name. Reading the request log also empties it,
// so several tests read it once before the step they measure.
Q_DECLARE_METATYPE(doc::DocRow)

class TestRegisterCodecs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before each test function and again before each data row. The link state
    // is reached without a Device, so it outlives the one a test builds, and a stop left set by
    // one row would carry over into the next.
    void init() { linkState().clearStop(); }

    // Departments -----------------------------------------------------------

    void deptAnswer_data()
    {
        // Column order and types here must match the << chains below, and the names must match the
        // QFETCH calls. The country is kept as a plain int and becomes a Country through
        // fetchedCountry().
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("fields");
        // Entries are "slot=text". The name holds a comma on purpose: it must run up to the line
        // feed, so "Bread, white" fills slot 2 alone and the tax letter after the line feed starts
        // slot 3.
        const QStringList head{"0=P", "1=3", "2=Bread, white", "3=A", "4=1.50", "5=1", "6=2", "7=3", "8=4"};
        // After A, 1.50 and 1 to 4 have filled slots 3 to 8, the 5 goes to slot 11 and the 6 to
        // slot 12. Slots 9 and 10 belong to values that this layout does not carry.
        QTest::newRow("Bulgaria skips 9 and 10")
            << 6 << 0 << 0 << QByteArray() << QByteArray("P,3,Bread, white\nA,1.50,1,2,3,4,5,6")
            << head + QStringList{"11=5", "12=6"};
        // Same start as Bulgaria, but two more values come before the last one: 9 and 10 take the
        // slots of the same number, and the 5 still ends in slot 11.
        QTest::newRow("Macedonia") << 7 << 0 << 0 << QByteArray()
                                   << QByteArray("P,3,Bread, white\nA,1.50,1,2,3,4,9,10,5")
                                   << head + QStringList{"9=9", "10=10", "11=5"};
        QTest::newRow("Kazakhstan") << 11 << 0 << 0 << QByteArray()
                                    << QByteArray("P,3,Bread, white\nA,1.50,1,2,3,4,9,10,5")
                                    << head + QStringList{"9=9", "10=10", "11=5"};
        // Variant 7 stops after slot 10, with no value for slot 11.
        QTest::newRow("Latvia v7") << 10 << 7 << 0 << QByteArray()
                                   << QByteArray("P,3,Bread, white\nA,1.50,1,2,3,4,9,10")
                                   << head + QStringList{"9=9", "10=10"};
        // With variant 0 the single value after the 4 belongs in slot 11, not in slot 9. The next
        // row has the same number of fields and puts it in slot 9, so the field count alone can't
        // choose the layout.
        QTest::newRow("Latvia other") << 10 << 0 << 0 << QByteArray()
                                      << QByteArray("P,3,Bread, white\nA,1.50,1,2,3,4,9") << head + QStringList{"11=9"};
        // The layout here goes with the firmware text "T-RE", which the test puts into the
        // identification before it parses.
        QTest::newRow("Turkmenistan -RE")
            << 36 << 0 << 0 << QByteArray("T-RE") << QByteArray("P,3,Bread, white\nA,1.50,1,2,3,4,9")
            << head + QStringList{"9=9"};
        // The Polish answer has no name and gives the tax letter a line of its own, so later slots
        // move down by one: tax in 2 and price in 3, against 3 and 4 elsewhere.
        QTest::newRow("Poland") << 4 << 0 << 0 << QByteArray() << QByteArray("P,3\nA\n1.50,1,2")
                                << QStringList{"0=P", "1=3", "2=A", "3=1.50", "4=1", "5=2"};
        // The same bytes as the first row, but for model type 5. Parsing still succeeds and simply
        // leaves out what follows slot 6.
        QTest::newRow("type 5 stops after 6")
            << 6 << 0 << 5 << QByteArray() << QByteArray("P,3,Bread, white\nA,1.50,1,2,3,4,5,6")
            << QStringList{"0=P", "1=3", "2=Bread, white", "3=A", "4=1.50", "5=1", "6=2"};
        // An answer that ends inside the name, with no line feed, is accepted: the rest of the
        // bytes become slot 2.
        QTest::newRow("rest without terminator")
            << 6 << 0 << 0 << QByteArray() << QByteArray("P,3,Bread") << QStringList{"0=P", "1=3", "2=Bread"};
    }
    void deptAnswer()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(int, modelType);
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, fields);
        Device d(country, modelType, variant);
        // Has to be set before context() is called below, since the Turkmenistan row depends on
        // it.
        d.model.ident.firmver = id;
        AnswerFields f;
        QVERIFY(tbl::parseDeptsAnswer(d.codecs.context(), answer, f));
        verifySlots(f, fields);
        // The answer that was just accepted must be refused once there is no device, so the result
        // here depends on that flag and not on the bytes.
        d.hasDevice = false;
        QVERIFY(!tbl::parseDeptsAnswer(d.codecs.context(), answer, f));
    }

    void deptRead_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("modelName");
        QTest::addColumn<QByteArray>("answer");
        // Entries are "column=text" for the grid, whose column numbers differ from the answer
        // slots. A row may list just the columns it is about.
        QTest::addColumn<QStringList>("cells");
        // Shows how slots map to columns: tax and price swap places, 1 to 4 go to columns 5 to 8,
        // and the last value, 5, goes back to column 4. Columns 9 and 10 must stay blank because
        // the Bulgarian layout skips them.
        QTest::newRow("Bulgaria") << 6 << 0 << QString() << QByteArray("P,3,Bread\nA,1.50,1,2,3,4,5")
                                  << QStringList{"1=Bread", "2=1.50", "3=A", "4=5", "5=1",
                                                 "6=2",     "7=3",    "8=4", "9=",  "10="};
        // The 5 still reaches column 4 although two more values come before it in the answer.
        QTest::newRow("Macedonia") << 7 << 0 << QString() << QByteArray("P,3,Bread\nA,1.50,1,2,3,4,9,10,5")
                                   << QStringList{"4=5", "9=9", "10=10"};
        // The trailing 1 is shown as the entry of paymentLabels that starts with that number.
        QTest::newRow("Selvan SA payment") << 6 << 0 << QStringLiteral("Selvan SA")
                                           << QByteArray("P,3,Bread\nA,1.50,1,2,3,4,5,1") << QStringList{"16=1 - CASH"};
        // No label exists for 9, so the bare number is shown and the read still succeeds.
        QTest::newRow("Selvan SA unknown payment")
            << 6 << 0 << QStringLiteral("Selvan SA") << QByteArray("P,3,Bread\nA,1.50,1,2,3,4,5,9")
            << QStringList{"16=9"};
        // The field after the price is empty, which moves the counters one slot on: 1 sits in slot
        // 6 and 4 in slot 9, yet they must land in columns 5 and 8. The text "0 - default" does
        // not come from the test's own list, whose entry for 0 is "0 - BY CHOICE".
        QTest::newRow("Latvia v7 labels") << 10 << 7 << QString() << QByteArray("P,3,Bread\nA,1.50,,1,2,3,4,0")
                                          << QStringList{"16=0 - default", "15=0", "5=1", "8=4"};
        // A blank tax letter is shown as "FARA TVA", and the unit 7 is looked up in unitLabels.
        // The program-data test below covers the way back for both.
        QTest::newRow("Romania") << 9 << 0 << QString() << QByteArray("P,3,Paine\n ,1.50,1,2,3,4,5,7")
                                 << QStringList{"3=FARA TVA", "4=5", "15=7 - kg"};
        // Kenya adds two amounts after the value for column 4; they belong in columns 13 and 14.
        QTest::newRow("Kenya") << 3 << 0 << QString() << QByteArray("P,3,Milk\nA,1.50,1,2,3,4,5,2.00,10.00")
                               << QStringList{"4=5", "13=2.00", "14=10.00"};
        // The unit stays a bare 7 here although unitLabels holds "7 - kg", unlike the Romanian
        // row.
        QTest::newRow("Kazakhstan unit") << 11 << 2 << QString() << QByteArray("P,3,Nan\nA,1.50,1,2,3,4,9,10,5,7")
                                         << QStringList{"4=5", "9=9", "10=10", "15=7"};
        // With no name in the answer, the price and tax come from slots 3 and 2, and the counters
        // 1 to 4 still reach columns 5 to 8.
        QTest::newRow("Poland") << 4 << 0 << QString() << QByteArray("P,3\nA\n1.50,1,2,3,4")
                                << QStringList{"0=3", "2=1.50", "3=A", "5=1", "8=4"};
    }
    void deptRead()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(QString, modelName);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, cells);
        Device d(country, 0, variant);
        d.model.displayNames = modelName;
        // The read takes its texts from these two lists, so they must be filled before
        // readDeptsRow() runs.
        d.codecs.paymentLabels = QStringList{"0 - BY CHOICE", "1 - CASH"};
        d.codecs.unitLabels = QStringList{"7 - kg"};
        QVERIFY(d.connect());
        // The read functions are not handed a table: they write to the one shown here. The
        // returned reference is how the test sees what they wrote.
        auto &t = d.show(DocTable::Depts, {doc::emptyRow(DocTable::Depts)});
        d.answer(131, answer);
        // The 3 is the department number that goes to the device, and the last 0 is the grid row
        // that receives the answer.
        QCOMPARE(tbl::readDeptsRow(d.codecs, *d.session, 3, true, 0), quint16(0));
        // Comparing the whole list also proves that one request was enough.
        QCOMPARE(d.requestData(131), QList<QByteArray>{"R3"});
        verifyCells(t, 0, cells);
        // The result is kept per grid row as well as returned, so both have to agree.
        QCOMPARE(t.results.value(0), quint16(0));
    }

    void deptNotThere()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto &t = d.show(DocTable::Depts, {cells(DocTable::Depts, {{0, "4"}})});
        // The emulated device starts without department 4, which is what makes the read fail.
        emulateItems(d);
        // A missing department gives 205. The number the user typed stays in the row, the name
        // stays empty, and the failure is both stored for the row and counted once.
        QCOMPARE(tbl::readDeptsRow(d.codecs, *d.session, 4, true, 0), quint16(205));
        QCOMPARE(t.rows[0][0], QStringLiteral("4"));
        QCOMPARE(t.rows[0][1], QString());
        QCOMPARE(t.results.value(0), quint16(205));
        QCOMPARE(d.codecs.errorCount, 1);
    }

    void deptProgramData_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QString>("modelName");
        // Q_DECLARE_METATYPE at the top of the file is what lets a whole row be a test column and
        // be fetched again.
        QTest::addColumn<doc::DocRow>("row");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("data");
        // Builds a department row from the named columns, so the test rows list just the cells
        // that matter.
        const auto r = [](const QMap<int, QString> &v) { return cells(DocTable::Depts, v); };
        // One row covers four conversions: the line feed in the name becomes a blank, because a
        // line feed ends the name in the command; the decimal comma becomes a point, because
        // commas separate fields; the tax letter is capitalised; and column 4 follows the price.
        QTest::newRow("general") << 1 << 0 << QString()
                                 << r({{0, "3"}, {1, "Two\nlines"}, {2, "1,50"}, {3, "b"}, {4, "2"}}) << 0
                                 << QByteArray("P3,Two lines\nB,1.50,2");
        // No tax letter is sent as a blank, which keeps its place before the comma. The empty
        // column 4 leaves no trailing comma.
        QTest::newRow("empty tax") << 1 << 0 << QString() << r({{0, "3"}, {1, "X"}, {2, "1"}}) << 0
                                   << QByteArray("P3,X\n ,1");
        // "Catering Levy" is sent as the letter D. Kenya keeps the places of empty cells: after
        // price 1 come an empty column 4, the 2 of column 13 and an empty column 14, which gives
        // "D,1,,2,".
        QTest::newRow("Kenya levy") << 3 << 0 << QString()
                                    << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "Catering Levy"}, {13, "2"}}) << 0
                                    << QByteArray("P3,X\nD,1,,2,");
        // A longer tax text is cut to its first letter here, so "EX" becomes E.
        QTest::newRow("Kenya long 3") << 3 << 0 << QString() << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "EX"}}) << 0
                                      << QByteArray("P3,X\nE,1,,,");
        // This text is the exception to the cut above: it goes out whole, in capitals.
        QTest::newRow("Kenya service charge")
            << 3 << 0 << QString() << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "Service Charge"}}) << 0
            << QByteArray("P3,X\nSERVICE CHARGE,1,,,");
        // The Czech data carries the tax as a number in the order of the letters, so b, in either
        // case, is sent as 2.
        QTest::newRow("Czechia b") << 14 << 1 << QString() << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "b"}}) << 0
                                   << QByteArray("P3,X\n2,1");
        QTest::newRow("Czechia #") << 14 << 1 << QString() << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "#"}}) << 0
                                   << QByteArray("P3,X\n4,1");
        // E would be the fifth letter while the test sets four taxes. The row is refused with 202
        // and no data is built.
        QTest::newRow("Czechia E") << 14 << 1 << QString() << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "E"}}) << 202
                                   << QByteArray();
        // An empty tax is an error here, while the general layout accepts it and sends a blank.
        QTest::newRow("Tanzania empty tax")
            << 24 << 1 << QString() << r({{0, "3"}, {1, "X"}, {2, "1"}}) << 202 << QByteArray();
        // For model type 0 the price is left out but its comma stays, so the 2 of column 4 keeps
        // its position: "1,,2".
        QTest::newRow("Czechia type 0 no price")
            << 14 << 0 << QString() << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "A"}, {4, "2"}}) << 0
            << QByteArray("P3,X\n1,,2");
        // Malta keeps the case of the tax letter, where the general layout would turn a into A.
        QTest::newRow("Malta lower case")
            << 44 << 0 << QString() << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "a"}}) << 0 << QByteArray("P3,X\na,1");
        // The reverse of reading: "FARA TVA" goes out as a blank, and "7 - kg" is cut down to its
        // number.
        QTest::newRow("Romania untaxed") << 9 << 0 << QString()
                                         << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "FARA TVA"}, {15, "7 - kg"}}) << 0
                                         << QByteArray("P3,X\n ,1,7");
        // Type 5 gets four fixed zeros after the price. The 2 and the unit typed in the row must
        // not reach the device.
        QTest::newRow("type 5 zeros") << 1 << 5 << QString()
                                      << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "A"}, {4, "2"}, {15, "7 - kg"}}) << 0
                                      << QByteArray("P3,X\nA,1,0,0,0,0");
        // The payment label is cut to its number, and the empty column 4 keeps its place before
        // it: "A,1,,1".
        QTest::newRow("Selvan SA payment")
            << 6 << 0 << QStringLiteral("Selvan SA") << r({{0, "3"}, {1, "X"}, {2, "1"}, {3, "A"}, {16, "1 - CASH"}})
            << 0 << QByteArray("P3,X\nA,1,,1");
        QTest::newRow("number not a number") << 1 << 0 << QString() << r({{0, ""}, {1, "X"}}) << 202 << QByteArray();
    }
    void deptProgramData()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, modelType);
        QFETCH(QString, modelName);
        QFETCH(doc::DocRow, row);
        QFETCH(int, result);
        QFETCH(QByteArray, data);
        Device d(country, modelType, 0);
        // Gives the tax checks of the Czech and Tanzanian rows a known number of taxes to work
        // with.
        d.model.limits.taxescnt = 4;
        d.model.displayNames = modelName;
        // A table made from the row alone is enough, since building the data needs neither a
        // connection nor a shown document.
        tbl::DocRowTable t(DocTable::Depts, {row});
        // Stays empty when the row is refused; the rows that expect 202 check for that.
        QByteArray sent;
        // The cast is needed because QCOMPARE wants the same type on both sides and the result
        // column is an int.
        QCOMPARE(int(tbl::deptProgramData(d.codecs.context(), t, 0, &sent)), result);
        QCOMPARE(sent, data);
    }

    void deptProgramThenRead_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<doc::DocRow>("typed");
        // The columns that must come back unchanged. They differ per country because not every
        // value is part of every answer.
        QTest::addColumn<QList<int>>("columns");
        const auto r = [](const QMap<int, QString> &v) { return cells(DocTable::Depts, v); };
        const QList<int> general{1, 2, 3, 4};
        // The comma in the name has to survive both ways, which works because the name ends at the
        // line feed in the command and in the answer.
        QTest::newRow("Bulgaria") << 6 << r({{0, "3"}, {1, "Bread, white"}, {2, "1.50"}, {3, "A"}, {4, "2"}})
                                  << general;
        QTest::newRow("Macedonia") << 7 << r({{0, "3"}, {1, "Leb"}, {2, "30"}, {3, "A"}, {4, "2"}}) << general;
        // Adds column 15: the tax text and the unit are both shortened on the way out and must be
        // given their full texts again on the way in.
        QTest::newRow("Romania") << 9
                                 << r({{0, "3"}, {1, "Paine"}, {2, "1.00"}, {3, "FARA TVA"}, {4, "2"}, {15, "7 - kg"}})
                                 << QList<int>{1, 2, 3, 4, 15};
        QTest::newRow("Kazakhstan") << 11 << r({{0, "3"}, {1, "Nan"}, {2, "5"}, {3, "A"}, {4, "2"}}) << general;
        QTest::newRow("Kenya")
            << 3 << r({{0, "3"}, {1, "Milk"}, {2, "1.50"}, {3, "A"}, {4, "2"}, {13, "2.00"}, {14, "1.00"}})
            << QList<int>{1, 2, 3, 4, 13, 14};
        QTest::newRow("Moldova") << 12 << r({{0, "3"}, {1, "Piine"}, {2, "4"}, {3, "A"}, {4, "2"}}) << general;
        // The name is not compared, because the Polish answer does not carry one. The number in
        // column 0 is compared instead.
        QTest::newRow("Poland") << 4 << r({{0, "3"}, {1, "Chleb"}, {2, "2.00"}, {3, "A"}}) << QList<int>{0, 2, 3};
        QTest::newRow("generic") << 1 << r({{0, "3"}, {1, "Psomi"}, {2, "0.90"}, {3, "B"}, {4, "1"}}) << general;
        QTest::newRow("generic model row (Austria)")
            << 35 << r({{0, "3"}, {1, "Psomi"}, {2, "0.90"}, {3, "B"}, {4, "1"}}) << general;
    }
    void deptProgramThenRead()
    {
        const Country country = fetchedCountry("country");
        QFETCH(doc::DocRow, typed);
        QFETCH(QList<int>, columns);
        Device d(country);
        // Without this entry the Romanian row would read back a unit that has no matching label.
        d.codecs.unitLabels = QStringList{"7 - kg"};
        QVERIFY(d.connect());
        // Unlike a prepared answer, this emulation keeps what is programmed, so the later read
        // returns what the first step really sent.
        emulateItems(d);
        auto &t = d.show(DocTable::Depts, {typed});
        // The 0 is the grid row; the number sent comes from that row's column 0. The read below
        // takes the number and the grid row separately.
        QCOMPARE(tbl::progDeptsRow(d.codecs, *d.session, 0, true), quint16(0));
        // Clears everything but the number, so values found afterwards must have come from the
        // device and not from what was typed.
        t.rows[0] = cells(DocTable::Depts, {{0, typed[0]}});
        QCOMPARE(tbl::readDeptsRow(d.codecs, *d.session, 3, true, 0), quint16(0));
        for (int column : columns)
            QCOMPARE(t.rows[0][column], typed[column]);
        // Catches a failure that was counted although both calls returned 0.
        QCOMPARE(d.codecs.errorCount, 0);
    }

    // Operators ---------------------------------------------------------------

    void operAnswer_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("fields");
        const QStringList counters{"0=1", "1=2", "2=3", "3=4", "4=5"};
        // Variant 1 has five flags and a text behind the TAB, in slots 6 to 11. The last slot
        // takes the rest of the answer as it is, including its line end.
        QTest::newRow("Bulgaria v1") << 6 << 1 << 0 << QByteArray("1,2,3,4,5,Ivan\t1,0,1,0,0,x\r\n") << true
                                     << counters
                + QStringList{"5=Ivan", "6=1", "7=0", "8=1", "9=0", "10=0", "11=x\r\n"};
        // Same country and variant, but model type 11 uses the plain layout: what follows the TAB
        // is ignored and just the name is kept.
        QTest::newRow("Bulgaria v1 type 11 plain")
            << 6 << 1 << 11 << QByteArray("1,2,3,4,5,Ivan\t1,0,1") << true << counters + QStringList{"5=Ivan"};
        // Poland sends six numbers before the name instead of five, so the name moves to slot 6.
        QTest::newRow("Poland") << 4 << 0 << 0 << QByteArray("1,2,3,4,5,6,Jan") << true
                                << counters + QStringList{"5=6", "6=Jan"};
        // The text between the two TABs goes to slot 6; the closing TAB is not part of it.
        QTest::newRow("Slovenia") << 31 << 0 << 0 << QByteArray("1,2,3,4,5,Ana\tSI123\t") << true
                                  << counters + QStringList{"5=Ana", "6=SI123"};
        QTest::newRow("plain drops after TAB")
            << 1 << 0 << 0 << QByteArray("1,2,3,4,5,Eleni\tmore") << true << counters + QStringList{"5=Eleni"};
        // The name must start after the fifth comma. A TAB before that makes the answer invalid,
        // yet the slots filled so far stay filled, so a caller has to look at the return value and
        // not at the slots.
        QTest::newRow("Kenya TAB before fifth comma")
            << 3 << 0 << 0 << QByteArray("1,2,3,4\t,5,Amani") << false << QStringList{"0=1", "1=2", "2=3"};
        QTest::newRow("end answer") << 1 << 0 << 0 << QByteArray("F") << false << QStringList();
    }
    void operAnswer()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(int, modelType);
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QStringList, fields);
        Device d(country, modelType, variant);
        AnswerFields f;
        QCOMPARE(tbl::parseOpersAnswer(d.codecs.context(), answer, f), ok);
        // Runs for refused answers too, because the rows also state which slots such an answer
        // leaves behind.
        verifySlots(f, fields);
    }

    void operNameData_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<doc::DocRow>("row");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("data");
        const auto r = [](const QMap<int, QString> &v) { return cells(DocTable::Opers, v); };
        // The password goes before the name. The name is the last field, so its comma can stay;
        // nothing after it has to be told apart.
        QTest::newRow("plain") << 1 << r({{0, "2"}, {1, "Eleni, K."}, {2, "0000"}}) << 0
                               << QByteArray("2,0000,Eleni, K.");
        // The flags follow a TAB. Column 12 is not filled in and is sent as 0, which gives
        // "1,0,0".
        QTest::newRow("Bulgaria flags") << 6 << r({{0, "2"}, {1, "Ivan"}, {2, "1"}, {10, "1"}, {11, "0"}}) << 0
                                        << QByteArray("2,1,Ivan\t1,0,0");
        // A flag has to be 0 or 1 or be left empty; the 2 refuses the whole row.
        QTest::newRow("Bulgaria flag 2") << 6 << r({{0, "2"}, {1, "Ivan"}, {2, "1"}, {10, "2"}}) << 202 << QByteArray();
        QTest::newRow("Slovenia VAT") << 31 << r({{0, "2"}, {1, "Ana"}, {2, "1"}, {4, "SI123"}}) << 0
                                      << QByteArray("2,1,Ana\tSI123");
        // A lone "-" counts as no number: neither it nor the TAB is sent.
        QTest::newRow("Slovenia no VAT") << 31 << r({{0, "2"}, {1, "Ana"}, {2, "1"}, {4, "-"}}) << 0
                                         << QByteArray("2,1,Ana");
        // The password is checked before the number. This row has both faults and must give 251,
        // while the last row, with a password present, gives 202 for the same "x".
        QTest::newRow("no password before number") << 1 << r({{0, "x"}, {1, "A"}}) << 251 << QByteArray();
        // Commas separate the fields of this command, so one inside the password would shift
        // everything after it.
        QTest::newRow("comma in password") << 1 << r({{0, "2"}, {1, "A"}, {2, "1,2"}}) << 202 << QByteArray();
        QTest::newRow("not a number") << 1 << r({{0, "x"}, {1, "A"}, {2, "1"}}) << 202 << QByteArray();
    }
    void operNameData()
    {
        const Country country = fetchedCountry("country");
        QFETCH(doc::DocRow, row);
        QFETCH(int, result);
        QFETCH(QByteArray, data);
        // Bulgaria is run as variant 1, the one whose answers carry flags behind the TAB; the
        // other countries use variant 0.
        Device d(country, 0, country == Country::Bulgaria ? 1 : 0);
        tbl::DocRowTable t(DocTable::Opers, {row});
        QByteArray sent;
        QCOMPARE(int(tbl::operNameData(d.codecs.context(), t, 0, &sent)), result);
        QCOMPARE(sent, data);
    }

    void operPasswordChange()
    {
        Device d(Country::Greece);
        QVERIFY(d.connect());
        emulateItems(d);
        // Column 2 holds the present password and column 3 the new one.
        auto &t = d.show(DocTable::Opers, {cells(DocTable::Opers, {{0, "2"}, {1, "Eleni"}, {2, "11"}, {3, "22"}})});
        // Drops what connecting sent, so that the count of two below covers just this row.
        d.requests();
        QStringList logged;
        d.session->log = [&logged](const QString &line) { logged << line; };
        QCOMPARE(tbl::progOpersRow(d.codecs, *d.session, 0, true), quint16(0));
        const QList<Request> sent = d.requests();
        // The order matters: 102 still carries the present password 11, which the device would no
        // longer accept once 101 has changed it to 22.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].command, 102);
        QCOMPARE(sent[0].data, QByteArray("2,11,Eleni"));
        QCOMPARE(sent[1].command, 101);
        QCOMPARE(sent[1].data, QByteArray("2,11,22"));
        // Both go into the day's log, neither with the passwords.
        QCOMPARE(logged, (QStringList{"102 (data not logged) -> 0", "101 (data not logged) -> 0"}));
        // The callback holds a reference to a local list that is destroyed before the device, so
        // it must be removed before the function ends.
        d.session->log = nullptr;
        // The old password is refused now; the failure is counted.
        t.rows[0][3] = "33";
        // Column 2 still says 11 while the emulated device took 22 in the first step.
        QCOMPARE(tbl::progOpersRow(d.codecs, *d.session, 0, true), quint16(204));
        QCOMPARE(d.codecs.errorCount, 1);
        QCOMPARE(t.results.value(0), quint16(204));
        // A new password with a comma: the name goes out, then 202.
        t.rows[0][2] = "22";
        t.rows[0][3] = "4,4";
        // Clears the requests of the refused attempt, otherwise they would show up in the next
        // check.
        d.requests();
        QCOMPARE(tbl::progOpersRow(d.codecs, *d.session, 0, true), quint16(202));
        // The new password is checked after the name has been sent, so the device already has the
        // name when the row ends with 202.
        QCOMPARE(d.requestData(102), QList<QByteArray>{"2,22,Eleni"});
        QCOMPARE(d.codecs.errorCount, 2);
        // No password: 251, nothing sent.
        t.rows[0][2].clear();
        QCOMPARE(tbl::progOpersRow(d.codecs, *d.session, 0, true), quint16(251));
        QVERIFY(d.requests().isEmpty());
    }

    void operProgramThenRead_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<doc::DocRow>("typed");
        QTest::addColumn<QList<int>>("columns");
        const auto r = [](const QMap<int, QString> &v) { return cells(DocTable::Opers, v); };
        // The password in column 2 is needed for programming but is not among the columns compared
        // after the read.
        QTest::newRow("Bulgaria v1") << 6 << 1 << r({{0, "2"}, {1, "Ivan"}, {2, "1"}, {10, "1"}, {11, "0"}, {12, "1"}})
                                     << QList<int>{1, 10, 11, 12};
        QTest::newRow("Poland") << 4 << 0 << r({{0, "2"}, {1, "Jan"}, {2, "1"}}) << QList<int>{1};
        QTest::newRow("Romania") << 9 << 0 << r({{0, "2"}, {1, "Ion"}, {2, "1"}}) << QList<int>{1};
        QTest::newRow("Kazakhstan") << 11 << 0 << r({{0, "2"}, {1, "Aigul"}, {2, "1"}}) << QList<int>{1};
        QTest::newRow("Kenya") << 3 << 0 << r({{0, "2"}, {1, "Amani"}, {2, "1"}}) << QList<int>{1};
        QTest::newRow("Macedonia") << 7 << 0 << r({{0, "2"}, {1, "Ana"}, {2, "1"}}) << QList<int>{1};
        QTest::newRow("Moldova") << 12 << 0 << r({{0, "2"}, {1, "Ion"}, {2, "1"}}) << QList<int>{1};
        QTest::newRow("Slovenia") << 31 << 0 << r({{0, "2"}, {1, "Ana"}, {2, "1"}, {4, "SI123"}}) << QList<int>{1, 4};
    }
    void operProgramThenRead()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(doc::DocRow, typed);
        QFETCH(QList<int>, columns);
        Device d(country, 0, variant);
        QVERIFY(d.connect());
        emulateItems(d);
        auto &t = d.show(DocTable::Opers, {typed});
        QCOMPARE(tbl::progOpersRow(d.codecs, *d.session, 0, true), quint16(0));
        // Only the number is kept, so the name and flags can't be left over from the typed row.
        t.rows[0] = cells(DocTable::Opers, {{0, typed[0]}});
        QCOMPARE(tbl::readOpersRow(d.codecs, *d.session, 2, true, 0), quint16(0));
        // Operators are asked for by the bare number, without the "R" that departments and
        // payments use.
        QCOMPARE(d.requestData(112), QList<QByteArray>{"2"});
        for (int column : columns)
            QCOMPARE(t.rows[0][column], typed[column]);
    }

    // Payments ----------------------------------------------------------------

    void paymentAnswer_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("firm");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("fields");
        // The plain layout has a number and a name, with nothing behind a TAB.
        QTest::newRow("Panama") << 32 << 0 << QByteArray("3,CARD") << true << QStringList{"0=3", "1=CARD"};
        // Bulgaria needs both TABs: the rate goes to slot 2 and the value after it to slot 3. The
        // next row lacks the second TAB and is refused, although its number and name are already
        // stored.
        QTest::newRow("Bulgaria") << 6 << 0 << QByteArray("3,CARD\t1\t2.00") << true
                                  << QStringList{"0=3", "1=CARD", "2=1", "3=2.00"};
        QTest::newRow("Bulgaria one TAB") << 6 << 0 << QByteArray("3,CARD\t1") << false << QStringList{"0=3", "1=CARD"};
        // The line end must not become part of the rate, so it is cut off here.
        QTest::newRow("rate country") << 1 << 0 << QByteArray("3,CARD\t1.95583\r\n") << true
                                      << QStringList{"0=3", "1=CARD", "2=1.95583"};
        QTest::newRow("Poland short") << 4 << 0 << QByteArray("3,KARTA\r\n") << true << QStringList{"0=3", "1=KARTA"};
        // A value behind the TAB is accepted but dropped: parsing succeeds without a slot 2.
        QTest::newRow("Romania no rate") << 9 << 0 << QByteArray("3,CARD\t1") << true << QStringList{"0=3", "1=CARD"};
        // With edition 3 the value behind the TAB belongs to slot 3, and slot 2 is left out.
        QTest::newRow("edition 3") << 14 << 3 << QByteArray("3,KARTA\t1") << true
                                   << QStringList{"0=3", "1=KARTA", "3=1"};
        QTest::newRow("no comma") << 1 << 0 << QByteArray("F") << false << QStringList();
    }
    void paymentAnswer()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, firm);
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QStringList, fields);
        Device d(country);
        // Set on the fixture before context() is called, because the edition row depends on it.
        d.firm = firm;
        AnswerFields f;
        QCOMPARE(tbl::parsePaymentsAnswer(d.codecs.context(), answer, f), ok);
        verifySlots(f, fields);
    }

    void paymentShortLayoutCutsControlBytes()
    {
        AnswerFields f;
        // This layout takes no context, so country and model play no part in it. The line end
        // after the name is cut off.
        QVERIFY(tbl::parsePaymentsAnswerShort("0,CASH\r\n", f));
        verifySlots(f, {"0=0", "1=CASH"});
        // Without a comma the number can't be told from the name, so the answer is refused.
        QVERIFY(!tbl::parsePaymentsAnswerShort("CASH", f));
    }

    void paymentRead_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("firmver");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("cells");
        // The bare 7 from the device is widened to the full text of its tag. The next row shows a
        // number without a text, 12, which stays as it is.
        QTest::newRow("tag 7") << 3 << QByteArray() << QByteArray("3,CARD\t1\t7") << 0
                               << QStringList{"0=3", "1=CARD", "2=1", "3=7   - on credit / debit cards"};
        QTest::newRow("tag 12 raw") << 3 << QByteArray() << QByteArray("3,CARD\t1\t12") << 0 << QStringList{"3=12"};
        // Payment 0 is read with the short layout: the name ends at the TAB, and the 1 and 5
        // behind it are ignored. The rate stays blank and column 3 gets a fixed text.
        QTest::newRow("payment 0 short") << 0 << QByteArray() << QByteArray("0,CASH\t1\t5") << 0
                                         << QStringList{"1=CASH", "2=", "3=0   - CACHE"};
        // With "_EUR" in the firmware text the last payment also uses the short layout. The limit
        // below is 5, so the last number is 4.
        QTest::newRow("_EUR last short") << 4 << QByteArray("FP_EUR") << QByteArray("4,EUR") << 0
                                         << QStringList{"1=EUR", "2=", "3=0   - CACHE"};
        // Same firmware, but 3 is not the last payment, so the full layout applies and one TAB is
        // too few. The name must stay empty although the parser had already found it.
        QTest::newRow("three fields fail")
            << 3 << QByteArray("FP_EUR") << QByteArray("3,CARD\t1") << 202 << QStringList{"1="};
    }
    void paymentRead()
    {
        QFETCH(int, number);
        QFETCH(QByteArray, firmver);
        QFETCH(QByteArray, answer);
        QFETCH(int, result);
        QFETCH(QStringList, cells);
        Device d(Country::Bulgaria);
        d.model.ident.firmver = firmver;
        // Payments count from 0, so this makes 4 the last one.
        d.model.limits.paymscnt = 5;
        QVERIFY(d.connect());
        auto &t = d.show(DocTable::Payments, {doc::emptyRow(DocTable::Payments)});
        d.answer(151, answer);
        QCOMPARE(int(tbl::readPaymentsRow(d.codecs, *d.session, number, true, 0)), result);
        QCOMPARE(d.requestData(151), QList<QByteArray>{"R" + QByteArray::number(number)});
        verifyCells(t, 0, cells);
        // A failed read is counted once, a good one not at all.
        QCOMPARE(d.codecs.errorCount, result ? 1 : 0);
    }

    void paymentLabelsOfSelvan()
    {
        Device d(Country::Bulgaria);
        d.model.displayNames = QStringLiteral("Selvan SA");
        QVERIFY(d.connect());
        // The returned tables are the store the emulated device answers from, so changing them
        // later changes the next answer.
        auto tables = emulateItems(d);
        for (const char *n : {"0", "1", "2"})
            tables->set(ItemTables::Payments, n, {QByteArray("PAY") + n, "1", "0"});
        auto &t = d.show(DocTable::Payments, {doc::emptyRow(DocTable::Payments)});
        for (int n = 0; n < 3; ++n)
            QCOMPARE(tbl::readPaymentsRow(d.codecs, *d.session, n, true, 0), quint16(0));
        // Entry 0 stands for the free choice, so payment n is found at entry n + 1 with the number
        // n + 1 in front: payment 0 becomes "1 - PAY0".
        QCOMPARE(d.codecs.paymentLabels, (QStringList{"0 - BY CHOICE", "1 - PAY0", "2 - PAY1", "3 - PAY2"}));
        tables->set(ItemTables::Payments, "1", {"CARD", "1", "0"});
        // Reading just the name returns it and also refreshes its entry: payment 1 is entry 2.
        QCOMPARE(tbl::readPaymentName(d.codecs, *d.session, 1), QStringLiteral("CARD"));
        QCOMPARE(d.codecs.paymentLabels.at(2), QStringLiteral("2 - CARD"));
        // Programming row 2 renames label 3; a row past the list adds none.
        t.rows = {doc::emptyRow(DocTable::Payments), doc::emptyRow(DocTable::Payments),
                  cells(DocTable::Payments, {{0, "2"}, {1, "BANK"}, {2, "1"}})};
        // The two empty rows ahead of it make the grid row equal to the payment number, 2, whose
        // label is entry 3.
        QCOMPARE(tbl::progPaymentsRow(d.codecs, *d.session, 2, true, false), quint16(0));
        QCOMPARE(d.codecs.paymentLabels.at(3), QStringLiteral("3 - BANK"));
        t.rows.append(cells(DocTable::Payments, {{0, "3"}, {1, "GIFT"}, {2, "1"}}));
        // Payment 3 would be entry 4, but the list has entries 0 to 3. The payment is programmed
        // all the same and the list keeps its size.
        QCOMPARE(tbl::progPaymentsRow(d.codecs, *d.session, 3, true, false), quint16(0));
        QCOMPARE(d.codecs.paymentLabels.size(), 4);
    }

    void paymentProgramData_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("firm");
        QTest::addColumn<doc::DocRow>("row");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("data");
        const auto r = [](const QMap<int, QString> &v) { return cells(DocTable::Payments, v); };
        // The rate's decimal comma becomes a point.
        QTest::newRow("rate comma") << 1 << 0 << r({{0, "3"}, {1, " A\tB "}, {2, "1,95"}}) << 0
                                    << QByteArray("P3,A B\t1.95");
        // The TAB stays even when the rate is empty.
        QTest::newRow("empty rate") << 1 << 0 << r({{0, "3"}, {1, "CARD"}}) << 0 << QByteArray("P3,CARD\t");
        // The tag is typed as its full text and sent as its number alone.
        QTest::newRow("Bulgaria tag") << 6 << 0
                                      << r({{0, "3"}, {1, "CARD"}, {2, "1"}, {3, "3   - on external coupons"}}) << 0
                                      << QByteArray("P3,CARD\t1\t3");
        // A bare 3 is refused: the tag cell is expected to hold one of the full texts, or nothing
        // as in the next row.
        QTest::newRow("Bulgaria bare digit")
            << 6 << 0 << r({{0, "3"}, {1, "CARD"}, {2, "1"}, {3, "3"}}) << 202 << QByteArray();
        // With no tag the second TAB is left out as well.
        QTest::newRow("Bulgaria no tag") << 6 << 0 << r({{0, "3"}, {1, "CARD"}, {2, "1"}}) << 0
                                         << QByteArray("P3,CARD\t1");
        // The rate typed in the row is not sent, matching the Panama answer, which has none.
        QTest::newRow("Panama") << 32 << 0 << r({{0, "3"}, {1, "CARD"}, {2, "1"}}) << 0 << QByteArray("P3,CARD");
        // One value follows the TAB, and its decimal comma is kept, unlike the rate in the first
        // row.
        QTest::newRow("edition 3") << 14 << 3 << r({{0, "3"}, {1, "CARD"}, {2, "1,5"}, {3, "1,5"}}) << 0
                                   << QByteArray("P3,CARD\t1,5");
    }
    void paymentProgramData()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, firm);
        QFETCH(doc::DocRow, row);
        QFETCH(int, result);
        QFETCH(QByteArray, data);
        Device d(country);
        d.firm = firm;
        tbl::DocRowTable t(DocTable::Payments, {row});
        QByteArray sent;
        const DeviceContext c = d.codecs.context();
        // The number and the cleaned name are passed in, so the test prepares them itself: " A\tB
        // " becomes "A B". A TAB left in the name would look like the start of the rate.
        QCOMPARE(int(tbl::paymentProgramData(c, t, 0, t.cell(0, 0).toUInt(),
                                             c.encode(t.cell(0, 1)).replace('\t', ' ').trimmed(), &sent)),
                 result);
        QCOMPARE(sent, data);
    }

    void paymentNumberZero()
    {
        Device d(Country::Greece);
        QVERIFY(d.connect());
        auto &t = d.show(DocTable::Payments, {cells(DocTable::Payments, {{0, "0"}, {1, "CASH"}})});
        // Empties the log after connecting, so the check below proves that the row was refused
        // before anything was sent.
        d.requests();
        // Payment 0 can't be programmed here: the row gets 206, which is stored and counted like a
        // refusal by the device.
        QCOMPARE(tbl::progPaymentsRow(d.codecs, *d.session, 0, true, false), quint16(206));
        QVERIFY(d.requests().isEmpty());
        QCOMPARE(t.results.value(0), quint16(206));
        QCOMPARE(d.codecs.errorCount, 1);
    }

    void turkmenSession()
    {
        Device d(Country::Turkmenistan);
        // Selects the firmware whose payments are programmed between a start and an end request.
        d.model.ident.firmver = "TM-RE";
        QVERIFY(d.connect());
        emulateItems(d);
        // Held by reference in the handler below, so changing it later changes what the device
        // reports.
        int free = 5;
        // Answers "S" with the current number; any other data of this command gets an empty reply.
        d.emulator->setHandler(181, [&free](const QByteArray &data) {
            EmulatorReply r;
            if (data == "S")
                r.data = QByteArray::number(free);
            return r;
        });
        auto &t = d.show(DocTable::Payments,
                         {cells(DocTable::Payments, {{0, "2"}, {1, "CARD"}}), cells(DocTable::Payments, {{0, "3"}})});
        d.requests();
        // The last argument is true here, unlike in the other payment tests, and this one row then
        // sends the start, the payment and the end itself.
        QCOMPARE(tbl::progPaymentsRow(d.codecs, *d.session, 0, true, true), quint16(0));
        QList<Request> sent = d.requests();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].data, QByteArray("S"));
        QCOMPARE(sent[1].data, QByteArray("P2,CARD\t"));
        QCOMPARE(sent[2].data, QByteArray("E"));
        free = 0;
        // With nothing free the payment is not sent, but "E" still is, so a started session is
        // closed on the failing path too.
        QCOMPARE(tbl::progPaymentsRow(d.codecs, *d.session, 0, true, true), quint16(221));
        sent = d.requests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[1].data, QByteArray("E"));
        QCOMPARE(d.codecs.errorCount, 1);
        // An empty name is skipped, not counted.
        QCOMPARE(tbl::progPaymentsRow(d.codecs, *d.session, 1, true, true), quint16(0));
        QVERIFY(d.requests().isEmpty());
        // The call returns 0, and the row's last column says what happened instead.
        QCOMPARE(t.rows[1][4], resultText(248, d.link->statusBytes));
        QCOMPARE(d.codecs.errorCount, 1);
    }

    void paymentProgramThenRead_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<doc::DocRow>("typed");
        QTest::addColumn<QList<int>>("columns");
        const auto r = [](const QMap<int, QString> &v) { return cells(DocTable::Payments, v); };
        QTest::newRow("Bulgaria") << 6
                                  << r({{0, "3"}, {1, "CARD"}, {2, "1.95583"}, {3, "7   - on credit / debit cards"}})
                                  << QList<int>{0, 1, 2, 3};
        // Just number and name are compared, as the Polish answer has no rate.
        QTest::newRow("Poland") << 4 << r({{0, "3"}, {1, "KARTA"}}) << QList<int>{0, 1};
        QTest::newRow("Romania") << 9 << r({{0, "3"}, {1, "CARD"}}) << QList<int>{0, 1};
        QTest::newRow("Kazakhstan") << 11 << r({{0, "3"}, {1, "KARTA"}}) << QList<int>{0, 1};
        QTest::newRow("Kenya") << 3 << r({{0, "3"}, {1, "MPESA"}, {2, "1"}}) << QList<int>{0, 1, 2};
        QTest::newRow("Macedonia") << 7 << r({{0, "3"}, {1, "KARTICKA"}}) << QList<int>{0, 1};
        QTest::newRow("Moldova") << 12 << r({{0, "3"}, {1, "CARD"}, {2, "1"}}) << QList<int>{0, 1, 2};
        QTest::newRow("generic") << 1 << r({{0, "3"}, {1, "CARD"}, {2, "2.5"}}) << QList<int>{0, 1, 2};
        QTest::newRow("generic model row (Austria)")
            << 35 << r({{0, "3"}, {1, "CARD"}, {2, "2.5"}}) << QList<int>{0, 1}; // no rate in Austria
    }
    void paymentProgramThenRead()
    {
        const Country country = fetchedCountry("country");
        QFETCH(doc::DocRow, typed);
        QFETCH(QList<int>, columns);
        Device d(country);
        QVERIFY(d.connect());
        emulateItems(d);
        auto &t = d.show(DocTable::Payments, {typed});
        QCOMPARE(tbl::progPaymentsRow(d.codecs, *d.session, 0, true, false), quint16(0));
        // The number is cleared as well, so comparing column 0 proves that the read fills it in.
        t.rows[0] = doc::emptyRow(DocTable::Payments);
        QCOMPARE(tbl::readPaymentsRow(d.codecs, *d.session, 3, true, 0), quint16(0));
        for (int column : columns)
            QCOMPARE(t.rows[0][column], typed[column]);
    }

    // Currencies ----------------------------------------------------------------

    // An R64 (family 12) of Bulgaria, and Romania's online one (variant 9) with one currency.
    void currencyAnswer_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("fields");
        // One TAB ends the name and commas separate the rest. The carriage return at the end must
        // not stay in slot 6.
        QTest::newRow("standard") << 0 << QByteArray("3,EUR\t1,1.95583,1.95583,0,0\r") << true
                                  << QStringList{"0=3", "1=EUR", "2=1", "3=1.95583", "4=1.95583", "5=0", "6=0"};
        // Variant 9 has one currency and sends no number, so the name is slot 0 and the rest moves
        // down with it.
        QTest::newRow("variant 9") << 9 << QByteArray("EUR\t1.95583,1") << true
                                   << QStringList{"0=EUR", "1=1.95583", "2=1"};
        // An empty answer counts as valid and fills no slots.
        QTest::newRow("empty") << 0 << QByteArray() << true << QStringList();
        // The name must end with a TAB. The comma after EUR doesn't end it, so the answer fails
        // with just the number stored.
        QTest::newRow("missing TAB") << 0 << QByteArray("3,EUR,1") << false << QStringList{"0=3"};
    }
    void currencyAnswer()
    {
        QFETCH(int, variant);
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QStringList, fields);
        Device d(variant == 9 ? Country::Romania : Country::Bulgaria, 12, variant);
        AnswerFields f;
        QCOMPARE(tbl::parseCurrenciesAnswer(d.codecs.context(), answer, f), ok);
        verifySlots(f, fields);
    }

    void currencyProgramData_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<doc::DocRow>("row");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("data");
        const auto r = [](const QMap<int, QString> &v) { return cells(DocTable::Currencies, v); };
        // The decimal comma in a rate becomes a point, since commas separate the fields here.
        QTest::newRow("rates") << 0 << r({{0, "3"}, {1, "EUR"}, {2, "1"}, {3, "1,95583"}, {4, "1.95583"}}) << true
                               << QByteArray("P3,EUR\t1,1.95583,1.95583");
        // The base is sent as a number, so "01" goes out as 1.
        QTest::newRow("all") << 0 << r({{0, "3"}, {1, "EUR"}, {2, "01"}, {3, "2"}, {4, "3"}, {5, "1,5"}, {6, "2"}})
                             << true << QByteArray("P3,EUR\t1,2,3,1,5,2");
        // Without a base, the rates behind it are not sent, even when they are typed. A base that
        // isn't a number, in the next row, has the same effect.
        QTest::newRow("no base") << 0 << r({{0, "3"}, {1, "EUR"}, {3, "2"}}) << true << QByteArray("P3,EUR");
        QTest::newRow("base not a number")
            << 0 << r({{0, "3"}, {1, "EUR"}, {2, "x"}, {3, "2"}}) << true << QByteArray("P3,EUR");
        // A missing number is refused here but not in variant 9, whose command has no place for
        // one.
        QTest::newRow("no number") << 0 << r({{1, "EUR"}}) << false << QByteArray();
        QTest::newRow("variant 9") << 9 << r({{1, "EUR"}, {3, "1,95583"}, {5, "1"}}) << true
                                   << QByteArray("PEUR\t1.95583,1");
    }
    void currencyProgramData()
    {
        QFETCH(int, variant);
        QFETCH(doc::DocRow, row);
        QFETCH(bool, ok);
        QFETCH(QByteArray, data);
        Device d(variant == 9 ? Country::Romania : Country::Bulgaria, 12, variant);
        tbl::DocRowTable t(DocTable::Currencies, {row});
        QByteArray sent;
        QCOMPARE(tbl::currencyProgramData(d.codecs.context(), t, 0, &sent), ok);
        QCOMPARE(sent, data);
    }

    void currencyRenumbering()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d, true);
        // Puts an existing currency into the device under number 3.
        tables->set(ItemTables::Currencies, "3", {"EUR\t1,1,1,0,0"});
        // Column 7 is the number the record has on the device, 3, and column 0 the one it should
        // get, 4. The difference is what starts the renumbering.
        auto &t =
            d.show(DocTable::Currencies, {cells(DocTable::Currencies, {{0, "4"}, {1, "EUR"}, {2, "1"}, {7, "3"}})});
        d.requests();
        QCOMPARE(tbl::progCurrenciesRow(d.codecs, *d.session, 0, true), quint16(0));
        // The old record is read (to put back if need be), deleted, then the new one goes.
        QCOMPARE(d.requestData(107), (QList<QByteArray>{"R3", "D3", "P4,EUR\t1"}));
        QCOMPARE(tables->keys(ItemTables::Currencies), QList<QByteArray>{"4"});
        // The key follows the new number once the device has accepted it; otherwise the next run
        // would look for the record under 3.
        QCOMPARE(t.rows[0][7], QStringLiteral("4"));
        // A device that refuses the new number gets the old record back; the key stays.
        refuseRequests(d, tables, 107, "P5,", 1);
        t.rows[0][0] = "5";
        QCOMPARE(tbl::progCurrenciesRow(d.codecs, *d.session, 0, true), quint16(204));
        // The last request is built from the answer to R4, which is why it carries the zeros that
        // the row itself never had.
        QCOMPARE(d.requestData(107), (QList<QByteArray>{"R4", "D4", "P5,EUR\t1", "P4,EUR\t1,0,0,0,0"}));
        QCOMPARE(tables->keys(ItemTables::Currencies), QList<QByteArray>{"4"});
        QCOMPARE(t.rows[0][7], QStringLiteral("4"));
        QCOMPARE(d.codecs.errorCount, 1);
        // A delete the device refuses ends it: nothing new is programmed.
        d.answer(107, QByteArray(), deviceErrorStatus(1));
        QCOMPARE(tbl::progCurrenciesRow(d.codecs, *d.session, 0, true), quint16(204));
        // The error status answers the read itself, so neither the delete nor the new record is
        // sent, and the key stays.
        QCOMPARE(d.requestData(107), QList<QByteArray>{"R4"});
        QCOMPARE(t.rows[0][7], QStringLiteral("4"));
    }

    void currencyVariant9HasNoDelete()
    {
        Device d(Country::Romania, 12, 9);
        QVERIFY(d.connect());
        emulateItems(d, true);
        // Number 4 and key 3 differ just as in the renumbering test, yet one program request must
        // be enough here.
        auto &t = d.show(DocTable::Currencies,
                         {cells(DocTable::Currencies, {{0, "4"}, {1, "EUR"}, {3, "1,9"}, {5, "1"}, {7, "3"}})});
        d.requests();
        QCOMPARE(tbl::progCurrenciesRow(d.codecs, *d.session, 0, true), quint16(0));
        // Deleting returns 206 without a request, which the count of one below confirms.
        QCOMPARE(tbl::delDevCurrency(d.codecs, *d.session, 0, true), quint16(206));
        const QList<Request> sent = d.requests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].command, 151);
        QCOMPARE(sent[0].data, QByteArray("PEUR\t1.9,1"));
        t.rows[0] = doc::emptyRow(DocTable::Currencies);
        QCOMPARE(tbl::readCurrenciesRow(d.codecs, *d.session, 5, true, 0), quint16(0));
        // With a single currency, the position 5 asked for is not part of the request.
        QCOMPARE(d.requestData(151), QList<QByteArray>{"R"});
        verifyCells(t, 0, {"1=EUR", "3=1.9", "5=1", "0="});
    }

    void currencySearch_data()
    {
        // The device holds USD and the search text is "US": found when part of a name is enough,
        // not found when the whole name must match.
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("written");
        QTest::newRow("contained") << false << true;
        QTest::newRow("exact") << true << false;
    }
    void currencySearch()
    {
        QFETCH(bool, exact);
        QFETCH(bool, written);
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        d.answer(107, "1,USD\t1,1.8,1.7,0,0");
        auto &t = d.show(DocTable::Currencies);
        const QString search = QStringLiteral("US");
        // Tells the grid row for the next hit; it moves on just when a row was written.
        int next = 0;
        QCOMPARE(tbl::readCurrenciesRow(d.codecs, *d.session, 0, true, 0, &next, &search, exact), quint16(0));
        // The read takes a position that starts at 0, while currencies on the device start at 1.
        QCOMPARE(d.requestData(107), QList<QByteArray>{"R1"});
        // The table starts empty, so a hit has to add its row. A miss still returns 0 and leaves
        // the table as it was.
        QCOMPARE(t.rowCount(), written ? 1 : 0);
        QCOMPARE(next, written ? 1 : 0);
        if (written)
            verifyCells(t, 0, {"0=1", "1=USD", "2=1", "3=1.8", "4=1.7", "5=0", "6=0", "7=1"});
    }

    void currencyReadWithDeviceError()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        // The data is complete and correct on purpose: the error in the status must win, and
        // nothing from the answer may reach the row.
        d.answer(107, "1,USD\t1,1.8,1.7,0,0", deviceErrorStatus(3));
        auto &t = d.show(DocTable::Currencies, {doc::emptyRow(DocTable::Currencies)});
        QCOMPARE(tbl::readCurrenciesRow(d.codecs, *d.session, 0, true, 0), quint16(204));
        QCOMPARE(t.rows[0][1], QString());
        QCOMPARE(d.codecs.errorCount, 1);
    }

    void currencyProgramThenRead_data()
    {
        QTest::addColumn<int>("country");
        QTest::newRow("Bulgaria") << 6;
        QTest::newRow("Poland") << 4;
        QTest::newRow("Romania") << 9;
        QTest::newRow("Kazakhstan") << 11;
        QTest::newRow("Kenya") << 3;
        QTest::newRow("Macedonia") << 7;
        QTest::newRow("Moldova") << 12;
        QTest::newRow("generic") << 1;
    }
    void currencyProgramThenRead()
    {
        const Country country = fetchedCountry("country");
        Device d(country);
        QVERIFY(d.connect());
        emulateItems(d, true);
        // Fills all seven visible columns and leaves column 7 empty, so this is a new record with
        // nothing to delete first.
        const doc::DocRow typed = cells(
            DocTable::Currencies, {{0, "3"}, {1, "EUR"}, {2, "1"}, {3, "1.95583"}, {4, "1.9"}, {5, "1"}, {6, "2"}});
        auto &t = d.show(DocTable::Currencies, {typed});
        QCOMPARE(tbl::progCurrenciesRow(d.codecs, *d.session, 0, true), quint16(0));
        t.rows[0] = doc::emptyRow(DocTable::Currencies);
        // Position 2 stands for currency 3, the one just programmed.
        QCOMPARE(tbl::readCurrenciesRow(d.codecs, *d.session, 2, true, 0), quint16(0));
        for (int column = 0; column <= 6; ++column)
            QCOMPARE(t.rows[0][column], typed[column]);
        // The key was not typed, so it must come from the read.
        QCOMPARE(t.rows[0][7], QStringLiteral("3"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestRegisterCodecs)
#include "tst_registercodecs.moc"
