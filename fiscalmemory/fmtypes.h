#pragma once
// The value types every fiscal-memory parser shares: one report line, one
// row of a record-length table, and what a read hands a parser besides the
// image.

#include "fiscalmemory/fmdate.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FmReportLine
{
public:
    FmReportLine() = default;
    FmReportLine(QString recordName, QString label, QString value)
        : recordName(std::move(recordName)), label(std::move(label)), value(std::move(value))
    {
    }

    bool operator==(const FmReportLine &o) const
    {
        return recordName == o.recordName && label == o.label && value == o.value && tag1 == o.tag1 && tag2 == o.tag2
            && date == o.date;
    }

    QString recordName;
    QString label;
    QString value;
    int tag1 = 0;
    int tag2 = -1;  // report number on the first line of a daily or additional-data record
    QDateTime date; // invalid unless a decoder sets it: the same as a date of year, month and day -1
};

Q_DECLARE_TYPEINFO(FmReportLine, Q_RELOCATABLE_TYPE);

class FmTextTable;

// A text a parser shows on many lines (a record's name, a label, a
// caption), registered once with the parser's table: a line keeps its
// number rather than its characters. It reads as the string it is.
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

// The texts registered with one parser, numbered from 0 in turn; a text
// stays while the table lives. The lines that show them hold the table
// only while they learn its texts.
class FmTextTable : public std::enable_shared_from_this<FmTextTable>
{
public:
    static std::shared_ptr<FmTextTable> make() { return std::shared_ptr<FmTextTable>(new FmTextTable); }
    const FmText &add(QString text)
    {
        m_texts.push_back(FmText(std::move(text), this, quint32(m_texts.size())));
        return m_texts.back();
    }
    qsizetype size() const { return qsizetype(m_texts.size()); }

private:
    FmTextTable() = default;
    std::deque<FmText> m_texts; // where the texts stay put
};

// A line's record name or label (or a value many lines show) as a list
// takes it: a registered text by its number, any other string by its
// characters. Valid while the string it names is.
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
// at least (a daily report's), kept as the title and the number: a name
// that a decoder would write record after record, kept without its
// characters stored each time.
struct FmNumberedName
{
    FmLineText title;
    static constexpr int mostDigits = 64;
    quint64 number = 0;
    int digits = 1; // 1 to mostDigits
    QString text() const;
};

// A value's text of fixed pieces with an amount after each piece but the
// last ("a / b / c", captions and their amounts), each amount as
// writeFixedPoint (fmhex.h) writes it unsigned with the pattern's places. A
// line keeps the pattern once a list and its amounts as numbers. A list
// tells patterns apart by their pieces' digest first: keep one for the
// lines of many records.
class FmTextPattern
{
public:
    static constexpr int largestCount = 16;
    FmTextPattern(std::initializer_list<const char *> pieces, int decimals = 2)
        : FmTextPattern(pieces.begin(), int(pieces.size()), decimals)
    {
    }
    FmTextPattern(const char *const *pieces, int count, int decimals = 2);

    int count() const { return int(m_pieces.size()) - 1; } // of amounts
    int decimals() const { return m_decimals; }
    const QByteArray &piece(int i) const { return m_pieces[size_t(i)]; }
    quint64 digest() const { return m_digest; }
    bool operator==(const FmTextPattern &o) const { return m_pieces == o.m_pieces && m_decimals == o.m_decimals; }
    // Whether o is this pattern or a copy of it (its pieces shared, so the
    // same without their characters compared).
    bool isCopyOf(const FmTextPattern &o) const
    {
        if (m_decimals != o.m_decimals || m_pieces.size() != o.m_pieces.size())
            return false;
        for (size_t i = 0; i < m_pieces.size(); ++i)
            if (!m_pieces[i].isSharedWith(o.m_pieces[i]))
                return false;
        return true;
    }

private:
    std::vector<QByteArray> m_pieces;
    int m_decimals;
    quint64 m_digest;
};

// The lines of a report, kept compact: a 16 MiB image gives millions, and
// what costs then is fresh memory, not the decoding. The texts of a walk's
// lines lie packed in an arena (record names and labels, which repeat, kept
// once: a registered text by its number, another by its characters;
// Latin-1 texts as bytes), a line's date as a number. Lists made for
// one walk share its arena, so lines move between them without their texts.
// A line reads back as an FmReportLine.
class FmReportLines
{
public:
    FmReportLines();
    FmReportLines(std::initializer_list<FmReportLine> lines);
    FmReportLines(const FmReportLines &other);
    FmReportLines(FmReportLines &&other) noexcept;
    FmReportLines &operator=(const FmReportLines &other);
    FmReportLines &operator=(FmReportLines &&other) noexcept;
    ~FmReportLines();
    // An empty list on the arena of other: lines move between the two without their texts.
    static FmReportLines sharingTextsWith(const FmReportLines &other);

