// The parser's record tables and the record format: checksum, re-framing,
// byte order, the Kazakh CRC check and the Polish complement.
#include "fmimagebuilder.h"
#include "fmparsertestaccess.h"
#include "testclasses.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/countries.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmhex.h"

#include <QTest>

// Qt Test runs the private slots as tests, and a slot with a _data partner once for each row the
// partner adds. Some tests build a parser from fmFacts(false) and read what it worked out; others
// call hex text functions directly, without a parser. The device behind fmTestDevice() is shared
// between tests, so a test that changes it does so before the parser is built and puts the old
// value back before comparing. QCOMPARE and QVERIFY return from the slot on failure, which would
// skip a restore placed after them.
class RecordFormatTest : public QObject
{
    Q_OBJECT

private slots:
    // Lengths count hex characters, two to a byte, so Bulgaria's 328 stands for 164 bytes. A
    // country without rows in the base table gives 0.
    void longestRecordPerCountry_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("hexLength");
        QTest::newRow("Bulgaria") << 6 << 328;
        QTest::newRow("Tanzania") << 24 << 266;
        QTest::newRow("Romania") << 9 << 326;
        QTest::newRow("Macedonia") << 7 << 286;
        QTest::newRow("Sudan") << 33 << 286;
        QTest::newRow("Kazakhstan") << 11 << 130;
        QTest::newRow("Kenya") << 3 << 98;
        QTest::newRow("Poland, own table") << 4 << 0;
        QTest::newRow("Russia, no rows") << 5 << 0;
    }
    void longestRecordPerCountry()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, hexLength);
        // Must come before the parser: fmFacts(false) reads the test device, and the parser
        // measures the rows of the country it finds there.
        FmDeviceScope device(country);
        CFmHelper parser(fmFacts(false));
        QCOMPARE(parser.maxRecordHexLength(), hexLength);
    }

    void noSlotsNoLongestRecord()
    {
        const FmTestDevice saved = fmTestDevice();
        fmTestDevice().hasSlot = false;
        CFmHelper parser(fmFacts(false));
        // The parser keeps what it was built with, so putting the slot back here does not change
        // the 0 compared below.
        fmTestDevice() = saved;
        QCOMPARE(parser.maxRecordHexLength(), 0);
    }

    // The size and the two end rows are pinned together: a row added or removed anywhere changes
    // the 123, and one moved to either end changes the first or last id.
    void baseTableRows()
    {
        CFmHelper parser(fmFacts(false));
        QCOMPARE(parser.facts().recordSpecs.size(), 123);
        QCOMPARE(parser.facts().recordSpecs.first().id, 1);
        QCOMPARE(parser.facts().recordSpecs.last().id, 123);
        const FmRecordSpec *daily = findRecordSpec(parser.facts().recordSpecs, Country::Bulgaria, 22);
        // The lookup gives a null pointer when no row matches, so this check must precede the
        // dereference on the next line.
        QVERIFY(daily);
        QCOMPARE(int(daily->length), 12);
        QVERIFY(!findRecordSpec(parser.facts().recordSpecs, Country::Kazakhstan, 7));
        // Tanzania is the last country, its type 19 the last row.
        QCOMPARE(parser.facts().recordSpecs.last().country, Country::Tanzania);
        QCOMPARE(parser.facts().recordSpecs.last().type, 19);
        QCOMPARE(int(parser.facts().recordSpecs.last().length), 18);
    }

    // Four countries have a fixed count whatever the device says: Bulgaria stays at 8 with a
    // device count of 2, Poland at 7 with 10. Elsewhere the device's count is used, raised to at
    // least 4 and capped at maxTaxGroups.
    void taxGroupCount_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("deviceGroups");
        QTest::addColumn<int>("count");
        QTest::newRow("Bulgaria ignores the device") << 6 << 2 << 8;
        QTest::newRow("Poland") << 4 << 10 << 7;
        QTest::newRow("Romania") << 9 << 10 << 5;
        QTest::newRow("Moldova") << 12 << 2 << 11;
        QTest::newRow("other, at least 4") << 3 << 2 << 4;
        QTest::newRow("other, device count") << 3 << 10 << 10;
        QTest::newRow("other, device count bounded") << 3 << 100000 << CFmHelper::maxTaxGroups;
    }
    void taxGroupCount()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, deviceGroups);
        QFETCH(int, count);
        CFmHelper parser(fmFacts(false));
        // Set after construction, so that taxGroupCount() sees the row's number and not the one
        // from the facts.
        FmParserTestAccess::state(parser).setDeviceTaxGroups(deviceGroups);
        QCOMPARE(parser.taxGroupCount(country), count);
    }

    // The running CRC starts from recordChainSeed when the parser has a parent and the firm is 0
    // or 1. Firm 2, or a parser without a parent, starts from plainChainStart.
    void chainStart_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<int>("firm");
        QTest::addColumn<quint32>("start");
        QTest::newRow("parent, own edition") << true << 0 << CFmHelper::recordChainSeed;
        QTest::newRow("parent, edition 1") << true << 1 << CFmHelper::recordChainSeed;
        QTest::newRow("parent, edition 2") << true << 2 << CFmHelper::plainChainStart;
        QTest::newRow("no parent") << false << 0 << CFmHelper::plainChainStart;
    }
    void chainStart()
    {
        QFETCH(bool, withParent);
        QFETCH(int, firm);
        QFETCH(quint32, start);
        const int savedFirm = fmTestDevice().firm;
        fmTestDevice().firm = firm;
        // Declared before the parser so that it is destroyed after it. A Qt parent deletes the
        // children it still has, which must not happen to a parser on the stack.
        QObject owner;
        CFmHelper parser(fmFacts(false), withParent ? &owner : nullptr);
        fmTestDevice().firm = savedFirm;
        QCOMPARE(parser.state().runningCrc(), start);
    }

    // The sum is kept to one byte and written as two upper-case digits: 01 + 02 + FF = 0x102 gives
    // 02.
    void hexByteSum_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("sum");
        QTest::newRow("wraps") << "0102FF"
                               << "02";
        QTest::newRow("empty") << ""
                               << "00";
        QTest::newRow("not hex") << "0G"
                                 << "";
        // A digit left over at the end counts as a byte of its own: AB + 0C = B7.
        QTest::newRow("odd last digit") << "ABC"
                                        << "B7";
        QTest::newRow("leading zero") << "0102"
                                      << "03";
    }
    void hexByteSum()
    {
        QFETCH(QString, hex);
        QFETCH(QString, sum);
        QCOMPARE(CFmHelper::hexByteSum(hex), sum);
    }

    // A record is type byte, length byte, body and checksum, and the length counts all of them.
    // For 0104A0A5 the sum is 01 + 04 + A0 = A5. Type 23 leaves the stored type byte alone, while
    // type 2 is written over it.
    void reframeRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("valid");
        QTest::newRow("as stored") << QByteArray("0104A0A5") << 4 << 23 << true;
        QTest::newRow("one shorter") << QByteArray("0104A0A5") << 3 << 23 << false;
        // The same bytes with the type rewritten to 2: the sum grows by one.
        QTest::newRow("other type") << QByteArray("0104A0A6") << 4 << 2 << true;
        // The numbers agree, 0B + 04 + A0 = AF, but the stored checksum must be in upper case to
        // match.
        QTest::newRow("lower-case checksum") << QByteArray("0B04A0af") << 4 << 23 << false;
        QTest::newRow("shorter than length") << QByteArray("0104A0") << 4 << 23 << false;
        // The text is long enough for 256 bytes, but a one-byte length field ends at 255.
        QTest::newRow("longer than a length byte") << QByteArray(512, '0') << 256 << 23 << false;
        QTest::newRow("kept type byte not hex") << QByteArray("0G04A0A6") << 4 << 23 << false;
        // The unreadable type byte is replaced before summing, 02 + 04 + A0 = A6, so it does no
        // harm here. In the row above it is kept and the record fails.
        QTest::newRow("type byte not hex, written over") << QByteArray("0G04A0A6") << 4 << 2 << true;
        QTest::newRow("body not hex") << QByteArray("01050GA0A6") << 5 << 23 << false;
        // Read as five bytes: the length byte becomes 5 and the sum counts it.
        QTest::newRow("longer length") << QByteArray("010400A0A6") << 5 << 23 << true;
    }
    void reframeRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, length);
        QFETCH(int, type);
        QFETCH(bool, valid);
        QCOMPARE(CFmHelper::reframeRecord(record, length, type), valid);
    }

    // Bytes are taken in pairs from the end of the text, so with an odd length it is the first
    // character that has no partner.
    void reverseHexBytes_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("reversed");
        QTest::newRow("four bytes") << "A1B2C3D4"
                                    << "D4C3B2A1";
        QTest::newRow("odd drops the first") << "ABCDE"
                                             << "DEBC";
        QTest::newRow("one character") << "A"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void reverseHexBytes()
    {
        QFETCH(QString, hex);
        QFETCH(QString, reversed);
        ::reverseHexBytes(hex);
        QCOMPARE(hex, reversed);
    }

    // The stored text A1B2C3D4 has its low byte first and reads as d4c3b2a1. The first row sets
    // the top bit of the running value, so a signed conversion anywhere would show up as a
    // mismatch.
    void checkRunningCrc_data()
    {
        QTest::addColumn<quint32>("running");
        QTest::addColumn<QString>("message");
        QTest::newRow("top bit set, equal") << 0xD4C3B2A1u << "";
        QTest::newRow("differs") << 0xFu << "Read: d4c3b2a1 Calculated: 0000000f";
    }
    void checkRunningCrc()
    {
        QFETCH(quint32, running);
        QFETCH(QString, message);
        CFmHelper parser(fmFacts(false));
        FmParserTestAccess::state(parser).setRunningCrc(running);
        QString stored = QStringLiteral("A1B2C3D4");
        QCOMPARE(parser.checkRunningCrc(stored), QStringLiteral("d4c3b2a1"));
        // Equal values must queue nothing. A difference queues one line, with both values in its
        // label as eight lower-case digits, so 0xF appears as 0000000f.
        if (message.isEmpty()) {
            QVERIFY(parser.state().queuedLines().isEmpty());
        } else {
            QCOMPARE(parser.state().queuedLines().size(), 1);
            QCOMPARE(parser.state().queuedLines().first().recordName, QStringLiteral("Record With Wrong CRC"));
            QCOMPARE(parser.state().queuedLines().first().label, message);
            QVERIFY(parser.state().queuedLines().first().value.isEmpty());
        }
    }

    // The first 32 characters are a header that stays as it is, and at least four must follow it.
    // Each later digit becomes 15 minus itself, 00F1 giving FF0E. A failing call leaves the image
    // unchanged, so its expected result is the input.
    void complementBody_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QByteArray>("result");
        const QByteArray header(32, 'A');
        QTest::newRow("34 characters") << header + "00" << false << header + "00";
        QTest::newRow("35 characters") << header + "001" << false << header + "001";
        QTest::newRow("36 characters") << header + "00F1" << true << header + "FF0E";
        QTest::newRow("odd last dropped") << header + "00F12" << true << header + "FF0E";
        QTest::newRow("not hex") << header + "00G1" << false << header + "00G1";
        // Long bodies: every digit in both cases, and a character that is no
        // digit in a group of sixteen or among the few after the last group.
        QByteArray body;
        // 150 characters are nine groups of sixteen and six more, so both the grouped part and the
        // remainder are exercised.
        while (body.size() < 150)
            body += "0123456789ABCDEFabcdef";
        body.truncate(150);
        QByteArray complemented;
        // The digit's value indexes the reversed digit string. toInt() with base 16 reads both
        // cases, so the expected text is upper case for lower-case input too.
        for (char c : body)
            complemented += "FEDCBA9876543210"[QByteArray::fromRawData(&c, 1).toInt(nullptr, 16)];
        QTest::newRow("long body") << header + body << true << header + complemented;
        for (int at : {0, 17, 140, 149}) {
            QByteArray bad = body;
            bad[at] = 'x';
            QTest::addRow("long body, no digit at %d", at) << header + bad << false << header + bad;
        }
        // Upper-case digits alone, as the devices write them: sixteen after
        // sixteen in one pass, all of them left as they were when a
        // character far on is no digit, or a lower-case digit comes late.
        QByteArray upper;
        QByteArray upperComplemented;
        // Steps of 7 modulo 16 visit each digit once in sixteen characters, so each group holds
        // the full set in a mixed order.
        for (int i = 0; i < 150; ++i) {
            upper += "0123456789ABCDEF"[(i * 7) % 16];
            upperComplemented += "FEDCBA9876543210"[(i * 7) % 16];
        }
        QTest::newRow("upper-case body") << header + upper << true << header + upperComplemented;
        // The positions sit at the edges: 15 and 16 on either side of the first group boundary,
        // 131 inside the last full group, 144 and 149 at the ends of the remainder.
        for (int at : {0, 15, 16, 131, 144, 149}) {
            QByteArray bad = upper;
            bad[at] = 'g';
            QTest::addRow("upper-case body, no digit at %d", at) << header + bad << false << header + bad;
        }
        QByteArray late = upper;
        // Position 100 already holds C, since 700 modulo 16 is 12. Only the case changes, and the
        // complement is still 3.
        late[100] = 'c';
        QByteArray lateComplemented = upperComplemented;
        lateComplemented[100] = '3';
        QTest::newRow("upper-case body, a lower-case digit at 100")
            << header + late << true << header + lateComplemented;
        late[140] = ' ';
        QTest::newRow("upper-case body, a lower-case digit at 100, no digit at 140")
            << header + late << false << header + late;
    }
    void complementBody()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, done);
        QFETCH(QByteArray, result);
        QCOMPARE(CFmHelper::complementBody(image), done);
        QCOMPARE(image, result);
    }

    // Unlike complementBody() there is no header to skip. Two bytes are the least that is accepted
    // in these rows, and the output is upper case whatever the input was.
    void complementBytes_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("two bytes") << QByteArray("FF00") << true << QByteArray("00FF");
        QTest::newRow("one byte") << QByteArray("FF") << false << QByteArray("FF");
        QTest::newRow("lower case in") << QByteArray("a05f") << true << QByteArray("5FA0");
    }
    void complementBytes()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, done);
        QFETCH(QByteArray, result);
        QCOMPARE(CFmHelper::complementBytes(block), done);
        QCOMPARE(block, result);
    }

    // Halves round away from zero, and so do values a hair below: the turning point lies between
    // 1.4998 and 1.4999, with negative amounts mirrored. A value too large for qint64 gives 0,
    // because converting it would be undefined in C++.
    void roundAmount_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("1.4999") << 1.4999 << qint64(2);
        QTest::newRow("1.4998") << 1.4998 << qint64(1);
        QTest::newRow("-1.4999") << -1.4999 << qint64(-2);
        QTest::newRow("0") << 0.0 << qint64(0);
        QTest::newRow("0.5") << 0.5 << qint64(1);
        QTest::newRow("far beyond 64 bits") << 1e30 << qint64(0);
    }
    void roundAmount()
    {
        QFETCH(double, x);
        QFETCH(qint64, rounded);
        QCOMPARE(::roundAmount(x), rounded);
    }
};

// The class exists only in this source file, so callers elsewhere get it through this function as
// a plain QObject. It has no parent, and the caller takes charge of it.
QObject *newRecordFormatTest()
{
    return new RecordFormatTest;
}

#include "tst_format.moc"
