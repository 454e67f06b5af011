#include "emulator/emulator.h"

#include "emulator/deviceframe.h"
#include "link/commands.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr qint64 kNsPerMs = 1000000;
constexpr qint64 kNsPerS = 1000000000;
// A paced wait closer than this to its deadline sleeps on the clock, not on poll.
constexpr qint64 kFineWaitNs = 2 * kNsPerMs;
// The last byte of an answer is timed by spinning through this final stretch:
// a sleeping thread wakes tens of microseconds late, which would show as link latency.
constexpr qint64 kSpinNs = 150000;
// Paced bytes leave in bursts of about this much wire time, each when its last
// byte is due, as a UART's FIFO hands them on: never early, and not a write
// and a wake-up on both sides for every byte.
constexpr qint64 kBurstNs = kNsPerMs;
// The frames kept for observation; a device served for days forgets the oldest.
constexpr int kFrameLogSize = 100000;
// An answer that never ends: this many bytes and no end byte.
constexpr int kNoEndSize = 300;
const QByteArray kStreamEndLine = QByteArray::fromHex("1A450D0A");

qint64 nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * kNsPerS + ts.tv_nsec;
}

timespec toTimespec(qint64 ns)
{
    timespec ts;
    ts.tv_sec = time_t(ns / kNsPerS);
    ts.tv_nsec = long(ns % kNsPerS);
    return ts;
}

// Wire time of `count` bytes at 10 bits a byte.
qint64 wireNs(int baud, qint64 count)
{
    return count * 10 * kNsPerS / baud;
}

void setCloseOnExec(int fd)
{
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)));
}

// Streams before an answer: mode 1 lines, mode 2 records, or a file transfer
// whose items are whole frames, each answered by a reply frame.
constexpr int kFileTransfer = 100;
constexpr int kTransferChunk = 4096;

struct Stream
{
    int mode = 1;
    QList<QByteArray> items;
    QList<quint8> replies;                  // file transfer: the reply operation to each item, 0 for none
    std::function<bool(QByteArray &)> next; // lines or records made as they go, after the items
    EmulatorReply finalReply;
};

bool linesStream(int mode, const QList<QByteArray> &items, const EmulatorReply &finalReply, Stream &stream)
{
    if (mode != 1 && mode != 2)
        return false;
    if (mode == 2) {
        for (const QByteArray &record : items) {
            if (record.size() > 255)
                return false;
        }
    }
    stream.mode = mode;
    stream.items = items;
    stream.finalReply = finalReply;
    return true;
}

Stream transferStream(const QList<QPair<quint64, QByteArray>> &files, const SignedTransferShape &shape,
                      const EmulatorReply &finalReply)
{
    using namespace cmd::transfer;
    const quint8 fileStart = shape.twoNumbers ? FileRStart : FileZStart;
    const quint8 fileEnd = shape.twoNumbers ? FileREnd : FileZEnd;
    Stream stream;
    stream.mode = kFileTransfer;
    stream.finalReply = finalReply;
    auto add = [&stream](quint8 operation, quint64 argument, const QByteArray &data) {
        stream.items.append(transferFrame(operation, argument, data));
        stream.replies.append(quint8(operation + Reply));
    };
    for (const auto &file : files) {
        add(fileStart, file.first, QByteArray());
        for (const quint8 code : shape.strayCodes) {
            stream.items.append(transferFrame(code, 0, QByteArray()));
            stream.replies.append(0);
        }
        for (int at = 0; at < file.second.size(); at += kTransferChunk) {
            const QByteArray chunk = file.second.mid(at, kTransferChunk);
            add(Write, quint64(chunk.size()), chunk);
        }
        if (shape.fileEnds)
            add(fileEnd, 0, QByteArray());
    }
    add(EndTransfer, 0, QByteArray());
    return stream;
}

