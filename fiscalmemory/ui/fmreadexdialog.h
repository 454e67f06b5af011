#pragma once
// The "Read FM" window: reads the device's fiscal memory (or a dump file),
// shows the lines of its country's parser, saves them as text and prints
// them in one to four columns a page. Its form is fmrepnumsdialog.ui; the
// reading, parsing, files and print layout are fiscalmemory_io's.

#include "fiscalmemory/fmio/fmparse.h"
#include "link/ui/devicedialog.h"
#include "link/ui/outputfolder.h"
#include "ui_fmrepnumsdialog.h"

#include <QString>

class FmResultModel;
class QAction;

class FmReadExDialog : public DeviceDialog, public Ui_FmRepNumsDialog
{
    Q_OBJECT
public:
    explicit FmReadExDialog(const DialogHost &host);
    ~FmReadExDialog() override;

    int lineWidth() const { return m_lineWidth; }
    QString outputFolder() const { return m_output.path(); }
    QString reportSuffix() const { return m_reportSuffix; }
    FmResultModel *results() const { return m_results; }
    QAction *printAction() const { return m_printAction; }
    QAction *saveAction() const { return m_saveAction; }

    // The default output name without extension, or "" once the missing
    // output folder has been reported.
    QString defaultFileName();

public slots:
    void on_radioNumber_clicked();
    void on_radioDate_clicked();
    void on_radioMonth_clicked();
    void on_btnClear_clicked();
    void on_btnSave_clicked();
    void on_btnPrint_clicked();
    void on_btnEjtDir_clicked();
    void on_pushButtonOpenEjtDir_clicked();
    void on_btnOK_clicked();
    void on_btnParseFmFromFile_clicked();

protected:
    void enableControls(bool on) override;

private:
    // The device as the parser is told of it, with the chain's start the
    // country's settings may hold.
    FmDeviceFacts parserFacts() const;
    // The country's parser makes a periodic report of the window's criteria.
    bool polish() const;
    FmPolishChoice polishChoice() const;
    // Parses as the window's own work; false when it was stopped.
    bool parseAndShow(FmParseJob job, bool resizeColumns);
    void fileParseFailed(const QString &path, int error);

    FmResultModel *m_results = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_saveAction = nullptr;
    int m_lineWidth = 48;
    OutputFolder m_output;
    QString m_reportSuffix;
};
