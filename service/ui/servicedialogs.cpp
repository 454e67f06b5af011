#include "service/ui/servicedialogs.h"

#include "service/ui/annualservicedialog.h"
#include "service/ui/datetimedialog.h"
#include "service/ui/firmwareinfodialog.h"
#include "service/ui/sdchangedialog.h"

namespace svc {

void runDateTime(const DialogHost &host, bool serviceDate)
{
    runDeviceDialog<DateTimeDialog>(host, serviceDate);
}

void runAnnualService(const DialogHost &host)
{
    runDeviceDialog<AnnualServiceDialog>(host);
}

void runSdChange(const DialogHost &host)
{
    runDeviceDialog<SdChangeDialog>(host);
}

void runFirmwareInfo(const DialogHost &host)
{
    runDeviceDialog<FirmwareInfoDialog>(host);
}

} // namespace svc
