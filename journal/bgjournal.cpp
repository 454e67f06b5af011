#include "journal/bgjournal.h"

#include "fiscalmemory/fmhex.h"
#include "journal/filelines.h"
#include "journal/journalrecord.h"
#include "journal/journaltext.h"
#include "link/resultcodes.h"
#include "link/sdhelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLatin1StringView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace jrn {

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");
// How much of the journal is read between two looks at Stop; how many rows
// are written between two looks while a run's rows go out.
constexpr qint64 kProgressEvery = 1 << 16;
constexpr qint64 kRowsBetweenLooks = 1 << 12;
// The copy is written in pieces of about this many bytes.
constexpr qsizetype kCopyPiece = 1 << 16;
// The rows' texts of a run kept in memory, in characters, before they go to
// a temporary file.
constexpr qsizetype kRowsInMemory = 1 << 22;
// How much of that file is read back at a time.
constexpr qint64 kSpoolPiece = 1 << 20;
// A subtotal is spread line by line, as the device's totals compare, while
// the subtotals of a document cost at most this many passes over its lines
// (and a few thousand lines more); past that the document's lines share one
// factor, so its work stays in proportion to its lines.
constexpr qint64 kExactPasses = 8;
constexpr qint64 kExactLines = 4096;

// The tag's first occurrence in the line starts at `at`.
template <class View> bool tagAt(View line, QLatin1StringView tag, qsizetype at)
{
    const auto startsAt = [&line, &tag](qsizetype from) {
        if (line.size() < from + tag.size())
            return false;
        for (qsizetype i = 0; i < tag.size(); ++i)
            if (line[from + i].unicode() != uchar(tag[i].toLatin1()))
                return false;
        return true;
    };
    if (!startsAt(at))
        return false;
    for (qsizetype from = 0; from < at; ++from)
        if (startsAt(from))
            return false;
    return true;
}

// What a line is: a record of the export (its tag at 1) and, apart from
// that, a printed line of the copy (its tag at 3).
enum class Record { None, Document, Receiver, Sale, Modifier };
enum class Printed { Other, Skipped, Text, Block };

template <class View> Record recordOf(View line)
{
    // The tag letter stands where a TAB at 0 would have to: no earlier occurrence.
    if (line.size() < 3 || line[2].unicode() != u'\t')
        return Record::None;
    switch (line[1].unicode()) {
    case u'D': return Record::Document;
    case u'C': return Record::Receiver;
    case u'S': return Record::Sale;
    case u'M': return Record::Modifier;
    default: return Record::None;
    }
}

template <class View> Printed printedOf(View line)
{
    if (tagAt(line, QLatin1StringView("N G "), 3))
        return Printed::Skipped;
    if (tagAt(line, QLatin1StringView("N "), 3) || tagAt(line, QLatin1StringView("T "), 3))
        return Printed::Text;
    if (tagAt(line, QLatin1StringView("B "), 3))
        return Printed::Block;
    return Printed::Other;
}

// The text as QStringView::toLongLong reads it: a sign and up to eighteen
// digits at once, anything else by Qt.
qint64 integerValue(QStringView text, bool *ok)
{
    const bool negative = !text.isEmpty() && text[0] == u'-';
    const qsizetype first = negative ? 1 : 0;
    if (text.size() <= first || text.size() - first > 18)
        return text.toLongLong(ok);
    qint64 value = 0;
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return text.toLongLong(ok);
        value = value * 10 + (c - u'0');
    }
    *ok = true;
    return negative ? -value : value;
}

// The text as QStringView::toInt reads it: 0 when it is no number of 32 bits.
int intValue(QStringView text)
{
    bool ok = false;
    const qint64 value = integerValue(text, &ok);
    return ok && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? int(value) : 0;
}

bool isAscii(QByteArrayView bytes)
{
    uchar any = 0;
    for (const char b : bytes)
        any |= uchar(b);
    return any < 0x80;
}

// The line's parts between TABs, empty ones kept; a part it does not have is empty.
class TabParts
{
public:
    explicit TabParts(QStringView line)
    {
        // A record line is short: its TABs found by a plain look at each character.
        qsizetype from = 0;
        for (qsizetype i = 0; i <= line.size(); ++i) {
            if (i < line.size() && line[i] != u'\t')
                continue;
            if (m_count < kKept)
                m_parts[m_count] = line.sliced(from, i - from);
            ++m_count;
            from = i + 1;
        }
    }
    bool has(int i) const { return i < m_count; }
    QStringView raw(int i) const { return i < m_count && i < kKept ? m_parts[i] : QStringView(); }
    QStringView operator[](int i) const { return raw(i).trimmed(); }

private:
    static constexpr int kKept = 11; // a document line's parts after 10 are not read
    QStringView m_parts[kKept];
    int m_count = 0;
};

