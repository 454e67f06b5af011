#include "document/interchange/interchange.h"

#include "catalogue/windowcontext.h"
#include "document/doccolumns.h"
#include "document/textrows.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <vector>

namespace doc {

namespace {

// In Interchange order; the columns come from the tables' column lists.
const InterchangeShape shapes[] = {
    {DocTable::Articles, "LEDVAR_PLUS", QT_TRANSLATE_NOOP("MainWindow", "PLU codes Table is empty."), 0,
     ArticleCol::DeviceKey, true},
    {DocTable::BuyersTins, "LEDVAR_BUYERS", QT_TRANSLATE_NOOP("MainWindow", "Clients Table is empty."), 0,
     BuyerCol::DeviceKey, false},
    // The files of communication parameters copy "Col1" into the last column.
    {DocTable::GprsParameters, "LEDVAR_COMMUNICATION_PARAMETERS",
     QT_TRANSLATE_NOOP("MainWindow", "Communication Parameters Table is empty."), 200, GprsCol::Status, false},
};

InterchangeShape withColumns(InterchangeShape s)
{
    const ColumnList &columns = columnList(s.table);
    for (const DocColumn &c : columns)
        s.fields += c.exchanged ? 1 : 0;
    s.fixedColumns.fill(-1, s.fields);
    for (int c = 0; c < columns.count; ++c) {
        const int field = columns.at(c).fixedField;
        if (field >= 0 && field < s.fields)
            s.fixedColumns[field] = c;
    }
    return s;
}

class Utf8Codec : public DocTextCodec
{
public:
    QByteArray fromUnicode(const QString &t) const override { return t.toUtf8(); }
    QString toUnicode(const QByteArray &b) const override { return QString::fromUtf8(b); }
    bool isUnicode() const override { return true; }
};
class Latin1Codec : public DocTextCodec
{
public:
    QByteArray fromUnicode(const QString &t) const override { return t.toLatin1(); }
    QString toUnicode(const QByteArray &b) const override { return QString::fromLatin1(b); }
    bool lineEndsAreBytes() const override { return true; }
};

// Attribute text as an XML serialiser writes it.
void appendEscaped(QString &out, QStringView v)
{
    for (int i = 0; i < v.size(); ++i) {
        const QChar c = v.at(i);
        switch (c.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\t': out += QLatin1String("&#x9;"); break;
        case '\n': out += QLatin1String("&#xa;"); break;
        case '\r': out += QLatin1String("&#xd;"); break;
        case '>':
            if (i >= 2 && v.at(i - 1) == QLatin1Char(']') && v.at(i - 2) == QLatin1Char(']'))
                out += QLatin1String("&gt;");
            else
                out += c;
            break;
        default: out += c;
        }
    }
}

// Position of the first character that XML 1.0 cannot hold in any form
// (controls other than TAB, LF, CR; U+FFFE, U+FFFF; a lone surrogate); -1 for none.
int firstNonXmlChar(QStringView v)
{
    for (int i = 0; i < v.size(); ++i) {
        const char16_t c = v.at(i).unicode();
        if (c < 0x20) {
            if (c != '\t' && c != '\n' && c != '\r')
                return i;
        } else if (c == 0xFFFE || c == 0xFFFF) {
            return i;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= v.size() || !QChar::isLowSurrogate(v.at(i + 1).unicode()))
                return i;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return i;
        }
    }
    return -1;
}

// Position of a surrogate without its other half; -1 for none. A code page
// would turn it into another character without a word.
int firstLoneSurrogate(QStringView v)
{
    for (int i = 0; i < v.size(); ++i) {
        const char16_t c = v.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < v.size() && QChar::isLowSurrogate(v.at(i + 1).unicode()))
            ++i;
        else if (QChar::isSurrogate(c))
            return i;
    }
    return -1;
}

