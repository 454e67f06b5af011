#pragma once
// The articles' and the currencies' page: the table, the range of numbers
// to read or program, the search of the device's rows by what was typed
// and, for the articles, the check for barcodes that rows share. A row of
// data a page (rangesearchpage.cpp) names its objects, its search's title
// and the commands its buttons ask for.
#include "forms/pages/pagestrip.h"
#include "forms/pages/tablepage.h"

#include <QString>

class RangeSearchPage : public RangePage
{
    Q_OBJECT
public:
    struct Strip
    {
        strip::RangeNames range;
        const char *program;
        strip::SearchNames search;
        const char *searchTitle; // "MainWindow" context
        const char *searchButton;
        const char *checkBarcodes; // null for none
        void (PageCommands::*readRange)();
        void (PageCommands::*programRange)();
        void (PageCommands::*find)(const QString &typed, bool exact);
    };
    static const Strip &articlesStrip();
    static const Strip &currenciesStrip();

    RangeSearchPage(doc::DocTable table, const TableFactory &makeTable, PageCommands &commands, const Strip &row);

    void setFormTexts() override;
    void retranslate(const CaptionContext &context) override;
    void setUp(const PageRules &rules) override;

private slots:
    void readRange();
    void programRange();
    void search();
    void checkBarcodes();

private:
    const Strip &m_row;
    PageCommands &m_commands;
    QPushButton *m_program = nullptr;
    strip::SearchBox m_search;
    QPushButton *m_find = nullptr;
    QPushButton *m_checkBarcodes = nullptr;
};
