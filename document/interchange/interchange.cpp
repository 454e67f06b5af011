#include "document/interchange/interchange.h"

#include "catalogue/windowcontext.h"
#include "document/textrows.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>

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
// with a quote runs to the closing quote and may hold line breaks.
class CsvReader {
public:
    explicit CsvReader(const QString& text) : t_(text) {}
    bool atEnd() const { return pos_ >= t_.size(); }
    int line() const { return line_; }
    // Next record; empty is true for an empty line.
    QStringList next(bool& empty)
    {
        QStringList fields;
        empty = true;
        QString cur;
        while (pos_ < t_.size()) {
            const QChar c = t_.at(pos_);
            if (c == QLatin1Char('\n')) {
                ++pos_;
                ++line_;
                break;
            }
            if (c == QLatin1Char('\r') && pos_ + 1 < t_.size() && t_.at(pos_ + 1) == QLatin1Char('\n')) {
                ++pos_;
                continue;
            }
            empty = false;
            if (c == QLatin1Char('"') && cur.isEmpty()) {
                int end = -1;
                QString q;
                int lines = 0;
                for (int i = pos_ + 1; i < t_.size(); ++i) {
                    if (t_.at(i) == QLatin1Char('"')) {
                        if (i + 1 < t_.size() && t_.at(i + 1) == QLatin1Char('"')) {
                            q += QLatin1Char('"');
                            ++i;
                            continue;
                        }
                        end = i;
                        break;
                    }
                    if (t_.at(i) == QLatin1Char('\n'))
                        ++lines;
                    q += t_.at(i);
                }
                if (end >= 0 && end + 1 < t_.size() && t_.at(end + 1) == QLatin1Char(';')) {
                    fields << q;
                    pos_ = end + 2;
                    line_ += lines;
                    continue;
                }
                // Not a quoted field after all: read it as plain text.
            }
            if (c == QLatin1Char(';')) {
                fields << cur;
                cur.clear();
                ++pos_;
                continue;
            }
            // Plain text up to the next separator or line end, in one piece.
            int end = pos_ + 1;
            while (end < t_.size()) {
                const char16_t u = t_.at(end).unicode();
                if (u == ';' || u == '\n' || u == '\r')
                    break;
                ++end;
            }
            cur += QStringView(t_).mid(pos_, end - pos_);
            pos_ = end;
        }
        return fields;
    }
    // Whether anything but line ends follows.
    bool onlyBlankLeft() const
    {
        for (int i = pos_; i < t_.size(); ++i)
            if (t_.at(i) != QLatin1Char('\n') && t_.at(i) != QLatin1Char('\r'))
                return false;
        return true;
    }

private:
    const QString& t_;
    int pos_ = 0;
    int line_ = 1;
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

ImportResult importXml(Interchange k, const QString& fileName, const ArticleCaptions& articles,
                       const InterchangeProgress& progress)
{
    const InterchangeShape& s = interchangeShape(k);
    ImportResult res;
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
            const QXmlStreamAttributes a = x.attributes();
            if (x.name() == QLatin1String("Properties")) {
                expected = a.value(QLatin1String("RowsCount")).toInt();
            } else if (x.name() == QLatin1String("Header") && k == Interchange::Articles) {
                for (int c = 2; c <= 23; ++c)
                    map[c] = matcher.place(a.value(QStringLiteral("Col%1").arg(c, 2, 10, QLatin1Char('0'))).toString());
                map[1] = 0;
            } else if (x.name() == QLatin1String("Row")) {
                if (progress && !progress(res.rows.size() + 1, expected)) {
                    res.cancelled = true;
                    return res;
                }
                DocRow row = emptyRow(s.table);
                const bool byCaptions = matcher.matches >= 2;
                QStringList values(s.fields + 1);
                for (const QXmlStreamAttribute& at : a) {
                    const QStringView name = at.name();
                    if (!name.startsWith(QLatin1String("Col")) || name.size() < 4 || name.at(3) == QLatin1Char('0'))
                        continue;
                    bool ok = false;
                    const int j = name.mid(3).toInt(&ok);
                    if (ok && j >= 1 && j <= s.fields)
                        values[j] = at.value().toString();
                }
                for (int j = 1; j <= s.fields; ++j) {
                    const QString& v = values.at(j);
                    int col = j - 1;
                    if (k == Interchange::Articles)
                        col = byCaptions ? map[j] : fixedArticleColumn(j - 1);
                    if (importable(k, col))
                        row[col] = v;
                    if (j == 1 && importable(k, s.xmlCopyColumn))
                        row[s.xmlCopyColumn] = v;
                }
                res.rows.append(std::move(row));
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
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        res.error = MainWindowTexts::tr("Failed to open file %1 for reading.").arg(fileName);
        return res;
    }
    const QString text = decodeCsv(f.readAll(), codec);
    f.close();
    CsvReader reader(text);
    auto unescape = [](QStringList fields, int n) {
        if (fields.size() > n)
            fields.erase(fields.begin() + n, fields.end());
        for (QString& v : fields)
            v.replace(QLatin1Char('|'), QLatin1Char(';'));
        return fields;
    };
    bool empty = true;
    const QStringList header = unescape(reader.next(empty), s.fields);
    CaptionMatcher matcher(articles);
    QVector<int> map(s.fields, -1);
    if (k == Interchange::Articles && !empty) {
        for (int i = 0; i < header.size(); ++i)
            map[i] = matcher.place(header.at(i));
        map[0] = 0;
    }
    if (empty && !reader.atEnd() && !reader.onlyBlankLeft())
        res.warning = MainWindowTexts::tr("Import stopped at line %1: the line is empty.").arg(1);
    while (!empty && !reader.atEnd()) {
        const int line = reader.line();
        const QStringList fields = unescape(reader.next(empty), s.fields);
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
        DocRow row = emptyRow(s.table);
        const bool byCaptions = matcher.matches >= 2;
        for (int i = 0; i < fields.size(); ++i) {
            int col = i;
            if (k == Interchange::Articles)
                col = byCaptions ? map[i] : fixedArticleColumn(i);
            if (importable(k, col))
                row[col] = fields.at(i);
        }
        res.rows.append(std::move(row));
        if (s.maxRows && res.rows.size() >= s.maxRows)
            break;
    }
    res.ok = true;
    return res;
}

} // namespace doc
