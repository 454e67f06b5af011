// The file and folder choosers every dialog shows, and the output folder a
// dialog writes into: the chooser the user sees, the path that comes back,
// what "Open" opens and what a missing folder says.
#include "link/filechooser.h"
#include "link/ui/linkwidgets.h"
#include "link/ui/outputfolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {

// Asks Qt again on every call and keeps nothing, so the result follows the HOME that initTestCase
// sets.
QUrl place(QStandardPaths::StandardLocation location)
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(location));
}

// A function and not a file-level constant, which would be filled before initTestCase moves HOME
// and so name the real user's folders. The order matters, because the tests compare the side bar
// as one whole list.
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
    // The defaults from here on only hold until choose() fills the record; native starts as true,
    // so a record that was never filled cannot pass the check for Qt's own dialog.
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    bool native = true, dirsOnly = false, confirmsOverwrite = false;
    QList<QUrl> sidebar;
    // Not owned, and only compared by address; the widget may be gone by the time the record is
    // read.
    QWidget *parent = nullptr;
};

// Answers every chooser with a fixed path and records the dialog the
// program's prompts would show for it; records the rest the user is shown.
class AnsweringPrompts : public Prompts
{
public:
    // Registers itself for the whole program, and the destructor takes the registration back so
    // that no pointer to a dead object stays behind. Two of these must not overlap: the end of one
    // would unregister the other as well.
    explicit AnsweringPrompts(QString answer) : answer(std::move(answer)) { setPrompts(this); }
    ~AnsweringPrompts() override { setPrompts(nullptr); }

    QString choose(const ChooserRequest &request) override
    {
        // The dialog is set up just as for a real run but is never executed, so no test blocks
        // here. It lives on the stack under the real parent, which is why everything worth
        // checking is copied out before the method returns.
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
        // Qt names these options by what they switch off, so native and confirmsOverwrite are the
        // negated option.
        s.native = !d.testOption(QFileDialog::DontUseNativeDialog);
        s.dirsOnly = d.testOption(QFileDialog::ShowDirsOnly);
        s.confirmsOverwrite = !d.testOption(QFileDialog::DontConfirmOverwrite);
        s.sidebar = d.sidebarUrls();
        s.parent = d.parentWidget();
        seen << s;
        // What the name field holds before the user touches it; value(0) gives an empty string
        // when nothing is selected.
        offered = d.selectedFiles().value(0);
        // The same answer goes back for every kind of chooser and is not checked against the disk.
        // An empty answer plays the user pressing Cancel.
        return answer;
    }
    Button critical(const QString &title, const QString &text, Buttons, Button) override
    {
        // Title and text are joined with a bar, so one comparison covers both, and returning Ok at
        // once keeps the test from waiting on a message box.
        criticals << title + QLatin1Char('|') + text;
        return Ok;
    }
    bool openUrl(const QUrl &url) override
    {
        // Only noted down, so no file manager starts during the tests; true tells the caller that
        // the folder was opened.
        opened << url;
        return true;
    }

    QString answer;
    QString offered; // in the name field of the last chooser
    QList<Seen> seen;
    QStringList criticals;
    QList<QUrl> opened;
};

// Puts the translation context in front of the chooser's words.
class ContextTranslator : public QTranslator
{
public:
    // With this installed, "Cancel" looked up in the context MainWindow becomes
    // "MainWindow|Cancel", which shows in the text itself where a word was looked up. The
    // disambiguation and the plural number are ignored.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
    // A QTranslator with no file loaded counts as empty; this tells Qt that there are texts to be
    // had from it.
    bool isEmpty() const override { return false; }
};

// Acts on the modal file dialog once it is up.
void whenShown(std::function<void(QFileDialog *)> act)
{
    // A modal chooser blocks its caller, so the action has to be armed before the chooser is
    // called. The timer then fires inside the dialog's own event loop, trying every 10 ms until a
    // file dialog is the active modal widget.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act]() {
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            // Stopped before the action runs, since the action may close or delete the dialog or
            // spin the event loop, and a second tick must not act again. The timer is released
            // with deleteLater because this code runs inside its own signal.
            timer->stop();
            timer->deleteLater();
            act(d);
        }
    });
    timer->start();
}

// Which FileChooser call a row of dialogSeen makes; run() turns the value into that call.
enum class Kind { Folder, OpenBin, OpenText, OpenTexts, SaveText };

