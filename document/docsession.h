#pragma once
// The document's life cycle on the tabs: file dialogs, save, open, new
// document, import and export, with the real outcome shown to the user.
// Message boxes and file choosers are asked through the questions the
// caller gives (link/questions.h); none given: nothing is chosen, and a
// question counts as declined.

#include "document/docfiles.h"
#include "document/documentview.h"
#include "document/interchange/interchange.h"
#include "document/store/docstore.h"
#include "link/prompts.h"

#include <QList>
#include <QUrl>

class QWidget;
class QProgressDialog;

namespace doc {

struct DocFolders
{
    QString datFileDir;  // "Dir/DatFile"
    QString xlsFileDir;  // "Dir/XlsFile"
    QString lastUsedDir; // "LastUsedDir"
};

// Where a file dialog of that folder starts: the folder itself, else the last
// used folder, else the user's documents folder (never a network path or "/").
QString dialogStartFolder(const QString &folder, const DocFolders &folders);

// On acceptance the folders are updated; the caller stores the file name in
// the slot ("DeviceFileName" or "xlsFileName") and writes the settings.
ChosenFile openDocFileDialog(QWidget *parent, DocFolders &folders, const Questions &questions);
ChosenFile saveDocFileDialog(QWidget *parent, DocFolders &folders, const QString &defaultName,
                             const Questions &questions);
ChosenFile exportFileDialog(QWidget *parent, DocFolders &folders, const QString &defaultName,
                            const Questions &questions);
ChosenFile importFileDialog(QWidget *parent, DocFolders &folders, const Questions &questions);

// Saves the shown tabs and the device row; shows failures and collisions.
// Returns the status-bar text, "" when nothing was saved.
QString saveDocumentFile(DocumentView &view, const QString &fileName, const std::optional<DeviceRecord> &device,
                         const Questions &questions, QProgressDialog *progress = nullptr);
// Opens a document into the shown tabs (the tabs stay as they were when the
// file cannot be opened). The caller applies the device row (adoptStoredDevice);
// the tables of the result are empty, their rows are in the tabs.
LoadResult openDocumentFile(DocumentView &view, const QString &fileName, const LoadOptions &options,
                            const Questions &questions);

// The device reads that a new document starts for some models.
class NewDocumentReaders
{
public:
    virtual ~NewDocumentReaders() = default;
    virtual void readPaymentsTbl() = 0;
    virtual void readMeasuresTbl() = 0;
    virtual void readAdditionalTaxesTbl() = 0;
};
// Empties every shown table and runs the read the model needs: the model of
// the view's context, whose capabilities decide it (modelName, its names, is
// no longer read).
void newDocument(DocumentView &view, NewDocumentReaders *readers, bool identified, const QString &modelName);

// Interchange of one table through the chosen format (1 XML, 2 CSV; others do nothing).
bool exportTable(DocumentView &view, Interchange kind, int format, const QString &fileName, const DocTextCodec &codec,
                 const Questions &questions, QProgressDialog *progress = nullptr);
bool importTable(DocumentView &view, Interchange kind, int format, const QString &fileName, const DocTextCodec &codec,
                 const QStringList &articlePatterns, const Questions &questions, QProgressDialog *progress = nullptr);

} // namespace doc
