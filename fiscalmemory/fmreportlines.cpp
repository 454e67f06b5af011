#include "fiscalmemory/fmreportlines.h"

#include "fiscalmemory/fmhex.h"

#include <QHash>

#include <algorithm>

// A line in a list's bytes: its shape's number, then as its shape says its
// name's number, its label's seconds, the numbers of a name and a label no
// parser registered (such a text may be a line's own, and a shape of each
// would make a list of shapes as long as the lines), its tags and date, and
// its value (a number, a text's number, Latin-1 characters, or a pattern's
// amounts).
// Every number is a varint: seven bits a byte, low bits first, the high bit
// set while more follow; a signed one zigzagged (0, -1, 1 ... as 0, 1, 2 ...).

namespace {
constexpr quint32 noText = 0xFFFFFFFFu;
constexpr size_t firstChunk = 256;
constexpr size_t largestChunk = size_t(1) << 20;
constexpr qsizetype longestInline = 255; // characters of a Latin-1 value kept in its line
// Bytes of the longest line: its shape, seven numbers, and the longer of a
// value kept in the line and a pattern's amounts.
constexpr size_t longestLine = 8 * 10 + std::max<size_t>(2 + longestInline, 10 * FmTextPattern::largestCount);

enum Kind : quint8 { NoValue, Latin1Value, TextValue, DecimalValue, FixedPointValue, DateValue, PatternValue };
// NumberedName: the name is a title and a number; DatedLabel: the label is a date, its style and seconds.
enum Flag : quint8 {
    NumberedName = 1,
    DatedLabel = 2,
    HasTag1 = 4,
    HasTag2 = 8,
    HasDate = 16,
    OwnName = 32,
    OwnLabel = 64
};

// What lines of one kind have in common.
struct Shape
{
    quint32 name = noText;  // a text's number; of a numbered name its title's
    quint32 label = noText; // a text's number; of a dated label its style's
    quint32 extra = 0;      // a fixed point's places * 2 + its sign, a date's style, a pattern's number
    quint8 kind = NoValue;
    quint8 flags = 0;
    quint8 digits = 0; // of a numbered name
    bool operator==(const Shape &) const = default;
};

char *putVarint(char *at, quint64 v)
{
    for (; v >= 0x80; v >>= 7)
        *at++ = char(v | 0x80);
    *at++ = char(v);
    return at;
}

const char *getVarint(const char *at, quint64 *v)
{
    quint64 out = 0;
    int shift = 0;
    for (; uchar(*at) & 0x80; shift += 7)
        out |= quint64(uchar(*at++) & 0x7F) << shift;
    *v = out | quint64(uchar(*at++)) << shift;
    return at;
}

quint64 zigzag(qint64 v)
{
    return (quint64(v) << 1) ^ quint64(v >> 63);
}

qint64 unzigzag(quint64 v)
{
    return qint64(v >> 1) ^ -qint64(v & 1);
}
}

// A line as it is read back.
struct FmReportLines::Line
{
    Shape shape;
    quint32 name = noText; // the shape's, or the line's own
    quint32 label = noText;
    quint64 number = 0; // a decimal, a fixed point's magnitude, a date's seconds zigzagged, a text's number
    quint64 nameNumber = 0;
    qint64 labelSeconds = 0;
    int tag1 = 0;
    int tag2 = -1;
    qint64 msecs = 0;
    const char *chars = nullptr; // a Latin-1 value's characters, a pattern's amounts
    qsizetype count = 0;         // of the characters
    size_t length = 0;           // bytes
};

