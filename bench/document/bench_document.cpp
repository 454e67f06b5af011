// Prints the time of each document operation on 100,000 articles, and the
// time sqlite3's own ".import" takes for the same CSV file. Beside the wall
// time: the process's CPU time and the pages it touched for the first time
// (on a busy or virtual machine those two say more than the wall time).
// Then, side by side, Open against sqlite3 reading the same rows
// ("select * from articles" > /dev/null), the resident memory the tab takes
// against the memory of its texts, and the slowest single step of scrolling,
// sorting and selecting in the shown 100,000-row tab, each step painted.
#include "bench/benchfigures.h"
#include "document/documentview.h"
#include "document/interchange/interchange.h"
#include "document/store/docstore.h"
#include "document/wtablewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace doc;

namespace {
struct Usage
{
    double wall = 0, cpu = 0;
    long pages = 0;
    Usage &operator+=(const Usage &o)
    {
        wall += o.wall;
        cpu += o.cpu;
        pages += o.pages;
        return *this;
    }
};
Usage now(const QElapsedTimer &t)
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto secs = [](const timeval &v) { return v.tv_sec + v.tv_usec / 1e6; };
    return Usage{t.nsecsElapsed() / 1e9, secs(u.ru_utime) + secs(u.ru_stime), u.ru_minflt};
}
// The usage since the last call.
class Phase
{
public:
    Phase() { restart(); }
    void restart()
    {
        m_timer.start();
        m_last = now(m_timer);
    }
    Usage take()
    {
        const Usage n = now(m_timer);
        const Usage d{n.wall - m_last.wall, n.cpu - m_last.cpu, n.pages - m_last.pages};
        m_last = n;
        return d;
    }

private:
    QElapsedTimer m_timer;
    Usage m_last;
};
Usage report(const char *what, const Usage &u)
{
    std::printf("%-34s %8.3f s   cpu %7.3f s %8ld new pages\n", what, u.wall, u.cpu, u.pages);
    return u;
}

// Resident bytes of the process, after freed memory went back to the system.
qint64 residentBytes()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> v = f.readAll().split(' ');
    return v.size() > 1 ? v.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Wall seconds of sqlite3 writing every row of the table to /dev/null.
double sqliteSelect(const QString &db)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {db, QStringLiteral("select * from articles")});
    p.waitForFinished(-1);
    return p.exitCode() == 0 && p.exitStatus() == QProcess::NormalExit ? t.nsecsElapsed() / 1e9 : -1;
}

