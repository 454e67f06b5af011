/*
 * Writes a document's tables and device row to an SQLite file and reads them back. The SQL of a
 * table is built from its column list, so saving and opening share one column order. A save copies
 * an existing file to a temporary one beside it, replaces the given tables there in one
 * transaction and renames the result over the target, so a failed or cancelled save leaves the old
 * file alone. An open is read-only and names the tables whose layout does not fit. Qt opens the
 * connection; the statements run on its raw sqlite3 handle and must be finalized before it closes.
 */
#include "document/store/docstore.h"

#include "document/doccolumns.h"

#include "catalogue/windowcontext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QTemporaryFile>
#include <QUuid>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace doc {

namespace {

// A table's statements and where its values go, made from its column list.
struct StoreStatements
{
    DocTable table = DocTable::Params;
    const StoredTable *stored = nullptr; // saver, key and replacing
    QString create;
    QString insert;
    QString select;
    QVector<int> binds;  // column of each placeholder after the key; -2: column 0's number
    QVector<int> loadTo; // column of each selected value
    QVector<int> copies; // columns that take column 0's text again after loading
};

// True for the rules whose key is the row's place in the table; such a key holds no text that
// could go back into column 0.
bool byPosition(KeyRule k)
{
    return k == KeyRule::RowIndex || k == KeyRule::RowIndexPlus1 || k == KeyRule::RowPlus1UInt;
}

// The lists made here must stay in step: the key is placeholder 0 and binds[i] fills placeholder i
// + 1, while loadTo[i] is the column of selected value i. A column added to one list and not to
// the others would shift texts into wrong columns.
StoreStatements statementsOf(DocTable t)
{
    const StoredTable &table = storedTable(t);
    const ColumnList &columns = columnList(t);
    const QString name = QString::fromLatin1(tableShape(t).sqlTable);
    // The SQL columns after the key stand in the tab's order, a column kept
    // after another right behind that one.
    QVector<int> order;
    for (int c = 0; c < columns.count; ++c)
        if (columns.at(c).sqlName && !columns.at(c).sqlAfter)
            order << c;
    for (int c = 0; c < columns.count; ++c) {
        const DocColumn &column = columns.at(c);
        if (!column.sqlName || !column.sqlAfter)
            continue;
        // Without a match the column goes to the end. Of two columns kept after the same one, the
        // later stands nearer to it: with A, B in `order` and C, D both after A, the steps are A,
        // C, B and then A, D, C, B.
        int at = order.size();
        for (int i = 0; i < order.size(); ++i)
            if (qstrcmp(columns.at(order.at(i)).sqlName, column.sqlAfter) == 0)
                at = i + 1;
        order.insert(at, c);
    }
    StoreStatements s;
    s.table = t;
    s.stored = &table;
    const QString key = QString::fromLatin1(table.keyName);
    QStringList defs{key + QLatin1String(table.keyGap) + QLatin1String(table.keyType)};
    QStringList names{key};
    QStringList values{QLatin1Char(':') + key};
    QStringList selected;
    // The stored key fills column 0 on Open, unless it is the row's position
    // or column 0 is kept in a column of its own.
    if (!byPosition(table.key) && !columns.at(0).sqlName) {
        // The key is then selected value 0, ahead of the columns in `order`.
        selected << key;
        s.loadTo << 0;
    }
    for (int c : std::as_const(order)) {
        const DocColumn &column = columns.at(c);
        const QString n = QString::fromLatin1(column.sqlName);
        defs << n + QLatin1String(column.sqlGap) + QLatin1String(column.sqlType);
        names << n;
        values << QLatin1Char(':') + n;
        selected << n;
        // No column has the index -2, so saveTable() can tell this entry from a cell and binds
        // RowKey::second there.
        s.binds << (column.sqlNumber ? -2 : c);
        s.loadTo << c;
    }
    for (int c = 0; c < columns.count; ++c)
        if (columns.at(c).firstAgain)
            s.copies << c;
    const QString comma = QStringLiteral(", ");
    s.create = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(name, defs.join(comma));
    // Where the key column is unique, the replacing form lets a later row take an earlier one's
    // place; the plain form makes the repeated key an error that ends the save.
    s.insert = QStringLiteral("%1 %2 (%3) VALUES (%4)")
                   .arg(table.replaces ? QStringLiteral("INSERT OR REPLACE INTO") : QStringLiteral("INSERT INTO"), name,
                        names.join(comma), values.join(comma));
    s.select = QStringLiteral("SELECT %1 FROM %2").arg(selected.join(comma), name);
    return s;
}

const StoreStatements &specFor(DocTable t)
{
    // Built at the first call, and once even if several threads get here together; later calls
    // just hand out references into this array.
    static const std::array<StoreStatements, DocTableCount> all = [] {
        std::array<StoreStatements, DocTableCount> a;
        for (int i = 0; i < DocTableCount; ++i)
            a[size_t(i)] = statementsOf(tableAt(i));
        return a;
    }();
    return all[size_t(tableIndex(t))];
}

// Order of work of a save and an open (the device row comes first).
const DocTable workOrder[DocTableCount] = {
    DocTable::Params,     DocTable::Measures,    DocTable::AdditionalTaxes, DocTable::Depts,         DocTable::Articles,
    DocTable::Opers,      DocTable::Lines,       DocTable::Taxes,           DocTable::Payments,      DocTable::Packings,
    DocTable::BuyersTins, DocTable::Texts,       DocTable::Currencies,      DocTable::Routes,        DocTable::Stations,
    DocTable::Discounts,  DocTable::RoutePrices, DocTable::ParkingInfo,     DocTable::GprsParameters};

const char *const deviceCreate =
    "CREATE TABLE IF NOT EXISTS device (devnum   TEXT PRIMARY KEY, fiscnum  TEXT, bulstat  TEXT, firmver  TEXT, "
    "firmdate TEXT, firmtime TEXT, checksum TEXT, device   INT, country  INT, prnline  INT, cmtline  INT, "
    "namelen  INT, paymslen INT, deptscnt INT, artcscnt INT, operscnt INT, taxescnt INT, paymscnt INT, "
    "fuelscnt INT, grlogo_w INT, grlogo_h INT)";
// Seven texts come first, then fourteen numbers. deviceSelect, deviceBytes() and deviceInt()
// follow the same order, and the loops of saveDevice() and openDocument() count to 7 and 14, so a
// new field has to be added in each of these places and in deviceCreate.
const char *const deviceInsert =
    "INSERT OR REPLACE INTO device (devnum,   fiscnum,  bulstat,  firmver,  firmdate, firmtime, checksum, device,   "
    "country,  prnline,  cmtline,  namelen,  paymslen, deptscnt, artcscnt, operscnt, taxescnt, paymscnt, fuelscnt, "
    "grlogo_w, grlogo_h) VALUES (:devnum,   :fiscnum,  :bulstat,  :firmver,  :firmdate, :firmtime, :checksum, "
    ":device,   :country,  :prnline,  :cmtline,  :namelen,  :paymslen, :deptscnt, :artcscnt, :operscnt, "
    ":taxescnt, :paymscnt, :fuelscnt, :grlogo_w, :grlogo_h) ";
const char *const deviceSelect =
    "SELECT devnum, fiscnum, bulstat, firmver, firmdate, firmtime, checksum, device, country, prnline, cmtline, "
    "namelen, paymslen, deptscnt, artcscnt, operscnt, taxescnt, paymscnt, fuelscnt, grlogo_w, grlogo_h FROM device";

// i is 0 .. 6 and is not checked. The pointer leads into `d` itself, so it serves for reading and
// for filling.
QByteArray *deviceBytes(DeviceRecord &d, int i)
{
    QByteArray *f[] = {&d.devnum, &d.fiscnum, &d.bulstat, &d.firmver, &d.firmdate, &d.firmtime, &d.checksum};
    return f[i];
}
// i is 0 .. 13, for place 7 + i of the statements: `device` stands at place 7 and `grlogo_h` at
// place 20.
int *deviceInt(DeviceRecord &d, int i)
{
    int *f[] = {&d.device,   &d.country,  &d.prnline,  &d.cmtline,  &d.namelen,  &d.paymslen, &d.deptscnt,
                &d.artcscnt, &d.operscnt, &d.taxescnt, &d.paymscnt, &d.fuelscnt, &d.grlogo_w, &d.grlogo_h};
    return f[i];
}

// One short-lived connection per save or open; removed when it goes out of
// scope. The driver opens the file; the statements run on its own sqlite3
// handle.
class Connection
{
public:
    // The UUID keeps connections apart that exist at the same time, as addDatabase() replaces one
    // of the same name. Nothing is opened yet, so the read-only option still takes effect.
    Connection(const QString &file, bool readOnly)
        : m_name(QStringLiteral("ledvar-doc-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    ~Connection()
    {
        {
            // This copy has to be gone before removeDatabase(), or Qt finds the connection still
            // in use; hence the inner block. The `false` keeps the lookup from opening the
            // connection.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // The open connection's handle; nullptr before open() succeeded.
    sqlite3 *handle() const { return m_handle; }
    // The texts of the Part's information boxes.
    QString open(const QString &file)
    {
        // `file` goes into the messages alone; the file opened is the one the constructor got. A
        // save gives the temporary file there and the document's name here, so the user reads the
        // name they chose. An empty result means success.
        QSqlDatabase d = QSqlDatabase::database(m_name, false);
        if (!d.isValid()) {
            QString t = QStringLiteral("Database ") + file + QStringLiteral(" is not valid.");
            if (d.lastError().isValid())
                t += QLatin1Char('\n') + d.lastError().text();
            return t;
        }
        const QString cannot =
            MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + file + QStringLiteral(" is not valid.");
        if (!d.open()) {
            QString t = cannot;
            if (d.lastError().isValid())
                t += QLatin1Char('\n') + d.lastError().text();
            return t;
        }
        // The driver is Qt's SQLite driver, built on the library this program links.
        const QVariant h = d.driver()->handle();
        // The handle comes wrapped in a QVariant. Its type name is checked before the cast, which
        // would otherwise read some other value as a pointer; a null handle is refused too.
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0 || !*static_cast<sqlite3 *const *>(h.constData()))
            return cannot;
        // The driver owns the handle: it is good while the connection is open and is not closed
        // here.
        m_handle = *static_cast<sqlite3 *const *>(h.constData());
        return QString();
    }

private:
    QString m_name;
    sqlite3 *m_handle = nullptr;
};

// The rows of one table to save: plain document rows or packed ones.
struct RowSource
{
    // One of the two is set and neither is owned. The document has to stay unchanged during the
    // save, as bound texts point straight into it.
    const DocRows *docRows = nullptr;
    const TextRows *packed = nullptr;
    int size() const { return docRows ? docRows->size() : packed->size(); }
    QStringView cell(int r, int c) const
    {
        if (!docRows)
            return packed->view(r, c);
        // A document row may be shorter than the table; cells past its end read as empty.
        const DocRow &row = docRows->at(r);
        return c >= 0 && c < row.size() ? QStringView(row.at(c)) : QStringView();
    }
};

struct RowKey
{
    bool keep = false;
    QVariant key;    // bound to the first placeholder
    QVariant second; // route prices: the route number
    QString dupKey;  // for collision reports of replacing tables
};

// Turns a row into its SQL key. A return before the end leaves `keep` false, and saveTable() skips
// the row without a warning: that happens for a key cell that is no number under the number rules,
// and for an empty one under Text, RowIndex and RowIndexPlus1. Positions count skipped rows too:
// if row 1 is empty, rows 0 and 2 get the keys 0 and 2 under RowIndex.
RowKey rowKey(KeyRule rule, const RowSource &rows, int r)
{
    RowKey k;
    const QStringView c0 = rows.cell(r, keyColumn);
    bool ok = false;
    switch (rule) {
    case KeyRule::UIntNamed:
        // Without a name the row is not saved, whatever its number; with one it is keyed as under
        // UInt.
        if (rows.cell(r, AdditionalTaxCol::Name).isEmpty())
            return k;
        Q_FALLTHROUGH();
    case KeyRule::UInt: {
        const uint n = c0.toUInt(&ok, 10);
        if (!ok)
            return k;
        // The file gets a signed 32-bit number, so 4294967295 is stored as -1, while dupKey keeps
        // the unsigned value. As dupKey is made from the number, the texts "7" and "07" count as
        // one key.
        k.key = static_cast<qint32>(n);
        k.dupKey = QString::number(n);
        break;
    }
    case KeyRule::Text:
        if (c0.isEmpty())
            return k;
        k.key = c0.toString();
        break;
    case KeyRule::RowIndex:
        if (c0.isEmpty())
            return k;
        k.key = r;
        break;
    case KeyRule::RowIndexPlus1:
        if (c0.isEmpty())
            return k;
        k.key = r + 1;
        break;
    case KeyRule::RowPlus1UInt: {
        const uint n = c0.toUInt(&ok, 10);
        if (!ok)
            return k;
        // With the position as key, several rows may have the same number in the key column; the
        // number itself travels in `second`.
        k.key = r + 1;
        k.second = static_cast<qint32>(n);
        break;
    }
    case KeyRule::NameKey:
        // An empty name is kept as well: this rule turns no row away.
        k.key = c0.toString();
        k.dupKey = c0.toString();
        break;
    }
    k.keep = true;
    return k;
}

// UTF-8 as SQLite stores text, appended as UTF-16; plain ASCII without a detour.
void appendUtf8(const char *p, int n, std::u16string &out)
{
    if (!p || n <= 0)
        return;
    // Room is made for one unit per byte, which is exact for plain ASCII. For the bytes 41 C3 A9
    // ("Aé") the text grows by 3, the loop copies "A" and stops at i = 1, the surplus is cut off,
    // and the decoded rest adds one unit, 2 in all.
    int i = 0;
    const size_t start = out.size();
    out.resize(start + size_t(n));
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80) {
        out[start + size_t(i)] = char16_t(p[i]);
        ++i;
    }
    if (i == n)
        return;
    // Whole ASCII characters lie before byte i, so it starts a character and the rest can be
    // decoded by itself.
    out.resize(start + size_t(i));
    const QString rest = QString::fromUtf8(p + i, n - i);
    out.append(reinterpret_cast<const char16_t *>(rest.utf16()), size_t(rest.size()));
}

// One prepared statement, run once or row after row, on the connection's own
// handle: the driver's connection and transaction, without the per-value cost
// of QtSql on a large table.
class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql) : m_db(db), m_sql(sql)
    {
        // After a failure m_stmt is null, which prepared() reports, and exec() and next() return
        // false. The message is fetched first, as later SQLite calls may replace it.
        if (sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * sizeof(QChar)), &m_stmt, nullptr) != SQLITE_OK) {
            m_error = lastError();
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
        }
    }
    // Has to run before the connection closes; finalizing a null statement does nothing.
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool prepared() const { return m_stmt != nullptr; }
    // The text must live until exec(); an empty or null text is stored as "".
    void bindText(int pos, QStringView text)
    {
        // SQLite takes a null pointer for SQL NULL, and an empty view may hold one; pointing at
        // `none` with length 0 stores "" instead. Places count from 0 here and from 1 in SQLite,
        // hence pos + 1.
        static const char16_t none = 0;
        sqlite3_bind_text16(m_stmt, pos + 1, text.isEmpty() ? static_cast<const void *>(&none) : text.utf16(),
                            int(text.size() * sizeof(QChar)), SQLITE_STATIC);
    }
    void bindInt(int pos, qint64 v) { sqlite3_bind_int64(m_stmt, pos + 1, v); }
    // Every byte kept, a zero byte too.
    void bindBlob(int pos, const QByteArray &bytes)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so they need not outlive this call as the
        // texts of bindText() must.
        sqlite3_bind_blob(m_stmt, pos + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    // A key: a text (held until the next bind of that place) or a number.
    void bind(int pos, const QVariant &v)
    {
        if (v.typeId() == QMetaType::QString) {
            // bindText() passes on a pointer and no copy, so the converted text is kept here.
            // Places 32 apart share one entry.
            m_held[pos % 32] = v.toString();
            bindText(pos, m_held[pos % 32]);
            return;
        }
        // A variant that was never set is bound as 0.
        bindInt(pos, v.toLongLong());
    }
    // Runs the statement to its end, ready to run again with new values.
    bool exec()
    {
        if (!m_stmt)
            return false;
        int rc = sqlite3_step(m_stmt);
        // run() sends queries through here too; their rows are stepped over.
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(m_stmt);
        if (rc != SQLITE_DONE)
            m_error = lastError();
        // SQLite refuses new values on a statement still running, so it is reset after each run.
        // The old values stay bound, which is why saveTable() binds each place anew for each row.
        sqlite3_reset(m_stmt);
        return rc == SQLITE_DONE;
    }
    // A query: the next row.
    bool next()
    {
        if (!m_stmt)
            return false;
        // False means the end or an error; error() stays empty at a plain end.
        const int rc = sqlite3_step(m_stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            m_error = lastError();
        return rc == SQLITE_ROW;
    }
    // Value i of the current row as QtSql's driver gives it: a number, a
    // text, bytes or null.
    QVariant value(int i) const
    {
        // The type is asked for before anything else, as reading a column as text can convert the
        // value in place.
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(m_stmt, i)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, i));
        case SQLITE_BLOB:
            return QVariant(
                QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)), sqlite3_column_bytes(m_stmt, i)));
        case SQLITE_TEXT: {
            // This call converts to UTF-16, and the size asked for afterwards is that of the
            // converted text in bytes, two for each QChar.
            const void *t = sqlite3_column_text16(m_stmt, i);
            return QVariant(
                QString(static_cast<const QChar *>(t), sqlite3_column_bytes16(m_stmt, i) / int(sizeof(QChar))));
        }
        default: return QVariant();
        }
    }
    // A query: value i of the current row appended to `out` as UTF-16.
    void appendText(int i, std::u16string &out) const
    {
        // SQLite gives a number as its text and null as a null pointer with 0 bytes, which appends
        // nothing. The text is fetched before the length, so that the length is that of the UTF-8
        // form.
        const auto *t = sqlite3_column_text(m_stmt, i);
        const int n = sqlite3_column_bytes(m_stmt, i);
        appendUtf8(reinterpret_cast<const char *>(t), n, out);
    }
    const QString &error() const { return m_error; }
    const QString &sql() const { return m_sql; }