// The texts, shapes, date styles and patterns the lists of a walk share.
class FmReportLines::Texts
{
public:
    // The number of a name or label, the same for the same text; noText for
    // an empty one. A text of the parser whose texts the lists met first, the
    // usual case, is found by its number in the parser's table.
    quint32 intern(FmLineText text)
    {
        const FmText *registered = text.registered();
        if (registered && registered->table() == m_table.get() && registered->id() < m_ofTable.size()
            && m_ofTable[registered->id()] != noText)
            return m_ofTable[registered->id()];
        return met(text);
    }
    // A text not met before as its parser's: out of the way of the lines' own steps.
    Q_NEVER_INLINE quint32 met(FmLineText text)
    {
        const FmText *registered = text.registered();
        if (text.isEmpty())
            return noText;
        if (!registered || (m_table && registered->table() != m_table.get()))
            return byContent(text.toString());
        // Its table is held so that no other takes its place while its numbers are here.
        if (!m_table)
            m_table = registered->table()->shared_from_this();
        if (registered->id() >= m_ofTable.size())
            m_ofTable.resize(size_t(registered->id()) + 1, noText);
        return m_ofTable[registered->id()] = byContent(*registered);
    }
    // A value's text, not looked for again; a copy of its characters, which
    // a string may only point to.
    quint32 add(QStringView text)
    {
        m_texts.push_back(text.toString());
        return quint32(m_texts.size() - 1);
    }
    const QString &text(quint32 id) const { return id == noText ? m_empty : m_texts[id]; }

    // A text names a shape or two: found by a look along the shapes of the
    // line's name, or of its label when it has no name.
    quint32 shape(const Shape &shape)
    {
        const quint32 text = shape.name == noText && !(shape.flags & DatedLabel) ? shape.label : shape.name;
        const size_t bucket = text == noText ? 0 : size_t(text) + 1;
        if (bucket >= m_shapesOf.size())
            m_shapesOf.resize(std::max(bucket + 1, m_texts.size() + 1));
        for (const quint32 id : m_shapesOf[bucket])
            if (m_shapes[id] == shape)
                return id;
        m_shapes.push_back(shape);
        m_shapesOf[bucket].push_back(quint32(m_shapes.size() - 1));
        return m_shapesOf[bucket].back();
    }
    const Shape &shapeAt(quint32 id) const { return m_shapes[id]; }

    // A walk has a style or two and a pattern or two: found by a look along them.
    quint32 style(const FmDateStyle &style) { return numberIn(m_styles, style); }
    const FmDateStyle &styleAt(quint32 id) const { return m_styles[id]; }
    quint32 pattern(const FmTextPattern &pattern) { return numberIn(m_patterns, pattern); }
    const FmTextPattern &patternAt(quint32 id) const { return m_patterns[id]; }

private:
    quint32 byContent(const QString &text)
    {
        const auto found = m_ids.constFind(text);
        if (found != m_ids.constEnd())
            return *found;
        const quint32 id = add(text);
        return m_ids.insert(m_texts.back(), id).value();
    }
    template <class T> static quint32 numberIn(std::vector<T> &kept, const T &value)
    {
        const auto found = std::find(kept.begin(), kept.end(), value);
        if (found != kept.end())
            return quint32(found - kept.begin());
        kept.push_back(value);
        return quint32(kept.size() - 1);
    }

    const QString m_empty;
    std::vector<QString> m_texts;
    QHash<QString, quint32> m_ids;
    std::shared_ptr<const FmTextTable> m_table; // the parser's
    std::vector<quint32> m_ofTable;             // the number of each of its texts here; noText: not met yet
    std::vector<Shape> m_shapes;
    std::vector<std::vector<quint32>> m_shapesOf; // by the text they are found by, the first for none
    std::vector<FmDateStyle> m_styles;
    std::vector<FmTextPattern> m_patterns;
};

FmReportLines FmReportLines::sharingTextsWith(const FmReportLines &other)
{
    FmReportLines lines;
    other.texts();
    lines.m_texts = other.m_texts;
    return lines;
}

void FmReportLines::makeTexts() const
{
    m_texts = std::make_shared<Texts>();
}

