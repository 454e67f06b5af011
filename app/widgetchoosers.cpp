/*
 * Asks the user where to save a file and opens URLs through the desktop. The save dialog is set up
 * completely before it is shown, and its answer comes back as one path or an empty string.
 */
#include "app/widgetchoosers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QStandardPaths>
#include <QUrl>

QString WidgetChoosers::saveFileName(QWidget *parent, const QString &title, const QString &folder,
                                     const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no extension: with "csv" here, "prices" comes back as
    // "prices.csv".
    dialog.setDefaultSuffix(defaultSuffix);
    // The sidebar entries set below take effect only in Qt's own dialog, not in a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A folder on a network share (\\host\...) starts from the desktop.
    if (folder.startsWith(QLatin1String("\\\\")))
        dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    QList<QUrl> side;
    for (auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
                          QStandardPaths::HomeLocation, QStandardPaths::TempLocation})
        side << QUrl::fromLocalFile(QStandardPaths::writableLocation(location));
    if (!folder.isEmpty())
        side << QUrl::fromLocalFile(folder);
    dialog.setSidebarUrls(side);
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("MainWindow", "Cancel"));
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("MainWindow", "File") + QLatin1Char(':'));
    dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("MainWindow", "Files of type") + QLatin1Char(':'));
    // A null string means the user cancelled, so callers must test for empty before writing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

bool WidgetChoosers::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