private:
    QString lastError() const { return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(m_db))); }

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
    QString m_held[32];
    QString m_error;
};

// One statement run once; its error, if any, into `error`.
bool run(sqlite3 *db, const QString &sql, QString *error = nullptr)
{
    Statement s(db, sql);
    if (s.exec())
        return true;
    if (error)
        *error = s.error();
    return false;
}

// What a file holds under the name of one of our tables.
enum class Stored { None, Readable, OtherColumns, NotATable };

Stored storedForm(sqlite3 *db, const QString &sqlName, const QString &select)
{
    // Tables, views and indexes share one set of names in SQLite, whatever the case, so at most
    // one entry matches, and a table stored as "DEVICE" is found under "device".
    Statement q(db,
                QStringLiteral("SELECT type FROM sqlite_master WHERE type IN ('table', 'view', 'index') "
                               "AND name = ? COLLATE NOCASE"));
    q.bindText(0, sqlName);
    if (!q.next())
        return Stored::None;
    if (q.value(0).toString() != QLatin1String("table"))
        return Stored::NotATable;
    // Preparing reads only the schema: a table of another layout fails here.
    Statement probe(db, select);
    // A missing column makes the select fail here. Additional columns do no harm, as the select
    // names the ones it wants.
    return probe.prepared() ? Stored::Readable : Stored::OtherColumns;
}

