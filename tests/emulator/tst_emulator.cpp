// The emulated device as a plain serial client sees it: raw bytes in, bytes out.

#include <QtTest>

#include "catalogue/country.h"
#include "catalogue/modelcatalogue.h"
#include "emulator/catalogueidentity.h"
#include "emulator/emulator.h"
#include "link/checksum.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so a literal may hold a space to
// set a byte apart, as "7E04070000000000000000 7C" does in signedReportTransfer.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A request frame, built here independently of the link.
QByteArray request(int kind, quint8 sequence, quint8 command, const QByteArray &data = QByteArray())
{
    // The first body byte is 0x20 plus the number of body bytes, itself and the closing 05
    // included. Without data the body is length, sequence, command and 05, four bytes, hence 0x24;
    // the data "R1" makes it 0x26. One byte holds the length, so data must stay at 219 bytes or
    // fewer.
    QByteArray body;
    body.append(char(0x24 + data.size()));
    body.append(char(sequence));
    body.append(char(command));
    body.append(data);
    body.append(char(0x05));
    // The checksum covers the body from the length byte through the 05, but neither the leading 01
    // nor the closing 03. For command 4A with sequence 20 and kind 0 the bytes 24, 20, 4A and 05
    // add up to 0093, sent as 30 30 39 33, which makes the whole frame 10 bytes.
    return '\x01' + body + frameChecksumChars(ChecksumKind(kind), body) + '\x03';
}

// Holds the result of parse. As long as valid is false because the framing did not fit, the other
// fields keep their defaults and status is empty, so check valid before indexing into status. A
// wrong length byte also clears valid, but the fields are filled then. checksumOk is kept apart so
// that a test can expect a well-formed frame with a wrong checksum.
struct Answer
{
    bool valid = false;
    bool checksumOk = false;
    quint8 sequence = 0;
    quint8 command = 0;
    QByteArray data;
    QByteArray status;
};

// Splits an answer frame (anything before the start byte is ignored).
Answer parse(const QByteArray &bytes, int kind = 0)
{
    Answer a;
    // The marks are looked for by value, so the answer's data must not contain 04 or 05. Skipping
    // to the first 01 is what lets callers pass in answers that still have SYN bytes or other
    // leading bytes in front.
    const int start = bytes.indexOf('\x01');
    const int separator = bytes.indexOf('\x05', start);
    const int dataEnd = bytes.indexOf('\x04', start);
    // After the 05 come four checksum characters and the 03, so the end byte sits at separator +
    // 5. Between the 04 and the 05 lie exactly six status bytes, which makes their distance 7.
    if (start < 0 || separator < 0 || dataEnd < 0 || bytes.size() < separator + 6 || bytes.at(separator + 5) != '\x03'
        || separator - dataEnd != 7)
        return a;
    // Starts at the length byte and includes the 05, the same span that request sums. A status
    // answer has length, sequence, command, 6 data bytes, 04, 6 status bytes and 05, which is 17
    // bytes, so its length byte must be 0x20 + 17 = 0x31.
    const QByteArray body = bytes.mid(start + 1, separator - start);
    a.valid = quint8(body.at(0)) == 0x20 + body.size();
    a.checksumOk = bytes.mid(separator + 1, 4) == frameChecksumChars(ChecksumKind(kind), body);
    a.sequence = quint8(body.at(1));
    a.command = quint8(body.at(2));
    a.data = bytes.mid(start + 4, dataEnd - start - 4);
    a.status = bytes.mid(dataEnd + 1, 6);
    return a;
}

// Deadlines and the pacing tests subtract these values, so the clock must not jump when the system
// time is set. The seconds are widened before the multiplication to keep the product in 64 bits.
qint64 monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The link's side of the pty, without the link.
class PtyClient
{
public:
    ~PtyClient() { close(); }
    bool open(const QString &path)
    {
        // O_NOCTTY keeps the pty from becoming the test's controlling terminal, and O_NONBLOCK
        // leaves all waiting to poll in read. The descriptor of an earlier open is overwritten
        // here, so call close first, as the tests that switch to the standalone program do.
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return false;
        termios t;
        tcgetattr(fd, &t);
        // Raw mode is essential: the protocol uses 03, 11, 0D and 0A as plain bytes, which a
        // terminal in its usual mode would take as interrupt or flow control, or translate. It
        // also turns off the echo, which would send the device's own bytes back to it.
        cfmakeraw(&t);
        return tcsetattr(fd, TCSANOW, &t) == 0;
    }
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        // Resetting the descriptor lets close run more than once, as happens when a test closes
        // the client itself and cleanup and the destructor follow.
        fd = -1;
    }
    void send(const QByteArray &bytes)
    {
        // QCOMPARE leaves only this function when it fails. The test is marked as failed, but the
        // caller goes on and usually runs into an empty read next.
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    }
    // Reads until `until` returns true for what came so far, or the time is up.
    // At most `limit` bytes.
    template <typename Done> QByteArray read(int timeoutMs, Done until, int limit = 1 << 20)
    {
        QByteArray got;
        const qint64 deadline = monotonicNs() + qint64(timeoutMs) * 1000000;
        // The condition is checked before the first wait and again after each chunk, never within
        // a chunk. On a timeout the bytes that did come are returned, so callers must look at the
        // content and not assume a whole answer.
        while (!until(got)) {
            const qint64 left = (deadline - monotonicNs()) / 1000000;
            if (left <= 0)
                break;
            pollfd p = {fd, POLLIN, 0};
            // A timeout or an interrupted poll goes back to the top, where the remaining time is
            // worked out again and ends the loop once less than a millisecond is left.
            if (poll(&p, 1, int(left)) <= 0)
                continue;
            char buffer[512];
            // Never asks for more than the limit still allows, so surplus bytes stay in the pty
            // for the next read.
            const ssize_t n = ::read(fd, buffer, size_t(qMin<qsizetype>(sizeof buffer, limit - got.size())));
            if (n > 0) {
                got.append(buffer, int(n));
                // Taken after the read returns, so it is the time at which the last chunk was in
                // hand. The pacing tests compare it with the time just before the request was
                // written.
                lastByteNs = monotonicNs();
            }
        }
        return got;
    }
    QByteArray readAnswer(int timeoutMs = 1000)
    {
        // Stops at a chunk that ends in 03, or at a NAK (15) that is the only byte received. A NAK
        // behind other bytes does not end the read, which junkBeforeAnswer relies on, and SYN
        // bytes before the answer are simply collected.
        return read(timeoutMs, [](const QByteArray &b) { return b.endsWith('\x03') || b == "\x15"; });
    }
    QByteArray readCount(int count, int timeoutMs = 1000)
    {
        // Passing the count as the limit too means that no byte beyond it is taken.
        // pacedBytesAreSpreadOut depends on this to time the first answer byte alone and then read
        // the other 22.
        return read(
            timeoutMs, [count](const QByteArray &b) { return b.size() >= count; }, count);
    }
    QByteArray readQuiet(int ms)
    {
        // The condition never holds, so this takes the full time even when bytes arrive. An empty
        // result shows that the device stayed silent.
        return read(ms, [](const QByteArray &) { return false; });
    }
    // These bytes and then nothing for a while (the device waits for us).
    QByteArray readThenQuiet(int count)
    {
        // Anything sent in the following 50 ms is appended, so comparing the result with the exact
        // expected bytes also proves that the device stopped there. The 50 ms must stay well under
        // the XON timeout in testTimings, or the device would drop the stream while the test is
        // still listening.
        const QByteArray got = readCount(count);
        return got + readQuiet(50);
    }
    QByteArray transact(const QByteArray &frame, int timeoutMs = 1000)
    {
        send(frame);
        return readAnswer(timeoutMs);
    }

    int fd = -1;
    qint64 lastByteNs = 0;
};

