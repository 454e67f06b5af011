// The Bulgarian euro and Ethiopian readers' dialogs, the fill dialog and
// the free-lines dialog on our emulated device, offscreen: how they open,
// what they offer and remember, what they send and show.

#include "journal/ui/ejtfilldialog.h"
#include "journal/ui/ejtfreelinesdialog.h"
#include "journal/ui/ejtreaddialog_et.h"
#include "journal/ui/ejtreaddialogbg.h"
#include "journal/ui/intvalidate.h"
#include "journal/ui/journaldialogs.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/countries.h"
#include "catalogue/devicecodec.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/journal/journalemulator.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtTest>

namespace {

// A DialogFixture whose port has the emulated journal behind it. Tests that look only at the form
// leave out start(); those that send something call it before they make the dialog. The device is
// declared ahead of the dialog in each test, so it outlives it.
class JournalDevice : public DialogFixture
{
public:
    // The names that QSettings() works with are set here, before a test reads or writes a key,
    // since every test builds its JournalDevice first.
    JournalDevice()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarTest"));
        QCoreApplication::setApplicationName(QStringLiteral("JournalUpkeep"));
    }

    // Order matters: the book gets its setup, the handlers are installed on the device with that
    // book, and then the port is started, so the first request already finds a journal of 12
    // documents. False means the fixture did not start; the tests check it.
    bool start(Country country, bool euro = true)
    {
        EmulatedJournalSetup setup;
        setup.country = country;
        setup.documents = 12;
        setup.perDay = 100;
        setup.euroGrammar = euro;
        book->setSetup(setup);
        installJournalHandlers(port.device, book);
        return DialogFixture::start();
    }

    // Builds a device of the given country and wraps it as the dialogs' host. The country's name
    // goes along as the prefix of the settings keys, and the temporary folder as the place for
    // journal files.
    DialogHost host(Country country)
    {
        CEcrFirmPars model;
        model.variant = 1;
        model.limits.prnline = 32;
        model.ident.devnum = "QT000123";
        model.ident.firmver = "Kipa AZ_EUR-1.0";
        // The country is stated twice, here in the device's own identity and again in
        // deviceContext below; the two must agree.
        model.ident.devcountry = QByteArray::number(countryCode(country));
        model.setModelName(QStringLiteral("QR-FP55"));
        DeviceContext device = deviceContext(country, model);
        device.codec = deviceCodecByName("windows-1251");
        return DialogFixture::host(onPort(device), countryName(country), {documents.path(), QString(), QString()});
    }

    // Sorted by name, which the tests rely on: of a data file and its digest, the one ending in _a
    // comes before the one ending in _b.
    QStringList files() const { return QDir(documents.path()).entryList(QDir::Files, QDir::Name); }

    // New and empty for each JournalDevice and deleted with it, so a count of its files is a count
    // of what this test wrote.
    QTemporaryDir documents;
    // Shared with the installed handlers, so a change made through it after start(), such as
    // setFill, shows in the device's next answer.
    std::shared_ptr<EmulatedJournalBook> book = std::make_shared<EmulatedJournalBook>();
};

// Joins the country's name and the rest of the key just as the dialogs do with the name host()
// gives them; k therefore starts with a slash.
QString key(Country country, const char *k)
{
    return countryName(country) + QLatin1String(k);
}

} // namespace

class TestJournalDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots as tests in the order given here. A slot ending in _data is not a
    // test: it supplies the rows for the one of the same name.
    void bgFirstOpening();
    void bgOffersWhatTheChoicesAllow();
    void bgChoicesRemembered_data();
    void bgChoicesRemembered();
    void bgMissingChoiceSaysWhich_data();
    void bgMissingChoiceSaysWhich();
    void bgReadIntoAFile();
    void bgDocumentTypeSent_data();
    void bgDocumentTypeSent();

    void etFirstOpening();
    void etRemembered();
    void etReadWithDigest();
    void etDocumentTypeSent_data();
    void etDocumentTypeSent();

    void countField_data();
    void countField();
    void fillChoosesOneArea();
    void fillAsksAndSends_data();
    void fillAsksAndSends();
    void fillWithoutLines();
    void freeLinesShownWhole();

    void windowOpensTheDialogs_data();
    void windowOpensTheDialogs();
};

