// The table commands of the main window: "Read Table", "Program Table",
// "Read All", "Program All" and the buttons of the tabs, over the drivers.
#include "app/mainwindow.h"

#include "app/shellstate.h"
#include "app/windowtransfer.h"
#include "catalogue/deviceslot.h"
#include "document/slotrecords.h"
#include "forms/mainwindowform.h"
#include "link/prompts.h"
#include "link/wserial.h"
#include "tables/buyercodecs.h"
#include "tables/transportcodecs.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

WindowTransfer::WindowTransfer(MainWindow &w)
    : window(w), codecs(&view.labels), host(view, w.progressDialog, &w), drivers(codecs, host)
{
    Ui_MainWindow *ui = w.form();
    host.fields = [ui](tbl::RangeField f) {
        QLineEdit *edits[] = {ui->lineArticleBeg,  ui->lineArticleEnd, ui->lineCurrencyBeg,
                              ui->lineCurrencyEnd, ui->lineStationBeg, ui->lineStationEnd};
        QLineEdit *e = edits[int(f)];
        return e ? e->text() : QString();
    };
    tables = std::make_unique<tbl::WidgetRowTables>(codecs, view);
    bind();
}

void WindowTransfer::bind()
{
    view.context = doc::documentContext();
    view.rowHeight = window.rowHeight;
    std::array<qint16, doc::DocTableCount> tabs;
    std::copy(window.tabIndex, window.tabIndex + doc::DocTableCount, tabs.begin());
    if (m_bound && tabs == m_boundTabs)
        return;
    view.resetTabIndexes();
    for (int i = 0; i < doc::DocTableCount; ++i)
        view.setTable(doc::tableAt(i), window.form()->table(i), tabs[size_t(i)]);
    tables->rebind();
    m_boundTabs = tabs;
    m_bound = true;
}

WindowTransfer &MainWindow::tableTransfer()
{
    if (!transfer)
        transfer = std::make_unique<WindowTransfer>(*this);
    return *transfer;
}

bool MainWindow::deviceConnected()
{
    if (selectedDeviceSlot())
        return true;
    prompts()->information(applicationName, tr("To perform this action, device must be connected to the PC."));
    return false;
}

void MainWindow::runTableCommand(const std::function<void()> &command)
{
    updateActions(false, false);
    WindowTransfer &t = tableTransfer();
    t.bind();
    command();
    transferErrorCount = t.codecs.errorCount;
    updateActions(true, false);
}

namespace {

// The table of the current tab; false when no table has that tab.
bool currentTable(const MainWindow &w, int tab, doc::DocTable *table)
{
    for (int i = 0; i < MainWindow::tableCount; ++i)
        if (w.tabIndex[i] != -1 && w.tabIndex[i] == tab) {
            *table = doc::tableAt(i);
            return true;
        }
    return false;
}

} // namespace

void MainWindow::readTbl()
{
    doc::DocTable t;
    if (!currentTable(*this, ui->tabMain->currentIndex(), &t))
        return;
    runTableCommand([&] {
        WindowTransfer &x = tableTransfer();
        x.codecs.errorCount = 0;
        x.drivers.readTable(t);
        if ((t == doc::DocTable::Articles || t == doc::DocTable::BuyersTins) && x.codecs.errorCount > 0)
            prompts()->information(applicationName, tr("There were errors while reading:") + '\n'
                                                        + tr("%1 errors").arg(x.codecs.errorCount));
    });
}

void MainWindow::progTbl()
{
    doc::DocTable t;
    if (!currentTable(*this, ui->tabMain->currentIndex(), &t))
        return;
    runTableCommand([&] {
        WindowTransfer &x = tableTransfer();
        x.codecs.errorCount = 0;
        const quint16 r = x.drivers.programTable(t);
        // A session that did not start or close is a failure of the table.
        const bool sessionFailed = tbl::isOneOf(r, {207, 220, 221, 222});
        if (t == doc::DocTable::BuyersTins && x.codecs.context().country == 31)  // Slovenia reads its buyers back
            x.drivers.readTable(t);
        if ((t == doc::DocTable::Articles || t == doc::DocTable::BuyersTins || sessionFailed)
            && x.codecs.errorCount > 0)
            prompts()->information(applicationName, tr("There were errors while programming:") + '\n'
                                                        + tr("%1 errors").arg(x.codecs.errorCount));
    });
}

void MainWindow::readAll()
{
    runTableCommand([this] {
        const tbl::AllOutcome out = tableTransfer().drivers.readAll();
        if (!out.stopped && !out.summary.isEmpty())
            prompts()->information(applicationName, out.summary);
    });
}

void MainWindow::progAll()
{
    if (prompts()->question(applicationName,
                            tr("Do you want to program all data to device?\n(Previous data will be replaced with current tables data)"),
                            Prompts::Yes | Prompts::No, Prompts::No)
        != Prompts::Yes)
        return;
    runTableCommand([this] {
        const tbl::AllOutcome out = tableTransfer().drivers.progAll();
        if (!out.stopped && !out.summary.isEmpty())
            prompts()->information(applicationName, out.summary);
    });
}

void MainWindow::readSel()
{
    pendingCommand("readSel");
}

void MainWindow::progSel()
{
    pendingCommand("progSel");
}

void MainWindow::delSel()
{
    pendingCommand("delSel");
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
    const QString text = ui->lineArticleBarcode->text().trimmed();
    runTableCommand([&] {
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
    const QString text = ui->lineCurrencyName->text().trimmed();
    runTableCommand([&] {
        if (!text.isEmpty())
            tableTransfer().drivers.readCurrencies(false, &text, ui->radioButtonCurrency_Exact->isChecked());
    });
}

void MainWindow::on_buttonReadSelStations_clicked()
{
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
    if (prompts()->question(applicationName, text + QStringLiteral("?"), Prompts::Yes | Prompts::No, Prompts::No)
        != Prompts::Yes)
        return;
    WindowTransfer &x = tableTransfer();
    x.bind();
    WSerial *link = x.host.openLink();
    if (!link)
        return;
    const quint16 r = routes ? tbl::delDevAllRoutes(x.codecs, *link, x.drivers.routes)
                             : tbl::delDevAllStations(x.codecs, *link);
    const QString failure = r ? link->resultText(r, true) : QString();
    x.host.closeLink();
    if (r) {
        prompts()->information(applicationName, failure);
        return;
    }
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
        prompts()->information(applicationName, WSerial().resultText(tbl::ResultInput));
        return;
    }
    runTableCommand([&] {
        WindowTransfer &x = tableTransfer();
        if (!x.codecs.table(doc::DocTable::BuyersTins))
            return;
        WSerial *link = x.host.openLink();
        if (!link)
            return;
        x.view.delRows(doc::DocTable::BuyersTins);
        tbl::readBuyersTinsRow(x.codecs, *link, true, 0, tbl::BuyerTyped, tin);
        x.host.closeLink();
    });
}

void MainWindow::changePriceSel()
{
    pendingCommand("changePriceSel");
}

void MainWindow::changeArticleImageSel()
{
    pendingCommand("changeArticleImageSel");
}

void MainWindow::initCurrencies()
{
    pendingCommand("initCurrencies");
}

void MainWindow::parseStatus()
{
    pendingCommand("parseStatus");
}
