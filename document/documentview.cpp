#include "document/documentview.h"

#include "document/cells.h"
#include "document/itemblocks.h"
#include "document/store/docstore.h"

#include <QHeaderView>
#include <QItemDelegate>
#include <QPainter>
#include <QRegularExpression>
#include <QTableWidget>

#include <utility>

namespace doc {

namespace {

const char* const delNames[DocTableCount] = {
    "delParamsRows", "delDeptsRows", "delArticlesRows", "delOpersRows", "delLinesRows", "delTaxesRows",
    "delPaymentsRows", "delPackingsRows", "delBuyersTinsRows", "delTextsRows", "delMeasuresRows",
    "delAdditionalTaxesRows", "delCurrenciesRows", "delRoutesRows", "delStationsRows", "delDiscountsRows",
    "delRoutePricessRows", "delParkingInfoRows", "delGprsParametersRows"};

// Holds a table's signals and repaints while it is filled.
class FillGuard {
public:
    explicit FillGuard(QTableWidget* t) : t_(t), signals_(t->blockSignals(true)), sorting_(t->isSortingEnabled())
    {
        t_->setUpdatesEnabled(false);
        t_->setSortingEnabled(false);
    }
    ~FillGuard()
    {
        t_->setSortingEnabled(sorting_);
        t_->blockSignals(signals_);
        t_->setUpdatesEnabled(true);
        t_->viewport()->update();
    }

private:
    QTableWidget* t_;
    bool signals_;
    bool sorting_;
};

void applyStates(QTableWidget* table, int row, const QVector<CellState>& states)
{
    for (const CellState& s : states)
        setCellState(table, row, s.column, s.kind, s.editable);
}

const QString emptyText;

class MaskDelegate : public QItemDelegate {
public:
    MaskDelegate(QAbstractItemDelegate* inner, std::function<bool(const QModelIndex&)> masked, QObject* parent)
        : QItemDelegate(parent), inner_(inner), masked_(std::move(masked))
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!masked_(index)) {
            if (inner_)
                inner_->paint(p, option, index);
            else
                QItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem opt = setOptions(index, option);
        drawBackground(p, opt, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        drawDisplay(p, opt, opt.rect, QString(text.size(), QChar(0x25CF)));
        drawFocus(p, opt, opt.rect);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return inner_ ? inner_->createEditor(parent, o, i) : QItemDelegate::createEditor(parent, o, i);
    }
    void setEditorData(QWidget* e, const QModelIndex& i) const override
    {
        inner_ ? inner_->setEditorData(e, i) : QItemDelegate::setEditorData(e, i);
    }
    void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        inner_ ? inner_->setModelData(e, m, i) : QItemDelegate::setModelData(e, m, i);
    }

private:
    QAbstractItemDelegate* inner_;
    std::function<bool(const QModelIndex&)> masked_;
};

} // namespace

QString delRowsName(DocTable t) { return QString::fromLatin1(delNames[tableIndex(t)]); }

DocumentView::DocumentView() { tabIndex_.fill(-1); }

void DocumentView::setTable(DocTable t, QTableWidget* table, int tabIndex)
{
    tables_[tableIndex(t)] = table;
    tabIndex_[tableIndex(t)] = static_cast<qint16>(tabIndex);
    if (table) {
        if (table->columnCount() < tableShape(t).columns)
            table->setColumnCount(tableShape(t).columns);
        table->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
}

void DocumentView::resetTabIndexes() { tabIndex_.fill(-1); }

std::array<bool, DocTableCount> DocumentView::shownTables() const
{
    std::array<bool, DocTableCount> s{};
    for (int i = 0; i < DocTableCount; ++i)
        s[i] = shown(tableAt(i));
    return s;
}

void DocumentView::addRow(DocTable t, int row)
{
    QTableWidget* w = table(t);
    if (!shown(t))
        return;
    const int columns = tableShape(t).columns;
    w->insertRow(row);
    w->setRowHeight(row, rowHeight);
    for (int c = 0; c < columns; ++c)
        w->setItem(row, c, new QTableWidgetItem(QString()));
    applyStates(w, row, newRowCellStates(t, row, context));
}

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
    QTableWidget* w = table(t);
    if (!w)
        return;
    if (log)
        log(delRowsName(t));
    w->clearSelection();
    w->setRowCount(0);
}

bool DocumentView::newRow(int current)
{
    if (current < 0)
        return false;
    static const DocTable order[] = {DocTable::Params, DocTable::Depts, DocTable::Articles, DocTable::Opers,
                                     DocTable::Lines, DocTable::Taxes, DocTable::Payments, DocTable::Packings,
                                     DocTable::BuyersTins, DocTable::Texts, DocTable::Measures,
                                     DocTable::AdditionalTaxes, DocTable::Currencies, DocTable::Routes,
                                     DocTable::Stations, DocTable::RoutePrices, DocTable::GprsParameters};
    for (DocTable t : order)
        if (tabIndex(t) == current) {
            if (!newRowAllowed(t, context) || !shown(t))
                return false;
            addRow(t, table(t)->rowCount());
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
    DocRows out;
    QTableWidget* w = table(t);
    if (!w)
        return out;
    const int columns = tableShape(t).columns;
    out.reserve(w->rowCount());
    for (int r = 0; r < w->rowCount(); ++r) {
        DocRow row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const QTableWidgetItem* it = w->item(r, c);
            row.append(it ? it->text() : QString());
        }
        out.append(std::move(row));
    }
    return out;
}

