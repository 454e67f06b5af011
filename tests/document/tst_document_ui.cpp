/*
 * Drives the document tables through real widgets and checks the texts, flags, colours, menus and
 * painted pixels that come out. Cell editors are exercised in two ways: edit and editCell call the
 * delegate's create, fill and commit steps directly, while typeIntoCell goes through an active
 * window with focus and key events. A DocumentView works on the tables registered with setTable,
 * and its label lists feed the drop-down editors, so tests fill those lists before an editor
 * opens. The tests build their own tables and views and share no state.
 */
#include "document/cells.h"
#include "document/documentview.h"
#include "document/editors/celleditorfactory.h"
#include "document/editors/combodelegates.h"
#include "document/store/docstore.h"
#include "document/tablecolumns.h"
#include "document/wtablewidget.h"
#include "testsupport/fetchcountry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QItemDelegate>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace doc;

namespace {

// Opens the delegate's editor on a cell, lets type() act on it and commits.
template <class Editor>
QString edit(QAbstractItemDelegate *d, QTableWidget *t, const std::function<void(Editor *)> &type)
{
    // The cell is fixed at row 0, column 0, which is why callers pass a table from oneCell. Editor
    // must be the class that the delegate really creates, as the cast gives null for another one.
    const QModelIndex index = t->model()->index(0, 0);
    QWidget *w = d->createEditor(t->viewport(), QStyleOptionViewItem(), index);
    d->setEditorData(w, index);
    type(qobject_cast<Editor *>(w));
    // The commit is called directly, without the view or a Return key, so the delegate itself has
    // to turn down a text it does not accept. The tests for refused input rely on this.
    d->setModelData(w, t->model(), index);
    // No view opened this editor, so none will close it.
    delete w;
    return t->item(0, 0)->text();
}

// The same through a view's own delegate of a column, on any of its cells.
template <class Editor>
QString editCell(QAbstractItemView *view, int row, int column, const std::function<void(Editor *)> &type)
{
    // This is null for a column without a delegate of its own, so callers pick a column that was
    // given an editor.
    QAbstractItemDelegate *d = view->itemDelegateForColumn(column);
    const QModelIndex index = view->model()->index(row, column);
    QWidget *w = d->createEditor(view->viewport(), QStyleOptionViewItem(), index);
    d->setEditorData(w, index);
    type(qobject_cast<Editor *>(w));
    d->setModelData(w, view->model(), index);
    delete w;
    // The index stays valid because a commit changes data but neither rows nor columns. The text
    // is read from the model, so it is what was stored and not what the editor showed.
    return index.data().toString();
}

// Returns a function that replaces the whole text of a line edit by key events. The string is
// captured by value because the function runs later, when the editor exists.
std::function<void(QLineEdit *)> typeOver(const QString &s)
{
    return [s](QLineEdit *e) {
        e->selectAll();
        QTest::keyClicks(e, s);
    };
}

// The caller owns the table, and the table owns its item.
QTableWidget *oneCell(const QString &text)
{
    auto *t = new QTableWidget(1, 1);
    t->setItem(0, 0, new QTableWidgetItem(text));
    return t;
}

// Types over a cell as the user does, in an active window: the view opens
// the cell's editor and gives it the focus, the keys go into its edit field
// at a person's pace (the completion of a focused field runs between them),
// Return commits. The cell's text after it.
QString typeIntoCell(QTableWidget &t, const QString &typed)
{
    const QModelIndex index = t.model()->index(0, 0);
    t.setCurrentIndex(index);
    // Lets the view open the editor with the delegate of its column; the view makes it a child of
    // the viewport, where the next line finds it.
    t.edit(index);
    auto *combo = t.viewport()->findChild<QComboBox *>();
    // Returns a text that no row expects, so a missing editor shows up as a readable mismatch in
    // the caller's comparison instead of a crash.
    if (!combo || !combo->lineEdit())
        return QStringLiteral("(no drop-down)");
    for (QChar key : typed) {
        QTest::keyClicks(combo->lineEdit(), QString(key));
        QCoreApplication::processEvents();
    }
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits once the editor had the key
    return t.item(0, 0)->text();
}

// A null entry in a menu list is written as "|", so a whole menu with its divisions can be
// compared as one list of strings.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList l;
    for (QAction *a : actions)
        l << (a ? a->text() : QStringLiteral("|"));
    return l;
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name without the ending;
// QtTest runs that slot once for each row.
class TestDocumentUi : public QObject
{
    Q_OBJECT
private slots:
    void cellHelpers();
    void cellStatesAndResults();
    void contextMenus();
    void lineEditorThroughWidget();
    void comboLeavesUnchangedTextAlone();
    void typedOverADropDown_data();
    void typedOverADropDown();
    void labelEditorsReadTheViewsLists();
    void imageEditorWithoutChoiceKeepsText();
    void viewRowsAndLabels();
    void filledRowsLookLikeAddedRows_data();
    void filledRowsLookLikeAddedRows();
    void largeFillsEditAndShrink();
    void openFillsTabsAndLabels();
    void passwordsMaskedTextKept();
    void sizedItemsAndWaits();
    void dialogTableThroughTheView();
    void longCellShownCutEditedWhole();
};

void TestDocumentUi::cellHelpers()
{
    QTableWidget t(2, 2);
    t.setItem(0, 0, new QTableWidgetItem("12,50"));
    // A row that does not exist and a cell without an item both read as an empty text.
    QCOMPARE(cellText(&t, -1, 0), QString());
    QCOMPARE(cellText(&t, 1, 1), QString());
    // Writing to a cell without an item fails and must not create one, as the next line confirms.
    QVERIFY(!setCellText(&t, 1, 1, "x"));
    QVERIFY(!t.item(1, 1));
    DeviceContext bulgaria;
    bulgaria.country = Country::Bulgaria;
    // With the Bulgarian context the decimal comma is read as a point, "12,50" as "12.50". Only
    // the returned text changes: the read without a context still finds the comma in the cell. The
    // Polish context leaves the comma alone.
    QCOMPARE(cellText(&t, 0, 0, bulgaria), QStringLiteral("12.50"));
    QCOMPARE(cellText(&t, 0, 0), QStringLiteral("12,50"));
    DeviceContext poland;
    poland.country = Country::Poland;
    QCOMPARE(cellText(&t, 0, 0, poland), QStringLiteral("12,50"));
}

void TestDocumentUi::cellStatesAndResults()
{
    QTableWidget t(1, 2);
    t.setItem(0, 0, new QTableWidgetItem("a"));
    t.setItem(0, 1, new QTableWidgetItem);
    // The last argument takes away the editable flag, while the cell stays selectable and enabled.
    // State 3 leaves the background unset, and state 1 below gives it a colour.
    QTableWidgetItem *it = setCellState(&t, 0, 0, 3, false);
    QCOMPARE(it->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(it->data(Qt::BackgroundRole), QVariant());
    QCOMPARE(it->foreground().color(), QColor(5, 5, 5));
    QCOMPARE(setCellState(&t, 0, 0, 1, false)->background().color(), QColor(250, 240, 226));
    // A null table is answered with a null item.
    QVERIFY(!setCellState(static_cast<QTableWidget *>(nullptr), 0, 0, 0, true));
    // The code decides the text colour: 0 gives dark green, 200 red. The text itself is stored
    // unchanged, leading space included.
    setResultCell(&t, 0, 1, " OK", 0);
    QCOMPARE(t.item(0, 1)->text(), QStringLiteral(" OK"));
    QCOMPARE(t.item(0, 1)->foreground().color(), QColor(0, 100, 0));
    setResultCell(&t, 0, 1, " Comm. error", 200);
    QCOMPARE(t.item(0, 1)->foreground().color(), QColor(250, 0, 0));
}

void TestDocumentUi::contextMenus()
{
    WTableWidget t;
    t.setRowCount(2);
    // The results go into the last column, which the menu looks at: the row with " OK" gets no
    // "Parse Status", the row with the error does.
    setCellText(&t, 0, t.columnCount() - 1, " OK");
    setCellText(&t, 1, t.columnCount() - 1, " Comm. error");
    QCOMPARE(texts(t.menuActions(0)),
             (QStringList{"|", "Read Selected", "Program Selected", "|", "Read Table", "Program Table"}));
    // Skips the six entries that were compared for row 0 and looks only at what the error adds.
    QCOMPARE(texts(t.menuActions(1)).mid(6), (QStringList{"|", "Parse Status"}));
    // Row -1 stands for no row and still offers "Parse Status".
    QCOMPARE(texts(t.menuActions(-1)).last(), QStringLiteral("Parse Status"));
    // With custom actions set, the menu begins with "New Row", and the second action comes before
    // the first.
    t.setCustomAction1("Delete Selected PLU Codes");
    t.setCustomAction2("Change Price");
    QCOMPARE(texts(t.menuActions(0)).mid(0, 6),
             (QStringList{"New Row", "|", "Read Selected", "Program Selected", "Change Price",
                          "Delete Selected PLU Codes"}));
    // Sent directly, so the table has handled it when the call returns. Captions given by the
    // caller must survive the renewal of the table's own texts.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&t, &change);
    QCOMPARE(t.customAction1->text(), QStringLiteral("Delete Selected PLU Codes"));
    // This replaces the whole menu, even for the row with the error.
    t.setSavePrintMenuOnly();
    QCOMPARE(texts(t.menuActions(1)), (QStringList{"Save", "Print"}));
}

void TestDocumentUi::lineEditorThroughWidget()
{
    std::unique_ptr<QTableWidget> t(oneCell("20"));
    QObject owner;
    QAbstractItemDelegate *d = makeCellEditor(cellEditor(EditorKind::Int, 1, 100), nullptr, &owner);
    // Hides the typeOver of the namespace within this test and does the same.
    const auto typeOver = [](const QString &s) {
        return std::function<void(QLineEdit *)>([s](QLineEdit *e) {
            e->selectAll();
            QTest::keyClicks(e, s);
        });
    };
    // 150 is beyond the range 1 to 100. The cell must go back to 20, neither keeping the 15 typed
    // on the way nor moving to the limit 100. Over an empty cell the same input leaves it empty.
    QCOMPARE(edit<QLineEdit>(d, t.get(), typeOver("150")), QStringLiteral("20"));
    QCOMPARE(edit<QLineEdit>(d, t.get(), typeOver("55")), QStringLiteral("55"));
    t->item(0, 0)->setText("");
    QCOMPARE(edit<QLineEdit>(d, t.get(), typeOver("150")), QString());
    QAbstractItemDelegate *tin = makeCellEditor(cellEditor(EditorKind::TinLV), nullptr, &owner);
    t->item(0, 0)->setText("12345678901");
    // Three digits are refused as a tax number, so the eleven digits held before remain.
    QCOMPARE(edit<QLineEdit>(tin, t.get(), typeOver("999")), QStringLiteral("12345678901"));
}

void TestDocumentUi::comboLeavesUnchangedTextAlone()
{
    std::unique_ptr<QTableWidget> t(oneCell("from device"));
    DocumentView v;
    v.labels.taxLetters = QStringList{"A", "B"};
    QObject owner;
    QAbstractItemDelegate *d = makeCellEditor(cellEditor(EditorKind::Tax), &v, &owner);
    // The held text is not one of the letters A and B. Opening the drop-down and committing
    // without a choice must still not replace what came from the device.
    QCOMPARE(edit<QComboBox>(d, t.get(), [](QComboBox *) {}), QStringLiteral("from device"));
    QCOMPARE(edit<QComboBox>(d, t.get(), [](QComboBox *c) { c->setCurrentIndex(1); }), QStringLiteral("B"));
    // Z is no item of the list, so the B chosen just before stays.
    QCOMPARE(edit<QComboBox>(d, t.get(),
                             [](QComboBox *c) {
                                 c->lineEdit()->selectAll();
                                 QTest::keyClicks(c->lineEdit(), "Z");
                             }),
             QStringLiteral("B"));
    v.labels.taxLetters = QStringList{"C"}; // the list at commit time decides
    // The delegate was made while the list held A and B, but it reads the view's list anew. A is
    // no longer in it, nor is the B that the cell held, and the cell ends up empty.
    QCOMPARE(edit<QComboBox>(d, t.get(), [](QComboBox *c) { c->setEditText("A"); }), QString());
}

void TestDocumentUi::typedOverADropDown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Lets the rows below be written with plain literals. The kind travels as int to match its
    // column and is cast back to EditorKind in the test.
    const auto row = [](const char *name, EditorKind k, int low, int high, const char *held, const char *typed,
                        const char *stored) {
        QTest::newRow(name) << int(k) << low << high << QString::fromUtf8(held) << QString::fromUtf8(typed)
                            << QString::fromUtf8(stored);
    };
    const char *card = "7   - on credit / debit cards";
    // The first key, 1, also begins the tag "1   - CHEQUE" of the next row, so a completion could
    // slip that tag in. The cell must keep the card tag it held.
    row("payment tag: not a tag", EditorKind::TagNap, 0, 0, card, "11 - x", card);
    row("payment tag: a tag typed whole", EditorKind::TagNap, 0, 0, card, "1   - CHEQUE", "1   - CHEQUE");
    // A alone would be a valid letter; the Z after it spoils the text, so the result is the old B
    // and not A.
    row("tax letter", EditorKind::Tax, 0, 0, "B", "AZ", "B");
    row("measuring unit", EditorKind::TagMeasure, 0, 0, "2 - pcs", "12", "2 - pcs");
    row("additional tax", EditorKind::TagAdditionalTax, 0, 0, "2 - Eco", "13", "2 - Eco");
    row("payment type", EditorKind::TagPaymentType, 0, 0, "0 - BY CHOICE", "21", "0 - BY CHOICE");
    row("station", EditorKind::TagStation, 0, 0, "2 - South", "11", "2 - South");
    row("price type", EditorKind::TagPriceType, 0, 0, "3 - maximum", "0 - x", "3 - maximum");
    row("currency base", EditorKind::CurrencyBase, 0, 0, "1000", "105", "1000");
    row("department: beyond the range", EditorKind::Department, 0, 20, "1", "99", "1");
    // The 2 fits the range 0 to 20 and 21 does not, so a half-typed number must not be stored
    // either. The next row repeats this over the word Inactive, which is no number at all.
    row("department: 21 over 5", EditorKind::Department, 0, 20, "5", "21", "5");
    row("department: 21 over Inactive", EditorKind::Department, 0, 20, "Inactive", "21", "Inactive");
    row("department: a number in range", EditorKind::Department, 0, 20, "5", "12", "12");
    row("packing: 51", EditorKind::Packing, 0, 50, "3", "51", "3");
    // A number in range is stored as typed, leading zeros included.
    row("packing: 007", EditorKind::Packing, 0, 50, "3", "007", "007");
    row("tax value: letters over 5", EditorKind::TaxValue, 0, 0, "5", "5ab", "5");
    row("tax value: letters over Not Used", EditorKind::TaxValue, 0, 0, "Not Used", "Nab", "Not Used");
    // The comma is accepted and stored as a decimal point.
    row("tax value: 12,5", EditorKind::TaxValue, 0, 0, "5", "12,5", "12.5");
    // Seven digits are one short of the eight held, so the old number stays.
    row("vat number: seven digits", EditorKind::VatNoSI, 0, 0, "12345678", "1234567", "12345678");
}

// Keys typed over a drop-down cell: a text that is none of its items (and
// that its rule does not take) leaves the cell with what it held when the
// editor opened, however the completion split the typing.
void TestDocumentUi::typedOverADropDown()
{
    QFETCH(int, kind);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, held);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // The held texts in the data rows, such as "2 - pcs" or "2 - South", are items of these lists;
    // change the two together. The view is declared before the table so that it outlives the
    // delegate that reads it.
    DocumentView v;
    v.labels.taxLetters = QStringList{"A", "B", "V"};
    v.labels.unitLabels = QStringList{"1 - kg", "2 - pcs"};
    v.labels.additionalTaxLabels = QStringList{"1 - Excise", "2 - Eco"};
    v.labels.paymentLabels = QStringList{"0 - BY CHOICE", "1 - Cash", "2 - Card"};
    v.labels.stationLabels = QStringList{"1 - North", "2 - South"};
    QTableWidget t(1, 1);
    t.setItem(0, 0, new QTableWidgetItem(held));
    t.setItemDelegateForColumn(0, makeCellEditor(cellEditor(EditorKind(kind), low, high), &v, &t));
    t.show();
    t.activateWindow();
    // Without an active window the editor would not get the focus, and the completion that this
    // test is about might not run.
    QVERIFY(QTest::qWaitForWindowActive(&t));
    QCOMPARE(typeIntoCell(t, typed), stored);
}

