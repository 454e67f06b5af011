/*
 * Turns the checked buttons and fields of a journal read into one jrn::bg::Choice and runs that
 * read with the frame's exchange and local work. The range rows and the two lists of kinds are the
 * shared tables from which the slots, enableControls and missingChoice work, so a button moved
 * between them changes what is offered and what is asked for. A read first clears the old lines
 * and tests the folder, then looks for a missing choice, and only then reaches the device. Its
 * outcome stays in m_lastRead after the lines are shown.
 */
#include "journal/ui/ejtreaddialogbg.h"

#include "journal/journalreaders.h"
#include "journal/ui/journalwindow.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QIntValidator>

#include <algorithm>

namespace {

// Buttons of one group set in turn: the last one stored as checked stays.
SettingRow lastChecked(const QList<QPair<QString, QAbstractButton *>> &buttons, const QList<bool> &defaults)
{
    SettingRow row;
    // Both lists are captured by value because the row is used after this function has returned.
    // They are matched by index, so defaults needs one entry for each button, in the same order.
    // Restoring only ever checks a button and leaves it to Qt's exclusive grouping to uncheck the
    // others.
    row.restore = [buttons, defaults](const SettingsStore &store) {
        for (int i = 0; i < buttons.size(); ++i)
            if (store.read(buttons[i].first, defaults[i]).toBool())
                buttons[i].second->setChecked(true);
    };
    row.save = [buttons](const SettingsStore &store) {
        for (const auto &b : buttons)
            store.write(b.first, b.second->isChecked());
    };
    return row;
}

} // namespace

EjtReadDialogBG::EjtReadDialogBG(const DialogHost &host) : DeviceDialog(host, QStringLiteral("EjtBG"))
{
    // The form's widgets exist only from here on; the frame, the output folder and the validators
    // below all take pointers to them.
    setupUi(this);
    setUpFrame(FrameWidgets::named(this));
    m_output.attach(editEjtDir, chooser());
    // Document numbers run from 1 to 99999999, which fits the int that choice() converts them to.
    for (QLineEdit *number : {editFrom, editTo})
        number->setValidator(new QIntValidator(1, 99999999, this));
    for (QDateTimeEdit *date : {dateBeg, dateEnd})
        date->calendarWidget()->setFirstDayOfWeek(Qt::Monday);

    const auto empty = bind::EmptyText::GivesDefault;
    const QString one = QStringLiteral("1");
    QVector<SettingRow> settings{
        journalui::folderSetting(QStringLiteral("LastUsedFolder"), host, m_output, editEjtDir, labelTitle),
        bind::text(QStringLiteral("LastUsedNo1"), editFrom, one, empty),
        bind::text(QStringLiteral("LastUsedNo2"), editTo, one, empty),
        bind::text(QStringLiteral("LastUsedRepNo1"), editFromZReport, one, empty),
        bind::text(QStringLiteral("LastUsedRepNo2"), editToZReport, one, empty),
        bind::date(QStringLiteral("LastUsedDateReading1"), dateBeg),
        bind::date(QStringLiteral("LastUsedDateReading2"), dateEnd),
        bind::pair(QStringLiteral("LastUsedPrintOnDevice"), radioPrintOnDevice, radioReadToFile, false),
        bind::firstChecked({{QStringLiteral("LastUsedDateChecked"), radioDate},
                            {QStringLiteral("LastUsedNumberChecked"), radioNumber, true},
                            {QStringLiteral("LastUsedReportChecked"), radioZReport}}),
        bind::firstChecked({{QStringLiteral("LastUsedDocTypeFiscalChecked"), rbReadDocumentTypeFiscal},
                            {QStringLiteral("LastUsedDocTypeServiceChecked"), rbReadDocumentTypeService},
                            {QStringLiteral("LastUsedDocTypeAll"), rbReadDocumentTypeAll, true}}),
        lastChecked({{QStringLiteral("LastUsedDocTypeFiscalSaleChecked"), rbReadDocumentSale},
                     {QStringLiteral("LastUsedDocTypeFiscalStornoChecked"), rbReadDocumentStorno},
                     {QStringLiteral("LastUsedDocTypeFiscalAllChecked"), rbReadDocumentAll},
                     {QStringLiteral("LastUsedDocTypeServiceRaChecked"), rbRA_Operation},
                     {QStringLiteral("LastUsedDocTypeServiceZReportChecked"), rbZReport},
                     {QStringLiteral("LastUsedDocTypeServiceXReportChecked"), rbXReport},
                     {QStringLiteral("LastUsedDocTypeServiceOperationsChecked"), rbServiceOperations}},
                    {true, false, false, false, true, false, false}),
        lastChecked({{QStringLiteral("LastUsedShortReading"), radioShort},
                     {QStringLiteral("LastUsedFullReading"), radioFull},
                     {QStringLiteral("LastUsedExportToDoc"), checkExport}},
                    {true, false, false}),
    };
    bindSettings(settings);
    // Both calls work from the buttons checked at this moment. Checking a button in code emits no
    // clicked signal, so the slots would not bring the enabled state into line by themselves.
    applyReceiptsType();
    enableControls(true);
}

