/*
 * Supplies the starting values of the service and proxy settings, which the structs' constructors
 * also take by calling reset().
 */
#include "catalogue/servicesettings.h"

#ifndef LEDVAR_NCT_SERVER
#define LEDVAR_NCT_SERVER "https://nct.invalid/v3/"
#endif

QString NctParams::defaultServer()
{
    return QStringLiteral(LEDVAR_NCT_SERVER);
}

void NctParams::reset()
{
    NctServerIsInUse = false;
    NctServer = defaultServer();
    ApiKeyUse = false;
    ApiKey.clear();
    Lang = false;
}

void NctParams::setLangFromStatus(const QByteArray &status)
{
    // An empty status leaves Lang as it was; a first byte of 0x40 gives false, 0x00 gives true.
    if (!status.isEmpty())
        Lang = (static_cast<unsigned char>(status.at(0)) & 0x40) == 0;
}

void ProxySettings::reset()
{
    UseProxy = false;
    ProxyWithAuth = false;
    ProxyAddress.clear();
    ProxyPort = 0;
    ProxyUsername.clear();
    ProxyPassword.clear();
}
