/*
 * Sends framed commands over a serial port and reads and checks the answers. A port is opened
 * first; then transact() builds the frame, receive() takes the answer byte by byte, and
 * checkReceived() has parseAnswer() leave the data in answer and the six status bytes in
 * statusBytes. streamMode picks who handles a byte: a plain answer, lines or counted records; mode
 * 3 sends and reads nothing. Stop requests, the frame sequence and the carried-over part of an
 * answer live in linkState(), outside the object. Window events run inside the waiting loops, so a
 * stop can arrive in the middle of an exchange.
 */
#include "link/wserial.h"

#include "catalogue/devicecodec.h"
#include "catalogue/devicecontext.h"
#include "link/checksum.h"
#include "link/commands.h"
#include "link/linkfeedback.h"
#include "link/linkstate.h"
#include "link/resultcodes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <cerrno>
#include <utility>

// Indexed by the baud index that openPort() checks against 0 to 11: the table and that check
// change together.
const int baudRates[12] = {300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200};

namespace {
// Limits are whole clock units: "more than 2 s" is passed at the third second.
bool passed(const QElapsedTimer &since, int limitMs, int unitMs)
{
    // With a limit of 2000 and a unit of 1000, 2999 ms gives 2 > 2 and is not passed, 3000 ms
    // gives 3 > 2 and is. The lower bound of 1 keeps a zero unit from dividing by zero.
    const int unit = qMax(1, unitMs);
    return since.elapsed() / unit > limitMs / unit;
}

void pause(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

// A pass of the window's events while the device answers. What the pass's
// timers asked to repaint is painted in it too, not in the next pass, which
// may be the check between two rows once the answer is in.
void runWindowEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The answer frame in what was received, from its start byte on: no control
// byte stands inside a frame, so its start is the last one. Nothing without one.
void keepAnswerFrame(const QByteArray &received, QByteArray *frame)
{
    // Without a start byte the target stays untouched, so lastAnswerFrame goes on holding the
    // frame before.
    const qsizetype start = received.lastIndexOf('\x01');
    if (start >= 0)
        *frame = start == 0 ? received : received.mid(start);
}
}

// True at most once in 40 ms, and saying so restarts the clock: call it only where the events are
// then run. The first call finds no clock running and is true.
bool WSerial::eventsDue()
{
    constexpr int everyMs = 40;
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < everyMs)
        return false;
    m_sinceEvents.start();
    return true;
}

WSerial::WSerial(ChecksumKind checksumKind, QObject *parent, TextSink *view)
    : QObject(parent), logView(view), m_kind(checksumKind)
{
    // The sequence is seeded from the shared one and the time of day, with a fixed value when the
    // clock gives no valid time. The member mirrors the shared value, which transact() advances.
    const QDateTime now = QDateTime::currentDateTime();
    LinkState &state = linkState();
    state.setFrameSequence(now.isValid()
                               ? seededFrameSequence(state.frameSequence(), now.time().hour(), now.time().second())
                               : quint8(0x47));
    sequence = state.frameSequence();
}

WSerial::WSerial(const DeviceContext &device, QObject *parent, TextSink *view)
    : WSerial(device.port.checksumKind, parent, view)
{
    // Without a chosen device the port members keep their defaults; the codec and the separator
    // rule are taken over either way.
    if (device.hasDevice()) {
        portName = device.port.portName;
        baudIndex = device.port.baudIndex;
        blueTooth = device.port.blueTooth;
    }
    setDevice(device);
}

void WSerial::setDevice(const DeviceContext &device)
{
    m_codec = device.codec;
    m_separatorlessDevice = device.chosen.has(Capability::AnswersWithoutSeparator);
}

QString WSerial::deviceText(const QByteArray &bytes) const
{
    // A device without a codec of its own is read as Latin-1.
    return (m_codec ? m_codec : latin1DeviceCodec())->toUnicode(bytes);
}

QByteArray WSerial::frameChecksum(const QByteArray &bytes) const
{
    return frameChecksumChars(m_kind, bytes);
}

