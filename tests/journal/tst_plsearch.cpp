// The receipt search over the copies of a card of the fixture folder: the
// result rows and the excise listing as the window shows and saves them.
#include "journal/pl/plcopyreader.h"
#include "journal/pl/plsearch.h"
#include "tests/journal/plfixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace plfix;

// Runs receipt searches over card copies made from a fixture and checks the rows, listings, line
// marks and captions that come out. The fixture folder is written once, before the first test, and
// a helper reads a card's copies from it; a few tests build their copies in memory instead.
// plSearch() returns either result rows or an excise listing, and it also marks the matching sale
// lines in the copies it is given. plResultLines() takes a row's text and a document kind and
// returns that document's lines with their marks, so a search has to run first, on the same list.
Q_DECLARE_METATYPE(PlSearchCriteria::Kind)

class TestPlSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void documentsFound_data();
    void documentsFound();
    void plainItemSearchMarksTheLines();
    void exciseListing_data();
    void exciseListing();
    void exciseRatesAsPrinted_data();
    void exciseRatesAsPrinted();
    void namesWithPolishLetters_data();
    void namesWithPolishLetters();
    void resultTextsOfAnyNumber_data();
    void resultTextsOfAnyNumber();
    void itemSearchNeedsAName();
    void rangesTakeWholeDaysAndNumbers();
    void selectedResultShowsItsDocument();
    void captions_data();
    void captions();
    void itemNameField();

private:
    // Reads the card's copies anew from the fixture folder at each call, so marks that a search
    // leaves in one test's copies can't reach another test. The folder name is relative to m_dir.
    QList<EjtCopyPL> copiesOf(const QString &folder) const
    {
        return readPlCopies(m_dir.path(), {folder}, polishDevice());
    }
    QTemporaryDir m_dir;
};

void TestPlSearch::initTestCase()
{
    writeScenario(m_dir.path());
}

// Fills in a search by numbers whose range, 0 to 999999, takes in the fixture's reports, so a test
// sets just what it is about. The tests rely on a new PlSearchCriteria searching by numbers: those
// that want a period set byNumbers to false.
static PlSearchCriteria criteria(PlSearchCriteria::Kind kind, const QString &name = QString(),
                                 const QString &letter = QString(), bool exact = true)
{
    PlSearchCriteria c;
    c.kind = kind;
    c.itemName = name;
    c.taxLetter = letter;
    c.exactName = exact;
    c.fromNumber = 0;
    c.toNumber = 999999;
    return c;
}

