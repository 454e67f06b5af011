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
#include "link/prompts.h"

#include <QCoreApplication>

#include <array>

namespace {
constexpr int noPendingType = FmWalkState::noPendingType;
// A record holds at least its type, length and checksum byte: a shorter
// length byte that happens to check out is no record.
constexpr int minRecordLength = 3;

// Sum modulo 256 of count whole bytes of hex text; -1 when a pair is not hex.
inline int sumOf(const char *p, qsizetype count)
{
    unsigned sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const int high = hexDigit(p[2 * i]);
        const int low = hexDigit(p[2 * i + 1]);
        if ((high | low) < 0)
            return -1;
        sum += unsigned(high * 16 + low);
    }
    return int(sum & 0xFF);
}

// Whether the record framed with length bytes at pos carries its checksum:
// all of it lies in the image and the stored byte, as two upper-case digits,
// is the sum of the bytes before it.
bool checksumHolds(const QByteArray &hex, qsizetype pos, int length)
{
    if (length < minRecordLength || pos < 0 || pos + 2 * qsizetype(length) > hex.size())
        return false;
    const char *p = hex.constData() + pos;
    const int sum = sumOf(p, length - 1);
    if (sum < 0)
        return false;
    const int high = upperHexDigit(p[2 * (length - 1)]);
    const int low = upperHexDigit(p[2 * length - 1]);
    return high >= 0 && low >= 0 && high * 16 + low == sum;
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
    const QByteArray body = hexSlice(hex, pos, 2 * qsizetype(length - 1));
    const int sum = body.isEmpty() && length > 1 ? -1 : hexByteSumOf(body.constData(), body.size());
    if (sum >= 0)
        t.calculated = QStringLiteral("%1").arg(sum, 2, 16, QLatin1Char('0')).toUpper();
    t.read = QString::fromLatin1(hexSlice(hex, pos + 2 * qsizetype(length - 1), 2));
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

// count characters from pos as a view of the image, clipped to it; valid
// while the image is.
QByteArray viewOf(const QByteArray &hex, qsizetype pos, qsizetype count)
{
    if (count < 1 || pos < 0 || pos >= hex.size())
        return QByteArray();
    return QByteArray::fromRawData(hex.constData() + pos, qMin(count, hex.size() - pos));
}

bool allOf(const QByteArray &text, char c)
{
    for (char x : text)
        if (x != c)
            return false;
    return true;
}
}

FmWalker::FmWalker(CFmHelper &parser, const FmCountrySpec &rules) : parser(parser), rules(rules) {}

QString FmWalker::message(const char *text) const
{
    return rules.translationContext ? QCoreApplication::translate(rules.translationContext, text)
                                   : QString::fromLatin1(text);
}

void FmWalker::queue(const QString &name, const QString &label)
{
    parser.messageLines.append(FmReportLine(name, label, QString()));
}

void FmWalker::flushMessages(QList<FmReportLine> *lines)
{
    if (parser.messageLines.isEmpty())
        return;
    if (lines)
        lines->append(parser.messageLines);
    parser.messageLines.clear();
}

bool FmWalker::report(qint64 size, bool now)
{
    FmWalkProgress *progress = options->progress;
    if (!progress)
        return true;
    const qint64 elapsed = clock.elapsed();
    if (!now && elapsed - lastReport < progress->intervalMs())
        return true;
    lastReport = elapsed;
    if (progress->walked(qMin<qint64>(walk.pos, size), size))
        return true;
    walk.stopped = true;
    return false;
}

void FmWalker::decode(const QByteArray &image, const QByteArray &payload, QList<FmReportLine> *lines, int type,
                      bool checksumOk, quint8 mode)
{
    if (options->decodes && !options->decodes(type))
        return;
    parser.parseRecord(image, payload, &scratch, lines, type, checksumOk, mode);
}

