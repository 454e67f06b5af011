// The country frame: a country's rules drive the one walker (its cell, its
// table, its type mapping, its limit, its messages' context), its decoders
// bound to their types and its hook for unknown types; each parser's texts
// come from its own context; a malformed record becomes a damaged line; the
// walk reports progress on a timer and stops when asked.
#include "bgtest.h"
#include "fmimagebuilder.h"
#include "testclasses.h"
#include "testsupport/fetchcountry.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmparsers.h"
#include "fiscalmemory/fmwalker.h"
#include "fiscalmemory/pl/fmhelper_pl.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/fmimagebuilder_pl.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTranslator>

namespace {
// The facts are passed by value to a parser, so a test can describe a device without touching the
// shared test device. The country is set twice because the facts and the model inside them each
// carry one.
FmDeviceFacts deviceOf(Country country, bool fiveByteDates = false)
{
    FmDeviceFacts device;
    device.selected = true;
    device.country = country;
    device.fiveByteDates = fiveByteDates;
    device.taxGroups = 4;
    device.model.country = country;
    return device;
}

// A parser of a country of its own: every decoded record shows as
// "<type> <first payload byte>"; type 21 widens the walk's cell.
class CountryParser : public CFmHelper
{
public:
    // The rules come from the caller, so one class can serve different tables, type mappings and
    // cell sizes.
    CountryParser(const FmCountrySpec &rules, const FmDeviceFacts &device) : CFmHelper(rules, device) {}
    // Set by the decoder of type 21 and read by a cellBytes rule, so a decoded record can change
    // how the walk goes on.
    bool wideCells = false;

    // Binds one shared decoder to types 1 to 22 and leaves the choice of lengths to the test. A
    // type without a length row has a decoder here but is still no record to the walker. Tests may
    // change the country and other rules afterwards.
    static FmCountrySpec makeSpec(QList<FmRecordLength> lengths)
    {
        FmCountrySpec rules;
        rules.country = Country::Bulgaria;
        rules.recordLengths = std::move(lengths);
        for (int type = 1; type <= 22; ++type)
            rules.decoders[size_t(type)] = [](CFmHelper &parser, const FmRecordContext &r) {
                // The flag is set before the check for lines, so a walk without a report changes
                // the cell as well. The cast holds because these rules are run with a
                // CountryParser.
                if (r.type == 21)
                    static_cast<CountryParser &>(parser).wideCells = true;
                // A walk may be run without a list to fill. The type shown is the one after the
                // country's mapping, and the payload is hex text, so its first two characters are
                // its first byte.
                if (r.lines)
                    r.lines->append(
                        FmReportLine(QStringLiteral("%1 %2").arg(r.type).arg(QString::fromLatin1(r.payload.left(2))),
                                     QString(), r.checksumOk ? QStringLiteral("ok") : QStringLiteral("bad")));
            };
        return rules;
    }
};

// A parser whose decoders are members of its own class.
class BoundParser : public CFmHelper
{
public:
    BoundParser(const FmCountrySpec &rules, const FmDeviceFacts &device) : CFmHelper(rules, device) {}
    // Records the order in which the members were called, independently of any report lines.
    QStringList seen;

    // Being a static member, it can name the private decoders below. Type 7 has a length row but
    // no decoder, which makes it the one that must reach the hook.
    static FmCountrySpec makeSpec()
    {
        FmCountrySpec s;
        s.country = Country::Kenya;
        s.recordLengths = {
            {Country::Kenya, 4, 9}, {Country::Kenya, 5, 9}, {Country::Kenya, 6, 9}, {Country::Kenya, 7, 9}};
        s.bind({4, 6}, &BoundParser::event);
        s.bind({5}, &BoundParser::rates);
        s.bindUnknown(&BoundParser::other);
        return s;
    }

private:
    void event(const FmRecordContext &r) { seen << QStringLiteral("event %1").arg(r.type); }
    void rates(const FmRecordContext &r) { seen << QStringLiteral("rates %1").arg(r.type); }
    void other(const FmRecordContext &r) { seen << QStringLiteral("other %1").arg(r.type); }
};

// Every text of the parsers' contexts as "<context>:<source>".
class MarkingTranslator : public QTranslator
{
public:
    // The context is put in front of the source text, so an expected line shows which class asked
    // for each piece. A null string for any other context tells Qt that this translator has
    // nothing, and the lookup goes on.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray c(context);
        if (c.startsWith("CFmHelper") || c == "QObject")
            return QString::fromLatin1(c) + QLatin1Char(':') + QString::fromUtf8(source);
        return QString();
    }
    // A QTranslator without a loaded file counts as empty by default. This one makes its texts in
    // code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

// Joins the three columns of each line, so an empty column still leaves its separator and a
// follow-up line begins with " | ".
QStringList shownLines(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.recordName + " | " + l.label + " | " + l.value);
    return out;
}

