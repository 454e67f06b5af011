#include "fiscalmemory/fmtypes.h"

#include "fiscalmemory/fmhex.h"

#include <QHashFunctions>
#include <QTimeZone>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {
constexpr size_t largePage = size_t(2) << 20;

// Memory that is never zeroed by us: fresh pages come zeroed already. Whole
// large pages come straight from the system, aligned, and are asked to be
// large pages, where a page of ordinary size costs a fault of its own.
void *allocate(size_t bytes)
{
    if (bytes < largePage) {
        void *p = std::malloc(bytes);
        if (!p)
            throw std::bad_alloc();
        return p;
    }
#ifdef Q_OS_LINUX
    void *mapped = mmap(nullptr, bytes + largePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const quintptr start = quintptr(mapped);
    const quintptr aligned = (start + largePage - 1) & ~quintptr(largePage - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    const quintptr tail = aligned + bytes;
    if (start + bytes + largePage > tail)
        munmap(reinterpret_cast<void *>(tail), start + bytes + largePage - tail);
    madvise(reinterpret_cast<void *>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<void *>(aligned);
#else
    void *p = std::malloc(bytes);
    if (!p)
        throw std::bad_alloc();
    return p;
#endif
}

void release(void *p, size_t bytes)
{
#ifdef Q_OS_LINUX
    if (bytes >= largePage) {
        munmap(p, bytes);
        return;
    }
#endif
    Q_UNUSED(bytes);
    std::free(p);
}

constexpr quint32 noText = 0xFFFFFFFFu;
constexpr quint32 longTextBit = 0x80000000u;
constexpr int positionBits = 21; // a block holds at most 2 MiB
constexpr quint32 positionMask = (1u << positionBits) - 1;
constexpr size_t blockLimit = size_t(1) << (31 - positionBits);
constexpr size_t largestBlock = size_t(1) << positionBits;
constexpr size_t firstBlock = 4096;
constexpr qsizetype longestInBlock = 4096; // characters; longer texts keep a string of their own

bool latin1(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}
}

// The texts of the lines of one walk: bytes in blocks that never move, each
// text a header (its length and whether it is of Latin-1 or UTF-16) and its
// characters. Names and labels met again are found by the address of the
// caller's string and its characters compared, so a label that a parser
// keeps for every record is stored once.
class FmLineArena
{
public:
    FmLineArena() = default;
    FmLineArena(const FmLineArena &) = delete;
    FmLineArena &operator=(const FmLineArena &) = delete;
    ~FmLineArena()
    {
        for (const Block &b : m_blocks)
            release(b.data, b.size);
    }

    quint32 add(QStringView text)
    {
        if (text.isEmpty())
            return noText;
        if (text.size() > longestInBlock)
            return addLong(text.toString());
        if (latin1(text)) {
            char *at = room(text.size(), false);
            if (!at)
                return addLong(text.toString());
            for (const QChar c : text)
                *at++ = char(c.unicode());
        } else {
            char *at = room(text.size(), true);
            if (!at)
                return addLong(text.toString());
            std::memcpy(at, text.utf16(), size_t(text.size()) * 2);
        }
        return m_lastRef;
    }

    quint32 add(QLatin1String text)
    {
        if (text.isEmpty())
            return noText;
        if (text.size() > longestInBlock)
            return addLong(QString(text));
        char *at = room(text.size(), false);
        if (!at)
            return addLong(QString(text));
        std::memcpy(at, text.data(), size_t(text.size()));
        return m_lastRef;
    }

    // The number of a name or label (not empty): the same string again,
    // as a parser keeps its labels, is kept once.
    quint32 intern(const QString &text)
    {
        const qsizetype n = text.size();
        const void *key = text.constData();
        Slot &slot = m_recent[quint32(quintptr(key) >> 4) * 0x9E3779B1u >> (32 - slotBits)];
        if (slot.generation == m_generation && slot.key == key && slot.size == n && equals(m_interned[slot.id], text))
            return slot.id;
        return internAgain(slot, text);
    }
    QString internedText(quint32 id) const { return text(m_interned[id]); }

    // The number of a date style, kept as a copy: the lines outlive the
    // parser whose style they name. A walk has one or two.
    quint32 dateStyle(const FmDateStyle &style)
    {
        if (m_lastStyle < m_styles.size() && m_styles[m_lastStyle] == style)
            return m_lastStyle;
        for (quint32 i = 0; i < m_styles.size(); ++i)
            if (m_styles[i] == style)
                return m_lastStyle = i;
        m_styles.push_back(style);
        return m_lastStyle = quint32(m_styles.size() - 1);
    }
    const FmDateStyle &dateStyleAt(quint32 id) const { return m_styles[id]; }

    QString text(quint32 ref) const
    {
        if (ref == noText)
            return QString();
        if (ref & longTextBit)
            return m_long[ref & ~longTextBit];
        const Text t = decode(ref);
        if (t.wide)
            return QString(reinterpret_cast<const QChar *>(t.chars), t.size);
        return QString::fromLatin1(t.chars, t.size);
    }

    bool isEmpty(quint32 ref) const { return ref == noText; }

    void reset()
    {
        for (size_t i = 1; i < m_blocks.size(); ++i)
            release(m_blocks[i].data, m_blocks[i].size);
        if (!m_blocks.empty()) {
            m_blocks.resize(1);
            m_blocks[0].used = 0;
        }
        m_long.clear();
        // The slots stay; their numbers are of the texts gone.
        m_interned.clear();
        std::fill(m_byContent.begin(), m_byContent.end(), ContentEntry());
        m_contentCount = 0;
        ++m_generation;
    }

private:
    struct Block
    {
        char *data;
        size_t size;
        size_t used;
    };
    struct Slot;
    // A text the quick look-up missed: one kept before under another
    // address (a label made again, a slot taken by another) is found by its
    // characters, so it is stored once.
    Q_NEVER_INLINE quint32 internAgain(Slot &slot, const QString &text)
    {
        // A buffer written again in place (a record's name with its number)
        // holds a new text: it is kept without a look-up of its own.
        if (slot.generation == m_generation && slot.key == text.constData()) {
            m_interned.push_back(add(QStringView(text)));
            slot = {text.constData(), text.size(), quint32(m_interned.size() - 1), m_generation};
            return slot.id;
        }
        if (m_byContent.empty())
            m_byContent.resize(1024);
        const quint32 hash = quint32(qHash(QStringView(text)));
        const size_t mask = m_byContent.size() - 1;
        size_t i = hash & mask;
        for (; m_byContent[i].idPlusOne; i = (i + 1) & mask) {
            const ContentEntry &e = m_byContent[i];
            if (e.hash == hash && equals(m_interned[e.idPlusOne - 1], text)) {
                slot = {text.constData(), text.size(), e.idPlusOne - 1, m_generation};
                return slot.id;
            }
        }
        m_interned.push_back(add(QStringView(text)));
        const quint32 id = quint32(m_interned.size() - 1);
        // The labels that recur are met early; a walk's stream of one-off
        // texts stops growing the table once it holds its share.
        if (m_contentCount < contentLimit) {
            m_byContent[i] = {hash, id + 1};
            if (2 * ++m_contentCount > m_byContent.size())
                growContentTable();
        }
        slot = {text.constData(), text.size(), id, m_generation};
        return id;
    }
    void growContentTable()
    {
        std::vector<ContentEntry> old(m_byContent.size() * 2);
        old.swap(m_byContent);
        const size_t mask = m_byContent.size() - 1;
        for (const ContentEntry &e : old) {
            if (!e.idPlusOne)
                continue;
            size_t i = e.hash & mask;
            while (m_byContent[i].idPlusOne)
                i = (i + 1) & mask;
            m_byContent[i] = e;
        }
    }
    struct ContentEntry
    {
        quint32 hash = 0;
        quint32 idPlusOne = 0; // 0: free
    };
    struct Text
    {
        const char *chars;
        qsizetype size;
        bool wide;
    };
    struct Slot
    {
        const void *key = nullptr;
        qsizetype size = 0;
        quint32 id = 0;
        quint32 generation = 0; // of the numbers: a slot of another names a text gone
    };
    static constexpr int slotBits = 10;
    static constexpr size_t slotCount = size_t(1) << slotBits;

    quint32 addLong(const QString &text)
    {
        m_long.push_back(text);
        return longTextBit | quint32(m_long.size() - 1);
    }

    // Room for the characters of a text after its header; null when the
    // arena has no block number left (the text then keeps a string).
    char *room(qsizetype chars, bool wide)
    {
        const size_t header = chars * 2 + 1 < 0x80 ? 1 : 2;
        const size_t need = header + 1 + size_t(chars) * (wide ? 2 : 1);
        if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < need) {
            if (m_blocks.size() >= blockLimit)
                return nullptr;
            const size_t size = m_blocks.empty() ? firstBlock : std::min(largestBlock, m_blocks.back().size * 2);
            m_blocks.push_back({static_cast<char *>(allocate(size)), size, 0});
        }
        Block &b = m_blocks.back();
        size_t at = b.used;
        m_lastRef = quint32((m_blocks.size() - 1) << positionBits) | quint32(at);
        const quint32 h = quint32(chars) * 2 + (wide ? 1 : 0);
        if (header == 1) {
            b.data[at++] = char(h);
        } else {
            b.data[at++] = char(0x80 | (h & 0x7F));
            b.data[at++] = char(h >> 7);
        }
        if (wide && (at & 1))
            ++at; // UTF-16 units on even addresses
        b.used = at + size_t(chars) * (wide ? 2 : 1);
        return b.data + at;
    }

    Text decode(quint32 ref) const
    {
        const Block &b = m_blocks[ref >> positionBits];
        size_t at = ref & positionMask;
        quint32 h = uchar(b.data[at++]);
        if (h & 0x80)
            h = (h & 0x7F) | quint32(uchar(b.data[at++])) << 7;
        const bool wide = h & 1;
        if (wide && (at & 1))
            ++at;
        return {b.data + at, qsizetype(h >> 1), wide};
    }

    // Whether the text of ref is s; met for every line, so Latin-1 texts
    // are compared eight characters at a time.
    bool equals(quint32 ref, const QString &s) const
    {
        if (ref & longTextBit)
            return m_long[ref & ~longTextBit] == s;
        const Text t = decode(ref);
        if (t.size != s.size())
            return false;
        if (t.wide)
            return std::memcmp(t.chars, s.constData(), size_t(t.size) * 2) == 0;
        const auto *latin = reinterpret_cast<const uchar *>(t.chars);
        const char16_t *units = reinterpret_cast<const char16_t *>(s.constData());
        const qsizetype n = t.size;
#ifdef __SSE2__
        // Eight characters at a time, the last eight overlapping the ones before.
        if (n >= 8) {
            const __m128i zero = _mm_setzero_si128();
            const auto eight = [&](qsizetype i) {
                const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(latin + i));
                const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
                return _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_unpacklo_epi8(bytes, zero), wide)) == 0xFFFF;
            };
            for (qsizetype i = 0; i + 8 < n; i += 8)
                if (!eight(i))
                    return false;
            return eight(n - 8);
        }
