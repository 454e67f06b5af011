// The Polish viewer's two readers on a folder made from the layouts the
// README gives, and the tag and time helpers they parse with.
#include "journal/pl/plcatalogreader.h"
#include "journal/pl/plcopyreader.h"
#include "journal/pl/pltagged.h"
#include "tests/journal/plfixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace plfix;

class TestPlCopies : public QObject
{
    Q_OBJECT
private slots:
    void taggedFields_data();
    void taggedFields();
    void secondsAreTheDevicesClock();
    void catalogueListsRegistersAndCards();
    void catalogueCardsWithoutAnIdAreLeftOut();
    void copiesComeInDateOrderWithTheirChecks();
    void copyDocumentsKeepTheirLinesInTheCodePage();
    void copyFoldersStayBelowTheReportsFolder_data();
    void copyFoldersStayBelowTheReportsFolder();
    void linksOutOfTheReportsFolderAreRefused();
    void wronglyNestedCopies_data();
    void wronglyNestedCopies();
    void unchangedCopiesAreNotReadAgain();
};

void TestPlCopies::taggedFields_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("null");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QByteArray>("left");

    QTest::newRow("first value") << QByteArray("{A}1{/A}{A}2{/A}") << "{A}"
                                 << ""
                                 << "{/A}" << false << "1" << false << 3 << QByteArray("{A}1{/A}{A}2{/A}");
    QTest::newRow("consumed") << QByteArray("{A}1{/A}{A}2{/A}") << "{A}"
                              << ""
                              << "{/A}" << true << "1" << false << 3 << QByteArray("{A}2{/A}");
    QTest::newRow("after a second tag") << QByteArray("{R}{N}7{/N}{/R}") << "{R}"
                                        << "{N}"
                                        << "{/N}" << false << "7" << false << 6 << QByteArray("{R}{N}7{/N}{/R}");
    QTest::newRow("no start tag") << QByteArray("{B}1{/B}") << "{A}"
                                  << ""
                                  << "{/A}" << false << "" << false << -1 << QByteArray("{B}1{/B}");
    QTest::newRow("no end tag") << QByteArray("{A}1") << "{A}"
                                << ""
                                << "{/A}" << true << "" << true << 0 << QByteArray("{A}1");
    QTest::newRow("up to a NUL") << QByteArray("{A}1\0002{/A}", 10) << "{A}"
                                 << ""
                                 << "{/A}" << false << "1" << false << 3 << QByteArray("{A}1\0002{/A}", 10);
    QTest::newRow("empty buffer") << QByteArray() << "{A}"
                                  << ""
                                  << "{/A}" << false << "" << true << 0 << QByteArray();
}

void TestPlCopies::taggedFields()
{
    QFETCH(QByteArray, buffer);
    QFETCH(QString, start);
    QFETCH(QString, second);
    QFETCH(QString, end);
    QFETCH(bool, remove);
    QFETCH(QString, value);
    QFETCH(bool, null);
    QFETCH(int, pos);
    QFETCH(QByteArray, left);
    int at = 0;
    const QString got = extractTaggedField(at, buffer, start, second, end, remove);
    QCOMPARE(got, value);
    QCOMPARE(got.isNull(), null);
    QCOMPARE(at, pos);
    QCOMPARE(buffer, left);
}

void TestPlCopies::secondsAreTheDevicesClock()
{
    QCOMPARE(unixSecondsToDateTime(86399), at(1970, 1, 1, 23, 59, 59));
    QCOMPARE(unixSecondsToDateTime(86400), at(1970, 1, 2));
    QCOMPARE(unixSecondsToDateTime(1709327100), at(2024, 3, 1, 21, 5));
    QVERIFY(unixSecondsToDateTime(std::numeric_limits<quint64>::max()).isNull());
}

