// How each country's reader writes a journal into its file, byte for byte:
// the short format's kept lines and layout, the Romanian header before the
// dashes, the extended text with its mark when unstructured, the Baltic
// lines as the device's bytes; the same file however the pieces come.

#include "journal/journaltext.h"

#include "catalogue/devicecodec.h"
#include "link/resultcodes.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace jrn;

namespace {

// The UTF-8 byte order mark. The short, extended and UTF-8 files are expected to start with it,
// the Baltic ones are not.
const QByteArray bom("\xEF\xBB\xBF");

using MakeFormat = std::function<std::unique_ptr<JournalFormat>()>;

// The returned function keeps only the codec's pointer, so the codec has to outlive every format
// that decodes with it.
TextDecoder cp1251()
{
    const DeviceCodec *codec = deviceCodecByName("windows-1251");
    return [codec](const QByteArray &b) { return codec->toUnicode(b); };
}

// The file a format makes of the text, fed in pieces of `piece` bytes (0: whole).
QByteArray written(const MakeFormat &make, const QByteArray &text, int piece, const QString &mark = QString())
{
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.txt");
    JournalFile file(path, 0);
    file.setFormat(make());
    // With piece 0 the step is the whole length, giving one write. With 7, a 20-byte text goes in
    // as 7, 7 and 6 bytes, as mid() stops at the end.
    const int step = piece > 0 ? piece : int(qMax<qsizetype>(1, text.size()));
    for (qsizetype at = 0; at < text.size(); at += step)
        file.write(text.mid(at, step));
    if (file.finish(mark) != ResultOk)
        return QByteArray("(no file)");
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

ShortLayout general(int width)
{
    ShortLayout l;
    l.lineWidth = width;
    return l;
}

// Starts from the Romanian layout and changes two values. The sample text has a line of seven
// dashes, so 5 finds it, 32 does not, and 0 does not look.
ShortLayout romanian(int width, int dashes)
{
    ShortLayout l = shortLayoutRomania();
    l.lineWidth = width;
    l.dashesBefore = dashes;
    return l;
}

} // namespace

// Lets QTest store the factory in a column and QFETCH read it back. It has to stand outside any
// namespace and before its first use.
Q_DECLARE_METATYPE(MakeFormat)

class TestJournalText : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void markAtTheEnd();
};