// The refusal of a cell a file cannot carry: `text` has the row, the column,
// its caption and the character's code as %1 to %4.
QString cellRefused(const QString &text, int row, int column, const QStringList &captions, QChar c)
{
    return text.arg(row + 1)
        .arg(column + 1)
        .arg(captions.value(column))
        .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

void appendAttr(QString &out, const QString &name, QStringView value)
{
    out += QLatin1Char(' ');
    out += name;
    out += QLatin1String("=\"");
    appendEscaped(out, value);
    out += QLatin1Char('"');
}

QString openFailed(const QString &f)
{
    return MainWindowTexts::tr("Failed to open file %1 for writing.").arg(f);
}

// A column of the table that an import may fill.
bool importable(const ColumnList &columns, int column)
{
    return column >= 0 && column < columns.count && columns.at(column).fromFiles;
}

// Places header captions on the columns (all but the status): first by an
// equal current caption, then by the first fitting pattern; each serves one
// caption only.
class CaptionMatcher
{
public:
    CaptionMatcher(const ArticleCaptions &a, int columns) : m_captions(a.captions.mid(0, columns - 1))
    {
        for (const QString &p : a.patterns)
            m_patterns.append(QRegularExpression(p));
        m_used.fill(false, m_patterns.size());
        while (m_captions.size() < columns - 1)
            m_captions.append(QString());
        m_capUsed.fill(false, m_captions.size());
    }
    int place(const QString &caption)
    {
        if (caption.isEmpty())
            return -1;
        for (int h = 0; h < m_captions.size(); ++h)
            if (!m_capUsed[h] && m_captions.at(h) == caption) {
                m_capUsed[h] = true;
                ++matches;
                return h;
            }
        for (int i = 1; i < m_patterns.size(); ++i)
            if (!m_used[i] && m_patterns.at(i).isValid() && m_patterns.at(i).match(caption).hasMatch()) {
                m_used[i] = true;
                ++matches;
                return i;
            }
        return -1;
    }
    int matches = 0;

private:
    QStringList m_captions;
    QVector<bool> m_capUsed;
    QVector<QRegularExpression> m_patterns;
    QVector<bool> m_used;
};

QString quoteCsv(const QString &v)
{
    QString q = v;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

void appendCsvField(QString &out, QStringView text, bool escape)
{
    if (!escape) {
        out += text;
    } else {
        QString v = text.toString();
        v.replace(QLatin1Char(';'), QLatin1Char('|'));
        // A line break would split the row: such values, and values that
        // begin with a quote, are quoted; every other value stays as it was.
        if (v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r')) || v.startsWith(QLatin1Char('"')))
            out += quoteCsv(v);
        else
            out += v;
    }
    out += QLatin1Char(';');
}

// Splits CSV text into records of fields. A field is text followed by ";";
// text after the last ";" of a record is not a field. A field that begins
// with a quote runs to the closing quote and may hold line breaks. Fields are
// views: on the text itself where it holds the field as it is, else on a
// scratch text of the reader's, valid until the next record.
class CsvReader
{
public:
    explicit CsvReader(const QString &text) : m_text(text) {}
    bool atEnd() const { return m_final && m_pos >= m_text.size(); }
    int line() const { return m_line; }
    // A file read a piece at a time: `text` holds the rest of the pieces
    // read so far and `rest` the bytes after them (none once the text is the
    // file's last piece). next() is short, and gives nothing, when its
    // record runs past the text: it is then asked again with more text.
    void readOn(const QString &text, QByteArrayView rest)
    {
        m_text = QStringView(text);
        m_pos = 0;
        m_rest = rest;
        m_final = rest.isEmpty();
    }
    int position() const { return m_pos; }
    bool wasShort() const { return m_short; }
    // Next record, at most `most` fields kept (the rest is read over), each
    // with "|" given back as ";"; empty is true for an empty line.
    const std::vector<QStringView> &next(bool &empty, int most)
    {
        m_fields.clear();
        m_used = 0;
        empty = true;
        m_short = false;
        const int startPos = m_pos, startLine = m_line;
        const auto shortRecord = [&]() -> const std::vector<QStringView> & {
            m_short = true;
            m_pos = startPos;
            m_line = startLine;
            m_fields.clear();
            empty = true;
            return m_fields;
        };
        bool lineEnded = false;
        // The field being read: a run of the text, or, once it has pieces
        // that do not lie side by side there, a scratch text.
        qsizetype runStart = -1, runEnd = -1;
        QString *scratch = nullptr;
        const auto add = [&](QStringView piece) {
            if (scratch) {
                scratch->append(piece);
            } else if (runStart < 0) {
                runStart = piece.data() - m_text.constData();
                runEnd = runStart + piece.size();
            } else if (piece.data() - m_text.constData() == runEnd) {
                runEnd += piece.size();
            } else {
                scratch = takeScratch();
                scratch->append(QStringView(m_text).mid(runStart, runEnd - runStart));
                scratch->append(piece);
            }
        };
        const auto endField = [&] {
            if (int(m_fields.size()) < most) {
                QStringView v = scratch ? QStringView(*scratch)
                    : runStart < 0      ? QStringView()
                                        : QStringView(m_text).mid(runStart, runEnd - runStart);
                m_fields.push_back(unescaped(v, scratch));
            }
            runStart = runEnd = -1;
            scratch = nullptr;
        };
        const auto fieldEmpty = [&] { return scratch ? scratch->isEmpty() : runStart == runEnd; };
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (c == QLatin1Char('\n')) {
                ++m_pos;
                ++m_line;
                lineEnded = true;
                break;
            }
            if (c == QLatin1Char('\r') && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == QLatin1Char('\n')) {
                ++m_pos;
                continue;
            }
            empty = false;
            if (c == QLatin1Char('"') && fieldEmpty()) {
                int end = -1;
                int lines = 0;
                bool doubled = false;
                for (int i = m_pos + 1; i < m_text.size(); ++i) {
                    if (m_text.at(i) == QLatin1Char('"')) {
                        if (i + 1 < m_text.size() && m_text.at(i + 1) == QLatin1Char('"')) {
                            doubled = true;
                            ++i;
                            continue;
                        }
                        end = i;
                        break;
                    }
                    if (m_text.at(i) == QLatin1Char('\n'))
                        ++lines;
                }
                // The closing quote, or what follows it, may be in the next piece.
                if (!m_final && (end < 0 || end + 1 >= m_text.size()))
                    return shortRecord();
                if (end >= 0 && end + 1 < m_text.size() && m_text.at(end + 1) == QLatin1Char(';')) {
                    const QStringView inside = QStringView(m_text).mid(m_pos + 1, end - m_pos - 1);
                    runStart = runEnd = -1;
                    scratch = nullptr;
                    if (doubled) {
                        scratch = takeScratch();
                        for (qsizetype i = 0; i < inside.size(); ++i) {
                            scratch->append(inside.at(i));
                            if (inside.at(i) == QLatin1Char('"'))
                                ++i;
                        }
                    } else {
                        add(inside);
                    }
                    endField();
                    m_pos = end + 2;
                    m_line += lines;
                    continue;
                }
                // Not a quoted field after all: read it as plain text.
            }
            if (c == QLatin1Char(';')) {
                endField();
                ++m_pos;
                continue;
            }
            // Plain text up to the next separator or line end, in one piece.
            int end = m_pos + 1;
            while (end < m_text.size()) {
                const char16_t u = m_text.at(end).unicode();
                if (u == ';' || u == '\n' || u == '\r')
                    break;
                ++end;
            }
            add(QStringView(m_text).mid(m_pos, end - m_pos));
            m_pos = end;
        }
        if (!lineEnded && !m_final)
            return shortRecord();
        return m_fields;
    }
    // Whether anything but line ends follows.
    bool onlyBlankLeft() const
    {
        for (int i = m_pos; i < m_text.size(); ++i)
            if (m_text.at(i) != QLatin1Char('\n') && m_text.at(i) != QLatin1Char('\r'))
                return false;
        for (char b : m_rest)
            if (b != '\n' && b != '\r')
                return false;
        return true;
    }

private:
    QString *takeScratch()
    {
        if (m_used == m_scratch.size())
            m_scratch.emplace_back();
        QString *s = &m_scratch[m_used++];
        s->clear();
        return s;
    }
    // The file writes ";" inside a value as "|".
    QStringView unescaped(QStringView v, QString *scratch)
    {
        if (!v.contains(QLatin1Char('|')))
            return v;
        if (!scratch) {
            scratch = takeScratch();
            scratch->append(v);
        }
        scratch->replace(QLatin1Char('|'), QLatin1Char(';'));
        return QStringView(*scratch);
    }

    QStringView m_text;
    int m_pos = 0;
    int m_line = 1;
    QByteArrayView m_rest;
    bool m_final = true;
    bool m_short = false;
    std::vector<QStringView> m_fields;
    std::deque<QString> m_scratch; // stays put as it grows: the views stay valid
    size_t m_used = 0;
};

// The first field of a header that does not name the column a file placed
// by position fills there (blanks and letter case aside), or that the
// header lacks; -1 when it names them all in their order. Columns without a
// caption to compare with (none given) are not asked for.
int firstMisplacedField(const QStringList &header, const InterchangeShape &s, const QStringList &captions)
{
    for (int i = 0; i < s.fields; ++i) {
        const int column = s.fixedColumns.value(i, -1);
        if (column < 0 || column >= captions.size())
            continue;
        if (i >= header.size() || header.at(i).trimmed().compare(captions.at(column).trimmed(), Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

// Whether a file without a byte-order mark is UTF-8 with letters beyond
// ASCII, as spreadsheets write it: the text of a single-byte code page with
// such letters is, but for a contrived one, no valid UTF-8.
bool utf8BeyondAscii(const QByteArray &bytes)
{
    const auto high = std::find_if(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) > 0x7F; });
    return high != bytes.cend() && QByteArrayView(high, bytes.cend()).isValidUtf8();
}

// The text of a CSV file, decoded a piece at a time where the encoding lets
// a piece end after a line end: the file's text is never whole in memory. A
// byte-order mark says the encoding; else a file that is UTF-8 with letters
// beyond ASCII is read as such, and any other in the codec.
class CsvPieces
{
public:
    CsvPieces(const QByteArray &bytes, const DocTextCodec &codec) : m_bytes(bytes), m_codec(codec)
    {
        const bool le = bytes.startsWith("\xFF\xFE");
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            m_utf8 = true;
            m_next = 3;
        } else if (le || bytes.startsWith("\xFE\xFF")) {
            QStringDecoder d(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
            m_text = d.decode(QByteArrayView(bytes.constData() + 2, bytes.size() - 2));
            m_next = bytes.size();
        } else if (!codec.isUnicode() && utf8BeyondAscii(bytes)) {
            m_utf8 = true;
        } else if (!codec.lineEndsAreBytes()) {
            m_text = codec.toUnicode(bytes);
            m_next = bytes.size();
        }
    }
    const QString &text() const { return m_text; }
    // The text from the reader's position on, and the next piece after it.
    void readOn(CsvReader &reader)
    {
        if (m_next < m_bytes.size()) {
            constexpr qsizetype piece = 1 << 18;
            qsizetype end = m_bytes.size();
            if (end - m_next > piece) {
                const qsizetype lf = m_bytes.indexOf('\n', m_next + piece);
                if (lf >= 0)
                    end = lf + 1;
            }
            const QByteArray part = QByteArray::fromRawData(m_bytes.constData() + m_next, end - m_next);
            const QString decoded = m_utf8 ? QString::fromUtf8(part) : m_codec.toUnicode(part);
            const QStringView left = QStringView(m_text).mid(reader.position());
            QString text;
            text.reserve(left.size() + decoded.size());
            text.append(left);
            text.append(decoded);
            m_text = std::move(text);
            m_next = end;
        }
        reader.readOn(m_text, QByteArrayView(m_bytes.constData() + m_next, m_bytes.size() - m_next));
    }

private:
    const QByteArray &m_bytes;
    const DocTextCodec &m_codec;
    QString m_text;
    qsizetype m_next = 0; // the first byte not decoded yet
    bool m_utf8 = false;
};

} // namespace

const InterchangeShape &interchangeShape(Interchange k)
{
    static const std::array<InterchangeShape, std::size(shapes)> all = [] {
        std::array<InterchangeShape, std::size(shapes)> a;
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = withColumns(shapes[i]);
        return a;
    }();
    return all[size_t(k)];
}

const DocTextCodec &utf8TextCodec()
{
    static const Utf8Codec c;
    return c;
}
const DocTextCodec &latin1TextCodec()
{
    static const Latin1Codec c;
    return c;
}

QString exportFileName(const QString &fileName, const QString &suffix)
{
    return fileName.endsWith(suffix, Qt::CaseInsensitive) ? fileName : fileName + suffix;
}

namespace {

// The cells of either row form.
QStringView cellOf(const DocRows &rows, int r, int c)
{
    const DocRow &row = rows.at(r);
    return c >= 0 && c < row.size() ? QStringView(row.at(c)) : QStringView();
}
QStringView cellOf(const TextRows &rows, int r, int c)
{
    return rows.view(r, c);
}

template <class Rows>
ExportResult writeXml(Interchange k, const QString &fileName, const QStringList &captions, const Rows &rows,
                      const InterchangeProgress &progress)
{
    const InterchangeShape &s = interchangeShape(k);
    ExportResult res;
    res.fileName = exportFileName(fileName, QStringLiteral(".xml"));
    QString out;
    out.reserve(rows.size() * s.fields * 16 + 256);
    out += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><!DOCTYPE ");
    out += QLatin1String(s.doctype);
    out += QLatin1String(">\n<Table>\n <Properties");
    appendAttr(out, QStringLiteral("RowsCount"), QString::number(rows.size()));
    appendAttr(out, QStringLiteral("ColumnsCount"), QString::number(tableShape(s.table).columns - 1));
    out += QLatin1String("/>\n <Header");
    for (int i = 1; i <= s.fields; ++i)
        appendAttr(out, QStringLiteral("Col%1").arg(i, 2, 10, QLatin1Char('0')), captions.value(i - 1));
    out += QLatin1String("/>\n");
    QStringList names;
    for (int j = 1; j <= s.fields; ++j)
        names << QStringLiteral("Col%1").arg(j);
    for (int r = 0; r < rows.size(); ++r) {
        if (progress && !progress(r + 1, rows.size())) {
            res.cancelled = true;
            return res;
        }
        out += QLatin1String(" <Row");
        for (int j = 0; j < s.fields; ++j) {
            const QStringView text = cellOf(rows, r, j);
            const int bad = firstNonXmlChar(text);
            if (bad >= 0) {
                // Written raw it would make the whole file unreadable; no file is written.
                res.error = cellRefused(MainWindowTexts::tr("Row %1, column %2 (%3) holds the character U+%4, "
                                                            "which an XML file cannot carry. Nothing was exported."),
                                        r, j, captions, text.at(bad));
                return res;
            }
            appendAttr(out, names.at(j), text);
        }
        out += QLatin1String("/>\n");
    }
    out += QLatin1String("</Table>\n");

    QSaveFile f(res.fileName);
    if (!f.open(QIODevice::WriteOnly)) {
        res.error = openFailed(res.fileName);
        return res;
    }
    f.write(out.toUtf8());
    if (!f.commit()) {
        res.error = openFailed(res.fileName) + QLatin1Char('\n') + f.errorString();
        return res;
    }
    res.ok = true;
    return res;
}

template <class Rows>
ExportResult writeCsv(Interchange k, const QString &fileName, const QStringList &captions, const Rows &rows,
                      const DocTextCodec &codec, const InterchangeProgress &progress)
{
    const InterchangeShape &s = interchangeShape(k);
    const int n = qMin(s.fields, tableShape(s.table).columns - 1);
    ExportResult res;
    res.fileName = exportFileName(fileName, QStringLiteral(".csv"));
    QSaveFile f(res.fileName);
    if (!f.open(QIODevice::WriteOnly)) {
        res.error = openFailed(res.fileName);
        return res;
    }
    if (codec.isUnicode())
        f.write("\xEF\xBB\xBF");
    QString line;
    for (int i = 0; i < n; ++i)
        appendCsvField(line, captions.value(i), false);
    line += QLatin1Char('\n');
    QString chunk = line;
    for (int r = 0; r < rows.size(); ++r) {
        if (progress && !progress(r + 1, rows.size())) {
            f.cancelWriting();
            res.cancelled = true;
            return res;
        }
        for (int i = 0; i < n; ++i) {
            const QStringView text = cellOf(rows, r, i);
            const int bad = firstLoneSurrogate(text);
            if (bad >= 0) {
                f.cancelWriting();
                res.error = cellRefused(MainWindowTexts::tr("Row %1, column %2 (%3) holds the character U+%4, "
                                                            "which a CSV file cannot carry. Nothing was exported."),
                                        r, i, captions, text.at(bad));
                return res;
            }
            appendCsvField(chunk, text, true);
        }
        chunk += QLatin1Char('\n');
        if (chunk.size() > (1 << 16)) {
            f.write(codec.fromUnicode(chunk));
            chunk.clear();
        }
    }
    f.write(codec.fromUnicode(chunk));
    if (!f.commit()) {
        res.error = openFailed(res.fileName) + QLatin1Char('\n') + f.errorString();
        return res;
    }
    res.ok = true;
    return res;
}

} // namespace

ExportResult exportXml(Interchange k, const QString &fileName, const QStringList &captions, const DocRows &rows,
                       const InterchangeProgress &progress)
{
    return writeXml(k, fileName, captions, rows, progress);
}
ExportResult exportXml(Interchange k, const QString &fileName, const QStringList &captions, const TextRows &rows,
                       const InterchangeProgress &progress)
{
    return writeXml(k, fileName, captions, rows, progress);
}
ExportResult exportCsv(Interchange k, const QString &fileName, const QStringList &captions, const DocRows &rows,
                       const DocTextCodec &codec, const InterchangeProgress &progress)
{
    return writeCsv(k, fileName, captions, rows, codec, progress);
}
ExportResult exportCsv(Interchange k, const QString &fileName, const QStringList &captions, const TextRows &rows,
                       const DocTextCodec &codec, const InterchangeProgress &progress)
{
    return writeCsv(k, fileName, captions, rows, codec, progress);
}

namespace {

// One imported row as views on its cells: placed where the row's columns go,
// then packed in one piece.
class RowBuilder
{
public:
    explicit RowBuilder(DocTable t) : m_cells(size_t(tableShape(t).columns)) {}
    void clear() { std::fill(m_cells.begin(), m_cells.end(), QStringView()); }
    void set(int column, QStringView text) { m_cells[size_t(column)] = text; }
    void appendTo(TextRows &rows) const { rows.append(m_cells.data()); }

private:
    std::vector<QStringView> m_cells;
};

} // namespace

namespace {

// What an XML import does with the elements of a table file.
class XmlRows
{
public:
    XmlRows(Interchange k, const QString &fileName, const ArticleCaptions &articles,
            const InterchangeProgress &progress, ImportResult &res)
        : m_shape(interchangeShape(k)), m_columns(columnList(m_shape.table)), m_fileName(fileName),
          m_progress(progress), m_res(res), m_matcher(articles, tableShape(m_shape.table).columns),
          m_map(m_shape.fields + 1, -1), m_row(m_shape.table), m_values(size_t(m_shape.fields + 1))
    {
        m_res.rows = TextRows(tableShape(m_shape.table).columns);
    }
    // False when the import ends here: the root is no table, or the user
    // cancelled. The attributes are the reader's own, views until its next token.
    bool start(QStringView name, const QXmlStreamAttributes &a)
    {
        ++depth;
        if (depth == 1) {
            if (name != QLatin1String("Table")) {
                m_res.error = MainWindowTexts::tr("The file %1 is not a table file.").arg(m_fileName);
                return false;
            }
            rootSeen = true;
            return true;
        }
        if (depth != 2 || m_stopped)
            return true;
        if (name == QLatin1String("Properties")) {
            m_expected = valueOf(a, QStringLiteral("RowsCount")).toInt();
            m_res.rows.reserve(qBound(0, m_expected, 1 << 20));
        } else if (name == QLatin1String("Header") && m_shape.byCaptions) {
            for (int c = 2; c <= m_shape.fields; ++c)
                m_map[c] =
                    m_matcher.place(valueOf(a, QStringLiteral("Col%1").arg(c, 2, 10, QLatin1Char('0'))).toString());
            m_map[1] = 0;
        } else if (name == QLatin1String("Row")) {
            if (m_progress && !m_progress(m_res.rows.size() + 1, m_expected)) {
                m_res.cancelled = true;
                return false;
            }
            addRow(a);
        }
        return true;
    }
    void end() { --depth; }

    int depth = 0;
    bool rootSeen = false;

private:
    static QStringView valueOf(const QXmlStreamAttributes &a, QStringView name)
    {
        for (const QXmlStreamAttribute &at : a)
            if (at.name() == name)
                return at.value();
        return QStringView();
    }
    // "Col<n>" without a leading zero names field n; -1 for any other name.
    static int fieldOf(QStringView name)
    {
        if (!name.startsWith(QLatin1String("Col")) || name.size() < 4 || name.at(3) == QLatin1Char('0'))
            return -1;
        const QStringView digits = name.mid(3);
        int j = 0;
        if (digits.size() <= 6) {
            bool plain = true;
            for (QChar c : digits) {
                if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                    plain = false;
                    break;
                }
                j = j * 10 + (c.unicode() - '0');
            }
            if (plain)
                return j;
        }
        bool ok = false;
        j = digits.toInt(&ok);
        return ok ? j : -1;
    }
    void addRow(const QXmlStreamAttributes &a)
    {
        m_row.clear();
        std::fill(m_values.begin(), m_values.end(), QStringView());
        const bool byCaptions = m_matcher.matches >= 2;
        for (const QXmlStreamAttribute &at : a) {
            const int j = fieldOf(at.name());
            if (j >= 1 && j <= m_shape.fields)
                m_values[size_t(j)] = at.value();
        }
        for (int j = 1; j <= m_shape.fields; ++j) {
            const QStringView v = m_values[size_t(j)];
            const int col = byCaptions ? m_map[j] : m_shape.fixedColumns[j - 1];
            if (importable(m_columns, col))
                m_row.set(col, v);
            if (j == 1 && importable(m_columns, m_shape.xmlCopyColumn))
                m_row.set(m_shape.xmlCopyColumn, v);
        }
        m_row.appendTo(m_res.rows);
        if (m_shape.maxRows && m_res.rows.size() >= m_shape.maxRows)
            m_stopped = true;
    }

    const InterchangeShape &m_shape;
    const ColumnList &m_columns;
    const QString &m_fileName;
    const InterchangeProgress &m_progress;
    ImportResult &m_res;
    CaptionMatcher m_matcher;
    QVector<int> m_map;
    int m_expected = 0;
    bool m_stopped = false;
    RowBuilder m_row;
    std::vector<QStringView> m_values;
};

} // namespace

ImportResult importXml(Interchange k, const QString &fileName, const ArticleCaptions &articles,
                       const InterchangeProgress &progress)
{
    ImportResult res;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        res.rows = TextRows(tableShape(interchangeShape(k).table).columns);
        res.error = MainWindowTexts::tr("Failed to open file %1 for reading.").arg(fileName);
        return res;
    }
    XmlRows rows(k, fileName, articles, progress, res);
    QXmlStreamReader x(&f);
    x.setNamespaceProcessing(false);
    while (!x.atEnd()) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Held const: a copy that the loop would change takes the whole list again.
            const QXmlStreamAttributes attributes = x.attributes();
            if (!rows.start(x.name(), attributes))
                return res;
        } else if (token == QXmlStreamReader::EndElement) {
            rows.end();
        }
    }
    if (x.hasError() || !rows.rootSeen) {
        res.error = MainWindowTexts::tr("The file %1 is not well-formed XML (line %2): %3")
                        .arg(fileName)
                        .arg(x.lineNumber())
                        .arg(x.errorString());
        res.rows.clear();
        return res;
    }
    res.ok = true;
    return res;
}

