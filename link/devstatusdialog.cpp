/*
 * Shows a device's status bytes as indicator lights plus an error text. The bytes come from the
 * constructor, from a status query or from typed text, and are held in statusBytes, which
 * showFlags() and errorBoxText() read. A display pass clears the lights, lights the set flags,
 * then looks up the error code's text, asking the device for its own where that applies. The
 * exchanging flag marks the time a port is in use, so that closing the dialog can stop the link.
 */
#include "link/devstatusdialog.h"

#include "catalogue/deviceslot.h"
#include "link/deviceerror.h"
#include "link/devstatus.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/statusbits.h"
#include "link/wserial.h"
#include "ui_devstatusdialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>

namespace {

const int commandStatus = 74;

// The designed size on this screen: logical DPI over 96, the height first
// capped to the screen height in 96-dpi units.
QSize scaledDialogSize(const QSize &designed)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return designed;
    qreal dpiX = screen->logicalDotsPerInchX();
    qreal dpiY = screen->logicalDotsPerInchY();
    // A horizontal DPI under 1 is unusable; both axes then fall back to 96, which means no
    // scaling.
    if (dpiX < 1)
        dpiX = dpiY = 96;
    // At 144 dpi on a screen 900 pixels high this is 600, so a 700 by 650 design becomes 1050 by
    // 900: the height is cut to the screen, the width is not.
    const int height96 = int(screen->geometry().height() * 96 / dpiY);
    return QSize(int(designed.width() * dpiX / 96),
                 int(std::min(designed.height(), height96) * dpiY / 96));
}

QPixmap loadIndicator(bool on)
{
    QPixmap pixmap(on ? QStringLiteral(":/images/images/cbon.png")
                      : QStringLiteral(":/images/images/cboff.png"));
    if (!pixmap.isNull())
        return pixmap;
    // Without the program's images, a plain box that is filled when lit.
    pixmap = QPixmap(13, 13);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // With a one-pixel pen the outline covers pixels 0 to 12, the whole edge; the 7-pixel fill
    // leaves three pixels on each side.
    painter.drawRect(0, 0, 12, 12);
    if (on)
        painter.fillRect(3, 3, 7, 7, Qt::black);
    return pixmap;
}

// The form names the indicator and the caption of byte X bit Y check_XY and label_XY.
QLabel *flagLabel(const QWidget *dialog, const char *prefix, int byte, int bit)
{
    // Prefix "check_" with byte 0 and bit 5 finds check_05. Callers use the result without a null
    // test, so the form must have both labels for bits 0 to 6 of each byte in statusFlagBytes.
    return dialog->findChild<QLabel *>(QStringLiteral("%1%2%3").arg(QLatin1String(prefix)).arg(byte).arg(bit));
}

} // namespace

