#include "tables/ui/widgetrowtable.h"

#include "document/cells.h"
#include "document/documentview.h"
#include "document/editors/linedelegates.h"

#include <QImage>
#include <QTableWidget>

namespace tbl {

WidgetRowTable::WidgetRowTable(DocTable t, QTableWidget *widget, std::function<int()> addRow,
                               int rowHeight)
    : RowTable(t), m_widget(widget), m_addRow(std::move(addRow)), m_rowHeight(rowHeight)
{
}

WidgetRowTable::~WidgetRowTable()
{
    for (auto it = m_editors.begin(); it != m_editors.end(); ++it) {
        if (m_widget && it.value())
            m_widget->setItemDelegateForRow(it.key(), nullptr);
        delete it.value().data();
    }
}

int WidgetRowTable::rowCount() const { return m_widget ? m_widget->rowCount() : 0; }

QString WidgetRowTable::cell(int row, int column) const
{
    return cellText(m_widget, row, column);
}

void WidgetRowTable::setCell(int row, int column, const QString &text)
{
    setCellText(m_widget, row, column, text);
}

int WidgetRowTable::addRow()
{
    return m_addRow ? m_addRow() : -1;
}

void WidgetRowTable::showResult(int row, quint16 result, const QString &text)
{
    ::setResultCell(m_widget, row, resultColumn(), text, result);
}

namespace {
constexpr int markRole = Qt::UserRole + 1;
}

void WidgetRowTable::setRowMark(int row, const QString &mark)
{
    QTableWidgetItem *item = m_widget && hasRow(row) ? m_widget->item(row, resultColumn()) : nullptr;
    if (item && item->data(markRole).toString() != mark)
        item->setData(markRole, mark.isEmpty() ? QVariant() : QVariant(mark));
}

QString WidgetRowTable::rowMark(int row) const
{
    const QTableWidgetItem *item = m_widget && hasRow(row) ? m_widget->item(row, resultColumn()) : nullptr;
    return item ? item->data(markRole).toString() : QString();
}

void WidgetRowTable::setToolTip(int row, int column, const QString &text)
{
    setCellToolTip(m_widget, row, column, text);
}

void WidgetRowTable::setRowEditor(int row, const RowEditor &editor)
{
    if (!m_widget || !hasRow(row))
        return;
    QAbstractItemDelegate *d = nullptr;
    switch (editor.kind) {
    case RowEditor::Double:
        d = new DoubleDelegate(editor.minimum, editor.maximum, editor.decimals, m_widget);
        break;
    case RowEditor::Int:
        d = new IntDelegate(int(editor.minimum), int(editor.maximum), m_widget);
        break;
    case RowEditor::LongLong:
        d = new LongLongDelegate(qint64(editor.minimum), qint64(editor.maximum), m_widget);
        break;
    case RowEditor::None:
        break;
    }
    m_widget->setItemDelegateForRow(row, d);
    delete m_editors.value(row).data();
    m_editors[row] = d;
}

void WidgetRowTable::setImageFile(int row, int column, const QString &path)
{
    setCell(row, column, path);
    if (!m_widget || !hasRow(row))
        return;
    if (QTableWidgetItem *item = m_widget->item(row, column))
        item->setData(Qt::UserRole, QImage(path));
    if (m_widget->rowHeight(row) < 3 * m_rowHeight)
        m_widget->setRowHeight(row, 3 * m_rowHeight);
}

WidgetRowTables::WidgetRowTables(RowCodecs &codecs, doc::DocumentView &view)
    : m_codecs(codecs), m_view(view)
{
    rebind();
}

WidgetRowTables::~WidgetRowTables()
{
    for (int i = 0; i < doc::DocTableCount; ++i)
        m_codecs.setTable(doc::tableAt(i), nullptr);
}

void WidgetRowTables::rebind()
{
    for (int i = 0; i < doc::DocTableCount; ++i) {
        const DocTable t = doc::tableAt(i);
        m_codecs.setTable(t, nullptr);
        m_tables[size_t(i)].reset();
        if (!m_view.shown(t))
            continue;
        QTableWidget *w = m_view.table(t);
        doc::DocumentView *view = &m_view;
        m_tables[size_t(i)] = std::make_unique<WidgetRowTable>(
            t, w,
            [view, t, w] {
                const int row = w->rowCount();
                view->addRow(t, row);
                return row;
            },
            m_view.rowHeight);
        m_codecs.setTable(t, m_tables[size_t(i)].get());
    }
}

} // namespace tbl
