/*
 * Makes the emulated device's standard answers out of its state. builtInReply picks the command,
 * checks the request data and either refuses with a status bit or passes the text from one of the
 * answer builders to answer(), together with the status the caller supplied. Nothing here changes
 * the state, so the same request on the same state gives the same reply.
 */
#include "emulator/devicestate.h"

#include "emulator/replies.h"
#include "link/commands.h"

#include <algorithm>
#include <cctype>

namespace {

EmulatorReply answer(const QByteArray &data, const QByteArray &status)
{
    EmulatorReply reply;
    reply.data = data;
    reply.status = status;
    return reply;
}

// Gives "name date time,checksum,extra,country,device number,fiscal number". The name may hold
// spaces itself, so the date and time can be told from it only by their fixed widths, counted back
// from the first comma after them.
QByteArray identificationAnswer(const EmulatorIdentity &id)
{
    return id.firmwareName + ' ' + id.firmwareDate + ' ' + id.firmwareTime + ',' + id.firmwareChecksum + ','
        + id.idExtra + ',' + QByteArray::number(id.country) + ',' + id.deviceNumber + ',' + id.fiscalNumber;
}

QByteArray deviceInfoAnswer(const EmulatorIdentity &id)
{
    // Hexadecimal fields have a fixed width: hardware code 10 goes out as 0A, feature word 1 as
    // 0001.
    QByteArray out = id.infoVersion + ',' + id.infoStatus + ','
        + QByteArray::number(id.hardwareCode, 16).toUpper().rightJustified(2, '0') + ','
        + QByteArray::number(id.featureWord, 16).toUpper().rightJustified(4, '0');
    // Six fields of counters that nothing reads yet.
    for (int i = 0; i < 6; ++i)
        out += ",0";
    return out;
}

QByteArray tableSizesAnswer(const EmulatorTableSizes &t)
{
    const QByteArray unused = "0";
    // The answer is positional, with 24 fields: a value the emulator does not model is sent as 0
    // to keep the later ones in place. An empty firstFixedTax leaves two commas side by side.
    const QList<QByteArray> fields = {
        QByteArray::number(t.logoWidth),
        QByteArray::number(t.logoHeight),
        QByteArray::number(t.payments),
        QByteArray::number(t.taxes),
        t.firstFixedTax,
        unused,
        unused,
        unused,
        QByteArray::number(t.printerLine),
        QByteArray::number(t.commentLine),
        QByteArray::number(t.nameLength),
        unused,
        unused,
        unused,
        unused,
        QByteArray::number(t.departments),
        QByteArray::number(t.articles),
        unused,
        unused,
        unused,
        QByteArray::number(t.operators),
        QByteArray::number(t.paymentNameLength),
        QByteArray::number(t.fuels),
        unused,
    };
    QByteArray out;
    // The last field gets its comma too.
    for (const QByteArray &field : fields)
        out += field + ',';
    return out;
}

} // namespace

QByteArray normalizedStatus(const QByteArray &status)
{
    // Longer input is cut and shorter input filled, so callers may index any of the six bytes
    // without a check.
    QByteArray out = status.left(6);
    while (out.size() < 6)
        out.append(char(0x80));
    return out;
}

QByteArray deviceErrorText(const EmulatorDeviceState &state, int code)
{
    // The state's own text goes before the built-in table; a code in neither, such as 5, gives
    // "Error 5".
    const auto own = state.errorTexts.constFind(code);
    if (own != state.errorTexts.constEnd())
        return *own;
    static const QMap<int, QByteArray> texts = {
        {1, "Overflow"},
        {3, "Too many sales in receipt"},
        {7, "Operation not allowed"},
        {10, "Wrong date/time"},
        {21, "Value out of range"},
        {30, "Fiscal memory full"},
        {31, "Fiscal memory nearly full"},
        {66, "Wrong password"},
        {81, "Daily report overflow"},
        {82, "24 hours without daily report"},
        {91, "Daily report needed"},
        {200, "No paper"},
    };
    return texts.value(code, "Error " + QByteArray::number(code));
}

EmulatorReply notAllowedInMode(const QByteArray &status)
{
    EmulatorReply reply;
    reply.status = normalizedStatus(status);
    // On an otherwise clear status, byte 1 turns from 80 into 82.
    reply.status[1] = char(reply.status.at(1) | 0x02);
    return reply;
}

EmulatorReply builtInReply(const EmulatorDeviceState &state, int command, const QByteArray &data,
                           const QByteArray &status)
{
    switch (command) {
    case cmd::Status: return answer(status, status);
    case cmd::Identification:
        if (data != "1")
            return refused(status, EmulatorStatus::syntaxError);
        return answer(identificationAnswer(state.identity), status);
    case cmd::DeviceInfo:
        if (data != "S")
            return refused(status, EmulatorStatus::syntaxError);
        return answer(deviceInfoAnswer(state.identity), status);
    case cmd::ErrorText: {
        // Tested before the data, so a device without texts of its own answers "invalid command"
        // even to a malformed number.
        if (!state.ownErrorTexts)
            return refused(status, EmulatorStatus::invalidCommand);
        bool ok = false;
        const int code = data.toInt(&ok);
        if (!ok)
            return refused(status, EmulatorStatus::syntaxError);
        // The number is written anew from its parsed value: a request of 007 is answered with 7
        // and its text.
        return answer(QByteArray::number(code) + ',' + deviceErrorText(state, code), status);
    }
    case cmd::TableSizes: return answer(tableSizesAnswer(state.tableSizes), status);
    case cmd::SystemParameters:
        if (data != "C")
            return refused(status, EmulatorStatus::syntaxError);
        return answer("C" + QByteArray::number(state.systemParameterCount), status);
    // The printouts and 153 take no data; 173 takes the parameter check or
    // an operation of four digits (a manual transfer, the payment terminal's).
    case cmd::DiagnosticInfo:
    case cmd::CurrentTaxRates:
        if (!data.isEmpty())
            return refused(status, EmulatorStatus::syntaxError);
        return answer(QByteArray(), status);
    // The parameter check has three characters and an operation four, so the two forms cannot be
    // confused.
    case cmd::Service: {
        if (data == "110")
            return answer("P", status);
        if (!(data.size() == 4 && std::all_of(data.begin(), data.end(), ::isdigit)))
            return refused(status, EmulatorStatus::syntaxError);
        // An operation waits on the payment terminal: the device is busy meanwhile.
        EmulatorReply reply = answer("P", status);
        // Four SYN bytes at 60 ms keep the line busy for about a quarter of a second before the P.
        reply.synBefore = 4;
        reply.synIntervalMs = 60;
        return reply;
    }
    case cmd::ResetPasswords:
        if (!data.isEmpty())
            return refused(status, EmulatorStatus::syntaxError);
        // The data is checked first: a malformed request is a syntax error with or without the
        // jumper.
        if (!state.serviceJumper)
            return notAllowedInMode(status);
        return answer("P", status);
    case cmd::TextToPc:
        if (!data.isEmpty())
            return refused(status, EmulatorStatus::syntaxError);
        return answer("P", status);
    default: return refused(status, EmulatorStatus::invalidCommand);
    }
}
