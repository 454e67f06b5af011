/*
 * Reads the fiscal memory from the device or from a dump file, parses the image into lines, shows
 * them in a table, and saves or prints them. Both roads end in parseAndShow, which fills
 * m_results; saving and printing take their rows from that model and do not ask the device again.
 * Device talk runs inside exchange, while parsing, saving and painting run inside runLocally,
 * where progress is shown and Stop is heard. Handlers that start such work test busy() first, and
 * the reading handler tests closing() after each long step.
 */
#include "fiscalmemory/ui/fmreadexdialog.h"

#include "catalogue/ecrfirmpars.h"
#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmio/fmdevicereader.h"
#include "fiscalmemory/fmio/fmfiles.h"
#include "fiscalmemory/fmio/fmprint.h"
#include "fiscalmemory/fmio/fmresultmodel.h"
#include "fiscalmemory/fmwalker.h"
#include "link/linkstate.h"
#include "link/resultcodes.h"
#include "link/ui/printtarget.h"
#include "link/wserial.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QIntValidator>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTableView>
#include <QUrl>

#include <cerrno>

namespace {
// The least time in milliseconds between two updates, so fast blocks cause at most about ten
// repaints a second.
constexpr int kEventsEveryMs = 100;

// The walk's progress on the frame's bar; Stop ends the walk.
class WalkProgress : public FmWalkProgress
{
public:
    // Holds a reference only, so it must not outlive the runLocally step that supplied the work.
    explicit WalkProgress(LocalWork &work) : m_work(work) {}
    bool walked(qint64 position, qint64 size) override { return m_work.progress(position, size); }

private:
    LocalWork &m_work;
};

// The window painted and Stop heard on the frame's timer while a file is
// written or printed; true once stopped.
std::function<bool()> stopAsked(LocalWork &work)
{
    // The sense is turned round: keepGoing() is true to go on, the returned function is true to
    // stop. It captures the work by reference and is valid only during that step.
    return [&work] { return !work.keepGoing(); };
}

// Each block's answer in the status line, a few times a second; the link
// runs the event loop while it waits, so Stop is heard there.
class BlockProgress : public FmReadProgress
{
public:
    // The timer starts here, so an answer that comes within the first 100 ms is not shown; the
    // first one after that is.
    explicit BlockProgress(QLabel *status) : m_status(status) { m_timer.start(); }
    bool blockRead(qint64, qint64, const QByteArray &answer) override
    {
        if (m_timer.elapsed() >= kEventsEveryMs) {
            m_status->setText(QString::fromLatin1(answer));
            m_timer.restart();
        }
        // A block never ends the read from here; Stop is left to the link.
        return true;
    }
    // Bulgaria's first pass runs inside the read: the window stays painted
    // and Stop ends the read there too.
    bool walked(qint64, qint64) override
    {
        if (m_timer.elapsed() >= kEventsEveryMs) {
            // Handlers of the window can run inside this call, which is one reason why those that
            // start work test busy().
            QCoreApplication::processEvents();
            m_timer.restart();
        }
        return !linkState().stopRequested();
    }

private:
    QLabel *m_status;
    QElapsedTimer m_timer;
};

// The fiscal-memory windows' choosers have their words in this context.
constexpr char kChooserContext[] = "QMainWindow";
} // namespace

