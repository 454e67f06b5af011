#pragma once
// A page of the main window's tab widget: one document table and, on the
// pages that have one, the strip of boxes and buttons under it. Each page
// with a strip is built by a class of its own (rangesearchpage.h for the
// articles and currencies, operatorspage.h, buyerspage.h, stationspage.h);
// the others are a TablePage alone. tablepages.h makes the 19 of them.
#include "forms/columncaptions.h"

#include <QWidget>
#include <functional>

namespace doc {
enum class DocTable : int;
}

class PageCommands;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class WTableWidget;
namespace strip {
struct RangeNames;
}

// What the country and model show of the pages' own controls.
struct PageRules
{
    bool operatorPasswords = false; // the operators' "Reset Passwords"
    bool checkBarcodes = false;     // the articles' "Check Barcodes"
};

// What a page is made of: its objects' names, its tab's picture and title
// ("MainWindow" context), and the looks of its table.
struct PageRow
{
    enum Look {
        ActionsMenu = 1,  // the page's context menu offers its actions
        Unfilled = 2,     // the table fills no background of its own
        RowsSelected = 4, // a click selects a whole row
        Unsorted = 8,     // the table keeps the order of its rows
        RowCountSet = 16, // the form sets the table's (empty) row count
    };
    const char *pageName;
    const char *layoutName;
    const char *tableName;
    const char *icon; // a picture of the images folder; null for none
    const char *title;
    int looks;
};
const PageRow &pageRow(doc::DocTable table);

class TablePage : public QWidget
{
    Q_OBJECT
public:
    // Makes a page's table; the default, or null, makes a plain WTableWidget.
    using TableFactory = std::function<WTableWidget *(QWidget *page, doc::DocTable table)>;

    TablePage(doc::DocTable table, const TableFactory &makeTable);

    doc::DocTable docTable() const { return m_docTable; }
    WTableWidget *table() const { return m_table; }

    // The form's own texts of the page's controls, translated as the
    // translators installed now say.
    virtual void setFormTexts() {}
    // The run-time texts of the controls for the country, model and language.
    virtual void retranslate(const CaptionContext &context) {}
    // The controls as a new document shows them.
    virtual void setUp(const PageRules &rules) {}

private:
    doc::DocTable m_docTable;
    WTableWidget *m_table = nullptr;
};

// A page whose strip begins with a range of numbers ("From Number", "To
// Number") and the button that reads it; the page adds the rest.
class RangePage : public TablePage
{
    Q_OBJECT
public:
    // The range's two boxes, as typed.
    QString rangeBegin() const;
    QString rangeEnd() const;

protected:
    RangePage(doc::DocTable table, const TableFactory &makeTable, const strip::RangeNames &names);

    QFrame *stripFrame() const { return m_frame; }
    QHBoxLayout *stripLayout() const { return m_strip; }
    QPushButton *readButton() const { return m_read; }
    void setRangeTitles();

private:
    QFrame *m_frame = nullptr;
    QHBoxLayout *m_strip = nullptr;
    QGroupBox *m_beginBox = nullptr;
    QGroupBox *m_endBox = nullptr;
    QLineEdit *m_begin = nullptr;
    QLineEdit *m_end = nullptr;
    QPushButton *m_read = nullptr;
};
