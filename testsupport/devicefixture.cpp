/*
 * Sets up and tears down a test's connection to an emulated device. The constructor changes
 * process-wide link state, so it runs before any port is opened. start() serves the port first,
 * then opens the link and puts the session on it.
 */
#include "testsupport/devicefixture.h"
#include "link/ui/promptquestions.h"

#include "link/prompts.h"

#include <QDebug>

namespace {
const QString portName = QStringLiteral("ttyUSB0");
constexpr int baudIndex = 11;
} // namespace

DeviceFixture::DeviceFixture(const LinkTimings &timings, PromptsUse use) : m_ownPrompts(use == OwnPrompts)
{
    setLinkTimings(timings);
    resetLinkState();
    if (m_ownPrompts)
        setPrompts(&prompts);
}

DeviceFixture::~DeviceFixture()
{
    // The session holds a reference to the link, so it must go first.
    session.reset();
    if (link)
        link->closePort();
    link.reset();
    if (m_ownPrompts)
        setPrompts(nullptr);
    setLinkTimings(LinkTimings());
}

bool DeviceFixture::start(bool openLink)
{
    QString error;
    if (!port.start(&error, portName)) {
        qWarning() << error;
        return false;
    }
    port.device.setStatus(QByteArray::fromHex("808080808080"));
    if (!openLink)
        return true;
    link = std::make_unique<WSerial>();
    link->questions = promptQuestions();
    if (!link->openPort(portName, baudIndex, false))
        return false;
    session = std::make_unique<DeviceSession>(*link);
    return true;
}

DeviceContext DeviceFixture::onPort(DeviceContext device)
{
    device.port.portName = portName;
    device.port.baudIndex = baudIndex;
    return device;
}

std::function<void(const QString &)> DeviceFixture::logger()
{
    // The sink captures this fixture and must not outlive it.
    return [this](const QString &line) { logged << line; };
}
