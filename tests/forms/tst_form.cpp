// The main window's form as setupUi builds it, before the window's own
// set-up changes anything.
#include "document/cells.h"
#include "document/wtablewidget.h"
#include "forms/icons.h"
#include "forms/mainwindowform.h"

#include <QAction>
#include <QDirIterator>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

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
    void builtState_data();
    void builtState();
    void objectNameKept();
    void frameTextsWhateverTheTranslators();
    void drawnIconsShowEveryDrawnSize_data();
    void drawnIconsShowEveryDrawnSize();
    void greyedDisabledPicture();
    void picturesReadAsQPixmapReadsThem();
    void drawingsShowAsQtsSvgIcons_data();
    void drawingsShowAsQtsSvgIcons();
};

// A window may build the frame first and the pages later: the form it ends
// with is the one built at once.
void TestForm::builtState_data()
{
    QTest::addColumn<bool>("inTwoSteps");
    QTest::newRow("at once") << false;
    QTest::newRow("frame, then pages") << true;
}

void TestForm::builtState()
{
    QFETCH(bool, inTwoSteps);
    FormProbe window;
    Ui_MainWindow ui;
    if (inTwoSteps) {
        ui.setupFrame(&window);
        QVERIFY(!ui.hasPages());
        QCOMPARE(ui.tabMain->count(), 0);
        QVERIFY(!ui.page(2) && !ui.table(2));
        QCOMPARE(ui.menuOther->title(), QStringLiteral("Options"));
        QVERIFY(ui.toolBar->actions().contains(ui.actionNew));
        ui.setupPages(&window);
    } else {
        ui.setupUi(&window);
    }
    QVERIFY(ui.hasPages());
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

    // The pages come once, and so do the connections by name.
    ui.setupPages(&window);
    QCOMPARE(ui.tabMain->count(), 19);
    ui.tabMain->setCurrentIndex(5);
    QCOMPARE(window.tabChanges, 1);
}

void TestForm::objectNameKept()
{
    QMainWindow window;
    window.setObjectName("Custom");
    Ui_MainWindow ui;
    ui.setupUi(&window, [](QWidget *page, doc::DocTable table) {
        auto *t = new WTableWidget(page, table);
        t->setProperty("made", true);
        return t;
    });
    QCOMPARE(window.objectName(), QStringLiteral("Custom"));
    QVERIFY(ui.tableRoutes->property("made").toBool());
}

namespace {

// Says every text of the form in a language of its own.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "MainWindow") == 0 ? QStringLiteral("[xx] ") + QString::fromUtf8(source) : QString();
    }
    bool isEmpty() const override { return false; }
};

// The window's title and every text of its frame: actions, menus, tool bar.
QStringList frameTexts(QMainWindow &window, const Ui_MainWindow &ui)
{
    QStringList texts{window.windowTitle(), ui.toolBar->windowTitle()};
    for (QMenu *menu : {ui.menuFile, ui.menuDocument, ui.menuHelp, ui.menuReports, ui.menuOther, ui.menuSettings})
        texts << menu->title();
    for (QAction *a : window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        texts << a->objectName() + QLatin1Char(':') + a->text() + QLatin1Char('|') + a->iconText() + QLatin1Char('|')
                + a->toolTip();
    return texts;
}

} // namespace

// A frame built while a language is in may keep the form's own texts, as a
// window shows them that built its frame before its language came in.
void TestForm::frameTextsWhateverTheTranslators()
{
    QMainWindow plain;
    Ui_MainWindow plainUi;
    plainUi.setupFrame(&plain);
    const QStringList own = frameTexts(plain, plainUi);
    QVERIFY(own.contains(QStringLiteral("actionPeriodicReport:Periodical Report|Periodical Report|PeriodReport")));

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QMainWindow source;
    Ui_MainWindow sourceUi;
    sourceUi.setupFrame(&source, Ui_MainWindow::FrameTexts::Source);
    QMainWindow translated;
    Ui_MainWindow translatedUi;
    translatedUi.setupFrame(&translated);
    QCoreApplication::removeTranslator(&marking);

    QCOMPARE(frameTexts(source, sourceUi), own);
    const QStringList marked = frameTexts(translated, translatedUi);
    QCOMPARE(marked.first(), QStringLiteral("[xx] MainWindow"));
    QVERIFY(marked.contains(QStringLiteral("[xx] Options")));
    QVERIFY(marked.contains(
        QStringLiteral("actionPeriodicReport:[xx] Periodical Report|[xx] Periodical Report|[xx] PeriodReport")));
    // The texts the form keeps untranslated stay so either way.
    QVERIFY(
        marked.contains(QStringLiteral("actionDeviceStatus:Get Device Status|Get Device Status|Get Device Status")));
}

