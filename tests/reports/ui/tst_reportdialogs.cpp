// The report dialogs against our emulated device through the real link:
// what each choice sends, a report read into its named file and opened, a
// failed or stopped report with its real result and no file, 173's long wait.
#include "dialogfixture.h"
#include "testsupport/fetchcountry.h"

#include "reports/ui/articlesrepdialog.h"
#include "reports/ui/dailyrepdialog.h"
#include "reports/ui/deptsrepdialog.h"
#include "reports/ui/opersrepdialog.h"
#include "reports/ui/periodicrepdialog.h"
#include "reports/ui/printdiaginfodialog.h"
#include "reports/ui/reportactions.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

using fixture::clickAll;
using fixture::fileBytes;

namespace {

// Names the dialog a data row is about, so one test body can serve five dialog classes. A new
// value needs a case in make(), or its rows get a null dialog.
enum class Kind { Articles, Operators, Departments, Daily, Periodic };

// The caller owns the dialog and sees it only as a QDialog, so the tests that use it reach widgets
// by object name and not through members. The host comes from a DialogDevice, which the callers
// declare first so that it outlives the dialog.
std::unique_ptr<QDialog> make(Kind kind, const DialogHost &host)
{
    switch (kind) {
    case Kind::Articles: return std::make_unique<ArticlesRepDialog>(host);
    case Kind::Operators: return std::make_unique<OpersRepDialog>(host);
    case Kind::Departments: return std::make_unique<DeptsRepDialog>(host);
    case Kind::Daily: return std::make_unique<DailyRepDialog>(host);
    case Kind::Periodic: return std::make_unique<PeriodicRepDialog>(host);
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers
    // that check enum switches can point out a new Kind left without a case.
    return nullptr;
}

// Works for whichever dialog make() built, as long as it has a label with the object name
// "labelStatus": the lookup result is used at once, with no null check.
QString statusOf(QDialog *dialog)
{
    return dialog->findChild<QLabel *>(QStringLiteral("labelStatus"))->text();
}

} // namespace

// QTest::addColumn<Kind> and QFETCH carry values through Qt's metatype system, which this macro
// registers the enum with. It specialises a Qt template, so it has to stand at global scope, after
// the unnamed namespace is closed.
Q_DECLARE_METATYPE(Kind)

class TestReportDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot named with the suffix _data with the slot of the same name without it,
    // and runs the second once per row. Renaming one of a pair without the other breaks the link.
    // Each run builds its own device and dialog, so rows do not depend on one another.
    void choices_data();
    void choices();
    void shownChoices_data();
    void shownChoices();
    void readIntoNamedFile();
    void failedReportLeavesNoFile_data();
    void failedReportLeavesNoFile();
    void stopLeavesNoFile();
    void operatorsPassword();
    void outputFolder();
    void openFolder();
    void dailyAnswerAndStatus();
    void printouts_data();
    void printouts();
    void manualTransferRidesOutTheLongWait();
    void windowOpensEachDialog_data();
    void windowOpensEachDialog();
};

