/*
 * Reads one printer limit through the shell's selected slot, if any.
 */
#include "app/currentslot.h"

#include "app/shellstate.h"

int currentPrinterLineWidth(const ShellState &shell)
{
    const CDeviceSlot *slot = shell.selectedDeviceSlot();
    return slot ? slot->model.limits.prnline : 0;
}
