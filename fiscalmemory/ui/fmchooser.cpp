/*
 * Turns a chooser kind, a start path and the side-bar folders into one ChooserRequest and hands it
 * to the program's prompts, which answer with the path. The public choosers differ only in the
 * kind and file name they pass to choose. The request method does the building and shows nothing,
 * so it can be called alone to see what would be asked. The folders are read anew for each
 * request, so setFolders counts from the next chooser on.
 */
#include "fiscalmemory/ui/fmchooser.h"

#include <QCoreApplication>

namespace {

// The chooser's texts belong to the main window's context (lupdate finds
// them through the markers).
QString windowText(const char *text)
{
    // The lookup goes by context and source text, so the marker at the call must name the same
    // context as this line.
    return QCoreApplication::translate("QMainWindow", text);
}

// The kind's own filter, then every file.
QString withAllFiles(const char *first)
{
    // Qt splits a filter list at ";;", as in "BIN files (*.bin);;All files (*.*)"; the first entry
    // is the kind's own.
    return windowText(first) + QLatin1String(";;") + windowText(QT_TRANSLATE_NOOP("QMainWindow", "All files (*.*)"));
}

// The side bar's places after the system ones: start as it is, then the main
// window's folders when there is one.
QStringList sidePlaces(const QString &start, const std::optional<FmSideFolders> &folders)
{
    QStringList places{start};
    if (folders) {
        // These two go in even when empty; only the last used folder is tested.
        places << folders->datFileDir << folders->xlsFileDir;
        if (!folders->lastUsedDir.isEmpty())
            places << folders->lastUsedDir;
    }
    return places;
}

} // namespace

QList<QUrl> fmSidebarPlaces(const QString &start, const std::optional<FmSideFolders> &folders)
{
    ChooserRequest r;
    r.places = sidePlaces(start, folders);
    return r.sidebar();
}

QString fmStartDirectory(const QString &start)
{
    return ChooserRequest::startFolder(start);
}

FmChooser::FmChooser(QWidget *owner, std::optional<FmSideFolders> folders)
    : owner_(owner), folders_(std::move(folders))
{
}

QString FmChooser::chooseFile(const QString &start, bool binKind)
{
    return choose(binKind ? FmChooserKind::BinFile : FmChooserKind::TextFile, start);
}

QString FmChooser::chooseFolder(const QString &start)
{
    return choose(FmChooserKind::Folder, start);
}

QString FmChooser::chooseSaveFile(const QString &start, const QString &fileName)
{
    return choose(FmChooserKind::SaveTextFile, start, fileName);
}

QString FmChooser::choose(FmChooserKind kind, const QString &start, const QString &fileName)
{
    return prompts()->choose(request(kind, start, fileName));
}

ChooserRequest FmChooser::request(FmChooserKind kind, const QString &start, const QString &fileName) const
{
    ChooserRequest r;
    r.parent = owner_;
    switch (kind) {
    case FmChooserKind::BinFile:
        r.kind = ChooserRequest::OpenFile;
        r.filter = withAllFiles(QT_TRANSLATE_NOOP("QMainWindow", "BIN files (*.bin)"));
        r.defaultSuffix = QStringLiteral("bin");
        r.title = windowText(QT_TRANSLATE_NOOP("QMainWindow", "Import"));
        break;
    case FmChooserKind::TextFile:
    case FmChooserKind::SaveTextFile:
        // Opening and saving a text file share all but this mode, the accept button's word and the
        // offered name.
        r.kind = kind == FmChooserKind::TextFile ? ChooserRequest::OpenFile : ChooserRequest::SaveFile;
        r.filter = withAllFiles(QT_TRANSLATE_NOOP("QMainWindow", "Text files (*.txt)"));
        r.defaultSuffix = QStringLiteral("txt");
        r.title = QCoreApplication::translate("QDialog", "Select File");
        break;
    // A folder has no filter or suffix, so both keep the request's defaults.
    case FmChooserKind::Folder:
        r.kind = ChooserRequest::Folder;
        r.title = windowText(QT_TRANSLATE_NOOP("QMainWindow", "Select Folder"));
        break;
    }
    r.start = start;
    r.fileName = fileName;
    r.places = sidePlaces(start, folders_);
    r.acceptText = windowText(kind == FmChooserKind::SaveTextFile ? QT_TRANSLATE_NOOP("QMainWindow", "Save")
                                                                  : QT_TRANSLATE_NOOP("QMainWindow", "Open"));
    r.rejectText = windowText(QT_TRANSLATE_NOOP("QMainWindow", "Cancel"));
    // The colon is added after translation, so the catalogue needs only the bare words.
    const QString colon(QLatin1Char(':'));
    r.fileLabel = windowText(QT_TRANSLATE_NOOP("QMainWindow", "File")) + colon;
    r.typeLabel = windowText(QT_TRANSLATE_NOOP("QMainWindow", "Files of type")) + colon;
    return r;
}
