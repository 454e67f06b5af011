#pragma once
// "Client QR Barcode Info": whether receipts print the client QR code, the
// ordered fields it holds and its two comment lines, read when the dialog
// opens and written back on Set.

#include "link/ui/devicedialog.h"
#include "settings/receiptqr.h"

#include <QIcon>

#include "ui_specialqrcodedialog.h"

class SpecialQrCodeDialog : public DeviceDialog
{
    Q_OBJECT
public:
    explicit SpecialQrCodeDialog(const DialogHost &host);
    ~SpecialQrCodeDialog() override;

private slots:
    void on_pushButtonAdd_clicked();
    void on_pushButtonApply_clicked();
    void on_pushButtonRemove_clicked();
    void on_btnGet_clicked();
    void on_btnSet_clicked();

private:
    void enableControls(bool on) override;
    // The form from the template: the box, the lines, the rows and the marks.
    void showTemplate();
    void showFields();
    void selectRow(int row);
    int firstSelectedRow() const;

    Ui::SpecialQrCodeDialog m_ui;
    qr::Template m_template;
    QIcon m_used;
    QIcon m_unused;
    // 85 is a command the device lacks: only Close stays usable.
    bool m_unsupported = false;
};
