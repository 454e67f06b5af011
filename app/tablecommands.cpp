/*
 * Carries out the table commands of the window: a command finds its table, hands the work to the
 * transfer's drivers and reports the outcome through the prompts. Device transfers mostly go
 * through run(), and commands on selected rows through runSelectedRows(), which adds the
 * connection check and the lookup of the current tab. Programming everything, deleting all routes
 * or stations and resetting the currencies go on only after an answer of Yes. connectTable() ties
 * a table's actions to these methods and can be called again for the same table.
 */
#include "app/tablecommands.h"

#include "app/device/viewrules.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "app/windowtransfer.h"
#include "catalogue/countries.h"
#include "catalogue/countryprofile.h"
#include "catalogue/oneof.h"
#include "catalogue/windowcontext.h"
#include "document/cells.h"
#include "document/wtablewidget.h"
#include "link/devicesession.h"
#include "link/prompts.h"
#include "link/statusbits.h"
#include "link/ui/devicedialog.h"
#include "reports/ui/reportactions.h"
#include "tables/barcodecheck.h"
#include "tables/buyercodecs.h"
#include "tables/transportcodecs.h"

#include <QAction>
#include <QItemSelectionModel>

#include <iterator>

namespace {

} // namespace

// Calls the command before it returns, so lambdas may capture the caller's locals by reference. A
// return inside such a lambda leaves only the lambda, and the actions are still enabled
// afterwards.
void TableCommands::run(const std::function<void()> &command)
{
    m_window.updateActions(false, false);
    m_window.tableTransfer().bind();
    command();
    m_window.updateActions(true, false);
}

// Goes by the selected slot alone; nothing is sent to the device here.
bool TableCommands::deviceConnected()
{
    if (m_window.shell().selectedDeviceSlot())
        return true;
    prompts()->information(m_window.shell().applicationName(),
                           MainWindowTexts::tr("To perform this action, device must be connected to the PC."));
    return false;
}

void TableCommands::readTable()
{
    const std::optional<doc::DocTable> current = m_window.currentTable();
    if (!current)
        return;
    const doc::DocTable t = *current;
    run([&] {
        WindowTransfer &x = m_window.tableTransfer();
        // The counter lives in the shared codecs and would otherwise still hold the errors of an
        // earlier command.
        x.codecs.errorCount = 0;
        x.drivers.readTable(t);
        // Only these two tables get a closing count; for the others this method shows no message,
        // even with errors counted.
        if ((t == doc::DocTable::Articles || t == doc::DocTable::BuyersTins) && x.codecs.errorCount > 0)
            prompts()->information(m_window.shell().applicationName(),
                                   MainWindowTexts::tr("There were errors while reading:") + '\n'
                                       + MainWindowTexts::tr("%n errors", nullptr, x.codecs.errorCount));
    });
}

void TableCommands::programTable()
{
    const std::optional<doc::DocTable> current = m_window.currentTable();
    if (!current)
        return;
    const doc::DocTable t = *current;
    run([&] {
        WindowTransfer &x = m_window.tableTransfer();
        x.codecs.errorCount = 0;
        // Cleared for the same reason as the error count: the drivers outlive this command.
        x.drivers.skipped = tbl::SkippedRows();
        const quint16 r = x.drivers.programTable(t);
        // Copied before the read-back below, so the summary describes the programming run whatever
        // the read does to the drivers.
        const tbl::SkippedRows skipped = x.drivers.skipped;
        // A session that did not start or close is a failure of the table.
        const bool sessionFailed = isOneOf(r, {207, 220, 221, 222});
        if (t == doc::DocTable::BuyersTins && x.codecs.context().has(CountryFact::BuyersReadBack))
            x.drivers.readTable(t);
        QStringList said;
        // For another table, such as Stations, counted errors are reported only with a session
        // failure: result 220 with one error gives the message, result 0 with one error does not.
        if ((t == doc::DocTable::Articles || t == doc::DocTable::BuyersTins || sessionFailed)
            && x.codecs.errorCount > 0)
            said << MainWindowTexts::tr("There were errors while programming:") + '\n'
                    + MainWindowTexts::tr("%n errors", nullptr, x.codecs.errorCount);
        if (skipped.total() > 0)
            said << tbl::skipSummary({{t, skipped}});
        // Errors and skipped rows share one message, separated by a blank line; with neither,
        // nothing is shown.
        if (!said.isEmpty())
            prompts()->information(m_window.shell().applicationName(), said.join(QStringLiteral("\n\n")));
    });
}