// A handler's answer that brings its own stream: the stream, and the answer after it.
bool streamOfReply(const EmulatorReply &reply, Stream &stream)
{
    EmulatorReply after = reply;
    after.streamMode = 0;
    after.streamItems.clear();
    after.signedTransfer = false;
    after.signedFiles.clear();
    after.nextStreamLine = nullptr;
    if (reply.signedTransfer) {
        stream = transferStream(reply.signedFiles, reply.signedShape, after);
        return true;
    }
    if (reply.streamMode == 0 || !linesStream(reply.streamMode, reply.streamItems, after, stream))
        return false;
    stream.next = reply.nextStreamLine;
    return true;
}

struct Request
{
    QByteArray frame;
    quint8 sequence = 0;
    quint8 command = 0;
    QByteArray data;
    qint64 arrival = 0; // when its last byte has come in over the wire
};

} // namespace

class EmulatorPrivate
{
public:
    // Shared with the callers, under the mutex.
    mutable std::mutex mutex;
    EmulatorDeviceState state;
    EmulatorFaults faults;
    EmulatorTimings timings;
    std::map<int, Emulator::Handler> handlers;
    std::map<int, QByteArray> answersSent;
    std::map<int, Stream> streams;
    QList<QByteArray> frames;
    QMap<int, int> counts;
    QList<QByteArray> executedFrames; // requests run, each once: no resend, NAK or ignored one
    QMap<int, int> executions;
    int xons = 0;
    bool textToPcAccepted = false; // the last request executed was an accepted 153
    bool followsTextToPc = false;  // the request being handled came right after it

    // Owned by start/stop.
    std::thread thread;
    std::atomic<bool> stopping{false};
    int master = -1;
    int slave = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    QString slavePath;
    QString linkPath;

    // The device thread's own.
    QByteArray input;
    std::vector<qint64> arrivals; // per input byte
    qint64 inputFree = 0;         // when the incoming line is next idle
    qint64 outputFree = 0;        // when the outgoing line is next idle
    QByteArray lastFrame;         // the last request executed, for resends
    EmulatorReply lastReply;

    void logFrame(const QByteArray &frame) // under the mutex
    {
        if (frames.size() >= kFrameLogSize)
            frames.removeFirst();
        frames.append(frame);
    }
    void logExecution(const Request &request) // under the mutex
    {
        if (executedFrames.size() >= kFrameLogSize)
            executedFrames.removeFirst();
        executedFrames.append(request.frame);
        ++executions[request.command];
    }

    void run();
    bool nextRequest(Request &request);
    void handle(const Request &request);
    bool runStream(const Stream &stream);
    bool waitXon(qint64 *arrival = nullptr);
    bool waitTransferReply(quint8 operation);
    int xonTimeoutMs() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return timings.xonTimeoutMs;
    }
    bool sendAnswer(const Request &request, const EmulatorReply &reply);

    bool waitUntil(qint64 deadline, bool precise = false);
    int readInput(qint64 deadline);
    void dropInput(int count);
    bool send(const QByteArray &bytes, qint64 notBefore = 0);
    bool writeAll(const char *bytes, int size);

    int baud() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return faults.baud > 0 ? faults.baud : 0;
    }
    QByteArray effectiveStatus(const QByteArray &status) const; // under the mutex
};

QByteArray EmulatorPrivate::effectiveStatus(const QByteArray &base) const
{
    QByteArray status = normalizedStatus(base);
    for (int i = 0; i < faults.statusOr.size() && i < status.size(); ++i)
        status[i] = char(status.at(i) | faults.statusOr.at(i));
    if (faults.errorCode > 0) {
        status[0] = char(status.at(0) | EmulatorStatus::commonError);
        status[3] = char(0x80 | (faults.errorCode & 0x7F));
    }
    return status;
}

