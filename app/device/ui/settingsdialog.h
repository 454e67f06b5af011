#pragma once
// The connection settings dialog: model, port, baud rate and language, the
// device-information table, the lamps and the status text. The work is
// ConnectionSession's; the dialog shows its state and hands the choices back.

#include "app/device/connection.h"
#include "ui_settingsdialog.h"

#include <QDialog>
#include <functional>

class DpiScale;

// What the dialog needs of the main window.
struct SettingsWindow
{
    DpiScale *dpiScale = nullptr;
    int rowHeight = 22;
    PortScanner *scanner = nullptr;
    NctParams *nct = nullptr;
    std::function<void(int, bool, bool)> updateDeviceSlotItem;
    std::function<void()> saveAppParams;
    std::function<void(int)> saveDeviceParams;
    std::function<void()> loadFieldCaptions;
    std::function<void()> closeWindow; // the restart button closes the window
};

class SettingsDialog : public QDialog, public Ui_SettingsDialog
{
    Q_OBJECT
public:
    SettingsDialog(ShellState &shell, const QString &deviceName, QWidget *parent, Qt::WindowFlags flags,
                   const SettingsWindow &window, bool startMode);
    ~SettingsDialog() override;

    ConnectionSession session;
    // The identification of the show event; tests turn it off.
    bool identifyOnShow = true;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

public slots:
    void on_btnRead_clicked();
    void on_btnRestartWithAdminRights_clicked();
    void on_btnOK_clicked();
    void on_btnClose_clicked();
    void comboPortActivated(int index);
    void comboBaudRateChange(int index);

private:
    void pull();
    void push();
    SettingsWindow m_window;
    QString m_ownTitle; // the form's title, before the identification's
    bool m_initialized = false;
    bool m_pushing = false;
};

// The scan with its progress window "Scanning for known devices..".
bool scanWithProgress(PortScanner &scanner, QWidget *parent, bool showProgress);
