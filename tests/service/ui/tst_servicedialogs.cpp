// The small service dialogs as a user works them against our emulated
// device: the SD card change, the firmware information, the annual service
// and the clock and service date, and the status line of those and of the
// currency dialog.
#include "servicerig.h"
#include "testsupport/fetchcountry.h"

#include "emulator/refusals.h"
#include "service/ui/annualservicedialog.h"
#include "service/ui/datetimedialog.h"
#include "service/ui/euroadoptiondialog.h"
#include "service/ui/firmwareinfodialog.h"
#include "service/ui/sdchangedialog.h"

#include <QLabel>
#include <QSettings>

#include <memory>

using fixture::ServiceRig;

class TestServiceDialogs : public QObject
{
    Q_OBJECT

private slots:
    void sdChange_data();
    void sdChange();
    void firmwareInfo();
    void annualService();
    void annualServiceCodeFromSettings();
    void closingDuringRenewalStops();
    void clockGetAndSet();
    void clockPasswordAskedOnce();
    void clockOperationPassword_data();
    void clockOperationPassword();
    void serviceDateRefused_data();
    void serviceDateRefused();
    void serviceDateWithFields();
    void setAfterAFailedGet();
    void statusShownWhole_data();
    void statusShownWhole();
    void noDeviceSendsNothing();
};

void TestServiceDialogs::sdChange_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<bool>("offered");
    QTest::newRow("Poland") << countryCode(Country::Poland) << false;
    QTest::newRow("Bulgaria") << countryCode(Country::Bulgaria) << true;
    QTest::newRow("Austria") << countryCode(Country::Austria) << true;
}

void TestServiceDialogs::sdChange()
{
    const Country country = fetchedCountry("country");
    QFETCH(bool, offered);
    ServiceRig rig;
    QVERIFY(rig.start());
    SdChangeDialog dialog(rig.host(Country(country)));
    dialog.show();
    QCOMPARE(dialog.checkEjtDamaged->isVisible(), offered);
    QVERIFY(!dialog.checkEjtDamaged->isChecked());
    dialog.btnOK->click();
    QCOMPARE(rig.requests(), QStringList{"195:I"});
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    if (offered) {
        dialog.checkEjtDamaged->setChecked(true);
        dialog.btnOK->click();
        QCOMPARE(rig.requests(), QStringList{"195:I1"});
    }
    // " OK" has no status bytes: Parse Status shows nothing.
    dialog.getLastError->click();
    QVERIFY(rig.prompts.statusShown.isEmpty());

    // Busy bytes count in tens.
    EmulatorFaults busy;
    busy.synBefore = 25;
    rig.port.device.setFaults(busy);
    dialog.btnOK->click();
    QCOMPARE(dialog.lineSynCount->text(), QStringLiteral("SYN Count: 20"));
}

void TestServiceDialogs::firmwareInfo()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    FirmwareInfoDialog dialog(rig.host(Country::Bulgaria, 1));
    FirmwareInfoDialog &ui = dialog;
    rig.service->setFirmwareInfo("11,QT-FW 2.05\tQT-FW 2.04\r\n");
    ui.btnOK->click();
    QCOMPARE(rig.requests(), QStringList{"118:"});
    QVERIFY(ui.radioEShopYes->isChecked() && ui.radioEShopRegisteredYes->isChecked());
    QCOMPARE(ui.lineEditCurrentVersion->text(), QStringLiteral("QT-FW 2.05"));
    QCOMPARE(ui.lineEditConfirmedVersion->text(), QStringLiteral("QT-FW 2.04"));
    QCOMPARE(ui.labelTitle->text(), QStringLiteral("11,QT-FW 2.05\tQT-FW 2.04\r\n"));

    // A malformed answer clears what an earlier read showed.
    rig.service->setFirmwareInfo("111,A\tB");
    ui.btnOK->click();
    QVERIFY(!ui.radioEShopYes->isChecked() && !ui.radioEShopNo->isChecked());
    QVERIFY(!ui.radioEShopRegisteredYes->isChecked() && !ui.radioEShopRegisteredNo->isChecked());
    QVERIFY(ui.lineEditCurrentVersion->text().isEmpty());
    QCOMPARE(ui.labelTitle->text(), QStringLiteral("111,A\tB"));

    // A status error still shows the answer, and its bytes for Parse Status.
    rig.service->setFirmwareInfo("01,X\tY");
    rig.port.device.setStatus(QByteArray::fromHex("A28080808080"));
    ui.btnOK->click();
    QVERIFY(ui.radioEShopNo->isChecked() && ui.radioEShopRegisteredYes->isChecked());
    QVERIFY(ui.labelStatus->text().endsWith(QStringLiteral("[A28080808080]")));
    ui.getLastError->click();
    QCOMPARE(rig.prompts.statusShown, QList<QByteArray>{QByteArray::fromHex("A28080808080")});

    // A failed read leaves the fields as they were.
    EmulatorFaults silent;
    silent.silent = true;
    rig.port.device.setFaults(silent);
    ui.btnOK->click();
    QVERIFY(ui.radioEShopNo->isChecked());
    QVERIFY(ui.labelTitle->text().isEmpty());
    QCOMPARE(ui.labelStatus->text(), QStringLiteral(" Not responding"));
}

