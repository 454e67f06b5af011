/*
 * Lets the user pick a cash register and card from a reports folder, search that card's journal
 * copies, and build dated, numbered or monthly reports from the copies of the register's cards.
 * Refreshing fills m_ecrList; choosing a card sets m_currentCard, which supplies the ranges,
 * folders and file names used later. Search and report both reload m_copies through copyReader(),
 * and selecting a found row looks its lines up there. Long steps run through work(), which first
 * notes whose controls are affected. Rows are put in the tables after the job ends, so the slots
 * then set the controls once more, and Save and Print take their text from the tables.
 */
#include "journal/ui/ejtreaddialog_pl.h"

#include "catalogue/country.h"
#include "document/wtablewidget.h"
#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/fmio/fmprint.h"
#include "forms/icons.h"
#include "journal/pl/plcatalogreader.h"
#include "journal/pl/plcopyreader.h"
#include "journal/pl/plperiodreport.h"
#include "journal/pl/plsearch.h"
#include "journal/pl/pltableprint.h"
#include "journal/pl/plviewertext.h"
#include "journal/ui/rowsinview.h"
#include "link/sdhelper.h"
#include "link/ui/printtarget.h"

#include <QCalendarWidget>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QUrl>

namespace {
// The colour kind of a line marked in a journal copy. Kind 0 is a plain row, this one is greyed,
// and any other kind is drawn on red; see textRowLook.
constexpr int kMarkedLine = 4;
// The chooser's title, in the main window's words like the rest of its words.
constexpr char kSaveTitle[] = QT_TRANSLATE_NOOP("MainWindow", "Save Ejt File");

// The brushes are function statics: each is built at its first use, when a row needs it, and the
// same one is handed out by reference from then on.
const QBrush &whiteBrush()
{
    static const QBrush b(QColor(255, 255, 255));
    return b;
}
const QBrush &greyBrush()
{
    static const QBrush b(QColor(230, 230, 230));
    return b;
}
const QBrush &redBrush()
{
    static const QBrush b(QColor(200, 100, 100));
    return b;
}
const QBrush &textBrush()
{
    static const QBrush b(QColor(10, 10, 10));
    return b;
}

// One untitled column, so that a row's whole text sits in cell 0. tableTexts and
// on_ListSelectionChanged rely on that.
doc::TableColumns textColumn()
{
    doc::TableColumns columns;
    columns.columns = {doc::readOnlyColumn(QString())};
    return columns;
}

// The window painted and Stop heard on the frame's timer, in the two ways
// the journal's work asks: whether to go on, or whether it was stopped.
std::function<bool()> goingOn(LocalWork &work)
{
    // The function holds a reference to the job's LocalWork, so it must not be kept after the job
    // returns.
    return [&work] { return work.keepGoing(); };
}
// It has the same type as goingOn and the opposite sense. The compiler won't notice if the two are
// swapped: a reader that expects "go on" would get false from this one and end at once.
std::function<bool()> stopAsked(LocalWork &work)
{
    return [&work] { return !work.keepGoing(); };
}

// The text comes by value, so the caller's title keeps its blanks. A title "AB 12_History" names
// the print document as it is and heads the pages as "AB_12_History".
QString withUnderscores(QString text)
{
    return text.replace(QLatin1Char(' '), QLatin1Char('_'));
}
} // namespace

