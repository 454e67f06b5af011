// The records that identify the device and its owner: the initial record,
// the tax-number records, fiscal-memory identity, additional data and end of use.
#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

namespace {
// A text field as one line when the payload holds it; with keep given, the
// text also becomes that identity value.
void takeTextField(const CFmHelper &parser, const FmRecordContext &record, FmFieldReader &cursor, int bytes,
                   bool filter, const QString &label, void (FmParseState::*keep)(const QString &) = nullptr)
{
    QString field;
    if (!cursor.take(bytes, &field))
        return;
    const QString text = parser.hexToText(field, filter);
    record.addLine(QString(), label, text);
    // Bytes recovered from a damaged stretch are shown, never trusted as the identity.
    if (keep && record.checksumOk)
        (record.state.*keep)(text);
}
}

// Uses two cursors, one at offset 0 for the date and one at dateWidth for the rest. The numbers
// and the version are therefore read from their fixed place even when the date can't be decoded;
// the record then opens with a line of its name alone.
void CFmHelper::decodeInitialRecord(const FmRecordContext &record)
{
    const FmText &name = titleOf(1);
    FmFieldReader dateCursor(*this, record, 0);
    QDateTime installed;
    if (takeRecordDate(record, dateCursor, &m_date, &installed)) {
        record.state.setInitialRecordDate(installed);
        record.addDate(name, coreText(QT_TR_NOOP("Date")), m_date);
    } else {
        addLine(record, name, QString(), QString());
    }

    // The version byte follows two numbers of this width, so it lies 22 bytes past the date in the
    // extended layout and 16 bytes past it otherwise. A wrong width would shift both the FM number
    // and the version.
    const int numberBytes = record.rules.extendedLayout ? 11 : 8;
    FmFieldReader cursor(*this, record, record.dateWidth);
    takeTextField(*this, record, cursor, numberBytes, true, tr("FD Number"), &FmParseState::setFdNumber);
    takeTextField(*this, record, cursor, numberBytes, true, tr("FM Number"), &FmParseState::setFmNumber);
    QString &field = m_scratchField;
    if (cursor.take(1, &field))
        addLine(record, QString(), tr("Version"), FmFieldReader::hexByteToDecimal(field));

    record.state.initialRecordEnded();
}

void CFmHelper::decodeTaxIdentification(const FmRecordContext &record)
{
    const FmText &name = nameOf(2);
    FmFieldReader dateCursor(*this, record, 0);
    if (takeRecordDate(record, dateCursor, &m_date)) {
        record.state.setTinDateText(m_date.toString());
        record.addDate(name, coreText(QT_TR_NOOP("Date")), m_date);
    } else {
        addLine(record, name, QString(), QString());
    }

    FmFieldReader cursor(*this, record, record.dateWidth);
    // This refers to the shared m_scratchField, so a later take into it replaces the text. Each
    // value is turned into a line before the next one is read.
    QString &field = m_scratchField;
    if (cursor.take(1, &field))
        addLine(record, QString(), tr("Counter"), FmFieldReader::hexByteToDecimal(field));

    // Both layouts hand their first text field to setVatNumber. The extended one ends after its
    // 15-byte text and has to return here, or the reads below would go on past it for fields of
    // the other layout.
    if (record.rules.extendedLayout) {
        takeTextField(*this, record, cursor, 13, true, tr("ID Code"), &FmParseState::setVatNumber);
        takeTextField(*this, record, cursor, 15, false, tr("VAT"));
        return;
    }

    takeTextField(*this, record, cursor, 9, false, tr("Vat Number"), &FmParseState::setVatNumber);
    takeTextField(*this, record, cursor, 6, false, tr("Reg.Number"));
    if (cursor.take(1, &field))
        addLine(record, QString(), tr("Vat Type"), FmFieldReader::hexByteToDecimal(field));
}

void CFmHelper::decodeIdentityRecord(const FmRecordContext &record)
{
    FmFieldReader dateCursor(*this, record, 0);
    // Additional data belongs to the daily report read last: its first line
    // carries that report's number and the record's own date.
    QDateTime date;
    const bool hasDate = takeRecordDate(record, dateCursor, &m_date, &date);
    // Has to come before the lines are built: the type 15 line takes its last value from
    // lastReportDate(), which would otherwise still give a date set earlier.
    if (hasDate && record.type == 15)
        record.state.setLastReportDate(date);
    FmFieldReader cursor(*this, record, record.dateWidth);
    QString &counter = m_scratchField;
    const bool hasCounter = cursor.take(1, &counter);

    if (record.type == 15) {
        const FmText &name = titleOf(15);
        // The list may be null; no line is made here then, while the report date set above stays
        // in the state.
        if (record.lines) {
            if (hasDate)
                record.lines->emplaceBack(name, coreText(QT_TR_NOOP("Date")), m_date, record.state.lastZNumber(),
                                          record.state.lastReportDate());
            else
                record.lines->emplaceBack(name, QString(), QString(), record.state.lastZNumber(),
                                          record.state.lastReportDate());
        }
        if (hasDate && hasCounter)
            addLine(record, name, tr("Counter"), FmFieldReader::hexByteToDecimal(counter));
        return;
    }

    const FmText &name = nameOf(record.type);
    if (!hasDate) {
        addLine(record, name, QString(), QString());
        return;
    }
    record.addDate(name, coreText(QT_TR_NOOP("Date")), m_date);
    // Type 14 gets a Counter line even without a counter byte, then with an empty value. Type 16
    // gets one only when the byte was read, and other types show the date alone.
    if (record.type == 14)
        addLine(record, QString(), tr("Counter"), hasCounter ? FmFieldReader::hexByteToDecimal(counter) : QString());
    else if (record.type == 16 && hasCounter)
        addLine(record, QString(), tr("Counter"), FmFieldReader::hexByteToDecimal(counter));
}