void TableCommands::readAll()
{
    run([this] {
        const tbl::AllOutcome out = m_window.tableTransfer().drivers.readAll();
        // A run that was stopped ends without a summary, and so does one with nothing to sum up.
        if (!out.stopped && !out.summary.isEmpty())
            prompts()->information(m_window.shell().applicationName(), out.summary);
    });
}

void TableCommands::programAll()
{
    // Asked before run(), so declining leaves the actions and the transfer untouched.
    if (prompts()->question(
            m_window.shell().applicationName(),
            MainWindowTexts::tr("Do you want to program all data to device?\n(Previous data will be replaced "
                                "with current tables data)"),
            Prompts::Yes | Prompts::No, Prompts::No)
        != Prompts::Yes)
        return;
    run([this] {
        const tbl::AllOutcome out = m_window.tableTransfer().drivers.progAll();
        if (!out.stopped && !out.summary.isEmpty())
            prompts()->information(m_window.shell().applicationName(), out.summary);
    });
}

void TableCommands::newRow()
{
    WindowTransfer &t = m_window.tableTransfer();
    // Bound here directly, since this command bypasses run() and talks to the view alone.
    t.bind();
    // The document counts as changed only if the view did add a row.
    if (t.view.newRow(m_window.frame().tabs()->currentIndex()))
        m_window.docIsChanged();
}

void TableCommands::readArticleRange()
{
    // The range commands pass true and no text; search() calls the same kind of driver method with
    // false and the text to find.
    run([this] { m_window.tableTransfer().drivers.readArticles(true); });
}

void TableCommands::programArticleRange()
{
    run([this] { m_window.tableTransfer().drivers.progArticles(true); });
}

void TableCommands::searchArticles(const QString &barcode, bool exact)
{
    search(&tbl::TableDrivers::readArticles, barcode, exact);
}

void TableCommands::readCurrencyRange()
{
    run([this] { m_window.tableTransfer().drivers.readCurrencies(true); });
}

void TableCommands::programCurrencyRange()
{
    run([this] { m_window.tableTransfer().drivers.progCurrencies(true); });
}

void TableCommands::searchCurrencies(const QString &abbreviation, bool exact)
{
    search(&tbl::TableDrivers::readCurrencies, abbreviation, exact);
}

// Serves articles and currencies alike, because both driver methods have the signature of
// SearchRead. The address of the local text may be passed on, as run() finishes before this method
// returns.
void TableCommands::search(SearchRead read, const QString &typed, bool exact)
{
    // Blanks around what was typed are no part of it; nothing typed reads nothing.
    const QString text = typed.trimmed();
    run([&] {
        if (!text.isEmpty())
            (m_window.tableTransfer().drivers.*read)(false, &text, exact);
    });
}

void TableCommands::readStationRange()
{
    run([this] { m_window.tableTransfer().drivers.readStations(true, false); });
}

void TableCommands::readAllStations()
{
    run([this] { m_window.tableTransfer().drivers.readStations(false, false); });
}

void TableCommands::deleteAllRoutes()
{
    deleteAllOnDevice(true);
}

void TableCommands::deleteAllStations()
{
    deleteAllOnDevice(false);
}

