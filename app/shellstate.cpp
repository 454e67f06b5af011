#include "app/shellstate.h"

bool restartApplication = false;
bool expressExit = false;
QString applicationName;
QString organizationName;
QString versionText;
bool allSlotsFastBaud = true;
bool noSpecialTypeSlot = true;
int detectedChecksumKind = 3;
