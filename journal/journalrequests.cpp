/*
 * Turns a journal reader's choices into the data string sent to the device and the names its files
 * carry. For the country dialog, countryRow picks one row of facts, and both the dialog's rules
 * and journalRead work from it, so what is offered and what is sent agree. journalRead starts from
 * the "R..." data of baseData, then its branch adds a digit behind the R or a suffix at the end.
 * The bg and et readers build their own strings from a document table. No read function calls
 * rangeAccepted, so the caller has to ask it first.
 */
#include "journal/journalrequests.h"

#include "catalogue/country.h"
#include "catalogue/devicecontext.h"
#include "link/commands.h"

#include <algorithm>
#include <iterator>

namespace jrn {

namespace {

// Fields a row leaves out keep the defaults of CountryRow: Montenegro names no branch and so reads
// as General. The initializers must follow the order of the struct's declaration.
const CountryRow countryRows[] = {
    {.country = Country::Bulgaria,
     .branch = Branch::Bulgaria,
     .zReport = true,
     .typeDigits = " 213",
     .destination = Destination::Remembered,
     .receiptTypes = true},
    {.country = Country::Estonia, .branch = Branch::Baltic},
    {.country = Country::Latvia, .branch = Branch::Baltic},
    {.country = Country::Poland,
     .branch = Branch::Poland,
     .zReport = true,
     .destination = Destination::Remembered,
     .receiptTypes = true},
    {.country = Country::CostaRica,
     .branch = Branch::DocumentWalk,
     .zReport = true,
     .destination = Destination::Remembered,
     .identityLine = "       CED: "},
    {.country = Country::Ethiopia,
     .branch = Branch::DocumentWalk,
     .zReport = true,
     .destination = Destination::Remembered,
     .identityLine = "       TIN: "},
    {.country = Country::Albania, .branch = Branch::General, .zReport = true, .dateKind = '4', .numberWithDate = true},
    {.country = Country::Romania,
     .branch = Branch::General,
     .zReport = true,
     .destination = Destination::Remembered,
     .ownEdition = Firm::Qel,
     .romanianFiles = true},
    {.country = Country::Turkmenistan, .branch = Branch::General, .zReport = true},
    {.country = Country::Macedonia, .branch = Branch::General, .taxLines = true},
    {.country = Country::Malta, .branch = Branch::General, .typeDigits = " 21 ", .receiptTypes = true},
    {.country = Country::Austria, .branch = Branch::General, .destination = Destination::Remembered},
    {.country = Country::Georgia, .branch = Branch::General, .destination = Destination::PrintOnly},
    {.country = Country::India, .branch = Branch::General, .destination = Destination::PrintOnly},
    {.country = Country::Montenegro, .fillsLines = false},
    {.country = Country::Tanzania, .fiscalizedOnly = true},
    {.country = Country::EthiopiaOndrik, .fillLimits = {.zReports = 1854, .cmosErrors = 200, .lines = 80000000}},
};

} // namespace

const CountryRow &countryRow(const DeviceContext &device)
{
    // Built once and static like the table, so callers may hold the reference. Its defaults serve
    // a device that matches no row.
    static const CountryRow general;
    for (const CountryRow &r : countryRows)
        if (device.isCountry(r.country))
            return r;
    return general;
}

namespace {

QByteArray number(int n)
{
    return QByteArray::number(n);
}
QByteArray dayText(const QDate &d)
{
    // Day first and a two-digit year: 1 March 2024 gives 010324. An invalid date gives an empty
    // text.
    return d.toString(QStringLiteral("ddMMyy")).toLatin1();
}
QString zeroFilled(qint64 n, int width)
{
    return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

// The request's "R" followed by a digit: R1,5,9 becomes R21,5,9.
void insertDigit(QByteArray &data, char digit)
{
    if (digit != ' ' && data.startsWith('R'))
        data.insert(1, digit);
}

// Falls back to None by the same facts dialogRules shows the modes by. None then gives an empty
// range name and empty base data.
Mode offeredMode(const JournalChoice &c, const DeviceContext &device)
{
    if (c.mode == Mode::ZReport && !zReportOffered(device))
        return Mode::None;
    if ((c.mode == Mode::RefundNumber || c.mode == Mode::NonFiscalNumber) && !refundOffered(device))
        return Mode::None;
    return c.mode;
}

QString rangeName(const JournalChoice &c, Mode mode, const CountryRow &row)
{
    const QString d1 = QString::fromLatin1(dayText(c.fromDate));
    const QString d2 = QString::fromLatin1(dayText(c.toDate));
    if (row.romanianFiles) {
        switch (mode) {
        case Mode::Date:
            // The day text becomes a number and is padded back to six digits: 010324 turns into
            // 10324, then 010324 again. An invalid date comes out as 000000.
            return QStringLiteral("D_%1_%2").arg(zeroFilled(d1.toLongLong(), 6), zeroFilled(d2.toLongLong(), 6));
        case Mode::Number: return QStringLiteral("N_%1_%2").arg(zeroFilled(c.from, 6), zeroFilled(c.to, 6));
        case Mode::ZReport: return QStringLiteral("Z_%1_%2").arg(zeroFilled(c.from, 4), zeroFilled(c.to, 4));
        default: break;
        }
    }
    switch (mode) {
    case Mode::Date: return QStringLiteral("Date%1_to_%2").arg(d1, d2);
    case Mode::Number: return QStringLiteral("Doc%1_to_%2").arg(c.from).arg(c.to);
    case Mode::RefundNumber: return QStringLiteral("RefundDoc%1_to_%2").arg(c.from).arg(c.to);
    case Mode::NonFiscalNumber: return QStringLiteral("NonFiscalDoc%1_to_%2").arg(c.from).arg(c.to);
    case Mode::ZReport: return QStringLiteral("ZReport%1_to_%2").arg(c.from).arg(c.to);
    case Mode::None: break;
    }
    return QString();
}

QByteArray baseData(const JournalChoice &c, Mode mode, const CountryRow &row)
{
    switch (mode) {
    // The QByteArray in front is needed, as a bare "R" plus a char would be pointer arithmetic. 1
    // to 2 March 2024 gives R3,010324,020324, and for Albania R4,010324,020324.
    case Mode::Date: return QByteArray("R") + row.dateKind + ',' + dayText(c.fromDate) + ',' + dayText(c.toDate);
    case Mode::Number:
        // Albania puts the start date before the numbers: R1,010324,1,5 instead of R1,1,5.
        if (row.numberWithDate)
            return "R1," + dayText(c.fromDate) + ',' + number(c.from) + ',' + number(c.to);
        return "R1," + number(c.from) + ',' + number(c.to);
    case Mode::RefundNumber:
    case Mode::NonFiscalNumber: return "R1," + number(c.from) + ',' + number(c.to);
    case Mode::ZReport: return "R2," + number(c.from) + ',' + number(c.to);
    case Mode::None: break;
    }
    return QByteArray();
}

// Paper is checked only when the device prints. Stream mode 1 is a default that bg::read replaces
// afterwards for its export.
DeviceRequest journalRequest(const QByteArray &data, bool print)
{
    DeviceRequest r(cmd::Journal, data);
    r.checkPaper = print;
    r.streamMode = 1;
    return r;
}

// A single number is a range too (5 to 5). 0 to 5 and 5 to 1 are refused, and so are the -1
// defaults of an untouched JournalChoice.
bool numbersAccepted(int from, int to)
{
    return from > 0 && to > 0 && from <= to;
}

} // namespace

bool zReportOffered(const DeviceContext &device)
{
    return countryRow(device).zReport;
}

bool refundOffered(const DeviceContext &device)
{
    const Branch b = countryRow(device).branch;
    return b == Branch::DocumentWalk || (b == Branch::Bulgaria && device.has(Capability::Online));
}

DialogRules dialogRules(const DeviceContext &device)
{
    const CountryRow &row = countryRow(device);
    DialogRules r;
    r.zReport = row.zReport;
    r.refunds = refundOffered(device);
    r.receiptTypes = row.receiptTypes;
    r.exportWhenReading = row.branch == Branch::Bulgaria && r.refunds;
    r.modesWhenPrinting = row.branch != Branch::DocumentWalk;
    r.typedFileName = row.branch == Branch::Baltic;
    r.fiscalNumber = row.branch == Branch::DocumentWalk;
    r.destination = row.destination;
    if (r.destination == Destination::Remembered && row.ownEdition && !device.isFirm(*row.ownEdition))
        r.destination = Destination::ReadToFile;
    return r;
}

bool rangeAccepted(const JournalChoice &c)
{
    switch (c.mode) {
    case Mode::Number:
    case Mode::RefundNumber:
    case Mode::NonFiscalNumber: return numbersAccepted(c.from, c.to);
    default: return true;
    }
}

// Settles the mode first and uses that, not c.mode, for both the name and the data. A walked
// country returns early; the others end in one journalRequest.
JournalRead journalRead(const JournalChoice &c, const DeviceContext &device)
{
    const CountryRow &row = countryRow(device);
    const Mode mode = offeredMode(c, device);
    JournalRead out;
    out.rangeName = rangeName(c, mode, row);
    if (row.branch == Branch::DocumentWalk) {
        // The digest name is taken before "_a" is appended, or it would end in "_a_b". Doc1_to_5
        // gives Doc1_to_5_b here and Doc1_to_5_a for the range.
        out.digestName = out.rangeName + QStringLiteral("_b");
        out.rangeName += QStringLiteral("_a");
        if (c.print) {
            DeviceRequest p(cmd::DailyReportWithArticles, "p");
            p.checkPaper = true;
            out.request = p;
        } else {
            out.documentWalk = true;
        }
        return out;
    }
    QByteArray data = baseData(c, mode, row);
    switch (row.branch) {
    case Branch::Bulgaria:
        // The string is indexed by the enum's value, so its characters must keep the order of
        // ReceiptType. In " 213" Fiscal is 1 and finds '2', so R1,1,5 becomes R21,1,5; All finds
        // the blank and adds nothing.
        insertDigit(data, row.typeDigits[int(c.type)]);
        if (c.exportData)
            data += ",A";
        else if (!c.print)
            data += ",1";
        out.streamed = !c.print;
        break;
    case Branch::Baltic:
    case Branch::Poland:
        if (!c.print)
            data += ",1";
        break;
    case Branch::General:
        // The own edition leaves the switch by its own break, so it gets neither ",1" nor a type
        // digit. Reading documents 1 to 5 sends R1,1,5,PC and printing them R31,1,5.
        if (row.ownEdition && device.isFirm(*row.ownEdition)) {
            if (c.print)
                insertDigit(data, '3');
            else
                data += ",PC";
            if (device.has(Capability::StatusAfterJournal))
                out.after = DeviceRequest(cmd::Status);
            break;
        }
        if (!c.print)
            data += ",1";
        // Of the General rows only Malta's has type digits, hence the null test before indexing.
        // Malta reading fiscal receipts 1 to 5 sends R21,1,5,1.
        if (row.typeDigits)
            insertDigit(data, row.typeDigits[int(c.type)]);
        break;
    case Branch::DocumentWalk: break;
    }
    out.request = journalRequest(data, c.print);
    return out;
}

DeviceRequest walkFirstLine()
{
    return DeviceRequest(cmd::JournalLine, "F");
}
DeviceRequest walkNextLine()
{
    return DeviceRequest(cmd::JournalLine, "N");
}

namespace bg {

namespace {
struct DocumentRow
{
    Document document;
    char digit;
    const char *suffix;
};
// Document::None has no row: documentRow then gives null, and read sends no document digit and
// adds no suffix.
const DocumentRow documentRows[] = {
    {Document::Sale, '1', "_sales"},
    {Document::Refund, '2', "_refunds"},
    {Document::AllFiscal, '3', "_all_fiscal"},
    {Document::ZReports, '4', "_ZReports"},
    {Document::RaPoOperations, '5', "_RA_PO"},
    {Document::XReports, '6', "_XReports"},
    {Document::ServiceOperations, '7', "_service"},
    {Document::All, '8', "_all"},
};
const DocumentRow *documentRow(Document d)
{
    for (const DocumentRow &r : documentRows)
        if (r.document == d)
            return &r;
    return nullptr;
}
} // namespace

bool rangeAccepted(const Choice &c)
{
    return c.range != Range::Number || numbersAccepted(c.from, c.to);
}

// Builds the data from left to right: C or R, the range digit, the document digit, the bounds,
// then ",1" unless printing. Sales by number 1 to 5 give R11,1,5,1 in the short format and
// C11,1,5,1 as an export. Short and Extended send the same request.
Read read(const Choice &c)
{
    Read out;
    QByteArray data(1, c.output == Output::Export ? 'C' : 'R');
    switch (c.range) {
    case Range::Number:
        data += '1';
        out.rangeName = QStringLiteral("by_Doc%1_to_%2").arg(c.from).arg(c.to);
        break;
    case Range::ZReport:
        data += '2';
        out.rangeName = QStringLiteral("by_ZReport%1_to_%2").arg(c.from).arg(c.to);
        break;
    case Range::Date:
        data += '3';
        out.rangeName = QStringLiteral("by_Date%1_to_%2")
                            .arg(QString::fromLatin1(dayText(c.fromDate)), QString::fromLatin1(dayText(c.toDate)));
        break;
    case Range::None: break;
    }
    const DocumentRow *document = documentRow(c.document);
    if (document)
        data += document->digit;
    if (c.range == Range::Date)
        data += ',' + dayText(c.fromDate) + ',' + dayText(c.toDate);
    else if (c.range == Range::None)
        data += ",-1,-1";
    else
        data += ',' + number(c.from) + ',' + number(c.to);
    const bool print = c.output == Output::Print;
    if (!print)
        data += ",1";
    out.request = journalRequest(data, print);
    out.request.streamMode = c.output == Output::Export ? 2 : 1;
    out.reportName = out.rangeName + QLatin1String(document ? document->suffix : "");
    return out;
}

} // namespace bg

namespace et {

namespace {
struct DocumentRow
{
    Document document;
    char letter;
    const char *rangeWord; // by number
};
// read uses the row it finds without testing for the table's end, so each Document must have one.
// All and Fiscal share the word "Doc" and so the same range name.
const DocumentRow documentRows[] = {
    {Document::Fiscal, 'S', "Doc"},       {Document::ZReport, 'Z', "ZDoc"},
    {Document::FmReport, 'F', "FmDoc"},   {Document::NonFiscal, 'N', "NonFiscalDoc"},
    {Document::Refund, 'R', "RefundDoc"}, {Document::All, 'A', "Doc"},
};
} // namespace

bool rangeAccepted(const Choice &c)
{
    return c.byDate || numbersAccepted(c.from, c.to);
}

// Fiscal documents 1 to 25 read into a file give RS1,1,25,1. By date the digit is 3 and the range
// name carries no document word.
Read read(const Choice &c)
{
    const DocumentRow *row = std::find_if(std::begin(documentRows), std::end(documentRows),
                                          [&c](const DocumentRow &r) { return r.document == c.document; });
    QByteArray data = QByteArray("R") + row->letter;
    Read out;
    if (c.byDate) {
        data += "3," + dayText(c.fromDate) + ',' + dayText(c.toDate);
        out.rangeName = QStringLiteral("Date%1_to_%2")
                            .arg(QString::fromLatin1(dayText(c.fromDate)), QString::fromLatin1(dayText(c.toDate)));
    } else {
        data += "1," + number(c.from) + ',' + number(c.to);
        out.rangeName = QStringLiteral("%1%2_to_%3").arg(QLatin1String(row->rangeWord)).arg(c.from).arg(c.to);
    }
    if (!c.print)
        data += ",1";
    out.request = journalRequest(data, c.print);
    out.dataTag = out.rangeName + QStringLiteral("_a");
    out.digestTag = out.rangeName + QStringLiteral("_b");
    return out;
}

} // namespace et

// Does not look at countryRow: "R3" and the closing ",1" go out whatever the country.
DeviceRequest receiptJournalRequest(const QDate &from, const QDate &to)
{
    return journalRequest("R3," + dayText(from) + ',' + dayText(to) + ",1", false);
}

} // namespace jrn
