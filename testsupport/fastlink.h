#pragma once
// Link timings short enough for tests, in the same proportions as the real ones
// (a silence resend after two clock units, busy limits well past the silence).
#include "link/linkstate.h"

inline LinkTimings fastLinkTimings()
{
    LinkTimings t;
    t.selectWaitMs = 60;
    t.clockUnitMs = 30;
    t.silenceMs = 60;
    t.silenceBluetoothMs = 120;
    t.busyMs = 300;
    t.busyLongMs = 900;
    t.busyProbeMs = 60;
    t.busyProbeBluetoothMs = 120;
    t.nakPauseMs = 20;
    t.bluetoothReopenMs = 10;
    return t;
}

// The link's process-wide flags as a fresh program has them, so that one
// test's stop, removed port or leftover answer never reaches the next.
inline void resetLinkState()
{
    stopRequested = false;
    portRemoved = false;
    carryOverAnswer.clear();
}