// A drop-down over one of the view's lists offers what the list holds when
// it opens and accepts what it holds when it commits; without a view, nothing.
void TestDocumentUi::labelEditorsReadTheViewsLists()
{
    std::unique_ptr<QTableWidget> t(oneCell(""));
    DocumentView v;
    v.labels.unitLabels = QStringList{"1 - kg", "2 - pcs"};
    QObject owner;
    QAbstractItemDelegate *units = makeCellEditor(cellEditor(EditorKind::TagMeasure), &v, &owner);
    QStringList offered;
    int visible = 0;
    // Notes the items and the visible count while the editor is open, because edit deletes it
    // before returning.
    const auto look = [&](QComboBox *c) {
        offered.clear();
        for (int i = 0; i < c->count(); ++i)
            offered << c->itemText(i);
        visible = c->maxVisibleItems();
    };
    QCOMPARE(edit<QComboBox>(units, t.get(),
                             [&](QComboBox *c) {
                                 look(c);
                                 c->setCurrentIndex(1);
                             }),
             QStringLiteral("2 - pcs"));
    QCOMPARE(offered, (QStringList{"1 - kg", "2 - pcs"}));
    // The drop-down allows 11 visible lines even though the list holds two items.
    QCOMPARE(visible, 11);
    // The same delegate is used again: with the list emptied it offers nothing, and "2 - pcs",
    // accepted a moment ago, is turned down.
    v.labels.unitLabels.clear();
    t->item(0, 0)->setText("");
    QCOMPARE(edit<QComboBox>(units, t.get(),
                             [&](QComboBox *c) {
                                 look(c);
                                 c->setEditText("2 - pcs");
                             }),
             QString());
    QVERIFY(offered.isEmpty());
    // Without a view there is no list to read; the drop-down still opens, but empty.
    QAbstractItemDelegate *stations = makeCellEditor(cellEditor(EditorKind::TagStation), nullptr, &owner);
    QCOMPARE(edit<QComboBox>(stations, t.get(), look), QString());
    QVERIFY(offered.isEmpty());
}

