// The walk over a whole image: records are checked against the country's
// record-length table, repaired where a length or type byte is wrong, and
// handed to parseRecord; damage shows as lines in the output.
#include "fiscalmemory/fmwalker.h"

#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmhex.h"
#include "fiscalmemory/fmreportmemory.h"
#include "link/crcparser.h"
#include "link/hexdigits.h"
#include "link/hexvector.h"

#include <QCoreApplication>

#include <array>
#include <cstring>
#include <limits>

namespace {
constexpr int noPendingType = FmWalkState::noPendingType;
constexpr int minRecordLength = FmWalkState::minRecordLength;

// Whether the record framed with length bytes at pos carries its checksum:
// all of it lies in the image and the stored byte, as two upper-case digits,
// is the sum of the bytes before it.
inline bool checksumHolds(const QByteArray &hex, qsizetype pos, int length)
{
    if (length < minRecordLength || pos < 0 || pos + 2 * qsizetype(length) > hex.size())
        return false;
    const char *p = hex.constData() + pos;
    const int sum = hexvector::byteSum(p, length - 1);
    if (sum < 0)
        return false;
    const int high = upperHexDigit(p[2 * (length - 1)]);
    const int low = upperHexDigit(p[2 * length - 1]);
    return high >= 0 && low >= 0 && high * 16 + low == sum;
}

// count characters from pos as a view of the image, clipped to it; valid
// while the image is.
QByteArray viewOf(const QByteArray &hex, qsizetype pos, qsizetype count)
{
    if (count < 1 || pos < 0 || pos >= hex.size())
        return QByteArray();
    return QByteArray::fromRawData(hex.constData() + pos, qMin(count, hex.size() - pos));
}

// The same test as texts, for the line that reports a wrong checksum.
struct ChecksumTexts
{
    QString calculated;
    QString read;
    bool ok = false;
};

ChecksumTexts checksumTexts(const QByteArray &hex, qsizetype pos, int length)
{
    ChecksumTexts t;
    if (length < 1 || pos < 0 || pos >= hex.size())
        return t;
    const QByteArray body = viewOf(hex, pos, 2 * qsizetype(length - 1));
    const int sum = body.isEmpty() && length > 1 ? -1 : hexByteSumOf(body.constData(), body.size());
    if (sum >= 0) {
        const char digits[] = "0123456789ABCDEF";
        const char two[] = {digits[sum >> 4], digits[sum & 15]};
        t.calculated = QString::fromLatin1(two, 2);
    }
    t.read = QString::fromLatin1(viewOf(hex, pos + 2 * qsizetype(length - 1), 2));
    t.ok = !t.calculated.isEmpty() && t.calculated == t.read;
    return t;
}

// Whether a whole record with a matching checksum starts at pos.
bool validRecordAt(const QByteArray &hex, qsizetype pos)
{
    if (pos < 0 || pos + 4 > hex.size())
        return false;
    const int high = hexDigit(hex.at(pos + 2));
    const int low = hexDigit(hex.at(pos + 3));
    return (high | low) >= 0 && checksumHolds(hex, pos, high * 16 + low);
}

// The record date at the head of the available characters at p, in seconds
// on the wall clock: 0 when they are too few for it or it is zero (no
// date), -1 when it does not decode.
inline qint64 payloadDate(const char *p, qsizetype available, bool fiveByteDates)
{
    const int bytes = fiveByteDates ? 5 : 4;
    if (available < 2 * bytes)
        return 0;
    if (!fiveByteDates) {
        quint64 seconds = 0;
        return littleEndianAt(p, 4, &seconds) ? qint64(seconds) : -1;
    }
    int b[5] = {};
    int any = 0;
    for (int i = 0; i < bytes; ++i) {
        b[i] = hexByteOf(p + 2 * i);
        if (b[i] < 0)
            return -1;
        any |= b[i];
    }
    if (!any)
        return 0;
    const QDate day(2000 + b[2], b[1], b[0]);
    const QTime time(b[3], b[4]);
    if (!day.isValid() || !time.isValid())
        return -1;
    return QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
}

inline qint64 payloadDate(const QByteArray &payload, bool fiveByteDates)
{
    return payloadDate(payload.constData(), payload.size(), fiveByteDates);
}

// "Read: 9 Expected: 46", the label of a repair's or a wrong checksum's
// line: met at every damage, so written without formatting.
template <class Text> QString readLabel(Text read, QLatin1String other, Text value)
{
    QString label;
    label.reserve(8 + read.size() + other.size() + value.size());
    label.append(QLatin1String("Read: ")).append(read).append(QLatin1Char(' ')).append(other);
    label.append(QLatin1String(": ")).append(value);
    return label;
}

QString readLabel(int read, QLatin1String other, int value)
{
    QString label;
    label.reserve(32 + other.size());
    label.append(QLatin1String("Read: "));
    appendDecimal(label, read);
    label.append(QLatin1Char(' ')).append(other).append(QLatin1String(": "));
    appendDecimal(label, value);
    return label;
}

bool allOf(const QByteArray &text, char c)
{
    for (char x : text)
        if (x != c)
            return false;
    return true;
}
}