void TestPlSearch::documentsFound_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<PlSearchCriteria>("criteria");
    QTest::addColumn<QStringList>("rows");
    using K = PlSearchCriteria;
    const QString first = "ABC1234567/0001", second = "ABC1234567/0002";

    // Both ends of the range count: 2 to 3 gives reports 0002 and 0003. The range is one of report
    // numbers, the part after the slash, not of the document numbers 000006 and 000008 before it.
    PlSearchCriteria reports23 = criteria(K::Reports);
    reports23.fromNumber = 2;
    reports23.toNumber = 3;
    QTest::newRow("daily reports 2 to 3") << first << reports23 << QStringList{"000006/0002", "000008/0003"};
    QTest::newRow("daily reports of the second card")
        << second << criteria(K::Reports)
        << QStringList{"000008/0003", "000010/0004 SHA1 Err", "000013/0005", "000016/0006"};
    PlSearchCriteria january = criteria(K::Reports);
    january.byNumbers = false;
    january.from = at(2024, 1, 5);
    january.to = at(2024, 1, 12, 23, 59, 59);
    QTest::newRow("daily reports of a period") << first << january << QStringList{"000004/0001", "000006/0002"};
    QTest::newRow("cancelled receipts") << first << criteria(K::Cancelled) << QStringList{"000002/0001"};
    QTest::newRow("fiscal receipts") << first << criteria(K::FiscalReceipts)
                                     << QStringList{"000001/0001", "000005/0002", "000007/0003"};
    QTest::newRow("non-fiscal documents") << first << criteria(K::NonFiscal) << QStringList{"000003/0001"};
    // Receipts 000001 and 000007 sell CHLEB ZYTNI, so the exact name finds 000005 alone, while the
    // contained name in the next row finds all three.
    QTest::newRow("exact name") << first << criteria(K::ByItemName, "CHLEB") << QStringList{"000005/0002"};
    QTest::newRow("name contained") << first << criteria(K::ByItemName, "CHLEB", QString(), false)
                                    << QStringList{"000001/0001", "000005/0002", "000007/0003"};
    // An item search isn't limited to the receipts of the fiscal search: 000002 is the cancelled
    // receipt found above, and it stands here beside two fiscal ones.
    QTest::newRow("tax letter, each receipt once")
        << first << criteria(K::ByVat, QString(), "B") << QStringList{"000001/0001", "000002/0001", "000005/0002"};
    // Receipt 000005 sells CHLEB and also has a sale with letter B, as the rows above show, yet
    // nothing is found: name and letter must meet on one sale line.
    QTest::newRow("name with another letter") << first << criteria(K::ByItemNameAndVat, "CHLEB", "B") << QStringList{};
    QTest::newRow("name and letter") << second << criteria(K::ByItemNameAndVat, "MLEKO", "B")
                                     << QStringList{"000012/0005"};
    // A plain search keeps the receipt of a copy that failed its check and says so in the row's
    // text, whereas the excise listing drops such a copy.
    QTest::newRow("a copy that failed its check")
        << second << criteria(K::ByItemName, "CHLEB") << QStringList{"000009/0004 SHA1 Err", "000015/0006"};
}

void TestPlSearch::documentsFound()
{
    QFETCH(QString, folder);
    QFETCH(PlSearchCriteria, criteria);
    QFETCH(QStringList, rows);
    // The list can't be const, because plSearch() sets its marks in the copies themselves.
    QList<EjtCopyPL> copies = copiesOf(folder);
    const PlSearchResult result = plSearch(copies, criteria);
    QStringList texts;
    for (const PlResultRow &r : result.found) {
        texts << r.text;
        // A result from a copy that failed its check is red; the row carries its document's kind.
        QCOMPARE(r.colourKind, r.text.endsWith(" SHA1 Err") ? 1 : 0);
        QVERIFY(r.userValue > 0);
    }
    QCOMPARE(texts, rows);
    QVERIFY(result.showList);
    QVERIFY(result.listing.isEmpty());
}

