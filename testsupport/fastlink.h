#pragma once
// Link timings short enough for tests, in the same proportions as the fast
// ones always had (a read wait of two clock units, a silence resend after
// the second, busy limits five and fifteen silences long). The unit leaves
// a loaded machine (the suite runs side by side under the sanitizers) a few
// hundred milliseconds before a slow answer is taken for silence and resent.
#include "link/linkstate.h"

inline LinkTimings fastLinkTimings()
{
    LinkTimings t;
    t.selectWaitMs = 200;
    t.clockUnitMs = 100;
    t.silenceMs = 200;
    t.silenceBluetoothMs = 400;
    t.busyMs = 1000;
    t.busyLongMs = 3000;
    t.busyProbeMs = 200;
    t.busyProbeBluetoothMs = 400;
    t.nakPauseMs = 20;
    t.bluetoothReopenMs = 10;
    return t;
}

// For fixtures that scan ports: a probe gives the device a single read wait
// for its first answer, so that wait is what a busy machine needs; a silent
// port costs one of them.
inline LinkTimings probingLinkTimings()
{
    LinkTimings t = fastLinkTimings();
    t.selectWaitMs = 1000;
    return t;
}

// The link's process-wide flags as a fresh program has them, so that one
// test's stop, removed port or leftover answer never reaches the next.
inline void resetLinkState()
{
    linkState().clearStop();
    linkState().clearCarryOver();
}
