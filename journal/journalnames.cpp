/*
 * Turns the device's identity, the user's folder and the time into the paths of a journal read, as
 * plain string work that leaves the disk alone. The device's country row picks one of three
 * layouts: Baltic, Romanian or the common one. journalPaths() takes the typed name for the Baltic
 * layout and builds the other two on proposedFileName(). exportPath() and copyPath() then derive
 * their names from the finished journal path, so they follow whatever file the journal went to.
 */
#include "journal/journalnames.h"

#include "catalogue/countries.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "journal/journalrequests.h"
#include "link/sdhelper.h"

namespace jrn {

namespace {

QString upToNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

QString safe(const QByteArray &deviceText)
{
    return safeFileNamePart(upToNul(deviceText));
}

// The two-letter code of the country the device reports; "" when none.
QString reportedCountry(const CEcrFirmPars &model)
{
    // Text that is no number becomes 0 in toInt(), so countryOfCode() is still asked; just an
    // empty field skips the lookup.
    const QString number = upToNul(model.ident.devcountry);
    return number.isEmpty() ? QString() : safeFileNamePart(countryFileCode(countryOfCode(number.toInt())));
}

bool baltic(const DeviceContext &device)
{
    return countryRow(device).branch == Branch::Baltic;
}

} // namespace

QString proposedFileName(const DeviceContext &device, const QDateTime &now)
{
    const CEcrFirmPars *model = device.model;
    QString name;
    if (baltic(device)) {
        name = now.toString(QStringLiteral("yyyyMMdd_HH-mm-ss")) + QLatin1Char('_');
        if (model) {
            const QString number = safe(model->ident.devnum);
            // An empty part drops its underscore as well, so the name holds no doubled separator.
            if (!number.isEmpty())
                name += number + QLatin1Char('_');
            name += safeFileNamePart(model->modelShortName()) + QLatin1Char('_');
            const QString code = reportedCountry(*model);
            if (!code.isEmpty())
                name += code + QLatin1Char('_');
        }
        return name + QStringLiteral("EJT");
    }
    if (countryRow(device).romanianFiles)
        return model ? safe(model->ident.fiscnum) : QString();
    if (model) {
        // The first filled field wins: device number, then fiscal number, then bulstat. With
        // number "AB12", short name "X1" and code "BG" the name starts "AB12_X1_BG_EJT_".
        QString who = safe(model->ident.devnum);
        if (who.isEmpty())
            who = safe(model->ident.fiscnum);
        if (who.isEmpty())
            who = safe(model->limits.bulstat);
        name = who + QLatin1Char('_') + safeFileNamePart(model->modelShortName()) + QLatin1Char('_');
        const QString code = reportedCountry(*model);
        if (!code.isEmpty())
            name += code + QLatin1Char('_');
    }
    return name + QStringLiteral("EJT_") + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

JournalPaths journalPaths(const DeviceContext &device, const QString &folder, const QString &typedName,
                          const QDateTime &now, const JournalRead &read)
{
    // A folder remembered with backslashes still names the same folder.
    QString base = folder;
    // The slashes are turned before the end is tested: "C:\j\" becomes "C:/j/" and gains no second
    // slash.
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    JournalPaths p;
    if (baltic(device)) {
        p.base = base + safeFileNamePart(typedName);
        p.journal = p.base + QStringLiteral(".txt");
        return p;
    }
    if (countryRow(device).romanianFiles) {
        // The range's own folder, the fiscal memory number the file's name.
        p.base = base + proposedFileName(device, now);
        p.folder = base + read.rangeName;
        p.journal = p.folder + QLatin1Char('/') + proposedFileName(device, now) + QStringLiteral(".JE");
        return p;
    }
    // Journal and digest share this base, time included, so the two files differ in the range part
    // alone.
    p.base = base + proposedFileName(device, now) + QLatin1Char('_');
    p.journal = p.base + read.rangeName + QStringLiteral(".txt");
    if (!read.digestName.isEmpty())
        p.digest = p.base + read.digestName + QStringLiteral(".txt");
    return p;
}

namespace {
// In the file's own name only: a folder that happens to hold ".txt" stays
// the same folder.
QString renamed(const QString &path, const QString &to)
{
    // Without a slash lastIndexOf() gives -1, so mid(0) takes the whole path and left(0) nothing.
    // "/a.txt/b.txt" becomes "/a.txt/b.csv".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    QString name = path.mid(slash + 1);
    return path.left(slash + 1) + name.replace(QStringLiteral(".txt"), to);
}
} // namespace

QString exportPath(const QString &journalPath)
{
    return renamed(journalPath, QStringLiteral(".csv"));
}

QString copyPath(const QString &journalPath)
{
    return renamed(journalPath, QStringLiteral("_.txt"));
}

} // namespace jrn