// Whether the table under this name can be read; what cannot is noted in `unread`.
bool readableTable(sqlite3 *db, const QString &sqlName, const QString &select, QStringList &unread)
{
    // A table that is absent gives false without a note.
    const Stored form = storedForm(db, sqlName, select);
    if (form == Stored::NotATable)
        unread << MainWindowTexts::tr("%1: not a table").arg(sqlName);
    else if (form == Stored::OtherColumns)
        unread << MainWindowTexts::tr("%1: other columns than this program writes (a file of another version)")
                      .arg(sqlName);
    return form == Stored::Readable;
}

// Replaces one table inside the caller's transaction. Returns "" or the message to show, on which
// the caller rolls back, so a half-filled table does not reach the document. `warnings` gets the
// rows that lost their place to a later one with the same key.
QString saveTable(sqlite3 *db, const StoreStatements &s, const RowSource &rows, QStringList &warnings)
{
    const QString saver = QString::fromLatin1(s.stored->saver);
    const QString sqlName = QString::fromLatin1(tableShape(s.table).sqlTable);
    // What the save replaces was confirmed before (foreignTables); a view or
    // an index under the name would keep the table from being created.
    run(db, QStringLiteral("DROP VIEW IF EXISTS ") + sqlName);
    run(db, QStringLiteral("DROP INDEX IF EXISTS ") + sqlName);
    // The results of the three drops are ignored: DROP VIEW fails on a table and DROP TABLE on a
    // missing one, both ordinary cases here. Without the drop, CREATE TABLE IF NOT EXISTS would
    // keep a table with other columns.
    run(db, QStringLiteral("DROP TABLE ") + sqlName + QLatin1Char(';'));
    if (!run(db, s.create))
        return saver + QStringLiteral(" : CREATE TABLE failed.");
    // Matters when the old table outlasted the drop: its rows would mix with the new ones.
    if (!run(db, QStringLiteral("DELETE FROM ") + sqlName))
        return saver + QStringLiteral(" : DELETE FROM failed.");
    Statement insert(db, s.insert);
    if (!insert.prepared())
        return saver + QStringLiteral(" : INSERT INTO failed %1.").arg(insert.error());

    QHash<QString, int> seen; // key -> row, for tables where a later row replaces an earlier one
    const KeyRule key = s.stored->key;
    // A row's own index cannot repeat, so RowIndex needs no such report.
    const bool reportReplaced = s.stored->replaces && key != KeyRule::RowIndex;
    for (int r = 0; r < rows.size(); ++r) {
        const RowKey k = rowKey(key, rows, r);
        if (!k.keep)
            continue;
        if (reportReplaced) {
            auto it = seen.find(k.dupKey);
            if (it != seen.end()) {
                warnings << QCoreApplication::translate(
                                "MainWindow", "%1: rows %2 and %3 have the same key \"%4\"; only row %3 was kept.")
                                .arg(QString::fromLatin1(tableShape(s.table).title))
                                .arg(it.value() + 1)
                                .arg(r + 1)
                                .arg(k.dupKey);
                // The next repeat is reported against this row. With key "7" in rows 0, 4 and 6,
                // the warnings name rows 1 and 5, then rows 5 and 7.
                it.value() = r;
            } else {
                seen.insert(k.dupKey, r);
            }
        }
        // Places run in the order of the insert statement: the key first, then `binds`.
        int p = 0;
        insert.bind(p++, k.key);
        for (int col : s.binds) {
            if (col == -2)
                insert.bind(p++, k.second);
            else
                insert.bindText(p++, rows.cell(r, col));
        }
        if (!insert.exec()) {
            // The table's own message takes line breaks at %1 and %3, the statement at %2 and the
            // error at %4. Filling all four in one call keeps a percent sign in the SQL or the
            // error from being taken for another place.
            if (s.stored->insertFailed)
                return QString::fromLatin1(s.stored->insertFailed)
                    .arg(QStringLiteral("\n"), insert.sql(), QStringLiteral("\n"), insert.error());
            return saver + QStringLiteral(" : INSERT INTO failed %1.").arg(insert.error()) + QLatin1Char('\n')
                + MainWindowTexts::tr("Row %1").arg(r + 1);
        }
    }
    return QString();
}

