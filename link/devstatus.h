#pragma once
// The device's own texts of its error codes (command 174), without widgets; the
// status dialog and the GSM data dialog ask through this.

#include <QString>

class WSerial;
class CEcrFirmPars;

constexpr int commandStatus = 74;
constexpr int commandErrorText = 174;

// Sends command 174 for `code` on the open link. When the device refuses it as
// an invalid command, `model` loses ownErrorTexts for the rest of the run.
// Returns the device's text (decoded from the device code page), or a null
// string when there is none to use: the model has no own texts, the exchange
// failed, or the answer lacks the code.
QString askDeviceErrorText(WSerial &link, int code, CEcrFirmPars &model);
