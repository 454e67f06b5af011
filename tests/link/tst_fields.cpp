/*
 * Checks the cutting of answers into fields, the CRC-32 over bytes and over hexadecimal text, and
 * the framing of the RPC link. The link is tested without a port: frames sent go to a write
 * callback that stores each chunk in a list, and frames received are fed in as byte arrays, after
 * which the wait callback tells whether one is complete. The tests make their own codecs, but the
 * chunk list and the failure switch are shared, so a test that looks at written chunks starts with
 * boundCodec, which resets both.
 */
#include "link/answerfields.h"
#include "link/crcparser.h"
#include "link/rpclink.h"
#include <QtTest>

namespace {
// Captures what the codec writes, chunk by chunk.
QList<QByteArray> written;
// While set, captureWrite returns -1 and stores nothing. boundCodec clears it too, so a test that
// stops halfway does not spoil the next one.
bool failWrites = false;

// Reports the full length as written. The bytes are copied, so the list does not depend on the
// codec's buffer.
int captureWrite(RpcLink *, const quint8 *bytes, int length)
{
    if (failWrites)
        return -1;
    written << QByteArray(reinterpret_cast<const char *>(bytes), length);
    return length;
}

// A codec of the test's own, writing to the capture.
RpcLink *boundCodec(RpcLink &codec)
{
    // Binding comes first and the callback after it, so that the capture is what stays in place.
    // The caller keeps ownership: the pointer returned is to its own codec and ends with it.
    rpcBindSerial(&codec, nullptr);
    RpcLink *rpc = &codec;
    rpc->write = captureWrite;
    written.clear();
    failWrites = false;
    return rpc;
}

int feed(RpcLink *rpc, const QByteArray &chunk)
{
    return rpcFeed(rpc, reinterpret_cast<const quint8 *>(chunk.constData()), int(chunk.size()));
}

// For a finished frame the position is the number of data bytes with escapes already undone, and
// the trailer is not among them.
QByteArray receivedData(const RpcLink *rpc)
{
    return QByteArray(reinterpret_cast<const char *>(rpc->rxData), rpc->receive.data.position);
}

// None of these values is a marker, so they take exactly eight bytes on the wire. The chunk sizes
// worked out below rely on that.
const quint8 args07[8] = {0, 1, 2, 3, 4, 5, 6, 7};
}

class TestFields : public QObject
{
    Q_OBJECT
private slots:
    void splitShortAnswer()
    {
        AnswerFields fields;
        // One call fills at most 24 fields, so this one lies out of its reach. It must be emptied
        // all the same, or a value from an earlier answer would survive.
        fields[30] = "stale";
        QByteArray data("P,1,2,");
        QVERIFY(!splitAnswerFields(data, fields));
        QCOMPARE(fields[0], QByteArray("P"));
        QCOMPARE(fields[1], QByteArray("1"));
        QCOMPARE(fields[2], QByteArray("2"));
        for (int i = 3; i < 50; ++i)
            QVERIFY(fields[i].isEmpty());
    }

    void splitLongAnswer()
    {
        QByteArray data;
        // Of the thirty fields the call takes numbers 0 to 23. The result is true because it
        // filled all 24, and the other six stay in data.
        for (int i = 0; i < 30; ++i)
            data += QByteArray::number(i) + ',';
        AnswerFields fields;
        QVERIFY(splitAnswerFields(data, fields));
        QCOMPARE(fields[23], QByteArray("23"));
        QVERIFY(fields[24].isEmpty());
        QCOMPARE(data, QByteArray("24,25,26,27,28,29,"));
    }

    // The empty field between two commas keeps its place, so b is field 2 and not field 1. The
    // text after the last comma is not taken as a field and remains in data.
    void splitKeepsEmptyFieldsAndUnterminatedRest()
    {
        AnswerFields fields;
        QByteArray data("a,,b,tail");
        QVERIFY(!splitAnswerFields(data, fields));
        QCOMPARE(fields[0], QByteArray("a"));
        QVERIFY(fields[1].isEmpty());
        QCOMPARE(fields[2], QByteArray("b"));
        QCOMPARE(data, QByteArray("tail"));
    }