void TestPlSearch::plainItemSearchMarksTheLines()
{
    QList<EjtCopyPL> copies = copiesOf("ABC1234567/0001");
    plSearch(copies, criteria(PlSearchCriteria::ByVat, QString(), "B"));
    const std::optional<QList<EjtLinePL>> lines = plResultLines(copies, "000001/0001", 0x41);
    QVERIFY(lines);
    QStringList marked;
    for (const EjtLinePL &l : *lines)
        if (l.marked)
            marked << l.text;
    // The receipt also sells CHLEB ZYTNI with letter A. That line stays unmarked, since the marks
    // go to matching sale lines and not to the whole receipt.
    QCOMPARE(marked, QStringList{row("MLEKO", "2,80 B")});
    // The kind search marks nothing and leaves no marks of its own.
    QList<EjtCopyPL> fresh = copiesOf("ABC1234567/0001");
    plSearch(fresh, criteria(PlSearchCriteria::FiscalReceipts));
    // value() throws when no copy answers, so a wrong text can't pass here as a list without
    // marks.
    const QList<EjtLinePL> unmarked = plResultLines(fresh, "000001/0001", 0x41).value();
    QVERIFY(std::none_of(unmarked.cbegin(), unmarked.cend(), [](const EjtLinePL &l) { return l.marked; }));

    // Searches one after the other, on the same copies or on copies a reader
    // kept: each shows its own marks only.
    const auto markedOf = [](const QList<EjtCopyPL> &in) {
        QStringList out;
        const QList<EjtLinePL> lines = plResultLines(in, "000001/0001", 0x41).value();
        for (const EjtLinePL &l : lines)
            if (l.marked)
                out << l.text;
        return out;
    };
    // These copies were already searched for letter B. The new search has to clear the mark of
    // MLEKO before it sets its own, or both lines would be listed.
    plSearch(copies, criteria(PlSearchCriteria::ByItemName, "CHLEB ZYTNI"));
    QCOMPARE(markedOf(copies), QStringList{row("CHLEB ZYTNI", "3,50 A")});
    PlCopyReader reader(m_dir.path());
    QList<EjtCopyPL> kept = reader.read({"ABC1234567/0001"}, polishDevice());
    plSearch(kept, criteria(PlSearchCriteria::ByVat, QString(), "B"));
    QCOMPARE(markedOf(kept), QStringList{row("MLEKO", "2,80 B")});
    // The second read is served from what the reader kept, as the 0 of readNow() shows, and must
    // come without marks. A search's marks belong to the caller's list; if they reached the kept
    // copies, the next caller would see them.
    kept = reader.read({"ABC1234567/0001"}, polishDevice());
    QCOMPARE(reader.readNow(), 0);
    QCOMPARE(markedOf(kept), QStringList());
    plSearch(kept, criteria(PlSearchCriteria::ByItemName, "CHLEB ZYTNI"));
    QCOMPARE(markedOf(kept), QStringList{row("CHLEB ZYTNI", "3,50 A")});
}

// A total is made for each currency on its own: the second card gives 3.50 PLN for one sale and 2
// x 0.90 = 1.80 EUR for the other, with a rule line after each total.
void TestPlSearch::exciseListing_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("listing");
    const QString rule(95, '-');
    // A sale row gives report, receipt, date, name, quantity, unit price, currency and rate. The
    // amount in the total is price times quantity: 2 x 1.75 + 1 x 4.00 + 1 x 3.50 = 11.00, for 2 +
    // 1 + 1 = 4.00 pieces in three positions.
    QTest::newRow("bread, amounts with a comma")
        << "ABC1234567/0001"
        << "CHLEB"
        << QStringList{
               "WYSZUKIWANIE TOWARU",
               "Nazwa: CHLEB",
               "Zakres: 0 -> 999999",
               rule,
               "0001 000001 05.01.2024 CHLEB ZYTNI                       x 2.00              1.75 PLN    A 23%",
               "0002 000005 12.01.2024 CHLEB                             x 1.00              4.00 PLN    A 23%",
               "0003 000007 31.01.2024 CHLEB ZYTNI                       x 1.00              3.50 PLN    A 23%",
               rule,
               "POS.: 3       NUMBER: 4.00       AMOUNT: 11.00           PLN",
               rule,
           };
    // The copy of report 4 failed its check: its sale is left out.
    QTest::newRow("two currencies")
        << "ABC1234567/0002"
        << "CHLEB"
        << QStringList{
               "WYSZUKIWANIE TOWARU",
               "Nazwa: CHLEB",
               "Zakres: 0 -> 999999",
               rule,
               "0003 000007 31.01.2024 CHLEB ZYTNI                       x 1.00              3.50 PLN    A 23%",
               "0006 000015 21.02.2024 CHLEB                             x 2.00              0.90 EUR    A 23%",
               rule,
               "POS.: 1       NUMBER: 1.00       AMOUNT: 3.50            PLN",
               rule,
               "POS.: 1       NUMBER: 2.00       AMOUNT: 1.80            EUR",
               rule,
           };
    // The exempt marker takes the place of a percentage. G SP.ZW. has eight characters, which fill
    // the seven places of the rate and the one of the per cent sign, so the row ends in the same
    // column as the others.
    QTest::newRow("an exempt sale")
        << "ABC1234567/0001"
        << "SOK"
        << QStringList{
               "WYSZUKIWANIE TOWARU",
               "Nazwa: SOK",
               "Zakres: 0 -> 999999",
               rule,
               "0003 000007 31.01.2024 SOK                               x 1.00              2.00 PLN G SP.ZW.",
               rule,
               "POS.: 1       NUMBER: 1.00       AMOUNT: 2.00            PLN",
               rule,
           };
}

