// The table commands of the real window (offscreen) against the emulated
// device on the current slot's port.

#include "tests/support/fastlink.h"
#include "app/mainwindow.h"
#include "app/device/settingsdialog.h"
#include "app/shellstate.h"
#include "catalogue/countries.h"
#include "catalogue/deviceslot.h"
#include "emulator/emulator.h"
#include "emulator/tables/itemtables.h"
#include "forms/mainwindowform.h"
#include "link/linkstate.h"
#include "link/prompts.h"

#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Answers : Prompts
{
    Button information(const QString &, const QString &text, Buttons, Button) override
    {
        shown.append(text);
        return Ok;
    }
    Button question(const QString &, const QString &text, Buttons, Button defaultButton) override
    {
        asked.append(text);
        defaults.append(defaultButton);
        return answer;
    }
    QStringList shown;
    QStringList asked;
    QList<Button> defaults;
    Button answer = No;
};

LinkTimings fast() { return fastLinkTimings(); }

} // namespace

class TestWindowTransfer : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QSettings().clear();
        setPrompts(&m_answers);
        m_answers = Answers();
        currentFirm = 0;
        currentCountry = 6;
        currentDeviceSlot = 0;
        deviceSlots.clear();
        expressExit = false;
        stopRequested = false;
        setLinkTimings(fast());
        QVERIFY(m_emulator.start(m_root.filePath(QStringLiteral("ttyUSB0"))));
        m_emulator.setStatus(QByteArray::fromHex("808080808080"));
        setDeviceRoot(m_root.path());
        m_items = installItemTables(m_emulator, {EmulatedTableLayout{}, 0, {}, false});
        MainWindow::setConnectionSettingsRunner([](SettingsDialog &) { return true; });
        m_window = new MainWindow;
        QCoreApplication::processEvents();
        QVERIFY(!deviceSlots.isEmpty());
        deviceSlots[0].portName = QStringLiteral("ttyUSB0");
        deviceSlots[0].baudIndex = 11;
        currentDeviceSlot = 1;
    }
    void cleanup()
    {
        expressExit = true;
        delete m_window;
        m_emulator.stop();
        setDeviceRoot(QString());
        deviceSlots.clear();
        setPrompts(nullptr);
        MainWindow::setConnectionSettingsRunner(nullptr);
    }

    // "Read Table" on the articles tab fills it from the device's list; two
    // failed articles give the reading box with their count.
    void readTableOfArticles()
    {
        for (int n : {3, 8, 11})
            m_items->set(ItemTables::Articles, QByteArray::number(n),
                         {"A", "1.50", "", "Art " + QByteArray::number(n), "", "", "", "1", "", "", "", "", "", ""});
        Ui_MainWindow *ui = m_window->form();
        ui->tabMain->setCurrentIndex(m_window->tabIndex[2]);
        m_window->readTbl();
        QCOMPARE(ui->tableArticles->rowCount(), 3);
        QCOMPARE(ui->tableArticles->item(2, 1)->text(), QStringLiteral("Art 11"));
        QCOMPARE(ui->tableArticles->item(0, 0)->text(), QStringLiteral("3"));
        QVERIFY(m_answers.shown.isEmpty());
        QVERIFY(ui->actionReadTbl->isEnabled());

        EmulatorFaults f;
        f.errorCode = 5;
        m_emulator.setFaults(f);
        m_window->readTbl();
        QCOMPARE(ui->tableArticles->rowCount(), 3);
        QCOMPARE(m_answers.shown, QStringList{"There were errors while reading:\n3 errors"});
    }

    // Deleting all routes asks first; No (the default) sends nothing.
    void deleteAllRoutesAsksFirst()
    {
        m_emulator.clearLog();
        m_window->delRoutes();
        QCOMPARE(m_answers.asked.size(), 1);
        QCOMPARE(m_answers.defaults, QList<Prompts::Button>{Prompts::No});
        QVERIFY(m_emulator.receivedFrames().isEmpty());
    }

    // "Program All" answered No sends nothing.
    void programAllAnsweredNo()
    {
        m_emulator.clearLog();
        m_window->progAll();
        QCOMPARE(m_answers.asked.size(), 1);
        QVERIFY(m_emulator.receivedFrames().isEmpty());
    }

    // An empty tax-number box is refused before the buyers' tab is emptied.
    void buyerReadChecksTheBoxFirst()
    {
        Ui_MainWindow *ui = m_window->form();
        QTableWidget *buyers = ui->tableBuyersTin;
        buyers->setRowCount(1);
        buyers->setItem(0, 0, new QTableWidgetItem(QStringLiteral("123456789")));
        ui->lineBuyer->setText(QStringLiteral("   "));
        m_emulator.clearLog();
        m_window->on_buttonReadSelBuyer_clicked();
        QCOMPARE(buyers->rowCount(), 1);
        QCOMPARE(m_answers.shown.size(), 1);
        QVERIFY(m_emulator.receivedFrames().isEmpty());
    }

private:
    Answers m_answers;
    QTemporaryDir m_root;
    Emulator m_emulator;
    std::shared_ptr<ItemTables> m_items;
    MainWindow *m_window = nullptr;
};

QTEST_MAIN(TestWindowTransfer)
#include "tst_windowtransfer.moc"
