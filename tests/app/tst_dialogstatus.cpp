// Every device dialog the program opens, against the device the emulator
// program plays, with the longest status text there is: the device refusing
// the action as not allowed in its mode. However many lines that text takes,
// in English and in the longer Russian, no field of the dialog falls below
// the size it needs, the window keeps its width, and the text is seen whole
// (the window grows to show it). In every edition's looks, the status and
// the busy-byte count stand in their sunken panels.
#include "app/shellrules.h"
#include "catalogue/countries.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/modelcatalogue.h"
#include "emulator/playeddevice.h"
#include "emulator/refusals.h"
#include "fiscalmemory/ui/fmreadexdialog.h"
#include "fiscalmemory/ui/fmreportsdialog.h"
#include "journal/ui/ejtfilldialog.h"
#include "journal/ui/ejtfreelinesdialog.h"
#include "journal/ui/ejtreaddialog2.h"
#include "journal/ui/ejtreaddialog_et.h"
#include "journal/ui/ejtreaddialogbg.h"
#include "link/ui/devstatusdialog.h"
#include "reports/reportrequests.h"
#include "reports/ui/articlesrepdialog.h"
#include "reports/ui/clendialog.h"
#include "reports/ui/dailyrepdialog.h"
#include "reports/ui/dayinfodialog.h"
#include "reports/ui/deptsrepdialog.h"
#include "reports/ui/opersrepdialog.h"
#include "reports/ui/periodicrepdialog.h"
#include "reports/ui/printdiaginfodialog.h"
#include "service/ui/annualservicedialog.h"
#include "service/ui/commandconsoledialog.h"
#include "service/ui/datetimedialog.h"
#include "service/ui/euroadoptiondialog.h"
#include "service/ui/firmwareinfodialog.h"
#include "service/ui/sdchangedialog.h"
#include "settings/ui/barcodescannersettingsdialog.h"
#include "settings/ui/dialogtextfields.h"
#include "settings/ui/geolocationdialog.h"
#include "settings/ui/gprssettingsdialog.h"
#include "settings/ui/gsmdialog.h"
#include "settings/ui/printerdisplaydialog.h"
#include "settings/ui/specialqrcodedialog.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

// The rows played: a Bulgarian printer, a Tanzanian register for the
// receipts by customer, a Kazakh register for the journal read.
constexpr int bulgarianPrinter = 17;
constexpr int tanzanianRegister = 175;
constexpr int kazakhRegister = 101;
constexpr int ethiopianRegister = 58;

struct Case
{
    const char *name;
    int row;
    std::function<DeviceDialog *(const DialogHost &)> open;
    const char *action;                        // the button that talks to the device
    std::function<void(QWidget *)> beforehand; // what the user chooses first
    const char *status = "labelStatus";        // where the outcome is said
};

template <class Dialog> std::function<DeviceDialog *(const DialogHost &)> opens()
{
    return [](const DialogHost &host) { return new Dialog(host); };
}

void check(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name));
    if (button)
        button->click();
}

void type(QWidget *dialog, const char *name, const char *text)
{
    if (auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name)))
        edit->setText(QLatin1String(text));
}

