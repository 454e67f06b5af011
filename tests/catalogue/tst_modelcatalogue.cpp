// The model catalogue, the countries and the editions.

#include "testclasses.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/countries.h"
#include "catalogue/identification.h"
#include "catalogue/modelcatalogue.h"

#include <QMap>
#include <QTest>

namespace {

// Copies the offered rows in the order of catalogueRowsFor(), so a position in this list is also a
// position in the list of row numbers for the same country and firm.
QList<CEcrFirmPars> rowsOf(Country country, int firm)
{
    QList<CEcrFirmPars> list;
    for (int i : catalogueRowsFor(country, firm))
        list.append(modelCatalogue().at(i));
    return list;
}

// Turns a match, which counts within the offered rows, into a row number of the whole catalogue.
// For Czech Halvex the offered rows are 45 and 47, so index 1 means row 47. No match stays -1. The
// list must come from the same country and firm that were used for the match.
int rowIndexOf(const QList<int> &offered, const ModelMatch &m)
{
    return m.index < 0 ? -1 : offered.at(m.index);
}

// A firmware name the row's pattern is written for: the literal text of its
// first alternative, followed by a version.
QString nameFor(const QString &pattern)
{
    // Row 10 shows the steps: "^(Orbix-4\.21BG|4\.21BG)" loses its anchor and bracket, is cut at
    // the bar, loses its backslash and becomes "Orbix-4.21BG9.99".
    QString p = pattern;
    if (p.startsWith('^'))
        p.remove(0, 1);
    // A group is expected just at the start of a pattern; the cut falls at its first bar or
    // closing bracket, whichever comes first.
    if (p.startsWith('(')) {
        p.remove(0, 1);
        p = p.left(p.indexOf(QRegularExpression("[|)]")));
    }
    p.remove('\\');
    // Dropping the plus leaves one copy of the repeated character, which is enough for "one or
    // more".
    p.remove('+');
    return p + "9.99";
}

// Families the devices report; the others are found by pattern alone.
int reportedFamily(int modelType)
{
    // For these types the caller passes -1 as the family, so the row has to be found by its name.
    switch (modelType) {
    case 4:
    case 5:
    case 6:
    case 7:
    case 24: return -1;
    default: return modelType;
    }
}

} // namespace