void TestDocumentUi::imageEditorWithoutChoiceKeepsText()
{
    std::unique_ptr<QTableWidget> t(oneCell("logo.bmp"));
    ImageDelegate d;
    // Committing without picking an image must not clear the file name.
    QCOMPARE(edit<QComboBox>(&d, t.get(), [](QComboBox *) {}), QStringLiteral("logo.bmp"));
}

void TestDocumentUi::viewRowsAndLabels()
{
    DocumentView v;
    WTableWidget stations, discounts, articles;
    // The last argument is the number by which newRow finds a table later: newRow(2) below adds
    // its row to articles.
    v.setTable(DocTable::Stations, &stations, 0);
    v.setTable(DocTable::Discounts, &discounts, 1);
    v.setTable(DocTable::Articles, &articles, 2);
    QStringList logged;
    v.log = [&](const QString &s) { logged << s; };
    QVERIFY(!v.newRow(1)); // discounts: no "New Row"
    QVERIFY(v.newRow(2));
    QCOMPARE(articles.rowCount(), 1);
    QCOMPARE(articles.columnCount(), 25);
    QVERIFY(!(articles.item(0, 23)->flags() & Qt::ItemIsEditable));
    v.labels.stationLabels = QStringList{"1 - A"};
    // The flag decides about the labels: with false the station list survives, with true it is
    // emptied along with the rows. Both calls are logged.
    v.delRows(DocTable::Stations, false);
    QCOMPARE(v.labels.stationLabels.size(), 1);
    v.delRows(DocTable::Stations, true);
    QVERIFY(v.labels.stationLabels.isEmpty());
    QCOMPARE(logged, (QStringList{"delStationsRows", "delStationsRows"}));
    DocRows rows{emptyRow(DocTable::Articles)};
    rows[0][0] = "7";
    rows[0][1] = "Tea";
    // The spy starts after newRow, so it sees only the fill, which must not report its cells as
    // changed by the user.
    QSignalSpy changed(&articles, &WTableWidget::cellChanged);
    v.setRows(DocTable::Articles, rows);
    QCOMPARE(changed.count(), 0);
    // The table already had one row from newRow and now holds exactly the one given, so setRows
    // replaces rows and does not append them.
    QCOMPARE(v.rows(DocTable::Articles), rows);
    // No table was registered for Opers, so the collected document has no value there, as opposed
    // to an empty list of rows.
    QVERIFY(!v.collect()[DocTable::Opers].has_value());
}

