// The table commands of the main window: "Read Table", "Program Table",
// "Read All", "Program All" and the buttons of the tabs, over the drivers.
#include "app/mainwindow.h"

#include "app/shellstate.h"
#include "app/windowtransfer.h"
#include "catalogue/countryprofile.h"
#include "catalogue/oneof.h"
#include "document/cells.h"
#include "document/slotrecords.h"
#include "document/wtablewidget.h"
#include "forms/mainwindowform.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "link/prompts.h"
#include "link/statusbits.h"
#include "settings/pludatakz.h"
#include "tables/barcodecheck.h"
#include "tables/buyercodecs.h"
#include "tables/transportcodecs.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

// Ties the document view, the codecs and the table drivers to one window. The members are built in
// the order of their declaration in the class, not of this list, and they lean on each other:
// codecs takes the address of view.labels, host takes view, and drivers takes codecs and host.
// Reordering the declarations therefore needs care. The callbacks hold references to the window
// and its shell, so this object must not outlive them.
WindowTransfer::WindowTransfer(MainWindow &w)
    : window(w), codecs(&view.labels), host(view, w.progressDialog(), &w), drivers(codecs, host)
{
    ShellState &shell = w.shell();
    // A callback instead of a stored context: a device or country chosen later is seen at the next
    // call, without building the codecs again.
    codecs.setContextSource([&shell] { return shell.deviceContext(); });
    host.device = [&shell] { return shell.deviceContext(); };
    host.log = [&w](const QString &line) { w.WriteToLogFile(line); };
    Ui_MainWindow *ui = w.form();
    host.fields = [ui](tbl::RangeField f) {
        // The enum value is the index, so this order must match that of RangeField: value 2 gives
        // lineCurrencyBeg, value 5 lineStationEnd. A value beyond 5 would read past the array.
        QLineEdit *edits[] = {ui->lineArticleBeg,  ui->lineArticleEnd, ui->lineCurrencyBeg,
                              ui->lineCurrencyEnd, ui->lineStationBeg, ui->lineStationEnd};
        QLineEdit *e = edits[int(f)];
        // A box that has not been made gives an empty text instead of a null access.
        return e ? e->text() : QString();
    };
    // Made before the first bind, because bind calls tables->rebind().
    tables = std::make_unique<tbl::WidgetRowTables>(codecs, view);
    bind();
}

// Brings the view in step with the window before a command works on the tables. The context and
// the row height are refreshed on each call; the tables are set again only when the tab layout has
// changed, so calling it often costs little.
void WindowTransfer::bind()
{
    view.context = window.shell().deviceContext();
    view.rowHeight = window.rowHeight();
    std::array<qint16, doc::DocTableCount> tabs;
    // One tab number for each document table, with -1 for a table that has no tab in the present
    // layout.
    for (int i = 0; i < doc::DocTableCount; ++i)
        tabs[size_t(i)] = qint16(window.tabOfTable(i));
    // m_bound covers the first call, when m_boundTabs holds no real layout yet. Later, if a table
    // moves from tab 2 to tab 1, the arrays differ and all tables are set anew.
    if (m_bound && tabs == m_boundTabs)
        return;
    view.resetTabIndexes();
    for (int i = 0; i < doc::DocTableCount; ++i)
        view.setTable(doc::tableAt(i), window.form()->table(i), tabs[size_t(i)]);
    // The row tables work over the view, so they follow only after it has its new widgets. The
    // layout is remembered last, for the comparison in the next call.
    tables->rebind();
    m_boundTabs = tabs;
    m_bound = true;
}

// Makes the transfer object at its first use and keeps it. Later calls return it without binding,
// so a caller that may run after a change of tabs calls bind itself.
WindowTransfer &MainWindow::tableTransfer()
{
    if (!transfer) {
        // The pages come first: the constructor of WindowTransfer binds to the form's tables,
        // which these pages hold.
        buildTablePages();
        transfer = std::make_unique<WindowTransfer>(*this);
        // The drivers get a plain pointer; pluCatalogue keeps the ownership and must stay alive as
        // long as the drivers use it.
        transfer->drivers.setProductCatalogue(pluCatalogue.get());
    }
    return *transfer;
}

