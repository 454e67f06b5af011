#pragma once
// What the fiscal-memory benchmarks share besides their rates: the memory
// peak of each walk, a digest of every line (so that two builds run side by
// side show that they made the same report) and the choice of walks by
// --only WORD; each walk timed the same way and the best of --runs N kept.

#include "bench/benchfigures.h"
#include "fiscalmemory/fmtypes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryFile>

#include <cstring>

#include <sys/resource.h>

namespace fmbench {

// SHA-1 of every field of every line, its first 12 hex digits. A null text
// counts as an empty one: they show the same.
inline QByteArray linesDigest(const FmReportLines &lines)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto text = [&hash](const QString &s) {
        const qint32 n = qint32(s.size());
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&n), sizeof n));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(s.constData()), s.size() * 2));
    };
    for (const FmReportLine &line : lines) {
        text(line.recordName);
        text(line.label);
        text(line.value);
        const qint64 numbers[] = {line.tag1, line.tag2, line.date.isValid() ? line.date.toMSecsSinceEpoch() : -1};
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(numbers), sizeof numbers));
    }
    return hash.result().toHex().left(12);
}

// The word after --only, or null for all walks.
inline const char *onlyArgument(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--only") == 0)
            return argv[i + 1];
    return nullptr;
}

inline bool selected(const char *only, const char *what)
{
    return !only || std::strstr(what, only);
}

// The processor's time of the process so far, in user and in system mode;
// on this kind of machine the system's share of a walk is mostly the zeroing
// of fresh pages, the user's the decoding.
struct ProcessorTime
{
    double user = 0;
    double system = 0;

    static ProcessorTime now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
    }
    double total() const { return user + system; }
    ProcessorTime since(const ProcessorTime &start) const { return {user - start.user, system - start.system}; }
};

// The processor's time of `sha1sum` over the same hex text in a file (the
// best of three), the floor a walk is held against; 0 when it does not run.
inline double sha1sumSeconds(const QByteArray &image)
{
    QTemporaryFile file;
    if (!file.open() || file.write(image) != image.size() || !file.flush())
        return 0;
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        rusage before{};
        getrusage(RUSAGE_CHILDREN, &before);
        QProcess sha1sum;
        sha1sum.setStandardOutputFile(QProcess::nullDevice());
        sha1sum.start(QStringLiteral("sha1sum"), {file.fileName()});
        if (!sha1sum.waitForFinished(60000) || sha1sum.exitCode() != 0)
            return 0;
        rusage after{};
        getrusage(RUSAGE_CHILDREN, &after);
        const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        const double used =
            seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) - seconds(before.ru_stime);
        if (i == 0 || used < best)
            best = used;
    }
    return best;
}

// "1.9 times sha1sum (target <= 4)", or nothing without a figure for sha1sum.
inline QByteArray timesSha1sum(double seconds, double sha1sum)
{
    if (sha1sum <= 0)
        return QByteArray();
    return ", " + QByteArray::number(seconds / sha1sum, 'f', 1) + " times sha1sum (target <= 4)";
}

// What one walk took and made.
struct Figures
{
    double seconds = 0;
    double cpu = 0;
    double system = 0;
    qsizetype lines = 0;
    qint64 grown = -1; // peak over what the process held before the walk
    QByteArray digest;
    bool runsDiffer = false; // another run of the same walk made other lines
};

// Times walk(lines): the clock, the processor, the memory peak, the lines' digest.
template <class Walk> Figures timed(FmReportLines &lines, const Walk &walk)
{
    Figures f;
    const bench::PeakMeter peak;
    QElapsedTimer timer;
    const ProcessorTime start = ProcessorTime::now();
    timer.start();
    walk(lines);
    f.seconds = bench::secondsSince(timer);
    // The processor's time too: on a busy machine the wall clock says more of the others.
    const ProcessorTime used = ProcessorTime::now().since(start);
    f.cpu = used.total();
    f.system = used.system;
    f.lines = lines.size();
    f.grown = peak.grown();
    f.digest = linesDigest(lines);
    return f;
}

// "--runs N" (3): how many times each walk runs.
inline int runsArgument(int argc, char **argv)
{
    return qMax(1, bench::argument(argc, argv, "--runs", 3));
}

// The run of run() that took the least processor time, of `runs`: on a shared
// virtual machine the same walk takes half as long again in one run as in the
// next, and the least is the walk's own cost. The peak is the largest seen.
template <class Run> Figures bestOf(int runs, const Run &run)
{
    Figures best = run();
    for (int i = 1; i < runs; ++i) {
        const Figures f = run();
        const bool differ = best.runsDiffer || f.digest != best.digest;
        const qint64 grown = qMax(best.grown, f.grown);
        if (f.cpu < best.cpu)
            best = f;
        best.runsDiffer = differ;
        best.grown = grown;
    }
    return best;
}

// ", lines 0123456789ab", marked when the runs made different lines.
inline QByteArray digestText(const Figures &f)
{
    return ", lines " + f.digest + (f.runsDiffer ? " (the runs differ!)" : "");
}

} // namespace fmbench
