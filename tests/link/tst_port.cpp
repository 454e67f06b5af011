/*
 * Drives port listing, opening, line settings and the RPC frame writer without hardware: links in
 * a temporary folder stand for device nodes, and pseudo-terminals for ports that really open.
 * init() points the device root at that folder, installs prompts that only record, and clears the
 * stop flag; cleanup() takes the root and the prompts back. The folder is shared by the whole run,
 * so links made in one case are seen by later ones, and the order of the slots matters.
 */
#include "catalogue/devicecontext.h"
#include "catalogue/deviceslot.h"
#include "link/linkfeedback.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/rpclink.h"
#include "link/serial.h"
#include "link/ui/promptquestions.h"
#include "link/wserial.h"
#include <QtTest>

#include <QTemporaryDir>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {
struct RecordingSink : TextSink
{
    void setText(const QString &t) override { texts << t; }
    QStringList texts;
};

struct RecordingPrompts : Prompts
{
    Button critical(const QString &title, const QString &text, Buttons, Button) override
    {
        asked << title + QLatin1Char('|') + text;
        return Ok;
    }
    QStringList asked;
};
}

class TestPort : public QObject
{
    Q_OBJECT
private:
    // Lives for the whole run, not for one case. listPortsOrder() counts exactly five ports and so
    // must come before the cases that add ttyACM0 and rfcomm1, and openNonTerminal() opens the
    // ttyS0 it leaves behind.
    QTemporaryDir m_root;
    RecordingPrompts m_answers;

private slots:
    void init()
    {
        setDeviceRoot(m_root.path());
        setPrompts(&m_answers);
        m_answers.asked.clear();
        // openMissingDevice() switches this off, so it is put back on before the next case.
        linkState().setLogPortErrors(true);
        linkState().clearStop();
    }
    void cleanup()
    {
        setPrompts(nullptr);
        setDeviceRoot(QString());
    }

