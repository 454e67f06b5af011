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
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>

#ifdef LEDVAR_HAVE_SQLITE3
#include <QSqlDriver>
#include <sqlite3.h>
#endif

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

bool byPosition(KeyRule k)
{
    return k == KeyRule::RowIndex || k == KeyRule::RowIndexPlus1 || k == KeyRule::RowPlus1UInt;
}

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
        s.binds << (column.sqlNumber ? -2 : c);
        s.loadTo << c;
    }
    for (int c = 0; c < columns.count; ++c)
        if (columns.at(c).firstAgain)
            s.copies << c;
    const QString comma = QStringLiteral(", ");
    s.create = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(name, defs.join(comma));
    s.insert = QStringLiteral("%1 %2 (%3) VALUES (%4)")
                   .arg(table.replaces ? QStringLiteral("INSERT OR REPLACE INTO") : QStringLiteral("INSERT INTO"), name,
                        names.join(comma), values.join(comma));
    s.select = QStringLiteral("SELECT %1 FROM %2").arg(selected.join(comma), name);
    return s;
}

const StoreStatements &specFor(DocTable t)
{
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
const char *const deviceInsert =
    "INSERT OR REPLACE INTO device (devnum,   fiscnum,  bulstat,  firmver,  firmdate, firmtime, checksum, device,   "
    "country,  prnline,  cmtline,  namelen,  paymslen, deptscnt, artcscnt, operscnt, taxescnt, paymscnt, fuelscnt, "
    "grlogo_w, grlogo_h) VALUES (:devnum,   :fiscnum,  :bulstat,  :firmver,  :firmdate, :firmtime, :checksum, "
    ":device,   :country,  :prnline,  :cmtline,  :namelen,  :paymslen, :deptscnt, :artcscnt, :operscnt, "
    ":taxescnt, :paymscnt, :fuelscnt, :grlogo_w, :grlogo_h) ";
const char *const deviceSelect =
    "SELECT devnum, fiscnum, bulstat, firmver, firmdate, firmtime, checksum, device, country, prnline, cmtline, "
    "namelen, paymslen, deptscnt, artcscnt, operscnt, taxescnt, paymscnt, fuelscnt, grlogo_w, grlogo_h FROM device";

QByteArray *deviceBytes(DeviceRecord &d, int i)
{
    QByteArray *f[] = {&d.devnum, &d.fiscnum, &d.bulstat, &d.firmver, &d.firmdate, &d.firmtime, &d.checksum};
    return f[i];
}
int *deviceInt(DeviceRecord &d, int i)
{
    int *f[] = {&d.device,   &d.country,  &d.prnline,  &d.cmtline,  &d.namelen,  &d.paymslen, &d.deptscnt,
                &d.artcscnt, &d.operscnt, &d.taxescnt, &d.paymscnt, &d.fuelscnt, &d.grlogo_w, &d.grlogo_h};
    return f[i];
}

// One short-lived connection per save or open; removed when it goes out of scope.
class Connection
{
public:
    Connection(const QString &file, bool readOnly)
        : name_(QStringLiteral("ledvar-doc-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(file);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    // The texts of the Part's information boxes.
    QString open(const QString &file)
    {
        QSqlDatabase d = db();
        if (!d.isValid()) {
            QString t = QStringLiteral("Database ") + file + QStringLiteral(" is not valid.");
            if (d.lastError().isValid())
                t += QLatin1Char('\n') + d.lastError().text();
            return t;
        }
        if (!d.open()) {
            QString t =
                MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + file + QStringLiteral(" is not valid.");
            if (d.lastError().isValid())
                t += QLatin1Char('\n') + d.lastError().text();
            return t;
        }
        return QString();
    }

private:
    QString name_;
};

// The rows of one table to save: plain document rows or packed ones.
struct RowSource
{
    const DocRows *docRows = nullptr;
    const TextRows *packed = nullptr;
    int size() const { return docRows ? docRows->size() : packed->size(); }
    QStringView cell(int r, int c) const
    {
        if (!docRows)
            return packed->view(r, c);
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

RowKey rowKey(KeyRule rule, const RowSource &rows, int r)
{
    RowKey k;
    const QStringView c0 = rows.cell(r, 0);
    bool ok = false;
    switch (rule) {
    case KeyRule::UIntNamed:
        if (rows.cell(r, 1).isEmpty())
            return k;
        Q_FALLTHROUGH();
    case KeyRule::UInt: {
        const uint n = c0.toUInt(&ok, 10);
        if (!ok)
            return k;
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
        k.key = r + 1;
        k.second = static_cast<qint32>(n);
        break;
    }
    case KeyRule::NameKey:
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
    int i = 0;
    const size_t start = out.size();
    out.resize(start + size_t(n));
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80) {
        out[start + size_t(i)] = char16_t(p[i]);
        ++i;
    }
    if (i == n)
        return;
    out.resize(start + size_t(i));
    const QString rest = QString::fromUtf8(p + i, n - i);
    out.append(reinterpret_cast<const char16_t *>(rest.utf16()), size_t(rest.size()));
}

// One prepared statement run row after row. With the SQLite library at hand
// it talks to the driver's own handle (the same connection and transaction),
// which saves most of the per-value cost of a large table.
class Statement
{
public:
    Statement(QSqlDatabase &db, const QString &sql) : q_(db), sql_(sql)
    {
        q_.setForwardOnly(true);
#ifdef LEDVAR_HAVE_SQLITE3
        const QVariant h = db.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) {
            db_ = *static_cast<sqlite3 *const *>(h.constData());
            if (db_ && sqlite3_prepare16_v2(db_, sql.utf16(), -1, &stmt_, nullptr) != SQLITE_OK)
                stmt_ = nullptr;
            if (stmt_)
                return;
            db_ = nullptr;
        }
#endif
        ok_ = q_.prepare(sql);
    }
    ~Statement()
    {
#ifdef LEDVAR_HAVE_SQLITE3
        if (stmt_)
            sqlite3_finalize(stmt_);
#endif
    }
    bool prepared() const
    {
        return ok_ || native();
    }
    // The text must live until exec(); an empty or null text is stored as "".
    void bindText(int pos, QStringView text)
    {
#ifdef LEDVAR_HAVE_SQLITE3
        if (native()) {
            static const char16_t none = 0;
            sqlite3_bind_text16(stmt_, pos + 1, text.isEmpty() ? static_cast<const void *>(&none) : text.utf16(),
                                int(text.size() * sizeof(QChar)), SQLITE_STATIC);
            return;
        }
#endif
        q_.bindValue(pos, text.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(text.toString()));
    }
    void bind(int pos, const QVariant &v)
    {
        if (v.typeId() == QMetaType::QString) {
            held_[pos % 32] = v.toString();
            bindText(pos, held_[pos % 32]);
            return;
        }
#ifdef LEDVAR_HAVE_SQLITE3
        if (native()) {
            sqlite3_bind_int64(stmt_, pos + 1, v.toLongLong());
            return;
        }
#endif
        q_.bindValue(pos, v);
    }
    bool exec()
    {
#ifdef LEDVAR_HAVE_SQLITE3
        if (native()) {
            const int rc = sqlite3_step(stmt_);
            sqlite3_reset(stmt_);
            if (rc == SQLITE_DONE || rc == SQLITE_ROW)
                return true;
            error_ = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(db_)));
            return false;
        }
#endif
        if (q_.exec())
            return true;
        error_ = q_.lastError().text();
        return false;
    }
    // A query: the next row, and its values as text.
    bool next()
    {
#ifdef LEDVAR_HAVE_SQLITE3
        if (native())
            return sqlite3_step(stmt_) == SQLITE_ROW;
#endif
        if (!started_) {
            started_ = true;
            if (!q_.exec())
                return false;
        }
        return q_.next();
    }
    QString text(int i) const
    {
#ifdef LEDVAR_HAVE_SQLITE3
        if (native()) {
            const void *t = sqlite3_column_text16(stmt_, i);
            return t ? QString(static_cast<const QChar *>(t), sqlite3_column_bytes16(stmt_, i) / int(sizeof(QChar)))
                     : QString();
        }
#endif
        return q_.value(i).toString();
    }
    // A query: value i of the current row appended to `out` as UTF-16.
    void appendText(int i, std::u16string &out) const
    {
#ifdef LEDVAR_HAVE_SQLITE3
        if (native()) {
            const auto *t = sqlite3_column_text(stmt_, i);
            const int n = sqlite3_column_bytes(stmt_, i);
            appendUtf8(reinterpret_cast<const char *>(t), n, out);
            return;
        }
#endif
        const QString v = q_.value(i).toString();
        out.append(reinterpret_cast<const char16_t *>(v.utf16()), size_t(v.size()));
    }
    QString error() const
    {
        return error_.isEmpty() ? q_.lastError().text() : error_;
    }
    const QString &sql() const
    {
        return sql_;
    }

private:
#ifdef LEDVAR_HAVE_SQLITE3
    bool native() const
    {
        return stmt_ != nullptr;
    }
    sqlite3 *db_ = nullptr;
    sqlite3_stmt *stmt_ = nullptr;
#else
    bool native() const
    {
        return false;
    }
#endif
    QSqlQuery q_;
    QString sql_;
    QString held_[32];
    QString error_;
    bool ok_ = false;
    bool started_ = false;
};

// What a file holds under the name of one of our tables.
enum class Stored { None, Readable, OtherColumns, NotATable };

Stored storedForm(QSqlDatabase &db, const QString &sqlName, const QString &select)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT type FROM sqlite_master WHERE type IN ('table', 'view', 'index') "
                             "AND name = ? COLLATE NOCASE"));
    q.addBindValue(sqlName);
    if (!q.exec() || !q.next())
        return Stored::None;
    if (q.value(0).toString() != QLatin1String("table"))
        return Stored::NotATable;
    // Preparing reads only the schema: a table of another layout fails here.
    Statement probe(db, select);
    return probe.prepared() ? Stored::Readable : Stored::OtherColumns;
}

