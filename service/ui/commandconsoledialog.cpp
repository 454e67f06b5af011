/*
 * Sends one typed command to the device and shows what crossed the link. on_btnSend_clicked()
 * checks the code, turns the typed data into bytes and runs the request; the outcome then fills
 * the text and hex views. When a QR read is to be drawn as a whole receipt, a second step on the
 * same session passes its answer to receiptBranch(), which reads the journal and renders the
 * picture. m_receiptError carries a failure from there back to the status line.
 */
#include "service/ui/commandconsoledialog.h"

#include "link/commands.h"
#include "link/resultcodes.h"
#include "link/ui/outputfolder.h"
#include "service/rawcommand.h"
#include "service/receiptpicture.h"

#include <QDir>
#include <QPixmap>

CommandConsoleDialog::CommandConsoleDialog(const DialogHost &host) : DeviceDialog(host)
{
    setupUi(this);
    FrameWidgets widgets = FrameWidgets::named(
        this,
        {lineCmdCode, lineCmdData, checkSendAgainLastCommand, checkBoxSpecialQR, getLastError, btnClear, btnSend});
    // btnCancel serves as the stop button here and the frame gets no close button, so both are
    // changed before setUpFrame() receives the widgets.
    widgets.close = nullptr;
    widgets.stop = btnCancel;
    setUpFrame(widgets, Sizing::WindowHeight);
    btnCancel->setText(tr("Stop"));
    // The receipt picture is not offered here.
    for (QWidget *w : {static_cast<QWidget *>(Label_EjtDir), static_cast<QWidget *>(editDir),
                       static_cast<QWidget *>(btnDir), static_cast<QWidget *>(pushButtonOpenDir),
                       static_cast<QWidget *>(checkBoxSpecialQR), static_cast<QWidget *>(labelImage)})
        w->hide();
    // Spare height is shared 1:1:2:3 between the picture and the three views; a hidden widget
    // takes no share.
    verticalLayout->setStretchFactor(labelImage, 1);
    verticalLayout->setStretchFactor(groupBox_Sent_Result, 1);
    verticalLayout->setStretchFactor(groupBox_Result, 2);
    verticalLayout->setStretchFactor(groupBox_Hex, 3);
    for (QTextEdit *view : {textSent_Result, textResult, textDump})
        view->setReadOnly(true);
    // Each call places its second widget directly after its first, so the pairs must stay in chain
    // order.
    setTabOrder(lineCmdCode, lineCmdData);
    setTabOrder(lineCmdData, btnSend);
    setTabOrder(btnSend, btnCancel);
    setTabOrder(btnCancel, btnClear);
    setTabOrder(btnClear, textResult);
    setTabOrder(textResult, textDump);
    keepLink();
}

void CommandConsoleDialog::on_btnClear_clicked()
{
    textSent_Result->clear();
    textResult->clear();
    textDump->clear();
}

void CommandConsoleDialog::exchangeStarts()
{
    // Clearing the views leaves the status label alone, so it is emptied separately to keep an old
    // result from standing beside a new command.
    on_btnClear_clicked();
    labelStatus->clear();
}

void CommandConsoleDialog::on_btnSend_clicked()
{
    const DeviceContext &dev = device();
    if (!dev.hasDevice() || busy())
        return;
    const int code = svc::parseCommandCode(lineCmdCode->text().toLatin1());
    // 0 marks text that is no usable code. Nothing is sent, and the text is selected so that
    // typing replaces it.
    if (code == 0) {
        labelStatus->setText(
            tr("Invalid Input Data") + QStringLiteral(": ") + groupBox_2->title() + QStringLiteral(".\n")
            + tr("Use %1 to 254 or 0x%2 to 0xFE values").arg(svc::lowestCommand).arg(svc::lowestCommand, 0, 16)
            + QLatin1Char('.'));
        lineCmdCode->selectAll();
        lineCmdCode->setFocus();
        return;
    }
    // The text is encoded for the device before its escapes are resolved, so a byte written as an
    // escape goes out as it is instead of passing through the text encoding.
    const QByteArray decoded = svc::decodeEscapes(dev.encode(lineCmdData->text()), svc::BadHex::Nul);
    const QString typedNumber = dev.decode(decoded);
    DeviceRequest request(code, svc::consoleData(dev, code, decoded));
    request.checkPaper = true;
    request.checkExtended = true;
    request.repeat = checkSendAgainLastCommand->isChecked();

    const ReceiptPictureKind picture = dev.profile().receiptPicture;
    const bool receiptCountry = picture != ReceiptPictureKind::None;
    const bool wholeReceipt = receiptCountry && checkBoxSpecialQR->isChecked() && code == cmd::ReceiptQr;
    // Visibility is set again on every send, so views hidden for a whole receipt come back with
    // the next ordinary command.
    if (receiptCountry) {
        if (picture == ReceiptPictureKind::FiscalQr)
            for (QWidget *box : {groupBox_Sent_Result, groupBox_Result, groupBox_Hex})
                box->setVisible(!wholeReceipt);
        labelImage->clear();
        labelImage->setVisible(wholeReceipt);
    }
    QVector<DeviceRequest> requests{request};
    // Filled by reference inside the step below and read after exchange() returns, so it has to be
    // declared outside the step.
    DeviceOutcome sent;
    m_receiptError.clear();
    if (wholeReceipt) {
        requests << DeviceRequest::steps(QStringLiteral("receipt picture"), [&](DeviceSession &session) {
            // The command's own outcome is copied first, because receiptBranch() runs further
            // commands on this session.
            sent = session.last();
            if (!sent.answered())
                return sent.result;
            return receiptBranch(session, sent.answer, typedNumber);
        });
    }
    DeviceOutcome out = exchange(requests, DeviceSession::Until::End);
    if (!out.opened || out.sent == 0)
        return;
    // What the console shows is the command's own exchange.
    if (wholeReceipt && sent.sent > 0)
        out = sent;
    textSent_Result->setPlainText(svc::hexBytes(out.frame));
    labelStatus->setText(resultText(out.result, out.statusBytes, true));
    // After a link failure the text view stays empty. Otherwise an answer whose data decodes to
    // nothing is replaced by its whole frame as text.
    if (out.result != ResultLinkFailure) {
        const QString answer = dev.decode(out.answer);
        textResult->setPlainText(answer.isEmpty() ? dev.decode(out.answerFrame) : answer);
    }
    textDump->setPlainText(svc::hexBytes(out.answerFrame));
    if (!m_receiptError.isEmpty())
        labelStatus->setText(labelStatus->text() + QStringLiteral("... ") + m_receiptError);
}