// Sleeps until the deadline (monotonic clock); false when the device is stopped.
// Long waits sleep on the wake-up pipe, the last stretch on the clock itself, so a
// paced byte leaves on time and stop() is still prompt.
bool EmulatorPrivate::waitUntil(qint64 deadline, bool precise)
{
    for (;;) {
        if (stopping.load())
            return false;
        const qint64 now = nowNs();
        if (now >= deadline)
            return true;
        const qint64 left = deadline - now;
        if (precise && left <= kSpinNs) {
            while (nowNs() < deadline) {}
            return !stopping.load();
        }
        if (precise && left - kSpinNs <= kFineWaitNs) {
            const timespec abs = toTimespec(deadline - kSpinNs);
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &abs, nullptr);
        } else if (left > kFineWaitNs) {
            pollfd fd = {wakeRead, POLLIN, 0};
            const timespec rel = toTimespec(left - kFineWaitNs / 2);
            ppoll(&fd, 1, &rel, nullptr);
        } else {
            const timespec abs = toTimespec(deadline);
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &abs, nullptr);
        }
    }
}

// Waits for bytes from the link until the deadline (-1: no limit) and appends
// them with their arrival times. 1 bytes came, 0 time-out, -1 stopped.
int EmulatorPrivate::readInput(qint64 deadline)
{
    for (;;) {
        if (stopping.load())
            return -1;
        pollfd fds[2] = {{master, POLLIN, 0}, {wakeRead, POLLIN, 0}};
        timespec rel;
        const timespec *timeout = nullptr;
        if (deadline >= 0) {
            const qint64 left = deadline - nowNs();
            if (left <= 0)
                return 0;
            rel = toTimespec(left);
            timeout = &rel;
        }
        const int ready = ppoll(fds, 2, timeout, nullptr);
        if (stopping.load())
            return -1;
        if (ready <= 0)
            continue;
        if (!(fds[0].revents & POLLIN)) {
            // Hang-up without data: nobody holds the line; do not spin.
            if (fds[0].revents & (POLLHUP | POLLERR))
                waitUntil(nowNs() + 10 * kNsPerMs);
            continue;
        }
        char buffer[4096];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0)
            continue;
        const qint64 now = nowNs();
        const int rate = baud();
        const qint64 base = rate ? qMax(inputFree, now) : now;
        for (ssize_t i = 0; i < got; ++i)
            arrivals.push_back(rate ? base + wireNs(rate, i + 1) : now);
        inputFree = arrivals.back();
        input.append(buffer, int(got));
        return 1;
    }
}

void EmulatorPrivate::dropInput(int count)
{
    count = qMin(count, int(input.size()));
    input.remove(0, count);
    arrivals.erase(arrivals.begin(), arrivals.begin() + count);
}