// Whether the table under this name can be read; what cannot is noted in `unread`.
bool readableTable(QSqlDatabase &db, const QString &sqlName, const QString &select, QStringList &unread)
{
    const Stored form = storedForm(db, sqlName, select);
    if (form == Stored::NotATable)
        unread << MainWindowTexts::tr("%1: not a table").arg(sqlName);
    else if (form == Stored::OtherColumns)
        unread << MainWindowTexts::tr("%1: other columns than this program writes (a file of another version)")
                      .arg(sqlName);
    return form == Stored::Readable;
}

QString saveTable(QSqlDatabase &db, const StoreStatements &s, const RowSource &rows, QStringList &warnings)
{
    const QString saver = QString::fromLatin1(s.stored->saver);
    const QString sqlName = QString::fromLatin1(tableShape(s.table).sqlTable);
    QSqlQuery q(db);
    // What the save replaces was confirmed before (foreignTables); a view or
    // an index under the name would keep the table from being created.
    q.exec(QStringLiteral("DROP VIEW IF EXISTS ") + sqlName);
    q.exec(QStringLiteral("DROP INDEX IF EXISTS ") + sqlName);
    q.exec(QStringLiteral("DROP TABLE ") + sqlName + QLatin1Char(';'));
    if (!q.exec(s.create))
        return saver + QStringLiteral(" : CREATE TABLE failed.");
    if (!q.exec(QStringLiteral("DELETE FROM ") + sqlName))
        return saver + QStringLiteral(" : DELETE FROM failed.");
    Statement insert(db, s.insert);
    if (!insert.prepared())
        return saver + QStringLiteral(" : INSERT INTO failed %1.").arg(insert.error());

    QHash<QString, int> seen; // key -> row, for tables where a later row replaces an earlier one
    const KeyRule key = s.stored->key;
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
                it.value() = r;
            } else {
                seen.insert(k.dupKey, r);
            }
        }
        int p = 0;
        insert.bind(p++, k.key);
        for (int col : s.binds) {
            if (col == -2)
                insert.bind(p++, k.second);
            else
                insert.bindText(p++, rows.cell(r, col));
        }
        if (!insert.exec()) {
            if (s.stored->insertFailed)
                return QString::fromLatin1(s.stored->insertFailed)
                    .arg(QStringLiteral("\n"), insert.sql(), QStringLiteral("\n"), insert.error());
            return saver + QStringLiteral(" : INSERT INTO failed %1.").arg(insert.error()) + QLatin1Char('\n')
                + MainWindowTexts::tr("Row %1").arg(r + 1);
        }
    }
    return QString();
}

