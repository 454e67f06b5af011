#pragma once
// What the program's code asks of the world around it and tests control: the
// prompts, the clock, the daily log, the secret store, the print target, the
// link's timings and the folder of the device nodes. The application makes
// one Services and installs it in the link state before any window exists
// (MyApplication); a test makes its own (TestServices,
// testsupport/testservices.h) and drops it when it ends. Until one is
// installed the link state's own defaults serve, which behave as the program
// does for a user nobody answers: questions get their default answers,
// prints go to the print dialog, secrets to the system's store, the log is
// off.

#include "link/dailylog.h"
#include "link/linkstate.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class PrintTarget;
class Prompts;
class SecretStore;

class Services
{
public:
    Services();
    ~Services();
    Services(const Services &) = delete;
    Services &operator=(const Services &) = delete;

    // Never null: without prompts of its own, every question gets its
    // default answer and every chooser counts as cancelled.
    Prompts &prompts() const;
    void setPrompts(Prompts *prompts); // not owned; nullptr restores the default
    // The title of the program's message boxes (the edition's application
    // name once the shell knows it); empty: the application's own name.
    QString messageTitle() const;
    void setMessageTitle(const QString &title) { m_messageTitle = title; }

    // Today for the dates the program names; the system's date by default.
    QDate today() const { return m_today ? m_today() : QDate::currentDate(); }
    void setToday(std::function<QDate()> today) { m_today = std::move(today); } // empty restores the clock
    // Now on the wall clock, held as Qt::UTC (the fiscal-memory dates): today
    // at the system's time by default.
    QDateTime wallClock() const
    {
        return m_wallClock ? m_wallClock() : QDateTime(today(), QTime::currentTime(), Qt::UTC);
    }
    void setWallClock(std::function<QDateTime()> clock) { m_wallClock = std::move(clock); } // empty restores it

    // The day's log of this run.
    CDailyLog &log() { return m_log; }

    // Where the secrets of the settings go; null: the system's store.
    SecretStore *secretStore() const { return m_secretStore; }
    void setSecretStore(SecretStore *store) { m_secretStore = store; } // not owned
    // Secrets a store could not take, for as long as these services live.
    QHash<QString, QString> &sessionSecrets() { return m_sessionSecrets; }

    // Where a window's print goes; null: the print dialog.
    PrintTarget *printTarget() const { return m_printTarget; }
    void setPrintTarget(PrintTarget *target) { m_printTarget = target; } // not owned

    const LinkTimings &linkTimings() const { return m_linkTimings; }
    void setLinkTimings(const LinkTimings &timings) { m_linkTimings = timings; }

    // The folder that holds the device nodes: "/dev", or LEDVAR_DEV_ROOT when set.
    QString deviceRoot() const;
    void setDeviceRoot(const QString &root) { m_deviceRoot = root; } // empty restores the default

private:
    std::unique_ptr<Prompts> m_headless;
    Prompts *m_prompts = nullptr;
    QString m_messageTitle;
    std::function<QDate()> m_today;
    std::function<QDateTime()> m_wallClock;
    CDailyLog m_log;
    SecretStore *m_secretStore = nullptr;
    QHash<QString, QString> m_sessionSecrets;
    PrintTarget *m_printTarget = nullptr;
    LinkTimings m_linkTimings;
    QString m_deviceRoot;
};

// The services in force: the installed ones, else the link state's defaults.
Services &services();

// Shorthands for the services in force.
QDate currentDate();
void setCurrentDateSource(std::function<QDate()> source); // empty restores the clock
// The last Sunday of month in the current year.
int lastSundayOfMonth(int month);
