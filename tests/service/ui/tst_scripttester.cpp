// The command tester as a user works it against our emulated device: what
// the device receives for loops, delays and breaks, the status cells, the
// stop on error, Stop during a delay, and the script files kept
// byte for byte, with the question before a changed script is lost.
#include "servicerig.h"

#include "link/linkstate.h"
#include "service/scriptfile.h"
#include "service/ui/scripttesterdialog.h"

#include <QCloseEvent>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <set>

using fixture::ServiceRig;
using svc::ScriptRow;

namespace {

ScriptRow row(const char *command, const char *data = "")
{
    return ScriptRow{QLatin1String(command), QLatin1String(data), QString(), QString()};
}

// The dialog's table set to these rows, opened from a file as a user would.
void setScript(ScriptTesterDialog &dialog, ScriptedPrompts &prompts, const QVector<ScriptRow> &rows, const QString &dir)
{
    const QString file = dir + QStringLiteral("/script.xml");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(svc::scriptFileBytes(rows));
    f.close();
    const Prompts::Button answer = prompts.answer;
    prompts.answer = Prompts::Yes;
    prompts.chosenPaths = {file};
    dialog.btnOpen->click();
    prompts.answer = answer;
    QCOMPARE(dialog.rows().size(), rows.size());
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The commands the device ran, as "code:data".
QStringList commands(ServiceRig &rig)
{
    return rig.requests();
}

// Every command answers.
void answerAll(ServiceRig &rig, const QList<int> &codes)
{
    for (int code : codes)
        rig.port.device.setHandler(code, [](const QByteArray &data) {
            EmulatorReply r;
            r.data = "P" + data;
            return r;
        });
}

// A pipe's pace: a sequential device that hands out one to three bytes a read.
class Trickle : public QIODevice
{
public:
    explicit Trickle(const QByteArray &bytes) : m_bytes(bytes) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        const qint64 n = std::min({most, qint64(1 + m_reads++ % 3), qint64(m_bytes.size() - m_at)});
        std::copy_n(m_bytes.constData() + m_at, n, data);
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
    int m_reads = 0;
};

QVector<ScriptRow> scriptRows(const doc::TextRows &rows)
{
    QVector<ScriptRow> out;
    for (int r = 0; r < rows.size(); ++r)
        out.append({rows.text(r, svc::CommandColumn), rows.text(r, svc::DataColumn), rows.text(r, svc::CommentColumn),
                    rows.text(r, svc::StatusColumn)});
    return out;
}

} // namespace

class TestScriptTester : public QObject
{
    Q_OBJECT

private slots:
    void loops_data();
    void loops();
    void statusCellsAndStopOnError();
    void startAtTheLastSelectedCommand();
    void stopDuringALongDelay();
    void closingEndsTheRun();
    void saveAndOpenRoundTrip();
    void unwritableCharactersRoundTrip_data();
    void unwritableCharactersRoundTrip();
    void escapedOnlyWhenNeeded();
    void filesAsTheyStand_data();
    void filesAsTheyStand();
    void stopWhileOpening();
    void filesThatDoNotRead();
    void changedScriptAtClose();
    void templateRows();
};

void TestScriptTester::loops_data()
{
    QTest::addColumn<QVector<ScriptRow>>("script");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("loop 2") << QVector<ScriptRow>{row("START LOOP", "2"), row("44", "A"), row("44", "B"),
                                                  row("END LOOP"), row("44", "C")}
                            << QStringList{"44:A", "44:B", "44:A", "44:B", "44:A", "44:B", "44:C"};
    QTest::newRow("no nesting") << QVector<ScriptRow>{row("START LOOP", "1"), row("44", "A"),  row("START LOOP", "1"),
                                                      row("44", "B"),         row("END LOOP"), row("44", "C"),
                                                      row("END LOOP")}
                                << QStringList{"44:A", "44:B", "44:B", "44:C"};
    QTest::newRow("loop 0") << QVector<ScriptRow>{row("START LOOP", "0"), row("44", "A"), row("END LOOP")}
                            << QStringList{"44:A"};
    QTest::newRow("loop of text") << QVector<ScriptRow>{row("START LOOP", "x"), row("44", "A"), row("END LOOP")}
                                  << QStringList{"44:A"};
    QTest::newRow("empty START LOOP keeps the counter")
        << QVector<ScriptRow>{row("START LOOP", "1"), row("44", "A"), row("start loop", ""), row("44", "B"),
                              row("End Loop")}
        << QStringList{"44:A", "44:B", "44:A", "44:B"};
    QTest::newRow("END LOOP alone") << QVector<ScriptRow>{row("44", "A"), row("END LOOP"), row("44", "B")}
                                    << QStringList{"44:A", "44:B"};
    QTest::newRow("break") << QVector<ScriptRow>{row("44", "A"), row("break"), row("44", "B")} << QStringList{"44:A"};
    QTest::newRow("code forms and escapes")
        << QVector<ScriptRow>{row("0x2C", "A\\tB"), row(" 44 ", "\\x41"), row("0X2c", "\\xZZ"),
                              row("", "skipped"),   row(" DELAY", "1"),   row("255", "x")}
        << QStringList{"44:A\tB", "44:A", "44:"};
}

void TestScriptTester::loops()
{
    QFETCH(QVector<ScriptRow>, script);
    ServiceRig rig;
    QVERIFY(rig.start());
    answerAll(rig, {44});
    QTemporaryDir dir;
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    setScript(dialog, rig.prompts, script, dir.path());
    dialog.btnStart->click();
    QTEST(commands(rig), "sent");
    QVERIFY(dialog.btnStart->isEnabled() && !dialog.btnStop->isEnabled());
}

void TestScriptTester::statusCellsAndStopOnError()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    answerAll(rig, {44});
    QTemporaryDir dir;
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    setScript(dialog, rig.prompts, {row("44", "1"), row(" DELAY", "1"), row("33"), row("DELAY", "1"), row("44", "2")},
              dir.path());
    dialog.btnStart->click();
    QCOMPARE(commands(rig), (QStringList{"44:1", "33:", "44:2"}));
    const QVector<ScriptRow> rows = dialog.rows();
    QCOMPARE(rows.at(0).result, QStringLiteral(" OK [808080808080] response: P1"));
    QCOMPARE(rows.at(1).result, QStringLiteral("Failed to parse the command: Use 33 to 254 or 0x21 to 0xFE values."));
    QVERIFY(rows.at(2).result.contains(QLatin1Char('[')));
    QVERIFY(rows.at(3).result.isEmpty());
    const WTableCell ok = dialog.table->item(0, 3);
    const WTableCell failed = dialog.table->item(2, 3);
    QCOMPARE(ok.background(), doc::cellColours().info);
    QCOMPARE(failed.background().color(), QColor(250, 0, 0));
    // Running does not change the script.
    QVERIFY(!dialog.changed());

