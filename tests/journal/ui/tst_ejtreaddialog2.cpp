// "Read EJT from SD Card" against our emulated device through the real link:
// what it offers each country, what it remembers, the journal in its file
// as the device sent it, a stop and its question, the Costa Rican walk with
// its digest, the files it will not overwrite or cannot make, the Romanian
// status request, and a window that stays live under a fast device.

#include "journal/ui/ejtreaddialog2.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/countries.h"
#include "catalogue/devicecodec.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/journal/journalemulator.h"
#include "journal/sha1.h"
#include "journal/ui/journaldialogs.h"
#include "link/commands.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtTest>

namespace {

const QByteArray bom("\xEF\xBB\xBF");

class JournalDevice : public DialogFixture
{
public:
    JournalDevice()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarTest"));
        QCoreApplication::setApplicationName(QStringLiteral("JournalDialogs"));
    }

    bool start(const EmulatedJournalSetup &setup)
    {
        book->setSetup(setup);
        installJournalHandlers(port.device, book);
        return DialogFixture::start();
    }

    // The window's host: a selected device of the country.
    DialogHost host(Country country, int variant = 0, int modelType = 0, int firm = 0)
    {
        CEcrFirmPars model;
        model.modelType = modelType;
        model.variant = variant;
        model.limits.prnline = 32;
        model.ident.devnum = "QT000123";
        model.ident.fiscnum = "02000001";
        model.ident.devcountry = QByteArray::number(countryCode(country));
        model.setModelName(QStringLiteral("QR-FP55"));
        DeviceContext device = deviceContext(country, model);
        device.firm = firm;
        device.codec = deviceCodecByName("windows-1251");
        return DialogFixture::host(onPort(device), countryName(country), {documents.path(), QString(), QString()});
    }

    QStringList files() const { return QDir(documents.path()).entryList(QDir::Files, QDir::Name); }
    QString file(const QString &pattern) const
    {
        const QStringList found = QDir(documents.path()).entryList({pattern}, QDir::Files);
        return found.size() == 1 ? documents.filePath(found.first()) : QString();
    }

    QTemporaryDir documents;
    std::shared_ptr<EmulatedJournalBook> book = std::make_shared<EmulatedJournalBook>();
};

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

EmulatedJournalSetup journalOf(Country country, int documents, int perDay = 100)
{
    EmulatedJournalSetup s;
    s.country = country;
    s.documents = documents;
    s.perDay = perDay;
    return s;
}

void readNumbers(EjtReadDialog2 &d, int from, int to)
{
    d.radioNumber->setChecked(true);
    d.on_radioNumber_clicked();
    d.editFrom->setText(QString::number(from));
    d.editTo->setText(QString::number(to));
}

void toFile(EjtReadDialog2 &d, const QString &folder)
{
    d.radioReadToFile->setChecked(true);
    d.on_radioReadToFile_clicked();
    d.editEjtDir->setText(folder);
}

// What a walk of fiscal receipts from..to writes when the device answers
// only its first `answered` lines: each such receipt's lines that came, one
// whose number line did not come being of no kind.
QByteArray walkedReceipts(const EmulatedJournalSetup &setup, int from, int to, qint64 answered)
{
    QByteArray out;
    qint64 line = 1;
    for (int n = 1; n <= setup.documents && line <= answered; ++n) {
        QByteArray document;
        qint64 number = -1;
        for (const QByteArray &l :
             EmulatedJournalBook::walkLines(setup, EmulatedJournalBook::document(setup, n - 1), line)) {
            if (line++ > answered)
                break;
            document += l + "\r\n";
            const qsizetype at = l.indexOf("\tN\tFS No.");
            if (number < 0 && at >= 0)
                number = l.mid(at + 9).trimmed().toLongLong();
        }
        if (number >= from && number <= to)
            out += document;
    }
    return out;
}

} // namespace

class TestEjtReadDialog2 : public QObject
{
    Q_OBJECT

private slots:
    void firstOpening_data();
    void firstOpening();
    void choicesRemembered();
    void refundModesOnlyIntoAFile();
    void smallestSizeHoldsTheRows_data();
    void smallestSizeHoldsTheRows();
    void receiptTypeSent_data();
    void receiptTypeSent();
    void journalInItsFile_data();
    void journalInItsFile();
    void bulgarianCopyAndExport();
    void stopAndKeep_data();
    void stopAndKeep();
    void walkWithDigest();
    void stoppedWalkHasNoDigest();
    void walkThatFailsKeepsWhatCame_data();
    void walkThatFailsKeepsWhatCame();
    void existingFile();
    void fileThatCannotBeMade();
    void romanianStatusAfterAGoodReadOnly();
    void statusNotesFiscalization_data();
    void statusNotesFiscalization();
    void liveWindowUnderAFastDevice();
    void longStreamShownAsAScreenShowsIt();
    void windowOpensTheDialog();
};

