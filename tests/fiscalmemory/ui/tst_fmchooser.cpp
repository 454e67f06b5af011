// The fiscal-memory windows' file and folder choosers: the dialog the user
// sees, and the path that comes back.
#include "fiscalmemory/ui/fmchooser.h"
#include "link/linkwidgets.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {

// Gives a standard location as a file URL, the form in which QFileDialog reports its side bar, so
// expected lists can be compared directly. The path is looked up on each call and so follows the
// HOME that initTestCase() sets.
QUrl place(QStandardPaths::StandardLocation location)
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(location));
}

// The order counts, because the tests compare whole lists with these four in front. The list is
// built per call and not kept as a constant: one filled before initTestCase() ran would hold the
// real user's folders.
const QList<QUrl> systemPlaces()
{
    return {place(QStandardPaths::DesktopLocation), place(QStandardPaths::DocumentsLocation),
            place(QStandardPaths::HomeLocation), place(QStandardPaths::TempLocation)};
}

// What the user sees of a chooser, taken while it runs.
struct Seen
{
    QString title, accept, reject, fileLabel, typeLabel, suffix, directory;
    QStringList filters;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    bool native = true, dirsOnly = false, confirmsOverwrite = false;
    QList<QUrl> sidebar;
    // Kept only to compare addresses; the record does not own the widget.
    QWidget *parent = nullptr;
};

// Answers every chooser with a fixed path and records the dialog the
// program's prompts would show for it.
class AnsweringPrompts : public Prompts
{
public:
    // Installs itself for its own lifetime. The destructor sets the prompts to null instead of
    // restoring earlier ones, so two of these must not overlap in one test.
    explicit AnsweringPrompts(QString answer) : answer(std::move(answer)) { setPrompts(this); }
    ~AnsweringPrompts() override { setPrompts(nullptr); }

    QString choose(const ChooserRequest &request) override
    {
        // The dialog is set up but never run, so no event loop or user is needed. It dies when
        // this method returns, which is why everything of interest is copied into a Seen.
        QFileDialog d(request.parent);
        MessageBoxPrompts::setUpChooser(d, request);
        Seen s;
        s.title = d.windowTitle();
        s.accept = d.labelText(QFileDialog::Accept);
        s.reject = d.labelText(QFileDialog::Reject);
        s.fileLabel = d.labelText(QFileDialog::FileName);
        s.typeLabel = d.labelText(QFileDialog::FileType);
        s.suffix = d.defaultSuffix();
        s.directory = d.directory().absolutePath();
        s.filters = d.nameFilters();
        s.fileMode = d.fileMode();
        s.acceptMode = d.acceptMode();
        // Qt words this option and the overwrite one as "don't", so both are inverted to give the
        // record positive meanings.
        s.native = !d.testOption(QFileDialog::DontUseNativeDialog);
        s.dirsOnly = d.testOption(QFileDialog::ShowDirsOnly);
        s.confirmsOverwrite = !d.testOption(QFileDialog::DontConfirmOverwrite);
        s.sidebar = d.sidebarUrls();
        s.parent = d.parentWidget();
        seen << s;
        // value(0) gives an empty string when nothing is selected, where an index would be out of
        // range.
        offered = d.selectedFiles().value(0);
        return answer;
    }

    QString answer;
    QString offered;   // in the name field of the last chooser
    QList<Seen> seen;
};

// Puts the translation context in front of the chooser's texts.
class ContextTranslator : public QTranslator
{
public:
    // Makes the context visible in the text itself: "Open" looked up in QMainWindow comes out as
    // "QMainWindow|Open".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means this translator has no entry, so Qt goes on to other translators or
        // the source text. Qt's own widget texts in other contexts thus stay unmarked.
        if (qstrcmp(context, "QMainWindow") != 0 && qstrcmp(context, "QDialog") != 0)
            return QString();
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
    // A QTranslator with no catalogue loaded counts as empty, and installTranslator() reports
    // failure for an empty one. The texts here are computed, so the answer has to be overridden.
    bool isEmpty() const override { return false; }
};

// Acts on the modal file dialog once it is up.
void whenShown(std::function<void(QFileDialog *)> act)
{
    // Call this before opening the chooser, since the chooser call blocks. The timer lives on the
    // heap because it must outlast this function and fire inside the dialog's own event loop.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act]() {
        // With no modal widget yet, or one that is not a file dialog, the cast gives null and the
        // next tick, 10 ms later, tries again.
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            // Stopped before acting so that the action runs once, even if it processes events
            // itself. Deletion is deferred because this lambda, with its captured action, belongs
            // to the timer's connection and is still running.
            timer->stop();
            timer->deleteLater();
            act(d);
        }
    });
    timer->start();
}

} // namespace

