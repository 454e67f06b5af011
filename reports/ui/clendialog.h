#pragma once
// "Receipt Report (By Customer)" (Tanzania): the journal of a period read
// with 195, one row per receipt ("Read") or per sold item ("Read Ex"), kept
// by buyer TIN and buyer name. The filters, the period and the report kind
// are remembered under "LastUsedTIN".
#include "link/ui/devicedialog.h"
#include "reports/receipts.h"
#include "ui_clendialog.h"

class ClenDialog : public DeviceDialog, public Ui_ClenDialog
{
    Q_OBJECT
public:
    explicit ClenDialog(const DialogHost &host);
    ~ClenDialog() override;

    bool itemReport() const { return m_reportType; }

public slots:
    void on_btnRead_clicked();
    void on_btnRead_Fendra_clicked();

private:
    quint16 readReceipts();
    void showHeaders();
    void showRows(const QList<QStringList> &rows);

    bool m_reportType = false; // false: a row per receipt; true: a row per item
    QStringList m_headerLabels;
};
