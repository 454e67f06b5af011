#pragma once
// The tests' data tables give a country by its code, as the catalogue's rows
// and the device do; a test function takes it as the country it names.
#include "catalogue/country.h"

#include <QTest>

inline Country fetchedCountry(const char *column)
{
    return countryOfCode(*static_cast<int *>(QTest::qData(column, QMetaType::Int)));
}
