#pragma once
// The document area as the main window sees it: WTableWidget tables with
// their context menu, the in-memory store, and the bodies of the window's
// new/open/save/import/export commands over docsession.
#include "app/documenthooks.h"
#include "document/interchange/interchange.h"

class MainWindow;
class ShellState;

class WindowDocumentHooks : public DocumentHooks
{
public:
    void initDocumentDatabase() override;
    void closeDocumentDatabase() override;
    void newDocument(MainWindow &window) override;
    bool saveDocument(MainWindow &window) override;

    WTableWidget *makeTable(QWidget *page, doc::DocTable table) override;
    void setCustomAction(WTableWidget *table, int action, const QString &text) override;
    void hideProgramActions(WTableWidget *table) override;
    void hideSelectedActions(WTableWidget *table) override;
};

// Installs the hooks in the shell; before the first window.
void installWindowDocument(ShellState &shell);

namespace windowdoc {

// Every shown table's edits reach docIsChanged.
void watchChanges(MainWindow &window);
// The tab widget follows enable; the document actions follow what the
// current tab (MainWindow::currentTable) and the model allow.
void enableTabActions(MainWindow &window, bool enable);
void openDocument(MainWindow &window);
// With askName the slot's file name is forgotten first (Save As).
bool saveDocument(MainWindow &window, bool askName);
void importTable(MainWindow &window, doc::Interchange kind);
void exportTable(MainWindow &window, doc::Interchange kind);

} // namespace windowdoc
