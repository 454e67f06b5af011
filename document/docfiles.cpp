/*
 * Builds default names for documents and exports, and turns a name picked in a file dialog into a
 * ChosenFile holding name, folder and format. The accept functions share withFolder for the common
 * fields, then adjust the extension or format for their own case. A separate choice tells which
 * table to read for a new document, from the model's capabilities.
 */
#include "document/docfiles.h"

#include "catalogue/filenamepart.h"

#include <QDir>
#include <QRegularExpression>

namespace doc {

namespace {

// Splits at the last forward slash: "/a/b/x.db" gives folder "/a/b". Without a slash the folder
// stays as constructed.
ChosenFile withFolder(const QString &name, bool absolute)
{
    ChosenFile c;
    c.accepted = true;
    c.fileName = name;
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        c.folder = absolute ? QDir(name.left(slash)).absolutePath() : name.left(slash);
    return c;
}

bool endsWithLoose(const QString &name, const char *pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption)
        .match(name)
        .hasMatch();
}
} // namespace

QString defaultDocumentName(const QString &folder, const QString &devnum, const QString &fiscnum,
                            const QString &modelShortName, const QString &countryCode)
{
    // The fiscal number stands in only when the device number is empty.
    const QString identity = !devnum.isEmpty() ? devnum : fiscnum;
    return folder + QLatin1Char('/') + safeFileNamePart(identity) + QLatin1Char('_') + safeFileNamePart(modelShortName)
        + QLatin1Char('_') + safeFileNamePart(countryCode) + QStringLiteral(".db");
}

QString defaultExportName(const QString &devnum, const QString &tabTitle)
{
    QString n = safeFileNamePart(devnum);
    // The test is for null, so an empty but non-null title still adds the underscore.
    if (!tabTitle.isNull())
        n += QLatin1Char('_') + safeFileNamePart(tabTitle);
    return n;
}

ChosenFile acceptOpenDocument(const QString &name)
{
    if (name.isEmpty())
        return {};
    return withFolder(name, false);
}

ChosenFile acceptSaveDocument(const QString &name)
{
    if (name.isEmpty())
        return {};
    return withFolder(name.contains(QLatin1Char('.')) ? name : name + QStringLiteral(".db"), false);
}

ChosenFile acceptExport(const QString &name)
{
    if (name.isEmpty())
        return {};
    ChosenFile c = withFolder(name, true);
    if (endsWithLoose(name, ".xml$")) {
        c.format = 1;
    } else if (endsWithLoose(name, ".csv$")) {
        c.format = 2;
    } else {
        // Any other extension is kept and extended: "report.txt" becomes "report.txt.xls" with
        // format 0.
        QString n = name;
        if (!endsWithLoose(n, ".xls$"))
            n += QStringLiteral(".xls");
        n.replace(QLatin1Char('\\'), QLatin1Char('/'));
        c.fileName = n;
        c.format = 0;
    }
    return c;
}

ChosenFile acceptImport(const QString &name)
{
    ChosenFile c = withFolder(name, true);
    // Format codes match acceptExport: 1 XML, 2 CSV, 0 anything else, but the name stays unchanged
    // here.
    c.format = endsWithLoose(name, ".xml$") ? 1 : endsWithLoose(name, ".csv$") ? 2 : 0;
    return c;
}

// The first match wins, so a ticketing model that also has a measures table gets Payments.
NewDocumentRead newDocumentRead(bool identified, ModelTraits model)
{
    if (!identified)
        return NewDocumentRead::None;
    if (model.has(Capability::Ticketing))
        return NewDocumentRead::Payments;
    if (model.has(Capability::MeasuresTable))
        return NewDocumentRead::Measures;
    if (model.has(Capability::AdditionalTaxesTable))
        return NewDocumentRead::AdditionalTaxes;
    return NewDocumentRead::None;
}

} // namespace doc