// Each row gives the clicks in order, then the requests expected as "command:data". Reading to a
// file shows up as an extra "153:" before the report's own command; a printed report sends the
// report command alone. The country numbers are turned into Country values by fetchedCountry().
void TestReportDialogs::choices_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("file"); // the kind part of the file's name; "" none

    const QStringList none;
    using L = QStringList;
    // No clicks: a new dialog starts on Z, so OK alone must send "111:Z".
    QTest::newRow("PLU Z, printed") << Kind::Articles << 6 << 0 << none << L{"111:Z"} << "";
    QTest::newRow("PLU X, printed") << Kind::Articles << 6 << 0 << L{"radioRepX"} << L{"111:0"} << "";
    // The report radio is clicked before the destination, because a new dialog has both
    // destination radios disabled. The order matters in the other rows that read to a file too.
    QTest::newRow("PLU X, to a file") << Kind::Articles << 6 << 0 << L{"radioRepX", "radioReadToFile"}
                                      << L{"153:", "111:0"} << "X Report";
    QTest::newRow("PLU all, to a file") << Kind::Articles << 6 << 0 << L{"radioRepAll", "radioReadToFile"}
                                        << L{"153:", "111:1"} << "Print all programmed PLU codes";
    // Going back to Z drops the earlier choice of a file: there is no "153:" and no file name is
    // expected, although radioReadToFile was clicked.
    QTest::newRow("PLU Z after reading chosen")
        << Kind::Articles << 6 << 0 << L{"radioRepX", "radioReadToFile", "radioRepZ"} << L{"111:Z"} << "";
    QTest::newRow("PLU unsold, Ethiopia, printed")
        << Kind::Articles << 20 << 0 << L{"radioRepAll_Unsold"} << L{"111:U"} << "";
    // Unlike the return to Z above, moving from X to the unsold report keeps the file choice, so
    // "153:" is still sent first.
    QTest::newRow("PLU unsold, Ethiopia, to a file")
        << Kind::Articles << 20 << 0 << L{"radioRepX", "radioReadToFile", "radioRepAll_Unsold"} << L{"153:", "111:U"}
        << "Print all unsold PLU codes";
    QTest::newRow("PLU non-taxable, Ethiopia Ondrik")
        << Kind::Articles << 46 << 0 << L{"radioRepAll_NonTaxable"} << L{"111:P"} << "";
    QTest::newRow("PLU sold non-taxable, Ethiopia")
        << Kind::Articles << 20 << 0 << L{"radioRepAll_SoldNonTaxable"} << L{"111:S"} << "";
    // The click on radioReadToFile has no effect for this country's PLU report, so only "111:0"
    // goes out. The limit belongs to this dialog, not the country: the Macedonian departments row
    // further down does read to a file.
    QTest::newRow("PLU X, Macedonia, always printed")
        << Kind::Articles << 7 << 0 << L{"radioRepX", "radioReadToFile"} << L{"111:0"} << "";

    // No clicks are needed, since this country offers only X and has it checked from the start.
    // The command is 105, while the operators Z report in operatorsPassword() uses 104.
    QTest::newRow("operators X, Tanzania") << Kind::Operators << 24 << 0 << none << L{"105:"} << "";
    // X is clicked although it is already checked. Being checked by default does not enable the
    // destination radios, as shownChoices() verifies for this same country; the click is what
    // makes the file choice available.
    QTest::newRow("operators X, Tanzania, to a file")
        << Kind::Operators << 24 << 0 << L{"radioRepX", "radioReadToFile"} << L{"153:", "105:"} << "X Report";
    QTest::newRow("operators X, Kazakhstan") << Kind::Operators << 11 << 0 << L{"radioRepX"} << L{"105:"} << "";

    // The departments dialog sends letters for the periodic reports (Z, X) and digits for the
    // others (0 for X, 1 for all).
    QTest::newRow("departments periodic Z") << Kind::Departments << 6 << 0 << none << L{"165:Z"} << "";
    QTest::newRow("departments periodic X, to a file")
        << Kind::Departments << 6 << 0 << L{"radioRepPerX", "radioReadToFile"} << L{"153:", "165:X"}
        << "Periodic X Report";
    QTest::newRow("departments all, to a file") << Kind::Departments << 6 << 0 << L{"radioRepAll", "radioReadToFile"}
                                                << L{"153:", "165:1"} << "Print all departments";
    QTest::newRow("departments X, printed") << Kind::Departments << 6 << 0 << L{"radioRepX"} << L{"165:0"} << "";
    // The PLU rule holds here too: choosing periodic Z last cancels the file choice made under X.
    QTest::newRow("departments periodic Z after reading chosen")
        << Kind::Departments << 6 << 0 << L{"radioRepX", "radioReadToFile", "radioRepPerZ"} << L{"165:Z"} << "";
    // This country has no periodic radios, so the dialog starts on X and OK alone sends "165:0"
    // where Bulgaria would send "165:Z".
    QTest::newRow("departments, Czech Republic") << Kind::Departments << 14 << 0 << none << L{"165:0"} << "";
    QTest::newRow("departments X, Macedonia, to a file")
        << Kind::Departments << 7 << 0 << L{"radioRepX", "radioReadToFile"} << L{"153:", "165:0"} << "X Report";

    QTest::newRow("daily Z") << Kind::Daily << 6 << 0 << none << L{"69:0"} << "";
    // The articles box is ticked while Z is chosen and then X is clicked. The request is the plain
    // X one, "69:2", so the tick must not carry over into the X report.
    QTest::newRow("daily X") << Kind::Daily << 6 << 0 << L{"checkPrintArticles", "radioRepX"} << L{"69:2"} << "";
    // Both ticks change the command itself, from 69 to 108, and not just its data.
    QTest::newRow("daily Z with articles and operators")
        << Kind::Daily << 6 << 0 << L{"checkPrintArticles", "checkSaveOpersInfo"} << L{"108:0N"} << "";
    QTest::newRow("daily summary, Bulgarian variant 1") << Kind::Daily << 6 << 1 << L{"radioShort"} << L{"69:6"} << "";
    // Passing through X and back to Z must leave the summary choice usable: the result is the same
    // "69:6" as in the row above.
    QTest::newRow("daily summary after X and Z")
        << Kind::Daily << 6 << 1 << L{"radioRepX", "radioRepZ", "radioShort"} << L{"69:6"} << "";
    // Only variant 1 shows radioShort. With variant 0 the click must change nothing, and the plain
    // Z request goes out.
    QTest::newRow("daily summary, another variant") << Kind::Daily << 6 << 0 << L{"radioShort"} << L{"69:0"} << "";
    // Panama shows neither checkbox, so clicking them must not switch the command to 108.
    QTest::newRow("daily, Panama, no options")
        << Kind::Daily << 32 << 0 << L{"checkPrintArticles", "checkSaveOpersInfo"} << L{"69:0"} << "";

    QTest::newRow("periodic Z") << Kind::Periodic << 6 << 0 << none << L{"69:8"} << "";
    QTest::newRow("periodic X") << Kind::Periodic << 6 << 0 << L{"radioRepX"} << L{"69:9"} << "";
}

