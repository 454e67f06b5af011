#pragma once
// "Read EJT from SD Card" of Bulgarian devices with the euro firmware: the
// journal by document number, Z-report number or dates, of a kind of
// documents, printed on the device or read into a file as short text, the
// device's extended text or CSV data (journal/journalreaders.h does the
// read). The choices are remembered under "EjtBG".
#include "journal/journalread.h"
#include "journal/journalrequests.h"
#include "journal/ui/journalwindow.h"
#include "link/ui/devicedialog.h"
#include "link/ui/outputfolder.h"
#include "ui_ejtreaddialogbg.h"

class EjtReadDialogBG : public DeviceDialog, public Ui_EjtReadDialogBG
{
    Q_OBJECT
public:
    explicit EjtReadDialogBG(const DialogHost &host);

    // The choices as a read takes them.
    jrn::bg::Choice choice() const;
    // What is missing of the choices, as the user is told; "" when none is.
    QString missingChoice() const;
    const jrn::JournalReadOutcome &lastRead() const { return m_lastRead; }

public slots:
    void on_radioNumber_clicked();
    void on_radioZReport_clicked();
    void on_radioDate_clicked();
    void on_rbReadDocumentTypeFiscal_clicked();
    void on_rbReadDocumentTypeService_clicked();
    void on_rbReadDocumentTypeAll_clicked();
    void on_radioPrintOnDevice_clicked();
    void on_radioReadToFile_clicked();
    void on_btnEjtRead_clicked();
    void on_btnEjtDir_clicked();
    void on_pushButtonOpenEjtDir_clicked();

protected:
    void enableControls(bool on) override;

private:
    QList<journalui::RangeRow> rangeRows() const;
    journalui::ReadLines readLines() const;
    QList<QRadioButton *> fiscalKinds() const;
    QList<QRadioButton *> serviceKinds() const;
    void enableRangeOf(QRadioButton *radio);
    void applyReceiptsType();
    void applyDestination();

    OutputFolder m_output;
    jrn::JournalReadOutcome m_lastRead;
};
