/*
 * Runs the window that asks a device for a fiscal-memory report. The constructor builds the form,
 * ties its fields to stored settings and applies the country's rules; the click slots then keep
 * the fields in step with the radio buttons. on_btnOK_clicked copies the widgets into an
 * FmReportChoice, calls runFmReport inside one exchange with the device and turns the outcome into
 * a status, messages and result text. A setChecked from code does not fire clicked, so the slot is
 * called by hand where the display must follow.
 */
#include "fiscalmemory/ui/fmreportsdialog.h"
#include "link/ui/promptquestions.h"

#include "catalogue/ecrfirmpars.h"
#include "fiscalmemory/fmio/fmfiles.h"
#include "link/linkfeedback.h"
#include "link/resultcodes.h"
#include "link/ui/linkwidgets.h"
#include "link/wserial.h"

#include <QCalendarWidget>
#include <QFileInfo>
#include <QIntValidator>
#include <QUrl>

namespace {
// The title line is a line edit: the run's progress texts go there.
class LineEditText : public TextSink
{
public:
    // The edit is borrowed and must outlive this object, which on_btnOK_clicked keeps on its stack
    // for one run.
    explicit LineEditText(QLineEdit *edit) : m_edit(edit) {}
    void setText(const QString &text) override { m_edit->setText(text); }

private:
    QLineEdit *m_edit;
};
} // namespace

