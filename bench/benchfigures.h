#pragma once
// What the benchmarks share: their arguments, the clock, and the two figures
// they print (a rate unpaced, and paced time against the pure wire time).

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

// "--name N" on the command line, else the fallback.
inline int argument(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

inline double secondsSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e9;
}

// 10 bits a byte on the wire.
inline double wireSeconds(qint64 bytes, int baud)
{
    return bytes * 10.0 / baud;
}

// The figures depend on how busy the machine is; printed next to them.
inline QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return "unknown";
    return file.readLine().split(' ').mid(0, 3).join(' ');
}

// "unpaced: 10000 <what> in 1.234 s: 8104 a second (target >= 1000)"; the rate.
inline double printUnpaced(const char *what, int count, double seconds, double target)
{
    const double rate = seconds > 0 ? count / seconds : 0;
    std::printf("unpaced: %d %s in %.3f s: %.0f a second, %.1f us each (target >= %.0f a second)\n", count, what,
                seconds, rate, 1e6 * seconds / (count > 0 ? count : 1), target);
    return rate;
}

// "paced at 115200 baud: ... ratio 1.031 (target <= 1.10)"; the ratio.
inline double printPaced(int baud, const char *what, int count, double seconds, qint64 wireBytes, double target)
{
    const double wire = wireSeconds(wireBytes, baud);
    const double ratio = wire > 0 ? seconds / wire : 0;
    std::printf("paced at %d baud: %d %s in %.3f s, wire time %.3f s (%lld bytes): ratio %.3f, %.1f us over the "
                "wire each (target ratio <= %.2f)\n",
                baud, count, what, seconds, wire, static_cast<long long>(wireBytes), ratio,
                1e6 * (seconds - wire) / (count > 0 ? count : 1), target);
    return ratio;
}

} // namespace bench
