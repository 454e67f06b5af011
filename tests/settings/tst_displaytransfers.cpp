// The logo, display, fuel and receipt-QR transfers against our emulated
// device through the real link: the requests on the wire, what the device
// keeps afterwards and the text each transfer ends with.
#include "tests/settings/displayrig.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/devicecodec.h"
#include "emulator/refusals.h"
#include "settings/customerdisplay.h"
#include "settings/displaylogo.h"
#include "settings/fuels.h"
#include "settings/printerlogo.h"
#include "settings/receiptqr.h"
#include "testsupport/devicecontexts.h"

#include <QtTest>

namespace {

// Format_Mono keeps one bit a pixel as an index into the colour table, so the table fixes what a
// bit means here: 0 is white and 1 is black. Tests that paint dots later do it by index, not by
// colour.
QImage monoWith(int w, int h, bool allBlack)
{
    QImage image(w, h, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // The fill value is the index as well: 1 gives an all-black picture, 0 an all-white one.
    image.fill(allBlack ? 1 : 0);
    return image;
}

// The display's column image of a picture whose black dots are these
// (x, y): for band b and dot column x, byte 224 b + x holds rows 8 b to
// 8 b + 7 of the column, the band's top row in bit 7.
QByteArray columnImageOf(const QList<QPoint> &dots)
{
    // 224 columns by 8 bands of 8 rows make 1792 bytes, all white until a dot sets its bit.
    QByteArray columns(224 * 8, '\0');
    // Each dot is OR-ed in, so dots sharing a byte keep each other. The dot (37, 13) lies in band
    // 1, byte 224 + 37 = 261, at bit 0x80 >> 5 = 0x04. The cast through quint8 keeps a byte with
    // its top bit set from being sign-extended before the OR.
    for (const QPoint &d : dots)
        columns[224 * (d.y() / 8) + d.x()] =
            char(quint8(columns.at(224 * (d.y() / 8) + d.x())) | (0x80 >> (d.y() % 8)));
    return columns;
}

// The 56 requests of 135 that carry a column image: "i," and its 32 bytes
// in upper-case hexadecimal.
QStringList chunkRequestsOf(const QByteArray &columns)
{
    QStringList out;
    // 56 chunks of 32 bytes are exactly the 1792 bytes of the picture. Byte 261 from the dot (37,
    // 13) travels in chunk 8 as its byte 5, because 8 * 32 = 256.
    for (int i = 0; i < 56; ++i)
        out << QStringLiteral("135:%1,").arg(i) + QString::fromLatin1(columns.mid(32 * i, 32).toHex().toUpper());
    return out;
}

// Keeps the requests that start with the prefix in the order they were sent, so a test can check
// one command's sequence without listing the others.
QStringList only(const QStringList &requests, const QString &prefix)
{
    QStringList out;
    for (const QString &r : requests)
        if (r.startsWith(prefix))
            out << r;
    return out;
}

// A fuel-station device of the country: its table sizes tell eight fuels.
CEcrFirmPars fuelModel(int taxes = 4)
{
    // Only the two table sizes are set. A test that assigns this to a rig's model replaces the
    // whole model, so it has to set the country and the model type again afterwards.
    CEcrFirmPars m;
    m.limits.taxescnt = taxes;
    m.limits.fuelscnt = 8;
    return m;
}

} // namespace

// Each private slot is a test that builds its own rig, so no device state passes from one to the
// next; a slot ending in _data feeds the rows of the slot it is named after. The rig's requests()
// hands over what was sent since the last call and starts afresh, so a test that needs the list
// twice must keep it, and one that wants to ignore earlier traffic calls it and drops the result.
class TestDisplayTransfers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after every test and every data row. The link state is reached without a
    // rig, so a stop request left set by one test would otherwise reach the next.
    void cleanup() { QVERIFY(!linkState().stopRequested()); }

    void displayProgram_data()
    {
        // The last request is the only one that differs between the rows: S shows the stored
        // picture, D makes it the default.
        QTest::addColumn<bool>("makeDefault");
        QTest::addColumn<QString>("last");
        QTest::newRow("shown") << false << "136:S7";
        QTest::newRow("made default") << true << "136:D7";
    }
    // The chunks in order, the device's CRC asked, and only then the picture
    // stored under its number and shown or made the default. The dots are
    // spread over bands, bytes and bit places, the corners among them.
    void displayProgram()
    {
        QFETCH(bool, makeDefault);
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        // The last two dots fall in the final chunk: (222, 56) sets 0x80 in byte 1790 and (223,
        // 63) sets 0x01 in byte 1791, so chunk 55 ends in 8001. A slip in band, column or bit
        // order therefore changes the requests.
        const QList<QPoint> dots{{0, 0}, {1, 2}, {8, 7}, {37, 13}, {100, 40}, {222, 56}, {223, 63}};
        QImage mono = monoWith(display::dots, display::rows, false);
        for (const QPoint &d : dots)
            mono.setPixel(d, 1);
        QByteArray rows;
        // The picture becomes rows first and columns second. The expected bytes are built straight
        // from the dots by columnImageOf, so the conversion is not checked against itself.
        QVERIFY(display::rowImage(mono, logo::Align::Left, &rows));
        display::Program p;
        p.columns = display::columnImage(rows);
        p.picture = 7;
        p.makeDefault = makeDefault;
        QList<int> progress;
        // The callback appends to a local list captured by reference, so the list has to outlive
        // the run of the program.
        p.progress = [&progress](int v) { progress << v; };
        auto session = rig.session();
        const DeviceOutcome out = display::program(*session, p);
        QCOMPARE(out.text, QStringLiteral(" OK"));
        QFETCH(QString, last);
        const QByteArray expected = columnImageOf(dots);
        // 56 chunks and then three requests of 136. The order matters: the CRC is asked only when
        // all chunks are out, and the number 7 appears first in the store and then in the show or
        // default request.
        QCOMPARE(rig.requests(),
                 chunkRequestsOf(expected) << "136:C"
                                           << "136:P7" << last);
        // Checks what the device assembled from the chunks, not only what went over the wire.
        QCOMPARE(rig.display->storedPictures().value(7), expected);
        QCOMPARE(makeDefault ? rig.display->defaultPicture() : rig.display->shownPicture(), 7);
        // Progress counts requests: 56 chunks plus the CRC, the store and the final show or
        // default give 59.
        QCOMPARE(progress.last(), 59);
    }

