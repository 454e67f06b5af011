// The frame every record passes: the values all decoders share, and the
// dispatch on the record type.
#include "fiscalmemory/fmhelper.h"

#include "catalogue/countryrules.h"
#include "fiscalmemory/fmhex.h"

#include <QCoreApplication>

#include <algorithm>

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
// The count follows the table, 22 entries here, so 21 is the last titled type. A new title must
// sit at the index of its type, with nullptr filling any gap.
constexpr int titledTypes = int(sizeof(recordTitles) / sizeof(recordTitles[0]));
}

QString CFmHelper::recordTitle(int type)
{
    // The bounds come first because the last test reads the table. Types 0, 12 and 13 are in range
    // but hold nullptr, so they too give an empty string.
    if (type < 0 || type >= titledTypes || !recordTitles[type])
        return QString();
    return tr(recordTitles[type]);
}

// A type without a title still gives a name, with nothing between the quotes: type 12 becomes
// "record ''".
QString CFmHelper::recordName(int type)
{
    return tr("record") + QStringLiteral(" '") + recordTitle(type) + QLatin1Char('\'');
}

// Looks the text up under the class name of the object at run time, so a derived parser with its
// own meta-object finds its own translations, where tr() here would search those of CFmHelper.
QString CFmHelper::ownTranslation(const char *source) const
{
    return QCoreApplication::translate(metaObject()->className(), source);
}

// The key pairs the source text with the kind of text, so the same words kept as a titled name are
// a separate entry.
const FmText &CFmHelper::generalText(FmSource source) const
{
    return m_texts.get({source, GeneralText},
                       [source] { return QCoreApplication::translate("QObject", source.text()); });
}

const FmText &CFmHelper::titledName(FmSource title) const
{
    return m_texts.get({title, TitledName}, [this, title] {
        return text(QT_TR_NOOP("record")) + QStringLiteral(" '") + text(title) + QLatin1Char('\'');
    });
}

const FmText &CFmHelper::groupLabel(int group) const
{
    // Every group outside 0 to maxTaxGroups - 1 shares the one entry under -1, so a bad group
    // number read from a record adds no entries of its own.
    if (group < 0 || group >= maxTaxGroups)
        return m_texts.get({FmSource(), GroupLabel, -1}, [] { return QStringLiteral("#"); });
    return m_texts.get({FmSource(), GroupLabel, group}, [this, group] { return device().taxGroupLabel(group); });
}

const FmText &CFmHelper::nameOf(int type) const
{
    // Negative types share the entry of type 0. That is sound because neither has a title, so the
    // name built is the same whichever is asked for first.
    return m_texts.get({FmSource(), RecordName, qMax(0, type)}, [type] { return recordName(type); });
}

const FmText &CFmHelper::titleOf(int type) const
{
    return m_texts.get({FmSource(), RecordTitle, qMax(0, type)}, [type] { return recordTitle(type); });
}

// Returns the label's texts indexed by tax group, built once and then reused. The list holds
// pointers into m_texts, so those texts must stay where they are while the parser uses them.
const std::vector<const FmText *> &CFmHelper::coreGroupTexts(FmSource label, const FmRecordContext &record) const
{
    // A few labels a parser: found by their source text.
    auto kept = std::find_if(m_groupLabels.begin(), m_groupLabels.end(),
                             [label](const auto &entry) { return entry.first == label; });
    if (kept == m_groupLabels.end())
        kept = m_groupLabels.insert(m_groupLabels.end(), {label, {}});
    std::vector<const FmText *> &labels = kept->second;
    // The list only grows: after a record with 4 groups, one with 8 adds groups 4 to 7, and a
    // later one with 4 still gets all 8. Callers must therefore count by record.taxGroups, not by
    // the list's size.
    for (int group = int(labels.size()); group < record.taxGroups; ++group)
        labels.push_back(&coreGroupText(label, group, record));
    return labels;
}

const FmText &CFmHelper::coreGroupText(FmSource label, int group, const FmRecordContext &record) const
{
    // The key names no device, which holds because a parser keeps one device for its life.
    return m_texts.get({label, CoreGroupText, qMax(0, group)}, [this, label, group, &record] {
        return coreText(label) + QLatin1Char(' ') + record.device.taxGroupLabel(group);
    });
}

void CFmHelper::addLine(const FmRecordContext &record, FmLineText name, FmLineText label, const QString &value)
{
    record.addLine(name, label, value);
}

void CFmHelper::unrecognizedRecord(const FmRecordContext &record)
{
    addLine(record, tr("unrecognized record type"), QString::number(record.type), QString());
}

// Binds just the types that have a title. Types 0, 12 and 13 stay without a base decoder and take
// the unknown-record path in parseRecord unless the rules bind them elsewhere.
void CFmHelper::bindBaseDecoders(FmCountrySpec &rules)
{
    rules.bind({1}, &CFmHelper::decodeInitialRecord);
    rules.bind({2}, &CFmHelper::decodeTaxIdentification);
    rules.bind({3}, &CFmHelper::decodeDailyReport);
    rules.bind({4, 5, 6, 7, 8, 9, 10}, &CFmHelper::decodeEventRecord);
    rules.bind({11, 14, 15, 16}, &CFmHelper::decodeIdentityRecord);
    rules.bind({17, 18, 19, 20, 21}, &CFmHelper::decodeLateRecord);
}

// Decodes one framed record into the caller's outputs. A failed checksum does not stop it here:
// the flag is passed on in the context for the decoder to weigh.
void CFmHelper::parseRecord(const QByteArray &image, const QByteArray &payload, QString *text, FmReportLines *lines,
                            int type, bool checksumOk, quint8 mode)
{
    const FmDeviceFacts &device = m_facts.device;
    // With no device selected, this returns before the text is cleared, so the caller's text and
    // lines stay as they were.
    if (!device.selected)
        return;
    const FmCountrySpec &rules = m_facts.rules;
    // The values are matched to the context's fields by position, so their order must follow its
    // declaration.
    const FmRecordContext record{image,
                                 payload,
                                 text,
                                 lines,
                                 type,
                                 checksumOk,
                                 mode,
                                 device.country,
                                 m_facts.dateWidth,
                                 taxGroupCount(device.country),
                                 rules,
                                 device,
                                 m_state};
    if (text)
        text->clear();

    // The bound decoder comes first, then the country's handler for unknown types, then the plain
    // unrecognized line. Nothing is rolled back on an exception: state a decoder changed before it
    // threw remains for the next record.
    try {
        if (const FmRecordDecoder *decoder = rules.decoderOf(type))
            (*decoder)(*this, record);
        else if (rules.unknownRecord)
            rules.unknownRecord(*this, record);
        else
            unrecognizedRecord(record);
    } catch (const std::exception &) {
        // A record its decoder cannot read ends with a damaged line after
        // what it had shown; the walk goes on with the next record.
        if (lines)
            lines->append(
                FmReportLine(tr("Damaged Record"), QString::number(type), QString::fromLatin1(payload.left(80))));
    }
}
