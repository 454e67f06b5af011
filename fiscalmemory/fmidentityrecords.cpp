// The records that identify the device and its owner: the initial record,
// the tax-number records, fiscal-memory identity, additional data and end of use.
#include "fiscalmemory/fmhelper.h"

namespace {
// The record date that opens the payload; false when the payload is shorter.
bool recordDateField(const FmRecordContext &record, QString *field)
{
    if (record.payload.size() < record.dateWidth) {
        field->clear();
        return false;
    }
    *field = QString::fromLatin1(record.payload.left(record.dateWidth));
    return true;
}

// A text field as one line when the payload holds it; with kept given, the
// text also becomes that identity value.
void takeTextField(const CFmHelper &parser, const FmRecordContext &record, FmFieldCursor &cursor, int bytes,
                   bool filter, const QString &label, QString *kept = nullptr)
{
    QString field;
    if (!cursor.take(bytes, &field))
        return;
    const QString text = parser.hexToText(field, filter);
    record.addLine(QString(), label, text);
    // Bytes recovered from a damaged stretch are shown, never trusted as the identity.
    if (kept && record.checksumOk)
        *kept = text;
}
}

void CFmHelper::decodeInitialRecord(const FmRecordContext &record)
{
    const QString name = recordTitle(1);
    QString field;
    if (recordDateField(record, &field))
        addLine(record, name, tr("Date"), decodeFmDateTime(field, &initialRecordDate));
    else
        addLine(record, name, QString(), QString());

    const int numberBytes = record.rules.extendedLayout ? 11 : 8;
    FmFieldCursor cursor(record.payload, record.dateWidth);
    takeTextField(*this, record, cursor, numberBytes, true, tr("FD Number"), &fdNumber);
    takeTextField(*this, record, cursor, numberBytes, true, tr("FM Number"), &fmNumber);
    if (cursor.take(1, &field))
        addLine(record, QString(), tr("Version"), hexByteToDecimal(field));

    if (!fdNumber.isEmpty())
        identityFound = true;
}

void CFmHelper::decodeTaxIdentification(const FmRecordContext &record)
{
    const QString name = recordName(2);
    QString field;
    if (recordDateField(record, &field)) {
        tinDateText = decodeFmDateTime(field);
        addLine(record, name, tr("Date"), tinDateText);
    } else {
        addLine(record, name, QString(), QString());
    }

    FmFieldCursor cursor(record.payload, record.dateWidth);
    if (cursor.take(1, &field))
        addLine(record, QString(), tr("Counter"), hexByteToDecimal(field));

    if (record.rules.extendedLayout) {
        takeTextField(*this, record, cursor, 13, true, tr("ID Code"), &vatNumber);
        takeTextField(*this, record, cursor, 15, false, tr("VAT"));
        return;
    }

    takeTextField(*this, record, cursor, 9, false, tr("Vat Number"), &vatNumber);
    takeTextField(*this, record, cursor, 6, false, tr("Reg.Number"));
    if (cursor.take(1, &field))
        addLine(record, QString(), tr("Vat Type"), hexByteToDecimal(field));
}

void CFmHelper::decodeIdentityRecord(const FmRecordContext &record)
{
    QString date;
    const bool hasDate = recordDateField(record, &date);
    FmFieldCursor cursor(record.payload, record.dateWidth);
    QString counter;
    const bool hasCounter = cursor.take(1, &counter);

    if (record.type == 15) {
        // Additional data belongs to the daily report read last: its first
        // line carries that report's number and the record's own date.
        const QString name = recordTitle(15);
        FmReportLine first(name, QString(), QString());
        if (hasDate) {
            first.label = tr("Date");
            first.value = record.kept(decodeFmDateTime(date, &lastReportDate));
        }
        first.tag2 = lastZNumber;
        first.date = lastReportDate;
        if (record.lines)
            record.lines->append(first);
        if (hasDate && hasCounter)
            addLine(record, name, tr("Counter"), hexByteToDecimal(counter));
        return;
    }

    const QString name = recordName(record.type);
    if (!hasDate) {
        addLine(record, name, QString(), QString());
        return;
    }
    addLine(record, name, tr("Date"), decodeFmDateTime(date));
    if (record.type == 14)
        addLine(record, QString(), tr("Counter"), hasCounter ? hexByteToDecimal(counter) : QString());
    else if (record.type == 16 && hasCounter)
        addLine(record, QString(), tr("Counter"), hexByteToDecimal(counter));
}