void TestEjtReadDialog2::firstOpening_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("mode"); // the checked reading mode, "" none
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("destinationEnabled");
    QTest::addColumn<bool>("receiptTypes");
    QTest::addColumn<bool>("refunds");
    QTest::addColumn<bool>("typedName");
    QTest::newRow("Bulgaria") << int(Country::Bulgaria) << 0 << "radioZReport" << false << true << true << false
                              << false;
    QTest::newRow("Bulgaria, variant 1") << int(Country::Bulgaria) << 1 << "" << false << true << true << true << false;
    QTest::newRow("Costa Rica") << int(Country::CostaRica) << 0 << "" << false << true << false << true << false;
    QTest::newRow("Georgia") << int(Country::Georgia) << 0 << "radioNumber" << true << false << false << false << false;
    QTest::newRow("Malta") << int(Country::Malta) << 0 << "radioNumber" << false << true << true << false << false;
    QTest::newRow("Estonia") << int(Country::Estonia) << 0 << "radioNumber" << false << true << false << false << true;
    QTest::newRow("Kenya") << int(Country::Kenya) << 0 << "radioNumber" << false << true << false << false << false;
}

void TestEjtReadDialog2::firstOpening()
{
    const Country country = fetchedCountry("country");
    QFETCH(int, variant);
    QFETCH(QString, mode);
    QFETCH(bool, print);
    QFETCH(bool, destinationEnabled);
    QFETCH(bool, receiptTypes);
    QFETCH(bool, refunds);
    QFETCH(bool, typedName);
    JournalDevice device;
    EjtReadDialog2 d(device.host(Country(country), variant));
    for (QRadioButton *r : {d.radioNumber, d.radioNumberRefund, d.radioNumberNonFiscal, d.radioZReport, d.radioDate})
        QCOMPARE(r->isChecked(), r->objectName() == mode);
    QCOMPARE(d.editFrom->text(), QStringLiteral("1"));
    QCOMPARE(d.editToZReport->text(), QStringLiteral("1"));
    QCOMPARE(d.dateBeg->date(), QDate::currentDate());
    QCOMPARE(d.radioPrintOnDevice->isChecked(), print);
    QCOMPARE(d.radioReadToFile->isEnabled(), destinationEnabled);
    QCOMPARE(!d.groupBox_ReadDocumentType->isHidden(), receiptTypes);
    QCOMPARE(!d.radioNumberRefund->isHidden(), refunds);
    QCOMPARE(!d.checkExport->isHidden(), refunds && Country(country) == Country::Bulgaria);
    QCOMPARE(!d.editEjtFilename->isHidden(), typedName);
    QCOMPARE(d.radioShort->isHidden(), typedName);
    QVERIFY(d.radioShort->isChecked());
    QVERIFY(d.rbXls->isHidden());
    QVERIFY(!d.btnStop->isEnabled());
    if (typedName)
        QVERIFY(d.editEjtFilename->text().endsWith(QStringLiteral("_QT000123_QR-FP55_EE_EJT")));
    QCOMPARE(d.radioNumber->text(),
             Country(country) == Country::CostaRica ? QStringLiteral("By Fiscal number") : QStringLiteral("By number"));
    QCOMPARE(d.editNonFiscalTo->maxLength(), 7);
    QCOMPARE(d.editFromZReport->maxLength(), 6);
}

// Closing keeps the choices; the export's are written only while it is shown.
void TestEjtReadDialog2::choicesRemembered()
{
    JournalDevice device;
    {
        EjtReadDialog2 d(device.host(Country::Bulgaria, 1));
        toFile(d, device.documents.path());
        readNumbers(d, 4, 9);
        d.checkExport->setChecked(true);
        d.radioFull->setChecked(true);
        d.dateBeg->setDate(QDate(2024, 2, 1));
        d.btnCancel->click();
    }
    {
        EjtReadDialog2 d(device.host(Country::Bulgaria, 1));
        QVERIFY(d.radioNumber->isChecked());
        QCOMPARE(d.editFrom->text(), QStringLiteral("4"));
        QCOMPARE(d.editTo->text(), QStringLiteral("9"));
        QVERIFY(d.radioReadToFile->isChecked());
        QVERIFY(d.checkExport->isChecked());
        QVERIFY(d.radioFull->isChecked());
        QCOMPARE(d.dateBeg->date(), QDate(2024, 2, 1));
        QCOMPARE(d.editEjtDir->text(), device.documents.path());
        // Printing hides the export: closing leaves its key as it was.
        d.radioPrintOnDevice->setChecked(true);
        d.on_radioPrintOnDevice_clicked();
        d.checkExport->setChecked(false);
        d.show();
        d.close();
    }
    QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Ejt/LastUsedExportToDoc")).toBool(), true);
    QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Ejt/LastUsedPrintOnDevice")).toBool(), true);
    QVERIFY(!QSettings().contains(QStringLiteral("Bulgaria/Ejt/LastUsedExportToExcel")));
}