void TestDocumentUi::filledRowsLookLikeAddedRows_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("country");
    // The table and the country travel as numbers and are turned back by tableAt and
    // fetchedCountry.
    QTest::newRow("articles") << int(DocTable::Articles) << 6;
    QTest::newRow("departments") << int(DocTable::Depts) << 6;
    QTest::newRow("tax groups") << int(DocTable::Taxes) << 6;
    QTest::newRow("payments, first rows fixed") << int(DocTable::Payments) << 6;
    QTest::newRow("operators") << int(DocTable::Opers) << 4;
    QTest::newRow("comment lines") << int(DocTable::Texts) << 6;
}

// Rows filled in one go (Open, import) show and edit exactly as rows added
// one by one and typed into: texts, flags, colours; and edits of them are
// seen as changes.
void TestDocumentUi::filledRowsLookLikeAddedRows()
{
    QFETCH(int, table);
    const Country country = fetchedCountry("country");
    const DocTable t = tableAt(table);
    DocRows rows;
    for (int r = 0; r < 6; ++r) {
        DocRow row = emptyRow(t);
        // Even rows fill columns 0, 2, 4 and so on, odd rows 1, 3, 5, so filled and empty cells
        // meet in both directions. The text names its place, "r1c3" for row 1, column 3.
        for (int c = r % 2; c < row.size(); c += 2)
            row[c] = QStringLiteral("r%1c%2").arg(r).arg(c);
        rows << row;
    }
    DocumentView filled, added;
    WTableWidget a, b;
    filled.setTable(t, &a, 0);
    added.setTable(t, &b, 0);
    // Both views get the same country before any row is made, so a difference can only come from
    // the way the rows were filled.
    filled.context.country = added.context.country = country;
    DocRows moved = rows;
    // Gives setRows a list that nobody else shares and that it may take over, while rows keeps the
    // expected texts for the comparisons below.
    moved.detach();
    filled.setRows(t, std::move(moved));
    for (int r = 0; r < rows.size(); ++r) {
        added.addRow(t, r);
        // Only cells with a text are written; the others stay as addRow made them, which is what
        // the filled table has to match.
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                b.item(r, c)->setText(rows[r][c]);
    }
    QCOMPARE(a.rowCount(), b.rowCount());
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.columnCount(); ++c) {
            const WTableCell x = a.item(r, c);
            const WTableCell y = b.item(r, c);
            // Names the cell as row and column in the failure message, for instance "3,1".
            const QByteArray where = QByteArray::number(r) + "," + QByteArray::number(c);
            QVERIFY2(x && y, where);
            QVERIFY2(x->text() == y->text(), where);
            QVERIFY2(x->flags() == y->flags(), where);
            QVERIFY2(x->background() == y->background(), where);
            QVERIFY2(x->foreground() == y->foreground(), where);
        }
    QCOMPARE(filled.rows(t), rows);
    // Watches from after the fill, so the single edit must give exactly one signal.
    QSignalSpy changed(&a, &WTableWidget::cellChanged);
    a.item(1, 0)->setText(QStringLiteral("edited"));
    QCOMPARE(changed.count(), 1);
    // Editing row 1 must not show up in row 0.
    QCOMPARE(a.item(0, 0)->text(), rows[0][0]);
}

