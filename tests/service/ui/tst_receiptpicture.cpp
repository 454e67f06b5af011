// Receipt pictures as the console and the demonstration sale save them: the
// symbols read back by a scanner, the file's name, the journal's lines, and
// the failures said to the user.
#include "servicerig.h"

#include "catalogue/countryrules.h"
#include "receiptdecode.h"
#include "service/receiptpicture.h"
#include "service/ui/commandconsoledialog.h"
#include "service/ui/salesdemodialog.h"

#include <QDir>
#include <QImageReader>

using fixture::ServiceRig;

namespace {

// The two sales, 2.15 and 1.20, add up to the 3.35 on the TOTAL line, which is also the amount
// that ends the code in consoleQrReceipt. Each line ends in CR LF and opens with a three-digit
// number and a letter.
const QList<QByteArray> journal{"001N  QT FOODS LTD\r\n",
                                "002N  == header ==\r\n",
                                "003T  Bread           2.15 B\r\n",
                                "004T  Tea               1.20 B\r\n",
                                "005B  TOTAL 3.35\r\n",
                                "006N  FISCAL QR CODE\r\n",
                                "007B  FISCAL BON\r\n",
                                "008B  Welcome again!\r\n"};

// Gives a path only when the folder holds exactly one file. No file and two files both give an
// empty string, so a caller that compares the name also catches a stray second picture.
QString onlyFile(const QString &dir)
{
    const QStringList files = QDir(dir).entryList(QDir::Files);
    return files.size() == 1 ? QDir(dir).filePath(files.first()) : QString();
}

// A Sudanese receipt: its code follows the line that counts the items.
const QList<QByteArray> sudaneseJournal{"001N  QT FOODS LTD\r\n", "003T   Bread           2.15\r\n",
                                        "004N   1 item\r\n", "005B   Welcome again!\r\n"};

} // namespace

// QtTest runs initTestCase first, and a failure there keeps the other slots from running. The
// tests that talk to a device each build their own ServiceRig, so handlers and receipts set in one
// do not reach the next.
class TestReceiptPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void consoleQrReceipt();
    void consoleDataMatrixReceipt();
    void consoleDataMatrixFromTheDevice();
    void consoleFailures();
    void fileBaseOfDeviceTexts();
    void saleOnDevice();
    void eShopSale();
    void saleFailures();
};

void TestReceiptPicture::initTestCase()
{
    // The saved pictures are checked by decoding them again with these tools, so their absence is
    // reported once here and not as a string of wrong payloads.
    if (!fixture::haveDecoders())
        QFAIL("zbarimg and dmtxread are needed (scripts/deps.sh installs zbar-tools and dmtx-utils)");
}

void TestReceiptPicture::consoleQrReceipt()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    const QByteArray qr = "QT000123*0000123*2025-06-15*14:07:09*3.35";
    rig.service->setReceipt(123, "P,0123," + qr, journal);
    QTemporaryDir dir;
    CommandConsoleDialog dialog(rig.host(Country::Bulgaria));
    // A child widget counts as visible only while its window is shown. Without this call the check
    // below that groupBox_Result is hidden would hold whatever the console did.
    dialog.show();
    dialog.checkBoxSpecialQR->setChecked(true);
    dialog.editDir->setText(dir.path());
    dialog.lineCmdCode->setText(QStringLiteral("116"));
    dialog.btnSend->click();
    // With no data typed, the receipt number comes from the answer to 113 and goes twice into the
    // 195 request. requests() hands over what came in since its last call, so the next comparison
    // starts from an empty list.
    QCOMPARE(rig.requests(), (QStringList{"116:", "113:", "195:R1,123,123,1"}));
    const QString file = onlyFile(dir.path());
    // The name is the device number, the model name and the receipt number padded to six digits:
    // 123 becomes N000123.
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("QT000123_QR-FP55_N000123.PNG"));
    QCOMPARE(fixture::qrPayload(file), qr);
    QImageReader reader(file);
    // The reader reports the format stored in the file, one bit a pixel, not that of an image
    // converted after loading.
    QCOMPARE(reader.imageFormat(), QImage::Format_Mono);
    QVERIFY(!dialog.labelImage->pixmap().isNull());
    QVERIFY(!dialog.groupBox_Result->isVisible());
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK [808080808080]"));

    // A typed receipt number asks the journal for it at once; one of a
    // variant-1 device with euro firmware asks R13.
    CEcrFirmPars model = *rig.host(Country::Bulgaria).device.model;
    // model is a copy, so the variant and the firmware text reach only the second console, through
    // the context built from it below. The first console keeps the R1 form of the journal request.
    model.variant = 1;
    model.ident.firmver = "QT-FP55_EUR";
    DialogHost host = rig.host(Country::Bulgaria);
    host.device = DeviceFixture::onPort(deviceContext(Country::Bulgaria, model));
    CommandConsoleDialog euro(host);
    euro.checkBoxSpecialQR->setChecked(true);
    euro.editDir->setText(dir.path());
    euro.lineCmdCode->setText(QStringLiteral("116"));
    euro.lineCmdData->setText(QStringLiteral("124"));
    euro.btnSend->click();
    // The typed 124 goes out as 123 in the 116 request but as 124 in the journal request. 113 is
    // not asked, since the number is already known.
    QCOMPARE(rig.requests(), (QStringList{"116:123", "195:R13,124,124,1"}));
    // Receipt 124 has no lines: the code alone, and the message.
    QVERIFY(
        euro.labelStatus->text().endsWith(QStringLiteral("... There is no data in the device for receipt N000124")));
}