// Tells the user itself when no device slot is selected, so callers simply return on false without
// a message of their own.
bool MainWindow::deviceConnected()
{
    if (m_shell.selectedDeviceSlot())
        return true;
    prompts()->information(m_shell.applicationName(),
                           tr("To perform this action, device must be connected to the PC."));
    return false;
}

// The frame around the table commands: actions off, view bound, command run, actions on. A return
// inside the command leaves only the command, so the actions still come back. The command runs
// before this method returns, which is why the callers' lambdas may capture local variables by
// reference.
void MainWindow::runTableCommand(const std::function<void()> &command)
{
    updateActions(false, false);
    WindowTransfer &t = tableTransfer();
    t.bind();
    command();
    updateActions(true, false);
}

void MainWindow::readTbl()
{
    // A tab that belongs to no table ends the command here, before the actions are switched off.
    const std::optional<doc::DocTable> current = tableOfTab(ui->tabMain->currentIndex());
    if (!current)
        return;
    const doc::DocTable t = *current;
    runTableCommand([&] {
        WindowTransfer &x = tableTransfer();
        // The counter lives in the codecs and is shared by the transfers, so it is set to zero for
        // the message to count this read alone.
        x.codecs.errorCount = 0;
        x.drivers.readTable(t);
        if ((t == doc::DocTable::Articles || t == doc::DocTable::BuyersTins) && x.codecs.errorCount > 0)
            prompts()->information(m_shell.applicationName(),
                                   tr("There were errors while reading:") + '\n'
                                       + tr("%n errors", nullptr, x.codecs.errorCount));
    });
}

// Programs the current tab's table, reads it back where the device asks for that, and only then
// gathers the messages into one box, so the user is interrupted at most once here.
void MainWindow::progTbl()
{
    const std::optional<doc::DocTable> current = tableOfTab(ui->tabMain->currentIndex());
    if (!current)
        return;
    const doc::DocTable t = *current;
    runTableCommand([&] {
        WindowTransfer &x = tableTransfer();
        x.codecs.errorCount = 0;
        // The tally of skipped rows belongs to the drivers and would otherwise carry over from an
        // earlier command.
        x.drivers.skipped = tbl::SkippedRows();
        const quint16 r = x.drivers.programTable(t);
        // Taken before the read-back, so the summary tells of the programming whatever the read
        // does to the tally.
        const tbl::SkippedRows skipped = x.drivers.skipped;
        // A session that did not start or close is a failure of the table.
        const bool sessionFailed = isOneOf(r, {207, 220, 221, 222});
        // Devices with BuyersReadBack get the buyers table read again right after programming,
        // while the actions are still off.
        if (t == doc::DocTable::BuyersTins && x.codecs.context().has(BuyersReadBack))
            x.drivers.readTable(t);
        QStringList said;
        // Articles and buyers report their errors after any result, other tables only after a
        // failed session. With 3 errors in Currencies, a result of 221 shows the count and a
        // result of 0 does not.
        if ((t == doc::DocTable::Articles || t == doc::DocTable::BuyersTins || sessionFailed)
            && x.codecs.errorCount > 0)
            said << tr("There were errors while programming:") + '\n' + tr("%n errors", nullptr, x.codecs.errorCount);
        if (skipped.total() > 0)
            said << tbl::skipSummary({{t, skipped}});
        if (!said.isEmpty())
            prompts()->information(m_shell.applicationName(), said.join(QStringLiteral("\n\n")));
    });
}

void MainWindow::readAll()
{
    runTableCommand([this] {
        const tbl::AllOutcome out = tableTransfer().drivers.readAll();
        // A stopped run shows no summary, and neither does one with nothing to tell.
        if (!out.stopped && !out.summary.isEmpty())
            prompts()->information(m_shell.applicationName(), out.summary);
    });
}

