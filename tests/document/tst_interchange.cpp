/*
 * Checks the export and import of document tables as XML and CSV, from exact bytes on disk to the
 * cells, warnings and messages that come back. Rows are built by small helpers, written through
 * the exporters or as hand-made bytes, then read by the importers and compared whole. The tests
 * share one temporary directory, and those that reuse a file name write the file again before
 * reading it. Slots ending in _data fill a table first, and the slot of the same name then runs
 * once for each row of it. Failure cases check both halves of the result: the flag or message, and
 * that no rows or files are left behind.
 */
#include "document/interchange/interchange.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <algorithm>

using namespace doc;

namespace {

// Returns the raw bytes, with no text mode, so that byte-order marks and the exact line ends take
// part in the comparisons.
QByteArray readAll(const QString &f)
{
    QFile file(f);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
// WriteOnly truncates an existing file, so a test can reuse a name with shorter content. The file
// is closed when the function returns, which puts the bytes on disk before an importer opens the
// same name.
void writeFile(const QString &f, const QByteArray &b)
{
    QFile file(f);
    file.open(QIODevice::WriteOnly);
    file.write(b);
}
// The fourth column stays empty because the formats carry three columns for this table. An XML
// import fills it with a copy of the first cell, so tests that compare whole XML rows set it
// themselves.
DocRow gprs(const QString &a, const QString &b, const QString &c)
{
    return DocRow{a, b, c, QString()};
}

// English captions of the articles columns for a common model.
QStringList englishArticleCaptions()
{
    // The position in the list is the column number, 0 to 24. "N/A" stands at both 4 and 7, and
    // columns 22 and 23 have no caption, so a caption alone does not identify a column.
    return {"Num",
            "Name",
            "Name Other",
            "Price",
            "N/A",
            "Tax",
            "Barcode",
            "N/A",
            "Dept",
            "Categ.",
            "Excise",
            "Flag",
            "St. Qty",
            "Sell Qty",
            "Sell Sum",
            "Ref. Qty",
            "Ref. Sum",
            "Sell Receipts",
            "Ref. Sell Receipts",
            "Buy Receipts",
            "Ref. Buy Receipts",
            "Image",
            "",
            "",
            "Status"};
}
// The window's patterns for that model: anchored English captions.
ArticleCaptions englishArticles()
{
    // One pattern per column, in the same order as the captions. Columns 0, 12 and 13 accept two
    // wordings, for example "St. Qty" or "Quantity". The empty patterns of 22 and 23 match any
    // text, and the placing expected in articlesPlacedByPatterns depends on that.
    const QStringList patterns{"^(Num|Number)$",
                               "^Name$",
                               "^Name Other$",
                               "^Price$",
                               "^N/A$",
                               "^Tax$",
                               "^Barcode$",
                               "^N/A$",
                               "^Dept$",
                               "^Categ.$",
                               "^Excise$",
                               "^Flag$",
                               "^(St. Qty|Quantity)$",
                               "^(Sell Qty|Sell Quantity)$",
                               "^Sell Sum$",
                               "^Ref. Qty$",
                               "^Ref. Sum$",
                               "^Sell Receipts$",
                               "^Ref. Sell Receipts$",
                               "^Buy Receipts$",
                               "^Ref. Buy Receipts$",
                               "^Image$",
                               "",
                               "",
                               "^Status$"};
    // Takes captions 0 to 23 and leaves out "Status", while the patterns keep their 25 entries.
    // The two lists therefore differ in length by one.
    return {englishArticleCaptions().mid(0, 24), patterns};
}
// Gives each cell a value that names its row and column, such as "v1_12" for seed 1 and column 12,
// so a cell that lands in the wrong place shows up in the comparison. Columns 23 and 24, the
// device key and the status, keep what emptyRow gives, since an import does not fill them.
DocRow articleRow(int seed)
{
    DocRow r = emptyRow(DocTable::Articles);
    for (int c = 0; c <= 22; ++c)
        r[c] = QStringLiteral("v%1_%2").arg(seed).arg(c);
    return r;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. Before a test that has a slot of the same name ending in _data, it calls that slot to fill
// the table. The temporary directory lives as long as the object, so files stay from one test to
// the next and are deleted at the end.
class TestInterchange : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Only builds the name and creates nothing, so a name not yet written can stand for a missing
    // file. The directory exists from construction on, so the _data slots may use it as well.
    QString path(const QString &n) const { return dir.filePath(n); }

private slots:
    void xmlWorkedExampleIsByteExact();
    void csvWorkedExampleIsByteExact();
    void csvUnicodeCodecWritesBom();
    void suffixes_data();
    void suffixes();
    void awkwardTextsRoundTrip_data();
    void awkwardTextsRoundTrip();
    void xmlRefusesWhatItCannotCarry_data();
    void xmlRefusesWhatItCannotCarry();
    void csvRefusesLoneSurrogates_data();
    void csvRefusesLoneSurrogates();
    void articlesRoundTripByCaptions();
    void articlesPlacedByPatterns();
    void articlesFixedLayoutWithoutHeader();
    void buyersXmlCopiesTinToBackup();
    void csvLineRules_data();
    void csvLineRules();
    void communicationParametersStopAt200();
    void communicationParametersHeaderByPosition();
    void xmlAsOtherWritersWriteIt_data();
    void xmlAsOtherWritersWriteIt();
    void badFilesReplaceNothing_data();
    void badFilesReplaceNothing();
    void xmlRefusalSaysWhereAndWhy_data();
    void xmlRefusalSaysWhereAndWhy();
    void csvLongFileReadInPieces_data();
    void csvLongFileReadInPieces();
    void cancelledExportLeavesNoFile();
};

void TestInterchange::xmlWorkedExampleIsByteExact()
{
    const QString f = path("gprs.xml");
    const ExportResult r = exportXml(Interchange::GprsParameters, f, {"Num", "Name", "Value"},
                                     {gprs("a1", "b1", "c1"), gprs("a2", "b2", "c2")});
    QVERIFY(r.ok);
    // The header numbers its attributes with two digits (Col01) and the rows with plain numbers
    // (Col1). The fourth column of the rows is not written, and no line break stands between the
    // declaration and the DOCTYPE. Other programs may depend on these details, so a changed byte
    // fails here even if our own importer would still read the file.
    QCOMPARE(readAll(f),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>"
                        "<!DOCTYPE LEDVAR_COMMUNICATION_PARAMETERS>\n"
                        "<Table>\n"
                        " <Properties RowsCount=\"2\" ColumnsCount=\"3\"/>\n"
                        " <Header Col01=\"Num\" Col02=\"Name\" Col03=\"Value\"/>\n"
                        " <Row Col1=\"a1\" Col2=\"b1\" Col3=\"c1\"/>\n"
                        " <Row Col1=\"a2\" Col2=\"b2\" Col3=\"c2\"/>\n"
                        "</Table>\n"));
}

void TestInterchange::csvWorkedExampleIsByteExact()
{
    const QString f = path("gprs.csv");
    QVERIFY(exportCsv(Interchange::GprsParameters, f, {"Num", "Name", "Value"},
                      {gprs("a1", "b1", "c1"), gprs("x;y", "b|2", QString(QChar(0xE9)))}, latin1TextCodec())
                .ok);
    // Each field is closed by a semicolon, the last one too. A semicolon inside a value is written
    // as "|", so "x;y" becomes "x|y", while a "|" already in the text goes out unchanged. U+00E9
    // is the single byte E9 in Latin-1, and no byte-order mark is written.
    QCOMPARE(readAll(f), QByteArray("Num;Name;Value;\na1;b1;c1;\nx|y;b|2;\xe9;\n"));
}

void TestInterchange::csvUnicodeCodecWritesBom()
{
    const QString f = path("bom.csv");
    QVERIFY(exportCsv(Interchange::GprsParameters, f, {"N", "M", "V"}, {gprs("1", "\u0416", "")}, utf8TextCodec()).ok);
    // The UTF-8 codec puts the mark EF BB BF before the header. The empty third value still gets
    // its semicolon, hence the two in a row before the line end.
    QCOMPARE(readAll(f), QByteArray("\xEF\xBB\xBFN;M;V;\n1;\xD0\x96;;\n"));
    // Latin-1 is asked for on purpose: the mark in the file outweighs the codec passed in.
    // Otherwise the two bytes D0 96 would come back as two characters instead of one.
    const ImportResult back = importCsv(Interchange::GprsParameters, f, latin1TextCodec());
    QCOMPARE(back.rows.text(0, 1), QString::fromUtf8("\u0416"));
}

void TestInterchange::suffixes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("csv");
    // A suffix is added only when the name does not already end in it, and case does not matter:
    // "PLU.XML" stays as it is. A different suffix is kept and the new one follows it, giving
    // "PLU.XML.csv". The dot counts as part of the suffix, so "pluxml" still gets ".xml".
    QTest::newRow("none") << "plu"
                          << "plu.xml"
                          << "plu.csv";
    QTest::newRow("capitals") << "PLU.XML"
                              << "PLU.XML"
                              << "PLU.XML.csv";
    QTest::newRow("letters without dot") << "pluxml"
                                         << "pluxml.xml"
                                         << "pluxml.csv";
}

