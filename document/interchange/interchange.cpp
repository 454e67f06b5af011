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

#include <array>
#include <cstring>
#include <deque>
#include <iterator>
#include <vector>

namespace doc {

namespace {

// In Interchange order; the columns come from the tables' column lists.
const InterchangeShape shapes[] = {
    {DocTable::Articles, "LEDVAR_PLUS", QT_TRANSLATE_NOOP("MainWindow", "PLU codes Table is empty."), 0, 23, true},
    {DocTable::BuyersTins, "LEDVAR_BUYERS", QT_TRANSLATE_NOOP("MainWindow", "Clients Table is empty."), 0, 7, false},
    {DocTable::GprsParameters, "LEDVAR_COMMUNICATION_PARAMETERS",
     QT_TRANSLATE_NOOP("MainWindow", "Communication Parameters Table is empty."), 200, 3, false},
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
    CaptionMatcher(const ArticleCaptions &a, int columns) : captions_(a.captions.mid(0, columns - 1))
    {
        for (const QString &p : a.patterns)
            patterns_.append(QRegularExpression(p));
        used_.fill(false, patterns_.size());
        while (captions_.size() < columns - 1)
            captions_.append(QString());
        capUsed_.fill(false, captions_.size());
    }
    int place(const QString &caption)
    {
        if (caption.isEmpty())
            return -1;
        for (int h = 0; h < captions_.size(); ++h)
            if (!capUsed_[h] && captions_.at(h) == caption) {
                capUsed_[h] = true;
                ++matches;
                return h;
            }
        for (int i = 1; i < patterns_.size(); ++i)
            if (!used_[i] && patterns_.at(i).isValid() && patterns_.at(i).match(caption).hasMatch()) {
                used_[i] = true;
                ++matches;
                return i;
            }
        return -1;
    }
    int matches = 0;

private:
    QStringList captions_;
    QVector<bool> capUsed_;
    QVector<QRegularExpression> patterns_;
    QVector<bool> used_;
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

// The text of a CSV file, decoded a piece at a time where the encoding lets
// a piece end after a line end: the file's text is never whole in memory. A
// byte-order mark says the encoding, else the codec does.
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

struct XmlAttr
{
    QStringView name;
    QStringView value;
};

// What an XML import does with the elements of a table file, whichever
// reader reads it.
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
    // cancelled. attributes() gives the element's attributes; it is only
    // asked for an element the import reads.
    template <class Attributes> bool start(QStringView name, Attributes &&attributes)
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
        const std::vector<XmlAttr> &a = attributes();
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
    static QStringView valueOf(const std::vector<XmlAttr> &a, QStringView name)
    {
        for (const XmlAttr &at : a)
            if (at.name == name)
                return at.value;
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
    void addRow(const std::vector<XmlAttr> &a)
    {
        m_row.clear();
        std::fill(m_values.begin(), m_values.end(), QStringView());
        const bool byCaptions = m_matcher.matches >= 2;
        for (const XmlAttr &at : a) {
            const int j = fieldOf(at.name);
            if (j >= 1 && j <= m_shape.fields)
                m_values[size_t(j)] = at.value;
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

// Whether the bytes are UTF-8 of characters XML may hold: no other control
// than TAB, LF and CR, no surrogate, no U+FFFE or U+FFFF.
bool plainXmlText(const char *p, size_t n)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            quint64 w;
            std::memcpy(&w, b + i, sizeof w);
            constexpr quint64 high = 0x8080808080808080ULL;
            // Eight ASCII bytes, none below a space.
            if (!(w & high) && !((w - 0x2020202020202020ULL) & ~w & high)) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = b[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            ++i;
            continue;
        }
        int more;
        char32_t cp;
        if (c >= 0xC2 && c < 0xE0) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c < 0xF0) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c < 0xF5) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + size_t(more) >= n)
            return false;
        for (int k = 1; k <= more; ++k) {
            const unsigned char d = b[i + size_t(k)];
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
            return false;
        i += size_t(more) + 1;
    }
    return true;
}

// A reader for table files as they are commonly written: UTF-8, elements
// with attributes, the standard entities and character references,
// comments, CDATA and text (read over), one DOCTYPE with a name. It is
// strict: on anything else, or anything not well-formed, it gives up, and
// the file is read again by the stream reader, which has the last word and
// says what is wrong. It reads the whole file at once; the stream reader
// takes a token at a time.
class PlainXmlReader
{
public:
    enum Token { Start, End, Done, GiveUp };

    PlainXmlReader(const char *begin, const char *end) : m_p(begin), m_end(end)
    {
        m_text.reserve(4096);
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0)
            m_p += 3;
    }