// The slowest and the mean of some steps, each one repainted at once as a user would see it.
struct Steps
{
    double worst = 0, total = 0;
    int count = 0;
    void add(double s)
    {
        worst = qMax(worst, s);
        total += s;
        ++count;
    }
    void print(const char *what) const
    {
        std::printf("%-34s %8.1f ms worst, %6.2f ms mean over %d steps (target: worst < 100 ms)\n", what, worst * 1e3,
                    count ? total * 1e3 / count : 0.0, count);
    }
};
template <class F> double painted(WTableWidget &table, F &&step)
{
    QElapsedTimer t;
    t.start();
    step();
    QCoreApplication::processEvents();
    table.viewport()->repaint();
    return t.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    DocRows rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        DocRow r = emptyRow(DocTable::Articles);
        r[0] = QString::number(i + 1);
        r[1] = QStringLiteral("Article name %1").arg(i);
        r[2] = QStringLiteral("Other %1").arg(i);
        r[3] = QStringLiteral("%1.%2").arg(i % 1000).arg(i % 100, 2, 10, QLatin1Char('0'));
        r[5] = QStringLiteral("A");
        r[6] = QStringLiteral("38%1").arg(i, 11, 10, QLatin1Char('0'));
        r[8] = QString::number(i % 60 + 1);
        r[12] = QStringLiteral("%1.000").arg(i % 500);
        rows.append(r);
    }
    std::printf("articles: %d (load average %s)\n", n, bench::loadAverage().constData());

    DocumentView view;
    WTableWidget table;
    view.context.country = Country::Bulgaria;
    view.setTable(DocTable::Articles, &table, 0);
    DocumentData data;
    data[DocTable::Articles] = rows;
    Phase t;
    const QString db = dir.filePath("bench.db");
    const SaveResult s = saveDocument(db, data);
    report("save (new file)", t.take());
    saveDocument(db, data);
    report("save (replacing the file)", t.take());
    LoadOptions o;
    o.shown = view.shownTables();
    o.packedOnly = true; // as Open does: the rows go into the tab as they are read
    const qint64 residentBefore = residentBytes();
    t.restart();
    LoadResult l = openDocument(db, o);
    Usage open = report("open: read the file", t.take());
    const bool opened =
        l.packed[tableIndex(DocTable::Articles)] && l.packed[tableIndex(DocTable::Articles)]->size() == n;
    // As Open does: the loaded rows move into the tab.
    view.apply(std::move(l));
    open += report("open: fill the tab", t.take());
    report("open, total", open);
    const qint64 residentAfter = residentBytes();
    const qint64 textBytes = view.texts(DocTable::Articles).textBytes();
    t.restart();
    const PackedDocument packed = view.collectPacked();
    report("save: read the tab", t.take());
    saveDocument(db, packed);
    report("save from the tab", t.take());
    data = view.collect(); // for the round-trip check below
    LoadResult again = openDocument(db, o);
    t.restart();
    view.apply(std::move(again));
    report("fill the tab again", t.take());
    DocRows expected = rows; // an opened article knows its device number (column 23)
    for (DocRow &r : expected)
        r[23] = r[0];
    if (!s.ok || !opened || data[DocTable::Articles]->size() != n || table.rowCount() != n
        || *data[DocTable::Articles] != expected)
        std::printf("round trip FAILED: %s\n", qPrintable(s.error));

    // Open against sqlite3 reading the same rows; the best of three runs each.
    double ours = 1e9, theirs = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer w;
        w.start();
        LoadResult again = openDocument(db, o);
        view.apply(std::move(again));
        ours = qMin(ours, w.nsecsElapsed() / 1e9);
        const double sq = sqliteSelect(db);
        if (sq > 0)
            theirs = qMin(theirs, sq);
    }
    std::printf("%-34s %8.3f s\n", "open into the tab (best of 3)", ours);
    std::printf("%-34s %8.3f s\n", "sqlite3 select * > /dev/null", theirs);
    std::printf("%-34s %8.2f (target <= 1.30)\n", "open / sqlite3", ours / theirs);
    std::printf("%-34s %8.1f MiB resident for %.1f MiB of texts: %.2f (target <= 2.00)\n", "memory of the tab",
                (residentAfter - residentBefore) / 1048576.0, textBytes / 1048576.0,
                double(residentAfter - residentBefore) / double(textBytes));

    QStringList captions;
    for (int c = 0; c < 23; ++c)
        captions << QStringLiteral("C%1").arg(c);
    const QString xml = dir.filePath("bench.xml"), csv = dir.filePath("bench.csv");
    t.restart();
    exportXml(Interchange::Articles, xml, captions, rows);
    report("XML export", t.take());
    exportXml(Interchange::Articles, xml, captions, view.texts(DocTable::Articles));
    report("XML export from the tab", t.take());
    const ImportResult xi = importXml(Interchange::Articles, xml);
    Usage xmlImport = report("XML import", t.take());
    exportCsv(Interchange::Articles, csv, captions, rows, utf8TextCodec());
    report("CSV export", t.take());
    exportCsv(Interchange::Articles, csv, captions, view.texts(DocTable::Articles), utf8TextCodec());
    report("CSV export from the tab", t.take());
    const ImportResult ci = importCsv(Interchange::Articles, csv, utf8TextCodec());
    Usage csvImport = report("CSV import", t.take());
    if (xi.rows.size() != n || ci.rows.size() != n)
        std::printf("interchange FAILED: %lld %lld\n", qint64(xi.rows.size()), qint64(ci.rows.size()));

    // sqlite3 in a process of its own: its processor time is the children's.
    const auto childrenCpu = [] {
        rusage u{};
        getrusage(RUSAGE_CHILDREN, &u);
        return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    const auto sqliteImport = [&] {
        QFile::remove(dir.filePath("import.db"));
        const double cpuBefore = childrenCpu();
        QProcess p;
        t.restart();
        p.start(QStringLiteral("sqlite3"),
                {dir.filePath("import.db"), QStringLiteral(".mode csv"), QStringLiteral(".separator ;"),
                 QStringLiteral(".import %1 articles").arg(csv)});
        p.waitForFinished(-1);
        return Usage{t.take().wall, childrenCpu() - cpuBefore, 0};
    };
    // Then the three by turns, so that each meets the same load; the best of three each.
    const auto best = [](Usage &b, const Usage &u) {
        b.wall = qMin(b.wall, u.wall);
        b.cpu = qMin(b.cpu, u.cpu);
    };
    Usage sqlite = sqliteImport();
    for (int i = 0; i < 2; ++i) {
        t.restart();
        importXml(Interchange::Articles, xml);
        best(xmlImport, t.take());
        importCsv(Interchange::Articles, csv, utf8TextCodec());
        best(csvImport, t.take());
        best(sqlite, sqliteImport());
    }
    std::printf("%-34s %8.3f s   cpu %7.3f s\n", "sqlite3 .import of the same CSV", sqlite.wall, sqlite.cpu);
    std::printf("%-34s %8.3f s   cpu %7.3f s\n", "XML import (best of 3)", xmlImport.wall, xmlImport.cpu);
    std::printf("%-34s %8.3f s   cpu %7.3f s\n", "CSV import (best of 3)", csvImport.wall, csvImport.cpu);
    // On a busy machine the processor times say more than the wall clock.
    std::printf("%-34s wall %5.2f, cpu %5.2f (target <= 1.50)\n", "XML import / sqlite3 .import",
                xmlImport.wall / sqlite.wall, xmlImport.cpu / sqlite.cpu);
    std::printf("%-34s wall %5.2f, cpu %5.2f (target <= 0.50)\n", "CSV import / sqlite3 .import",
                csvImport.wall / sqlite.wall, csvImport.cpu / sqlite.cpu);

    // The tab on screen, 1280 x 900 with the window's row height.
    table.resize(1280, 900);
    table.show();
    QCoreApplication::processEvents();
    table.viewport()->repaint(); // the first paint builds the glyph caches
    QScrollBar *bar = table.verticalScrollBar();
    Steps scroll;
    for (int i = 0; i < 200; ++i) // page by page down from the top
        scroll.add(painted(table, [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }));
    for (int i = 0; i < 50; ++i) // jumps across the whole table
        scroll.add(painted(table, [&] { bar->setValue(int(qint64(bar->maximum()) * ((i * 37) % 50) / 49)); }));
    scroll.add(painted(table, [&] { table.scrollToBottom(); }));
    scroll.add(painted(table, [&] { table.scrollToTop(); }));
    scroll.print("scrolling");
    Steps sort;
    for (int column : {1, 6, 3, 0}) {
        sort.add(painted(table, [&] { table.sortByColumn(column, Qt::AscendingOrder); }));
        sort.add(painted(table, [&] { table.sortByColumn(column, Qt::DescendingOrder); }));
    }
    sort.print("sorting (by name, barcode, price, number)");
    Steps select;
    QItemSelectionModel *sel = table.selectionModel();
    select.add(painted(table, [&] { table.selectAll(); }));
    select.add(painted(table, [&] { table.clearSelection(); }));
    for (int i = 0; i < 20; ++i)
        select.add(painted(table, [&] { table.selectRow((i * 4999) % n); }));
    // A shift-click from the top to the bottom, then what the drivers ask of each row.
    select.add(painted(table, [&] {
        sel->select(QItemSelection(table.model()->index(0, 0), table.model()->index(n - 1, 24)),
                    QItemSelectionModel::ClearAndSelect);
    }));
    int selectedRows = 0;
    select.add(painted(table, [&] {
        for (int r = 0; r < n; ++r)
            selectedRows += table.isCellSelected(r, 0) ? 1 : 0;
    }));
    select.print("selecting (all, rows, a range)");
    if (selectedRows != n)
        std::printf("selection FAILED: %d of %d rows\n", selectedRows, n);
    return 0;
}