void TestInterchange::suffixes()
{
    QFETCH(QString, name);
    QTEST(exportFileName(name, ".xml"), "xml");
    QTEST(exportFileName(name, ".csv"), "csv");
}

void TestInterchange::awkwardTextsRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<a & \"b\" > ]]>";
    // An XML reader turns a raw tab or line break in an attribute into a space, as the "white
    // space in values" case below shows. This text survives only if the exporter writes those
    // characters as references. In CSV the breaks must not be taken for the end of the record, and
    // LF and CRLF must stay distinct.
    QTest::newRow("tab and breaks") << "l1\nl2\r\nl3\tx";
    QTest::newRow("semicolon") << "x;y";
    // The three quote cases differ in where the quotes stand: at the start only, as the whole
    // text, and around the whole text. A CSV reader gives a leading quote a meaning of its own, so
    // each of these must come back with its quotes in place.
    QTest::newRow("leading quote") << "\"quoted\" milk";
    QTest::newRow("only quote") << "\"";
    QTest::newRow("wholly in quotes") << "\"Best\"";
    QTest::newRow("quoted with a semicolon inside") << "\"a;b\" and \"c\"";
    QTest::newRow("beyond the BMP") << QString::fromUtf8("\xF0\x9F\x98\x80 milk \xF0\x90\x8D\x88");
    // U+FFFD is also what decoders put in for bytes they cannot read. Here it is real text, so
    // neither format may treat it as a sign of failure.
    QTest::newRow("replacement and private use") << QStringLiteral("a\uFFFDb\uE000c\uFFFD");
    QTest::newRow("Cyrillic") << QString::fromUtf8("\xD0\x9C\xD0\xBB\xD1\x8F\xD0\xBA\xD0\xBE");
}