bool EmulatorPrivate::writeAll(const char *bytes, int size)
{
    while (size > 0) {
        const ssize_t put = ::write(master, bytes, size_t(size));
        if (put > 0) {
            bytes += put;
            size -= int(put);
            continue;
        }
        if (put < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd fds[2] = {{master, POLLOUT, 0}, {wakeRead, POLLIN, 0}};
        ppoll(fds, 2, nullptr, nullptr);
        if (stopping.load())
            return false;
    }
    return true;
}

// Sends bytes to the link. Paced, byte i leaves when its tenth bit is on the wire
// (at start + (i + 1) x byte time) or later, with the burst it ends or belongs to;
// all deadlines taken from one start so that the pacing does not drift; the line
// starts at notBefore at the earliest.
bool EmulatorPrivate::send(const QByteArray &bytes, qint64 notBefore)
{
    const int rate = baud();
    if (!rate)
        return writeAll(bytes.constData(), int(bytes.size()));
    const qint64 start = qMax(outputFree, notBefore ? notBefore : nowNs());
    const int n = int(bytes.size());
    const int burst = int(qMax<qint64>(1, kBurstNs / wireNs(rate, 1)));
    int sent = 0;
    while (sent < n) {
        const qint64 elapsed = nowNs() - start;
        int due = elapsed <= 0 ? 0 : int(qMin<qint64>(n, elapsed * rate / (10 * kNsPerS)));
        // The deadlines are whole nanoseconds: one just reached counts.
        if (due < n && elapsed >= wireNs(rate, due + 1))
            ++due;
        if (due > sent) {
            if (!writeAll(bytes.constData() + sent, due - sent))
                return false;
            sent = due;
            continue;
        }
        const int next = qMin(n, sent + burst);
        if (!waitUntil(start + wireNs(rate, next), next == n))
            return false;
    }
    outputFree = start + wireNs(rate, n);
    return true;
}

void EmulatorPrivate::run()
{
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    Request request;
    while (nextRequest(request))
        handle(request);
}

// Reads until a request frame is complete. Bytes before a start byte are skipped
// (an XON among them is counted); a bad frame is logged and NAKed.
bool EmulatorPrivate::nextRequest(Request &request)
{
    for (;;) {
        const int start = int(input.indexOf(kFrameStart));
        const int junk = start < 0 ? int(input.size()) : start;
        if (junk > 0) {
            const int xonsSeen = int(input.left(junk).count(kXon));
            if (xonsSeen) {
                std::lock_guard<std::mutex> lock(mutex);
                xons += xonsSeen;
            }
            dropInput(junk);
        }
        qint64 deadline = -1;
        if (!input.isEmpty()) {
            ChecksumKind kind;
            {
                std::lock_guard<std::mutex> lock(mutex);
                kind = state.checksumKind;
            }
            const RequestScan scan = scanRequest(input, kind);
            if (scan.outcome != RequestScan::Incomplete) {
                const QByteArray frame = input.left(scan.size);
                const qint64 arrival = arrivals[size_t(scan.size - 1)];
                dropInput(scan.size);
                if (scan.outcome == RequestScan::Good) {
                    request.frame = frame;
                    request.sequence = scan.sequence;
                    request.command = scan.command;
                    request.data = scan.data;
                    request.arrival = arrival;
                    return true;
                }
                bool silent;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    logFrame(frame);
                    silent = faults.silent;
                }
                if (!silent && !send(QByteArray(1, kNak), arrival))
                    return false;
                continue;
            }
            int timeoutMs;
            {
                std::lock_guard<std::mutex> lock(mutex);
                timeoutMs = timings.frameTimeoutMs;
            }
            deadline = arrivals.front() + timeoutMs * kNsPerMs;
        }
        const int got = readInput(deadline);
        if (got < 0)
            return false;
        if (got == 0) {
            // A frame that stopped short: its layout is wrong.
            bool silent;
            {
                std::lock_guard<std::mutex> lock(mutex);
                logFrame(input);
                silent = faults.silent;
            }
            dropInput(int(input.size()));
            if (!silent && !send(QByteArray(1, kNak)))
                return false;
        }
    }
}

void EmulatorPrivate::handle(const Request &request)
{
    Emulator::Handler handler;
    Stream stream;
    bool streaming = false;
    bool nak = false;
    EmulatorDeviceState snapshot;
    QByteArray status;
    const bool resend = !lastFrame.isEmpty() && request.frame == lastFrame;
    {
        std::lock_guard<std::mutex> lock(mutex);
        logFrame(request.frame);
        ++counts[request.command];
        if (faults.silent)
            return;
        if (faults.nakFirst > 0) {
            --faults.nakFirst;
            nak = true;
        } else if (faults.ignoreFrames > 0) {
            --faults.ignoreFrames;
            return;
        } else if (!resend) {
            if (faults.silentAfter > 0 && --faults.silentAfter == 0)
                faults.silent = true;
            logExecution(request);
            const auto s = streams.find(request.command);
            if (s != streams.end()) {
                stream = s->second;
                streams.erase(s);
                streaming = true;
            } else {
                const auto h = handlers.find(request.command);
                if (h != handlers.end())
                    handler = h->second;
            }
            snapshot = state;
            status = effectiveStatus(state.status);
            followsTextToPc = textToPcAccepted;
        }
    }
    if (nak) {
        send(QByteArray(1, kNak), request.arrival);
        return;
    }

    EmulatorReply reply;
    if (resend) {
        reply = lastReply;
    } else {
        if (streaming) {
            reply = stream.finalReply;
        } else if (handler) {
            reply = handler(request.data);
            streaming = streamOfReply(reply, stream);
            if (streaming)
                reply = stream.finalReply;
        } else
            reply = builtInReply(snapshot, request.command, request.data, status);
        if (!reply.status.isEmpty()) {
            std::lock_guard<std::mutex> lock(mutex);
            reply.status = effectiveStatus(reply.status);
        } else {
            reply.status = status;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            textToPcAccepted = request.command == cmd::TextToPc && !reply.noAnswer
                && !(reply.status.at(0) & EmulatorStatus::commonError);
        }
        lastFrame = request.frame;
        lastReply = reply;
    }
    if (reply.noAnswer)
        return;
    if (!waitUntil(request.arrival))
        return;

    // Busy: SYN bytes, read live so that a test can end a long burst.
    for (int i = 0;; ++i) {
        int count, intervalMs;
        {
            std::lock_guard<std::mutex> lock(mutex);
            const bool ownBusy = faults.synBefore == 0;
            count = ownBusy ? reply.synBefore : faults.synBefore;
            intervalMs = ownBusy ? reply.synIntervalMs : faults.synIntervalMs;
        }
        if (i >= count)
            break;
        if (i > 0 && intervalMs > 0 && !waitUntil(nowNs() + intervalMs * kNsPerMs))
            return;
        if (!send(QByteArray(1, kSyn), i == 0 ? request.arrival : 0))
            return;
    }
    if (streaming && !runStream(stream))
        return;
    sendAnswer(request, reply);
}

