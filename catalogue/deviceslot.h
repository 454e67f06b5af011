#pragma once
// Device slots: the devices the user can work with in the running edition and
// country. deviceSlots and currentDeviceSlot are process-wide and GUI-thread only.

#include "catalogue/ecrfirmpars.h"

#include <QList>
#include <QString>

class QToolButton;

class CDeviceSlot
{
public:
    CDeviceSlot() { reset(); }
    void reset();

    QString portName;           // without "/dev/"
    int baudIndex;
    bool blueTooth;
    int codePageIndex;
    QString deviceFileName;
    QString xlsFileName;
    CEcrFirmPars model;
    QToolButton *toolButton;    // not owned; copies share it
};

extern QList<CDeviceSlot> deviceSlots;
// 1-based index of the selected slot; anything outside 1..size selects nothing.
extern int currentDeviceSlot;

// The selected slot, or null when none is selected.
CDeviceSlot *selectedDeviceSlot();
// The first slot, whose model's country the country rules use; null when there are none.
CDeviceSlot *firstDeviceSlot();
// Country of the first slot's model, -1 without slots.
int firstSlotCountry();
