#pragma once
// The document file: an SQLite database with the table `device` and one table
// per document table (names and columns are what stored files and peers use).
//
// Saving writes every given table and the device row in one transaction into
// a new file beside the target (a copy of the old file, so tables of absent
// tabs survive) and replaces the target only after the commit: a failure
// leaves the old file as it was.

#include "document/document.h"
#include "document/textrows.h"

#include <functional>

namespace doc {

struct SaveResult
{
    bool ok = false;
    QString error;        // the first failure, shown to the user
    QStringList warnings; // rows that shared a key; the later one was kept
};

// Called once per table written (step, total); returning false cancels
// the save, which then leaves the old file untouched.
using StoreProgress = std::function<bool(int step, int total)>;

SaveResult saveDocument(const QString &fileName, const DocumentData &data, const StoreProgress &progress = {});

// A row whose cells did not come from the device (doc::Unread), by the text
// of its first column. They travel in the program's own table of the file,
// which other readers ignore: what was not read stays unwritten after Open.
struct UnreadRow
{
    QString key;
    int why = 0;
    bool operator==(const UnreadRow &o) const { return key == o.key && why == o.why; }
};
using UnreadRows = std::array<QVector<UnreadRow>, DocTableCount>;

// The document as the tabs hold it: packed rows.
struct PackedDocument
{
    std::optional<DeviceRecord> device;
    std::array<std::optional<TextRows>, DocTableCount> tables; // absent: tab not shown
    UnreadRows unread;                                         // of the tables present
};
SaveResult saveDocument(const QString &fileName, const PackedDocument &data, const StoreProgress &progress = {});

struct LoadOptions
{
    // Tables whose tab is shown; the others are not read (they stay absent).
    std::array<bool, DocTableCount> shown{};
    // Without device slotIds the parameters tab is left as it is.
    bool hasDeviceSlots = true;
    // Built-in parameter captions for numbers 1..90 (index n - 1) and the
    // model's parameter count, for parameters stored without a name.
    QStringList fieldCaptions;
    int paramCount = 90;
    // Caption of header/footer line n of the lines tab.
    std::function<QString(int)> lineCaption;
    // The rows only packed (LoadResult::packed), as the tabs take them.
    bool packedOnly = false;
};

struct LoadResult
{
    bool ok = false; // the file could be opened
    QString error;
    DocumentData data; // every shown table present (empty when the file lacks it)
    // With packedOnly the shown tables are here instead of in data.
    std::array<std::optional<TextRows>, DocTableCount> packed;
    UnreadRows unread;                               // of the shown tables; none in a file without the marks
    LabelLists labels;                               // rebuilt from the loaded tables
    std::array<bool, DocTableCount> labelsTouched{}; // lists of these tables were rebuilt
    // Objects under our table names that were not read (not a table, or a
    // table of other columns), one text each; their tabs load empty.
    QStringList unreadTables;
};

LoadResult openDocument(const QString &fileName, const LoadOptions &options);

// What saving these tables (and the device row) into an existing file would
// replace unread: the texts of LoadResult::unreadTables. "" for a new file.
QStringList unreadTablesOf(const QString &fileName, const std::array<bool, DocTableCount> &tables, bool device);

// The schema of one table as written by the saver (for tools and tests).
QString createStatement(DocTable t);
QString deviceCreateStatement();

// The default connection of the main window (named ":memory:", closed).
bool initDocumentDatabase();
void closeDocumentDatabase();

// Which device slot takes a stored device row, and whether it is overwritten.
struct SlotIdentity
{
    QString idPattern;       // the model's identification pattern, may be empty
    bool identified = false; // devnum or fiscnum known from the device
    int modelType = 0;
    int country = 0;
};
struct DeviceAdoption
{
    int slot = -1;          // 0-based slot that becomes current; -1 without slotIds
    bool overwrite = false; // copy the stored row into that slot's record
    QString warning;        // the file was made for another model
};
// currentSlot is 1-based (0 or out of range: none selected). An identified
// device keeps its own record; the file's row only names the slot otherwise.
DeviceAdoption adoptStoredDevice(const DeviceRecord &stored, int currentSlot, const QVector<SlotIdentity> &slotIds);

} // namespace doc
