/*
 * Writes events to a log file named after the day, and settles which folder holds the logs and how
 * many files stay. write opens the file anew for each event, so a new day starts a new file with
 * no extra step. The folder is shared state: while it is empty, both write and rotate do nothing.
 */
#include "link/dailylog.h"

#include "link/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>
#include <exception>

CDailyLog &CDailyLog::instance()
{
    return services().log();
}

void CDailyLog::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QString CDailyLog::fileNameFor(const QDate &day) const
{
    return QDir(m_folder).filePath(day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
}

QString CDailyLog::cleanText(const QString &text)
{
    QString t = text;
    // Keeps an event on one line; a line break inside the text would otherwise start a line
    // without a stamp.
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.trimmed();
}

void CDailyLog::write(const QString &text)
{
    if (m_folder.isEmpty() || text.isEmpty())
        return;
    try {
        // Date and time are read one after the other, as the file name and
        // the stamp are separate facts.
        const QDate day = m_clock ? m_clock().date() : QDate::currentDate();
        const QTime time = m_clock ? m_clock().time() : QTime::currentTime();
        QFile file(fileNameFor(day));
        // A file that cannot be opened costs this entry only; the next call tries again.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        QByteArray line;
        // The byte order mark goes only into a file that is still empty, so later entries do not
        // put one in the middle.
        if (file.size() == 0)
            line += "\xEF\xBB\xBF";
        line += time.toString(QStringLiteral("HH:mm:ss")).toUtf8();
        line += ": ";
        line += QByteArray::number(QCoreApplication::applicationPid());
        line += ' ';
        line += cleanText(text).toUtf8();
        line += '\n';
        file.write(line);
        file.close();
    } catch (const std::exception &e) {
        qDebug() << "WriteToLogFile: std::exception: " << e.what();
    } catch (...) {
        qDebug() << "WriteToLogFile: Unhanded Exception!!!";
    }
}

void CDailyLog::rotate(int keep)
{
    if (m_folder.isEmpty())
        return;
    QDir dir(m_folder);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
    // The newest come first, so the files from index keep on are the oldest; the first that cannot
    // be removed ends the pass.
    for (int i = keep; i < files.size(); ++i) {
        if (!QFile::remove(files.at(i).absoluteFilePath()))
            break;
    }
}

bool dirHasEntries(const QString &folder, const QString &name)
{
    QDir dir(folder);
    if (!dir.exists())
        return false;
    return !dir.entryList({name}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

QString installationLogFolder()
{
    QSettings s;
    const QString configured = s.value(QStringLiteral("LogFolder")).toString();
    // A configured folder is returned as it stands; only the default one is created here.
    if (!configured.isEmpty())
        return configured;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (data.isEmpty())
        return QString();
    const QString folder = data + QStringLiteral("/log");
    QDir().mkpath(folder);
    return folder;
}
