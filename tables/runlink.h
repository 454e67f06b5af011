#pragma once
// The session of one driver run, closed on every path.
#include "tables/drivers.h"

namespace tbl {

class RunSession
{
public:
    explicit RunSession(DriverHost &host) : m_host(host), m_session(host.openSession()) {}
    ~RunSession()
    {
        if (m_session)
            m_host.closeSession();
    }
    RunSession(const RunSession &) = delete;
    RunSession &operator=(const RunSession &) = delete;
    DeviceSession *get() const { return m_session; }

private:
    DriverHost &m_host;
    DeviceSession *m_session;
};

} // namespace tbl
