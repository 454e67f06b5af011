#include "fiscalmemory/fmtypes.h"

#include "fiscalmemory/fmhex.h"

#include <QHashFunctions>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace {
// A block's bytes, not zeroed: every byte of a line or text is written
// before it is read.
char *allocate(size_t bytes)
{
    return new char[bytes];
}

void release(char *p)
{
    delete[] p;
}

constexpr quint32 noText = 0xFFFFFFFFu;
constexpr quint32 longTextBit = 0x80000000u;
constexpr int positionBits = 21; // a block holds at most 2 MiB
constexpr quint32 positionMask = (1u << positionBits) - 1;
constexpr size_t blockLimit = size_t(1) << (31 - positionBits);
constexpr size_t largestBlock = size_t(1) << positionBits;
constexpr size_t firstBlock = 4096;
constexpr qsizetype longestInBlock = 4096; // characters; longer texts keep a string of their own
// Bytes past a text's end that its writers may read or write: whole
// sixteens at a time are cheaper than counting out the last few.
constexpr size_t slack = 16;

// Characters that pack two to a byte, in the order of their nibbles: ','
// to ':' as they follow in Latin-1, then the space. Values of other
// characters pack when they are all hex digits (digests, card numbers).
constexpr char packedChars[17] = ",-./0123456789: ";
constexpr char hexChars[17] = "0123456789ABCDEF";

// The nibble of each byte that packs (its place in the alphabet); notPacked
// for the others.
constexpr uchar notPacked = 0x10;
constexpr std::array<uchar, 256> codesOf(const char (&alphabet)[17])
{
    std::array<uchar, 256> codes{};
    codes.fill(notPacked);
    for (uchar nibble = 0; nibble < 16; ++nibble)
        codes[uchar(alphabet[nibble])] = nibble;
    return codes;
}
constexpr std::array<uchar, 256> packCodes = codesOf(packedChars);
constexpr std::array<uchar, 256> hexCodes = codesOf(hexChars);
// The n units of s as Latin-1 bytes into out; false (out holding some of
// them) when one is beyond Latin-1.
bool toLatin1(char *out, const char16_t *s, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] > 0xFF)
            return false;
        out[i] = char(s[i]);
    }
    return true;
}

// A quick hash of a text's units for the arena's own table, four units a
// step: labels are short, and the table only needs them spread.
quint32 contentHash(const QString &text)
{
    const auto *bytes = reinterpret_cast<const char *>(text.constData());
    const size_t n = size_t(text.size()) * 2;
    quint64 h = 0x9E3779B97F4A7C15u ^ n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDu;
        h ^= h >> 29;
    }
    if (i < n) {
        quint64 word = 0;
        std::memcpy(&word, bytes + i, n - i);
        h = (h ^ word) * 0xFF51AFD7ED558CCDu;
        h ^= h >> 29;
    }
    return quint32(h ^ h >> 32);
}

}

// The texts of the lines of one walk: bytes in blocks that never move, each
// text a header (its length and whether it is of Latin-1 or UTF-16) and its
// characters. Names and labels are kept once each: a registered text found
// by its number in its table, another by its characters.
class FmLineArena
{
public:
    FmLineArena() = default;
    FmLineArena(const FmLineArena &) = delete;
    FmLineArena &operator=(const FmLineArena &) = delete;
    ~FmLineArena()
    {
        for (const Block &b : m_blocks)
            release(b.data);
    }

    quint32 add(QStringView text)
    {
        if (text.isEmpty())
            return noText;
        if (text.size() > longestInBlock)
            return addLong(text.toString());
        const size_t blocks = m_blocks.size();
        const size_t used = blocks ? m_blocks.back().used : 0;
        char *at = room(text.size(), false);
        if (!at)
            return addLong(text.toString());
        if (toLatin1(at, text.utf16(), text.size()))
            return m_lastRef;
        m_blocks.back().used = m_blocks.size() == blocks ? used : 0; // not Latin-1 after all
        at = room(text.size(), true);
        if (!at)
            return addLong(text.toString());
        std::memcpy(at, text.utf16(), size_t(text.size()) * 2);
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

    // The number of a name or label (not empty), the same for the same
    // text. Met for every line: a registered text's number in its table
    // leads to it at once.
    Q_ALWAYS_INLINE quint32 intern(FmLineText text)
    {
        const FmText *registered = text.registered();
        if (!registered)
            return byContent(text.toString());
        // The table met last, its numbers at hand: no lookup among the tables.
        if (Q_LIKELY(registered->table() == m_lastTable && registered->id() < m_lastCount)) {
            const quint32 id = m_lastIds[registered->id()];
            if (Q_LIKELY(id != noId))
                return id;
        }
        return learn(*registered);
    }
    QString internedText(quint32 id) const { return text(m_interned[id]); }
    // The text of a string interned so, to be read back with text().
    quint32 keptRef(FmLineText text) { return m_interned[intern(text)]; }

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

    // The number of a text pattern, kept as a copy as a style is. A walk
    // has a few, the same one line after line; their digests tell most
    // apart, and a copy shares the pieces it was made of.
    quint32 pattern(const FmTextPattern &pattern)
    {
        const auto same = [&pattern](const FmTextPattern &kept) {
            return kept.digest() == pattern.digest() && (kept.isCopyOf(pattern) || kept == pattern);
        };
        if (m_lastPattern < m_patterns.size() && same(m_patterns[m_lastPattern]))
            return m_lastPattern;
        for (quint32 i = 0; i < m_patterns.size(); ++i)
            if (same(m_patterns[i]))
                return m_lastPattern = i;
        m_patterns.push_back(pattern);
        return m_lastPattern = quint32(m_patterns.size() - 1);
    }
    const FmTextPattern &patternAt(quint32 id) const { return m_patterns[id]; }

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
            release(m_blocks[i].data);
        if (!m_blocks.empty()) {
            m_blocks.resize(1);
            m_blocks[0].used = 0;
        }
        m_long.clear();
        m_interned.clear();
        std::fill(m_byContent.begin(), m_byContent.end(), ContentEntry());
        m_contentCount = 0;
        m_tables.clear();
        m_lastTable = nullptr;
        m_lastIds = nullptr;
        m_lastCount = 0;
    }

private:
    struct Block
    {
        char *data;
        size_t size;
        size_t used;
    };
    static constexpr quint32 noId = 0xFFFFFFFFu;
    // A table whose texts this arena has met: the number here of each
    // registered number (noId: not met yet). The table is held so that no
    // other takes its place while its numbers are here.
    struct Learned
    {
        std::shared_ptr<const FmTextTable> table;
        std::vector<quint32> ids;
    };

