#include "link/reporttext.h"

#include "link/commands.h"
#include "link/resultcodes.h"
#include "link/wserial.h"

namespace {

// The stream's text: what followed its start byte, when a line of it came.
bool streamedText(const QByteArray &received, QByteArray *text)
{
    const int start = int(received.indexOf('\x1A'));
    if (start < 0)
        return false;
    *text = received.mid(start + 1);
    const int end = int(text->indexOf("\x1A\x45\r\n"));
    return (end < 0 ? *text : text->left(end)).contains("\r\n");
}

void endWith(DeviceOutcome &out, quint16 result)
{
    out.result = result;
    out.text = resultText(result, out.statusBytes);
}

} // namespace

DeviceOutcome readReportText(DeviceSession &session, const ReportTextRead &read)
{
    DeviceOutcome out;
    const quint16 textToPc = session.run(DeviceRequest(cmd::TextToPc), out);
    const DeviceOutcome refusal = out;
    DeviceRequest report = read.report;
    if (textToPc == ResultOk)
        report.streamMode = 1;
    session.run(report, out);
    if (out.result != ResultOk && !(out.result == ResultStatus && read.saveOnStatusError))
        return out;
    QByteArray text;
    if (textToPc != ResultOk || !streamedText(out.answer, &text)) {
        // The device printed the report or sent no text: there is no file to write.
        if (out.result == ResultOk && textToPc != ResultOk) {
            // The refusal of 153 says why, with its own status bytes, also
            // to a step this read is part of.
            out.result = refusal.result;
            out.text = refusal.text;
            out.statusBytes = refusal.statusBytes;
            session.link()->statusBytes = refusal.statusBytes;
        } else if (out.result == ResultOk) {
            endWith(out, ResultEmpty);
        }
        return out;
    }
    const quint16 saved = read.save(text);
    if (saved != ResultOk)
        endWith(out, saved);
    return out;
}
