// The "Read FM" window against the emulated device through the real link:
// what it sends for its choices, Stop, the lines it shows, the files it
// saves, the pages it prints and its settings.
#include "fmdialogrig.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/country.h"
#include "emulator/fiscalmemory/fmsampleimage.h"
#include "fiscalmemory/fmio/fmparse.h"
#include "fiscalmemory/fmio/fmprint.h"
#include "fiscalmemory/fmio/fmresultmodel.h"
#include "fiscalmemory/ui/fmreadexdialog.h"

#include <QDir>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {
// Used by the cases that need no Polish, Kazakh or Macedonian rules; the Kenyan row comparisons
// below expect Data lines laid out for a width of 48.
const Country kenya = Country::Kenya;

// Builds a model that carries just a serial number and a print line length, with the rest left at
// its defaults. The callers here leave prnline at 0, and with that the window is expected to lay
// its rows out 48 wide, as quickReadShowsTheImage checks.
CEcrFirmPars modelWith(const char *devnum, int prnline = 0)
{
    CEcrFirmPars m;
    m.ident.devnum = devnum;
    m.limits.prnline = prnline;
    return m;
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison proves
// something only when the expected bytes are not empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows the window shows for the image's lines.
QVector<FmTextRow> rowsOf(const DeviceContext &device, const QByteArray &bytes, int width)
{
    // Runs the parser and the row model without a window or a link, so that the result can be held
    // against what the dialog displays. The image goes in as upper-case hex text, two characters a
    // byte: byte 0xF2 becomes "F2".
    FmParseJob job;
    job.device = fmDeviceFacts(device);
    job.image = bytes.toHex().toUpper();
    FmResultModel model;
    model.addLines(parseFmImage(job).lines, width);
    return model.rows();
}

// Compares the two visible texts, record and data; whatever else a row carries does not count. The
// sizes are compared first because the loop indexes b with a's count.
bool sameRows(const QVector<FmTextRow> &a, const QVector<FmTextRow> &b)
{
    // Without this check a longer b would pass on its first rows alone, and a shorter one would be
    // read past its end.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].record != b[i].record || a[i].data != b[i].data)
            return false;
    return true;
}
}

