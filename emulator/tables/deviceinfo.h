#pragma once
// The owner's tax number (99) and the open receipts that the connection
// settings offer to void (130) or close (39).

#include <QByteArray>

class Emulator;

// Installs the handlers on the emulator; 99 answers taxNumber.
void installDeviceInfoHandlers(Emulator &emulator, const QByteArray &taxNumber);

// Sets or clears the status bits of an open fiscal (S2 bit 3) and non-fiscal
// (S2 bit 5) receipt; 130 and 39 clear them again.
void setReceiptsOpen(Emulator &emulator, bool fiscal, bool nonFiscal);
