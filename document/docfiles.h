#pragma once
// Names and formats of document and interchange files, and what a new
// document reads from the device: the decisions of the document's life
// cycle and file dialogs, without widgets.

#include "catalogue/modeltraits.h"

#include <QString>

namespace doc {

// Proposed document name: folder + "/" + identity + "_" + model + "_" + country + ".db".
// The identity is the device number, else the fiscal memory number.
QString defaultDocumentName(const QString &folder, const QString &devnum, const QString &fiscnum,
                            const QString &modelShortName, const QString &countryCode);
// Proposed export name: the device number, "_" and the tab's title when given.
QString defaultExportName(const QString &devnum, const QString &tabTitle);

struct ChosenFile
{
    bool accepted = false;
    QString fileName;
    QString folder; // "" when the name holds no "/"
    int format = 0; // 1 XML, 2 CSV, 0 other (interchange only)
};
ChosenFile acceptOpenDocument(const QString &name);
ChosenFile acceptSaveDocument(const QString &name); // ".db" when the name has no "."
ChosenFile acceptExport(const QString &name);       // ".xls" and format 0 for other names
ChosenFile acceptImport(const QString &name);

// The table a new document reads at once from an identified device, whose
// traits are of its row (ModelTraits::of).
enum class NewDocumentRead { None, Payments, Measures, AdditionalTaxes };
NewDocumentRead newDocumentRead(bool identified, ModelTraits model);

} // namespace doc
