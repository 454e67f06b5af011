// The daily report record: report number and date, the turnover of every tax
// group, and the fields only some countries' devices write after it.
#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

#include "catalogue/countryrules.h"
#include "fiscalmemory/fmhex.h"

#include <QDebug>

namespace {
void appendLine(const FmRecordContext &record, FmLineText label, const QString &value)
{
    record.addLine(QString(), label, value);
}

QString withKind(const char *label, const char *kind)
{
    return CFmHelper::tr(label) + QStringLiteral(" (") + CFmHelper::tr(kind) + QLatin1Char(')');
}

// The tail of the extended layout, one line per field in record order.
void decodeExtendedTail(const FmRecordContext &record, FmFieldReader &cursor, int decimals)
{
    enum Decoder { Long, Unsigned, Byte, Amount, SignedAmount };
    struct TailField
    {
        int bytes;
        Decoder decoder;
        QString label;
    };
    const TailField fields[] = {
        {2, Long,
         withKind(QT_TRANSLATE_NOOP("CFmHelper", "Receipt Counter"), QT_TRANSLATE_NOOP("CFmHelper", "Fiscal"))},
        {2, Long, withKind("Receipt Counter", QT_TRANSLATE_NOOP("CFmHelper", "Refund"))},
        {4, Unsigned, withKind(QT_TRANSLATE_NOOP("CFmHelper", "Total Receipt Counter"), "Fiscal")},
        {4, Unsigned, withKind("Total Receipt Counter", "Refund")},
        {1, Byte, CFmHelper::tr("Reset Counter")},
        {2, Long, CFmHelper::tr("Reset Counter Total")},
        {8, Amount, CFmHelper::tr("Total Turnover")},
        {5, SignedAmount, withKind(QT_TRANSLATE_NOOP("CFmHelper", "Payments"), "Fiscal")},
        {5, SignedAmount, withKind("Payments", "Refund")},
        {5, SignedAmount, CFmHelper::tr("Sell Total Turnover Round")},
        {5, SignedAmount, CFmHelper::tr("Refund Total Turnover Round")},
    };
    QString field;
    for (const TailField &f : fields) {
        if (!cursor.take(f.bytes, &field))
            continue;
        QString value;
        switch (f.decoder) {
        case Long: value = FmFieldReader::hexToLong(field); break;
        case Unsigned: value = FmFieldReader::hexToUnsigned(field, false); break;
        case Byte: value = FmFieldReader::hexByteToDecimal(field); break;
        case Amount: value = FmFieldReader::hexToAmount(field); break;
        case SignedAmount: value = FmFieldReader::decodeSignedAmount5(field, decimals); break;
        }
        if (f.decoder == SignedAmount && value.isEmpty())
            continue;
        appendLine(record, f.label, value);
    }
}

// Georgia: the daily record points at a type-15 record with the day's
// clients, discounts, voids and payments. Any doubt about that record ends
// the decoding without a line.
void decodeGeorgianAdditionalData(const FmRecordContext &record, FmFieldReader &cursor, int decimals,
                                  double turnoverTotal)
{
    QString field;
    if (!cursor.take(4, &field))
        return;
    const QString addressText = FmFieldReader::hexToUnsigned(field, false);
    bool ok = false;
    const qint64 address = addressText.toLongLong(&ok);
    if (addressText.isEmpty() || !ok)
        return;
    qDebug().noquote() << QStringLiteral("Additional data at address: 0x%1").arg(address, 0, 16);

    // The whole record must lie inside the image, not only its type byte.
    const QByteArray &image = record.image;
    const qint64 at = 2 * address;
    if (at + 1 >= image.size())
        return;
    const int type = hexByteAt(image, at);
    const int length = image.size() >= at + 4 ? hexByteAt(image, at + 2) : -1;
    if (type != 15 || length < 0 || length == 0xFF)
        return;
    // A length below 3 would take the byte before the record as its checksum
    // and the rest of the image as its payload.
    if (length < 3 || at + 2 * qint64(length) > image.size())
        return;
    // The stored checksum as the record's text has it: two upper-case digits.
    const int sum = hexByteSumOf(image.constData() + at, 2 * qsizetype(length - 1));
    const char *stored = image.constData() + at + 2 * qint64(length - 1);
    const int high = upperHexDigit(stored[0]);
    const int low = upperHexDigit(stored[1]);
    if (sum < 0 || high < 0 || low < 0 || sum != high * 16 + low)
        return;
    const QByteArray payload = image.mid(at + 4, 2 * qsizetype(length - 3));

    FmFieldReader data = cursor.of(payload);
    if (data.take(4, &field))
        appendLine(record, CFmHelper::tr("Clients"), FmFieldReader::hexToUnsigned(field, false));
    if (data.take(8, &field))
        appendLine(record, CFmHelper::tr("Total Turnover"), FmFieldReader::hexToAmount(field));
    if (!data.take(2, &field))
        return;
    const QString maskText = FmFieldReader::hexToLong(field);
    if (!maskText.isEmpty())
        appendLine(record, CFmHelper::tr("Mask"), maskText);
    const int mask = maskText.toInt(&ok);
    if (!ok)
        return;

    static const char *const blockNames[] = {
        QT_TRANSLATE_NOOP("CFmHelper", "Discounts"),    QT_TRANSLATE_NOOP("CFmHelper", "Surcharges"),
        QT_TRANSLATE_NOOP("CFmHelper", "Void"),         QT_TRANSLATE_NOOP("CFmHelper", "RA Operation"),
        QT_TRANSLATE_NOOP("CFmHelper", "PO Operation"),
    };
    for (int bit = 0; bit < 5; ++bit) {
        if (!(mask & (1 << bit)) || !data.take(9, &field))
            continue;
        QString count = field.left(8);
        const QString amount = FmFieldReader::decodeSignedAmount5(field.mid(8), decimals);
        appendLine(record,
                   CFmHelper::tr(blockNames[bit]) + QStringLiteral(": ") + FmFieldReader::hexToUnsigned(count, false)
                       + QLatin1Char(' ') + CFmHelper::tr("pcs.") + QLatin1Char(' ') + CFmHelper::tr("Sum"),
                   amount);
    }

    const bool hasPayments = mask & 0x20;
    double paymentsTotal = 0;
    if (hasPayments) {
        for (int slot = 1; slot <= 8; ++slot) {
            if (!data.take(5, &field))
                continue;
            double amount = 0;
            const QString text = FmFieldReader::decodeSignedAmount5(field, decimals, &amount);
            paymentsTotal += amount;
            if (text.isEmpty())
                continue;
            appendLine(record,
                       slot == 1 ? CFmHelper::tr("Sum 'CACHE'")
                                 : CFmHelper::tr("Sum") + QStringLiteral(" %1: ").arg(slot),
                       text);
        }
    }

    if (data.position() < payload.size())
        appendLine(record, CFmHelper::tr("Not Parsed Data"), QString::fromLatin1(payload.mid(data.position())));

    // Compared in thousandths, the finest the amounts have, so that a
    // difference of exactly 0.1 is no difference.
    if (hasPayments && roundAmount(qAbs(turnoverTotal - paymentsTotal) * 1000) > 100)
        appendLine(record,
                   CFmHelper::tr("Total Turnover Tax Groups") + QStringLiteral(" <> ") + CFmHelper::tr("Sum")
                       + QLatin1Char(' ') + CFmHelper::tr("Payments"),
                   QStringLiteral("%1 %2").arg(turnoverTotal, 0, 'f', 2).arg(paymentsTotal, 0, 'f', 2));
}
}