// Ends an exchange on a stop: the port is closed, so it must be opened again before the next
// command. The reason is read before the stop state is cleared, and clearing it keeps the next
// exchange from ending on the same request.
quint16 WSerial::stopNow()
{
    const quint16 result = linkState().portRemoved() ? ResultPortRemoved : ResultUserBreak;
    flush();
    Serial::close();
    linkState().clearStop();
    return result;
}

quint16 WSerial::buildFrame(int command, const QByteArray &data, quint8 seq)
{
    if (linkState().stopRequested())
        return stopNow();
    if (data.size() > maxCommandData) {
        // The length byte would wrap and the device would get a corrupt frame.
        lastFrame.clear();
        return ResultWrite;
    }
    // Kept beyond this call because receive() writes the same bytes again when the device stays
    // silent.
    lastFrame = requestFrame(m_kind, command, data, seq);
    return writeBytes(lastFrame) == 0 ? 0 : ResultWrite;
}

// The length stays and only the content turns to zeros. A resend after silence would put those
// zeros on the line, so this belongs after the exchange, not within it.
void WSerial::blankLastFrame()
{
    lastFrame.fill('\0');
}

// Only leaves the request: the port is closed by stopNow(), once the reading loop or the next
// buildFrame() sees it. The modes go back to a plain answer at once.
void WSerial::cancel()
{
    linkState().requestStop();
    probeMode = false;
    streamMode = 0;
    longWait = false;
}

// False also when no status was received, so a clear bit and a missing status look the same. The
// byte index must be 0 to 5.
bool WSerial::statusBit(int byte, int bit) const
{
    return statusBytes.size() >= 6 && (quint8(statusBytes[byte]) >> bit) & 1;
}

// Nothing signals the condition, so each wait runs out its time: 200 ms become ten waits of 20
// with events after each. Under 10 ms the slice is 0, which leaves ten passes of events and no
// sleep.
void WSerial::waitWithEvents(int ms)
{
    QMutex mutex;
    QWaitCondition never;
    const int slice = ms / 10;
    for (int i = 0; i < 10; ++i) {
        if (slice > 0) {
            mutex.lock();
            never.wait(&mutex, ulong(slice));
            mutex.unlock();
        }
        QCoreApplication::processEvents();
    }
}

bool WSerial::otherRequestsFrame(const QByteArray &frame) const
{
    // 01, the length, the sequence, the command: a header not yet whole may be ours.
    return frame.size() >= 4 && (frame.at(2) != char(sequence) || frame.at(3) != char(lastCommand & 0xFF));
}

bool WSerial::answeredBySeparatorlessDevice() const
{
    return m_separatorlessDevice;
}

// The state of one exchange: across its tries, and of the try that runs.
struct WSerial::Exchange
{
    // The options are held by reference and must outlive the exchange.
    Exchange(const TransactOptions &options, int command) : options(options), command(command) {}

    const TransactOptions &options;
    const int command;
    // Where receive() stops reading an answer that has not ended; a stream is not bound by it.
    const int limit = command == cmd::Status ? 32 : 256;
    const LinkTimings timing = linkTimings();
    int tryNo = 1;
    // Not reset between tries: after two refusals answered with a resend, each further one ends
    // its try.
    int nakCount = 0;
    int lineCounter = 0;
    bool yesToAll = false;

    // The try's own.
    quint16 result = ResultWrite;
    // One clock for silence and busy alike. It restarts on a resend, after a finished item and
    // when the user chooses to wait, not on each byte.
    QElapsedTimer start;
    int silenceLimit = 0;
    int busyLimit = 0;
    int busyCount = 0;
    int silenceResends = 0;
    QByteArray line;
    // -1 while no length byte has come; 0 is a real, empty record.
    int recordLength = -1;
    bool streaming = false;
    bool escSeen = false;
    bool midFrame = false; // the try stopped at the answer limit inside a frame
};

