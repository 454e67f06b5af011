#pragma once
// The journal of a Costa Rican or Ethiopian device, walked a line at a time
// with 177 ("F" the first line, "N" each next one, an answer beginning with
// "E" the end): cut into documents at the taxpayer's identification line,
// each told by its kind and number (and date), and only those the reading
// mode asks for written to the file as they are judged.

#include "journal/journalrequests.h"

#include <QDateTime>

class ProgressSink;
class TextSink;
class WSerial;

namespace jrn {

class JournalFile;

struct DocumentWalk
{
    Mode mode = Mode::None;
    int from = -1, to = -1;
    QDateTime fromDate, toDate; // the date mode's bounds, both included
    bool shortFormat = false;   // each line without its first 11 bytes
};
// The walk of a read: its mode, range and dates.
DocumentWalk documentWalk(const JournalChoice &choice, bool shortFormat);

// On an open link, into the open file: the last result (0 at the journal's
// end or past the range; 201, 214 or 215 when stopped). The document being
// gathered when the walk ends is written when it is in the range.
quint16 walkDocuments(WSerial &link, const DeviceContext &device, const DocumentWalk &walk, JournalFile &file,
                      ProgressSink *progress = nullptr, TextSink *status = nullptr);

} // namespace jrn
