#pragma once
// The file and folder choosers of the fiscal-memory windows: the program's
// own non-native file dialog with fixed side-bar places and its own texts.
// Each window keeps one FmChooser, which holds at most one dialog at a time
// and none between uses.

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class QFileDialog;
class QWidget;

// The main window's folders offered in the side bar.
struct FmSideFolders
{
    QString datFileDir;  // documents
    QString xlsFileDir;  // spreadsheets
    QString lastUsedDir; // left out when empty
};

enum class FmChooserKind {
    BinFile,      // an existing BIN dump
    TextFile,     // an existing text file
    SaveTextFile, // a text file to write; overwriting is confirmed
    Folder,
};

// The side bar: desktop, documents, home, temporary files, start, then the
// main window's folders when there is one.
QList<QUrl> fmSidebarPlaces(const QString &start, const std::optional<FmSideFolders> &folders);
// Where a chooser opens: a network path (\\host\...) opens on the desktop.
QString fmStartDirectory(const QString &start);

// Shows a built chooser dialog and answers with the chosen path, "" for none.
class FmChooserRunner
{
public:
    virtual ~FmChooserRunner() = default;
    virtual QString run(QFileDialog &dialog) = 0;
};
// The modal dialog by default; setFmChooserRunner(nullptr) restores it.
FmChooserRunner &fmChooserRunner();
void setFmChooserRunner(FmChooserRunner *runner);

class FmChooser
{
public:
    // owner: the window the dialogs belong to; folders: none without a main window.
    explicit FmChooser(QWidget *owner, std::optional<FmSideFolders> folders = std::nullopt);
    ~FmChooser();
    FmChooser(const FmChooser &) = delete;
    FmChooser &operator=(const FmChooser &) = delete;

    // The chosen path, or "" when the user cancels or picks nothing.
    QString chooseFile(const QString &start, bool binKind);
    QString chooseFolder(const QString &start);
    // fileName, when given, is offered in the name field.
    QString chooseSaveFile(const QString &start, const QString &fileName = QString());
    QString choose(FmChooserKind kind, const QString &start, const QString &fileName = QString());

    void setFolders(std::optional<FmSideFolders> folders) { folders_ = std::move(folders); }
    // The dialog of the chooser that runs now; null between uses.
    QFileDialog *fileDialog() const { return fileDialog_; }

private:
    QWidget *owner_;
    std::optional<FmSideFolders> folders_;
    QPointer<QFileDialog> fileDialog_;
};
