// The lines of long reports: every line reads back as it was made, whatever
// its texts, through moves between lists, edits and clears, and a report
// outlives the parser that made it.
#include "fmimagebuilder.h"
#include "testclasses.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/devicetime.h"
#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmhex.h"
#include "fiscalmemory/fmreportmemory.h"

#include <QTest>

#include <limits>

namespace {
FmReportLine line(const QString &name, const QString &label, const QString &value, int tag2 = -1,
                  const QDateTime &date = QDateTime())
{
    FmReportLine l(name, label, value);
    l.tag2 = tag2;
    l.date = date;
    return l;
}

// The parser's road of record dates, for a date read without a record.
class DateParser : public CFmHelper
{
public:
    using CFmHelper::CFmHelper;
    using CFmHelper::readFmDate;
};

// A four-byte date as stored: little-endian seconds.
QString fourByteDate(const QDateTime &at)
{
    const quint32 seconds = quint32(at.toSecsSinceEpoch());
    QString hex;
    for (int i = 0; i < 4; ++i)
        hex += QStringLiteral("%1").arg((seconds >> (8 * i)) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return hex;
}

FmReportLines numbered(const char *name, int count, const FmReportLines *sharing = nullptr)
{
    FmReportLines lines = sharing ? FmReportLines::sharingTextsWith(*sharing) : FmReportLines();
    for (int i = 0; i < count; ++i) {
        lines.emplaceBack(QString::fromLatin1(name), QString::number(i), QStringLiteral("v%1").arg(i), i, QDateTime());
    }
    return lines;
}
}

class ReportMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void linesReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("tag2");
        QTest::addColumn<QDateTime>("date");
        const QDateTime when(QDate(2021, 3, 1), QTime(21, 0), Qt::UTC);
        QTest::newRow("empty") << QString() << QString() << QString() << -1 << QDateTime();
        QTest::newRow("amount") << QString() << "Total"
                                << "1234.50" << -1 << QDateTime();
        QTest::newRow("odd digits") << QString() << "Count"
                                    << "12345" << -1 << QDateTime();
        QTest::newRow("one digit") << QString() << "Count"
                                   << "7" << -1 << QDateTime();
        QTest::newRow("negative") << QString() << "Refund"
                                  << "-0.05" << -1 << QDateTime();
        QTest::newRow("date") << "Daily 'Z' report 17"
                              << "Date"
                              << "01-03-2021 21:00" << 17 << when;
        QTest::newRow("letters") << QString() << "Tax"
                                 << "A 20.00%" << -1 << QDateTime();
        QTest::newRow("Latin-1") << "Größe"
                                 << "Straße"
                                 << "Ä 5" << -1 << QDateTime();
        QTest::newRow("Cyrillic") << "Отчёт"
                                  << "Дата"
                                  << "Сума 12.00" << 0 << QDateTime();
        QTest::newRow("date before 1970")
            << QString() << QString() << "x" << -1 << QDateTime(QDate(1969, 12, 31), QTime(23, 0), Qt::UTC);
        QTest::newRow("long") << QString() << "Unrecognized Data" << QString(600, QLatin1Char('F')) << -1
                              << QDateTime();
        QTest::newRow("long wide") << QString() << QString(5000, QChar(0x416)) << QString(5000, QChar(0x416)) << -1
                                   << QDateTime();
    }
    void linesReadBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(int, tag2);
        QFETCH(QDateTime, date);
        const FmReportLine made = line(name, label, value, tag2, date);
        FmReportLines lines;
        lines.emplaceBack(QStringLiteral("before"), QStringLiteral("b"), QStringLiteral("1"));
        lines.append(made);
        lines.emplaceBack(QString(), QString(), QLatin1String("after"));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1), made);
        QCOMPARE(lines.at(1).date, date);
        QCOMPARE(lines.recordNameAt(1), name);
        QCOMPARE(lines.labelAt(1), label);
        QCOMPARE(lines.valueAt(1), value);
        QCOMPARE(lines.hasRecordName(1), !name.isEmpty());
        QCOMPARE(lines.hasText(1), !label.isEmpty() || !value.isEmpty());
        QCOMPARE(lines.at(0), FmReportLine(QStringLiteral("before"), QStringLiteral("b"), QStringLiteral("1")));
        QCOMPARE(lines.at(2).value, QStringLiteral("after"));
        // From the end back to the start too.
        QCOMPARE(lines.at(2).recordName, QString());
        QCOMPARE(lines.at(1), made);
    }

    // A value kept as a number reads as the text the decoders write for it,
    // and stays so with tags and through copies.
    void numbersReadAsWritten_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<quint64>("magnitude");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << false << quint64(0) << false << 0 << "0";
        QTest::newRow("largest") << false << ~quint64(0) << false << 0 << "18446744073709551615";
        QTest::newRow("amount") << true << quint64(123450) << false << 2 << "1234.50";
        QTest::newRow("negative") << true << quint64(5) << true << 2 << "-0.05";
        QTest::newRow("negative zero") << true << quint64(0) << true << 2 << "0.00";
        QTest::newRow("whole") << true << quint64(42) << true << 0 << "-42";
        QTest::newRow("below zero places") << true << quint64(42) << false << -3 << "42";
        QTest::newRow("beyond 30 places") << true << quint64(1) << false << 40 << "0.000000000000000000000000000001";
    }
    void numbersReadAsWritten()
    {
        QFETCH(bool, fixed);
        QFETCH(quint64, magnitude);
        QFETCH(bool, negative);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        char written[fixedPointChars];
        QCOMPARE(QString::fromLatin1(written,
                                     fixed ? writeFixedPoint(written, magnitude, negative, decimals)
                                           : writeDecimal(written, magnitude)),
                 text);
        FmReportLines lines;
        const FmLineValue value =
            fixed ? FmLineValue::fixedPoint(magnitude, negative, decimals) : FmLineValue::decimal(magnitude);
        const QDateTime date(QDate(2022, 5, 6), QTime(7, 8), Qt::UTC);
        // The first line's label is new to the list, the others' known.
        lines.emplaceBack(QStringLiteral("record"), QStringLiteral("Total"), value);
        lines.emplaceBack(QString(), QStringLiteral("Total"), value);
        lines.emplaceBack(QStringLiteral("record"), QStringLiteral("Total"), value);
        lines.emplaceBack(QStringLiteral("record"), QStringLiteral("Total"), value, 7, date);
        lines.emplaceBack(QString(), QStringLiteral("between"), QStringLiteral("x"));
        lines.emplaceBack(QString(), QStringLiteral("Total"), value);
        QCOMPARE(lines.at(0), FmReportLine("record", "Total", text));
        QCOMPARE(lines.at(2), lines.at(0));
        QCOMPARE(lines.valueAt(1), text);
        QVERIFY(lines.hasText(1));
        QVERIFY(!lines.hasRecordName(1));
        QCOMPARE(lines.at(3), line("record", "Total", text, 7, date));
        QCOMPARE(lines.at(5), FmReportLine(QString(), "Total", text));
        FmReportLines other;
        other.emplaceBack(QString(), QStringLiteral("Total"), text);
        QCOMPARE(lines.mid(5), other);
    }

    // A record's first line keeps its report number and date, be they its
    // name's number and its value's date or not; a field line of a number
    // keeps its tags and its label.
    void numbersOfRecordLines_data()
    {
        QTest::addColumn<int>("tag2");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QDateTime>("date");
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1690000000, Qt::UTC);
        QTest::newRow("its name's number and its value's date") << 17 << qint64(1690000000) << at;
        QTest::newRow("another number") << 18 << qint64(1690000000) << at;
        QTest::newRow("no number") << -1 << qint64(1690000000) << at;
        QTest::newRow("another second") << 17 << qint64(1690000001) << at;
        QTest::newRow("a millisecond on") << 17 << qint64(1690000000) << at.addMSecs(1);
        QTest::newRow("no date") << 17 << qint64(1690000000) << QDateTime();
        QTest::newRow("before 1970") << 17 << qint64(-86400) << QDateTime::fromSecsSinceEpoch(-86400, Qt::UTC);
    }
    void numbersOfRecordLines()
    {
        QFETCH(int, tag2);
        QFETCH(qint64, seconds);
        QFETCH(QDateTime, date);
        FmDateStyle style;
        style.pattern = compileFmDatePattern(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
        FmDateField value;
        value.present = true;
        value.style = &style;
        value.seconds = seconds;
        const QString shown = value.toString();
        const QString title = QStringLiteral("Z");
        const FmNumberedName name{title, 17, 4};
        FmReportLines lines;
        lines.emplaceBack(name, QStringLiteral("Date"), value, tag2, date);
        lines.emplaceBack(QString(), QStringLiteral("Count"), FmLineValue::decimal(5));
        lines.emplaceBack(QString(), QStringLiteral("Total"), FmLineValue::fixedPoint(1250, false, 2));
        // As the other rows have them.
        const QDateTime itsDate = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        lines.emplaceBack(name, QStringLiteral("Date"), value, 17, itsDate);
        lines.emplaceBack(QString(), QStringLiteral("Total"), FmLineValue::fixedPoint(1250, false, 2), tag2, date);
        lines.emplaceBack(QString(), QStringLiteral("Count"), FmLineValue::decimal(5), 3, date);
        QList<FmReportLine> expected{
            line("Z 0017", "Date", shown, tag2, date),     FmReportLine(QString(), "Count", "5"),
            FmReportLine(QString(), "Total", "12.50"),     line("Z 0017", "Date", shown, 17, itsDate),
            line(QString(), "Total", "12.50", tag2, date), line(QString(), "Count", "5", 3, date)};
        QCOMPARE(lines.toList(), expected);
        QCOMPARE(lines.mid(1).toList(), expected.mid(1));
        QVERIFY(!lines.hasRecordName(4));
        QVERIFY(lines.hasText(4));
    }

    // A record named by a title and its number reads as the decoders'
    // numbered name, record after record, and so through copies.
    void numberedNamesReadAsWritten_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("digits");
        QTest::newRow("zero") << "Daily 'Z' report" << 0 << 1;
        QTest::newRow("one digit") << "Daily 'Z' report" << 7 << 1;
        QTest::newRow("padded") << "ZILNIC RAPORT Z" << 17 << 4;
        QTest::newRow("wider than its digits") << "ZILNIC RAPORT Z" << 123456 << 4;
        QTest::newRow("two-byte number") << "Z" << 16384 << 1;
        QTest::newRow("largest") << "Z" << std::numeric_limits<int>::max() << 1;
        QTest::newRow("wide title") << "Отчёт Z" << 99 << 3;
        QTest::newRow("no title") << QString() << 5 << 2;
    }
    void numberedNamesReadAsWritten()
    {
        QFETCH(QString, title);
        QFETCH(int, number);
        QFETCH(int, digits);
        const QDateTime when(QDate(2021, 3, 1), QTime(21, 0), Qt::UTC);
        FmDateField date;
        date.present = true;
        date.text = QStringLiteral("01-03-2021");
        FmReportLines lines;
        QString buffer;
        QList<FmReportLine> expected;
        for (int i = 0; i < 3; ++i) {
            const int n = number > std::numeric_limits<int>::max() - 3 ? number - i : number + i;
            const QString name = FmFieldReader::numberedName(buffer, title, n, digits);
            lines.emplaceBack(FmNumberedName{title, quint64(n), digits}, QStringLiteral("Date"), date, n, when);
            lines.emplaceBack(QString(), QStringLiteral("Count"), FmLineValue::decimal(quint64(i)));
            lines.emplaceBack(FmNumberedName{title, quint64(n), digits}, QString(), QString(), n, QDateTime());
            // Another report number than the name's.
            lines.emplaceBack(FmNumberedName{title, quint64(n), digits}, QStringLiteral("Date"), date, 1, QDateTime());
            expected << line(name, "Date", date.text, n, when) << FmReportLine(QString(), "Count", QString::number(i))
                     << line(name, QString(), QString(), n) << line(name, "Date", date.text, 1);
        }
        QCOMPARE(lines.toList(), expected);
        QCOMPARE(lines.hasRecordName(0), true);
        FmReportLines other;
        other.emplaceBack(QStringLiteral("first"), QString(), QString());
        other.append(lines);
        QCOMPARE(other.mid(1).toList(), expected);
    }

    // A value of a pattern and its amounts reads as the pieces and the
    // amounts' texts joined, and stays so with tags and through copies,
    // when a pattern of other pieces or places comes in between, and once
    // the pattern is gone.
    void patternsReadAsWritten_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QList<quint64>>("amounts");
        QTest::newRow("zeros") << 2 << QList<quint64>{0, 0, 0};
        QTest::newRow("cents") << 2 << QList<quint64>{1, 99, 100};
        QTest::newRow("varint edges") << 2 << QList<quint64>{127, 128, 16383, 16384};
        QTest::newRow("five-byte amounts") << 2 << QList<quint64>{0xFFFFFFFFFFull, 0x8000000000ull};
        QTest::newRow("largest") << 2 << QList<quint64>{~quint64(0)};
        QTest::newRow("whole numbers") << 0 << QList<quint64>{5, 1234567};
        QTest::newRow("three places") << 3 << QList<quint64>{1, 1000, 123456};
        QTest::newRow("most amounts") << 2 << [] {
            QList<quint64> all;
            for (int i = 0; i < FmTextPattern::largestCount; ++i)
                all << quint64(i) * 1000003;
            return all;
        }();
    }
    void patternsReadAsWritten()
    {
        QFETCH(int, decimals);
        QFETCH(QList<quint64>, amounts);
        const char *const pieces[] = {"\n\tFirst: ", " / ", "\n\t\xC4: ", " / ", "",  "x", " ", "y",  "z",
                                      "a",           "b",   "c",          "d",   "e", "f", "g", "end"};
        std::vector<const char *> used(pieces, pieces + amounts.size());
        used.push_back("end");
        const auto textOf = [&](int places) {
            QString text;
            char digits[fixedPointChars];
            for (qsizetype i = 0; i < amounts.size(); ++i)
                text += QString::fromLatin1(used[size_t(i)])
                    + QString::fromLatin1(digits, writeFixedPoint(digits, amounts[i], false, places));
            return text + QStringLiteral("end");
        };
        const QString text = textOf(decimals);

        FmReportLines lines;
        {
            const FmTextPattern pattern(used.data(), int(used.size()), decimals);
            const FmTextPattern other{"<", ">"};
            const quint64 one = 7;
            const QDateTime date(QDate(2022, 5, 6), QTime(7, 8), Qt::UTC);
            lines.emplaceBack(QStringLiteral("record"), QStringLiteral("Totals"),
                              FmLineValue::pattern(pattern, amounts.constData()));
            lines.emplaceBack(QString(), QStringLiteral("other"), FmLineValue::pattern(other, &one));
            lines.emplaceBack(QString(), QStringLiteral("Totals"), FmLineValue::pattern(pattern, amounts.constData()));
            lines.emplaceBack(QStringLiteral("record"), QStringLiteral("Totals"),
                              FmLineValue::pattern(pattern, amounts.constData()), 9, date);
        }
        // Another pattern where the first was, of the same pieces but other places.
        const FmTextPattern again(used.data(), int(used.size()), decimals + 1);
        lines.emplaceBack(QString(), QString(), FmLineValue::pattern(again, amounts.constData()));
        QCOMPARE(lines.at(0), FmReportLine("record", "Totals", text));
        QCOMPARE(lines.valueAt(1), QStringLiteral("<0.07>"));
        QCOMPARE(lines.at(2), FmReportLine(QString(), "Totals", text));
        QCOMPARE(lines.at(3), line("record", "Totals", text, 9, QDateTime(QDate(2022, 5, 6), QTime(7, 8), Qt::UTC)));
        QCOMPARE(lines.at(4), FmReportLine(QString(), QString(), textOf(decimals + 1)));
        FmReportLines other;
        other.emplaceBack(QStringLiteral("first"), QString(), QString());
        other.append(lines);
        QCOMPARE(other.at(4), lines.at(3));
        QCOMPARE(other.at(5), lines.at(4));
    }

    // A date kept as its seconds reads as the long road writes its text: in
    // the country's pattern, an hour later in summer where the country keeps
    // summer time, five-byte dates as stored; a marker or a field that is no
    // date stays text. It reads so once the parser is gone, with its report
    // number and date, and in a list with texts of its own; as a value and
    // as the label of a line (a report's date over its number).
    void datesReadAsWritten_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("kept");
        const auto at = [](int y, int mo, int d, int h, int mi, int sec = 0) {
            return fourByteDate(QDateTime(QDate(y, mo, d), QTime(h, mi, sec), Qt::UTC));
        };
        const std::pair<const char *, Country> countries[] = {{"summer time", Country::Bulgaria},
                                                              {"no summer time", Country::Kenya},
                                                              {"Polish", Country::Poland},
                                                              {"Romanian", Country::Romania}};
        for (const auto &[what, country] : countries) {
            const int code = countryCode(country);
            QTest::addRow("%s, first second", what) << code << false << at(1970, 1, 1, 0, 0, 1) << true;
            QTest::addRow("%s, night before summer", what) << code << false << at(2023, 3, 25, 23, 30) << true;
            QTest::addRow("%s, first summer day", what) << code << false << at(2023, 3, 26, 0, 30) << true;
            QTest::addRow("%s, summer evening into the next day", what)
                << code << false << at(2023, 7, 31, 23, 30) << true;
            QTest::addRow("%s, last summer day", what) << code << false << at(2023, 10, 28, 23, 30) << true;
            QTest::addRow("%s, winter again", what) << code << false << at(2023, 10, 29, 0, 30) << true;
            QTest::addRow("%s, leap day", what) << code << false << at(2024, 2, 29, 23, 59, 59) << true;
            QTest::addRow("%s, last second", what) << code << false << "FFFFFFFF" << true;
            QTest::addRow("%s, no date", what) << code << false << "00000000" << false;
            QTest::addRow("%s, not hexadecimal", what) << code << false << "0000ZZ00" << false;
        }
        const int bulgaria = countryCode(Country::Bulgaria);
        QTest::newRow("five bytes") << bulgaria << true << "1F0C18170A" << true;
        QTest::newRow("five bytes, summer") << bulgaria << true << "0F0718000A" << true;
        QTest::newRow("five bytes, leap day") << bulgaria << true << "1D02180000" << true;
        QTest::newRow("five bytes, no such day") << bulgaria << true << "1E02170000" << false;
        QTest::newRow("five bytes, no such hour") << bulgaria << true << "01011718FF" << false;
        QTest::newRow("five bytes, no date") << bulgaria << true << "0000000000" << false;
        QTest::newRow("five bytes, not hexadecimal") << bulgaria << true << "01011Z0000" << false;
    }
    void datesReadAsWritten()
    {
        const Country country = fetchedCountry("country");
        QFETCH(bool, fiveByteDates);
        QFETCH(QString, field);
        QFETCH(bool, kept);
        FmDeviceScope device(country, fiveByteDates);
        QString expected = field;
        QDateTime expectedDate;
        CFmHelper(fmFacts(fiveByteDates)).decodeFmDateTime(expected, &expectedDate);
        if (kept)
            QCOMPARE(expected, formatFmDate(expectedDate, !fiveByteDates, country));

        FmReportLines lines;
        QDateTime date;
        {
            DateParser parser(fmFacts(fiveByteDates));
            FmDateField value;
            const QByteArray hex = field.toLatin1();
            parser.readFmDate(hex.constData(), hex.size(), &value, &date);
            QCOMPARE(value.style != nullptr, kept);
            QCOMPARE(value.toString(), expected);
            QCOMPARE(date, expectedDate);
            QCOMPARE(parser.state().lastDate(), expectedDate);
            lines.emplaceBack(QStringLiteral("Daily report 7"), QStringLiteral("Date"), value, 7, date);
            lines.emplaceBack(QString(), QStringLiteral("Date"), value);
            lines.emplaceBack(QStringLiteral("record"), value, QLatin1String("0017"));
            lines.emplaceBack(QString(), FmDateField(), QLatin1String("0018"));
        }
        QCOMPARE(lines.at(0), line("Daily report 7", "Date", expected, 7, expectedDate));
        QCOMPARE(lines.valueAt(1), expected);
        QCOMPARE(lines.hasText(1), true);
        const FmReportLine labelled("record", expected, "0017");
        QCOMPARE(lines.at(2), labelled);
        QCOMPARE(lines.labelAt(2), expected);
        QCOMPARE(lines.at(3), FmReportLine(QString(), QString(), "0018"));
        FmReportLines other;
        other.emplaceBack(QStringLiteral("other"), QString(), QStringLiteral("x"));
        other.append(lines);
        QCOMPARE(other.at(2), FmReportLine(QString(), "Date", expected));
        QCOMPARE(other.at(3), labelled);
        QCOMPARE(lines.mid(3).first(), FmReportLine(QString(), QString(), "0018"));
    }

    // A value the caller keeps reads back as given, whatever its characters
    // and length, line after line, among other kept values and labels of
    // the same text, with tags and through copies into lists of their own texts.
    void keptValuesReadBack_data() { valuesReadBack_data(); }
    void keptValuesReadBack()
    {
        QFETCH(QString, value);
        const QString other = QStringLiteral("other");
        FmReportLines lines;
        lines.emplaceBack(QStringLiteral("first"), QString(), QString());
        for (int i = 0; i < 3; ++i) {
            lines.emplaceBack(QString(), QStringLiteral("kept"), FmLineValue::kept(value));
            lines.emplaceBack(QStringLiteral("name"), value, FmLineValue::kept(other));
            lines.emplaceBack(QString(), QString(), FmLineValue::kept(value));
        }
        lines.emplaceBack(QString(), QStringLiteral("kept"), FmLineValue::kept(value), 7, QDateTime());
        const FmReportLine expected[] = {FmReportLine(QString(), "kept", value), FmReportLine("name", value, "other"),
                                         FmReportLine(QString(), QString(), value)};
        const auto compare = [&](const FmReportLines &read, qsizetype from) {
            QCOMPARE(read.size(), from + 9);
            for (int i = 0; i < 9; ++i)
                QCOMPARE(read.at(from + i), expected[i % 3]);
        };
        QCOMPARE(lines.at(10), line(QString(), "kept", value, 7));
        lines = lines.mid(0, 10);
        compare(lines, 1);
        FmReportLines copy = FmReportLines::sharingTextsWith(lines);
        copy.append(lines);
        compare(copy, 1);
        FmReportLines elsewhere;
        elsewhere.emplaceBack(QStringLiteral("texts"), QStringLiteral("of its own"), QString());
        elsewhere.append(lines.mid(1));
        compare(elsewhere, 1);
        lines.clear();
        lines.emplaceBack(QString(), QStringLiteral("again"), FmLineValue::kept(value));
        QCOMPARE(lines.first(), FmReportLine(QString(), "again", value));
        QVERIFY(lines.hasText(0));
    }

    // Long texts read back whole as a record name, a label, a kept value or
    // a value, of Latin-1 or not, at the lengths around the store's limits
    // (the one-byte length, a line's own room, the blocks' sizes), as the
    // first text of a list and again and again until the blocks are of
    // every size.
    void longTextsReadBack_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("latin1");
        const char *const roles[] = {"record names", "labels", "kept values", "values"};
        for (int role = 0; role < 4; ++role) {
            QTest::addRow("%s of Latin-1", roles[role]) << role << true;
            QTest::addRow("%s beyond Latin-1", roles[role]) << role << false;
        }
    }
    void longTextsReadBack()
    {
        QFETCH(int, role);
        QFETCH(bool, latin1);
        const int lengths[] = {4095, 4096, 4094, 4097, 1, 63, 64, 65, 255, 256, 2047, 2048, 8191, 8192};
        const int rounds = 120; // past 4 MiB of texts: blocks of every size up to the largest
        const auto textOf = [latin1](int round, int n) {
            QString t = QStringLiteral("%1:%2:").arg(round).arg(n).leftJustified(n, QLatin1Char('x'), true);
            if (!latin1)
                t[n - 1] = QChar(u'Ж');
            return t;
        };
        const auto lineOf = [role](const QString &text) {
            switch (role) {
            case 0: return FmReportLine(text, QStringLiteral("label"), QStringLiteral("value"));
            case 1: return FmReportLine(QString(), text, QStringLiteral("value"));
            default: return FmReportLine(QString(), QStringLiteral("label"), text);
            }
        };
        FmReportLines lines;
        for (int round = 0; round < rounds; ++round) {
            for (const int n : lengths) {
                const FmReportLine l = lineOf(textOf(round, n));
                if (role == 2)
                    lines.emplaceBack(QString(), l.label, FmLineValue::kept(l.value));
                else
                    lines.emplaceBack(l.recordName, l.label, l.value);
            }
        }
        const int perRound = int(std::size(lengths));
        QCOMPARE(lines.size(), qsizetype(rounds * perRound));
        for (int round = 0; round < rounds; ++round)
            for (int k = 0; k < perRound; ++k)
                QCOMPARE(lines.at(round * perRound + k), lineOf(textOf(round, lengths[k])));
        const FmReportLines copy = lines.mid(rounds * perRound - perRound);
        for (int k = 0; k < perRound; ++k)
            QCOMPARE(copy.at(k), lineOf(textOf(rounds - 1, lengths[k])));
    }

    // A line has text when its label or value writes a character: a value
    // of pieces only when an amount or a piece that is not empty does.
    void patternLinesHaveText_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("hasText");
        QTest::newRow("one empty piece") << QList<QByteArray>{""} << QString() << false;
        QTest::newRow("one empty piece, a label") << QList<QByteArray>{""} << QStringLiteral("Total") << true;
        QTest::newRow("one piece") << QList<QByteArray>{"x"} << QString() << true;
        QTest::newRow("empty pieces, an amount") << QList<QByteArray>{"", ""} << QString() << true;
    }
    void patternLinesHaveText()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QString, label);
        QFETCH(bool, hasText);
        std::vector<const char *> raw;
        for (const QByteArray &piece : pieces)
            raw.push_back(piece.constData());
        const FmTextPattern pattern(raw.data(), int(raw.size()));
        const quint64 amounts[] = {5};
        FmReportLines lines;
        lines.emplaceBack(QString(), label, FmLineValue::pattern(pattern, amounts));
        lines.emplaceBack();
        QCOMPARE(lines.hasText(0), hasText);
        QCOMPARE(lines.at(0).value.isEmpty() && lines.at(0).label.isEmpty(), !hasText);
        QVERIFY(!lines.hasText(1));
    }

    // Dates of two styles in one list each read in their own.
    void datesOfTwoStyles()
    {
        FmDateStyle first;
        first.pattern = compileFmDatePattern(QStringLiteral("dd-MM-yyyy HH:mm"));
        FmDateStyle second;
        second.pattern = compileFmDatePattern(QStringLiteral("yyyy.MM.dd"));
        second.summerHour = true;
        FmDateField dates[2];
        dates[0].present = dates[1].present = true;
        dates[0].style = &first;
        dates[1].style = &second;
        dates[0].seconds = dates[1].seconds = 1690000000;
        QCOMPARE(dates[0].toString(), QStringLiteral("22-07-2023 04:26"));
        FmReportLines lines;
        for (int i = 0; i < 4; ++i)
            lines.emplaceBack(QString(), QStringLiteral("Date"), dates[i % 2]);
        lines.emplaceBack(QStringLiteral("record"), QStringLiteral("Date"), dates[1], 5, QDateTime());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(lines.valueAt(i), dates[i % 2].toString());
        QCOMPARE(lines.at(4), line("record", "Date", dates[1].toString(), 5));
        QVERIFY(dates[1].toString() != dates[0].toString());
    }

    // The summer hour starts on the last Sunday of March and ends on the
    // last Sunday of October, the whole day by the date before the hour is
    // added; also before 1970 and across a year's end.
    void summerHourFollowsTheCalendar()
    {
        FmDateStyle style;
        style.pattern = compileFmDatePattern(QStringLiteral("dd-MM-yyyy HH:mm"));
        style.summerHour = true;
        for (int year : {1965, 1996, 2023, 2024, 2031}) {
            for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
                for (int hour : {0, 22, 23}) {
                    const QDateTime wall(day, QTime(hour, 30), Qt::UTC);
                    const QDateTime shown =
                        isSummerTimeEU(day.month(), day.day(), day.year()) ? wall.addSecs(3600) : wall;
                    QCOMPARE(fmDateText(style, wall.toSecsSinceEpoch()), shown.toString("dd-MM-yyyy HH:mm"));
                }
            }
        }
    }

    // A cleared list forgets the labels it kept: the same label again is
    // kept anew, and reads back whole.
    void clearedListKeepsLabelsAgain()
    {
        const QString label = QStringLiteral("Turnover Tax Group A");
        FmReportLines lines;
        for (int i = 0; i < 3; ++i)
            lines.emplaceBack(QStringLiteral("name %1").arg(i), label, QStringLiteral("1.00"));
        lines.clear();
        lines.emplaceBack(QString(), label, FmLineValue::decimal(5));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first(), FmReportLine(QString(), label, "5"));
    }

    // A decoder's scratch string, changed in place between lines, gives
    // each line its own text: the same address is not the same label,
    // however often the buffer held the same text before, however it is
    // written (in place, or emptied and filled), and for characters the
    // string only points to.
    void scratchBuffersGiveTextsOfTheirOwn()
    {
        QString scratch = QStringLiteral("label one");
        FmReportLines lines;
        lines.emplaceBack(scratch, scratch, scratch);
        scratch[6] = QLatin1Char('t');
        scratch[7] = QLatin1Char('w');
        scratch[8] = QLatin1Char('o');
        lines.emplaceBack(scratch, scratch, scratch);
        QCOMPARE(lines.at(0), FmReportLine("label one", "label one", "label one"));
        QCOMPARE(lines.at(1), FmReportLine("label two", "label two", "label two"));
    }
    // Labels, and values the caller keeps, so written record after record.
    void labelsWrittenAgainInPlace_data()
    {
        QTest::addColumn<int>("repeats"); // lines with the first text before it changes
        QTest::addColumn<bool>("keptValue");
        for (const bool kept : {false, true}) {
            const char *what = kept ? "kept value" : "label";
            QTest::addRow("%s, once", what) << 1 << kept;
            QTest::addRow("%s, twice", what) << 2 << kept;
            QTest::addRow("%s, many times", what) << 50 << kept;
        }
    }
    void labelsWrittenAgainInPlace()
    {
        QFETCH(int, repeats);
        QFETCH(bool, keptValue);
        FmReportLines lines;
        QStringList expected;
        const auto add = [&](const QString &label) {
            if (keptValue)
                lines.emplaceBack(label, label, FmLineValue::kept(label));
            else
                lines.emplaceBack(label, label, QStringLiteral("1"));
            expected << QString(label.constData(), label.size()); // the characters as they are now
        };
        // Emptied and filled again, as the decoders write their buffers.
        QString scratch;
        const auto fill = [&scratch](const char *text) {
            scratch.truncate(0);
            scratch.append(QLatin1String(text));
        };
        for (const char *text : {"Total A", "Total B"}) {
            for (int i = 0; i < repeats; ++i) {
                fill(text);
                add(scratch);
            }
        }
        // Written in place character by character.
        for (int i = 0; i < repeats; ++i)
            add(scratch);
        scratch[6] = QLatin1Char('C');
        add(scratch);
        // Characters the string points to, changed under it.
        char16_t buffer[] = u"raw label";
        const QString raw = QString::fromRawData(reinterpret_cast<const QChar *>(buffer), 9);
        for (int i = 0; i < repeats; ++i)
            add(raw);
        buffer[0] = u'R';
        add(raw);
        QCOMPARE(expected.last(), QStringLiteral("Raw label"));
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i), FmReportLine(expected[i], expected[i], keptValue ? expected[i] : "1"));
    }

    // A parser's texts are made once each and found again, whichever of
    // them come in turn, more than the quick look-up holds; a source is
    // known by its characters, wherever they lie.
    void textsMadeOnceFoundInTurn()
    {
        FmTextCache cache;
        std::vector<QByteArray> sources;
        std::vector<QByteArray> copies;
        for (int k = 0; k < 1000; ++k) {
            sources.push_back("source " + QByteArray::number(k));
            copies.push_back(sources.back() + ""); // the same characters elsewhere
        }
        int made = 0;
        for (int round = 0; round < 3; ++round) {
            for (int k = 0; k < 1000; k += 1 + round) {
                const std::vector<QByteArray> &from = round == 1 ? copies : sources;
                const QString &text = cache.get({FmSource::of(from[size_t(k)].constData()), k % 5}, [&] {
                    ++made;
                    return QStringLiteral("text %1").arg(k);
                });
                QCOMPARE(text, QStringLiteral("text %1").arg(k));
            }
        }
        QCOMPARE(made, 1000);
        // The same source in another family or with another number is another text.
        const QString &other =
            cache.get({FmSource::of(sources[3].constData()), 3 % 5, 1}, [] { return QStringLiteral("other"); });
        QCOMPARE(other, QStringLiteral("other"));
        const QString &literal = cache.get({"source 3", 3 % 5}, [] { return QStringLiteral("made again"); });
        QCOMPARE(literal, QStringLiteral("text 3"));
    }

    // Many labels met in turn, more than the quick look-up holds, each
    // read back as its own; a literal's the same whoever passes it.
    void manyLabelsInTurn()
    {
        QList<QString> labels;
        for (int i = 0; i < 3000; ++i)
            labels << QStringLiteral("Label %1").arg(i);
        FmReportLines lines;
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < labels.size(); i += 1 + round) {
                lines.emplaceBack(QString(), labels[i], FmLineValue::decimal(quint64(i)));
                lines.emplaceBack(QString(), labels[i], FmLineValue::fixedPoint(quint64(i), false, 2));
                lines.emplaceBack(QStringLiteral("Literal"), QStringLiteral("Total"), labels[i]);
            }
        qsizetype at = 0;
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < labels.size(); i += 1 + round) {
                const QString amount = QStringLiteral("%1.%2").arg(i / 100).arg(i % 100, 2, 10, QLatin1Char('0'));
                QCOMPARE(lines.at(at++), FmReportLine(QString(), labels[i], QString::number(i)));
                QCOMPARE(lines.at(at++), FmReportLine(QString(), labels[i], amount));
                QCOMPARE(lines.at(at++), FmReportLine("Literal", "Total", labels[i]));
            }
    }

    // A value reads back as given whatever its characters and length, be
    // it given as a string, as Latin-1 bytes or in a line, and so when
    // the lines are copied to another list.
    void valuesReadBack_data()
    {
        QTest::addColumn<QString>("value");
        const QString packable = QStringLiteral("0123456789.-: ,/");
        for (const int n : {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33, 100, 254, 255, 256, 300}) {
            QString digits;
            for (int i = 0; i < n; ++i)
                digits += packable[i % packable.size()];
            QTest::addRow("%d that pack", n) << digits;
            QString hex;
            for (int i = 0; i < n; ++i)
                hex += QLatin1Char("0123456789ABCDEF"[(i * 7) % 16]);
            QTest::addRow("%d hex digits", n) << hex;
            for (const int at : {0, n - 1}) {
                for (const QChar c : {QChar(u'a'), QChar(u'G'), QChar(u'@'), QChar(u' ')}) {
                    QString other = hex;
                    other[at] = c;
                    QTest::addRow("%d hex digits, U+%04X at %d", n, c.unicode(), at) << other;
                }
            }
            for (const int at : {0, n / 2, n - 1}) {
                for (const QChar c : {QChar(u'A'), QChar(u'+'), QChar(u'\xFF'), QChar(u'!'), QChar(u';'),
                                      QChar(u'\x80'), QChar(u'\x1F'), QChar(u'\x0100')}) {
                    QString other = digits;
                    other[at] = c;
                    QTest::addRow("%d, U+%04X at %d", n, c.unicode(), at) << other;
                }
            }
        }
        QTest::newRow("all of Latin-1") << [] {
            QString all;
            for (int c = 1; c < 256; ++c)
                all += QChar(char16_t(c));
            return all;
        }();
    }
    void valuesReadBack()
    {
        QFETCH(QString, value);
        const QByteArray latin1 = value.toLatin1();
        const bool isLatin1 = QString::fromLatin1(latin1) == value;
        FmReportLines lines;
        lines.emplaceBack(QString(), QStringLiteral("text"), value);
        if (isLatin1)
            lines.emplaceBack(QString(), QStringLiteral("bytes"), QLatin1String(latin1));
        lines.append(line(QStringLiteral("line"), QString(), value, 3));
        const FmReportLine expected[] = {FmReportLine(QString(), "text", value),
                                         FmReportLine(QString(), "bytes", value), line("line", QString(), value, 3)};
        const auto compare = [&](const FmReportLines &read) {
            QCOMPARE(read.size(), isLatin1 ? 3 : 2);
            QCOMPARE(read.at(0), expected[0]);
            QCOMPARE(read.valueAt(read.size() - 1), value);
            QCOMPARE(read.last(), expected[2]);
            if (isLatin1)
                QCOMPARE(read.at(1), expected[1]);
        };
        compare(lines);
        FmReportLines copy = FmReportLines::sharingTextsWith(lines);
        copy.append(lines);
        compare(copy);
        compare(lines.mid(0));
    }

    void reportOutlivesTheParser()
    {
        FmDeviceFacts device;
        device.selected = true;
        device.country = Country::Kenya;
        device.taxGroups = 4;
        device.model.country = Country::Kenya;
        FmImageBuilder image;
        for (int i = 0; i < 3000; ++i)
            image.record(4, bytesOf({0x00, 0xF1, 0x53, 0x65, i & 0xFF, i >> 8}));
        FmReportLines lines;
        {
            CFmHelper parser(device);
            parser.parseImage(image.hex(), nullptr, &lines, 0);
        }
        QCOMPARE(lines.size(), 6000);
        QCOMPARE(lines.at(0).value, QStringLiteral("2023-11-14 22:13:20"));
        QCOMPARE(lines.at(5999).value, QString::number(2999));
    }

    // Many lines fill many blocks; read in order, at random and backwards
    // they are the same, and a copy reads the same after the list is gone.
    void manyLines()
    {
        const int count = 200000;
        auto lines = std::make_unique<FmReportLines>();
        const QString label = QStringLiteral("Total Tax Group");
        for (int i = 0; i < count; ++i) {
            if (i % 7 == 0)
                lines->append(line(QStringLiteral("record %1").arg(i), label, QString::number(i), i,
                                   QDateTime::fromSecsSinceEpoch(1700000000LL + i, Qt::UTC)));
            else
                lines->emplaceBack(QString(), label, QString::number(i * 3));
        }
        QCOMPARE(lines->size(), count);
        const auto expected = [&label](int i) {
            return i % 7 == 0 ? line(QStringLiteral("record %1").arg(i), label, QString::number(i), i,
                                     QDateTime::fromSecsSinceEpoch(1700000000LL + i, Qt::UTC))
                              : FmReportLine(QString(), label, QString::number(i * 3));
        };
        int i = 0;
        for (const FmReportLine &l : *lines) {
            if (i % 997 == 0 || i == count - 1)
                QCOMPARE(l, expected(i));
            ++i;
        }
        for (int j = count - 1; j >= 0; j -= 4999)
            QCOMPARE(lines->at(j), expected(j));
        const FmReportLines copy = *lines;
        lines.reset();
        QCOMPARE(copy.size(), count);
        QCOMPARE(copy.at(count - 1), expected(count - 1));
        QCOMPARE(copy.at(123456), expected(123456));
    }

    // Moving one list of lines behind another keeps both orders, whichever
    // is the longer, whether they share their texts or not.
    void appendLines_data()
    {
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("tail");
        QTest::addColumn<bool>("shared");
        QTest::newRow("short in front of long") << 3 << 1000 << false;
        QTest::newRow("long in front of short") << 1000 << 3 << false;
        QTest::newRow("nothing in front") << 0 << 5 << false;
        QTest::newRow("nothing behind") << 4 << 0 << false;
        QTest::newRow("equal") << 7 << 7 << false;
        QTest::newRow("shared, short in front of long") << 3 << 1000 << true;
        QTest::newRow("shared, nothing in front") << 0 << 5 << true;
        // Lines that fill several blocks of both lists, the sixteenths of
        // the one behind away from those of the one in front.
        QTest::newRow("shared, many in front of many") << 3001 << 20003 << true;
    }
    void appendLines()
    {
        QFETCH(int, head);
        QFETCH(int, tail);
        QFETCH(bool, shared);
        FmReportLines to = numbered("head", head);
        FmReportLines from = numbered("tail", tail, shared ? &to : nullptr);
        to.append(std::move(from));
        QVERIFY(from.isEmpty());
        QCOMPARE(to.size(), head + tail);
        for (int i = 0; i < head + tail; ++i) {
            const bool inHead = i < head;
            const int n = inHead ? i : i - head;
            QCOMPARE(to.at(i),
                     line(QString::fromLatin1(inHead ? "head" : "tail"), QString::number(n),
                          QStringLiteral("v%1").arg(n), n));
        }
        // Backwards each line is found from the positions kept.
        for (int i = head + tail - 1; i >= 0; i -= 7)
            QCOMPARE(to.valueAt(i), QStringLiteral("v%1").arg(i < head ? i : i - head));
        // The emptied list takes lines again.
        from.emplaceBack(QStringLiteral("again"), QString(), QString());
        QCOMPARE(from.size(), 1);
        QCOMPARE(from.first().recordName, QStringLiteral("again"));
    }

    // Clearing a list that shares its texts leaves the other list's texts whole.
    void clearKeepsSharedTexts()
    {
        FmReportLines report = numbered("report", 300);
        FmReportLines part = FmReportLines::sharingTextsWith(report);
        part.emplaceBack(QStringLiteral("part"), QStringLiteral("label"), QStringLiteral("value"));
        report.append(part);
        part.clear();
        part.emplaceBack(QStringLiteral("other"), QStringLiteral("texts"), QStringLiteral("now"));
        QCOMPARE(report.size(), 301);
        QCOMPARE(report.at(299), line("report", "299", "v299", 299));
        QCOMPARE(report.last(), FmReportLine("part", "label", "value"));
        QCOMPARE(part.first(), FmReportLine("other", "texts", "now"));
        report.clear();
        report.emplaceBack(QStringLiteral("fresh"), QString(), QStringLiteral("1"));
        QCOMPARE(report.size(), 1);
        QCOMPARE(report.first(), FmReportLine("fresh", QString(), "1"));
        QCOMPARE(part.first(), FmReportLine("other", "texts", "now"));
    }
};

QObject *newReportMemoryTest()
{
    return new ReportMemoryTest;
}

#include "tst_reportmemory.moc"
