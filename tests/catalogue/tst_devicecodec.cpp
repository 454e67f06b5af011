// The device text codecs and the choice of code page.

#include "testclasses.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/countryrules.h"
#include "catalogue/devicecodec.h"
#include "catalogue/devicecontext.h"
#include "catalogue/deviceslot.h"

#include <QTest>
#include <QTextCodec>

namespace {

// Checks how device code pages turn bytes into text and back, and how a page is picked from a
// slot's country, code-page index and firmware version. The helpers build the expected
// 256-character tables, and the codecs are fetched by name or through the slot rules and compared
// with those tables or with Qt's own codecs. Where a test has a partner ending in _data, Qt Test
// calls the partner first to fill a table of rows, then runs the test once per row. The slot tests
// pass their input through two file-wide variables that deviceCodecForSlots() reads and cleanup()
// resets.
struct Change
{
    // Position in the decoded table, 0x00 to 0xFF; cp1251With() uses it directly as a string
    // index.
    int byte;
    char16_t unit;
};

// Value and position agree, byte b standing at index b, so a decoded string can be indexed by byte
// value: decoded.at(0xD0) is the character for 0xD0.
QByteArray allBytes()
{
    QByteArray b(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        b[i] = char(i);
    return b;
}

// windows-1251 as Qt knows it, with the given positions changed.
QString cp1251With(std::initializer_list<Change> changes)
{
    // One byte gives one UTF-16 unit here, which is why a byte value can serve as the index. The
    // change {0x82, 0x015E} overwrites the unit at index 130 and leaves its neighbours alone.
    QString s = QTextCodec::codecForName("windows-1251")->toUnicode(allBytes());
    for (const Change &c : changes)
        s[c.byte] = QChar(c.unit);
    return s;
}

// The runs are appended in byte order, so the length of one fixes where the next begins: 160 units
// for 0x00 to 0x9F, 18 from a0 for 0xA0 to 0xB1, 76 letters for 0xB2 to 0xFD, then one unit each
// for 0xFE and 0xFF. That makes 256; dropping an entry would shift all that follow it.
QString armenianExpected()
{
    QString s;
    for (int b = 0; b < 0xA0; ++b)
        s += QChar(b);
    // The zeros hold the places of 0xA4, 0xA5, 0xA9 and 0xAB, which decode to U+0000 and so are
    // written back as 0x00.
    const char16_t a0[] = {0x00A0, 0xF0A1, 0x00A7, 0x0589, 0,      0,      0x00BB, 0x00AB, 0x2014,
                           0,      0x055D, 0,      0x2010, 0x058A, 0x2026, 0x055C, 0x055B, 0x055E};
    for (char16_t u : a0)
        s += QChar(u);
    // Capital and small letters alternate: k = 0 gives U+0531 and U+0561 at 0xB2 and 0xB3, and k =
    // 37 gives U+0556 and U+0586 at 0xFC and 0xFD.
    for (int k = 0; k <= 37; ++k)
        s += QString(QChar(0x0531 + k)) + QChar(0x0561 + k);
    s += QChar(0x02BC);
    s += QChar(0x0587);
    return s;
}

// Equals Latin-1 except for one block: 0xD0 to 0xF0 move up by 0x1000, so 0xD0 becomes U+10D0 and
// 0xF0 becomes U+10F0, while 0xCF and 0xF1 keep their values.
QString georgianExpected()
{
    QString s;
    for (int b = 0; b < 256; ++b)
        s += QChar(b >= 0xD0 && b <= 0xF0 ? b + 0x1000 : b);
    return s;
}

QList<CDeviceSlot> deviceSlots;
// Counts from 1, with 0 for no selection: in choiceBySlots the value 2 picks the second slot of
// the list.
int currentDeviceSlot = 0;

// The code page the shell would hand down for the slots above.
const DeviceCodec *deviceCodecForSlots()
{
    // The default context supplies the answer while the list is empty; choiceBySlots expects a
    // null codec then.
    return deviceContextOf(deviceSlots, currentDeviceSlot, DeviceContext()).codec;
}

} // namespace

class DeviceCodecTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. Without it the slots of one
    // choiceBySlots row would still be listed in the next, which starts by expecting a null codec.
    void cleanup()
    {
        deviceSlots.clear();
        currentDeviceSlot = 0;
    }

