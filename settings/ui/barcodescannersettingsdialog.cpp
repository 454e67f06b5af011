/*
 * Dialog for the Bluetooth MAC, the attached device type and the myPOS payment terminal. The
 * device's model decides which groups are shown; a read fills m_values, showValues puts them into
 * the widgets, and takeChoices collects them again before a write. Three flags, for the terminal
 * buttons and the two payment lists, hold what may be used; the radio slots change them and
 * applyEnabling carries them to the widgets. Requests run inside runAction, on the session it
 * provides.
 */
#include "settings/ui/barcodescannersettingsdialog.h"

#include <QTimer>

using namespace settings;

namespace {
// Twelve required hexadecimal digits, turned to upper case, with a space shown for each digit
// still missing.
const QString macMask = QStringLiteral(">HHHHHHHHHHHH; ");

// True when the selected payment is the myPOS one itself; the slots then keep the list locked. An
// empty selection gives false.
bool currentIsMyPos(const QComboBox *list)
{
    return list->currentIndex() >= 0 && list->currentText().contains(myPosName);
}
} // namespace

BarcodeScannerSettingsDialog::BarcodeScannerSettingsDialog(const DialogHost &host) : SettingsDeviceDialog(host)
{
    // setupUi also connects the slots by their names, on_<object>_<signal>, so renaming a widget
    // or a slot breaks the connection without a compile error.
    m_ui.setupUi(this);
    QList<QWidget *> controls = {m_ui.btnWrite,
                                 m_ui.btnCancel,
                                 m_ui.btnOK,
                                 m_ui.editMAC,
                                 m_ui.radioDeviceTypeBarcodeScanner,
                                 m_ui.radioDeviceType_myPOS,
                                 m_ui.comboBoxPayments,
                                 m_ui.pushButtonTestMyPos,
                                 m_ui.pushButtonCompleteTrans,
                                 m_ui.pushButtonCancelTrans,
                                 m_ui.pushButtonSendLogFromTerminal,
                                 m_ui.comboBoxPayments_RS232};
    for (QRadioButton *r : rs232Radios())
        controls << r;
    setUpFrame(FrameWidgets::named(this, controls));
    m_ui.editMAC->setToolTip(tr("Media Access Control Address (Read Only)"));

    // The model has to be set before applyEnabling and the read slot, which both decide by it.
    m_model = peripheralModel(device());
    // Where 48 is no Bluetooth MAC (the Kazakh DHCP switch), it is not offered.
    m_ui.frameMAC->setVisible(m_model.macOffered);
    if (!m_model.deviceTypeSupported) {
        m_ui.groupBox_DeviceType->hide();
        m_ui.groupBox_MyPOS->hide();
    } else {
        m_ui.pushButtonSendLogFromTerminal->hide();
        if (m_model.rs232Hidden)
            m_ui.groupBox_MyPOS->hide();
        // The first read starts by itself half a second later, once the constructor has returned.
        // With this as the context object, the call is dropped if the dialog is destroyed earlier.
        QTimer::singleShot(500, this, &BarcodeScannerSettingsDialog::on_btnOK_clicked);
    }
    if (!m_model.deviceTypeSupported && !m_model.macOffered)
        showStatus(tr("This device has no Bluetooth peripheral settings."));
    showMac();
    applyEnabling();
}

BarcodeScannerSettingsDialog::~BarcodeScannerSettingsDialog() = default;

// The position in this list is the RS232 value kept in m_values, so the order must not change.
QList<QRadioButton *> BarcodeScannerSettingsDialog::rs232Radios() const
{
    return {m_ui.radioRS_0, m_ui.radioRS_1, m_ui.radioRS_2, m_ui.radioRS_3, m_ui.radioRS_4};
}

// Once the base class has dealt with the controls, the dialog's own locks are put back; otherwise
// the end of an action could open lists and buttons that the flags keep closed.
void BarcodeScannerSettingsDialog::enableControls(bool on)
{
    DeviceDialog::enableControls(on);
    if (on)
        applyEnabling();
}

void BarcodeScannerSettingsDialog::applyEnabling()
{
    for (QPushButton *b : {m_ui.pushButtonTestMyPos, m_ui.pushButtonCompleteTrans, m_ui.pushButtonCancelTrans,
                           m_ui.pushButtonSendLogFromTerminal})
        b->setEnabled(m_terminalOn);
    m_ui.comboBoxPayments->setEnabled(m_paymentsOn);
    m_ui.comboBoxPayments_RS232->setEnabled(m_rs232PaymentsOn);
    const bool anything = m_model.deviceTypeSupported || m_model.macOffered;
    m_ui.btnOK->setEnabled(anything);
    m_ui.btnWrite->setEnabled(anything);
}

