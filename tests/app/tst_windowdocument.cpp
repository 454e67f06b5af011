// The document commands of the real window (offscreen): rows typed into a
// tab, saved through the file chooser, opened again in a fresh window; the
// changed flag and the questions that guard unsaved work.

#include "app/mainwindow.h"
#include "app/device/settingsdialog.h"
#include "app/shellstate.h"
#include "app/windowdocument.h"
#include "app/windowtransfer.h"
#include "catalogue/countries.h"
#include "catalogue/deviceslot.h"
#include "document/docsession.h"
#include "document/wtablewidget.h"
#include "forms/mainwindowform.h"
#include "link/prompts.h"

#include <QCloseEvent>
#include <QFile>
#include <QSettings>
#include <QStatusBar>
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
    Button critical(const QString &, const QString &text, Buttons, Button) override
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

// Answers the file dialogs in order; "" (cancel) once the list is used up.
struct Files : doc::DocFileChooser
{
    QString chooseFile(QWidget *, const doc::FileDialogSpec &request) override
    {
        asked.append(request);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList answers;
    QList<doc::FileDialogSpec> asked;
};

} // namespace

class TestWindowDocument : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("settings"));
        installWindowDocument();
    }
    void init()
    {
        QSettings s;
        s.clear();
        s.setValue("LogFolder", m_dir.filePath("logs"));
        s.sync();
        m_answers = Answers();
        m_files = Files();
        setPrompts(&m_answers);
        doc::setDocFileChooser(&m_files);
        currentFirm = 0;
        currentCountry = 6;
        currentDeviceSlot = 0;
        deviceSlots.clear();
        expressExit = false;
        QFile::remove(docFile());
        MainWindow::setConnectionSettingsRunner([](SettingsDialog &) { return true; });
    }
    void cleanup()
    {
        expressExit = true;
        delete m_window;
        m_window = nullptr;
        deviceSlots.clear();
        doc::setDocFileChooser(nullptr);
        setPrompts(nullptr);
        MainWindow::setConnectionSettingsRunner(nullptr);
    }

    // Typed rows are unsaved work; Save asks for a name once, writes the file
    // and the work is saved; a fresh window opens the file and shows the rows.
    void savedRowsOpenInAFreshWindow()
    {
        startWindow();
        Ui_MainWindow *ui = m_window->form();
        QVERIFY(qobject_cast<WTableWidget *>(ui->tableArticles));
        QVERIFY(!m_window->documentChanged);
        typeArticles({{"7", "Bread"}, {"12", "Milk"}});
        QVERIFY(m_window->documentChanged);

        m_files.answers = {docFile()};
        m_window->saveDoc();
        QCOMPARE(m_files.asked.size(), 1);
        QVERIFY(m_files.asked[0].save);
        QVERIFY(QFile::exists(docFile()));
        QCOMPARE(ui->statusbar->currentMessage(), "Document saved: " + docFile());
        QVERIFY(!m_window->documentChanged);
        QVERIFY(m_answers.shown.isEmpty());

        // The name is kept: a second Save asks nothing, Save As asks again.
        m_window->saveDoc();
        QCOMPARE(m_files.asked.size(), 1);
        m_window->saveDocAs();
        QCOMPARE(m_files.asked.size(), 2);

        restartWindow();
        ui = m_window->form();
        QCOMPARE(ui->tableArticles->rowCount(), 0);
        m_files = Files();
        m_files.answers = {docFile()};
        m_window->openDoc();
        QCOMPARE(m_files.asked.size(), 1);
        QVERIFY(m_files.asked[0].existingOnly);
        QCOMPARE(ui->tableArticles->rowCount(), 2);
        QCOMPARE(ui->tableArticles->item(0, 0)->text(), QStringLiteral("7"));
        QCOMPARE(ui->tableArticles->item(0, 1)->text(), QStringLiteral("Bread"));
        QCOMPARE(ui->tableArticles->item(1, 1)->text(), QStringLiteral("Milk"));
        QCOMPARE(ui->statusbar->currentMessage(), "Document opened: " + docFile());
        QVERIFY(!m_window->documentChanged);
        QVERIFY(m_answers.asked.isEmpty());
    }

    // Unsaved work is not dropped or reported saved behind the user's back.
    void unsavedWorkIsGuarded()
    {
        startWindow();
        Ui_MainWindow *ui = m_window->form();
        typeArticles({{"3", "Salt"}});

        // New and Open: "No" keeps the document, no dialog opens.
        int dialogs = 0;
        MainWindow::setConnectionSettingsRunner([&dialogs](SettingsDialog &) { ++dialogs; return true; });
        m_window->newDoc();
        QCOMPARE(dialogs, 0);
        QCOMPARE(ui->tableArticles->rowCount(), 1);
        MainWindow::setConnectionSettingsRunner([](SettingsDialog &) { return true; });
        m_window->openDoc();
        const QString quit = QStringLiteral("Do you want to quit current document?");
        QCOMPARE(m_answers.asked, (QStringList{quit, quit}));
        QCOMPARE(m_answers.defaults, (QList<Prompts::Button>{Prompts::No, Prompts::No}));
        QVERIFY(m_files.asked.isEmpty());
        QCOMPARE(ui->tableArticles->rowCount(), 1);

        // A cancelled save writes nothing and the work stays unsaved.
        m_window->saveDoc();
        QCOMPARE(m_files.asked.size(), 1);
        QVERIFY(!QFile::exists(docFile()));
        QVERIFY(m_window->documentChanged);
        QVERIFY(ui->statusbar->currentMessage().isEmpty());

        // A file that is no document: the user is told, the tabs stay.
        QFile junk(m_dir.filePath("junk.db"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a document");
        junk.close();
        m_answers.answer = Prompts::Yes;
        m_files.answers = {junk.fileName()};
        m_window->openDoc();
        QCOMPARE(m_answers.shown.size(), 1);
        QCOMPARE(ui->tableArticles->rowCount(), 1);
        QVERIFY(ui->statusbar->currentMessage().isEmpty());

        // Closing with changes: "Yes" saves before closing, under a new name
        // (the file that failed to open is not the document's).
        m_files.asked.clear();
        m_files.answers = {docFile()};
        m_answers.asked.clear();
        QCloseEvent close;
        QCoreApplication::sendEvent(m_window, &close);
        QCOMPARE(m_answers.asked, QStringList{"The document has been changed.\nDo you want to save it?"});
        QVERIFY(close.isAccepted());
        QCOMPARE(m_files.asked.size(), 1);
        QVERIFY(QFile::exists(docFile()));
    }

private:
    QString docFile() const { return m_dir.filePath("shop.db"); }

    void startWindow()
    {
        m_window = new MainWindow;
        QCoreApplication::processEvents(); // the deferred start of the first document
        QVERIFY(!deviceSlots.isEmpty());
    }
    void restartWindow()
    {
        expressExit = true;
        delete m_window;
        m_window = nullptr;
        deviceSlots.clear();
        currentDeviceSlot = 0;
        expressExit = false;
        startWindow();
    }

    // Rows as the user enters them: "New Row" on the tab, then the cells.
    void typeArticles(const QList<QStringList> &rows)
    {
        Ui_MainWindow *ui = m_window->form();
        ui->tabMain->setCurrentIndex(m_window->tabIndex[2]);
        doc::DocumentView &view = m_window->tableTransfer().view;
        for (const QStringList &cells : rows) {
            const int row = ui->tableArticles->rowCount();
            view.addRow(doc::DocTable::Articles, row);
            for (int c = 0; c < cells.size(); ++c)
                ui->tableArticles->item(row, c)->setText(cells[c]);
        }
    }

    QTemporaryDir m_dir;
    Answers m_answers;
    Files m_files;
    MainWindow *m_window = nullptr;
};

QTEST_MAIN(TestWindowDocument)
#include "tst_windowdocument.moc"