// Reduces a report to its first column, which is enough where a test is about which records were
// found and in what order.
QStringList names(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.recordName);
    return out;
}

// Answers every report; stops the walk at the report given.
class CountingProgress : public FmWalkProgress
{
public:
    // Milliseconds the walk should let pass between reports. With 0, a report is due whenever the
    // walk looks at the clock.
    int interval = 0;
    // Number of the report that asks for the stop; 0 lets the walk run to its end.
    int stopAt = 0;
    // Time spent in each report, which lets a test make sure that a short interval has passed by
    // the next look at the clock.
    int sleepMs = 0;
    QList<qint64> positions;
    qint64 size = 0;
    int intervalMs() const override { return interval; }
    bool walked(qint64 position, qint64 total) override
    {
        positions.append(position);
        size = total;
        if (sleepMs)
            QThread::msleep(sleepMs);
        // Returning false asks for the stop. The position is stored first, so with stopAt 2 the
        // first report compares 1 with 2 and goes on, and the second ends the walk.
        return stopAt == 0 || positions.size() < stopAt;
    }
};

class ContextTranslator : public QTranslator
{
public:
    // Answers for a single text in a single context, so a translated line proves that the walker
    // used the country's context and not its general one.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "TestCountry" && QByteArray(source) == "Unrecognized Data")
            return QStringLiteral("Daten?");
        return QString();
    }
    bool isEmpty() const override { return false; }
};
}

// Most tests build an image record by record, set up a rule set, construct a parser from the rules
// and a device, and compare the lines or the decoder calls that parseImage() produces. The rules
// are completed before the parser is made. Later tests leave the walk and check how the choice of
// parser, the date text, the report width and the payments option follow from the country and the
// device.
class CountryFrameTest : public QObject
{
    Q_OBJECT

private slots:
    // Bulgarian-style cells: 142 bytes, 219 from the record that changes the currency on.
    void cellAskedAtEveryStep()
    {
        const FmCountrySpec rules = [] {
            FmCountrySpec s = CountryParser::makeSpec({{Country::Bulgaria, 4, 9}, {Country::Bulgaria, 21, 9}});
            // Captures nothing and reads the flag from the parser it is handed, so the answer can
            // differ from one step to the next within a single walk.
            s.cellBytes = [](const CFmHelper &p) {
                return static_cast<const CountryParser &>(p).wideCells ? 219 : 142;
            };
            return s;
        }();
        FmImageBuilder image;
        // A record is its payload plus type, length and checksum bytes, here 6 + 3 = 9, and the
        // filler completes the cell. The records start 0, 142, 361 and 580 bytes into the body.
        // Had the cell stayed at 142, the step after the second record would land at 284, in the
        // filler.
        image.record(4, QByteArray(6, '\x01')).fill(142 - 9, '\xFF');
        image.record(21, QByteArray(6, '\x02')).fill(219 - 9, '\xFF');
        image.record(4, QByteArray(6, '\x03')).fill(219 - 9, '\xFF');
        image.record(4, QByteArray(6, '\x04'));
        CountryParser parser(rules, deviceOf(Country::Bulgaria));
        FmReportLines lines;
        parser.parseImage(image.hex(), nullptr, &lines, 0);
        QCOMPARE(names(lines), QStringList({"4 01", "21 02", "4 03", "4 04"}));
    }

