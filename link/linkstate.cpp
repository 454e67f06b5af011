/*
 * Keeps the process's one LinkState, made on first use; the free functions pass timings and device
 * root on to services().
 */
#include "link/linkstate.h"

#include "link/services.h"

// Defined here because unique_ptr needs the complete Services to destroy it, and the header only
// declares the class.
LinkState::LinkState() = default;
LinkState::~LinkState() = default;

LinkState &linkState()
{
    static LinkState state;
    return state;
}

Services &LinkState::services()
{
    if (m_services)
        return *m_services;
    if (!m_defaultServices)
        m_defaultServices = std::make_unique<Services>();
    return *m_defaultServices;
}

const LinkTimings &linkTimings()
{
    return services().linkTimings();
}

void setLinkTimings(const LinkTimings &timings)
{
    services().setLinkTimings(timings);
}

QString deviceRoot()
{
    return services().deviceRoot();
}

void setDeviceRoot(const QString &root)
{
    services().setDeviceRoot(root);
}

QString devicePath(const QString &name)
{
    return deviceRoot() + QLatin1Char('/') + name;
}

quint8 LinkState::advanceFrameSequence()
{
    quint8 next = quint8(m_frameSequence + 1);
    // After 0xFF the sum wraps to 0, which is lifted to 0x20.
    if (next <= 0x1F)
        next = 0x20;
    m_frameSequence = next;
    return next;
}

// 250 at hour 10, second 20 gives 280 % 256 = 24; advanceFrameSequence raises such low seeds to
// 0x20.
quint8 seededFrameSequence(quint8 current, int hour, int second)
{
    return quint8((current + hour + second) % 256);
}