// A fill of many cells; editing, removing and clearing its rows.
void TestDocumentUi::largeFillsEditAndShrink()
{
    DocumentView v;
    WTableWidget articles;
    v.setTable(DocTable::Articles, &articles, 0);
    v.context.country = Country::Bulgaria;
    DocRows rows(3000, emptyRow(DocTable::Articles));
    // The rows start as copies of one empty row; writing to one gives it its own data and leaves
    // the others alone.
    for (int r = 0; r < rows.size(); ++r)
        rows[r][1] = QStringLiteral("Article %1").arg(r);
    v.setRows(DocTable::Articles, rows);
    QCOMPARE(v.rows(DocTable::Articles), rows);
    QSignalSpy changed(&articles, &WTableWidget::cellChanged);
    articles.item(2999, 1)->setText(QStringLiteral("Tea"));
    QCOMPARE(changed.count(), 1);
    // The rows move up by one, so the text edited in row 2999 must now be found in row 2998.
    articles.removeRow(0);
    QCOMPARE(cellText(&articles, 2998, 1), QStringLiteral("Tea"));
    v.delRows(DocTable::Articles);
    QCOMPARE(articles.rowCount(), 0);
}

void TestDocumentUi::openFillsTabsAndLabels()
{
    QTemporaryDir dir;
    DocumentData d;
    d[DocTable::Payments] = DocRows{DocRow{"0", "Cash", "", "", ""}};
    QVERIFY(saveDocument(dir.filePath("p.db"), d).ok);
    DocumentView v;
    WTableWidget payments;
    v.setTable(DocTable::Payments, &payments, 0);
    LoadOptions o;
    // Loads the tables that the view shows, here the payments alone.
    o.shown = v.shownTables();
    v.apply(openDocument(dir.filePath("p.db"), o));
    QCOMPARE(payments.rowCount(), 1);
    QCOMPARE(cellText(&payments, 0, 1), QStringLiteral("Cash"));
    // The list starts with a fixed entry 0, so the labels are one ahead of the table: the payment
    // stored under "0" becomes "1 - Cash".
    QCOMPARE(labelForNumber(v.labels.paymentLabels, "0"), QStringLiteral("0 - BY CHOICE"));
    QCOMPARE(labelForNumber(v.labels.paymentLabels, "1"), QStringLiteral("1 - Cash"));
}

