#pragma once
// Payloads of the Polish fiscal-memory records (four-byte dates), the
// stored form of a Polish image and a Polish device, for the tests and the
// benchmark.

#include "catalogue/country.h"
#include "fiscalmemory/fmdevice.h"
#include "testsupport/fmimagebuilder.h"

#include <QDateTime>

#include <array>

namespace fmpl {

// A selected Polish device with seven tax groups.
inline FmDeviceFacts polishDevice(int printerLine = 32)
{
    FmDeviceFacts device;
    device.selected = true;
    device.country = Country::Poland;
    device.taxGroups = 7;
    device.model.country = Country::Poland;
    device.model.limits.taxescnt = 7;
    device.model.limits.prnline = printerLine;
    return device;
}

using fmbytes::le;

// A wall-clock date as the device writes it: seconds since 1970.
inline QByteArray date(const QDateTime &wallClock)
{
    const QDateTime utc(wallClock.date(), wallClock.time(), Qt::UTC);
    return le(quint64(utc.toSecsSinceEpoch()), 4);
}
inline QByteArray date(int y, int m, int d, int h = 12, int min = 0)
{
    return date(QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC));
}

using fmbytes::amount5;
using fmbytes::text;

// Type 3, the daily fiscal report.
struct Daily
{
    QByteArray when = date(2021, 3, 1, 21, 0);
    int number = 1;
    int decimalPoint = 2;
    std::array<qint64, 7> gross{};          // the day's gross turnover per group, in units of the decimals
    std::array<quint64, 7> cumulativeTax{}; // in hundredths
    quint64 totalTax = 0;                   // cumulative, hundredths
    quint64 totalGross = 0;
    quint32 receipts = 0;
    quint32 voids = 0;
    qint64 voidTotal = 0;
    QByteArray firstSale = date(2021, 3, 1, 8, 0);
    QByteArray lastSale = date(2021, 3, 1, 20, 0);
    quint16 progChanges = 0;
    quint8 cmos = 0;

    QByteArray payload() const
    {
        QByteArray p = when + le(quint64(number), 2) + le(quint64(decimalPoint), 1);
        for (qint64 g : gross)
            p += amount5(g);
        for (quint64 t : cumulativeTax)
            p += le(t, 8);
        p += le(totalTax, 8) + le(totalGross, 8) + le(receipts, 4) + le(voids, 4) + amount5(voidTotal);
        p += firstSale + lastSale + le(progChanges, 2) + le(cmos, 1);
        return p;
    }
};

inline QByteArray initial(const QByteArray &when, const QByteArray &fdNumber, int version = 1)
{
    return when + text(fdNumber, 14) + le(quint64(version), 1);
}
inline QByteArray taxNumber(const QByteArray &when, int counter, const QByteArray &vat, int decimalPoint = 2)
{
    return when + le(quint64(counter), 1) + text(vat, 13) + le(quint64(decimalPoint), 1);
}
// Rates in hundredths of a percent; 0xFFFF not used, 0xFFFE exempt.
inline QByteArray rates(const QByteArray &when, int counter, const std::array<quint16, 7> &groups)
{
    QByteArray p = when + le(quint64(counter), 1);
    for (quint16 r : groups)
        p += le(r, 2);
    return p;
}
inline QByteArray cmosError(const QByteArray &when, int resetNumber)
{
    return when + le(quint64(resetNumber), 2);
}
inline QByteArray afterDaily(const QByteArray &when, int number, char first = '\x11', char second = '\x22')
{
    return when + le(quint64(number), 4) + QByteArray(20, first) + QByteArray(20, second);
}
inline QByteArray endOfUse(const QByteArray &when)
{
    return when;
}
inline QByteArray cardChange(const QByteArray &when, int counter, const QByteArray &cid16, int status, int firstZ,
                             int lastZ, const QByteArray &firstDate, const QByteArray &lastDate, char block = '\x33')
{
    return when + le(quint64(counter), 1) + cid16 + le(quint64(status), 1) + le(quint64(firstZ), 2)
        + le(quint64(lastZ), 2) + firstDate + lastDate + QByteArray(20, block);
}
inline QByteArray softwareChange(const QByteArray &when, char block = '\x44')
{
    return when + QByteArray(20, block);
}
inline QByteArray currency(const QByteArray &when, int counter, const QByteArray &name)
{
    return when + le(quint64(counter), 1) + text(name, 3) + QByteArray(1, '\0');
}

// Every byte after the 16-byte header as 255 minus its value: the stored form.
inline QByteArray complemented(QByteArray bytes, int from = 16)
{
    for (int i = from; i < bytes.size(); ++i)
        bytes[i] = char(255 - uchar(bytes.at(i)));
    return bytes;
}
inline QByteArray stored(const FmImageBuilder &image)
{
    return complemented(image.bytes).toHex().toUpper();
}
inline QByteArray storedBlock(const QByteArray &bytes)
{
    return complemented(bytes, 0).toHex().toUpper();
}

} // namespace fmpl
