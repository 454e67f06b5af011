/*
 * Shows the fuels in a grid and moves them between the grid and the device. Each table action
 * hands its steps to walk(), which runs them in one exchange and refits the columns; the
 * whole-table actions go through walkTable(), which also reports a walk that stopped early. The
 * fuels functions share m_table, which holds the device, its tax labels and the grid's own row
 * model.
 */
#include "settings/ui/fueldialog.h"

#include "catalogue/ecrfirmpars.h"
#include "forms/icons.h"
#include "link/devicesession.h"
#include "link/prompts.h"
#include "link/statusbits.h"

#include <QHeaderView>

#include <algorithm>

FuelDialog::FuelDialog(const DialogHost &host) : DeviceDialog(host)
{
    m_ui.setupUi(this);
    m_ui.btnRead->setIcon(programIcon(QStringLiteral(":/images/images/read2.png")));
    m_ui.btnWrite->setIcon(programIcon(QStringLiteral(":/images/images/prog2.png")));
    m_ui.btnExit->setIcon(programIcon(QStringLiteral(":/images/images/exit.png")));
    FrameWidgets widgets;
    widgets.controls = {m_ui.btnWrite, m_ui.btnRead, m_ui.btnExit, m_ui.tableClient};
    setUpFrame(widgets);

    // The labels and their editor are the dialog's own: the window's tax
    // letters stay as they are.
    m_table.device = device();
    // Needed before setColumns() below, which builds the columns from these labels.
    m_table.taxLabels = fuels::taxLabels(device());
    // The default width first: setting it sizes every column anew.
    m_ui.tableClient->horizontalHeader()->setDefaultSectionSize(105);
    m_ui.tableClient->setColumns(fuels::columns(device(), m_table.taxLabels));
    m_table.rows = m_ui.tableClient->docModel();
    m_ui.tableClient->verticalHeader()->hide();
    m_ui.tableClient->horizontalHeader()->setCascadingSectionResizes(true);
    m_ui.tableClient->setEditTriggers(QAbstractItemView::AllEditTriggers);
    fitColumns();

    connect(m_ui.tableClient->progSelAction, &QAction::triggered, this, &FuelDialog::programSelected);
    connect(m_ui.tableClient->readSelAction, &QAction::triggered, this, &FuelDialog::readSelected);
    connect(m_ui.tableClient->progTblAction, &QAction::triggered, this, &FuelDialog::programTable);
    connect(m_ui.tableClient->readTblAction, &QAction::triggered, this, &FuelDialog::readTable);
    connect(m_ui.tableClient->parseStatusAction, &QAction::triggered, this, &FuelDialog::showRowStatus);
    connect(m_ui.btnWrite, &QToolButton::clicked, this, &FuelDialog::programTable);
    connect(m_ui.btnRead, &QToolButton::clicked, this, &FuelDialog::readTable);
    connect(m_ui.btnExit, &QToolButton::clicked, this, &QDialog::reject);
}

FuelDialog::~FuelDialog() = default;

// Returns whether the steps were reached at all, which is not whether they succeeded: their result
// code goes to the exchange. ran stays false when the exchange ends before calling them.
bool FuelDialog::walk(const QString &name, const std::function<quint16(DeviceSession &)> &run)
{
    bool ran = false;
    exchange(DeviceRequest::steps(name, [&](DeviceSession &session) {
        ran = true;
        return run(session);
    }));
    if (ran)
        fitColumns();
    return ran;
}

// The exchange takes only a result code, so the whole TableWalk is kept in done for the message
// afterwards.
void FuelDialog::walkTable(const QString &name, const std::function<fuels::TableWalk(DeviceSession &)> &run,
                           bool programming)
{
    fuels::TableWalk done;
    const bool ran = walk(name, [&](DeviceSession &session) {
        done = run(session);
        return done.result;
    });
    const QString stopped = fuels::stoppedText(done, programming);
    // Without steps run, done is still the empty default and says nothing about a walk, so no box
    // is shown.
    if (ran && !stopped.isEmpty())
        prompts()->critical(messageTitle(), stopped);
}

