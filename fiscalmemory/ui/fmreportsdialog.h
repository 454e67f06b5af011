#pragma once
// The "FM Report" window: the device makes a fiscal-memory report by report
// numbers, dates, a month or (Romania) a template day, prints it itself or
// sends it to the PC as text or as signed files. Its form is
// fmrepdatesdialog.ui; the requests, the run and the transfer are
// fiscalmemory_io's.

#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmio/fmreports.h"
#include "link/ui/devicedialog.h"
#include "link/ui/outputfolder.h"
#include "ui_fmrepdatesdialog.h"

#include <QString>

class FmReportsDialog : public DeviceDialog, public Ui_FmRepDatesDialog
{
    Q_OBJECT
public:
    explicit FmReportsDialog(const DialogHost &host);
    ~FmReportsDialog() override;

    QString outputFolder() const { return m_output.path(); }
    // The folder and device part of every output file name, or "" once the
    // missing output folder has been reported.
    QString outputBaseName();
    // The window's choices as the request builder takes them.
    FmReportChoice choice() const;
    // The outcome of the last run.
    const FmReportOutcome &lastRun() const { return m_lastRun; }

public slots:
    void on_radioNumber_clicked();
    void on_radioDate_clicked();
    void on_radioMonth_clicked();
    void on_radioTemplate_clicked();
    void on_radioSimple_clicked();
    void on_radioSHA_clicked();
    void on_radioXML_clicked();
    void on_radioSDcard_clicked();
    void on_radioPrintOnDevice_clicked();
    void on_radioReadToFile_clicked();
    void on_btnDir_clicked();
    void on_pushButtonOpenDir_clicked();
    void on_btnOK_clicked();

protected:
    void enableControls(bool on) override;

private:
    Country country() const { return device().country; }
    // What the window offers for the device's country.
    const FmWindowRules &windowRules() const { return fmCountrySpec(device().country).window; }
    void rangeFields(bool numbers, bool dates, bool month, bool templ);
    FmReportDevice reportDevice() const;

    OutputFolder m_output;
    FmReportOutcome m_lastRun;
};