    // The failed row's status bytes open in the status dialog.
    dialog.table->setCurrentIndex(dialog.table->model()->index(2, 1));
    dialog.parseStatus();
    QCOMPARE(rig.prompts.statusShown.size(), 1);
    dialog.table->setCurrentIndex(dialog.table->model()->index(3, 1));
    dialog.parseStatus();
    QCOMPARE(rig.prompts.statusShown.size(), 1);

    dialog.checkBoxStopOnError->setChecked(true);
    dialog.btnStart->click();
    QCOMPARE(commands(rig), (QStringList{"44:1", "33:"}));
}

void TestScriptTester::startAtTheLastSelectedCommand()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    answerAll(rig, {44});
    QTemporaryDir dir;
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    setScript(dialog, rig.prompts, {row("44", "0"), row("44", "1"), row("44", "2"), row("44", "3"), row("44", "4")},
              dir.path());
    auto *selection = dialog.table->selectionModel();
    selection->select(dialog.table->model()->index(1, 0), QItemSelectionModel::Select);
    selection->select(dialog.table->model()->index(3, 0), QItemSelectionModel::Select);
    selection->select(dialog.table->model()->index(4, 2), QItemSelectionModel::Select);
    dialog.btnStart->click();
    QCOMPARE(commands(rig), (QStringList{"44:3", "44:4"}));
}

