#include "fiscalmemory/fmreportlines.h"

#include "fiscalmemory/fmhex.h"

#include <QHash>

#include <algorithm>
#include <cstring>

// A line in a list's bytes: its shape's number, then as its shape says its
// name's number, its label's seconds, its tags and date, and its value (a
// number, a text's number, Latin-1 characters, or a pattern's amounts).
// Every number is a varint: seven bits a byte, low bits first, the high bit
// set while more follow; a signed one zigzagged (0, -1, 1 ... as 0, 1, 2 ...).
// A line lies whole in one chunk; a chunk never grows past the room it was
// made with, so a long report grows without copying itself.

namespace {
constexpr quint32 noText = 0xFFFFFFFFu;
constexpr size_t firstChunk = 256;
constexpr size_t largestChunk = size_t(1) << 20;
constexpr qsizetype longestInline = 255; // characters of a Latin-1 value kept in its line
// Bytes of the longest line: its shape, five numbers, and the longer of a
// value kept in the line and a pattern's amounts.
constexpr size_t longestLine = 6 * 10 + std::max<size_t>(2 + longestInline, 10 * FmTextPattern::largestCount);

enum Kind : quint8 { NoValue, Latin1Value, TableValue, DecimalValue, FixedPointValue, DateValue, PatternValue };
enum Flag : quint8 {
    NumberedName = 1, // the name is a title and a number
    DatedLabel = 2,   // the label is a date: its style and seconds
    HasTag1 = 4,
    HasTag2 = 8,
    Tag2IsNumber = 16, // the report number is the name's number
    HasDate = 32,
    DateIsValue = 64, // the line's date is its value's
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
    quint64 number = 0; // a decimal, a fixed point's magnitude, a date's seconds zigzagged, a text's number
    quint64 nameNumber = 0;
    qint64 labelSeconds = 0;
    int tag1 = 0;
    int tag2 = -1;
    qint64 msecs = 0;
    const char *chars = nullptr; // a Latin-1 value's characters; read back, a pattern's amounts
    qsizetype count = 0;         // of the characters
    size_t length = 0;           // bytes, read back
};

// The texts, shapes, date styles and patterns the lists of a walk share.
class FmReportLines::Texts
{
public:
    // The number of a name or label, the same for the same text; noText for
    // an empty one. A registered text of the table met last, the usual
    // case, by its number there, without hashing its characters.
    quint32 intern(FmLineText text)
    {
        const FmText *registered = text.registered();
        if (!registered && text.isEmpty())
            return noText;
        if (registered && registered->table() == m_lastTable && registered->id() < m_lastIds->size()) {
            const quint32 id = (*m_lastIds)[registered->id()];
            if (id != noText)
                return id;
        }
        return learn(text);
    }
    // A value's text, not looked for again; a copy of its characters, which
    // a string may only point to.
    quint32 add(const QString &text)
    {
        m_texts.push_back(QString(text.constData(), text.size()));
        return quint32(m_texts.size() - 1);
    }
    const QString &text(quint32 id) const { return id == noText ? m_empty : m_texts[id]; }

    // A text names a shape or two: found by a look along the shapes of the
    // line's name, or of its label when it has no name.
    quint32 shape(const Shape &shape)
    {
        const bool byLabel = shape.name == noText && !(shape.flags & DatedLabel);
        const quint32 text = byLabel ? shape.label : shape.name;
        const size_t bucket = text == noText ? 0 : size_t(text) + 1;
        if (bucket >= m_shapesOf.size())
            m_shapesOf.resize(std::max(bucket + 1, m_texts.size() + 1));
        for (const quint32 id : m_shapesOf[bucket])
            if (m_shapes[id] == shape)
                return id;
        m_shapes.push_back(shape);
        m_shapesOf[bucket].push_back(quint32(m_shapes.size() - 1));
        return quint32(m_shapes.size() - 1);
    }
    const Shape &shapeAt(quint32 id) const { return m_shapes[id]; }

    // A walk has a style or two and a pattern or two: found by a look along them.
    quint32 style(const FmDateStyle &style) { return numberIn(m_styles, style); }
    const FmDateStyle &styleAt(quint32 id) const { return m_styles[id]; }
    quint32 pattern(const FmTextPattern &pattern) { return numberIn(m_patterns, pattern); }
    const FmTextPattern &patternAt(quint32 id) const { return m_patterns[id]; }

