#pragma once
// The journal's upkeep: 209 tells how many Z-report and CMOS-error records
// and journal lines are still free (with the service mode and a special
// status), or fills one area until a given count is left free; 69 "5" tells
// the journal's free lines. Requests and the answers' fields; no link.

#include "journal/journalrequests.h"
#include "link/devicesession.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct DeviceContext;

namespace jrn::fill {

enum class Area { ZReports, CmosErrors, Lines };

// The free counts.
DeviceRequest freeCountsRequest();
// Fill the area until `count` records (lines) are left free; the device
// may stay busy the long wait meanwhile.
DeviceRequest fillRequest(Area area, const QString &count);

// The highest count each area takes on the device (the country's journal row).
using Limits = FillLimits;
Limits limits(const DeviceContext &device);
// Whether the device keeps journal lines in its answer and fills them (not
// Montenegro's).
bool linesOffered(const DeviceContext &device);

// The answer's fields: "I" service mode, "Z", "C", "E" the free counts, then
// the special status. A field the answer ends before stays empty (and so do
// the ones after it).
struct Answer
{
    std::optional<bool> serviceMode; // none: the answer held no field
    QString zReports, cmosErrors, lines;
    QString special;
    QString specialText; // the device error of the special status, on one line
};
Answer readAnswer(const QByteArray &data, const DeviceContext &device);

// 69 "5": the free lines as the device gives them.
DeviceRequest freeLinesRequest();
// The answer shown whole, up to a zero byte.
QString freeLinesText(const QByteArray &answer);

} // namespace jrn::fill
