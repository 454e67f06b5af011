#pragma once
// "NCT Server Setting / Proxy Settings": how the program reaches the Kazakh
// product-catalogue service. It talks to no device; OK stores the edits into
// the records it was given, which the opener then saves.

#include "link/ui/devicedialog.h"

#include "ui_serverproxysettingsdialog.h"

struct NctParams;
struct ProxySettings;

class ServerProxySettingsDialog : public DeviceDialog
{
    Q_OBJECT
public:
    // Without records the form stays empty and OK stores nothing.
    ServerProxySettingsDialog(const DialogHost &host, NctParams *nct, ProxySettings *proxy);
    ~ServerProxySettingsDialog() override;

private slots:
    void on_checkBoxNctServerIsInUse_clicked();
    void on_checkApiKey_clicked();
    void on_checkProxy_clicked();
    void on_checkProxyAuth_clicked();
    void on_btnOK_clicked();

private:
    void applyEnabling();

    Ui::ServerProxySettingsDialog m_ui;
    NctParams *m_nct;
    ProxySettings *m_proxy;
};
