/*
 * Resolves each setting when it is asked for: the value set, else its default, so clearing one
 * takes effect at the next call. The free functions look up the services in force each time and
 * follow a newly installed object.
 */
#include "link/services.h"

#include "catalogue/devicetime.h"
#include "link/prompts.h"

#include <QCoreApplication>

Services::Services() : m_headless(std::make_unique<Prompts>()) {}

Services::~Services() = default;

Prompts &Services::prompts() const
{
    return m_prompts ? *m_prompts : *m_headless;
}

void Services::setPrompts(Prompts *prompts)
{
    m_prompts = prompts;
}

QString Services::messageTitle() const
{
    return m_messageTitle.isEmpty() ? QCoreApplication::applicationName() : m_messageTitle;
}

QString Services::deviceRoot() const
{
    if (!m_deviceRoot.isEmpty())
        return m_deviceRoot;
    // A variable that is set but empty counts as unset.
    const QString env = qEnvironmentVariable("LEDVAR_DEV_ROOT");
    return env.isEmpty() ? QStringLiteral("/dev") : env;
}

Services &services()
{
    return linkState().services();
}

QDate currentDate()
{
    return services().today();
}

void setCurrentDateSource(std::function<QDate()> source)
{
    services().setToday(std::move(source));
}

int lastSundayOfMonth(int month)
{
    return lastSundayOfMonth(month, currentDate().year());
}
