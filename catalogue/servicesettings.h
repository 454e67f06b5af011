#pragma once
// Settings of the national product-catalogue service (Kazakh devices).

#include <QByteArray>
#include <QString>

struct NctParams
{
    NctParams() { reset(); }
    void reset();
    // The identification's status: the catalogue language follows bit 6 of byte 0.
    void setLangFromStatus(const QByteArray &status);

    // The deployment's base address of the service (HTTPS, ending in "/v3/").
    static QString defaultServer();

    bool NctServerIsInUse;
    QString NctServer;
    bool ApiKeyUse;
    QString ApiKey; // secret: kept in the credential store, never logged
    bool Lang;
};

struct ProxySettings
{
    ProxySettings() { reset(); }
    void reset();

    bool UseProxy;
    bool ProxyWithAuth;
    QString ProxyAddress;
    int ProxyPort;
    QString ProxyUsername;
    QString ProxyPassword; // secret: kept in the credential store, never logged
};