void TestServiceDialogs::annualService()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    AnnualServiceDialog dialog(rig.host(Country::Bulgaria));
    dialog.show();
    rig.service->setAnnualService("120,150625,5");
    dialog.btnOK->click();
    QCOMPARE(rig.requests(), QStringList{"210:"});
    QCOMPARE(dialog.editFreeRecords->text(), QStringLiteral("120"));
    QCOMPARE(dialog.dateService->text(), QStringLiteral("15.6.2025"));
    QCOMPARE(dialog.editSpecialStatus->text(), QStringLiteral("5"));
    QVERIFY(!dialog.label_SpecialStatus->text().isEmpty());
    QVERIFY(!dialog.label_SpecialStatus->text().contains(QLatin1Char('\n')));

    // An unreadable date leaves the one shown.
    rig.service->setAnnualService("99,151325,0");
    dialog.btnOK->click();
    QCOMPARE(dialog.editFreeRecords->text(), QStringLiteral("99"));
    QCOMPARE(dialog.dateService->text(), QStringLiteral("15.6.2025"));
    QVERIFY(dialog.label_SpecialStatus->text().isEmpty());
    rig.requests();

    // Renewal: "No" sends nothing and leaves the status line.
    const QString before = dialog.labelStatus->text();
    rig.prompts.answer = Prompts::No;
    dialog.btnWrite->click();
    QVERIFY(rig.requests().isEmpty());
    QCOMPARE(dialog.labelStatus->text(), before);
    QCOMPARE(rig.prompts.asked.last(), QStringLiteral("Do you want to renew annual service\nfor current device?"));
    QCOMPARE(rig.prompts.defaults.last(), Prompts::No);
    rig.prompts.answer = Prompts::Yes;
    dialog.btnWrite->click();
    QCOMPARE(rig.requests(), QStringList{"210:KLUPT"});
    QCOMPARE(rig.service->renewals(), 1);
    QCOMPARE(dialog.editSpecialStatus->text(), QStringLiteral("0"));
}

// The service code is a setting; a device that takes another refuses KLUPT.
void TestServiceDialogs::annualServiceCodeFromSettings()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    QSettings().setValue(QStringLiteral("Bulgaria/AnnualService/ServiceCode"), QStringLiteral("QWERT"));
    rig.service->setServiceCode("QWERT");
    rig.prompts.answer = Prompts::Yes;
    {
        AnnualServiceDialog dialog(rig.host(Country::Bulgaria));
        dialog.btnWrite->click();
        QCOMPARE(rig.requests(), QStringList{"210:QWERT"});
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
        QSettings().remove(QStringLiteral("Bulgaria/AnnualService/ServiceCode"));
    }
    AnnualServiceDialog dialog(rig.host(Country::Bulgaria));
    QCOMPARE(dialog.serviceCode(), QByteArray("KLUPT"));
    dialog.btnWrite->click();
    QVERIFY(dialog.labelStatus->text().contains(QLatin1Char('[')));
    QCOMPARE(rig.service->renewals(), 1);
}

