// The event records and records 17 to 21.
#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

#include "catalogue/countryrules.h"

// Reads the record's date first, then the fields of its type in payload order through one cursor.
// A field that does not fit gives no line, and the cursor stays where it was. A type the switch
// does not name shows only its name and date.
void CFmHelper::decodeEventRecord(const FmRecordContext &record)
{
    const FmText &name = nameOf(record.type);
    FmFieldReader cursor(*this, record, 0);
    // An alias of m_date, bound before the read: it shows whatever takeRecordDate stores there, so
    // nothing below may overwrite m_date while the date is still needed.
    const FmDateField &date = m_date;
    if (!takeRecordDate(record, cursor, &m_date)) {
        addLine(record, name, QString(), QString());
        return;
    }
    record.addDate(name, coreText(QT_TR_NOOP("Date")), date);

    const auto line = [&record](FmLineText label, const QString &value) { addLine(record, QString(), label, value); };
    // One buffer serves every field. The decoders reverse its bytes in place, so each decode needs
    // a fresh take() before it.
    QString &field = m_scratchField;
    switch (record.type) {
    case 4:
        if (const char *counter = cursor.takeChars(2))
            longLine(record, coreText(QT_TR_NOOP("Counter")), counter, 2);
        break;
    case 5: {
        if (cursor.take(1, &field))
            line(coreText(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
        if (record.state.taxRates().empty())
            break;
        // The table was sized at the walk's start; never write past it.
        const int groups = qMin(record.taxGroups, int(record.state.taxRates().size()));
        // Stops at the first rate that does not fit. With 8 groups, a table of 5 and room for 3
        // rates, three are read and the others keep the values they had.
        for (int i = 0; i < groups && cursor.take(2, &field); ++i) {
            double value = 0;
            const QString rate = decodeTaxRate(field, &value);
            // Besides the line, the value goes into the walk's state as the rate of group i;
            // decodeTaxRate gives -1 for a group not in use.
            record.state.setTaxRate(i, value);
            line(coreGroupText(QT_TR_NOOP("Tax Rate"), i, record), rate);
        }
        break;
    }
    case 6:
        if (cursor.take(1, &field))
            line(coreText(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
        if (cursor.take(1, &field)) {
            // The comparison is with the decimal text: byte 0F becomes "15" and shows as a fixed
            // position, while 02 shows as "2".
            const QString point = FmFieldReader::hexByteToDecimal(field);
            line(tr("Decimal Point"), point == QLatin1String("15") ? tr("Fixed position") : point);
        }
        break;
    case 7:
        if (cursor.take(1, &field))
            line(tr("Cliche Row Number"), FmFieldReader::hexByteToDecimal(field));
        if (cursor.take(2, &field))
            line(coreText(QT_TR_NOOP("Counter")), FmFieldReader::hexToLong(field));
        if (cursor.take(30, &field))
            line(tr("Text"), hexToText(field, false));
        break;
    case 8:
    case 9: {
        // The date of occurrence stays four bytes wide with five-byte dates too:
        // the record then is one byte longer, as the walk expects of every record.
        FmDateField occurred;
        if (const char *hex = cursor.takeChars(4))
            readFmDate(hex, 8, &occurred, nullptr);
        // Read here because it follows the date of occurrence in the payload, but held back so
        // that its line comes after both dates.
        QString counter;
        if (cursor.take(2, &field))
            counter = FmFieldReader::hexToLong(field);
        const QString dateWord = tr("Date") + QLatin1Char(' ');
        if (!occurred.isEmpty())
            record.addDate(QString(), dateWord + tr("Occurred"), occurred);
        // The record's own date again, already on the name line, now labelled as the counterpart
        // of the date of occurrence.
        if (!date.isEmpty())
            record.addDate(QString(), dateWord + tr("Fixed"), date);
        if (!counter.isEmpty())
            line(coreText(QT_TR_NOOP("Counter")), counter);
        break;
    }
    case 10:
        if (cursor.take(1, &field)) {
            const QString counter = FmFieldReader::hexToLong(field);
            if (!counter.isEmpty())
                line(coreText(QT_TR_NOOP("Counter")), counter);
        }
        break;
    default: break;
    }
}

// Works as decodeEventRecord does, but the layouts of records 17 and 18 also depend on
// record.rules, and record 21 changes the currency kept in the state.
void CFmHelper::decodeLateRecord(const FmRecordContext &record)
{
    const FmText &name = nameOf(record.type);
    const auto line = [&record](FmLineText label, const QString &value) { addLine(record, QString(), label, value); };
    // For fields that only some layouts have or that may decode to nothing: an empty value leaves
    // no line, where line() would show a bare label.
    const auto lineIfAny = [&line](FmLineText label, const QString &value) {
        if (!value.isEmpty())
            line(label, value);
    };
    FmFieldReader cursor(*this, record, 0);
    const FmDateField &date = m_date;
    if (!takeRecordDate(record, cursor, &m_date)) {
        addLine(record, name, QString(), QString());
        // Record 17 has a CID line on both paths, here with an empty value.
        if (record.type == 17)
            line(literal("CID"), QString());
        return;
    }
    // Stored before the fields are read, so the state has the new change date even when the
    // currency name does not fit.
    if (record.type == 21)
        record.state.setCurrencyChangeDateText(date.toString());
    record.addDate(name, coreText(QT_TR_NOOP("Date")), date);

    QString &field = m_scratchField;
    switch (record.type) {
    case 17: {
        if (cursor.take(1, &field))
            line(coreText(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
        QStringList words;
        // Each group of four bytes is reversed on its own, "00112233" giving "33221100", and the
        // groups stay in payload order, whereas FmFieldReader::cardId puts the last one first.
        // Groups that do not fit are left out of the joined text.
        for (int i = 0; i < 4 && cursor.take(4, &field); ++i)
            words.append(FmFieldReader::hexToUnsigned(field, true));
        line(literal("CID"), words.join(QLatin1Char('-')));
        // The password itself is never shown, only its length.
        if (cursor.take(16, &field))
            line(tr("SD Password"), QString(hexToText(field, false).size(), QLatin1Char('*')));
        // The Z-report counter and the two receipt numbers follow the password only in the
        // extended layout; elsewhere the record is done here.
        if (!record.rules.extendedLayout)
            break;
        if (cursor.take(1, &field))
            lineIfAny(tr("Z-Report Counter "), FmFieldReader::hexByteToDecimal(field));
        const QString receipt = tr("Receipt No") + literal(" (");
        if (cursor.take(4, &field))
            lineIfAny(receipt + tr("Fiscal") + QLatin1Char(')'), FmFieldReader::hexToUnsigned(field, false));
        if (cursor.take(4, &field))
            lineIfAny(receipt + tr("Refund") + QLatin1Char(')'), FmFieldReader::hexToUnsigned(field, false));
        break;
    }
    case 18: {
        if (cursor.take(1, &field))
            line(coreText(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
        QString fdrId, sim, imsi, msisdn, sam;
        // Yields an empty string for a field that does not fit, which lineIfAny then drops.
        const auto text = [&cursor, &field, this](int bytes) {
            return cursor.take(bytes, &field) ? hexToText(field, false) : QString();
        };
        // The order of the tests matters: terminalFdrId wins when both rules are set. The widths
        // are in bytes and the calls must keep payload order, since each one moves the cursor for
        // the next.
        if (record.rules.terminalFdrId) {
            fdrId = text(16);
            sim = text(21);
        } else if (record.rules.extendedLayout) {
            sam = text(20);
            sim = text(20);
            imsi = text(15);
            msisdn = text(15);
        } else {
            sim = text(21);
        }
        // Lines follow a fixed display order, not the payload's: the extended layout reads SAM,
        // SIM, IMSI, MSISDN but shows SIM, MSISDN, SAM, IMSI.
        lineIfAny(literal("FDR ID"), fdrId);
        lineIfAny(literal("SIM ICC ID"), sim);
        lineIfAny(literal("MSISDN"), msisdn);
        lineIfAny(literal("SAM No"), sam);
        lineIfAny(literal("IMSI"), imsi);
        break;
    }
    case 19:
        if (cursor.take(1, &field))
            line(coreText(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
        if (cursor.take(10, &field))
            line(tr("Version"), hexToText(field, false));
        break;
    case 21:
        if (cursor.take(1, &field))
            line(coreText(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
        if (cursor.take(3, &field)) {
            // The state takes the three-byte name first, because the line below shows what
            // currencyName() gives back rather than the field itself.
            record.state.setCurrency(hexToText(field, false));
            line(tr("Name"), record.state.currencyName());
        }
        break;
    // Record 20 ends here with its name and date alone.
    default: break;
    }
}