// The device is not started: opening the form and filling in its defaults needs no answer from it.
void TestJournalDialogs::bgFirstOpening()
{
    JournalDevice device;
    EjtReadDialogBG d(device.host(Country::Bulgaria));
    QVERIFY(d.radioReadToFile->isChecked());
    QVERIFY(d.groupBox_FileLocation->isEnabled());
    QVERIFY(d.radioNumber->isChecked());
    QCOMPARE(d.editFrom->text(), QStringLiteral("1"));
    QCOMPARE(d.editTo->text(), QStringLiteral("1"));
    QVERIFY(d.editFrom->isEnabled());
    QVERIFY(!d.editFromZReport->isEnabled());
    QVERIFY(d.rbReadDocumentTypeAll->isChecked());
    QVERIFY(d.rbZReport->isChecked());
    // The Z report kind is checked and yet disabled, like the other kinds: with "all documents"
    // chosen a kind has no say, but one is ready for when a receipts type is picked.
    for (QRadioButton *kind : {d.rbReadDocumentSale, d.rbReadDocumentStorno, d.rbZReport, d.rbReadDocumentAll,
                               d.rbRA_Operation, d.rbXReport, d.rbServiceOperations})
        QVERIFY2(!kind->isEnabled(), qPrintable(kind->objectName()));
    QVERIFY(d.radioShort->isChecked());
    QCOMPARE(d.dateBeg->date(), QDate::currentDate());
    // Nothing has been stored for this dialog, so the folder is the one that the host offers.
    QCOMPARE(d.editEjtDir->text(), device.documents.path());
    QVERIFY(!d.btnStop->isEnabled());
    QCOMPARE(d.windowTitle(), QStringLiteral("Read EJT from SD Card"));
}

void TestJournalDialogs::bgOffersWhatTheChoicesAllow()
{
    JournalDevice device;
    EjtReadDialogBG d(device.host(Country::Bulgaria));
    // click() and not setChecked(), because it goes the way of the user's click and so sets off
    // the enabling of the kinds.
    d.rbReadDocumentTypeService->click();
    for (QRadioButton *kind : {d.rbRA_Operation, d.rbXReport, d.rbServiceOperations})
        QVERIFY(kind->isEnabled());
    for (QRadioButton *kind : {d.rbReadDocumentSale, d.rbReadDocumentStorno, d.rbZReport, d.rbReadDocumentAll})
        QVERIFY(!kind->isEnabled());
    d.rbReadDocumentTypeFiscal->click();
    QVERIFY(d.rbReadDocumentSale->isEnabled());
    QVERIFY(!d.rbXReport->isEnabled());
    // What is printed on the device makes no file, so the form of the file, the export and the
    // folder are closed; going back to the file opens them again.
    d.radioPrintOnDevice->click();
    for (QWidget *w : QList<QWidget *>{d.radioShort, d.radioFull, d.checkExport, d.groupBox_FileLocation})
        QVERIFY(!w->isEnabled());
    d.radioReadToFile->click();
    QVERIFY(d.checkExport->isEnabled());
    // Three ways to give a range, by document number, by date and by Z report: choosing one closes
    // the fields of the others.
    d.radioZReport->click();
    QVERIFY(d.editFromZReport->isEnabled());
    QVERIFY(!d.editFrom->isEnabled());
    QVERIFY(!d.dateBeg->isEnabled());
}

// Closed with its button or its window's close box, the dialog keeps its
// choices under the country's name; a dialog without a window keeps none.
void TestJournalDialogs::bgChoicesRemembered_data()
{
    // Both ways out must save the same choices, so the whole test runs once for each.
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close") << false;
    QTest::newRow("close box") << true;
}