void CFmHelper::decodeDailyReport(const FmRecordContext &record)
{
    const QByteArray &payload = record.payload;
    const int dateChars = record.dateWidth;
    const FmDailyLayout layout = record.rules.dailyLayout;
    const bool extended = layout == FmDailyLayout::Extended;

    // The stored number only confirms the count: a number out of sequence is
    // replaced by the running count, so either way the count goes up by one.
    if (payload.size() >= dateChars + 4)
        record.state.countReport();

    FmFieldReader dateCursor(*this, record, 0);
    const FmDateField &date = m_date;
    QDateTime reportDate;
    const bool hasDate = takeRecordDate(record, dateCursor, &m_date, &reportDate);
    if (hasDate)
        record.state.setLastReportDate(reportDate);

    if (record.lines) {
        // "Daily 'Z' report 7", kept as its title and number.
        const FmNumberedName name{titleOf(3), quint64(qMax(0, record.state.lastZNumber()))};
        if (hasDate)
            record.lines->emplaceBack(name, coreText(QT_TR_NOOP("Date")), date, record.state.lastZNumber(),
                                      record.state.lastReportDate());
        else
            record.lines->emplaceBack(name, QString(), QString(), record.state.lastZNumber(),
                                      record.state.lastReportDate());
    }

    if (layout == FmDailyLayout::DateOnly)
        return;

    FmFieldReader cursor(*this, record, dateChars + 4);
    QString &field = m_scratchField;
    if (const char *hex = cursor.takeChars(1)) {
        // Two hex digits are the byte; any other text as its decimal text
        // reads (a sign or a blank passes there).
        int places = hexByteOf(hex);
        bool ok = places >= 0;
        if (!ok) {
            setLatin1(field, hex, 2);
            places = FmFieldReader::hexByteToDecimal(field).toInt(&ok);
        }
        // The extended layout's byte is not the decimal places of its amounts.
        if (!extended && ok && places >= 0 && places <= 3)
            record.state.setDecimals(quint8(places));
    }

    double turnoverTotal = 0;
    // The amounts written from the payload straight into the lines' pool.
    const auto groupAmounts = [&](FmSource label, double *total) {
        const std::vector<const FmText *> &labels = coreGroupTexts(label, record);
        for (int group = 0; group < record.taxGroups; ++group) {
            if (!cursor.take(5, nullptr))
                continue;
            const SignedAmount5 amount =
                readSignedAmount5(payload.constData() + cursor.position() - 10, record.state.decimals());
            if (total)
                *total += amount.value;
            if (amount.ok)
                record.addFixedPoint(*labels.at(size_t(group)), amount.magnitude, amount.negative, amount.decimals);
        }
    };
    groupAmounts(QT_TR_NOOP("Turnover Tax Group"), &turnoverTotal);

    if (extended) {
        groupAmounts(QT_TR_NOOP("VAT Tax Group"), nullptr);
        decodeExtendedTail(record, cursor, record.state.decimals());
        return;
    }

    QString bonNumber;
    QString ejtNumber;
    if (layout == FmDailyLayout::BonNumber) {
        if (cursor.take(4, &field))
            bonNumber = FmFieldReader::hexToUnsigned(field, false);
    } else if (layout == FmDailyLayout::EjtNumber) {
        cursor.take(4, nullptr); // a number the report does not show
        if (cursor.take(4, &field))
            ejtNumber = FmFieldReader::hexToLong(field);
    }
    if (!bonNumber.isEmpty())
        appendLine(record, tr("Bon Number"), bonNumber);
    if (!ejtNumber.isEmpty())
        appendLine(record, tr("Current EJT Number"), ejtNumber);

    if (layout == FmDailyLayout::BonNumber)
        decodeGeorgianAdditionalData(record, cursor, record.state.decimals(), turnoverTotal);
}
