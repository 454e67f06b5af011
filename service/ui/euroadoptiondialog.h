#pragma once
// "Currency Parameter Information" of Bulgarian devices: which of the five
// currency parameters is in force, the dates of the four transitions, the
// rate, whether a Z report is needed and the last Z report without sales
// (201 "I", read by itself as the dialog opens). Its writes (the parameter,
// the rate, a transition date, erasing the dates) each send the clock
// request first and carry the CRC-32 of that answer frame as their guard;
// the form keeps their controls hidden or off.
#include "link/ui/devicedialog.h"
#include "ui_euroadoptiondialog.h"

#include <QFont>

class QButtonGroup;
class QDateEdit;
class QToolButton;

class EuroAdoptionDialog : public DeviceDialog, public Ui_EuroAdoptionDialog
{
    Q_OBJECT
public:
    explicit EuroAdoptionDialog(const DialogHost &host);

    QToolButton *zoneButton(int n) const;
    QDateEdit *dateEdit(int i) const; // transitions into 1..4 at 0..3, then the last Z report

public slots:
    void on_btnOK_clicked();
    bool SetToZone(int zone);
    void SetZoneDate(int zone, const QDate &date);
    void on_pushButton_SetCurrencyRate_clicked();
    void on_pushButton_Erase_clicked();

protected:
    void exchangeStarts() override;

private:
    // The clock request, then the write with its guard, on one opening.
    DeviceOutcome guardedWrite(char letter, const QByteArray &tail);
    void parseCurrencyInfo(const QByteArray &answer);
    void showTitle(const QByteArray &answer);
    void makeBold(int zone);
    void zoneClicked(int zone);

    QButtonGroup *m_zones = nullptr;
    QFont m_normal;
};
