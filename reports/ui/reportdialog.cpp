#include "reports/ui/reportdialog.h"

#include "link/linkwidgets.h"
#include "link/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>

ReportDialog::ReportDialog(const DialogHost &host) : DeviceDialog(host)
{
    clearsStatusOnStart = true;
}

void ReportDialog::setUpReportFrame(const QList<QWidget *> &controls)
{
    setUpFrame(FrameWidgets::named(this, controls));
    m_print = findChild<QRadioButton *>(QStringLiteral("radioPrintOnDevice"));
    m_read = findChild<QRadioButton *>(QStringLiteral("radioReadToFile"));
    m_dir = findChild<QLineEdit *>(QStringLiteral("editDir"));
    m_folderWidgets.clear();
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
    printOnly();
    m_outputFolder = setting(QStringLiteral("/FMx/LastUsedFolder")).toString();
    if (m_outputFolder.isEmpty())
        m_outputFolder = setting(QStringLiteral("/Ejt/LastUsedFolder"), host().folders.value(0)).toString();
    if (m_dir)
        m_dir->setText(m_outputFolder);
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
    ChooserRequest request;
    request.kind = ChooserRequest::Folder;
    request.parent = this;
    request.title = QCoreApplication::translate("MainWindow", "Select Folder");
    request.start = m_outputFolder;
    request.places << m_outputFolder;
    for (const QString &folder : host().folders) {
        if (!folder.isEmpty())
            request.places << folder;
    }
    request.acceptText = QCoreApplication::translate("MainWindow", "Open");
    const QString chosen = prompts()->choose(request);
    if (chosen.isEmpty())
        return;
    m_outputFolder = chosen;
    if (m_dir)
        m_dir->setText(chosen);
}

void ReportDialog::on_pushButtonOpenDir_clicked()
{
    const QString text = m_dir ? m_dir->text() : QString();
    if (text.isEmpty())
        return;
    const QString absolute = QFileInfo(text).absoluteFilePath();
    if (QDir(text).exists()) {
        prompts()->openUrl(QUrl::fromLocalFile(absolute));
        return;
    }
    critical(absolute + QStringLiteral(" not exist."));
    m_dir->setFocus();
    m_dir->selectAll();
}

rep::ReportOutcome ReportDialog::runReport(const rep::ReportRequest &request)
{
    rep::ReportOutcome outcome;
    rep::ReportRun run;
    run.bar = linkProgress(frame.progress);
    run.status = linkText(frame.status);
    run.outputFolder = m_outputFolder;
    run.open = [](const QUrl &url) { return prompts()->openUrl(url); };
    const DeviceOutcome out = exchange(rep::reportDeviceRequest(request, device(), run, &outcome));
    if (!request.toFile || !out.opened)
        outcome = rep::ReportOutcome{out.result, QString()};
    m_lastReport = outcome;
    return outcome;
}

void ReportDialog::setEditionIcon(const char *firmOne, const char *otherFirms)
{
    if (host().window)
        setWindowIcon(QIcon(QLatin1String(device().firm == 1 ? firmOne : otherFirms)));
}
