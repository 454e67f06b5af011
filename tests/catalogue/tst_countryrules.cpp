// Tax-group labels and the per-country table rules.

#include "testclasses.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/countries.h"
#include "catalogue/countryprofile.h"
#include "catalogue/countryrules.h"
#include "catalogue/devicecontext.h"
#include "catalogue/deviceslot.h"

#include <QTest>

namespace {

// These three variables stand for the shell's state: makeSlots() fills the slots and the
// selection, device() and label() read them, and cleanup() resets them after each test.
QList<CDeviceSlot> deviceSlots;
// Counts from 1; 0 means that no slot is selected.
int currentDeviceSlot = 0;
// The edition, which the tests set directly, as panamaByEdition() does.
int currentFirm = 0;

// The device as the shell would hand it down for the slots above.
DeviceContext device()
{
    DeviceContext choice;
    choice.firm = currentFirm;
    // Built anew on each call, so a change to the variables above counts from the next call on.
    return deviceContextOf(deviceSlots, currentDeviceSlot, choice);
}

// The label of a record under the edition and selection in force.
QString label(const CEcrFirmPars &record, int index, bool longForm = false)
{
    // The country comes from the record, while edition and selected model come from the variables
    // above. The temporary context lives until the call has returned, so its model can be used
    // during it.
    return taxGroupLabel(record, index, longForm, currentFirm, device().model);
}

// A slot list of one country; selected is the 1-based selection (0 for none).
void makeSlots(Country country, int selected = 0, int variant = 0, int taxes = 4)
{
    // Replaces the previous list, so the number of slots is two after each call.
    deviceSlots.clear();
    // Both slots are alike, so the list gives one country without a selection, and selecting 1 or
    // 2 gives the same model data.
    for (int i = 0; i < 2; ++i) {
        CDeviceSlot slot;
        slot.model.country = country;
        slot.model.variant = variant;
        slot.model.limits.taxescnt = taxes;
        deviceSlots.append(slot);
    }
    // Taken as given, without a range check: with two slots only 0, 1 and 2 fit.
    currentDeviceSlot = selected;
}

} // namespace

