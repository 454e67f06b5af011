#pragma once
// Small decisions of the shell that depend on the language, the edition or
// the selected device; kept apart from the window so they can be asked
// directly.
#include <QByteArray>
#include <QLocale>
#include <QString>

// Catalogue suffix of a language index ("_bg.qm"), empty for English,
// Georgian and unknown indexes.
QString translationSuffix(int languageIndex);
// Qt's own catalogue of a language index ("qtbase_cs"), as Debian installs
// it; empty where none is shipped (Romanian, Macedonian, Armenian, Georgian,
// English).
QString toolkitCatalogueName(int languageIndex);
// Resource folder and base name of the program's own catalogues.
QString translationBase();
// Point size of the application font for a language index.
int applicationFontPointSize(int languageIndex);
// The locale of a language index, which names the months and days of the
// date pickers' calendars; the system's for English and Georgian, which have
// no catalogue.
QLocale languageLocale(int languageIndex);

// Style sheet resource of an edition, empty when it runs without one.
QString firmStyleSheetResource(int firm);
QString windowIconResource();

// A device text up to its first zero byte.
QString textUpToZero(const QByteArray &bytes);

struct TitleParts
{
    QString applicationName;
    QString versionText;
    QString buildDate; // "Feb 27 2026"
    QString countryName;
    bool slotSelected = false;
    QString modelName; // display names, joined by "\n"
    QByteArray devnum;
    QByteArray fiscnum;
};
QString programTitle(const TitleParts &parts);
// The build date in the compiler's format.
QString buildDate();
