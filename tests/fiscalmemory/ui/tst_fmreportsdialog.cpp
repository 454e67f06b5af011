// The "FM Report" window against the emulated device through the real link:
// the requests of its choices, the files it writes, the password, the signed
// transfer, Stop, and its country rules and settings.
#include "fmdialogrig.h"
#include "link/linkstate.h"
#include "testsupport/fetchcountry.h"

#include "fiscalmemory/fmio/fmsignedtransfer.h"
#include "fiscalmemory/ui/fmdialogs.h"
#include "fiscalmemory/ui/fmreportsdialog.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
// The serial number and fiscal number set here reappear in the file names the tests expect: "D1"
// opens the name of the text report, and "4000123456" names the Romanian files. Change one and
// those expectations must follow.
CEcrFirmPars modelOf(int modelType, int variant = 0, const char *fiscnum = "4000123456")
{
    CEcrFirmPars m;
    m.modelType = modelType;
    m.variant = variant;
    m.ident.devnum = "D1";
    m.ident.fiscnum = fiscnum;
    return m;
}

// A file that cannot be opened gives the same empty array as an empty file, so compare the result
// with content that is not empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Paths come back relative to root, so a subfolder stays visible in the expected name. The sort is
// needed because QDirIterator promises no order, and the tests compare whole lists.
QStringList filesUnder(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}
}

// The tests share one pattern: set the window's choices, click OK, then compare what the rig
// recorded (commands, request data, prompts, opened files) with the window's texts and the files
// in m_out. Qt Test runs init() and cleanup() around each test function and each data row, so
// commands and prompts never carry over. The stored QSettings are not reset between tests.
class TestFmReportsDialog : public QObject
{
    Q_OBJECT
    std::unique_ptr<FmDialogRig> rig;
    // One folder serves the whole class. init() empties it before each test, because several tests
    // expect an exact list or number of files.
    QTemporaryDir m_out;
    const LinkTimings m_timings = linkTimings(); // in force before the test