// Each choice as the device receives it, and the file only where the text was read.
void TestReportDialogs::choices()
{
    QFETCH(Kind, kind);
    const Country country = fetchedCountry("country");
    QFETCH(int, variant);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, sent);
    QFETCH(QString, file);
    fixture::DialogDevice device;
    QVERIFY(device.start());
    // The device is declared before the dialog and so is destroyed after it, which keeps the
    // host's port and prompts alive for as long as the dialog may use them. The model type stays 0
    // for these rows.
    std::unique_ptr<QDialog> dialog = make(kind, device.host(country, 0, variant));
    clickAll(dialog.get(), clicks);
    clickAll(dialog.get(), {"btnOK"});
    // The whole list is compared, so an extra request, a missing "153:" or a wrong order fails the
    // row. The click on OK returns only when the exchange is over, which is why no waiting is
    // needed here.
    QCOMPARE(device.requests(), sent);
    QCOMPARE(statusOf(dialog.get()), QStringLiteral(" OK"));
    const QStringList files = device.files();
    if (file.isEmpty()) {
        QVERIFY(files.isEmpty());
        QVERIFY(device.prompts.opened.isEmpty());
    } else {
        // The count comes first because QCOMPARE leaves the function on failure, so first() below
        // is not called on an empty list.
        QCOMPARE(files.size(), 1);
        // Only the end of the name is checked here, for example "_X Report.TXT";
        // readIntoNamedFile() checks the parts before it.
        QVERIFY2(files.first().endsWith(QLatin1Char('_') + file + QStringLiteral(".TXT")), qPrintable(files.first()));
        QCOMPARE(device.prompts.opened, QList<QUrl>{QUrl::fromLocalFile(device.documents.filePath(files.first()))});
    }
}

