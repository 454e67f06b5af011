#pragma once
// "Date and Time": the device's clock read (62) and set (61), or, in the
// service-date mode, the service date (193 "R", "P") with, on Romanian
// variant-9 devices, the warning days, the block flag and the service
// password. A password the device accepted is kept with the device until
// the program ends. After a Get that did not read a field, Set stays off
// until the user has given every field: the form never writes back a value
// it did not read.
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
    void enableControls(bool on) override;

private:
    // The fields Set writes; a field is known once read or given by the user.
    enum Field { Date = 1, WarnDays = 2, Block = 4, Password = 8 };
    int fieldsShown() const;
    void setKnown(int fields, bool known);
    void enableSet();
    bool allKnown() const { return (m_known & fieldsShown()) == fieldsShown(); }
    void showDate(const QDateTime &value);
    // The answer into the form; the fields it held.
    int showAnswer(QByteArray answer);

    bool m_serviceDateMode;
    bool m_serviceFields = false;
    bool m_getting = false;
    bool m_showing = false; // the form sets the date, not the user
    int m_known = Date | WarnDays | Block | Password;
};