void TestJournalDialogs::bgChoicesRemembered()
{
    QFETCH(bool, closeBox);
    JournalDevice device;
    {
        // The inner block destroys the first dialog before the settings are read, so that what the
        // second one shows can have come only from the store.
        EjtReadDialogBG d(device.host(Country::Bulgaria));
        d.radioZReport->click();
        d.editFromZReport->setText(QStringLiteral("3"));
        d.editToZReport->setText(QStringLiteral("7"));
        // The type goes first: the X report button is disabled until service receipts are chosen,
        // and click() does nothing on a disabled button.
        d.rbReadDocumentTypeService->click();
        d.rbXReport->click();
        d.radioFull->click();
        d.dateEnd->setDate(QDate(2024, 5, 31));
        if (closeBox) {
            // Shown before it is closed, since QDialog treats a close as a rejection only while it
            // is visible.
            d.show();
            d.close();
        } else {
            d.btnCancel->click();
        }
    }
    QSettings s;
    // The end of the Z report range, 7, is kept as the text of its field.
    QCOMPARE(s.value(key(Country::Bulgaria, "/EjtBG/LastUsedRepNo2")).toString(), QStringLiteral("7"));
    QCOMPARE(s.value(key(Country::Bulgaria, "/EjtBG/LastUsedDocTypeServiceXReportChecked")).toBool(), true);
    QCOMPARE(s.value(key(Country::Bulgaria, "/EjtBG/LastUsedReportChecked")).toBool(), true);
    {
        EjtReadDialogBG d(device.host(Country::Bulgaria));
        QVERIFY(d.radioZReport->isChecked());
        QVERIFY(d.editFromZReport->isEnabled());
        QCOMPARE(d.editFromZReport->text(), QStringLiteral("3"));
        QVERIFY(d.rbReadDocumentTypeService->isChecked());
        QVERIFY(d.rbXReport->isChecked());
        // Restoring the checks is not enough: the fields and kinds that belong to them must be
        // opened too, as if the user had clicked.
        QVERIFY(d.rbXReport->isEnabled());
        QVERIFY(d.radioFull->isChecked());
        QCOMPARE(d.dateEnd->date(), QDate(2024, 5, 31));
        // Reads the choice as the dialog would send it: type and kind together give one document
        // type.
        QCOMPARE(d.choice().document, jrn::bg::Document::XReports);
    }
    // Without a window nothing is written.
    QSettings().clear();
    {
        DialogHost host = device.host(Country::Bulgaria);
        host.window = nullptr;
        EjtReadDialogBG d(host);
        d.btnCancel->click();
    }
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestJournalDialogs::bgMissingChoiceSaysWhich_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("exportRows");
    QTest::addColumn<QString>("message");
    // Export asks for all fiscal receipts, so a service type is refused with that message alone,
    // before the missing service kind is mentioned.
    QTest::newRow("export of service receipts")
        << "rbReadDocumentTypeService" << true << "Please, select one of the:\n\n- All fiscal receipts.";
    QTest::newRow("fiscal receipts, no kind")
        << "rbReadDocumentTypeFiscal" << false
        << "Please, select one of the:\n\n- Sale\n- Refund\n- Z Reports\n- All fiscal receipts.";
    QTest::newRow("service receipts, no kind")
        << "rbReadDocumentTypeService" << false
        << "Please, select one of the:\n\n- RA / PO Operations\n- X Reports\n- Service Operations.";
}

void TestJournalDialogs::bgMissingChoiceSaysWhich()
{
    QFETCH(QString, type);
    QFETCH(bool, exportRows);
    QFETCH(QString, message);
    JournalDevice device;
    QVERIFY(device.start(Country::Bulgaria));
    EjtReadDialogBG d(device.host(Country::Bulgaria));
    // Rows can carry only the object's name, since the dialog does not exist when they are made;
    // the button is looked up by it here.
    d.findChild<QRadioButton *>(type)->click();
    // The kind left checked is one of the other receipts type.
    (type == QLatin1String("rbReadDocumentTypeFiscal") ? d.rbXReport : d.rbReadDocumentSale)->setChecked(true);
    if (exportRows)
        d.checkExport->click();
    d.btnEjtRead->click();
    // Exactly one message, and no request at all: the choice is checked before anything goes to
    // the device.
    QCOMPARE(device.prompts.shown, QStringList{message});
    QVERIFY(device.requests().isEmpty());
}

