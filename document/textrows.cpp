/*
 * Packs each table row into one block and reads its cells back as views on that block. pack() lays
 * out every new block: append() asks it for slab room, insert() and setRow() for an allocation of
 * the row's own, and release() tells the two apart by the mark. Slab blocks are freed with their
 * slabs, in clear(). m_slabFree and m_slabSize describe the last slab only, so code that changes
 * m_slabs must keep them in step. A null entry in m_rows is a row of empty cells.
 */
#include "document/textrows.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace doc {

namespace {

// A block: one unit saying how wide the ends are, the end of each cell
// counted from the start of the text, then the text. Most rows are shorter
// than 255 units and take a byte an end; longer ones a unit or two.
enum : char16_t { byteEnds = 0, unitEnds = 1, wideEnds = 2 };
// Marked in the first unit beside the kind: the block lies in a slab.
constexpr char16_t inSlabMark = 0x100;

inline char16_t kindOf(const char16_t *b)
{
    return char16_t(b[0] & ~inSlabMark);
}

inline size_t endsUnits(char16_t kind, int columns)
{
    switch (kind) {
    case byteEnds: return (size_t(columns) + 1) / 2;
    case unitEnds: return size_t(columns);
    default: return 2 * size_t(columns);
    }
}

inline quint32 endAt(const char16_t *b, int column)
{
    switch (kindOf(b)) {
    case byteEnds: return reinterpret_cast<const quint8 *>(b + 1)[column];
    case unitEnds: return b[1 + column];
    default: {
        quint32 v;
        // Copied out because a block in a slab is only sure to be aligned for two-byte units, not
        // for a four-byte read.
        std::memcpy(&v, b + 1 + 2 * column, sizeof v);
        return v;
    }
    }
}

inline const char16_t *textOf(const char16_t *b, int columns)
{
    return b + 1 + endsUnits(kindOf(b), columns);
}

inline size_t blockUnits(const char16_t *b, int columns)
{
    // The last end is the length of the whole text, so this needs at least one column. pack()
    // makes no block for 0 columns.
    return size_t(textOf(b, columns) - b) + endAt(b, columns - 1);
}

char16_t *copyBlock(const char16_t *b, int columns)
{
    if (!b)
        return nullptr;
    const size_t units = blockUnits(b, columns);
    auto *c = static_cast<char16_t *>(std::malloc(units * sizeof(char16_t)));
    if (!c)
        throw std::bad_alloc();
    std::memcpy(c, b, units * sizeof(char16_t));
    // The copy is malloc'ed, so the mark must go: with it release() would skip the block and leak
    // it.
    c[0] = kindOf(b); // a block of its own
    return c;
}

const QString noText;

} // namespace

TextRows::TextRows(const TextRows &o) : m_columns(o.m_columns)
{
    m_rows.reserve(o.m_rows.size());
    for (const char16_t *b : o.m_rows)
        m_rows.push_back(copyBlock(b, m_columns));
}

TextRows &TextRows::operator=(const TextRows &o)
{
    if (this != &o) {
        // Copied in full before anything here is dropped, so a failed allocation leaves this table
        // as it was.
        TextRows copy(o);
        *this = std::move(copy);
    }
    return *this;
}

TextRows::TextRows(TextRows &&o) noexcept
    : m_rows(std::move(o.m_rows)), m_slabs(std::move(o.m_slabs)), m_slabFree(o.m_slabFree), m_slabSize(o.m_slabSize),
      m_columns(o.m_columns)
{
    // The source must keep no pointers, or its destructor would free these blocks again. Its slab
    // size may stay: with no slabs slabUnits() starts over at 2048.
    o.m_rows.clear();
    o.m_slabs.clear();
    o.m_slabFree = 0;
}

TextRows &TextRows::operator=(TextRows &&o) noexcept
{
    if (this != &o) {
        clear();
        m_rows = std::move(o.m_rows);
        m_slabs = std::move(o.m_slabs);
        m_slabFree = o.m_slabFree;
        m_slabSize = o.m_slabSize;
        m_columns = o.m_columns;
        o.m_rows.clear();
        o.m_slabs.clear();
        o.m_slabFree = 0;
    }
    return *this;
}

TextRows::~TextRows()
{
    clear();
}

