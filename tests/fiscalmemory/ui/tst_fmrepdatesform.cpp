// The reports window's form as setupUi leaves it, before the window's own
// country rules change anything.
#include "fiscalmemory/ui/fmrepdatesform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

namespace {

// Brackets every text of the form's context, so a text that misses the
// translator or uses another context shows.
class BracketTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no such text, so it falls back to the
    // source. A text of the right context comes back bracketed: "Read" becomes "<Read>".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "FmRepDatesDialog") != 0)
            return QString();
        return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    }
    // No file is loaded, so the base class would report this translator as empty, and
    // installTranslator() returns false for an empty one.
    bool isEmpty() const override { return false; }
};

} // namespace

// A dialog with slots named on_<object>_clicked, the pattern by which Qt connects slots to child
// widgets. It has none for btnCancel, which lets slotsByName check that a button without a slot is
// harmless.
class FormHost : public QDialog
{
    Q_OBJECT
public:
    // The names of the clicked widgets in the order the slots ran, so a missing connection, a
    // doubled one and a wrong order can all be told apart.
    QStringList clicks;
public slots:
    void on_btnOK_clicked() { clicks << QStringLiteral("btnOK"); }
    void on_btnDir_clicked() { clicks << QStringLiteral("btnDir"); }
    void on_radioXML_clicked() { clicks << QStringLiteral("radioXML"); }
    void on_getLastError_clicked() { clicks << QStringLiteral("getLastError"); }
};

// The cases run setupUi on a dialog without the window's logic, so what they find is the form's
// own work. In widgets() and layouts() the tag of a data row is itself the object name to look up,
// so renaming a row changes what is tested.
class TestFmRepDatesForm : public QObject
{
    Q_OBJECT
private slots:
    void widgets_data();
    void widgets();
    void layouts_data();
    void layouts();
    void rangeGrid();
    void texts_data();
    void texts();
    void window();
    void initialChoices();
    void fields();
    void statusAndResult();
    void slotsByName();
};