FmWalker::FmWalker(CFmHelper &parser, const FmCountrySpec &rules)
    : m_parser(parser), m_rules(rules), m_state(parser.walkState()), m_facts(parser.facts())
{
}

QString FmWalker::message(FmSource text) const
{
    // A damaged image meets the same few texts again and again: each is translated once a walk.
    for (const auto &known : m_messages)
        if (known.first == text)
            return known.second;
    const QString translated = m_rules.translationContext
        ? QCoreApplication::translate(m_rules.translationContext, text.text())
        : QString::fromLatin1(text.text(), qsizetype(text.size()));
    m_messages.append({text, translated});
    return translated;
}

void FmWalker::queue(const QString &name, const QString &label)
{
    m_state.queue(FmReportLine(name, label, QString()));
}

Q_ALWAYS_INLINE void FmWalker::flushMessages(FmReportLines *lines)
{
    if (Q_LIKELY(m_state.queuedLines().isEmpty()))
        return;
    if (lines)
        lines->append(m_state.queuedLines());
    m_state.clearQueue();
}

bool FmWalker::report(qint64 size, bool now)
{
    FmWalkProgress *progress = m_options->progress;
    if (!progress)
        return true;
    const qint64 elapsed = m_clock.elapsed();
    if (!now && elapsed - m_lastReport < progress->intervalMs())
        return true;
    m_lastReport = elapsed;
    if (progress->walked(qMin<qint64>(m_walk.pos, size), size))
        return true;
    m_walk.stopped = true;
    return false;
}

Q_ALWAYS_INLINE void FmWalker::decode(const QByteArray &image, const QByteArray &payload, FmReportLines *lines,
                                      int type, bool checksumOk, quint8 mode)
{
    if (m_options->decodes && !m_options->decodes(type))
        return;
    if (Q_LIKELY(m_state.checksumOk())) {
        m_parser.parseRecord(image, payload, &m_scratch, lines, type, checksumOk, mode);
        return;
    }
    // A damaged record's dates are no evidence against the sound records
    // after it: the dates they are compared with stay the last sound ones.
    const FmDecodedDate soundLast = m_state.lastDate();
    const FmDecodedDate soundPrevious = m_state.previousDate();
    m_parser.parseRecord(image, payload, &m_scratch, lines, type, checksumOk, mode);
    m_state.restoreDates(soundLast, soundPrevious);
}