// Close while the renewal waits: the command ends with " User break" and the
// dialog closes; closing idle leaves no stop behind for the next opening.
void TestServiceDialogs::closingDuringRenewalStops()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    rig.prompts.answer = Prompts::Yes;
    AnnualServiceDialog dialog(rig.host(Country::Bulgaria));
    dialog.show();
    EmulatorFaults busy;
    busy.synBefore = 1000;
    busy.synIntervalMs = 20;
    rig.port.device.setFaults(busy);
    whenever(
        &dialog, [&] { return dialog.synTotal() >= 10; }, [&] { dialog.btnCancel->click(); });
    dialog.btnWrite->click();
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
    QVERIFY(!dialog.isVisible());
    QVERIFY(!linkState().stopRequested());
    rig.port.device.setFaults(EmulatorFaults());

    AnnualServiceDialog idle(rig.host(Country::Bulgaria));
    idle.show();
    idle.close();
    QVERIFY(!linkState().stopRequested());
    AnnualServiceDialog next(rig.host(Country::Bulgaria));
    next.btnOK->click();
    QCOMPARE(next.labelStatus->text(), QStringLiteral(" OK"));
}

void TestServiceDialogs::clockGetAndSet()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    DateTimeDialog dialog(rig.host(Country::Bulgaria), false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Date and Time"));
    rig.service->setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    dialog.btnOK->click();
    QCOMPARE(rig.requests(), QStringList{"62:"});
    QCOMPARE(dialog.dateTimeEdit->dateTime().date(), QDate(2024, 3, 5));
    QCOMPARE(dialog.dateTimeEdit->text().left(14), QStringLiteral("05-03-24 14:07"));

    // Before the edit's minimum: it shows its minimum.
    rig.service->setClock(QDateTime(QDate(1985, 3, 5), QTime(14, 7, 9)));
    dialog.btnOK->click();
    QCOMPARE(dialog.dateTimeEdit->dateTime(), QDateTime(QDate(2010, 1, 1), QTime(0, 0)));

    // A clock answer that is no date.
    rig.port.device.setHandler(62, [](const QByteArray &) {
        EmulatorReply r;
        r.data = "99-99-99";
        return r;
    });
    dialog.btnOK->click();
    QCOMPARE(dialog.dateTimeEdit->text(), QStringLiteral("Invalid value or not set"));
    rig.service = installServiceHandlers(rig.port.device);
    rig.requests();

    dialog.dateTimeEdit->setDateTime(QDateTime(QDate(2025, 6, 15), QTime(8, 30, 0)));
    dialog.btnSet->click();
    QCOMPARE(rig.requests(), QStringList{"61:15-06-25 08:30:00"});
    QCOMPARE(rig.prompts.passwordsAsked, 0);
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    QVERIFY(qAbs(rig.service->clock().secsTo(QDateTime(QDate(2025, 6, 15), QTime(8, 30, 0)))) < 5);
}

// A Romanian device of the maker's edition: the password is asked, sent in
// front, and not asked again once the device took it; a wrong one is asked
// again, a cancelled prompt sends nothing.
void TestServiceDialogs::clockPasswordAskedOnce()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    rig.service->setServicePassword("4321");
    const DialogHost host = rig.host(Country::Romania);
    DateTimeDialog dialog(host, false);
    dialog.dateTimeEdit->setDateTime(QDateTime(QDate(2025, 6, 15), QTime(8, 30, 0)));

    rig.prompts.typedPassword.reset();
    dialog.btnSet->click();
    QVERIFY(rig.requests().isEmpty());
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" Wrong service password"));

    rig.prompts.typedPassword = QStringLiteral("1111");
    dialog.btnSet->click();
    QCOMPARE(rig.requests(), QStringList{"61:1111,15-06-25 08:30:00"});
    QVERIFY(dialog.labelStatus->text() != QStringLiteral(" OK"));
    rig.prompts.typedPassword = QStringLiteral("4321");
    dialog.btnSet->click();
    QCOMPARE(rig.prompts.passwordsAsked, 3);
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    rig.requests();
    dialog.btnSet->click();
    QCOMPARE(rig.prompts.passwordsAsked, 3);
    QCOMPARE(rig.requests(), QStringList{"61:4321,15-06-25 08:30:00"});
    // The password is never in the day's log.
    for (const QString &line : rig.logged)
        QVERIFY2(!line.contains(QStringLiteral("4321")), qPrintable(line));
}

