/*
 * Builds what the table pages share: the table, the strip under it, and the boxes, buttons and
 * spacers of a strip. TablePage takes names and looks from pageRows and creates the page's
 * vertical layout, which strip::frame later adds to, so the base constructor must run before a
 * strip is made. RangePage starts its strip with two number boxes and the read button, and the
 * derived page appends the rest. The order of the calls is the order of the pieces. Qt's parents
 * own the widgets; the pointers kept here do not.
 */
#include "forms/pages/tablepage.h"
#include "forms/pages/pagestrip.h"

#include "catalogue/windowcontext.h"
#include "document/doctable.h"
#include "document/wtablewidget.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Returns the object with its own type, so a widget can be created, named and stored in one
// expression.
template <typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

// In document order: page i shows DocTable i.
// clang-format off
const PageRow pageRows[doc::DocTableCount] = {
    {"tabParams", "verticalLayout_2", "tableParams", "system_param_32.png", QT_TRANSLATE_NOOP("MainWindow", "System Params"), PageRow::Unfilled | PageRow::RowCountSet},
    {"tabDepts", "verticalLayout_3", "tableDepts", "department_32.png", QT_TRANSLATE_NOOP("MainWindow", "Departments"), PageRow::RowCountSet},
    {"tabArticles", "verticalLayout_4", "tableArticles", "PLUs_32.png", QT_TRANSLATE_NOOP("MainWindow", "PLU Codes"), PageRow::RowsSelected | PageRow::RowCountSet},
    {"tabOpers", "verticalLayout_5", "tableOpers", "operators_32.png", QT_TRANSLATE_NOOP("MainWindow", "Operators"), PageRow::ActionsMenu},
    {"tabLines", "verticalLayout_6", "tableLines", "header.png", QT_TRANSLATE_NOOP("MainWindow", "Logo Lines"), PageRow::Unsorted | PageRow::RowCountSet},
    {"tabTaxes", "verticalLayout_8", "tableTaxes", "taxes.png", QT_TRANSLATE_NOOP("MainWindow", "Tax Groups"), PageRow::RowCountSet},
    {"tabPayments", "verticalLayout_7", "tablePayments", "payments.png", QT_TRANSLATE_NOOP("MainWindow", "Payments"), PageRow::RowCountSet},
    {"tabPackings", "verticalLayout_10", "tablePackings", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Packings"), 0},
    {"tabBuyersTin", "verticalLayout_11", "tableBuyersTin", "edit_group.png", QT_TRANSLATE_NOOP("MainWindow", "Clients"), 0},
    // Logo and comment lines share one picture, the communication
    // parameters the GPRS action's.
    {"tabTexts", "verticalLayout_13", "tableTexts", "header.png", QT_TRANSLATE_NOOP("MainWindow", "Comment Lines"), 0},
    {"tabMeasuringUnits", "verticalLayout_14", "tableMeasuringUnits", "measures.png", QT_TRANSLATE_NOOP("MainWindow", "Measuring Units"), 0},
    {"tabAdditionalTaxes", "verticalLayout_18", "tableAdditionalTaxes", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Additional Taxes"), 0},
    {"tabCurrencies", "verticalLayout_16", "tableCurrencies", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Currencies"), 0},
    {"tabRoutes", "verticalLayout_20", "tableRoutes", "route.png", QT_TRANSLATE_NOOP("MainWindow", "Routes"), 0},
    {"tabStations", "verticalLayout_9", "tableStations", "bus-stop.png", QT_TRANSLATE_NOOP("MainWindow", "Stations"), 0},
    {"tabDiscounts", "verticalLayout_21", "tableDiscounts", "discounts.png", QT_TRANSLATE_NOOP("MainWindow", "Discounts"), 0},
    {"tabRoutePrices", "verticalLayout_22", "tableRoutePrices", "bus-ticket.png", QT_TRANSLATE_NOOP("MainWindow", "Route Prices"), 0},
    {"tabParking", "verticalLayout_24", "tableParking", "parking-meter.png", QT_TRANSLATE_NOOP("MainWindow", "Parking Info"), 0},
    {"tabGprsParameters", "verticalLayout_17", "tableGprsParameters", "gprs.png", QT_TRANSLATE_NOOP("MainWindow", "Communication Parameters"), 0},
};
// clang-format on

const PageRow &pageRow(doc::DocTable table)
{
    // The rows must stay in DocTable's order. A row out of place still compiles but gives a page
    // another table's names, title and looks, and a row too few leaves the last one zeroed, with
    // null names.
    return pageRows[doc::tableIndex(table)];
}

TablePage::TablePage(doc::DocTable table, const TableFactory &makeTable) : m_docTable(table)
{
    const PageRow &row = pageRow(table);
    setObjectName(QString::fromLatin1(row.pageName));
    // Each look is one bit. The articles' row holds 4 | 16 = 20, so the tests for RowsSelected and
    // RowCountSet pass and the other three fail. A bit that is not set changes nothing: the table
    // keeps what its maker gave it.
    if (row.looks & PageRow::ActionsMenu)
        setContextMenuPolicy(Qt::ActionsContextMenu);
    named(new QVBoxLayout(this), row.layoutName);
    // The factory runs while the page is still being built: the page has its layout, but table()
    // still returns null.
    WTableWidget *t = makeTable ? makeTable(this, table) : nullptr;
    if (!t)
        t = new WTableWidget(this, table);
    // This is done for a factory's table too, so both kinds are told which document table they
    // show.
    t->setDocTable(table);
    named(t, row.tableName);
    if (row.looks & PageRow::Unfilled)
        t->setAutoFillBackground(false);
    if (row.looks & PageRow::RowsSelected)
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (row.looks & PageRow::Unsorted)
        t->setSortingEnabled(false);
    // On a factory's table this also drops any rows it was made with.
    if (row.looks & PageRow::RowCountSet)
        t->setRowCount(0);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->setVisible(false);
    layout()->addWidget(t);
    m_table = t;
}

// The names are only read during construction, so a caller may pass a temporary, as StationsPage
// does. The read button is left without text or connection; the derived page's constructor gives
// it both.
RangePage::RangePage(doc::DocTable table, const TableFactory &makeTable, const strip::RangeNames &names)
    : TablePage(table, makeTable)
{
    m_frame = strip::frame(this, names.frame, names.frameLayout, true, 60, &m_strip);
    m_beginBox = strip::numberBox(m_frame, m_strip, names.beginBox, names.beginLayout, names.beginEdit, true, &m_begin);
    m_endBox = strip::numberBox(m_frame, m_strip, names.endBox, names.endLayout, names.endEdit, false, &m_end);
    strip::spacer(m_strip, 5, false);
    m_read = strip::button(m_frame, m_strip, names.read);
}

// The text is not parsed here: an empty box gives an empty string, and turning it into a number is
// the caller's part.
QString RangePage::rangeBegin() const
{
    return m_begin->text();
}

QString RangePage::rangeEnd() const
{
    return m_end->text();
}

// The titles are translated at each call, so the derived pages call this again when the language
// changes.
void RangePage::setRangeTitles()
{
    m_beginBox->setTitle(MainWindowTexts::tr("From Number"));
    m_endBox->setTitle(MainWindowTexts::tr("To Number"));
}

namespace strip {

// Returns the frame and passes its row layout back through layout, for use in the calls that fill
// the strip. With sized false, as for the operators, the policy and maximum stay at Qt's defaults;
// minHeight applies either way.
QFrame *frame(QWidget *page, const char *name, const char *layoutName, bool sized, int minHeight, QHBoxLayout **layout)
{
    auto *frame = named(new QFrame(page), name);
    if (sized) {
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        frame->setMaximumSize(16777215, 16777215);
    }
    frame->setMinimumSize(0, minHeight);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    *layout = named(new QHBoxLayout(frame), layoutName);
    (*layout)->setContentsMargins(0, 3, 0, 6);
    page->layout()->addWidget(frame);
    return frame;
}

// The layout takes ownership of the item. A fixed spacer stays at width; an expanding one prefers
// width but grows into spare room.
void spacer(QHBoxLayout *strip, int width, bool expanding)
{
    strip->addItem(
        new QSpacerItem(width, 20, expanding ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Minimum));
}

QGroupBox *numberBox(QFrame *frame, QHBoxLayout *strip, const char *name, const char *layoutName, const char *editName,
                     bool first, QLineEdit **edit)
{
    auto *box = named(new QGroupBox(frame), name);
    box->setMaximumSize(16777215, 16777215);
    auto *layout = named(new QHBoxLayout(box), layoutName);
    // A negative margin leaves that side to the style, so a later box fixes only its top and
    // bottom, 3 and 6, the same as the first box.
    if (first)
        layout->setContentsMargins(9, 3, 9, 6);
    else
        layout->setContentsMargins(-1, 3, -1, 6);
    *edit = named(new QLineEdit(box), editName);
    (*edit)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    (*edit)->setMinimumSize(80, 23);
    (*edit)->setMaximumSize(16777215, 16777215);
    layout->addWidget(*edit);
    strip->addWidget(box);
    return box;
}

// Stacks the inner box with the two choices over the line edit. Neither choice is checked here;
// RangeSearchPage::setUp checks the exact one.
SearchBox searchBox(QFrame *frame, QHBoxLayout *strip, const SearchNames &names)
{
    SearchBox out;
    out.box = named(new QGroupBox(frame), names.box);
    auto *layout = named(new QVBoxLayout(out.box), names.layout);
    layout->setSpacing(0);
    layout->setContentsMargins(6, 1, 6, 6);
    auto *inner = named(new QGroupBox(out.box), names.inner);
    inner->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    inner->setToolTip(QString());
    inner->setStatusTip(QString());
    inner->setWhatsThis(QString());
    inner->setAccessibleName(QString());
    inner->setAccessibleDescription(QString());
    inner->setTitle(QString());
    auto *innerLayout = named(new QHBoxLayout(inner), names.innerLayout);
    innerLayout->setSpacing(1);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    // Each pair joins the address of a pointer in out to an object name, so one body makes both
    // buttons and fills exact, then contains. Sharing the parent inner makes them exclude each
    // other; with different parents, both could be checked at once.
    for (auto [button, buttonName] : {std::pair{&out.exact, names.exact}, std::pair{&out.contains, names.contains}}) {
        *button = named(new QRadioButton(inner), buttonName);
        (*button)->setMinimumSize(0, 15);
        QFont font;
        font.setPointSize(7);
        (*button)->setFont(font);
        innerLayout->addWidget(*button);
    }
    layout->addWidget(inner);
    out.edit = named(new QLineEdit(out.box), names.edit);
    out.edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    out.edit->setMinimumSize(40, 14);
    QFont font;
    font.setPointSize(8);
    out.edit->setFont(font);
    layout->addWidget(out.edit);
    strip->addWidget(out.box);
    return out;
}

// The button comes without text or connection, so the page must keep the pointer to supply them.
QPushButton *button(QFrame *frame, QHBoxLayout *strip, const char *name)
{
    auto *b = named(new QPushButton(frame), name);
    strip->addWidget(b);
    return b;
}

} // namespace strip