// The record at the head of the passed-over bytes, read after the pending
// shape, with its own checksum verdict.
void FmWalker::decodePending(const QByteArray &image, FmReportLines *lines, quint8 mode, qint64 nextDate)
{
    FmWalkState &s = m_walk;
    if (s.unrecognized.isEmpty() || s.pendingType == noPendingType || s.pendingLength < minRecordLength
        || s.unrecognized.size() < 2 * qsizetype(s.pendingLength))
        return;
    // The head was decoded already, on its successor's word; once is enough.
    if (s.unrecognizedStart == s.decodedAt)
        return;
    // Erased memory is no record, whatever record follows it.
    if (allOf(viewOf(s.unrecognized, 0, 2 * qsizetype(s.pendingLength)), 'F'))
        return;
    const ChecksumTexts t = checksumTexts(s.unrecognized, 0, s.pendingLength);
    const QByteArray payload = hexSlice(s.unrecognized, 4, 2 * qsizetype(s.pendingLength) - 6);
    // Garbage that merely has a record's shape stays passed-over data.
    if (!t.ok && impossibleDamage(payload, s.pendingType, nextDate))
        return;
    const qsizetype queued = m_state.queuedLines().size();
    const bool heldOk = m_state.checksumOk();
    const int heldLength = m_state.recordLength();
    m_state.atRecord(s.pendingLength, t.ok);
    decode(image, payload, lines, s.pendingType, t.ok, mode);
    m_state.atRecord(heldLength, heldOk);
    if (!t.ok)
        queue(message(QT_TRANSLATE_NOOP("CFmHelper", "Record With Wrong CRC")),
              readLabel(QStringView(t.read), QLatin1String("Calculated"), QStringView(t.calculated)));
    // Its own diagnostics follow its lines at once, ahead of the record that
    // ended the stretch and of what that one has queued.
    if (lines)
        lines->append(m_state.queuedLines().mid(queued));
    m_state.dropQueuedFrom(queued);
    const qsizetype taken = 2 * qsizetype(s.pendingLength);
    s.unrecognized = QByteArray::fromRawData(s.unrecognized.constData() + taken, s.unrecognized.size() - taken);
    s.unrecognizedStart += taken;
}

void FmWalker::unrecognizedLine(FmReportLines *lines) const
{
    // An erased stretch between records is no damage.
    if (!lines || m_walk.unrecognized.isEmpty() || allOf(m_walk.unrecognized, 'F'))
        return;
    // Where the first byte passed over lies: at the image's end the last
    // step may reach past it, and the position then says one byte too many.
    // The address in lower-case digits, eight places at the least, then the data.
    quint64 address = quint64(qMax<qint64>(0, m_walk.unrecognizedStart / 2));
    char text[16 + 80];
    char *end = text + 16;
    char *at = end;
    do {
        *--at = "0123456789abcdef"[address & 15];
        address >>= 4;
    } while (address);
    while (end - at < 8)
        *--at = ' ';
    const qsizetype data = qMin<qsizetype>(80, m_walk.unrecognized.size());
    std::memcpy(end, m_walk.unrecognized.constData(), size_t(data));
    setLatin1(m_unrecognizedText, at, end - at + data);
    lines->emplaceBack(message(QT_TRANSLATE_NOOP("CFmHelper", "Unrecognized Data")), m_unrecognizedText, QString());
}

// The steps below are inlined into the walk's loop: they run at every
// position of a 32 M character image.

void FmWalker::prepare()
{
    // The rows of the device's country: the expected length of the first
    // row of each type, and all rows in table order.
    const Country country = m_facts.device.country;
    const int dateExtra = m_facts.fiveByteDates ? 1 : 0;
    m_expectedOfType.fill(-1);
    m_countryRows.clear();
    for (const FmRecordLength &row : m_rules.recordLengths) {
        if (row.country != country)
            continue;
        const int expected = quint8(row.length + dateExtra);
        m_countryRows.append({row.type, expected});
        if (row.type >= 1 && row.type <= 22 && m_expectedOfType[size_t(row.type)] < 0)
            m_expectedOfType[size_t(row.type)] = expected;
    }
    m_skipLimit = m_rules.skipLimit > 0 ? m_rules.skipLimit : 5 * m_facts.maxHexLength;
    m_chained = m_rules.chain == FmChain::Crc32;
}

Q_ALWAYS_INLINE qsizetype FmWalker::cellChars() const
{
    return m_rules.cellBytes ? 2 * qsizetype(qMax(0, m_rules.cellBytes(m_parser))) : 0;
}

