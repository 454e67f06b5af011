#pragma once
// The output folder that both fiscal-memory windows share: choosing it,
// opening it in the desktop's file browser, and the message of a missing one.

#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

// The host's folders for a chooser's side bar: documents and spreadsheets,
// and the last used folder when there is one.
QStringList fmSidePlaces(const QStringList &hostFolders);
// The folder chooser ("Select Folder"); "" when cancelled.
QString fmChooseFolder(QWidget *parent, const QString &start, const QStringList &hostFolders);
// The box of a missing folder, then the focus on the field with its text selected.
void fmReportMissingFolder(QLineEdit *field, const QString &folder);
// "Open": the folder typed in the field, in the desktop's file browser.
void fmOpenFolder(QLineEdit *field);