#endif
        for (qsizetype i = 0; i < n; ++i)
            if (latin[i] != units[i])
                return false;
        return true;
    }

    std::vector<Block> m_blocks;
    std::vector<QString> m_long;
    std::vector<quint32> m_interned;       // a text a number
    std::vector<ContentEntry> m_byContent; // the numbers by their texts' hash, open addressing
    size_t m_contentCount = 0;
    static constexpr size_t contentLimit = 16384;
    std::vector<FmDateStyle> m_styles; // stay when the texts go: a number names the same style
    quint32 m_lastStyle = 0;
    std::array<Slot, slotCount> m_recent{};
    quint32 m_generation = 1; // of the numbers: a slot of another is empty
    quint32 m_lastRef = noText;
};

namespace {
// A line in the stream: a byte of flags, the numbers of its name and label,
// its tags and date when it has them, then its value. Values of digits and
// a few signs go two characters a byte; other Latin-1 values as bytes; the
// rest, and long values, in the arena.
// A value kept as a number (NumberValue) is written when the line is read:
// its kind bits tell a decimal, a fixed-point number and a date's seconds
// (with the number of its style) apart.
enum LineFlag : quint8 { HasName = 1, HasLabel = 2, HasTags = 16, HasDate = 32, NumberValue = 64 };
enum ValueKind : quint8 {
    NoValue = 0,
    Latin1Value = 1,
    PackedValue = 2,
    ArenaValue = 3,
    DecimalValue = 4,    // NumberValue and 1 in the kind bits
    FixedPointValue = 5, // NumberValue and 2
    DateValue = 6        // NumberValue and 3
};
constexpr int valueShift = 2;
constexpr qsizetype longestInline = 255;
constexpr size_t longestLine = 1 + 5 + 5 + 10 + 10 + 5 + longestInline + 8;
constexpr int linesAnIndex = 16; // a position kept for every 16th line

constexpr char packedChars[17] = "0123456789.-: ,/";
struct PackCodes
{
    std::array<qint8, 128> code{};
    constexpr PackCodes()
    {
        for (size_t i = 0; i < code.size(); ++i)
            code[i] = -1;
        for (int i = 0; i < 16; ++i)
            code[size_t(uchar(packedChars[i]))] = qint8(i);
    }
};
constexpr PackCodes packCodes;

inline char *putVarint(char *at, quint64 v)
{
    while (v >= 0x80) {
        *at++ = char(v | 0x80);
        v >>= 7;
    }
    *at++ = char(v);
    return at;
}

inline const uchar *getVarint(const uchar *at, quint64 *v)
{
    quint64 out = 0;
    int shift = 0;
    while (*at & 0x80) {
        out |= quint64(*at++ & 0x7F) << shift;
        shift += 7;
    }
    *v = out | quint64(*at++) << shift;
    return at;
}

inline quint64 zigzag(qint64 v)
{
    return (quint64(v) << 1) ^ quint64(v >> 63);
}
inline qint64 unzigzag(quint64 v)
{
    return qint64(v >> 1) ^ -qint64(v & 1);
}

// How a value of n characters goes into the stream.
template <class Char> ValueKind kindOf(const Char *chars, qsizetype n)
{
    if (n == 0)
        return NoValue;
    if (n > longestInline)
        return ArenaValue;
    bool packs = true;
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = quint32(chars[i]);
        if (c > 0xFF)
            return ArenaValue;
        if (c >= 128 || packCodes.code[c] < 0)
            packs = false;
    }
    return packs && n > 1 ? PackedValue : Latin1Value;
}