    // Reads the XML declaration, if any; false to give up.
    bool declaration()
    {
        if (!startsWith("<?xml"))
            return true;
        const char *p = m_p + 5;
        if (p >= m_end || !isSpace(*p))
            return false;
        // version="1.0" [encoding="UTF-8"] [standalone="yes|no"] ?>
        const char *names[] = {"version", "encoding", "standalone"};
        int next = 0;
        bool any = false;
        for (;;) {
            const char *q = skipSpace(p);
            if (q + 1 < m_end && q[0] == '?' && q[1] == '>') {
                if (!any)
                    return false;
                m_p = q + 2;
                return true;
            }
            if (q == p)
                return false;
            p = q;
            int which = -1;
            for (int k = next; k < 3 && which < 0; ++k)
                if (size_t(m_end - p) > std::strlen(names[k]) && std::memcmp(p, names[k], std::strlen(names[k])) == 0)
                    which = k;
            if (which < 0 || (which > 0 && !any) || (which == 0 && any))
                return false;
            char quote = 0;
            p = valueStart(p + std::strlen(names[which]), quote);
            if (!p)
                return false;
            const char *v = p;
            while (p < m_end && *p != quote && *p != '<' && *p != '>')
                ++p;
            if (p >= m_end || *p != quote)
                return false;
            const QLatin1StringView value(v, p - v);
            ++p;
            if (which == 0 && value != QLatin1String("1.0"))
                return false;
            if (which == 1 && value.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                return false;
            if (which == 2 && value != QLatin1String("yes") && value != QLatin1String("no"))
                return false;
            any = true;
            next = which + 1;
        }
    }

    Token next()
    {
        if (m_emptyElement) {
            m_emptyElement = false;
            return closeElement();
        }
        for (;;) {
            const char *lt = static_cast<const char *>(std::memchr(m_p, '<', size_t(m_end - m_p)));
            if (!text(m_p, lt ? lt : m_end))
                return GiveUp;
            if (!lt)
                return m_open.empty() && m_rootDone ? Done : GiveUp;
            m_p = lt;
            if (startsWith("</")) {
                m_p += 2;
                const char *name = m_p;
                if (!skipName() || m_open.empty())
                    return GiveUp;
                const auto &[openName, openSize] = m_open.back();
                if (size_t(m_p - name) != openSize || std::memcmp(name, openName, openSize) != 0)
                    return GiveUp;
                m_p = skipSpace(m_p);
                if (m_p >= m_end || *m_p != '>')
                    return GiveUp;
                ++m_p;
                return closeElement();
            }
            if (startsWith("<!--")) {
                const char *p = find(m_p + 4, "--");
                if (!p || p + 2 >= m_end || p[2] != '>')
                    return GiveUp;
                m_p = p + 3;
                continue;
            }
            if (startsWith("<![CDATA[")) {
                const char *p = find(m_p + 9, "]]>");
                if (m_open.empty() || !p)
                    return GiveUp;
                m_p = p + 3;
                continue;
            }
            if (startsWith("<!DOCTYPE")) {
                if (m_doctypeSeen || m_rootSeen)
                    return GiveUp;
                const char *p = m_p + 9;
                if (p >= m_end || !isSpace(*p))
                    return GiveUp;
                m_p = skipSpace(p);
                if (!skipName())
                    return GiveUp;
                m_p = skipSpace(m_p);
                if (m_p >= m_end || *m_p != '>')
                    return GiveUp;
                ++m_p;
                m_doctypeSeen = true;
                continue;
            }
            return openElement();
        }
    }

    QStringView name() const { return m_name; }
    // The attributes of the element just started, valid until the next token.
    const std::vector<XmlAttr> &attributes()
    {
        m_attributes.clear();
        for (const Attr &a : m_attrs)
            m_attributes.push_back(
                {QStringView(m_text.data() + a.name, a.nameSize), QStringView(m_text.data() + a.value, a.valueSize)});
        return m_attributes;
    }

private:
    struct Attr
    {
        const char *raw;
        size_t rawSize;
        size_t name, nameSize, value, valueSize;
    };

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
    static bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
    bool startsWith(const char *s) const
    {
        const size_t n = std::strlen(s);
        return size_t(m_end - m_p) >= n && std::memcmp(m_p, s, n) == 0;
    }
    const char *skipSpace(const char *p) const
    {
        while (p < m_end && isSpace(*p))
            ++p;
        return p;
    }
    // After an attribute's name: "=" and the opening quote, with white space
    // around the "="; the position after the quote, nullptr when not so.
    const char *valueStart(const char *p, char &quote) const
    {
        p = skipSpace(p);
        if (p >= m_end || *p != '=')
            return nullptr;
        p = skipSpace(p + 1);
        if (p >= m_end || (*p != '"' && *p != '\''))
            return nullptr;
        quote = *p;
        return p + 1;
    }
    const char *find(const char *from, const char *what) const
    {
        const size_t n = std::strlen(what);
        for (const char *p = from; p + n <= m_end; ++p) {
            p = static_cast<const char *>(std::memchr(p, what[0], size_t(m_end - p)));
            if (!p || p + n > m_end)
                return nullptr;
            if (std::memcmp(p, what, n) == 0)
                return p;
        }
        return nullptr;
    }
    // Plain names only: no colon, nothing beyond ASCII.
    bool skipName()
    {
        if (m_p >= m_end || !isNameStart(*m_p))
            return false;
        ++m_p;
        while (m_p < m_end && isNameChar(*m_p))
            ++m_p;
        return m_p < m_end && (isSpace(*m_p) || *m_p == '>' || *m_p == '/' || *m_p == '=');
    }
    // A reference after "&" at p: its character into m_text (when `keep`), p past the ";".
    bool reference(const char *&p, bool keep)
    {
        const char *semi = static_cast<const char *>(std::memchr(p, ';', size_t(std::min<ptrdiff_t>(m_end - p, 12))));
        if (!semi)
            return false;
        const QLatin1StringView r(p, semi - p);
        char32_t c = 0;
        if (r == QLatin1String("lt"))
            c = '<';
        else if (r == QLatin1String("gt"))
            c = '>';
        else if (r == QLatin1String("amp"))
            c = '&';
        else if (r == QLatin1String("quot"))
            c = '"';
        else if (r == QLatin1String("apos"))
            c = '\'';
        else if (r.size() >= 2 && r.at(0) == QLatin1Char('#')) {
            const bool hex = r.at(1) == QLatin1Char('x');
            const QLatin1StringView digits = r.mid(hex ? 2 : 1);
            if (digits.isEmpty() || digits.size() > 7)
                return false;
            for (const char ch : digits) {
                int v;
                if (ch >= '0' && ch <= '9')
                    v = ch - '0';
                else if (hex && ch >= 'a' && ch <= 'f')
                    v = ch - 'a' + 10;
                else if (hex && ch >= 'A' && ch <= 'F')
                    v = ch - 'A' + 10;
                else
                    return false;
                c = c * (hex ? 16 : 10) + char32_t(v);
            }
            const bool xmlChar = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
                || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
            if (!xmlChar)
                return false;
        } else {
            return false;
        }
        if (keep)
            appendChar(c);
        p = semi + 1;
        return true;
    }
    void appendChar(char32_t c)
    {
        if (c < 0x10000) {
            m_text.push_back(char16_t(c));
        } else {
            m_text.push_back(QChar::highSurrogate(c));
            m_text.push_back(QChar::lowSurrogate(c));
        }
    }
    // Text between markup: read over, but it must be well-formed; outside
    // the root only white space.
    bool text(const char *p, const char *end)
    {
        if (m_open.empty()) {
            for (; p < end; ++p)
                if (!isSpace(*p))
                    return false;
            return true;
        }
        for (; p < end; ++p) {
            if (*p == '&') {
                ++p;
                if (!reference(p, false))
                    return false;
                --p;
            } else if (*p == ']' && end - p >= 3 && p[1] == ']' && p[2] == '>') {
                return false;
            }
        }
        return true;
    }
    // An attribute value from after its opening quote, decoded into m_text.
    bool value(char quote)
    {
        const char *p = m_p;
        while (p < m_end) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c == static_cast<unsigned char>(quote)) {
                m_p = p + 1;
                return true;
            }
            if (c < 0x80) {
                // Literal white space other than a space is normalised by a
                // reader: left to the stream reader.
                if (c == '<' || c == '\t' || c == '\n' || c == '\r')
                    return false;
                if (c == '&') {
                    ++p;
                    if (!reference(p, true))
                        return false;
                    continue;
                }
                m_text.push_back(char16_t(c));
                ++p;
                continue;
            }
            // Checked beforehand: a whole, sound sequence.
            int more = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
            char32_t cp = c & (more == 1 ? 0x1F : more == 2 ? 0x0F : 0x07);
            for (int k = 1; k <= more; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(p[k]) & 0x3F);
            appendChar(cp);
            p += more + 1;
        }
        return false;
    }
    Token openElement()
    {
        ++m_p;
        const char *name = m_p;
        if ((m_rootDone && m_open.empty()) || !skipName())
            return GiveUp;
        m_open.emplace_back(name, size_t(m_p - name));
        m_rootSeen = true;
        m_text.clear();
        m_attrs.clear();
        m_nameHash = 0;
        for (const char *c = name; c < m_p; ++c)
            m_text.push_back(char16_t(*c));
        const size_t nameSize = m_text.size();
        for (;;) {
            const char *before = m_p;
            m_p = skipSpace(m_p);
            if (m_p >= m_end)
                return GiveUp;
            if (*m_p == '>' || (*m_p == '/' && m_p + 1 < m_end && m_p[1] == '>')) {
                m_emptyElement = *m_p == '/';
                m_p += m_emptyElement ? 2 : 1;
                break;
            }
            // Attributes stand apart from the name and from each other.
            if (m_p == before)
                return GiveUp;
            const char *attrName = m_p;
            if (!skipName())
                return GiveUp;
            Attr a{attrName, size_t(m_p - attrName), m_text.size(), size_t(m_p - attrName), 0, 0};
            if (a.rawSize >= 5 && std::memcmp(attrName, "xmlns", 5) == 0)
                return GiveUp;
            if (!unique(a))
                return GiveUp;
            for (const char *c = attrName; c < m_p; ++c)
                m_text.push_back(char16_t(*c));
            char quote = 0;
            m_p = valueStart(m_p, quote);
            if (!m_p)
                return GiveUp;
            a.value = m_text.size();
            if (!value(quote))
                return GiveUp;
            a.valueSize = m_text.size() - a.value;
            m_attrs.push_back(a);
        }
        m_name = QStringView(m_text.data(), qsizetype(nameSize));
        return Start;
    }
    // A name the element has not used yet.
    bool unique(const Attr &a)
    {
        quint32 h = 0;
        for (size_t k = 0; k < a.rawSize; ++k)
            h = h * 31 + quint32(static_cast<unsigned char>(a.raw[k]));
        const quint64 bit = quint64(1) << (h & 63);
        if (m_nameHash & bit) {
            for (const Attr &b : m_attrs)
                if (b.rawSize == a.rawSize && std::memcmp(b.raw, a.raw, a.rawSize) == 0)
                    return false;
        }
        m_nameHash |= bit;
        return true;
    }
    Token closeElement()
    {
        m_open.pop_back();
        if (m_open.empty())
            m_rootDone = true;
        return End;
    }