QList<journalui::RangeRow> EjtReadDialogBG::rangeRows() const
{
    return {
        {radioDate, dateBeg, dateEnd}, {radioZReport, editFromZReport, editToZReport}, {radioNumber, editFrom, editTo}};
}

QList<QRadioButton *> EjtReadDialogBG::fiscalKinds() const
{
    // The Z reports belong to the fiscal kinds here, although their setting's key speaks of the
    // service type. The table in choice() counts on these four being its first four entries.
    return {rbReadDocumentSale, rbReadDocumentStorno, rbReadDocumentAll, rbZReport};
}

QList<QRadioButton *> EjtReadDialogBG::serviceKinds() const
{
    return {rbRA_Operation, rbXReport, rbServiceOperations};
}

void EjtReadDialogBG::enableRangeOf(QRadioButton *radio)
{
    journalui::openRangeOf(rangeRows(), radio);
}

void EjtReadDialogBG::on_radioNumber_clicked()
{
    enableRangeOf(radioNumber);
}
void EjtReadDialogBG::on_radioZReport_clicked()
{
    enableRangeOf(radioZReport);
}
void EjtReadDialogBG::on_radioDate_clicked()
{
    enableRangeOf(radioDate);
}

// The kinds of the receipts type chosen are offered, the others not.
void EjtReadDialogBG::applyReceiptsType()
{
    // With the type for all documents both loops disable their kinds. The kind checked before
    // stays checked, so it is back in force when its type is chosen again.
    for (QRadioButton *kind : fiscalKinds())
        kind->setEnabled(rbReadDocumentTypeFiscal->isChecked());
    for (QRadioButton *kind : serviceKinds())
        kind->setEnabled(rbReadDocumentTypeService->isChecked());
}

void EjtReadDialogBG::on_rbReadDocumentTypeFiscal_clicked()
{
    applyReceiptsType();
}
void EjtReadDialogBG::on_rbReadDocumentTypeService_clicked()
{
    applyReceiptsType();
}
void EjtReadDialogBG::on_rbReadDocumentTypeAll_clicked()
{
    applyReceiptsType();
}

// The formats and the folder matter only for a read into a file.
void EjtReadDialogBG::applyDestination()
{
    // The test of busy() keeps a change of destination from opening these controls in the middle
    // of a run, when enableControls has closed them.
    const bool toFile = !radioPrintOnDevice->isChecked();
    for (QWidget *w : QList<QWidget *>{radioShort, radioFull, checkExport, groupBox_FileLocation})
        w->setEnabled(toFile && !busy());
}

void EjtReadDialogBG::on_radioPrintOnDevice_clicked()
{
    applyDestination();
}
void EjtReadDialogBG::on_radioReadToFile_clicked()
{
    applyDestination();
}

void EjtReadDialogBG::enableControls(bool on)
{
    journalui::enableRanges(rangeRows(), on);
    radioPrintOnDevice->setEnabled(on);
    radioReadToFile->setEnabled(on);
    // Enabling a parent does not enable children that were disabled on their own, so a kind inside
    // this box that applyReceiptsType closed stays closed after a run.
    groupBox_ReadDocumentType->setEnabled(on);
    for (QWidget *w : QList<QWidget *>{getLastError, btnCancel, btnEjtRead})
        w->setEnabled(on);
    // Stop is the one control here that works the other way round: open during a run and closed
    // otherwise.
    btnStop->setEnabled(!on);
    const bool toFile = !radioPrintOnDevice->isChecked();
    // The same rule as applyDestination, with the argument in place of busy() to tell whether
    // controls may open.
    for (QWidget *w : QList<QWidget *>{radioShort, radioFull, checkExport, groupBox_FileLocation})
        w->setEnabled(on && toFile);
}

