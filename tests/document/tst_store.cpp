/*
 * Saves documents with saveDocument, reads them back with openDocument, and checks both the rows
 * returned and the SQLite file itself. The helpers build rows, make files with plain SQL, and look
 * into files over a connection of their own or with the sqlite3 tool, so a mistake made alike in
 * writing and reading still shows. A table left unset in the data is not part of a save, while one
 * set to no rows is saved as empty, and several tests rest on that difference. The last tests
 * check how a stored device row is matched with the device slots.
 */
#include "catalogue/devicecontext.h"
#include "catalogue/deviceslot.h"
#include "document/slotrecords.h"
#include "document/store/docstore.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using namespace doc;

namespace {

// Builds a full-width row from the few cells a test cares about; the others stay as emptyRow made
// them. Keys are column numbers counted from 0 and must lie inside the row, since cells are
// assigned and not appended. For example, {{0, "5"}, {1, "x"}} fills the first two columns.
DocRow row(DocTable t, const QMap<int, QString> &cells)
{
    DocRow r = emptyRow(t);
    for (auto it = cells.begin(); it != cells.end(); ++it)
        r[it.key()] = it.value();
    return r;
}

// Covers the whole content, so two equal hashes mean that a save did not touch a byte. An unopened
// file gives the hash of no bytes.
QByteArray fileHash(const QString &f)
{
    QFile file(f);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// Tables are not shown unless marked, and openDocument serves the shown ones, so most tests need
// them switched on first.
LoadOptions showAll()
{
    LoadOptions o;
    o.shown.fill(true);
    return o;
}

// Columns of a table as sqlite3 itself reports them.
QStringList sqliteColumns(const QString &file, const QString &table)
{
    // Uses the sqlite3 command-line program, which must be found on the search path, so the answer
    // does not depend on the code under test. If it can't be started the list is empty and the
    // comparison fails.
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {file, QStringLiteral("PRAGMA table_info(%1);").arg(table)});
    p.waitForFinished();
    QStringList cols;
    // The tool prints number, name, type and further fields between bars. A line such as
    // "0|id|INT|0||1" becomes "id INT"; the empty piece after the last line break is skipped.
    for (const QByteArray &line : p.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            cols << QString::fromUtf8(line.split('|').value(1)) + QLatin1Char(' ')
                    + QString::fromUtf8(line.split('|').value(2));
    return cols;
}

// A file made with plain SQLite statements, as another program could leave it.
bool makeFile(const QString &file, const QStringList &statements)
{
    // The data rows of a test reuse one file name, and CREATE TABLE would fail on a table left by
    // the row before.
    QFile::remove(file);
    bool ok = true;
    {
        // The connection has a name of its own, so it does not disturb others. The block around it
        // matters: the database and query objects have to be gone before removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery q(db);
        // After the first failure the remaining statements are skipped, and the false result
        // reaches the caller's QVERIFY.
        for (const QString &sql : statements)
            ok = ok && q.exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

// The schema text of a table as the file keeps it: each column's name, the
// white space after it and its type, joined by ", ".
struct SqlColumn
{
    const char *name;
    // Kept apart from the name because its exact blanks and tabs are part of what is compared.
    QString gap;
    const char *type;
};
// Joins name, gap and type as they stand. A column {"tax", tabs(2), "TEXT"} becomes "tax", two
// tabs, "TEXT", with no blank added in between.
QString createText(const char *table, std::initializer_list<SqlColumn> columns)
{
    QStringList defs;
    for (const SqlColumn &c : columns)
        defs << QLatin1String(c.name) + c.gap + QLatin1String(c.type);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(QLatin1String(table), defs.join(QStringLiteral(", ")));
}
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}
// Tabs come first, then the blanks: tabs(2, 1) is two tabs and one blank.
QString tabs(int n, int thenBlanks = 0)
{
    return QString(n, QLatin1Char('\t')) + blanks(thenBlanks);
}

// What a query of our own reads from the file: each row's values joined by
// "|", the values of `binds` in its placeholders.
QStringList queried(const QString &file, const QString &sql, const QVariantList &binds = {})
{
    // Stays empty when the file can't be opened or the statement fails, as well as when no row
    // matches, so a caller that expects rows notices all three.
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("query"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(sql);
            // Values go to the question marks in the order given.
            for (const QVariant &value : binds)
                q.addBindValue(value);
            if (q.exec())
                while (q.next()) {
                    // A NULL and an empty text look alike here, since both turn into an empty
                    // string. A test that must tell them apart asks for typeof() instead.
                    QStringList values;
                    for (int i = 0; i < q.record().count(); ++i)
                        values << q.value(i).toString();
                    rows << values.join(QLatin1Char('|'));
                }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("query"));
    return rows;
}

// The schema text sqlite_master holds for a table of the file.
QString storedSchema(const QString &file, const QString &table)
{
    // The name is bound as a value and compared exactly, letter case included. If the file has no
    // such table, value(0) turns the empty result into an empty string.
    return queried(file, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
        .value(0);
}

} // namespace

// The tests share one temporary folder but give their files different names, adding the table
// number or reusing one name across data rows where a save over an older file is harmless.
class TestStore : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString &n) const { return dir.filePath(n); }
    // A document of the one table.
    static SaveResult saveTable(const QString &file, int table, const DocRows &rows)
    {
        DocumentData d;
        // Only this table is set; the others stay unset, so the save does not concern them.
        d.tables[table] = rows;
        return saveDocument(file, d);
    }

private slots:
    void roundTrip_data();
    void roundTrip();
    void positionKeysInTheFile_data();
    void positionKeysInTheFile();
    void schemaAsSqliteSeesIt_data();
    void schemaAsSqliteSeesIt();
    void schemaTextAsStored_data();
    void schemaTextAsStored();
    void deptsSchemaText();
    void deviceRowKeepsEveryByte();
    void failedSaveLeavesOldFile();
    void absentTabsSurviveInFile();
    void unreadMarksTravelWithTheFile();
    void foreignObjectsAreNotRead_data();
    void foreignObjectsAreNotRead();
    void collidingKeysAreReported();
    void labelsAfterOpen();
    void paramsGetBuiltInCaptions();
    void openMissingFileCreatesNothing();
    void adoptStoredDevice_data();
    void adoptStoredDevice();
    void deviceRowOfSlots();
};

// Each row gives what is typed into a tab and what must come back after a save and an open. The
// two differ where a column is not stored, a key is normalised, or a row has no usable key.
void TestStore::roundTrip_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<DocRows>("in");
    QTest::addColumn<DocRows>("out");
    using T = DocTable;
    const T A = T::Articles;
    // An article needs a whole number up to 4294967295. The rows with "", "12a", "-1" and
    // 4294967296 are left out, and the largest value is kept. The number's own text is stored
    // beside the integer key, so "007" keeps its zeros, and column 23 is filled from it on
    // opening. Columns 17, 21 and 24 are not stored.
    QTest::newRow("articles: skips, 007, comma, device key")
        << int(A)
        << DocRows{row(A,
                       {{0, "007"},
                        {1, "Milk"},
                        {3, "12,50"},
                        {9, "cat"},
                        {12, "3"},
                        {17, "x"},
                        {21, "img"},
                        {24, " OK"}}),
                   row(A, {{0, ""}, {1, "no number"}}),
                   row(A, {{0, "12a"}}),
                   row(A, {{0, "-1"}}),
                   row(A, {{0, "4294967296"}}),
                   row(A, {{0, "4294967295"}, {1, "big"}})}
        << DocRows{row(A, {{0, "007"}, {1, "Milk"}, {3, "12,50"}, {9, "cat"}, {12, "3"}, {23, "007"}}),
                   row(A, {{0, "4294967295"}, {1, "big"}, {23, "4294967295"}})};
    const T D = T::Depts;
    // Here the number lives only in the INT key column, so "007" comes back as "7", unlike an
    // article number.
    QTest::newRow("depts: 11-14 and status not stored")
        << int(D)
        << DocRows{row(D, {{0, "007"}, {1, "Bread"}, {10, "r"}, {11, "c"}, {15, "m"}, {16, "p"}, {17, "err"}})}
        << DocRows{row(D, {{0, "7"}, {1, "Bread"}, {10, "r"}, {15, "m"}, {16, "p"}})};
    const T O = T::Opers;
    // Column 5 holds a counter and is lost, while column 12 comes back. The password "0000" sits
    // in a TEXT column and keeps its zeros.
    QTest::newRow("opers: refunds kept, counters dropped")
        << int(O) << DocRows{row(O, {{0, "07"}, {1, "Ann"}, {2, "0000"}, {4, "vat"}, {5, "9"}, {12, "z"}})}
        << DocRows{row(O, {{0, "7"}, {1, "Ann"}, {2, "0000"}, {4, "vat"}, {12, "z"}})};
    const T L = T::Lines;
    // The caption in column 0 decides whether a line is stored but is not itself written. It comes
    // back empty because roundTrip() switches the caption maker off.
    QTest::newRow("lines: keyed by position, empty caption skipped")
        << int(L)
        << DocRows{row(L, {{0, "H1"}, {1, "a"}}), row(L, {{0, ""}, {1, "lost"}}), row(L, {{0, "H3"}, {1, "c"}})}
        << DocRows{row(L, {{1, "a"}}), row(L, {{1, "c"}})};
    const T X = T::Taxes;
    // The key of this table is the label as text, so an empty label is a valid key and the second
    // row survives.
    QTest::newRow("taxes: empty label stored") << int(X) << DocRows{row(X, {{0, "A"}, {1, "20"}}), row(X, {})}
                                               << DocRows{row(X, {{0, "A"}, {1, "20"}}), row(X, {})};
    const T P = T::Payments;
    // SQLite's INT affinity converts text that looks like a number and leaves other text alone.
    // Therefore "07" becomes 7, while "x" is stored as the text it is and its row is kept.
    QTest::newRow("payments: text key, 07 becomes 7")
        << int(P) << DocRows{row(P, {{0, "07"}, {1, "Cash"}, {2, "1"}, {3, "0"}}), row(P, {{0, "x"}, {1, "Card"}})}
        << DocRows{row(P, {{0, "7"}, {1, "Cash"}, {2, "1"}, {3, "0"}}), row(P, {{0, "x"}, {1, "Card"}})};
    const T K = T::Packings;
    // Unlike a payment, a packing whose number is not numeric is skipped, so the row "y" does not
    // return.
    QTest::newRow("packings") << int(K)
                              << DocRows{row(K, {{0, "05"}, {1, "1.5"}, {2, "a"}, {5, "d"}}), row(K, {{0, "y"}})}
                              << DocRows{row(K, {{0, "5"}, {1, "1.5"}, {2, "a"}, {5, "d"}})};
    const T B = T::BuyersTins;
    // The key is the row's place, and the row without a number in column 0 is left out. Column 7
    // is not stored; opening fills it with the number again, as "111" shows.
    QTest::newRow("buyers: position key, tin copied to 7")
        << int(B)
        << DocRows{row(B, {{0, "111"}, {1, "l1"}, {3, "ph"}, {6, "l6"}}), row(B, {{1, "skipped"}}),
                   row(B, {{0, "333"}})}
        << DocRows{row(B, {{0, "111"}, {1, "l1"}, {3, "ph"}, {6, "l6"}, {7, "111"}}), row(B, {{0, "333"}, {7, "333"}})};
    const T C = T::Currencies;
    // Column 7 is rebuilt from the id on opening, so the typed "9" gives way to "2".
    QTest::newRow("currencies: id to 7") << int(C) << DocRows{row(C, {{0, "2"}, {1, "EUR"}, {6, "p2"}, {7, "9"}})}
                                         << DocRows{row(C, {{0, "2"}, {1, "EUR"}, {6, "p2"}, {7, "2"}})};
    const T M = T::Measures;
    QTest::newRow("measures") << int(M) << DocRows{row(M, {{0, "03"}, {1, "kg"}, {2, "3"}}), row(M, {{1, "no id"}})}
                              << DocRows{row(M, {{0, "3"}, {1, "kg"}, {2, "3"}})};
    const T AT = T::AdditionalTaxes;
    // Both the id and the name are needed: the row with only "2" and the row with only "n" are
    // dropped.
    QTest::newRow("additional taxes: name required")
        << int(AT) << DocRows{row(AT, {{0, "1"}, {1, "Tourist"}}), row(AT, {{0, "2"}}), row(AT, {{1, "n"}})}
        << DocRows{row(AT, {{0, "1"}, {1, "Tourist"}})};
    const T TX = T::Texts;
    QTest::newRow("comment lines") << int(TX) << DocRows{row(TX, {{0, "1"}, {1, "Thanks"}})}
                                   << DocRows{row(TX, {{0, "1"}, {1, "Thanks"}})};
    const T R = T::Routes;
    // The text in column 1 does not reach the file. Column 22 receives the number in its
    // normalised form, "7" and not "007".
    QTest::newRow("routes: number to 22")
        << int(R) << DocRows{row(R, {{0, "007"}, {1, "pw"}, {2, "5 - Central"}, {3, "b"}, {21, "z"}})}
        << DocRows{row(R, {{0, "7"}, {2, "5 - Central"}, {3, "b"}, {21, "z"}, {22, "7"}})};
    const T S = T::Stations;
    QTest::newRow("stations: number to 2") << int(S) << DocRows{row(S, {{0, "3"}, {1, "Airport"}})}
                                           << DocRows{row(S, {{0, "3"}, {1, "Airport"}, {2, "3"}})};
    const T DI = T::Discounts;
    QTest::newRow("discounts") << int(DI) << DocRows{row(DI, {{0, "1"}, {1, "t"}, {2, "12,50"}})}
                               << DocRows{row(DI, {{0, "1"}, {1, "t"}, {2, "12,50"}})};
    const T RP = T::RoutePrices;
    // Both rows carry route number 1 and both survive, because the key comes from the place and
    // not from the route. The row without a route number is dropped.
    QTest::newRow("route prices: position key, route number test")
        << int(RP) << DocRows{row(RP, {{0, "1"}, {3, "a"}}), row(RP, {{1, "gone"}}), row(RP, {{0, "1"}, {3, "c"}})}
        << DocRows{row(RP, {{0, "1"}, {3, "a"}}), row(RP, {{0, "1"}, {3, "c"}})};
    const T PK = T::ParkingInfo;
    // Columns 3 and 4 are declared INT, so "05" loses its zero, whereas "ab" can't be converted
    // and stays text.
    QTest::newRow("parking: INT columns")
        << int(PK) << DocRows{row(PK, {{0, "1"}, {3, "05"}, {4, "30"}}), row(PK, {{0, "2"}, {3, "ab"}})}
        << DocRows{row(PK, {{0, "1"}, {3, "5"}, {4, "30"}}), row(PK, {{0, "2"}, {3, "ab"}})};
    const T G = T::GprsParameters;
    // The table has room for the id, name and value only, so column 3 is lost.
    QTest::newRow("communication parameters")
        << int(G) << DocRows{row(G, {{0, "1"}, {1, "APN"}, {2, "net"}, {3, "st"}})}
        << DocRows{row(G, {{0, "1"}, {1, "APN"}, {2, "net"}})};
}