// Printing a variant-1 Bulgarian journal hides the refund modes and moves
// their choice to the dates; reading into a file shows them again.
void TestEjtReadDialog2::refundModesOnlyIntoAFile()
{
    JournalDevice device;
    EjtReadDialog2 d(device.host(Country::Bulgaria, 1));
    toFile(d, device.documents.path());
    d.radioNumberRefund->setChecked(true);
    d.on_radioNumberRefund_clicked();
    d.radioPrintOnDevice->setChecked(true);
    d.on_radioPrintOnDevice_clicked();
    QVERIFY(d.radioNumberRefund->isHidden() && d.radioNumberNonFiscal->isHidden());
    QVERIFY(d.radioDate->isChecked());
    QVERIFY(d.dateBeg->isEnabled() && !d.editRefundFrom->isEnabled());
    QVERIFY(d.checkExport->isHidden());
    d.radioReadToFile->setChecked(true);
    d.on_radioReadToFile_clicked();
    QVERIFY(!d.radioNumberRefund->isHidden());
    QVERIFY(d.radioDate->isChecked());
    QVERIFY(!d.checkExport->isHidden());
}

void TestEjtReadDialog2::smallestSizeHoldsTheRows_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("variant");
    QTest::newRow("Bulgaria") << int(Country::Bulgaria) << 1;
    QTest::newRow("Poland") << int(Country::Poland) << 0;
}

// With larger letters than the form's, and the folder rows shown when the
// journal goes into a file, the window cannot be made smaller than its rows
// need: at its smallest every receipt type keeps the height of its text.
void TestEjtReadDialog2::smallestSizeHoldsTheRows()
{
    const Country country = fetchedCountry("country");
    QFETCH(int, variant);
    JournalDevice device;
    EjtReadDialog2 d(device.host(Country(country), variant));
    QFont letters = d.font();
    letters.setPointSize(20);
    d.setFont(letters);
    d.radioPrintOnDevice->setChecked(true);
    d.on_radioPrintOnDevice_clicked();
    const QSize printing = d.minimumSize();
    QVERIFY(printing.width() >= 500 && printing.height() >= 670);
    toFile(d, device.documents.path());
    QCOMPARE(d.minimumSize(), d.minimumSize().expandedTo(d.layout()->minimumSize()));
    d.resize(d.minimumSize());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    int shown = 0;
    for (QRadioButton *type : d.groupBox_ReadDocumentType->findChildren<QRadioButton *>()) {
        if (!type->isVisible())
            continue;
        ++shown;
        QVERIFY2(type->height() >= type->sizeHint().height(), qPrintable(type->objectName()));
    }
    QVERIFY(shown >= 3);
}

// Each "Receipts Type" choice where the dialog shows it, and the request it
// sends: Bulgaria's and Malta's own prefixes, Poland's none. "Refund" is
// offered by the Bulgarian variant 1 alone.
void TestEjtReadDialog2::receiptTypeSent_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("request");
    const struct
    {
        Country country;
        int variant;
        const char *name;
        const char *sent[4]; // All, Fiscal receipts, Z Report, Refund; nullptr: not offered
    } countries[] = {
        {Country::Bulgaria, 1, "Bulgaria", {"195:R1,1,5,1", "195:R21,1,5,1", "195:R11,1,5,1", "195:R31,1,5,1"}},
        {Country::Malta, 0, "Malta", {"195:R1,1,5,1", "195:R21,1,5,1", "195:R11,1,5,1", nullptr}},
        {Country::Poland, 0, "Poland", {"195:R1,1,5,1", "195:R1,1,5,1", "195:R1,1,5,1", nullptr}},
    };
    const char *const types[4][2] = {{"rbReadDocumentTypeAll", "All"},
                                     {"rbReadDocumentTypeFiscal", "Fiscal receipts"},
                                     {"rbReadDocumentZReports", "Z Report"},
                                     {"rbReadDocumentStorno", "Refund"}};
    for (const auto &c : countries)
        for (int t = 0; t < 4; ++t)
            if (c.sent[t])
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.name), QLatin1String(types[t][1]))))
                    << int(c.country) << c.variant << types[t][0] << c.sent[t];
}

void TestEjtReadDialog2::receiptTypeSent()
{
    const Country country = fetchedCountry("country");
    QFETCH(int, variant);
    QFETCH(QString, type);
    JournalDevice device;
    QVERIFY(device.start(journalOf(Country(country), 8)));
    EjtReadDialog2 d(device.host(Country(country), variant));
    d.show();
    toFile(d, device.documents.path());
    readNumbers(d, 1, 5);
    QRadioButton *choice = d.findChild<QRadioButton *>(type);
    QVERIFY(choice && choice->isVisible());
    choice->click();
    QVERIFY(choice->isChecked());
    d.btnEjtRead->click();
    QTEST(device.requests().value(0), "request");
}