void TestFmRepDatesForm::widgets_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    // The layout that holds the widget directly; an outer layout around that one would not find
    // it.
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<int>("index"); // -1: placed in the grid

    // Spacers and nested layouts take up indexes too, hence the gaps. The fields in frame_Numbers
    // start at 1 because its lead spacer is item 0, and verticalLayout_2 skips 0 and 2, where
    // gridLayout and horizontalLayout_ReadingType sit.
    const struct
    {
        const char *name, *className, *parent, *layout;
        int index;
    } rows[] = {
        {"frameTop", "QFrame", "FmRepDatesDialog", "verticalLayout_4", 0},
        {"frameStatus", "QFrame", "FmRepDatesDialog", "verticalLayout_4", 1},
        {"lineEditResult", "QTextEdit", "FmRepDatesDialog", "verticalLayout_4", 2},
        {"frameButtons", "QFrame", "FmRepDatesDialog", "verticalLayout_4", 3},
        {"groupBox_ReadingType", "QGroupBox", "frameTop", "gridLayout", -1},
        {"radioNumber", "QRadioButton", "groupBox_ReadingType", "verticalLayout", 0},
        {"radioDate", "QRadioButton", "groupBox_ReadingType", "verticalLayout", 1},
        {"radioMonth", "QRadioButton", "groupBox_ReadingType", "verticalLayout", 2},
        {"radioTemplate", "QRadioButton", "groupBox_ReadingType", "verticalLayout", 3},
        {"frame_Numbers", "QFrame", "frameTop", "gridLayout", -1},
        {"label", "QLabel", "frame_Numbers", "horizontalLayout_3", 1},
        {"editFrom", "QLineEdit", "frame_Numbers", "horizontalLayout_3", 2},
        {"label_2", "QLabel", "frame_Numbers", "horizontalLayout_3", 3},
        {"editTo", "QLineEdit", "frame_Numbers", "horizontalLayout_3", 4},
        {"frame_DateTime", "QFrame", "frameTop", "gridLayout", -1},
        {"label_3", "QLabel", "frame_DateTime", "horizontalLayout_7", 1},
        {"dateBeg", "QDateEdit", "frame_DateTime", "horizontalLayout_7", 2},
        {"label_4", "QLabel", "frame_DateTime", "horizontalLayout_7", 3},
        {"dateEnd", "QDateEdit", "frame_DateTime", "horizontalLayout_7", 4},
        {"frame_Month", "QFrame", "frameTop", "gridLayout", -1},
        {"comboMonth", "QComboBox", "frame_Month", "horizontalLayout_8", 1},
        {"comboYear", "QComboBox", "frame_Month", "horizontalLayout_8", 2},
        {"frame_Template", "QFrame", "frameTop", "gridLayout", -1},
        {"comboTemplate", "QComboBox", "frame_Template", "horizontalLayout_9", 1},
        {"groupBox_Romania", "QGroupBox", "frameTop", "verticalLayout_2", 1},
        {"radioSimple", "QRadioButton", "groupBox_Romania", "horizontalLayout_Romania", 0},
        {"radioSHA", "QRadioButton", "groupBox_Romania", "horizontalLayout_Romania", 1},
        {"radioXML", "QRadioButton", "groupBox_Romania", "horizontalLayout_Romania", 2},
        {"radioSDcard", "QRadioButton", "groupBox_Romania", "horizontalLayout_Romania", 3},
        {"radioPrintOnDevice", "QRadioButton", "frameTop", "horizontalLayout_5", 0},
        {"radioReadToFile", "QRadioButton", "frameTop", "horizontalLayout_5", 1},
        {"radioShort", "QRadioButton", "frameTop", "horizontalLayout_10", 0},
        {"radioFull", "QRadioButton", "frameTop", "horizontalLayout_10", 1},
        {"checkPrintPaymentsData", "QCheckBox", "frameTop", "verticalLayout_2", 3},
        {"lineOutput", "QFrame", "frameTop", "verticalLayout_2", 4},
        {"Label_FilePath", "QLabel", "frameTop", "verticalLayout_2", 5},
        {"frameFmDir", "QFrame", "frameTop", "verticalLayout_2", 6},
        {"editDir", "QLineEdit", "frameFmDir", "horizontalLayout_6", 0},
        {"btnDir", "QPushButton", "frameFmDir", "horizontalLayout_6", 1},
        {"pushButtonOpenDir", "QPushButton", "frameFmDir", "horizontalLayout_6", 2},
        {"labelTitle", "QLineEdit", "frameStatus", "verticalLayout_3", 1},
        {"labelStatus", "QLabel", "frameStatus", "horizontalLayout_4", 0},
        {"lineSynCount", "QLabel", "frameStatus", "horizontalLayout_4", 1},
        {"getLastError", "QPushButton", "frameStatus", "horizontalLayout_4", 2},
        {"progressBar", "QProgressBar", "frameStatus", "verticalLayout_3", 3},
        {"btnStop", "QPushButton", "frameButtons", "horizontalLayout", 1},
        {"btnCancel", "QPushButton", "frameButtons", "horizontalLayout", 2},
        {"btnOK", "QPushButton", "frameButtons", "horizontalLayout", 3},
    };
    // The object name becomes the row's tag, and widgets() reads it back with currentDataTag().
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.className) << QString::fromLatin1(r.parent)
                              << QString::fromLatin1(r.layout) << r.index;
}

void TestFmRepDatesForm::widgets()
{
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, layoutName);
    QFETCH(int, index);
    QDialog dialog;
    Ui_FmRepDatesDialog ui;
    ui.setupUi(&dialog);

    // Searches at every depth. Exactly one match is wanted, since with two widgets of one name
    // findChild() could return either.
    const QList<QWidget *> named = dialog.findChildren<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(named.size(), 1);
    QWidget *widget = named.first();
    // The meta-object names the exact class, so a subclass would fail here too, where a cast would
    // let it through.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // Checked before the parent's name is read through the pointer on the next line.
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // A misspelt layout name gives null here and is reported as a failure instead of being used
    // below.
    auto *layout = dialog.findChild<QLayout *>(layoutName);
    QVERIFY(layout);
    // indexOf() is -1 for a widget the layout does not hold directly. For the grid just its
    // presence is checked here; rangeGrid() checks the cells.
    if (index >= 0)
        QCOMPARE(layout->indexOf(widget), index);
    else
        QVERIFY(layout->indexOf(widget) >= 0);
}