void TestStore::roundTrip()
{
    QFETCH(int, table);
    QFETCH(DocRows, in);
    QFETCH(DocRows, out);
    const QString f = path(QStringLiteral("rt%1.db").arg(table));
    const SaveResult s = saveTable(f, table, in);
    QVERIFY2(s.ok, qPrintable(s.error));
    LoadOptions o = showAll();
    // With a caption function set, openDocument could fill column 0 of the lines, and the expected
    // rows would depend on its wording.
    o.lineCaption = nullptr;
    const LoadResult l = openDocument(f, o);
    QVERIFY(l.ok);
    // Checked before the dereference below, since an absent table would make that undefined
    // behaviour.
    QVERIFY(l.data.tables[table].has_value());
    QCOMPARE(*l.data.tables[table], out);
}

void TestStore::positionKeysInTheFile_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<DocRows>("in");
    QTest::addColumn<QString>("select");
    QTest::addColumn<QStringList>("stored");
    using T = DocTable;
    // The second row of each is skipped; the third keeps its place's key.
    const T B = T::BuyersTins;
    // The place is counted before rows are skipped: the third buyer keeps id 3 although it is the
    // second one written.
    const DocRows buyers{row(B, {{0, "111"}}), row(B, {{1, "no number"}}), row(B, {{0, "333"}})};
    QTest::newRow("buyers from 1") << int(B) << buyers << "SELECT id, nametin FROM buyerstin ORDER BY id"
                                   << QStringList{"1|111", "3|333"};
    const T L = T::Lines;
    // Lines count from 0, so the third one has id 2, where the third buyer has 3.
    const DocRows lines{row(L, {{0, "H1"}, {1, "a"}}), row(L, {{1, "b"}}), row(L, {{0, "H3"}, {1, "c"}})};
    QTest::newRow("lines from 0") << int(L) << lines << "SELECT id, lineText FROM logoLines ORDER BY id"
                                  << QStringList{"0|a", "2|c"};
    const T RP = T::RoutePrices;
    // A route number that is not numeric, such as "x", makes the row unusable just as an empty one
    // does.
    const DocRows prices{row(RP, {{0, "4"}, {3, "1.50"}}), row(RP, {{0, "x"}}), row(RP, {{0, "5"}, {3, "2.00"}})};
    QTest::newRow("route prices from 1") << int(RP) << prices
                                         << "SELECT id, route_no FROM ticket_route_prices ORDER BY id"
                                         << QStringList{"1|4", "3|5"};
}