void TestPlSearch::exciseListing()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QStringList, listing);
    QList<EjtCopyPL> copies = copiesOf(folder);
    PlSearchCriteria c = criteria(PlSearchCriteria::ByItemName, name, QString(), false);
    c.excise = true;
    const PlSearchResult result = plSearch(copies, c);
    QStringList texts;
    for (const PlResultRow &r : result.listing)
        texts << r.text;
    QCOMPARE(texts, listing);
    QVERIFY(!result.showList);
    QVERIFY(result.found.isEmpty());
}

// The rate of an excise sale as the receipt's tax lines give it: "PTU" and
// one blank, or "SP.OP." whose dots may be any character, then the letter,
// one to three blanks, one to three digits and "%"; an exempt line is
// "SP.ZW." (its dots any character), the letter and eight blanks. A line
// that misses by one character gives no rate ("0").
void TestPlSearch::exciseRatesAsPrinted_data()
{
    QTest::addColumn<QStringList>("taxLines");
    QTest::addColumn<QString>("rate");
    const QString tax = QStringLiteral("1,15");
    QTest::newRow("PTU") << QStringList{row("PTU A 23%", tax)} << "A 23";
    QTest::newRow("three blanks") << QStringList{row("PTU A   5%", tax)} << "A 5";
    QTest::newRow("tabs are blanks") << QStringList{row("PTU\tA\t23%", tax)} << "A 23";
    QTest::newRow("SP.OP., its dots any character") << QStringList{row("SPXOP-A 8%", tax)} << "A 8";
    // The literal is split before the A because A is a hex digit: written together, the escape
    // would run on into it and no longer give the last byte of the Polish letter.
    QTest::newRow("a Polish letter in a dot's place") << QStringList{row(QString::fromUtf8("SP\xc5\x9aOP\xc5\x9a"
                                                                                           "A 8%"),
                                                                         tax)}
                                                      << "A 8";
    QTest::newRow("the later of two lines of the letter")
        << QStringList{row("PTU A 23%", tax), row("PTU A 8%", tax)} << "A 23";
    // Exempt lines are written out instead of built with row(), because the blanks after the
    // letter are counted: eight match, and the seven of the last row don't. The rate puts the
    // letter first and keeps the marker's characters as they are printed.
    QTest::newRow("exempt") << QStringList{QStringLiteral("SP.ZW.A        5,00")} << "A SP.ZW.";
    QTest::newRow("exempt, its dots any character") << QStringList{QStringLiteral("SP:ZW:A        5,00")} << "A SP:ZW:";
    QTest::newRow("four blanks") << QStringList{row("PTU A    5%", tax)} << "0";
    QTest::newRow("two blanks after PTU") << QStringList{row("PTU  A 23%", tax)} << "0";
    QTest::newRow("four digits") << QStringList{row("PTU A 1234%", tax)} << "0";
    QTest::newRow("no per cent") << QStringList{row("PTU A 23", tax)} << "0";
    QTest::newRow("a small letter") << QStringList{row("PTU a 23%", tax)} << "0";
    QTest::newRow("not a tax letter") << QStringList{row("PTU Z 23%", tax)} << "0";
    QTest::newRow("a blank first") << QStringList{row(" PTU A 23%", tax)} << "0";
    QTest::newRow("exempt, seven blanks") << QStringList{QStringLiteral("SP.ZW.A       5,00")} << "0";
}