void TestJournalText::formats_data()
{
    QTest::addColumn<MakeFormat>("make");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    // Three lines here must vanish: the marker at the fourth position instead of the third, the S
    // line, and the last line, which has no line end.
    const QByteArray tagged = " D\t0000012 05.03.2024 10:00:00\t65\r\n"
                              "001N   \xCC\xEB\xFF\xEA\xEE\r\n"
                              "002T   TOTAL 5.00\r\n"
                              "003B   THANK YOU \r\n"
                              "0004N  MARKER AT FOUR\r\n"
                              " S\tBREAD\t1.000\t1.50\r\n"
                              "005N   NO LINE END";
    // At width 20 the B line is spread and padded to exactly 20 characters, the T line stays at
    // its 10, and the longer document line is neither cut nor filled.
    QTest::newRow("short: documents laid out, N T B kept, others not")
        << MakeFormat([] { return shortText(general(20), cp1251()); }) << tagged
        << bom + "=== Bon 0000012 05.03.2024 10:00:00\t65 \r\n" + QString::fromUtf8("Мляко\r\n").toUtf8()
            + "TOTAL 5.00\r\nTHANK  YOU          \r\n";
    // "=== Bon 0000012 " takes 16 characters, so eight = signs fill the line to 24.
    QTest::newRow("short: a short document line padded with =")
        << MakeFormat([] { return shortText(general(24), cp1251()); }) << QByteArray(" D\t0000012\r\n")
        << bom + "=== Bon 0000012 ========\r\n";

    const QByteArray romanianText = " N\tQUORIN LEDVAR SRL\r\n"
                                    "-------\n"
                                    " D\t0000001 05.03.2024 10:00:00\t65\r\n"
                                    " N\tLINE\r\n"
                                    " B\tBYE \r\n";
    QTest::newRow("Romania, edition 1: nothing before the dashes, no document lines")
        << MakeFormat([] { return shortText(romanian(10, 5), cp1251()); }) << romanianText
        << bom + "LINE\r\nBYE       \r\n";
    QTest::newRow("Romania: no dashes looked for")
        << MakeFormat([] { return shortText(romanian(10, 0), cp1251()); }) << romanianText
        << bom + "QUORIN LEDVAR SRL\r\nLINE\r\nBYE       \r\n";
    // Gives the same file as 0 does: if the dashes are never found, the heading line stays.
    QTest::newRow("Romania, edition 1: no dashes, nothing removed")
        << MakeFormat([] { return shortText(romanian(10, 32), cp1251()); }) << romanianText
        << bom + "QUORIN LEDVAR SRL\r\nLINE\r\nBYE       \r\n";

    // Unlike the short format, this one keeps the text after the last line end.
    QTest::newRow("extended: structured text whole, into UTF-8")
        << MakeFormat([] { return extendedText(cp1251(), {QStringLiteral("D\t")}, QStringLiteral("Doc1_to_5")); })
        << QByteArray(" D\t1\r\nN \xC0\r\nrest without end")
        << bom + QString::fromUtf8(" D\t1\r\nN А\r\nrest without end").toUtf8();
    // No line has a D and TAB, so the mark goes in front with the range name it was given. The
    // mark ends in a bare \n, while the journal's own \r\n stays.
    QTest::newRow("extended: unstructured text names its range first") << MakeFormat([] {
        return extendedText(cp1251(), {QStringLiteral("D\t")}, QStringLiteral("Doc1_to_5"));
    }) << QByteArray("001N   TEXT\r\n") << bom + "===ERRORS_IN_DATA_FORMAT_STRUCTURE_FOR_Doc1_to_5===\n001N   TEXT\r\n";
    QTest::newRow("extended, Macedonia: total lines are structure too") << MakeFormat([] {
        return extendedText(cp1251(), {QStringLiteral("D\t"), QStringLiteral("T\t")}, QStringLiteral("x"));
    }) << QByteArray(" T\t5.00\r\n") << bom + " T\t5.00\r\n";

    // The first document line only opens the output and is not written itself; the second one is.
    // The XX line has no TAB at position 2 and is dropped, and byte E4 passes unchanged.
    QTest::newRow("Baltic: after the first document line, TAB at 2, device bytes")
        << MakeFormat([] { return balticText(deviceCodecByName("windows-1257")); })
        << QByteArray(" N\tBEFORE\r\n D\t0000001 x\r\n N\tA\xE4\r\n XX\r\n D\t0000002\r\n")
        << QByteArray("A\xE4\r\n0000002\r\n");
}

// Whole, in lines, or byte by byte: the same file.
void TestJournalText::formats()
{
    QFETCH(MakeFormat, make);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    // Pieces of one byte split every \r\n and every tag, and pieces of seven cut lines at changing
    // places, so the format must carry unfinished lines over between writes.
    QCOMPARE(written(make, text, 0), expected);
    QCOMPARE(written(make, text, 1), expected);
    QCOMPARE(written(make, text, 7), expected);
}

// A kept stopped read ends with the mark, in the file's own code page.
void TestJournalText::markAtTheEnd()
{
    const QByteArray lines = " D\t0000001\r\n N\tA\r\n";
    QCOMPARE(written([] { return balticText(deviceCodecByName("windows-1257")); }, lines, 0, stoppedMark()),
             QByteArray("A\r\n\n\nReading EJT from device stopped.!!!\n"));
    // The mark's own lines end in \n in both formats, and the UTF-8 file still begins with its
    // byte order mark.
    QCOMPARE(written([] { return utf8Text(nullptr); }, "N   A\r\n", 0, stoppedMark()),
             bom + "N   A\r\n\n\nReading EJT from device stopped.!!!\n");
    // Nothing of the journal came: no file, mark or not.
    QCOMPARE(written([] { return balticText(nullptr); }, " N\tBEFORE\r\n", 0, stoppedMark()), QByteArray("(no file)"));
}

QTEST_MAIN(TestJournalText)
#include "tst_journaltext.moc"