QStringView TextRows::view(int row, int column) const
{
    if (row < 0 || row >= size() || column < 0 || column >= m_columns)
        return QStringView();
    const char16_t *b = m_rows[size_t(row)];
    if (!b)
        return QStringView();
    // A cell starts where the one before it ends. Cells "ab", "", "cde" have the ends 2, 2, 5:
    // column 1 spans 2 to 2 and is empty, column 2 spans 2 to 5.
    const quint32 from = column == 0 ? 0 : endAt(b, column - 1);
    const quint32 to = endAt(b, column);
    return QStringView(textOf(b, m_columns) + from, qsizetype(to - from));
}

DocRow TextRows::row(int r) const
{
    DocRow out;
    out.reserve(m_columns);
    for (int c = 0; c < m_columns; ++c) {
        const QStringView v = view(r, c);
        out.append(v.isEmpty() ? QString() : v.toString());
    }
    return out;
}

void TextRows::release(char16_t *row)
{
    if (row && !(row[0] & inSlabMark))
        std::free(row);
}

// Room for a block in the last slab, or a new slab.
char16_t *TextRows::slabUnits(size_t units)
{
    // A block never spans two slabs; the rest of the old slab stays unused. pack() asks for at
    // most 2048 units, the size of the smallest slab, so a new one has room.
    if (m_slabs.empty() || m_slabFree < units) {
        // Small tables take little: 4 KiB first, growing to 64 KiB.
        m_slabSize = m_slabs.empty() ? 2048 : std::min<size_t>(32768, 2 * m_slabSize);
        auto *s = static_cast<char16_t *>(std::malloc(m_slabSize * sizeof(char16_t)));
        if (!s)
            throw std::bad_alloc();
        m_slabs.push_back(s);
        m_slabFree = m_slabSize;
    }
    char16_t *b = m_slabs.back() + (m_slabSize - m_slabFree);
    m_slabFree -= units;
    return b;
}

// Returns null when all cells are empty. For "ab", "", "cde" the total is 5, the ends take a byte
// each in (3 + 1) / 2 = 2 units, head is 3 and the block 8 units.
char16_t *TextRows::pack(const QStringView *cells, bool inSlab)
{
    size_t total = 0;
    for (int c = 0; c < m_columns; ++c)
        total += size_t(cells[c].size());
    if (total == 0 || m_columns == 0)
        return nullptr;
    // The total is the last and largest end, so it alone picks the width: 254 still goes into
    // bytes, 255 into units, 65535 into two units.
    const char16_t kind = total < 0xFF ? byteEnds : total < 0xFFFF ? unitEnds : wideEnds;
    const size_t head = 1 + endsUnits(kind, m_columns);
    // A long row has a block of its own.
    inSlab = inSlab && head + total <= 2048;
    auto *b =
        inSlab ? slabUnits(head + total) : static_cast<char16_t *>(std::malloc((head + total) * sizeof(char16_t)));
    if (!b)
        throw std::bad_alloc();
    b[0] = char16_t(kind | (inSlab ? inSlabMark : 0));
    auto *bytes = reinterpret_cast<quint8 *>(b + 1);
    char16_t *text = b + head;
    quint32 end = 0;
    for (int c = 0; c < m_columns; ++c) {
        const qsizetype n = cells[c].size();
        // An empty view may hold a null pointer, which memcpy must not get even for no bytes.
        if (n > 0)
            std::memcpy(text + end, cells[c].utf16(), size_t(n) * sizeof(char16_t));
        end += quint32(n);
        if (kind == byteEnds)
            bytes[c] = quint8(end);
        else if (kind == unitEnds)
            b[1 + c] = char16_t(end);
        else
            std::memcpy(b + 1 + 2 * c, &end, sizeof end);
    }
    return b;
}

void TextRows::append(const QStringView *cells)
{
    m_rows.push_back(nullptr);
    m_rows.back() = pack(cells, true);
}

namespace {
// Views on a DocRow's cells, empty past its end.
struct RowViews
{
    RowViews(const DocRow &row, int columns) : v(size_t(columns))
    {
        for (int c = 0; c < columns; ++c)
            v[size_t(c)] = c < row.size() ? QStringView(row.at(c)) : QStringView(noText);
    }
    std::vector<QStringView> v;
};
} // namespace

