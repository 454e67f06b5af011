#pragma once
// "Date and Time": the device's clock read (62) and set (61), or, in the
// service-date mode, the service date (193 "R", "P") with, on Romanian
// variant-9 devices, the warning days, the block flag and the service
// password. A password the device accepted is kept with the device until
// the program ends.
#include "link/ui/devicedialog.h"
#include "ui_datetimedialog.h"

class DateTimeDialog : public DeviceDialog, public Ui_DateTimeDialog
{
    Q_OBJECT
public:
    DateTimeDialog(const DialogHost &host, bool serviceDateMode);

    bool serviceFieldsShown() const { return m_serviceFields; }

public slots:
    void on_btnOK_clicked();
    void on_btnSet_clicked();

protected:
    void exchangeStarts() override;

private:
    void showAnswer(QByteArray answer);

    bool m_serviceDateMode;
    bool m_serviceFields = false;
    bool m_getting = false;
};
