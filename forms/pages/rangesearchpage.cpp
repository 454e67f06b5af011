/*
 * Serves two pages with one class: a Strip row supplies the names, the search title and the
 * PageCommands members, and the constructor builds the controls from it. RangePage has already
 * made the two number boxes and the read button, so the pieces added here follow them from left to
 * right. A click runs a private slot, which calls the command named by the row. The range commands
 * get no arguments, so the typed limits are fetched through rangeBegin and rangeEnd, while the
 * search hands over its text and choice.
 */
#include "forms/pages/rangesearchpage.h"
#include "forms/pages/pagecommands.h"

#include "catalogue/windowcontext.h"
#include "document/doctable.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Strip = RangeSearchPage::Strip;

// clang-format off
const Strip articlesRow = {
    {"frame_2", "horizontalLayout", "groupBox", "horizontalLayout_2", "lineArticleBeg", "groupBox_2",
     "horizontalLayout_3", "lineArticleEnd", "buttonReadSelArticles"},
    "buttonProgSelArticles",
    {"groupBox_Barcode", "verticalLayout_12", "groupBox_4", "horizontalLayout_7", "radioButton_Exact",
     "radioButton_Contains", "lineArticleBarcode"},
    QT_TRANSLATE_NOOP("MainWindow", "Barcode"),
    "pushSearchArticleBarcode",
    "pushCheckBarcodes",
    &PageCommands::readArticleRange, &PageCommands::programArticleRange, &PageCommands::searchArticles,
};
// The null stands where the articles' row names its barcode button, so this page gets no such
// button. The initializers go by position: a member added to Strip must be added at the same place
// in both rows.
const Strip currenciesRow = {
    {"frame_4", "horizontalLayout_6", "groupBox_5", "horizontalLayout_8", "lineCurrencyBeg", "groupBox_6",
     "horizontalLayout_9", "lineCurrencyEnd", "buttonReadCurrency"},
    "buttonProgCurrency",
    {"groupBox_CurrencyName", "verticalLayout_15", "groupBox_7", "horizontalLayout_10", "radioButtonCurrency_Exact",
     "radioButtonCurrency_Contains", "lineCurrencyName"},
    QT_TRANSLATE_NOOP("MainWindow", "Currency Alphabetic Abbreviation"),
    "pushSearchCurrency",
    nullptr,
    &PageCommands::readCurrencyRange, &PageCommands::programCurrencyRange, &PageCommands::searchCurrencies,
};
// clang-format on

} // namespace

const Strip &RangeSearchPage::articlesStrip()
{
    return articlesRow;
}

const Strip &RangeSearchPage::currenciesStrip()
{
    return currenciesRow;
}

// The base gets row.range from the parameter because m_row is not yet set when RangePage is built.
// The page keeps references to row and commands, so both must outlive it; the two rows above last
// as long as the program.
RangeSearchPage::RangeSearchPage(doc::DocTable table, const TableFactory &makeTable, PageCommands &commands,
                                 const Strip &row)
    : RangePage(table, makeTable, row.range), m_row(row), m_commands(commands)
{
    QFrame *frame = stripFrame();
    QHBoxLayout *layout = stripLayout();
    m_program = strip::button(frame, layout, m_row.program);
    strip::spacer(layout, 5, false);
    m_search = strip::searchBox(frame, layout, m_row.search);
    strip::spacer(layout, 5, false);
    m_find = strip::button(frame, layout, m_row.searchButton);
    // Without a name the button is never made and m_checkBarcodes stays null, which is why
    // setFormTexts and setUp test the pointer before they use it.
    if (m_row.checkBarcodes) {
        strip::spacer(layout, 15, false);
        m_checkBarcodes = strip::button(frame, layout, m_row.checkBarcodes);
        connect(m_checkBarcodes, &QPushButton::clicked, this, &RangeSearchPage::checkBarcodes);
    }
    strip::spacer(layout, 13, true);

    connect(readButton(), &QPushButton::clicked, this, &RangeSearchPage::readRange);
    connect(m_program, &QPushButton::clicked, this, &RangeSearchPage::programRange);
    connect(m_find, &QPushButton::clicked, this, &RangeSearchPage::search);
    // This comes after the controls exist, since setFormTexts uses their pointers. Called from a
    // constructor, the virtual function runs this class's version, even for an object of a class
    // derived from it.
    setFormTexts();
}

void RangeSearchPage::setFormTexts()
{
    setRangeTitles();
    readButton()->setText(MainWindowTexts::tr("Read Range"));
    m_program->setText(MainWindowTexts::tr("Program Range"));
    // The row holds the untranslated literal, and tr looks it up at each call, so the title
    // follows a change of language.
    m_search.box->setTitle(MainWindowTexts::tr(m_row.searchTitle));
    m_search.exact->setText(MainWindowTexts::tr("Exact Data"));
    m_search.contains->setText(MainWindowTexts::tr("Containing Data"));
    m_find->setText(MainWindowTexts::tr("Search"));
    if (m_checkBarcodes) {
        m_checkBarcodes->setToolTip(MainWindowTexts::tr("Check Barcodes for Duplicate Entries."));
        m_checkBarcodes->setText(MainWindowTexts::tr("Check Barcodes"));
    }
}

void RangeSearchPage::retranslate(const CaptionContext &)
{
    setFormTexts();
}

void RangeSearchPage::setUp(const PageRules &rules)
{
    // The two choices exclude each other, so checking this one clears the other. The text typed in
    // the search box is left as it was.
    m_search.exact->setChecked(true);
    m_program->hide();
    if (m_checkBarcodes)
        m_checkBarcodes->setVisible(rules.checkBarcodes);
}

// The parentheses are needed: .* binds less tightly than a call. For the articles' row this calls
// m_commands.readArticleRange().
void RangeSearchPage::readRange()
{
    (m_commands.*m_row.readRange)();
}

void RangeSearchPage::programRange()
{
    (m_commands.*m_row.programRange)();
}

// One flag carries both choices: true asks for an exact match, false for rows that contain the
// text.
void RangeSearchPage::search()
{
    (m_commands.*m_row.find)(m_search.edit->text(), m_search.exact->isChecked());
}

void RangeSearchPage::checkBarcodes()
{
    m_commands.checkBarcodes();
}
