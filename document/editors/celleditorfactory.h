#pragma once
// The delegate of a CellEditor.

#include "document/editors/celleditor.h"

class QAbstractItemDelegate;
class QObject;

namespace doc {
class DocumentView;

// The one delegate of the editor's form (cellrules.h: editorForm), a child of
// owner; null for None and ClearRow. The label-list editors and a tax editor
// without labels of its own read their items from view (none without one).
QAbstractItemDelegate *makeCellEditor(const CellEditor &editor, DocumentView *view, QObject *owner);

} // namespace doc