void TestJournalDialogs::bgReadIntoAFile()
{
    JournalDevice device;
    QVERIFY(device.start(Country::Bulgaria));
    EjtReadDialogBG d(device.host(Country::Bulgaria));
    // The start of the range stays at its default 1, so the request covers documents 1 to 5.
    d.editTo->setText(QStringLiteral("5"));
    d.rbReadDocumentTypeFiscal->click();
    d.rbReadDocumentSale->click();
    d.btnEjtRead->click();
    // Command 195 with R11 for sales, then the range 1,5. The closing ",1" is there when the
    // journal is read to the computer; the same request printed on the device, in
    // bgDocumentTypeSent, goes without it.
    QCOMPARE(device.requests(), QStringList{QStringLiteral("195:R11,1,5,1")});
    QCOMPARE(d.lineEditResult->toPlainText(), QStringLiteral("EJT is read successfully."));
    QCOMPARE(d.labelStatus->text(), QStringLiteral(" OK"));
    QCOMPARE(d.progressBar->value(), 100);
    const QStringList files = device.files();
    QCOMPARE(files.size(), 1);
    // Only the end of the name is compared: it tells the range, and what stands before it is left
    // open.
    QVERIFY2(files.first().endsWith(QStringLiteral("_by_Doc1_to_5_.txt")), qPrintable(files.first()));
    // During a read the two buttons are the other way round; afterwards a new read must be
    // possible and there is nothing left to stop.
    QVERIFY(d.btnEjtRead->isEnabled());
    QVERIFY(!d.btnStop->isEnabled());
}

// Every document type the reader offers and the digit its request carries,
// printed on the device.
void TestJournalDialogs::bgDocumentTypeSent_data()
{
    // The receipts type and the kind together decide the digit after R1: 1 to 4 for the fiscal
    // kinds, 5 to 7 for the service kinds, 8 for everything, which has no kind of its own.
    QTest::addColumn<QString>("receipts");
    QTest::addColumn<QString>("kind"); // "" for none
    QTest::addColumn<QString>("request");
    QTest::newRow("Sale") << "rbReadDocumentTypeFiscal"
                          << "rbReadDocumentSale"
                          << "195:R11,1,5";
    QTest::newRow("Refund") << "rbReadDocumentTypeFiscal"
                            << "rbReadDocumentStorno"
                            << "195:R12,1,5";
    QTest::newRow("All fiscal receipts") << "rbReadDocumentTypeFiscal"
                                         << "rbReadDocumentAll"
                                         << "195:R13,1,5";
    QTest::newRow("Z Reports") << "rbReadDocumentTypeFiscal"
                               << "rbZReport"
                               << "195:R14,1,5";
    QTest::newRow("RA / PO Operations") << "rbReadDocumentTypeService"
                                        << "rbRA_Operation"
                                        << "195:R15,1,5";
    QTest::newRow("X Reports") << "rbReadDocumentTypeService"
                               << "rbXReport"
                               << "195:R16,1,5";
    QTest::newRow("Service Operations") << "rbReadDocumentTypeService"
                                        << "rbServiceOperations"
                                        << "195:R17,1,5";
    QTest::newRow("All") << "rbReadDocumentTypeAll"
                         << ""
                         << "195:R18,1,5";
}

void TestJournalDialogs::bgDocumentTypeSent()
{
    QFETCH(QString, receipts);
    QFETCH(QString, kind);
    JournalDevice device;
    QVERIFY(device.start(Country::Bulgaria));
    EjtReadDialogBG d(device.host(Country::Bulgaria));
    d.show();
    // Printing is chosen, so no file is made and the requests end after the range.
    d.radioPrintOnDevice->click();
    d.editTo->setText(QStringLiteral("5"));
    d.findChild<QRadioButton *>(receipts)->click();
    if (!kind.isEmpty()) {
        QRadioButton *k = d.findChild<QRadioButton *>(kind);
        // Checked first because click() on a disabled button passes silently, and the request
        // would then carry the digit of another kind.
        QVERIFY(k->isEnabled());
        k->click();
    }
    d.btnEjtRead->click();
    QFETCH(QString, request);
    QCOMPARE(device.requests(), QStringList{request});
    // No message either: each of these combinations is complete.
    QVERIFY(device.prompts.shown.isEmpty());
}

