#pragma once
// The signed report transfer: after a report command sent with ",SignRep"
// in send-only mode, the device sends its signed files in the file-transfer
// framing (start, data, end of each file, then end of transfer) and the PC
// answers every frame. Each file is written as "<base><report>_Z_NNNN.p7b".
// A file is closed and kept by its end frame, the next file's start or the
// end of the transfer; one cut by a stop or the time limit is kept as
// "..._incomplete.p7b", and one that cannot be written is not kept.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class WSerial;
class ProgressSink;
class TextSink;

// Its pauses are the link timings' (fmStartPauseMs, fmFrameLimitMs).

struct FmSignedTransfer
{
    WSerial *link = nullptr;   // open, in send-only mode after the report command
    quint16 commandResult = 0; // the report command's own result
    QString baseName;
    QString reportName;
    TextSink *title = nullptr;        // "Reading <name>...", " saved."
    ProgressSink *progress = nullptr; // the frame count
    // The message of a file that does not open (the window's box).
    std::function<void(const QString &path, int errorNumber)> openFailed;
};

struct FmTransferOutcome
{
    // 0; 201 stopped; 211 a file did not open or write, or no byte arrived;
    // 212 no frame within the limit; or the report command's own result.
    quint16 result = 0;
    QStringList files; // the files saved, in order (an incomplete one last)
    qint64 bytesWritten = 0;
};

FmTransferOutcome runFmSignedTransfer(const FmSignedTransfer &transfer);