    void listPortsOrder()
    {
        // Symbolic links to a character device stand for the device nodes.
        for (const char *name : {"ttyS0", "ttyUSB0", "ttyACM1", "rfcomm0", "ttyUSB1", "tty0", "ttys9"})
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), m_root.filePath(QString::fromLatin1(name))));
        QFile plain(m_root.filePath(QStringLiteral("ttyUSB7"))); // a plain file is no device
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        QStringList all = listPorts(false);
        // Of the seven links, tty0 and ttys9 are left out by name; ttyUSB7 is out because it is a
        // regular file. The two USB names are compared as a set, as their order among themselves
        // is not fixed here.
        QCOMPARE(all.size(), 5);
        QCOMPARE(QSet<QString>(all.begin(), all.begin() + 2), (QSet<QString>{"ttyUSB0", "ttyUSB1"}));
        QCOMPARE(all.mid(2), (QStringList{"ttyACM1", "rfcomm0", "ttyS0"}));
        // With true the ttyS port goes too: it stood last, so the first four remain.
        QStringList noPlain = listPorts(true);
        QCOMPARE(noPlain, all.mid(0, 4));
    }

    void openMissingDevice()
    {
        const QString expected =
            QStringLiteral("Could not open communication device: \nttyUSB9\n%1/ttyUSB9\n\n - Error 2 (2).")
                .arg(m_root.path());
        RecordingSink log;
        // Where an error goes depends on what the link was given. With a text sink it lands there,
        // "Error: " in front, and nobody is asked; with questions and no sink it becomes a
        // critical prompt.
        WSerial viewed(ChecksumKind::ByteSum, nullptr, &log);
        QVERIFY(!viewed.openPort(QStringLiteral("ttyUSB9"), 5, false));
        QCOMPARE(viewed.errorText, expected);
        QCOMPARE(log.texts, QStringList{QStringLiteral("Error: ") + expected});
        QVERIFY(m_answers.asked.isEmpty());
        QVERIFY(!viewed.isOpen());

        WSerial boxed;
        boxed.questions = promptQuestions();
        QVERIFY(!boxed.openPort(QStringLiteral("ttyUSB9"), 5, false));
        QCOMPARE(m_answers.asked, QStringList{QStringLiteral("Error|") + expected});

        // Switched off, the setting silences the prompt only; errorText is still filled.
        linkState().setLogPortErrors(false);
        m_answers.asked.clear();
        QVERIFY(!boxed.openPort(QStringLiteral("ttyUSB9"), 5, false));
        QVERIFY(m_answers.asked.isEmpty());
        QCOMPARE(boxed.errorText, expected);
    }

    void openNonTerminal()
    {
        // A node that opens but has no line settings: closed again, reported with its errno.
        WSerial link;
        // ttyS0 points to /dev/null, which opens but is no terminal, so the terminal calls fail
        // with ENOTTY, 25.
        QVERIFY(!link.openPort(QStringLiteral("ttyS0"), 5, false));
        QVERIFY(!link.isOpen());
        QVERIFY2(link.errorText.endsWith(QStringLiteral(" - Error 25 (25).")), qPrintable(link.errorText));
    }

    void defaultRootKeepsDevText()
    {
        setDeviceRoot(QStringLiteral("/dev"));
        WSerial link;
        QVERIFY(!link.openPort(QStringLiteral("ttyUSBnone"), 5, false));
        QVERIFY(link.errorText.contains(QStringLiteral("\nttyUSBnone\n/dev/ttyUSBnone\n\n")));
    }

    void invalidBaudIndex()
    {
        RecordingSink log;
        WSerial link(ChecksumKind::ByteSum, nullptr, &log);
        // ttyUSB0 is there, as a link to /dev/null, yet the error is about the baud index. Its
        // text already starts with "Error: ", so the sink gets it without a second one. Index -1
        // fails too, but leaves errorText empty.
        QVERIFY(!link.openPort(QStringLiteral("ttyUSB0"), 12, false));
        QCOMPARE(link.errorText, QStringLiteral("Error: Invalid Baud Rate"));
        QCOMPARE(log.texts, QStringList{link.errorText});
        WSerial silent;
        QVERIFY(!silent.openPort(QStringLiteral("ttyUSB0"), -1, false));
        QVERIFY(silent.errorText.isEmpty());
        QVERIFY(m_answers.asked.isEmpty());
    }

    void stopBeforeOpening()
    {
        int master = -1, slave = -1;
        char name[256] = {};
        QVERIFY(openpty(&master, &slave, name, nullptr, nullptr) == 0);
        QVERIFY(QFile::link(QString::fromLatin1(name), m_root.filePath(QStringLiteral("ttyACM0"))));
        WSerial link;
        // A stop asked for beforehand fails the next open without a prompt and is used up by it,
        // so the same call then succeeds.
        linkState().requestStop();
        QVERIFY(!link.openPort(QStringLiteral("ttyACM0"), 11, false));
        QVERIFY(!linkState().stopRequested());
        QVERIFY(m_answers.asked.isEmpty());
        QVERIFY(link.openPort(QStringLiteral("ttyACM0"), 11, false));
        QVERIFY(link.isOpen());
        link.closePort();
        link.closePort();
        QVERIFY(!link.isOpen());
        ::close(master);
        ::close(slave);
    }

    void openSelectedWithoutSlot()
    {
        // Without a slot the port name is empty, and the path in the text is just the root and a
        // slash.
        WSerial link{DeviceContext()};
        QVERIFY(!link.openSelected());
        QVERIFY(link.errorText.contains(QStringLiteral("\n\n%1/\n\n").arg(m_root.path())));
    }

    void rpcFramesGoToTheBoundPort()
    {
        int master = -1, slave = -1;
        char name[256] = {};
        QVERIFY(openpty(&master, &slave, name, nullptr, nullptr) == 0);
        QVERIFY(QFile::link(QString::fromLatin1(name), m_root.filePath(QStringLiteral("rfcomm1"))));
        WSerial link;
        QVERIFY(link.openPort(QStringLiteral("rfcomm1"), 11, false));
        RpcLink codec;
        rpcBindSerial(&codec, &link);
        // Twelve bytes: 7E, the command 14, nine zeros and 7C. The master end of the
        // pseudo-terminal reads what the link wrote.
        QCOMPARE(rpcSendFrame(&codec, 0x14, nullptr, nullptr, 0), 12);
        char buf[64];
        QCOMPARE(int(::read(master, buf, sizeof buf)), 12);
        QCOMPARE(QByteArray(buf, 12).toHex(),
                 QByteArray("7e14000000000000000000"
                            "7c"));
        // A failed write is passed on, not counted as written.
        link.closePort();
        QCOMPARE(rpcSendFrame(&codec, 0x14, nullptr, nullptr, 0), -1);
        rpcDeactivate(&codec);
        ::close(master);
        ::close(slave);
    }

    void rpcForgetsADestroyedLink()
    {
        // Declared outside the block so that it outlives the link it was bound to. Binding it anew
        // must not touch the dead link, and with none bound a write gives -1.
        RpcLink codec;
        {
            WSerial gone;
            rpcBindSerial(&codec, &gone);
        }
        rpcBindSerial(&codec, nullptr);
        QCOMPARE(rpcWriteToPort(&codec, reinterpret_cast<const quint8 *>("~|"), 2), -1);
    }

    void configureRates_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("speed");
        QTest::newRow("115200") << 115200 << int(B115200);
        QTest::newRow("9600") << 9600 << int(B9600);
        // termios has no constant for 14400 or 28800; both are expected to be set as 19200.
        QTest::newRow("14400") << 14400 << int(B19200);
        QTest::newRow("28800") << 28800 << int(B19200);
    }
    void configureRates()
    {
        QFETCH(int, baud);
        QFETCH(int, speed);
        int master = -1, slave = -1;
        char name[256] = {};
        QVERIFY(openpty(&master, &slave, name, nullptr, nullptr) == 0);
        Serial port;
        QVERIFY(port.open(QByteArray(name), baud));
        QVERIFY(port.configure(baud, 8, 1, 0, false));
        termios t;
        // The settings are read back from the terminal itself. VMIN 0 with VTIME 10 ends a read
        // after at most ten tenths of a second without data, and ICANON off hands bytes over
        // without waiting for a line end.
        QVERIFY(tcgetattr(port.fd, &t) == 0);
        QCOMPARE(int(cfgetospeed(&t)), speed);
        QCOMPARE(int(t.c_cflag & CSIZE), int(CS8));
        QVERIFY(!(t.c_lflag & ICANON));
        QVERIFY(t.c_cflag & CLOCAL);
        QCOMPARE(int(t.c_cc[VMIN]), 0);
        QCOMPARE(int(t.c_cc[VTIME]), 10);

        // Silence: a read returns 0 after one read wait.
        LinkTimings timings;
        timings.selectWaitMs = 50;
        setLinkTimings(timings);
        char buf[8];
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(port.readBytes(buf, 8), 0);
        QVERIFY(clock.elapsed() >= 45);
        setLinkTimings(LinkTimings());

        QCOMPARE(port.close(), 0);
        QCOMPARE(port.close(), 0);
        QVERIFY(!port.isOpen());
        ::close(master);
        ::close(slave);
    }
};

QTEST_GUILESS_MAIN(TestPort)
#include "tst_port.moc"
