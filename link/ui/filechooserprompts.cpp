// The chooser's asking half: built with the widgets, so that a library below
// the shell asks for a file only through its caller's questions.
#include "link/filechooser.h"

QString FileChooser::folder(const QString &start, const QString &title) const
{
    ChooserRequest r = request(ChooserRequest::Folder, start);
    r.title = title.isEmpty() ? word("Select Folder") : title;
    return prompts()->choose(r);
}

QString FileChooser::openFile(const QString &start, const FileType &type, const QString &title) const
{
    return prompts()->choose(fileRequest(ChooserRequest::OpenFile, start, type, title));
}

QStringList FileChooser::openFiles(const QString &start, const FileType &type, const QString &title) const
{
    return prompts()->chooseFiles(fileRequest(ChooserRequest::OpenFiles, start, type, title));
}

QString FileChooser::saveFile(const QString &start, const QString &name, const FileType &type,
                              const QString &title) const
{
    return prompts()->choose(saveFileRequest(start, name, type, title));
}
