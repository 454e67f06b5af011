// The receipt report by customer against our emulated device: the journal
// of the period read with 195, a row per receipt or per item, the filters,
// the remembered choices, a stop, another country.
#include "dialogfixture.h"

#include "catalogue/country.h"
#include "emulator/refusals.h"
#include "emulator/replies.h"
#include "link/commands.h"
#include "reports/ui/clendialog.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTimer>

namespace {

QStringList column(QTableWidget *table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, c)->text();
    return out;
}

EmulatedJournal journalOf(int days, int perDay)
{
    EmulatedJournal j;
    j.first = QDate(2024, 3, 1);
    j.days = days;
    j.receiptsPerDay = perDay;
    return j;
}

} // namespace

class TestClenDialog : public QObject
{
    Q_OBJECT

private slots:
    void firstOpening();
    void datesShowTheirYear_data();
    void datesShowTheirYear();
    void receiptsAndItems();
    void filters();
    void choicesRemembered();
    void closingStopsTheRead();
    void otherCountry();
    void refusedReadIsTheDevicesAnswer_data();
    void refusedReadIsTheDevicesAnswer();
    void playedTanzanianDevice();
    void noDeviceChangesOnlyTheHeader();
};

void TestClenDialog::firstOpening()
{
    fixture::DialogDevice device;
    ClenDialog dialog(device.host(Country::Tanzania));
    QVERIFY(!dialog.checkBoxTINNO->isChecked() && !dialog.checkTIN->isChecked());
    QVERIFY(dialog.lineTINNO->text().isEmpty() && dialog.lineTIN->text().isEmpty());
    QCOMPARE(dialog.dateBeg->date(), QDate::currentDate());
    QCOMPARE(dialog.dateEnd->date(), QDate::currentDate());
    QCOMPARE(dialog.tableTIN->horizontalHeaderItem(4)->text(), QStringLiteral("Receipt Total"));
    QCOMPARE(dialog.tableTIN->columnWidth(2), 170);
    QVERIFY(dialog.btnExport->isHidden());
}

// At its smallest, in English and in the longest languages, the window shows
// the period's dates whole, the year's four digits too, and its top row
// inside the window.
void TestClenDialog::datesShowTheirYear_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Russian") << QStringLiteral("ru");
}

void TestClenDialog::datesShowTheirYear()
{
    QFETCH(QString, language);
    const CatalogueInUse catalogue(language);
    QVERIFY(catalogue.loaded());
    fixture::DialogDevice device;
    ClenDialog dialog(device.host(Country::Tanzania));
    QVERIFY(language.isEmpty() || dialog.groupBoxTINNO->title() != QLatin1String("Customer TIN"));
    dialog.setWindowState(Qt::WindowNoState);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(dialog.minimumSize());
    QCoreApplication::processEvents();
    for (QDateEdit *edit : {dialog.dateBeg, dialog.dateEnd}) {
        edit->setDate(QDate(2088, 12, 28));
        const auto *field = edit->findChild<QLineEdit *>();
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("28.12.2088"));
        // The line's own margins are two pixels a side.
        QVERIFY2(field->contentsRect().width() - 4 >= field->fontMetrics().horizontalAdvance(field->text()),
                 qPrintable(QString::number(field->contentsRect().width())));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{dialog.groupBoxPeriod, dialog.groupBoxTINNO, dialog.groupBoxTIN,
                                                       dialog.btnRead, dialog.btnRead_Fendra, dialog.btnExit})
        QVERIFY2(w->geometry().right() < dialog.width(), qPrintable(w->objectName()));
}