    // A registered text met first, or of another table than the last:
    // kept by its characters, and its number noted.
    Q_NEVER_INLINE quint32 learn(const FmText &text)
    {
        size_t t = 0;
        while (t < m_tables.size() && m_tables[t].table.get() != text.table())
            ++t;
        if (t == m_tables.size())
            m_tables.push_back({text.table()->shared_from_this(), {}});
        std::vector<quint32> &ids = m_tables[t].ids;
        if (text.id() >= ids.size())
            ids.resize(size_t(text.id()) + 1, noId);
        if (ids[text.id()] == noId)
            ids[text.id()] = byContent(text);
        m_lastTable = text.table();
        m_lastIds = ids.data();
        m_lastCount = quint32(ids.size());
        return ids[text.id()];
    }

    quint32 keep(QStringView text)
    {
        m_interned.push_back(add(text));
        return quint32(m_interned.size() - 1);
    }

    quint32 byContent(const QString &text)
    {
        if (m_byContent.empty())
            m_byContent.resize(1024);
        const quint32 hash = contentHash(text);
        const size_t mask = m_byContent.size() - 1;
        size_t i = hash & mask;
        for (; m_byContent[i].idPlusOne; i = (i + 1) & mask) {
            const ContentEntry &e = m_byContent[i];
            if (e.hash == hash && equals(m_interned[e.idPlusOne - 1], text))
                return e.idPlusOne - 1;
        }
        const quint32 id = keep(QStringView(text));
        // The labels that recur are met early; a walk's stream of one-off
        // texts stops growing the table once it holds its share.
        if (m_contentCount < contentLimit) {
            m_byContent[i] = {hash, id + 1};
            if (2 * ++m_contentCount > m_byContent.size())
                growContentTable();
        }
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
            // The longest text in a block, with its header, is more than the first block holds.
            const size_t grown = m_blocks.empty() ? firstBlock : std::min(largestBlock, m_blocks.back().size * 2);
            const size_t size = std::max(grown, need);
            m_blocks.push_back({allocate(size), size, 0});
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

    // Whether the text of ref is s.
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
    std::vector<FmTextPattern> m_patterns; // stay as the styles do
    quint32 m_lastPattern = 0;
    std::vector<Learned> m_tables;
    // Of the table met last: where its numbers lie (valid until learn()
    // grows them again) and how many.
    const FmTextTable *m_lastTable = nullptr;
    const quint32 *m_lastIds = nullptr;
    quint32 m_lastCount = 0;
    quint32 m_lastRef = noText;
};

namespace {
// A line in the stream begins with a head byte.
// Most lines of a daily report are a label and a number: such a line (no
// record name, a label among the arena's first 64 texts, a decimal or an
// amount of two places not negative, no tags or date) is that byte
// (Compact, the label's number, which of the two) and the number.
// Any other line: a byte of flags, a byte of its numbers when it has any
// (HasNumbers), the numbers of its name and label, its tags and date, then
// its value. Values of digits and a few signs go two characters a byte;
// other Latin-1 values as bytes; the rest, and long values, in the arena.
// A value kept as a number is written when the line is read: its kind
// tells a decimal, a fixed-point number and a date's seconds (with the
// number of its style) apart. The places of most amounts (two, not
// negative) and a walk's first date style go without a byte of their own
// (Usual).
enum HeadBit : quint8 { HasName = 1, HasLabel = 2, HasNumbers = 4, Usual = 64, Compact = 128 };
// Of a packed value, the bit of Usual: its characters are hex digits.
constexpr quint8 HexPacked = Usual;
constexpr int kindShift = 3;
constexpr quint8 kindMask = 7 << kindShift;
constexpr quint8 CompactDecimal = 64; // of a compact line: a decimal, not an amount
constexpr quint32 compactLabels = 64;
// The byte of a line's numbers. A record's first line mostly has its
// report number in the number of its name, and its date in its value:
// those are not written twice.
enum NumberBit : quint8 { HasTag1 = 1, HasTag2 = 2, Tag2IsNameNumber = 4, HasDate = 8, DateIsValue = 16 };
constexpr quint32 usualPlaces = 2 << 1;
constexpr quint32 usualStyle = 0;
enum ValueKind : quint8 {
    NoValue = 0,
    Latin1Value = 1,
    PackedValue = 2,
    ArenaValue = 3,
    PatternValue = 4, // a pattern's number, the count of amounts, the amounts
    DecimalValue = 5,
    FixedPointValue = 6,
    DateValue = 7
};
// The low bit of a name's number: a number and its digits follow.
constexpr quint32 NumberedName = 1;
// The low bit of a label's number: the label is a date, the number its
// style's, its seconds follow.
constexpr quint32 DatedLabel = 1;
constexpr qsizetype longestInline = 255;
constexpr size_t longestLine = 1 + 1 + 5 + 10 + 1 + 5 + 10 + 10 + 10 + 2 + longestInline + slack;
constexpr int linesAnIndex = 32; // a position kept for every 32nd line

Q_ALWAYS_INLINE char *putVarint(char *at, quint64 v)
{
    // Most numbers are of one to four bytes: those without a loop.
    if (Q_LIKELY(v < 0x80)) {
        *at = char(v);
        return at + 1;
    }
    if (v < 0x4000) {
        at[0] = char(v | 0x80);
        at[1] = char(v >> 7);
        return at + 2;
    }
    if (v < 0x10000000) {
        at[0] = char(v | 0x80);
        at[1] = char(v >> 7 | 0x80);
        if (v < 0x200000) {
            at[2] = char(v >> 14);
            return at + 3;
        }
        at[2] = char(v >> 14 | 0x80);
        at[3] = char(v >> 21);
        return at + 4;
    }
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

inline const uchar *skipVarint(const uchar *at)
{
    while (*at++ & 0x80) {}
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

// A value of n characters (not empty) into the line at *at, its length and
// bytes, moving *at past them: the head's bits of how it went (its kind,
// whether packed as hex digits), or ArenaValue's (nothing written) when the
// characters are not all Latin-1 or too many.
template <class Char> Q_ALWAYS_INLINE quint8 putInline(char **at, const Char *chars, qsizetype n)
{
    constexpr quint8 arena = ArenaValue << kindShift;
    if (n > longestInline)
        return arena;
    char *const bytes = putVarint(*at, quint64(n));
    // The nibbles first, two to a byte, straight into the line: most values
    // are amounts and dates, which pack. The others are written again, as
    // Latin-1 bytes or as hex digits.
    unsigned wide = 0;
    unsigned codes = 0;
    qsizetype i = 0;
    for (; i + 1 < n; i += 2) {
        const unsigned a = chars[i];
        const unsigned b = chars[i + 1];
        wide |= a | b;
        const unsigned ca = packCodes[a & 0xFF];
        const unsigned cb = packCodes[b & 0xFF];
        codes |= ca | cb;
        bytes[i / 2] = char(ca << 4 | cb);
    }
    if (i < n) {
        const unsigned a = chars[i];
        wide |= a;
        const unsigned ca = packCodes[a & 0xFF];
        codes |= ca;
        bytes[i / 2] = char(ca << 4);
    }
    if (wide > 0xFF)
        return arena;
    if (n > 1 && !(codes & notPacked)) {
        *at = bytes + (n + 1) / 2;
        return PackedValue << kindShift;
    }
    unsigned hex = n < 4 ? notPacked : 0;
    for (qsizetype j = 0; j < n; ++j) {
        const uchar c = uchar(chars[j]);
        bytes[j] = char(c);
        hex |= hexCodes[c];
    }
    if (hex & notPacked) {
        *at = bytes + n;
        return Latin1Value << kindShift;
    }
    // In place: a nibble is written behind the characters it reads.
    for (qsizetype j = 0; j < n; j += 2) {
        const unsigned low = j + 1 < n ? hexCodes[uchar(bytes[j + 1])] : 0;
        bytes[j / 2] = char(hexCodes[uchar(bytes[j])] << 4 | low);
    }
    *at = bytes + (n + 1) / 2;
    return PackedValue << kindShift | HexPacked;
}

// A line as the stream holds it, its texts still numbers.
struct Parsed
{
    quint8 flags = 0;   // as a line of flags has them, for a compact line too
    quint8 numbers = 0; // its NumberBits
    bool compact = false;
    quint32 name = 0;
    quint64 nameNumber = 0; // of a numbered name, with its digits at least
    int nameDigits = -1;    // -1: the name is the text of its number
    quint32 label = 0;      // a dated label's: its style
    bool labelDated = false;
    quint64 labelSeconds = 0;
    qint32 tag1 = 0;
    qint32 tag2 = -1;
    qint64 msecs = 0;
    ValueKind kind = NoValue;
    qsizetype valueChars = 0;          // a pattern's: its amounts
    const uchar *valueBytes = nullptr; // a pattern's: its first amount
    quint32 valueRef = 0;              // a pattern's: its number
    quint64 magnitude = 0;             // of a number
    quint32 decimals = 0;              // of a fixed-point number, its sign in the low bit; a date's style
    size_t idsStart = 0;               // bytes: where the name and label begin
    size_t idsEnd = 0;                 // after the name and label
    size_t valueStart = 0;             // after the tags and date
    size_t length = 0;
};

inline ValueKind kindOf(quint8 flags)
{
    return ValueKind((flags & kindMask) >> kindShift);
}

// The flags of a line from its head byte, as a line of flags has them: a
// compact line's are those of a label and a number of the usual kind.
inline quint8 flagsOf(quint8 head)
{
    if (!(head & Compact))
        return head;
    return quint8(HasLabel | (head & CompactDecimal ? DecimalValue : FixedPointValue) << kindShift | Usual);
}

Parsed parse(const uchar *line)
{
    Parsed p;
    const uchar *at = line;
    const quint8 head = *at++;
    quint64 v = 0;
    if (head & Compact) {
        p.compact = true;
        p.flags = flagsOf(head);
        p.kind = kindOf(p.flags);
        p.label = head & (compactLabels - 1);
        p.idsStart = p.idsEnd = p.valueStart = 1;
        at = getVarint(at, &p.magnitude);
        p.decimals = p.kind == FixedPointValue ? usualPlaces : 0;
        p.length = size_t(at - line);
        return p;
    }
    p.flags = head;
    if (head & HasNumbers)
        p.numbers = *at++;
    p.idsStart = size_t(at - line);
    if (head & HasName) {
        at = getVarint(at, &v);
        p.name = quint32(v >> 1);
        if (v & NumberedName) {
            at = getVarint(at, &p.nameNumber);
            p.nameDigits = *at++;
        }
    }
    if (head & HasLabel) {
        at = getVarint(at, &v);
        p.label = quint32(v >> 1);
        p.labelDated = v & DatedLabel;
        if (p.labelDated)
            at = getVarint(at, &p.labelSeconds);
    }
    p.idsEnd = size_t(at - line);
    if (p.numbers & HasTag1) {
        at = getVarint(at, &v);
        p.tag1 = qint32(unzigzag(v));
    }
    if (p.numbers & HasTag2) {
        at = getVarint(at, &v);
        p.tag2 = qint32(unzigzag(v));
    } else if (p.numbers & Tag2IsNameNumber) {
        p.tag2 = qint32(p.nameNumber);
    }
    if (p.numbers & HasDate) {
        at = getVarint(at, &v);
        p.msecs = unzigzag(v);
    }
    p.valueStart = size_t(at - line);
    p.kind = kindOf(head);
    switch (p.kind) {
    case NoValue: break;
    case PatternValue:
        at = getVarint(at, &v);
        p.valueRef = quint32(v);
        p.valueChars = *at++;
        p.valueBytes = at;
        for (qsizetype i = 0; i < p.valueChars; ++i)
            at = skipVarint(at);
        break;
    case DecimalValue:
    case FixedPointValue:
    case DateValue:
        at = getVarint(at, &p.magnitude);
        if (head & Usual) {
            p.decimals = p.kind == FixedPointValue ? usualPlaces : usualStyle;
        } else if (p.kind != DecimalValue) {
            at = getVarint(at, &v);
            p.decimals = quint32(v);
        }
        break;
    case ArenaValue:
        at = getVarint(at, &v);
        p.valueRef = quint32(v);
        break;
    case Latin1Value:
    case PackedValue:
        at = getVarint(at, &v);
        p.valueChars = qsizetype(v);
        p.valueBytes = at;
        at += p.kind == Latin1Value ? p.valueChars : (p.valueChars + 1) / 2;
        break;
    }
    if (p.numbers & DateIsValue)
        p.msecs = qint64(p.magnitude) * 1000;
    p.length = size_t(at - line);
    return p;
}

// The bytes of a line, read without the rest of parse.
size_t lengthOf(const uchar *line)
{
    const uchar *at = line;
    const quint8 head = *at++;
    if (head & Compact)
        return size_t(skipVarint(at) - line);
    const quint8 numbers = head & HasNumbers ? *at++ : 0;
    if (head & HasName) {
        const bool numbered = *at & NumberedName;
        at = skipVarint(at);
        if (numbered)
            at = skipVarint(at) + 1;
    }
    if (head & HasLabel) {
        const bool dated = *at & DatedLabel;
        at = skipVarint(at);
        if (dated)
            at = skipVarint(at);
    }
    const int count = (numbers & HasTag1 ? 1 : 0) + (numbers & HasTag2 ? 1 : 0) + (numbers & HasDate ? 1 : 0);
    for (int i = 0; i < count; ++i)
        at = skipVarint(at);
    switch (kindOf(head)) {
    case NoValue: break;
    case PatternValue:
        at = skipVarint(at);
        for (int i = *at++; i > 0; --i)
            at = skipVarint(at);
        break;
    case DecimalValue: at = skipVarint(at); break;
    case FixedPointValue:
    case DateValue:
        at = skipVarint(at);
        if (!(head & Usual))
            at = skipVarint(at);
        break;
    case ArenaValue: at = skipVarint(at); break;
    case Latin1Value:
    case PackedValue: {
        quint64 n = 0;
        at = getVarint(at, &n);
        at += kindOf(head) == Latin1Value ? n : (n + 1) / 2;
        break;
    }
    }
    return size_t(at - line);
}

// A line's tags and date, as the byte of its numbers says which are written.
struct Numbers
{
    int tag1 = 0;
    int tag2 = -1;
    qint64 msecs = 0;
    quint8 bits = 0;
};

// The numbers of a line, told against its name's number (when its name has
// one) and its value's seconds (when its value is a date).
Numbers numbersOf(int tag1, int tag2, const QDateTime *date, const quint64 *nameNumber, const quint64 *valueSeconds)
{
    Numbers n{tag1, tag2, 0, 0};
    if (tag1 != 0)
        n.bits |= HasTag1;
    if (tag2 != -1)
        n.bits |= tag2 >= 0 && nameNumber && *nameNumber == quint64(tag2) ? Tag2IsNameNumber : HasTag2;
    if (date && date->isValid()) {
        n.msecs = date->toMSecsSinceEpoch();
        const bool same = valueSeconds && n.msecs % 1000 == 0 && qint64(*valueSeconds) == n.msecs / 1000;
        n.bits |= same ? DateIsValue : HasDate;
    }
    return n;
}

char *putNumbers(char *out, const Numbers &n)
{
    if (n.bits & HasTag1)
        out = putVarint(out, zigzag(n.tag1));
    if (n.bits & HasTag2)
        out = putVarint(out, zigzag(n.tag2));
    if (n.bits & HasDate)
        out = putVarint(out, zigzag(n.msecs));
    return out;
}
}

namespace {
// A line's record name: a text, or a title and its number. It points at
// the caller's: copying the text's two words here would stall the store
// that just wrote them.
struct Name
{
    Name(const FmLineText &text) : text(&text) {}
    Name(const FmNumberedName &numbered) : text(&numbered.title), numbered(&numbered) {}
    const FmLineText *text;
    const FmNumberedName *numbered = nullptr;
};
}

// The lines of a list: a stream of bytes in blocks that never move (a line
// never spans two), with the position of every 32nd line. The line read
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
            release(b.data);
    }

