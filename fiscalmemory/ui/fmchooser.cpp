#include "fiscalmemory/ui/fmchooser.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

// The chooser's texts belong to the main window's context (lupdate finds
// them through the markers).
QString windowText(const char *text)
{
    return QCoreApplication::translate("QMainWindow", text);
}

// The kind's own filter, then every file.
QString withAllFiles(const char *first)
{
    return windowText(first) + QLatin1String(";;") + windowText(QT_TRANSLATE_NOOP("QMainWindow", "All files (*.*)"));
}

class ModalRunner : public FmChooserRunner
{
public:
    QString run(QFileDialog &dialog) override
    {
        QPointer<QFileDialog> alive(&dialog);
        const int result = dialog.exec();
        // The owner may have gone while the dialog ran.
        if (!alive || result != QDialog::Accepted)
            return QString();
        return dialog.selectedFiles().value(0);
    }
};

ModalRunner modalRunner;
FmChooserRunner *installedRunner = nullptr;

bool isNetworkPath(const QString &path)
{
    return path.startsWith(QLatin1String("\\\\"));
}

} // namespace

QList<QUrl> fmSidebarPlaces(const QString &start, const std::optional<FmSideFolders> &folders)
{
    QList<QUrl> places;
    for (auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
                          QStandardPaths::HomeLocation, QStandardPaths::TempLocation})
        places << QUrl::fromLocalFile(QStandardPaths::writableLocation(location));
    places << QUrl::fromLocalFile(start);
    if (folders) {
        places << QUrl::fromLocalFile(folders->datFileDir) << QUrl::fromLocalFile(folders->xlsFileDir);
        if (!folders->lastUsedDir.isEmpty())
            places << QUrl::fromLocalFile(folders->lastUsedDir);
    }
    return places;
}

QString fmStartDirectory(const QString &start)
{
    return isNetworkPath(start) ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : start;
}

FmChooserRunner &fmChooserRunner()
{
    return installedRunner ? *installedRunner : modalRunner;
}

void setFmChooserRunner(FmChooserRunner *runner)
{
    installedRunner = runner;
}

FmChooser::FmChooser(QWidget *owner, std::optional<FmSideFolders> folders)
    : owner_(owner), folders_(std::move(folders))
{
}

FmChooser::~FmChooser()
{
    delete fileDialog_;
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
    delete fileDialog_;
    auto *dialog = new QFileDialog(owner_, QString(), QString(), QString());
    fileDialog_ = dialog;
    // The dialog goes when the chooser ends, whatever happens in it.
    struct Drop {
        QPointer<QFileDialog> &held;
        ~Drop() { delete held; }
    } drop{fileDialog_};

    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    QString title;
    switch (kind) {
    case FmChooserKind::BinFile:
        dialog->setNameFilter(withAllFiles(QT_TRANSLATE_NOOP("QMainWindow", "BIN files (*.bin)")));
        dialog->setDefaultSuffix(QStringLiteral("bin"));
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        title = windowText(QT_TRANSLATE_NOOP("QMainWindow", "Import"));
        break;
    case FmChooserKind::TextFile:
    case FmChooserKind::SaveTextFile:
        dialog->setNameFilter(withAllFiles(QT_TRANSLATE_NOOP("QMainWindow", "Text files (*.txt)")));
        dialog->setDefaultSuffix(QStringLiteral("txt"));
        title = QCoreApplication::translate("QDialog", "Select File");
        if (kind == FmChooserKind::TextFile) {
            dialog->setFileMode(QFileDialog::ExistingFile);
            dialog->setAcceptMode(QFileDialog::AcceptOpen);
        } else {
            dialog->setFileMode(QFileDialog::AnyFile);
            dialog->setAcceptMode(QFileDialog::AcceptSave);
        }
        break;
    case FmChooserKind::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        title = windowText(QT_TRANSLATE_NOOP("QMainWindow", "Select Folder"));
        break;
    }
    dialog->setDirectory(fmStartDirectory(start));
    if (!fileName.isEmpty())
        dialog->selectFile(fileName);
    dialog->setSidebarUrls(fmSidebarPlaces(start, folders_));
    const char *accept = kind == FmChooserKind::SaveTextFile ? QT_TRANSLATE_NOOP("QMainWindow", "Save")
                                                             : QT_TRANSLATE_NOOP("QMainWindow", "Open");
    dialog->setLabelText(QFileDialog::Accept, windowText(accept));
    dialog->setLabelText(QFileDialog::Reject, windowText(QT_TRANSLATE_NOOP("QMainWindow", "Cancel")));
    const QString colon(QLatin1Char(':'));
    dialog->setLabelText(QFileDialog::FileName, windowText(QT_TRANSLATE_NOOP("QMainWindow", "File")) + colon);
    dialog->setLabelText(QFileDialog::FileType, windowText(QT_TRANSLATE_NOOP("QMainWindow", "Files of type")) + colon);
    dialog->setWindowTitle(title);

    return fmChooserRunner().run(*dialog);
}