// Works in stages: icons and tables, the frame, then what needs a device and stored settings, then
// the signals. With a window but no device it returns after the frame, so m_settingsRestored is
// not set and saveSettings leaves the stored values alone. With no window the device stage is
// skipped, while the signals are still connected.
EjtReadDialog_PL::EjtReadDialog_PL(const DialogHost &host) : DeviceDialog(host, QStringLiteral("Ejt"))
{
    setupUi(this);
    // Taken straight after setupUi, before the frame or showEvent can change the minimum:
    // showEvent needs the form's own value to grow from.
    m_designedMinimum = minimumSize();
    btnRefresh->setIcon(programIcon(QStringLiteral("reload_big.png")));
    tabWidget->setTabIcon(0, programIcon(QStringLiteral("info.png")));
    tabWidget->setTabIcon(1, programIcon(QStringLiteral("repart.png")));
    tabWidget->setTabIcon(2, programIcon(QStringLiteral("report.png")));
    tabWidget->setTabIcon(3, programIcon(QStringLiteral("configure.png")));
    btnBrowse->setIcon(programIcon(QStringLiteral("folder-y.png")));
    btnSearch->setIcon(programIcon(QStringLiteral("Search.png")));
    btnSearchFm->setIcon(programIcon(QStringLiteral("Search.png")));
    btnSave->setIcon(programIcon(QStringLiteral("filesave.png")));
    btnPrint->setIcon(programIcon(QStringLiteral("printer1.png")));
    btnExit->setIcon(programIcon(QStringLiteral("exit.png")));

    DpiScale screen;
    // 22 is the row height of the design, scaled by the host's factor if it gives one and
    // otherwise by a default DpiScale. It also serves as the least height of a wrapped row in
    // tableDetails.
    m_rowHeight = host.dpi ? host.dpi->scaleY(22) : screen.scaleY(22);
    for (WTableWidget *table : {tableHistory, tableList, tableDetails}) {
        table->setColumns(textColumn());
        table->horizontalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setWordWrap(false);
    }
    tableHistory->horizontalHeader()->setDefaultSectionSize(120);
    tableDetails->horizontalHeader()->setDefaultSectionSize(105);
    doc::TableColumns report;
    // The first column's width given here is a ceiling as well: fitRecordColumn reads it back and
    // does not let the record names take more.
    report.columns = {doc::readOnlyColumn(QString(), 300, 1), doc::readOnlyColumn(QString(), 190, 0)};
    // The default size first: setting it sizes every section anew.
    tableFM->horizontalHeader()->setDefaultSectionSize(105);
    tableFM->setColumns(report);
    tableFM->horizontalHeader()->setStretchLastSection(true);
    tableFM->setWordWrap(false);
    for (WTableWidget *table : {tableHistory, tableList, tableDetails, tableFM}) {
        table->verticalHeader()->hide();
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(m_rowHeight);
        table->setTextElideMode(Qt::ElideNone);
    }
    // A document's lines and the excise listing: a line wider than the view
    // wraps at its blanks in a row as high as it needs, so it is seen whole
    // and the listing's values are in view without scrolling. The rows are
    // measured as they come into view: a listing may run to tens of
    // thousands.
    tableDetails->setWordWrap(true);
    // Rows here change height with their text; the minimum keeps a short line as high as a row of
    // the other tables.
    tableDetails->verticalHeader()->setMinimumSectionSize(m_rowHeight);
    new RowsFittedInView(tableDetails);
    tableHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    tableList->setSelectionMode(QAbstractItemView::SingleSelection);
    tableList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A wide range until a card is chosen. on_CloseUpCardNo then narrows these three, and the two
    // date fields of the search, to the card's first and last dates.
    for (QDateEdit *edit : {dateBeg, dateEnd, dateMonth})
        edit->setDateTimeRange(QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                               QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)));

    FrameWidgets widgets;
    widgets.progress = progressBar;
    widgets.stop = btnStop;
    widgets.close = btnExit;
    setUpFrame(widgets, Sizing::WindowHeight);

    if (host.window) {
        // Without a device the window keeps its form: nothing to read the rules from.
        if (!device().hasDevice())
            return;
        comboBox_Vat->addItems(plTaxLetters(device()));
        // The device's printout width in characters. The card history, the report rows, the saved
        // report and the printed layout take the same value, so it has to be known before a table
        // is filled.
        m_lineWidth = plLineWidth(device());
        dateEdit_Report1->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
        dateEdit_Report2->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
        // setChecked sends no clicked signal, so the on_..._clicked slots don't run for these. The
        // fields that belong to each button get their state from setSearchControlsEnabled and
        // setReportControlsEnabled at the end.
        radioButton_ByReportNo->setChecked(true);
        radioButton_ByVat->setChecked(true);
        radioButton_Exact->setChecked(true);

        m_reportsFolder = setting(QStringLiteral("/Ejt/ReportsFolder"), QString()).toString();
        textEditBrowse->setPlainText(m_reportsFolder);
        textEditBrowse->setEnabled(false);
        m_lastUsedFolder = setting(QStringLiteral("/Ejt/LastUsedFolder"), host.folders.value(0)).toString();
        // A stored count that the box doesn't offer is found at -1, and the form's own choice then
        // stays.
        const int columns = comboColCount->findText(
            setting(QStringLiteral("/Ejt/LastUsedColumnsPerPage"), QStringLiteral("3")).toString(),
            Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (columns >= 0)
            comboColCount->setCurrentIndex(columns);
        if (setting(QStringLiteral("/Ejt/LastUsedWithTable"), true).toBool())
            checkBoxPrintTable->setChecked(true);
        (setting(QStringLiteral("/Ejt/LastUsedShortReport"), true).toBool() ? radioShort : radioFull)->setChecked(true);
        dateBeg->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
        dateEnd->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
        // The first stored flag that is true wins: number, then month, then date. With nothing
        // stored the first two default to false and the last to true, so a new setup starts with
        // dates.
        if (setting(QStringLiteral("/Ejt/LastUsedNumberChecked"), false).toBool())
            radioNumber->setChecked(true);
        else if (setting(QStringLiteral("/Ejt/LastUsedMonthChecked"), false).toBool())
            radioMonth->setChecked(true);
        else if (setting(QStringLiteral("/Ejt/LastUsedDateChecked"), true).toBool())
            radioDate->setChecked(true);
        // Set after the stored choices are on the form. From here saveSettings may write them
        // back.
        m_settingsRestored = true;

        tableFM->setSavePrintMenuOnly();
        tableFM->setSelectionBehavior(QAbstractItemView::SelectRows);
        tableFM->setHorizontalHeaderLabels({tr("Record"), tr("Data")});
        // The Data column holds whole printout lines: it is as wide as one.
        tableFM->setColumnWidth(
            1, qMax(190, tableFM->fontMetrics().horizontalAdvance(QString(m_lineWidth + 2, QLatin1Char('x')))));
        connect(tableFM->printAction, &QAction::triggered, this, &EjtReadDialog_PL::on_btnPrintFm_clicked);
        connect(tableFM->saveAction, &QAction::triggered, this, &EjtReadDialog_PL::on_btnSaveFm_clicked);
    }

    lineEdit_ItemName->setValidator(new QRegularExpressionValidator(QRegularExpression(plItemNamePattern()), this));
    tableHistory->setSavePrintMenuOnly();
    tableDetails->setSavePrintMenuOnly();
    tableList->disableContextMenu();
    // textActivated is sent for a user's choice and not for changes made by code. Hence clear(),
    // addItem() and setCurrentIndex() on these boxes, used in the slots themselves, don't call the
    // slots again.
    connect(comboBoxEcrID, &QComboBox::textActivated, this, &EjtReadDialog_PL::on_CloseUpEcrID);
    connect(comboBoxCardNo, &QComboBox::textActivated, this, &EjtReadDialog_PL::on_CloseUpCardNo);
    // This is the selection model that the table has now. A later setModel on the table would
    // bring a new one, and this connection would have to be made again.
    connect(tableList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EjtReadDialog_PL::on_ListSelectionChanged);
    // Both tables share the slots of the Print and Save buttons. Those slots choose the table by
    // the current tab, not by which menu was used.
    for (WTableWidget *table : {tableHistory, tableDetails}) {
        connect(table->printAction, &QAction::triggered, this, &EjtReadDialog_PL::on_btnPrint_clicked);
        connect(table->saveAction, &QAction::triggered, this, &EjtReadDialog_PL::on_btnSave_clicked);
    }
    tabWidget->setCurrentIndex(0);
    // The search stays off until on_CloseUpCardNo has a card to search. The order of these two
    // calls matters: both set btnSave and btnPrint, so the later one decides and leaves them
    // enabled.
    setSearchControlsEnabled(false);
    setReportControlsEnabled(true);
    showUnread({});
}

EjtReadDialog_PL::~EjtReadDialog_PL() = default;

// Makes the reader at its first use and again when m_reportsFolder has changed; otherwise the same
// one serves the next search or report. A new reader replaces the old, so don't hold the reference
// over a change of folder. The slots ask for notes() after a job and get the reader that did the
// read, since on_btnBrowse_clicked refuses to change the folder while busy.
PlCopyReader &EjtReadDialog_PL::copyReader()
{
    // Copies kept from one folder say nothing of another.
    if (!m_copyReader || m_copyReader->reportsFolder() != m_reportsFolder)
        m_copyReader = std::make_unique<PlCopyReader>(m_reportsFolder);
    return *m_copyReader;
}