// The record at the head of the passed-over bytes, read after the pending
// shape, with its own checksum verdict.
void FmWalker::decodePending(const QByteArray &image, QList<FmReportLine> *lines, quint8 mode)
{
    FmWalkState &s = walk;
    if (s.unrecognized.isEmpty() || s.pendingType == noPendingType || s.pendingLength < minRecordLength
        || s.unrecognized.size() < 2 * qsizetype(s.pendingLength))
        return;
    // The head was decoded already, on its successor's word; once is enough.
    if (s.unrecognizedStart == s.decodedAt)
        return;
    const ChecksumTexts t = checksumTexts(s.unrecognized, 0, s.pendingLength);
    const qsizetype queued = parser.messageLines.size();
    const bool heldOk = parser.checksumOk;
    const int heldLength = parser.recordLength;
    parser.checksumOk = t.ok;
    parser.recordLength = s.pendingLength;
    decode(image, hexSlice(s.unrecognized, 4, 2 * qsizetype(s.pendingLength) - 6), lines, s.pendingType, t.ok,
           mode);
    parser.checksumOk = heldOk;
    parser.recordLength = heldLength;
    if (!t.ok)
        queue(message(QT_TRANSLATE_NOOP("CFmHelper", "Record With Wrong CRC")),
              QStringLiteral("Read: %1 Calculated: %2").arg(t.read, t.calculated));
    // Its own diagnostics follow its lines at once, ahead of the record that
    // ended the stretch and of what that one has queued.
    if (lines)
        lines->append(parser.messageLines.mid(queued));
    parser.messageLines.remove(queued, parser.messageLines.size() - queued);
    s.unrecognized.remove(0, 2 * qsizetype(s.pendingLength));
    s.unrecognizedStart += 2 * qsizetype(s.pendingLength);
}

void FmWalker::unrecognizedLine(QList<FmReportLine> *lines) const
{
    if (!lines || walk.unrecognized.isEmpty())
        return;
    const qint64 address = qMax<qint64>(0, (walk.pos - walk.unrecognized.size()) / 2);
    lines->append(FmReportLine(message(QT_TRANSLATE_NOOP("CFmHelper", "Unrecognized Data")),
                               QStringLiteral("%1").arg(address, 8, 16, QLatin1Char(' '))
                                   + QString::fromLatin1(walk.unrecognized.left(80)),
                               QString()));
}

