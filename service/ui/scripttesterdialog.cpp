/*
 * Edits a table of device commands, loads and saves it as XML, and runs it on one opened session.
 * Start builds a svc::ScriptRun over the table's own model; the run sends requests through the
 * session and calls back for waits, for the question whether to stop and for progress. The waits
 * pump the event loop, so Stop, Exit and the close button are handled in the middle of a run and
 * reach it through m_stop and closing(). m_changed records unsaved edits, while m_lastFile and
 * m_lastFolder carry the chosen names between Open, Save and the settings.
 */
#include "service/ui/scripttesterdialog.h"

#include "forms/icons.h"
#include "link/linkfeedback.h"
#include "link/linkstate.h"
#include "link/statusbits.h"
#include "link/ui/linkwidgets.h"
#include "service/scriptrun.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIntValidator>
#include <QSaveFile>
#include <QThread>

namespace {
const FileType scriptFiles{QT_TRANSLATE_NOOP("MainWindow", "XML files (*.xml)"), "xml"};
// Ten minutes, the upper limit the validators set for both delay fields.
constexpr int maxDelayMs = 600000;
} // namespace

ScriptTesterDialog::ScriptTesterDialog(const DialogHost &host) : DeviceDialog(host, QStringLiteral("KTest"))
{
    setupUi(this);
    FrameWidgets widgets;
    widgets.progress = progressBar;
    // Stop and Exit are not in this list: enableControls() switches Stop the opposite way, and
    // Exit is left usable while a script runs.
    widgets.controls = {btnFileNew,
                        btnOpen,
                        btnSave,
                        btnImport,
                        btnExport,
                        btnNewRow,
                        btnDeleteRow,
                        checkCommTimeout,
                        lineCommTimeout,
                        checkBoxRepeat,
                        lineWaitIntervalBeforeRepeat,
                        btnStart,
                        btnHelp};
    setUpFrame(widgets);
    setWindowFlags(windowFlags() | Qt::Window);
    // The program's drawings where it has them.
    const QList<QPair<QToolButton *, const char *>> pictures{
        {btnFileNew, "buildinh.png"}, {btnOpen, "folder-y.png"}, {btnSave, "filesave.png"}, {btnNewRow, "newrow.png"},
        {btnDeleteRow, "delrow.png"}, {btnHelp, "help.png"},     {btnExit, "exit.png"}};
    for (const auto &picture : pictures)
        picture.first->setIcon(programIcon(QStringLiteral(":/images/images/") + QLatin1String(picture.second)));
    // Ports that do not open are said in the status line, not in a box a row.
    linkState().setLogPortErrors(false);

    // Without a main window nothing is read or written: the options stay
    // off, the delays empty.
    const bool window = host.window != nullptr;
    SettingsPolicy policy;
    policy.readWithoutWindow = false;
    bindSettings(
        {bind::check(QStringLiteral("UseCommTimeout"), checkCommTimeout, false),
         bind::text(QStringLiteral("CommTimeout"), lineCommTimeout, QStringLiteral("500"), bind::EmptyText::LeavesField)
             .readWhen(window),
         bind::check(QStringLiteral("UseWaitIntervalBeforeRepeat"), checkBoxRepeat, false),
         bind::text(QStringLiteral("WaitIntervalBeforeRepeat"), lineWaitIntervalBeforeRepeat, QStringLiteral("10000"),
                    bind::EmptyText::LeavesField)
             .readWhen(window),
         bind::value(
             QStringLiteral("LastUsedFile"), QStringLiteral("ktest.xml"),
             [this](const QVariant &stored) { m_lastFile = stored.toString(); }, [this] { return m_lastFile; }),
         bind::value(
             QStringLiteral("LastUsedFolder"), host.folders.value(0),
             [this](const QVariant &stored) { m_lastFolder = stored.toString(); }, [this] { return m_lastFolder; }),
         bind::value(
             QStringLiteral("LastUsedXls"), QString(),
             [this](const QVariant &stored) { m_lastXls = stored.toString(); }, [this] { return m_lastXls; })},
        policy);

    doc::TableColumns columns;
    // The order has to match the svc column numbers, by which the rest of the dialog reads and
    // writes cells.
    columns.columns = {doc::editableColumn(tr("Command"), 80), doc::editableColumn(tr("Data"), 250),
                       doc::editableColumn(tr("Comment"), 300), doc::readOnlyColumn(tr("Status"), 200)};
    columns.resultColumn = svc::StatusColumn;
    columns.result = doc::backgroundResults();
    table->setColumns(columns);
    table->horizontalHeader()->setStretchLastSection(true);
    // Every row the window's height, set once for all rows rather than a row
    // at a time.
    if (host.window)
        table->verticalHeader()->setDefaultSectionSize(host.dpi ? host.dpi->scaleY(22) : 22);
    table->setCustomAction1(tr("Delete"));
    table->hideSelectedActions();
    table->hideTableActions();
    // The table's own menu actions share the slots of the buttons, so both ways insert and delete
    // alike.
    connect(table->newRowAction, &QAction::triggered, this, &ScriptTesterDialog::on_btnNewRow_clicked);
    connect(table->customAction1, &QAction::triggered, this, &ScriptTesterDialog::on_btnDeleteRow_clicked);
    connect(table->parseStatusAction, &QAction::triggered, this, &ScriptTesterDialog::parseStatus);
    lineCommTimeout->setValidator(new QIntValidator(0, maxDelayMs, this));
    lineWaitIntervalBeforeRepeat->setValidator(new QIntValidator(0, maxDelayMs, this));

    // Reopens the script used last. One that is missing or unreadable is passed over without a
    // message. The default name has no path, so it is looked for in the current directory.
    if (!m_lastFile.isEmpty() && QFileInfo(m_lastFile).isFile() && loadScriptFiles({m_lastFile}))
        labelStatus->setText(tr("KTest file opened") + QStringLiteral(": ") + m_lastFile);
    btnImport->hide();
    btnExport->hide();
    // Changes in the status column do not count as edits; otherwise results shown there would make
    // closing ask to save.
    connect(table, &WTableWidget::cellChanged, this, [this](int, int column) {
        if (column != svc::StatusColumn)
            m_changed = true;
    });
    // Rows loaded during construction are not the user's edits.
    m_changed = false;
    setWindowState(windowState() | Qt::WindowMaximized);
}