template <class Char> char *putInline(char *at, ValueKind kind, const Char *chars, qsizetype n)
{
    at = putVarint(at, quint64(n));
    if (kind == Latin1Value) {
        for (qsizetype i = 0; i < n; ++i)
            *at++ = char(quint32(chars[i]));
        return at;
    }
    for (qsizetype i = 0; i < n; i += 2) {
        const int high = packCodes.code[quint32(chars[i])];
        const int low = i + 1 < n ? packCodes.code[quint32(chars[i + 1])] : 0;
        *at++ = char(high << 4 | low);
    }
    return at;
}

// A line as the stream holds it, its texts still numbers.
struct Parsed
{
    quint8 flags = 0;
    quint32 name = 0;
    quint32 label = 0;
    qint32 tag1 = 0;
    qint32 tag2 = -1;
    qint64 msecs = 0;
    ValueKind kind = NoValue;
    qsizetype valueChars = 0;
    const uchar *valueBytes = nullptr;
    quint32 valueRef = 0;
    quint64 magnitude = 0; // of a number
    quint32 decimals = 0;  // of a fixed-point number, its sign in the low bit; a date's style
    size_t idsEnd = 0;     // bytes: after the name and label
    size_t valueStart = 0; // after the tags and date
    size_t length = 0;
};