// Stop while a DELAY is under way: the delay runs out, then the run ends
// before the next row. The pause before a repeat ends at Stop.
void TestScriptTester::stopDuringALongDelay()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    answerAll(rig, {44});
    QTemporaryDir dir;
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    setScript(dialog, rig.prompts, {row("44", "1"), row("DELAY", "1500"), row("44", "2")}, dir.path());
    dialog.checkBoxRepeat->setChecked(true);
    QElapsedTimer clock;
    qint64 stoppedAt = -1;
    // The DELAY row's progress is shown as its wait begins.
    whenever(
        &dialog, [&] { return dialog.btnStop->isEnabled() && dialog.progressBar->value() == 2; },
        [&] {
            stoppedAt = clock.elapsed();
            dialog.btnStop->click();
        });
    clock.start();
    dialog.btnStart->click();
    QVERIFY(stoppedAt >= 0 && stoppedAt < 1000);
    QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(commands(rig), QStringList{"44:1"});
    QVERIFY(!linkState().stopRequested());

    setScript(dialog, rig.prompts, {row("44", "3")}, dir.path());
    dialog.lineWaitIntervalBeforeRepeat->setText(QStringLiteral("60000"));
    // Stop a moment into the pause after the pass (its one row shown done).
    QElapsedTimer paused;
    whenever(
        &dialog,
        [&] {
            if (dialog.btnStop->isEnabled() && dialog.progressBar->value() == 1 && !paused.isValid())
                paused.start();
            return paused.isValid() && paused.elapsed() > 300;
        },
        [&] { dialog.btnStop->click(); });
    clock.restart();
    dialog.btnStart->click();
    QVERIFY(clock.elapsed() < 20000);
    QCOMPARE(commands(rig), QStringList{"44:3"});
}

// Closing the dialog ends the run: no row and no further pass goes out.
void TestScriptTester::closingEndsTheRun()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    answerAll(rig, {44});
    QTemporaryDir dir;
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    dialog.show();
    setScript(dialog, rig.prompts, {row("44", "1"), row("DELAY", "60000"), row("44", "2")}, dir.path());
    dialog.checkBoxRepeat->setChecked(true);
    whenever(
        &dialog, [&] { return rig.port.device.executionCount(44) == 1; }, [&] { dialog.close(); });
    QElapsedTimer clock;
    clock.start();
    dialog.btnStart->click();
    QVERIFY(clock.elapsed() < 20000);
    QCOMPARE(commands(rig), QStringList{"44:1"});
    QVERIFY(!dialog.isVisible());
}

void TestScriptTester::saveAndOpenRoundTrip()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString again = dir.filePath(QStringLiteral("again.xml"));
    const QVector<ScriptRow> script{
        {"44", "\\n<&\"'>", "a comment", " OK"}, {"", "", "only a comment", ""}, {"DELAY", "100", "", ""}};
    {
        ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
        setScript(dialog, rig.prompts, script, dir.path());
        dialog.table->insertRow(1); // a row the reader drops
        rig.prompts.chosenPaths = {first};
        dialog.btnSave->click();
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral("KTest file saved: ") + first);
        QVERIFY(!dialog.changed());
    }
    const QByteArray bytes = fileBytes(first);
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><!DOCTYPE KTEST_ML>"));
    QCOMPARE(bytes.count("<Row "), 4);

    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    rig.prompts.chosenPaths = {first};
    dialog.btnOpen->click();
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral("KTest file opened: ") + first);
    QCOMPARE(dialog.rows(), script);
    QCOMPARE(dialog.lastUsedFolder(), dir.path());
    QVERIFY(!dialog.changed());
    // Read and saved again: the same bytes, escapes as typed.
    rig.prompts.chosenPaths = {again};
    dialog.btnSave->click();
    ScriptTesterDialog reread(rig.host(Country::Bulgaria));
    QVERIFY(reread.loadScriptFiles({again}));
    QVERIFY(reread.saveScriptFile(first));
    QCOMPARE(fileBytes(first), fileBytes(again));
    QVERIFY(fileBytes(again).contains("Data=\"\\n&lt;&amp;"));

    // Two files chosen at once: the rows of one after the other's, the
    // first named and remembered.
    ScriptTesterDialog both(rig.host(Country::Bulgaria));
    rig.prompts.chosenPaths = {again + QLatin1Char('\n') + first};
    both.btnOpen->click();
    QCOMPARE(rig.prompts.choosers.last().kind, ChooserRequest::OpenFiles);
    QCOMPARE(both.rows(), script + script);
    QCOMPARE(both.labelStatus->text(), QStringLiteral("KTest file opened: ") + again);
    QVERIFY(!both.changed());
}