// Keys made from a row's place, read from the file with SQL of our own: a
// key one off would still open into the same tab.
void TestStore::positionKeysInTheFile()
{
    QFETCH(int, table);
    QFETCH(DocRows, in);
    QFETCH(QString, select);
    QFETCH(QStringList, stored);
    const QString f = path(QStringLiteral("keys%1.db").arg(table));
    const SaveResult s = saveTable(f, table, in);
    QVERIFY2(s.ok, qPrintable(s.error));
    // The statements sort by id, so the order is certain, and the key and the content are compared
    // together as "3|333".
    QCOMPARE(queried(f, select), stored);
}

// Names, types and column order all count, because the lists are compared as they stand. White
// space does not show up here; the tests of the schema text look at that.
void TestStore::schemaAsSqliteSeesIt_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("articles") << int(DocTable::Articles)
                              << QStringList{"id INT",      "artnumber TEXT", "name TEXT",   "nameKZ TEXT",
                                             "price TEXT",  "price_buy TEXT", "tax TEXT",    "barcode TEXT",
                                             "NTIN TEXT",   "dept TEXT",      "excise TEXT", "flag TEXT",
                                             "stqty TEXT",  "category TEXT",  "selqty TEXT", "selsum TEXT",
                                             "refqty TEXT", "refsum TEXT"};
    QTest::newRow("depts") << int(DocTable::Depts)
                           << QStringList{"id INT",      "name TEXT",    "price TEXT",    "tax TEXT",    "digits TEXT",
                                          "stqty TEXT",  "selsum TEXT",  "perqty TEXT",   "persum TEXT", "refqty TEXT",
                                          "refsum TEXT", "measure TEXT", "pricetype TEXT"};
    QTest::newRow("opers") << int(DocTable::Opers)
                           << QStringList{"id INT",
                                          "name TEXT",
                                          "pass TEXT",
                                          "newpass TEXT",
                                          "oper_vat_no TEXT",
                                          "oper_refund_on_claim TEXT",
                                          "oper_refund_on_error TEXT",
                                          "oper_refund_other TEXT"};
    QTest::newRow("taxes") << int(DocTable::Taxes) << QStringList{"name TEXT", "value TEXT"};
    QTest::newRow("buyerstin") << int(DocTable::BuyersTins)
                               << QStringList{"id INT",     "line1 TEXT", "line2 TEXT", "nametin TEXT",
                                              "phone TEXT", "line4 TEXT", "line5 TEXT", "line6 TEXT"};
    QStringList routes{"id INT"};
    for (int n = 1; n <= 20; ++n)
        routes << QStringLiteral("station%1 TEXT").arg(n);
    QTest::newRow("ticket_routes") << int(DocTable::Routes) << routes;
    QTest::newRow("parking_info") << int(
        DocTable::ParkingInfo) << QStringList{"id INT", "parking_name TEXT", "price TEXT", "dept INT", "minutes INT"};
    QTest::newRow("ticket_route_prices") << int(
        DocTable::RoutePrices) << QStringList{"id INT", "route_no INT", "station1 TEXT", "station2 TEXT", "price TEXT"};
    // The device row is not one of the document tables, so -1 takes the place of a table number.
    QTest::newRow("device") << -1 << QStringList{"devnum TEXT",   "fiscnum TEXT",  "bulstat TEXT",  "firmver TEXT",
                                                 "firmdate TEXT", "firmtime TEXT", "checksum TEXT", "device INT",
                                                 "country INT",   "prnline INT",   "cmtline INT",   "namelen INT",
                                                 "paymslen INT",  "deptscnt INT",  "artcscnt INT",  "operscnt INT",
                                                 "taxescnt INT",  "paymscnt INT",  "fuelscnt INT",  "grlogo_w INT",
                                                 "grlogo_h INT"};
}

