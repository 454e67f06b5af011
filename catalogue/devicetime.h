#pragma once
// European summer time for the dates of fiscal-memory records.

#include "catalogue/country.h"

#include <QDate>
#include <QDateTime>

// Day of the last Sunday of month in year (-1 when no valid date results);
// in the current year: link/services.h.
int lastSundayOfMonth(int month, int year);

// Whether the day lies in European summer time, counted in whole days: the last
// Sunday of March is summer, the last Sunday of October winter.
bool isSummerTimeEU(int month, int day, int year);

bool followsSummerTimeEU(Country country);

// dateTime one hour later when apply is set, the country follows the rule and
// the day lies in summer time by the change days of the date's own year.
// Device times are wall-clock times: build them as Qt::UTC so that the host's
// own time zone plays no part.
QDateTime adjustSummerTime(Country country, const QDateTime &dateTime, bool apply);
