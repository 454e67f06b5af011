#pragma once
// How a journal read into a file is written, by the country's reader and
// the format chosen: the lines kept of the device's text, cut and laid out
// as printed (the short format), the text whole (the extended format), or
// the Baltic lines as the device's bytes. Each is a JournalFormat fed with
// the journal as it streams in, so nothing waits for the whole journal.

#include "journal/journalfile.h"

#include <QString>

#include <functional>
#include <memory>

class DeviceCodec;

namespace jrn {

// The device's bytes as text: its code page, or UTF-8 where it sends that.
using TextDecoder = std::function<QString(const QByteArray &bytes)>;

// The short format: the lines that end in CR LF, each kept by the first
// rule that fits, as UTF-8 with a byte-order mark.
struct ShortLayout
{
    // Where the markers of the text lines stand and what is cut off them:
    // "N ", "T ", "B " at 3, cut 7 (most countries); "N\t", "T\t", "B\t"
    // at 1, cut 3 (Romania).
    QString textMarker = QStringLiteral("N "), totalMarker = QStringLiteral("T "), blockMarker = QStringLiteral("B ");
    int markerAt = 3;
    int cut = 7;
    // A document line ("D\t" at 1): its first three characters cut and laid
    // out as a receipt's header; dropped when not kept.
    bool documentHeaders = true;
    int lineWidth = 0; // the printer's; 0 lays nothing out
    // Everything up to and including the first run of this many dashes
    // and a line feed is not the journal (Romania, edition 1); 0: none.
    int dashesBefore = 0;
};
ShortLayout shortLayoutRomania();
std::unique_ptr<JournalFormat> shortText(const ShortLayout &layout, TextDecoder decode);

// The extended format: the text whole as UTF-8 with a byte-order mark; a
// text with none of the markers of structured data gets a line in front
// that names the range it was read for.
std::unique_ptr<JournalFormat> extendedText(TextDecoder decode, const QStringList &markers, const QString &rangeName);

// Estonia and Latvia: from the first document line on (not itself), the
// lines with a TAB at 2, less their first three bytes, as the device's
// bytes (Windows-1257), no byte-order mark.
std::unique_ptr<JournalFormat> balticText(const DeviceCodec *codec);

// The mark at the end of a file whose read was stopped and kept: two line
// feeds, "Reading EJT from device stopped.", "!!!" and a line feed.
QString stoppedMark();
// The same for a read that failed and whose file stays.
QString failedMark();
// The journal's stream ended without the device's end line (bytes lost on
// the line): the text the read closes with, and the mark its file ends with.
QString cutShortText();
QString cutShortMark();

} // namespace jrn
