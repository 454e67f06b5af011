// The document set-up around the connection settings. The connection
// dialog, the per-model views, limits, columns and code page belong to the
// device-identification work; until it lands these keep the window usable:
// every table but the communication parameters gets its tab, and the
// selected slot stays as it is.
#include "app/mainwindow.h"

#include "app/documenthooks.h"
#include "app/shellstate.h"
#include "catalogue/deviceslot.h"
#include "forms/mainwindowform.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

bool MainWindow::runConnectionSettings()
{
    return !deviceSlots.isEmpty();
}

bool MainWindow::createViews()
{
    WriteToLogFile(QStringLiteral("createViews"));
    ui->tabMain->blockSignals(true);
    while (ui->tabMain->count() > 0)
        ui->tabMain->removeTab(0);
    for (qint16 &index : tabIndex)
        index = -1;
    for (int t = 0; t < tableCount - 1; ++t)
        tabIndex[t] = qint16(ui->tabMain->addTab(tabPages[t], QString()));
    ui->tabMain->blockSignals(false);
    ui->tabMain->setCurrentIndex(0);
    currentTab = 0;
    showMaximized();
    retranslate(false);

    const int country = firstSlotCountry();
    ui->radioButton_Exact->setChecked(true);
    ui->buttonProgSelArticles->hide();
    ui->pushCheckBarcodes->setVisible(country == 6 || country == 11);
    ui->buttonProgSelBuyer->hide();
    ui->radioButtonCurrency_Exact->setChecked(true);
    ui->buttonProgCurrency->hide();
    return true;
}

void MainWindow::updateActions(bool enabled, bool keepToolBar)
{
    if (deviceSlots.isEmpty())
        return;
    const QList<QAction *> documentActions{
        ui->actionSave,    ui->actionSaveAs,  ui->actionReadAll, ui->actionProgAll, ui->actionReadSel,
        ui->actionProgSel, ui->actionReadTbl, ui->actionProgTbl, ui->actionNewRow,  ui->actionDelSel};
    for (QAction *action : documentActions)
        action->setEnabled(enabled);
    if (!keepToolBar)
        ui->toolBar->setEnabled(enabled);
}

void MainWindow::setEncoding()
{
    WriteToLogFile(QStringLiteral("setEncoding"));
}

void MainWindow::setUpDocument(bool emptyDocument, bool enabled)
{
    if (createViews()) {
        setEncoding();
        updateActions(enabled, false);
    }
    if (emptyDocument) {
        documentHooks().newDocument(*this);
        documentChanged = false;
    }
    SetProgramTitle();
}

void MainWindow::startDoc()
{
    WriteToLogFile(QStringLiteral("startDoc"));
    retranslate(true);
    if (!runConnectionSettings()) {
        expressExit = true;
        close();
        return;
    }
    setUpDocument(true, true);
}

void MainWindow::newDoc()
{
    if (!runConnectionSettings()) {
        updateActions(false, false);
        return;
    }
    setUpDocument(true, true);
}

void MainWindow::progSettings()
{
    if (!runConnectionSettings()) {
        updateActions(false, false);
        return;
    }
    setUpDocument(false, currentDeviceSlot > 0);
}

void MainWindow::on_tabMain_currentChanged(int index)
{
    currentTab = index;
}
