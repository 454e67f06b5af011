// A tab's rows as the model keeps them: packed texts that come back as they
// went in, the look each add-row rule gives, results, sorting that moves a
// row's look and result with it, and what the view and the codecs see.
#include "document/doctablemodel.h"
#include "document/textrows.h"

#include <QSignalSpy>
#include <QtTest>

using namespace doc;

namespace {

DocRow articleRow(const QString &number, const QString &name, const QString &barcode = QString())
{
    DocRow r = emptyRow(DocTable::Articles);
    r[0] = number;
    r[1] = name;
    r[6] = barcode;
    return r;
}

QString text(const DocTableModel &m, int row, int column)
{
    return m.data(m.index(row, column)).toString();
}

QBrush brush(const DocTableModel &m, int row, int column, int role)
{
    return m.data(m.index(row, column), role).value<QBrush>();
}

// A fuel table: number, name, tax, price, two flags, four counters the
// device keeps, and the status of the row's last transfer.
TableColumns fuelColumns()
{
    TableColumns t;
    t.columns = {readOnlyColumn("No"),       editableColumn("Name"),     editableColumn("Tax"),
                 editableColumn("Price"),    editableColumn("Home"),     editableColumn("Naphtha"),
                 readOnlyColumn("Sell Qty"), readOnlyColumn("Sell Sum"), readOnlyColumn("Per. Qty"),
                 readOnlyColumn("Per. Sum"), readOnlyColumn("Status")};
    t.resultColumn = 10;
    return t;
}

// A command script whose status cells turn light blue or red.
TableColumns scriptColumns()
{
    TableColumns t;
    t.columns = {editableColumn("Command"), editableColumn("Data"), editableColumn("Comment"),
                 readOnlyColumn("Status")};
    t.resultColumn = 3;
    t.result = backgroundResults();
    return t;
}

} // namespace

class TestTableModel : public QObject
{
    Q_OBJECT
private slots:
    void textsComeBackAsTheyWent_data();
    void textsComeBackAsTheyWent();
    void rowEditsKeepTheOtherRows();
    void manyRowsStayWhereTheyAre();
    void rowsTakenOverFromAnotherTable();
    void rowsLookAsTheirAddRowMadeThem();
    void resultsAndStatesColourTheCells();
    void sortMovesRowsWhole();
    void codecsWriteIntoTheModel();
    void aRowFilledInOneGo();
    void dialogTableLooksAsItsColumnsSay();
    void resultsColourWhereTheColumnsSay_data();
    void resultsColourWhereTheColumnsSay();
    void rowLooksSetForRangesInOneGo();
};

void TestTableModel::textsComeBackAsTheyWent_data()
{
    QTest::addColumn<DocRow>("row");
    DocRow plain = emptyRow(DocTable::Articles);
    plain[0] = "1";
    plain[1] = "Bread";
    plain[24] = " OK";
    QTest::newRow("some cells") << plain;
    QTest::newRow("all empty") << emptyRow(DocTable::Articles);
    DocRow awkward = emptyRow(DocTable::Articles);
    awkward[2] = QString(QChar(0)) + "nul";
    awkward[3] = QString::fromUtf8("\xD0\x9C\xD0\xBB\xF0\x9F\x98\x80");
    awkward[23] = "last but one";
    QTest::newRow("NUL, Cyrillic, beyond the BMP") << awkward;
    // Rows beyond 255 and beyond 65535 code units: their cell ends take more room.
    DocRow longer = emptyRow(DocTable::Articles);
    longer[1] = QString(200, QLatin1Char('n'));
    longer[4] = QString(100, QLatin1Char('m'));
    longer[24] = "end";
    QTest::newRow("a row beyond 255 units") << longer;
    DocRow wide = emptyRow(DocTable::Articles);
    wide[1] = QString(40000, QLatin1Char('a'));
    wide[5] = "tax";
    wide[7] = QString(40000, QLatin1Char('b'));
    wide[24] = "end";
    QTest::newRow("a row beyond 65535 units") << wide;
    DocRow shorter{"9", "short"};
    QTest::newRow("a shorter row") << shorter;
}

