#include "catalogue/countryrules.h"
#include "catalogue/countries.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"

#include <QCoreApplication>

namespace {

QString trMain(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Tax-group letters per country, one character per group.
struct TaxLetters
{
    int country;
    const char16_t *letters;
};

const TaxLetters taxLetters[] = {
    {2, u"\u0410\u0411\u0412\u0413\u041A\u041B\u041C\u041D"},
    {3, u"ABCEDFGHI"},
    {6, u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417"},
    {7, u"\u0410\u0411\u0412\u0413ABCD"},
    {8, u" ABCD"},
    {9, u" ABCD"},
    {10, u" ABCD"},
    {13, u" \u0531\u0532\u0533"},
    {14, u"ABCDE"},
    {16, u"ABCDEFGHI"},
    {17, u"\u0410\u0415\u0408\u041A"},
    // U+03E6 (not U+0402) is what Serbian devices use for the fourth group.
    {18, u"\u0410\u0413\u0414\u03E6\u0415\u0416\u0418\u0408\u040C"},
    {20, u" 123"},
    {22, u"ABCDEFGHK"},
    {23, u" 123"},
    {24, u"ABCDE"},
    {27, u"AEJKM"},
    {31, u"ABC"},
    {34, u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417"},
    {36, u"-ABCDEFG"},
    {38, u"-\u0410\u0411\u0412\u0413\u0414\u0415\u0416"},
    {39, u"-\u0410\u0411\u0412\u0413\u0414\u0415\u0416"},
    {40, u"ABC0"},
    {41, u" 123"},
    {44, u"FREMCPyz"},
    {45, u" ABCD"},
    {46, u" 123"},
};

QString letterAt(const char16_t *letters, int index)
{
    const QString set = QString::fromUtf16(letters);
    if (index < 0 || index >= set.size())
        return QStringLiteral("#");
    return set.mid(index, 1);
}

const char16_t *lettersOf(int country)
{
    for (const TaxLetters &t : taxLetters)
        if (t.country == country)
            return t.letters;
    return u"ABCDEFGH";
}

const char16_t *moldovaLetters(const CEcrFirmPars *selected)
{
    if (selected && selected->variant == 1)
        return u"_ABCDEFGHIJ";
    if (selected && selected->limits.taxescnt > 5)
        return u"EABCDFGHIJKL";
    return u"EABCD";
}

bool moldovaOnlineSelected(const DeviceContext &device)
{
    return device.isVariant(1);
}

bool countryIn(int country, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (id == country)
            return true;
    return false;
}

} // namespace

QString taxGroupLabel(const CEcrFirmPars &record, int index, bool longForm, int firm,
                      const CEcrFirmPars *selected)
{
    switch (record.country) {
    case 3:
        if (longForm) {
            if (index == 3)
                return QStringLiteral("EX");
            if (index == 4)
                return QStringLiteral("Catering Levy");
            if (index == 5)
                return QStringLiteral("Service Charge");
        }
        break;
    case 6:
        if (index >= 8 && index <= 15)
            return letterAt(lettersOf(6), index - 8) + QLatin1Char(' ')
                 + QCoreApplication::translate("QObject", "refund");
        break;
    case 9:
        if (longForm && index == 0)
            return QStringLiteral("FARA TVA");
        break;
    case 11:
        if (index == 0)
            return record.limits.firstnonedittax.isEmpty() ? QStringLiteral(" ")
                                                           : record.limits.firstnonedittax;
        // Every group outside 1..4 is shown as the first letter.
        if (index < 1 || index > 4)
            return QString(QChar(0x0410));
        return letterAt(u"\u0410\u0411\u0412\u0413", index - 1);
    case 12:
        return letterAt(moldovaLetters(selected), index);
    case 32:
        return letterAt(firm == 8 ? u"ABCDE" : u"12345", index);
    default:
        break;
    }
    return letterAt(lettersOf(record.country), index);
}

QString taxGroupLabel(const DeviceContext &device, int index, bool longForm)
{
    const CEcrFirmPars *record = device.modelOrFirst();
    if (!record)
        return QStringLiteral("#");
    return taxGroupLabel(*record, index, longForm, device.firm, device.model);
}

int footerLineCount(const DeviceContext &device)
{
    const int c = device.country;
    if (countryIn(c, {3, 15, 24}))
        return 3;
    if (c == 14)
        return 5;
    if (countryIn(c, {8, 17, 18, 20, 21, 23, 25, 27, 32, 37, 41, 46}))
        return 6;
    if (c == 11)
        return 7;
    return 2;
}

int headerLineCount(const DeviceContext &device)
{
    const int c = device.country;
    if (countryIn(c, {3, 4, 8, 14, 15, 19, 31, 37}))
        return 8;
    if (countryIn(c, {21, 25}))
        return 7;
    if (c == 12)
        return moldovaOnlineSelected(device) ? 8 : 6;
    return 6;
}

QString headerLineCaption(const DeviceContext &device, int index)
{
    if (!device.hasSlots())
        return QString();
    const QString number = QString::number(index + 1);
    const int c = device.country;
    if (c == 4) {
        static const char *const captions[] = {
            QT_TRANSLATE_NOOP("MainWindow", "Firm Name"), QT_TRANSLATE_NOOP("MainWindow", "Firm Additional"),
            QT_TRANSLATE_NOOP("MainWindow", "Street"),    QT_TRANSLATE_NOOP("MainWindow", "Building"),
            QT_TRANSLATE_NOOP("MainWindow", "Appartment"), QT_TRANSLATE_NOOP("MainWindow", "Locality"),
            QT_TRANSLATE_NOOP("MainWindow", "ZIP Code"),  QT_TRANSLATE_NOOP("MainWindow", "Post Name"),
        };
        if (index >= 0 && index < 8)
            return number + QLatin1Char(' ') + trMain(captions[index]);
    } else if (c == 12 && moldovaOnlineSelected(device)) {
        static const char *const captions[] = {
            QT_TRANSLATE_NOOP("MainWindow", "Firm Name"),   QT_TRANSLATE_NOOP("MainWindow", "Firm Name"),
            QT_TRANSLATE_NOOP("MainWindow", "Addres Line"), QT_TRANSLATE_NOOP("MainWindow", "Addres Line"),
            QT_TRANSLATE_NOOP("MainWindow", "Addres Line"),
        };
        if (index >= 0 && index < 5)
            return number + QLatin1Char(' ') + trMain(captions[index]);
        return number + QLatin1Char(' ') + trMain(QT_TRANSLATE_NOOP("MainWindow", "Header"));
    }
    return trMain(QT_TRANSLATE_NOOP("MainWindow", "Header")) + QLatin1Char(' ') + number;
}

int firstEditablePaymentRow(int c)
{
    if (countryIn(c, {4, 9, 11, 25, 40}))
        return 99;
    if (c == 35)
        return 3;
    return 1;
}

bool paymentsHaveRate(int country)
{
    return !countryIn(country, {4, 7, 9, 10, 11, 14, 17, 18, 21, 24, 25, 27, 31, 33,
                                           34, 35, 36, 38, 39, 40, 44, 45});
}

bool pluHasTaxColumn(int country)
{
    return !countryIn(country, {11, 12, 44});
}

int defaultCodePageIndex(int country)
{
    if (countryIn(country, {4, 5, 9, 14, 16, 17, 18, 21, 24, 25, 27, 31, 41, 42}))
        return 1;
    if (countryIn(country, {0, 2, 6, 7, 11, 12, 34, 36, 38, 39}))
        return 2;
    if (country == 1)
        return 4;
    if (country == 15)
        return 5;
    if (countryIn(country, {10, 45}))
        return 8;
    return 3;
}

QString languageName(int index)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("MainWindow", "English"),    QT_TRANSLATE_NOOP("MainWindow", "Bulgarian"),
        QT_TRANSLATE_NOOP("MainWindow", "Romanian"),   QT_TRANSLATE_NOOP("MainWindow", "Armenian"),
        QT_TRANSLATE_NOOP("MainWindow", "Georgian"),   QT_TRANSLATE_NOOP("MainWindow", "Macedonian"),
        QT_TRANSLATE_NOOP("MainWindow", "Polish"),     QT_TRANSLATE_NOOP("MainWindow", "Czech"),
        QT_TRANSLATE_NOOP("MainWindow", "Russian"),    QT_TRANSLATE_NOOP("MainWindow", "Spanish"),
        QT_TRANSLATE_NOOP("MainWindow", "German"),
    };
    if (index < 1 || index > 10)
        index = 0;
    return trMain(names[index]);
}

QString codecName(int index)
{
    static const char *const names[] = {
        "System",      "CP1250",      "CP1251",      "CP1252",      "CP1253",      "CP1254",
        "CP1255",      "CP1256",      "CP1257",      "CP1258",      "ISO 8859-1",  "ISO 8859-2",
        "ISO 8859-3",  "ISO 8859-4",  "ISO 8859-5",  "ISO 8859-6",  "ISO 8859-7",  "ISO 8859-8",
        "ISO 8859-9",  "ISO 8859-10", "ISO 8859-11", "ISO 8859-12", "ISO 8859-13", "ISO 8859-14",
        "ISO 8859-15", "ISO 8859-16",
    };
    if (index < 0 || index > 25)
        index = 0;
    return QString::fromLatin1(names[index]);
}

QString notUsedFreeValueText(const QString &text, bool toValue)
{
    const QString notUsed = trMain(QT_TRANSLATE_NOOP("MainWindow", "Not Used"));
    const QString freeValue = trMain(QT_TRANSLATE_NOOP("MainWindow", "Free Value"));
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
    const QString inactive = trMain(QT_TRANSLATE_NOOP("MainWindow", "Inactive"));
    if (toValue)
        return text == inactive ? QStringLiteral("0") : text;
    return (text == QLatin1String("0") || text == QLatin1String("00")) ? inactive : text;
}