// Works in a fixed order: connection, question, session, deletion on the device, and only then the
// rows in the window. Any failure on the way returns early and leaves the window's rows in place.
void TableCommands::deleteAllOnDevice(bool routes)
{
    if (!deviceConnected())
        return;
    const QString text =
        routes ? MainWindowTexts::tr("Delete All Routes Data") : MainWindowTexts::tr("Delete All Stations Data");
    if (prompts()->question(m_window.shell().applicationName(), text + QStringLiteral("?"), Prompts::Yes | Prompts::No,
                            Prompts::No)
        != Prompts::Yes)
        return;
    WindowTransfer &x = m_window.tableTransfer();
    x.bind();
    DeviceSession *session = x.host.openSession();
    if (!session)
        return;
    const quint16 r = routes ? tbl::delDevAllRoutes(x.codecs, *session, x.drivers.routes)
                             : tbl::delDevAllStations(x.codecs, *session);
    // Status and failure text are taken while the session is open; the session pointer is not used
    // after closeSession().
    const QByteArray status = session->last().statusBytes;
    const QString failure = r ? resultText(r, status, true) : QString();
    x.host.closeSession();
    // This result comes with status bytes, so the status dialog replaces the plain message.
    if (r == ResultStatus) {
        showStatusDialog(status);
        return;
    }
    if (r) {
        prompts()->information(m_window.shell().applicationName(), failure);
        return;
    }
    // The route prices and the routes remembered by the drivers go too, or they would describe
    // routes the device no longer has.
    if (routes) {
        x.view.delRows(doc::DocTable::Routes);
        x.view.delRows(doc::DocTable::RoutePrices);
        x.drivers.routes.clear();
    } else {
        x.view.delRows(doc::DocTable::Stations, true);
    }
}

// The box is checked before the tab is emptied, so an empty box loses nothing.
void TableCommands::readBuyer(const QString &taxNumber)
{
    if (!deviceConnected())
        return;
    const QString tin = taxNumber.trimmed();
    if (tin.isEmpty()) {
        prompts()->information(m_window.shell().applicationName(), resultText(ResultInput));
        return;
    }
    run([&] {
        WindowTransfer &x = m_window.tableTransfer();
        // Checked before the session is opened, so a missing table costs no connection.
        if (!x.codecs.table(doc::DocTable::BuyersTins))
            return;
        DeviceSession *session = x.host.openSession();
        if (!session)
            return;
        // Emptied only once a session is open, so a failed connection keeps the rows already
        // shown.
        x.view.delRows(doc::DocTable::BuyersTins);
        tbl::readBuyersTinsRow(x.codecs, *session, true, 0, tbl::BuyerTyped, tin);
        x.host.closeSession();
    });
}

void TableCommands::showStatusDialog(const QByteArray &status)
{
    // What the dialog learns of the device goes back to the window, for the contexts built later.
    m_window.keepFindings(prompts()->showStatus(m_window.shell().deviceContext(), status, false, &m_window));
}

void TableCommands::deviceStatus()
{
    showStatusDialog(QByteArray());
}

void TableCommands::parseStatus()
{
    const std::optional<doc::DocTable> current = m_window.currentTable();
    if (!current)
        return;
    WTableWidget *table = m_window.pages().table(*current);
    if (!table)
        return;
    // The result text is expected in the last column: in a table of eight columns that is column
    // 7.
    const int last = table->columnCount() - 1;
    for (int row = 0; row < table->rowCount(); ++row) {
        QByteArray status;
        // A row counts as selected by its key column. Rows whose text yields no status are passed
        // over, and each of the others gets its own dialog call.
        if (table->isCellSelected(row, doc::keyColumn) && statusOfResultText(cellText(table, row, last), &status))
            showStatusDialog(status);
    }
}

void TableCommands::readSelected()
{
    runSelectedRows([](tbl::TableDrivers &d, doc::DocTable t) { d.readSelected(t); });
}

void TableCommands::programSelected()
{
    runSelectedRows([this](tbl::TableDrivers &d, doc::DocTable t) {
        // The rule follows the first slot's country. Where lines are programmed together, this
        // command refuses them even if every line is selected; programTable() has no such check.
        if (t == doc::DocTable::Lines
            && countryProfile(m_window.shell().firstSlotCountry()).has(CountryFact::LinesProgrammedTogether)) {
            prompts()->information(m_window.shell().applicationName(),
                                   MainWindowTexts::tr("Programming a single line is not allowed."));
            return;
        }
        d.progSelected(t);
    });
}

