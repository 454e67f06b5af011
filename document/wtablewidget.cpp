/*
 * Shows the rows of a document table in a Qt table view and builds its context menu from flags the
 * owner sets. setColumns(), which setDocTable() calls for a change of table, has bindModel() swap
 * in a new model and delete the old one, so earlier rows and pointers from docModel() are gone
 * afterwards. WTableCell passes reads and writes on to the current model, and the widget passes on
 * the model's cellChanged. A right click goes through contextMenuEvent() to menuActions(), which
 * picks the entries.
 */
#include "document/wtablewidget.h"
#include "forms/icons.h"

#include "document/cells.h"
#include "document/editors/celleditorfactory.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
QAction *makeAction(const char *icon, const QString &text, QObject *parent)
{
    auto *a = new QAction(programIcon(QString::fromLatin1(icon)), text, parent);
    return a;
}
// A cell shows at most the start of a long text: no column is that wide,
// and laying out megabytes of one cell at every paint stalls the window.
// Its editor takes the whole text, however long.
class ShownTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr qsizetype shownUnits = 4096;
    // Serves the columns without an editor of their own: a delegate that setColumns() sets for a
    // column takes precedence over this one.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // A line edit keeps 32767 characters unless told otherwise.
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setMaxLength(std::numeric_limits<int>::max());
        return editor;
    }
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString();
            if (text.size() > shownUnits) {
                // A cut behind a high surrogate would split a pair. If the last unit to be kept is
                // one, 4095 units are shown instead of 4096.
                const qsizetype cut = text.at(shownUnits - 1).isHighSurrogate() ? shownUnits - 1 : shownUnits;
                return QStyledItemDelegate::displayText(QVariant(text.left(cut) + QChar(0x2026)), locale);
            }
        }
        return QStyledItemDelegate::displayText(value, locale);
    }
};
} // namespace

// The handle holds just the table, row and column and looks the cell up at each call. Once rows
// are inserted or removed above it, it stands for another cell.
WTableCell::operator bool() const
{
    return m_table && m_table->docModel()->hasCell(m_row, m_column);
}
QString WTableCell::text() const
{
    return data(Qt::DisplayRole).toString();
}
void WTableCell::setText(const QString &text) const
{
    if (m_table)
        m_table->docModel()->setCell(m_row, m_column, text);
}
QBrush WTableCell::foreground() const
{
    return data(Qt::ForegroundRole).value<QBrush>();
}
QBrush WTableCell::background() const
{
    return data(Qt::BackgroundRole).value<QBrush>();
}
Qt::ItemFlags WTableCell::flags() const
{
    return m_table ? m_table->docModel()->flags(m_table->docModel()->index(m_row, m_column)) : Qt::NoItemFlags;
}
QString WTableCell::toolTip() const
{
    return data(Qt::ToolTipRole).toString();
}
QVariant WTableCell::data(int role) const
{
    return m_table ? m_table->docModel()->index(m_row, m_column).data(role) : QVariant();
}
void WTableCell::setData(int role, const QVariant &value) const
{
    if (m_table)
        m_table->docModel()->setCellData(m_row, m_column, role, value);
}
bool WTableCell::isSelected() const
{
    return m_table && m_table->isCellSelected(m_row, m_column);
}

WTableWidget::WTableWidget(QWidget *parent) : WTableWidget(parent, doc::DocTable::Params) {}

