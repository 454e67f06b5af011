// The traits that the catalogue's rows give their models, and what a device
// context answers of them.

#include "testclasses.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/devicecontext.h"
#include "catalogue/modelcatalogue.h"
#include "catalogue/modeltraitlist.h"

#include <QTest>

namespace {

using T = ModelTrait;

// Ties the words used in the must and mustNot columns to traits. The comparison in traitsNamed is
// exact and case-sensitive, so a word can only be used in a row once it has an entry here.
const struct
{
    const char *name;
    ModelTrait trait;
} traitNames[] = {
    {"OrbixSx", T::OrbixSx},
    {"SelvanS", T::SelvanS},
    {"Jw1300", T::Jw1300},
    {"Orbix", T::Orbix},
    {"Hv307", T::Hv307},
    {"NimraE", T::NimraE},
    {"Zorva", T::Zorva},
    {"SelvanM", T::SelvanM},
    {"Kipa", T::Kipa},
    {"R64", T::R64},
    {"DravoS", T::DravoS},
    {"DravoM", T::DravoM},
    {"Jw21", T::Jw21},
    {"R96", T::R96},
    {"FiscalPrinter", T::FiscalPrinter},
    {"SdCardSlot", T::SdCardSlot},
    {"OldestRegister", T::OldestRegister},
    {"NoSpecialQr", T::NoSpecialQr},
    {"DayInfoService", T::DayInfoService},
    {"Online", T::Online},
    {"MeasureUnits", T::MeasureUnits},
    {"NtinCodes", T::NtinCodes},
    {"MarveshRow", T::MarveshRow},
    {"LatvianFiscal", T::LatvianFiscal},
    {"OrbixL", T::OrbixL},
    {"RomanianOnline", T::RomanianOnline},
    {"WithClients", T::WithClients},
    {"Ruvo", T::Ruvo},
    {"Tolvi", T::Tolvi},
    {"CommModem", T::CommModem},
    {"EuroFirmware", T::EuroFirmware},
    {"TicketingRegister", T::TicketingRegister},
    {"Wq40Hv", T::Wq40Hv},
    {"ReFirmware", T::ReFirmware},
    {"MarveshFirmware", T::MarveshFirmware},
};

// The capabilities the rows below name beside the traits.
const struct
{
    // A word listed here is legal in the same strings as the trait names, and capabilitiesNamed
    // turns it into its capability.
    const char *name;
    Capability capability;
} capabilityNames[] = {
    {"ParkingTable", Capability::ParkingTable},
};

// Turns a space-separated list into traits, in the order written; an empty string gives an empty
// list. Capability words are accepted but left out of the result, so one string can serve this
// function and capabilitiesNamed: "OrbixSx Online ParkingTable" gives two traits here and one
// capability there.
QList<ModelTrait> traitsNamed(const QString &names)
{
    QList<ModelTrait> list;
    for (const QString &word : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool known = false;
        for (const auto &n : traitNames)
            if (word == QLatin1String(n.name)) {
                list << n.trait;
                known = true;
            }
        for (const auto &n : capabilityNames)
            known = known || word == QLatin1String(n.name);
        // A misspelt word must stop the run. If it were merely skipped, its check would vanish,
        // and in a mustNot column nobody would notice.
        if (!known)
            qFatal("no trait named %s", qPrintable(word));
    }
    return list;
}

// Picks out only the capability words and passes over the others without complaint. It can afford
// that because rowTraits runs traitsNamed on the same strings first, which stops at unknown words.
QList<Capability> capabilitiesNamed(const QString &names)
{
    QList<Capability> list;
    for (const QString &word : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        for (const auto &n : capabilityNames)
            if (word == QLatin1String(n.name))
                list << n.capability;
    return list;
}

// The catalogue row of a country whose first display name is name.
const CEcrFirmPars *rowNamed(Country country, const QString &name)
{
    // A model name may hold several lines, of which only the first is compared, and the whole line
    // has to match. The country is part of the key because names repeat: "R64" is looked up for
    // country 9 and for country 14. The first match wins, and the pointer leads to the catalogue's
    // own row, so callers copy it before changing it.
    for (const CEcrFirmPars &r : modelCatalogue())
        if (r.country == country && r.modelName().split(QLatin1Char('\n')).first() == name)
            return &r;
    return nullptr;
}

} // namespace

// Checks the traits from three sides: chosen rows against hand-written expectations, whole groups
// over the catalogue, and the answers of a DeviceContext as its model is set, changed and removed.
class ModelTraitsTest : public QObject
{
    Q_OBJECT

private slots:
    // Rows by their country and display name, the traits the model must have
    // and must not have, the firmware name it identifies with when it matters.
    void rowTraits_data()
    {
        // The country travels as a plain number and is read back through fetchedCountry. A trait
        // that appears in neither must nor mustNot is not checked for that row, so the lists name
        // only what tells a model from its neighbours.
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("must");
        QTest::addColumn<QString>("mustNot");
        // Rows that pass this run with an empty firmware name, since rowTraits writes the column
        // into the model in any case.
        const QByteArray none;
        QTest::newRow("Tolvi Pro") << 6 << "Quorin Tolvi Pro" << none << "Tolvi"
                                   << "Online FiscalPrinter SdCardSlot Kipa";
        QTest::newRow("Georgian Tolvi S") << 8 << "Quorin Tolvi S" << none << "Tolvi"
                                          << "Online";
        // ParkingTable is a capability among trait names; the capability loops of rowTraits check
        // it, not the trait loops.
        QTest::newRow("online JW 1300") << 6 << "JW 1300" << none
                                        << "Jw1300 FiscalPrinter SdCardSlot Online DayInfoService"
                                        << "Tolvi Kipa ParkingTable";
        QTest::newRow("JW 21") << 6 << "JW 21 01" << none << "Jw21 FiscalPrinter SdCardSlot Online"
                               << "DayInfoService";
        QTest::newRow("Kipa EUR") << 6 << "Quorin Kipa EUR" << none << "Kipa SdCardSlot Online NoSpecialQr"
                                  << "FiscalPrinter";
        QTest::newRow("Kipa") << 6 << "Quorin Kipa KL" << none << "Kipa SdCardSlot"
                              << "Online FiscalPrinter";
        // The two Ruvo rows show that Ruvo comes beside a base trait and does not replace it: this
        // one is also Orbix, the EUR one OrbixSx, and neither may have the other's.
        QTest::newRow("Ruvo") << 6 << "Quorin Ruvo" << none << "Orbix Ruvo NoSpecialQr"
                              << "OrbixSx Online";
        QTest::newRow("Ruvo EUR") << 6 << "Quorin Ruvo EUR" << none << "OrbixSx Ruvo"
                                  << "Orbix ParkingTable";
        QTest::newRow("online Orbix SX") << 6 << "Orbix SX 01" << none << "OrbixSx Online ParkingTable"
                                         << "Tolvi NoSpecialQr";
        QTest::newRow("Orbix SX KL") << 6 << "Orbix SX-KL" << none << "OrbixSx DayInfoService"
                                     << "Online ParkingTable";
        QTest::newRow("Dravo S KL") << 6 << "Dravo S-KL" << none << "DravoS ParkingTable"
                                    << "Online DravoM";
        // This row and the four after it separate MeasureUnits, NtinCodes and MarveshRow: all
        // three here, then only MarveshRow, only MeasureUnits, the first two, and none. The last
        // is "Selvan M Marvesh", so the word Marvesh in a name is not enough for MarveshRow.
        QTest::newRow("QR NTIN Marvesh") << 11 << "Selvan M QR NTIN Marvesh" << none
                                         << "SelvanM MeasureUnits NtinCodes MarveshRow"
                                         << "Online";
        QTest::newRow("QR Marvesh 2Pr") << 11 << "Selvan M QR Marvesh 2Pr." << none << "SelvanM MarveshRow"
                                        << "MeasureUnits NtinCodes";
        QTest::newRow("QR Measures") << 11 << "Orbix SX QR Measures" << none << "OrbixSx MeasureUnits"
                                     << "NtinCodes MarveshRow";
        QTest::newRow("QR NTIN") << 11 << "Selvan S QR NTIN" << none << "SelvanS MeasureUnits NtinCodes"
                                 << "MarveshRow";
        QTest::newRow("Kazakh base") << 11 << "Selvan M Marvesh" << none << "SelvanM"
                                     << "MeasureUnits NtinCodes MarveshRow";
        QTest::newRow("Latvian fiscal") << 10 << "Selvan M Fiscal" << none << "SelvanM LatvianFiscal"
                                        << "Online";
        QTest::newRow("Latvian base") << 10 << "Selvan M" << none << "SelvanM"
                                      << "LatvianFiscal";
        QTest::newRow("Orbix L") << 9 << "OrbixL" << none << "OrbixL"
                                 << "OrbixSx RomanianOnline DayInfoService";
        // RomanianOnline and Online are separate traits: this row must have the first and must
        // lack the second.
        QTest::newRow("Romanian online R64") << 9 << "R64" << none << "R64 RomanianOnline"
                                             << "OrbixL Online";
        QTest::newRow("Romanian R64") << 9 << "QEL R64 DRNQ" << none << "R64"
                                      << "RomanianOnline";
        QTest::newRow("Kenyan with clients") << 3 << "Dravo M with Clients" << none << "DravoM WithClients CommModem"
                                             << "Online";
        QTest::newRow("Kenyan") << 3 << "Orbix SX" << none << "OrbixSx CommModem"
                                << "WithClients";
        QTest::newRow("Polish R96") << 4 << "R96" << none << "R96 CommModem"
                                    << "Online";
        QTest::newRow("Czech R64") << 14 << "R64" << none << "R64"
                                   << "CommModem";
        QTest::newRow("HV307") << 20 << "HV307" << none << "Hv307 OldestRegister"
                               << "NimraE";
        QTest::newRow("Nimra E") << 20 << "Quorin Nimra" << none << "NimraE OldestRegister NoSpecialQr"
                                 << "DayInfoService";
        QTest::newRow("Zorva") << 6 << "Morvita 12KL" << none << "Zorva DayInfoService"
                               << "FiscalPrinter";
        QTest::newRow("Selvan SA") << 6 << "Selvan SA" << none << "SelvanS TicketingRegister Online"
                                   << "SelvanM";
        QTest::newRow("Selvan S") << 6 << "Selvan S 01" << none << "SelvanS Online"
                                  << "TicketingRegister";
        // Both WQ40 rows share the Jw1300 and FiscalPrinter traits; only the one named "WQ40-HV"
        // may have Wq40Hv.
        QTest::newRow("WQ40-HV") << 9 << "WQ40-HV" << none << "Jw1300 FiscalPrinter Wq40Hv"
                                 << "Online";
        QTest::newRow("QEL WQ40") << 9 << "QEL WQ40" << none << "Jw1300 FiscalPrinter"
                                  << "Wq40Hv";
        // From here on the rows carry a firmware name. The first two reuse the catalogue rows
        // "Orbix SX 01" and "Orbix SX-KL" from above, now to check the traits that depend on the
        // firmware.
        QTest::newRow("euro firmware") << 6 << "Orbix SX 01" << QByteArray("Orbix ONL01AZ_EUR 1.0")
                                       << "EuroFirmware Online"
                                       << "ReFirmware";
        // With an empty must column only the absence of the firmware traits is checked.
        QTest::newRow("no euro firmware") << 6 << "Orbix SX-KL" << QByteArray("Orbix-3.00BG 1.0") << ""
                                          << "EuroFirmware ReFirmware MarveshFirmware";
        QTest::newRow("RE firmware") << 36 << "Selvan S-RE" << QByteArray("SelvanS-RE") << "SelvanS ReFirmware"
                                     << "EuroFirmware";
        QTest::newRow("Marvesh firmware")
            << 11 << "Selvan M QR Marvesh 2Pr." << QByteArray("SelvanM-2Pr. BE 1.0") << "MarveshFirmware MarveshRow"
            << "ReFirmware";
    }
    // Finds the row, gives it the firmware name and goes through both columns twice, once for
    // traits and once for capabilities. A failed check returns from the function, so only the
    // first wrong trait of a row is reported, by its enumerator's number.
    void rowTraits()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QString, name);
        QFETCH(QByteArray, firmware);
        QFETCH(QString, must);
        QFETCH(QString, mustNot);
        const CEcrFirmPars *row = rowNamed(country, name);
        QVERIFY2(row, qPrintable(name));
        // Works on a copy because the firmware name is set on it; the catalogue's row is const and
        // is read by the other tests too.
        CEcrFirmPars model = *row;
        model.ident.firmver = firmware;
        for (ModelTrait t : traitsNamed(must))
            QVERIFY2(model.has(t), qPrintable(QStringLiteral("lacks trait %1").arg(int(t))));
        for (ModelTrait t : traitsNamed(mustNot))
            QVERIFY2(!model.has(t), qPrintable(QStringLiteral("has trait %1").arg(int(t))));
        for (Capability c : capabilitiesNamed(must))
            QVERIFY2(model.has(c), qPrintable(QStringLiteral("lacks capability %1").arg(int(c))));
        for (Capability c : capabilitiesNamed(mustNot))
            QVERIFY2(!model.has(c), qPrintable(QStringLiteral("has capability %1").arg(int(c))));
    }

    // The groups the rules name, over the whole catalogue: the fiscal printers
    // are the JW1300 (with the WQ40), JW1200 and JW 21 rows, the SD-card models
    // those and Kipa, the Tolvi models every Tolvi row of Bulgaria and Georgia.
    void groupsOverTheCatalogue()
    {
        // These are compared with the whole modelCode, not with the display name, so a new code of
        // a fiscal printer has to be added here as well.
        const QStringList printerCodes = {"JW1300", "JW1300gas", "JW1200", "KV21"};
        int printers = 0;
        for (const CEcrFirmPars &r : modelCatalogue()) {
            const bool printer = printerCodes.contains(r.modelCode);
            // Comparing the two answers checks both directions: a listed model without the trait
            // fails, and so does an unlisted model with it.
            QCOMPARE(r.has(T::FiscalPrinter), printer);
            QCOMPARE(r.has(T::SdCardSlot), printer || r.modelCode == QLatin1String("Kipa"));
            QCOMPARE(r.has(T::Tolvi), r.modelCode.startsWith(QLatin1String("Tolvi")));
            if (r.has(T::Tolvi))
                QVERIFY(r.country == Country::Bulgaria || r.country == Country::Georgia);
            printers += printer;
        }
        // With an empty catalogue, or one without these codes and traits, the loop would pass
        // without having compared a single printer.
        QVERIFY(printers > 0);
    }

    // A context answers for its selected model only: nothing without one, the
    // row's traits and the learned ones as setModel was given the row.
    void contextTraits()
    {
        // A country alone gives no traits; they come with a model.
        DeviceContext none;
        none.country = Country::Bulgaria;
        QVERIFY(!none.has(T::Online));
        QVERIFY(!none.has(T::CommModem));

        CEcrFirmPars model = *rowNamed(Country::Bulgaria, "Orbix SX-KL");
        // CommModem is expected because of this text: once it is cleared and the model set again,
        // the trait is gone.
        model.infoText = QStringLiteral("Orbix with GPRS");
        DeviceContext c;
        c.country = Country::Bulgaria;
        c.setModel(&model);
        QVERIFY(c.has(T::OrbixSx));
        QVERIFY(c.has(T::CommModem));
        QVERIFY(!c.has(T::Online));
        // Changing the caller's model does not reach the context. Online is still missing after
        // this line and appears only after the next setModel, together with ParkingTable.
        model.variant = 1;
        QVERIFY(!c.has(T::Online));
        c.setModel(&model);
        QVERIFY(c.has(T::Online));
        QVERIFY(c.has(Capability::ParkingTable));
        model.infoText.clear();
        c.setModel(&model);
        QVERIFY(!c.has(T::CommModem));
        // Setting a null model takes the traits away again, OrbixSx included.
        c.setModel(nullptr);
        QVERIFY(!c.has(T::OrbixSx));
    }
};

// Hands the test out as a plain QObject, so the class can stay local to this source. The object
// has no parent.
QObject *newModelTraitsTest()
{
    return new ModelTraitsTest;
}

#include "tst_modeltraits.moc"