// Returns 0 or a result code after at most three tries. Command 0 sends nothing and only reads
// what is there; with repeat set, the previous command goes out again under its old sequence.
quint16 WSerial::transact(int command, const QByteArray &data, const TransactOptions &options)
{
    if (command != 0 && !options.repeat) {
        lastCommand = command;
        // Advanced once an exchange, not once a try, so that a late answer to the first try still
        // matches the second.
        sequence = linkState().advanceFrameSequence();
    }
    Exchange x(options, command);

    for (;;) {
        // Unlike a stop, a cancel from the feedback leaves the port open.
        if (options.feedback && options.feedback->cancelled()) {
            if (x.midFrame)
                flush();
            return ResultUserBreak;
        }
        quint16 result = 0;
        // A try that stopped at the limit left the device in the middle of a
        // long frame: read on rather than ask again (which would bring the
        // answer twice); silence still brings the resend.
        if (command != 0 && !x.midFrame)
            result = buildFrame(lastCommand, data, sequence);
        // The caller's function is emptied before it runs, so a further try does not call it
        // again.
        if (result == 0 && options.onceSent && *options.onceSent)
            std::exchange(*options.onceSent, nullptr)();
        if (result == 0) {
            if (streamMode == 3)
                return sendOnly();
            const Took took = receive(x);
            if (took == Took::Final)
                return x.result;
            // Not counted as a try; the refusal count in answerByte() bounds it.
            if (took == Took::Resend)
                continue; // the same frame again, within the same try
            // A complete answer needs only stray bytes behind it dropped. After an incomplete one
            // the line is emptied, except inside a long frame, whose rest is still wanted.
            if (x.result == 0)
                flushIfPending();
            else if (!x.midFrame)
                flush();
            // An answer of 300 bytes, with nothing carried over before, stops at 256, which are
            // carried over here. The next pass reads the other 44 up to the 03, and the two parts
            // are parsed together.
            result = checkReceived(x.result, options);
        }

        // In these cases the device did answer this request, so asking again is left to the
        // caller.
        if (result == 0 || result == ResultStatus || result == ResultNoP || result == ResultNotAllowed) {
            linkState().clearCarryOver();
            return result;
        }
        // The count is raised last, only when nothing else ends the exchange. Reading on in a long
        // frame uses up a try as well.
        if (probeMode || result == ResultUserBreak || result == ResultPortRemoved || ++x.tryNo > 3) {
            // What is left of a long frame would open the next exchange.
            if (x.midFrame)
                flush();
            return result;
        }
    }
}

quint16 WSerial::sendOnly()
{
    linkState().clearCarryOver();
    return 0;
}

