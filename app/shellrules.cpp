/*
 * Answers from fixed tables and plain formatting, with no state of its own. The three language
 * tables are parallel: one index must mean the same language in each, a null entry means there is
 * none, and the limit of 10 in each check must follow the table's length.
 */
#include "app/shellrules.h"

QString translationSuffix(int languageIndex)
{
    static const char *const suffixes[] = {
        nullptr, "_bg.qm", "_ro.qm", "_ar.qm", nullptr, "_mk.qm", "_pl.qm", "_cz.qm", "_ru.qm", "_es.qm", "_de.qm",
    };
    // The range is tested first, so the table is not read outside its bounds. Index 7 gives
    // "_cz.qm", index 4 and index 11 both give an empty string.
    if (languageIndex < 0 || languageIndex > 10 || !suffixes[languageIndex])
        return QString();
    return QString::fromLatin1(suffixes[languageIndex]);
}

QString toolkitCatalogueName(int languageIndex)
{
    // Our "_ar" is Armenian, which Qt's "ar" (Arabic) is not; Czech is "cs".
    static const char *const names[] = {
        nullptr,     "qtbase_bg", nullptr,     nullptr,     nullptr,     nullptr,
        "qtbase_pl", "qtbase_cs", "qtbase_ru", "qtbase_es", "qtbase_de",
    };
    if (languageIndex < 0 || languageIndex > 10 || !names[languageIndex])
        return QString();
    return QString::fromLatin1(names[languageIndex]);
}

QString translationBase()
{
    return QStringLiteral(":translation/Ledvar");
}

int applicationFontPointSize(int languageIndex)
{
    // Indexes 3 and 4, Armenian and Georgian, get the smaller size; unknown indexes get 8.
    return (languageIndex == 3 || languageIndex == 4) ? 7 : 8;
}

QLocale languageLocale(int languageIndex)
{
    static const char *const names[] = {
        nullptr, "bg_BG", "ro_RO", "hy_AM", nullptr, "mk_MK", "pl_PL", "cs_CZ", "ru_RU", "es_ES", "de_DE",
    };
    if (languageIndex < 0 || languageIndex > 10 || !names[languageIndex])
        return QLocale::system();
    return QLocale(QString::fromLatin1(names[languageIndex]));
}

QString firmStyleSheetResource(int firm)
{
    switch (firm) {
    case 1: return QStringLiteral(":styles/images/style_qel.qss");
    case 2: return QStringLiteral(":styles/images/style_mv.qss");
    default: return QString();
    }
}

QString windowIconResource()
{
    return QStringLiteral(":images/images/Ledvar.ico");
}

QString textUpToZero(const QByteArray &bytes)
{
    // The bytes "AB\0\0" give "AB"; without a zero byte the whole array is taken. Latin-1 turns
    // each byte into one character, so no input fails.
    const int nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul >= 0 ? bytes.left(nul) : bytes);
}

QString programTitle(const TitleParts &p)
{
    QString title = p.applicationName + QLatin1Char(' ') + p.versionText + QLatin1Char(' ') + p.buildDate
        + QStringLiteral(" - ") + p.countryName;
    if (p.slotSelected) {
        if (!p.modelName.isEmpty()) {
            // A copy, because replace() changes the string in place and the parts are const.
            QString name = p.modelName;
            title += QStringLiteral("   ") + name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        const QString devnum = textUpToZero(p.devnum);
        const QString fiscnum = textUpToZero(p.fiscnum);
        // The fiscal number only stands in for a missing device number: with "123" and "456" the
        // title ends in "123", and with both empty nothing is added.
        if (!devnum.isEmpty())
            title += QLatin1Char(' ') + devnum;
        else if (!fiscnum.isEmpty())
            title += QLatin1Char(' ') + fiscnum;
    }
    return title;
}

QString buildDate()
{
    // The day this source file was compiled, not the day of linking; a one-digit day is padded
    // with a blank, as in "Feb  7 2026".
    return QStringLiteral(__DATE__);
}
