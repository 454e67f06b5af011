/*
 * Loads and saves settings as pairs of functions over the QSettings they are handed, so the two
 * halves of a pair must agree on every key. The caller passes a prefix, such as the one
 * countryPrefix() builds, which keeps the language, folders and device slots of one country apart
 * from another's. LastUsedDir and the service keys take no prefix and are shared. A key that is
 * absent gives its default on loading, and nothing is written back until the matching save runs.
 */
#include "app/appsettings.h"

#include "app/secretstore.h"
#include "catalogue/servicesettings.h"

#include "app/shellstate.h"
#include "catalogue/countries.h"
#include "catalogue/countryrules.h"

#include <QSettings>

// QSettings takes the slash as a group separator: prefix "X/" with LangIndex is stored as
// X/LangIndex. Without a country the same key lies at the top level.
QString countryPrefix(const QString &countryName, Country country)
{
    return country != Country::None ? countryName + QLatin1Char('/') : QString();
}

// The country's default language counts only until an index has been saved. The stored number is
// returned without a range check.
int loadLanguageIndex(QSettings &s, const QString &prefix, Country firstSlotCountry)
{
    return s.value(prefix + QStringLiteral("LangIndex"), defaultLanguageIndex(firstSlotCountry)).toInt();
}

void saveLanguageIndex(QSettings &s, const QString &prefix, int languageIndex)
{
    s.setValue(prefix + QStringLiteral("LangIndex"), languageIndex);
}

GlobalFolders loadGlobalParams(QSettings &s, const QString &prefix)
{
    GlobalFolders f;
    f.lastUsedDir = s.value(QStringLiteral("LastUsedDir"), QString()).toString();
    f.datFileDir = s.value(prefix + QStringLiteral("Dir/DatFile"), QString()).toString();
    f.xlsFileDir = s.value(prefix + QStringLiteral("Dir/XlsFile"), QString()).toString();
    // One known folder stands in for the other, so the two come back either both set or both
    // empty.
    if (!f.datFileDir.isEmpty() && f.xlsFileDir.isEmpty())
        f.xlsFileDir = f.datFileDir;
    else if (f.datFileDir.isEmpty() && !f.xlsFileDir.isEmpty())
        f.datFileDir = f.xlsFileDir;
    return f;
}

void saveGlobalParams(QSettings &s, const QString &prefix, const GlobalFolders &f)
{
    s.setValue(QStringLiteral("LastUsedDir"), f.lastUsedDir);
    s.setValue(prefix + QStringLiteral("Dir/DatFile"), f.datFileDir);
    s.setValue(prefix + QStringLiteral("Dir/XlsFile"), f.xlsFileDir);
}

namespace {
// Prefix "X/" and slot 2 give the group X/Device2. Loading and saving both build it here, so they
// cannot drift apart.
QString slotGroup(const QString &prefix, int slotNumber)
{
    return prefix + QStringLiteral("Device") + QString::number(slotNumber);
}
}

// slot.model must be filled in before the call: the default file name and the code page are both
// derived from it.
void loadDeviceParams(QSettings &s, const QString &prefix, int slotNumber, CDeviceSlot &slot, bool fastBaudDefault,
                      const QString &xlsFileDir)
{
    const QString group = slotGroup(prefix, slotNumber);
    // An index into the list of baud rates, not a rate.
    slot.baudIndex = s.value(group + QStringLiteral("/BaudIndex"), fastBaudDefault ? 11 : 5).toInt();
    slot.blueTooth = s.value(group + QStringLiteral("/BlueTooth"), false).toBool();
    slot.deviceFileName = s.value(group + QStringLiteral("/DeviceFileName"), QString()).toString();
    slot.xlsFileName = s.value(group + QStringLiteral("/xlsFileName"), QString()).toString();
    // With no stored name, one is built from the folder, the model's short name and a number; an
    // empty folder gives a bare file name. Once saveDeviceParams() has stored it, a change of
    // xlsFileDir no longer alters it.
    if (slot.xlsFileName.isEmpty()) {
        QString name = xlsFileDir;
        if (!name.isEmpty())
            name += QLatin1Char('/');
        name += slot.model.modelShortName() + QString::number(slotNumber + 1) + QStringLiteral(".xls");
        slot.xlsFileName = name;
    }
    // Not a stored setting: each load takes it afresh from the country of the slot's model.
    slot.codePageIndex = defaultCodePageIndex(slot.model.country);
}