// "Read": a row per receipt of the days; "Read Ex": a row per item, without
// the items a correction took back.
void TestClenDialog::receiptsAndItems()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    const EmulatedJournal journal = journalOf(3, 4);
    device.reports->setJournal(journal);
    ClenDialog dialog(device.host(Country::Tanzania));
    dialog.dateBeg->setDate(QDate(2024, 3, 2));
    dialog.dateEnd->setDate(QDate(2024, 3, 3));
    dialog.btnRead->click();
    QCOMPARE(device.requests(), QStringList{"195:R3,020324,030324,1"});
    // The day's log: one line for the one request.
    QCOMPARE(device.logged, QStringList{"ClenDialog: 195 \"R3,020324,030324,1\" -> 0"});
    const QList<EmulatedReceipt> receipts =
        EmulatedReports::journalReceipts(journal, QDate(2024, 3, 2), QDate(2024, 3, 3));
    QCOMPARE(dialog.tableTIN->rowCount(), int(receipts.size()));
    QStringList numbers;
    for (const EmulatedReceipt &r : receipts)
        numbers << QString::number(r.number);
    QCOMPARE(column(dialog.tableTIN, 3), numbers);
    QCOMPARE(column(dialog.tableTIN, 0).first(), QStringLiteral("1"));
    QCOMPARE(column(dialog.tableTIN, 11), QStringList(receipts.size(), QStringLiteral("OK")));
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    // Customer cells light blue, the others beige.
    QCOMPARE(dialog.tableTIN->item(0, 1)->background().color(), QColor(220, 233, 252));
    QCOMPARE(dialog.tableTIN->item(0, 3)->background().color(), QColor(250, 240, 226));

    dialog.btnRead_Fendra->click();
    QCOMPARE(dialog.tableTIN->horizontalHeaderItem(4)->text(), QStringLiteral("PLU Price"));
    int items = 0;
    for (const EmulatedReceipt &r : receipts)
        for (const EmulatedReceipt::Item &item : r.items)
            items += item.voided ? 0 : 1;
    QCOMPARE(dialog.tableTIN->rowCount(), items);
    QVERIFY(dialog.itemReport());
}

void TestClenDialog::filters()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    device.reports->setJournal(journalOf(2, 10));
    ClenDialog dialog(device.host(Country::Tanzania));
    dialog.dateBeg->setDate(QDate(2024, 3, 1));
    dialog.dateEnd->setDate(QDate(2024, 3, 2));
    dialog.checkBoxTINNO->setChecked(true);
    dialog.lineTINNO->setText(QStringLiteral("444555666"));
    dialog.btnRead->click();
    QVERIFY(dialog.tableTIN->rowCount() > 0);
    QCOMPARE(column(dialog.tableTIN, 1), QStringList(dialog.tableTIN->rowCount(), QStringLiteral("444555666")));
    dialog.checkBoxTINNO->setChecked(false);
    dialog.checkTIN->setChecked(true);
    dialog.lineTIN->setText(QStringLiteral("JOHN DOE"));
    dialog.btnRead->click();
    QVERIFY(dialog.tableTIN->rowCount() > 0);
    QCOMPARE(column(dialog.tableTIN, 2), QStringList(dialog.tableTIN->rowCount(), QStringLiteral("JOHN DOE")));
}

// The filters, dates and report kind of the last closing come back.
void TestClenDialog::choicesRemembered()
{
    fixture::DialogDevice device;
    {
        ClenDialog dialog(device.host(Country::Tanzania, 0, 0, false));
        dialog.checkTIN->setChecked(true);
        dialog.lineTIN->setText(QStringLiteral("ACME LTD"));
        dialog.lineTINNO->setText(QStringLiteral("999888777"));
        dialog.dateBeg->setDate(QDate(2024, 2, 1));
        dialog.dateEnd->setDate(QDate(2024, 2, 29));
        dialog.btnRead_Fendra->click();
        dialog.btnExit->click();
    }
    QCOMPARE(QSettings().value(QStringLiteral("Tanzania/LastUsedTIN/LastUsedTIN")).toString(),
             QStringLiteral("ACME LTD"));
    ClenDialog dialog(device.host(Country::Tanzania));
    QVERIFY(dialog.checkTIN->isChecked());
    QVERIFY(!dialog.checkBoxTINNO->isChecked());
    QCOMPARE(dialog.lineTIN->text(), QStringLiteral("ACME LTD"));
    QCOMPARE(dialog.lineTINNO->text(), QStringLiteral("999888777"));
    QCOMPARE(dialog.dateBeg->date(), QDate(2024, 2, 1));
    QCOMPARE(dialog.dateEnd->date(), QDate(2024, 2, 29));
    QCOMPARE(dialog.tableTIN->horizontalHeaderItem(4)->text(), QStringLiteral("PLU Price"));
}