// Unlike the Bulgarian form, this one opens with no range chosen, so the number and the date
// fields are both closed until the user picks one.
void TestJournalDialogs::etFirstOpening()
{
    JournalDevice device;
    EjtReadDialog_ET_EJT d(device.host(Country::EthiopiaOndrik));
    QCOMPARE(d.editEjtDir->text(), device.documents.path());
    QCOMPARE(d.editFrom->text(), QStringLiteral("1"));
    QVERIFY(!d.radioNumber->isChecked());
    QVERIFY(!d.radioDate->isChecked());
    QVERIFY(!d.editFrom->isEnabled());
    QVERIFY(!d.dateBeg->isEnabled());
    QCOMPARE(d.dateEnd->date(), QDate::currentDate());
    QVERIFY(d.rbReadDocumentTypeAll->isChecked());
    QVERIFY(d.radioReadToFile->isChecked());
    // isHidden and not isVisible, since the dialog is not shown in this test: a child of a window
    // that is not shown is not visible in any case, while isHidden tells whether it was hidden
    // itself.
    QVERIFY(!d.editEjtDir->isHidden());
    QVERIFY(d.radioShort->isChecked());
    d.radioPrintOnDevice->click();
    QVERIFY(d.editEjtDir->isHidden());
    // Printing hides the folder here but leaves the choice of short or full open, where the
    // Bulgarian dialog closes it.
    QVERIFY(d.radioFull->isEnabled());
    QCOMPARE(d.editFrom->maxLength(), 6);
}

// Stored choices: the date wins over the number, the first document type
// stored wins, an empty number gives 1.
void TestJournalDialogs::etRemembered()
{
    JournalDevice device;
    QSettings s;
    // Stored by hand in a state the form cannot reach, as its buttons exclude each other: date and
    // number both on, and two document types. The dialog has to settle on one of each.
    s.setValue(key(Country::EthiopiaOndrik, "/Ejt/LastUsedDateChecked"), true);
    s.setValue(key(Country::EthiopiaOndrik, "/Ejt/LastUsedNumberChecked"), true);
    s.setValue(key(Country::EthiopiaOndrik, "/Ejt/LastUsedDocType3"), true);
    s.setValue(key(Country::EthiopiaOndrik, "/Ejt/LastUsedDocType5"), true);
    s.setValue(key(Country::EthiopiaOndrik, "/Ejt/LastUsedNo1"), QString());
    s.setValue(key(Country::EthiopiaOndrik, "/Ejt/LastUsedNo2"), QStringLiteral("25"));
    s.setValue(key(Country::EthiopiaOndrik, "/Ejt/LastUsedPrintOnDevice"), true);
    EjtReadDialog_ET_EJT d(device.host(Country::EthiopiaOndrik));
    QVERIFY(d.radioDate->isChecked());
    QVERIFY(d.dateBeg->isEnabled());
    // Type 3 is the Z reports and stands before type 5, the non-fiscal documents, so it wins.
    QVERIFY(d.rbReadDocumentZReports->isChecked());
    QCOMPARE(d.editFrom->text(), QStringLiteral("1"));
    QCOMPARE(d.editTo->text(), QStringLiteral("25"));
    QVERIFY(d.radioPrintOnDevice->isChecked());
    QVERIFY(d.editEjtDir->isHidden());
    // Other choices than the stored ones, so that closing has to rewrite the keys: type 5 becomes
    // the only one of the two, and the date is written as false, or it would win again next time.
    d.radioNumber->click();
    d.radioNumberNonFiscal->click();
    d.btnCancel->click();
    QCOMPARE(s.value(key(Country::EthiopiaOndrik, "/Ejt/LastUsedDocType5")).toBool(), true);
    QCOMPARE(s.value(key(Country::EthiopiaOndrik, "/Ejt/LastUsedDocType3")).toBool(), false);
    QCOMPARE(s.value(key(Country::EthiopiaOndrik, "/Ejt/LastUsedDateChecked")).toBool(), false);
}

