// Opening the command tester's scripts as a user does (Open, the file
// chosen): the time against reading the file's bytes, and the memory peak of
// the open over what the process held before. Then, with the biggest script
// shown, the slowest step of scrolling, editing a cell and selecting, each
// one painted, and the time of saving it and of emptying the table.
//   bench_ktest [--rows N] [--tenfold 0|1] [--wide 0|1]
// --rows: the script of the target (100,000 rows), then, with --tenfold 1,
// ten times as many; --wide 1 adds one row of 10 MiB of data.
#include "bench/benchfigures.h"
#include "link/prompts.h"
#include "service/ui/scripttesterdialog.h"
#include "testsupport/devicecontexts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>

namespace {

// The file chosen in every chooser; Yes to every question.
class BenchPrompts : public Prompts
{
public:
    QString path;
    QString choose(const ChooserRequest &) override { return path; }
    QStringList chooseFiles(const ChooserRequest &) override { return {path}; }
    Button question(const QString &, const QString &, Buttons, Button) override { return Yes; }
    Button critical(const QString &, const QString &text, Buttons, Button) override
    {
        std::printf("  message: %s\n", qPrintable(text));
        return Ok;
    }
};

// A script file as the tester writes one: the declaration, the document
// type, one Row element a line with its four attributes.
qint64 writeScript(const QString &path, int rows, qint64 wideData)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><!DOCTYPE KTEST_ML>\n<Table>\n");
    QByteArray line;
    for (int i = 0; i < rows; ++i) {
        line = " <Row Command=\"44\" Data=\"" + QByteArray::number(i % 97) + "\" Comment=\"line "
            + QByteArray::number(i) + "\" Result=\"\"/>\n";
        file.write(line);
    }
    if (wideData > 0)
        file.write(" <Row Command=\"48\" Data=\"" + QByteArray(wideData, 'W') + "\" Comment=\"wide\" Result=\"\"/>\n");
    file.write("</Table>\n");
    return file.size();
}

double readSeconds(const QString &path)
{
    QElapsedTimer t;
    t.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    volatile qint64 n = file.readAll().size();
    (void)n;
    return bench::secondsSince(t);
}

struct Opened
{
    double seconds = 0;
    qint64 peak = -1;
    int rows = 0;
};

Opened openInDialog(ScriptTesterDialog &dialog, BenchPrompts &prompts, const QString &path)
{
    prompts.path = path;
    Opened o;
    // What the open before freed goes back first, so that each shows its own peak.
    dialog.btnFileNew->click();
    malloc_trim(0);
    bench::PeakMeter meter;
    QElapsedTimer t;
    t.start();
    dialog.btnOpen->click();
    o.seconds = bench::secondsSince(t);
    o.peak = meter.grown();
    o.rows = dialog.table->rowCount();
    return o;
}

void printOpen(const char *what, const Opened &o, int expectedRows, qint64 fileBytes, double read, double maxSeconds,
               double maxMiB)
{
    std::printf("open %s: %d rows (%.1f MB) in %.3f s, reading the file %.3f s (%.0f times), peak %+.1f MiB, %.0f "
                "bytes a row (target <= %.0f s, <= %.0f MiB)%s\n",
                what, o.rows, fileBytes / 1e6, o.seconds, read, read > 0 ? o.seconds / read : 0, o.peak / 1048576.0,
                o.rows > 0 ? double(o.peak) / o.rows : 0, maxSeconds, maxMiB,
                o.rows == expectedRows ? "" : "  ROWS MISSING");
}

// The slowest and the mean of some steps, each painted at once.
struct Steps
{
    double slowest = 0, total = 0;
    int count = 0;
    template <class F> void add(WTableWidget &table, F &&step)
    {
        QElapsedTimer t;
        t.start();
        step();
        QCoreApplication::processEvents();
        table.viewport()->repaint();
        const double s = bench::secondsSince(t);
        slowest = qMax(slowest, s);
        total += s;
        ++count;
    }
    void print(const char *what) const
    {
        std::printf("  %-28s slowest %7.1f ms, mean %6.1f ms over %d steps\n", what, 1e3 * slowest,
                    count ? 1e3 * total / count : 0, count);
    }
};

