/*
 * Exercises the document session functions that a window would call: completing chosen file names,
 * starting a new document, saving, opening, importing and exporting. A test lays a DocumentView
 * over a table widget, calls the session function, then checks the result, the cells, the files in
 * a temporary folder and the messages raised. One RecordingPrompts object answers in place of real
 * dialogs for the whole run. Its log and its replace answer are reset before each test, while its
 * chooser answer stays until a test changes it.
 */
#include "document/cells.h"
#include "document/docsession.h"
#include "document/wtablewidget.h"
#include "link/prompts.h"
#include "link/ui/promptquestions.h"
#include "testsupport/fetchcountry.h"

#include "testsupport/devicecontexts.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace doc;

namespace {

// Answers at once where a real message box would wait for a user, so the tests run unattended. The
// title and the buttons offered are not recorded; only the text is, after a prefix naming the kind
// of box.
class RecordingPrompts : public Prompts
{
public:
    // In order of appearance. Tests compare the whole list or its size, so an extra message fails
    // them as surely as a missing one.
    QStringList shown;
    Button information(const QString &, const QString &text, Buttons, Button) override
    {
        shown << QStringLiteral("info: ") + text;
        return Ok;
    }
    Button critical(const QString &, const QString &text, Buttons, Button) override
    {
        shown << QStringLiteral("critical: ") + text;
        return Ok;
    }
    Button question(const QString &, const QString &text, Buttons, Button defaultButton) override
    {
        shown << QStringLiteral("question: ") + text;
        // With replaceAnswer false the caller's own default button decides, which shows what
        // happens when a user just presses Enter.
        return replaceAnswer ? Yes : defaultButton;
    }
    bool replaceAnswer = false; // of every question, else its default
    QString choose(const ChooserRequest &request) override
    {
        // Kept before answering, so a test can inspect the file name, kind and start folder that
        // the chooser was given even when the answer means cancelled.
        last = request;
        return answer;
    }
    // An empty string plays the part of a cancelled chooser.
    QString answer;      // of every chooser
    ChooserRequest last; // the last chooser asked
};

// Notes which tables newDocument asks to read from the device. The calls are kept as a list, not
// as flags, so a repeated read or a changed order also fails the comparison.
class CountingReaders : public NewDocumentReaders
{
public:
    QStringList calls;
    void readPaymentsTbl() override { calls << "payments"; }
    void readMeasuresTbl() override { calls << "measures"; }
    void readAdditionalTaxesTbl() override { calls << "additional taxes"; }
};

} // namespace

class TestSession : public QObject
{
    Q_OBJECT
    RecordingPrompts prompts_;
    // Shared by the tests of this run and deleted with the object, which is why the tests use
    // different file names.
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { setPrompts(&prompts_); }
    // The installed pointer leads to a member of this object, so it is withdrawn while that member
    // still exists.
    void cleanupTestCase() { setPrompts(nullptr); }
    // Qt Test runs this before each test function and again before each data row. The fields
    // answer and last are left alone, so a test that depends on a chooser sets answer first.
    void init()
    {
        prompts_.shown.clear();
        prompts_.replaceAnswer = false;
    }

    void chosenNames_data();
    void chosenNames();
    void defaultNamesAreSafe();
    void newDocumentReads_data();
    void newDocumentReads();
    void dialogsRememberFolders();
    void saveReportsTheRealOutcome();
    void withoutQuestionsNothingIsChosenOrReplaced();
    void importOfBadFileKeepsTable();
    void exportOfEmptyTableWritesNothing();
    void articlesThroughTheTab();
};

// The expected format follows the end of the name: 2 for csv, 1 for xml, 0 for the rest, in either
// letter case. A document name takes format 0 throughout.
void TestSession::chosenNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("save: no dot") << "save"
                                  << "/home/u/shop"
                                  << "/home/u/shop.db" << 0;
    QTest::newRow("save: with dot") << "save"
                                    << "/home/u/shop.old"
                                    << "/home/u/shop.old" << 0;
    // The dot is looked for in the whole path, so the one in the folder "u.v" is enough to keep
    // ".db" from being added.
    QTest::newRow("save: dot only in folder") << "save"
                                              << "/home/u.v/shop"
                                              << "/home/u.v/shop" << 0;
    QTest::newRow("export: csv") << "export"
                                 << "/t/plu.csv"
                                 << "/t/plu.csv" << 2;
    QTest::newRow("export: capitals") << "export"
                                      << "/t/DATA.XML"
                                      << "/t/DATA.XML" << 1;
    // The name has to end in "xml" without a dot right before it, so "report.sxml" counts as
    // format 1 and is not extended.
    QTest::newRow("export: any char before xml") << "export"
                                                 << "/t/report.sxml"
                                                 << "/t/report.sxml" << 1;
    QTest::newRow("export: other suffix") << "export"
                                          << "/t/prices.txt"
                                          << "/t/prices.txt.xls" << 0;
    QTest::newRow("import: csv") << "import"
                                 << "/t/a.CSV"
                                 << "/t/a.CSV" << 2;
    // An import names a file that already exists, so its name is left as typed, where an export of
    // the same kind of name gains ".xls".
    QTest::newRow("import: other") << "import"
                                   << "/t/a.txt"
                                   << "/t/a.txt" << 0;
}