// Final hands x.result to the caller as it is, End has it checked, Resend sends the frame again.
// More and Next both go on reading, but Next skips the window's turn.
WSerial::Took WSerial::receive(Exchange &x)
{
    x.start.start();
    // Bluetooth outranks probing here. A probe's limit of 0 still lasts one whole clock unit,
    // because passed() counts in units.
    x.silenceLimit = blueTooth ? x.timing.silenceBluetoothMs : probeMode ? 0 : x.timing.silenceMs;
    x.busyLimit = longWait ? x.timing.busyLongMs
        : probeMode        ? (blueTooth ? x.timing.busyProbeBluetoothMs : x.timing.busyProbeMs)
                           : x.timing.busyMs;
    if (linkState().stopRequested()) {
        x.result = stopNow();
        return Took::Final;
    }

    answer.clear();
    statusBytes.clear();
    x.line.clear();
    // Stands for an answer that never finished, until the end byte or the start of a stream sets
    // 0.
    x.result = ResultWrite;
    x.busyCount = 0;
    x.silenceResends = 0;
    x.recordLength = -1;
    x.streaming = false;
    x.escSeen = false;
    x.midFrame = false;

    while (answer.size() < x.limit || x.streaming) {
        // A device that answers whole frames at once always has bytes
        // pending: the window gets its turn on a clock as well.
        if (eventsDue())
            runWindowEvents();
        if (linkState().stopRequested()) {
            x.result = stopNow();
            return Took::Final;
        }
        if (x.options.feedback && x.options.feedback->cancelled()) {
            flush();
            x.result = ResultUserBreak;
            return Took::Final;
        }
        char byte = 0;
        const int got = readByte(byte);
        // The events run in this loop may have closed the port, so a failed read on a closed port
        // counts as no answer and not as a removed device.
        if (got < 0) {
            if (!isOpen()) {
                x.result = ResultNoAnswer;
                return Took::Final;
            }
            // The port is readable but yields nothing: the device node went away.
            linkState().markPortRemoved();
            // The removal is marked first, since stopNow() takes its result from that mark.
            x.result = stopNow();
            return Took::Final;
        }
        if (got == 0) {
            // Command 0 does not wait: the first empty read ends it.
            if (passed(x.start, x.silenceLimit, x.timing.clockUnitMs) || x.command == 0) {
                // Five resends are allowed, so a silent device is given up when the sixth limit
                // passes.
                if (x.command == 0 || probeMode || x.silenceResends >= 5) {
                    flush();
                    x.result = ResultNoAnswer;
                    return Took::Final;
                }
                ++x.silenceResends;
                // In a stream the frame is not sent again; only the clock starts over.
                if (streamMode == 0 && writeBytes(lastFrame) != 0) {
                    flush();
                    x.result = ResultNoAnswer;
                    return Took::Final;
                }
                x.start.restart();
            }
            if (logView) {
                logView->setText(QStringLiteral("%1 %2").arg(tr("Tryout")).arg(x.tryNo));
                QCoreApplication::processEvents();
            }
            waitWithEvents(5);
            continue;
        }
        Took took;
        // Looked up for each byte, as cancel() can reset the mode while events run.
        switch (streamMode) {
        case 1: took = lineByte(x, byte); break;
        case 2: took = recordByte(x, byte); break;
        default: took = answerByte(x, byte); break;
        }
        if (took == Took::Next)
            continue;
        if (took != Took::More)
            return took;
        // Events run between bytes as they come off the line; bytes that
        // one read already brought in follow without a pass each.
        if (!hasPending())
            runWindowEvents();
    }
    // Stopped inside a frame's data (its start seen, no 05 after it): the
    // device is still sending a long answer. Only this request's is read on;
    // a frame of another sequence or command is a late answer to an earlier
    // request, let go with the flush and asked for again.
    const QByteArray seen = linkState().carryOverAnswer() + answer;
    const qsizetype start = seen.lastIndexOf('\x01');
    x.midFrame = start >= 0 && seen.indexOf('\x05', start) < 0 && !otherRequestsFrame(seen.mid(start));
    return Took::End;
}

WSerial::Took WSerial::answerByte(Exchange &x, char byte)
{
    Took took;
    if (controlByte(x, byte, &took))
        return took;
    addToAnswer(byte);
    if (byte != 0x15)
        return Took::More;
    // The first two refusals bring a pause and the same frame again, the third gives ResultNak.
    if (++x.nakCount > 2) {
        answer += byte;
        x.result = ResultNak;
        return Took::End;
    }
    // With a stop waiting there is no pause, and buildFrame() acts on it at once.
    if (!linkState().stopRequested())
        pause(x.timing.nakPauseMs);
    return Took::Resend;
}

WSerial::Took WSerial::lineByte(Exchange &x, char byte)
{
    Took took;
    if (controlByte(x, byte, &took))
        return took;
    addToAnswer(byte);
    x.line += byte;
    // Lines count as items only from this byte on. What came before it since the last clearing,
    // header included, stays at the front of the first one.
    if (byte == 0x1A) {
        x.streaming = true;
        x.result = 0;
    } else if (byte == '\n' && x.streaming) {
        itemDone(x);
    }
    return Took::More;
}

WSerial::Took WSerial::recordByte(Exchange &x, char byte)
{
    // A record is 1B, a length byte, then that many data bytes. In 1B 02 03 16 the last two are
    // data and neither ends the answer nor counts as busy. The 1B and the length are not put into
    // the answer.
    if (x.escSeen && x.recordLength < 0) {
        x.recordLength = quint8(byte);
        // An empty record is complete with its length byte; no data byte follows.
        if (x.recordLength == 0)
            itemDone(x);
        return Took::Next;
    }
    // Inside a counted record every byte is data, whatever its value.
    const bool recordData = x.recordLength >= 0 && x.line.size() < x.recordLength;
    if (!recordData) {
        Took took;
        if (controlByte(x, byte, &took))
            return took;
        if (byte == 0x1B) {
            x.streaming = true;
            x.result = 0;
            x.escSeen = true;
            leaveProbeOnAnswer();
            return Took::More;
        }
    }
    addToAnswer(byte);
    if (x.streaming)
        x.line += byte;
    if (x.recordLength >= 0 && x.line.size() >= x.recordLength)
        itemDone(x);
    return Took::More;
}