Q_ALWAYS_INLINE FmWalker::Candidate FmWalker::candidate(const QByteArray &image)
{
    Candidate c;
    c.pos = m_walk.pos;
    // The walk stands at least two characters before the image's end; the
    // length byte may be one digit there.
    const char *p = image.constData() + c.pos;
    const qsizetype left = image.size() - c.pos;
    const int readType = hexByteOf(p);
    const int readLength = left > 3 ? hexByteOf(p + 2) : left > 2 ? hexDigit(p[2]) : -1;
    c.typeOk = readType >= 1 && readType <= 22;
    c.lengthOk = readLength >= 0;
    c.type = qMax(0, readType);
    m_walk.lastType = c.type;
    if (c.typeOk && m_rules.recordTypeOf)
        c.type = m_rules.recordTypeOf(c.type, m_facts.fiveByteDates);
    c.ownLength = qMax(0, readLength);
    m_state.atRecord(c.ownLength, false);
    return c;
}

Q_ALWAYS_INLINE bool FmWalker::framedAsRead(const QByteArray &image, const Candidate &c)
{
    if (m_reading) {
        // The walk only moves on: so does its place in the memo.
        const std::vector<quint32> &sound = m_reading->m_sound;
        size_t &next = m_reading->m_next;
        while (next < sound.size() && sound[next] < c.pos)
            ++next;
        if (next < sound.size() && sound[next] == c.pos)
            return true;
    }
    const bool holds = checksumHolds(image, c.pos, c.ownLength);
    if (holds && m_noting && c.pos <= qsizetype(std::numeric_limits<quint32>::max()))
        m_noting->m_sound.push_back(quint32(c.pos));
    return holds;
}

Q_ALWAYS_INLINE bool FmWalker::repair(const QByteArray &image, Candidate &c, int expected)
{
    const bool holds = framedAsRead(image, c);
    m_state.setChecksumOk(holds);
    if (holds || expected == c.ownLength)
        return holds;
    return reframe(image, c, expected);
}

bool FmWalker::reframe(const QByteArray &image, Candidate &c, int expected)
{
    c.lengthOk = false;
    // A repair is a guess: one whose fields cannot be is no record.
    ReframedChecksums checksums(image, c.pos);
    // Its date judged against the first sound record after it.
    const auto holds = [this, &image, &c, &checksums](int length, int type, int asType) {
        return checksums.holds(length, type)
            && !impossibleDamage(viewOf(image, c.pos + 4, 2 * qsizetype(length) - 6), asType,
                                 nextSoundDate(image, nextRecordAt(c.pos, length)));
    };
    if (holds(expected, noPendingType, c.type)) {
        queue(message(QT_TRANSLATE_NOOP("CFmHelper", "Record With Wrong Length")),
              readLabel(c.ownLength, QLatin1String("Expected"), expected));
        m_state.setChecksumOk(true);
        c.lengthOk = true;
        m_state.setRecordLength(expected);
        return true;
    }
    c.typeOk = false;
    for (const auto &row : m_countryRows) {
        if (row.first == c.type)
            continue;
        if (holds(row.second, row.first, row.first)) {
            queue(message(QT_TRANSLATE_NOOP("CFmHelper", "Record With Wrong Type")),
                  readLabel(c.type, QLatin1String("Expected"), row.first));
            c.typeOk = true;
            c.type = row.first;
            m_state.setRecordLength(row.second);
            return true;
        }
    }
    return false;
}

qsizetype FmWalker::nextRecordAt(qsizetype pos, int recordLength) const
{
    const qsizetype cell = cellChars();
    return pos + (cell > 0 ? cell : 2 * qsizetype(recordLength));
}

namespace {
bool markedIn(const std::vector<bool> &marks, qsizetype pos)
{
    return pos >= 0 && pos % 2 == 0 && size_t(pos / 2) < marks.size() && marks[size_t(pos / 2)];
}
}

