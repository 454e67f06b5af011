// System parameters (150) and communication parameters (188): names, answers,
// request bytes, and reading and programming rows against the emulated device.
#include "tests/tables/codecfixture.h"
#include "testsupport/fetchcountry.h"

#include "emulator/tables/paramtables.h"
#include "tables/commparams.h"
#include "tables/paramcodecs.h"
#include "testsupport/devicecontexts.h"

using namespace tbl;
using doc::DocTable;

namespace {
// Makes a context without a connected device. Every caller passes a model that is a local variable
// of its own test function, so the model outlives the context, which is returned by value.
DeviceContext contextOf(Country country, CEcrFirmPars *model)
{
    DeviceContext c;
    c.country = country;
    c.setModel(model);
    return c;
}
}

// Qt Test runs each private slot as a test of its own, once per row when a slot of the same name
// ending in _data supplies rows. The early tests call the parsing, naming and request-building
// functions directly; the later ones send frames through fixture::Device and compare both the
// table rows and the request bytes the emulated device received. The class has no fields, so no
// test depends on what another left behind, and tests can be added or moved freely.
class TestParamCodecs : public QObject
{
    Q_OBJECT
private slots:
    // ---- answers and request data ------------------------------------------

    void valueAnswer_data()
    {
        // The answer is split at its first comma only: "5,0,1,2" gives number "5" and value
        // "0,1,2". An answer ending in its comma is still valid and has an empty value.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("plain") << QByteArray("2,4") << true << QByteArray("2") << QByteArray("4");
        QTest::newRow("empty value") << QByteArray("12,") << true << QByteArray("12") << QByteArray();
        QTest::newRow("commas stay in the value")
            << QByteArray("5,0,1,2") << true << QByteArray("5") << QByteArray("0,1,2");
        QTest::newRow("no comma") << QByteArray("57") << false << QByteArray() << QByteArray();
    }
    void valueAnswer()
    {
        QFETCH(QByteArray, answer);
        AnswerFields f;
        // Seeded so that the "no comma" row proves the parser clears the value field even when it
        // returns false. Without the seed, an old value surviving from the previous answer would
        // go unnoticed.
        f[1] = "stale";
        QTEST(parseParamsAnswer(answer, f), "ok");
        QTEST(f[0], "number");
        QTEST(f[1], "value");
    }

