// The document set-up around the connection settings: the dialog, then the
// tabs, rows, columns, editors and actions that the country and the chosen
// model decide (the rules live in app/device; this only applies them).
#include "app/mainwindow.h"

#include "app/device/ui/passdialog.h"
#include "app/device/ui/settingsdialog.h"
#include "app/device/ui/viewapply.h"
#include "app/device/viewrules.h"
#include "app/documenthooks.h"
#include "app/shellstate.h"
#include "app/windowdocument.h"
#include "app/windowtransfer.h"
#include "catalogue/countries.h"
#include "catalogue/countryrules.h"
#include "document/cells.h"
#include "document/slotrecords.h"
#include "forms/mainwindowform.h"
#include "link/prompts.h"
#include "tables/paramcodecs.h"
#include "tables/taxcodecs.h"

#include "document/wtablewidget.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

// Holds the function that may stand in for showing the settings dialog; it is empty until
// setConnectionSettingsRunner fills it. As a static inside a function it is made at the first
// call, so it does not depend on the order in which static objects start, and all windows share
// it.
std::function<bool(SettingsDialog &)> &settingsRunner()
{
    static std::function<bool(SettingsDialog &)> run;
    return run;
}

// Runs `then` once the watched widget's first paint has been handled, from
// the event loop, so that the picture is on the screen before the work starts.
class AfterFirstPaint : public QObject
{
public:
    // The watched widget becomes the parent and so the owner: the caller creates this object with
    // new and never deletes it.
    AfterFirstPaint(QWidget *watched, std::function<void()> then) : QObject(watched), m_then(std::move(then))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_then) {
            // The filter is removed and m_then is emptied on the first paint, so the work is
            // started once however often the widget is painted.
            watched->removeEventFilter(this);
            // Owned by the widget: a dialog closed before it runs drops it.
            QTimer::singleShot(0, this, std::exchange(m_then, nullptr));
        }
        // False lets the paint go on to the widget; true would swallow it and leave the picture
        // undrawn.
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

// Replaces any earlier runner. An empty function brings back the normal dialog, since
// runConnectionSettings tests for it.
void MainWindow::setConnectionSettingsRunner(std::function<bool(SettingsDialog &)> run)
{
    settingsRunner() = std::move(run);
}

// Passes a slot's new state on to the slot items and the model list. Until the form has its frame
// the update is queued in m_pendingSlotItems. The leading colons of the last call pick the free
// function, as the member of the same name hides it.
void MainWindow::updateDeviceSlotItem(int slotNumber, bool connected, bool makeCurrent)
{
    if (!ui->hasFrame()) {
        m_pendingSlotItems.append({slotNumber, connected, makeCurrent});
        return;
    }
    ::updateDeviceSlotItem(m_shell.deviceSlots(), slotNumber, connected, makeCurrent, m_modelCombo);
}

// Lets the user choose the connection and returns true when the choice was accepted. The callers
// set up the document only after true.
bool MainWindow::runConnectionSettings(const QString &deviceName, bool startMode)
{
    // Without any slot there is nothing to set, and the callers treat this like a cancelled
    // dialog: startDoc, for example, closes the window.
    if (m_shell.deviceSlots().isEmpty())
        return false;
    m_portScanner.log = [this](const QString &s) { WriteToLogFile(s); };
    m_portScanner.slotItem = [this](int s, bool c, bool m) { updateDeviceSlotItem(s, c, m); };
    m_portScanner.nct = &m_nctParams;

    // The dialog reaches the main window through these pointers and callbacks. They refer to this
    // window and are used by a dialog that ends within this method.
    SettingsWindow window;
    window.dpiScale = &m_dpiScale;
    window.rowHeight = m_rowHeight;
    window.scanner = &m_portScanner;
    window.nct = &m_nctParams;
    window.updateDeviceSlotItem = [this](int s, bool c, bool m) { updateDeviceSlotItem(s, c, m); };
    window.saveAppParams = [this] { SaveAppParams(); };
    window.saveDeviceParams = [this](int n) { SaveDeviceParams(n); };
    window.loadFieldCaptions = [this] {
        // The selected slot's model decides the captions, or the first slot's if none is selected;
        // with no slot the old captions stay.
        const CDeviceSlot *slot = m_shell.selectedDeviceSlot();
        if (!slot)
            slot = m_shell.firstDeviceSlot();
        if (!slot)
            return;
        std::array<QString, 90> captions;
        tbl::loadFieldCaptions(captions, m_shell.languageIndex(), m_shell.firstSlotCountry(), slot->model.traits());
        // The codecs and the window each hold the captions, so both are set together to keep them
        // equal.
        tableTransfer().codecs.fieldCaptions = captions;
        m_fieldCaptions = captions;
    };
    window.closeWindow = [this] { close(); };

    // At start the dialog stands alone; later it belongs to the window.
    SettingsDialog dialog(m_shell, deviceName, startMode ? nullptr : this, Qt::WindowFlags(), window, startMode);
    // While the user reads the dialog, the window's table pages are made;
    // an OK before that makes them on the way to the window.
    if (!ui->hasPages())
        new AfterFirstPaint(&dialog, [this] { buildTablePages(); });
    // A runner that has been set decides the result in place of exec(), with the same dialog fully
    // prepared.
    if (const auto &run = settingsRunner())
        return run(dialog);
    return dialog.exec() == QDialog::Accepted;
}

