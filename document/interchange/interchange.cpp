#include "document/interchange/interchange.h"

#include "catalogue/windowcontext.h"
#include "document/textrows.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <deque>
#include <vector>

namespace doc {

namespace {

const InterchangeShape shapes[] = {
    {DocTable::Articles, 23, "LEDVAR_PLUS", QT_TRANSLATE_NOOP("MainWindow", "PLU codes Table is empty."), 0, 23},
    {DocTable::BuyersTins, 7, "LEDVAR_BUYERS",
     QT_TRANSLATE_NOOP("MainWindow", "Clients Table is empty."), 0, 7},
    {DocTable::GprsParameters, 3, "LEDVAR_COMMUNICATION_PARAMETERS", QT_TRANSLATE_NOOP("MainWindow", "Communication Parameters Table is empty."), 200, 3},
};

class Utf8Codec : public DocTextCodec {
public:
    QByteArray fromUnicode(const QString& t) const override { return t.toUtf8(); }
    QString toUnicode(const QByteArray& b) const override { return QString::fromUtf8(b); }
    bool isUnicode() const override { return true; }
};
class Latin1Codec : public DocTextCodec {
public:
    QByteArray fromUnicode(const QString& t) const override { return t.toLatin1(); }
    QString toUnicode(const QByteArray& b) const override { return QString::fromLatin1(b); }
};

// Attribute text as an XML serialiser writes it.
void appendEscaped(QString& out, QStringView v)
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

void appendAttr(QString& out, const QString& name, QStringView value)
{
    out += QLatin1Char(' ');
    out += name;
    out += QLatin1String("=\"");
    appendEscaped(out, value);
    out += QLatin1Char('"');
}

QString openFailed(const QString& f) { return MainWindowTexts::tr("Failed to open file %1 for writing.").arg(f); }

// Article columns that an import must not fill: the device key and the status.
bool importable(Interchange k, int column)
{
    return column >= 0 && column < tableShape(interchangeShape(k).table).columns
           && !(k == Interchange::Articles && column >= 23);
}

// Places header captions on articles columns: first by an equal current
// caption, then by the first fitting pattern; each serves one caption only.
class CaptionMatcher {
public:
    explicit CaptionMatcher(const ArticleCaptions& a) : captions_(a.captions.mid(0, 24))
    {
        for (const QString& p : a.patterns)
            patterns_.append(QRegularExpression(p));
        used_.fill(false, patterns_.size());
        while (captions_.size() < 24)
            captions_.append(QString());
        capUsed_.fill(false, captions_.size());
    }
    int place(const QString& caption)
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

// Column of the fixed articles layout for field i (0-based); -1 dropped.
int fixedArticleColumn(int i)
{
    if (i <= 3)
        return i;
    if (i <= 7)
        return i + 1;
    if (i <= 20)
        return i + 4;
    return -1;
}

QString quoteCsv(const QString& v)
{
    QString q = v;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

void appendCsvField(QString& out, QStringView text, bool escape)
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
class CsvReader {
public:
    explicit CsvReader(const QString &text) : m_text(text) {}
    bool atEnd() const { return m_pos >= m_text.size(); }
    int line() const { return m_line; }
    // Next record, at most `most` fields kept (the rest is read over), each
    // with "|" given back as ";"; empty is true for an empty line.
    const std::vector<QStringView> &next(bool &empty, int most)
    {
        m_fields.clear();
        m_used = 0;
        empty = true;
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
        return m_fields;
    }
    // Whether anything but line ends follows.
    bool onlyBlankLeft() const
    {
        for (int i = m_pos; i < m_text.size(); ++i)
            if (m_text.at(i) != QLatin1Char('\n') && m_text.at(i) != QLatin1Char('\r'))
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

    const QString &m_text;
    int m_pos = 0;
    int m_line = 1;
    std::vector<QStringView> m_fields;
    std::deque<QString> m_scratch; // stays put as it grows: the views stay valid
    size_t m_used = 0;
};

QString decodeCsv(const QByteArray& bytes, const DocTextCodec& codec)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return d.decode(bytes.mid(2));
    }
    return codec.toUnicode(bytes);
}

} // namespace

const InterchangeShape& interchangeShape(Interchange k) { return shapes[static_cast<int>(k)]; }

const DocTextCodec& utf8TextCodec()
{
    static const Utf8Codec c;
    return c;
}
const DocTextCodec& latin1TextCodec()
{
    static const Latin1Codec c;
    return c;
}

QString exportFileName(const QString& fileName, const QString& suffix)
{
    return fileName.endsWith(suffix, Qt::CaseInsensitive) ? fileName : fileName + suffix;
}

namespace {

// The cells of either row form.
QStringView cellOf(const DocRows& rows, int r, int c)
{
    const DocRow& row = rows.at(r);
    return c >= 0 && c < row.size() ? QStringView(row.at(c)) : QStringView();
}
QStringView cellOf(const TextRows& rows, int r, int c) { return rows.view(r, c); }

template <class Rows>
ExportResult writeXml(Interchange k, const QString& fileName, const QStringList& captions, const Rows& rows,
                      const InterchangeProgress& progress)
{
    const InterchangeShape& s = interchangeShape(k);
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
ExportResult writeCsv(Interchange k, const QString& fileName, const QStringList& captions, const Rows& rows,
                      const DocTextCodec& codec, const InterchangeProgress& progress)
{
    const InterchangeShape& s = interchangeShape(k);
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

ExportResult exportXml(Interchange k, const QString& fileName, const QStringList& captions, const DocRows& rows,
                       const InterchangeProgress& progress)
{
    return writeXml(k, fileName, captions, rows, progress);
}
ExportResult exportXml(Interchange k, const QString& fileName, const QStringList& captions, const TextRows& rows,
                       const InterchangeProgress& progress)
{
    return writeXml(k, fileName, captions, rows, progress);
}
ExportResult exportCsv(Interchange k, const QString& fileName, const QStringList& captions, const DocRows& rows,
                       const DocTextCodec& codec, const InterchangeProgress& progress)
{
    return writeCsv(k, fileName, captions, rows, codec, progress);
}
ExportResult exportCsv(Interchange k, const QString& fileName, const QStringList& captions, const TextRows& rows,
                       const DocTextCodec& codec, const InterchangeProgress& progress)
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

ImportResult importXml(Interchange k, const QString& fileName, const ArticleCaptions& articles,
                       const InterchangeProgress& progress)
{
    const InterchangeShape& s = interchangeShape(k);
    ImportResult res;
    res.rows = TextRows(tableShape(s.table).columns);
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        res.error = MainWindowTexts::tr("Failed to open file %1 for reading.").arg(fileName);
        return res;
    }
    QXmlStreamReader x(&f);
    x.setNamespaceProcessing(false);
    CaptionMatcher matcher(articles);
    QVector<int> map(24, -1);
    int expected = 0;
    int depth = 0;
    bool rootSeen = false;
    bool stopped = false;
    RowBuilder row(s.table);
    std::vector<QStringView> values(size_t(s.fields + 1));
    while (!x.atEnd()) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1) {
                if (x.name() != QLatin1String("Table")) {
                    res.error = MainWindowTexts::tr("The file %1 is not a table file.").arg(fileName);
                    return res;
                }
                rootSeen = true;
                continue;
            }
            if (depth != 2 || stopped)
                continue;
            // The reader's own attributes: their values are views until the next token.
            const QXmlStreamAttributes &a = x.attributes();
            if (x.name() == QLatin1String("Properties")) {
                expected = a.value(QLatin1String("RowsCount")).toInt();
                res.rows.reserve(qBound(0, expected, 1 << 20));
            } else if (x.name() == QLatin1String("Header") && k == Interchange::Articles) {
                for (int c = 2; c <= 23; ++c)
                    map[c] = matcher.place(a.value(QStringLiteral("Col%1").arg(c, 2, 10, QLatin1Char('0'))).toString());
                map[1] = 0;
            } else if (x.name() == QLatin1String("Row")) {
                if (progress && !progress(res.rows.size() + 1, expected)) {
                    res.cancelled = true;
                    return res;
                }
                row.clear();
                std::fill(values.begin(), values.end(), QStringView());
                const bool byCaptions = matcher.matches >= 2;
                for (const QXmlStreamAttribute& at : a) {
                    const QStringView name = at.name();
                    if (!name.startsWith(QLatin1String("Col")) || name.size() < 4 || name.at(3) == QLatin1Char('0'))
                        continue;
                    bool ok = false;
                    const int j = name.mid(3).toInt(&ok);
                    if (ok && j >= 1 && j <= s.fields)
                        values[size_t(j)] = at.value();
                }
                for (int j = 1; j <= s.fields; ++j) {
                    const QStringView v = values[size_t(j)];
                    int col = j - 1;
                    if (k == Interchange::Articles)
                        col = byCaptions ? map[j] : fixedArticleColumn(j - 1);
                    if (importable(k, col))
                        row.set(col, v);
                    if (j == 1 && importable(k, s.xmlCopyColumn))
                        row.set(s.xmlCopyColumn, v);
                }
                row.appendTo(res.rows);
                if (s.maxRows && res.rows.size() >= s.maxRows)
                    stopped = true;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (x.hasError() || !rootSeen) {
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

ImportResult importCsv(Interchange k, const QString& fileName, const DocTextCodec& codec,
                       const ArticleCaptions& articles, const InterchangeProgress& progress)
{
    const InterchangeShape& s = interchangeShape(k);
    ImportResult res;
    res.rows = TextRows(tableShape(s.table).columns);
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        res.error = MainWindowTexts::tr("Failed to open file %1 for reading.").arg(fileName);
        return res;
    }
    const QString text = decodeCsv(f.readAll(), codec);
    f.close();
    CsvReader reader(text);
    bool empty = true;
    QStringList header;
    for (QStringView v : reader.next(empty, s.fields))
        header.append(v.toString());
    CaptionMatcher matcher(articles);
    QVector<int> map(s.fields, -1);
    if (k == Interchange::Articles && !empty) {
        for (int i = 0; i < header.size(); ++i)
            map[i] = matcher.place(header.at(i));
        map[0] = 0;
    }
    if (empty && !reader.atEnd() && !reader.onlyBlankLeft())
        res.warning = MainWindowTexts::tr("Import stopped at line %1: the line is empty.").arg(1);
    RowBuilder row(s.table);
    while (!empty && !reader.atEnd()) {
        const int line = reader.line();
        const std::vector<QStringView> &fields = reader.next(empty, s.fields);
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
            int col = i;
            if (k == Interchange::Articles)
                col = byCaptions ? map[i] : fixedArticleColumn(i);
            if (importable(k, col))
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
