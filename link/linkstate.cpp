#include "link/linkstate.h"

namespace {
LinkTimings &timingsStore()
{
    static LinkTimings timings;
    return timings;
}

QString &rootStore()
{
    static QString root;
    return root;
}
}

LinkState &linkState()
{
    static LinkState state;
    return state;
}

const LinkTimings &linkTimings()
{
    return timingsStore();
}

void setLinkTimings(const LinkTimings &timings)
{
    timingsStore() = timings;
}

QString deviceRoot()
{
    if (!rootStore().isEmpty())
        return rootStore();
    const QString env = qEnvironmentVariable("LEDVAR_DEV_ROOT");
    return env.isEmpty() ? QStringLiteral("/dev") : env;
}

void setDeviceRoot(const QString &root)
{
    rootStore() = root;
}

QString devicePath(const QString &name)
{
    return deviceRoot() + QLatin1Char('/') + name;
}

quint8 LinkState::advanceFrameSequence()
{
    quint8 next = quint8(m_frameSequence + 1);
    if (next <= 0x1F)
        next = 0x20;
    m_frameSequence = next;
    return next;
}

quint8 seededFrameSequence(quint8 current, int hour, int second)
{
    return quint8((current + hour + second) % 256);
}