void BarcodeScannerSettingsDialog::showMac()
{
    // The mask would wipe the "not read" mark, so it applies to a read MAC only.
    if (m_values.macRead) {
        m_ui.editMAC->setInputMask(macMask);
        m_ui.editMAC->setText(m_values.mac);
    } else {
        m_ui.editMAC->setInputMask(QString());
        m_ui.editMAC->setText(notReadText);
    }
}

// Both lists get the same entries, each with its payment number as item data, which the write
// later takes from the selected item. A current index of -1 leaves nothing selected.
void BarcodeScannerSettingsDialog::showPayments()
{
    const PaymentChoices &p = m_values.payments;
    for (QComboBox *list : {m_ui.comboBoxPayments, m_ui.comboBoxPayments_RS232}) {
        list->clear();
        for (const PaymentEntry &e : p.entries)
            list->addItem(e.text, e.number);
        list->setCurrentIndex(p.current);
    }
    // Linked payments lock both lists; otherwise the flags stay as they were, since nothing here
    // turns them on.
    if (p.linked) {
        m_paymentsOn = false;
        m_rs232PaymentsOn = false;
    }
    m_ui.labelPayment->setText(p.label);
    m_ui.labelPayments_RS232->setText(p.label);
    m_ui.labelMyPosInfo2->setText(p.info);
    applyEnabling();
}

void BarcodeScannerSettingsDialog::showValues()
{
    if (m_model.deviceTypeSupported) {
        m_ui.radioDeviceTypeBarcodeScanner->setChecked(m_values.device == BluetoothDevice::Scanner);
        m_ui.radioDeviceType_myPOS->setChecked(m_values.device == BluetoothDevice::MyPos);
        // Qt does not let setChecked(false) clear the checked button of an exclusive group, so
        // having no device at all needs uncheck.
        if (m_values.device == BluetoothDevice::None) {
            uncheck(m_ui.radioDeviceTypeBarcodeScanner);
            uncheck(m_ui.radioDeviceType_myPOS);
        }
        const QList<QRadioButton *> radios = rs232Radios();
        for (int i = 0; i < radios.size(); ++i) {
            // A value of 3 checks the fourth button and clears the others; -1 matches none and
            // clears them all.
            if (i == m_values.rs232)
                radios.at(i)->setChecked(true);
            else
                uncheck(radios.at(i));
        }
        showPayments();
    }
    showMac();
}

// Brings the widgets' state back into m_values; it must run before the refusal check and the
// write, which look only there. No checked RS232 button gives -1.
void BarcodeScannerSettingsDialog::takeChoices()
{
    m_values.device = m_ui.radioDeviceTypeBarcodeScanner->isChecked() ? BluetoothDevice::Scanner
        : m_ui.radioDeviceType_myPOS->isChecked()                     ? BluetoothDevice::MyPos
                                                                      : BluetoothDevice::None;
    m_values.rs232 = -1;
    const QList<QRadioButton *> radios = rs232Radios();
    for (int i = radios.size() - 1; i >= 0; --i)
        if (radios.at(i)->isChecked()) {
            m_values.rs232 = i;
            break;
        }
    // Only what the user typed replaces the MAC that was read; over the
    // mark of a failed read it is the user's own MAC.
    if (m_ui.editMAC->isModified()) {
        const QString typed = m_ui.editMAC->text();
        // Over a read MAC the mask has already shaped the input. Without it the text is trimmed
        // and put in upper case here, and an empty text or "---" does not count as typed.
        if (m_values.macRead) {
            m_values.mac = typed;
        } else {
            const QString own = typed.trimmed().toUpper();
            m_values.macTyped = !own.isEmpty() && own != notReadText;
            m_values.mac = m_values.macTyped ? own : notReadText;
        }
    }
}

void BarcodeScannerSettingsDialog::on_btnOK_clicked()
{
    if (!device().hasDevice())
        return;
    // The payment lists are locked before the read and stay so after it, until a radio button is
    // clicked.
    if (m_model.deviceTypeSupported) {
        m_paymentsOn = false;
        m_rs232PaymentsOn = false;
    }
    const bool ran = runAction(QStringLiteral("read"), [this](DeviceSession &session) {
        return readPeripherals(session, device(), m_model, &m_values);
    });
    // When the action did not run, the widgets keep what they showed. After a read the MAC must
    // not count as typed, or takeChoices would treat it as the user's.
    if (ran) {
        showValues();
        m_ui.editMAC->setModified(false);
    }
}