DevStatusDialog::DevStatusDialog(const QByteArray &bytes, bool needsFiscalized, QWidget *parent)
    : QDialog(parent), ui(new Ui_DevStatusDialog), mainWindow(parent), statusBytes(bytes),
      needsFiscalized(needsFiscalized)
{
    ui->setupUi(this);
    if (mainWindow)
        resize(scaledDialogSize(QSize(700, 650)));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Given bytes make this a plain display, so the controls for asking and parsing are hidden.
    // showStatus(false) may open the port, which means the constructor can carry out an exchange.
    if (!statusBytes.isEmpty()) {
        ui->lineTextToBeParsed->hide();
        ui->btnParseText->hide();
        ui->btnOK->hide();
        showStatus(false);
    }

    // Captions depend on the country and the selected model; without a slot the model is passed as
    // null.
    const CDeviceSlot *slot = selectedDeviceSlot();
    const int country = firstSlotCountry();
    for (int byte : statusFlagBytes) {
        for (int bit = 0; bit < 7; ++bit)
            flagLabel(this, "label_", byte, bit)->setText(
                statusFlagCaption(byte, bit, country, slot ? &slot->model : nullptr));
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
    return ::deviceErrorText(code);
}

void DevStatusDialog::clearStatus()
{
    for (int byte : statusFlagBytes) {
        for (int bit = 0; bit < 7; ++bit)
            flagLabel(this, "check_", byte, bit)->setPixmap(indicatorPixmap(false));
    }
    ui->editErrorCode->clear();
}

int DevStatusDialog::showFlags()
{
    // Lights set flags but turns none off, so clearStatus() has to run first. The captions are not
    // touched here.
    for (const StatusFlag &flag : decodeStatusFlags(statusBytes, -1, nullptr)) {
        if (flag.set)
            flagLabel(this, "check_", flag.byte, flag.bit)->setPixmap(indicatorPixmap(true));
    }
    return statusErrorCode(statusBytes);
}

QString DevStatusDialog::errorBoxText(int code, const QString &deviceText) const
{
    QString text = QString::number(code);
    // Null means the device gave no text, while an empty text still counts as one. The program's
    // own text brings its own line breaks and is empty for code 0, so the box then starts with a
    // bare "0".
    if (!deviceText.isNull())
        text += QLatin1Char('\n') + deviceText;
    else
        text += deviceErrorText(code);
    if (needsFiscalized && lacksFiscalization(statusBytes))
        text += QStringLiteral("\n\n") + notFiscalizedNote();
    return text;
}

void DevStatusDialog::showStatus(bool offline)
{
    clearStatus();
    const int code = showFlags();

    QString deviceText;
    const CDeviceSlot *slot = selectedDeviceSlot();
    // The device is asked only for a nonzero code, on a model with its own texts, and not for
    // bytes that were typed in. If the port does not open, deviceText stays null and the program's
    // own text is used.
    if (code != 0 && slot && slot->model.ownErrorTexts && !offline) {
        WSerial link(slot->model.checksumKind);
        if (link.openSelected()) {
            startExchange(link);
            deviceText = deviceOwnErrorText(link, code);
            link.closePort();
            exchanging = false;
        }
    }
    ui->editErrorCode->setPlainText(errorBoxText(code, deviceText));
}

void DevStatusDialog::startExchange(WSerial &link)
{
    // The count covers one opening of the port: a status query and the error text query after it
    // add to the same total.
    synTotal = 0;
    connect(&link, &WSerial::synCount, this, &DevStatusDialog::synCount);
    exchanging = true;
}

void DevStatusDialog::synCount(int count)
{
    // The signal carries an increment, so two signals of 10 show 20.
    synTotal += count;
    ui->lineSynCount->setText(tr("SYN Count") + QStringLiteral(": %1").arg(synTotal));
}

void DevStatusDialog::on_btnOK_clicked()
{
    const CDeviceSlot *slot = selectedDeviceSlot();
    if (!slot)
        return;
    WSerial link(slot->model.checksumKind);
    clearStatus();
    setWindowTitle(tr("Get Device Status"));
    // Both buttons stay off during the exchange, so a second one cannot be started from here;
    // closing the window still reaches stopExchange().
    ui->btnCancel->setEnabled(false);
    ui->btnOK->setEnabled(false);

    if (link.openSelected()) {
        startExchange(link);
        ui->labelStatus->clear();
        const quint16 result = link.transact(commandStatus, QByteArray(), false, true, nullptr,
                                             nullptr, nullptr, true);
        // 204 is a status error with a whole answer, so its bytes are as usable as those of a 0.
        // Other results show the link's text and leave statusBytes as it was.
        if (result != 0 && result != 204) {
            ui->editErrorCode->setPlainText(link.resultText(result));
        } else {
            // The data counts up to the first zero byte, or whole when there is none.
            const qsizetype zero = link.answer.indexOf('\0');
            statusBytes = zero < 0 ? link.answer : link.answer.left(zero);
            // A device that answers 74 without data still sent its status
            // bytes in the answer frame.
            if (statusBytes.isEmpty())
                statusBytes = link.statusBytes;
            const int code = showFlags();
            // Asked while the port is still open, on the same link. Code 0 needs no text.
            const QString deviceText = code != 0 ? deviceOwnErrorText(link, code) : QString();
            ui->editErrorCode->setPlainText(errorBoxText(code, deviceText));
        }
        link.closePort();
        exchanging = false;
    }
    ui->btnCancel->setEnabled(true);
    ui->btnOK->setEnabled(true);
}

void DevStatusDialog::on_btnParseText_clicked()
{
    // A failed parse leaves statusBytes empty, while the lights and the error box keep what they
    // showed.
    statusBytes.clear();
    QByteArray parsed;
    if (parseStatusText(ui->lineTextToBeParsed->text(), &parsed)) {
        statusBytes = parsed;
        showStatus(true);
        setWindowTitle(tr("Parse Status From Text"));
        return;
    }
    prompts()->information(QCoreApplication::applicationName(),
                           tr("Invalid status bytes text format.") + QStringLiteral("\n\n")
                               + tr("Must be the type of") + QStringLiteral(":\n[8880C08080B0]\n")
                               + tr("or") + QStringLiteral("\n8880C08080B0"),
                           Prompts::Ok);
}

void DevStatusDialog::on_btnCancel_clicked()
{
    reject();
}

void DevStatusDialog::stopExchange()
{
    // Only a running exchange is stopped; a stop left behind by an idle
    // dialog would make the next port opening fail without a word.
    if (exchanging)
        stopRequested = true;
}

void DevStatusDialog::reject()
{
    // The stop is requested before the dialog is hidden. Escape also arrives here, not just the
    // Cancel button.
    stopExchange();
    QDialog::reject();
}

void DevStatusDialog::closeEvent(QCloseEvent *event)
{
    stopExchange();
    QDialog::closeEvent(event);
}