void TestStore::schemaAsSqliteSeesIt()
{
    QFETCH(int, table);
    QFETCH(QStringList, columns);
    DocumentData d;
    // Set to no rows rather than left unset, so that the save creates the table of each kind and
    // the file holds the complete schema.
    for (auto &t : d.tables)
        t = DocRows{};
    d.device = DeviceRecord{};
    const QString f = path(QStringLiteral("schema.db"));
    QVERIFY(saveDocument(f, d).ok);
    // The index is turned into a table name only when it is not negative; tableAt() must not be
    // called with the device's -1.
    const QString name =
        table < 0 ? QStringLiteral("device") : QString::fromLatin1(tableShape(tableAt(table)).sqlTable);
    QCOMPARE(sqliteColumns(f, name), columns);
}

// Other programs read the schema text itself: every blank and tab after a
// column's name stays as the files have always had it.
void TestStore::schemaTextAsStored_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("schema");
    // A shorthand for the schemas whose names and types are parted by single blanks. The tables
    // with irregular gaps go through createText().
    const auto text = [](const char *t) { return QString::fromLatin1(t); };
    QTest::newRow("sysparams") << int(DocTable::Params)
                               << text("CREATE TABLE IF NOT EXISTS sysparams (id INT PRIMARY KEY, name1 TEXT, name2 "
                                       "TEXT, value TEXT)");
    // The gaps follow no rule that could be computed: two tabs after "name", two blanks after
    // "price_buy", seven after "NTIN". They are therefore spelled out column by column.
    QTest::newRow("articles") << int(DocTable::Articles)
                              << createText("articles",
                                            {{"id", blanks(9), "INT PRIMARY KEY"},
                                             {"artnumber", tabs(1), "TEXT"},
                                             {"name", tabs(2), "TEXT"},
                                             {"nameKZ", tabs(2), "TEXT"},
                                             {"price", tabs(2), "TEXT"},
                                             {"price_buy", blanks(2), "TEXT"},
                                             {"tax", tabs(2), "TEXT"},
                                             {"barcode", tabs(1), "TEXT"},
                                             {"NTIN", blanks(7), "TEXT"},
                                             {"dept", tabs(2), "TEXT"},
                                             {"excise", tabs(2), "TEXT"},
                                             {"flag", tabs(2), "TEXT"},
                                             {"stqty", tabs(2), "TEXT"},
                                             {"category", tabs(1), "TEXT"},
                                             {"selqty", blanks(5), "TEXT"},
                                             {"selsum", tabs(2), "TEXT"},
                                             {"refqty", tabs(2), "TEXT"},
                                             {"refsum", blanks(5), "TEXT"}});
    // Here several gaps mix tabs with a closing blank, which is what the second argument of tabs()
    // is for.
    QTest::newRow("opers") << int(DocTable::Opers)
                           << createText("opers",
                                         {{"id", blanks(10), "INT PRIMARY KEY"},
                                          {"name", tabs(2, 1), "TEXT"},
                                          {"pass", tabs(2, 1), "TEXT"},
                                          {"newpass", tabs(1, 1), "TEXT"},
                                          {"oper_vat_no", blanks(1), "TEXT"},
                                          {"oper_refund_on_claim", tabs(1, 1), "TEXT"},
                                          {"oper_refund_on_error", tabs(1, 1), "TEXT"},
                                          {"oper_refund_other", blanks(7), "TEXT"}});
    QTest::newRow("logoLines") << int(DocTable::Lines)
                               << text("CREATE TABLE IF NOT EXISTS logoLines (id INT PRIMARY KEY, lineText TEXT)");
    QTest::newRow("taxes") << int(DocTable::Taxes)
                           << text("CREATE TABLE IF NOT EXISTS taxes (name TEXT PRIMARY KEY, value TEXT)");
    QTest::newRow("payments") << int(DocTable::Payments)
                              << text("CREATE TABLE IF NOT EXISTS payments (id INT PRIMARY KEY, name TEXT, value TEXT, "
                                      "rounding TEXT)");
    QTest::newRow("packings") << int(DocTable::Packings)
                              << text("CREATE TABLE IF NOT EXISTS packings (id INT PRIMARY KEY, name TEXT, qty1 TEXT, "
                                      "qty2 TEXT, qty3 TEXT, qty4 TEXT)");
    QTest::newRow("buyerstin") << int(DocTable::BuyersTins)
                               << text("CREATE TABLE IF NOT EXISTS buyerstin (id INT PRIMARY KEY, line1 TEXT, line2 "
                                       "TEXT, nametin TEXT, phone TEXT, line4 TEXT, line5 TEXT, line6 TEXT)");
    QTest::newRow("comment_lines") << int(
        DocTable::Texts) << text("CREATE TABLE IF NOT EXISTS comment_lines (id INT PRIMARY KEY, comment_data TEXT)");
    QTest::newRow("measuring_units") << int(DocTable::Measures)
                                     << text("CREATE TABLE IF NOT EXISTS measuring_units (id INT PRIMARY KEY, "
                                             "measure_name TEXT, decimal_point TEXT)");
    QTest::newRow("additional_taxes")
        << int(DocTable::AdditionalTaxes)
        << text("CREATE TABLE IF NOT EXISTS additional_taxes (id INT PRIMARY KEY, name TEXT)");
    QTest::newRow("currencies") << int(DocTable::Currencies)
                                << text("CREATE TABLE IF NOT EXISTS currencies (id INT PRIMARY KEY, name TEXT, base "
                                        "TEXT, rate1 TEXT, rate2 TEXT, percent1 TEXT, percent2 TEXT)");
    // Twenty station columns follow the id. The closing bracket is added where the row is made,
    // once the loop is done.
    QString routes = QStringLiteral("CREATE TABLE IF NOT EXISTS ticket_routes (id INT PRIMARY KEY");
    for (int n = 1; n <= 20; ++n)
        routes += QStringLiteral(", station%1 TEXT").arg(n);
    QTest::newRow("ticket_routes") << int(DocTable::Routes) << routes + QLatin1Char(')');
    QTest::newRow("ticket_stations") << int(
        DocTable::Stations) << text("CREATE TABLE IF NOT EXISTS ticket_stations (id INT PRIMARY KEY, name TEXT)");
    QTest::newRow("ticket_discounts") << int(DocTable::Discounts)
                                      << text("CREATE TABLE IF NOT EXISTS ticket_discounts (id INT PRIMARY KEY, name "
                                              "TEXT, value TEXT)");
    QTest::newRow("ticket_route_prices") << int(DocTable::RoutePrices)
                                         << text("CREATE TABLE IF NOT EXISTS ticket_route_prices (id INT PRIMARY KEY, "
                                                 "route_no INT, station1 TEXT, station2 TEXT, price TEXT)");
    QTest::newRow("parking_info") << int(DocTable::ParkingInfo)
                                  << text("CREATE TABLE IF NOT EXISTS parking_info (id INT PRIMARY KEY, parking_name "
                                          "TEXT, price TEXT, dept INT, minutes INT)");
    QTest::newRow("gprsparameters") << int(DocTable::GprsParameters)
                                    << text("CREATE TABLE IF NOT EXISTS gprsparameters (id INT PRIMARY KEY, name TEXT, "
                                            "value TEXT)");
}

