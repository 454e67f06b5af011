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

} // namespace

ReportTextOutcome readReportText(WSerial &link, const ReportTextRead &read)
{
    ReportTextOutcome out;
    out.textToPc = link.transact(cmd::TextToPc, QByteArray(), false, false, read.bar, read.status);
    const QByteArray textToPcStatus = link.statusBytes;
    if (out.textToPc == ResultOk)
        link.streamMode = 1;
    out.result = read.report(link);
    link.streamMode = 0;
    if (out.result != ResultOk && !(out.result == ResultStatus && read.saveOnStatusError))
        return out;
    QByteArray text;
    if (out.textToPc != ResultOk || !streamedText(link.answer, &text)) {
        // The device printed the report or sent no text: there is no file to write.
        if (out.result == ResultOk && out.textToPc != ResultOk) {
            // The refusal of 153 says why, with its own status bytes.
            out.result = out.textToPc;
            link.statusBytes = textToPcStatus;
        } else if (out.result == ResultOk) {
            out.result = ResultEmpty;
        }
        return out;
    }
    const quint16 saved = read.save(text);
    if (saved != ResultOk)
        out.result = saved;
    else
        out.saved = true;
    return out;
}