// A Sudanese receipt's Data Matrix symbol: 334 hexadecimal characters, the
// second-to-last field of the QR read's answer, read back as 167 bytes.
void TestReceiptPicture::consoleDataMatrixReceipt()
{
    QByteArray payload;
    // 37 is odd, so the 167 byte values are all different and a swapped or lost byte shows. They
    // include bytes that text handling would spoil: i = 145 gives 5376, which is 0 modulo 256, and
    // i = 83 gives 3082, a line feed.
    for (int i = 0; i < 167; ++i)
        payload += char((i * 37 + 11) & 0xFF);
    CEcrFirmPars model;
    model.limits.prnline = 32;
    const DeviceContext dev = deviceContext(Country::Sudan, model);
    svc::ReceiptPicture picture(dev, svc::ReceiptPicture::Style::Console);
    // This answer has one field before the symbol's, the one in consoleDataMatrixFromTheDevice has
    // two. Counting from the end finds the 334 characters in both.
    svc::ReceiptCode code = picture.codeFromAnswer("P," + payload.toHex().toUpper() + ",XYZ");
    QCOMPARE(code.kind, svc::ReceiptCode::DataMatrix);
    QVERIFY(code.valid);
    const QImage symbol = picture.encode(code);
    QCOMPARE(symbol.width(), symbol.height());
    const QByteArray lines = "001N  QT SUDAN\r\n002T  Bread  2.15\r\n003N  1 item\r\n";
    const svc::ReceiptPicture::Drawing drawing =
        picture.render(0, lines, symbol, code, QSize(400, 500), svc::receiptName(55));
    QVERIFY(drawing.keep);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dm.PNG"));
    QVERIFY(picture.save(drawing, file));
    QVERIFY2(picture.error().isEmpty(), qPrintable(picture.error()));
    QCOMPARE(fixture::dataMatrixPayload(file), payload);

    // 332 characters: the length said, no symbol.
    svc::ReceiptPicture shorter(dev, svc::ReceiptPicture::Style::Console);
    // Dropping two characters removes one whole byte, so what is left is still valid hexadecimal
    // and only the length can be the reason for refusal.
    svc::ReceiptCode cut = shorter.codeFromAnswer("P," + payload.toHex().left(332) + ",XYZ");
    QVERIFY(!cut.valid);
    QVERIFY(shorter.encode(cut).isNull());
    QCOMPARE(shorter.error(), QStringLiteral("Invalid Data for Data Matrix Code. Length: 332"));
    // A pair that is not hexadecimal.
    QByteArray bad = payload.toHex();
    // Index 10 is the first digit of the sixth byte, so C4 becomes Z4 while the length stays 334.
    // The length check passes and the digit check has to refuse it. A new ReceiptPicture is used
    // so that the message of the case above cannot be mistaken for this one.
    bad[10] = 'Z';
    svc::ReceiptPicture broken(dev, svc::ReceiptPicture::Style::Console);
    svc::ReceiptCode badCode = broken.codeFromAnswer("P," + bad + ",XYZ");
    QVERIFY(broken.encode(badCode).isNull());
    QCOMPARE(broken.error(), QStringLiteral("Invalid Data for Matrix Code"));
}