// Closing the window during the read ends it (201) and keeps the choices.
void TestClenDialog::closingStopsTheRead()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    device.reports->setJournal(journalOf(1, 400));
    EmulatorFaults paced;
    paced.baud = 19200;
    device.port.device.setFaults(paced);
    ClenDialog dialog(device.host(Country::Tanzania));
    dialog.show();
    dialog.dateBeg->setDate(QDate(2024, 3, 1));
    dialog.dateEnd->setDate(QDate(2024, 3, 1));
    dialog.lineTIN->setText(QStringLiteral("kept"));
    QTimer::singleShot(300, &dialog, [&dialog] { dialog.close(); });
    dialog.btnRead->click();
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
    QCOMPARE(dialog.tableTIN->rowCount(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(QSettings().value(QStringLiteral("Tanzania/LastUsedTIN/LastUsedTIN")).toString(), QStringLiteral("kept"));
}

void TestClenDialog::otherCountry()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    device.reports->setJournal(journalOf(1, 3));
    ClenDialog dialog(device.host(Country::Bulgaria));
    dialog.dateBeg->setDate(QDate(2024, 3, 1));
    dialog.dateEnd->setDate(QDate(2024, 3, 1));
    dialog.btnRead->click();
    QCOMPARE(dialog.labelStatus->text().left(12), QStringLiteral(" Parse error"));
    QCOMPARE(dialog.tableTIN->rowCount(), 0);
}

void TestClenDialog::refusedReadIsTheDevicesAnswer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("refusal"); // none: the device answers without an error
    QTest::addColumn<bool>("text");       // journal lines come before the closing frame
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("shown");
    // S0 bit 7 always, bit 5 a common error, bit 0 a syntax error, bit 1 an
    // invalid command; S3 bit 7 and the device's error code.
    const QString failed = QStringLiteral(" Operation failed: Status [%1]");
    QTest::newRow("Read, syntax error, no text")
        << "btnRead"
        << "195:R3=syntax" << false << QByteArray::fromHex("A18080808080") << failed.arg("A18080808080");
    QTest::newRow("Read Ex, invalid command, no text")
        << "btnRead_Fendra"
        << "195=invalid" << false << QByteArray::fromHex("A28080808080") << failed.arg("A28080808080");
    QTest::newRow("Read Ex, device error 44, no text")
        << "btnRead_Fendra"
        << "195:R3=44" << false << QByteArray::fromHex("A08080AC8080") << failed.arg("A08080AC8080");
    QTest::newRow("Read, device error 44 after lines without a receipt")
        << "btnRead"
        << "195:R3=44" << true << QByteArray::fromHex("A08080AC8080") << failed.arg("A08080AC8080");
    QTest::newRow("Read Ex, syntax error after lines without a receipt")
        << "btnRead_Fendra"
        << "195:R3=syntax" << true << QByteArray::fromHex("A18080808080") << failed.arg("A18080808080");
    // Nothing streamed, no error: the period was not read at all.
    QTest::newRow("Read, no text, no error")
        << "btnRead"
        << "" << false << QByteArray::fromHex("808080808080") << QStringLiteral(" Empty response [808080808080]");
}