void TestPlSearch::exciseRatesAsPrinted()
{
    QFETCH(QStringList, taxLines);
    QFETCH(QString, rate);
    // Quantity and unit price stand on the line above the sale, 1 x 5,00, and come out in the
    // listing as 1.00 and 5.00.
    Doc receipt{0x41, 1, at(2024, 3, 4, 10), {kShop, QStringLiteral("1 x 5,00"), row("PIWO", "5,00 A")}};
    receipt.lines << taxLines << row("SUMA PLN", "5,00") << QStringLiteral("       PAR.FISK.        ABC1234567");
    QList<EjtCopyPL> copies{parsePlCopy(copyBytes(Copy{1, at(2024, 3, 4, 21), {receipt}}), polishDevice())};
    PlSearchCriteria c = criteria(PlSearchCriteria::ByItemName, "PIWO");
    c.excise = true;
    const QList<PlResultRow> listing = plSearch(copies, c).listing;
    // Four heading lines, one sale, a rule, one total and a closing rule make eight, which puts
    // the sale at index 4. The check also keeps at(4) from reaching past the end.
    QCOMPARE(listing.size(), 8);
    // A percentage gets its sign after the padding and an exempt rate gets none. The rate 0 of a
    // line that gives no rate counts as a percentage and ends the row as 0%.
    const bool exempt = rate.contains(exemptSaleMarkerPL());
    QCOMPARE(listing.at(4).text,
             QStringLiteral("%1 x %2 %3 %4 %5")
                     .arg(QStringLiteral("0001 000001 04.03.2024 PIWO"), -56)
                     .arg(QStringLiteral("1.00"), -8)
                     .arg(QStringLiteral("5.00"), 13)
                     .arg(QStringLiteral("PLN"))
                     .arg(rate, 7)
                 + (exempt ? QString() : QStringLiteral("%")));
}

// Names with Polish letters are found as they are printed, whether the name
// searched for has such letters or not; so is a name holding a "%" in the
// listing.
void TestPlSearch::namesWithPolishLetters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QStringList>("found");
    const QString zywiec = QString::fromUtf8("PIWO \xc5\xbbYWIEC"), zubr = QString::fromUtf8("\xc5\xbbUBR 5%");
    QTest::newRow("a Polish name, exact") << zywiec << true << QStringList{zywiec};
    QTest::newRow("Polish letters contained") << QString::fromUtf8("\xc5\xbbY") << false << QStringList{zywiec};
    QTest::newRow("an ASCII name in a Polish one") << "PIWO" << false << QStringList{zywiec, "PIWO"};
    QTest::newRow("an ASCII name, exact") << "PIWO" << true << QStringList{"PIWO"};
    // The sale is found through a part of its name. The search field takes no per cent sign, as
    // itemNameField() shows, so the full name couldn't be typed there.
    QTest::newRow("a name with a per cent") << QString::fromUtf8("\xc5\xbbUBR") << false << QStringList{zubr};
}

void TestPlSearch::namesWithPolishLetters()
{
    QFETCH(QString, name);
    QFETCH(bool, exact);
    QFETCH(QStringList, found);
    const QString zywiec = QString::fromUtf8("PIWO \xc5\xbbYWIEC"), zubr = QString::fromUtf8("\xc5\xbbUBR 5%");
    Doc receipt{0x41, 7, at(2024, 3, 4, 10), {kShop}};
    for (const QString &sale : {zywiec, QStringLiteral("PIWO"), zubr})
        receipt.lines << QStringLiteral("2 x 3,20") << row(sale, "6,40 A");
    // The sums agree with the three sales: 3 x 6,40 = 19,20, and the 23% tax contained in that is
    // 19,20 x 23 / 123 = 3,59.
    receipt.lines << row("PTU A 23%", "3,59") << row("SUMA PLN", "19,20")
                  << QStringLiteral("       PAR.FISK.        ABC1234567");
    QList<EjtCopyPL> copies{parsePlCopy(copyBytes(Copy{3, at(2024, 3, 4, 21), {receipt}}), polishDevice())};
    PlSearchCriteria c = criteria(PlSearchCriteria::ByItemName, name, QString(), exact);
    // One receipt gives one row, however many of its sales match: PIWO as a part of the name hits
    // two of them. The listing below has a row for each sale instead.
    QCOMPARE(plSearch(copies, c).found.size(), found.isEmpty() ? 0 : 1);
    c.excise = true;
    const QList<PlResultRow> listing = plSearch(copies, c).listing;
    QStringList rows;
    // Chained arg() calls look for place markers in the text already filled in. The per cent sign
    // of the third name is followed by the blanks that pad it to 56 places, not by a digit, so it
    // isn't taken for a marker.
    for (const QString &sale : found)
        rows << QStringLiteral("%1 x %2 %3 %4 %5%")
                    .arg(QStringLiteral("0003 000007 04.03.2024 ") + sale, -56)
                    .arg(QStringLiteral("2.00"), -8)
                    .arg(QStringLiteral("3.20"), 13)
                    .arg(QStringLiteral("PLN"))
                    .arg(QStringLiteral("A 23"), 7);
    QCOMPARE(listing.mid(4, found.size()).size(), found.size());
    QStringList texts;
    for (const PlResultRow &r : listing.mid(4, found.size()))
        texts << r.text;
    QCOMPARE(texts, rows);
}

