#pragma once
// A device slot: one device the user can work with in the running edition and
// country. The shell owns the slot list (app/shellstate.h) and hands the
// libraries what they need of it as a DeviceContext.

#include "catalogue/ecrfirmpars.h"

#include <QList>
#include <QString>

class QToolButton;

class CDeviceSlot
{
public:
    CDeviceSlot() { reset(); }
    void reset();

    QString portName; // without "/dev/"
    int baudIndex;
    bool blueTooth;
    int codePageIndex;
    QString deviceFileName;
    QString xlsFileName;
    CEcrFirmPars model;
    QToolButton *toolButton; // not owned; copies share it
};

struct DeviceContext;

// The device context of a slot list: `choice` brings what the shell chose
// (edition, chosen country, language, edition names, device name); the
// country, the selected and first rows, the port settings, the code page and
// the codec come from the slots. currentSlot is 1-based; anything outside
// 1..size selects nothing. The context holds copies of the rows.
DeviceContext deviceContextOf(const QList<CDeviceSlot> &slotList, int currentSlot, DeviceContext choice);