// The widest of the designed width, the caption and the cells wins: 60, 85 and 72 give 85.
int FuelDialog::fittedWidth(int column) const
{
    const WTableWidget *table = m_ui.tableClient;
    // The cells' width as the view measures them (public on the base view).
    const QAbstractItemView *view = table;
    return std::max({table->docModel()->columns().columns.at(column).width,
                     table->horizontalHeader()->sectionSizeHint(column), view->sizeHintForColumn(column)});
}

void FuelDialog::fitColumns()
{
    WTableWidget *table = m_ui.tableClient;
    for (int c = 0; c < table->docModel()->columnCount(); ++c) {
        if (!table->isColumnHidden(c))
            table->setColumnWidth(c, fittedWidth(c));
    }
    // Comes last, because it may set the last column's width once more.
    stretchWhileTheyFit();
}

// Adds up the fitted widths, not the present ones, since a stretched last column would count its
// extra space as needed. With 640 needed, a viewport of 700 turns stretching on; one of 600 turns
// it off and the view scrolls.
void FuelDialog::stretchWhileTheyFit()
{
    WTableWidget *table = m_ui.tableClient;
    QHeaderView *header = table->horizontalHeader();
    int needed = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (!table->isColumnHidden(c))
            needed += fittedWidth(c);
    }
    // Stretched when they do not all fit, the last column would be squeezed
    // into what is left: it keeps its width and the view scrolls instead.
    const bool fits = needed <= table->viewport()->width();
    header->setStretchLastSection(fits);
    if (!fits) {
        // count() - 1 is a position on screen; logicalIndex() turns it into the column number
        // setColumnWidth() expects, which differs if columns were moved.
        const int last = header->logicalIndex(header->count() - 1);
        table->setColumnWidth(last, fittedWidth(last));
    }
}

void FuelDialog::resizeEvent(QResizeEvent *event)
{
    DeviceDialog::resizeEvent(event);
    // The viewport's width decides whether the columns fit, so the choice is made again at each
    // resize.
    stretchWhileTheyFit();
}

void FuelDialog::readTable()
{
    // The model is looked at only when there is a device; otherwise the count is 0.
    const int count = device().hasDevice() ? device().model->limits.fuelscnt : 0;
    walkTable(
        QStringLiteral("170 read fuels"),
        [this, count](DeviceSession &s) { return fuels::readTable(s, m_table, count); }, false);
}

void FuelDialog::programTable()
{
    walkTable(
        QStringLiteral("170 program fuels"), [this](DeviceSession &s) { return fuels::programTable(s, m_table); },
        true);
}

void FuelDialog::readSelected()
{
    // The selection is taken before the exchange and captured by value, so a change of selection
    // does not alter the rows being walked.
    const QList<int> rows = m_ui.tableClient->selectedRows({fuels::Number, fuels::Name, fuels::Tax, fuels::Price});
    walk(QStringLiteral("170 read selected fuels"),
         [this, rows](DeviceSession &s) { return fuels::readRows(s, m_table, rows); });
}

void FuelDialog::programSelected()
{
    const QList<int> rows = m_ui.tableClient->selectedRows();
    walk(QStringLiteral("170 program selected fuels"),
         [this, rows](DeviceSession &s) { return fuels::programRows(s, m_table, rows); });
}

void FuelDialog::showRowStatus()
{
    // Opens the status prompt once per selected row, passing over rows whose Status cell yields no
    // status bytes, and hands each answer to learn().
    for (int row : m_ui.tableClient->selectedRows({fuels::Status})) {
        QByteArray status;
        if (statusOfResultText(m_table.rows->cell(row, fuels::Status), &status))
            learn(prompts()->showStatus(device(), status, false, host().window));
    }
}