// Takes the receipt number from the typed data or, if none was typed, from the device's last
// receipt, then reads that receipt from the journal and renders it with the QR code. Returns the
// result of the last command run here, or ResultOk when none was run.
quint16 CommandConsoleDialog::receiptBranch(DeviceSession &session, const QByteArray &qrAnswer,
                                            const QString &typedNumber)
{
    const DeviceContext &dev = device();
    svc::ReceiptPicture picture(dev, svc::ReceiptPicture::Style::Console);
    svc::ReceiptCode code = picture.codeFromAnswer(qrAnswer);
    int number = 0;
    quint16 result = ResultOk;
    if (!typedNumber.isEmpty()) {
        // toInt() gives 0 for text that is no number, so "12a" ends in the check for receipt 0
        // below.
        number = typedNumber.toInt();
    } else {
        DeviceOutcome out;
        result = session.run(DeviceRequest(cmd::LastReceiptNumber), out);
        if (out.answered()) {
            number = out.answer.toInt();
        } else {
            picture.failAnyway(resultText(result, out.statusBytes));
            m_receiptError = picture.error();
            return result;
        }
    }
    // Receipt 0 is none: the journal is not asked for it.
    if (number == 0) {
        picture.fail(tr("Invalid Input Data"));
        m_receiptError = picture.error();
        return result;
    }
    const QImage codeImage = picture.encode(code);
    const QString name = svc::receiptName(number);
    const QString file = receiptFileBase() + name + QStringLiteral(".PNG");
    DeviceRequest journal(cmd::Journal, svc::receiptJournalRequest(dev, number, false));
    journal.streamMode = 1;
    DeviceOutcome out;
    result = session.run(journal, out);
    // A label can be smaller than its minimum before it is laid out. expandedTo() takes the larger
    // value in each direction: 100x400 against a minimum of 200x200 gives 200x400.
    const svc::ReceiptPicture::Drawing drawing = picture.render(
        result, out.answer, codeImage, code, labelImage->size().expandedTo(labelImage->minimumSize()), name);
    if (drawing.keep) {
        // Only the copy on screen is reduced to black and white; save() receives the drawing
        // itself.
        labelImage->setPixmap(QPixmap::fromImage(drawing.canvas.convertToFormat(QImage::Format_Mono)));
        picture.save(drawing, file);
    }
    // Read after render() and save() have had their turn, so an error recorded by either can reach
    // the status line.
    m_receiptError = picture.error();
    return result;
}

QString CommandConsoleDialog::receiptFileBase()
{
    const QString folder = editDir->text();
    // A missing folder is reported and its field selected, but the file name is still built and
    // the journal read goes on. An empty field is not checked.
    if (!folder.isEmpty() && !QDir(folder).exists()) {
        critical(OutputFolder::missingText(folder));
        editDir->setFocus();
        editDir->selectAll();
    }
    return svc::receiptFileBase(folder, device());
}

void CommandConsoleDialog::on_btnDir_clicked()
{
    const QString chosen = chooser().folder(editDir->text());
    if (chosen.isEmpty())
        return;
    editDir->setText(chosen);
    setSetting(QStringLiteral("/Ejt/LastUsedFolder"), chosen, KeyScope::Program);
}

void CommandConsoleDialog::on_pushButtonOpenDir_clicked()
{
    OutputFolder folder;
    folder.attach(editDir, chooser());
    folder.setPath(editDir->text(), false);
    folder.open();
}