void TestSession::chosenNames()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    const ChosenFile c = kind == "save" ? acceptSaveDocument(typed)
        : kind == "export"              ? acceptExport(typed)
                                        : acceptImport(typed);
    QVERIFY(c.accepted);
    QTEST(c.fileName, "name");
    QTEST(c.format, "format");
    // An empty name is what a cancelled chooser returns, and it must not turn into a file called
    // ".db" or ".xls".
    QVERIFY(!acceptSaveDocument(QString()).accepted);
    QVERIFY(!acceptExport(QString()).accepted);
}

void TestSession::defaultNamesAreSafe()
{
    // The second argument is empty here, so the third one supplies the first part of the name.
    QCOMPARE(defaultDocumentName("/docs", "", "02000001", "ZX 850", "BG"),
             QStringLiteral("/docs/02000001_ZX 850_BG.db"));
    // Both ".." and both "/" before "etc" turn into one underscore apiece, giving the four leading
    // ones. The result therefore stays inside /docs, whatever path the text spelled.
    QCOMPARE(defaultDocumentName("/docs", "../../etc/x", "", "A/B", "BG"), QStringLiteral("/docs/____etc_x_A_B_BG.db"));
    // Names made of device texts follow one rule: never hidden, whatever blanks come first.
    QCOMPARE(defaultDocumentName("/docs", " .x", "", "ZX 850", "BG"), QStringLiteral("/docs/_x_ZX 850_BG.db"));
    QCOMPARE(defaultExportName(" ..DT1", "PLU Codes"), QStringLiteral("_DT1_PLU Codes"));
    QCOMPARE(defaultExportName("DT1", "PLU Codes"), QStringLiteral("DT1_PLU Codes"));
    // Without a table name the joining underscore is dropped as well.
    QCOMPARE(defaultExportName("DT1", QString()), QStringLiteral("DT1"));
}

// model: the names of a catalogue row of the country; variant: -1 keeps the row's.
void TestSession::newDocumentReads_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<bool>("identified");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("reads");
    // Same country and model as the "Romanian" row below, which reads the measures, so the missing
    // identification alone is what stops the read.
    QTest::newRow("not identified") << 9 << false << "JW 1300" << -1 << QStringList{};
    QTest::newRow("Bulgarian Selvan SA") << 6 << true << "Selvan SA" << -1 << QStringList{"payments"};
    QTest::newRow("Kazakh variant 3") << 11 << true << "Selvan S QR NTIN" << -1 << QStringList{"measures"};
    QTest::newRow("Latvian variant 7") << 10 << true << "Selvan M Fiscal" << -1 << QStringList{"measures"};
    QTest::newRow("Latvian base model") << 10 << true << "Selvan M" << -1 << QStringList{};
    QTest::newRow("Romanian") << 9 << true << "JW 1300" << -1 << QStringList{"measures"};
    QTest::newRow("Romanian Orbix L") << 9 << true << "OrbixL" << -1 << QStringList{"measures"};
    QTest::newRow("Romanian WQ40-HV") << 9 << true << "WQ40-HV" << -1 << QStringList{};
    // Differs from the row above only in the variant put over the catalogue's, which shows that
    // the variant and not the model name decides.
    QTest::newRow("Romanian WQ40-HV variant 8") << 9 << true << "WQ40-HV" << 8 << QStringList{"additional taxes"};
    QTest::newRow("Polish") << 4 << true << "Dravo M" << -1 << QStringList{};
}

void TestSession::newDocumentReads()
{
    const Country country = fetchedCountry("country");
    QFETCH(bool, identified);
    QFETCH(QString, model);
    QFETCH(int, variant);
    DocumentView view;
    WTableWidget articles;
    view.setTable(DocTable::Articles, &articles, 0);
    // Gives the table a row to lose; otherwise the count of 0 checked after newDocument would
    // prove nothing.
    view.addRow(DocTable::Articles, 0);
    CEcrFirmPars device =
        catalogueModel([&](const CEcrFirmPars &r) { return r.country == country && r.modelName() == model; });
    // Stops here if the catalogue lookup did not find the row, before its variant and limits can
    // mislead the later checks.
    QCOMPARE(device.modelName(), model);
    if (variant >= 0)
        device.variant = variant;
    view.context = deviceContext(country, device);
    CountingReaders readers;
    newDocument(view, &readers, identified, model);
    QCOMPARE(articles.rowCount(), 0);
    QTEST(readers.calls, "reads");
}

