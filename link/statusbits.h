#pragma once
#include "catalogue/country.h"

#include <QByteArray>
#include <QList>
#include <QString>

class CEcrFirmPars;

// The six status bytes of an answer as the status dialog reads them: bytes 0, 1,
// 2, 4 and 5 carry flags in bits 0 to 6, byte 3 the device's error code. Bit 7
// is always set and means nothing.

// The bytes that carry flags, in the order the dialog lays them out.
inline constexpr int statusFlagBytes[] = {0, 1, 2, 4, 5};

struct StatusFlag
{
    int byte = 0;
    int bit = 0;
    QString caption;
    bool set = false;
};

// Caption of byte `byte` bit `bit`, relabelled for the country of the first
// device slot and for the selected model (null when no slot is selected).
QString statusFlagCaption(int byte, int bit, Country country, const CEcrFirmPars *selected);

// All 35 flags: byte by byte as in statusFlagBytes, bit 6 down to bit 0, each
// with its caption and whether `status` has it set (missing bytes are clear).
QList<StatusFlag> decodeStatusFlags(const QByteArray &status, Country country, const CEcrFirmPars *selected);

// The device error code: byte 3 without bit 7, 0 with fewer than four bytes.
int statusErrorCode(const QByteArray &status);

// Whether a command for fiscalized devices gets the note: fewer than six bytes,
// or byte 5 bit 3 ("Device is Fiscalized") clear.
bool lacksFiscalization(const QByteArray &status);
QString notFiscalizedNote();

// Status bytes typed or pasted by the user: exactly 12 hexadecimal digits, or the
// 12 characters between the first '[' and the first ']' (without a '[', those
// before the ']'). A pair that is no hexadecimal number gives 0. False, and
// `status` untouched, when the text has neither form.
bool parseStatusText(const QString &text, QByteArray *status);

// The status tail of a result text (" [" + 12 hexadecimal digits + "]"): the
// 12 characters between its first "[" and its first "]", which must come in
// that order. A pair that is no hexadecimal number gives 0. False, and
// `status` untouched, for any other text (" OK", " User break").
bool statusOfResultText(const QString &text, QByteArray *status);