Parsed parse(const uchar *line)
{
    Parsed p;
    const uchar *at = line;
    p.flags = *at++;
    quint64 v = 0;
    if (p.flags & HasName) {
        at = getVarint(at, &v);
        p.name = quint32(v);
    }
    if (p.flags & HasLabel) {
        at = getVarint(at, &v);
        p.label = quint32(v);
    }
    p.idsEnd = size_t(at - line);
    if (p.flags & HasTags) {
        at = getVarint(at, &v);
        p.tag1 = qint32(unzigzag(v));
        at = getVarint(at, &v);
        p.tag2 = qint32(unzigzag(v));
    }
    if (p.flags & HasDate) {
        at = getVarint(at, &v);
        p.msecs = unzigzag(v);
    }
    p.valueStart = size_t(at - line);
    p.kind = ValueKind((p.flags >> valueShift) & 3);
    if (p.flags & NumberValue) {
        p.kind = p.kind == 1 ? DecimalValue : p.kind == 2 ? FixedPointValue : DateValue;
        at = getVarint(at, &p.magnitude);
        if (p.kind != DecimalValue) {
            at = getVarint(at, &v);
            p.decimals = quint32(v);
        }
    } else if (p.kind == ArenaValue) {
        at = getVarint(at, &v);
        p.valueRef = quint32(v);
    } else if (p.kind != NoValue) {
        at = getVarint(at, &v);
        p.valueChars = qsizetype(v);
        p.valueBytes = at;
        at += p.kind == Latin1Value ? p.valueChars : (p.valueChars + 1) / 2;
    }
    p.length = size_t(at - line);
    return p;
}
}

namespace {
// The flags, names and numbers of a line into out; the value follows.
char *putHead(char *out, quint8 flags, quint32 name, quint32 label)
{
    *out++ = char(flags);
    if (flags & HasName)
        out = putVarint(out, name);
    if (flags & HasLabel)
        out = putVarint(out, label);
    return out;
}

char *putNumbers(char *out, quint8 flags, int tag1, int tag2, qint64 msecs)
{
    if (flags & HasTags) {
        out = putVarint(out, zigzag(tag1));
        out = putVarint(out, zigzag(tag2));
    }
    if (flags & HasDate)
        out = putVarint(out, zigzag(msecs));
    return out;
}

quint8 numberFlags(int tag1, int tag2, const QDateTime &date)
{
    return quint8((tag1 != 0 || tag2 != -1 ? HasTags : 0) | (date.isValid() ? HasDate : 0));
}
}

