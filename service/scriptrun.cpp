/*
 * Walks a script's rows with a row index that the loop keywords can move back. run clears the
 * status cells and the loop state, then calls runPass for each walk down the table; runPass
 * handles the keywords itself and hands other commands to sendRow, which sends them and fills the
 * status cell. A false from the wait function or from sendRow ends the pass.
 */
#include "service/scriptrun.h"

#include "catalogue/devicecontext.h"
#include "link/resultcodes.h"
#include "service/rawcommand.h"
#include "service/scriptfile.h"

namespace svc {

ScriptRun::ScriptRun(doc::RowTable &table, const DeviceContext &device,
                     std::function<DeviceOutcome(const DeviceRequest &)> send, std::function<bool(int, Wait)> wait,
                     std::function<bool()> stopped)
    : m_table(table), m_device(device), m_send(std::move(send)), m_wait(std::move(wait)), m_stopped(std::move(stopped))
{
}

void ScriptRun::run(int startRow, const ScriptOptions &options)
{
    if (progressMaximum)
        progressMaximum(m_table.rowCount());
    for (int row = 0; row < m_table.rowCount(); ++row)
        m_table.setCell(row, StatusColumn, QString());
    // Set once a run: a second pass finds what the first one left.
    m_loopRow = 0;
    m_loopCount = 0;
    while (!m_stopped()) {
        runPass(startRow, options);
        // The pass's own result is not asked for: after a BREAK the repeat goes on as it does
        // after a full pass.
        if (!options.repeat || !m_wait(qMax(0, options.repeatDelayMs), Wait::UntilStop))
            break;
    }
}

int ScriptRun::numberIn(int row) const
{
    return m_table.cell(row, DataColumn).toInt();
}

bool ScriptRun::runPass(int startRow, const ScriptOptions &options)
{
    int i = startRow;
    while (i < m_table.rowCount() && !m_stopped()) {
        const QString command = m_table.cell(i, CommandColumn);
        if (command.isEmpty()) {
            ++i;
            continue;
        }
        m_table.setCell(i, StatusColumn, QString());
        int next = i + 1;
        int shown = i + 1;
        switch (scriptKeyword(command)) {
        case ScriptKeyword::StartLoop:
            if (!m_table.cell(i, DataColumn).isEmpty()) {
                // One loop is held at a time, so a new START LOOP takes the place of the one
                // before. With a count of 0 the rows run once, as END LOOP then does not jump.
                m_loopCount = numberIn(i);
                if (m_loopCount > 0)
                    m_loopRow = i + 1;
            }
            break;
        case ScriptKeyword::EndLoop:
            // With 2 in the Data cell the jump is taken at 2 and at 1 but not at 0, so the rows
            // between run three times. m_loopRow is a row index; shown as a number counted from 1,
            // it is the START LOOP row.
            if (m_loopCount > 0) {
                --m_loopCount;
                next = m_loopRow;
                shown = m_loopRow;
            } else {
                m_loopRow = 0;
            }
            break;
        case ScriptKeyword::Delay:
            if (progress)
                progress(i + 1);
            if (!m_wait(qMax(0, numberIn(i)), Wait::Whole))
                return false;
            i = next;
            continue;
        case ScriptKeyword::Break:
            if (progress)
                progress(i + 1);
            return false;
        case ScriptKeyword::None:
            if (!sendRow(i, options))
                return false;
            break;
        }
        if (progress)
            progress(shown);
        // A wait of no length still lets the window's events in, so that Stop can be heard between
        // rows.
        if (!m_wait(0, Wait::UntilStop))
            return false;
        i = next;
    }
    return true;
}

QString ScriptRun::statusText(const DeviceOutcome &out) const
{
    return resultText(out.result, out.statusBytes, true) + QLatin1Char(' ') + tr("response") + QStringLiteral(": ")
        + m_device.decode(out.answer);
}

bool ScriptRun::sendRow(int row, const ScriptOptions &options)
{
    const int code = parseCommandCode(m_device.encode(m_table.cell(row, CommandColumn)));
    // Nothing is sent and no delay is kept; the script goes on even with stopOnError.
    if (code == 0) {
        m_table.setCell(row, StatusColumn,
                        tr("Failed to parse the command") + QStringLiteral(": ")
                            + tr("Use %1 to 254 or 0x%2 to 0xFE values").arg(lowestCommand).arg(lowestCommand, 0, 16)
                            + QLatin1Char('.'));
        return true;
    }
    DeviceRequest request(code, decodeEscapes(m_device.encode(m_table.cell(row, DataColumn)), BadHex::Nothing));
    classifyTestCommand(code, request.data, &request.needP, &request.checkPaper);
    request.checkExtended = true;
    request.quiet = true;
    if (progress)
        progress(row + 1);
    const DeviceOutcome out = m_send(request);
    // The row's outcome is shown also when the run stops after its delay.
    const bool goOn = !options.commandDelay || m_wait(qMax(0, options.commandDelayMs), Wait::Whole);
    // This text carries the device's answer, so ok is taken from the result's text alone: an
    // answer containing " OK" must not colour a failed row as good.
    const QString text = statusText(out);
    // Coloured by what the user reads: " OK" in the result's text.
    const bool ok = resultText(out.result, out.statusBytes, true).contains(QLatin1String(" OK"));
    // A result of 0 whose text lacks " OK" is stored as ResultStatus, so that the stored code
    // agrees with ok.
    m_table.setResult(row, ok ? ResultOk : (out.result ? out.result : ResultStatus), text);
    return goOn && (ok || !options.stopOnError);
}

} // namespace svc
