#include "catalogue/countries.h"

#include "catalogue/countryprofile.h"
#include "catalogue/modelcatalogue.h"

namespace {

struct CountryRow
{
    const char *name;
    const char *code;
    const char *version;
};

const CountryRow countryRows[countryCount] = {
    {"Russia", "RU", "v 1.1.0"},
    {"Greece", "GR", "v 2.1.0"},
    {"Ukraine", "UA", "v 1.1.0"},
    {"Kenya", "KE", "v 1.1.2"},
    {"Poland", "PL", "v 1.1.11"},
    {"Hungary", "HU", "v 1.1.0"},
    {"Bulgaria", "BG", "v 2.3.49"},
    {"Macedonia", "MK", "v 2.2.21"},
    {"Georgia", "GE", "v 1.2.7"},
    {"Romania", "RO", "v 2.0.57"},
    {"Latvia", "LV", "v 1.1.11"},
    {"Kazakhstan", "KZ", "v 1.1.47"},
    {"Moldova", "MD", "v 2.2.23"},
    {"Armenia", "AM", "v 1.1.0"},
    {"Czech Republic", "CZ", "v 1.1.5"},
    {"Turkey", "TR", "v 1.1.0"},
    {"Albania", "AL", "v 1.1.1"},
    {"Bosnia", "BA", "v 1.1.0"},
    {"Serbia", "RS", "v 1.1.0"},
    {"Chile", "CL", "v 1.1.0"},
    {"Ethiopia", "ET", "v 2.2.56"},
    {"Slovakia", "SK", "v 1.1.0"},
    {"Bangladesh", "BD", "v 1.1.0"},
    {"Zimbabwe", "ZW", "v 1.1.0"},
    {"Tanzania", "TZ", "v 2.1.40"},
    {"Montenegro", "ME", "v 2.1.3"},
    {"", "", "v 1.1.0"},
    {"Bosnia Sarajevo", "BA", "v 1.1.0"},
    {"Ecuador", "EC", "v 2.0.43"},
    {"", "", "v 1.1.0"},
    {"", "", "v 1.1.0"},
    {"Slovenia", "SI", "v 2.0.49"},
    {"Panama", "PA", "v 2.2.14"},
    {"Sudan", "SD", "v 2.1.20"},
    {"Kyrgyzstan", "KG", "v 2.2.38"},
    {"Austria", "AT", "v 1.1.8"},
    {"Turkmenistan", "TM", "v 1.1.8"},
    {"India", "IN", "v 2.1.36"},
    {"Uzbekistan", "UZ", "v 1.1.0"},
    {"Tajikistan", "TJ", "v 1.1.0"},
    {"Tunisia", "TN", "v 1.1.2"},
    {"Costa Rica", "CR", "v 1.1.2"},
    {"Italy", "IT", "v 1.1.0"},
    {"Argentina", "AR", "v 1.1.0"},
    {"Malta", "MT", "v 1.1.3"},
    {"Estonia", "EE", "v 1.1.0"},
    {"Ethiopia Ondrik", "ET", "v 1.1.2"},
    {"All", "??", "v 2.7.85"},
};

} // namespace

const QList<CountryEntry> &countryTable()
{
    static const QList<CountryEntry> table = [] {
        QList<CountryEntry> t;
        for (int i = 0; i < countryCount; ++i)
            t.append({i, QString::fromLatin1(countryRows[i].name), QString::fromLatin1(countryRows[i].code)});
        return t;
    }();
    return table;
}

namespace {

const QList<FirmEntry> &firmTable()
{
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
static int countryRowOf(int id)
{
    if (id < 1)
        return -1;
    return id >= countryCount ? 0 : id;
}

QString countryName(int id)
{
    const int row = countryRowOf(id);
    return row < 0 ? QString() : countryTable().at(row).name;
}

QString countryCode(int id)
{
    const int row = countryRowOf(id);
    return row < 0 ? QString() : countryTable().at(row).code;
}

QString countryVersionText(int id)
{
    if (id < 0 || id >= countryCount)
        return QString();
    return QString::fromLatin1(countryRows[id].version);
}

int countryIdByName(const QString &name)
{
    for (const CountryEntry &c : countryTable())
        if (c.name == name)
            return c.id;
    return -1;
}

const FirmEntry &firmEntry(int firm)
{
    return firmTable().at(firm >= 0 && firm < firmCount ? firm : 0);
}

int firmIdByFullName(const QString &fullName)
{
    const QList<FirmEntry> &t = firmTable();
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
        if (!names.contains(name))
            names.append(name);
    }
    names.sort(Qt::CaseSensitive);
    return names;
}

int defaultLanguageIndex(int country)
{
    return countryProfile(country).defaultLanguage;
}
