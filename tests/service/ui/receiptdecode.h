#pragma once
// The symbols of a saved receipt picture read back as a scanner reads them.
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace fixture {

// The payload zbarimg reads from the picture's QR code; "" when none.
inline QByteArray qrPayload(const QString &png)
{
    QProcess p;
    p.start(QStringLiteral("zbarimg"),
            {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), png});
    if (!p.waitForFinished(20000))
        return QByteArray();
    QByteArray out = p.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return out;
}

// The bytes dmtxread reads from the picture's Data Matrix symbol; "" when none.
inline QByteArray dataMatrixPayload(const QString &png)
{
    QProcess p;
    p.start(QStringLiteral("dmtxread"), {QStringLiteral("-N1"), QStringLiteral("-m5000"), png});
    if (!p.waitForFinished(30000))
        return QByteArray();
    return p.readAllStandardOutput();
}

inline bool haveDecoders()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("dmtxread")).isEmpty();
}

} // namespace fixture
