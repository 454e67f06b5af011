// The window's document: the hooks the form and the window call, and the
// bodies of the document commands. The decisions live in document/; this
// file only picks the slot, the folders and the window's texts for them.
#include "app/windowdocument.h"
#include "link/ui/promptquestions.h"

#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "app/windowtransfer.h"
#include "catalogue/countries.h"
#include "catalogue/devicecodec.h"
#include "catalogue/windowcontext.h"
#include "document/cells.h"
#include "document/docsession.h"
#include "document/slotrecords.h"
#include "document/tabactions.h"
#include "document/wtablewidget.h"
#include "link/prompts.h"

#include <QAction>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// The device code page for the CSV files; Latin-1 while no slot names one.
class SlotTextCodec : public doc::DocTextCodec
{
public:
    // The codec is picked once, at construction, and is borrowed, not owned. Make a new object for
    // each import or export, since a later change of slot does not reach an existing one.
    explicit SlotTextCodec(ShellState &shell)
    {
        m_codec = shell.deviceContext().codec;
        if (!m_codec)
            m_codec = latin1DeviceCodec();
    }
    QByteArray fromUnicode(const QString &text) const override { return m_codec->fromUnicode(text); }
    QString toUnicode(const QByteArray &bytes) const override { return m_codec->toUnicode(bytes); }
    // 106 is the registered MIBenum of UTF-8, so other Unicode encodings do not count as Unicode
    // here.
    bool isUnicode() const override { return m_codec->mibEnum() == 106; }
    bool lineEndsAreBytes() const override { return m_codec->lineEndsAreBytes(); }

private:
    const DeviceCodec *m_codec;
};

// The reads a new document starts, through the window's table drivers.
class WindowReaders : public doc::NewDocumentReaders
{
public:
    // Keeps only a reference, so the transfer must outlive this object; newDocument below makes it
    // on the stack for one call.
    explicit WindowReaders(WindowTransfer &t) : m_transfer(t) {}
    void readPaymentsTbl() override { m_transfer.drivers.readTable(doc::DocTable::Payments); }
    void readMeasuresTbl() override { m_transfer.drivers.readTable(doc::DocTable::Measures); }
    void readAdditionalTaxesTbl() override { m_transfer.drivers.readTable(doc::DocTable::AdditionalTaxes); }

private:
    WindowTransfer &m_transfer;
};

// 1-based number of the document's slot: the selected one, else the first; 0 without slots.
int documentSlotNumber(const ShellState &shell)
{
    if (shell.deviceSlots().isEmpty())
        return 0;
    // The slot list is known not to be empty here, so falling back to 1 is valid. Callers subtract
    // one to index the list: number 1 is deviceSlots()[0].
    return shell.selectedDeviceSlot() ? shell.currentDeviceSlot() : 1;
}

// Returns a copy. The file dialogs work on that copy, and nothing reaches the settings until
// keepFolders is called, so a cancelled dialog leaves them as they were.
doc::DocFolders foldersOf(MainWindow &w)
{
    const GlobalFolders &f = w.settings().folders();
    return doc::DocFolders{f.datFileDir, f.xlsFileDir, f.lastUsedDir};
}

void keepFolders(MainWindow &w, const doc::DocFolders &f, int slotNumber)
{
    // The two structs list the same folders in different orders: last used, dat, xls here, but
    // dat, xls, last used in foldersOf. All are filled by position, so a swap would still compile
    // and quietly mix up the folders.
    w.settings().keepFolders(GlobalFolders{f.lastUsedDir, f.datFileDir, f.xlsFileDir});
    w.settings().saveDeviceSlot(slotNumber);
}

// The document commands get their view from here, so that bind() has run before they touch the
// tables.
WindowTransfer &boundView(MainWindow &w)
{
    WindowTransfer &t = w.tableTransfer();
    t.bind();
    return t;
}

// True means the caller may replace the document: either nothing was changed or the user said Yes.
// No is the default answer, so unsaved rows are not dropped by a careless key press.
bool discardAsked(MainWindow &w)
{
    if (!w.documentChanged())
        return true;
    return prompts()->question(w.shell().applicationName(),
                               MainWindowTexts::tr("Do you want to quit current document?"), Prompts::Yes | Prompts::No,
                               Prompts::No)
        == Prompts::Yes;
}

