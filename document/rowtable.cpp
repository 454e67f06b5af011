#include "document/rowtable.h"

namespace doc {

RowTable::~RowTable() = default;

int RowTable::resultColumn() const { return tableShape(m_table).resultColumn; }

void RowTable::setResult(int row, quint16, const QString &text)
{
    setCell(row, resultColumn(), text);
}

void RowTable::setToolTip(int, int, const QString &) {}
void RowTable::setRowEditor(int, const RowEditor &) {}

void RowTable::setImageFile(int row, int column, const QString &path)
{
    setCell(row, column, path);
}

} // namespace doc