// The same steps as saveTable(), for a table of one row and with the SQLite error in each message.
QString saveDevice(sqlite3 *db, const DeviceRecord &d)
{
    run(db, QStringLiteral("DROP VIEW IF EXISTS device"));
    run(db, QStringLiteral("DROP INDEX IF EXISTS device"));
    run(db, QStringLiteral("DROP TABLE device;"));
    QString e;
    if (!run(db, QString::fromLatin1(deviceCreate), &e))
        return QStringLiteral("dbSaveDevice : CREATE TABLE failed %1.").arg(e);
    if (!run(db, QStringLiteral("DELETE FROM device"), &e))
        return QStringLiteral("dbSaveDevice : DELETE FROM failed %1.").arg(e);
    Statement q(db, QString::fromLatin1(deviceInsert));
    // deviceBytes() and deviceInt() want a record they may change, so they get a copy of the const
    // one.
    DeviceRecord copy = d;
    int p = 0;
    for (int i = 0; i < 7; ++i)
        q.bindBlob(p++, *deviceBytes(copy, i)); // stored as BLOB, every byte kept
    for (int i = 0; i < 14; ++i)
        q.bindInt(p++, *deviceInt(copy, i));
    if (!q.exec())
        return QStringLiteral("dbSaveDevice : INSERT INTO failed %1.").arg(q.error());
    return QString();
}

