// Table sizes (128) and tax groups (97 read, 96 program), against the emulated device.
#include "tests/tables/codecfixture.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/countryrules.h"
#include "emulator/tables/paramtables.h"
#include "tables/taxcodecs.h"
#include "testsupport/devicecontexts.h"

using namespace tbl;
using doc::DocTable;

namespace {
// The model is dereferenced for its country, so it must not be null. Country is set here as well
// as the model, so a test that changes the country must do so before building the context.
DeviceContext contextOf(CEcrFirmPars *m)
{
    DeviceContext c;
    c.country = m->country;
    c.setModel(m);
    return c;
}

// Every field gets its own comma, the last one included. Field i holds 100 + i, except field 4,
// which holds fixedTax. So sizesAnswer(24) starts "100,101,102,103,,105" and a parser that reads
// the tax count from field 3 must find 103.
QByteArray sizesAnswer(int fields, const QByteArray &fixedTax = QByteArray())
{
    QByteArray a;
    for (int i = 0; i < fields; ++i)
        a += (i == 4 ? fixedTax : QByteArray::number(i + 100)) + ',';
    return a;
}

// The group label in cell 0 stays empty because programming takes the rates from cell 1. An empty
// list gives a table with no rows.
doc::DocRows taxRows(const QStringList &rates)
{
    doc::DocRows rows;
    for (const QString &r : rates)
        rows.append(fixture::row(DocTable::Taxes, {"", r}));
    return rows;
}

// Collects cell 1 of each row, the same cell taxRows fills, so rates that were read can be
// compared in one step with the rates expected.
QStringList rateColumn(const tbl::DocRowTable &t)
{
    QStringList out;
    for (const doc::DocRow &r : t.rows)
        out << r.at(1);
    return out;
}
}