// "shown" may be listed in any order, since both sides are sorted before they are compared.
// "checked" names the one button that must be on before anything is clicked.
void TestReportDialogs::shownChoices_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("modelType");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("checked");
    using L = QStringList;
    const L articles = {"radioRepZ", "radioRepX", "radioRepAll"};
    const L ethiopian = {"radioRepAll_NonTaxable", "radioRepAll_SoldNonTaxable", "radioRepAll_Unsold"};
    QTest::newRow("PLU, Bulgaria") << Kind::Articles << 6 << 0 << 0 << articles << "radioRepZ";
    QTest::newRow("PLU, Ethiopia") << Kind::Articles << 20 << 0 << 0 << articles + ethiopian << "radioRepZ";
    QTest::newRow("operators, Bulgaria") << Kind::Operators << 6 << 0 << 0 << L{"radioRepZ", "radioRepX"}
                                         << "radioRepZ";
    QTest::newRow("operators, Tanzania") << Kind::Operators << 24 << 0 << 0 << L{"radioRepX"} << "radioRepX";
    QTest::newRow("departments, Bulgaria")
        << Kind::Departments << 6 << 0 << 0 << L{"radioRepPerZ", "radioRepPerX", "radioRepX", "radioRepAll"}
        << "radioRepPerZ";
    QTest::newRow("departments, Czech Republic")
        << Kind::Departments << 14 << 0 << 0 << L{"radioRepX", "radioRepAll"} << "radioRepX";
    QTest::newRow("daily, Bulgaria") << Kind::Daily << 6 << 0 << 0
                                     << L{"radioRepZ", "radioRepX", "checkPrintArticles", "checkSaveOpersInfo"}
                                     << "radioRepZ";
    // Differs from the row above only in the variant, which is what brings in radioShort and
    // radioFull. The dialog still starts on Z.
    QTest::newRow("daily, Bulgarian variant 1")
        << Kind::Daily << 6 << 0 << 1
        << L{"radioRepZ", "radioRepX", "checkPrintArticles", "checkSaveOpersInfo", "radioShort", "radioFull"}
        << "radioRepZ";
    QTest::newRow("daily, Panama") << Kind::Daily << 32 << 0 << 0 << L{"radioRepZ", "radioRepX"} << "radioRepZ";
}

// A new dialog: the report radios of its country, printed on the device with
// both destination radios off, no folder widgets.
void TestReportDialogs::shownChoices()
{
    QFETCH(Kind, kind);
    const Country country = fetchedCountry("country");
    QFETCH(int, modelType);
    QFETCH(int, variant);
    QFETCH(QStringList, shown);
    QFETCH(QString, checked);
    // The device is not started: which widgets a dialog shows depends on the host's country, model
    // type and variant, and no exchange takes place.
    fixture::DialogDevice device;
    std::unique_ptr<QDialog> dialog = make(kind, device.host(country, modelType, variant));
    // Needed before the loop below, because isVisible() is false for the children of a window that
    // has not been shown.
    dialog->show();
    QStringList visible;
    // The names from the different dialogs together. A name the dialog does not have is skipped,
    // so one list serves each kind, and a widget that exists but is hidden counts as not shown. A
    // choice added to a dialog has to be added here as well, or the comparison will not notice it.
    for (const char *name : {"radioRepZ", "radioRepX", "radioRepAll", "radioRepAll_NonTaxable",
                             "radioRepAll_SoldNonTaxable", "radioRepAll_Unsold", "radioRepPerZ", "radioRepPerX",
                             "checkPrintArticles", "checkSaveOpersInfo", "radioShort", "radioFull"}) {
        auto *w = dialog->findChild<QAbstractButton *>(QLatin1String(name));
        if (w && w->isVisible())
            visible << QLatin1String(name);
    }
    std::sort(shown.begin(), shown.end());
    std::sort(visible.begin(), visible.end());
    QCOMPARE(visible, shown);
    QVERIFY(dialog->findChild<QAbstractButton *>(checked)->isChecked());
    auto *print = dialog->findChild<QRadioButton *>(QStringLiteral("radioPrintOnDevice"));
    auto *read = dialog->findChild<QRadioButton *>(QStringLiteral("radioReadToFile"));
    // Dialogs without destination radios skip this block. Where they exist, they are disabled even
    // if the default report is X, as for operators in Tanzania.
    if (print) {
        QVERIFY(print->isChecked() && !print->isEnabled());
        QVERIFY(!read->isChecked() && !read->isEnabled());
        QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("editDir"))->isVisible());
    }
}

