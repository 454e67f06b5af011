#pragma once
// The lines of a report. A 16 MiB image gives millions, so a list keeps each
// as a few numbers: its shape (its name, its label and the kind of its
// value), numbered once among the lists of a walk, and its value's numbers.
// A line reads back as an FmReportLine.

#include "fiscalmemory/fmdate.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

class FmReportLine
{
public:
    FmReportLine() = default;
    FmReportLine(QString recordName, QString label, QString value)
        : recordName(std::move(recordName)), label(std::move(label)), value(std::move(value))
    {
    }
    bool operator==(const FmReportLine &o) const = default;

    QString recordName;
    QString label;
    QString value;
    int tag1 = 0;
    int tag2 = -1;  // report number on the first line of a daily or additional-data record
    QDateTime date; // invalid unless a decoder sets it: the same as a date of year, month and day -1
};

Q_DECLARE_TYPEINFO(FmReportLine, Q_RELOCATABLE_TYPE);

class FmTextTable;

// A text a parser shows on many lines (a record's name, a label), registered
// once in the parser's table: a list finds it by its number there.
class FmText : public QString
{
public:
    FmText() = default; // empty, of no table
    const FmTextTable *table() const { return m_table; }
    quint32 id() const { return m_id; }

private:
    friend class FmTextTable;
    FmText(QString text, const FmTextTable *table, quint32 id) : QString(std::move(text)), m_table(table), m_id(id) {}
    const FmTextTable *m_table = nullptr;
    quint32 m_id = 0;
};

// The texts registered with one parser, numbered from 0; they stay while
// the table lives, and lists that learned their numbers keep it alive.
class FmTextTable : public std::enable_shared_from_this<FmTextTable>
{
public:
    static std::shared_ptr<FmTextTable> make() { return std::shared_ptr<FmTextTable>(new FmTextTable); }
    const FmText &add(QString text)
    {
        m_texts.push_back(FmText(std::move(text), this, quint32(m_texts.size())));
        return m_texts.back();
    }

private:
    FmTextTable() = default;
    std::deque<FmText> m_texts; // where the texts stay put
};

// A line's record name or label: a registered text, or any other string by
// its characters. Valid while the string it names is.
class FmLineText
{
public:
    FmLineText(const QString &text) : m_text(&text) {}
    FmLineText(const FmText &text) : m_text(&text), m_registered(text.table() ? &text : nullptr) {}
    const QString &toString() const { return *m_text; }
    bool isEmpty() const { return m_text->isEmpty(); }
    const FmText *registered() const { return m_registered; }

private:
    const QString *m_text;
    const FmText *m_registered = nullptr;
};

// A record's name of a title and a number, "title 0017" with digits digits
// at least (a daily report's): kept as the title and the number.
struct FmNumberedName
{
    FmLineText title;
    static constexpr int mostDigits = 64;
    quint64 number = 0;
    int digits = 1; // 1 to mostDigits
    QString text() const
    {
        const QString digitsOf =
            QString::number(number).rightJustified(qBound(1, digits, mostDigits), QLatin1Char('0'));
        return title.toString() + QLatin1Char(' ') + digitsOf;
    }
};

// A value of fixed pieces with an amount after each piece but the last ("a /
// b / c"), each amount unsigned with the pattern's places.
class FmTextPattern
{
public:
    static constexpr int largestCount = 16;
    FmTextPattern(std::initializer_list<const char *> pieces, int decimals = 2)
        : FmTextPattern(pieces.begin(), int(pieces.size()), decimals)
    {
    }
    FmTextPattern(const char *const *pieces, int count, int decimals = 2)
        : m_pieces(pieces, pieces + count), m_decimals(qBound(0, decimals, 30))
    {
        Q_ASSERT(count >= 1 && count <= largestCount + 1);
    }

    int count() const { return int(m_pieces.size()) - 1; } // of amounts
    int decimals() const { return m_decimals; }
    const QByteArray &piece(int i) const { return m_pieces[size_t(i)]; }
    bool operator==(const FmTextPattern &o) const = default;

private:
    std::vector<QByteArray> m_pieces;
    int m_decimals;
};

