#pragma once
// What the Bulgarian parser's tests share: the device, the dates and the
// lines as text.

#include "fiscalmemory/bg/fmhelperbg.h"
#include "fmparsertestaccess.h"
#include "testsupport/fmbgimage.h"

#include <QStringList>

namespace bgtest {
using namespace fmbg;

// 2024-01-01 00:00:00: winter, so the dates show as stored.
constexpr quint32 t0 = 1704067200;
inline quint32 at(int hours)
{
    return t0 + quint32(hours) * 3600;
}
inline QString dateText(int hours)
{
    return QDateTime::fromSecsSinceEpoch(at(hours), Qt::UTC).toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
}

// A Bulgarian device; with refund groups a model of variant 1.
inline FmDeviceFacts device(bool refundGroups = false, int taxes = 8, bool fiveByteDates = false)
{
    FmDeviceFacts d;
    d.selected = true;
    d.country = Country::Bulgaria;
    d.fiveByteDates = fiveByteDates;
    d.taxGroups = taxes;
    d.model.country = Country::Bulgaria;
    d.model.modelType = 14;
    d.model.variant = refundGroups ? 1 : 0;
    d.model.limits.taxescnt = taxes;
    return d;
}

inline int cellOf(bool refundGroups)
{
    return refundGroups ? 142 : 107;
}

inline QList<qint64> groups(std::initializer_list<qint64> first, bool refundGroups = false)
{
    QList<qint64> t(first);
    while (t.size() < (refundGroups ? 16 : 8))
        t.append(0);
    return t;
}

// The Initial Record: date, FD and FM numbers, version.
inline QByteArray initial(int hours, const QByteArray &fd = "FD000001", const QByteArray &fm = "FM000001")
{
    return date4(at(hours)) + fd + fm + char(1);
}

// The currency parameter record: date, zone, the rate in 0.00001.
inline QByteArray currency(int hours, int zone, quint32 rate = 195583)
{
    return date4(at(hours)) + char(zone) + le(rate, 4);
}

// "name | label | value" of every line.
inline QStringList shown(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.recordName + " | " + l.label + " | " + l.value);
    return out;
}

// The lines from the last total report's title on.
inline QStringList totalReport(const FmReportLines &lines)
{
    const QStringList all = shown(lines);
    for (qsizetype i = all.size() - 1; i >= 0; --i)
        if (all.at(i).startsWith(QLatin1String("TOTAL REPORT")))
            return all.mid(i);
    return QStringList();
}

inline FmReportLines walk(CFmHelperBG &parser, const QByteArray &image, const QByteArray *block = nullptr,
                          quint8 mode = 0)
{
    FmReportLines lines;
    parser.parseImage(image, block, &lines, mode);
    return lines;
}

// One record handed to the decoder as the walk hands it, with its checksum verdict.
inline FmReportLines decode(CFmHelperBG &parser, int type, const QByteArray &payload, bool checksumOk = true,
                            const QByteArray &image = QByteArray())
{
    FmReportLines lines;
    FmParserTestAccess::state(parser).setChecksumOk(checksumOk);
    parser.parseRecord(image, payload.toHex().toUpper(), nullptr, &lines, type, checksumOk, 0);
    return lines;
}
}
