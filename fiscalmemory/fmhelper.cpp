/*
 * Sets up and runs a walk over a memory image, with hex tools for checking and altering records.
 * What holds for a device and its country is worked out once at construction, while m_state
 * carries what changes, such as the running CRC and the identity found. Reading an image and
 * locating its second block both go through parseImage, which clears the last outcome, checks its
 * conditions, prepares m_state and hands over to FmWalker. Results come back through m_state as
 * well as the return value.
 */
#include "fiscalmemory/fmhelper.h"

#include "catalogue/devicetime.h"
#include "fiscalmemory/fmhex.h"
#include "fiscalmemory/fmwalker.h"

#include <QtGlobal>

#include <array>

namespace {

// Two upper-case digits of 255 minus each pair from pos, an odd last
// character dropped; false (and nothing changed) when a pair is not
// hexadecimal: all checked first, then all written.
bool complementFrom(QByteArray &hex, qsizetype pos)
{
    // Each hex digit to the upper-case digit of 15 minus it; 0 for any other character.
    static const std::array<char, 256> complement = [] {
        static const char digits[] = "0123456789ABCDEF";
        std::array<char, 256> table{};
        for (int c = 0; c < 256; ++c) {
            const int value = hexDigitValue(char16_t(c));
            if (value >= 0)
                table[size_t(c)] = digits[15 - value];
        }
        return table;
    }();
    // Rounds down to whole pairs: 9 characters from 0 end at 8. With pos beyond the text, end
    // stays at or below pos and nothing is touched.
    const qsizetype end = pos + (hex.size() - pos) / 2 * 2;
    if (end <= pos)
        return true;
    char *out = hex.data();
    for (qsizetype i = pos; i < end; ++i)
        if (!complement[uchar(out[i])])
            return false;
    for (qsizetype i = pos; i < end; ++i)
        out[i] = complement[uchar(out[i])];
    hex.truncate(end);
    return true;
}
}

FmParserFacts::FmParserFacts(const FmCountrySpec &rules, const FmDeviceFacts &device)
    : device(device), rules(rules), fiveByteDates(device.fiveByteDates), dateWidth(device.fiveByteDates ? 10 : 8),
      dateFormat(compileFmDatePattern(rules.datePattern)), keepsSummerTime(followsSummerTimeEU(device.country)),
      recordSpecs(numberedRecordSpecs(baseRecordLengths())),
      maxHexLength(2 * longestRecord(recordSpecs, device.country))
{
    // Four-byte dates use the record style with the country's summer-time rule; five-byte dates
    // use the plain one, which adds no hour.
    recordDateStyle = {dateFormat, keepsSummerTime};
    plainDateStyle = {dateFormat, false};
}

CFmHelper::CFmHelper(const FmDeviceFacts &device, QObject *parent)
    : CFmHelper(fmCountrySpec(device.country), device, parent)
{
}

CFmHelper::CFmHelper(const FmCountrySpec &rules, const FmDeviceFacts &device, QObject *parent)
    : QObject(parent), m_facts(rules, device)
{
    // The dialogs of the maker's editions own their parser: its chain starts
    // where the devices start theirs.
    m_state.setRunningCrc(plainChainStart);
    // The device's own seed wins. The country's seed needs both a parent and a firm below 2;
    // otherwise plainChainStart stays.
    if (device.chainSeed)
        m_state.setRunningCrc(*device.chainSeed);
    else if (parent && device.firm < 2)
        m_state.setRunningCrc(rules.chainSeed);
    CFmHelper::resetState();
}

CFmHelper::~CFmHelper() = default;

void CFmHelper::resetState()
{
    m_state.startOver();
}

int CFmHelper::taxGroupCount(Country country) const
{
    return fmTaxGroupCount(country, m_state.deviceTaxGroups());
}

bool CFmHelper::impossibleWhenDamaged(int, const QByteArray &) const
{
    return false;
}

