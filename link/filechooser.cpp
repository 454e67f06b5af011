/*
 * Composes the requests that describe a file or folder chooser; nothing is shown on screen here.
 * The work is layered: request sets the parent, places and button words, fileRequest adds title,
 * filter and suffix to that, and saveFileRequest adds the offered name. Translated words pass
 * through word, in the context given to the constructor.
 */
#include "link/filechooser.h"

#include <QCoreApplication>

namespace {
// The chooser's words as the catalogues hold them, under both contexts the
// dialogs translate them in; lupdate finds them here.
[[maybe_unused]] const char *const words[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Select Folder"),
    QT_TRANSLATE_NOOP("MainWindow", "Select File"),
    QT_TRANSLATE_NOOP("MainWindow", "Open"),
    QT_TRANSLATE_NOOP("MainWindow", "Cancel"),
    QT_TRANSLATE_NOOP("MainWindow", "File"),
    QT_TRANSLATE_NOOP("MainWindow", "Files of type"),
    QT_TRANSLATE_NOOP("MainWindow", "Text files (*.txt)"),
    QT_TRANSLATE_NOOP("MainWindow", "BIN files (*.bin)"),
    QT_TRANSLATE_NOOP("MainWindow", "Image files (*.bmp *.png *.jpg)"),
    QT_TRANSLATE_NOOP("MainWindow", "All files (*.*)"),
    QT_TRANSLATE_NOOP("QMainWindow", "Select Folder"),
    QT_TRANSLATE_NOOP("QMainWindow", "Open"),
    QT_TRANSLATE_NOOP("QMainWindow", "Cancel"),
    QT_TRANSLATE_NOOP("QMainWindow", "File"),
    QT_TRANSLATE_NOOP("QMainWindow", "Files of type"),
    QT_TRANSLATE_NOOP("QMainWindow", "Text files (*.txt)"),
    QT_TRANSLATE_NOOP("QMainWindow", "BIN files (*.bin)"),
    QT_TRANSLATE_NOOP("QMainWindow", "All files (*.*)"),
};
} // namespace

// The filters are untranslated source texts, which fileRequest translates when used; they must
// match the marked words above letter for letter.
const FileType FileType::text{"Text files (*.txt)", "txt"};
const FileType FileType::bin{"BIN files (*.bin)", "bin"};
const FileType FileType::image{"Image files (*.bmp *.png *.jpg)", "bmp"};

// Only the pointer to context is kept, so the text must outlive the chooser, as a string literal
// does.
FileChooser::FileChooser(QWidget *parent, const QStringList &windowFolders, const char *context)
    : m_parent(parent), m_windowFolders(windowFolders), m_context(context)
{
}

// Without a translation in this context, the source text itself comes back.
QString FileChooser::word(const char *source) const
{
    return QCoreApplication::translate(m_context, source);
}

ChooserRequest FileChooser::request(ChooserRequest::Kind kind, const QString &start) const
{
    ChooserRequest r;
    r.kind = kind;
    r.parent = m_parent;
    r.start = start;
    // The start as it is, also a network path the chooser does not open in.
    r.places << start;
    // Folders go by position: documents, spreadsheets, last used. With "/d", "/s" and an empty
    // third, the places are start, "/d" and "/s". value() yields an empty string for a missing
    // entry instead of failing.
    if (!m_windowFolders.isEmpty()) {
        r.places << m_windowFolders.value(0) << m_windowFolders.value(1);
        const QString lastUsed = m_windowFolders.value(2);
        if (!lastUsed.isEmpty())
            r.places << lastUsed;
    }
    // A save request keeps the acceptText that ChooserRequest starts with.
    if (kind != ChooserRequest::SaveFile)
        r.acceptText = word("Open");
    r.rejectText = word("Cancel");
    r.fileLabel = word("File") + QLatin1Char(':');
    r.typeLabel = word("Files of type") + QLatin1Char(':');
    return r;
}

ChooserRequest FileChooser::fileRequest(ChooserRequest::Kind kind, const QString &start, const FileType &type,
                                        const QString &title) const
{
    ChooserRequest r = request(kind, start);
    r.title = title.isEmpty() ? word("Select File") : title;
    // Qt separates filters by ";;", and the wanted type comes first: "Text files (*.txt);;All
    // files (*.*)" for FileType::text.
    r.filter = word(type.filter) + QStringLiteral(";;") + word("All files (*.*)");
    r.defaultSuffix = QLatin1String(type.suffix);
    return r;
}

ChooserRequest FileChooser::saveFileRequest(const QString &start, const QString &name, const FileType &type,
                                            const QString &title) const
{
    ChooserRequest r = fileRequest(ChooserRequest::SaveFile, start, type, title);
    r.fileName = name;
    return r;
}
