// The codecs writing into the main window's table widgets.
#include "tests/tables/codecfixture.h"

#include "document/cells.h"
#include "document/documentview.h"
#include "document/editors/linedelegates.h"
#include "emulator/tables/paramtables.h"
#include "tables/paramcodecs.h"
#include "tables/ui/widgetrowtable.h"

#include "document/wtablewidget.h"
#include <QAbstractItemDelegate>
#include <QPointer>

using namespace tbl;
using doc::DocTable;

// Each test checks the codec registry, which holds a table only while WidgetRowTables binds it;
// the first also checks the cells, colour and row editor a read leaves in the widget.
class TestWidgetRowTable : public QObject
{
    Q_OBJECT
private slots:
    void readIntoWidget()
    {
        fixture::Device d(Country::Moldova, 0, 1);
        QVERIFY(d.connect());
        auto device = installParamTables(*d.emulator, EmulatedTableLayout::fromModel(d.model));
        device->setSysParam(26, {"180", "Angle", ""});
        device->setSysParam(24, {"1.50", "Rate", ""});

        WTableWidget widget;
        doc::DocumentView view;
        // Tab index 0 counts as shown, so Params gets bound; Articles is never set in the view and
        // stays unbound.
        view.setTable(DocTable::Params, &widget, 0);
        WidgetRowTables tables(d.codecs, view);
        QVERIFY(d.codecs.table(DocTable::Params));
        QVERIFY(!d.codecs.table(DocTable::Articles));

        // Row -1 appends, giving the empty widget its first row; the later reads pass 0 to reuse
        // it.
        QCOMPARE(int(readParamsRow(d.codecs, *d.session, 26, true, -1)), 0);
        QCOMPARE(widget.rowCount(), 1);
        QCOMPARE(cellText(&widget, 0, 0), QStringLiteral("26"));
        QCOMPARE(cellText(&widget, 0, 1), QStringLiteral("Angle"));
        QCOMPARE(cellText(&widget, 0, 3), QStringLiteral("180"));
        QCOMPARE(widget.item(0, 5)->foreground(), cellColours().okText);
        // Moldova, variant 1: whole numbers up to 360 in this row.
        QPointer<QAbstractItemDelegate> first = widget.itemDelegateForRow(0);
        QVERIFY(first);
        auto *rule = qobject_cast<LineRuleDelegate *>(first.data());
        QVERIFY(rule);
        QCOMPARE(rule->rule().check("360"), QValidator::Acceptable);
        QVERIFY(rule->rule().check("361") != QValidator::Acceptable);

        // Read again into the same row: the new editor replaces and frees the old.
        QCOMPARE(int(readParamsRow(d.codecs, *d.session, 26, true, 0)), 0);
        // QPointer turns null only when its object is destroyed, so this proves deletion, not mere
        // replacement.
        QVERIFY(first.isNull());
        QVERIFY(widget.itemDelegateForRow(0));

        d.answer(150, "24,2", fixture::deviceErrorStatus(3));
        // The error status makes the read return 204 and colours the row as failed, yet row 0
        // still moves from parameter 26's rule to that of 24.
        QCOMPARE(int(readParamsRow(d.codecs, *d.session, 24, true, 0)), 204);
        QCOMPARE(widget.item(0, 5)->foreground(), cellColours().errorText);
        // Fetched anew, since the earlier pointer died with the first delegate.
        rule = qobject_cast<LineRuleDelegate *>(widget.itemDelegateForRow(0));
        QVERIFY(rule);
        QCOMPARE(rule->rule().kind(), doc::LineRule::Double);
    }

    void hiddenTabsAreNotBound()
    {
        RowCodecs codecs;
        WTableWidget widget;
        doc::DocumentView view;
        view.setTable(DocTable::GprsParameters, &widget, -1);
        {
            // The registry is declared outside this block and outlives the binder, so the last
            // check can see the destructor withdraw the table.
            WidgetRowTables tables(codecs, view);
            QVERIFY(!codecs.table(DocTable::GprsParameters));
            view.setTable(DocTable::GprsParameters, &widget, 3);
            // Moving the tab from -1 to 3 changes only the view; rebind() carries it into the
            // registry.
            tables.rebind();
            QVERIFY(codecs.table(DocTable::GprsParameters));
        }
        QVERIFY(!codecs.table(DocTable::GprsParameters));
    }
};

QTEST_MAIN(TestWidgetRowTable)
#include "tst_widgetrowtable.moc"