void TestTableModel::textsComeBackAsTheyWent()
{
    QFETCH(DocRow, row);
    DocRow full = emptyRow(DocTable::Articles);
    qint64 bytes = 0;
    for (int c = 0; c < row.size(); ++c) {
        full[c] = row[c];
        bytes += row[c].size() * 2;
    }
    TextRows t(25);
    t.append(row);
    t.append(articleRow("2", "next"));
    QCOMPARE(t.size(), 2);
    QCOMPARE(t.row(0), full);
    QCOMPARE(t.row(1), articleRow("2", "next"));
    QCOMPARE(t.textBytes(), bytes + 2 * (1 + 4));
    const TextRows copy = t;
    QCOMPARE(copy, t);
    QCOMPARE(copy.toDocRows(), (DocRows{full, articleRow("2", "next")}));
    QVERIFY(t.view(0, 25).isEmpty());
    QVERIFY(t.view(2, 0).isEmpty());
    QVERIFY(t.view(-1, 0).isEmpty());
}

// Setting a cell rebuilds its row only; inserting, removing and reordering
// move whole rows.
void TestTableModel::rowEditsKeepTheOtherRows()
{
    TextRows t(25);
    for (int r = 0; r < 4; ++r)
        t.append(articleRow(QString::number(r), QStringLiteral("name %1").arg(r)));
    t.set(1, 1, u"renamed");
    t.set(2, 24, u" OK");
    t.set(3, 1, QStringView());
    QCOMPARE(t.text(1, 1), QStringLiteral("renamed"));
    QCOMPARE(t.text(1, 0), QStringLiteral("1"));
    QCOMPARE(t.text(2, 24), QStringLiteral(" OK"));
    QCOMPARE(t.text(2, 1), QStringLiteral("name 2"));
    QCOMPARE(t.text(3, 1), QString());
    t.insert(1, articleRow("x", "inserted"));
    t.remove(0);
    QCOMPARE(t.text(0, 1), QStringLiteral("inserted"));
    t.permute({3, 2, 1, 0});
    QStringList numbers;
    for (int r = 0; r < t.size(); ++r)
        numbers << t.text(r, 0);
    QCOMPARE(numbers, (QStringList{"3", "2", "1", "x"}));
}

// Rows filled in bulk lie side by side in shared blocks: a view on one row
// outlives changes to the others, and a moved table takes its rows along.
void TestTableModel::manyRowsStayWhereTheyAre()
{
    TextRows t(25);
    for (int r = 0; r < 5000; ++r)
        t.append(articleRow(QString::number(r), QStringLiteral("name %1").arg(r)));
    const QStringView kept = t.view(4000, 1);
    t.set(10, 1, u"changed");
    t.remove(20, 100);
    t.insert(0, articleRow("new", "inserted"));
    t.permute([&] {
        std::vector<int> order(size_t(t.size()));
        for (int i = 0; i < t.size(); ++i)
            order[size_t(i)] = t.size() - 1 - i;
        return order;
    }());
    QCOMPARE(kept, QStringLiteral("name 4000"));
    TextRows moved(std::move(t));
    TextRows copy = moved;
    t = TextRows(25);
    QCOMPARE(moved.size(), 4901);
    QCOMPARE(moved.text(0, 1), QStringLiteral("name 4999"));
    QCOMPARE(moved.text(4900, 1), QStringLiteral("inserted"));
    QCOMPARE(moved.text(4900 - 11, 1), QStringLiteral("changed"));
    QCOMPARE(moved.text(4900 - 21, 0), QStringLiteral("120"));
    QCOMPARE(copy, moved);
    moved.clear();
    QCOMPARE(copy.text(1, 1), QStringLiteral("name 4998"));
}

