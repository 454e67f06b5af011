#pragma once
// "Read EJT from SD Card": the device's electronic journal read by number,
// refund or non-fiscal number, Z report or dates, printed on the device or
// brought into files in the chosen folder (journal/journalread.h does the
// read). Which modes, destinations and formats it offers is the country's
// (jrn::dialogRules); the choices are remembered under "Ejt".
#include "journal/journalread.h"
#include "journal/journalrequests.h"
#include "journal/ui/journalwindow.h"
#include "link/ui/devicedialog.h"
#include "link/ui/outputfolder.h"
#include "ui_ejtreaddialog2.h"

class EjtReadDialog2 : public DeviceDialog, public Ui_EjtReadDialog2
{
    Q_OBJECT
public:
    explicit EjtReadDialog2(const DialogHost &host);
    ~EjtReadDialog2() override;

    // The file name the dialog proposes now.
    QString defaultFileName() const;
    // The choices as a read takes them.
    jrn::JournalReadSetup readSetup() const;
    const jrn::JournalReadOutcome &lastRead() const { return m_lastRead; }

public slots:
    void on_radioNumber_clicked();
    void on_radioNumberRefund_clicked();
    void on_radioNumberNonFiscal_clicked();
    void on_radioZReport_clicked();
    void on_radioDate_clicked();
    void on_radioPrintOnDevice_clicked();
    void on_radioReadToFile_clicked();
    void on_checkExport_clicked();
    void on_btnEjtRead_clicked();
    void on_btnEjtDir_clicked();
    void on_pushButtonOpenEjtDir_clicked();

protected:
    void enableControls(bool on) override;

private:
    QList<journalui::RangeRow> modeRows() const;
    void enableRowOf(QRadioButton *radio);
    void applyDestination();
    void showRefundModes(bool shown);

    jrn::DialogRules m_rules;
    QSize m_designedMinimum;
    OutputFolder m_output;
    jrn::JournalReadOutcome m_lastRead;
};