// "%1" fixed with two decimals, read back: what the device's totals compare.
double twoDecimals(double value)
{
    return decimalValue(QString::number(value, 'f', 2));
}

// Integer hundredths as a fixed two-decimal text: 1250 is 12.50.
QStringView centsText(qint64 cents, char16_t (&text)[24])
{
    quint64 whole = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    char16_t *p = text + std::size(text);
    *--p = char16_t(u'0' + whole % 10);
    *--p = char16_t(u'0' + whole / 10 % 10);
    *--p = u'.';
    whole /= 100;
    do {
        *--p = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (cents < 0)
        *--p = u'-';
    return QStringView(p, text + std::size(text));
}

// The texts of a run's rows in order, each without its amount and total: a
// row's sale columns, and before them the document's and the closing
// columns whenever those change. In memory while they are few, in a
// temporary file beyond that, so a run of any length holds no more than
// its amounts in memory.
class RowSpool
{
public:
    RowSpool() { m_memory.reserve(kRowsInMemory + (1 << 12)); }

    void setDocument(QStringView columns) { add(u'D', columns); }
    void setClosing(QStringView columns) { add(u'C', columns); }
    void addRow(QStringView saleColumns) { add(u'R', saleColumns); }

    // Each row's document, sale and closing columns in order, until `row`
    // answers false; then the spool is empty. False when the temporary file
    // failed.
    template <class Row> bool replay(const Row &row)
    {
        Context context;
        bool going = true;
        if (m_file && m_file->pos() > 0) {
            const qint64 end = m_file->pos();
            if (!m_file->seek(0))
                return fail();
            QString text; // decoded and not yet taken: an entry may wait for its end
            qint64 left = end;
            m_bytes.resize(0);
            while (going && left > 0) {
                const qsizetype kept = m_bytes.size();
                m_bytes.resize(kept + qsizetype(qMin<qint64>(left, kSpoolPiece)));
                const qint64 n = m_file->read(m_bytes.data() + kept, m_bytes.size() - kept);
                if (n <= 0)
                    return fail();
                m_bytes.resize(kept + qsizetype(n));
                left -= n;
                // Entries end in NUL, which no UTF-8 character holds: the bytes
                // up to the last one decode whole.
                const qsizetype cut = m_bytes.lastIndexOf('\0') + 1;
                const qsizetype at = text.size();
                text.resize(at + m_fromUtf8.requiredSpace(cut));
                const QChar *decodedEnd = m_fromUtf8.appendToBuffer(text.data() + at, m_bytes.first(cut));
                text.resize(decodedEnd - text.constData());
                dropFront(m_bytes, cut);
                dropFront(text, rows(text, &context, row, &going));
            }
            m_file->resize(0);
            m_file->seek(0);
        }
        if (going)
            rows(m_memory, &context, row, &going);
        m_memory.resize(0);
        return !m_failed;
    }

    QString error() const { return m_error; }

private:
    struct Context
    {
        QString document, closing;
    };

    void add(char16_t kind, QStringView text)
    {
        m_memory += QChar(kind);
        m_memory += text;
        m_memory += QChar(0);
        if (m_memory.size() >= kRowsInMemory)
            spill();
    }

    // The whole entries of the text, until `row` answers false: how much of the text they took.
    template <class Row> static qsizetype rows(QStringView text, Context *context, const Row &row, bool *going)
    {
        qsizetype from = 0;
        const QChar *const begin = text.begin();
        while (*going) {
            const QChar *const nul = std::find(begin + from, text.end(), QChar(0));
            if (nul == text.end())
                break;
            const qsizetype end = nul - begin;
            const QStringView entry = text.sliced(from + 1, end - from - 1);
            switch (text.at(from).unicode()) {
            case u'D':
                context->document.resize(0);
                context->document += entry;
                break;
            case u'C':
                context->closing.resize(0);
                context->closing += entry;
                break;
            default: *going = row(context->document, entry, context->closing); break;
            }
            from = end + 1;
        }
        return from;
    }

    void spill()
    {
        if (!m_file && !m_noFile) {
            m_file = std::make_unique<QTemporaryFile>();
            if (!m_file->open()) {
                // Kept in memory, then: nothing is lost.
                m_file.reset();
                m_noFile = true;
            }
        }
        if (!m_file)
            return;
        m_bytes.resize(m_utf8.requiredSpace(m_memory.size()));
        const char *end = m_utf8.appendToBuffer(m_bytes.data(), m_memory);
        m_bytes.resize(end - m_bytes.constData());
        if (m_file->write(m_bytes) != m_bytes.size()) {
            fail();
            return;
        }
        m_memory.resize(0);
    }

    bool fail()
    {
        if (!m_failed) {
            m_failed = true;
            m_error = m_file ? m_file->errorString() : QString();
        }
        return false;
    }

    QString m_memory;
    QByteArray m_bytes; // what goes to the file, its buffer kept
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    QStringDecoder m_fromUtf8{QStringDecoder::Utf8, QStringConverter::Flag::Stateless};
    std::unique_ptr<QTemporaryFile> m_file;
    bool m_noFile = false;
    bool m_failed = false;
    QString m_error;
};

class Parse
{
public:
    explicit Parse(const BgJournalParse &setup) : m_setup(setup), m_helper(setup.lineWidth)
    {
        JournalRecord::appendSaleColumns(m_noSale, {}, {}, {});
        m_sale = m_noSale;
    }
    BgJournalOutcome run();

private:
    void line(QByteArrayView bytes);
    void documentLine(QStringView line);
    void saleLine(const TabParts &parts);
    void modifierLine(QStringView text);
    void subtotalAmount(double a);
    void subtotalPercent(double p);
    QStringView widened(QByteArrayView ascii);
    // Where the copy's next line begins (its mark written first); -1 when
    // no copy is written.
    qsizetype copyLineStart();
    void writeCopy(QStringView text);
    void writeCopyUtf8(QByteArrayView text);
    void copyLineWritten(qsizetype before);
    void flushCopy();
    void notFoundCheck();

    // The export rows of a run: the stored lines of one document number,
    // their amounts kept as the subtotal modifiers and the totals still
    // change them, their texts spooled.
    void store();
    void flushRun();
    // The lines the current document's subtotal covers, the current one
    // aside: the run's last lines of its number's text.
    qsizetype coveredFrom() const;
    // Of those, the lines a subtotal still changes: past the settled ones.
    qsizetype liveFrom(qsizetype from) const { return qMax(from, m_settledUntil); }
    void startSegment();
    void finishSegment();
    bool spreadLineByLine(qsizetype from);
    double documentTotal(qsizetype from) const;
    void settleZeros();
    void zeroLines();
    void poisonLines(qsizetype from);
    void scaleSegment(double factor);
    void materialize();
    double amountAt(qsizetype i) const { return m_lazy ? m_amounts[size_t(i)] * m_scale : m_amounts[size_t(i)]; }
    void noteSizes();
    void noteSize(qsizetype i);
    qsizetype largestLine();

    const BgJournalParse &m_setup;
    CSdHelper m_helper;
    JournalRecord m_current;        // the document, and the amount of its sale line read last
    QString m_noSale;               // the sale columns of a document without sale lines
    QString m_sale;                 // the current sale line's columns (name, price, quantity)
    bool m_saleQuantity = false;    // it has a quantity
    QString m_documentColumns;      // of the current document; null until a row needs them
    QString m_closingColumns;       // likewise, renewed when the receiver changes
    QHash<int, QString> m_docTypes; // a document type's text by its code
    QString m_text;                 // the line read last, when it needs its characters
    QByteArray m_copyBuffer;        // the copy's bytes not yet written
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    QStringDecoder m_fromUtf8{QStringDecoder::Utf8, QStringConverter::Flag::Stateless};
    bool m_lineWritten = false;
    bool m_copyStarted = false;
    BgJournalOutcome m_out;
    qint64 m_done = 0, m_total = 1; // of the journal read

    // The run: its amounts (a line of the segment being shared by a factor
    // holds its amount divided by it), its rows' texts.
    std::vector<double> m_amounts;
    RowSpool m_spool;
    qint32 m_runValue = 0;
    // Its last lines of one number's text, those a subtotal covers.
    qsizetype m_segmentStart = 0;
    QString m_segmentNumber;
    // Its first lines whose amounts are 0 (or all NaN, once a total was no
    // number): no subtotal changes them, so none passes over them again.
    qsizetype m_settledUntil = 0;
    bool m_settledNaN = false;
    qint64 m_exactWork = 0;
    bool m_lazy = false;
    double m_scale = 1;     // the segment's common factor, while m_lazy
    double m_scaledSum = 0; // the sum of its lines' amounts divided by it
    // While m_lazy, the size of each line's amount with the line, the
    // largest (of equal ones the later) first: what a subtotal's rounding
    // goes to. An entry of a line changed since is passed over.
    std::vector<std::pair<double, qsizetype>> m_sizes;
};

BgJournalOutcome Parse::run()
{
    QFile in(m_setup.journalPath);
    if (!in.open(QIODevice::ReadOnly)) {
        m_out.result = ResultFile;
        m_out.error = in.errorString();
        return m_out;
    }
    FileLines lines(in);
    m_total = lines.total();
    qint64 nextLook = 0;
    QByteArrayView bytes;
    while (m_out.result == ResultOk && lines.next(&bytes)) {
        line(bytes);
        m_done = lines.done();
        if (m_done >= nextLook) {
            nextLook = m_done + kProgressEvery;
            if (m_setup.progress && !m_setup.progress(m_done, m_total)) {
                m_out.result = ResultUserBreak;
                return m_out;
            }
        }
    }
    if (m_out.result == ResultOk && lines.failed()) {
        m_out.result = ResultFile;
        m_out.error = in.errorString();
    }
    if (m_out.result != ResultOk)
        return m_out;
    if (m_setup.copy && (m_setup.stoppedSaved || m_setup.cutShort))
        writeCopy(m_setup.stoppedSaved ? stoppedMark() : cutShortMark());
    flushCopy();
    if (m_out.result != ResultOk)
        return m_out;
    if (m_setup.exportRows && !m_current.docNumber.isEmpty())
        store();
    flushRun();
    return m_out;
}

// A line of ASCII, which most are, is told and copied by its bytes and
// widened only for what needs its characters; any other by Qt's UTF-8.
void Parse::line(QByteArrayView bytes)
{
    const bool ascii = isAscii(bytes);
    if (!ascii) {
        // As QString::fromUtf8 reads it, into the kept buffer.
        m_text.resize(bytes.size());
        const QChar *end = m_fromUtf8.appendToBuffer(m_text.data(), bytes);
        m_text.truncate(end - m_text.constData());
    }
    const QLatin1StringView latin1(bytes);
    const Record record = ascii ? recordOf(latin1) : recordOf(QStringView(m_text));
    const auto text = [&]() { return ascii ? widened(bytes) : QStringView(m_text); };
    if (m_setup.exportRows) {
        switch (record) {
        case Record::Receiver:
            m_current.receiverEik = TabParts(text())[1].toString();
            m_closingColumns = QString();
            break;
        case Record::Sale: saleLine(TabParts(text())); break;
        case Record::Modifier: modifierLine(TabParts(text())[1]); break;
        default: break;
        }
    }
    if (record == Record::Document) {
        documentLine(text());
        return;
    }
    if (!m_setup.copy)
        return;
    switch (ascii ? printedOf(latin1) : printedOf(QStringView(m_text))) {
    case Printed::Text:
        if (ascii)
            writeCopyUtf8(bytes.size() > 7 ? bytes.sliced(7) : QByteArrayView());
        else
            writeCopy(QStringView(m_text).mid(7));
        break;
    case Printed::Block: {
        QString block = text().mid(7).toString();
        m_helper.formatOutputLine(block);
        writeCopy(block);
        break;
    }
    default: notFoundCheck(); break;
    }
}

void Parse::documentLine(QStringView text)
{
    if (m_setup.exportRows && !m_current.docNumber.isEmpty())
        store();
    m_current.clear();
    m_sale = m_noSale;
    m_saleQuantity = false;
    m_documentColumns = m_closingColumns = QString();
    m_current.deviceNumber = m_setup.deviceNumber;
    const TabParts parts(text);
    const auto positive = [](QStringView t) {
        bool ok = false;
        const qint64 v = integerValue(t, &ok);
        return v > 0 ? QString::number(v) : QString();
    };
    // The parts in order, so the refund reason is known before its numbers;
    // a document of a kind the mode does not read gives no row.
    bool dropped = false;
    if (parts.has(1)) {
        // Its number, date and time between single blanks, empty pieces kept.
        const QStringView numberDateTime = parts.raw(1);
        const qsizetype first = numberDateTime.indexOf(QLatin1Char(' '));
        m_current.docNumber = numberDateTime.first(first < 0 ? numberDateTime.size() : first).trimmed().toString();
        m_current.docNumberValue = intValue(m_current.docNumber);
        if (first >= 0) {
            const qsizetype second = numberDateTime.indexOf(QLatin1Char(' '), first + 1);
            const auto piece = [&numberDateTime](qsizetype after, qsizetype before) {
                return numberDateTime.sliced(after + 1, (before < 0 ? numberDateTime.size() : before) - after - 1);
            };
            m_current.docDateTime = piece(first, second).toString();
            if (second >= 0) {
                m_current.docDateTime += QLatin1Char(' ');
                m_current.docDateTime += piece(second, numberDateTime.indexOf(QLatin1Char(' '), second + 1));
            }
        }
    }
    if (parts.has(2)) {
        // Of a cleared record the text is the code's alone: made once a code.
        const int code = intValue(parts[2]);
        auto known = m_docTypes.constFind(code);
        if (known == m_docTypes.cend()) {
            m_current.setDocTypeName(code);
            known = m_docTypes.insert(code, m_current.docType);
        }
        m_current.docType = *known;
    }
    dropped = m_setup.nonFiscalOnly && m_current.docType.contains(QCoreApplication::translate("QObject", "Fiscal Bon"));
    if (!dropped) {
        if (parts.has(3))
            m_current.setRefundReason(intValue(parts[3]));
        dropped = m_setup.refundsOnly && m_current.refundReason.isEmpty();
    }
    if (dropped) {
        m_current.clear();
    } else {
        if (parts.has(5))
            m_current.amountsInCents = intValue(parts[5]);
        if (parts.has(6))
            m_current.unp = parts[6].toString();
        QString n = positive(parts[7]);
        if (!n.isEmpty())
            m_current.invoiceNumber = n;
        if (m_current.refundReasonCode > 0) {
            if (!(n = positive(parts[9])).isEmpty())
                m_current.refundDocNumber = n;
            if (!(n = positive(parts[10])).isEmpty())
                m_current.refundInvoiceNumber = n;
        }
    }
    if (!m_setup.copy)
        return;
    QString header = text.mid(3).toString();
    if (m_setup.exportRows) {
        const qsizetype tab = header.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            header.truncate(tab);
    }
    m_helper.formatDocHeader(header);
    writeCopy(header);
}

// The sale line's columns are written at once (its name, price and
// quantity never change); its amount waits in the record for its modifiers.
void Parse::saleLine(const TabParts &parts)
{
    if (!m_current.docNumber.isEmpty() && m_saleQuantity)
        store();
    const QStringView name = parts[1], quantity = parts[2];
    QStringView price = parts[3];
    m_saleQuantity = !quantity.isEmpty();
    double value = decimalValue(price);
    char16_t cents[24];
    QString other;
    if (m_current.amountsInCents == 1) {
        // Whole hundredths, written to the cent whatever their size.
        bool whole = false;
        const qint64 hundredths = integerValue(price, &whole);
        if (whole) {
            price = centsText(hundredths, cents);
            value = double(hundredths) / 100;
        } else {
            value /= 100;
            other = QStringLiteral("%1").arg(value, 0, 'f', 2);
            price = other;
        }
    }
    m_sale.resize(0);
    JournalRecord::appendSaleColumns(m_sale, name, price, quantity);
    m_current.amount = double(roundAmount(value * decimalValue(quantity) * 100)) / 100;
}

void Parse::modifierLine(QStringView t)
{
    const bool subtotal = t.contains(QLatin1String("SUBT"));
    const int base = subtotal ? 4 : 0;
    const bool negative = t.indexOf(QLatin1Char('-')) == base;
    const bool percent = t.indexOf(QLatin1Char('%')) == base + 1;
    double v = intValue(t.mid(base + 2));
    if (negative)
        v = -v;
    if (percent) {
        const double p = v / 100;
        if (subtotal)
            subtotalPercent(p);
        else
            m_current.amount = m_current.amount + p * m_current.amount / 100;
        return;
    }
    const double a = m_current.amountsInCents == 1 ? v / 100 : v;
    if (subtotal)
        subtotalAmount(a);
    else
        m_current.amount = a + m_current.amount;
}

qsizetype Parse::coveredFrom() const
{
    const qsizetype end = qsizetype(m_amounts.size());
    return end > m_segmentStart && m_current.docNumber == m_segmentNumber ? m_segmentStart : end;
}

// Whether this subtotal is still spread over the lines one by one; past
// the document's allowance its lines go over to their common factor.
bool Parse::spreadLineByLine(qsizetype from)
{
    const qsizetype live = liveFrom(from), end = qsizetype(m_amounts.size());
    const qint64 covered = end - live;
    if (covered <= 0)
        return true;
    if (m_lazy)
        return false;
    m_exactWork += covered;
    if (m_exactWork <= kExactPasses * covered + kExactLines)
        return true;
    m_lazy = true;
    m_scale = 1;
    m_scaledSum = 0;
    for (qsizetype i = live; i < end; ++i)
        m_scaledSum += m_amounts[size_t(i)];
    noteSizes();
    return false;
}

void Parse::subtotalAmount(double a)
{
    if (a == 0)
        return;
    const qsizetype from = coveredFrom(), end = qsizetype(m_amounts.size());
    const bool lineByLine = spreadLineByLine(from);
    const double total = documentTotal(from);
    // No share of nothing: a document whose lines come to 0 keeps them.
    if (total == 0)
        return;
    const auto share = [total, a](double amount) { return (amount * 100 / total) * a / 100 + amount; };
    if (std::isnan(total)) {
        // Every share of it is no number either.
        poisonLines(from);
    } else if (lineByLine) {
        for (qsizetype i = end - 1; i >= liveFrom(from); --i)
            m_amounts[size_t(i)] = share(m_amounts[size_t(i)]);
        settleZeros();
    } else {
        scaleSegment(a / total + 1);
    }
    m_current.amount = share(m_current.amount);
}

void Parse::subtotalPercent(double p)
{
    if (p == 0)
        return;
    const qsizetype from = coveredFrom(), end = qsizetype(m_amounts.size());
    const qsizetype live = liveFrom(from);
    const bool lineByLine = spreadLineByLine(from);
    const double total = documentTotal(from);
    if (lineByLine) {
        // The line with the largest amount takes what the rounding leaves; of
        // equal ones the later.
        double *noted = &m_current.amount;
        double largest = 0;
        double newSum = 0;
        for (qsizetype i = end - 1; i >= live; --i) {
            double &amount = m_amounts[size_t(i)];
            if (std::fabs(amount) > largest) {
                largest = std::fabs(amount);
                noted = &amount;
            }
            amount = p * amount / 100 + amount;
            newSum += amount;
        }
        // The settled lines add nothing, or make the sum no number.
        if (m_settledNaN && live > from)
            newSum = qQNaN();
        if (std::fabs(m_current.amount) > largest)
            noted = &m_current.amount;
        m_current.amount = p * m_current.amount / 100 + m_current.amount;
        newSum += m_current.amount;
        // The lines add up to the document's total, whichever way they are off.
        const double difference = twoDecimals(p * total / 100 + total) - twoDecimals(newSum);
        if (difference != 0)
            *noted += difference;
        settleZeros();
        return;
    }
    const double factor = p / 100 + 1;
    const double current = m_current.amount;
    m_current.amount = p * m_current.amount / 100 + m_current.amount;
    const double liveSum = m_settledNaN && live > from ? qQNaN() : m_scale * factor * m_scaledSum;
    const double difference = twoDecimals(p * total / 100 + total) - twoDecimals(liveSum + m_current.amount);
    // The noted line as above, of the amounts before the subtotal; sought
    // only when there is something to correct.
    qsizetype noted = -1;
    if (difference != 0) {
        noted = largestLine();
        if (noted >= 0 && std::fabs(current) > std::fabs(amountAt(noted)))
            noted = -1;
    }
    scaleSegment(factor);
    if (difference == 0)
        return;
    if (noted < 0 || noted < m_settledUntil) {
        m_current.amount += difference;
    } else {
        m_amounts[size_t(noted)] += difference / m_scale;
        m_scaledSum += difference / m_scale;
        noteSize(noted);
    }
}

// The current document's running total: its covered lines in order, then
// the current one.
double Parse::documentTotal(qsizetype from) const
{
    const qsizetype live = liveFrom(from), end = qsizetype(m_amounts.size());
    if (m_settledNaN && live > from)
        return qQNaN();
    if (m_lazy && live < end)
        return m_scale * m_scaledSum + m_current.amount;
    double total = 0;
    for (qsizetype i = live; i < end; ++i)
        total += m_amounts[size_t(i)];
    return total + m_current.amount;
}

// The lines after the settled ones that came to 0 join them.
void Parse::settleZeros()
{
    if (m_settledNaN)
        return;
    const qsizetype end = qsizetype(m_amounts.size());
    while (m_settledUntil < end && m_amounts[size_t(m_settledUntil)] == 0)
        ++m_settledUntil;
}

// A factor of 0: every line comes to 0, and each is written so once.
void Parse::zeroLines()
{
    const qsizetype end = qsizetype(m_amounts.size());
    std::fill(m_amounts.begin() + m_settledUntil, m_amounts.end(), 0.0);
    m_scaledSum = 0;
    m_scale = 1;
    m_sizes.clear();
    if (!m_settledNaN)
        m_settledUntil = end;
}

// A total that is no number: every covered line is none either.
void Parse::poisonLines(qsizetype from)
{
    const qsizetype end = qsizetype(m_amounts.size());
    if (from >= end)
        return;
    std::fill(m_amounts.begin() + (m_settledNaN ? m_settledUntil : from), m_amounts.end(), qQNaN());
    m_settledUntil = end;
    m_settledNaN = true;
    m_scaledSum = 0;
    m_scale = 1;
    m_sizes.clear();
}

// The segment's lines all times the factor, at the cost of one.
void Parse::scaleSegment(double factor)
{
    if (factor == 0) {
        zeroLines();
        return;
    }
    m_scale *= factor;
    // A factor out of range would lose the lines' amounts from here on.
    if (!(std::fabs(m_scale) > 1e-200 && std::fabs(m_scale) < 1e200))
        materialize();
}

// The segment's lines as their amounts, their factor 1.
void Parse::materialize()
{
    const qsizetype end = qsizetype(m_amounts.size());
    m_scaledSum = 0;
    for (qsizetype i = m_settledUntil; i < end; ++i) {
        m_amounts[size_t(i)] *= m_scale;
        m_scaledSum += m_amounts[size_t(i)];
    }
    m_scale = 1;
    settleZeros();
    if (m_lazy)
        noteSizes();
}

// The sizes of all lines past the settled ones, anew.
void Parse::noteSizes()
{
    m_sizes.clear();
    for (qsizetype i = m_settledUntil; i < qsizetype(m_amounts.size()); ++i)
        if (!std::isnan(m_amounts[size_t(i)]))
            m_sizes.emplace_back(std::fabs(m_amounts[size_t(i)]), i);
    std::make_heap(m_sizes.begin(), m_sizes.end());
}

void Parse::noteSize(qsizetype i)
{
    const double size = std::fabs(m_amounts[size_t(i)]);
    if (std::isnan(size))
        return; // never the largest
    m_sizes.emplace_back(size, i);
    std::push_heap(m_sizes.begin(), m_sizes.end());
}

// The line of the largest amount (of equal ones the later), -1 when every
// line is 0: the entries of lines changed or settled since are dropped.
qsizetype Parse::largestLine()
{
    while (!m_sizes.empty()) {
        const auto [size, i] = m_sizes.front();
        if (i >= m_settledUntil && std::fabs(m_amounts[size_t(i)]) == size)
            return size > 0 ? i : -1;
        std::pop_heap(m_sizes.begin(), m_sizes.end());
        m_sizes.pop_back();
    }
    return -1;
}

void Parse::startSegment()
{
    finishSegment();
    m_segmentStart = m_settledUntil = qsizetype(m_amounts.size());
    m_settledNaN = false;
    m_segmentNumber = m_current.docNumber;
    m_exactWork = 0;
}

void Parse::finishSegment()
{
    if (m_lazy) {
        m_lazy = false;
        materialize();
    }
    m_sizes.clear();
}

// The ASCII line's characters in a buffer kept from one line to the next.
QStringView Parse::widened(QByteArrayView ascii)
{
    m_text.resize(ascii.size());
    QChar *out = m_text.data();
    for (qsizetype i = 0; i < ascii.size(); ++i)
        out[i] = QLatin1Char(ascii[i]);
    return m_text;
}

qsizetype Parse::copyLineStart()
{
    if (!m_setup.copy || m_out.result != ResultOk)
        return -1;
    const qsizetype before = m_copyBuffer.size();
    if (!m_copyStarted) {
        m_copyStarted = true;
        m_copyBuffer += utf8Mark;
    }
    return before;
}

void Parse::writeCopy(QStringView text)
{
    const qsizetype before = copyLineStart();
    if (before < 0)
        return;
    const qsizetype at = m_copyBuffer.size();
    m_copyBuffer.resize(at + m_utf8.requiredSpace(text.size()));
    const char *end = m_utf8.appendToBuffer(m_copyBuffer.data() + at, text);
    m_copyBuffer.resize(end - m_copyBuffer.constData());
    copyLineWritten(before);
}

// A text already in UTF-8, as it stands in the journal.
void Parse::writeCopyUtf8(QByteArrayView text)
{
    const qsizetype before = copyLineStart();
    if (before < 0)
        return;
    m_copyBuffer += text;
    copyLineWritten(before);
}

// The line just put in the copy ends with its line feed.
void Parse::copyLineWritten(qsizetype before)
{
    if (!m_copyBuffer.endsWith('\n') || m_copyBuffer.size() == before)
        m_copyBuffer += '\n';
    m_out.copyBytes += m_copyBuffer.size() - before;
    m_lineWritten = true;
    if (m_copyBuffer.size() >= kCopyPiece)
        flushCopy();
}

void Parse::flushCopy()
{
    if (m_copyBuffer.isEmpty() || m_out.result != ResultOk)
        return;
    if (m_setup.copy->write(m_copyBuffer) != m_copyBuffer.size()) {
        m_out.result = ResultFile;
        m_out.error = m_setup.copy->errorString();
    }
    m_copyBuffer.resize(0);
}

void Parse::notFoundCheck()
{
    if (m_lineWritten)
        return;
    writeCopy(QString(QStringLiteral("===NOT_FOUND_RECEIPTS_FOR_") + m_setup.rangeName + QStringLiteral("===\n")
                      + m_setup.lastAnswer + QLatin1Char('\n')));
    m_lineWritten = false;
}

// The current record as a row of the run; a document of another number
// first ends the run before it.
void Parse::store()
{
    if (!m_amounts.empty() && m_runValue != m_current.docNumberValue)
        flushRun();
    if (m_amounts.empty())
        m_runValue = m_current.docNumberValue;
    if (m_amounts.empty() || m_current.docNumber != m_segmentNumber)
        startSegment();
    if (m_documentColumns.isNull()) {
        m_documentColumns = m_current.documentColumns();
        m_spool.setDocument(m_documentColumns);
    }
    if (m_closingColumns.isNull()) {
        m_closingColumns = m_current.closingColumns();
        m_spool.setClosing(m_closingColumns);
    }
    m_spool.addRow(m_sale);
    const double amount = m_current.amount;
    if (m_lazy) {
        m_amounts.push_back(amount / m_scale);
        m_scaledSum += amount / m_scale;
        noteSize(qsizetype(m_amounts.size()) - 1);
    } else {
        m_amounts.push_back(amount);
    }
}

// A run's rows, with its total, once no later line can change them.
void Parse::flushRun()
{
    if (m_amounts.empty())
        return;
    finishSegment();
    double sum = 0;
    for (const double amount : m_amounts)
        sum += amount;
    const QString total = JournalRecord::amountText(sum);
    size_t i = 0;
    qint64 sinceLook = 0;
    QString row;
    const bool whole = m_spool.replay([&](QStringView document, QStringView sale, QStringView closing) {
        if (m_out.rows % 100 == 0 && m_setup.status)
            m_setup.status(QCoreApplication::translate("QObject", "Parsing read data..."));
        if (m_setup.row) {
            row.resize(0);
            row += document;
            row += sale;
            JournalRecord::appendAmountText(row, m_amounts[i]);
            row += QLatin1Char(';');
            row += total;
            row += closing;
            m_setup.row(row);
        }
        ++i;
        ++m_out.rows;
        if (++sinceLook < kRowsBetweenLooks)
            return true;
        sinceLook = 0;
        if (m_setup.progress && !m_setup.progress(m_done, m_total))
            m_out.result = ResultUserBreak;
        return m_out.result == ResultOk;
    });
    if (!whole && m_out.result == ResultOk) {
        m_out.result = ResultFile;
        m_out.error = m_spool.error();
    }
    m_amounts.clear();
    m_segmentStart = m_settledUntil = 0;
    m_settledNaN = false;
    // The next run's rows say their columns again.
    m_documentColumns = m_closingColumns = QString();
}

} // namespace

BgJournalOutcome parseBgJournal(const BgJournalParse &parse)
{
    return Parse(parse).run();
}

} // namespace jrn
