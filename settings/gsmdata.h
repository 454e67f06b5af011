#pragma once
// What the device reports of its GSM modem and SIM card: command 194 "T"
// (error code, signal, GPRS state, IMSI, ICCID, IMEI), the device's own text
// of an error code (174) and 194 "S" (IMSI, MSISDN, operator).

#include "settings/settingsexchange.h"

struct DeviceContext;

namespace settings {

struct GsmData
{
    QString imsi, imei, iccid, level, gprs, msisdn, operatorId;
};

// Whether the dialog asks the user to press ST on the keypad (every model but
// the printers and the Kipa module, and when no device is selected).
bool gsmKeypadHint(const DeviceContext &c);

// The whole Get. A device that does not know 174 (204 with the invalid-command
// bit) has its own-error-texts flag cleared in the current model.
FieldOutcome readGsmData(DeviceSession &session, const DeviceContext &c, GsmData *data);

} // namespace settings