void TestPlCopies::catalogueListsRegistersAndCards()
{
    QTemporaryDir dir;
    writeScenario(dir.path());
    // A file the catalogue does not name is no catalogue, whatever it holds.
    writeFile(dir.path() + "/notes.txt",
              cardBytes(Card{"OTHER", "", "", "", "", at(2024, 1, 1), at(2024, 1, 1), "", "", "", "", ""}));
    const QList<EjtEcrEntryPL> registers = readPlCatalogue(dir.path());
    QCOMPARE(registers.size(), 2);
    QCOMPARE(registers.at(0).ecrId, QStringLiteral("ABC1234567"));
    QCOMPARE(registers.at(1).ecrId, QStringLiteral("XYZ0000001"));
    QCOMPARE(registers.at(0).cards.size(), 2);
    const EjtCardRecordPL &card = registers.at(0).cards.at(1);
    const QStringList fields{card.ecrId,       card.vatNumber, card.firstReportNo, card.lastReportNo,
                             card.reportCount, card.firstDate, card.lastDate,      card.turnover,
                             card.cardNo,      card.cid,       card.status,        card.copyFolder};
    QCOMPARE(fields,
             (QStringList{"ABC1234567", "5260001122", "4", "6", "3", "05.02.2024", "26.02.2024", "74,49", "0002",
                          "F6E5D4C3B2", "AKTYWNA", "ABC1234567/0002"}));
    QVERIFY(readPlCatalogue(QString()).isEmpty());
}

void TestPlCopies::catalogueCardsWithoutAnIdAreLeftOut()
{
    const Card a{"ABC", "1", "1", "2", "2", at(2024, 1, 1), at(2024, 1, 2), "1", "10", "c", "s", "f"};
    Card blank = a;
    blank.ecrId.clear();
    const QByteArray odd = "{CARD}{ECRID}ABC{/ECRID}{CARDNO}9{/CARDNO}{FROMDATE}x{/FROMDATE}{/CARD}";
    // An unfinished block at the end is no card.
    const QList<EjtCardRecordPL> cards = parsePlCatalogue(cardBytes(a) + cardBytes(blank) + odd + "{CARD}{ECRID}ABC");
    QCOMPARE(cards.size(), 3);
    QCOMPARE(cards.at(1).ecrId, QString());
    // A date that is no number stays empty; a missing tag too.
    QCOMPARE(cards.at(2).firstDate, QString());
    QCOMPARE(cards.at(2).status, QString());

    QTemporaryDir dir;
    writeFile(dir.path() + "/a.ECR", cardBytes(a) + cardBytes(blank) + odd);
    const QList<EjtEcrEntryPL> registers = readPlCatalogue(dir.path());
    QCOMPARE(registers.size(), 1);
    QCOMPARE(registers.at(0).cards.size(), 2);
    QCOMPARE(registers.at(0).cards.at(1).cardNo, QStringLiteral("9"));
}

void TestPlCopies::copiesComeInDateOrderWithTheirChecks()
{
    QTemporaryDir dir;
    writeScenario(dir.path());
    // An undated copy, and one without a digest, in the second card's folder.
    writeFile(dir.path() + "/ABC1234567/0002/0000.TXT", "{Z}7{/Z}{DOC}{KIND}65{/KIND}{/DOC}");
    writeFile(dir.path() + "/ABC1234567/0002/late.txt", copyBytes(Copy{9, at(2024, 1, 20, 21), {}}, Digest::None));
    const QList<EjtCopyPL> copies = readPlCopies(dir.path(), {"ABC1234567/0002", "ABC1234567/0001"}, polishDevice());
    QStringList seen;
    for (const EjtCopyPL &c : copies)
        seen << QStringLiteral("%1 %2 %3").arg(c.reportNo).arg(c.sha1Ok).arg(c.note);
    QCOMPARE(seen,
             (QStringList{
                 "1 1 ABC1234567/0001/0001.TXT",
                 "2 1 ABC1234567/0001/0002.TXT",
                 "9 0 ABC1234567/0002/late.txt",
                 "3 1 ABC1234567/0002/0003.TXT",
                 "3 1 ABC1234567/0001/0003.TXT",
                 "4 0 ABC1234567/0002/0004.TXT",
                 "5 1 ABC1234567/0002/0005.TXT",
                 "6 1 ABC1234567/0002/0006.TXT",
                 "7 0 ABC1234567/0002/0000.TXT",
             }));
}

