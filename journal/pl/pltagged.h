#pragma once
// The two helpers the Polish copy and catalogue readers parse with: a value
// between tags of a byte buffer, and a device time in seconds.

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The value after startTag (and after secondTag, when that follows it)
// up to endTag, searched from pos, decoded as Latin-1 up to its first NUL.
// pos becomes where the value began (-1 when startTag is not there: an
// empty text); a missing endTag gives a null text and leaves pos. With
// removeConsumed the buffer loses its bytes up to the end tag; pos still
// counts in the buffer as it was. Empty buffer or tags: a null text.
QString extractTaggedField(int &pos, QByteArray &buffer, const QString &startTag, const QString &secondTag,
                           const QString &endTag, bool removeConsumed);

// Seconds since 1970-01-01 00:00:00 of the device's wall clock, held as
// UTC like every device date; null when out of range.
QDateTime unixSecondsToDateTime(quint64 seconds);
