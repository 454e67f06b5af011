/*
 * Checks how a device's answers become readable: the text of an error code, the captions and
 * states of the status bits, status bytes parsed from a string, and the error text inside an
 * answer. Most tests are pairs, where a slot ending in _data fills a table and the slot of the
 * same name reads a row and compares. Rows that depend on a device carry a model and a flag, which
 * decides whether the function gets a pointer to the model or a null pointer, meaning no selected
 * slot. The tests share no state, so each can run alone.
 */
#include <QtTest>

#include "catalogue/devicecontext.h"
#include "catalogue/deviceslot.h"
#include "catalogue/ecrfirmpars.h"
#include "link/deviceerror.h"
#include "link/devstatus.h"
#include "link/statusbits.h"
#include "testsupport/fetchcountry.h"

namespace {

// Builds a model from the five values the tests vary. The other constructor arguments are the same
// for every model built here, so two rows with different results can differ only in these five.
CEcrFirmPars model(int modelType, int variant, int country, int checksumKind = 0,
                   const QString &name = QStringLiteral("Test model"))
{
    return CEcrFirmPars(modelType, variant, country, name, 90, 0, true, 0, QRegularExpression(), QString(),
                        ChecksumKind(checksumKind), QString());
}

// fromHex skips characters that are no hexadecimal digits, so a slip in a literal gives other or
// fewer bytes and no error. A full status is twelve digits.
QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

} // namespace

// QTest stores the cells of a table by metatype, so the type is declared before addColumn and
// QFETCH use it. The macro has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(CEcrFirmPars)

class TestDevStatusTexts : public QObject
{
    Q_OBJECT
private slots:
    // An expected text is two line breaks and the English text. For a model of type 0 in country 9
    // a short Romanian text with a leading dash can come before them. The cells of a row must
    // follow the order in which the columns are added.
    void errorText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<CEcrFirmPars>("selectedModel");
        QTest::addColumn<QString>("text");

        const CEcrFirmPars none;
        const CEcrFirmPars roType0 = model(0, 0, 9);
        const CEcrFirmPars roType1 = model(1, 0, 9);
        // The rotating rows need more than type 9: kzPlain differs from kzRotating only in its
        // checksum kind, 0 instead of 1, and bgType9 has kind 1 but a country where codes are not
        // rotated.
        const CEcrFirmPars kzRotating = model(9, 0, 11, 1);
        const CEcrFirmPars kzPlain = model(9, 0, 11, 0);
        const CEcrFirmPars etRotating = model(9, 0, 20, 1);
        const CEcrFirmPars bgType9 = model(9, 0, 6, 1);
        const CEcrFirmPars costaRica = model(3, 0, 41);
        const CEcrFirmPars ondrik = model(3, 0, 46);
        const CEcrFirmPars bulgaria = model(3, 0, 6);
        const QString fmFull = QStringLiteral("\n\nFiscal memory is full");
        const QString error = QStringLiteral("\n\nError");