void TestPlCopies::copyDocumentsKeepTheirLinesInTheCodePage()
{
    const Doc z = dailyReport(4, Daily{1, at(2024, 1, 5, 21, 5), kRates, {{'A', 123, 23}}, -1, 23, 123, 1, 0, 0});
    const Copy copy{1, at(2024, 1, 5, 21, 5), {nonFiscal(3, at(2024, 1, 5, 12)), z}};
    const QByteArray bytes = copyBytes(copy);
    // Ł of the address is one byte of code page 1250 in the file.
    QVERIFY(bytes.contains("UL. D\xa3UGA"));
    const EjtCopyPL read = parsePlCopy(bytes, polishDevice());
    QVERIFY(read.sha1Ok);
    QCOMPARE(read.reportNo, 1);
    QCOMPARE(read.reportDate, at(2024, 1, 5, 21, 5));
    QCOMPARE(read.documents.size(), 2);
    QCOMPARE(read.documents.at(0).kindFlags, 0x04);
    QCOMPARE(read.documents.at(0).number, 3);
    QCOMPARE(read.documents.at(0).dateTime, at(2024, 1, 5, 12));
    QCOMPARE(read.documents.at(1).lines.size(), z.lines.size());
    QCOMPARE(read.documents.at(1).lines.at(1).text, QStringLiteral("   UL. DŁUGA 1, 00-001 WARSZAWA"));
    QCOMPARE(read.documents.at(1).lines.toList().last().text, z.lines.last());
    QVERIFY(!read.documents.at(1).lines.at(1).marked);

    // One byte changed after the digest was made: the copy fails its check.
    QByteArray changed = bytes;
    changed.replace("GOT\xd3WKA", "GOTOWKA");
    QVERIFY(!parsePlCopy(changed, polishDevice()).sha1Ok);
    QVERIFY(!parsePlCopy(copyBytes(copy, Digest::Wrong), polishDevice()).sha1Ok);
    QVERIFY(!parsePlCopy(copyBytes(copy, Digest::None), polishDevice()).sha1Ok);
}

void TestPlCopies::copyFoldersStayBelowTheReportsFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("read");
    QTest::newRow("below") << "ABC1234567/0001" << true;
    QTest::newRow("with backslashes") << "ABC1234567\\0001" << true;
    QTest::newRow("up and back") << "../reports/ABC1234567/0001" << false;
    QTest::newRow("absolute") << "/etc" << false;
    QTest::newRow("a drive") << "C:/data" << false;
}

void TestPlCopies::copyFoldersStayBelowTheReportsFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString reports = dir.path() + "/reports";
    writeScenario(reports);
    const QList<EjtCopyPL> copies = readPlCopies(reports, {folder}, polishDevice());
    QCOMPARE(copies.size(), read ? 3 : 0);
}

namespace {
// A copy's documents as "number kind: its lines", in order.
QStringList documentsOf(const EjtCopyPL &copy)
{
    QStringList out;
    for (const EjtDocumentPL &d : copy.documents) {
        QStringList lines;
        for (const EjtLinePL line : d.lines)
            lines << line.text;
        out << QStringLiteral("%1 %2: %3").arg(d.number).arg(d.kindFlags).arg(lines.join(QLatin1Char('|')));
    }
    return out;
}
} // namespace