// The marked lines of the report text, UTF-8 with a byte-order mark, under
// the device's number, model, country, date and time and the radio's text.
void TestReportDialogs::readIntoNamedFile()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    // A marked line is a number, a tab, a letter, a tab and the text. The third line lacks that
    // form and must be missing from the file. The "B" line has three spaces between its words,
    // which the file widens.
    device.reports->setReportText(111,
                                  {"0000001\tN\tPLU REPORT X\r\n", "0000002\tB\tTOTAL   30.00\r\n",
                                   "---- not marked ----\r\n", "0000003\tN\tEND\r\n"});
    ArticlesRepDialog dialog(device.host(Country::Tanzania));
    dialog.show();
    dialog.radioRepX->click();
    dialog.radioReadToFile->click();
    QVERIFY(dialog.editDir->isVisible());
    // With no folder remembered in the settings, the documents folder is the starting one;
    // outputFolder() covers the remembered ones.
    QCOMPARE(dialog.editDir->text(), device.documents.path());
    dialog.btnOK->click();
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    const QString path = dialog.lastReport().filePath;
    // The date and time are matched as eight and six digits, since the clock moves between the
    // read and the check. The folder is escaped because a path can contain characters that mean
    // something in a pattern.
    QVERIFY2(QRegularExpression(QRegularExpression::escape(device.documents.path())
                                + QStringLiteral("/QT000123_QR-FP55_TZ_\\d{8}_\\d{6}_X Report\\.TXT"))
                 .match(path)
                 .hasMatch(),
             qPrintable(path));
    // The number and letter columns are gone. "TOTAL" and "30.00" are pushed to the two edges of a
    // 32-character line: 5 + 22 + 5 = 32. The "N" lines keep their text as it came.
    QCOMPARE(fileBytes(path),
             QByteArray("\xEF\xBB\xBF"
                        "PLU REPORT X\r\n"
                        "TOTAL"
                        + QByteArray(22, ' ')
                        + "30.00\r\n"
                          "END\r\n"));
    QCOMPARE(device.prompts.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QVERIFY(dialog.btnOK->isEnabled() && dialog.btnCancel->isEnabled());
    // The bar is back to an ordinary range; a maximum of 0 is how Qt shows a bar that is busy
    // without a known length.
    QCOMPARE(dialog.progressBar->maximum(), 100);
    // Both requests of the read are in the day's log, and the read after them.
    QCOMPARE(device.logged,
             (QStringList{"ArticlesRepDialog: 153 \"\" -> 0", "ArticlesRepDialog: 111 \"0\" -> 0",
                          "ArticlesRepDialog: 111 \"0\" to a file -> 0"}));
}

void TestReportDialogs::failedReportLeavesNoFile_data()
{
    QTest::addColumn<int>("refused");
    QTest::newRow("report refused") << 111;
    QTest::newRow("153 refused") << 153;
}

// The device's refusal is what the status line says; nothing is written or opened.
void TestReportDialogs::failedReportLeavesNoFile()
{
    QFETCH(int, refused);
    fixture::DialogDevice device;
    QVERIFY(device.start());
    // Both rows must end in the same status bytes. For 111 the emulator builds them from the code
    // 7, seen as 87 in the fourth byte; for 153 the handler returns them directly.
    if (refused == 153) {
        device.port.device.setHandler(153, [](const QByteArray &) {
            EmulatorReply r;
            r.status = QByteArray::fromHex("A08080878080");
            return r;
        });
    } else {
        device.reports->setRefusal(refused, 7);
    }
    ArticlesRepDialog dialog(device.host(Country::Bulgaria));
    clickAll(&dialog, {"radioRepX", "radioReadToFile", "btnOK"});
    // A refused 153 does not end the sequence: 111 is still sent, yet the status line must report
    // the refusal and no file may be left.
    QCOMPARE(device.requests(), (QStringList{"153:", "111:0"}));
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" Operation failed: Status [A08080878080]"));
    QVERIFY(device.files().isEmpty());
    QVERIFY(device.prompts.opened.isEmpty());
    // The status button decodes the bytes of the refusal.
    dialog.getLastError->click();
    QCOMPARE(device.prompts.statusShown, QList<QByteArray>{QByteArray::fromHex("A08080878080")});
}

