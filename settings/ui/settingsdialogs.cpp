/*
 * Opens the settings dialogs for the main window, one function per dialog. Most just run their
 * dialog; the catalogue one reports whether OK ended it, the logo ones hand back a folder, and the
 * fuel one first asks the device for its fuel count.
 */
#include "settings/ui/settingsdialogs.h"

#include "settings/ui/barcodescannersettingsdialog.h"
#include "settings/ui/dialogtextfields.h"
#include "settings/ui/fueldialog.h"
#include "settings/ui/geolocationdialog.h"
#include "settings/ui/gprssettingsdialog.h"
#include "settings/ui/gsmdialog.h"
#include "settings/ui/loadimagedialog.h"
#include "settings/ui/loadimagedisplaydialog.h"
#include "settings/ui/printerdisplaydialog.h"
#include "settings/ui/serverproxysettingsdialog.h"
#include "settings/ui/specialqrcodedialog.h"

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

bool runCatalogueSettings(const DialogHost &host, NctParams *nct, ProxySettings *proxy)
{
    return runDeviceDialog<ServerProxySettingsDialog>(host, nct, proxy) == QDialog::Accepted;
}

template <class Dialog> QString runLogoDialog(const DialogHost &host)
{
    // The dialog is a local here because its folder is read after exec() returns, while the object
    // still exists.
    Dialog dialog(host);
    dialog.exec();
    return dialog.lastFolder();
}

QString runLoadImage(const DialogHost &host)
{
    return runLogoDialog<LoadImageDialog>(host);
}

QString runLoadImageDisplay(const DialogHost &host)
{
    return runLogoDialog<LoadImageDisplayDialog>(host);
}

void runPrinterDisplay(const DialogHost &host)
{
    runDeviceDialog<PrinterDisplayDialog>(host);
}

void runFuels(const DialogHost &host)
{
    DeviceFindings learned;
    // If the count cannot be learned, the fuel dialog is not opened at all.
    if (!fuels::learnFuelCount(host.device, host.log, &learned))
        return;
    // The dialog sees the count at once; the shell keeps it.
    DialogHost withCount = host;
    // The host is const, so the findings go into a copy, and the dialog must be given that copy.
    withCount.device.learn(learned);
    // The callback is optional, and empty findings are not passed on.
    if (host.learned && !learned.empty())
        host.learned(learned);
    runDeviceDialog<FuelDialog>(withCount);
}

void runReceiptQr(const DialogHost &host)
{
    runDeviceDialog<SpecialQrCodeDialog>(host);
}

} // namespace settings