// A card folder that is a link to a folder outside, a copy that is a link to
// a file outside and a catalogue file that is one: none is read, and a line
// names each. A link that stays inside is read like its target.
void TestPlCopies::linksOutOfTheReportsFolderAreRefused()
{
    QTemporaryDir dir;
    const QString reports = dir.path() + "/reports";
    writeScenario(reports);
    const QString outside = dir.path() + "/outside";
    writeFile(outside + "/0009.TXT", copyBytes(Copy{9, at(2024, 5, 1, 21), {nonFiscal(1, at(2024, 5, 1, 9))}}));
    writeFile(outside + "/other.ecr",
              cardBytes(Card{"OUT0000001", "1", "9", "9", "1", at(2024, 5, 1), at(2024, 5, 1), "1,00", "0001", "C",
                             "AKTYWNA", "link"}));
    QVERIFY(QFile::link(outside, reports + "/link"));
    QVERIFY(QFile::link(outside + "/0009.TXT", reports + "/ABC1234567/0001/0009.TXT"));
    QVERIFY(QFile::link("/etc/hostname", reports + "/ABC1234567/0001/0010.TXT"));
    QVERIFY(QFile::link(outside + "/other.ecr", reports + "/other.ecr"));
    QVERIFY(QFile::link("../0002/0005.TXT", reports + "/ABC1234567/0001/0011.TXT"));

    QStringList notes;
    QVERIFY(readPlCopies(reports, {"link", "link/"}, polishDevice(), {}, &notes).isEmpty());
    QCOMPARE(notes,
             (QStringList{"link: it leads out of the reports folder and was not read.",
                          "link/: it leads out of the reports folder and was not read."}));

    QStringList seen;
    for (const EjtCopyPL &c : readPlCopies(reports, {"ABC1234567/0001"}, polishDevice(), {}, &notes))
        seen << QStringLiteral("%1 %2 %3").arg(c.reportNo).arg(c.sha1Ok).arg(c.note);
    QCOMPARE(seen,
             (QStringList{"1 1 ABC1234567/0001/0001.TXT", "2 1 ABC1234567/0001/0002.TXT",
                          "3 1 ABC1234567/0001/0003.TXT", "5 1 ABC1234567/0001/0011.TXT"}));
    QCOMPARE(notes,
             (QStringList{"ABC1234567/0001/0009.TXT: it leads out of the reports folder and was not read.",
                          "ABC1234567/0001/0010.TXT: it leads out of the reports folder and was not read."}));

    const QList<EjtEcrEntryPL> registers = readPlCatalogue(reports, &notes);
    QStringList ids;
    for (const EjtEcrEntryPL &e : registers)
        ids << e.ecrId;
    QCOMPARE(ids, (QStringList{"ABC1234567", "XYZ0000001"}));
    QCOMPARE(notes, QStringList{"other.ecr: it leads out of the reports folder and was not read."});
}

// Copies whose digest is right but whose tags are nested wrongly: what is
// whole is read, and each thing not read is named, none guessed at.
void TestPlCopies::wronglyNestedCopies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("reportNo");
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QStringList>("unread");
    const QByteArray head = "{Z}4{/Z}{ZDATE}1706734800{/ZDATE}\r\n";
    const QByteArray one = "{DOC}{KIND}65{/KIND}{NO}1{/NO}{DATE}1706693400{/DATE}{L}ONE{/L}{/DOC}\r\n";
    const QString name = "c.TXT: ";
    QTest::newRow("well formed") << head + one << 4 << QStringList{"1 65: ONE"} << QStringList();
    QTest::newRow("a document inside a line")
        << head + "{DOC}{KIND}65{/KIND}{NO}1{/NO}{L}SALE{DOC}{KIND}67{/KIND}{NO}2{/NO}{L}INNER{/L}{/DOC}{/L}{/DOC}\r\n"
            + one
        << 4 << QStringList{"2 67: INNER", "1 65: ONE"}
        << QStringList{name + "document 1 has no end of its own and was not read.",
                       name + "text outside the documents was not read: {/L}{/DOC}"};
    QTest::newRow("the last document without its end")
        << head + one + "{DOC}{KIND}65{/KIND}{NO}2{/NO}{L}TWO{/L}\r\n"
        << 4 << QStringList{"1 65: ONE"} << QStringList{name + "document 2 has no end of its own and was not read."};
    QTest::newRow("a document without its end before another")
        << head + "{DOC}{KIND}65{/KIND}{NO}2{/NO}{L}TWO{/L}\r\n" + one << 4 << QStringList{"1 65: ONE"}
        << QStringList{name + "document 2 has no end of its own and was not read."};
    QTest::newRow("a document without its number or end")
        << head + "{DOC}{KIND}65{/KIND}{L}TWO{/L}" << 4 << QStringList()
        << QStringList{name + "document ? has no end of its own and was not read."};
    QTest::newRow("a report number inside another")
        << "{Z}4{Z}5{/Z}{/Z}{ZDATE}1706734800{/ZDATE}" + one << -1 << QStringList{"1 65: ONE"}
        << QStringList{name + "{Z}4{Z}5{/Z} is no number and was not read."};
    QTest::newRow("a line without its end")
        << head + "{DOC}{KIND}65{/KIND}{NO}3{/NO}{L}A{L}B{/L}{/DOC}" + one << 4 << QStringList{"1 65: ONE"}
        << QStringList{name + "a line of document 3 has no end, so the document was not read."};
    QTest::newRow("a kind that holds a tag")
        << head + "{DOC}{KIND}6{Z}5{/KIND}{NO}7{/NO}{L}X{/L}{/DOC}" << 4 << QStringList{"7 -1: X"}
        << QStringList{name + "{KIND}6{Z}5{/KIND} is no number and was not read."};
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many << name + "document ? has no end of its own and was not read.";
    QTest::newRow("two thousand starts") << head + QByteArray("{DOC}").repeated(2000) + one << 4
                                         << QStringList{"1 65: ONE"} << many;
}