void TestSession::dialogsRememberFolders()
{
    DocFolders f{"/docs", "/xls", ""};
    // An answer left by an earlier test would make the first chooser accept a file.
    prompts_.answer.clear();
    // A cancelled chooser must leave the remembered folder as it was.
    QVERIFY(!saveDocFileDialog(nullptr, f, "/docs/a.db", promptQuestions()).accepted);
    QCOMPARE(f.datFileDir, QStringLiteral("/docs"));
    QCOMPARE(prompts_.last.fileName, QStringLiteral("/docs/a.db"));
    QCOMPARE(int(prompts_.last.kind), int(ChooserRequest::SaveFile));
    prompts_.answer = "/other/shop";
    const ChosenFile c = saveDocFileDialog(nullptr, f, QString(), promptQuestions());
    QCOMPARE(c.fileName, QStringLiteral("/other/shop.db"));
    // The folder is taken from the accepted file, "/other/shop.db", and goes both to the document
    // folder and to the last used one.
    QCOMPARE(f.datFileDir, QStringLiteral("/other"));
    QCOMPARE(f.lastUsedDir, QStringLiteral("/other"));
    // After C++ escaping this is \\server\share, a network folder. The chooser must not start
    // there, and the folder of the file then picked replaces it.
    f.xlsFileDir = "\\\\server\\share";
    prompts_.answer = "/x/plu.csv";
    QCOMPARE(exportFileDialog(nullptr, f, "DT1_PLU Codes", promptQuestions()).format, 2);
    QVERIFY(!prompts_.last.start.startsWith("\\\\"));
    QCOMPARE(f.xlsFileDir, QStringLiteral("/x"));
    QCOMPARE(ChooserRequest::suffixOfFilter("CSV files (*.csv)"), QStringLiteral("csv"));
    // A pattern of "*.*" names no suffix, so there is nothing to append to a typed name.
    QCOMPARE(ChooserRequest::suffixOfFilter("All files (*.*)"), QString());
}

void TestSession::saveReportsTheRealOutcome()
{
    DocumentView view;
    WTableWidget payments;
    view.setTable(DocTable::Payments, &payments, 0);
    view.addRow(DocTable::Payments, 0);
    view.addRow(DocTable::Payments, 1);
    setCellText(&payments, 0, 0, "1");
    setCellText(&payments, 1, 0, "2");
    const QString f = m_dir.filePath("s.db");
    // Success is told by the returned text alone, and no prompt may appear. A failure works the
    // other way round: an empty text and one critical message.
    QCOMPARE(saveDocumentFile(view, f, std::nullopt, promptQuestions()), QStringLiteral("Document saved: ") + f);
    QVERIFY(prompts_.shown.isEmpty());
    setCellText(&payments, 1, 0, "01"); // collides with "1" on the integer key
    QCOMPARE(saveDocumentFile(view, f, std::nullopt, promptQuestions()), QString());
    QCOMPARE(prompts_.shown.size(), 1);
    QVERIFY(prompts_.shown.first().startsWith("critical: dbSavePayments : INSERT INTO failed"));
    // The widget still holds the refused "01", so reading "2" after the open shows that the value
    // came from the file, which the failed save left untouched.
    LoadOptions o;
    o.shown = view.shownTables();
    openDocumentFile(view, f, o, promptQuestions());
    QCOMPARE(cellText(&payments, 1, 0), QStringLiteral("2")); // the old file survived
}

