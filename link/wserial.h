#pragma once
// The device link: one command frame out, one answer back, over an open serial port.

#include "catalogue/checksumkind.h"
#include "link/questions.h"
#include "link/serial.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

class TextSink;
class ProgressSink;
class LinkFeedback;
class DeviceCodec;
struct DeviceContext;

// Baud rate by baud index (the device slot's BaudIndex), 12 entries.
extern const int baudRates[12];

// The most data one request frame carries; the link refuses more with 1208.
constexpr int maxCommandData = 0xFF - 0x24;

// What one exchange checks in its answer and whom it tells as it runs. The
// stream mode and the long busy wait are the link's own (streamMode,
// longWait), set around the exchange.
struct TransactOptions
{
    bool needP = false;               // the answer must begin with "P" (205 otherwise)
    bool checkPaper = false;          // paper status bits count as a device error (204)
    bool checkExtended = false;       // "Zeroed Memory" counts as a device error (204)
    ProgressSink *progress = nullptr; // a step per streamed line or record
    TextSink *lines = nullptr;        // the streamed lines as they come
    LinkFeedback *feedback = nullptr; // a progress dialog: its Cancel ends the exchange with 201
    // The streamed bytes as they come (the link's answer): true when it
    // consumed them, so the link lets them go.
    std::function<bool(QByteArray *answer)> sink;
    // The last frame again, under its sequence and command.
    bool repeat = false;
    // Work run once the request frame is on the line, while the device
    // answers; emptied when it has run. It does not run when no frame goes out.
    std::function<void()> *onceSent = nullptr;
};

class WSerial : public QObject, public Serial
{
    Q_OBJECT
public:
    explicit WSerial(ChecksumKind checksumKind = ChecksumKind::ByteSum, QObject *parent = nullptr,
                     TextSink *logView = nullptr);
    // A link to the device: the selected slot's port settings and checksum
    // kind, and what setDevice takes.
    explicit WSerial(const DeviceContext &device, QObject *parent = nullptr, TextSink *logView = nullptr);

    // What the link uses of the device besides its port: the code page of the
    // device texts it shows, and whether the model chosen in the connection
    // settings may answer without the separator.
    void setDevice(const DeviceContext &device);
    // Device bytes in the device's code page (Latin-1 without one).
    QString deviceText(const QByteArray &bytes) const;

    ChecksumKind checksumKind() const { return m_kind; }
    void setChecksumKind(ChecksumKind k) { m_kind = k; }

    QByteArray frameChecksum(const QByteArray &bytes) const;
    // Builds the request frame into lastFrame and writes it: 0, 1208 when it
    // did not all go out or the data does not fit a frame, 201/215 on a pending stop.
    quint16 buildFrame(int command, const QByteArray &data, quint8 seq);

    // Sends one command and waits for its answer (command 0: only listen),
    // read as the stream mode says: a framed answer (0), text lines (1),
    // counted records (2), or none (3, send only).
    quint16 transact(int command, const QByteArray &data, const TransactOptions &options = TransactOptions());
    // The answer check of a received answer held in `answer`.
    quint16 parseAnswer(bool needP, bool checkPaper, bool checkExtended, int command, quint8 seq);

    static QString errorNumberText(quint64 number);

    bool openPort(const QString &deviceName, int baudIdx, bool bluetooth);
    // Opens portName, baudIndex and blueTooth: the device's port settings
    // when the link was made for a selected device.
    bool openSelected();
    void closePort();

    bool fiscalReceiptOpen() const { return statusBit(2, 3); }
    bool nonFiscalReceiptOpen() const { return statusBit(2, 5); }
    bool isFiscalized() const { return statusBit(5, 3); }
    bool transferSessionOpen() const { return statusBit(5, 6); }

    static void waitWithEvents(int ms);

    // Overwrites the bytes of the last request frame (it carried a password
    // or a token); its length stays, so a result still tells a frame that went
    // out from one never built.
    void blankLastFrame();

    QByteArray answer;
    QByteArray rawAnswer;
    // The last whole answer frame received, from its start byte 01 through its
    // end byte 03 as the bytes came (busy bytes left out); an exchange that
    // gets none leaves the one before.
    QByteArray lastAnswerFrame;
    QString errorText;
    int lastCommand = 0;
    QByteArray lastFrame;
    quint8 sequence = 0;
    QByteArray statusBytes;
    QString portName;
    int baudIndex = 0;
    TextSink *logView = nullptr;
    // Asked when the device stays busy without a progress dialog, and told
    // of a port that does not open without a log view; the caller's.
    Questions questions;

signals:
    void synCount(int count);

public slots:
    void cancel();

private:
    struct Exchange;
    // What one received byte did to the exchange.
    enum class Took {
        More,   // read on
        Next,   // read on, the next byte at once
        End,    // the answer is in, or given up on: its checks follow
        Resend, // the device asked for the frame again (NAK)
        Final   // the exchange ends with Exchange::result as it stands
    };
    // One try: the bytes until the answer's end, a failure or a stop.
    Took receive(Exchange &x);
    // The byte of each stream mode that reads an answer.
    Took answerByte(Exchange &x, char byte);
    Took lineByte(Exchange &x, char byte);
    Took recordByte(Exchange &x, char byte);
    // Stream mode 3: the frame went out and no answer is waited for.
    quint16 sendOnly();
    // The end byte and the busy byte: true, with what they did.
    bool controlByte(Exchange &x, char byte, Took *took);
    Took busyByte(Exchange &x);
    void addToAnswer(char byte);
    void leaveProbeOnAnswer();
    // A streamed line or record is in: progress, the shown line, XON, the sink.
    void itemDone(Exchange &x);
    // The checks of a received answer, with what an earlier one left over.
    quint16 checkReceived(quint16 result, const TransactOptions &options);
    bool statusBit(int byte, int bit) const;
    quint16 stopNow();
    void reportPortError(const QString &text);
    bool answeredBySeparatorlessDevice() const;
    // An answer frame, from its 01 on, whose header names another request.
    bool otherRequestsFrame(const QByteArray &frame) const;

    // Whether the window's turn has come again, a few dozen times a second.
    bool eventsDue();

    ChecksumKind m_kind = ChecksumKind::ByteSum;
    QElapsedTimer m_sinceEvents;
    const DeviceCodec *m_codec = nullptr;
    bool m_separatorlessDevice = false;
};