// A model with an operation password: the typed one must be it; anything
// else sends nothing and says so. The password itself is not sent.
void TestServiceDialogs::clockOperationPassword_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("status");
    QTest::newRow("the operation password")
        << std::optional<QString>(QStringLiteral("7391")) << QStringList{"61:15-06-25 08:30:00"} << " OK";
    QTest::newRow("another password") << std::optional<QString>(QStringLiteral("1111")) << QStringList()
                                      << " Wrong service password";
    QTest::newRow("nothing typed") << std::optional<QString>(QString()) << QStringList() << " Wrong service password";
    QTest::newRow("prompt cancelled") << std::optional<QString>() << QStringList() << " Wrong service password";
}

void TestServiceDialogs::clockOperationPassword()
{
    QFETCH(std::optional<QString>, typed);
    ServiceRig rig;
    QVERIFY(rig.start());
    const QDateTime before = rig.service->clock();
    DialogHost host = rig.host(Country::Bulgaria);
    changeModel(host.device, [](CEcrFirmPars &m) { m.operPassword = QStringLiteral("7391"); });
    DateTimeDialog dialog(host, false);
    dialog.dateTimeEdit->setDateTime(QDateTime(QDate(2025, 6, 15), QTime(8, 30, 0)));
    rig.prompts.typedPassword = typed;
    dialog.btnSet->click();
    QCOMPARE(rig.prompts.passwordsAsked, 1);
    QTEST(rig.requests(), "sent");
    QTEST(dialog.labelStatus->text(), "status");
    const bool set = qAbs(rig.service->clock().secsTo(QDateTime(QDate(2025, 6, 15), QTime(8, 30, 0)))) < 5;
    QCOMPARE(set, dialog.labelStatus->text() == QLatin1String(" OK"));
    if (!set)
        QVERIFY(qAbs(rig.service->clock().secsTo(before)) < 5);
}

// A service date the device does not take: its answer without "P", or its
// own error, is shown as a failure and the date stays as it was.
void TestServiceDialogs::serviceDateRefused_data()
{
    QTest::addColumn<int>("errorCode"); // 0: the device answers without "P"
    QTest::addColumn<QString>("status");
    QTest::newRow("an answer without P") << 0 << " Operation failed: Missing 'P' in device answer";
    QTest::newRow("the device's error") << 40 << " Operation failed: Status [";
}

void TestServiceDialogs::serviceDateRefused()
{
    QFETCH(int, errorCode);
    QFETCH(QString, status);
    ServiceRig rig;
    QVERIFY(rig.start());
    rig.service->setServiceDate(QDate(2025, 6, 15));
    rig.service->refuseServiceDates(errorCode);
    DateTimeDialog dialog(rig.host(Country::Bulgaria), true);
    dialog.dateTimeEdit->setDate(QDate(2026, 1, 31));
    dialog.btnSet->click();
    QCOMPARE(rig.requests(), QStringList{"193:P310126"});
    QVERIFY2(dialog.labelStatus->text().startsWith(status), qPrintable(dialog.labelStatus->text()));
    QCOMPARE(rig.service->serviceDate(), QDate(2025, 6, 15));
    // The device's own error reaches the status dialog, which says it in words.
    dialog.getLastError->click();
    QCOMPARE(rig.prompts.statusShown.size(), 1);
    QCOMPARE(int(quint8(rig.prompts.statusShown.first().at(3))), 0x80 | errorCode);
}

