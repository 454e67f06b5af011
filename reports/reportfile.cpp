/*
 * Builds the full path of a report's text file from the folder, the device's data, the time and
 * the report kind, without touching the disk. The device texts and the kind pass through
 * safeFileNamePart, while the folder only has its slashes evened out.
 */
#include "reports/reportfile.h"

#include "catalogue/countries.h"
#include "catalogue/ecrfirmpars.h"
#include "link/sdhelper.h"

namespace rep {

namespace {

// Stops at the first NUL, so the filler after a short text stays out of the name; with no NUL the
// whole array counts.
QString upToNul(const QByteArray &bytes)
{
    const int nul = int(bytes.indexOf('\0'));
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

} // namespace

QString reportFileName(const QString &folder, const CEcrFirmPars *model, const QDateTime &now, const QString &kind)
{
    // A folder remembered with backslashes still names the same folder.
    QString name = folder;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty folder gets no slash, which would turn a relative name into one at the root.
    if (!name.isEmpty() && !name.endsWith(QLatin1Char('/')))
        name += QLatin1Char('/');
    if (model) {
        name += safeFileNamePart(upToNul(model->ident.devnum)) + QLatin1Char('_');
        name += safeFileNamePart(model->modelShortName()) + QLatin1Char('_');
        name += safeFileNamePart(countryFileCode(countryOfCode(upToNul(model->ident.devcountry).toInt())))
            + QLatin1Char('_');
    }
    name += now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    name += QLatin1Char('_') + safeFileNamePart(kind);
    name += QStringLiteral(".TXT");
    return name;
}

} // namespace rep
