#pragma once
// The service and test dialogs as the main window opens them: each one
// modal on the window of the host, gone when it closes.

#include <QString>

struct DialogHost;

namespace svc {

void runDateTime(const DialogHost &host, bool serviceDate);
void runAnnualService(const DialogHost &host);
void runSdChange(const DialogHost &host);
void runFirmwareInfo(const DialogHost &host);
void runCommandConsole(const DialogHost &host);
// The folder the tester used last, for the main window's own.
QString runScriptTester(const DialogHost &host);
void runEuroAdoption(const DialogHost &host);
void runSalesDemo(const DialogHost &host);

} // namespace svc