// Every test function, and every data row of one, gets a rig of its own from init(), so requests,
// prompts and printed jobs start empty. The output directory is shared by the whole run, and
// init() empties it instead.
class TestFmReadExDialog : public QObject
{
    Q_OBJECT
    std::unique_ptr<FmDialogRig> rig;
    // Lives as long as the test object, so its path stays the same from one case to the next, and
    // the files in it stay until init() removes them.
    QTemporaryDir m_out;

private slots:
    // QSettings built without arguments finds its store by these two names, so they have to be set
    // before the first dialog or QSettings object is made.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarTests"));
        QCoreApplication::setApplicationName(QStringLiteral("fmreadexdialog"));
    }
    // Runs before each data row too. The files of the former case have to go because
    // saveWritesTheRows expects exactly one file in the folder and declinedOverwriteKeepsTheFile
    // reads every file there.
    void init()
    {
        rig = std::make_unique<FmDialogRig>();
        QVERIFY(rig->start());
        for (const QString &name : QDir(m_out.path()).entryList(QDir::Files))
            QFile::remove(m_out.filePath(name));
    }
    // The dialogs are locals of the test functions, so they are gone before the rig whose host
    // they were given is destroyed.
    void cleanup() { rig.reset(); }

    // Outside Poland only the quick or whole reading; Poland adds its criteria.
    void optionsPerCountry_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("criteria");
        // The text the column combo should open with, not an index: "3" for Poland, "2" for Kenya.
        QTest::addColumn<QString>("columns");
        QTest::newRow("Poland") << 4 << true << "3";
        QTest::newRow("Kenya") << countryCode(kenya) << false << "2";
    }
    void optionsPerCountry()
    {
        const Country country = fetchedCountry("country");
        QFETCH(bool, criteria);
        QFETCH(QString, columns);
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(country), m_out.path()));
        // The dialog is not shown in this case, so isVisible() would be false for every child;
        // isHidden() tells whether the window itself hid the frame.
        QCOMPARE(!dialog.frame_Numbers->isHidden(), criteria);
        QCOMPARE(!dialog.frame_DateTime_2->isHidden(), criteria);
        QCOMPARE(!dialog.radioShort->isHidden(), criteria);
        QVERIFY(dialog.radioOnlyID->isChecked());
        QVERIFY(dialog.checkBoxPrintTable->isChecked());
        QCOMPARE(dialog.comboColCount->currentText(), columns);
        // Hidden for both countries, which is why the dump cases below call the button's slot
        // directly.
        QVERIFY(dialog.btnParseFmFromFile->isHidden());
        QVERIFY(!dialog.btnStop->isEnabled());
        QCOMPARE(dialog.outputFolder(), m_out.path());
        // Outside Poland these widgets are hidden, so their starting values are checked for Poland
        // alone.
        if (criteria) {
            QCOMPARE(dialog.editFrom->text(), QStringLiteral("0"));
            QCOMPARE(dialog.dateBeg->date(), QDate::currentDate());
            QVERIFY(dialog.radioDate->isChecked());
            QVERIFY(dialog.radioShort->isChecked());
        }
    }

    // The first dialog lives in an inner block, so it is closed and destroyed before the settings
    // are read and the second dialog is built from them.
    void settingsComeBack()
    {
        {
            // A stored 7 is not taken over: the window opens on 3, which also differs from the 2
            // that optionsPerCountry expects for Kenya.
            QSettings().setValue(QStringLiteral("Testland/FMx/LastUsedColumnsPerPage"), QStringLiteral("7"));
            FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(kenya), m_out.path()));
            QCOMPARE(dialog.comboColCount->currentText(), QStringLiteral("3"));
            dialog.radioAll->setChecked(true);
            // The index counts from 0 while the text counts from 1, so index 3 selects "4", and it
            // is the text that is expected in the settings.
            dialog.comboColCount->setCurrentIndex(3);
            dialog.checkBoxPrintTable->setChecked(false);
            // No read takes place here: Cancel and the end of the dialog are enough for the
            // choices to be stored.
            dialog.btnCancel->click();
        }
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Testland/FMx/LastUsedFullReading")).toBool(), true);
        QCOMPARE(settings.value(QStringLiteral("Testland/FMx/LastUsedColumnsPerPage")).toString(), QStringLiteral("4"));
        QCOMPARE(settings.value(QStringLiteral("Testland/FMx/LastUsedWithTable")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("Testland/FMx/LastUsedFolder")).toString(), m_out.path());
        // This window is given an empty folder, so the path it reports can come only from the
        // stored LastUsedFolder.
        FmReadExDialog again(rig->host(FmDialogRig::deviceOf(kenya), QString()));
        QVERIFY(again.radioAll->isChecked());
        QCOMPARE(again.comboColCount->currentText(), QStringLiteral("4"));
        QCOMPARE(again.outputFolder(), m_out.path());
    }

    // A quick read: the probes, the blocks from 0 up to the erased run, and
    // the lines of the image's records; a second read appends its lines.
    void quickReadShowsTheImage()
    {
        // The image is kept in a variable because its real size, not the 3000 asked for, decides
        // the block count below.
        const QByteArray bytes = fmSampleImage(countryCode(kenya), 3000);
        rig->memory->setMemorySize(0x200000);
        rig->memory->setImage(bytes);
        const DeviceContext device = FmDialogRig::deviceOf(kenya, modelWith("D1"));
        FmReadExDialog dialog(rig->host(device, m_out.path()));
        dialog.btnOK->click();

        const QList<QByteArray> blocks = rig->requests(0xA0);
        // After the leading F comes a hexadecimal address. The probes ask for 0xFFFF60, 0x7FFF60,
        // 0x3FFF60 and 0x1FFF60, each 0xA0 below 16, 8, 4 and 2 MB. The last is the first that
        // lies inside the 0x200000 bytes set above, so the search for the size ends there.
        QCOMPARE(blocks.mid(0, 4), (QList<QByteArray>{"FFFFF60", "F7FFF60", "F3FFF60", "F1FFF60"}));
        QCOMPARE(blocks.at(4), QByteArray("F0"));
        // The second block starts at 0x20, one block of 32 bytes after the first.
        QCOMPARE(blocks.at(5), QByteArray("F20"));
        // Rounds up to whole blocks of 32 bytes: an image of 3000 bytes would give 3031 / 32 = 94,
        // the last block being partly filled.
        const int written = (int(bytes.size()) + 31) / 32;
        const int limit = 9; // Kenya's longest record is short
        // The read goes on until it has seen more erased blocks in a row than the limit, that is
        // ten. With 94 written blocks the total is 4 probes + 94 + 9 + 1 = 108 requests.
        QCOMPARE(blocks.size(), 4 + written + limit + 1);
        QCOMPARE(dialog.labelTitle->text(), QStringLiteral("FM is read successfully."));
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
        QVERIFY(rig->prompts.shown.isEmpty());

        // Rebuilds what the read fetched: the image, the erased rest of its last block and the ten
        // erased blocks after it. For 3000 bytes that is 8 bytes of 0xFF up to 3008, then 320
        // more.
        QByteArray read = bytes;
        read.append(QByteArray(written * 32 - bytes.size() + (limit + 1) * 32, '\xFF'));
        const QVector<FmTextRow> expected = rowsOf(device, read, 48);
        // Keeps the comparison below from passing on two lists that are both empty or nearly so.
        QVERIFY(expected.size() > 20);
        QVERIFY(sameRows(dialog.results()->rows(), expected));
        QVERIFY(dialog.saveAction()->isEnabled());

        dialog.btnOK->click();
        // The first read's rows stay, and the second adds as many again and one row more.
        QCOMPARE(dialog.results()->rowCount(), 2 * expected.size() + 1);
        // The log writes the command in decimal: 160 is the 0xA0 that requests() is asked for
        // above.
        QVERIFY(rig->logged.join('\n').contains(QStringLiteral("160 fiscal memory")));
    }

    // A Kazakh device read through the window: its daily reports show as
    // the device closed them, and the stored CRC of every record agrees
    // with the chain that the window's parser runs from the devices' start.
    void kazakhReadShowsTheDaysAndASoundChain()
    {
        const Country kazakhstan = Country::Kazakhstan;
        CEcrFirmPars model = modelWith("D1");
        // emulatedFmDevice() is given nothing but the model, so the country has to be in it as
        // well as in the device context made below.
        model.country = kazakhstan;
        // Gives both the image and the history it was written from. The window's rows are checked
        // against that history, so a parser error cannot confirm itself.
        const EmulatedFmMemory memory = emulatedFmMemory(emulatedFmDevice(model), 3000, true);
        rig->memory->setMemorySize(0x100000);
        rig->memory->setImage(memory.bytes);
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(kazakhstan, model), m_out.path()));
        dialog.btnOK->click();
        QCOMPARE(dialog.labelTitle->text(), QStringLiteral("FM is read successfully."));

        QStringList shown;
        int crcs = 0;
        for (const FmTextRow &row : dialog.results()->rows()) {
            // Joins both columns and squeezes the padding inside the data, so that the texts can
            // be compared exactly. A row with an empty record becomes "| text" once trimmed, the
            // form the sales check below looks for.
            shown << (row.record + " | " + row.data.simplified()).trimmed();
            crcs += row.data.startsWith(QLatin1String("CRC32")) ? 1 : 0;
        }
        // filter() looks for the words anywhere in a row, so a single bad record fails the test,
        // and the message then lists all the rows.
        QVERIFY2(shown.filter(QStringLiteral("Wrong CRC")).isEmpty(), qPrintable(shown.join('\n')));
        // A running total over the days: each day's sales are added before its report is checked,
        // because the amount shown there grows from report to report and does not start again.
        qint64 sales = 0;
        int days = 0, records = 0;
        for (const EmulatedFmEntry &e : memory.history) {
            // The records a Kazakh device writes: opening, tax number, rates, CMOS errors, card changes, days.
            records += e.kind == EmulatedFmEntry::HeaderLine || e.kind == EmulatedFmEntry::Software ? 0 : 1;
            // Entries of other kinds have counted as records by now, but they close no day and add
            // no sales.
            if (e.kind != EmulatedFmEntry::Day)
                continue;
            ++days;
            for (qint64 sold : e.day.sales)
                sales += sold;
            const QString date = e.day.closed.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
            // QStringList::contains() wants a whole row equal to this text, so the number and the
            // closing time have to stand in the same row.
            QVERIFY2(shown.contains(QStringLiteral("Daily 'Z' report %1 | Date %2").arg(e.day.number).arg(date)),
                     qPrintable(date));
            // The total is in hundredths, and the part after the point is padded to two digits:
            // 1230507 is looked for as 12305.07.
            QVERIFY(shown.contains(QStringLiteral("| Non-nullable amount SALES %1.%2")
                                       .arg(sales / 100)
                                       .arg(sales % 100, 2, 10, QLatin1Char('0'))));
        }
        // Without this an image with no closed day would skip the loop's checks and pass.
        QVERIFY(days > 10);
        // One CRC32 row is expected for each record counted above, so a record that was lost or
        // left without its CRC shows as a difference.
        QCOMPARE(crcs, records);
    }

    // A Macedonian read fits the Record column to its lines; elsewhere it
    // keeps the width it was designed with.
    void recordColumnFitsTheLines_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("Macedonia") << countryCode(Country::Macedonia) << true;
        QTest::newRow("Kenya") << countryCode(kenya) << false;
    }
    void recordColumnFitsTheLines()
    {
        const Country country = fetchedCountry("country");
        QFETCH(bool, fitted);
        rig->memory->setMemorySize(0x200000);
        rig->memory->setImage(fmSampleImage(countryCode(country), 3000));
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(country, modelWith("D1")), m_out.path()));
        // Taken before the read, since the read is what may change the width.
        const int designed = dialog.tableFM->columnWidth(FmResultModel::RecordColumn);
        dialog.btnOK->click();
        // Makes sure that there were lines to fit; an empty table could keep its width for the
        // wrong reason.
        QVERIFY(dialog.results()->rowCount() > 2);
        // Checks whether the width changed, not which width it got.
        QCOMPARE(dialog.tableFM->columnWidth(FmResultModel::RecordColumn) != designed, fitted);
    }

    // A Polish report by numbers that finds none ends in a line longer than
    // the report's width: in English, Polish and the longest languages the Data
    // column spans the table and shows that line whole, in a wide window
    // and in a narrow one, where the table scrolls instead of cutting it.
    void polishLineWholeInTheDataColumn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("Polish") << QStringLiteral("pl");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Russian") << QStringLiteral("ru");
    }
    void polishLineWholeInTheDataColumn()
    {
        QFETCH(QString, language);
        // Has to be in place before the dialog is built and stay until the end of the function, so
        // that the window's texts and the translate() calls here use the same language.
        const CatalogueInUse catalogue(language);
        QVERIFY(catalogue.loaded());
        const Country poland = Country::Poland;
        rig->memory->setMemorySize(0x200000);
        rig->memory->setImage(fmSampleImage(countryCode(poland), 3000));
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(poland, modelWith("D1")), m_out.path()));
        dialog.radioNumber->setChecked(true);
        dialog.editFrom->setText(QStringLiteral("50"));
        dialog.editTo->setText(QStringLiteral("60"));
        dialog.btnOK->click();
        QCOMPARE(dialog.labelTitle->text(), QCoreApplication::translate("FmReadExDialog", "FM is read successfully."));

        const QString none =
            QCoreApplication::translate("CFmHelperPL", "No records found for the selected report numbers");
        // In a named language the text has to differ from its English source; otherwise a missing
        // translation would go unnoticed, as the search below would find the English line.
        QVERIFY(language.isEmpty() || none != QLatin1String("No records found for the selected report numbers"));
        // Stays at -1 when no row matches, which the check after the loop reports together with
        // the text looked for.
        int row = -1;
        const QList<FmTextRow> rows = dialog.results()->rows();
        for (int r = 0; r < rows.size(); ++r)
            if (rows.at(r).data.trimmed() == none)
                row = r;
        QVERIFY2(row >= 0, qPrintable(none));
        // The case rests on this: a line that fitted the report's width would prove nothing about
        // the columns.
        QVERIFY(none.size() > dialog.lineWidth());

        QTableView *table = dialog.tableFM;
        const QModelIndex cell = dialog.results()->index(row, FmResultModel::DataColumn);
        // Qt's item delegate insets a cell's text by the focus frame margin and one pixel on each
        // side, so the cell has to be wider than the text by twice this value.
        const int textMargin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        dialog.show();
        // The column widths and the viewport have their real sizes only once the window is on the
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const int width : {1400, 500}) {
            dialog.resize(width, 700);
            QCoreApplication::processEvents();
            // The width the dialog really got goes into the failure messages, as its minimum size
            // may hold it wider than asked.
            const QString at = QString::number(dialog.width());
            // The column's right edge in viewport coordinates; if it fell short of the viewport's
            // width, an empty strip would remain beside the Data column.
            const int dataRight = table->columnViewportPosition(FmResultModel::DataColumn)
                + table->columnWidth(FmResultModel::DataColumn);
            QVERIFY2(dataRight >= table->viewport()->width(), qPrintable(at));
            const int text = table->fontMetrics().horizontalAdvance(cell.data().toString());
            QVERIFY2(table->visualRect(cell).width() >= text + 2 * textMargin, qPrintable(at));
            // With a Record column of 200 and a text of 400 pixels in a viewport of 480, 600 do
            // not fit, so the scroll bar needs a range. A maximum of 0 would mean that the end of
            // the line cannot be reached.
            if (table->columnWidth(FmResultModel::RecordColumn) + text > table->viewport()->width())
                QVERIFY2(table->horizontalScrollBar()->maximum() > 0, qPrintable(at));
        }
    }

    // Stop during a long read: nothing more goes out, what came is shown, and
    // the window says so; also against a device that answers whole frames at
    // once, as USB devices do, where bytes are always pending.
    void stopDuringTheRead_data()
    {
        // 115200 paces the emulator's answers like a serial line; 0 makes it hand over whole
        // frames at once.
        QTest::addColumn<int>("baud");
        QTest::newRow("paced") << 115200;
        QTest::newRow("whole frames") << 0;
    }
    void stopDuringTheRead()
    {
        QFETCH(int, baud);
        rig->memory->setMemorySize(0x100000);
        rig->memory->setImage(fmSampleImage(countryCode(kenya), 2000));
        EmulatorFaults paced;
        paced.baud = baud;
        rig->port.device.setFaults(paced);
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(kenya, modelWith("D1")), m_out.path()));
        dialog.radioAll->setChecked(true);
        // Stays 0 if the condition below is never met, so the check after the read also proves
        // that Stop was really pressed.
        int atStop = 0;
        // The click on btnOK returns when the read is over, so the press of Stop has to be
        // arranged before it.
        whenever(
            &dialog, [&] { return rig->requests(0xA0).size() >= 30; },
            [&] {
                QVERIFY(dialog.btnStop->isEnabled());
                QVERIFY(!dialog.btnOK->isEnabled());
                atStop = int(rig->requests(0xA0).size());
                dialog.btnStop->click();
            });
        dialog.btnOK->click();
        QVERIFY(atStop >= 30);
        // Heard long before the last of the memory's 32768 blocks.
        QVERIFY2(atStop < 5000, qPrintable(QString::number(atStop)));
        // Gives requests that were still to come the time to show up before they are counted.
        QTest::qWait(200);
        // One more is allowed, for a request that was already on its way when Stop was pressed.
        QVERIFY(rig->requests(0xA0).size() <= atStop + 1);
        QCOMPARE(dialog.labelTitle->text(), QStringLiteral("Reading FM from device stopped."));
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
        QCOMPARE(rig->prompts.shown, QStringList{QStringLiteral("Reading FM from device stopped.")});
        // The lines read so far, closed by what became of the read.
        QVERIFY(dialog.results()->rowCount() > 2);
        // The last row repeats the outcome that the title and the status line show, so it stays
        // with the results.
        QCOMPARE(dialog.results()->rows().last().record, QStringLiteral("Reading FM from device stopped."));
        QCOMPARE(dialog.results()->rows().last().data.trimmed(), QStringLiteral("User break"));
        QVERIFY(dialog.btnOK->isEnabled());
        QVERIFY(!dialog.btnStop->isEnabled());
    }

    // Closing the window during a read stops it, keeps the settings and closes without more questions.
    void closingDuringTheRead()
    {
        rig->memory->setMemorySize(0x100000);
        EmulatorFaults paced;
        paced.baud = 115200;
        rig->port.device.setFaults(paced);
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(kenya, modelWith("D1")), m_out.path()));
        dialog.show();
        // The whole reading lasts long enough for the close to fall inside it.
        dialog.radioAll->setChecked(true);
        int atClose = 0;
        whenever(
            &dialog, [&] { return rig->requests(0xA0).size() >= 20; },
            [&] {
                atClose = int(rig->requests(0xA0).size());
                dialog.close();
            });
        dialog.btnOK->click();
        QVERIFY(atClose >= 20);
        QTest::qWait(200);
        QVERIFY(rig->requests(0xA0).size() <= atClose + 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Unlike Stop, closing shows no message and leaves no rows, not even those of the blocks
        // that had already come.
        QVERIFY(rig->prompts.shown.isEmpty());
        QCOMPARE(dialog.results()->rowCount(), 0);
        QCOMPARE(QSettings().value(QStringLiteral("Testland/FMx/LastUsedFullReading")).toBool(), true);
    }

    // The walk of a long dump yields to the window on its timer, and Stop ends it.
    void stopDuringALongParse()
    {
        const QString dump = m_out.filePath(QStringLiteral("long.bin"));
        {
            QFile f(dump);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 4 MB of records keep the parser at work long enough for its timer to let the window
            // handle events.
            f.write(fmSampleImage(countryCode(kenya), 4 * 1024 * 1024));
        }
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(kenya, modelWith("D1")), m_out.path()));
        rig->prompts.chosenPaths << dump;
        bool busy = false;
        // A maximum of 1000 on the progress bar is the sign that the parse is running.
        whenever(
            &dialog, [&] { return dialog.progressBar->maximum() == 1000; },
            [&] {
                // Noted here and verified after the parse, because a failing QVERIFY would leave
                // just this lambda and Stop would not be pressed.
                busy = dialog.btnStop->isEnabled() && !dialog.btnSave->isEnabled();
                dialog.btnStop->click();
            });
        dialog.on_btnParseFmFromFile_clicked();
        QVERIFY(busy);
        QCOMPARE(rig->prompts.shown, QStringList{QStringLiteral("Parsing of the file stopped.")});
        QCOMPARE(dialog.results()->rows().last().record, QStringLiteral("Parsing of the file stopped."));
        QVERIFY(dialog.btnOK->isEnabled());
        QVERIFY(!dialog.btnStop->isEnabled());
    }

    // The current month is not over, so the window refuses it before a single frame goes to the
    // device.
    void polishMonthMustHavePassed()
    {
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(Country::Poland, modelWith("D1")), m_out.path()));
        dialog.radioMonth->setChecked(true);
        dialog.dateMonth->setDate(QDate::currentDate());
        dialog.btnOK->click();
        QCOMPARE(rig->prompts.shown, QStringList{QStringLiteral("You can make a report only for a previous month!")});
        QVERIFY(rig->port.device.receivedFrames().isEmpty());
    }

    // The folder "gone" is not created, and the window checks it before it reads, so a long read
    // cannot end with nowhere to save.
    void missingFolderSendsNothing()
    {
        FmReadExDialog dialog(
            rig->host(FmDialogRig::deviceOf(kenya, modelWith("D1")), m_out.filePath(QStringLiteral("gone"))));
        dialog.btnOK->click();
        QCOMPARE(rig->prompts.shown,
                 QStringList{m_out.filePath(QStringLiteral("gone")) + QStringLiteral(" not exist.")});
        QVERIFY(rig->port.device.receivedFrames().isEmpty());
    }

    // Save: the folder asked, the default name of safe device texts, the text
    // file framed as the rows are, and the file opened.
    void saveWritesTheRows()
    {
        rig->memory->setImage(fmSampleImage(countryCode(kenya), 1000));
        // The serial holds path separators and dots, which would lead to another folder if they
        // went into the file name as they are.
        CEcrFirmPars model = modelWith("AB/../12");
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(kenya, model), QString()));
        dialog.btnOK->click();
        QVERIFY(dialog.results()->rowCount() > 0);
        rig->prompts.chosenPaths << m_out.path();
        dialog.btnSave->click();
        QCOMPARE(rig->prompts.choosers.last().kind, ChooserRequest::Folder);
        const QStringList files = QDir(m_out.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // Between AB and 12 only letters, digits and underscores may stand, so the slashes and
        // dots are replaced or dropped. The name ends in eight digits of date and six of time.
        QVERIFY2(QRegularExpression(QStringLiteral("^AB\\w*12_\\w*_FM_\\d{8}_\\d{6}\\.TXT$"))
                     .match(files.first())
                     .hasMatch(),
                 qPrintable(files.first()));
        const QString path = m_out.filePath(files.first());
        // The file has to match byte for byte the report text made from the rows on display at a
        // width of 48.
        QCOMPARE(fileBytes(path), fmReportText(dialog.results()->rows(), 48));
        QCOMPARE(rig->prompts.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(dialog.labelTitle->text(), QStringLiteral("FM is saved successfully."));
        QCOMPARE(dialog.outputFolder(), m_out.path());
    }

    // "No" to overwriting: a save chooser; cancelling it stops the save and the old file stays.
    void declinedOverwriteKeepsTheFile()
    {
        rig->memory->setImage(fmSampleImage(countryCode(kenya), 1000));
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(kenya, modelWith("D1")), m_out.path()));
        dialog.btnOK->click();
        // The names of this second and the next are taken.
        const QDateTime now = QDateTime::currentDateTime();
        // The default name carries the second of saving, so files for three seconds in a row are
        // made to meet it even if the clock moves on before the click.
        for (int s = 0; s < 3; ++s) {
            QFile f(fmReadDefaultName(m_out.path(), dialog.device().model, now.addSecs(s)) + QStringLiteral(".TXT"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        rig->prompts.answer = Prompts::No;
        // Answers for two choosers in turn: the folder first, then an empty path, which stands for
        // a cancelled save chooser.
        rig->prompts.chosenPaths << m_out.path() << QString();
        dialog.btnSave->click();
        QCOMPARE(rig->prompts.asked.size(), 1);
        QVERIFY(rig->prompts.asked.first().contains(QStringLiteral("already exists.\nDo you want to overwrite it?")));
        QCOMPARE(rig->prompts.defaults.first(), Prompts::Yes);
        QCOMPARE(rig->prompts.choosers.last().kind, ChooserRequest::SaveFile);
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
        QCOMPARE(dialog.labelTitle->text(), QStringLiteral("Saving FM from device stopped."));
        // Looks at every file in the folder, so a report written under some other name would be
        // noticed as well.
        for (const QString &name : QDir(m_out.path()).entryList(QDir::Files))
            QCOMPARE(fileBytes(m_out.filePath(name)), QByteArray("old"));
        QVERIFY(rig->prompts.opened.isEmpty());
    }

    // With no rows the save ends at its message, before any folder or file is asked for.
    void saveWithoutRows()
    {
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(kenya, modelWith("D1")), m_out.path()));
        dialog.btnSave->click();
        QCOMPARE(rig->prompts.shown, QStringList{QStringLiteral("Please, read FM before saving.")});
        QVERIFY(rig->prompts.choosers.isEmpty());
    }

    // Print: the pages the layout gives for the rows, a chosen range alone, the job's name.
    void printsThePages_data()
    {
        QTest::addColumn<int>("columns");
        // 0 prints the whole job; any other number is used below as both the first and the last
        // page.
        QTest::addColumn<int>("fromPage");
        QTest::newRow("one column") << 1 << 0;
        QTest::newRow("three columns") << 3 << 0;
        QTest::newRow("page 2 alone") << 1 << 2;
    }
    void printsThePages()
    {
        QFETCH(int, columns);
        QFETCH(int, fromPage);
        rig->memory->setImage(fmSampleImage(countryCode(kenya), 6000));
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(kenya, modelWith("D1")), m_out.path()));
        dialog.btnOK->click();
        // The combo's index is one less than the number of columns it stands for.
        dialog.comboColCount->setCurrentIndex(columns - 1);
        rig->pdf.path = m_out.filePath(QStringLiteral("fm.pdf"));
        rig->pdf.fromPage = rig->pdf.toPage = fromPage;
        dialog.btnPrint->click();
        QCOMPARE(rig->pdf.title, QStringLiteral("Print FM Data"));
        QVERIFY(rig->pdf.docName.contains(QStringLiteral("_FM_")));

        // The same layout worked out here on the same printer.
        QPrinter printer(QPrinter::ScreenResolution);
        // This printer is asked for its measures alone, and nothing is painted on it here. Its
        // format and resolution decide the page in pixels and so the layout.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_out.filePath(QStringLiteral("probe.pdf")));
        // A copy, because the layout chooses the point size and the line is measured below with
        // the font it settled on.
        QFont font = dialog.tableFM->font();
        const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
        const FmPrintLayout layout = fmPrintLayoutOn(printer, page, font, columns, dialog.lineWidth());
        QVERIFY(layout.fits);
        // A whole line of the font it chose stays a pixel inside its column on either side.
        const qreal line =
            QFontMetricsF(font, &printer).horizontalAdvance(QString(dialog.lineWidth(), QLatin1Char('x')));
        // With a line of 248 pixels the column needs at least 250. At one point the check gives
        // way, as no smaller size is left to choose.
        QVERIFY2(line + 2 <= layout.columnWidth || layout.pointSize == 1,
                 qPrintable(QStringLiteral("%1 pt: %2 in %3").arg(layout.pointSize).arg(line).arg(layout.columnWidth)));
        const int pages = fmPrintPageCount(
            int(fmPrintColumns(dialog.results()->printRows(), false, layout.linesPerColumn).size()), columns);
        // The "page 2 alone" row needs a second page to exist.
        QVERIFY(pages >= 2);
        // A chosen range gives one page in the file; otherwise the file holds all the pages worked
        // out here.
        QCOMPARE(pdfPageCount(rig->pdf.path), fromPage > 0 ? 1 : pages);
    }

    // The print dialog is declined, and no file may appear at the path that a printed job would
    // have used.
    void printCancelledPrintsNothing()
    {
        rig->memory->setImage(fmSampleImage(countryCode(kenya), 1000));
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(kenya, modelWith("D1")), m_out.path()));
        dialog.btnOK->click();
        rig->pdf.path = m_out.filePath(QStringLiteral("none.pdf"));
        rig->pdf.accept = false;
        dialog.btnPrint->click();
        QVERIFY(!QFile::exists(rig->pdf.path));
    }

    // A dump file (with its companion) gives the lines the device read gives.
    void dumpFileGivesTheDeviceLines()
    {
        const QByteArray bytes = fmSampleImage(countryCode(kenya), 3000);
        const QString dump = m_out.filePath(QStringLiteral("fm.bin"));
        {
            QFile f(dump);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const DeviceContext device = FmDialogRig::deviceOf(kenya, modelWith("D1"));
        FmReadExDialog dialog(rig->host(device, m_out.path()));
        rig->prompts.chosenPaths << dump;
        dialog.on_btnParseFmFromFile_clicked();
        QCOMPARE(rig->prompts.choosers.last().kind, ChooserRequest::OpenFile);
        QCOMPARE(rig->prompts.shown, QStringList{QStringLiteral("FM data was parsed successfully.")});
        // The dump is compared without the erased padding that the device read adds, as the file
        // holds just the image's own bytes.
        QVERIFY(sameRows(dialog.results()->rows(), rowsOf(device, bytes, 48)));
        // The lines come from the file alone: the device was connected but not asked for anything.
        QVERIFY(rig->port.device.receivedFrames().isEmpty());
    }

    // A file the parser cannot read: the window says why before it gives up.
    void unreadableDumpSaysWhy()
    {
        const Country poland = Country::Poland;
        const QString dump = m_out.filePath(QStringLiteral("short.bin"));
        {
            QFile f(dump);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Eight bytes are too few for an image, so the parser reports an error instead of
            // lines.
            f.write(QByteArray(8, '\x11'));
        }
        FmReadExDialog dialog(rig->host(FmDialogRig::deviceOf(poland, modelWith("D1")), m_out.path()));
        dialog.radioNumber->setChecked(true);
        dialog.editFrom->setText(QStringLiteral("1"));
        dialog.editTo->setText(QStringLiteral("2"));
        rig->prompts.chosenPaths << dump;
        dialog.on_btnParseFmFromFile_clicked();
        // Checked first because first() needs a list that is not empty; messages after the first
        // one are left open.
        QVERIFY(!rig->prompts.shown.isEmpty());
        QCOMPARE(rig->prompts.shown.first(),
                 QStringLiteral("The fiscal memory image cannot be read: it is too short or not hexadecimal text."));
        QCOMPARE(dialog.results()->rowCount(), 0);
    }

    // Parsing a file needs the connected device's model as well, so without one the window stops
    // before it opens a chooser.
    void dumpFileWithoutDevice()
    {
        DeviceContext device = FmDialogRig::deviceOf(kenya);
        device.setModel(nullptr);
        FmReadExDialog dialog(rig->host(device, m_out.path()));
        dialog.on_btnParseFmFromFile_clicked();
        QCOMPARE(rig->prompts.shown,
                 QStringList{QStringLiteral("To perform this action, device must be connected to the PC.")});
        QVERIFY(rig->prompts.choosers.isEmpty());
    }
};

// Supplies main() with the QApplication that the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestFmReadExDialog)
#include "tst_fmreadexdialog.moc"
