/*
 * Keeps the destination choice of a report dialog and carries one report through the exchange.
 * setUpReportFrame has to run after the form has its widgets, since it finds them by name. After
 * that the radio handlers switch the destination and showDestination brings the folder widgets in
 * line, while runReport takes the folder as it is at the start of the run.
 */
#include "reports/ui/reportdialog.h"
#include "link/ui/promptquestions.h"

#include "link/prompts.h"
#include "link/ui/linkwidgets.h"

#include <QLineEdit>
#include <QRadioButton>

ReportDialog::ReportDialog(const DialogHost &host) : DeviceDialog(host)
{
    m_clearsStatusOnStart = true;
}

void ReportDialog::setUpReportFrame(const QList<QWidget *> &controls)
{
    setUpFrame(FrameWidgets::named(this, controls));
    m_print = findChild<QRadioButton *>(QStringLiteral("radioPrintOnDevice"));
    m_read = findChild<QRadioButton *>(QStringLiteral("radioReadToFile"));
    m_output.attach(findChild<QLineEdit *>(QStringLiteral("editDir")), chooser());
    m_folderWidgets.clear();
    // A name the form lacks is passed over, so the list holds no null pointers for showDestination
    // to trip on.
    for (const char *name : {"lineOutput", "Label_FilePath", "editDir", "btnDir", "pushButtonOpenDir"}) {
        if (QWidget *w = findChild<QWidget *>(QLatin1String(name)))
            m_folderWidgets << w;
    }
    // The short and full formats are no choice of these reports.
    if (auto *shortFormat = findChild<QRadioButton *>(QStringLiteral("radioShort"))) {
        shortFormat->setChecked(false);
        shortFormat->hide();
    }
    if (auto *fullFormat = findChild<QRadioButton *>(QStringLiteral("radioFull"))) {
        fullFormat->setChecked(true);
        fullFormat->hide();
    }
    // Works on the radios and folder widgets found above, so it has to come after them.
    printOnly();
    QString folder = setting(QStringLiteral("/FMx/LastUsedFolder")).toString();
    // With neither folder remembered, the host's first folder is the default.
    if (folder.isEmpty())
        folder = setting(QStringLiteral("/Ejt/LastUsedFolder"), host().folders.value(0)).toString();
    m_output.setPath(folder);
}

void ReportDialog::printOnly()
{
    if (m_read) {
        m_read->setChecked(false);
        m_read->setEnabled(false);
    }
    if (m_print) {
        m_print->setChecked(true);
        m_print->setEnabled(false);
    }
    showDestination();
}

void ReportDialog::offerReading(bool readable)
{
    if (m_print)
        m_print->setEnabled(true);
    if (m_read && readable)
        m_read->setEnabled(true);
    showDestination();
}

void ReportDialog::showDestination()
{
    const bool reading = !m_print || !m_print->isChecked();
    for (QWidget *w : m_folderWidgets)
        w->setVisible(reading);
}

bool ReportDialog::readingToFile() const
{
    // A read radio that is checked but disabled does not count, and a form lacking either radio
    // never reads to a file.
    return m_print && !m_print->isChecked() && m_read && m_read->isChecked() && m_read->isEnabled();
}

void ReportDialog::on_radioPrintOnDevice_clicked()
{
    showDestination();
}

void ReportDialog::on_radioReadToFile_clicked()
{
    showDestination();
}

void ReportDialog::on_btnDir_clicked()
{
    m_output.choose(m_output.path());
}

void ReportDialog::on_pushButtonOpenDir_clicked()
{
    m_output.open();
}

rep::ReportOutcome ReportDialog::runReport(const rep::Report &report)
{
    rep::ReportOutcome outcome;
    rep::ReportRun run;
    run.outputFolder = m_output.path();
    run.open = [](const QUrl &url) { return prompts()->openUrl(url); };
    run.questions = promptQuestions();
    // The run fills outcome through the pointer, so the variable has to live until exchange
    // returns.
    const DeviceOutcome out = exchange(rep::reportDeviceRequest(report, device(), run, &outcome));
    // What the run wrote counts only for a file report whose port opened. Otherwise the result of
    // the exchange is taken, with an empty file name.
    if (!report.toFile || !out.opened)
        outcome = rep::ReportOutcome{out.result, QString()};
    m_lastReport = outcome;
    return outcome;
}

void ReportDialog::setEditionIcon(const char *firmOne, const char *otherFirms)
{
    if (host().window)
        setWindowIcon(QIcon(QLatin1String(device().isFirm(Firm::Qel) ? firmOne : otherFirms)));
}
