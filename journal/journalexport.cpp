#include "journal/journalexport.h"

#include "catalogue/devicecodec.h"
#include "journal/filelines.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <iterator>

namespace jrn {

namespace {

// How much of a journal the sales ledger reads at a time; how many
// characters of an export go to the code page and the file at a time.
constexpr qsizetype kLedgerPiece = 1 << 20;
constexpr qsizetype kExportPiece = 1 << 15;

QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

const char *const csvTitles[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Device Number"),
    QT_TRANSLATE_NOOP("MainWindow", "Document Type"),
    QT_TRANSLATE_NOOP("MainWindow", "Document Number"),
    QT_TRANSLATE_NOOP("MainWindow", "Document Date/Time"),
    QT_TRANSLATE_NOOP("MainWindow", "UNP"),
    QT_TRANSLATE_NOOP("MainWindow", "Name"),
    QT_TRANSLATE_NOOP("MainWindow", "Price"),
    QT_TRANSLATE_NOOP("MainWindow", "Qty"),
    QT_TRANSLATE_NOOP("MainWindow", "Amount"),
    QT_TRANSLATE_NOOP("MainWindow", "Total Amount"),
    QT_TRANSLATE_NOOP("MainWindow", "Invoice No"),
    QT_TRANSLATE_NOOP("MainWindow", "Receiver EIK"),
    QT_TRANSLATE_NOOP("MainWindow", "Refund Bon Number"),
    QT_TRANSLATE_NOOP("MainWindow", "Refund Invoice Number"),
    QT_TRANSLATE_NOOP("MainWindow", "Refund Reason"),
};

// The ledger goes to the tax authority: its titles as the authority reads them.
const char *const ledgerTitles[] = {"Buyer's TIN", "Buyer's Name", "FS No", "RF No", "TXBL1", "TAX1",
                                    "TXBL2",       "TAX2",         "TXBL3", "TAX3",  "TOTAL", "Sales  date"};

enum Field { Tin, BuyerName, FsNo, RfNo, Txbl1, Tax1, Txbl2, Tax2, Txbl3, Tax3, Total, SalesDate };

// The labels of the ledger's tests in the order they are tried, each with
// the field it fills; the date of sale is tried between TOTAL and RF No.
struct LedgerLabel
{
    const char *text;
    Field field;
};
const LedgerLabel ledgerLabels[] = {
    {"Buyer's TIN", Tin}, {"Buyer's Name", BuyerName},
    {"TXBL1", Txbl1},     {"TAX1", Tax1},
    {"TXBL2", Txbl2},     {"TAX2", Tax2},
    {"TXBL3", Txbl3},     {"TAX3", Tax3},
    {"TOTAL", Total},     {"RF No", RfNo},
    {"FS No", FsNo},
};

// The text after the first separator up to the next one (or the end);
// none when the line has no separator.
bool between(QStringView line, QChar separator, QString *value)
{
    const qsizetype first = line.indexOf(separator);
    if (first < 0)
        return false;
    const qsizetype second = line.indexOf(separator, first + 1);
    *value = (second < 0 ? line.sliced(first + 1) : line.sliced(first + 1, second - first - 1)).toString();
    return true;
}

} // namespace

ExportFile::ExportFile(const QString &path, const DeviceCodec *codec)
    : m_file(path), m_codec(codec ? codec : latin1DeviceCodec())
{
    // A code page that writes ASCII as it stands takes a piece of ASCII
    // without its tables.
    QString ascii(128, QChar());
    for (int c = 0; c < 128; ++c)
        ascii[c] = QChar(c);
    m_asciiAsItStands = m_codec->fromUnicode(ascii) == ascii.toLatin1();
}

ExportFile::~ExportFile()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
}

bool ExportFile::open()
{
    m_opened = m_file.open(QIODevice::WriteOnly);
    m_failed = !m_opened;
    return m_opened;
}

void ExportFile::write(const QString &text)
{
    if (m_failed)
        return;
    m_pending += text;
    if (m_pending.size() >= kExportPiece)
        writePending();
}

