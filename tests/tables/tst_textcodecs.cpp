// Text parameters (149: header and footer lines, comment lines, additional
// taxes), measuring units (196) and packings (132), against the emulated device.
#include "tests/tables/codecfixture.h"
#include "testsupport/fetchcountry.h"

#include "emulator/tables/paramtables.h"
#include "tables/textcodecs.h"
#include "tables/unitcodecs.h"
#include "testsupport/devicecontexts.h"

using namespace tbl;
using doc::DocTable;

namespace {
// A connected device with its table layout. Installing the tables is a separate step, so a test
// can change the layout first, or leave the tables out and queue its own answers. The device is
// declared first and so destroyed last, after the tables that were installed on its emulator.
struct Connected
{
    explicit Connected(Country country, int modelType = 0, int variant = 0) : d(country, modelType, variant)
    {
        // The constructor cannot return a failure, so the result is kept in ok, and each test has
        // to verify it before going on.
        ok = d.connect();
        layout = EmulatedTableLayout::fromModel(d.model);
    }
    // The emulator gets the layout as it stands at this call, so a password or another setting has
    // to be put into the layout beforehand. The pointer is kept so that tests can look at the
    // stored texts and set them.
    void install() { tables = installParamTables(*d.emulator, layout); }
    fixture::Device d;
    EmulatedTableLayout layout;
    std::shared_ptr<ParamTables> tables;
    bool ok = false;
};
}

class TestTextCodecs : public QObject
{
    Q_OBJECT
private slots:
    // Clears the shared stop flag before each function and data row, so that no case starts with a
    // stop left by another.
    void init() { linkState().clearStop(); }

    // ---- header and footer lines -------------------------------------------

