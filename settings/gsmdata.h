#pragma once
// What the device reports of its GSM modem and SIM card: command 194 "T"
// (error code, signal, GPRS state, IMSI, ICCID, IMEI), the device's own text
// of an error code (174) and 194 "S" (IMSI, MSISDN, operator).

#include "catalogue/devicecontext.h"
#include "settings/settingsexchange.h"

namespace settings {

struct GsmData
{
    QString imsi, imei, iccid, level, gprs, msisdn, operatorId;
    DeviceFindings learned; // a device that does not know 174 says so here
};

// Whether the dialog asks the user to press ST on the keypad (every model but
// the printers and the Kipa module, and when no device is selected).
bool gsmKeypadHint(const DeviceContext &c);

// The whole Get. A device that does not know 174 (204 with the invalid-command
// bit) is noted in data->learned, for the shell to keep, and its code stands
// for its text.
FieldOutcome readGsmData(DeviceSession &session, const DeviceContext &c, GsmData *data);

} // namespace settings