namespace {
// Paints a single cell with a given delegate, off screen, so that two delegates can be compared
// pixel by pixel. The palette and state are taken from the view and the font is set explicitly;
// the size is fixed.
QImage paintCell(QAbstractItemDelegate *d, QAbstractItemView *t, int row, int column)
{
    QImage img(120, 22, QImage::Format_ARGB32);
    // A new image has undefined pixels, so without the fill two equal paintings could differ.
    img.fill(Qt::white);
    QPainter p(&img);
    QStyleOptionViewItem o;
    o.initFrom(t);
    o.rect = img.rect();
    o.font = t->font();
    o.fontMetrics = QFontMetrics(o.font);
    d->paint(&p, o, t->model()->index(row, column));
    return img;
}
} // namespace

void TestDocumentUi::passwordsMaskedTextKept()
{
    DocumentView v;
    WTableWidget opers, gprs;
    v.setTable(DocTable::Opers, &opers, 0);
    v.setTable(DocTable::GprsParameters, &gprs, 1);
    v.addRow(DocTable::Opers, 0);
    setCellText(&opers, 0, 2, "1234");
    v.setRows(DocTable::GprsParameters,
              {DocRow{"6", "Server Password", "secret", ""}, DocRow{"1", "APN", "internet", ""}});
    // Masking affects only the painting: the cell and the rows read from the view still give 1234.
    v.maskPasswords();
    QCOMPARE(cellText(&opers, 0, 2), QStringLiteral("1234"));
    QCOMPARE(v.rows(DocTable::Opers).first().at(2), QStringLiteral("1234"));
    QItemDelegate plain;
    // Both pictures have to be taken before the cell's text is overwritten below.
    const QImage masked = paintCell(opers.itemDelegateForColumn(2), &opers, 0, 2);
    const QImage clear = paintCell(&plain, &opers, 0, 2);
    // Four dots painted plainly must equal the masked picture, which proves one dot for each
    // character of 1234.
    setCellText(&opers, 0, 2, QString(4, QChar(0x25CF)));
    QCOMPARE(masked, paintCell(&plain, &opers, 0, 2));
    // Rules out that the pictures agree only because nothing was drawn.
    QVERIFY(masked != clear);
    // Only communication parameters whose name says password are masked.
    QVERIFY(paintCell(gprs.itemDelegateForColumn(2), &gprs, 0, 2) != paintCell(&plain, &gprs, 0, 2));
    QCOMPARE(paintCell(gprs.itemDelegateForColumn(2), &gprs, 1, 2), paintCell(&plain, &gprs, 1, 2));
}

