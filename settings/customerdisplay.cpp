/*
 * Prepares a printer for another customer display. change sends the geometry, then the character
 * table where the type takes one, then the system parameters from listsOf, each step depending on
 * how the earlier ones were answered. Refusals are collected as sentences in a ChangeReport, whose
 * last outcome is that of the latest command sent. describe uses the same kind of parameter list,
 * but only asks for names and writes nothing.
 */
#include "settings/customerdisplay.h"

#include "link/commands.h"
#include "link/devicesession.h"
#include "settings/settingsexchange.h"

#include <QCoreApplication>

namespace custdisplay {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PrinterDisplayDialog)
};

using Changes = QVector<ParamChange>;

// The lists of a device: 1 x 16 and 2 x 20 share one; the graphic display has its own.
struct Lists
{
    Changes characters;
    Changes stm32;
};

// The tests run from special to general, and the first match returns, so their order matters: a
// device with its display on the power board never reaches the country cases below. An empty list
// means there are no parameters to write, which change counts as all written.
Lists listsOf(const DeviceContext &d)
{
    if (!d.has(Capability::Stm32Display))
        return {};
    const CustomerDisplayKind kind = d.profile().customerDisplay;
    const bool bulgarianOnline = d.has(Capability::Online) && kind == CustomerDisplayKind::Bulgarian;
    if (d.has(Capability::DisplayOnPowerBoard)) {
        // The last number is the length asked of the current value, not of the new one: parameter
        // 21 must hold 2 bytes now, yet is written as "4".
        const Changes characters = {{21, "4", 2}, {25, "4", 2}};
        if (bulgarianOnline)
            return {characters,
                    {{21, "4", 2}, {22, "1", 1}, {25, "4", 2}, {26, "4", -1}, {29, "0", -1}, {30, "30", -1}}};
        return {characters, {}};
    }
    if (bulgarianOnline)
        return {{{25, "4", 2}, {22, "1", 1}, {26, "2", -1}},
                {{25, "4", 2}, {22, "1", 1}, {26, "4", -1}, {29, "000", -1}, {30, "30", -1}}};
    if (kind == CustomerDisplayKind::Georgian)
        return {{{21, "4", 2}, {22, "2", -1}}, {{21, "4", 2}, {22, "4", -1}}};
    if (kind == CustomerDisplayKind::Romanian) {
        if (!d.isFirm(Firm::Own))
            return {{{14, "4", 2}}, {{14, "4", 2}, {15, "2", 1}}};
        return {{{17, "4", 2}}, {{17, "4", 2}, {18, "1", 1}}};
    }
    return {};
}

// An answer that may be read.
bool succeeded(quint16 result)
{
    // ResultStatus counts as success because the answer is there, though the status reports an
    // error. Such a step goes into the refusals of change, but does not end its sequence.
    return result == ResultOk || result == ResultStatus;
}

} // namespace

QVector<ParamChange> parameterChanges(const DeviceContext &device, DisplayType type)
{
    const Lists lists = listsOf(device);
    // Both character displays share one list, so only Stm32 needs telling apart.
    return type == DisplayType::Stm32 ? lists.stm32 : lists.characters;
}

bool offersStm32(const DeviceContext &device)
{
    return device.has(Capability::Stm32Display);
}

bool stm32TakesCharacters(const DeviceContext &device)
{
    return device.has(Capability::Stm32TakesCharacters);
}

QList<QByteArray> geometryData(DisplayType type)
{
    // Every type other than Chars1x16 falls through to the 2 x 20 data, the graphic display
    // included.
    if (type == DisplayType::Chars1x16)
        return {"R,1", "C,16"};
    return {"R,2", "C,20"};
}

QList<QByteArray> characterTable(DisplayType type)
{
    // In each row the part before the comma is the two-character start code, which change quotes
    // when the row is refused. Rows must keep that form.
    if (type == DisplayType::Chars1x16)
        return {
            "80,2AC22AE22A2A2A2A2A2AC02AC1C32AC42A2A2A2A2A2A2A2A2A2AE02AE1E32AE4",
            "A0,2A59794A2A2A2A2A2A2A2A2A2A2A2A492A2A49692A2A2A2A2A2A2A2A6A537369",
            "C0,808182838485868788898A8B8C8D8E8F909192939495969798999A9B9C9D9E9F",
            "E0,A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF",
        };
    return {
        "80,808182838485868788898A8B8C8D8E8F909192939495969798999A9B9C9D9E9F",
        "A0,A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF",
        "C0,C0C1C2C3C4C5C6C7C8C9CACBCCCDCECFD0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF",
        "E0,E0E1E2E3E4E5E6E7E8E9EAEBECEDEEEFF0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF",
    };
}

