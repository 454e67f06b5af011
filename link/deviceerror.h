#pragma once
#include <QByteArray>
#include <QString>

class CEcrFirmPars;

// The program's own text of a device error code (the low seven bits of status
// byte 3), as the status dialog shows it under the code number: empty for 0,
// otherwise an optional short Romanian display text, "\n\n" and the translated
// explanation. `selected` is the model of the selected device slot, or null
// when none is selected (then no model or country variants apply).
QString deviceErrorText(int code, const CEcrFirmPars *selected);
// The translated explanation alone; empty for 0.
QString deviceErrorWords(int code, const CEcrFirmPars *selected);

// The device's own text of `code` in the answer data of command 174: what follows
// the code's digits and a comma, up to the end or a zero byte. Null when the key
// is missing.
QByteArray errorTextInAnswer(int code, const QByteArray &answer);
