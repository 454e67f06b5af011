// The display change, the fuel table and the receipt QR template as a user
// works their dialogs,
// against our emulated device through the real link: what the buttons send,
// what the tables and the status line show, the QR field list kept sound by
// the dialog's own buttons, and what a failed read or a missing command
// leaves the user able to do.
#include "tests/settings/displayrig.h"

#include "catalogue/devicecodec.h"
#include "document/doctablemodel.h"
#include "document/wtablewidget.h"
#include "emulator/deviceframe.h"
#include "settings/fuels.h"
#include "settings/ui/fueldialog.h"
#include "settings/ui/printerdisplaydialog.h"
#include "settings/ui/settingsdialogs.h"
#include "settings/ui/specialqrcodedialog.h"
#include "testsupport/dialogfixture.h"
#include "testsupport/scriptedprompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

namespace {

template <class T> T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

void click(QWidget *dialog, const char *button)
{
    child<QAbstractButton>(dialog, button)->click();
}

QString statusOf(QWidget *dialog)
{
    return child<QLabel>(dialog, "labelStatus")->text();
}

DialogHost hostOf(SettingsRig &rig)
{
    DialogHost h;
    h.device = rig.dialogContext();
    return h;
}

// The table's rows as the user reads them, the given columns joined by "|".
QStringList shownRows(WTableWidget *table, const QList<int> &columns)
{
    const doc::DocTableModel &m = *table->docModel();
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << m.cell(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// A Macedonian fuel-station printer with four tax groups and five fuels.
void fuelStation(DisplayRig &rig)
{
    rig.model.limits.taxescnt = 4;
    rig.model.limits.fuelscnt = 5;
}

// The dialog's host on a Macedonian device: its texts in the Cyrillic code page.
DialogHost fuelHost(DisplayRig &rig)
{
    DialogHost h = hostOf(rig);
    h.device.codec = deviceCodecByName("CP1251");
    return h;
}

// A Macedonian fuel station that refuses its second fuel's read, its dialog
// shown and the table read.
struct RefusedFuelRead
{
    RefusedFuelRead() : rig(Country::Macedonia, 2, 0)
    {
        fuelStation(rig);
        started = rig.start();
        if (!started)
            return;
        rig.display->refuse(170, "R2", 1, DisplayDevice::Refusal::NotAllowed);
        dialog = std::make_unique<FuelDialog>(fuelHost(rig));
        dialog->show();
        click(dialog.get(), "btnRead");
    }
    DisplayRig rig;
    bool started = false;
    std::unique_ptr<FuelDialog> dialog;
};

// The QR template's rows as codes.
QStringList qrRows(QWidget *dialog)
{
    return shownRows(child<WTableWidget>(dialog, "tableWidgetFields"), {0});
}

// Chooses the field of this code in the dialog's list.
void chooseField(QWidget *dialog, const QString &code)
{
    QComboBox *combo = child<QComboBox>(dialog, "comboBox_Fields");
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(code + QLatin1Char(' ')) || combo->itemText(i) == code) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    qFatal("no field %s", qPrintable(code));
}

void selectQrRow(QWidget *dialog, int row)
{
    WTableWidget *table = child<WTableWidget>(dialog, "tableWidgetFields");
    table->clearSelection();
    table->selectRow(row);
}

} // namespace

class TestDisplayDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_prompts = ScriptedPrompts();
        setPrompts(&m_prompts);
    }
    void cleanup()
    {
        setPrompts(nullptr);
        QVERIFY(!linkState().stopRequested());
    }

    // A Bulgarian family-3 printer names six parameters for the graphic
    // display: every line of every list stands whole in the window.
    void displayListsInView()
    {
        DisplayRig rig(Country::Bulgaria, 3, 1);
        QVERIFY(rig.start());
        PrinterDisplayDialog d(hostOf(rig));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(child<QLabel>(&d, "label_DisplaySTM32_202")->text().split(QLatin1Char('\n')).size(), 6);
        for (QLabel *label : d.findChildren<QLabel *>()) {
            if (!label->isVisibleTo(&d) || label->text().isEmpty())
                continue;
            const QRect where(label->mapTo(&d, QPoint(0, 0)), label->size());
            QVERIFY2(d.rect().contains(where), qPrintable(label->objectName()));
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->objectName()));
        }
    }

    // A printer that refuses the display's size gets its parameters all the
    // same, and the box says what it refused rather than success.
    void displayChangeSaysWhatWasRefused()
    {
        DisplayRig rig(Country::Bulgaria, 3, 1);
        QVERIFY(rig.start());
        rig.display->refuse(133, "R,1", 1, DisplayDevice::Refusal::NotAllowed);
        PrinterDisplayDialog d(hostOf(rig));
        d.show();
        rig.requests();
        click(&d, "btnOK");
        QCOMPARE(rig.requests(), (QStringList{"133:R,1", "150:R21", "150:P21,4", "150:R25", "150:P25,4"}));
        QCOMPARE(rig.params->sysParam(21).value, QByteArray("04")); // kept at its length of 2
        QCOMPARE(m_prompts.shown.size(), 1);
        const QString box = m_prompts.shown.first();
        QVERIFY2(box.startsWith(QLatin1String("The display change was not completed:\n\nDisplay size R,1: Command Not "
                                              "Allowed")),
                 qPrintable(box));
        QVERIFY2(box.endsWith(QLatin1String("\n\nThe system parameters were written.")), qPrintable(box));

        // Nothing refused (the printer's values as before the change): the
        // success and the jumpers to check.
        rig.params->setSysParam(21, {"01", "Customer display type", QByteArray()});
        rig.params->setSysParam(25, {"01", "Customer display port", QByteArray()});
        m_prompts.shown.clear();
        click(&d, "btnOK");
        QCOMPARE(m_prompts.shown.size(), 1);
        QVERIFY2(m_prompts.shown.first().startsWith(QLatin1String("Display change completed successfully.")),
                 qPrintable(m_prompts.shown.first()));
    }

    // Read Table fills the rows the device has, a price typed and Program
    // Table sends it back; each row's Status says how its transfer went.
    void fuelReadEditProgram()
    {
        DisplayRig rig(Country::Macedonia, 2, 0);
        fuelStation(rig);
        QVERIFY(rig.start());
        FuelDialog d(fuelHost(rig));
        d.show();
        WTableWidget *table = child<WTableWidget>(&d, "tableClient");
        click(&d, "btnRead");
        QCOMPARE(rig.requests(), (QStringList{"170:R1", "170:R2", "170:R3", "170:R4", "170:R5"}));
        const QList<int> shown{fuels::Number, fuels::Name, fuels::Price, fuels::Status};
        const QStringList read = shownRows(table, shown);
        QCOMPARE(read.size(), 3);
        QCOMPARE(read.at(2).section(QLatin1Char('|'), 0, 1), QStringLiteral("4|LPG"));
        for (const QString &row : read)
            QVERIFY2(row.endsWith(QLatin1String("| OK")), qPrintable(row));

        table->docModel()->setCell(1, fuels::Price, QStringLiteral("2.99"));
        click(&d, "btnWrite");
        const QStringList sent = rig.requests();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(1), QStringLiteral("170:P2,Petrol 95\n\xC0,2.99,0,0"));
        QCOMPARE(rig.display->fuels().value(2).price, QByteArray("2.99"));
        QCOMPARE(table->docModel()->cell(1, fuels::Status), QStringLiteral(" OK"));
        QVERIFY(m_prompts.shown.isEmpty());
    }

    // A fuel whose read was refused keeps its row with the refusal; Program
    // Table leaves that row alone and sends the others.
    void fuelRefusedRowIsNotWritten()
    {
        RefusedFuelRead read;
        QVERIFY(read.started);
        DisplayRig &rig = read.rig;
        WTableWidget *table = child<WTableWidget>(read.dialog.get(), "tableClient");
        QVERIFY(table->docModel()->cell(1, fuels::Status).startsWith(QLatin1String("Command Not Allowed")));
        rig.requests();
        click(read.dialog.get(), "btnWrite");
        const QStringList sent = rig.requests();
        QCOMPARE(sent.size(), 2);
        QVERIFY(!sent.join(QLatin1Char(' ')).contains(QLatin1String("170:P2,")));
        QCOMPARE(table->docModel()->cell(1, fuels::Status), QStringLiteral(" Not programmed - its read failed"));
    }

    // The line falls silent in the middle of the whole table: the walk ends
    // at the request that got no answer, tried again but never followed by
    // another, and the user is told what ended it and how far it got.
    void fuelLineFallsSilentMidTable_data()
    {
        QTest::addColumn<bool>("programming");
        QTest::addColumn<QStringList>("sent"); // the last one meets the silence
        QTest::addColumn<QString>("told");
        QTest::newRow("Read") << false << QStringList{"170:R1", "170:R2", "170:R3"}
                              << "Reading the fuels stopped at fuel 3 of 5: Not responding";
        QTest::newRow("Write") << true << QStringList{"170:P1,", "170:P2,"}
                               << "Programming the fuels stopped at row 2 of 3: Not responding";
    }
    void fuelLineFallsSilentMidTable()
    {
        QFETCH(bool, programming);
        QFETCH(QStringList, sent);
        DisplayRig rig(Country::Macedonia, 2, 0);
        fuelStation(rig);
        QVERIFY(rig.start());
        FuelDialog d(fuelHost(rig));
        d.show();
        WTableWidget *table = child<WTableWidget>(&d, "tableClient");
        if (programming) {
            click(&d, "btnRead");
            QCOMPARE(table->docModel()->rowCount(), 3);
            rig.requests();
        }
        EmulatorFaults cut;
        cut.silentAfter = int(sent.size()) - 1;
        rig.port.device.setFaults(cut);
        click(&d, programming ? "btnWrite" : "btnRead");
        // Each distinct request on the wire, in order: a retry is no new one.
        QStringList onWire;
        for (const QByteArray &frame : rig.port.device.receivedFrames()) {
            const RequestScan scan = scanRequest(frame, ChecksumKind::ByteSum);
            const QString r = QString::number(scan.command) + QLatin1Char(':') + QString::fromLatin1(scan.data);
            if (scan.outcome == RequestScan::Good && (onWire.isEmpty() || onWire.last() != r))
                onWire << r;
        }
        QCOMPARE(onWire.size(), sent.size());
        for (int i = 0; i < sent.size(); ++i)
            QVERIFY2(onWire.at(i).startsWith(sent.at(i)), qPrintable(onWire.join(QLatin1Char(' '))));
        QCOMPARE(rig.requests().size(), sent.size() - 1);
        QFETCH(QString, told);
        QCOMPARE(m_prompts.shown, QStringList{told});
        // What came before the silence stays, the silent row says so.
        const doc::DocTableModel &m = *table->docModel();
        QCOMPARE(m.cell(0, fuels::Status), QStringLiteral(" OK"));
        QCOMPARE(m.cell(int(sent.size()) - 1, fuels::Status), QStringLiteral(" Not responding"));
        QCOMPARE(m.rowCount(), 3);
    }

    void fuelColumnsShowTheirTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Russian") << QStringLiteral("ru");
    }
    // Every shown column is as wide as its caption and its cells: a refused
    // read's Status text with its status bytes stands whole.
    void fuelColumnsShowTheirTexts()
    {
        QFETCH(QString, language);
        const CatalogueInUse catalogue(language);
        QVERIFY(catalogue.loaded());
        RefusedFuelRead read;
        QVERIFY(read.started);
        WTableWidget *table = child<WTableWidget>(read.dialog.get(), "tableClient");
        const doc::DocTableModel &m = *table->docModel();
        QVERIFY(m.cell(1, fuels::Status).contains(QLatin1Char('[')));
        const QFontMetrics captions(table->horizontalHeader()->font());
        const QFontMetrics cells(table->font());
        for (int c = 0; c < m.columnCount(); ++c) {
            if (table->isColumnHidden(c))
                continue;
            const QString caption = m.headerData(c, Qt::Horizontal).toString();
            QVERIFY2(table->columnWidth(c) > captions.horizontalAdvance(caption), qPrintable(caption));
            for (int r = 0; r < m.rowCount(); ++r)
                QVERIFY2(table->columnWidth(c) > cells.horizontalAdvance(m.cell(r, c)), qPrintable(m.cell(r, c)));
        }
    }

    // A port that does not open is said, not passed over in silence.
    void fuelPortThatDoesNotOpen()
    {
        DisplayRig rig(Country::Macedonia, 2, 0);
        fuelStation(rig);
        QVERIFY(rig.start());
        DialogHost host = fuelHost(rig);
        host.device.port.portName = QStringLiteral("/nonexistent/ttyUSB9");
        FuelDialog d(host);
        d.show();
        click(&d, "btnRead");
        QVERIFY(rig.requests().isEmpty());
        QCOMPARE(m_prompts.shown.size(), 1);
        QVERIFY2(m_prompts.shown.last().startsWith(QLatin1String("Could not open communication device")),
                 qPrintable(m_prompts.shown.last()));
        QCOMPARE(child<WTableWidget>(&d, "tableClient")->docModel()->rowCount(), 0);
    }

    // The Tax column offers the dialog's own labels, every opening the same:
    // the device's groups twice where fuels carry flags.
    void fuelTaxLabelsAreTheDialogs()
    {
        DisplayRig rig(Country::Macedonia, 2, 0);
        fuelStation(rig);
        QVERIFY(rig.start());
        const QStringList expected = fuels::taxLabels(fuelHost(rig).device);
        QCOMPARE(expected.size(), 8);
        for (int opening = 0; opening < 2; ++opening) {
            FuelDialog d(fuelHost(rig));
            QCOMPARE(d.taxLabels(), expected);
            WTableWidget *table = child<WTableWidget>(&d, "tableClient");
            const doc::ColumnSpec &tax = table->docModel()->columns().columns.at(fuels::Tax);
            QCOMPARE(tax.editor.items, expected);
        }
    }

    // The template as the device keeps it; the buttons keep CLB first, CLE
    // last and every code once, and Set sends the list as the user left it.
    void qrFieldsThroughTheButtons()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        SpecialQrCodeDialog d(hostOf(rig));
        d.show();
        click(&d, "btnGet");
        QCOMPARE(rig.requests(), (QStringList{"150:R5", "85:R", "149:R607", "149:R608"}));
        QCOMPARE(qrRows(&d), (QStringList{"CLB", "SN", "DT", "TAM", "CLE"}));
        QCOMPARE(child<QLineEdit>(&d, "lineEditCommentLineBegin")->text(), QStringLiteral("Thank you"));

        // A code already there: said, and its row chosen; Add of it adds nothing.
        selectQrRow(&d, 2);
        chooseField(&d, QStringLiteral("SN"));
        click(&d, "pushButtonApply");
        QCOMPARE(m_prompts.shown.last(), QStringLiteral("There is already field 'SN' in template."));
        QCOMPARE(child<WTableWidget>(&d, "tableWidgetFields")->selectedRows(), QList<int>{1});
        click(&d, "pushButtonAdd");
        QCOMPARE(qrRows(&d), (QStringList{"CLB", "SN", "DT", "TAM", "CLE"}));
        // Without the comment lines: CLB only on top, CLE only at the bottom.
        selectQrRow(&d, 4);
        click(&d, "pushButtonRemove");
        selectQrRow(&d, 0);
        click(&d, "pushButtonRemove");
        QCOMPARE(qrRows(&d), (QStringList{"SN", "DT", "TAM"}));
        selectQrRow(&d, 1);
        chooseField(&d, QStringLiteral("CLB"));
        click(&d, "pushButtonApply");
        QCOMPARE(m_prompts.shown.last(), QStringLiteral("Field 'CLB' must be always on top of the template."));
        selectQrRow(&d, 1);
        chooseField(&d, QStringLiteral("CLE"));
        click(&d, "pushButtonApply");
        QCOMPARE(m_prompts.shown.last(), QStringLiteral("Field 'CLE' must be always at bottom of the template."));
        QCOMPARE(qrRows(&d), (QStringList{"SN", "DT", "TAM"}));
        // Added below a middle row, they go to their ends all the same.
        selectQrRow(&d, 1);
        chooseField(&d, QStringLiteral("CLE"));
        click(&d, "pushButtonAdd");
        selectQrRow(&d, 1);
        chooseField(&d, QStringLiteral("CLB"));
        click(&d, "pushButtonAdd");
        QCOMPARE(qrRows(&d), (QStringList{"CLB", "SN", "DT", "TAM", "CLE"}));
        // Apply of a new code replaces the chosen row.
        selectQrRow(&d, 2);
        chooseField(&d, QStringLiteral("PLU"));
        click(&d, "pushButtonApply");
        QCOMPARE(qrRows(&d), (QStringList{"CLB", "SN", "PLU", "TAM", "CLE"}));

        rig.requests();
        click(&d, "btnSet");
        const QStringList sent = rig.requests();
        QVERIFY2(sent.contains(QStringLiteral("85:P,CLB,SN,PLU,TAM,CLE")), qPrintable(sent.join(QLatin1Char(' '))));
        QCOMPARE(rig.display->qrFields(), (QList<QByteArray>{"CLB", "SN", "PLU", "TAM", "CLE"}));
    }

    // Our device as the emulator program serves it, its parameters from the
    // factory: Set writes the flag into its parameter 5 and the template.
    void qrSetOnTheServedDevice()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start(true));
        SpecialQrCodeDialog d(hostOf(rig));
        d.show();
        click(&d, "btnGet");
        QVERIFY(child<QCheckBox>(&d, "checkBoxUseClientQr")->isChecked());
        child<QCheckBox>(&d, "checkBoxUseClientQr")->click();
        rig.requests();
        click(&d, "btnSet");
        QCOMPARE(rig.requests(),
                 (QStringList{"150:R5", "150:P5,001", "85:P,CLB,SN,DT,TAM,CLE", "149:P607,Thank you",
                              "149:P608,Please come again"}));
        QCOMPARE(statusOf(&d), QString());
        QVERIFY(m_prompts.shown.isEmpty());
        QCOMPARE(rig.params->sysParam(5).value, QByteArray("001"));
    }

    // After a read that failed, Set is refused before the port is used
    // while nothing was read or typed, and then writes only what was typed.
    void qrSetAfterAFailedRead()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        EmulatorFaults refusing;
        refusing.errorCode = 7;
        rig.port.device.setFaults(refusing);
        SpecialQrCodeDialog d(hostOf(rig));
        d.show();
        click(&d, "btnGet");
        rig.port.device.setFaults(EmulatorFaults());
        QCOMPARE(rig.requests(), QStringList{"150:R5"});
        QVERIFY(qrRows(&d).isEmpty());
        m_prompts.shown.clear();
        click(&d, "btnSet");
        QVERIFY(rig.requests().isEmpty());
        QCOMPARE(statusOf(&d), QStringLiteral("Please, read first: button 'Get'."));
        QCOMPARE(m_prompts.shown.value(0), QStringLiteral("Please, read first: button 'Get'."));

        QLineEdit *end = child<QLineEdit>(&d, "lineEditCommentLineEnd");
        end->setFocus();
        QTest::keyClicks(end, QStringLiteral("Bye"));
        click(&d, "btnSet");
        QCOMPARE(rig.requests(), QStringList{"149:P608,Bye"});
        QCOMPARE(rig.display->qrFields(), (QList<QByteArray>{"CLB", "SN", "DT", "TAM", "CLE"}));
    }

    // The box shows the QR flag: the first character of parameter 5 when it
    // is "1", in a value of three characters at least.
    void qrPrintedBox_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("101") << QByteArray("101") << true;
        QTest::newRow("1000") << QByteArray("1000") << true;
        QTest::newRow("001") << QByteArray("001") << false;
        QTest::newRow("200") << QByteArray("200") << false;
        QTest::newRow("A00") << QByteArray("A00") << false;
        QTest::newRow("10, too short") << QByteArray("10") << false;
    }
    void qrPrintedBox()
    {
        QFETCH(QByteArray, value);
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        rig.params->setSysParam(5, {value, "QR", QByteArray()});
        SpecialQrCodeDialog d(hostOf(rig));
        d.show();
        child<QCheckBox>(&d, "checkBoxUseClientQr")->setChecked(true);
        click(&d, "btnGet");
        QTEST(child<QCheckBox>(&d, "checkBoxUseClientQr")->isChecked(), "ticked");
    }

    // A comment line may fill the room its command leaves (219 bytes of data,
    // "P607," among them), not a byte more: a longer one is refused before
    // anything is sent.
    void qrCommentRoom_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("one byte short") << 213 << true;
        QTest::newRow("the room") << 214 << true;
        QTest::newRow("one byte over") << 215 << false;
    }
    void qrCommentRoom()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        SpecialQrCodeDialog d(hostOf(rig));
        d.show();
        click(&d, "btnGet");
        rig.requests();
        QLineEdit *begin = child<QLineEdit>(&d, "lineEditCommentLineBegin");
        begin->setFocus();
        begin->selectAll();
        const QString comment(length, QLatin1Char('x'));
        QTest::keyClicks(begin, comment);
        click(&d, "btnSet");
        const QStringList sent = rig.requests();
        if (taken) {
            QVERIFY2(sent.contains("149:P607," + comment), qPrintable(sent.join(QLatin1Char(' '))));
            QCOMPARE(statusOf(&d), QString());
        } else {
            QVERIFY(sent.isEmpty());
            const QString refusal =
                QStringLiteral("Comment Line Begin: the value is too long for one command (at most 214 bytes)");
            QCOMPARE(statusOf(&d), refusal);
            QCOMPARE(m_prompts.shown.value(0), refusal);
        }
    }

    // A device without command 85: said, and Close is all that is left.
    void qrUnsupportedLeavesOnlyClose()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        rig.display->setQrSupported(false);
        SpecialQrCodeDialog d(hostOf(rig));
        d.show();
        click(&d, "btnGet");
        QCOMPARE(m_prompts.shown.value(0), QStringLiteral("The device doesn't support that command."));
        for (const char *name : {"btnGet", "btnSet", "pushButtonAdd", "pushButtonApply", "pushButtonRemove"})
            QVERIFY2(!child<QWidget>(&d, name)->isEnabled(), name);
        for (const char *name : {"comboBox_Fields", "lineEditCommentLineBegin", "checkBoxUseClientQr"})
            QVERIFY2(!child<QWidget>(&d, name)->isEnabled(), name);
        QVERIFY(child<QWidget>(&d, "btnCancel")->isEnabled());
        click(&d, "btnCancel");
        QVERIFY(!d.isVisible());
    }

private:
    ScriptedPrompts m_prompts;
};

QTEST_MAIN(TestDisplayDialogs)
#include "tst_displaydialogs.moc"
