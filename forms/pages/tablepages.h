#pragma once
// The main window's 19 table pages, page i for DocTable i, and which of them
// the tab widget shows at which index. The pages are built once, all in the
// tab widget; the view set-up then takes them out and puts the country's and
// model's row back (applyTabRow). A page out of the tab widget is kept.
#include "document/doctable.h"
#include "forms/pages/tablepage.h"

#include <array>
#include <optional>

class QTabWidget;

class TablePages
{
public:
    // Builds the pages into tabs, each with its picture and the form's
    // title, and makes the articles' page current. Once: a second call does
    // nothing. No change of the current tab while building reaches a slot
    // connected after it.
    void build(QTabWidget *tabs, PageCommands &commands, const TablePage::TableFactory &makeTable = {});
    bool isBuilt() const { return m_pages[0] != nullptr; }
    // The form's own texts of every page and tab, translated.
    void setFormTexts();

    // Null until built.
    TablePage *page(doc::DocTable table) const;
    WTableWidget *table(doc::DocTable table) const;
    // The page with a range of numbers to read (the articles', currencies'
    // and stations'); null for the others.
    const RangePage *range(doc::DocTable table) const;

    // The tab index that shows a table's page; -1 without one.
    int tabOf(doc::DocTable table) const;
    bool shown(doc::DocTable table) const { return tabOf(table) >= 0; }
    // The table whose page the tab shows; none for a tab without one.
    std::optional<doc::DocTable> tableOfTab(int tab) const;
    // The tab index of each table, for the view set-up to rewrite.
    std::array<qint16, doc::DocTableCount> &tabIndexes() { return m_tabIndex; }
    // The pages in document order, for the view set-up to insert.
    std::array<QWidget *, doc::DocTableCount> pageWidgets() const;

private:
    QTabWidget *m_tabs = nullptr;
    std::array<TablePage *, doc::DocTableCount> m_pages{};
    std::array<qint16, doc::DocTableCount> m_tabIndex = unshown();

    static std::array<qint16, doc::DocTableCount> unshown();
};