// Sets took only when it returns true. The busy byte is left out of the answer, where it would
// spoil the checksum.
bool WSerial::controlByte(Exchange &x, char byte, Took *took)
{
    if (byte == 0x03) {
        answer += byte;
        x.result = 0;
        *took = Took::End;
        return true;
    }
    if (byte == 0x16) {
        *took = busyByte(x);
        return true;
    }
    return false;
}

void WSerial::addToAnswer(char byte)
{
    answer += byte;
    leaveProbeOnAnswer();
}

WSerial::Took WSerial::busyByte(Exchange &x)
{
    // The tenth busy byte emits the signal with 10 and the count starts over.
    if (++x.busyCount > 9) {
        emit synCount(x.busyCount);
        x.busyCount = 0;
    }
    if (!passed(x.start, x.busyLimit, x.timing.clockUnitMs))
        return Took::More;
    const QString text = ::resultText(ResultBusy, statusBytes);
    // With feedback nobody is asked: the text is set again for each busy byte past the limit, and
    // the way out is its cancel.
    if (x.options.feedback) {
        x.options.feedback->setBusyText(text);
    } else if (x.yesToAll) {
        x.start.restart();
    } else {
        const Questions::Busy choice = questions.askBusy(text);
        if (choice == Questions::Busy::GiveUp) {
            x.result = ResultBusy;
            return Took::Final;
        }
        // Lasts for the rest of the exchange, later tries included.
        x.yesToAll = choice == Questions::Busy::WaitAlways;
        x.start.restart();
    }
    return Took::More;
}

void WSerial::leaveProbeOnAnswer()
{
    // The third byte shows that a device is there, and from then on failures are retried as usual.
    // The time limits chosen at the start of this try stay.
    if (probeMode && answer.size() > 2)
        probeMode = false;
}

void WSerial::itemDone(Exchange &x)
{
    // The device waits for the XON before its next item: it goes first, so
    // that what the window shows of this item runs while the next one is on
    // the line (a progress bar repaints as its value is set).
    if (streamMode == 1 && !(answer.size() > 3 && answer.endsWith(QByteArrayLiteral("\x1A\x45\r\n")))) {
        // No XON follows an answer that ends in 1A 45 and a line end.
        writeBytes("\x11", 1);
        x.start.restart();
    }
    if (streamMode == 2) {
        writeBytes("\x11", 1);
        x.start.restart();
    }
    if (ProgressSink *bar = x.options.progress) {
        // The bar starts over when there are more items than it has steps: with a maximum of 2 it
        // shows 0, 1, 2, 0, 1, 2.
        if (bar->maximum() < x.lineCounter) {
            bar->reset();
            bar->setValue(0);
            x.lineCounter = 1;
        } else {
            bar->setValue(x.lineCounter++);
        }
    }
    if (x.options.lines) {
        // Only the shown copy is trimmed and cut at the first zero byte; the sink gets the answer
        // as it came.
        QByteArray shown = x.line.trimmed();
        const int nul = shown.indexOf('\0');
        if (nul >= 0)
            shown.truncate(nul);
        x.options.lines->setText(deviceText(shown));
    }
    x.line.clear();
    // The sink sees everything gathered so far. Returning true empties it; otherwise the answer
    // keeps growing with each item.
    if (x.options.sink && x.options.sink(&answer))
        answer.clear();
    if (streamMode == 2) {
        x.escSeen = false;
        x.recordLength = -1;
    }
}

