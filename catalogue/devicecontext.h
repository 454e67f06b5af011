#pragma once
// What the libraries know of the device the user works with: one value that
// the shell builds from its device slots and hands down, to the link as port
// settings, to the codecs, the drivers, the document and view rules and the
// fiscal-memory parsers. Nothing below the shell reads the slot list or the
// current country itself.

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>

#include "catalogue/checksumkind.h"
#include "catalogue/countryprofile.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/firm.h"
#include "catalogue/modeltraits.h"

class DeviceCodec;

// A catalogue row as the shell held it when the context was made, with what
// had been learned of the device by then: read-only and shared by the
// context's copies, so that no library reaches the shell's slots through it.
class ModelSnapshot
{
public:
    ModelSnapshot() = default;
    explicit ModelSnapshot(const CEcrFirmPars &row) : m_row(std::make_shared<const CEcrFirmPars>(row)) {}

    const CEcrFirmPars *get() const { return m_row.get(); }
    const CEcrFirmPars *operator->() const { return m_row.get(); }
    const CEcrFirmPars &operator*() const { return *m_row; }
    // Where a row is asked for by pointer: null without one.
    operator const CEcrFirmPars *() const { return m_row.get(); }

private:
    std::shared_ptr<const CEcrFirmPars> m_row;
};

// What a library learned of the selected device as it worked. It goes back to
// the shell, which keeps it in the device's slot; only what was learned is set.
struct DeviceFindings
{
    std::optional<CEcrLimits> limits;       // the table sizes the device reported
    std::optional<QString> enteredPassword; // a password the user typed that the device took
    bool noOwnErrorTexts = false;           // the device does not name its errors (174 refused)

    bool empty() const { return !limits && !enteredPassword && !noOwnErrorTexts; }
    // The later findings over these.
    void merge(const DeviceFindings &later);
};

// The findings kept in a row: the limits (and the departments' rows that
// follow from them), the password, the error texts.
void applyFindings(CEcrFirmPars &row, const DeviceFindings &findings);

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
    Country country = Country::None;       // of the slots' catalogue rows (the first slot's); None without slots
    Country chosenCountry = Country::None; // the country chosen at start; None while none is
    int firm = 0;                          // the edition (Firm); read it with isFirm
    int languageIndex = 0;                 // user-interface language 0..10
    // The selected slot's row as it stood; none when no slot is selected.
    // Set it with setModel, which takes what it learned of the device too.
    // What a library learns of the device goes back to the shell as
    // DeviceFindings, never into this row.
    ModelSnapshot model;
    ModelTraits learned; // of model's identification, at setModel
    // Of the model chosen in the connection settings (deviceName), which the
    // link and the identification go by before a slot is selected; none
    // while no slot's model bears that name.
    ModelTraits chosen;
    ModelSnapshot firstModel;           // the first slot's row; none without slots
    bool noSdCardModels = true;         // no slot's model has an SD card slot
    int codePageIndex = 0;              // of the selected (else the first) slot
    const DeviceCodec *codec = nullptr; // device texts; Latin-1 when null
    QString deviceName;                 // the model chosen in the connection settings
    PortSettings port;                  // of the selected slot
    EditionNames edition;

    // A copy of the row (none for null) and the traits learned of it.
    void setModel(const CEcrFirmPars *selected);
    // The findings in this context's own copy of the row, as the shell keeps
    // them in its slot: what the context's holder sees from now on.
    void learn(const DeviceFindings &findings);
    const CountryProfile &profile() const { return countryProfile(country); }
    bool isCountry(Country c) const { return country == c; }
    // A fact of the country's profile row.
    bool has(CountryFact fact) const { return profile().has(fact); }
    // A trait of the selected model: its row's and the learned ones, as
    // setModel was given the row. False without a device.
    bool has(ModelTrait trait) const;
    // What the selected model can do or needs, of its row and what setModel
    // learned of it. False without a device.
    bool has(Capability capability) const;
    bool isFirm(Firm f) const { return firm == firmNumber(f); }

    // A Turkmen device with "-RE" firmware: payments in a transfer session,
    // the registration fields in articles and departments.
    bool turkmenRe() const;

    bool hasSlots() const { return firstModel.get() != nullptr; }
    bool hasDevice() const { return model.get() != nullptr; }
    // The selected row, else the first; null without slots.
    const CEcrFirmPars *modelOrFirst() const { return model ? model.get() : firstModel.get(); }
    // The row's numbers, to hand on (file records, tables keyed by family);
    // decisions ask has(Capability). -1 without a device.
    int modelType() const;
    int variant() const;
    bool countryIn(std::initializer_list<Country> list) const;

    // Cell text to device bytes and back (up to the first NUL), in the code page.
    QByteArray encode(const QString &text) const;
    QString decode(const QByteArray &bytes) const;
};