// Rebuilds the tab row for the present device and wires up its tables. It runs again for each new
// choice of settings, so each step must bear repeating. It returns false when the tab row could
// not be made, and setUpDocument then leaves out the steps that need it.
bool MainWindow::createViews()
{
    WriteToLogFile(QStringLiteral("createViews"));
    buildTablePages();
    m_currentTab = 0;
    const DeviceContext in = m_shell.deviceContext();
    // While the tabs are exchanged, currentChanged would run on_tabMain_currentChanged over a
    // half-made row. With the signals blocked nobody updates m_currentTab, which is why it is set
    // to 0 by hand above.
    ui->tabMain->blockSignals(true);
    // Between the old tabs' removal and the new ones the removal's own
    // events run, and no user input; no fixed wait.
    const bool made = applyTabRow(ui->tabMain, m_tabPages, m_tabIndex, in,
                                  [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    // Comes before the test of the result, so the signals work again after a failure too.
    ui->tabMain->blockSignals(false);
    if (!made)
        return false;
    ui->toolBar->setIconSize(QSize(32, 32));
    showMaximized();
    retranslate(false);
    for (const TabSpec &tab : tabRow(in)) {
        const int index = m_tabIndex[doc::tableIndex(tab.table)];
        if (index < 0)
            continue;
        ui->tabMain->setTabText(index, tabCaption(tab));
        ui->tabMain->setTabToolTip(index, tabCaption(tab));
    }

    doc::DocumentView &view = tableTransfer().view;
    // The tab numbers have just changed, so the view has to be bound before the column set-up
    // below uses it.
    tableTransfer().bind();
    for (int t = 0; t < tableCount; ++t) {
        if (m_tabIndex[t] < 0)
            continue;
        const doc::DocTable table = doc::tableAt(t);
        WTableWidget *widget = ui->table(t);
        applyColumnSetup(table, widget, in, &view, this);
        auto *menuTable = qobject_cast<WTableWidget *>(widget);
        if (!menuTable)
            continue;
        const TableWiring wiring = tableWiring(table, in);
        menuTable->newRowAction->setEnabled(!wiring.newRowDisabled);
        menuTable->readSelAction->setEnabled(!wiring.readSelDisabled);
        menuTable->progSelAction->setEnabled(!wiring.progSelDisabled);
        // A repeated run of createViews meets the same actions again. Without
        // Qt::UniqueConnection, here and in the connections below, one click would run its command
        // twice after the second run.
        if (wiring.newRowConnected)
            connect(menuTable->newRowAction, &QAction::triggered, this, &MainWindow::newRow, Qt::UniqueConnection);
        connect(menuTable->progSelAction, &QAction::triggered, this, &MainWindow::progSel, Qt::UniqueConnection);
        connect(menuTable->readSelAction, &QAction::triggered, this, &MainWindow::readSel, Qt::UniqueConnection);
        connect(menuTable->progTblAction, &QAction::triggered, this, &MainWindow::progTbl, Qt::UniqueConnection);
        connect(menuTable->readTblAction, &QAction::triggered, this, &MainWindow::readTbl, Qt::UniqueConnection);
        connect(menuTable->parseStatusAction, &QAction::triggered, this, &MainWindow::parseStatus,
                Qt::UniqueConnection);
        connect(menuTable, &WTableWidget::cellChanged, this, &MainWindow::docIsChanged, Qt::UniqueConnection);
        QAction *const customs[] = {menuTable->customAction1, menuTable->customAction2, menuTable->customAction3,
                                    menuTable->customAction4, menuTable->customAction5, menuTable->customAction6};
        for (const auto &c : wiring.custom) {
            // The rules count the custom actions from 1 and the array from 0, so action 3 is
            // customs[2]. Numbers outside 1 to 6 are skipped to stay within the array.
            if (c.first < 1 || c.first > 6)
                continue;
            // Only slots this window has: the others belong to later commands.
            const QByteArray slot = QMetaObject::normalizedSignature(c.second);
            if (metaObject()->indexOfSlot(slot.constData()) < 0)
                continue;
            // The slot name is known only at run time, so the SLOT macro cannot be used; the
            // leading 1 is the mark it would put before the signature.
            connect(customs[c.first - 1], SIGNAL(triggered()), this, QByteArray("1" + slot).constData(),
                    Qt::UniqueConnection);
        }
    }

    // Each set-up starts with the exact search again, whatever was chosen for the device before.
    ui->radioButton_Exact->setChecked(true);
    ui->buttonProgSelArticles->hide();
    ui->buttonProgSelBuyer->hide();
    ui->radioButtonCurrency_Exact->setChecked(true);
    ui->buttonProgCurrency->hide();
    // One answer governs both the frame and the reset button, so they appear and vanish together.
    const bool passwords = operatorPasswordsShown(in);
    ui->frameOperatorsPasswords->setVisible(passwords);
    ui->buttonResetPasswords->setVisible(passwords);
    ui->pushCheckBarcodes->setVisible(checkBarcodesShown(in));
    return true;
}

// Gives -1 both for a table without a tab and for a number outside the range, so callers need only
// one test.
int MainWindow::tabOfTable(int table) const
{
    return table >= 0 && table < tableCount ? m_tabIndex[table] : -1;
}

QWidget *MainWindow::tabPage(int table) const
{
    return table >= 0 && table < tableCount ? m_tabPages[table] : nullptr;
}

// Goes by m_currentTab, which on_tabMain_currentChanged keeps, and not by the tab widget itself.
std::optional<doc::DocTable> MainWindow::currentTable() const
{
    return tableOfTab(m_currentTab);
}

// The reverse of tabOfTable, found by a search through the tables.
std::optional<doc::DocTable> MainWindow::tableOfTab(int tab) const
{
    for (int i = 0; i < tableCount; ++i)
        if (m_tabIndex[i] != -1 && m_tabIndex[i] == tab)
            return doc::tableAt(i);
    return std::nullopt;
}

// Switches the whole window between working and waiting. With keepToolBar the toolbar stays as it
// is, whatever enabled says. Without device slots nothing is changed at all.
void MainWindow::updateActions(bool enabled, bool keepToolBar)
{
    const DeviceContext in = m_shell.deviceContext();
    if (!in.hasSlots())
        return;
    // The rules name actions and menus by object name, so those without a name cannot be reached
    // by them. Names must be unique: of two equal ones the map keeps only the last.
    QMap<QString, QAction *> actions;
    for (QAction *a : findChildren<QAction *>())
        if (!a->objectName().isEmpty())
            actions.insert(a->objectName(), a);
    QMap<QString, QWidget *> menus;
    for (QMenu *m : findChildren<QMenu *>())
        if (!m->objectName().isEmpty())
            menus.insert(m->objectName(), m);
    applyActionDecisions(in, actions, menus, enabled);
    if (!keepToolBar)
        ui->toolBar->setEnabled(enabled);
    ui->tabMain->setEnabled(enabled);
    // Last, so that the current tab has the final say on the document actions.
    enableTabActions(enabled);
}

void MainWindow::enableTabActions(bool enabled)
{
    windowdoc::enableTabActions(*this, enabled);
}

void MainWindow::setEncoding()
{
    // The device's code page travels in every DeviceContext (deviceCodecFor);
    // this step only marks its place in the log.
    if (!m_shell.deviceSlots().isEmpty())
        WriteToLogFile(QStringLiteral("setEncoding"));
}

void MainWindow::setLimits()
{
    const DeviceContext in = m_shell.deviceContext();
    // The row limits depend on the model, so without one the tables keep their rows.
    if (!in.model)
        return;
    WriteToLogFile(QStringLiteral("setLimits"));
    WindowTransfer &t = tableTransfer();
    t.bind();
    // Counted before the limits are applied, so that the added rows can be told from the old ones:
    // with 10 rows before and 16 after, the last 6 are new.
    const tbl::RowCounts before = tbl::rowCounts(t.codecs);
    applyRowLimits(in, t.view, [&in](int n) { return doc::lineCaption(in, n); });
    // Rows made for the limits hold nothing of the device's: not sent until typed into.
    tbl::markAddedRows(t.codecs, before);
}

void MainWindow::ShowNeededColumns()
{
    const DeviceContext in = m_shell.deviceContext();
    if (!in.hasSlots())
        return;
    WriteToLogFile(QStringLiteral("ShowNeededColumns"));
    applyNeededColumns(in, [this](doc::DocTable t) -> WTableWidget * {
        const int i = doc::tableIndex(t);
        // A null pointer tells the rules that the table has no tab in this layout.
        return m_tabIndex[i] < 0 ? nullptr : ui->table(i);
    });
}

void MainWindow::setTaxLetters()
{
    // Without a tax tab there are no letters to set, and the transfer object is not touched.
    if (m_tabIndex[doc::tableIndex(doc::DocTable::Taxes)] < 0)
        return;
    WriteToLogFile(QStringLiteral("setTaxLetters"));
    WindowTransfer &t = tableTransfer();
    t.bind();
    applyTaxLetters(m_shell.deviceContext(), t.view, this, [&t](int row) { tbl::setTaxGroupLabel(t.codecs, row); });
}

void MainWindow::setNamesLimits()
{
    const DeviceContext in = m_shell.deviceContext();
    if (!in.model)
        return;
    WriteToLogFile(QStringLiteral("setNamesLimits"));
    tableTransfer().bind();
    applyNamesLimits(in, tableTransfer().view, this);
}

// Applies a new choice of settings to the window. The steps need the tabs that createViews makes,
// so they are left out if it fails, and updateActions closes the row because it judges the
// finished tabs. The empty document and the title follow in either case.
void MainWindow::setUpDocument(bool emptyDocument, bool enabled)
{
    if (createViews()) {
        setLimits();
        ShowNeededColumns();
        setEncoding();
        setTaxLetters();
        setNamesLimits();
        updateActions(enabled, false);
    }
    if (emptyDocument) {
        documentHooks().newDocument(*this);
        // Cleared after the new document is filled, since filling cells can fire cellChanged,
        // which createViews connects to docIsChanged; cleared earlier, the flag could be set again
        // at once.
        m_documentChanged = false;
    }
    SetProgramTitle();
}

void MainWindow::startDoc()
{
    WriteToLogFile(QStringLiteral("startDoc"));
    retranslate(true);
    if (!runConnectionSettings(QString(), true)) {
        // Set before close(), so that whatever handles the closing already finds it. Without
        // accepted settings there is no document to show and the program's window goes away.
        m_shell.setExpressExit(true);
        close();
        return;
    }
    setUpDocument(true, true);
}

void MainWindow::newDoc()
{
    // The question is put only when there are changes to lose, and its preset answer is No.
    if (m_documentChanged
        && prompts()->question(m_shell.applicationName(), tr("Do you want to quit current document?"),
                               Prompts::Yes | Prompts::No, Prompts::No)
            != Prompts::Yes)
        return;
    // The present model's name goes to the dialog as its starting point; with no selected slot the
    // name is empty, as it is at start.
    const CDeviceSlot *slot = m_shell.selectedDeviceSlot();
    if (!runConnectionSettings(slot ? slot->model.modelName() : QString(), false)) {
        updateActions(false, false);
        return;
    }
    setUpDocument(true, true);
}

void MainWindow::progSettings()
{
    // The slot button or the model list that was used names the model.
    QString name;
    // sender() is set only while a signal is being delivered. After a direct call it is null, both
    // casts fail and the name stays empty.
    if (auto *button = qobject_cast<QToolButton *>(sender()))
        name = button->text();
    else if (auto *combo = qobject_cast<QComboBox *>(sender()))
        name = combo->currentText();
    if (!runConnectionSettings(name, false)) {
        updateActions(false, false);
        return;
    }
    // The rows of the open document are kept, unlike in newDoc. The actions come on only with a
    // current slot number above 0.
    setUpDocument(false, m_shell.currentDeviceSlot() > 0);
}

void MainWindow::on_tabMain_currentChanged(int index)
{
    // Stored before updateActions, which decides the document actions by the current tab; the
    // other order could judge them by the tab just left.
    m_currentTab = index;
    updateActions(true, false);
}