// A cell text XML cannot hold (a device's answer with ESC 01 in the status
// cell, or a control character typed anywhere), saved and opened again: the
// same texts, from a file that any XML reader takes.
void TestScriptTester::unwritableCharactersRoundTrip_data()
{
    QTest::addColumn<QString>("character");
    for (char16_t c = 0; c < 0x20; ++c)
        if (c != u'\t' && c != u'\n' && c != u'\r')
            QTest::addRow("U+%04X", unsigned(c)) << QString(QChar(c));
    QTest::newRow("U+FFFE") << QString(QChar(0xFFFE));
    QTest::newRow("U+FFFF") << QString(QChar(0xFFFF));
    QTest::newRow("a high surrogate alone") << QString(QChar(0xD83D));
    QTest::newRow("a low surrogate alone") << QString(QChar(0xDE00));
}

void TestScriptTester::unwritableCharactersRoundTrip()
{
    QFETCH(QString, character);
    ServiceRig rig;
    QVERIFY(rig.start());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("answers.xml"));
    const QString esc(QChar(0x1B));
    // The character in every cell, beside the escape's own sign and a text
    // that looks like an escape.
    const QVector<ScriptRow> script{
        {character + QStringLiteral("44"), QStringLiteral("\\x1B") + character + QStringLiteral("\t"),
         QStringLiteral("100% ") + character + QStringLiteral(" %001B %%"),
         QStringLiteral(" OK [808080808080] response: P,12") + esc + character + QStringLiteral("END")},
        {QStringLiteral("44"), character, character, character},
        {QStringLiteral("DELAY"), QStringLiteral("1"), QStringLiteral("tab\tand new\nline\r\n"), QString()}};
    {
        ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
        doc::DocTableModel &m = *dialog.table->docModel();
        for (const ScriptRow &r : script) {
            dialog.on_btnNewRow_clicked();
            const int at = dialog.table->currentIndex().row();
            m.setCell(at, svc::CommandColumn, r.command);
            m.setCell(at, svc::DataColumn, r.data);
            m.setCell(at, svc::CommentColumn, r.comment);
            m.setCell(at, svc::StatusColumn, r.result);
        }
        QCOMPARE(dialog.rows(), script);
        rig.prompts.chosenPaths = {file};
        dialog.btnSave->click();
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral("KTest file saved: ") + file);
    }
    const QByteArray bytes = fileBytes(file);
    QDomDocument any;
    QVERIFY2(any.setContent(bytes), bytes.constData());
    QCOMPARE(any.documentElement().elementsByTagName(QStringLiteral("Row")).size(), 3);

    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    rig.prompts.chosenPaths = {file};
    dialog.btnOpen->click();
    QCOMPARE(rig.prompts.shown, QStringList());
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral("KTest file opened: ") + file);
    QCOMPARE(dialog.rows(), script);
    // Opened and saved again: the same file.
    const QString again = dir.filePath(QStringLiteral("again.xml"));
    rig.prompts.chosenPaths = {again};
    dialog.btnSave->click();
    QCOMPARE(fileBytes(again), bytes);
}

namespace {
// The file the tester writes, from its format: declaration, document type,
// the root with its mark when escaped, a Row line a row.
QByteArray scriptFile(const QList<QByteArray> &rowAttributes, bool escaped)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><!DOCTYPE KTEST_ML>\n";
    out += escaped ? "<Table Escaped=\"1\">\n" : "<Table>\n";
    for (const QByteArray &attributes : rowAttributes)
        out += " <Row " + attributes + "/>\n";
    return out + "</Table>\n";
}

