// Walks a generated Bulgarian fiscal-memory image of 16 MiB (--mib N) with its
// additional-data block, as the reading window does: every record decoded into
// report lines, the sums kept, the changeover and the total report. Prints the
// rate in MB of hex text of the image a second and the memory peak, the best
// of --runs N (3).
#include "../benchfigures.h"
#include "fmbench.h"
#include "testsupport/fmbgimage.h"

#include "fiscalmemory/bg/fmhelperbg.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
double sha1sumCpu = 0; // of the image walked
int runs = 3;
void walk(const char *what, const QByteArray &image, const fmbg::ImageTotals &totals, bool withLines)
{
    FmDeviceFacts device;
    device.selected = true;
    device.country = Country::Bulgaria;
    device.taxGroups = 8;
    device.model.country = Country::Bulgaria;
    device.model.modelType = 14;
    device.model.variant = 1;
    int zReports = 0;
    const fmbench::Figures f = fmbench::bestOf(runs, [&] {
        CFmHelperBG parser(device);
        parser.setSecondBlockStart(totals.blockStart);
        FmReportLines lines;
        const fmbench::Figures one = fmbench::timed(lines, [&](FmReportLines &kept) {
            parser.parseImage(image, &totals.block, withLines ? &kept : nullptr, 0, nullptr);
        });
        zReports = parser.state().lastZNumber();
        return one;
    });
    std::printf("%-28s %6.2f MB of hex text in %.3f s (%.3f s of processor, %.3f of it the system's): %6.1f MB a "
                "second (target >= 100), "
                "%8lld lines, %d Z reports, %4lld MB at the peak%s%s\n",
                what, image.size() / 1e6, f.seconds, f.cpu, f.system, image.size() / 1e6 / (f.cpu > 0 ? f.cpu : 1e-9),
                static_cast<long long>(f.lines), zReports, static_cast<long long>(f.grown >> 20),
                fmbench::digestText(f).constData(), fmbench::timesSha1sum(f.cpu, sha1sumCpu).constData());
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qsizetype bytes = qsizetype(bench::argument(argc, argv, "--mib", 16)) * 1024 * 1024;
    runs = fmbench::runsArgument(argc, argv);
    std::printf("Bulgarian fiscal-memory walk, each the best of %d runs (load average %s)\n", runs,
                bench::loadAverage().constData());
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
