// The Bulgarian daily Z reports: the type-3 record with the additional data
// it points at, and the extended type-20 record that holds all of it. Both
// add the day's turnover and payments to the sums, sound or damaged.
#include "fiscalmemory/bg/fmhelperbg.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

Q_LOGGING_CATEGORY(fmBulgaria, "ledvar.fiscalmemory.bg", QtInfoMsg)

namespace {
// The line of the five words of the digest (its digits, most significant
// byte first), as "XXXXX-XXXXX-XXXXX-XXXXX XXXXX-XXXXX-XXXXX-XXXXX".
void digestLine(const FmRecordContext &record, const char *digits, int n)
{
    const QString label = QStringLiteral("SHA1");
    char out[64];
    int o = 0;
    if (n == 40) {
        // The whole digest, as a sound record holds it: eight groups of five.
        int notHex = 0;
        for (int group = 0; group < 8; ++group) {
            if (group > 0)
                out[o++] = group == 4 ? ' ' : '-';
            for (const char *c = digits + 5 * group; c != digits + 5 * group + 5; ++c) {
                notHex |= hexDigit(*c); // -1 for any other character
                out[o++] = *c >= 'a' ? char(*c - 'a' + 'A') : *c;
            }
        }
        if (notHex >= 0) {
            record.addLine(QString(), label, QLatin1String(out, o));
            return;
        }
    } else if (n < 40 && std::all_of(digits, digits + n, [](char c) { return hexDigit(c) >= 0; })) {
        // Hex digits of a digest cut short: written at once.
        for (int i = 0; i < n; ++i) {
            // Before every fifth digit from the end, seven at the most, the fourth a space.
            const int fromEnd = n - i;
            if (i > 0 && fromEnd % 5 == 0 && fromEnd / 5 <= 7)
                out[o++] = fromEnd / 5 == 4 ? ' ' : '-';
            const char c = digits[i];
            out[o++] = c >= 'a' ? char(c - 'a' + 'A') : c;
        }
        record.addLine(QString(), label, QLatin1String(out, o));
        return;
    }
    QString text = QString::fromLatin1(digits, n).toUpper().trimmed();
    int inserted = 0;
    for (qsizetype at = text.size() - 5; at > 0 && inserted < 7; at -= 5, ++inserted)
        text.insert(at, inserted == 3 ? QLatin1Char(' ') : QLatin1Char('-'));
    record.addLine(QString(), label, text);
}

// The amounts of one record compared in thousandths, the finest they have:
// a difference of exactly 0.1 is none.
bool differ(double a, double b)
{
    return qAbs(roundAmount((a - b) * 1000)) > 100;
}

// Erased bytes where a payment should be: never a sound figure.
bool erased(const char *field)
{
    return std::memcmp(field, "FFFFFFFFFF", 10) == 0;
}

// A 5-byte amount's line, kept as its number; an amount whose sign byte is
// not hexadecimal shows empty.
inline void amountLine(const FmRecordContext &record, FmLineText label, const SignedAmount5 &amount)
{
    if (amount.ok)
        record.addFixedPoint(label, amount.magnitude, amount.negative, amount.decimals);
    else
        record.addLine(QString(), label, QLatin1String());
}

// An 8-byte amount in hundredths, signed as hexToAmount reads it or unsigned
// as hexToAmountOrInt does: kept as its number where it reads as one, else
// the decoder's text of the field in field.
void hundredthsLine(const FmRecordContext &record, const QString &label, const char *hex, bool isSigned, QString &field)
{
    quint64 value = 0;
    if (littleEndianAt(hex, 8, &value) && (!isSigned || value <= quint64(std::numeric_limits<qint64>::max()))) {
        record.addFixedPoint(label, value, false, 2);
        return;
    }
    setLatin1(field, hex, 16);
    record.addLine(QString(), label,
                   isSigned ? FmFieldReader::hexToAmount(field)
                            : FmFieldReader::hexToAmountOrInt(field, nullptr, true));
}
}

void CFmHelperBG::setDecimals(const FmRecordContext &record, int at)
{
    if (record.payload.size() < at + 2)
        return;
    const int places = hexByteOf(record.payload.constData() + at);
    if (places >= 0 && places <= 3)
        record.state.setDecimals(quint8(places));
}

