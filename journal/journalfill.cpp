#include "journal/journalfill.h"

#include "catalogue/devicecontext.h"
#include "link/commands.h"
#include "link/deviceerror.h"

namespace jrn::fill {

namespace {

QByteArray upToNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

// The field before the first comma, taken off the source; false when there is no comma.
bool takeField(QByteArray &source, QByteArray *field)
{
    const qsizetype comma = source.indexOf(',');
    if (comma < 0)
        return false;
    *field = source.left(comma);
    source.remove(0, comma + 1);
    return true;
}

QByteArray printablePrefix(const QByteArray &source)
{
    for (qsizetype i = 0; i < source.size(); ++i)
        if (quint8(source.at(i)) < 0x20)
            return source.left(i);
    return source;
}

// A field loses its tag letter (its first character) when it holds it.
QString untagged(QByteArray field, char tag)
{
    if (field.contains(tag))
        field.remove(0, 1);
    return QString::fromLatin1(upToNul(field));
}

} // namespace

DeviceRequest freeCountsRequest()
{
    return DeviceRequest(cmd::JournalFill);
}

DeviceRequest fillRequest(Area area, const QString &count)
{
    const char letter = area == Area::ZReports ? 'Z' : area == Area::CmosErrors ? 'C' : 'E';
    DeviceRequest r(cmd::JournalFill, QByteArray(1, letter) + count.toLatin1());
    r.longWait = true;
    return r;
}

Limits limits(const DeviceContext &device)
{
    return countryRow(device).fillLimits;
}

bool linesOffered(const DeviceContext &device)
{
    return countryRow(device).fillsLines;
}

Answer readAnswer(const QByteArray &data, const DeviceContext &device)
{
    Answer a;
    QByteArray rest = data;
    QByteArray field;
    if (!takeField(rest, &field))
        return a;
    // A text that is no number counts 0.
    a.serviceMode = untagged(field, 'I').toInt() != 0;
    QString *const counts[] = {&a.zReports, &a.cmosErrors, &a.lines};
    const char tags[] = {'Z', 'C', 'E'};
    const int fields = linesOffered(device) ? 3 : 2;
    for (int i = 0; i < fields; ++i) {
        if (!takeField(rest, &field))
            return a;
        *counts[i] = untagged(field, tags[i]);
    }
    // The status is the last field; one more after it is taken instead.
    takeField(rest, &field);
    a.special = QString::fromLatin1(printablePrefix(rest));
    const int code = a.special.toInt();
    if (code > 0)
        a.specialText = deviceErrorText(code, device.model).remove(QLatin1Char('\n'));
    return a;
}

DeviceRequest freeLinesRequest()
{
    return DeviceRequest(cmd::DailyReport, "5");
}

QString freeLinesText(const QByteArray &answer)
{
    return QString::fromLatin1(upToNul(answer));
}

} // namespace jrn::fill
