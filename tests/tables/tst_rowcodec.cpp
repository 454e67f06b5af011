// The codec frame: cutting helpers, counting, the elapsed-time suffix and the
// result cell, the latter through the real link against the emulated device.
#include "tests/tables/codecfixture.h"

#include "tables/paramcodecs.h"

using namespace tbl;

// Qt Test runs the private slots; a slot ending in _data fills the table first, and the slot
// without that ending then runs once per row. QTEST compares a value with the column named in
// quotes.
class TestRowCodec : public QObject
{
    Q_OBJECT
private slots:
    void takeToken_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("keepEmpty");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("field") << QByteArray("12,AB") << false << true << QByteArray("12") << QByteArray("AB");
        // An empty field returns false, but out is still overwritten and the comma is gone, so the
        // next call starts at AB.
        QTest::newRow("empty field consumes the comma")
            << QByteArray(",AB") << false << false << QByteArray() << QByteArray("AB");
        // Without a comma nothing moves: out keeps the "old" it was preset with and the source
        // stays whole.
        QTest::newRow("no separator") << QByteArray("12AB") << false << false << QByteArray("old")
                                      << QByteArray("12AB");
        // keepEmpty also decides about trimming: with it " 7 " stays as cut, without it the same
        // input gives "7".
        QTest::newRow("keep blanks") << QByteArray(" 7 ,x") << true << true << QByteArray(" 7 ") << QByteArray("x");
        QTest::newRow("trimmed") << QByteArray(" 7 ,x") << false << true << QByteArray("7") << QByteArray("x");
    }
    void takeToken()
    {
        QFETCH(QByteArray, source);
        QFETCH(bool, keepEmpty);
        QByteArray out = "old";
        // The call shortens source and writes out in place, so it has to come before the two
        // comparisons below.
        QTEST(tbl::takeToken(source, ',', out, keepEmpty), "result");
        QTEST(out, "out");
        QTEST(source, "rest");
    }

    void textHelpers()
    {
        QCOMPARE(printablePart("AB\tC"), QByteArray("AB"));
        // Bytes above 0x7F count as printable. The literal is in two pieces because \xC0A would be
        // read as one hex escape.
        QCOMPARE(printablePart("\xC0"
                               "A"),
                 QByteArray("\xC0"
                            "A"));
        QByteArray blanks = "   ";
        // Trimming happens in place even when the answer is false, so the blanks are gone
        // afterwards.
        QVERIFY(!trimNonEmpty(blanks));
        QVERIFY(blanks.isEmpty());
        QByteArray padded = "\t x \r\n";
        QVERIFY(trimNonEmpty(padded));
        QCOMPARE(padded, QByteArray("x"));
        // The explicit length 5 keeps the bytes behind the NUL; without it the array would end at
        // "ab" and the cut would go untested.
        QCOMPARE(beforeNul(QByteArray("ab\0cd", 5)), QByteArray("ab"));
    }

    void countError_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("added");
        QTest::newRow("link failure") << 200 << 0;
        QTest::newRow("user break") << 201 << 0;
        QTest::newRow("port removed") << 215 << 0;
        QTest::newRow("device error") << 204 << 1;
        QTest::newRow("parse") << 202 << 1;
        // countError adds one for 0 as well, while countResult(0) in the test body leaves the
        // count alone, so a result that may be a success belongs in countResult.
        QTest::newRow("zero counts too") << 0 << 1;
    }
    void countError()
    {
        QFETCH(int, result);
        RowCodecs c;
        // Starting from 3 shows that the count is raised by one and not set to one.
        c.errorCount = 3;
        c.countError(result);
        QTEST(c.errorCount - 3, "added");
        c.errorCount = 0;
        c.countResult(0);
        QCOMPARE(c.errorCount, 0);
    }

    void elapsedText()
    {
        // The suffix begins at exactly 5000 ms; below that the text is empty, without even the
        // line break.
        QCOMPARE(RowCodecs::elapsedText(4999), QString());
        QCOMPARE(RowCodecs::elapsedText(5000), QStringLiteral("\n5 seconds passed."));
        // A default-constructed timer was never started and has no valid elapsed time, so it gives
        // no text.
        QCOMPARE(RowCodecs::elapsedText(QElapsedTimer()), QString());
    }

    // The codecs keep the document's label lists, not copies of them.
    void labelsAreTheDocuments()
    {
        doc::LabelLists lists;
        lists.unitLabels = QStringList({"1 - kg"});
        RowCodecs c(&lists);
        QCOMPARE(c.unitLabels, QStringList({"1 - kg"}));
        // Writing through the codecs changes the document's list, which is why the lists must
        // outlive the codecs.
        c.additionalTaxLabels.append("1 - Tourist tax");
        c.stationLabels.clear();
        QCOMPARE(lists.additionalTaxLabels, QStringList({"1 - Tourist tax"}));
        // With no lists passed in, the label references point at the codecs' own labels member.
        RowCodecs own;
        own.unitLabels.append("x");
        QCOMPARE(own.labels.unitLabels, QStringList({"x"}));
    }

    void contextWithoutSource()
    {
        // Without the shell's device the codecs see none: they return 249.
        RowCodecs codecs;
        const DeviceContext c = codecs.context();
        QVERIFY(!c.hasDevice());
        QCOMPARE(c.modelType(), -1);
        QCOMPARE(c.country, Country::None);
    }

    void codePageBothWays()
    {
        DeviceContext c;
        c.codec = deviceCodecByName("windows-1251");
        QVERIFY(c.codec);
        QCOMPARE(c.encode(QStringLiteral("Хляб")), QByteArray("\xD5\xEB\xFF\xE1"));
        // Length 9 is four letters, the NUL and "junk"; decoding stops at the NUL.
        QCOMPARE(c.decode(QByteArray("\xD5\xEB\xFF\xE1\0junk", 9)), QStringLiteral("Хляб"));
        c.codec = nullptr;
        // Without a codec the byte E9 is taken as Latin-1, which gives é.
        QCOMPARE(c.decode("\xE9"), QStringLiteral("é"));
    }

    // No current device: 249, the result cell untouched, nothing on the wire.
    void noDeviceSendsNothing()
    {
        fixture::Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        // Cleared after a successful connect, so the 249 comes from the missing device and not
        // from a closed link.
        d.hasDevice = false;
        auto &t = d.show(doc::DocTable::Params, {fixture::row(doc::DocTable::Params, {"2", "", "", "4", "", "old"})});
        QCOMPARE(int(readParamsRow(d.codecs, *d.session, 2, true, 0)), 249);
        QCOMPARE(int(progParamsRow(d.codecs, *d.session, 0)), 249);
        QCOMPARE(t.cell(0, 5), QStringLiteral("old"));
        QVERIFY(d.requests().isEmpty());
        QCOMPARE(d.codecs.errorCount, 0);
    }

    void transferSession_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("keepNotAllowed");
        QTest::addColumn<int>("result");
        QTest::newRow("free records") << QByteArray("120") << false << false << 0;
        QTest::newRow("no free record") << QByteArray("0") << false << false << 221;
        // Text that is no number ends like a count of zero, with 221; a refusal by the device has
        // its own result, 222.
        QTest::newRow("not a number") << QByteArray("x") << false << false << 221;
        QTest::newRow("refused") << QByteArray() << true << false << 222;
    }
    void transferSession()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, refused);
        QFETCH(bool, keepNotAllowed);
        fixture::Device d(Country::Poland);
        QVERIFY(d.connect());
        d.answer(181, answer, refused ? fixture::deviceErrorStatus(5) : QByteArray());
        QTEST(int(RowCodecs::openTransferSession(*d.session, "S", keepNotAllowed)), "result");
        const QList<fixture::Request> sent = d.requests();
        // One request goes out in each case, so a refused one is not repeated.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().command, 181);
        QCOMPARE(sent.first().data, QByteArray("S"));
    }
};

QTEST_GUILESS_MAIN(TestRowCodec)
#include "tst_rowcodec.moc"