QString writtenFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}
} // namespace

// The mark and the escapes are written only for a script that needs them:
// any other script is written as it always was.
void TestScriptTester::escapedOnlyWhenNeeded()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    QTemporaryDir dir;
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    doc::DocTableModel &m = *dialog.table->docModel();
    dialog.on_btnNewRow_clicked();
    m.setCell(0, svc::CommandColumn, QStringLiteral("44"));
    m.setCell(0, svc::DataColumn, QStringLiteral("50% <&\">"));
    m.setCell(0, svc::CommentColumn, QStringLiteral("%001B\t"));
    const QString plain = dir.filePath(QStringLiteral("plain.xml"));
    QVERIFY(dialog.saveScriptFile(plain));
    QCOMPARE(fileBytes(plain),
             scriptFile({"Command=\"44\" Data=\"50% &lt;&amp;&quot;>\" Comment=\"%001B&#x9;\" Result=\"\""}, false));

    m.setCell(0, svc::StatusColumn,
              QStringLiteral("response: P,12\x1b\x01"
                             "END"));
    const QString escaped = dir.filePath(QStringLiteral("escaped.xml"));
    QVERIFY(dialog.saveScriptFile(escaped));
    QCOMPARE(fileBytes(escaped),
             scriptFile({"Command=\"44\" Data=\"50%0025 &lt;&amp;&quot;>\" Comment=\"%0025001B&#x9;\" "
                         "Result=\"response: P,12%001B%0001END\""},
                        true));
}

// Files as they stand on disk, from before the escapes or hand-made: what
// each cell reads.
void TestScriptTester::filesAsTheyStand_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QVector<ScriptRow>>("rows");
    QTest::newRow("written before, the attributes in any order")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><!DOCTYPE KTEST_ML>\n<Table>\n"
                      " <Row Result=\" OK %001B\" Comment=\"50%%\" Data=\"\\x1B&#xa;\" Command=\"44\"/>\n"
                      " <Row Data=\"1\" Command=\"DELAY\" Result=\"\" Comment=\"\"/>\n</Table>\n")
        << QVector<ScriptRow>{{"44", "\\x1B\n", "50%%", " OK %001B"}, {"DELAY", "1", "", ""}};
    QTest::newRow("written before, a value over two lines")
        << QByteArray("<Table><Row Command=\"44\" Data=\"a\nb\"/><Row Comment=\"only\"/></Table>")
        << QVector<ScriptRow>{{"44", "a b", "", ""}, {"", "", "only", ""}};
    QTest::newRow("escaped") << scriptFile(
        {"Command=\"44\" Data=\"%001b%0025%00\" Comment=\"%zz01 %0025001B\" Result=\"%FFFE%D800%\""}, true)
                             << QVector<ScriptRow>{{"44", QString(QChar(0x1B)) + "%%00", "%zz01 %001B",
                                                    QString(QChar(0xFFFE)) + QChar(0xD800) + "%"}};
    QTest::newRow("a mark of another value")
        << QByteArray("<Table Escaped=\"yes\"><Row Command=\"44\" Data=\"%001B\"/></Table>")
        << QVector<ScriptRow>{{"44", "%001B", "", ""}};
}

void TestScriptTester::filesAsTheyStand()
{
    QFETCH(QByteArray, file);
    ServiceRig rig;
    QVERIFY(rig.start());
    QTemporaryDir dir;
    const QString path = writtenFile(dir, "script.xml", file);
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    rig.prompts.chosenPaths = {path};
    dialog.btnOpen->click();
    QCOMPARE(rig.prompts.shown, QStringList());
    QTEST(dialog.rows(), "rows");
    // The same file through a pipe gives the same rows.
    Trickle pipe(file);
    doc::TextRows piped(svc::ScriptColumns);
    QCOMPARE(int(svc::readScriptFile(pipe, &piped)), int(svc::ScriptRead::Read));
    QTEST(scriptRows(piped), "rows");
}

