// The daily report record.
#include "fiscalmemory/fmhelper.h"

void CFmHelper::decodeDailyReport(const FmRecordContext &) {}