void FmReportLines::add(const FmLineName &name, const FmLineLabel &label, const FmLineValue &value, int tag1, int tag2,
                        const QDateTime *date)
{
    Texts &t = texts();
    Shape s;
    const quint32 nameId = t.intern(name.text);
    const quint32 labelId = label.date ? t.style(*label.date->style) : t.intern(label.text);
    const bool ownName = nameId != noText && !name.text.registered();
    const bool ownLabel = labelId != noText && !label.date && !label.text.registered();
    s.name = ownName ? noText : nameId;
    s.label = ownLabel ? noText : labelId;
    s.flags = (ownName ? OwnName : 0) | (ownLabel ? OwnLabel : 0) | (label.date ? DatedLabel : 0);
    if (name.numbered) {
        s.flags |= NumberedName;
        s.digits = quint8(qBound(1, name.numbered->digits, FmNumberedName::mostDigits));
    }
    // A short text of Latin-1 goes into the line, the others among the texts.
    char latin[longestInline];
    QLatin1String chars = value.m_latin;
    if (value.m_kind == FmLineValue::Text && value.m_text.size() <= longestInline) {
        qsizetype n = 0;
        for (; n < value.m_text.size() && value.m_text[n].unicode() <= 0xFF; ++n)
            latin[n] = char(value.m_text[n].unicode());
        chars = QLatin1String(latin, n == value.m_text.size() ? n : 0);
    }
    quint64 number = value.m_number;
    s.extra = value.m_extra;
    switch (value.m_kind) {
    case FmLineValue::None: break;
    case FmLineValue::Text:
    case FmLineValue::Latin1:
        if (chars.size() > 0 && chars.size() <= longestInline)
            s.kind = Latin1Value;
        else if (!value.m_text.isEmpty() || !chars.isEmpty())
            s.kind = TextValue;
        if (s.kind == TextValue)
            number = value.m_kind == FmLineValue::Text ? t.add(value.m_text) : t.add(QString(chars));
        break;
    case FmLineValue::Kept:
        s.kind = value.m_text.isEmpty() ? NoValue : TextValue;
        number = value.m_registered ? t.intern(*value.m_registered) : t.intern(value.m_text.toString());
        break;
    case FmLineValue::Decimal: s.kind = DecimalValue; break;
    case FmLineValue::FixedPoint: s.kind = FixedPointValue; break;
    case FmLineValue::Date:
        s.kind = DateValue;
        s.extra = t.style(*value.m_style);
        number = zigzag(qint64(number));
        break;
    case FmLineValue::Pattern: // one of no amount and no text is no value
        s.kind = value.m_pattern->count() || !value.m_pattern->piece(0).isEmpty() ? PatternValue : NoValue;
        s.extra = t.pattern(*value.m_pattern);
        break;
    }
    const bool dated = date && date->isValid();
    s.flags |= (tag1 != 0 ? HasTag1 : 0) | (tag2 != -1 ? HasTag2 : 0) | (dated ? HasDate : 0);

    char *at = putVarint(room(longestLine), t.shape(s));
    if (s.flags & NumberedName)
        at = putVarint(at, name.numbered->number);
    if (s.flags & DatedLabel)
        at = putVarint(at, zigzag(label.date->seconds));
    if (ownName)
        at = putVarint(at, nameId);
    if (ownLabel)
        at = putVarint(at, labelId);
    if (s.flags & HasTag1)
        at = putVarint(at, zigzag(tag1));
    if (s.flags & HasTag2)
        at = putVarint(at, zigzag(tag2));
    if (dated)
        at = putVarint(at, zigzag(date->toMSecsSinceEpoch()));
    if (s.kind == Latin1Value)
        at = std::copy_n(chars.data(), chars.size(), putVarint(at, quint64(chars.size())));
    for (int i = 0; s.kind == PatternValue && i < value.m_pattern->count(); ++i)
        at = putVarint(at, value.m_amounts[i]);
    if (s.kind != NoValue && s.kind != Latin1Value && s.kind != PatternValue)
        at = putVarint(at, number);
    endLine(at);
}

