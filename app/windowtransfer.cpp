/*
 * Ties the window's tables, row codecs and transfer drivers together for the table commands. The
 * constructor hands codecs and host callbacks that reach back into the window, then binds the view
 * to the tables. Commands call bind again before they work, which refreshes the context and
 * rebinds the tables if their tabs moved.
 */
#include "app/windowtransfer.h"
#include "link/ui/promptquestions.h"

#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "forms/pages/tablepages.h"
#include "link/prompts.h"

// The members are built in the order the header declares them: codecs points into view, and
// drivers takes codecs and host, so that order must stay.
WindowTransfer::WindowTransfer(MainWindow &w)
    : window(w), codecs(&view.labels), host(view, w.progressDialog(), &w), drivers(codecs, host)
{
    ShellState &shell = w.shell();
    // Asks the shell at each call, so a later change of country or model is seen. The callbacks
    // hold references: window, shell and pages must outlive this object.
    codecs.setContextSource([&shell] { return shell.deviceContext(); });
    codecs.setFindingsSink([&w](const DeviceFindings &found) { w.keepFindings(found); });
    codecs.setQuestions(promptQuestions());
    host.device = [&shell] { return shell.deviceContext(); };
    host.log = [&w](const QString &line) { w.WriteToLogFile(line); };
    const TablePages &pages = w.pages();
    host.fields = [&pages](tbl::RangeField f) {
        using F = tbl::RangeField;
        switch (f) {
        case F::ArticleBegin: return pages.range(doc::DocTable::Articles)->rangeBegin();
        case F::ArticleEnd: return pages.range(doc::DocTable::Articles)->rangeEnd();
        case F::CurrencyBegin: return pages.range(doc::DocTable::Currencies)->rangeBegin();
        case F::CurrencyEnd: return pages.range(doc::DocTable::Currencies)->rangeEnd();
        case F::StationBegin: return pages.range(doc::DocTable::Stations)->rangeBegin();
        case F::StationEnd: return pages.range(doc::DocTable::Stations)->rangeEnd();
        }
        return QString();
    };
    tables = std::make_unique<tbl::WidgetRowTables>(codecs, view);
    bind();
}

void WindowTransfer::bind()
{
    // Context and row height are refreshed before the early return below, since they can change
    // while the tabs stay.
    view.context = window.shell().deviceContext();
    view.rowHeight = window.rowHeight();
    const TablePages &pages = window.pages();
    std::array<qint16, doc::DocTableCount> tabs;
    for (int i = 0; i < doc::DocTableCount; ++i)
        tabs[size_t(i)] = qint16(pages.tabOf(doc::tableAt(i)));
    // m_bound covers the first call, when m_boundTabs is still all zeroes and nothing is bound. If
    // a table then moves from tab 3 to tab 2, the arrays differ and every table is bound again.
    if (m_bound && tabs == m_boundTabs)
        return;
    view.resetTabIndexes();
    for (int i = 0; i < doc::DocTableCount; ++i)
        view.setTable(doc::tableAt(i), pages.table(doc::tableAt(i)), tabs[size_t(i)]);
    tables->rebind();
    m_boundTabs = tabs;
    m_bound = true;
}