QString run(const FileChooser &chooser, Kind kind, const QString &start)
{
    switch (kind) {
    case Kind::Folder: return chooser.folder(start);
    // The one call here that passes a title; the others show the chooser's default words.
    case Kind::OpenBin: return chooser.openFile(start, FileType::bin, QStringLiteral("Import"));
    case Kind::OpenText: return chooser.openFile(start, FileType::text);
    // Reduces the list to its first path so that all kinds return one string; an empty list
    // becomes an empty string.
    case Kind::OpenTexts: return chooser.openFiles(start, FileType::text).value(0);
    case Kind::SaveText: return chooser.saveFile(start, QString(), FileType::text);
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind is left out.
    return QString();
}

} // namespace

// Lets Kind travel in a QVariant, which QTest needs for the column and for QFETCH. The macro
// specialises a Qt template and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestFileChooser : public QObject
{
    Q_OBJECT
    QTemporaryDir home;

private slots:
    // A home of the test's own, with the desktop and documents folders, so the
    // side bar and the network start have places to show.
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Desktop")));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        // Has to happen before the first place() call of any test, as QStandardPaths works out the
        // folders from the environment.
        qputenv("HOME", QFile::encodeName(home.path()));
        // Without this, a user-dirs.dirs file in the real configuration folder could send Desktop
        // and Documents somewhere else in spite of the new HOME.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        // Proves that the redirection took hold; otherwise later tests would fail in ways that are
        // hard to read.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                 home.filePath(QStringLiteral("Desktop")));
    }

    // The side bar: the system places, the start as it is, then the main
    // window's documents and spreadsheets folders (empty ones too) and its
    // last used folder when it has one.
    void sidebarPlaces_data()
    {
        QTest::addColumn<QString>("start");
        // The slots count by position: documents, spreadsheets, last used.
        QTest::addColumn<QStringList>("windowFolders"); // none: no main window
        QTest::addColumn<QList<QUrl>>("after");         // what follows the system places

        const auto file = [](const char *path) { return QUrl::fromLocalFile(QString::fromLatin1(path)); };
        QTest::newRow("main window") << "/out" << QStringList{"/docs", "/sheets", "/last"}
                                     << QList<QUrl>{file("/out"), file("/docs"), file("/sheets"), file("/last")};
        QTest::newRow("no main window") << "/out" << QStringList() << QList<QUrl>{file("/out")};
        // An empty third slot adds no entry, so three places follow the system ones and not four.
        QTest::newRow("no last used") << "/out" << QStringList{"/docs", "/sheets", ""}
                                      << QList<QUrl>{file("/out"), file("/docs"), file("/sheets")};
        // The first two slots behave differently from the third: when empty they still take their
        // place in the list, as empty URLs.
        QTest::newRow("empty folders stay")
            << "/out" << QStringList{"", "", "/last"} << QList<QUrl>{file("/out"), QUrl(), QUrl(), file("/last")};
        // The escaped literal stands for \\host\share. The side bar keeps such a start unchanged,
        // even though the dialog itself opens elsewhere, as networkStartOpensOnTheDesktop shows.
        QTest::newRow("network start") << "\\\\host\\share" << QStringList()
                                       << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("\\\\host\\share"))};
    }
    void sidebarPlaces()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, windowFolders);
        QFETCH(QList<QUrl>, after);
        const FileChooser chooser(nullptr, windowFolders);
        // request() only builds the description and shows no dialog, so a null parent is enough.
        // The list must be the same for all three kinds.
        for (auto kind : {ChooserRequest::Folder, ChooserRequest::OpenFile, ChooserRequest::SaveFile})
            QCOMPARE(chooser.request(kind, start).sidebar(), systemPlaces() + after);
    }

    void networkStartOpensOnTheDesktop()
    {
        QWidget owner;
        // The empty answer cancels the chooser; only the folder it would have opened on is of
        // interest.
        AnsweringPrompts runner{QString()};
        FileChooser(&owner).folder(QStringLiteral("\\\\host\\share"));
        QCOMPARE(runner.seen.size(), 1);
        // Relies on the Desktop folder made in initTestCase.
        QCOMPARE(runner.seen[0].directory, home.filePath(QStringLiteral("Desktop")));
    }

    void dialogSeen_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("accept"); // empty: the file dialog's own
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QFileDialog::FileMode>("fileMode");
        QTest::addColumn<QFileDialog::AcceptMode>("acceptMode");
        QTest::addColumn<bool>("dirsOnly");

        QTest::newRow("bin file") << Kind::OpenBin << "Import"
                                  << "Open" << QStringList{"BIN files (*.bin)", "All files (*.*)"} << "bin"
                                  << QFileDialog::ExistingFile << QFileDialog::AcceptOpen << false;
        QTest::newRow("text file") << Kind::OpenText << "Select File"
                                   << "Open" << QStringList{"Text files (*.txt)", "All files (*.*)"} << "txt"
                                   << QFileDialog::ExistingFile << QFileDialog::AcceptOpen << false;
        QTest::newRow("text files") << Kind::OpenTexts << "Select File"
                                    << "Open" << QStringList{"Text files (*.txt)", "All files (*.*)"} << "txt"
                                    << QFileDialog::ExistingFiles << QFileDialog::AcceptOpen << false;
        // The accept text is left empty because the chooser keeps Qt's own label when saving;
        // dialogSeen then takes the expected word from a fresh dialog.
        QTest::newRow("text file to write") << Kind::SaveText << "Select File"
                                            << "" << QStringList{"Text files (*.txt)", "All files (*.*)"} << "txt"
                                            << QFileDialog::AnyFile << QFileDialog::AcceptSave << false;
        // A folder chooser has neither filters nor a default suffix, and it is the only row that
        // limits the view to folders.
        QTest::newRow("folder") << Kind::Folder << "Select Folder"
                                << "Open" << QStringList() << "" << QFileDialog::Directory << QFileDialog::AcceptOpen
                                << true;
    }
    void dialogSeen()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, title);
        QFETCH(QString, accept);
        QFETCH(QStringList, filters);
        QFETCH(QString, suffix);
        QFETCH(QFileDialog::FileMode, fileMode);
        QFETCH(QFileDialog::AcceptMode, acceptMode);
        QFETCH(bool, dirsOnly);

        QTemporaryDir out, docs;
        QWidget owner;
        // Only the documents slot is filled. The empty spreadsheets slot is in the request but
        // must not reach the visible side bar, and the empty last used slot is dropped earlier.
        const FileChooser chooser(&owner, QStringList{docs.path(), QString(), QString()});
        AnsweringPrompts runner(out.filePath(QStringLiteral("picked")));
        // The picked file does not exist and has no suffix, yet the path must come back as it was
        // given: the chooser neither checks it nor adds ".txt" to it.
        QCOMPARE(run(chooser, kind, out.path()), out.filePath(QStringLiteral("picked")));

        QCOMPARE(runner.seen.size(), 1);
        const Seen &s = runner.seen[0];
        QCOMPARE(s.title, title);
        if (accept.isEmpty()) {
            // Qt's own wording can differ with version and language, so it is read from an
            // untouched dialog in the same accept mode instead of being written out here.
            QFileDialog plain;
            plain.setOption(QFileDialog::DontUseNativeDialog, true);
            plain.setAcceptMode(acceptMode);
            QCOMPARE(s.accept, plain.labelText(QFileDialog::Accept));
        } else {
            QCOMPARE(s.accept, accept);
        }
        QCOMPARE(s.reject, QStringLiteral("Cancel"));
        QCOMPARE(s.fileLabel, QStringLiteral("File:"));
        QCOMPARE(s.typeLabel, QStringLiteral("Files of type:"));
        // For example, a default of "All Files (*)" passes because it has no "*.", while a
        // leftover "Text files (*.txt)" would fail.
        if (filters.isEmpty()) // nothing of the chooser's own; Qt's default shows every folder
            QVERIFY2(s.filters.size() <= 1 && !s.filters.value(0).contains(QLatin1String("*.")),
                     qPrintable(s.filters.join(QLatin1Char(','))));
        else
            QCOMPARE(s.filters, filters);
        QCOMPARE(s.suffix, suffix);
        QCOMPARE(s.fileMode, fileMode);
        QCOMPARE(s.acceptMode, acceptMode);
        QCOMPARE(s.dirsOnly, dirsOnly);
        // The side bar and the labels are only sure to be honoured by Qt's own dialog, so the
        // platform's dialog must be switched off.
        QVERIFY(!s.native);
        if (acceptMode == QFileDialog::AcceptSave)
            QVERIFY(s.confirmsOverwrite);
        QCOMPARE(s.directory, QDir(out.path()).absolutePath());
        // The side bar shows the places that exist; the empty spreadsheet folder is not one.
        const QList<QUrl> shown = {QUrl::fromLocalFile(out.path()), QUrl::fromLocalFile(docs.path())};
        QCOMPARE(s.sidebar, systemPlaces() + shown);
        QCOMPARE(s.parent, &owner);
        // Between uses the owner holds no dialog.
        QVERIFY(owner.findChildren<QFileDialog *>().isEmpty());
    }

    // The words are looked up in the context the dialog gives; a title the
    // dialog gives is its own.
    void wordsInTheDialogsContext_data()
    {
        QTest::addColumn<QString>("context");
        QTest::newRow("fiscal-memory windows") << "QMainWindow";
        QTest::newRow("main window") << "MainWindow";
    }
    void wordsInTheDialogsContext()
    {
        QFETCH(QString, context);
        // The chooser is given a bare pointer into this array, so the array has to stay alive and
        // unchanged through all four calls below.
        const QByteArray name = context.toLatin1();
        ContextTranslator translator;
        // Installed before the chooser exists, so the words are caught whether they are looked up
        // on construction or on each call.
        QCoreApplication::installTranslator(&translator);
        QWidget owner;
        const FileChooser chooser(&owner, QStringList(), name.constData());
        AnsweringPrompts runner{QString()};
        // The order of these four calls fixes the indexes used below: 0 text file, 1 file with a
        // title of its own, 2 folder, 3 save.
        chooser.openFile(QDir::tempPath(), FileType::text);
        chooser.openFile(QDir::tempPath(), FileType::bin, QStringLiteral("given"));
        chooser.folder(QDir::tempPath());
        chooser.saveFile(QDir::tempPath(), QString(), FileType::text);
        // Taken out before the checks, which need only the texts already copied into runner.seen.
        QCoreApplication::removeTranslator(&translator);

        const QString c = context + QLatin1Char('|');
        QCOMPARE(runner.seen.size(), 4);
        QCOMPARE(runner.seen[0].title, c + "Select File");
        // No context in front: a title passed in by the caller is shown as it is and not
        // translated a second time.
        QCOMPARE(runner.seen[1].title, QStringLiteral("given"));
        QCOMPARE(runner.seen[2].title, c + "Select Folder");
        QCOMPARE(runner.seen[3].title, c + "Select File");
        for (const Seen &s : runner.seen) {
            QCOMPARE(s.reject, c + "Cancel");
            QCOMPARE(s.fileLabel, c + "File:");
            QCOMPARE(s.typeLabel, c + "Files of type:");
        }
        // Index 3 is left out, since the save chooser keeps the label of Qt's dialog and so does
        // not use this context.
        for (int i : {0, 1, 2})
            QCOMPARE(runner.seen[i].accept, c + "Open");
        // The whole filter, pattern included, is one translatable text, so a translation has to
        // keep the "(*.txt)" part working.
        QCOMPARE(runner.seen[0].filters, QStringList({c + "Text files (*.txt)", c + "All files (*.*)"}));
        QCOMPARE(runner.seen[1].filters, QStringList({c + "BIN files (*.bin)", c + "All files (*.*)"}));
    }

    void saveOffersTheName()
    {
        QTemporaryDir out;
        QWidget owner;
        AnsweringPrompts runner{QString()};
        QCOMPARE(FileChooser(&owner).saveFile(out.path(), QStringLiteral("FM_0001.TXT"), FileType::text), QString());
        // The bare name is joined to the start folder. Its upper-case suffix stays, and the
        // default suffix "txt" is not added because the name already has one.
        QCOMPARE(runner.offered, out.filePath(QStringLiteral("FM_0001.TXT")));
    }

    void modalAnswers_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("existing file") << false;
        QTest::newRow("folder") << true;
    }
    // The modal dialog itself: the user picks and confirms.
    void modalAnswers()
    {
        QFETCH(bool, folder);
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("reports")));
        QFile dump(out.filePath(QStringLiteral("fm.bin")));
        QVERIFY(dump.open(QIODevice::WriteOnly));
        dump.write("\x01\x02");
        // Closed before the dialog opens, so the file is complete on disk when it is picked.
        dump.close();
        const QString pick = folder ? out.filePath(QStringLiteral("reports")) : dump.fileName();

        // The real prompts this time, so the chooser runs a dialog with an event loop, and
        // whenShown has to play the user.
        MessageBoxPrompts boxes;
        setPrompts(&boxes);
        QDialog owner;
        const FileChooser chooser(&owner);
        // Tells afterwards that the action ran. The dialog is gone by then, so the pointer may be
        // tested but not followed.
        QFileDialog *shown = nullptr;
        // Capturing by reference works because the action runs while the chooser call below still
        // blocks this method.
        whenShown([&](QFileDialog *d) {
            shown = d;
            d->selectFile(pick);
            // accept() is protected in QFileDialog but public in QDialog. The cast gets past that,
            // and since the method is virtual, QFileDialog's own version still runs.
            static_cast<QDialog *>(d)->accept(); // the dialog's own checks run
        });
        const QString chosen = folder ? chooser.folder(out.path()) : chooser.openFile(out.path(), FileType::bin);
        // Reset before the checks: a failing QCOMPARE leaves the method at once and would keep a
        // pointer to the dead boxes object registered.
        setPrompts(nullptr);
        QCOMPARE(chosen, pick);
        QVERIFY(shown);
        QVERIFY(owner.findChildren<QFileDialog *>().isEmpty());
    }

    // Several files at once come back in the order typed, each whole.
    void severalFilesPicked()
    {
        QTemporaryDir out;
        // Both files must exist, since the dialog accepts only existing ones in this mode. They
        // are made in the opposite order to the typing below, so the result cannot match by
        // accident.
        for (const char *name : {"first.xml", "second.xml"}) {
            QFile file(out.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        MessageBoxPrompts boxes;
        setPrompts(&boxes);
        QDialog owner;
        const FileChooser chooser(&owner);
        whenShown([&](QFileDialog *d) {
            // This is the object name Qt gives the name field inside its own dialog, so it is
            // found only while the native dialog is off.
            auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            // Several names are typed as quoted strings with a space between them, which the
            // dialog splits at the quotes.
            name->setText(QStringLiteral("\"second.xml\" \"first.xml\""));
            static_cast<QDialog *>(d)->accept();
        });
        const QStringList chosen = chooser.openFiles(out.path(), FileType::text);
        setPrompts(nullptr);
        QCOMPARE(chosen,
                 (QStringList{out.filePath(QStringLiteral("second.xml")), out.filePath(QStringLiteral("first.xml"))}));
    }

    void cancelLeavesNothing()
    {
        QTemporaryDir out;
        MessageBoxPrompts boxes;
        setPrompts(&boxes);
        QDialog owner;
        const FileChooser chooser(&owner, QStringList{out.path(), out.path(), out.path()});
        bool held = false;
        whenShown([&](QFileDialog *d) {
            // The parent is read here because the dialog no longer exists once folder() has
            // returned.
            held = d->parentWidget() == &owner;
            // Something is selected before the cancel, to show that a selection does not slip out
            // as the result.
            d->selectFile(out.path());
            d->reject();
        });
        QCOMPARE(chooser.folder(out.path()), QString());
        setPrompts(nullptr);
        QVERIFY(held);
        QVERIFY(owner.findChildren<QFileDialog *>().isEmpty());
    }

    // A window closed while its chooser runs takes the dialog with it; the
    // chooser must not touch it afterwards.
    void ownerGoesFirst()
    {
        MessageBoxPrompts boxes;
        setPrompts(&boxes);
        // On the heap because the action deletes it while folder() is still running. The dialog is
        // its child and goes with it, in the middle of its own event loop; the call must then
        // return an empty path, just as for a cancel.
        auto *owner = new QDialog;
        const FileChooser chooser(owner);
        whenShown([&](QFileDialog *) { delete owner; });
        QCOMPARE(chooser.folder(QDir::tempPath()), QString());
        setPrompts(nullptr);
    }

    // The output folder: chosen into the field, kept when the chooser is
    // cancelled; a folder the field does not show stays the one files go to.
    void outputFolderChosen()
    {
        QTemporaryDir out;
        QLineEdit field;
        OutputFolder folder;
        // The field is declared before the folder object and so outlives it, which matters because
        // attach() ties the two together.
        folder.attach(&field, FileChooser(&field, QStringList{QStringLiteral("/docs"), QString(), QString()}));
        folder.setPath(QStringLiteral("/before"));
        QCOMPARE(field.text(), QStringLiteral("/before"));

        AnsweringPrompts runner(out.path());
        // The argument is only where the chooser starts. The true result says a folder was picked,
        // and the picked one replaces both the kept path and the field text.
        QVERIFY(folder.choose(QStringLiteral("/typed")));
        QCOMPARE(runner.seen.size(), 1);
        QCOMPARE(runner.seen[0].title, QStringLiteral("Select Folder"));
        QCOMPARE(folder.path(), out.path());
        QCOMPARE(field.text(), out.path());

        // From here on the runner acts as a cancelled chooser: choose() returns false and the
        // earlier folder stays.
        runner.answer.clear();
        QVERIFY(!folder.choose(folder.path()));
        QCOMPARE(folder.path(), out.path());

        // With false the path changes but the field does not, so path() and the visible text
        // differ from here on.
        folder.setPath(QStringLiteral("/elsewhere"), false);
        QCOMPARE(folder.path(), QStringLiteral("/elsewhere"));
        QCOMPARE(field.text(), out.path());
    }

    // "Open" opens what the field says; a folder that is not there is said
    // so, with the field in focus and its text selected.
    void outputFolderOpened_data()
    {
        QTest::addColumn<QString>("typed"); // in the temporary folder; "-": nothing typed
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("complains");
        QTest::newRow("existing") << "reports" << true << false;
        QTest::newRow("missing") << "gone" << false << true;
        QTest::newRow("empty") << "-" << false << false;
    }
    void outputFolderOpened()
    {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        QFETCH(bool, complains);
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("reports")));
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *other = new QLineEdit(&window);
        window.show();
        // Keyboard focus is only reported for the active window, so the focus check at the end
        // needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts on the other field, so the checked field can have it at the end only if
        // open() moved it there.
        other->setFocus();
        OutputFolder folder;
        folder.attach(field, FileChooser(&window));
        folder.setPath(out.path());
        const QString path = typed == QLatin1String("-") ? QString() : out.filePath(typed);
        // Typed straight into the field and not through setPath(), which leaves the kept path on
        // an existing folder. The "missing" row can only complain if open() reads the field.
        field->setText(path);
        setMessageTitle(QStringLiteral("Ledvar"));
        AnsweringPrompts runner{QString()};
        folder.open();
        // The title is shared by the whole program, so it is put back before a failing check can
        // leave the method.
        setMessageTitle(QString());
        QCOMPARE(runner.opened, opens ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>());
        QCOMPARE(runner.criticals,
                 complains ? QStringList{QStringLiteral("Ledvar|") + path + QStringLiteral(" not exist.")}
                           : QStringList());
        QCOMPARE(field->hasFocus(), complains);
        // The whole path must be selected, so that the user's next key replaces it.
        QCOMPARE(field->selectedText(), complains ? path : QString());
    }

    // Before a file is named: the folder must be there; the working folder
    // (an empty one) always is.
    void outputFolderUsable()
    {
        QTemporaryDir out;
        QLineEdit field;
        OutputFolder folder;
        folder.attach(&field, FileChooser());
        AnsweringPrompts runner{QString()};
        folder.setPath(QString());
        QVERIFY(folder.usable());
        folder.setPath(out.path());
        QVERIFY(folder.usable());
        // The trailing slash is there on purpose: the message must name the folder without it. The
        // false keeps the field as it was, so the kept path is what gets checked.
        folder.setPath(out.filePath(QStringLiteral("gone/")), false);
        QVERIFY(!folder.usable());
        // Exactly one message, so the two usable folders before it were accepted without a word.
        QCOMPARE(runner.criticals.size(), 1);
        QVERIFY(
            runner.criticals.first().endsWith(out.filePath(QStringLiteral("gone")) + QStringLiteral(" not exist.")));
        QVERIFY(runner.opened.isEmpty());
    }
};

// Makes a full QApplication, which the widgets and dialogs here need.
QTEST_MAIN(TestFileChooser)
#include "tst_filechooser.moc"
