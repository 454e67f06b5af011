/*
 * Forwards reading and replacing the current time to services(), keeping no clock here.
 */
#include "fiscalmemory/fmclock.h"

#include "link/services.h"

QDateTime fmCurrentDateTime()
{
    return services().wallClock();
}

void setFmClock(std::function<QDateTime()> clock)
{
    services().setWallClock(std::move(clock));
}
