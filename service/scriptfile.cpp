/*
 * Turns script rows into an XML document and back, and recognises the keyword rows of a script.
 * Writing goes over the cells twice: first to learn whether one of them holds a character XML
 * cannot carry, then to build the text, because the mark on the root comes before the cells it
 * speaks for. Reading takes the mark from the root first and undoes the escapes cell by cell. Both
 * sides share the attribute names and the escape unit, so a change to either must still suit files
 * already written.
 */
#include "service/scriptfile.h"

#include <QBuffer>
#include <QIODevice>
#include <QXmlStreamReader>

namespace svc {

namespace {

const char *const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>";
// Indexed by ScriptColumn, so the order here must follow that enum: the cell of StatusColumn is
// written as Result.
const char *const attributeNames[ScriptColumns] = {"Command", "Data", "Comment", "Result"};
// The root's mark of a file whose cells are escaped.
const char *const escapedMark = "Escaped";
constexpr char16_t escapeUnit = u'%';

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool isSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// The length of the character at s[i] when XML can hold it, 0 when not.
int xmlCharAt(QStringView s, qsizetype i)
{
    const char16_t c = s[i].unicode();
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r' ? 1 : 0;
    if (c == 0xFFFE || c == 0xFFFF)
        return 0;
    if (!isSurrogate(c))
        return 1;
    // A high half counts only with its low half right behind it, and the two are then one
    // character of length 2. A low half met first, or a high half at the end of the text, gives 0.
    return isHighSurrogate(c) && i + 1 < s.size() && isLowSurrogate(s[i + 1].unicode()) ? 2 : 0;
}

bool needsEscapes(QStringView s)
{
    for (qsizetype i = 0; i < s.size();) {
        const int n = xmlCharAt(s, i);
        if (n == 0)
            return true;
        i += n;
    }
    return false;
}

const char16_t hexDigits[] = u"0123456789ABCDEF";

void appendEscape(QString &out, char16_t c)
{
    // The unit is cut into four groups of four bits, highest first: a lone 0xD83D becomes "%D83D"
    // through the indexes 13, 8, 3 and 13.
    const char16_t e[5] = {escapeUnit, hexDigits[c >> 12], hexDigits[(c >> 8) & 15], hexDigits[(c >> 4) & 15],
                           hexDigits[c & 15]};
    out.append(QStringView(e, 5));
}

// An attribute value as XML writes it; with `escaped`, also the characters
// XML cannot hold, and the escape itself.
void appendValue(QString &out, QStringView s, bool escaped)
{
    for (qsizetype i = 0; i < s.size();) {
        const char16_t c = s[i].unicode();
        const int n = xmlCharAt(s, i);
        // Without the escape of "%" itself, a cell of a marked file holding the typed text "%0041"
        // would come back as "A". In an unmarked file "%" is left alone, since nothing undoes it
        // there.
        if (n == 0 || (escaped && c == escapeUnit)) {
            appendEscape(out, c);
            ++i;
            continue;
        }
        switch (c) {
        case u'&': out.append(QLatin1String("&amp;")); break;
        case u'<': out.append(QLatin1String("&lt;")); break;
        case u'"': out.append(QLatin1String("&quot;")); break;
        // Kept from attribute-value normalisation, which makes them blanks.
        case u'\t': out.append(QLatin1String("&#x9;")); break;
        case u'\n': out.append(QLatin1String("&#xa;")); break;
        case u'\r': out.append(QLatin1String("&#xd;")); break;
        default: out.append(s.mid(i, n));
        }
        i += n;
    }
}

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// An escaped file's value back as the cell was; a "%" without four
// hexadecimal digits after it stays as it is.
void unescape(QStringView s, QString &out)
{
    out.clear();
    qsizetype from = 0;
    // The bound asks for four more units after the "%"; a shorter tail can hold no escape and is
    // copied by the last append.
    for (qsizetype i = s.indexOf(escapeUnit); i >= 0 && i + 4 < s.size(); i = s.indexOf(escapeUnit, i + 1)) {
        int value = 0;
        for (int k = 1; k <= 4 && value >= 0; ++k) {
            const int d = hexValue(s[i + k].unicode());
            value = d < 0 ? -1 : value * 16 + d;
        }
        // The search goes on one unit later and from stays, so this "%" is copied with the next
        // piece: "%%0025" gives "%%".
        if (value < 0)
            continue;
        out.append(s.mid(from, i - from));
        out.append(QChar(char16_t(value)));
        // Both step over the whole escape, so a decoded "%" is not searched again: in "a%0025b" i
        // goes from 1 to 5 and the next search starts at 6.
        from = i + 5;
        i += 4;
    }
    out.append(s.mid(from));
}

// The document written out in pieces of about this many units.
constexpr qsizetype chunkUnits = 1 << 16;

} // namespace

bool writeScriptFile(QIODevice &out, const doc::TextRows &rows)
{
    // One cell in need marks the whole file, and then "%" is escaped in every cell; the search
    // ends at the first one found.
    bool escaped = false;
    for (int r = 0; r < rows.size() && !escaped; ++r)
        for (int c = 0; c < ScriptColumns && !escaped; ++c)
            escaped = needsEscapes(rows.view(r, c));
    QString text;
    text.reserve(chunkUnits + 1024);
    bool written = true;
    // After one failed write, written stays false and no later piece goes out, though the text is
    // still cleared.
    const auto flush = [&] {
        written = written && out.write(text.toUtf8()) >= 0;
        text.clear();
    };
    text.append(QLatin1String(declaration));
    text.append(QLatin1String("<!DOCTYPE KTEST_ML>\n"));
    if (rows.isEmpty()) {
        text.append(QLatin1String(escaped ? "<Table Escaped=\"1\"/>\n" : "<Table/>\n"));
    } else {
        text.append(QLatin1String(escaped ? "<Table Escaped=\"1\">\n" : "<Table>\n"));
        for (int r = 0; r < rows.size() && written; ++r) {
            text.append(QLatin1String(" <Row"));
            for (int c = 0; c < ScriptColumns; ++c) {
                text.append(QLatin1Char(' '));
                text.append(QLatin1String(attributeNames[c]));
                text.append(QLatin1String("=\""));
                appendValue(text, rows.view(r, c), escaped);
                text.append(QLatin1Char('"'));
            }
            text.append(QLatin1String("/>\n"));
            // Checked only between rows, so a piece ends at a whole element and toUtf8 never meets
            // a surrogate pair cut in two. A long row can take the text past chunkUnits.
            if (text.size() >= chunkUnits)
                flush();
        }
        text.append(QLatin1String("</Table>\n"));
    }
    flush();
    return written;
}

QByteArray scriptFileBytes(const QVector<ScriptRow> &rows)
{
    doc::TextRows texts(ScriptColumns);
    texts.reserve(int(rows.size()));
    for (const ScriptRow &row : rows) {
        const QStringView cells[ScriptColumns] = {row.command, row.data, row.comment, row.result};
        texts.append(cells);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeScriptFile(buffer, texts);
    return buffer.data();
}

namespace {

// Everything a sequential device has to give, until it says there is no more.
QByteArray readToEnd(QIODevice &in)
{
    QByteArray all;
    for (;;) {
        // An empty piece can mean that nothing has come yet, so the wait decides: with -1 it has
        // no time limit, and only its false ends the read.
        const QByteArray piece = in.read(1 << 16);
        if (!piece.isEmpty())
            all += piece;
        else if (!in.waitForReadyRead(-1))
            return all;
    }
}

} // namespace

ScriptRead readScriptFile(QIODevice &in, doc::TextRows *rows, const std::function<bool(qint64)> &progress)
{
    // The XML reader takes a short read for the end of the document (it needs
    // four bytes to see the encoding, and a read that brings nothing yet ends
    // it): a pipe, or any sequential device, is read whole first.
    QBuffer whole;
    QIODevice *source = &in;
    if (in.isSequential()) {
        whole.setData(readToEnd(in));
        whole.open(QIODevice::ReadOnly);
        source = &whole;
    }
    QXmlStreamReader xml(source);
    xml.setNamespaceProcessing(false);
    if (!xml.readNextStartElement() || xml.qualifiedName() != QLatin1String("Table"))
        return ScriptRead::NotAScript;
    const bool escaped = xml.attributes().value(QLatin1String(escapedMark)) == QLatin1String("1");
    // Rows gather here first: an XML error after thousands of them must leave the caller's table
    // untouched.
    doc::TextRows found(ScriptColumns);
    // One buffer a column: the views in cells point into these until the row is appended, so the
    // columns must not share one.
    QString unescaped[ScriptColumns];
    bool stopped = false;
    int elements = 0;
    while (xml.readNextStartElement()) {
        if (xml.qualifiedName() == QLatin1String("Row")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            QStringView cells[ScriptColumns];
            for (int c = 0; c < ScriptColumns; ++c) {
                cells[c] = attributes.value(QLatin1String(attributeNames[c]));
                if (escaped && cells[c].contains(escapeUnit)) {
                    unescape(cells[c], unescaped[c]);
                    cells[c] = unescaped[c];
                }
            }
            if (!cells[CommandColumn].isEmpty() || !cells[DataColumn].isEmpty() || !cells[CommentColumn].isEmpty())
                found.append(cells);
        }
        // What a row holds inside it is not read.
        xml.skipCurrentElement();
        // Counts every child of the root, not only Row elements. For a sequential device the
        // position is that in the buffered copy, which is complete by now.
        if (++elements % 4096 == 0 && progress && !progress(source->pos())) {
            stopped = true;
            break;
        }
    }
    // The rest of the file must be sound too: what follows the root is read.
    while (!stopped && !xml.atEnd())
        xml.readNext();
    // readNextStartElement gives false both at the root's end and on an error, so the two are told
    // apart only here. A stopped read is not checked beyond its last element.
    if (!stopped && xml.hasError())
        return ScriptRead::NotAScript;
    rows->append(std::move(found));
    return stopped ? ScriptRead::Stopped : ScriptRead::Read;
}

QVector<ScriptRow> scriptTemplate()
{
    auto loop = [](const char *times) {
        return ScriptRow{
            QStringLiteral("START LOOP"), QLatin1String(times),
            QStringLiteral("Repeat %1 times all commands until next 'END LOOP' command").arg(QLatin1String(times)),
            QString()};
    };
    auto feed = [](const char *code, const char *how) {
        return ScriptRow{QLatin1String(code), QStringLiteral("1"),
                         QStringLiteral("1 Line feed (using %1 symbols)").arg(QLatin1String(how)), QString()};
    };
    auto delay = [](const char *ms) {
        return ScriptRow{QStringLiteral("DELAY"), QLatin1String(ms),
                         QStringLiteral("%1 milliseconds delay").arg(QLatin1String(ms)), QString()};
    };
    const ScriptRow end{QStringLiteral("END LOOP"), QString(), QString(), QString()};
    // The three loops send one command code in three notations, as 0x2C is 2 * 16 + 12 = 44.
    return {loop("2"), feed("44", "decimal"),       delay("400"), end,
            loop("4"), feed("0x2C", "hexadecimal"), delay("100"), end,
            loop("3"), feed("0x2c", "hexadecimal"), delay("200"), end};
}

ScriptKeyword scriptKeyword(const QString &command)
{
    const auto is = [&](const char *word) { return command.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (is("START LOOP"))
        return ScriptKeyword::StartLoop;
    if (is("END LOOP"))
        return ScriptKeyword::EndLoop;
    if (is("DELAY"))
        return ScriptKeyword::Delay;
    if (is("BREAK"))
        return ScriptKeyword::Break;
    return ScriptKeyword::None;
}

} // namespace svc
