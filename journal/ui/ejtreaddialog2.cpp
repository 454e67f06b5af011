/*
 * Lets the user choose what part of the journal to read and where it goes, then runs the read and
 * shows its outcome. The constructor takes the country's rules first, since the hiding of widgets,
 * the stored settings and applyDestination() all depend on them. Restoring the settings sets the
 * radio buttons, and the destination then decides which rows are visible. On a press of the read
 * button readSetup() turns the widgets into plain values, and the read works from those through a
 * window object that lends it the dialog's exchange and progress fields.
 */
#include "journal/ui/ejtreaddialog2.h"

#include "forms/icons.h"
#include "journal/journalnames.h"
#include "journal/journalrequests.h"
#include "journal/ui/journalwindow.h"

#include <QCalendarWidget>
#include <QIntValidator>

namespace {
// Paired by position with the numbers array in the constructor: index 0, LastUsedNo1, belongs to
// editFrom and index 6, LastUsedRepNo1, to editFromZReport. Reordering one list alone would
// restore values into the wrong fields.
const char *const numberKeys[] = {"LastUsedNo1",       "LastUsedNo2",          "LastUsedRefundNo1",
                                  "LastUsedRefundNo2", "LastUsedNonFiscalNo1", "LastUsedNonFiscalNo2",
                                  "LastUsedRepNo1",    "LastUsedRepNo2"};
} // namespace