// A drawn picture is made in a size only when asked for; what any size and
// mode shows is what an icon holding every drawn size shows.
void TestForm::drawnIconsShowEveryDrawnSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::newRow("16 normal") << QSize(16, 16) << int(QIcon::Normal) << int(QIcon::Off);
    QTest::newRow("20 between sizes") << QSize(20, 20) << int(QIcon::Normal) << int(QIcon::Off);
    QTest::newRow("32 x 16 by area") << QSize(32, 16) << int(QIcon::Normal) << int(QIcon::Off);
    QTest::newRow("100 beyond the largest") << QSize(100, 100) << int(QIcon::Normal) << int(QIcon::Off);
    QTest::newRow("24 on") << QSize(24, 24) << int(QIcon::Normal) << int(QIcon::On);
    QTest::newRow("32 active") << QSize(32, 32) << int(QIcon::Active) << int(QIcon::Off);
    QTest::newRow("22 disabled, made by the style") << QSize(22, 22) << int(QIcon::Disabled) << int(QIcon::Off);
}

void TestForm::drawnIconsShowEveryDrawnSize()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    QFETCH(int, state);
    const QString picture = QStringLiteral(":/images/images/prog1.png");
    QSvgRenderer drawing(QStringLiteral(":/icons/prog1.svg"));
    QVERIFY(drawing.isValid());
    QIcon whole;
    for (int side : {16, 22, 24, 32, 48, 64}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter, QRectF(0, 0, side, side));
        painter.end();
        whole.addPixmap(QPixmap::fromImage(image));
    }
    const QIcon icon = programIcon(picture);
    const auto m = QIcon::Mode(mode);
    const auto st = QIcon::State(state);
    QCOMPARE(icon.actualSize(size, m, st), whole.actualSize(size, m, st));
    QCOMPARE(icon.pixmap(size, m, st).toImage(), whole.pixmap(size, m, st).toImage());
    QCOMPARE(icon.availableSizes(), whole.availableSizes());
    // The same picture is one icon wherever it is shown.
    QCOMPARE(programIcon(picture).cacheKey(), icon.cacheKey());
}

void TestForm::greyedDisabledPicture()
{
    // Save has a disabled picture without a drawing: the drawing greyed.
    const QIcon icon =
        programIcon(QStringLiteral(":/images/images/filesave.png"), QStringLiteral(":/images/images/filesave-dis.png"));
    const QImage normal = icon.pixmap(QSize(32, 32)).toImage();
    const QImage off = icon.pixmap(QSize(32, 32), QIcon::Disabled, QIcon::Off).toImage();
    QCOMPARE(icon.pixmap(QSize(32, 32), QIcon::Disabled, QIcon::On).toImage(), off);
    QVERIFY(off != normal);
    const QImage grey = off.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = grey.pixel(x, y);
            QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
        }
    QCOMPARE(icon.availableSizes(QIcon::Disabled, QIcon::On).size(), 6);
}

// Read by the format their names end in, the program's pictures are what
// QPixmap reads from them by their contents, once each.
void TestForm::picturesReadAsQPixmapReadsThem()
{
    int pictures = 0;
    for (QDirIterator it(QStringLiteral(":/images/images"), QDir::Files); it.hasNext();) {
        const QString name = it.next();
        const QPixmap read = programPixmap(name);
        QVERIFY2(!read.isNull(), qPrintable(name));
        QCOMPARE(read.toImage(), QPixmap(name).toImage());
        QCOMPARE(programPixmap(name).cacheKey(), read.cacheKey());
        ++pictures;
    }
    QVERIFY(pictures > 20);
}

// A drawing's file given to a button as an icon by the program shows what
// Qt's SVG icon engine shows of it: in every size (the fractional screen
// scales ask for sizes no tool bar does), in a box not square, in every mode.
void TestForm::drawingsShowAsQtsSvgIcons_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QSize>("size");
    for (const char *name : {"reload", "exit", "doneandnext"})
        for (const QSize size : {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32), QSize(32, 16)})
            QTest::addRow("%s %dx%d", name, size.width(), size.height())
                << QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)) << size;
    QTest::newRow("no such drawing") << QStringLiteral(":/icons/none.svg") << QSize(16, 16);
}

void TestForm::drawingsShowAsQtsSvgIcons()
{
    QFETCH(QString, drawing);
    QFETCH(QSize, size);
    QIcon qts;
    qts.addFile(drawing, QSize(), QIcon::Normal, QIcon::Off);
    const QIcon ours = drawingIcon(drawing);
    // Larger sizes first: a size drawn before must not stand in for another.
    for (const QSize asked : {size * 2, size})
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (QIcon::State state : {QIcon::Off, QIcon::On}) {
                QCOMPARE(ours.actualSize(asked, mode, state), qts.actualSize(asked, mode, state));
                QCOMPARE(ours.pixmap(asked, mode, state).toImage(), qts.pixmap(asked, mode, state).toImage());
            }
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
