#pragma once
// The link of one driver run, closed on every path.
#include "tables/drivers.h"

namespace tbl {

class RunLink
{
public:
    explicit RunLink(DriverHost &host) : m_host(host), m_link(host.openLink()) {}
    ~RunLink()
    {
        if (m_link)
            m_host.closeLink();
    }
    RunLink(const RunLink &) = delete;
    RunLink &operator=(const RunLink &) = delete;
    WSerial *get() const { return m_link; }

private:
    DriverHost &m_host;
    WSerial *m_link;
};

} // namespace tbl
