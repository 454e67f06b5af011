// The Bulgarian records other than the daily reports: identity, tax number,
// CMOS errors and tax rates, events, additional data met on its own, end of
// use and the changes of SD card, terminal and software.
#include "fiscalmemory/bg/fmhelperbg.h"
#include "fiscalmemory/fmfieldreader.h"

namespace {
// Indexed by the type byte itself: decodeTaxNumber passes 0 as the first code, so the order of the
// entries is the meaning of the codes. A new entry belongs at the end.
const char *const eikTypes[] = {
    QT_TRANSLATE_NOOP("CFmHelperBG", "EIK according to BULSTAT"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "EGN"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "LNC"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "service number"),
};

// The codes start at 1 here: decodeEndOfUse passes 1 as the first code, so 1 picks the first entry
// and 9 the last. Code 0, or 10 and above, is shown as a bare number.
const char *const endReasons[] = {
    QT_TRANSLATE_NOOP("CFmHelperBG", "FM Overflow"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "Change of owner"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "Registration terminated"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "Scrapping"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "Damage to the FM that prevents it from being read"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "Bad record in FM"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "Commissioning error"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "After completion of field testing"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "Temporary suspension of activity"),
};

// These entries carry their own " - " because decodeChange appends them straight to the code
// instead of going through withName. They are not marked for translation.
const char *const gsmOperators[] = {" - Mtel / A1", " - Globul / Telenor / Yettel", " - Vivacom"};

// A decimal code followed by " - " and its text when the table has one.
template <size_t N> QString withName(const QString &code, const char *const (&table)[N], int first)
{
    // A failed toInt gives 0, which could be a valid index, so ok is tested as well as the range.
    // With first at 1, the code "4" gives index 3 and the text "4 - Scrapping"; a code that is not
    // a number or lies outside the table comes back unchanged.
    bool ok = false;
    const int index = code.toInt(&ok) - first;
    if (!ok || index < 0 || index >= int(N))
        return code;
    return code + QStringLiteral(" - ") + CFmHelperBG::tr(table[index]);
}
}

// Writes the head line of a dated record and tells the caller whether to go on. True means that
// the date was read and lines are wanted; on false the caller stops, as either the record has only
// its name to show or nothing is to be shown at all. Both output arguments are filled by
// recordDate, so they are to be used only after true.
bool CFmHelperBG::datedHead(const FmRecordContext &record, const QString &name, FmDateField *dateText, QDateTime *date)
{
    if (!recordDate(record, dateText, date)) {
        nameLine(record, name, QString(), QString());
        return false;
    }
    // Tested after recordDate, not before it, so that the date is still read on a pass that makes
    // no lines.
    if (!record.lines)
        return false;
    nameLine(record, name, text(QT_TR_NOOP("Date")), *dateText);
    dateCheck(record, *date, *dateText);
    return true;
}

void CFmHelperBG::decodeInitial(const FmRecordContext &record)
{
    // A sound initial record starts the sums afresh. A damaged one must not, or a single bad
    // checksum would wipe what the walk has added up so far.
    if (record.state.checksumOk()) {
        m_sums.currencyChangeValue = -1;
        clearSums();
    }
    const QByteArray &p = record.payload;
    const int d = record.dateWidth;
    const QString &name = recordNameOf(1);
    FmDateField dateText;
    QDateTime date;
    if (!recordDate(record, &dateText, &date)) {
        nameLine(record, name, QString(), QString());
    } else {
        record.state.setInitialRecordDate(date);
        nameLine(record, name, text(QT_TR_NOOP("Date")), dateText);
        dateCheck(record, date, dateText);
        // Counted in hex digits, two to a byte. It moves on only past the fields the payload
        // really holds, so the version is read right after the last one found. With a date of 8
        // digits, the FD number is at 8, the FM number at 24 and the version at 40.
        int at = d;
        if (p.size() >= d + 16) {
            const QString fd = hexToText(QString::fromLatin1(p.mid(d, 16)), true);
            line(record, tr("FD Number"), fd);
            // The number is shown even from a damaged record, but only a sound one may set it in
            // the walk's state. The FM number below follows the same rule.
            if (record.state.checksumOk())
                record.state.setFdNumber(fd);
            at = d + 16;
            if (p.size() >= d + 32) {
                const QString fm = hexToText(QString::fromLatin1(p.mid(d + 16, 16)), true);
                line(record, tr("FM Number"), fm);
                if (record.state.checksumOk())
                    record.state.setFmNumber(fm);
                at = d + 32;
            }
        }
        if (p.size() >= at + 2) {
            QString version = QString::fromLatin1(p.mid(at, 2));
            line(record, tr("Version"), FmFieldReader::hexByteToDecimal(version));
        }
    }
    // Reached with or without a readable date, so the state learns in both cases that the initial
    // record is over.
    record.state.initialRecordEnded();
}