void TestJournalDialogs::etReadWithDigest()
{
    JournalDevice device;
    QVERIFY(device.start(Country::EthiopiaOndrik));
    EjtReadDialog_ET_EJT d(device.host(Country::EthiopiaOndrik));
    // A range must be picked here, since none is chosen on opening; the start stays at its default
    // 1.
    d.radioNumber->click();
    d.editTo->setText(QStringLiteral("4"));
    d.rbReadDocumentTypeFiscal->click();
    d.radioFull->click();
    d.btnEjtRead->click();
    // The S is for fiscal receipts, followed by the range 1,4.
    QCOMPARE(device.requests(), QStringList{QStringLiteral("195:RS1,1,4,1")});
    QCOMPARE(d.lineEditResult->toPlainText(), QStringLiteral("EJT is read successfully."));
    const QStringList files = device.files();
    // The full read leaves two files of the same name apart from the last letter: the data in _a
    // and its digest in _b.
    QCOMPARE(files.size(), 2);
    QVERIFY(files.at(0).endsWith(QStringLiteral("_Doc1_to_4_a.txt")));
    QVERIFY(files.at(1).endsWith(QStringLiteral("_Doc1_to_4_b.txt")));
    QFile data(device.documents.filePath(files.at(0))), digest(device.documents.filePath(files.at(1)));
    QVERIFY(data.open(QIODevice::ReadOnly) && digest.open(QIODevice::ReadOnly));
    const QByteArray bytes = data.readAll();
    // The three bytes are the UTF-8 byte order mark. The space after them is part of the expected
    // text and also ends the \xBF escape, which would otherwise take in the D as one more hex
    // digit.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF D\t0000001"));
    // The digest covers the whole file, byte order mark included, and is written as capital hex
    // digits with no line end after them.
    QCOMPARE(digest.readAll(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toUpper());
}

// Every document type and the letter its request carries, into a file.
void TestJournalDialogs::etDocumentTypeSent_data()
{
    // One letter after the R tells the type: A, S, Z, F, N or R. The rest is the same in all rows,
    // so a difference points to the letter.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("request");
    QTest::newRow("All") << "rbReadDocumentTypeAll"
                         << "195:RA1,2,4,1";
    QTest::newRow("Fiscal receipts") << "rbReadDocumentTypeFiscal"
                                     << "195:RS1,2,4,1";
    QTest::newRow("Z Report") << "rbReadDocumentZReports"
                              << "195:RZ1,2,4,1";
    QTest::newRow("FM report") << "radioFmReport"
                               << "195:RF1,2,4,1";
    QTest::newRow("Non Fiscal") << "radioNumberNonFiscal"
                                << "195:RN1,2,4,1";
    QTest::newRow("Refund") << "rbReadDocumentStorno"
                            << "195:RR1,2,4,1";
}

void TestJournalDialogs::etDocumentTypeSent()
{
    QFETCH(QString, type);
    JournalDevice device;
    QVERIFY(device.start(Country::EthiopiaOndrik));
    EjtReadDialog_ET_EJT d(device.host(Country::EthiopiaOndrik));
    d.show();
    // Needed before the numbers are of use: with no range chosen on opening, the request would
    // have nothing to go by.
    d.radioNumber->click();
    d.editFrom->setText(QStringLiteral("2"));
    d.editTo->setText(QStringLiteral("4"));
    d.findChild<QRadioButton *>(type)->click();
    d.btnEjtRead->click();
    QFETCH(QString, request);
    QCOMPARE(device.requests(), QStringList{request});
}

// A count field holds nothing or a number from 1 to its top; what would
// lead elsewhere is not taken.
void TestJournalDialogs::countField_data()
{
    // The cases stand at the edges of 1 to 5000. Empty text is accepted, since a field must be
    // clearable while a new number is typed.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("one") << "1" << true;
    QTest::newRow("the top") << "5000" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("a sign") << "-" << false;
    QTest::newRow("above the top") << "5001" << false;
    QTest::newRow("a letter") << "1a" << false;
}

void TestJournalDialogs::countField()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    // The same cases go first straight to the validator and then, key by key, to a real field of
    // the fill dialog, which must be limited in the same way.
    IntValidate v(1, 5000);
    int pos = 0;
    // Anything but Acceptable counts as not taken, so an answer of Intermediate for "-" would do
    // as well as Invalid.
    QCOMPARE(v.validate(text, pos) == QValidator::Acceptable, taken);
    JournalDevice device;
    EjtFillDialog d(device.host(Country::Bulgaria));
    // The field opens with a 1 in it, which would mix with the typed text.
    d.editFillZRecords->clear();
    // Keys arrive one at a time and a refused one leaves the text as it was: "5001" stops at "500"
    // and "1a" at "1", so the text then differs from the one typed.
    QTest::keyClicks(d.editFillZRecords, text);
    QCOMPARE(d.editFillZRecords->text() == text, taken);
}

