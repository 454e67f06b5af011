#pragma once
// The texts of a table's rows, packed: one block per row that holds where
// each cell ends (a byte each in most rows) and then every cell's UTF-16
// text back to back. A row of
// empty cells has no block. Big tables cost about the memory of their texts;
// rows appended in bulk (open, import) lie side by side in large slabs, a row
// changed or inserted later has an allocation of its own. A cell is read as
// a view on its block.

#include "document/doctable.h"

#include <QStringView>

#include <vector>

namespace doc {

class TextRows
{
public:
    explicit TextRows(int columns = 0) : m_columns(columns) {}
    TextRows(const TextRows &other);
    TextRows &operator=(const TextRows &other);
    TextRows(TextRows &&other) noexcept;
    TextRows &operator=(TextRows &&other) noexcept;
    ~TextRows();

    int columns() const { return m_columns; }
    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    void reserve(int n) { m_rows.reserve(size_t(n)); }

    // Empty outside the table. A view lives until the row is changed or removed.
    QStringView view(int row, int column) const;
    QString text(int row, int column) const { return view(row, column).toString(); }
    DocRow row(int r) const;

    // cells: `columns` views (missing cells of a shorter DocRow are empty).
    void append(const QStringView *cells);
    void append(const DocRow &row);
    // The rows of other after these, taken over rather than copied (copied
    // when its columns differ); other is left empty.
    void append(TextRows &&other);
    void insert(int pos, const DocRow &row);
    void set(int row, int column, QStringView text);
    // Row `row` becomes `cells` (`columns` views; they may point into the row).
    void setRow(int row, const QStringView *cells);
    void remove(int pos, int count = 1);
    void clear();
    // Row i becomes the old row order[i]; order is a permutation of 0 .. size - 1.
    void permute(const std::vector<int> &order);

    // UTF-16 bytes of every cell text.
    qint64 textBytes() const;

    DocRows toDocRows() const;
    static TextRows fromDocRows(int columns, const DocRows &rows);
    bool operator==(const TextRows &other) const;
    bool operator!=(const TextRows &other) const { return !(*this == other); }

private:
    char16_t *pack(const QStringView *cells, bool inSlab);
    char16_t *slabUnits(size_t units);
    // A row's block; one in a slab says so in its first unit and goes with its slab.
    static void release(char16_t *row);
    std::vector<char16_t *> m_rows;
    std::vector<char16_t *> m_slabs;
    size_t m_slabFree = 0; // units left in the last slab
    size_t m_slabSize = 0; // units of the last slab
    int m_columns = 0;
};

} // namespace doc