// Short enough to keep the timeout tests quick, yet bound to the waits in them: a frame that stops
// short has to be NAKed within the 1000 ms of readAnswer, and the 400 ms pause in
// streamWithoutXonIsAbandoned has to outlast the 300 ms for an XON.
EmulatorTimings testTimings()
{
    EmulatorTimings t;
    t.frameTimeoutMs = 100;
    t.xonTimeoutMs = 300;
    return t;
}

} // namespace

// Each test function, and each of its data rows, gets a new emulator and a new connection from
// init, so faults, handlers, logs and streams do not carry over. The client blocks in poll without
// running an event loop, so the emulator must do its serving independently of the test's thread.
class TestEmulator : public QObject
{
    Q_OBJECT

    std::unique_ptr<Emulator> emu;
    PtyClient m_client;
    // Qt Test uses one object for the whole run, so this keeps counting from test to test while
    // the emulator is replaced. Tests that check the sequence number in an answer pass a fixed one
    // to request instead.
    quint8 m_seq = 0x20;

    QByteArray next(quint8 command, const QByteArray &data = QByteArray(), int kind = 0)
    {
        const quint8 sequence = m_seq;
        // Sequence numbers run from 0x20 to 0xFF and then start again at 0x20. Consecutive calls
        // must differ, since the device treats a repeated frame as a resend and returns the stored
        // answer without running the command again.
        m_seq = m_seq == 0xFF ? 0x20 : quint8(m_seq + 1);
        return request(kind, sequence, command, data);
    }

    // A request answered only after a long busy time; `seen` SYN have come.
    void startLongBurst(int intervalMs, int seen)
    {
        EmulatorFaults f;
        // A thousand SYN bytes last far longer than a test would wait: at 10 ms apart about 10 s,
        // at 2000 ms over half an hour. The callers then check that something cuts the burst
        // short.
        f.synBefore = 1000;
        f.synIntervalMs = intervalMs;
        emu->setFaults(f);
        m_client.send(next(0x4A));
        // readCount waits at most 1 s, so with a 2000 ms interval only the first SYN can be asked
        // for, and it has to come without waiting for a full interval.
        QCOMPARE(m_client.readCount(seen), QByteArray(seen, '\x16'));
    }

private slots:
    void init()
    {
        emu = std::make_unique<Emulator>();
        // The timings are set before start so that the short values hold from the first byte on.
        emu->setTimings(testTimings());
        QString error;
        QVERIFY2(emu->start(QString(), &error), qPrintable(error));
        QVERIFY(m_client.open(emu->portPath()));
    }
    void cleanup()
    {
        // The client's end is closed before the emulator goes away. Tests that have already closed
        // or reset one of them pass through here without harm, as both calls can be repeated.
        m_client.close();
        emu.reset();
    }