void TestJournalDialogs::fillChoosesOneArea()
{
    JournalDevice device;
    EjtFillDialog d(device.host(Country::EthiopiaOndrik));
    // The counts offered at first; the Z records are the area chosen on opening, so theirs is the
    // field that can be edited.
    QCOMPARE(d.editFillZRecords->text(), QStringLiteral("1"));
    QCOMPARE(d.editFillLines->text(), QStringLiteral("250"));
    QVERIFY(d.editFillZRecords->isEnabled());
    QVERIFY(!d.editFillCMOS->isEnabled());
    QTest::mouseClick(d.radioButtonCMOS, Qt::LeftButton);
    QVERIFY(d.editFillCMOS->isEnabled());
    QVERIFY(!d.editFillZRecords->isEnabled());
    QVERIFY(!d.editFillLines->isEnabled());
    // Clicked a second time: the area must stay chosen and its field open, not switch off like a
    // check box.
    QTest::mouseClick(d.radioButtonCMOS, Qt::LeftButton);
    QVERIFY(d.editFillCMOS->isEnabled());
    // The partner edition's own tops.
    d.editFillCMOS->clear();
    // The 1 is refused because 201 is above the top for this field, and 20 remains.
    QTest::keyClicks(d.editFillCMOS, QStringLiteral("201"));
    QCOMPARE(d.editFillCMOS->text(), QStringLiteral("20"));
}

// The question names the fiscal memory unless the journal's lines are
// filled; a count of none is asked for and nothing is sent.
void TestJournalDialogs::fillAsksAndSends_data()
{
    // An empty "sent" marks the case where nothing may go to the device; its question and free
    // lines are then not looked at.
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("freeLines");
    QTest::newRow("Z reports") << "radioButtonZ"
                               << "5"
                               << "Do you want to fill\ncurrent device's' EJT and FM?"
                               << "209:Z5"
                               << "80000000";
    QTest::newRow("lines") << "radioButtonLINES"
                           << "250"
                           << "Do you want to fill\ncurrent device's' EJT?"
                           << "209:E250"
                           << "250";
    QTest::newRow("no count") << "radioButtonZ"
                              << ""
                              << ""
                              << ""
                              << "";
}

void TestJournalDialogs::fillAsksAndSends()
{
    QFETCH(QString, radio);
    QFETCH(QString, count);
    QFETCH(QString, question);
    QFETCH(QString, sent);
    QFETCH(QString, freeLines);
    JournalDevice device;
    QVERIFY(device.start(Country::EthiopiaOndrik));
    EjtFillDialog d(device.host(Country::EthiopiaOndrik));
    auto *button = d.findChild<QRadioButton *>(radio);
    QTest::mouseClick(button, Qt::LeftButton);
    // The radio button has opened one of the two fields, so the loop puts the count into the right
    // one without knowing the area.
    for (QLineEdit *field : {d.editFillZRecords, d.editFillLines})
        if (field->isEnabled())
            field->setText(count);
    // The answer is set before the click, because the question is asked within it.
    device.prompts.answer = Prompts::Yes;
    d.btnWrite->click();
    // An empty count is caught ahead of the question, so a message is shown, nothing is asked and
    // nothing is sent.
    if (sent.isEmpty()) {
        QCOMPARE(device.prompts.shown, QStringList{QStringLiteral("Please, enter data in required fields.")});
        QVERIFY(device.requests().isEmpty());
        return;
    }
    QCOMPARE(device.prompts.asked, QStringList{question});
    // No is the button offered first, so that pressing Enter without reading does not fill the
    // memory.
    QCOMPARE(device.prompts.defaults, QList<Prompts::Button>{Prompts::No});
    // A single request does both: it fills, and its answer brings the free counts and the status
    // checked below.
    QCOMPARE(device.requests(), QStringList{sent});
    QCOMPARE(d.editFreeLines->text(), freeLines);
    QCOMPARE(d.editFreeCMOS->text(), QStringLiteral("200"));
    QCOMPARE(d.editSpecialStatus->text(), QStringLiteral("0"));
    QVERIFY(!d.checkBox_ServiceMode->isChecked());
    QCOMPARE(d.labelStatus->text(), QStringLiteral(" OK"));
}

