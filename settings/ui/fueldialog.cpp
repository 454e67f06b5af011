#include "settings/ui/fueldialog.h"

#include "catalogue/ecrfirmpars.h"
#include "forms/icons.h"
#include "link/devicesession.h"
#include "link/prompts.h"
#include "link/statusbits.h"

#include <QHeaderView>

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
    m_table.taxLabels = fuels::taxLabels(device());
    m_ui.tableClient->setColumns(fuels::columns(device(), m_table.taxLabels));
    m_table.rows = m_ui.tableClient->docModel();
    m_ui.tableClient->verticalHeader()->hide();
    m_ui.tableClient->horizontalHeader()->setDefaultSectionSize(105);
    m_ui.tableClient->horizontalHeader()->setStretchLastSection(true);
    m_ui.tableClient->horizontalHeader()->setCascadingSectionResizes(true);
    m_ui.tableClient->setEditTriggers(QAbstractItemView::AllEditTriggers);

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

void FuelDialog::walk(const QString &name, const std::function<quint16(DeviceSession &)> &run)
{
    exchange(DeviceRequest::steps(name, run));
}

void FuelDialog::walkTable(const QString &name, const std::function<fuels::TableWalk(DeviceSession &)> &run,
                           bool programming)
{
    fuels::TableWalk done;
    bool ran = false;
    exchange(DeviceRequest::steps(name, [&](DeviceSession &session) {
        ran = true;
        done = run(session);
        return done.result;
    }));
    const QString stopped = fuels::stoppedText(done, programming);
    if (ran && !stopped.isEmpty())
        prompts()->critical(messageTitle(), stopped);
}

void FuelDialog::readTable()
{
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
    for (int row : m_ui.tableClient->selectedRows({fuels::Status})) {
        QByteArray status;
        if (statusOfResultText(m_table.rows->cell(row, fuels::Status), &status))
            prompts()->showStatus(device(), status, false, host().window);
    }
}
