/*
 * Turns the stored catalogue and proxy settings into plain form values and back, with no widget
 * involved. catalogueForm and storeCatalogueForm mirror each other field by field, so a new
 * setting needs a line in both.
 */
#include "settings/catalogueservice.h"

#include "catalogue/servicesettings.h"

namespace settings {

QStringList builtInCatalogueAddresses()
{
    return {
        QStringLiteral("https://nkt.invalid/gwp/portal/api/v1/products/"),
        QStringLiteral("https://ofd1.invalid/api/integration/ofd/search_ofd/?tin="),
        QStringLiteral("https://ofd2.invalid/api/integration/ofd/search_ofd/?tin="),
    };
}

CatalogueForm catalogueForm(const NctParams &nct, const ProxySettings &proxy)
{
    CatalogueForm f;
    f.inUse = nct.NctServerIsInUse;
    f.addresses = builtInCatalogueAddresses();
    // The match is exact, so an address differing in one character counts as a new item: it is
    // appended after the three built-in ones and selected as index 3.
    f.currentAddress = int(f.addresses.indexOf(nct.NctServer));
    if (f.currentAddress < 0) {
        f.addresses.append(nct.NctServer);
        f.currentAddress = int(f.addresses.size()) - 1;
    }
    f.apiKeyUse = nct.ApiKeyUse;
    f.apiKey = nct.ApiKey;
    f.useProxy = proxy.UseProxy;
    f.proxyAuth = proxy.ProxyWithAuth;
    f.proxyAddress = proxy.ProxyAddress;
    f.proxyPort = QString::number(proxy.ProxyPort);
    f.proxyUsername = proxy.ProxyUsername;
    f.proxyPassword = proxy.ProxyPassword;
    return f;
}

CatalogueEnabling catalogueEnabling(bool inUse, bool apiKeyUse, bool useProxy, bool proxyAuth)
{
    CatalogueEnabling e;
    // inUse gates all four groups: with it false everything is disabled, whatever the other boxes
    // say.
    e.address = inUse;
    e.apiKey = inUse && apiKeyUse;
    e.proxy = inUse && useProxy;
    e.credentials = inUse && proxyAuth;
    return e;
}

void storeCatalogueForm(const CatalogueForm &form, const QString &addressText, NctParams *nct, ProxySettings *proxy)
{
    nct->NctServerIsInUse = form.inUse;
    nct->NctServer = addressText;
    nct->ApiKeyUse = form.apiKeyUse;
    nct->ApiKey = form.apiKey;
    proxy->UseProxy = form.useProxy;
    proxy->ProxyWithAuth = form.proxyAuth;
    proxy->ProxyAddress = form.proxyAddress;
    bool ok = false;
    // Both an empty text and "80a" fail to convert and give 0, which the next catalogueForm shows
    // as "0".
    const int port = form.proxyPort.toInt(&ok);
    proxy->ProxyPort = ok ? port : 0;
    proxy->ProxyUsername = form.proxyUsername;
    proxy->ProxyPassword = form.proxyPassword;
}

} // namespace settings
