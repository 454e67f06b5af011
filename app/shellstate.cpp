#include "app/shellstate.h"

#include "link/linkstate.h"

QList<CDeviceSlot> deviceSlots;
int currentDeviceSlot = 0;
int currentCountry = countryCode(Country::Bulgaria);
int currentFirm = 0;
int languageIndex = 0;

bool restartApplication = false;
bool expressExit = false;
QString applicationName;
QString organizationName;
QString versionText;
bool allSlotsFastBaud = true;
bool noSpecialTypeSlot = true;
int detectedChecksumKind = 3;
QString selectedDeviceName;

CDeviceSlot *selectedDeviceSlot()
{
    if (currentDeviceSlot < 1 || currentDeviceSlot > deviceSlots.size())
        return nullptr;
    return &deviceSlots[currentDeviceSlot - 1];
}

CDeviceSlot *firstDeviceSlot()
{
    return deviceSlots.isEmpty() ? nullptr : &deviceSlots[0];
}

int firstSlotCountry()
{
    return deviceSlots.isEmpty() ? -1 : deviceSlots.first().model.country;
}

DeviceContext deviceContext()
{
    DeviceContext choice;
    choice.chosenCountry = currentCountry;
    choice.firm = currentFirm;
    choice.languageIndex = languageIndex;
    choice.noSdCardModels = noSpecialTypeSlot;
    choice.deviceName = selectedDeviceName;
    choice.edition = {applicationName, organizationName, versionText};
    return deviceContextOf(deviceSlots, currentDeviceSlot, choice);
}
