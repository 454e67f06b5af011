#pragma once
// Hexadecimal text of fiscal-memory images: two upper-case digits per byte.

#include "link/hexdigits.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Value of one hexadecimal digit, -1 for any other character.
inline int hexDigitValue(char16_t c) { return hexDigit(c); }

// The byte written at characters pos and pos + 1 (one digit when only pos
// exists); -1 when neither is there or a digit is not hexadecimal.
int hexByteAt(const QByteArray &hex, qsizetype pos);

// count characters from pos, clipped to the text; empty for a count below 1
// or a position outside it.
QByteArray hexSlice(const QByteArray &hex, qsizetype pos, qsizetype count);

// Sum modulo 256 of the bytes of count characters from pos (pairs, a last
// lone digit as one byte); -1 when a pair is not hexadecimal.
int hexByteSumOf(const char *hex, qsizetype count);

// The bytes of the text in reverse order, in place: pairs from the last full
// one down to position 0 (an odd first character is dropped).
void reverseHexBytes(QString &hex);

// Half away from zero with a margin, to whole units: 1.4999 gives 2.
qint64 roundAmount(double x);

// "1234.50": an integer scaled down by 10^decimals, written exactly in the
// C form (no grouping, "-" before a negative value).
QString fixedPointText(quint64 magnitude, bool negative, int decimals);
