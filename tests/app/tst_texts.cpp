// The texts that widget-free code looks up for a window, against catalogues:
// one that lupdate makes from the sources at build time and the nine that
// ship. A text is translated only when the catalogue holds it under the
// context the program looks it up in, which is what a translator relies on.
#include "app/device/connection.h"
#include "catalogue/countryrules.h"
#include "cataloguemessages.h"
#include "document/editors/cellrules.h"
#include "document/interchange/interchange.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmio/fmparse.h"
#include "fiscalmemory/fmparsers.h"
#include "forms/windowtexts.h"
#include "link/statusbits.h"
#include "settings/settingsexchange.h"
#include "tables/drivers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>

namespace {

constexpr char mark[] = "[t] ";

// Every message of a catalogue, translated as its source behind the mark.
class MarkingCatalogue : public QTranslator
{
public:
    bool read(const QString &path)
    {
        m_messages = catalogueMessages(path);
        return !m_messages.isEmpty();
    }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        return m_messages.contains(QString::fromLatin1(context) + QLatin1Char('|') + text) ? QLatin1String(mark) + text
                                                                                           : QString();
    }
    bool isEmpty() const override { return m_messages.isEmpty(); }

private:
    QSet<QString> m_messages;
};

// A shipped catalogue's own translations, read from its source file.
class ShippedCatalogue : public QTranslator
{
public:
    bool read(const QString &path)
    {
        m_translations = catalogueTranslations(path);
        return !m_translations.isEmpty();
    }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_translations.value(QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source));
    }
    bool isEmpty() const override { return m_translations.isEmpty(); }

private:
    QHash<QString, QString> m_translations;
};

QStringList cataloguePaths()
{
    QStringList paths{QStringLiteral(LEDVAR_LUPDATED_CATALOGUE)};
    const QDir shipped(QStringLiteral(LEDVAR_TRANSLATIONS_DIR));
    for (const QString &name : shipped.entryList({QStringLiteral("*.ts")}))
        paths << shipped.filePath(name);
    return paths;
}

QVector<tbl::TableProgress> cancelledRead()
{
    return {{doc::DocTable::Articles, tbl::TableDone::Partly}};
}

// The lines the country's parser makes of records handed to it one by one,
// as the walk hands them: type and payload (a four-byte date first).
FmReportLines fmRecordLines(Country country, const QList<QPair<int, QByteArray>> &records)
{
    FmDeviceFacts device;
    device.selected = true;
    device.country = country;
    device.taxGroups = 8;
    device.model.country = country;
    const std::unique_ptr<CFmHelper> parser = fmParserFor(device);
    FmReportLines lines;
    for (const auto &[type, payload] : records)
        parser->parseRecord(QByteArray(), payload.toHex().toUpper(), nullptr, &lines, type, true, 0);
    return lines;
}

// A CMOS error record of the given day (0: no date).
QByteArray cmosRecord(int day)
{
    const quint32 seconds = day ? 1704067200u + quint32(day) * 86400u : 0;
    QByteArray p;
    for (int i = 0; i < 4; ++i)
        p.append(char((seconds >> (8 * i)) & 0xFF));
    return p + QByteArray::fromHex("0100");
}

} // namespace

class TestTexts : public QObject
{
    Q_OBJECT
private slots:
    void helpersFindTheirTexts_data();
    void helpersFindTheirTexts();
    void summariesNameTablesInOneCase_data();
    void summariesNameTablesInOneCase();
};

