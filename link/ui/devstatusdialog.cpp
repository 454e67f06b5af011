/*
 * Shows a device's status bytes as one indicator per flag and a box with the error code and its
 * text. The bytes are given to the constructor, asked of the device by the OK button, or parsed
 * from typed text, and they are kept in m_statusBytes. From there showFlags lights the indicators
 * and returns the error code, which errorBoxText turns into the box's text. showFlags never
 * switches an indicator off, so clearStatus has to run before it.
 */
#include "link/ui/devstatusdialog.h"

#include "catalogue/ecrfirmpars.h"
#include "link/commands.h"
#include "link/deviceerror.h"
#include "link/devstatus.h"
#include "link/prompts.h"
#include "link/resultcodes.h"
#include "link/statusbits.h"
#include "link/wserial.h"
#include "ui_devstatusdialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>

namespace {

QPixmap loadIndicator(bool on)
{
    QPixmap pixmap(on ? QStringLiteral(":/images/images/cbon.png") : QStringLiteral(":/images/images/cboff.png"));
    if (!pixmap.isNull())
        return pixmap;
    // Without the program's images, a plain box that is filled when lit.
    pixmap = QPixmap(13, 13);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // The outline covers pixels 0 to 12 and the fill 3 to 9, which leaves three pixels on each
    // side, border included.
    painter.drawRect(0, 0, 12, 12);
    if (on)
        painter.fillRect(3, 3, 7, 7, Qt::black);
    return pixmap;
}

// The form names the indicator and the caption of byte X bit Y check_XY and label_XY.
QLabel *flagLabel(const QWidget *dialog, const char *prefix, int byte, int bit)
{
    // "check_" with byte 5 and bit 3 gives "check_53". The callers dereference the result, so the
    // form must hold both labels for every flag.
    return dialog->findChild<QLabel *>(QStringLiteral("%1%2%3").arg(QLatin1String(prefix)).arg(byte).arg(bit));
}

} // namespace

namespace {
DialogHost statusHost(const DeviceContext &device, QWidget *parent)
{
    // No learned callback is set, so what this dialog learns stays in its own device context and
    // in learned().
    DialogHost host;
    host.window = parent;
    host.device = device;
    return host;
}
} // namespace

DevStatusDialog::DevStatusDialog(const DeviceContext &device, const QByteArray &bytes, bool needsFiscalized,
                                 QWidget *parent)
    : DeviceDialog(statusHost(device, parent)), m_ui(new Ui_DevStatusDialog), m_statusBytes(bytes),
      m_needsFiscalized(needsFiscalized)
{
    m_ui->setupUi(this);
    // The status role stays null, so exchange() puts no result text into labelStatus.
    FrameWidgets widgets;
    widgets.synCount = m_ui->lineSynCount;
    widgets.close = m_ui->btnCancel;
    widgets.controls = {m_ui->btnCancel, m_ui->btnOK};
    setUpFrame(widgets);

    if (!m_statusBytes.isEmpty()) {
        m_ui->lineTextToBeParsed->hide();
        m_ui->btnParseText->hide();
        m_ui->btnOK->hide();
        // This may run an exchange, so it follows setUpFrame, which hands over the controls the
        // exchange switches off.
        showStatus(false);
    }

    for (int byte : statusFlagBytes) {
        for (int bit = 0; bit < 7; ++bit)
            flagLabel(this, "label_", byte, bit)->setText(statusFlagCaption(byte, bit, device.country, device.model));
    }
}

DevStatusDialog::~DevStatusDialog() = default;

QPixmap DevStatusDialog::indicatorPixmap(bool on)
{
    // Loaded through Qt's pixmap cache; no pixmap outlives the application.
    return loadIndicator(on);
}

QString DevStatusDialog::deviceErrorText(int code) const
{
    // The :: picks the free function; the method of the same name would hide it.
    return ::deviceErrorText(code, device().model);
}

void DevStatusDialog::clearStatus()
{
    for (int byte : statusFlagBytes) {
        for (int bit = 0; bit < 7; ++bit)
            flagLabel(this, "check_", byte, bit)->setPixmap(indicatorPixmap(false));
    }
    m_ui->editErrorCode->clear();
}

