/*
 * Puts the connection settings on screen and carries state between the widgets and a
 * ConnectionSession that does the work. The Read and OK handlers call pull() to copy the user's
 * choices into session.view, let the session act, then call push() to show the outcome. The
 * session calls back through functions set in the constructor, for the port scan, a repaint during
 * long work, popups and a question box. Port and baud choices also reach the session directly from
 * the combo signals. The flags initialized and pushing keep changes made by code from being taken
 * for the user's.
 */
#include "app/device/settingsdialog.h"

#include "app/dpiscale.h"
#include "app/shellstate.h"
#include "app/shellstate.h"
#include "document/cells.h"
#include "link/linkstate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

const QString lampOn = QStringLiteral(":/images/images/cbon.png");
const QString lampOff = QStringLiteral(":/images/images/cboff.png");

// Translates in the "SettingsDialog" context without needing a QObject.
QString tr(const char *text) { return QCoreApplication::translate("SettingsDialog", text); }

QComboBox *combo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setMinimumHeight(20);
    c->setMaxVisibleItems(15);
    return c;
}

QLabel *newLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const char *icon)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    if (icon)
        b->setIcon(QIcon(QLatin1String(icon)));
    b->setMinimumHeight(24);
    // Qt turns autoDefault on for buttons inside a dialog. With it off, Enter on a focused button
    // goes to the dialog's default button instead; setupUi turns it on again for OK alone.
    b->setAutoDefault(false);
    return b;
}

// Refills the box only when its items differ from the wanted ones, so an ordinary push neither
// resets the selection nor raises needless change signals. An index outside the list, such as -1,
// leaves the selection as the box has it.
void setItems(QComboBox *box, const QStringList &items, int current)
{
    QStringList now;
    for (int i = 0; i < box->count(); ++i)
        now << box->itemText(i);
    if (now != items) {
        box->clear();
        box->addItems(items);
    }
    if (current >= 0 && current < box->count() && box->currentIndex() != current)
        box->setCurrentIndex(current);
}

// Adapts a progress dialog to the interface the scanner knows. The dialog is borrowed and must
// outlive this object; scanWithProgress keeps both on its stack, the dialog declared first.
class DialogScanProgress : public ScanProgress
{
public:
    explicit DialogScanProgress(QProgressDialog *d) : dialog(d) {}
    void setValue(int value) override { dialog->setValue(value); }
    void setLabel(const QString &text) override { dialog->setLabelText(text); }
    bool wasCanceled() const override { return dialog->wasCanceled(); }
    QProgressDialog *dialog;
};

} // namespace

// Runs the scan with or without a cancellable window; false means that the user cancelled. With no
// slots there is nothing to look for, so no window flashes up.
bool scanWithProgress(PortScanner &scanner, QWidget *parent, bool showProgress)
{
    if (!showProgress)
        return scanner.scanKnownDevices(nullptr);
    if (deviceSlots.isEmpty())
        return true;
    // A range from 0 to 0 makes Qt show a busy indicator, not a percentage.
    QProgressDialog dialog(scanningText(), QCoreApplication::translate("QProgressDialog", "Cancel"), 0, 0, parent,
                           Qt::Dialog | Qt::CustomizeWindowHint);
    dialog.setMinimumDuration(0);
    dialog.show();
    // The scan blocks this thread, so pending events run here to get the window painted before it
    // starts.
    QCoreApplication::processEvents();
    DialogScanProgress progress(&dialog);
    const bool result = scanner.scanKnownDevices(&progress);
    dialog.close();
    return result;
}