        // Code 0 gives an empty string, without even the two line breaks, and neither the Romanian
        // short texts nor the rotation may change that.
        QTest::newRow("0 without slot") << 0 << false << none << QString();
        QTest::newRow("0 Romanian type 0") << 0 << true << roType0 << QString();
        QTest::newRow("0 rotating model") << 0 << true << kzRotating << QString();
        QTest::newRow("30 without slot") << 30 << false << none << fmFull;
        QTest::newRow("30 Romanian type 0") << 30 << true << roType0 << " - MF PLINA" + fmFull;
        // The country alone does not bring the Romanian text: type 1 in the same country 9 gets
        // the English one only.
        QTest::newRow("30 Romanian type 1") << 30 << true << roType1 << fmFull;
        QTest::newRow("17 shares Error") << 17 << false << none << error;
        QTest::newRow("150 shares Error") << 150 << false << none << error;
        // Codes above 200 or below 0 have no place in the table and must fall back to the Error
        // text. The Romanian model adds nothing in front of it.
        QTest::newRow("201 beyond the table") << 201 << false << none << error;
        QTest::newRow("201 Romanian type 0") << 201 << true << roType0 << error;
        QTest::newRow("negative") << -3 << false << none << error;
        QTest::newRow("negative Romanian type 0") << -3 << true << roType0 << error;
        QTest::newRow("200") << 200 << false << none << QStringLiteral("\n\nNo paper");
        QTest::newRow("200 Romanian type 0") << 200 << true << roType0 << QStringLiteral(" - Lipsa hartie\n\nNo paper");
        QTest::newRow("127 last text") << 127 << false << none << QStringLiteral("\n\nSD Card Empty");
        QTest::newRow("128 first of the Error block") << 128 << false << none << error;
        // Both blanks after the first word belong to the expected text. The comparison is exact,
        // so tidying them here would make the row fail.
        QTest::newRow("24 keeps its double blank")
            << 24 << false << none << QStringLiteral("\n\nAttempt  to make deep void to non-existing transaction");
        QTest::newRow("7 Romanian") << 7 << true << roType0
                                    << QStringLiteral(
                                           " - OPER.INTERZISA\n\nYou are not authorized for choosen operation");
        QTest::newRow("22 Romanian") << 22 << true << roType0
                                     << QStringLiteral(
                                            " - OPER.INTERZISA\n\nOperation mark-up or discount is forbidden");
        QTest::newRow("25 Romanian") << 25 << true << roType0
                                     << QStringLiteral(
                                            " - OPERATIE GRESITA\n\nAttempt to make payment before receipt is opened");
        QTest::newRow("11 Romanian") << 11 << true << roType0
                                     << QStringLiteral(
                                            " - MULTE PUNCTE.\n\nMore than one decimal point has been entered");
        QTest::newRow("15 Romanian")
            << 15 << true << roType0
            << QStringLiteral(" - MULTE PUNCTE\n\nToo many symbols after the decimal point than acceptable");
        QTest::newRow("41 Romanian") << 41 << true << roType0
                                     << QStringLiteral(" - CODBARE INCORECT)\n\nIncorrect barcode (wrong control sum)");
        // Without a short text the dash is left out as well, so the result begins directly with
        // the line breaks.
        QTest::newRow("Romanian without short text")
            << 2 << true << roType0 << QStringLiteral("\n\nIncorrect Tax Link");
        // A rotating model has its code mapped to another before the text is looked up: 99 gives
        // the text of 30, and 30 that of 113. Using both rows also catches a mapping that runs the
        // wrong way.
        QTest::newRow("Kazakh rotating 99 reads 30") << 99 << true << kzRotating << fmFull;
        QTest::newRow("Kazakh rotating 30 reads 113")
            << 30 << true << kzRotating << QStringLiteral("\n\nTerminal Server Incorrect Data");
        QTest::newRow("Kazakh CRC-less 30") << 30 << true << kzPlain << fmFull;
        QTest::newRow("Ethiopian rotating 99") << 99 << true << etRotating << fmFull;
        QTest::newRow("Bulgarian type 9 does not rotate") << 30 << true << bgType9 << fmFull;
        // The texts of 75, 76 and 79 depend on the country. With no slot there is no country to go
        // by, so 75 reads Error and 79 gets its general text.
        QTest::newRow("75 Costa Rica") << 75 << true << costaRica << QStringLiteral("\n\nAnnual service");
        QTest::newRow("75 Bulgaria") << 75 << true << bulgaria << error;
        QTest::newRow("75 without slot") << 75 << false << none << error;
        QTest::newRow("76 Ethiopia Ondrik") << 76 << true << ondrik << QStringLiteral("\n\nNo SIM card");
        QTest::newRow("76 Bulgaria") << 76 << true << bulgaria << QStringLiteral("\n\nNeed server info");
        QTest::newRow("79 Ethiopia") << 79 << true << model(3, 0, 20) << QStringLiteral("\n\nSend server data");
        QTest::newRow("79 without slot") << 79 << false << none << QStringLiteral("\n\nDaily report same date");
    }
    void errorText()
    {
        QFETCH(int, code);
        QFETCH(bool, selected);
        QFETCH(CEcrFirmPars, selectedModel);
        QFETCH(QString, text);
        QCOMPARE(deviceErrorText(code, selected ? &selectedModel : nullptr), text);
    }

    // Every code of the table that is not "Error" keeps a text of its own.
    void errorTextCoverage()
    {
        // Code 0 is left out because its empty string would fail the check for leading line
        // breaks. The count guards the table as a whole: 101 own texts leave 99 of the 200 codes
        // reading Error, so a row lost or added by mistake shows up here.
        int ownTexts = 0;
        for (int code = 1; code <= 200; ++code) {
            const QString text = deviceErrorText(code, nullptr);
            QVERIFY2(text.startsWith(QLatin1String("\n\n")) && text.size() > 2, qPrintable(QString::number(code)));
            if (text != QLatin1String("\n\nError"))
                ++ownTexts;
        }
        // 102 codes have a row; code 75 reads "Error" outside Costa Rica and Ethiopia.
        QCOMPARE(ownTexts, 101);
    }

    // Goes the whole way from a slot list and a current number to the text. Slots are counted from
    // 1: with one slot in the list, 1 finds the Romanian model, while 0, 2 and -1 find none and
    // give the plain text.
    void errorTextOfSelectedSlot()
    {
        QList<CDeviceSlot> slotList;
        CDeviceSlot slot;
        slot.model = model(0, 0, 9);
        slotList.append(slot);
        const QString romanian = QStringLiteral(" - MF PLINA\n\nFiscal memory is full");
        const QString plain = QStringLiteral("\n\nFiscal memory is full");
        // The temporary context lives until deviceErrorText has returned, so the model pointer
        // taken from it is still good during the call.
        const auto textOn = [&](int current) {
            return deviceErrorText(30, deviceContextOf(slotList, current, DeviceContext()).model);
        };
        QCOMPARE(textOn(1), romanian);
        QCOMPARE(textOn(0), plain);
        QCOMPARE(textOn(2), plain);
        QCOMPARE(textOn(-1), plain);
    }

    // Rows are named byte.bit, so 2.4 is bit 4 of status byte 2. The country has a column of its
    // own because it can change a caption with no slot selected, as country 11 does for 0.6.
    void caption_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<CEcrFirmPars>("selectedModel");
        QTest::addColumn<QString>("caption");

        const CEcrFirmPars none;
        const CEcrFirmPars wq40 = model(2, 0, 9, 0, QStringLiteral("WQ40-HV"));
        // Same type and country as wq40, but with a second line in the name, to show that a match
        // on the first line is not enough.
        const CEcrFirmPars wq40Other = model(2, 0, 9, 0, QStringLiteral("WQ40-HV\nWQ40"));
        const CEcrFirmPars bgVariant1 = model(3, 1, 6);
        const CEcrFirmPars bgVariant0 = model(3, 0, 6);

        QTest::newRow("0.6 common") << 0 << 6 << 7 << false << none << "Not Used";
        QTest::newRow("0.5") << 0 << 5 << 7 << false << none << "Common Error 0,1,2";
        QTest::newRow("0.0") << 0 << 0 << 7 << false << none << "Syntax Error";
        QTest::newRow("1.6") << 1 << 6 << 7 << false << none << "Wrong Password";
        QTest::newRow("1.2") << 1 << 2 << 7 << false << none << "Zeroed Memory";
        QTest::newRow("2.4") << 2 << 4 << 7 << false << none << "Running out of Paper (JT)";
        QTest::newRow("2.0") << 2 << 0 << 7 << false << none << "Out of Paper";
        QTest::newRow("4.4") << 4 << 4 << 7 << false << none << "FM is full";
        QTest::newRow("4.0") << 4 << 0 << 7 << false << none << "Error writing in FM";
        QTest::newRow("5.6") << 5 << 6 << 7 << false << none << "Session for transfer data was opened";
        QTest::newRow("5.3") << 5 << 3 << 7 << false << none << "Device is Fiscalized";
        QTest::newRow("5.0") << 5 << 0 << 7 << false << none << "FM Overflow";
        // Byte 3 carries the error code and bit 7 is no flag, so asking for either must give an
        // empty caption and not a neighbour's.
        QTest::newRow("byte 3 has none") << 3 << 0 << 7 << false << none << QString();
        QTest::newRow("bit 7 has none") << 0 << 7 << 7 << false << none << QString();
        QTest::newRow("Kazakhstan 0.6") << 0 << 6 << 11 << false << none << "Language (Off-Russian/On-Kazakh)";
        QTest::newRow("WQ40 0.6") << 0 << 6 << 9 << true << wq40 << "Blocked at 24H";
        QTest::newRow("WQ40 1.3") << 1 << 3 << 9 << true << wq40 << "Non Zero Daily Report";
        QTest::newRow("WQ40 1.4") << 1 << 4 << 9 << true << wq40 << "Non Zero Operators Report";
        QTest::newRow("WQ40 1.5 stays") << 1 << 5 << 9 << true << wq40 << "Cutter Error";
        QTest::newRow("WQ40 name must match whole") << 0 << 6 << 9 << true << wq40Other << "Not Used";
        QTest::newRow("WQ40 needs type 2")
            << 0 << 6 << 9 << true << model(0, 0, 9, 0, QStringLiteral("WQ40-HV")) << "Not Used";
        QTest::newRow("WQ40 needs a selected slot") << 0 << 6 << 9 << false << none << "Not Used";
        // Within country 6 the variant decides the caption of 1.3, while 4.6 reads the same for
        // variant 1 and with no slot at all.
        QTest::newRow("Bulgaria variant 1 1.3") << 1 << 3 << 6 << true << bgVariant1 << "EJT Changed";
        QTest::newRow("Bulgaria variant 1 4.6") << 4 << 6 << 6 << true << bgVariant1 << "Temporary De-registration";
        QTest::newRow("Bulgaria variant 0 1.3") << 1 << 3 << 6 << true << bgVariant0 << "Reserved";
        QTest::newRow("Bulgaria no slot 4.6") << 4 << 6 << 6 << false << none << "Temporary De-registration";
        QTest::newRow("Ethiopia Ondrik 2.2") << 2 << 2 << 46 << false << none << "Overflow EJT";
        QTest::newRow("Ethiopia Ondrik 2.4") << 2 << 4 << 46 << false << none << "EJT is near Full";
        QTest::newRow("Ethiopia 2.2") << 2 << 2 << 20 << false << none << "Out of Paper (JT)";
    }
    void caption()
    {
        QFETCH(int, byte);
        QFETCH(int, bit);
        // The column holds an int and the tested function takes a Country. QFETCH accepts only the
        // exact type of the column, so a helper does the fetching.
        const Country country = fetchedCountry("country");
        QFETCH(bool, selected);
        QFETCH(CEcrFirmPars, selectedModel);
        QFETCH(QString, caption);
        QCOMPARE(statusFlagCaption(byte, bit, country, selected ? &selectedModel : nullptr), caption);
    }

    // In the first row 0x88 lights 0.3, 0xC0 lights 2.6 and 0xB0 lights 5.5 and 5.4; bit 7, set in
    // each byte, lights nothing. The names in lit must stand in decoding order, bit 6 first,
    // because the lists are compared place by place.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("lacksFiscalization");

        QTest::newRow("typical") << hex("8880C08080B0") << QStringList{"0.3", "2.6", "5.5", "5.4"} << 0 << true;
        QTest::newRow("fiscalized") << hex("808080808088") << QStringList{"5.3"} << 0 << false;
        // The code is the lower seven bits of byte 3: 0x9E without bit 7 is 0x1E, which is 30.
        QTest::newRow("error code 30") << hex("A080809E8080") << QStringList{"0.5"} << 30 << true;
        QTest::newRow("bit 7 of byte 3 is no code") << hex("808080FF8080") << QStringList() << 127 << true;
        // Bytes beyond the end count as zero. Here bytes 3 to 5 are absent, so the code is 0, no
        // flag of theirs is lit and 5.3 reads as clear, which means not fiscalized.
        QTest::newRow("three bytes") << hex("FFC181") << QStringList{"0.6", "0.5", "0.4", "0.3", "0.2",
                                                                     "0.1", "0.0", "1.6", "1.0", "2.0"}
                                     << 0 << true;
        QTest::newRow("empty") << QByteArray() << QStringList() << 0 << true;
    }
    void decode()
    {
        QFETCH(QByteArray, status);
        QFETCH(QStringList, lit);
        QFETCH(int, code);
        QFETCH(bool, lacksFiscalization);

        const QList<StatusFlag> flags = decodeStatusFlags(status, Country::Macedonia, nullptr);
        // Five bytes with seven flags each make 35, as byte 3 has none. The number stays the same
        // for a short or empty status.
        QCOMPARE(flags.size(), 35);
        QStringList set;
        for (const StatusFlag &flag : flags) {
            QCOMPARE(flag.caption, statusFlagCaption(flag.byte, flag.bit, Country::Macedonia, nullptr));
            if (flag.set)
                set << QStringLiteral("%1.%2").arg(flag.byte).arg(flag.bit);
        }
        QCOMPARE(set, lit);
        QCOMPARE(statusErrorCode(status), code);
        // The variable made by QFETCH hides the function of the same name, hence the leading
        // colons.
        QCOMPARE(::lacksFiscalization(status), lacksFiscalization);
    }

    // The layout order: byte by byte, bit 6 at the top.
    void decodeOrder()
    {
        const QList<StatusFlag> flags = decodeStatusFlags(QByteArray(), Country::Macedonia, nullptr);
        QCOMPARE(flags.first().byte, 0);
        QCOMPARE(flags.first().bit, 6);
        QCOMPARE(flags.at(6).bit, 0);
        // Bytes 0, 1 and 2 fill places 0 to 20. Byte 3 is passed over, so place 21 is bit 6 of
        // byte 4.
        QCOMPARE(flags.at(21).byte, 4);
        QCOMPARE(flags.last().byte, 5);
        QCOMPARE(flags.last().bit, 0);
    }

    void parseText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("status");

        const QByteArray typical = hex("8880C08080B0");
        QTest::newRow("bracketed") << "[8880C08080B0]" << true << typical;
        QTest::newRow("bare") << "8880C08080B0" << true << typical;
        QTest::newRow("lower case") << "8880c08080b0" << true << typical;
        // A lone closing bracket simply ends the digits and is accepted. A lone opening one, or a
        // pair in the wrong order, makes the parse fail.
        QTest::newRow("closing bracket only") << "8880C08080B0]" << true << typical;
        QTest::newRow("inside a result text")
            << " Operation failed: Status [A08081808080]" << true << hex("A08081808080");
        QTest::newRow("eleven digits") << "8880C08080B" << false << QByteArray();
        QTest::newRow("brackets reversed") << "]8880C08080B0[" << false << QByteArray();
        QTest::newRow("opening bracket only") << "[8880C08080B0" << false << QByteArray();
        QTest::newRow("not trimmed") << " 8880C08080B0 " << false << QByteArray();
        QTest::newRow("empty") << "" << false << QByteArray();
        // Twelve characters are enough for success. A pair that is no number, such as ZZ or -1,
        // becomes a zero byte, so the bytes after it keep their places.
        QTest::newRow("pair that is no number") << "88ZZC08080B0" << true << hex("8800C08080B0");
        QTest::newRow("signed pair is no number") << "[88-1C08080B0]" << true << hex("8800C08080B0");
    }
    void parseText()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QByteArray, status);
        // A recognizable start value shows that a failed parse leaves the output alone; an empty
        // one could not be told from an output that was cleared.
        QByteArray parsed = "untouched";
        QCOMPARE(parseStatusText(text, &parsed), ok);
        QCOMPARE(parsed, ok ? status : QByteArray("untouched"));
    }

    // An answer is the code, a comma and the text. A matching answer with nothing after the comma
    // gives an empty array, while another code or a missing comma gives a null one.
    void answerText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("key and text") << 30 << QByteArray("30,FM full") << QByteArray("FM full");
        // The explicit length 15 covers ten characters, the zero byte and four more. Without it
        // the array would end at the zero and the row would test nothing new.
        QTest::newRow("up to a zero byte") << 30 << QByteArray("30,FM full\0junk", 15) << QByteArray("FM full");
        QTest::newRow("empty text") << 30 << QByteArray("30,") << QByteArray("");
        QTest::newRow("other code") << 30 << QByteArray("31,FM") << QByteArray();
        QTest::newRow("no comma") << 30 << QByteArray("30") << QByteArray();
        QTest::newRow("empty answer") << 5 << QByteArray() << QByteArray();
    }
    void answerText()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, text);
        const QByteArray found = errorTextInAnswer(code, answer);
        // QCOMPARE takes a null and an empty array as equal, so the difference between no text and
        // an empty text needs this check of its own.
        QCOMPARE(found.isNull(), text.isNull());
        QCOMPARE(found, text);
    }
};

QTEST_APPLESS_MAIN(TestDevStatusTexts)
#include "tst_devstatustexts.moc"