// A line's name as a list takes it: a text, or a title and its number.
struct FmLineName
{
    FmLineName(const QString &text) : text(text) {}
    FmLineName(const FmText &text) : text(text) {}
    FmLineName(FmLineText text) : text(text) {}
    FmLineName(const FmNumberedName &numbered) : text(numbered.title), numbered(&numbered) {}
    FmLineText text;
    const FmNumberedName *numbered = nullptr;
};

// A line's label: a text, or a date (a daily report's over its number).
struct FmLineLabel
{
    FmLineLabel(const QString &text) : text(text) {}
    FmLineLabel(const FmText &text) : text(text) {}
    FmLineLabel(FmLineText text) : text(text) {}
    FmLineLabel(const FmDateField &date) : text(date.text), date(date.style ? &date : nullptr) {}
    FmLineText text;
    const FmDateField *date = nullptr;
};

// A line's value as a list takes it: a text, or a number (a decimal, a
// fixed point, a date's seconds, a pattern's amounts) whose text is made
// when the line is read. Valid while what it was made of is.
class FmLineValue
{
public:
    FmLineValue() = default; // none
    FmLineValue(const QString &text) : m_kind(Text), m_text(text) {}
    FmLineValue(QStringView text) : m_kind(Text), m_text(text) {}
    FmLineValue(QLatin1String text) : m_kind(Latin1), m_latin(text) {}
    // Its seconds in its style, or its text.
    FmLineValue(const FmDateField &date)
        : m_kind(date.style ? Date : Text), m_number(quint64(date.seconds)), m_text(date.text), m_style(date.style)
    {
    }
    static FmLineValue decimal(quint64 value) { return FmLineValue(Decimal, value); }
    // writeFixedPoint's text (fmhex.h): no sign for zero, 0 to 30 places.
    static FmLineValue fixedPoint(quint64 magnitude, bool negative, int decimals)
    {
        return FmLineValue(FixedPoint, magnitude, quint32(qBound(0, decimals, 30)) << 1 | (negative && magnitude));
    }
    // A text many lines show, numbered once as a label is.
    static FmLineValue kept(FmLineText text)
    {
        FmLineValue value(Kept, 0);
        value.m_text = text.toString();
        value.m_registered = text.registered();
        return value;
    }
    static FmLineValue pattern(const FmTextPattern &pattern, const quint64 *amounts)
    {
        FmLineValue value(Pattern, 0);
        value.m_pattern = &pattern;
        value.m_amounts = amounts;
        return value;
    }

private:
    friend class FmReportLines;
    enum Kind : quint8 { None, Text, Latin1, Kept, Decimal, FixedPoint, Date, Pattern };
    FmLineValue(Kind kind, quint64 number, quint32 extra = 0) : m_kind(kind), m_extra(extra), m_number(number) {}
    Kind m_kind = None;
    quint32 m_extra = 0;  // a fixed point's places * 2 + its sign
    quint64 m_number = 0; // a decimal, a fixed point's magnitude, a date's seconds (two's complement)
    QStringView m_text;
    QLatin1String m_latin;
    const FmText *m_registered = nullptr; // a kept text's, when it is registered
    const FmDateStyle *m_style = nullptr;
    const FmTextPattern *m_pattern = nullptr;
    const quint64 *m_amounts = nullptr;
};

class FmReportLines
{
public:
    FmReportLines() = default;
    FmReportLines(std::initializer_list<FmReportLine> lines)
    {
        for (const FmReportLine &l : lines)
            append(l);
    }
    // An empty list whose lines share their texts with other's: lines move between the two as they are.
    static FmReportLines sharingTextsWith(const FmReportLines &other);