void TableCommands::deleteSelected()
{
    runSelectedRows([](tbl::TableDrivers &d, doc::DocTable t) {
        // Tables whose rows the drivers do not delete are ignored without a message.
        if (d.deletesRows(t))
            d.delSelected(t);
    });
}

void TableCommands::changeSelectedPrices()
{
    // The connection is tested first, so a missing device is reported before the country rule ends
    // the command silently. The false passed below then avoids a second check and a second
    // message.
    if (!deviceConnected() || !countryProfile(m_window.shell().firstSlotCountry()).has(CountryFact::ArticlePriceChange))
        return;
    runSelectedRows(
        [](tbl::TableDrivers &d, doc::DocTable t) {
            if (t == doc::DocTable::Articles)
                d.changeSelectedPrices();
        },
        false);
}

void TableCommands::changeSelectedImages()
{
    runSelectedRows([](tbl::TableDrivers &d, doc::DocTable t) {
        if (t == doc::DocTable::Articles)
            d.changeSelectedImages();
    });
}

// The connection check, then the command on the current tab's table between
// disabled and enabled actions; nothing runs for a tab without a table.
void TableCommands::runSelectedRows(const std::function<void(tbl::TableDrivers &, doc::DocTable)> &command,
                                    bool checkConnection)
{
    if (checkConnection && !deviceConnected())
        return;
    // The table is looked up inside run(), so a tab without one still disables and enables the
    // actions but reaches no driver.
    run([&] {
        const std::optional<doc::DocTable> t = m_window.currentTable();
        if (!t || !m_window.tableTransfer().view.shown(*t))
            return;
        command(m_window.tableTransfer().drivers, *t);
    });
}

void TableCommands::checkBarcodes()
{
    WTableWidget *table = m_window.pages().table(doc::DocTable::Articles);
    // A duplicate needs at least two rows, so smaller tables end here without a message.
    if (!m_window.pages().shown(doc::DocTable::Articles) || !table || table->rowCount() < 2)
        return;
    m_window.updateActions(false, false);
    const int n = table->rowCount();
    QStringList barcodes;
    barcodes.reserve(n);
    // Rows without a barcode are added as well, which keeps list position and table row equal; the
    // rows found are used as model rows below.
    for (int r = 0; r < n; ++r)
        barcodes.append(table->docModel()->cell(r, doc::ArticleCol::Barcode));
    const tbl::BarcodeDuplicates found = tbl::findDuplicateBarcodes(barcodes);
    // With no barcode at all the user's selection is kept, and the actions have to be enabled
    // again before leaving.
    if (found.withBarcode == 0) {
        m_window.updateActions(true, false);
        return;
    }
    table->clearSelection();
    // The mode is changed only for this selection and put back after the message, so the table
    // behaves as before.
    const QAbstractItemView::SelectionMode mode = table->selectionMode();
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    // One selection change for all rows: selecting row by row repaints each time.
    QItemSelection selection;
    // Each row is selected from its first to its last column; a table of five columns gets columns
    // 0 to 4.
    for (int row : found.rows)
        selection.select(table->model()->index(row, 0), table->model()->index(row, table->columnCount() - 1));
    table->selectionModel()->select(selection, QItemSelectionModel::Select);
    if (found.count > 0)
        prompts()->information(MainWindowTexts::tr("Duplicate Barcode"),
                               MainWindowTexts::tr("Found %1 Duplicate Barcodes among %2.").arg(found.count).arg(n)
                                   + '\n' + MainWindowTexts::tr("Duplicated entries were selected in the table."));
    else
        prompts()->information(
            MainWindowTexts::tr("Duplicate Barcode"),
            MainWindowTexts::tr("Not Found any Duplicate Barcodes among %1 PLUs in the table.").arg(n));
    table->setSelectionMode(mode);
    m_window.updateActions(true, false);
}