// Closing the window while the text streams in ends the read: " User break", no file.
void TestReportDialogs::stopLeavesNoFile()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    QList<QByteArray> text;
    // About 7,900 bytes in all, some eight seconds at 9600 baud with ten bits to a byte. That
    // leaves ample time to close the window in the middle of the text.
    for (int i = 1; i <= 400; ++i)
        text << QByteArray::number(i).rightJustified(7, '0') + "\tN\tLINE " + QByteArray::number(i) + "\r\n";
    device.reports->setReportText(165, text);
    EmulatorFaults paced;
    paced.baud = 9600;
    device.port.device.setFaults(paced);
    DeptsRepDialog dialog(device.host(Country::Bulgaria));
    dialog.show();
    clickAll(&dialog, {"radioRepAll", "radioReadToFile"});
    // Closed once the text streams in (the link has asked for a second line),
    // however slowly the machine got there.
    QTimer streaming;
    streaming.setInterval(10);
    // Runs inside the click on OK below, while the dialog waits for the device and events are
    // still handled. Until the link has asked for more text it does nothing and tries again at the
    // next tick.
    QObject::connect(&streaming, &QTimer::timeout, &dialog, [&] {
        if (device.port.device.xonCount() == 0)
            return;
        // Stopped before closing, so that a later tick cannot close the dialog a second time.
        streaming.stop();
        // The OK button must be off during a read, so a second report cannot be started over the
        // first. A failure here leaves only the lambda, not the test function.
        QVERIFY(!dialog.btnOK->isEnabled());
        dialog.close();
    });
    // Has to start before the click: click() does not return until the read has ended, and by then
    // there would be nothing left to stop.
    streaming.start();
    dialog.btnOK->click();
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
    QVERIFY(device.files().isEmpty());
    QVERIFY(device.prompts.opened.isEmpty());
    // The link state is not a member of the dialog, so a stop request left set would outlive it.
    QVERIFY(!linkState().stopRequested());
}

// The Z report asks for the password once the port is open; the log never holds it.
void TestReportDialogs::operatorsPassword()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    OpersRepDialog dialog(device.host(Country::Bulgaria));
    device.prompts.typedPassword = QStringLiteral("1234");
    dialog.btnOK->click();
    QCOMPARE(device.requests(), QStringList{"104:0,1234"});
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    // An empty password is an answer: the optional holds an empty string and the request goes out
    // as "104:0,". The reset() further down leaves the optional without a value, which stands for
    // a closed prompt.
    device.prompts.typedPassword = QString();
    dialog.btnOK->click();
    // requests() gives what has arrived since the previous call, so this list holds the second
    // report only, and the check after the closed prompt finds it empty.
    QCOMPARE(device.requests(), QStringList{"104:0,"});
    // A closed prompt sends nothing, and the day's log names only the two
    // reports that went out.
    device.prompts.typedPassword.reset();
    dialog.btnOK->click();
    QVERIFY(device.requests().isEmpty());
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral("Canceled"));
    // Asked once for each click, including the canceled one: a password is not kept from one
    // report to the next.
    QCOMPARE(device.prompts.passwordsAsked, 3);
    QCOMPARE(device.logged,
             (QStringList{"OpersRepDialog: 104 (data not logged) -> 0", "OpersRepDialog: 104 (data not logged) -> 0"}));
    // A wrong password is the device's refusal.
    device.reports->setOperatorPassword("4321");
    device.prompts.typedPassword = QStringLiteral("1234");
    dialog.btnOK->click();
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" Operation failed: Status [A08080C28080]"));
}

// The folder: remembered by the fiscal-memory readers, else by the journal
// reader, else the documents folder; one chosen here takes the files.
void TestReportDialogs::outputFolder()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    {
        QSettings s;
        s.setValue(QStringLiteral("Tanzania/Ejt/LastUsedFolder"), QStringLiteral("/journal/folder"));
    }
    {
        ArticlesRepDialog dialog(device.host(Country::Tanzania));
        QCOMPARE(dialog.outputFolder(), QStringLiteral("/journal/folder"));
    }
    // Both keys are set now, and the dialog built next must prefer this one to the journal folder.
    QSettings().setValue(QStringLiteral("Tanzania/FMx/LastUsedFolder"), QStringLiteral("/fm/folder"));
    ArticlesRepDialog dialog(device.host(Country::Tanzania));
    QCOMPARE(dialog.editDir->text(), QStringLiteral("/fm/folder"));

    QTemporaryDir chosen;
    device.prompts.chosenPaths = {chosen.path()};
    dialog.btnDir->click();
    QCOMPARE(device.prompts.choosers.size(), 1);
    QCOMPARE(device.prompts.choosers.first().kind, ChooserRequest::Folder);
    // The chooser has to open at the folder currently shown, not at the documents folder.
    QCOMPARE(device.prompts.choosers.first().start, QStringLiteral("/fm/folder"));
    QCOMPARE(dialog.editDir->text(), chosen.path());
    clickAll(&dialog, {"radioRepX", "radioReadToFile", "btnOK"});
    QCOMPARE(QDir(chosen.path()).entryList(QDir::Files).size(), 1);
    // The slash is part of the comparison, so a neighbouring folder whose name merely begins the
    // same way would not pass.
    QVERIFY(dialog.lastReport().filePath.startsWith(chosen.path() + QLatin1Char('/')));
    // Nothing of it is remembered here.
    QCOMPARE(QSettings().value(QStringLiteral("Tanzania/FMx/LastUsedFolder")).toString(), QStringLiteral("/fm/folder"));
}

