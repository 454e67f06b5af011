// The windows a user meets first, built offscreen in every language the
// program offers: no caption left in English (names, numbers and device texts
// aside), and every caption as wide as its text in the language's font, the
// 7-point one of Armenian and Georgian too.
// LEDVAR_LOOK_SHOTS=<folder> also saves a picture of each window there.
#include "app/device/portscan.h"
#include "app/device/ui/settingsdialog.h"
#include "app/mainwindow.h"
#include "app/shellrules.h"
#include "app/shellstate.h"
#include "catalogue/countries.h"
#include "catalogue/ecrfirmpars.h"
#include "fiscalmemory/ui/fmreadexdialog.h"
#include "fiscalmemory/ui/fmreportsdialog.h"
#include "link/linkstate.h"
#include "link/ui/devstatusdialog.h"
#include "reports/ui/dailyrepdialog.h"
#include "settings/ui/geolocationdialog.h"
#include "settings/ui/gprssettingsdialog.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// One row for each run of the test apart from English, which the test builds itself as the
// reference and which has index 0. The words in sameWords are taken out of a caption before it can
// count as left in English.
struct Language
{
    const char *name;
    // The number that languageLocale(), translationSuffix() and applicationFontPointSize() take.
    // For the main window it is also stored as LangIndex, so both ways of choosing a language must
    // agree on it.
    int index;
    // Words the language writes as English does.
    QStringList sameWords;
};
// Georgian has no catalogue: it is here for its small font.
const Language languages[] = {
    {"Bulgarian", 1, {}},
    {"Romanian", 2, {"Info", "Document", "Model", "Token"}},
    {"Armenian", 3, {}},
    {"Georgian", 4, {}},
    {"Macedonian", 5, {}},
    {"Polish", 6, {"Info", "Status", "Model", "Token"}},
    {"Czech", 7, {"Info", "Data", "Model", "Token"}},
    {"Russian", 8, {}},
    {"Spanish", 9, {"Info", "Token"}},
    {"German", 10, {"Name", "Info", "Status", "Token", "April", "August", "September", "November"}},
};

// Captions that stay as they are in every language: the Kenyan channel's
// (the parameter as the device's documents name it) and the name of a protocol.
const QStringList fixedTexts = {
    QStringLiteral("Comm.channel (0-GPRS, 1-WiFi)"),
    QStringLiteral("Dynamic Host Configuration Protocol"),
};

// The program's catalogue and font of a language, as the main window sets
// them; English with index 0.
class LanguageInUse
{
public:
    // The font and the default locale are saved in the initialiser list, before the body changes
    // them for the whole application; the destructor puts them back.
    explicit LanguageInUse(int index) : m_font(QApplication::font()), m_locale(QLocale())
    {
        QLocale::setDefault(languageLocale(index));
        // Goes in before the language's own catalogue. Qt asks the translator installed last
        // first, so this one answers just for texts the other lacks. A failed load is let pass
        // here, unlike the one below.
        if (m_plurals.load(translationBase() + QStringLiteral("_en.qm")))
            QCoreApplication::installTranslator(&m_plurals);
        const QString suffix = translationSuffix(index);
        if (!suffix.isEmpty()) {
            // A language with a suffix must have its file: without it the window would come up in
            // English and each caption would be reported, so the run stops here with the real
            // cause. Georgian has an empty suffix and skips this step.
            if (!m_catalogue.load(translationBase() + suffix))
                qFatal("no catalogue %s", qPrintable(suffix));
            QCoreApplication::installTranslator(&m_catalogue);
        }
        // Starts from the saved font, so the family stays and the point size alone follows the
        // language.
        QFont font = m_font;
        font.setPointSize(applicationFontPointSize(index));
        QApplication::setFont(font);
    }
    // Both translators come out before the font and locale go back, so the next language, or the
    // next row, starts from what the application had at first.
    ~LanguageInUse()
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        QCoreApplication::removeTranslator(&m_plurals);
        QApplication::setFont(m_font);
        QLocale::setDefault(m_locale);
    }

private:
    QFont m_font;
    QLocale m_locale;
    QTranslator m_plurals;
    QTranslator m_catalogue;
};