// True means that the walk found an identity, not merely that it ran; a refused walk returns
// false, with a failure text in one case.
bool CFmHelper::parseImage(const QByteArray &image, const QByteArray *secondBlockIn, FmReportLines *lines, quint8 mode,
                           FmWalkProgress *progress)
{
    // Cleared ahead of the early returns, so a refused call does not show the identity or failure
    // of the previous one.
    m_state.forgetIdentity();
    setWalkStopped(false);
    setWalkFailure(QString());
    const FmCountrySpec &rules = countryRules();
    if (rules.needsLines && !lines)
        return false;
    if (!device().selected) {
        // The caller shows it: the library never asks the user itself.
        if (rules.tellsMissingDevice)
            setWalkFailure(tr("To perform this action, device must be connected to the PC."));
        return false;
    }
    // Must precede the taxGroupCount call below, which reads this number back from m_state.
    m_state.setDeviceTaxGroups(device().taxGroups);
    if (!rules.walks)
        return false;

    resetState();
    m_state.beginWalk(secondBlockIn ? *secondBlockIn : QByteArray(), taxGroupCount(device().country));

    FmWalker walker(*this, rules);
    FmWalker::Options options;
    options.progress = progress;
    walker.run(image, lines, mode, options);
    // The walker is local, so its stopped flag is copied out before it goes.
    m_walkStopped = walker.state().stopped;

    m_state.endWalk();
    return m_state.identityFound();
}

bool CFmHelper::parseReadImage(QByteArray &image, const QByteArray &secondBlockIn, const FmReadInput &read,
                               FmReportLines *lines, FmWalkProgress *progress)
{
    m_state.setSecondBlockStart(read.secondBlockStart);
    return parseImage(image, &secondBlockIn, lines, 0, progress);
}

// Walks in mode 1 without report lines; the address is taken from m_state, not from parseImage's
// result.
FmAdditionalDataAt CFmHelper::locateAdditionalData(const QByteArray &image, FmWalkProgress *progress)
{
    const QByteArray none;
    parseImage(image, &none, nullptr, 1, progress);
    FmAdditionalDataAt at;
    at.address = m_state.secondBlockStart();
    return at;
}

QString CFmHelper::hexByteSum(const QString &hex)
{
    const QByteArray latin = hex.toLatin1();
    const int sum = hexByteSumOf(latin.constData(), latin.size());
    // A negative sum marks text that could not be summed and gives a null string; a sum of 10
    // gives "0A".
    if (sum < 0)
        return QString();
    return QStringLiteral("%1").arg(sum, 2, 16, QLatin1Char('0')).toUpper();
}

bool CFmHelper::reframeRecord(QByteArray &record, int length, int type)
{
    // The walk's own test, before the bytes it is asked about are written in.
    const bool holds = ReframedChecksums(record, 0).holds(length, type);
    // The length must fit one byte, and the record must hold two hex characters for each byte of
    // it.
    if (length < FmWalkState::minRecordLength || length > 255 || record.size() < 2 * length)
        return false;
    const auto twoDigits = [](int value) {
        return QByteArray::number(value & 0xFF, 16).toUpper().rightJustified(2, '0');
    };
    if (type != FmWalkState::noPendingType)
        record.replace(0, 2, twoDigits(type));
    // Characters 2 and 3 hold the length: 26 is written as "1A". This happens even when the
    // checksum test failed, so the caller must look at the result.
    record.replace(2, 2, twoDigits(length));
    return holds;
}

// Reverses storedCrc in place, so "78563412" is compared as 12345678. A mismatch queues a report
// line and does not stop anything.
QString CFmHelper::checkRunningCrc(QString &storedCrc)
{
    reverseHexBytes(storedCrc);
    bool ok = false;
    quint32 stored = 0;
    if (storedCrc.size() == 8) {
        // Met in every record of a chained walk: read and lowered in place.
        char16_t *p = reinterpret_cast<char16_t *>(storedCrc.data());
        ok = true;
        for (int i = 0; i < 8 && ok; ++i) {
            const int d = hexDigit(p[i]);
            ok = d >= 0;
            stored = stored << 4 | quint32(d);
            if (p[i] >= u'A' && p[i] <= u'F')
                p[i] = char16_t(p[i] + (u'a' - u'A'));
        }
    }
    // Text of another length or with a bad digit comes here; if it fails again, stored is 0 and
    // the line shows "Read: 00000000".
    if (!ok)
        stored = storedCrc.toUInt(&ok, 16);
    if (!ok || stored != m_state.runningCrc()) {
        const auto eight = [](quint32 v) { return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')); };
        m_state.queue(FmReportLine(
            tr("Record With Wrong CRC"),
            QStringLiteral("Read: %1 Calculated: %2").arg(eight(stored), eight(m_state.runningCrc())), QString()));
    }
    return storedCrc.toLower();
}

bool CFmHelper::complementBody(QByteArray &image)
{
    // The first 32 characters stay as they are, and at least two whole pairs must follow: "00A5"
    // there becomes "FF5A".
    if (image.size() <= 35)
        return false;
    return complementFrom(image, 32);
}

bool CFmHelper::complementBytes(QByteArray &block)
{
    if (block.size() < 4)
        return false;
    return complementFrom(block, 0);
}