// Rows read apart (a file opened) go after a table's rows without a copy:
// views on them stay, and rows appended later fill on behind them. The
// model shows them in one insertion, each as its add-row function makes it.
void TestTableModel::rowsTakenOverFromAnotherTable()
{
    const auto numbered = [](TextRows &t, const QString &what, int count) {
        for (int r = 0; r < count; ++r)
            t.append(articleRow(QString::number(t.size()), QStringLiteral("%1 %2").arg(what).arg(r)));
    };
    TextRows t(25);
    numbered(t, QStringLiteral("own"), 3000);
    TextRows read(25);
    numbered(read, QStringLiteral("read"), 3000);
    const QStringView kept = read.view(2999, 1);
    t.append(std::move(read));
    QVERIFY(read.isEmpty());
    numbered(t, QStringLiteral("after"), 3000);
    t.append(TextRows(25));
    QCOMPARE(t.size(), 9000);
    QCOMPARE(kept, QStringLiteral("read 2999"));
    for (int r : {0, 2999, 3000, 5999, 6000, 8999})
        QCOMPARE(t.text(r, 1),
                 QStringLiteral("%1 %2")
                     .arg(r < 3000       ? "own"
                              : r < 6000 ? "read"
                                         : "after")
                     .arg(r % 3000));
    TextRows empty(25);
    const TextRows copy = t;
    empty.append(std::move(t));
    QCOMPARE(empty, copy);
    // Rows of fewer columns get empty cells after theirs.
    TextRows narrow(2);
    const QStringView cells[2] = {u"1", u"narrow"};
    narrow.append(cells);
    empty.append(std::move(narrow));
    QCOMPARE(empty.row(9000), articleRow("1", "narrow"));

    DocTableModel m(scriptColumns());
    m.addRow();
    m.setCell(0, 0, QStringLiteral("44"));
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy changedCells(&m, &DocTableModel::cellChanged);
    TextRows script(4);
    for (const char *command : {"48", "DELAY", "BREAK"}) {
        const QString code = QString::fromLatin1(command);
        const QStringView row[4] = {code, u"1", u"", u""};
        script.append(row);
    }
    m.appendRows(std::move(script));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(inserted.first().at(2).toInt(), 3);
    QCOMPARE(changedCells.size(), 0);
    QCOMPARE(text(m, 0, 0), QStringLiteral("44"));
    QCOMPARE(text(m, 2, 0), QStringLiteral("DELAY"));
    for (int r = 0; r < 4; ++r) {
        QVERIFY(m.flags(m.index(r, 1)) & Qt::ItemIsEditable);
        QVERIFY(!(m.flags(m.index(r, 3)) & Qt::ItemIsEditable));
        QCOMPARE(brush(m, r, 3, Qt::BackgroundRole), cellColours().info);
    }
}

