/*
 * Cuts answers by eating the source buffer from the front, so each call carries on where the last
 * one stopped.
 */
#include "link/answerfields.h"

bool splitAnswerFields(QByteArray &data, AnswerFields &fields)
{
    for (QByteArray &field : fields)
        field.clear();
    for (int i = 0; i < 24; ++i) {
        const int comma = data.indexOf(',');
        if (comma < 0)
            return false;
        // Fields cut before a missing comma stay filled and are gone from data, so a false result
        // can still leave data shortened.
        fields[i] = data.left(comma);
        data.remove(0, comma + 1);
    }
    return true;
}

bool takeField(QByteArray &source, char separator, QByteArray &destination, bool keepEmpty)
{
    const int at = source.indexOf(separator);
    if (at < 0)
        return false;
    destination = source.left(at);
    source.remove(0, at + 1);
    if (keepEmpty)
        return true;
    destination = destination.trimmed();
    return !destination.isEmpty();
}

QByteArray printablePrefix(const QByteArray &bytes)
{
    int n = 0;
    while (n < bytes.size() && quint8(bytes[n]) >= 0x20)
        ++n;
    return bytes.left(n);
}
