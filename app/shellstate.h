#pragma once
// Process-wide state of the shell. GUI thread only.
#include <QString>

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
extern bool allSlotsFastBaud;    // every slot's model has the fast-baud flag
extern bool noSpecialTypeSlot;   // no slot's model is of type 2, 3, 11 or 15
// Checksum kind for models whose catalogue kind is 3; 3 is "not set".
extern int detectedChecksumKind;

constexpr const char *settingsOrganization = "Quorin Technology";
constexpr const char *settingsApplication = "Quorin Ledvar";
