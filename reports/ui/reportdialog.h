#pragma once
// The frame of the report dialogs on DeviceDialog: "Print On Device" or "Read
// to a file", the output folder (remembered by the fiscal-memory and journal
// readers, chosen here, opened on the desktop) and one report run, printed or
// read into its named file and opened. A report dialog is its form, its
// report radios and the request each one sends.

#include "link/ui/devicedialog.h"
#include "link/ui/outputfolder.h"
#include "reports/reportrun.h"

class QRadioButton;

class ReportDialog : public DeviceDialog
{
    Q_OBJECT
public:
    explicit ReportDialog(const DialogHost &host);

    // Where the report files go: the remembered folder or the one chosen here.
    QString outputFolder() const { return m_output.path(); }
    // The outcome of the last report run, with the file it wrote.
    const rep::ReportOutcome &lastReport() const { return m_lastReport; }

public slots:
    void on_radioPrintOnDevice_clicked();
    void on_radioReadToFile_clicked();
    void on_btnDir_clicked();
    void on_pushButtonOpenDir_clicked();

protected:
    // Once the form is set up: the frame's widgets by their names, the given
    // controls off during a run, the report printed on the device with both
    // destination radios off, and the remembered folder.
    void setUpReportFrame(const QList<QWidget *> &controls);

    // A report that is always printed (a Z report): "Print On Device" chosen
    // and both destination radios off.
    void printOnly();
    // A report that may be read into a file, where the country allows it.
    void offerReading(bool readable);
    // The folder widgets only while the report is read into a file.
    void showDestination();
    bool readingToFile() const;

    // Sends the report: as it is when printed, else 153 first and the text
    // into its file, opened on the desktop.
    rep::ReportOutcome runReport(const rep::Report &report);

    // The window icon of the edition, given only with a window.
    void setEditionIcon(const char *firmOne, const char *otherFirms);

private:
    QRadioButton *m_print = nullptr;
    QRadioButton *m_read = nullptr;
    QList<QWidget *> m_folderWidgets;
    OutputFolder m_output;
    rep::ReportOutcome m_lastReport;
};
