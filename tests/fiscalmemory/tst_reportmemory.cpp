// The memory of long reports: values packed in shared blocks behave as
// strings of their own, and a report outlives the parser that made it.
#include "testclasses.h"
#include "fmimagebuilder.h"

#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmreportmemory.h"

#include <QTest>

#include <memory>

class ReportMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void keptTextsAreStringsOfTheirOwn()
    {
        auto pool = std::make_unique<FmTextPool>();
        QString scratch = QStringLiteral("12.34");
        QString a = pool->keep(scratch);
        scratch[0] = QLatin1Char('9');   // the caller's buffer is free for its next field
        QString b = pool->keep(QStringLiteral("def"));
        QCOMPARE(a, QStringLiteral("12.34"));
        QCOMPARE(b, QStringLiteral("def"));
        QCOMPARE(a.utf16()[a.size()], ushort(0));

        // A change to one leaves its neighbours in the block alone.
        QString c = a;
        c.append(QStringLiteral("+more"));
        c[0] = QLatin1Char('X');
        QCOMPARE(a, QStringLiteral("12.34"));
        QCOMPARE(b, QStringLiteral("def"));
        QCOMPARE(c, QStringLiteral("X2.34+more"));

        // The texts outlive the pool; the last of a block may grow in it.
        pool.reset();
        b = QString();
        a.append(QString(100, QLatin1Char('z')));
        QCOMPARE(a, QStringLiteral("12.34") + QString(100, QLatin1Char('z')));
        QCOMPARE(a.utf16()[a.size()], ushort(0));
    }

    void emptyAndLongTextsAsTheyAre()
    {
        FmTextPool pool;
        QVERIFY(pool.keep(QString()).isNull());
        const QString longText(2000, QLatin1Char('L'));
        QVERIFY(pool.keep(longText).isSharedWith(longText));
        // Many texts fill several blocks, each text intact.
        QList<QString> kept;
        for (int i = 0; i < 20000; ++i)
            kept.append(pool.keep(QString::number(i * 7919)));
        for (int i = 0; i < 20000; i += 997)
            QCOMPARE(kept.at(i), QString::number(i * 7919));
    }

    void reportOutlivesTheParser()
    {
        FmDeviceFacts device;
        device.selected = true;
        device.country = 3;
        device.taxGroups = 4;
        device.model.country = 3;
        FmImageBuilder image;
        for (int i = 0; i < 3000; ++i)
            image.record(4, bytesOf({0x00, 0xF1, 0x53, 0x65, i & 0xFF, i >> 8}));
        QList<FmReportLine> lines;
        {
            CFmHelper parser(device);
            parser.parseImage(image.hex(), nullptr, &lines, 0);
        }
        QCOMPARE(lines.size(), 6000);
        QCOMPARE(lines.at(0).value, QStringLiteral("2023-11-14 22:13:20"));
        QCOMPARE(lines.at(5999).value, QString::number(2999));
        QVERIFY(lines.capacity() >= lines.size());
    }

    void roomForLines()
    {
        QList<FmReportLine> lines{FmReportLine(QStringLiteral("a"), QString(), QString())};
        reserveReportLines(lines, 100000);
        QVERIFY(lines.capacity() >= 100001);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).recordName, QStringLiteral("a"));
    }
};

QObject *newReportMemoryTest() { return new ReportMemoryTest; }

#include "tst_reportmemory.moc"
