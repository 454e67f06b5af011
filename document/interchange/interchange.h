#pragma once
// XML and CSV files of the articles, buyers and communication-parameters
// tables: rows in, rows out. Readers parse the whole file before anything is
// replaced, so a bad or cancelled import leaves the table as it was.

#include "document/doctable.h"
#include "document/textrows.h"

#include <functional>

namespace doc {

enum class Interchange { Articles, Buyers, GprsParameters };

struct InterchangeShape
{
    DocTable table;
    const char *doctype;
    const char *emptyMessage;
    int maxRows;       // rows read at most, 0 for no limit
    int xmlCopyColumn; // the XML readers also write "Col1" here; -1 none
    bool byCaptions;   // the readers place the fields by the header's captions
    // From the table's column list (doccolumns.h): the columns written,
    // 0 .. fields - 1, and the column each field of a file without a usable
    // header goes to (-1: none).
    int fields = 0;
    QVector<int> fixedColumns{};
};
const InterchangeShape &interchangeShape(Interchange k);

// Device texts in the file: the country's code page. The program's code pages
// and the standard ones are adapted to this by the caller.
class DocTextCodec
{
public:
    virtual ~DocTextCodec() = default;
    virtual QByteArray fromUnicode(const QString &text) const = 0;
    virtual QString toUnicode(const QByteArray &bytes) const = 0;
    virtual bool isUnicode() const { return false; }
    // Whether a line end is the byte LF and no other character's bytes hold
    // that byte (UTF-8, a one-byte code page): the file may then be read a
    // piece at a time, cut after line ends.
    virtual bool lineEndsAreBytes() const { return isUnicode(); }
};
const DocTextCodec &utf8TextCodec();
const DocTextCodec &latin1TextCodec();

// n rows done of total (total 0 when unknown); false cancels.
using InterchangeProgress = std::function<bool(int n, int total)>;

struct ExportResult
{
    bool ok = false;
    bool cancelled = false; // nothing was written
    QString error;          // for a message box
    QString fileName;       // the name written, with the suffix added
};

// captions: the header captions of columns 0 .. fields - 1.
ExportResult exportXml(Interchange k, const QString &fileName, const QStringList &captions, const DocRows &rows,
                       const InterchangeProgress &progress = {});
ExportResult exportCsv(Interchange k, const QString &fileName, const QStringList &captions, const DocRows &rows,
                       const DocTextCodec &codec, const InterchangeProgress &progress = {});
// The same from the rows as a tab holds them.
ExportResult exportXml(Interchange k, const QString &fileName, const QStringList &captions, const TextRows &rows,
                       const InterchangeProgress &progress = {});
ExportResult exportCsv(Interchange k, const QString &fileName, const QStringList &captions, const TextRows &rows,
                       const DocTextCodec &codec, const InterchangeProgress &progress = {});

// The file name an export writes: ".xml"/".csv" appended unless it ends so (any case).
QString exportFileName(const QString &fileName, const QString &suffix);

// Caption matching of the articles readers: the current captions of columns
// 0 .. 23 and one pattern per column (index = column; an empty pattern
// matches any text), as the window's texts give them for the model. A CSV
// file of another table, placed by position, is refused unless its header
// names these captions in the order of its fields (not asked without them).
struct ArticleCaptions
{
    QStringList captions;
    QStringList patterns;
};

struct ImportResult
{
    bool ok = false; // rows are to replace the table
    bool cancelled = false;
    QString error;   // why nothing was imported
    QString warning; // where the import stopped early
    TextRows rows;   // packed as the tab holds them: no copy on the way in
};

ImportResult importXml(Interchange k, const QString &fileName, const ArticleCaptions &articles = {},
                       const InterchangeProgress &progress = {});
ImportResult importCsv(Interchange k, const QString &fileName, const DocTextCodec &codec,
                       const ArticleCaptions &articles = {}, const InterchangeProgress &progress = {});

} // namespace doc
