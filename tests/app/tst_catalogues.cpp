// The translation catalogues against the dialogs as the program builds them:
// every text a dialog looks up must stand in each catalogue under the context
// it is looked up in, or translators never see it.
#include "app/device/portscan.h"
#include "app/device/ui/passdialog.h"
#include "app/device/ui/settingsdialog.h"
#include "app/shellstate.h"
#include "catalogue/modelcatalogue.h"
#include "catalogue/ui/countrydialog.h"
#include "cataloguemessages.h"
#include "fiscalmemory/ui/fmrepdatesform.h"
#include "link/linkstate.h"
#include "link/ui/devstatusdialog.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace {

// Remembers every lookup and translates nothing.
class LookupRecorder : public QTranslator
{
public:
    // Each lookup is kept as "context|source", the form the catalogue messages are compared in
    // below. The disambiguation and the plural count are left out of the key, so lookups differing
    // only in those count as one.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (source && *source)
            lookups.insert(QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source));
        // A null string tells Qt that nothing was found, so the dialog falls back to its source
        // text.
        return QString();
    }
    // A QTranslator with no file loaded reports itself empty; this override makes
    // installTranslator() treat the recorder as a working one.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const in QTranslator.
    mutable QSet<QString> lookups;
};

// The shell state the dialogs below are built on.
ShellState &shell()
{
    static ShellState state;
    return state;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void dialogTextsAreCatalogued_data();
    void dialogTextsAreCatalogued();
};

void TestCatalogues::dialogTextsAreCatalogued_data()
{
    // The column holds functions, not dialogs: each dialog must be built in the test body, once
    // the recorder is installed, or its lookups would go unseen.
    QTest::addColumn<std::function<void()>>("build");
    QTest::newRow("PassDialog") << std::function<void()>([] { PassDialog dialog; });
    QTest::newRow("CodesDialog") << std::function<void()>([] { CodesDialog dialog; });
    QTest::newRow("DevStatusDialog") << std::function<void()>(
        [] { DevStatusDialog dialog(shell().deviceContext(), QByteArray(), false, nullptr); });
    QTest::newRow("CountryDialog") << std::function<void()>(
        [] { CountryDialog dialog(nullptr, Qt::WindowFlags(), nullptr); });
    QTest::newRow("FmRepDatesDialog") << std::function<void()>([] {
        QDialog dialog;
        Ui_FmRepDatesDialog form;
        form.setupUi(&dialog);
    });
    for (bool startMode : {true, false}) {
        QTest::addRow("SettingsDialog %s", startMode ? "at start" : "later") << std::function<void()>([startMode] {
            PortScanner scanner(shell());
            // Declared before the dialog, so the scanner and window outlive it.
            SettingsWindow window;
            window.scanner = &scanner;
            SettingsDialog dialog(shell(), QString(), nullptr, Qt::WindowFlags(), window, startMode);
        });
    }
}

void TestCatalogues::dialogTextsAreCatalogued()
{
    QFETCH(std::function<void()>, build);
    QTemporaryDir root;
    setDeviceRoot(root.path());
    shell().deviceSlots().clear();
    // The slots are filled before build(), since the rows that use shell() read this same state.
    for (int row : catalogueRowsFor(Country::Bulgaria, 0)) {
        CDeviceSlot slot;
        slot.model = modelCatalogue().at(row);
        shell().deviceSlots().append(slot);
    }
    shell().setCurrentDeviceSlot(1);

    LookupRecorder recorder;
    QCoreApplication::installTranslator(&recorder);
    build();
    QCoreApplication::removeTranslator(&recorder);
    // The shell state is static and shared by all rows, so it is put back before the first check:
    // a failing QVERIFY returns at once and would skip any later cleanup.
    shell().deviceSlots().clear();
    shell().setCurrentDeviceSlot(0);
    setDeviceRoot(QString());
    // With no lookups recorded, the loops below would pass without checking anything.
    QVERIFY(!recorder.lookups.isEmpty());

    const QStringList catalogues = QDir(QStringLiteral(LEDVAR_TRANSLATIONS_DIR)).entryList({QStringLiteral("*.ts")});
    // A wrong directory would otherwise pass unnoticed; adding or removing a catalogue means
    // changing this number.
    QCOMPARE(catalogues.size(), 9);
    for (const QString &name : catalogues) {
        const QSet<QString> messages = catalogueMessages(QStringLiteral(LEDVAR_TRANSLATIONS_DIR "/") + name);
        QSet<QString> contexts;
        for (const QString &message : messages)
            contexts.insert(message.section(QLatin1Char('|'), 0, 0));
        QStringList missing;
        for (const QString &lookup : recorder.lookups) {
            // For example, "QGuiApplication|..." is skipped if the catalogue has no
            // QGuiApplication context, but is required once it has one.
            const QString context = lookup.section(QLatin1Char('|'), 0, 0);
            // Qt's own lookups (QGuiApplication, QIODevice...) are Qt's business.
            const bool qts = context.startsWith(QLatin1Char('Q')) && !contexts.contains(context);
            if (!qts && !messages.contains(lookup))
                missing << lookup;
        }
        // QSet has no fixed order; sorting keeps the failure message the same between runs.
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(name + QStringLiteral(" lacks ") + missing.join(QStringLiteral(", "))));
    }
}

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