// Guards the built-in catalogue, whose row numbers and row order decide which model a device is
// taken for. catalogueRowsFor() narrows the catalogue to a country and firm, matchModel() picks
// one of those rows by family and name, and the helpers above turn the pick back into a row
// number. The expected values are therefore row numbers of the whole catalogue, and inserting or
// moving a row shifts those in several tables below.
class ModelCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void totals()
    {
        // Counts the whole catalogue by several properties, so that a row added, lost or changed
        // by accident shows up even if no other test names it.
        const QList<CEcrFirmPars> &rows = modelCatalogue();
        QCOMPARE(rows.size(), 192);
        QMap<int, int> perFirm, perChecksum;
        int slowBaud = 0, fiveByte = 0, generic = 0, sp90 = 0, sp0 = 0, sp1 = 0;
        for (const CEcrFirmPars &r : rows) {
            ++perFirm[r.firm];
            ++perChecksum[int(r.checksumKind)];
            slowBaud += r.fastBaud ? 0 : 1;
            fiveByte += r.fiveByteDates;
            sp90 += r.sysParamCount == 90;
            sp0 += r.sysParamCount == 0;
            sp1 += r.sysParamCount == 1;
            // Catalogue rows are templates: password, info text, limits and identification must
            // still be at their defaults, since they are filled in for a connected device.
            QVERIFY(r.operPassword.isEmpty());
            QVERIFY(r.ownErrorTexts);
            QVERIFY(r.infoText.isEmpty());
            QCOMPARE(r.limits, CEcrLimits());
            QCOMPARE(r.ident, CEcrIdent());
            // An invalid pattern would never match and its row would silently be out of reach, so
            // the failing pattern is printed.
            QVERIFY2(r.idRegExp.isValid(), qPrintable(r.idRegExp.pattern()));
            // A generic row is the catch-all of its country, and these values are common to such
            // rows. Both patterns, "^" and the empty one, match any name.
            if (r.modelType == genericModelType) {
                ++generic;
                QCOMPARE(r.firm, genericFirm);
                QCOMPARE(r.displayNames, QString("New model"));
                QCOMPARE(r.modelCode, QString("device"));
                QCOMPARE(r.sysParamCount, 1);
                QCOMPARE(r.checksumKind, ChecksumKind::ByteSum);
                QCOMPARE(r.idRegExp.pattern(), QString(r.country == Country::Bulgaria ? "^" : ""));
            }
        }
        // Rows per firm; they add up to the 192 rows. The 26 rows of firm 9 are the generic ones.
        const QMap<int, int> firms{{0, 126}, {1, 29}, {2, 2}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 26}};
        QCOMPARE(perFirm, firms);
        // Keyed by the numeric value of ChecksumKind; 176, 15 and 1 again make 192.
        QCOMPARE(perChecksum, (QMap<int, int>{{0, 176}, {1, 15}, {2, 1}}));
        QCOMPARE(slowBaud, 16);
        QCOMPARE(fiveByte, 13);
        QCOMPARE(generic, 26);
        QCOMPARE(sp90, 12);
        QCOMPARE(sp0, 2);
        QCOMPARE(sp1, 89);
        QCOMPARE(rows.at(64).checksumKind, ChecksumKind::InvertedByteSum);
        QCOMPARE(rows.at(64).firm, 5);
    }

    void countryGroups_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        // Each entry is country code, first row and number of rows. The groups follow each other
        // without a gap: Bulgaria starts at 5 with 39 rows, so the next group starts at 44. The
        // last one ends at row 191. A row added to a group raises its count and the start of each
        // later group.
        const int groups[][3] = {
            {16, 0, 1},   {43, 1, 1},   {35, 2, 3},   {6, 5, 39},   {14, 44, 8},  {41, 52, 2},
            {28, 54, 2},  {45, 56, 2},  {46, 58, 1},  {20, 59, 15}, {8, 74, 14},  {37, 88, 2},
            {11, 90, 15}, {3, 105, 7},  {34, 112, 3}, {10, 115, 5}, {7, 120, 11}, {44, 131, 4},
            {12, 135, 7}, {25, 142, 4}, {32, 146, 5}, {4, 151, 3},  {9, 154, 13}, {31, 167, 4},
            {33, 171, 4}, {24, 175, 7}, {40, 182, 3}, {36, 185, 5}, {38, 190, 2},
        };
        for (const auto &g : groups)
            QTest::newRow(qPrintable(countryName(countryOfCode(g[0])))) << g[0] << g[1] << g[2];
    }

    // Each country's rows are one contiguous group ending in the generic row,
    // but for the three countries with a single row.
    void countryGroups()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, first);
        QFETCH(int, count);
        // A firm of -1 puts no limit on the edition, so the generic row is included.
        const QList<int> rows = catalogueRowsFor(country, -1);
        QCOMPARE(rows.size(), count);
        QCOMPARE(rows.first(), first);
        QCOMPARE(rows.last(), first + count - 1);
        const CEcrFirmPars &last = modelCatalogue().at(rows.last());
        const bool single =
            country == Country::Albania || country == Country::Argentina || country == Country::EthiopiaOndrik;
        QCOMPARE(last.modelType == genericModelType, !single);
        // A generic row is not the same everywhere: these countries need their own variant in it,
        // and Bulgaria also the five-byte dates.
        if (country == Country::Bulgaria)
            QVERIFY(last.variant == 1 && last.fiveByteDates == 1);
        if (country == Country::Kenya)
            QCOMPARE(last.variant, 10);
        if (country == Country::Moldova)
            QCOMPARE(last.variant, 1);
    }

    void rowsSpotChecked()
    {
        const QList<CEcrFirmPars> &rows = modelCatalogue();
        QCOMPARE(rows.at(5).displayNames, QString("Dravo M 01\nDravo M 02\nDravo M 03\nDravo M"));
        QCOMPARE(rows.at(5).modelShortName(), QString("Dravo M"));
        // The blank at the end belongs to the stored name and is not trimmed.
        QCOMPARE(rows.at(34).displayNames, QString("Quorin Tolvi "));
        QCOMPARE(rows.at(30).sysParamCount, 0);
        QCOMPARE(rows.at(31).sysParamCount, 0);
        QCOMPARE(rows.at(165).fastBaud, false);
        QCOMPARE(rows.at(165).checksumKind, ChecksumKind::Crc16);
        QCOMPARE(rows.at(165).firm, 1);
        // The doubled backslash is one in the pattern, so the dot matches a literal dot and
        // nothing else.
        QCOMPARE(rows.at(10).idRegExp.pattern(), QString("^(Orbix-4\\.21BG|4\\.21BG)"));
        QCOMPARE(rows.at(98).variant, 5);
        QCOMPARE(rows.at(82).variant, 13);
    }

    void slotsForCountryAndFirm_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("firm");
        QTest::addColumn<QList<int>>("rows");
        // The rows of one country are not sorted by firm. Rows 44 to 48 alternate between firms 0
        // and 3, so the result is a list of row numbers and not a range.
        QTest::newRow("Czech maker") << 14 << 0 << QList<int>{44, 46, 48};
        QTest::newRow("Czech QEL") << 14 << 1 << QList<int>{49, 50};
        QTest::newRow("Czech Halvex") << 14 << 3 << QList<int>{45, 47};
        QTest::newRow("Ethiopia maker JW1300") << 20 << 5 << QList<int>{64};
        QTest::newRow("Costa Rica, no edition") << 41 << -1 << QList<int>{52, 53};
        // Country -1 lifts the limit on the country, as -1 does for the firm.
        QTest::newRow("firm 4 anywhere") << -1 << 4 << QList<int>{58};
        // Code 47 is "All" in the country table, but it has no rows and does not stand for the
        // other countries here.
        QTest::newRow("nothing") << 47 << -1 << QList<int>{};
    }

    void slotsForCountryAndFirm()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, firm);
        QTEST(catalogueRowsFor(country, firm), "rows");
    }

    void identification_data()
    {
        // Each row gives what is known of a device, that is country, edition, reported family and
        // firmware name, and the catalogue row it must lead to. A row of -1 means no match.
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("firm");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        // Earlier rows whose patterns also match take the device.
        QTest::newRow("SelvanM ONL before SelvanM") << 6 << 0 << 10 << "SelvanM ONL 1.00BG" << 22;
        QTest::newRow("SelvanM offline") << 6 << 0 << 10 << "SelvanM-1.00BG" << 23;
        // The plus in this pattern means one or more of the letter before it, so "SS" matches as
        // well as "S".
        QTest::newRow("Tolvi S+ is a repetition") << 6 << 0 << 23 << "Quorin Tolvi SS 1.0" << 36;
        // The same name leads to two rows. With family 23 the first pass finds row 36, while
        // without a known family the earlier row 35 wins on its pattern.
        QTest::newRow("Tolvi S family 23") << 6 << 0 << 23 << "Quorin Tolvi S 1.0" << 36;
        QTest::newRow("Tolvi S family unknown") << 6 << 0 << -1 << "Quorin Tolvi S 1.0" << 35;
        // Row 10 has two alternatives in its pattern, and this row and the next take one each.
        QTest::newRow("P1 first") << 6 << 0 << -1 << "Orbix-4.21BG" << 10;
        QTest::newRow("P1 second") << 6 << 0 << -1 << "4.21BG 2010" << 10;
        QTest::newRow("Orbix ONL01") << 6 << 0 << -1 << "Orbix ONL01 1.0" << 9;
        QTest::newRow("P2 first") << 6 << 0 << -1 << "NimraC-1.00BG" << 21;
        QTest::newRow("P2 bare") << 6 << 0 << -1 << "1.00BG" << 21;
        QTest::newRow("NimraC ONL") << 6 << 0 << -1 << "NimraC ONL 2.0" << 20;
        QTest::newRow("P3 Kipa") << 6 << 0 << 11 << "Kipa-1.0" << 28;
        QTest::newRow("P3 Kipa AZ") << 6 << 0 << 11 << "Kipa AZ-1.0" << 28;
        QTest::newRow("Kipa EUR") << 6 << 0 << 11 << "Kipa AZ_EUR-1.0" << 29;
        QTest::newRow("P4 BG ONL") << 6 << 1 << 9 << "QEL 2007 BG ONL 1" << 40;
        QTest::newRow("P4 ONLAZ") << 6 << 1 << 9 << "QEL 2007 ONLAZ 1" << 40;
        QTest::newRow("QEL GPRS BG") << 6 << 1 << 9 << "QEL 2007 GPRS-BG" << 39;
        QTest::newRow("P5 QR") << 11 << 0 << 0 << "OrbixQR-1.0" << 92;
        QTest::newRow("P5 plain") << 11 << 0 << 0 << "Orbix-1.0" << 92;
        // The more specific names stand first in the catalogue: QRMB at row 90, QRM at 91, then
        // plain and QR at 92. Moving row 92 up could let it take devices meant for the other two.
        QTest::newRow("KZ NTIN first") << 11 << 0 << 0 << "OrbixQRMB-1.0" << 90;
        QTest::newRow("KZ Measures") << 11 << 0 << 0 << "OrbixQRM-1.0" << 91;
        QTest::newRow("P6 plain") << 11 << 0 << 10 << "SelvanM-2Pr. BE" << 98;
        QTest::newRow("P6 QR") << 11 << 0 << 10 << "SelvanMQR-2Pr. BE" << 98;
        // The same order again for the "2Pr. BE" names: rows 96, 97 and then 98.
        QTest::newRow("Marvesh NTIN before NTIN") << 11 << 0 << 10 << "SelvanMQRMB-2Pr. BE" << 96;
        QTest::newRow("Marvesh Measures") << 11 << 0 << 10 << "SelvanMQRM-2Pr. BE" << 97;
        QTest::newRow("KZ SelvanM NTIN") << 11 << 0 << 10 << "SelvanMQRMB-1.0" << 99;
        QTest::newRow("KZ SelvanM") << 11 << 0 << 10 << "SelvanM-1.0" << 101;
        QTest::newRow("P7 SelvanS-2") << 36 << 0 << 1 << "SelvanS-2.00" << 186;
        QTest::newRow("P7 255") << 36 << 0 << 1 << "255-1.00" << 186;
        QTest::newRow("SelvanS-RE") << 36 << 0 << 1 << "SelvanS-RE 1" << 187;
        // The edition decides here: the same country, family and name give row 44 for firm 0 and
        // row 45 for firm 3. The two JW1300 rows below differ in the same way.
        QTest::newRow("Czech maker") << 14 << 0 << 0 << "Orbix-1.01CZ-PA" << 44;
        QTest::newRow("Czech Halvex") << 14 << 3 << 0 << "Orbix-1.01CZ-PA" << 45;
        QTest::newRow("Czech Halvex Selvan") << 14 << 3 << 1 << "SelvanS-1.01CZ-PA" << 47;
        QTest::newRow("Ethiopia JW1300 maker") << 20 << 0 << 2 << "JW1300-1.0" << 65;
        QTest::newRow("Ethiopia JW1300 Mirdel") << 20 << 5 << 2 << "JW1300-1.0" << 64;
        QTest::newRow("Georgia Selvan M") << 8 << 0 << 10 << "SelvanM-1.0" << 80;
        QTest::newRow("Georgia Selvan S") << 8 << 0 << 1 << "SelvanS-1.0" << 81;
        // The name with "-C" has to be tried before the plain one, so row 105 stands ahead of 106.
        QTest::newRow("Kenya with clients") << 3 << 0 << 14 << "DravoM-C 1.0" << 105;
        QTest::newRow("Kenya Dravo M") << 3 << 0 << 14 << "DravoM-1.0" << 106;
        // Family known, but only a row of another family matches: second pass.
        QTest::newRow("other family") << 6 << 0 << 1 << "JW1300-KL" << 18;
        // Family 18 has no row.
        QTest::newRow("family 18") << 6 << 0 << 18 << "SelvanS ONL01" << 24;
        // The generic rows take everything left, when they are offered.
        QTest::newRow("generic ^") << 6 << -1 << 18 << "Unknown 1.0" << 43;
        // With firm 0 the generic row, which belongs to firm 9, is not among the candidates, so an
        // unknown name finds nothing.
        QTest::newRow("generic not offered") << 6 << 0 << -1 << "Unknown 1.0" << -1;
        QTest::newRow("generic empty") << 35 << -1 << -1 << "Unknown 1.0" << 4;
    }

    void identification()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, firm);
        QFETCH(int, family);
        QFETCH(QString, name);
        // Must use the same country and firm as rowsOf() in the next line, or the index of the
        // match would point at another row.
        const QList<int> offered = catalogueRowsFor(country, firm);
        const ModelMatch m = matchModel(rowsOf(country, firm), family, name);
        QTEST(rowIndexOf(offered, m), "row");
        // A slot of the reported family is only ever found in the first pass.
        if (m.index >= 0)
            QCOMPARE(m.byFamily, modelCatalogue().at(offered.at(m.index)).modelType == family);
    }

    // Every row is reached by the name it is written for, within its own
    // edition's rows, except two that an earlier row of the same names shadows.
    void everyRowReachable()
    {
        // Maps a shadowed row to the earlier one found in its place: the name made for row 60
        // finds 59, and that for 70 finds 69. A row not listed must be found itself, which
        // value(i, i) expresses.
        const QMap<int, int> shadowed{{60, 59}, {70, 69}};
        const QList<CEcrFirmPars> &rows = modelCatalogue();
        for (int i = 0; i < rows.size(); ++i) {
            const CEcrFirmPars &r = rows.at(i);
            // Generic patterns match anything, so no name can be made from them that is theirs
            // alone.
            if (r.modelType == genericModelType)
                continue;
            const QList<int> offered = catalogueRowsFor(r.country, r.firm);
            const QString name = nameFor(r.idRegExp.pattern());
            const int got =
                rowIndexOf(offered, matchModel(rowsOf(r.country, r.firm), reportedFamily(r.modelType), name));
            // Reports row, name and result, because a bare comparison of two numbers inside a loop
            // would not tell which name failed.
            QVERIFY2(got == shadowed.value(i, i),
                     qPrintable(QString("row %1, name \"%2\": got row %3").arg(i).arg(name).arg(got)));
        }
    }

    void invalidPatternNeverMatches()
    {
        QList<CEcrFirmPars> models{modelCatalogue().at(0), modelCatalogue().at(4)};
        // The bracket is left open, which makes the expression invalid. The name would fit it
        // otherwise, so the match must pass over this model and fall to the second one, whose
        // empty pattern takes any name.
        models[0].idRegExp = QRegularExpression("^(DravoM");
        const ModelMatch m = matchModel(models, 14, "DravoM-1");
        QCOMPARE(m.index, 1);
        QCOMPARE(m.byFamily, false);
        // The name ends at the first NUL. The explicit size of 11 keeps the NUL and the two bytes
        // after it in the test data.
        QCOMPARE(identificationName(QByteArray("DravoM-1\0xx", 11)), QString("DravoM-1"));
    }

    void countryTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        // Code 0 gives nothing although the table has a row 0, whereas codes past the end, such as
        // 48 and 1000, fall back to that row and give Russia.
        QTest::newRow("0 is out of reach") << 0 << ""
                                           << "";
        QTest::newRow("negative") << -1 << ""
                                  << "";
        // A code inside the table may still have an empty row, so callers have to expect an empty
        // name.
        QTest::newRow("empty row") << 26 << ""
                                   << "";
        QTest::newRow("Ethiopia") << 20 << "Ethiopia"
                                  << "ET";
        // Two entries share the file code "ET", so a file code does not lead back to a single
        // country.
        QTest::newRow("Ethiopia Ondrik") << 46 << "Ethiopia Ondrik"
                                         << "ET";
        QTest::newRow("All") << 47 << "All"
                             << "??";
        QTest::newRow("48 gives row 0") << 48 << "Russia"
                                        << "RU";
        QTest::newRow("1000 gives row 0") << 1000 << "Russia"
                                          << "RU";
        QTest::newRow("Bosnia Sarajevo") << 27 << "Bosnia Sarajevo"
                                         << "BA";
    }

    void countryTable()
    {
        const Country id = fetchedCountry("id");
        QTEST(countryName(id), "name");
        QTEST(countryFileCode(id), "code");
    }

    void countryLookups()
    {
        QCOMPARE(countryIdByName("Bulgaria"), Country::Bulgaria);
        QCOMPARE(countryIdByName("Russia"), Country::Russia);
        // The lookup is case-sensitive, and a name it does not find gives Country::None.
        QCOMPARE(countryIdByName("bulgaria"), Country::None);
        QCOMPARE(countryVersionText(Country::Bulgaria), QString("v 2.3.49"));
        QCOMPARE(countryVersionText(Country::All), QString("v 2.7.85"));
        // The fallback to row 0 does not hold for the version text: code 48 is named Russia but
        // has no version.
        QCOMPARE(countryVersionText(countryOfCode(48)), QString());
        // The leading colons are needed because the test slot countryTable() hides the free
        // function of that name inside this class. The 48 entries are rows 0 to 47, which is why
        // code 48 is the first one past the end.
        QCOMPARE(::countryTable().size(), 48);
        QCOMPARE(::countryTable().at(13).name, QString("Armenia"));
        QCOMPARE(::countryTable().at(13).id, Country::Armenia);
        QCOMPARE(defaultLanguageIndex(Country::Bulgaria), 1);
        QCOMPARE(defaultLanguageIndex(Country::Austria), 10);
        QCOMPARE(defaultLanguageIndex(Country::Georgia), 0);
        // Their devices offer Russian and Spanish, yet they start in English.
        QCOMPARE(defaultLanguageIndex(Country::Kyrgyzstan), 0);
        QCOMPARE(defaultLanguageIndex(Country::CostaRica), 0);
    }

    void firms()
    {
        QCOMPARE(firmEntry(0).appName, QString("Quorin Ledvar"));
        QCOMPARE(firmEntry(0).orgName, QString("Quorin Technology"));
        QCOMPARE(firmEntry(1).styleSheet, QString("style_qel.qss"));
        QCOMPARE(firmEntry(2).styleSheet, QString("style_mv.qss"));
        QCOMPARE(firmEntry(1).orgName, QString("WPX"));
        // The full name must match as a whole; its beginning alone, as in the next line, gives -1.
        QCOMPARE(firmIdByFullName("Quorin Technology for Panama OrbixSX"), 8);
        QCOMPARE(firmIdByFullName("Quorin"), -1);
        QCOMPARE(firmEntry(9).appName, QString("Quorin Ledvar"));
    }

    void countriesOfFirms()
    {
        // 28 of the 29 countries with rows; the one left out, Ethiopia Ondrik, has its single row
        // under firm 4.
        const QStringList maker = countriesOfFirm(0);
        QCOMPARE(maker.size(), 28);
        QVERIFY(!maker.contains("Ethiopia Ondrik"));
        // The list does not follow the catalogue, where the Czech rows start at 44 and those of
        // Costa Rica at 52.
        QVERIFY(maker.indexOf("Costa Rica") < maker.indexOf("Czech Republic"));
        QCOMPARE(maker.first(), QString("Albania"));
        QCOMPARE(countriesOfFirm(4), QStringList{"Ethiopia Ondrik"});
        // One country for each generic row, as firm 9 holds no other rows.
        QCOMPARE(countriesOfFirm(9).size(), 26);
        QCOMPARE(countriesOfFirm(3), QStringList{"Czech Republic"});
        // An unknown firm gives an empty list.
        QVERIFY(countriesOfFirm(12).isEmpty());
        const QStringList qel = countriesOfFirm(1);
        QVERIFY(qel.indexOf("Ethiopia") >= 0 && !qel.contains("Albania"));
    }
};

// Hands the test object to its caller, who owns it, as it is created without a parent.
QObject *newModelCatalogueTest()
{
    return new ModelCatalogueTest;
}

#include "tst_modelcatalogue.moc"
