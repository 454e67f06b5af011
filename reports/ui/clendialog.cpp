#include "reports/ui/clendialog.h"

#include "document/cells.h"
#include "journal/journalrequests.h"
#include "link/linkstate.h"
#include "link/linkwidgets.h"

#include <QCalendarWidget>
#include <QHeaderView>

namespace {

struct Column
{
    const char *header;
    int width;
    int kind;      // of the cell's background; -1: the report's (0 receipts, 1 items)
};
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
    logPortErrors = false;
    FrameWidgets widgets = FrameWidgets::named(this, {dateBeg, dateEnd, checkBoxTINNO, checkTIN, tableTIN, btnRead,
                                                      btnRead_Fendra, btnExport, btnExit, getLastError});
    setUpFrame(widgets);
    connect(btnExit, &QToolButton::clicked, this, &QDialog::reject);
    clearsStatusOnStart = true;
    dateBeg->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    dateEnd->calendarWidget()->setFirstDayOfWeek(Qt::Monday);

    const QDate today = QDate::currentDate();
    if (host.window) {
        const QString tinNo = setting(QStringLiteral("LastUsedTINNo"), QString()).toString();
        if (!tinNo.isEmpty())
            lineTINNO->setText(tinNo);
        const QString tin = setting(QStringLiteral("LastUsedTIN"), QString()).toString();
        if (!tin.isEmpty())
            lineTIN->setText(tin);
        checkBoxTINNO->setChecked(setting(QStringLiteral("LastUsedTINNoChecked"), QString()).toBool());
        checkTIN->setChecked(setting(QStringLiteral("LastUsedTINChecked"), QString()).toBool());
        for (const auto &date : {qMakePair(dateBeg, QStringLiteral("LastUsedTINDate1")),
                                 qMakePair(dateEnd, QStringLiteral("LastUsedTINDate2"))}) {
            const QVariant stored = setting(date.second, QString());
            if (stored.typeId() == QMetaType::QString && stored.toString().isEmpty())
                date.first->setDate(today);
            else if (stored.toDateTime().isValid())
                date.first->setDateTime(stored.toDateTime());
        }
        m_reportType = setting(QStringLiteral("LastUsedReportType"), QString()).toBool();
    } else {
        checkBoxTINNO->setChecked(false);
        checkTIN->setChecked(false);
        dateBeg->setDate(today);
        dateEnd->setDate(today);
        m_reportType = false;
    }

    tableTIN->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int c = 0; c < rep::receiptColumnCount; ++c) {
        tableTIN->setColumnWidth(c, columns[c].width);
        m_headerLabels << QCoreApplication::translate("ClenDialog", columns[c].header);
    }
    if (m_reportType)
        m_headerLabels[rep::colAmount] = priceHeader;
    tableTIN->setHorizontalHeaderLabels(m_headerLabels);
    btnExport->hide();
    setWindowState(windowState() | Qt::WindowMaximized);
}

ClenDialog::~ClenDialog()
{
    logPortErrors = true;
}

void ClenDialog::showHeaders()
{
    m_headerLabels[rep::colAmount] = m_reportType ? priceHeader : totalHeader;
    tableTIN->setHorizontalHeaderLabels(m_headerLabels);
}

void ClenDialog::on_btnRead_clicked()
{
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
    rep::ReceiptRead read;
    DeviceRequest request = DeviceRequest::steps(
        QStringLiteral("195 \"%1\"").arg(QString::fromLatin1(jrn::receiptJournalRequest(from, to).data)),
        [&](DeviceSession &session) {
            tableTIN->setRowCount(0);
            read = rep::readReceipts(*session.link(), from, to, report, filter, device(), linkProgress(progressBar),
                                     linkText(labelStatus));
            return read.result;
        });
    const DeviceOutcome out = exchange(request);
    if (out.opened)
        showRows(read.rows.rows);
    return out.result;
}

void ClenDialog::showRows(const QList<QStringList> &rows)
{
    tableTIN->setUpdatesEnabled(false);
    tableTIN->setRowCount(int(rows.size()));
    DpiScale screen;
    DpiScale &dpi = host().dpi ? *host().dpi : screen;
    const int rowHeight = dpi.scaleY(22);
    for (int r = 0; r < rows.size(); ++r) {
        tableTIN->setRowHeight(r, rowHeight);
        const QStringList &cells = rows.at(r);
        for (int c = 0; c < rep::receiptColumnCount; ++c) {
            tableTIN->setItem(r, c, new QTableWidgetItem(cells.value(c)));
            setCellState(tableTIN, r, c, columns[c].kind < 0 ? int(m_reportType) : columns[c].kind, false);
        }
    }
    tableTIN->setUpdatesEnabled(true);
}

void ClenDialog::saveSettings()
{
    if (!host().window)
        return;
    setSetting(QStringLiteral("LastUsedTINNo"), lineTINNO->text());
    setSetting(QStringLiteral("LastUsedTIN"), lineTIN->text());
    setSetting(QStringLiteral("LastUsedTINNoChecked"), checkBoxTINNO->isChecked());
    setSetting(QStringLiteral("LastUsedTINChecked"), checkTIN->isChecked());
    if (dateBeg->dateTime().isValid())
        setSetting(QStringLiteral("LastUsedTINDate1"), dateBeg->dateTime());
    if (dateEnd->dateTime().isValid())
        setSetting(QStringLiteral("LastUsedTINDate2"), dateEnd->dateTime());
    setSetting(QStringLiteral("LastUsedReportType"), m_reportType);
}
