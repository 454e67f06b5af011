#pragma once
// The device's own texts of its error codes (command 174), without widgets; the
// status dialog and the GSM data dialog ask through this.

#include <QString>

class CEcrFirmPars;
class WSerial;
struct DeviceFindings;

// Asks the device for its own text of `code` with command 174 on the open link.
// When the device refuses the command as invalid, *learned (when given) notes
// that it has no texts of its own, for the shell to keep for the rest of the
// run. Returns the device's text (decoded from the link's device code page),
// or a null string when there is none to use: no slot selected (model null),
// its model has no own texts, the exchange failed, or the answer lacks the code.
QString deviceOwnErrorText(WSerial &link, const CEcrFirmPars *model, int code, DeviceFindings *learned);
