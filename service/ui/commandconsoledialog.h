#pragma once
// "Test Command": one command of any code with any data, on one link for the
// dialog's whole life (so "Send again" resends the last frame with its
// sequence number), and everything that crossed the line: the frame sent,
// the answer's data as text, the answer frame in hex and the result text
// with the six status bytes.
#include "link/ui/devicedialog.h"
#include "ui_commandconsoledialog.h"

class CommandConsoleDialog : public DeviceDialog, public Ui_CommandConsoleDialog
{
    Q_OBJECT
public:
    explicit CommandConsoleDialog(const DialogHost &host);

public slots:
    void on_btnSend_clicked();
    void on_btnClear_clicked();
    void on_btnDir_clicked();
    void on_pushButtonOpenDir_clicked();

protected:
    void exchangeStarts() override;

private:
    // The receipt of the QR read drawn from the journal (113, 195) on the
    // open session; what went wrong is said after the result text.
    quint16 receiptBranch(DeviceSession &session, const QByteArray &qrAnswer, const QString &typedNumber);
    QString receiptFileBase();

    QString m_receiptError;
};