QStringList patternStrings(const QList<QRegularExpression> &patterns)
{
    // Only the pattern text is passed on. Options set on a QRegularExpression, such as case
    // insensitivity, are lost unless they are written inside the pattern.
    QStringList out;
    out.reserve(patterns.size());
    for (const QRegularExpression &p : patterns)
        out.append(p.pattern());
    return out;
}

} // namespace

void WindowDocumentHooks::initDocumentDatabase()
{
    // The doc:: prefix matters: without it the name would find this member function itself and
    // recurse.
    doc::initDocumentDatabase();
}

void WindowDocumentHooks::closeDocumentDatabase()
{
    doc::closeDocumentDatabase();
}

void WindowDocumentHooks::newDocument(MainWindow &w)
{
    w.WriteToLogFile(QStringLiteral("NewDocument"));
    // Connecting comes before the tables are filled, so filling them may report changes; that is
    // why the document is marked unchanged only near the end.
    windowdoc::watchChanges(w);
    WindowTransfer &t = boundView(w);
    const CDeviceSlot *slot = w.shell().selectedDeviceSlot();
    // Either number is enough to count as identified. Without a selected slot the flag is false
    // and the model name passed below is empty.
    const bool identified = slot && (!slot->model.ident.devnum.isEmpty() || !slot->model.ident.fiscnum.isEmpty());
    WindowReaders readers(t);
    doc::newDocument(t.view, &readers, identified, slot ? slot->model.modelName() : QString());
    // The hook may run before the frame exists; the document is then still made, and only the tab
    // and status bar steps are skipped.
    if (w.frame().isBuilt()) {
        w.frame().tabs()->setCurrentIndex(0);
        // "Document saved" or "opened" was about the document this one replaces.
        w.frame().statusBar()->clearMessage();
    }
    // A new document has no file: Save asks for one.
    w.setDocumentFile(QString());
    // Must follow the filling of the tables, and the title is set last, once the file name and the
    // changed state are settled.
    w.markDocumentUnchanged();
    w.SetProgramTitle();
}

bool WindowDocumentHooks::saveDocument(MainWindow &w)
{
    return windowdoc::saveDocument(w, false);
}

WTableWidget *WindowDocumentHooks::makeTable(QWidget *page, doc::DocTable table)
{
    return new WTableWidget(page, table);
}

void WindowDocumentHooks::setCustomAction(WTableWidget *table, int action, const QString &text)
{
    // The cast yields null for a null table too, so such a call does nothing. Numbers outside 1 to
    // 6 are ignored as well.
    auto *w = qobject_cast<WTableWidget *>(table);
    if (!w)
        return;
    switch (action) {
    case 1: w->setCustomAction1(text); break;
    case 2: w->setCustomAction2(text); break;
    case 3: w->setCustomAction3(text); break;
    case 4: w->setCustomAction4(text); break;
    case 5: w->setCustomAction5(text); break;
    case 6: w->setCustomAction6(text); break;
    default: break;
    }
}

void WindowDocumentHooks::hideProgramActions(WTableWidget *table)
{
    if (auto *w = qobject_cast<WTableWidget *>(table))
        w->hideProgramActions();
}

void WindowDocumentHooks::hideSelectedActions(WTableWidget *table)
{
    if (auto *w = qobject_cast<WTableWidget *>(table))
        w->hideSelectedActions();
}

void installWindowDocument(ShellState &shell)
{
    // Holds nothing of its own: every hook works on the window it is given.
    static WindowDocumentHooks hooks;
    // The shell is given a bare pointer, so the hooks object is static to stay valid after this
    // function returns.
    shell.setDocumentHooks(&hooks);
}