EjtReadDialog2::EjtReadDialog2(const DialogHost &host) : DeviceDialog(host, QStringLiteral("Ejt"))
{
    setupUi(this);
    // Taken before the dialog changes its own minimum. applyDestination() starts from this size
    // each time, so the minimum can shrink again when fewer rows are shown.
    m_designedMinimum = minimumSize();
    // The form names the picture; the program draws it.
    btnEjtDir->setIcon(programIcon(QStringLiteral(":/images/images/fileopen.png")));
    setUpFrame(FrameWidgets::named(this));
    m_rules = jrn::dialogRules(device());
    m_statusNeedsFiscalized = jrn::countryRow(device()).fiscalizedOnly;
    const bool window = host.window != nullptr;
    m_output.attach(editEjtDir, chooser());

    if (m_rules.typedFileName)
        editEjtFilename->setText(defaultFileName());
    else
        editEjtFilename->hide();
    QLineEdit *const numbers[] = {editFrom,          editTo,          editRefundFrom,  editRefundTo,
                                  editNonFiscalFrom, editNonFiscalTo, editFromZReport, editToZReport};
    // Indexes 0 to 5 are the receipt, refund and non-fiscal numbers; the two Z report fields at 6
    // and 7 get no validator here.
    for (int i = 0; i < 6; ++i)
        numbers[i]->setValidator(new QIntValidator(1, 99999999, this));
    labelTitle->clear();
    if (m_rules.typedFileName) {
        radioShort->hide();
        radioFull->hide();
        // With the pair hidden, the short format is set here and its stored value is not read
        // below, so readSetup() gives shortFormat as true.
        radioShort->setChecked(true);
    }
    if (!m_rules.refunds || !window || !device().isFirm(Firm::Own))
        rbReadDocumentStorno->hide();
    if (!m_rules.receiptTypes)
        groupBox_ReadDocumentType->hide();
    if (!m_rules.zReport) {
        radioZReport->hide();
        frame_ZReports->hide();
    }
    if (!m_rules.refunds)
        showRefundModes(false);
    if (m_rules.fiscalNumber)
        radioNumber->setText(tr("By Fiscal number"));

    const auto empty = bind::EmptyText::GivesDefault;
    QVector<SettingRow> settings{
        journalui::folderSetting(QStringLiteral("/Ejt/LastUsedFolder"), host, m_output, editEjtDir, labelTitle),
    };
    for (int i = 0; i < 8; ++i)
        settings << bind::text(QLatin1String(numberKeys[i]), numbers[i], QStringLiteral("1"), empty);
    settings << bind::pair(QStringLiteral("LastUsedShortReading"), radioShort, radioFull, true)
                    .readWhen(!m_rules.typedFileName);
    // The export's choices are written only while they are shown.
    settings << bind::check(QStringLiteral("LastUsedExportToDoc"), checkExport, false)
                    .readWhen(m_rules.receiptTypes)
                    .writtenWhile([this] { return checkExport->isVisibleTo(this); });
    SettingRow documentType;
    // CSV is asked first and wins if both keys are stored as true; with neither, the form's own
    // choice stays.
    documentType.restore = [this](const SettingsStore &store) {
        if (store.read(QStringLiteral("LastUsedExportToCsv"), false).toBool())
            rbCsv->setChecked(true);
        else if (store.read(QStringLiteral("LastUsedExportToExcel"), false).toBool())
            rbXls->setChecked(true);
    };
    documentType.save = [this](const SettingsStore &store) {
        // The key of a hidden format is not written, so its stored value survives.
        if (rbCsv->isVisibleTo(this))
            store.write(QStringLiteral("LastUsedExportToCsv"), rbCsv->isChecked());
        if (rbXls->isVisibleTo(this))
            store.write(QStringLiteral("LastUsedExportToExcel"), rbXls->isChecked());
    };
    settings << documentType.readWhen(m_rules.receiptTypes);
    // Where the dialog starts is the country's; some remember it.
    SettingRow destination;
    destination.restore = [this](const SettingsStore &store) {
        using Destination = jrn::DialogRules::Destination;
        // The stored choice counts for Remembered alone; the other two cases set their button
        // whatever the store holds.
        switch (m_rules.destination) {
        case Destination::PrintOnly: radioPrintOnDevice->setChecked(true); break;
        case Destination::Remembered:
            (store.read(QStringLiteral("LastUsedPrintOnDevice"), false).toBool() ? radioPrintOnDevice : radioReadToFile)
                ->setChecked(true);
            break;
        case Destination::ReadToFile: radioReadToFile->setChecked(true); break;
        }
        // setChecked() does not emit clicked, so the slots that adapt the rows do not run by
        // themselves.
        applyDestination();
    };
    destination.save = [this](const SettingsStore &store) {
        store.write(QStringLiteral("LastUsedPrintOnDevice"), radioPrintOnDevice->isChecked());
    };
    settings << destination;
    // The first mode remembered; by number where there are no Z reports,
    // by report where there are no refund modes.
    const QPair<QString, QRadioButton *> modes[] = {
        {QStringLiteral("LastUsedDateChecked"), radioDate},
        {QStringLiteral("LastUsedNumberChecked"), radioNumber},
        {QStringLiteral("LastUsedReportChecked"), radioZReport},
        {QStringLiteral("LastUsedNumberRefundChecked"), radioNumberRefund},
        {QStringLiteral("LastUsedNumberNonFiscalChecked"), radioNumberNonFiscal},
    };
    SettingRow mode;
    // Takes the first mode that is stored as true or has its fallback set. With nothing stored and
    // no Z reports, date gives false and number is taken at index 1. With Z reports but no refund
    // modes, indexes 0 and 1 give false and the report is taken at index 2. With both kinds
    // offered and nothing stored, no button is touched. The lambda holds its own copy of modes and
    // so does not depend on the constructor's local array.
    mode.restore = [this, modes](const SettingsStore &store) {
        const bool fallback[] = {false, !m_rules.zReport, !m_rules.refunds, false, false};
        for (int i = 0; i < 5; ++i) {
            if (store.read(modes[i].first, false).toBool() || fallback[i]) {
                modes[i].second->setChecked(true);
                return;
            }
        }
    };
    mode.save = [modes](const SettingsStore &store) {
        // All five keys are written, so the mode chosen last time turns false; otherwise restore
        // could stop at the older one.
        for (const auto &m : modes)
            store.write(m.first, m.second->isChecked());
    };
    settings << mode << bind::date(QStringLiteral("LastUsedDateReading1"), dateBeg)
             << bind::date(QStringLiteral("LastUsedDateReading2"), dateEnd);
    bindSettings(settings);

    // Qt gives a calendar widget only to a date field with its calendar popup switched on, so the
    // form must keep that property for both fields.
    for (QDateTimeEdit *date : {dateBeg, dateEnd})
        date->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    // Being hidden also makes documentType.save skip the Excel key.
    rbXls->hide();
    enableControls(true);
}

EjtReadDialog2::~EjtReadDialog2() = default;

