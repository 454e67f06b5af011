#pragma once
// The application's main window: the frame (menus, tool bar, status bar and
// tabs, forms/mainwindowframe.h), the table pages (forms/pages), the
// document they show, and the life of the window (start, new document,
// change of country, close). The window's duties sit in their own classes:
// its settings (windowsettings.h), language (windowlanguage.h), the device
// slots on the tool bar (deviceslotbar.h), the table commands
// (tablecommands.h), the views of the country and model (windowviews.h) and
// the menu commands (windowcommands.h).
#include "app/appsettings.h"
#include "app/device/portscan.h"
#include "app/deviceslotbar.h"
#include "app/windowlanguage.h"
#include "app/windowsettings.h"
#include "forms/mainwindowframe.h"
#include "forms/pages/tablepages.h"
#include "link/ui/dpiscale.h"

#include <QList>
#include <QMainWindow>
#include <QRegularExpression>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ShellState;
class QProgressDialog;
class SettingsDialog;
class TableCommands;
struct DeviceFindings;
struct DialogHost;
struct WindowTransfer;

class MainWindow : public QMainWindow
{
    Q_OBJECT
    // Owned by the application; first, as members below are made with it.
    ShellState &m_shell;

public:
    // A window of the edition and country that the shell state holds; it
    // builds the state's device slots, and a restart leaves them to the next.
    explicit MainWindow(ShellState &shell, QWidget *parent = nullptr);
    ~MainWindow() override;

    ShellState &shell() const { return m_shell; }
    // The frame and the pages; empty until the start dialog is up.
    const MainWindowFrame &frame() const { return m_frame; }
    const TablePages &pages() const { return m_pages; }
    TablePages &pages();
    WindowSettings &settings() { return m_settings; }
    const DeviceSlotBar &slotBar() const { return m_slotBar; }
    // What a library or dialog learned of the selected device: kept in its
    // slot, and the tables' rules see it at once.
    void keepFindings(const DeviceFindings &findings);

    void WriteToLogFile(const QString &text);
    void SetProgramTitle();
    // With languageOnly only the translation and the font; else every text.
    void retranslate(bool languageOnly);

    // The table of the current tab; none for a tab without one.
    std::optional<doc::DocTable> currentTable() const;
    // The actions as the window's state, the country and the model allow;
    // the tool bar keeps its state with keepToolBar.
    void updateActions(bool enabled, bool keepToolBar);
    int rowHeight() const { return m_rowHeight; }
    // The operations' progress dialog, made with the table pages.
    QProgressDialog *progressDialog() const { return m_progressDialog; }
    // The captions of the system parameters, in the language in force.
    const std::array<QString, 90> &fieldCaptions() const { return m_fieldCaptions; }
    // What the articles' import recognises as each column's caption.
    const QList<QRegularExpression> &articleCaptionPatterns() const { return m_articleCaptionPatterns; }

    // The file the document was opened from or last saved to; "" for a new document.
    const QString &documentFile() const { return m_documentFile; }
    void setDocumentFile(const QString &file) { m_documentFile = file; }
    // Unsaved work in the document: docIsChanged sets it; a new, opened or
    // saved document has none.
    bool documentChanged() const { return m_documentChanged; }
    void markDocumentUnchanged() { m_documentChanged = false; }
    void docIsChanged() { m_documentChanged = true; }

    // The document view, row codecs and drivers of the table commands.
    WindowTransfer &tableTransfer();
    TableCommands &commands();
    // What a device dialog takes from this window.
    DialogHost dialogHost();

    // "New Document": the connection settings again, then a new document.
    void newDoc();
    // The connection settings for the model of that name (the slot button or
    // the model list used), then the views of the model chosen.
    void progSettings(const QString &modelName = QString());
    // The firm and country dialog of a change of country: fills the chosen
    // full firm name, country name and "Don't ask me again" state. Tests
    // answer it without showing it.
    using FirmAndCountryChooser = std::function<void(QString &firm, QString &country, bool &dontAsk)>;
    void setFirmAndCountryChooser(FirmAndCountryChooser choose) { m_chooseFirmAndCountry = std::move(choose); }
    // "Country Settings": a firm and country, kept for the next start, and a
    // restart with them when the user wants it now.
    void changeCountry();
    // Closes the window after the user's answers; true when it closed.
    bool closeForRestart();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The frame with its connections and first action states, once; the
    // start dialog does not need it.
    void buildFrame();
    // The table pages (after the frame), the operations' progress dialog and
    // the empty document, once: the views, the table commands and the
    // document need them; the start dialog does not.
    void buildTablePages();
    void startDoc();
    bool runConnectionSettings(const QString &deviceName, bool startMode);
    // After accepted connection settings: views, code page and actions of
    // the chosen model, then a new document unless only settings changed.
    void setUpDocument(bool emptyDocument, bool enabled);

    MainWindowFrame m_frame;
    TablePages m_pages;
    WindowSettings m_settings;
    WindowLanguage m_language;
    DeviceSlotBar m_slotBar;
    PortScanner m_portScanner;
    DpiScale m_dpiScale;
    int m_rowHeight = 22;
    QProgressDialog *m_progressDialog = nullptr;
    std::array<QString, 90> m_fieldCaptions;
    QList<QRegularExpression> m_articleCaptionPatterns;
    bool m_documentChanged = false;
    QString m_documentFile;
    FirmAndCountryChooser m_chooseFirmAndCountry;
    bool m_closingForRestart = false; // the restart's own question stands for the quit question
    std::unique_ptr<WindowTransfer> m_transfer;
    std::unique_ptr<TableCommands> m_commands;
    // Kazakhstan: the product-catalogue plug-in's place, its wrapper, and the
    // hook through which article programming asks it.
    struct ProductCatalogue;
    std::unique_ptr<ProductCatalogue> m_productCatalogue;
};