// Builds the widgets and layouts in code. The device group fills the left column over three rows;
// the communication group, the language group and the button rows stand in the right one. The size
// policies share the width 6 to 4, so about 800 pixels split into 480 and 320 as long as the
// minimum sizes allow it.
void Ui_SettingsDialog::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("SettingsDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->resize(840, 500);
    dialog->setMinimumSize(790, 500);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    dialog->setFont(font);
    dialog->setContextMenuPolicy(Qt::NoContextMenu);
    dialog->setAutoFillBackground(true);
    dialog->setStyleSheet(QString());

    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    edDeviceNames = new QGroupBox(dialog);
    edDeviceNames->setObjectName(QStringLiteral("edDeviceNames"));
    edDeviceNames->setMinimumSize(100, 480);
    QSizePolicy left(QSizePolicy::Preferred, QSizePolicy::Preferred);
    left.setHorizontalStretch(6);
    edDeviceNames->setSizePolicy(left);
    auto *leftGrid = new QGridLayout(edDeviceNames);
    label_6 = newLabel(edDeviceNames, "label_6");
    comboDeviceName = combo(edDeviceNames, "comboDeviceName");
    comboDeviceName->setEnabled(false);
    label_5 = newLabel(edDeviceNames, "label_5");
    comboCountry = combo(edDeviceNames, "comboCountry");
    // The country is only displayed: nothing here enables this combo, and pull() does not read it
    // back.
    comboCountry->setEnabled(false);
    comboCountry->setEditable(false);
    checkSum = new QCheckBox(edDeviceNames);
    checkSum->setObjectName(QStringLiteral("checkSum"));
    checkSum->setMinimumSize(150, 20);
    table = new QTableWidget(edDeviceNames);
    table->setObjectName(QStringLiteral("table"));
    table->setColumnCount(2);
    table->setMinimumHeight(300);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setMinimumSectionSize(27);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(30);
    table->verticalHeader()->setMinimumSectionSize(23);
    QSizePolicy tall(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tall.setVerticalStretch(1);
    table->setSizePolicy(tall);
    label_6->setBuddy(comboDeviceName);
    label_5->setBuddy(comboCountry);
    leftGrid->addWidget(label_6, 0, 0);
    leftGrid->addWidget(label_5, 0, 1);
    leftGrid->addWidget(comboDeviceName, 1, 0);
    leftGrid->addWidget(comboCountry, 1, 1);
    leftGrid->addWidget(checkSum, 2, 0, 1, 2);
    leftGrid->addWidget(table, 3, 0, 1, 2);
    gridLayout->addWidget(edDeviceNames, 0, 0, 3, 1);

    QSizePolicy right(QSizePolicy::Preferred, QSizePolicy::Preferred);
    right.setHorizontalStretch(4);
    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setSizePolicy(right);
    auto *comm = new QVBoxLayout(groupBox);
    label_3 = newLabel(groupBox, "label_3");
    comboPort = combo(groupBox, "comboPort");
    label_3->setBuddy(comboPort);
    checkBox_BlueTooth = new QCheckBox(groupBox);
    checkBox_BlueTooth->setObjectName(QStringLiteral("checkBox_BlueTooth"));
    label_4 = newLabel(groupBox, "label_4");
    comboBaudRate = combo(groupBox, "comboBaudRate");
    label_4->setBuddy(comboBaudRate);
    lbDeviceConnected = newLabel(groupBox, "lbDeviceConnected");
    label_7 = newLabel(groupBox, "label_7");
    lbDeviceConnected_2 = newLabel(groupBox, "lbDeviceConnected_2");
    label_9 = newLabel(groupBox, "label_9");
    for (QLabel *lamp : {lbDeviceConnected, lbDeviceConnected_2}) {
        lamp->setFrameShape(QFrame::StyledPanel);
        lamp->setFrameShadow(QFrame::Sunken);
        lamp->setAlignment(Qt::AlignCenter);
    }
    label_7->setMinimumHeight(10);
    label_9->setMinimumHeight(10);
    plainTextEditStatus = new QPlainTextEdit(groupBox);
    plainTextEditStatus->setObjectName(QStringLiteral("plainTextEditStatus"));
    plainTextEditStatus->setReadOnly(true);
    plainTextEditStatus->setUndoRedoEnabled(false);
    progressBar = new QProgressBar(groupBox);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    // Matches ConnectionView::progress, which runs from 0 to 2.
    progressBar->setRange(0, 2);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    comm->addWidget(label_3);
    comm->addWidget(comboPort);
    comm->addWidget(checkBox_BlueTooth);
    comm->addWidget(label_4);
    comm->addWidget(comboBaudRate);
    auto *lamps = new QHBoxLayout;
    lamps->addWidget(lbDeviceConnected);
    lamps->addWidget(label_7);
    lamps->addWidget(lbDeviceConnected_2);
    lamps->addWidget(label_9);
    comm->addLayout(lamps);
    comm->addWidget(plainTextEditStatus);
    comm->addWidget(progressBar);
    gridLayout->addWidget(groupBox, 0, 2);

    groupBox_OtherSettings = new QGroupBox(dialog);
    groupBox_OtherSettings->setObjectName(QStringLiteral("groupBox_OtherSettings"));
    groupBox_OtherSettings->setSizePolicy(right);
    auto *other = new QVBoxLayout(groupBox_OtherSettings);
    label = newLabel(groupBox_OtherSettings, "label");
    comboLanguage = combo(groupBox_OtherSettings, "comboLanguage");
    label->setBuddy(comboLanguage);
    other->addWidget(label);
    other->addWidget(comboLanguage);
    gridLayout->addWidget(groupBox_OtherSettings, 1, 2);
    // The stretching spacer takes up the spare height, so the two groups above it stay together at
    // the top.
    gridLayout->addItem(new QSpacerItem(17, 18, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 2);

    horizontalLayout_AdminRights = new QHBoxLayout;
    horizontalLayout_AdminRights->setObjectName(QStringLiteral("horizontalLayout_AdminRights"));
    btnRestartWithAdminRights = button(dialog, "btnRestartWithAdminRights", nullptr);
    horizontalLayout_AdminRights->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_AdminRights->addWidget(btnRestartWithAdminRights);
    horizontalLayout_AdminRights->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout_AdminRights, 3, 2);

    horizontalLayout_6 = new QHBoxLayout;
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    btnRead = button(dialog, "btnRead", ":/images/images/reload.png");
    btnClose = button(dialog, "btnClose", ":/images/images/delete.png");
    QFont normal = btnClose->font();
    normal.setBold(false);
    btnClose->setFont(normal);
    btnOK = button(dialog, "btnOK", ":/images/images/doneandnext.png");
    btnOK->setAutoDefault(true);
    btnOK->setDefault(true);
    horizontalLayout_6->addWidget(btnRead, 7);
    horizontalLayout_6->addWidget(btnClose, 3);
    horizontalLayout_6->addWidget(btnOK, 3);
    gridLayout->addLayout(horizontalLayout_6, 4, 2);

    QWidget::setTabOrder(comboPort, comboBaudRate);
    QWidget::setTabOrder(comboBaudRate, comboLanguage);
    QWidget::setTabOrder(comboLanguage, comboCountry);
    QWidget::setTabOrder(comboCountry, checkSum);
    QWidget::setTabOrder(checkSum, table);
    retranslateUi(dialog);
    // Connects slots named on_<object name>_<signal> to the child with that object name. It must
    // come after the widgets are created and named, and renaming a button without its slot leaves
    // the button dead with no compile error.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets the fixed texts. The Close button has none here because its caption depends on the start
// mode, which only the constructor knows.
void Ui_SettingsDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Settings Dialog"));
    edDeviceNames->setTitle(tr("Device Settings"));
    label_6->setText(tr("Device Name"));
    label_5->setText(tr("Country"));
    checkSum->setText(tr("Calculate Check Sum"));
    groupBox->setTitle(tr("Communication Settings"));
    label_3->setText(tr("Communication Port"));
    checkBox_BlueTooth->setText(tr("Blue Tooth Communication Port"));
    label_4->setText(tr("Baud Rate"));
    label_7->setText(tr("Connected"));
    label_9->setText(tr("Model OK"));
    groupBox_OtherSettings->setTitle(tr("Other Settings"));
    label->setText(tr("Program Language"));
    btnRestartWithAdminRights->setText(tr("Restart with Admin Rights"));
    btnRead->setText(tr("Read from Device"));
    btnOK->setText(tr("OK"));
}

// Builds the widgets, fills the information table with empty cells, gives the session its
// callbacks and only then lets it initialize. In start mode the close button reads Quit and the
// language group is shown; otherwise the group is hidden.
SettingsDialog::SettingsDialog(const QString &deviceName, QWidget *parent, Qt::WindowFlags flags,
                               const SettingsWindow &w, bool startMode)
    : QDialog(parent, flags), session(deviceName, startMode, w.scanner), window(w)
{
    setupUi(this);
    if (window.dpiScale) {
        DpiScale &dpi = *window.dpiScale;
        // The height is capped before scaling: where screenHeight96() returns 450, scaleY gets 450
        // and not 500.
        resize(dpi.scaleX(840), dpi.scaleY(std::min(500, dpi.screenHeight96())));
    }
    btnRestartWithAdminRights->hide();
    connect(comboPort, QOverload<int>::of(&QComboBox::activated), this, &SettingsDialog::comboPortActivated);
    connect(comboBaudRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingsDialog::comboBaudRateChange);
    comboBaudRate->addItems(baudItems());
    comboBaudRate->setCurrentIndex(5);

    const int country = firstSlotCountry();
    // Rows take 85 percent of the window's row height, cut to a whole number: 25 gives 21.25 and
    // so 21.
    const int rowHeight = int(window.rowHeight * 85.0 / 100.0);
    table->setHorizontalHeaderLabels({tr("Name"), tr("Value")});
    table->horizontalHeader()->setFixedHeight(rowHeight);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnWidth(0, 190);
    table->setColumnWidth(1, 160);
    table->setRowCount(InfoRow::Count);
    for (int r = 0; r < InfoRow::Count; ++r) {
        table->setRowHeight(r, rowHeight);
        // Both cells get their items here because push() later only updates the cells and creates
        // no items itself.
        table->setItem(r, 0, new QTableWidgetItem);
        table->setItem(r, 1, new QTableWidgetItem);
        setCellState(table, r, 0, 0, false);
        setCellState(table, r, 1, 2, false);
        setCellText(table, r, 0, infoRowName(r, country));
    }

    session.nct = window.nct;
    // Without a scanner the scan counts as completed, not as cancelled.
    session.scan = [this](bool showProgress) {
        return session.scanner ? scanWithProgress(*session.scanner, this, showProgress) : true;
    };
    // Lets the session show lamps, progress and status text in the middle of a blocking operation.
    // The push comes before the event run, so controls that the view disables are already disabled
    // when waiting clicks are delivered.
    session.refresh = [this] {
        push();
        QCoreApplication::processEvents();
    };
    session.slotItem = window.updateDeviceSlotItem;
    session.saveAppParams = window.saveAppParams;
    session.saveDeviceParams = window.saveDeviceParams;
    session.loadFieldCaptions = window.loadFieldCaptions;
    session.openModelList = [this] { comboDeviceName->showPopup(); };
    session.openPortList = [this] { comboPort->showPopup(); };
    session.askReceipt = [this](const QString &text, const QString &first) {
        QMessageBox box(QMessageBox::Question, applicationName, text, QMessageBox::NoButton, this);
        QAbstractButton *yes = box.addButton(first, QMessageBox::AcceptRole);
        QPushButton *no = box.addButton(tr("Don't do anything"), QMessageBox::RejectRole);
        // Declining is the default, so a stray Enter does nothing to the receipt. Only a click on
        // the first button yields true; closing the box yields false.
        box.setDefaultButton(no);
        box.exec();
        return box.clickedButton() == yes;
    };
    // The callbacks above have to be in place by now, since initializing scans the ports through
    // them. The push that follows brings the resulting lists onto the widgets.
    session.initialize();
    push();
    // With a single model there is nothing to choose, so the combo stays disabled.
    comboDeviceName->setEnabled(comboDeviceName->count() > 1);
    if (startMode) {
        btnClose->setText(tr("Quit"));
    } else {
        btnClose->setText(QCoreApplication::translate("MainWindow", "Close"));
        groupBox_OtherSettings->hide();
    }
    // Set last: the combo handlers ignore signals until then, so filling the lists above does not
    // overwrite the session's port and baud indexes.
    initialized = true;
}

SettingsDialog::~SettingsDialog() = default;

// The user's choices into the session.
void SettingsDialog::pull()
{
    // Has to run before the session acts, because the push() afterwards writes the view back over
    // the widgets. The baud rate is missing here since comboBaudRateChange has already stored it
    // in the view.
    ConnectionView &v = session.view;
    v.modelItem = comboDeviceName->currentIndex();
    v.languageItem = comboLanguage->currentIndex();
    v.portItem = comboPort->currentIndex();
    v.portText = comboPort->currentText();
    v.blueTooth = checkBox_BlueTooth->isChecked();
    v.checkSum = checkSum->isChecked();
}

// The session's state onto the widgets.
void SettingsDialog::push()
{
    // Setting widgets raises their change signals. The flag lets comboBaudRateChange tell these
    // from a user's choice and turns a nested push into a no-op.
    if (pushing)
        return;
    pushing = true;
    const ConnectionView &v = session.view;
    setItems(comboDeviceName, v.modelItems, v.modelItem);
    setItems(comboCountry, v.countryItems, v.countryItem);
    setItems(comboLanguage, v.languageItems, v.languageItem);
    // Editability comes before the text, because setEditText works only on an editable combo.
    comboPort->setEditable(v.portEditable);
    setItems(comboPort, v.portItems, v.portItem);
    // An empty portText does not wipe what the combo shows.
    if (v.portEditable && comboPort->currentText() != v.portText && !v.portText.isEmpty())
        comboPort->setEditText(v.portText);
    if (comboBaudRate->currentIndex() != v.baudItem)
        comboBaudRate->setCurrentIndex(v.baudItem);
    checkBox_BlueTooth->setChecked(v.blueTooth);
    // Rewriting the same text would reset the cursor and scroll position at each refresh, so only
    // a changed text is set.
    if (plainTextEditStatus->toPlainText() != v.statusText)
        plainTextEditStatus->setPlainText(v.statusText);
    lbDeviceConnected->setPixmap(QPixmap(v.connectedLamp ? lampOn : lampOff));
    lbDeviceConnected_2->setPixmap(QPixmap(v.modelLamp ? lampOn : lampOff));
    progressBar->setValue(v.progress);
    btnOK->setEnabled(v.buttonsEnabled);
    btnClose->setEnabled(v.buttonsEnabled);
    setEnabled(v.enabled);
    for (int r = 0; r < InfoRow::Count; ++r) {
        setCellText(table, r, 1, v.info[r].value);
        if (QTableWidgetItem *item = table->item(r, 1))
            item->setData(Qt::WhatsThisRole, v.info[r].whatsThis);
        // Rows are hidden, not removed, so that row numbers keep matching the InfoRow values.
        table->setRowHidden(r, v.info[r].hidden);
    }
    pushing = false;
}

// With identifyOnShow set, the identification runs inside the show event, before control returns
// to the caller. The dialog's own title is handed in, and the session returns the title to
// display.
void SettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!identifyOnShow)
        return;
    const QString own = windowTitle();
    pull();
    setWindowTitle(session.showTitle(own));
    push();
}