void TestServiceDialogs::serviceDateWithFields()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    rig.service->setServiceFields(true);
    rig.service->setServicePassword("42");
    rig.service->setServiceDate(QDate(2025, 6, 15));
    DateTimeDialog dialog(rig.host(Country::Romania, 9), true);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Service Date"));
    QVERIFY(dialog.groupBox_DaysAndBlock->isVisible() && dialog.groupBox_ServicePassword->isVisible());
    dialog.btnOK->click();
    QCOMPARE(rig.requests(), QStringList{"193:R"});
    QCOMPARE(dialog.dateTimeEdit->text(), QStringLiteral("15-06-25"));
    QCOMPARE(dialog.lineEdit_WarnDaysBeforeBlock->text(), QStringLiteral("7"));
    QVERIFY(!dialog.checkBox_Block->isChecked());
    QCOMPARE(dialog.lineEdit_ServicePassword->text(), QStringLiteral("0042"));
    QCOMPARE(dialog.lineEdit_ServicePassword->echoMode(), QLineEdit::Password);

    dialog.lineEdit_WarnDaysBeforeBlock->clear();
    dialog.lineEdit_ServicePassword->setText(QStringLiteral("9876"));
    dialog.dateTimeEdit->setDate(QDate(2026, 1, 31));
    dialog.btnSet->click();
    QCOMPARE(rig.requests(), QStringList{"193:P310126,0,0,9876"});
    QCOMPARE(rig.prompts.passwordsAsked, 0);
    QCOMPARE(rig.service->serviceDate(), QDate(2026, 1, 31));

    // Without the fields (another variant) the service date is the whole answer.
    DateTimeDialog plain(rig.host(Country::Romania, 1), true);
    plain.show();
    QVERIFY(!plain.groupBox_DaysAndBlock->isVisible());
    rig.service->setServiceFields(false);
    plain.btnOK->click();
    QCOMPARE(plain.dateTimeEdit->text(), QStringLiteral("31-01-26"));
}

// A Get that did not read the device leaves Set off until the user has given
// every field: Set then writes what the user gave, never the edit's minimum.
void TestServiceDialogs::setAfterAFailedGet()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    rig.service->setServiceFields(true);
    EmulatorFaults silent;
    silent.silent = true;

    DateTimeDialog dialog(rig.host(Country::Romania, 9), true);
    dialog.show();
    QVERIFY(!dialog.labelSetNote->isVisible());
    rig.port.device.setFaults(silent);
    dialog.btnOK->click();
    rig.port.device.setFaults(EmulatorFaults());
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" Not responding"));
    QVERIFY(!dialog.btnSet->isEnabled());
    // Why Set is off is said beside the status, and goes once Set is back.
    QVERIFY(dialog.labelSetNote->isVisible());
    QCOMPARE(dialog.labelSetNote->text(),
             QStringLiteral("Get did not read every field: give each of them to set them."));
    dialog.dateTimeEdit->setDate(QDate(2026, 1, 31));
    QTest::keyClicks(dialog.lineEdit_WarnDaysBeforeBlock, QStringLiteral("5"));
    dialog.checkBox_Block->click();
    QVERIFY(!dialog.btnSet->isEnabled());
    QTest::keyClicks(dialog.lineEdit_ServicePassword, QStringLiteral("1234"));
    QVERIFY(dialog.btnSet->isEnabled());
    QVERIFY(!dialog.labelSetNote->isVisible());
    rig.requests();
    dialog.btnSet->click();
    QCOMPARE(rig.requests(), QStringList{"193:P310126,5,1,1234"});
    QCOMPARE(rig.service->serviceDate(), QDate(2026, 1, 31));
    // A Get that reads them all gives Set back at once.
    rig.port.device.setFaults(silent);
    dialog.btnOK->click();
    rig.port.device.setFaults(EmulatorFaults());
    QVERIFY(!dialog.btnSet->isEnabled());
    dialog.btnOK->click();
    QVERIFY(dialog.btnSet->isEnabled());
    QCOMPARE(dialog.lineEdit_ServicePassword->text(), QStringLiteral("1234"));

    // The clock the same: the date given, Set is back.
    DateTimeDialog clock(rig.host(Country::Bulgaria), false);
    clock.show();
    rig.port.device.setFaults(silent);
    clock.btnOK->click();
    rig.port.device.setFaults(EmulatorFaults());
    QVERIFY(!clock.btnSet->isEnabled());
    rig.requests();
    clock.btnSet->click();
    QVERIFY(rig.requests().isEmpty());
    clock.dateTimeEdit->setDateTime(QDateTime(QDate(2025, 6, 15), QTime(8, 30, 0)));
    QVERIFY(clock.btnSet->isEnabled());
}

