/*
 * Reads the Ethiopian journal by number or by date, for one kind of document or all, to the
 * device's printer or into a folder. The constructor restores the stored choices and then fits the
 * folder row and the enabled fields to them, in that order. When a read is asked for, choice()
 * collects the range, the document and the destination, and the reader gets them together with the
 * format, the folder and the time. It talks to the device through the dialog's own exchange
 * functions, and the outcome is kept and shown if the read ran.
 */
#include "journal/ui/ejtreaddialog_et.h"

#include "journal/journalreaders.h"
#include "journal/ui/journalwindow.h"

#include <QCalendarWidget>
#include <QIntValidator>

EjtReadDialog_ET_EJT::EjtReadDialog_ET_EJT(const DialogHost &host) : DeviceDialog(host, QStringLiteral("Ejt"))
{
    setupUi(this);
    setUpFrame(FrameWidgets::named(this));
    m_output.attach(editEjtDir, chooser());
    // Bounds typing to 1 through 1000000 for both ends; that the first is not above the second is
    // not checked in this dialog.
    for (QLineEdit *number : {editFrom, editTo})
        number->setValidator(new QIntValidator(1, 1000000, this));
    // Relies on the form giving both date fields a calendar popup, as Qt returns no calendar
    // widget without one.
    for (QDateTimeEdit *date : {dateBeg, dateEnd})
        date->calendarWidget()->setFirstDayOfWeek(Qt::Monday);

    const auto empty = bind::EmptyText::GivesDefault;
    const QString one = QStringLiteral("1");
    QVector<SettingRow> settings{
        journalui::folderSetting(QStringLiteral("LastUsedFolder"), host, m_output, editEjtDir, labelTitle),
        bind::text(QStringLiteral("LastUsedNo1"), editFrom, one, empty),
        bind::text(QStringLiteral("LastUsedNo2"), editTo, one, empty),
        bind::pair(QStringLiteral("LastUsedShortReading"), radioShort, radioFull, true),
        bind::pair(QStringLiteral("LastUsedPrintOnDevice"), radioPrintOnDevice, radioReadToFile, false),
        bind::firstChecked({{QStringLiteral("LastUsedDateChecked"), radioDate},
                            {QStringLiteral("LastUsedNumberChecked"), radioNumber}}),
        bind::date(QStringLiteral("LastUsedDateReading1"), dateBeg),
        bind::date(QStringLiteral("LastUsedDateReading2"), dateEnd),
        bind::firstChecked({{QStringLiteral("LastUsedDocType1"), rbReadDocumentTypeAll},
                            {QStringLiteral("LastUsedDocType2"), rbReadDocumentTypeFiscal},
                            {QStringLiteral("LastUsedDocType3"), rbReadDocumentZReports},
                            {QStringLiteral("LastUsedDocType4"), radioFmReport},
                            {QStringLiteral("LastUsedDocType5"), radioNumberNonFiscal},
                            {QStringLiteral("LastUsedDocType6"), rbReadDocumentStorno}}),
    };
    bindSettings(settings);
    // Needed after the settings are bound: setting a radio button from code does not emit clicked,
    // so the output slots would not adapt the folder row.
    applyOutput();
    enableControls(true);
}

QList<QRadioButton *> EjtReadDialog_ET_EJT::documentTypes() const
{
    return {rbReadDocumentTypeAll, rbReadDocumentTypeFiscal, rbReadDocumentZReports,
            radioFmReport,         radioNumberNonFiscal,     rbReadDocumentStorno};
}

QList<journalui::RangeRow> EjtReadDialog_ET_EJT::rangeRows() const
{
    return {{radioNumber, editFrom, editTo}, {radioDate, dateBeg, dateEnd}};
}

void EjtReadDialog_ET_EJT::on_radioNumber_clicked()
{
    // Shares the row table with enableControls(), so a range added to rangeRows() is opened and
    // enabled along with the others.
    journalui::openRangeOf(rangeRows(), radioNumber);
}

void EjtReadDialog_ET_EJT::on_radioDate_clicked()
{
    journalui::openRangeOf(rangeRows(), radioDate);
}