QList<journalui::RangeRow> EjtReadDialog2::modeRows() const
{
    return {{radioNumber, editFrom, editTo},
            {radioNumberRefund, editRefundFrom, editRefundTo},
            {radioNumberNonFiscal, editNonFiscalFrom, editNonFiscalTo},
            {radioZReport, editFromZReport, editToZReport},
            {radioDate, dateBeg, dateEnd}};
}

void EjtReadDialog2::enableRowOf(QRadioButton *radio)
{
    journalui::openRangeOf(modeRows(), radio);
}

void EjtReadDialog2::on_radioNumber_clicked()
{
    enableRowOf(radioNumber);
}
void EjtReadDialog2::on_radioNumberRefund_clicked()
{
    enableRowOf(radioNumberRefund);
}
void EjtReadDialog2::on_radioNumberNonFiscal_clicked()
{
    enableRowOf(radioNumberNonFiscal);
}
void EjtReadDialog2::on_radioZReport_clicked()
{
    enableRowOf(radioZReport);
}
void EjtReadDialog2::on_radioDate_clicked()
{
    enableRowOf(radioDate);
}

void EjtReadDialog2::showRefundModes(bool shown)
{
    for (QWidget *w : {static_cast<QWidget *>(radioNumberRefund), static_cast<QWidget *>(frame_NumbersRefund),
                       static_cast<QWidget *>(radioNumberNonFiscal), static_cast<QWidget *>(frame_NumbersNonFiscal)})
        w->setVisible(shown);
}

void EjtReadDialog2::applyDestination()
{
    // The print button alone decides: anything but a checked print button is laid out as a read
    // into a file.
    const bool print = radioPrintOnDevice->isChecked();
    const bool exportShown = !print && m_rules.exportWhenReading;
    checkExport->setVisible(exportShown);
    groupBox_DocumentType->setVisible(exportShown);
    if (m_rules.exportWhenReading) {
        // The refund and non-fiscal documents are read into a file only.
        const bool wasRefund = radioNumberRefund->isChecked() || radioNumberNonFiscal->isChecked();
        showRefundModes(!print);
        if (print && wasRefund) {
            // The refund rows have just been hidden, so the choice moves to dates. The slot is
            // called by hand to open the date range, because setChecked() does not emit clicked.
            radioDate->setChecked(true);
            on_radioDate_clicked();
        }
    }
    if (!m_rules.modesWhenPrinting) {
        for (QWidget *w :
             QList<QWidget *>{groupBox_ReadingType, frame_Numbers, frame_NumbersRefund, frame_NumbersNonFiscal,
                              frame_ZReports, frame_DateTime, radioShort, radioFull})
            w->setVisible(!print);
    }
    for (QWidget *w : QList<QWidget *>{Label_EjtDir, editEjtDir, btnEjtDir, pushButtonOpenEjtDir})
        w->setVisible(!print);
    Label_EjtFilename->setVisible(!print && m_rules.typedFileName);
    editEjtFilename->setVisible(!print && m_rules.typedFileName);
    // The designed smallest size holds the rows in the form's letters; with
    // larger ones, or more rows shown, the window may not get smaller than
    // they need, or the receipt types are cut.
    layout()->activate();
    // Takes the larger value in each direction: a designed 600 by 400 and a layout needing 580 by
    // 450 give 600 by 450. activate() must come first so that the layout counts the rows just
    // shown or hidden.
    setMinimumSize(m_designedMinimum.expandedTo(layout()->minimumSize()));
}

void EjtReadDialog2::on_radioPrintOnDevice_clicked()
{
    applyDestination();
}
void EjtReadDialog2::on_radioReadToFile_clicked()
{
    applyDestination();
}

void EjtReadDialog2::on_checkExport_clicked()
{
    groupBox_DocumentType->setEnabled(checkExport->isChecked());
}

