/*
 * Builds the viewer's text output and writes it to disk. Card history rows are padded to the line
 * width, table and report rows become UTF-8 bytes behind a byte order mark, and plWriteFile stores
 * such bytes, returning an error number that plOpenFailureText can put into a message. The
 * remaining helpers derive a default file name and the folder of a chosen path.
 */
#include "journal/pl/plviewertext.h"

#include "journal/pl/pltexts.h"
#include "link/sdhelper.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {
const QByteArray kByteOrderMark = "\xEF\xBB\xBF";
}

// Text already as long as the line comes back uncut. After a colon the blanks push the value to
// the right edge: "STATUS:OK" at width 20 gets 11 blanks between colon and value. Without a colon
// they go in front.
QString plPadToLineWidth(const QString &text, bool afterColon, int width)
{
    if (width <= 0)
        return QString();
    const int n = width - int(text.size());
    if (n <= 0)
        return text;
    if (afterColon) {
        QString out = text;
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        out.insert(colon < 0 ? 0 : colon + 1, QString(n, QLatin1Char(' ')));
        return out;
    }
    // An odd blank goes to the right: 5 blanks split into 2 and 3.
    const int h = n / 2;
    return QString(h, QLatin1Char(' ')) + text + QString(n - h, QLatin1Char(' '));
}

QStringList plCardHistory(const EjtEcrEntryPL &entry, int width)
{
    // At least 20 dashes, lengthened to the width on wider lines.
    QString separator = QStringLiteral("--------------------");
    if (separator.size() < width)
        separator += QString(width - separator.size(), QLatin1Char('-'));
    QStringList rows;
    const auto centred = [&rows, width](const QString &text) { rows << plPadToLineWidth(text, false, width); };
    // Padding goes in at the first colon, the one added here as long as the label has none, so
    // colons inside the value stay untouched.
    const auto value = [&rows, width](const QString &label, const QString &text) {
        rows << plPadToLineWidth(label + QLatin1Char(':') + text, true, width);
    };
    centred(QStringLiteral("H I S T O R I A  K A R T  K O P I I"));
    centred(QStringLiteral("E L E K T R O N I C Z N E J"));
    centred(separator);
    centred(QStringLiteral("DLA KASY O NUMERZE UNIKATOWYM"));
    centred(entry.ecrId);
    for (const EjtCardRecordPL &card : entry.cards) {
        centred(separator);
        value(PlViewerTexts::tr("CARD NUMBER"), card.cardNo);
        value(PlViewerTexts::tr("ECR ID NO"), card.ecrId);
        value(PlViewerTexts::tr("FROM REPORT"), card.firstReportNo);
        value(PlViewerTexts::tr("TO REPORT"), card.lastReportNo);
        value(PlViewerTexts::tr("FROM DATE"), card.firstDate);
        value(PlViewerTexts::tr("TO DATE"), card.lastDate);
        value(QStringLiteral("CID"), card.cid);
        value(PlViewerTexts::tr("STATUS"), card.status);
        value(PlViewerTexts::tr("TURNOVER"), card.turnover);
    }
    return rows;
}

QString plDefaultReportFileName(const QString &folder, const EjtCardRecordPL &card, const QDateTime &now)
{
    QString name = folder;
    // Either kind of slash counts as a separator already there; an empty folder leaves a bare file
    // name.
    if (!name.isEmpty() && !name.endsWith(QLatin1Char('/')) && !name.endsWith(QLatin1Char('\\')))
        name += QLatin1Char('/');
    name += safeFileNamePart(card.ecrId) + QLatin1Char('_') + safeFileNamePart(card.cardNo)
        + QStringLiteral("_Selvan M_PL_") + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    return name.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString plFolderOfChosen(const QString &path, const QString &current)
{
    // A backslash is looked for only when the path has no forward slash.
    qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        cut = path.lastIndexOf(QLatin1Char('\\'));
    if (cut < 0)
        return current;
    // A file directly under the root, such as "/a.txt", leaves nothing before the cut, so the root
    // itself is put in.
    return QDir(path.left(cut).isEmpty() ? QStringLiteral("/") : path.left(cut)).absolutePath();
}

QByteArray plTableText(const QStringList &rows)
{
    QByteArray out = kByteOrderMark;
    for (const QString &row : rows)
        out += row.toUtf8() + '\n';
    return out;
}

bool plReportText(const QList<PlReportRow> &rows, int width, QByteArray *out, const std::function<bool()> &stop)
{
    const QByteArray rule = QByteArray(qMax(0, width), '=') + "\r\n";
    // Collected locally and handed over only at the end: when stop ends the loop, *out keeps what
    // it had.
    QByteArray text = kByteOrderMark;
    for (const PlReportRow &row : rows) {
        if (stop && stop())
            return false;
        if (!row.name.isEmpty())
            text += '\n' + rule + row.name.toUtf8() + '\n';
        const int blanks = (width - int(row.text.size())) / 2;
        text += (row.text + QString(qMax(0, blanks), QLatin1Char(' '))).toUtf8() + "\r\n";
        if (!row.name.isEmpty())
            text += rule;
    }
    *out = text;
    return true;
}

// Returns 0 on success, otherwise errno, or -1 when the failure left none. QSaveFile writes to a
// temporary file and replaces the target only on commit, so a failed write keeps the old file.
int plWriteFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Cleared first, so a value left by an earlier call isn't reported as this failure.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return errno ? errno : -1;
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        // Read before cancelWriting, whose own system calls could change errno.
        const int error = errno ? errno : -1;
        file.cancelWriting();
        return error;
    }
    return 0;
}

QString plOpenFailureText(const QString &path, int error)
{
    // The error number is formatted in a separate string, so a "%1" inside the path isn't replaced
    // by it.
    QString text = PlViewerTexts::tr("Failed to open file %1 for writing").arg(path)
        + QStringLiteral(":%1%2").arg(QStringLiteral("\n")).arg(error);
    if (error == EIO)
        text += QStringLiteral("\n\n") + PlViewerTexts::tr("Try to select a different folder") + QLatin1Char('.');
    return text;
}