void TestDocumentUi::sizedItemsAndWaits()
{
    QStandardItemModel m(2, 1);
    // The size hint is taken from the user role when a size is stored there; an image in the same
    // role gives an invalid size.
    m.setData(m.index(0, 0), QSize(1, 44), Qt::UserRole);
    m.setData(m.index(1, 0), QImage(4, 4, QImage::Format_RGB32), Qt::UserRole);
    ComboDelegateModels d;
    QCOMPARE(d.sizeHint(QStyleOptionViewItem(), m.index(0, 0)), QSize(1, 44));
    QCOMPARE(d.sizeHint(QStyleOptionViewItem(), m.index(1, 0)), QSize());
    int ran = 0;
    // A timer of zero length fires only when events are handled, so it shows that the short wait
    // below still handles them.
    QTimer::singleShot(0, [&] { ++ran; });
    QElapsedTimer t;
    waitMs(5); // below ten slices of 1 ms: no waiting, but events are handled
    QCOMPARE(ran, 1);
    // A sleep would make every call last its 5 ms; a loaded machine only
    // delays some of them.
    qint64 bestNs = -1;
    for (int i = 0; i < 20; ++i) {
        t.start();
        waitMs(5);
        const qint64 ns = t.nsecsElapsed();
        // The fastest of twenty calls counts, so delays from other programs do not matter as long
        // as one call gets through undisturbed.
        bestNs = bestNs < 0 ? ns : qMin(bestNs, ns);
    }
    // The limit is 4 ms, less than the 5 ms asked for, so a real wait would fail it.
    QVERIFY2(bestNs < 4000000, qPrintable(QString::number(bestNs)));
    t.restart();
    waitMs(50);
    // A longer wait must really last; 5 ms of tolerance allow for coarse timers.
    QVERIFY(t.elapsed() >= 45);
}