QString describeLine(const DeviceContext &device, const ParamChange &change, const QByteArray &nameAnswer)
{
    const int tab = nameAnswer.indexOf('\t');
    if (tab < 0)
        return QString();
    return Texts::tr("System Param") + QStringLiteral(" %1: ").arg(change.number)
        + device.decode(nameAnswer.mid(tab + 1)) + QStringLiteral(" -> ") + QString::fromLatin1(change.value);
}

QString describe(DeviceSession &session, const QVector<ParamChange> &changes)
{
    QStringList lines;
    for (const ParamChange &c : changes) {
        // Parameter 21 is asked for as "N21". A refused name only loses its own line, while a stop
        // ends the loop and the lines gathered so far are still returned.
        const DeviceOutcome o = session.run(DeviceRequest(cmd::SystemParameters, "N" + QByteArray::number(c.number)));
        if (o.stopped())
            break;
        if (!succeeded(o.result))
            continue;
        const QString line = describeLine(session.device(), c, o.answer);
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

ChangeReport change(DeviceSession &session, const DeviceContext &device, DisplayType type)
{
    ChangeReport report;
    // A reference into the report, so each early return below hands back the outcome of the last
    // command without copying it.
    DeviceOutcome &out = report.last;
    // One command of the change; a result other than 0 is said in the
    // report under what it did.
    const auto send = [&session, &report, &out](int command, const QByteArray &data, const QString &what) {
        session.run(DeviceRequest(command, data), out);
        out.text = resultText(out.result, out.statusBytes);
        // A stop is not listed as a refusal; callers see it through stopped(). A ResultStatus
        // answer is listed, so complete() is false even if everything after it went well.
        if (out.result != ResultOk && !out.stopped())
            report.refusals << what + QStringLiteral(": ") + out.text.trimmed();
        return out.result;
    };
    // Turns false at the first refused geometry command. The character table is then skipped for
    // every type, but the two character displays still go on to their parameters.
    bool displayAnswered = true;
    for (const QByteArray &g : geometryData(type)) {
        const quint16 r = send(cmd::DisplayGeometry, g, Texts::tr("Display size %1").arg(QString::fromLatin1(g)));
        if (out.stopped())
            return report;
        if (!succeeded(r)) {
            displayAnswered = false;
            break;
        }
    }
    // Without its size the graphic display is not set up further.
    if (!displayAnswered && type == DisplayType::Stm32)
        return report;
    // The graphic display gets the table only with the matching capability; the character displays
    // need nothing but an accepted geometry.
    if (displayAnswered && (type != DisplayType::Stm32 || stm32TakesCharacters(device))) {
        for (const QByteArray &row : characterTable(type)) {
            const quint16 r =
                send(cmd::Packings, row, Texts::tr("Display characters from %1").arg(QString::fromLatin1(row.left(2))));
            if (out.stopped())
                return report;
            if (!succeeded(r))
                break;
        }
    }
    // Each parameter is checked and written before the next is looked at, so those ahead of a
    // failing one are already changed. For the list {25, "4", 2}, {22, "1", 1}, {26, "2", -1} the
    // commands are R25, "P25,4", R22, "P22,1" and "P26,2".
    for (const ParamChange &c : parameterChanges(device, type)) {
        const QByteArray number = QByteArray::number(c.number);
        if (c.length != -1) {
            const quint16 r =
                send(cmd::SystemParameters, "R" + number, Texts::tr("Reading system parameter %1").arg(c.number));
            if (out.stopped() || !succeeded(r))
                return report;
            // The current value is all that follows the first comma: an answer "21,04" gives "04",
            // whose 2 bytes fit a length of 2. Without a comma the value is empty and fails the
            // check, since the lengths in the lists are 1 or 2.
            const int comma = out.answer.indexOf(',');
            const QByteArray current = comma < 0 ? QByteArray() : out.answer.mid(comma + 1);
            if (current.size() != c.length) {
                report.refusals << Texts::tr("Failed to change the system parameters: ")
                        + Texts::tr("Data length %1 of system parameter %2 does not match the specified "
                                    "length of %3.")
                              .arg(current.size())
                              .arg(c.number)
                              .arg(c.length);
                // Leaves before the write, so a parameter of unexpected length keeps its value.
                // The outcome in last is that of the successful read; only the refusals tell of
                // the mismatch.
                return report;
            }
        }
        const quint16 r = send(cmd::SystemParameters, "P" + number + ',' + c.value,
                               Texts::tr("Writing system parameter %1").arg(c.number));
        if (out.stopped() || !succeeded(r))
            return report;
    }
    // Reached only when no parameter ended the loop early, or when there were none. Refused
    // display commands do not clear it; they show in the refusals.
    report.parametersWritten = true;
    return report;
}

} // namespace custdisplay
