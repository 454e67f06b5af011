/*
 * Moves a document between the table tabs, its files and the device. A file dialog builds a
 * ChooserRequest, puts it to the user through Questions, turns the chosen name into a ChosenFile
 * and notes its folder in the caller's DocFolders. Saving and exporting take the content from the
 * DocumentView and hand it to the store or the interchange writers. Opening and importing finish
 * reading the file before they touch the view, so a failed read leaves the tabs as they were. The
 * outcome of a run is reported after its progress dialog, if one was given, has been closed.
 */
#include "document/docsession.h"

#include "catalogue/windowcontext.h"
#include "document/wtablewidget.h"
#include "link/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>

namespace doc {

namespace {

// The tests run from cheap to costly: a name starting with two backslashes is refused before
// QFileInfo goes to the disk, so an unreachable share is not probed here. A folder that was
// deleted since it was stored fails isDir().
bool usableFolder(const QString &folder)
{
    // A Windows network path is never a start folder.
    return !folder.isEmpty() && !folder.startsWith(QLatin1String("\\\\")) && QFileInfo(folder).isDir();
}

QStringList sidePlaces(const DocFolders &f)
{
    // The two configured folders go in even when empty; the last used one is added when there is
    // one.
    QStringList l{f.xlsFileDir, f.datFileDir};
    if (!f.lastUsedDir.isEmpty())
        l << f.lastUsedDir;
    return l;
}

// The four choosers differ in their texts, filters, folder and mode.
ChooserRequest dialogSpec(QWidget *parent, const DocFolders &f, bool document, bool save)
{
    // Built from two switches: document picks the database texts and datFileDir, otherwise the
    // XML/CSV texts and xlsFileDir apply; save picks the mode and the button text. The file name
    // is left empty for the save dialogs to fill in.
    ChooserRequest s;
    s.parent = parent;
    s.kind = save ? ChooserRequest::SaveFile : ChooserRequest::OpenFile;
    if (document) {
        s.title = save ? MainWindowTexts::tr("Save Database") : MainWindowTexts::tr("Open Existing Database");
        s.filter = MainWindowTexts::tr("Database files (*.db)") + QStringLiteral(";;")
            + MainWindowTexts::tr("All files (*.*)");
        s.defaultSuffix = QStringLiteral("db");
        s.start = dialogStartFolder(f.datFileDir, f);
    } else {
        s.title = save ? MainWindowTexts::tr("Export") : MainWindowTexts::tr("Import");
        s.filter =
            MainWindowTexts::tr("XML files (*.xml)") + QStringLiteral(";;") + MainWindowTexts::tr("CSV files (*.csv)");
        s.defaultSuffix = QStringLiteral("xml");
        s.start = dialogStartFolder(f.xlsFileDir, f);
    }
    s.acceptText = save ? MainWindowTexts::tr("Save") : MainWindowTexts::tr("Open");
    s.rejectText = MainWindowTexts::tr("Cancel");
    s.fileLabel = MainWindowTexts::tr("File") + QLatin1Char(':');
    s.typeLabel = MainWindowTexts::tr("Files of type") + QLatin1Char(':');
    // Set for the saving choosers alone, where the name may be typed and its suffix has to agree
    // with the chosen type.
    s.suffixFollowsFilter = save;
    s.places = sidePlaces(f);
    return s;
}

// Notes the folder of an accepted file in two places: the slot passed as folder, which is a member
// of f, and f.lastUsedDir. A cancelled dialog or a name without a folder part changes neither, so
// a good start folder is not overwritten with an empty one.
ChosenFile remember(ChosenFile c, QString &folder, DocFolders &f)
{
    if (c.accepted && !c.folder.isEmpty()) {
        folder = c.folder;
        f.lastUsedDir = c.folder;
    }
    return c;
}

// Without a dialog the callback is an empty function. The lambda keeps the plain pointer, so the
// dialog must live until the import or export has returned.
InterchangeProgress progressOf(QProgressDialog *d, const QString &label)
{
    if (!d)
        return {};
    // reset() also clears a cancel left from an earlier use of the dialog, which would otherwise
    // stop this run at its first step.
    d->reset();
    d->setLabelText(label);
    d->show();
    return [d, label](int n, int total) {
        if (total > 0) {
            // The maximum lies one above the total because QProgressDialog resets itself on
            // reaching it. With 500 rows the range ends at 501, so row 500 does not end the
            // display early.
            d->setRange(0, total + 1);
            d->setValue(n);
            d->setLabelText(label + QStringLiteral(" %1 / %2").arg(n).arg(total));
        } else {
            d->setLabelText(label + QStringLiteral(" %1").arg(n));
        }
        // Events every few hundred rows keep Cancel alive without slowing large tables.
        if (n % 256 == 1)
            QCoreApplication::processEvents();
        // False once the user has cancelled. The flag can change when events are processed, that
        // is at n = 1, 257, 513 and so on.
        return !d->wasCanceled();
    };
}

} // namespace

// Tries the wanted folder, the last used one and the documents folder in that order. The home
// directory is the last resort and is returned without a check.
QString dialogStartFolder(const QString &folder, const DocFolders &f)
{
    if (usableFolder(folder))
        return folder;
    if (usableFolder(f.lastUsedDir))
        return f.lastUsedDir;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return usableFolder(documents) ? documents : QDir::homePath();
}

ChosenFile openDocFileDialog(QWidget *parent, DocFolders &f, const Questions &questions)
{
    return remember(acceptOpenDocument(questions.chooseFile(dialogSpec(parent, f, true, false))), f.datFileDir, f);
}

ChosenFile saveDocFileDialog(QWidget *parent, DocFolders &f, const QString &defaultName, const Questions &questions)
{
    // The proposed name is added after the common request is built, and the suffix is settled by
    // acceptSaveDocument once the user has answered.
    ChooserRequest s = dialogSpec(parent, f, true, true);
    s.fileName = defaultName;
    return remember(acceptSaveDocument(questions.chooseFile(s)), f.datFileDir, f);
}

ChosenFile exportFileDialog(QWidget *parent, DocFolders &f, const QString &defaultName, const Questions &questions)
{
    ChooserRequest s = dialogSpec(parent, f, false, true);
    s.fileName = defaultName;
    return remember(acceptExport(questions.chooseFile(s)), f.xlsFileDir, f);
}

ChosenFile importFileDialog(QWidget *parent, DocFolders &f, const Questions &questions)
{
    const QString name = questions.chooseFile(dialogSpec(parent, f, false, false));
    // A cancelled chooser gives an empty name. It returns a ChosenFile with accepted false before
    // the name reaches acceptImport, and the folders stay unchanged.
    if (name.isEmpty())
        return {};
    return remember(acceptImport(name), f.xlsFileDir, f);
}

QString saveDocumentFile(DocumentView &view, const QString &fileName, const std::optional<DeviceRecord> &device,
                         const Questions &questions, QProgressDialog *progress)
{
    PackedDocument data = view.collectPacked();
    // The device row must be in place before the check below, which also asks whether one will be
    // written.
    data.device = device;
    // Marks the tables that this save will write. A table without a value belongs to a tab that is
    // not shown; it is not the same as an empty table, which is written.
    std::array<bool, DocTableCount> written{};
    for (int i = 0; i < DocTableCount; ++i)
        written[i] = data.tables[i].has_value();
    // Tables of the file that were never shown here are not replaced unasked.
    const QStringList unread = unreadTablesOf(fileName, written, data.device.has_value());
    // No is the default answer, and anything but Yes leaves the file untouched and returns the
    // empty text.
    if (!unread.isEmpty()
        && questions.ask(Questions::Box::Question, messageTitle(),
                         MainWindowTexts::tr("Saving into %1 replaces these tables, which were not read from it; "
                                             "what they hold is lost:\n%2\n\nSave anyway?")
                             .arg(fileName, unread.join(QLatin1Char('\n'))),
                         Prompts::Yes | Prompts::No, Prompts::No)
            != Prompts::Yes)
        return QString();
    StoreProgress step;
    if (progress) {
        progress->reset();
        progress->setLabelText(MainWindowTexts::tr("Saving Document") + QStringLiteral(": ") + fileName);
        progress->show();
        // Reports true at each step, so a save is not stopped halfway by this callback; the events
        // are processed to keep the window painted.
        step = [progress](int n, int total) {
            progress->setRange(0, total);
            progress->setValue(n);
            QCoreApplication::processEvents();
            return true;
        };
    }
    const SaveResult r = saveDocument(fileName, data, step);
    // Closed before the messages, so that it does not stand over them.
    if (progress)
        progress->close();
    if (!r.ok) {
        questions.warn(messageTitle(), r.error);
        return QString();
    }
    if (!r.warnings.isEmpty())
        questions.inform(messageTitle(), r.warnings.join(QLatin1Char('\n')));
    return MainWindowTexts::tr("Document saved") + QStringLiteral(": ") + fileName;
}

LoadResult openDocumentFile(DocumentView &view, const QString &fileName, const LoadOptions &options,
                            const Questions &questions)
{
    LoadOptions packed = options;
    // Asks for the rows in packed form, whatever the caller's options say, because they are handed
    // on to the view as they are.
    packed.packedOnly = true;
    LoadResult r = openDocument(fileName, packed);
    if (!r.ok) {
        questions.inform(messageTitle(), r.error);
        return r;
    }
    if (!r.unreadTables.isEmpty())
        questions.inform(messageTitle(),
                         MainWindowTexts::tr("These tables of %1 were not read; their tabs stay empty:\n%2")
                             .arg(fileName, r.unreadTables.join(QLatin1Char('\n'))));
    // The rows go into the tabs (a copy kept here would hold them twice);
    // the caller gets the rest: the device row and the labels.
    LoadResult rest;
    // These members are copied out before r is moved into the view; after the move its content can
    // no longer be relied on.
    rest.ok = r.ok;
    rest.error = r.error;
    rest.data.device = r.data.device;
    rest.labels = r.labels;
    rest.labelsTouched = r.labelsTouched;
    rest.unreadTables = r.unreadTables;
    view.apply(std::move(r));
    return rest;
}

void newDocument(DocumentView &view, NewDocumentReaders *readers, bool identified, const QString &)
{
    // The tabs are emptied even when no read follows, as with no readers or a model that needs
    // none.
    view.clearAll();
    if (!readers)
        return;
    switch (newDocumentRead(identified, ModelTraits::of(view.context.model))) {
    case NewDocumentRead::Payments: readers->readPaymentsTbl(); break;
    case NewDocumentRead::Measures: readers->readMeasuresTbl(); break;
    case NewDocumentRead::AdditionalTaxes: readers->readAdditionalTaxesTbl(); break;
    case NewDocumentRead::None: break;
    }
}

bool exportTable(DocumentView &view, Interchange kind, int format, const QString &fileName, const DocTextCodec &codec,
                 const Questions &questions, QProgressDialog *progress)
{
    // Format 0, which the accept functions give for other names, ends here without a message and
    // before any file is touched.
    if (format != 1 && format != 2)
        return false;
    const InterchangeShape &s = interchangeShape(kind);
    const TextRows rows = view.texts(s.table);
    if (rows.isEmpty()) {
        questions.inform(messageTitle(), MainWindowTexts::tr(s.emptyMessage));
        return false;
    }
    const QStringList captions = view.captions(s.table, s.fields);
    const InterchangeProgress step = progressOf(progress, MainWindowTexts::tr("Exporting..."));
    const ExportResult r = format == 1 ? exportXml(kind, fileName, captions, rows, step)
                                       : exportCsv(kind, fileName, captions, rows, codec, step);
    // Closed on success, failure and cancel alike, before a message box can open.
    if (progress)
        progress->close();
    if (!r.error.isEmpty())
        questions.warn(messageTitle(), r.error);
    return r.ok;
}

bool importTable(DocumentView &view, Interchange kind, int format, const QString &fileName, const DocTextCodec &codec,
                 const QStringList &articlePatterns, const Questions &questions, QProgressDialog *progress)
{
    if (format != 1 && format != 2)
        return false;
    const InterchangeShape &s = interchangeShape(kind);
    // Without a tab there is nowhere to put the rows, so the file is not even opened.
    if (!view.shown(s.table))
        return false;
    ArticleCaptions a{view.captions(s.table, 24), articlePatterns};
    const InterchangeProgress step = progressOf(progress, MainWindowTexts::tr("Importing..."));
    // The whole file is read into r first. The old rows are deleted further down, after this has
    // succeeded, so a bad file or a cancel costs the user nothing.
    ImportResult r = format == 1 ? importXml(kind, fileName, a, step) : importCsv(kind, fileName, codec, a, step);
    if (progress)
        progress->close();
    if (!r.ok) {
        // A cancel was the user's own choice and needs no message.
        if (!r.cancelled)
            questions.inform(messageTitle(), r.error);
        return false;
    }
    view.delRows(s.table, true);
    view.setRows(s.table, std::move(r.rows));
    if (kind == Interchange::Articles && view.table(s.table))
        view.table(s.table)->resizeColumnToContents(1);
    if (!r.warning.isEmpty())
        questions.inform(messageTitle(), r.warning);
    return true;
}

} // namespace doc
