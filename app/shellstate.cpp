/*
 * Holds the choices made in the shell and derives the slot list, the model chosen and the device
 * context from them. Country and firm must be set before buildDeviceSlots(), which filters the
 * catalogue by them; a slot is then selected by its 1-based index. The name chosen in the settings
 * dialog is kept apart from that index, so chosenModel() and selectedDeviceSlot() can point at
 * different slots.
 */
#include "app/shellstate.h"

#include "catalogue/countries.h"

ShellState::ShellState()
{
    // Runs after the member initialisers, so a new state starts with defaultCountry whatever the
    // initialiser says.
    resetForStart();
}

// Language, translation base, edition, proxy, document hooks and dialog runner are left as they
// are, and so are the two facts of the last slot list.
void ShellState::resetForStart()
{
    m_restartApplication = false;
    m_expressExit = false;
    m_currentFirm = 0;
    m_currentCountry = defaultCountry;
    m_currentDeviceSlot = 0;
    m_deviceSlots.clear();
    m_selectedDeviceName.clear();
    m_detectedChecksumKind.reset();
}

Country ShellState::currentCountry() const
{
    return m_currentCountry;
}

int ShellState::currentFirm() const
{
    return m_currentFirm;
}

void ShellState::setCurrentCountry(Country country)
{
    m_currentCountry = country;
}

void ShellState::setCurrentFirm(int firm)
{
    m_currentFirm = firm;
}

const QString &ShellState::translationBase() const
{
    return m_translationBase;
}

void ShellState::setTranslationBase(const QString &base)
{
    m_translationBase = base;
}

int ShellState::languageIndex() const
{
    return m_languageIndex;
}

void ShellState::setLanguageIndex(int index)
{
    m_languageIndex = index;
}

void ShellState::setEdition(const EditionNames &names)
{
    m_edition = names;
}

const EditionNames &ShellState::edition() const
{
    return m_edition;
}

const QString &ShellState::applicationName() const
{
    return m_edition.applicationName;
}

// Appends to the list without emptying it, so dropDeviceSlots() or resetForStart() has to come
// before a second build. Both facts start as true and one matching row can refute them; a choice
// without rows leaves them true.
void ShellState::buildDeviceSlots(const QList<CEcrFirmPars> &catalogue)
{
    m_allSlotsFastBaud = true;
    m_noSpecialTypeSlot = true;
    int kindZero = 0;
    for (const CEcrFirmPars &row : catalogue) {
        if (row.country != m_currentCountry || row.firm != m_currentFirm)
            continue;
        if (!row.fastBaud)
            m_allSlotsFastBaud = false;
        if (row.has(Capability::SdCard))
            m_noSpecialTypeSlot = false;
        if (row.checksumKind == ChecksumKind::ByteSum)
            ++kindZero;
        CDeviceSlot slot;
        slot.model = row;
        m_deviceSlots.append(slot);
    }
    // Three rows that all use ByteSum set the kind; if only two of them do, the kind found earlier
    // stays. The test for an empty list matters because 0 == 0 would otherwise reach first().
    if (!m_deviceSlots.isEmpty() && kindZero == m_deviceSlots.size())
        m_detectedChecksumKind = m_deviceSlots.first().model.checksumKind;
}

void ShellState::dropDeviceSlots()
{
    // Selects nothing while the list is empty, but the first slot as soon as the next build has
    // added one; resetForStart() uses 0, which selects none even then.
    m_currentDeviceSlot = 1;
    m_deviceSlots.clear();
}

QList<CDeviceSlot> &ShellState::deviceSlots()
{
    return m_deviceSlots;
}

const QList<CDeviceSlot> &ShellState::deviceSlots() const
{
    return m_deviceSlots;
}

bool ShellState::allSlotsFastBaud() const
{
    return m_allSlotsFastBaud;
}

bool ShellState::noSpecialTypeSlot() const
{
    return m_noSpecialTypeSlot;
}

int ShellState::currentDeviceSlot() const
{
    return m_currentDeviceSlot;
}

void ShellState::setCurrentDeviceSlot(int slot)
{
    m_currentDeviceSlot = slot;
}

// With three slots, 1 to 3 give a slot, 0 and 4 give null. The pointer leads into the list itself,
// so it must not be kept across a build or a drop.
CDeviceSlot *ShellState::selectedDeviceSlot()
{
    if (m_currentDeviceSlot < 1 || m_currentDeviceSlot > m_deviceSlots.size())
        return nullptr;
    return &m_deviceSlots[m_currentDeviceSlot - 1];
}

const CDeviceSlot *ShellState::selectedDeviceSlot() const
{
    if (m_currentDeviceSlot < 1 || m_currentDeviceSlot > m_deviceSlots.size())
        return nullptr;
    return &m_deviceSlots.at(m_currentDeviceSlot - 1);
}

CDeviceSlot *ShellState::firstDeviceSlot()
{
    return m_deviceSlots.isEmpty() ? nullptr : &m_deviceSlots[0];
}

Country ShellState::firstSlotCountry() const
{
    return m_deviceSlots.isEmpty() ? Country::None : m_deviceSlots.first().model.country;
}

const QString &ShellState::selectedDeviceName() const
{
    return m_selectedDeviceName;
}

void ShellState::setSelectedDeviceName(const QString &name)
{
    m_selectedDeviceName = name;
}

// A row named "A\nB" is found by that text and by "A, B". The first match in catalogue order wins,
// whichever slot is selected.
const CEcrFirmPars *ShellState::chosenModel() const
{
    if (m_selectedDeviceName.isEmpty())
        return nullptr;
    for (const CDeviceSlot &slot : m_deviceSlots) {
        const QString names = slot.model.modelName();
        if (names == m_selectedDeviceName || modelListName(names) == m_selectedDeviceName)
            return &slot.model;
    }
    return nullptr;
}

QString modelListName(const QString &names)
{
    QString out = names;
    return out.replace(QLatin1Char('\n'), QStringLiteral(", "));
}

std::optional<ChecksumKind> ShellState::detectedChecksumKind() const
{
    return m_detectedChecksumKind;
}

void ShellState::setDetectedChecksumKind(std::optional<ChecksumKind> kind)
{
    m_detectedChecksumKind = kind;
}

ProxySettings &ShellState::proxySettings()
{
    return m_proxySettings;
}

void ShellState::keepFindings(const DeviceFindings &findings)
{
    // Without a selected slot the findings are dropped.
    if (CDeviceSlot *slot = selectedDeviceSlot())
        applyFindings(slot->model, findings);
}

DeviceContext ShellState::deviceContext() const
{
    DeviceContext choice;
    choice.chosenCountry = m_currentCountry;
    choice.firm = m_currentFirm;
    choice.languageIndex = m_languageIndex;
    choice.noSdCardModels = m_noSpecialTypeSlot;
    choice.deviceName = m_selectedDeviceName;
    // A name that no slot bears leaves the chosen traits at their default, while deviceName still
    // carries the name.
    if (const CEcrFirmPars *chosen = chosenModel())
        choice.chosen = chosen->traits();
    choice.edition = m_edition;
    return deviceContextOf(m_deviceSlots, m_currentDeviceSlot, choice);
}

bool ShellState::restartApplication() const
{
    return m_restartApplication;
}

void ShellState::setRestartApplication(bool restart)
{
    m_restartApplication = restart;
}

bool ShellState::expressExit() const
{
    return m_expressExit;
}

void ShellState::setExpressExit(bool exit)
{
    m_expressExit = exit;
}