QByteArray untilZero(const QByteArray &b)
{
    // Stored device texts keep their zero bytes; for display and matching the text ends at the
    // first one, so the bytes "1.0", zero, "xx" give "1.0".
    const int z = b.indexOf('\0');
    return z < 0 ? b : b.left(z);
}

// Both names have to lie on one file system. After a failure errno holds the reason, which
// saveSources() puts into its message.
bool replaceFile(const QString &from, const QString &to)
{
    // rename(2) replaces the target in one step on the same file system.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

const char *const unreadRowsTable = "ledvar_unread_rows";

bool hasTable(sqlite3 *db, const QString &name)
{
    Statement q(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.bindText(0, name);
    return q.next() && q.value(0).toInt() > 0;
}

// The marks of the tables written replace theirs; those of tables kept from
// the old file stay.
QString saveUnreadRows(sqlite3 *db, const std::array<bool, DocTableCount> &written, const UnreadRows *unread)
{
    // The marks table is created when there is a mark to store, so a document without marks does
    // not gain one.
    bool any = false;
    for (int i = 0; unread && i < DocTableCount; ++i)
        any = any || (written[i] && !(*unread)[i].isEmpty());
    QString e;
    if (any
        && !run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS ledvar_unread_rows (tab TEXT, rowkey TEXT, why INT)"),
                &e))
        return e;
    // If the table came along from the old file, the loop below runs even without new marks, so
    // that outdated ones of the written tables go.
    if (!hasTable(db, QLatin1String(unreadRowsTable)))
        return QString();
    Statement remove(db, QStringLiteral("DELETE FROM ledvar_unread_rows WHERE tab = ?"));
    Statement insert(db, QStringLiteral("INSERT INTO ledvar_unread_rows (tab, rowkey, why) VALUES (?, ?, ?)"));
    for (int i = 0; i < DocTableCount; ++i) {
        if (!written[i])
            continue;
        const QString tab = QString::fromLatin1(tableShape(tableAt(i)).sqlTable);
        remove.bindText(0, tab);
        if (!remove.exec())
            return remove.error();
        // With `unread` null the list is empty: the written tables lose their old marks and get
        // none.
        for (const UnreadRow &r : unread ? (*unread)[i] : QVector<UnreadRow>()) {
            insert.bindText(0, tab);
            insert.bindText(1, r.key);
            insert.bindInt(2, r.why);
            if (!insert.exec())
                return insert.error();
        }
    }
    return QString();
}

void loadUnreadRows(sqlite3 *db, const LoadOptions &o, UnreadRows &out)
{
    if (!hasTable(db, QLatin1String(unreadRowsTable)))
        return;
    Statement q(db, QStringLiteral("SELECT tab, rowkey, why FROM ledvar_unread_rows"));
    while (q.next()) {
        const QString tab = q.value(0).toString();
        // Marks of tables that are not shown, and names that fit no table, are passed over.
        for (int i = 0; i < DocTableCount; ++i)
            if (o.shown[i] && tab == QLatin1String(tableShape(tableAt(i)).sqlTable))
                out[i].append({q.value(1).toString(), q.value(2).toInt()});
    }
}

} // namespace

