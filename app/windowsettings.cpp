/*
 * Moves the window's settings between QSettings and memory, with the country in force choosing the
 * group for language, folders and slots. The folders and the catalogue service's parameters are
 * held here; language, slots and proxy live in the shell state. Load the folders before the device
 * slots, which take a folder from them.
 */
#include "app/windowsettings.h"

#include "app/secretstore.h"
#include "app/shellstate.h"
#include "catalogue/countries.h"
#include "catalogue/windowcontext.h"
#include "link/prompts.h"

#include <QSettings>

WindowSettings::WindowSettings(ShellState &shell, Log log) : m_shell(shell), m_log(std::move(log)) {}

QString WindowSettings::prefix() const
{
    // Worked out anew on each call, so after a change of country the next load or save goes to the
    // new country's group.
    return countryPrefix(countryName(m_shell.currentCountry()), m_shell.currentCountry());
}

void WindowSettings::loadLanguage()
{
    m_log(QStringLiteral("LoadAppParams"));
    QSettings s;
    m_shell.setLanguageIndex(loadLanguageIndex(s, prefix(), m_shell.firstSlotCountry()));
}

void WindowSettings::saveLanguage()
{
    m_log(QStringLiteral("SaveAppParams"));
    QSettings s;
    saveLanguageIndex(s, prefix(), m_shell.languageIndex());
}

void WindowSettings::loadFolders()
{
    QSettings s;
    m_folders = loadGlobalParams(s, prefix());
}

void WindowSettings::keepFolders(const GlobalFolders &folders)
{
    // Replaces the whole set, lastUsedDir included; to change one folder, start from a copy of
    // folders().
    m_folders = folders;
    m_log(QStringLiteral("SaveGlobalParams"));
    QSettings s;
    saveGlobalParams(s, prefix(), m_folders);
}

void WindowSettings::keepLastUsedFolder(const QString &folder)
{
    // Changes the copy in memory and writes nothing to the settings.
    if (!folder.isEmpty())
        m_folders.lastUsedDir = folder;
}

void WindowSettings::loadDeviceSlots()
{
    QSettings s;
    const QString group = prefix();
    // Slot numbers count from 1 and the list from 0: slot 1 is entry 0.
    for (int n = 1; n <= m_shell.deviceSlots().size(); ++n)
        loadDeviceParams(s, group, n, m_shell.deviceSlots()[n - 1], m_shell.allSlotsFastBaud(), m_folders.xlsFileDir);
}

void WindowSettings::saveDeviceSlot(int slotNumber)
{
    if (slotNumber < 1 || slotNumber > m_shell.deviceSlots().size())
        return;
    QSettings s;
    saveDeviceParams(s, prefix(), slotNumber, m_shell.deviceSlots().at(slotNumber - 1));
}

void WindowSettings::loadNct()
{
    m_log(QStringLiteral("LoadAppNctParams"));
    QSettings s;
    loadNctParams(s, secretStore(), m_nct, m_shell.proxySettings());
}

void WindowSettings::saveNct()
{
    m_log(QStringLiteral("SaveAppNctParams"));
    QSettings s;
    // The returned list is empty when nothing had to stay behind for this session, and then the
    // user sees no message.
    const QStringList sessionOnly = saveNctParams(s, secretStore(), m_nct, m_shell.proxySettings());
    if (!sessionOnly.isEmpty())
        prompts()->information(m_shell.applicationName(),
                               MainWindowTexts::tr("The system's secret store cannot be reached: the API key and the "
                                                   "proxy password are kept for this session only and are not saved."));
}
