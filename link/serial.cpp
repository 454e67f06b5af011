/*
 * Drives a serial port through one non-blocking descriptor, fd. After open has saved the port's
 * settings, configure sets the line, and reads wait in select for a bounded time. readByte fills a
 * small buffer that readBytes empties before it touches the port again, so both see one stream;
 * the flushes and close drop that buffer too. close gives the saved settings back.
 */
#include "link/serial.h"
#include "link/linkstate.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

namespace {
speed_t speedOf(int baud)
{
    switch (baud) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    // This also serves 19200 itself and any other rate not listed.
    default: return B19200; // 14400 and 28800 have no termios rate
    }
}
}

Serial::Serial() : m_savedTermios(std::make_unique<termios>()) {}

Serial::~Serial() = default;

bool Serial::open(const QByteArray &path, int)
{
    dropPending();
    // O_NOCTTY keeps the port from becoming the controlling terminal; O_NONBLOCK keeps the open
    // from waiting for a carrier and later reads from blocking.
    fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        fd = -1;
        return false;
    }
    std::memset(m_savedTermios.get(), 0, sizeof(termios));
    if (tcgetattr(fd, m_savedTermios.get()) != 0) {
        // Closing may change errno, so the reason for the failure is kept and put back for the
        // caller.
        const int err = errno;
        ::close(fd);
        fd = -1;
        errno = err;
        return false;
    }
    return true;
}

bool Serial::configure(int baud, quint8 dataBits, quint8 stopBits, quint8 parity, bool canonical)
{
    tcflush(fd, TCIOFLUSH);
    termios t;
    if (tcgetattr(fd, &t) != 0)
        return false;
    cfsetospeed(&t, speedOf(baud));
    cfsetispeed(&t, speedOf(baud));

    t.c_cflag &= ~CSIZE;
    if (dataBits == 7) {
        t.c_cflag |= CS7;
        t.c_iflag |= ISTRIP;
    } else {
        t.c_cflag |= CS8;
        t.c_iflag &= ~ISTRIP;
    }
    if (stopBits == 2)
        t.c_cflag |= CSTOPB;
    else
        t.c_cflag &= ~CSTOPB;
    switch (parity) {
    case 0:
        t.c_cflag &= ~(PARENB | PARODD);
        t.c_iflag &= ~INPCK;
        break;
    case 1:
        t.c_cflag |= PARENB | PARODD;
        t.c_iflag |= INPCK;
        break;
    case 2:
        t.c_cflag |= PARENB;
        t.c_cflag &= ~PARODD;
        t.c_iflag |= INPCK;
        break;
    // Other values leave the parity the port already had.
    default: break;
    }
    if (canonical) {
        t.c_iflag = ICRNL;
        t.c_oflag = OPOST | ONLCR;
        t.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHONL;
    } else {
        // Raw bytes: no gathering into lines, no echo, no CR/LF translation, and XON/XOFF bytes
        // arrive as data instead of pausing the line.
        t.c_lflag &= ~(ISIG | ICANON | ECHO | ECHOE | ECHONL | TOSTOP | IEXTEN);
        t.c_iflag &= ~(IXON | IXOFF | IXANY | ICRNL | IGNCR | INLCR);
        t.c_oflag &= ~OPOST;
        t.c_cflag &= ~HUPCL;
        t.c_cflag |= CLOCAL | CREAD;
        t.c_cc[VINTR] = 0;
        t.c_cc[VQUIT] = 0;
        t.c_cc[VERASE] = 0;
        t.c_cc[VSTART] = 0;
        t.c_cc[VSTOP] = 0;
        t.c_cc[VSUSP] = 0;
    }
    // VTIME counts tenths of a second, so 10 is one second, and VMIN 0 lets a read end with
    // nothing. As the descriptor is non-blocking, the waiting itself is done by waitReadable.
    t.c_cc[VTIME] = 10;
    t.c_cc[VMIN] = 0;
    return tcsetattr(fd, TCSANOW, &t) == 0;
}

int Serial::waitReadable()
{
    if (fd < 0)
        return -1;
    const int waitMs = linkTimings().selectWaitMs;
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fd, &set);
    timeval tv;
    tv.tv_sec = waitMs / 1000;
    tv.tv_usec = (waitMs % 1000) * 1000;
    const int n = select(fd + 1, &set, nullptr, nullptr, &tv);
    // A timeout and a failed select both give 0; -1 is kept for a closed port.
    return n > 0 ? 1 : 0;
}

int Serial::readBytes(char *buffer, int count)
{
    if (count <= 0)
        return 0;
    // Buffered bytes go out first and without waiting, even when they are fewer than count: with 3
    // left, a request for 10 returns 3.
    if (m_pendingPos < m_pendingLen) {
        const int n = qMin(count, m_pendingLen - m_pendingPos);
        std::memcpy(buffer, m_pending + m_pendingPos, size_t(n));
        m_pendingPos += n;
        return n;
    }
    const int ready = waitReadable();
    if (ready <= 0)
        return ready;
    const ssize_t n = ::read(fd, buffer, size_t(count));
    if (n > 0)
        return int(n);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    return -1; // readable but nothing to read: the device went away
}

int Serial::readByte(char &byte)
{
    if (m_pendingPos >= m_pendingLen) {
        // The new block is stored from the start of the buffer, so the position must be back at 0;
        // if the read brings nothing, the buffer stays empty.
        m_pendingPos = m_pendingLen = 0;
        const int n = readBytes(m_pending, int(sizeof m_pending));
        if (n <= 0)
            return n;
        m_pendingLen = n;
    }
    byte = m_pending[m_pendingPos++];
    return 1;
}

int Serial::writeBytes(const char *buffer, int length)
{
    if (fd < 0)
        return 1208;
    const ssize_t n = ::write(fd, buffer, size_t(length));
    // A partial write also counts as failure and the rest is not sent, so 1208 does not mean that
    // nothing went out.
    return n == length ? 0 : 1208;
}

void Serial::flush()
{
    dropPending();
    if (fd >= 0)
        tcflush(fd, TCIOFLUSH);
}

void Serial::flushIfPending()
{
    int waiting = 0;
    // When the port cannot tell how much it holds, it is flushed as well.
    if (hasPending() || (fd >= 0 && (ioctl(fd, FIONREAD, &waiting) != 0 || waiting > 0)))
        flush();
}

int Serial::close()
{
    if (fd < 0)
        return 0;
    dropPending();
    // The settings can only be restored while the descriptor is open, so this precedes the close.
    tcsetattr(fd, TCSANOW, m_savedTermios.get());
    const int r = ::close(fd);
    fd = -1;
    return r;
}

namespace {
const QLatin1String plainSerialPrefix("ttyS");
} // namespace

bool isPlainSerialPort(const QString &name)
{
    return name.startsWith(plainSerialPrefix);
}

QStringList listPorts(bool noPlainSerial)
{
    QStringList patterns = {QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*"), QStringLiteral("rfcomm*")};
    if (!noPlainSerial)
        patterns << QString(plainSerialPrefix) + QLatin1Char('*');
    const QDir dir(deviceRoot());
    QStringList ports;
    for (const QString &pattern : patterns) {
        // Device nodes are not regular files; without QDir::System they would be left out.
        const QStringList names = dir.entryList({pattern}, QDir::System | QDir::CaseSensitive, QDir::NoSort);
        for (const QString &name : names)
            if (!name.isEmpty())
                ports << name;
    }
    return ports;
}