// A filled table's rows and rows added one by one look alike; rows whose
// look depends on their place (payments) get theirs by position.
void TestTableModel::rowsLookAsTheirAddRowMadeThem()
{
    DeviceContext c;
    c.country = Country::Bulgaria;
    DocTableModel articles(DocTable::Articles);
    articles.setContext(&c);
    articles.setRows(DocRows{articleRow("1", "a"), articleRow("2", "b")});
    QCOMPARE(articles.rowCount(), 2);
    QVERIFY(articles.flags(articles.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(!(articles.flags(articles.index(1, 23)) & Qt::ItemIsEditable));
    QCOMPARE(brush(articles, 1, 23, Qt::BackgroundRole), cellColours().info);
    QCOMPARE(brush(articles, 0, 5, Qt::BackgroundRole), cellColours().editable);
    QCOMPARE(articles.data(articles.index(0, 1), Qt::BackgroundRole), QVariant()); // untouched by the rule

    DocTableModel payments(DocTable::Payments);
    payments.setContext(&c);
    DocRows rows;
    for (int r = 0; r < 3; ++r)
        rows << DocRow{QString::number(r), "Pay", "", "", ""};
    payments.setRows(rows);
    QVERIFY(!(payments.flags(payments.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(payments.flags(payments.index(1, 1)) & Qt::ItemIsEditable);
    payments.insertRowAt(0);
    QVERIFY(!(payments.flags(payments.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!(payments.flags(payments.index(1, 1)) & Qt::ItemIsEditable)); // the old first row, moved down
}

void TestTableModel::resultsAndStatesColourTheCells()
{
    DeviceContext c;
    c.country = Country::Bulgaria;
    DocTableModel m(DocTable::Lines);
    m.setContext(&c);
    QSignalSpy changed(&m, &DocTableModel::cellChanged);
    QCOMPARE(m.addRow(), 0);
    m.setResult(0, 0, " OK");
    QCOMPARE(text(m, 0, 2), QStringLiteral(" OK"));
    QCOMPARE(brush(m, 0, 2, Qt::ForegroundRole), cellColours().okText);
    m.setResult(0, 204, " Device error");
    QCOMPARE(brush(m, 0, 2, Qt::ForegroundRole), cellColours().errorText);
    QVERIFY(m.setCellState(0, 1, 3, false));
    QVERIFY(!(m.flags(m.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(m.data(m.index(0, 1), Qt::BackgroundRole).isNull()); // kind 3 keeps the background
    QCOMPARE(brush(m, 0, 1, Qt::ForegroundRole).color(), QColor(5, 5, 5));
    // A row's own brushes (a marked line, a failed copy) win over its look; not over a result.
    QVERIFY(m.setCellData(0, 1, Qt::BackgroundRole, QBrush(QColor(200, 100, 100))));
    QVERIFY(m.setCellData(0, 1, Qt::ForegroundRole, QBrush(Qt::white)));
    QCOMPARE(brush(m, 0, 1, Qt::BackgroundRole).color(), QColor(200, 100, 100));
    QCOMPARE(brush(m, 0, 1, Qt::ForegroundRole).color(), QColor(Qt::white));
    QVERIFY(m.setCellData(0, 2, Qt::ForegroundRole, QBrush(Qt::white)));
    QCOMPARE(brush(m, 0, 2, Qt::ForegroundRole), cellColours().errorText);
    QVERIFY(!m.setCellState(1, 1, 0, false));
    QCOMPARE(changed.count(), 7); // the new row, two results, one state, three brushes
    m.setRows(DocRows{DocRow{"1", "x", ""}});
    QCOMPARE(changed.count(), 7); // a fill is no edit
    QCOMPARE(m.data(m.index(0, 2), Qt::ForegroundRole).value<QBrush>().color(), QColor(5, 5, 5));
}

// Sorting is stable and by code units; a row's look, result and extras move
// with it, and so do the view's persistent indexes (selection, current cell).
void TestTableModel::sortMovesRowsWhole()
{
    DeviceContext c;
    c.country = Country::Bulgaria;
    DocTableModel m(DocTable::Articles);
    m.setContext(&c);
    m.setRows(DocRows{articleRow("1", "b"), articleRow("2", "a"), articleRow("3", "B"), articleRow("4", "a")});
    m.setResult(0, 0, " OK");
    m.setToolTip(0, 1, "tip");
    m.setCellState(0, 1, 1, false);
    const QPersistentModelIndex held(m.index(0, 1));
    m.sort(1, Qt::AscendingOrder);
    QStringList order;
    for (int r = 0; r < m.rowCount(); ++r)
        order << text(m, r, 0);
    QCOMPARE(order, (QStringList{"3", "2", "4", "1"})); // "B" < "a" < "b"; the two "a" keep their order
    QCOMPARE(held.row(), 3);
    QCOMPARE(brush(m, 3, 24, Qt::ForegroundRole), cellColours().okText);
    QCOMPARE(m.data(m.index(3, 1), Qt::ToolTipRole).toString(), QStringLiteral("tip"));
    // The result column shows its whole text on hover; an empty one has no tip.
    QCOMPARE(m.data(m.index(3, 24), Qt::ToolTipRole).toString(), QStringLiteral("OK"));
    QVERIFY(!m.data(m.index(0, 24), Qt::ToolTipRole).isValid());
    QCOMPARE(brush(m, 3, 1, Qt::BackgroundRole), cellColours().fixed);
    QCOMPARE(brush(m, 0, 24, Qt::ForegroundRole).color(), QColor(5, 5, 5));
    m.sort(0, Qt::DescendingOrder);
    order.clear();
    for (int r = 0; r < m.rowCount(); ++r)
        order << text(m, r, 0);
    QCOMPARE(order, (QStringList{"4", "3", "2", "1"}));
    QCOMPARE(held.row(), 3);
}

// The codecs' table: rows at the end, cells outside the table ignored, a
// row editor and a picture passed on to the view.
void TestTableModel::codecsWriteIntoTheModel()
{
    DeviceContext c;
    c.country = Country::Bulgaria;
    DocTableModel m(DocTable::Params);
    m.setContext(&c);
    RowTable &t = m;
    QCOMPARE(t.addRow(), 0);
    QCOMPARE(t.addRow(), 1);
    t.setCell(1, 3, "180");
    t.setCell(5, 3, "ignored");
    t.setCell(1, 9, "ignored");
    QCOMPARE(t.cell(1, 3), QStringLiteral("180"));
    QCOMPARE(t.cell(5, 3), QString());
    QCOMPARE(t.rowCount(), 2);
    QSignalSpy editors(&m, &DocTableModel::rowEditorChanged);
    QSignalSpy heights(&m, &DocTableModel::rowHeightWanted);
    RowEditor e;
    e.kind = RowEditor::Int;
    e.maximum = 360;
    t.setRowEditor(1, e);
    t.setRowEditor(7, e);
    QCOMPARE(editors.count(), 1);
    QCOMPARE(editors.first().at(0).toInt(), 1);
    t.setImageFile(0, 1, "/no/such/picture.png");
    QCOMPARE(t.cell(0, 1), QStringLiteral("/no/such/picture.png"));
    QCOMPARE(heights.count(), 1);
    QVERIFY(m.data(m.index(0, 1), Qt::UserRole).canConvert<QImage>());
    QCOMPARE(m.rows(),
             (DocRows{DocRow{"", "/no/such/picture.png", "", "", "", ""}, DocRow{"", "", "", "180", "", ""}}));
}

// A codec's cells set in one go leave the row as setting each in turn
// would: the last text of a cell wins, cells outside the table are left
// out, and the view hears of the changed span once.
void TestTableModel::aRowFilledInOneGo()
{
    DocTableModel m(DocTable::Articles);
    RowTable &t = m;
    t.addRow();
    t.addRow();
    t.setCell(1, 4, QStringLiteral("kept"));
    t.setCell(1, 7, QStringLiteral("same"));
    QSignalSpy data(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy cells(&m, &DocTableModel::cellChanged);
    RowCells fill;
    fill.set(2, QStringLiteral("Milk"));
    fill.set(9, QStringLiteral("first"));
    fill.set(7, QStringLiteral("same"));
    fill.set(11, QStringLiteral("gone again"));
    fill.set(9, QStringLiteral("last"));
    fill.set(11, QString());
    fill.set(40, QStringLiteral("outside"));
    fill.set(-1, QStringLiteral("outside"));
    fill.applyTo(t, 1);
    DocRow expected = emptyRow(DocTable::Articles);
    expected[2] = QStringLiteral("Milk");
    expected[4] = QStringLiteral("kept");
    expected[7] = QStringLiteral("same");
    expected[9] = QStringLiteral("last");
    QCOMPARE(m.rows().at(1), expected);
    QCOMPARE(m.rows().at(0), emptyRow(DocTable::Articles));
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.first().at(0).toModelIndex(), m.index(1, 2));
    QCOMPARE(data.first().at(1).toModelIndex(), m.index(1, 9));
    QCOMPARE(cells.count(), 2);
    QCOMPARE(cells.at(0), (QVariantList{1, 2}));
    QCOMPARE(cells.at(1), (QVariantList{1, 9}));

    // The same texts again, or a row outside the table: nothing changes.
    fill.applyTo(t, 1);
    fill.applyTo(t, 5);
    QCOMPARE(data.count(), 1);
    QCOMPARE(m.rowCount(), 2);
}

// A table that is no document table: its cells look as its columns say, in
// rows added one by one and in rows filled in one go, with or without a device.
void TestTableModel::dialogTableLooksAsItsColumnsSay()
{
    DocTableModel m(fuelColumns());
    QCOMPARE(m.columnCount(), 11);
    QCOMPARE(m.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Price"));
    QCOMPARE(m.headerData(1, Qt::Vertical).toInt(), 2);
    QCOMPARE(m.addRow(), 0);
    DeviceContext c;
    c.country = Country::Bulgaria;
    m.setContext(&c);
    QCOMPARE(m.addRow(), 1);
    DocRows filled{DocRow{"1", "Diesel", "B", "2.45", "", "", "10", "24.50", "1", "2.45", ""}, DocRow{"2", "Petrol"}};
    DocTableModel f(fuelColumns());
    f.setRows(filled);
    for (const DocTableModel *t : {&m, &f})
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 11; ++col) {
                const bool editable = col >= 1 && col <= 5;
                const QByteArray where = QByteArray::number(r) + "," + QByteArray::number(col);
                QVERIFY2(bool(t->flags(t->index(r, col)) & Qt::ItemIsEditable) == editable, where);
                QVERIFY2(brush(*t, r, col, Qt::BackgroundRole)
                             == (editable ? cellColours().editable : cellColours().info),
                         where);
                QVERIFY2(brush(*t, r, col, Qt::ForegroundRole).color() == QColor(5, 5, 5), where);
            }
    QCOMPARE(text(f, 0, 7), QStringLiteral("24.50"));
    QCOMPARE(f.rows().at(1), (DocRow{"2", "Petrol", "", "", "", "", "", "", "", "", ""}));
    // A read that failed marks its row, as in a document tab.
    f.beginRead();
    f.setResult(1, 205, " Wrong answer");
    f.endRead(false);
    QCOMPARE(f.unread(1), Unread::RowFailed);
    QCOMPARE(f.unread(0), Unread::No);
    f.setCell(1, 3, "2.10");
    QCOMPARE(f.unread(1), Unread::No);
}

void TestTableModel::resultsColourWhereTheColumnsSay_data()
{
    QTest::addColumn<bool>("script");
    QTest::addColumn<int>("result");
    QTest::addColumn<QBrush>("foreground");
    QTest::addColumn<QBrush>("background");
    const QBrush dark(cellColours().text);
    QTest::newRow("fuel, success: green text") << false << 0 << cellColours().okText << cellColours().info;
    QTest::newRow("fuel, failure: red text") << false << 202 << cellColours().errorText << cellColours().info;
    QTest::newRow("script, success: light blue") << true << 0 << dark << QBrush(QColor(220, 233, 252));
    QTest::newRow("script, failure: red") << true << 204 << dark << QBrush(QColor(250, 0, 0));
}

// The result cell takes the colour of the outcome; a later text of its own
// (a run that empties the status cells) keeps the colour, a new cell state
// gives the cell its look back.
void TestTableModel::resultsColourWhereTheColumnsSay()
{
    QFETCH(bool, script);
    QFETCH(int, result);
    QFETCH(QBrush, foreground);
    QFETCH(QBrush, background);
    DocTableModel m(script ? scriptColumns() : fuelColumns());
    const int status = m.resultColumn();
    m.addRow();
    m.setResult(0, quint16(result), " text");
    QCOMPARE(text(m, 0, status), QStringLiteral(" text"));
    QCOMPARE(brush(m, 0, status, Qt::ForegroundRole), foreground);
    QCOMPARE(brush(m, 0, status, Qt::BackgroundRole), background);
    QCOMPARE(brush(m, 0, 1, Qt::BackgroundRole), cellColours().editable);
    m.setCell(0, status, QString());
    QCOMPARE(brush(m, 0, status, Qt::ForegroundRole), foreground);
    QCOMPARE(brush(m, 0, status, Qt::BackgroundRole), background);
    m.setCellState(0, status, 0, false);
    QCOMPARE(brush(m, 0, status, Qt::ForegroundRole).color(), QColor(5, 5, 5));
    QCOMPARE(brush(m, 0, status, Qt::BackgroundRole), cellColours().info);
}

// A look given to a range of rows at once (a search's result rows): every
// cell of those rows and no other shows it, a later range overrides part of
// an earlier one, a cell's own brush and a result win over it, an empty
// brush leaves the cell's look, and the rows keep it when moved.
void TestTableModel::rowLooksSetForRangesInOneGo()
{
    using Look = DocTableModel::RowLook;
    const Look failed{QBrush(Qt::white), QBrush(QColor(200, 100, 100)), 0x43};
    const Look marked{QBrush(QColor(10, 10, 10)), QBrush(QColor(230, 230, 230)), QVariant()};
    const Look textOnly{QBrush(QColor(0, 0, 128)), QBrush(), 7};
    DocTableModel m(scriptColumns());
    DocRows rows;
    for (int r = 0; r < 6; ++r)
        rows << DocRow{QString::number(r), "", "", ""};
    m.setRows(rows);
    // Each row's look, or none: every cell shows it, the status cell light blue without.
    const auto expect = [&m](const QList<const Look *> &looks) {
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c < 4; ++c) {
                const Look *l = looks.at(r);
                const QBrush own = c == 3 ? cellColours().info : cellColours().editable;
                const QByteArray where = QByteArray::number(r) + "," + QByteArray::number(c);
                QVERIFY2(brush(m, r, c, Qt::ForegroundRole).color() == (l ? l->foreground.color() : QColor(5, 5, 5)),
                         where);
                QVERIFY2(brush(m, r, c, Qt::BackgroundRole)
                             == (l && l->background.style() != Qt::NoBrush ? l->background : own),
                         where);
                QVERIFY2(m.data(m.index(r, c), Qt::UserRole) == (l ? l->value : QVariant()), where);
            }
    };
    QSignalSpy data(&m, &DocTableModel::dataChanged);
    QSignalSpy cells(&m, &DocTableModel::cellChanged);
    QVERIFY(m.setRowLook(1, 4, failed));
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toModelIndex(), m.index(1, 0));
    QCOMPARE(data.at(0).at(1).toModelIndex(), m.index(4, 3));
    QCOMPARE(cells.count(), 0); // a look is no edit of the document
    expect({nullptr, &failed, &failed, &failed, &failed, nullptr});
    QVERIFY(m.setRowLook(2, 1, marked));
    QVERIFY(m.setRowLook(5, 1, textOnly));
    QVERIFY(m.setRowLook(4, 1, failed));
    expect({nullptr, &failed, &marked, &failed, &failed, &textOnly});
    QVERIFY(!m.setRowLook(5, 2, marked));
    QVERIFY(!m.setRowLook(-1, 2, marked));
    QVERIFY(!m.setRowLook(0, 0, marked));
    expect({nullptr, &failed, &marked, &failed, &failed, &textOnly});

    // A cell's own brush and value win over the row's; the result over both.
    m.setCellData(1, 0, Qt::BackgroundRole, QBrush(QColor(1, 2, 3)));
    m.setCellData(1, 0, Qt::UserRole, 9);
    m.setResult(1, 204, " Device error");
    QCOMPARE(brush(m, 1, 0, Qt::BackgroundRole).color(), QColor(1, 2, 3));
    QCOMPARE(m.data(m.index(1, 0), Qt::UserRole).toInt(), 9);
    QCOMPARE(brush(m, 1, 0, Qt::ForegroundRole).color(), QColor(Qt::white));
    QCOMPARE(brush(m, 1, 1, Qt::BackgroundRole).color(), QColor(200, 100, 100));
    QCOMPARE(brush(m, 1, 3, Qt::BackgroundRole), QBrush(QColor(250, 0, 0)));
    QCOMPARE(brush(m, 1, 3, Qt::ForegroundRole).color(), QColor(Qt::white));

    // Rows inserted, removed and sorted take their looks along; a fill has none.
    m.insertRowAt(0);
    m.setCell(0, 0, "9");
    m.removeRows(3, 1); // the marked row
    m.sort(0, Qt::DescendingOrder);
    QStringList order;
    for (int r = 0; r < m.rowCount(); ++r)
        order << text(m, r, 0);
    QCOMPARE(order, (QStringList{"9", "5", "4", "3", "1", "0"}));
    const QList<const Look *> moved{nullptr, &textOnly, &failed, &failed, &failed, nullptr};
    for (int r = 0; r < m.rowCount(); ++r) {
        QVERIFY2(brush(m, r, 2, Qt::ForegroundRole).color()
                     == (moved.at(r) ? moved.at(r)->foreground.color() : QColor(5, 5, 5)),
                 QByteArray::number(r));
        QVERIFY2(m.data(m.index(r, 2), Qt::UserRole) == (moved.at(r) ? moved.at(r)->value : QVariant()),
                 QByteArray::number(r));
    }
    QCOMPARE(brush(m, 4, 0, Qt::BackgroundRole).color(), QColor(1, 2, 3)); // the cell's own, moved too
    m.setRows(rows);
    expect({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
}

QTEST_MAIN(TestTableModel)
#include "tst_tablemodel.moc"