void TestEjtReadDialog2::journalInItsFile_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("withMark");
    QTest::addColumn<int>("cutAfter");
    QTest::newRow("Bulgaria") << int(Country::Bulgaria) << "195:R1,2,5,1"
                              << "QT000123_QR-FP55_BG_EJT_*_Doc2_to_5.txt" << true << 0;
    QTest::newRow("Poland, extended") << int(Country::Poland) << "195:R1,2,5,1"
                                      << "QT000123_QR-FP55_PL_EJT_*_Doc2_to_5.txt" << true << 0;
    QTest::newRow("Estonia, the typed name, the device's bytes") << int(Country::Estonia) << "195:R1,2,5,1"
                                                                 << "typed.txt" << false << 0;
    QTest::newRow("Bulgaria, cut short") << int(Country::Bulgaria) << "195:R1,2,5,1"
                                         << "QT000123_QR-FP55_BG_EJT_*_Doc2_to_5.txt" << true << 10;
    QTest::newRow("Poland, extended, cut short") << int(Country::Poland) << "195:R1,2,5,1"
                                                 << "QT000123_QR-FP55_PL_EJT_*_Doc2_to_5.txt" << true << 10;
}

// The journal as the device sent it: no start byte, end line or closing
// frame inside; UTF-8 with a byte-order mark, or Estonia's own lines. A
// stream whose last lines and end line are lost on the line, the answer
// frame after them, keeps what came and says at its end, as the read does,
// that the journal may be incomplete.
void TestEjtReadDialog2::journalInItsFile()
{
    const Country country = fetchedCountry("country");
    QFETCH(QString, request);
    QFETCH(QString, pattern);
    QFETCH(bool, withMark);
    QFETCH(int, cutAfter);
    const QString cutShort = QStringLiteral("The journal came without its end line and may be incomplete.");
    JournalDevice device;
    const EmulatedJournalSetup setup = journalOf(Country(country), 8);
    QVERIFY(device.start(setup));
    EjtReadDialog2 d(device.host(Country(country)));
    toFile(d, device.documents.path());
    readNumbers(d, 2, 5);
    d.radioFull->setChecked(true);
    d.editEjtFilename->setText(QStringLiteral("typed"));
    if (cutAfter > 0) {
        EmulatorFaults faults = device.port.device.faults();
        faults.streamCutAfter = cutAfter;
        device.port.device.setFaults(faults);
    }
    d.btnEjtRead->click();
    QCOMPARE(device.requests(), QStringList{request});
    QCOMPARE(d.lineEditResult->toPlainText(), cutAfter > 0 ? cutShort : QStringLiteral("EJT is read successfully."));
    QCOMPARE(d.labelStatus->text().left(3), QStringLiteral(" OK"));
    const QString path = device.file(pattern);
    QVERIFY2(!path.isEmpty(), qPrintable(device.files().join(QLatin1Char(' '))));
    QCOMPARE(d.lastRead().journalPath, path);
    const QByteArray text = EmulatedJournalBook::text(setup, 2, 5);
    if (cutAfter > 0) {
        qsizetype kept = 0;
        for (int n = 0; n < cutAfter; ++n)
            kept = text.indexOf('\n', kept) + 1;
        QVERIFY(kept > 0 && kept < text.size());
        QCOMPARE(bytesOf(path), bom + text.left(kept) + "\n\n" + cutShort.toUtf8() + "!!!\n");
    } else if (withMark) {
        QCOMPARE(bytesOf(path), bom + text);
    } else {
        // From the first document line on, the lines with a TAB at 2, less three bytes.
        const QByteArray got = bytesOf(path);
        QVERIFY(!got.startsWith(bom));
        QVERIFY(got.startsWith("QUORIN LEDVAR LTD\r\n"));
        QVERIFY(text.contains(got.left(got.indexOf('\n') + 1)));
    }
}

