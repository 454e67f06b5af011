#pragma once
// What the journal readers share of a read: the device's text decoded, the
// printer's line width, the question before a file is overwritten and the
// text of a file that cannot be made.

#include "journal/journaltext.h"
#include "link/questions.h"

#include <QByteArray>
#include <QString>

class DeviceCodec;
struct DeviceContext;

namespace jrn {

class JournalFile;
class JournalReadWindow;

bool deviceSendsUtf8(const DeviceContext &device);
const DeviceCodec *codecOf(const DeviceContext &device);
TextDecoder decoderOf(const DeviceContext &device);
int lineWidthOf(const DeviceContext &device);

// "Opening file: ..." and, when the file is there, whether to overwrite it
// or write another one the user chooses: false when the user chose none.
bool confirmOutput(JournalReadWindow &window, const QString &folder, QString *path);

// "Failed to open file ... for writing" with the system's error number (and,
// for an I/O error, the folder the user may change).
QString openFailureText(const QString &path, int number, const QString &folder);

// A file the stream could not go into: one not made is said in a message
// box, a failure to write it goes to *error; the file is finished.
void sayFileFailure(JournalFile &file, const QString &folder, QString *error, const Questions &questions);
// The question after a stop: keep what came before it?
// Nobody asked: not kept.
bool keepStoppedRead(const Questions &questions);
// The result of a stopped read whose data were kept.
QString stoppedKeptText();

// The data field of the frame that closed a stream: what the device last answered.
QByteArray closingData(const QByteArray &raw);

} // namespace jrn
