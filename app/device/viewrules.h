#pragma once
// What the main window shows for the country, edition and selected device
// model: actions, tabs, columns, rows and cell editors. Each rule
// table is one decision over the DeviceContext; appdevice_ui applies them to
// widgets.

#include "catalogue/devicecontext.h"
#include "document/doccolumns.h"
#include "document/doctable.h"
#include "document/editors/celleditor.h"
#include "forms/menuactions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CEcrFirmPars;

// ---- Device slot buttons ----

// Up to five slots get tool buttons of their own, more share the model combo.
constexpr int maxSlotButtons = 5;
inline bool slotButtonsMode(int slotCount)
{
    return slotCount <= maxSlotButtons;
}
// Buttons show their text under the icon (else the icon only).
bool slotTextUnderIcon(int firm, int slotCount);
// The slot's picture: connected or not; empty without a model code.
QString slotPicture(const CEcrFirmPars &model, bool connected);

// ---- Actions ----

enum class ActionState { Follows, Enabled, Disabled, Removed };
// Removed takes the action out of its menu (menuOf); Follows enables it as
// the window's state says.
struct ActionDecision
{
    MenuAction action;
    ActionState state;
};
// In the order the rules apply, an action at most once; empty without slots.
QList<ActionDecision> actionDecisions(const DeviceContext &in);
bool reportsMenuEnabled(const DeviceContext &in);
// The printer display dialog needs a selected printer.
bool printerDisplayAllowed(const DeviceContext &in);
enum class JournalReader { Ethiopia, Bulgaria, General };
JournalReader journalReader(const DeviceContext &in);

// ---- Tabs ----

struct TabSpec
{
    doc::DocTable table;
    const char *caption; // the window's "MainWindow" context
    QString icon;        // empty: no icon
};
QList<TabSpec> tabRow(const DeviceContext &in);

// Context-menu actions and connections of a shown table.
struct TableWiring
{
    // The table menu's custom actions, numbered as the table widget's.
    enum CustomAction : int {
        DeleteSelected = 1,
        ChangePrice,
        DeleteRoutes,
        DeleteStations,
        ArticleImage,
        InitCurrencies,
    };
    bool newRowDisabled = false;
    bool readSelDisabled = false;
    bool progSelDisabled = false;
    bool newRowConnected = false;           // "New Row" to newRow()
    QList<QPair<int, const char *>> custom; // custom action number -> slot
};
TableWiring tableWiring(doc::DocTable table, const DeviceContext &in);
bool operatorPasswordsShown(const DeviceContext &in);
bool checkBarcodesShown(const DeviceContext &in);

// ---- Columns ----

struct ColumnChange
{
    doc::DocTable table;
    int column;
    bool shown;
};
// Country rules, then the common ones; empty without slots. The caller skips
// tables without a tab.
QList<ColumnChange> neededColumns(const DeviceContext &in);
// Source text of the departments' column 4 header ("MainWindow" context).
const char *deptsLinkHeader(const DeviceContext &in);

// ---- Rows ----

struct RowTargets
{
    int opers = 0;
    int lines = 0;
    int taxes = 0;
    int payments = 0;
    int packings = 50;
    int paymentEditColumn = doc::PaymentCol::Value;
    int firstEditablePaymentRow = 1;
};
// Null when no slot is selected.
std::optional<RowTargets> rowTargets(const DeviceContext &in);
// Name of an added tax row; empty for an editable first tax group.
QString addedTaxRowName(const DeviceContext &in, int row);

// ---- Widths and cell editors ----

using doc::EditorKind;
// An editor of one column (or, with a row, of a whole row) of a document table.
struct EditorSpec : doc::CellEditor
{
    doc::DocTable table = doc::DocTable::Params;
    int column = -1; // -1 with a row editor
    int row = -1;    // a row editor over every column

    bool operator==(const EditorSpec &o) const;
};
struct ColumnWidth
{
    int column;
    int width;
};
QList<ColumnWidth> columnWidths(doc::DocTable table, const DeviceContext &in);
QList<EditorSpec> columnEditors(doc::DocTable table, const DeviceContext &in);
bool buyersResizeToContents(const DeviceContext &in);

// Editors limited to the device's lengths; empty when no slot is selected.
QList<EditorSpec> nameLimitEditors(doc::DocTable table, const DeviceContext &in);
// The logo lines' tool tip of a Bulgarian "_EUR" device; null otherwise.
std::optional<QString> linesToolTip(const DeviceContext &in);
// The tax letters of the selected (else first) slot's model.
QStringList taxLetters(const DeviceContext &in);
bool articlesTaxEditor(const DeviceContext &in);