// Short format and export: the laid-out copy in place of the journal, and
// the CSV of its records beside it.
void TestEjtReadDialog2::bulgarianCopyAndExport()
{
    JournalDevice device;
    QVERIFY(device.start(journalOf(Country::Bulgaria, 9)));
    EjtReadDialog2 d(device.host(Country::Bulgaria, 1));
    toFile(d, device.documents.path());
    readNumbers(d, 1, 9);
    d.checkExport->setChecked(true);
    d.btnEjtRead->click();
    QCOMPARE(device.requests(), QStringList{"195:R1,1,9,A"});
    QCOMPARE(d.lineEditResult->toPlainText(), QStringLiteral("EJT is read successfully."));
    const QString copy = device.file(QStringLiteral("*_Doc1_to_9_.txt"));
    QVERIFY2(!copy.isEmpty(), qPrintable(device.files().join(QLatin1Char(' '))));
    QVERIFY(device.file(QStringLiteral("*_Doc1_to_9.txt")).isEmpty());
    const QByteArray laidOut = bytesOf(copy);
    QVERIFY(laidOut.startsWith(bom + "=== Bon 0000001 04.03.2024 08:00:00 \r\nQUORIN LEDVAR LTD\n"));
    QVERIFY(!laidOut.contains("LOGO"));
    const QByteArray csv = bytesOf(device.file(QStringLiteral("*_Doc1_to_9.csv")));
    const QList<QByteArray> rows = csv.split('\n');
    QVERIFY(rows.first().startsWith("Device Number;Document Type;"));
    QVERIFY(csv.endsWith("\r\n\r\n"));
    QVERIFY(csv.contains(";\"SUGAR; FINE\";"));
    QVERIFY(csv.contains("QT000123;Fiscal Bon Sale - 65;0000002;04.03.2024 08:07:17;QT000001-0001-0000002;"));
    QVERIFY(csv.contains("QT000123;Service Bon - 8;0000005;"));
}

void TestEjtReadDialog2::stopAndKeep_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<bool>("keep");
    QTest::newRow("Bulgaria, kept") << int(Country::Bulgaria) << true;
    QTest::newRow("Bulgaria, not kept") << int(Country::Bulgaria) << false;
    QTest::newRow("Kenya, kept") << int(Country::Kenya) << true;
}

// Stop during the stream: the question, then either no file or a file
// that says it was stopped.
void TestEjtReadDialog2::stopAndKeep()
{
    const Country country = fetchedCountry("country");
    QFETCH(bool, keep);
    JournalDevice device;
    QVERIFY(device.start(journalOf(Country(country), 400)));
    EmulatorFaults paced;
    paced.baud = 38400;
    device.port.device.setFaults(paced);
    device.prompts.informationAnswers = {keep ? Prompts::Save : Prompts::No};
    EjtReadDialog2 d(device.host(Country(country)));
    toFile(d, device.documents.path());
    readNumbers(d, 1, 400);
    d.radioFull->setChecked(true);
    whenever(
        &d, [&] { return device.book->streamedLines() >= 30; }, [&] { d.btnStop->click(); });
    d.btnEjtRead->click();
    QCOMPARE(device.prompts.shown.value(0),
             QStringLiteral("Reading EJT from device stopped.\nDo you want to save read data before the stop?"));
    QCOMPARE(d.labelStatus->text().left(11), QStringLiteral(" User break"));
    const QString path = device.file(QStringLiteral("*_Doc1_to_400.txt"));
    if (!keep) {
        QVERIFY(device.files().isEmpty());
        QCOMPARE(d.lineEditResult->toPlainText(), QStringLiteral("Reading EJT from device stopped."));
        return;
    }
    QCOMPARE(d.lineEditResult->toPlainText(), QStringLiteral("EJT is read successfully."));
    const QByteArray got = bytesOf(path);
    QVERIFY(got.endsWith("\n\nReading EJT from device stopped.!!!\n"));
    const QByteArray journal = got.mid(bom.size(), got.size() - bom.size() - 38);
    QVERIFY(EmulatedJournalBook::text(journalOf(Country(country), 400), 1, 400).startsWith(journal));
}

// Costa Rica into a file: the documents of the range walked line by line,
// and beside them the SHA-1 of the file, 40 characters, nothing else.
void TestEjtReadDialog2::walkWithDigest()
{
    JournalDevice device;
    const EmulatedJournalSetup setup = journalOf(Country::CostaRica, 12);
    QVERIFY(device.start(setup));
    EjtReadDialog2 d(device.host(Country::CostaRica));
    toFile(d, device.documents.path());
    readNumbers(d, 1, 3);
    d.radioFull->setChecked(true);
    d.btnEjtRead->click();
    QCOMPARE(device.requests().first(), QStringLiteral("177:F"));
    QCOMPARE(d.lineEditResult->toPlainText(), QStringLiteral("EJT is read successfully."));
    const QString data = device.file(QStringLiteral("*_Doc1_to_3_a.txt"));
    const QString digest = device.file(QStringLiteral("*_Doc1_to_3_b.txt"));
    QVERIFY2(!data.isEmpty() && !digest.isEmpty(), qPrintable(device.files().join(QLatin1Char(' '))));
    QByteArray expected;
    qint64 line = 1;
    for (int n = 1; n <= 3; ++n) {
        for (const QByteArray &l :
             EmulatedJournalBook::walkLines(setup, EmulatedJournalBook::document(setup, n - 1), line))
            expected += l + "\r\n";
        line += EmulatedJournalBook::walkLines(setup, EmulatedJournalBook::document(setup, n - 1), 0).size();
    }
    QCOMPARE(bytesOf(data), expected);
    QCOMPARE(bytesOf(digest), QCryptographicHash::hash(expected, QCryptographicHash::Sha1).toHex().toUpper());

    // Refunds 1 to 3: none, so no file, no digest, and the read says so.
    for (const QString &f : device.files())
        QFile::remove(device.documents.filePath(f));
    d.radioNumberRefund->setChecked(true);
    d.on_radioNumberRefund_clicked();
    d.editRefundFrom->setText(QStringLiteral("1"));
    d.editRefundTo->setText(QStringLiteral("3"));
    d.btnEjtRead->click();
    QCOMPARE(d.lineEditResult->toPlainText(),
             QStringLiteral("EJT is read successfully.\nNot found any receipts for RefundDoc1_to_3_a"));
    QVERIFY(device.files().isEmpty());
}