// Keeps the Data column as wide as the longest line in view and at least a
// line of the report's width with room for the cell's margins (the stretch
// adds the rest of the table). The rows make their texts only when shown, so
// the lines are measured as they come into view: added, scrolled to, or
// uncovered by a taller window; the column widens, and narrows only when the
// table is cleared.
class DataColumnFit : public QObject
{
public:
    // The table is the parent and deletes this object, so the creator needs to keep no pointer.
    // The viewport is stored because the event filter may still be called while the table is being
    // destroyed, when asking the table for it would be too late.
    DataColumnFit(QTableView *table, FmResultModel *model, int lineWidth)
        : QObject(table), m_table(table), m_viewport(table->viewport()), m_model(model), m_lineWidth(lineWidth)
    {
        m_viewport->installEventFilter(this);
        connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &DataColumnFit::fit);
        connect(model, &QAbstractItemModel::rowsInserted, this, &DataColumnFit::fit);
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            // Forgetting the old width is what lets the column narrow; without it fit would keep
            // the widest line of the earlier report.
            m_width = 0;
            fit();
        });
        fit();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport is compared by address: the table may be going.
        if (event->type() == QEvent::Resize && watched == m_viewport)
            fit();
        // The event is only watched; false lets the viewport handle it as usual.
        return false;
    }

    // Measures the rows in view and widens the column if one of them needs more room. It asks the
    // model only for those rows, so a long report costs no more than a short one.
    void fit()
    {
        const QFontMetrics metrics(m_table->font());
        const QString margins(2, QLatin1Char('x'));
        // The floor is the report's width plus two characters for the margins: a line width of 40
        // is measured as 42 letters "x", and never as less than 190 pixels.
        int wanted = qMax(190, metrics.horizontalAdvance(QString(m_lineWidth, QLatin1Char('x')) + margins));
        // With no row at the top the table is empty and rowAt gives -1; the floor alone then
        // counts.
        const int first = m_table->rowAt(0);
        if (first >= 0) {
            int last = m_table->rowAt(m_viewport->height() - 1);
            // The rows may end above the bottom edge. With 5 rows in a view that has room for 20,
            // rowAt gives -1 and the last row becomes 4.
            if (last < 0)
                last = m_model->rowCount() - 1;
            for (int r = first; r <= last; ++r)
                wanted = qMax(wanted, metrics.horizontalAdvance(m_model->row(r).data + margins));
        }
        if (wanted > m_width) {
            m_width = wanted;
            m_table->setColumnWidth(FmResultModel::DataColumn, m_width);
        }
    }

private:
    QTableView *m_table;
    QWidget *m_viewport;
    FmResultModel *m_model;
    int m_lineWidth;
    int m_width = 0;
};

