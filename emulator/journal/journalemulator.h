#pragma once
// The emulated device's electronic journal: its documents are made from
// their number as they are sent, so a journal of any length costs no memory.
//
// 195 (the journal, as text lines in stream mode 1, each answered by XON;
// the line 1A 45 0D 0A ends them): the request grammar of the device's
// country; "R" [receipt type] mode "," from "," to, with ",1", ",A" or ",PC"
// sending the lines to the PC, none printing them (answer "P"). Modes: 1
// documents by number (Albania: "R1,ddMMyy,from,to"), 2 by Z report, 3 (and
// Albania's 4) by date ddMMyy; receipt types 2 fiscal, 1 Z reports, 3
// refunds. A request that does not parse is refused with a syntax error.
//
// A Bulgarian device of the euro firmware reads "R" (or "C", its CSV data as
// records in stream mode 2 between "=== Begin Data ===" and "=== End Data
// ===") range kind (1 documents, 2 Z reports, 3 dates) document type (1 sales,
// 2 refunds, 3 all fiscal, 4 Z reports, 5 RA / PO, 6 X reports, 7 service
// operations, 8 all) "," from "," to [",1"]; "-1,-1" and no range kind read
// the whole journal. An Ethiopian partner-edition device reads "R" document
// letter (S fiscal, Z, F FM reports, N non-fiscal, R refunds, A all) range
// kind (1 or 3) "," from "," to [",1"]. Both send the tagged lines.
//
// 177 (Costa Rica, Ethiopia): "F" the journal's first line, "N" each next
// one, "E" once there are no more. 108 "p" prints the journal.
//
// 209 answers the journal's free records and lines "I<service mode>,Z<n>,
// C<n>,E<n>,<special status>" (a Montenegrin device leaves out the lines);
// "Z", "C" or "E" and a count fills that area until the count is left free
// (a count of none, 0, or not a number is refused). 69 "5" answers the free
// lines and all lines "<free>,<all>".
//
// The lines' layout by country: Bulgaria and most countries " D\t" document
// lines with TAB fields, "nnnN   " / "nnnT   " / "nnnB   " text lines and the
// structured " S\t" sale, " M\t" modifier and " C\t" receiver lines; Romania
// " N\t" text lines (edition 1: a header ended by a line of dashes first);
// Estonia and Latvia " N\t" lines after each document line; Costa Rica and
// Ethiopia a document begun by the taxpayer's identification line, its
// number and date, the amounts by tax group ("E R C A" heads the Ethiopian
// receipts).

#include "catalogue/country.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QTime>

#include <memory>

class Emulator;

struct EmulatedJournalSetup
{
    Country country = Country::Bulgaria;
    int documents = 12;              // numbered 1..documents
    QDate first = QDate(2024, 3, 4); // the first document's day
    int perDay = 6;                  // documents a day; the last of each day is its Z report
    int firm = 0;                    // Romania, edition 1: the header before the dashes
    int lineWidth = 32;              // the dashes' length
    bool euroGrammar = false;        // Bulgaria: the euro firmware's requests
};

// The free records and lines 209 reports and fills.
struct EmulatedJournalFill
{
    bool serviceMode = false;
    int zReports = 1854;
    int cmosErrors = 200;
    qint64 lines = 80000000;
    qint64 allLines = 80000000;
    int special = 0;
};

struct EmulatedDocument
{
    enum Kind { Sale, Refund, NonFiscal, ZReport };
    struct Item
    {
        QByteArray name;
        qint64 qtyMilli = 0;
        qint64 priceCents = 0;
        QByteArray modifier; // the line's discount or surcharge, as the M line holds it
    };
    int number = 0;
    QDate day;
    QTime time;
    Kind kind = Sale;
    int zNumber = 0;      // of the day's Z report
    int refundReason = 0; // 1..3 for a refund
    int refundedNumber = 0;
    bool cents = false;  // prices and modifier amounts in hundredths
    qint64 invoice = 0;  // 0: no invoice
    QByteArray receiver; // the invoice's receiver
    QList<Item> items;
    QByteArray subtotal; // the subtotal modifier, or none
};

class EmulatedJournalBook
{
public:
    void setSetup(const EmulatedJournalSetup &setup);
    EmulatedJournalSetup setup() const;

    static EmulatedDocument document(const EmulatedJournalSetup &setup, int index); // from 0
    // The lines of a document as 195 sends them, each with its CR LF.
    static QList<QByteArray> documentLines(const EmulatedJournalSetup &setup, const EmulatedDocument &document);
    // The lines of a Costa Rican or Ethiopian document as 177 answers them,
    // numbered from `firstLine`.
    static QList<QByteArray> walkLines(const EmulatedJournalSetup &setup, const EmulatedDocument &document,
                                       qint64 firstLine);
    // What the device sends before its first document (Romania, edition 1).
    static QList<QByteArray> preface(const EmulatedJournalSetup &setup);
    // The whole text 195 sends for documents from..to (numbers, both included).
    static QByteArray text(const EmulatedJournalSetup &setup, int from, int to);

    // Observation: the bytes and lines streamed since the setup was set.
    qint64 streamedBytes() const;
    qint64 streamedLines() const;
    void countStreamed(qint64 bytes);

    EmulatedJournalFill fill() const;
    void setFill(const EmulatedJournalFill &fill);

    // 177's place in the journal.
    struct WalkPlace
    {
        int document = 0;
        int line = 0;
        qint64 number = 1;
    };
    WalkPlace walkPlace() const;
    void setWalkPlace(const WalkPlace &place);

private:
    mutable QMutex m_mutex;
    EmulatedJournalSetup m_setup;
    qint64 m_bytes = 0;
    qint64 m_lines = 0;
    WalkPlace m_walk;
    EmulatedJournalFill m_fill;
};

// The journal's country is not the Tanzanian one the reports serve.
bool journalBookServes(Country country);

// Installs 195, 177, 209, 108 "p" and 69 "5" (a 195 request the journal
// does not read, and 108 and 69 with other data, go to the handler they had).
void installJournalHandlers(Emulator &emulator, const std::shared_ptr<EmulatedJournalBook> &book);
