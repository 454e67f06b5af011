#pragma once
// Window tests read the program's English texts: the nine catalogues would
// otherwise give each country's own language (Bulgarian by default). Sets
// every country's language to English in the settings in force.

#include "catalogue/countries.h"

#include <QLatin1Char>
#include <QSettings>
#include <QStringLiteral>

inline void settleEnglishTexts()
{
    QSettings s;
    for (const CountryEntry &country : countryTable())
        if (!country.name.isEmpty())
            s.setValue(country.name + QLatin1Char('/') + QStringLiteral("LangIndex"), 0);
}