// The order matters: the model is made before the table's columns are set, the line width is known
// before DataColumnFit measures with it, and the settings are bound before enableControls, which
// reads the radio buttons and the row count.
FmReadExDialog::FmReadExDialog(const DialogHost &host) : DeviceDialog(host, QStringLiteral("FMx"))
{
    setupUi(this);
    setUpFrame(FrameWidgets::named(this), Sizing::WindowHeight);
    m_statusNeedsFiscalized = device().has(CountryFact::FmFiscalizedOnly);
    btnParseFmFromFile->hide();

    m_results = new FmResultModel(this);
    tableFM->setModel(m_results);
    tableFM->setColumnWidth(FmResultModel::RecordColumn, 300);
    // The Data column, the last, fills the table; cut, a line would lose its
    // value at the right, so it is never narrower than the lines in view and
    // the table scrolls instead.
    tableFM->horizontalHeader()->setStretchLastSection(true);
    tableFM->setTextElideMode(Qt::ElideNone);
    // The column is hidden from the user but stays in the model, so the column numbers do not
    // shift.
    tableFM->setColumnHidden(FmResultModel::TypeColumn, true);
    tableFM->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DpiScale rows;
    tableFM->verticalHeader()->setDefaultSectionSize(host.dpi ? host.dpi->scaleY(22) : rows.scaleY(22));
    m_printAction = new QAction(tr("Print"), tableFM);
    m_saveAction = new QAction(tr("Save"), tableFM);
    tableFM->addAction(m_printAction);
    tableFM->addAction(m_saveAction);
    // The actions run the buttons' own slots, so the checks for an empty table and for running
    // work hold for them too.
    connect(m_printAction, &QAction::triggered, this, &FmReadExDialog::on_btnPrint_clicked);
    connect(m_saveAction, &QAction::triggered, this, &FmReadExDialog::on_btnSave_clicked);

    radioShort->setToolTip(tr("Short format of the periodical report"));
    radioFull->setToolTip(tr("Full format of the periodical report"));
    radioNumber->setToolTip(tr("by number of daily report"));
    radioDate->setToolTip(tr("by date of daily report"));
    radioMonth->setToolTip(tr("by month of daily report"));
    btnOK->setToolTip(tr("Get report from FM"));
    btnClear->setToolTip(tr("Clear Window"));
    btnSave->setToolTip(tr("Save Report(s) in txt file on disk"));
    btnPrint->setToolTip(tr("Print report on PC printer"));

    m_output.attach(editEjtDir, chooser(kChooserContext));
    m_lineWidth = fmReportLineWidth(device());
    new DataColumnFit(tableFM, m_results, m_lineWidth);

    QVector<SettingRow> settings{
        bind::value(
            QStringLiteral("LastUsedFolder"), host.window ? host.folders.value(0) : QString(),
            [this](const QVariant &stored) { m_output.setPath(stored.toString()); },
            [this] { return m_output.path(); }),
        bind::pair(QStringLiteral("LastUsedFullReading"), radioAll, radioOnlyID, false),
        bind::comboText(QStringLiteral("LastUsedColumnsPerPage"), comboColCount,
                        polish() ? QStringLiteral("3") : QStringLiteral("2")),
        bind::check(QStringLiteral("LastUsedWithTable"), checkBoxPrintTable, true),
    };
    // These controls have settings only where the periodic report is offered; elsewhere they are
    // hidden below, and the handlers test polish() before they use them.
    if (polish()) {
        for (QLineEdit *edit : {editFrom, editTo})
            edit->setValidator(new QIntValidator(1, 1000000, edit));
        dateBeg->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
        dateEnd->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
        const auto empty = bind::EmptyText::GivesDefault;
        settings << bind::text(QStringLiteral("LastUsedNo1"), editFrom, QStringLiteral("0"), empty)
                 << bind::text(QStringLiteral("LastUsedNo2"), editTo, QStringLiteral("0"), empty)
                 << bind::pair(QStringLiteral("LastUsedShortReport"), radioShort, radioFull, true)
                 << bind::date(QStringLiteral("LastUsedDateReading1"), dateBeg)
                 << bind::date(QStringLiteral("LastUsedDateReading2"), dateEnd)
                 << bind::date(QStringLiteral("LastUsedDateReading3"), dateMonth)
                 << bind::firstChecked({{QStringLiteral("LastUsedNumberChecked"), radioNumber},
                                        {QStringLiteral("LastUsedMonthChecked"), radioMonth},
                                        {QStringLiteral("LastUsedDateChecked"), radioDate, true}});
    } else {
        // Outside Poland the window offers only the quick or the whole reading.
        for (QWidget *w : {static_cast<QWidget *>(frame_Numbers), static_cast<QWidget *>(frame_DateTime),
                           static_cast<QWidget *>(frame_DateTime_2), static_cast<QWidget *>(radioShort),
                           static_cast<QWidget *>(radioFull)})
            w->hide();
    }
    bindSettings(settings);
    enableControls(true);
}

FmReadExDialog::~FmReadExDialog() = default;

// Gives the parser and the device reader the same facts, with the chain's start settled for firms
// below 2; for the others it stays as fmDeviceFacts gave it.
FmDeviceFacts FmReadExDialog::parserFacts() const
{
    FmDeviceFacts facts = fmDeviceFacts(device());
    // The window of the maker's editions starts the record chain where the
    // devices start theirs; as that is not settled, a setting of the
    // country may name another start.
    if (device().firm < 2) {
        facts.chainSeed = fmChainSeed(setting(QStringLiteral("/FmChainSeed")).toString());
        // The setting wins when fmChainSeed can make a seed of it; otherwise the country's own
        // start is used.
        if (!facts.chainSeed)
            facts.chainSeed = fmCountrySpec(device().country).chainSeed;
    }
    return facts;
}