bool EmulatorPrivate::sendAnswer(const Request &request, const EmulatorReply &reply)
{
    QByteArray junk;
    bool badChecksum = false, wrongSequence = false, wrongCommand = false, noEnd = false;
    ChecksumKind kind;
    {
        std::lock_guard<std::mutex> lock(mutex);
        junk = faults.junkBefore;
        auto take = [](int &counter) {
            if (counter <= 0)
                return false;
            --counter;
            return true;
        };
        badChecksum = take(faults.badChecksum);
        wrongSequence = take(faults.wrongSequence);
        wrongCommand = take(faults.wrongCommand);
        noEnd = take(faults.noEnd);
        kind = state.checksumKind;
    }
    const quint8 sequence = wrongSequence ? previousSequence(request.sequence) : request.sequence;
    const quint8 command = wrongCommand ? quint8(request.command + 1) : request.command;
    QByteArray frame = answerFrame(kind, sequence, command, reply.data, reply.status);
    if (badChecksum) {
        const int last = int(frame.size()) - 2;
        frame[last] = char(0x30 + ((frame.at(last) - 0x30 + 1) & 0x0F));
    }
    if (noEnd) {
        frame.chop(1);
        frame.append(QByteArray(qMax(0, kNoEndSize - int(frame.size())), '0'));
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        answersSent[request.command] = frame;
    }
    return send(junk + frame, request.arrival);
}

bool EmulatorPrivate::runStream(const Stream &stream)
{
    if (stream.mode == 1) {
        int cutAfter = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            cutAfter = std::exchange(faults.streamCutAfter, 0);
        }
        int sent = 0;
        bool first = true;
        auto sendLine = [this, &first, &sent](QByteArray line) {
            // A line leaves as soon as the XON before it has arrived: its
            // bytes are timed from that arrival, not from when this thread
            // woke up after it.
            qint64 xonArrival = 0;
            if (first)
                line.prepend(char(0x1A));
            else if (!waitXon(&xonArrival))
                return false;
            first = false;
            ++sent;
            return send(line, xonArrival);
        };
        const auto cut = [&] { return cutAfter > 0 && sent >= cutAfter; };
        for (const QByteArray &line : stream.items) {
            if (cut())
                break;
            if (!sendLine(line))
                return false;
        }
        QByteArray line;
        while (!cut() && stream.next && stream.next(line)) {
            if (!sendLine(line))
                return false;
        }
        // The rest lost: the link asks for the next line, and the answer comes.
        if (cut())
            return waitXon();
        return sendLine(kStreamEndLine);
    }
    if (stream.mode == kFileTransfer) {
        for (int i = 0; i < stream.items.size(); ++i) {
            const quint8 reply = stream.replies.at(i);
            if (!send(stream.items.at(i)) || (reply && !waitTransferReply(reply)))
                return false;
        }
        return true;
    }
    auto sendRecord = [this](const QByteArray &record) {
        QByteArray bytes;
        bytes.append(char(0x1B));
        bytes.append(char(record.size()));
        bytes.append(record);
        return send(bytes) && waitXon();
    };
    for (const QByteArray &record : stream.items) {
        if (!sendRecord(record))
            return false;
    }
    QByteArray record;
    while (stream.next && stream.next(record)) {
        // A made record is cut to what its length byte can say.
        if (!sendRecord(record.left(255)))
            return false;
    }
    return true;
}

