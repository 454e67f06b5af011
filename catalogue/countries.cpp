/*
 * Answers questions about countries and editions from two fixed tables and the model catalogue.
 * The country table is copied once from the country profiles, with the row number as the id, and
 * the edition table is indexed by firm number. Names and file codes go through one shared bounds
 * rule, while version texts and languages are read from the profile directly. The list of an
 * edition's countries is gathered anew from the catalogue on each call.
 */
#include "catalogue/countries.h"

#include "catalogue/countryprofile.h"
#include "catalogue/modelcatalogue.h"

const QList<CountryEntry> &countryTable()
{
    // Built on the first call and kept, so references to its rows stay valid.
    static const QList<CountryEntry> table = [] {
        QList<CountryEntry> t;
        for (int i = 0; i < countryCount; ++i) {
            const CountryProfile &row = countryProfile(countryOfCode(i));
            t.append({countryOfCode(i), QString::fromLatin1(row.name), QString::fromLatin1(row.fileCode)});
        }
        return t;
    }();
    return table;
}

namespace {

const QList<FirmEntry> &firmTable()
{
    // A row's position is its firm number, which catalogue rows carry too: add new editions at the
    // end and raise firmCount with them.
    static const QList<FirmEntry> table = {
        {"Quorin Technology", "Quorin Technology", "Quorin Ledvar", "style.qss"},
        {"QEL - WPX", "WPX", "QEL - WPX Ledvar", "style_qel.qss"},
        {"Morvita", "Morvita", "Morvita Ledvar", "style_mv.qss"},
        {"Quorin Technology for Czechia Halvex", "Quorin Technology", "Quorin Ledvar Halvex", "style.qss"},
        {"Quorin Technology for Ethiopia Ondrik Technologies", "Quorin Technology", "Quorin Ledvar Ondrik Technologies",
         "style.qss"},
        {"Quorin Technology for Ethiopia Mirdel", "Quorin Technology", "Quorin Ledvar Mirdel", "style.qss"},
        {"Quorin Technology for Macedonia Tavrone", "Quorin Technology", "Quorin Ledvar Tavrone", "style.qss"},
        {"Quorin Technology for Macedonia Pelsa", "Quorin Technology", "Quorin Ledvar Pelsa", "style.qss"},
        {"Quorin Technology for Panama OrbixSX", "Quorin Technology", "Quorin Ledvar OrbixSX", "style.qss"},
    };
    return table;
}

} // namespace

// Row 0 is out of reach by design: 0 and below give nothing, 48 and up give row 0.
static int countryRowOf(Country id)
{
    const int code = countryCode(id);
    if (code < 1)
        return -1;
    return code >= countryCount ? 0 : code;
}

bool namesCountryRow(Country id)
{
    return countryRowOf(id) >= 0;
}

QString countryName(Country id)
{
    const int row = countryRowOf(id);
    return row < 0 ? QString() : countryTable().at(row).name;
}

QString countryFileCode(Country id)
{
    const int row = countryRowOf(id);
    return row < 0 ? QString() : countryTable().at(row).code;
}

QString countryVersionText(Country id)
{
    // Row 0 is readable here, unlike in countryName(). Without this test an outside code would get
    // the default profile's version.
    if (countryCode(id) < 0 || countryCode(id) >= countryCount)
        return QString();
    return QString::fromLatin1(countryProfile(id).version);
}

// Searches row 0 as well, so its name gives code 0, for which countryName() then returns an empty
// string. The comparison is exact, case included.
Country countryIdByName(const QString &name)
{
    for (const CountryEntry &c : countryTable())
        if (c.name == name)
            return c.id;
    return Country::None;
}

const FirmEntry &firmEntry(int firm)
{
    // The generic firm, 9, is out of range too and gets row 0.
    return firmTable().at(firm >= 0 && firm < firmCount ? firm : 0);
}

int firmIdByFullName(const QString &fullName)
{
    const QList<FirmEntry> &t = firmTable();
    // Only the full name tells the rows apart; "Quorin Technology" is the organisation of several.
    for (int i = 0; i < t.size(); ++i)
        if (t.at(i).fullName == fullName)
            return i;
    return -1;
}

QStringList countriesOfFirm(int firm)
{
    QStringList names;
    for (const CEcrFirmPars &row : modelCatalogue()) {
        if (row.firm != firm)
            continue;
        const QString name = countryName(row.country);
        // A country has a catalogue row for each model, but its name belongs in the list once.
        if (!names.contains(name))
            names.append(name);
    }
    names.sort(Qt::CaseSensitive);
    return names;
}

int defaultLanguageIndex(Country country)
{
    return countryProfile(country).defaultLanguage;
}