// A stopped walk kept: marked, no digest seals it, and the read says it
// stopped and what it kept.
void TestEjtReadDialog2::stoppedWalkHasNoDigest()
{
    JournalDevice device;
    QVERIFY(device.start(journalOf(Country::Ethiopia, 40)));
    EmulatorFaults paced;
    paced.baud = 9600;
    device.port.device.setFaults(paced);
    device.prompts.informationAnswers = {Prompts::Save};
    EjtReadDialog2 d(device.host(Country::Ethiopia));
    toFile(d, device.documents.path());
    readNumbers(d, 1, 30);
    d.radioFull->setChecked(true);
    whenever(
        &d, [&] { return device.port.device.executionCount(cmd::JournalLine) >= 30; }, [&] { d.btnStop->click(); });
    d.btnEjtRead->click();
    QCOMPARE(d.labelStatus->text().left(11), QStringLiteral(" User break"));
    QCOMPARE(d.lineEditResult->toPlainText(),
             QStringLiteral("Reading EJT from device stopped.\nThe data read before the stop are saved."));
    const QString data = device.file(QStringLiteral("*_Doc1_to_30_a.txt"));
    QVERIFY(!data.isEmpty());
    QVERIFY(bytesOf(data).endsWith("\n\nReading EJT from device stopped.!!!\n"));
    QVERIFY(device.file(QStringLiteral("*_Doc1_to_30_b.txt")).isEmpty());
}

void TestEjtReadDialog2::walkThatFailsKeepsWhatCame_data()
{
    QTest::addColumn<int>("country");
    QTest::newRow("Costa Rica") << int(Country::CostaRica);
    QTest::newRow("Ethiopia") << int(Country::Ethiopia);
}

// The device falls silent in the middle of the walk: the read failed, the
// receipts written before stay in the file, which says so at its end, and
// no digest claims the file whole.
void TestEjtReadDialog2::walkThatFailsKeepsWhatCame()
{
    const Country country = fetchedCountry("country");
    JournalDevice device;
    const EmulatedJournalSetup setup = journalOf(Country(country), 40);
    QVERIFY(device.start(setup));
    // At the pace of the line, so the device falls silent well before the end.
    EmulatorFaults paced;
    paced.baud = 38400;
    device.port.device.setFaults(paced);
    EjtReadDialog2 d(device.host(Country(country)));
    toFile(d, device.documents.path());
    readNumbers(d, 1, 40);
    d.radioFull->setChecked(true);
    EmulatorFaults silent = paced;
    silent.silent = true;
    whenever(
        &d, [&] { return device.port.device.executionCount(cmd::JournalLine) >= 40; },
        [&] { device.port.device.setFaults(silent); });
    d.btnEjtRead->click();
    QCOMPARE(d.lineEditResult->toPlainText(), QStringLiteral("Reading EJT from device failed."));
    const qint64 answered = device.port.device.executionCount(cmd::JournalLine);
    QVERIFY(answered >= 40 && answered < 100);
    const QString data = device.file(QStringLiteral("*_Doc1_to_40_a.txt"));
    QVERIFY2(!data.isEmpty(), qPrintable(device.files().join(QLatin1Char(' '))));
    QCOMPARE(bytesOf(data), walkedReceipts(setup, 1, 40, answered) + "\n\nReading EJT from device failed.!!!\n");
    QCOMPARE(device.files().size(), 1);
}