int DevStatusDialog::showFlags()
{
    // Only byte, bit and set are used here, so the country and model that shape captions are left
    // empty.
    for (const StatusFlag &flag : decodeStatusFlags(m_statusBytes, Country::None, nullptr)) {
        if (flag.set)
            flagLabel(this, "check_", flag.byte, flag.bit)->setPixmap(indicatorPixmap(true));
    }
    return statusErrorCode(m_statusBytes);
}

QString DevStatusDialog::errorBoxText(int code, const QString &deviceText) const
{
    QString text = QString::number(code);
    // Null means the device gave no text of its own, and the text for the model is used; an empty
    // but non-null text still counts as the device's.
    if (!deviceText.isNull())
        text += QLatin1Char('\n') + deviceText;
    else
        text += deviceErrorText(code);
    if (m_needsFiscalized && lacksFiscalization(m_statusBytes))
        text += QStringLiteral("\n\n") + notFiscalizedNote();
    return text;
}

void DevStatusDialog::showStatus(bool offline)
{
    clearStatus();
    const int code = showFlags();

    QString deviceText;
    // The device is asked only for a nonzero code, a model with its own error texts and bytes that
    // were not typed in. If the exchange cannot run, deviceText stays null.
    if (code != 0 && device().model && device().model->ownErrorTexts && !offline) {
        DeviceFindings found;
        exchange(DeviceRequest::steps(QStringLiteral("174"), [&](DeviceSession &session) {
            deviceText = deviceOwnErrorText(*session.link(), device().model, code, &found);
            return quint16(0);
        }));
        learn(found);
    }
    m_ui->editErrorCode->setPlainText(errorBoxText(code, deviceText));
}

void DevStatusDialog::on_btnOK_clicked()
{
    // Checked before clearing, so without a device the status on show stays.
    if (!device().hasDevice())
        return;
    clearStatus();
    setWindowTitle(tr("Get Device Status"));
    m_ui->labelStatus->clear();

    QString shown;
    DeviceFindings found;
    exchange(DeviceRequest::steps(QStringLiteral("74"), [&](DeviceSession &session) {
        WSerial &link = *session.link();
        TransactOptions checks;
        checks.checkPaper = true;
        checks.checkExtended = true;
        const quint16 result = link.transact(cmd::Status, QByteArray(), checks);
        if (result != ResultOk && result != ResultStatus) {
            // The indicators stay cleared on this path, and m_statusBytes keeps its earlier value.
            shown = resultText(result, link.statusBytes);
            return result;
        }
        // Status bytes have bit 7 set, so a zero byte cannot be one of them: six bytes followed by
        // a zero give index 6, and left(6) keeps just those six.
        const qsizetype zero = link.answer.indexOf('\0');
        m_statusBytes = zero < 0 ? link.answer : link.answer.left(zero);
        // A device that answers 74 without data still sent its status
        // bytes in the answer frame.
        if (m_statusBytes.isEmpty())
            m_statusBytes = link.statusBytes;
        const int code = showFlags();
        const QString deviceText = code != 0 ? deviceOwnErrorText(link, device().model, code, &found) : QString();
        shown = errorBoxText(code, deviceText);
        return result;
    }));
    learn(found);
    // Nothing when the port did not open: the link said why.
    if (!shown.isNull())
        m_ui->editErrorCode->setPlainText(shown);
}

void DevStatusDialog::on_btnParseText_clicked()
{
    m_statusBytes.clear();
    QByteArray parsed;
    if (parseStatusText(m_ui->lineTextToBeParsed->text(), &parsed)) {
        m_statusBytes = parsed;
        // For 8880C08080B0, byte 0 (88) lights bit 3, byte 2 (C0) bit 6 and byte 5 (B0) bits 5 and
        // 4. Byte 3 (80) without bit 7 is error code 0.
        showStatus(true);
        setWindowTitle(tr("Parse Status From Text"));
        return;
    }
    information(tr("Invalid status bytes text format.") + QStringLiteral("\n\n") + tr("Must be the type of")
                + QStringLiteral(":\n[8880C08080B0]\n") + tr("or") + QStringLiteral("\n8880C08080B0"));
}