void useTheView(ScriptTesterDialog &dialog)
{
    WTableWidget &table = *dialog.table;
    const int n = table.rowCount();
    table.viewport()->repaint();
    QScrollBar *bar = table.verticalScrollBar();
    Steps scroll;
    for (int i = 0; i < 20; ++i)
        scroll.add(table, [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); });
    for (int i = 0; i < 20; ++i)
        scroll.add(table, [&] { bar->setValue(int(qint64(bar->maximum()) * ((i * 37) % 50) / 49)); });
    scroll.add(table, [&] { table.scrollToBottom(); });
    scroll.add(table, [&] { table.scrollToTop(); });
    scroll.print("scrolling");
    Steps edit;
    for (int i = 0; i < 10; ++i) {
        const int row = int(qint64(n - 1) * i / 9);
        edit.add(table, [&] {
            const QModelIndex at = table.model()->index(row, svc::DataColumn);
            table.scrollTo(at);
            table.model()->setData(at, QStringLiteral("\\x41 edited"));
        });
    }
    edit.add(table, [&] { dialog.btnNewRow->click(); });
    edit.add(table, [&] { dialog.btnDeleteRow->click(); });
    edit.print("editing a cell, a new row");
    Steps select;
    select.add(table, [&] { table.selectAll(); });
    select.add(table, [&] { table.clearSelection(); });
    for (int i = 0; i < 10; ++i)
        select.add(table, [&] { table.selectRow((i * 99991) % n); });
    select.print("selecting");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rows = bench::argument(argc, argv, "--rows", 100000);
    const bool tenfold = bench::argument(argc, argv, "--tenfold", 1) != 0;
    const bool wide = bench::argument(argc, argv, "--wide", 1) != 0;
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    BenchPrompts prompts;
    setPrompts(&prompts);
    std::printf("load average %s\n", bench::loadAverage().constData());

    QWidget window;
    DialogHost host;
    host.window = &window;
    host.device = deviceContext(Country::Bulgaria);
    ScriptTesterDialog dialog(host);
    dialog.show();
    QCoreApplication::processEvents();

    const QString target = dir.filePath(QStringLiteral("target.xml"));
    const qint64 targetBytes = writeScript(target, rows, 0);
    Opened o = openInDialog(dialog, prompts, target);
    printOpen("the target", o, rows, targetBytes, readSeconds(target), 2, 100);

    if (wide) {
        const QString path = dir.filePath(QStringLiteral("wide.xml"));
        const qint64 bytes = writeScript(path, 0, 10 << 20);
        o = openInDialog(dialog, prompts, path);
        printOpen("one row of 10 MiB data", o, 1, bytes, readSeconds(path), 2, 100);
    }

    if (tenfold) {
        const QString path = dir.filePath(QStringLiteral("tenfold.xml"));
        const qint64 bytes = writeScript(path, rows * 10, 0);
        o = openInDialog(dialog, prompts, path);
        printOpen("ten times", o, rows * 10, bytes, readSeconds(path), 20, 1000);
    }

    std::printf("the view with %d rows:\n", dialog.table->rowCount());
    useTheView(dialog);
    prompts.path = dir.filePath(QStringLiteral("saved.xml"));
    QElapsedTimer t;
    t.start();
    bench::PeakMeter meter;
    dialog.btnSave->click();
    std::printf("  save: %.3f s, peak %+.1f MiB, %.1f MB written\n", bench::secondsSince(t), meter.grown() / 1048576.0,
                QFileInfo(prompts.path).size() / 1e6);
    t.restart();
    dialog.btnFileNew->click();
    std::printf("  new, the table emptied: %.3f s\n", bench::secondsSince(t));
    dialog.hide();
    setPrompts(nullptr);
    return 0;
}
