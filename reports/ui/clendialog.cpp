/*
 * Reads a period's receipts from the device into a table, filtered by buyer number and name. The
 * two read buttons differ only in the report type, which they set first because the headers, the
 * read and the cell backgrounds depend on it. The constructor restores that type and the filters
 * from the settings before it builds the headers. Rows are gathered during the exchange and put
 * into the table after it.
 */
#include "reports/ui/clendialog.h"

#include "document/cells.h"
#include "journal/journalrequests.h"
#include "link/linkstate.h"
#include "link/ui/linkwidgets.h"

#include <QCalendarWidget>
#include <QHeaderView>

namespace {

// Describes one table column. The header is source text, translated when the dialog is built.
struct Column
{
    const char *header;
    int width;
    int kind; // of the cell's background; -1: the report's (0 receipts, 1 items)
};
// The position in this array is the column number, also for the cells of a row and for constants
// such as colAmount, so the order must match theirs. A list that is too short would still compile
// and leave null headers and zero widths.
const Column columns[rep::receiptColumnCount] = {
    {QT_TRANSLATE_NOOP("ClenDialog", "No"), 40, 1},
    {QT_TRANSLATE_NOOP("ClenDialog", "Customer TIN"), 110, 0},
    {QT_TRANSLATE_NOOP("ClenDialog", "Customer Name"), 170, 0},
    {QT_TRANSLATE_NOOP("ClenDialog", "Receipt Number"), 110, 1},
    {QT_TRANSLATE_NOOP("ClenDialog", "Receipt Total"), 100, 1},
    {QT_TRANSLATE_NOOP("ClenDialog", "Discount/Surcharge"), 140, 1},
    {QT_TRANSLATE_NOOP("ClenDialog", "Date/Time"), 120, 1},
    {QT_TRANSLATE_NOOP("ClenDialog", "TIN"), 110, 0},
    {QT_TRANSLATE_NOOP("ClenDialog", "VRN"), 120, 0},
    {QT_TRANSLATE_NOOP("ClenDialog", "PLU Name"), 140, -1},
    {QT_TRANSLATE_NOOP("ClenDialog", "PLU Qty"), 80, -1},
    {QT_TRANSLATE_NOOP("ClenDialog", "Status"), 180, 1},
};

const QString totalHeader = QStringLiteral("Receipt Total");
const QString priceHeader = QStringLiteral("PLU Price");

} // namespace

ClenDialog::ClenDialog(const DialogHost &host) : DeviceDialog(host, QStringLiteral("LastUsedTIN"))
{
    setupUi(this);
    // A port that does not open is no message here.
    linkState().setLogPortErrors(false);
    FrameWidgets widgets = FrameWidgets::named(this,
                                               {dateBeg, dateEnd, checkBoxTINNO, checkTIN, tableTIN, btnRead,
                                                btnRead_Fendra, btnExport, btnExit, getLastError});
    setUpFrame(widgets);
    connect(btnExit, &QToolButton::clicked, this, &QDialog::reject);
    m_clearsStatusOnStart = true;
    for (QDateEdit *edit : {dateBeg, dateEnd}) {
        // Qt gives a date field a calendar only while its calendar popup is enabled, so the form
        // must keep that property on.
        edit->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
        // Squeezed by the longer titles beside it, a field would cut the year:
        // it keeps the width of its widest date.
        edit->setMinimumWidth(edit->sizeHint().width());
    }

    // Without a main window the dialog starts from the defaults: nothing
    // typed or ticked, today's dates, a row per receipt.
    const auto empty = bind::EmptyText::LeavesField;
    SettingsPolicy policy;
    policy.readWithoutWindow = false;
    // Each entry ties a stored name to a widget. The report type has no widget, so it comes with
    // two functions that set and get the member.
    bindSettings(
        {
            bind::text(QStringLiteral("LastUsedTINNo"), lineTINNO, QString(), empty),
            bind::text(QStringLiteral("LastUsedTIN"), lineTIN, QString(), empty),
            bind::check(QStringLiteral("LastUsedTINNoChecked"), checkBoxTINNO, QString()),
            bind::check(QStringLiteral("LastUsedTINChecked"), checkTIN, QString()),
            bind::date(QStringLiteral("LastUsedTINDate1"), dateBeg),
            bind::date(QStringLiteral("LastUsedTINDate2"), dateEnd),
            bind::value(
                QStringLiteral("LastUsedReportType"), QString(),
                [this](const QVariant &stored) { m_reportType = stored.toBool(); }, [this] { return m_reportType; }),
        },
        policy);

    tableTIN->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Labels are appended in column order, which lets later code replace one by its column number.
    for (int c = 0; c < rep::receiptColumnCount; ++c) {
        tableTIN->setColumnWidth(c, columns[c].width);
        m_headerLabels << QCoreApplication::translate("ClenDialog", columns[c].header);
    }
    // The remembered report type may be the item report, in which case the amount column must show
    // the price header from the start.
    if (m_reportType)
        m_headerLabels[rep::colAmount] = priceHeader;
    tableTIN->setHorizontalHeaderLabels(m_headerLabels);
    btnExport->hide();
    setWindowState(windowState() | Qt::WindowMaximized);
}