bool CFmHelperBG::impossibleWhenDamaged(int type, const QByteArray &payload) const
{
    // Further than a year of daily reports from the next one expected.
    constexpr int farOff = 400;
    if ((type != 3 && type != 20) || state().lastZNumber() < 1)
        return false;
    const int at = facts().fiveByteDates ? 10 : 8;
    if (payload.size() < at + 4)
        return false;
    bool ok = false;
    const int n = FmFieldReader::hexToUnsigned(payload.constData() + at, 2).toInt(&ok);
    return !ok || qAbs(n - (state().lastZNumber() + 1)) > farOff;
}

void CFmHelperBG::checkNumber(const FmRecordContext &record, ZReport &z, int tolerance)
{
    const QByteArray &p = record.payload;
    const int at = record.dateWidth;
    const bool numbered = p.size() >= at + 4;
    quint64 stored = 0;
    int n = 0;
    if (numbered && littleEndianAt(p.constData() + at, 2, &stored)) {
        char digits[20];
        setLatin1(z.numberText, digits, writeDecimal(digits, stored));
        n = int(stored);
    } else if (numbered) {
        z.numberText = FmFieldReader::hexToUnsigned(p.constData() + at, 2);
        n = z.numberText.toInt();
    }
    if (!record.state.checksumOk()) {
        // A damaged report holds a place in the sequence, whatever number it
        // shows: its number is no evidence either way.
        ++m_damagedReports;
        return;
    }
    if (!numbered)
        return;
    // The sound report after a run of damaged ones may carry any number the
    // run could have held, or the last sound one's next (a sound copy).
    const int run = std::exchange(m_damagedReports, 0);
    const int ahead = n - record.state.lastZNumber();
    if (ahead >= 1 && ahead <= run + 1) {
        record.state.setLastZNumber(n);
        return;
    }
    const int expected = record.state.lastZNumber() + run + 1;
    z.inOrder = tolerance > 0 && n - expected <= tolerance;
    z.numberText = literal("%1 (%2?)").arg(z.numberText).arg(expected).leftJustified(40);
    // The count goes on from this report's own number: a gap or a damaged
    // number flags the reports around it, not every later one.
    record.state.setLastZNumber(n);
}

void CFmHelperBG::addTurnover(const FmRecordContext &record, FmFieldReader &cursor, ZReport &z)
{
    const int entries = qMin(m_refundGroups ? 2 * record.taxGroups : record.taxGroups, turnoverEntries);
    const int groups = entries / (m_refundGroups ? 2 : 1);
    // All entries at once where they are there and hexadecimal; one the
    // payload does not hold is not read.
    std::array<SignedAmount5, turnoverEntries> amounts;
    FmFieldReader reader(*this, record, cursor.position());
    readSignedAmounts(reader, entries, record.state.decimals(), amounts.data());
    cursor.moveTo(reader.position());
    for (int i = 0; i < entries; ++i) {
        const SignedAmount5 &amount = amounts[size_t(i)];
        if (!amount.ok)
            continue;
        if (amount.value > 0 && record.lines)
            amountLine(record, composed(Composed::TurnoverGroup, i), amount);
        if (record.state.checksumOk() && z.inOrder && !amount.negative) {
            m_sums.turnoverSums[size_t(i)] += amount.value;
            // Refunds count against the day's total.
            z.groupTotal += m_refundGroups && i >= groups && amount.value > 0 ? -amount.value : amount.value;
        } else {
            m_sums.damagedTurnoverSums[size_t(i)] += amount.value;
        }
    }
}

FmFieldReader CFmHelperBG::reportHead(const FmRecordContext &record, ZReport &z, int tolerance)
{
    checkNumber(record, z, tolerance);
    FmDateField &dateText = m_date;
    QDateTime date;
    const bool dated = recordDate(record, &dateText, &date);
    if (dated)
        record.state.setLastReportDate(date);
    if (record.lines) {
        QString &name = m_zName;
        name.truncate(0);
        name.append(recordNameOf(record.type)).append(QLatin1Char(' ')).append(z.numberText);
        if (dated)
            record.lines->emplaceBack(name, text(QT_TR_NOOP("Date")), dateText, record.state.lastZNumber(),
                                      record.state.lastReportDate());
        else
            record.lines->emplaceBack(name, QString(), QString(), record.state.lastZNumber(),
                                      record.state.lastReportDate());
        // Only a report made with lines can fall out of order by its date.
        if (dated && dateCheck(record, date, dateText))
            z.inOrder = false;
    }
    setDecimals(record, record.dateWidth + 4);
    FmFieldReader cursor(*this, record, record.dateWidth + 6);
    addTurnover(record, cursor, z);
    return cursor;
}

