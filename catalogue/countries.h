#pragma once
// Countries and editions (firms) the program serves, and the current choice.

#include "catalogue/country.h"

#include <QList>
#include <QString>
#include <QStringList>

struct CountryEntry
{
    Country id;
    QString name; // English; prefix of the country's settings keys
    QString code; // two letters, for file names
};

struct FirmEntry
{
    QString fullName;
    QString orgName;
    QString appName;
    QString styleSheet; // resource under ":styles/images/"
};

constexpr int countryCount = 48;
constexpr int firmCount = 9;
constexpr int genericFirm = 9; // firm of the generic "New model" rows

const QList<CountryEntry> &countryTable();    // the 48 rows, row i has id i
QString countryName(Country id);              // empty below 1; row 0's name from 48 up
QString countryFileCode(Country id);          // same bounds
QString countryVersionText(Country id);       // empty outside 0..47
Country countryIdByName(const QString &name); // first equal row, None if none
// False for 0 and below, which give no row (row 0 is out of reach by design).
bool namesCountryRow(Country id);

const FirmEntry &firmEntry(int firm);          // firm 0..8; any other gives firm 0
int firmIdByFullName(const QString &fullName); // first equal row, -1 if none

// Sorted (by character codes) names of the countries with catalogue rows of firm.
QStringList countriesOfFirm(int firm);

// Default user-interface language of a country (settings "LangIndex").
int defaultLanguageIndex(Country country);