// The lines of a list: a stream of bytes in blocks that never move (a line
// never spans two), with the position of every 16th line. The line read
// last is remembered, so that reading the lines in order costs one step each.
class FmReportLines::Store
{
public:
    Store() = default;
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;
    ~Store()
    {
        for (const Block &b : blocks)
            release(b.data, b.size);
    }

    FmLineArena &texts()
    {
        if (!arena)
            arena = std::make_shared<FmLineArena>();
        return *arena;
    }

    const uchar *lineAt(quint32 position) const
    {
        return reinterpret_cast<const uchar *>(blocks[position >> positionBits].data) + (position & positionMask);
    }

    quint32 after(quint32 position, size_t length) const
    {
        const size_t block = position >> positionBits;
        const size_t end = (position & positionMask) + length;
        if (end == blocks[block].used && block < writeBlock)
            return quint32((block + 1) << positionBits);
        return position + quint32(length);
    }

    quint32 positionOf(qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < size);
        quint32 position;
        qsizetype line;
        if (cursorLine >= 0 && cursorLine <= i && i - cursorLine < linesAnIndex) {
            position = cursorPosition;
            line = cursorLine;
        } else {
            position = index[size_t(i / linesAnIndex)];
            line = i - i % linesAnIndex;
        }
        for (; line < i; ++line)
            position = after(position, parse(lineAt(position)).length);
        cursorLine = i;
        cursorPosition = position;
        return position;
    }

    Parsed parsed(qsizetype i) const { return parse(lineAt(positionOf(i))); }

    // A block with room for n more bytes to write to.
    void roomFor(size_t n)
    {
        if (!blocks.empty() && blocks[writeBlock].size - blocks[writeBlock].used >= n)
            return;
        if (!blocks.empty())
            ++writeBlock;
        if (writeBlock == blocks.size()) {
            if (blocks.size() >= blockLimit)
                qFatal("report lines: no room left");
            const size_t size = blocks.empty() ? firstBlock : std::min(largestBlock, blocks.back().size * 2);
            blocks.push_back({static_cast<char *>(allocate(std::max(size, n))), std::max(size, n), 0});
        }
    }

    // A new line is written in place, at beginLine(), and counted by endLine.
    char *beginLine()
    {
        roomFor(longestLine);
        Block &b = blocks[writeBlock];
        return b.data + b.used;
    }
    void endLine(const char *end)
    {
        Block &b = blocks[writeBlock];
        if (size % linesAnIndex == 0)
            index.push_back(quint32(writeBlock << positionBits) | quint32(b.used));
        b.used = size_t(end - b.data);
        ++size;
    }

    void appendEncoded(const char *bytes, size_t n)
    {
        roomFor(n);
        Block &b = blocks[writeBlock];
        std::memcpy(b.data + b.used, bytes, n);
        endLine(b.data + b.used + n);
    }

    // Keeps the lines before line (at position) alone.
    void truncate(qsizetype line, quint32 position)
    {
        const size_t block = position >> positionBits;
        blocks[block].used = position & positionMask;
        for (size_t b = block + 1; b < blocks.size(); ++b)
            blocks[b].used = 0;
        writeBlock = block;
        size = line;
        index.resize(size_t((line + linesAnIndex - 1) / linesAnIndex));
        cursorLine = -1;
    }

    void clear()
    {
        for (Block &b : blocks)
            b.used = 0;
        writeBlock = 0;
        size = 0;
        index.clear();
        cursorLine = -1;
    }

    // The encoded lines from line on, one after the other.
    QByteArray rawFrom(qsizetype line, std::vector<size_t> *lengths) const
    {
        QByteArray out;
        if (line >= size)
            return out;
        quint32 position = positionOf(line);
        for (qsizetype i = line; i < size; ++i) {
            const size_t n = parse(lineAt(position)).length;
            out.append(reinterpret_cast<const char *>(lineAt(position)), qsizetype(n));
            lengths->push_back(n);
            position = after(position, n);
        }
        return out;
    }

    void appendRaw(const QByteArray &bytes, const std::vector<size_t> &lengths)
    {
        size_t at = 0;
        for (const size_t n : lengths) {
            appendEncoded(bytes.constData() + at, n);
            at += n;
        }
    }

    // The lines from to to of other, whose texts are in this arena too.
    void appendLinesOf(const Store &other, qsizetype from, qsizetype to)
    {
        if (from >= to)
            return;
        quint32 position = other.positionOf(from);
        for (qsizetype i = from; i < to; ++i) {
            const uchar *line = other.lineAt(position);
            const size_t n = parse(line).length;
            appendEncoded(reinterpret_cast<const char *>(line), n);
            position = other.after(position, n);
        }
    }

    template <class Char>
    void appendLine(const QString &recordName, const QString &label, const Char *value, qsizetype n, QStringView wide,
                    int tag1 = 0, int tag2 = -1, const QDateTime *date = nullptr)
    {
        FmLineArena &t = texts();
        const ValueKind kind = kindOf(value, n);
        const quint8 numbers = date ? numberFlags(tag1, tag2, *date) : quint8(0);
        const quint8 flags = quint8((recordName.isEmpty() ? 0 : HasName) | (label.isEmpty() ? 0 : HasLabel)
                                    | kind << valueShift | numbers);
        const quint32 name = recordName.isEmpty() ? 0 : t.intern(recordName);
        const quint32 labelId = label.isEmpty() ? 0 : t.intern(label);
        const quint32 arenaValue = kind != ArenaValue ? 0
            : wide.isNull()                           ? t.add(QLatin1String(reinterpret_cast<const char *>(value), n))
                                                      : t.add(wide);
        char *const line = beginLine();
        char *at = putHead(line, flags, name, labelId);
        if (numbers)
            at = putNumbers(at, flags, tag1, tag2, numbers & HasDate ? date->toMSecsSinceEpoch() : 0);
        if (kind == ArenaValue)
            at = putVarint(at, arenaValue);
        else if (kind != NoValue)
            at = putInline(at, kind, value, n);
        endLine(at);
    }

    // A line whose value is a number, written when it is read.
    void appendNumber(const QString &recordName, const QString &label, ValueKind kind, quint64 magnitude,
                      quint32 decimals, int tag2 = -1, const QDateTime *date = nullptr)
    {
        FmLineArena &t = texts();
        const quint8 numbers = date ? numberFlags(0, tag2, *date) : quint8(0);
        const quint8 flags = quint8((recordName.isEmpty() ? 0 : HasName) | (label.isEmpty() ? 0 : HasLabel)
                                    | NumberValue | (kind - DecimalValue + 1) << valueShift | numbers);
        const quint32 name = recordName.isEmpty() ? 0 : t.intern(recordName);
        const quint32 labelId = label.isEmpty() ? 0 : t.intern(label);
        char *at = putHead(beginLine(), flags, name, labelId);
        if (numbers)
            at = putNumbers(at, flags, 0, tag2, numbers & HasDate ? date->toMSecsSinceEpoch() : 0);
        at = putVarint(at, magnitude);
        if (kind != DecimalValue)
            at = putVarint(at, decimals);
        endLine(at);
    }

    void appendDate(const QString &recordName, const QString &label, const FmDateField &value, int tag2 = -1,
                    const QDateTime *date = nullptr)
    {
        if (value.style) {
            appendNumber(recordName, label, DateValue, quint64(value.seconds), texts().dateStyle(*value.style), tag2,
                         date);
            return;
        }
        const QString &text = value.text;
        if (date)
            appendLine(recordName, label, text.utf16(), text.size(), QStringView(text), 0, tag2, date);
        else
            appendLine(recordName, label, text.utf16(), text.size(), QStringView(text));
    }

    // Line i again with these numbers.
    void setNumbers(qsizetype i, std::optional<int> tag1, int tag2, const QDateTime &date)
    {
        std::vector<size_t> lengths;
        const QByteArray tail = rawFrom(i + 1, &lengths);
        const quint32 position = positionOf(i);
        const uchar *from = lineAt(position);
        const Parsed p = parse(from);
        const int first = tag1 ? *tag1 : p.tag1;
        const qint64 msecs = date.isValid() ? date.toMSecsSinceEpoch() : 0;
        const quint8 flags = quint8((p.flags & ~(HasTags | HasDate)) | numberFlags(first, tag2, date));
        char out[longestLine];
        char *at = out;
        *at++ = char(flags);
        std::memcpy(at, from + 1, p.idsEnd - 1);
        at += p.idsEnd - 1;
        at = putNumbers(at, flags, first, tag2, msecs);
        std::memcpy(at, from + p.valueStart, p.length - p.valueStart);
        at += p.length - p.valueStart;
        truncate(i, position);
        appendEncoded(out, size_t(at - out));
        appendRaw(tail, lengths);
    }

    QString nameOf(const Parsed &p) const { return p.flags & HasName ? arena->internedText(p.name) : QString(); }
    QString labelOf(const Parsed &p) const { return p.flags & HasLabel ? arena->internedText(p.label) : QString(); }
    QString valueOf(const Parsed &p) const
    {
        char digits[fixedPointChars];
        switch (p.kind) {
        case NoValue: return QString();
        case DecimalValue: return QString::fromLatin1(digits, writeDecimal(digits, p.magnitude));
        case FixedPointValue:
            return QString::fromLatin1(digits,
                                       writeFixedPoint(digits, p.magnitude, p.decimals & 1, int(p.decimals >> 1)));
        case DateValue: {
            char16_t date[fmDateRoom];
            const int n = writeFmDate(arena->dateStyleAt(p.decimals), qint64(p.magnitude), date);
            return QString(reinterpret_cast<const QChar *>(date), n);
        }
        case ArenaValue: return arena->text(p.valueRef);
        case Latin1Value: return QString::fromLatin1(reinterpret_cast<const char *>(p.valueBytes), p.valueChars);
        case PackedValue: break;
        }
        QString out(p.valueChars, Qt::Uninitialized);
        QChar *at = out.data();
        for (qsizetype i = 0; i < p.valueChars; ++i) {
            const uchar b = p.valueBytes[i / 2];
            at[i] = QLatin1Char(packedChars[i % 2 ? b & 0xF : b >> 4]);
        }
        return out;
    }

    struct Block
    {
        char *data;
        size_t size;
        size_t used;
    };
    std::shared_ptr<FmLineArena> arena;
    std::vector<Block> blocks;
    size_t writeBlock = 0;
    std::vector<quint32> index;
    qsizetype size = 0;
    mutable qsizetype cursorLine = -1;
    mutable quint32 cursorPosition = 0;
};

