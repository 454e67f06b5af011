#pragma once
// "Annual Service": the free records, the date of the last annual service
// and the special status (210), and the renewal with the service code,
// which the settings keep ("KLUPT" unless they name another).
#include "link/ui/devicedialog.h"
#include "ui_annualservicedialog.h"

class AnnualServiceDialog : public DeviceDialog, public Ui_AnnualServiceDialog
{
    Q_OBJECT
public:
    explicit AnnualServiceDialog(const DialogHost &host);

    QByteArray serviceCode() const { return m_serviceCode; }

public slots:
    void on_btnOK_clicked();
    void on_btnWrite_clicked();

private:
    void run(const QByteArray &data);
    void showServiceAnswer(const QByteArray &answer);

    QByteArray m_serviceCode;
};