ScriptTesterDialog::~ScriptTesterDialog()
{
    // The switch the constructor turned off belongs to the shared link state and outlives this
    // dialog, so it has to be turned on again here.
    linkState().setLogPortErrors(true);
}

void ScriptTesterDialog::enableControls(bool on)
{
    DeviceDialog::enableControls(on);
    // Stop is usable exactly while the other controls are off.
    btnStop->setEnabled(!on);
}

QVector<svc::ScriptRow> ScriptTesterDialog::rows() const
{
    const doc::DocTableModel &m = *table->docModel();
    QVector<svc::ScriptRow> out;
    for (int r = 0; r < m.rowCount(); ++r)
        out.append({m.cell(r, svc::CommandColumn), m.cell(r, svc::DataColumn), m.cell(r, svc::CommentColumn),
                    m.cell(r, svc::StatusColumn)});
    return out;
}

// A negative position means below the current row, or at the end without one: with row 2 current
// the new row becomes 3. The position used is returned so that callers can fill the row.
int ScriptTesterDialog::insertTestRow(int at)
{
    if (at < 0) {
        const QModelIndex current = table->currentIndex();
        at = current.isValid() ? current.row() + 1 : table->rowCount();
    }
    table->insertRow(at);
    m_changed = true;
    return at;
}

void ScriptTesterDialog::removeAllRows()
{
    // At once: a row at a time costs a big script seconds.
    table->docModel()->clearRows();
}

// Without a LocalWork the load shows no progress and gets no callback to stop it. True means that
// every file was read.
bool ScriptTesterDialog::loadScriptFiles(const QStringList &files, QString *failed)
{
    return loadFiles(files, nullptr, failed) == svc::ScriptRead::Read;
}

