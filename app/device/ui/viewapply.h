#pragma once
// The rule decisions applied to the window's widgets, so that the window's
// own views, limits, columns and editors come down to a few calls.

#include "app/device/viewrules.h"
#include "catalogue/deviceslot.h"

#include <QMap>
#include <functional>

class MainWindowFrame;
class QAction;
class QObject;
class QTabWidget;
class WTableWidget;
class QWidget;

namespace doc {
class DocumentView;
}

// Shows a slot (1-based) of the list as connected or not: on its tool button
// with up to five slots, else on combo item slot - 1, which connected or
// makeCurrent selects.
void updateDeviceSlotItem(const QList<CDeviceSlot> &slotList, int slot, bool connected, bool makeCurrent,
                          class QComboBox *modelCombo);

// Removes every tab, clears the indexes, runs pause, inserts the tab row and
// records each table's index (-1 without a tab). False, changing nothing,
// without slots. Captions are set untranslated here; the window's
// retranslation sets them in the current language afterwards.
bool applyTabRow(QTabWidget *tabs, QWidget *const pages[doc::DocTableCount], qint16 tabIndex[doc::DocTableCount],
                 const DeviceContext &in, const std::function<void()> &pause = {});
// The caption of a shown table's tab in the current language.
QString tabCaption(const TabSpec &tab);

// Enables, disables or removes each action from its menu. The Reports menu
// is set as its own rule says.
void applyActionDecisions(const DeviceContext &in, const MainWindowFrame &frame, bool enabled);

// Hides and shows columns of the tables that have a tab (tableOf gives null
// for the others) and sets the departments' headers of columns 2 and 4.
void applyNeededColumns(const DeviceContext &in, const std::function<WTableWidget *(doc::DocTable)> &tableOf);

// Widths and the editors of a shown table. Editors are children of owner and
// replace what the column (or row) had.
void applyColumnSetup(doc::DocTable table, WTableWidget *widget, const DeviceContext &in, doc::DocumentView *view,
                      QObject *owner);
void applyEditors(WTableWidget *widget, const QList<EditorSpec> &editors, doc::DocumentView *view, QObject *owner);

// The fixed row counts of operators, lines, taxes, payments and packings
// (nothing without a selected slot); lineCaption names the logo lines.
void applyRowLimits(const DeviceContext &in, doc::DocumentView &view, const std::function<QString(int)> &lineCaption);

// Tax letters into every tax editor, and the tax editor on the articles'
// column 5 and the departments' column 3; taxRowCaption rewrites a tax row's name.
void applyTaxLetters(const DeviceContext &in, doc::DocumentView &view, QObject *owner,
                     const std::function<void(int)> &taxRowCaption);
// The length editors and the logo lines' tool tip.
void applyNamesLimits(const DeviceContext &in, doc::DocumentView &view, QObject *owner);
