#pragma once
// "Now" for the fiscal-memory dates. Device dates are wall-clock times held
// as Qt::UTC, so the host's time zone plays no part; now is read the same way.

#include <QDateTime>

#include <functional>

QDateTime fmCurrentDateTime();
// The services' wall clock: tests replace it; an empty function restores it.
void setFmClock(std::function<QDateTime()> clock);
