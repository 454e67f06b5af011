/*
 * Asks for an output folder and opens one in the file browser, sending the user back to the field
 * when the folder does not exist.
 */
#include "fiscalmemory/ui/fmoutputfolder.h"

#include "fiscalmemory/fmio/fmfiles.h"
#include "link/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>

QStringList fmSidePlaces(const QStringList &hostFolders)
{
    // Both calls accept a short list: mid gives what there is, and value(2) gives "" when there
    // are fewer than three folders.
    QStringList places = hostFolders.mid(0, 2);
    const QString last = hostFolders.value(2);
    if (!last.isEmpty())
        places << last;
    return places;
}

QString fmChooseFolder(QWidget *parent, const QString &start, const QStringList &hostFolders)
{
    ChooserRequest r;
    r.kind = ChooserRequest::Folder;
    r.parent = parent;
    r.title = QCoreApplication::translate("QMainWindow", "Select Folder");
    r.start = start;
    r.places = fmSidePlaces(hostFolders);
    r.acceptText = QCoreApplication::translate("QMainWindow", "Open");
    return prompts()->choose(r);
}

void fmReportMissingFolder(QLineEdit *field, const QString &folder)
{
    prompts()->critical(messageTitle(), fmMissingFolderText(folder));
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void fmOpenFolder(QLineEdit *field)
{
    const QString folder = field->text();
    if (folder.isEmpty())
        return;
    if (!QDir(folder).exists()) {
        fmReportMissingFolder(field, folder);
        return;
    }
    // Made absolute first, since a relative path would give a URL without a full location.
    prompts()->openUrl(QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath()));
}
