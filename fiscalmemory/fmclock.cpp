#include "fiscalmemory/fmclock.h"

#include "link/services.h"

namespace {
std::function<QDateTime()> &clockSource()
{
    static std::function<QDateTime()> source;
    return source;
}
}

QDateTime fmCurrentDateTime()
{
    if (clockSource())
        return clockSource()();
    return QDateTime(currentDate(), QTime::currentTime(), Qt::UTC);
}

void setFmClock(std::function<QDateTime()> clock)
{
    clockSource() = std::move(clock);
}