// Appends to what the table holds, so a caller that wants a fresh script clears it first. The
// first file that is not fully read ends the loop and is named in failed; rows of the files before
// it stay.
svc::ScriptRead ScriptTesterDialog::loadFiles(const QStringList &files, LocalWork *work, QString *failed)
{
    doc::DocTableModel &m = *table->docModel();
    qint64 total = 0;
    for (const QString &name : files)
        total += QFileInfo(name).size();
    qint64 before = 0; // the bytes of the files read before this one
    svc::ScriptRead read = svc::ScriptRead::Read;
    for (const QString &name : files) {
        QFile file(name);
        doc::TextRows found(svc::ScriptColumns);
        std::function<bool(qint64)> progress;
        // Progress counts bytes over all files together: with files of 300 and 100 bytes, 50 bytes
        // into the second it reports 350 of 400.
        if (work)
            progress = [&](qint64 done) { return work->progress(before + done, total); };
        // A file that cannot be opened gets the same result as one that is no script, so both end
        // in the same message.
        read =
            file.open(QIODevice::ReadOnly) ? svc::readScriptFile(file, &found, progress) : svc::ScriptRead::NotAScript;
        // The rows go in at once: a row a time costs the view a pass each.
        m.appendRows(std::move(found));
        // Tested only after the rows went in, so whatever was found before a stop or an error is
        // kept.
        if (read != svc::ScriptRead::Read) {
            if (failed)
                *failed = name;
            break;
        }
        before += file.size();
    }
    if (read == svc::ScriptRead::Read && table->rowCount() > 0)
        table->setCurrentIndex(m.index(0, 0));
    return read;
}

bool ScriptTesterDialog::saveScriptFile(const QString &name)
{
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves the old script intact. m_changed is cleared only after that succeeded.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || !svc::writeScriptFile(file, table->docModel()->texts()) || !file.commit())
        return false;
    m_changed = false;
    return true;
}

bool ScriptTesterDialog::askToReplace()
{
    // A table with rows asks even when nothing was changed; only an empty one without recorded
    // changes is replaced unasked.
    if (table->rowCount() == 0 && !m_changed)
        return true;
    return question(tr("Do you want to quit current document?")) == Prompts::Yes;
}

void ScriptTesterDialog::on_btnFileNew_clicked()
{
    if (!askToReplace())
        return;
    m_changed = false;
    // With no file name left, the next Save starts from the folder alone and cannot offer the old
    // script's name.
    m_lastFile.clear();
    removeAllRows();
}

void ScriptTesterDialog::on_btnOpen_clicked()
{
    if (!askToReplace())
        return;
    // Several files at once: their rows follow each other in the order chosen.
    const QStringList names = chooser().openFiles(m_lastFolder, scriptFiles, tr("Open"));
    if (names.isEmpty())
        return;
    removeAllRows();
    // The old script is gone: closing while the new one opens asks nothing.
    m_changed = false;
    labelStatus->clear();
    // Of several files the first lends its name and folder to the next Save, which then offers
    // that name for all the rows together.
    const QString name = names.first();
    m_lastFile = name;
    m_lastFolder = QFileInfo(name).absolutePath();
    QString failed;
    // Stopped holds until loadFiles() returns, so work that never ran is not reported as an opened
    // file.
    svc::ScriptRead read = svc::ScriptRead::Stopped;
    // Stop, or closing the dialog, ends the open; the rows read so far stay.
    runLocally([&](LocalWork &work) { read = loadFiles(names, &work, &failed); });
    // Cleared again because filling the table is no edit.
    m_changed = false;
    switch (read) {
    case svc::ScriptRead::Read: labelStatus->setText(tr("KTest file opened") + QStringLiteral(": ") + name); break;
    case svc::ScriptRead::Stopped:
        labelStatus->setText(
            tr("Opening stopped; rows read: %1. The rest of the file is not in the table").arg(table->rowCount())
            + QStringLiteral(": ") + failed);
        break;
    case svc::ScriptRead::NotAScript:
        critical(tr("The KTest file could not be read") + QStringLiteral(": ") + failed);
        break;
    }
}