// Stop while a big script opens: the open ends there, the rows read so far
// are in the table in the file's order, the status line says how many, and a
// file chosen after it is not read. The bar showed the open's progress.
void TestScriptTester::stopWhileOpening()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    QTemporaryDir dir;
    constexpr int rows = 60000;
    QList<QByteArray> lines;
    for (int i = 0; i < rows; ++i)
        lines.append("Command=\"44\" Data=\"" + QByteArray::number(i) + "\" Comment=\"row\" Result=\"\"");
    const QString big = writtenFile(dir, "big.xml", scriptFile(lines, false));
    const QString small = writtenFile(dir, "small.xml", scriptFile({"Command=\"48\" Data=\"x\""}, false));
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    dialog.show();
    // The bar's part done, as the user sees it.
    QList<double> shown;
    connect(dialog.progressBar, &QProgressBar::valueChanged, &dialog, [&](int value) {
        if (value >= 0)
            shown.append(double(value) / dialog.progressBar->maximum());
    });
    bool stopUsable = false;
    whenever(
        &dialog, [&] { return dialog.progressBar->value() > 0; },
        [&] {
            stopUsable = dialog.btnStop->isEnabled() && !dialog.btnOpen->isEnabled();
            dialog.btnStop->click();
        });
    rig.prompts.chosenPaths = {big + QLatin1Char('\n') + small};
    dialog.btnOpen->click();
    QVERIFY(stopUsable);
    const int read = dialog.table->rowCount();
    QVERIFY2(read > 0 && read < rows, qPrintable(QString::number(read)));
    const QVector<ScriptRow> table = dialog.rows();
    for (int i : {0, read / 2, read - 1})
        QCOMPARE(table.at(i), (ScriptRow{"44", QString::number(i), "row", ""}));
    QCOMPARE(dialog.labelStatus->text(),
             QStringLiteral("Opening stopped; rows read: %1. The rest of the file is not in the table: ").arg(read)
                 + big);
    QCOMPARE(rig.prompts.shown, QStringList());
    QVERIFY(!dialog.changed());
    QVERIFY(!shown.isEmpty() && shown.first() > 0 && shown.first() < 1);
    // The tester is idle again.
    QCOMPARE(dialog.progressBar->value(), dialog.progressBar->minimum() - 1);
    QVERIFY(dialog.btnOpen->isEnabled() && !dialog.btnStop->isEnabled());

    // Opened again without a Stop: every row, the bar up to its end.
    shown.clear();
    rig.prompts.answer = Prompts::Yes;
    rig.prompts.chosenPaths = {big};
    dialog.btnOpen->click();
    QCOMPARE(dialog.table->rowCount(), rows);
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral("KTest file opened: ") + big);
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QVERIFY2(std::set<double>(shown.begin(), shown.end()).size() >= 10, qPrintable(QString::number(shown.size())));

    // Closing the tester while a script opens ends the open too, without a
    // question for the script that was replaced.
    const int asked = int(rig.prompts.asked.size());
    whenever(
        &dialog, [&] { return dialog.progressBar->value() > 0; }, [&] { dialog.close(); });
    rig.prompts.chosenPaths = {big};
    dialog.btnOpen->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.table->rowCount() < rows);
    QCOMPARE(int(rig.prompts.asked.size()), asked + 1); // only "quit current document?"
}