void EjtReadDialog2::enableControls(bool on)
{
    journalui::enableRanges(modeRows(), on);
    radioShort->setEnabled(on);
    radioFull->setEnabled(on);
    // A country that only prints keeps both destination buttons disabled even when the other
    // controls are enabled, so the choice made at restore stands.
    const bool destinationFixed = m_rules.destination == jrn::DialogRules::Destination::PrintOnly;
    radioPrintOnDevice->setEnabled(on && !destinationFixed);
    radioReadToFile->setEnabled(on && !destinationFixed);
    checkExport->setEnabled(on);
    // Follows the export box as well, the same condition that on_checkExport_clicked() applies.
    groupBox_DocumentType->setEnabled(on && checkExport->isChecked());
    for (QWidget *w : QList<QWidget *>{editEjtDir, editEjtFilename, btnEjtDir, pushButtonOpenEjtDir, getLastError,
                                       btnCancel, btnEjtRead})
        w->setEnabled(on);
    // The reverse of the other controls: it can be pressed just while they cannot.
    btnStop->setEnabled(!on);
}

QString EjtReadDialog2::defaultFileName() const
{
    return jrn::proposedFileName(device(), QDateTime::currentDateTime());
}

jrn::JournalReadSetup EjtReadDialog2::readSetup() const
{
    jrn::JournalReadSetup s;
    // A reference into s, so what is set through c is returned with it.
    jrn::JournalChoice &c = s.choice;
    // An empty field converts to 0, below the validators' lowest value of 1.
    const auto range = [&c](QLineEdit *from, QLineEdit *to) {
        c.from = from->text().toInt();
        c.to = to->text().toInt();
    };
    if (radioDate->isChecked()) {
        c.mode = jrn::Mode::Date;
    } else if (radioNumber->isChecked()) {
        c.mode = jrn::Mode::Number;
        range(editFrom, editTo);
    } else if (radioNumberRefund->isChecked()) {
        c.mode = jrn::Mode::RefundNumber;
        range(editRefundFrom, editRefundTo);
    } else if (radioNumberNonFiscal->isChecked()) {
        c.mode = jrn::Mode::NonFiscalNumber;
        range(editNonFiscalFrom, editNonFiscalTo);
    } else if (radioZReport->isChecked() && m_rules.zReport) {
        // Where the rules offer no Z reports a checked button is ignored, and the mode keeps the
        // default of JournalChoice, as it does with no button checked.
        c.mode = jrn::Mode::ZReport;
        range(editFromZReport, editToZReport);
    }
    // Filled in whatever the mode; c.mode tells which of the two ranges is meant.
    c.fromDate = dateBeg->date();
    c.toDate = dateEnd->date();
    c.print = radioPrintOnDevice->isChecked();
    // An export hidden with its choice still made is no export.
    c.exportData = !c.print && checkExport->isVisibleTo(this) && checkExport->isChecked();
    // The first checked button wins, and with none of the three checked the type is all receipts.
    c.type = rbReadDocumentTypeFiscal->isChecked() ? jrn::ReceiptType::Fiscal
        : rbReadDocumentZReports->isChecked()      ? jrn::ReceiptType::ZReports
        : rbReadDocumentStorno->isChecked()        ? jrn::ReceiptType::Refund
                                                   : jrn::ReceiptType::All;
    s.shortFormat = radioShort->isChecked();
    s.folder = editEjtDir->text();
    s.typedName = editEjtFilename->text();
    s.now = QDateTime::currentDateTime();
    return s;
}

void EjtReadDialog2::on_btnEjtRead_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    // The choices are copied before anything starts, so the folder check and the read use the same
    // values.
    const jrn::JournalReadSetup setup = readSetup();
    const journalui::ReadLines lines{labelTitle, labelStatus, lineSynCount, lineEditResult, progressBar};
    // The last argument tells whether the read goes into files; a false return ends the press
    // before the device is asked.
    if (!journalui::readStarts(lines, m_output, setup.folder, !setup.choice.print))
        return;
    JournalDialogWindow window([this](const QVector<DeviceRequest> &requests) { return exchange(requests); },
                               [this](const std::function<void(LocalWork &)> &work) { return runLocally(work); },
                               labelTitle, labelStatus, progressBar, chooser());
    // The outcome is kept for lastRead() even when the read did not run, but it is shown only when
    // it did.
    m_lastRead = jrn::readJournal(setup, device(), window);
    if (m_lastRead.ran)
        journalui::showRead(lines, m_lastRead);
}

void EjtReadDialog2::on_btnEjtDir_clicked()
{
    m_output.choose(editEjtDir->text());
}

void EjtReadDialog2::on_pushButtonOpenEjtDir_clicked()
{
    m_output.open();
}