// Tells a cancelled chooser from a failed write, since reject() closes the dialog after the first
// and keeps it open after the second.
ScriptTesterDialog::Saved ScriptTesterDialog::save()
{
    // A bare name such as ktest.xml is placed in the last folder; an absolute name stands as it
    // is.
    const QString start = m_lastFile.isEmpty() ? m_lastFolder : QFileInfo(QDir(m_lastFolder), m_lastFile).filePath();
    const QString name = chooser().saveFile(start, m_lastFile, scriptFiles, tr("Save"));
    if (name.isEmpty())
        return Saved::Cancelled;
    // Name and folder are kept even if the write then fails, so another try starts from the same
    // choice.
    m_lastFile = name;
    m_lastFolder = QFileInfo(name).absolutePath();
    if (!saveScriptFile(name)) {
        critical(tr("The KTest file could not be written") + QStringLiteral(": ") + name);
        return Saved::Failed;
    }
    labelStatus->setText(tr("KTest file saved") + QStringLiteral(": ") + name);
    return Saved::Yes;
}

void ScriptTesterDialog::on_btnSave_clicked()
{
    save();
}

void ScriptTesterDialog::on_btnNewRow_clicked()
{
    const int row = insertTestRow();
    table->setCurrentIndex(table->model()->index(row, svc::CommandColumn));
}

void ScriptTesterDialog::on_btnDeleteRow_clicked()
{
    // The grouping needs the row numbers in ascending order. For 2, 3, 4 and 7 it removes row 7
    // first, then three rows from 2 on; working upwards keeps the numbers still to come valid.
    const QList<int> selected = table->selectedRows();
    // From the last up, each run of neighbouring rows at once.
    for (int i = int(selected.size()) - 1; i >= 0;) {
        int first = i;
        while (first > 0 && selected.at(first - 1) == selected.at(first) - 1)
            --first;
        table->docModel()->removeRows(selected.at(first), i - first + 1);
        i = first - 1;
    }
}

void ScriptTesterDialog::on_btnCreateTemplate_clicked()
{
    doc::DocTableModel &m = *table->docModel();
    const QModelIndex current = table->currentIndex();
    // The position is worked out once and counted on, because insertTestRow() without one would go
    // by the current row each time. With row 4 current the template fills rows 5, 6, 7 and so on,
    // in its own order.
    int at = current.isValid() ? current.row() + 1 : table->rowCount();
    for (const svc::ScriptRow &row : svc::scriptTemplate()) {
        const int r = insertTestRow(at++);
        m.setCell(r, svc::CommandColumn, row.command);
        m.setCell(r, svc::DataColumn, row.data);
        m.setCell(r, svc::CommentColumn, row.comment);
    }
}

void ScriptTesterDialog::on_btnHelp_clicked()
{
    const QString br = QStringLiteral("<br>");
    // The text is shown as rich text, hence the tags for line ends; the doubled backslashes appear
    // single, as they are typed in Data.
    const QString text = QStringLiteral("<b>") + tr("Additional commands") + QStringLiteral("</b>") + br
        + tr("START LOOP - repeat the commands up to END LOOP as many times as Data says") + br
        + tr("END LOOP - the end of the repeated commands") + br
        + tr("%1 - wait as many milliseconds as Data says").arg(QStringLiteral("DELAY")) + br + tr("BREAK - stop") + br
        + br + QStringLiteral("<b>") + tr("Special Data symbols") + QStringLiteral("</b>") + br
        + QStringLiteral("\\t - TAB (0x09)") + br + QStringLiteral("\\n - LF (0x0A)") + br
        + QStringLiteral("\\r - CR (0x0D)") + br
        + tr("\\xHH - any byte from 0x01 to 0xFF in two hexadecimal digits, e.g. \\x1D");
    prompts()->information(tr("Help"), text);
}

// Waits without freezing the window. Closing ends either kind of wait, Stop only the UntilStop
// kind: pressed 200 ms into a 10000 ms wait it ends that one within moments, while the other runs
// its full time. The result is false after Stop in both cases, so the caller still learns of it.
bool ScriptTesterDialog::waitWatching(int ms, svc::ScriptRun::Wait how)
{
    QElapsedTimer clock;
    clock.start();
    // Events are handled once even for a wait of 0 ms, so a click on Stop gets through between
    // rows that have no delay.
    QCoreApplication::processEvents();
    const bool heedsStop = how == svc::ScriptRun::Wait::UntilStop;
    while (!(heedsStop && m_stop) && !closing() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The short sleep keeps the loop from taking a whole processor core.
        QThread::msleep(2);
    }
    return !m_stop && !closing();
}

