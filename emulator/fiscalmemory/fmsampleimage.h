#pragma once
// Fiscal-memory images made of well-formed records of one country, for the
// emulated device and the benchmarks: built with the tests' record builder,
// never stored.

#include <QByteArray>

// The 16-byte header, an initial record, then daily reports and event
// records in turn with rising dates, in the lengths and slots the country's
// devices write (chained where its records are), until the image holds at
// least `bytes` bytes.
QByteArray fmSampleImage(int country, int bytes, bool fiveByteDates = false);

class CEcrFirmPars;
// The image a device of this catalogue row writes: its dates, and the slots
// of its model (a Bulgarian device with refund groups keeps larger ones).
QByteArray fmSampleImage(const CEcrFirmPars &model, int bytes);
