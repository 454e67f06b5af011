// The walk over a whole image: records are checked against the record-length
// table, repaired where a length or type byte is wrong, and handed to
// parseRecord; damage shows as lines in the output.
#include "fiscalmemory/fmhelper.h"

#include "catalogue/deviceslot.h"
#include "fiscalmemory/fmhex.h"
#include "link/crcparser.h"
#include "link/prompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <array>

namespace {
// Turns a hex-text image into report lines by stepping a position through it. Each position is
// framed by its type and length bytes, tested by checksum, repaired from the country's table rows
// if need be, and as a last resort accepted because a valid record follows. Bytes that fit nothing
// collect in a stretch that is decoded or listed when the next record is accepted or the walk
// ends. Diagnostics wait in messageLines until the next flush, so they follow the lines of the
// record they concern. The marker 23 lies just past the valid types 1 to 22.
constexpr int noPendingType = 23;

// Empty text counts as a match, so nothing ahead of the walk is treated like blank memory.
bool allOf(const QByteArray &text, char c)
{
    for (char x : text)
        if (x != c)
            return false;
    return true;
}

// The checksum test of a record framed with length bytes at pos: the sum of
// its first length - 1 bytes against the two characters after them.
struct ChecksumTest
{
    // Stays empty when the bytes could not be summed, which keeps ok false whatever was read.
    QString calculated;
    QString read;
    bool ok = false;
};

ChecksumTest checksumTest(const QByteArray &hex, qsizetype pos, int length)
{
    ChecksumTest t;
    if (length < 1 || pos < 0 || pos >= hex.size())
        return t;
    const QByteArray body = hexSlice(hex, pos, 2 * qsizetype(length - 1));
    // A record of length 1 has no bytes before its checksum, so an empty body is a failure only
    // for longer ones.
    const int sum = body.isEmpty() && length > 1 ? -1 : hexByteSumOf(body.constData(), body.size());
    // Two upper-case digits, so a sum of 10 becomes "0A"; the comparison is textual, and a stored
    // "0a" does not match.
    if (sum >= 0)
        t.calculated = QStringLiteral("%1").arg(sum, 2, 16, QLatin1Char('0')).toUpper();
    t.read = QString::fromLatin1(hexSlice(hex, pos + 2 * qsizetype(length - 1), 2));
    t.ok = !t.calculated.isEmpty() && t.calculated == t.read;
    return t;
}

// Whether a whole record with a length of at least 1 and a matching checksum starts at pos.
bool validRecordAt(const QByteArray &hex, qsizetype pos)
{
    const int length = hexByteAt(hex, pos + 2);
    // The size test rejects a length byte cut off by the image's end.
    return hexSlice(hex, pos + 2, 2).size() == 2 && length >= 1 && checksumTest(hex, pos, length).ok;
}
}

