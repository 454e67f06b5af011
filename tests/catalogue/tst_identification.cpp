// The identification (90 "1") and device-information (160 "S") answers.

#include "testclasses.h"

#include "catalogue/ecrfirmpars.h"
#include "catalogue/servicesettings.h"

#include <QTest>

namespace {

// Byte 5, counted from zero, is 0x08, so its bit 3 is set, which is the bit that marks a device as
// fiscalized. identification() passes this status with each answer, so the flag must come out true
// even for an answer that fails to parse.
const QByteArray fiscalizedStatus = QByteArray::fromHex("800000000008");

} // namespace

// Checks the answer parsers of CEcrFirmPars and the status bits against tables of sample answers.
// Qt Test runs each private slot as a test and fills its table first from the slot of the same
// name ending in _data. A slot then fetches its inputs by column name, and QTEST compares a result
// with the column it names. Q_OBJECT stands in a .cpp here, so the moc include at the end is
// needed for the slots to be found.
class IdentificationTest : public QObject
{
    Q_OBJECT

private slots:
    // Failing rows list their fields too, because the parser leaves in place whatever it had split
    // off before it gave up. The order of the list must stay the order in which identification()
    // collects the fields.
    void identification_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArrayList>("fields"); // firmver .. fiscnum

        // Spaces part the name, date and time, and commas part what follows the time.
        QTest::newRow("plain") << QByteArray("DravoM-1.00BG 12-03-2021 10:15,A1B2,X,6,DT123456,02123456") << true
                               << QByteArrayList{"DravoM-1.00BG", "12-03-2021", "10:15", "A1B2", "X", "6",
                                                 "DT123456",      "02123456"};
        // The name may itself hold spaces, so the end of the name moves on to a later space when
        // the first split does not fit.
        QTest::newRow("two-word name") << QByteArray("SelvanM ONL 12-03-2021 10:15,A1B2,X,6,DT1,FM1") << true
                                       << QByteArrayList{"SelvanM ONL", "12-03-2021", "10:15", "A1B2",
                                                         "X",           "6",          "DT1",   "FM1"};
        QTest::newRow("four-word name, depth 3")
            << QByteArray("Quorin Tolvi S Plus 01-01-2024 09:00,FFFF,,6,D,F") << true
            << QByteArrayList{"Quorin Tolvi S Plus", "01-01-2024", "09:00", "FFFF", "", "6", "D", "F"};
        // Past the fourth space the split stands unchecked.
        QTest::newRow("five-word name") << QByteArray("A B C D E 01-01-2024 09:00,FFFF,,6,D,F") << true
                                        << QByteArrayList{"A B C D", "E", "01-01-2024 09:00", "FFFF", "", "6",
                                                          "D",       "F"};
        // With a single number after the country, that number is the device number and the fiscal
        // number stays empty.
        QTest::newRow("ends after device number")
            << QByteArray("R64-1 01-01-2024 09:00,1234,x,3,KE001") << true
            << QByteArrayList{"R64-1", "01-01-2024", "09:00", "1234", "x", "3", "KE001", ""};
        // Country 9 turns this round: a single number is the fiscal number, and the device number
        // is the one left empty. When both are sent, as in the next row, they keep the usual
        // order.
        QTest::newRow("Romania: fiscal number")
            << QByteArray("R64-1 01-01-2024 09:00,1234,x,9,FM0001") << true
            << QByteArrayList{"R64-1", "01-01-2024", "09:00", "1234", "x", "9", "", "FM0001"};
        QTest::newRow("Romania: both numbers")
            << QByteArray("R64-1 01-01-2024 09:00,1234,x,9,D1,FM1") << true
            << QByteArrayList{"R64-1", "01-01-2024", "09:00", "1234", "x", "9", "D1", "FM1"};
        QTest::newRow("ends after country") << QByteArray("R64-1 01-01-2024 09:00,1234,x,9") << true
                                            << QByteArrayList{"R64-1", "01-01-2024", "09:00", "1234", "x", "9", "", ""};
        // The last field is not split again, so it keeps its commas.
        QTest::newRow("extra fields into fiscnum")
            << QByteArray("R64-1 01-01-2024 09:00,1234,x,6,D1,FM1,extra,more") << true
            << QByteArrayList{"R64-1", "01-01-2024", "09:00", "1234", "x", "6", "D1", "FM1,extra,more"};
        // Without a space not even the name is stored, whereas the next row keeps its name, date
        // and time but drops the checksum.
        QTest::newRow("no space") << QByteArray("Garbage,1,2,3") << false
                                  << QByteArrayList{"", "", "", "", "", "", "", ""};
        QTest::newRow("no extra field") << QByteArray("R64-1 01-01-2024 09:00,1234") << false
                                        << QByteArrayList{"R64-1", "01-01-2024", "09:00", "", "", "", "", ""};
        QTest::newRow("empty") << QByteArray() << false << QByteArrayList{"", "", "", "", "", "", "", ""};
        // Too few spaces for any split that fits: no name made of other fields.
        QTest::newRow("short date, no more spaces") << QByteArray("NAME 1-1-2024 09:00,1,2,3") << false
                                                    << QByteArrayList{"NAME 1-1-2024", "", "", "", "", "", "", ""};
        QTest::newRow("one space only") << QByteArray("ABCDEFGHIJ 09:00,1,2,3,4") << false
                                        << QByteArrayList{"ABCDEFGHIJ", "", "", "", "", "", "", ""};
    }

    void identification()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArrayList, fields);
        CEcrFirmPars record;
        // The copy serves to show that parsing writes its result to ident and leaves the record
        // itself as it was, on success and on failure.
        const CEcrFirmPars before = record;
        CEcrIdent ident;
        QTEST(record.parseIdentification(answer, ident, fiscalizedStatus), "ok");
        // Collected in the order of the "fields" column, so that one comparison covers the eight
        // text fields.
        const QByteArrayList got{ident.firmver, ident.firmdate,   ident.firmtime, ident.checksum,
                                 ident.idextra, ident.devcountry, ident.devnum,   ident.fiscnum};
        QCOMPARE(got, fields);
        QVERIFY(ident.fiscalized);
        QCOMPARE(record, before);
    }

    void fiscalizedBit_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("fiscalized");
        QTest::newRow("bit 3 of byte 5") << QByteArray::fromHex("000000000008") << true;
        // 0xF7 is 1111 0111: each bit of the six bytes is set except the one that counts.
        QTest::newRow("other bits") << QByteArray::fromHex("FFFFFFFFFFF7") << false;
        // Bit 3 is set in each byte, but there is no byte 5. A status that is too short means not
        // fiscalized.
        QTest::newRow("five bytes") << QByteArray::fromHex("0808080808") << false;
        QTest::newRow("none") << QByteArray() << false;
    }

    void fiscalizedBit()
    {
        QFETCH(QByteArray, status);
        CEcrIdent ident;
        // Set beforehand, so the rows that expect false show that the parser clears the flag and
        // does not merely leave it alone.
        ident.fiscalized = true;
        CEcrFirmPars().parseIdentification("X 01-01-2024 09:00,1,2,6,D,F", ident, status);
        QTEST(ident.fiscalized, "fiscalized");
    }

    // Kazakh devices tell the catalogue language in bit 6 of status byte 0.
    void kazakhLanguageBit()
    {
        NctParams nct;
        // The sense is inverted: 0x80 has bit 6 clear and gives Lang true, while 0xC0 has it set
        // and gives false.
        nct.setLangFromStatus(QByteArray::fromHex("800000000000"));
        QVERIFY(nct.Lang);
        nct.setLangFromStatus(QByteArray::fromHex("C00000000000"));
        QVERIFY(!nct.Lang);
        // An empty status gives false, unlike a status whose byte 0 has bit 6 clear.
        nct.setLangFromStatus(QByteArray());
        QVERIFY(!nct.Lang);
    }

    void parseClearsEarlierResult()
    {
        // Old values must not survive a failed parse, or one device's number or typed password
        // would appear under the next device. The answer has no space and the status is empty, so
        // the whole ident must equal a new one.
        CEcrIdent ident;
        ident.devnum = "OLD";
        ident.enteredPassword = "typed";
        QVERIFY(!CEcrFirmPars().parseIdentification("nospace", ident, QByteArray()));
        QCOMPARE(ident, CEcrIdent());
    }

    void deviceInfo_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QString>("infoText"); // "old" when left unchanged

        // With nine fields the answer carries a battery word: in f1 when f0 is longer than two
        // characters, in f2 when f0 has two. Its first byte is 05 here, which gives both "Bat" and
        // "EURO".
        QTest::newRow("battery EURO") << QByteArray("AAA,050000FF,2,3,4,5,6,7,8") << true << -1 << "Bat EURO";
        // A zero byte gives an empty text, not "old": the word was decoded and had nothing to say.
        QTest::newRow("battery zero") << QByteArray("AAA,000000FF,2,3,4,5,6,7,8") << true << -1 << "";
        QTest::newRow("no battery") << QByteArray("AAA,020000FF,2,3,4,5,6,7,8") << true << -1 << "No Bat";
        QTest::newRow("short f0: status in f2") << QByteArray("01,x,010000FF,3,4,5,6,7,8") << true << -1 << "Bat";
        QTest::newRow("bad battery word") << QByteArray("AAA,05000FFF,2,3,4,5,6,7,8") << false << -1 << "old";
        QTest::newRow("too few fields") << QByteArray("01,1,0A,0889,4,5,6,7") << false << -1 << "old";
        // With ten fields f2 is the hardware code and f3 a hex mask of features. Code 0A gives
        // type 14, and 0x0889 has bits 0, 3, 7 and 11 set, which yield the four words.
        QTest::newRow("Dravo M") << QByteArray("01,1,0A,0889,4,5,6,7,8,9") << true << 14 << "Bat GPRS WiFi modem 4G";
        // Bit 0 is clear in 0x0FFE, and that reads as "No Bat". A mask of 0000 says the same,
        // while a battery word of zero gives no text.
        QTest::newRow("every feature") << QByteArray("01,1,52,0FFE,4,5,6,7,8,9") << true << 2
                                       << "No Bat Lithium Polymer EURO GPRS LWIP modem SIM800C WiFi online data modem "
                                          "M72 BlueTooth in modem modem 4G";
        QTest::newRow("unknown code") << QByteArray("01,1,13,0001,4,5,6,7,8,9") << true << -1 << "Bat";
        // Eleven fields are refused, yet the mask has been decoded by then. A false result
        // therefore does not mean that the outputs are untouched; the next row even sets the model
        // type.
        QTest::newRow("unknown code, one extra") << QByteArray("01,1,13,0001,4,5,6,7,8,9,10") << false << -1 << "Bat";
        QTest::newRow("known code, five extra")
            << QByteArray("01,1,0D,0001,4,5,6,7,8,9,a,b,c,d,e") << false << 18 << "Bat";
        // Sixteen fields are accepted again, where eleven and fifteen are not.
        QTest::newRow("six extra") << QByteArray("01,1,12,0000,4,5,6,7,8,9,a,b,c,d,e,f") << true << 23 << "No Bat";
        QTest::newRow("long f0: nothing decoded") << QByteArray("001,1,0A,0889,4,5,6,7,8,9") << true << -1 << "old";
        // The length of f0 is counted up to the NUL, so these four bytes count as two. The
        // explicit size of 26 is needed because a plain C string would end at that NUL.
        QTest::newRow("f0 with NUL counts to it")
            << QByteArray("01\0z,1,04,0001,4,5,6,7,8,9", 26) << true << 0 << "Bat";
        // An empty code stops the decoding before the mask, so the text stays although 0001 is a
        // valid mask.
        QTest::newRow("empty code") << QByteArray("01,1,,0001,4,5,6,7,8,9") << true << -1 << "old";
        // The code is taken before the mask is read: 09 gives type 13 even though the mask then
        // fails.
        QTest::newRow("feature not hex") << QByteArray("01,1,09,zz,4,5,6,7,8,9") << true << 13 << "old";
        QTest::newRow("empty") << QByteArray() << false << -1 << "old";
    }

    void deviceInfo()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, infoText);
        CEcrFirmPars record;
        record.infoText = "old";
        // No row expects 99, so a row that expects -1 shows that the parser wrote it.
        int modelType = 99;
        QTEST(record.parseDeviceInfo(answer, modelType), "ok");
        QTEST(modelType, "modelType");
        QCOMPARE(record.infoText, infoText);
    }

    void hardwareCodes()
    {
        // Pairs of hardware code and model type. Codes 0x05 and 0x07 share type 8, and a code
        // without a type gives -1.
        const int expected[][2] = {{0x01, 1}, {0x02, 10}, {0x03, 9},  {0x04, 0},  {0x05, 8},
                                   {0x07, 8}, {0x06, 11}, {0x0B, 16}, {0x12, 23}, {0x51, 3},
                                   {0x52, 2}, {0x53, 15}, {0x00, -1}, {0x13, -1}, {0x50, -1}};
        for (const auto &e : expected)
            QCOMPARE(CEcrFirmPars::modelTypeOfHardwareCode(e[0]), e[1]);
    }
};

// The class is local to this source file, so others get it through this function. The object has
// no parent and belongs to the caller.
QObject *newIdentificationTest()
{
    return new IdentificationTest;
}

#include "tst_identification.moc"