// The data tables carry these types as columns, and addColumn() and QFETCH need them known to the
// meta-type system. The macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FmChooserKind)
Q_DECLARE_METATYPE(FmSideFolders)

class TestFmChooser : public QObject
{
    Q_OBJECT
    QTemporaryDir home;
private slots:
    // QtTest runs this slot once before the tests, and each _data slot before the test of the same
    // name to supply its rows.
    void initTestCase();
    void sidebarPlaces_data();
    void sidebarPlaces();
    void networkStart();
    void dialogSeen_data();
    void dialogSeen();
    void textContexts();
    void saveOffersName();
    void modalAnswers_data();
    void modalAnswers();
    void cancelLeavesNothing();
    void ownerGoesFirst();
};

// A home of the test's own, with the desktop and documents folders, so the
// side bar and the network start have places to show.
void TestFmChooser::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Desktop")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    // HOME moves the default folders. XDG_CONFIG_HOME moves too, because a user-dirs.dirs file in
    // the real configuration could point the desktop elsewhere. The comparison below stops the run
    // early if the redirection did not take.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
             home.filePath(QStringLiteral("Desktop")));
}

void TestFmChooser::sidebarPlaces_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("mainWindow");
    QTest::addColumn<FmSideFolders>("folders");
    QTest::addColumn<QList<QUrl>>("after"); // what follows the four system places

    const auto file = [](const char *path) { return QUrl::fromLocalFile(QString::fromLatin1(path)); };
    QTest::newRow("main window") << "/out" << true << FmSideFolders{"/docs", "/sheets", "/last"}
                                 << QList<QUrl>{file("/out"), file("/docs"), file("/sheets"), file("/last")};
    // The folders are filled in on purpose: without a main window they must be ignored, leaving
    // only the start folder after the system places.
    QTest::newRow("no main window") << "/out" << false << FmSideFolders{"/docs", "/sheets", "/last"}
                                    << QList<QUrl>{file("/out")};
    QTest::newRow("no last used") << "/out" << true << FmSideFolders{"/docs", "/sheets", ""}
                                  << QList<QUrl>{file("/out"), file("/docs"), file("/sheets")};
    // Empty document and spreadsheet folders keep their positions as empty URLs, whereas an empty
    // last-used folder is dropped, as in the row above. Here four entries follow the system
    // places, two of them empty.
    QTest::newRow("empty folders stay") << "/out" << true << FmSideFolders{"", "", "/last"}
                                        << QList<QUrl>{file("/out"), QUrl(), QUrl(), file("/last")};
    QTest::newRow("network start") << "\\\\host\\share" << false << FmSideFolders{}
                                   << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("\\\\host\\share"))};
}

void TestFmChooser::sidebarPlaces()
{
    QFETCH(QString, start);
    QFETCH(bool, mainWindow);
    QFETCH(FmSideFolders, folders);
    QFETCH(QList<QUrl>, after);
    // nullopt stands for "no main window", which differs from a main window whose folders are all
    // empty.
    const auto places = fmSidebarPlaces(start, mainWindow ? std::optional(folders) : std::nullopt);
    QCOMPARE(places, systemPlaces() + after);
}

// A start path beginning with two backslashes is replaced by the desktop as the dialog's
// directory, while an ordinary path comes back unchanged.
void TestFmChooser::networkStart()
{
    QWidget owner;
    FmChooser chooser(&owner);
    AnsweringPrompts runner{QString()};
    chooser.chooseFolder(QStringLiteral("\\\\host\\share"));
    QCOMPARE(runner.seen.size(), 1);
    QCOMPARE(runner.seen[0].directory, home.filePath(QStringLiteral("Desktop")));
    QCOMPARE(fmStartDirectory(QStringLiteral("/data/fm")), QStringLiteral("/data/fm"));
}