void MainWindow::progAll()
{
    // Asked before runTableCommand, so a refusal leaves the actions and the tables as they were.
    // The preset answer is No because the device's data would be replaced.
    if (prompts()->question(
            m_shell.applicationName(),
            tr("Do you want to program all data to device?\n(Previous data will be replaced with current tables data)"),
            Prompts::Yes | Prompts::No, Prompts::No)
        != Prompts::Yes)
        return;
    runTableCommand([this] {
        const tbl::AllOutcome out = tableTransfer().drivers.progAll();
        if (!out.stopped && !out.summary.isEmpty())
            prompts()->information(m_shell.applicationName(), out.summary);
    });
}

void MainWindow::on_buttonReadSelArticles_clicked()
{
    runTableCommand([this] { tableTransfer().drivers.readArticles(true); });
}

void MainWindow::on_buttonProgSelArticles_clicked()
{
    runTableCommand([this] { tableTransfer().drivers.progArticles(true); });
}

void MainWindow::on_pushSearchArticleBarcode_clicked()
{
    // The text stays in this local variable while the command runs, since the driver gets its
    // address and not a copy.
    const QString text = ui->lineArticleBarcode->text().trimmed();
    runTableCommand([&] {
        // A box that is empty or holds only spaces sends nothing: a search without a text is not
        // turned into a read of everything.
        if (!text.isEmpty())
            tableTransfer().drivers.readArticles(false, &text, ui->radioButton_Exact->isChecked());
    });
}

void MainWindow::on_buttonReadCurrency_clicked()
{
    runTableCommand([this] { tableTransfer().drivers.readCurrencies(true); });
}

void MainWindow::on_buttonProgCurrency_clicked()
{
    runTableCommand([this] { tableTransfer().drivers.progCurrencies(true); });
}

void MainWindow::on_pushSearchCurrency_clicked()
{
    // Trimmed first, so a name pasted with spaces around it is searched without them.
    const QString text = ui->lineCurrencyName->text().trimmed();
    runTableCommand([&] {
        if (!text.isEmpty())
            tableTransfer().drivers.readCurrencies(false, &text, ui->radioButtonCurrency_Exact->isChecked());
    });
}

void MainWindow::on_buttonReadSelStations_clicked()
{
    // Differs from on_buttonReadAllStations_clicked only in the first flag, which is true here for
    // the chosen stations and false there for all of them.
    runTableCommand([this] { tableTransfer().drivers.readStations(true, false); });
}

void MainWindow::on_buttonReadAllStations_clicked()
{
    runTableCommand([this] { tableTransfer().drivers.readStations(false, false); });
}

void MainWindow::delRoutes()
{
    deleteAllOnDevice(true);
}

void MainWindow::delStations()
{
    deleteAllOnDevice(false);
}

// Wipes every route or station on the device, after a question whose default is No.
void MainWindow::deleteAllOnDevice(bool routes)
{
    if (!deviceConnected())
        return;
    const QString text = routes ? tr("Delete All Routes Data") : tr("Delete All Stations Data");
    if (prompts()->question(m_shell.applicationName(), text + QStringLiteral("?"), Prompts::Yes | Prompts::No,
                            Prompts::No)
        != Prompts::Yes)
        return;
    WindowTransfer &x = tableTransfer();
    // The deletion does not pass through runTableCommand, so the view is bound here; otherwise the
    // rows removed below could belong to an earlier tab layout.
    x.bind();
    DeviceSession *session = x.host.openSession();
    if (!session)
        return;
    const quint16 r = routes ? tbl::delDevAllRoutes(x.codecs, *session, x.drivers.routes)
                             : tbl::delDevAllStations(x.codecs, *session);
    // The status bytes and the failure text are taken while the session is still open, as they
    // describe the answer to the deletion and not to the closing.
    const QByteArray status = session->last().statusBytes;
    const QString failure = r ? resultText(r, status, true) : QString();
    x.host.closeSession();
    // With ResultStatus the reason lies in the device's status bytes, so these are shown in the
    // status dialog; other failures get a text.
    if (r == ResultStatus) {
        showStatusDialog(status);
        return;
    }
    if (r) {
        prompts()->information(m_shell.applicationName(), failure);
        return;
    }
    // The tables are emptied only after the device reported success, so a failed deletion leaves
    // the document whole. The prices and the drivers' own route data go with the routes, or they
    // would refer to routes that are gone.
    if (routes) {
        x.view.delRows(doc::DocTable::Routes);
        x.view.delRows(doc::DocTable::RoutePrices);
        x.drivers.routes.clear();
    } else {
        x.view.delRows(doc::DocTable::Stations, true);
    }
}