    // Met for every line: the arena made out of line, once.
    Q_ALWAYS_INLINE FmLineArena &texts()
    {
        if (Q_UNLIKELY(!arena))
            newArena();
        return *arena;
    }
    Q_NEVER_INLINE void newArena() { arena = std::make_shared<FmLineArena>(); }

    const uchar *lineAt(quint32 position) const
    {
        return reinterpret_cast<const uchar *>(blocks[position >> positionBits].data) + (position & positionMask);
    }

    // The bytes of block b that hold lines.
    size_t usedOf(size_t b) const { return b == writeBlock ? size_t(writeAt - blocks[b].data) : blocks[b].used; }

    quint32 after(quint32 position, size_t length) const
    {
        const size_t block = position >> positionBits;
        const size_t end = (position & positionMask) + length;
        if (block < writeBlock && end == blocks[block].used)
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
            position = after(position, lengthOf(lineAt(position)));
        cursorLine = i;
        cursorPosition = position;
        return position;
    }

    Parsed parsed(qsizetype i) const { return parse(lineAt(positionOf(i))); }
    quint8 flagsAt(qsizetype i) const { return flagsOf(*lineAt(positionOf(i))); }

    // The next block to write to, with room for n bytes.
    Q_NEVER_INLINE void nextBlock(size_t n)
    {
        if (writeAt) {
            blocks[writeBlock].used = size_t(writeAt - blocks[writeBlock].data);
            ++writeBlock;
        }
        if (writeBlock < blocks.size() && blocks[writeBlock].size < n) {
            // A block kept from before that is too small for this: the
            // blocks after it go, the new one takes its place.
            for (size_t b = writeBlock; b < blocks.size(); ++b)
                release(blocks[b].data);
            blocks.resize(writeBlock);
        }
        if (writeBlock == blocks.size()) {
            if (blocks.size() >= blockLimit)
                qFatal("report lines: no room left");
            const size_t grown = blocks.empty() ? firstBlock : std::min(largestBlock, blocks.back().size * 2);
            const size_t bytes = std::max(grown, n);
            blocks.push_back({allocate(bytes), bytes, 0});
        }
        Block &b = blocks[writeBlock];
        b.used = 0;
        writeAt = b.data;
        writeEnd = b.data + b.size;
    }