FmReportLines::FmReportLines() = default;

FmReportLines::FmReportLines(std::initializer_list<FmReportLine> lines)
{
    for (const FmReportLine &l : lines)
        append(l);
}

FmReportLines::FmReportLines(const FmReportLines &other)
{
    *this = other;
}

FmReportLines::FmReportLines(FmReportLines &&other) noexcept = default;

FmReportLines &FmReportLines::operator=(const FmReportLines &other)
{
    if (this == &other)
        return *this;
    clear();
    if (!other.m_store)
        return *this;
    // Its texts never change: the copy reads the same arena.
    store().arena = other.m_store->arena;
    m_store->appendLinesOf(*other.m_store, 0, other.m_store->size);
    return *this;
}

FmReportLines &FmReportLines::operator=(FmReportLines &&other) noexcept = default;

FmReportLines::~FmReportLines() = default;

FmReportLines::Store &FmReportLines::store()
{
    if (!m_store)
        m_store = std::make_unique<Store>();
    return *m_store;
}

FmReportLines FmReportLines::sharingTextsWith(const FmReportLines &other)
{
    FmReportLines &from = const_cast<FmReportLines &>(other);
    from.store().texts();
    FmReportLines lines;
    lines.store().arena = from.m_store->arena;
    return lines;
}

