#pragma once
// What the benchmarks share: their arguments, the clock, the two figures
// they print (a rate unpaced, and paced time against the pure wire time) and
// the memory peak of a piece of work.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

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

// The processor time of the calling thread so far: on a loaded machine the
// wall clock of a paced exchange is mostly waiting for the other side, and
// that of a piece of work partly the other processes' turns.
inline double threadCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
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

// A line of /proc/self/status in bytes ("VmRSS:", "VmHWM:"); -1 when not there (Linux only).
inline qint64 statusBytes(const char *key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The memory a piece of work took at its most over what the process held
// before it: the peak is reset at the start, so each piece shows its own.
class PeakMeter
{
public:
    PeakMeter()
    {
        QFile file(QStringLiteral("/proc/self/clear_refs"));
        m_resets = file.open(QIODevice::WriteOnly) && file.write("5") == 1;
        m_before = statusBytes("VmRSS:");
    }
    // Bytes; -1 when the system cannot tell.
    qint64 grown() const { return m_resets && m_before >= 0 ? statusBytes("VmHWM:") - m_before : -1; }

private:
    bool m_resets = false;
    qint64 m_before = -1;
};

} // namespace bench
