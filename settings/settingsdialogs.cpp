/*
 * Entry points that open the settings dialogs, each handing the caller's host to runDeviceDialog
 * with the dialog class to build. The callers thus need none of the dialog headers.
 */
#include "settings/settingsdialogs.h"

#include "settings/barcodescannersettingsdialog.h"
#include "settings/dialogtextfields.h"
#include "settings/geolocationdialog.h"
#include "settings/gprssettingsdialog.h"
#include "settings/gsmdialog.h"
#include "settings/serverproxysettingsdialog.h"

namespace settings {

void runGprsSettings(const DialogHost &host)
{
    runDeviceDialog<GprsSettingsDialog>(host);
}

void runPeripheralSettings(const DialogHost &host)
{
    runDeviceDialog<BarcodeScannerSettingsDialog>(host);
}

void runGsmData(const DialogHost &host)
{
    runDeviceDialog<GsmDialog>(host);
}

void runTelecomUrl(const DialogHost &host)
{
    runDeviceDialog<DialogTextFields>(host);
}

void runGeolocation(const DialogHost &host)
{
    runDeviceDialog<GeoLocationDialog>(host);
}

// The only one here that reports how its dialog ended: true for Accepted alone. Both pointers go
// on to the dialog's constructor arguments.
bool runCatalogueSettings(const DialogHost &host, NctParams *nct, ProxySettings *proxy)
{
    return runDeviceDialog<ServerProxySettingsDialog>(host, nct, proxy) == QDialog::Accepted;
}

} // namespace settings