    void clear() { *this = Texts(); }
    Texts() = default;
    Texts &operator=(Texts &&) = default;

private:
    quint32 byContent(const QString &text)
    {
        const auto found = m_ids.constFind(text);
        if (found != m_ids.constEnd())
            return *found;
        const quint32 id = add(text);
        m_ids.insert(m_texts.back(), id);
        return id;
    }
    // A text by its characters, and a registered one's number noted. Its
    // table is held so that no other takes its place while its numbers are here.
    quint32 learn(FmLineText text)
    {
        const FmText *registered = text.registered();
        if (text.isEmpty() || !registered)
            return text.isEmpty() ? noText : byContent(text.toString());
        auto learned = std::find_if(m_tables.begin(), m_tables.end(),
                                    [registered](const Learned &l) { return l.table.get() == registered->table(); });
        if (learned == m_tables.end())
            learned = m_tables.insert(learned, {registered->table()->shared_from_this(), {}});
        m_lastTable = registered->table();
        m_lastIds = &learned->ids;
        if (registered->id() >= m_lastIds->size())
            m_lastIds->resize(size_t(registered->id()) + 1, noText);
        quint32 &id = (*m_lastIds)[registered->id()];
        return id = id == noText ? byContent(*registered) : id;
    }
    template <class T> static quint32 numberIn(std::vector<T> &kept, const T &value)
    {
        const auto found = std::find(kept.begin(), kept.end(), value);
        if (found != kept.end())
            return quint32(found - kept.begin());
        kept.push_back(value);
        return quint32(kept.size() - 1);
    }