QString createStatement(DocTable t)
{
    return specFor(t).create;
}
QString deviceCreateStatement()
{
    return QString::fromLatin1(deviceCreate);
}

namespace {

using TableSources = std::array<std::optional<RowSource>, DocTableCount>;

// Does the work of both saveDocument() forms. A table without a source, or the device table when
// `device` is empty, stays as the old file had it. Up to the rename the work is done in the
// temporary file, which QTemporaryFile deletes on each earlier return.
SaveResult saveSources(const QString &fileName, const std::optional<DeviceRecord> &device, const TableSources &tables,
                       const UnreadRows *unread, const StoreProgress &progress)
{
    SaveResult res;
    const QFileInfo target(fileName);
    // The file lies in the target's directory so that the final rename stays on one file system;
    // Qt replaces the XXXXXX.
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        res.error = MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName
            + QStringLiteral(" is not valid.") + QLatin1Char('\n') + temp.errorString();
        return res;
    }
    if (target.exists()) {
        // Start from the old file so that tables of tabs not shown now survive.
        QFile old(fileName);
        if (!old.open(QIODevice::ReadOnly)) {
            res.error = MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName
                + QStringLiteral(" is not valid.") + QLatin1Char('\n') + old.errorString();
            return res;
        }
        // Pieces of 1 MiB keep a big file from being held in memory whole. An empty piece before
        // the end means a failed read; stopping there also keeps the loop from running on without
        // progress.
        while (!old.atEnd()) {
            const QByteArray chunk = old.read(1 << 20);
            if (chunk.isEmpty() || temp.write(chunk) != chunk.size()) {
                res.error = MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName
                    + QStringLiteral(" is not valid.") + QLatin1Char('\n') + temp.errorString();
                return res;
            }
        }
    }
    // SQLite opens the file by name with a handle of its own and would miss bytes still waiting in
    // Qt's buffer.
    if (!temp.flush()) {
        res.error =
            MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName + QStringLiteral(" is not valid.");
        return res;
    }
    const QString tempName = temp.fileName();
    {
        // The block around the connection closes it before the permissions are set and the file is
        // renamed.
        Connection conn(tempName, false);
        res.error = conn.open(fileName);
        if (!res.error.isEmpty())
            return res;
        sqlite3 *db = conn.handle();
        QString sqlError;
        // One transaction covers all the work, since SQLite rolls back CREATE and DROP as well. It
        // also spares a commit of its own for each inserted row.
        if (!run(db, QStringLiteral("BEGIN"), &sqlError)) {
            res.error = MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName
                + QStringLiteral(" is not valid.") + QLatin1Char('\n') + sqlError;
            return res;
        }
        // One step stands for the device row, counted even without one, and one for each table
        // with a source: three tables give the calls (1, 4) to (4, 4).
        int total = 1;
        for (DocTable t : workOrder)
            total += tables[tableIndex(t)].has_value() ? 1 : 0;
        int step = 0;
        auto fail = [&](const QString &text) {
            // The rollback needs the connection still open, so `fail` is used inside this block.
            // The warnings tell of rows not kept and mean nothing once the save is given up.
            run(db, QStringLiteral("ROLLBACK"));
            res.error = text;
            res.warnings.clear();
            return res;
        };
        if (device) {
            const QString e = saveDevice(db, *device);
            if (!e.isEmpty())
                return fail(e);
        }
        if (progress && !progress(++step, total))
            return fail(MainWindowTexts::tr("Saving cancelled; the file was not changed."));
        for (DocTable t : workOrder) {
            if (!tables[tableIndex(t)])
                continue;
            const QString e = saveTable(db, specFor(t), *tables[tableIndex(t)], res.warnings);
            if (!e.isEmpty())
                return fail(e);
            // Cancelling is asked for between tables, so a big table is first written to its end.
            if (progress && !progress(++step, total))
                return fail(MainWindowTexts::tr("Saving cancelled; the file was not changed."));
        }
        std::array<bool, DocTableCount> written{};
        for (int i = 0; i < DocTableCount; ++i)
            written[i] = tables[i].has_value();
        if (const QString e = saveUnreadRows(db, written, unread); !e.isEmpty())
            return fail(MainWindowTexts::tr("Saving Document") + QStringLiteral(": ") + fileName + QLatin1Char('\n')
                        + e);
        if (!run(db, QStringLiteral("COMMIT"), &sqlError)) {
            // A failed COMMIT can leave the transaction open; it is ended before the connection
            // closes.
            run(db, QStringLiteral("ROLLBACK"));
            res.error =
                MainWindowTexts::tr("Saving Document") + QStringLiteral(": ") + fileName + QLatin1Char('\n') + sqlError;
            res.warnings.clear();
            return res;
        }
    }
    temp.close();
    // QTemporaryFile makes its file for the owner alone. An existing document passes its
    // permissions on; a new one is writable by its owner and readable by the rest.
    if (target.exists())
        QFile::setPermissions(tempName, QFile::permissions(fileName));
    else
        QFile::setPermissions(tempName,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                  | QFileDevice::ReadOther);
    if (!replaceFile(tempName, target.absoluteFilePath())) {
        res.error = MainWindowTexts::tr("Saving Document") + QStringLiteral(": ") + fileName + QLatin1Char('\n')
            + QString::fromLocal8Bit(std::strerror(errno));
        return res;
    }
    // The file now bears the target's name, so there is nothing temporary left to delete. Switched
    // off any sooner, a failed save would leave its file behind.
    temp.setAutoRemove(false);
    res.ok = true;
    return res;
}

} // namespace

