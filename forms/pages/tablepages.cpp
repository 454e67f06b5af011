/*
 * Creates one page widget per document table, adds each as a tab, and translates between a table
 * and the tab index that shows it. build() fills m_pages in table order, so page() can index it
 * directly. Tab positions live apart in m_tabIndex, which build() leaves at -1; until a caller
 * writes it through tabIndexes(), tabOf() and tableOfTab() find no tab even though the pages
 * exist.
 */
#include "forms/pages/tablepages.h"
#include "forms/icons.h"
#include "forms/pages/buyerspage.h"
#include "forms/pages/operatorspage.h"
#include "forms/pages/rangesearchpage.h"
#include "forms/pages/stationspage.h"

#include "document/wtablewidget.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace {

// The page is created without a parent; the addTab() call in build() gives it one. The default
// page takes no commands.
TablePage *makePage(doc::DocTable table, PageCommands &commands, const TablePage::TableFactory &makeTable)
{
    using doc::DocTable;
    switch (table) {
    case DocTable::Articles: return new RangeSearchPage(table, makeTable, commands, RangeSearchPage::articlesStrip());
    case DocTable::Opers: return new OperatorsPage(makeTable, commands);
    case DocTable::BuyersTins: return new BuyersPage(makeTable, commands);
    case DocTable::Currencies:
        return new RangeSearchPage(table, makeTable, commands, RangeSearchPage::currenciesStrip());
    case DocTable::Stations: return new StationsPage(makeTable, commands);
    default: return new TablePage(table, makeTable);
    }
}

} // namespace

std::array<qint16, doc::DocTableCount> TablePages::unshown()
{
    // A zeroed array would put every table on tab 0, which is a valid index.
    std::array<qint16, doc::DocTableCount> none;
    none.fill(-1);
    return none;
}

void TablePages::build(QTabWidget *tabs, PageCommands &commands, const TablePage::TableFactory &makeTable)
{
    // isBuilt() looks at m_pages[0] alone, which the loop's first turn sets.
    if (isBuilt())
        return;
    m_tabs = tabs;
    for (int i = 0; i < doc::DocTableCount; ++i) {
        const doc::DocTable table = doc::tableAt(i);
        TablePage *page = makePage(table, commands, makeTable);
        m_pages[size_t(i)] = page;
        const PageRow &row = pageRow(table);
        if (row.icon)
            tabs->addTab(page, programIcon(QStringLiteral(":/images/images/") + QLatin1String(row.icon)), QString());
        else
            tabs->addTab(page, QString());
    }
    // Tabs were added without text, so the titles come from here, once m_tabs and all pages are
    // set.
    setFormTexts();
    // A table index serves as a tab index here because the loop added the pages in table order,
    // provided tabs was empty before.
    tabs->setCurrentIndex(doc::tableIndex(doc::DocTable::Articles));
}

void TablePages::setFormTexts()
{
    for (TablePage *page : m_pages) {
        // Before build() every entry is null, so m_tabs, null as well then, is not touched.
        if (!page)
            continue;
        page->setFormTexts();
        const QString title = QCoreApplication::translate("MainWindow", pageRow(page->docTable()).title);
        // A page taken out of the tab widget gives -1, which Qt's setters ignore; its own texts
        // are still renewed.
        const int index = m_tabs->indexOf(page);
        m_tabs->setTabText(index, title);
        m_tabs->setTabToolTip(index, title);
    }
}

TablePage *TablePages::page(doc::DocTable table) const
{
    return m_pages[size_t(doc::tableIndex(table))];
}

WTableWidget *TablePages::table(doc::DocTable table) const
{
    TablePage *p = page(table);
    return p ? p->table() : nullptr;
}

const RangePage *TablePages::range(doc::DocTable table) const
{
    return qobject_cast<const RangePage *>(page(table));
}

int TablePages::tabOf(doc::DocTable table) const
{
    return m_tabIndex[size_t(doc::tableIndex(table))];
}

std::optional<doc::DocTable> TablePages::tableOfTab(int tab) const
{
    // Unshown tables hold -1, so without this check tab -1 would match the first of them.
    if (tab < 0)
        return std::nullopt;
    for (int i = 0; i < doc::DocTableCount; ++i)
        if (m_tabIndex[size_t(i)] == tab)
            return doc::tableAt(i);
    return std::nullopt;
}

std::array<QWidget *, doc::DocTableCount> TablePages::pageWidgets() const
{
    std::array<QWidget *, doc::DocTableCount> out{};
    for (int i = 0; i < doc::DocTableCount; ++i)
        out[size_t(i)] = m_pages[size_t(i)];
    return out;
}
