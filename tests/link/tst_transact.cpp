// The transaction through the real link against our emulated device on a pty.
#include "catalogue/devicecontext.h"
#include "catalogue/deviceslot.h"
#include "link/linkfeedback.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/resultcodes.h"
#include "link/ui/promptquestions.h"
#include "link/wserial.h"
#include "tests/link/answerframe.h"
#include "testsupport/emulatedport.h"
#include "testsupport/fastlink.h"
#include <QtTest>

#include <atomic>
#include <memory>

namespace {
LinkTimings fastTimings()
{
    return fastLinkTimings();
}

// Answers from a prepared list and keeps what was asked as "title|text". With the list used up it
// says No, so a question nobody planned for ends the wait instead of prolonging it.
struct ScriptedPrompts : Prompts
{
    Button information(const QString &title, const QString &text, Buttons, Button) override
    {
        asked << title + QLatin1Char('|') + text;
        return replies.isEmpty() ? No : replies.takeFirst();
    }
    QList<Button> replies;
    QStringList asked;
};

struct RecordingText : TextSink
{
    void setText(const QString &t) override { texts << t; }
    QStringList texts;
};

// A reset is kept as -1 among the values, so one list shows resets and steps in the order they
// came.
struct RecordingBar : ProgressSink
{
    int maximum() const override { return max; }
    void reset() override { steps << -1; }
    void setValue(int v) override { steps << v; }
    int max = 100;
    QList<int> steps;
};

struct FakeDialog : LinkFeedback
{
    bool cancelled() const override { return cancel; }
    void setBusyText(const QString &t) override { busyTexts << t; }
    bool cancel = false;
    QStringList busyTexts;
};

// Every line or record the link hands to collect(), in order of arrival. It stands at namespace
// scope because collect() is a plain function with no object to write to; init() empties it.
QList<QByteArray> streamed;
bool collect(QByteArray *answer)
{
    streamed << *answer;
    return true;
}

// Six status bytes with only bit 7 set. An answer whose status bytes lack that bit is refused with
// 219, so the faults below are ORed onto this value instead of replacing it.
const QByteArray plainStatus = QByteArray::fromHex("808080808080");
}

class TestTransact : public QObject
{
    Q_OBJECT
private:
    // m_device points into m_port, and m_link has its port open on that device: the port is made
    // first and destroyed last, and m_device is good only in between.
    std::unique_ptr<EmulatedPort> m_port;
    Emulator *m_device = nullptr;
    std::unique_ptr<WSerial> m_link;
    ScriptedPrompts m_answers;

    // Every request frame the device got, once the link is done with it.
    QList<QByteArray> frames() { return m_device->receivedFrames(); }
    // An empty list passes without a comparison, so callers check the number of frames as well.
    void verifyAllSame(const QList<QByteArray> &list)
    {
        for (const QByteArray &f : list)
            QCOMPARE(f.toHex(), list.first().toHex());
    }
    // Reads the faults in force, lets the caller change some, and writes the set back; those not
    // named keep their value.
    void setFaults(const std::function<void(EmulatorFaults &)> &change)
    {
        EmulatorFaults f = m_device->faults();
        change(f);
        m_device->setFaults(f);
    }

private slots:
    // The order counts: fast timings and a reset link state come before anything talks, and the
    // emulated device must be started before the link can open ttyUSB0. A device that fails to
    // start ends the case here with its error text.
    void init()
    {
        setLinkTimings(fastTimings());
        setPrompts(&m_answers);
        m_answers.replies.clear();
        m_answers.asked.clear();
        resetLinkState();
        streamed.clear();
        m_port = std::make_unique<EmulatedPort>();
        m_device = &m_port->device;
        QString error;
        QVERIFY2(m_port->start(&error), qPrintable(error));
        m_device->setStatus(plainStatus);
        m_link = std::make_unique<WSerial>();
        m_link->questions = promptQuestions();
        QVERIFY(m_link->openPort(QStringLiteral("ttyUSB0"), 11, false));
    }
    void cleanup()
    {
        // The check is for an init() that stopped before the link was made. The link is closed and
        // dropped while the device it talks to still exists.
        if (m_link)
            m_link->closePort();
        m_link.reset();
        m_device = nullptr;
        m_port.reset();
        setPrompts(nullptr);
        setLinkTimings(LinkTimings());
    }