ClenDialog::~ClenDialog()
{
    // Without this, port errors would stay out of the log after the dialog has closed.
    linkState().setLogPortErrors(true);
}

void ClenDialog::showHeaders()
{
    // Assigns by position, so the constructor must have filled the list before. Call it after each
    // change of the report type.
    m_headerLabels[rep::colAmount] = m_reportType ? priceHeader : totalHeader;
    tableTIN->setHorizontalHeaderLabels(m_headerLabels);
}

void ClenDialog::on_btnRead_clicked()
{
    // The type comes first, since both calls below read it.
    m_reportType = false;
    showHeaders();
    readReceipts();
}

void ClenDialog::on_btnRead_Fendra_clicked()
{
    m_reportType = true;
    showHeaders();
    readReceipts();
}

quint16 ClenDialog::readReceipts()
{
    rep::ReceiptFilter filter;
    filter.tinOn = checkBoxTINNO->isChecked();
    filter.tin = lineTINNO->text();
    filter.nameOn = checkTIN->isChecked();
    filter.name = lineTIN->text();
    const rep::ReceiptReport report = m_reportType ? rep::ReceiptReport::Items : rep::ReceiptReport::Customer;
    const QDate from = dateBeg->date(), to = dateEnd->date();
    // Filled inside the step and used after the exchange. The step captures local variables by
    // reference, which holds only because exchange() finishes the request before it returns.
    rep::ReceiptRead read;
    DeviceRequest request = DeviceRequest::steps(
        QStringLiteral("195 \"%1\"").arg(QString::fromLatin1(jrn::receiptJournalRequest(from, to).data)),
        [&](DeviceSession &session) {
            // Clearing the table here, and not before the exchange, keeps the earlier rows on show
            // when the step never runs, for instance because the port did not open.
            tableTIN->setRowCount(0);
            read = rep::readReceipts(session, from, to, report, filter, device());
            return read.result;
        });
    // The read's one request writes its own line in the day's log.
    request.quiet = true;
    const DeviceOutcome out = exchange(request);
    // The test is on the open port and not on the result, so whatever rows the read returned are
    // shown even if it ended with an error.
    if (out.opened)
        showRows(read.rows.rows);
    return out.result;
}

void ClenDialog::showRows(const QList<QStringList> &rows)
{
    // Stops repainting while the cells are filled, which matters for long journals. It must be
    // switched on again at the end, or the table would stay frozen.
    tableTIN->setUpdatesEnabled(false);
    tableTIN->setRowCount(int(rows.size()));
    DpiScale screen;
    // Uses the host's scale when there is one, else the local one, which lives as long as this
    // function.
    DpiScale &dpi = host().dpi ? *host().dpi : screen;
    const int rowHeight = dpi.scaleY(22);
    for (int r = 0; r < rows.size(); ++r) {
        tableTIN->setRowHeight(r, rowHeight);
        const QStringList &cells = rows.at(r);
        for (int c = 0; c < rep::receiptColumnCount; ++c) {
            // value() gives an empty text for a row with too few cells, where at() would fail. The
            // table takes ownership of the new item.
            tableTIN->setItem(r, c, new QTableWidgetItem(cells.value(c)));
            // A kind of -1 becomes 0 in a receipt read and 1 in an item read. "PLU Name" therefore
            // changes its background with the report, while "Customer TIN" keeps 0 in both.
            setCellState(tableTIN, r, c, columns[c].kind < 0 ? int(m_reportType) : columns[c].kind, false);
        }
    }
    tableTIN->setUpdatesEnabled(true);
}
