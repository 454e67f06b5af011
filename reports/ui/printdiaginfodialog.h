#pragma once
// One fixed command on the device with its result: the diagnostic and tax
// rate printouts, the manual transfer, the verification of the device's
// parameters and the password reset. 173 may keep the device busy for long.
#include "link/ui/devicedialog.h"
#include "ui_printdiaginfodialog.h"

class PrintDiagInfoDialog : public DeviceDialog, public Ui_PrintDiagInfoDialog
{
    Q_OBJECT
public:
    // An empty button text keeps the form's "Print".
    PrintDiagInfoDialog(const DialogHost &host, int commandCode, const QString &commandData, const QString &title,
                        const QString &buttonText);

public slots:
    void on_btnOK_clicked();

private:
    int m_command;
    QByteArray m_data;
};
