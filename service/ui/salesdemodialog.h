#pragma once
// "Sales Demo NAP": a whole demonstration sale of one or two articles under
// a unique sale number. Printed on the device it ends with the closed
// receipt; otherwise it is an eShop sale whose receipt is read back from
// the journal and saved as a picture with its QR code. A step that fails is
// said in a message and in the status line, and a receipt it leaves open on
// the device is said as well. The sale number moves on with every closed
// receipt and is kept at once.
#include "link/ui/devicedialog.h"
#include "ui_salesdemodialog.h"

class SalesDemoDialog : public DeviceDialog, public Ui_SalesDemoDialog
{
    Q_OBJECT
public:
    explicit SalesDemoDialog(const DialogHost &host);

    int lastSellNo() const { return m_lastSellNo; }
    // The device number, "-OP01-" and the sale number in at least 7 digits.
    QString uniqueSaleNumber() const;
    // The file the last sale's picture went to; empty when none was saved.
    QString lastPicture() const { return m_picture; }

public slots:
    void on_btnSell_clicked();
    void on_btnDir_clicked();

private:
    // The sale on the open session: "" when it went through, else why not.
    QString sell(DeviceSession &session, bool printOnDevice, bool *receiptLeftOpen);
    QString receiptFileBase() const;

    int m_lastSellNo = 1;
    QString m_picture;
};
