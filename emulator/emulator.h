#pragma once
// Our own fiscal device, served on the master side of a pseudo-terminal, so the
// real link talks to it through termios exactly as to a device. Configuration
// and observation calls are thread-safe; the device runs on its own thread.

#include "emulator/devicestate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// Misbehaviour on request. Counters ("the next N") count down as they fire.
struct EmulatorFaults
{
    int synBefore = 0;     // SYN (0x16) bytes before every answer
    int synIntervalMs = 0; // pause between those SYN bytes
    int nakFirst = 0;      // answer the next N request frames with NAK (0x15)
    int ignoreFrames = 0;  // ignore the next N request frames (silence)
    bool silent = false;   // never answer anything
    int silentAfter = 0;   // answer the next N request frames, then fall silent (a line cut mid-walk)
    int badChecksum = 0;   // next N answers carry a wrong checksum
    int wrongSequence = 0; // next N answers carry the previous sequence number
    int wrongCommand = 0;  // next N answers carry another command code
    int noEnd = 0;         // next N answers: over 256 bytes and no end byte
    QByteArray junkBefore; // bytes sent before the start byte of every answer
    QByteArray statusOr;   // up to six bytes OR-ed into the status of every answer
    int baud = 0;          // pace both directions at this rate (10 bits a byte): a
                           // request takes its wire time before the device reacts,
                           // answer bytes leave at the wire rate; 0 = unpaced
    int errorCode = 0;     // device error code (1..127) in S3 of every answer, with S0 bit 5
    // The next text-line stream loses what follows this many lines, its end
    // line too, as bytes lost on the line: its answer frame follows the last
    // line that came (and the XON after it). 0: none.
    int streamCutAfter = 0;
};

// How long the device waits for the rest of a frame and for an XON in a stream.
struct EmulatorTimings
{
    int frameTimeoutMs = 500; // a started frame that stops short is NAKed and dropped
    int xonTimeoutMs = 10000; // a stream without XON for this long is abandoned
};

class EmulatorPrivate;

class Emulator
{
public:
    using Handler = std::function<EmulatorReply(const QByteArray &data)>;

    Emulator();
    ~Emulator(); // stops the device
    Emulator(const Emulator &) = delete;
    Emulator &operator=(const Emulator &) = delete;

    // Opens the pty and starts serving. With a link path, a symbolic link to the
    // pty's slave side is made there (so a test can list it under its own /dev root).
    bool start(const QString &linkPath = QString(), QString *error = nullptr);
    void stop();
    QString portPath() const; // slave side, e.g. /dev/pts/5

    void setChecksumKind(ChecksumKind kind); // for requests and answers
    void setTimings(const EmulatorTimings &timings);

    // What the built-in commands answer (identity, table sizes, status...), and
    // the checksum kind.
    void setState(const EmulatorDeviceState &state);
    EmulatorDeviceState state() const;
    void setIdentity(const EmulatorIdentity &identity);
    EmulatorIdentity identity() const;
    void setOwnErrorTexts(bool own); // false: 174 is refused as an invalid command
    void setFaults(const EmulatorFaults &faults);
    EmulatorFaults faults() const;
    void setStatus(const QByteArray &sixBytes);
    QByteArray status() const;

    // Replaces or adds the answer of one command. Handlers run on the device's
    // thread. A request repeated byte for byte (a resend) is not run again: the
    // device answers it with the answer it gave before.
    void setHandler(int command, Handler handler);
    // The handler of a command, none when the built-in answer stands: an
    // area that answers some of a command's requests hands the others on.
    Handler handler(int command) const;
    // The next request of this command streams these items before its final
    // answer: mode 1 text lines (each ending with LF), mode 2 records (ESC, length,
    // bytes); the device waits for XON after each item. Mode 1 starts with 1A and
    // ends with the line 1A 45 0D 0A, after which the answer follows without XON.
    // A byte other than XON, or no XON in time, abandons the stream unanswered.
    // Returns false (and sets nothing) for another mode or a record over 255 bytes.
    bool setStream(int command, int mode, const QList<QByteArray> &items,
                   const EmulatorReply &finalReply = EmulatorReply());

    // The next request of this command is answered with a signed report transfer
    // in the "~"/"|" framing: per file a start frame (operation 4, argument the
    // file's number), data frames (1, argument the byte count, up to 4096 bytes
    // each) and an end frame (5); then the end of the transfer (8), and last the
    // command's own answer frame. The device waits for the reply to each frame
    // (its operation + 16); a wrong reply, or none in time, ends the transfer.
    struct SignedFile
    {
        quint64 number = 0;
        QByteArray bytes;
    };
    void setSignedTransfer(int command, const QList<SignedFile> &files,
                           const EmulatorReply &finalReply = EmulatorReply());

    // 153 asks that the next report come to the PC as text lines instead of
    // being printed; the built-in answer accepts it ("P"), a handler may
    // refuse it. A report handler asks whether the request it handles came
    // right after an accepted 153 (a resend is no request of its own).
    bool afterTextToPc() const;

    // Observation.
    // Every request frame as received, bad ones too (the last 100000).
    QList<QByteArray> receivedFrames() const;
    int requestCount(int command) const; // well-formed requests of one command
    // The requests the device ran, each once: a resend of a slow answer is a
    // frame on the wire but no second execution; a NAKed or ignored frame is none.
    QList<QByteArray> executedFrames() const;
    int executionCount(int command) const;
    int xonCount() const; // XON bytes received
    // The last answer frame sent to a command, 01 through 03 as it went out
    // (after the faults); empty before the first.
    QByteArray lastAnswerFrame(int command) const;
    void clearLog();

private:
    std::unique_ptr<EmulatorPrivate> m_d;
};