// A file of that name: overwritten when the user says so, else another one
// from the save chooser; none chosen, nothing is read and the file stays.
void TestEjtReadDialog2::existingFile()
{
    JournalDevice device;
    QVERIFY(device.start(journalOf(Country::Estonia, 4)));
    const QString path = device.documents.filePath(QStringLiteral("typed.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an earlier journal");
    old.close();
    EjtReadDialog2 d(device.host(Country::Estonia));
    toFile(d, device.documents.path());
    readNumbers(d, 1, 4);
    d.editEjtFilename->setText(QStringLiteral("typed"));

    device.prompts.informationAnswers = {Prompts::No};
    d.btnEjtRead->click();
    QCOMPARE(device.prompts.shown.value(0),
             QStringLiteral("File %1 already exists.\nDo you want to overwrite it?").arg(path));
    QCOMPARE(device.prompts.choosers.size(), 1);
    QCOMPARE(device.prompts.choosers.first().kind, ChooserRequest::SaveFile);
    QVERIFY(device.requests().isEmpty());
    QCOMPARE(bytesOf(path), QByteArray("an earlier journal"));
    QCOMPARE(d.lineEditResult->toPlainText(), QStringLiteral("Reading EJT from device stopped."));

    const QString other = device.documents.filePath(QStringLiteral("other.txt"));
    device.prompts.informationAnswers = {Prompts::No};
    device.prompts.chosenPaths = {other};
    d.btnEjtRead->click();
    QCOMPARE(bytesOf(path), QByteArray("an earlier journal"));
    QVERIFY(bytesOf(other).startsWith("QUORIN LEDVAR LTD\r\n"));

    device.prompts.informationAnswers = {Prompts::Yes};
    d.btnEjtRead->click();
    QCOMPARE(bytesOf(path), bytesOf(other));
}

// A file that cannot be made is a file error, said so, before the device is asked.
void TestEjtReadDialog2::fileThatCannotBeMade()
{
    JournalDevice device;
    QVERIFY(device.start(journalOf(Country::Estonia, 4)));
    QVERIFY(QDir(device.documents.path()).mkdir(QStringLiteral("typed.txt")));
    EjtReadDialog2 d(device.host(Country::Estonia));
    toFile(d, device.documents.path());
    readNumbers(d, 1, 4);
    d.editEjtFilename->setText(QStringLiteral("typed"));
    device.prompts.informationAnswers = {Prompts::Yes};
    d.btnEjtRead->click();
    QCOMPARE(device.prompts.shown.value(1).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Failed to open file %1 for writing:")
                 .arg(device.documents.filePath(QStringLiteral("typed.txt"))));
    QCOMPARE(d.labelStatus->text().left(15), QStringLiteral(" File I/O error"));
    QCOMPARE(d.lineEditResult->toPlainText(), QStringLiteral("Reading EJT from device failed."));
    QVERIFY(device.requests().isEmpty());
}

// Edition 1, a model of type 2: 74 follows a read that went well, never a failed one.
void TestEjtReadDialog2::romanianStatusAfterAGoodReadOnly()
{
    JournalDevice device;
    QVERIFY(device.start(journalOf(Country::Romania, 4)));
    EjtReadDialog2 d(device.host(Country::Romania, 0, 2, 1));
    toFile(d, device.documents.path());
    readNumbers(d, 1, 2);
    d.btnEjtRead->click();
    QCOMPARE(device.requests(), (QStringList{"195:R1,1,2,PC", "74:"}));
    QVERIFY(QFile::exists(device.documents.filePath(QStringLiteral("N_000001_000002/02000001.JE"))));

    EmulatorFaults refusing;
    refusing.statusOr = QByteArray(1, char(0x20 | 0x01));
    device.port.device.setFaults(refusing);
    device.prompts.informationAnswers = {Prompts::Yes};
    d.btnEjtRead->click();
    QCOMPARE(device.requests(), QStringList{"195:R1,1,2,PC"});
    QCOMPARE(d.lineEditResult->toPlainText(), QStringLiteral("Reading EJT from device failed."));
}

// The status of the last answer, opened from the dialog, notes a device
// that is not fiscalized for a Tanzanian device only.
void TestEjtReadDialog2::statusNotesFiscalization_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<bool>("note");
    QTest::newRow("Tanzania") << int(Country::Tanzania) << true;
    QTest::newRow("Kenya") << int(Country::Kenya) << false;
    QTest::newRow("Bulgaria") << int(Country::Bulgaria) << false;
}

void TestEjtReadDialog2::statusNotesFiscalization()
{
    const Country country = fetchedCountry("country");
    QFETCH(bool, note);
    JournalDevice device;
    EjtReadDialog2 d(device.host(Country(country)));
    d.labelStatus->setText(QStringLiteral(" Operation failed: Status [A18080808080]"));
    d.getLastError->click();
    QCOMPARE(device.prompts.statusShown, QList<QByteArray>{QByteArray::fromHex("A18080808080")});
    QCOMPARE(device.prompts.statusNeedsFiscalized, QList<bool>{note});
}

