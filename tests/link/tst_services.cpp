// A test's own services: what it sets is in force while they live, and what
// was in force before comes back when they go.

#include "link/dailylog.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/serial.h"
#include "link/services.h"
#include "testsupport/emulatedport.h"
#include "testsupport/scriptedprompts.h"
#include "testsupport/testservices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A new TestServices hides the one before it for as long as it lives, so the cases work with
// nested blocks: set something inside, leave the block, and look again from outside.
class ServicesTest : public QObject
{
    Q_OBJECT

private:
    // A file that cannot be opened reads as empty, so a log never written and an empty one look
    // the same to the caller.
    static QByteArray logged(const QString &folder, const QDate &day)
    {
        QFile file(folder + QStringLiteral("/") + day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void seamsAreTheServicesInForce()
    {
        QTemporaryDir logs;
        ScriptedPrompts answers;
        answers.answer = Prompts::No;
        const QDate day(2024, 3, 10);
        LinkTimings slow;
        slow.busyMs = 12345;
        {
            TestServices own;
            own.setPrompts(&answers);
            own.setMessageTitle(QStringLiteral("Edition title"));
            // lastSundayOfMonth() takes its year from this date: in March 2024 that Sunday is the
            // 31st, in 2025 it would be the 30th.
            own.setToday([day] { return day; });
            own.setLinkTimings(slow);
            own.setDeviceRoot(logs.path());
            own.log().setFolder(logs.path());
            // The log has a clock of its own, apart from setToday(); it decides the file name,
            // here 2024-03-10.log.
            own.log().setClock([day] { return QDateTime(day, QTime(9, 30)); });

            QCOMPARE(prompts()->question(QStringLiteral("t"), QStringLiteral("Go on?")), Prompts::No);
            QCOMPARE(answers.asked, QStringList{QStringLiteral("Go on?")});
            QCOMPARE(messageTitle(), QStringLiteral("Edition title"));
            QCOMPARE(currentDate(), day);
            QCOMPARE(lastSundayOfMonth(3), 31);
            QCOMPARE(linkTimings().busyMs, 12345);
            QCOMPARE(devicePath(QStringLiteral("ttyUSB0")), logs.filePath(QStringLiteral("ttyUSB0")));
            CDailyLog::instance().write(QStringLiteral("inside"));
            QVERIFY(logged(logs.path(), day).endsWith(" inside\n"));
        }
        // None of it outlives them.
        QCOMPARE(prompts()->question(QStringLiteral("t"), QStringLiteral("Again?"), Prompts::Yes | Prompts::No,
                                     Prompts::Yes),
                 Prompts::Yes);
        // Still the one question from inside the block: the second went to the prompts now in
        // force, which gave back the default button, Yes.
        QCOMPARE(answers.asked.size(), 1);
        QCOMPARE(messageTitle(), QCoreApplication::applicationName());
        QCOMPARE(currentDate(), QDate::currentDate());
        QCOMPARE(linkTimings().busyMs, LinkTimings().busyMs);
        QVERIFY(deviceRoot() != logs.path());
        // The old folder's log is read before and after the write; equal contents show that the
        // line did not land there.
        const QByteArray before = logged(logs.path(), day);
        CDailyLog::instance().write(QStringLiteral("outside"));
        QCOMPARE(logged(logs.path(), day), before);
    }

    // An inner test's services hide the outer's and give them back.
    void innerServicesGiveTheOuterBack()
    {
        TestServices outer;
        outer.setDeviceRoot(QStringLiteral("/outer"));
        outer.setMessageTitle(QStringLiteral("Outer"));
        {
            TestServices inner;
            // Nothing is taken over from the outer services: the inner ones start with their own
            // defaults, so the root and title set above are not seen.
            QCOMPARE(&services(), static_cast<Services *>(&inner));
            QVERIFY(deviceRoot() != QStringLiteral("/outer"));
            QCOMPARE(messageTitle(), QCoreApplication::applicationName());
            // The free setters change whichever services are in force, here the inner ones, so
            // these values go with them at the end of the block.
            setDeviceRoot(QStringLiteral("/inner"));
            setMessageTitle(QStringLiteral("Inner"));
        }
        QCOMPARE(&services(), static_cast<Services *>(&outer));
        QCOMPARE(deviceRoot(), QStringLiteral("/outer"));
        QCOMPARE(messageTitle(), QStringLiteral("Outer"));
    }

    // The port list and the link look for the device under the root of the
    // services in force.
    void portsUnderTheServicesRoot()
    {
        TestServices own;
        // Declared after own, so that it starts while own is in force and is gone before own is.
        EmulatedPort port;
        QString error;
        if (!port.start(&error, QStringLiteral("ttyUSB7")))
            QSKIP(qPrintable(error));
        QCOMPARE(listPorts(true), QStringList{QStringLiteral("ttyUSB7")});
        {
            TestServices elsewhere;
            QVERIFY(!listPorts(true).contains(QStringLiteral("ttyUSB7")));
        }
        QCOMPARE(listPorts(true), QStringList{QStringLiteral("ttyUSB7")});
    }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "tst_services.moc"