// Its tests share the slot variables above, and cleanup() keeps them independent of each other.
// Functions ending in _data supply the rows for the test of the same name.
class CountryRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // A code beyond the table has no country's facts. (That row i is the
    // country of code i the build checks itself.)
    void codesOutsideTheTable()
    {
        // The lookup still returns a profile that can be read, and its country has the code -1.
        QCOMPARE(countryCode(countryProfile(Country::None).country), -1);
        // countryCount is the first code after the last row, so this is the nearest miss at the
        // upper end.
        QCOMPARE(countryCode(countryProfile(countryOfCode(countryCount)).country), -1);
    }

    // A country's row read through the accessors every area uses: its name,
    // file code and version text, and the language its devices offer and
    // start in. The values are those of the country and language tables.
    void countryRows_data()
    {
        // Countries are given by their code, so that rows for codes without a country can be
        // written too.
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("language"); // -1: none added to the list
        QTest::addColumn<int>("defaultLanguage");
        QTest::newRow("Bulgaria") << 6 << "Bulgaria"
                                  << "BG"
                                  << "v 2.3.49" << 1 << 1;
        QTest::newRow("Georgia") << 8 << "Georgia"
                                 << "GE"
                                 << "v 1.2.7" << -1 << 0;
        QTest::newRow("Kazakhstan") << 11 << "Kazakhstan"
                                    << "KZ"
                                    << "v 1.1.47" << 8 << 8;
        QTest::newRow("Bosnia Sarajevo") << 27 << "Bosnia Sarajevo"
                                         << "BA"
                                         << "v 1.1.0" << -1 << 0;
        // A code inside the table that is no country: it has no name or file code, but still a
        // version text.
        QTest::newRow("code 29, no country") << 29 << ""
                                             << ""
                                             << "v 1.1.0" << -1 << 0;
        // Offering a language and starting in it are separate facts: Kazakhstan offers 8 and
        // starts in 8, Kyrgyzstan offers 8 but starts in 0.
        QTest::newRow("Kyrgyzstan") << 34 << "Kyrgyzstan"
                                    << "KG"
                                    << "v 2.2.38" << 8 << 0;
        QTest::newRow("Austria") << 35 << "Austria"
                                 << "AT"
                                 << "v 1.1.8" << 10 << 10;
        QTest::newRow("Costa Rica") << 41 << "Costa Rica"
                                    << "CR"
                                    << "v 1.1.2" << 9 << 0;
        QTest::newRow("Ethiopia Ondrik") << 46 << "Ethiopia Ondrik"
                                         << "ET"
                                         << "v 1.1.2" << -1 << 0;
        QTest::newRow("All") << 47 << "All"
                             << "??"
                             << "v 2.7.85" << -1 << 0;
    }

    void countryRows()
    {
        const Country country = fetchedCountry("country");
        // QTEST compares the value with the named column of the current data row.
        QTEST(countryName(country), "name");
        QTEST(countryFileCode(country), "code");
        QTEST(countryVersionText(country), "version");
        QTEST(countryProfile(country).language, "language");
        QTEST(defaultLanguageIndex(country), "defaultLanguage");
        // Looks the name up again and expects the same country. Rows without a name cannot be told
        // apart this way: searching for an empty name gives Unused26, also when the row tested is
        // code 29.
        QCOMPARE(countryIdByName(countryName(country)), countryName(country).isEmpty() ? Country::Unused26 : country);
    }

    void cleanup()
    {
        // QTest calls cleanup() after every data row, also after a failed one, so no slots,
        // selection or edition remain for the next.
        deviceSlots.clear();
        currentDeviceSlot = 0;
        currentFirm = 0;
    }

    void taxLabels_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("longForm");
        QTest::addColumn<QStringList>("labels"); // index 0, 1, ... then "#" after them

        // Makes one label of each character, so u"ABC0" gives four labels. A label of several
        // letters needs a written list, as the long forms below do.
        auto chars = [](const char16_t *s) {
            QStringList l;
            for (const QChar c : QString::fromUtf16(s))
                l << QString(c);
            return l;
        };
        QTest::newRow("Ukraine") << 2 << false << chars(u"\u0410\u0411\u0412\u0413\u041A\u041B\u041C\u041D");
        // The fourth and fifth letters are E and then D, and the order matters: in the long form
        // index 3 is "EX" and index 4 "Catering Levy".
        QTest::newRow("Kenya") << 3 << false << chars(u"ABCEDFGHI");
        QTest::newRow("Kenya long") << 3 << true
                                    << (QStringList{"A", "B", "C", "EX", "Catering Levy", "Service Charge", "G", "H",
                                                    "I"});
        QTest::newRow("Macedonia") << 7 << false << chars(u"\u0410\u0411\u0412\u0413ABCD");
        // The leading blank is a label of its own at index 0, so A stands at index 1.
        QTest::newRow("Georgia") << 8 << false << chars(u" ABCD");
        QTest::newRow("Romania") << 9 << false << chars(u" ABCD");
        // The long form changes index 0 only, from a blank to "FARA TVA"; the letters stay the
        // same.
        QTest::newRow("Romania long") << 9 << true << (QStringList{"FARA TVA", "A", "B", "C", "D"});
        QTest::newRow("Armenia") << 13 << false << chars(u" \u0531\u0532\u0533");
        QTest::newRow("Albania") << 16 << false << chars(u"ABCDEFGHI");
        QTest::newRow("Bosnia") << 17 << false << chars(u"\u0410\u0415\u0408\u041A");
        QTest::newRow("Serbia") << 18 << false << chars(u"\u0410\u0413\u0414\u03E6\u0415\u0416\u0418\u0408\u040C");
        QTest::newRow("Ethiopia") << 20 << false << chars(u" 123");
        QTest::newRow("Zimbabwe") << 23 << false << chars(u" 123");
        QTest::newRow("Ethiopia Ondrik") << 46 << false << chars(u" 123");
        QTest::newRow("Bangladesh") << 22 << false << chars(u"ABCDEFGHK");
        QTest::newRow("Tanzania") << 24 << false << chars(u"ABCDE");
        QTest::newRow("Bosnia Sarajevo") << 27 << false << chars(u"AEJKM");
        QTest::newRow("Slovenia") << 31 << false << chars(u"ABC");
        QTest::newRow("Panama") << 32 << false << chars(u"12345");
        QTest::newRow("Kyrgyzstan") << 34 << false << chars(u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417");
        QTest::newRow("Turkmenistan") << 36 << false << chars(u"-ABCDEFG");
        QTest::newRow("Uzbekistan") << 38 << false << chars(u"-\u0410\u0411\u0412\u0413\u0414\u0415\u0416");
        QTest::newRow("Tajikistan") << 39 << false << chars(u"-\u0410\u0411\u0412\u0413\u0414\u0415\u0416");
        QTest::newRow("Tunisia") << 40 << false << chars(u"ABC0");
        QTest::newRow("Malta") << 44 << false << chars(u"FREMCPyz");
        QTest::newRow("Estonia") << 45 << false << chars(u" ABCD");
        QTest::newRow("Poland (default set)") << 4 << false << chars(u"ABCDEFGH");
        QTest::newRow("Russia (default set)") << 0 << false << chars(u"ABCDEFGH");
        // The long form is asked for as well, to show that an unknown country gets the default
        // letters in either form.
        QTest::newRow("outside the table") << 99 << true << chars(u"ABCDEFGH");
        // Moldova's labels depend on the selected slot. There are no slots in this test, so the
        // plain set applies; moldovaBySelectedSlot() covers the others.
        QTest::newRow("Moldova, no slot") << 12 << false << chars(u"EABCD");
    }

    void taxLabels()
    {
        const Country country = fetchedCountry("country");
        QFETCH(bool, longForm);
        QFETCH(QStringList, labels);
        // Only the country is set, as these labels need nothing else from the record.
        CEcrFirmPars record;
        record.country = country;
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(label(record, i, longForm), labels.at(i));
        // The first index after the labels gives "#", which also proves that the row lists the
        // complete set.
        QCOMPARE(label(record, int(labels.size()), longForm), QString("#"));
        // A negative index gives "#" too, instead of reading in front of the set.
        QCOMPARE(label(record, -1, longForm), QString("#"));
    }

    void bulgarianRefundGroups()
    {
        // Sixteen groups made of eight letters: 0 to 7 are the plain letters, 8 to 15 the same
        // letters with " refund". Index 8 is letter 0 again, index 15 is letter 7.
        CEcrFirmPars record;
        record.country = Country::Bulgaria;
        QCOMPARE(label(record, 0), QString(QChar(0x0410)));
        QCOMPARE(label(record, 7), QString(QChar(0x0417)));
        QCOMPARE(label(record, 8), QString(QChar(0x0410)) + " refund");
        QCOMPARE(label(record, 15), QString(QChar(0x0417)) + " refund");
        // The refund groups end at 15, so 16 gets the mark for an unknown group.
        QCOMPARE(label(record, 16), QString("#"));
    }

    void kazakhGroups()
    {
        CEcrFirmPars record;
        record.country = Country::Kazakhstan;
        // The record has no text of its own for group 0 yet, so the label is a blank.
        QCOMPARE(label(record, 0), QString(" "));
        // From here on group 0 takes its label from the record's limits; the letters of the other
        // groups do not change.
        record.limits.firstnonedittax = "Untaxed";
        QCOMPARE(label(record, 0), QString("Untaxed"));
        // The letters start at index 1: index 1 is U+0410, index 4 is U+0410 + 3 = U+0413.
        QCOMPARE(label(record, 1), QString(QChar(0x0410)));
        QCOMPARE(label(record, 4), QString(QChar(0x0413)));
        // An index out of range gives the first letter here, above as well as below the set, and
        // not the "#" of the other countries.
        QCOMPARE(label(record, 9), QString(QChar(0x0410)));
        QCOMPARE(label(record, -1), QString(QChar(0x0410)));
    }

    void moldovaBySelectedSlot_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("taxes");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("labels");
        // Variant 1 decides before the tax count. Group 0 is "_" and the letters run on from A
        // without a gap, so index 5 is E.
        QTest::newRow("online") << 1 << 4 << 2 << "_ABCDEFGHIJ";
        // With 8 taxes the set is longer. E stands at index 0 already, so D at index 4 is followed
        // by F at index 5.
        QTest::newRow("many taxes") << 0 << 8 << 1 << "EABCDFGHIJKL";
        // 5 taxes are not enough for the longer set.
        QTest::newRow("plain") << 0 << 5 << 1 << "EABCD";
        // The slots have variant 1 and 8 taxes, but with none selected neither counts and the
        // plain set applies.
        QTest::newRow("online, not selected") << 1 << 8 << 0 << "EABCD";
    }

    void moldovaBySelectedSlot()
    {
        QFETCH(int, variant);
        QFETCH(int, taxes);
        QFETCH(int, selected);
        QFETCH(QString, labels);
        // Must come before the first label() call, which reads the selected slot through device().
        makeSlots(Country::Moldova, selected, variant, taxes);
        CEcrFirmPars record; // another record: the country alone comes from it
        record.country = Country::Moldova;
        // Each character of the string is one label, so mid(i, 1) is the label expected at index
        // i.
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(label(record, i), labels.mid(i, 1));
        QCOMPARE(label(record, int(labels.size())), QString("#"));
    }

    void panamaByEdition()
    {
        CEcrFirmPars record;
        record.country = Country::Panama;
        // Edition 8 has the letters A to E, so index 5 is already outside its set.
        currentFirm = 8;
        QCOMPARE(label(record, 0), QString("A"));
        QCOMPARE(label(record, 4), QString("E"));
        QCOMPARE(label(record, 5), QString("#"));
        // The same record gives digits again as soon as the edition changes: the labels depend on
        // the edition, not on something kept in the record.
        currentFirm = 0;
        QCOMPARE(label(record, 0), QString("1"));
    }

    void lineCounts_data()
    {
        QTest::addColumn<int>("country"); // -1: no slots
        QTest::addColumn<int>("footer");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("firstPayment");
        QTest::addColumn<bool>("rate");
        // Without slots there is no country, and the expected values are the same as in Bulgaria's
        // row.
        QTest::newRow("no slots") << -1 << 2 << 6 << 1 << true;
        QTest::newRow("Kenya") << 3 << 3 << 8 << 1 << true;
        QTest::newRow("Poland") << 4 << 2 << 8 << 99 << false;
        QTest::newRow("Bulgaria") << 6 << 2 << 6 << 1 << true;
        QTest::newRow("Macedonia") << 7 << 2 << 6 << 1 << false;
        QTest::newRow("Georgia") << 8 << 6 << 8 << 1 << true;
        QTest::newRow("Romania") << 9 << 2 << 6 << 99 << false;
        QTest::newRow("Kazakhstan") << 11 << 7 << 6 << 99 << false;
        QTest::newRow("Czech Republic") << 14 << 5 << 8 << 1 << false;
        QTest::newRow("Turkey") << 15 << 3 << 8 << 1 << true;
        QTest::newRow("Ethiopia") << 20 << 6 << 6 << 1 << true;
        QTest::newRow("Slovakia") << 21 << 6 << 7 << 1 << false;
        QTest::newRow("Tanzania") << 24 << 3 << 6 << 1 << false;
        QTest::newRow("Montenegro") << 25 << 6 << 7 << 99 << false;
        QTest::newRow("Slovenia") << 31 << 2 << 8 << 1 << false;
        QTest::newRow("Panama") << 32 << 6 << 6 << 1 << true;
        QTest::newRow("Austria") << 35 << 2 << 6 << 3 << false;
        QTest::newRow("India") << 37 << 6 << 8 << 1 << true;
        QTest::newRow("Tunisia") << 40 << 2 << 6 << 99 << false;
        QTest::newRow("Ethiopia Ondrik") << 46 << 6 << 6 << 1 << true;
        QTest::newRow("All") << 47 << 2 << 6 << 1 << true;
    }

    void lineCounts()
    {
        const Country country = fetchedCountry("country");
        // For the code -1 the list stays empty, as cleanup() left it; this is the "no slots" case.
        if (countryCode(country) >= 0)
            makeSlots(country);
        // Takes the country from the context instead of the data row. No slot is selected here, so
        // this also checks that the slots alone tell the country.
        const Country c = device().country;
        // The line counts take the whole context, while the two payment rules need the country
        // only.
        QTEST(footerLineCount(device()), "footer");
        QTEST(headerLineCount(device()), "header");
        QTEST(firstEditablePaymentRow(c), "firstPayment");
        QTEST(paymentsHaveRate(c), "rate");
    }

    void headerCaptions_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("captions");
        // The slots have variant 1, but none is selected, so Moldova gets the six general
        // captions. The next row selects a slot and gets eight captions of its own.
        QTest::newRow("Moldova, none selected")
            << 12 << 0 << 1 << QStringList{"Header 1", "Header 2", "Header 3", "Header 4", "Header 5", "Header 6"};
        QTest::newRow("Moldova online") << 12 << 1 << 1
                                        << QStringList{"1 Firm Name",   "2 Firm Name", "3 Addres Line", "4 Addres Line",
                                                       "5 Addres Line", "6 Header",    "7 Header",      "8 Header"};
        // Poland needs no selection: its country alone brings the eight captions.
        QTest::newRow("Poland") << 4 << 0 << 0
                                << QStringList{"1 Firm Name",  "2 Firm Additional", "3 Street",   "4 Building",
                                               "5 Appartment", "6 Locality",        "7 ZIP Code", "8 Post Name"};
        QTest::newRow("Bulgaria") << 6 << 1 << 0 << QStringList{"Header 1", "Header 2", "Header 3",
                                                                "Header 4", "Header 5", "Header 6"};
    }

    void headerCaptions()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, selected);
        QFETCH(int, variant);
        QFETCH(QStringList, captions);
        makeSlots(country, selected, variant);
        // Checked before the loop, so a wrong number of lines is reported as such and not as a
        // wrong caption.
        QCOMPARE(headerLineCount(device()), int(captions.size()));
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(headerLineCaption(device(), i), captions.at(i));
        // Index 8 lies after Poland's eight named lines. The caption falls back to the general
        // form, whose number is the index plus one.
        if (country == Country::Poland)
            QCOMPARE(headerLineCaption(device(), 8), QString("Header 9"));
    }

    // Without slots the caption is empty, although headerLineCount() still gives 6 in that case.
    void noSlotCaption() { QCOMPARE(headerLineCaption(device(), 0), QString()); }

    void codePages()
    {
        // Index 0 is "System", and so are the indexes outside the list on both sides, -1 and 26.
        QCOMPARE(codecName(0), QString("System"));
        QCOMPARE(codecName(26), QString("System"));
        QCOMPARE(codecName(-1), QString("System"));
        QCOMPARE(codecName(2), QString("CP1251"));
        // The ISO entries checked here stand at part number plus 9: part 12 at 21 and part 16 at
        // 25, the last index with a name of its own.
        QCOMPARE(codecName(21), QString("ISO 8859-12"));
        QCOMPARE(codecName(25), QString("ISO 8859-16"));
        // Pairs of country code and expected index. The codes -1 and 47 expect the same index 3 as
        // some real countries, so a code without a country gets a usable default as well.
        const int expected[][2] = {{4, 1},  {42, 1}, {0, 2}, {6, 2},  {39, 2}, {1, 4}, {15, 5},
                                   {10, 8}, {45, 8}, {3, 3}, {46, 3}, {-1, 3}, {47, 3}};
        for (const auto &e : expected)
            QCOMPARE(defaultCodePageIndex(countryOfCode(e[0])), e[1]);
    }

    // Which devices send their report texts in UTF-8: the reports and the
    // fiscal-memory reports both decode by this.
    void utf8Texts_data()
    {
        // The country is a code again, so that -1 and countryCount can stand for no country.
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("checksum");
        QTest::addColumn<bool>("utf8");
        const int bulgaria = countryCode(Country::Bulgaria);
        QTest::newRow("Bulgarian F30B") << bulgaria << QByteArray("F30B") << true;
        QTest::newRow("Bulgarian F27C") << bulgaria << QByteArray("F27C") << true;
        // The length is given because the constructor would otherwise stop at the first NUL. The
        // field then has six bytes, of which the two NULs must not count.
        QTest::newRow("Bulgarian, field padded with NUL") << bulgaria << QByteArray("F27C\0\0", 6) << true;
        QTest::newRow("Bulgarian, other firmware") << bulgaria << QByteArray("F30C") << false;
        QTest::newRow("Bulgarian, lower case") << bulgaria << QByteArray("f30b") << false;
        // The whole field has to match: it starts with F30B, but a further character makes it
        // another firmware. Only NUL padding is ignored.
        QTest::newRow("Bulgarian, longer field") << bulgaria << QByteArray("F30B1") << false;
        QTest::newRow("Bulgarian, no device") << bulgaria << QByteArray() << false;
        // For Georgia and India the country decides alone, whatever the checksum field holds.
        QTest::newRow("Georgian, any firmware") << countryCode(Country::Georgia) << QByteArray("1234") << true;
        QTest::newRow("Indian, no device") << countryCode(Country::India) << QByteArray() << true;
        // F30B and F27C mean UTF-8 for Bulgarian devices only; the same values in Romania or
        // Poland change nothing.
        QTest::newRow("Romanian F30B") << countryCode(Country::Romania) << QByteArray("F30B") << false;
        QTest::newRow("Polish F27C") << countryCode(Country::Poland) << QByteArray("F27C") << false;
        QTest::newRow("no slots") << -1 << QByteArray("F30B") << false;
        // The first code after the table. A matching checksum does not help when there is no
        // country.
        QTest::newRow("outside the table") << countryCount << QByteArray("F30B") << false;
    }

    void utf8Texts()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QByteArray, checksum);
        QFETCH(bool, utf8);
        QCOMPARE(sendsUtf8Texts(country, checksum), utf8);
    }

    void wordsForValues()
    {
        // 0 is English, and 11, the index after German, falls back to English too.
        QCOMPARE(languageName(0), QString("English"));
        QCOMPARE(languageName(11), QString("English"));
        QCOMPARE(languageName(6), QString("Polish"));
        QCOMPARE(languageName(10), QString("German"));

        // The flag gives the direction: false turns the stored value into the text shown, true
        // turns the text back into the value.
        QCOMPARE(notUsedFreeValueText("-1", false), QString("Not Used"));
        QCOMPARE(notUsedFreeValueText("-2", false), QString("Free Value"));
        QCOMPARE(notUsedFreeValueText("Not Used", true), QString("-1"));
        QCOMPARE(notUsedFreeValueText("Free Value", true), QString("-2"));
        // What is neither of the two special values or texts passes unchanged, in both directions:
        // "20.00" here and "-3" below.
        QCOMPARE(notUsedFreeValueText("20.00", true), QString("20.00"));
        QCOMPARE(notUsedFreeValueText("-3", false), QString("-3"));

        // Exactly "0" and "00" count as inactive. The text is not read as a number and not
        // trimmed, so "000" and " 0" come back as they are.
        QCOMPARE(inactiveText("00", false), QString("Inactive"));
        QCOMPARE(inactiveText("0", false), QString("Inactive"));
        QCOMPARE(inactiveText("000", false), QString("000"));
        QCOMPARE(inactiveText(" 0", false), QString(" 0"));
        // The way back always gives "0", so a stored "00" that was shown as "Inactive" returns as
        // "0".
        QCOMPARE(inactiveText("Inactive", true), QString("0"));
        // The text is compared with case, so a lower-case "inactive" is kept as an ordinary value.
        QCOMPARE(inactiveText("inactive", true), QString("inactive"));
    }
};

// The caller owns the object; main() deletes it after its run.
QObject *newCountryRulesTest()
{
    return new CountryRulesTest;
}

#include "tst_countryrules.moc"