WTableWidget::WTableWidget(QWidget *parent, doc::DocTable t) : QTableView(parent)
{
    setItemDelegate(new ShownTextDelegate(this));
    // m_docTable is still unset and so differs from t: this call always binds a first model, which
    // rowCount() and others use without a null test.
    setDocTable(t);
    newRowAction = makeAction(":/images/images/newrow.png", tr("New Row"), this);
    progSelAction = makeAction(":/images/images/prog1.png", tr("Program Selected"), this);
    readSelAction = makeAction(":/images/images/read1.png", tr("Read Selected"), this);
    progTblAction = makeAction(":/images/images/prog2.png", tr("Program Table"), this);
    readTblAction = makeAction(":/images/images/read2.png", tr("Read Table"), this);
    customAction1 = makeAction(":/images/images/delitem.png", QString(), this);
    customAction2 = makeAction(":/images/images/euro.png", QString(), this);
    customAction3 = makeAction(":/images/images/delitem.png", QString(), this);
    customAction4 = makeAction(":/images/images/delitem.png", QString(), this);
    customAction5 = makeAction(":/images/images/image.png", QString(), this);
    customAction6 = makeAction(":/images/images/euro.png", QString(), this);
    parseStatusAction = makeAction(":/images/images/status.png", tr("Parse Status"), this);
    printAction = makeAction(":/images/images/printer1.png", tr("Print"), this);
    saveAction = makeAction(":/images/images/filesave.png", tr("Save"), this);
}

WTableWidget::~WTableWidget() = default;

void WTableWidget::bindModel(doc::DocTableModel *model)
{
    doc::DocTableModel *old = m_model;
    m_model = model;
    // setModel() makes a new selection model but does not delete the one before, so that is
    // fetched first. On the first call both old pointers are null, and deleting null does nothing.
    QItemSelectionModel *oldSelection = selectionModel();
    setModel(model);
    delete oldSelection;
    connect(model, &doc::DocTableModel::cellChanged, this, &WTableWidget::cellChanged);
    // Rows only grow: with a default section of 20 pixels and times 3, a row below 60 is set to 60
    // and a higher one stays.
    connect(model, &doc::DocTableModel::rowHeightWanted, this, [this](int row, int times) {
        const int height = times * verticalHeader()->defaultSectionSize();
        if (rowHeight(row) < height)
            setRowHeight(row, height);
    });
    // Deleted last, when the view no longer refers to it. Its connections end with it.
    delete old;
}

void WTableWidget::setDocTable(doc::DocTable t)
{
    if (m_docTable == t)
        return;
    setColumns(doc::documentColumns(t));
    // Set after setColumns(), which resets it. Otherwise the next call for the same table would
    // not return early and would empty the rows.
    m_docTable = t;
}

void WTableWidget::setColumns(const doc::TableColumns &columns)
{
    // The view does not own column delegates. Each is detached before it is deleted, so that the
    // view keeps no pointer to it.
    for (int column : std::as_const(m_editorColumns)) {
        QAbstractItemDelegate *editor = itemDelegateForColumn(column);
        setItemDelegateForColumn(column, nullptr);
        delete editor;
    }
    m_editorColumns.clear();
    m_docTable.reset();
    // Bound before the loop, since hiding and sizing need the header sections that come with the
    // model's columns.
    bindModel(new doc::DocTableModel(columns, this));
    for (int c = 0; c < columns.count(); ++c) {
        const doc::ColumnSpec &spec = columns.columns.at(c);
        if (QAbstractItemDelegate *editor = doc::makeCellEditor(spec.editor, nullptr, this)) {
            setItemDelegateForColumn(c, editor);
            m_editorColumns.append(c);
        }
        // A negative width meets neither branch and leaves the column as the view has it.
        if (spec.width == 0) {
            hideColumn(c);
        } else if (spec.width > 0) {
            showColumn(c);
            setColumnWidth(c, spec.width);
        }
    }
}

// Rows are added and taken at the end: from 5 to 3, removeRows(3, 2) drops rows 3 and 4. A
// negative count is treated as 0.
void WTableWidget::setRowCount(int rows)
{
    if (rows <= 0) {
        m_model->clearRows();
        return;
    }
    if (rows > rowCount())
        m_model->insertRows(rowCount(), rows - rowCount());
    else if (rows < rowCount())
        m_model->removeRows(rows, rowCount() - rows);
}

bool WTableWidget::isCellSelected(int row, int column) const
{
    return m_model->hasCell(row, column) && selectionModel()
        && selectionModel()->isSelected(m_model->index(row, column));
}