void saveDeviceParams(QSettings &s, const QString &prefix, int slotNumber, const CDeviceSlot &slot)
{
    const QString group = slotGroup(prefix, slotNumber);
    s.setValue(group + QStringLiteral("/PortName"), slot.portName);
    s.setValue(group + QStringLiteral("/BaudIndex"), slot.baudIndex);
    s.setValue(group + QStringLiteral("/BlueTooth"), slot.blueTooth);
    s.setValue(group + QStringLiteral("/DeviceFileName"), slot.deviceFileName);
    s.setValue(group + QStringLiteral("/xlsFileName"), slot.xlsFileName);
}

namespace {
// Field "Lang" gives NCT_Lang. There is no slash, so these keys form no group.
QString nctKey(const char *field)
{
    return QStringLiteral("NCT_") + QLatin1String(field);
}
}

void loadNctParams(QSettings &s, SecretStore &store, NctParams &nct, ProxySettings &proxy)
{
    nct.NctServerIsInUse = s.value(nctKey("NctServerIsInUse"), false).toBool();
    nct.NctServer = s.value(nctKey("NctServer"), NctParams::defaultServer()).toString();
    nct.ApiKeyUse = s.value(nctKey("ApiKeyUse"), false).toBool();
    nct.ApiKey = loadSecret(s, store, nctKey("ApiKey"));
    nct.Lang = s.value(nctKey("Lang"), true).toBool();
    proxy.UseProxy = s.value(nctKey("UseProxy"), false).toBool();
    proxy.ProxyWithAuth = s.value(nctKey("ProxyWithAuth"), false).toBool();
    proxy.ProxyAddress = s.value(nctKey("ProxyAddress"), QString()).toString();
    proxy.ProxyPort = s.value(nctKey("ProxyPort"), 8080).toInt();
    proxy.ProxyUsername = s.value(nctKey("ProxyUsername"), QString()).toString();
    proxy.ProxyPassword = loadSecret(s, store, nctKey("ProxyPassword"));
}

QStringList saveNctParams(QSettings &s, SecretStore &store, const NctParams &nct, const ProxySettings &proxy)
{
    QStringList sessionOnly;
    // Saves one secret and notes its full key, for example NCT_ApiKey, if it lasts for this
    // session only. An empty list at the end means that neither secret has to be warned about.
    const auto secret = [&](const char *field, const QString &value) {
        if (saveSecret(s, store, nctKey(field), value) == SecretSaved::SessionOnly)
            sessionOnly << nctKey(field);
    };
    s.setValue(nctKey("NctServerIsInUse"), nct.NctServerIsInUse);
    s.setValue(nctKey("NctServer"), nct.NctServer);
    s.setValue(nctKey("ApiKeyUse"), nct.ApiKeyUse);
    secret("ApiKey", nct.ApiKey);
    s.setValue(nctKey("Lang"), nct.Lang);
    s.setValue(nctKey("UseProxy"), proxy.UseProxy);
    s.setValue(nctKey("ProxyWithAuth"), proxy.ProxyWithAuth);
    s.setValue(nctKey("ProxyAddress"), proxy.ProxyAddress);
    s.setValue(nctKey("ProxyPort"), proxy.ProxyPort);
    s.setValue(nctKey("ProxyUsername"), proxy.ProxyUsername);
    secret("ProxyPassword", proxy.ProxyPassword);
    return sessionOnly;
}
