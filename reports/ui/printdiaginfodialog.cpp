/*
 * Sends one command whose code and data are fixed when the dialog is made, so each press of OK
 * sends the same pair. The data is held as Latin-1, one byte per character.
 */
#include "reports/ui/printdiaginfodialog.h"

#include "reports/reportrun.h"

PrintDiagInfoDialog::PrintDiagInfoDialog(const DialogHost &host, int commandCode, const QString &commandData,
                                         const QString &title, const QString &buttonText)
    : DeviceDialog(host), m_command(commandCode), m_data(commandData.toLatin1())
{
    setupUi(this);
    setUpFrame(FrameWidgets::named(this, {getLastError, btnCancel, btnOK}));
    m_clearsStatusOnStart = true;
    setWindowTitle(title);
    if (!buttonText.isEmpty())
        btnOK->setText(buttonText);
}

void PrintDiagInfoDialog::on_btnOK_clicked()
{
    exchange(rep::printoutRequest(m_command, m_data));
}