qsizetype FmReportLines::size() const
{
    return m_store ? m_store->size : 0;
}

FmReportLine FmReportLines::at(qsizetype i) const
{
    const Store &s = *m_store;
    const Parsed p = s.parsed(i);
    FmReportLine line(s.nameOf(p), s.labelOf(p), s.valueOf(p));
    line.tag1 = p.tag1;
    line.tag2 = p.tag2;
    if (p.flags & HasDate)
        line.date = QDateTime::fromMSecsSinceEpoch(p.msecs, Qt::UTC);
    return line;
}

QString FmReportLines::recordNameAt(qsizetype i) const
{
    return m_store->nameOf(m_store->parsed(i));
}

QString FmReportLines::labelAt(qsizetype i) const
{
    return m_store->labelOf(m_store->parsed(i));
}

QString FmReportLines::valueAt(qsizetype i) const
{
    return m_store->valueOf(m_store->parsed(i));
}

bool FmReportLines::hasRecordName(qsizetype i) const
{
    return m_store->parsed(i).flags & HasName;
}

bool FmReportLines::hasText(qsizetype i) const
{
    const Parsed p = m_store->parsed(i);
    return (p.flags & HasLabel) || p.kind != NoValue;
}

void FmReportLines::emplaceBack()
{
    const char empty = 0;
    store().appendEncoded(&empty, 1);
}

void FmReportLines::emplaceBack(const QString &recordName, const QString &label, const QString &value)
{
    emplaceBack(recordName, label, QStringView(value));
}

void FmReportLines::emplaceBack(const QString &recordName, const QString &label, QLatin1String value)
{
    store().appendLine(recordName, label, reinterpret_cast<const uchar *>(value.data()), value.size(), QStringView());
}

void FmReportLines::emplaceBack(const QString &recordName, const QString &label, QStringView value)
{
    store().appendLine(recordName, label, value.utf16(), value.size(), value);
}