// The folder row is for a read into a file only.
void EjtReadDialog_ET_EJT::applyOutput()
{
    const bool toFile = radioReadToFile->isChecked();
    for (QWidget *w : QList<QWidget *>{Label_EjtDir, editEjtDir, btnEjtDir, pushButtonOpenEjtDir})
        w->setVisible(toFile);
}

void EjtReadDialog_ET_EJT::on_radioPrintOnDevice_clicked()
{
    applyOutput();
}
void EjtReadDialog_ET_EJT::on_radioReadToFile_clicked()
{
    applyOutput();
}

void EjtReadDialog_ET_EJT::enableControls(bool on)
{
    // The range fields go through enableRanges() with their radio buttons, and are therefore left
    // out of the plain list below.
    journalui::enableRanges(rangeRows(), on);
    QList<QWidget *> rest{radioShort, radioFull, radioPrintOnDevice,   radioReadToFile,
                          editEjtDir, btnEjtDir, pushButtonOpenEjtDir, getLastError,
                          btnCancel,  btnEjtRead};
    for (QRadioButton *type : documentTypes())
        rest << type;
    for (QWidget *w : rest)
        w->setEnabled(on);
    // Stop is available exactly while the other controls are disabled.
    btnStop->setEnabled(!on);
}

jrn::et::Choice EjtReadDialog_ET_EJT::choice() const
{
    using jrn::et::Document;
    jrn::et::Choice c;
    // Neither range chosen reads by number.
    c.byDate = radioDate->isChecked();
    // Numbers and dates are both filled in; byDate tells which pair is meant. An empty number
    // field converts to 0.
    c.from = editFrom->text().toInt();
    c.to = editTo->text().toInt();
    c.fromDate = dateBeg->date();
    c.toDate = dateEnd->date();
    // The button for all documents has no row here, so when it is checked the loop finds nothing
    // and c.document keeps the default of Choice. A new document type needs a row here, one in
    // documentTypes() and a settings key.
    const QList<QPair<QRadioButton *, Document>> types{{rbReadDocumentTypeFiscal, Document::Fiscal},
                                                       {rbReadDocumentZReports, Document::ZReport},
                                                       {radioFmReport, Document::FmReport},
                                                       {radioNumberNonFiscal, Document::NonFiscal},
                                                       {rbReadDocumentStorno, Document::Refund}};
    for (const auto &t : types) {
        if (t.first->isChecked()) {
            c.document = t.second;
            break;
        }
    }
    c.print = radioPrintOnDevice->isChecked();
    return c;
}

void EjtReadDialog_ET_EJT::on_btnEjtRead_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    // Choice and folder are taken once, before the start, so the folder that is checked is also
    // the one the read gets.
    const jrn::et::Choice c = choice();
    const QString folder = editEjtDir->text();
    const journalui::ReadLines lines{labelTitle, labelStatus, lineSynCount, lineEditResult, progressBar};
    // A print on the device passes false as the last argument, as it needs no folder; a false
    // return ends the press with nothing sent.
    if (!journalui::readStarts(lines, m_output, folder, !c.print))
        return;
    JournalDialogWindow window([this](const QVector<DeviceRequest> &requests) { return exchange(requests); },
                               [this](const std::function<void(LocalWork &)> &work) { return runLocally(work); },
                               labelTitle, labelStatus, progressBar, chooser());
    // The setup is filled by position: choice, short format, folder, time. A change in the order
    // of its fields must be followed here.
    m_lastRead =
        jrn::et::readJournal({c, radioShort->isChecked(), folder, QDateTime::currentDateTime()}, device(), window);
    // A read that did not run leaves the result fields as readStarts() left them, though its
    // outcome is still stored.
    if (m_lastRead.ran)
        journalui::showRead(lines, m_lastRead);
}

void EjtReadDialog_ET_EJT::on_btnEjtDir_clicked()
{
    m_output.choose(editEjtDir->text());
}

void EjtReadDialog_ET_EJT::on_pushButtonOpenEjtDir_clicked()
{
    m_output.open();
}
