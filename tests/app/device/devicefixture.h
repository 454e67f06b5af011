#pragma once
// The emulated device on a pty under a temporary /dev root, a shell state with
// the device slots of a country and edition, short link timings and recorded
// prompts.

#include "app/shellstate.h"
#include "catalogue/countries.h"
#include "catalogue/modelcatalogue.h"
#include "emulator/catalogueidentity.h"
#include "emulator/emulator.h"
#include "emulator/tables/deviceinfo.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "testsupport/fastlink.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

struct RecordedPrompts : Prompts
{
    QStringList texts;
    Button critical(const QString &, const QString &text, Buttons, Button) override
    {
        texts << text;
        return Ok;
    }
    Button question(const QString &, const QString &text, Buttons, Button defaultButton) override
    {
        texts << text;
        return defaultButton;
    }
    Button information(const QString &, const QString &text, Buttons, Button) override
    {
        texts << text;
        return Ok;
    }
    int choice(const ChoiceRequest &request) override
    {
        choices << request;
        return chosenButton;
    }
    QList<ChoiceRequest> choices;
    int chosenButton = 0;
};

class DeviceFixture
{
public:
    DeviceFixture()
    {
        // Identification probes the port: select returns at once when bytes come.
        setLinkTimings(probingLinkTimings());
        setDeviceRoot(root.path());
        setPrompts(&recorded);
    }
    ~DeviceFixture()
    {
        device.reset();
        setPrompts(nullptr);
        setDeviceRoot(QString());
        setLinkTimings(LinkTimings());
        linkState().clearStop();
        linkState().setLogPortErrors(true);
    }

    // The slots of a country and edition, as the window builds them.
    void makeSlots(Country country, int firm)
    {
        shell.deviceSlots().clear();
        for (int row : catalogueRowsFor(country, firm)) {
            CDeviceSlot slot;
            slot.model = modelCatalogue().at(row);
            shell.deviceSlots().append(slot);
        }
        shell.setCurrentDeviceSlot(0);
        shell.setCurrentCountry(country);
        shell.setCurrentFirm(firm);
    }
    // The slots of a catalogue row's country and edition, and its device served.
    bool startWithSlotsOf(int row)
    {
        const CEcrFirmPars &r = modelCatalogue().at(row);
        makeSlots(r.country, r.firm);
        return startDevice(row);
    }
    // 1-based slot of a catalogue row in the slots of its country and edition.
    static int slotOfRow(int row)
    {
        const CEcrFirmPars &r = modelCatalogue().at(row);
        return int(catalogueRowsFor(r.country, r.firm).indexOf(row)) + 1;
    }

    // Serves the device of a catalogue row on port name under the root.
    bool startDevice(int row, const QString &port = QStringLiteral("ttyUSB0"))
    {
        device = std::make_unique<Emulator>();
        EmulatorDeviceState state;
        if (!deviceStateForCatalogueRow(row, state))
            return false;
        device->setState(state);
        installDeviceInfoHandlers(*device, taxNumber);
        QString error;
        if (!device->start(root.filePath(port), &error)) {
            qWarning() << error;
            return false;
        }
        return true;
    }

    ShellState shell;
    QTemporaryDir root;
    std::unique_ptr<Emulator> device;
    RecordedPrompts recorded;
    QByteArray taxNumber = "BG204567890";
};