void FmReportLines::newChunk(size_t length)
{
    // The last chunk is its whole room, m_used of it lines; one that cannot
    // take a line is cut to its lines. A chunk never grows, so a long
    // report grows without copying itself.
    const size_t grown = m_bytes.empty() ? firstChunk : std::min(largestChunk, 2 * m_bytes.back().capacity());
    if (!m_bytes.empty())
        m_bytes.back().resize(m_used);
    m_bytes.emplace_back(std::max(grown, length));
    m_used = 0;
}

FmReportLines::Line FmReportLines::decodedAt(Position p) const
{
    const char *const begin = m_bytes[p.chunk].data() + p.offset;
    Line l;
    quint64 v = 0;
    const char *at = getVarint(begin, &v);
    l.shape = m_texts->shapeAt(quint32(v));
    const quint8 flags = l.shape.flags;
    const auto next = [&at, &v] {
        at = getVarint(at, &v);
        return v;
    };
    l.nameNumber = flags & NumberedName ? next() : 0;
    l.labelSeconds = flags & DatedLabel ? unzigzag(next()) : 0;
    l.name = flags & OwnName ? quint32(next()) : l.shape.name;
    l.label = flags & OwnLabel ? quint32(next()) : l.shape.label;
    l.tag1 = flags & HasTag1 ? int(unzigzag(next())) : 0;
    l.tag2 = flags & HasTag2 ? int(unzigzag(next())) : -1;
    l.msecs = flags & HasDate ? unzigzag(next()) : 0;
    if (l.shape.kind == Latin1Value) {
        l.count = qsizetype(next());
        l.chars = at;
        at += l.count;
    } else if (l.shape.kind == PatternValue) {
        l.chars = at;
        for (int k = 0; k < m_texts->patternAt(l.shape.extra).count(); ++k)
            next();
    } else if (l.shape.kind != NoValue) {
        l.number = next();
    }
    l.length = size_t(at - begin);
    return l;
}

FmReportLines::Position FmReportLines::positionOf(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < m_size);
    const bool nearCursor = m_cursorLine >= 0 && m_cursorLine <= i && i - m_cursorLine < linesAnIndex;
    qsizetype line = nearCursor ? m_cursorLine : i - i % linesAnIndex;
    Position p = nearCursor ? m_cursor : m_index[size_t(i / linesAnIndex)];
    for (; line < i; ++line)
        p = after(p, decodedAt(p).length);
    m_cursorLine = i;
    m_cursor = p;
    return p;
}

FmReportLines::Line FmReportLines::decoded(qsizetype i) const
{
    return decodedAt(positionOf(i));
}

FmReportLines::Position FmReportLines::after(Position p, size_t length) const
{
    // The line after one that ends its chunk begins the next.
    p.offset += quint32(length);
    if (p.offset == m_bytes[p.chunk].size() && p.chunk + 1 < m_bytes.size())
        p = {p.chunk + 1, 0};
    return p;
}

QString FmReportLines::nameOf(const Line &l) const
{
    const QString &name = m_texts->text(l.name);
    return l.shape.flags & NumberedName ? FmNumberedName{name, l.nameNumber, l.shape.digits}.text() : name;
}

QString FmReportLines::labelOf(const Line &l) const
{
    if (l.shape.flags & DatedLabel)
        return fmDateText(m_texts->styleAt(l.shape.label), l.labelSeconds);
    return m_texts->text(l.label);
}

QString FmReportLines::valueOf(const Line &l) const
{
    char digits[fixedPointChars];
    const quint32 extra = l.shape.extra;
    switch (l.shape.kind) {
    case Latin1Value: return QString::fromLatin1(l.chars, l.count);
    case TextValue: return m_texts->text(quint32(l.number));
    case DecimalValue: return QString::fromLatin1(digits, writeDecimal(digits, l.number));
    case FixedPointValue: return QString::fromLatin1(digits, writeFixedPoint(digits, l.number, extra & 1, extra >> 1));
    case DateValue: return fmDateText(m_texts->styleAt(extra), unzigzag(l.number));
    case PatternValue: {
        const FmTextPattern &pattern = m_texts->patternAt(extra);
        QString out;
        const char *amounts = l.chars;
        for (int i = 0; i < pattern.count(); ++i) {
            quint64 amount = 0;
            amounts = getVarint(amounts, &amount);
            out += QLatin1String(pattern.piece(i));
            out += QLatin1String(digits, writeFixedPoint(digits, amount, false, pattern.decimals()));
        }
        return out + QLatin1String(pattern.piece(pattern.count()));
    }
    }
    return QString();
}

