// The cell editors a user meets on the window's tabs (offscreen), for a
// catalogue row of each layout whose editors differ: every editor the
// columns and the device's limits give, typed into as a user does. What each
// takes is written here from the editors' rules, the device's limits and the
// tax-group labels: both ends of each range, the longest text of each
// length, the highest item of each drop-down.

#include "app/device/ui/settingsdialog.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "app/windowtransfer.h"
#include "catalogue/deviceslot.h"
#include "catalogue/modelcatalogue.h"
#include "document/cells.h"
#include "document/doccolumns.h"
#include "document/documentview.h"
#include "document/wtablewidget.h"
#include "forms/mainwindowframe.h"
#include "link/prompts.h"
#include "tests/app/catalogueslot.h"
#include "testsupport/englishsettings.h"
#include "testsupport/scriptedprompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <optional>

using doc::DocTable;
using namespace doc::columns;

namespace {

// The device's answer to the table sizes: print line, comment line, names,
// payment names, departments and tax groups.
struct Limits
{
    int prnline, cmtline, namelen, paymslen, deptscnt, taxescnt;
};

// One text typed over a cell that holds `held` (or none: the editor opened
// and left as it is), and what the cell then holds.
struct Probe
{
    QString what;
    QString held;
    std::optional<QString> typed;
    QString stored;
};

// What one editor takes.
struct Editor
{
    enum Shape { Range, Text, Items, Decimal, Digits, Forms, Picture } shape = Range;
    int column = -1;
    int row = -1;                  // an editor of the row, over its columns
    qint64 low = 0, high = 0;      // Range: typed into a line or a drop-down of numbers
    int length = 0;                // Text: at most
    QString letters;               // Text: what its texts are made of
    QString other, highest, wrong; // Items: an item, the last one, a text none is
    QList<Probe> more;             // Items, Forms: texts of their own
};

Editor shaped(Editor::Shape shape, int column)
{
    Editor e;
    e.shape = shape;
    e.column = column;
    return e;
}
Editor range(int column, qint64 low, qint64 high)
{
    Editor e = shaped(Editor::Range, column);
    e.low = low;
    e.high = high;
    return e;
}
// Whole numbers without a range of their own: those of 32 bits.
Editor anyInt(int column)
{
    return range(column, INT_MIN, INT_MAX);
}
Editor text(int column, int length, const QString &letters = QStringLiteral("Abcdefghij KLMNOPQRST 0123456789"))
{
    Editor e = shaped(Editor::Text, column);
    e.length = length;
    e.letters = letters;
    return e;
}
Editor rowText(int row, int column, int length)
{
    Editor e = text(column, length);
    e.row = row;
    return e;
}
Editor items(int column, const QString &other, const QString &highest, const QString &wrong)
{
    Editor e = shaped(Editor::Items, column);
    e.other = other;
    e.highest = highest;
    e.wrong = wrong;
    return e;
}
Editor decimal(int column)
{
    return shaped(Editor::Decimal, column);
}
Editor digits(int column)
{
    return shaped(Editor::Digits, column);
}
// A number of a fixed form: what it takes and refuses over a cell holding `held`.
Editor forms(int column, const QString &held, const QStringList &taken, const QStringList &refused)
{
    Editor e = shaped(Editor::Forms, column);
    for (const QString &t : taken)
        e.more << Probe{QStringLiteral("takes ") + t, held, t, t};
    for (const QString &r : refused)
        e.more << Probe{QStringLiteral("refuses ") + r, held, r, held};
    return e;
}

// The drop-downs with lists of their own.
Editor paymentTags(int column)
{
    return items(column, QStringLiteral("7   - on credit / debit cards"), QStringLiteral("10  - reserved 2"),
                 QStringLiteral("11  - x"));
}
Editor priceTypes(int column)
{
    return items(column, QStringLiteral("0 - default"), QStringLiteral("3 - maximum"), QStringLiteral("4 - x"));
}
Editor taxValues(int column, bool freeValue)
{
    Editor e = items(column, QStringLiteral("5"), freeValue ? QStringLiteral("Free Value") : QStringLiteral("Not Used"),
                     QStringLiteral("Nab"));
    e.more << Probe{QStringLiteral("a rate with a comma"), QStringLiteral("5"), QStringLiteral("12,5"),
                    QStringLiteral("12.5")};
    if (!freeValue)
        e.more << Probe{QStringLiteral("no free value"), QStringLiteral("5"), QStringLiteral("Free Value"),
                        QStringLiteral("5")};
    return e;
}
// Departments 0 to `high` ("Inactive" for 0) or packings 0 to 50: the
// numbers of the list, and none beyond.
Editor numbers(int column, int high)
{
    return range(column, 0, high);
}

// The lists the device's tables give the label drop-downs, as a read leaves them.
const QStringList unitLabels{"1 - kg", "2 - l", "3 - pcs"};
const QStringList additionalTaxLabels{"1 - Excise", "2 - Eco"};
const QStringList paymentLabels{"0 - Cash", "1 - Card", "2 - Voucher"};
const QStringList stationLabels{"1 - North", "2 - South", "3 - Port"};

Editor units(int column)
{
    return items(column, unitLabels.first(), unitLabels.last(), QStringLiteral("4 - x"));
}

// The editors of a window's tabs, a list for each tab.
using Tabs = QList<QPair<DocTable, QList<Editor>>>;

// The editors of the tab, the tab added when the list has none.
Tabs &with(Tabs &tabs, DocTable table, const QList<Editor> &editors)
{
    for (auto &tab : tabs)
        if (tab.first == table) {
            tab.second += editors;
            return tabs;
        }
    tabs.append({table, editors});
    return tabs;
}

// A catalogue row's window and the editors of its tabs.
struct Layout
{
    const char *name;
    int catalogueRow;
    std::optional<Limits> limits; // none: the catalogue row's own
    QByteArray firmware;          // the identification's first field, when it matters
    Tabs tabs;
};

// The tax groups' Cyrillic labels: Bulgaria's А to З (U+0410 to U+0417),
// Kazakhstan's А to Г.
QString cyrillic(char16_t c)
{
    return QString(QChar(c));
}

// The editors the columns and the limits give, by the rules of the cell
// editors per table and of the name limits.
QList<Layout> layouts()
{
    using T = DocTable;
    namespace A = ArticleCol;
    namespace D = DeptCol;
    namespace B = BuyerCol;
    // Articles of every country: the number, the prices, the barcodes and the stock.
    const QList<Editor> everyArticle{range(A::Number, 1, 100000), decimal(A::Price), decimal(A::BuyPrice),
                                     digits(A::Barcode),          digits(A::Ntin),   decimal(A::Stock)};
    const auto articles = [&everyArticle](const QList<Editor> &own) { return everyArticle + own; };
    // The tabs of most devices: the parameters (the number editor where the
    // country has one), the departments (the name, the price, the tax group,
    // the digits and `depts`; none without a tax editor), the articles, the
    // operators, the logo lines and the taxes.
    const auto usual = [&](const Limits &m, bool paramNumbers, const std::optional<Editor> &tax,
                           const QList<Editor> &depts, const QList<Editor> &articleEditors, const Editor &taxes) {
        Tabs t;
        with(t, T::Params, paramNumbers ? QList<Editor>{range(ParamCol::Value, 0, 9999999999LL)} : QList<Editor>{});
        if (tax)
            with(t, T::Depts,
                 QList<Editor>{text(D::Name, m.namelen), decimal(D::Price), *tax, anyInt(D::Digits)} + depts);
        with(t, T::Articles, articles(articleEditors));
        with(t, T::Opers, {range(OperCol::Number, 1, 100), text(OperCol::Name, m.namelen)});
        with(t, T::Lines, {range(LineCol::Number, 1, 100), text(LineCol::Text, m.prnline)});
        with(t, T::Taxes, {taxes});
        return t;
    };
    const std::nullopt_t noDepts = std::nullopt;
    // The tax groups' labels: the first, the last of the device's count, one past it.
    const Editor bulgarianTax = items(D::Tax, cyrillic(u'\u0410'), cyrillic(u'\u0417'), cyrillic(u'\u0418'));
    const Editor kazakhTax = items(D::Tax, QStringLiteral(" "), cyrillic(u'\u0413'), cyrillic(u'\u0414'));
    const Editor romanianTax = items(D::Tax, QStringLiteral("FARA TVA"), QStringLiteral("D"), QStringLiteral("E"));
    const Editor balticTax = items(D::Tax, QStringLiteral(" "), QStringLiteral("D"), QStringLiteral("E"));
    const auto articleTax = [](Editor e) {
        e.column = A::Tax;
        return e;
    };
    const auto texts = [](std::initializer_list<int> columns, int length) {
        QList<Editor> e;
        for (int c : columns)
            e << text(c, length);
        return e;
    };
    const auto payments = [](int paymslen) {
        return QList<Editor>{text(PaymentCol::Name, paymslen), decimal(PaymentCol::Value)};
    };
    const QList<Editor> romanianMeasures{text(MeasureCol::Name, 3), range(MeasureCol::DecimalPoint, 0, 3)};

    QList<Layout> l;
    {
        // Parking and the euro firmware's framed footer lines.
        const Limits m{32, 40, 22, 12, 30, 8}; // 38 department rows
        Tabs t = usual(m, true, bulgarianTax, {}, {text(A::Name, 80), articleTax(bulgarianTax), numbers(A::Dept, 38)},
                       taxValues(TaxCol::Value, false));
        with(t, T::Lines,
             {rowText(6, LineCol::Number, m.prnline - 4), rowText(6, LineCol::Text, m.prnline - 4),
              rowText(7, LineCol::Text, m.prnline - 4)});
        with(t, T::Payments, payments(m.paymslen) << paymentTags(PaymentCol::Rounding));
        with(t, T::BuyersTins, {});
        with(t, T::Texts, {text(TextCol::Text, m.cmtline)});
        with(t, T::ParkingInfo,
             {text(ParkingCol::Name, m.namelen), decimal(ParkingCol::Price), numbers(ParkingCol::Dept, 38),
              range(ParkingCol::Minutes, 1, 1440)});
        l << Layout{"Bulgaria, online Orbix SX, euro firmware", 11, m, "Orbix ONL01AZ_EUR", t};
    }
    {
        // Ticketing, on the catalogue row's limits: names of 28, payment
        // names of one character, 20 departments.
        const Limits m{28, 28, 28, 1, 20, 4};
        const Editor tax = items(D::Tax, cyrillic(u'\u0410'), cyrillic(u'\u0413'), cyrillic(u'\u0414'));
        QList<Editor> routes;
        for (int c = RouteCol::FirstStation; c <= RouteCol::LastStation; ++c)
            routes << items(c, stationLabels.first(), stationLabels.last(), QStringLiteral("4 - x"));
        Tabs t = usual(m, true, tax,
                       {items(D::PriceType, paymentLabels.first(), paymentLabels.last(), QStringLiteral("3 - x"))},
                       {text(A::Name, 80), articleTax(tax), numbers(A::Dept, 20)}, taxValues(TaxCol::Value, false));
        with(t, T::Payments, payments(m.paymslen) << paymentTags(PaymentCol::Rounding));
        with(t, T::Texts, {text(TextCol::Text, m.cmtline)});
        with(t, T::Routes, routes);
        with(t, T::Stations, {text(StationCol::Name, m.cmtline)});
        with(t, T::Discounts, {});
        with(t, T::RoutePrices, {decimal(RoutePriceCol::Price)});
        l << Layout{"Bulgaria, Selvan SA", 26, std::nullopt, QByteArray(), t};
    }
    {
        // The second name and the NTIN, names of the device's length, measuring units.
        const Limits m{32, 42, 24, 10, 16, 5}; // 21 department rows
        Tabs t = usual(m, true, kazakhTax, {},
                       {text(A::Name, m.namelen), text(A::SecondName, m.namelen), numbers(A::Dept, 21), units(A::Flag)},
                       taxValues(TaxCol::Value, false));
        with(t, T::Texts, {text(TextCol::Text, m.cmtline)});
        with(t, T::Measures, {text(MeasureCol::Name, 6), range(MeasureCol::DecimalPoint, 0, 9999)});
        l << Layout{"Kazakhstan, Orbix SX QR NTIN", 90, m, QByteArray(), t};
    }
    {
        // Names of ten characters or less: the article's name takes 80;
        // comment lines of 50 on this firmware.
        const Limits m{30, 36, 10, 10, 12, 5}; // 17 department rows
        Tabs t = usual(m, true, kazakhTax, {}, {text(A::Name, 80), numbers(A::Dept, 17), units(A::Flag)},
                       taxValues(TaxCol::Value, false));
        with(t, T::Texts, {text(TextCol::Text, 50)});
        l << Layout{"Kazakhstan, Selvan M Marvesh, names of ten", 98, m, QByteArray(), t};
    }
    {
        const Limits m{36, 30, 20, 8, 10, 5}; // 15 department rows
        Tabs t =
            usual(m, true, romanianTax, {units(D::Measure)},
                  {text(A::Name, 80), articleTax(romanianTax), numbers(A::Dept, 15),
                   items(A::Flag, additionalTaxLabels.first(), additionalTaxLabels.last(), QStringLiteral("3 - x"))},
                  decimal(TaxCol::Value));
        with(t, T::BuyersTins, texts({B::Line1, B::Line2}, m.prnline) << text(B::Tin, 15));
        with(t, T::Texts, {text(TextCol::Text, m.cmtline)});
        with(t, T::Measures, romanianMeasures);
        with(t, T::AdditionalTaxes, {text(AdditionalTaxCol::Name, 30)});
        l << Layout{"Romania, Orbix L", 156, m, QByteArray(), t};
    }
    {
        const Limits m{34, 30, 18, 8, 10, 5}; // 15 department rows
        Tabs t = usual(m, true, romanianTax, {units(D::Measure), priceTypes(D::PriceType)},
                       {text(A::Name, 80), articleTax(romanianTax), numbers(A::Dept, 15)}, decimal(TaxCol::Value));
        with(t, T::BuyersTins, texts({B::Line1, B::Line2}, m.prnline) << text(B::Tin, 15));
        with(t, T::Texts, {text(TextCol::Text, m.cmtline)});
        with(t, T::Measures, romanianMeasures);
        with(t, T::Currencies, {text(CurrencyCol::Name, 3)});
        l << Layout{"Romania, online R64", 161, m, QByteArray(), t};
    }
    {
        // The commission taxes' register: numbered currencies with their
        // base; no departments, no articles.
        const Limits m{30, 30, 16, 8, 10, 4};
        Tabs t = usual(m, true, noDepts, {}, {}, decimal(TaxCol::Value));
        t.removeIf([](const auto &tab) { return tab.first == T::Articles; });
        with(t, T::Currencies,
             {text(CurrencyCol::Name, 3),
              items(CurrencyCol::Base, QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("10000"))});
        l << Layout{"Romania, WQ40-HV", 165, m, QByteArray(), t};
    }
    {
        // Packings instead of departments, a free tax value, no parameter editor.
        const Limits m{40, 38, 26, 14, 20, 7};
        Tabs t = usual(m, false, noDepts, {},
                       {text(A::Name, 80), items(A::Tax, QStringLiteral("A"), QStringLiteral("G"), QStringLiteral("H")),
                        numbers(A::Dept, 50), range(A::Category, 0, 1)},
                       taxValues(TaxCol::Value, true));
        with(t, T::Payments, payments(m.paymslen));
        with(t, T::Packings, {decimal(PackingCol::Price)});
        l << Layout{"Poland, Dravo M", 151, m, QByteArray(), t};
    }
    {
        // Eight tax groups, two of them levies: six labels, the last two long.
        const Limits m{33, 31, 21, 9, 12, 8}; // 20 department rows
        const Editor tax =
            items(D::Tax, QStringLiteral("A"), QStringLiteral("Service Charge"), QStringLiteral("Service"));
        Tabs t = usual(m, true, tax, {},
                       {text(A::Name, 80), articleTax(tax), numbers(A::Dept, 20),
                        text(A::RefundQty, 12, QStringLiteral("0123456789."))},
                       decimal(TaxCol::Value));
        with(t, T::BuyersTins,
             {forms(B::Tin, QStringLiteral("A123456789B"), {"P000000000Z", "A987654321Q"},
                    {"a123456789B", "Q123456789B", "A12345678B", "A1234567890B"}),
              text(B::Line1, m.prnline)});
        l << Layout{"Kenya, Dravo M with clients", 105, m, QByteArray(), t};
    }
    {
        // The fiscal models: price types and units on the departments, as
        // many departments as the device has.
        const Limits m{35, 44, 19, 11, 25, 5};
        Tabs t = usual(m, true, balticTax, {units(D::Measure), priceTypes(D::PriceType)},
                       {text(A::Name, 80), articleTax(balticTax), numbers(A::Dept, 25)}, decimal(TaxCol::Value));
        with(t, T::Payments, payments(m.paymslen));
        with(t, T::BuyersTins,
             texts({B::Line1, B::Line2}, m.cmtline)
                 << forms(B::Tin, QStringLiteral("12345678901"), {"10987654321", "123456789012"},
                          {"1234567890", "1234567890123", "1234567890a"}));
        with(t, T::Measures, {text(MeasureCol::Name, 5), range(MeasureCol::DecimalPoint, 0, 3)});
        l << Layout{"Latvia, Orbix SX Fiscal", 116, m, QByteArray(), t};
    }
    {
        // The operators' VAT number, the buyers' six lines.
        const Limits m{37, 33, 23, 13, 14, 3}; // 17 department rows
        const Editor tax = items(D::Tax, QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D"));
        Editor vat = items(OperCol::VatNumber, QStringLiteral("12345678"), QStringLiteral("-"), QStringLiteral("abc"));
        vat.more = forms(OperCol::VatNumber, QStringLiteral("12345678"), {"87654321"}, {"1234567", "123456789"}).more;
        Tabs t =
            usual(m, true, tax, {}, {text(A::Name, 80), articleTax(tax), numbers(A::Dept, 17)}, decimal(TaxCol::Value));
        with(t, T::Opers, {vat});
        with(t, T::Payments, payments(m.paymslen));
        with(t, T::BuyersTins,
             texts({B::Line1, B::Line2, B::Phone, B::Line4, B::Line5, B::Line6}, m.prnline)
                 << forms(B::Tin, QStringLiteral("AB12cd34"), {"12345678", "aB3456789Z"},
                          {"123456789", "1234567", "12345678901", "1234-678"}));
        l << Layout{"Slovenia, Orbix SX", 167, m, QByteArray(), t};
    }
    {
        // The buyers' Baltic form; as many departments as the device has.
        const Limits m{29, 34, 17, 9, 18, 5};
        Tabs t = usual(m, true, balticTax, {}, {text(A::Name, 80), articleTax(balticTax), numbers(A::Dept, 18)},
                       decimal(TaxCol::Value));
        with(t, T::BuyersTins,
             texts({B::Line1, B::Line2}, m.cmtline)
                 << forms(B::Tin, QStringLiteral("12345678901"), {"123456789012"}, {"1234567890"}));
        l << Layout{"Estonia, Selvan M", 56, m, QByteArray(), t};
    }
    {
        // The pictures of the articles.
        const Limits m{48, 48, 32, 16, 40, 5}; // 45 department rows
        Tabs t;
        with(t, T::Articles,
             articles({text(A::Name, 80), items(A::Tax, QStringLiteral(" "), QStringLiteral("D"), QStringLiteral("E")),
                       numbers(A::Dept, 45), shaped(Editor::Picture, A::Image)}));
        l << Layout{"Georgia, Tolvi Pro", 82, m, QByteArray(), t};
    }
    {
        // No parameter editor, no tax on the articles, as many departments as the device has.
        const Limits m{30, 32, 20, 10, 15, 5};
        const Editor tax = items(D::Tax, QStringLiteral("E"), QStringLiteral("D"), QStringLiteral("F"));
        l << Layout{"Moldova, Orbix SX", 137, m, QByteArray(),
                    usual(m, false, tax, {}, {text(A::Name, 80), numbers(A::Dept, 15)}, decimal(TaxCol::Value))};
    }
    return l;
}

// A text of `length` characters made of `letters`.
QString filled(const QString &letters, int length)
{
    QString s;
    while (s.size() < length)
        s += letters.at(s.size() % letters.size());
    return s;
}

QList<Probe> probesOf(const Editor &e)
{
    switch (e.shape) {
    case Editor::Range: {
        const QString low = QString::number(e.low), high = QString::number(e.high);
        return {{QStringLiteral("the lowest"), high, low, low},
                {QStringLiteral("the highest"), low, high, high},
                {QStringLiteral("one below the lowest"), high, QString::number(e.low - 1), high},
                {QStringLiteral("one above the highest"), low, QString::number(e.high + 1), low}};
    }
    case Editor::Text: {
        const QString longest = filled(e.letters, e.length);
        const QString held = e.letters.left(1);
        return {{QStringLiteral("the longest"), held, longest, longest},
                {QStringLiteral("one character more"), held, filled(e.letters, e.length + 1), longest},
                {QStringLiteral("the longest opened and left"), longest, std::nullopt, longest}};
    }
    case Editor::Items:
        return QList<Probe>{{QStringLiteral("the highest item"), e.other, e.highest, e.highest},
                            {QStringLiteral("a wrong text over the highest item"), e.highest, e.wrong, e.highest}}
        + e.more;
    case Editor::Decimal:
        return {
            {QStringLiteral("a decimal comma"), QStringLiteral("1"), QStringLiteral("12,5"), QStringLiteral("12.5")},
            {QStringLiteral("not a number"), QStringLiteral("1"), QStringLiteral("1x"), QStringLiteral("1")}};
    case Editor::Digits:
        return {{QStringLiteral("every digit"), QStringLiteral("1"), QStringLiteral("0123456789"),
                 QStringLiteral("0123456789")},
                {QStringLiteral("a letter"), QStringLiteral("34"), QStringLiteral("12a"), QStringLiteral("34")}};
    case Editor::Forms: return e.more;
    case Editor::Picture:
        // Nothing to choose from: the cell keeps its picture's name.
        return {
            {QStringLiteral("opened and left"), QStringLiteral("logo.bmp"), std::nullopt, QStringLiteral("logo.bmp")}};
    }
    return {};
}

// Return commits through the view, and the line edit's end of editing
// commits again once the view has let the editor go: Qt notes that second
// one, which changes nothing.
QtMessageHandler testHandler = nullptr;
void quietSecondCommit(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && message.contains(QLatin1String("called with an editor that does not belong to this view")))
        return;
    testHandler(type, context, message);
}

} // namespace

