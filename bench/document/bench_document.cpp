// Prints the time of each document operation on 100,000 articles, and the
// time sqlite3's own ".import" takes for the same CSV file.
#include "document/documentview.h"
#include "document/interchange/interchange.h"
#include "document/store/docstore.h"
#include "document/wtablewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace doc;

namespace {
double since(QElapsedTimer& t)
{
    const double s = t.nsecsElapsed() / 1e9;
    t.restart();
    return s;
}
void report(const char* what, double s) { std::printf("%-34s %8.3f s\n", what, s); }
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
    std::printf("articles: %d\n", n);

    DocumentView view;
    WTableWidget table;
    table.setColumnCount(25);
    view.setTable(DocTable::Articles, &table, 0);
    view.context = DocContext::forCountry(6);
    DocumentData data;
    data[DocTable::Articles] = rows;
    QElapsedTimer t;
    t.start();
    const QString db = dir.filePath("bench.db");
    const SaveResult s = saveDocument(db, data);
    report("save (new file)", since(t));
    saveDocument(db, data);
    report("save (replacing the file)", since(t));
    LoadOptions o;
    o.shown = view.shownTables();
    const LoadResult l = openDocument(db, o);
    const double read = since(t);
    report("open: read the file", read);
    view.apply(l);
    const double fill = since(t);
    report("open: fill the tab", fill);
    report("open, total", read + fill);
    data = view.collect();
    report("save: read the tab", since(t));
    view.apply(l);
    report("fill the tab again", since(t));
    if (!s.ok || l.data[DocTable::Articles]->size() != n || data[DocTable::Articles]->size() != n)
        std::printf("round trip FAILED: %s\n", qPrintable(s.error));

    QStringList captions;
    for (int c = 0; c < 23; ++c)
        captions << QStringLiteral("C%1").arg(c);
    const QString xml = dir.filePath("bench.xml"), csv = dir.filePath("bench.csv");
    exportXml(Interchange::Articles, xml, captions, rows);
    report("XML export", since(t));
    const ImportResult xi = importXml(Interchange::Articles, xml);
    report("XML import", since(t));
    exportCsv(Interchange::Articles, csv, captions, rows, utf8TextCodec());
    report("CSV export", since(t));
    const ImportResult ci = importCsv(Interchange::Articles, csv, utf8TextCodec());
    report("CSV import", since(t));
    if (xi.rows.size() != n || ci.rows.size() != n)
        std::printf("interchange FAILED: %lld %lld\n", qint64(xi.rows.size()), qint64(ci.rows.size()));

    QProcess p;
    p.start(QStringLiteral("sqlite3"), {dir.filePath("import.db"), QStringLiteral(".mode csv"), QStringLiteral(".separator ;"),
                                        QStringLiteral(".import %1 articles").arg(csv)});
    t.restart();
    p.waitForFinished(-1);
    report("sqlite3 .import of the same CSV", since(t));
    return 0;
}