FmReportLine FmReportLines::at(qsizetype i) const
{
    const Line l = decoded(i);
    FmReportLine line(nameOf(l), labelOf(l), valueOf(l));
    line.tag1 = l.tag1;
    line.tag2 = l.tag2;
    if (l.shape.flags & HasDate)
        line.date = QDateTime::fromMSecsSinceEpoch(l.msecs, Qt::UTC);
    return line;
}

QString FmReportLines::recordNameAt(qsizetype i) const
{
    return nameOf(decoded(i));
}

QString FmReportLines::labelAt(qsizetype i) const
{
    return labelOf(decoded(i));
}

QString FmReportLines::valueAt(qsizetype i) const
{
    return valueOf(decoded(i));
}

bool FmReportLines::hasRecordName(qsizetype i) const
{
    const Line l = decoded(i);
    return l.name != noText || (l.shape.flags & NumberedName);
}

bool FmReportLines::hasText(qsizetype i) const
{
    const Line l = decoded(i);
    return l.label != noText || l.shape.kind != NoValue;
}

void FmReportLines::append(const FmReportLine &line)
{
    add(line.recordName, line.label, line.value, line.tag1, line.tag2, &line.date);
}

void FmReportLines::append(const QList<FmReportLine> &lines)
{
    for (const FmReportLine &l : lines)
        append(l);
}

void FmReportLines::append(const FmReportLines &lines)
{
    if (&lines == this) {
        append(FmReportLines(lines));
        return;
    }
    // Lines of the texts this list shares are taken as they are; an empty
    // list of texts of its own takes the other's.
    if (!m_texts || (isEmpty() && m_texts.use_count() == 1))
        m_texts = lines.m_texts;
    if (m_texts == lines.m_texts) {
        appendSharing(lines, 0, lines.size());
        return;
    }
    for (qsizetype i = 0; i < lines.size(); ++i)
        append(lines.at(i));
}

void FmReportLines::append(FmReportLines &&from)
{
    if (&from != this && isEmpty() && (!m_texts || m_texts == from.m_texts || m_texts.use_count() == 1))
        std::swap(*this, from);
    else
        append(static_cast<const FmReportLines &>(from));
    if (&from != this)
        from.clear();
}

void FmReportLines::appendSharing(const FmReportLines &from, qsizetype begin, qsizetype end)
{
    Position p = begin < end ? from.positionOf(begin) : Position();
    for (qsizetype i = begin; i < end; ++i) {
        const size_t length = from.decodedAt(p).length;
        endLine(std::copy_n(from.m_bytes[p.chunk].data() + p.offset, length, room(length)));
        p = from.after(p, length);
    }
}

FmReportLines FmReportLines::mid(qsizetype pos, qsizetype length) const
{
    const qsizetype from = qBound(qsizetype(0), pos, size());
    const qsizetype to = length < 0 ? size() : qBound(from, from + length, size());
    FmReportLines out = sharingTextsWith(*this);
    out.appendSharing(*this, from, to);
    return out;
}

void FmReportLines::clear()
{
    // The first chunk stays for the next lines: lists are emptied record
    // after record. The texts go with the last list that reads them.
    m_bytes.resize(std::min<size_t>(m_bytes.size(), 1));
    for (std::vector<char> &first : m_bytes)
        first.resize(first.capacity());
    m_index.clear();
    m_size = 0;
    m_used = 0;
    m_cursorLine = -1;
    if (m_texts && m_texts.use_count() == 1)
        m_texts.reset();
}

QList<FmReportLine> FmReportLines::toList() const
{
    QList<FmReportLine> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}