namespace windowdoc {

// Runs again for each new document. Qt::UniqueConnection keeps repeated calls from adding second
// connections, and it works only with member function pointers, so docIsChanged cannot be replaced
// by a lambda here. Tables that the pages do not have are skipped.
void watchChanges(MainWindow &w)
{
    for (int i = 0; i < doc::DocTableCount; ++i)
        if (WTableWidget *table = w.pages().table(doc::tableAt(i)))
            QObject::connect(table, &WTableWidget::cellChanged, &w, &MainWindow::docIsChanged, Qt::UniqueConnection);
}

void enableTabActions(MainWindow &w, bool enable)
{
    const MainWindowFrame &frame = w.frame();
    if (!frame.isBuilt())
        return;
    frame.tabs()->setEnabled(enable);
    // Which actions are allowed is decided by doc::tabActions from the current table, the enable
    // flag and the device context. The lines below only apply its answer, so a change of rule
    // belongs there.
    const doc::TabActions a = doc::tabActions(w.currentTable(), enable, w.shell().deviceContext());
    const auto set = [&frame](std::initializer_list<MenuAction> actions, bool on) {
        for (MenuAction action : actions)
            frame.action(action)->setEnabled(on);
    };
    using A = MenuAction;
    set({A::NewRow, A::DelSel}, a.newRowDelSel);
    set({A::Save, A::SaveAs}, a.saveSaveAs);
    set({A::Import, A::Export}, a.importExport);
    set({A::ImportBuyers, A::ExportBuyers}, a.importExportBuyers);
    set({A::ImportGprsParameters, A::ExportGprsParameters}, a.importExportGprsParameters);
    set({A::ReadSel}, a.readSel);
    set({A::ProgSel}, a.progSel);
    set({A::ReadTbl}, a.readTbl);
    set({A::ProgTbl}, a.progTbl);
    set({A::ProgAll, A::ReadAll}, a.progAllReadAll);
}

void openDocument(MainWindow &w)
{
    const int slotNumber = documentSlotNumber(w.shell());
    // The slot is checked first, so the user is not asked about discarding work when no file could
    // be opened anyway.
    if (slotNumber == 0 || !discardAsked(w))
        return;
    doc::DocFolders folders = foldersOf(w);
    const doc::ChosenFile chosen = doc::openDocFileDialog(&w, folders, promptQuestions());
    if (!chosen.accepted)
        return;
    // The folders are kept as soon as a file is chosen, even if loading it fails later; the file
    // name is kept only after a successful load.
    keepFolders(w, folders, slotNumber);

    enableTabActions(w, true);
    WindowTransfer &t = boundView(w);
    doc::LoadOptions options;
    options.shown = t.view.shownTables();
    options.hasDeviceSlots = true;
    // The captions follow the header-line count in force now, not the file's.
    options.lineCaption = [&shell = w.shell()](int n) { return doc::lineCaption(shell.deviceContext(), n); };
    // Reads captions 0 to 89, so fieldCaptions() must hold at least 90 entries.
    for (int n = 0; n < 90; ++n)
        options.fieldCaptions.append(w.fieldCaptions()[size_t(n)]);
    const CDeviceSlot &slot = w.shell().deviceSlots()[slotNumber - 1];
    // A model that gives no positive count gets 90, as many as the captions above: 0 becomes 90,
    // while 40 stays 40.
    options.paramCount = slot.model.sysParamCount > 0 ? slot.model.sysParamCount : 90;
    const doc::LoadResult loaded = doc::openDocumentFile(t.view, chosen.fileName, options, promptQuestions());
    // A file that could not be opened does not become the one Save writes.
    if (!loaded.ok)
        return;
    w.shell().deviceSlots()[slotNumber - 1].deviceFileName = chosen.fileName;
    w.settings().saveDeviceSlot(slotNumber);
    w.setDocumentFile(chosen.fileName);
    if (loaded.data.device) {
        ShellState &shell = w.shell();
        // The call works on a local copy of the current slot number, and the result goes back to
        // the shell through its setter. It also receives the whole slot list, so afterwards look a
        // slot up again by number instead of using the reference taken above.
        int current = shell.currentDeviceSlot();
        const QString warning = doc::takeOpenedDeviceRow(*loaded.data.device, shell.deviceSlots(), current);
        shell.setCurrentDeviceSlot(current);
        if (!warning.isEmpty())
            prompts()->information(w.shell().applicationName(), warning);
    }
    // The tabs now hold the file's rows.
    w.markDocumentUnchanged();
    w.frame().statusBar()->showMessage(MainWindowTexts::tr("Document opened") + QStringLiteral(": ") + chosen.fileName);
    w.frame().tabs()->setCurrentIndex(0);
    w.SetProgramTitle();
}

// Returns true only when the file was written. No slot, a cancelled dialog and a failed write all
// give false, and the document then stays marked as changed.
bool saveDocument(MainWindow &w, bool askName)
{
    const int slotNumber = documentSlotNumber(w.shell());
    if (slotNumber == 0)
        return false;
    CDeviceSlot &slot = w.shell().deviceSlots()[slotNumber - 1];
    // Save writes only into the document's own file; a new document (or
    // Save As) asks for a name, which the slot then remembers.
    if (askName || w.documentFile().isEmpty()) {
        doc::DocFolders folders = foldersOf(w);
        // Only a proposal for the dialog, put together from the start folder, the device's two
        // numbers, the short model name and the country code. The name that counts is the one the
        // dialog returns.
        const QString proposed = doc::defaultDocumentName(
            doc::dialogStartFolder(folders.datFileDir, folders), QString::fromLatin1(slot.model.ident.devnum),
            QString::fromLatin1(slot.model.ident.fiscnum), slot.model.modelShortName(),
            countryFileCode(slot.model.country));
        const doc::ChosenFile chosen = doc::saveDocFileDialog(&w, folders, proposed, promptQuestions());
        if (!chosen.accepted)
            return false;
        slot.deviceFileName = chosen.fileName;
        w.setDocumentFile(chosen.fileName);
        keepFolders(w, folders, slotNumber);
    }
    waitMs(100);
    WindowTransfer &t = boundView(w);
    const QString fileName = w.documentFile();
    // The returned text does two jobs: it is the message for the status bar, and when empty it
    // says that nothing was saved.
    const QString done = doc::saveDocumentFile(
        t.view, fileName, doc::deviceRowToSave(w.shell().deviceSlots(), w.shell().currentDeviceSlot()),
        promptQuestions(), w.progressDialog());
    if (done.isEmpty())
        return false;
    w.frame().statusBar()->showMessage(done);
    // What is in the file is no longer unsaved work.
    w.markDocumentUnchanged();
    return true;
}

void importTable(MainWindow &w, doc::Interchange kind)
{
    const int slotNumber = documentSlotNumber(w.shell());
    if (slotNumber == 0)
        return;
    doc::DocFolders folders = foldersOf(w);
    const doc::ChosenFile chosen = doc::importFileDialog(&w, folders, promptQuestions());
    if (!chosen.accepted)
        return;
    // The slot remembers the chosen file before the import runs, so the name and folders are kept
    // even when the import fails.
    w.shell().deviceSlots()[slotNumber - 1].xlsFileName = chosen.fileName;
    keepFolders(w, folders, slotNumber);
    WindowTransfer &t = boundView(w);
    const SlotTextCodec codec(w.shell());
    w.updateActions(false, false);
    // The result is stored rather than tested at once, so that the actions are enabled again after
    // a failed import too.
    const bool imported =
        doc::importTable(t.view, kind, chosen.format, chosen.fileName, codec,
                         patternStrings(w.articleCaptionPatterns()), promptQuestions(), w.progressDialog());
    w.updateActions(true, false);
    // Imported rows are unsaved work, so the document is marked as changed here without relying on
    // the tables' cellChanged signals. A failed import does not set the mark at this point.
    if (imported)
        w.docIsChanged();
}

void exportTable(MainWindow &w, doc::Interchange kind)
{
    const int slotNumber = documentSlotNumber(w.shell());
    if (slotNumber == 0)
        return;
    // Binding comes before the emptiness test, which already reads the view.
    WindowTransfer &t = boundView(w);
    const doc::DocTable table = doc::interchangeShape(kind).table;
    // An empty table is said at once; no file name is asked for.
    if (!t.view.shown(table) || t.view.table(table)->rowCount() == 0) {
        // The message comes from the shape of the interchange kind and is translated at run time,
        // so its source text must be marked for translation where it is defined.
        prompts()->information(w.shell().applicationName(),
                               MainWindowTexts::tr(doc::interchangeShape(kind).emptyMessage));
        return;
    }
    // A table without a tab gives a negative index; the title is then empty and the proposed name
    // has only the device number to go on.
    const int tab = t.view.tabIndex(table);
    const QString title = tab >= 0 ? w.frame().tabs()->tabText(tab) : QString();
    CDeviceSlot &slot = w.shell().deviceSlots()[slotNumber - 1];
    doc::DocFolders folders = foldersOf(w);
    const doc::ChosenFile chosen = doc::exportFileDialog(
        &w, folders, doc::defaultExportName(QString::fromLatin1(slot.model.ident.devnum), title), promptQuestions());
    if (!chosen.accepted)
        return;
    slot.xlsFileName = chosen.fileName;
    keepFolders(w, folders, slotNumber);
    const SlotTextCodec codec(w.shell());
    w.updateActions(false, false);
    // Exporting does not touch the changed mark: the rows are in the exported file, but the
    // document's own file may still lack them.
    doc::exportTable(t.view, kind, chosen.format, chosen.fileName, codec, promptQuestions(), w.progressDialog());
    w.updateActions(true, false);
}

} // namespace windowdoc
