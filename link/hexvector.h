#pragma once
// The two steps that touch every character of a long hex text (a
// fiscal-memory image, whose records are summed and whose CRC is taken):
// sixteen characters at a time where the processor can. Each has a plain
// path that gives the same answers, which the tests hold equal.

#include <QtGlobal>

namespace hexvector {
// The little-endian number of the eight bytes (sixteen hex digits) at p,
// the first byte in the lowest bits; false (value untouched) when a
// character is no digit.
bool word8(const char *p, quint64 *value);
// The sum modulo 256 of count whole bytes (2 * count hex digits) at p; -1
// when a character is no digit.
int byteSum(const char *p, qsizetype count);

// The same, a character at a time.
bool word8Plain(const char *p, quint64 *value);
int byteSumPlain(const char *p, qsizetype count);
}