    void linesAnswer_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("text");
        // Row 5 is device parameter 45, and the answer repeats that number before the text. The
        // number and its comma are removed.
        QTest::newRow("type 5, 4-prefix") << 5 << 5 << QByteArray("45,SHOP") << QByteArray("SHOP");
        QTest::newRow("type 5, two digits") << 5 << 5 << QByteArray("05,SHOP") << QByteArray("SHOP");
        // The row number may also start one byte later, after a leading blank. Everything up to
        // and including the comma is removed.
        QTest::newRow("type 5, at byte 1") << 5 << 10 << QByteArray(" 10,SHOP") << QByteArray("SHOP");
        QTest::newRow("type 5, no prefix") << 5 << 5 << QByteArray("SHOP") << QByteArray("SHOP");
        // Row 10 would be parameter 40 + 10 = 50, but this form is not taken for a prefix, so the
        // whole answer is kept as text.
        QTest::newRow("type 5 row 10, 50 stays") << 5 << 10 << QByteArray("50,SHOP") << QByteArray("50,SHOP");
        // Only the first comma belongs to the prefix. The one inside "A,B" is part of the text and
        // must survive.
        QTest::newRow("type 6, row 0") << 6 << 0 << QByteArray("00,A,B") << QByteArray("A,B");
        // Other model types do not repeat the number, so digits at the start are taken as text
        // that belongs to the line.
        QTest::newRow("type 1 keeps it") << 1 << 5 << QByteArray("45,SHOP") << QByteArray("45,SHOP");
    }
    void linesAnswer()
    {
        QFETCH(int, modelType);
        QFETCH(int, row);
        QFETCH(QByteArray, answer);
        CEcrFirmPars m;
        m.modelType = modelType;
        DeviceContext c;
        c.setModel(&m);
        AnswerFields f;
        // A marker in the next field. The answer must go into field 0 as a whole, and a parser
        // that split "A,B" at its comma would overwrite the marker.
        f[1] = "kept";
        QVERIFY(parseLinesAnswer(answer, c, row, f));
        QTEST(f[0], "text");
        QCOMPARE(f[1], QByteArray("kept"));
    }

    // Program then read, the line-number prefix of type 5 models included.
    void linesRoundTrip_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("modelType");
        QTest::newRow("Macedonia") << 7 << 0;
        QTest::newRow("Moldova, type 5") << 12 << 5;
        QTest::newRow("Kazakhstan, type 6") << 11 << 6;
    }
    void linesRoundTrip()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, modelType);
        Connected c(country, modelType);
        QVERIFY(c.ok);
        c.install();
        // Eight rows, because the test uses both ends of the range: row 0 is parameter 40 and row
        // 7 is parameter 47.
        auto &t = c.d.show(DocTable::Lines, doc::DocRows(8, fixture::row(DocTable::Lines, {"", ""})));
        t.setCell(0, 1, "FIRST");
        // The comma in the text checks that only the first comma of the data is treated as a
        // separator, both when programming and when reading.
        t.setCell(7, 1, "THANK YOU, COME AGAIN");
        QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, 0, true)), 0);
        QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, 7, true)), 0);
        QCOMPARE(c.d.requestData(149), QList<QByteArray>({"P40,FIRST", "P47,THANK YOU, COME AGAIN"}));
        // Emptied so that the text compared below has to come back from the device.
        t.setCell(7, 1, "");
        // The first 7 selects the device line, and the last 7 the table row that receives the
        // text.
        QCOMPARE(int(readLinesRow(c.d.codecs, *c.d.session, 7, true, 7)), 0);
        QCOMPARE(c.d.requestData(149), QList<QByteArray>({"R47"}));
        QCOMPARE(t.cell(7, 1), QStringLiteral("THANK YOU, COME AGAIN"));
        QCOMPARE(t.cell(7, 2), QStringLiteral(" OK"));
    }

    void lineAfterDeviceError()
    {
        Connected c(Country::Bulgaria);
        QVERIFY(c.ok);
        auto &t = c.d.show(DocTable::Lines, {fixture::row(DocTable::Lines, {"Header 1", "old"})});
        // The answer is queued directly and no tables are installed, so text and error status
        // arrive together.
        c.d.answer(149, "NEW", fixture::deviceErrorStatus(7));
        QCOMPARE(int(readLinesRow(c.d.codecs, *c.d.session, 0, true, 0)), 204);
        // The text is taken, the row counted and marked failed.
        QCOMPARE(t.cell(0, 1), QStringLiteral("NEW"));
        QCOMPARE(t.results.value(0), quint16(204));
        QCOMPARE(c.d.codecs.errorCount, 1);
    }

    void bulgarianFiscalText()
    {
        Connected c(Country::Bulgaria);
        QVERIFY(c.ok);
        c.install();
        // The forbidden words stand after other text, so the check has to search the whole line
        // and not just its start. The line is refused with 247 before anything is sent.
        auto &t = c.d.show(DocTable::Lines, {fixture::row(DocTable::Lines, {"", "a Fiscal receipt"})});
        QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, 0, true)), 247);
        QVERIFY(c.d.requests().isEmpty());
        QCOMPARE(c.d.codecs.errorCount, 1);
        QVERIFY(t.cell(0, 2).startsWith(" Parse error - not permitted data found"));
    }

    // Romania, maker's edition: lines 1-6 carry the password, asked once.
    void romanianPassword()
    {
        Connected c(Country::Romania);
        QVERIFY(c.ok);
        // Has to be set before install, which hands the layout to the emulator.
        c.layout.linePassword = "1234";
        c.install();
        doc::DocRows rows;
        for (int i = 0; i < 8; ++i)
            rows.append(fixture::row(DocTable::Lines, {"", QStringLiteral("L%1").arg(i)}));
        auto &t = c.d.show(DocTable::Lines, rows);
        c.d.prompts.passwords = {"1234"};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, i, false)), 0);
        // Six of the eight lines need the password, but it is asked for once: the first answer is
        // remembered in the model's identification and used for the following lines.
        QCOMPARE(c.d.prompts.passwordsAsked, 1);
        // The device refuses a wrong password with its error code in status byte 3.
        c.d.model.ident.enteredPassword = "999";
        QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, 0, false)), 204);
        // The top bit of the status byte is masked off, because it is not part of the error code.
        QCOMPARE(quint8(c.d.link->statusBytes.at(3)) & 0x7F, EmulatorError::wrongPassword);
        QCOMPARE(c.tables->text(40), QByteArray("L0"));
        QCOMPARE(c.d.codecs.errorCount, 1);
        QList<QByteArray> sent = c.d.requestData(149);
        // Drops the refused request, which leaves the eight good ones in row order. Index 5 is
        // then the last line with a password and index 6 the first without.
        sent.removeLast();
        QCOMPARE(sent.first(), QByteArray("P40,1234,L0"));
        QCOMPARE(sent.at(5), QByteArray("P45,1234,L5"));
        QCOMPARE(sent.at(6), QByteArray("P46,L6"));
        QCOMPARE(c.tables->text(45), QByteArray("L5"));
        QCOMPARE(t.cell(7, 2), QStringLiteral(" OK"));
    }

    // A cancelled password prompt used to send the line with an empty password.
    void cancelledPasswordSendsNothing()
    {
        Connected c(Country::Romania);
        QVERIFY(c.ok);
        c.install();
        auto &t = c.d.show(DocTable::Lines, {fixture::row(DocTable::Lines, {"", "SHOP"})});
        // Cancelling gives 201 and marks the row, but it is not counted as an error.
        QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, 0, false)), 201);
        QVERIFY(c.d.requests().isEmpty());
        QCOMPARE(c.d.codecs.errorCount, 0);
        QVERIFY(t.cell(0, 2).startsWith(" User break"));
        // The next line asks again.
        c.d.prompts.passwords = {"9"};
        QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, 0, false)), 0);
        QCOMPARE(c.d.prompts.passwordsAsked, 2);
        QCOMPARE(c.d.requestData(149), QList<QByteArray>({"P40,9,SHOP"}));
        // The password is stored once it has been entered. The cancelled prompt before it stored
        // nothing, which is why a second question was needed.
        QCOMPARE(c.d.model.ident.enteredPassword, QStringLiteral("9"));
    }

    void partnerEditionSendsNoPassword()
    {
        Connected c(Country::Romania);
        QVERIFY(c.ok);
        c.install();
        // Same country and same line as in the test above; only the firm differs. No question is
        // asked, and the data holds the line number and the text alone.
        c.d.firm = 2;
        c.d.show(DocTable::Lines, {fixture::row(DocTable::Lines, {"", "SHOP"})});
        QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, 0, false)), 0);
        QCOMPARE(c.d.prompts.passwordsAsked, 0);
        QCOMPARE(c.d.requestData(149), QList<QByteArray>({"P40,SHOP"}));
    }

    void operationPassword()
    {
        Connected c(Country::Bulgaria);
        QVERIFY(c.ok);
        c.install();
        // The operation password is checked in the program and never becomes part of the data,
        // unlike the Romanian line password, which is sent between the number and the text.
        c.d.model.operPassword = "77";
        c.d.show(DocTable::Lines, {fixture::row(DocTable::Lines, {"", "SHOP"})});
        c.d.prompts.passwords = {"76"};
        // A wrong password is counted as an error and nothing is sent. The single request checked
        // below comes from the second attempt.
        QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, 0, false)), 254);
        c.d.prompts.passwords = {"77"};
        QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, 0, false)), 0);
        QCOMPARE(c.d.requestData(149), QList<QByteArray>({"P40,SHOP"}));
        QCOMPARE(c.d.codecs.errorCount, 1);
    }

    void lineSessions_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("freeRecords");
        QTest::addColumn<bool>("acceptCodes");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<QByteArray>>("sent");
        using L = QList<QByteArray>;
        QTest::newRow("Poland") << 4 << QByteArray("25") << false << 0 << L{"S", "P40,SHOP", "E"};
        QTest::newRow("Kenya") << 3 << QByteArray("25") << false << 0 << L{"S", "P40,SHOP", "E"};
        // The session was opened before the lack of free records became known, so it is closed
        // with "E" although no line was written.
        QTest::newRow("no free record") << 4 << QByteArray("0") << false << 221 << L{"S", "E"};
        // Albania opens the session with a longer command that carries the codes from the prompt,
        // separated by a TAB.
        QTest::newRow("Albania") << 16 << QByteArray("25") << true << 0 << L{"SS,S\tS", "P40,SHOP", "E"};
        // If the codes are refused, no session is opened and no line is sent, but the closing "E"
        // still goes out.
        QTest::newRow("Albania, codes cancelled") << 16 << QByteArray("25") << false << 201 << L{"E"};
        QTest::newRow("Bulgaria has none") << 6 << QByteArray("25") << false << 0 << L{"P40,SHOP"};
    }
    void lineSessions()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QByteArray, freeRecords);
        QFETCH(bool, acceptCodes);
        Connected c(country);
        QVERIFY(c.ok);
        c.d.firm = 1;
        c.install();
        // Looks only at the first letter, so the plain "S" and the longer Albanian form both get
        // the number of free records. Every other command gets an empty answer.
        c.d.emulator->setHandler(181, [freeRecords](const QByteArray &data) {
            EmulatorReply r;
            r.data = data.startsWith('S') ? freeRecords : QByteArray();
            return r;
        });
        c.d.prompts.acceptCodes = acceptCodes;
        c.d.show(DocTable::Lines, {fixture::row(DocTable::Lines, {"", "SHOP"})});
        QTEST(int(progLinesRow(c.d.codecs, *c.d.session, 0, true)), "result");
        QList<QByteArray> sent;
        // Takes the requests of all commands, not those of 149 alone, because the test is about
        // the order of the session commands around the line.
        for (const fixture::Request &r : c.d.requests())
            sent << r.data;
        QTEST(sent, "sent");
    }

    void leftoverSessionAbandoned()
    {
        Connected c(Country::Poland);
        QVERIFY(c.ok);
        c.install();
        // The device reports an open session after "S".
        c.d.emulator->setHandler(181, [](const QByteArray &data) {
            EmulatorReply r;
            r.data = data == "S" ? QByteArray("10") : QByteArray();
            // The last status byte is C0, which is 80 with bit 40 added. This bit reports the open
            // session, while the other bytes carry only the top bit.
            r.status = data == "S" ? QByteArray::fromHex("8080808080C0") : QByteArray();
            return r;
        });
        c.d.show(DocTable::Lines, {fixture::row(DocTable::Lines, {"", "SHOP"})});
        QCOMPARE(int(progLinesRow(c.d.codecs, *c.d.session, 0, true)), 0);
        QList<QByteArray> sent;
        for (const fixture::Request &r : c.d.requests())
            sent << r.data;
        // The old session is abandoned with "A" and a new one is opened. The handler reports an
        // open session after the second "S" too, so the list also proves that abandoning is tried
        // once and does not loop.
        QCOMPARE(sent, QList<QByteArray>({"S", "A", "S", "P40,SHOP", "E"}));
    }

    // ---- comment lines -----------------------------------------------------

    void commentLines_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QByteArray>("program");
        QTest::newRow("Bulgaria") << 6 << QByteArray("R600") << QByteArray("P600,Hello");
        QTest::newRow("Kenya") << 3 << QByteArray("R600") << QByteArray("P600,Hello");
        QTest::newRow("Romania") << 9 << QByteArray("R600") << QByteArray("P600,Hello");
        QTest::newRow("Kazakhstan") << 11 << QByteArray("R400") << QByteArray("P400,Hello");
        QTest::newRow("Poland") << 4 << QByteArray("R0") << QByteArray("P0,Hello");
        QTest::newRow("Macedonia") << 7 << QByteArray("R0") << QByteArray("P0,Hello");
        QTest::newRow("Moldova") << 12 << QByteArray("R0") << QByteArray("P0,Hello");
        QTest::newRow("generic") << 1 << QByteArray("R0") << QByteArray("P0,Hello");
    }
    void commentLines()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, program);
        Connected c(country);
        QVERIFY(c.ok);
        c.install();
        auto &t = c.d.show(DocTable::Texts, {fixture::row(DocTable::Texts, {"1", "Hello"})});
        QCOMPARE(int(progTextsRow(c.d.codecs, *c.d.session, 0, true)), 0);
        // Emptied after programming, so that "Hello" has to be read back from the device.
        t.setCell(0, 1, "");
        QCOMPARE(int(readTextsRow(c.d.codecs, *c.d.session, 0, true, 0)), 0);
        QCOMPARE(c.d.requestData(149), QList<QByteArray>({program, read}));
        QCOMPARE(t.rows.at(0), fixture::row(DocTable::Texts, {"1", "Hello", " OK"}));
    }

    void commentLineFailures()
    {
        Connected c(Country::Poland);
        QVERIFY(c.ok);
        // Line 0 has no device parameter outside the offset countries; "x" is no number.
        auto &t = c.d.show(DocTable::Texts,
                           {fixture::row(DocTable::Texts, {"0", "a"}), fixture::row(DocTable::Texts, {"x", "b"}),
                            fixture::row(DocTable::Texts, {"1", "old"})});
        QCOMPARE(int(progTextsRow(c.d.codecs, *c.d.session, 0, true)), 202);
        QCOMPARE(int(progTextsRow(c.d.codecs, *c.d.session, 1, true)), 202);
        c.d.answer(149, "NEW", fixture::deviceErrorStatus(3));
        QCOMPARE(int(readTextsRow(c.d.codecs, *c.d.session, 0, true, 2)), 204);
        // Unlike header and footer lines, a comment line that arrives with a device error is not
        // taken over, and the row keeps its old text.
        QCOMPARE(t.cell(2, 1), QStringLiteral("old"));
        // The only request is the one for reading, which proves that the two failed rows sent
        // nothing.
        QCOMPARE(c.d.requestData(149), QList<QByteArray>({"R0"}));
        QCOMPARE(c.d.codecs.errorCount, 3);
        // Takes the table away from the codecs. Reading then stops with 249 before the device is
        // asked.
        c.d.codecs.setTable(DocTable::Texts, nullptr);
        QCOMPARE(int(readTextsRow(c.d.codecs, *c.d.session, 0, true, 0)), 249);
        QVERIFY(c.d.requests().isEmpty());
    }

    // ---- additional taxes --------------------------------------------------

    void additionalTaxes()
    {
        Connected c(Country::Romania);
        QVERIFY(c.ok);
        c.install();
        // The line end belongs to the stored text and has to be removed when it is read, or it
        // would show up in the cell and in the label.
        c.tables->setText(401, "Tourist tax\r\n");
        c.tables->setText(404, "Eco");
        auto &t =
            c.d.show(DocTable::AdditionalTaxes,
                     {fixture::row(DocTable::AdditionalTaxes, {"1"}), fixture::row(DocTable::AdditionalTaxes, {"4"})});
        // The index counts from 0 and the parameters from 401, so index 3 reads 404. The last
        // argument is the table row, which here differs from the index.
        QCOMPARE(int(readAdditionalTaxesRow(c.d.codecs, *c.d.session, 3, true, 1)), 0);
        QCOMPARE(int(readAdditionalTaxesRow(c.d.codecs, *c.d.session, 0, true, 0)), 0);
        QCOMPARE(c.d.requestData(149), QList<QByteArray>({"R404", "R401"}));
        QCOMPARE(t.cell(0, 1), QStringLiteral("Tourist tax"));
        // Index 3 into an empty list came first; index 0 then replaced it.
        QCOMPARE(c.d.codecs.additionalTaxLabels, QStringList({"1 - Tourist tax"}));

        // When programming, the parameter comes from the number in the first cell and not from the
        // row. Row 0 with number 2 is written to 402.
        t.setCell(0, 0, "2");
        t.setCell(0, 1, "Resort");
        QCOMPARE(int(progAdditionalTaxesRow(c.d.codecs, *c.d.session, 0, true)), 0);
        QCOMPARE(c.d.requestData(149), QList<QByteArray>({"P402,Resort"}));
        QCOMPARE(c.tables->text(402), QByteArray("Resort"));
        QCOMPARE(int(readAdditionalTaxesRow(c.d.codecs, *c.d.session, 1, true, 1)), 0);
        QCOMPARE(t.cell(1, 1), QStringLiteral("Resort"));
        QCOMPARE(c.d.requestData(149), QList<QByteArray>({"R402"}));
        // The read of index 1 appended a label of its own. Removing it leaves the label that
        // programming changed.
        c.d.codecs.additionalTaxLabels.removeLast();
        // Romania rebuilds the label of the row index.
        QCOMPARE(c.d.codecs.additionalTaxLabels, QStringList({"1 - Resort"}));

        t.setCell(1, 0, "2a");
        // The whole cell has to be a number. Accepting the leading 2 of "2a" would overwrite the
        // tax in parameter 402.
        QCOMPARE(int(progAdditionalTaxesRow(c.d.codecs, *c.d.session, 1, true)), 202);
        QVERIFY(c.d.requests().isEmpty());
    }

    void additionalTaxWithoutTab()
    {
        Connected c(Country::Bulgaria);
        QVERIFY(c.ok);
        c.install();
        c.tables->setText(401, "Tourist tax");
        // A new document reads the labels before the tab exists.
        QCOMPARE(int(readAdditionalTaxesRow(c.d.codecs, *c.d.session, 0, true, 0)), 0);
        QCOMPARE(c.d.codecs.additionalTaxLabels, QStringList({"1 - Tourist tax"}));
        c.d.answer(149, "Other", fixture::deviceErrorStatus(4));
        QCOMPARE(int(readAdditionalTaxesRow(c.d.codecs, *c.d.session, 0, true, 0)), 204);
        // After a device error the old label stays, so "Other" does not get into the list. The
        // error is counted even though there is no table row to mark.
        QCOMPARE(c.d.codecs.additionalTaxLabels, QStringList({"1 - Tourist tax"}));
        QCOMPARE(c.d.codecs.errorCount, 1);
    }

    // ---- measuring units and packings --------------------------------------

    void measuresAnswer_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("f1");
        QTest::addColumn<QByteArray>("f2");
        QTest::addColumn<QByteArray>("f3");
        // The number is followed by a comma, the name and the second value by a TAB between them.
        // The line end is cut from the last field.
        QTest::newRow("Bulgaria") << 6 << QByteArray("0,3,kg\t3\r\n") << true << QByteArray("3") << QByteArray("kg")
                                  << QByteArray("3");
        QTest::newRow("Kazakhstan") << 11 << QByteArray("0,3,166,кг") << true << QByteArray("3") << QByteArray("166")
                                    << QByteArray("кг");
        // An empty answer is accepted and gives empty fields, which is how a unit that does not
        // exist is read.
        QTest::newRow("empty") << 6 << QByteArray() << true << QByteArray() << QByteArray() << QByteArray();
        // The wrong separator makes the answer fail, but the number in field 1 has already been
        // stored by then. Fields 2 and 3 stay empty.
        QTest::newRow("Kazakhstan with a TAB")
            << 11 << QByteArray("0,3,166\tкг") << false << QByteArray("3") << QByteArray() << QByteArray();
        QTest::newRow("elsewhere with a comma")
            << 4 << QByteArray("0,3,kg,3") << false << QByteArray("3") << QByteArray() << QByteArray();
    }
    void measuresAnswer()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QByteArray, answer);
        AnswerFields f;
        QTEST(parseMeasuresAnswer(answer, doc::measureLayout(countryContext(country)), f), "ok");
        QTEST(f[1], "f1");
        QTEST(f[2], "f2");
        QTEST(f[3], "f3");
    }

    void measureProgramBytes_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QByteArray>("data");
        // An empty name is left out together with its comma. The code comes before the name here,
        // while the other countries send the name first.
        QTest::newRow("Kazakhstan, code only") << 11 << ""
                                               << "166" << QByteArray("P2,166");
        QTest::newRow("Kazakhstan, code and name") << 11 << "KG"
                                                   << "166" << QByteArray("P2,166,KG");
        QTest::newRow("Bulgaria") << 6 << "kg"
                                  << "3" << QByteArray("P2,kg\t3");
        // The TAB is sent even when nothing follows it, so the data still has both fields.
        QTest::newRow("Poland, empty decimal point") << 4 << "szt"
                                                     << "" << QByteArray("P2,szt\t");
    }
    void measureProgramBytes()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QString, name);
        QFETCH(QString, second);
        DeviceContext c;
        c.country = country;
        QTEST(measureProgramData(c, 2, name, second), "data");
    }

    void measuresRoundTrip_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("label");
        // After reading, the Kazakh label also carries the code, joined to the name by a TAB and a
        // bar. The other countries store only number and name.
        QTest::newRow("Kazakhstan") << 11 << "2 - KG\t|166";
        QTest::newRow("Romania") << 9 << "2 - KG";
        QTest::newRow("Kenya") << 3 << "2 - KG";
    }
    void measuresRoundTrip()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QString, label);
        Connected c(country);
        QVERIFY(c.ok);
        c.install();
        const doc::DocRow unit = fixture::row(DocTable::Measures, {"2", "KG", "166"});
        auto &t = c.d.show(DocTable::Measures, {fixture::row(DocTable::Measures, {"1", "PC", "0"}), unit});
        // The old text in the second label shows which step changes it: programming in some
        // countries, reading in all the tested ones.
        c.d.codecs.unitLabels = QStringList({"1 - PC", "2 - old"});
        QCOMPARE(int(progMeasuresRow(c.d.codecs, *c.d.session, 1, true)), 0);
        // Romania and Kazakhstan keep the label in step on programming.
        QCOMPARE(c.d.codecs.unitLabels.at(1),
                 country == Country::Kenya ? QStringLiteral("2 - old") : QStringLiteral("2 - KG"));
        // Two empty rows, so that number, name and second value are all filled from the answer, in
        // row 1 only.
        auto &read =
            c.d.show(DocTable::Measures, {fixture::row(DocTable::Measures, {}), fixture::row(DocTable::Measures, {})});
        QCOMPARE(int(readMeasuresRow(c.d.codecs, *c.d.session, 1, true, 1)), 0);
        QCOMPARE(read.rows.at(1), fixture::row(DocTable::Measures, {"2", "KG", "166", " OK"}));
        QCOMPARE(c.d.codecs.unitLabels.at(1), label);
        // The list also holds the programming request, so only the last entry is compared. Index 1
        // asks for unit 2.
        QCOMPARE(c.d.requestData(196).last(), QByteArray("R2"));
        Q_UNUSED(t);
    }

    void measureLabels()
    {
        Connected c(Country::Bulgaria);
        QVERIFY(c.ok);
        c.install();
        c.d.codecs.unitLabels = QStringList({"1 - PC", "2 - KG"});
        // Without the tab the label is still stored; index 4 is appended as the third.
        c.tables->setMeasure(5, {"M", "2"});
        QCOMPARE(int(readMeasuresRow(c.d.codecs, *c.d.session, 4, true, 0)), 0);
        QCOMPARE(c.d.codecs.unitLabels, QStringList({"1 - PC", "2 - KG", "5 - M"}));
        // A missing unit is an empty answer: the row is emptied, the label the number alone.
        auto &t = c.d.show(DocTable::Measures, {fixture::row(DocTable::Measures, {"7", "X", "1"})});
        // Index 6 asks for unit 7, which was never set. The empty answer is a success, so the old
        // "X" must not remain in the row.
        QCOMPARE(int(readMeasuresRow(c.d.codecs, *c.d.session, 6, true, 0)), 0);
        QCOMPARE(t.rows.at(0), fixture::row(DocTable::Measures, {"", "", "", " OK"}));
        QCOMPARE(c.d.codecs.unitLabels.last(), QStringLiteral("7 - "));
        // A Kazakh answer on a Bulgarian device does not parse.
        c.d.answer(196, "0,7,166,KG");
        // The answer has commas where a TAB is expected between name and second value, so it fails
        // with 202 and is counted.
        QCOMPARE(int(readMeasuresRow(c.d.codecs, *c.d.session, 6, true, 0)), 202);
        QCOMPARE(c.d.codecs.errorCount, 1);
    }

    void packings()
    {
        Connected c(Country::Poland);
        QVERIFY(c.ok);
        c.install();
        auto &t = c.d.show(DocTable::Packings, {fixture::row(DocTable::Packings, {"3", "Box, large"})});
        QCOMPARE(int(progPackingsRow(c.d.codecs, *c.d.session, 0, true)), 0);
        // The comma in the name is replaced by a point, because commas separate the fields of this
        // command. The change is permanent: the name is read back as "Box. large".
        QCOMPARE(c.d.requestData(132), QList<QByteArray>({"P3,Box. large"}));
        auto &read = c.d.show(DocTable::Packings, {fixture::row(DocTable::Packings, {})});
        // Packings are asked for by their own number, so 3 means packing 3, with no shift by one
        // as for units.
        QCOMPARE(int(readPackingsRow(c.d.codecs, *c.d.session, 3, true, 0)), 0);
        QCOMPARE(read.rows.at(0), fixture::row(DocTable::Packings, {"3", "Box. large", "0", "0", "0", "0", " OK"}));
        // An empty quantity does not parse.
        c.d.answer(132, "P,3,Box,,1,2,3");
        // The name is followed directly by an empty field. It is not read as 0 but makes the whole
        // answer fail.
        QCOMPARE(int(readPackingsRow(c.d.codecs, *c.d.session, 3, true, 0)), 202);
        QCOMPARE(c.d.codecs.errorCount, 1);
        Q_UNUSED(t);
    }

    void packingsOnlyInPoland()
    {
        Connected c(Country::Bulgaria);
        QVERIFY(c.ok);
        c.d.show(DocTable::Packings, {fixture::row(DocTable::Packings, {"3", "Box"})});
        // In other countries both calls return 0 and send nothing, so a caller cannot tell from
        // the result that the command was skipped.
        QCOMPARE(int(readPackingsRow(c.d.codecs, *c.d.session, 3, true, 0)), 0);
        QCOMPARE(int(progPackingsRow(c.d.codecs, *c.d.session, 0, true)), 0);
        QVERIFY(c.d.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTextCodecs)
#include "tst_textcodecs.moc"