// What XML 1.0 cannot carry in any form, though the CSV import takes it:
// the export names the row and the column and writes no file (an old one
// stays as it was), rather than a file no reader accepts.
void TestInterchange::xmlRefusesWhatItCannotCarry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("viaCsv"); // UTF-8 has no lone surrogate
    QTest::newRow("U+0001") << QStringLiteral("a\u0001b") << "U+0001" << true;
    QTest::newRow("ESC") << QStringLiteral("\u001B[1m") << "U+001B" << true;
    QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("x") << "U+0000" << true;
    QTest::newRow("U+FFFE") << QStringLiteral("x\uFFFE") << "U+FFFE" << true;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("z") << "U+D800" << false;
}

void TestInterchange::xmlRefusesWhatItCannotCarry()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(bool, viaCsv);
    ImportResult csv;
    // These rows serve the case that skips the CSV step. For the others the import below replaces
    // them, which shows that the character can really reach the exporter from a file.
    csv.rows = TextRows::fromDocRows(tableShape(DocTable::GprsParameters).columns,
                                     DocRows{gprs("1", "plain", "v"), gprs("2", text, "w")});
    if (viaCsv) {
        const QString c = path("control.csv");
        writeFile(c, (QStringLiteral("N;M;V\n1;plain;v\n2;") + text + QStringLiteral(";w\n")).toUtf8());
        csv = importCsv(Interchange::GprsParameters, c, utf8TextCodec());
        QVERIFY(csv.ok);
        QCOMPARE(csv.rows.size(), 2);
        QCOMPARE(csv.rows.text(1, 1), text);
    }

    const QString x = path("control.xml");
    // An earlier file is put in place first, so the test can tell a refused export from one that
    // truncated the target before it found the bad character.
    writeFile(x, "old");
    const ExportResult r = exportXml(Interchange::GprsParameters, x, {"Num", "Name", "Value"}, csv.rows);
    QVERIFY(!r.ok);
    // Rows and columns are counted from 1 in the message, and the header line is not counted as a
    // row. The text sits in row index 1 and column index 1, which gives "Row 2, column 2 (Name)".
    QVERIFY2(r.error.startsWith(QStringLiteral("Row 2, column 2 (Name) holds the character ") + code),
             qPrintable(r.error));
    QCOMPARE(readAll(x), QByteArray("old"));
    // Second round without an earlier file: the refusal must not leave a new or empty one behind.
    QFile::remove(x);
    QVERIFY(!exportXml(Interchange::GprsParameters, x, {"Num", "Name", "Value"}, csv.rows).ok);
    QVERIFY(!QFile::exists(x));
}

// A code page would turn half a pair into "?" or U+FFFD without a word: the
// export names the cell and leaves the old file as it was.
void TestInterchange::csvRefusesLoneSurrogates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("unicode");
    // Three ways in which a surrogate lacks its partner: a high one with nothing after it, a high
    // one followed by an ordinary letter, and a low one with no high one before it. The last case
    // shows that the same check applies when the target is a single-byte code page.
    QTest::newRow("high at the end") << QStringLiteral("milk") + QChar(0xD83D) << "U+D83D" << true;
    QTest::newRow("high before a letter") << QString(QChar(0xD800)) + QStringLiteral("z") << "U+D800" << true;
    QTest::newRow("low alone") << QStringLiteral("a") + QChar(0xDE00) << "U+DE00" << true;
    QTest::newRow("code page") << QString(QChar(0xDC01)) << "U+DC01" << false;
}

void TestInterchange::csvRefusesLoneSurrogates()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(bool, unicode);
    const DocRows rows{gprs("1", "plain", "v"), gprs("2", "name", text)};
    const QString c = path("lone.csv");
    writeFile(c, "old");
    const ExportResult r = exportCsv(Interchange::GprsParameters, c, {"Num", "Name", "Value"}, rows,
                                     unicode ? utf8TextCodec() : latin1TextCodec());
    QVERIFY(!r.ok);
    // Compares the whole message, not only its start, so the wording is fixed here. The value is
    // in column index 2, counted from 1 as column 3.
    QCOMPARE(r.error,
             QStringLiteral("Row 2, column 3 (Value) holds the character ") + code
                 + QStringLiteral(", which a CSV file cannot carry. Nothing was exported."));
    QCOMPARE(readAll(c), QByteArray("old"));
}

void TestInterchange::awkwardTextsRoundTrip()
{
    QFETCH(QString, text);
    // The second row is there to catch a text that spills over: if a quote or line break in the
    // first row were misread, "after" would be swallowed or shifted.
    const DocRows rows{gprs("1", text, "v"), gprs("2", "after", "")};
    const QString x = path("awk.xml"), c = path("awk.csv");
    QVERIFY(exportXml(Interchange::GprsParameters, x, {"N", "M", "V"}, rows).ok);
    QVERIFY(exportCsv(Interchange::GprsParameters, c, {"N", "M", "V"}, rows, utf8TextCodec()).ok);
    DocRows expectXml = rows;
    expectXml[0][3] = "1"; // the XML reader copies "Col1" into column 3
    expectXml[1][3] = "2";
    QCOMPARE(importXml(Interchange::GprsParameters, x).rows.toDocRows(), expectXml);
    const ImportResult csv = importCsv(Interchange::GprsParameters, c, utf8TextCodec());
    QVERIFY(csv.ok);
    // Unlike the XML reader, the CSV reader leaves the fourth column empty, so the rows are
    // compared as they were exported.
    QCOMPARE(csv.rows.toDocRows(), rows);
}