void FmWalker::run(const QByteArray &image, QList<FmReportLine> *lines, quint8 mode, const Options &walkOptions)
{
    walk = FmWalkState();
    options = &walkOptions;
    clock.start();
    lastReport = 0;
    FmWalkState &s = walk;
    const qsizetype size = image.size();

    // The rows of the device's country: the expected length of the first
    // row of each type, and all rows in table order.
    const int country = parser.device.country;
    const int dateExtra = parser.fiveByteDates ? 1 : 0;
    std::array<int, 23> expectedOfType;
    expectedOfType.fill(-1);
    QList<QPair<int, int>> countryRows;   // type, expected length
    for (const FmRecordLength &row : rules.recordLengths) {
        if (row.country != country)
            continue;
        const int expected = quint8(row.length + dateExtra);
        countryRows.append({row.type, expected});
        if (row.type >= 1 && row.type <= 22 && expectedOfType[size_t(row.type)] < 0)
            expectedOfType[size_t(row.type)] = expected;
    }
    const int skipLimit = rules.skipLimit > 0 ? rules.skipLimit : 5 * parser.maxHexLength;
    const bool chained = rules.chain == FmChain::Crc32;
    const auto cellChars = [this] { return rules.cellBytes ? 2 * qsizetype(qMax(0, rules.cellBytes(parser))) : 0; };
    CCrcParser crc;

    const auto stopRule = [&] {
        if (!lines || lines->isEmpty())
            return;
        const QByteArray ahead = hexSlice(image, s.pos, skipLimit);
        if (!allOf(ahead, '0') && !allOf(ahead, 'F'))
            queue(QStringLiteral("%1: %2")
                      .arg(message(QT_TRANSLATE_NOOP("CFmHelper", "unrecognized record type")))
                      .arg(s.lastType),
                  QString());
    };
    const auto passOver = [&](int step) {
        if (s.unrecognized.isEmpty())
            s.unrecognizedStart = s.pos;
        s.unrecognized.append(viewOf(image, s.pos, step));
        s.pos += step;
    };

    // Room for a line every four bytes, about as dense as records come: a long
    // report grows without moving its lines, and untouched room costs no memory.
    if (lines && size > 32)
        reserveReportLines(*lines, size / 8);

    unsigned steps = 0;
    if (report(size, true)) {
        while (!parser.stopWalk && s.pos + 1 < size) {
            flushMessages(lines);
            if ((++steps & 63) == 0 && !report(size, false))
                break;
            scratch.clear();

            const qsizetype pos = s.pos;
            const int readType = hexByteAt(image, pos);
            const int readLength = pos + 2 >= size ? -1 : hexByteAt(image, pos + 2);
            bool typeOk = readType >= 1 && readType <= 22;
            bool lengthOk = readLength >= 0;
            int type = qMax(0, readType);
            s.lastType = type;
            if (typeOk && rules.recordTypeOf)
                type = rules.recordTypeOf(type, parser.fiveByteDates);
            parser.previousChecksumOk = parser.checksumOk;
            parser.checksumOk = false;
            parser.recordLength = qMax(0, readLength);

            if (typeOk && !lengthOk) {
                if (++s.unrecognizedCount > skipLimit) {
                    stopRule();
                    break;
                }
                passOver(4);
                continue;
            }

            const int expected = typeOk && type >= 1 && type <= 22 ? expectedOfType[size_t(type)] : -1;
            if (expected >= 0) {
                const int ownLength = parser.recordLength;
                bool accepted = checksumHolds(image, pos, ownLength);
                parser.checksumOk = accepted;
                if (!accepted && expected != ownLength) {
                    lengthOk = false;
                    QByteArray copy = hexSlice(image, pos, 2 * qsizetype(expected));
                    if (CFmHelper::reframeRecord(copy, expected, noPendingType)) {
                        queue(message(QT_TRANSLATE_NOOP("CFmHelper", "Record With Wrong Length")),
                              QStringLiteral("Read: %1 Expected: %2").arg(ownLength).arg(expected));
                        parser.checksumOk = true;
                        lengthOk = true;
                        parser.recordLength = expected;
                        accepted = true;
                    } else {
                        typeOk = false;
                        for (const auto &row : countryRows) {
                            if (row.first == type)
                                continue;
                            QByteArray other = hexSlice(image, pos, 2 * qsizetype(row.second));
                            if (CFmHelper::reframeRecord(other, row.second, row.first)) {
                                queue(message(QT_TRANSLATE_NOOP("CFmHelper", "Record With Wrong Type")),
                                      QStringLiteral("Read: %1 Expected: %2").arg(type).arg(row.first));
                                typeOk = true;
                                type = row.first;
                                parser.recordLength = row.second;
                                accepted = true;
                                break;
                            }
                        }
                    }
                }
                const int recordLength = parser.recordLength;

                if (s.pendingType == noPendingType)
                    s.pendingType = type;
                if (s.pendingLength == -1)
                    s.pendingLength = recordLength;

                bool byLookAhead = false;
                if (!accepted && recordLength >= minRecordLength) {
                    const qsizetype cell = cellChars();
                    const qsizetype next = pos + (cell > 0 ? cell : 2 * qsizetype(recordLength));
                    byLookAhead = accepted = validRecordAt(image, next);
                }

                if (accepted) {
                    if (chained && recordLength > 5)
                        parser.runningCrc = crc.crc32OfHexText(
                            QLatin1String(image.constData() + pos, qMin<qsizetype>(2 * recordLength - 10, size - pos)),
                            ~parser.runningCrc);
                    decodePending(image, lines, mode);
                    unrecognizedLine(lines);
                    s.unrecognized.clear();
                    decode(image, viewOf(image, pos + 4, 2 * qsizetype(recordLength) - 6), lines, type, true, mode);
                    if (byLookAhead) {
                        const ChecksumTexts t = checksumTexts(image, pos, ownLength);
                        queue(message(QT_TRANSLATE_NOOP("CFmHelper", "Record With Wrong CRC")),
                              QStringLiteral("Read: %1 Calculated: %2").arg(t.read, t.calculated));
                    }
                    s.unrecognizedCount = 0;
                    s.pendingLength = -1;
                    s.pendingType = noPendingType;

                    // A record taken on its successor's word alone, without a
                    // type or length the table confirms, does not move the
                    // walk by its length: the walk steps through its bytes.
                    if (!(byLookAhead && (!typeOk || !lengthOk))) {
                        // Asked after the record: a record may change the cell.
                        const qsizetype cell = cellChars();
                        if (cell > 0) {
                            s.pos += cell;
                        } else if (recordLength >= 1) {
                            s.pos += 2 * qsizetype(recordLength);
                            s.lastGoodLength = recordLength;
                        } else {
                            if (s.lastGoodLength == 0)
                                break;
                            s.pos += 2 * qsizetype(s.lastGoodLength);
                        }
                        continue;
                    }
                    s.decodedAt = pos;
                }
            }

            // An unrecognised position.
            if (++s.unrecognizedCount > skipLimit) {
                stopRule();
                break;
            }
            passOver(lengthOk ? 2 : 4);
        }
    }

    flushMessages(lines);
    scratch.clear();
    if (!s.unrecognized.isEmpty()) {
        decodePending(image, lines, mode);
        flushMessages(lines);
        if (!s.unrecognized.isEmpty() && !allOf(s.unrecognized, '0') && !allOf(s.unrecognized, 'F'))
            unrecognizedLine(lines);
    }
    if (!s.stopped && options->progress)
        options->progress->walked(size, size);
    options = nullptr;
}