void CFmHelperBG::decodeZReport(const FmRecordContext &record)
{
    ZReport z(m_zNumberText);
    FmFieldReader cursor = reportHead(record, z, 0);
    const bool shown = record.lines;
    if (const char *bon = cursor.takeChars(4); bon && shown)
        unsignedLine(record, text(QT_TR_NOOP("Bon Number")), bon, 4);
    // Two bytes not shown, then the journal number.
    if (const char *ejt = cursor.takeChars(4); ejt && shown) {
        quint64 number = 0;
        if (littleEndianAt(ejt + 4, 2, &number) && number == 255)
            line(record, text(QT_TR_NOOP("Current EJT Number")), text(QT_TR_NOOP("Invalid Data")));
        else
            unsignedLine(record, text(QT_TR_NOOP("Current EJT Number")), ejt + 4, 2);
    }
    const char *addressField = cursor.takeChars(4);
    if (!addressField)
        return;
    if (record.state.checksumOk() && z.inOrder)
        decodeAdditionalData(record, addressField, z.groupTotal);
}

void CFmHelperBG::decodeAdditionalData(const FmRecordContext &record, const char *addressField, double groupTotal)
{
    quint64 address = 0;
    if (!littleEndianAt(addressField, 4, &address)) {
        // As the field decoder reads what is not hexadecimal.
        bool ok = false;
        address = FmFieldReader::hexToUnsigned(addressField, 4).toULongLong(&ok);
        if (!ok)
            return;
    }
    qCDebug(fmBulgaria).noquote() << literal("Additional data at address: 0x%1").arg(address, 0, 16);

    // In the image, or in the block read from secondBlockStart on; the offset
    // into the block is signed, an address below the block lies outside it.
    const QByteArray *source = nullptr;
    qint64 at = -1;
    const qint64 imageChars = record.image.size();
    if (address < quint64(imageChars) && imageChars > 2 * qint64(address) + 1) {
        source = &record.image;
        at = 2 * qint64(address);
    } else if (record.state.secondBlock().isEmpty()) {
        if (record.mode != 0) {
            // The first pass: the caller reads the block from here and walks again.
            record.state.setSecondBlockStart(qint64(address));
            record.state.setStopWalk(true);
            return;
        }
    } else if (address <= quint64(std::numeric_limits<qint64>::max() / 4) && record.state.secondBlockStart() >= 0
               && qint64(address) >= record.state.secondBlockStart()) {
        const qint64 offset = 2 * (qint64(address) - record.state.secondBlockStart());
        if (offset + 1 < record.state.secondBlock().size()) {
            source = &record.state.secondBlock();
            at = offset;
        }
    }
    if (!source) {
        // The day's payments and their check would vanish without a word.
        line(record, tr("No additional data at address"), literal("0x%1").arg(address, 0, 16));
        return;
    }

    const QByteArray &hex = *source;
    const int type = hexByteAt(hex, at);
    const int length = at + 4 <= hex.size() ? hexByteAt(hex, at + 2) : -1;
    if (type != 15 || length < 3 || length == 0xFF || at + 2 * qint64(length) > hex.size())
        return;
    const int sum = hexByteSumOf(hex.constData() + at, 2 * qsizetype(length - 1));
    if (sum < 0 || sum != hexByteAt(hex, at + 2 * qint64(length - 1)))
        return;
    const QByteArray payload = QByteArray::fromRawData(hex.constData() + at + 4, 2 * qsizetype(length - 3));
    decodeClosing(record, payload, 0, 4, groupTotal);
}

void CFmHelperBG::decodeExtendedZReport(const FmRecordContext &record)
{
    // Up to two numbers ahead of the count, the report is still in order.
    ZReport z(m_zNumberText);
    FmFieldReader cursor = reportHead(record, z, 2);
    const bool shown = record.lines;
    const char *bon = cursor.takeChars(4);
    // A byte not shown, then the journal number.
    const char *ejt = cursor.takeChars(2);
    if (bon && shown)
        unsignedLine(record, text(QT_TR_NOOP("Bon Number")), bon, 4);
    if (ejt && shown)
        unsignedLine(record, text(QT_TR_NOOP("Current EJT Number")), ejt + 2, 1);
    if (!record.state.checksumOk() || !z.inOrder)
        return;
    decodeClosing(record, record.payload, cursor.position(), 2, z.groupTotal);
}