ImportResult importCsv(Interchange k, const QString &fileName, const DocTextCodec &codec,
                       const ArticleCaptions &articles, const InterchangeProgress &progress)
{
    const InterchangeShape &s = interchangeShape(k);
    ImportResult res;
    res.rows = TextRows(tableShape(s.table).columns);
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        res.error = MainWindowTexts::tr("Failed to open file %1 for reading.").arg(fileName);
        return res;
    }
    const QByteArray bytes = f.readAll(); // read, not mapped: see importXml
    CsvPieces pieces(bytes, codec);
    CsvReader reader(pieces.text());
    pieces.readOn(reader);
    // A record whole, reading on while it runs past the text decoded so far.
    const auto next = [&](bool &empty, int most) -> const std::vector<QStringView> & {
        for (;;) {
            const std::vector<QStringView> &fields = reader.next(empty, most);
            if (!reader.wasShort())
                return fields;
            pieces.readOn(reader);
        }
    };
    bool empty = true;
    QStringList header;
    for (QStringView v : next(empty, s.fields))
        header.append(v.toString());
    // A file placed by position whose header does not name those columns in
    // their order would put every field after a missing one in the wrong cell.
    if (!s.byCaptions && !empty) {
        const int wrong = firstMisplacedField(header, s, articles.captions);
        if (wrong >= 0) {
            res.error = MainWindowTexts::tr("The header of %1 does not have the column \"%2\" in place %3: a column is "
                                            "missing or out of place. Nothing was imported.")
                            .arg(fileName, articles.captions.at(s.fixedColumns.at(wrong)).trimmed())
                            .arg(wrong + 1);
            return res;
        }
    }
    CaptionMatcher matcher(articles, tableShape(s.table).columns);
    QVector<int> map(s.fields, -1);
    if (s.byCaptions && !empty) {
        for (int i = 0; i < header.size(); ++i)
            map[i] = matcher.place(header.at(i));
        map[0] = 0;
    }
    if (empty && !reader.atEnd() && !reader.onlyBlankLeft())
        res.warning = MainWindowTexts::tr("Import stopped at line %1: the line is empty.").arg(1);
    RowBuilder row(s.table);
    const ColumnList &columns = columnList(s.table);
    while (!empty && !reader.atEnd()) {
        const int line = reader.line();
        const std::vector<QStringView> &fields = next(empty, s.fields);
        if (empty) {
            if (!reader.onlyBlankLeft())
                res.warning = MainWindowTexts::tr("Import stopped at line %1: the line is empty.").arg(line);
            break;
        }
        if (progress && !progress(res.rows.size() + 1, 0)) {
            res.cancelled = true;
            res.rows.clear();
            return res;
        }
        row.clear();
        const bool byCaptions = matcher.matches >= 2;
        for (int i = 0; i < int(fields.size()); ++i) {
            const int col = byCaptions ? map[i] : s.fixedColumns[i];
            if (importable(columns, col))
                row.set(col, fields[size_t(i)]);
        }
        row.appendTo(res.rows);
        if (s.maxRows && res.rows.size() >= s.maxRows)
            break;
    }
    res.ok = true;
    return res;
}

} // namespace doc
