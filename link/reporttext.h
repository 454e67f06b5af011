#pragma once
// A report the device sends to the PC as text instead of printing it: 153
// asks for the text, the report command then streams it as mode 1 lines,
// and the text is saved only when it came. The caller sends the report
// command and writes the file; this holds the order and the rules between.

#include <QByteArray>

#include <functional>

class ProgressSink;
class TextSink;
class WSerial;

struct ReportTextRead
{
    ProgressSink *bar = nullptr;     // 153's progress; the report's is the caller's
    TextSink *status = nullptr;
    // The report command, sent on the link (streaming when 153 was accepted).
    std::function<quint16(WSerial &link)> report;
    // The text (what followed the stream's start byte) into its file: 0 when written.
    std::function<quint16(const QByteArray &text)> save;
    // A report whose status bytes report an error (204) still saves its text.
    bool saveOnStatusError = true;
};

struct ReportTextOutcome
{
    quint16 result = 0;      // the report's; else 153's or 223 when no text came; else the save's
    quint16 textToPc = 0;    // 153's result
    bool saved = false;
};

// On an open link. A stop, a failed report, a refused 153 or a report
// without a line of text writes nothing, and the result says why.
ReportTextOutcome readReportText(WSerial &link, const ReportTextRead &read);
