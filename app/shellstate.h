#pragma once
// The shell's state for the whole process: the edition, country and language
// chosen, the device slots of that choice and the selected one, and what the
// window loop is to do next. The application object owns the one instance
// (MyApplication::shell); it outlives each window of the restart loop and is
// handed to the window and to the shell's helpers. GUI thread only.
//
// The libraries below the shell get what they need of it as one
// DeviceContext (deviceContext()), never by reading it.
#include "app/shellrules.h"
#include "catalogue/devicecontext.h"
#include "catalogue/deviceslot.h"
#include "catalogue/servicesettings.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DocumentHooks;
class SettingsDialog;

class ShellState
{
public:
    // The program's start state: edition 0, Bulgaria, no slots, nothing pending.
    ShellState();
    // The same again, for every program start in one process.
    void resetForStart();

    // Chosen at start; the country selects nearly every per-country rule.
    Country currentCountry() const;
    int currentFirm() const;
    void setCurrentCountry(Country country);
    void setCurrentFirm(int firm);
    // User-interface language 0..10.
    int languageIndex() const;
    void setLanguageIndex(int index);
    // Where the catalogues of the languages are found; tests point it elsewhere.
    const QString &translationBase() const;
    void setTranslationBase(const QString &base);

    // Names of the running edition and the version text of its country;
    // they title windows and message boxes. The settings store always uses
    // the organisation "Quorin Technology" and the application "Quorin Ledvar".
    void setEdition(const EditionNames &names);
    const EditionNames &edition() const;
    const QString &applicationName() const;

    // The device slots of the running edition and country: one for every
    // catalogue row of the choice, in the catalogue's order.
    void buildDeviceSlots(const QList<CEcrFirmPars> &catalogue);
    // The slots go with a window that closes for a restart; the next window
    // builds its own.
    void dropDeviceSlots();
    QList<CDeviceSlot> &deviceSlots();
    const QList<CDeviceSlot> &deviceSlots() const;
    // Facts of the slot list last built.
    bool allSlotsFastBaud() const;  // every slot's model has the fast-baud flag
    bool noSpecialTypeSlot() const; // no slot's model has an SD card

    // 1-based index of the selected slot; anything outside 1..size selects nothing.
    int currentDeviceSlot() const;
    void setCurrentDeviceSlot(int slot);
    // The selected slot, or null when none is selected.
    CDeviceSlot *selectedDeviceSlot();
    const CDeviceSlot *selectedDeviceSlot() const;
    // The first slot, whose model's country the country rules use; null when there are none.
    CDeviceSlot *firstDeviceSlot();
    // Country of the first slot's model, -1 without slots.
    Country firstSlotCountry() const;

    // The device name chosen in the connection settings dialog.
    const QString &selectedDeviceName() const;
    void setSelectedDeviceName(const QString &name);
    // The slot's model of that name (its names as they stand or as the model
    // list shows them), or null when none bears it.
    const CEcrFirmPars *chosenModel() const;
    // The checksum kind the last connection used, or that every slot's model
    // shares; empty until one of them gives it.
    std::optional<ChecksumKind> detectedChecksumKind() const;
    void setDetectedChecksumKind(std::optional<ChecksumKind> kind);

    // The product-catalogue service's proxy (Kazakh devices).
    ProxySettings &proxySettings();

    // What a library learned of the selected device, kept in its slot; the
    // next deviceContext has it.
    void keepFindings(const DeviceFindings &findings);

    // The device as the libraries see it: built from the slots, the selected
    // slot and the choice in force each time it is asked for, so it is never
    // stale. It holds copies of the slots' rows.
    DeviceContext deviceContext() const;

    // Set by the change of firm or country once its close was accepted; the
    // window loop clears it and builds a new window.
    bool restartApplication() const;
    void setRestartApplication(bool restart);
    // The program ends at once: set when a window cannot be built or the
    // connection settings end the program.
    bool expressExit() const;
    void setExpressExit(bool exit);

    // What the window asks of the document area (app/documenthooks.h); not
    // owned, kept over restarts; null keeps an empty document.
    DocumentHooks *documentHooks() const { return m_documentHooks; }
    void setDocumentHooks(DocumentHooks *hooks) { m_documentHooks = hooks; }
    // How the windows run the connection settings dialog, kept over
    // restarts: tests answer it without showing it; empty: exec().
    const std::function<bool(SettingsDialog &)> &connectionSettingsRunner() const { return m_settingsRunner; }
    void setConnectionSettingsRunner(std::function<bool(SettingsDialog &)> run) { m_settingsRunner = std::move(run); }

private:
    QList<CDeviceSlot> m_deviceSlots;
    int m_currentDeviceSlot = 0;
    Country m_currentCountry = Country::Russia;
    int m_currentFirm = 0;
    int m_languageIndex = 0;
    QString m_translationBase = ::translationBase();
    EditionNames m_edition;
    bool m_allSlotsFastBaud = true;
    bool m_noSpecialTypeSlot = true;
    std::optional<ChecksumKind> m_detectedChecksumKind;
    QString m_selectedDeviceName;
    ProxySettings m_proxySettings;
    bool m_restartApplication = false;
    bool m_expressExit = false;
    DocumentHooks *m_documentHooks = nullptr;
    std::function<bool(SettingsDialog &)> m_settingsRunner;
};

// A row's names side by side, as the model list shows them, each still told apart.
QString modelListName(const QString &names);

constexpr const char *settingsOrganization = "Quorin Technology";
constexpr const char *settingsApplication = "Quorin Ledvar";
