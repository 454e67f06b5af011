#pragma once
// What the libraries know of the device the user works with: one value that
// the shell builds from its device slots and hands down, to the link as port
// settings, to the codecs, the drivers, the document and view rules and the
// fiscal-memory parsers. Nothing below the shell reads the slot list or the
// current country itself.

#include <QByteArray>
#include <QString>

#include <initializer_list>

#include "catalogue/checksumkind.h"
#include "catalogue/countryprofile.h"
#include "catalogue/firm.h"
#include "catalogue/modeltraits.h"

class CEcrFirmPars;
class DeviceCodec;

// Where the link finds the device.
struct PortSettings
{
    QString portName; // without "/dev/"
    int baudIndex = 0;
    bool blueTooth = false;
    ChecksumKind checksumKind = ChecksumKind::ByteSum;
};

// Names of the running edition: they title windows and message boxes.
struct EditionNames
{
    QString applicationName;
    QString organizationName;
    QString versionText;
};

struct DeviceContext
{
    int country = -1;       // of the slots' catalogue rows (the first slot's); -1 without slots
    int chosenCountry = -1; // the country chosen at start; -1 while none is
    int firm = 0;           // the edition (Firm); read it with isFirm
    int languageIndex = 0;  // user-interface language 0..10
    // The selected slot's row, owned by the shell: the codecs keep what they
    // learn of the device in it (limits, the typed password). Null when no
    // slot is selected.
    // Set it with setModel, which takes what it learned of the device too.
    CEcrFirmPars *model = nullptr;
    ModelTraits learned; // of model's identification, at setModel
    // Of the model chosen in the connection settings (deviceName), which the
    // link and the identification go by before a slot is selected; none
    // while no slot's model bears that name.
    ModelTraits chosen;
    const CEcrFirmPars *firstModel = nullptr; // the first slot's row; null without slots
    bool noSdCardModels = true;               // no slot's model has an SD card slot
    int codePageIndex = 0;                    // of the selected (else the first) slot
    const DeviceCodec *codec = nullptr;       // device texts; Latin-1 when null
    QString deviceName;                       // the model chosen in the connection settings
    PortSettings port;                        // of the selected slot
    EditionNames edition;

    void setModel(CEcrFirmPars *selected);
    const CountryProfile &profile() const { return countryProfile(country); }
    bool isCountry(Country c) const { return country == countryCode(c); }
    // A fact of the country's profile row.
    bool has(CountryFact fact) const { return profile().has(fact); }
    // A trait of the selected model: its row's live, the learned ones as setModel
    // found them. False without a device.
    bool has(ModelTrait trait) const;
    // What the selected model can do or needs, of its row as it is now and
    // what setModel learned of it. False without a device.
    bool has(Capability capability) const;
    bool isFirm(Firm f) const { return firm == firmNumber(f); }

    // A Turkmen device with "-RE" firmware: payments in a transfer session,
    // the registration fields in articles and departments.
    bool turkmenRe() const;

    bool hasSlots() const { return firstModel != nullptr; }
    bool hasDevice() const { return model != nullptr; }
    // The selected row, else the first; null without slots.
    const CEcrFirmPars *modelOrFirst() const { return model ? model : firstModel; }
    // The row's numbers, to hand on (file records, tables keyed by family);
    // decisions ask has(Capability). -1 without a device.
    int modelType() const;
    int variant() const;
    bool countryIn(std::initializer_list<Country> list) const;

    // Cell text to device bytes and back (up to the first NUL), in the code page.
    QByteArray encode(const QString &text) const;
    QString decode(const QByteArray &bytes) const;
};
