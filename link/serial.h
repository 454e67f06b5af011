#pragma once
// The thin layer over a Linux serial device node on which the link stands.

#include <QByteArray>
#include <QStringList>

#include <memory>

struct termios;

class Serial
{
public:
    Serial();
    ~Serial(); // does not close: owners close explicitly
    Serial(const Serial &) = delete;
    Serial &operator=(const Serial &) = delete;

    bool open(const QByteArray &path, int baud);
    bool configure(int baud, quint8 dataBits, quint8 stopBits, quint8 parity, bool canonical);
    // Waits one read wait (linkTimings().selectWaitMs) for the port; returns the
    // bytes read, 0 when nothing came, -1 when the read failed.
    int readBytes(char *buffer, int count);
    // 0 when all bytes went out in one write, else 1208.
    int writeBytes(const char *buffer, int length);
    int writeBytes(const QByteArray &bytes) { return writeBytes(bytes.constData(), int(bytes.size())); }
    void flush();
    // flush() only where something is left to drop: bytes read and not
    // handed out, or bytes the port holds. After a whole answer there are none.
    void flushIfPending();
    int close();
    bool isOpen() const { return fd >= 0; }

    int fd = -1; // -1 while closed
    bool blueTooth = false;
    bool probeMode = false;
    int streamMode = 0;
    bool longWait = false;

protected:
    // One byte for the reading loop: 1 a byte, 0 nothing within the read wait,
    // -1 the read failed. Reads what the port holds at once and hands it out
    // byte by byte, so a burst costs one system call, not one per byte.
    int readByte(char &byte);
    void dropPending() { m_pendingPos = m_pendingLen = 0; }
    bool hasPending() const { return m_pendingPos < m_pendingLen; }

private:
    int waitReadable();
    char m_pending[256];
    int m_pendingPos = 0;
    int m_pendingLen = 0;
    // The line settings the port had when it was opened, given back at close.
    std::unique_ptr<termios> m_savedTermios;
};

// Serial device nodes under the device root: ttyUSB*, ttyACM*, rfcomm* and,
// unless noPlainSerial, ttyS*, in that order, each in the folder's own order.
QStringList listPorts(bool noPlainSerial);
// A plain serial port by its name, one listPorts(true) leaves out.
bool isPlainSerialPort(const QString &name);