// Brings a caption to what is seen on screen: markup is dropped, a single '&' (the accelerator
// mark) goes, a doubled one becomes one '&', and outer spaces are cut.
QString plain(const QString &text)
{
    QString t = text;
    if (Qt::mightBeRichText(t)) {
        QTextDocument doc;
        doc.setHtml(t);
        t = doc.toPlainText();
    }
    // The doubled '&' is parked as \x01 while single ones are removed, or it would vanish with
    // them. "&Black && White" becomes "&Black \x01 White", then "Black \x01 White", then "Black &
    // White".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t.trimmed();
}

// Where a widget stands in its window, the same whatever the language.
QString pathOf(const QWidget *w, const QWidget *top)
{
    QStringList parts;
    // Climbs from the widget to the window and puts each name in front, so the path reads from the
    // outside in. The window itself adds no part; its own path is empty.
    for (const QObject *o = w; o && o != top; o = o->parent()) {
        QString part = o->objectName();
        // Widgets with no name, or with one of Qt's internal names, are told apart by class and
        // place among the parent's children: "QLabel#3" has three children before it. This holds
        // between two builds because both create the children in the same order.
        if (part.isEmpty() || part.startsWith(QLatin1String("qt_"))) {
            const QObject *parent = o->parent();
            const int at = parent ? int(parent->children().indexOf(const_cast<QObject *>(o))) : 0;
            part = QLatin1String(o->metaObject()->className()) + QLatin1Char('#') + QString::number(at);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

// Every text a user reads in the window, by where it stands.
QMap<QString, QString> textsOf(QWidget *top)
{
    QMap<QString, QString> texts;
    // Texts that are empty once cleaned are left out, so a widget without a caption has no key at
    // all.
    auto add = [&texts](const QString &key, const QString &text) {
        const QString t = plain(text);
        if (!t.isEmpty())
            texts.insert(key, t);
    };
    add(QStringLiteral("title"), top->windowTitle());
    for (QWidget *w : top->findChildren<QWidget *>()) {
        // Menus come before the visibility test, because a closed menu is a hidden window and
        // would be skipped there.
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            const QString at = pathOf(w, top);
            add(at + QStringLiteral(":title"), menu->title());
            const QList<QAction *> actions = menu->actions();
            // The key uses the action's place in the full list, separators and hidden entries
            // counted, so it stays the same when other entries are left out.
            for (int i = 0; i < actions.size(); ++i)
                if (!actions.at(i)->isSeparator() && actions.at(i)->isVisible())
                    add(at + QStringLiteral(":") + QString::number(i), actions.at(i)->text());
            continue;
        }
        // Asks whether the widget would show with the window. Widgets on a tab page that is not in
        // front are hidden and so left out; the tabs' own captions are read below.
        if (!w->isVisibleTo(top))
            continue;
        const QString at = pathOf(w, top);
        // The tool bar's buttons that do not fit show in its extension menu.
        if (auto *bar = qobject_cast<QToolBar *>(w)) {
            const QList<QAction *> actions = bar->actions();
            for (int i = 0; i < actions.size(); ++i)
                if (!actions.at(i)->isSeparator())
                    add(at + QStringLiteral(":tip") + QString::number(i), actions.at(i)->toolTip());
        }
        // The tip has a key of its own beside the caption's, so one left in English is found even
        // where the other is translated.
        if (!w->toolTip().isEmpty())
            add(at + QStringLiteral(":tip"), w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(at, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(at, button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            add(at, box->title());
        else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(at + QStringLiteral(":") + QString::number(i), tabs->tabText(i));
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // All items are read, not just the current one, since a user sees the rest on opening
            // the list.
            for (int i = 0; i < combo->count(); ++i)
                add(at + QStringLiteral(":") + QString::number(i), combo->itemText(i));
        } else if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model()) {
            // A header paints its captions from the model and has no child widgets for them, so
            // they are asked of the model. Hidden sections are skipped, but the numbering still
            // counts them.
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    add(at + QStringLiteral(":") + QString::number(i),
                        header->model()->headerData(i, header->orientation()).toString());
        }
    }
    return texts;
}

// Words that are the same in every language: units, the names of
// interfaces and protocols, the program's and the devices' names.
bool isName(const QString &word)
{
    // "Wi" and "Fi" stand here apart because englishWords() splits "Wi-Fi" at the hyphen.
    static const QSet<QString> names = {
        QStringLiteral("WiFi"),   QStringLiteral("Wi"),     QStringLiteral("Fi"),     QStringLiteral("Bluetooth"),
        QStringLiteral("ttyUSB"), QStringLiteral("Ledvar"), QStringLiteral("Quorin"), QStringLiteral("bps"),
        QStringLiteral("ms"),     QStringLiteral("dpi"),    QStringLiteral("txt"),    QStringLiteral("csv"),
        QStringLiteral("xml"),    QStringLiteral("pdf"),    QStringLiteral("ReqID"),
    };
    // Acronyms (GPRS, APN, DNS, MAC, FM, EJ, IP, SD, Z, X) and model names.
    static const QRegularExpression acronym(QStringLiteral("^[A-Z0-9]+[a-z]?$"));
    // The pattern takes capitals and digits with at most one small letter at the end: "GPRS",
    // "FP55" and "PLUs" pass as names, "Plu" does not.
    return names.contains(word) || acronym.match(word).hasMatch();
}

// The words of an English text that are no name.
QStringList englishWords(const QString &text)
{
    // Matches Latin letters without accents, so a caption in Cyrillic, Armenian or Georgian script
    // gives no words from that script. "Wi-Fi settings (SSID)" splits into four words, of which
    // "settings" alone is left.
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
    QStringList out;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.size() > 1 && !isName(w))
            out << w;
    }
    return out;
}

// Measures line by line, because horizontalAdvance() takes the text as one line and would add the
// lines of a broken caption together.
int widest(const QFontMetrics &fm, const QString &text)
{
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = qMax(width, fm.horizontalAdvance(line));
    return width;
}

// Captions whose text runs past their widget, or that lie over another.
QStringList cutOrOverlapping(QWidget *top)
{
    QStringList faults;
    QStyle *style = top->style();
    // The first loop measures each caption by its kind of widget and gathers those with text; the
    // loop at the end compares them in pairs. A branch that uses continue keeps its widget out of
    // both the width test and the pairs.
    QList<QWidget *> captions;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top) || qobject_cast<QMenu *>(w))
            continue;
        const QFontMetrics fm(w->font());
        int need = 0;
        int has = w->width();
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // Wrapped and rich texts have no single line whose width could be compared with the
            // label's.
            if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
                continue;
            text = plain(label->text());
            need = widest(fm, text) + 2 * label->margin();
            has = label->contentsRect().width();
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            // The style's own size hint already holds the indicator, the gap and the text, so it
            // is used instead of adding them up here.
            text = static_cast<QAbstractButton *>(w)->text();
            if (!text.isEmpty())
                need = w->sizeHint().width();
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            text = plain(button->text());
            if (!text.isEmpty()) {
                // Three pixels a side keep the text off the frame.
                need = widest(fm, text) + 6;
                // The icon takes its width and a gap of 4 pixels from the room for the text.
                if (!button->icon().isNull())
                    need += button->iconSize().width() + 4;
            }
        } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
            // A button that shows its icon alone needs no room for text, so need stays 0; its text
            // still puts it among the captions checked for overlap.
            text = plain(tool->text());
            if (!text.isEmpty() && tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                need = widest(fm, text) + 4;
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            // The title gets 16 pixels beyond its text, and a checkable box needs its indicator's
            // width on top.
            text = box->title();
            if (!text.isEmpty())
                need = fm.horizontalAdvance(plain(text)) + 16
                    + (box->isCheckable() ? style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) : 0);
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            QTabBar *bar = tabs->tabBar();
            // Each tab is held against its own rectangle, not the width of the tab widget, which
            // says nothing about a single tab.
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabRect(i).width() <= fm.horizontalAdvance(bar->tabText(i)))
                    faults << QStringLiteral("tab \"%1\" cut").arg(bar->tabText(i));
            continue;
        } else {
            continue;
        }
        if (need > has)
            faults
                << QStringLiteral("\"%1\" (%2) needs %3, has %4").arg(plain(text), pathOf(w, top)).arg(need).arg(has);
        if (!text.isEmpty())
            captions << w;
    }
    for (int i = 0; i < captions.size(); ++i)
        for (int j = i + 1; j < captions.size(); ++j) {
            // Geometries are relative to the parent, so just siblings can be compared. Widgets
            // that merely touch do not intersect: one 10 pixels wide at x 0 covers 0 to 9, and its
            // neighbour may start at 10.
            QWidget *a = captions.at(i), *b = captions.at(j);
            if (a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
                faults << QStringLiteral("\"%1\" over \"%2\"").arg(pathOf(a, top), pathOf(b, top));
        }
    return faults;
}

