#pragma once
// One country's fiscal memory as data: what the one walker and the record
// frame need to know of it. A country parser is its row of rules (often the base row
// of its country with its own decoders, or a table of its own) and its record
// decoders; it does not copy the walk.

#include "catalogue/country.h"
#include "fiscalmemory/fmrecordtable.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <initializer_list>

class CFmHelper;
struct DeviceContext;
struct FmRecordContext;

// Seed of the record-integrity chain of the maker's editions. With 0 the chain
// is the standard CRC-32 of the records in a row; still to be confirmed
// against a device's own records.
constexpr quint32 fmRecordChainSeed = 0x00000000u;

// The decoder of one record type, called by the record frame.
using FmRecordDecoder = std::function<void(CFmHelper &parser, const FmRecordContext &record)>;

enum class FmChain {
    None,
    Crc32, // every accepted record extends a CRC-32 chain over it (Kazakhstan)
};

// What a daily report record carries after the report number.
enum class FmDailyLayout {
    TaxGroups, // decimal places and the turnover of each tax group
    DateOnly,  // the date and the number only
    BonNumber, // the turnovers, a Bon number and the address of an additional-data record
    EjtNumber, // the turnovers, a number not shown and the current EJT number
    Extended,  // turnovers, VAT and the extended tail; the decimal byte is not the amounts'
};

// What a report of the fiscal-memory reports window may be read into besides
// the device's own printer.
enum class FmReportFiles {
    None,      // nothing: it is printed on the device
    Text,      // a text file, opened once it is read
    Authority, // the authority's files, left closed
};

// What the two fiscal-memory windows do differently for a country.
struct FmWindowRules
{
    // The read window.
    int lineWidth = 48;      // the narrowest report line; a wider printer line of the device wins
    bool fitColumns = false; // a read from the device fits the Record and Data columns to the lines
    // The parser makes a periodic report of criteria the read window asks
    // for: the report's file ends in "_Short" or "_Full", it prints its lines
    // without the record names, three columns a page unless chosen otherwise.
    bool periodicReport = false;

    // The reports window.
    FmReportFiles reportFiles = FmReportFiles::None;
    // Readings by a template day, with a SHA digest, as signed XML files or
    // onto the SD card; the XML and SD-card readings go to files only.
    bool readingKinds = false;
    bool paymentsData = false; // "Print Payments Data", for the models that have it
};

struct FmCountrySpec
{
    Country country = Country::None; // none until a row names it

    // Whole records with four-byte dates, in the order the walk searches them
    // (one more byte each with five-byte dates).
    QList<FmRecordLength> recordLengths;
    // Bytes from the start of one record to the start of the next, asked at
    // every step (a cell may grow after a record); 0 moves by the record's
    // own length. Unset is 0.
    std::function<int(const CFmHelper &parser)> cellBytes;
    // The type the walk looks up for a type byte; unset keeps the byte.
    std::function<int(int typeByte, bool fiveByteDates)> recordTypeOf;

    int taxGroups = 0; // fixed count; 0: the device's count, 4 to 32
    FmChain chain = FmChain::None;
    quint32 chainSeed = fmRecordChainSeed; // where the chain starts for the maker's editions
    // Bytes of a record, from its type byte, that extend the chain; unset:
    // all but its stored CRC and checksum (the last five). Never past the
    // record's checksum byte.
    std::function<int(int type, int recordLength, bool fiveByteDates)> chainedBytes;
    // Unrecognised positions in a row after which the walk gives up, and the
    // stretch looked at for erased memory then; 0: five longest records in hex.
    int skipLimit = 0;

    // Dates: the pattern of the report lines and the text of "no date".
    QString datePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QString noDateText = QStringLiteral("-");
    // Tax rates: a stored value shown as "Not Used" besides FFFF, and whether
    // FFFE is "Free Value".
    QString notUsedRate;
    bool freeValueRate = false;

    // The record layouts of the base decoders.
    bool extendedLayout = false; // longer identification fields, further daily and SD-card fields
    FmDailyLayout dailyLayout = FmDailyLayout::TaxGroups;
    bool terminalFdrId = false; // the terminal record begins with an FDR ID

    // Decoders by record type (0 to 22); a type without one goes to
    // unknownRecord, or to the frame's "unrecognized record type" line.
    std::array<FmRecordDecoder, 23> decoders;
    FmRecordDecoder unknownRecord;

    // A decoder of the parser class that walks this row, for each of types:
    //   spec.bind({6, 7, 8}, &CFmHelperBG::decodeEvent);
    // The frame calls it on the parser, as that class.
    template <class Parser>
    void bind(std::initializer_list<int> types, void (Parser::*decoder)(const FmRecordContext &))
    {
        for (int type : types)
            decoders.at(size_t(type)) = bound(decoder);
    }
    // The same for the types without a decoder of their own.
    template <class Parser> void bindUnknown(void (Parser::*decoder)(const FmRecordContext &))
    {
        unknownRecord = bound(decoder);
    }

    FmWindowRules window;

    // Context of the walk's own messages; null shows them as written.
    const char *translationContext = "CFmHelper";
    bool walks = true;              // false: no walk for this country
    bool tellsMissingDevice = true; // say so when no device is selected
    bool needsLines = false;        // no walk without a line list

    // The decoder of a type, or null.
    const FmRecordDecoder *decoderOf(int type) const
    {
        return type >= 0 && type < int(decoders.size()) && decoders[size_t(type)] ? &decoders[size_t(type)] : nullptr;
    }

private:
    template <class Parser> static FmRecordDecoder bound(void (Parser::*decoder)(const FmRecordContext &))
    {
        // A row's decoders are only ever called on the parser that walks it.
        return [decoder](CFmHelper &parser, const FmRecordContext &record) {
            (static_cast<Parser &>(parser).*decoder)(record);
        };
    }
};

// The base row of a country: its record table, facts and the base decoders
// (a country without a row gets one with no records and the defaults).
const FmCountrySpec &fmCountrySpec(Country country);

// Tax groups of a country's records: its own fixed count, or the device's
// count, 4 to fmMaxTaxGroups.
constexpr int fmMaxTaxGroups = 32;
int fmTaxGroupCount(Country country, int deviceGroups);

// The report line width for the device: its country's narrowest, or the
// selected model's printer line when wider.
int fmReportLineWidth(const DeviceContext &device);
// Whether the reports window offers "Print Payments Data": the country's row
// offers it, and the selected model is of variant 1 and of neither type 4 nor 7.
bool fmOffersPaymentsData(const DeviceContext &device);