    // A new line is written in place, at beginLine(), and counted by endLine.
    Q_ALWAYS_INLINE char *beginLine()
    {
        if (Q_UNLIKELY(size_t(writeEnd - writeAt) < longestLine))
            nextBlock(longestLine);
        return writeAt;
    }
    Q_ALWAYS_INLINE void endLine(char *end)
    {
        if (size % linesAnIndex == 0)
            index.push_back(writePosition());
        writeAt = end;
        ++size;
    }
    quint32 writePosition() const
    {
        return quint32(writeBlock << positionBits) | quint32(writeAt - blocks[writeBlock].data);
    }

    void appendEncoded(const char *bytes, size_t n)
    {
        if (size_t(writeEnd - writeAt) < n + slack)
            nextBlock(n + slack);
        std::memcpy(writeAt, bytes, n);
        endLine(writeAt + n);
    }

    // Keeps the lines before line (at position) alone.
    void truncate(qsizetype line, quint32 position)
    {
        const size_t block = position >> positionBits;
        for (size_t b = block + 1; b < blocks.size(); ++b)
            blocks[b].used = 0;
        writeBlock = block;
        writeAt = blocks[block].data + (position & positionMask);
        writeEnd = blocks[block].data + blocks[block].size;
        size = line;
        index.resize(size_t((line + linesAnIndex - 1) / linesAnIndex));
        cursorLine = -1;
    }

