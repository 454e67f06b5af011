#pragma once
// A report the device sends to the PC as text instead of printing it: 153
// asks for the text, the report command then streams it as mode 1 lines,
// and the text is saved only when it came. The caller gives the report
// command and writes the file; this holds the order and the rules between.

#include "link/devicesession.h"

#include <QByteArray>

#include <functional>

struct ReportTextRead
{
    // The report command; it streams its text when 153 was accepted.
    DeviceRequest report;
    // The text (what followed the stream's start byte) into its file: 0 when written.
    std::function<quint16(const QByteArray &text)> save;
    // A report whose status bytes report an error (204) still saves its text.
    bool saveOnStatusError = true;
};

// On the open session, 153 and the report as two requests of one outcome:
// the report's; 153's refusal, with its status bytes, when the device
// printed the report; 223 when no line of text came; else the save's. A
// stop, a failed report, a refused 153 or a report without text writes
// nothing.
DeviceOutcome readReportText(DeviceSession &session, const ReportTextRead &read);