// Shows what could not be read, one note a line. An empty list hides the label and the box, which
// also clears the notes of an earlier read.
void EjtReadDialog_PL::showUnread(const QStringList &lines)
{
    textUnread->setPlainText(lines.join(QLatin1Char('\n')));
    labelUnread->setVisible(!lines.isEmpty());
    textUnread->setVisible(!lines.isEmpty());
}

// Writes the keys that the constructor reads. The three report criteria are stored as separate
// flags, and the constructor tests them in a fixed order, so a new criterion needs a key here and
// a branch there.
void EjtReadDialog_PL::saveSettings()
{
    // Settings never restored (no device) are not written over with empty ones.
    if (!host().window || !m_settingsRestored)
        return;
    m_reportsFolder = textEditBrowse->toPlainText();
    setSetting(QStringLiteral("/Ejt/ReportsFolder"), m_reportsFolder);
    setSetting(QStringLiteral("/Ejt/LastUsedFolder"), m_lastUsedFolder);
    setSetting(QStringLiteral("/Ejt/LastUsedDateChecked"), radioDate->isChecked());
    setSetting(QStringLiteral("/Ejt/LastUsedNumberChecked"), radioNumber->isChecked());
    setSetting(QStringLiteral("/Ejt/LastUsedMonthChecked"), radioMonth->isChecked());
    setSetting(QStringLiteral("/Ejt/LastUsedShortReport"), radioShort->isChecked());
    setSetting(QStringLiteral("/Ejt/LastUsedColumnsPerPage"), comboColCount->currentText());
    setSetting(QStringLiteral("/Ejt/LastUsedWithTable"), checkBoxPrintTable->isChecked());
}

// m_side has to be set before the job starts, because enableControls gets just on or off and looks
// there for whose controls to switch. Callers pass their local variables to the job by reference
// and read them on the next line, which relies on the job being over when runLocally returns.
bool EjtReadDialog_PL::work(Side side, const std::function<void(LocalWork &work)> &job)
{
    m_side = side;
    return runLocally(job);
}

void EjtReadDialog_PL::enableControls(bool on)
{
    // Only the controls of the side at work are switched, the others keep their state. Stop goes
    // the opposite way: it can be pressed while the rest are off.
    switch (m_side) {
    case Side::Catalogue: btnRefresh->setEnabled(on); break;
    case Side::Search: setSearchControlsEnabled(on); break;
    case Side::Report: setReportControlsEnabled(on); break;
    }
    btnStop->setEnabled(!on);
}

// Enables a field only if its own radio button is checked as well, so that turning the side on
// again after a job brings back the state the clicks had left. With radioButton_ByItemNameAndVat
// checked the name fields and the tax letter are both on; with radioButton_Reports both are off.
void EjtReadDialog_PL::setSearchControlsEnabled(bool enable)
{
    radioButton_ByReportNo->setEnabled(enable);
    radioButton_ByReportDate->setEnabled(enable);
    spinBox_ReportNo1->setEnabled(enable && radioButton_ByReportNo->isChecked());
    spinBox_ReportNo2->setEnabled(enable && radioButton_ByReportNo->isChecked());
    dateEdit_Report1->setEnabled(enable && radioButton_ByReportDate->isChecked());
    dateEdit_Report2->setEnabled(enable && radioButton_ByReportDate->isChecked());
    const bool name = enable && (radioButton_ByItemName->isChecked() || radioButton_ByItemNameAndVat->isChecked());
    for (QWidget *w :
         std::initializer_list<QWidget *>{lineEdit_ItemName, radioButton_Exact, radioButton_Contains, checkBox_Excise})
        w->setEnabled(name);
    comboBox_Vat->setEnabled(enable && (radioButton_ByVat->isChecked() || radioButton_ByItemNameAndVat->isChecked()));
    btnSearch->setEnabled(enable);
    btnSave->setEnabled(enable);
    btnPrint->setEnabled(enable);
    // The menu actions need rows to work on. Adding or removing rows doesn't update them, so this
    // method has to be called again after a table is filled.
    for (WTableWidget *table : {tableHistory, tableDetails}) {
        table->printAction->setEnabled(enable && table->rowCount() > 0);
        table->saveAction->setEnabled(enable && table->rowCount() > 0);
    }
}

// The counterpart for the report tab: one of the three criteria has its fields on, so with
// radioMonth checked dateMonth is the one that can be edited. It shares btnSave and btnPrint with
// setSearchControlsEnabled, and whichever ran last decides them.
void EjtReadDialog_PL::setReportControlsEnabled(bool enable)
{
    radioDate->setEnabled(enable);
    radioNumber->setEnabled(enable);
    radioMonth->setEnabled(enable);
    dateBeg->setEnabled(enable && radioDate->isChecked());
    dateEnd->setEnabled(enable && radioDate->isChecked());
    spinBox_ReportNoFm1->setEnabled(enable && radioNumber->isChecked());
    spinBox_ReportNoFm2->setEnabled(enable && radioNumber->isChecked());
    dateMonth->setEnabled(enable && radioMonth->isChecked());
    for (QWidget *w : std::initializer_list<QWidget *>{radioShort, radioFull, tableFM, btnSearchFm, btnSave, btnPrint,
                                                       comboColCount, checkBoxPrintTable})
        w->setEnabled(enable);
    tableFM->printAction->setEnabled(enable && tableFM->rowCount() > 0);
    tableFM->saveAction->setEnabled(enable && tableFM->rowCount() > 0);
}

void EjtReadDialog_PL::on_tabWidget_currentChanged(int index)
{
    // Save and Print choose by this number: 0 is the card history, 1 the search result and 2 the
    // report. Moving a tab in the form means changing the numbers in those slots too.
    m_currentTab = index;
    const bool reports = index == 2;
    checkBoxPrintTable->setVisible(reports);
    comboColCount->setVisible(reports);
    labelColCount->setVisible(reports);
}

// Needs no test of whether the search is allowed: a disabled radio button sends no click, and this
// one is disabled together with the rest of the search.
void EjtReadDialog_PL::on_radioButton_ByReportNo_clicked()
{
    spinBox_ReportNo1->setEnabled(true);
    spinBox_ReportNo2->setEnabled(true);
    dateEdit_Report1->setEnabled(false);
    dateEdit_Report2->setEnabled(false);
}