bool FmWalker::soundAfter(const QByteArray &image, qsizetype pos, int recordLength)
{
    if (recordLength < minRecordLength)
        return false;
    // A run of damaged records, however long, is followed to the sound
    // record after it. Where each record followed leads is kept, so that the
    // run's later records, and every record of a run that ends at no sound
    // record, are answered without following the run again: the look-ahead
    // passes each record of any image a bounded number of times.
    // Both facts stay true as soundAfterRun moves on (it only grows, and a
    // run passes no sound record before it), but a new cell makes new runs.
    const qsizetype cell = cellChars();
    if (m_walk.runDead.empty() || m_walk.runCell != cell) {
        m_walk.runDead.assign(size_t(image.size() / 2 + 1), false);
        m_walk.runThrough.assign(size_t(image.size() / 2 + 1), false);
        m_walk.runTarget = m_walk.runMarkedFrom = m_walk.runMarkedTo = -1;
        m_walk.runCell = cell;
    }
    const qsizetype first = nextRecordAt(pos, recordLength);
    qsizetype at = first;
    qsizetype joined = -1; // where the run met one known to pass through runTarget
    const auto noSoundRecord = [&] {
        markRun(image, first, joined, m_walk.runDead);
        if (joined >= 0)
            markRun(image, m_walk.runTarget, -1, m_walk.runDead);
        return false;
    };
    for (;;) {
        if (at == m_walk.soundAfterRun || (at > m_walk.soundAfterRun && validRecordAt(image, at)))
            break;
        if (markedIn(m_walk.runDead, at))
            return noSoundRecord();
        if (joined < 0 && markedIn(m_walk.runThrough, at)) {
            // Nothing on the way to the target can end the run: all of it
            // lies before soundAfterRun, which is the target or after it.
            joined = at;
            at = m_walk.runTarget;
            continue;
        }
        const int length = tableShapeAt(image, at);
        if (length < 0)
            return noSoundRecord();
        at = nextRecordAt(at, length);
    }
    // The runs marked pass through this record too when this one joined
    // them; otherwise they are forgotten for this record's.
    if (joined < 0 && at != m_walk.runTarget && m_walk.runMarkedFrom >= 0) {
        std::fill(m_walk.runThrough.begin() + m_walk.runMarkedFrom / 2,
                  m_walk.runThrough.begin() + m_walk.runMarkedTo / 2 + 1, false);
        m_walk.runMarkedFrom = m_walk.runMarkedTo = -1;
    }
    const qsizetype last = qMax(markRun(image, first, joined >= 0 ? joined : at, m_walk.runThrough),
                                joined >= 0 ? markRun(image, m_walk.runTarget, at, m_walk.runThrough) : -1);
    if (last >= 0) {
        m_walk.runMarkedFrom = m_walk.runMarkedFrom < 0 ? first : qMin(m_walk.runMarkedFrom, first);
        m_walk.runMarkedTo = qMax(m_walk.runMarkedTo, last);
    }
    m_walk.runTarget = at;
    m_walk.soundAfterRun = at;
    return true;
}

qsizetype FmWalker::markRun(const QByteArray &image, qsizetype from, qsizetype to, std::vector<bool> &marks) const
{
    qsizetype last = -1;
    for (qsizetype at = from; at != to && at >= 0 && at % 2 == 0 && !markedIn(marks, at);) {
        if (size_t(at / 2) >= marks.size())
            break;
        marks[size_t(at / 2)] = true;
        last = at;
        const int length = tableShapeAt(image, at);
        if (length < 0)
            break;
        at = nextRecordAt(at, length);
    }
    return last;
}

int FmWalker::tableShapeAt(const QByteArray &image, qsizetype pos) const
{
    if (pos < 0 || pos + 4 > image.size())
        return -1;
    const char *p = image.constData() + pos;
    int type = hexByteOf(p);
    const int length = hexByteOf(p + 2);
    if (type < 1 || type > 22 || length < minRecordLength || pos + 2 * qsizetype(length) > image.size())
        return -1;
    if (m_rules.recordTypeOf)
        type = m_rules.recordTypeOf(type, m_facts.fiveByteDates);
    const int expected = type >= 1 && type <= 22 ? m_expectedOfType[size_t(type)] : -1;
    return expected == length ? length : -1;
}