    // The device's CRC decides: one that agrees in either case stores and
    // shows the picture; another CRC, text that is no number or a refused
    // "C" gets nothing more sent, and the status names both CRCs.
    void displayCrcCheck_data()
    {
        // The column holds the enumerator as an int, which leaves -1 free to mean a refusal
        // instead of an answer.
        QTest::addColumn<int>("answer"); // DisplayDevice::CrcAnswer; -1: "C" refused
        QTest::addColumn<QString>("text");
        using A = DisplayDevice::CrcAnswer;
        QTest::newRow("agreed, upper case") << int(A::Upper) << " OK";
        QTest::newRow("agreed, lower case") << int(A::Lower) << " OK";
        // The two CRCs differ in the last digit only, so a comparison that looks at less than the
        // whole value would miss it. Both are printed in lower case, while the text in front of
        // the colon keeps its upper case.
        QTest::newRow("another CRC") << int(A::Wrong) << "E10AF8F5: Wrong CRC Sent: e10af8f4 Read: e10af8f5";
        // An answer that cannot be read as hexadecimal counts as 00000000 in the status, and so it
        // does not agree with the CRC sent.
        QTest::newRow("no number") << int(A::NotHex) << "CRC E10A?: Wrong CRC Sent: e10af8f4 Read: 00000000";
        // With the request refused there is no answer to quote, so the text begins at the colon
        // and the CRC read is again zero.
        QTest::newRow("refused") << -1 << ": Wrong CRC Sent: e10af8f4 Read: 00000000";
    }
    void displayCrcCheck()
    {
        QFETCH(int, answer);
        QFETCH(QString, text);
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        // A refusal is set on the request itself; the other rows let the device answer and only
        // choose what kind of CRC it gives.
        if (answer < 0)
            rig.display->refuse(136, "C", 1);
        else
            rig.display->setCrcAnswer(DisplayDevice::CrcAnswer(answer));
        display::Program p;
        // The CRC e10af8f4 in the data rows belongs to these bytes. Changing the picture here
        // means changing the expected texts there.
        p.columns = QByteArray(display::pictureBytes, '\xFF');
        p.picture = 3;
        auto session = rig.session();
        const DeviceOutcome out = display::program(*session, p);
        QCOMPARE(out.text, text);
        // The expected text decides which of the two outcomes is checked below, so the data rows
        // need no column of their own for it.
        const bool agreed = text == QLatin1String(" OK");
        // Only the requests of 136 are compared, as displayProgram already checks the chunks.
        // Without agreement the sequence stops at "C".
        QCOMPARE(only(rig.requests(), QStringLiteral("136:")),
                 agreed ? QStringList({"136:C", "136:P3", "136:S3"}) : QStringList{"136:C"});
        QCOMPARE(rig.display->storedPictures().keys(), agreed ? QList<int>{3} : QList<int>());
        // 0 stands for no picture shown, which is what a device that got no S request reports.
        QCOMPARE(rig.display->shownPicture(), agreed ? 3 : 0);
    }