void BarcodeScannerSettingsDialog::on_btnWrite_clicked()
{
    if (!device().hasDevice())
        return;
    takeChoices();
    const QString refusal = peripheralWriteRefusal(m_model, m_values, m_ui.btnOK->text());
    if (!refusal.isEmpty()) {
        showStatus(refusal);
        return;
    }
    // Payment 0 is passed when nothing is selected. The number is copied into the lambda, so it is
    // fixed before the action starts.
    const int payment = m_ui.comboBoxPayments->currentIndex() >= 0 ? m_ui.comboBoxPayments->currentData().toInt() : 0;
    // The write may replace the entries in m_values, so their texts are noted first; refilling the
    // lists only after a change keeps the user's selection otherwise.
    QStringList before;
    for (const PaymentEntry &e : m_values.payments.entries)
        before << e.text;
    const bool ran = runAction(QStringLiteral("write"), [this, payment](DeviceSession &session) {
        return writePeripherals(session, device(), m_model, &m_values, payment);
    });
    QStringList after;
    for (const PaymentEntry &e : m_values.payments.entries)
        after << e.text;
    // The payments as now programmed, when the link read them again.
    if (ran && after != before)
        showPayments();
    if (ran)
        m_ui.editMAC->setModified(false);
}

// The lambda holds operation by reference, so runAction has to finish with it before returning.
void BarcodeScannerSettingsDialog::TestMyPos(const QString &operation)
{
    runAction(QStringLiteral("terminal ") + operation,
              [&operation](DeviceSession &session) { return terminalOperation(session, operation.toLatin1()); });
}

// The slots of the radio buttons follow clicked, which comes from the user and not from
// setChecked, so showing read values does not run them.
void BarcodeScannerSettingsDialog::on_radioDeviceTypeBarcodeScanner_clicked()
{
    m_paymentsOn = false;
    m_terminalOn = false;
    applyEnabling();
}

// Opens the terminal buttons and, unless the myPOS payment is already selected, the payment list.
void BarcodeScannerSettingsDialog::on_radioDeviceType_myPOS_clicked()
{
    m_terminalOn = true;
    m_paymentsOn = !currentIsMyPos(m_ui.comboBoxPayments);
    applyEnabling();
}

// Shared by the choices other than 3: they close the RS232 payment list and leave the Bluetooth
// flags alone.
void BarcodeScannerSettingsDialog::on_radioRS_0_clicked()
{
    m_rs232PaymentsOn = false;
    applyEnabling();
}

void BarcodeScannerSettingsDialog::on_radioRS_1_clicked()
{
    on_radioRS_0_clicked();
}

void BarcodeScannerSettingsDialog::on_radioRS_2_clicked()
{
    on_radioRS_0_clicked();
}

void BarcodeScannerSettingsDialog::on_radioRS_4_clicked()
{
    on_radioRS_0_clicked();
}

// The only RS232 choice that can open its payment list, under the same myPOS condition as the
// Bluetooth one.
void BarcodeScannerSettingsDialog::on_radioRS_3_clicked()
{
    m_rs232PaymentsOn = !currentIsMyPos(m_ui.comboBoxPayments_RS232);
    applyEnabling();
}

// This and the slots below differ only in the operation code they pass to TestMyPos; none of them
// looks at m_values or stores a result.
void BarcodeScannerSettingsDialog::on_pushButtonTestMyPos_clicked()
{
    TestMyPos(QLatin1String(TerminalOperation::communicationTest));
}

void BarcodeScannerSettingsDialog::on_pushButtonActivateTerminal_clicked()
{
    TestMyPos(QLatin1String(TerminalOperation::activate));
}

void BarcodeScannerSettingsDialog::on_pushButtonUpdateTerminal_clicked()
{
    TestMyPos(QLatin1String(TerminalOperation::update));
}

void BarcodeScannerSettingsDialog::on_pushButtonCompleteTrans_clicked()
{
    TestMyPos(QLatin1String(TerminalOperation::completeLast));
}

void BarcodeScannerSettingsDialog::on_pushButtonCancelTrans_clicked()
{
    TestMyPos(QLatin1String(TerminalOperation::cancelLast));
}

void BarcodeScannerSettingsDialog::on_pushButtonSendLogFromTerminal_clicked()
{
    TestMyPos(QLatin1String(TerminalOperation::sendLog));
}
