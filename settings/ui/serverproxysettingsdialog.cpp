#include "settings/ui/serverproxysettingsdialog.h"

#include "catalogue/servicesettings.h"
#include "settings/catalogueservice.h"

using namespace settings;

ServerProxySettingsDialog::ServerProxySettingsDialog(const DialogHost &host, NctParams *nct, ProxySettings *proxy)
    : DeviceDialog(host), m_nct(nct), m_proxy(proxy)
{
    ui.setupUi(this);
    FrameWidgets widgets;
    widgets.close = ui.btnCancel;
    setUpFrame(widgets);
    if (m_nct && m_proxy) {
        const CatalogueForm f = catalogueForm(*m_nct, *m_proxy);
        ui.checkBoxNctServerIsInUse->setChecked(f.inUse);
        ui.comboServerAddress->addItems(f.addresses);
        ui.comboServerAddress->setCurrentIndex(f.currentAddress);
        ui.checkApiKey->setChecked(f.apiKeyUse);
        ui.editApiKey->setText(f.apiKey);
        ui.checkProxy->setChecked(f.useProxy);
        ui.checkProxyAuth->setChecked(f.proxyAuth);
        ui.editProxyIP->setText(f.proxyAddress);
        ui.editProxyPort->setText(f.proxyPort);
        ui.edit_ProxyUsername->setText(f.proxyUsername);
        ui.edit_ProxyPassword->setText(f.proxyPassword);
    }
    applyEnabling();
}

ServerProxySettingsDialog::~ServerProxySettingsDialog() = default;

void ServerProxySettingsDialog::applyEnabling()
{
    const CatalogueEnabling e = catalogueEnabling(ui.checkBoxNctServerIsInUse->isChecked(), ui.checkApiKey->isChecked(),
                                                  ui.checkProxy->isChecked(), ui.checkProxyAuth->isChecked());
    ui.comboServerAddress->setEnabled(e.address);
    ui.checkApiKey->setEnabled(e.address);
    ui.checkProxy->setEnabled(e.address);
    ui.editApiKey->setEnabled(e.apiKey);
    ui.editProxyIP->setEnabled(e.proxy);
    ui.editProxyPort->setEnabled(e.proxy);
    ui.checkProxyAuth->setEnabled(e.proxy);
    ui.edit_ProxyUsername->setEnabled(e.credentials);
    ui.edit_ProxyPassword->setEnabled(e.credentials);
}

void ServerProxySettingsDialog::on_checkBoxNctServerIsInUse_clicked()
{
    applyEnabling();
}

void ServerProxySettingsDialog::on_checkApiKey_clicked()
{
    applyEnabling();
}

void ServerProxySettingsDialog::on_checkProxy_clicked()
{
    applyEnabling();
}

void ServerProxySettingsDialog::on_checkProxyAuth_clicked()
{
    applyEnabling();
}

void ServerProxySettingsDialog::on_btnOK_clicked()
{
    if (m_nct && m_proxy) {
        CatalogueForm f;
        f.inUse = ui.checkBoxNctServerIsInUse->isChecked();
        f.apiKeyUse = ui.checkApiKey->isChecked();
        f.apiKey = ui.editApiKey->text();
        f.useProxy = ui.checkProxy->isChecked();
        f.proxyAuth = ui.checkProxyAuth->isChecked();
        f.proxyAddress = ui.editProxyIP->text();
        f.proxyPort = ui.editProxyPort->text();
        f.proxyUsername = ui.edit_ProxyUsername->text();
        f.proxyPassword = ui.edit_ProxyPassword->text();
        storeCatalogueForm(f, ui.comboServerAddress->currentText(), m_nct, m_proxy);
    }
    accept();
}