void ExportFile::writePending()
{
    if (m_failed || m_pending.isEmpty())
        return;
    const auto isAscii = [](QStringView text) {
        char16_t any = 0;
        for (const QChar c : text)
            any |= c.unicode();
        return any < 0x80;
    };
    const QByteArray bytes =
        m_asciiAsItStands && isAscii(m_pending) ? m_pending.toLatin1() : m_codec->fromUnicode(m_pending);
    if (m_file.write(bytes) != bytes.size())
        m_failed = true;
    m_pending.resize(0);
}

bool ExportFile::commit(QString *error)
{
    const QString name = m_file.fileName();
    QString message;
    writePending();
    if (m_rows == 0)
        message = windowText(QT_TRANSLATE_NOOP("MainWindow", "Trying to export empty data."));
    else if (!m_opened)
        message = windowText(QT_TRANSLATE_NOOP("MainWindow", "Failed to open file %1 for writing.")).arg(name);
    else if (m_failed || !m_file.commit())
        message = windowText(QT_TRANSLATE_NOOP("MainWindow", "Failed to write file %1.")).arg(name);
    if (message.isEmpty())
        return true;
    if (m_file.isOpen())
        m_file.cancelWriting();
    if (error)
        *error = message;
    return false;
}

JournalCsv::JournalCsv(const QString &path, const DeviceCodec *codec) : m_file(path, codec) {}

QStringList JournalCsv::header()
{
    QStringList titles;
    for (const char *t : csvTitles)
        titles << windowText(t);
    return titles;
}

void JournalCsv::add(const QString &row)
{
    if (!m_started) {
        m_started = true;
        if (m_file.open())
            m_file.write(header().join(QLatin1Char(';')) + QStringLiteral("\r\n"));
    }
    m_file.write(row);
    m_file.countRow();
}

bool JournalCsv::commit(QString *error)
{
    if (m_file.rows() > 0)
        m_file.write(QStringLiteral("\r\n"));
    return m_file.commit(error);
}

SalesLedger::SalesLedger(std::function<void(const QString &line)> line) : m_emit(std::move(line)) {}

QString SalesLedger::header()
{
    QStringList titles;
    for (const char *t : ledgerTitles)
        titles << QLatin1String(t);
    return titles.join(QLatin1Char('\t'));
}

void SalesLedger::take(const QString &text)
{
    if (m_ended)
        return;
    const qsizetype nul = text.indexOf(QChar(0));
    m_pending += nul < 0 ? text : text.left(nul);
    m_ended = nul >= 0;
    const QString crlf = QStringLiteral("\r\n");
    qsizetype from = 0;
    for (qsizetype at; (at = m_pending.indexOf(crlf, from)) >= 0; from = at + 2)
        handleLine(QStringView(m_pending).sliced(from, at - from));
    dropFront(m_pending, from);
}

void SalesLedger::finish()
{
    handleLine(m_pending);
    m_pending.clear();
    endReceipt();
}

// A line of the text: each "E R C A" in it ends a receipt (what stands
// before it is that receipt's last line) and begins the next.
void SalesLedger::handleLine(QStringView text)
{
    const QString marker = QStringLiteral("E R C A");
    qsizetype from = 0;
    for (qsizetype at; (at = text.indexOf(marker, from)) >= 0; from = at + marker.size()) {
        receiptLine(text.sliced(from, at - from));
        endReceipt();
    }
    receiptLine(text.sliced(from));
}