void TestFmRepDatesForm::layouts_data()
{
    QTest::addColumn<QString>("className");
    // A row fills either this column or parentLayout: a layout is set on a widget or sits inside
    // another layout.
    QTest::addColumn<QString>("ownerWidget");  // the widget whose layout it is, or ""
    QTest::addColumn<QString>("parentLayout"); // else the layout that holds it
    // The place inside the parent layout; for a layout set on a widget the value is 0 and is not
    // read.
    QTest::addColumn<int>("index");

    const struct
    {
        const char *name, *className, *owner, *parent;
        int index;
    } rows[] = {
        {"verticalLayout_4", "QVBoxLayout", "FmRepDatesDialog", "", 0},
        {"verticalLayout_2", "QVBoxLayout", "frameTop", "", 0},
        {"gridLayout", "QGridLayout", "", "verticalLayout_2", 0},
        {"verticalLayout", "QVBoxLayout", "groupBox_ReadingType", "", 0},
        {"horizontalLayout_3", "QHBoxLayout", "frame_Numbers", "", 0},
        {"horizontalLayout_7", "QHBoxLayout", "frame_DateTime", "", 0},
        {"horizontalLayout_8", "QHBoxLayout", "frame_Month", "", 0},
        {"horizontalLayout_9", "QHBoxLayout", "frame_Template", "", 0},
        {"horizontalLayout_Romania", "QHBoxLayout", "groupBox_Romania", "", 0},
        {"horizontalLayout_ReadingType", "QHBoxLayout", "", "verticalLayout_2", 2},
        {"horizontalLayout_5", "QHBoxLayout", "", "horizontalLayout_ReadingType", 0},
        {"horizontalLayout_10", "QHBoxLayout", "", "horizontalLayout_ReadingType", 2},
        {"horizontalLayout_6", "QHBoxLayout", "frameFmDir", "", 0},
        {"verticalLayout_3", "QVBoxLayout", "frameStatus", "", 0},
        {"horizontalLayout_4", "QHBoxLayout", "", "verticalLayout_3", 2},
        {"horizontalLayout", "QHBoxLayout", "frameButtons", "", 0},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.className) << QString::fromLatin1(r.owner)
                              << QString::fromLatin1(r.parent) << r.index;
}

void TestFmRepDatesForm::layouts()
{
    QFETCH(QString, className);
    QFETCH(QString, ownerWidget);
    QFETCH(QString, parentLayout);
    QFETCH(int, index);
    QDialog dialog;
    Ui_FmRepDatesDialog ui;
    ui.setupUi(&dialog);

    auto *layout = dialog.findChild<QLayout *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(layout);
    QCOMPARE(QString::fromLatin1(layout->metaObject()->className()), className);
    // A layout set on a widget is checked through that widget, a nested one through the item that
    // holds it in its parent layout.
    if (!ownerWidget.isEmpty()) {
        // findChild() looks among the children and does not return the dialog itself, so
        // verticalLayout_4, whose owner is the dialog, needs this branch.
        QWidget *owner = ownerWidget == dialog.objectName() ? &dialog : dialog.findChild<QWidget *>(ownerWidget);
        QVERIFY(owner);
        QCOMPARE(owner->layout(), layout);
    } else {
        auto *holder = dialog.findChild<QLayout *>(parentLayout);
        QVERIFY(holder);
        // itemAt() gives null for an index past the end, and the next line would follow that
        // pointer.
        QVERIFY(holder->itemAt(index));
        // For an item that holds a widget or a spacer, layout() is null, so this also proves that
        // a layout sits at that place.
        QCOMPARE(holder->itemAt(index)->layout(), layout);
    }
}

