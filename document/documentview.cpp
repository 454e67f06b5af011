/*
 * Keeps the table widget, tab index and label lists of a document's tables, and moves rows between
 * those widgets and the data that is loaded or stored. Loading goes through apply(), which empties
 * a table, fills it, restores its unread marks and then sets the labels; collect() and
 * collectPacked() go the other way. Most operations skip a table that is not shown. The delegate
 * at the top hides secret cells on screen without changing the model's texts.
 */
#include "document/documentview.h"

#include "document/cells.h"
#include "document/doccolumns.h"
#include "document/store/docstore.h"
#include "document/wtablewidget.h"

#include <QHash>
#include <QHeaderView>
#include <QItemDelegate>
#include <QPainter>
#include <QRegularExpression>

#include <utility>

namespace doc {

namespace {

// Indexed by tableIndex(), so the order here must follow the table order exactly.
const char *const delNames[DocTableCount] = {
    "delParamsRows",    "delDeptsRows",           "delArticlesRows",    "delOpersRows",         "delLinesRows",
    "delTaxesRows",     "delPaymentsRows",        "delPackingsRows",    "delBuyersTinsRows",    "delTextsRows",
    "delMeasuresRows",  "delAdditionalTaxesRows", "delCurrenciesRows",  "delRoutesRows",        "delStationsRows",
    "delDiscountsRows", "delRoutePricessRows",    "delParkingInfoRows", "delGprsParametersRows"};

// Draws dots for the cells its predicate picks and hands the rest, and all editing, to the
// delegate the column had before. That inner delegate may be null, in which case QItemDelegate
// does the work; it is not owned here and has to outlive this object.
class MaskDelegate : public QItemDelegate
{
public:
    MaskDelegate(QAbstractItemDelegate *inner, std::function<bool(const QModelIndex &)> masked, QObject *parent)
        : QItemDelegate(parent), m_inner(inner), m_masked(std::move(masked))
    {
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!m_masked(index)) {
            if (m_inner)
                m_inner->paint(p, option, index);
            else
                QItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem opt = setOptions(index, option);
        drawBackground(p, opt, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        // One dot for each UTF-16 unit, so "1234" shows as four dots and an empty cell stays
        // blank.
        drawDisplay(p, opt, opt.rect, QString(text.size(), QChar(0x25CF)));
        drawFocus(p, opt, opt.rect);
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        return m_inner ? m_inner->createEditor(parent, o, i) : QItemDelegate::createEditor(parent, o, i);
    }
    void setEditorData(QWidget *e, const QModelIndex &i) const override
    {
        m_inner ? m_inner->setEditorData(e, i) : QItemDelegate::setEditorData(e, i);
    }
    void setModelData(QWidget *e, QAbstractItemModel *m, const QModelIndex &i) const override
    {
        m_inner ? m_inner->setModelData(e, m, i) : QItemDelegate::setModelData(e, m, i);
    }

private:
    QAbstractItemDelegate *m_inner;
    std::function<bool(const QModelIndex &)> m_masked;
};

} // namespace

QString delRowsName(DocTable t)
{
    return QString::fromLatin1(delNames[tableIndex(t)]);
}

DocumentView::DocumentView()
{
    // -1 means no tab; a zero left here would claim the first tab.
    m_tabIndex.fill(-1);
}

void DocumentView::setTable(DocTable t, WTableWidget *table, int tabIndex)
{
    m_tables[tableIndex(t)] = table;
    m_tabIndex[tableIndex(t)] = static_cast<qint16>(tabIndex);
    if (table) {
        table->setDocTable(t);
        // The model keeps this pointer to the view's own member, so it sees later changes of the
        // context, and the view must stay alive while the model can use it.
        table->docModel()->setContext(&context);
        table->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
}

DocTableModel *DocumentView::model(DocTable t) const
{
    WTableWidget *w = table(t);
    return w ? w->docModel() : nullptr;
}

void DocumentView::resetTabIndexes()
{
    // The widgets stay registered, so model() still finds them while delRows() and newRow() pass
    // them by.
    m_tabIndex.fill(-1);
}

std::array<bool, DocTableCount> DocumentView::shownTables() const
{
    std::array<bool, DocTableCount> s{};
    for (int i = 0; i < DocTableCount; ++i)
        s[i] = shown(tableAt(i));
    return s;
}

void DocumentView::addRow(DocTable t, int row)
{
    if (!shown(t))
        return;
    // The model is used unchecked, which relies on shown() being true only for a table that has a
    // widget.
    model(t)->insertRowAt(row);
}

// Empties a table and the label list built from it. Without a tab nothing happens, not even to the
// labels. The labels go before the widget is looked up, so they are cleared even when the tab has
// no widget. Station labels alone depend on clearLabels; the other lists are always cleared.
void DocumentView::delRows(DocTable t, bool clearLabels)
{
    if (tabIndex(t) == -1)
        return;
    switch (t) {
    case DocTable::Payments: labels.paymentLabels.clear(); break;
    case DocTable::Measures: labels.unitLabels.clear(); break;
    case DocTable::AdditionalTaxes: labels.additionalTaxLabels.clear(); break;
    case DocTable::Routes: labels.routeList.clear(); break;
    case DocTable::Stations:
        if (clearLabels)
            labels.stationLabels.clear();
        break;
    default: break;
    }
    WTableWidget *w = table(t);
    if (!w)
        return;
    if (log)
        log(delRowsName(t));
    w->clearSelection();
    w->docModel()->clearRows();
}

bool DocumentView::newRow(int current)
{
    // A table without a tab has index -1, so a negative current would match the first such table
    // below.
    if (current < 0)
        return false;
    // Only the tables listed here can get a new row; on the tab of another one the result is
    // false.
    static const DocTable order[] = {DocTable::Params,      DocTable::Depts,         DocTable::Articles,
                                     DocTable::Opers,       DocTable::Lines,         DocTable::Taxes,
                                     DocTable::Payments,    DocTable::Packings,      DocTable::BuyersTins,
                                     DocTable::Texts,       DocTable::Measures,      DocTable::AdditionalTaxes,
                                     DocTable::Currencies,  DocTable::Routes,        DocTable::Stations,
                                     DocTable::RoutePrices, DocTable::GprsParameters};
    for (DocTable t : order)
        if (tabIndex(t) == current) {
            if (!newRowAllowed(t, context) || !shown(t))
                return false;
            // The row count is the position after the last row: with 5 rows the new one goes in at
            // 5.
            addRow(t, model(t)->rowCount());
            return true;
        }
    return false;
}

void DocumentView::clearAll()
{
    for (int i = 0; i < DocTableCount; ++i)
        delRows(tableAt(i), true);
}

DocRows DocumentView::rows(DocTable t) const
{
    const DocTableModel *m = model(t);
    return m ? m->rows() : DocRows();
}

// Gives a reference to the model's live texts, not a copy, so later edits show through it. The
// shared empty object gives callers something valid to refer to when the table has no widget.
const TextRows &DocumentView::texts(DocTable t) const
{
    static const TextRows none;
    const DocTableModel *m = model(t);
    return m ? m->texts() : none;
}

void DocumentView::setRows(DocTable t, const DocRows &rows)
{
    if (shown(t))
        model(t)->setRows(rows);
}

void DocumentView::setRows(DocTable t, TextRows rows)
{
    if (shown(t))
        model(t)->setRows(std::move(rows));
}

DocumentData DocumentView::collect() const
{
    DocumentData d;
    // A table not shown stays absent, while a shown one without rows is present and empty. The
    // device record is not filled in here.
    for (int i = 0; i < DocTableCount; ++i)
        if (shown(tableAt(i)))
            d.tables[i] = rows(tableAt(i));
    return d;
}

PackedDocument DocumentView::collectPacked() const
{
    PackedDocument d;
    for (int i = 0; i < DocTableCount; ++i)
        if (shown(tableAt(i))) {
            d.tables[i] = texts(tableAt(i));
            if (const DocTableModel *m = model(tableAt(i)))
                for (int row = 0; row < m->rowCount(); ++row)
                    if (const Unread why = m->unread(row); why != Unread::No)
                        d.unread[i].append({m->cell(row, keyColumn), int(why)});
        }
    return d;
}

void DocumentView::markUnread(DocTable t, const QVector<UnreadRow> &marks)
{
    DocTableModel *m = model(t);
    if (!m || marks.isEmpty())
        return;
    QHash<QString, Unread> byKey;
    // The numbers are checked before the cast, so one outside the known reasons is dropped. When a
    // key comes twice, the last mark wins.
    for (const UnreadRow &r : marks)
        if (r.why > int(Unread::No) && r.why <= int(Unread::NeverRead))
            byKey.insert(r.key, Unread(r.why));
    // Marks are matched by key text and not by position, so they survive reordering; rows sharing
    // a key all get the mark.
    for (int row = 0; row < m->rowCount(); ++row)
        if (const auto it = byKey.constFind(m->cell(row, keyColumn)); it != byKey.constEnd())
            m->markUnread(row, *it);
}

// Packed rows win over plain ones when a table has both. A table with neither keeps its rows but
// still takes the marks.
void DocumentView::apply(LoadResult loaded)
{
    for (int i = 0; i < DocTableCount; ++i) {
        const DocTable t = tableAt(i);
        if (!shown(t))
            continue;
        if (loaded.packed[i]) {
            delRows(t, true);
            // The exchange moves the rows out and leaves an empty object behind, so the loaded set
            // does not hold on to them while later tables are filled.
            setRows(t, std::exchange(*loaded.packed[i], TextRows()));
        } else if (loaded.data.tables[i]) {
            delRows(t, true);
            setRows(t, std::exchange(*loaded.data.tables[i], DocRows()));
        }
        // Has to follow setRows(), since the marks are looked up among the rows now in the model.
        markUnread(t, loaded.unread[i]);
    }
    // Labels come after the loop because delRows() clears them. A list that was not touched stays
    // as the loop left it: cleared if its table was refilled, otherwise unchanged.
    const auto touched = [&](DocTable t) { return loaded.labelsTouched[tableIndex(t)]; };
    if (touched(DocTable::Payments))
        labels.paymentLabels = loaded.labels.paymentLabels;
    if (touched(DocTable::Measures))
        labels.unitLabels = loaded.labels.unitLabels;
    if (touched(DocTable::AdditionalTaxes))
        labels.additionalTaxLabels = loaded.labels.additionalTaxLabels;
    if (touched(DocTable::Stations))
        labels.stationLabels = loaded.labels.stationLabels;
    if (touched(DocTable::Routes))
        labels.routeList = loaded.labels.routeList;
}

QStringList DocumentView::captions(DocTable t, int count) const
{
    QStringList l;
    const DocTableModel *m = model(t);
    // The list has count entries even without a table; they are then empty strings.
    for (int c = 0; c < count; ++c)
        l << (m ? m->caption(c) : QString());
    return l;
}

void DocumentView::maskColumn(WTableWidget *table, int column, std::function<bool(const QModelIndex &)> masked)
{
    if (!table)
        return;
    QAbstractItemDelegate *inner = table->itemDelegateForColumn(column);
    // The view does not take ownership of a column delegate, so the table is made its parent to
    // delete it. A second call for the same column wraps the first mask, and a cell is then dotted
    // if either predicate picks it.
    table->setItemDelegateForColumn(column, new MaskDelegate(inner, std::move(masked), table));
}

void DocumentView::maskPasswords()
{
    const auto always = [](const QModelIndex &) { return true; };
    if (WTableWidget *o = table(DocTable::Opers)) {
        maskColumn(o, OperCol::Password, always);
        maskColumn(o, OperCol::NewPassword, always);
    }
    // Here the secret cells depend on the row: the name beside the value decides, and it is read
    // at each paint, so a renamed row follows. Whole words count in any case: "Server KEY" is
    // masked, "keyboard" is not.
    if (WTableWidget *g = table(DocTable::GprsParameters))
        maskColumn(g, GprsCol::Value, [](const QModelIndex &i) {
            static const QRegularExpression secret(QStringLiteral("\\b(password|key)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
            return secret.match(i.sibling(i.row(), GprsCol::Name).data().toString()).hasMatch();
        });
}

} // namespace doc