    qsizetype size() const { return m_size; }
    qsizetype count() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    FmReportLine at(qsizetype i) const;
    FmReportLine operator[](qsizetype i) const { return at(i); }
    // The line, or an empty one outside the list.
    FmReportLine value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : FmReportLine(); }
    FmReportLine first() const { return at(0); }
    FmReportLine last() const { return at(size() - 1); }
    // One field of a line, without making the others.
    QString recordNameAt(qsizetype i) const;
    QString labelAt(qsizetype i) const;
    QString valueAt(qsizetype i) const;
    bool hasRecordName(qsizetype i) const;
    // Whether the label or the value holds a character.
    bool hasText(qsizetype i) const;

    // An empty line.
    void emplaceBack() { emplaceBack(QString(), QString(), FmLineValue()); }
    // A line; a record's first line with its report number (tag2) and date.
    void emplaceBack(const FmLineName &name, const FmLineLabel &label, const FmLineValue &value)
    {
        add(name, label, value, 0, -1, nullptr);
    }
    void emplaceBack(const FmLineName &name, const FmLineLabel &label, const FmLineValue &value, int tag2,
                     const QDateTime &date)
    {
        add(name, label, value, 0, tag2, &date);
    }
    void append(const FmReportLine &line);
    void append(const FmReportLines &lines);
    void append(const QList<FmReportLine> &lines);
    // Moves the lines of from to the end and empties from.
    void append(FmReportLines &&from);
    FmReportLines mid(qsizetype pos, qsizetype length = -1) const;
    void clear();

    QList<FmReportLine> toList() const;
    bool operator==(const FmReportLines &other) const { return toList() == other.toList(); }

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FmReportLine;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = FmReportLine;
        const_iterator() = default;
        const_iterator(const FmReportLines *lines, qsizetype i) : m_lines(lines), m_i(i) {}
        FmReportLine operator*() const { return m_lines->at(m_i); }
        const_iterator &operator++() { return ++m_i, *this; }
        const_iterator operator++(int) { return {m_lines, m_i++}; }
        bool operator==(const const_iterator &o) const { return m_i == o.m_i; }

    private:
        const FmReportLines *m_lines = nullptr;
        qsizetype m_i = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    class Texts;
    struct Line;

private:
    static constexpr int linesAnIndex = 32; // a line's position kept for every 32nd
    // Where a line begins: its chunk and its first byte there.
    struct Position
    {
        quint32 chunk = 0;
        quint32 offset = 0;
    };
    Texts &texts() const
    {
        if (!m_texts)
            makeTexts();
        return *m_texts;
    }
    void makeTexts() const;
    void add(const FmLineName &name, const FmLineLabel &label, const FmLineValue &value, int tag1, int tag2,
             const QDateTime *date);
    // Where a line of at most length bytes is written, and its end.
    char *room(size_t length)
    {
        if (m_bytes.empty() || m_bytes.back().size() - m_used < length)
            newChunk(length);
        if (m_size % linesAnIndex == 0)
            m_index.push_back({quint32(m_bytes.size() - 1), quint32(m_used)});
        return m_bytes.back().data() + m_used;
    }
    void newChunk(size_t length);
    void endLine(const char *end)
    {
        m_used = size_t(end - m_bytes.back().data());
        ++m_size;
    }
    Position positionOf(qsizetype i) const;
    Position after(Position p, size_t length) const;
    Line decodedAt(Position p) const;
    Line decoded(qsizetype i) const;
    QString nameOf(const Line &l) const;
    QString labelOf(const Line &l) const;
    QString valueOf(const Line &l) const;
    // The lines begin to end of from, whose texts this list shares.
    void appendSharing(const FmReportLines &from, qsizetype begin, qsizetype end);

    mutable std::shared_ptr<Texts> m_texts; // shared by the lists of a walk; made when first asked for
    std::vector<std::vector<char>> m_bytes; // the lines in chunks of up to a MiB; a line lies in one
    size_t m_used = 0;                      // bytes of the last chunk that hold lines
    std::vector<Position> m_index;          // of every linesAnIndex-th line
    qsizetype m_size = 0;
    // The line read last, so that reading in order costs a step a line.
    mutable qsizetype m_cursorLine = -1;
    mutable Position m_cursor;
};
