// The day information dialog against our emulated device: the payment rows
// from the row's count (the device's when the row has none) and names, "Get" splitting the answer by that
// count, the rows per country and model.
#include "dialogfixture.h"
#include "testsupport/fetchcountry.h"

#include "reports/ui/dayinfodialog.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestDayInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void paymentRowsFromTheDevice();
    void paymentRowsInTheFixedRowsFont();
    void failedGetKeepsTheFields();
    void rowsByCountryAndModel_data();
    void rowsByCountryAndModel();
    void noDeviceSendsNothing();
};

// A row that does not know its payment count yet asks the device, which has
// 3: three rows named by the device, and "Get" puts the fixed fields where
// they belong.
void TestDayInfoDialog::paymentRowsFromTheDevice()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    device.setPayments(Country::Bulgaria, {"Cash", "", "Card"});
    device.reports->setDayInfo({"12.50", "3.00", "7.25"}, "15", "16", "17", "150324");
    DialogHost host = device.host(Country::Bulgaria);
    changeModel(host.device, [](CEcrFirmPars &m) { m.limits.paymscnt = 0; });
    DayInfoDialog dialog(host);
    QCOMPARE(device.requests(), (QStringList{"128:", "151:R0", "151:R1", "151:R2"}));
    QCOMPARE(dialog.paymentRows(), 3);
    QStringList labels;
    for (int i = 0; i < dialog.paymentRows(); ++i)
        labels << dialog.paymentEdit(i)->parentWidget()->findChild<QLabel *>()->text();
    QCOMPARE(labels, (QStringList{"Sum Cash", "Sum Payment 2", "Sum Card"}));
    QVERIFY(dialog.btnOK->isEnabled());

    dialog.btnOK->click();
    QCOMPARE(device.requests(), QStringList{"110:A"});
    QCOMPARE(dialog.paymentEdit(0)->text(), QStringLiteral("12.50"));
    QCOMPARE(dialog.paymentEdit(2)->text(), QStringLiteral("7.25"));
    QCOMPARE(dialog.editZRecords->text(), QStringLiteral("15"));
    QCOMPARE(dialog.editNextDocNo->text(), QStringLiteral("16"));
    QCOMPARE(dialog.editNextInvoiceNo->text(), QStringLiteral("17"));
    QCOMPARE(dialog.dateService->date(), QDate(2024, 3, 15));
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));

    // An edition that ends the answer with its last field and no ",".
    device.reports->setDayInfoLastComma(false);
    device.reports->setDayInfo({"1.00", "2.00", "3.00"}, "25", "26", "27", "160424");
    dialog.btnOK->click();
    QCOMPARE(dialog.paymentEdit(2)->text(), QStringLiteral("3.00"));
    QCOMPARE(dialog.editNextInvoiceNo->text(), QStringLiteral("27"));
    QCOMPARE(dialog.dateService->date(), QDate(2024, 4, 16));
}

// The payment rows look like the fixed rows beside them: their names and
// values drawn in the same font as "Last Z Record" and its value.
void TestDayInfoDialog::paymentRowsInTheFixedRowsFont()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    device.setPayments(Country::Bulgaria, {"Cash", "Card"});
    DialogHost host = device.host(Country::Bulgaria);
    changeModel(host.device, [](CEcrFirmPars &m) { m.limits.paymscnt = 0; });
    DayInfoDialog dialog(host);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.paymentRows(), 2);
    for (int i = 0; i < dialog.paymentRows(); ++i) {
        QLineEdit *value = dialog.paymentEdit(i);
        auto *name = value->parentWidget()->findChild<QLabel *>();
        QVERIFY(name);
        QCOMPARE(name->font(), dialog.label->font());
        QCOMPARE(QFontInfo(name->font()).pixelSize(), QFontInfo(dialog.label->font()).pixelSize());
        QCOMPARE(value->font(), dialog.editZRecords->font());
    }
}

// A refused "Get" leaves the fields; a status error still fills them.
void TestDayInfoDialog::failedGetKeepsTheFields()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    device.setPayments(Country::Bulgaria, {"Cash"});
    DialogHost host = device.host(Country::Bulgaria);
    changeModel(host.device, [](CEcrFirmPars &m) { m.limits.paymscnt = 1; });
    DayInfoDialog dialog(host);
    dialog.btnOK->click();
    QCOMPARE(dialog.editZRecords->text(), QStringLiteral("15"));
    // Answered with no end byte: the link's failure, no field changes.
    device.reports->setDayInfo({"1.00"}, "99", "98", "97", "010124");
    EmulatorFaults broken;
    broken.noEnd = 5;
    device.port.device.setFaults(broken);
    dialog.btnOK->click();
    QCOMPARE(dialog.editZRecords->text(), QStringLiteral("15"));
    QVERIFY(dialog.labelStatus->text() != QStringLiteral(" OK"));
    device.port.device.setFaults(EmulatorFaults());
    device.port.device.setHandler(110, [](const QByteArray &) {
        EmulatorReply r;
        r.data = "2.00,31,32,33,310224,";
        r.status = QByteArray::fromHex("A08080D28080");
        return r;
    });
    dialog.btnOK->click();
    QCOMPARE(dialog.paymentEdit(0)->text(), QStringLiteral("2.00"));
    QCOMPARE(dialog.editZRecords->text(), QStringLiteral("31"));
    // An impossible date leaves the date as it was.
    QCOMPARE(dialog.dateService->date(), QDate(2024, 3, 15));
}

void TestDayInfoDialog::rowsByCountryAndModel_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("modelType");
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("invoice");
    QTest::newRow("Ethiopia, type 2") << 20 << 2 << true << false;
    QTest::newRow("Ethiopia, type 5") << 20 << 5 << false << false;
    QTest::newRow("Bulgaria") << 6 << 2 << false << true;
    QTest::newRow("Poland") << 4 << 2 << false << false;
}

void TestDayInfoDialog::rowsByCountryAndModel()
{
    const Country country = fetchedCountry("country");
    QFETCH(int, modelType);
    fixture::DialogDevice device;
    QVERIFY(device.start());
    DayInfoDialog dialog(device.host(country, modelType));
    dialog.show();
    QTEST(dialog.dateService->isVisible(), "service");
    QTEST(dialog.editNextInvoiceNo->isVisible(), "invoice");
}

void TestDayInfoDialog::noDeviceSendsNothing()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    DayInfoDialog dialog(device.host(Country::Bulgaria, 0, 0, false));
    dialog.btnOK->click();
    QVERIFY(device.requests().isEmpty());
    QCOMPARE(dialog.paymentRows(), 0);
    QVERIFY(dialog.btnOK->isEnabled());
}

QTEST_MAIN(TestDayInfoDialog)
#include "tst_dayinfodialog.moc"