void TestJournalDialogs::fillWithoutLines()
{
    JournalDevice device;
    QVERIFY(device.start(Country::Montenegro));
    EmulatedJournalFill fill;
    fill.serviceMode = true;
    fill.special = 7;
    // Set after start(): the handlers hold the same book, so the device answers with these values
    // from now on.
    device.book->setFill(fill);
    EjtFillDialog d(device.host(Country::Montenegro));
    // For this country the part of the form held by this frame is hidden, and the free lines stay
    // empty after the answer.
    QVERIFY(d.frame_4->isHidden());
    d.btnOK->click();
    // No letter and no count after the colon: this button asks for the state and fills nothing, so
    // no question comes first.
    QCOMPARE(device.requests(), QStringList{QStringLiteral("209:")});
    QVERIFY(d.checkBox_ServiceMode->isChecked());
    QCOMPARE(d.editFreeZRecords->text(), QStringLiteral("1854"));
    QVERIFY(d.editFreeLines->text().isEmpty());
    QCOMPARE(d.editSpecialStatus->text(), QStringLiteral("7"));
    // A special status other than 0 is explained in words beside the number; the wording itself is
    // left open.
    QVERIFY(!d.label_SpecialStatus->text().isEmpty());
}

// The answer shown whole; a failed exchange leaves no earlier answer.
void TestJournalDialogs::freeLinesShownWhole()
{
    JournalDevice device;
    QVERIFY(device.start(Country::Bulgaria));
    EjtFreeLinesDialog d(device.host(Country::Bulgaria));
    QCOMPARE(d.windowTitle(), QStringLiteral("EJT Free Lines"));
    d.btnOK->click();
    QCOMPARE(device.requests(), QStringList{QStringLiteral("69:5")});
    // Both numbers of the answer stand in one field as they came, comma included; nothing is split
    // or reformatted.
    QCOMPARE(d.editRes->text(), QStringLiteral("80000000,80000000"));
    QCOMPARE(d.labelStatus->text(), QStringLiteral(" OK"));
    EmulatorFaults faults;
    faults.silent = true;
    // From here the device no longer answers. The fault is set after a good exchange on purpose,
    // so that there is an earlier answer which could wrongly stay in view.
    device.port.device.setFaults(faults);
    d.btnOK->click();
    QVERIFY(d.editRes->text().isEmpty());
    QCOMPARE(d.labelStatus->text(), QStringLiteral(" Not responding"));
    // Both buttons are usable again after the failure: the user can ask once more or leave.
    QVERIFY(d.btnOK->isEnabled());
    QVERIFY(d.btnCancel->isEnabled());
}

void TestJournalDialogs::windowOpensTheDialogs_data()
{
    // The place of the function in the run table of the test; a new row needs the matching entry
    // there.
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::newRow("Bulgarian reader") << 0 << int(Country::Bulgaria) << "EjtReadDialogBG"
                                      << "Read EJT from SD Card";
    QTest::newRow("Ethiopian reader") << 1 << int(Country::EthiopiaOndrik) << "EjtReadDialog_ET_EJT"
                                      << "Read EJT from SD Card";
    QTest::newRow("fill") << 2 << int(Country::Bulgaria) << "EjtFillDialog"
                          << "Service Fill Records";
    QTest::newRow("free lines") << 3 << int(Country::Bulgaria) << "EjtFreeLinesDialog"
                                << "EJT Free Lines";
}

void TestJournalDialogs::windowOpensTheDialogs()
{
    QFETCH(int, which);
    const Country country = fetchedCountry("country");
    QFETCH(QString, className);
    QFETCH(QString, title);
    JournalDevice device;
    const DialogHost host = device.host(Country(country));
    // In the order of the numbers in the rows: Bulgarian reader, Ethiopian reader, fill, free
    // lines. Changing one without the other would open the wrong dialog.
    void (*const run[])(const DialogHost &) = {jrn::runBgJournalReadDialog, jrn::runEtJournalReadDialog,
                                               jrn::runJournalFillDialog, jrn::runJournalFreeLinesDialog};
    // The functions open their dialog modally and return when it is closed, so what appeared has
    // to be noted while the call is still running.
    const ModalShown shown = modalShownBy([&] { run[which](host); });
    QCOMPARE(shown.className, className);
    QCOMPARE(shown.title, title);
    // The host's window is the parent, which keeps the dialog in front of it and modal to it.
    QCOMPARE(shown.parent, &device.window);
}

// The class is declared in this .cpp, so the moc output is included after it; QTEST_MAIN supplies
// the application object that the widgets need.
QTEST_MAIN(TestJournalDialogs)
#include "tst_journaldialogs.moc"