quint16 WSerial::checkReceived(quint16 result, const TransactOptions &o)
{
    // An unfinished try keeps its bytes for the next one, which may bring the rest.
    if (result != 0) {
        if (!answer.isEmpty())
            linkState().carryOver(answer);
        return result;
    }
    // parseAnswer() cuts the answer down as it goes, so the bytes received are set aside first.
    rawAnswer = answer;
    keepAnswerFrame(answer, &lastAnswerFrame);
    result = parseAnswer(o.needP, o.checkPaper, o.checkExtended, lastCommand, sequence);
    LinkState &state = linkState();
    if (result == ResultParse) {
        if (state.carryOverAnswer().isEmpty()) {
            state.carryOver(answer);
        } else {
            answer = state.carryOverAnswer() + answer;
            statusBytes.clear();
            result = parseAnswer(o.needP, o.checkPaper, o.checkExtended, lastCommand, sequence);
            if (result == ResultParse)
                answer = rawAnswer;
            else
                keepAnswerFrame(state.carryOverAnswer() + rawAnswer, &lastAnswerFrame);
        }
    }
    // This answer belongs to another request: nothing of it may be joined to what the next try
    // reads.
    if (result == ResultCommand || result == ResultSequence) {
        state.clearCarryOver();
        rawAnswer.clear();
    }
    // Streams are handed on as received; parsing served only to check them.
    if (streamMode == 1 || streamMode == 2)
        answer = rawAnswer;
    // Overrides every earlier result of the parsing, success and status errors alike.
    if (statusBytes.size() == 6 && (quint8(statusBytes[1]) & 0x02))
        result = ResultNotAllowed;
    return result;
}

// Expects 01, length, sequence, command, data, 04, six status bytes, 05, checksum, 03, and reduces
// answer to the data. On failure answer may be left cut anywhere, which is why the caller keeps a
// copy.
quint16 WSerial::parseAnswer(bool needP, bool checkPaper, bool checkExtended, int command, quint8 seq)
{
    const char cmd = char(command & 0xFF);
    const int start = answer.indexOf('\x01');
    if (start < 0)
        return ResultParse;
    answer.remove(0, start + 1);

    if (answeredBySeparatorlessDevice() && !answer.contains('\x05')) {
        int end = answer.indexOf('\x03');
        if (end < 0)
            return ResultParse;
        if ((answer.size() > 1 ? answer[1] : '\0') != char(seq))
            return ResultSequence;
        if ((answer.size() > 2 ? answer[2] : '\0') != cmd)
            return ResultCommand;
        // With the 03 at index 15, three header bytes go from the front and the end becomes 5:
        // five data bytes stay and the seven before the 03 are dropped. No status is read here, so
        // statusBytes stays empty.
        if (end > 9) {
            answer.remove(0, 3);
            end -= 10;
        }
        answer.truncate(end);
    } else {
        const int sep = answer.indexOf('\x05');
        if (sep < 0)
            return ResultParse;
        // The checksum covers the length byte up to and including the 05, so the separator stays
        // in the frame.
        QByteArray frame = answer.left(sep + 1);
        answer.remove(0, sep + 1);
        const int end = answer.indexOf('\x03');
        if (end < 0)
            return ResultParse;
        answer.truncate(end); // the checksum characters
        if (answer != frameChecksum(frame))
            return ResultChecksum;
        // The least a frame can hold: length, sequence, command, 04, six status bytes and 05 make
        // 11, with no data.
        if (frame.size() < 11)
            return ResultParse;
        // The length is sent with 0x20 added: 11 bytes come as 0x2B. A byte of 0xFF or below 0x20
        // gives more than 0xDE, and the length is then not compared.
        const int length = (quint8(frame[0]) - 0x20) & 0xFF;
        if (length <= 0xDE && length != frame.size())
            return ResultParse;
        if (frame[1] != char(seq))
            return ResultSequence;
        if (frame[2] != cmd)
            return ResultCommand;
        frame.remove(0, 3);
        const int dataEnd = frame.indexOf('\x04');
        if (dataEnd < 0)
            return ResultParse;
        answer = frame.left(dataEnd);
        frame.remove(0, dataEnd + 1);
        if (frame.size() < 6)
            return ResultStatusBytes;
        // Each status byte carries its top bit set; one without it means the status is damaged.
        for (int i = 0; i < 6; ++i)
            if (!(quint8(frame[i]) & 0x80))
                return ResultStatusBytes;
        statusBytes = frame.left(6);

        const auto bit = [this](int byte, int b) { return (quint8(statusBytes[byte]) >> b) & 1; };
        // The single bits count only when bit 5 of the first byte is set too, and a probe does not
        // judge them at all. The status bytes are already stored, so the caller can read them
        // after a failure.
        if (!probeMode && bit(0, 5)) {
            bool failed = bit(0, 0) || bit(0, 1) || bit(1, 0) || bit(1, 1) || bit(1, 6) || bit(2, 3) || bit(2, 5)
                || (quint8(statusBytes[3]) & 0x7F) != 0;
            if (checkPaper)
                failed = failed || bit(2, 0) || bit(2, 1) || bit(2, 2) || bit(2, 4);
            if (checkExtended)
                failed = failed || bit(1, 2);
            if (failed)
                return ResultStatus;
        }
    }
    // Checked last, so a status error is reported rather than a missing P.
    if (needP && !answer.startsWith('P'))
        return ResultNoP;
    return 0;
}