void TestFmRepDatesForm::rangeGrid()
{
    QDialog dialog;
    Ui_FmRepDatesDialog ui;
    ui.setupUi(&dialog);

    // Filled by getItemPosition() in this order and used again for every frame below.
    int row, column, rowSpan, columnSpan;
    ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(ui.groupBox_ReadingType), &row, &column, &rowSpan,
                                   &columnSpan);
    // Row 0, column 0, four rows high and one column wide: the box with the four range buttons
    // stands beside the four frames, one frame to a grid row.
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 4, 1}));
    // The three arrays run in parallel: entry r is the frame in grid row r with its own two
    // spacers. A new range needs an entry in each of them and a higher loop limit.
    const QWidget *frames[] = {ui.frame_Numbers, ui.frame_DateTime, ui.frame_Month, ui.frame_Template};
    const QSpacerItem *leads[] = {ui.numbersLeadSpacer, ui.datesLeadSpacer, ui.monthLeadSpacer, ui.templateLeadSpacer};
    const QSpacerItem *tails[] = {ui.numbersTailSpacer, ui.datesTailSpacer, ui.monthTailSpacer, ui.templateTailSpacer};
    for (int r = 0; r < 4; ++r) {
        ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(frames[r]), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({r, 1, 1, 1}));
        QLayout *rowLayout = frames[r]->layout();
        // The same margins as the column of range buttons, checked after the loop.
        QCOMPARE(rowLayout->contentsMargins(), QMargins(0, 9, 0, 9));
        // Fixed lead, fields, expanding tail.
        QCOMPARE(rowLayout->itemAt(0)->spacerItem(), leads[r]);
        QCOMPARE(leads[r]->sizeHint(), QSize(10, 20));
        QCOMPARE(leads[r]->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // Found through the item count, because the rows hold different numbers of fields: one in
        // frame_Template, two in frame_Month and four in the other two.
        QCOMPARE(rowLayout->itemAt(rowLayout->count() - 1)->spacerItem(), tails[r]);
        QCOMPARE(tails[r]->sizeHint(), QSize(142, 20));
        // The tail takes up the spare width, while the fixed lead keeps its 10 pixels when the
        // window grows.
        QCOMPARE(tails[r]->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
    QCOMPARE(ui.verticalLayout->contentsMargins(), QMargins(0, 9, 0, 9));
    QCOMPARE(ui.verticalLayout->spacing(), 6);
    // The spacer the window shrinks for countries that only print.
    QCOMPARE(ui.horizontalLayout_ReadingType->itemAt(1)->spacerItem(), ui.readingTypeSpacer);
    QCOMPARE(ui.readingTypeSpacer->sizeHint(), QSize(13, 13));
    QCOMPARE(ui.horizontalLayout->itemAt(0)->spacerItem(), ui.buttonsSpacer);
    QCOMPARE(ui.verticalLayout_3->itemAt(0)->spacerItem(), ui.statusSpacer);
    QCOMPARE(ui.verticalLayout_3->contentsMargins(), QMargins(0, 9, 0, 9));
}

void TestFmRepDatesForm::texts_data()
{
    QTest::addColumn<QString>("name");
    // The property to read by name, so that window titles, group titles, texts and tool tips all
    // pass through one check.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");
    // False for a text that has to come out the same with and without the translator, so it is
    // expected without brackets.
    QTest::addColumn<bool>("translated");

    // The texts are compared to the last character: the one of radioDate ends in four spaces, and
    // they belong to the source text that a translation is looked up by.
    const struct
    {
        const char *name, *property, *text;
        bool translated;
    } rows[] = {
        {"FmRepDatesDialog", "windowTitle", "FM Report", true},
        {"groupBox_ReadingType", "title", "", false},
        {"radioNumber", "text", "By number", true},
        {"radioDate", "text", "By Date    ", true},
        {"radioMonth", "text", "By month", true},
        {"radioTemplate", "text", "By template", true},
        {"label", "text", "From", true},
        {"label_2", "text", "To", true},
        {"label_3", "text", "From", true},
        {"label_4", "text", "To", true},
        {"groupBox_Romania", "title", "", false},
        {"radioSimple", "text", "Simple", true},
        {"radioSHA", "text", "SHA", true},
        {"radioXML", "text", "XML", true},
        {"radioSDcard", "text", "Outer SD card", true},
        {"radioPrintOnDevice", "text", "Print On Device", true},
        {"radioReadToFile", "text", "Read to a file", true},
        {"radioShort", "text", "Summary Report", true},
        {"radioShort", "toolTip", "Short format of the report.", true},
        {"radioFull", "text", "Detailed Report", true},
        {"radioFull", "toolTip", "Detailed format of the report.", true},
        {"checkPrintPaymentsData", "text", "Print Payments Data", true},
        {"Label_FilePath", "text", "Output File Location:", true},
        {"btnDir", "text", "", false},
        {"pushButtonOpenDir", "text", "Open", true},
        {"labelStatus", "text", "", false},
        {"lineSynCount", "text", "", false},
        {"getLastError", "text", "Parse Status", true},
        {"btnStop", "text", "Stop", true},
        {"btnCancel", "text", "Close", true},
        {"btnOK", "text", "Read", true},
    };
    // The tag joins the name and the property because one widget can have two rows: radioShort
    // gives radioShort.text and radioShort.toolTip.
    for (const auto &r : rows)
        QTest::addRow("%s.%s", r.name, r.property)
            << QString::fromLatin1(r.name) << QByteArray(r.property) << QString::fromUtf8(r.text) << r.translated;
}

void TestFmRepDatesForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QString, text);
    QFETCH(bool, translated);

    // Reads the property through the meta-object. A widget that is not found gives "(missing)", so
    // the comparison fails with a text that says why and no null pointer is followed.
    const auto textOf = [&](QDialog &dialog) {
        // The dialog is not among its own children, so its row is recognised by the form's name.
        // That name is used even in the second half, where the dialog is called FmReportsDialog.
        QObject *object = name == QLatin1String("FmRepDatesDialog") ? &dialog : dialog.findChild<QObject *>(name);
        return object ? object->property(property.constData()).toString() : QStringLiteral("(missing)");
    };
    {
        // First without a translator: the source texts as they are. The block ends this dialog
        // before the second one is built.
        QDialog dialog;
        Ui_FmRepDatesDialog ui;
        ui.setupUi(&dialog);
        QCOMPARE(textOf(dialog), text);
    }
    // Translated in the form's own context, whatever the dialog is called.
    BracketTranslator translator;
    // Installed before setupUi, because that is when the form looks its texts up.
    QCoreApplication::installTranslator(&translator);
    QDialog dialog;
    // Another object name than the form's. If the lookups used the dialog's name as their context,
    // the translator would return nothing and the brackets would be missing.
    dialog.setObjectName(QStringLiteral("FmReportsDialog"));
    Ui_FmRepDatesDialog ui;
    ui.setupUi(&dialog);
    // The texts are already stored in the widgets, and a plain QDialog does not translate them
    // again when the language changes, so they can be compared after the removal. A failing
    // comparison then leaves no translator behind for later cases.
    QCoreApplication::removeTranslator(&translator);
    // For btnOK the second half expects "<Read>" where the first expected "Read".
    QCOMPARE(textOf(dialog), translated ? QLatin1Char('<') + text + QLatin1Char('>') : text);
}

