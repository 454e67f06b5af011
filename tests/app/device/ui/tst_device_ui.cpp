// The connection settings dialog, the prompts and the helpers that apply the
// view rules to widgets.

#include "tests/app/device/devicefixture.h"

#include "app/device/ui/passdialog.h"
#include "app/device/ui/settingsdialog.h"
#include "app/device/ui/viewapply.h"
#include "app/shellstate.h"
#include "document/cells.h"
#include "document/documentview.h"

#include "document/wtablewidget.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <QApplication>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>

#include <functional>

using doc::DocTable;

namespace {

// Acts on the modal dialog of type D once it is up.
template <typename D> void whenShown(std::function<void(D *)> act)
{
    // The timer fires from the event loop that the dialog's exec() starts, so whenShown must be
    // called before the blocking call. If the active modal widget is of another type, or there is
    // none, act is skipped and an exec() relying on it would go on waiting.
    QTimer::singleShot(0, [act] {
        if (auto *d = qobject_cast<D *>(QApplication::activeModalWidget()))
            act(d);
    });
}

} // namespace

// The tests share no members: dialogs, fixtures and scanners are locals of the test that uses
// them, so the tests don't depend on each other's order. Anything set application-wide has to be
// undone before the test returns.
class TestDeviceUi : public QObject
{
    Q_OBJECT
private slots:
    void passDialogResults()
    {
        PassDialog untouched;
        QTimer::singleShot(0, untouched.btnOK, &QPushButton::click);
        QCOMPARE(untouched.exec(), int(QDialog::Accepted));
        QVERIFY(untouched.password.isEmpty());
        QCOMPARE(untouched.editPass->echoMode(), QLineEdit::Password);
        QVERIFY(!(untouched.windowFlags() & Qt::WindowContextHelpButtonHint));

        PassDialog closed;
        // Text typed before the dialog is rejected stays in the edit field only; password is still
        // empty, so a caller can't take up the input of a cancelled dialog.
        closed.editPass->setText(QStringLiteral("secret"));
        QTimer::singleShot(0, &closed, &QDialog::reject);
        QCOMPARE(closed.exec(), int(QDialog::Rejected));
        QVERIFY(closed.password.isEmpty());

        CodesDialog codes;
        QCOMPARE(codes.windowTitle(), QStringLiteral("Enter Additional Data"));
        QTimer::singleShot(0, codes.btnOK, &QPushButton::click);
        QCOMPARE(codes.exec(), int(QDialog::Accepted));
        // The untouched fields give a default too: the three codes joined read "SSS". An accepted
        // dialog therefore yields usable codes even when the user types nothing.
        QCOMPARE(codes.actionCode + codes.controlCode + codes.serviceCode, QStringLiteral("SSS"));
    }

    // The program's password and codes prompts are these dialogs: closed
    // without OK they are cancelled; accepted, they answer what was typed.
    void dialogPromptsAnswerTheDialogs()
    {
        DialogPrompts prompts;
        // "left" is a marker value: finding it unchanged after the cancelled prompt shows that the
        // output argument is written only on acceptance.
        QString typed = QStringLiteral("left");
        whenShown<PassDialog>([](PassDialog *d) {
            d->editPass->setText(QStringLiteral("secret"));
            d->reject();
        });
        QVERIFY(!prompts.password(&typed));
        QCOMPARE(typed, QStringLiteral("left"));
        whenShown<PassDialog>([](PassDialog *d) {
            // The blanks on both sides show that the password is handed over untrimmed.
            d->editPass->setText(QStringLiteral(" 1234 "));
            d->btnOK->click();
        });
        QVERIFY(prompts.password(&typed));
        QCOMPARE(typed, QStringLiteral(" 1234 "));

        QString action, control, service;
        whenShown<CodesDialog>([](CodesDialog *d) { d->reject(); });
        QVERIFY(!prompts.codes(&action, &control, &service));
        whenShown<CodesDialog>([](CodesDialog *d) {
            // Only the action code is edited, with a letter outside ASCII in it, so this checks
            // both that the text arrives unchanged and that the two other codes keep their default
            // S.
            d->editActionCode->setText(QStringLiteral("S\u00cb1"));
            d->btnOK->click();
        });
        QVERIFY(prompts.codes(&action, &control, &service));
        QCOMPARE(action, QStringLiteral("S\u00cb1"));
        QCOMPARE(control + service, QStringLiteral("SS"));
    }

