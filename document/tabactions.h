#pragma once
// Which document actions the current tab allows (enableTabActions).

#include "document/doctable.h"

#include <optional>

namespace doc {

struct TabActions
{
    bool newRowDelSel = false;
    bool saveSaveAs = false;
    bool importExport = false; // articles
    bool importExportBuyers = false;
    bool importExportGprsParameters = false;
    bool readSel = false, progSel = false, readTbl = false, progTbl = false;
    bool progAllReadAll = false;
};

// current: the table of the current tab (none for a tab of no table);
// enable: the state the shell asks for; c: country, firm and current device.
TabActions tabActions(std::optional<DocTable> current, bool enable, const DeviceContext &c);

} // namespace doc
