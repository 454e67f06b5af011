// Walks a generated Bulgarian fiscal-memory image of 16 MiB (--mib N) with its
// additional-data block, as the reading window does: every record decoded into
// report lines, the sums kept, the changeover and the total report. Prints the
// rate in MB of hex text of the image a second and the memory peak.
#include "../benchfigures.h"
#include "fmbench.h"
#include "fiscalmemory/testing/fmbgimage.h"

#include "fiscalmemory/bg/fmhelperbg.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
double sha1sumCpu = 0; // of the image walked
void walk(const char *what, const QByteArray &image, const fmbg::ImageTotals &totals, bool withLines)
{
    FmDeviceFacts device;
    device.selected = true;
    device.country = 6;
    device.taxGroups = 8;
    device.model.country = 6;
    device.model.modelType = 14;
    device.model.variant = 1;
    CFmHelperBG parser(device);
    parser.secondBlockStart = totals.blockStart;
    FmReportLines lines;
    const fmbench::PeakMeter peak;
    QElapsedTimer timer;
    const fmbench::ProcessorTime cpuStart = fmbench::ProcessorTime::now();
    timer.start();
    parser.parseImage(image, &totals.block, withLines ? &lines : nullptr, 0, nullptr);
    const double seconds = bench::secondsSince(timer);
    const fmbench::ProcessorTime used = fmbench::ProcessorTime::now().since(cpuStart);
    const double cpu = used.total();
    const qint64 grown = peak.grown();
    std::printf("%-28s %6.2f MB of hex text in %.3f s (%.3f s of processor, %.3f of it the system's): %6.1f MB a "
                "second (target >= 100), "
                "%8lld lines, %d Z reports, %4lld MB at the peak, lines %s%s\n",
                what, image.size() / 1e6, seconds, cpu, used.system, image.size() / 1e6 / (cpu > 0 ? cpu : 1e-9),
                static_cast<long long>(lines.size()), parser.lastZNumber, static_cast<long long>(grown >> 20),
                fmbench::linesDigest(lines).constData(), fmbench::timesSha1sum(cpu, sha1sumCpu).constData());
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qsizetype bytes = qsizetype(bench::argument(argc, argv, "--mib", 16)) * 1024 * 1024;
    std::printf("Bulgarian fiscal-memory walk (load average %s)\n", bench::loadAverage().constData());
    fmbg::ImageTotals totals;
    const QByteArray image = fmbg::bulgarianImage(bytes, &totals);
    sha1sumCpu = fmbench::sha1sumSeconds(image);
    std::printf("sha1sum of the image: %.3f s of processor, %.1f MB a second\n", sha1sumCpu,
                sha1sumCpu > 0 ? image.size() / 1e6 / sha1sumCpu : 0.0);
    std::printf("image %.2f MB of hex text, additional data %.2f MB\n", image.size() / 1e6, totals.block.size() / 1e6);
    const char *only = fmbench::onlyArgument(argc, argv);
    if (fmbench::selected(only, "report lines"))
        walk("report lines", image, totals, true);
    if (fmbench::selected(only, "sums only, no lines"))
        walk("sums only, no lines", image, totals, false);
    return 0;
}