void TestScriptTester::filesThatDoNotRead()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    QTemporaryDir dir;
    const QString lower = dir.filePath(QStringLiteral("lower.xml"));
    QFile f(lower);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?><table><Row Command=\"44\"/></table>");
    f.close();
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    rig.prompts.chosenPaths = {lower};
    dialog.btnOpen->click();
    QCOMPARE(dialog.table->rowCount(), 0);
    QCOMPARE(rig.prompts.shown.last(), QStringLiteral("The KTest file could not be read: ") + lower);
    QVERIFY(!dialog.labelStatus->text().contains(QStringLiteral("opened")));

    // A sound file before it: its rows stay, the one that does not read is named.
    const QString sound = dir.filePath(QStringLiteral("sound.xml"));
    QFile g(sound);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write(svc::scriptFileBytes({row("44", "A")}));
    g.close();
    rig.prompts.chosenPaths = {sound + QLatin1Char('\n') + lower};
    dialog.btnOpen->click();
    QCOMPARE(dialog.rows(), (QVector<ScriptRow>{row("44", "A")}));
    QCOMPARE(rig.prompts.shown.last(), QStringLiteral("The KTest file could not be read: ") + lower);
    QVERIFY(!dialog.labelStatus->text().contains(QStringLiteral("opened")));

    // A folder cannot be written as a file: said, and the script stays changed.
    dialog.on_btnNewRow_clicked();
    QVERIFY(dialog.changed());
    rig.prompts.chosenPaths = {dir.path()};
    dialog.btnSave->click();
    QCOMPARE(rig.prompts.shown.last(), QStringLiteral("The KTest file could not be written: ") + dir.path());
    QVERIFY(dialog.changed());
}

// Yes to saving, then a file that cannot be written: the tester stays open
// with its script. A name that writes, or Cancel in the chooser, closes it.
void TestScriptTester::changedScriptAtClose()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    QTemporaryDir dir;
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    dialog.show();
    dialog.on_btnNewRow_clicked();
    dialog.table->docModel()->setCell(0, 0, QStringLiteral("44"));
    rig.prompts.answer = Prompts::Yes;
    rig.prompts.chosenPaths = {dir.path()};
    dialog.btnExit->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.table->rowCount(), 1);
    QCOMPARE(rig.prompts.asked.last(),
             QStringLiteral("The content of the KTest file is changed.\nDo you want to save changes before exit?"));
    QVERIFY2(rig.prompts.shown.last().startsWith(QLatin1String("The KTest file could not be written")),
             qPrintable(rig.prompts.shown.last()));
    rig.prompts.chosenPaths = {dir.filePath(QStringLiteral("kept.xml"))};
    QCloseEvent event;
    QCoreApplication::sendEvent(&dialog, &event);
    QVERIFY(!dialog.isVisible());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("kept.xml"))));
    QVERIFY(!linkState().stopRequested());

    // Unchanged: nothing is asked; the settings keep the last file.
    {
        ScriptTesterDialog next(rig.host(Country::Bulgaria));
        QCOMPARE(next.table->rowCount(), 1);
        QCOMPARE(next.labelStatus->text(),
                 QStringLiteral("KTest file opened: ") + dir.filePath(QStringLiteral("kept.xml")));
        next.show();
        const int asked = int(rig.prompts.asked.size());
        next.btnExit->click();
        QCOMPARE(int(rig.prompts.asked.size()), asked);
        QVERIFY(!next.isVisible());
    }

    // Changed, Yes, and the chooser cancelled: the user's answer, the tester
    // closes and the file keeps what it had.
    const QByteArray kept = fileBytes(dir.filePath(QStringLiteral("kept.xml")));
    ScriptTesterDialog last(rig.host(Country::Bulgaria));
    last.show();
    last.on_btnNewRow_clicked();
    rig.prompts.chosenPaths.clear();
    last.btnExit->click();
    QVERIFY(!last.isVisible());
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("kept.xml"))), kept);
}

void TestScriptTester::templateRows()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    ScriptTesterDialog dialog(rig.host(Country::Bulgaria));
    dialog.btnCreateTemplate->click();
    const QVector<ScriptRow> rows = dialog.rows();
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows.at(0).command, QStringLiteral("START LOOP"));
    QCOMPARE(rows.at(0).comment, QStringLiteral("Repeat 2 times all commands until next 'END LOOP' command"));
    QCOMPARE(rows.at(5).command, QStringLiteral("0x2C"));
    QCOMPARE(rows.at(9).command, QStringLiteral("0x2c"));
    QVERIFY(rows.at(11).comment.isEmpty());
    QVERIFY(dialog.changed());
    dialog.btnStart->click();
    QCOMPARE(rig.port.device.executionCount(44), 3 + 5 + 4);
}

QTEST_MAIN(TestScriptTester)
#include "tst_scripttester.moc"
