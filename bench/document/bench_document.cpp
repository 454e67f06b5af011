// Prints the time of each document operation on 100,000 articles, and the
// time sqlite3's own ".import" takes for the same CSV file. Beside the wall
// time: the process's CPU time and the pages it touched for the first time
// (on a busy or virtual machine those two say more than the wall time).
#include "bench/benchfigures.h"
#include "document/documentview.h"
#include "document/interchange/interchange.h"
#include "document/store/docstore.h"
#include "document/wtablewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

using namespace doc;

namespace {
struct Usage {
    double wall = 0, cpu = 0;
    long pages = 0;
    Usage& operator+=(const Usage& o)
    {
        wall += o.wall;
        cpu += o.cpu;
        pages += o.pages;
        return *this;
    }
};
Usage now(const QElapsedTimer& t)
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto secs = [](const timeval& v) { return v.tv_sec + v.tv_usec / 1e6; };
    return Usage{t.nsecsElapsed() / 1e9, secs(u.ru_utime) + secs(u.ru_stime), u.ru_minflt};
}
// The usage since the last call.
class Phase {
public:
    Phase() { restart(); }
    void restart()
    {
        timer_.start();
        last_ = now(timer_);
    }
    Usage take()
    {
        const Usage n = now(timer_);
        const Usage d{n.wall - last_.wall, n.cpu - last_.cpu, n.pages - last_.pages};
        last_ = n;
        return d;
    }

private:
    QElapsedTimer timer_;
    Usage last_;
};
Usage report(const char* what, const Usage& u)
{
    std::printf("%-34s %8.3f s   cpu %7.3f s %8ld new pages\n", what, u.wall, u.cpu, u.pages);
    return u;
}
} // namespace

int main(int argc, char** argv)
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
    table.setColumnCount(25);
    view.setTable(DocTable::Articles, &table, 0);
    view.context = DocContext::forCountry(6);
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
    LoadResult l = openDocument(db, o);
    Usage open = report("open: read the file", t.take());
    const bool opened = l.data[DocTable::Articles] && l.data[DocTable::Articles]->size() == n;
    // As Open does: the loaded rows move into the tab.
    view.apply(std::move(l));
    open += report("open: fill the tab", t.take());
    report("open, total", open);
    data = view.collect();
    report("save: read the tab", t.take());
    LoadResult again = openDocument(db, o);
    t.restart();
    view.apply(std::move(again));
    report("fill the tab again", t.take());
    if (!s.ok || !opened || data[DocTable::Articles]->size() != n || table.rowCount() != n)
        std::printf("round trip FAILED: %s\n", qPrintable(s.error));

    QStringList captions;
    for (int c = 0; c < 23; ++c)
        captions << QStringLiteral("C%1").arg(c);
    const QString xml = dir.filePath("bench.xml"), csv = dir.filePath("bench.csv");
    exportXml(Interchange::Articles, xml, captions, rows);
    report("XML export", t.take());
    const ImportResult xi = importXml(Interchange::Articles, xml);
    report("XML import", t.take());
    exportCsv(Interchange::Articles, csv, captions, rows, utf8TextCodec());
    report("CSV export", t.take());
    const ImportResult ci = importCsv(Interchange::Articles, csv, utf8TextCodec());
    report("CSV import", t.take());
    if (xi.rows.size() != n || ci.rows.size() != n)
        std::printf("interchange FAILED: %lld %lld\n", qint64(xi.rows.size()), qint64(ci.rows.size()));

    QProcess p;
    p.start(QStringLiteral("sqlite3"), {dir.filePath("import.db"), QStringLiteral(".mode csv"), QStringLiteral(".separator ;"),
                                        QStringLiteral(".import %1 articles").arg(csv)});
    t.restart();
    p.waitForFinished(-1);
    // Another process: only its wall time means something here.
    std::printf("%-34s %8.3f s\n", "sqlite3 .import of the same CSV", t.take().wall);
    return 0;
}