// The buyer whose tax number is typed: the box is checked before the tab is
// emptied, so an empty box loses nothing.
void MainWindow::on_buttonReadSelBuyer_clicked()
{
    if (!deviceConnected())
        return;
    const QString tin = ui->lineBuyer->text().trimmed();
    if (tin.isEmpty()) {
        prompts()->information(m_shell.applicationName(), resultText(ResultInput));
        return;
    }
    runTableCommand([&] {
        WindowTransfer &x = tableTransfer();
        // Without a buyers table there is nowhere to put the answer, so no session is opened.
        if (!x.codecs.table(doc::DocTable::BuyersTins))
            return;
        DeviceSession *session = x.host.openSession();
        if (!session)
            return;
        // The old rows go only once the session is open: a device that cannot be reached leaves
        // the tab as it was.
        x.view.delRows(doc::DocTable::BuyersTins);
        tbl::readBuyersTinsRow(x.codecs, *session, true, 0, tbl::BuyerTyped, tin);
        x.host.closeSession();
    });
}

void MainWindow::showStatusDialog(const QByteArray &status)
{
    prompts()->showStatus(m_shell.deviceContext(), status, false, this);
}

void MainWindow::deviceStatus()
{
    showStatusDialog(QByteArray());
}

// Works on results already in the table, without asking the device: the text in the last column is
// turned back into status bytes and shown in the status dialog.
void MainWindow::parseStatus()
{
    const std::optional<doc::DocTable> current = tableOfTab(ui->tabMain->currentIndex());
    if (!current)
        return;
    const doc::DocTable t = *current;
    WTableWidget *table = ui->table(doc::tableIndex(t));
    if (!table)
        return;
    const int last = table->columnCount() - 1;
    for (int row = 0; row < table->rowCount(); ++row) {
        QByteArray status;
        // A row counts as selected by its key column. Each selected row whose text holds a status
        // gets its own dialog, so three such rows open three; rows with other texts are passed
        // over.
        if (table->isCellSelected(row, doc::keyColumn) && statusOfResultText(cellText(table, row, last), &status))
            showStatusDialog(status);
    }
}

void MainWindow::readSel()
{
    runSelectedRows([](tbl::TableDrivers &d, doc::DocTable t) { d.readSelected(t); });
}

void MainWindow::progSel()
{
    runSelectedRows([this](tbl::TableDrivers &d, doc::DocTable t) {
        // Kenya's header and footer lines go to the device all together.
        if (t == doc::DocTable::Lines && m_shell.firstSlotCountry() == countryCode(Country::Kenya)) {
            prompts()->information(m_shell.applicationName(), tr("Programming a single line is not allowed."));
            return;
        }
        d.progSelected(t);
    });
}

void MainWindow::delSel()
{
    // deletesRows is asked first, so on a table whose rows cannot be deleted the command does
    // nothing.
    runSelectedRows([](tbl::TableDrivers &d, doc::DocTable t) {
        if (d.deletesRows(t))
            d.delSelected(t);
    });
}

void MainWindow::changePriceSel()
{
    // The Polish devices' own price change.
    if (!deviceConnected() || !countryProfile(m_shell.firstSlotCountry()).has(ArticlePriceChange))
        return;
    // The connection was already checked, before the country was looked at, so the false at the
    // end keeps runSelectedRows from checking it again.
    runSelectedRows(
        [](tbl::TableDrivers &d, doc::DocTable t) {
            if (t == doc::DocTable::Articles)
                d.changeSelectedPrices();
        },
        false);
}

void MainWindow::changeArticleImageSel()
{
    runSelectedRows([](tbl::TableDrivers &d, doc::DocTable t) {
        if (t == doc::DocTable::Articles)
            d.changeSelectedImages();
    });
}