SaveResult saveDocument(const QString &fileName, const DocumentData &data, const StoreProgress &progress)
{
    // The sources point into `data` and copy no rows. This form carries no marks, so those of the
    // tables it writes are removed.
    TableSources sources;
    for (int i = 0; i < DocTableCount; ++i)
        if (data.tables[i])
            sources[i] = RowSource{&*data.tables[i], nullptr};
    return saveSources(fileName, data.device, sources, nullptr, progress);
}

SaveResult saveDocument(const QString &fileName, const PackedDocument &data, const StoreProgress &progress)
{
    TableSources sources;
    for (int i = 0; i < DocTableCount; ++i)
        if (data.tables[i])
            sources[i] = RowSource{nullptr, &*data.tables[i]};
    return saveSources(fileName, data.device, sources, &data.unread, progress);
}

// `ok` is set once the file has proved to be a database; after that, a table that cannot be read
// is named in unreadTables and the others load all the same. A shown table that the file lacks
// comes out with no rows.
LoadResult openDocument(const QString &fileName, const LoadOptions &o)
{
    LoadResult res;
    if (!QFileInfo::exists(fileName)) {
        // Opening read-only never creates a file; say so in the Part's words.
        res.error =
            MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName + QStringLiteral(" is not valid.");
        return res;
    }
    Connection conn(fileName, true);
    res.error = conn.open(fileName);
    if (!res.error.isEmpty())
        return res;
    sqlite3 *db = conn.handle();
    QString e;
    // SQLite reads nothing on opening, so a file that is no database is noticed at the first
    // query; this one forces it.
    if (!run(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), &e)) {
        res.error = MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName
            + QStringLiteral(" is not valid.") + QLatin1Char('\n') + e;
        return res;
    }
    res.ok = true;
    // Only real tables of our layout are read: a view could run without end,
    // and a table of another layout is named so that its rows are not lost unseen.
    auto readable = [&](const QString &sqlName, const QString &select) {
        return readableTable(db, sqlName, select, res.unreadTables);
    };
    if (readable(QStringLiteral("device"), QString::fromLatin1(deviceSelect))) {
        Statement q(db, QString::fromLatin1(deviceSelect));
        // The first row counts; without one the device stays unset.
        if (q.next()) {
            DeviceRecord d;
            for (int i = 0; i < 7; ++i)
                *deviceBytes(d, i) = q.value(i).toByteArray();
            // The numbers follow the seven texts, at 7 + i. A value that does not read as a number
            // becomes 0.
            for (int i = 0; i < 14; ++i)
                *deviceInt(d, i) = static_cast<int>(q.value(7 + i).toString().toUInt());
            res.data.device = d;
        }
    }
    loadUnreadRows(db, o, res.unread);
    for (DocTable t : workOrder) {
        if (!o.shown[tableIndex(t)])
            continue;
        if (t == DocTable::Params && !o.hasDeviceSlots)
            continue;
        const StoreStatements &s = specFor(t);
        const int columns = tableShape(t).columns;
        TextRows rows(columns);
        if (readable(QString::fromLatin1(tableShape(t).sqlTable), s.select)) {
            Statement select(db, s.select);
            const int n = s.loadTo.size();
            // One row's texts back to back, then one block for the row.
            std::u16string buffer;
            std::vector<std::pair<size_t, size_t>> spans(static_cast<size_t>(columns));
            std::vector<QStringView> cells(static_cast<size_t>(columns));
            while (select.next()) {
                buffer.clear();
                // Columns the select does not deliver keep the span (0, 0) and come out empty.
                std::fill(spans.begin(), spans.end(), std::pair<size_t, size_t>(0, 0));
                for (int i = 0; i < n; ++i) {
                    const int c = s.loadTo[i];
                    const size_t from = buffer.size();
                    select.appendText(i, buffer);
                    // Offsets rather than pointers, as the buffer may move while it grows. "12"
                    // for column 0 and "Ann" for column 1 give the buffer "12Ann" with the spans
                    // (0, 2) and (2, 3).
                    spans[size_t(c)] = {from, buffer.size() - from};
                }
                for (int copy : s.copies)
                    spans[size_t(copy)] = spans[0];
                // The views are made once the buffer has stopped growing, and they hold until the
                // next row clears it.
                for (int c = 0; c < columns; ++c)
                    cells[size_t(c)] =
                        QStringView(buffer.data() + spans[size_t(c)].first, qsizetype(spans[size_t(c)].second));
                rows.append(cells.data());
            }
        }
        if (t == DocTable::Params) {
            // Rows stored without a name lose their alternative name and take a caption by their
            // number: 5 gets fieldCaptions[4]. A number above the limit, past the captions, or
            // outside 16 bits (read as 0) leaves the name empty. Rows with a name stay as stored.
            const int limit = qMin(o.paramCount, 90);
            for (int r = 0; r < rows.size(); ++r) {
                if (!rows.view(r, ParamCol::Name).isEmpty())
                    continue;
                rows.set(r, ParamCol::AlternativeName, QStringView());
                const int n = static_cast<qint16>(rows.view(r, ParamCol::Number).toShort());
                if (n > 0 && n <= limit && n - 1 < o.fieldCaptions.size())
                    rows.set(r, ParamCol::Name, o.fieldCaptions.at(n - 1));
            }
        } else if (t == DocTable::Lines && o.lineCaption) {
            // The caption goes by the row's position and replaces the text loaded from the file.
            for (int r = 0; r < rows.size(); ++r)
                rows.set(r, LineCol::Number, o.lineCaption(r));
        }
        // Label lists of the tables that feed the combo editors (small tables).
        switch (t) {
        case DocTable::Payments: res.labels.paymentLabels = paymentLabelsFor(rows.toDocRows()); break;
        case DocTable::Measures:
            for (int r = 0; r < rows.size(); ++r)
                res.labels.unitLabels << numberedLabel(rows.text(r, MeasureCol::Number),
                                                       rows.text(r, MeasureCol::Name));
            break;
        case DocTable::AdditionalTaxes:
            for (int r = 0; r < rows.size(); ++r)
                res.labels.additionalTaxLabels
                    << numberedLabel(rows.text(r, AdditionalTaxCol::Number), rows.text(r, AdditionalTaxCol::Name));
            break;
        case DocTable::Stations:
            for (int r = 0; r < rows.size(); ++r) {
                const QString l = numberedLabel(rows.text(r, StationCol::Code), rows.text(r, StationCol::Name));
                // Stations with the same label give one entry, at the place of the first.
                if (!res.labels.stationLabels.contains(l))
                    res.labels.stationLabels << l;
            }
            break;
        case DocTable::Routes:
            for (int r = 0; r < rows.size(); ++r) {
                const RouteEntry e = routeEntryFor(rows.row(r));
                if (!res.labels.routeList.contains(e))
                    res.labels.routeList << e;
            }
            break;
        default: break;
        }
        res.labelsTouched[tableIndex(t)] = true;
        // `rows` is moved away here, so the labels above have to be made before this point.
        if (o.packedOnly)
            res.packed[tableIndex(t)] = std::move(rows);
        else
            res.data[t] = rows.toDocRows();
    }
    return res;
}

