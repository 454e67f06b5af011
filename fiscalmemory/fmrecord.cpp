// The frame every record passes: the values all decoders share, and the
// dispatch on the record type.
#include "fiscalmemory/fmhelper.h"

#include "catalogue/deviceslot.h"
#include "fiscalmemory/fmhex.h"

namespace {
// Titles of the record types with a decoder; index = type.
const char *const recordTitles[] = {
    nullptr,
    QT_TRANSLATE_NOOP("CFmHelper", "Initial Record"),
    QT_TRANSLATE_NOOP("CFmHelper", "Tax Identification Number"),
    QT_TRANSLATE_NOOP("CFmHelper", "Daily 'Z' report"),
    QT_TRANSLATE_NOOP("CFmHelper", "CMOS Error"),
    QT_TRANSLATE_NOOP("CFmHelper", "Tax Rates Change"),
    QT_TRANSLATE_NOOP("CFmHelper", "Decimal Point Change"),
    QT_TRANSLATE_NOOP("CFmHelper", "Cliche Change"),
    QT_TRANSLATE_NOOP("CFmHelper", "Fiscal Memory Disconnected"),
    QT_TRANSLATE_NOOP("CFmHelper", "Printer Disconnected"),
    QT_TRANSLATE_NOOP("CFmHelper", "SD Card Error"),
    QT_TRANSLATE_NOOP("CFmHelper", "FM_IBSA_ID"),
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("CFmHelper", "Fiscal Memory ID"),
    QT_TRANSLATE_NOOP("CFmHelper", "Additional data"),
    QT_TRANSLATE_NOOP("CFmHelper", "End of Using FM"),
    QT_TRANSLATE_NOOP("CFmHelper", "SD card CID ID Change"),
    QT_TRANSLATE_NOOP("CFmHelper", "Terminal Data ID"),
    QT_TRANSLATE_NOOP("CFmHelper", "SW Change"),
    QT_TRANSLATE_NOOP("CFmHelper", "Command END Received"),
    QT_TRANSLATE_NOOP("CFmHelper", "Change Currency"),
};
constexpr int titledTypes = int(sizeof(recordTitles) / sizeof(recordTitles[0]));
}

bool FmFieldCursor::take(int bytes, QString *field)
{
    if (bytes < 1 || pos < 0 || pos + 2 * qsizetype(bytes) > payload.size()) {
        if (field)
            field->clear();
        return false;
    }
    if (field)
        *field = QString::fromLatin1(payload.constData() + pos, 2 * bytes);
    pos += 2 * bytes;
    return true;
}

QString CFmHelper::recordTitle(int type)
{
    if (type < 0 || type >= titledTypes || !recordTitles[type])
        return QString();
    return tr(recordTitles[type]);
}

QString CFmHelper::recordName(int type)
{
    return tr("record") + QStringLiteral(" '") + recordTitle(type) + QLatin1Char('\'');
}

void CFmHelper::addLine(const FmRecordContext &record, const QString &name, const QString &label,
                        const QString &value)
{
    if (record.lines)
        record.lines->append(FmReportLine(name, label, value));
}

void CFmHelper::parseRecord(const QByteArray &image, const QByteArray &payload, QString *text,
                            QList<FmReportLine> *lines, int type, bool checksumOk, quint8 mode)
{
    const CDeviceSlot *slot = selectedDeviceSlot();
    if (!slot)
        return;
    const int country = slot->model.country;
    const FmRecordContext record{image, payload, text, lines, type, checksumOk, mode, country,
                                 fiveByteDates ? 10 : 8, taxGroupCount(country)};
    if (text)
        text->clear();

    switch (type) {
    case 1:
        decodeInitialRecord(record);
        break;
    case 2:
        decodeTaxIdentification(record);
        break;
    case 3:
        decodeDailyReport(record);
        break;
    case 4: case 5: case 6: case 7: case 8: case 9: case 10:
        decodeEventRecord(record);
        break;
    case 11: case 14: case 15: case 16:
        decodeIdentityRecord(record);
        break;
    case 17: case 18: case 19: case 20: case 21:
        decodeLateRecord(record);
        break;
    default:
        addLine(record, tr("unrecognized record type"), QString::number(type), QString());
        break;
    }
}

