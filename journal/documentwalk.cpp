/*
 * Asks the device for its journal line by line and keeps only the documents the mode wants. Each
 * answer goes to take(), which gathers the text and notes kind, number and date. A line holding
 * the country's identity text closes the gathered document: it is judged, written or dropped, and
 * the state is reset before that line opens the next one. The first document past the range ends
 * the walk, which relies on numbers and dates rising along the journal.
 */
#include "journal/documentwalk.h"

#include "catalogue/devicecontext.h"
#include "journal/journalfile.h"
#include "link/commands.h"
#include "link/linkfeedback.h"
#include "link/resultcodes.h"
#include "link/wserial.h"

#include <iterator>

namespace jrn {

namespace {

enum Kind { ZReport = 1, Fiscal, Refund, NonFiscal, FmReading, Unknown };

struct NumberText
{
    const char *text;
    Kind kind;
};
// Tried in this order on each line; the first text found decides the kind, and what follows it is
// read as the number.
const NumberText numberTexts[] = {
    {"\tN\tZ:", ZReport},
    {"\tN\tFS No.", Fiscal},
    {"\tN\tRF No.", Refund},
    {"\tN\tNo.NF:", NonFiscal},
    {"  FISCAL READING REP  ", FmReading},
};

// The date mode falls to Unknown, which judge() refuses, so there a document without a valid date
// is Unwanted whatever its number.
Kind modeKind(Mode mode)
{
    switch (mode) {
    case Mode::ZReport: return ZReport;
    case Mode::Number: return Fiscal;
    case Mode::RefundNumber: return Refund;
    case Mode::NonFiscalNumber: return NonFiscal;
    default: return Unknown;
    }
}

QByteArray upToNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

class Walk
{
public:
    Walk(const DocumentWalk &walk, JournalFile &file) : m_walk(walk), m_file(file) { reset(); }

    enum Judgement { Before, In, After, Unwanted };
    // Before and Unwanted both just drop the document; only After lets the caller stop reading.
    Judgement judge() const
    {
        if (m_walk.mode == Mode::Date && m_date.isValid()) {
            if (m_date < m_walk.fromDate)
                return Before;
            return m_date > m_walk.toDate ? After : In;
        }
        // A kind not yet known, or a fiscal-memory reading, matches no mode.
        if (m_kind == Unknown || m_kind == FmReading || m_kind != modeKind(m_walk.mode))
            return Unwanted;
        if (m_number < m_walk.from)
            return Before;
        return m_number > m_walk.to ? After : In;
    }
    bool pending() const { return !m_pending.isEmpty(); }
    void write()
    {
        m_file.write(m_pending);
        m_pending.clear();
    }
    void reset()
    {
        m_date = QDateTime();
        m_pending.clear();
        m_kind = Unknown;
        m_number = 0;
        m_numberLine = 0;
    }

    void take(const QByteArray &line, qint64 lineNumber)
    {
        // Only the stored text is shortened: the searches below need the whole line. A line of 11
        // bytes or fewer is kept as it is.
        m_pending += m_walk.shortFormat && line.size() > 11 ? line.mid(11) : line;
        m_pending += "\r\n";
        // Zero means no number yet. Text that does not parse also gives 0, so a later line may
        // still set the kind and number; after that the first number stands.
        if (m_number == 0) {
            for (const NumberText &t : numberTexts) {
                const qsizetype at = line.indexOf(t.text);
                if (at < 0)
                    continue;
                m_kind = t.kind;
                m_number = upToNul(line.mid(at + qstrlen(t.text))).trimmed().toLongLong();
                m_numberLine = lineNumber;
                break;
            }
        }
        // The date is looked for only on the line right after the one with the number.
        if (m_walk.mode == Mode::Date && m_numberLine != 0 && lineNumber == m_numberLine + 1)
            takeDate(line);
    }

private:
    // Takes ten bytes after the marker as day, month, year, and allows only blanks between them
    // and the line's last five bytes. In "x\tN\t05-03-2024 12:30" the marker is at 1, the day
    // starts at 4, and the rest is the one blank at 14, so 5 March 2024 is kept at midnight.
    void takeDate(const QByteArray &line)
    {
        const qsizetype at = line.indexOf("\tN\t");
        if (at <= 0)
            return;
        const QByteArray day = line.mid(at + 3, 10);
        const qsizetype restEnd = line.size() - 5;
        const QByteArray rest = restEnd > at + 13 ? line.mid(at + 13, restEnd - at - 13).trimmed() : QByteArray();
        if (day.size() != 10 || !rest.isEmpty())
            return;
        const int d = day.mid(0, 2).toInt(), m = day.mid(3, 2).toInt(), y = day.mid(6, 4).toInt();
        if (m < 1 || m > 12 || y <= 2001 || d < 1 || d > 31)
            return;
        const QDate date(y, m, d);
        if (date.isValid())
            m_date = QDateTime(date, QTime(0, 0));
    }

    const DocumentWalk &m_walk;
    JournalFile &m_file;
    QByteArray m_pending;
    Kind m_kind = Unknown;
    qint64 m_number = 0;
    qint64 m_numberLine = 0;
    QDateTime m_date;
};

} // namespace

DocumentWalk documentWalk(const JournalChoice &choice, bool shortFormat)
{
    DocumentWalk w;
    w.mode = choice.mode;
    w.from = choice.from;
    w.to = choice.to;
    w.fromDate = QDateTime(choice.fromDate, QTime(0, 0));
    // Documents carry midnight of their day, so the last day falls inside the range.
    w.toDate = QDateTime(choice.toDate, QTime(23, 59, 59));
    w.shortFormat = shortFormat;
    return w;
}

quint16 walkDocuments(WSerial &link, const DeviceContext &device, const DocumentWalk &walk, JournalFile &file,
                      ProgressSink *progress, TextSink *status)
{
    const char *identityLine = countryRow(device).identityLine;
    const QByteArray identity = identityLine ? QByteArray(identityLine) : QByteArray();
    Walk w(walk, file);
    const DeviceRequest first = walkFirstLine(), next = walkNextLine();
    quint16 result = link.transact(first.command, first.data);
    qint64 lineNumber = 0;
    while (result == ResultOk) {
        const QByteArray line = link.answer;
        if (!line.isEmpty() && line.at(0) == 'E')
            break;
        if (status) {
            const QByteArray shown = upToNul(line);
            status->setText(link.deviceText(shown.size() > 32 ? shown.left(32) : shown));
        }
        // Nothing is pending at the very first line, so an identity text there closes no document.
        if (!identity.isEmpty() && line.contains(identity) && w.pending()) {
            const Walk::Judgement j = w.judge();
            if (j == Walk::After)
                break;
            if (j == Walk::In)
                w.write();
            w.reset();
            // What cannot be kept is not worth reading on.
            if (file.failed())
                return ResultFile;
        }
        w.take(line, lineNumber);
        TransactOptions options;
        options.progress = progress;
        result = link.transact(next.command, next.data, options);
        if (result == ResultOk)
            ++lineNumber;
    }
    // After a stop past the range the same judgement keeps that document out. For a country
    // without an identity text nothing was cut, and the whole journal is judged here as one
    // document.
    if (w.pending() && w.judge() == Walk::In)
        w.write();
    return result;
}

} // namespace jrn
