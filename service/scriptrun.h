#pragma once
// One run of the command tester's script on an open session: the rows from
// the start row down, START LOOP / END LOOP / DELAY / BREAK, each command's
// outcome in its status cell (light blue when it went well, red when not),
// the commands delay, the repeat of the whole script after its delay and
// the stop on the first error. Stop is heard between rows and passes: a
// command, its delay and a DELAY row under way run to their end, the pause
// before a repeat does not. Widget-free.

#include "document/rowtable.h"
#include "link/devicesession.h"
#include "service/scriptfile.h"

#include <QCoreApplication>

#include <functional>

namespace svc {

struct ScriptOptions
{
    bool commandDelay = false;
    int commandDelayMs = 500;
    bool repeat = false;
    int repeatDelayMs = 10000;
    bool stopOnError = false;
};

class ScriptRun
{
public:
    // How a wait meets Stop: it ends there, or it runs its whole time (a
    // closing dialog ends either at once).
    enum class Wait { UntilStop, Whole };
    // send: one request on the open session, its outcome; wait: ms on the
    // window's events, false once the run is to stop; stopped: the run is to stop.
    ScriptRun(doc::RowTable &table, const DeviceContext &device,
              std::function<DeviceOutcome(const DeviceRequest &request)> send,
              std::function<bool(int ms, Wait how)> wait, std::function<bool()> stopped);

    // The progress bar: its maximum once, its value as rows run.
    std::function<void(int maximum)> progressMaximum;
    std::function<void(int value)> progress;

    void run(int startRow, const ScriptOptions &options);

    // The status text of a command row's outcome.
    QString statusText(const DeviceOutcome &out) const;

private:
    Q_DECLARE_TR_FUNCTIONS(ScriptRun)

    // false: the pass ends here.
    bool runPass(int startRow, const ScriptOptions &options);
    bool sendRow(int row, const ScriptOptions &options);
    int numberIn(int row) const;

    doc::RowTable &m_table;
    const DeviceContext &m_device;
    std::function<DeviceOutcome(const DeviceRequest &)> m_send;
    std::function<bool(int, Wait)> m_wait;
    std::function<bool()> m_stopped;
    int m_loopRow = 0;
    int m_loopCount = 0;
};

} // namespace svc