// Accepts the close itself without QDialog's handler, which would go through reject(), and raises
// stopRequested.
void SettingsDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    stopRequested = true;
}

void SettingsDialog::on_btnRead_clicked()
{
    pull();
    // The return value is not needed: the view carries the outcome, and it is pushed in either
    // case.
    session.readFromDevice();
    push();
}

void SettingsDialog::on_btnOK_clicked()
{
    pull();
    // With no model chosen the dialog stays open, and the push shows what the session put into the
    // view.
    if (!session.accept()) {
        push();
        return;
    }
    groupBox->setEnabled(false);
    groupBox_OtherSettings->setEnabled(false);
    push();
    accept();
}

// In start mode this raises stopRequested and runs pending events between two 50 ms pauses, so
// that they can react before the dialog ends. Otherwise it disables Close and OK against a second
// click. Both ways end in reject().
void SettingsDialog::on_btnClose_clicked()
{
    if (session.startMode) {
        stopRequested = true;
        QThread::msleep(50);
        QCoreApplication::processEvents();
        QThread::msleep(50);
    } else {
        btnClose->setEnabled(false);
        btnOK->setEnabled(false);
    }
    reject();
}

void SettingsDialog::on_btnRestartWithAdminRights_clicked()
{
    stopRequested = true;
    QThread::msleep(50);
    QCoreApplication::processEvents();
    QThread::msleep(50);
    reject();
    // Set before the callback, so the flag already holds when the window is asked to close. The
    // dialog has been rejected by then.
    expressExit = true;
    if (window.closeWindow)
        window.closeWindow();
}

// The activated signal comes only from a user's choice, not from setCurrentIndex, so no check of
// pushing is needed here.
void SettingsDialog::comboPortActivated(int index)
{
    if (initialized)
        session.portIndex = index;
}

// This signal also fires when code changes the index, hence the check of pushing. The index goes
// into the view as well; otherwise the next push() would put the combo back to the old rate.
void SettingsDialog::comboBaudRateChange(int index)
{
    if (initialized && !pushing) {
        session.baudIndex = index;
        session.view.baudItem = index;
    }
}