// The next byte from the link must be XON; anything else stays for the request
// parser, and the stream is given up. Waits until the XON has arrived on the
// line, or hands its time of arrival to the caller in `arrival`.
bool EmulatorPrivate::waitXon(qint64 *arrival)
{
    const qint64 deadline = nowNs() + xonTimeoutMs() * kNsPerMs;
    while (input.isEmpty()) {
        if (readInput(deadline) <= 0)
            return false;
    }
    if (input.at(0) != kXon)
        return false;
    const qint64 at = arrivals.front();
    dropInput(1);
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++xons;
    }
    // A caller that times its bytes from the arrival need not sleep until it.
    if (arrival) {
        *arrival = at;
        return !stopping.load();
    }
    return waitUntil(at);
}

// The reply frame to a transfer frame; bytes before its "~" are dropped.
bool EmulatorPrivate::waitTransferReply(quint8 operation)
{
    const qint64 deadline = nowNs() + xonTimeoutMs() * kNsPerMs;
    for (;;) {
        const int start = int(input.indexOf('~'));
        dropInput(start < 0 ? int(input.size()) : start);
        const int end = int(input.indexOf('|'));
        if (end > 0) {
            const QByteArray body = transferBody(input.mid(1, end - 1));
            const qint64 arrival = arrivals[size_t(end)];
            dropInput(end + 1);
            return !body.isEmpty() && quint8(body.at(0)) == operation && waitUntil(arrival);
        }
        if (readInput(deadline) <= 0)
            return false;
    }
}

Emulator::Emulator() : m_d(std::make_unique<EmulatorPrivate>()) {}

Emulator::~Emulator()
{
    stop();
}

bool Emulator::start(const QString &linkPath, QString *error)
{
    if (m_d->thread.joinable()) {
        if (error)
            *error = QStringLiteral("The emulator is already running");
        return false;
    }
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        stop();
        return false;
    };
    char name[256] = {};
    if (openpty(&m_d->master, &m_d->slave, name, nullptr, nullptr) != 0) {
        m_d->master = m_d->slave = -1;
        return fail(systemError("openpty"));
    }
    m_d->slavePath = QString::fromLocal8Bit(name);
    setCloseOnExec(m_d->master);
    setCloseOnExec(m_d->slave);
    fcntl(m_d->master, F_SETFL, fcntl(m_d->master, F_GETFL) | O_NONBLOCK);
    // Raw from the start, so nothing is echoed or translated before the link
    // configures the line. The emulator keeps the slave open so the master never
    // sees a hang-up between two opens by the link.
    termios raw;
    if (tcgetattr(m_d->slave, &raw) != 0)
        return fail(systemError("tcgetattr"));
    cfmakeraw(&raw);
    if (tcsetattr(m_d->slave, TCSANOW, &raw) != 0)
        return fail(systemError("tcsetattr"));
    int wake[2];
    if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0)
        return fail(systemError("pipe2"));
    m_d->wakeRead = wake[0];
    m_d->wakeWrite = wake[1];

    if (!linkPath.isEmpty()) {
        const QFileInfo info(linkPath);
        if (info.isSymLink())
            QFile::remove(linkPath);
        else if (info.exists())
            return fail(QStringLiteral("%1 exists and is not a symbolic link").arg(linkPath));
        if (symlink(name, QFile::encodeName(linkPath).constData()) != 0)
            return fail(systemError("symlink"));
        m_d->linkPath = linkPath;
    }

    m_d->stopping = false;
    m_d->input.clear();
    m_d->arrivals.clear();
    m_d->inputFree = m_d->outputFree = 0;
    m_d->lastFrame.clear();
    m_d->thread = std::thread([this] { m_d->run(); });
    return true;
}

