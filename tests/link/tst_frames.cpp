/*
 * Checks the byte side of the serial link in memory, with no port open: checksum characters,
 * request frames, sequence numbers, the reading of answers and the text shown for a result code.
 * For an answer, a test puts raw bytes into the link's answer field and calls parseAnswer, which
 * returns a result code and leaves the data part in the same field. The stop and port-removed
 * flags and the frame sequence live in linkState(), which is shared by all tests, so a test that
 * raises a flag has to see it lowered again. Most tests are tables of rows whose numbers are cast
 * to the real types just before the call.
 */
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/modelcatalogue.h"
#include "link/checksum.h"
#include "link/linkstate.h"
#include "link/resultcodes.h"
#include "link/wserial.h"
#include "tests/link/answerframe.h"
#include <QtTest>

namespace {
// Six status bytes with only bit 7 set, which stands for an answer with nothing to report. Rows
// for errors switch on single bits from here.
const QByteArray okStatus = QByteArray::fromHex("808080808080");
}

class TestFrames : public QObject
{
    Q_OBJECT
private slots:
    void checksum_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("chars");
        const QByteArray status = QByteArray::fromHex("24204A05");
        // The bytes add up to 24 + 20 + 4A + 05 = 93 hex. Each hex digit of the 16-bit value is
        // sent as 30 hex plus the digit, so 0093 becomes "0093", while the digits A to F become
        // the characters : ; < = > ?.
        QTest::newRow("sum") << 0 << status << QByteArray("0093");
        QTest::newRow("crc16") << 1 << status << QByteArray("<9=;");
        QTest::newRow("inverted") << 2 << status << QByteArray("??6<");
        // A kind outside the known ones falls back to the plain sum instead of failing.
        QTest::newRow("unset kind is sum") << 3 << status << QByteArray("0093");
        // The sum is D6 hex, so the digit D shows as "=".
        QTest::newRow("ident") << 0 << QByteArray::fromHex("25215A3105") << QByteArray("00=6");
        QTest::newRow("empty sum") << 0 << QByteArray() << QByteArray("0000");
        // An empty body sums to 0, which inverted is FFFF.
        QTest::newRow("empty inverted") << 2 << QByteArray() << QByteArray("????");
    }
    void checksum()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, chars);
        QCOMPARE(frameChecksumChars(ChecksumKind(kind), body), chars);
    }

    void requestFrames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("seq");
        QTest::addColumn<QByteArray>("frame");
        // The layout is 01, length, sequence, command, data, 05, four checksum characters, 03. The
        // length is 20 hex plus the count of bytes from the length byte to the 05, here 4, giving
        // 24. The checksum covers that same stretch.
        QTest::newRow("74 sum") << 0 << 0x4A << QByteArray() << 0x20 << QByteArray::fromHex("0124204A053030393303");
        QTest::newRow("74 crc16") << 1 << 0x4A << QByteArray() << 0x20 << QByteArray::fromHex("0124204A053C393D3B03");
        QTest::newRow("74 inverted") << 2 << 0x4A << QByteArray() << 0x20
                                     << QByteArray::fromHex("0124204A053F3F363C03");
        // One data byte raises the length from 24 to 25 and enters the sum, which becomes 00D6.
        QTest::newRow("90 with 1") << 0 << 0x5A << QByteArray("1") << 0x21
                                   << QByteArray::fromHex("0125215A310530303D3603");
        QTest::newRow("kind 3 as 0") << 3 << 0x4A << QByteArray() << 0x20
                                     << QByteArray::fromHex("0124204A053030393303");
        QTest::newRow("kind 7 as 0") << 7 << 0x4A << QByteArray() << 0x20
                                     << QByteArray::fromHex("0124204A053030393303");
    }
    void requestFrames()
    {
        QFETCH(int, kind);
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(int, seq);
        QFETCH(QByteArray, frame);
        // Compared as hex so that a failure prints readable bytes.
        QCOMPARE(requestFrame(ChecksumKind(kind), command, data, quint8(seq)).toHex(), frame.toHex());
    }

    void longestDataFillsTheLengthByte()
    {
        const QByteArray frame = requestFrame(ChecksumKind::ByteSum, 0x30, QByteArray(219, 'A'), 0x20);
        // The 219 data bytes come with 10 others: 01, length, sequence, command, 05, four checksum
        // characters and 03. The length byte is 32 + 4 + 219 = 255, the highest value it can hold.
        QCOMPARE(frame.size(), 229);
        QCOMPARE(quint8(frame[1]), quint8(0xFF));
    }

    void oversizeDataIsRefused()
    {
        // 220 bytes would wrap the length byte to 00: refused before anything is written.
        WSerial link;
        QCOMPARE(link.buildFrame(0x30, QByteArray(220, 'A'), 0x20), quint16(1208));
        // lastFrame stays empty, so nothing that could be sent is left behind after the refusal.
        QVERIFY(link.lastFrame.isEmpty());
    }

    void stopBeforeBuildingAFrame()
    {
        WSerial link;
        // The stop is asked for before the frame is built, and buildFrame must answer 201 without
        // building one.
        linkState().requestStop();
        QCOMPARE(link.buildFrame(0x4A, QByteArray(), 0x20), quint16(201));
        // Reporting the stop also uses it up; otherwise the next command would be stopped too.
        QVERIFY(!linkState().stopRequested());
        linkState().requestStop();
        // With both flags raised, the removed port wins over the user's stop: 215 and not 201.
        // Both flags are lowered by that one call.
        linkState().markPortRemoved();
        QCOMPARE(link.buildFrame(0x4A, QByteArray(), 0x20), quint16(215));
        QVERIFY(!linkState().stopRequested() && !linkState().portRemoved());
        QVERIFY(link.lastFrame.isEmpty());
    }

    void sequenceNumbers()
    {
        // 10:00:05 after 0x20 seeds 0x2F; the first request uses 0x30.
        linkState().setFrameSequence(seededFrameSequence(0x20, 10, 5));
        QCOMPARE(linkState().frameSequence(), quint8(0x2F));
        QCOMPARE(linkState().advanceFrameSequence(), quint8(0x30));
        // Past FF the count goes back to 20 and not to 00, as numbers below 20 are not used.
        linkState().setFrameSequence(0xFF);
        QCOMPARE(linkState().advanceFrameSequence(), quint8(0x20));
        // A stored number below the range is not counted up step by step: 05 would give 06, so the
        // result is lifted to 20 at once.
        linkState().setFrameSequence(0x05);
        QCOMPARE(linkState().advanceFrameSequence(), quint8(0x20));
        linkState().setFrameSequence(0x1E);
        QCOMPARE(linkState().advanceFrameSequence(), quint8(0x20));
        // The edge of the range: 1F plus one is 20 without any lifting.
        linkState().setFrameSequence(0x1F);
        QCOMPARE(linkState().advanceFrameSequence(), quint8(0x20));
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<bool>("needP");
        QTest::addColumn<bool>("checkPaper");
        QTest::addColumn<bool>("checkExtended");
        QTest::addColumn<int>("result");
        // What must be left in the answer field; parse() skips the comparison when a failing row
        // leaves this empty.
        QTest::addColumn<QByteArray>("data");

        const QByteArray ok = answerFrame(0x30, 0x4A, "P,1,", okStatus);
        QTest::newRow("good") << ok << true << false << false << 0 << QByteArray("P,1,");
        // Bytes ahead of the 01 are dropped, so noise on the line does not spoil a good answer.
        QTest::newRow("junk before") << QByteArray("\x16zz") + ok << false << false << false << 0 << QByteArray("P,1,");
        // Without a 01 the received bytes stay as they were.
        QTest::newRow("no start") << QByteArray("abc\x03") << false << false << false << 202 << QByteArray("abc\x03");
        // The 01 was found and cut off before the missing 04 was noticed, so the rest stands in
        // the field without it.
        QTest::newRow("no separator") << QByteArray("\x01\x24\x30\x4A\x03") << false << false << false << 202
                                      << QByteArray("\x24\x30\x4A\x03");
        QByteArray badSum = ok;
        // The last byte is the closing 03, so the one before it is the last checksum character.
        // Flipping its lowest bit changes the checksum and leaves the frame's shape intact.
        badSum[badSum.size() - 2] = char(badSum[badSum.size() - 2] ^ 1);
        QTest::newRow("checksum") << badSum << false << false << false << 203 << QByteArray();
        // The last argument overrides the length byte. A value of 30 hex is compared and refused,
        // while the next two rows show that FF and values below 20, such as 1F, are let through.
        QTest::newRow("length wrong") << answerFrame(0x30, 0x4A, "1", okStatus, 0, 0x30) << false << false << false
                                      << 202 << QByteArray();
        QTest::newRow("length FF unchecked")
            << answerFrame(0x30, 0x4A, "1", okStatus, 0, 0xFF) << false << false << false << 0 << QByteArray("1");
        QTest::newRow("length 1F unchecked")
            << answerFrame(0x30, 0x4A, "1", okStatus, 0, 0x1F) << false << false << false << 0 << QByteArray("1");
        QTest::newRow("sequence") << answerFrame(0x2F, 0x4A, "1", okStatus) << false << false << false << 218
                                  << QByteArray();
        QTest::newRow("command") << answerFrame(0x30, 0x4B, "1", okStatus) << false << false << false << 217
                                 << QByteArray();
        // Both numbers are wrong here, and 218 shows that the sequence is looked at first.
        QTest::newRow("sequence before command")
            << answerFrame(0x2F, 0x4B, "1", okStatus) << false << false << false << 218 << QByteArray();
        // The data is already taken out when the status is found too short, so the field holds "1"
        // despite the error.
        QTest::newRow("five status bytes")
            << answerFrame(0x30, 0x4A, "1", okStatus.left(5)) << false << false << false << 219 << QByteArray("1");
        QTest::newRow("status without bit 7") << answerFrame(0x30, 0x4A, "1", QByteArray::fromHex("808000808080"))
                                              << false << false << false << 219 << QByteArray("1");
        // A1 has bits 7, 5 and 0 set. Bit 5 of the first byte is the gate: the next row uses 81,
        // the same error bit without bit 5, and passes.
        const QByteArray syntax = QByteArray::fromHex("A18080808080");
        QTest::newRow("syntax error") << answerFrame(0x30, 0x4A, "P", syntax) << true << false << false << 204
                                      << QByteArray("P");
        const QByteArray noGate = QByteArray::fromHex("818080808080");
        QTest::newRow("error bit without gate")
            << answerFrame(0x30, 0x4A, "P", noGate) << false << false << false << 0 << QByteArray("P");
        // The gate is open and bit 0 of the third byte is set, but this counts as an error only
        // when the caller asks for the paper check.
        const QByteArray paper = QByteArray::fromHex("A08081808080");
        QTest::newRow("paper unchecked") << answerFrame(0x30, 0x4A, "1", paper) << false << false << false << 0
                                         << QByteArray("1");
        QTest::newRow("paper checked") << answerFrame(0x30, 0x4A, "1", paper) << false << true << false << 204
                                       << QByteArray("1");
        // Bit 2 of the second byte works in the same way, under the extended check.
        const QByteArray zeroed = QByteArray::fromHex("A08480808080");
        QTest::newRow("zeroed unchecked")
            << answerFrame(0x30, 0x4A, "1", zeroed) << false << false << false << 0 << QByteArray("1");
        QTest::newRow("zeroed extended") << answerFrame(0x30, 0x4A, "1", zeroed) << false << false << true << 204
                                         << QByteArray("1");
        // The low bits of the fourth byte, 0C here, give 204 with none of the optional checks
        // asked for.
        const QByteArray deviceError = QByteArray::fromHex("A080808C8080");
        QTest::newRow("device error code")
            << answerFrame(0x30, 0x4A, "1", deviceError) << false << false << false << 204 << QByteArray("1");
        // The status is judged before the leading P, so an answer with both troubles gives 204 and
        // not 205.
        QTest::newRow("status before P") << answerFrame(0x30, 0x4A, "F", syntax) << true << false << false << 204
                                         << QByteArray("F");
        QTest::newRow("missing P") << answerFrame(0x30, 0x4A, "F,1,", okStatus) << true << false << false << 205
                                   << QByteArray("F,1,");
        QTest::newRow("empty data needs P")
            << answerFrame(0x30, 0x4A, "", okStatus) << true << false << false << 205 << QByteArray();
    }
    void parse()
    {
        QFETCH(QByteArray, received);
        QFETCH(bool, needP);
        QFETCH(bool, checkPaper);
        QFETCH(bool, checkExtended);
        QFETCH(int, result);
        QFETCH(QByteArray, data);
        WSerial link;
        link.answer = received;
        QCOMPARE(int(link.parseAnswer(needP, checkPaper, checkExtended, 0x4A, 0x30)), result);
        // On success the data is compared even when empty; for errors only where the row names
        // what must remain.
        if (!data.isEmpty() || result == 0)
            QCOMPARE(link.answer, data);
    }

    void separatorlessDevice()
    {
        // Country 6 with the chosen "Quorin Ruvo": no separator, no checksum, no status.
        CEcrFirmPars model;
        model.country = Country::Bulgaria;
        DeviceContext device;
        device.country = Country::Bulgaria;
        device.setModel(&model);
        device.firstModel = ModelSnapshot(model);
        // Taken by value, so the change of country further down does not reach the catalogue.
        CEcrFirmPars ruvo = modelCatalogue().at(30);
        // The model is picked by its position; if the catalogue's order changes, the test stops
        // here and not at a puzzling parse result.
        QCOMPARE(ruvo.modelName(), QStringLiteral("Quorin Ruvo"));
        device.deviceName = ruvo.modelName();
        device.chosen = ruvo.traits();
        WSerial link(device);
        // The data ends at the 04. What follows looks like status bytes, but for this model it is
        // dropped and statusBytes stays empty.
        link.answer = QByteArray("\x01\x2A\x30\x4A") + "P,12,345" + QByteArray::fromHex("04A0808080808003");
        QCOMPARE(int(link.parseAnswer(true, false, false, 0x4A, 0x30)), 0);
        QCOMPARE(link.answer, QByteArray("P,12,345"));
        QVERIFY(link.statusBytes.isEmpty());
        // Sequence and command are still checked for such a device: 31 against the expected 30
        // gives 218, and the next frame, asked for as 4B, gives 217.
        link.answer = QByteArray("\x01\x2A\x31\x4A") + "P,1" + QByteArray("\x03");
        QCOMPARE(int(link.parseAnswer(false, false, false, 0x4A, 0x30)), 218);
        link.answer = QByteArray("\x01\x2A\x30\x4A") + "P,1" + QByteArray("\x03");
        QCOMPARE(int(link.parseAnswer(false, false, false, 0x4B, 0x30)), 217);
        // Another device chosen: the ordinary parse, which wants a separator.
        device.deviceName = QStringLiteral("Quorin Alto");
        device.chosen = model.traits();
        // The device was changed after the link was made, so it is handed over again before the
        // next parse.
        link.setDevice(device);
        link.answer = QByteArray("\x01\x2A\x30\x4A") + "P,1" + QByteArray("\x03");
        // The same bytes that were well formed for the special model are now a broken frame, as
        // there is no 04.
        QCOMPARE(int(link.parseAnswer(false, false, false, 0x4A, 0x30)), 202);
        // A Ruvo of another country: the ordinary parse too.
        ruvo.country = Country::Romania;
        device.deviceName = ruvo.modelName();
        device.chosen = ruvo.traits();
        device.country = Country::Romania;
        // Name and traits are those of the special model again, so only the country can cause the
        // 202 below.
        link.setDevice(device);
        link.answer = QByteArray("\x01\x2A\x30\x4A") + "P,1" + QByteArray("\x03");
        QCOMPARE(int(link.parseAnswer(false, false, false, 0x4A, 0x30)), 202);
    }

    void resultText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("withStatus");
        QTest::addColumn<QString>("text");
        const QByteArray plain = QByteArray::fromHex("808080808080");
        QTest::newRow("ok") << 0 << plain << false << " OK";
        QTest::newRow("ok with status") << 0 << plain << true << " OK [808080808080]";
        // A device error in the fourth byte takes the place of "OK" and shows the bytes although
        // the row does not ask for them.
        QTest::newRow("ok with device error") << 0 << QByteArray::fromHex("8080808C8080") << false << " [8080808C8080]";
        // Code 204 has the status built into its text, so withStatus makes no difference to it
        // being shown.
        QTest::newRow("status error") << 204 << QByteArray::fromHex("A08081808080") << false
                                      << " Operation failed: Status [A08081808080]";
        QTest::newRow("user break") << 201 << plain << false << " User break";
        QTest::newRow("user break with status") << 201 << plain << true << " User break [808080808080]";
        QTest::newRow("device code") << 5 << QByteArray() << false << " Operation failed: other (5)";
        // A general failure adds the status whenever there is one, even with withStatus false; the
        // user break above adds it only on request.
        QTest::newRow("device code with status")
            << 5 << plain << false << " Operation failed: other (5) [808080808080]";
        QTest::newRow("write failure") << 1208 << QByteArray() << false << " Operation failed: other";
        QTest::newRow("write failure with status")
            << 1208 << plain << false << " Operation failed: other [808080808080]";
        // The status is asked for but there is none, so no empty brackets appear.
        QTest::newRow("silent") << 212 << QByteArray() << true << " Not responding";
        QTest::newRow("missing P") << 205 << QByteArray() << false << " Operation failed: Missing 'P' in device answer";
        QTest::newRow("fm full") << 221 << QByteArray() << false
                                 << " Failed to prog data in fiscal memory. No free records left in FM.";
        // Unlike the other texts, this one has no leading space.
        QTest::newRow("not allowed") << 207 << QByteArray() << false
                                     << "Command Not Allowed In Current Mode - Enter Appropriate Mode "
                                        "(Fiscal Printer, Service, PC or other)";
        // Status bytes are there, yet this text leaves them out, unlike the general failures.
        QTest::newRow("wrong password never") << 254 << plain << false << " Wrong service password";
        QTest::newRow("unassigned") << 230 << QByteArray() << false << " Operation failed: other";
        QTest::newRow("lowercase hex upper")
            << 204 << QByteArray::fromHex("AFBFCFDFEFFF") << false << " Operation failed: Status [AFBFCFDFEFFF]";
    }
    void resultText()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, status);
        QFETCH(bool, withStatus);
        QFETCH(QString, text);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(::resultText(quint16(code), status, withStatus), text);
    }
};

// Nothing here draws, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
