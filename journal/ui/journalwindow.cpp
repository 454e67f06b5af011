/*
 * Adapts a dialog's widgets and frame functions to the window interface a journal read works
 * through, and holds the helpers that set up and close a read around it. The adapter keeps plain
 * pointers to the widgets and owns none of them, so the dialog must outlive it. readStarts comes
 * before a read and showRead after it.
 */
#include "journal/ui/journalwindow.h"

#include "link/ui/devicedialog.h"
#include "link/ui/linkwidgets.h"
#include "link/ui/outputfolder.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>

JournalDialogWindow::JournalDialogWindow(Exchange exchange, Work work, QLineEdit *title, QLabel *status,
                                         QProgressBar *bar, FileChooser chooser)
    : m_exchange(std::move(exchange)), m_work(std::move(work)), m_title(title), m_status(status), m_bar(bar),
      m_chooser(std::move(chooser))
{
}

DeviceOutcome JournalDialogWindow::exchange(const QVector<DeviceRequest> &requests)
{
    return m_exchange(requests);
}

bool JournalDialogWindow::work(const std::function<void(const Progress &)> &work)
{
    return m_work([&work](LocalWork &local) {
        // The reader knows only a progress function, so LocalWork is wrapped in one whose answer
        // goes straight back to the job. It refers to local, which makes it usable only while the
        // job runs.
        work([&local](qint64 done, qint64 total) { return local.progress(done, total); });
    });
}

void JournalDialogWindow::showTitle(const QString &text)
{
    m_title->setText(text);
}

void JournalDialogWindow::showStatus(const QString &text)
{
    m_status->setText(text);
}

ProgressSink *JournalDialogWindow::progressSink()
{
    return linkProgress(m_bar);
}

TextSink *JournalDialogWindow::statusSink()
{
    return linkText(m_status);
}

QString JournalDialogWindow::otherFile(const QString &start)
{
    return m_chooser.saveFile(start, QString(), FileType::text);
}

namespace journalui {

void openRangeOf(const QList<RangeRow> &rows, QRadioButton *chosen)
{
    // A button that is in no row closes every field. The checked states are not read here.
    for (const RangeRow &row : rows) {
        row.from->setEnabled(row.radio == chosen);
        row.to->setEnabled(row.radio == chosen);
    }
}

void enableRanges(const QList<RangeRow> &rows, bool on)
{
    for (const RangeRow &row : rows) {
        row.radio->setEnabled(on);
        row.from->setEnabled(on && row.radio->isChecked());
        row.to->setEnabled(on && row.radio->isChecked());
    }
}

SettingRow folderSetting(const QString &key, const DialogHost &host, OutputFolder &output, QLineEdit *field,
                         QLineEdit *title)
{
    // The setting keeps a reference to output, which must live as long as the row. Without a
    // window, or with an empty folder list, the default is an empty path.
    return bind::value(
        key, host.window ? host.folders.value(0) : QString(),
        [&output, title](const QVariant &stored) {
            output.setPath(stored.toString());
            title->clear();
        },
        [field] { return field->text(); });
}

bool readStarts(const ReadLines &lines, OutputFolder &output, const QString &folder, bool toFile)
{
    lines.title->clear();
    lines.result->clear();
    lines.synCount->clear();
    lines.status->setText(QString());
    // Printing needs no folder, so the output is left alone.
    if (!toFile)
        return true;
    output.setPath(folder, false);
    if (output.usable())
        return true;
    // Only the last part of the path is named: a missing C:/Data/EJT is reported as 'EJT'.
    lines.status->setText(QLatin1Char('\'') + QDir(folder).dirName() + QStringLiteral("' folder not exist."));
    return false;
}

void showRead(const ReadLines &lines, const jrn::JournalReadOutcome &read)
{
    // The maximum goes first because QProgressBar ignores a value outside its range.
    lines.bar->setMaximum(100);
    lines.bar->setValue(100);
    lines.status->setText(read.status);
    lines.result->setPlainText(read.text);
}

} // namespace journalui