void Emulator::stop()
{
    m_d->stopping = true;
    if (m_d->wakeWrite >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(m_d->wakeWrite, &byte, 1);
    }
    if (m_d->thread.joinable())
        m_d->thread.join();
    for (int *fd : {&m_d->master, &m_d->slave, &m_d->wakeRead, &m_d->wakeWrite}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    if (!m_d->linkPath.isEmpty()) {
        if (QFileInfo(m_d->linkPath).symLinkTarget() == m_d->slavePath)
            QFile::remove(m_d->linkPath);
        m_d->linkPath.clear();
    }
}

QString Emulator::portPath() const
{
    return m_d->slavePath;
}

void Emulator::setChecksumKind(ChecksumKind kind)
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->state.checksumKind = kind;
}

void Emulator::setTimings(const EmulatorTimings &timings)
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->timings = timings;
}

void Emulator::setState(const EmulatorDeviceState &state)
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->state = state;
}

EmulatorDeviceState Emulator::state() const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    return m_d->state;
}

void Emulator::setIdentity(const EmulatorIdentity &identity)
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->state.identity = identity;
}

EmulatorIdentity Emulator::identity() const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    return m_d->state.identity;
}

void Emulator::setOwnErrorTexts(bool own)
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->state.ownErrorTexts = own;
}

void Emulator::setFaults(const EmulatorFaults &faults)
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->faults = faults;
}

EmulatorFaults Emulator::faults() const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    return m_d->faults;
}

void Emulator::setStatus(const QByteArray &sixBytes)
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->state.status = normalizedStatus(sixBytes);
}

QByteArray Emulator::status() const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    return m_d->state.status;
}

void Emulator::setHandler(int command, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->handlers[command & 0xFF] = std::move(handler);
}

Emulator::Handler Emulator::handler(int command) const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    const auto h = m_d->handlers.find(command & 0xFF);
    return h == m_d->handlers.end() ? Handler() : h->second;
}

bool Emulator::setStream(int command, int mode, const QList<QByteArray> &items, const EmulatorReply &finalReply)
{
    Stream stream;
    if (!linesStream(mode, items, finalReply, stream))
        return false;
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->streams[command & 0xFF] = stream;
    return true;
}

void Emulator::setSignedTransfer(int command, const QList<SignedFile> &files, const EmulatorReply &finalReply)
{
    QList<QPair<quint64, QByteArray>> numbered;
    for (const SignedFile &file : files)
        numbered.append({file.number, file.bytes});
    const Stream stream = transferStream(numbered, SignedTransferShape(), finalReply);
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->streams[command & 0xFF] = stream;
}

bool Emulator::afterTextToPc() const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    return m_d->followsTextToPc;
}

QList<QByteArray> Emulator::receivedFrames() const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    return m_d->frames;
}

int Emulator::requestCount(int command) const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    return m_d->counts.value(command & 0xFF);
}

QList<QByteArray> Emulator::executedFrames() const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    return m_d->executedFrames;
}

int Emulator::executionCount(int command) const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    return m_d->executions.value(command & 0xFF);
}

int Emulator::xonCount() const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    return m_d->xons;
}

QByteArray Emulator::lastAnswerFrame(int command) const
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    const auto it = m_d->answersSent.find(command & 0xFF);
    return it == m_d->answersSent.end() ? QByteArray() : it->second;
}

void Emulator::clearLog()
{
    std::lock_guard<std::mutex> lock(m_d->mutex);
    m_d->frames.clear();
    m_d->counts.clear();
    m_d->executedFrames.clear();
    m_d->executions.clear();
    m_d->xons = 0;
}
