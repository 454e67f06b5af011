#include "journal/bgjournal.h"

#include "fiscalmemory/fmhex.h"
#include "journal/journalrecord.h"
#include "journal/journaltext.h"
#include "link/resultcodes.h"
#include "link/sdhelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QStringList>

#include <cmath>

namespace jrn {

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");
// How much of the journal is read between two looks at Stop.
constexpr qint64 kProgressEvery = 1 << 16;

bool tagAt(const QString &line, const char *tag, int position)
{
    return line.indexOf(QLatin1String(tag)) == position;
}

// "%1" fixed with two decimals, read back: what the device's totals compare.
double twoDecimals(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'f', 2).toDouble();
}

// Integer hundredths as a fixed two-decimal text: 1250 is 12.50.
QString centsText(qint64 cents)
{
    const qint64 whole = cents < 0 ? -cents : cents;
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(whole / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(whole % 100, 2, 10, QLatin1Char('0'));
}

class Parse
{
public:
    explicit Parse(const BgJournalParse &setup) : m_setup(setup), m_helper(setup.lineWidth) {}
    BgJournalOutcome run();

private:
    void line(const QString &line);
    void documentLine(const QString &line);
    void saleLine(const QStringList &parts);
    void modifierLine(const QString &text);
    void subtotalAmount(double a);
    void subtotalPercent(double p);
    double documentTotal(qsizetype start) const;
    void writeCopy(const QString &text);
    void notFoundCheck();
    void store(const JournalRecord &record);
    void flushRun();

    const BgJournalParse &m_setup;
    CSdHelper m_helper;
    JournalRecord m_current;
    // The end of the record list: the records of one document number, not
    // yet written, as the subtotal modifiers and the totals still change them.
    QList<JournalRecord> m_run;
    bool m_lineWritten = false;
    bool m_copyStarted = false;
    BgJournalOutcome m_out;
};

BgJournalOutcome Parse::run()
{
    QFile in(m_setup.journalPath);
    if (!in.open(QIODevice::ReadOnly)) {
        m_out.result = ResultFile;
        m_out.error = in.errorString();
        return m_out;
    }
    const qint64 size = in.size();
    qint64 nextLook = 0;
    bool first = true;
    while (!in.atEnd() && m_out.result == ResultOk) {
        QByteArray bytes = in.readLine();
        if (bytes.isEmpty() && in.error() != QFileDevice::NoError) {
            m_out.result = ResultFile;
            m_out.error = in.errorString();
            break;
        }
        if (first && bytes.startsWith(utf8Mark))
            bytes.remove(0, utf8Mark.size());
        first = false;
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        line(QString::fromUtf8(bytes));
        if (in.pos() >= nextLook) {
            nextLook = in.pos() + kProgressEvery;
            if (m_setup.progress && !m_setup.progress(in.pos(), size)) {
                m_out.result = ResultUserBreak;
                return m_out;
            }
        }
    }
    if (m_out.result != ResultOk)
        return m_out;
    if (m_setup.stoppedSaved && m_setup.copy)
        writeCopy(stoppedMark());
    if (m_setup.exportRows && !m_current.docNumber.isEmpty())
        store(m_current);
    flushRun();
    return m_out;
}

void Parse::line(const QString &text)
{
    const bool exporting = m_setup.exportRows;
    const bool copying = m_setup.copy != nullptr;
    if (exporting) {
        if (tagAt(text, "C\t", 1)) {
            m_current.receiverEik = text.section(QLatin1Char('\t'), 1, 1).trimmed();
        } else if (tagAt(text, "S\t", 1)) {
            saleLine(text.split(QLatin1Char('\t')));
        } else if (tagAt(text, "M\t", 1)) {
            modifierLine(text.section(QLatin1Char('\t'), 1, 1).trimmed());
        }
    }
    if (tagAt(text, "D\t", 1)) {
        documentLine(text);
        return;
    }
    if (!copying)
        return;
    if (tagAt(text, "N G ", 3)) {
        notFoundCheck();
    } else if (tagAt(text, "N ", 3) || tagAt(text, "T ", 3)) {
        writeCopy(text.mid(7));
    } else if (tagAt(text, "B ", 3)) {
        QString block = text.mid(7);
        m_helper.formatOutputLine(block);
        writeCopy(block);
    } else {
        notFoundCheck();
    }
}

void Parse::documentLine(const QString &text)
{
    if (m_setup.exportRows && !m_current.docNumber.isEmpty())
        store(m_current);
    m_current.clear();
    m_current.deviceNumber = m_setup.deviceNumber;
    const QStringList parts = text.split(QLatin1Char('\t'));
    const auto part = [&parts](int i) { return i < parts.size() ? parts.at(i).trimmed() : QString(); };
    const auto positive = [](const QString &t) {
        const qint64 v = t.toLongLong();
        return v > 0 ? QString::number(v) : QString();
    };
    // The parts in order, so the refund reason is known before its numbers;
    // a document of a kind the mode does not read gives no row.
    const auto has = [&parts](int i) { return i < parts.size(); };
    bool dropped = false;
    if (has(1)) {
        const QStringList pieces = parts.at(1).split(QLatin1Char(' '));
        m_current.docNumber = pieces.at(0).trimmed();
        m_current.docNumberValue = m_current.docNumber.toInt();
        if (pieces.size() > 1)
            m_current.docDateTime = pieces.at(1);
        if (pieces.size() > 2)
            m_current.docDateTime += QLatin1Char(' ') + pieces.at(2);
    }
    if (has(2))
        m_current.setDocTypeName(part(2).toInt());
    dropped = m_setup.nonFiscalOnly && m_current.docType.contains(QCoreApplication::translate("QObject", "Fiscal Bon"));
    if (!dropped) {
        if (has(3))
            m_current.setRefundReason(part(3).toInt());
        dropped = m_setup.refundsOnly && m_current.refundReason.isEmpty();
    }
    if (dropped) {
        m_current.clear();
    } else {
        if (has(5))
            m_current.amountsInCents = part(5).toInt();
        if (has(6))
            m_current.unp = part(6);
        QString n = positive(part(7));
        if (!n.isEmpty())
            m_current.invoiceNumber = n;
        if (m_current.refundReasonCode > 0) {
            if (!(n = positive(part(9))).isEmpty())
                m_current.refundDocNumber = n;
            if (!(n = positive(part(10))).isEmpty())
                m_current.refundInvoiceNumber = n;
        }
    }
    if (!m_setup.copy)
        return;
    QString header = text.mid(3);
    if (m_setup.exportRows) {
        const qsizetype tab = header.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            header.truncate(tab);
    }
    m_helper.formatDocHeader(header);
    writeCopy(header);
}

void Parse::saleLine(const QStringList &parts)
{
    if (!m_current.docNumber.isEmpty() && !m_current.quantity.isEmpty()) {
        store(m_current);
        m_current.clearSaleLine();
    }
    const auto part = [&parts](int i) { return i < parts.size() ? parts.at(i).trimmed() : QString(); };
    m_current.itemName = part(1);
    m_current.quantity = part(2);
    m_current.price = part(3);
    double price = m_current.price.toDouble();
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
    m_current.amount = double(roundAmount(price * m_current.quantity.toDouble() * 100)) / 100;
}

void Parse::modifierLine(const QString &t)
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

// The stored sale lines of the current document: the end of the list with
// its number.
qsizetype documentStart(const QList<JournalRecord> &run, const QString &number)
{
    qsizetype i = run.size();
    while (i > 0 && run.at(i - 1).docNumber == number)
        --i;
    return i;
}

// The current document's running total: its stored lines and the current one.
double Parse::documentTotal(qsizetype start) const
{
    double sum = 0;
    for (qsizetype i = start; i < m_run.size(); ++i)
        sum += m_run.at(i).amount;
    return sum + m_current.amount;
}

void Parse::subtotalAmount(double a)
{
    if (a == 0)
        return;
    const qsizetype start = documentStart(m_run, m_current.docNumber);
    const double total = documentTotal(start);
    // No share of nothing: a document whose lines come to 0 keeps them.
    if (total == 0)
        return;
    for (qsizetype i = m_run.size() - 1; i >= start; --i) {
        double &amount = m_run[i].amount;
        amount = (amount * 100 / total) * a / 100 + amount;
    }
    m_current.amount = (m_current.amount * 100 / total) * a / 100 + m_current.amount;
}

void Parse::subtotalPercent(double p)
{
    if (p == 0)
        return;
    const qsizetype start = documentStart(m_run, m_current.docNumber);
    const double total = documentTotal(start);
    // The line with the largest amount takes what the rounding leaves; of
    // equal ones the later.
    double *noted = &m_current.amount;
    double largest = 0;
    double newSum = 0;
    for (qsizetype i = m_run.size() - 1; i >= start; --i) {
        double &amount = m_run[i].amount;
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
}

void Parse::writeCopy(const QString &text)
{
    if (!m_setup.copy || m_out.result != ResultOk)
        return;
    QByteArray bytes = text.toUtf8();
    if (!text.endsWith(QLatin1Char('\n')))
        bytes += '\n';
    if (!m_copyStarted) {
        m_copyStarted = true;
        bytes.prepend(utf8Mark);
    }
    if (m_setup.copy->write(bytes) != bytes.size()) {
        m_out.result = ResultFile;
        m_out.error = m_setup.copy->errorString();
        return;
    }
    m_out.copyBytes += bytes.size();
    m_lineWritten = true;
}

void Parse::notFoundCheck()
{
    if (m_lineWritten)
        return;
    writeCopy(QStringLiteral("===NOT_FOUND_RECEIPTS_FOR_") + m_setup.rangeName + QStringLiteral("===\n")
              + m_setup.lastAnswer + QLatin1Char('\n'));
    m_lineWritten = false;
}

void Parse::store(const JournalRecord &record)
{
    if (!m_run.isEmpty() && m_run.last().docNumberValue != record.docNumberValue)
        flushRun();
    m_run.append(record);
}

// A document's rows, with its total, once no later line can change them.
void Parse::flushRun()
{
    if (m_run.isEmpty())
        return;
    double sum = 0;
    for (const JournalRecord &r : m_run)
        sum += r.amount;
    const QString total = QStringLiteral("%1").arg(sum, 0, 'f', 2);
    for (JournalRecord &r : m_run) {
        r.totalAmount = total;
        if (m_out.rows % 100 == 0 && m_setup.status)
            m_setup.status(QCoreApplication::translate("QObject", "Parsing read data..."));
        if (m_setup.row)
            m_setup.row(r.toCsvLine());
        ++m_out.rows;
    }
    m_run.clear();
}

} // namespace

BgJournalOutcome parseBgJournal(const BgJournalParse &parse)
{
    return Parse(parse).run();
}

} // namespace jrn
