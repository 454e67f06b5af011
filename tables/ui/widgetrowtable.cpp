/*
 * Connects the shown tables of the document view to the row codecs, and turns the editor rules
 * their models announce into input delegates on widget rows. Rebinding drops the old links first,
 * then gives the codecs each shown table's model; tables not shown stay null there. The codecs and
 * the view are held by reference and must outlive the binding.
 */
#include "tables/ui/widgetrowtable.h"

#include "document/documentview.h"
#include "document/editors/linedelegates.h"
#include "document/wtablewidget.h"

namespace tbl {

RowEditors::RowEditors(WTableWidget *widget) : m_widget(widget) {}

RowEditors::~RowEditors()
{
    for (auto it = m_editors.begin(); it != m_editors.end(); ++it) {
        if (m_widget && it.value())
            m_widget->setItemDelegateForRow(it.key(), nullptr);
        delete it.value().data();
    }
}

void RowEditors::set(int row, const RowEditor &editor)
{
    if (!m_widget || row < 0 || row >= m_widget->rowCount())
        return;
    QAbstractItemDelegate *d = nullptr;
    switch (editor.kind) {
    case RowEditor::Double:
        d = new LineRuleDelegate(doc::LineRule::doubleRange(editor.minimum, editor.maximum, editor.decimals), m_widget);
        break;
    case RowEditor::Int:
        d = new LineRuleDelegate(doc::LineRule::intRange(int(editor.minimum), int(editor.maximum)), m_widget);
        break;
    case RowEditor::LongLong:
        d = new LineRuleDelegate(doc::LineRule::longLongRange(qint64(editor.minimum), qint64(editor.maximum)),
                                 m_widget);
        break;
    case RowEditor::None: break;
    }
    // The new delegate replaces the old one in the view before the old is deleted, as the view
    // does not own delegates and would keep a dangling pointer. For None this sets null, which
    // returns the row to the table's default delegate.
    m_widget->setItemDelegateForRow(row, d);
    delete m_editors.value(row).data();
    m_editors[row] = d;
}

WidgetRowTables::WidgetRowTables(RowCodecs &codecs, doc::DocumentView &view) : m_codecs(codecs), m_view(view)
{
    rebind();
}

WidgetRowTables::~WidgetRowTables()
{
    unbind();
}

void WidgetRowTables::unbind()
{
    // These connections have no receiver object that would end them, and their lambdas hold raw
    // RowEditors pointers, so they must go before the editors are destroyed below.
    for (const QMetaObject::Connection &c : m_connections)
        QObject::disconnect(c);
    m_connections.clear();
    for (int i = 0; i < doc::DocTableCount; ++i) {
        m_codecs.setTable(doc::tableAt(i), nullptr);
        m_editors[size_t(i)].reset();
    }
}

void WidgetRowTables::rebind()
{
    unbind();
    for (int i = 0; i < doc::DocTableCount; ++i) {
        const DocTable t = doc::tableAt(i);
        if (!m_view.shown(t))
            continue;
        doc::DocTableModel *model = m_view.model(t);
        auto *editors = new RowEditors(m_view.table(t));
        m_editors[size_t(i)].reset(editors);
        m_connections.push_back(
            QObject::connect(model, &doc::DocTableModel::rowEditorChanged,
                             [editors](int row, const doc::RowEditor &editor) { editors->set(row, editor); }));
        m_codecs.setTable(t, model);
    }
}

} // namespace tbl
