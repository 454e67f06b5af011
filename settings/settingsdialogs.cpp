#include "settings/settingsdialogs.h"

#include "settings/barcodescannersettingsdialog.h"
#include "settings/dialogtextfields.h"
#include "settings/geolocationdialog.h"
#include "settings/gprssettingsdialog.h"
#include "settings/gsmdialog.h"
#include "settings/serverproxysettingsdialog.h"

namespace settings {

namespace {
template <class Dialog>
void run(const DialogHost &host)
{
    Dialog dialog(host);
    dialog.exec();
}
} // namespace

void runGprsSettings(const DialogHost &host)
{
    run<GprsSettingsDialog>(host);
}

void runPeripheralSettings(const DialogHost &host)
{
    run<BarcodeScannerSettingsDialog>(host);
}

void runGsmData(const DialogHost &host)
{
    run<GsmDialog>(host);
}

void runTelecomUrl(const DialogHost &host)
{
    run<DialogTextFields>(host);
}

void runGeolocation(const DialogHost &host)
{
    run<GeoLocationDialog>(host);
}

bool runCatalogueSettings(const DialogHost &host, NctParams *nct, ProxySettings *proxy)
{
    ServerProxySettingsDialog dialog(host, nct, proxy);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace settings