void EjtReadDialog_PL::on_radioButton_ByReportDate_clicked()
{
    spinBox_ReportNo1->setEnabled(false);
    spinBox_ReportNo2->setEnabled(false);
    dateEdit_Report1->setEnabled(true);
    dateEdit_Report2->setEnabled(true);
}

namespace {
// Serves the seven buttons that choose what to search for; four of them take neither a name nor a
// tax letter and pass false twice. The conditions repeat those of setSearchControlsEnabled, so a
// new kind of search has to be entered in both places.
void enableNameAndVat(Ui_EjtReadDialog_PL &ui, bool name, bool vat)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui.lineEdit_ItemName, ui.radioButton_Exact,
                                                       ui.radioButton_Contains, ui.checkBox_Excise})
        w->setEnabled(name);
    ui.comboBox_Vat->setEnabled(vat);
}

// Each caller passes true for its own criterion and false for the others. The pairing of buttons
// and fields must stay the same as in setReportControlsEnabled.
void enableReportCriteria(Ui_EjtReadDialog_PL &ui, bool numbers, bool dates, bool month)
{
    ui.spinBox_ReportNoFm1->setEnabled(numbers);
    ui.spinBox_ReportNoFm2->setEnabled(numbers);
    ui.dateBeg->setEnabled(dates);
    ui.dateEnd->setEnabled(dates);
    ui.dateMonth->setEnabled(month);
}
} // namespace

void EjtReadDialog_PL::on_radioButton_ByItemName_clicked()
{
    enableNameAndVat(*this, true, false);
}
void EjtReadDialog_PL::on_radioButton_ByVat_clicked()
{
    enableNameAndVat(*this, false, true);
}
void EjtReadDialog_PL::on_radioButton_ByItemNameAndVat_clicked()
{
    enableNameAndVat(*this, true, true);
}
void EjtReadDialog_PL::on_radioButton_Reports_clicked()
{
    enableNameAndVat(*this, false, false);
}
void EjtReadDialog_PL::on_radioButton_Cancelled_clicked()
{
    enableNameAndVat(*this, false, false);
}
void EjtReadDialog_PL::on_radioButton_FiscalReceipts_clicked()
{
    enableNameAndVat(*this, false, false);
}
void EjtReadDialog_PL::on_radioButton_NonFiscal_clicked()
{
    enableNameAndVat(*this, false, false);
}
void EjtReadDialog_PL::on_radioNumber_clicked()
{
    enableReportCriteria(*this, true, false, false);
}
void EjtReadDialog_PL::on_radioDate_clicked()
{
    enableReportCriteria(*this, false, true, false);
}
void EjtReadDialog_PL::on_radioMonth_clicked()
{
    enableReportCriteria(*this, false, false, true);
}

namespace {
// A text row's colours and value, as appendTextRow gives them.
doc::DocTableModel::RowLook textRowLook(int colourKind, int userValue)
{
    // Kind 0 gives dark text on white, kMarkedLine dark text on grey, and another kind, such as 1,
    // white text on red. A user value of -1 means that the row has none, so an empty QVariant is
    // kept instead of the number.
    const bool plain = colourKind == 0 || colourKind == kMarkedLine;
    return {plain ? textBrush() : whiteBrush(),
            colourKind == 0                 ? whiteBrush()
                : colourKind == kMarkedLine ? greyBrush()
                                            : redBrush(),
            userValue != -1 ? QVariant(userValue) : QVariant()};
}
} // namespace

// For adding single rows. The count before the insertion is the new row's index, used for the look
// and the text. The only failure is a null table; for a long result appendTextRows does the same
// work in bulk.
bool EjtReadDialog_PL::appendTextRow(const QString &text, WTableWidget *table, int colourKind, int userValue)
{
    if (!table)
        return false;
    doc::DocTableModel *model = table->docModel();
    const int row = model->rowCount();
    model->insertRowAt(row);
    model->setRowLook(row, 1, textRowLook(colourKind, userValue));
    model->setCell(row, 0, text);
    return true;
}

void EjtReadDialog_PL::appendTextRows(const QList<PlResultRow> &rows, WTableWidget *table)
{
    doc::DocTableModel *model = table->docModel();
    // Taken before the rows are added: the looks below are set by absolute row, and the table may
    // already hold others.
    const int first = model->rowCount();
    doc::TextRows texts(model->columnCount());
    texts.reserve(int(rows.size()));
    for (const PlResultRow &row : rows) {
        const QStringView cell = row.text;
        texts.append(&cell);
    }
    // This has to come before the signal blocker. The view learns of new rows through the model's
    // signals, and with them blocked it would miss the insertion.
    model->appendRows(std::move(texts));
    // The rows are new: the view reads their looks when it first paints
    // them, so they need no notice of a change. One look a run of rows
    // that look alike.
    const QSignalBlocker quiet(model);
    // Each pass takes the longest run of equal rows from i and sets its look in one call. Kinds 0,
    // 0, 2, 2, 2 with equal user values give two calls: 2 rows from first, then 3 rows from first
    // + 2. Both the kind and the user value must match, since the look carries both. With no rows
    // the loop doesn't run.
    for (qsizetype i = 0, end = 0; i < rows.size(); i = end) {
        const PlResultRow &row = rows.at(i);
        for (end = i + 1; end < rows.size(); ++end)
            if (rows.at(end).colourKind != row.colourKind || rows.at(end).userValue != row.userValue)
                break;
        model->setRowLook(first + int(i), int(end - i), textRowLook(row.colourKind, row.userValue));
    }
}

void EjtReadDialog_PL::appendFmRow(const QString &name, const QString &text)
{
    doc::DocTableModel *model = tableFM->docModel();
    const int row = model->rowCount();
    model->insertRowAt(row);
    model->setCell(row, 0, name);
    model->setCell(row, 1, text);
}

