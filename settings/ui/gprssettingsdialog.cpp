/*
 * Edits the communication parameters in a form whose rows depend on the device's layout.
 * Parameters go by number: m_layout.reads lists those in use, fieldOf() finds the box of one, and
 * m_values holds their values. A read fills m_values and showValues() copies them to the form; the
 * user's edits go straight into m_values, from which the write is made.
 */
#include "settings/ui/gprssettingsdialog.h"
#include "link/commands.h"

#include <QTimer>

using namespace settings;

GprsSettingsDialog::GprsSettingsDialog(const DialogHost &host) : SettingsDeviceDialog(host)
{
    m_ui.setupUi(this);
    setUpFrame(FrameWidgets::named(this, {m_ui.btnWrite, m_ui.btnCancel, m_ui.btnOK}));
    m_clearsStatusOnStart = true;

    // Set before the rows, captions and connections below, which all follow from it.
    m_layout = commLayout(device());
    for (CommRow r :
         {CommRow::Dhcp, CommRow::Device, CommRow::Mac, CommRow::Apn, CommRow::Gprs, CommRow::Dns, CommRow::Wifi,
          CommRow::Server, CommRow::Server2, CommRow::InterfaceType, CommRow::Volume, CommRow::FirstUnsent})
        rowOf(r)->setVisible(m_layout.shows(r));
    // The bank phone number and the URL are read and written by no layout.
    m_ui.labelBankPhoneNo->hide();
    m_ui.editBankPhoneNo->hide();
    m_ui.label_HttpResource->hide();
    m_ui.editHttpResource->hide();
    if (!m_layout.interfaceToolTip.isEmpty())
        m_ui.lineEdit_InterfaceType->setToolTip(m_layout.interfaceToolTip);
    if (m_layout.kind == CommLayoutKind::Kenya)
        m_ui.label_InterfaceType->setText(commFieldCaption(55));

    // Parameters without a box, and boxes that are read-only, get no connection. textEdited
    // ignores setText(), so filling the form does not mark values as typed.
    for (int n : m_layout.reads) {
        QLineEdit *e = fieldOf(n);
        if (e && !e->isReadOnly())
            connect(e, &QLineEdit::textEdited, this, [this, n](const QString &text) { m_values[n].setTyped(text); });
    }
    // clicked comes from the user and not from setChecked(), so showing a read value does not
    // count as an edit.
    connect(m_ui.checkBox_DHCP, &QCheckBox::clicked, this,
            [this](bool on) { m_values[dhcpParameter].setTyped(on ? QStringLiteral("1") : QStringLiteral("0")); });

    if (m_layout.eurMode) {
        // Kept before the slider's slot replaces the label's text, since that slot puts the number
        // after this caption.
        m_volumeCaption = m_ui.label_ItemsToSendNap->text();
        m_ui.label_AES->setText(tr("First Not Send Receipt No"));
        m_ui.lineEdit_AES->setReadOnly(true);
        // The device is read as soon as the dialog runs.
        QTimer::singleShot(500, this, &GprsSettingsDialog::on_btnOK_clicked);
    }
}

GprsSettingsDialog::~GprsSettingsDialog() = default;

// Callers must allow for null, which parameters shown by the check box or the slider give.
QLineEdit *GprsSettingsDialog::fieldOf(int number) const
{
    switch (number) {
    case 3: return m_ui.editServerIP;
    case 4: return m_ui.editServerPort;
    case 8: return m_ui.editGprsAPN;
    case 10: return m_ui.edit_GPRS_username;
    case 11: return m_ui.edit_GPRS_password;
    case 12: return m_ui.edit_DNS1;
    case 13: return m_ui.edit_DNS2;
    case 49: return m_ui.editDeviceIP;
    case 50: return m_ui.editDeviceMask;
    case 51: return m_ui.editDeviceGateway;
    case 52: return m_ui.editMAC;
    case 53: return m_ui.edit_WiFI_SSID;
    case 54: return m_ui.edit_WiFI_Password;
    case 55:
    // Parameters 55 and 65 share one box.
    case 65: return m_ui.lineEdit_InterfaceType;
    case 66: return m_ui.editServerToken;
    case 67: return m_ui.editServerReqID;
    case 68: return m_ui.editServerID;
    case cmd::UnsentReceipts: return m_ui.lineEdit_AES;
    default: return nullptr;
    }
}