// Makes the checks of openDocument() without loading rows, so a caller can learn which tables a
// save would replace although their contents cannot be read here. A file that is missing or does
// not open gives an empty list, just like one with nothing to report.
QStringList unreadTablesOf(const QString &fileName, const std::array<bool, DocTableCount> &tables, bool device)
{
    QStringList out;
    if (!QFileInfo::exists(fileName))
        return out;
    Connection conn(fileName, true);
    if (!conn.open(fileName).isEmpty())
        return out;
    sqlite3 *db = conn.handle();
    auto check = [&](const QString &sqlName, const QString &select) { readableTable(db, sqlName, select, out); };
    if (device)
        check(QStringLiteral("device"), QString::fromLatin1(deviceSelect));
    for (DocTable t : workOrder)
        if (tables[tableIndex(t)])
            check(QString::fromLatin1(tableShape(t).sqlTable), specFor(t).select);
    return out;
}

// Registers the default connection on an in-memory database without opening it, so the result says
// nothing about whether it would open.
bool initDocumentDatabase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    return true;
}

void closeDocumentDatabase()
{
    // Makes a call without a registered connection, such as a second one, do nothing.
    if (!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        return;
    {
        // As in ~Connection(), this copy has to be destroyed before removeDatabase().
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

DeviceAdoption adoptStoredDevice(const DeviceRecord &stored, int currentSlot, const QVector<SlotIdentity> &slotIds)
{
    DeviceAdoption a;
    if (slotIds.isEmpty())
        return a;
    if (currentSlot >= 1 && currentSlot <= slotIds.size()) {
        const SlotIdentity &s = slotIds.at(currentSlot - 1);
        a.slot = currentSlot - 1;
        a.overwrite = !s.identified;
        if (s.identified && (s.modelType != stored.device || s.country != stored.country))
            a.warning = QCoreApplication::translate("MainWindow",
                                                    "The document was made for another model (%1, country %2). "
                                                    "The connected device's settings are kept.")
                            .arg(QString::fromLocal8Bit(untilZero(stored.firmver)))
                            .arg(stored.country);
        return a;
    }
    a.slot = 0;
    const QString firm = QString::fromLocal8Bit(untilZero(stored.firmver));
    for (int i = 0; i < slotIds.size(); ++i) {
        const QRegularExpression re(slotIds.at(i).idPattern);
        // An empty pattern would match any text and is passed over, as is an invalid one. The
        // first match wins, so the order of the slots matters.
        if (!slotIds.at(i).idPattern.isEmpty() && re.isValid() && re.match(firm).hasMatch()) {
            a.slot = i;
            break;
        }
    }
    a.overwrite = true;
    return a;
}

} // namespace doc
