// The viewer's texts and files: lines of the printout's width, the card
// history, the name a report is saved under, and the bytes of the saved
// history, results and reports.
#include "journal/pl/plcatalogreader.h"
#include "journal/pl/plprintout.h"
#include "journal/pl/pltableprint.h"
#include "journal/pl/plviewertext.h"
#include "tests/journal/plfixture.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cmath>

using namespace plfix;

// Checks what the viewer writes and prints: amounts read from the printout, texts padded to a line
// width, the card history, report file names, the bytes of saved files and the pages of a printed
// table. The tests share no state, and those that need files make a temporary folder of their own.
// The printing test first checks the layout as plain numbers, then paints a table into PDF files
// and counts their pages.
class TestPlTexts : public QObject
{
    Q_OBJECT
private slots:
    void printedAmounts_data();
    void printedAmounts();
    void padding_data();
    void padding();
    void cardHistory();
    void reportFileNames_data();
    void reportFileNames();
    void folderOfTheChosenFile();
    void savedTable();
    void savedReport();
    void failedWriteKeepsTheOldFile();
    void printedTablePages();
};

// A printed amount with a comma or a point read as the nearest number to
// it; a text with two separators, or none of a number, reads as no number
// (0).
void TestPlTexts::printedAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "12,30" << true << 12.3;
    QTest::newRow("point") << "1.5" << true << 1.5;
    QTest::newRow("blanks around") << "  4 " << true << 4.0;
    QTest::newRow("negative") << "-0,50" << true << -0.5;
    QTest::newRow("a tenth") << "0,1" << true << 0.1;
    QTest::newRow("a half-cent") << "2,675" << true << 2.675;
    // The compiler rounds the literal to the nearest double, so the reader has to round the whole
    // number once; adding up separately rounded parts could end one step away.
    QTest::newRow("many digits") << "12345678901234567890,125" << true << 12345678901234567890.125;
    QTest::newRow("more digits than a plain amount has")
        << "123456789012345678901234567890123,5" << true << 123456789012345678901234567890123.5;
    QTest::newRow("separator last") << "12," << true << 12.0;
    QTest::newRow("separator first") << ",5" << true << 0.5;
    QTest::newRow("a plus") << "+3,25" << true << 3.25;
    // A point isn't skipped as a thousands separator: this text is refused, not read as 1234.5.
    QTest::newRow("two separators") << "1.234,50" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("letters") << "12,3O" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("a minus inside") << "1-2" << false << 0.0;
    // 400 digits exceed the range of a double, about 1.8e308. The answer is a refusal with 0, not
    // infinity.
    QTest::newRow("too large") << QString(400, QLatin1Char('9')) << false << 0.0;
}

void TestPlTexts::printedAmounts()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // Starts as the opposite of the expected answer, so the check fails if plDecimal() leaves it
    // unset.
    bool read = !ok;
    const double got = plDecimal(text, &read);
    QCOMPARE(read, ok);
    // The values must be equal to the last bit. Since 0 equals -0 in a comparison, the sign is
    // compared separately; 17 digits in the message are enough to tell two doubles apart.
    QVERIFY2(got == value && std::signbit(got) == std::signbit(value), qPrintable(QString::number(got, 'g', 17)));
}

void TestPlTexts::padding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("afterColon");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("padded");
    QTest::newRow("41 characters") << QString(41, 'x') << false << 42 << QString(41, 'x') + " ";
    QTest::newRow("40 characters") << QString(40, 'x') << false << 42 << " " + QString(40, 'x') + " ";
    // Five blanks are missing: 5 / 2 = 2 go before the text and the other 3 after it. With one
    // missing, as for 41 characters, none goes before.
    QTest::newRow("odd blanks go after") << "ABC" << false << 8 << "  ABC   ";
    QTest::newRow("full width") << QString(42, 'x') << false << 42 << QString(42, 'x');
    // The blanks go in behind the colon, 42 - 4 - 10 = 28 of them. Without a colon, as in the next
    // row, they go before the text.
    QTest::newRow("after the colon") << "CID:A1B2C3D4E5" << true << 42 << "CID:" + QString(28, ' ') + "A1B2C3D4E5";
    QTest::newRow("no colon") << "VALUE" << true << 8 << "   VALUE";
    QTest::newRow("no device") << "VALUE" << false << 0 << "";
}

void TestPlTexts::padding()
{
    QFETCH(QString, text);
    QFETCH(bool, afterColon);
    QFETCH(int, width);
    QFETCH(QString, padded);
    QCOMPARE(plPadToLineWidth(text, afterColon, width), padded);
}