// A device that answers each line at once: the window's events still run
// all along, and Stop ends the read where it stands. Decided by what the
// program did, not by how far the device got meanwhile: the file holds
// what it had at the stop and no line after it, that is the journal from
// its start, the device was asked for nothing past it, and both the status
// and the file say it stopped.
void TestEjtReadDialog2::liveWindowUnderAFastDevice()
{
    JournalDevice device;
    const EmulatedJournalSetup setup = journalOf(Country::Bulgaria, 100000);
    QVERIFY(device.start(setup));
    device.prompts.informationAnswers = {Prompts::Save};
    EjtReadDialog2 d(device.host(Country::Bulgaria));
    toFile(d, device.documents.path());
    readNumbers(d, 1, 100000);
    d.radioFull->setChecked(true);
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start(10);
    const QString pattern = QStringLiteral("*_Doc1_to_100000.txt");
    QByteArray fileAtStop;
    QElapsedTimer sinceStart;
    sinceStart.start();
    whenever(
        &d, [&] { return sinceStart.elapsed() >= 1500 && device.book->streamedLines() > 100; },
        [&] {
            fileAtStop = bytesOf(device.file(pattern));
            d.btnStop->click();
        });
    d.btnEjtRead->click();
    const qint64 ran = sinceStart.elapsed();
    QCOMPARE(d.labelStatus->text().left(11), QStringLiteral(" User break"));
    QCOMPARE(device.prompts.shown.value(0),
             QStringLiteral("Reading EJT from device stopped.\nDo you want to save read data before the stop?"));
    QVERIFY2(fileAtStop.startsWith(bom) && fileAtStop.size() > bom.size(), fileAtStop.left(40).constData());
    const QByteArray mark("\n\nReading EJT from device stopped.!!!\n");
    const QByteArray kept = bytesOf(device.file(pattern));
    QVERIFY2(kept.startsWith(fileAtStop) && kept.endsWith(mark) && kept.size() >= fileAtStop.size() + mark.size(),
             "the file is not what it held at the stop, then the mark");
    const QByteArray afterStop = kept.mid(fileAtStop.size(), kept.size() - fileAtStop.size() - mark.size());
    QVERIFY2(afterStop.isEmpty(),
             qPrintable(QStringLiteral("%1 lines kept after the stop").arg(afterStop.count('\n'))));
    const QByteArray journal = fileAtStop.mid(bom.size());
    const qsizetype lines = journal.count('\n');
    QVERIFY(journal.endsWith('\n'));
    QVERIFY(EmulatedJournalBook::text(setup, 1, int(lines)).startsWith(journal));
    // Each line after the first is asked for; the device makes the next one
    // as it sends a line: one line sent past the file at most, and one made.
    QTest::qWait(50);
    QVERIFY2(device.book->streamedLines() <= lines + 2,
             qPrintable(QStringLiteral("%1 lines made, %2 kept").arg(device.book->streamedLines()).arg(lines)));
    // A tick every 10 ms while it ran, give or take a loaded machine.
    QVERIFY2(ticks >= ran / 10 / 4, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(ran)));
}

// A long journal from a fast device: every line in the file, while the bar
// and the status line are painted a few dozen times a second, not a line.
void TestEjtReadDialog2::longStreamShownAsAScreenShowsIt()
{
    JournalDevice device;
    const EmulatedJournalSetup setup = journalOf(Country::Bulgaria, 600);
    QVERIFY(device.start(setup));
    EjtReadDialog2 d(device.host(Country::Bulgaria));
    toFile(d, device.documents.path());
    readNumbers(d, 1, 600);
    d.radioFull->setChecked(true);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    struct Paints : QObject
    {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++counts[watched];
            return false;
        }
        QHash<QObject *, int> counts;
    } paints;
    d.progressBar->installEventFilter(&paints);
    d.labelStatus->installEventFilter(&paints);
    QElapsedTimer clock;
    clock.start();
    d.btnEjtRead->click();
    const qint64 ran = clock.elapsed();
    const QByteArray text = EmulatedJournalBook::text(setup, 1, 600);
    QCOMPARE(bytesOf(d.lastRead().journalPath), bom + text);
    const qint64 lines = text.count('\n');
    QVERIFY2(lines > 3000, qPrintable(QString::number(lines)));
    // A few a showing interval (the busy bar's own animation among them):
    // far fewer than the lines, however loaded the machine.
    for (QWidget *w : std::initializer_list<QWidget *>{d.progressBar, d.labelStatus})
        QVERIFY2(paints.counts.value(w) <= lines / 10,
                 qPrintable(QStringLiteral("%1: %2 paints for %3 lines in %4 ms")
                                .arg(w->objectName())
                                .arg(paints.counts.value(w))
                                .arg(lines)
                                .arg(ran)));
}

void TestEjtReadDialog2::windowOpensTheDialog()
{
    JournalDevice device;
    const DialogHost host = device.host(Country::Kenya);
    const ModalShown shown = modalShownBy([&] { jrn::runJournalReadDialog(host); });
    QCOMPARE(shown.className, QStringLiteral("EjtReadDialog2"));
    QCOMPARE(shown.title, QStringLiteral("Read EJT from SD Card"));
    QCOMPARE(shown.parent, &device.window);
}

QTEST_MAIN(TestEjtReadDialog2)
#include "tst_ejtreaddialog2.moc"