bool FmReadExDialog::polish() const
{
    // The answer comes from a flag of the country's spec, so setting that flag for another country
    // gives it the whole periodic part of this window.
    return fmCountrySpec(device().country).window.periodicReport;
}

// Called with true when the window is idle and false while it works. A field is enabled only if
// its radio button is chosen as well: with the month chosen, dateMonth opens while the dates and
// numbers stay closed.
void FmReadExDialog::enableControls(bool on)
{
    DeviceDialog::enableControls(on);
    // The checked states as they were before the buttons are switched.
    const bool byDate = radioDate->isChecked(), byNumber = radioNumber->isChecked(), byMonth = radioMonth->isChecked();
    radioDate->setEnabled(on);
    dateBeg->setEnabled(on && byDate);
    dateEnd->setEnabled(on && byDate);
    radioNumber->setEnabled(on);
    editFrom->setEnabled(on && byNumber);
    editTo->setEnabled(on && byNumber);
    radioMonth->setEnabled(on);
    dateMonth->setEnabled(on && byMonth);
    for (QWidget *w : std::initializer_list<QWidget *>{radioShort, radioFull, radioOnlyID, radioAll, tableFM,
                                                       getLastError, btnEjtDir, btnCancel, btnOK, btnParseFmFromFile,
                                                       btnClear, btnSave, btnPrint, comboColCount, checkBoxPrintTable})
        w->setEnabled(on);
    // The null tests let this run before the constructor has made the model and the actions.
    const bool rows = m_results && m_results->rowCount() > 0;
    if (m_printAction) {
        m_printAction->setEnabled(on && rows);
        m_saveAction->setEnabled(on && rows);
    }
    // Stop is the opposite of the rest: it can be pressed only while work runs.
    btnStop->setEnabled(!on);
}

// The three radio slots open the fields of their own choice and close the others at once. They
// must agree with the rule in enableControls, which sets the same fields again after each piece of
// work.
void FmReadExDialog::on_radioNumber_clicked()
{
    editFrom->setEnabled(true);
    editTo->setEnabled(true);
    dateBeg->setEnabled(false);
    dateEnd->setEnabled(false);
    dateMonth->setEnabled(false);
}

void FmReadExDialog::on_radioDate_clicked()
{
    editFrom->setEnabled(false);
    editTo->setEnabled(false);
    dateBeg->setEnabled(true);
    dateEnd->setEnabled(true);
    dateMonth->setEnabled(false);
}

void FmReadExDialog::on_radioMonth_clicked()
{
    editFrom->setEnabled(false);
    editTo->setEnabled(false);
    dateBeg->setEnabled(false);
    dateEnd->setEnabled(false);
    dateMonth->setEnabled(true);
}

void FmReadExDialog::on_btnClear_clicked()
{
    m_results->clear();
    // Called for its row count: with the table empty, the Print and Save actions go grey. Passing
    // !busy() keeps the controls locked if work is running.
    enableControls(!busy());
}

// Collects the choice as it stands, without judging it. The numbers go on as typed text, and
// fmPolishCriteria decides whether they will do. The unchosen kinds keep their defaults.
FmPolishChoice FmReadExDialog::polishChoice() const
{
    FmPolishChoice c;
    if (radioDate->isChecked()) {
        c.kind = FmPolishKind::Date;
        c.begin = dateBeg->dateTime();
        c.end = dateEnd->dateTime();
    } else if (radioNumber->isChecked()) {
        c.kind = FmPolishKind::Number;
        c.fromText = editFrom->text();
        c.toText = editTo->text();
    } else if (radioMonth->isChecked()) {
        c.kind = FmPolishKind::Month;
        c.month = dateMonth->dateTime();
    }
    c.shortReport = radioShort->isChecked();
    return c;
}

