#pragma once
// The file and folder choosers every dialog shows, built one way: the
// program's own dialog, its side bar the system places, the start folder
// and, with a main window, the window's documents and spreadsheets folders
// and its last used one when there is one; the buttons and labels in the
// main window's words. The choosers that ask the program's prompts are built
// with the widgets (link_ui); a library builds the request only and asks its
// caller's questions.

#include "link/prompts.h"

#include <QString>
#include <QStringList>

class QWidget;

// A kind of file a chooser offers: its name filter (every file follows it)
// and the suffix a typed name gets.
struct FileType
{
    const char *filter;
    const char *suffix;

    static const FileType text;  // "Text files (*.txt)"
    static const FileType bin;   // "BIN files (*.bin)"
    static const FileType image; // "Image files (*.bmp *.png *.jpg)"
};

class FileChooser
{
public:
    // parent: the dialog; windowFolders: the main window's documents,
    // spreadsheets and last used folders, none without a main window;
    // context: where the chooser's words are translated, "MainWindow" or,
    // in the dialogs that have them there, "QMainWindow".
    explicit FileChooser(QWidget *parent = nullptr, const QStringList &windowFolders = QStringList(),
                         const char *context = "MainWindow");

    // The chosen path; "" when cancelled. A title left empty is the
    // chooser's own ("Select Folder", "Select File").
    QString folder(const QString &start, const QString &title = QString()) const;
    QString openFile(const QString &start, const FileType &type, const QString &title = QString()) const;
    // Existing files, several at once; none when cancelled.
    QStringList openFiles(const QString &start, const FileType &type, const QString &title = QString()) const;
    // A file to write, the name offered; overwriting it is confirmed.
    QString saveFile(const QString &start, const QString &name, const FileType &type,
                     const QString &title = QString()) const;
    // What openFile, openFiles and saveFile ask, for a library that asks through
    // its caller's questions.
    ChooserRequest fileRequest(ChooserRequest::Kind kind, const QString &start, const FileType &type,
                               const QString &title = QString()) const;
    ChooserRequest saveFileRequest(const QString &start, const QString &name, const FileType &type,
                                   const QString &title = QString()) const;

    // What a chooser of that kind asks of the prompts, before its title,
    // filter and name: the side bar, the start and the words.
    ChooserRequest request(ChooserRequest::Kind kind, const QString &start) const;
    // A word of the chooser's, in its context.
    QString word(const char *source) const;

private:
    QWidget *m_parent;
    QStringList m_windowFolders;
    const char *m_context;
};