void TestFmRepDatesForm::window()
{
    QDialog dialog;
    Ui_FmRepDatesDialog ui;
    ui.setupUi(&dialog);
    // The dialog had no name before, and setupUi gave it the form's; slotsByName() shows that a
    // name set earlier is kept.
    QCOMPARE(dialog.objectName(), QStringLiteral("FmRepDatesDialog"));
    QCOMPARE(dialog.size(), QSize(560, 740));
    QCOMPARE(dialog.minimumSize(), QSize(500, 500));
    // 16777215 is Qt's largest widget size, so the window has no upper limit of its own.
    QCOMPARE(dialog.maximumSize(), QSize(16777215, 16777215));
    QCOMPARE(dialog.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(dialog.font().pointSize(), 9);
    // Drawn from its compiled-in picture (a scalable one names no sizes).
    QVERIFY(!dialog.windowIcon().pixmap(32).isNull());
    QCOMPARE(ui.frameTop->frameShape(), QFrame::Panel);
    QCOMPARE(ui.frameTop->frameShadow(), QFrame::Raised);
    QCOMPARE(ui.lineOutput->frameShape(), QFrame::HLine);
    QCOMPARE(ui.lineOutput->frameShadow(), QFrame::Sunken);
    // The buddy is the field that gets the focus through the label's shortcut.
    QCOMPARE(ui.Label_FilePath->buddy(), ui.editDir);
    QCOMPARE(ui.btnDir->minimumSize(), QSize(35, 24));
    // The default button is the one that Enter presses in a dialog, so Enter starts the reading
    // and neither stops it nor closes the window.
    QVERIFY(ui.btnOK->isDefault());
    QVERIFY(!ui.btnStop->isDefault());
    QVERIFY(!ui.btnCancel->isDefault());
}

void TestFmRepDatesForm::initialChoices()
{
    QDialog dialog;
    Ui_FmRepDatesDialog ui;
    ui.setupUi(&dialog);

    // No range and no Romanian kind yet; print on the device, summary.
    QCOMPARE(ui.buttonGroupNumberDate->buttons(),
             QList<QAbstractButton *>({ui.radioNumber, ui.radioDate, ui.radioMonth, ui.radioTemplate}));
    QCOMPARE(ui.buttonGroupRomania->buttons(),
             QList<QAbstractButton *>({ui.radioSimple, ui.radioSHA, ui.radioXML, ui.radioSDcard}));
    QCOMPARE(ui.buttonGroup_ReadingDestination->buttons(),
             QList<QAbstractButton *>({ui.radioPrintOnDevice, ui.radioReadToFile}));
    QCOMPARE(ui.buttonGroupTypeReading->buttons(), QList<QAbstractButton *>({ui.radioShort, ui.radioFull}));
    // With nothing checked, code that asks for the range before the window has chosen one gets a
    // null button.
    QCOMPARE(ui.buttonGroupNumberDate->checkedButton(), nullptr);
    QCOMPARE(ui.buttonGroupRomania->checkedButton(), nullptr);
    QCOMPARE(ui.buttonGroup_ReadingDestination->checkedButton(), ui.radioPrintOnDevice);
    QCOMPARE(ui.buttonGroupTypeReading->checkedButton(), ui.radioShort);
    QVERIFY(!ui.checkPrintPaymentsData->isChecked());
    for (QButtonGroup *group : {ui.buttonGroupNumberDate, ui.buttonGroupRomania, ui.buttonGroup_ReadingDestination,
                                ui.buttonGroupTypeReading}) {
        QVERIFY(group->exclusive());
        // As a child of the dialog a group is destroyed with it and can be found by name, which
        // the next line checks.
        QCOMPARE(group->parent(), &dialog);
        QCOMPARE(dialog.findChild<QButtonGroup *>(group->objectName()), group);
    }
    // The groups are exclusive: checking a member unchecks the other.
    ui.radioDate->setChecked(true);
    ui.radioMonth->setChecked(true);
    QVERIFY(!ui.radioDate->isChecked());
    ui.radioReadToFile->setChecked(true);
    QVERIFY(!ui.radioPrintOnDevice->isChecked());
    // Everything starts enabled; the window decides what to disable.
    for (QWidget *w : dialog.findChildren<QWidget *>())
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
}

void TestFmRepDatesForm::fields()
{
    QDialog dialog;
    Ui_FmRepDatesDialog ui;
    ui.setupUi(&dialog);

    for (QDateEdit *edit : {ui.dateBeg, ui.dateEnd}) {
        const QString seconds = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        QCOMPARE(edit->minimumDateTime().toString(seconds), QStringLiteral("2000-01-01 00:00:00"));
        // The range runs to the last second of its last day, so a date taken together with a late
        // time is not cut back.
        QCOMPARE(edit->maximumDateTime().toString(seconds), QStringLiteral("2099-12-31 23:59:59"));
        // The day has two digits and the month as many as it needs, so the first of January 2000
        // reads 01.1.2000.
        QCOMPARE(edit->displayFormat(), QStringLiteral("dd.M.yyyy"));
        QVERIFY(edit->calendarPopup());
        // The window leaves an unreadable stored date at this one.
        QCOMPARE(edit->date(), QDate(2000, 1, 1));
        QCOMPARE(edit->text(), QStringLiteral("01.1.2000"));
    }
    // Stepping the field starts with the day until another section is chosen.
    QCOMPARE(ui.dateBeg->currentSection(), QDateTimeEdit::DaySection);

    const auto items = [](const QComboBox *combo) {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    };
    // Both ends are included: numbers(2010, 2030) gives 21 texts, and the one added below makes
    // 22.
    const auto numbers = [](int first, int last) {
        QStringList list;
        for (int n = first; n <= last; ++n)
            list << QString::number(n);
        return list;
    };
    QCOMPARE(items(ui.comboMonth), numbers(1, 12));
    // The limit equals the number of months, so the list is full and Qt takes no further item.
    QCOMPARE(ui.comboMonth->maxCount(), 12);
    QCOMPARE(ui.comboMonth->maxVisibleItems(), 12);
    QVERIFY(!ui.comboMonth->isEditable());
    QCOMPARE(items(ui.comboYear), numbers(2010, 2030));
    // Far above the 21 years listed, so there is room for the years added later.
    QCOMPARE(ui.comboYear->maxCount(), 9999);
    QCOMPARE(ui.comboYear->maxVisibleItems(), 30);
    QCOMPARE(ui.comboYear->sizePolicy().horizontalStretch(), 24);
    QCOMPARE(items(ui.comboTemplate), numbers(1, 31));
    QCOMPARE(ui.comboTemplate->maxCount(), 31);
    QCOMPARE(ui.comboTemplate->maxVisibleItems(), 31);

    // The year list takes any typed year and can grow past 2030.
    QVERIFY(ui.comboYear->isEditable());
    ui.comboYear->addItem(QStringLiteral("2031"));
    QCOMPARE(ui.comboYear->count(), 22);
    // The box accepts text that is not a number too, so currentText() cannot be relied on to hold
    // a year.
    ui.comboYear->setEditText(QStringLiteral("abc"));
    QCOMPARE(ui.comboYear->currentText(), QStringLiteral("abc"));

    for (QLineEdit *edit : {ui.editFrom, ui.editTo}) {
        QCOMPARE(edit->text(), QString());
        QCOMPARE(edit->minimumSize(), QSize(80, 24));
        QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // The form does not limit what can be typed as a report number; any text reaches the code
        // that reads the field.
        QCOMPARE(edit->validator(), nullptr);
    }
    // A path can be typed in here as well as chosen with the button beside it.
    QVERIFY(!ui.editDir->isReadOnly());
}

void TestFmRepDatesForm::statusAndResult()
{
    QDialog dialog;
    Ui_FmRepDatesDialog ui;
    ui.setupUi(&dialog);

    // A QLineEdit in spite of its name, so it has to be made read-only to serve as a title.
    QVERIFY(ui.labelTitle->isReadOnly());
    QCOMPARE(ui.labelTitle->minimumSize(), QSize(240, 20));
    QCOMPARE(ui.lineSynCount->maximumWidth(), 120);
    for (QLabel *label : {ui.labelStatus, ui.lineSynCount}) {
        QCOMPARE(label->frameShape(), QFrame::Panel);
        QCOMPARE(label->frameShadow(), QFrame::Sunken);
    }
    QCOMPARE(ui.progressBar->value(), 0);
    // The bar shows no percentage.
    QVERIFY(!ui.progressBar->isTextVisible());
    QVERIFY(!ui.progressBar->invertedAppearance());

    // The report text is shown as it comes: no markup, no undo history.
    QVERIFY(ui.lineEditResult->isReadOnly());
    QVERIFY(!ui.lineEditResult->acceptRichText());
    QVERIFY(!ui.lineEditResult->isUndoRedoEnabled());
    QCOMPARE(ui.lineEditResult->minimumWidth(), 50);
}

void TestFmRepDatesForm::slotsByName()
{
    // Used in place of a plain QDialog because the connections need slots on the dialog itself.
    FormHost dialog;
    // Named before setupUi, so the comparison below shows that setupUi does not overwrite a name
    // already given.
    dialog.setObjectName(QStringLiteral("FmReportsDialog"));
    Ui_FmRepDatesDialog ui;
    ui.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("FmReportsDialog"));

    // click() emits its signal at once, so every slot has run before the next line, and no event
    // loop is needed.
    ui.btnOK->click();
    ui.btnDir->click();
    ui.radioXML->click();
    ui.getLastError->click();
    ui.btnCancel->click(); // no slot of that name: nothing
    // The whole list is compared: a slot connected twice would put its name in twice, and one not
    // connected would be missing.
    QCOMPARE(dialog.clicks, QStringList({"btnOK", "btnDir", "radioXML", "getLastError"}));
}

// The QApplication made here is needed by every dialog above; the moc output that follows covers
// both FormHost and the test class, as both declare Q_OBJECT in this source file.
QTEST_MAIN(TestFmRepDatesForm)
#include "tst_fmrepdatesform.moc"
