#pragma once
// The row codecs' view of the main window's tabs: each shown tab's model is
// the codecs' RowTable; the row editors the codecs ask for go onto the tab's
// widget.

#include "tables/rowcodec.h"

#include <QMap>
#include <QMetaObject>
#include <QPointer>

#include <array>
#include <vector>

class QAbstractItemDelegate;
class WTableWidget;

namespace doc {
class DocumentView;
}

namespace tbl {

// The editor of one row on the widget; a new one replaces (and frees) the old.
class RowEditors
{
public:
    explicit RowEditors(WTableWidget *widget);
    ~RowEditors();
    void set(int row, const RowEditor &editor);

private:
    QPointer<WTableWidget> m_widget;
    QMap<int, QPointer<QAbstractItemDelegate>> m_editors;
};

// The models of the view's shown tabs, installed into the codecs.
class WidgetRowTables
{
public:
    WidgetRowTables(RowCodecs &codecs, doc::DocumentView &view);
    ~WidgetRowTables();
    // After the tabs changed: the shown ones again, the others removed.
    void rebind();

private:
    void unbind();

    RowCodecs &m_codecs;
    doc::DocumentView &m_view;
    std::array<std::unique_ptr<RowEditors>, doc::DocTableCount> m_editors;
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace tbl
