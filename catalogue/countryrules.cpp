/*
 * Turns a country, a table row or the device context into the labels, counts and captions shown
 * for it, and converts special cell values to words and back. Most answers come straight from the
 * country's profile row; code is added only where the model, the edition or the index matters as
 * well. Tax labels for a device go through the row-based overload, which tries long labels, refund
 * groups, country cases and the profile's letters in that order. Nothing here keeps state between
 * calls.
 */
#include "catalogue/countryrules.h"
#include "catalogue/countries.h"
#include "catalogue/countryprofile.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/firm.h"
#include "catalogue/windowcontext.h"

namespace {

// The index counts from 0, so 2 in "ABCDEFGH" gives "C" and 8 gives "#".
QString letterAt(const char16_t *letters, int index)
{
    const QString set = QString::fromUtf16(letters);
    if (index < 0 || index >= set.size())
        return QStringLiteral("#");
    return set.mid(index, 1);
}

// The online test comes first, so an online model gets its own set whatever its tax count. The
// sets differ in what index 0 shows: "_" when online, otherwise "E", which is why the longer set
// goes from D to F.
const char16_t *moldovaLetters(const CEcrFirmPars *selected)
{
    if (selected && selected->has(Capability::Online))
        return u"_ABCDEFGHIJ";
    if (selected && selected->limits.taxescnt > 5)
        return u"EABCDFGHIJKL";
    return u"EABCD";
}

// Tests the capability only; callers compare the country themselves.
bool moldovaOnlineSelected(const DeviceContext &device)
{
    return device.has(Capability::Online);
}

} // namespace

QString taxGroupLabel(const CEcrFirmPars &record, int index, bool longForm, int firm, const CEcrFirmPars *selected)
{
    const CountryProfile &profile = countryProfile(record.country);
    if (longForm) {
        const QStringList labels = QString::fromUtf16(profile.longTaxLabels).split(QLatin1Char('|'));
        // An empty label falls through to the letter rules below. Splitting an empty string yields
        // one empty entry, so profiles without long labels pass through here too.
        if (index >= 0 && index < labels.size() && !labels.at(index).isEmpty())
            return labels.at(index);
    }
    // With the letters "ABCDEFGH", index 9 becomes the letter of group 1, "B", followed by the
    // translated "refund".
    if (profile.has(CountryFact::RefundTaxGroups) && index >= 8 && index <= 15)
        return letterAt(profile.taxLetters, index - 8) + QLatin1Char(' ')
            + QCoreApplication::translate("QObject", "refund");
    switch (Country(record.country)) {
    case Country::Kazakhstan:
        if (index == 0)
            return record.limits.firstnonedittax.isEmpty() ? QStringLiteral(" ") : record.limits.firstnonedittax;
        // Every group outside 1..4 is shown as the first letter.
        if (index < 1 || index > 4)
            return QString(QChar(0x0410));
        return letterAt(u"\u0410\u0411\u0412\u0413", index - 1);
    case Country::Moldova: return letterAt(moldovaLetters(selected), index);
    // The edition chooses between letters and digits: index 0 is "A" or "1", and index 5 is "#" in
    // both.
    case Country::Panama: return letterAt(firm == firmNumber(Firm::Panama) ? u"ABCDE" : u"12345", index);
    default: break;
    }
    return letterAt(profile.taxLetters, index);
}

QString taxGroupLabel(const DeviceContext &device, int index, bool longForm)
{
    const CEcrFirmPars *record = device.modelOrFirst();
    if (!record)
        return QStringLiteral("#");
    // The record may be the first slot's while device.model is null; Moldova then falls back to
    // its five-letter set.
    return taxGroupLabel(*record, index, longForm, device.firm, device.model);
}

int footerLineCount(const DeviceContext &device)
{
    return countryProfile(device.country).footerLines;
}

int headerLineCount(const DeviceContext &device)
{
    // An online Moldovan device has two header lines more than its country.
    if (device.country == Country::Moldova && moldovaOnlineSelected(device))
        return 8;
    return countryProfile(device.country).headerLines;
}

