// One exchange with the device through the real link against our emulated
// device: what goes on the wire, the outcome, where a request list ends, the
// stop, streamed lines and the log without secrets.
#include "catalogue/ecrfirmpars.h"
#include "link/checksum.h"
#include "link/devicesession.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/ui/promptquestions.h"
#include "link/wserial.h"
#include "tests/link/answerframe.h"
#include "tests/link/exampleparameters.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/emulatedport.h"
#include "testsupport/fastlink.h"

#include <QtTest>

#include <memory>

namespace {

const QByteArray plainStatus = QByteArray::fromHex("808080808080");

// The password prompt the user answers; cancelled when `typed` is null.
struct PasswordPrompts : Prompts
{
    bool password(QString *text) override
    {
        ++asked;
        if (typed.isNull())
            return false;
        *text = typed;
        return true;
    }
    QString typed;
    int asked = 0;
};

} // namespace

class TestDeviceSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<EmulatedPort> port;
    PasswordPrompts m_answers;

    DeviceContext device()
    {
        DeviceContext c = deviceContext(Country::Bulgaria);
        c.port.portName = QStringLiteral("ttyUSB0");
        c.port.baudIndex = 11;
        return c;
    }

    QStringList requests() { return port->takeRequests(); }

private slots:
    void init()
    {
        LinkTimings t = fastLinkTimings();
        t.busyMs = 5000;
        setLinkTimings(t);
        resetLinkState();
        port = std::make_unique<EmulatedPort>();
        QString error;
        QVERIFY2(port->start(&error), qPrintable(error));
        port->device.setStatus(plainStatus);
        installExampleParameters(port->device);
        m_answers = PasswordPrompts();
        setPrompts(&m_answers);
    }
    void cleanup()
    {
        setPrompts(nullptr);
        port.reset();
        setLinkTimings(LinkTimings());
    }

    void requestGoesOnTheWireAndAnswerComesBack()
    {
        DeviceSession session(device());
        const DeviceOutcome out = session.exchange({DeviceRequest(188, "R48")});
        QVERIFY(out.opened);
        QCOMPARE(out.sent, 1);
        QCOMPARE(int(out.result), 0);
        QCOMPARE(out.text, QStringLiteral(" OK"));
        QCOMPARE(out.answer, QByteArray("0,TEST.APN"));
        QCOMPARE(out.statusBytes, plainStatus);
        QVERIFY(out.answered());
        // The frame as the device ran it, byte for byte, and the port closed.
        const QList<QByteArray> frames = port->device.executedFrames();
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first(), requestFrame(ChecksumKind::ByteSum, 188, "R48", linkState().frameSequence()));
        QVERIFY(!session.isOpen());
    }

    void outcomeTextCarriesTheStatusBytes()
    {
        DeviceSession session(device());
        const DeviceOutcome out = session.exchange({DeviceRequest(188, "P50,1")});
        QCOMPARE(int(out.result), 204);
        QCOMPARE(out.text, QStringLiteral(" Operation failed: Status [A18080808080]"));
        QCOMPARE(out.statusBytes, QByteArray::fromHex("A18080808080"));
        QVERIFY(out.answered());
    }

    // The frames as they crossed the line: the request as written, the
    // answer from its start byte to its end byte as it came, without what
    // stood before it or the busy bytes.
    void outcomeCarriesBothFrames()
    {
        EmulatorFaults f;
        f.junkBefore = "zz";
        f.synBefore = 3;
        port->device.setFaults(f);
        DeviceSession session(device());
        QVERIFY(session.open());
        const DeviceOutcome out = session.run(DeviceRequest(188, "R48"));
        QCOMPARE(int(out.result), 0);
        QCOMPARE(out.frame.toHex(),
                 requestFrame(ChecksumKind::ByteSum, 188, "R48", linkState().frameSequence()).toHex());
        const QByteArray answer = answerFrame(linkState().frameSequence(), 188, "0,TEST.APN", plainStatus);
        QCOMPARE(out.answerFrame.toHex(), answer.toHex());

        // A password's frame is not kept; the answer's is.
        DeviceRequest secret(188, "P48,4321");
        secret.secret = true;
        const DeviceOutcome hidden = session.run(secret);
        QCOMPARE(int(hidden.result), 0);
        QVERIFY(hidden.frame.isEmpty());
        QCOMPARE(hidden.answerFrame.toHex(),
                 answerFrame(linkState().frameSequence(), 188, QByteArray(), plainStatus).toHex());
        QCOMPARE(requests(), (QStringList{"188:R48", "188:P48,4321"}));

        // No answer: the last one that came stays.
        EmulatorFaults silent;
        silent.silent = true;
        port->device.setFaults(silent);
        const DeviceOutcome none = session.run(DeviceRequest(188, "R48"));
        QCOMPARE(int(none.result), 212);
        QCOMPARE(none.answerFrame, hidden.answerFrame);
    }

    void requestListEnds_data()
    {
        QTest::addColumn<bool>("toTheEnd");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("result");
        const QStringList all{"188:P48,A", "188:P50,B", "188:P48,C"};
        QTest::newRow("at the first failure") << false << all.mid(0, 2) << 204;
        QTest::newRow("at the end") << true << all << 0;
    }
    void requestListEnds()
    {
        QFETCH(bool, toTheEnd);
        QFETCH(QStringList, sent);
        QFETCH(int, result);
        DeviceSession session(device());
        const DeviceOutcome out =
            session.exchange({DeviceRequest(188, "P48,A"), DeviceRequest(188, "P50,B"), DeviceRequest(188, "P48,C")},
                             toTheEnd ? DeviceSession::Until::End : DeviceSession::Until::FirstFailure);
        QCOMPARE(requests(), sent);
        QCOMPARE(out.sent, sent.size());
        QCOMPARE(int(out.result), result);
    }

    // Work deferred on an answer runs once the next frame is on the line:
    // the session's outcome is still the answer it was given for.
    void deferredWorkRunsOnceTheNextFrameIsOut()
    {
        DeviceSession session(device());
        QVERIFY(session.open());
        const DeviceOutcome first = session.run(DeviceRequest(188, "R48"));
        QCOMPARE(int(first.result), 0);
        const quint8 firstSequence = linkState().frameSequence();
        int runs = 0;
        QByteArray seenAnswer;
        QByteArray seenFrame;
        QByteArray seenAnswerFrame;
        session.deferUntilSent([&] {
            ++runs;
            seenAnswer = session.last().answer;
            seenFrame = session.link()->lastFrame;
            seenAnswerFrame = session.link()->lastAnswerFrame;
        });
        QCOMPARE(runs, 0);
        const DeviceOutcome next = session.run(DeviceRequest(188, "R48"));
        QCOMPARE(int(next.result), 0);
        QCOMPARE(runs, 1);
        QCOMPARE(seenAnswer, QByteArray("0,TEST.APN"));
        QVERIFY(linkState().frameSequence() != firstSequence);
        QCOMPARE(seenFrame.toHex(),
                 requestFrame(ChecksumKind::ByteSum, 188, "R48", linkState().frameSequence()).toHex());
        // Before the device's answer came in: the frame it had is the first
        // answer's, which carries the first request's sequence.
        QCOMPARE(seenAnswerFrame.toHex(), first.answerFrame.toHex());
        QVERIFY(next.answerFrame != first.answerFrame);
        QCOMPARE(requests(), (QStringList{"188:R48", "188:R48"}));

        // Nothing more runs it again.
        QCOMPARE(int(session.run(DeviceRequest(188, "R48")).result), 0);
        session.finishDeferred();
        QCOMPARE(runs, 1);
    }

    // Deferred work is never lost: with no request after it, when a request
    // sends no frame, or when another is deferred, it runs before the
    // outcome changes.
    void deferredWorkRunsWhenNoFrameFollows()
    {
        DeviceSession session(device());
        QVERIFY(session.open());
        QCOMPARE(int(session.run(DeviceRequest(188, "R48")).result), 0);
        QStringList ran;
        const auto work = [&](const QString &name) {
            return [&ran, &session, name] { ran << name + QLatin1Char(':') + QString::number(session.last().result); };
        };
        session.deferUntilSent(work(QStringLiteral("first")));
        session.deferUntilSent(work(QStringLiteral("second")));
        QCOMPARE(ran, QStringList{"first:0"});
        // Data too long for a frame: nothing goes out.
        const DeviceOutcome tooLong = session.run(DeviceRequest(188, QByteArray(maxCommandData + 1, 'A')));
        QCOMPARE(int(tooLong.result), int(ResultWrite));
        QCOMPARE(ran, (QStringList{"first:0", "second:0"}));
        session.deferUntilSent(work(QStringLiteral("last")));
        session.finishDeferred();
        QCOMPARE(ran, (QStringList{"first:0", "second:0", QStringLiteral("last:%1").arg(int(ResultWrite))}));
        QCOMPARE(requests(), QStringList{"188:R48"});
    }

    void noDeviceSendsNothing()
    {
        DeviceContext none = countryContext(Country::Bulgaria);
        none.port = device().port;
        DeviceSession session(none);
        const DeviceOutcome out = session.exchange({DeviceRequest(188, "R48")});
        QVERIFY(!out.opened);
        QCOMPARE(out.sent, 0);
        QVERIFY(out.text.isEmpty());
        QVERIFY(port->device.receivedFrames().isEmpty());
    }

    // A stop ends the list whatever the caller asked: the link closed the
    // port, nothing more goes out, no stop is left behind.
    void stopEndsTheList()
    {
        EmulatorFaults f;
        f.synBefore = 200;
        f.synIntervalMs = 5;
        port->device.setFaults(f);
        DeviceSession session(device());
        connect(&session, &DeviceSession::synCount, this, [] { linkState().requestStop(); });
        const DeviceOutcome out =
            session.exchange({DeviceRequest(188, "P48,A"), DeviceRequest(188, "P48,B")}, DeviceSession::Until::End);
        QCOMPARE(int(out.result), 201);
        QCOMPARE(out.text, QStringLiteral(" User break"));
        QVERIFY(out.stopped());
        QCOMPARE(out.sent, 1);
        QCOMPARE(requests(), QStringList{"188:P48,A"});
        QVERIFY(!linkState().stopRequested());

        port->device.setFaults(EmulatorFaults());
        QCOMPARE(int(session.exchange({DeviceRequest(188, "R48")}).result), 0);
    }

    void streamedLinesReachTheSink()
    {
        QVERIFY(port->device.setStream(153, 1, {"LINE ONE\n", "LINE TWO\n"}));
        QList<QByteArray> got;
        DeviceRequest read(153);
        read.streamMode = 1;
        read.sink = [&got](QByteArray *received) {
            got << *received;
            return true;
        };
        DeviceSession session(device());
        QVERIFY(session.open());
        const DeviceOutcome out = session.run({read, DeviceRequest(188, "R48")});
        QCOMPARE(int(out.result), 0);
        QCOMPARE(out.sent, 2);
        QVERIFY(got.size() >= 2);
        QVERIFY(got.join().contains("LINE ONE\n"));
        QVERIFY(got.join().contains("LINE TWO\n"));
        // The stream mode was the request's own: the next one was framed.
        QCOMPARE(out.answer, QByteArray("0,TEST.APN"));
        QCOMPARE(session.link()->streamMode, 0);
        session.close();
        QVERIFY(!session.isOpen());
    }

    // A step's requests go through the session and into the log like any
    // other, the step's own line after them; a walk's quiet ones do not.
    void stepRunsOnTheOpenSession()
    {
        QStringList lines;
        DeviceSession session(device());
        session.log = [&lines](const QString &line) { lines << line; };
        int calls = 0;
        DeviceRequest quiet(188, "R48");
        quiet.quiet = true;
        const DeviceOutcome out = session.exchange({DeviceRequest::steps("Two reads", [&](DeviceSession &s) {
            ++calls;
            const quint16 r = s.run(DeviceRequest(188, "R48")).result;
            return r ? r : s.run(quiet).result;
        })});
        QCOMPARE(calls, 1);
        QCOMPARE(int(out.result), 0);
        QCOMPARE(out.sent, 1);
        QCOMPARE(requests(), (QStringList{"188:R48", "188:R48"}));
        QCOMPARE(lines, (QStringList{"188 \"R48\" -> 0", "Two reads -> 0"}));
    }

    void logKeepsSecretsOut()
    {
        QStringList lines;
        DeviceSession session(device());
        session.questions = promptQuestions();
        session.log = [&lines](const QString &line) { lines << line; };
        session.logName = QStringLiteral("GprsSettingsDialog");
        DeviceRequest secret(188, "P48,4321");
        secret.secret = true;
        m_answers.typed = QStringLiteral("7777");
        DeviceRequest prompted(188);
        prompted.withPassword = [](const QString &password) { return "P48," + password.toLatin1(); };
        session.exchange({DeviceRequest(188, "R48"), secret, prompted});
        QCOMPARE(requests(), (QStringList{"188:R48", "188:P48,4321", "188:P48,7777"}));
        QCOMPARE(lines,
                 (QStringList{"GprsSettingsDialog: 188 \"R48\" -> 0", "GprsSettingsDialog: 188 (data not logged) -> 0",
                              "GprsSettingsDialog: 188 (data not logged) -> 0"}));
    }

    void cancelledPasswordSendsNothing()
    {
        DeviceRequest prompted(188);
        prompted.withPassword = [](const QString &password) { return "P48," + password.toLatin1(); };
        DeviceSession session(device());
        session.questions = promptQuestions();
        QStringList lines;
        session.log = [&lines](const QString &line) { lines << line; };
        const DeviceOutcome out = session.exchange({prompted, DeviceRequest(188, "R48")}, DeviceSession::Until::End);
        QCOMPARE(m_answers.asked, 1);
        QCOMPARE(int(out.result), 201);
        QCOMPARE(out.sent, 1);
        QVERIFY(port->device.receivedFrames().isEmpty());
        // The log names no request that never went out.
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // The session asks only what its caller gave it: without a question the
    // password request is not sent, and the ones after it neither.
    void passwordNobodyAsksSendsNothing()
    {
        m_answers.typed = QStringLiteral("7777");
        DeviceRequest prompted(188);
        prompted.withPassword = [](const QString &password) { return "P48," + password.toLatin1(); };
        DeviceSession session(device());
        const DeviceOutcome out = session.exchange({prompted, DeviceRequest(188, "R48")}, DeviceSession::Until::End);
        QCOMPARE(m_answers.asked, 0);
        QCOMPARE(int(out.result), 201);
        QVERIFY(port->device.receivedFrames().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDeviceSession)
#include "tst_devicesession.moc"
