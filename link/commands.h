#pragma once
// The device commands, named once for every layer that sends them and for
// the emulator that answers them. A code that serves several purposes has
// one name; its uses stand beside it.

namespace cmd {

constexpr int ListenOnly = 0;             // no frame: the link only listens for an answer
constexpr int CloseNonFiscalReceipt = 39; // 0x27
constexpr int LineFeed = 44;              // 0x2C: paper fed by n lines
constexpr int OpenFiscalReceipt = 48;     // 0x30: a printed receipt under a unique sale number
constexpr int SaleLine = 49;              // 0x31
constexpr int Total = 53;                 // 0x35: the receipt's total paid
constexpr int OpenEShopReceipt = 55;      // 0x37: a receipt of the eShop mode, not printed
constexpr int CloseFiscalReceipt = 56;    // 0x38
constexpr int SetDateTime = 61;           // 0x3D
constexpr int DateTime = 62;              // 0x3E: the clock; its answer frame guards the currency writes
// 0x45: X and Z, the periodic reports "8", "9", and "5" the journal's free
// lines.
constexpr int DailyReport = 69;
constexpr int DiagnosticInfo = 71;           // 0x47: printed
constexpr int FmReportDetailedByNumber = 73; // 0x49
constexpr int Status = 74;                   // 0x4A: the status bytes alone
constexpr int FmReportSummaryByDate = 79;    // 0x4F
constexpr int ReceiptQrFields = 85;          // 0x55: the fields of the client QR code on receipts
constexpr int Identification = 90;           // 0x5A
constexpr int FmReportDetailedByDate = 94;   // 0x5E
constexpr int FmReportSummaryByNumber = 95;  // 0x5F
constexpr int ProgramTaxRates = 96;          // 0x60
constexpr int ReadTaxRates = 97;             // 0x61
constexpr int TaxNumber = 99;                // 0x63
constexpr int OperatorPassword = 101;        // 0x65
constexpr int OperatorName = 102;            // 0x66
constexpr int OperatorsZReport = 104;        // 0x68
constexpr int OperatorsXReport = 105;        // 0x69
// 0x6B: the articles (PLU); on devices that keep currencies instead, the
// currencies ("I" sets them back to the factory's).
constexpr int Articles = 107;
// 0x6C: the daily report with the articles; "p" on a Costa Rican or
// Ethiopian device prints the journal's documents.
constexpr int DailyReportWithArticles = 108;
constexpr int DayInfo = 110;           // 0x6E
constexpr int LastReceiptNumber = 113; // 0x71
constexpr int ReceiptQr = 116;         // 0x74: the QR data of the last receipt
constexpr int ArticleReport = 111;     // 0x6F
constexpr int ReadOperator = 112;      // 0x70
constexpr int LogoRow = 115;           // 0x73: one row of the printer's graphic logo
constexpr int UnsentReceipts = 117;    // 0x75: the first receipt not yet sent to the server
constexpr int FirmwareInfo = 118;      // 0x76: eShop mode support and registration, firmware versions
constexpr int TableSizes = 128;        // 0x80
constexpr int VoidFiscalReceipt = 130; // 0x82
constexpr int Departments = 131;       // 0x83
// 0x84: the packings; on a printer with a customer display, the display's
// character table ("80," and 32 codes in hexadecimal).
constexpr int Packings = 132;
constexpr int DisplayGeometry = 133;     // 0x85: the customer display's rows "R,n" and columns "C,n"
constexpr int ParkingInfo = 134;         // 0x86
constexpr int DisplayPictureChunk = 135; // 0x87: a chunk of a picture for the external display
// 0x88: the external display's picture: "C" its CRC-32, "P" store, "D" make
// default, "S" show, each but "C" with the picture's number.
constexpr int DisplayPicture = 136;
constexpr int TextParameters = 149;   // 0x95: comment lines, header and footer, texts such as URLs
constexpr int SystemParameters = 150; // 0x96
// 0x97: the payments and their names; a variant-9 device keeps its one
// currency here too.
constexpr int Payments = 151;
constexpr int Buyers = 152;      // 0x98
constexpr int TextToPc = 153;    // 0x99: the next report comes to the PC as text
constexpr int Routes = 154;      // 0x9A
constexpr int Stations = 155;    // 0x9B
constexpr int RoutePrices = 156; // 0x9C
constexpr int Discounts = 157;   // 0x9D
// 0xA0: "S" the device's information; "F" and an address a block of the
// fiscal memory.
constexpr int DeviceInfo = 160;
constexpr int DepartmentReport = 165; // 0xA5
constexpr int Fuels = 170;            // 0xAA
// 0xAD: service operations: a manual transfer ("1853"), the parameter
// check ("110"), the payment terminal's operations.
constexpr int Service = 173;
constexpr int ErrorText = 174;        // 0xAE: the device's text of an error code
constexpr int CurrentTaxRates = 176;  // 0xB0: printed
constexpr int JournalLine = 177;      // 0xB1: the journal line by line, "F" the first, "N" the next
constexpr int TransferSession = 181;  // 0xB5: "S" start, "E" end, "A" abandon
constexpr int CommParameters = 188;   // 0xBC
constexpr int FmReportPassword = 192; // 0xC0
constexpr int ServiceDate = 193;      // 0xC1: "R" read, "P" program
constexpr int Gsm = 194;              // 0xC2
// 0xC3: the journal's receipts ("R1", "R13", "R21"), and "I"/"I1" its SD
// card changed (because the old one is damaged).
constexpr int Journal = 195;
constexpr int MeasuringUnits = 196; // 0xC4
// 0xC9: the currency parameter: "I" read; "Z", "C", "P", "E" write, each
// guarded by the CRC-32 of the clock's answer frame just before.
constexpr int CurrencyParameter = 201;
// 0xD1: the journal's free records and lines (no data); "Z", "C" or "E" and
// a count fill the Z reports', CMOS errors' or journal's area until that many
// are left free.
constexpr int JournalFill = 209;
constexpr int AnnualService = 210;  // 0xD2: read without data, renewed with the service code
constexpr int ResetPasswords = 229; // 0xE5

// The frames of a signed report transfer, by their operation byte; the
// other side replies to each with its operation + transferReply.
namespace transfer {
constexpr int Write = 1;      // file bytes
constexpr int FileZStart = 4; // a file named with one number
constexpr int FileZEnd = 5;
constexpr int FileRStart = 6; // a file named with two numbers
constexpr int FileREnd = 7;
constexpr int EndTransfer = 8;
constexpr int Reply = 16;
} // namespace transfer

} // namespace cmd