QString headerLineCaption(const DeviceContext &device, int index)
{
    if (!device.hasSlots())
        return QString();
    const QString number = QString::number(index + 1);
    const Country c = Country(device.country);
    if (c == Country::Poland) {
        // The strings are translation keys, looked up on each call so that a caption follows the
        // current language. Editing one detaches it from its existing translation.
        static const char *const captions[] = {
            QT_TRANSLATE_NOOP("MainWindow", "Firm Name"),  QT_TRANSLATE_NOOP("MainWindow", "Firm Additional"),
            QT_TRANSLATE_NOOP("MainWindow", "Street"),     QT_TRANSLATE_NOOP("MainWindow", "Building"),
            QT_TRANSLATE_NOOP("MainWindow", "Appartment"), QT_TRANSLATE_NOOP("MainWindow", "Locality"),
            QT_TRANSLATE_NOOP("MainWindow", "ZIP Code"),   QT_TRANSLATE_NOOP("MainWindow", "Post Name"),
        };
        if (index >= 0 && index < 8)
            return number + QLatin1Char(' ') + MainWindowTexts::tr(captions[index]);
    } else if (c == Country::Moldova && moldovaOnlineSelected(device)) {
        static const char *const captions[] = {
            QT_TRANSLATE_NOOP("MainWindow", "Firm Name"),   QT_TRANSLATE_NOOP("MainWindow", "Firm Name"),
            QT_TRANSLATE_NOOP("MainWindow", "Addres Line"), QT_TRANSLATE_NOOP("MainWindow", "Addres Line"),
            QT_TRANSLATE_NOOP("MainWindow", "Addres Line"),
        };
        if (index >= 0 && index < 5)
            return number + QLatin1Char(' ') + MainWindowTexts::tr(captions[index]);
        // Later lines keep the number in front, so index 5 reads "6 Header" here but "Header 6" in
        // the general form below.
        return number + QLatin1Char(' ') + MainWindowTexts::tr("Header");
    }
    return MainWindowTexts::tr("Header") + QLatin1Char(' ') + number;
}

int firstEditablePaymentRow(Country country)
{
    return countryProfile(country).firstEditablePaymentRow;
}

bool paymentsHaveRate(Country country)
{
    return countryProfile(country).paymentsHaveRate;
}

bool pluHasTaxColumn(Country country)
{
    return countryProfile(country).articlesHaveTax;
}

int defaultCodePageIndex(Country country)
{
    // The profile's default of 3 is CP1252 in codecName.
    return countryProfile(country).defaultCodePage;
}

QString languageName(int index)
{
    // A language's index is its position here, and profile rows store such indexes, so new names
    // belong at the end, with the bound below raised to match.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("MainWindow", "English"),  QT_TRANSLATE_NOOP("MainWindow", "Bulgarian"),
        QT_TRANSLATE_NOOP("MainWindow", "Romanian"), QT_TRANSLATE_NOOP("MainWindow", "Armenian"),
        QT_TRANSLATE_NOOP("MainWindow", "Georgian"), QT_TRANSLATE_NOOP("MainWindow", "Macedonian"),
        QT_TRANSLATE_NOOP("MainWindow", "Polish"),   QT_TRANSLATE_NOOP("MainWindow", "Czech"),
        QT_TRANSLATE_NOOP("MainWindow", "Russian"),  QT_TRANSLATE_NOOP("MainWindow", "Spanish"),
        QT_TRANSLATE_NOOP("MainWindow", "German"),
    };
    if (index < 1 || index > 10)
        index = 0;
    return MainWindowTexts::tr(names[index]);
}

QString codecName(int index)
{
    // Positions 1 to 9 are CP1250 to CP1258, and 10 to 25 are ISO 8859-1 to 8859-16.
    // deviceCodecFor looks the codec up by this name.
    static const char *const names[] = {
        "System",      "CP1250",      "CP1251",      "CP1252",      "CP1253",      "CP1254",      "CP1255",
        "CP1256",      "CP1257",      "CP1258",      "ISO 8859-1",  "ISO 8859-2",  "ISO 8859-3",  "ISO 8859-4",
        "ISO 8859-5",  "ISO 8859-6",  "ISO 8859-7",  "ISO 8859-8",  "ISO 8859-9",  "ISO 8859-10", "ISO 8859-11",
        "ISO 8859-12", "ISO 8859-13", "ISO 8859-14", "ISO 8859-15", "ISO 8859-16",
    };
    if (index < 0 || index > 25)
        index = 0;
    return QString::fromLatin1(names[index]);
}

QString notUsedFreeValueText(const QString &text, bool toValue)
{
    // Cell words are matched in the current translation, so text written under another language is
    // not recognised and comes back unchanged, as does an ordinary rate.
    const QString notUsed = MainWindowTexts::tr("Not Used");
    const QString freeValue = MainWindowTexts::tr("Free Value");
    if (toValue) {
        if (text == notUsed)
            return QStringLiteral("-1");
        if (text == freeValue)
            return QStringLiteral("-2");
        return text;
    }
    if (text == QLatin1String("-1"))
        return notUsed;
    if (text == QLatin1String("-2"))
        return freeValue;
    return text;
}

QString inactiveText(const QString &text, bool toValue)
{
    const QString inactive = MainWindowTexts::tr("Inactive");
    if (toValue)
        return text == inactive ? QStringLiteral("0") : text;
    // Both spellings of zero show the same word, so "00" returns as "0" after a round trip.
    return (text == QLatin1String("0") || text == QLatin1String("00")) ? inactive : text;
}