const QList<Case> &cases()
{
    static const QList<Case> all = {
        {"Read FM", bulgarianPrinter, opens<FmReadExDialog>(), "btnOK", {}},
        {"FM Report", bulgarianPrinter, opens<FmReportsDialog>(), "btnOK",
         [](QWidget *d) {
             check(d, "radioNumber");
             type(d, "editFrom", "1");
             type(d, "editTo", "2");
             check(d, "radioPrintOnDevice");
         }},
        {"EJT read", kazakhRegister, opens<EjtReadDialog2>(), "btnEjtRead",
         [](QWidget *d) { check(d, "radioPrintOnDevice"); }},
        {"EJT read BG", bulgarianPrinter, opens<EjtReadDialogBG>(), "btnEjtRead",
         [](QWidget *d) { check(d, "radioPrintOnDevice"); }},
        {"EJT read ET", ethiopianRegister, opens<EjtReadDialog_ET_EJT>(), "btnEjtRead",
         [](QWidget *d) { check(d, "radioPrintOnDevice"); }},
        {"EJT fill", bulgarianPrinter, opens<EjtFillDialog>(), "btnOK", {}},
        {"EJT free lines", bulgarianPrinter, opens<EjtFreeLinesDialog>(), "btnOK", {}},
        {"Device status",
         bulgarianPrinter,
         [](const DialogHost &host) { return new DevStatusDialog(host.device, QByteArray(), false, host.window); },
         "btnOK",
         {},
         "editErrorCode"},
        {"Daily report", bulgarianPrinter, opens<DailyRepDialog>(), "btnOK",
         [](QWidget *d) { check(d, "radioPrintOnDevice"); }},
        {"Periodic report", bulgarianPrinter, opens<PeriodicRepDialog>(), "btnOK", {}},
        {"Articles report", bulgarianPrinter, opens<ArticlesRepDialog>(), "btnOK",
         [](QWidget *d) { check(d, "radioPrintOnDevice"); }},
        {"Operators report", bulgarianPrinter, opens<OpersRepDialog>(), "btnOK",
         [](QWidget *d) {
             check(d, "radioRepX");
             check(d, "radioPrintOnDevice");
         }},
        {"Departments report", bulgarianPrinter, opens<DeptsRepDialog>(), "btnOK",
         [](QWidget *d) { check(d, "radioPrintOnDevice"); }},
        {"Day information", bulgarianPrinter, opens<DayInfoDialog>(), "btnOK", {}},
        {"Receipt report by customer", tanzanianRegister, opens<ClenDialog>(), "btnRead", {}},
        {"Diagnostic info",
         bulgarianPrinter,
         [](const DialogHost &host) {
             const rep::PrintoutEntry e = rep::printoutEntry(rep::Printout::DiagnosticInfo);
             return new PrintDiagInfoDialog(host, e.command, QString::fromLatin1(e.data), QString::fromLatin1(e.title),
                                            QString::fromLatin1(e.button));
         },
         "btnOK",
         {}},
        {"Date and time",
         bulgarianPrinter,
         [](const DialogHost &host) { return new DateTimeDialog(host, false); },
         "btnOK",
         {}},
        {"Service date",
         bulgarianPrinter,
         [](const DialogHost &host) { return new DateTimeDialog(host, true); },
         "btnOK",
         {}},
        {"Annual service", bulgarianPrinter, opens<AnnualServiceDialog>(), "btnOK", {}},
        {"SD card change", bulgarianPrinter, opens<SdChangeDialog>(), "btnOK", {}},
        {"Firmware information", bulgarianPrinter, opens<FirmwareInfoDialog>(), "btnOK", {}},
        {"Currency", bulgarianPrinter, opens<EuroAdoptionDialog>(), "btnOK", {}},
        {"Command console", bulgarianPrinter, opens<CommandConsoleDialog>(), "btnSend",
         [](QWidget *d) { type(d, "lineCmdCode", "74"); }},
        {"GPRS settings", bulgarianPrinter, opens<GprsSettingsDialog>(), "btnOK", {}},
        {"GSM data", bulgarianPrinter, opens<GsmDialog>(), "btnOK", {}},
        {"Peripheral settings", bulgarianPrinter, opens<BarcodeScannerSettingsDialog>(), "btnOK", {}},
        {"Telecom server", bulgarianPrinter, opens<DialogTextFields>(), "btnOK", {}},
        {"Geolocation", bulgarianPrinter, opens<GeoLocationDialog>(), "btnOK", {}},
        {"Receipt QR", bulgarianPrinter, opens<SpecialQrCodeDialog>(), "btnGet", {}},
        {"Display change", bulgarianPrinter, opens<PrinterDisplayDialog>(), "btnOK",
         [](QWidget *d) { check(d, "radioDisplaySTM32"); }},
    };
    return all;
}