void TestInterchange::articlesRoundTripByCaptions()
{
    const ArticleCaptions a = englishArticles();
    const DocRows rows{articleRow(1), articleRow(2)};
    const QString x = path("plu.xml"), c = path("plu.csv");
    QVERIFY(exportXml(Interchange::Articles, x, englishArticleCaptions(), rows).ok);
    QVERIFY(exportCsv(Interchange::Articles, c, englishArticleCaptions(), rows, latin1TextCodec()).ok);
    DocRows expect = rows;
    for (DocRow &r : expect)
        r[22].clear(); // the empty caption of column 22 places nothing
    // Both formats must give the same rows. The captions at 4 and 7 are both "N/A", yet the cells
    // v1_4 and v1_7 must return to their own columns, so a column already used by one header field
    // may not be given out again.
    for (const ImportResult &r :
         {importXml(Interchange::Articles, x, a), importCsv(Interchange::Articles, c, latin1TextCodec(), a)}) {
        QVERIFY(r.ok);
        QCOMPARE(r.rows.toDocRows(), expect);
    }
}

void TestInterchange::articlesPlacedByPatterns()
{
    // A header in English read while the captions are in another language,
    // in another order; the device key and status never come from a file.
    ArticleCaptions a = englishArticles();
    // Replaces captions 1 to 23, so that the header fields of the file can be recognised only by
    // the English patterns. Caption 0 stays "Num", which is not the "Number" of the file either.
    for (int i = 1; i < 24; ++i)
        a.captions[i] = QStringLiteral("local%1").arg(i);
    // "Quantity" is the second wording of column 12, so 3.5 goes there although it is the second
    // field. "Tea" goes to column 1, and "bad" and "x" must appear nowhere in the row.
    writeFile(path("eng.csv"), "Number;Quantity;Name;Status;Extra;\n7;3.5;Tea;bad;x;\n");
    const ImportResult r = importCsv(Interchange::Articles, path("eng.csv"), latin1TextCodec(), a);
    QVERIFY(r.ok);
    QCOMPARE(r.rows.size(), 1);
    DocRow expect = emptyRow(DocTable::Articles);
    expect[0] = "7";
    expect[12] = "3.5";
    expect[1] = "Tea";
    // "Number" itself uses up the empty pattern of column 22 before column 0 is
    // forced; "Extra" then fits column 23 and "Status" column 24: both dropped.
    QCOMPARE(r.rows.row(0), expect);
}

void TestInterchange::articlesFixedLayoutWithoutHeader()
{
    // With no Header element the captions cannot be used, and each cell is placed by its number
    // alone. Each value repeats its own number, so "c9" shows where Col9 went.
    QByteArray xml = "<?xml version=\"1.0\"?><Table>\n <Row";
    for (int k = 1; k <= 23; ++k)
        xml += " Col" + QByteArray::number(k) + "=\"c" + QByteArray::number(k) + "\"";
    xml += "/>\n</Table>\n";
    writeFile(path("fixed.xml"), xml);
    const ImportResult r = importXml(Interchange::Articles, path("fixed.xml"), englishArticles());
    QVERIFY(r.ok);
    DocRow expect = emptyRow(DocTable::Articles);
    // The layout has gaps: Col1 to Col4 go to columns 0 to 3, Col5 to Col8 skip column 4 and keep
    // their number, and Col9 to Col19 skip 9 to 11 and land in 12 to 22. Col9, for example, is the
    // quantity in column 12. The whole row is compared, so a cell placed in a gap fails too.
    for (int k = 1; k <= 4; ++k)
        expect[k - 1] = QStringLiteral("c%1").arg(k);
    for (int k = 5; k <= 8; ++k)
        expect[k] = QStringLiteral("c%1").arg(k);
    for (int k = 9; k <= 19; ++k)
        expect[k + 3] = QStringLiteral("c%1").arg(k);
    // Col20 and Col21 would reach the device key (23) and status (24): dropped.
    QCOMPARE(r.rows.row(0), expect);
}

void TestInterchange::buyersXmlCopiesTinToBackup()
{
    DocRow b = emptyRow(DocTable::BuyersTins);
    b[0] = "123456789";
    b[1] = "Shop";
    QVERIFY(exportXml(Interchange::Buyers, path("b.xml"), {"TIN", "Line 1"}, {b}).ok);
    const ImportResult r = importXml(Interchange::Buyers, path("b.xml"));
    // Column 7 was empty when exported and is filled by the XML import from column 0. The CSV
    // import makes no such copy: csvLongFileReadInPieces expects that column to stay empty for the
    // same table.
    b[7] = "123456789";
    QCOMPARE(r.rows.toDocRows(), DocRows{b});
}

void TestInterchange::csvLineRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("column0");
    QTest::addColumn<bool>("warned");
    QTest::newRow("crlf") << QByteArray("h;\r\n1;a;b;\r\n2;\r\n") << QStringList{"1", "2"} << false;
    QTest::newRow("trailing blank lines") << QByteArray("h;\n1;\n\n\n") << QStringList{"1"} << false;
    // An empty line with more data after it ends the import there. The rows before it are kept,
    // the result is still ok, and only the warning tells that row 2 was not read. Blank lines at
    // the very end, as in the case above, are passed over without a word.
    QTest::newRow("empty line in the middle is reported") << QByteArray("h;\n1;\n\n2;\n") << QStringList{"1"} << true;
    QTest::newRow("last field needs a semicolon") << QByteArray("h;\n1;b;c\n") << QStringList{"1"} << false;
    // An empty first line also stops the reading, this time before any row: the result is ok, with
    // no rows and a warning.
    QTest::newRow("empty first line") << QByteArray("\n1;\n") << QStringList{} << true;
    // The first line is taken as the header whatever it holds, so "1" is lost here and no warning
    // is given.
    QTest::newRow("no header loses the first row") << QByteArray("1;\n2;\n") << QStringList{"2"} << false;
}