// A device that refuses the journal is a failed read, not a period without
// receipts, whether or not lines came before its refusal: the status line
// says so with the device's status bytes, and "Parse Status" decodes them.
void TestClenDialog::refusedReadIsTheDevicesAnswer()
{
    QFETCH(QString, button);
    QFETCH(QString, refusal);
    QFETCH(bool, text);
    QFETCH(QByteArray, status);
    QFETCH(QString, shown);
    fixture::DialogDevice device;
    QVERIFY(device.start());
    Emulator &emulator = device.port.device;
    emulator.setStatus(QByteArray::fromHex("808080808080"));
    QString error;
    if (refusal.isEmpty())
        emulator.setHandler(cmd::Journal, [](const QByteArray &) { return answered("P"); });
    else
        QVERIFY2(installRefusal(emulator, refusal, &error), qPrintable(error));
    if (text) {
        const Emulator::Handler refusing = emulator.handler(cmd::Journal);
        emulator.setHandler(cmd::Journal, [refusing](const QByteArray &data) {
            EmulatorReply reply = refusing(data);
            reply.streamMode = 1;
            reply.streamItems = {"\tN B\tQR-FP55 TZ\r\n", "\tN B\tSD CARD 000123\r\n"};
            return reply;
        });
    }
    ClenDialog dialog(device.host(Country::Tanzania));
    dialog.dateBeg->setDate(QDate(2024, 3, 1));
    dialog.dateEnd->setDate(QDate(2024, 3, 1));
    fixture::clickAll(&dialog, {button});
    QCOMPARE(device.requests(), QStringList{"195:R3,010324,010324,1"});
    QCOMPARE(dialog.labelStatus->text(), shown);
    QCOMPARE(dialog.tableTIN->rowCount(), 0);
    dialog.getLastError->click();
    QCOMPARE(device.prompts.statusShown, QList<QByteArray>{status});
}

// The Tanzanian row as the emulator program plays it, every area's answers
// on one device: the report's 195 reaches the journal of days (the three
// receipts of its day), and the service side still answers its own 195.
void TestClenDialog::playedTanzanianDevice()
{
    int row = -1;
    for (int r = 0; r < int(modelCatalogue().size()) && row < 0; ++r)
        if (modelCatalogue().at(r).country == Country::Tanzania)
            row = r;
    QVERIFY(row >= 0);
    const ChecksumKind kind = modelCatalogue().at(row).checksumKind;
    fixture::DialogDevice device;
    QVERIFY(device.startPlayed(row));
    const DialogHost host = device.playedHost(row);
    ClenDialog dialog(host);
    dialog.dateBeg->setDate(QDate(2024, 3, 1));
    dialog.dateEnd->setDate(QDate(2024, 3, 1));
    dialog.btnRead->click();
    QCOMPARE(device.port.takeRequests(kind), QStringList{"195:R3,010324,010324,1"});
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    QCOMPARE(dialog.tableTIN->rowCount(), 3);
    QStringList numbers;
    for (const EmulatedReceipt &r :
         EmulatedReports::journalReceipts(device.played.reports->journal(), QDate(2024, 3, 1), QDate(2024, 3, 1)))
        numbers << QString::number(r.number);
    QCOMPARE(column(dialog.tableTIN, 3), numbers);
    dialog.btnRead_Fendra->click();
    QVERIFY(dialog.tableTIN->rowCount() >= 3);
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));

    // The SD card's change of the service tools.
    DeviceSession session(host.device);
    QCOMPARE(int(session.exchange({DeviceRequest(cmd::Journal, "I")}).result), 0);
    QCOMPARE(device.port.takeRequests(kind), (QStringList{"195:R3,010324,010324,1", "195:I"}));
}

void TestClenDialog::noDeviceChangesOnlyTheHeader()
{
    fixture::DialogDevice device;
    QVERIFY(device.start());
    ClenDialog dialog(device.host(Country::Tanzania, 0, 0, false));
    dialog.labelStatus->setText(QStringLiteral("before"));
    dialog.btnRead_Fendra->click();
    QCOMPARE(dialog.tableTIN->horizontalHeaderItem(4)->text(), QStringLiteral("PLU Price"));
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral("before"));
    QVERIFY(device.requests().isEmpty());
    QVERIFY(dialog.btnRead->isEnabled());
}

QTEST_MAIN(TestClenDialog)
#include "tst_clendialog.moc"
