#pragma once
// The form of the "NCT Server Setting / Proxy Settings" dialog without its
// widgets: what it shows of the catalogue settings, which inputs are enabled,
// and what OK stores back.

#include <QString>
#include <QStringList>

struct NctParams;
struct ProxySettings;

namespace settings {

// The addresses the address list offers before the stored one.
QStringList builtInCatalogueAddresses();

struct CatalogueForm
{
    bool inUse = false;
    QStringList addresses; // the address list's items
    int currentAddress = -1;
    bool apiKeyUse = false;
    QString apiKey;
    bool useProxy = false;
    bool proxyAuth = false;
    QString proxyAddress;
    QString proxyPort;
    QString proxyUsername;
    QString proxyPassword;
};

// The form for the settings: the stored address is selected, added as a
// further item when it is none of the built-in ones.
CatalogueForm catalogueForm(const NctParams &nct, const ProxySettings &proxy);

struct CatalogueEnabling
{
    bool address = false; // the address list, "Use API Key", "Use Proxy"
    bool apiKey = false;
    bool proxy = false;       // proxy address, port and "Use Proxy with Auth"
    bool credentials = false; // proxy user name and password
};

CatalogueEnabling catalogueEnabling(bool inUse, bool apiKeyUse, bool useProxy, bool proxyAuth);

// OK: everything as shown, disabled inputs too; addressText is the list's
// current text, typed or chosen. A port that is no number is stored as 0.
void storeCatalogueForm(const CatalogueForm &form, const QString &addressText, NctParams *nct, ProxySettings *proxy);

} // namespace settings
