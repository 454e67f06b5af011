#pragma once
// What the country parsers' tests share: a selected device of a country,
// records handed to a parser as the walk hands them, whole images walked,
// and the lines as text.

#include "fiscalmemory/fmhelper.h"
#include "fmparsertestaccess.h"
#include "testsupport/fmimagebuilder.h"

#include <QStringList>

namespace fmtest {
using namespace fmbytes;

// 2024-01-01 00:00:00: winter, so the dates show as stored.
constexpr quint32 t0 = 1704067200;
inline quint32 at(int hours)
{
    return t0 + quint32(hours) * 3600;
}
inline QString dateText(int hours, const char *pattern = "yyyy-MM-dd HH:mm:ss")
{
    return QDateTime::fromSecsSinceEpoch(at(hours), Qt::UTC).toString(QString::fromLatin1(pattern));
}

inline FmDeviceFacts device(Country country, int taxes = 4, int payments = 5, bool fiveByteDates = false)
{
    FmDeviceFacts d;
    d.selected = true;
    d.country = country;
    d.fiveByteDates = fiveByteDates;
    d.taxGroups = taxes;
    d.model.country = d.country;
    d.model.fiveByteDates = fiveByteDates ? 1 : 0;
    d.model.limits.taxescnt = taxes;
    d.model.limits.paymscnt = payments;
    return d;
}

// "name | label | value" of every line.
inline QStringList shown(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.recordName + " | " + l.label + " | " + l.value);
    return out;
}

// One record handed to the decoder as the walk hands it; a walk's tax-rate
// table is there when rates is set.
inline FmReportLines decode(CFmHelper &parser, int type, const QByteArray &payload, bool checksumOk = true,
                            bool rates = true)
{
    FmReportLines lines;
    FmParseState &state = FmParserTestAccess::state(parser);
    if (rates && state.taxRates().empty()) {
        state.setDeviceTaxGroups(parser.device().taxGroups);
        FmParserTestAccess::giveTaxRates(parser, parser.taxGroupCount(parser.device().country));
    }
    state.setChecksumOk(checksumOk);
    state.setRecordLength(int(payload.size()) + 3);
    parser.parseRecord(QByteArray(), payload.toHex().toUpper(), nullptr, &lines, type, checksumOk, 0);
    return lines;
}

inline FmReportLines walk(CFmHelper &parser, const FmImageBuilder &image)
{
    FmReportLines lines;
    const QByteArray none;
    parser.parseImage(image.hex(), &none, &lines, 0);
    return lines;
}

// The record names of the lines that have one.
inline QStringList names(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines)
        if (!l.recordName.isEmpty())
            out.append(l.recordName);
    return out;
}

// The lines of the records named name, as text.
inline QStringList recordLines(const FmReportLines &lines, const QString &name)
{
    const QStringList all = shown(lines);
    QStringList out;
    bool in = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).recordName.isEmpty())
            in = lines.at(i).recordName == name;
        if (in)
            out.append(all.at(i));
    }
    return out;
}

// The labels of the lines, in order.
inline QStringList labels(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.label);
    return out;
}
} // namespace fmtest
