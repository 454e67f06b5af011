#pragma once
// The size of an emulated Bulgarian journal, for the journal benchmarks.

#include "catalogue/country.h"
#include "emulator/journal/journalemulator.h"

#include <QtGlobal>

namespace bench {

// Documents for about `bytes` of journal text.
inline int bulgarianDocumentsFor(qint64 bytes)
{
    EmulatedJournalSetup setup;
    setup.country = Country::Bulgaria;
    setup.documents = 1000;
    const qint64 sample = EmulatedJournalBook::text(setup, 1, 1000).size();
    return int(qMax<qint64>(1, bytes * 1000 / qMax<qint64>(1, sample)));
}

} // namespace bench
