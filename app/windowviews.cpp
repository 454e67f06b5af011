/*
 * Applies the chosen country and model to the window's tables, each function reading a fresh
 * device context from the shell and passing it to the apply functions. createViews builds the tab
 * row that the others rely on, so it comes first. The functions that work through the document
 * view bind the transfer beforehand, so that it matches the current tabs. Without the slots, model
 * or tab it needs, a function returns early.
 */
#include "app/windowviews.h"

#include "app/device/ui/viewapply.h"
#include "app/device/viewrules.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "app/tablecommands.h"
#include "app/windowtransfer.h"
#include "document/cells.h"
#include "document/slotrecords.h"
#include "document/wtablewidget.h"
#include "tables/taxcodecs.h"

#include <QApplication>
#include <QTabWidget>
#include <QToolBar>

namespace windowviews {

bool createViews(MainWindow &w, TablePages &pages)
{
    w.WriteToLogFile(QStringLiteral("createViews"));
    const DeviceContext in = w.shell().deviceContext();
    QTabWidget *tabs = w.frame().tabs();
    // Keeps the tab widget's signals, such as the change of current tab, from reaching their
    // receivers while the row is half built.
    tabs->blockSignals(true);
    // Between the old tabs' removal and the new ones the removal's own
    // events run, and no user input; no fixed wait.
    const std::array<QWidget *, doc::DocTableCount> pageWidgets = pages.pageWidgets();
    const bool made = applyTabRow(tabs, pageWidgets.data(), pages.tabIndexes().data(), in,
                                  [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    // Unblocked before the result is checked, so the early return does not leave the tab widget
    // silent.
    tabs->blockSignals(false);
    if (!made)
        return false;
    w.frame().toolBar()->setIconSize(QSize(32, 32));
    w.showMaximized();
    w.retranslate(false);
    for (const TabSpec &tab : tabRow(in)) {
        const int index = pages.tabOf(tab.table);
        // A negative index means the table has no tab at present, so there is no caption to set.
        if (index < 0)
            continue;
        tabs->setTabText(index, tabCaption(tab));
        tabs->setTabToolTip(index, tabCaption(tab));
    }

    doc::DocumentView &view = w.tableTransfer().view;
    // The tabs have just changed, so the view must be bound again before the column setup below
    // receives it.
    w.tableTransfer().bind();
    for (int t = 0; t < doc::DocTableCount; ++t) {
        const doc::DocTable table = doc::tableAt(t);
        if (!pages.shown(table))
            continue;
        WTableWidget *widget = pages.table(table);
        applyColumnSetup(table, widget, in, &view, &w);
        w.commands().connectTable(widget, tableWiring(table, in));
    }

    PageRules rules;
    rules.operatorPasswords = operatorPasswordsShown(in);
    rules.checkBarcodes = checkBarcodesShown(in);
    // Runs over all the pages, including those without a tab, unlike the loop above.
    for (int t = 0; t < doc::DocTableCount; ++t)
        pages.page(doc::tableAt(t))->setUp(rules);
    return true;
}

void setLimits(MainWindow &w)
{
    const DeviceContext in = w.shell().deviceContext();
    if (!in.model)
        return;
    w.WriteToLogFile(QStringLiteral("setLimits"));
    WindowTransfer &t = w.tableTransfer();
    t.bind();
    // Must be counted before applyRowLimits changes the tables: markAddedRows needs the old counts
    // to tell new rows from those already there.
    const tbl::RowCounts before = tbl::rowCounts(t.codecs);
    applyRowLimits(in, t.view, [&in](int n) { return doc::lineCaption(in, n); });
    // Rows made for the limits hold nothing of the device's: not sent until typed into.
    tbl::markAddedRows(t.codecs, before);
}

void showNeededColumns(MainWindow &w)
{
    const DeviceContext in = w.shell().deviceContext();
    // Slots are enough here; no model is asked for, unlike in setLimits and setNamesLimits.
    if (!in.hasSlots())
        return;
    w.WriteToLogFile(QStringLiteral("ShowNeededColumns"));
    const TablePages &pages = w.pages();
    // Takes the widgets straight from the pages, so no bind is needed; a table that is not shown
    // is passed as null.
    applyNeededColumns(
        in, [&pages](doc::DocTable t) -> WTableWidget * { return pages.shown(t) ? pages.table(t) : nullptr; });
}

void setTaxLetters(MainWindow &w)
{
    if (!w.pages().shown(doc::DocTable::Taxes))
        return;
    w.WriteToLogFile(QStringLiteral("setTaxLetters"));
    WindowTransfer &t = w.tableTransfer();
    t.bind();
    // The callback lets the codecs set the group label of a row, so the labels go through the same
    // codecs as the table's transfers.
    applyTaxLetters(w.shell().deviceContext(), t.view, &w, [&t](int row) { tbl::setTaxGroupLabel(t.codecs, row); });
}

void setNamesLimits(MainWindow &w)
{
    const DeviceContext in = w.shell().deviceContext();
    if (!in.model)
        return;
    w.WriteToLogFile(QStringLiteral("setNamesLimits"));
    // Brings the view's context up to the model now chosen before the lengths are applied through
    // it.
    w.tableTransfer().bind();
    applyNamesLimits(in, w.tableTransfer().view, &w);
}

} // namespace windowviews
