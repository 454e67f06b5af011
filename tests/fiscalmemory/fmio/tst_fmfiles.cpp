// Default names, dump files, the result rows' text, the saved report and the print layout.
#include "fiscalmemory/fmio/fmfiles.h"
#include "fiscalmemory/fmio/fmprint.h"

#include "catalogue/ecrfirmpars.h"
#include "catalogue/modelcatalogue.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// One fixed moment for the whole test, so the expected names can spell out 20240131_120000 instead
// of depending on the clock.
const QDateTime stamp(QDate(2024, 1, 31), QTime(12, 0, 0));

// Starts from the first entry of the catalogue, which must therefore not be empty, and overwrites
// only the fields that the names depend on. The short model name stays whatever that entry gives,
// so defaultNames() asks for it instead of writing it out.
CEcrFirmPars deviceWith(const QByteArray &devnum, const QByteArray &fiscnum, const QByteArray &bulstat)
{
    CEcrFirmPars model = modelCatalogue().first();
    model.ident.devnum = devnum;
    model.ident.fiscnum = fiscnum;
    model.limits.bulstat = bulstat;
    model.ident.devcountry = "6";
    return model;
}

// QVERIFY leaves the enclosing function with a plain return, so this helper has to return void,
// and a failed open ends only the helper, not the test that called it. The file is closed when f
// goes out of scope, so the bytes can be read back right after the call.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An unreadable file gives a marker text instead of empty bytes, so a comparison can tell a file
// that is not there from one that is empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A fixed-pitch font of 10 pixels a line and 2 a character at 9 points, smaller below.
FmFontSize pitch(int points)
{
    // At 9 points this gives 10 and 2, at 7 points 8 and 1, at 1 point 2 and 1. The qMax keeps the
    // width at 1 below 4 points, where the integer division would give 0.
    return {points + 1, qMax(1, points / 4)};
}
}