    struct Learned
    {
        std::shared_ptr<const FmTextTable> table;
        std::vector<quint32> ids; // of each registered number here; noText: not met yet
    };
    QString m_empty;
    std::vector<QString> m_texts;
    QHash<QString, quint32> m_ids;
    std::deque<Learned> m_tables; // where they stay put
    const FmTextTable *m_lastTable = nullptr;
    std::vector<quint32> *m_lastIds = nullptr;
    std::vector<Shape> m_shapes;
    std::vector<std::vector<quint32>> m_shapesOf; // by the text they are found by, the first for none
    std::vector<FmDateStyle> m_styles;
    std::vector<FmTextPattern> m_patterns;
};

FmTextPattern::FmTextPattern(const char *const *pieces, int count, int decimals) : m_decimals(qBound(0, decimals, 30))
{
    Q_ASSERT(count >= 1 && count <= largestCount + 1);
    m_pieces.assign(pieces, pieces + count);
}

QString FmNumberedName::text() const
{
    const QString digitsOf = QString::number(number).rightJustified(qBound(1, digits, mostDigits), QLatin1Char('0'));
    return title.toString() + QLatin1Char(' ') + digitsOf;
}

FmLineValue::FmLineValue(const FmDateField &date)
    : m_kind(date.style ? Date : Text), m_number(zigzag(date.seconds)), m_text(date.text), m_style(date.style)
{
}

FmLineValue FmLineValue::fixedPoint(quint64 magnitude, bool negative, int decimals)
{
    return FmLineValue(FixedPoint, magnitude, quint32(qBound(0, decimals, 30)) << 1 | (negative && magnitude != 0));
}

FmLineValue FmLineValue::kept(FmLineText text)
{
    FmLineValue value(Kept, 0);
    value.m_text = text.toString();
    value.m_registered = text.registered();
    return value;
}

FmLineValue FmLineValue::pattern(const FmTextPattern &pattern, const quint64 *amounts)
{
    FmLineValue value(Pattern, 0);
    value.m_pattern = &pattern;
    value.m_amounts = amounts;
    return value;
}

FmReportLines::FmReportLines(std::initializer_list<FmReportLine> lines)
{
    for (const FmReportLine &l : lines)
        append(l);
}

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

void FmReportLines::add(const FmLineName &name, const FmLineLabel &label, const FmLineValue &value, int tag1,
                        int tag2, const QDateTime *date)
{
    Texts &t = texts();
    Shape s;
    s.name = t.intern(name.text);
    if (name.numbered) {
        s.flags |= NumberedName;
        s.digits = quint8(qBound(1, name.numbered->digits, FmNumberedName::mostDigits));
    }
    if (label.date) {
        s.flags |= DatedLabel;
        s.label = t.style(*label.date->style);
    } else {
        s.label = t.intern(label.text);
    }
    // A text: Latin-1 in the line when it is short, the rest among the texts.
    char latin[longestInline];
    QLatin1String chars = value.m_latin;
    if (value.m_kind == FmLineValue::Text && value.m_text.size() <= longestInline) {
        qsizetype n = 0;
        for (; n < value.m_text.size() && value.m_text[n].unicode() <= 0xFF; ++n)
            latin[n] = char(value.m_text[n].unicode());
        if (n == value.m_text.size())
            chars = QLatin1String(latin, n);
    }
    quint64 number = value.m_number;
    s.extra = value.m_extra;
    switch (value.m_kind) {
    case FmLineValue::None: break;
    case FmLineValue::Text:
    case FmLineValue::Latin1:
        if (value.m_text.isEmpty() && chars.isEmpty())
            break;
        s.kind = chars.isEmpty() || chars.size() > longestInline ? TableValue : Latin1Value;
        if (s.kind == TableValue)
            number = t.add(value.m_kind == FmLineValue::Text ? value.m_text.toString() : QString(chars));
        break;
    case FmLineValue::Kept:
        if (value.m_text.isEmpty())
            break;
        s.kind = TableValue;
        number = value.m_registered ? t.intern(*value.m_registered) : t.intern(value.m_text.toString());
        break;
    case FmLineValue::Decimal: s.kind = DecimalValue; break;
    case FmLineValue::FixedPoint: s.kind = FixedPointValue; break;
    case FmLineValue::Date:
        s.kind = DateValue;
        s.extra = t.style(*value.m_style);
        break;
    case FmLineValue::Pattern:
        s.kind = PatternValue;
        s.extra = t.pattern(*value.m_pattern);
        break;
    }
    qint64 msecs = 0;
    if (tag1 != 0)
        s.flags |= HasTag1;
    if (tag2 != -1)
        s.flags |= name.numbered && tag2 >= 0 && name.numbered->number == quint64(tag2) ? Tag2IsNumber : HasTag2;
    if (date && date->isValid()) {
        msecs = date->toMSecsSinceEpoch();
        s.flags |= s.kind == DateValue && msecs == unzigzag(number) * 1000 ? DateIsValue : HasDate;
    }

    char *const begin = room(longestLine);
    char *at = putVarint(begin, t.shape(s));
    if (s.flags & NumberedName)
        at = putVarint(at, name.numbered->number);
    if (s.flags & DatedLabel)
        at = putVarint(at, zigzag(label.date->seconds));
    if (s.flags & HasTag1)
        at = putVarint(at, zigzag(tag1));
    if (s.flags & HasTag2)
        at = putVarint(at, zigzag(tag2));
    if (s.flags & HasDate)
        at = putVarint(at, zigzag(msecs));
    if (s.kind == Latin1Value) {
        at = putVarint(at, quint64(chars.size()));
        at = std::copy_n(chars.data(), chars.size(), at);
    } else if (s.kind == PatternValue) {
        for (int i = 0; i < value.m_pattern->count(); ++i)
            at = putVarint(at, value.m_amounts[i]);
    } else if (s.kind != NoValue) {
        at = putVarint(at, number);
    }
    endLine(at);
}

void FmReportLines::newChunk(size_t length)
{
    // The last chunk is its whole room, m_used of it lines; one that cannot
    // take a line is cut to its lines.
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
    const auto next = [&at, &v] { return at = getVarint(at, &v), v; };
    if (flags & NumberedName)
        l.nameNumber = next();
    if (flags & DatedLabel)
        l.labelSeconds = unzigzag(next());
    if (flags & HasTag1)
        l.tag1 = int(unzigzag(next()));
    if (flags & HasTag2)
        l.tag2 = int(unzigzag(next()));
    else if (flags & Tag2IsNumber)
        l.tag2 = int(l.nameNumber);
    if (flags & HasDate)
        l.msecs = unzigzag(next());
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
    if (flags & DateIsValue)
        l.msecs = unzigzag(l.number) * 1000;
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
    const QString &name = m_texts->text(l.shape.name);
    if (!(l.shape.flags & NumberedName))
        return name;
    return FmNumberedName{name, l.nameNumber, l.shape.digits}.text();
}

QString FmReportLines::labelOf(const Line &l) const
{
    if (l.shape.flags & DatedLabel)
        return fmDateText(m_texts->styleAt(l.shape.label), l.labelSeconds);
    return m_texts->text(l.shape.label);
}

QString FmReportLines::valueOf(const Line &l) const
{
    char digits[fixedPointChars];
    const quint32 extra = l.shape.extra;
    switch (l.shape.kind) {
    case Latin1Value: return QString::fromLatin1(l.chars, l.count);
    case TableValue: return m_texts->text(quint32(l.number));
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
    if (l.shape.flags & (HasDate | DateIsValue))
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
    const Shape s = decoded(i).shape;
    return s.name != noText || (s.flags & NumberedName);
}

bool FmReportLines::hasText(qsizetype i) const
{
    // A pattern's value writes a character when it has an amount or a first piece.
    const Shape s = decoded(i).shape;
    if (s.label != noText || s.kind != PatternValue)
        return s.label != noText || s.kind != NoValue;
    const FmTextPattern &pattern = m_texts->patternAt(s.extra);
    return pattern.count() > 0 || !pattern.piece(0).isEmpty();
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
    if (lines.isEmpty())
        return;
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
    if (begin >= end)
        return;
    Position p = from.positionOf(begin);
    for (qsizetype i = begin; i < end; ++i) {
        const size_t length = from.decodedAt(p).length;
        const char *bytes = from.m_bytes[p.chunk].data() + p.offset;
        endLine(std::copy_n(bytes, length, room(length)));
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
    if (!m_bytes.empty()) {
        m_bytes.resize(1);
        m_bytes.front().resize(m_bytes.front().capacity());
    }
    m_used = 0;
    m_index.clear();
    m_size = 0;
    m_cursorLine = -1;
    if (m_texts && m_texts.use_count() == 1)
        m_texts->clear();
}

QList<FmReportLine> FmReportLines::toList() const
{
    QList<FmReportLine> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}