    // A table of the country's own, with five-byte dates, a type mapping
    // and a fixed limit; the base table plays no part.
    void ownTableTypeMappingAndLimit()
    {
        // The lengths are for four-byte dates. With five-byte dates each record is a byte longer,
        // so 7 matches the 5 + 3 bytes built below and 18 matches 16 + 3.
        FmCountrySpec rules = CountryParser::makeSpec({{Country::Ethiopia, 1, 18}, {Country::Ethiopia, 20, 7}});
        rules.country = Country::Ethiopia;
        // The type byte that stands for type 20 depends on the date size: 16 with five-byte dates,
        // 6 otherwise. With five-byte dates a 6 stays 6, and the table has no row for it.
        rules.recordTypeOf = [](int type, bool five) { return type == (five ? 16 : 6) ? 20 : type; };
        rules.skipLimit = 660;
        FmImageBuilder image;
        // The type 6 record and the filler make 708 bytes without a known record, more than the
        // limit of 660 allows, so the valid record after them is out of reach.
        image.record(16, QByteArray(5, '\x05')).record(6, QByteArray(5, '\x06')).fill(700, '\x55');
        image.record(1, QByteArray(16, '\x07'));
        CountryParser parser(rules, deviceOf(Country::Ethiopia, true));
        // The longest length is worked out from the base table, so a parser with its own table
        // reports 0.
        QCOMPARE(parser.maxRecordHexLength(), 0);
        FmReportLines lines;
        parser.parseImage(image.hex(), nullptr, &lines, 0);
        // Type byte 6 is no record with five-byte dates; the walk gives up
        // in the garbage after 660 positions, before the last record.
        QCOMPARE(names(lines), QStringList({"20 05", "unrecognized record type: 85", "Unrecognized Data"}));
        // The label opens with the hex address where the unread stretch begins. The 16-byte header
        // and the first record of 8 bytes put it at 24, which is 0x18, the start of the type 6
        // record.
        QCOMPARE(lines.last().label.left(8), QStringLiteral("      18"));
    }

    // Each type reaches the member its parser's class bound to it; a type
    // in the table without one reaches the class's own hook.
    void decodersBoundToTheirTypes()
    {
        const FmCountrySpec rules = BoundParser::makeSpec();
        FmImageBuilder image;
        // Type 4 comes again at the end to show that the unknown type 7 before it does not disturb
        // the decoding that follows.
        for (int type : {4, 5, 6, 7, 4})
            image.record(type, QByteArray(6, '\x01'));
        BoundParser parser(rules, deviceOf(Country::Kenya));
        // No list is passed, yet the decoders run, since a parser may gather state from records
        // without a report being wanted.
        parser.parseImage(image.hex(), nullptr, nullptr, 0);
        QCOMPARE(parser.seen, QStringList({"event 4", "rates 5", "event 6", "other 7", "event 4"}));
    }

