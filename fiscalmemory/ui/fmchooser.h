#pragma once
// The file and folder choosers of the fiscal-memory windows: the program's
// own non-native file dialog with fixed side-bar places and its own texts,
// asked of the program's prompts.

#include "link/prompts.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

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

class FmChooser
{
public:
    // owner: the window the dialogs belong to; folders: none without a main window.
    explicit FmChooser(QWidget *owner, std::optional<FmSideFolders> folders = std::nullopt);

    // The chosen path, or "" when the user cancels or picks nothing.
    QString chooseFile(const QString &start, bool binKind);
    QString chooseFolder(const QString &start);
    // fileName, when given, is offered in the name field.
    QString chooseSaveFile(const QString &start, const QString &fileName = QString());
    QString choose(FmChooserKind kind, const QString &start, const QString &fileName = QString());
    // What choose asks of the prompts.
    ChooserRequest request(FmChooserKind kind, const QString &start, const QString &fileName = QString()) const;

    void setFolders(std::optional<FmSideFolders> folders) { folders_ = std::move(folders); }

private:
    QWidget *owner_;
    std::optional<FmSideFolders> folders_;
};