// The same symbol through the console against the device: its answer to 116
// carries the 334 characters, the journal the lines; the saved picture
// scans as the payload.
void TestReceiptPicture::consoleDataMatrixFromTheDevice()
{
    QByteArray payload;
    for (int i = 0; i < 167; ++i)
        payload += char((i * 37 + 11) & 0xFF);
    ServiceRig rig;
    QVERIFY(rig.start());
    // The journal goes in under the same number, 77, that the console then asks for. The number in
    // the file name and in the 195 request both follow from it.
    rig.service->setReceipt(77, "P,0077," + payload.toHex().toUpper() + ",XYZ", sudaneseJournal);
    QTemporaryDir dir;
    CommandConsoleDialog console(rig.host(Country::Sudan));
    console.show();
    console.checkBoxSpecialQR->setChecked(true);
    console.editDir->setText(dir.path());
    console.lineCmdCode->setText(QStringLiteral("116"));
    console.btnSend->click();
    QCOMPARE(console.labelStatus->text(), QStringLiteral(" OK [808080808080]"));
    QCOMPARE(rig.requests(), (QStringList{"116:", "113:", "195:R1,77,77,1"}));
    const QStringList pictures = QDir(dir.path()).entryList({QStringLiteral("QT000123_*")}, QDir::Files);
    QCOMPARE(pictures, QStringList{QStringLiteral("QT000123_QR-FP55_N000077.PNG")});
    const QString saved = dir.filePath(pictures.first());
    QCOMPARE(QImageReader(saved).imageFormat(), QImage::Format_Mono);
    QCOMPARE(fixture::dataMatrixPayload(saved), payload);
}

void TestReceiptPicture::consoleFailures()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    QTemporaryDir dir;
    // The code field is the single character F, hence the length of 1 in the message.
    rig.service->setReceipt(123, "P,0123,F", journal);
    CommandConsoleDialog dialog(rig.host(Country::Bulgaria));
    dialog.checkBoxSpecialQR->setChecked(true);
    dialog.editDir->setText(dir.path());
    dialog.lineCmdCode->setText(QStringLiteral("116"));
    dialog.btnSend->click();
    QVERIFY(dialog.labelStatus->text().endsWith(QStringLiteral("... Invalid Data for QR Code. Length: 1")));
    // The receipt is drawn and saved without a code.
    QVERIFY(fixture::qrPayload(onlyFile(dir.path())).isEmpty());
    // An empty payload could also mean that nothing was saved. This check demands that exactly one
    // picture exists.
    QVERIFY(!onlyFile(dir.path()).isEmpty());
    // Takes away the requests of the send above, so that the comparison below sees only those of
    // the next one.
    rig.requests();

    // A typed number that is no number: nothing is asked of the journal.
    rig.service->setReceipt(123, "P,0123,QT*1", journal);
    dialog.lineCmdData->setText(QStringLiteral("abc"));
    dialog.btnSend->click();
    // Text that is no number is sent on with 116 unchanged. The work ends there, before both 113
    // and 195.
    QCOMPARE(rig.requests(), QStringList{"116:abc"});
    QVERIFY(dialog.labelStatus->text().endsWith(QStringLiteral("Invalid Input Data")));

    // A folder that is not there: said, and the save fails with the system's error.
    dialog.lineCmdData->clear();
    dialog.editDir->setText(dir.filePath(QStringLiteral("missing")));
    dialog.btnSend->click();
    QVERIFY(rig.prompts.shown.last().contains(QStringLiteral("missing")));
    // The comparison stops before the error number, because that is the system's and may differ
    // between platforms.
    QVERIFY(dialog.labelStatus->text().contains(QStringLiteral("... Failed to save receipt to an image (Error ")));
}

