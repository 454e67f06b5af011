#pragma once
// What the communication and peripheral dialogs add to the device-dialog
// frame: an action is one step of the settings logic on the open session, and
// its outcome's text (naming the field that failed) stands in the status
// label; what Set refuses before any port is opened is shown there too.

#include "link/ui/devicedialog.h"
#include "settings/settingsexchange.h"

#include <functional>

class QRadioButton;

class SettingsDeviceDialog : public DeviceDialog
{
    Q_OBJECT
public:
    using DeviceDialog::DeviceDialog;

protected:
    using Action = std::function<settings::FieldOutcome(DeviceSession &session)>;
    // Runs the action as the dialog's exchange: false when it did not run
    // (no device, or the port did not open, which the link reported).
    bool runAction(const QString &name, const Action &action, settings::FieldOutcome *outcome = nullptr);
    void showStatus(const QString &text);

    // A radio of an exclusive group unchecked, which a click cannot do.
    static void uncheck(QRadioButton *radio);
};
