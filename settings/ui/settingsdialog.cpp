/*
 * Runs a settings action inside the dialog's exchange and shows its text.
 */
#include "settings/ui/settingsdialog.h"

#include <QLabel>
#include <QRadioButton>

bool SettingsDeviceDialog::runAction(const QString &name, const Action &action, settings::FieldOutcome *outcome)
{
    settings::FieldOutcome o;
    bool ran = false;
    exchange(DeviceRequest::steps(name, [&](DeviceSession &session) {
        ran = true;
        o = action(session);
        return o.result;
    }));
    if (ran)
        showStatus(o.text);
    if (outcome)
        *outcome = o;
    return ran;
}

void SettingsDeviceDialog::showStatus(const QString &text)
{
    if (m_frame.status)
        m_frame.status->setText(text);
}

void SettingsDeviceDialog::uncheck(QRadioButton *radio)
{
    const bool exclusive = radio->autoExclusive();
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so the flag is lifted
    // for the change and then put back.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(exclusive);
}