// Gives "" when the output folder is not usable, which callers take as the sign to stop. The name
// is made with the current time, so a caller that needs it twice must keep the first one.
QString FmReadExDialog::defaultFileName()
{
    if (!m_output.usable())
        return QString();
    return fmReadDefaultName(m_output.path(), device().model, QDateTime::currentDateTime());
}

// True only if the work ran and the walk reached its end. Lines parsed before a stop are still
// added to the table, so false does not mean that nothing is shown.
bool FmReadExDialog::parseAndShow(FmParseJob job, bool resizeColumns)
{
    bool walkStopped = false;
    QString failure;
    const bool ran = runLocally([&](LocalWork &work) {
        WalkProgress progress(work);
        // The job points to a local object; that holds because parseFmImage returns before the
        // lambda ends.
        job.progress = &progress;
        FmParseResult parsed = parseFmImage(std::move(job));
        walkStopped = parsed.stopped;
        failure = parsed.failure;
        // Noted before the next line moves the lines away.
        const bool any = !parsed.lines.isEmpty();
        m_results->addLines(std::move(parsed.lines), m_lineWidth);
        if (resizeColumns && any)
            tableFM->resizeColumnToContents(FmResultModel::RecordColumn);
    });
    // Shown after the work has ended, when the controls are free again, and not at all if the
    // window is closing.
    if (!failure.isEmpty() && !closing())
        information(failure);
    return ran && !walkStopped;
}

// Checks the choice and the folder, reads the memory through the link, parses what came and
// reports the outcome. New lines are added below those already in the table, so several reads can
// stand in one report until it is cleared.
void FmReadExDialog::on_btnOK_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    labelTitle->clear();
    std::optional<FmPolishCriteria> criteria;
    if (polish()) {
        const FmPolishCheck check =
            fmPolishCriteria(polishChoice(), FmCriteriaRoad::Device, QDateTime::currentDateTime());
        if (!check.ok()) {
            information(check.refusal);
            return;
        }
        criteria = check.criteria;
    }
    // The name itself is not needed yet; the call makes sure that the folder is usable before a
    // long read begins.
    if (defaultFileName().isEmpty())
        return;

    labelStatus->clear();
    // Kept from the moment of reading, so that switching the format afterwards does not change the
    // name under which these lines are saved or printed.
    m_reportSuffix =
        polish() ? (radioShort->isChecked() ? QStringLiteral("_Short") : QStringLiteral("_Full")) : QString();
    labelTitle->setText(tr("Please, wait..."));
    BlockProgress blocks(labelStatus);
    FmReadRequest request;
    request.device = parserFacts();
    request.quickRead = radioOnlyID->isChecked();
    request.progress = &blocks;
    FmReadResult read;
    const DeviceOutcome outcome =
        exchange(DeviceRequest::steps(QStringLiteral("160 fiscal memory"), [&](DeviceSession &session) {
            read = readFiscalMemory(session, request);
            return read.result;
        }));
    // Nothing was read if the link did not open, so there is nothing to parse.
    if (!outcome.opened) {
        labelTitle->clear();
        return;
    }
    // A window closed during the read goes at once, without parsing what came.
    if (closing())
        return;
    // A copy, because a stopped walk may still change the outcome of a good read.
    quint16 result = read.result;
    labelTitle->setText(tr("Parsing..."));
    FmParseJob job;
    job.device = request.device;
    job.image = std::move(read.image);
    job.secondBlock = std::move(read.secondBlock);
    job.secondBlockStart = read.secondBlockAddress;
    job.polish = criteria;
    // parseAndShow must stand first: a failed read still has its partial image parsed and shown,
    // and with the operands swapped that would be skipped. The second test keeps the code of a
    // failed read from being replaced by the user's break.
    if (!parseAndShow(std::move(job), fmCountrySpec(device().country).window.fitColumns) && result == 0) {
        result = ResultUserBreak;
        labelStatus->setText(resultText(result));
    }
    if (closing())
        return;
    if (result == 0) {
        labelTitle->setText(tr("FM is read successfully."));
    } else {
        const QString text =
            result == ResultUserBreak ? tr("Reading FM from device stopped.") : tr("Reading FM from device failed.");
        // The lines end with what became of the read, so that a saved or
        // printed report never looks like a whole memory.
        m_results->addReportLine(text, QString(), labelStatus->text().trimmed(), m_lineWidth);
        labelTitle->setText(text);
        critical(text);
    }
}

