#pragma once
// "Geolocation": the device's longitude and latitude (communication
// parameters 70 and 71) in degrees with four decimals.

#include "settings/geolocation.h"
#include "settings/ui/settingsdialog.h"

#include "ui_geolocationdialog.h"

class GeoLocationDialog : public SettingsDeviceDialog
{
    Q_OBJECT
public:
    explicit GeoLocationDialog(const DialogHost &host);
    ~GeoLocationDialog() override;

private slots:
    void on_btnOK_clicked();
    void on_btnWrite_clicked();

private:
    void showBox(QLineEdit *box, const settings::FieldValue &value);

    Ui::GeoLocationDialog m_ui;
    settings::GeoValues m_values;
};
