/*
 * Edits the catalogue service and proxy settings held in two records owned by the caller. The
 * constructor copies the records into the form, each click on a box recomputes which fields are
 * usable, and OK gathers the form and stores it back. Closing in another way leaves the records as
 * they were.
 */
#include "settings/ui/serverproxysettingsdialog.h"

#include "catalogue/servicesettings.h"
#include "settings/catalogueservice.h"

using namespace settings;

ServerProxySettingsDialog::ServerProxySettingsDialog(const DialogHost &host, NctParams *nct, ProxySettings *proxy)
    : DeviceDialog(host), m_nct(nct), m_proxy(proxy)
{
    m_ui.setupUi(this);
    FrameWidgets widgets;
    widgets.close = m_ui.btnCancel;
    setUpFrame(widgets);
    if (m_nct && m_proxy) {
        const CatalogueForm f = catalogueForm(*m_nct, *m_proxy);
        m_ui.checkBoxNctServerIsInUse->setChecked(f.inUse);
        m_ui.comboServerAddress->addItems(f.addresses);
        // The index is set after the items are added, since an empty box has no entry to select.
        m_ui.comboServerAddress->setCurrentIndex(f.currentAddress);
        m_ui.checkApiKey->setChecked(f.apiKeyUse);
        m_ui.editApiKey->setText(f.apiKey);
        m_ui.checkProxy->setChecked(f.useProxy);
        m_ui.checkProxyAuth->setChecked(f.proxyAuth);
        m_ui.editProxyIP->setText(f.proxyAddress);
        m_ui.editProxyPort->setText(f.proxyPort);
        m_ui.edit_ProxyUsername->setText(f.proxyUsername);
        m_ui.edit_ProxyPassword->setText(f.proxyPassword);
    }
    // setChecked() does not emit clicked(), so the enabling has to be computed once here, with or
    // without records.
    applyEnabling();
}

ServerProxySettingsDialog::~ServerProxySettingsDialog() = default;

void ServerProxySettingsDialog::applyEnabling()
{
    const CatalogueEnabling e =
        catalogueEnabling(m_ui.checkBoxNctServerIsInUse->isChecked(), m_ui.checkApiKey->isChecked(),
                          m_ui.checkProxy->isChecked(), m_ui.checkProxyAuth->isChecked());
    m_ui.comboServerAddress->setEnabled(e.address);
    m_ui.checkApiKey->setEnabled(e.address);
    m_ui.checkProxy->setEnabled(e.address);
    m_ui.editApiKey->setEnabled(e.apiKey);
    m_ui.editProxyIP->setEnabled(e.proxy);
    m_ui.editProxyPort->setEnabled(e.proxy);
    m_ui.checkProxyAuth->setEnabled(e.proxy);
    m_ui.edit_ProxyUsername->setEnabled(e.credentials);
    m_ui.edit_ProxyPassword->setEnabled(e.credentials);
}

// setupUi() connects this slot and the ones below by their names, on_<widget>_<signal>; renaming a
// widget or a slot breaks the link without a compile error.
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
        f.inUse = m_ui.checkBoxNctServerIsInUse->isChecked();
        f.apiKeyUse = m_ui.checkApiKey->isChecked();
        f.apiKey = m_ui.editApiKey->text();
        f.useProxy = m_ui.checkProxy->isChecked();
        f.proxyAuth = m_ui.checkProxyAuth->isChecked();
        f.proxyAddress = m_ui.editProxyIP->text();
        f.proxyPort = m_ui.editProxyPort->text();
        f.proxyUsername = m_ui.edit_ProxyUsername->text();
        f.proxyPassword = m_ui.edit_ProxyPassword->text();
        // The address travels as the box's current text, because the form built here leaves its
        // address list and index unset. Disabled fields are handed over too.
        storeCatalogueForm(f, m_ui.comboServerAddress->currentText(), m_nct, m_proxy);
    }
    // Accepted is returned even without records, and runCatalogueSettings() reports that as true.
    accept();
}