void FmReadExDialog::on_btnSave_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    if (m_results->rowCount() == 0) {
        information(tr("Please, read FM before saving."));
        return;
    }
    const QString folder = chooser(kChooserContext).folder(m_output.path());
    if (folder.isEmpty())
        return;
    // The field keeps what it shows; the file goes to the folder chosen.
    m_output.setPath(folder, false);
    // Must follow setPath, because the name is built from the folder in m_output.
    const QString name = defaultFileName();
    if (name.isEmpty())
        return;

    labelTitle->clear();
    labelStatus->clear();
    runLocally([&](LocalWork &work) {
        labelTitle->setText(tr("Please, wait..."));
        // The suffix recalls the report read last, so a short one ends in "_Short.TXT"; where no
        // format is offered it is empty.
        QString path = name + m_reportSuffix + QStringLiteral(".TXT");
        FmSaveResult saved;
        if (QFileInfo::exists(path)
            && question(tr("File %1 already exists.\nDo you want to overwrite it?").arg(path),
                        Prompts::Buttons(Prompts::Yes) | Prompts::No, Prompts::Yes)
                == Prompts::No) {
            // Another name, in a chooser that itself asks before it overwrites.
            path = chooser(kChooserContext)
                       .saveFile(m_output.path(), QFileInfo(path).fileName(), FileType::text,
                                 QCoreApplication::translate("QDialog", "Select File"));
            // Cancelling the chooser counts as a stop: the empty path skips the writing below and
            // the break is reported.
            if (path.isEmpty())
                saved.result = ResultUserBreak;
        }
        if (!path.isEmpty()) {
            labelTitle->setText(QStringLiteral("Saving file: ") + path);
            // The rows are fetched one by one through the function, so their texts need not all be
            // held at once.
            saved = saveFmReport(
                path, m_results->rowCount(), [this](qsizetype i) { return m_results->row(i); }, m_lineWidth,
                stopAsked(work));
            // A file error first shows its own text; the general message below follows it.
            if (saved.result == ResultFile)
                critical(saved.errorText);
        }
        labelStatus->setText(resultText(saved.result));
        if (saved.result == 0) {
            labelTitle->setText(tr("FM is saved successfully."));
            prompts()->openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        } else {
            const QString text = saved.result == ResultUserBreak ? tr("Saving FM from device stopped.")
                                                                 : tr("Saving FM data from device failed.");
            critical(text);
            labelTitle->setText(text);
        }
    });
}

