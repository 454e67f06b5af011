// The currency parameter dialog against our emulated device: the read as it
// opens, the answer's fields in the form, and every write guarded by the
// CRC-32 of the clock's answer frame that the device itself checks.
#include "servicerig.h"

#include "service/serviceanswers.h"
#include "service/ui/euroadoptiondialog.h"

#include <QDateEdit>
#include <QToolButton>

using fixture::ServiceRig;

// Runs the currency parameter dialog through reads and writes and checks both ends: the widgets,
// and the requests the emulated device received. A read is a single 201 request with the letter I,
// and its answer fills the form. A write goes prompt, clock request 62, guard computed from that
// answer's frame, then 201 with the letter, the guard and the data. A refused prompt or a missing
// clock answer ends this chain before anything is written.
class TestEuroAdoption : public QObject
{
    Q_OBJECT

private slots:
    void readsAsItOpens();
    void malformedAnswers();
    void guardedWrites();
    void noWriteWithoutTheClock();
};

void TestEuroAdoption::readsAsItOpens()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    // The answer must be in place before the dialog opens, as the dialog reads it without being
    // asked.
    rig.service->setCurrencyInfo("2,1,010825,010126,,010199,1.95583,151025\r\n");
    EuroAdoptionDialog dialog(rig.host(Country::Bulgaria, 13));
    dialog.show();
    // Showing the dialog sends nothing by itself; the read starts once the event loop runs, which
    // the waiting checks below make it do.
    QVERIFY(rig.requests().isEmpty());
    QTRY_COMPARE(rig.port.device.executionCount(201), 1);
    // The device counts the request before the dialog has handled the answer, so the form may be
    // read only after OK is enabled again.
    QTRY_VERIFY(dialog.btnOK->isEnabled());
    QCOMPARE(rig.requests(), QStringList{"201:I"});
    QVERIFY(dialog.zoneButton(2)->isChecked());
    QVERIFY(dialog.zoneButton(2)->font().bold() && !dialog.zoneButton(1)->font().bold());
    QVERIFY(dialog.radio_NeededZReport->isChecked());
    QCOMPARE(dialog.dateEdit(0)->date(), QDate(2025, 8, 1));
    QCOMPARE(dialog.dateEdit(1)->text(), QStringLiteral("01.01.2026"));
    // The third date is empty in the answer, and the edit shows that as XXXXXX.
    QCOMPARE(dialog.dateEdit(2)->text(), QStringLiteral("XXXXXX"));
    // 1999 is a date: shown at the edit's first day, not as "no date".
    QCOMPARE(dialog.dateEdit(3)->text(), QStringLiteral("01.01.2025"));
    QCOMPARE(dialog.dateEdit(4)->date(), QDate(2025, 10, 15));
    QCOMPARE(dialog.lineEdit_CurrencyRate->text(), QStringLiteral("1.95583"));
    QCOMPARE(dialog.labelTitle->text(), QStringLiteral("2,1,010825,010126,,010199,1.95583,151025\r\n"));
    for (int n = 0; n < 5; ++n)
        QVERIFY(!dialog.zoneButton(n)->isEnabled());
    // A child of a hidden window never counts as visible, so this says something only because the
    // dialog was shown above.
    QVERIFY(!dialog.pushButton_0_to_1->isVisible() && !dialog.groupBox_Erase->isVisible());
}

void TestEuroAdoption::malformedAnswers()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    rig.service->setCurrencyInfo("0,0,,,,,,");
    EuroAdoptionDialog dialog(rig.host(Country::Bulgaria, 13));
    // The dialog is not shown in this test, so the read is started by calling the OK slot
    // directly.
    dialog.on_btnOK_clicked();
    QVERIFY(dialog.zoneButton(0)->isChecked() && dialog.zoneButton(0)->font().bold());
    QVERIFY(dialog.radio_NotNeededZReport->isChecked());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(dialog.dateEdit(i)->text(), QStringLiteral("XXXXXX"));
    QVERIFY(dialog.lineEdit_CurrencyRate->text().isEmpty());

    // Parameter 5: none is on, the bold one stays bold.
    rig.service->setCurrencyInfo("5,0,,,,,,");
    // The same dialog reads again, so what the first answer left in the form can be told from what
    // the second one sets.
    dialog.on_btnOK_clicked();
    for (int n = 0; n < 5; ++n)
        QVERIFY(!dialog.zoneButton(n)->isChecked());
    QVERIFY(dialog.zoneButton(0)->font().bold());

    // Fewer than four commas: the form stays reset, the answer is shown.
    rig.service->setCurrencyInfo("1,1,010825");
    dialog.on_btnOK_clicked();
    // With the form reset neither choice is on, although the answer holds a 1 in that place.
    QVERIFY(!dialog.radio_NeededZReport->isChecked() && !dialog.radio_NotNeededZReport->isChecked());
    QCOMPARE(dialog.labelTitle->text(), QStringLiteral("1,1,010825"));
}

