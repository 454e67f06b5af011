#pragma once
// "Read EJT from SD Card" of Ethiopian partner-edition devices: the journal
// by document number or dates, of one kind of documents, printed on the
// device or read into a data file (short or extended text) with its SHA-1
// in a digest file beside it (journal/journalreaders.h does the read). The
// choices are remembered under "Ejt".
#include "journal/journalread.h"
#include "journal/journalrequests.h"
#include "journal/ui/journalwindow.h"
#include "link/ui/devicedialog.h"
#include "link/ui/outputfolder.h"
#include "ui_ejtreaddialog_et.h"

class EjtReadDialog_ET_EJT : public DeviceDialog, public Ui_EjtReadDialog_ET_EJT
{
    Q_OBJECT
public:
    explicit EjtReadDialog_ET_EJT(const DialogHost &host);

    // The choices as a read takes them.
    jrn::et::Choice choice() const;
    const jrn::JournalReadOutcome &lastRead() const { return m_lastRead; }

public slots:
    void on_radioNumber_clicked();
    void on_radioDate_clicked();
    void on_radioPrintOnDevice_clicked();
    void on_radioReadToFile_clicked();
    void on_btnEjtRead_clicked();
    void on_btnEjtDir_clicked();
    void on_pushButtonOpenEjtDir_clicked();

protected:
    void enableControls(bool on) override;

private:
    QList<journalui::RangeRow> rangeRows() const;
    QList<QRadioButton *> documentTypes() const;
    void applyOutput();

    OutputFolder m_output;
    jrn::JournalReadOutcome m_lastRead;
};