class TestTaxCodecs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row. The stop flag is reached
    // through a shared accessor, so one left set would carry over into the next case.
    void init() { linkState().clearStop(); }

    // ---- table sizes -------------------------------------------------------

    void tableSizesIntoLimits()
    {
        fixture::Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        // Zeroed first, so that the later comparison with the device's department count can pass
        // only if the answer was really stored.
        d.model.limits.deptscnt = 0;
        QCOMPARE(int(readTableSizes(d.codecs, *d.session)), 0);
        QCOMPARE(d.requestData(128), QList<QByteArray>({QByteArray()}));
        const CEcrLimits &l = d.model.limits;
        const EmulatorTableSizes device; // what the emulated device reports
        QCOMPARE(l.paymscnt, device.payments);
        QCOMPARE(l.taxescnt, device.taxes);
        QCOMPARE(l.firsttaxedit, 0);
        QCOMPARE(l.prnline, device.printerLine);
        QCOMPARE(l.cmtline, device.commentLine);
        QCOMPARE(l.namelen, device.nameLength);
        QCOMPARE(l.deptscnt, device.departments);
        QCOMPARE(l.artcscnt, device.articles);
        QCOMPARE(l.operscnt, device.operators);
        QCOMPARE(l.paymslen, device.paymentNameLength);
        QCOMPARE(l.fuelscnt, device.fuels);
        // Only a lower bound is checked here: the rows kept for departments must at least cover
        // the count the device reported.
        QVERIFY(l.deptsrows >= l.deptscnt);
    }

    void tableSizesAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("taxes");
        QTest::addColumn<int>("fixed");
        QTest::newRow("24 fields") << sizesAnswer(24) << true << 103 << 0;
        QTest::newRow("fixed first group") << sizesAnswer(24, "E") << true << 103 << 1;
        // One field short is refused, and the tax count keeps the 8 that the test puts there
        // before parsing.
        QTest::newRow("23 fields") << sizesAnswer(23) << false << 8 << 0;
        // Five fields are written out and 19 follow, which makes the 24 needed. The count in field
        // 3 is 4294967295 and must come out as 65535, not as -1 or another negative number.
        QTest::newRow("count beyond 16 bits")
            << QByteArray("0,0,0,4294967295,,") + sizesAnswer(19) << true << 0xFFFF << 0;
        // A count that is not a number becomes 0 and does not fail the answer; only the number of
        // fields decides that.
        QTest::newRow("not a number") << QByteArray("0,0,0,x,,") + sizesAnswer(19) << true << 0 << 0;
    }
    void tableSizesAnswers()
    {
        QFETCH(QByteArray, answer);
        CEcrFirmPars m;
        // A starting value that no accepted row expects, so the refused row can show that the
        // limit was left alone.
        m.limits.taxescnt = 8;
        AnswerFields f;
        QTEST(parseTableSizes(answer, contextOf(&m), m.limits, f), "ok");
        QTEST(m.limits.taxescnt, "taxes");
        QTEST(m.limits.firsttaxedit, "fixed");
    }

    void tableSizesVariant12AndShortAnswer()
    {
        fixture::Device d(Country::Bulgaria, 0, 12);
        QVERIFY(d.connect());
        // Taken before both calls, so the comparison at the end covers the variant that skips the
        // command as well as the answer that fails.
        const CEcrLimits before = d.model.limits;
        QCOMPARE(int(readTableSizes(d.codecs, *d.session)), 0);
        QVERIFY(d.requests().isEmpty());
        // Variant 12 returned 0 without sending anything. With variant 0 the command goes out, so
        // the short answer of 23 fields is really parsed and gives 202.
        d.model.variant = 0;
        d.answer(128, sizesAnswer(23));
        QCOMPARE(int(readTableSizes(d.codecs, *d.session)), 202);
        QVERIFY(d.model.limits == before);
    }

    // ---- tax-rate answers and data -----------------------------------------

    void taxesAnswer_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<QByteArray>>("fields");
        using L = QList<QByteArray>;
        QTest::newRow("four") << 4 << 0 << QByteArray("20.00,9.00,0.00,5.00") << true
                              << L{"20.00", "9.00", "0.00", "5.00"};
        // The rates that did arrive are kept even though the answer is refused, and the missing
        // groups stay empty.
        QTest::newRow("too few") << 4 << 0 << QByteArray("20.00,9.00") << false << L{"20.00", "9.00", "", ""};
        // Rates beyond the model's groups stay out of the last group.
        QTest::newRow("fixed first, one rate too many")
            << 4 << 1 << QByteArray("20.00,9.00,0.00,5.00") << true << L{"20.00", "9.00", "0.00", ""};
        // The surplus rate is cut off at the comma. It must not end up in the only group as
        // "20.00,9.00".
        QTest::newRow("one group, two rates") << 1 << 0 << QByteArray("20.00,9.00") << true << L{"20.00", ""};
        QTest::newRow("trailing comma") << 2 << 0 << QByteArray("20.00,9.00,") << true << L{"20.00", "9.00", ""};
        // With no comma after it, the last rate runs to the end of the answer, so the carriage
        // return stays in the field.
        QTest::newRow("last rate to the end") << 2 << 0 << QByteArray("20.00,9.00\r") << true << L{"20.00", "9.00\r"};
        // With a count of 0 the result is false, yet the fields are still split and filled. A
        // caller has to look at the result and not at the fields.
        QTest::newRow("no count") << 0 << 0 << QByteArray("1,2") << false << L{"1", "2", ""};
    }
    void taxesAnswer()
    {
        QFETCH(int, count);
        QFETCH(int, fixed);
        QFETCH(QByteArray, answer);
        QFETCH(QList<QByteArray>, fields);
        CEcrFirmPars m;
        m.limits.taxescnt = count;
        m.limits.firsttaxedit = fixed;
        AnswerFields f;
        QTEST(parseTaxesAnswer(answer, contextOf(&m), f), "ok");
        // Only the fields listed in the data row are compared. An empty string at the end of a
        // list is there to prove that nothing was written one past the last group.
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(f[i], fields.at(i));
    }

    // A device count above the 50 answer fields never writes past the last one.
    void taxCountBounded()
    {
        CEcrFirmPars m;
        m.limits.taxescnt = 70;
        QByteArray answer;
        for (int i = 0; i < 70; ++i)
            answer += QByteArray::number(i) + ',';
        AnswerFields f;
        QVERIFY(parseTaxesAnswer(answer, contextOf(&m), f));
        QCOMPARE(f[48], QByteArray("48"));
        // The last field must hold its own rate alone. If the remainder of the answer were stored
        // in it, it would read "49,50,51" and so on.
        QCOMPARE(f[49], QByteArray("49"));
        // The row count has the same bound as the parser, so a table never asks for a field that
        // the answer cannot hold.
        QCOMPARE(taxRowCount(contextOf(&m)), 50);
    }

    void rateData_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<QByteArray>("data");
        // The empty third rate ends the data. The first two go out with a comma after each, giving
        // "20.00,9.00,", and the "5,00" behind the gap is not sent.
        const QStringList decimalCommas{"20,00", "9,00", "", "5,00"};
        // "," became "." only in Bulgaria; elsewhere "9,00" went out as two rates.
        QTest::newRow("Bulgaria") << 6 << decimalCommas << QByteArray("20.00,9.00,");
        QTest::newRow("Poland") << 4 << decimalCommas << QByteArray("20.00,9.00,");
        QTest::newRow("Romania") << 9 << decimalCommas << QByteArray("20.00,9.00,");
        QTest::newRow("Kenya") << 3 << decimalCommas << QByteArray("20.00,9.00,");
        QTest::newRow("Macedonia") << 7 << decimalCommas << QByteArray("20.00,9.00,");
        QTest::newRow("Moldova") << 12 << decimalCommas << QByteArray("20.00,9.00,");
        // The words shown in the table are turned back into the numbers the device uses: "Not
        // Used" becomes -1 and "Free Value" becomes -2, while 12 passes unchanged.
        QTest::newRow("Kazakhstan, special values")
            << 11 << QStringList{"Not Used", "Free Value", "12"} << QByteArray("-1,-2,12");
        QTest::newRow("Kenya keeps the words") << 3 << QStringList{"Not Used"} << QByteArray("Not Used");
        QTest::newRow("last row has no comma") << 1 << QStringList{"18", "5"} << QByteArray("18,5");
        QTest::newRow("empty table") << 1 << QStringList{} << QByteArray();
    }
    void rateData()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QStringList, rates);
        CEcrFirmPars m;
        m.country = country;
        QTEST(taxRatesData(contextOf(&m), rates, 0), "data");
    }

    void labels()
    {
        CEcrFirmPars kenya;
        kenya.country = Country::Kenya;
        const DeviceContext ke = contextOf(&kenya);
        QCOMPARE(taxGroupRowLabel(ke, 2), QStringLiteral("Tax Group ") + taxGroupLabel(ke, 2, false));
        // Group index 4 has a name of its own in Kenya, so the usual "Tax Group " prefix must not
        // appear there.
        QCOMPARE(taxGroupRowLabel(ke, 4), QStringLiteral("Catering Levy"));
        CEcrFirmPars romania = catalogueModel([](const CEcrFirmPars &r) {
            return r.country == Country::Romania && r.modelName() == QLatin1String("WQ40-HV");
        });
        QVERIFY(taxGroupRowLabel(contextOf(&romania), 1).startsWith("Commission Tax "));
        // The new name begins with the old one. A check that only compared the start of the name
        // would still give "Commission Tax " and fail the next line.
        romania.displayNames = QStringLiteral("WQ40-HV Plus");
        QVERIFY(taxGroupRowLabel(contextOf(&romania), 1).startsWith("Tax Group "));
    }

    // ---- through the emulated device ---------------------------------------

    void readRates_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("fixedTax");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("rates");
        // The device is given four rates, so the other groups come back as 0.00. The -1 it holds
        // for the fourth group is shown as "Not Used".
        QTest::newRow("all groups") << 6 << QByteArray() << 8
                                    << QStringList{"20.00", "9.00", "0.00", "Not Used", "0.00", "0.00", "0.00", "0.00"};
        QTest::newRow("fixed first") << 4 << QByteArray("E") << 8
                                     << QStringList{"", "9.00", "0.00", "Not Used", "0.00", "0.00", "0.00", "0.00"};
        // Two of the eight groups are left out of the table, and here -1 stays a plain number
        // instead of turning into words.
        QTest::newRow("Sudan shows two fewer")
            << 33 << QByteArray() << 6 << QStringList{"20.00", "9.00", "0.00", "-1", "0.00", "0.00"};
    }
    void readRates()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QByteArray, fixedTax);
        QFETCH(int, rows);
        fixture::Device d(country);
        QVERIFY(d.connect());
        EmulatedTableLayout layout;
        layout.country = countryCode(country);
        layout.fixedTaxText = fixedTax;
        auto tables = installParamTables(*d.emulator, layout);
        tables->setTaxRates({"20.00", "9.00", "0.00", "-1"});
        // The sizes have to be read first: they put the tax count and the fixed first group into
        // the model, and the rate table is built from these limits.
        QCOMPARE(int(readTableSizes(d.codecs, *d.session)), 0);
        auto &t = d.show(DocTable::Taxes);
        QCOMPARE(int(readTaxRates(d.codecs, *d.session, 0, true)), 0);
        QCOMPARE(t.rows.size(), rows);
        QTEST(rateColumn(t), "rates");
        // A fixed first group keeps its row in the table, but it has no rate to read, so it gets
        // no result. Eight rows then give seven results.
        QCOMPARE(t.results.contains(0), fixedTax.isEmpty());
        QCOMPARE(t.results.size(), fixedTax.isEmpty() ? rows : rows - 1);
        if (!fixedTax.isEmpty())
            QCOMPARE(t.cell(0, 0), QString());
        else
            QCOMPARE(t.cell(0, 0), QStringLiteral("Tax Group ") + taxGroupLabel(d.model, 0, false, d.firm, &d.model));
    }

    void readRatesDeviceError()
    {
        fixture::Device d(Country::Poland);
        QVERIFY(d.connect());
        // A complete answer with an error status, which separates a failure reported by the device
        // from an answer that cannot be parsed.
        d.answer(97, "1,2,3,4,5,6,7,8", fixture::deviceErrorStatus(9));
        auto &t = d.show(DocTable::Taxes);
        QCOMPARE(int(readTaxRates(d.codecs, *d.session, 0, true)), 204);
        // Filled, and every row counted and marked.
        QCOMPARE(rateColumn(t), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(d.codecs.errorCount, 8);
        QCOMPARE(t.results.value(7), quint16(204));
    }

    // A device with more groups than the model: each row shows its own rate,
    // and programming the rows back sends well-formed rates.
    void readRatesBeyondModelCount()
    {
        fixture::Device d(Country::Macedonia);
        QVERIFY(d.connect());
        // Lowered by hand below the five rates of the answer. The third row must show "0.00" and
        // not "0.00,10.50,7.00".
        d.model.limits.taxescnt = 3;
        d.answer(97, "18.00,5.00,0.00,10.50,7.00");
        auto &t = d.show(DocTable::Taxes);
        QCOMPARE(int(readTaxRates(d.codecs, *d.session, 0, true)), 0);
        QCOMPARE(rateColumn(t), QStringList({"18.00", "5.00", "0.00"}));
        QCOMPARE(d.codecs.errorCount, 0);
        d.answer(96, "P");
        // Discards the requests recorded so far, so that what follows concerns programming alone.
        d.requests();
        QCOMPARE(int(progTaxRates(d.codecs, *d.session, 0, true)), 0);
        QCOMPARE(d.requestData(96), QList<QByteArray>({"18.00,5.00,0.00"}));
    }

    void programThenRead()
    {
        fixture::Device d(Country::Macedonia);
        QVERIFY(d.connect());
        EmulatedTableLayout layout;
        layout.country = countryCode(Country::Macedonia);
        layout.taxCount = 4;
        installParamTables(*d.emulator, layout);
        QCOMPARE(int(readTableSizes(d.codecs, *d.session)), 0);
        auto &t = d.show(DocTable::Taxes, taxRows({"18,00", "5", "0", "10,5"}));
        QCOMPARE(int(progTaxRates(d.codecs, *d.session, 0, true)), 0);
        // Decimal commas are turned into points, because a comma separates the rates. Rates
        // without one, such as "5", are sent as typed and not padded with decimals.
        QCOMPARE(d.requestData(96), QList<QByteArray>({"18.00,5,0,10.5"}));
        QCOMPARE(t.results.size(), 4);
        // A fresh table, so the rates compared below can only come from the device.
        auto &read = d.show(DocTable::Taxes);
        QCOMPARE(int(readTaxRates(d.codecs, *d.session, 0, true)), 0);
        QCOMPARE(rateColumn(read), QStringList({"18.00", "5", "0", "10.5"}));
        QCOMPARE(d.codecs.errorCount, 0);
    }

    void romanianPassword()
    {
        fixture::Device d(Country::Romania);
        QVERIFY(d.connect());
        EmulatedTableLayout layout;
        layout.country = countryCode(Country::Romania);
        layout.taxCount = 2;
        layout.taxPassword = "4321";
        installParamTables(*d.emulator, layout);
        d.model.limits.taxescnt = 2;
        d.show(DocTable::Taxes, taxRows({"19", "9"}));
        // Cancelled: nothing is sent (it used to go out with an empty password).
        QCOMPARE(int(progTaxRates(d.codecs, *d.session, 0, true)), 201);
        QVERIFY(d.requests().isEmpty());
        QCOMPARE(d.codecs.errorCount, 0);
        d.prompts.passwords = {"4321"};
        QCOMPARE(int(progTaxRates(d.codecs, *d.session, 0, true)), 0);
        QCOMPARE(int(progTaxRates(d.codecs, *d.session, 0, true)), 0);
        // One question was the cancelled one and one was answered. The second successful call asks
        // nothing, so the accepted password is remembered, while a cancelled prompt is not.
        QCOMPARE(d.prompts.passwordsAsked, 2);
        QCOMPARE(d.requestData(96), QList<QByteArray>({"4321,19,9", "4321,19,9"}));
    }

    void wrongOperationPassword()
    {
        fixture::Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        d.model.operPassword = "0000";
        d.prompts.passwords = {"1111"};
        auto &t = d.show(DocTable::Taxes, taxRows({"20", "9"}));
        // The operation password is checked before anything is sent. All rows go out in one
        // command, so both rows are marked and both are counted as errors.
        QCOMPARE(int(progTaxRates(d.codecs, *d.session, 0, true)), 254);
        QVERIFY(d.requests().isEmpty());
        QCOMPARE(t.results.size(), 2);
        QVERIFY(t.cell(1, 2).startsWith(" Wrong service password"));
        QCOMPARE(d.codecs.errorCount, 2);
    }

    void guards()
    {
        fixture::Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        // No table has been shown yet, so reading and programming both stop with 249 before they
        // reach the device.
        QCOMPARE(int(readTaxRates(d.codecs, *d.session, 0, true)), 249);
        QCOMPARE(int(progTaxRates(d.codecs, *d.session, 0, true)), 249);
        d.hasDevice = false;
        // The table is shown now, so the 206 below can only be due to the missing device. Reading
        // the sizes answers the same situation with 249.
        d.show(DocTable::Taxes);
        QCOMPARE(int(progTaxRates(d.codecs, *d.session, 0, true)), 206);
        QCOMPARE(int(readTableSizes(d.codecs, *d.session)), 249);
        QVERIFY(d.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTaxCodecs)
#include "tst_taxcodecs.moc"