void ScriptTesterDialog::on_btnStart_clicked()
{
    // busy() matters because the waits of a running script handle clicks, and a second Start must
    // not begin inside the first.
    if (!device().hasDevice() || table->rowCount() == 0 || busy())
        return;
    svc::ScriptOptions options;
    options.commandDelay = checkCommTimeout->isChecked();
    // An empty field converts to 0, a wait of no length.
    options.commandDelayMs = lineCommTimeout->text().toInt();
    options.repeat = checkBoxRepeat->isChecked();
    options.repeatDelayMs = lineWaitIntervalBeforeRepeat->text().toInt();
    options.stopOnError = checkBoxStopOnError->isChecked();
    const QList<int> selected = table->selectedRows({svc::CommandColumn});
    // Without a selection the script starts at the top, otherwise at the last of the selected
    // rows.
    const int start = selected.isEmpty() ? 0 : selected.last();
    // Reset before the exchange, or a Stop from an earlier run would end this one at once.
    m_stop = false;
    m_running = true;
    DeviceRequest script = DeviceRequest::steps(QStringLiteral("script"), [&](DeviceSession &session) {
        svc::ScriptRun run(
            *table->docModel(), device(),
            [&session](const DeviceRequest &request) {
                // A fresh outcome for each request, so nothing of one answer carries over into the
                // next.
                DeviceOutcome out;
                session.run(request, out);
                return out;
            },
            [this](int ms, svc::ScriptRun::Wait how) { return waitWatching(ms, how); },
            [this] { return m_stop || closing(); });
        run.progressMaximum = [this](int maximum) { progressBar->setMaximum(maximum); };
        // A row a value: the bar takes the newest at the pace a screen shows it.
        run.progress = [bar = linkProgress(progressBar)](int value) { bar->setValue(value); };
        run.run(start, options);
        // The exchange ends as ResultOk whatever the rows gave, so afterwards only out.opened is
        // looked at.
        return quint16(ResultOk);
    });
    script.quiet = true;
    const DeviceOutcome out = exchange(script);
    m_running = false;
    if (!out.opened)
        labelStatus->setText(tr("The port of the device could not be opened."));
}

void ScriptTesterDialog::on_btnStop_clicked()
{
    // A script run hears its own flag between rows; an open stops at once.
    if (working())
        stop();
    else
        m_stop = true;
}

void ScriptTesterDialog::parseStatus()
{
    const QList<int> selected = table->selectedRows();
    if (selected.isEmpty())
        return;
    const QString text = table->docModel()->cell(selected.last(), svc::StatusColumn);
    QByteArray status;
    // A row that went well, or whose text holds no status, has nothing to show.
    if (text.startsWith(QLatin1String("OK")) || !statusOfResultText(text, &status))
        return;
    learn(prompts()->showStatus(device(), status, false, host().window));
}

void ScriptTesterDialog::reject()
{
    // Exit and the close button both come through here. Once the question is settled m_leaving is
    // set, so a further call goes straight on without asking again.
    if (!m_leaving) {
        // Cancel in the chooser is the user's answer: the dialog closes. A
        // file that could not be written keeps the script, with the dialog.
        if (m_changed
            && question(tr("The content of the KTest file is changed.\nDo you want to save changes before exit?"))
                == Prompts::Yes
            && save() == Saved::Failed)
            return;
        m_leaving = true;
    }
    // Set before the base class closes the dialog, so a script still running is told to end.
    m_stop = true;
    DeviceDialog::reject();
}

void ScriptTesterDialog::on_btnExit_clicked()
{
    reject();
}

void ScriptTesterDialog::closeEvent(QCloseEvent *event)
{
    // The window must not close by itself: the event is refused and reject() decides, which keeps
    // the question about unsaved changes and the stop of a running script in force.
    event->ignore();
    reject();
}
