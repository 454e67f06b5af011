#pragma once
// The one walk over a fiscal-memory image: records are checked against the
// country's record-length table, repaired where a length or type byte is
// wrong, and handed to the parser's parseRecord; damage shows as lines. A
// country with a walk of its own runs this walker with its own rules.

#include "fiscalmemory/fmhex.h"
#include "fiscalmemory/fmparserstate.h"
#include "fiscalmemory/fmreportmemory.h"
#include "fiscalmemory/fmtypes.h"
#include "link/crcparser.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPair>

#include <array>
#include <functional>
#include <vector>

class CFmHelper;
struct FmCountrySpec;

// Hears of a long walk now and then, on a timer rather than per record, and
// may stop it: the walk runs on the caller's thread, and a window that runs
// its event loop here stays painted and can take a Stop.
class FmWalkProgress
{
public:
    virtual ~FmWalkProgress() = default;
    // Milliseconds between two reports at the least.
    virtual int intervalMs() const { return 100; }
    // How far the walk is, in hex characters of the image; false stops it.
    virtual bool walked(qint64 position, qint64 size) = 0;
};

// Where one walk stands; apart from the parser, which keeps only what its
// decoders share.
struct FmWalkState
{
    static constexpr int noPendingType = 23;
    // A record holds at least its type, length and checksum byte: a shorter
    // length byte that happens to check out is no record.
    static constexpr int minRecordLength = 3;

    qsizetype pos = 32;               // hex characters; records start after the 16-byte header
    QByteArray unrecognized;          // characters passed over since the last decoded record, a view of the image
    qsizetype unrecognizedStart = -1; // where they begin
    int unrecognizedCount = 0;        // unrecognised positions in a row
    int pendingType = noPendingType;  // shape of the record the passed-over bytes may begin with
    int pendingLength = -1;
    int lastGoodLength = 0;
    int lastType = 0;
    // Start of a record decoded on its successor's word alone while the walk
    // steps through it; its bytes are not decoded a second time.
    qsizetype decodedAt = -1;
    bool stopped = false; // the progress asked to stop
    // The date of the last record whose checksum held, in seconds; 0: none yet.
    qint64 lastSoundDate = 0;
    // The sound record that ends the run of damaged records the walk is in; -1: none yet.
    qsizetype soundAfterRun = -1;
    // What the look-ahead learned of the records it followed, by position / 2
    // (positions are even), made when first needed: the records whose run
    // ends at no sound record, and those whose run passes through runTarget,
    // a sound record it found; the latter lie from runMarkedFrom to runMarkedTo.
    std::vector<bool> runDead;
    std::vector<bool> runThrough;
    qsizetype runTarget = -1;
    qsizetype runMarkedFrom = -1;
    qsizetype runMarkedTo = -1;
    qsizetype runCell = 0; // the cell the runs were followed with
};

// Whether the record at pos holds as length bytes of type
// (FmWalkState::noPendingType: the type byte it has), its type and length
// bytes written so: the stored byte, as two upper-case digits, is the sum of the bytes before it. A
// repair is tried in place, without a copy of the record, for every row of
// the country's table: the bytes are summed once, as far as the longest
// length tried, and each length reads its sum off the running totals.
class ReframedChecksums
{
public:
    ReframedChecksums(const QByteArray &hex, qsizetype pos) : m_p(hex.constData() + pos), m_chars(hex.size() - pos)
    {
        m_totals[firstBody] = 0;
    }

    bool holds(int length, int type)
    {
        if (length < FmWalkState::minRecordLength || length > 255 || 2 * qsizetype(length) > m_chars)
            return false;
        const int typeByte = type == FmWalkState::noPendingType ? hexByteOf(m_p) : type & 0xFF;
        // The body: bytes 2 up to the checksum byte, length - 1.
        const int end = length - 1;
        for (; m_summed < end && m_summed < m_notHex; ++m_summed) {
            const int byte = hexByteOf(m_p + 2 * m_summed);
            if (byte < 0) {
                m_notHex = m_summed;
                break;
            }
            m_totals[size_t(m_summed + 1)] = m_totals[size_t(m_summed)] + unsigned(byte);
        }
        if (typeByte < 0 || m_notHex < end)
            return false;
        const unsigned body = m_totals[size_t(end)] - m_totals[firstBody];
        const int high = upperHexDigit(m_p[2 * (length - 1)]);
        const int low = upperHexDigit(m_p[2 * length - 1]);
        return high >= 0 && low >= 0 && unsigned(high * 16 + low) == ((unsigned(typeByte + length) + body) & 0xFF);
    }

private:
    static constexpr size_t firstBody = 2;
    const char *m_p;
    qsizetype m_chars;
    int m_summed = int(firstBody);      // bytes before this one are in m_totals
    int m_notHex = 256;                 // the first byte that is not two hex digits
    std::array<unsigned, 257> m_totals; // m_totals[i]: bytes 2 to i - 1
};

// Where a walk found records framed by their own type and length bytes
// with their checksum right: facts of the image's characters alone, so a
// later walk of the same image takes them as known rather than summing
// each record again (the Polish walk after its pre-scan). A walk handed an
// empty memo, or one of another image, notes them; one handed a memo of
// its image reads them. The image must not change in between.
class FmFramingMemo
{
public:
    // Forgets the image: the next walk notes afresh.
    void clear()
    {
        m_image = nullptr;
        m_size = 0;
        m_sound.clear();
    }
    // The records noted.
    qsizetype noted() const { return qsizetype(m_sound.size()); }

private:
    friend class FmWalker;
    const char *m_image = nullptr; // the characters walked; null: nothing noted
    qsizetype m_size = 0;
    std::vector<quint32> m_sound; // positions in hex characters, rising as the walk went
    size_t m_next = 0;            // where the reading walk stands in m_sound
};

