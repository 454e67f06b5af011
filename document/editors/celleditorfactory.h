#pragma once
// The delegate of a CellEditor.

#include "document/editors/celleditor.h"

class QAbstractItemDelegate;
class QObject;

namespace doc {
class DocumentView;

// A child of owner; null for None and ClearRow. The label-list editors read
// their items from view (none without one).
QAbstractItemDelegate *makeCellEditor(const CellEditor &editor, DocumentView *view, QObject *owner);

} // namespace doc