void SalesLedger::receiptLine(QStringView text)
{
    // Amounts lose their thousands separators; names and TINs their commas too.
    QString cleaned;
    if (text.contains(QLatin1Char(','))) {
        cleaned = text.toString();
        cleaned.remove(QLatin1Char(','));
        text = cleaned;
    }
    if (m_nameNext)
        m_fields[BuyerName] = text.trimmed().toString();
    if (m_totalNext)
        m_fields[Total] = text.toString().remove(QLatin1Char('*')).trimmed();
    m_nameNext = m_totalNext = false;

    // Which labels the line holds, and its slashes, in one pass.
    unsigned found = 0;
    int slashes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('/')) {
            ++slashes;
            continue;
        }
        for (size_t k = 0; k < std::size(ledgerLabels); ++k)
            if (c == QLatin1Char(ledgerLabels[k].text[0])
                && text.sliced(i).startsWith(QLatin1String(ledgerLabels[k].text)))
                found |= 1u << k;
    }
    // The first test the line passes: the labels in their order, the date before the two numbers.
    QString value;
    for (size_t k = 0; k < std::size(ledgerLabels); ++k) {
        const Field field = ledgerLabels[k].field;
        if (field == RfNo && slashes == 2) {
            static const QRegularExpression blanks(QStringLiteral("\\s+"));
            if (text.toString().split(blanks, Qt::SkipEmptyParts).size() >= 2)
                m_fields[SalesDate] = text.toString();
            return;
        }
        if (!(found & (1u << k)))
            continue;
        switch (field) {
        case Tin:
            if (between(text, QLatin1Char(':'), &value))
                m_fields[Tin] = value;
            break;
        case BuyerName:
            if (between(text.trimmed(), QLatin1Char(':'), &value) && !value.isEmpty())
                m_fields[BuyerName] = value;
            else
                m_nameNext = true;
            break;
        case Total:
            if (between(text, QLatin1Char('*'), &value))
                m_fields[Total] = value;
            else
                m_totalNext = true;
            break;
        case RfNo:
        case FsNo:
            if (between(text, QLatin1Char('.'), &value))
                m_fields[field] = value;
            break;
        default:
            if (between(text, QLatin1Char('*'), &value))
                m_fields[field] = value;
            break;
        }
        return;
    }
}

void SalesLedger::endReceipt()
{
    bool any = false;
    for (const QString &f : m_fields)
        any = any || !f.isEmpty();
    if (any) {
        QStringList values;
        for (int i = 0; i < 12; ++i)
            values << (i == FsNo || i == RfNo ? m_fields[i] : m_fields[i].trimmed());
        m_emit(values.join(QLatin1Char('\t')));
    }
    for (QString &f : m_fields)
        f.clear();
    m_nameNext = m_totalNext = false;
}

bool exportSalesLedger(const QString &journalPath, qint64 length, const QString &ledgerPath, const DeviceCodec *codec,
                       QString *error)
{
    const DeviceCodec *c = codec ? codec : latin1DeviceCodec();
    ExportFile out(ledgerPath, c);
    QFile in(journalPath);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = windowText(QT_TRANSLATE_NOOP("MainWindow", "Trying to export empty data."));
        return false;
    }
    bool opened = false;
    SalesLedger ledger([&](const QString &line) {
        out.write(QLatin1Char('\n') + line);
        out.countRow();
    });
    // The file in pieces through one buffer: each up to its last line feed,
    // so no character of the code page is cut; the rest waits for the next.
    QByteArray buffer;
    qint64 left = length;
    while (left > 0) {
        const qsizetype kept = buffer.size();
        buffer.resize(kept + qsizetype(qMin<qint64>(left, kLedgerPiece)));
        const qint64 n = in.read(buffer.data() + kept, buffer.size() - kept);
        buffer.resize(kept + qsizetype(qMax<qint64>(0, n)));
        if (n <= 0)
            break;
        left -= n;
        if (!opened) {
            opened = true;
            if (out.open())
                out.write(SalesLedger::header());
        }
        const qsizetype cut = left == 0 ? buffer.size() : c->lineEndsAreBytes() ? buffer.lastIndexOf('\n') + 1 : 0;
        if (cut > 0) {
            ledger.take(c->toUnicode(QByteArray::fromRawData(buffer.constData(), cut)));
            dropFront(buffer, cut);
        }
    }
    if (!buffer.isEmpty())
        ledger.take(c->toUnicode(buffer));
    ledger.finish();
    // Text that matches nothing still makes a file of the header alone.
    if (opened && out.rows() == 0)
        out.countRow();
    return out.commit(error);
}

} // namespace jrn