void TestStore::schemaTextAsStored()
{
    QFETCH(int, table);
    QFETCH(QString, schema);
    DocumentData d;
    // One empty table is enough to have its CREATE statement run and recorded.
    d.tables[table] = DocRows{};
    const QString f = path(QStringLiteral("schematext%1.db").arg(table));
    QVERIFY(saveDocument(f, d).ok);
    // Checks the statement the program builds, and then below what SQLite recorded from it, so
    // that a difference points to the right side.
    QCOMPARE(createStatement(tableAt(table)), schema);
    // SQLite keeps the statement from the table's name on, without "IF NOT EXISTS".
    QCOMPARE(storedSchema(f, QString::fromLatin1(tableShape(tableAt(table)).sqlTable)),
             QString(schema).remove(QStringLiteral("IF NOT EXISTS ")));
}

// The departments' schema: a run of blanks after "id", a tab between every
// other name and its type.
void TestStore::deptsSchemaText()
{
    DocumentData d;
    d[DocTable::Depts] = DocRows{};
    const QString f = path(QStringLiteral("deptsschema.db"));
    QVERIFY(saveDocument(f, d).ok);
    // The number of blanks after "id" is left open by the plus sign, which asks for one or more.
    // The other gaps are exactly one tab.
    QStringList defs{QStringLiteral("id +INT PRIMARY KEY")};
    for (const char *name : {"name", "price", "tax", "digits", "stqty", "selsum", "perqty", "persum", "refqty",
                             "refsum", "measure", "pricetype"})
        defs << QLatin1String(name) + QStringLiteral("\tTEXT");
    // The brackets are escaped because the text is a regular expression, and the anchors at both
    // ends rule out extra columns. The phrase "IF NOT EXISTS" is missing since SQLite does not
    // keep it.
    const QRegularExpression schema(
        QStringLiteral("^CREATE TABLE depts \\(%1\\)$").arg(defs.join(QStringLiteral(", "))));
    const QString stored = storedSchema(f, QStringLiteral("depts"));
    QVERIFY2(schema.match(stored).hasMatch(), qPrintable(stored));
}

// The texts of the device row are raw bytes from the device. They may hold zero bytes or bytes
// that are no valid UTF-8, and they have to survive a save unchanged.
void TestStore::deviceRowKeepsEveryByte()
{
    DeviceRecord dev;
    // The length is given because the constructor would otherwise stop at the zero byte. It counts
    // 5 bytes before it, the zero itself and 4 after it, 10 in all.
    dev.devnum = QByteArray("DT123\0tail", 10);
    dev.fiscnum = "02000001";
    // The first two bytes can't occur in UTF-8, so a detour through a QString could alter them.
    dev.firmver = QByteArray("\xC0\xFF\x00x", 4);
    dev.bulstat = "BG123";
    dev.device = 7;
    dev.country = countryCode(Country::Bulgaria);
    dev.deptscnt = 60;
    dev.grlogo_h = 96;
    DocumentData d;
    d.device = dev;
    const QString f = path(QStringLiteral("dev.db"));
    QVERIFY(saveDocument(f, d).ok);
    QVERIFY(saveDocument(f, d).ok); // twice: still one row
    const LoadResult l = openDocument(f, showAll());
    QVERIFY(l.data.device.has_value());
    // Compares whole records, so the fields left at their defaults must come back unchanged too.
    QCOMPARE(*l.data.device, dev);
    QProcess p;
    // Asks SQLite itself for the stored type. As a blob the value has its full length of 10, while
    // length() of a text would stop counting at the zero byte.
    p.start(QStringLiteral("sqlite3"),
            {f, QStringLiteral("SELECT count(*), typeof(devnum), length(devnum) FROM device;")});
    p.waitForFinished();
    QCOMPARE(p.readAllStandardOutput().trimmed(), QByteArray("1|blob|10"));
    // Empty cells are empty texts for other readers of the file, not NULL.
    DocumentData a;
    // Only the number is filled in, so the name and refsum columns show how an empty cell is
    // written. The id arrives as a real integer although the cell holds text.
    a[DocTable::Articles] = DocRows{row(DocTable::Articles, {{0, "1"}})};
    QVERIFY(saveDocument(f, a).ok);
    QProcess q;
    q.start(QStringLiteral("sqlite3"),
            {f, QStringLiteral("SELECT typeof(id), typeof(name), typeof(refsum) FROM articles;")});
    q.waitForFinished();
    QCOMPARE(q.readAllStandardOutput().trimmed(), QByteArray("integer|text|text"));
}

// A save either takes effect as a whole or not at all. The articles in the second document are
// fine, yet they must not reach the file when the payments fail.
void TestStore::failedSaveLeavesOldFile()
{
    const QString f = path(QStringLiteral("old.db"));
    DocumentData good;
    good[DocTable::Payments] = DocRows{row(DocTable::Payments, {{0, "0"}, {1, "Cash"}})};
    good[DocTable::Articles] = DocRows{row(DocTable::Articles, {{0, "1"}, {1, "Old"}})};
    QVERIFY(saveDocument(f, good).ok);
    const QByteArray before = fileHash(f);

    DocumentData bad;
    bad[DocTable::Articles] = DocRows{row(DocTable::Articles, {{0, "1"}, {1, "New"}})};
    // Two payments numbered 3 and 03 collide on the integer key.
    bad[DocTable::Payments] = DocRows{row(DocTable::Payments, {{0, "3"}}), row(DocTable::Payments, {{0, "03"}})};
    const SaveResult s = saveDocument(f, bad);
    QVERIFY(!s.ok);
    // The message names the step that failed and the row, counted from 1: "03" is the second
    // payment and becomes the same integer as "3".
    QVERIFY2(s.error.startsWith(QStringLiteral("dbSavePayments : INSERT INTO failed")), qPrintable(s.error));
    QVERIFY(s.error.contains(QStringLiteral("Row 2")));
    QCOMPARE(fileHash(f), before);
    // Looks for leftovers beside the document, hidden ones included. A temporary copy or journal
    // whose name contains "old.db" would raise the count above 1.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("old.db")).size(), 1);
}