// Measures each record name, so it has to run after the rows are in. A name 120 pixels wide in a
// font whose average character is 7 wide asks for 134. The header's own hint is the least width,
// and the designed width the greatest.
void EjtReadDialog_PL::fitRecordColumn()
{
    const doc::DocTableModel &m = *tableFM->docModel();
    const QFontMetrics metrics(tableFM->font());
    int widest = tableFM->horizontalHeader()->sectionSizeHint(0);
    for (int r = 0; r < m.rowCount(); ++r)
        widest = qMax(widest, metrics.horizontalAdvance(m.cell(r, 0)) + 2 * metrics.averageCharWidth());
    // The record names take what they need, at most the designed width, so
    // that the printout lines beside them, values at their right end, are in
    // view at the window's first size.
    tableFM->setColumnWidth(0, qMin(widest, m.columns().columns.at(0).width));
}

void EjtReadDialog_PL::clearFmTable()
{
    tableFM->setRowCount(0);
}

// The rows as plain text from column 0, which is the whole row in the one-column tables. The
// report table has two columns and is read by its own loops.
QStringList EjtReadDialog_PL::tableTexts(const WTableWidget *table) const
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows << table->docModel()->cell(r, 0);
    return rows;
}

// The widths as they are on the screen, which the print layout starts from.
QList<int> EjtReadDialog_PL::columnWidths(const WTableWidget *table) const
{
    QList<int> widths;
    for (int c = 0; c < table->columnCount(); ++c)
        widths << table->columnWidth(c);
    return widths;
}

// The card catalogue.

int EjtReadDialog_PL::refreshCatalogue()
{
    // Zero stands for a refusal as well as for a folder with no registers. on_btnRefresh_clicked
    // turns the card box on only for a positive count.
    if (m_reportsFolder.isEmpty() || busy())
        return 0;
    comboBoxEcrID->clear();
    comboBoxCardNo->clear();
    m_ecrList.clear();
    // Forgetting the card matters as much as emptying the boxes: on_CloseUpEcrID and
    // on_CloseUpCardNo ignore a choice equal to the current one, so the same card could not be
    // opened again after a refresh.
    m_currentCard.clear();
    tableHistory->setRowCount(0);
    const QString folder = m_reportsFolder;
    QList<EjtEcrEntryPL> read;
    QStringList unread;
    work(Side::Catalogue, [&](LocalWork &) { read = readPlCatalogue(folder, &unread); });
    showUnread(unread);
    m_ecrList = read;
    for (const EjtEcrEntryPL &entry : std::as_const(m_ecrList))
        comboBoxEcrID->addItem(entry.ecrId);
    if (!m_ecrList.isEmpty() && isVisible())
        comboBoxEcrID->showPopup();
    return int(m_ecrList.size());
}

void EjtReadDialog_PL::on_btnRefresh_clicked()
{
    if (refreshCatalogue() > 0)
        comboBoxCardNo->setEnabled(true);
}

// Only notes the folder; the catalogue is read when Refresh is pressed. A cancelled chooser gives
// an empty name and the old folder stays. The next call of copyReader() sees the change and makes
// a new reader.
void EjtReadDialog_PL::on_btnBrowse_clicked()
{
    if (busy())
        return;
    const QString folder = chooser().folder(textEditBrowse->toPlainText());
    if (folder.isEmpty())
        return;
    m_reportsFolder = folder;
    textEditBrowse->setPlainText(folder);
}

