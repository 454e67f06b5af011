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

class CEcrFirmPars;
class DeviceCodec;

// Per-model rules that the country rows cannot hold, named once and taken
// once from the model's row and identification.
struct ModelTraits
{
    bool euroFirmware = false; // its firmware name carries "_EUR"
    bool selvanSa = false;     // "Selvan SA" among its names: the ticketing register
    bool wq40 = false;         // the "WQ40-HV": commission taxes, no articles
    bool reFirmware = false;   // "-RE" in its identification field
    bool marvesh = false;      // a Kazakh "SELVANM" "BE": the extended article and department fields
    // A modem on board (five-byte dates, "GPRS", "WiFi" or " modem SIM800C" in
    // its information, variants 10 and 11): it has communication parameters.
    bool commModem = false;

    static ModelTraits of(const CEcrFirmPars *model); // all false without a model
};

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
    int firm = 0;           // the edition: 0 the maker's own
    int languageIndex = 0;  // user-interface language 0..10
    // The selected slot's row, owned by the shell: the codecs keep what they
    // learn of the device in it (limits, the typed password). Null when no
    // slot is selected.
    // Set it with setModel, which takes its traits too.
    CEcrFirmPars *model = nullptr;
    ModelTraits traits;                       // of model
    const CEcrFirmPars *firstModel = nullptr; // the first slot's row; null without slots
    bool noSdCardModels = true;               // no slot's model is of family 2, 3, 11 or 15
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

    // A Turkmen device with "-RE" firmware: payments in a transfer session,
    // the registration fields in articles and departments.
    bool turkmenRe() const { return isCountry(Country::Turkmenistan) && traits.reFirmware; }

    bool hasSlots() const { return firstModel != nullptr; }
    bool hasDevice() const { return model != nullptr; }
    // The selected row, else the first; null without slots.
    const CEcrFirmPars *modelOrFirst() const { return model ? model : firstModel; }
    int modelType() const; // -1 without a device
    int variant() const;   // -1 without a device
    bool isVariant(int v) const;
    bool isFamily(int modelType) const;
    // Fiscal printers: families 2, 3 and 15.
    bool printer() const { return isFamily(2) || isFamily(3) || isFamily(15); }
    bool named(const char *text) const;  // the selected model's names contain text
    bool nameIs(const char *text) const; // the selected model's names are text
    bool countryIn(std::initializer_list<Country> list) const;

    // Cell text to device bytes and back (up to the first NUL), in the code page.
    QByteArray encode(const QString &text) const;
    QString decode(const QByteArray &bytes) const;
};