void TextRows::append(const DocRow &row)
{
    const RowViews views(row, m_columns);
    append(views.v.data());
}

void TextRows::append(TextRows &&o)
{
    if (&o == this)
        return;
    // A block can only be read with the column count it was packed for, so these rows are packed
    // again: missing cells become empty, surplus ones are dropped.
    if (o.m_columns != m_columns) {
        for (int r = 0; r < o.size(); ++r)
            append(o.row(r));
        o.clear();
        return;
    }
    if (m_rows.empty() && m_slabs.empty()) {
        *this = std::move(o);
        return;
    }
    m_rows.insert(m_rows.end(), o.m_rows.begin(), o.m_rows.end());
    // Without slabs in o, the last slab here goes on filling and its counters must stay.
    if (!o.m_slabs.empty()) {
        // Its last slab goes on filling: it becomes the last one here.
        m_slabs.insert(m_slabs.end(), o.m_slabs.begin(), o.m_slabs.end());
        m_slabFree = o.m_slabFree;
        m_slabSize = o.m_slabSize;
    }
    o.m_rows.clear();
    o.m_slabs.clear();
    o.m_slabFree = 0;
}

void TextRows::insert(int pos, const DocRow &row)
{
    pos = qBound(0, pos, size());
    const RowViews views(row, m_columns);
    char16_t *b = pack(views.v.data(), false);
    m_rows.insert(m_rows.begin() + pos, b);
}

void TextRows::set(int row, int column, QStringView text)
{
    if (row < 0 || row >= size() || column < 0 || column >= m_columns)
        return;
    if (view(row, column) == text)
        return;
    QVarLengthArray<QStringView, 64> cells(m_columns);
    for (int c = 0; c < m_columns; ++c)
        cells[c] = c == column ? text : view(row, c);
    setRow(row, cells.constData());
}

void TextRows::setRow(int row, const QStringView *cells)
{
    if (row < 0 || row >= size())
        return;
    // Packed before the old block goes: the views may be into it.
    char16_t *b = pack(cells, false);
    release(m_rows[size_t(row)]);
    m_rows[size_t(row)] = b;
}

void TextRows::remove(int pos, int count)
{
    if (pos < 0 || count <= 0 || pos >= size())
        return;
    count = qMin(count, size() - pos);
    // release() passes over slab blocks; their units stay taken until clear().
    for (int i = pos; i < pos + count; ++i)
        release(m_rows[size_t(i)]);
    m_rows.erase(m_rows.begin() + pos, m_rows.begin() + pos + count);
}

void TextRows::clear()
{
    for (char16_t *b : m_rows)
        release(b);
    m_rows.clear();
    for (char16_t *s : m_slabs)
        std::free(s);
    m_slabs.clear();
    m_slabFree = 0;
}

// Only the pointers move, so views stay valid. An index given twice would put one block into two
// rows, and one outside a slab would be freed twice.
void TextRows::permute(const std::vector<int> &order)
{
    std::vector<char16_t *> moved;
    moved.reserve(m_rows.size());
    for (int from : order)
        moved.push_back(m_rows[size_t(from)]);
    m_rows.swap(moved);
}

qint64 TextRows::textBytes() const
{
    qint64 n = 0;
    for (const char16_t *r : m_rows)
        if (const char16_t *b = r)
            n += qint64(endAt(b, m_columns - 1)) * qint64(sizeof(char16_t));
    return n;
}

DocRows TextRows::toDocRows() const
{
    DocRows out;
    out.reserve(size());
    for (int r = 0; r < size(); ++r)
        out.append(row(r));
    return out;
}

TextRows TextRows::fromDocRows(int columns, const DocRows &rows)
{
    TextRows t(columns);
    t.reserve(rows.size());
    for (const DocRow &r : rows)
        t.append(r);
    return t;
}

// Compares the cell texts, not the blocks: equal rows may differ in the slab mark.
bool TextRows::operator==(const TextRows &o) const
{
    if (m_columns != o.m_columns || size() != o.size())
        return false;
    for (int r = 0; r < size(); ++r)
        for (int c = 0; c < m_columns; ++c)
            if (view(r, c) != o.view(r, c))
                return false;
    return true;
}

} // namespace doc