QString saveDevice(QSqlDatabase &db, const DeviceRecord &d)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("DROP VIEW IF EXISTS device"));
    q.exec(QStringLiteral("DROP INDEX IF EXISTS device"));
    q.exec(QStringLiteral("DROP TABLE device;"));
    if (!q.exec(QString::fromLatin1(deviceCreate)))
        return QStringLiteral("dbSaveDevice : CREATE TABLE failed %1.").arg(q.lastError().text());
    if (!q.exec(QStringLiteral("DELETE FROM device")))
        return QStringLiteral("dbSaveDevice : DELETE FROM failed %1.").arg(q.lastError().text());
    q.prepare(QString::fromLatin1(deviceInsert));
    DeviceRecord copy = d;
    int p = 0;
    for (int i = 0; i < 7; ++i)
        q.bindValue(p++, *deviceBytes(copy, i)); // QByteArray: stored as BLOB, every byte kept
    for (int i = 0; i < 14; ++i)
        q.bindValue(p++, *deviceInt(copy, i));
    if (!q.exec())
        return QStringLiteral("dbSaveDevice : INSERT INTO failed %1.").arg(q.lastError().text());
    return QString();
}

QByteArray untilZero(const QByteArray &b)
{
    const int z = b.indexOf('\0');
    return z < 0 ? b : b.left(z);
}