// The result says whether an identity was found, not whether the image was sound. A null lines
// still walks and parses everything, but the walk's own messages are dropped.
bool CFmHelper::parseImage(const QByteArray &image, const QByteArray *secondBlockIn,
                           QList<FmReportLine> *lines, quint8 mode, QWidget *)
{
    identityFound = false;
    const CDeviceSlot *slot = selectedDeviceSlot();
    if (!slot) {
        prompts()->information(QCoreApplication::applicationName(),
                               tr("To perform this action, device must be connected to the PC."));
        return false;
    }
    deviceTaxGroupCount = slot->model.limits.taxescnt;
    const int country = slot->model.country;
    if (country == 48)
        return false;

    resetState();
    secondBlock = secondBlockIn ? *secondBlockIn : QByteArray();
    taxRateCount = taxGroupCount(country);
    // The array is zero-filled and lives only for this walk; every way out of the loop reaches the
    // reset at the end.
    taxRates.reset(new double[taxRateCount]());
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    stopWalk = false;

    // The rows of the device's country: the first one of each type, and all in table order.
    std::array<const FmRecordSpec *, 23> specOfType{};
    QList<const FmRecordSpec *> countryRows;
    for (const FmRecordSpec &entry : recordSpecs) {
        if (entry.country != country)
            continue;
        countryRows.append(&entry);
        // The first row of a type sets its expected length. Types outside 1 to 22 would index past
        // the array, whose slot 0 stays unused.
        if (entry.type >= 1 && entry.type <= 22 && !specOfType[entry.type])
            specOfType[entry.type] = &entry;
    }
    // Table lengths assume four-byte dates, so with five-byte dates a row of 20 means a record of
    // 21.
    const int dateExtra = fiveByteDates ? 1 : 0;
    // Zero means records lie end to end; otherwise each one occupies a slot of this fixed width,
    // however short it is.
    const qsizetype slotChars = 2 * qsizetype(recordSlotBytes(country));
    const int stopLimit = 5 * maxHexLength;
    CCrcParser crc;

    const qsizetype size = image.size();
    qsizetype pos = 32;
    QByteArray unrecognized;
    int unrecognizedCount = 0;
    int pendingType = noPendingType;
    int pendingLength = -1;
    int lastGoodLength = 0;
    int lastType = 0;
    QString scratch;

    const auto flushMessages = [&] {
        if (lines)
            lines->append(messageLines);
        messageLines.clear();
    };
    const auto queue = [&](const QString &name, const QString &label) {
        messageLines.append(FmReportLine(name, label, QString()));
    };
    const auto queueWrongCrc = [&](const ChecksumTest &t) {
        queue(tr("Record With Wrong CRC"), QStringLiteral("Read: %1 Calculated: %2").arg(t.read, t.calculated));
    };
    // The record at the head of the unrecognised data, read after the shape
    // of the pending one.
    const auto decodePending = [&] {
        // Without a full pending shape, or with fewer bytes than it needs, the stretch is left
        // whole for unrecognizedLine.
        if (unrecognized.isEmpty() || pendingType == noPendingType || pendingLength <= 0
            || unrecognized.size() < 2 * qsizetype(pendingLength))
            return;
        const ChecksumTest t = checksumTest(unrecognized, 0, pendingLength);
        const qsizetype queued = messageLines.size();
        // The payload leaves out type, length and checksum: a 10-byte record has 20 characters, of
        // which the 14 from offset 4 are passed on.
        parseRecord(image, hexSlice(unrecognized, 4, 2 * qsizetype(pendingLength) - 6), &scratch, lines,
                    pendingType, t.ok, mode);
        if (!t.ok)
            queueWrongCrc(t);
        // Its own diagnostics follow its lines at once, ahead of the record
        // that ended the stretch and of what that one has queued.
        if (lines)
            lines->append(messageLines.mid(queued));
        messageLines.remove(queued, messageLines.size() - queued);
        unrecognized.remove(0, 2 * qsizetype(pendingLength));
    };
    const auto unrecognizedLine = [&] {
        if (!lines || unrecognized.isEmpty())
            return;
        // The stretch ends at pos, so its start is found by counting back: pos 132 with 20
        // characters held gives byte 56, shown as 38 in hex. A head already decoded has been
        // removed and no longer counts.
        const qint64 address = qMax<qint64>(0, (pos - unrecognized.size()) / 2);
        lines->append(FmReportLine(tr("Unrecognized Data"),
                                   QStringLiteral("%1").arg(address, 8, 16, QLatin1Char(' '))
                                       + QString::fromLatin1(unrecognized.left(80)),
                                   QString()));
    };
    // Explains why the walk gave up, but only if the report already has lines and the data ahead
    // is not blank, that is, all 0 or all F.
    const auto stopRule = [&] {
        if (!lines || lines->isEmpty())
            return;
        const QByteArray ahead = hexSlice(image, pos, stopLimit);
        if (!allOf(ahead, '0') && !allOf(ahead, 'F'))
            queue(QStringLiteral("%1: %2").arg(tr("unrecognized record type")).arg(lastType), QString());
    };

    while (!stopWalk && pos + 1 < size) {
        flushMessages();
        // The clock is not restarted, so after the first five seconds events are handled at every
        // position.
        if (QCoreApplication::instance() && clock.elapsed() > 5000)
            QCoreApplication::processEvents();
        scratch.clear();

        const int readType = hexByteAt(image, pos);
        const int readLength = hexSlice(image, pos + 2, 2).isEmpty() ? -1 : hexByteAt(image, pos + 2);
        bool typeOk = readType >= 1 && readType <= 22;
        bool lengthOk = readLength >= 0;
        int type = qMax(0, readType);
        lastType = type;
        // Must be saved before the reset below, or the verdict on the preceding position is lost.
        previousChecksumOk = checksumOk;
        checksumOk = false;
        recordLength = qMax(0, readLength);

        if (typeOk && !lengthOk) {
            if (++unrecognizedCount > stopLimit) {
                stopRule();
                break;
            }
            unrecognized.append(hexSlice(image, pos, 4));
            pos += 4;
            continue;
        }

        const FmRecordSpec *entry = typeOk ? specOfType[type] : nullptr;
        if (entry) {
            const int expected = quint8(entry->length + dateExtra);
            const ChecksumTest test = checksumTest(image, pos, recordLength);
            bool accepted = test.ok;
            checksumOk = test.ok;
            // When the read length already equals the expected one, no repair is tried: type and
            // length stay trusted, and only the look-ahead can still accept the record.
            if (!accepted && expected != recordLength) {
                lengthOk = false;
                QByteArray copy = hexSlice(image, pos, 2 * qsizetype(expected));
                if (reframeRecord(copy, expected, noPendingType)) {
                    queue(tr("Record With Wrong Length"),
                          QStringLiteral("Read: %1 Expected: %2").arg(recordLength).arg(expected));
                    checksumOk = true;
                    lengthOk = true;
                    recordLength = expected;
                    accepted = true;
                } else {
                    // Stays false if no other row fits. With lengthOk also false, a record then
                    // accepted by look-ahead will not move the walk by its length.
                    typeOk = false;
                    // Rows are tried in table order and the first that fits wins. Unlike the
                    // length repair, this one leaves checksumOk false.
                    for (const FmRecordSpec *row : countryRows) {
                        if (row->type == type)
                            continue;
                        const int otherLength = quint8(row->length + dateExtra);
                        QByteArray other = hexSlice(image, pos, 2 * qsizetype(otherLength));
                        if (reframeRecord(other, otherLength, row->type)) {
                            queue(tr("Record With Wrong Type"),
                                  QStringLiteral("Read: %1 Expected: %2").arg(type).arg(row->type));
                            typeOk = true;
                            type = row->type;
                            recordLength = otherLength;
                            accepted = true;
                            break;
                        }
                    }
                }
            }

            // The first table-known position since the last accepted record fixes the shape, after
            // any repair; later ones do not replace it.
            if (pendingType == noPendingType)
                pendingType = type;
            if (pendingLength == -1)
                pendingLength = recordLength;

            bool byLookAhead = false;
            if (!accepted) {
                // With packed records and a read length of 0 this is pos itself, which
                // validRecordAt refuses for that same length.
                const qsizetype next = pos + (slotChars > 0 ? slotChars : 2 * qsizetype(recordLength));
                byLookAhead = accepted = validRecordAt(image, next);
            }

            if (accepted) {
                if (country == 11 && recordLength > 5) {
                    // The last five bytes, checksum included, stay out of the chain: a 20-byte
                    // record adds 30 characters, its first 15 bytes. Passing the complement of the
                    // previous result carries the chain from record to record.
                    const int count = 2 * recordLength - 10;
                    runningCrc = crc.crc32OfHexText(QString::fromLatin1(hexSlice(image, pos, count)), count,
                                                    quint32(~runningCrc));
                }
                // The passed-over bytes lie before this record, so they must be reported before it
                // is parsed.
                decodePending();
                unrecognizedLine();
                unrecognized.clear();
                parseRecord(image, hexSlice(image, pos + 4, 2 * qsizetype(recordLength) - 6), &scratch, lines,
                            type, true, mode);
                // parseRecord was told the checksum is good, so the mismatch is reported here,
                // from the test made with the length as read.
                if (byLookAhead)
                    queueWrongCrc(test);
                // The limit therefore counts positions since the last accepted record, not over
                // the whole image.
                unrecognizedCount = 0;
                pendingLength = -1;
                pendingType = noPendingType;

                // A record taken on its successor's word alone, without a type
                // or length the table confirms, does not move the walk by its length.
                if (!(byLookAhead && (!typeOk || !lengthOk))) {
                    if (slotChars > 0) {
                        pos += slotChars;
                    } else if (recordLength >= 1) {
                        pos += 2 * qsizetype(recordLength);
                        lastGoodLength = recordLength;
                    } else {
                        // A zero length gives no step, so the last good one is reused; with none
                        // the walk ends rather than standing still.
                        if (lastGoodLength == 0)
                            break;
                        pos += 2 * qsizetype(lastGoodLength);
                    }
                    continue;
                }
            }
        }

        // An unrecognised position.
        if (++unrecognizedCount > stopLimit) {
            stopRule();
            break;
        }
        // A doubtful length byte is skipped together with the type byte; otherwise the walk moves
        // one byte, so that a record starting at the length byte is not missed.
        const int step = lengthOk ? 2 : 4;
        unrecognized.append(hexSlice(image, pos, step));
        pos += step;
    }

    flushMessages();
    scratch.clear();
    if (!unrecognized.isEmpty()) {
        decodePending();
        flushMessages();
        // A blank tail is unused memory rather than damage and gets no line.
        if (!unrecognized.isEmpty() && !allOf(unrecognized, '0') && !allOf(unrecognized, 'F'))
            unrecognizedLine();
    }
    taxRates.reset();
    taxRateCount = 0;
    return identityFound;
}