void TestInterchange::csvLineRules()
{
    QFETCH(QByteArray, file);
    writeFile(path("rules.csv"), file);
    const ImportResult r = importCsv(Interchange::GprsParameters, path("rules.csv"), latin1TextCodec());
    QVERIFY(r.ok);
    QStringList c0;
    for (const DocRow &row : r.rows.toDocRows())
        c0 << row.at(0);
    QTEST(c0, "column0");
    QTEST(!r.warning.isEmpty(), "warned");
    // Column 0 cannot show this rule, so the whole row is checked for this one case: "b" is closed
    // by a semicolon and kept, while the unclosed "c" is dropped.
    if (QByteArray(QTest::currentDataTag()) == "last field needs a semicolon")
        QCOMPARE(r.rows.row(0), (DocRow{"1", "b", "", ""}));
}

// Placed by position: read under a header that names the columns in their
// order, refused with the column named under one that lacks one.
void TestInterchange::communicationParametersHeaderByPosition()
{
    // "Status" is a fourth caption that the file does not have, and the first import must still
    // accept its three columns. The patterns are left empty because this table is placed by
    // position. The other tests for this table pass no captions, and there a header such as "h;"
    // is accepted unchecked.
    const ArticleCaptions captions{{"Num", "Name", "Value", "Status"}, {}};
    writeFile(path("g.csv"), "Num;Name;Value;\n6;APN;internet;\n");
    const ImportResult read = importCsv(Interchange::GprsParameters, path("g.csv"), latin1TextCodec(), captions);
    QVERIFY(read.ok);
    QCOMPARE(read.rows.toDocRows(), (DocRows{gprs("6", "APN", "internet")}));
    // Without "Name", the field "Value" stands in second place. Read by position, "internet" would
    // end up as the name, so the import refuses the file instead of shifting the cells.
    writeFile(path("g.csv"), "Num;Value;\n6;internet;\n");
    const ImportResult refused = importCsv(Interchange::GprsParameters, path("g.csv"), latin1TextCodec(), captions);
    QVERIFY(!refused.ok);
    QVERIFY(refused.rows.isEmpty());
    QCOMPARE(refused.error,
             QStringLiteral("The header of %1 does not have the column \"Name\" in place 2: a column is "
                            "missing or out of place. Nothing was imported.")
                 .arg(path("g.csv")));
}

void TestInterchange::communicationParametersStopAt200()
{
    DocRows rows;
    // Goes 50 past the limit, so that a full file of 200 rows cannot be mistaken for a cut one.
    // The import drops the rest in both formats, and only the number of rows is compared.
    for (int i = 0; i < 250; ++i)
        rows << gprs(QString::number(i), "n", "v");
    QVERIFY(exportXml(Interchange::GprsParameters, path("250.xml"), {}, rows).ok);
    QVERIFY(exportCsv(Interchange::GprsParameters, path("250.csv"), {}, rows, latin1TextCodec()).ok);
    QCOMPARE(importXml(Interchange::GprsParameters, path("250.xml")).rows.size(), 200);
    QCOMPARE(importCsv(Interchange::GprsParameters, path("250.csv"), latin1TextCodec()).rows.size(), 200);
}