bool replaceFile(const QString &from, const QString &to)
{
    // rename(2) replaces the target in one step on the same file system.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

const QString unreadRowsTable = QStringLiteral("ledvar_unread_rows");

bool hasTable(QSqlDatabase &db, const QString &name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(name);
    return q.exec() && q.next() && q.value(0).toInt() > 0;
}

// The marks of the tables written replace theirs; those of tables kept from
// the old file stay.
QString saveUnreadRows(QSqlDatabase &db, const std::array<bool, DocTableCount> &written, const UnreadRows *unread)
{
    bool any = false;
    for (int i = 0; unread && i < DocTableCount; ++i)
        any = any || (written[i] && !(*unread)[i].isEmpty());
    QSqlQuery q(db);
    if (any
        && !q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ledvar_unread_rows (tab TEXT, rowkey TEXT, why INT)")))
        return q.lastError().text();
    if (!hasTable(db, unreadRowsTable))
        return QString();
    for (int i = 0; i < DocTableCount; ++i) {
        if (!written[i])
            continue;
        const QString tab = QString::fromLatin1(tableShape(tableAt(i)).sqlTable);
        q.prepare(QStringLiteral("DELETE FROM ledvar_unread_rows WHERE tab = ?"));
        q.addBindValue(tab);
        if (!q.exec())
            return q.lastError().text();
        for (const UnreadRow &r : unread ? (*unread)[i] : QVector<UnreadRow>()) {
            q.prepare(QStringLiteral("INSERT INTO ledvar_unread_rows (tab, rowkey, why) VALUES (?, ?, ?)"));
            q.addBindValue(tab);
            q.addBindValue(r.key);
            q.addBindValue(r.why);
            if (!q.exec())
                return q.lastError().text();
        }
    }
    return QString();
}

void loadUnreadRows(QSqlDatabase &db, const LoadOptions &o, UnreadRows &out)
{
    if (!hasTable(db, unreadRowsTable))
        return;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT tab, rowkey, why FROM ledvar_unread_rows")))
        return;
    while (q.next()) {
        const QString tab = q.value(0).toString();
        for (int i = 0; i < DocTableCount; ++i)
            if (o.shown[i] && tab == QLatin1String(tableShape(tableAt(i)).sqlTable))
                out[i].append({q.value(1).toString(), q.value(2).toInt()});
    }
}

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

SaveResult saveSources(const QString &fileName, const std::optional<DeviceRecord> &device, const TableSources &tables,
                       const UnreadRows *unread, const StoreProgress &progress)
{
    SaveResult res;
    const QFileInfo target(fileName);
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
        while (!old.atEnd()) {
            const QByteArray chunk = old.read(1 << 20);
            if (chunk.isEmpty() || temp.write(chunk) != chunk.size()) {
                res.error = MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName
                    + QStringLiteral(" is not valid.") + QLatin1Char('\n') + temp.errorString();
                return res;
            }
        }
    }
    if (!temp.flush()) {
        res.error =
            MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName + QStringLiteral(" is not valid.");
        return res;
    }
    const QString tempName = temp.fileName();
    {
        Connection conn(tempName, false);
        res.error = conn.open(fileName);
        if (!res.error.isEmpty())
            return res;
        QSqlDatabase db = conn.db();
        if (!db.transaction()) {
            res.error = MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName
                + QStringLiteral(" is not valid.") + QLatin1Char('\n') + db.lastError().text();
            return res;
        }
        int total = 1;
        for (DocTable t : workOrder)
            total += tables[tableIndex(t)].has_value() ? 1 : 0;
        int step = 0;
        auto fail = [&](const QString &text) {
            db.rollback();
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
            if (progress && !progress(++step, total))
                return fail(MainWindowTexts::tr("Saving cancelled; the file was not changed."));
        }
        std::array<bool, DocTableCount> written{};
        for (int i = 0; i < DocTableCount; ++i)
            written[i] = tables[i].has_value();
        if (const QString e = saveUnreadRows(db, written, unread); !e.isEmpty())
            return fail(MainWindowTexts::tr("Saving Document") + QStringLiteral(": ") + fileName + QLatin1Char('\n')
                        + e);
        if (!db.commit()) {
            const QString e = db.lastError().text();
            db.rollback();
            res.error =
                MainWindowTexts::tr("Saving Document") + QStringLiteral(": ") + fileName + QLatin1Char('\n') + e;
            res.warnings.clear();
            return res;
        }
    }
    temp.close();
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
    temp.setAutoRemove(false);
    res.ok = true;
    return res;
}

} // namespace

