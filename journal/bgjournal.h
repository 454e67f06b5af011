#pragma once
// What a Bulgarian journal read into a file becomes: its formatted copy
// (the document and text lines laid out as printed) and its export rows
// (documents and sale lines as records, subtotal discounts and surcharges
// spread over the sale lines, each document's total). One pass over the
// file, line by line through one buffer. The rows of one document number
// wait for their total: of them only the amounts are held in memory (their
// texts go to a temporary file once they are many), and a subtotal costs
// in proportion to the lines, whatever the document's length.

#include <QString>

#include <functional>

class QIODevice;

namespace jrn {

struct BgJournalParse
{
    QString journalPath;       // the journal as read: UTF-8 with a byte-order mark
    QIODevice *copy = nullptr; // the formatted copy, open for writing; none: no copy
    bool exportRows = false;
    bool nonFiscalOnly = false; // fiscal documents give no rows
    bool refundsOnly = false;   // documents without a refund reason give no rows
    QString rangeName;          // in the copy's mark of a text without receipts
    QString lastAnswer;         // the device's last answer, in that mark
    QString deviceNumber;       // on every row
    int lineWidth = 0;          // the printer's, for the copy's layout
    bool stoppedSaved = false;  // the copy ends with the stop mark
    bool cutShort = false;      // else with the mark of a stream without its end line
    // Each CSV row, in order.
    std::function<void(const QString &row)> row;
    // Every few lines: false when the user stopped the work.
    std::function<bool(qint64 done, qint64 total)> progress;
    // "Parsing read data..." while the rows are made.
    std::function<void(const QString &text)> status;
};

struct BgJournalOutcome
{
    // ResultOk; ResultUserBreak when stopped; ResultFile when the journal
    // could not be read or the copy not written (error says why).
    quint16 result = 0;
    QString error;
    qint64 copyBytes = 0; // written to the copy
    int rows = 0;
};

BgJournalOutcome parseBgJournal(const BgJournalParse &parse);

} // namespace jrn