// The connection check, then the command on the current tab's table between
// disabled and enabled actions; nothing runs for a tab without a table.
void MainWindow::runSelectedRows(const std::function<void(tbl::TableDrivers &, doc::DocTable)> &command,
                                 bool checkConnection)
{
    if (checkConnection && !deviceConnected())
        return;
    runTableCommand([&] {
        // Looked up after runTableCommand has built and bound the tables, since view.shown needs
        // the present binding.
        const std::optional<doc::DocTable> t = tableOfTab(ui->tabMain->currentIndex());
        if (!t || !tableTransfer().view.shown(*t))
            return;
        command(tableTransfer().drivers, *t);
    });
}

// Compares the barcodes in the table, without the device, and selects the rows that share one.
// Each way out after the actions are switched off has to switch them on again, as this method does
// not use runTableCommand.
void MainWindow::on_pushCheckBarcodes_clicked()
{
    const int articles = m_tabIndex[doc::tableIndex(doc::DocTable::Articles)];
    WTableWidget *table = ui->tableArticles;
    // A duplicate takes at least two rows, so a shorter table is left alone.
    if (articles < 0 || !table || table->rowCount() < 2)
        return;
    updateActions(false, false);
    const int n = table->rowCount();
    QStringList barcodes;
    barcodes.reserve(n);
    // One entry for each row, empty barcodes included, so the position in the list is also the row
    // number that comes back in found.rows.
    for (int r = 0; r < n; ++r)
        barcodes.append(table->docModel()->cell(r, doc::ArticleCol::Barcode));
    const tbl::BarcodeDuplicates found = tbl::findDuplicateBarcodes(barcodes);
    // With no barcode at all there is nothing to compare; the user's selection is kept and no
    // message appears.
    if (found.withBarcode == 0) {
        updateActions(true, false);
        return;
    }
    table->clearSelection();
    const QAbstractItemView::SelectionMode mode = table->selectionMode();
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    // One selection change for all rows: selecting row by row repaints each time.
    QItemSelection selection;
    // Each row is added from its first to its last column: rows 4 and 9 in a table of 12 columns
    // give two ranges, both covering columns 0 to 11.
    for (int row : found.rows)
        selection.select(table->model()->index(row, 0), table->model()->index(row, table->columnCount() - 1));
    table->selectionModel()->select(selection, QItemSelectionModel::Select);
    // The total in both messages is n, the number of rows, so rows without a barcode are counted
    // in it too.
    if (found.count > 0)
        prompts()->information(tr("Duplicate Barcode"),
                               tr("Found %1 Duplicate Barcodes among %2.").arg(found.count).arg(n) + '\n'
                                   + tr("Duplicated entries were selected in the table."));
    else
        prompts()->information(tr("Duplicate Barcode"),
                               tr("Not Found any Duplicate Barcodes among %1 PLUs in the table.").arg(n));
    // The earlier selection mode comes back only after the rows are selected and the message is
    // closed.
    table->setSelectionMode(mode);
    updateActions(true, false);
}

// Puts the default currencies back on the device. It is meant for Romania alone: with another
// country, no selected slot or no currencies tab it ends without a message.
void MainWindow::initCurrencies()
{
    const int tab = m_tabIndex[doc::tableIndex(doc::DocTable::Currencies)];
    if (!m_shell.selectedDeviceSlot() || tab < 0 || m_shell.firstSlotCountry() != countryCode(Country::Romania))
        return;
    if (prompts()->question(m_shell.applicationName(),
                            tr("Do you want to reinitialise all currencies data?\n(Previously written data will be "
                               "replaced with the default ones)"),
                            Prompts::Yes | Prompts::No, Prompts::No)
        != Prompts::Yes)
        return;
    // The reset goes on only while the currencies tab is in front and its table exists.
    if (ui->tabMain->currentIndex() != tab || !ui->tableCurrencies)
        return;
    const DeviceOutcome out = tableTransfer().drivers.resetCurrencies();
    // If no session was opened there is no result to report, so neither message below would be
    // true.
    if (!out.opened)
        return;
    if (out.result == 0)
        prompts()->information(m_shell.applicationName(), tr("Currencies was reinitialised successfully."));
    else
        prompts()->information(m_shell.applicationName(),
                               tr("Failed to ") + tr("Reinitialise Currencies") + QStringLiteral(": ") + out.text
                                   + QStringLiteral("."));
}