void TestReportDialogs::openFolder()
{
    fixture::DialogDevice device;
    OpersRepDialog dialog(device.host(Country::Tanzania));
    dialog.editDir->setText(device.documents.path());
    dialog.pushButtonOpenDir->click();
    QCOMPARE(device.prompts.opened, QList<QUrl>{QUrl::fromLocalFile(device.documents.path())});
    // A relative name. The message expected below has it made absolute from the current directory.
    dialog.editDir->setText(QStringLiteral("no/such/folder"));
    dialog.pushButtonOpenDir->click();
    QCOMPARE(device.prompts.shown,
             QStringList{QDir::current().absoluteFilePath(QStringLiteral("no/such/folder"))
                         + QStringLiteral(" not exist.")});
    // Still the one folder from the first click: a missing folder brings up the message and is not
    // handed on to be opened.
    QCOMPARE(device.prompts.opened.size(), 1);
}

// The daily report shows the device's answer; a status error still shows it.
void TestReportDialogs::dailyAnswerAndStatus()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    device.port.device.setHandler(69, [](const QByteArray &) {
        EmulatorReply r;
        // The length is given because the data contains a zero byte, at which a plain C string
        // would end: 12 characters, the zero and 4 more make 17. The title must show only the 12
        // before the zero.
        r.data = QByteArray("0001,2345.60\0junk", 17);
        r.status = QByteArray::fromHex("A08080D28080");
        return r;
    });
    DailyRepDialog dialog(device.host(Country::Bulgaria));
    dialog.btnOK->click();
    QCOMPARE(dialog.labelTitle->text(), QStringLiteral("0001,2345.60"));
    QVERIFY(dialog.labelStatus->text().endsWith(QStringLiteral("[A08080D28080]")));
    QVERIFY(dialog.checkPrintArticles->isEnabled());
    dialog.radioRepX->click();
    dialog.btnOK->click();
    // Checked after a finished report, so the end of the run must not switch the two boxes back on
    // while X is chosen.
    QVERIFY(!dialog.checkPrintArticles->isEnabled() && !dialog.checkSaveOpersInfo->isEnabled());
}

void TestReportDialogs::printouts_data()
{
    QTest::addColumn<rep::Printout>("printout");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("diagnostic") << rep::Printout::DiagnosticInfo << "71:"
                                << "Print Diagnostic Info"
                                << "Print";
    QTest::newRow("tax rates") << rep::Printout::CurrentTaxRates << "176:"
                               << "Print Current Tax Rates"
                               << "Print";
    // This entry and the next share command 173 and differ only in their data, so the command
    // number alone does not identify an entry.
    QTest::newRow("manual transfer") << rep::Printout::ManualTransfer << "173:1853"
                                     << "Send Manual Transfer"
                                     << "Print";
    QTest::newRow("verify") << rep::Printout::VerifyParameters << "173:110"
                            << "Verify Device's Parameters/Blue Tooth"
                            << "OK";
    QTest::newRow("reset passwords") << rep::Printout::ResetPasswords << "229:"
                                     << "Reset Passwords"
                                     << "OK";
}

// The five entries of the main window: each its command and data, title and button.
void TestReportDialogs::printouts()
{
    QFETCH(rep::Printout, printout);
    QFETCH(QString, sent);
    fixture::DialogDevice device;
    QVERIFY(device.start());
    const rep::PrintoutEntry e = rep::printoutEntry(printout);
    PrintDiagInfoDialog dialog(device.host(Country::Bulgaria), e.command, QString::fromLatin1(e.data),
                               QString::fromLatin1(e.title), QString::fromLatin1(e.button));
    QTEST(dialog.windowTitle(), "title");
    QTEST(dialog.btnOK->text(), "button");
    dialog.btnOK->click();
    QCOMPARE(device.requests(), QStringList{sent});
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    // No device selected: nothing is sent.
    PrintDiagInfoDialog idle(device.host(Country::Bulgaria, 0, 0, false), e.command, QString::fromLatin1(e.data),
                             QString(), QString());
    QCOMPARE(idle.windowTitle(), QString());
    idle.btnOK->click();
    QVERIFY(device.requests().isEmpty());
}