// A result row's numbers zero-filled to six and four places, the sign first;
// longer numbers whole.
void TestPlSearch::resultTextsOfAnyNumber_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<int>("report");
    QTest::addColumn<bool>("sha1Ok");
    QTest::addColumn<QString>("text");
    QTest::newRow("short numbers") << 7 << 3 << true << "000007/0003";
    QTest::newRow("failed its check") << 123456 << 9999 << false << "123456/9999 SHA1 Err";
    QTest::newRow("longer than the places") << 12345678 << 123456 << true << "12345678/123456";
    QTest::newRow("zero") << 0 << 0 << true << "000000/0000";
    QTest::newRow("negative") << -5 << -1 << true << "-00005/-001";
    // This value has no positive counterpart in an int, so code that negates the number before
    // filling it up would overflow here.
    QTest::newRow("the least int") << std::numeric_limits<int>::min() << 1 << true << "-2147483648/0001";
}

void TestPlSearch::resultTextsOfAnyNumber()
{
    QFETCH(int, document);
    QFETCH(int, report);
    QFETCH(bool, sha1Ok);
    QFETCH(QString, text);
    // This is the form that the result rows carry and plResultLines() reads back, so both sides
    // have to change together.
    QCOMPARE(plResultText(document, report, sha1Ok), text);
}

void TestPlSearch::itemSearchNeedsAName()
{
    QList<EjtCopyPL> copies = copiesOf("ABC1234567/0001");
    for (PlSearchCriteria::Kind kind : {PlSearchCriteria::ByItemName, PlSearchCriteria::ByItemNameAndVat}) {
        // The tax letter doesn't stand in for the missing name: the search by name and letter is
        // turned down as well, not widened to the letter alone.
        const PlSearchResult r = plSearch(copies, criteria(kind, QString(), "A"));
        QVERIFY(r.needsItemName);
        QVERIFY(r.found.isEmpty());
    }
    QVERIFY(!plSearch(copies, criteria(PlSearchCriteria::ByVat, QString(), "A")).needsItemName);
}