    // Uses the current rig, so it may be called only between init() and cleanup(). Reports are
    // directed to m_out.
    DialogHost hostOf(Country country, const CEcrFirmPars &model = modelOf(1))
    {
        return rig->host(FmDialogRig::deviceOf(country, model), m_out.path());
    }

private slots:
    // A QSettings object built without arguments finds its store by these two names, so they must
    // be set before the first window or QSettings is created. They also keep the test's settings
    // in a store of their own.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarTests"));
        QCoreApplication::setApplicationName(QStringLiteral("fmreportsdialog"));
    }
    void init()
    {
        rig = std::make_unique<FmDialogRig>();
        QVERIFY(rig->start());
        // Starts from the timings in force before the test, not from those of the previous one, so
        // only the two fields changed below differ.
        LinkTimings quick = m_timings;
        quick.fmStartPauseMs = 0;
        quick.fmFrameLimitMs = 3000;
        setLinkTimings(quick);
        // Removes the folder itself along with its content, hence the mkpath that follows: the
        // path handed out by hostOf() has to exist again.
        QDir(m_out.path()).removeRecursively();
        QDir().mkpath(m_out.path());
    }
    // The timings are restored here and not at the end of a test, because a failed QVERIFY or
    // QCOMPARE returns from the test function at once, while cleanup() still runs.
    void cleanup()
    {
        setLinkTimings(m_timings);
        rig.reset();
    }

    // The commands each choice sends, in order, with their data.
    void requestsOfTheChoices_data()
    {
        // The range column also selects the criterion: "dates" is a fixed pair of dates, a text
        // with a slash is month/year, and anything else is from-to by number. The commands column
        // holds the whole sequence sent, the data column only the data of its last command.
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("range");
        QTest::addColumn<bool>("summary");
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<bool>("payments");
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<QByteArray>("data");
        // Reading to a file puts 0x99 before the report command; the printed rows below go without
        // it.
        QTest::newRow("numbers, detailed, to a file")
            << 6 << 0 << "5-7" << false << true << false << QList<int>{0x99, 0x49} << QByteArray("5,7");
        // Summary instead of detailed changes the command from 0x49 to 0x5F, while the data stays
        // the same.
        QTest::newRow("numbers, summary, to a file")
            << 6 << 0 << "5-7" << true << true << false << QList<int>{0x99, 0x5F} << QByteArray("5,7");
        QTest::newRow("numbers, printed")
            << 6 << 0 << "5-7" << false << false << false << QList<int>{0x49} << QByteArray("5,7");
        // The only row with variant 1, and the only one where the payments box is expected to
        // show. Ticking it appends ",PAY" to the range.
        QTest::newRow("payments") << 6 << 1 << "1-10" << true << true << true << QList<int>{0x99, 0x5F}
                                  << QByteArray("1,10,PAY");
        // Dates travel as ddMMyy, so 1 to 31 January 2024 becomes "010124,310124". A summary by
        // date has its own command, 0x4F.
        QTest::newRow("dates, summary, Romania")
            << 9 << 0 << "dates" << true << true << false << QList<int>{0x99, 0x4F} << QByteArray("010124,310124");
        // A month is sent as its first and last day. 2024 is a leap year, so "2/2024" has to end
        // on the 29th: "010224,290224".
        QTest::newRow("February by month")
            << 6 << 0 << "2/2024" << false << false << false << QList<int>{0x5E} << QByteArray("010224,290224");
    }
    void requestsOfTheChoices()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(QString, range);
        QFETCH(bool, summary);
        QFETCH(bool, toFile);
        QFETCH(bool, payments);
        QFETCH(QList<int>, commands);
        QFETCH(QByteArray, data);
        FmReportsDialog dialog(hostOf(country, modelOf(3, variant)));
        // The order of the branches matters little, as the three forms do not overlap: "2/2024"
        // splits at the slash into month "2" and year "2024", "5-7" at the hyphen into "5" and
        // "7".
        if (range == QLatin1String("dates")) {
            dialog.radioDate->setChecked(true);
            dialog.dateBeg->setDate(QDate(2024, 1, 1));
            dialog.dateEnd->setDate(QDate(2024, 1, 31));
        } else if (range.contains(QLatin1Char('/'))) {
            dialog.radioMonth->setChecked(true);
            // findText gives -1 for a text that is not in the list, and index -1 clears the
            // selection. The row therefore relies on the window offering both month "2" and year
            // "2024".
            dialog.comboMonth->setCurrentIndex(dialog.comboMonth->findText(range.section('/', 0, 0)));
            dialog.comboYear->setCurrentIndex(dialog.comboYear->findText(range.section('/', 1)));
        } else {
            dialog.radioNumber->setChecked(true);
            dialog.editFrom->setText(range.section('-', 0, 0));
            dialog.editTo->setText(range.section('-', 1));
        }
        (summary ? dialog.radioShort : dialog.radioFull)->setChecked(true);
        (toFile ? dialog.radioReadToFile : dialog.radioPrintOnDevice)->setChecked(true);
        // isHidden() is asked because the test never shows the window: isVisible() would be false
        // for every child. The check precedes setChecked so that it sees the state the window
        // chose itself.
        QCOMPARE(!dialog.checkPrintPaymentsData->isHidden(), payments);
        dialog.checkPrintPaymentsData->setChecked(payments);
        // The checks follow directly, so the whole exchange with the device has to be over when
        // click() returns.
        dialog.btnOK->click();
        // The full list is compared, so an extra, missing or reordered command fails the row.
        QCOMPARE(rig->commands(), commands);
        QCOMPARE(rig->requests(commands.last()), QList<QByteArray>{data});
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
        // The result box stays empty for a printed report and holds a message only for one read to
        // a file.
        QCOMPARE(dialog.lineEditResult->toPlainText().isEmpty(), !toFile);
        QVERIFY(dialog.btnOK->isEnabled());
    }

    // What the main window's "Read FM" and "FM Report" call: the window,
    // modal over the main window, and nothing sent until the user acts.
    void windowOpensEachDialog()
    {
        // Both windows are opened through the functions the program calls, not constructed here,
        // so the class and the parent are those a user would get.
        const DialogHost host = hostOf(Country::Bulgaria);
        const ModalShown read = modalShownBy([&] { runFmReadDialog(host); });
        QCOMPARE(read.className, QStringLiteral("FmReadExDialog"));
        QCOMPARE(read.parent, &rig->window);
        const ModalShown reports = modalShownBy([&] { runFmReportsDialog(host); });
        QCOMPARE(reports.className, QStringLiteral("FmReportsDialog"));
        QCOMPARE(reports.parent, &rig->window);
        // Checked after both windows, so neither of them may have sent anything.
        QVERIFY(rig->commands().isEmpty());
    }

    // After every run the status line tells how it ended, as the status label
    // does: a report the device refused, printed or read, included.
    void statusLineTellsTheOutcome_data()
    {
        // The password column tells a null string from a typed one: null leaves the rig's prompt
        // untouched, which in the row for country 8 counts as the user cancelling.
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("range");
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("result");
        QTest::newRow("printed") << 6 << "5-7" << false << QString() << " OK"
                                 << "";
        QTest::newRow("read to a file") << 6 << "5-7" << true << QString() << " OK"
                                        << "TXT is read successfully.";
        // The device refuses a range that ends before it begins.
        QTest::newRow("refused, printed")
            << 6 << "7-5" << false << QString() << " Operation failed: Status [A18080808080]"
            << "";
        // The same refusal as in the printed row gives the same status, but here the result box
        // also reports the failed reading.
        QTest::newRow("refused, to a file")
            << 6 << "7-5" << true << QString() << " Operation failed: Status [A18080808080]"
            << "Reading FM from device failed.";
        QTest::newRow("wrong password") << 8 << "5-7" << false << "1234"
                                        << " Operation failed: Status [A08080C28080]"
                                        << "";
        // This status has no leading blank, unlike the others. The texts are compared exactly, so
        // the difference matters.
        QTest::newRow("password cancelled") << 8 << "5-7" << false << QString() << "Canceled"
                                            << "";
    }
    void statusLineTellsTheOutcome()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QString, range);
        QFETCH(bool, toFile);
        QFETCH(QString, password);
        QFETCH(QString, status);
        QFETCH(QString, result);
        // The device holds a password in every row, yet the rows for country 6 type none and still
        // get their report or the refusal of its range.
        rig->memory->setPassword("4711");
        if (!password.isNull())
            rig->prompts.typedPassword = password;
        FmReportsDialog dialog(hostOf(country));
        dialog.radioNumber->setChecked(true);
        dialog.editFrom->setText(range.section('-', 0, 0));
        dialog.editTo->setText(range.section('-', 1));
        dialog.radioFull->setChecked(true);
        (toFile ? dialog.radioReadToFile : dialog.radioPrintOnDevice)->setChecked(true);
        dialog.btnOK->click();
        QCOMPARE(dialog.labelStatus->text(), status);
        // The title repeats the status without its leading blank: " OK" becomes "OK".
        QCOMPARE(dialog.labelTitle->text(), status.trimmed());
        QCOMPARE(dialog.lineEditResult->toPlainText(), result);
        // The condition covers the whole "toFile and OK" pair: one file for a successful reading,
        // none for a printed, refused or cancelled report.
        QCOMPARE(filesUnder(m_out.path()).size(), toFile && status == QLatin1String(" OK") ? 1 : 0);
        QVERIFY(dialog.btnOK->isEnabled());
    }

    // Romania by template: the day of this month to the same day a month on.
    void romanianTemplate()
    {
        FmReportsDialog dialog(hostOf(Country::Romania));
        QVERIFY(dialog.radioTemplate->isEnabled());
        // click() is used where the window's reaction matters, since it emits clicked() as a
        // user's press does; setChecked() does not.
        dialog.radioTemplate->click();
        QVERIFY(dialog.comboTemplate->isEnabled());
        dialog.comboTemplate->setCurrentIndex(dialog.comboTemplate->findText(QStringLiteral("15")));
        dialog.radioSimple->click();
        dialog.radioFull->setChecked(true);
        dialog.radioPrintOnDevice->setChecked(true);
        dialog.btnOK->click();
        const QDate today = QDate::currentDate();
        // Day 15 exists in every month, so the date is valid whenever the test runs and
        // addMonths() never has to shorten it. In December 2024 the data would be "151224,150125".
        const QDate from(today.year(), today.month(), 15);
        const QByteArray data = from.toString(QStringLiteral("ddMMyy")).toLatin1() + ','
            + from.addMonths(1).toString(QStringLiteral("ddMMyy")).toLatin1();
        QCOMPARE(rig->requests(0x5E), QList<QByteArray>{data});
        // Exactly one command: the detailed report by date, with no 0x99 before it because it is
        // printed.
        QCOMPARE(rig->commands(), QList<int>{0x5E});
    }

    // A text report: its file under the default name, the device's marked lines, the file opened.
    void textReportFile()
    {
        FmReportsDialog dialog(hostOf(Country::Bulgaria));
        dialog.radioNumber->setChecked(true);
        dialog.editFrom->setText(QStringLiteral("5"));
        dialog.editTo->setText(QStringLiteral("7"));
        dialog.radioFull->setChecked(true);
        dialog.radioReadToFile->setChecked(true);
        dialog.btnOK->click();
        const QStringList files = filesUnder(m_out.path());
        // Must come before first() is used: on an empty list this check ends the test.
        QCOMPARE(files.size(), 1);
        // The pattern is anchored and \w does not match a slash, so it also proves that the file
        // lies directly in the output folder. The range 5 to 7 closes the name as "Doc5_to_7".
        QVERIFY2(QRegularExpression(QStringLiteral("^D1_\\w*_FM_\\d{8}_\\d{6}_Doc5_to_7\\.TXT$"))
                     .match(files.first())
                     .hasMatch(),
                 qPrintable(files.first()));
        const QByteArray text = fileBytes(m_out.filePath(files.first()));
        // The file has to begin with the UTF-8 byte order mark.
        QVERIFY(text.startsWith("\xEF\xBB\xBF"));
        // Report 6 lies inside the range 5 to 7, so its heading shows that the content arrived and
        // not just the ends.
        QVERIFY(text.contains("DAILY REPORT 6"));
        QVERIFY(!text.contains("-----"));
        QCOMPARE(dialog.lineEditResult->toPlainText(), QStringLiteral("TXT is read successfully."));
        QCOMPARE(rig->prompts.opened, QList<QUrl>{QUrl::fromLocalFile(m_out.filePath(files.first()))});
    }

    // The folder name carries the range padded to six digits, 1 to 3 giving N_000001_000003, and
    // the file is named by the fiscal number. Unlike the text report, this file is not opened
    // afterwards.
    void romanianReportInItsFolder()
    {
        FmReportsDialog dialog(hostOf(Country::Romania));
        dialog.radioNumber->setChecked(true);
        dialog.editFrom->setText(QStringLiteral("1"));
        dialog.editTo->setText(QStringLiteral("3"));
        dialog.radioSimple->setChecked(true);
        dialog.radioReadToFile->setChecked(true);
        dialog.btnOK->click();
        QCOMPARE(filesUnder(m_out.path()), QStringList{QStringLiteral("N_000001_000003/4000123456.MF")});
        QCOMPARE(dialog.lineEditResult->toPlainText(), QStringLiteral("MF is read successfully."));
        QVERIFY(rig->prompts.opened.isEmpty());
    }

    // Armenia, Georgia and Kazakhstan: the password first, never in the log; cancelled, nothing goes out.
    void passwordFirst()
    {
        rig->memory->setPassword("4711");
        rig->prompts.typedPassword = QStringLiteral("4711");
        FmReportsDialog dialog(hostOf(Country::Georgia));
        dialog.radioNumber->setChecked(true);
        dialog.editFrom->setText(QStringLiteral("1"));
        dialog.editTo->setText(QStringLiteral("2"));
        dialog.radioFull->setChecked(true);
        dialog.btnOK->click();
        // 0xC0 goes out before the report command. No 0x99 follows although the test leaves the
        // output choice alone, so the report was printed. The extra parentheses keep the comma in
        // the braces from splitting the macro's arguments.
        QCOMPARE(rig->commands(), (QList<int>{0xC0, 0x49}));
        QCOMPARE(rig->memory->lastPassword(), QByteArray("4711"));
        // Without this check an empty log would let the next one pass for nothing.
        QVERIFY(!rig->logged.isEmpty());
        QVERIFY(!rig->logged.join('\n').contains(QStringLiteral("4711")));
    }

    void wrongPassword()
    {
        rig->memory->setPassword("4711");
        rig->prompts.typedPassword = QStringLiteral("1234");
        FmReportsDialog dialog(hostOf(Country::Kazakhstan));
        dialog.radioNumber->setChecked(true);
        dialog.radioReadToFile->setChecked(true);
        dialog.btnOK->click();
        // A rejected password ends the run: neither 0x99 nor a report command may follow 0xC0.
        QCOMPARE(rig->commands(), QList<int>{0xC0});
        QCOMPARE(rig->prompts.shown, QStringList{QStringLiteral("Wrong Password.")});
    }

    // No password is given to the rig's prompt, which counts as cancelling. The prompt must appear
    // exactly once, and OK must be usable again afterwards.
    void cancelledPasswordSendsNothing()
    {
        FmReportsDialog dialog(hostOf(Country::Armenia));
        dialog.radioNumber->setChecked(true);
        dialog.btnOK->click();
        QCOMPARE(rig->prompts.passwordsAsked, 1);
        QVERIFY(rig->commands().isEmpty());
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral("Canceled"));
        QVERIFY(dialog.btnOK->isEnabled());
    }

    // The combination is rejected with a message before anything reaches the device.
    void shaOnlyByNumber()
    {
        FmReportsDialog dialog(hostOf(Country::Romania));
        dialog.radioDate->setChecked(true);
        dialog.radioSHA->setChecked(true);
        dialog.btnOK->click();
        QCOMPARE(rig->prompts.shown,
                 QStringList{QStringLiteral("The 'SHA' option works only if 'By number'' criteria is selected.")});
        QVERIFY(rig->commands().isEmpty());
    }

    // An empty start number is caught before the first command. The status line names the input
    // error, and the result box stays empty because no reading began.
    void unusableNumberIsInputError()
    {
        FmReportsDialog dialog(hostOf(Country::Bulgaria));
        dialog.radioNumber->setChecked(true);
        dialog.editFrom->clear();
        dialog.radioReadToFile->setChecked(true);
        dialog.btnOK->click();
        QVERIFY(rig->commands().isEmpty());
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" Input error"));
        QVERIFY(dialog.lineEditResult->toPlainText().isEmpty());
    }

    // Signed files by XML (Romania): each arrives whole under its name.
    void signedFiles()
    {
        // The two files differ in length (700 and 5100 bytes) and in content, so a mixed-up,
        // shortened or joined file cannot equal the expected one.
        const QByteArray first(700, 'a'), second = QByteArray(5000, '~') + QByteArray(100, '|');
        rig->memory->setSignedFiles({{1, first}, {2, second}});
        FmReportsDialog dialog(hostOf(Country::Romania));
        dialog.radioNumber->setChecked(true);
        dialog.editFrom->setText(QStringLiteral("1"));
        dialog.editTo->setText(QStringLiteral("2"));
        // Choosing XML has a side effect: the window switches to reading to a file and locks
        // printing, as the next two checks confirm.
        dialog.radioXML->click();
        QVERIFY(dialog.radioReadToFile->isChecked());
        QVERIFY(!dialog.radioPrintOnDevice->isEnabled());
        dialog.btnOK->click();
        // One request covers the whole range, with ",SignRep" after the numbers, and yields both
        // files. Their names carry the report number padded to four digits.
        QCOMPARE(rig->requests(0x49), QList<QByteArray>{"1,2,SignRep"});
        QCOMPARE(filesUnder(m_out.path()), (QStringList{"4000123456_Z_0001.p7b", "4000123456_Z_0002.p7b"}));
        QCOMPARE(fileBytes(m_out.filePath(QStringLiteral("4000123456_Z_0002.p7b"))), second);
        QCOMPARE(dialog.lineEditResult->toPlainText(), QStringLiteral("XML is read successfully."));
    }

    // A report onto the device's card (chosen by the settings alone): the
    // device's answer is awaited, no file is written, and the window says
    // where the report went.
    void sdCardReport()
    {
        FmReportsDialog dialog(hostOf(Country::Romania));
        dialog.radioNumber->setChecked(true);
        dialog.editFrom->setText(QStringLiteral("1"));
        dialog.editTo->setText(QStringLiteral("2"));
        dialog.radioSDcard->click();
        dialog.btnOK->click();
        // The command is the usual detailed one by number; only the ",SDCard" suffix sends the
        // report to the card.
        QCOMPARE(rig->requests(0x49), QList<QByteArray>{"1,2,SDCard"});
        QVERIFY(filesUnder(m_out.path()).isEmpty());
        QCOMPARE(dialog.lineEditResult->toPlainText(),
                 QStringLiteral("The report is written to the SD card of the device."));
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    }

    // Stop while the device streams the report: 201, and no file.
    void stopWhileStreaming()
    {
        // At 9600 baud the range 1 to 200 takes long enough for Stop to arrive while data is still
        // coming. At full speed the report could be finished first.
        EmulatorFaults paced;
        paced.baud = 9600;
        rig->port.device.setFaults(paced);
        FmReportsDialog dialog(hostOf(Country::Bulgaria));
        dialog.radioNumber->setChecked(true);
        dialog.editFrom->setText(QStringLiteral("1"));
        dialog.editTo->setText(QStringLiteral("200"));
        dialog.radioFull->setChecked(true);
        dialog.radioReadToFile->setChecked(true);
        // Has to be set up before OK is clicked, because that click returns only when the run has
        // ended. It waits for the report request and more than three XONs, so Stop falls inside
        // the stream and not before it.
        whenever(
            &dialog, [&] { return rig->requests(0x49).size() == 1 && rig->port.device.xonCount() > 3; },
            [&] { dialog.btnStop->click(); });
        dialog.btnOK->click();
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
        QCOMPARE(dialog.lineEditResult->toPlainText(), QStringLiteral("Reading FM from device stopped."));
        // The part already received must not be left behind as a file.
        QVERIFY(filesUnder(m_out.path()).isEmpty());
    }

    // Countries other than Bulgaria, Poland and Romania: printed on the device only.
    void countryRules()
    {
        // A stored choice against printing is put in place first, so the window for Tanzania has
        // to show printing selected and locked in spite of it.
        QSettings().setValue(QStringLiteral("Testland/FM/LastUsedPrintOnDevice"), false);
        FmReportsDialog tanzania(hostOf(Country::Tanzania));
        QVERIFY(tanzania.groupBox_Romania->isHidden());
        QVERIFY(tanzania.labelTitle->isHidden());
        QVERIFY(tanzania.editDir->isHidden());
        QVERIFY(tanzania.radioPrintOnDevice->isChecked());
        QVERIFY(!tanzania.radioPrintOnDevice->isEnabled());
        QVERIFY(!tanzania.radioReadToFile->isEnabled());
        QVERIFY(!tanzania.radioTemplate->isEnabled());

        FmReportsDialog bulgaria(hostOf(Country::Bulgaria));
        QVERIFY(bulgaria.radioReadToFile->isChecked());
        QVERIFY(!bulgaria.editDir->isHidden());
        QCOMPARE(bulgaria.editFrom->text(), QStringLiteral("0"));
        // No criterion is selected at first, and the fields of both stay disabled until the user
        // picks one.
        QVERIFY(!bulgaria.radioNumber->isChecked() && !bulgaria.radioDate->isChecked());
        QVERIFY(!bulgaria.editFrom->isEnabled() && !bulgaria.dateBeg->isEnabled());
        QCOMPARE(bulgaria.dateBeg->date(), QDate::currentDate());
        QCOMPARE(bulgaria.comboYear->currentText(), QString::number(QDate::currentDate().year()));
        QVERIFY(bulgaria.radioShort->isChecked());
        QVERIFY(bulgaria.radioSDcard->isHidden());
        QCOMPARE(bulgaria.outputFolder(), m_out.path());
    }

    // The first window is closed with Cancel, so the choices must be kept without a report having
    // been run. The inner block destroys it before the second window is built.
    void settingsComeBack()
    {
        {
            FmReportsDialog dialog(hostOf(Country::Romania));
            dialog.radioTemplate->setChecked(true);
            dialog.radioXML->click();
            dialog.radioFull->setChecked(true);
            dialog.btnCancel->click();
        }
        FmReportsDialog again(hostOf(Country::Romania));
        QVERIFY(again.radioTemplate->isChecked());
        QVERIFY(again.radioXML->isChecked());
        // Not set directly in the first window: reading to a file and the locked printing follow
        // from XML, and must be in force again after the choice is restored.
        QVERIFY(again.radioReadToFile->isChecked());
        QVERIFY(!again.radioPrintOnDevice->isEnabled());
        QVERIFY(again.radioFull->isChecked());
        // The template list must be enabled from the restored choice alone, as nothing has been
        // clicked in this window.
        QVERIFY(again.comboTemplate->isEnabled());
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestFmReportsDialog)
#include "tst_fmreportsdialog.moc"