// A program that does not show some tab must not erase that tab's data when it saves into a file
// which has it.
void TestStore::absentTabsSurviveInFile()
{
    const QString f = path(QStringLiteral("partial.db"));
    DocumentData first;
    first[DocTable::Stations] = DocRows{row(DocTable::Stations, {{0, "1"}, {1, "A"}})};
    first[DocTable::Articles] = DocRows{row(DocTable::Articles, {{0, "1"}, {1, "X"}})};
    QVERIFY(saveDocument(f, first).ok);
    DocumentData second;
    // Set but empty, which means that the user has no articles: the stored one must go. The
    // stations are not set at all, so theirs must stay.
    second[DocTable::Articles] = DocRows{};
    QVERIFY(saveDocument(f, second).ok);
    const LoadResult l = openDocument(f, showAll());
    QCOMPARE(l.data[DocTable::Stations]->size(), 1);
    QCOMPARE(l.data[DocTable::Articles]->size(), 0);
    QCOMPARE(l.data[DocTable::Opers]->size(), 0); // not in the file: an empty tab
}

// The rows whose read failed are named in the program's own table: back on
// Open; a table saved again takes its new marks, one kept from the old file
// keeps its own; the document tables stay as other readers know them.
void TestStore::unreadMarksTravelWithTheFile()
{
    const QString f = path(QStringLiteral("marks.db"));
    // PackedDocument holds its tables as TextRows, which need the number of columns stated; it is
    // taken from the table's own shape so that the two can't disagree.
    const auto packed = [](DocTable t, const DocRows &rows) {
        return TextRows::fromDocRows(tableShape(t).columns, rows);
    };
    PackedDocument d;
    d.tables[tableIndex(DocTable::Depts)] =
        packed(DocTable::Depts, {row(DocTable::Depts, {{0, "1"}, {1, "Bread"}}), row(DocTable::Depts, {{0, "2"}})});
    d.tables[tableIndex(DocTable::Texts)] = packed(DocTable::Texts, {row(DocTable::Texts, {{0, "1"}, {1, "NOTE"}})});
    // A mark pairs the text of the row's key with a number. Both parts must come back, so the two
    // tables use different values, 1 and 2.
    d.unread[tableIndex(DocTable::Depts)] = {{QStringLiteral("2"), 1}};
    d.unread[tableIndex(DocTable::Texts)] = {{QStringLiteral("1"), 2}};
    QVERIFY(saveDocument(f, d).ok);
    LoadResult l = openDocument(f, showAll());
    QCOMPARE(l.unread[tableIndex(DocTable::Depts)], (QVector<UnreadRow>{{QStringLiteral("2"), 1}}));
    QCOMPARE(l.unread[tableIndex(DocTable::Texts)], (QVector<UnreadRow>{{QStringLiteral("1"), 2}}));
    // The marked row is still a row of the table; the mark does not hide it.
    QCOMPARE(l.data[DocTable::Depts]->size(), 2);

    // The departments saved again, read in full this time; the texts not shown.
    PackedDocument again;
    // Only the departments are set this time, and without marks. Their old mark has to vanish,
    // while the texts are kept from the old file together with theirs.
    again.tables[tableIndex(DocTable::Depts)] = d.tables[tableIndex(DocTable::Depts)];
    QVERIFY(saveDocument(f, again).ok);
    l = openDocument(f, showAll());
    QVERIFY(l.unread[tableIndex(DocTable::Depts)].isEmpty());
    QCOMPARE(l.unread[tableIndex(DocTable::Texts)], (QVector<UnreadRow>{{QStringLiteral("1"), 2}}));
    // A tab not shown gets no marks.
    LoadOptions some;
    // Starts from default options, so just this one table is shown.
    some.shown[tableIndex(DocTable::Depts)] = true;
    QVERIFY(openDocument(f, some).unread[tableIndex(DocTable::Texts)].isEmpty());
}

// Only real tables of our layout are read. A view under a table's name
// (here one that never ends) is not run; a table of other columns loads
// empty; both are named, and a save that would replace them is known to
// (the caller asks). Saving replaces them with real tables, read back.
void TestStore::foreignObjectsAreNotRead_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("unread");
    // The recursive part has no end condition, so a query that has to read the whole view would
    // not finish. The view offers the article columns from artnumber to refsum, so those names
    // alone don't give it away; the object's type must be checked before it is read.
    const QString endless = QStringLiteral(
        "CREATE VIEW articles AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
        "SELECT x AS artnumber, 'a' AS name, '' AS nameKZ, '1.00' AS price, '' AS price_buy, 'A' AS tax, "
        "'' AS barcode, '' AS NTIN, '1' AS dept, '' AS excise, '' AS flag, '' AS stqty, '' AS category, "
        "'' AS selqty, '' AS selsum, '' AS refqty, '' AS refsum FROM n");
    QTest::newRow("endless view") << QStringList{endless} << int(DocTable::Articles)
                                  << QStringLiteral("articles: not a table");
    // SQLite ignores letter case in table names, so "Opers" occupies the name "opers". The report
    // uses the program's spelling.
    QTest::newRow("view in another case") << QStringList{QStringLiteral("CREATE VIEW Opers AS SELECT 1 AS id")}
                                          << int(DocTable::Opers) << QStringLiteral("opers: not a table");
    // Indexes and tables share one set of names in SQLite. This index would block the creation of
    // a table called taxes, so it counts as a foreign object too.
    QTest::newRow("index under the name")
        << QStringList{QStringLiteral("CREATE TABLE other (a TEXT)"), QStringLiteral("CREATE INDEX taxes ON other (a)")}
        << int(DocTable::Taxes) << QStringLiteral("taxes: not a table");
    QTest::newRow("another version's columns")
        << QStringList{QStringLiteral("CREATE TABLE depts (id INT PRIMARY KEY, title TEXT, rate REAL)"),
                       QStringLiteral("INSERT INTO depts VALUES (1, 'Food', 9.5)")}
        << int(DocTable::Depts)
        << QStringLiteral("depts: other columns than this program writes (a file of another version)");
    // The device row has no table number, so -1 sends the checks below to the device instead of to
    // a tab.
    QTest::newRow("device of another version")
        << QStringList{QStringLiteral("CREATE TABLE device (serial TEXT)")} << -1
        << QStringLiteral("device: other columns than this program writes (a file of another version)");
}

