/*
 * Turns a rule such as "0x6E:A=66" into a handler laid over the one the command has. The rule is
 * cut up and checked before anything is installed, so a bad one leaves the emulator as it was. At
 * each request the new handler either builds a refusal from the device's status of that moment or
 * passes the request down. Rules for one command therefore stack, the newest asked first.
 */
#include "emulator/refusals.h"

#include "emulator/emulator.h"
#include "emulator/replies.h"

namespace {

enum class Kind { Code, Syntax, Invalid, NotAllowed };

EmulatorReply refusal(const Emulator &emu, Kind kind, int code)
{
    switch (kind) {
    case Kind::Syntax: return refused(emu, EmulatorStatus::syntaxError);
    case Kind::Invalid: return refused(emu, EmulatorStatus::invalidCommand);
    case Kind::NotAllowed: return notAllowedInMode(emu.status());
    case Kind::Code: break;
    }
    return deviceError(emu, code);
}

} // namespace

bool installRefusal(Emulator &emu, const QString &rule, QString *error)
{
    // The last "=" and the first ":" split the rule, so DATA may hold both characters. DATA is not
    // trimmed: its spaces count.
    const qsizetype equals = rule.lastIndexOf(QLatin1Char('='));
    const QString head = equals < 0 ? QString() : rule.left(equals);
    const QString status = equals < 0 ? QString() : rule.mid(equals + 1).trimmed();
    const qsizetype colon = head.indexOf(QLatin1Char(':'));
    const QString commandText = (colon < 0 ? head : head.left(colon)).trimmed();
    const QByteArray prefix = colon < 0 ? QByteArray() : head.mid(colon + 1).toLatin1();
    bool ok = false;
    // Base 0 takes 0x6E as 110, and also reads a leading 0 as octal: 010 is command 8.
    const int command = commandText.toInt(&ok, 0);
    if (equals < 0 || !ok || command < 0 || command > 255) {
        *error = QStringLiteral("--refuse %1: the form is CMD[:DATA]=STATUS, CMD from 0 to 255").arg(rule);
        return false;
    }
    Kind kind = Kind::Code;
    int code = 0;
    if (status == QLatin1String("syntax")) {
        kind = Kind::Syntax;
    } else if (status == QLatin1String("invalid")) {
        kind = Kind::Invalid;
    } else if (status == QLatin1String("not-allowed")) {
        kind = Kind::NotAllowed;
    } else {
        code = status.toInt(&ok);
        if (!ok || code < 1 || code > 127) {
            *error =
                QStringLiteral("--refuse %1: STATUS is an error code from 1 to 127, syntax, invalid or not-allowed")
                    .arg(rule);
            return false;
        }
    }
    const Emulator::Handler before = emu.handler(command);
    Emulator *e = &emu;
    emu.setHandler(command, [e, before, command, prefix, kind, code](const QByteArray &data) {
        if (data.startsWith(prefix))
            return refusal(*e, kind, code);
        if (before)
            return before(data);
        return builtInReply(e->state(), command, data, normalizedStatus(e->status()));
    });
    return true;
}