jrn::bg::Choice EjtReadDialogBG::choice() const
{
    using namespace jrn::bg;
    Choice c;
    // An empty or unreadable number field gives 0 through toInt. A date range leaves from and to
    // untouched, while the two dates are filled in for whichever range is chosen.
    if (radioNumber->isChecked()) {
        c.range = Range::Number;
        c.from = editFrom->text().toInt();
        c.to = editTo->text().toInt();
    } else if (radioZReport->isChecked()) {
        c.range = Range::ZReport;
        c.from = editFromZReport->text().toInt();
        c.to = editToZReport->text().toInt();
    } else if (radioDate->isChecked()) {
        c.range = Range::Date;
    }
    c.fromDate = dateBeg->date();
    c.toDate = dateEnd->date();
    const QList<QPair<QRadioButton *, Document>> kinds{
        {rbReadDocumentSale, Document::Sale},
        {rbReadDocumentStorno, Document::Refund},
        {rbReadDocumentAll, Document::AllFiscal},
        {rbZReport, Document::ZReports},
        {rbRA_Operation, Document::RaPoOperations},
        {rbXReport, Document::XReports},
        {rbServiceOperations, Document::ServiceOperations},
    };
    if (rbReadDocumentTypeAll->isChecked())
        c.document = Document::All;
    // The loop ends as soon as a document is set, so the type for all documents, handled above,
    // skips it altogether. With the fiscal type and rbReadDocumentStorno checked, entry 0 is
    // offered but unchecked, entry 1 gives Refund, and entry 2 is not looked at.
    for (int i = 0; i < kinds.size() && c.document == Document::None; ++i) {
        // Entries 0 to 3 count only under the fiscal type and 4 to 6 only under the service type.
        // Without this a kind left checked under the other type could be taken. A new entry has to
        // go into its own part of the table, and the 4 must follow.
        const bool offered = i < 4 ? rbReadDocumentTypeFiscal->isChecked() : rbReadDocumentTypeService->isChecked();
        if (offered && kinds[i].first->isChecked())
            c.document = kinds[i].second;
    }
    // Printing overrides the format buttons, whose checked state is kept while they are disabled.
    // Among the formats the extended one is asked first, then export, and short is what remains.
    if (radioPrintOnDevice->isChecked())
        c.output = Output::Print;
    else
        c.output = radioFull->isChecked() ? Output::Extended
            : checkExport->isChecked()    ? Output::Export
                                          : Output::Short;
    return c;
}

QString EjtReadDialogBG::missingChoice() const
{
    QList<QRadioButton *> list;
    const auto noneChecked = [](const QList<QRadioButton *> &buttons) {
        return std::none_of(buttons.begin(), buttons.end(), [](QRadioButton *b) { return b->isChecked(); });
    };
    // Export counts only for a read into a file, as a checked export button means nothing while
    // printing.
    const bool exportRows = !radioPrintOnDevice->isChecked() && checkExport->isChecked();
    // Export is accepted with the fiscal type only. Under another type just the button for all
    // fiscal documents is named, even when a service kind is checked. Under the fiscal type the
    // next branch still asks for a kind.
    if (exportRows && !rbReadDocumentTypeFiscal->isChecked())
        list = {rbReadDocumentAll};
    else if (rbReadDocumentTypeFiscal->isChecked() && noneChecked(fiscalKinds()))
        list = {rbReadDocumentSale, rbReadDocumentStorno, rbZReport, rbReadDocumentAll};
    else if (rbReadDocumentTypeService->isChecked() && noneChecked(serviceKinds()))
        list = serviceKinds();
    if (list.isEmpty())
        return QString();
    QStringList texts;
    for (QRadioButton *b : list)
        texts << b->text();
    // The sentence is looked up in the context of EjtReadDialog2, so its translation has to be
    // filed there. Two buttons labelled A and B give a blank line, then "- A" and "- B." on lines
    // of their own.
    return QCoreApplication::translate("EjtReadDialog2", "Please, select one of the") + QStringLiteral(":\n\n- ")
        + texts.join(QStringLiteral("\n- ")) + QLatin1Char('.');
}

void EjtReadDialogBG::on_btnEjtRead_clicked()
{
    // A click without a device, or during a run, changes nothing, not even the lines of the last
    // read.
    if (!device().hasDevice() || busy())
        return;
    const bool print = radioPrintOnDevice->isChecked();
    const QString folder = editEjtDir->text();
    // This comes before the question of a missing choice, so old results are gone even when the
    // read is then refused.
    if (!journalui::readStarts(readLines(), m_output, folder, !print))
        return;
    const QString missing = missingChoice();
    if (!missing.isEmpty()) {
        information(missing);
        return;
    }
    // The window lives on the stack for this one read and reaches the frame through lambdas
    // holding this, so nothing may keep it beyond readJournal.
    JournalDialogWindow window([this](const QVector<DeviceRequest> &requests) { return exchange(requests); },
                               [this](const std::function<void(LocalWork &)> &work) { return runLocally(work); },
                               labelTitle, labelStatus, progressBar, chooser());
    m_lastRead = jrn::bg::readJournal({choice(), folder, QDateTime::currentDateTime()}, device(), window);
    // A read that did not run replaces m_lastRead too, but the bar, status and result are left as
    // they stand.
    if (m_lastRead.ran)
        journalui::showRead(readLines(), m_lastRead);
}

journalui::ReadLines EjtReadDialogBG::readLines() const
{
    return {labelTitle, labelStatus, lineSynCount, lineEditResult, progressBar};
}

void EjtReadDialogBG::on_btnEjtDir_clicked()
{
    m_output.choose(editEjtDir->text());
}

void EjtReadDialogBG::on_pushButtonOpenEjtDir_clicked()
{
    m_output.open();
}