bool CFmHelper::parseImage(const QByteArray &image, const QByteArray *secondBlockIn, QList<FmReportLine> *lines,
                           quint8 mode, FmWalkProgress *progress)
{
    identityFound = false;
    walkStopped = false;
    walkFailure.clear();
    const FmCountrySpec &rules = countryRules();
    if (rules.needsLines && !lines)
        return false;
    if (!device.selected) {
        if (rules.tellsMissingDevice)
            prompts()->information(messageTitle(),
                                   tr("To perform this action, device must be connected to the PC."));
        return false;
    }
    deviceTaxGroupCount = device.taxGroups;
    if (!rules.walks)
        return false;

    resetState();
    secondBlock = secondBlockIn ? *secondBlockIn : QByteArray();
    taxRateCount = taxGroupCount(device.country);
    taxRates.reset(new double[taxRateCount]());
    stopWalk = false;

    FmWalker walker(*this, rules);
    FmWalker::Options options;
    options.progress = progress;
    walker.run(image, lines, mode, options);
    walkStopped = walker.state().stopped;

    taxRates.reset();
    taxRateCount = 0;
    return identityFound;
}

bool CFmHelper::parseReadImage(QByteArray &image, const QByteArray &secondBlockIn, const FmReadInput &read,
                               QList<FmReportLine> *lines, FmWalkProgress *progress)
{
    secondBlockStart = read.secondBlockStart;
    return parseImage(image, &secondBlockIn, lines, 0, progress);
}

FmAdditionalDataAt CFmHelper::locateAdditionalData(const QByteArray &image)
{
    const QByteArray none;
    parseImage(image, &none, nullptr, 1);
    FmAdditionalDataAt at;
    at.address = secondBlockStart;
    return at;
}