    void takeField_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<char>("separator");
        QTest::addColumn<bool>("keepEmpty");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("trimmed") << QByteArray(" ab \tcd") << '\t' << false << true << QByteArray("ab")
                                 << QByteArray("cd");
        // The result tells whether a field was accepted, not whether the source was cut. Here the
        // blanks are removed from the source and the destination is emptied, yet the result is
        // false. With keepEmpty the same blanks come back untrimmed and the result is true.
        QTest::newRow("blanks dropped") << QByteArray("   ,x") << ',' << false << false << QByteArray()
                                        << QByteArray("x");
        QTest::newRow("blanks kept") << QByteArray("   ,x") << ',' << true << true << QByteArray("   ")
                                     << QByteArray("x");
        // With no separator both the source and the old destination stay as they were. The false
        // result alone does not tell this case from a dropped field.
        QTest::newRow("no separator") << QByteArray("abc") << ',' << true << false << QByteArray("old")
                                      << QByteArray("abc");
    }
    void takeField()
    {
        QFETCH(QByteArray, source);
        QFETCH(char, separator);
        QFETCH(bool, keepEmpty);
        QFETCH(bool, result);
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, rest);
        QByteArray destination("old");
        QCOMPARE(::takeField(source, separator, destination, keepEmpty), result);
        QCOMPARE(destination, field);
        QCOMPARE(source, rest);
    }

    void printable()
    {
        QCOMPARE(printablePrefix(QByteArray::fromHex("4142430D0A")), QByteArray("ABC"));
        QCOMPARE(printablePrefix(QByteArray()), QByteArray());
        // The prefix ends at the first control byte, so 0x1F also cuts off the letter after it.
        // 0xC8 and 0xFF must pass: in a signed char they are negative, and a plain comparison with
        // a blank would stop at them.
        QCOMPARE(printablePrefix(QByteArray::fromHex("41C8FF1F42")), QByteArray::fromHex("41C8FF"));
    }

    void crc32Bytes()
    {
        CCrcParser whole;
        // This is the standard check value of CRC-32 for these nine characters.
        QCOMPARE(whole.crc32Update("123456789", 9), 0xCBF43926u);
        CCrcParser pieces;
        pieces.crc32Update("1234", 4);
        // Each call returns the finished sum of the bytes so far while the parser keeps its
        // running register, so 1234 followed by 56789 gives the same as one call.
        QCOMPARE(pieces.crc32Update("56789", 5), 0xCBF43926u);
        QCOMPARE(pieces.sums.count, quint64(9));
    }

    // The length counts characters, not bytes. Characters are paired from the start and a bad pair
    // is dropped whole, so 3132ZZ33 gives 0x31, 0x32 and 0x33.
    void crc32Hex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("digits") << "313233343536373839" << 18 << QByteArray("123456789");
        QTest::newRow("bad group skipped") << "3132ZZ33" << 8 << QByteArray("123");
        // A digit left over at the end counts with its own value: 12345 gives 0x12, 0x34 and 0x05.
        QTest::newRow("odd length") << "12345" << 5 << QByteArray::fromHex("123405");
        QTest::newRow("length cuts the text") << "31323334" << 4 << QByteArray("12");
        QTest::newRow("nothing") << "3132" << 0 << QByteArray();
        QTest::newRow("negative") << "3132" << -3 << QByteArray();
        QTest::newRow("lower case") << "abcdef" << 6 << QByteArray::fromHex("ABCDEF");
        // Only two hexadecimal digits make a byte: signs and blanks are no digits.
        QTest::newRow("signed pairs skipped") << "31-1+F32" << 8 << QByteArray("12");
        QTest::newRow("blank pairs skipped") << "31 1F 32" << 8 << QByteArray("12");
        QTest::newRow("lone bad digit skipped") << "31G" << 3 << QByteArray("1");
        // The length is cut to the three characters there are: one pair, then a lone 3 that
        // becomes 0x03.
        QTest::newRow("length past the text") << "313" << 10 << QByteArray::fromHex("3103");
        // U+0663 is a digit to Unicode but not a hexadecimal one here. The two of them go as one
        // bad pair and leave the last 3 on its own.
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("31\u0663\u06633") << 6 << QByteArray::fromHex("3103");
    }
    void crc32Hex()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QByteArray, bytes);
        CCrcParser expected;
        const quint32 want = expected.crc32Update(bytes.constData(), quint32(bytes.size()));
        CCrcParser parser;
        QCOMPARE(parser.crc32OfHexText(text, length, 0xFFFFFFFFu), want);
        QCOMPARE(parser.sums.count, quint64(bytes.size()));
        // The Latin-1 text of an image gives the same.
        const QByteArray latin = text.toLatin1();
        // toLatin1 replaces what it cannot hold, so the round trip picks the rows whose text
        // survives. QLatin1String views exactly as many bytes as it is told, hence the limit on
        // the length and the zero in place of a negative one.
        if (QString::fromLatin1(latin) == text && length <= latin.size()) {
            CCrcParser image;
            QCOMPARE(image.crc32OfHexText(QLatin1String(latin.constData(), qMax(0, length)), 0xFFFFFFFFu), want);
        }
    }

    // Long texts, read sixteen digits at a time, give what their pairs give
    // one by one: a character that is no digit anywhere in a group of
    // sixteen, upper and lower case, an odd end, bytes beyond Latin-1.
    void crc32LongHex_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("badAt"); // -1: none
        QTest::addColumn<QChar>("bad");
        QTest::addColumn<bool>("lowerCase");
        QTest::addColumn<bool>("oddEnd");
        // Sixteen digits are eight bytes: 7, 8 and 9 lie around one group, 16 is two groups
        // exactly, and 33 leaves one pair after four groups.
        for (int bytes : {7, 8, 9, 16, 33, 200})
            QTest::addRow("%d bytes", bytes) << bytes << -1 << QChar() << false << false;
        QTest::newRow("lower case") << 40 << -1 << QChar() << true << false;
        QTest::newRow("odd end") << 41 << -1 << QChar() << false << true;
        // 24 bytes give 48 characters, or three groups. The places include the first and last
        // character of the first two groups and the very last character of the text.
        for (int at : {0, 1, 7, 15, 16, 17, 31, 47})
            QTest::addRow("no digit at %d", at) << 24 << at << QChar(u'G') << false << false;
        QTest::newRow("blank") << 24 << 20 << QChar(u' ') << false << false;
        QTest::newRow("beyond Latin-1") << 24 << 3 << QChar(u'\u0663') << false << false;
        // The low byte of U+0141 is 0x41, the letter A. Code that narrowed it to eight bits before
        // testing would take it for a digit.
        QTest::newRow("a digit in the low byte, past 255") << 24 << 5 << QChar(u'\u0141') << false << false;
    }
    void crc32LongHex()
    {
        QFETCH(int, bytes);
        QFETCH(int, badAt);
        QFETCH(QChar, bad);
        QFETCH(bool, lowerCase);
        QFETCH(bool, oddEnd);
        // The seed comes from the row, so a failing row gives the same bytes on the next run.
        QRandomGenerator random(quint32(bytes * 100 + badAt + 1));
        QByteArray data(bytes, Qt::Uninitialized);
        for (char &c : data)
            c = char(random.bounded(256));
        QString text = QString::fromLatin1(lowerCase ? data.toHex() : data.toHex().toUpper());
        if (oddEnd)
            text.chop(1);
        if (badAt >= 0)
            text[badAt] = bad;
        // What the pairs give one by one.
        QByteArray fed;
        // Gives the value of a digit or -1. The ranges are spelled out because Qt's own digit test
        // also accepts digits of other scripts.
        const auto digit = [](QChar c) {
            const char16_t u = c.unicode();
            return u >= u'0' && u <= u'9' ? u - u'0'
                : u >= u'a' && u <= u'f'  ? u - u'a' + 10
                : u >= u'A' && u <= u'F'  ? u - u'A' + 10
                                          : -1;
        };
        // The index moves on by two even after a bad pair, which keeps later pairs aligned.
        // Afterwards it equals the size for an even text and is one less for an odd one, where a
        // last digit is still to be read.
        qsizetype i = 0;
        for (; i + 1 < text.size(); i += 2)
            if (digit(text[i]) >= 0 && digit(text[i + 1]) >= 0)
                fed.append(char(digit(text[i]) * 16 + digit(text[i + 1])));
        if (i < text.size() && digit(text[i]) >= 0)
            fed.append(char(digit(text[i])));
        // CRC-32 bit by bit, apart from the parser's tables.
        quint32 crc = 0xFFFFFFFFu;
        for (const char c : std::as_const(fed)) {
            crc ^= quint8(c);
            // Subtracting the low bit from zero gives all ones or zero, so the polynomial is mixed
            // in only when the bit shifted out was 1.
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        const quint32 want = ~crc;
        CCrcParser expected;
        QCOMPARE(expected.crc32Update(fed.constData(), quint32(fed.size())), want);
        CCrcParser wide;
        QCOMPARE(wide.crc32OfHexText(text, int(text.size()), 0xFFFFFFFFu), want);
        QCOMPARE(wide.sums.count, quint64(fed.size()));
        // Rows without a bad character hold a null QChar, whose code 0 passes as well, so they too
        // are checked as Latin-1.
        if (bad.unicode() < 256) {
            const QByteArray latin = text.toLatin1();
            CCrcParser image;
            QCOMPARE(image.crc32OfHexText(QLatin1String(latin.constData(), latin.size()), 0xFFFFFFFFu), want);
        }
        // Fed in two pieces, the register runs on.
        CCrcParser pieces;
        pieces.crc32Update(fed.constData(), quint32(fed.size() / 3));
        QCOMPARE(pieces.crc32Update(fed.constData() + fed.size() / 3, quint32(fed.size() - fed.size() / 3)), want);
    }

    void crc32HexContinues()
    {
        CCrcParser a;
        const quint32 first = a.crc32OfHexText("31323334", 8, 0xFFFFFFFFu);
        CCrcParser b;
        // The returned sum is the inverted register. Inverting it again gives the start value with
        // which a new parser can carry on, here with 56789 after 1234.
        QCOMPARE(b.crc32OfHexText("3536373839", 10, first ^ 0xFFFFFFFFu), 0xCBF43926u);
    }

    void rpcSendOneChunk()
    {
        RpcLink codec;
        RpcLink *rpc = boundCodec(codec);
        const quint8 data[] = {0x7E, 0x41};
        QCOMPARE(rpcSendFrame(rpc, 0x01, args07, data, 2), 15);
        QCOMPARE(written.size(), 1);
        // The frame is the start marker 7e, the command, eight argument bytes, the data, a zero
        // trailer and the end marker 7c. The data byte 7e goes out as 7d 5e, its value with bit
        // 0x20 flipped, which makes 15 bytes in all.
        QCOMPARE(written[0].toHex(), QByteArray("7e0100010203040506077d5e41007c"));
    }

    void rpcReplyFrame()
    {
        RpcLink codec;
        RpcLink *rpc = boundCodec(codec);
        QCOMPARE(rpcSendFrame(rpc, 0x11, nullptr, nullptr, 0), 12);
        // A null argument pointer is sent as eight zero bytes. With the trailer that makes nine
        // zeros between the command and the end marker.
        QCOMPARE(written, QList<QByteArray>{QByteArray::fromHex("7E11000000000000000000") + "|"});
    }

    void rpcSendSplitsAtSixtyFourBytes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("plain") << QByteArray(200, 'a');
        QTest::newRow("escapes") << QByteArray(120, '~');
        // Start marker, command and arguments take 10 bytes, so 53 plain ones bring the chunk to
        // 63. An escape pair no longer fits and has to move to the next chunk as a whole.
        QTest::newRow("pair at the edge") << QByteArray(53, 'a') + QByteArray(20, '}');
        // The same 63 bytes and the trailer fill the chunk to 64, which leaves the end marker for
        // a chunk of its own.
        QTest::newRow("end marker alone") << QByteArray(53, 'a');
    }
    void rpcSendSplitsAtSixtyFourBytes()
    {
        QFETCH(QByteArray, data);
        RpcLink codec;
        RpcLink *rpc = boundCodec(codec);
        const int total =
            rpcSendFrame(rpc, 0x01, args07, reinterpret_cast<const quint8 *>(data.constData()), int(data.size()));
        QVERIFY(written.size() > 1);
        QByteArray wire;
        for (const QByteArray &chunk : written) {
            QVERIFY(chunk.size() <= 64);
            QVERIFY(!chunk.endsWith('}')); // an escape pair is never split
            wire += chunk;
        }
        QCOMPARE(total, int(wire.size()));
        QVERIFY(written.first().startsWith('~'));
        QVERIFY(written.last().endsWith('|'));
        // What went out decodes to the same frame.
        RpcLink reader;
        rpcBindSerial(&reader, nullptr);
        QCOMPARE(feed(&reader, wire), 0);
        QCOMPARE(receivedData(&reader), data);
        QCOMPARE(reader.rxTrailer[0], quint8(0));
    }

    void rpcSendPassesWriteErrorsOn()
    {
        RpcLink codec;
        RpcLink *rpc = boundCodec(codec);
        failWrites = true;
        QCOMPARE(rpcSendFrame(rpc, 0x11, args07, nullptr, 0), -1);
        // Writing works again from here, so the second -1 can come only from the data being one
        // byte too long. The empty list then proves that the frame was refused before its first
        // chunk went out.
        failWrites = false;
        const QByteArray big(RpcLink::MaxData + 1, 'x');
        QCOMPARE(rpcSendFrame(rpc, 0x01, args07, reinterpret_cast<const quint8 *>(big.constData()), int(big.size())),
                 -1);
        QVERIFY(written.isEmpty());
    }

    void rpcWithoutPortFails()
    {
        RpcLink codec;
        rpcBindSerial(&codec, nullptr);
        QCOMPARE(rpcWriteToPort(&codec, reinterpret_cast<const quint8 *>("~|"), 2), -1);
    }

    void rpcReceive_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        // Start marker, command 4 and the arguments, whose lowest byte comes first: 07 and seven
        // zeros read as 7.
        const QByteArray head = QByteArray::fromHex("7e04") + QByteArray::fromHex("0700000000000000");
        QTest::newRow("one chunk") << QList<QByteArray>{head + "ab" + QByteArray(1, 0) + "|"} << 4 << QByteArray("ab");
        // The escape byte ends one chunk and its partner 5c begins the next, so the codec must
        // remember the open escape between calls. Together they stand for the end marker as data.
        QTest::newRow("escape split") << QList<QByteArray>{head + "a}",
                                                           QByteArray("\x5C") + "b" + QByteArray(1, 0) + "|"}
                                      << 4 << QByteArray("a|b");
        QTest::newRow("end alone") << QList<QByteArray>{head + "abc" + QByteArray(1, 0), "|"} << 4 << QByteArray("abc");
        QTest::newRow("noise before") << QList<QByteArray>{"noise", "xx" + head + "z" + QByteArray(1, 0) + "|"} << 4
                                      << QByteArray("z");
        // A start marker inside an unfinished frame begins a new one. The lost part is dropped
        // without an error, as each chunk still has to return 0.
        QTest::newRow("broken frame then whole one")
            << QList<QByteArray>{head + "lost", head + "good" + QByteArray(1, 0) + "|"} << 4 << QByteArray("good");
        QTest::newRow("no data") << QList<QByteArray>{head + QByteArray(1, 0) + "|"} << 4 << QByteArray();
    }
    void rpcReceive()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        RpcLink codec;
        RpcLink *rpc = &codec;
        rpcBindSerial(rpc, nullptr);
        for (const QByteArray &chunk : chunks)
            QCOMPARE(feed(rpc, chunk), 0);
        // The first wait uses up the one frame that was counted, so the second must find none.
        QVERIFY(rpc->wait(rpc, 0));
        QVERIFY(!rpc->wait(rpc, 0));
        QCOMPARE(int(rpc->rxCommand[0]), command);
        QCOMPARE(rpcReceivedArgument(rpc), quint64(7));
        QCOMPARE(receivedData(rpc), data);
    }

    // An end marker with no start before it completes nothing and is no error either; the codec
    // just goes on looking for a start.
    void rpcChunkWithoutStartIsDropped()
    {
        RpcLink codec;
        RpcLink *rpc = &codec;
        rpcBindSerial(rpc, nullptr);
        QCOMPARE(feed(rpc, "abc|def"), 0);
        QVERIFY(!rpc->wait(rpc, 0));
        QCOMPARE(rpc->state, int(RpcLink::Hunting));
    }

    // None of these frames can be delivered: the first has no content, the second ends before
    // eight argument bytes and a trailer have come, and the third carries one data byte more than
    // the buffer limit.
    void rpcBadFramesAreReported_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("empty") << QByteArray("~|");
        QTest::newRow("short arguments") << QByteArray::fromHex("7e0401020300") + "|";
        QTest::newRow("overlong data") << QByteArray::fromHex("7e040000000000000000")
                + QByteArray(RpcLink::MaxData + 1, 'd') + QByteArray(1, 0) + "|";
    }
    void rpcBadFramesAreReported()
    {
        QFETCH(QByteArray, wire);
        RpcLink codec;
        RpcLink *rpc = &codec;
        rpcBindSerial(rpc, nullptr);
        // A bad frame returns -2, unlike the -1 of an inactive codec, and must not be counted as
        // received.
        QCOMPARE(feed(rpc, wire), -2);
        QVERIFY(!rpc->wait(rpc, 0));
        // The codec looks for the next frame.
        const QByteArray next = QByteArray::fromHex("7e080000000000000000") + QByteArray(1, 0) + "|";
        QCOMPARE(feed(rpc, next), 0);
        QVERIFY(rpc->wait(rpc, 0));
        QCOMPARE(int(rpc->rxCommand[0]), 8);
    }

    void rpcInactiveRefuses()
    {
        RpcLink codec;
        rpcBindSerial(&codec, nullptr);
        rpcDeactivate(&codec);
        QCOMPARE(feed(&codec, "~x|"), -1);
    }

    void rpcBindEmptiesTheFrameCounter()
    {
        RpcLink codec;
        rpcBindSerial(&codec, nullptr);
        const QByteArray frame = QByteArray::fromHex("7e010000000000000000") + QByteArray(1, 0) + "|";
        // Both frames are left waiting on purpose. If binding again kept the count, the next wait
        // would report a frame that came before it.
        feed(&codec, frame);
        feed(&codec, frame);
        rpcBindSerial(&codec, nullptr);
        QVERIFY(!codec.wait(&codec, 0));
    }
};

QTEST_GUILESS_MAIN(TestFields)
#include "tst_fields.moc"