    // Names longer than the designed column (as Bulgarian or German ones are)
    // are shown whole.
    void settingsNamesShownWhole()
    {
        struct Longer : QTranslator
        {
            // A QTranslator with no catalogue loaded reports itself as empty, and
            // installTranslator() does not treat an empty one as a successful installation. The
            // override makes this hand-written translator count as filled.
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                // Each source text gets the same tail, so "Vat Number" becomes "Vat Number of the
                // fiscal device in use". The common ending also lets the loop below tell that a
                // name did go through the translator.
                return QLatin1String(source) + QStringLiteral(" of the fiscal device in use");
            }
        } longer;
        QCoreApplication::installTranslator(&longer);
        // The translator acts on the whole application, and a failing QVERIFY2 returns from the
        // test at once. The guard takes it out on that path as well, so later tests see the
        // untranslated texts.
        const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&longer); });
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        SettingsWindow window;
        SettingsDialog dialog(f.shell, QString(), nullptr, Qt::WindowFlags(), window, false);
        const QFontMetrics metrics(dialog.table->font());
        for (int r = 0; r < dialog.table->rowCount(); ++r) {
            const QString name = cellText(dialog.table, r, 0);
            QVERIFY2(name.endsWith(QLatin1String(" in use")), qPrintable(name));
            // The name is measured in the table's own font. The comparison is strict because a
            // column exactly as wide as its text would leave no room for the cell's margins.
            QVERIFY2(dialog.table->columnWidth(0) > metrics.horizontalAdvance(name), qPrintable(name));
        }
    }

    void settingsDialogIdentifiesAndApplies()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        // The device is running before the dialog is shown, because the search made at the show
        // has to find it.
        QVERIFY(f.startDevice(12));
        PortScanner scanner(f.shell);
        int saved = 0;
        QList<int> connected;
        SettingsWindow window;
        window.scanner = &scanner;
        // The dialog reports back through these callbacks, which capture the locals by reference.
        // The locals are declared before the dialog and so outlive it; keep that order.
        window.saveDeviceParams = [&](int slot) { saved = slot; };
        window.updateDeviceSlotItem = [&](int slot, bool on, bool) {
            if (on)
                connected << slot;
        };
        SettingsDialog dialog(f.shell, QString(), nullptr, Qt::WindowFlags(), window, false);
        // These values hold before the show. The rate starts at 9600 and reads 115200 once the
        // device is identified, so the later check can't pass on the starting value.
        QCOMPARE(dialog.comboBaudRate->currentText(), QStringLiteral("9600"));
        QCOMPARE(dialog.comboPort->count(), 1);
        QVERIFY(dialog.groupBox_OtherSettings->isHidden());
        QCOMPARE(dialog.btnClose->text(), QStringLiteral("Close"));
        QCOMPARE(dialog.table->rowCount(), 21);
        QCOMPARE(cellText(dialog.table, 2, 0), QStringLiteral("Vat Number"));
        dialog.show();
        // Identification goes on after show() returns, so the macro runs the event loop until it
        // is done or the wait times out. The checks below read what it filled in.
        QTRY_VERIFY(dialog.session.identified);
        // Slot numbers count from 1, while the model list and deviceSlots() count from 0, hence
        // slot - 1 in the lookups below.
        const int slot = DeviceFixture::slotOfRow(12);
        QCOMPARE(connected, QList<int>{slot});
        QCOMPARE(dialog.plainTextEditStatus->toPlainText(), QStringLiteral("Connected to ttyUSB0"));
        QCOMPARE(cellText(dialog.table, 2, 1), QStringLiteral("BG204567890"));
        QCOMPARE(cellText(dialog.table, 7, 1), QString::number(f.device->state().tableSizes.printerLine));
        QCOMPARE(dialog.comboDeviceName->currentIndex(), slot - 1);
        QCOMPARE(dialog.comboBaudRate->currentText(), QStringLiteral("115200"));
        dialog.btnOK->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(saved, slot);
        QCOMPARE(f.shell.deviceSlots().at(slot - 1).portName, QStringLiteral("ttyUSB0"));
        QCOMPARE(f.shell.deviceSlots().at(slot - 1).model.limits.bulstat, QByteArray("BG204567890"));
    }

    // An open receipt found at the show: the question over the dialog, with
    // the button that closes it and the one that leaves it, leaving it by
    // default; the answer decides what the device is sent.
    void settingsDialogAsksAboutAnOpenReceipt_data()
    {
        // The button column is an index into the question's button list: 0 voids the receipt and 1
        // leaves it. The voids column is how often the device must then have executed the command
        // checked at the end.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("voids");
        QTest::newRow("Void Bon") << 0 << 1;
        QTest::newRow("Don't do anything") << 1 << 0;
    }
    void settingsDialogAsksAboutAnOpenReceipt()
    {
        QFETCH(int, button);
        QFETCH(int, voids);
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12));
        // The receipt is opened in the device, and the answer is set, before the dialog is shown:
        // the question comes up during the show and is answered from chosenButton without waiting
        // for a user.
        setReceiptsOpen(*f.device, true, false);
        f.recorded.chosenButton = button;
        f.shell.setEdition({QStringLiteral("Ledvar Test"), QString(), QString()});
        PortScanner scanner(f.shell);
        SettingsWindow window;
        window.scanner = &scanner;
        SettingsDialog dialog(f.shell, QString(), nullptr, Qt::WindowFlags(), window, false);
        dialog.show();
        QTRY_COMPARE(f.recorded.choices.size(), 1);
        const ChoiceRequest &asked = f.recorded.choices.first();
        QCOMPARE(asked.parent, &dialog);
        QCOMPARE(asked.title, QStringLiteral("Ledvar Test"));
        QCOMPARE(asked.text, QStringLiteral("Previous Fiscal Bon is not closed."));
        QCOMPARE(asked.buttons, (QStringList{"Void Bon", "Don't do anything"}));
        QCOMPARE(asked.defaultButton, 1);
        QCOMPARE(f.device->executionCount(130), voids);
    }

    void settingsDialogWithoutDevice()
    {
        DeviceFixture f;
        f.makeSlots(Country::Kenya, 0);
        PortScanner scanner(f.shell);
        SettingsWindow window;
        window.scanner = &scanner;
        // With true as the last argument the closing button reads "Quit"; the test above passes
        // false and gets "Close".
        SettingsDialog dialog(f.shell, QString(), nullptr, Qt::WindowFlags(), window, true);
        QVERIFY(dialog.comboPort->isEditable());
        QCOMPARE(dialog.btnClose->text(), QStringLiteral("Quit"));
        QCOMPARE(cellText(dialog.table, 2, 0), QStringLiteral("PIN of Supplier"));
        dialog.show();
        // Only the end of the title is compared, since it starts with the program's name. The hint
        // appears once the search has ended without a device, so the wait also covers that search.
        QTRY_VERIFY(dialog.windowTitle().endsWith(
            QStringLiteral("Choose 'Communication Port' and 'Baud Rate', then press 'Read from device' button")));
        QVERIFY(!dialog.session.identified);
        QCOMPARE(dialog.plainTextEditStatus->toPlainText(), QStringLiteral("Please, select COM port."));
        QVERIFY(dialog.btnOK->isEnabled());
    }

    // A catalogue row of several names: told apart in the model list, not
    // run together.
    void settingsDialogModelListTellsNamesApart()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        PortScanner scanner(f.shell);
        SettingsWindow window;
        window.scanner = &scanner;
        SettingsDialog dialog(f.shell, QString(), nullptr, Qt::WindowFlags(), window, true);
        QComboBox *box = dialog.comboDeviceName;
        int several = -1;
        // The search stops at the first slot whose name has a line break. If there is none,
        // several stays -1 and the test fails instead of passing without a check.
        for (int i = 0; i < box->count() && several < 0; ++i)
            if (f.shell.deviceSlots().at(i).model.modelName().contains(QLatin1Char('\n')))
                several = i;
        QVERIFY(several >= 0);
        const QStringList names = f.shell.deviceSlots().at(several).model.modelName().split(QLatin1Char('\n'));
        QCOMPARE(box->itemText(several), names.join(QStringLiteral(", ")));
    }

    // The device plugged in after the dialog came up: Read from device finds
    // it, and the title no longer asks the user to find it.
    void settingsDialogTitleAfterASuccessfulRead()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        f.shell.setEdition({QStringLiteral("Ledvar Test"), QString(), QString()});
        PortScanner scanner(f.shell);
        SettingsWindow window;
        window.scanner = &scanner;
        SettingsDialog dialog(f.shell, QString(), nullptr, Qt::WindowFlags(), window, true);
        dialog.show();
        QTRY_VERIFY(dialog.windowTitle().endsWith(QStringLiteral("then press 'Read from device' button")));
        // The device is started only after the title has shown the first search to be over;
        // started earlier, it could be found without the button.
        QVERIFY(f.startDevice(12));
        // The read is complete when click() returns, so the checks that follow need no waiting
        // macro.
        dialog.btnRead->click();
        QVERIFY(dialog.session.identified);
        QCOMPARE(dialog.plainTextEditStatus->toPlainText(), QStringLiteral("Connected to ttyUSB0"));
        // The whole title is compared here, so any remainder of the earlier hint would fail the
        // test.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ledvar Test - Settings Dialog"));
    }

    void tabRowAndRowLimits()
    {
        DeviceFixture f;
        f.makeSlots(Country::Poland, 0);
        f.shell.setCurrentDeviceSlot(1); // Dravo M, Poland
        CDeviceSlot &slot = f.shell.deviceSlots()[0];
        // The limits are set before the context is taken, and a new context is taken after
        // operscnt changes further down, so each applyRowLimits call sees the current limits.
        slot.model.limits.operscnt = 3;
        slot.model.limits.paymscnt = 5;
        QTabWidget tabs;
        QWidget *pages[doc::DocTableCount];
        WTableWidget tables[doc::DocTableCount];
        // The pages are children of the tab widget from the start, so those that get no tab are
        // deleted with it too.
        for (int t = 0; t < doc::DocTableCount; ++t)
            pages[t] = new QWidget(&tabs);
        qint16 index[doc::DocTableCount];
        bool paused = false;
        const DeviceContext in = f.shell.deviceContext();
        // The callback must run while the tab widget is empty, between taking out the old tabs and
        // adding the new ones; paused becomes true only if it saw a count of 0.
        QVERIFY(applyTabRow(&tabs, pages, index, in, [&] { paused = tabs.count() == 0; }));
        QVERIFY(paused);
        // index holds the tab position for each table, or -1 for a table without a tab. Here
        // Articles is the second tab and Depts has none.
        QCOMPARE(index[doc::tableIndex(DocTable::Articles)], qint16(1));
        QCOMPARE(index[doc::tableIndex(DocTable::Depts)], qint16(-1));
        QCOMPARE(tabs.widget(1), pages[doc::tableIndex(DocTable::Articles)]);

        doc::DocumentView view;
        view.context.country = Country::Poland;
        for (int t = 0; t < doc::DocTableCount; ++t)
            view.setTable(doc::tableAt(t), &tables[t], index[t]);
        // The limits become row counts: operscnt 3 gives three operator rows and paymscnt 5 gives
        // five payment rows. Operators are numbered from 1, so row 2 shows "3", while payments are
        // numbered from 0.
        applyRowLimits(in, view, [](int r) { return QStringLiteral("Line %1").arg(r); });
        WTableWidget *opers = view.table(DocTable::Opers);
        QCOMPARE(opers->rowCount(), 3);
        QCOMPARE(cellText(opers, 2, 0), QStringLiteral("3"));
        WTableWidget *payments = view.table(DocTable::Payments);
        QCOMPARE(payments->rowCount(), 5);
        QCOMPARE(cellText(payments, 0, 0), QStringLiteral("0"));
        QCOMPARE(view.table(DocTable::Packings)->rowCount(), 50);
        // Shrinking keeps the first rows.
        setCellText(opers, 0, 1, QStringLiteral("Anna"));
        slot.model.limits.operscnt = 1;
        // Going from 3 operators to 1 must drop rows from the end, as the name was put in row 0.
        // The function that names lines may be empty in this call.
        applyRowLimits(f.shell.deviceContext(), view, {});
        QCOMPARE(opers->rowCount(), 1);
        QCOMPARE(cellText(opers, 0, 1), QStringLiteral("Anna"));
    }
};

// QTEST_MAIN creates a QApplication, which widgets need before they can be constructed. The moc
// output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDeviceUi)
#include "tst_device_ui.moc"