    void statusAnswerByteExact_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        // The worked request frames of command 4A, sequence 20.
        QTest::newRow("sum") << 0 << hex("0124204A053030393303")
                             << hex("0131204A8080808080B0048080808080B0053037303403");
        // Each checksum digit travels as 0x30 plus its value, so A to F become 3A to 3F and not
        // letters: 3C 39 3D 3B stands for C9DB.
        QTest::newRow("crc16") << 1 << hex("0124204A053C393D3B03")
                               << hex("0131204A8080808080B0048080808080B0053A30393F03");
        // This kind sends the complement of the plain sum. The request's 0093 becomes FF6C, sent
        // as 3F 3F 36 3C, and the answer's 0704 becomes F8FB.
        QTest::newRow("inverted") << 2 << hex("0124204A053F3F363C03")
                                  << hex("0131204A8080808080B0048080808080B0053F383F3B03");
    }
    // The answer repeats sequence and command and carries the six status bytes twice, once as data
    // and once behind the 04. With the plain sum: 31 + 20 + 4A is 9B, two status blocks of 330
    // make 660, and 04 + 05 add 9, together 0704.
    void statusAnswerByteExact()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        emu->setChecksumKind(ChecksumKind(kind));
        QCOMPARE(m_client.transact(request).toHex(), answer.toHex());
    }

    void commandAnswers_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("ownTexts");
        QTest::addColumn<QByteArray>("answer");
        // The expected first status byte: 0x80 alone means accepted, 0xA1 adds 0x20 and 0x01 for
        // data the command does not take, and 0xA2 adds 0x20 and 0x02 for a command the device
        // does not know.
        QTest::addColumn<int>("s0");
        QTest::newRow("identification") << 90 << QByteArray("1") << true
                                        << QByteArray("DravoM ONL 15.01.2024 10:30,7A3C,0,6,QT000001,02000001") << 0x80;
        QTest::newRow("device info") << 160 << QByteArray("S") << true << QByteArray("01,00,0A,0001,0,0,0,0,0,0")
                                     << 0x80;
        QTest::newRow("table sizes") << 128 << QByteArray() << true
                                     << QByteArray("384,96,8,8,,0,0,0,32,30,24,0,0,0,0,30,10000,0,0,0,16,16,0,0,")
                                     << 0x80;
        QTest::newRow("parameter count") << 150 << QByteArray("C") << true << QByteArray("C90") << 0x80;
        QTest::newRow("own error text") << 174 << QByteArray("30") << true << QByteArray("30,Fiscal memory full")
                                        << 0x80;
        QTest::newRow("unlisted error text") << 174 << QByteArray("77") << true << QByteArray("77,Error 77") << 0x80;
        // With its own error texts switched off, the device answers command 174 as it does an
        // unknown one, with 0xA2 and not 0xA1.
        QTest::newRow("no own error texts") << 174 << QByteArray("30") << false << QByteArray() << 0xA2;
        QTest::newRow("error code not a number") << 174 << QByteArray("x") << true << QByteArray() << 0xA1;
        QTest::newRow("identification other data") << 90 << QByteArray("2") << true << QByteArray() << 0xA1;
        QTest::newRow("diagnostics") << 71 << QByteArray() << true << QByteArray() << 0x80;
        QTest::newRow("tax rates") << 176 << QByteArray() << true << QByteArray() << 0x80;
        QTest::newRow("manual transfer") << 173 << QByteArray("1853") << true << QByteArray("P") << 0x80;
        QTest::newRow("reset passwords") << 229 << QByteArray() << true << QByteArray("P") << 0x80;
        QTest::newRow("parameter check") << 173 << QByteArray("110") << true << QByteArray("P") << 0x80;
        QTest::newRow("text to the PC") << 153 << QByteArray() << true << QByteArray("P") << 0x80;
        // Each refuses data it does not take.
        QTest::newRow("diagnostics with data") << 71 << QByteArray("1") << true << QByteArray() << 0xA1;
        QTest::newRow("tax rates with data") << 176 << QByteArray("1") << true << QByteArray() << 0xA1;
        // 18530 begins with the accepted 1853, so this row holds the device to comparing the whole
        // operation number and not just its beginning.
        QTest::newRow("unknown service operation") << 173 << QByteArray("18530") << true << QByteArray() << 0xA1;
        QTest::newRow("service without operation") << 173 << QByteArray() << true << QByteArray() << 0xA1;
        QTest::newRow("reset passwords with data") << 229 << QByteArray("0") << true << QByteArray() << 0xA1;
        QTest::newRow("text to the PC with data") << 153 << QByteArray("1") << true << QByteArray() << 0xA1;
        QTest::newRow("unknown command") << 0x7F << QByteArray("abc") << true << QByteArray() << 0xA2;
    }
    void commandAnswers()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(bool, ownTexts);
        QFETCH(QByteArray, answer);
        QFETCH(int, s0);
        emu->setOwnErrorTexts(ownTexts);
        const Answer a = parse(m_client.transact(request(0, 0x41, quint8(command), data)));
        QVERIFY(a.valid);
        QVERIFY(a.checksumOk);
        QCOMPARE(a.sequence, quint8(0x41));
        QCOMPARE(int(a.command), command);
        QCOMPARE(a.data, answer);
        QCOMPARE(quint8(a.status.at(0)), quint8(s0));
        // Only the first status byte varies between the rows. The other five must stay at their
        // idle values, so a refusal may not leak into them.
        QCOMPARE(a.status.mid(1), hex("8080808080B0").mid(1));
    }

    void statusIsAlsoData()
    {
        // The sent status is built up from the set one. Byte 0 is 88 with 20 added for the error,
        // giving A8; byte 2 is C0 with the fault's 01, giving C1; byte 3 is 80 with error code 30
        // (hex 1E), giving 9E. The remaining bytes come through unchanged.
        emu->setStatus(hex("8880C08080B0"));
        EmulatorFaults f;
        f.statusOr = hex("00000100");
        f.errorCode = 30;
        emu->setFaults(f);
        const Answer a = parse(m_client.transact(next(74)));
        QCOMPARE(a.status.toHex(), QByteArray("a880c19e80b0"));
        QCOMPARE(a.data, a.status);
    }

    void badFramesAreNaked_data()
    {
        QTest::addColumn<QByteArray>("frame");
        // The good frame is 01 24 20 4A 05 30 30 39 33 03, and the rows below change one place by
        // index: 4 is the separator, 5 to 8 the checksum digits and 9 the end byte. Setting index
        // 6 to '1' turns the sum 0093 into 0193.
        const QByteArray good = request(0, 0x20, 0x4A);
        QByteArray badSum = good;
        badSum[6] = '1';
        QByteArray noSeparator = good;
        noSeparator[4] = 0x06;
        QByteArray noEnd = good;
        noEnd[9] = 0x02;
        QTest::newRow("checksum") << badSum;
        QTest::newRow("separator") << noSeparator;
        QTest::newRow("end byte") << noEnd;
        // The smallest possible length byte is 0x24, for a request without data, so 0x23 can be
        // refused as soon as it arrives.
        QTest::newRow("length too small") << hex("0123");
        QTest::newRow("other checksum kind") << request(1, 0x20, 0x4A);
        // Six bytes end after the first checksum digit. Nothing follows, so the NAK can come only
        // once the device stops waiting for the rest.
        QTest::newRow("stops short") << good.left(6);
    }
    void badFramesAreNaked()
    {
        QFETCH(QByteArray, frame);
        m_client.send(frame);
        QCOMPARE(m_client.readAnswer(), QByteArray("\x15"));
        // A refused frame is still logged, byte for byte as it came, but does not count as a
        // request for its command.
        QCOMPARE(emu->receivedFrames().value(0), frame);
        QCOMPARE(emu->requestCount(0x4A), 0);
        // The device is in step again for the next frame.
        const Answer a = parse(m_client.transact(request(0, 0x21, 0x4A)));
        QVERIFY(a.valid);
        QCOMPARE(a.sequence, quint8(0x21));
    }

    void junkBeforeRequestIsSkipped()
    {
        const QByteArray frame = request(0, 0x33, 0x4A);
        // The two 11 bytes in front are counted as XON even though no stream is running. The FF is
        // dropped, and the log holds the frame alone.
        const Answer a = parse(m_client.transact(hex("1111FF") + frame));
        QVERIFY(a.valid);
        QCOMPARE(emu->receivedFrames(), QList<QByteArray>{frame});
        QCOMPARE(emu->xonCount(), 2);
    }

    void resendGetsTheSameAnswer()
    {
        int calls = 0;
        // The call number goes into the answer so that a second run would show: had the resend
        // been executed, its data would read "X2" and not "X1".
        emu->setHandler(0x30, [&calls](const QByteArray &data) {
            ++calls;
            EmulatorReply r;
            r.data = data + QByteArray::number(calls);
            return r;
        });
        const QByteArray frame = request(0, 0x50, 0x30, "X");
        const QByteArray first = m_client.transact(frame);
        QCOMPARE(parse(first).data, QByteArray("X1"));
        QCOMPARE(m_client.transact(frame), first);
        QCOMPARE(calls, 1);
        // A new sequence number is a new command.
        QCOMPARE(parse(m_client.transact(request(0, 0x51, 0x30, "X"))).data, QByteArray("X2"));
        QCOMPARE(emu->requestCount(0x30), 3);
        // Three frames on the wire, two executions.
        QCOMPARE(emu->executionCount(0x30), 2);
        QCOMPARE(emu->executedFrames(), (QList<QByteArray>{frame, request(0, 0x51, 0x30, "X")}));
        emu->clearLog();
        QCOMPARE(emu->executionCount(0x30), 0);
        QVERIFY(emu->executedFrames().isEmpty());
    }

    void handlerStatusAndSilence()
    {
        emu->setHandler(0x31, [](const QByteArray &data) {
            EmulatorReply r;
            r.noAnswer = data == "quiet";
            // A handler may give fewer than the six status bytes. The answer is filled up with 80,
            // also in the last place, where the device's default has B0.
            r.status = hex("80808080");
            return r;
        });
        QCOMPARE(parse(m_client.transact(next(0x31))).status.toHex(), QByteArray("808080808080"));
        QCOMPARE(m_client.transact(next(0x31, "quiet"), 200), QByteArray());
    }

    void synBurst()
    {
        EmulatorFaults f;
        f.synBefore = 5;
        f.synIntervalMs = 20;
        emu->setFaults(f);
        QElapsedTimer timer;
        timer.start();
        const QByteArray got = m_client.transact(next(0x4A));
        // Five SYN bytes at 20 ms have four gaps between them, so 80 ms is the least the burst can
        // take. There is no upper bound, since a loaded machine may take longer.
        QVERIFY(timer.elapsed() >= 80);
        QCOMPARE(got.left(6), QByteArray(5, '\x16') + '\x01');
        QVERIFY(parse(got).valid);
    }

    // An operation on the payment terminal keeps the device busy before it answers.
    void terminalOperationIsBusyFirst()
    {
        const QByteArray got = m_client.transact(request(0, 0x41, 173, "7001"));
        // Exactly four SYN bytes, as the start byte has to follow them directly. No fault is set
        // in this test, so they come from the operation itself.
        QVERIFY2(got.startsWith(QByteArray(4, '\x16') + '\x01'), got.toHex().constData());
        QCOMPARE(parse(got).data, QByteArray("P"));
    }

    void longSynBurstEndsWhenFaultsAreCleared()
    {
        startLongBurst(10, 3);
        emu->setFaults(EmulatorFaults());
        // Without the cleared faults about 10 s of SYN bytes would remain and readAnswer would
        // give up after 1 s. A few more SYN may arrive, because the device can send some between
        // the last read and the call.
        const QByteArray rest = m_client.readAnswer();
        QVERIFY(parse(rest).valid);
        QVERIFY(rest.count('\x16') < 10);
    }

    void stopIsPromptDuringABurst()
    {
        // Between two SYN bytes 2 s apart: a stop that waited would take most of them.
        startLongBurst(2000, 1);
        QElapsedTimer timer;
        timer.start();
        emu->stop();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    void nakAndIgnoreCountDown()
    {
        EmulatorFaults f;
        // The NAKs are used up before the ignored frame, so the same frame sent four times gets
        // NAK, NAK, silence and then the answer. The counters in faults() go down as they are
        // used, and all four frames count as requests.
        f.nakFirst = 2;
        f.ignoreFrames = 1;
        emu->setFaults(f);
        const QByteArray frame = next(0x4A);
        QCOMPARE(m_client.transact(frame), QByteArray("\x15"));
        QCOMPARE(m_client.transact(frame), QByteArray("\x15"));
        QCOMPARE(m_client.transact(frame, 200), QByteArray());
        QVERIFY(parse(m_client.transact(frame)).valid);
        QCOMPARE(emu->faults().nakFirst, 0);
        QCOMPARE(emu->requestCount(0x4A), 4);
        // Neither a NAKed nor an ignored frame is run.
        QCOMPARE(emu->executionCount(0x4A), 1);
    }

    void silentDevice()
    {
        EmulatorFaults f;
        f.silent = true;
        emu->setFaults(f);
        QCOMPARE(m_client.transact(next(0x4A), 200), QByteArray());
        // The last checksum digit is off by one (0094 for 0093), which would normally bring a NAK.
        // A silent device withholds that too, yet still logs both frames.
        QCOMPARE(m_client.transact(hex("0124204A053030393403"), 200), QByteArray());
        QCOMPARE(emu->receivedFrames().size(), 2);
    }

    void wrongAnswers_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("checksum") << 0;
        QTest::newRow("sequence") << 1;
        QTest::newRow("command") << 2;
    }
    void wrongAnswers()
    {
        QFETCH(int, fault);
        EmulatorFaults f;
        (fault == 0 ? f.badChecksum : fault == 1 ? f.wrongSequence : f.wrongCommand) = 2;
        emu->setFaults(f);
        const QByteArray frame = request(0, 0x20, 0x4A);
        for (int i = 0; i < 3; ++i) {
            const Answer a = parse(m_client.transact(frame));
            const bool faulty = i < 2;
            QVERIFY(a.valid);
            // With a wrong sequence or command the checksum still has to be right, so a client can
            // notice these faults only by comparing the fields. The wrong sequence for 0x20 is
            // 0xFF, its predecessor in the wrapping range; the wrong command is 4B for 4A.
            QCOMPARE(a.checksumOk, !(faulty && fault == 0));
            QCOMPARE(a.sequence, quint8(faulty && fault == 1 ? 0xFF : 0x20));
            QCOMPARE(a.command, quint8(faulty && fault == 2 ? 0x4B : 0x4A));
        }
    }

    void junkBeforeAnswer()
    {
        EmulatorFaults f;
        // The junk ends in a NAK byte on purpose. Since "xy" comes before it, readAnswer does not
        // take it for a refusal and goes on to the real answer.
        f.junkBefore = "xy\x15";
        emu->setFaults(f);
        const QByteArray got = m_client.transact(next(0x4A));
        QVERIFY(got.startsWith("xy\x15\x01"));
        QVERIFY(parse(got).valid);
    }

    void answerWithoutEnd()
    {
        EmulatorFaults f;
        // One answer is replaced by 300 bytes that start like a frame but hold no 03 anywhere, and
        // after that the device falls silent. Sending the same frame again brings the proper
        // answer.
        f.noEnd = 1;
        emu->setFaults(f);
        const QByteArray frame = next(0x4A);
        m_client.send(frame);
        const QByteArray got = m_client.readThenQuiet(300);
        QCOMPARE(got.size(), 300);
        QVERIFY(got.startsWith('\x01'));
        QVERIFY(!got.contains('\x03'));
        QVERIFY(parse(m_client.transact(frame)).valid);
    }

    void streamLinesWaitForXon()
    {
        EmulatorReply final;
        final.data = "P";
        QVERIFY(emu->setStream(0x7C, 1, {"line one\n", "line two\n"}, final));
        m_client.send(next(0x7C));
        // The first line comes behind a single 1A, so 1 + 9 = 10 bytes; later lines have no such
        // byte. Each further step needs its own XON, and the one after the last line brings the
        // end mark 1A 45 0D 0A directly followed by the final answer. Two lines therefore take two
        // XON.
        QCOMPARE(m_client.readThenQuiet(10),
                 QByteArray("\x1A"
                            "line one\n"));
        m_client.send("\x11");
        QCOMPARE(m_client.readThenQuiet(9), QByteArray("line two\n"));
        m_client.send("\x11");
        const QByteArray tail = m_client.readAnswer();
        QVERIFY(tail.startsWith(hex("1A450D0A01")));
        QCOMPARE(parse(tail).data, QByteArray("P"));
        QCOMPARE(emu->xonCount(), 2);
        // The stream was for one request only.
        QCOMPARE(parse(m_client.transact(next(0x7C))).status.at(0), char(0xA2));
    }

    void streamRecordsWaitForXon()
    {
        QVERIFY(emu->setStream(0x7D, 2, {"abc", QByteArray(255, 'z')}));
        // A record is sent as 1B, one length byte and its content, so 255 bytes is the longest
        // possible, and kind 3 is not accepted. The two refused calls must leave the stream set
        // above as it was, because the next request still plays it.
        QVERIFY(!emu->setStream(0x7D, 2, {QByteArray(256, 'z')}));
        QVERIFY(!emu->setStream(0x7D, 3, {}));
        m_client.send(next(0x7D));
        // Unlike the lines of kind 1, every record brings its own two leading bytes: 1B 03 and
        // "abc" make 5 bytes, 1B FF and the long record 257.
        QCOMPARE(m_client.readThenQuiet(5), hex("1B03") + "abc");
        m_client.send("\x11");
        QCOMPARE(m_client.readThenQuiet(257), hex("1BFF") + QByteArray(255, 'z'));
        m_client.send("\x11");
        QVERIFY(parse(m_client.readAnswer()).valid);
    }

    void streamWithoutXonIsAbandoned()
    {
        QVERIFY(emu->setStream(0x7C, 1, {"one\n", "two\n"}));
        m_client.send(next(0x7C));
        QCOMPARE(m_client.readThenQuiet(5),
                 QByteArray("\x1A"
                            "one\n"));
        QTest::qWait(400);
        // Too late: the device has given up the stream.
        m_client.send("\x11");
        QCOMPARE(m_client.readQuiet(100), QByteArray());
        QVERIFY(parse(m_client.transact(next(0x4A))).valid);
        // A request in place of an XON ends the stream and is answered.
        QVERIFY(emu->setStream(0x7C, 1, {"one\n", "two\n"}));
        m_client.send(next(0x7C));
        QCOMPARE(m_client.readThenQuiet(5),
                 QByteArray("\x1A"
                            "one\n"));
        // The stream is given up at once in this case, without the XON timeout: the new frame is
        // read as a request and its answer has the new command, not that of the stream.
        const Answer a = parse(m_client.transact(next(0x4A)));
        QCOMPARE(a.command, quint8(0x4A));
    }

    void signedReportTransfer()
    {
        EmulatorReply final;
        final.data = "P";
        // 7E and 7C in the data travel escaped.
        const QByteArray bytes = QByteArray(4000, 'a') + "~|}" + QByteArray(200, 'b');
        emu->setSignedTransfer(0x76, {{7, bytes}}, final);
        m_client.send(next(0x76, "1,2,SignRep"));
        // A frame here runs from 7E to 7C. A 7C inside the data is sent escaped, so reading up to
        // '|' gives one whole frame.
        auto frameOf = [this]() { return m_client.read(1000, [](const QByteArray &b) { return b.endsWith('|'); }); };
        // The client's reply carries the operation it answers plus 16: 20 for the opening 4, 17
        // for a data frame 1, and 24 for the closing 8. The rest of the reply is zeros.
        auto reply = [this](quint8 operation) {
            m_client.send(hex("7E") + char(operation) + QByteArray(9, '\0') + hex("7C"));
        };
        QCOMPARE(frameOf().toHex(), hex("7E04070000000000000000 7C").toHex());
        reply(20);
        const QByteArray first = frameOf();
        QCOMPARE(first.left(9).toHex(), hex("7E01001000000000000000").left(9).toHex());
        // The 4203 bytes are cut into pieces of 4096 before escaping. This frame is 7E, nine
        // header bytes, the 4096 data bytes, three more for the escapes, one further byte and 7C.
        // The length in the header counts the data unescaped: 00 10, low byte first, is 4096.
        QCOMPARE(first.size(), 1 + 9 + 4096 + 3 + 1 + 1);
        // An escaped byte becomes 7D and the byte with 0x20 flipped, and 7D itself needs this too:
        // "~|}" is 7E 7C 7D and travels as 7D5E 7D5C 7D5D. All three sit at offsets 4000 to 4002,
        // inside the first piece.
        QVERIFY(first.contains(hex("7D5E7D5C7D5D")));
        reply(17);
        const QByteArray second = frameOf();
        // 4203 - 4096 leaves 107 bytes, 6B in the header, and none of them needs an escape.
        QCOMPARE(second.left(3).toHex(), QByteArray("7e016b"));
        QCOMPARE(second.size(), 1 + 9 + 107 + 1 + 1);
        // A reply to nothing that was sent ends the transfer: no end frame follows.
        reply(18);
        QCOMPARE(m_client.readQuiet(100), QByteArray());
        QVERIFY(parse(m_client.transact(next(0x4A))).valid);

        // With no reports to send the device goes straight to the closing frame 08. Once that is
        // confirmed with 24, the ordinary answer to the request follows.
        emu->setSignedTransfer(0x76, {}, final);
        m_client.send(next(0x76));
        QCOMPARE(frameOf().toHex(), hex("7E08000000000000000000 7C").toHex());
        reply(24);
        QCOMPARE(parse(m_client.readAnswer()).data, QByteArray("P"));
    }

    void pacing_data()
    {
        QTest::addColumn<int>("baud");
        QTest::newRow("9600") << 9600;
        QTest::newRow("115200") << 115200;
    }
    void pacing()
    {
        QFETCH(int, baud);
        EmulatorFaults f;
        f.baud = baud;
        emu->setFaults(f);
        // Request of 10 bytes, answer of 23: 33 bytes of 10 bits. Never faster than
        // the wire; the best round shows what pacing itself adds, drift included (a
        // loaded machine only delays some rounds).
        const int rounds = baud >= 100000 ? 200 : 30;
        const double wireMs = 33.0 * 10 * 1000 / baud;
        double best = 1e9;
        for (int i = 0; i < rounds; ++i) {
            const qint64 sent = monotonicNs();
            const QByteArray got = m_client.transact(next(0x4A));
            QCOMPARE(got.size(), 23);
            const double ms = (m_client.lastByteNs - sent) / 1e6;
            // The lower bound holds for every round, with 0.05 ms allowed for measuring: 34.375 ms
            // at 9600 and about 2.86 ms at 115200.
            QVERIFY2(ms >= wireMs - 0.05, qPrintable(QString::number(ms)));
            best = qMin(best, ms);
        }
        // Judges only the fastest round: up to 3 % over the wire time plus 0.5 ms, which is about
        // 35.9 ms at 9600 and 3.45 ms at 115200.
        QVERIFY2(best <= wireMs * 1.03 + 0.5, qPrintable(QString::number(best)));
    }

    void pacedBytesAreSpreadOut()
    {
        EmulatorFaults f;
        f.baud = 2400; // 4.17 ms a byte
        emu->setFaults(f);
        // Every round is at least as slow as the wire; the best of a few shows
        // the spread itself (a loaded machine only delays some rounds).
        double bestFirst = 1e9, bestLast = 1e9;
        // Ends as soon as one round each has met the two limits, so a quiet machine needs a single
        // round.
        for (int i = 0; i < 5 && (bestFirst >= 90 || bestLast >= 270); ++i) {
            const qint64 sent = monotonicNs();
            m_client.send(next(0x4A));
            // Reads a single byte and leaves the rest, so lastByteNs is the arrival of the first
            // answer byte: 11 bytes at 4.17 ms, about 45.8 ms. All 33 bytes take 137.5 ms.
            QCOMPARE(m_client.readCount(1).size(), 1);
            const double firstMs = (m_client.lastByteNs - sent) / 1e6;
            // The request's 10 bytes, then the first answer byte.
            QVERIFY2(firstMs >= 45.8 - 0.1, qPrintable(QString::number(firstMs)));
            QCOMPARE(m_client.readCount(22).size(), 22);
            const double lastMs = (m_client.lastByteNs - sent) / 1e6;
            QVERIFY2(lastMs >= 137.5 - 0.1, qPrintable(QString::number(lastMs)));
            bestFirst = qMin(bestFirst, firstMs);
            bestLast = qMin(bestLast, lastMs);
        }
        // 90 ms lies below the 137.5 ms of the whole exchange, so an answer held back and handed
        // over in one piece at the end would fail here.
        QVERIFY2(bestFirst < 90, qPrintable(QString::number(bestFirst)));
        QVERIFY2(bestLast < 270, qPrintable(QString::number(bestLast)));
    }

    // A long answer at 115200: however its bytes are handed on, none is
    // readable before its tenth bit would be on the wire, and the last is not
    // held back (how close to its time it comes, the pacing test shows).
    void pacedBytesNeverEarly()
    {
        EmulatorFaults f;
        f.baud = 115200;
        emu->setFaults(f);
        emu->setHandler(0x30, [](const QByteArray &) {
            EmulatorReply r;
            r.data = QByteArray(200, 'D');
            return r;
        });
        // The same frame goes out in every round, so from the second round on the device answers
        // from its stored reply. Only the pacing is of interest here.
        const QByteArray frame = next(0x30);
        const double byteNs = 10.0 * 1e9 / 115200;
        // Every round is at least as slow as the wire; the best of a few shows
        // the pacing itself (a loaded machine only delays some rounds).
        double bestLateMs = 1e9;
        for (int round = 0; round < 10 && bestLateMs >= 0.5; ++round) {
            const qint64 sent = monotonicNs();
            m_client.send(frame);
            QByteArray got;
            while (!got.endsWith('\x03')) {
                // Returns with the first chunk, so each one is checked against its own due time
                // and not just the last. An empty chunk means a second of silence and ends the
                // test, which would otherwise loop without end.
                const QByteArray more = m_client.read(1000, [](const QByteArray &b) { return !b.isEmpty(); });
                QVERIFY(!more.isEmpty());
                got += more;
                // The request's bytes, then every answer byte so far.
                const double dueNs = (frame.size() + got.size()) * byteNs;
                // One byte takes about 86.8 µs at this rate, so the 50 µs allowed for measuring
                // are less than a single byte sent too early.
                QVERIFY2(m_client.lastByteNs - sent >= dueNs - 50000,
                         qPrintable(QStringLiteral("%1 bytes after %2 us")
                                        .arg(got.size())
                                        .arg((m_client.lastByteNs - sent) / 1e3)));
            }
            QCOMPARE(parse(got).data, QByteArray(200, 'D'));
            const double lateMs = (m_client.lastByteNs - sent - (frame.size() + got.size()) * byteNs) / 1e6;
            bestLateMs = qMin(bestLateMs, lateMs);
        }
        QVERIFY2(bestLateMs < 2, qPrintable(QString::number(bestLateMs)));
    }

    void linkPathAndProgram_data()
    {
        QTest::addColumn<QStringList>("more");
        QTest::addColumn<QByteArray>("country");
        QTest::newRow("the row's country")
            << QStringList() << QByteArray::number(countryCode(modelCatalogue().at(57).country));
        QTest::newRow("another country") << QStringList{QStringLiteral("--country"), QStringLiteral("9")}
                                         << QByteArray("9");
    }
    void linkPathAndProgram()
    {
        QFETCH(QStringList, more);
        QFETCH(QByteArray, country);
        // The standalone program plays the device in the following tests, so the emulator from
        // init is taken down first and the client is free to open the program's port.
        m_client.close();
        emu.reset();
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("ttyUSB0"));
        QProcess program;
        program.start(QStringLiteral(LEDVAR_EMULATOR_PATH),
                      QStringList{QStringLiteral("--link"), link, QStringLiteral("--checksum"), QStringLiteral("2"),
                                  QStringLiteral("--row"), QStringLiteral("57")}
                          + more);
        // The program prints its port as its first line. Waiting for it makes sure the port and
        // the link are there before the client opens them.
        QVERIFY(program.waitForReadyRead(30000));
        const QString port = QString::fromLocal8Bit(program.readLine()).trimmed();
        QVERIFY(port.startsWith(QStringLiteral("/dev/pts/")));
        QCOMPARE(QFileInfo(link).symLinkTarget(), port);
        QVERIFY(m_client.open(link));
        QCOMPARE(m_client.transact(hex("0124204A053F3F363C03")).toHex(),
                 hex("0131204A8080808080B0048080808080B0053F383F3B03").toHex());
        const QByteArray name = parse(m_client.transact(request(2, 0x21, 90, "1")), 2).data;
        QVERIFY(modelCatalogue().at(57).idPattern().match(QString::fromLatin1(name)).hasMatch());
        CEcrIdent ident;
        QVERIFY(modelCatalogue().at(57).parseIdentification(name, ident, QByteArray::fromHex("8080808080B0")));
        QCOMPARE(ident.devcountry, country);
        // As from the factory: the departments are programmed.
        QVERIFY(parse(m_client.transact(request(2, 0x22, 131, "R1")), 2).data.startsWith("P,1,DEPT 1"));
        // On Unix terminate sends SIGTERM, which would normally count as a crash exit. A normal
        // exit with code 0 and the removed link show that the program catches the signal and
        // cleans up.
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFileInfo(link).isSymLink());
    }

    // What a person starts the program with to try the program's refusals:
    // the refused requests, the others of the same command as before, the
    // firmware name and the modem's error code as asked.
    void programPlaysRefusalsAndFirmware()
    {
        m_client.close();
        emu.reset();
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("ttyUSB0"));
        QProcess program;
        program.start(QStringLiteral(LEDVAR_EMULATOR_PATH),
                      QStringList{QStringLiteral("--link"), link, QStringLiteral("--checksum"), QStringLiteral("2"),
                                  QStringLiteral("--row"), QStringLiteral("57"), QStringLiteral("--refuse"),
                                  QStringLiteral("131:R1=44"), QStringLiteral("--refuse"),
                                  QStringLiteral("0x83:R2=syntax"), QStringLiteral("--refuse"),
                                  QStringLiteral("150:P14=not-allowed"), QStringLiteral("--firmware"),
                                  QStringLiteral("Orbix ONL01AZ_EUR"), QStringLiteral("--gsm-error"),
                                  QStringLiteral("7"), QStringLiteral("--no-jumper")});
        QVERIFY(program.waitForReadyRead(30000));
        program.readLine();
        QVERIFY(m_client.open(link));
        // The sequence number goes up with each request in this test, so no frame can be taken for
        // a resend. Command 131 is given once in decimal and once as 0x83, and both forms must
        // reach the same command.
        const Answer code = parse(m_client.transact(request(2, 0x21, 131, "R1")), 2);
        // A numeric refusal puts its code into status byte 3, here 80 | 2C = AC, and sets 20 in
        // byte 0. The "syntax" refusal sets 21 in byte 0 and leaves byte 3 without a code.
        QCOMPARE(quint8(code.status.at(3)), quint8(0x80 | 44));
        QVERIFY(code.status.at(0) & 0x20);
        const Answer syntax = parse(m_client.transact(request(2, 0x22, 131, "R2")), 2);
        QCOMPARE(quint8(syntax.status.at(0)) & 0x21, 0x21);
        QCOMPARE(quint8(syntax.status.at(3)), quint8(0x80));
        const Answer other = parse(m_client.transact(request(2, 0x23, 131, "R3")), 2);
        QVERIFY2(other.data.startsWith("P,3,"), other.data.constData());
        QCOMPARE(quint8(other.status.at(0)) & 0x20, 0);
        // The refusal was given for "P14" but the request carries "P14,1", so the given data has
        // to match as a beginning. The refusal shows as bit 02 of status byte 1.
        const Answer mode = parse(m_client.transact(request(2, 0x24, 150, "P14,1")), 2);
        QCOMPARE(quint8(mode.status.at(1)) & 0x02, 0x02);
        QVERIFY(parse(m_client.transact(request(2, 0x25, 90, "1")), 2).data.contains("Orbix ONL01AZ_EUR"));
        QVERIFY(parse(m_client.transact(request(2, 0x26, 194, "T")), 2).data.startsWith("7,"));
        // Without the service jumper: the reset of passwords and the
        // communication settings refused in the device's mode, their reads not.
        QCOMPARE(quint8(parse(m_client.transact(request(2, 0x27, 229)), 2).status.at(1)) & 0x02, 0x02);
        QCOMPARE(quint8(parse(m_client.transact(request(2, 0x28, 188, "P8,apn")), 2).status.at(1)) & 0x02, 0x02);
        const Answer apn = parse(m_client.transact(request(2, 0x29, 188, "R8")), 2);
        QCOMPARE(quint8(apn.status.at(1)) & 0x02, 0);
        QVERIFY2(apn.data.startsWith("8,"), apn.data.constData());
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
    }

    // The program's device keeps what its dialogs read: parameter 5 with the
    // client QR flag and two characters behind it, and on a Romanian row of
    // variant 9 the service date with its block fields and password.
    void programKeepsWhatItsDialogsRead()
    {
        m_client.close();
        emu.reset();
        int row = -1;
        // Takes the first fitting row from the catalogue instead of a fixed number, so the test
        // still works when rows are added or moved.
        for (int r = 0; r < int(modelCatalogue().size()) && row < 0; ++r)
            if (modelCatalogue().at(r).country == Country::Romania && modelCatalogue().at(r).variant == 9)
                row = r;
        QVERIFY(row >= 0);
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("ttyUSB0"));
        QProcess program;
        program.start(QStringLiteral(LEDVAR_EMULATOR_PATH),
                      QStringList{QStringLiteral("--link"), link, QStringLiteral("--checksum"), QStringLiteral("2"),
                                  QStringLiteral("--row"), QString::number(row)});
        QVERIFY(program.waitForReadyRead(30000));
        program.readLine();
        QVERIFY(m_client.open(link));
        const QByteArray qr = parse(m_client.transact(request(2, 0x21, 150, "R5")), 2).data;
        // "5," followed by at least three characters: the flag and the two behind it.
        QVERIFY2(qr.startsWith("5,") && qr.size() >= 5, qr.constData());
        const QByteArray service = parse(m_client.transact(request(2, 0x22, 193, "R")), 2).data;
        QVERIFY2(service.startsWith('P') && service.count(',') == 3, service.constData());
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
    }

    void programRefusesBadOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("refusal without status") << QStringList{QStringLiteral("--refuse"), QStringLiteral("188:R48")};
        QTest::newRow("refusal of no command") << QStringList{QStringLiteral("--refuse"), QStringLiteral("x:R48=7")};
        QTest::newRow("refusal status") << QStringList{QStringLiteral("--refuse"), QStringLiteral("188=loud")};
        QTest::newRow("gsm error") << QStringList{QStringLiteral("--gsm-error"), QStringLiteral("-1")};
        QTest::newRow("checksum") << QStringList{QStringLiteral("--checksum"), QStringLiteral("5")};
        QTest::newRow("baud") << QStringList{QStringLiteral("--baud"), QStringLiteral("fast")};
        QTest::newRow("unknown") << QStringList{QStringLiteral("--speed")};
        // The number has to lie outside the catalogue. Were it a valid row, the program would
        // start serving and not exit, and the test would run into its 30 s wait.
        QTest::newRow("row") << QStringList{QStringLiteral("--row"), QStringLiteral("192")};
        QTest::newRow("country") << QStringList{QStringLiteral("--country"), QStringLiteral("BG")};
    }
    void programRefusesBadOptions()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        program.start(QStringLiteral(LEDVAR_EMULATOR_PATH), arguments);
        QVERIFY(program.waitForFinished(30000));
        // Bad options give exit code 2 with a message on standard error. Standard output must stay
        // empty, because whoever starts the program reads the port name from its first line there.
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(!program.readAllStandardError().isEmpty());
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    void firmwareNames_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("prefix") << QStringLiteral("^DravoM-") << QByteArray("DravoM-");
        QTest::newRow("escaped dot") << QStringLiteral("^SelvanS-1\\.01BG") << QByteArray("SelvanS-1.01BG");
        QTest::newRow("first alternative")
            << QStringLiteral("^(NimraC-1\\.00BG|NimraC|1\\.00BG)") << QByteArray("NimraC-1.00BG");
        QTest::newRow("inner space") << QStringLiteral("^QEL 2007") << QByteArray("QEL 2007");
        QTest::newRow("empty") << QString() << QByteArray("device");
        QTest::newRow("caret only") << QStringLiteral("^") << QByteArray("device");
    }
    void firmwareNames()
    {
        QFETCH(QString, pattern);
        QFETCH(QByteArray, name);
        // The name is derived from the pattern itself: the leading ^ is dropped, "\." becomes a
        // plain dot, and of a group only the first alternative is kept, so
        // "^(NimraC-1\.00BG|NimraC|1\.00BG)" gives "NimraC-1.00BG". If nothing remains, the second
        // argument is the result.
        QCOMPARE(firmwareNameForPattern(pattern, "device"), name);
    }

    // Every catalogue row, played by the emulator, is what the program's own
    // parsers make of its answers.
    void catalogueRowsIdentifyAsThemselves()
    {
        const QList<CEcrFirmPars> &rows = modelCatalogue();
        QCOMPARE(rows.size(), modelCatalogueSize);
        for (int row = 0; row < rows.size(); ++row) {
            const CEcrFirmPars &model = rows.at(row);
            EmulatorDeviceState state;
            QVERIFY(deviceStateForCatalogueRow(row, state));
            const QByteArray status = normalizedStatus(state.status);
            CEcrIdent ident;
            // The replies are built by a direct call, without pty or frames, so all rows can be
            // checked quickly and a failure names its row.
            QVERIFY2(model.parseIdentification(builtInReply(state, 90, "1", status).data, ident, status),
                     qPrintable(QString::number(row)));
            QVERIFY2(model.idPattern().match(QString::fromLatin1(ident.firmver)).hasMatch(),
                     qPrintable(QStringLiteral("row %1: %2").arg(row).arg(QString::fromLatin1(ident.firmver))));
            QCOMPARE(ident.devcountry, QByteArray::number(countryCode(model.country)));
            QCOMPARE(ident.firmdate.size(), 10);
            // Parsing works on a copy, which leaves the catalogue's own entry alone. The type
            // starts at -2, a value neither branch below expects, so a parser that did not set it
            // would be noticed.
            CEcrFirmPars parsed = model;
            int type = -2;
            QVERIFY(parsed.parseDeviceInfo(builtInReply(state, 160, "S", status).data, type));
            if (state.identity.hardwareCode != 0xFF)
                QCOMPARE(type, model.modelType);
            else
                QCOMPARE(type, -1);
            QCOMPARE(state.checksumKind, model.checksumKind);
            QCOMPARE(state.systemParameterCount, model.sysParamCount);
        }
        // The standalone program's device is the first slot that matches it at start.
        const int row = defaultCatalogueRow();
        EmulatorDeviceState state;
        QVERIFY(deviceStateForCatalogueRow(row, state));
        QCOMPARE(rows.at(row).country, Country::Bulgaria);
        int matched = -1;
        // The candidates are tried in catalogue order and the first match ends the search. If an
        // earlier row's pattern also fitted the default firmware name, the device would be taken
        // for that row, and the comparison below would fail.
        for (int candidate : catalogueRowsFor(Country::Bulgaria, rows.at(row).firm)) {
            if (rows.at(candidate).idPattern().match(QString::fromLatin1(state.identity.firmwareName)).hasMatch()) {
                matched = candidate;
                break;
            }
        }
        QCOMPARE(matched, row);
        // A device nobody chose a row for is that row too.
        const EmulatorIdentity plain;
        QCOMPARE(plain.firmwareName, state.identity.firmwareName);
        QCOMPARE(plain.country, countryCode(rows.at(row).country));
        QCOMPARE(plain.hardwareCode, state.identity.hardwareCode);

        EmulatorDeviceState untouched;
        // One below and one past the valid range: both are refused, and the state passed in keeps
        // its defaults.
        QVERIFY(!deviceStateForCatalogueRow(-1, untouched));
        QVERIFY(!deviceStateForCatalogueRow(modelCatalogueSize, untouched));
        QCOMPARE(untouched.identity.firmwareName, EmulatorIdentity().firmwareName);
    }

    void startTwiceKeepsServing()
    {
        QString error;
        // The second start must fail with a message and leave the running port as it is, so the
        // client opened in init still gets its answer.
        QVERIFY(!emu->start(QString(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(parse(m_client.transact(next(0x4A))).valid);
    }

    void linkPathDoesNotReplaceAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ttyUSB0"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
        file.close();
        Emulator other;
        QString error;
        // A regular file at the link's path makes start fail rather than be replaced. The file is
        // read back afterwards to show that neither the failed start nor any cleaning up touched
        // its content.
        QVERIFY(!other.start(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
    }
};

QTEST_GUILESS_MAIN(TestEmulator)
#include "tst_emulator.moc"