class FmWalker
{
public:
    FmWalker(CFmHelper &parser, const FmCountrySpec &rules);

    struct Options
    {
        FmWalkProgress *progress = nullptr;
        // Types handed to the parser; unset hands all (a pre-scan checks every
        // record but decodes only some).
        std::function<bool(int type)> decodes;
        // Noted or read as FmFramingMemo says; null: every record summed.
        FmFramingMemo *framing = nullptr;
    };

    // Walks the records from byte 16 to the end, a stop limit, a decoder's
    // stopWalk or the progress's stop. lines may be null.
    void run(const QByteArray &image, FmReportLines *lines, quint8 mode, const Options &options);
    void run(const QByteArray &image, FmReportLines *lines, quint8 mode) { run(image, lines, mode, Options()); }

    const FmWalkState &state() const { return m_walk; }

private:
    // The record the walk stands at, as its type and length bytes read.
    struct Candidate
    {
        qsizetype pos = 0;
        int type = 0;          // after the country's mapping, and after a type repair
        int ownLength = 0;     // its length byte; 0 when that does not read
        bool typeOk = false;   // 1 to 22, or the type a repair found
        bool lengthOk = false; // the length byte reads, and no length repair was tried in vain
    };

    // The country's rows and limits, once a walk.
    void prepare();
    // One step: a record taken, or a position passed over; false when the walk ends.
    bool step(const QByteArray &image, FmReportLines *lines, quint8 mode);
    Candidate candidate(const QByteArray &image);
    // The record holds as its length byte frames it, or after a length or
    // type repair (with its line queued); the state's recordLength is its length then.
    bool repair(const QByteArray &image, Candidate &c, int expected);
    // Whether the record at c carries its checksum as its length byte
    // frames it: read off the memo, or summed (and noted).
    bool framedAsRead(const QByteArray &image, const Candidate &c);
    bool reframe(const QByteArray &image, Candidate &c, int expected);
    // A whole record with a right checksum where the next one is expected,
    // or after damaged records of the table's shape that lead to one: a
    // damaged record before it is taken on its word. The sound record's
    // position is noted in walk.soundAfterRun.
    bool soundAfter(const QByteArray &image, qsizetype pos, int recordLength);
    // The length of the record at pos when its type and length bytes are
    // as the country's table has them; -1 when not.
    int tableShapeAt(const QByteArray &image, qsizetype pos) const;
    // Marks the records of the run from `from` up to `to` (-1: its end), or
    // to one marked already; the last marked, or -1 for none.
    qsizetype markRun(const QByteArray &image, qsizetype from, qsizetype to, std::vector<bool> &marks) const;
    // Where the record after the one at pos begins.
    qsizetype nextRecordAt(qsizetype pos, int recordLength) const;
    // The date of the first record from `from` on whose checksum holds, as
    // far as the walk passes over bytes; 0 for none.
    qint64 nextSoundDate(const QByteArray &image, qsizetype from) const;
    // The date of the record at recordPos, in seconds; 0 for none, -1 when it does not decode.
    qint64 dateAt(const QByteArray &image, qsizetype recordPos) const;
    // A candidate whose checksum failed and whose fields cannot be: a date
    // that does not decode or lies more than a day outside the dates of the
    // last sound record and of the record after it (nextDate, 0 when none
    // is known), or what the parser finds impossible. It is passed over as
    // unrecognised data, never decoded, so its amounts go into no sum.
    bool impossibleDamage(const QByteArray &payload, int type, qint64 nextDate) const;
    // The chain, the pending record and the unrecognised data before it, then the record.
    void takeRecord(const QByteArray &image, FmReportLines *lines, quint8 mode, const Candidate &c, int recordLength,
                    bool byLookAhead);
    // Past a taken record; false when the walk cannot move.
    bool advance(int recordLength);
    // A position passed over as unrecognised; false when the stop rule ends the walk.
    bool unrecognizedPosition(const QByteArray &image, FmReportLines *lines, int step);
    void stopRule(const QByteArray &image, FmReportLines *lines);
    qsizetype cellChars() const;

    QString message(FmSource text) const;
    void decode(const QByteArray &image, const QByteArray &payload, FmReportLines *lines, int type, bool checksumOk,
                quint8 mode);
    // nextDate: the date of the record that ends the stretch.
    void decodePending(const QByteArray &image, FmReportLines *lines, quint8 mode, qint64 nextDate);
    void unrecognizedLine(FmReportLines *lines) const;
    void queue(const QString &name, const QString &label);
    void flushMessages(FmReportLines *lines);
    // Tells the progress how far the walk is, on its timer or now; false when it asks to stop.
    bool report(qint64 size, bool now);

    CFmHelper &m_parser;
    const FmCountrySpec &m_rules;
    FmParseState &m_state;        // the parser's: the record at hand, the chain, the queued diagnostics
    const FmParserFacts &m_facts; // the parser's
    FmWalkState m_walk;
    // Of the device's country: the expected length of the first row of each
    // type, and every row (type, expected length) in table order.
    std::array<int, 23> m_expectedOfType{};
    QList<QPair<int, int>> m_countryRows;
    int m_skipLimit = 0;
    bool m_chained = false;
    CCrcParser m_crc;
    const Options *m_options = nullptr;
    FmFramingMemo *m_noting = nullptr;  // the memo this walk fills
    FmFramingMemo *m_reading = nullptr; // the memo of this image it reads
    QElapsedTimer m_clock;
    qint64 m_lastReport = 0;
    QString m_scratch;
    // A passed-over stretch's text, written in place stretch after stretch.
    mutable QString m_unrecognizedText;
    mutable QList<QPair<FmSource, QString>> m_messages; // translated, by their source
};