// 173 rides out busy bytes past the normal limit; 71 stops at it.
void TestReportDialogs::manualTransferRidesOutTheLongWait()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    // A long wait well past twice the normal one, so a loaded machine still tells them apart.
    LinkTimings t = linkTimings();
    // Ten times the normal limit, while the busy time set below is only twice that limit: past the
    // one and well short of the other. With a limit of 500 ms, the device would send 100 busy
    // bytes 10 ms apart, 1000 ms in all, against a long limit of 5000 ms.
    t.busyLongMs = 10 * t.busyMs;
    setLinkTimings(t);
    EmulatorFaults busy;
    busy.synIntervalMs = 10;
    busy.synBefore = (t.busyMs * 2) / busy.synIntervalMs;
    device.port.device.setFaults(busy);
    PrintDiagInfoDialog transfer(device.host(Country::Bulgaria), 173, QStringLiteral("1853"),
                                 QStringLiteral("Send Manual Transfer"), QString());
    transfer.btnOK->click();
    QCOMPARE(transfer.labelStatus->text(), QStringLiteral(" OK"));
    // The long wait must pass without the question about extra time, which the normal wait below
    // does bring up.
    QVERIFY(device.prompts.shown.isEmpty());
    QVERIFY(transfer.lineSynCount->text().startsWith(QStringLiteral("SYN Count: ")));

    PrintDiagInfoDialog diagnostic(device.host(Country::Bulgaria), 71, QString(),
                                   QStringLiteral("Print Diagnostic Info"), QString());
    diagnostic.btnOK->click();
    // "Do you want to wait extra time?", not answered yes.
    QCOMPARE(device.prompts.shown.size(), 1);
    QCOMPARE(diagnostic.labelStatus->text(), QStringLiteral(" The previous operation is still running"));
}

void TestReportDialogs::windowOpensEachDialog_data()
{
    QTest::addColumn<int>("kind"); // a ReportDialogKind, or -1 - a Printout
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    using K = rep::ReportDialogKind;
    QTest::newRow("daily") << int(K::Daily) << "DailyRepDialog"
                           << "Daily Report";
    QTest::newRow("periodic") << int(K::Periodic) << "PeriodicRepDialog"
                              << "Periodical Departments Report";
    QTest::newRow("articles") << int(K::Articles) << "ArticlesRepDialog"
                              << "PLU Report";
    QTest::newRow("operators") << int(K::Operators) << "OpersRepDialog"
                               << "Operators Report";
    QTest::newRow("departments") << int(K::Departments) << "DeptsRepDialog"
                                 << "Departments Report";
    QTest::newRow("day information") << int(K::DayInfo) << "DayInfoDialog"
                                     << "Information about current day";
    QTest::newRow("receipts") << int(K::ReceiptsByCustomer) << "ClenDialog"
                              << "Receipt Report (By Customer)";
    // Printouts are stored below zero so that one column holds both enums without overlap: value 0
    // becomes -1, value 1 becomes -2. Applying -1 - kind again gives the original value back,
    // which is how the test decodes it.
    QTest::newRow("tax rates") << -1 - int(rep::Printout::CurrentTaxRates) << "PrintDiagInfoDialog"
                               << "Print Current Tax Rates";
}

// What the main window's report actions call: the dialog, modal over the window.
void TestReportDialogs::windowOpensEachDialog()
{
    QFETCH(int, kind);
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    fixture::DialogDevice device;
    // No device is selected and none is started; the dialogs have to open all the same.
    const DialogHost host = device.host(Country::Tanzania, 0, 0, false);
    // The dialog is created inside the called function, so the test has no pointer to it and
    // compares what was noted about it: class name, title and parent.
    const ModalShown shown = modalShownBy([&] {
        if (kind >= 0)
            rep::runReportDialog(rep::ReportDialogKind(kind), host);
        else
            rep::runPrintoutDialog(rep::Printout(-1 - kind), host);
    });
    QCOMPARE(shown.className, dialog);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.parent, &device.window);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestReportDialogs)
#include "tst_reportdialogs.moc"