void TestReceiptPicture::fileBaseOfDeviceTexts()
{
    CEcrFirmPars model;
    model.ident.devnum = "../QT/1";
    model.setModelName(QStringLiteral("QR (AZ) FP"));
    const DeviceContext dev = deviceContext(Country::Bulgaria, model);
    const QString base = svc::receiptFileBase(QStringLiteral("C:\\out"), dev);
    QVERIFY(base.startsWith(QStringLiteral("C:/out/")));
    // The folder part "C:/out/" is 7 characters long, so mid(7) is the file name alone. The
    // slashes in the device number must not survive there, or the picture would land in another
    // folder.
    QVERIFY(!base.mid(7).contains(QLatin1Char('/')));
    QVERIFY(!base.contains(QStringLiteral("..")));
    QVERIFY(base.endsWith(QLatin1Char('_')));
    // With no folder and no device texts only the closing underscore is left. The one that
    // otherwise stands between device number and model name is gone as well.
    QCOMPARE(svc::receiptFileBase(QString(), countryContext(Country::Bulgaria)), QStringLiteral("_"));
    QCOMPARE(svc::receiptName(123), QStringLiteral("N000123"));
}

void TestReceiptPicture::saleOnDevice()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    // Stored before the dialog is built, so that its first sale number is made from it: 12 is
    // padded to seven digits, 0000012.
    QSettings().setValue(QStringLiteral("Bulgaria/Ejt/LastSellNo"), QStringLiteral("12"));
    SalesDemoDialog dialog(rig.host(Country::Bulgaria));
    QCOMPARE(dialog.uniqueSaleNumber(), QStringLiteral("QT000123-OP01-0000012"));
    QCOMPARE(dialog.comboBox_Sale1->itemText(0), QStringLiteral("-"));
    QCOMPARE(dialog.comboBox_Sale1->itemText(1), QStringLiteral("Apple Pie 1.39"));
    dialog.checkPrintOnDevice->setChecked(true);
    dialog.btnSell->click();
    // Neither list has an article chosen, so no 49 request is sent between 48 and 53. The sale
    // still uses up its number, and the stored one goes from 12 to 13.
    QCOMPARE(rig.requests(), (QStringList{"48:1,1,QT000123-OP01-0000012", "53:", "56:"}));
    QVERIFY(dialog.labelStatus->text().isEmpty());
    QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Ejt/LastSellNo")).toString(), QStringLiteral("13"));

    // Index 0 is the "-" entry that sells nothing, so articles count from 1 and Bread, the second,
    // has index 2.
    dialog.comboBox_Sale1->setCurrentIndex(2);  // Bread
    dialog.comboBox_Sale2->setCurrentIndex(10); // Toy
    dialog.btnSell->click();
    const DeviceContext &dev = dialog.host().device;
    // Latin-1 turns each byte into one character, so the label in the device's own encoding can be
    // compared with the recorded request.
    const QString tax = QString::fromLatin1(dev.encode(taxGroupLabel(dev, 1, false)));
    // The first list's article is sold with the factor 1 and the second list's with 2.
    QCOMPARE(rig.requests(),
             (QStringList{"48:1,1,QT000123-OP01-0000013", "49:Bread\n\t" + tax + "2.15*1",
                          "49:Toy\n\t" + tax + "21.95*2", "53:", "56:"}));
    QVERIFY(dialog.lastPicture().isEmpty());
}

