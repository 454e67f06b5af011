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

    // A text the pool holds already is shared, not copied again; a text of
    // a decoder's buffer becomes a string of its own.
    void keptOnce()
    {
        FmTextPool pool;
        const QString a = pool.keep(QStringLiteral("2023-11-14 22:13:20"));
        const QString again = pool.keep(a);
        QVERIFY(again.isSharedWith(a));
        const char digits[] = "1234.50";
        const QString latin = pool.keep(QLatin1String(digits, 7));
        const char16_t wide[] = u"xyz";
        const QString view = pool.keep(QStringView(wide, 3));
        QCOMPARE(latin, QStringLiteral("1234.50"));
        QCOMPARE(view, QStringLiteral("xyz"));
        QCOMPARE(latin.utf16()[latin.size()], ushort(0));
        QVERIFY(pool.keep(QLatin1String()).isNull());
        QCOMPARE(pool.keep(QLatin1String(QByteArray(600, 'w'))), QString(600, QLatin1Char('w')));
        QCOMPARE(a, QStringLiteral("2023-11-14 22:13:20"));
    }

    // Enough texts to fill the large blocks: each text intact, and all of
    // them still there after the pool is gone.
    void largeBlocks()
    {
        auto pool = std::make_unique<FmTextPool>();
        QList<QString> kept;
        const int count = 1200000;   // about 10 M characters: the 8 MiB blocks
        kept.reserve(count);
        for (int i = 0; i < count; ++i)
            kept.append(pool->keep(QString::number(i)));
        pool.reset();
        for (int i = 0; i < count; i += 9973)
            QCOMPARE(kept.at(i), QString::number(i));
        QCOMPARE(kept.constLast(), QString::number(count - 1));
    }

    // Moving one list of lines behind another keeps both orders, whichever
    // is the longer.
    void appendLines_data()
    {
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("tail");
        QTest::newRow("short in front of long") << 3 << 1000;
        QTest::newRow("long in front of short") << 1000 << 3;
        QTest::newRow("nothing in front") << 0 << 5;
        QTest::newRow("nothing behind") << 4 << 0;
        QTest::newRow("equal") << 7 << 7;
    }
    void appendLines()
    {
        QFETCH(int, head);
        QFETCH(int, tail);
        const auto made = [](const char *name, int count) {
            QList<FmReportLine> lines;
            for (int i = 0; i < count; ++i) {
                lines.emplaceBack(QString::fromLatin1(name), QString::number(i), QString());
                lines.last().tag2 = i;
            }
            return lines;
        };
        QList<FmReportLine> to = made("head", head);
        QList<FmReportLine> from = made("tail", tail);
        reserveReportLines(from, 10);   // room behind the long list, as a walk leaves it
        appendReportLines(to, from);
        QVERIFY(from.isEmpty());
        QCOMPARE(to.size(), head + tail);
        for (int i = 0; i < head + tail; ++i) {
            const bool inHead = i < head;
            QCOMPARE(to.at(i).recordName, QString::fromLatin1(inHead ? "head" : "tail"));
            QCOMPARE(to.at(i).label, QString::number(inHead ? i : i - head));
            QCOMPARE(to.at(i).tag2, inHead ? i : i - head);
        }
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
