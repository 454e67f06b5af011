#pragma once
// "GPRS Settings": the communication parameters of the device (GPRS, LAN,
// WiFi, server) in the rows its country and model have. Set writes only the
// values that were read or typed.

#include "settings/commsettings.h"
#include "settings/ui/settingsdialog.h"

#include "ui_gprssettingsdialog.h"

class QLineEdit;

class GprsSettingsDialog : public SettingsDeviceDialog
{
    Q_OBJECT
public:
    explicit GprsSettingsDialog(const DialogHost &host);
    ~GprsSettingsDialog() override;

    const settings::CommLayout &layout() const { return m_layout; }

private slots:
    void on_btnOK_clicked();
    void on_btnWrite_clicked();
    void on_horizontalSlider_ItemsToSendNap_valueChanged(int value);

private:
    // The field of a parameter; null for the switch, the slider and the rest.
    QLineEdit *fieldOf(int number) const;
    QWidget *rowOf(settings::CommRow row) const;
    void showValues();

    Ui::GprsSettingsDialog m_ui;
    settings::CommLayout m_layout;
    settings::CommValues m_values;
    QString m_volumeCaption;
    bool m_showing = false; // the form is being filled, not edited
};