    void clear()
    {
        for (Block &b : blocks)
            b.used = 0;
        writeBlock = 0;
        writeAt = blocks.empty() ? nullptr : blocks[0].data;
        writeEnd = blocks.empty() ? nullptr : blocks[0].data + blocks[0].size;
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
            const size_t n = lengthOf(lineAt(position));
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

    // The lines from to to of other, whose texts are in this arena too: the
    // lines that lie together in its block and fit in this one's go at once.
    void appendLinesOf(const Store &other, qsizetype from, qsizetype to)
    {
        if (from >= to)
            return;
        const quint32 first = other.positionOf(from);
        size_t block = first >> positionBits;
        const uchar *line = other.lineAt(first);
        const uchar *blockEnd = reinterpret_cast<const uchar *>(other.blocks[block].data) + other.usedOf(block);
        for (qsizetype i = from; i < to;) {
            if (line == blockEnd) {
                ++block;
                line = reinterpret_cast<const uchar *>(other.blocks[block].data);
                blockEnd = line + other.usedOf(block);
            }
            beginLine();
            const uchar *const start = line;
            char *const out = writeAt;
            const size_t room = size_t(writeEnd - writeAt) - slack;
            while (i < to && line < blockEnd) {
                const size_t n = lengthOf(line);
                if (size_t(line + n - start) > room)
                    break;
                if (size % linesAnIndex == 0)
                    index.push_back(quint32(writeBlock << positionBits)
                                    | quint32(out + (line - start) - blocks[writeBlock].data));
                line += n;
                ++size;
                ++i;
            }
            std::memcpy(out, start, size_t(line - start));
            writeAt = out + (line - start);
            if (i < to && line < blockEnd)
                nextBlock(longestLine);
        }
    }

    // A new line's name and label from at on, their flags added to *flags:
    // where its numbers go.
    template <class Label>
    Q_ALWAYS_INLINE char *putIds(FmLineArena &t, char *at, const Name &name, const Label &label, quint8 *flags)
    {
        if (name.numbered) {
            *flags |= HasName;
            at = putVarint(at, quint64(t.intern(name.numbered->title)) << 1 | NumberedName);
            at = putVarint(at, name.numbered->number);
            *at++ = char(qBound(1, name.numbered->digits, FmNumberedName::mostDigits));
        } else if (!name.text->isEmpty()) {
            *flags |= HasName;
            at = putVarint(at, quint64(t.intern(*name.text)) << 1);
        }
        return putLabel(t, at, label, flags);
    }
    static Q_ALWAYS_INLINE char *putLabel(FmLineArena &t, char *at, FmLineText label, quint8 *flags)
    {
        if (label.isEmpty())
            return at;
        *flags |= HasLabel;
        return putVarint(at, quint64(t.intern(label)) << 1);
    }
    // A date as its seconds where it has a style, else as its text.
    static char *putLabel(FmLineArena &t, char *at, const FmDateField &label, quint8 *flags)
    {
        if (!label.style)
            return putLabel(t, at, label.text, flags);
        *flags |= HasLabel;
        at = putVarint(at, quint64(t.dateStyle(*label.style)) << 1 | DatedLabel);
        return putVarint(at, quint64(label.seconds));
    }
    // The flags' byte and the numbers' byte of a new line at line: where
    // its name goes.
    static Q_ALWAYS_INLINE char *putFlags(char *line, quint8 flags, const Numbers &numbers)
    {
        if (!numbers.bits) {
            *line = char(flags);
            return line + 1;
        }
        line[0] = char(flags | HasNumbers);
        line[1] = char(numbers.bits);
        return line + 2;
    }
    static const quint64 *numberOf(const Name &name) { return name.numbered ? &name.numbered->number : nullptr; }

    // A line of a value of n characters (QLatin1String's or QString's).
    template <class Char, class Label = FmLineText>
    void appendLine(const Name &recordName, const Label &label, const Char *value, qsizetype n, int tag1 = 0,
                    int tag2 = -1, const QDateTime *date = nullptr)
    {
        FmLineArena &t = texts();
        const Numbers numbers = date ? numbersOf(tag1, tag2, date, numberOf(recordName), nullptr) : Numbers();
        char *const line = beginLine();
        char *at = line + (numbers.bits ? 2 : 1);
        quint8 flags = 0;
        at = putIds(t, at, recordName, label, &flags);
        at = putNumbers(at, numbers);
        quint8 valueBits = NoValue;
        if (n > 0) {
            valueBits = putInline(&at, value, n);
            if (kindOf(valueBits) == ArenaValue) {
                if constexpr (sizeof(Char) == 1)
                    at = putVarint(at, t.add(QLatin1String(reinterpret_cast<const char *>(value), n)));
                else
                    at = putVarint(at, t.add(QStringView(reinterpret_cast<const char16_t *>(value), n)));
            }
        }
        putFlags(line, quint8(flags | valueBits), numbers);
        endLine(at);
    }

    // A line whose value is a text that many lines show: kept once in the
    // arena, as a label is.
    void appendKept(FmLineText recordName, FmLineText label, FmLineText value)
    {
        if (value.isEmpty()) {
            appendLine(recordName, label, value.toString().utf16(), 0);
            return;
        }
        FmLineArena &t = texts();
        const quint32 ref = t.keptRef(value);
        char *const line = beginLine();
        quint8 flags = ArenaValue << kindShift;
        char *at = putIds(t, line + 1, recordName, label, &flags);
        *line = char(flags);
        endLine(putVarint(at, ref));
    }

    // A field line of a label (not empty) and a decimal or an amount of two
    // places not negative: compact when the label is among the first of
    // the arena.
    template <ValueKind kind> Q_ALWAYS_INLINE void appendField(FmLineText label, quint64 magnitude)
    {
        static_assert(kind == DecimalValue || kind == FixedPointValue);
        FmLineArena &t = texts();
        char *const line = beginLine();
        const quint32 id = t.intern(label);
        if (Q_LIKELY(id < compactLabels)) {
            *line = char(Compact | (kind == DecimalValue ? CompactDecimal : 0) | id);
            endLine(putVarint(line + 1, magnitude));
            return;
        }
        line[0] = char(HasLabel | kind << kindShift | (kind == FixedPointValue ? Usual : 0));
        char *at = putVarint(line + 1, quint64(id) << 1);
        endLine(putVarint(at, magnitude));
    }

    // A line whose value is a number, written when it is read.
    template <ValueKind kind>
    void appendNumber(const Name &recordName, FmLineText label, quint64 magnitude, quint32 decimals, int tag2 = -1,
                      const QDateTime *date = nullptr)
    {
        const bool usual =
            kind == FixedPointValue ? decimals == usualPlaces : kind == DateValue && decimals == usualStyle;
        if constexpr (kind == DecimalValue || kind == FixedPointValue) {
            if ((usual || kind == DecimalValue) && !date && !recordName.numbered && recordName.text->isEmpty()
                && !label.isEmpty()) {
                appendField<kind>(label, magnitude);
                return;
            }
        }
        FmLineArena &t = texts();
        char *const line = beginLine();
        const Numbers numbers =
            date ? numbersOf(0, tag2, date, numberOf(recordName), kind == DateValue ? &magnitude : nullptr) : Numbers();
        quint8 flags = quint8(kind << kindShift | (usual ? Usual : 0));
        char *at = putIds(t, line + (numbers.bits ? 2 : 1), recordName, label, &flags);
        putFlags(line, flags, numbers);
        at = putNumbers(at, numbers);
        at = putVarint(at, magnitude);
        if (kind != DecimalValue && !usual)
            at = putVarint(at, decimals);
        endLine(at);
    }

    void appendPattern(FmLineText recordName, FmLineText label, const FmTextPattern &pattern, const quint64 *amounts)
    {
        FmLineArena &t = texts();
        const quint32 id = t.pattern(pattern);
        char *const line = beginLine();
        quint8 flags = PatternValue << kindShift;
        char *at = putIds(t, line + 1, recordName, label, &flags);
        *line = char(flags);
        at = putVarint(at, id);
        *at++ = char(pattern.count());
        for (int i = 0; i < pattern.count(); ++i)
            at = putVarint(at, amounts[i]);
        endLine(at);
    }

    void appendDate(const Name &recordName, FmLineText label, const FmDateField &value, int tag2 = -1,
                    const QDateTime *date = nullptr)
    {
        if (value.style) {
            appendNumber<DateValue>(recordName, label, quint64(value.seconds), texts().dateStyle(*value.style), tag2,
                                    date);
            return;
        }
        const QString &text = value.text;
        if (date)
            appendLine(recordName, label, text.utf16(), text.size(), 0, tag2, date);
        else
            appendLine(recordName, label, text.utf16(), text.size());
    }

    // Line i again with these numbers.
    void setNumbers(qsizetype i, std::optional<int> tag1, int tag2, const QDateTime &date)
    {
        std::vector<size_t> lengths;
        const QByteArray tail = rawFrom(i + 1, &lengths);
        const quint32 position = positionOf(i);
        const uchar *from = lineAt(position);
        const Parsed p = parse(from);
        const quint64 *nameNumber = p.nameDigits >= 0 ? &p.nameNumber : nullptr;
        const Numbers numbers =
            numbersOf(tag1 ? *tag1 : p.tag1, tag2, &date, nameNumber, p.kind == DateValue ? &p.magnitude : nullptr);
        char out[longestLine];
        char *at = putFlags(out, quint8(p.flags & ~HasNumbers), numbers);
        if (p.compact) {
            at = putVarint(at, quint64(p.label) << 1);
        } else {
            std::memcpy(at, from + p.idsStart, p.idsEnd - p.idsStart);
            at += p.idsEnd - p.idsStart;
        }
        at = putNumbers(at, numbers);
        std::memcpy(at, from + p.valueStart, p.length - p.valueStart);
        at += p.length - p.valueStart;
        truncate(i, position);
        appendEncoded(out, size_t(at - out));
        appendRaw(tail, lengths);
    }

    static QString patternText(const FmTextPattern &pattern, const uchar *amounts, qsizetype count)
    {
        QString out;
        char digits[fixedPointChars];
        for (int i = 0; i < count; ++i) {
            quint64 amount = 0;
            amounts = getVarint(amounts, &amount);
            out += QLatin1String(pattern.piece(i));
            out += QLatin1String(digits, writeFixedPoint(digits, amount, false, pattern.decimals()));
        }
        out += QLatin1String(pattern.piece(int(count)));
        return out;
    }

    QString nameOf(const Parsed &p) const
    {
        if (!(p.flags & HasName))
            return QString();
        const QString title = arena->internedText(p.name);
        if (p.nameDigits < 0)
            return title;
        return FmNumberedName{title, p.nameNumber, p.nameDigits}.text();
    }
    QString labelOf(const Parsed &p) const
    {
        if (!(p.flags & HasLabel))
            return QString();
        if (!p.labelDated)
            return arena->internedText(p.label);
        return fmDateText(arena->dateStyleAt(p.label), qint64(p.labelSeconds));
    }
    QString valueOf(const Parsed &p) const
    {
        char digits[fixedPointChars];
        switch (p.kind) {
        case NoValue: return QString();
        case DecimalValue: return QString::fromLatin1(digits, writeDecimal(digits, p.magnitude));
        case FixedPointValue:
            return QString::fromLatin1(digits,
                                       writeFixedPoint(digits, p.magnitude, p.decimals & 1, int(p.decimals >> 1)));
        case DateValue: return fmDateText(arena->dateStyleAt(p.decimals), qint64(p.magnitude));
        case ArenaValue: return arena->text(p.valueRef);
        case PatternValue: return patternText(arena->patternAt(p.valueRef), p.valueBytes, p.valueChars);
        case Latin1Value: return QString::fromLatin1(reinterpret_cast<const char *>(p.valueBytes), p.valueChars);
        case PackedValue: break;
        }
        const char *const alphabet = p.flags & HexPacked ? hexChars : packedChars;
        QString out(p.valueChars, Qt::Uninitialized);
        QChar *at = out.data();
        for (qsizetype i = 0; i < p.valueChars; ++i) {
            const uchar b = p.valueBytes[i / 2];
            at[i] = QLatin1Char(alphabet[i % 2 ? b & 0xF : b >> 4]);
        }
        return out;
    }

    struct Block
    {
        char *data;
        size_t size;
        size_t used; // of a block before the one written to
    };
    std::shared_ptr<FmLineArena> arena;
    std::vector<Block> blocks;
    size_t writeBlock = 0;
    char *writeAt = nullptr; // in blocks[writeBlock], null before the first line
    char *writeEnd = nullptr;
    // Grown a piece at a time: a vector's doubling would copy it and touch
    // twice its memory on the way.
    std::deque<quint32> index;
    qsizetype size = 0;
    mutable qsizetype cursorLine = -1;
    mutable quint32 cursorPosition = 0;
};

inline FmReportLines::Store &FmReportLines::store()
{
    return Q_LIKELY(m_store) ? *m_store : newStore();
}

FmTextPattern::FmTextPattern(const char *const *pieces, int count, int decimals) : m_decimals(qBound(0, decimals, 30))
{
    Q_ASSERT(count >= 1 && count <= largestCount + 1);
    size_t digest = qHash(m_decimals);
    for (int i = 0; i < count; ++i) {
        m_pieces.emplace_back(pieces[i]);
        digest = qHashMulti(digest, m_pieces.back());
    }
    m_digest = digest;
}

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

FmReportLines::Store &FmReportLines::newStore()
{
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
    if (p.numbers & (HasDate | DateIsValue))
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
    return m_store->flagsAt(i) & HasName;
}

bool FmReportLines::hasText(qsizetype i) const
{
    // A label, or a value of any kind: a pattern's only when it writes a
    // character (an amount, or a piece that is not empty).
    const quint8 flags = m_store->flagsAt(i);
    if (flags & HasLabel)
        return true;
    switch (kindOf(flags)) {
    case NoValue: return false;
    case PatternValue: {
        const Parsed p = m_store->parsed(i);
        return p.valueChars > 0 || !m_store->arena->patternAt(p.valueRef).piece(0).isEmpty();
    }
    default: return true;
    }
}

void FmReportLines::emplaceBack()
{
    const char empty = 0;
    store().appendEncoded(&empty, 1);
}

void FmReportLines::emplaceBack(FmLineText recordName, FmLineText label, const QString &value)
{
    emplaceBack(recordName, label, QStringView(value));
}

void FmReportLines::emplaceBack(FmLineText recordName, FmLineText label, QLatin1String value)
{
    store().appendLine(recordName, label, reinterpret_cast<const uchar *>(value.data()), value.size());
}

void FmReportLines::emplaceBack(FmLineText recordName, FmLineText label, QStringView value)
{
    store().appendLine(recordName, label, value.utf16(), value.size());
}

void FmReportLines::emplaceKept(FmLineText recordName, FmLineText label, FmLineText value)
{
    store().appendKept(recordName, label, value);
}

void FmReportLines::emplaceBack(FmLineText recordName, const FmDateField &label, QLatin1String value)
{
    store().appendLine(recordName, label, reinterpret_cast<const uchar *>(value.data()), value.size());
}

void FmReportLines::emplaceDecimal(FmLineText recordName, FmLineText label, quint64 value)
{
    store().appendNumber<DecimalValue>(recordName, label, value, 0);
}

void FmReportLines::emplaceDecimal(FmLineText label, quint64 value)
{
    if (Q_LIKELY(!label.isEmpty()))
        store().appendField<DecimalValue>(label, value);
    else
        emplaceDecimal(QString(), label, value);
}

void FmReportLines::emplaceFixedPoint(FmLineText label, quint64 magnitude, bool negative, int decimals)
{
    if (Q_LIKELY(decimals == 2 && (!negative || magnitude == 0) && !label.isEmpty()))
        store().appendField<FixedPointValue>(label, magnitude);
    else
        emplaceFixedPoint(QString(), label, magnitude, negative, decimals);
}

void FmReportLines::emplaceFixedPoint(FmLineText recordName, FmLineText label, quint64 magnitude, bool negative,
                                      int decimals)
{
    // As writeFixedPoint reads them: no sign for zero, 0 to 30 places.
    const quint32 places = quint32(qBound(0, decimals, 30));
    store().appendNumber<FixedPointValue>(recordName, label, magnitude,
                                          places << 1 | (negative && magnitude != 0 ? 1 : 0));
}

void FmReportLines::emplaceBack(FmLineText recordName, FmLineText label, const FmDateField &value)
{
    store().appendDate(recordName, label, value);
}

void FmReportLines::emplaceBack(FmLineText recordName, FmLineText label, const FmDateField &value, int tag2,
                                const QDateTime &date)
{
    store().appendDate(recordName, label, value, tag2, &date);
}

void FmReportLines::append(const FmReportLine &line)
{
    store().appendLine(FmLineText(line.recordName), FmLineText(line.label), line.value.utf16(), line.value.size(),
                       line.tag1, line.tag2, &line.date);
}

void FmReportLines::emplaceBack(FmLineText recordName, FmLineText label, const QString &value, int tag2,
                                const QDateTime &date)
{
    store().appendLine(recordName, label, value.utf16(), value.size(), 0, tag2, &date);
}

void FmReportLines::emplaceBack(const FmNumberedName &name, FmLineText label, const FmDateField &value, int tag2,
                                const QDateTime &date)
{
    if (Q_UNLIKELY(name.title.isEmpty())) {
        emplaceBack(name.text(), label, value, tag2, date);
        return;
    }
    store().appendDate(name, label, value, tag2, &date);
}

void FmReportLines::emplaceBack(const FmNumberedName &name, FmLineText label, const QString &value, int tag2,
                                const QDateTime &date)
{
    if (Q_UNLIKELY(name.title.isEmpty())) {
        emplaceBack(name.text(), label, value, tag2, date);
        return;
    }
    store().appendLine(name, label, value.utf16(), value.size(), 0, tag2, &date);
}

QString FmNumberedName::text() const
{
    char written[fixedPointChars];
    const int n = writeDecimal(written, number);
    const int width = qMax(n, qBound(1, digits, mostDigits));
    QString out;
    out.reserve(title.toString().size() + 1 + width);
    out.append(title.toString()).append(QLatin1Char(' '));
    for (int i = n; i < width; ++i)
        out.append(QLatin1Char('0'));
    return out.append(QLatin1String(written, n));
}

void FmReportLines::emplacePattern(FmLineText recordName, FmLineText label, const FmTextPattern &pattern,
                                   const quint64 *amounts)
{
    store().appendPattern(recordName, label, pattern, amounts);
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
