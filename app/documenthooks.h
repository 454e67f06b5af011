#pragma once
// What the main window asks of the document area (the store, the table
// widget and its context menu). Until that area installs its own hooks in
// the shell's state the defaults keep an empty document: nothing is stored,
// plain tables are made.
#include <QString>

class MainWindow;
class ShellState;
class WTableWidget;
class QWidget;
namespace doc {
enum class DocTable : int;
}

class DocumentHooks
{
public:
    virtual ~DocumentHooks() = default;

    // Opens the empty in-memory document; closes and forgets its connection.
    virtual void initDocumentDatabase() {}
    virtual void closeDocumentDatabase() {}
    // Empties the shown tables for a new document.
    virtual void newDocument(MainWindow &) {}
    // Saves the document; false when it was not saved (cancelled or failed).
    virtual bool saveDocument(MainWindow &) { return false; }

    // The table of one form page; nullptr makes a plain WTableWidget.
    virtual WTableWidget *makeTable(QWidget *page, doc::DocTable table) { return nullptr; }
    virtual void setCustomAction(WTableWidget *, int action, const QString &text) {}
    virtual void hideProgramActions(WTableWidget *) {}
    virtual void hideSelectedActions(WTableWidget *) {}
};

// The hooks the shell holds (ShellState::setDocumentHooks), else the defaults.
DocumentHooks &documentHooks(const ShellState &shell);
