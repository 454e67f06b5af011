#pragma once
// Process-wide state of the shell. GUI thread only.
//
// The shell owns the device slots and the choice of edition, country and
// language; the libraries below it get what they need of them as one
// DeviceContext (deviceContext()), never by reading these.
#include "catalogue/devicecontext.h"
#include "catalogue/deviceslot.h"

#include <QList>
#include <QString>

// The device slots of the running edition and country.
extern QList<CDeviceSlot> deviceSlots;
// 1-based index of the selected slot; anything outside 1..size selects nothing.
extern int currentDeviceSlot;

// Chosen at start; the country selects nearly every per-country rule.
extern int currentCountry; // 6 at program start
extern int currentFirm;    // 0 at program start
extern int languageIndex;  // user-interface language 0..10

// The selected slot, or null when none is selected.
CDeviceSlot *selectedDeviceSlot();
// The first slot, whose model's country the country rules use; null when there are none.
CDeviceSlot *firstDeviceSlot();
// Country of the first slot's model, -1 without slots.
int firstSlotCountry();

// The device as the libraries see it: built from the slots, the selected slot
// and the choice in force each time it is asked for, so it is never stale.
// Its model points into deviceSlots.
DeviceContext deviceContext();

// Set by the change of firm or country once its close was accepted; main
// clears it and builds a new window.
extern bool restartApplication;
// The program ends at once: set when a window cannot be built or the
// connection settings end the program; never cleared.
extern bool expressExit;

// Names of the running edition and the version text of its country; they
// title windows and message boxes. The settings store always uses the
// organisation "Quorin Technology" and the application "Quorin Ledvar".
extern QString applicationName;
extern QString organizationName;
extern QString versionText;

// Facts of the slot list the window built.
extern bool allSlotsFastBaud;  // every slot's model has the fast-baud flag
extern bool noSpecialTypeSlot; // no slot's model is of type 2, 3, 11 or 15
// Checksum kind for models whose catalogue kind is 3; 3 is "not set".
extern int detectedChecksumKind;
// The device name chosen in the connection settings dialog.
extern QString selectedDeviceName;

constexpr const char *settingsOrganization = "Quorin Technology";
constexpr const char *settingsApplication = "Quorin Ledvar";