void TestFmChooser::dialogSeen_data()
{
    QTest::addColumn<FmChooserKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QFileDialog::FileMode>("fileMode");
    QTest::addColumn<QFileDialog::AcceptMode>("acceptMode");
    QTest::addColumn<bool>("dirsOnly");

    QTest::newRow("bin file") << FmChooserKind::BinFile << "Import" << "Open"
                              << QStringList{"BIN files (*.bin)", "All files (*.*)"} << "bin"
                              << QFileDialog::ExistingFile << QFileDialog::AcceptOpen << false;
    QTest::newRow("text file") << FmChooserKind::TextFile << "Select File" << "Open"
                               << QStringList{"Text files (*.txt)", "All files (*.*)"} << "txt"
                               << QFileDialog::ExistingFile << QFileDialog::AcceptOpen << false;
    QTest::newRow("text file to write") << FmChooserKind::SaveTextFile << "Select File" << "Save"
                                        << QStringList{"Text files (*.txt)", "All files (*.*)"} << "txt"
                                        << QFileDialog::AnyFile << QFileDialog::AcceptSave << false;
    // An empty filter list here means the chooser sets none of its own; dialogSeen() then allows
    // Qt's single default filter.
    QTest::newRow("folder") << FmChooserKind::Folder << "Select Folder" << "Open" << QStringList()
                            << "" << QFileDialog::Directory << QFileDialog::AcceptOpen << true;
}

void TestFmChooser::dialogSeen()
{
    QFETCH(FmChooserKind, kind);
    QFETCH(QString, title);
    QFETCH(QString, accept);
    QFETCH(QStringList, filters);
    QFETCH(QString, suffix);
    QFETCH(QFileDialog::FileMode, fileMode);
    QFETCH(QFileDialog::AcceptMode, acceptMode);
    QFETCH(bool, dirsOnly);

    QTemporaryDir out, docs;
    QWidget owner;
    // Only the documents folder is given. The last-used one is empty and gets no entry, and the
    // spreadsheet one becomes an empty URL that the side bar leaves out, so six places are
    // expected: four system ones, the start folder and the documents.
    FmChooser chooser(&owner, FmSideFolders{docs.path(), QString(), QString()});
    AnsweringPrompts runner(out.filePath(QStringLiteral("picked")));
    // The answer must come back as given for every kind. Nothing named "picked" exists on disk, so
    // the chooser is expected not to check the path itself.
    QCOMPARE(chooser.choose(kind, out.path()), out.filePath(QStringLiteral("picked")));

    QCOMPARE(runner.seen.size(), 1);
    const Seen &s = runner.seen[0];
    QCOMPARE(s.title, title);
    QCOMPARE(s.accept, accept);
    QCOMPARE(s.reject, QStringLiteral("Cancel"));
    QCOMPARE(s.fileLabel, QStringLiteral("File:"));
    QCOMPARE(s.typeLabel, QStringLiteral("Files of type:"));
    if (filters.isEmpty()) // nothing of the chooser's own; Qt's default shows every folder
        QVERIFY2(s.filters.size() <= 1 && !s.filters.value(0).contains(QLatin1String("*.")),
                 qPrintable(s.filters.join(QLatin1Char(','))));
    else
        QCOMPARE(s.filters, filters);
    QCOMPARE(s.suffix, suffix);
    QCOMPARE(s.fileMode, fileMode);
    QCOMPARE(s.acceptMode, acceptMode);
    QCOMPARE(s.dirsOnly, dirsOnly);
    QVERIFY(!s.native);
    if (acceptMode == QFileDialog::AcceptSave)
        QVERIFY(s.confirmsOverwrite);
    // The directory was recorded with absolutePath(), so the expected side goes through QDir as
    // well.
    QCOMPARE(s.directory, QDir(out.path()).absolutePath());
    // The side bar shows the places that exist; the empty spreadsheet folder is not one.
    const QList<QUrl> shown = {QUrl::fromLocalFile(out.path()), QUrl::fromLocalFile(docs.path())};
    QCOMPARE(s.sidebar, systemPlaces() + shown);
    QCOMPARE(s.parent, &owner);
    // Between uses the owner holds no dialog.
    QVERIFY(owner.findChildren<QFileDialog *>().isEmpty());
}

// Translations are keyed by context, so a text moved to another context would lose its
// translation. Only the text file's title is looked up in QDialog; the other titles, the labels
// and the filters use QMainWindow.
void TestFmChooser::textContexts()
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QWidget owner;
    FmChooser chooser(&owner);
    AnsweringPrompts runner{QString()};
    chooser.chooseFile(QDir::tempPath(), false);
    chooser.chooseFile(QDir::tempPath(), true);
    chooser.chooseFolder(QDir::tempPath());
    // The records hold finished strings, so they can be compared after the translator is gone.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(runner.seen.size(), 3);
    QCOMPARE(runner.seen[0].title, QStringLiteral("QDialog|Select File"));
    QCOMPARE(runner.seen[1].title, QStringLiteral("QMainWindow|Import"));
    QCOMPARE(runner.seen[2].title, QStringLiteral("QMainWindow|Select Folder"));
    for (const Seen &s : runner.seen) {
        QCOMPARE(s.accept, QStringLiteral("QMainWindow|Open"));
        QCOMPARE(s.reject, QStringLiteral("QMainWindow|Cancel"));
        QCOMPARE(s.fileLabel, QStringLiteral("QMainWindow|File:"));
        QCOMPARE(s.typeLabel, QStringLiteral("QMainWindow|Files of type:"));
    }
    QCOMPARE(runner.seen[0].filters,
             QStringList({"QMainWindow|Text files (*.txt)", "QMainWindow|All files (*.*)"}));
    QCOMPARE(runner.seen[1].filters,
             QStringList({"QMainWindow|BIN files (*.bin)", "QMainWindow|All files (*.*)"}));
}