bool FmWalker::impossibleDamage(const QByteArray &payload, int type, qint64 nextDate) const
{
    // Judged by the image's own dates, never by the computer's clock, so a
    // dump gives the same report on any day: records are written in time
    // order, so a damaged one lies between the last sound record before it
    // and the record after it, with a day's grace either side for a clock
    // set a little back or ahead. A side with no such record sets no bound;
    // a clock set back between the two widens the span to both.
    constexpr qint64 day = 86400;
    // Four erased bytes are no date.
    constexpr qint64 erased = 0xFFFFFFFF;
    const qint64 date = payloadDate(payload, m_facts.fiveByteDates);
    if (date < 0 || (!m_facts.fiveByteDates && date == erased))
        return true;
    const qint64 before = m_walk.lastSoundDate;
    const qint64 after = nextDate > 0 ? nextDate : 0;
    if (date > 0) {
        if (before > 0 && date < (after > 0 ? qMin(before, after) : before) - day)
            return true;
        if (after > 0 && date > qMax(before, after) + day)
            return true;
    }
    return m_parser.impossibleWhenDamaged(type, payload);
}

qint64 FmWalker::nextSoundDate(const QByteArray &image, qsizetype from) const
{
    // As far as the walk would pass over bytes before it stops (a position
    // it passes over is four characters at the most).
    const qsizetype end = qMin(image.size(), from + 4 * qsizetype(m_skipLimit));
    for (qsizetype at = qMax<qsizetype>(from, 32); at + 1 < end; at += 2)
        if (validRecordAt(image, at))
            return dateAt(image, at);
    return 0;
}

qint64 FmWalker::dateAt(const QByteArray &image, qsizetype recordPos) const
{
    const qsizetype at = recordPos + 4;
    return at < image.size() ? payloadDate(image.constData() + at, image.size() - at, m_facts.fiveByteDates) : 0;
}

Q_ALWAYS_INLINE void FmWalker::takeRecord(const QByteArray &image, FmReportLines *lines, quint8 mode,
                                          const Candidate &c, int recordLength, bool byLookAhead)
{
    if (m_chained && recordLength > 5) {
        const int bytes = m_rules.chainedBytes
            ? qBound(0, m_rules.chainedBytes(c.type, recordLength, m_facts.fiveByteDates), recordLength - 1)
            : recordLength - 5;
        m_state.setRunningCrc(m_crc.crc32OfHexText(
            QLatin1String(image.constData() + c.pos, qMin<qsizetype>(2 * qsizetype(bytes), image.size() - c.pos)),
            ~m_state.runningCrc()));
    }
    const qint64 date = dateAt(image, c.pos);
    if (!m_walk.unrecognized.isEmpty()) {
        decodePending(image, lines, mode, date);
        unrecognizedLine(lines);
        m_walk.unrecognized.clear();
    }
    if (!byLookAhead && date > 0)
        m_walk.lastSoundDate = date;
    decode(image, viewOf(image, c.pos + 4, 2 * qsizetype(recordLength) - 6), lines, c.type, true, mode);
    if (byLookAhead) {
        const ChecksumTexts t = checksumTexts(image, c.pos, c.ownLength);
        queue(message(QT_TRANSLATE_NOOP("CFmHelper", "Record With Wrong CRC")),
              readLabel(QStringView(t.read), QLatin1String("Calculated"), QStringView(t.calculated)));
    }
    m_walk.unrecognizedCount = 0;
    m_walk.pendingLength = -1;
    m_walk.pendingType = noPendingType;
}

Q_ALWAYS_INLINE bool FmWalker::advance(int recordLength)
{
    // Asked after the record: a record may change the cell.
    const qsizetype cell = cellChars();
    if (cell > 0) {
        m_walk.pos += cell;
    } else if (recordLength >= 1) {
        m_walk.pos += 2 * qsizetype(recordLength);
        m_walk.lastGoodLength = recordLength;
    } else {
        if (m_walk.lastGoodLength == 0)
            return false;
        m_walk.pos += 2 * qsizetype(m_walk.lastGoodLength);
    }
    return true;
}