// Qt Test runs each private slot as a test, and a slot with a _data partner once per row of its
// table. The tests go from building names, through reading dumps and saving text, to laying out
// and painting pages. They share one temporary folder, so each one that writes there uses its own
// file names.
class TestFmFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void defaultNames()
    {
        const CEcrFirmPars plain = deviceWith("D1", "F1", "B1");
        const QString model = plain.modelShortName();
        QCOMPARE(fmReadDefaultName(QStringLiteral("/home/u/fm"), &plain, stamp),
                 QStringLiteral("/home/u/fm/D1_") + model + QStringLiteral("_BG_FM_20240131_120000"));
        // A folder that already ends in a slash gets no second one, and without a model only FM
        // and the time are left.
        QCOMPARE(fmReadDefaultName(QStringLiteral("/home/u/fm/"), nullptr, stamp),
                 QStringLiteral("/home/u/fm/FM_20240131_120000"));
        QCOMPARE(fmReadDefaultName(QString(), nullptr, stamp), QStringLiteral("FM_20240131_120000"));
        // With the device number empty the fiscal number takes its place, and with both empty the
        // bulstat does.
        const CEcrFirmPars fiscalOnly = deviceWith("", "F1", "B1");
        QVERIFY(fmReadDefaultName(QStringLiteral("/f"), &fiscalOnly, stamp).startsWith(QStringLiteral("/f/F1_")));
        const CEcrFirmPars taxOnly = deviceWith("", "", "B1");
        QVERIFY(fmReadDefaultName(QStringLiteral("/f"), &taxOnly, stamp).startsWith(QStringLiteral("/f/B1_")));
        // The reports' base name ends in an underscore, ready for a suffix. The flag decides
        // whether the BG part is present, as the next check with false shows.
        QCOMPARE(fmReportsBaseName(QStringLiteral("/home/u/fm"), Country::Bulgaria, &plain, true, stamp),
                 QStringLiteral("/home/u/fm/D1_") + model + QStringLiteral("_BG_FM_20240131_120000_"));
        QCOMPARE(fmReportsBaseName(QStringLiteral("/home/u/fm"), Country::Bulgaria, &plain, false, stamp),
                 QStringLiteral("/home/u/fm/D1_") + model + QStringLiteral("_FM_20240131_120000_"));
        // For Romania the base is the fiscal number alone, even though the device number D1 is
        // set, with no model, country or time. Without a model the fixed word DevNo stands in.
        QCOMPARE(fmReportsBaseName(QStringLiteral("/home/u/fm"), Country::Romania, &plain, true, stamp),
                 QStringLiteral("/home/u/fm/F1"));
        QCOMPARE(fmReportsBaseName(QStringLiteral("/home/u/fm"), Country::Romania, nullptr, true, stamp),
                 QStringLiteral("/home/u/fm/DevNo"));
        // The last part of the base becomes the file name, and the second argument becomes a
        // folder put in front of it.
        QCOMPARE(fmRomanianReportPath(QStringLiteral("/home/u/fm/4000123456"), QStringLiteral("D_010124_310124")),
                 QStringLiteral("/home/u/fm/D_010124_310124/4000123456.MF"));
    }

    // Device texts never move a file out of its folder.
    void deviceTextsAreSafeInNames()
    {
        const CEcrFirmPars hostile = deviceWith("../../etc/x\\y", "F1", "");
        const QString name = fmReadDefaultName(QStringLiteral("/out"), &hostile, stamp);
        // The first five characters are the "/out/" that the caller asked for, so any slash after
        // them would have come from the device text.
        QVERIFY2(!name.mid(5).contains(QLatin1Char('/')), qPrintable(name));
        QVERIFY(!name.contains(QStringLiteral("..")));
        // The hostile text sits in the fiscal number here, because that is the field the Romanian
        // name is built from.
        const CEcrFirmPars romanian = deviceWith("", "../../x", "");
        const QString base = fmReportsBaseName(QStringLiteral("/out"), Country::Romania, &romanian, true, stamp);
        QVERIFY2(!base.mid(5).contains(QLatin1Char('/')) && !base.contains(QStringLiteral("..")), qPrintable(base));
        QVERIFY(
            !fmRomanianReportPath(QStringLiteral("/out/F"), QStringLiteral("../up")).contains(QStringLiteral("..")));
        // A blank before a dot would hide the file once trimmed.
        const CEcrFirmPars hidden = deviceWith(" .x", "F1", "");
        QVERIFY2(fmReadDefaultName(QStringLiteral("/out"), &hidden, stamp).startsWith(QStringLiteral("/out/_x_")),
                 qPrintable(fmReadDefaultName(QStringLiteral("/out"), &hidden, stamp)));
        QVERIFY(fmReportsBaseName(QStringLiteral("/out"), Country::Bulgaria, &hidden, true, stamp)
                    .startsWith(QStringLiteral("/out/_x_")));
    }

    void companionPath_data()
    {
        QTest::addColumn<QString>("dump");
        QTest::addColumn<QString>("companion");
        QTest::newRow("extension") << "/data/fm.bin"
                                   << "/data/fm_AdditionalLines.bin";
        QTest::newRow("none") << "/data/fm"
                              << "/data/fm_AdditionalLines";
        // Only a dot in the file name starts an extension. Cutting at the last dot of the whole
        // path would split the folder name.
        QTest::newRow("dot in a folder") << "/data.old/fm"
                                         << "/data.old/fm_AdditionalLines";
        QTest::newRow("two dots") << "/d/fm.2024.bin"
                                  << "/d/fm.2024_AdditionalLines.bin";
    }
    void companionPath()
    {
        QFETCH(QString, dump);
        QFETCH(QString, companion);
        QCOMPARE(fmAdditionalDataPath(dump), companion);
    }

    void dumpWithCompanion()
    {
        // The step of 7 is odd, so the low byte runs through all 256 values before it repeats, and
        // small values check that the leading zero of a hex pair is kept.
        QByteArray bytes;
        for (int i = 0; i < 1500; ++i)
            bytes.append(char(i * 7));
        const QString path = dir.filePath(QStringLiteral("fm.bin"));
        writeFile(path, bytes);
        FmDumpFile alone = readFmDump(path);
        QVERIFY(alone.opened);
        // Each byte becomes two upper-case hex digits, so 1500 bytes give 3000 characters.
        QCOMPARE(alone.image.size(), qsizetype(3000));
        QCOMPARE(alone.image, bytes.toHex().toUpper());
        QVERIFY(alone.secondBlock.isEmpty());
        QVERIFY(!alone.companionFailed);

        // Written only now, because the read above has to see the dump without a companion. The
        // same dump path then picks it up by its derived name.
        writeFile(dir.filePath(QStringLiteral("fm_AdditionalLines.bin")), QByteArray::fromHex("0AFF"));
        QCOMPARE(readFmDump(path).secondBlock, QByteArray("0AFF"));

        const FmDumpFile missing = readFmDump(dir.filePath(QStringLiteral("none.bin")));
        QVERIFY(!missing.opened);
        QVERIFY(!missing.error.isEmpty());
    }

    void reportLineText_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        // The blanks fill the line to its width: 5 + 38 + 5 = 48.
        QTest::newRow("label fits") << "Label"
                                    << "Value" << QStringLiteral("Label") + QString(38, ' ') + "Value";
        // Without a label the value is centred by blanks in front only: (48 - 12) / 2 = 18, with
        // nothing after it.
        QTest::newRow("centred") << "" << QString(12, 'v') << QString(18, ' ') + QString(12, 'v');
        // A value wider than the line is kept whole, so the result is longer than 48 characters
        // rather than cut.
        QTest::newRow("long value") << "L" << QString(50, 'v') << QStringLiteral("  L ") + QString(50, 'v');
        QTest::newRow("value of the width") << "" << QString(48, 'v') << QString(48, 'v');
    }
    void reportLineText()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(fmReportLineText(label, value, 48), text);
    }

    void savedTextIsFramed()
    {
        const QString line48(48, 'd');
        const QList<FmTextRow> rows = {{QStringLiteral("Initial Record"), QString(), line48},
                                       {QString(), QString(), QString(20, 'x')},
                                       {QString(), QString(), QString()},
                                       {QString(), QStringLiteral("T"), QStringLiteral("Ü")}};
        const QByteArray rule(48, '=');
        // The file starts with the UTF-8 byte order mark and an empty line, and lines end in CR
        // LF. In the saved text the short value comes first and its blanks follow: (48 - 20) / 2 =
        // 14, and 24 for the empty row. The last row counts characters, not bytes: T, 46 blanks
        // and Ü make 48, although Ü takes two bytes.
        const QByteArray expected = "\xEF\xBB\xBF\r\n" + rule + "\r\nInitial Record\r\n" + line48.toUtf8() + "\r\n"
            + rule + "\r\n" + QByteArray(20, 'x') + QByteArray(14, ' ') + "\r\n" + QByteArray(24, ' ') + "\r\nT"
            + QByteArray(45, ' ') + " \xC3\x9C\r\n";
        QCOMPARE(fmReportText(rows, 48), expected);
        const QString path = dir.filePath(QStringLiteral("report.TXT"));
        QCOMPARE(saveFmReport(path, rows, 48).result, quint16(0));
        QCOMPARE(fileBytes(path), expected);
    }

    // A stopped or failed save writes nothing: an old file stays as it was.
    void saveIsAllOrNothing()
    {
        const QString path = dir.filePath(QStringLiteral("old.TXT"));
        writeFile(path, "old");
        const QList<FmTextRow> rows(5, FmTextRow{QString(), QString(), QStringLiteral("x")});
        int asked = 0;
        // The callback is asked repeatedly during the save and ends it by returning true, here on
        // the third call, partway through the five rows. A stop is reported as 201, a file that
        // cannot be written as 211.
        QCOMPARE(saveFmReport(path, rows, 48, [&] { return ++asked == 3; }).result, quint16(201));
        QCOMPARE(fileBytes(path), QByteArray("old"));
        const FmSaveResult failed = saveFmReport(dir.filePath(QStringLiteral("no/such/folder/r.TXT")), rows, 48);
        QCOMPARE(failed.result, quint16(211));
        QVERIFY(failed.errorText.contains(QStringLiteral("no/such/folder/r.TXT")));
    }

    // H = points + 1 pixels, "x" = points / 4: the margin decides the size.
    void printLayout_data()
    {
        // The rows follow from pitch(). The usable height is the page height in lines less 4: 1400
        // / 10 - 4 = 136, 1400 / 8 - 4 = 171 and 1400 / 2 - 4 = 696. On the page 30 high that
        // would be -1, and the layout reports 0.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("linesPerColumn");
        QTest::addColumn<bool>("fits");
        // (1000 - 10 - 10 - 10) / 2 = 485; 485 - 2 x 48 = 389 -> margin 194 at 9 points.
        QTest::newRow("A4-like, 2 columns") << 1000 << 1400 << 2 << 9 << 136 << true;
        // 4 columns of (1000 - 20 - 30) / 4 = 237.5: 9 points need 96, fits.
        QTest::newRow("4 columns") << 1000 << 1400 << 4 << 9 << 136 << true;
        // 300 wide, 3 columns: at 9 points CW = 86.7 < 2 x 48; at 7 CW = 89.3 > 48, margin 20.
        QTest::newRow("narrow page shrinks") << 300 << 1400 << 3 << 7 << 171 << true;
        // Nothing gives a margin: the search stops at 1 point.
        QTest::newRow("no margin at any size") << 40 << 1400 << 4 << 1 << 696 << true;
        // Too low for one line a column: nothing to print, no division by zero.
        QTest::newRow("page too low") << 1000 << 30 << 2 << 9 << 0 << false;
        QTest::newRow("empty page") << 0 << 0 << 1 << 1 << 0 << false;
    }
    // fits depends on whether a column holds at least one line, not on the width: the 40 pixel
    // page still counts as fitting although 48 characters are wider than its columns.
    void printLayout()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, columns);
        QFETCH(int, points);
        QFETCH(int, linesPerColumn);
        QFETCH(bool, fits);
        const FmPrintLayout l = fmPrintLayout({0, 0, width, height}, columns, 48, pitch);
        QCOMPARE(l.pointSize, points);
        QCOMPARE(l.linesPerColumn, linesPerColumn);
        QCOMPARE(l.fits, fits);
        if (fits) {
            QCOMPARE(l.firstLineTop, 2 * l.lineHeight);
            // One line height is the outer margin and one the gap between columns. With a column
            // width of 485 and a line height of 10 the second column starts at 505.
            QCOMPARE(l.columnLeft(1), int(l.columnWidth) + 2 * l.lineHeight);
            QCOMPARE(l.lineBox(0, 1).top(), l.firstLineTop + l.lineHeight);
        }
    }

    void columnsKeepRowsWhole()
    {
        // The first text of a row takes a line of its own above the second, and an empty one takes
        // none. Passing true leaves these first texts out, so the four rows fill four lines
        // instead of six.
        const QList<FmPrintRow> rows = {{"R1", "d1"}, {"", "d2"}, {"R3", "d3"}, {"", "d4"}};
        QCOMPARE(fmPrintColumns(rows, false, 3), (QList<QStringList>{{"R1", "d1", "d2"}, {"R3", "d3", "d4"}}));
        QCOMPARE(fmPrintColumns(rows, true, 3), (QList<QStringList>{{"d1", "d2", "d3"}, {"d4"}}));
        QCOMPARE(fmPrintColumns(rows, false, 1), (QList<QStringList>{{"R1"}, {"d1"}, {"d2"}, {"R3"}, {"d3"}, {"d4"}}));
        // A layout that does not fit has 0 lines a column, so this case has to end with no
        // columns.
        QVERIFY(fmPrintColumns(rows, false, 0).isEmpty());
        // 2 x RC lines in 3 columns a page: one page; 4 x RC: two.
        QCOMPARE(fmPrintPageCount(2, 3), 1);
        QCOMPARE(fmPrintPageCount(4, 3), 2);
        QCOMPARE(fmPrintPageCount(0, 3), 0);
    }

    // Printing to a PDF file: the pages of the range, each with its footer.
    void printsToPdf()
    {
        const QString path = dir.filePath(QStringLiteral("fm.pdf"));
        QPdfWriter pdf(path);
        // The resolution is set before the painter starts and matches the 96 used for the page
        // rectangle, so the layout and the painter measure in the same pixels.
        pdf.setResolution(96);
        QPainter painter(&pdf);
        QFont font(QStringLiteral("Courier New"));
        const QRect page = pdf.pageLayout().paintRectPixels(96);
        FmPrintLayout layout =
            fmPrintLayout({page.left(), page.top(), page.width(), page.height()}, 2, 48, [&](int points) {
                // The search changes this shared font at each size it tries, so the chosen size
                // has to be set again afterwards. Measuring against the PDF device keeps the
                // metrics in its resolution.
                font.setPointSize(points);
                const QFontMetrics m(font, &pdf);
                return FmFontSize{m.height(), m.horizontalAdvance(QLatin1Char('x'))};
            });
        QVERIFY(layout.fits);
        font.setPointSize(layout.pointSize);
        painter.setFont(font);
        // These rows have no first text, so each takes one line and they fill exactly 5 columns.
        // At 2 columns a page that is 3 pages, the last half full, and the range 2 to 3 leaves two
        // to print.
        QList<FmPrintRow> rows;
        for (int i = 0; i < 5 * layout.linesPerColumn; ++i)
            rows.append({QString(), QStringLiteral("line %1").arg(i)});
        FmPrintJob job;
        job.layout = layout;
        job.columns = fmPrintColumns(rows, false, layout.linesPerColumn);
        job.header = QStringLiteral("D1 M BG FM 20240131 120000");
        job.firstPage = 2;
        job.lastPage = 3;
        paintFmReport(painter, pdf, job);
        // Ending the painter completes the PDF, so the file must not be read before this.
        painter.end();
        const QByteArray bytes = fileBytes(path);
        // The character after "/Page" is part of each pattern, so the "/Type /Pages" node of the
        // page tree is not counted as a page.
        QCOMPARE(int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ")
                     + bytes.count("/Type /Page>")),
                 2);
    }
};

// The macro also creates the application object, which fonts and text painting need. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFmFiles)
#include "tst_fmfiles.moc"
