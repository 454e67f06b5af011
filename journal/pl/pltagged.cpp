/*
 * Cuts tagged values out of raw bytes and turns second counts into date-times. The two functions
 * share no state; a caller steps through a buffer by passing pos along or by having the consumed
 * bytes removed.
 */
#include "journal/pl/pltagged.h"

QString extractTaggedField(int &pos, QByteArray &buffer, const QString &startTag, const QString &secondTag,
                           const QString &endTag, bool removeConsumed)
{
    if (buffer.isEmpty() || startTag.isEmpty() || endTag.isEmpty())
        return QString();
    const QByteArray start = startTag.toLatin1();
    const QByteArray second = secondTag.toLatin1();
    const QByteArray end = endTag.toLatin1();
    // A pos of -1 left by an earlier miss searches from the start again.
    const qsizetype s = buffer.indexOf(start, qMax(0, pos));
    if (s < 0) {
        pos = -1;
        // Empty but not null, so a missing start tag can be told from a missing end tag.
        return QStringLiteral("");
    }
    qsizetype v = s + start.size();
    if (!second.isEmpty()) {
        const qsizetype t = buffer.indexOf(second, v);
        if (t >= 0)
            v = t + second.size();
    }
    const qsizetype e = buffer.indexOf(end, v);
    if (e < 0)
        return QString();
    QByteArray value = buffer.mid(v, e - v);
    const qsizetype nul = value.indexOf('\0');
    if (nul >= 0)
        value.truncate(nul);
    if (removeConsumed)
        buffer.remove(0, e + end.size());
    pos = int(v);
    return QString::fromLatin1(value);
}

QDateTime unixSecondsToDateTime(quint64 seconds)
{
    constexpr quint64 day = 86400;
    // Far beyond any device date, and within what QDate holds.
    if (seconds / day > quint64(100000) * 365)
        return QDateTime();
    // 90061 seconds split into day 1 and 3661 seconds: 1970-01-02 01:01:01.
    const QDate date = QDate(1970, 1, 1).addDays(qint64(seconds / day));
    const QDateTime out(date, QTime(0, 0).addSecs(int(seconds % day)), Qt::UTC);
    return out.isValid() ? out : QDateTime();
}