FmReportsDialog::FmReportsDialog(const DialogHost &host) : DeviceDialog(host, QStringLiteral("FM"))
{
    // Must come first: the code below uses the form's pointers, and this call also connects the
    // on_..._clicked slots.
    setupUi(this);
    setUpFrame(FrameWidgets::named(this), Sizing::CappedHeight);
    m_statusNeedsFiscalized = device().has(CountryFact::FmFiscalizedOnly);

    // A validator limits typing, not setText, and lets an empty field stand as unfinished input,
    // so choice() can still meet an empty text.
    for (QLineEdit *edit : {editFrom, editTo})
        edit->setValidator(new QIntValidator(1, 1000000, edit));
    for (QDateEdit *edit : {dateBeg, dateEnd})
        edit->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    // The lookup is by exact text, so "1" finds January and not 10, 11 or 12.
    const QDate today = QDate::currentDate();
    comboMonth->setCurrentIndex(
        comboMonth->findText(QString::number(today.month()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    const QString year = QString::number(today.year());
    int yearIndex = comboYear->findText(year, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A year outside the form's 2010 to 2030 is appended: 2031 becomes the 22nd item, at index 21.
    if (yearIndex < 0) {
        comboYear->addItem(year);
        yearIndex = comboYear->count() - 1;
    }
    comboYear->setCurrentIndex(yearIndex);
    // Only hidden: the button stays in its group, remains bound to its setting, and choice() still
    // reads it.
    radioSDcard->hide();
    // The fiscal-memory windows' choosers have their words in the QMainWindow context.
    m_output.attach(editDir, chooser("QMainWindow"));

    const FmWindowRules &rules = windowRules();
    const auto empty = bind::EmptyText::LeavesField;
    SettingsPolicy policy;
    policy.writeWithoutWindow = true;
    bindSettings(
        {
            bind::text(QStringLiteral("LastUsedNo1"), editFrom, QStringLiteral("0"), empty),
            bind::text(QStringLiteral("LastUsedNo2"), editTo, QStringLiteral("0"), empty),
            bind::firstChecked({{QStringLiteral("LastUsedNoChecked"), radioNumber},
                                {QStringLiteral("LastUsedDateChecked"), radioDate},
                                {QStringLiteral("LastUsedMonthChecked"), radioMonth},
                                {QStringLiteral("LastUsedTemplateChecked"), radioTemplate}}),
            bind::date(QStringLiteral("LastUsedDateReading1"), dateBeg),
            bind::date(QStringLiteral("LastUsedDateReading2"), dateEnd),
            bind::firstChecked({{QStringLiteral("LastUsedSHA1Reading"), radioSHA},
                                {QStringLiteral("LastUsedXMLReading"), radioXML, false,
                                 [this] {
                                     // The same follow-up as a click on XML, except for disabling
                                     // the print choice, which enableControls(true) works out at
                                     // the end of the constructor.
                                     radioReadToFile->setChecked(true);
                                     on_radioPrintOnDevice_clicked();
                                 }},
                                {QStringLiteral("LastUsedSdcardReading"), radioSDcard},
                                {QStringLiteral("LastUsedSimpleReading"), radioSimple}}),
            bind::pair(QStringLiteral("LastUsedShortReading"), radioShort, radioFull, true),
            bind::value(
                QStringLiteral("/FMx/LastUsedFolder"), host.folders.value(0),
                [this](const QVariant &stored) { m_output.setPath(stored.toString()); },
                [this] { return m_output.path(); }),
            // Read where the reports may go to files; the choice is kept all the same.
            bind::pair(QStringLiteral("LastUsedPrintOnDevice"), radioPrintOnDevice, radioReadToFile, true)
                .readWhen(rules.reportFiles != FmReportFiles::None),
        },
        policy);

    // enableControls repeats the rule for radioTemplate, otherwise its next call would enable the
    // button again.
    if (!rules.readingKinds) {
        groupBox_Romania->hide();
        radioTemplate->setEnabled(false);
    }
    if (rules.reportFiles == FmReportFiles::None) {
        for (QWidget *w : std::initializer_list<QWidget *>{lineOutput, Label_FilePath, editDir, btnDir,
                                                           pushButtonOpenDir, labelTitle})
            w->hide();
        // Comes after bindSettings, so this overrides whatever destination the settings gave.
        radioPrintOnDevice->setChecked(true);
        if (readingTypeSpacer)
            readingTypeSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    }
    checkPrintPaymentsData->setVisible(fmOffersPaymentsData(device()));
    // These two calls come last because both derive their result from the radio buttons: first
    // which output widgets show, then what is enabled.
    on_radioPrintOnDevice_clicked();
    enableControls(true);
}

FmReportsDialog::~FmReportsDialog() = default;

// Works the states out afresh from the radio buttons and the country's rules, so it can be called
// at any time. With on false, btnStop is the only widget enabled here. The base class goes first
// so that the finer rules below have the last word.
void FmReportsDialog::enableControls(bool on)
{
    DeviceDialog::enableControls(on);
    const FmWindowRules &rules = windowRules();
    const bool files = rules.reportFiles != FmReportFiles::None;
    for (QWidget *w :
         std::initializer_list<QWidget *>{radioNumber, radioDate, radioMonth, radioSimple, radioSHA, radioXML,
                                          radioSDcard, radioShort, radioFull, btnDir, getLastError, btnCancel, btnOK})
        w->setEnabled(on);
    editFrom->setEnabled(on && radioNumber->isChecked());
    editTo->setEnabled(on && radioNumber->isChecked());
    dateBeg->setEnabled(on && radioDate->isChecked());
    dateEnd->setEnabled(on && radioDate->isChecked());
    comboMonth->setEnabled(on && radioMonth->isChecked());
    comboYear->setEnabled(on && radioMonth->isChecked());
    radioTemplate->setEnabled(on && rules.readingKinds);
    comboTemplate->setEnabled(on && rules.readingKinds && radioTemplate->isChecked());
    // XML and SD card readings cannot be printed on the device: with either checked, only the file
    // destination stays enabled. Countries without reading kinds ignore both buttons.
    const bool fileOnly = rules.readingKinds && (radioXML->isChecked() || radioSDcard->isChecked());
    radioPrintOnDevice->setEnabled(on && files && !fileOnly);
    radioReadToFile->setEnabled(on && files);
    btnStop->setEnabled(!on);
}

// The click-time counterpart of the range part of enableControls. Each caller passes true for its
// own range alone, so the other fields are switched off.
void FmReportsDialog::rangeFields(bool numbers, bool dates, bool month, bool templ)
{
    editFrom->setEnabled(numbers);
    editTo->setEnabled(numbers);
    dateBeg->setEnabled(dates);
    dateEnd->setEnabled(dates);
    comboMonth->setEnabled(month);
    comboYear->setEnabled(month);
    comboTemplate->setEnabled(templ);
}

void FmReportsDialog::on_radioNumber_clicked()
{
    rangeFields(true, false, false, false);
}
void FmReportsDialog::on_radioDate_clicked()
{
    rangeFields(false, true, false, false);
}
void FmReportsDialog::on_radioMonth_clicked()
{
    rangeFields(false, false, true, false);
}
// Needs no check of the country's rules, since the button is disabled where templates do not
// apply.
void FmReportsDialog::on_radioTemplate_clicked()
{
    rangeFields(false, false, false, true);
}
void FmReportsDialog::on_radioSimple_clicked()
{
    // Lifts the lock that XML or SD card put on printing. The destination itself stays as it was,
    // so after XML it is still the file.
    radioPrintOnDevice->setEnabled(true);
}
void FmReportsDialog::on_radioSHA_clicked()
{
    radioPrintOnDevice->setEnabled(true);
}

void FmReportsDialog::on_radioXML_clicked()
{
    radioPrintOnDevice->setEnabled(false);
    // Checking this button unchecks radioPrintOnDevice through their group. It must precede the
    // next call, which reads that button to show the folder fields.
    radioReadToFile->setChecked(true);
    on_radioPrintOnDevice_clicked();
}

// Unlike XML, this leaves the destination as it is, so printOnDevice may still be set;
// on_btnOK_clicked allows for that when it decides whether to show a result.
void FmReportsDialog::on_radioSDcard_clicked()
{
    radioPrintOnDevice->setEnabled(false);
}

// Serves both destination buttons: it looks at the checked state, not at which one was clicked.
void FmReportsDialog::on_radioPrintOnDevice_clicked()
{
    const bool hidden = radioPrintOnDevice->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{lineOutput, Label_FilePath, editDir, btnDir, pushButtonOpenDir})
        w->setVisible(!hidden);
}

void FmReportsDialog::on_radioReadToFile_clicked()
{
    on_radioPrintOnDevice_clicked();
}

void FmReportsDialog::on_btnDir_clicked()
{
    m_output.choose(editDir->text());
}

void FmReportsDialog::on_pushButtonOpenDir_clicked()
{
    m_output.open();
}

// An empty result means that the folder cannot be used, and the caller then stops before any
// exchange. The time is taken here, so one run has one name.
QString FmReportsDialog::outputBaseName()
{
    if (!m_output.usable())
        return QString();
    return fmReportsBaseName(m_output.path(), country(), device().model, host().window != nullptr,
                             QDateTime::currentDateTime());
}

// Takes a snapshot of the widgets, so the run does not depend on them afterwards. With no range
// button checked, the criterion keeps its default. The numbers are passed on as typed text.
FmReportChoice FmReportsDialog::choice() const
{
    FmReportChoice c;
    if (radioNumber->isChecked()) {
        c.criterion = FmReportCriterion::Number;
        c.fromNumber = editFrom->text();
        c.toNumber = editTo->text();
    } else if (radioDate->isChecked()) {
        c.criterion = FmReportCriterion::Date;
        c.fromDate = dateBeg->date();
        c.toDate = dateEnd->date();
    } else if (radioMonth->isChecked()) {
        c.criterion = FmReportCriterion::Month;
        c.month = comboMonth->currentIndex() >= 0 ? comboMonth->currentText().toInt() : 0;
        // The year can be typed, so a text without a list index counts too: "2035" gives 2035,
        // while an empty or non-numeric text gives 0.
        c.year = comboYear->currentIndex() >= 0 || !comboYear->currentText().isEmpty()
            ? comboYear->currentText().toInt()
            : 0;
    } else if (radioTemplate->isChecked()) {
        c.criterion = FmReportCriterion::Template;
        c.templateDay = comboTemplate->currentIndex() >= 0 ? comboTemplate->currentText().toInt() : 0;
    }
    c.summary = radioShort->isChecked();
    c.printOnDevice = radioPrintOnDevice->isChecked();
    // isHidden tells whether the box itself was hidden. isVisible would also be false whenever the
    // whole window is not on screen.
    c.payments = checkPrintPaymentsData->isChecked() && !checkPrintPaymentsData->isHidden();
    c.sha = radioSHA->isChecked();
    c.xml = radioXML->isChecked();
    c.sdCard = radioSDcard->isChecked();
    return c;
}

FmReportDevice FmReportsDialog::reportDevice() const
{
    FmReportDevice d;
    d.country = country();
    d.firm = device().firm;
    d.model = ModelTraits::of(device().model);
    // Without a known model, checksum and line width keep the defaults of FmReportDevice.
    if (device().model) {
        d.firmwareChecksum = device().model->ident.checksum;
        d.lineWidth = device().model->limits.prnline;
    }
    d.codec = device().codec;
    return d;
}

void FmReportsDialog::on_btnOK_clicked()
{
    // Stops a second run from starting while one is in progress, for instance when Enter presses
    // the default button.
    if (!device().hasDevice() || exchanging())
        return;
    labelTitle->clear();
    labelStatus->clear();
    lineEditResult->clear();
    const QString baseName = outputBaseName();
    if (baseName.isEmpty())
        return;

    const FmReportChoice chosen = choice();
    // SHA goes only with a number range: SHA together with dates sets this flag, and the user is
    // told after the exchange.
    const bool shaRefused = chosen.sha && chosen.criterion != FmReportCriterion::Number;
    // The step below captures this, title and run by reference and fills them in, so it must have
    // finished before this function returns.
    bool cancelled = false;
    LineEditText title(labelTitle);
    FmReportOutcome run;
    const DeviceOutcome outcome =
        exchange(DeviceRequest::steps(QStringLiteral("fiscal-memory report"), [&](DeviceSession &session) {
            labelTitle->setText(tr("Please, wait..."));
            FmReportRun r;
            r.choice = chosen;
            // A refused SHA report sends the password alone.
            if (shaRefused)
                r.choice.criterion = FmReportCriterion::None;
            r.device = reportDevice();
            r.baseName = baseName;
            r.outputFolder = m_output.path();
            r.title = &title;
            r.questions = promptQuestions();
            r.openFailed = [this](const QString &path, int error) {
                QString text = tr("Failed to open file %1 for writing").arg(path) + QStringLiteral(":\n")
                    + WSerial::errorNumberText(quint64(error));
                if (error == 5)
                    text += QStringLiteral("\n\n") + tr("Currently selected: ") + QLatin1Char(' ') + editDir->text()
                        + QLatin1Char('\n') + tr("Try to select a different folder") + QLatin1Char('.');
                critical(text);
            };
            if (fmReportNeedsPassword(country())) {
                // Cancelling the prompt leaves the step before runFmReport is called, so run keeps
                // its initial values.
                QString typed;
                if (!prompts()->password(&typed)) {
                    cancelled = true;
                    return ResultUserBreak;
                }
                r.password = device().encode(typed);
                // The typed text is overwritten as soon as its encoded form exists; the encoded
                // bytes follow after the run.
                typed.fill(QLatin1Char('\0'));
            }
            run = runFmReport(session, r);
            if (r.password) {
                // The fill must precede the reset, which gives up access to the bytes.
                r.password->fill('\0');
                r.password.reset();
            }
            // With criterion None and no report sent, ResultInput is the expected end of a refused
            // SHA run and counts as success. Other errors are kept.
            if (shaRefused && !run.sentReport && run.result == ResultInput)
                run.result = 0;
            return run.result;
        }));
    // Stored before the early returns, so failed and cancelled runs are recorded too.
    m_lastRun = run;
    if (!outcome.opened)
        return;
    if (cancelled)
        labelStatus->setText(QStringLiteral("Canceled"));
    else if (shaRefused && run.result == 0)
        labelStatus->clear();
    // The status line ends with what became of the run, as the status label
    // tells it, never with the "Please, wait..." of a run that was refused.
    labelTitle->setText(labelStatus->text().trimmed());
    if (cancelled)
        return;
    // Does not return: the SHA message or the result text may still follow.
    if (run.passwordRefused)
        critical(tr("Wrong Password."));
    if (shaRefused) {
        critical(tr("The ") + QLatin1Char('\'') + radioSHA->text() + QStringLiteral("' ") + tr("option works only if")
                 + QStringLiteral(" '") + radioNumber->text() + QStringLiteral("'' ") + tr("criteria is selected")
                 + QLatin1Char('.'));
        return;
    }
    // The input was turned down before a report was sent, so there is no result to show.
    if (run.result == ResultInput && !run.sentReport && !run.passwordRefused)
        return;
    // Printed reports end with the status line alone. XML and SD card readings show their result
    // even if printing is still checked.
    const bool special = chosen.xml || chosen.sdCard;
    if (chosen.printOnDevice && !special)
        return;
    lineEditResult->setPlainText(fmReportResultText(run.result, chosen.xml, country(), chosen.sdCard));
    // Opens the file only after a successful text report that names one. The path is made absolute
    // because fromLocalFile would turn a relative one into a relative URL.
    if (run.result == 0 && !chosen.xml && windowRules().reportFiles == FmReportFiles::Text && !run.filePath.isEmpty())
        prompts()->openUrl(QUrl::fromLocalFile(QFileInfo(run.filePath).absoluteFilePath()));
}