    void ownPages_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("mib");
        QTest::addColumn<QString>("expected"); // the 256 bytes decoded
        QTest::newRow("Moldova") << QByteArray("CP1250-MD") << 2250
                                 << cp1251With({{0x82, 0x015E},
                                                {0x84, 0x00C2},
                                                {0x85, 0x0102},
                                                {0x86, 0x00CE},
                                                {0x87, 0x0162},
                                                {0x92, 0x015F},
                                                {0x94, 0x00E2},
                                                {0x95, 0x0103},
                                                {0x96, 0x00EE},
                                                {0x97, 0x0163},
                                                {0x98, 0x0000}});
        // Moldova's page has the same MIB number, so the number does not identify a page; look-ups
        // here go by name.
        QTest::newRow("Turkmenistan") << QByteArray("CP1251-TM") << 2250
                                      << cp1251With({{0x80, 0x00C4},
                                                     {0x81, 0x0147},
                                                     {0x82, 0x00D6},
                                                     {0x83, 0x00DC},
                                                     {0x84, 0x00C7},
                                                     {0x85, 0x00DD},
                                                     {0x8E, 0x017D},
                                                     {0x90, 0x00E4},
                                                     {0x91, 0x0148},
                                                     {0x92, 0x00F6},
                                                     {0x93, 0x00FC},
                                                     {0x94, 0x00E7},
                                                     {0x95, 0x00FD},
                                                     {0x98, 0x0000},
                                                     {0x9E, 0x017E},
                                                     {0xAA, 0x015E},
                                                     {0xBA, 0x015F}});
        QTest::newRow("Armenia") << QByteArray("ARMSCII-X") << 2500 << armenianExpected();
        QTest::newRow("Georgia") << QByteArray("Georgian Codec") << 2502 << georgianExpected();
        // Position 0x98 decodes to U+FFFD here, not to U+0000 as on the Moldovan and Turkmen
        // pages, so it comes back as '?' instead of 0x00.
        QTest::newRow("Kazakhstan") << QByteArray("KZ-1048") << 119
                                    << cp1251With({{0x8D, 0x049A},
                                                   {0x8E, 0x04BA},
                                                   {0x98, 0xFFFD},
                                                   {0x9D, 0x049B},
                                                   {0x9E, 0x04BB},
                                                   {0xA1, 0x04B0},
                                                   {0xA2, 0x04B1},
                                                   {0xA3, 0x04D8},
                                                   {0xA5, 0x04E8},
                                                   {0xAA, 0x0492},
                                                   {0xAF, 0x04AE},
                                                   {0xB4, 0x04E9},
                                                   {0xBA, 0x0493},
                                                   {0xBC, 0x04D9},
                                                   {0xBD, 0x04A2},
                                                   {0xBE, 0x04A3},
                                                   {0xBF, 0x04AF}});
    }

    // Byte-exact decoding of all 256 bytes, and every byte back but the
    // undefined positions; U+0000 is always written as 0x00.
    void ownPages()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, expected);
        const DeviceCodec *codec = deviceCodecByName(name);
        // A failed QVERIFY returns from the function, so a missing codec ends the row before the
        // pointer is used.
        QVERIFY(codec);
        QCOMPARE(codec->name(), name);
        QTEST(codec->mibEnum(), "mib");
        const QString decoded = codec->toUnicode(allBytes());
        QCOMPARE(decoded.size(), 256);
        // Comparing unit by unit lets a failure name the byte and both characters. The size check
        // before it keeps at(b) in range.
        for (int b = 0; b < 256; ++b)
            QVERIFY2(decoded.at(b) == expected.at(b),
                     qPrintable(QString("byte %1: U+%2, expected U+%3")
                                    .arg(b, 2, 16)
                                    .arg(decoded.at(b).unicode(), 4, 16, QChar('0'))
                                    .arg(expected.at(b).unicode(), 4, 16, QChar('0'))));
        const QByteArray back = codec->fromUnicode(decoded);
        QCOMPARE(back.size(), 256);
        for (int b = 0; b < 256; ++b) {
            const char16_t u = decoded.at(b).unicode();
            // Several bytes may decode to U+0000, but it can be written in one way only. On
            // Moldova's page 0x98 decodes to U+0000 and returns as 0x00, while 0x82 decodes to
            // U+015E and returns as 0x82.
            const int want = u == 0 ? 0 : (u == 0xFFFD ? '?' : b);
            // Where char is signed, bytes from 0x80 up would compare as negative numbers without
            // the cast.
            QVERIFY2(static_cast<unsigned char>(back.at(b)) == want, qPrintable(QString("byte %1").arg(b, 2, 16)));
        }
    }

    // A character that has no byte becomes a space on four of the pages and a question mark on
    // KZ-1048. One UTF-16 unit gives one byte throughout, so text and bytes have equal length in
    // these rows.
    void outsideThePage_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("euro in Armenian")
            << QByteArray("ARMSCII-X") << QString::fromUtf16(u"a\u20ACb") << QByteArray("a b");
        QTest::newRow("Cyrillic in Georgian")
            << QByteArray("Georgian Codec") << QString::fromUtf16(u"\u0410\u10D0") << QByteArray(" \xD0");
        // Encoding accepts more than decoding produces: U+00D0 and U+10D0 are both written as
        // 0xD0, which reads back as U+10D0.
        QTest::newRow("Georgian takes Latin-1 letters")
            << QByteArray("Georgian Codec") << QString::fromUtf16(u"\u00D0\u00F0\u00CF") << QByteArray("\xD0\xF0\xCF");
        QTest::newRow("Turkmen lost Cyrillic")
            << QByteArray("CP1251-TM") << QString::fromUtf16(u"\u0402\u0403") << QByteArray("  ");
        // Letters with a comma below share the bytes of those with a cedilla: U+0218 and U+015E
        // both give 0x82, and 0x82 decodes to U+015E.
        QTest::newRow("Moldova comma below")
            << QByteArray("CP1250-MD") << QString::fromUtf16(u"\u0218\u0219\u021A\u021B\u015E")
            << QByteArray("\x82\x92\x87\x97\x82");
        QTest::newRow("surrogate pair: two units, two bytes")
            << QByteArray("CP1250-MD") << QString::fromUcs4(U"\U0001F600") << QByteArray("  ");
        // The length is given explicitly because a QByteArray made from a plain literal stops at
        // the first NUL and would be empty.
        QTest::newRow("end of text") << QByteArray("ARMSCII-X") << QString(QChar(0)) << QByteArray(1, '\0');
        QTest::newRow("Kazakh letters") << QByteArray("KZ-1048") << QString::fromUtf16(u"\u049A\u04D9\u20AC")
                                        << QByteArray("\x8D\xBC\x88");
        QTest::newRow("outside KZ-1048") << QByteArray("KZ-1048") << QString::fromUtf16(u"\u0531") << QByteArray("?");
        QTest::newRow("empty") << QByteArray("CP1251-TM") << QString() << QByteArray();
    }

    void outsideThePage()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, text);
        const DeviceCodec *codec = deviceCodecByName(name);
        QVERIFY(codec);
        QTEST(codec->fromUnicode(text), "bytes");
    }

    void georgianDecodesAround()
    {
        const DeviceCodec *codec = deviceCodecByName("Georgian Codec");
        QCOMPARE(codec->toUnicode("\xCF\xD0\xF0\xF1"), QString::fromUtf16(u"\u00CF\u10D0\u10F0\u00F1"));
        QVERIFY(codec->toUnicode(QByteArray()).isEmpty());
    }

    void standardPages()
    {
        const DeviceCodec *cp1251 = deviceCodecByName("CP1251");
        QVERIFY(cp1251);
        QCOMPARE(cp1251->fromUnicode(QString::fromUtf16(u"\u0410\u044F")), QByteArray("\xC0\xFF"));
        QCOMPARE(cp1251->toUnicode("\xC0\xFF"), QString::fromUtf16(u"\u0410\u044F"));
        // Comparing pointers checks identity: a repeated look-up, like the alias RK1048 below,
        // must return the very same object.
        QCOMPARE(deviceCodecByName("CP1251"), cp1251);
        QVERIFY(deviceCodecByName("ISO 8859-16"));
        QCOMPARE(deviceCodecByName("RK1048"), deviceCodecByName("KZ-1048"));
        // Look-up by name answers null for an unknown page; the fallback to Latin-1 comes with the
        // choice by slot, as unknownNameGivesLatin1 checks.
        QCOMPARE(deviceCodecByName("ISO 8859-12"), nullptr);
        QCOMPARE(latin1DeviceCodec()->fromUnicode(QString::fromUtf16(u"\u00E9")), QByteArray("\xE9"));
    }

    // The standard pages a slot may choose read and write exactly as Qt's
    // codec of the same name: every byte, every UTF-16 unit (unpaired
    // surrogates and characters outside the page among them) and a
    // character beyond the first plane, alone and among others.
    void standardPagesAsTheCodec_data()
    {
        QTest::addColumn<int>("slotPage");
        for (int index = 0; index <= 25; ++index)
            QTest::newRow(qPrintable(codecName(index))) << index;
    }

    void standardPagesAsTheCodec()
    {
        QFETCH(int, slotPage);
        // Bulgaria leaves the choice to the slot's index. A country such as Armenia would give its
        // own page whatever the index.
        const DeviceCodec *codec = deviceCodecFor(Country::Bulgaria, nullptr, slotPage);
        QVERIFY(codec);
        QTextCodec *qt = QTextCodec::codecForName(codec->name());
        if (!qt)
            QSKIP("one of the program's own pages");
        QCOMPARE(codec->toUnicode(allBytes()), qt->toUnicode(allBytes()));
        // In ascending order the surrogates stand unpaired, except that U+DBFF is directly
        // followed by U+DC00 and forms one valid pair with it.
        QString units(0x10000, Qt::Uninitialized);
        for (int u = 0; u < 0x10000; ++u)
            units[u] = QChar(char16_t(u));
        QCOMPARE(codec->fromUnicode(units), qt->fromUnicode(units));
        // The underscores at indices 6 and 9 hold places for lone surrogates, which a literal
        // cannot spell. U+1F600 fills indices 1 and 2, so editing the text before them moves both
        // places.
        QString mixed = QString::fromUtf16(u"A\U0001F600\u0410b\u00E9_c\u20AC_\u0401");
        mixed[6] = QChar(char16_t(0xD800));
        mixed[9] = QChar(char16_t(0xDC00));
        QCOMPARE(codec->fromUnicode(mixed), qt->fromUnicode(mixed));
        // Going unit by unit also splits the pair at indices 1 and 2, so each half is encoded
        // alone.
        for (const QChar ch : mixed)
            QCOMPARE(codec->fromUnicode(QString(ch)), qt->fromUnicode(QString(ch)));
    }

    // A long file is read in pieces cut after a line end only where that
    // gives the same text as the whole: every page a device may use does.
    void lineEnds_data()
    {
        QTest::addColumn<int>("slotPage"); // a slot's code-page index, or -1
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("cut");
        for (int index = 0; index <= 25; ++index)
            QTest::newRow(qPrintable(codecName(index))) << index << QByteArray() << true;
        for (const char *own : {"CP1250-MD", "Georgian Codec", "ARMSCII-X", "CP1251-TM", "KZ-1048"})
            QTest::newRow(own) << -1 << QByteArray(own) << true;
        QTest::newRow("Shift_JIS") << -1 << QByteArray("Shift_JIS") << false;
        // In UTF-16 the byte 0x0A can be half of another character, such as U+010A, so a cut after
        // it may split a unit.
        QTest::newRow("UTF-16") << -1 << QByteArray("UTF-16") << false;
    }

    void lineEnds()
    {
        QFETCH(int, slotPage);
        QFETCH(QByteArray, name);
        QFETCH(bool, cut);
        const DeviceCodec *codec =
            slotPage >= 0 ? deviceCodecFor(Country::Bulgaria, nullptr, slotPage) : deviceCodecByName(name);
        QVERIFY(codec);
        QCOMPARE(codec->lineEndsAreBytes(), cut);
        if (!cut)
            return;
        // Pieces cut after each '\n' decode to the whole text.
        QByteArray bytes;
        // Three rounds make 768 bytes with line ends at offsets 10, 266 and 522. The pieces are
        // then 11, 256 and 256 bytes long, and the 245 bytes left over are added after the loop.
        for (int i = 0; i < 3; ++i)
            bytes += allBytes();
        QString pieces;
        qsizetype from = 0;
        for (qsizetype lf = bytes.indexOf('\n'); lf >= 0; lf = bytes.indexOf('\n', from)) {
            pieces += codec->toUnicode(bytes.mid(from, lf + 1 - from));
            from = lf + 1;
        }
        pieces += codec->toUnicode(bytes.mid(from));
        QCOMPARE(pieces, codec->toUnicode(bytes));
    }

    void choiceBySlots_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QByteArray>("firmver");
        QTest::addColumn<QByteArray>("codec");
        // Slot 1 has code-page index 2 (CP1251), slot 2 index 11 (ISO 8859-2).
        QTest::newRow("Armenia") << 13 << 2 << QByteArray() << QByteArray("ARMSCII-X");
        QTest::newRow("Georgia") << 8 << 0 << QByteArray() << QByteArray("Georgian Codec");
        QTest::newRow("Kazakhstan") << 11 << 0 << QByteArray() << QByteArray("KZ-1048");
        QTest::newRow("Moldova") << 12 << 2 << QByteArray() << QByteArray("CP1250-MD");
        QTest::newRow("Turkmenistan, none selected") << 36 << 0 << QByteArray("255-1.0") << QByteArray("CP1251-TM");
        // Firmware starting with 255 lets the selected slot's index decide. The rows around it
        // show the limits: with nothing selected, or with 255 later in the text, the Turkmen page
        // stays.
        QTest::newRow("Turkmenistan 255") << 36 << 2 << QByteArray("255-1.0") << QByteArray("ISO-8859-2");
        QTest::newRow("Turkmenistan 255 further on") << 36 << 2 << QByteArray("S-255") << QByteArray("CP1251-TM");
        QTest::newRow("Bulgaria, selected slot's index") << 6 << 2 << QByteArray() << QByteArray("ISO-8859-2");
        QTest::newRow("Bulgaria, first slot's index") << 6 << 0 << QByteArray() << QByteArray("windows-1251");
        // Two slots exist, so 5 points past the list and the first slot's index 2 applies, as it
        // does for 0.
        QTest::newRow("selection out of range") << 6 << 5 << QByteArray() << QByteArray("windows-1251");
    }

    void choiceBySlots()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, selected);
        QFETCH(QByteArray, firmver);
        QCOMPARE(deviceCodecForSlots(), nullptr);
        // Both slots share country and firmware, so a row's result can differ between them through
        // the page index alone.
        for (int index : {2, 11}) {
            CDeviceSlot slot;
            slot.model.country = country;
            slot.codePageIndex = index;
            slot.model.ident.firmver = firmver;
            deviceSlots.append(slot);
        }
        currentDeviceSlot = selected;
        const DeviceCodec *codec = deviceCodecForSlots();
        QVERIFY(codec);
        QTEST(codec->name(), "codec");
    }

    // The selection is 0 here, so the single slot decides as the first one. An index whose name
    // matches no page must give the shared Latin-1 codec, not null.
    void unknownNameGivesLatin1()
    {
        CDeviceSlot slot;
        slot.model.country = Country::Bulgaria;
        slot.codePageIndex = 21; // "ISO 8859-12" names no code page
        deviceSlots.append(slot);
        QCOMPARE(deviceCodecForSlots(), latin1DeviceCodec());
        deviceSlots[0].codePageIndex = 0; // "System"
        QVERIFY(deviceCodecForSlots());
    }
};

// The class is local to this source file, so other code gets it as a plain QObject. It has no
// parent, which leaves its lifetime to the caller.
QObject *newDeviceCodecTest()
{
    return new DeviceCodecTest;
}

#include "tst_devicecodec.moc"
