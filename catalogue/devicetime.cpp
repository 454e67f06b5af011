/*
 * Adds the summer-time hour to a date and time by whole-day rules, finding the change days from
 * the calendar of the date's own year.
 */
#include "catalogue/devicetime.h"

#include "catalogue/countryprofile.h"

int lastSundayOfMonth(int month, int year)
{
    QDate day(year, month, 1);
    if (!day.isValid())
        return -1;
    day = QDate(year, month, day.daysInMonth());
    // Qt numbers Sunday 7; from the month's last day this takes at most six steps back.
    while (day.dayOfWeek() != 7)
        day = day.addDays(-1);
    return day.day();
}

bool isSummerTimeEU(int month, int day, int year)
{
    if (month >= 4 && month <= 9)
        return true;
    // In 2024 the last Sundays are 31 March and 27 October: 30 March is winter, 31 March summer,
    // 26 October summer and 27 October winter.
    if (month == 3)
        return day >= lastSundayOfMonth(3, year);
    if (month == 10)
        return day < lastSundayOfMonth(10, year);
    return false;
}

bool followsSummerTimeEU(Country country)
{
    return countryProfile(country).has(CountryFact::SummerTimeEU);
}

QDateTime adjustSummerTime(Country country, const QDateTime &dateTime, bool apply)
{
    if (!dateTime.isValid())
        return QDateTime(QDate(), QTime());
    const QDate date = dateTime.date();
    if (!apply || !followsSummerTimeEU(country) || !isSummerTimeEU(date.month(), date.day(), date.year()))
        return dateTime;
    return dateTime.addSecs(3600);
}