// Without printing on the device the sale starts with 118 and opens with 55 in place of 48. After
// 56 it reads the receipt back as the console does, with R21 in the journal request. The expected
// number 1 needs a fresh counter, so the one stored by saleOnDevice must not carry over.
void TestReceiptPicture::eShopSale()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    const QByteArray qr = "QT000123*0000321*2025-06-15*14:07:09*1.39";
    rig.service->setReceipt(321, "P,0321," + qr, journal);
    QTemporaryDir dir;
    SalesDemoDialog dialog(rig.host(Country::Bulgaria));
    dialog.show();
    dialog.editDir->setText(dir.path());
    dialog.checkPrintOnDevice->setChecked(false);
    dialog.comboBox_Sale1->setCurrentIndex(1);
    dialog.btnSell->click();
    QVERIFY2(dialog.labelStatus->text().isEmpty(), qPrintable(dialog.labelStatus->text()));
    const QStringList sent = rig.requests();
    QCOMPARE(sent.first(), QStringLiteral("118:"));
    QCOMPARE(sent.at(1), QStringLiteral("55:1,1,QT000123-OP01-0000001"));
    // The request at index 2, where the article's line falls, is not compared. The check resumes
    // after it.
    QCOMPARE(sent.mid(3), (QStringList{"53:", "56:", "116:", "113:", "195:R21,321,321,1"}));
    QCOMPARE(QFileInfo(dialog.lastPicture()).fileName(), QStringLiteral("QT000123_QR-FP55_N000321.PNG"));
    QCOMPARE(fixture::qrPayload(dialog.lastPicture()), qr);
    QCOMPARE(dialog.lastSellNo(), 2);
}

// The cases share one dialog, and the sale number links them. It stays 1 while a sale is refused
// or breaks off, then goes to 2 and 3 for sales that went through on the device although their
// picture failed. Moving a case changes the numbers expected after it.
void TestReceiptPicture::saleFailures()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    QTemporaryDir dir;
    SalesDemoDialog dialog(rig.host(Country::Bulgaria));
    dialog.editDir->setText(dir.path());

    // Not supported: refused before anything is opened.
    rig.service->setFirmwareInfo("01,A\tB");
    dialog.btnSell->click();
    QCOMPARE(rig.requests(), QStringList{"118:"});
    QCOMPARE(rig.prompts.shown.last(), QStringLiteral("Not Supports eShop Mode"));
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral("Not Supports eShop Mode"));

    // The second article refused: the open receipt is said, the number stays.
    rig.service->setFirmwareInfo("11,A\tB");
    int lines = 0;
    // The handler holds lines by reference, so the counter has to live as long as the handler can
    // be called. It leaves the second call unanswered, with the receipt already open.
    rig.port.device.setHandler(49, [&lines](const QByteArray &) {
        EmulatorReply r;
        r.noAnswer = ++lines == 2;
        r.status = QByteArray::fromHex("808088808080");
        return r;
    });
    dialog.comboBox_Sale1->setCurrentIndex(1);
    dialog.comboBox_Sale2->setCurrentIndex(2);
    dialog.btnSell->click();
    QVERIFY(rig.prompts.shown.last().endsWith(QStringLiteral("The fiscal receipt is still open on the device.")));
    QCOMPARE(dialog.lastSellNo(), 1);
    QVERIFY(rig.service->receiptOpen());
    // The case above leaves a receipt open, so the next one starts with a new service. rig.service
    // has to follow it, or later checks would look at the old one.
    rig.service = installServiceHandlers(rig.port.device);

    // A journal answered with a device error: said, no blank picture saved.
    dialog.comboBox_Sale1->setCurrentIndex(0);
    dialog.comboBox_Sale2->setCurrentIndex(0);
    rig.port.device.setHandler(195, [](const QByteArray &) {
        EmulatorReply r;
        r.status = QByteArray::fromHex("A28080808080");
        return r;
    });
    dialog.btnSell->click();
    // The status bytes are shown in square brackets, as in " OK [808080808080]", so the bracket
    // shows that the device's answer was reported.
    QVERIFY(dialog.labelStatus->text().contains(QLatin1Char('[')));
    // All the sales of this test save to the same folder, so this also proves that the two earlier
    // failures left no file.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(dialog.lastSellNo(), 2);

    // Receipt number that is no number.
    rig.service = installServiceHandlers(rig.port.device);
    // Set after the handlers are installed, so that the install cannot put its own answer to 113
    // back.
    rig.port.device.setHandler(113, [](const QByteArray &) {
        EmulatorReply r;
        r.data = "N/A";
        return r;
    });
    dialog.btnSell->click();
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral("Invalid Input Data"));
    QCOMPARE(dialog.lastSellNo(), 3);
}

// The class with Q_OBJECT stands in this .cpp file, so the generated .moc file has to be included
// after it. Without that its meta-object code would be missing at link time.
QTEST_MAIN(TestReceiptPicture)
#include "tst_receiptpicture.moc"