void FmReadExDialog::on_btnPrint_clicked()
{
    if (m_results->rowCount() == 0 || busy())
        return;
    const bool polishRows = polish();
    // A text that is no number gives 0 and so prints one column; 3 stays 3, and anything above 4
    // becomes 4.
    const int columns = qBound(1, comboColCount->currentText().toInt(), 4);
    const bool boxes = checkBoxPrintTable->isChecked();
    QPrinter printer(QPrinter::ScreenResolution);
    // No file is written under this name; it serves as the document's name and the page header.
    const QString name = defaultFileName();
    if (name.isEmpty())
        return;
    printer.setDocName(name + m_reportSuffix);
    printer.setCreator(messageTitle());
    if (!printTarget().prepare(printer, this, QStringLiteral("Print FM Data")))
        return;

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    QFont font = tableFM->font();
    // The layout comes before the columns are built, because its linesPerColumn decides where the
    // rows are split.
    const FmPrintLayout layout =
        fmPrintLayoutOn(printer, printer.pageRect(QPrinter::DevicePixel).toRect(), font, columns, m_lineWidth);
    painter.setFont(font);
    FmPrintJob job;
    job.layout = layout;
    job.columns = fmPrintColumns(m_results->printRows(), polishRows, layout.linesPerColumn);
    job.header = QString(name).replace(QLatin1Char('_'), QLatin1Char(' '));
    job.boxes = boxes;
    // The page limits are set only when a range was chosen in the dialog; otherwise the job keeps
    // its defaults.
    if (printer.printRange() == QPrinter::PageRange) {
        job.firstPage = printer.fromPage();
        job.lastPage = printer.toPage();
    }
    // Printing leaves the window as it is; closing it stops the print.
    runLocally([&](LocalWork &work) { paintFmReport(painter, printer, job, stopAsked(work)); }, Controls::AsTheyAre);
    // Ends the document on the printer, after a stopped print as well.
    painter.end();
}

void FmReadExDialog::on_btnEjtDir_clicked()
{
    m_output.choose(m_output.path());
}

void FmReadExDialog::on_pushButtonOpenEjtDir_clicked()
{
    m_output.open();
}

void FmReadExDialog::fileParseFailed(const QString &path, int error)
{
    prompts()->critical(QStringLiteral("Error"),
                        tr("Could not parse source file: %1 - Error %2.").arg(path).arg(error));
}

void FmReadExDialog::on_btnParseFmFromFile_clicked()
{
    if (busy())
        return;
    // A dump is parsed with the facts of the selected device, so one is needed even though nothing
    // is read from it.
    if (!device().hasDevice()) {
        information(tr("To perform this action, device must be connected to the PC."));
        return;
    }
    std::optional<FmPolishCriteria> criteria;
    if (polish()) {
        const FmPolishCheck check = fmPolishCriteria(polishChoice(), FmCriteriaRoad::File, QDateTime());
        if (!check.ok()) {
            information(check.refusal);
            return;
        }
        criteria = check.criteria;
    }
    const QString path =
        chooser(kChooserContext)
            .openFile(m_output.path(), FileType::bin, QCoreApplication::translate("QMainWindow", "Import"));
    if (path.isEmpty())
        return;
    // Unlike a device read, a file replaces the table's lines, so the row count at the end speaks
    // for this file alone.
    m_results->clear();
    // Cleared so that an older error is not reported for this file, and copied right after the
    // read because the message boxes below may change it.
    errno = 0;
    const FmDumpFile dump = readFmDump(path);
    const int error = errno;
    if (!dump.opened) {
        information(tr("Unable to open") + QStringLiteral(" :") + path);
        fileParseFailed(path, error);
        // The table was cleared above, so this also greys the Print and Save actions.
        enableControls(true);
        return;
    }
    // Only a warning: the main image is still parsed without its companion file.
    if (dump.companionFailed)
        information(tr("Unable to open") + QStringLiteral(" :") + fmAdditionalDataPath(path));
    if (dump.image.isEmpty()) {
        fileParseFailed(path, error);
        enableControls(true);
        return;
    }
    FmParseJob job;
    job.device = parserFacts();
    job.image = dump.image;
    job.secondBlock = dump.secondBlock;
    job.polish = criteria;
    // The record column keeps its width here, whatever the country's spec says about fitting.
    if (!parseAndShow(std::move(job), false)) {
        const QString text = tr("Parsing of the file stopped.");
        m_results->addReportLine(text, QString(), QString(), m_lineWidth);
        if (!closing())
            critical(text);
        return;
    }
    if (m_results->rowCount() > 0)
        information(tr("FM data was parsed successfully."));
    else
        fileParseFailed(path, errno);
}
