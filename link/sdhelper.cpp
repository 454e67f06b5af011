/*
 * Turns device text held in memory into a UTF-8 text file. saveTextToFile settles the file name
 * first, asking through the caller's questions, then cuts the data at each CR LF, decodes the
 * pieces, skips those without a known marker and strips the marker from the rest. Lines of kind B
 * also go through formatOutputLine, which stretches them to the width given at construction.
 * formatDocHeader fits a title line to the same width; a width of 0 leaves the text of both
 * untouched.
 */
#include "link/sdhelper.h"

#include "link/filechooser.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {
const QString crlf = QStringLiteral("\r\n");

QString latin1Text(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}
}

CSdHelper::CSdHelper(int lineWidth) : m_lineWidth(lineWidth), m_decoder(latin1Text) {}

CSdHelper::~CSdHelper() = default;

QString CSdHelper::selectFile(const QString &folder, const Questions &questions)
{
    return questions.chooseFile(FileChooser().saveFileRequest(folder, QString(), FileType::text));
}

void CSdHelper::formatOutputLine(QString &line) const
{
    if (m_lineWidth <= 0 || line.isEmpty())
        return;
    formatOutputLine(line, m_lineWidth);
}

void CSdHelper::formatOutputLine(QString &line, int width)
{
    // Doubling comes before measuring, so the padding fits the doubled text. Two neighbouring
    // spaces become four, which the search for three below finds; a single space becomes two and
    // is passed over.
    line.replace(QLatin1Char(' '), QStringLiteral("  "));
    const bool hadCrLf = line.contains(crlf);
    if (hadCrLf)
        line.remove(crlf);
    const bool firstSpace = !line.isEmpty() && line.front() == QLatin1Char(' ');
    const bool lastSpace = !line.isEmpty() && line.back() == QLatin1Char(' ');
    if (firstSpace && lastSpace) {
        // A space at both ends means centred: spaces are added in turn, right side first, so an
        // odd one lands on the right.
        while (line.size() < width) {
            line.append(QLatin1Char(' '));
            if (line.size() < width)
                line.prepend(QLatin1Char(' '));
        }
    } else if (lastSpace) {
        if (line.size() < width)
            line.append(QString(width - line.size(), QLatin1Char(' ')));
    } else if (firstSpace) {
        if (line.size() < width)
            line.prepend(QString(width - line.size(), QLatin1Char(' ')));
    } else {
        // Two columns: the fill goes into the first gap. At width 10, "A  B" doubles to 6
        // characters and gets 4 more spaces between A and B.
        const int run = line.indexOf(QStringLiteral("   "));
        if (run >= 0 && line.size() < width)
            line.insert(run, QString(width - line.size(), QLatin1Char(' ')));
    }
    if (hadCrLf)
        line.append(crlf);
}

void CSdHelper::formatDocHeader(QString &text) const
{
    if (m_lineWidth <= 0 || text.isEmpty())
        return;
    text.remove(QStringLiteral(" (null)"));
    text.remove(crlf);
    text = QStringLiteral("=== ") + tr("Bon") + QLatin1Char(' ') + text + QLatin1Char(' ');
    // For "12" at width 20, with "Bon" untranslated, the text is 11 characters long here and gets
    // 9 equals signs; the CR LF is not counted.
    if (text.size() < m_lineWidth)
        text.append(QString(m_lineWidth - text.size(), QLatin1Char('=')));
    text.append(crlf);
}

int CSdHelper::saveTextToFile(const QByteArray &data, QString &fileName, const QString &folder,
                              const Questions &questions, const StatusSink &status)
{
    if (QFileInfo::exists(fileName)) {
        const int answer = questions.ask(Questions::Box::Question, tr("File location"),
                                         tr("File %1 already exists.\nDo you want to overwrite it?").arg(fileName),
                                         Prompts::Yes | Prompts::No, Prompts::Yes);
        if (answer != Prompts::Yes) {
            fileName = selectFile(folder, questions);
            if (fileName.isEmpty())
                return 201;
        }
    }

    QFile file(fileName);
    // Cleared before the open and copied right after it fails, so the number shown is not left
    // over from an earlier call.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const int error = errno;
        QString text =
            tr("Failed to open file %1 for writing").arg(fileName) + QStringLiteral(":\n") + QString::number(error);
        if (file.error() == QFileDevice::PermissionsError)
            text += QStringLiteral("\n\n") + tr("Try to select a different folder") + QLatin1Char('.');
        questions.warn(tr("File location"), text);
        return 211;
    }

    if (status)
        status(QStringLiteral("Reading file: ") + fileName);

    bool first = true;
    int start = 0;
    for (int end = data.indexOf("\r\n", start); end >= 0; end = data.indexOf("\r\n", start)) {
        QByteArray bytes = data.mid(start, end - start);
        start = end + 2;
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        // The line keeps its CR LF even when a NUL cut its text short.
        QString line = m_decoder(bytes) + crlf;
        // The marker's first occurrence must be at index 7: seven characters, then tab, kind, tab,
        // so the text to keep starts at 10.
        const auto markedAs = [&line](char kind) {
            const char marker[] = {'\t', kind, '\t', '\0'};
            return line.indexOf(QLatin1String(marker)) == 7;
        };
        if (markedAs('N') || markedAs('Q')) {
            line.remove(0, 10);
        } else if (markedAs('B')) {
            line.remove(0, 10);
            formatOutputLine(line);
        } else {
            continue;
        }
        QByteArray out = line.toUtf8();
        // The byte order mark goes before the first line kept, not the first one read; when no
        // line is kept the file stays empty.
        if (first)
            out.prepend("\xEF\xBB\xBF");
        first = false;
        file.write(out);
    }
    file.close();
    return 0;
}