// What of a widget the window shows: its rectangle cut by every parent's.
QRect shownPart(const QWidget *w, const QWidget *window)
{
    QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return seen & window->rect();
}

// A field of the form: not a part of a list, a table, a text view or a
// compound control, which lay out their insides themselves.
bool isField(const QWidget *w, const QWidget *window)
{
    if (!qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(w)
        && !qobject_cast<const QAbstractSpinBox *>(w) && !qobject_cast<const QAbstractButton *>(w)
        && !qobject_cast<const QLabel *>(w))
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QComboBox *>(p) || qobject_cast<const QTabBar *>(p)
            || qobject_cast<const QHeaderView *>(p))
            return false;
    return true;
}

// The fields shown lower or narrower than they need, named.
QStringList squeezedFields(QWidget *window)
{
    QStringList squeezed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !isField(w, window))
            continue;
        const int height = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->sizeHint().height();
        const QSize needs(qMin(w->minimumSizeHint().width(), w->maximumWidth()), qMin(height, w->maximumHeight()));
        if (w->height() < needs.height() || w->width() < needs.width())
            squeezed << QStringLiteral("%1 %2x%3 of %4x%5")
                            .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                           : w->objectName())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(needs.width())
                            .arg(needs.height());
    }
    return squeezed;
}

// What the dialog says of the outcome.
QString statusText(const QWidget *status)
{
    if (auto *label = qobject_cast<const QLabel *>(status))
        return label->text();
    if (auto *view = qobject_cast<const QTextEdit *>(status))
        return view->toPlainText();
    return QString();
}

// The status text in view whole: all its lines at the label's width, or
// on one line its whole length. A window as high as the screen lets its
// status scroll instead.
bool statusWhole(const QWidget *status, const QWidget *window)
{
    auto *label = qobject_cast<const QLabel *>(status);
    if (!label)
        return true; // a text view scrolls of its own
    const QRect seen = shownPart(label, window);
    const QMargins frame = label->contentsMargins();
    const bool whole = label->wordWrap()
        ? seen.width() >= label->width() && seen.height() >= label->heightForWidth(label->width())
        : label->fontMetrics().horizontalAdvance(label->text()) + frame.left() + frame.right() <= seen.width();
    if (whole)
        return true;
    const QRect room = window->screen()->availableGeometry();
    for (const QWidget *p = label->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p))
            return window->frameGeometry().height() >= room.height()
                && area->verticalScrollBar()->maximum() >= label->height() - seen.height();
    }
    return false;
}

// The host of the main window on the catalogue's row, the device on the
// fixture's port.
DialogHost hostOf(DialogFixture &rig, int rowIndex, const QTemporaryDir &documents)
{
    const CEcrFirmPars &row = modelCatalogue().at(rowIndex);
    DeviceContext device = deviceContext(row.country, row);
    device.port.checksumKind = row.checksumKind;
    // The payments counted by the device, as the program learns them.
    changeModel(device, [](CEcrFirmPars &m) { m.limits.paymscnt = 0; });
    return rig.host(DeviceFixture::onPort(device), countryName(row.country), {documents.path(), QString(), QString()});
}

// The edition's style sheet in use while it lives.
class SheetInUse
{
public:
    explicit SheetInUse(const QString &resource)
    {
        QFile sheet(resource);
        if (!resource.isEmpty() && sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    ~SheetInUse() { qApp->setStyleSheet(QString()); }
    SheetInUse(const SheetInUse &) = delete;
    SheetInUse &operator=(const SheetInUse &) = delete;
};

} // namespace

class TestDialogStatus : public QObject
{
    Q_OBJECT
private slots:
    void longStatusTakesNoFieldsRoom_data();
    void longStatusTakesNoFieldsRoom();
    void statusStandsInItsPanel_data();
    void statusStandsInItsPanel();
};

void TestDialogStatus::longStatusTakesNoFieldsRoom_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    for (const char *language : {"", "ru"})
        for (int i = 0; i < cases().size(); ++i)
            QTest::addRow("%s, %s", cases().at(i).name, *language ? language : "en")
                << QString::fromLatin1(language) << i;
}

