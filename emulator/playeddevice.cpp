#include "emulator/playeddevice.h"

#include "catalogue/modelcatalogue.h"
#include "emulator/catalogueidentity.h"
#include "emulator/display/displaydevice.h"
#include "emulator/emulator.h"
#include "emulator/fiscalmemory/fmemulator.h"
#include "emulator/fiscalmemory/fmsampleimage.h"
#include "emulator/journal/journalemulator.h"
#include "emulator/reports/reportemulator.h"
#include "emulator/service/servicedevice.h"
#include "emulator/settings/settingsdevice.h"
#include "emulator/tables/deviceinfo.h"
#include "emulator/tables/factorytables.h"
#include "emulator/tables/itemtables.h"
#include "emulator/tables/paramtables.h"
#include "emulator/tables/tablelayout.h"

bool playDevice(Emulator &emulator, const PlayedDeviceOptions &options, PlayedDevice *played, QString *error)
{
    EmulatorDeviceState state;
    deviceStateForCatalogueRow(options.row, state);
    if (options.checksum)
        state.checksumKind = *options.checksum;
    state.serviceJumper = options.serviceJumper;
    emulator.setState(state);
    EmulatorFaults faults;
    faults.baud = options.baud;
    emulator.setFaults(faults);

    // The device's tables in the layout of the row it plays, as from the factory.
    const CEcrFirmPars &model = modelCatalogue().at(options.row);
    const EmulatedTableLayout layout = EmulatedTableLayout::fromModel(model);
    applyTableLayout(emulator, layout);
    const auto params = installParamTables(emulator, layout);
    const auto items = installItemTables(emulator, {layout, model.firm, state.identity.firmwareName.toUpper(), false});
    presetFactoryTables(emulator, *params, *items);
    installDeviceInfoHandlers(emulator, QByteArrayLiteral("000000000"));
    // Several areas answer 195, each the requests of its own and the others
    // handed on to the one installed before it: the receipts report's
    // journal of days first, then the service tools' receipt lines and SD
    // card, then the electronic journal. Its 153 before a report is the
    // emulator's own.
    played->reports = std::make_shared<EmulatedReports>();
    installReportHandlers(emulator, played->reports);
    played->settings = installSettingsHandlers(emulator, params, items);
    played->service = installServiceHandlers(emulator);
    played->service->setServiceFields(ServiceDevice::keepsServiceFields(countryCode(model.country), model.variant));
    // The electronic journal in the layout of the country the device
    // reports; the Tanzanian journal is the receipts report's.
    const Country journalCountry = options.country >= 0 ? countryOfCode(options.country) : model.country;
    if (journalBookServes(journalCountry)) {
        played->journal = std::make_shared<EmulatedJournalBook>();
        EmulatedJournalSetup book;
        book.country = journalCountry;
        book.documents = 200;
        book.lineWidth = state.tableSizes.printerLine;
        book.euroGrammar = model.variant == 1 && state.identity.firmwareName.contains("_EUR");
        played->journal->setSetup(book);
        installJournalHandlers(emulator, played->journal);
    }
    installDisplayHandlers(emulator, params);
    // The model's tables stay; only what the identification reports changes.
    if (options.country >= 0 || options.features >= 0 || options.ownFirmware) {
        EmulatorIdentity identity = emulator.identity();
        if (options.country >= 0)
            identity.country = options.country;
        if (options.features >= 0)
            identity.featureWord = options.features;
        if (options.ownFirmware)
            identity.firmwareName = options.firmware;
        emulator.setIdentity(identity);
    }
    if (options.gsmError >= 0)
        played->settings->setGsmError(options.gsmError);

    played->fiscalMemory = std::make_shared<EmulatedFiscalMemory>();
    if (!options.fiscalMemoryImage.isEmpty()) {
        QString why;
        if (!played->fiscalMemory->loadImage(options.fiscalMemoryImage, &why)) {
            if (error)
                *error = options.fiscalMemoryImage + QStringLiteral(": ") + why;
            return false;
        }
    } else {
        // Its records hold as many tax groups, payments and printer columns
        // as its table sizes answer, and its own numbers.
        const EmulatorDeviceState now = emulator.state();
        EmulatedFmDevice device = emulatedFmDevice(model);
        device.taxGroups = now.tableSizes.taxes;
        device.payments = now.tableSizes.payments;
        device.printerLine = now.tableSizes.printerLine;
        device.identity.deviceNumber = now.identity.deviceNumber;
        device.identity.memoryNumber = now.identity.fiscalNumber;
        played->fiscalMemory->setImage(emulatedFmMemory(device, 16 * 1024).bytes);
    }
    installFiscalMemoryHandlers(emulator, played->fiscalMemory);
    return true;
}