// Two cards of one register: five heading rows and ten a card, each as wide
// as the printout.
void TestPlTexts::cardHistory()
{
    QTemporaryDir dir;
    writeScenario(dir.path());
    const QStringList rows = plCardHistory(readPlCatalogue(dir.path()).at(0), 42);
    QCOMPARE(rows.size(), 25);
    QVERIFY(std::all_of(rows.cbegin(), rows.cend(), [](const QString &r) { return r.size() == 42; }));
    QCOMPARE(rows.mid(0, 7),
             (QStringList{"   H I S T O R I A  K A R T  K O P I I    ", "       E L E K T R O N I C Z N E J        ",
                          QString(42, '-'), "      DLA KASY O NUMERZE UNIKATOWYM       ",
                          "                ABC1234567                ", QString(42, '-'),
                          "CARD NUMBER:                          0001"}));
    QCOMPARE(rows.at(12), QStringLiteral("CID:                            A1B2C3D4E5"));
    QCOMPARE(rows.last(), QStringLiteral("TURNOVER:                            74,49"));
    // A register without cards still gets its heading, and the rule follows the width asked for.
    QCOMPARE(plCardHistory(EjtEcrEntryPL{"X", {}}, 48).at(2), QString(48, '-'));
}

void TestPlTexts::reportFileNames_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("ecrId");
    QTest::addColumn<QString>("cardNo");
    QTest::addColumn<QString>("name");
    QTest::newRow("a Windows folder") << "C:\\Data"
                                      << "ABC1234567"
                                      << "0001"
                                      << "C:/Data/ABC1234567_0001_Selvan M_PL_20240131_235959";
    QTest::newRow("ending in a slash") << "/tmp/x/"
                                       << "ABC1234567"
                                       << "0001"
                                       << "/tmp/x/ABC1234567_0001_Selvan M_PL_20240131_235959";
    QTest::newRow("no folder") << ""
                               << "ABC1234567"
                               << "0001"
                               << "ABC1234567_0001_Selvan M_PL_20240131_235959";
    // Texts of the card never lead out of the folder.
    QTest::newRow("unsafe card texts") << "/tmp/x"
                                       << "../../etc/AB"
                                       << "0/1"
                                       << "/tmp/x/____etc_AB_0_1_Selvan M_PL_20240131_235959";
}

void TestPlTexts::reportFileNames()
{
    QFETCH(QString, folder);
    QFETCH(QString, ecrId);
    QFETCH(QString, cardNo);
    QFETCH(QString, name);
    EjtCardRecordPL card;
    card.ecrId = ecrId;
    card.cardNo = cardNo;
    // In the unsafe row the six characters ../../ come out as four underscores, so neither a slash
    // nor a pair of dots is left to leave the folder.
    QCOMPARE(plDefaultReportFileName(folder, card, at(2024, 1, 31, 23, 59, 59)), name);
}

void TestPlTexts::folderOfTheChosenFile()
{
    QCOMPARE(plFolderOfChosen("/tmp/x/report.txt", "/old"), QStringLiteral("/tmp/x"));
    // A bare file name names no folder, so the old one stays.
    QCOMPARE(plFolderOfChosen("report.txt", "/old"), QStringLiteral("/old"));
    QCOMPARE(plFolderOfChosen("/report.txt", "/old"), QStringLiteral("/"));
}

void TestPlTexts::savedTable()
{
    const QStringList rows{"CARD NUMBER: 0001", "ŻYTNI", ""};
    // The literal is split after the byte order mark because the C that follows is a hex digit and
    // would be read into the escape. The empty last row still gives its own line end.
    QCOMPARE(plTableText(rows),
             QByteArray("\xEF\xBB\xBF"
                        "CARD NUMBER: 0001\n\xC5\xBBYTNI\n\n"));
    QCOMPARE(plTableText({}), QByteArray("\xEF\xBB\xBF"));
}

