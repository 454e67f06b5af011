#pragma once
// "Service Fill Records": how many Z-report and CMOS-error records and
// journal lines the device still has free (209), and the chosen area filled
// until the typed count is left free. It stores nothing.
#include "journal/journalfill.h"
#include "link/ui/devicedialog.h"
#include "ui_ejtfilldialog.h"

class EjtFillDialog : public DeviceDialog, public Ui_EjtFillDialog
{
    Q_OBJECT
public:
    explicit EjtFillDialog(const DialogHost &host);

    // The answer's fields in their widgets.
    void showFillAnswer(const QByteArray &answer);

public slots:
    void on_btnOK_clicked();
    void on_btnWrite_clicked();

protected:
    void enableControls(bool on) override;

private:
    struct AreaRow
    {
        QRadioButton *radio;
        QLineEdit *count;
        jrn::fill::Area area;
    };
    QList<AreaRow> areaRows() const;
    void choose(QRadioButton *radio);
    void send(DeviceRequest request);
};
