// The event records and records 17 to 21.
#include "fiscalmemory/fmhelper.h"

void CFmHelper::decodeEventRecord(const FmRecordContext &) {}
void CFmHelper::decodeLateRecord(const FmRecordContext &) {}
