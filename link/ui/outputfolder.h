#pragma once
// The folder a dialog writes its files into: shown in the dialog's field,
// chosen with the folder chooser, opened on the desktop, and, when it is
// missing, said so with the field in focus.

#include "link/filechooser.h"

#include <QString>

class QLineEdit;

class OutputFolder
{
public:
    // The field that shows the folder (none: nothing is shown) and the
    // chooser that picks it.
    void attach(QLineEdit *field, const FileChooser &chooser);

    const QString &path() const { return m_path; }
    // The folder, shown in the field unless the field keeps what it has.
    void setPath(const QString &folder, bool shown = true);

    // The folder chooser from start; a chosen folder becomes the folder and
    // is shown. False when cancelled.
    bool choose(const QString &start);
    // "Open": the folder typed in the field on the desktop; nothing for an
    // empty field; a missing folder is said so.
    void open();
    // The folder exists (an empty one is the working folder); otherwise the
    // user is told, and the field takes the focus with its text selected.
    bool usable();

    // The message of a folder that is not there.
    static QString missingText(const QString &folder);

private:
    void sayMissing(const QString &folder);

    QLineEdit *m_field = nullptr;
    FileChooser m_chooser;
    QString m_path;
};