    void workedExampleFrames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("previous");
        QTest::addColumn<QByteArray>("frame");
        // Frame layout: 01, length, sequence, command, data, 05, four checksum digits, 03. The
        // length is 20 hex plus the bytes from itself to 05, so 24 without data. The sum is
        // 24+20+4A+05 = 93 hex, written as the digits 0, 0, 9, 3 with 30 hex added to each: 30 30
        // 39 33. Previous number 1F gives 20.
        QTest::newRow("74 sum") << 0 << 0x4A << QByteArray() << 0x1F << QByteArray::fromHex("0124204A053030393303");
        QTest::newRow("74 crc16") << 1 << 0x4A << QByteArray() << 0xFF << QByteArray::fromHex("0124204A053C393D3B03");
        // The same bytes with the sum's complement: 0093 turns into FF6C, written 3F 3F 36 3C.
        // Previous number 05 would give 06, which is below the range, so the sequence starts at
        // 20.
        QTest::newRow("74 inverted") << 2 << 0x4A << QByteArray() << 0x05
                                     << QByteArray::fromHex("0124204A053F3F363C03");
        // One data byte makes the length 25, and the sum is 25+21+5A+31+05 = D6 hex, written 30 30
        // 3D 36.
        QTest::newRow("90 sum") << 0 << 0x5A << QByteArray("1") << 0x20
                                << QByteArray::fromHex("0125215A310530303D3603");
    }
    void workedExampleFrames()
    {
        QFETCH(int, kind);
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(int, previous);
        QFETCH(QByteArray, frame);
        // Both ends must use the same checksum kind, or the link and the device would refuse each
        // other's frames. The sequence set next is that of the frame before, not of the one to
        // come.
        m_device->setChecksumKind(ChecksumKind(kind));
        m_link->setChecksumKind(ChecksumKind(kind));
        linkState().setFrameSequence(quint8(previous));
        QCOMPARE(int(m_link->transact(command, data)), 0);
        QCOMPARE(m_link->lastFrame.toHex(), frame.toHex());
        QCOMPARE(frames().size(), 1);
        QCOMPARE(frames().first().toHex(), frame.toHex());
        QCOMPARE(m_link->statusBytes, plainStatus);
    }

    void answerChecks_data()
    {
        QTest::addColumn<QByteArray>("junk");
        QTest::addColumn<int>("badChecksum");
        QTest::addColumn<int>("wrongSequence");
        QTest::addColumn<int>("wrongCommand");
        QTest::addColumn<QByteArray>("statusOr");
        QTest::addColumn<bool>("noBit7");
        QTest::addColumn<bool>("needP");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("frameCount");
        const QByteArray none;
        const QByteArray syntax = QByteArray::fromHex("21");
        // Codes 202, 203, 217, 218 and 219 say that the answer itself was no good: the request
        // goes out three times before the code is returned. Here a stray end byte stands before
        // each answer, so what is read ends before it has begun.
        QTest::newRow("202 malformed") << QByteArray("\x03") << 0 << 0 << 0 << none << false << false << 202 << 3;
        QTest::newRow("203 checksum") << none << 3 << 0 << 0 << none << false << false << 203 << 3;
        // Two things wrong at once show the order of the checks: checksum, then sequence, then
        // command, then the status bytes' bit 7.
        QTest::newRow("203 before 218") << none << 3 << 3 << 0 << none << false << false << 203 << 3;
        QTest::newRow("217 command") << none << 0 << 0 << 3 << none << false << false << 217 << 3;
        QTest::newRow("218 sequence") << none << 0 << 3 << 0 << none << false << false << 218 << 3;
        QTest::newRow("218 before 217") << none << 0 << 3 << 3 << none << false << false << 218 << 3;
        QTest::newRow("217 before 219") << none << 0 << 0 << 3 << none << true << false << 217 << 3;
        QTest::newRow("219 status bytes") << none << 0 << 0 << 0 << none << true << false << 219 << 3;
        // Codes 204, 205 and 207 judge an answer that arrived whole, so nothing is asked again and
        // one frame is enough. 21 ORed onto 80 makes the first status byte A1.
        QTest::newRow("204 status") << none << 0 << 0 << 0 << syntax << false << false << 204 << 1;
        QTest::newRow("204 before 205") << none << 0 << 0 << 0 << syntax << false << true << 204 << 1;
        QTest::newRow("205 missing P") << none << 0 << 0 << 0 << none << false << true << 205 << 1;
        QTest::newRow("207 not allowed") << none << 0 << 0 << 0 << QByteArray::fromHex("0002") << false << false << 207
                                         << 1;
        // First status byte A1, second 82, and no P in the answer: 207 wins over both 204 and 205.
        QTest::newRow("207 over 204") << none << 0 << 0 << 0 << QByteArray::fromHex("2102") << false << true << 207
                                      << 1;
        // A count of 1 spoils the first answer only, so the second request succeeds; with 2, the
        // third does.
        QTest::newRow("one bad answer") << none << 0 << 1 << 0 << none << false << false << 0 << 2;
        QTest::newRow("two bad answers") << none << 2 << 0 << 0 << none << false << false << 0 << 3;
    }
    void answerChecks()
    {
        QFETCH(QByteArray, junk);
        QFETCH(int, badChecksum);
        QFETCH(int, wrongSequence);
        QFETCH(int, wrongCommand);
        QFETCH(QByteArray, statusOr);
        QFETCH(bool, noBit7);
        QFETCH(bool, needP);
        QFETCH(int, result);
        QFETCH(int, frameCount);
        setFaults([&](EmulatorFaults &f) {
            f.junkBefore = junk;
            f.badChecksum = badChecksum;
            f.wrongSequence = wrongSequence;
            f.wrongCommand = wrongCommand;
            f.statusOr = statusOr;
        });
        // The status fault can only add bits, so bit 7 is taken away by a handler with its own
        // status: the third byte is 00 instead of 80.
        if (noBit7)
            m_device->setHandler(0x4A, [](const QByteArray &) {
                EmulatorReply r;
                r.data = "1";
                r.status = QByteArray::fromHex("808000808080");
                return r;
            });
        const quint8 before = linkState().frameSequence();
        TransactOptions options;
        options.needP = needP;
        QCOMPARE(int(m_link->transact(0x4A, QByteArray(), options)), result);
        const QList<QByteArray> sent = frames();
        QCOMPARE(sent.size(), frameCount);
        verifyAllSame(sent);
        // However often it was sent, the request used one sequence number, the next after the one
        // before the call. Numbers up to 1F are skipped, so 1F, and FF which wraps to 00, are both
        // followed by 20.
        QCOMPARE(quint8(sent.first()[2]), m_link->sequence);
        const quint8 next = quint8(before + 1);
        QCOMPARE(m_link->sequence, next <= 0x1F ? quint8(0x20) : next);
        if (result == 217 || result == 218)
            QVERIFY(linkState().carryOverAnswer().isEmpty());
        if (result == 0 || (result >= 204 && result <= 207))
            QVERIFY(linkState().carryOverAnswer().isEmpty());
        QVERIFY(m_link->isOpen());
    }

    void statusFlags()
    {
        // ORed onto the plain status this gives 80 80 88 80 80 C8. The bits report a state and are
        // no errors, so the command still ends with 0.
        setFaults([](EmulatorFaults &f) { f.statusOr = QByteArray::fromHex("000008000048"); });
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        QVERIFY(m_link->fiscalReceiptOpen());
        QVERIFY(!m_link->nonFiscalReceiptOpen());
        QVERIFY(m_link->isFiscalized());
        QVERIFY(m_link->transferSessionOpen());
    }

    void paperOnlyWhenAsked()
    {
        // The first status byte becomes A0 and the third 81. By default that passes as success;
        // only checkPaper turns the same answer into 204, and the result text then shows all six
        // bytes in hex.
        setFaults([](EmulatorFaults &f) { f.statusOr = QByteArray::fromHex("200001"); });
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        TransactOptions paper;
        paper.checkPaper = true;
        QCOMPARE(int(m_link->transact(0x4A, QByteArray(), paper)), 204);
        QCOMPARE(resultText(204, m_link->statusBytes), QStringLiteral(" Operation failed: Status [A08081808080]"));
    }

    void nakResends()
    {
        // Two refusals and then an answer: three equal frames, with a pause before each of the two
        // resends.
        setFaults([](EmulatorFaults &f) { f.nakFirst = 2; });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        QVERIFY(clock.elapsed() >= 2 * fastTimings().nakPauseMs);
        QCOMPARE(frames().size(), 3);
        verifyAllSame(frames());
    }

    void nakEveryFrame()
    {
        // Two resends in the first try, then each further try ends at its first NAK.
        setFaults([](EmulatorFaults &f) { f.nakFirst = 100; });
        // 3 + 1 + 1 = 5 frames: the resends are used up in the first of the three tries and are
        // not granted anew.
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 216);
        QCOMPARE(frames().size(), 5);
        verifyAllSame(frames());
    }

    void silenceResendsFiveTimes()
    {
        // The link writes the number of the try here. Only "Tryout 1" may appear: the five resends
        // after silence, six frames in all, belong to the first try and do not start new ones.
        RecordingText log;
        m_link->logView = &log;
        setFaults([](EmulatorFaults &f) { f.silent = true; });
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 212);
        // The log is a local and the link outlives it until cleanup(), so the pointer is taken
        // back here.
        m_link->logView = nullptr;
        QCOMPARE(frames().size(), 6);
        verifyAllSame(frames());
        QVERIFY(!log.texts.isEmpty());
        QVERIFY(log.texts.count(QStringLiteral("Tryout 1")) == log.texts.size());
        QCOMPARE(resultText(212, m_link->statusBytes, true), QStringLiteral(" Not responding"));
    }

    void silenceThenAnswer()
    {
        setFaults([](EmulatorFaults &f) { f.ignoreFrames = 2; });
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        QCOMPARE(frames().size(), 3);
        verifyAllSame(frames());
    }

    void listenOnly()
    {
        QElapsedTimer clock;
        clock.start();
        // Command 0 sends nothing and only listens. The short wait after it gives the device time
        // to note a frame, had one gone out; without it the empty list would prove little.
        QCOMPARE(int(m_link->transact(0, QByteArray())), 212);
        QVERIFY(clock.elapsed() < 3 * fastTimings().selectWaitMs);
        QTest::qWait(20);
        QVERIFY(frames().isEmpty());
    }

    void probeMode()
    {
        setFaults([](EmulatorFaults &f) { f.silent = true; });
        // A probe asks once whether anybody is there: one frame, no resends, and the silence ends
        // it before two read waits are over. Silence leaves the mode on, which is why the
        // Bluetooth call below is still a probe and the flag is cleared by hand at the end.
        m_link->probeMode = true;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 212);
        QVERIFY(clock.elapsed() < 2 * fastTimings().selectWaitMs);
        QCOMPARE(frames().size(), 1);

        // On Bluetooth the silence limit is longer: the third silent read ends it.
        m_device->clearLog();
        m_link->blueTooth = true;
        clock.restart();
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 212);
        QVERIFY(clock.elapsed() >= 3 * fastTimings().selectWaitMs - 10);
        QCOMPARE(frames().size(), 1);
        m_link->blueTooth = false;
        m_link->probeMode = false;
    }

    void probeModeEndsWithAnAnswer_data()
    {
        QTest::addColumn<int>("nak");
        QTest::addColumn<int>("wrongSequence");
        QTest::addColumn<QByteArray>("statusOr");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("frameCount");
        // Once the device has answered in any way, even with a NAK or a wrong sequence number, the
        // exchange goes on by the usual rules: it is resent, tried again or judged by its status.
        // The call itself then switches probeMode off.
        QTest::newRow("nak resend kept") << 1 << 0 << QByteArray() << 0 << 2;
        QTest::newRow("new try once answered") << 0 << 1 << QByteArray() << 0 << 2;
        QTest::newRow("status judged") << 0 << 0 << QByteArray::fromHex("21") << 204 << 1;
    }
    void probeModeEndsWithAnAnswer()
    {
        QFETCH(int, nak);
        QFETCH(int, wrongSequence);
        QFETCH(QByteArray, statusOr);
        QFETCH(int, result);
        QFETCH(int, frameCount);
        setFaults([&](EmulatorFaults &f) {
            f.nakFirst = nak;
            f.wrongSequence = wrongSequence;
            f.statusOr = statusOr;
        });
        m_link->probeMode = true;
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), result);
        QCOMPARE(frames().size(), frameCount);
        verifyAllSame(frames());
        QVERIFY(!m_link->probeMode);
    }

    void sequenceAdvances()
    {
        // The next three numbers are FF, then 00 raised to 20, then 21. The repeat ignores the
        // command 5A and the data it is given and sends the stored 74 under 21 again.
        linkState().setFrameSequence(0xFE);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        TransactOptions again;
        again.repeat = true;
        // A repeat sends the stored command 74 with the same sequence.
        QCOMPARE(int(m_link->transact(0x5A, QByteArray("1"), again)), 0);
        QList<int> seqs;
        for (const QByteArray &f : frames())
            seqs << quint8(f[2]);
        QCOMPARE(seqs.mid(0, 3), (QList<int>{0xFF, 0x20, 0x21}));
        QCOMPARE(seqs.last(), 0x21);
        QCOMPARE(quint8(frames().last()[3]), quint8(0x4A));
    }

    void busyAsksToWait()
    {
        // Each signal carries 10, so busy bytes are reported in tens and not one by one.
        QSignalSpy syn(m_link.get(), &WSerial::synCount);
        setFaults([](EmulatorFaults &f) {
            // A million busy bytes at 2 ms apart last over half an hour, which for this call is
            // for ever: only the answers to the questions can end it.
            f.synBefore = 1000000;
            f.synIntervalMs = 2;
        });
        // Yes buys one more busy limit and No ends the call with 214, so two full limits pass. The
        // request is sent once only, since a busy device is not a silent one.
        m_answers.replies = {Prompts::Yes, Prompts::No};
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 214);
        setFaults([](EmulatorFaults &f) { f.synBefore = 0; });
        QVERIFY(clock.elapsed() >= 2 * fastTimings().busyMs);
        const QString title = QStringLiteral(" The previous operation is still running");
        QCOMPARE(m_answers.asked.size(), 2);
        QCOMPARE(m_answers.asked.first(),
                 title + QLatin1Char('|') + title + QStringLiteral("\n\nDo you want to wait extra time?"));
        QVERIFY(syn.count() > 0);
        for (const QList<QVariant> &args : syn)
            QCOMPARE(args.first().toInt(), 10);
        QCOMPARE(frames().size(), 1);
        QVERIFY(m_link->isOpen());
    }

    // A link asks only what its owner gave it: without a question it gives
    // up on a device busy past the limit, and the user is asked nothing.
    void busyNobodyAsksGivesUp()
    {
        setFaults([](EmulatorFaults &f) {
            f.synBefore = 1000000;
            f.synIntervalMs = 2;
        });
        // A Yes lies ready, so that a question wrongly asked would show both in the list of
        // questions and in a longer wait.
        m_answers.replies = {Prompts::Yes};
        m_link->questions = Questions();
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 214);
        setFaults([](EmulatorFaults &f) { f.synBefore = 0; });
        QVERIFY(m_answers.asked.isEmpty());
    }

    void busyYesToAll()
    {
        setFaults([](EmulatorFaults &f) {
            f.synIntervalMs = 2;
            // The interval must be set before this line, which divides by it. With a busy limit of
            // 400 ms, say, it gives 3 * 400 / 4 = 300 bytes, at 2 ms each 600 ms: past the first
            // question, and then the answer comes.
            f.synBefore = 3 * fastTimings().busyMs / (2 * f.synIntervalMs); // one and a half busy limits
        });
        m_answers.replies = {Prompts::YesToAll};
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        QCOMPARE(m_answers.asked.size(), 1);
    }

    void busyWithProgressDialogThenCancel()
    {
        setFaults([](EmulatorFaults &f) {
            f.synBefore = 1000000;
            f.synIntervalMs = 2;
        });
        FakeDialog dialog;
        // The timer runs on this thread, so it can fire only because transact() lets events
        // through while it waits. At twice the busy limit a link without a dialog would have asked
        // by now; with one, the busy text goes to the dialog instead.
        QTimer::singleShot(2 * fastTimings().busyMs, [&dialog] { dialog.cancel = true; });
        QElapsedTimer clock;
        clock.start();
        TransactOptions viaDialog;
        viaDialog.feedback = &dialog;
        QCOMPARE(int(m_link->transact(0x4A, QByteArray(), viaDialog)), 201);
        setFaults([](EmulatorFaults &f) { f.synBefore = 0; });
        // After the cancel at two busy limits the call may take one more read wait; the 300 ms are
        // slack for a loaded machine.
        QVERIFY(clock.elapsed() < 2 * fastTimings().busyMs + fastTimings().selectWaitMs + 300);
        QVERIFY(m_answers.asked.isEmpty());
        QVERIFY(!dialog.busyTexts.isEmpty());
        QCOMPARE(dialog.busyTexts.first(), QStringLiteral(" The previous operation is still running"));
        QVERIFY(m_link->isOpen()); // Cancel leaves the port open
    }

    void stopAnswersWithinOneReadWait_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("viaDialog");
        QTest::newRow("stop, busy") << true << false;
        QTest::newRow("stop, silent") << false << false;
        QTest::newRow("cancel, busy") << true << true;
        QTest::newRow("cancel, silent") << false << true;
    }
    void stopAnswersWithinOneReadWait()
    {
        QFETCH(bool, busy);
        QFETCH(bool, viaDialog);
        // A real-length read wait, so "within one read wait" means something.
        LinkTimings t = fastTimings();
        t.selectWaitMs = 400;
        t.clockUnitMs = 1000;
        // Silence and busy limits lie well beyond the time allowed below, 150 + 400 + 300 = 850
        // ms, so only the stop or the cancel can end the call in time.
        t.silenceMs = 2000;
        t.busyMs = 20000;
        setLinkTimings(t);
        setFaults([&](EmulatorFaults &f) {
            f.synBefore = busy ? 1000000 : 0;
            f.synIntervalMs = 2;
            f.silent = !busy;
        });
        FakeDialog dialog;
        QTimer::singleShot(150, [&] {
            if (viaDialog)
                dialog.cancel = true;
            else
                m_link->cancel();
        });
        QElapsedTimer clock;
        clock.start();
        TransactOptions options;
        options.feedback = viaDialog ? &dialog : nullptr;
        QCOMPARE(int(m_link->transact(0x4A, QByteArray(), options)), 201);
        setFaults([](EmulatorFaults &f) { f.synBefore = 0; });
        QVERIFY2(clock.elapsed() < 150 + t.selectWaitMs + 300, qPrintable(QString::number(clock.elapsed())));
        // The two ways out differ: cancel() on the link closes the port, a cancelled dialog leaves
        // it open. Both give 201, and no stop request is left over for the next command.
        QCOMPARE(m_link->isOpen(), viaDialog);
        QVERIFY(!linkState().stopRequested());
    }

    void cancelledBeforeTheCall()
    {
        FakeDialog dialog;
        dialog.cancel = true;
        TransactOptions viaDialog;
        viaDialog.feedback = &dialog;
        // The dialog is looked at before the first byte goes out, so the device never sees this
        // command.
        QCOMPARE(int(m_link->transact(0x4A, QByteArray(), viaDialog)), 201);
        QTest::qWait(20);
        QVERIFY(frames().isEmpty());
        QVERIFY(m_link->isOpen());
    }

    void portRemovedDuringAnExchange()
    {
        setFaults([](EmulatorFaults &f) {
            f.synBefore = 1000000;
            f.synIntervalMs = 2;
        });
        // The device vanishes while the link is reading its busy bytes. The link closes its port
        // and answers 215, and both flags are clear again afterwards, so a later open does not
        // trip over them.
        QTimer::singleShot(100, [this] { m_device->stop(); });
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 215);
        QVERIFY(!m_link->isOpen());
        QVERIFY(!linkState().stopRequested() && !linkState().portRemoved());
    }

    void closedPort()
    {
        m_link->closePort();
        // On a closed port a command fails as unsent with 1208, while command 0, which sends
        // nothing, ends like any silence with 212.
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 1208);
        QCOMPARE(int(m_link->transact(0, QByteArray())), 212);
        QVERIFY(!linkState().portRemoved());
    }

    void streamLines()
    {
        QVERIFY(m_device->setStream(0x7C, 1, {"first line\n", "  second \n"}));
        RecordingText label;
        RecordingBar bar;
        bar.max = 1;
        TransactOptions options;
        options.progress = &bar;
        options.lines = &label;
        options.sink = collect;
        m_link->streamMode = 1;
        QCOMPARE(int(m_link->transact(0x7C, QByteArray("1"), options)), 0);
        m_link->streamMode = 0;
        QCOMPARE(streamed.size(), 3);
        // The literal is in two parts because a hex escape takes in every hex digit that follows:
        // written in one, the f of "first" would join 1A. For the same reason the E of the closing
        // line is written as 45.
        QCOMPARE(streamed[0],
                 QByteArray("\x1A"
                            "first line\n"));
        QCOMPARE(streamed[1], QByteArray("  second \n"));
        QCOMPARE(streamed[2], QByteArray("\x1A\x45\r\n"));
        // The sink got the lines as they came; the label gets them without the white space at
        // either end. The leading 1A is no white space and stays.
        QCOMPARE(label.texts.mid(0, 2),
                 (QStringList{"\x1A"
                              "first line",
                              "second"}));
        // With a maximum of 1 the bar goes to 0 and 1, is reset, noted as -1, and begins again at
        // 0.
        QCOMPARE(bar.steps, (QList<int>{0, 1, -1, 0}));
        QCOMPARE(m_device->xonCount(), 2); // none after the last line
        // In stream mode answer keeps the closing frame whole, from its 01 to its 03, and not only
        // the data as after a plain command.
        QVERIFY(m_link->answer.startsWith('\x01'));
        QVERIFY(m_link->answer.endsWith('\x03'));
    }

    void streamedLineInTheDeviceCodePage()
    {
        QList<CDeviceSlot> slotList;
        CDeviceSlot slot;
        slot.model.country = Country::Bulgaria;
        slot.codePageIndex = 2; // CP1251
        slotList << slot;
        // The code page comes from the device's slot, so the link needs a context built from one.
        // The bytes C4 E5 ED 20 E1 are "Ден б" in CP1251 and would read otherwise in another page.
        // The default context is put back afterwards.
        m_link->setDevice(deviceContextOf(slotList, 1, DeviceContext()));
        QVERIFY(m_device->setStream(0x7C, 1, {"\xC4\xE5\xED \xE1\n"}));
        RecordingText label;
        TransactOptions options;
        options.lines = &label;
        options.sink = collect;
        m_link->streamMode = 1;
        QCOMPARE(int(m_link->transact(0x7C, QByteArray(), options)), 0);
        m_link->streamMode = 0;
        m_link->setDevice(DeviceContext());
        QCOMPARE(label.texts.first(), QStringLiteral("\x1A") + QString::fromUtf8("Ден б"));
    }

    // Record bytes are data, also those that look like frame control; an
    // empty record (ESC 00) is complete at once and gets its XON, and the
    // answer frame after it is still read as the answer.
    void streamRecords_data()
    {
        QTest::addColumn<QList<QByteArray>>("records");
        // The length is given because the bytes are data, not text: d, e, 03, 16, 1B and f make 6.
        // The literal is split so that the f does not join the escape before it.
        const QByteArray binary("de\x03\x16\x1B"
                                "f",
                                6);
        QTest::newRow("text and binary") << QList<QByteArray>{"abc", binary};
        QTest::newRow("empty first") << QList<QByteArray>{"", "abc"};
        QTest::newRow("empty last") << QList<QByteArray>{"abc", ""};
        QTest::newRow("only empty") << QList<QByteArray>{"", ""};
    }
    void streamRecords()
    {
        QFETCH(QList<QByteArray>, records);
        QVERIFY(m_device->setStream(0x7D, 2, records));
        RecordingText label;
        TransactOptions options;
        options.lines = &label;
        options.sink = collect;
        m_link->streamMode = 2;
        QCOMPARE(int(m_link->transact(0x7D, QByteArray(), options)), 0);
        m_link->streamMode = 0;
        QCOMPARE(streamed, records);
        QCOMPARE(label.texts.size(), records.size());
        QCOMPARE(label.texts.first(), QString::fromLatin1(records.first()));
        // Unlike the lines of mode 1, where the last one gets none, every record here is confirmed
        // with an XON.
        QCOMPARE(m_device->xonCount(), records.size());
        QVERIFY(m_link->answer.endsWith('\x03'));
    }

    void streamWithoutCallbackAccumulates()
    {
        QVERIFY(m_device->setStream(0x7C, 1, {"a\n", "b\n"}));
        m_link->streamMode = 1;
        QCOMPARE(int(m_link->transact(0x7C, QByteArray())), 0);
        m_link->streamMode = 0;
        // Without a sink nothing is taken out: both lines, the closing line and then the answer
        // frame, beginning with 01, stand one after the other in answer.
        QVERIFY(m_link->answer.startsWith("\x1A"
                                          "a\nb\n\x1A\x45\r\n\x01"));
    }

    void sendOnly()
    {
        linkState().clearCarryOver();
        // Left on purpose, to show that a call which reads no answer still drops what an earlier
        // one left over.
        linkState().carryOver("old");
        m_link->streamMode = 3;
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        m_link->streamMode = 0;
        QVERIFY(linkState().carryOverAnswer().isEmpty());
        // Mode 3 returns without waiting for the device, so the frame may reach it only after the
        // call; the check is repeated until it does.
        QTRY_COMPARE(frames().size(), 1);
    }

    void answerWithoutEnd()
    {
        setFaults([](EmulatorFaults &f) { f.noEnd = 1; });
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        QCOMPARE(frames().size(), 2);
        QVERIFY(linkState().carryOverAnswer().isEmpty());

        // Three tries without an end byte: each try's bytes, up to the limit, carry over.
        m_device->clearLog();
        setFaults([](EmulatorFaults &f) { f.noEnd = 3; });
        QCOMPARE(int(m_link->transact(0x40, QByteArray())), 1208);
        QCOMPARE(frames().size(), 3);
        QCOMPARE(linkState().carryOverAnswer().size(), 3 * 256);
        QVERIFY(linkState().carryOverAnswer().startsWith('\x01'));
    }

    // An answer frame longer than one try's limit (a 116 with its code's
    // text): the try stops at 256 bytes and the next reads on, so the frame
    // is asked for once whether the device sends it at once or paced.
    void longAnswerReadWhole_data()
    {
        QTest::addColumn<int>("baud");
        QTest::newRow("whole frame at once") << 0;
        QTest::newRow("paced at 115200") << 115200;
    }
    void longAnswerReadWhole()
    {
        QFETCH(int, baud);
        setFaults([baud](EmulatorFaults &f) { f.baud = baud; });
        // 7 + 334 + 4 = 345 bytes of data, more than the 256 one try reads. Were the request sent
        // again after the first 256, the device would have noted two frames.
        const QByteArray data = "P,0077," + QByteArray(334, 'C') + ",XYZ";
        m_device->setHandler(0x74, [data](const QByteArray &) {
            EmulatorReply r;
            r.data = data;
            r.status = plainStatus;
            return r;
        });
        QCOMPARE(int(m_link->transact(0x74, QByteArray())), 0);
        QCOMPARE(m_link->answer, data);
        QCOMPARE(frames().size(), 1);
        QVERIFY(linkState().carryOverAnswer().isEmpty());
        // Nothing of it is left to open the next exchange.
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        QCOMPARE(frames().size(), 2);
    }

    // "No" to waiting for a busy device ends the command, but the device
    // still answers it. That late answer, longer than 74's limit, is on the
    // line when 74 goes out: the try that stops inside it lets it go and
    // asks again, and 74 gets its own answer.
    void lateAnswerOfADeclinedWait()
    {
        const QByteArray late = "P,IDENT," + QByteArray(60, 'L');
        m_device->setHandler(0x5A, [late](const QByteArray &) {
            EmulatorReply r;
            r.data = late;
            r.status = plainStatus;
            r.synIntervalMs = 5;
            // One and a half busy limits: the No at the first limit comes while the device is
            // still busy, so its answer to 90 arrives when 74 is already waiting for its own.
            r.synBefore = 3 * fastTimings().busyMs / (2 * r.synIntervalMs); // past the busy limit
            return r;
        });
        const QByteArray own = "P,74,OWN";
        m_device->setHandler(0x4A, [own](const QByteArray &) {
            EmulatorReply r;
            r.data = own;
            r.status = plainStatus;
            return r;
        });
        // No to 90's wait; should 74 see the rest of the busy bytes for long, it waits.
        m_answers.replies = {Prompts::No, Prompts::YesToAll};
        // A known starting number fixes the frames compared below: 90 goes out under 31 and 74
        // under 32, with the sums E6 and A5.
        linkState().setFrameSequence(0x30);
        QCOMPARE(int(m_link->transact(0x5A, "1")), 214);
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        QCOMPARE(m_link->answer, own);
        QCOMPARE(m_link->statusBytes, plainStatus);
        QVERIFY(linkState().carryOverAnswer().isEmpty());
        // On the wire: 90 once, then 74 with the next sequence number, the same
        // bytes each time it was asked.
        QTRY_VERIFY(frames().size() >= 2);
        const QList<QByteArray> sent = frames();
        QCOMPARE(sent.first().toHex(), QByteArray::fromHex("0125315A310530303E3603").toHex());
        const QByteArray status74 = QByteArray::fromHex("0124324A0530303A3503");
        for (const QByteArray &frame : sent.mid(1))
            QCOMPARE(frame.toHex(), status74.toHex());
        QVERIFY(sent.size() <= 4); // three tries at most
        // What is left of the late answer does not reach the next command.
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        QCOMPARE(m_link->answer, own);
    }

    // The same command again after "No": the late answer has this command's
    // code, so only its sequence number tells it from the new request's.
    // It is passed over, and each request gets the answer the device made
    // for it.
    void sameCommandAfterADeclinedWait()
    {
        // Copies of the handler share this one count, and it stays alive for as long as one of
        // them does. The number in the answer tells which request it was made for.
        auto made = std::make_shared<std::atomic<int>>(0);
        m_device->setHandler(0x5A, [made](const QByteArray &) {
            const int n = ++*made;
            EmulatorReply r;
            r.data = "P,ANSWER," + QByteArray::number(n);
            r.status = plainStatus;
            // Only the first request is kept busy, for one and a half limits; the later ones are
            // answered without delay.
            if (n == 1) {
                r.synIntervalMs = 5;
                r.synBefore = 3 * fastTimings().busyMs / (2 * r.synIntervalMs); // past the busy limit
            }
            return r;
        });
        m_answers.replies = {Prompts::No, Prompts::YesToAll};
        linkState().setFrameSequence(0x30);
        QCOMPARE(int(m_link->transact(0x5A, "1")), 214);
        QCOMPARE(int(m_link->transact(0x5A, "1")), 0);
        QCOMPARE(m_link->answer, QByteArray("P,ANSWER,2"));
        QCOMPARE(m_link->statusBytes, plainStatus);
        // A third one: what is left on the line of the second's answers is
        // not taken for its own.
        QCOMPARE(int(m_link->transact(0x5A, "1")), 0);
        // Number 3 is expected even when the second request went out more than once, so its
        // repeats must not count as new requests.
        QCOMPARE(m_link->answer, QByteArray("P,ANSWER,3"));
        QVERIFY(linkState().carryOverAnswer().isEmpty());

        // On the wire: each request with its own sequence number, asked again
        // (three tries at most) with the same bytes.
        QTRY_VERIFY(frames().size() >= 3);
        const QList<QByteArray> sent = frames();
        const QByteArray first = QByteArray::fromHex("0125315A310530303E3603");
        const QByteArray second = QByteArray::fromHex("0125325A310530303E3703");
        const QByteArray third = QByteArray::fromHex("0125335A310530303E3803");
        QCOMPARE(sent.first().toHex(), first.toHex());
        const qsizetype seconds = sent.count(second), thirds = sent.count(third);
        // The first request once, the second and third one to three times each, and the sum equal
        // to all frames: nothing else was on the wire. The index check below adds that every
        // second came before the first third.
        QVERIFY2(seconds >= 1 && seconds <= 3 && thirds >= 1 && thirds <= 3 && 1 + seconds + thirds == sent.size(),
                 qPrintable(QByteArrayList(sent).join(' ').toHex(' ')));
        QCOMPARE(sent.indexOf(third), 1 + seconds);
    }

    void carryOverCompletesAnAnswer()
    {
        // The start of an answer left over from before; this try brings only its end.
        linkState().setFrameSequence(0x40);
        // Made for 41, the number the next request gets after 40, and cut by its last byte, the
        // 03. The device's stray 03 then completes it. In answerChecks() the same stray byte gives
        // 202, because nothing was carried over there.
        const QByteArray full = answerFrame(0x41, 0x4A, "P,7,", plainStatus);
        linkState().clearCarryOver();
        linkState().carryOver(full.left(full.size() - 1));
        setFaults([](EmulatorFaults &f) { f.junkBefore = "\x03"; });
        TransactOptions options;
        options.needP = true;
        QCOMPARE(int(m_link->transact(0x4A, QByteArray(), options)), 0);
        QCOMPARE(m_link->answer, QByteArray("P,7,"));
        QVERIFY(linkState().carryOverAnswer().isEmpty());
        QCOMPARE(frames().size(), 1);
    }

    void oversizeDataIsNotSent()
    {
        // The length byte sets the limit: 20 hex, which is 32, plus 4 plus the data. 219 bytes
        // make 255, FF, the most it can hold; 220 would make 256, and nothing is sent.
        QCOMPARE(int(m_link->transact(0x30, QByteArray(220, 'A'))), 1208);
        QTest::qWait(50);
        QVERIFY(frames().isEmpty());
        m_link->transact(0x30, QByteArray(219, 'A'));
        QVERIFY(!frames().isEmpty());
        QCOMPARE(quint8(frames().first()[1]), quint8(0xFF));
    }

    void eventPassesDoNotSleep()
    {
        // Sleeping would take 5 s; on a loaded machine the event passes alone
        // can take a good part of a second.
        QElapsedTimer clock;
        clock.start();
        // A thousand waits of 5 ms would be 5000 ms if they slept; the limit of 2500 lies between
        // that and the cost of the event passes.
        for (int i = 0; i < 1000; ++i)
            WSerial::waitWithEvents(5);
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    }

    // The one test on the real timings: a missed frame is resent after about 4 s.
    void silenceWithRealTimings()
    {
        // Replaces the fast timings of init() for this case; cleanup() and the next init() set
        // them again.
        setLinkTimings(LinkTimings());
        setFaults([](EmulatorFaults &f) { f.ignoreFrames = 1; });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(m_link->transact(0x4A, QByteArray())), 0);
        const qint64 ms = clock.elapsed();
        // The lower bound shows that the silence limit was really waited out, the upper that a
        // single resend was enough.
        QVERIFY2(ms >= 3900 && ms < 5500, qPrintable(QString::number(ms)));
        QCOMPARE(frames().size(), 2);
        verifyAllSame(frames());
    }
};

QTEST_GUILESS_MAIN(TestTransact)
#include "tst_transact.moc"