void TestServiceDialogs::statusShownWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dialog");
    for (const char *language : {"", "ru"})
        for (const char *dialog : {"Date and Time", "Service Date", "Annual Service", "Currency"})
            QTest::addRow("%s, %s", dialog, *language ? language : "en")
                << QString::fromLatin1(language) << QString::fromLatin1(dialog);
}

// A refusal's text with its status bytes stands whole in the status line, and
// the count of busy bytes before it beside it, in a window that keeps its width.
void TestServiceDialogs::statusShownWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, dialog);
    const CatalogueInUse catalogue(language);
    QVERIFY(catalogue.loaded());
    ServiceRig rig;
    QVERIFY(rig.start());
    QString error;
    for (const char *rule : {"62=not-allowed", "193=not-allowed", "210=not-allowed", "201=not-allowed"})
        QVERIFY2(installRefusal(rig.port.device, QLatin1String(rule), &error), qPrintable(error));
    std::unique_ptr<DeviceDialog> shown;
    QAbstractButton *get = nullptr;
    QLabel *status = nullptr;
    if (dialog == QLatin1String("Currency")) {
        auto *d = new EuroAdoptionDialog(rig.host(Country::Bulgaria, 13));
        get = d->btnOK;
        status = d->labelStatus;
        shown.reset(d);
    } else if (dialog == QLatin1String("Annual Service")) {
        auto *d = new AnnualServiceDialog(rig.host(Country::Bulgaria));
        get = d->btnOK;
        status = d->labelStatus;
        shown.reset(d);
    } else {
        auto *d = new DateTimeDialog(rig.host(Country::Bulgaria), dialog == QLatin1String("Service Date"));
        get = d->btnOK;
        status = d->labelStatus;
        shown.reset(d);
    }
    // Busy bytes before the answer: the SYN count shows beside the status.
    EmulatorFaults busy;
    busy.synBefore = 25;
    rig.port.device.setFaults(busy);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QTRY_VERIFY(get->isEnabled());
    QCoreApplication::processEvents();
    const int width = shown->width();
    get->click();
    QTRY_VERIFY2(status->text().endsWith(QLatin1Char(']')), qPrintable(status->text()));
    QCoreApplication::processEvents();
    // Its lines laid out as the window's layouts settle: the text within the
    // label, wrapped or on one line.
    const auto whole = [](const QLabel *label) {
        const QFontMetrics letters(label->font());
        const QRect room = label->contentsRect();
        if (!label->wordWrap())
            return letters.horizontalAdvance(label->text()) <= room.width();
        return letters.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text()).height()
            <= room.height();
    };
    QTRY_VERIFY2(whole(status), qPrintable(status->text()));
    QVERIFY(shown->rect().contains(QRect(status->mapTo(shown.get(), QPoint(0, 0)), status->size())));
    const QLabel *syn = shown->findChild<QLabel *>(QStringLiteral("lineSynCount"));
    if (syn && syn->isVisible()) {
        QVERIFY2(syn->text().endsWith(QLatin1String(": 20")), qPrintable(syn->text()));
        QTRY_VERIFY2(whole(syn), qPrintable(syn->text()));
    }
    QCOMPARE(shown->width(), width);
}

void TestServiceDialogs::noDeviceSendsNothing()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    SdChangeDialog sd(rig.host(Country::Bulgaria, 0, false));
    sd.btnOK->click();
    AnnualServiceDialog annual(rig.host(Country::Bulgaria, 0, false));
    rig.prompts.answer = Prompts::Yes;
    annual.btnOK->click();
    annual.btnWrite->click();
    DateTimeDialog clock(rig.host(Country::Bulgaria, 0, false), false);
    clock.btnOK->click();
    clock.btnSet->click();
    QVERIFY(rig.requests().isEmpty());
    QVERIFY(rig.prompts.asked.isEmpty());
    QVERIFY(sd.labelStatus->text().isEmpty() && clock.labelStatus->text().isEmpty());
}

QTEST_MAIN(TestServiceDialogs)
#include "tst_servicedialogs.moc"