void CFmHelperBG::decodeClosing(const FmRecordContext &record, const QByteArray &payload, int from, int countBytes,
                                double groupTotal)
{
    // Without lines only the payments count: they go into the sums.
    const bool shown = record.lines;
    FmFieldReader cursor = FmFieldReader(*this, record).of(payload, from);
    QString &field = m_closingField;
    if (const char *clients = cursor.takeChars(4); clients && shown)
        unsignedLine(record, text(QT_TR_NOOP("Clients")), clients, 4);
    if (const char *total = cursor.takeChars(8); total && shown)
        hundredthsLine(record, text(QT_TR_NOOP("Total Turnover")), total, true, field);
    // Each word most significant byte first.
    char digest[40];
    int digestChars = 0;
    for (int word = 0; word < 5; ++word) {
        const char *w = cursor.takeChars(4);
        for (int i = 3; w && i >= 0; --i) {
            digest[digestChars++] = w[2 * i];
            digest[digestChars++] = w[2 * i + 1];
        }
    }

    // A count and a 5-byte amount: the label with the count's decimal text
    // between before and after, and the amount.
    const int countChars = 2 * countBytes;
    const auto countLabel = [&](Composed before, int index, const char *entry) -> const QString & {
        const QString &after = composed(before == Composed::RefundReason ? Composed::PcsForAmount : Composed::PcsSum);
        quint64 count = 0;
        const bool read = littleEndianAt(entry, countBytes, &count);
        // A day's counts are small: their labels made once and kept.
        if (read && count < keptCounts)
            return madeText(CountLabels, (int(before) * 8 + index) * keptCounts + int(count), [&] {
                QString label = composed(before, index);
                appendDecimal(label, qint64(count));
                return label.append(after);
            });
        QString &label = m_countLabel;
        label.truncate(0);
        label.append(composed(before, index));
        if (read)
            appendDecimal(label, qint64(count));
        else
            label.append(FmFieldReader::hexToUnsigned(entry, countBytes));
        return label.append(after);
    };
    double refundTotal = 0;
    if (m_refundGroups) {
        for (int r = 0; r < 3; ++r) {
            const char *entry = cursor.takeChars(countBytes + 5);
            if (!entry || !shown)
                continue;
            const SignedAmount5 amount = readSignedAmount5(entry + countChars, record.state.decimals());
            refundTotal += amount.value;
            if (amount.value > 0)
                amountLine(record, countLabel(Composed::RefundReason, r, entry), amount);
        }
        if (const char *refunds = cursor.takeChars(8); refunds && shown)
            hundredthsLine(record, text(QT_TR_NOOP("Turnover Refund")), refunds, false, field);
    }

    double paymentTotal = 0;
    bool maskRead = false;
    int mask = 0;
    if (const char *maskField = cursor.takeChars(2)) {
        quint64 bits = 0;
        if (littleEndianAt(maskField, 2, &bits)) {
            mask = int(bits);
            maskRead = true;
        } else {
            mask = FmFieldReader::hexToUnsigned(maskField, 2).toInt(&maskRead);
        }
    }
    if (maskRead) {
        for (int bit = 0; bit < 5; ++bit) {
            if (!(mask & (1 << bit)))
                continue;
            const char *entry = cursor.takeChars(countBytes + 5);
            if (!entry || !shown)
                continue;
            amountLine(record, countLabel(Composed::Operation, bit, entry),
                       readSignedAmount5(entry + countChars, record.state.decimals()));
        }
        for (int t = 0; t < paymentTypes; ++t) {
            if (!(mask & (1 << (5 + t))))
                continue;
            const char *entry = cursor.takeChars(5);
            if (!entry)
                continue;
            const SignedAmount5 amount = readSignedAmount5(entry, record.state.decimals());
            if (shown)
                amountLine(record, composed(Composed::Payment, t), amount);
            if (erased(entry)) {
                m_sums.damagedPaymentSums[size_t(t)] += amount.value;
            } else {
                m_sums.paymentSums[size_t(t)] += amount.value;
                paymentTotal += amount.value;
            }
        }
        if (cursor.position() < payload.size())
            line(record, text(QT_TR_NOOP("Not Parsed Data")), QString::fromLatin1(payload.mid(cursor.position())));
    }
    if (!shown)
        return;
    if (differ(groupTotal + refundTotal, paymentTotal))
        line(record, composed(Composed::CrossCheck),
             literal("%1 %2").arg(groupTotal, 0, 'f', 2).arg(paymentTotal, 0, 'f', 2));
    digestLine(record, digest, digestChars);
}