void TestFmChooser::saveOffersName()
{
    QTemporaryDir out;
    QWidget owner;
    FmChooser chooser(&owner);
    AnsweringPrompts runner{QString()};
    // The empty answer plays a cancelled dialog, and the result must be empty even though a name
    // was offered.
    QCOMPARE(chooser.chooseSaveFile(out.path(), QStringLiteral("FM_0001.TXT")), QString());
    // The offered name is joined to the start folder and keeps its upper-case extension, with no
    // second suffix added.
    QCOMPARE(runner.offered, out.filePath(QStringLiteral("FM_0001.TXT")));
}

void TestFmChooser::modalAnswers_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("existing file") << false;
    QTest::newRow("folder") << true;
}

// The modal dialog itself: the user picks and confirms.
void TestFmChooser::modalAnswers()
{
    QFETCH(bool, folder);
    QTemporaryDir out;
    // Both targets are created first, because the dialog's ExistingFile and Directory modes accept
    // only what exists.
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("reports")));
    QFile dump(out.filePath(QStringLiteral("fm.bin")));
    QVERIFY(dump.open(QIODevice::WriteOnly));
    dump.write("\x01\x02");
    dump.close();
    const QString pick = folder ? out.filePath(QStringLiteral("reports")) : dump.fileName();

    MessageBoxPrompts boxes;
    setPrompts(&boxes);
    QDialog owner;
    FmChooser chooser(&owner);
    // Tells only that the action ran. The dialog is gone by the time this is checked, so the
    // pointer must not be followed.
    QFileDialog *shown = nullptr;
    whenShown([&](QFileDialog *d) {
        shown = d;
        d->selectFile(pick);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // cast still reaches the file dialog's version, which checks the selection before closing.
        static_cast<QDialog *>(d)->accept(); // the dialog's own checks run
    });
    const QString chosen = folder ? chooser.chooseFolder(out.path()) : chooser.chooseFile(out.path(), true);
    // Done before the checks, since a failed QCOMPARE or QVERIFY returns at once and would leave
    // the prompts pointing at a destroyed local.
    setPrompts(nullptr);
    QCOMPARE(chosen, pick);
    QVERIFY(shown);
    QVERIFY(owner.findChildren<QFileDialog *>().isEmpty());
}

void TestFmChooser::cancelLeavesNothing()
{
    QTemporaryDir out;
    MessageBoxPrompts boxes;
    setPrompts(&boxes);
    QDialog owner;
    FmChooser chooser(&owner, FmSideFolders{out.path(), out.path(), out.path()});
    bool held = false;
    whenShown([&](QFileDialog *d) {
        // Ownership is read while the dialog runs, because afterwards there is nothing left to
        // ask.
        held = d->parentWidget() == &owner;
        // Something is selected before rejecting, so the empty result shows that cancelling
        // discards a selection.
        d->selectFile(out.path());
        d->reject();
    });
    QCOMPARE(chooser.chooseFolder(out.path()), QString());
    setPrompts(nullptr);
    QVERIFY(held);
    QVERIFY(owner.findChildren<QFileDialog *>().isEmpty());
}

// A window closed while its chooser runs takes the dialog with it; the
// chooser must not touch it afterwards.
void TestFmChooser::ownerGoesFirst()
{
    MessageBoxPrompts boxes;
    setPrompts(&boxes);
    // On the heap because the action deletes it while the chooser call is still running; a local
    // would be destroyed a second time at the end of the test.
    auto *owner = new QDialog;
    FmChooser chooser(owner);
    // Deleting the owner deletes its child dialog and so ends the dialog's event loop from inside.
    // The chooser outlives its owner here, and the call must return an empty path as for a cancel.
    whenShown([&](QFileDialog *) { delete owner; });
    QCOMPARE(chooser.chooseFolder(QDir::tempPath()), QString());
    setPrompts(nullptr);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFmChooser)
#include "tst_fmchooser.moc"