// Files of other writers: every form XML allows for the same rows, each
// cell as the file means it.
void TestInterchange::xmlAsOtherWritersWriteIt_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("cells"); // columns 0 .. 2 of the two rows
    const QStringList plain{"1", "a", "b", "2", "c", "d"};
    const QByteArray rows = "<Row Col1=\"1\" Col2=\"a\" Col3=\"b\"/><Row Col1=\"2\" Col2=\"c\" Col3=\"d\"/>";
    QTest::newRow("no declaration") << "<Table>" + rows + "</Table>" << plain;
    QTest::newRow("BOM, DOCTYPE, CRLF")
        << "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!DOCTYPE T>\r\n<Table>\r\n" + rows
            + "\r\n</Table>\r\n"
        << plain;
    // Only Row elements directly under Table count. The one inside Extra, with "9", is a level too
    // deep, and the one in CDATA, with "8", is plain text, so neither may show up among the cells.
    QTest::newRow("comments, CDATA, text, other elements")
        << "<!-- a - b --><Table><!--x--><Extra a=\"1\"><Row Col1=\"9\"/></Extra>text &amp; <![CDATA[<Row "
           "Col1=\"8\"/>]]>"
            + rows + "<?pi data?></Table><!-- end -->"
        << plain;
    // Attributes are found by their exact name, not by order: "Col01" is not "Col1", so "z" must
    // not replace the "1". Single quotes, spaces around the equals sign and an end tag with a
    // space are all legal XML.
    QTest::newRow("quotes, spaces, order, other names")
        << QByteArray("<Table ><Row  Col3 = 'b' Col2='a' Col1=\"1\" Other=\"o\" Col01=\"z\" ></Row ><Row Col1='2' "
                      "Col2=\"c\" Col3=\"d\"\n/></Table >")
        << plain;
    // A line break or tab given as a reference is kept in the value, unlike one written raw. The
    // case also covers a decimal reference (&#49; is "1") and one beyond 16 bits, which becomes a
    // surrogate pair in the string.
    QTest::newRow("references") << QByteArray(
        "<Table><Row Col1=\"&#49;\" Col2=\"&lt;&amp;&gt;&quot;&apos;\" Col3=\"&#x410;&#x1F600;\"/>"
        "<Row Col1=\"2\" Col2=\"l1&#xa;l2&#9;x\" Col3=\"\"/></Table>")
                                << QStringList{"1", "<&>\"'",    QString::fromUtf8("\xD0\x90\xF0\x9F\x98\x80"),
                                               "2", "l1\nl2\tx", ""};
    QTest::newRow("UTF-8 beyond ASCII")
        << QByteArray("<Table><Row Col1=\"1\" Col2=\"\xD0\x9C\xD0\xBB\" Col3=\"\xE2\x82\xAC\xF0\x90\x8D\x88\"/>"
                      "<Row Col1=\"2\" Col2=\"c\" Col3=\"d\"/></Table>")
        << QStringList{
               "1", QString::fromUtf8("\xD0\x9C\xD0\xBB"), QString::fromUtf8("\xE2\x82\xAC\xF0\x90\x8D\x88"), "2", "c",
               "d"};
    // White space written as it is in a value is read as a space.
    QTest::newRow("white space in values")
        << QByteArray("<Table><Row Col1=\"1\" Col2=\"a\tb\" Col3=\"x\ny\"/><Row Col1=\"2\" Col2=\"c\" "
                      "Col3=\"d\"/></Table>")
        << QStringList{"1", "a b", "x y", "2", "c", "d"};
    QTest::newRow("another encoding") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Table><Row Col1=\"1\" Col2=\"\xE9\" "
        "Col3=\"b\"/><Row Col1=\"2\" Col2=\"c\" Col3=\"d\"/></Table>")
                                      << QStringList{"1", QString::fromUtf8("\xC3\xA9"), "b", "2", "c", "d"};
    QTest::newRow("entity of the document type")
        << QByteArray("<!DOCTYPE Table [<!ENTITY n \"name\">]><Table><Row Col1=\"1\" Col2=\"&n;\" Col3=\"b\"/>"
                      "<Row Col1=\"2\" Col2=\"c\" Col3=\"d\"/></Table>")
        << QStringList{"1", "name", "b", "2", "c", "d"};
    // Entities are resolved inside out: b is "[&a;]", a is "x&amp;y", and the cell becomes
    // "[x&y]".
    QTest::newRow("entities within entities") << QByteArray(
        "<!DOCTYPE Table [<!ENTITY a \"x&amp;y\"><!ENTITY b \"[&a;]\">]><Table>"
        "<Row Col1=\"1\" Col2=\"&b;\" Col3=\"&#x41;&#66;\"/><Row Col1=\"2\" Col2=\"c\" Col3=\"d\"/></Table>")
                                              << QStringList{"1", "[x&y]", "AB", "2", "c", "d"};
    // A row's content is not read: markup in CDATA, text and unread entities stay out.
    QTest::newRow("content of a row") << QByteArray(
        "<!DOCTYPE Table [<!ENTITY e SYSTEM \"elsewhere.txt\">]><Table>"
        "<Row Col1=\"1\" Col2=\"a\" Col3=\"b\"><![CDATA[<Row Col1=\"7\"/>&amp;]]>&e; t</Row>"
        "<Row Col1=\"2\" Col2=\"c\" Col3=\"d\"/></Table>")
                                      << plain;
    const QString cyrillic = QString::fromUtf8("\xD0\x9C\xD0\xBB\xD1\x8F\xD0\xBA\xD0\xBE"); // "Мляко"
    const QString inUtf16 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<Table><Row Col1=\"1\" Col2=\"" + cyrillic
        + "\" Col3=\"b\"/><Row Col1=\"2\" Col2=\"c\" Col3=\"d\"/></Table>\n";
    const QStringList cyrillicCells{"1", cyrillic, "b", "2", "c", "d"};
    QTest::newRow("UTF-16 with its byte order mark")
        << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(inUtf16))
        << cyrillicCells;
    QTest::newRow("a Windows code page") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<Table><Row Col1=\"1\" "
        "Col2=\"\xCC\xEB\xFF\xEA\xEE\" Col3=\"b\"/><Row Col1=\"2\" Col2=\"c\" Col3=\"d\"/></Table>")
                                         << cyrillicCells;
}

void TestInterchange::xmlAsOtherWritersWriteIt()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, cells);
    writeFile(path("other.xml"), file);
    QList<int> shown;
    // The first argument is the number of rows read so far, and returning true lets the import go
    // on. The counts are collected so that their order and last value can be checked below.
    const ImportResult r = importXml(Interchange::GprsParameters, path("other.xml"), {}, [&shown](int n, int) {
        shown << n;
        return true;
    });
    QVERIFY2(r.ok, qPrintable(r.error));
    // The count shown never goes back.
    QVERIFY2(std::is_sorted(shown.begin(), shown.end()), qPrintable(QString::number(shown.size())));
    // The last report must be the full number of rows. If the callback was not called at all,
    // value() gives 0 for the index -1, so the comparison fails instead of reading out of range.
    QCOMPARE(shown.value(shown.size() - 1), 2);
    // The reader copies "Col1" into column 3.
    const DocRows expect{{cells[0], cells[1], cells[2], cells[0]}, {cells[3], cells[4], cells[5], cells[3]}};
    QCOMPARE(r.rows.toDocRows(), expect);
}

