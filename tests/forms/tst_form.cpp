// The main window's form as setupUi builds it, before the window's own
// set-up changes anything.
#include "forms/mainwindowform.h"
#include "document/cells.h"
#include "document/wtablewidget.h"

#include <QAction>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class FormProbe : public QMainWindow
{
    Q_OBJECT
public:
    int tabChanges = 0;
public slots:
    void on_tabMain_currentChanged(int) { ++tabChanges; }
};

class TestForm : public QObject
{
    Q_OBJECT
private slots:
    void builtState();
    void objectNameKept();
};

void TestForm::builtState()
{
    FormProbe window;
    Ui_MainWindow ui;
    ui.setupUi(&window);
    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(ui.tabMain->count(), 19);
    QCOMPARE(ui.tabMain->currentIndex(), 2);
    QCOMPARE(window.tabChanges, 0);
    const int columns[19] = {6, 18, 25, 14, 3, 3, 5, 7, 9, 3, 4, 3, 9, 24, 4, 4, 5, 6, 4};
    for (int t = 0; t < 19; ++t) {
        QCOMPARE(ui.tabMain->indexOf(ui.page(t)), t);
        QCOMPARE(ui.table(t)->columnCount(), columns[t]);
        QCOMPARE(ui.table(t)->rowCount(), 0);
        QVERIFY(ui.table(t)->verticalHeader()->isHidden());
        QVERIFY(ui.table(t)->horizontalHeader()->stretchLastSection());
    }
    QCOMPARE(ui.tabMain->tabText(2), QStringLiteral("PLU Codes"));
    QVERIFY(ui.tabMain->tabIcon(7).isNull());
    QVERIFY(ui.tabMain->tabIcon(11).isNull());
    QVERIFY(ui.tabMain->tabIcon(12).isNull());
    QCOMPARE(ui.tabMain->tabIcon(9).cacheKey(), ui.tabMain->tabIcon(4).cacheKey());
    QCOMPARE(ui.tabMain->tabIcon(18).cacheKey(), ui.actionGprs_Settings->icon().cacheKey());
    QCOMPARE(ui.tableArticles->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(ui.tabOpers->contextMenuPolicy(), Qt::ActionsContextMenu);
    // The form's defaults, before any retranslation by the window.
    QCOMPARE(ui.menuOther->title(), QStringLiteral("Options"));
    QCOMPARE(ui.actionPeriodicReport->toolTip(), QStringLiteral("PeriodReport"));
    QCOMPARE(ui.actionChange_Sd_Card->text(), QStringLiteral("Change Sd Card"));
    QCOMPARE(ui.actionDeviceStatus->text(), QStringLiteral("Get Device Status"));
    QCOMPARE(ui.buttonReadAllStations->toolTip(), QStringLiteral("Read All 10000 stations"));
    QCOMPARE(ui.actionNew->shortcut(), QKeySequence("Ctrl+N"));
    QVERIFY(ui.actionSave->icon().availableSizes(QIcon::Disabled).size() > 0);
    QVERIFY(ui.actionProgSel->icon().availableSizes(QIcon::Disabled).isEmpty());
}

void TestForm::objectNameKept()
{
    QMainWindow window;
    window.setObjectName("Custom");
    Ui_MainWindow ui;
    ui.setupUi(&window, [](QWidget *page) {
        auto *t = new WTableWidget(page);
        t->setProperty("made", true);
        return t;
    });
    QCOMPARE(window.objectName(), QStringLiteral("Custom"));
    QVERIFY(ui.tableRoutes->property("made").toBool());
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