    void descriptionAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alternative");
        QTest::newRow("both") << QByteArray("7\tDET.PRINT\tDetailed") << true << "DET.PRINT"
                              << "Detailed";
        // A single TAB is enough for success: the alternative text is then empty, and that does
        // not count as an error.
        QTest::newRow("one TAB") << QByteArray("7\tName only") << true << "Name only"
                                 << "";
        // The part before the first TAB is not checked as a number: "x" is accepted. Two TABs in a
        // row give an empty name while the alternative is still taken.
        QTest::newRow("empty first") << QByteArray("x\t\ty") << true << ""
                                     << "y";
        QTest::newRow("no TAB") << QByteArray("7 name") << false << ""
                                << "";
    }
    void descriptionAnswer()
    {
        QFETCH(QByteArray, answer);
        // Both outputs start with old text, so the "no TAB" row also proves that a failed parse
        // empties them and does not leave them untouched.
        QString name = "old", alternative = "old";
        QTEST(parseParamsTexts(answer, DeviceContext(), &name, &alternative), "ok");
        QTEST(name, "name");
        QTEST(alternative, "alternative");
    }

    void programData_data()
    {
        // An empty data column stands for a refusal: the function must then return false and leave
        // the output empty. Otherwise the request is "P", the number, a comma and the value.
        QTest::addColumn<int>("country");
        QTest::addColumn<uint>("number");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("plain") << 4 << 2u << "4" << QByteArray("P2,4");
        QTest::newRow("Bulgaria normalises the comma") << 6 << 10u << "1,5" << QByteArray("P10,1.5");
        // 65535 is the largest value 16 bits can hold, so this row and the next one fix both sides
        // of the limit.
        QTest::newRow("largest number") << 9 << 65535u << "1" << QByteArray("P65535,1");
        // Used to wrap round to P1 and program another parameter.
        QTest::newRow("65537 refused") << 6 << 65537u << "4" << QByteArray();
    }
    void programData()
    {
        const Country country = fetchedCountry("country");
        QFETCH(uint, number);
        QFETCH(QString, value);
        QFETCH(QByteArray, data);
        CEcrFirmPars m;
        QByteArray out;
        QCOMPARE(paramProgramData(contextOf(country, &m), number, value, &out), !data.isEmpty());
        QCOMPARE(out, data);
    }

    void parameterCount_data()
    {
        // The fallback passed in is 90, so every row expecting 90 is one where the device's answer
        // must be ignored. The count is taken only when the result is 0, the answer starts with
        // "C" and the number is plausible.
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("count");
        QTest::newRow("device count") << 0 << QByteArray("C46") << 46;
        QTest::newRow("no C") << 0 << QByteArray("46") << 90;
        QTest::newRow("zero") << 0 << QByteArray("C0") << 90;
        // The answer text is well formed here; the non-zero result alone makes it unusable.
        QTest::newRow("failed query") << 204 << QByteArray("C46") << 90;
        // 2000000000 still fits a 32-bit int, so a successful number conversion is not enough: the
        // count must also be checked against an upper bound before anyone loops up to it.
        QTest::newRow("beyond any model") << 0 << QByteArray("C2000000000") << 90;
    }
    void parameterCount()
    {
        QFETCH(int, result);
        QFETCH(QByteArray, answer);
        QTEST(paramCountFromAnswer(quint16(result), answer, 90), "count");
    }

    // ---- captions and names ------------------------------------------------

    void captionTables()
    {
        // Both languages must have the same shape: 72 entries in order, with entry i holding
        // number i + 1. Code that looks up a caption by position relies on this.
        for (bool bg : {false, true}) {
            const QVector<SysParamDesc> &names = sysParamNames(bg);
            QCOMPARE(names.size(), 72);
            for (int i = 0; i < 72; ++i) {
                QCOMPARE(names.at(i).number, i + 1);
                QCOMPARE(names.at(i).dataLength, -1);
                // Compares both ways: the test fails if one of these five numbers gains a text,
                // and also if another number loses its text. The list has to change together with
                // the table.
                QCOMPARE(names.at(i).text.isEmpty(), QList<int>({4, 16, 17, 20, 39}).contains(i + 1));
            }
        }
        QCOMPARE(sysParamNames(true).at(0).text, QStringLiteral("Десетична точка"));
    }

    void captionVariants_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        // The caption of one number can depend on country, language and model type. Number 14
        // differs between Poland and Bulgaria, and number 15 in Bosnia differs between model types
        // 3 and 1.
        QTest::newRow("14 Poland") << 0 << 4 << 0 << 14 << "24 hours control";
        QTest::newRow("14 Bulgaria") << 0 << 6 << 0 << 14 << "Print EJT";
        QTest::newRow("14 Bulgarian language") << 1 << 6 << 0 << 14 << "Печат на ЕКЛ";
        QTest::newRow("15 Bosnia type 3") << 0 << 17 << 3 << 15 << "Currency Rate";
        QTest::newRow("15 Bosnia type 1") << 0 << 17 << 1 << 15 << "Printer Mode";
        // Language 3 has no captions of its own here and gets the English ones, so an unsupported
        // language must not leave the slots empty.
        QTest::newRow("German uses English") << 3 << 6 << 0 << 1 << "Decimal Point";
        QTest::newRow("73 stays empty") << 0 << 6 << 0 << 73 << "";
    }
    void captionVariants()
    {
        QFETCH(int, language);
        const Country country = fetchedCountry("country");
        QFETCH(int, modelType);
        QFETCH(int, number);
        std::array<QString, 90> captions;
        // The loader must overwrite every slot it has no caption for. Numbers 0 and 73 lie outside
        // the 72 names, and without this fill they would be empty even if the loader never touched
        // them.
        captions.fill(QStringLiteral("stale"));
        loadFieldCaptions(captions, language, country, familyModel(modelType, country).traits());
        QTEST(captions[size_t(number)], "caption");
        // The array is indexed directly by parameter number, so slot 0 has no parameter and must
        // stay empty.
        QVERIFY(captions[0].isEmpty());
    }

    void captionIndex_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("index");
        // The index turns a device's own parameter number into a caption slot. Type 10 in Bulgaria
        // maps 6 to 71 and elsewhere to 10, whereas type 0 uses the number unchanged, as 57 to 57.
        QTest::newRow("type 10 Bulgaria") << 10 << 6 << 6 << 71;
        QTest::newRow("type 10 elsewhere") << 10 << 4 << 6 << 10;
        QTest::newRow("type 9") << 9 << 6 << 6 << 8;
        QTest::newRow("type 1 Bulgaria above 26") << 1 << 6 << 27 << 51;
        QTest::newRow("other type") << 0 << 6 << 57 << 57;
        // Numbers the index tables do not reach get no caption.
        QTest::newRow("type 9 beyond the table") << 9 << 6 << 27 << -1;
        QTest::newRow("type 1 beyond the table") << 1 << 4 << 28 << -1;
        QTest::newRow("type 1 number 0") << 1 << 4 << 0 << -1;
        // The caption array in captionVariants() has 90 slots, 0 to 89, so 90 is the first number
        // past its end. Callers must test for -1 before using the result as an index.
        QTest::newRow("beyond the captions") << 0 << 6 << 90 << -1;
        QTest::newRow("negative") << 0 << 6 << -3 << -1;
    }
    void captionIndex()
    {
        QFETCH(int, modelType);
        const Country country = fetchedCountry("country");
        QFETCH(int, number);
        QTEST(fieldCaptionIndex(deviceContext(country, familyModel(modelType, country)), number), "index");
    }

    void infoTexts()
    {
        CEcrFirmPars m;
        // The model is changed several times below, and each change is followed by a new
        // contextOf() call before the changed model's texts are checked.
        m.modelType = 11;
        const DeviceContext bg = contextOf(Country::Bulgaria, &m);
        QVERIFY(paramInfoText(bg, "CLICHE LINES").startsWith("Number of header lines"));
        QVERIFY(paramInfoText(bg, "Scales type").startsWith("Not used. Enter 1 digit (2 by default)"));
        // A parameter the model does not use keeps its normal description, with "Not used. " put
        // in front of it.
        QVERIFY(paramInfoText(bg, "Number ECR").startsWith("Not used. Serial FD number in the store: Enter 2 digits"));
        QVERIFY(paramInfoText(bg, "Number FUVAS").startsWith("Serial FD number in the store: "));
        // The list of choices follows on a new line, and its entries run together with no
        // separator: "01 (1200)02 (2400)" and so on.
        QVERIFY(paramInfoText(bg, "RS1:")
                    .endsWith("\n01 (1200)02 (2400)03 (4800)04 (9600)05 (14400)06 (19200)07 (28800)08 (38400)09 "
                              "(57600)10 (115200)"));
        QCOMPARE(paramInfoText(bg, " Decimal point"), QString()); // names are not trimmed
        m.modelType = 0;
        m.ident.firmver = "Orbix ONL03AZ_EUR 1.0";
        const DeviceContext eur = contextOf(Country::Bulgaria, &m); // the traits come with the context
        QVERIFY(paramInfoText(eur, "SCALES TYPE").contains("3 - 'myPOS' protocol, 4 - 'CAS' protocol"));
        QVERIFY(paramInfoText(eur, "Advert. type").startsWith("Not used. Enter 2 digits (11 by default)"));
        m.modelType = 13;
        QVERIFY(paramInfoText(contextOf(Country::Bulgaria, &m), "Detailed print").startsWith("Enter 3 digits"));

        const DeviceContext kz = contextOf(Country::Kazakhstan, &m);
        QVERIFY(paramInfoText(kz, "Dec.point").startsWith("Enter 1 digit (0 by default)"));
        // Letter case matters for Kazakhstan: the upper-case name finds nothing, although the same
        // spelling found its text for Bulgaria above.
        QCOMPARE(paramInfoText(kz, "CLICHE LINES"), QString());
        QCOMPARE(paramInfoText(kz, "Cliche lines"), paramInfoText(bg, "Cliche lines"));
        QCOMPARE(paramInfoText(contextOf(Country::Poland, &m), "Decimal point"), QString());

        // Both ". " and "; " end a line, and the semicolon is turned into a full stop, so the
        // tooltip shows one sentence per line.
        QCOMPARE(paramInfoToolTip("One. Two; Three"), QStringLiteral("One.\nTwo.\nThree"));
    }

    void rowEditors_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("maximum");
        QTest::newRow("Moldova online 24") << 12 << 1 << 24 << int(RowEditor::Double) << 99.99;
        // The editor is chosen by country, variant and number together: in Moldova number 27 takes
        // whole numbers on variant 1 but decimals up to 99.99 on variant 0.
        QTest::newRow("Moldova online 26") << 12 << 1 << 26 << int(RowEditor::Int) << 360.0;
        // 9999999999 is above the 32-bit limit of 4294967295, which is why these rows need the
        // LongLong editor and not Int.
        QTest::newRow("Moldova online other") << 12 << 1 << 27 << int(RowEditor::LongLong) << 9999999999.0;
        QTest::newRow("Moldova offline 27") << 12 << 0 << 27 << int(RowEditor::Double) << 99.99;
        QTest::newRow("Poland 10") << 4 << 0 << 10 << int(RowEditor::Double) << 999.999999;
        QTest::newRow("Poland other") << 4 << 0 << 11 << int(RowEditor::LongLong) << 9999999999.0;
        // None means that the row sets no editor of its own, so the maximum of 0 is not a limit on
        // what may be typed.
        QTest::newRow("Bulgaria keeps the columns' editors") << 6 << 0 << 10 << int(RowEditor::None) << 0.0;
    }
    void rowEditors()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(int, number);
        const CEcrFirmPars model =
            catalogueModel([&](const CEcrFirmPars &r) { return r.country == country && r.variant == variant; });
        // Stops the test if the lookup gave a model of another country, because the editor checks
        // below would then be testing the wrong rules.
        QCOMPARE(model.country, country);
        const RowEditor e = paramRowEditor(deviceContext(country, model), number);
        QTEST(int(e.kind), "kind");
        QTEST(e.maximum, "maximum");
    }

    void commNames_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("Kenya 3") << 3 << 3 << "Tax Server";
        QTest::newRow("Poland 3") << 4 << 3 << "Azure Web API";
        QTest::newRow("Albania 3") << 16 << 3 << "FTP IP";
        QTest::newRow("Bulgaria 3") << 6 << 3 << "Server IP";
        QTest::newRow("Bulgaria 7") << 6 << 7 << "GPRS Context ID";
        // Poland is not among the listed country codes, so it gets the whole text with the list.
        // Bulgaria is listed (BG), so it sees only "GPRS Context ID" in the row above.
        QTest::newRow("Poland 7") << 4 << 7 << "GPRS Context ID (AT BG CZ ET GE KZ RO TZ)";
        QTest::newRow("Poland 12") << 4 << 12
                                   << "DNS1 (ET GE MD RO TZ), Update Server IP 'storage' (BG), Server DNS (KZ)";
        // When one number has several meanings, a listed country gets only its own part: KZ picks
        // "Server DNS" and RO picks "DNS1" out of the long text shown for Poland.
        QTest::newRow("Kazakhstan 12") << 11 << 12 << "Server DNS";
        QTest::newRow("Romania 12") << 9 << 12 << "DNS1";
        QTest::newRow("Moldova 58") << 12 << 58 << "ICCID";
        QTest::newRow("Macedonia 8") << 7 << 8 << "GPRS APN";
        QTest::newRow("Bulgaria 23") << 6 << 23 << "Daylight Saving Enabled (AL)";
        QTest::newRow("Kazakhstan 48") << 11 << 48 << "DHCP";
        QTest::newRow("Austria 48") << 35 << 48 << "Test Host";
        QTest::newRow("Austria 42") << 35 << 42 << "AT COPS Test Command";
        QTest::newRow("Russia, empty code") << 0 << 7 << "GPRS Context ID";
        // A number from the valid range with no text is named by its own digits. Outside it, at 0
        // and at 128, the name is empty.
        QTest::newRow("number only") << 6 << 16 << "16";
        QTest::newRow("127") << 6 << 127 << "127";
        QTest::newRow("128 has none") << 6 << 128 << "";
        QTest::newRow("0 has none") << 6 << 0 << "";
    }
    void commNames()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, number);
        QTEST(commParamName(number, country), "name");
    }

    void commProgramData_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("decimal") << "1,5" << QByteArray("P8,1.5");
        // Every comma is replaced, not only the first, so a communication value can never carry
        // one to the device.
        QTest::newRow("every comma") << "a,b,c" << QByteArray("P8,a.b.c");
        QTest::newRow("placeholder: nothing") << "------------" << QByteArray();
        // Only the exact placeholder of twelve hyphens counts as "nothing to send". With eleven,
        // the text is an ordinary value and goes out unchanged.
        QTest::newRow("eleven hyphens go") << "-----------" << QByteArray("P8,-----------");
    }
    void commProgramData()
    {
        QFETCH(QString, value);
        CEcrFirmPars m;
        QTEST(commParamProgramData(contextOf(Country::Bulgaria, &m), 8, value), "data");
    }

    // The program frame: a number cell that is not a number sends nothing.
    void programNumberCells_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("result");
        QTest::newRow("letters") << "2a" << 202;
        QTest::newRow("negative") << "-1" << 202;
        QTest::newRow("empty") << "" << 202;
        QTest::newRow("out of 16 bits") << "65537" << 202;
        QTest::newRow("good") << "2" << 0;
    }
    void programNumberCells()
    {
        QFETCH(QString, number);
        QFETCH(int, result);
        fixture::Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        installParamTables(*d.emulator, EmulatedTableLayout::fromModel(d.model));
        // Only the number and value cells matter for programming; the name and alternative text
        // between them may be empty.
        auto &t = d.show(DocTable::Params, {fixture::row(DocTable::Params, {number, "", "", "4"})});
        QCOMPARE(int(progParamsRow(d.codecs, *d.session, 0)), result);
        QCOMPARE(d.requestData(150).size(), result == 0 ? 1 : 0);
        // The default of 999 makes a missing result fail the comparison. With the usual default of
        // 0, a row that was never given a result would look successful.
        QCOMPARE(t.results.value(0, 999), quint16(result));
        QCOMPARE(d.codecs.errorCount, result == 0 ? 0 : 1);
    }

    // ---- through the emulated device ---------------------------------------

    // Program then read gives the same row, in the device's code page.
    // The value travels as typed; only Bulgaria turns its decimal comma into ".".
    void systemParamValues_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("Bulgaria") << 6 << QByteArray("P47,1.5") << "1.5";
        QTest::newRow("Poland") << 4 << QByteArray("P47,1,5") << "1,5";
        QTest::newRow("Romania") << 9 << QByteArray("P47,1,5") << "1,5";
        QTest::newRow("Kazakhstan") << 11 << QByteArray("P47,1,5") << "1,5";
        QTest::newRow("Kenya") << 3 << QByteArray("P47,1,5") << "1,5";
        QTest::newRow("Macedonia") << 7 << QByteArray("P47,1,5") << "1,5";
        QTest::newRow("Moldova") << 12 << QByteArray("P47,1,5") << "1,5";
        QTest::newRow("generic") << 1 << QByteArray("P47,1,5") << "1,5";
    }
    void systemParamValues()
    {
        const Country country = fetchedCountry("country");
        fixture::Device d(country);
        QVERIFY(d.connect());
        installParamTables(*d.emulator, EmulatedTableLayout::fromModel(d.model));
        // Has to come before the read: readParamsRow() takes the name from these captions when the
        // device supplies none, which the last check of this test relies on.
        loadFieldCaptions(d.codecs.fieldCaptions, 0, country, d.model.traits());
        d.show(DocTable::Params, {fixture::row(DocTable::Params, {"47", "", "", "1,5"})});
        QCOMPARE(int(progParamsRow(d.codecs, *d.session, 0)), 0);
        // value(0) yields an empty array when nothing was sent, so a missing request shows up as a
        // failed comparison and not as an index out of range.
        QTEST(d.requestData(150).value(0), "sent");
        // Showing a fresh table means the row read back is row 0 and its cells come from the
        // device, not from the text typed for programming.
        auto &read = d.show(DocTable::Params);
        QCOMPARE(int(readParamsRow(d.codecs, *d.session, 47, true, -1)), 0);
        QTEST(read.cell(0, 3), "readBack");
        // No name from the device: the caption of the number.
        QCOMPARE(read.cell(0, 1), QStringLiteral("Markup Percent [+%]"));
    }

    void systemParamRoundTrip()
    {
        fixture::Device d(Country::Bulgaria, 2);
        d.codec = deviceCodecByName("windows-1251");
        QVERIFY(d.connect());
        auto tables = installParamTables(*d.emulator, EmulatedTableLayout::fromModel(d.model));
        // The device keeps its texts in its code page.
        tables->setSysParam(35, {"0", "From N#", d.codec->fromUnicode(QStringLiteral("Фактури"))});
        // The value is text all the way: the leading zeros of "0000000017" must reach the device
        // and come back, so it must not be converted to a number on either path.
        auto &t = d.show(DocTable::Params, {fixture::row(DocTable::Params, {"35", "", "", "0000000017"})});
        QCOMPARE(int(progParamsRow(d.codecs, *d.session, 0)), 0);
        QCOMPARE(d.requestData(150), QList<QByteArray>({"P35,0000000017"}));
        QCOMPARE(t.cell(0, 5), QStringLiteral(" OK"));

        auto &read = d.show(DocTable::Params);
        QCOMPARE(int(readParamsRow(d.codecs, *d.session, 35, true, -1)), 0);
        // Reading one parameter takes two requests: "R" for the value, then "N" for the name and
        // alternative text. The order is part of the check.
        QCOMPARE(d.requestData(150), QList<QByteArray>({"R35", "N35"}));
        QCOMPARE(read.rows.size(), 1);
        QCOMPARE(read.rows.at(0),
                 fixture::row(
                     DocTable::Params,
                     {"35", "From N#", "Фактури", "0000000017", paramInfoText(d.codecs.context(), "From N#"), " OK"}));
        // The comparison above calls paramInfoText() for its expected cell and would also pass if
        // both sides were empty. This line proves there is a real text.
        QVERIFY(read.cell(0, 4).startsWith("Start of invoice number range"));
        QCOMPARE(read.results.value(0), quint16(0));
        QCOMPARE(d.codecs.errorCount, 0);
    }

    void systemParamNames()
    {
        fixture::Device d(Country::Malta, 10);
        QVERIFY(d.connect());
        auto tables = installParamTables(*d.emulator, EmulatedTableLayout::fromModel(d.model));
        tables->setSysParam(13, {"1", "Print RA", "RA/PO"});
        // Neither a name nor an alternative is stored, which forces the fallback to the captions.
        // The value "00" must keep both digits.
        tables->setSysParam(6, {"00", "", ""});
        loadFieldCaptions(d.codecs.fieldCaptions, 0, Country::Malta, d.model.traits());
        auto &t = d.show(DocTable::Params);
        QCOMPARE(int(readParamsRow(d.codecs, *d.session, 13, true, -1)), 0);
        QCOMPARE(int(readParamsRow(d.codecs, *d.session, 6, true, -1)), 0);
        // Malta's 13 is reserved whatever the device says; 6 falls back to the captions.
        QCOMPARE(t.cell(0, 1), QStringLiteral("Reserved"));
        // Only the name is replaced by "Reserved"; the alternative text still comes from the
        // device.
        QCOMPARE(t.cell(0, 2), QStringLiteral("RA/PO"));
        QCOMPARE(t.cell(1, 1), QStringLiteral("Enable/Disable definite operations"));
        QCOMPARE(t.cell(1, 3), QStringLiteral("00"));
    }

    void systemParamAnswers_data()
    {
        QTest::addColumn<QByteArray>("valueAnswer");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("counted");
        // An empty value is a success that leaves the table alone, while an answer without a comma
        // is an error that is counted. In the third row the value is still shown although the call
        // fails with 204.
        QTest::newRow("empty value adds no row") << QByteArray("9,") << QByteArray() << 0 << 0 << 0;
        QTest::newRow("no comma") << QByteArray("9") << QByteArray() << 202 << 0 << 1;
        QTest::newRow("device error still fills")
            << QByteArray("9,1") << fixture::deviceErrorStatus(12) << 204 << 1 << 1;
    }
    void systemParamAnswers()
    {
        QFETCH(QByteArray, valueAnswer);
        QFETCH(QByteArray, status);
        fixture::Device d(Country::Poland);
        QVERIFY(d.connect());
        // Replaces the normal handling of command 150. Only "R" requests get the answer and status
        // under test; the request for texts gets a valid reply, so any error found comes from the
        // value request alone.
        d.emulator->setHandler(150, [valueAnswer, status](const QByteArray &data) {
            EmulatorReply r;
            r.data = data.startsWith('R') ? valueAnswer : QByteArray("9\tRS1\t");
            r.status = data.startsWith('R') ? status : QByteArray();
            return r;
        });
        auto &t = d.show(DocTable::Params);
        QTEST(int(readParamsRow(d.codecs, *d.session, 9, true, -1)), "result");
        QTEST(int(t.rows.size()), "rows");
        QTEST(d.codecs.errorCount, "counted");
    }

    void systemParamSkips()
    {
        fixture::Device d(Country::Bulgaria, 11);
        QVERIFY(d.connect());
        installParamTables(*d.emulator, EmulatedTableLayout::fromModel(d.model));
        d.show(DocTable::Params);
        QList<QByteArray> asked;
        // All 30 calls must return 0, including those for numbers this model skips: a skip is not
        // an error and does not count as a failed row.
        for (int n = 1; n <= 30; ++n)
            QCOMPARE(int(readParamsRow(d.codecs, *d.session, n, false, -1)), 0);
        for (const QByteArray &r : d.requestData(150))
            asked << r;
        QCOMPARE(asked.size(), 14);
        // Checks the edges as well as the total: 13 is asked but 14 is not, and 27 is skipped but
        // 28 is asked.
        QVERIFY(!asked.contains("R8") && !asked.contains("R14") && !asked.contains("R27"));
        QVERIFY(asked.contains("R28") && asked.contains("R13"));
    }

    void systemParamCountFromDevice()
    {
        fixture::Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        EmulatedTableLayout layout;
        // Differs from the fallback of 90 passed below, so a result of 46 can only have come from
        // the device.
        layout.paramCount = 46;
        installParamTables(*d.emulator, layout);
        QCOMPARE(readParamsCount(*d.session, 90), 46);
    }

    void commParamRoundTrip_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("name");
        QTest::newRow("Kenya") << 3 << "Tax Server";
        QTest::newRow("Poland") << 4 << "Azure Web API";
        QTest::newRow("Bulgaria") << 6 << "Server IP";
        QTest::newRow("Romania") << 9 << "Server IP";
        QTest::newRow("Kazakhstan") << 11 << "Server IP";
        QTest::newRow("Macedonia") << 7 << "Server IP";
        QTest::newRow("Moldova") << 12 << "Server IP";
        QTest::newRow("Albania") << 16 << "FTP IP";
    }
    void commParamRoundTrip()
    {
        const Country country = fetchedCountry("country");
        fixture::Device d(country);
        QVERIFY(d.connect());
        installParamTables(*d.emulator, EmulatedTableLayout::fromModel(d.model));
        // The value has a comma on purpose. For communication parameters it becomes "." in every
        // country listed above, unlike system parameters, where only Bulgaria does this.
        auto &t = d.show(DocTable::GprsParameters,
                         {fixture::row(DocTable::GprsParameters, {"3", "", "10.0.0,1"}),
                          fixture::row(DocTable::GprsParameters, {"8", "GPRS APN", "------------"})});
        QCOMPARE(int(progGprsParametersRow(d.codecs, *d.session, 0, true)), 0);
        QCOMPARE(int(progGprsParametersRow(d.codecs, *d.session, 1, true)), 0);
        // The placeholder is not sent.
        QCOMPARE(d.requestData(188), QList<QByteArray>({"P3,10.0.0.1"}));
        // The placeholder row sends nothing, yet it is still marked as done, so the user sees a
        // result for each row.
        QCOMPARE(t.cell(1, 3), QStringLiteral(" OK"));

        auto &read = d.show(DocTable::GprsParameters);
        QCOMPARE(int(readGprsParametersRow(d.codecs, *d.session, 3, true, 0)), 0);
        // "R3" is the only request, so the name in the row below is not asked from the device; it
        // depends on the country, as in commNames().
        QCOMPARE(d.requestData(188), QList<QByteArray>({"R3"}));
        QFETCH(QString, name);
        QCOMPARE(read.rows, doc::DocRows({fixture::row(DocTable::GprsParameters, {"3", name, "10.0.0.1", " OK"})}));
    }

    // The device gets the secret; the link's memory of the frame does not keep it.
    void commParamSecretsLeaveNoFrame()
    {
        fixture::Device d(Country::Kazakhstan);
        QVERIFY(d.connect());
        installParamTables(*d.emulator, EmulatedTableLayout::fromModel(d.model));
        d.show(DocTable::GprsParameters,
               {fixture::row(DocTable::GprsParameters, {"11", "", "gprsPw9"}),
                fixture::row(DocTable::GprsParameters, {"54", "", "wifiPw7"}),
                fixture::row(DocTable::GprsParameters, {"66", "", "tok3n42"}),
                fixture::row(DocTable::GprsParameters, {"8", "", "apn.example"})});
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(int(progGprsParametersRow(d.codecs, *d.session, row, true)), 0);
            // All the secrets are looked for after each row, not only the one just sent, so a
            // value kept from an earlier row would be caught too.
            for (const char *secret : {"gprsPw9", "wifiPw7", "tok3n42"})
                QVERIFY2(!d.link->lastFrame.contains(secret), secret);
        }
        QCOMPARE(int(progGprsParametersRow(d.codecs, *d.session, 3, true)), 0);
        // The counter-check: an ordinary value does stay in lastFrame. Without it, the checks
        // above would also pass if lastFrame were never filled.
        QVERIFY(d.link->lastFrame.contains("P8,apn.example"));
        QCOMPARE(d.requestData(188),
                 QList<QByteArray>({"P11,gprsPw9", "P54,wifiPw7", "P66,tok3n42", "P8,apn.example"}));
    }

    void commParamRefused()
    {
        fixture::Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto &t = d.show(DocTable::GprsParameters);
        // Not allowed in this mode: the row exists with only its result.
        d.answer(188, QByteArray(), QByteArray::fromHex("808280808080"));
        // A refused command returns 207 and is counted once in errorCount, which the last line of
        // this test relies on.
        QCOMPARE(int(readGprsParametersRow(d.codecs, *d.session, 5, true, 0)), 207);
        QCOMPARE(t.rows.size(), 1);
        QCOMPARE(t.cell(0, 0), QString());
        QVERIFY(t.cell(0, 3).startsWith("Command Not Allowed"));
        // No comma in the answer: no row.
        d.answer(188, "5");
        // Unlike readParamsRow(), which returns 202 for an answer without a comma, this call
        // returns 0. The row count and the error count both stay at 1, left by the refused read
        // before.
        QCOMPARE(int(readGprsParametersRow(d.codecs, *d.session, 5, true, 1)), 0);
        QCOMPARE(t.rows.size(), 1);
        QCOMPARE(d.codecs.errorCount, 1);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The .moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestParamCodecs)
#include "tst_paramcodecs.moc"