void TestInterchange::badFilesReplaceNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // the start of the message; empty: any
    const QString bad = QStringLiteral("The file %1 is not well-formed XML (line ");
    QTest::newRow("not well-formed") << QByteArray("<Table><Row Col1=\"1\"/>") << bad;
    // This file is well-formed but its root is not Table, so it has a message of its own. The
    // other cases fail in the XML parsing itself.
    QTest::newRow("other root") << QByteArray("<Rows><Row Col1=\"1\"/></Rows>")
                                << QStringLiteral("The file %1 is not a table file.");
    QTest::newRow("not xml") << QByteArray("1;2;3;\n") << bad;
    QTest::newRow("empty") << QByteArray() << bad;
    QTest::newRow("end tag of another element") << QByteArray("<Table><Row Col1=\"1\"></Rom></Table>") << bad;
    QTest::newRow("attribute twice") << QByteArray("<Table><Row Col1=\"1\" Col2=\"a\" Col1=\"2\"/></Table>") << bad;
    // XML predefines only lt, gt, amp, quot and apos. "&nbsp;" belongs to HTML and is an error
    // here unless the file declares it.
    QTest::newRow("unknown entity") << QByteArray("<Table><Row Col1=\"&nbsp;\"/></Table>") << bad;
    QTest::newRow("reference to no character") << QByteArray("<Table><Row Col1=\"&#1;\"/></Table>") << bad;
    QTest::newRow("markup in a value") << QByteArray("<Table><Row Col1=\"a<b\"/></Table>") << bad;
    QTest::newRow("attributes run together") << QByteArray("<Table><Row Col1=\"1\"Col2=\"2\"/></Table>") << bad;
    QTest::newRow("a second root") << QByteArray("<Table></Table><Table></Table>") << bad;
    QTest::newRow("text after the root") << QByteArray("<Table><Row Col1=\"1\"/></Table>x") << bad;
    QTest::newRow("a control character") << QByteArray("<Table><Row Col1=\"\x01\"/></Table>") << bad;
    // C3 opens a two-byte sequence, but 28 is an ordinary "(" and not a continuation byte. The
    // file must be refused, not read with a replacement character in the cell.
    QTest::newRow("broken UTF-8") << QByteArray("<Table><Row Col1=\"\xC3\x28\"/></Table>") << bad;
    QTest::newRow("declaration not first") << QByteArray(" <?xml version=\"1.0\"?><Table/>") << bad;
}

void TestInterchange::badFilesReplaceNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    writeFile(path("bad.xml"), file);
    const ImportResult r = importXml(Interchange::GprsParameters, path("bad.xml"));
    QVERIFY(!r.ok);
    // Some of these files have a good row before the error, such as the one with text after the
    // root. The rows must be empty even then, so a caller cannot take over half a table.
    QVERIFY(r.rows.isEmpty());
    QVERIFY2(r.error.startsWith(error.arg(path("bad.xml"))), qPrintable(r.error));
    QVERIFY(!importXml(Interchange::GprsParameters, path("missing.xml")).ok);
    QVERIFY(!importCsv(Interchange::GprsParameters, path("missing.csv"), latin1TextCodec()).ok);
}

// A refused file names the line and the XML reader's reason, and nothing
// of it is taken: not an entity that grows without end, nor the text of a
// file that an entity names.
void TestInterchange::xmlRefusalSaysWhereAndWhy_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("why"); // a part of the reason
    QTest::newRow("tags that do not match")
        << QByteArray("<Table>\n<Row Col1=\"1\"/>\n<Row Col1=\"2\">\n</Table>\n") << 4 << "tag mismatch";
    QTest::newRow("cut short") << QByteArray("<Table>\n<Row Col1=\"1\"/>\n<Row Col1=\"2") << 3
                               << "Premature end of document";
    QTest::newRow("unknown encoding") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"x-nonesuch\"?>\n<Table><Row Col1=\"1\"/></Table>")
                                      << 1 << "Encoding x-nonesuch is unsupported";
    QTest::newRow("undeclared entity in content")
        << QByteArray("<Table>\n<Row Col1=\"1\">&nbsp;</Row></Table>") << 2 << "Entity 'nbsp' not declared";
    // The address is made from the real path of a file that the test writes before the import, so
    // the refusal does not come from a missing file. An external entity in the content of a row is
    // merely left unread, as "content of a row" shows, but in a value the file is refused.
    QTest::newRow("external entity in a value")
        << "<!DOCTYPE Table [<!ENTITY s SYSTEM \"" + QUrl::fromLocalFile(path("secret.txt")).toEncoded()
            + "\">]>\n<Table><Row Col1=\"1\" Col2=\"&s;\"/></Table>"
        << 2 << "Reference to external entity 's' in attribute value";
    // Ten levels of ten: 10^10 characters if expanded.
    QByteArray bomb = "<!DOCTYPE Table [\n<!ENTITY e0 \"0123456789\">\n";
    for (int i = 1; i < 10; ++i)
        bomb += "<!ENTITY e" + QByteArray::number(i) + " \"" + ("&e" + QByteArray::number(i - 1) + ";").repeated(10)
            + "\">\n";
    QTest::newRow("entity past the expansion limit, in a value")
        << bomb + "]>\n<Table><Row Col1=\"1\" Col2=\"&e9;\"/></Table>" << 13 << "entity expansion limit";
    // The content of a row is not used for any cell, but the limit must hold there as well.
    QTest::newRow("entity past the expansion limit, in content")
        << bomb + "]>\n<Table><Row Col1=\"1\">&e9;</Row></Table>" << 13 << "entity expansion limit";
}