void TableCommands::initCurrencies()
{
    const int tab = m_window.pages().tabOf(doc::DocTable::Currencies);
    const ShellState &shell = m_window.shell();
    // Without a selected slot, a currencies tab or the country's reset rule the command ends
    // silently, unlike those using deviceConnected().
    if (!shell.selectedDeviceSlot() || tab < 0
        || !countryProfile(shell.firstSlotCountry()).has(CountryFact::CurrenciesReset))
        return;
    if (prompts()->question(
            shell.applicationName(),
            MainWindowTexts::tr("Do you want to reinitialise all currencies data?\n(Previously written data will "
                                "be replaced with the default ones)"),
            Prompts::Yes | Prompts::No, Prompts::No)
        != Prompts::Yes)
        return;
    // Tested after the answer, so Yes takes effect only while the currencies tab is in front and
    // its table exists.
    if (m_window.frame().tabs()->currentIndex() != tab || !m_window.pages().table(doc::DocTable::Currencies))
        return;
    const DeviceOutcome out = m_window.tableTransfer().drivers.resetCurrencies();
    // Without an opened session there is no result to judge, so neither message below is shown.
    if (!out.opened)
        return;
    if (out.result == 0)
        prompts()->information(shell.applicationName(),
                               MainWindowTexts::tr("Currencies was reinitialised successfully."));
    else
        prompts()->information(shell.applicationName(),
                               MainWindowTexts::tr("Failed to ") + MainWindowTexts::tr("Reinitialise Currencies")
                                   + QStringLiteral(": ") + out.text + QStringLiteral("."));
}

void TableCommands::resetPasswords()
{
    // Disables the actions around the dialog without using run(), so the table transfer is not
    // bound.
    m_window.updateActions(false, false);
    rep::runPrintoutDialog(rep::Printout::ResetPasswords, m_window.dialogHost());
    m_window.updateActions(true, false);
}

void TableCommands::connectTable(WTableWidget *table, const TableWiring &wiring)
{
    table->newRowAction->setEnabled(!wiring.newRowDisabled);
    table->readSelAction->setEnabled(!wiring.readSelDisabled);
    table->progSelAction->setEnabled(!wiring.progSelDisabled);
    MainWindow *w = &m_window;
    const auto wire = [w](QAction *action, void (TableCommands::*command)()) {
        // Once, however often the views are set up again.
        action->disconnect(w);
        // The window is the context, so the connection ends with it. The commands object is
        // fetched on each trigger, not when the action is wired.
        QObject::connect(action, &QAction::triggered, w, [w, command] { (w->commands().*command)(); });
    };
    if (wiring.newRowConnected)
        wire(table->newRowAction, &TableCommands::newRow);
    wire(table->progSelAction, &TableCommands::programSelected);
    wire(table->readSelAction, &TableCommands::readSelected);
    wire(table->progTblAction, &TableCommands::programTable);
    wire(table->readTblAction, &TableCommands::readTable);
    wire(table->parseStatusAction, &TableCommands::parseStatus);
    // A member function can be connected with UniqueConnection, which keeps repeated calls from
    // adding a second one; that flag does not work for the lambdas above, hence their disconnect.
    QObject::connect(table, &WTableWidget::cellChanged, w, &MainWindow::docIsChanged, Qt::UniqueConnection);

    // The commands the wiring names for the custom actions; the others belong
    // to later commands.
    static const std::pair<const char *, void (TableCommands::*)()> named[] = {
        {"delSel()", &TableCommands::deleteSelected},
        {"changePriceSel()", &TableCommands::changeSelectedPrices},
        {"changeArticleImageSel()", &TableCommands::changeSelectedImages},
        {"initCurrencies()", &TableCommands::initCurrencies},
        {"delRoutes()", &TableCommands::deleteAllRoutes},
        {"delStations()", &TableCommands::deleteAllStations},
    };
    QAction *const customs[] = {table->customAction1, table->customAction2, table->customAction3,
                                table->customAction4, table->customAction5, table->customAction6};
    for (const auto &[number, name] : wiring.custom) {
        // Numbers start at 1: number 3 means customs[2], which is customAction3, while 0 and 7 are
        // skipped.
        if (number < 1 || number > int(std::size(customs)))
            continue;
        for (const auto &[slot, command] : named)
            if (qstrcmp(slot, name) == 0)
                wire(customs[number - 1], command);
    }
}