void TestSession::withoutQuestionsNothingIsChosenOrReplaced()
{
    // The prompts would choose a file; choosers given no questions choose none.
    prompts_.answer = m_dir.filePath("chosen.db");
    DocFolders folders{"/docs", "/xls", ""};
    // A default-made Questions holds no functions to ask with. The installed prompts must not step
    // in for it, although they have an answer ready.
    QVERIFY(!openDocFileDialog(nullptr, folders, Questions()).accepted);
    QVERIFY(!saveDocFileDialog(nullptr, folders, "a.db", Questions()).accepted);
    QVERIFY(!exportFileDialog(nullptr, folders, "DT1_PLU Codes", Questions()).accepted);
    QVERIFY(!importFileDialog(nullptr, folders, Questions()).accepted);
    QCOMPARE(folders.datFileDir, QStringLiteral("/docs"));

    // A save that would replace a table of the file this program never read
    // is declined, though the prompts would go ahead.
    prompts_.replaceAnswer = true;
    const QString f = m_dir.filePath("unasked.db");
    {
        // The inner block ends the life of the connection and query objects before removeDatabase,
        // which Qt requires; otherwise it warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(f);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The table has the name of a document table but a column "title" that the program does
        // not write, so a save has to ask before replacing it.
        QVERIFY(q.exec("CREATE TABLE depts (id INT PRIMARY KEY, title TEXT)"));
        QVERIFY(q.exec("INSERT INTO depts VALUES (1, 'Food')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    QFile file(f);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed here so that the same QFile can be opened again after the save attempt.
    file.close();
    DocumentView view;
    WTableWidget depts;
    view.setTable(DocTable::Depts, &depts, 0);
    view.addRow(DocTable::Depts, 0);
    setCellText(&depts, 0, 0, "2");
    QCOMPARE(saveDocumentFile(view, f, std::nullopt, Questions()), QString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Comparing the bytes proves more than the empty result: the file was not rewritten even with
    // equal content in another layout.
    QCOMPARE(file.readAll(), before);
    QVERIFY(prompts_.shown.isEmpty());
}

void TestSession::importOfBadFileKeepsTable()
{
    DocumentView view;
    WTableWidget gprs;
    view.setTable(DocTable::GprsParameters, &gprs, 0);
    view.setRows(DocTable::GprsParameters, {DocRow{"1", "APN", "net", ""}});
    const QString f = m_dir.filePath("bad.xml");
    QFile file(f);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The row is well formed but its Table element is not closed, so the error comes after a row
    // was read. An import that filled the table while parsing would already have lost "net".
    file.write("<Table><Row Col1=\"9\"/>");
    file.close();
    QVERIFY(!importTable(view, Interchange::GprsParameters, 1, f, latin1TextCodec(), {}, promptQuestions()));
    QCOMPARE(gprs.rowCount(), 1);
    QCOMPARE(cellText(&gprs, 0, 2), QStringLiteral("net"));
    QCOMPARE(prompts_.shown.size(), 1);
    // The same view then goes out and back as csv, showing that the failed import left it usable.
    QVERIFY(exportTable(view, Interchange::GprsParameters, 2, m_dir.filePath("g.csv"), latin1TextCodec(),
                        promptQuestions()));
    QVERIFY(importTable(view, Interchange::GprsParameters, 2, m_dir.filePath("g.csv"), latin1TextCodec(), {},
                        promptQuestions()));
    QCOMPARE(view.rows(DocTable::GprsParameters), (DocRows{DocRow{"1", "APN", "net", ""}}));
}

void TestSession::exportOfEmptyTableWritesNothing()
{
    DocumentView view;
    WTableWidget buyers;
    view.setTable(DocTable::BuyersTins, &buyers, 0);
    const QString f = m_dir.filePath("empty.xml");
    // Format 1 would write xml. The empty table is noticed first, so no file is left behind, not
    // even an empty one.
    QVERIFY(!exportTable(view, Interchange::Buyers, 1, f, latin1TextCodec(), promptQuestions()));
    QCOMPARE(prompts_.shown, (QStringList{"info: Clients Table is empty."}));
    QVERIFY(!QFile::exists(f));
}

void TestSession::articlesThroughTheTab()
{
    DocumentView view;
    WTableWidget articles;
    view.setTable(DocTable::Articles, &articles, 0);
    QStringList captions;
    // Columns 22 and 23 get no caption, the rest "Cap0" to "Cap24", so the captions tell which
    // columns a file can carry.
    for (int c = 0; c < 25; ++c)
        captions << (c == 22 || c == 23 ? QString() : QStringLiteral("Cap%1").arg(c));
    articles.setHorizontalHeaderLabels(captions);
    DocRow r = emptyRow(DocTable::Articles);
    for (int c = 0; c <= 24; ++c)
        r[c] = QStringLiteral("v%1").arg(c);
    view.setRows(DocTable::Articles, {r});
    for (int format : {1, 2}) {
        const QString f = m_dir.filePath(format == 1 ? "plu.xml" : "plu.csv");
        QVERIFY(exportTable(view, Interchange::Articles, format, f, latin1TextCodec(), promptQuestions()));
        QVERIFY(importTable(view, Interchange::Articles, format, f, latin1TextCodec(),
                            QStringList(25, QString("^none$")), promptQuestions()));
        DocRow expect = r;
        expect[22].clear(); // no caption: not placed
        expect[23].clear(); // the device key never comes from a file
        // This column has a caption, "Cap24", and still comes back empty.
        expect[24].clear();
        QCOMPARE(view.rows(DocTable::Articles), DocRows{expect});
        // Puts back the cells that the import emptied, so that the second format starts from the
        // same full row.
        view.setRows(DocTable::Articles, {r});
    }
}

// Creates the application object, which must exist before a widget is made. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSession)
#include "tst_session.moc"