QString WSerial::errorNumberText(quint64 number)
{
    return QStringLiteral("%1").arg(number).trimmed();
}

void WSerial::reportPortError(const QString &text)
{
    // With logging off the text goes to the debug output even if there is a view; the message box
    // is used only when logging is on and there is no view.
    if (!linkState().logPortErrors()) {
        qDebug() << " Error: " << text;
    } else if (logView) {
        logView->setText(tr("Error") + QStringLiteral(": ") + text);
    } else {
        questions.tell(tr("Error"), text);
    }
}

bool WSerial::openPort(const QString &deviceName, int baudIdx, bool bluetooth)
{
    errorText.clear();
    // Stored before any check, so openSelected() later tries this same port, even after a failure
    // here.
    portName = deviceName;
    baudIndex = baudIdx;
    if (baudIdx < 0 || baudIdx > 11) {
        if (logView) {
            errorText = tr("Error") + QStringLiteral(": ") + QStringLiteral("Invalid Baud Rate");
            logView->setText(errorText);
        }
        return false;
    }
    blueTooth = bluetooth;
    // A waiting stop refuses this one opening and is used up by it; errorText stays empty.
    if (linkState().stopRequested()) {
        linkState().clearStop();
        return false;
    }
    if (isOpen())
        closePort(); // one port at a time; never leak the previous descriptor

    const QString path = devicePath(deviceName);
    const QByteArray nativePath = QFile::encodeName(path);
    if (!open(nativePath, baudRates[baudIdx])) {
        // Read at once, before another call can overwrite it.
        const int err = errno;
        // Over Bluetooth these two errors get one more attempt after a pause. If that fails too,
        // the message still gives the first error.
        const bool reopened = bluetooth && (err == 59 || err == 1168)
            && (pause(linkTimings().bluetoothReopenMs), open(nativePath, baudRates[baudIdx]));
        if (!reopened) {
            errorText =
                tr("Could not open communication device: %1 - Error %2 (%3).")
                    .arg(QStringLiteral("\n") + deviceName + QStringLiteral("\n") + path + QStringLiteral("\n\n"),
                         errorNumberText(quint64(err)), QString::number(err));
            reportPortError(errorText);
            return false;
        }
    }
    if (!configure(baudRates[baudIdx], 8, 1, 0, false)) {
        const int err = errno;
        errorText = tr("Could not configure communication device: %1 - Error %2 (%3).")
                        .arg(deviceName, errorNumberText(quint64(err)), QString::number(err));
        // Reported before closing, while the port's error text and number are already taken.
        reportPortError(errorText);
        closePort();
        return false;
    }
    linkState().clearStop();
    return true;
}

bool WSerial::openSelected()
{
    return openPort(portName, baudIndex, blueTooth);
}

// Also drops a waiting stop, so that it does not refuse the next opening.
void WSerial::closePort()
{
    flush();
    Serial::close();
    linkState().clearStop();
}