void TestPlSearch::rangesTakeWholeDaysAndNumbers()
{
    QList<EjtCopyPL> copies;
    // Reports 5 and 6 lie one second apart on either side of midnight, 7 has no date, and 8 lies
    // beyond both ranges used below.
    const QList<QPair<int, QDateTime>> made = {
        {5, at(2024, 3, 1, 23, 59, 59)}, {6, at(2024, 3, 2)}, {7, QDateTime()}, {8, at(2024, 3, 3)}};
    for (const auto &[z, date] : made) {
        EjtCopyPL c;
        c.reportNo = z;
        c.reportDate = date;
        c.sha1Ok = true;
        EjtDocumentPL d;
        d.kindFlags = 0x43;
        d.number = z * 10;
        c.documents << d;
        copies << c;
    }
    PlSearchCriteria c = criteria(PlSearchCriteria::Reports);
    c.byNumbers = false;
    c.from = at(2024, 3, 1);
    c.to = at(2024, 3, 1, 23, 59, 59);
    QStringList texts;
    // Looping over the member found keeps the temporary result alive until the loop ends. A
    // function returning a reference to the rows wouldn't do that.
    for (const PlResultRow &r : plSearch(copies, c).found)
        texts << r.text;
    // A copy without a date is never left out by the period.
    QCOMPARE(texts, (QStringList{"000050/0005", "000070/0007"}));
    // The period is still set to 1 March, yet report 6 of 2 March is now found: in a search by
    // numbers the dates play no part.
    c.byNumbers = true;
    c.fromNumber = 5;
    c.toNumber = 7;
    texts.clear();
    for (const PlResultRow &r : plSearch(copies, c).found)
        texts << r.text;
    QCOMPARE(texts, (QStringList{"000050/0005", "000060/0006", "000070/0007"}));
}

void TestPlSearch::selectedResultShowsItsDocument()
{
    const QList<EjtCopyPL> copies = copiesOf("ABC1234567/0002");
    const std::optional<QList<EjtLinePL>> report = plResultLines(copies, "000010/0004 SHA1 Err", 0x43);
    QVERIFY(report);
    QCOMPARE(report->first().text, kShop);
    QCOMPARE(report->last().text, QStringLiteral("#0004  05-02-2024 21:00"));
    // The same number of another kind is no such document; the copy still answers, with no lines.
    QVERIFY(plResultLines(copies, "000010/0004", 0x41)->isEmpty());
    // No list at all comes back, unlike the empty one above, when no copy can be picked: the text
    // lacks a report number, or the card has no copy with that number.
    QVERIFY(!plResultLines(copies, "000010", 0x43));
    QVERIFY(!plResultLines(copies, "000010/0000", 0x43));
    QVERIFY(!plResultLines(copies, "000010/0009", 0x43));
}

void TestPlSearch::captions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<PlSearchCriteria>("criteria");
    QTest::addColumn<QString>("caption");
    using K = PlSearchCriteria;
    QTest::newRow("name and letter") << "By Item Name and VAT Rate" << criteria(K::ByItemNameAndVat, "MLEKO", "A")
                                     << " By Item Name and VAT Rate(MLEKO A)";
    PlSearchCriteria excise = criteria(K::ByItemName, "O'NEILL/BIS");
    excise.excise = true;
    QTest::newRow("excise, unsafe characters") << "By Item Name" << excise << " By Item Name Excise Goods(O NEILL BIS)";
    // Terms that the kind of search doesn't use stay out of the caption: the name here, and both
    // name and letter for the reports below.
    QTest::newRow("letter only") << "By VAT Rate" << criteria(K::ByVat, "IGNORED", "B") << " By VAT Rate(B)";
    QTest::newRow("a kind") << "Reports Only" << criteria(K::Reports, "X", "B") << " Reports Only";
}

void TestPlSearch::captions()
{
    QFETCH(QString, button);
    QFETCH(PlSearchCriteria, criteria);
    QFETCH(QString, caption);
    QCOMPARE(plSearchCaption(button, criteria, "Excise Goods"), caption);
}

void TestPlSearch::itemNameField()
{
    // Anchoring makes the pattern cover the whole text, as an input field would; without it a
    // refused name could still match in part.
    const QRegularExpression field(QRegularExpression::anchoredPattern(plItemNamePattern()));
    QVERIFY(field.isValid());
    QVERIFY(field.match("CHLEB ŻYTNI 0,5 KG").hasMatch());
    QVERIFY(field.match("O'NEILL/BIS").hasMatch());
    QVERIFY(!field.match("MLEKO 2%").hasMatch());
    QVERIFY(!field.match("Chleb").hasMatch());
}

// Nothing here draws, so an application without a GUI is enough. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPlSearch)
#include "tst_plsearch.moc"