    // A translated report: a parser's own texts in its class's context, the
    // shared decoders' (such as "Not Used") in the core's, the general
    // ones in QObject's.
    void textsInTheirParsersContexts_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QStringList>("shown"); // the first lines of the report
        // The date is four zero bytes and shows as a dash. The frame "record '...'" and the name
        // inside it are translated separately, so the context appears twice in one column.
        QTest::newRow("base") << 3
                              << QStringList{"CFmHelper:record 'CFmHelper:CMOS Error' | CFmHelper:Date | -",
                                             " | CFmHelper:Counter | 3"};
        // The second record is dated before the first, which adds a warning line between its date
        // and its counter. That text belongs to QObject, while the lines around it are the
        // Bulgarian parser's.
        QStringList bulgarian{
            "CFmHelperBG:record 'CFmHelperBG:CMOS Error' | CFmHelperBG:Date | " + bgtest::dateText(20),
            " | CFmHelperBG:Counter | 1",
            "CFmHelperBG:record 'CFmHelperBG:CMOS Error' | CFmHelperBG:Date | " + bgtest::dateText(1),
            " | QObject:The date is before the date of the previous document | " + bgtest::dateText(1),
            " | CFmHelperBG:Counter | 2",
            "CFmHelperBG:record 'CFmHelperBG:Tax Rates Change' | CFmHelperBG:Date | -",
            " | CFmHelperBG:Counter | 1"};
        // These letters are Cyrillic. А and В look like the Latin A and B of the Polish list
        // further down but would not compare equal to them.
        for (const char *group : {"А", "Б", "В", "Г"})
            bulgarian << QString(" | CFmHelperBG:Tax Rate ") + group + " | CFmHelper:Not Used";
        bulgarian << "CFmHelperBG:TOTAL REPORT |  | ";
        for (const char *group : {"А", "Б", "В", "Г"})
            bulgarian << QString(" | CFmHelperBG:Amount Turnover Tax Group ") + group + " | 0.00";
        QTest::newRow("Bulgaria") << 6 << bulgarian;
        QStringList polish{
            "CFmHelperPL:record 'CFmHelperPL:CMOS Error' | CFmHelperPL:Date | ---", " | CFmHelperPL:Counter | 3",
            "CFmHelperPL:record 'CFmHelperPL:Tax Rates Change' | CFmHelperPL:Date | ---", " | CFmHelperPL:Counter | 1"};
        // Seven groups, matching the seven 0xFFFF rates in the image; that value marks a rate as
        // not used.
        for (const char *group : {"A", "B", "C", "D", "E", "F", "G"})
            polish << QString(" | CFmHelperPL:Tax Rate ") + group + " | CFmHelper:Not Used";
        QTest::newRow("Poland") << 4 << polish;
    }
    void textsInTheirParsersContexts()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QStringList, shown);
        MarkingTranslator translator;
        // Has to be in place before parsing, because the texts are translated while the lines are
        // made.
        QCoreApplication::installTranslator(&translator);
        const QByteArray noDate(4, '\0');
        FmReportLines lines;
        if (country == Country::Bulgaria) {
            using namespace bgtest;
            CellImage image(107);
            image.record(4, date4(at(20)) + le(1, 2));
            image.record(4, date4(at(1)) + le(2, 2));
            // Sixteen FF bytes are four unused rates of four bytes each, hence the four "Not Used"
            // lines.
            image.record(5, noDate + le(1, 1) + QByteArray(16, '\xFF'));
            CFmHelperBG parser(device());
            parser.parseImage(image.hex(), nullptr, &lines, 0);
        } else if (country == Country::Poland) {
            FmImageBuilder image;
            image.record(4, fmpl::cmosError(noDate, 3));
            image.record(5, fmpl::rates(noDate, 1, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
            CFmHelperPL parser(fmpl::polishDevice());
            // Mode 1 keeps the record lines in front of the report.
            parser.parseImage(fmpl::stored(image), nullptr, &lines, 1);
        } else {
            FmImageBuilder image;
            image.record(4, noDate + bytesOf({0x03, 0x00}));
            CFmHelper parser(deviceOf(country));
            parser.parseImage(image.hex(), nullptr, &lines, 0);
        }
        // Removed before the comparison, which leaves the function on failure and would otherwise
        // end the test with the translator still installed.
        QCoreApplication::removeTranslator(&translator);
        // Only the opening lines are compared, so whatever a parser adds further down does not
        // matter here.
        QCOMPARE(shownLines(lines).mid(0, shown.size()), shown);
    }

    void unknownTypesGoToTheHook()
    {
        // A copy of the country's row, so replacing the hook affects this test alone.
        FmCountrySpec rules = fmCountrySpec(Country::Bulgaria);
        rules.unknownRecord = [](CFmHelper &, const FmRecordContext &r) {
            if (r.lines)
                r.lines->append(FmReportLine(QStringLiteral("own %1").arg(r.type), QString(), QString()));
        };
        CFmHelper parser(rules, deviceOf(Country::Bulgaria));
        FmReportLines lines;
        // The records go straight to parseRecord(), without an image or a walk, so the types need
        // no length rows. Neither 12 nor 40 has a decoder in this row, and both must arrive at the
        // hook with their number intact.
        parser.parseRecord(QByteArray(), QByteArray("00"), nullptr, &lines, 12, true, 0);
        parser.parseRecord(QByteArray(), QByteArray("00"), nullptr, &lines, 40, true, 0);
        QCOMPARE(names(lines), QStringList({"own 12", "own 40"}));
    }

    // A decoder that finds its record too short ends it with a damaged
    // line; the next record is decoded as usual.
    void malformedRecordIsDamagedLine()
    {
        // The length row for type 2 is right for the record built below, 17 + 3 = 20 bytes. The
        // walker therefore accepts it, and the shortage is found by the decoder.
        FmCountrySpec rules = CountryParser::makeSpec({{Country::Kenya, 4, 9}, {Country::Kenya, 2, 20}});
        rules.decoders[2] = [](CFmHelper &parser, const FmRecordContext &r) {
            FmFieldReader cursor(parser, r, 0);
            const QString first = cursor.require(4);
            // Added before the failing read. What a decoder has already reported stays in the
            // list, followed by the damaged line.
            if (r.lines)
                r.lines->append(FmReportLine(QStringLiteral("two"), first, QString()));
            cursor.require(40); // past the end of the record
        };
        FmImageBuilder image;
        image.record(2, QByteArray(17, '\x11')).record(4, QByteArray(6, '\x02'));
        CountryParser parser(rules, deviceOf(Country::Kenya));
        FmReportLines lines;
        parser.parseImage(image.hex(), nullptr, &lines, 0);
        QCOMPARE(names(lines), QStringList({"two", "Damaged Record", "4 02"}));
        QCOMPARE(lines.at(1).label, QStringLiteral("2"));
        // The damaged line carries the type as its label and the whole payload as its value: 17
        // bytes of 0x11 are 34 digits, including those the decoder had read.
        QCOMPARE(lines.at(1).value, QString(34, QLatin1Char('1')));
    }

    void walkMessagesInTheCountrysContext()
    {
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        FmCountrySpec rules = CountryParser::makeSpec({{Country::Kenya, 4, 9}});
        FmImageBuilder image;
        // Three bytes of garbage in front of the record make the walker report unrecognized data,
        // the one text the translator knows in the test's context.
        image.fill(3, '\x55').record(4, QByteArray(6, '\x02'));
        FmReportLines base;
        CountryParser(rules, deviceOf(Country::Kenya)).parseImage(image.hex(), nullptr, &base, 0);
        // The three runs differ in nothing but this context, and each builds a new parser after
        // the change. With a null context the text falls back to the untranslated one.
        rules.translationContext = "TestCountry";
        FmReportLines own;
        CountryParser(rules, deviceOf(Country::Kenya)).parseImage(image.hex(), nullptr, &own, 0);
        rules.translationContext = nullptr;
        FmReportLines plain;
        CountryParser(rules, deviceOf(Country::Kenya)).parseImage(image.hex(), nullptr, &plain, 0);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(names(base), QStringList({"Unrecognized Data", "4 02"}));
        QCOMPARE(names(own), QStringList({"Daten?", "4 02"}));
        QCOMPARE(names(plain), QStringList({"Unrecognized Data", "4 02"}));
    }

    // A pre-scan checks every record and hands on only the types it asks for.
    void walkerDecodesOnlyWhatItIsAskedFor()
    {
        FmCountrySpec rules = CountryParser::makeSpec({{Country::Kenya, 4, 9}, {Country::Kenya, 6, 9}});
        FmImageBuilder image;
        image.record(4, QByteArray(6, '\x01')).record(6, QByteArray(6, '\x02')).record(4, QByteArray(6, '\x03'));
        CountryParser parser(rules, deviceOf(Country::Kenya));
        FmReportLines lines;
        FmWalker walker(parser, rules);
        FmWalker::Options options;
        // The filter sees the type number and decides whether a record reaches its decoder.
        // Records it turns down are still stepped over, so the type 6 between two others is found.
        options.decodes = [](int type) { return type == 6; };
        walker.run(image.hex(), &lines, 0, options);
        QCOMPARE(names(lines), QStringList({"6 02"}));
    }

    // The parser reads the device from the value it was given, not from the slots.
    void deviceFromTheValueAlone()
    {
        const FmTestDevice saved = fmTestDevice();
        // With the slot gone, a parser that asked the shared test device would find no country.
        // The value passed in must be enough.
        fmTestDevice().hasSlot = false;
        FmImageBuilder image;
        image.record(4, bytesOf({0x00, 0x00, 0x00, 0x00, 0x2C, 0x01}));
        CFmHelper parser(deviceOf(Country::Kenya));
        FmReportLines lines;
        parser.parseImage(image.hex(), nullptr, &lines, 0);
        fmTestDevice() = saved;
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).recordName, QStringLiteral("record 'CMOS Error'"));
        // The counter is stored low byte first: 2C 01 is 0x012C, which is 300.
        QCOMPARE(lines.at(1).value, QStringLiteral("300"));
    }

    // The report's dates are written without parsing the pattern each time;
    // they read as Qt writes them, in every country's pattern.
    void datesAsQtWritesThem_data()
    {
        QTest::addColumn<int>("country");
        // Code 99 stands in for a country without an entry of its own here, so the fallback
        // pattern is compared as well.
        for (Country country : {Country::Kenya, Country::Poland, Country::Bulgaria, Country::Romania, Country::Latvia,
                                Country::Ethiopia, Country::Montenegro, Country::CostaRica, countryOfCode(99)})
            QTest::newRow(qPrintable(QString::number(countryCode(country)))) << countryCode(country);
    }
    void datesAsQtWritesThem()
    {
        const Country country = fetchedCountry("country");
        const QString pattern = fmCountrySpec(country).datePattern;
        // The dates cover the padding: single-digit fields, two-digit fields throughout, and a
        // year of one digit.
        for (const QDateTime &date : {QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC),
                                      QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC),
                                      QDateTime(QDate(5, 6, 7), QTime(0, 0), Qt::UTC)})
            QCOMPARE(formatFmDate(date, false, country), date.toString(pattern));
    }

    // Every country with a parser of its own gets it, whichever folder
    // names it; any other country the base parser of its row.
    void parserOfTheCountry_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("parser");
        const QList<QPair<Country, const char *>> rows = {
            {Country::Bulgaria, "CFmHelperBG"},  {Country::Poland, "CFmHelperPL"},
            {Country::Tanzania, "CFmHelperTZ"},  {Country::Kazakhstan, "CFmHelperKZ"},
            {Country::Romania, "CFmHelperRO"},   {Country::Macedonia, "CFmHelperMK"},
            {Country::Moldova, "CFmHelperMD"},   {Country::Kenya, "CFmHelperKE"},
            {Country::Ethiopia, "CFmHelperET"},  {Country::EthiopiaOndrik, "CFmHelperET"},
            {Country::CostaRica, "CFmHelperCR"}, {Country::Serbia, "CFmHelper"},
            {Country::Georgia, "CFmHelper"},     {Country::Greece, "CFmHelper"},
        };
        for (const auto &[country, parser] : rows)
            QTest::addRow("%d", countryCode(country)) << countryCode(country) << QString::fromLatin1(parser);
    }
    void parserOfTheCountry()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QString, parser);
        const std::unique_ptr<CFmHelper> made = fmParserFor(deviceOf(country));
        QVERIFY(made);
        // The class name comes from the meta-object, so a parser class needs its own Q_OBJECT;
        // without it the name of its base would be returned.
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), parser);
        // The second Ethiopian edition reads by the Ethiopian rules.
        const Country rules = Country(country) == Country::EthiopiaOndrik ? Country::Ethiopia : Country(country);
        QCOMPARE(countryCode(made->countryRules().country), countryCode(rules));
        // The device keeps its own country even where the rules are borrowed: for EthiopiaOndrik
        // the rules say Ethiopia and the device still says EthiopiaOndrik.
        QCOMPARE(made->device().country, country);
    }

    // The windows' report line: the country's narrowest, or the selected
    // device's printer line when wider.
    void reportLineWidth_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("printerLine");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("width");
        const int bulgaria = countryCode(Country::Bulgaria);
        QTest::newRow("Bulgaria, 40") << bulgaria << 40 << true << 52;
        QTest::newRow("Bulgaria, 57") << bulgaria << 57 << true << 57;
        QTest::newRow("Bulgaria, no device") << bulgaria << 57 << false << 52;
        QTest::newRow("Romania") << countryCode(Country::Romania) << 0 << true << 32;
        QTest::newRow("Macedonia") << countryCode(Country::Macedonia) << 0 << true << 64;
        QTest::newRow("Poland") << countryCode(Country::Poland) << 0 << true << 42;
        QTest::newRow("other") << countryCode(Country::Kenya) << 0 << true << 48;
    }
    void reportLineWidth()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, printerLine);
        QFETCH(bool, selected);
        QFETCH(int, width);
        CEcrFirmPars model;
        model.limits.prnline = printerLine;
        DeviceContext device = deviceContext(country, model);
        // Drops the model but leaves the country, so a printer line of 57 no longer counts and
        // Bulgaria's 52 remains.
        if (!selected)
            device.setModel(nullptr);
        QCOMPARE(fmReportLineWidth(device), width);
    }

    // "Print Payments Data": Bulgarian models of variant 1 other than types 4 and 7.
    void paymentsDataOffered_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("offered");
        const int bulgaria = countryCode(Country::Bulgaria);
        QTest::newRow("Bulgaria, variant 1, type 3") << bulgaria << 1 << 3 << true << true;
        QTest::newRow("Bulgaria, variant 1, type 4") << bulgaria << 1 << 4 << true << false;
        QTest::newRow("Bulgaria, variant 1, type 7") << bulgaria << 1 << 7 << true << false;
        QTest::newRow("Bulgaria, variant 0") << bulgaria << 0 << 3 << true << false;
        QTest::newRow("Bulgaria, no device") << bulgaria << 1 << 3 << false << false;
        QTest::newRow("Romania, variant 1") << countryCode(Country::Romania) << 1 << 3 << true << false;
    }
    void paymentsDataOffered()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(int, modelType);
        QFETCH(bool, selected);
        QFETCH(bool, offered);
        CEcrFirmPars model;
        model.variant = variant;
        model.modelType = modelType;
        DeviceContext device = deviceContext(country, model);
        if (!selected)
            device.setModel(nullptr);
        QCOMPARE(fmOffersPaymentsData(device), offered);
    }

    // Progress comes on a timer, not per record, and a stop ends the walk.
    void progressOnATimer_data()
    {
        QTest::addColumn<int>("interval");
        QTest::newRow("a long interval: the start and the end only") << 3600000;
        QTest::newRow("a short one") << 1;
    }
    void progressOnATimer()
    {
        QFETCH(int, interval);
        const int records = 5000;
        FmImageBuilder image;
        for (int i = 0; i < records; ++i)
            image.record(4, QByteArray(6, char(i)));
        CFmHelper parser(deviceOf(Country::Kenya));
        CountingProgress progress;
        progress.interval = interval;
        // Longer than the short interval of 1 ms, so a report is due again by the next look at the
        // clock, however fast the machine is.
        progress.sleepMs = 2;
        FmReportLines lines;
        parser.parseImage(image.hex(), nullptr, &lines, 0, &progress);
        QVERIFY(!parser.walkStopped());
        // Each record gives two lines, its date and its counter, so the count proves that
        // reporting skipped none.
        QCOMPARE(lines.size(), 2 * records);
        const qsizetype reports = progress.positions.size();
        // The upper bound is 5000 / 64 + 2 = 80: one report for 64 records at most, plus those at
        // the start and the end. The lower bound asks for at least one in between.
        if (interval > 1000)
            QCOMPARE(reports, 2);
        else
            QVERIFY2(reports >= 3 && reports <= records / 64 + 2, qPrintable(QString::number(reports)));
        // Positions count hex characters, and the walk starts behind the header of 32.
        QCOMPARE(progress.positions.first(), qint64(32));
        QCOMPARE(progress.positions.last(), qint64(image.hex().size()));
        QCOMPARE(progress.size, qint64(image.hex().size()));
        // Strictly rising positions also rule out a second report at the end of the image.
        for (int i = 1; i < reports; ++i)
            QVERIFY(progress.positions.at(i) > progress.positions.at(i - 1));
    }

    // The interval stays 0, so the second report comes early in the 20000 records. The lines
    // decoded up to then are kept, and their number is below the 40000 of a full walk.
    void stopRequestEndsTheWalk()
    {
        FmImageBuilder image;
        for (int i = 0; i < 20000; ++i)
            image.record(4, QByteArray(6, char(i)));
        CFmHelper parser(deviceOf(Country::Kenya));
        CountingProgress progress;
        progress.stopAt = 2;
        FmReportLines lines;
        parser.parseImage(image.hex(), nullptr, &lines, 0, &progress);
        QVERIFY(parser.walkStopped());
        // The request is honoured at once: no closing report follows the one that asked for the
        // stop.
        QCOMPARE(progress.positions.size(), 2);
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.size() < 2 * 20000);
        QVERIFY(parser.state().taxRates().empty());
    }
};

// Gives other source files a way to create the test, whose class is declared only here. The object
// has no parent, so the caller is responsible for it.
QObject *newCountryFrameTest()
{
    return new CountryFrameTest;
}

#include "tst_frame.moc"
