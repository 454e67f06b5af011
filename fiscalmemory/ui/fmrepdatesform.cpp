/*
 * Builds the widget tree of a dialog by hand and gives the widgets, layouts and button groups
 * their object names. setupUi works from the top down: small factories create and name each
 * object, local lambdas repeat the patterns of the range rows and radio pairs, and the layouts are
 * filled in display order. It then calls retranslateUi for the texts and last connects the
 * dialog's slots by object name, so the names must be in place by then. Qt's parent ownership
 * frees the widgets with the dialog; the member pointers only refer to them.
 */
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
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Only the dialog's fallback object name uses this constant. The translate calls spell the same
// context out, so changing it here would not change which translations are found.
const char *const formContext = "FmRepDatesDialog";

QFrame *makeFrame(QWidget *parent, const char *name, QFrame::Shape shape, QFrame::Shadow shadow)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    return frame;
}

// With an owner the layout is installed as that widget's own layout. Without one it has no parent
// until an addLayout call hands it to an outer layout.
template <class Layout>
Layout *makeLayout(const char *name, QWidget *owner = nullptr)
{
    auto *layout = owner ? new Layout(owner) : new Layout();
    layout->setObjectName(QLatin1String(name));
    return layout;
}

// The parent owns the result, so the caller need not delete it. The object name matters beyond
// lookup: connectSlotsByName matches it against the window's slot names.
template <class W>
W *makeWidget(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The radio buttons and combo boxes of the form share this shape.
template <class W>
W *makeSized(QWidget *parent, const char *name, QSizePolicy::Policy h, QSizePolicy::Policy v, int minHeight)
{
    W *widget = makeWidget<W>(parent, name);
    // The two-argument form sets a fresh policy with zero stretch factors, so a widget that needs
    // a stretch must get its policy afterwards.
    widget->setSizePolicy(h, v);
    widget->setMinimumHeight(minHeight);
    return widget;
}

QDateEdit *makeDateEdit(QWidget *parent, const char *name)
{
    auto *edit = makeSized<QDateEdit>(parent, name, QSizePolicy::Minimum, QSizePolicy::Preferred, 24);
    // Qt clamps dates set from code to this range as well as typed ones: a date before 2000
    // becomes 1 January 2000.
    edit->setMinimumDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)));
    edit->setMaximumDateTime(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)));
    // The day has two digits, the month no leading zero: 5 March 2024 shows as 05.3.2024.
    edit->setDisplayFormat(QStringLiteral("dd.M.yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

// Fills the combo with the numbers first to last, both included, so the item for n sits at index n
// - first. maxCount must be at least last - first + 1, since a full QComboBox ignores further
// items.
QComboBox *makeNumberCombo(QWidget *parent, const char *name, int first, int last, int maxCount, int visible)
{
    auto *combo = makeWidget<QComboBox>(parent, name);
    combo->setMaxCount(maxCount);
    combo->setMaxVisibleItems(visible);
    // Plain numbers: the window matches them against the current month and
    // year, so they are not handed to translators.
    for (int n = first; n <= last; ++n)
        combo->addItem(QString::number(n));
    return combo;
}

// A group is an invisible object, not a container: it belongs to the dialog whichever frame holds
// its buttons, and by default it lets at most one of them be checked.
QButtonGroup *makeGroup(QDialog *dialog, const char *name)
{
    auto *group = new QButtonGroup(dialog);
    group->setObjectName(QLatin1String(name));
    return group;
}

} // namespace

// The connection of slots at the end looks at the class the dialog is at that moment, so the call
// belongs in the constructor of the class that declares the slots, or later. The main layout takes
// four parts from top to bottom: frameTop, frameStatus, lineEditResult and frameButtons.
void Ui_FmRepDatesDialog::setupUi(QDialog *dialog)
{
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(formContext));
    dialog->resize(560, 740);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    dialog->setMinimumSize(500, 500);
    // This is Qt's QWIDGETSIZE_MAX, which means no upper limit.
    dialog->setMaximumSize(16777215, 16777215);
    dialog->setFont(QFont(QStringLiteral("Tahoma"), 9));
    dialog->setWindowIcon(QIcon(QStringLiteral(":/images/images/repfmd.png")));

    // Each radio button joins its group before anything checks it: the
    // buttons of frameTop are siblings and would otherwise uncheck each other.
    buttonGroupNumberDate = makeGroup(dialog, "buttonGroupNumberDate");
    buttonGroupRomania = makeGroup(dialog, "buttonGroupRomania");
    buttonGroup_ReadingDestination = makeGroup(dialog, "buttonGroup_ReadingDestination");
    buttonGroupTypeReading = makeGroup(dialog, "buttonGroupTypeReading");

    verticalLayout_4 = makeLayout<QVBoxLayout>("verticalLayout_4", dialog);

    frameTop = makeFrame(dialog, "frameTop", QFrame::Panel, QFrame::Raised);
    verticalLayout_2 = makeLayout<QVBoxLayout>("verticalLayout_2", frameTop);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    // Has no owner yet: it is filled first and joins verticalLayout_2 after the range rows. Its
    // widgets are created with their real parent, so they do not depend on that step.
    gridLayout = makeLayout<QGridLayout>("gridLayout");

    groupBox_ReadingType = makeWidget<QGroupBox>(frameTop, "groupBox_ReadingType");
    verticalLayout = makeLayout<QVBoxLayout>("verticalLayout", groupBox_ReadingType);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 9, 0, 9);
    // Puts a range button into the box and its group in one step. None is checked here, so the
    // form by itself starts with no range chosen. Once one is checked, only checking another can
    // clear it; setChecked(false) on it has no effect in an exclusive group.
    const auto rangeRadio = [this](const char *name) {
        auto *radio = makeSized<QRadioButton>(groupBox_ReadingType, name, QSizePolicy::Minimum,
                                              QSizePolicy::Preferred, 24);
        verticalLayout->addWidget(radio);
        buttonGroupNumberDate->addButton(radio);
        return radio;
    };
    radioNumber = rangeRadio("radioNumber");
    radioNumber->setChecked(false);
    radioDate = rangeRadio("radioDate");
    radioMonth = rangeRadio("radioMonth");
    radioTemplate = rangeRadio("radioTemplate");
    // The box spans rows 0 to 3 of column 0, one row for each range frame placed in column 1. A
    // fifth range would need a larger span here and room in rangeLeadSpacers and rangeTailSpacers.
    gridLayout->addWidget(groupBox_ReadingType, 0, 0, 4, 1);

    // A range row: lead spacer, its fields, tail spacer.
    int row = 0;
    // Opens a row: the frame goes into column 1 at the current row, and the layout member passed
    // by reference is set for the caller to fill. The row moves on only in closeRange, so the two
    // calls must come in pairs.
    const auto rangeFrame = [this, &row](const char *frameName, const char *layoutName, QHBoxLayout *&layout) {
        QFrame *frame = makeFrame(frameTop, frameName, QFrame::NoFrame, QFrame::Plain);
        layout = makeLayout<QHBoxLayout>(layoutName, frame);
        layout->setContentsMargins(0, 9, 0, 9);
        rangeLeadSpacers[row] = new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
        layout->addItem(rangeLeadSpacers[row]);
        gridLayout->addWidget(frame, row, 1);
        return frame;
    };
    // Must follow the row's last field, because a box layout keeps the order in which items are
    // added; the expanding tail then holds the fields to the left. The count runs from 0 for
    // frame_Numbers to 3 for frame_Template.
    const auto closeRange = [this, &row](QHBoxLayout *layout) {
        rangeTailSpacers[row] = new QSpacerItem(142, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        layout->addItem(rangeTailSpacers[row]);
        ++row;
    };
    const auto numberEdit = [](QWidget *parent, const char *name) {
        auto *edit = makeWidget<QLineEdit>(parent, name);
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        edit->setMinimumSize(80, 24);
        return edit;
    };

    frame_Numbers = rangeFrame("frame_Numbers", "horizontalLayout_3", horizontalLayout_3);
    label = makeWidget<QLabel>(frame_Numbers, "label");
    horizontalLayout_3->addWidget(label);
    editFrom = numberEdit(frame_Numbers, "editFrom");
    horizontalLayout_3->addWidget(editFrom);
    label_2 = makeWidget<QLabel>(frame_Numbers, "label_2");
    horizontalLayout_3->addWidget(label_2);
    editTo = numberEdit(frame_Numbers, "editTo");
    horizontalLayout_3->addWidget(editTo);
    closeRange(horizontalLayout_3);

    frame_DateTime = rangeFrame("frame_DateTime", "horizontalLayout_7", horizontalLayout_7);
    label_3 = makeWidget<QLabel>(frame_DateTime, "label_3");
    horizontalLayout_7->addWidget(label_3);
    dateBeg = makeDateEdit(frame_DateTime, "dateBeg");
    // The day is the section that stepping with the arrow keys changes first.
    dateBeg->setCurrentSection(QDateTimeEdit::DaySection);
    horizontalLayout_7->addWidget(dateBeg);
    label_4 = makeWidget<QLabel>(frame_DateTime, "label_4");
    horizontalLayout_7->addWidget(label_4);
    dateEnd = makeDateEdit(frame_DateTime, "dateEnd");
    horizontalLayout_7->addWidget(dateEnd);
    closeRange(horizontalLayout_7);

    frame_Month = rangeFrame("frame_Month", "horizontalLayout_8", horizontalLayout_8);
    // Twelve items fill the combo to its limit. Month m sits at index m - 1, so March is at index
    // 2.
    comboMonth = makeNumberCombo(frame_Month, "comboMonth", 1, 12, 12, 12);
    comboMonth->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    comboMonth->setMinimumHeight(24);
    horizontalLayout_8->addWidget(comboMonth);
    // 2010 to 2030 makes 21 items. The limit of 9999 leaves room for more: the window appends the
    // current year if it is not listed, and an editable combo by default adds a typed entry when
    // Enter is pressed.
    comboYear = makeNumberCombo(frame_Month, "comboYear", 2010, 2030, 9999, 30);
    {
        QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        // A stretch factor needs a QSizePolicy object. No other item of this row has one, so spare
        // width goes to the year field before the tail spacer.
        policy.setHorizontalStretch(24);
        comboYear->setSizePolicy(policy);
    }
    comboYear->setEditable(true);
    horizontalLayout_8->addWidget(comboYear);
    closeRange(horizontalLayout_8);

    frame_Template = rangeFrame("frame_Template", "horizontalLayout_9", horizontalLayout_9);
    // The numbers are days of a month: the window reads the selected one as templateDay.
    comboTemplate = makeNumberCombo(frame_Template, "comboTemplate", 1, 31, 31, 31);
    comboTemplate->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    comboTemplate->setMinimumHeight(24);
    horizontalLayout_9->addWidget(comboTemplate);
    closeRange(horizontalLayout_9);

    verticalLayout_2->addLayout(gridLayout);

    groupBox_Romania = makeWidget<QGroupBox>(frameTop, "groupBox_Romania");
    horizontalLayout_Romania = makeLayout<QHBoxLayout>("horizontalLayout_Romania", groupBox_Romania);
    // The leading std::pair fixes the element type, and the braced entries after it convert to it.
    // Each entry holds the address of a member pointer and its object name, so the loop assigns
    // the member itself; the order here is the order from left to right.
    for (auto [member, name] : {std::pair{&radioSimple, "radioSimple"}, {&radioSHA, "radioSHA"},
                                {&radioXML, "radioXML"}, {&radioSDcard, "radioSDcard"}}) {
        *member = makeWidget<QRadioButton>(groupBox_Romania, name);
        buttonGroupRomania->addButton(*member);
        (*member)->setChecked(false);
        horizontalLayout_Romania->addWidget(*member);
    }
    verticalLayout_2->addWidget(groupBox_Romania);

    horizontalLayout_ReadingType = makeLayout<QHBoxLayout>("horizontalLayout_ReadingType");
    horizontalLayout_5 = makeLayout<QHBoxLayout>("horizontalLayout_5");
    horizontalLayout_5->setSpacing(6);
    horizontalLayout_10 = makeLayout<QHBoxLayout>("horizontalLayout_10");
    horizontalLayout_10->setSpacing(6);
    // Builds a destination or format button. The form starts with printing on the device and the
    // summary format; the window's settings may change both.
    const auto choice = [this](const char *name, QSizePolicy::Policy vertical, QButtonGroup *group,
                               QHBoxLayout *layout, bool checked) {
        auto *radio = makeSized<QRadioButton>(frameTop, name, QSizePolicy::Minimum, vertical, 0);
        radio->setMinimumSize(0, 0);
        group->addButton(radio);
        radio->setChecked(checked);
        layout->addWidget(radio);
        return radio;
    };
    radioPrintOnDevice = choice("radioPrintOnDevice", QSizePolicy::Preferred, buttonGroup_ReadingDestination,
                                horizontalLayout_5, true);
    radioReadToFile = choice("radioReadToFile", QSizePolicy::Preferred, buttonGroup_ReadingDestination,
                             horizontalLayout_5, false);
    radioShort = choice("radioShort", QSizePolicy::Expanding, buttonGroupTypeReading, horizontalLayout_10, true);
    radioFull = choice("radioFull", QSizePolicy::Expanding, buttonGroupTypeReading, horizontalLayout_10, false);
    horizontalLayout_ReadingType->addLayout(horizontalLayout_5);
    // The window shrinks this gap to zero where reports cannot go to files, hence the member
    // pointer.
    readingTypeSpacer = new QSpacerItem(13, 13, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_ReadingType->addItem(readingTypeSpacer);
    horizontalLayout_ReadingType->addLayout(horizontalLayout_10);
    verticalLayout_2->addLayout(horizontalLayout_ReadingType);

    // The window shows this box only for devices that offer payments data, and ignores its tick
    // while it is hidden.
    checkPrintPaymentsData = makeWidget<QCheckBox>(frameTop, "checkPrintPaymentsData");
    checkPrintPaymentsData->setChecked(false);
    verticalLayout_2->addWidget(checkPrintPaymentsData);
    lineOutput = makeFrame(frameTop, "lineOutput", QFrame::HLine, QFrame::Sunken);
    verticalLayout_2->addWidget(lineOutput);
    Label_FilePath = makeWidget<QLabel>(frameTop, "Label_FilePath");
    verticalLayout_2->addWidget(Label_FilePath);

    // The window shows and hides the line, the label and the three controls of this frame one by
    // one, not the frame itself. A control added here must also be added to the window's lists.
    frameFmDir = makeFrame(frameTop, "frameFmDir", QFrame::NoFrame, QFrame::Plain);
    horizontalLayout_6 = makeLayout<QHBoxLayout>("horizontalLayout_6", frameFmDir);
    horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
    editDir = makeWidget<QLineEdit>(frameFmDir, "editDir");
    editDir->setMinimumHeight(24);
    horizontalLayout_6->addWidget(editDir);
    btnDir = makeSized<QPushButton>(frameFmDir, "btnDir", QSizePolicy::Fixed, QSizePolicy::Preferred, 24);
    // setMinimumSize replaces both dimensions, so the height of 24 is repeated along with the new
    // width.
    btnDir->setMinimumSize(35, 24);
    btnDir->setIcon(QIcon(QStringLiteral(":/images/images/fileopen.png")));
    horizontalLayout_6->addWidget(btnDir);
    pushButtonOpenDir = makeWidget<QPushButton>(frameFmDir, "pushButtonOpenDir");
    pushButtonOpenDir->setMinimumHeight(24);
    horizontalLayout_6->addWidget(pushButtonOpenDir);
    verticalLayout_2->addWidget(frameFmDir);
    verticalLayout_4->addWidget(frameTop);

    frameStatus = makeFrame(dialog, "frameStatus", QFrame::NoFrame, QFrame::Plain);
    verticalLayout_3 = makeLayout<QVBoxLayout>("verticalLayout_3", frameStatus);
    verticalLayout_3->setContentsMargins(0, 9, 0, 9);
    // Spare height in this frame gathers above the title, which keeps the status lines together at
    // the bottom.
    statusSpacer = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_3->addItem(statusSpacer);
    // A line edit despite its name. Being read-only stops typing but not setText, so a run can
    // still write its progress here and the user can select and copy it.
    labelTitle = makeWidget<QLineEdit>(frameStatus, "labelTitle");
    labelTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    labelTitle->setMinimumSize(240, 20);
    labelTitle->setReadOnly(true);
    verticalLayout_3->addWidget(labelTitle);
    horizontalLayout_4 = makeLayout<QHBoxLayout>("horizontalLayout_4");
    labelStatus = makeSized<QLabel>(frameStatus, "labelStatus", QSizePolicy::Expanding, QSizePolicy::Preferred, 24);
    labelStatus->setFrameShape(QFrame::Panel);
    labelStatus->setFrameShadow(QFrame::Sunken);
    horizontalLayout_4->addWidget(labelStatus);
    lineSynCount = makeSized<QLabel>(frameStatus, "lineSynCount", QSizePolicy::MinimumExpanding,
                                     QSizePolicy::Preferred, 24);
    // Caps the expanding width; beyond 120 the rest of the row's spare room goes to labelStatus.
    lineSynCount->setMaximumWidth(120);
    lineSynCount->setFrameShape(QFrame::Panel);
    lineSynCount->setFrameShadow(QFrame::Sunken);
    horizontalLayout_4->addWidget(lineSynCount);
    getLastError = makeWidget<QPushButton>(frameStatus, "getLastError");
    getLastError->setMinimumHeight(24);
    horizontalLayout_4->addWidget(getLastError);
    verticalLayout_3->addLayout(horizontalLayout_4);
    progressBar = makeWidget<QProgressBar>(frameStatus, "progressBar");
    progressBar->setMinimumHeight(16);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setInvertedAppearance(false);
    verticalLayout_3->addWidget(progressBar);
    verticalLayout_4->addWidget(frameStatus);

    lineEditResult = makeWidget<QTextEdit>(dialog, "lineEditResult");
    lineEditResult->setMinimumWidth(50);
    lineEditResult->setReadOnly(true);
    lineEditResult->setAcceptRichText(false);
    // Without undo the editor keeps no history of texts that the user cannot edit anyway.
    lineEditResult->setUndoRedoEnabled(false);
    verticalLayout_4->addWidget(lineEditResult);

    frameButtons = makeFrame(dialog, "frameButtons", QFrame::NoFrame, QFrame::Plain);
    horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout", frameButtons);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    buttonsSpacer = new QSpacerItem(262, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(buttonsSpacer);
    // The order of the entries is the order on screen and, since Qt follows creation order by
    // default, the Tab order too: Stop, Close, Read.
    for (auto [member, name] : {std::pair{&btnStop, "btnStop"}, {&btnCancel, "btnCancel"}, {&btnOK, "btnOK"}}) {
        *member = makeSized<QPushButton>(frameButtons, name, QSizePolicy::Minimum, QSizePolicy::Preferred, 24);
        horizontalLayout->addWidget(*member);
    }
    // Enter presses this button unless another push button has the focus, so it can start a
    // reading from any of the range fields.
    btnOK->setDefault(true);
    verticalLayout_4->addWidget(frameButtons);

    // Set here because editDir is created after the label. A buddy gets the focus through an &
    // shortcut in the label's text; the source text has none, but a translation may add one.
    Label_FilePath->setBuddy(editDir);

    // Dereferences widgets from all parts of the form, so it must come after the last of them is
    // created.
    retranslateUi(dialog);
    // Pairs slots named on_object_signal with child objects, for example on_radioNumber_clicked
    // with radioNumber. A renamed widget loses its slot with no more than a runtime warning. As
    // this comes last, the states set above have not triggered these slots.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets texts only, so it can run again after a language change without touching choices or typed
// values. It does empty labelStatus and lineSynCount, so a call in the middle of a run would wipe
// what they show.
void Ui_FmRepDatesDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("FmRepDatesDialog", "FM Report"));
    groupBox_ReadingType->setTitle(QString());
    radioNumber->setText(QCoreApplication::translate("FmRepDatesDialog", "By number"));
    // The trailing spaces are part of the lookup key: trimming them without changing the
    // translation files would leave this caption untranslated.
    radioDate->setText(QCoreApplication::translate("FmRepDatesDialog", "By Date    "));
    radioMonth->setText(QCoreApplication::translate("FmRepDatesDialog", "By month"));
    radioTemplate->setText(QCoreApplication::translate("FmRepDatesDialog", "By template"));
    label->setText(QCoreApplication::translate("FmRepDatesDialog", "From"));
    label_2->setText(QCoreApplication::translate("FmRepDatesDialog", "To"));
    // Same context and source text as the number range, so both From labels share one translation,
    // as do both To labels.
    label_3->setText(QCoreApplication::translate("FmRepDatesDialog", "From"));
    label_4->setText(QCoreApplication::translate("FmRepDatesDialog", "To"));
    groupBox_Romania->setTitle(QString());
    radioSimple->setText(QCoreApplication::translate("FmRepDatesDialog", "Simple"));
    radioSHA->setText(QCoreApplication::translate("FmRepDatesDialog", "SHA"));
    radioXML->setText(QCoreApplication::translate("FmRepDatesDialog", "XML"));
    radioSDcard->setText(QCoreApplication::translate("FmRepDatesDialog", "Outer SD card"));
    radioPrintOnDevice->setText(QCoreApplication::translate("FmRepDatesDialog", "Print On Device"));
    radioReadToFile->setText(QCoreApplication::translate("FmRepDatesDialog", "Read to a file"));
    radioShort->setToolTip(QCoreApplication::translate("FmRepDatesDialog", "Short format of the report."));
    radioShort->setText(QCoreApplication::translate("FmRepDatesDialog", "Summary Report"));
    radioFull->setToolTip(QCoreApplication::translate("FmRepDatesDialog", "Detailed format of the report."));
    radioFull->setText(QCoreApplication::translate("FmRepDatesDialog", "Detailed Report"));
    checkPrintPaymentsData->setText(QCoreApplication::translate("FmRepDatesDialog", "Print Payments Data"));
    Label_FilePath->setText(QCoreApplication::translate("FmRepDatesDialog", "Output File Location:"));
    // The button shows its icon alone.
    btnDir->setText(QString());
    pushButtonOpenDir->setText(QCoreApplication::translate("FmRepDatesDialog", "Open"));
    labelStatus->setText(QString());
    lineSynCount->setText(QString());
    getLastError->setText(QCoreApplication::translate("FmRepDatesDialog", "Parse Status"));
    btnStop->setText(QCoreApplication::translate("FmRepDatesDialog", "Stop"));
    // Names and captions differ here: btnCancel reads Close and btnOK reads Read.
    btnCancel->setText(QCoreApplication::translate("FmRepDatesDialog", "Close"));
    btnOK->setText(QCoreApplication::translate("FmRepDatesDialog", "Read"));
}
