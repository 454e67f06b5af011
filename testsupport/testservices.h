#pragma once
// A test's own services, in force for as long as it lives; the ones in force
// before come back when it goes. Nothing a test sets on it outlives the test.

#include "link/linkstate.h"
#include "link/services.h"

class TestServices : public Services
{
public:
    TestServices() : m_previous(linkState().installedServices()) { linkState().setServices(this); }
    ~TestServices() { linkState().setServices(m_previous); }

private:
    Services *m_previous;
};
