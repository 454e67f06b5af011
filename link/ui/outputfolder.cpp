/*
 * Keeps the output folder's path and, if a field is attached, shows it there. The two can differ:
 * open works on the field's text without storing it, while usable tests the stored path.
 */
#include "link/ui/outputfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>

void OutputFolder::attach(QLineEdit *field, const FileChooser &chooser)
{
    m_field = field;
    m_chooser = chooser;
}

void OutputFolder::setPath(const QString &folder, bool shown)
{
    m_path = folder;
    if (shown && m_field)
        m_field->setText(folder);
}

bool OutputFolder::choose(const QString &start)
{
    const QString folder = m_chooser.folder(start);
    if (folder.isEmpty())
        return false;
    setPath(folder);
    return true;
}

void OutputFolder::open()
{
    const QString folder = m_field ? m_field->text() : m_path;
    // QDir takes an empty path for the working folder, so an empty text would pass the check
    // below.
    if (folder.isEmpty())
        return;
    if (!QDir(folder).exists()) {
        sayMissing(folder);
        return;
    }
    // The path is made absolute because a file URL built from a relative one would not locate the
    // folder.
    prompts()->openUrl(QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath()));
}

bool OutputFolder::usable()
{
    if (QDir(m_path).exists())
        return true;
    sayMissing(m_path);
    return false;
}

QString OutputFolder::missingText(const QString &folder)
{
    return QDir(folder).absolutePath() + QStringLiteral(" not exist.");
}

void OutputFolder::sayMissing(const QString &folder)
{
    prompts()->critical(messageTitle(), missingText(folder));
    if (m_field) {
        m_field->setFocus(Qt::OtherFocusReason);
        m_field->selectAll();
    }
}
