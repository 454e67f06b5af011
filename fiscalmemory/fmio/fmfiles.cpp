/*
 * Builds output and companion file names, loads a dump as hex text, and lays out and saves report
 * text. The default names put the folder first, with forward slashes, then device texts passed
 * through safeFileNamePart; the path functions split a name at its last forward slash. Saving goes
 * row by row through fmReportRowText into a QSaveFile, which replaces the target only on commit,
 * so a stop or a failure before that leaves an older file in place.
 */
#include "fiscalmemory/fmio/fmfiles.h"

#include "catalogue/countries.h"
#include "catalogue/country.h"
#include "catalogue/ecrfirmpars.h"
#include "fiscalmemory/fmio/fmreadextexts.h"
#include "link/sdhelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {
constexpr qint64 kLargestDump = 256 * 1024 * 1024;
const QString kStamp = QStringLiteral("yyyyMMdd_HHmmss");
const QByteArray kCrLf = "\r\n";

QString upToNul(const QByteArray &bytes)
{
    const int nul = int(bytes.indexOf('\0'));
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

QString deviceIdentity(const CEcrFirmPars &model)
{
    // The filtered text decides, so a number that safeFileNamePart leaves empty gives way to the
    // next source. When all three are empty the device part of the name begins with its
    // underscore.
    for (const QByteArray *text : {&model.ident.devnum, &model.ident.fiscnum, &model.limits.bulstat}) {
        const QString part = safeFileNamePart(upToNul(*text));
        if (!part.isEmpty())
            return part;
    }
    return QString();
}

QString deviceParts(const CEcrFirmPars &model, bool withCountry)
{
    QString name =
        deviceIdentity(model) + QLatin1Char('_') + safeFileNamePart(model.modelShortName()) + QLatin1Char('_');
    if (withCountry) {
        bool ok = false;
        // A country text that is no number is looked up as code 0, and the underscore is added
        // either way.
        const int reported = upToNul(model.ident.devcountry).toInt(&ok);
        name += safeFileNamePart(countryFileCode(countryOfCode(ok ? reported : 0))) + QLatin1Char('_');
    }
    return name;
}

QString withSlashes(QString name)
{
    return name.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString openFailure(const QString &path, int error)
{
    QString text = FmReadExTexts::tr("Failed to open file %1 for writing").arg(path) + QStringLiteral(":\n")
        + QString::number(error);
    if (error == EIO)
        text += QStringLiteral("\n\n") + FmReadExTexts::tr("Try to select a different folder") + QLatin1Char('.');
    return text;
}
}

QString fmFolderPrefix(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

QString fmReadDefaultName(const QString &folder, const CEcrFirmPars *selected, const QDateTime &now)
{
    QString name = withSlashes(fmFolderPrefix(folder));
    if (selected)
        name += deviceParts(*selected, true);
    return name + QStringLiteral("FM_") + now.toString(kStamp);
}

QString fmReportsBaseName(const QString &folder, Country country, const CEcrFirmPars *selected, bool withCountry,
                          const QDateTime &now)
{
    QString name = withSlashes(fmFolderPrefix(folder));
    // Leaves before the stamp is added, so the same folder and device give the same name whatever
    // the time.
    if (country == Country::Romania)
        return name + (selected ? safeFileNamePart(upToNul(selected->ident.fiscnum)) : QStringLiteral("DevNo"));
    if (selected)
        name += deviceParts(*selected, withCountry);
    return name + QStringLiteral("FM_") + now.toString(kStamp) + QLatin1Char('_');
}

QString fmRomanianReportPath(const QString &baseName, const QString &reportName)
{
    // With no slash lastIndexOf gives -1, so left(0) is empty and mid(0) is the whole name. For
    // /out/123 and a report named Z the path is /out/Z/123.MF. Only the text is built; no folder
    // is created.
    const int slash = int(baseName.lastIndexOf(QLatin1Char('/')));
    return baseName.left(slash + 1) + safeFileNamePart(reportName) + QLatin1Char('/') + baseName.mid(slash + 1)
        + QStringLiteral(".MF");
}

QString fmAdditionalDataPath(const QString &dumpPath)
{
    const int slash = int(dumpPath.lastIndexOf(QLatin1Char('/')));
    const int dot = int(dumpPath.lastIndexOf(QLatin1Char('.')));
    const QString mark = QStringLiteral("_AdditionalLines");
    if (dot <= slash)
        return dumpPath + mark;
    return dumpPath.left(dot) + mark + dumpPath.mid(dot);
}

FmDumpFile readFmDump(const QString &path)
{
    FmDumpFile out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = file.errorString();
        return out;
    }
    if (file.size() > kLargestDump) {
        out.error = FmReadExTexts::tr("The file is larger than a fiscal memory.");
        return out;
    }
    // Set only past the size check, so an oversized dump has opened false along with its error. A
    // companion that fails later doesn't undo this; it only sets companionFailed.
    out.opened = true;
    out.image = file.readAll().toHex().toUpper();
    const QString companion = fmAdditionalDataPath(path);
    if (QFileInfo(companion).isFile()) {
        QFile extra(companion);
        if (extra.open(QIODevice::ReadOnly) && extra.size() <= kLargestDump)
            out.secondBlock = extra.readAll().toHex().toUpper();
        else
            out.companionFailed = true;
    }
    return out;
}

QString fmReportLineText(const QString &label, const QString &value, int width)
{
    if (label.isEmpty()) {
        const int pad = value.size() < width ? (width - int(value.size())) / 2 : 0;
        return QString(pad, QLatin1Char(' ')) + value;
    }
    // A negative field width makes arg pad on the right. For width 40 and a value of 8 characters
    // it is 8 - 39 = -31: the label fills 31 columns, then come the space and the value, 40 in
    // all. arg doesn't cut a label, so a longer one pushes the value past the width.
    return QStringLiteral("%1").arg(label, int(value.size()) - (width - 1)) + QLatin1Char(' ') + value;
}

QByteArray fmReportRowText(const FmTextRow &row, int width)
{
    const QByteArray rule = QByteArray(qMax(0, width), '=') + kCrLf;
    QByteArray out;
    if (!row.record.isEmpty())
        out += kCrLf + rule + row.record.toUtf8() + kCrLf;
    QString line;
    if (!row.type.isEmpty()) {
        line = row.type.leftJustified(width - 1 - int(row.data.size())) + QLatin1Char(' ') + row.data;
    } else {
        const int blanks = (width - int(row.data.size())) / 2;
        line = row.data + QString(qMax(0, blanks), QLatin1Char(' '));
    }
    // Converted only after padding, so the width counts characters of the QString and not UTF-8
    // bytes; letters that take several bytes don't shorten the padding.
    out += line.toUtf8() + kCrLf;
    if (!row.record.isEmpty())
        out += rule;
    return out;
}

QByteArray fmReportText(const QList<FmTextRow> &rows, int width)
{
    QByteArray out = "\xEF\xBB\xBF";
    for (const FmTextRow &row : rows)
        out += fmReportRowText(row, width);
    return out;
}

FmSaveResult saveFmReport(const QString &path, const QList<FmTextRow> &rows, int width,
                          const std::function<bool()> &stop)
{
    return saveFmReport(
        path, rows.size(), [&rows](qsizetype i) { return rows.at(i); }, width, stop);
}

FmSaveResult saveFmReport(const QString &path, qsizetype rowCount, const std::function<FmTextRow(qsizetype)> &rowAt,
                          int width, const std::function<bool()> &stop)
{
    FmSaveResult out;
    QSaveFile file(path);
    // Cleared so that a failure which sets no errno reports 0 and not a number left by an earlier
    // call.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        out.result = 211;
        out.errorNumber = errno;
        out.errorText = openFailure(path, errno);
        return out;
    }
    QByteArray chunk = "\xEF\xBB\xBF";
    bool failed = false;
    for (qsizetype i = 0; i < rowCount; ++i) {
        if (stop && stop()) {
            file.cancelWriting();
            out.result = 201;
            return out;
        }
        chunk += fmReportRowText(rowAt(i), width);
        // Rows gather until the chunk reaches 65536 bytes, so a long report isn't built whole in
        // memory before it is written.
        if (chunk.size() >= 1 << 16) {
            failed = file.write(chunk) != chunk.size();
            chunk.clear();
            if (failed)
                break;
        }
    }
    errno = 0;
    // The order matters: the rest of the text is written first, and commit runs only if every
    // write was complete. An empty chunk passes, as 0 bytes written equals its size, and a report
    // without rows still saves the byte-order mark.
    if (failed || file.write(chunk) != chunk.size() || !file.commit()) {
        out.result = 211;
        out.errorNumber = errno;
        out.errorText =
            FmReadExTexts::tr("Saving FM data from device failed.") + QStringLiteral("\n") + file.errorString();
        file.cancelWriting();
    }
    return out;
}
