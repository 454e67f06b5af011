#pragma once
// The main window's own settings, under the group of the country in force:
// the language, the folders the choosers start in, the device slots' port
// settings, and the product-catalogue service with its proxy.
#include "app/appsettings.h"
#include "catalogue/servicesettings.h"

#include <QString>
#include <functional>

class ShellState;

class WindowSettings
{
public:
    using Log = std::function<void(const QString &line)>;
    WindowSettings(ShellState &shell, Log log);

    void loadLanguage();
    void saveLanguage();

    // The folders the file choosers start in; keeping new ones saves them.
    const GlobalFolders &folders() const { return m_folders; }
    void loadFolders();
    void keepFolders(const GlobalFolders &folders);
    // The folder a dialog last used; "" keeps the one before.
    void keepLastUsedFolder(const QString &folder);

    // Every slot's, from one reading of the settings.
    void loadDeviceSlots();
    // Slot numbers from 1; another number is ignored.
    void saveDeviceSlot(int slotNumber);

    const NctParams &nct() const { return m_nct; }
    NctParams &nct() { return m_nct; }
    void loadNct();
    // The secrets go to the system's store; a store that cannot be reached
    // keeps them for the session only, and the user is told.
    void saveNct();

private:
    QString prefix() const;

    ShellState &m_shell;
    Log m_log;
    GlobalFolders m_folders;
    NctParams m_nct;
};