Q_ALWAYS_INLINE bool FmWalker::unrecognizedPosition(const QByteArray &image, FmReportLines *lines, int step)
{
    if (++m_walk.unrecognizedCount > m_skipLimit) {
        stopRule(image, lines);
        return false;
    }
    if (m_walk.unrecognized.isEmpty())
        m_walk.unrecognizedStart = m_walk.pos;
    // The stretch lies whole in the image: it grows as a view, never copied.
    const qsizetype end = qMin(m_walk.pos + step, image.size());
    m_walk.unrecognized =
        QByteArray::fromRawData(image.constData() + m_walk.unrecognizedStart, end - m_walk.unrecognizedStart);
    m_walk.pos += step;
    return true;
}

void FmWalker::stopRule(const QByteArray &image, FmReportLines *lines)
{
    if (!lines || lines->isEmpty())
        return;
    const QByteArray ahead = hexSlice(image, m_walk.pos, m_skipLimit);
    if (!allOf(ahead, '0') && !allOf(ahead, 'F'))
        queue(QStringLiteral("%1: %2")
                  .arg(message(QT_TRANSLATE_NOOP("CFmHelper", "unrecognized record type")))
                  .arg(m_walk.lastType),
              QString());
}

Q_ALWAYS_INLINE bool FmWalker::step(const QByteArray &image, FmReportLines *lines, quint8 mode)
{
    Candidate c = candidate(image);
    if (c.typeOk && !c.lengthOk)
        return unrecognizedPosition(image, lines, 4);

    const int expected = c.typeOk && c.type >= 1 && c.type <= 22 ? m_expectedOfType[size_t(c.type)] : -1;
    if (expected >= 0) {
        const bool repaired = repair(image, c, expected);
        const int recordLength = m_state.recordLength();
        // With no record pending, this one's shape is the pending one: data
        // in front of it is read as a record like it.
        if (m_walk.pendingType == noPendingType)
            m_walk.pendingType = c.type;
        if (m_walk.pendingLength == -1)
            m_walk.pendingLength = recordLength;

        const bool byLookAhead = !repaired && soundAfter(image, c.pos, recordLength)
            && !impossibleDamage(viewOf(image, c.pos + 4, 2 * qsizetype(recordLength) - 6), c.type,
                                 dateAt(image, m_walk.soundAfterRun));
        if (repaired || byLookAhead) {
            takeRecord(image, lines, mode, c, recordLength, byLookAhead);
            // A record taken on its successor's word alone, without a type or
            // length the table confirms, does not move the walk by its
            // length: the walk steps through its bytes.
            if (!(byLookAhead && (!c.typeOk || !c.lengthOk)))
                return advance(recordLength);
            m_walk.decodedAt = c.pos;
        }
    }
    return unrecognizedPosition(image, lines, c.lengthOk ? 2 : 4);
}

void FmWalker::run(const QByteArray &image, FmReportLines *lines, quint8 mode, const Options &walkOptions)
{
    m_walk = FmWalkState();
    m_options = &walkOptions;
    m_noting = nullptr;
    m_reading = nullptr;
    if (FmFramingMemo *memo = walkOptions.framing) {
        if (memo->m_image == image.constData() && memo->m_size == image.size()) {
            m_reading = memo;
            memo->m_next = 0;
        } else {
            memo->clear();
            memo->m_image = image.constData();
            memo->m_size = image.size();
            m_noting = memo;
        }
    }
    m_clock.start();
    m_lastReport = 0;
    const qsizetype size = image.size();
    prepare();

    unsigned steps = 0;
    if (report(size, true)) {
        while (!m_state.stopWalk() && m_walk.pos + 1 < size) {
            flushMessages(lines);
            if ((++steps & 63) == 0 && !report(size, false))
                break;
            m_scratch.clear();
            if (!step(image, lines, mode))
                break;
        }
    }

    flushMessages(lines);
    m_scratch.clear();
    if (!m_walk.unrecognized.isEmpty()) {
        // No record after it: only the one before it bounds its date.
        decodePending(image, lines, mode, 0);
        flushMessages(lines);
        if (!m_walk.unrecognized.isEmpty() && !allOf(m_walk.unrecognized, '0') && !allOf(m_walk.unrecognized, 'F'))
            unrecognizedLine(lines);
    }
    if (!m_walk.stopped && m_options->progress)
        m_options->progress->walked(size, size);
    m_options = nullptr;
    m_noting = nullptr;
    m_reading = nullptr;
}