// The constructor uses the result without a null test, so each row in its list needs a case here.
QWidget *GprsSettingsDialog::rowOf(CommRow row) const
{
    switch (row) {
    case CommRow::Dhcp: return m_ui.frameDHTP;
    case CommRow::Device: return m_ui.frameDevice;
    case CommRow::Mac: return m_ui.frameMAC;
    case CommRow::Apn: return m_ui.frameAPN;
    case CommRow::Gprs: return m_ui.frameGPRS;
    case CommRow::Dns: return m_ui.frame_DNS;
    case CommRow::Wifi: return m_ui.frameWiFI_Password;
    case CommRow::Server: return m_ui.frameServer;
    case CommRow::Server2: return m_ui.frameServer_2;
    case CommRow::InterfaceType: return m_ui.frame_HTTP;
    case CommRow::Volume: return m_ui.frameVolume;
    case CommRow::FirstUnsent: return m_ui.frame_AES;
    }
    return nullptr;
}

void GprsSettingsDialog::showValues()
{
    // Unlike textEdited, the slider's valueChanged also fires when code sets it; the flag keeps
    // its slot from taking a shown value as typed.
    m_showing = true;
    for (int n : m_layout.reads) {
        const FieldValue v = m_values.value(n);
        // Only the text "1" ticks the box; an empty or other value unticks it.
        if (n == dhcpParameter)
            m_ui.checkBox_DHCP->setChecked(v.text == QLatin1String("1"));
        else if (n == volumeParameter) {
            // An unknown volume leaves the slider where it is, as converting its text could move
            // it to 0.
            if (v.known)
                m_ui.horizontalSlider_ItemsToSendNap->setValue(v.text.toInt());
        } else if (QLineEdit *e = fieldOf(n)) {
            // A value longer than the field shows is still written back whole,
            // from the values, unless the user edits it.
            e->setText(v.text);
            // Shows the start of a long value rather than its end.
            e->setCursorPosition(0);
        }
    }
    m_showing = false;
}

void GprsSettingsDialog::on_btnOK_clicked()
{
    const bool ran = runAction(QStringLiteral("read"), [this](DeviceSession &session) {
        return readCommSettings(session, device(), m_layout, &m_values);
    });
    if (ran)
        showValues();
}

void GprsSettingsDialog::on_btnWrite_clicked()
{
    if (!device().hasDevice())
        return;
    // Set by the refusal check to choose between a message box and the status line; either way
    // nothing is written.
    bool messageBox = false;
    const QString refusal = commWriteRefusal(m_layout, m_values, m_ui.btnOK->text(), &messageBox);
    if (!refusal.isEmpty()) {
        if (messageBox)
            information(refusal);
        else
            showStatus(refusal);
        return;
    }
    runAction(QStringLiteral("write"),
              [this](DeviceSession &session) { return writeCommSettings(session, device(), m_layout, m_values); });
}

// Runs for the user's moves and for showValues() alike. The label follows both, so 12 gives the
// caption and ": 12", but only a move outside filling, in eurMode, becomes a typed value.
void GprsSettingsDialog::on_horizontalSlider_ItemsToSendNap_valueChanged(int value)
{
    m_ui.label_ItemsToSendNap->setText(m_volumeCaption + QStringLiteral(": %1").arg(value));
    if (!m_showing && m_layout.eurMode)
        m_values[volumeParameter].setTyped(QString::number(value));
}