    const char *m_p;
    const char *m_end;
    std::vector<std::pair<const char *, size_t>> m_open;
    bool m_emptyElement = false;
    bool m_rootSeen = false;
    bool m_rootDone = false;
    bool m_doctypeSeen = false;
    std::vector<char16_t> m_text; // the element's name and attributes, decoded
    std::vector<Attr> m_attrs;
    std::vector<XmlAttr> m_attributes;
    quint64 m_nameHash = 0;
    QStringView m_name;
};

enum class Read { Done, Stopped, Unsure };

// The import read by the plain reader; Unsure when the stream reader is to read it.
Read readPlainXml(const QByteArray &bytes, XmlRows &rows)
{
    if (!plainXmlText(bytes.constData(), size_t(bytes.size())))
        return Read::Unsure;
    PlainXmlReader x(bytes.constData(), bytes.constData() + bytes.size());
    if (!x.declaration())
        return Read::Unsure;
    for (;;) {
        switch (x.next()) {
        case PlainXmlReader::Start:
            if (!rows.start(x.name(), [&x]() -> const std::vector<XmlAttr> & { return x.attributes(); }))
                return Read::Stopped;
            break;
        case PlainXmlReader::End: rows.end(); break;
        case PlainXmlReader::Done: return rows.rootSeen ? Read::Done : Read::Unsure;
        case PlainXmlReader::GiveUp: return Read::Unsure;
        }
    }
}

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
    int reached = 0;
    {
        // Read, not mapped: a mapped file cut short by another program while it
        // is imported would end the process.
        const QByteArray bytes = f.readAll();
        XmlRows rows(k, fileName, articles, progress, res);
        switch (readPlainXml(bytes, rows)) {
        case Read::Done: res.ok = true; return res;
        case Read::Stopped: return res;
        case Read::Unsure: break;
        }
        reached = int(res.rows.size());
    }
    // Read again, by the stream reader: it says what is wrong with the file.
    // It counts from the first row again; the count shown does not go back.
    res = ImportResult();
    f.seek(0);
    const InterchangeProgress onward = progress && reached
        ? [&progress, reached](int n, int total) { return progress(qMax(n, reached), total); }
        : progress;
    XmlRows rows(k, fileName, articles, onward, res);
    QXmlStreamReader x(&f);
    x.setNamespaceProcessing(false);
    std::vector<XmlAttr> attributes;
    while (!x.atEnd()) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The reader's own attributes: their values are views until the next token.
            const auto viewed = [&]() -> const std::vector<XmlAttr> & {
                attributes.clear();
                for (const QXmlStreamAttribute &at : x.attributes())
                    attributes.push_back({at.name(), at.value()});
                return attributes;
            };
            if (!rows.start(x.name(), viewed))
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