void TestStore::foreignObjectsAreNotRead()
{
    QFETCH(QStringList, statements);
    QFETCH(int, table);
    QFETCH(QString, unread);
    const QString f = path(QStringLiteral("foreign.db"));
    // A good table beside the foreign object is read as always.
    QVERIFY(
        makeFile(f,
                 statements
                     + QStringList{QStringLiteral("CREATE TABLE packings (id INT PRIMARY KEY, name TEXT, qty1 TEXT, "
                                                  "qty2 TEXT, qty3 TEXT, qty4 TEXT)"),
                                   QStringLiteral("INSERT INTO packings VALUES (4, '2.50', '', '', '', '')")}));
    // Started after the file is made, so the limit of 5000 milliseconds applies to the open alone.
    QElapsedTimer clock;
    clock.start();
    const LoadResult l = openDocument(f, showAll());
    QVERIFY(clock.elapsed() < 5000);
    // A foreign object is no reason to refuse the file: the open succeeds, names the object, and
    // delivers the rest.
    QVERIFY(l.ok);
    QCOMPARE(l.unreadTables, QStringList{unread});
    QCOMPARE(l.data[DocTable::Packings]->size(), 1);
    QCOMPARE(l.data[DocTable::Packings]->first().at(1), QStringLiteral("2.50"));
    // A refused document table is still present as an empty tab, whereas a refused device row is
    // absent altogether.
    if (table >= 0)
        QCOMPARE(l.data[tableAt(table)]->size(), 0);
    else
        QVERIFY(!l.data.device);

    // The braces set all entries to false, a save that writes no table; the last argument of
    // unreadTablesOf() says the same of the device row.
    std::array<bool, DocTableCount> tables{};
    QVERIFY(unreadTablesOf(f, tables, false).isEmpty()); // nothing of it written
    tables.fill(true);
    // With everything about to be written, the list must equal the one that openDocument reported,
    // so the question asked before a save agrees with the message shown on opening.
    QCOMPARE(unreadTablesOf(f, tables, true), QStringList{unread});
    // A file that does not exist has nothing to lose, so there is nothing to ask about.
    QVERIFY(unreadTablesOf(path(QStringLiteral("none.db")), tables, true).isEmpty());

    DocumentData d;
    // The device is written in each case; for the row without a table number it is what replaces
    // the foreign table.
    d.device = DeviceRecord();
    d.device->devnum = "DT1";
    if (table >= 0) {
        const DocTable t = tableAt(table);
        DocRow r = emptyRow(t);
        // The value 7 serves as a key for the articles, operators and departments, and as a label
        // for the taxes, so one row suits the four tables.
        r[0] = QStringLiteral("7");
        r[1] = QStringLiteral("typed");
        d[t] = DocRows{r};
    }
    const SaveResult s = saveDocument(f, d);
    QVERIFY2(s.ok, qPrintable(s.error));
    // The same question as before the save now finds nothing, so the foreign object was really
    // replaced and not just written beside.
    QVERIFY(unreadTablesOf(f, tables, true).isEmpty());
    const LoadResult back = openDocument(f, showAll());
    QVERIFY(back.unreadTables.isEmpty());
    QCOMPARE(back.data.device->devnum, QByteArray("DT1"));
    if (table >= 0) {
        QCOMPARE(back.data[tableAt(table)]->size(), 1);
        QCOMPARE(back.data[tableAt(table)]->first().at(1), QStringLiteral("typed"));
    }
}

// Articles treat equal keys differently from payments: the save goes through, the later row
// replaces the earlier one, and a warning names both. Here "5" and "05" both become the integer 5,
// so "second" is what remains.
void TestStore::collidingKeysAreReported()
{
    DocumentData d;
    d[DocTable::Articles] =
        DocRows{row(DocTable::Articles, {{0, "5"}, {1, "first"}}), row(DocTable::Articles, {{0, "05"}, {1, "second"}})};
    const QString f = path(QStringLiteral("dup.db"));
    const SaveResult s = saveDocument(f, d);
    QVERIFY(s.ok);
    QCOMPARE(s.warnings.size(), 1);
    // Row numbers in the warning count from 1, as the user sees them in the tab.
    QVERIFY2(s.warnings.first().contains(QStringLiteral("rows 1 and 2")), qPrintable(s.warnings.first()));
    const LoadResult l = openDocument(f, showAll());
    QCOMPARE(l.data[DocTable::Articles]->size(), 1);
    QCOMPARE(l.data[DocTable::Articles]->first().at(1), QStringLiteral("second"));
}

// Opening also prepares the texts that other tabs offer for choice, built from the rows just read.
void TestStore::labelsAfterOpen()
{
    using T = DocTable;
    DocumentData d;
    d[T::Payments] = DocRows{row(T::Payments, {{0, "0"}, {1, "A"}}), row(T::Payments, {{0, "1"}, {1, "B"}})};
    d[T::Measures] = DocRows{row(T::Measures, {{0, "1"}, {1, "kg"}}), row(T::Measures, {{0, "2"}, {1, "pcs"}})};
    d[T::Stations] = DocRows{row(T::Stations, {{0, "3"}, {1, "Airport"}})};
    // Columns 4 to 6 between the stations "b" and "c" stay empty, to see how gaps are treated.
    d[T::Routes] = DocRows{row(T::Routes, {{0, "4"}, {2, "a"}, {3, "b"}, {7, "c"}})};
    const QString f = path(QStringLiteral("labels.db"));
    QVERIFY(saveDocument(f, d).ok);
    const LoadResult l = openDocument(f, showAll());
    // An entry for no fixed payment comes first, and the numbers shown here are one higher than
    // the stored ids: id 0, "A", appears as "1 - A".
    QCOMPARE(l.labels.paymentLabels, (QStringList{"0 - BY CHOICE", "1 - A", "2 - B"}));
    QCOMPARE(l.labels.unitLabels, (QStringList{"1 - kg", "2 - pcs"}));
    // Stations show their own number, 3, and not their place in the list, which would be 1.
    QCOMPARE(l.labels.stationLabels, (QStringList{"3 - Airport"}));
    QCOMPARE(l.labels.routeList.size(), 1);
    // The gap closes up: the route lists its three stations one after another without empty
    // entries.
    QCOMPARE(l.labels.routeList.first().stations, (QStringList{"a", "b", "c"}));
}

