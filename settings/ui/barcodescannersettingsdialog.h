#pragma once
// "Devices with Blue Tooth Settings": the Bluetooth peripheral (barcode
// scanner or myPOS terminal) and its MAC, the payment linked to the terminal,
// what the RS232 port serves, and the terminal's operations. Every button and
// choice that starts or changes an exchange is off while one runs.

#include "settings/peripherals.h"
#include "settings/ui/settingsdialog.h"

#include "ui_barcodescannersettingsdialog.h"

class BarcodeScannerSettingsDialog : public SettingsDeviceDialog
{
    Q_OBJECT
public:
    explicit BarcodeScannerSettingsDialog(const DialogHost &host);
    ~BarcodeScannerSettingsDialog() override;

    const settings::PeripheralModel &model() const { return m_model; }

public slots:
    void TestMyPos(const QString &operation);

public:
    // The terminal's activation and update, which have no button.
    void on_pushButtonActivateTerminal_clicked();
    void on_pushButtonUpdateTerminal_clicked();

private slots:
    void on_btnOK_clicked();
    void on_btnWrite_clicked();
    void on_radioDeviceTypeBarcodeScanner_clicked();
    void on_radioDeviceType_myPOS_clicked();
    void on_radioRS_0_clicked();
    void on_radioRS_1_clicked();
    void on_radioRS_2_clicked();
    void on_radioRS_3_clicked();
    void on_radioRS_4_clicked();
    void on_pushButtonTestMyPos_clicked();
    void on_pushButtonCompleteTrans_clicked();
    void on_pushButtonCancelTrans_clicked();
    void on_pushButtonSendLogFromTerminal_clicked();

protected:
    void enableControls(bool on) override;

private:
    QList<QRadioButton *> rs232Radios() const; // radioRS_0 .. radioRS_4
    void applyEnabling();
    void showValues();
    void showPayments();
    void showMac();
    void takeChoices();

    Ui::BarcodeScannerSettingsDialog m_ui;
    settings::PeripheralModel m_model;
    settings::PeripheralValues m_values;
    // What the radios have switched on, applied whenever no exchange runs.
    bool m_terminalOn = true;
    bool m_paymentsOn = false;
    bool m_rs232PaymentsOn = false;
};
