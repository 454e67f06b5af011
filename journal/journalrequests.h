#pragma once
// What a journal read sends, by country and by the reader's choices: the
// journal read dialog of most countries, the Bulgarian reader and the
// Ethiopian reader, and the receipt report's journal of a period. Each turns
// its choices into the device's request and the range name its files carry.
// Pure functions, no link: the caller adds the file sink and sends them.

#include "catalogue/country.h"
#include "catalogue/firm.h"
#include "link/devicesession.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

struct DeviceContext;

namespace jrn {

// ---- A country's journal ----

// How a country's devices take the journal read.
enum class Branch {
    General,
    Bulgaria, // receipt types, an export, the lines into the file as they come
    Baltic,   // the short format only, a typed file name
    Poland,
    DocumentWalk, // printed with 108 "p"; read line by line with 177
};

enum class Destination {
    ReadToFile, // always starts reading into a file
    Remembered, // as it was left
    PrintOnly,  // printed, the choice off
};

// The highest count each area of the journal takes when filled (209).
struct FillLimits
{
    int zReports = 5000;
    int cmosErrors = 500;
    int lines = 3000000;
};

// The journal's facts of one country, one row a country that differs from
// the rest (countryRow gives every other country the row of Country::All).
struct CountryRow
{
    Country country = Country::All;
    Branch branch = Branch::General;
    bool zReport = false;        // "By report": Z reports by number
    char dateKind = '3';         // "R3,d1,d2"
    bool numberWithDate = false; // "R1,d1,from,to"
    // The digit a receipt type puts after the "R", by ReceiptType; ' ' none.
    const char *typeDigits = nullptr;
    Destination destination = Destination::ReadToFile; // where the dialog starts
    bool receiptTypes = false;                         // "Receipts Type" shown
    // The edition (firm) whose devices read in their own way: with ",PC",
    // printing with "R3...", dashes before the short format's lines; a
    // remembered start holds in that edition only.
    std::optional<Firm> ownEdition{};
    // Range names zero-filled ("D_010124_020124"), the short format's own
    // layout, the journal named by the fiscal number in the range's folder.
    bool romanianFiles = false;
    bool taxLines = false;              // the extended format takes the "T" lines too
    const char *identityLine = nullptr; // a walked document's first line: the taxpayer's identification
    FillLimits fillLimits{};
    bool fiscalizedOnly = false; // the read dialog's status notes that it needs a fiscalized device
    bool fillsLines = true;      // the free counts carry the journal lines, and lines can be filled
};
const CountryRow &countryRow(const DeviceContext &device);

// ---- The journal read dialog ----

enum class Mode { None, Date, Number, RefundNumber, NonFiscalNumber, ZReport };
// Its receipt types, which Bulgaria and Malta send along.
enum class ReceiptType { All, Fiscal, ZReports, Refund };

struct JournalChoice
{
    Mode mode = Mode::None;
    QDate fromDate, toDate;  // Date; Albania's number reads carry fromDate too
    int from = -1, to = -1;  // the number modes
    bool print = false;      // the device prints; else the text comes to the PC
    bool exportData = false; // Bulgaria: the read goes on into its CSV file
    ReceiptType type = ReceiptType::All;
};

// The modes the dialog offers the device.
bool zReportOffered(const DeviceContext &device);
bool refundOffered(const DeviceContext &device);

// What else the dialog shows a device of the country, and where it starts.
struct DialogRules
{
    bool zReport = false;      // "By report"
    bool refunds = false;      // "By Refund number", "By Non Fiscal number"
    bool receiptTypes = false; // "Receipts Type", and the export's choices remembered
    // The export is offered while reading into a file (Bulgaria with refunds),
    // and the refund modes only then.
    bool exportWhenReading = false;
    bool modesWhenPrinting = true; // false: printing takes no mode or format (Costa Rica, Ethiopia)
    bool typedFileName = false;    // the file's name typed, the short format only (Estonia, Latvia)
    bool fiscalNumber = false;     // "By Fiscal number" for "By number"
    using Destination = jrn::Destination;
    Destination destination = Destination::ReadToFile;
};
DialogRules dialogRules(const DeviceContext &device);
// The number modes take no range that is empty, zero or reversed; the
// Z-report numbers and the dates are sent as typed.
bool rangeAccepted(const JournalChoice &choice);

struct JournalRead
{
    // The request, with its stream mode and paper check; none for a
    // document walk (documentWalk), whose lines the walk asks for one by one.
    std::optional<DeviceRequest> request;
    // Sent after the read whatever its outcome (a Romanian edition-1 model of
    // type 2 wants its status asked), unless the read failed.
    std::optional<DeviceRequest> after;
    bool documentWalk = false; // Costa Rica and Ethiopia reading into a file
    bool streamed = false;     // Bulgaria into a file: the lines go to the file as they come
    QString rangeName;         // of the file name: "Doc1_to_5", "Date010324_to_020324"
    QString digestName;        // Costa Rica and Ethiopia: the range name of the digest file
};
// A Z-report mode the device is not offered counts as no mode.
JournalRead journalRead(const JournalChoice &choice, const DeviceContext &device);

// The lines of a document walk: the first, then each next one.
DeviceRequest walkFirstLine();
DeviceRequest walkNextLine();

// ---- The Bulgarian journal reader ----

namespace bg {
enum class Range { None, Number, ZReport, Date };
enum class Document { None, Sale, Refund, AllFiscal, ZReports, RaPoOperations, XReports, ServiceOperations, All };
enum class Output { Print, Short, Extended, Export };

struct Choice
{
    Range range = Range::None;
    int from = -1, to = -1; // Number, ZReport
    QDate fromDate, toDate; // Date
    Document document = Document::None;
    Output output = Output::Short;
};

struct Read
{
    DeviceRequest request; // streamed: the caller's sink takes it into the file
    QString rangeName;     // "by_Doc1_to_5"
    QString reportName;    // the range name and the document's word ("by_Doc1_to_5_sales")
};
// Document numbers are refused like the dialog's number modes; Z-report numbers are not.
bool rangeAccepted(const Choice &choice);
Read read(const Choice &choice);
} // namespace bg

// ---- The Ethiopian journal reader ----

namespace et {
enum class Document { All, Fiscal, ZReport, FmReport, NonFiscal, Refund };

struct Choice
{
    bool byDate = false;
    int from = 0, to = 0;
    QDate fromDate, toDate;
    Document document = Document::All;
    bool print = false;
};

struct Read
{
    DeviceRequest request; // mode 1; the whole journal stays in the answer
    QString rangeName;     // "Doc1_to_25"
    QString dataTag;       // the data file's: range name + "_a"
    QString digestTag;     // the digest file's: range name + "_b"
};
bool rangeAccepted(const Choice &choice);
Read read(const Choice &choice);
} // namespace et

// ---- The receipt report by customer ----

// The journal of the days from..to (both included) as text lines: 195 "R3".
DeviceRequest receiptJournalRequest(const QDate &from, const QDate &to);

} // namespace jrn