void CFmHelperBG::decodeTaxNumber(const FmRecordContext &record)
{
    const QByteArray &p = record.payload;
    const QString &name = recordNameOf(2);
    FmDateField dateText;
    QDateTime date;
    // Unlike most records here, this one is decoded further when its date cannot be read: the
    // fields after the date have fixed places and are still worth showing.
    if (!recordDate(record, &dateText, &date)) {
        nameLine(record, name, QString(), QString());
    } else {
        record.state.setTinDateText(dateText.toString());
        nameLine(record, name, text(QT_TR_NOOP("Date")), dateText);
        dateCheck(record, date, dateText);
    }
    int at = record.dateWidth;
    if (p.size() >= at + 2) {
        QString counter = QString::fromLatin1(p.mid(at, 2));
        line(record, text(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(counter));
        at += 2;
    }
    // Two layouts, told apart by m_refundGroups. With refund groups the EIK field takes 30 digits
    // right after the counter; without them a VAT number of 20 digits comes first and the EIK
    // field takes 12. For a date of 8 digits the EIK thus starts at 10 or at 30, and its type at
    // 40 or at 42.
    int eikChars = 30;
    if (!m_refundGroups) {
        eikChars = 12;
        if (p.size() >= at + 20) {
            const QString vat = hexToText(QString::fromLatin1(p.mid(at, 20)), false);
            if (!vat.isEmpty())
                line(record, tr("Vat Number"), vat);
            // An empty VAT number gets no line, yet a sound record still stores it, replacing the
            // one from an earlier record.
            if (record.state.checksumOk())
                record.state.setVatNumber(vat);
            at += 20;
        }
    }
    // This test has to stay below the VAT number, which goes into the state on a pass without
    // lines too. What follows only makes lines.
    if (!record.lines)
        return;
    int typeAt = at;
    if (p.size() >= at + eikChars) {
        line(record, tr("EIK"), hexToText(QString::fromLatin1(p.mid(at, eikChars)), false));
        typeAt = at + eikChars;
    } else if (p.size() < at + 2) {
        return;
    }
    if (p.size() >= typeAt + 2) {
        QString type = QString::fromLatin1(p.mid(typeAt, 2));
        line(record, tr("EIK Type"), withName(FmFieldReader::hexByteToDecimal(type), eikTypes, 0));
    }
}

// Decodes two kinds of record that share a dated head: type 4 holds just a two-byte counter, the
// other a one-byte counter followed by two-byte tax rates.
void CFmHelperBG::decodeCmosOrRates(const FmRecordContext &record)
{
    FmDateField dateText;
    QDateTime date;
    // Without lines the date alone counts: the rates stay as they were.
    if (!datedHead(record, recordNameOf(record.type), &dateText, &date))
        return;
    FmFieldReader cursor(*this, record, record.dateWidth);
    QString field;
    if (record.type == 4) {
        if (cursor.take(2, &field))
            line(record, text(QT_TR_NOOP("Counter")), FmFieldReader::hexToLong(field));
        return;
    }
    if (cursor.take(1, &field))
        line(record, text(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
    // Half of the groups carry a rate, four at the most; the walk's array is never passed.
    const int rates = qMin(record.taxGroups / 2, 4);
    // With 8 tax groups four rates are read, with 6 three. A rate the payload does not hold is
    // skipped, and its place in the state keeps the earlier value.
    for (int i = 0; i < rates; ++i) {
        if (!cursor.take(2, &field))
            continue;
        // Preset to -1, which is what the state receives should decodeTaxRate leave it untouched.
        double rate = -1;
        const QString text = decodeTaxRate(field, &rate);
        if (i < int(record.state.taxRates().size()))
            record.state.setTaxRate(i, rate);
        line(record, composed(Composed::TaxRate, i), text);
    }
}

// Decodes the record types that log a single event. All share the date and the name line, then
// each case takes its own fields in stored order through one cursor, so the order of the take
// calls is the record's layout and must not change.
void CFmHelperBG::decodeEvent(const FmRecordContext &record)
{
    const int type = record.type;
    const QString &name = recordNameOf(type);
    FmDateField dateText;
    QDateTime date;
    if (!recordDate(record, &dateText, &date)) {
        nameLine(record, name, QString(), QString());
        return;
    }
    FmFieldReader cursor(*this, record, record.dateWidth);
    QString field;
    const bool fault = type == 8 || type == 9;
    // When the fault occurred: four bytes whatever the record date's width.
    QString occurred;
    // This field comes first after the record's date in types 8 and 9. Taking it here leaves the
    // cursor at the counter, which the case below reads next.
    if (fault && cursor.take(4, &field))
        occurred = decodeFmDateTime(field);
    if (!record.lines)
        return;

    nameLine(record, name, text(QT_TR_NOOP("Date")), dateText);
    switch (type) {
    case 6:
        dateCheck(record, date, dateText);
        if (cursor.take(1, &field))
            line(record, text(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
        if (cursor.take(1, &field)) {
            const QString point = FmFieldReader::hexByteToDecimal(field);
            // The value 15 stands for a fixed position; any other is shown as the number stored.
            line(record, tr("Decimal Point"), point == QLatin1String("15") ? tr("Fixed position") : point);
        }
        break;
    case 7:
        dateCheck(record, date, dateText);
        if (cursor.take(1, &field))
            line(record, tr("Cliche Row Number"), FmFieldReader::hexByteToDecimal(field));
        if (cursor.take(2, &field))
            line(record, text(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
        if (cursor.take(30, &field))
            line(record, tr("Text"), hexToText(field, false));
        break;
    case 8:
    // For a fault the record's own date is the time it was fixed, so it appears a second time
    // under that label. The counter is read first but shown last, hence the local variable.
    case 9: {
        QString counter;
        if (cursor.take(2, &field))
            counter = FmFieldReader::hexToLong(field);
        if (!occurred.isEmpty())
            line(record, tr("Date Occurred"), occurred);
        if (!dateText.isEmpty())
            record.addDate(QString(), tr("Date Fixed"), dateText);
        if (!counter.isEmpty())
            line(record, text(QT_TR_NOOP("Counter")), counter);
        break;
    }
    // The counter line is made before the date check here, the reverse of types 6, 7 and 14.
    case 10: {
        if (cursor.take(1, &field)) {
            const QString counter = FmFieldReader::hexToLong(field);
            if (!counter.isEmpty())
                line(record, text(QT_TR_NOOP("Counter")), counter);
        }
        dateCheck(record, date, dateText);
        break;
    }
    case 11: dateCheck(record, date, dateText); break;
    case 14:
        dateCheck(record, date, dateText);
        if (cursor.take(1, &field))
            line(record, text(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
        break;
    default: break;
    }
}

// A type-15 record met by the walk: its date and counter, under the last Z report.
void CFmHelperBG::decodeAdditionalRecord(const FmRecordContext &record)
{
    const QString &name = recordNameOf(15);
    FmDateField dateText;
    QDateTime date;
    if (!recordDate(record, &dateText, &date)) {
        if (record.lines) {
            // Built by hand so that a record without a date still carries the last Z report's
            // number and date, which tie it to that report.
            FmReportLine first(name, QString(), QString());
            first.tag2 = record.state.lastZNumber();
            first.date = record.state.lastReportDate();
            record.lines->append(first);
        }
        return;
    }
    // Set before the line is made, because the line takes its date from the state: it then carries
    // this record's date and not the previous one. It also takes effect when no lines are wanted.
    record.state.setLastReportDate(date);
    if (!record.lines)
        return;
    record.lines->emplaceBack(name, text(QT_TR_NOOP("Date")), dateText, record.state.lastZNumber(),
                              record.state.lastReportDate());
    dateCheck(record, date, dateText);
    if (record.payload.size() >= record.dateWidth + 2) {
        QString counter = QString::fromLatin1(record.payload.mid(record.dateWidth, 2));
        nameLine(record, name, text(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(counter));
    }
}

void CFmHelperBG::decodeEndOfUse(const FmRecordContext &record)
{
    FmDateField dateText;
    QDateTime date;
    if (!datedHead(record, recordNameOf(16), &dateText, &date))
        return;
    FmFieldReader cursor(*this, record, record.dateWidth);
    QString field;
    if (cursor.take(1, &field))
        line(record, text(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
    if (cursor.take(1, &field)) {
        // The label gets a line of its own and the reason the next one, under an empty label. A
        // reason byte of 1 reads "1 - FM Overflow".
        line(record, tr("Reason For Change"), QString());
        line(record, QString(), withName(FmFieldReader::hexByteToDecimal(field), endReasons, 1));
    }
}

// Decodes the three change records: 17 for the SD card, 18 for the terminal, 19 for the software.
// They only produce lines, so without lines the work ends once the date is read.
void CFmHelperBG::decodeChange(const FmRecordContext &record)
{
    const int type = record.type;
    const QString &name = recordNameOf(type);
    FmDateField dateText;
    QDateTime date;
    const bool dated = recordDate(record, &dateText, &date);
    if (!record.lines)
        return;
    FmFieldReader cursor(*this, record, record.dateWidth);
    QString field;
    if (dated) {
        nameLine(record, name, text(QT_TR_NOOP("Date")), dateText);
        dateCheck(record, date, dateText);
        if (cursor.take(1, &field))
            line(record, text(QT_TR_NOOP("Counter")), FmFieldReader::hexByteToDecimal(field));
    } else {
        nameLine(record, name, QString(), QString());
    }

    switch (type) {
    case 17: {
        // The card's identification in four groups, the last stored first.
        QString cid;
        // Each group is put in front with a dash behind it, so groups stored as A, B, C, D become
        // "D-C-B-A-". The dash left at the end is removed below.
        for (int group = 0; group < 4; ++group)
            if (cursor.take(4, &field))
                cid.prepend(FmFieldReader::hexToUnsigned(field, true) + QLatin1Char('-'));
        if (cid.endsWith(QLatin1Char('-')))
            cid.chop(1);
        line(record, literal("CID"), cid);
        // Only the password's length is shown.
        if (cursor.take(16, &field))
            line(record, tr("SD Password"), QString(hexToText(field, false).size(), QLatin1Char('*')));
        if (cursor.take(1, &field)) {
            const QString reason = FmFieldReader::hexByteToDecimal(field);
            // A byte of 255 gets no line.
            if (reason != QLatin1String("255"))
                line(record, tr("Reason For Change"), reason);
        }
        break;
    }
    case 18: {
        if (cursor.take(16, &field))
            line(record, literal("FDR ID"), hexToText(field, false));
        // The fields are stored as IMSI, phone number, operator but shown with the operator first,
        // so they are collected before any line is made. A field the payload does not hold leaves
        // its text empty.
        QString imsi;
        QString phone;
        QString gsm;
        if (cursor.take(21, &field))
            imsi = hexToText(field, false);
        if (cursor.take(16, &field))
            phone = hexToText(field, false);
        if (cursor.take(1, &field)) {
            gsm = FmFieldReader::hexByteToDecimal(field);
            bool ok = false;
            const int code = gsm.toInt(&ok);
            // The limit follows the table's size, so an operator can be added there alone. A code
            // outside the table stays a bare number.
            if (ok && code >= 0 && code < int(sizeof(gsmOperators) / sizeof(gsmOperators[0])))
                gsm += QLatin1String(gsmOperators[code]);
        }
        line(record, literal("GSM Operator ID"), gsm);
        line(record, literal("IMSI"), imsi);
        line(record, literal("MSISDN / ") + tr("Phone number"), phone);
        break;
    }
    case 19:
        if (cursor.take(10, &field))
            line(record, tr("Version"), hexToText(field, false));
        break;
    default: break;
    }
}