Q_DECLARE_METATYPE(DocTable)

class TestWindowEditors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testHandler = qInstallMessageHandler(quietSecondCommit);
        QVERIFY(m_dir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("settings"));
    }
    void cleanupTestCase()
    {
        closeWindow();
        qInstallMessageHandler(testHandler);
    }

    void editorsOfTheTabs_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<DocTable>("table");
        const QList<Layout> all = layouts();
        for (int i = 0; i < all.size(); ++i)
            for (const auto &tab : all.at(i).tabs)
                QTest::addRow("%s: %s", all.at(i).name, doc::tableShape(tab.first).sqlTable) << i << tab.first;
    }
    // Each tab's columns have the editors the layout says and no others;
    // each editor takes the ends of its range and its longest text, keeps a
    // cell at its longest as it was, and keeps its highest item over a
    // wrong text.
    void editorsOfTheTabs()
    {
        QFETCH(int, layout);
        QFETCH(DocTable, table);
        const Layout l = layouts().at(layout);
        openWindow(layout, l);
        if (QTest::currentTestFailed())
            return;
        QList<Editor> editors;
        for (const auto &tab : l.tabs)
            if (tab.first == table)
                editors = tab.second;
        doc::DocumentView &view = m_window->tableTransfer().view;
        QVERIFY2(view.shown(table), "no tab");
        WTableWidget *tab = view.table(table);
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(table));

        // The columns and rows with an editor of their own.
        QList<int> columns, rows, expectedColumns, expectedRows;
        for (int c = 0; c < tab->columnCount(); ++c)
            if (!tab->isColumnHidden(c) && tab->itemDelegateForColumn(c))
                columns << c;
        for (int r = 0; r < tab->rowCount(); ++r)
            if (tab->itemDelegateForRow(r))
                rows << r;
        for (const Editor &e : editors) {
            if (e.row >= 0) {
                if (!expectedRows.contains(e.row))
                    expectedRows << e.row;
            } else if (!tab->isColumnHidden(e.column)) {
                expectedColumns << e.column;
            }
        }
        std::sort(expectedColumns.begin(), expectedColumns.end());
        std::sort(expectedRows.begin(), expectedRows.end());
        QCOMPARE(columns, expectedColumns);
        QCOMPARE(rows, expectedRows);

        QStringList wrong;
        for (const Editor &e : editors) {
            if (e.row < 0 && tab->isColumnHidden(e.column))
                continue;
            for (const Probe &p : probesOf(e)) {
                const QString stored = typeInto(table, e.row, e.column, p);
                if (stored != p.stored)
                    wrong << QStringLiteral("column %1%2, %3: \"%4\" over \"%5\" gave \"%6\", not \"%7\"")
                                 .arg(e.column)
                                 .arg(e.row >= 0 ? QStringLiteral(" row %1").arg(e.row) : QString())
                                 .arg(p.what, p.typed.value_or(QStringLiteral("(nothing)")), p.held, stored, p.stored);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

private:
    // The window of the layout's catalogue row, its device identified with
    // the layout's limits; kept for the layout's next table.
    void openWindow(int index, const Layout &l)
    {
        if (m_window && m_layout == index)
            return;
        closeWindow();
        const CEcrFirmPars &model = modelCatalogue().at(l.catalogueRow);
        QSettings s;
        s.clear();
        s.setValue("LogFolder", m_dir.filePath("logs"));
        s.sync();
        settleEnglishTexts();
        m_answers = ScriptedPrompts();
        setPrompts(&m_answers);
        m_shell.setCurrentFirm(model.firm);
        m_shell.setCurrentCountry(model.country);
        m_shell.deviceSlots().clear();
        m_shell.setCurrentDeviceSlot(0);
        m_shell.setExpressExit(false);
        const int slot = slotOfCatalogueRow(l.catalogueRow);
        m_shell.setConnectionSettingsRunner([slot, l](SettingsDialog &dialog) {
            ShellState &shell = dialog.session.shell();
            if (slot > shell.deviceSlots().size())
                return false;
            shell.setCurrentDeviceSlot(slot);
            CEcrFirmPars &device = shell.deviceSlots()[slot - 1].model;
            if (!l.firmware.isEmpty())
                device.ident.firmver = l.firmware;
            if (l.limits) {
                device.limits.prnline = l.limits->prnline;
                device.limits.cmtline = l.limits->cmtline;
                device.limits.namelen = l.limits->namelen;
                device.limits.paymslen = l.limits->paymslen;
                device.limits.deptscnt = l.limits->deptscnt;
                device.limits.taxescnt = l.limits->taxescnt;
                device.updateDeptRowCount();
            }
            return true;
        });
        m_window = new MainWindow(m_shell);
        QCoreApplication::processEvents(); // the deferred start of the first document
        QCOMPARE(m_shell.currentDeviceSlot(), slot);
        m_layout = index;
        doc::LabelLists &labels = m_window->tableTransfer().view.labels;
        labels.unitLabels = unitLabels;
        labels.additionalTaxLabels = additionalTaxLabels;
        labels.paymentLabels = paymentLabels;
        labels.stationLabels = stationLabels;
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    void closeWindow()
    {
        if (!m_window)
            return;
        m_shell.setExpressExit(true);
        delete m_window;
        m_window = nullptr;
        m_layout = -1;
        m_shell.deviceSlots().clear();
        m_shell.setCurrentDeviceSlot(0);
        setPrompts(nullptr);
        m_shell.setConnectionSettingsRunner(nullptr);
    }

    // The probe typed into a cell of the tab as a user types: the view opens
    // the cell's editor, the keys go into its field one at a time (a
    // drop-down's completion runs between them), Return commits. The cell's
    // text after it.
    QString typeInto(DocTable table, int row, int column, const Probe &p)
    {
        doc::DocumentView &view = m_window->tableTransfer().view;
        WTableWidget *tab = view.table(table);
        if (row < 0) {
            if (tab->rowCount() == 0)
                view.addRow(table, 0);
            row = qMin(1, tab->rowCount() - 1); // past the first payment, the device's own
        }
        // The column's editor is the same for the cells the device fills
        // (numbers, header captions) that the tab keeps from typing.
        if (!(tab->item(row, column).flags() & Qt::ItemIsEditable))
            setCellState(tab, row, column, 0, true);
        tab->item(row, column).setText(p.held);
        const QModelIndex index = tab->model()->index(row, column);
        tab->setCurrentIndex(index);
        tab->edit(index);
        QWidget *editor = tab->indexWidget(index);
        QWidget *field = qobject_cast<QLineEdit *>(editor);
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            field = combo->lineEdit() ? static_cast<QWidget *>(combo->lineEdit()) : combo;
        if (!field)
            return QStringLiteral("(no editor)");
        if (p.typed) {
            if (auto *line = qobject_cast<QLineEdit *>(field))
                line->selectAll();
            for (QChar key : *p.typed) {
                // A letter beyond ASCII comes as its text, as a keyboard of its script gives it.
                if (key.unicode() < 0x80)
                    QTest::keyClicks(field, QString(key));
                else
                    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(key), Qt::NoModifier);
                QCoreApplication::processEvents();
            }
        }
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return tab->item(row, column).text();
    }

    QTemporaryDir m_dir;
    ScriptedPrompts m_answers;
    ShellState m_shell;
    MainWindow *m_window = nullptr;
    int m_layout = -1;
};

QTEST_MAIN(TestWindowEditors)
#include "tst_windoweditors.moc"
