#pragma once
// The communication, peripheral, display, logo, fuel and receipt-QR dialogs
// as the main window opens them: each one modal on the window of the host,
// gone when it closes.

#include <QString>

struct DialogHost;
struct NctParams;
struct ProxySettings;

namespace settings {

void runGprsSettings(const DialogHost &host);
void runPeripheralSettings(const DialogHost &host);
void runGsmData(const DialogHost &host);
void runTelecomUrl(const DialogHost &host);
void runGeolocation(const DialogHost &host);
// True when the user ended it with OK: the records hold the edits, which the
// caller saves.
bool runCatalogueSettings(const DialogHost &host, NctParams *nct, ProxySettings *proxy);

// The logo dialogs: the folder of the pictures, for the window's last used
// folder ("" when the user opened none).
QString runLoadImage(const DialogHost &host);
QString runLoadImageDisplay(const DialogHost &host);
void runPrinterDisplay(const DialogHost &host);
void runFuels(const DialogHost &host);
void runReceiptQr(const DialogHost &host);

} // namespace settings