// The device number and the model name are made of capitals and digits, so isName() lets them pass
// wherever a window shows them.
CEcrFirmPars modelOf(int modelType, int variant)
{
    CEcrFirmPars model;
    model.modelType = modelType;
    model.variant = variant;
    model.limits.prnline = 32;
    model.ident.devnum = "QT000123";
    model.setModelName(QStringLiteral("QR-FP55"));
    return model;
}

using Build = std::function<std::unique_ptr<QWidget>(DialogFixture &)>;

// Gives a dialog its surroundings from the rig: a device of the given country and model, and the
// temporary folder for files. The rig has to live longer than a dialog built on this host.
DialogHost hostOf(DialogFixture &rig, Country country, int modelType = 0, int variant = 0)
{
    return rig.host(DeviceFixture::onPort(deviceContext(country, modelOf(modelType, variant))), countryName(country),
                    {QDir::tempPath(), QDir::tempPath(), QString()});
}

const Country bulgaria = Country::Bulgaria;
const Country kazakhstan = Country::Kazakhstan;
const Country kenya = Country::Kenya;

// The name is the row's label, the picture's file name and the key that build() looks up, so it
// must be unique and differ from "main window". The builders run anew for each build, under the
// language then in force.
const std::pair<const char *, Build> windows[] = {
    {"connection",
     [](DialogFixture &) -> std::unique_ptr<QWidget> {
         // Static, so that the shell and the scanner outlast the dialog, which is handed both and
         // leaves this lambda.
         static ShellState shell;
         static PortScanner scanner(shell);
         SettingsWindow window;
         window.scanner = &scanner;
         auto d = std::make_unique<SettingsDialog>(shell, QString(), nullptr, Qt::WindowFlags(), window, true);
         d->identifyOnShow = false;
         return d;
     }},
    {"status",
     [](DialogFixture &) -> std::unique_ptr<QWidget> {
         return std::make_unique<DevStatusDialog>(deviceContext(bulgaria, modelOf(0, 0)), QByteArray(6, '\x80'), false,
                                                  nullptr);
     }},
    {"Read FM",
     [](DialogFixture &rig) -> std::unique_ptr<QWidget> {
         return std::make_unique<FmReadExDialog>(hostOf(rig, bulgaria, 3));
     }},
    {"FM reports",
     [](DialogFixture &rig) -> std::unique_ptr<QWidget> {
         return std::make_unique<FmReportsDialog>(hostOf(rig, bulgaria, 3, 1));
     }},
    {"daily report",
     [](DialogFixture &rig) -> std::unique_ptr<QWidget> {
         return std::make_unique<DailyRepDialog>(hostOf(rig, bulgaria, 0, 1));
     }},
    {"GPRS, LAN",
     [](DialogFixture &rig) -> std::unique_ptr<QWidget> {
         return std::make_unique<GprsSettingsDialog>(hostOf(rig, kazakhstan, 4));
     }},
    {"GPRS, WiFi",
     [](DialogFixture &rig) -> std::unique_ptr<QWidget> {
         // Same dialog and model type as the row above; the country alone differs, and Kenya
         // brings the channel caption that fixedTexts lets stand.
         return std::make_unique<GprsSettingsDialog>(hostOf(rig, kenya, 4));
     }},
    {"geolocation",
     [](DialogFixture &rig) -> std::unique_ptr<QWidget> {
         return std::make_unique<GeoLocationDialog>(hostOf(rig, kazakhstan, 4));
     }},
};