SaveResult saveDocument(const QString &fileName, const DocumentData &data, const StoreProgress &progress)
{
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
    QSqlDatabase db = conn.db();
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        res.error = MainWindowTexts::tr("Can't Open Database") + QLatin1Char(' ') + fileName
            + QStringLiteral(" is not valid.") + QLatin1Char('\n') + probe.lastError().text();
        return res;
    }
    res.ok = true;
    // Only real tables of our layout are read: a view could run without end,
    // and a table of another layout is named so that its rows are not lost unseen.
    auto readable = [&](const QString &sqlName, const QString &select) {
        return readableTable(db, sqlName, select, res.unreadTables);
    };
    if (readable(QStringLiteral("device"), QString::fromLatin1(deviceSelect))) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.exec(QString::fromLatin1(deviceSelect)) && q.next()) {
            DeviceRecord d;
            for (int i = 0; i < 7; ++i)
                *deviceBytes(d, i) = q.value(i).toByteArray();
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
                std::fill(spans.begin(), spans.end(), std::pair<size_t, size_t>(0, 0));
                for (int i = 0; i < n; ++i) {
                    const int c = s.loadTo[i];
                    const size_t from = buffer.size();
                    select.appendText(i, buffer);
                    spans[size_t(c)] = {from, buffer.size() - from};
                }
                for (int copy : s.copies)
                    spans[size_t(copy)] = spans[0];
                for (int c = 0; c < columns; ++c)
                    cells[size_t(c)] =
                        QStringView(buffer.data() + spans[size_t(c)].first, qsizetype(spans[size_t(c)].second));
                rows.append(cells.data());
            }
        }
        if (t == DocTable::Params) {
            const int limit = qMin(o.paramCount, 90);
            for (int r = 0; r < rows.size(); ++r) {
                if (!rows.view(r, 1).isEmpty())
                    continue;
                rows.set(r, 2, QStringView());
                const int n = static_cast<qint16>(rows.view(r, 0).toShort());
                if (n > 0 && n <= limit && n - 1 < o.fieldCaptions.size())
                    rows.set(r, 1, o.fieldCaptions.at(n - 1));
            }
        } else if (t == DocTable::Lines && o.lineCaption) {
            for (int r = 0; r < rows.size(); ++r)
                rows.set(r, 0, o.lineCaption(r));
        }
        // Label lists of the tables that feed the combo editors (small tables).
        switch (t) {
        case DocTable::Payments: res.labels.paymentLabels = paymentLabelsFor(rows.toDocRows()); break;
        case DocTable::Measures:
            for (int r = 0; r < rows.size(); ++r)
                res.labels.unitLabels << numberedLabel(rows.text(r, 0), rows.text(r, 1));
            break;
        case DocTable::AdditionalTaxes:
            for (int r = 0; r < rows.size(); ++r)
                res.labels.additionalTaxLabels << numberedLabel(rows.text(r, 0), rows.text(r, 1));
            break;
        case DocTable::Stations:
            for (int r = 0; r < rows.size(); ++r) {
                const QString l = numberedLabel(rows.text(r, 0), rows.text(r, 1));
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
        if (o.packedOnly)
            res.packed[tableIndex(t)] = std::move(rows);
        else
            res.data[t] = rows.toDocRows();
    }
    return res;
}

QStringList unreadTablesOf(const QString &fileName, const std::array<bool, DocTableCount> &tables, bool device)
{
    QStringList out;
    if (!QFileInfo::exists(fileName))
        return out;
    Connection conn(fileName, true);
    if (!conn.open(fileName).isEmpty())
        return out;
    QSqlDatabase db = conn.db();
    auto check = [&](const QString &sqlName, const QString &select) { readableTable(db, sqlName, select, out); };
    if (device)
        check(QStringLiteral("device"), QString::fromLatin1(deviceSelect));
    for (DocTable t : workOrder)
        if (tables[tableIndex(t)])
            check(QString::fromLatin1(tableShape(t).sqlTable), specFor(t).select);
    return out;
}

bool initDocumentDatabase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    return true;
}

void closeDocumentDatabase()
{
    if (!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        return;
    {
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
        if (!slotIds.at(i).idPattern.isEmpty() && re.isValid() && re.match(firm).hasMatch()) {
            a.slot = i;
            break;
        }
    }
    a.overwrite = true;
    return a;
}

} // namespace doc
