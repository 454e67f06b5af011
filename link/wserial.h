#pragma once
// The device link: one command frame out, one answer back, over an open serial port.

#include "link/serial.h"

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

class WSerial : public QObject, public Serial
{
    Q_OBJECT
public:
    // Gets the streamed bytes (the link's answer); true when it consumed them.
    using DataCallback = std::function<bool(QByteArray *answer)>;

    explicit WSerial(int checksumKind = 0, QObject *parent = nullptr, TextSink *logView = nullptr);
    // A link to the device: the selected slot's port settings and checksum
    // kind, and what setDevice takes.
    explicit WSerial(const DeviceContext &device, QObject *parent = nullptr, TextSink *logView = nullptr);

    // What the link uses of the device besides its port: the code page of the
    // device texts it shows, and whether a Bulgarian "Quorin Ruvo" may answer
    // without the separator.
    void setDevice(const DeviceContext &device);
    // Device bytes in the device's code page (Latin-1 without one).
    QString deviceText(const QByteArray &bytes) const;

    int checksumKind() const { return kind; }
    void setChecksumKind(int k) { kind = k; }

    QByteArray frameChecksum(const QByteArray &bytes) const;
    // Builds the request frame into lastFrame and writes it: 0, 1208 when it
    // did not all go out or the data does not fit a frame, 201/215 on a pending stop.
    quint16 buildFrame(int command, const QByteArray &data, quint8 seq);

    // Sends one command and waits for its answer (command 0: only listen).
    quint16 transact(int command, const QByteArray &data, bool needP = false,
                     bool checkPaper = false, ProgressSink *progressBar = nullptr,
                     TextSink *label = nullptr, LinkFeedback *progressDialog = nullptr,
                     bool checkExtended = false, const DataCallback &callback = nullptr,
                     bool repeat = false);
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

signals:
    void synCount(int count);

public slots:
    void cancel();

private:
    bool statusBit(int byte, int bit) const;
    quint16 stopNow();
    void reportPortError(const QString &text);
    bool answeredBySeparatorlessDevice() const;

    int kind = 0;
    const DeviceCodec *codec = nullptr;
    bool separatorlessDevice = false;
};