// A dialog's own table on the tabs' widget: its captions, hidden and sized
// columns, its editors, results and selected rows; other columns after it
// take its editors away.
void TestDocumentUi::dialogTableThroughTheView()
{
    TableColumns fuels;
    CellEditor tax = cellEditor(EditorKind::Tax);
    // A dialog has no view with label lists, so the editor brings its own items.
    tax.items = QStringList{"A", "B", "V"};
    fuels.columns = {readOnlyColumn("No", 50),
                     editableColumn("Name", 100),
                     editableColumn("Tax", 80, tax),
                     editableColumn("Price", 80),
                     editableColumn("Home", 0, cellEditor(EditorKind::Int, 0, 1)),
                     editableColumn("Naphtha", 0, cellEditor(EditorKind::Int, 0, 1)),
                     readOnlyColumn("Sell Qty", 80, 0, cellEditor(EditorKind::Double)),
                     readOnlyColumn("Status", 180)};
    // Column 7 is Status, the column that setResultCell writes to below.
    fuels.resultColumn = 7;
    WTableWidget t;
    t.setColumns(fuels);
    QCOMPARE(t.columnCount(), 8);
    QCOMPARE(t.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tax"));
    // The columns Home and Naphtha were given width 0, which hides them.
    QVERIFY(t.isColumnHidden(4) && t.isColumnHidden(5) && !t.isColumnHidden(3));
    QCOMPARE(t.columnWidth(7), 180);
    t.setRowCount(3);
    // setRowCount alone has to supply the new rows with items, coloured and locked by the kind of
    // their column.
    QCOMPARE(t.item(2, 0)->background(), cellColours().info);
    QVERIFY(!(t.item(2, 0)->flags() & Qt::ItemIsEditable));
    QCOMPARE(t.item(2, 1)->background(), cellColours().editable);

    setCellText(&t, 0, 4, "0");
    // Column 4 takes 0 to 1: the 2 leaves the old "0" in place, the 1 is stored. The hidden column
    // can still be edited this way because the delegate is called directly.
    QCOMPARE(editCell<QLineEdit>(&t, 0, 4, typeOver("2")), QStringLiteral("0"));
    QCOMPARE(editCell<QLineEdit>(&t, 0, 4, typeOver("1")), QStringLiteral("1"));
    QCOMPARE(editCell<QComboBox>(&t, 0, 2, [](QComboBox *c) { c->setCurrentIndex(2); }), QStringLiteral("V"));
    // Name was declared without an editor and therefore has no delegate of its own.
    QVERIFY(!t.itemDelegateForColumn(1));

    setResultCell(&t, 1, 7, " OK", 0);
    setResultCell(&t, 2, 7, " Comm. error", 200);
    QCOMPARE(t.item(1, 7)->foreground(), cellColours().okText);
    QCOMPARE(t.item(2, 7)->foreground(), cellColours().errorText);
    QCOMPARE(texts(t.menuActions(2)).last(), QStringLiteral("Parse Status"));

    // The selected cells are (0,7), (2,1) and (2,3). Asked for columns 0 to 3, selectedRows gives
    // row 2 once in spite of its two cells; without columns it gives 0 and 2, and for column 7
    // only 0.
    t.selectionModel()->select(t.model()->index(0, 7), QItemSelectionModel::Select);
    t.selectionModel()->select(t.model()->index(2, 1), QItemSelectionModel::Select);
    t.selectionModel()->select(t.model()->index(2, 3), QItemSelectionModel::Select);
    QCOMPARE(t.selectedRows({0, 1, 2, 3}), (QList<int>{2}));
    QCOMPARE(t.selectedRows(), (QList<int>{0, 2}));
    QCOMPARE(t.selectedRows({7}), (QList<int>{0}));
    // A block of cells counts in every column it spans.
    t.selectionModel()->select(QItemSelection(t.model()->index(1, 1), t.model()->index(2, 5)),
                               QItemSelectionModel::ClearAndSelect);
    QCOMPARE(t.selectedRows({3}), (QList<int>{1, 2}));
    // The block spans columns 1 to 5, so neither 0 nor 7 has a selected cell.
    QCOMPARE(t.selectedRows({0, 7}), QList<int>());
    t.selectAll();
    QCOMPARE(t.selectedRows({0}), (QList<int>{0, 1, 2}));

    TableColumns script;
    script.columns = {editableColumn("Command", 80), editableColumn("Data", 250), editableColumn("Comment", 300),
                      readOnlyColumn("Status", 200)};
    script.resultColumn = 3;
    script.result = backgroundResults();
    // New columns empty the table and drop the old delegates; column 2 had the tax editor until
    // now.
    t.setColumns(script);
    QCOMPARE(t.rowCount(), 0);
    QVERIFY(!t.itemDelegateForColumn(2));
    t.setRowCount(1);
    setResultCell(&t, 0, 3, " Device error [80 00 00 00 00 00]", 204);
    // With backgroundResults an error colours the background and leaves the text dark, unlike the
    // red text of the first table.
    QCOMPARE(t.item(0, 3)->background(), QBrush(QColor(250, 0, 0)));
    QCOMPARE(t.item(0, 3)->foreground().color(), QColor(5, 5, 5));

    // Back to a document table.
    t.setDocTable(DocTable::Params);
    QCOMPARE(t.columnCount(), tableShape(DocTable::Params).columns);
}

// A cell of a megabyte shows its start and an ellipsis; its editor gets and
// gives back the whole text.
void TestDocumentUi::longCellShownCutEditedWhole()
{
    TableColumns script;
    script.columns = {editableColumn("Command", 80), editableColumn("Data", 250)};
    WTableWidget t;
    t.setColumns(script);
    t.setRowCount(2);
    QString wide;
    // Repeating the alphabet makes a missing or shifted piece visible in the comparison.
    for (int i = 0; i < 100000; ++i)
        wide += QChar(u'a' + i % 26);
    wide += QStringLiteral("\U0001F600 end");
    setCellText(&t, 0, 1, wide);
    setCellText(&t, 1, 1, QStringLiteral("short\ntext"));
    auto *shown = qobject_cast<QStyledItemDelegate *>(t.itemDelegate());
    QVERIFY(shown);
    const QString start = shown->displayText(t.model()->index(0, 1).data(), QLocale());
    // 4096 characters of the text and the ellipsis.
    QCOMPARE(start.size(), 4097);
    QCOMPARE(start.left(4096), wide.left(4096));
    QCOMPARE(start.back(), QChar(0x2026));
    // Not cut between the halves of a character.
    const QString pair = QString(4095, QLatin1Char('a')) + QStringLiteral("\U0001F600") + wide;
    // The emoji takes two units, at positions 4095 and 4096. A cut after 4096 units would keep
    // only its first half, so the cut moves back to 4095.
    QCOMPARE(shown->displayText(pair, QLocale()), QString(4095, QLatin1Char('a')) + QChar(0x2026));
    // A line break is shown as a line separator; the stored text is not touched.
    QCOMPARE(shown->displayText(t.model()->index(1, 1).data(), QLocale()),
             QStringLiteral("short") + QChar(QChar::LineSeparator) + QStringLiteral("text"));

    const QModelIndex index = t.model()->index(0, 1);
    auto *editor =
        qobject_cast<QLineEdit *>(t.itemDelegate()->createEditor(t.viewport(), QStyleOptionViewItem(), index));
    QVERIFY(editor);
    t.itemDelegate()->setEditorData(editor, index);
    // A line edit holds 32767 characters by default, so the delegate has to raise that limit for
    // the text of 100006 units to arrive whole.
    QCOMPARE(editor->text(), wide);
    // Moves to the end without selecting; with a selection the next key would replace the text.
    editor->end(false);
    QTest::keyClicks(editor, QStringLiteral("!"));
    t.itemDelegate()->setModelData(editor, t.model(), index);
    delete editor;
    QCOMPARE(cellText(&t, 0, 1), wide + QLatin1Char('!'));
}

// Supplies main and the QApplication that the widgets need.
QTEST_MAIN(TestDocumentUi)
#include "tst_document_ui.moc"
