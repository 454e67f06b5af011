/*
 * Shows the state of a connection session in a settings dialog and carries the user's choices back
 * to it. The button slots and the deferred identification share one path: pull() copies the
 * widgets into session.view, the session does its work, and push() writes the resulting view back.
 * The session reaches the screen through callbacks that the constructor installs before it calls
 * initialize(). Two flags, m_initialized and m_pushing, keep widget changes made by the code from
 * being taken for the user's choices.
 */
#include "app/device/ui/settingsdialog.h"

#include "app/shellstate.h"
#include "document/cells.h"
#include "forms/icons.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/ui/dpiscale.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

namespace {

const QString lampOn = QStringLiteral(":/images/images/cbon.png");
const QString lampOff = QStringLiteral(":/images/images/cboff.png");

// Refills the box only when its texts differ from the wanted ones, so repeated pushes don't clear
// and rebuild an unchanged list. A current of -1, or one past the end, leaves the index the box
// has at that point.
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

bool scanWithProgress(PortScanner &scanner, QWidget *parent, bool showProgress)
{
    if (!showProgress)
        return scanner.scanKnownDevices(nullptr);
    // With no device slots there is nothing to scan: this counts as success and no window appears.
    if (scanner.shell().deviceSlots().isEmpty())
        return true;
    // Equal minimum and maximum of 0 make the bar a busy indicator, as the length of the scan
    // isn't given here.
    QProgressDialog dialog(scanningText(), QCoreApplication::translate("QProgressDialog", "Cancel"), 0, 0, parent,
                           Qt::Dialog | Qt::CustomizeWindowHint);
    dialog.setMinimumDuration(0);
    dialog.show();
    // The scan is called directly on this thread, so the window gets its chance to paint before it
    // starts.
    QCoreApplication::processEvents();
    DialogScanProgress progress(&dialog);
    const bool result = scanner.scanKnownDevices(&progress);
    dialog.close();
    return result;
}

SettingsDialog::SettingsDialog(ShellState &shell, const QString &deviceName, QWidget *parent, Qt::WindowFlags flags,
                               const SettingsWindow &w, bool startMode)
    : QDialog(parent, flags), session(shell, deviceName, startMode, w.scanner), m_window(w)
{
    setupUi(this);
    // Drawn when the buttons first paint, by the program rather than by
    // Qt's SVG plug-in.
    btnRead->setIcon(drawingIcon(QStringLiteral(":/icons/reload.svg")));
    btnClose->setIcon(drawingIcon(QStringLiteral(":/icons/exit.svg")));
    btnOK->setIcon(drawingIcon(QStringLiteral(":/icons/doneandnext.svg")));
    // Kept before any identification, so that each later title is built from the form's own and
    // not from an earlier result.
    m_ownTitle = windowTitle();
    if (m_window.dpiScale) {
        DpiScale &dpi = *m_window.dpiScale;
        // The height is capped in 96-dpi units before scaling: a screen 480 units high gives 480,
        // not 500.
        resize(dpi.scaleX(840), dpi.scaleY(std::min(500, dpi.screenHeight96())));
    }
    btnRestartWithAdminRights->hide();
    // activated comes only from the user's choice, while currentIndexChanged also fires when code
    // sets the index. That is why the baud rate slot must check m_pushing and the port slot need
    // not.
    connect(comboPort, QOverload<int>::of(&QComboBox::activated), this, &SettingsDialog::comboPortActivated);
    connect(comboBaudRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingsDialog::comboBaudRateChange);
    comboBaudRate->addItems(baudItems());
    comboBaudRate->setCurrentIndex(5);

    const Country country = session.shell().firstSlotCountry();
    // 85 percent of the main window's row height, cut to a whole number: 22 gives 18.7, so 18.
    const int rowHeight = int(m_window.rowHeight * 85.0 / 100.0);
    table->setHorizontalHeaderLabels({tr("Name"), tr("Value")});
    table->horizontalHeader()->setFixedHeight(rowHeight);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnWidth(0, 190);
    table->setColumnWidth(1, 160);
    table->setRowCount(InfoRow::Count);
    for (int r = 0; r < InfoRow::Count; ++r) {
        table->setRowHeight(r, rowHeight);
        // Each cell whole before the table holds it: the table hears of it once.
        auto *name = new QTableWidgetItem(infoRowName(r, country));
        applyCellState(name, 0, false);
        auto *value = new QTableWidgetItem;
        applyCellState(value, 2, false);
        table->setItem(r, 0, name);
        table->setItem(r, 1, value);
    }
    // The names in full: a longer language's would be cut at the designed width.
    table->resizeColumnToContents(0);
    table->setColumnWidth(0, std::max(190, table->columnWidth(0)));

    // The callbacks are set before initialize() so that the session has them from its first step.
    // They capture this, and the session is a member of the dialog.
    session.nct = m_window.nct;
    session.scan = [this](bool showProgress) {
        // Without a scanner the scan reports success.
        return session.scanner ? scanWithProgress(*session.scanner, this, showProgress) : true;
    };
    session.refresh = [this] {
        push();
        // Lets the pushed state be painted while the session is still working. It also delivers
        // waiting input, so slots of this dialog can run in the middle of that work, unless push()
        // has disabled the widgets.
        QCoreApplication::processEvents();
    };
    session.slotItem = m_window.updateDeviceSlotItem;
    session.saveAppParams = m_window.saveAppParams;
    session.saveDeviceParams = m_window.saveDeviceParams;
    session.loadFieldCaptions = m_window.loadFieldCaptions;
    session.openModelList = [this] { comboDeviceName->showPopup(); };
    session.openPortList = [this] { comboPort->showPopup(); };
    session.askReceipt = [this](const QString &text, const QString &first) {
        ChoiceRequest question;
        question.parent = this;
        question.title = session.shell().applicationName();
        question.text = text;
        question.buttons = QStringList{first, tr("Don't do anything")};
        question.defaultButton = 1;
        // Only the result 0, the first button, means yes; any other answer is a no.
        return prompts()->choice(question) == 0;
    };
    session.warn = [this](const QString &text) {
        prompts()->criticalOver(this, session.shell().applicationName(), text);
    };
    session.initialize();
    push();
    comboDeviceName->setEnabled(comboDeviceName->count() > 1);
    if (startMode) {
        btnClose->setText(tr("Quit"));
    } else {
        btnClose->setText(QCoreApplication::translate("MainWindow", "Close"));
        groupBox_OtherSettings->hide();
    }
    // Set last: the index changes made while the lists were being filled must not reach the
    // session as choices.
    m_initialized = true;
}

SettingsDialog::~SettingsDialog() = default;

// The user's choices into the session.
void SettingsDialog::pull()
{
    // The baud rate isn't read here, since comboBaudRateChange() stores it as it changes. The
    // country is shown by push() but not taken back.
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
    // Setting widgets emits signals, and this flag both stops a nested push and tells
    // comboBaudRateChange() to ignore them.
    if (m_pushing)
        return;
    m_pushing = true;
    const ConnectionView &v = session.view;
    setItems(comboDeviceName, v.modelItems, v.modelItem);
    setItems(comboCountry, v.countryItems, v.countryItem);
    setItems(comboLanguage, v.languageItems, v.languageItem);
    // Editability comes first, because the edit text below can be set only on an editable box.
    // That text restores a port typed by hand that is not among the items; an empty one leaves the
    // box alone.
    comboPort->setEditable(v.portEditable);
    setItems(comboPort, v.portItems, v.portItem);
    if (v.portEditable && comboPort->currentText() != v.portText && !v.portText.isEmpty())
        comboPort->setEditText(v.portText);
    if (comboBaudRate->currentIndex() != v.baudItem)
        comboBaudRate->setCurrentIndex(v.baudItem);
    checkBox_BlueTooth->setChecked(v.blueTooth);
    // Replaced only on a change, since setPlainText() would reset the cursor and scroll position
    // at each refresh.
    if (plainTextEditStatus->toPlainText() != v.statusText)
        plainTextEditStatus->setPlainText(v.statusText);
    lbDeviceConnected->setPixmap(programPixmap(v.connectedLamp ? lampOn : lampOff));
    lbDeviceConnected_2->setPixmap(programPixmap(v.modelLamp ? lampOn : lampOff));
    progressBar->setValue(v.progress);
    btnOK->setEnabled(v.buttonsEnabled);
    btnClose->setEnabled(v.buttonsEnabled);
    setEnabled(v.enabled);
    for (int r = 0; r < InfoRow::Count; ++r) {
        setCellText(table, r, 1, v.info[r].value);
        if (QTableWidgetItem *item = table->item(r, 1))
            item->setData(Qt::WhatsThisRole, v.info[r].whatsThis);
        table->setRowHidden(r, v.info[r].hidden);
    }
    m_pushing = false;
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!identifyOnShow)
        return;
    // Once the dialog is on the screen: a warning or question of the
    // identification then stands over it, not over an empty screen.
    QTimer::singleShot(0, this, [this] {
        // The session must see the current choices before it identifies the device, and push()
        // then shows what it found. With this as context, the call is dropped if the dialog is
        // destroyed first.
        pull();
        setWindowTitle(session.showTitle(m_ownTitle));
        push();
    });
}

void SettingsDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    linkState().requestStop();
}

void SettingsDialog::on_btnRead_clicked()
{
    pull();
    session.readFromDevice();
    // Without an identification the title stays as it was, but the status and table are still
    // pushed.
    if (session.identified)
        setWindowTitle(session.title(m_ownTitle, true));
    push();
}

void SettingsDialog::on_btnOK_clicked()
{
    pull();
    // A refusal keeps the dialog open and shows the session's state, so the user can change the
    // choices and try again.
    if (!session.accept()) {
        push();
        return;
    }
    // push() sets the enabled state of the whole dialog but not of these groups, so they stay
    // disabled through it.
    groupBox->setEnabled(false);
    groupBox_OtherSettings->setEnabled(false);
    push();
    accept();
}

void SettingsDialog::on_btnClose_clicked()
{
    // In start mode the link is asked to stop and gets about 100 ms, with events handled halfway,
    // before the dialog ends. Otherwise no stop is requested and the buttons are just disabled
    // against a second click.
    if (session.startMode) {
        linkState().requestStop();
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
    linkState().requestStop();
    QThread::msleep(50);
    QCoreApplication::processEvents();
    QThread::msleep(50);
    reject();
    // Set before the window is closed, so that the flag is already there when closing begins.
    session.shell().setExpressExit(true);
    if (m_window.closeWindow)
        m_window.closeWindow();
}

void SettingsDialog::comboPortActivated(int index)
{
    if (m_initialized)
        session.portIndex = index;
}

void SettingsDialog::comboBaudRateChange(int index)
{
    if (m_initialized && !m_pushing) {
        session.baudIndex = index;
        session.view.baudItem = index;
    }
}