void TestInterchange::xmlRefusalSaysWhereAndWhy()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, why);
    writeFile(path("secret.txt"), "SECRET");
    writeFile(path("refused.xml"), file);
    const ImportResult r = importXml(Interchange::GprsParameters, path("refused.xml"));
    QVERIFY(!r.ok);
    QVERIFY(r.rows.isEmpty());
    const QString start =
        QStringLiteral("The file %1 is not well-formed XML (line %2): ").arg(path("refused.xml")).arg(line);
    QVERIFY2(r.error.startsWith(start) && r.error.contains(why), qPrintable(r.error));
    // The message quotes the parser's reason, so it is checked too: the text of the file named by
    // the entity must not reach the user through it.
    QVERIFY(!r.error.contains("SECRET"));
}

// A file longer than one piece of reading: records that run across a
// piece's end (quoted line breaks, CRLF) are read whole, in every encoding
// that reads in pieces and in one that does not.
void TestInterchange::csvLongFileReadInPieces_data()
{
    QTest::addColumn<QString>("encoding"); // of the file; a byte-order mark says it, else the codec asked
    QTest::addColumn<bool>("utf8Asked");
    QTest::newRow("UTF-8") << "UTF-8" << true;
    QTest::newRow("UTF-8 with BOM, Latin-1 asked") << "UTF-8 BOM" << false;
    QTest::newRow("UTF-16LE with BOM, Latin-1 asked") << "UTF-16LE" << false;
    QTest::newRow("UTF-16BE with BOM, Latin-1 asked") << "UTF-16BE" << false;
    QTest::newRow("Latin-1") << "Latin-1" << false;
}

void TestInterchange::csvLongFileReadInPieces()
{
    QFETCH(QString, encoding);
    QFETCH(bool, utf8Asked);
    const bool unicode = encoding != QLatin1String("Latin-1");
    QString text = QStringLiteral("TIN;L1;L2;\r\n");
    DocRows expect;
    // Latin-1 has no Cyrillic letters, so that case uses a name with E9. In the UTF-8 files the
    // letters take two bytes each, so the end of a piece can also fall inside a character.
    const QString name = unicode ? QString::fromUtf8("\xD0\x9C\xD0\xBB") : QString::fromLatin1("caf\xE9");
    for (int i = 0; i < 25000; ++i) {
        const QString n = QString::number(i);
        // Every row has a quoted value over three lines and a semicolon in another.
        text += n + ";\"" + name + " " + n + "\nline\r\nlast\";a|b;\r\n";
        DocRow row = emptyRow(DocTable::BuyersTins);
        row[0] = n;
        row[1] = name + " " + n + "\nline\r\nlast";
        // The file has "a|b", which the import reads as "a;b", the reverse of what the export
        // writes.
        row[2] = "a;b";
        expect << row;
    }
    // An empty line ends the import, named by its line.
    text += "\r\n1;2;3;\r\n";
    QByteArray file;
    if (encoding.startsWith(QLatin1String("UTF-16"))) {
        QStringEncoder e(encoding.endsWith(QLatin1String("LE")) ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                         QStringEncoder::Flag::WriteBom);
        file = e.encode(text);
    } else {
        file = unicode ? text.toUtf8() : text.toLatin1();
        if (encoding == QLatin1String("UTF-8 BOM"))
            file.prepend("\xEF\xBB\xBF");
    }
    // Guards the test's own data: a shorter file might fit in too few pieces to prove anything.
    // The Latin-1 file is the smallest, at about 878000 bytes against the 786432 asked here, so
    // the row count cannot be cut much.
    QVERIFY(file.size() > 3 * (1 << 18));
    writeFile(path("long.csv"), file);
    const ImportResult r =
        importCsv(Interchange::Buyers, path("long.csv"), utf8Asked ? utf8TextCodec() : latin1TextCodec());
    QVERIFY(r.ok);
    // Line breaks inside quotes count as lines: one header line and 25000 records of three lines
    // make 75001, so the empty line is number 75002.
    QCOMPARE(r.warning, QStringLiteral("Import stopped at line 75002: the line is empty."));
    QCOMPARE(r.rows.size(), expect.size());
    QCOMPARE(r.rows.toDocRows(), expect);
}

void TestInterchange::cancelledExportLeavesNoFile()
{
    DocRows rows;
    for (int i = 0; i < 100; ++i)
        rows << gprs(QString::number(i), "n", "v");
    // Returns false as soon as 11 rows are reported, well before the 100 are done, so a part of
    // the work already lies behind when the cancel comes.
    auto stopAt11 = [](int n, int) { return n < 11; };
    const ExportResult x = exportXml(Interchange::GprsParameters, path("cancel.xml"), {}, rows, stopAt11);
    const ExportResult c =
        exportCsv(Interchange::GprsParameters, path("cancel.csv"), {}, rows, latin1TextCodec(), stopAt11);
    // Cancelling is reported by a flag of its own next to ok being false, so a caller can tell it
    // from a failure.
    QVERIFY(x.cancelled && !x.ok);
    QVERIFY(c.cancelled && !c.ok);
    QVERIFY(!QFile::exists(path("cancel.xml")));
    QVERIFY(!QFile::exists(path("cancel.csv")));
    // An import cancelled half-way replaces nothing either.
    QVERIFY(exportCsv(Interchange::GprsParameters, path("full.csv"), {}, rows, latin1TextCodec()).ok);
    const ImportResult i = importCsv(Interchange::GprsParameters, path("full.csv"), latin1TextCodec(), {}, stopAt11);
    QVERIFY(i.cancelled && !i.ok && i.rows.isEmpty());
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestInterchange)
#include "tst_interchange.moc"
