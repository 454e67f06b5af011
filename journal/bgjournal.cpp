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
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <cmath>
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
bool tagAt(QStringView line, QLatin1String tag, qsizetype at)
{
    if (line.size() < at + tag.size() || line.sliced(at, tag.size()) != tag)
        return false;
    return line.first(at + tag.size() - 1).indexOf(tag) < 0;
}

// The line's parts between TABs, empty ones kept; a part it does not have is empty.
class TabParts
{
public:
    explicit TabParts(QStringView line)
    {
        qsizetype from = 0;
        for (;;) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'), from);
            if (m_count < kKept)
                m_parts[m_count] = line.sliced(from, (tab < 0 ? line.size() : tab) - from);
            ++m_count;
            if (tab < 0)
                break;
            from = tab + 1;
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
QString centsText(qint64 cents)
{
    const quint64 whole = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    QString text = QString::number(whole / 100);
    if (cents < 0)
        text.prepend(QLatin1Char('-'));
    const int hundredths = int(whole % 100);
    text += QLatin1Char('.');
    text += QLatin1Char(char('0' + hundredths / 10));
    text += QLatin1Char(char('0' + hundredths % 10));
    return text;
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
        while (*going) {
            const qsizetype end = text.indexOf(QChar(0), from);
            if (end < 0)
                break;
            const QStringView entry = text.sliced(from + 1, end - from - 1);
            switch (text.at(from).unicode()) {
            case u'D': context->document = entry.toString(); break;
            case u'C': context->closing = entry.toString(); break;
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
    explicit Parse(const BgJournalParse &setup) : m_setup(setup), m_helper(setup.lineWidth) {}
    BgJournalOutcome run();

private:
    void line(QStringView line);
    void documentLine(QStringView line);
    void saleLine(const TabParts &parts);
    void modifierLine(QStringView text);
    void subtotalAmount(double a);
    void subtotalPercent(double p);
    QStringView decoded(QByteArrayView bytes);
    void writeCopy(QStringView text);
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
    void startSegment();
    void finishSegment();
    bool spreadLineByLine(qsizetype from);
    double documentTotal(qsizetype from) const;
    void scaleSegment(double factor);
    void materialize();
    double amountAt(qsizetype i) const { return m_lazy ? m_amounts[size_t(i)] * m_scale : m_amounts[size_t(i)]; }

    const BgJournalParse &m_setup;
    CSdHelper m_helper;
    JournalRecord m_current;
    QString m_documentColumns;      // of the current document; null until a row needs them
    QString m_closingColumns;       // likewise, renewed when the receiver changes
    QHash<int, QString> m_docTypes; // a document type's text by its code
    QString m_text;                 // the line read last
    QByteArray m_copyBuffer;        // the copy's bytes not yet written
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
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
    qint64 m_exactWork = 0;
    bool m_lazy = false;
    double m_scale = 1;     // the segment's common factor, while m_lazy
    double m_scaledSum = 0; // the sum of its lines' amounts divided by it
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
        line(decoded(bytes));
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

void Parse::line(QStringView text)
{
    const bool exporting = m_setup.exportRows;
    const bool copying = m_setup.copy != nullptr;
    if (exporting) {
        if (tagAt(text, QLatin1String("C\t"), 1)) {
            m_current.receiverEik = TabParts(text)[1].toString();
            m_closingColumns = QString();
        } else if (tagAt(text, QLatin1String("S\t"), 1)) {
            saleLine(TabParts(text));
        } else if (tagAt(text, QLatin1String("M\t"), 1)) {
            modifierLine(TabParts(text)[1]);
        }
    }
    if (tagAt(text, QLatin1String("D\t"), 1)) {
        documentLine(text);
        return;
    }
    if (!copying)
        return;
    if (tagAt(text, QLatin1String("N G "), 3)) {
        notFoundCheck();
    } else if (tagAt(text, QLatin1String("N "), 3) || tagAt(text, QLatin1String("T "), 3)) {
        writeCopy(text.mid(7));
    } else if (tagAt(text, QLatin1String("B "), 3)) {
        QString block = text.mid(7).toString();
        m_helper.formatOutputLine(block);
        writeCopy(block);
    } else {
        notFoundCheck();
    }
}

void Parse::documentLine(QStringView text)
{
    if (m_setup.exportRows && !m_current.docNumber.isEmpty())
        store();
    m_current.clear();
    m_documentColumns = m_closingColumns = QString();
    m_current.deviceNumber = m_setup.deviceNumber;
    const TabParts parts(text);
    const auto positive = [](QStringView t) {
        const qint64 v = t.toLongLong();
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
        m_current.docNumberValue = m_current.docNumber.toInt();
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
        const int code = parts[2].toInt();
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
            m_current.setRefundReason(parts[3].toInt());
        dropped = m_setup.refundsOnly && m_current.refundReason.isEmpty();
    }
    if (dropped) {
        m_current.clear();
    } else {
        if (parts.has(5))
            m_current.amountsInCents = parts[5].toInt();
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

void Parse::saleLine(const TabParts &parts)
{
    if (!m_current.docNumber.isEmpty() && !m_current.quantity.isEmpty()) {
        store();
        m_current.clearSaleLine();
    }
    m_current.itemName = parts[1].toString();
    m_current.quantity = parts[2].toString();
    m_current.price = parts[3].toString();
    double price = decimalValue(m_current.price);
    if (m_current.amountsInCents == 1) {
        // Whole hundredths, written to the cent whatever their size.
        bool whole = false;
        const qint64 cents = m_current.price.toLongLong(&whole);
        if (whole) {
            m_current.price = centsText(cents);
            price = double(cents) / 100;
        } else {
            price /= 100;
            m_current.price = QStringLiteral("%1").arg(price, 0, 'f', 2);
        }
    }
    m_current.amount = double(roundAmount(price * decimalValue(m_current.quantity) * 100)) / 100;
}

void Parse::modifierLine(QStringView t)
{
    const bool subtotal = t.contains(QLatin1String("SUBT"));
    const int base = subtotal ? 4 : 0;
    const bool negative = t.indexOf(QLatin1Char('-')) == base;
    const bool percent = t.indexOf(QLatin1Char('%')) == base + 1;
    double v = t.mid(base + 2).toInt();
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
    const qint64 covered = qint64(m_amounts.size()) - from;
    if (covered == 0)
        return true;
    if (m_lazy)
        return false;
    m_exactWork += covered;
    if (m_exactWork <= kExactPasses * covered + kExactLines)
        return true;
    m_lazy = true;
    m_scale = 1;
    m_scaledSum = 0;
    for (qsizetype i = from; i < qsizetype(m_amounts.size()); ++i)
        m_scaledSum += m_amounts[size_t(i)];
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
    if (lineByLine) {
        for (qsizetype i = end - 1; i >= from; --i) {
            double &amount = m_amounts[size_t(i)];
            amount = (amount * 100 / total) * a / 100 + amount;
        }
        m_current.amount = (m_current.amount * 100 / total) * a / 100 + m_current.amount;
        return;
    }
    scaleSegment(a / total + 1);
    m_current.amount = (m_current.amount * 100 / total) * a / 100 + m_current.amount;
}

void Parse::subtotalPercent(double p)
{
    if (p == 0)
        return;
    const qsizetype from = coveredFrom(), end = qsizetype(m_amounts.size());
    const bool lineByLine = spreadLineByLine(from);
    const double total = documentTotal(from);
    if (lineByLine) {
        // The line with the largest amount takes what the rounding leaves; of
        // equal ones the later.
        double *noted = &m_current.amount;
        double largest = 0;
        double newSum = 0;
        for (qsizetype i = end - 1; i >= from; --i) {
            double &amount = m_amounts[size_t(i)];
            if (std::fabs(amount) > largest) {
                largest = std::fabs(amount);
                noted = &amount;
            }
            amount = p * amount / 100 + amount;
            newSum += amount;
        }
        if (std::fabs(m_current.amount) > largest)
            noted = &m_current.amount;
        m_current.amount = p * m_current.amount / 100 + m_current.amount;
        newSum += m_current.amount;
        // The lines add up to the document's total, whichever way they are off.
        const double difference = twoDecimals(p * total / 100 + total) - twoDecimals(newSum);
        if (difference != 0)
            *noted += difference;
        return;
    }
    const double factor = p / 100 + 1;
    const double current = m_current.amount;
    m_current.amount = p * m_current.amount / 100 + m_current.amount;
    const double difference =
        twoDecimals(p * total / 100 + total) - twoDecimals(m_scale * factor * m_scaledSum + m_current.amount);
    // The noted line as above, of the amounts before the subtotal; sought
    // only when there is something to correct.
    qsizetype noted = -1;
    if (difference != 0) {
        double largest = 0;
        for (qsizetype i = end - 1; i >= from; --i) {
            if (std::fabs(amountAt(i)) > largest) {
                largest = std::fabs(amountAt(i));
                noted = i;
            }
        }
        if (std::fabs(current) > largest)
            noted = -1;
    }
    scaleSegment(factor);
    if (difference == 0)
        return;
    if (noted < 0) {
        m_current.amount += difference;
    } else {
        m_amounts[size_t(noted)] += difference / m_scale;
        m_scaledSum += difference / m_scale;
    }
}

// The current document's running total: its covered lines in order, then
// the current one.
double Parse::documentTotal(qsizetype from) const
{
    if (m_lazy && from < qsizetype(m_amounts.size()))
        return m_scale * m_scaledSum + m_current.amount;
    double total = 0;
    for (size_t i = size_t(from); i < m_amounts.size(); ++i)
        total += m_amounts[i];
    return total + m_current.amount;
}

// The segment's lines all times the factor, at the cost of one.
void Parse::scaleSegment(double factor)
{
    m_scale *= factor;
    // A factor out of range, or 0, would lose the lines' amounts from here on.
    if (!(std::fabs(m_scale) > 1e-200 && std::fabs(m_scale) < 1e200))
        materialize();
}

// The segment's lines as their amounts, their factor 1.
void Parse::materialize()
{
    m_scaledSum = 0;
    for (size_t i = size_t(m_segmentStart); i < m_amounts.size(); ++i) {
        m_amounts[i] *= m_scale;
        m_scaledSum += m_amounts[i];
    }
    m_scale = 1;
}

void Parse::startSegment()
{
    finishSegment();
    m_segmentStart = qsizetype(m_amounts.size());
    m_segmentNumber = m_current.docNumber;
    m_exactWork = 0;
}

void Parse::finishSegment()
{
    if (m_lazy)
        materialize();
    m_lazy = false;
}

// The line in a buffer kept from one line to the next: ASCII as it is, any
// other UTF-8 by Qt.
QStringView Parse::decoded(QByteArrayView bytes)
{
    bool ascii = true;
    for (const char b : bytes)
        ascii = ascii && uchar(b) < 0x80;
    if (!ascii) {
        m_text = QString::fromUtf8(bytes);
        return m_text;
    }
    m_text.resize(bytes.size());
    QChar *out = m_text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QLatin1Char(bytes[i]);
    return m_text;
}

void Parse::writeCopy(QStringView text)
{
    if (!m_setup.copy || m_out.result != ResultOk)
        return;
    const qsizetype before = m_copyBuffer.size();
    if (!m_copyStarted) {
        m_copyStarted = true;
        m_copyBuffer += utf8Mark;
    }
    const qsizetype at = m_copyBuffer.size();
    m_copyBuffer.resize(at + m_utf8.requiredSpace(text.size()));
    const char *end = m_utf8.appendToBuffer(m_copyBuffer.data() + at, text);
    m_copyBuffer.resize(end - m_copyBuffer.constData());
    if (!text.endsWith(QLatin1Char('\n')))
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
    m_spool.addRow(m_current.saleColumns());
    const double amount = m_current.amount;
    if (m_lazy) {
        m_amounts.push_back(amount / m_scale);
        m_scaledSum += amount / m_scale;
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
            row += JournalRecord::amountText(m_amounts[i]);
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
    m_segmentStart = 0;
    // The next run's rows say their columns again.
    m_documentColumns = m_closingColumns = QString();
}

} // namespace

BgJournalOutcome parseBgJournal(const BgJournalParse &parse)
{
    return Parse(parse).run();
}

} // namespace jrn