void TestEuroAdoption::guardedWrites()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    EuroAdoptionDialog dialog(rig.host(Country::Bulgaria, 13));
    dialog.on_btnOK_clicked();
    // Reading the requests also empties the list. This drops the one from the first read, so the
    // checks below see just what the writes send.
    rig.requests();

    // "No" sends nothing at all, not even the clock request.
    rig.prompts.answer = Prompts::No;
    QVERIFY(!dialog.SetToZone(3));
    QVERIFY(rig.requests().isEmpty());
    QCOMPARE(rig.prompts.asked.last(),
             QStringLiteral("Are you sure to change currency parameter\nfor current device?"));

    // Busy bytes before the clock's answer are no part of what the guard covers.
    rig.prompts.answer = Prompts::Yes;
    EmulatorFaults busy;
    busy.synBefore = 12;
    rig.port.device.setFaults(busy);
    QVERIFY(dialog.SetToZone(3));
    // The expected guard is computed from the answer frame the device recorded, not taken from the
    // dialog.
    const QByteArray guard = svc::writeGuard(rig.port.device.lastAnswerFrame(62));
    QCOMPARE(rig.requests(), (QStringList{"62:", "201:Z" + QString::fromLatin1(guard) + ",3"}));
    // The device lists an accepted write without its guard: the request Z, guard, 3 is kept as
    // Z,3.
    QCOMPARE(rig.service->currencyWrites(), QList<QByteArray>{"Z,3"});
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    rig.port.device.setFaults(EmulatorFaults());

    dialog.lineEdit_CurrencyRate->setText(QStringLiteral(" 1,9558 "));
    dialog.on_pushButton_SetCurrencyRate_clicked();
    dialog.SetZoneDate(2, QDate(2026, 1, 1));
    // An invalid date sends nothing, not even the clock request, which is why no second P appears
    // in the list below.
    dialog.SetZoneDate(2, QDate());
    dialog.on_pushButton_Erase_clicked();
    QCOMPARE(rig.service->currencyWrites(), (QList<QByteArray>{"Z,3", "C,1.9558", "P,2,010126", "E"}));
    const QStringList sent = rig.requests();
    // Three writes went out, each with its own clock request before it, so 3 * 2 = 6.
    QCOMPARE(sent.size(), 6);
    // The erase has no data: 5 characters for 201:E and 8 for the guard make 13.
    QVERIFY(sent.at(5).startsWith(QStringLiteral("201:E")) && sent.at(5).size() == 13);

    // What was written is what the device reads back.
    dialog.on_btnOK_clicked();
    // The erase was the last write, and the parameter and the rate outlive it while the first date
    // reads as empty.
    QVERIFY(dialog.zoneButton(3)->isChecked());
    QCOMPARE(dialog.lineEdit_CurrencyRate->text(), QStringLiteral("1.9558"));
    QCOMPARE(dialog.dateEdit(0)->text(), QStringLiteral("XXXXXX"));
}

void TestEuroAdoption::noWriteWithoutTheClock()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    rig.prompts.answer = Prompts::Yes;
    EuroAdoptionDialog dialog(rig.host(Country::Bulgaria, 13));
    dialog.on_btnOK_clicked();
    // The first read makes parameter 1 the bold one, which gives the check after the failed write
    // something to compare with.
    QVERIFY(dialog.zoneButton(1)->font().bold());
    rig.requests();
    // Only the clock command is made to go unanswered, so a 201 request, if one were sent, would
    // still reach its handler and show up.
    rig.port.device.setHandler(62, [](const QByteArray &) {
        EmulatorReply r;
        r.noAnswer = true;
        return r;
    });
    QVERIFY(!dialog.SetToZone(4));
    QCOMPARE(rig.requests(), QStringList{"62:"});
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" Not responding"));
    // Bold marks the parameter read from the device, so a failed write must not move it to 4.
    QVERIFY(dialog.zoneButton(1)->font().bold() && !dialog.zoneButton(4)->font().bold());
    QVERIFY(rig.service->currencyWrites().isEmpty());
}

QTEST_MAIN(TestEuroAdoption)
#include "tst_euroadoption.moc"