void TestPlCopies::wronglyNestedCopies()
{
    QFETCH(QByteArray, body);
    QFETCH(int, reportNo);
    QFETCH(QStringList, documents);
    QFETCH(QStringList, unread);
    const EjtCopyPL copy = parsePlCopy(digested(body), polishDevice(), "c.TXT");
    QVERIFY(copy.sha1Ok);
    QCOMPARE(copy.reportNo, reportNo);
    QCOMPARE(documentsOf(copy), documents);
    QCOMPARE(copy.unread, unread);

    // The window hears of them with the rest of the reading.
    QTemporaryDir dir;
    writeFile(dir.path() + "/card/c.TXT", digested(body));
    QStringList notes;
    QCOMPARE(readPlCopies(dir.path(), {"card"}, polishDevice(), {}, &notes).size(), 1);
    QStringList named = unread;
    named.replaceInStrings(QRegularExpression("^c.TXT"), "card/c.TXT");
    QCOMPARE(notes, named);
}

// A reader reads a file again only when its size or time changed; a file
// gone is gone from the copies.
void TestPlCopies::unchangedCopiesAreNotReadAgain()
{
    QTemporaryDir dir;
    writeScenario(dir.path());
    PlCopyReader reader(dir.path());
    const auto numbers = [](const QList<EjtCopyPL> &copies) {
        QList<int> out;
        for (const EjtCopyPL &c : copies)
            out << c.reportNo;
        return out;
    };
    QCOMPARE(numbers(reader.read({"ABC1234567/0001"}, polishDevice())), (QList<int>{1, 2, 3}));
    QCOMPARE(reader.readNow(), 3);
    QCOMPARE(numbers(reader.read({"ABC1234567/0001", "ABC1234567/0002"}, polishDevice())),
             (QList<int>{1, 2, 3, 3, 4, 5, 6}));
    QCOMPARE(reader.readNow(), 4);
    QCOMPARE(numbers(reader.read({"ABC1234567/0001"}, polishDevice())), (QList<int>{1, 2, 3}));
    QCOMPARE(reader.readNow(), 0);

    // Another size; the same size at another time; a file removed.
    const QString first = dir.path() + "/ABC1234567/0001/0001.TXT";
    writeFile(first, copyBytes(Copy{21, at(2024, 1, 5, 21, 5), {}}));
    const QString second = dir.path() + "/ABC1234567/0001/0002.TXT";
    QFile file(second);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes.replace("{Z}2{/Z}", "{Z}7{/Z}");
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(5),
                             QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(QFile::remove(dir.path() + "/ABC1234567/0001/0003.TXT"));
    const QList<EjtCopyPL> copies = reader.read({"ABC1234567/0001"}, polishDevice());
    QCOMPARE(numbers(copies), (QList<int>{21, 7}));
    QCOMPARE(reader.readNow(), 2);
    QVERIFY(!copies.at(1).sha1Ok);
}

QTEST_GUILESS_MAIN(TestPlCopies)
#include "tst_plcopies.moc"