void TestTexts::helpersFindTheirTexts_data()
{
    QTest::addColumn<std::function<QString()>>("shown");
    QTest::addColumn<QString>("expected"); // with "@" where a translated text stands

    QTest::newRow("catalogue: language name")
        << std::function<QString()>([] { return languageName(1); }) << QStringLiteral("@Bulgarian");
    QTest::newRow("link: status flag caption")
        << std::function<QString()>([] { return statusFlagCaption(0, 0, Country::Bulgaria, nullptr); })
        << QStringLiteral("@Syntax Error");
    // A country's own captions: Kazakhstan's translated, Ethiopia Ondrik's as they stand.
    QTest::newRow("link: Kazakh status flag caption")
        << std::function<QString()>([] { return statusFlagCaption(0, 6, Country::Kazakhstan, nullptr); })
        << QStringLiteral("@Language (Off-Russian/On-Kazakh)");
    QTest::newRow("link: Bulgarian status flag caption")
        << std::function<QString()>([] { return statusFlagCaption(4, 6, Country::Bulgaria, nullptr); })
        << QStringLiteral("@Temporary De-registration");
    QTest::newRow("link: Ethiopia Ondrik status flag caption")
        << std::function<QString()>([] { return statusFlagCaption(2, 4, Country::EthiopiaOndrik, nullptr); })
        << QStringLiteral("EJT is near Full");
    QTest::newRow("tables: cancelled read summary")
        << std::function<QString()>([] { return tbl::cancelSummary(false, cancelledRead()); })
        << QStringLiteral("@Read All was cancelled:\n@PLU codes - @partly done");
    QTest::newRow("document: file not found") << std::function<QString()>([] {
        return doc::importXml(doc::Interchange::Articles, QStringLiteral("/nonexistent/plu.xml")).error;
    }) << QStringLiteral("@Failed to open file /nonexistent/plu.xml for reading.");
    QTest::newRow("fiscal memory: criteria missing") << std::function<QString()>([] {
        FmPolishChoice choice;
        choice.kind = FmPolishKind::Date;
        return fmPolishCriteria(choice, FmCriteriaRoad::Device, QDateTime()).refusal;
    }) << QStringLiteral("@Please, enter data in required fields.");
    for (const char *context :
         {"GprsSettingsDialog", "GeoLocationDialog", "BarcodeScannerSettingsDialog", "DialogTextFields"}) {
        QTest::addRow("settings: read first, %s", context)
            << std::function<QString()>([context] { return settings::readFirstText(context, QString()); })
            << QStringLiteral("@Please, read first: @button '@Get'.");
    }
    QTest::newRow("settings: too long") << std::function<QString()>([] {
        return settings::tooLongText("GprsSettingsDialog", QStringLiteral("APN"), 215);
    }) << QStringLiteral("@APN: the value is too long for one command (at most 215 bytes)");
    // The fiscal-memory report: each translating parser's record names in its own
    // context, the general and the shared decoders' texts in theirs.
    // The Moldovan parser keeps the device's record names and translates the word.
    const std::pair<int, const char *> cmosNames[] = {{6, "@record '@CMOS Error'"},
                                                      {4, "@record '@CMOS Error'"},
                                                      {11, "@record '@CMOS Error'"},
                                                      {12, "@record 'RAM STER'"}};
    for (const auto &[code, name] : cmosNames) {
        QTest::addRow("fiscal memory: record name, country %d", code)
            << std::function<QString()>([country = countryOfCode(code)] {
                   return fmRecordLines(country, {{4, cmosRecord(0)}}).value(0).recordName;
               })
            << QString::fromLatin1(name);
    }
    QTest::newRow("fiscal memory: date check") << std::function<QString()>([] {
        return fmRecordLines(Country::Bulgaria, {{4, cmosRecord(2)}, {4, cmosRecord(1)}}).value(3).label;
    }) << QStringLiteral("@The date is before the date of the previous document");
    QTest::newRow("fiscal memory: rate not used") << std::function<QString()>([] {
        return fmRecordLines(Country::Bulgaria,
                             {{5, QByteArray(4, '\0') + QByteArray(1, '\1') + QByteArray(8, '\xFF')}})
            .value(2)
            .value;
    }) << QStringLiteral("@Not Used");
    // The Payments tab's tag names and the PLU codes' price types, looked up
    // by their delegates' names.
    QTest::newRow("document: payment tag")
        << std::function<QString()>([] { return doc::paymentTagText(QStringLiteral("7")); })
        << QStringLiteral("7   - @on credit / debit cards");
    QTest::newRow("document: price type")
        << std::function<QString()>([] { return doc::priceTypeText(QStringLiteral("3")); })
        << QStringLiteral("3 - @maximum");
    // The buyers' tax-number box: translated in the main window's context,
    // but Costa Rica's "CED" in every language.
    const std::pair<Country, const char *> buyersTitles[] = {
        {Country::Bulgaria, "@BULSTAT"}, {Country::CostaRica, "CED"}, {Country::Slovenia, "@D.S."},
        {Country::Tanzania, "@TIN/NIN"}, {Country::Kenya, "@TIN"},    {Country::All, "@TIN"}};
    for (const auto &[country, title] : buyersTitles) {
        QTest::addRow("forms: buyers' tax-number title, country %d", countryCode(country))
            << std::function<QString()>([country = country] {
                   CaptionContext c;
                   c.country = country;
                   return buyersTaxNumberTitle(c);
               })
            << QString::fromLatin1(title);
    }
    QTest::newRow("app: connection info row")
        << std::function<QString()>([] { return infoRowName(InfoRow::TaxNumber, Country::Georgia); })
        << QStringLiteral("@Reg Number");
}

void TestTexts::helpersFindTheirTexts()
{
    QFETCH(std::function<QString()>, shown);
    QFETCH(QString, expected);
    expected.replace(QLatin1Char('@'), QLatin1String(mark));

    // Untranslated, the program's own texts.
    QString english = expected;
    QCOMPARE(shown(), english.remove(QLatin1String(mark)));

    for (const QString &path : cataloguePaths()) {
        MarkingCatalogue catalogue;
        QVERIFY2(catalogue.read(path), qPrintable(path));
        QCoreApplication::installTranslator(&catalogue);
        const QString text = shown();
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY2(text == expected, qPrintable(path + QStringLiteral(": ") + text));
    }
}

void TestTexts::summariesNameTablesInOneCase_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"bg", "ro", "ar", "mk", "pl", "cz", "ru", "es", "de"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The read, program, skip and cancel summaries name each table on a line of
// its own: every name begins alike, capitalised or not, in each language.
void TestTexts::summariesNameTablesInOneCase()
{
    QFETCH(QString, language);
    ShippedCatalogue catalogue;
    QVERIFY(catalogue.read(QStringLiteral(LEDVAR_TRANSLATIONS_DIR "/Ledvar_%1.ts").arg(language)));
    QCoreApplication::installTranslator(&catalogue);
    QStringList capitalised, lowered;
    for (int i = 0; i < doc::DocTableCount; ++i) {
        const QString name = tbl::summaryWord(doc::tableAt(i));
        const auto letter = std::find_if(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
        (letter != name.end() && letter->isUpper() ? capitalised : lowered) << name;
    }
    QCoreApplication::removeTranslator(&catalogue);
    QVERIFY2(capitalised.isEmpty() || lowered.isEmpty(),
             qPrintable(capitalised.join(QStringLiteral(", ")) + QStringLiteral(" beside ")
                        + lowered.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