    qsizetype size() const;
    qsizetype count() const { return size(); }
    bool isEmpty() const { return size() == 0; }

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
    void emplaceBack();
    void emplaceBack(FmLineText recordName, FmLineText label, const QString &value);
    // A value a decoder wrote into a buffer of its own.
    void emplaceBack(FmLineText recordName, FmLineText label, QLatin1String value);
    void emplaceBack(FmLineText recordName, FmLineText label, QStringView value);
    // A value many lines show (a translated text, a text the caller made
    // once): kept once, as a name or label is.
    void emplaceKept(FmLineText recordName, FmLineText label, FmLineText value);
    // A line whose label is a date (a daily report's over its number): kept
    // as its seconds and style where it has a style, written when read.
    void emplaceBack(FmLineText recordName, const FmDateField &label, QLatin1String value);
    // A value that is a number, kept as one: the text of writeDecimal or
    // writeFixedPoint (fmhex.h), made when the line is read. The cheap way
    // for a decoder to emit a number.
    void emplaceDecimal(FmLineText recordName, FmLineText label, quint64 value);
    void emplaceFixedPoint(FmLineText recordName, FmLineText label, quint64 magnitude, bool negative, int decimals);
    // The same for a field line, without a record name: the line decoders
    // emit most.
    void emplaceDecimal(FmLineText label, quint64 value);
    void emplaceFixedPoint(FmLineText label, quint64 magnitude, bool negative, int decimals);
    // A date kept as its seconds and style (the list keeps its own copy of
    // the style), written when the line is read; a date without a style as
    // its text. Without tags, or as the first line of a record with its
    // report number and date.
    void emplaceBack(FmLineText recordName, FmLineText label, const FmDateField &value);
    void emplaceBack(FmLineText recordName, FmLineText label, const FmDateField &value, int tag2,
                     const QDateTime &date);
    // The first line of a record with its report number and date, as append
    // of an FmReportLine with tag2 and date set, without making one.
    void emplaceBack(FmLineText recordName, FmLineText label, const QString &value, int tag2, const QDateTime &date);
    // The first line of a record named by a title and its number, as those
    // above, its name written when it is read.
    void emplaceBack(const FmNumberedName &name, FmLineText label, const FmDateField &value, int tag2,
                     const QDateTime &date);
    void emplaceBack(const FmNumberedName &name, FmLineText label, const QString &value, int tag2,
                     const QDateTime &date);
    // A value of pattern's pieces and pattern.count() amounts, kept as
    // numbers and written when the line is read.
    void emplacePattern(FmLineText recordName, FmLineText label, const FmTextPattern &pattern, const quint64 *amounts);
    void append(const FmReportLine &line);
    void append(const FmReportLines &lines);
    void append(const QList<FmReportLine> &lines);
    // Moves the lines of from to the end and empties from.
    void append(FmReportLines &&from);
    void insert(qsizetype i, const FmReportLine &line);
    // The report number and date of a line (the first of its record).
    void setTags(qsizetype i, int tag2, const QDateTime &date);
    FmReportLines mid(qsizetype pos, qsizetype length = -1) const;
    void removeLast();
    void clear();
    // Room for count more lines; the lines never move, so this is only a hint.
    void reserve(qsizetype count);

    QList<FmReportLine> toList() const;
    bool operator==(const FmReportLines &other) const;
    bool operator!=(const FmReportLines &other) const { return !(*this == other); }

    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = FmReportLine;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = FmReportLine;
        const_iterator() = default;
        const_iterator(const FmReportLines *lines, qsizetype i) : m_lines(lines), m_i(i) {}
        FmReportLine operator*() const { return m_lines->at(m_i); }
        FmReportLine operator[](qsizetype n) const { return m_lines->at(m_i + n); }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator t = *this;
            ++m_i;
            return t;
        }
        const_iterator &operator--()
        {
            --m_i;
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator t = *this;
            --m_i;
            return t;
        }
        const_iterator &operator+=(qsizetype n)
        {
            m_i += n;
            return *this;
        }
        const_iterator &operator-=(qsizetype n)
        {
            m_i -= n;
            return *this;
        }
        const_iterator operator+(qsizetype n) const { return {m_lines, m_i + n}; }
        const_iterator operator-(qsizetype n) const { return {m_lines, m_i - n}; }
        qsizetype operator-(const const_iterator &o) const { return m_i - o.m_i; }
        bool operator==(const const_iterator &o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator &o) const { return m_i != o.m_i; }
        bool operator<(const const_iterator &o) const { return m_i < o.m_i; }

    private:
        const FmReportLines *m_lines = nullptr;
        qsizetype m_i = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    class Store;
    Store &store();
    Store &newStore();
    std::unique_ptr<Store> m_store; // null while the list has held no line
};

class FmRecordSpec
{
public:
    FmRecordSpec() = default;
    FmRecordSpec(int id, int country, int type, quint8 length) : id(id), country(country), type(type), length(length) {}

    int id = 0;
    int country = 0;
    int type = 0;
    quint8 length = 0; // whole record, type to checksum byte, with four-byte dates
};

// The criteria of the periodic report a parser makes of the memory (Poland):
// a range of report numbers, a date range, or the month of from alone.
struct FmPolishCriteria
{
    bool shortReport = true;
    int fromZ = 0, toZ = 0;
    QDateTime from, to; // by month: from alone
};

// What the read window found out besides the image and its additional data.
struct FmReadInput
{
    // The device address of the additional data's first byte, as the
    // device road located it; 0 for a dump file.
    qint64 secondBlockStart = 0;
    std::optional<FmPolishCriteria> polish; // for a parser that makes a periodic report
};

// Where the additional data beyond an image read so far lies, as the
// parser's address pass finds it (0: none), and the currency index that
// pass met (-1: no currency change).
struct FmAdditionalDataAt
{
    qint64 address = 0;
    int currencyIndex = -1;
};
