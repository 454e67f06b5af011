#pragma once
// A test's device through the real link, set up as every device-facing test
// needs it: our emulator served as ttyUSB0 on a pty under the test's own /dev
// root, answering with plain status bytes; the link's short timings and
// fresh process-wide flags; the user's answers to every prompt; the requests
// the device got; and, when asked, the fixture's own link open on the port
// with a session on it.
// The program's timings and prompts come back when the fixture goes.

#include "catalogue/devicecontext.h"
#include "link/devicesession.h"
#include "link/linkstate.h"
#include "link/wserial.h"
#include "testsupport/emulatedport.h"
#include "testsupport/fastlink.h"
#include "testsupport/scriptedprompts.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DeviceFixture
{
public:
    // NoPrompts: the test installs answers of its own (several fixtures may
    // live side by side).
    enum PromptsUse { OwnPrompts, NoPrompts };

    explicit DeviceFixture(const LinkTimings &timings = fastLinkTimings(), PromptsUse use = OwnPrompts);
    virtual ~DeviceFixture();
    DeviceFixture(const DeviceFixture &) = delete;
    DeviceFixture &operator=(const DeviceFixture &) = delete;

    // Serves the device; false, with a warning, when the pty cannot be made.
    // openLink: the fixture's own link opened on it too, and a session on
    // it; a dialog's test leaves the port to the dialog.
    bool start(bool openLink = false);

    // The device as the shell hands it down, on the fixture's port.
    static DeviceContext onPort(DeviceContext device);

    // "command:data" of each request since the last call, in order.
    QStringList requests() { return port.takeRequests(); }

    // A log line sink that keeps the lines in `logged`.
    std::function<void(const QString &line)> logger();

    EmulatedPort port;
    ScriptedPrompts prompts;
    std::unique_ptr<WSerial> link;
    std::unique_ptr<DeviceSession> session; // on `link`
    QStringList logged;

private:
    bool m_ownPrompts;
};
