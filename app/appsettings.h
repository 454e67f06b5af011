#pragma once
// The main window's own settings: language per country, the remembered
// folders, the device slots' port settings and the product-catalogue
// service. Every function works on the QSettings it is given, so tests use
// a temporary file; the program passes a default-constructed QSettings.
#include "catalogue/country.h"

#include <QString>
#include <QStringList>

class QSettings;
class CDeviceSlot;
class SecretStore;
struct NctParams;
struct ProxySettings;

// Country name + "/", or "" for a negative country.
QString countryPrefix(const QString &countryName, Country country);

int loadLanguageIndex(QSettings &s, const QString &prefix, Country firstSlotCountry);
void saveLanguageIndex(QSettings &s, const QString &prefix, int languageIndex);

struct GlobalFolders
{
    QString lastUsedDir;
    QString datFileDir;
    QString xlsFileDir;
};
GlobalFolders loadGlobalParams(QSettings &s, const QString &prefix);
void saveGlobalParams(QSettings &s, const QString &prefix, const GlobalFolders &folders);

// Slot numbers are 1-based. The port name is written but never read back.
void loadDeviceParams(QSettings &s, const QString &prefix, int slotNumber, CDeviceSlot &slot, bool fastBaudDefault,
                      const QString &xlsFileDir);
void saveDeviceParams(QSettings &s, const QString &prefix, int slotNumber, const CDeviceSlot &slot);

// The product-catalogue service and its proxy ("NCT_" keys, no country
// prefix); the API key and the proxy password go through the secret store.
void loadNctParams(QSettings &s, SecretStore &store, NctParams &nct, ProxySettings &proxy);
// The keys of the secrets that no store took and that this session keeps
// only (never in the settings file): the caller warns of them.
QStringList saveNctParams(QSettings &s, SecretStore &store, const NctParams &nct, const ProxySettings &proxy);