void TestStore::paramsGetBuiltInCaptions()
{
    DocumentData d;
    // The three rows cover a number with a built-in caption, one past the end of the captions, and
    // one that brings texts of its own.
    d[DocTable::Params] = DocRows{row(DocTable::Params, {{0, "2"}, {3, "v"}}), row(DocTable::Params, {{0, "91"}}),
                                  row(DocTable::Params, {{0, "5"}, {1, "own"}, {2, "alt"}})};
    const QString f = path(QStringLiteral("params.db"));
    QVERIFY(saveDocument(f, d).ok);
    LoadOptions o = showAll();
    // Makes the captions "P1" to "P90". Parameter 2 takes the second of them, at index 1, while 91
    // lies past the end and must stay blank instead of reading outside the list.
    for (int i = 1; i <= 90; ++i)
        o.fieldCaptions << QStringLiteral("P%1").arg(i);
    const LoadResult l = openDocument(f, o);
    QCOMPARE(l.data[DocTable::Params]->at(0).at(1), QStringLiteral("P2"));
    QCOMPARE(l.data[DocTable::Params]->at(1).at(1), QString());
    QCOMPARE(l.data[DocTable::Params]->at(2).at(2), QStringLiteral("alt"));
    // Without device slots the parameters are left out entirely, although the table is in the file
    // and marked as shown.
    o.hasDeviceSlots = false;
    QVERIFY(!openDocument(f, o).data[DocTable::Params].has_value());
}

// SQLite by itself creates a file that is missing when it is opened for writing. Opening a
// document must not leave such an empty file behind.
void TestStore::openMissingFileCreatesNothing()
{
    const QString f = path(QStringLiteral("missing.db"));
    const LoadResult l = openDocument(f, showAll());
    QVERIFY(!l.ok);
    QVERIFY(l.error.startsWith(QStringLiteral("Can't Open Database")));
    QVERIFY(!QFile::exists(f));
    // A missing folder makes even an empty document fail, since the file can't be created in it.
    QVERIFY(!saveDocument(QStringLiteral("/nonexistent-dir/x.db"), DocumentData{}).ok);
    const QString junk = path(QStringLiteral("junk.db"));
    QFile j(junk);
    QVERIFY(j.open(QIODevice::WriteOnly));
    // Long enough to be taken for a database page, but without SQLite's header, so the failure
    // comes from the content and not from a missing or empty file.
    j.write(QByteArray(4096, 'x'));
    j.close();
    QVERIFY(!openDocument(junk, showAll()).ok);
    DocumentData d;
    d[DocTable::Articles] = DocRows{};
    QVERIFY(!saveDocument(junk, d).ok); // not a document: left as it was
    QCOMPARE(QFileInfo(junk).size(), 4096);
}

// The two numbers count differently: the current slot counts from 1, with 0 for none selected,
// while the slot in the result is an index from 0. A current slot of 1 therefore gives 0.
void TestStore::adoptStoredDevice_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("identified");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("warned");
    // Nothing is selected, so the slots' patterns are tried against the stored text "ZX 850 v2".
    // The first, "^AB", does not fit; the second does, and its index is 1.
    QTest::newRow("none selected, second pattern matches") << 0 << false << 1 << true << false;
    QTest::newRow("selected, not identified") << 1 << false << 0 << true << false;
    // A device that is really connected outranks the file: its slot is kept, nothing is
    // overwritten, and the user is told.
    QTest::newRow("selected, identified other model: kept, warned") << 1 << true << 0 << false << true;
}

void TestStore::adoptStoredDevice()
{
    QFETCH(int, current);
    QFETCH(bool, identified);
    DeviceRecord stored;
    stored.firmver = "ZX 850 v2";
    stored.device = 9;
    // The first slot carries 3 where the stored device has 9, which is the mismatch behind the
    // warning. Its identified flag comes from the data row.
    QVector<SlotIdentity> slotIds{{QStringLiteral("^AB"), identified, 3, 0}, {QStringLiteral("ZX 8"), false, 9, 0}};
    // The qualifier is needed because this test function has the same name, and inside the class
    // the plain name would find the member, which takes no arguments.
    const DeviceAdoption a = doc::adoptStoredDevice(stored, current, slotIds);
    QTEST(a.slot, "slot");
    QTEST(a.overwrite, "overwrite");
    QTEST(!a.warning.isEmpty(), "warned");
    slotIds[1].idPattern = QStringLiteral("nomatch");
    // With no slot selected and no pattern that fits, the first slot is taken, index 0.
    QCOMPARE(doc::adoptStoredDevice(stored, 0, slotIds).slot, 0);
}

// Follows a device record into a slot and out again, then lets a record from a file meet first an
// identified slot and later a blank one.
void TestStore::deviceRowOfSlots()
{
    DeviceRecord d;
    // The explicit length of 4 keeps the zero byte and the "x" after it.
    d.devnum = QByteArray("DT\0x", 4);
    d.firmver = "ZX 850";
    d.device = 3;
    d.country = countryCode(Country::Estonia);
    d.deptscnt = 20;
    d.grlogo_w = 384;
    CDeviceSlot slot;
    applyDeviceRecord(slot.model, d);
    // Applying a record and asking for it again must give the same record, or a device row would
    // change a little with each open and save.
    QCOMPARE(deviceRecordOf(slot.model), d);
    QList<CDeviceSlot> deviceSlots{slot};
    // Counted from 1, so this selects deviceSlots[0].
    int currentDeviceSlot = 1;
    const DeviceContext c = deviceContextOf(deviceSlots, currentDeviceSlot, DeviceContext());
    QCOMPARE(c.country, Country::Estonia);
    QVERIFY(c.hasDevice());
    QCOMPARE(c.model->limits.deptscnt, 20);
    // Nothing sets a flag here; taking over a filled record is enough for the slot to count as
    // identified.
    QVERIFY(slotIdentities(deviceSlots).first().identified);

    // The identified device keeps its record; the file's model is only named.
    DeviceRecord other = d;
    // Differs from the slot's record both in the device number, 9 against 3, and in the department
    // limit, 99 against 20, so it is easy to see which record is in use afterwards.
    other.device = 9;
    other.deptscnt = 99;
    int chosen = 0;
    // The returned text is the warning for the user. The chosen slot is reported in the numbering
    // from 1, so it stays 1.
    QVERIFY(!takeOpenedDeviceRow(other, deviceSlots, currentDeviceSlot, &chosen).isEmpty());
    QCOMPARE(chosen, 1);
    QCOMPARE(deviceSlots[0].model.limits.deptscnt, 20);
    // What would be saved is the connected device's limit of 20 and not the 99 that the opened
    // file brought.
    QCOMPARE(deviceRowToSave(deviceSlots, currentDeviceSlot)->deptscnt, 20);
    // Nothing selected and nothing identified: the file's row fills the first slot.
    CDeviceSlot blank;
    deviceSlots = {blank};
    currentDeviceSlot = 0;
    // No warning this time, since no device is displaced. The selection moves from 0 to 1, and the
    // slot takes the file's limit of 99.
    QVERIFY(takeOpenedDeviceRow(other, deviceSlots, currentDeviceSlot).isEmpty());
    QCOMPARE(currentDeviceSlot, 1);
    QCOMPARE(deviceSlots[0].model.limits.deptscnt, 99);
}

// The store needs no windows, so this main creates only the core application object, and the tests
// can run without a display.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
