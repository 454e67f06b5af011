#pragma once
// Our own fiscal device, served on the master side of a pseudo-terminal, so the
// real link talks to it through termios exactly as to a device. Configuration
// and observation calls are thread-safe; the device runs on its own thread.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// Misbehaviour on request. Counters ("the next N") count down as they fire.
struct EmulatorFaults
{
    int synBefore = 0;            // SYN (0x16) bytes before every answer
    int synIntervalMs = 0;        // pause between those SYN bytes
    int nakFirst = 0;             // answer the next N request frames with NAK (0x15)
    int ignoreFrames = 0;         // ignore the next N request frames (silence)
    bool silent = false;          // never answer anything
    int badChecksum = 0;          // next N answers carry a wrong checksum
    int wrongSequence = 0;        // next N answers carry the previous sequence number
    int wrongCommand = 0;         // next N answers carry another command code
    int noEnd = 0;                // next N answers: over 256 bytes and no end byte
    QByteArray junkBefore;        // bytes sent before the start byte of every answer
    QByteArray statusOr;          // up to six bytes OR-ed into the status of every answer
    int baud = 0;                 // pace the bytes sent at this rate; 0 = unpaced
};

// What a command handler answers. An empty status means the device's current status.
struct EmulatorReply
{
    QByteArray data;
    QByteArray status;
    bool noAnswer = false;        // send nothing at all
};

class EmulatorPrivate;

class Emulator
{
public:
    using Handler = std::function<EmulatorReply(const QByteArray &data)>;

    Emulator();
    ~Emulator();                  // stops the device
    Emulator(const Emulator &) = delete;
    Emulator &operator=(const Emulator &) = delete;

    // Opens the pty and starts serving. With a link path, a symbolic link to the
    // pty's slave side is made there (so a test can list it under its own /dev root).
    bool start(const QString &linkPath = QString(), QString *error = nullptr);
    void stop();
    QString portPath() const;     // slave side, e.g. /dev/pts/5

    void setChecksumKind(int kind);   // 0, 1 or 2, for requests and answers
    void setFaults(const EmulatorFaults &faults);
    EmulatorFaults faults() const;
    void setStatus(const QByteArray &sixBytes);
    QByteArray status() const;

    // Replaces or adds the answer of one command.
    void setHandler(int command, Handler handler);
    // The next request of this command streams these items before its final
    // answer: mode 1 text lines (each ending with LF), mode 2 records (ESC, length,
    // bytes); the device waits for XON after each item.
    void setStream(int command, int mode, const QList<QByteArray> &items,
                   const EmulatorReply &finalReply = EmulatorReply());

    // Observation.
    QList<QByteArray> receivedFrames() const;  // every request frame as received
    int requestCount(int command) const;       // well-formed requests of one command
    int xonCount() const;                      // XON bytes received
    void clearLog();
};