// The main window as it comes up after the connection settings, in the
// language stored for Bulgaria.
std::unique_ptr<QWidget> mainWindowIn(ShellState &shell, int language, const QString &devRoot)
{
    // Must be stored before the window is built: the main window takes its language from here at
    // the start and does not rely on LanguageInUse.
    QSettings().setValue(QStringLiteral("Bulgaria/LangIndex"), language);
    shell.setCurrentFirm(0);
    shell.setCurrentCountry(bulgaria);
    shell.setCurrentDeviceSlot(0);
    shell.deviceSlots().clear();
    setDeviceRoot(devRoot);
    // The connection settings would wait for a user; this answers as if they had been accepted.
    shell.setConnectionSettingsRunner([](SettingsDialog &) { return true; });
    auto w = std::make_unique<MainWindow>(shell);
    // The unique_ptr owns the window, so closing it must not delete it as well.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    QCoreApplication::processEvents();
    w->resize(1024, 700);
    return w;
}

QWidget *shown(QWidget *w, const QString &name, int language)
{
    // The window is shown and its events handled before anything is measured, because layouts give
    // the widgets their final sizes only then.
    w->show();
    QCoreApplication::processEvents();
    const QString shots = qEnvironmentVariable("LEDVAR_LOOK_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        // For example "status-10.png" for the status window in German. English gets pictures too,
        // under index 0.
        w->grab().save(QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(name).arg(language)));
    }
    return w;
}

} // namespace

class TestLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Format and path are set before the first QSettings object, so the test writes into its
        // temporary folder and leaves the user's settings alone.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        QSettings().setValue(QStringLiteral("LogFolder"), m_dir.filePath(QStringLiteral("logs")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("dev")));
    }
    // QtTest runs this after each row, and the test calls it once more between its two builds, so
    // it has to work with nothing built too.
    void cleanup()
    {
        // With express exit on, the main window goes without asking to quit or to save. It is
        // switched off again right after, as the shell is shared by all rows.
        m_shell.setExpressExit(true);
        m_window.reset();
        m_rig.reset();
        m_shell.setExpressExit(false);
        m_shell.deviceSlots().clear();
        m_shell.setConnectionSettingsRunner(nullptr);
        setDeviceRoot(QString());
    }

    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();

private:
    QWidget *build(const QString &window, int language);

    // Declared first and so destroyed last: the folder with settings and logs is still there while
    // the windows and the shell go.
    QTemporaryDir m_dir;
    ShellState m_shell;
    // The dialogs open over the rig's window, so they go before it.
    std::unique_ptr<DialogFixture> m_rig;
    std::unique_ptr<QWidget> m_window;
};

QWidget *TestLooks::build(const QString &window, int language)
{
    // The old rig goes at this line, so a window that stands on it must already be gone; cleanup()
    // sees to that.
    m_rig = std::make_unique<DialogFixture>();
    if (window == QLatin1String("main window")) {
        m_window = mainWindowIn(m_shell, language, m_dir.filePath(QStringLiteral("dev")));
    } else {
        for (const auto &[name, make] : windows)
            if (window == QLatin1String(name))
                m_window = make(*m_rig);
    }
    // An unknown name leaves m_window empty, since cleanup() has reset it. The run stops rather
    // than compare nothing.
    if (!m_window)
        qFatal("no window %s", qPrintable(window));
    return shown(m_window.get(), window, language);
}

void TestLooks::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("sameWords");
    QStringList names{QStringLiteral("main window")};
    for (const auto &[name, make] : windows)
        names << QLatin1String(name);
    // Nine windows in ten languages make 90 rows, and each row builds its window twice.
    for (const QString &name : names)
        for (const Language &l : languages)
            QTest::addRow("%s, %s", qPrintable(name), l.name) << name << l.index << l.sameWords;
}

void TestLooks::windowsSpeakTheLanguage()
{
    QFETCH(QString, window);
    QFETCH(int, language);
    QFETCH(QStringList, sameWords);

    QMap<QString, QString> english;
    {
        // The block ends the English translator, font and locale before the other language is set.
        // cleanup() runs inside it, so the English window is gone by then.
        LanguageInUse in(0);
        english = textsOf(build(window, 0));
        cleanup();
    }
    // With an empty reference no caption could match it, and the language check would pass without
    // having looked.
    QVERIFY(!english.isEmpty());

    LanguageInUse in(language);
    QWidget *w = build(window, language);
    const QMap<QString, QString> texts = textsOf(w);

    QStringList faults;
    // Georgian has no catalogue, so its captions are rightly English and just the widths and
    // overlaps are checked.
    if (!translationSuffix(language).isEmpty())
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            QStringList words = englishWords(it.value());
            for (const QString &same : sameWords)
                words.removeAll(same);
            // The title is the edition's name, its build date and the country's English name.
            const bool fixed = fixedTexts.contains(it.value())
                || (it.key() == QLatin1String("title") && window == QLatin1String("main window"));
            // A caption is at fault when the same place holds the same text in English and words
            // remain after names and sameWords. "Status" passes in German, where it is listed, and
            // fails in Romanian. A place missing from the English window yields an empty text,
            // which matches nothing.
            if (english.value(it.key()) == it.value() && !words.isEmpty() && !fixed)
                faults << QStringLiteral("English: ") + it.key() + QStringLiteral(" \"") + it.value()
                        + QLatin1Char('"');
        }
    // Language and layout faults are joined and reported together, so one run shows all that is
    // wrong with a window.
    faults << cutOrOverlapping(w);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
