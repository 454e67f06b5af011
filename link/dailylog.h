#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

// The daily log: one UTF-8 file per local day ("yyyy-MM-dd.log") in one
// folder, one line per event. With an empty folder the log is off.
// The services own the log of a run (services.h), so that the application
// object can log even while no main window exists.
class CDailyLog
{
public:
    using Clock = std::function<QDateTime()>;

    // The log of the services in force.
    static CDailyLog &instance();

    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }

    // Tests pin the date and time; the default is the local clock.
    void setClock(Clock clock);

    // Appends "HH:mm:ss: <pid> <text>\n" to the day's file; never throws.
    void write(const QString &text);

    // Keeps the newest `keep` "*.log" files by modification time.
    void rotate(int keep = 30);

    QString fileNameFor(const QDate &day) const;
    static QString cleanText(const QString &text);

private:
    QString m_folder;
    Clock m_clock;
};

// True when the folder exists and holds an entry matching the wildcard `name`.
bool dirHasEntries(const QString &folder, const QString &name);

// The log folder of the installation: the setting "LogFolder", else the
// folder "log" under the user's data directory (created when missing).
QString installationLogFolder();