    // A refused chunk ends the chunks; the CRC still decides, and a picture
    // that did not all arrive is not stored.
    void displayChunkRefused()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        // The refusal matches the start of the request's data, here chunk 10.
        rig.display->refuse(135, "10,", 1);
        display::Program p;
        p.columns = QByteArray(display::pictureBytes, '\xFF');
        auto session = rig.session();
        const DeviceOutcome out = display::program(*session, p);
        // Kept in a variable because it is examined twice and a second call to requests() would
        // return only newer ones.
        const QStringList sent = rig.requests();
        // Chunks 0 to 10 make 11 requests: the refused one was sent and counts, and chunk 11 never
        // follows.
        QCOMPARE(only(sent, QStringLiteral("135:")).size(), 11);
        QCOMPARE(sent.last(), QStringLiteral("136:C"));
        // The device took 10 of the 56 chunks, so its CRC cannot be that of the whole picture and
        // the transfer ends as a CRC mismatch rather than as a refused chunk.
        QVERIFY(out.text.contains(QLatin1String("Wrong CRC")));
        QVERIFY(rig.display->storedPictures().isEmpty());
    }

    // A store the device refuses: its text, and nothing shown.
    void displayStoreRefused()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        rig.display->refuse(136, "P", 1);
        display::Program p;
        p.columns = QByteArray(display::pictureBytes, '\0');
        p.picture = 3;
        auto session = rig.session();
        const DeviceOutcome out = display::program(*session, p);
        // The first 56 requests are the chunks. After the refused P3 there must be no S3, since
        // there is no stored picture to show.
        QCOMPARE(rig.requests().mid(56), (QStringList{"136:C", "136:P3"}));
        // A refused logo row ends with the same result, see printerLogoRowRefused.
        QCOMPARE(out.result, quint16(204));
        QVERIFY(out.text.contains(QLatin1Char('[')));
    }

    // The logo's size from 128 when the record has none; each row the logo's
    // whole width, blank rows below the picture.
    void printerLogo()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        // The device reports a logo 64 dots wide and 5 rows high, larger than the 32 by 3 picture
        // in both directions, so both the margins and the blank rows get exercised.
        rig.setSizes(64, 5);
        printerlogo::Program p;
        p.mono = monoWith(32, 3, true);
        p.align = logo::Align::Centre;
        auto session = rig.session();
        const DeviceOutcome out = printerlogo::program(*session, p);
        QCOMPARE(out.text, QStringLiteral(" OK"));
        // 64 dots are 8 bytes, or 16 hexadecimal digits a row. The picture fills 4 bytes, and
        // centring leaves (8 - 4) / 2 = 2 blank bytes on each side: 0000, FFFFFFFF, 0000. Rows 3
        // and 4 lie below the picture and are sent as zeros, so nothing of an older logo stays
        // there.
        QCOMPARE(rig.requests(),
                 (QStringList{"128:", "115:0,0000FFFFFFFF0000", "115:1,0000FFFFFFFF0000", "115:2,0000FFFFFFFF0000",
                              "115:3,0000000000000000", "115:4,0000000000000000"}));
        QCOMPARE(rig.display->logoRows().size(), 5);
    }

    void printerLogoSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("no width") << 0 << 96;
        QTest::newRow("a billion rows") << 384 << 1000000000;
        // A row of 2048 dots would be 256 bytes, which is 512 hexadecimal digits in one request.
        QTest::newRow("wider than a frame") << 2048 << 96;
    }
    // A size the device cannot mean or no frame can carry: nothing is sent.
    void printerLogoSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        rig.setSizes(width, height);
        printerlogo::Program p;
        p.mono = monoWith(32, 3, true);
        auto session = rig.session();
        const DeviceOutcome out = printerlogo::program(*session, p);
        // The size is asked, found unusable and the run ends before the first row, so an old logo
        // in the device is not partly overwritten.
        QCOMPARE(rig.requests(), QStringList{"128:"});
        // All three sizes end with the same text; it does not tell which of the two values was at
        // fault.
        QCOMPARE(out.text, QStringLiteral("Can't get Graphic Logo Width / Graphic Logo Height"));
    }

    // The record's size is used as it is; a refused row ends the run there.
    void printerLogoRowRefused()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        // The same size as the record's, so the rows would look alike either way; only a missing
        // "128:" request shows that the record was used.
        rig.setSizes(16, 8);
        rig.display->refuse(115, "2,", 1);
        printerlogo::Program p;
        p.mono = monoWith(16, 8, true);
        // A size given here spares the question to the device, unlike in printerLogo, where it is
        // left unset.
        p.known = {16, 8};
        auto session = rig.session();
        const DeviceOutcome out = printerlogo::program(*session, p);
        // 16 black dots are two bytes, FFFF. Row 2 is in the list because it was sent before the
        // device refused it; rows 3 to 7 are not tried.
        QCOMPARE(rig.requests(), (QStringList{"115:0,FFFF", "115:1,FFFF", "115:2,FFFF"}));
        QCOMPARE(out.result, quint16(204));
    }

    void displayChange_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("sent");
        // Four requests of 32 bytes cover the codes from 80 to FF, each request naming the first
        // code it fills. The one-line display of 16 gets this table.
        const QStringList chars16 = {"132:80,2AC22AE22A2A2A2A2A2AC02AC1C32AC42A2A2A2A2A2A2A2A2A2AE02AE1E32AE4",
                                     "132:A0,2A59794A2A2A2A2A2A2A2A2A2A2A2A492A2A49692A2A2A2A2A2A2A2A6A537369",
                                     "132:C0,808182838485868788898A8B8C8D8E8F909192939495969798999A9B9C9D9E9F",
                                     "132:E0,A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF"};
        // The same four requests with every code standing for itself, for the displays of 2 lines
        // by 20.
        const QStringList identity = {"132:80,808182838485868788898A8B8C8D8E8F909192939495969798999A9B9C9D9E9F",
                                      "132:A0,A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF",
                                      "132:C0,C0C1C2C3C4C5C6C7C8C9CACBCCCDCECFD0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF",
                                      "132:E0,E0E1E2E3E4E5E6E7E8E9EAEBECEDEEEFF0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF"};
        QTest::newRow("family 3, Bulgarian variant 1, 1 x 16")
            << 6 << 3 << 1 << 0 << 0
            << (QStringList{"133:R,1", "133:C,16"} + chars16
                + QStringList{"150:R21", "150:P21,4", "150:R25", "150:P25,4"});
        // R reads a parameter and P writes it. Parameters 21, 22 and 25 are read right before they
        // are written, while 26, 29 and 30 are written without a read of their own; the exact list
        // matters, since requests are compared one by one.
        QTest::newRow("family 3, Bulgarian variant 1, STM32")
            << 6 << 3 << 1 << 0 << 2
            << (QStringList{"133:R,2", "133:C,20"} + identity
                + QStringList{"150:R21", "150:P21,4", "150:R22", "150:P22,1", "150:R25", "150:P25,4", "150:P26,4",
                              "150:P29,0", "150:P30,30"});
        // Here the size is all that is sent, with neither characters nor parameters, and the
        // change still has to count as complete.
        QTest::newRow("family 3 elsewhere, STM32") << 8 << 3 << 0 << 0 << 2 << QStringList{"133:R,2", "133:C,20"};
        QTest::newRow("family 2, Georgia, 2 x 20")
            << 8 << 2 << 0 << 0 << 1
            << (QStringList{"133:R,2", "133:C,20"} + identity + QStringList{"150:R21", "150:P21,4", "150:P22,2"});
        // The edition chooses the parameter numbers: edition 0 writes 17 and 18, edition 1 in the
        // next row writes 14.
        QTest::newRow("family 2, Romania, edition 0, STM32")
            << 9 << 2 << 0 << 0 << 2
            << (QStringList{"133:R,2", "133:C,20"} + identity
                + QStringList{"150:R17", "150:P17,4", "150:R18", "150:P18,1"});
        QTest::newRow("family 2, Romania, edition 1, 1 x 16")
            << 9 << 2 << 0 << 1 << 0
            << (QStringList{"133:R,1", "133:C,16"} + chars16 + QStringList{"150:R14", "150:P14,4"});
        // This family gets the size and the characters but no system parameters, and is complete
        // without them.
        QTest::newRow("family 15") << 6 << 15 << 1 << 0 << 0 << (QStringList{"133:R,1", "133:C,16"} + chars16);
    }
    // What each device gets for each display, in order.
    void displayChange()
    {
        // The data column holds the country as a number; this turns it into the Country the rig
        // takes.
        const Country country = fetchedCountry("country");
        QFETCH(int, family);
        QFETCH(int, variant);
        QFETCH(int, edition);
        QFETCH(int, type);
        DisplayRig rig(country, family, variant);
        // The edition has to be set on both sides, in the emulated model before the start and in
        // the context below, because the context is what change() goes by when it picks the
        // parameters.
        rig.model.firm = edition;
        QVERIFY(rig.start());
        DeviceContext c = rig.dialogContext();
        c.firm = edition;
        DeviceSession session(c);
        QVERIFY(session.open());
        const custdisplay::ChangeReport report = custdisplay::change(session, c, custdisplay::DisplayType(type));
        QTEST(rig.requests(), "sent");
        QVERIFY(report.complete());
        QCOMPARE(report.last.text, QStringLiteral(" OK"));
        // Once more on the same device: it kept the values at their lengths.
        const custdisplay::ChangeReport again = custdisplay::change(session, c, custdisplay::DisplayType(type));
        // The second run reads what the first one wrote. Parameter 25 has a length of 2 but is
        // sent as "4", so a device that kept that single character would stop this run at
        // "150:R25", just as displayChangeWrongLength shows for a short value.
        QTEST(rig.requests(), "sent");
        QVERIFY2(again.complete(), qPrintable(again.refusals.join(QLatin1Char('\n'))));
    }

    void displayChangeRefusals_data()
    {
        // The sent and said columns hold beginnings, not whole texts, so a row can name "132:80,"
        // without repeating its table.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("refusal"); // as the emulator program takes it
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("said"); // the beginning of each refusal's sentence
        QTest::addColumn<bool>("written");
        // Used for the 1 x 16 and the 2 x 20 display alike, as both get the same two parameters on
        // this device.
        const QStringList params16{"150:R21", "150:P21,4", "150:R25", "150:P25,4"};
        const QString identity80 = "132:80,808182838485868788898A8B8C8D8E8F909192939495969798999A9B9C9D9E9F";
        const QString identityA0 = "132:A0,A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF";
        // The size refused: no characters, the parameters all the same.
        QTest::newRow("1 x 16, size refused") << 0 << "133:R,1=not-allowed" << (QStringList{"133:R,1"} + params16)
                                              << QStringList{"Display size R,1: Command Not Allowed"} << true;
        // An error in the status is no refusal: the change goes on, and it is said.
        QTest::newRow("1 x 16, size with a status error")
            << 0 << "133:R,1=7"
            << (QStringList{"133:R,1", "133:C,16", "132:80,", "132:A0,", "132:C0,", "132:E0,"} + params16)
            << QStringList{"Display size R,1: "} << true;
        // The refused row ends the characters, so C0 and E0 are not sent, but the parameters are
        // still written. That is why written is true although the change is not complete.
        QTest::newRow("2 x 20, a character row refused")
            << 1 << "132:A0,=not-allowed" << (QStringList{"133:R,2", "133:C,20", identity80, identityA0} + params16)
            << QStringList{"Display characters from A0: Command Not Allowed"} << true;
        // The graphic display without its size takes nothing more.
        QTest::newRow("STM32, size refused") << 2 << "133:R,2=not-allowed" << QStringList{"133:R,2"}
                                             << QStringList{"Display size R,2: Command Not Allowed"} << false;
        // The reverse case: the display's own commands all pass, and the refused write of
        // parameter 21 ends the parameters before 25 is even read.
        QTest::newRow("1 x 16, a parameter refused")
            << 0 << "150:P21=not-allowed"
            << QStringList{"133:R,1", "133:C,16", "132:80,", "132:A0,", "132:C0,", "132:E0,", "150:R21", "150:P21,4"}
            << QStringList{"Writing system parameter 21: Command Not Allowed"} << false;
    }
    // A refusal ends the display's commands or the parameters where the
    // printer needs it to, and each is said in words with what it was.
    void displayChangeRefusals()
    {
        QFETCH(int, type);
        QFETCH(QString, refusal);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, said);
        QFETCH(bool, written);
        DisplayRig rig(Country::Bulgaria, 3, 1);
        QVERIFY(rig.start());
        QString error;
        // The refusal is given as text and parsed, so a mistyped data row fails here with the
        // parser's message rather than later as a puzzling difference in requests.
        QVERIFY2(installRefusal(rig.port.device, refusal, &error), qPrintable(error));
        const DeviceContext c = rig.dialogContext();
        DeviceSession session(c);
        QVERIFY(session.open());
        const custdisplay::ChangeReport report = custdisplay::change(session, c, custdisplay::DisplayType(type));
        const QStringList requests = rig.requests();
        // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps
        // the at(i) calls in the loop within the list.
        QCOMPARE(requests.size(), sent.size());
        for (int i = 0; i < sent.size(); ++i)
            QVERIFY2(requests.at(i).startsWith(sent.at(i)), qPrintable(requests.at(i)));
        QCOMPARE(report.refusals.size(), said.size());
        for (int i = 0; i < said.size(); ++i)
            QVERIFY2(report.refusals.at(i).startsWith(said.at(i)), qPrintable(report.refusals.at(i)));
        // parametersWritten speaks for the parameters only. It can be true after a refused size,
        // while complete() is false as soon as something was refused.
        QCOMPARE(report.parametersWritten, written);
        QVERIFY(!report.complete());
    }

    // A current value shorter or longer than the parameter's length: it is
    // not overwritten, nor is any parameter after it, and the refusal says
    // which and why.
    void displayChangeWrongLength_data()
    {
        // The parameter's length is 2, so these values of one and three characters miss it by one
        // on either side.
        QTest::addColumn<QByteArray>("current");
        QTest::newRow("shorter") << QByteArray("4");
        QTest::newRow("longer") << QByteArray("104");
    }
    void displayChangeWrongLength()
    {
        QFETCH(QByteArray, current);
        DisplayRig rig(Country::Bulgaria, 3, 1);
        QVERIFY(rig.start());
        rig.params->setSysParam(25, {current, "Customer display port", QByteArray()});
        const DeviceContext c = rig.dialogContext();
        DeviceSession session(c);
        QVERIFY(session.open());
        const custdisplay::ChangeReport report = custdisplay::change(session, c, custdisplay::DisplayType::Chars2x20);
        // The first 6 requests are the two of the size and the four character rows. Parameter 21
        // is already written when the length of 25 is found wrong; it is not put back.
        QCOMPARE(rig.requests().mid(6), (QStringList{"150:R21", "150:P21,4", "150:R25"}));
        QCOMPARE(rig.params->sysParam(25).value, current);
        // The sentence gives the length found, 1 or 3, next to the expected 2.
        QCOMPARE(report.refusals,
                 QStringList{QStringLiteral("Failed to change the system parameters: Data length %1 of system "
                                            "parameter 25 does not match the specified length of 2.")
                                 .arg(current.size())});
        QVERIFY(!report.parametersWritten);
    }

    // The printer's names of the parameters, one line a parameter it names.
    void displayDescriptions()
    {
        DisplayRig rig(Country::Bulgaria, 3, 1);
        QVERIFY(rig.start());
        // The device now has an empty name for parameter 22. It is still asked for, but gets no
        // line in the text.
        rig.params->setSysParam(22, {"0", QByteArray(), QByteArray()});
        auto session = rig.session();
        const QString text = custdisplay::describe(
            *session, custdisplay::parameterChanges(rig.dialogContext(), custdisplay::DisplayType::Stm32));
        // Five lines for six parameters asked. After the tab comes the value the change would
        // write, not the one the device holds now.
        QCOMPARE(text,
                 QStringLiteral("System Param 21: Customer display type\t -> 4\n"
                                "System Param 25: Customer display port\t -> 4\n"
                                "System Param 26: Display speed\t -> 4\n"
                                "System Param 29: Display contrast\t -> 0\n"
                                "System Param 30: Display brightness\t -> 30"));
        // Only names are requested, so describing a change alters nothing in the device.
        QCOMPARE(rig.requests(), (QStringList{"150:N21", "150:N22", "150:N25", "150:N26", "150:N29", "150:N30"}));
    }

    void fuelProgramData_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QByteArray>("data");
        const QStringList labels = {"A", "B"};
        // Number and name stand before the line feed, tax letter and price after it.
        QTest::newRow("all") << 3 << QStringList{"2", "Diesel", "B", "2.45"} << QByteArray("P2,Diesel\nB,2.45");
        QTest::newRow("no price") << 3 << QStringList{"2", "Diesel", "B", ""} << QByteArray("P2,Diesel\nB");
        // A tax letter that is not among the labels drops the whole second part: the price goes
        // too, since it would otherwise stand in the tax's place.
        QTest::newRow("unknown tax") << 3 << QStringList{"2", "Diesel", "Z", "2.45"} << QByteArray("P2,Diesel");
        // Without a name, or without a number as in the next row, there is no request data at all.
        QTest::newRow("no name") << 3 << QStringList{"2", "", "B", "2.45"} << QByteArray();
        QTest::newRow("no number") << 3 << QStringList{"", "Diesel", "B", "2.45"} << QByteArray();
        QTest::newRow("flags where kept")
            << 7 << QStringList{"2", "Diesel", "B", "2.45", "1", "0"} << QByteArray("P2,Diesel\nB,2.45,1,0");
        // The flags go together or not at all. A first flag that is neither 0 nor 1 takes the
        // valid second one with it, and so does an empty one in the next row.
        QTest::newRow("a flag of 2") << 7 << QStringList{"2", "Diesel", "B", "2.45", "2", "0"}
                                     << QByteArray("P2,Diesel\nB,2.45");
        QTest::newRow("a flag missing") << 33 << QStringList{"2", "Diesel", "B", "2.45", "1", ""}
                                        << QByteArray("P2,Diesel\nB,2.45");
        QTest::newRow("flags not kept") << 3 << QStringList{"2", "Diesel", "B", "2.45", "1", "0"}
                                        << QByteArray("P2,Diesel\nB,2.45");
    }
    void fuelProgramData()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QStringList, row);
        // The data rows list only the cells that matter; the rest are filled up with empty ones so
        // that programData gets a row of full length.
        while (row.size() < fuels::fieldCount)
            row << QString();
        QTEST(fuels::programData(deviceContext(country), row, {"A", "B"}), "data");
    }

    void fuelAnswers_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("cells");
        // The answer carries the flags 1 and 0, but this country does not keep them. Their two
        // cells stay empty and the later values keep their columns instead of moving up.
        QTest::newRow("whole") << 3 << QByteArray("P3,Diesel\nB,2.45,1,0,10.5,25.73,1.0,2.45") << 0
                               << QStringList{"3", "Diesel", "B", "2.45", "", "", "10.5", "25.73", "1.0", "2.45"};
        QTest::newRow("with flags") << 7 << QByteArray("P3,Diesel\nB,2.45,1,0,10.5,25.73,1.0,2.45") << 0
                                    << QStringList{"3", "Diesel", "B",     "2.45", "1",
                                                   "0", "10.5",   "25.73", "1.0",  "2.45"};
        // Missing values become empty cells, so a row has ten cells whatever the answer's length.
        QTest::newRow("short") << 3 << QByteArray("P3,Diesel") << 0
                               << QStringList{"3", "Diesel", "", "", "", "", "", "", "", ""};
        // Kind 1 is a fuel the device does not have and kind 2 an answer that makes no sense. Both
        // still give ten empty cells.
        QTest::newRow("no fuel") << 3 << QByteArray("F") << 1 << QStringList(10, QString());
        QTest::newRow("garbage") << 3 << QByteArray("X") << 2 << QStringList(10, QString());
    }
    void fuelAnswers()
    {
        const Country country = fetchedCountry("country");
        QStringList cells;
        QFETCH(QByteArray, answer);
        // The call inside this check also fills the cells, so it has to stay before the check of
        // the cells.
        QTEST(int(fuels::parseAnswer(deviceContext(country), answer, &cells)), "kind");
        QTEST(cells, "cells");
    }

    // The table read from the device, edited and programmed back: the device
    // keeps the edit, and a missing fuel leaves no gap.
    void fuelRoundTrip()
    {
        DisplayRig rig(Country::Macedonia, 2, 0);
        // This replaces the model the rig was built with, hence the country and the model type are
        // set anew, all of it before the start.
        rig.model = fuelModel();
        rig.model.country = Country::Macedonia;
        rig.model.modelType = 2;
        QVERIFY(rig.start());
        rig.setSizes(384, 96, 5);
        DeviceContext c = rig.dialogContext();
        // With this codec the tax label U+0410 and the byte C0 on the wire are the same letter,
        // which the checks below see from both sides.
        c.codec = deviceCodecByName("CP1251");
        fuels::Table table;
        table.device = c;
        table.taxLabels = fuels::taxLabels(c);
        // The columns are made from the tax labels, so the labels have to be known before the
        // model is built. The table only points to the model.
        doc::DocTableModel model(fuels::columns(c, table.taxLabels));
        table.rows = &model;
        auto session = rig.session();
        QCOMPARE(int(fuels::readTable(*session, table, 5).result), 0);
        QCOMPARE(rig.requests(), (QStringList{"170:R1", "170:R2", "170:R3", "170:R4", "170:R5"}));
        // Five fuels are asked and three exist. Row 2 holds number 4, so a row's index says
        // nothing about the fuel's number; that must be taken from the Number cell.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.cell(2, fuels::Number), QStringLiteral("4"));
        QCOMPARE(model.cell(2, fuels::Name), QStringLiteral("LPG"));
        QCOMPARE(model.cell(0, fuels::Tax), QString(QChar(0x0410)));
        QCOMPARE(model.cell(0, fuels::Status), QStringLiteral(" OK"));

        // Row 1 is fuel 2. Two of its cells are edited and the rest stays as read, so the request
        // below mixes both.
        model.setCell(1, fuels::Price, QStringLiteral("2.99"));
        model.setCell(1, fuels::Home, QStringLiteral("1"));
        QCOMPARE(int(fuels::programTable(*session, table).result), 0);
        const QStringList sent = rig.requests();
        // One request for each row, the unedited ones included, and none for the numbers that have
        // no fuel.
        QCOMPARE(sent.size(), 3);
        // The request text holds one character for each byte, so the label U+0410 shows up as the
        // single character C0. The first flag is the edited Home cell, the second is unchanged
        // from the read.
        QCOMPARE(sent.at(1), QStringLiteral("170:P2,Petrol 95\n\xC0,2.99,1,0"));
        QCOMPARE(rig.display->fuels().value(2).price, QByteArray("2.99"));
        QCOMPARE(rig.display->fuels().value(2).home, QByteArray("1"));

        // Read again from the device: what it keeps now.
        QCOMPARE(int(fuels::readTable(*session, table, 5).result), 0);
        QCOMPARE(model.cell(1, fuels::Price), QStringLiteral("2.99"));
        QCOMPARE(model.cell(1, fuels::Home), QStringLiteral("1"));
    }

    // A fuel whose read failed keeps its row with the failure, and that row
    // is not programmed back; the others are.
    void fuelReadFailure()
    {
        DisplayRig rig(Country::Macedonia, 2, 0);
        rig.model = fuelModel();
        rig.model.country = Country::Macedonia;
        rig.model.modelType = 2;
        QVERIFY(rig.start());
        rig.setSizes(384, 96, 3);
        // This refusal is of the other kind, the one reported as "Command Not Allowed".
        rig.display->refuse(170, "R2", 1, DisplayDevice::Refusal::NotAllowed);
        DeviceContext c = rig.dialogContext();
        fuels::Table table{c, fuels::taxLabels(c), nullptr};
        doc::DocTableModel model(fuels::columns(c, table.taxLabels));
        table.rows = &model;
        auto session = rig.session();
        fuels::readTable(*session, table, 3);
        // Three numbers were asked: fuel 1 was read, fuel 2 failed and keeps a row, and number 3
        // has no fuel and gets none. A failure and a missing fuel are thus told apart.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.cell(1, fuels::Number), QStringLiteral("2"));
        QVERIFY(model.cell(1, fuels::Status).startsWith(QLatin1String("Command Not Allowed")));
        // Drops the requests of the read, so that the count below covers the programming alone.
        rig.requests();
        fuels::programTable(*session, table);
        // Only the row that was read is sent. Programming the failed row would overwrite the fuel
        // with cells that never came from the device.
        QCOMPARE(rig.requests().size(), 1);
        QCOMPARE(model.cell(1, fuels::Status), QStringLiteral(" Not programmed - its read failed"));
    }

    // The labels come from the device's tax groups, doubled where fuels carry
    // flags, the fixed first group left out.
    void fuelTaxLabels()
    {
        CEcrFirmPars m = fuelModel(4);
        QCOMPARE(fuels::taxLabels(deviceContext(Country::Kenya, m)).size(), 4);
        // The same four tax groups give 4 labels in Kenya and 2 * 4 = 8 here.
        QCOMPARE(fuels::taxLabels(deviceContext(Country::Macedonia, m)).size(), 8);
        // Editing starts at the second group now, so 4 - 1 = 3 labels are left.
        m.limits.firsttaxedit = 1;
        QCOMPARE(fuels::taxLabels(deviceContext(Country::Kenya, m)).size(), 3);
        // The count comes from the device's data, so the list has to stay bounded even when the
        // number is absurd.
        m.limits.taxescnt = 1000000;
        QVERIFY(fuels::taxLabels(deviceContext(Country::Kenya, m)).size() <= 64);
    }

    void qrFieldList_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("in order") << QByteArray("CLB,SN,DT,TAM,CLE") << QStringList{"CLB", "SN", "DT", "TAM", "CLE"};
        // CLB moves to the top and CLE to the bottom wherever the device lists them.
        QTest::newRow("comments out of place") << QByteArray("CLE,SN,CLB") << QStringList{"CLB", "SN", "CLE"};
        QTest::newRow("empty") << QByteArray() << QStringList();
        // The empty piece after the last comma does not become a field.
        QTest::newRow("trailing comma") << QByteArray("SN,DT,") << QStringList{"SN", "DT"};
        // A code that is not known is kept in its place, so that writing the list back does not
        // lose it.
        QTest::newRow("unknown code") << QByteArray("XYZ,SN") << QStringList{"XYZ", "SN"};
        // The repeat chooses its row: the next code goes after it.
        QTest::newRow("repeated") << QByteArray("SN,DT,TAM,SN,PLU") << QStringList{"SN", "PLU", "DT", "TAM"};
    }
    // The repeated row traced: SN, DT and TAM are added in turn, the second SN adds nothing but
    // selects row 0, and PLU goes in after it, giving SN, PLU, DT, TAM.
    void qrFieldList()
    {
        qr::FieldList fields;
        QFETCH(QByteArray, answer);
        fields.setFromAnswer(answer);
        QTEST(fields.codes(), "codes");
    }

    // Adding and applying keep CLB first, CLE last and every code once.
    void qrFieldEdits()
    {
        qr::FieldList f;
        f.setFromAnswer("SN,CLE");
        int existing = -1;
        // A code already present is not added: the result is -1 and existing receives the row
        // where it stands.
        QCOMPARE(f.add(QStringLiteral("SN"), -1, &existing), -1);
        QCOMPARE(existing, 0);
        // Without a chosen row the code goes to the end, but still above CLE, so DT lands at 1.
        QCOMPARE(f.add(QStringLiteral("DT"), -1), 1);
        // The row asked for is ignored for CLB, which goes to 0 and moves the others down.
        QCOMPARE(f.add(QStringLiteral("CLB"), 2), 0);
        // Row 3 is where CLE stands at this point; TAM takes it and CLE moves on to 4.
        QCOMPARE(f.add(QStringLiteral("TAM"), 3), 3);
        QCOMPARE(f.codes(), (QStringList{"CLB", "SN", "DT", "TAM", "CLE"}));
        QCOMPARE(f.add(QString(), -1), -1);

        // Row 2 holds DT, and SN already stands in row 1. The edit is refused with a sentence and
        // the list stays as it was; an empty string means success.
        QCOMPARE(f.apply(2, QStringLiteral("SN"), &existing),
                 QStringLiteral("There is already field 'SN' in template."));
        QCOMPARE(existing, 1);
        QCOMPARE(f.apply(-1, QStringLiteral("PLU")), QStringLiteral("Please, select row before using button 'Apply'."));
        // Removes CLB and then CLE, which has moved from row 4 to row 3, leaving SN, DT, TAM. Both
        // have to go, or the next two calls would meet codes already in the list instead of the
        // rules on position.
        f.remove(0);
        f.remove(3);
        QCOMPARE(f.apply(1, QStringLiteral("CLB")),
                 QStringLiteral("Field 'CLB' must be always on top of the template."));
        QCOMPARE(f.apply(1, QStringLiteral("CLE")),
                 QStringLiteral("Field 'CLE' must be always at bottom of the template."));
        // The first and the last row accept CLB and CLE: SN and TAM are replaced, and DT stays
        // between them.
        QCOMPARE(f.apply(0, QStringLiteral("CLB")), QString());
        QCOMPARE(f.apply(2, QStringLiteral("CLE")), QString());
        QCOMPARE(f.codes(), (QStringList{"CLB", "DT", "CLE"}));
        QCOMPARE(f.writeData(), QByteArray("P,CLB,DT,CLE"));
    }

    // Get and Set: the box, the fields and both comment lines as the device
    // keeps them, and back byte for byte.
    void qrReadWrite()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        // The first character is the flag for printing. The other two are there to show that a
        // write leaves them alone.
        rig.params->setSysParam(5, {"101", "QR", QByteArray()});
        auto session = rig.session();
        qr::Template t;
        // Starts as true so that the check after the read proves the call sets it.
        bool unsupported = true;
        const DeviceOutcome read = qr::read(*session, &t, &unsupported);
        QVERIFY(!unsupported);
        // A successful read or write of the template ends with an empty text, not with the " OK"
        // of the logo and display transfers.
        QCOMPARE(read.text, QString());
        QCOMPARE(rig.requests(), (QStringList{"150:R5", "85:R", "149:R607", "149:R608"}));
        QVERIFY(t.printed);
        QCOMPARE(t.fields.codes(), (QStringList{"CLB", "SN", "DT", "TAM", "CLE"}));
        QCOMPARE(t.begin.text, QStringLiteral("Thank you"));

        // One change of each kind: the flag, the field DT in row 2, and the closing line. The
        // opening line is left as read and must be sent back unchanged.
        t.printed = false;
        t.fields.remove(2);
        t.end.setTyped(QStringLiteral("Bye"));
        const DeviceOutcome written = qr::write(*session, t);
        QCOMPARE(written.text, QString());
        // Parameter 5 is read again before it is written, because only its first character may
        // change: 101 becomes 001.
        QCOMPARE(rig.requests(),
                 (QStringList{"150:R5", "150:P5,001", "85:P,CLB,SN,TAM,CLE", "149:P607,Thank you", "149:P608,Bye"}));
        QCOMPARE(rig.display->qrFields(), (QList<QByteArray>{"CLB", "SN", "TAM", "CLE"}));
        QCOMPARE(rig.params->sysParam(5).value, QByteArray("001"));
    }

    // A read that failed writes nothing it did not get; what the user typed
    // is written alone; nothing at all is refused before the port is used.
    void qrWriteWhatWasRead()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        // The read gets parameter 5 and then fails at the field list, so the template knows the
        // flag but neither the fields nor the comment lines.
        rig.display->refuse(85, "R", 1);
        auto session = rig.session();
        qr::Template t;
        bool unsupported = false;
        const DeviceOutcome read = qr::read(*session, &t, &unsupported);
        QVERIFY(!unsupported);
        QVERIFY(read.text.startsWith(QLatin1String(" Operation failed: Status [")));
        // Drops the requests of the read, leaving only those of the write for the comparison.
        rig.requests();
        t.begin.setTyped(QStringLiteral("Hello"));
        qr::write(*session, t);
        QCOMPARE(rig.requests(), (QStringList{"150:R5", "150:P5,101", "149:P607,Hello"}));

        // A template that was neither read nor typed into. writeRefusal gives the sentence for the
        // user, and write refuses it on its own as well, so a caller that skips the question still
        // sends nothing.
        const qr::Template none;
        QCOMPARE(qr::writeRefusal(rig.dialogContext(), none, QString()),
                 QStringLiteral("Please, read first: button 'Get'."));
        QCOMPARE(qr::write(*session, none).result, quint16(ResultInput));
        QVERIFY(rig.requests().isEmpty());
    }

    // A device without command 85: said so, and nothing after it is read.
    void qrUnsupported()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        rig.display->setQrSupported(false);
        auto session = rig.session();
        qr::Template t;
        bool unsupported = false;
        const DeviceOutcome read = qr::read(*session, &t, &unsupported);
        QVERIFY(unsupported);
        QCOMPARE(read.text, QStringLiteral("The device doesn't support that command."));
        // Parameter 5 comes before command 85, so it is already read when the device turns out not
        // to know the command; the comment lines are then not asked for.
        QCOMPARE(rig.requests(), (QStringList{"150:R5", "85:R"}));
    }

    // Parameter 5 too short to carry the flag: nothing is written.
    void qrShortParameter()
    {
        DisplayRig rig(Country::Bulgaria, 2, 1);
        QVERIFY(rig.start());
        // Two characters, one fewer than the three of the other tests.
        rig.params->setSysParam(5, {"10", "QR", QByteArray()});
        auto session = rig.session();
        qr::Template t;
        // No read comes first, so the flag is marked as known by hand; otherwise write would have
        // nothing to send and would refuse before reaching the parameter.
        t.printedKnown = true;
        t.printed = true;
        const DeviceOutcome out = qr::write(*session, t);
        // The write stops after reading the parameter, so the device keeps its short value.
        QCOMPARE(rig.requests(), QStringList{"150:R5"});
        QCOMPARE(out.text, QStringLiteral(" Parse error (System Parameter 5)"));
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included here, after the class; without it the meta-object would be missing at link time.
QTEST_MAIN(TestDisplayTransfers)
#include "tst_displaytransfers.moc"