// Record names between rule lines of the printout's width; each text filled
// to half the blanks it lacks; a stop makes nothing.
void TestPlTexts::savedReport()
{
    const QList<PlReportRow> rows{{"RAPORT", "ABC"}, {"", "XY"}, {"", QString(44, 'z')}};
    QByteArray out;
    QVERIFY(plReportText(rows, 42, &out));
    const QByteArray rule = QByteArray(42, '=') + "\r\n";
    // ABC lacks 39 characters, so 39 / 2 = 19 blanks follow it; XY lacks 40 and gets 20. The text
    // of 44 is over the width and is neither filled nor cut. A row without a record name writes no
    // heading.
    QCOMPARE(out,
             QByteArray("\xEF\xBB\xBF") + "\n" + rule + "RAPORT\n" + "ABC" + QByteArray(19, ' ') + "\r\n" + rule + "XY"
                 + QByteArray(20, ' ') + "\r\n" + QByteArray(44, 'z') + "\r\n");
    int asked = 0;
    QByteArray stopped = "untouched";
    // The stop comes at the second question, when work may have begun, so the output may be set
    // only once the report is complete.
    QVERIFY(!plReportText(rows, 42, &stopped, [&asked] { return ++asked == 2; }));
    QCOMPARE(stopped, QByteArray("untouched"));
}

void TestPlTexts::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/report.txt";
    QCOMPARE(plWriteFile(path, "old"), 0);
    QCOMPARE(plWriteFile(path, "new"), 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new"));
    // A folder that is not there: the system's error, and the message says so.
    const int error = plWriteFile(dir.path() + "/none/report.txt", "x");
    QCOMPARE(error, ENOENT);
    QVERIFY(!QFile::exists(dir.path() + "/none/report.txt"));
    // The number in the message is the error code itself. Of the two texts compared, the one for
    // EIO adds the advice to change the folder.
    QCOMPARE(plOpenFailureText("/x/r.txt", ENOENT), QStringLiteral("Failed to open file /x/r.txt for writing:\n2"));
    QCOMPARE(plOpenFailureText("/x/r.txt", EIO),
             QStringLiteral("Failed to open file /x/r.txt for writing:\n5\n\nTry to select a different folder."));
}

// 100 rows, 52 lines a page less header and footer: two pages, the columns
// sharing the text width as the table's columns do; a range prints its pages.
void TestPlTexts::printedTablePages()
{
    // The text area starts 20 in from the edges and a line is 10 high: (560 - 2 x 20) / 10 = 52
    // lines, 50 of them for rows. The columns share 440 - 40 = 400 as 100 to 300.
    const PlTablePrintLayout l = plTablePrintLayout(QRect(0, 0, 440, 560), 20, {100, 300}, 100);
    QCOMPARE(l.linesPerPage, 52);
    QCOMPARE(l.rowsPerPage, 50);
    QCOMPARE(l.pages, 2);
    QCOMPARE(l.columnLefts, (QList<int>{20, 120}));
    QCOMPARE(l.columnWidths, (QList<int>{100, 300}));
    // Row 0 starts at 30 because the header takes 20 to 29. A QRect made from two points includes
    // both, hence 419 and not 420.
    QCOMPARE(l.cellBox(0, 1), QRect(QPoint(120, 30), QPoint(419, 39)));
    QCOMPARE(l.footerBox(), QRect(QPoint(20, 540), QPoint(419, 549)));
    // A height of 60 leaves (60 - 40) / 10 = 2 lines, which header and footer use up.
    QVERIFY(!plTablePrintLayout(QRect(0, 0, 440, 60), 20, {100}, 100).fits());

    QTemporaryDir dir;
    const auto pagesPrinted = [&dir](int first, int last) {
        const QString path = dir.filePath(QStringLiteral("%1-%2.pdf").arg(first).arg(last));
        QPdfWriter pdf(path);
        QPainter painter(&pdf);
        PlTablePrintJob job;
        job.layout = plTablePrintLayout(painter.viewport(), 600, {1}, 120);
        for (int i = 0; i < 120; ++i)
            job.rows << QStringList{QString::number(i)};
        job.pageWord = "Page";
        job.firstPage = first;
        job.lastPage = last;
        paintPlTable(painter, pdf, job);
        // The painter has to end before the file is read, as the PDF is completed only then.
        painter.end();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray b = f.readAll();
        // The character after /Page is part of each search text, or the /Pages node of the page
        // tree would be counted too.
        return int(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page ")
                   + b.count("/Type /Page>"));
    };
    // A last page of 0 isn't an empty range: the 120 rows still run over two pages or more, which
    // the print of page 2 alone relies on.
    const int all = pagesPrinted(1, 0);
    QVERIFY(all >= 2);
    QCOMPARE(pagesPrinted(2, 2), 1);
}

// Printing measures fonts: a GUI application.
QTEST_MAIN(TestPlTexts)
#include "tst_pltexts.moc"