void EjtReadDialog_PL::on_CloseUpEcrID(const QString &ecrId)
{
    if (busy() || ecrId == m_currentCard.ecrId)
        return;
    comboBoxCardNo->clear();
    const auto entry = std::find_if(m_ecrList.cbegin(), m_ecrList.cend(),
                                    [&ecrId](const EjtEcrEntryPL &e) { return e.ecrId == ecrId; });
    if (entry == m_ecrList.cend())
        return;
    // A register may have several records with the same card number, and the box offers that
    // number once.
    for (const EjtCardRecordPL &card : entry->cards)
        if (comboBoxCardNo->findText(card.cardNo, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            comboBoxCardNo->addItem(card.cardNo);
    if (comboBoxCardNo->count() == 0)
        return;
    // The numbers are sorted as text, so "10" comes before "9".
    comboBoxCardNo->model()->sort(0);
    if (isVisible())
        comboBoxCardNo->showPopup();
    showCardHistory(*entry);
}

// Shows the whole register, not one card, which is why it is filled as soon as the register is
// chosen.
void EjtReadDialog_PL::showCardHistory(const EjtEcrEntryPL &entry)
{
    tableHistory->setRowCount(0);
    for (const QString &row : plCardHistory(entry, m_lineWidth))
        appendTextRow(row, tableHistory, 0);
}

// The argument isn't used: a card is known by its register and number together, so both boxes are
// read.
void EjtReadDialog_PL::on_CloseUpCardNo(const QString &)
{
    if (busy())
        return;
    const QString oldEcrId = m_currentCard.ecrId;
    const QString oldCardNo = m_currentCard.cardNo;
    m_currentCard.ecrId = comboBoxEcrID->currentText();
    m_currentCard.cardNo = comboBoxCardNo->currentText();
    if (m_currentCard.ecrId.isEmpty() || m_currentCard.cardNo.isEmpty())
        return;
    // The same pair again changes nothing, so the ranges the user has set for this card are not
    // put back to its limits.
    if (m_currentCard.ecrId == oldEcrId && m_currentCard.cardNo == oldCardNo)
        return;
    const EjtCardRecordPL *found = nullptr;
    for (const EjtEcrEntryPL &entry : std::as_const(m_ecrList)) {
        if (entry.ecrId != m_currentCard.ecrId)
            continue;
        for (const EjtCardRecordPL &card : entry.cards) {
            if (card.cardNo == m_currentCard.cardNo) {
                found = &card;
                break;
            }
        }
        break;
    }
    if (!found)
        return;
    // A full copy, so the current card doesn't depend on m_ecrList, which a refresh replaces.
    m_currentCard = *found;
    comboBoxEcrID->setCurrentIndex(
        comboBoxEcrID->findText(m_currentCard.ecrId, Qt::MatchExactly | Qt::MatchCaseSensitive));
    comboBoxCardNo->setCurrentIndex(
        comboBoxCardNo->findText(m_currentCard.cardNo, Qt::MatchExactly | Qt::MatchCaseSensitive));
    comboBoxCardNo->setFocus();
    labelNo_Data1->setText(m_currentCard.firstReportNo);
    labelNo_Data2->setText(m_currentCard.lastReportNo);
    labelDate_Data1->setText(m_currentCard.firstDate);
    labelDate_Data2->setText(m_currentCard.lastDate);
    labelTotalRep_Data->setText(m_currentCard.reportCount);

    const int first = m_currentCard.firstReportNo.toInt();
    const int last = m_currentCard.lastReportNo.toInt();
    const std::pair<QSpinBox *, QSpinBox *> pairs[] = {{spinBox_ReportNo1, spinBox_ReportNo2},
                                                       {spinBox_ReportNoFm1, spinBox_ReportNoFm2}};
    for (const auto &[from, to] : pairs) {
        // The old values are read before setRange, which itself moves a value into the new range.
        // Take a card with reports 5 to 40 and old values 1 and 3: setRange alone would make both
        // 5, but as 3 was outside, the upper field goes to 40 and the whole card is covered.
        // Values already within the range are kept.
        const int a = from->value(), b = to->value();
        from->setRange(first, last);
        to->setRange(first, last);
        if (a < first || a > last)
            from->setValue(first);
        if (b < first || b > last)
            to->setValue(last);
    }
    const QDate firstDate = QDate::fromString(m_currentCard.firstDate, QStringLiteral("dd.MM.yyyy"));
    const QDate lastDate = QDate::fromString(m_currentCard.lastDate, QStringLiteral("dd.MM.yyyy"));
    // Both dates have to be readable. If either is not, all five fields keep their former ranges
    // and values. Otherwise the start fields and the month go to the first date and the end fields
    // to the last.
    if (firstDate.isValid() && lastDate.isValid()) {
        for (QDateEdit *edit : {dateEdit_Report1, dateEdit_Report2, dateBeg, dateEnd, dateMonth})
            edit->setDateRange(firstDate, lastDate);
        for (QDateEdit *edit : {dateEdit_Report1, dateBeg, dateMonth})
            edit->setDate(firstDate);
        for (QDateEdit *edit : {dateEdit_Report2, dateEnd})
            edit->setDate(lastDate);
    }
    setSearchControlsEnabled(true);
}

void EjtReadDialog_PL::on_ListSelectionChanged()
{
    // The table allows a single selection, so the loop runs at most once, and not at all when the
    // selection is cleared.
    for (int row : tableList->selectedRows()) {
        const QString text = tableList->docModel()->cell(row, 0);
        const int kind = tableList->item(row, 0).data(Qt::UserRole).toInt();
        // A list row holds its text and a kind, not the document itself. The lines are looked up
        // by these two in m_copies as the last read left it. When nothing is found the details
        // already shown stay.
        const std::optional<QList<EjtLinePL>> lines = plResultLines(m_copies, text, kind);
        if (!lines)
            continue;
        tableDetails->setRowCount(0);
        for (const EjtLinePL &line : *lines)
            appendTextRow(line.text, tableDetails, line.marked ? kMarkedLine : 0);
        setSearchControlsEnabled(true);
    }
}

QString EjtReadDialog_PL::defaultReportFileName() const
{
    // The name needs a device, the last used folder, the current card and the time of the call.
    // Callers that change m_lastUsedFolder must do so first.
    if (!device().hasDevice())
        return QString();
    return plDefaultReportFileName(m_lastUsedFolder, m_currentCard, fmCurrentDateTime());
}

// The receipt search.

void EjtReadDialog_PL::on_btnSearch_clicked()
{
    if (busy())
        return;
    const std::pair<QRadioButton *, PlSearchCriteria::Kind> kinds[] = {
        {radioButton_Cancelled, PlSearchCriteria::Cancelled},
        {radioButton_Reports, PlSearchCriteria::Reports},
        {radioButton_FiscalReceipts, PlSearchCriteria::FiscalReceipts},
        {radioButton_NonFiscal, PlSearchCriteria::NonFiscal},
        {radioButton_ByItemName, PlSearchCriteria::ByItemName},
        {radioButton_ByVat, PlSearchCriteria::ByVat},
        {radioButton_ByItemNameAndVat, PlSearchCriteria::ByItemNameAndVat},
    };
    // With no kind chosen the slot returns here, before the tables are emptied, so the former
    // result stays.
    const auto checked =
        std::find_if(std::begin(kinds), std::end(kinds), [](const auto &k) { return k.first->isChecked(); });
    if (checked == std::end(kinds))
        return;
    tableList->setRowCount(0);
    tableDetails->setRowCount(0);

    PlSearchCriteria c;
    c.kind = checked->second;
    // Both ranges are filled in below whichever is chosen; this flag tells plSearch which of them
    // counts.
    c.byNumbers = radioButton_ByReportNo->isChecked();
    c.fromNumber = spinBox_ReportNo1->value();
    c.toNumber = spinBox_ReportNo2->value();
    // Whole days are meant: from 00:00:00 of the first to 23:59:59 of the last, so the same date
    // in both fields covers that day. UTC keeps the hours as written, with no shift at a change to
    // summer time.
    c.from = QDateTime(dateEdit_Report1->date(), QTime(0, 0), Qt::UTC);
    c.to = QDateTime(dateEdit_Report2->date(), QTime(23, 59, 59), Qt::UTC);
    c.itemName = lineEdit_ItemName->text();
    c.exactName = radioButton_Exact->isChecked();
    c.excise = checkBox_Excise->isChecked();
    c.taxLetter = comboBox_Vat->currentText();
    // Besides describing the search, the caption becomes part of the proposed file name and of the
    // print title, after the register's id.
    m_resultCaption = plSearchCaption(checked->first->text(), c, checkBox_Excise->text());

    PlSearchResult result;
    // One folder, that of the chosen card; the report, by contrast, takes the folders of all the
    // register's cards.
    const QString folder = m_currentCard.copyFolder;
    work(Side::Search, [&](LocalWork &work) {
        // The copies are kept in a member and not in the job, because on_ListSelectionChanged
        // takes a document's lines from them later.
        m_copies.clear();
        m_copies = copyReader().read({folder}, device(), goingOn(work));
        result = plSearch(m_copies, c, goingOn(work));
        if (result.needsItemName)
            information(tr("Please, enter Item Name!"));
    });
    showUnread(copyReader().notes());
    appendTextRows(result.found, tableList);
    appendTextRows(result.listing, tableDetails);
    // Some searches give just a listing in the details table; the list is then hidden instead of
    // standing empty.
    tableList->setVisible(result.showList);
    // Needed although the job is over: the rows were added after it, and the Print and Save menu
    // actions depend on the row counts.
    setSearchControlsEnabled(true);
}

// The periodic and monthly reports.

void EjtReadDialog_PL::on_btnSearchFm_clicked()
{
    if (busy() || !device().hasDevice())
        return;
    // Emptied before the criteria are checked, so refused input leaves no earlier report on view
    // beside a new choice.
    clearFmTable();
    PlReportCriteria c;
    // Marks the same date and time as UTC without converting: 10:00 in the field stays 10:00.
    const auto wallClock = [](const QDateTime &t) { return QDateTime(t.date(), t.time(), Qt::UTC); };
    bool valid = false;
    if (radioDate->isChecked()) {
        c.mode = PlReportCriteria::Dates;
        c.from = wallClock(dateBeg->dateTime());
        c.to = wallClock(dateEnd->dateTime());
        valid = c.from.isValid() && c.to.isValid();
    } else if (radioNumber->isChecked()) {
        c.mode = PlReportCriteria::Numbers;
        bool fromOk = false, toOk = false;
        // The text is parsed instead of taking value(), so that a field left empty or incomplete
        // is reported as missing and not read as some number.
        c.fromNumber = int(spinBox_ReportNoFm1->text().toUInt(&fromOk));
        c.toNumber = int(spinBox_ReportNoFm2->text().toUInt(&toOk));
        valid = fromOk && toOk;
    } else if (radioMonth->isChecked()) {
        c.mode = PlReportCriteria::Month;
        c.from = wallClock(dateMonth->dateTime());
        const QDateTime now = fmCurrentDateTime();
        valid = c.from.isValid() && now.isValid();
        // The chosen month must be over. If it is now March 2024, December 2023 passes by its year
        // and February 2024 by its month, while March 2024 is refused. The day plays no part.
        if (valid
            && !(c.from.date().year() < now.date().year()
                 || (c.from.date().year() == now.date().year() && c.from.date().month() < now.date().month()))) {
            information(tr("You can make a report only for a previous month!"));
            return;
        }
    }
    if (!valid) {
        information(tr("Please, enter data in required fields."));
        return;
    }
    c.shortReport = radioShort->isChecked();
    // Kept as a file name suffix: saving puts it between the default name and ".TXT", and printing
    // adds it to the document's name.
    m_resultCaption = c.shortReport ? QStringLiteral("_Short") : QStringLiteral("_Full");

    // The copies of every card of the cash register, each folder once.
    QStringList folders;
    for (const EjtEcrEntryPL &entry : std::as_const(m_ecrList)) {
        if (entry.ecrId != m_currentCard.ecrId)
            continue;
        for (const EjtCardRecordPL &card : entry.cards)
            if (!folders.contains(card.copyFolder))
                folders << card.copyFolder;
    }
    QList<PlReportRow> rows;
    work(Side::Report, [&](LocalWork &work) {
        m_copies.clear();
        m_copies = copyReader().read(folders, device(), goingOn(work));
        // After Stop the copies may be incomplete, so no report is made from them and the table
        // stays empty. The notes of the read are still shown.
        if (work.stopped())
            return;
        const FmReportLines lines = plPeriodReport(m_copies, m_currentCard, c, device(), goingOn(work));
        rows = plReportRows(lines, m_lineWidth);
    });
    showUnread(copyReader().notes());
    for (const PlReportRow &row : std::as_const(rows))
        appendFmRow(row.name, row.text);
    // Has to follow the loop above, since the width is measured from the names in the table.
    fitRecordColumn();
    setReportControlsEnabled(true);
}

// Saving.

bool EjtReadDialog_PL::saveEjtFileDialog(QString &path)
{
    // The path goes in as the proposed name and comes back as the chosen one. On cancel neither it
    // nor m_lastUsedFolder is changed. An empty proposal opens the chooser at the last folder.
    const FileChooser files = chooser();
    const QString chosen = files.saveFile(m_lastUsedFolder, path.isEmpty() ? m_lastUsedFolder : path, FileType::text,
                                          files.word(kSaveTitle));
    if (chosen.isEmpty())
        return false;
    path = chosen;
    m_lastUsedFolder = plFolderOfChosen(chosen, m_lastUsedFolder);
    return true;
}

void EjtReadDialog_PL::on_btnSave_clicked()
{
    if (busy())
        return;
    if (m_currentTab == 2) {
        on_btnSaveFm_clicked();
        return;
    }
    QString path;
    // The register's id goes through safeFileNamePart since it becomes part of a file name. For an
    // id "AB1" the history is proposed as "AB1_" and the translated word for history.
    if (m_currentTab == 0)
        path = safeFileNamePart(m_currentCard.ecrId) + QLatin1Char('_') + tr("History");
    else if (m_currentTab == 1)
        path = safeFileNamePart(m_currentCard.ecrId) + m_resultCaption;
    if (!saveEjtFileDialog(path))
        return;
    if (m_currentTab == 0)
        saveTableToFile(tableHistory, path);
    else if (m_currentTab == 1)
        saveTableToFile(tableDetails, path);
}

// Returns true only after the file was written. No device or an empty table gives false before
// anything is touched. The Search side is used for the history too, because
// setSearchControlsEnabled looks after the menus of both tables.
bool EjtReadDialog_PL::saveTableToFile(WTableWidget *table, const QString &fileName)
{
    if (!device().hasDevice() || table->rowCount() == 0)
        return false;
    bool saved = false;
    const QStringList rows = tableTexts(table);
    // The chooser asked before the file is written over.
    work(Side::Search, [&](LocalWork &) {
        // Zero means written. Another number is the error, from which plOpenFailureText makes the
        // first of the two messages.
        const int error = plWriteFile(fileName, plTableText(rows));
        if (error != 0) {
            critical(plOpenFailureText(fileName, error));
            critical(tr("Saving failed."));
            return;
        }
        saved = true;
    });
    // The file is opened after the job, when it is complete and the window is no longer at work.
    if (saved && !fileName.isEmpty())
        prompts()->openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    setSearchControlsEnabled(true);
    return saved;
}

void EjtReadDialog_PL::on_btnSaveFm_clicked()
{
    if (busy() || !device().hasDevice())
        return;
    if (tableFM->rowCount() == 0) {
        information(tr("Please, read FM before saving."));
        return;
    }
    const QString folder = chooser().folder(m_lastUsedFolder);
    if (folder.isEmpty())
        return;
    // Must come before the name is built: defaultReportFileName starts from m_lastUsedFolder, so
    // the report lands in the folder just chosen.
    m_lastUsedFolder = folder;
    QString path = defaultReportFileName() + m_resultCaption + QStringLiteral(".TXT");
    QList<PlReportRow> rows;
    for (int r = 0; r < tableFM->rowCount(); ++r)
        rows.append(PlReportRow{tableFM->docModel()->cell(r, 0), tableFM->docModel()->cell(r, 1)});
    bool saved = false;
    work(Side::Report, [&](LocalWork &work) {
        // The name was made here and not picked by the user, so no chooser has asked about an
        // existing file. Yes writes over it; No leads to another name, and cancelling there ends
        // the save.
        if (QFileInfo::exists(path)
            && question(tr("File %1 already exists.\nDo you want to overwrite it?").arg(path),
                        Prompts::Buttons(Prompts::Yes) | Prompts::No, Prompts::Yes)
                == Prompts::No) {
            // Another name, in a chooser that itself asks before it overwrites.
            path = chooser().saveFile(m_lastUsedFolder, QFileInfo(path).fileName(), FileType::text);
            if (path.isEmpty()) {
                critical(tr("Saving FM from device stopped."));
                return;
            }
        }
        // The whole text is made in memory first. A Stop during that time returns before
        // plWriteFile, so an existing file keeps its contents.
        QByteArray text;
        if (!plReportText(rows, m_lineWidth, &text, stopAsked(work))) {
            critical(tr("Saving FM from device stopped."));
            return;
        }
        const int error = plWriteFile(path, text);
        if (error != 0) {
            critical(plOpenFailureText(path, error));
            critical(tr("Saving FM data from device failed."));
            return;
        }
        saved = true;
    });
    if (saved)
        prompts()->openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    setReportControlsEnabled(true);
}

// Printing.

void EjtReadDialog_PL::on_btnPrint_clicked()
{
    if (busy())
        return;
    // The report has two columns and its own page layout, so it is printed by its own slot.
    if (m_currentTab == 2) {
        on_btnPrintFm_clicked();
        return;
    }
    QString title;
    if (m_currentTab == 0)
        title = m_currentCard.ecrId + QLatin1Char('_') + tr("History");
    else if (m_currentTab == 1)
        title = m_currentCard.ecrId + m_resultCaption;
    printTable(tabWidget->currentIndex() == 0 ? tableHistory : tableDetails, title);
}

void EjtReadDialog_PL::printTable(WTableWidget *table, const QString &title)
{
    if (table->rowCount() == 0)
        return;
    // At screen resolution the printer's pixels match the table's, so the row height and column
    // widths read from the screen can be used for the page.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(title);
    if (host().window)
        printer.setCreator(messageTitle());
    if (!printTarget().prepare(printer, this, tr("Print EJT Data")))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setFont(QFont(QStringLiteral("Courier")));
    PlTablePrintJob job;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->docModel()->cell(r, c);
        job.rows << cells;
    }
    // Row 0 gives the row height for the layout, which is one reason why an empty table is turned
    // away at the top.
    job.layout = plTablePrintLayout(printer.pageRect(QPrinter::DevicePixel).toRect(), table->rowHeight(0),
                                    columnWidths(table), int(job.rows.size()));
    job.header = withUnderscores(title);
    job.pageWord = tr("Page");
    // Set only if the user asked for a range of pages; otherwise the job's own defaults stand.
    if (printer.printRange() == QPrinter::PageRange) {
        job.firstPage = printer.fromPage();
        job.lastPage = printer.toPage();
    }
    work(Side::Search, [&](LocalWork &work) { paintPlTable(painter, printer, job, stopAsked(work)); });
    // Ends the document before the controls are on again, also when the painting was stopped.
    painter.end();
    setSearchControlsEnabled(true);
}

void EjtReadDialog_PL::on_btnPrintFm_clicked()
{
    if (busy() || tableFM->rowCount() == 0)
        return;
    // The first slot's country decides whether a record's name takes a line of its own.
    const bool namesInline = device().has(CountryFact::FmPrintNamesInline);
    // Keeps the count between 1 and 4. Text that is not a number reads as 0 and so gives one
    // column.
    const int columns = qBound(1, comboColCount->currentText().toInt(), 4);
    const QString name = defaultReportFileName();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(name + m_resultCaption);
    if (host().window)
        printer.setCreator(messageTitle());
    if (!printTarget().prepare(printer, this, tr("Print FM Data")))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    QFont font = tableFM->font();
    const FmPrintLayout layout =
        fmPrintLayoutOn(printer, printer.pageRect(QPrinter::DevicePixel).toRect(), font, columns, m_lineWidth);
    painter.setFont(font);
    QList<FmPrintRow> rows;
    for (int r = 0; r < tableFM->rowCount(); ++r)
        rows.append(FmPrintRow{tableFM->docModel()->cell(r, 0), tableFM->docModel()->cell(r, 1)});
    FmPrintJob job;
    job.layout = layout;
    // The rows are divided by the number of lines that fit a column, so the layout has to be
    // worked out first.
    job.columns = fmPrintColumns(rows, namesInline, layout.linesPerColumn);
    job.header = withUnderscores(name);
    job.boxes = checkBoxPrintTable->isChecked();
    job.pageWord = tr("Page");
    if (printer.printRange() == QPrinter::PageRange) {
        job.firstPage = printer.fromPage();
        job.lastPage = printer.toPage();
    }
    // Stop is asked for during the painting, as in printTable; the controls switched meanwhile are
    // those of the report tab.
    work(Side::Report, [&](LocalWork &work) { paintFmReport(painter, printer, job, stopAsked(work)); });
    painter.end();
    setReportControlsEnabled(true);
}

void EjtReadDialog_PL::showEvent(QShowEvent *event)
{
    // The designed smallest size holds the search rows in the form's
    // letters only; with larger ones they would be squeezed flat.
    layout()->activate();
    // Grows from the form's own minimum and not from the current one, so showing the window again
    // doesn't add up. A design of 600 by 400 and a layout needing 580 by 460 give 600 by 460. It
    // is set before the base class handles the event, which then finds the final minimum.
    setMinimumSize(m_designedMinimum.expandedTo(layout()->minimumSize()));
    DeviceDialog::showEvent(event);
}