void FmReportLines::emplaceDecimal(const QString &recordName, const QString &label, quint64 value)
{
    store().appendNumber(recordName, label, DecimalValue, value, 0);
}

void FmReportLines::emplaceFixedPoint(const QString &recordName, const QString &label, quint64 magnitude, bool negative,
                                      int decimals)
{
    // As writeFixedPoint reads them: no sign for zero, 0 to 30 places.
    const quint32 places = quint32(qBound(0, decimals, 30));
    store().appendNumber(recordName, label, FixedPointValue, magnitude,
                         places << 1 | (negative && magnitude != 0 ? 1 : 0));
}

void FmReportLines::emplaceBack(const QString &recordName, const QString &label, const FmDateField &value)
{
    store().appendDate(recordName, label, value);
}

void FmReportLines::emplaceBack(const QString &recordName, const QString &label, const FmDateField &value, int tag2,
                                const QDateTime &date)
{
    store().appendDate(recordName, label, value, tag2, &date);
}

void FmReportLines::append(const FmReportLine &line)
{
    store().appendLine(line.recordName, line.label, line.value.utf16(), line.value.size(), QStringView(line.value),
                       line.tag1, line.tag2, &line.date);
}

void FmReportLines::emplaceBack(const QString &recordName, const QString &label, const QString &value, int tag2,
                                const QDateTime &date)
{
    store().appendLine(recordName, label, value.utf16(), value.size(), QStringView(value), 0, tag2, &date);
}

void FmReportLines::append(const FmReportLines &lines)
{
    if (!lines.m_store || lines.isEmpty())
        return;
    if (&lines == this) {
        const FmReportLines copy = lines;
        append(copy);
        return;
    }
    Store &s = store();
    if (!s.arena || s.arena == lines.m_store->arena) {
        s.arena = lines.m_store->arena;
        s.appendLinesOf(*lines.m_store, 0, lines.size());
        return;
    }
    for (qsizetype i = 0; i < lines.size(); ++i)
        append(lines.at(i));
}

void FmReportLines::append(const QList<FmReportLine> &lines)
{
    for (const FmReportLine &l : lines)
        append(l);
}

void FmReportLines::append(FmReportLines &&from)
{
    if (&from == this) {
        append(static_cast<const FmReportLines &>(from));
        return;
    }
    if (isEmpty() && (!m_store || !m_store->arena || !from.m_store || m_store->arena == from.m_store->arena)) {
        std::swap(m_store, from.m_store);
        from.clear();
        return;
    }
    append(static_cast<const FmReportLines &>(from));
    from.clear();
}

void FmReportLines::insert(qsizetype i, const FmReportLine &line)
{
    Q_ASSERT(i >= 0 && i <= size());
    if (i == size()) {
        append(line);
        return;
    }
    Store &s = *m_store;
    std::vector<size_t> lengths;
    const QByteArray tail = s.rawFrom(i, &lengths);
    s.truncate(i, s.positionOf(i));
    append(line);
    m_store->appendRaw(tail, lengths);
}

void FmReportLines::setTags(qsizetype i, int tag2, const QDateTime &date)
{
    m_store->setNumbers(i, std::nullopt, tag2, date);
}

FmReportLines FmReportLines::mid(qsizetype pos, qsizetype length) const
{
    FmReportLines out;
    if (!m_store)
        return out;
    const qsizetype from = qBound(qsizetype(0), pos, size());
    const qsizetype to = length < 0 ? size() : qBound(from, from + length, size());
    out.store().arena = m_store->arena;
    out.m_store->appendLinesOf(*m_store, from, to);
    return out;
}

void FmReportLines::removeLast()
{
    Q_ASSERT(size() > 0);
    m_store->truncate(size() - 1, m_store->positionOf(size() - 1));
}

void FmReportLines::clear()
{
    // Lists of a walk are cleared record after record: that costs nothing.
    if (!m_store || m_store->size == 0)
        return;
    m_store->clear(); // its blocks stay for the next lines
    // The texts go with the last list that reads them; a shared arena
    // stays, it is the walk's.
    if (m_store->arena && m_store->arena.use_count() == 1)
        m_store->arena->reset();
}

void FmReportLines::reserve(qsizetype count)
{
    Q_UNUSED(count);
}

QList<FmReportLine> FmReportLines::toList() const
{
    QList<FmReportLine> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}

bool FmReportLines::operator==(const FmReportLines &other) const
{
    if (size() != other.size())
        return false;
    for (qsizetype i = 0; i < size(); ++i)
        if (!(at(i) == other.at(i)))
            return false;
    return true;
}