void DocumentView::setRows(DocTable t, DocRows rows)
{
    if (!shown(t))
        return;
    QTableWidget* w = table(t);
    FillGuard guard(w);
    w->clearSelection();
    w->setRowCount(0);
    const int columns = tableShape(t).columns;
    w->setRowCount(rows.size());
    // Two prototype items per column carry the cell states, one of them with
    // a placeholder text. Cells are clones: a clone shares the prototype's
    // values until its text is set, and setting the text of a clone that has
    // one already copies the values once at their size (a textless clone
    // would copy and then grow them, about twice the memory for each cell).
    // Most tables' states do not depend on the row; only those make the
    // prototypes again for every row.
    const bool rowDependent = t == DocTable::Depts || t == DocTable::Taxes || t == DocTable::Payments
                              || t == DocTable::Texts;
    std::vector<QTableWidgetItem> blank(columns), texted(columns);
    auto makePrototypes = [&](int r) {
        for (int c = 0; c < columns; ++c) {
            blank[c] = QTableWidgetItem();
            texted[c] = QTableWidgetItem(QStringLiteral("\x01"));
        }
        for (const CellState& s : newRowCellStates(t, r, context)) {
            applyCellState(&blank[s.column], s.kind, s.editable);
            applyCellState(&texted[s.column], s.kind, s.editable);
        }
    };
    // Rows held only here are freed as soon as their items exist: the items
    // then take that memory instead of fresh pages, which are what a large
    // table's first fill mostly waits for.
    const bool release = rows.isDetached();
    const int count = rows.size();
    // Below this many cells a fill takes plain items: a block would be mostly empty.
    const bool pooled = blockItemsUsed() && qint64(count) * columns >= 65536;
    // Item changes one by one would each notify the view; it is repainted once at the end.
    const bool modelSignals = w->model()->blockSignals(true);
    for (int r = 0; r < count; ++r) {
        if (r == 0 || rowDependent)
            makePrototypes(r);
        const DocRow& row = std::as_const(rows)[r];
        for (int c = 0; c < columns; ++c) {
            const QString& text = c < row.size() ? row.at(c) : emptyText;
            const QTableWidgetItem& prototype = text.isEmpty() ? blank[c] : texted[c];
            QTableWidgetItem* it = pooled ? newBlockItem(prototype) : new QTableWidgetItem(prototype);
            if (!text.isEmpty())
                it->setText(text);
            w->setItem(r, c, it);
        }
        if (release)
            rows[r] = DocRow();
    }
    w->model()->blockSignals(modelSignals);
    if (count > 0)
        emit w->model()->dataChanged(w->model()->index(0, 0), w->model()->index(count - 1, columns - 1));
}

DocumentData DocumentView::collect() const
{
    DocumentData d;
    for (int i = 0; i < DocTableCount; ++i)
        if (shown(tableAt(i)))
            d.tables[i] = rows(tableAt(i));
    return d;
}

void DocumentView::apply(LoadResult loaded)
{
    for (int i = 0; i < DocTableCount; ++i) {
        const DocTable t = tableAt(i);
        if (!shown(t) || !loaded.data.tables[i])
            continue;
        delRows(t, true);
        setRows(t, std::exchange(*loaded.data.tables[i], DocRows()));
    }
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
    QTableWidget* w = table(t);
    for (int c = 0; c < count; ++c) {
        const QTableWidgetItem* h = w ? w->horizontalHeaderItem(c) : nullptr;
        l << (h ? h->text() : QString());
    }
    return l;
}

void DocumentView::maskColumn(QTableWidget* table, int column, std::function<bool(const QModelIndex&)> masked)
{
    if (!table)
        return;
    QAbstractItemDelegate* inner = table->itemDelegateForColumn(column);
    table->setItemDelegateForColumn(column, new MaskDelegate(inner, std::move(masked), table));
}

void DocumentView::maskPasswords()
{
    const auto always = [](const QModelIndex&) { return true; };
    if (QTableWidget* o = table(DocTable::Opers)) {
        maskColumn(o, 2, always);
        maskColumn(o, 3, always);
    }
    if (QTableWidget* g = table(DocTable::GprsParameters))
        maskColumn(g, 2, [](const QModelIndex& i) {
            static const QRegularExpression secret(QStringLiteral("\\b(password|key)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
            return secret.match(i.sibling(i.row(), 1).data().toString()).hasMatch();
        });
}

} // namespace doc