QList<int> WTableWidget::selectedRows(const QList<int> &columns) const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    // By the selection's ranges: a selection of every row is one range, not
    // an index a cell.
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        bool inColumns = columns.isEmpty();
        for (int column : columns)
            inColumns = inColumns || (column >= range.left() && column <= range.right());
        if (!inColumns)
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // Ranges may share rows: 2 to 4 in one column and 3 to 5 in another give 2, 3, 4, 3, 4, 5.
    // std::unique drops only neighbours, so sorting comes first and 2 to 5 remain.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void WTableWidget::setHeaderText(int column, const QString &text)
{
    m_model->setHeaderData(column, Qt::Horizontal, text);
}

// i must be 0 to 5 and is not checked; setCustomAction1() passes 0.
QAction *WTableWidget::custom(int i) const
{
    QAction *const a[] = {customAction1, customAction2, customAction3, customAction4, customAction5, customAction6};
    return a[i];
}

void WTableWidget::setCustom(int i, const QString &text)
{
    // Kept for retranslateActions(). Setting a text, even an empty one, is what puts the action on
    // the menu.
    m_customText[i] = text;
    m_customShown[i] = true;
    custom(i)->setText(text);
}

void WTableWidget::setSavePrintMenuOnly()
{
    m_savePrintOnly = true;
    m_hideSelected = m_hideTable = m_hideProgram = true;
}

QList<QAction *> WTableWidget::menuActions(int row) const
{
    if (m_menuDisabled)
        return {};
    if (m_savePrintOnly)
        return {saveAction, printAction};
    QList<QAction *> l;
    // New Row depends on the first custom action: it is offered once setCustomAction1() was
    // called.
    if (m_customShown[0])
        l << newRowAction;
    if (!m_hideSelected) {
        l << nullptr << readSelAction;
        if (!m_hideProgram)
            l << progSelAction;
    }
    // Menu order, not number order: custom actions 2, 5, 1, 3, 4, 6.
    for (int i : {1, 4, 0, 2, 3, 5})
        if (m_customShown[i])
            l << custom(i);
    if (!m_hideTable) {
        l << nullptr << readTblAction;
        if (!m_hideProgram)
            l << progTblAction;
    }
    // The last column is taken as the row's status. After trimming, a text other than the
    // translated OK adds the entry.
    const QString status = cellText(const_cast<WTableWidget *>(this), row, columnCount() - 1).trimmed();
    if (status != tr("OK"))
        l << nullptr << parseStatusAction;
    return l;
}

void WTableWidget::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_menuDisabled) {
        // Accepted, so that the event does not go on to the parent widget.
        event->accept();
        return;
    }
    QMenu menu;
    const QList<QAction *> actions = menuActions(indexAt(event->pos()).row());
    for (QAction *a : actions) {
        if (a)
            menu.addAction(a);
        else
            menu.addSeparator();
    }
    // Opens with the given action at the pointer. The result is not needed, as a chosen action
    // sends its own signal; the menu does not own the actions, so they outlive it.
    menu.exec(event->globalPos(), m_savePrintOnly ? saveAction : newRowAction);
}

void WTableWidget::retranslateActions()
{
    newRowAction->setText(tr("New Row"));
    progSelAction->setText(tr("Program Selected"));
    readSelAction->setText(tr("Read Selected"));
    progTblAction->setText(tr("Program Table"));
    readTblAction->setText(tr("Read Table"));
    for (int i = 0; i < 6; ++i)
        custom(i)->setText(m_customText[i]);
    parseStatusAction->setText(tr("Parse Status"));
    printAction->setText(tr("Print"));
    saveAction->setText(tr("Save"));
}

void WTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateActions();
        QFont f = font();
        f.setPointSize(8);
        // This can bring a font change back into changeEvent(), which then goes to the base class,
        // so the calls do not loop.
        setFont(f);
        return;
    }
    QTableView::changeEvent(event);
}
