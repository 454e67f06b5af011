#include "journal/ui/journaldialogs.h"

#include "journal/ui/ejtreaddialog2.h"

namespace jrn {

void runJournalReadDialog(const DialogHost &host)
{
    runDeviceDialog<EjtReadDialog2>(host);
}

} // namespace jrn
