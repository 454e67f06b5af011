#pragma once
// "Information about current day": one row per payment type of the device,
// named as the device names them (read before the dialog shows), then "Get"
// reads 110 "A" into the rows, the last Z record, the next document and
// invoice numbers and the last annual service date.
#include "link/ui/devicedialog.h"
#include "ui_dayinfodialog.h"

class QLineEdit;

class DayInfoDialog : public DeviceDialog, public Ui_DayInfoDialog
{
    Q_OBJECT
public:
    explicit DayInfoDialog(const DialogHost &host);

    int paymentRows() const { return int(m_paymentEdits.size()); }
    QLineEdit *paymentEdit(int i) const { return m_paymentEdits.value(i); }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void addPaymentRow(const QString &label);
    void showAnswer(const QByteArray &answer);

    int m_paymentCount = 0;
    QList<QLineEdit *> m_paymentEdits;
};