void TestDialogStatus::longStatusTakesNoFieldsRoom()
{
    QFETCH(QString, language);
    QFETCH(int, index);
    const Case &c = cases().at(index);
    const CatalogueInUse catalogue(language);
    QVERIFY(catalogue.loaded());

    DialogFixture rig;
    PlayedDeviceOptions options;
    options.row = c.row;
    PlayedDevice played;
    QString error;
    QVERIFY2(playDevice(rig.port.device, options, &played, &error), qPrintable(error));
    QVERIFY(rig.start());
    rig.prompts.answer = Prompts::Yes;
    rig.prompts.typedPassword = QString();
    // The main window as it first opens.
    rig.window.resize(700, 420);
    QTemporaryDir documents;
    std::unique_ptr<DeviceDialog> dialog(c.open(hostOf(rig, c.row, documents)));
    if (c.beforehand)
        c.beforehand(dialog.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(20);
    QVERIFY2(squeezedFields(dialog.get()).isEmpty(), qPrintable(squeezedFields(dialog.get()).join(", ")));
    const int width = dialog->width();

    // Every command refused from now on: the action's first request ends it.
    for (int command = 1; command < 256; ++command)
        QVERIFY(installRefusal(rig.port.device, QStringLiteral("%1=not-allowed").arg(command), &error));
    auto *action = dialog->findChild<QAbstractButton *>(QLatin1String(c.action));
    QVERIFY2(action, c.action);
    QTRY_VERIFY(action->isEnabled());
    action->click();
    QTRY_VERIFY(!dialog->busy());
    auto *status = dialog->findChild<QWidget *>(QLatin1String(c.status));
    QVERIFY(status);
    QTRY_VERIFY2(statusText(status).trimmed().endsWith(QLatin1Char(']')), qPrintable(statusText(status)));
    QTest::qWait(50);

    QTRY_VERIFY2(squeezedFields(dialog.get()).isEmpty(), qPrintable(squeezedFields(dialog.get()).join(", ")));
    QCOMPARE(dialog->width(), width);
    QTRY_VERIFY2(statusWhole(status, dialog.get()), qPrintable(statusText(status)));
}

void TestDialogStatus::statusStandsInItsPanel_data()
{
    QTest::addColumn<int>("firm");
    QTest::newRow("maker's edition") << 0;
    QTest::newRow("edition 1") << 1;
    QTest::newRow("edition 2") << 2;
}

// The display change's status and busy-byte count are drawn framed, the
// frame's edge standing out from the window behind the text.
void TestDialogStatus::statusStandsInItsPanel()
{
    QFETCH(int, firm);
    const QString resource = firmStyleSheetResource(firm);
    QVERIFY(resource.isEmpty() || QFile::exists(resource));
    const SheetInUse sheet(resource);
    DialogFixture rig;
    QTemporaryDir documents;
    PrinterDisplayDialog dialog(hostOf(rig, bulgarianPrinter, documents));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage shown = dialog.grab().toImage();
    for (const char *name : {"labelStatus", "lineSynCount"}) {
        auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        const QPoint at = label->mapTo(&dialog, QPoint(0, label->height() / 2));
        const QColor inside = shown.pixelColor(at + QPoint(label->width() / 2, 0));
        QVERIFY2(shown.pixelColor(at) != inside, name);
        QVERIFY2(shown.pixelColor(at + QPoint(label->width() - 1, 0)) != inside, name);
    }
}

QTEST_MAIN(TestDialogStatus)
#include "tst_dialogstatus.moc"
