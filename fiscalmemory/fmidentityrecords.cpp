// The records that identify the device and its owner: the initial record,
// the tax-number records, fiscal-memory identity, additional data and end of use.
#include "fiscalmemory/fmhelper.h"

void CFmHelper::decodeInitialRecord(const FmRecordContext &) {}
void CFmHelper::decodeTaxIdentification(const FmRecordContext &) {}
void CFmHelper::decodeIdentityRecord(const FmRecordContext &) {}
