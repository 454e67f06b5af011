// Every capability against the decisions it stands for, as the code that
// asks it wrote them with family, variant and learned traits (and, where
// the Parts name them so, the catalogue's numbers and the model's names):
// over every catalogue row, selected among the slotList of its country and
// edition, with the identifications that teach a model something.

#include "testclasses.h"

#include "catalogue/countryprofile.h"
#include "catalogue/devicecontext.h"
#include "catalogue/deviceslot.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/modelcatalogue.h"
#include "catalogue/modeltraitlist.h"

#include <QTest>

#include <functional>

namespace {

using T = ModelTrait;
using C = Capability;
using Decision = std::function<bool(const DeviceContext &)>;

// One place's test of a model, before it asked the capability; where the
// place asks it of some models only (a chooser's country), `within` says which.
struct Spelling
{
    // The capability under check. Several entries may share one, and each entry is compared with
    // it separately.
    Capability capability;
    // Names the asking place. It goes into the failure message, and capabilityWhere() returns it
    // as proof that the capability has an entry.
    const char *where;
    // Gives the answer that the capability has to match. It reads the context's model directly in
    // many entries, so it needs a context that has a model.
    Decision old;
    // When null, the entry is checked for every context. Otherwise a context for which it returns
    // false is skipped, not expected to answer false: the "unit labels" entry tests LatvianFiscal
    // alone, while MeasuresTable also holds for Kazakh and Romanian models.
    Decision within = nullptr;
};

// Asks for the context's country. The error text entries further down read the model's own country
// instead, so the two have to agree in the contexts tested.
bool inCountry(const DeviceContext &c, Country country)
{
    return c.isCountry(country);
}

// Joins a model name of several lines into one, "A\nB" becoming "A, B", so that it can be searched
// and also printed on one line of a failure message.
QString listName(const CEcrFirmPars &m)
{
    // replace() edits the string it is called on, hence the local copy.
    QString names = m.modelName();
    return names.replace(QLatin1Char('\n'), QStringLiteral(", "));
}

// The firmware the settings knew by family and name.
bool runsNamed(const DeviceContext &c,
               std::initializer_list<std::pair<ModelTrait, std::initializer_list<const char *>>> list)
{
    // A name counts only under a family that the model has. It may stand anywhere in the
    // identification, case sensitive: "Orbix ONL01AZ_EUR 1.0" matches the name "Orbix
    // ONL01AZ_EUR", but only for a model with the trait it is listed under.
    for (const auto &[family, names] : list)
        if (c.has(family))
            for (const char *name : names)
                if (c.model->ident.firmver.contains(name))
                    return true;
    // Reached when the model has none of the listed families, or when its identification contains
    // none of the names listed for them.
    return false;
}

// Returns the same list on every call. Its order decides only which mismatch is reported first and
// which place capabilityWhere() finds for a capability with several entries.
const QList<Spelling> &spellings()
{
    // These helpers are locals of the call, while the list below is static and outlives them, so
    // the entries have to capture them by value.
    const auto bg = [](const DeviceContext &c) { return inCountry(c, Country::Bulgaria); };
    const auto ro = [](const DeviceContext &c) { return inCountry(c, Country::Romania); };
    const auto kz = [](const DeviceContext &c) { return inCountry(c, Country::Kazakhstan); };
    const auto lv = [](const DeviceContext &c) { return inCountry(c, Country::Latvia); };
    // Includes the country test, so its negation is also true outside Romania; an entry that uses
    // !wq40(c) must ask ro(c) as well.
    const auto wq40 = [ro](const DeviceContext &c) { return ro(c) && c.has(T::Wq40Hv); };
    // Where a capability has several entries, every one of them must give its answer. NoTables,
    // for instance, is spelled with country and trait, with the trait alone and by the name, so
    // these three must pick the same rows.
    static const QList<Spelling> list = {
        {C::NoTables, "tabs, parameters", [bg](const DeviceContext &c) { return bg(c) && c.has(T::Ruvo); }},
        {C::NoTables, "table drivers, table sizes, communication parameters",
         [](const DeviceContext &c) { return c.has(T::Ruvo); }},
        {C::NoTables, "chosen name",
         [](const DeviceContext &c) { return listName(*c.model).contains(QLatin1String("Quorin Ruvo")); }},
        {C::LinesOnly, "tabs", [bg](const DeviceContext &c) { return bg(c) && c.has(T::Tolvi); }},
        {C::NoOperators, "tabs", [](const DeviceContext &c) { return c.has(T::Ruvo) || c.has(T::Tolvi); }},
        {C::NoPayments, "tabs",
         [](const DeviceContext &c) { return inCountry(c, Country::Montenegro) && c.has(T::DravoS); }},
        {C::NoClients, "tabs",
         [bg, ro, wq40](const DeviceContext &c) {
             // The country is settled first and each branch returns, so the families listed here
             // count in Bulgaria only.
             if (bg(c))
                 return c.has(T::FiscalPrinter) || c.has(T::TicketingRegister) || c.has(T::Ruvo) || c.has(T::Tolvi);
             // Kenya works the other way round: a model has no clients unless a trait says that it
             // has them.
             if (inCountry(c, Country::Kenya))
                 return !c.has(T::WithClients);
             // wq40 already contains ro, so the result is that of wq40 alone; for every country
             // not handled above it is false.
             return ro(c) && wq40(c);
         }},
        {C::CommissionTaxes, "tabs, tax labels", wq40},
        {C::CommissionTaxes, "status texts, daily report",
         [ro](const DeviceContext &c) { return ro(c) && c.has(T::Jw1300) && c.has(T::Wq40Hv); }},
        {C::CommissionTaxes, "window texts",
         [ro](const DeviceContext &c) { return ro(c) && c.model->modelName() == QLatin1String("WQ40-HV"); }},
        {C::CommissionTaxes, "document reads",
         [ro](const DeviceContext &c) { return ro(c) && !(c.model->modelName() != QLatin1String("WQ40-HV")); }},
        {C::MeasuresTable, "tabs",
         [kz, lv, ro, wq40](const DeviceContext &c) {
             // One alternative for each country. In Romania the table belongs to every model
             // except the WQ40-HV, the one that has CommissionTaxes instead.
             return (kz(c) && c.has(T::MeasureUnits)) || (lv(c) && c.has(T::LatvianFiscal)) || (ro(c) && !wq40(c));
         }},
        {C::MeasuresTable, "document reads",
         [kz, lv, ro](const DeviceContext &c) {
             // Differs from the "tabs" entry in telling the Romanian model by its exact name
             // instead of its trait. Both entries hold only if name and trait single out the same
             // rows.
             return (kz(c) && c.has(T::MeasureUnits)) || (lv(c) && c.has(T::LatvianFiscal))
                 || (ro(c) && c.model->modelName() != QLatin1String("WQ40-HV"));
         }},
        {C::MeasuresTable, "unit labels", [](const DeviceContext &c) { return c.has(T::LatvianFiscal); }, lv},
        {C::AdditionalTaxesTable, "tabs, document reads, additional tax labels, articles' layout",
         [ro](const DeviceContext &c) { return ro(c) && c.has(T::OrbixL); }},
        {C::CurrenciesTable, "tabs",
         [ro, wq40](const DeviceContext &c) { return ro(c) && (wq40(c) || c.has(T::RomanianOnline)); }},
        {C::OneCurrency, "currencies", [](const DeviceContext &c) { return c.has(T::RomanianOnline); }},
        {C::Ticketing, "tabs", [bg](const DeviceContext &c) { return bg(c) && c.has(T::TicketingRegister); }},
        {C::Ticketing, "departments, payments", [](const DeviceContext &c) { return c.has(T::TicketingRegister); }},
        {C::Ticketing, "parameters",
         [](const DeviceContext &c) { return c.has(T::SelvanS) && c.has(T::TicketingRegister); }},
        {C::Ticketing, "document reads, captions",
         [bg](const DeviceContext &c) { return bg(c) && c.model->modelName().contains(QLatin1String("Selvan SA")); }},
        // The Part's own rule: country 6 with family 13, or family 0 and variant 1.
        {C::ParkingTable, "tabs",
         [](const DeviceContext &c) {
             // Type 13 counts with any variant, type 0 only with variant 1. The parentheses around
             // both alternatives keep the country test in force for the second one too, as &&
             // binds tighter than ||.
             return c.country == Country::Bulgaria
                 && (c.model->modelType == 13 || (c.model->modelType == 0 && c.model->variant == 1));
         }},
        {C::CommModem, "all tables", [](const DeviceContext &c) { return c.has(T::CommModem); }},
        {C::ClientsLocked, "clients' actions",
         [ro](const DeviceContext &c) { return ro(c) && c.isFirm(Firm::Qel) && c.has(T::Jw1300); }},

        {C::ArticleImages, "articles", [](const DeviceContext &c) { return c.has(T::Tolvi); }},
        {C::MeasureUnits, "articles, departments", [](const DeviceContext &c) { return c.has(T::MeasureUnits); }},
        {C::NtinCodes, "articles", [](const DeviceContext &c) { return c.has(T::NtinCodes); }},
        {C::BuyPrices, "articles", [](const DeviceContext &c) { return c.has(T::MarveshRow); }},
        {C::BuyPrices, "articles' layout",
         [kz](const DeviceContext &c) { return kz(c) && c.hasDevice() && c.has(T::MarveshRow); }},
        {C::ReceiptCounts, "articles, departments", [](const DeviceContext &c) { return c.has(T::MarveshFirmware); }},
        {C::LongCommentLines, "comment lines", [kz](const DeviceContext &c) { return kz(c) && c.has(T::MarveshRow); }},
        {C::SingleTransactions, "columns", [](const DeviceContext &c) { return c.has(T::RomanianOnline); }},
        {C::SingleTransactions, "departments, articles' layout",
         [ro](const DeviceContext &c) { return ro(c) && c.has(T::RomanianOnline); }},
        {C::DeptPriceTypes, "editors",
         [](const DeviceContext &c) { return c.has(T::LatvianFiscal) || c.has(T::RomanianOnline); }},
        {C::DeptMeasures, "captions",
         [kz, lv](const DeviceContext &c) {
             // The Kazakh and Latvian alternatives of MeasuresTable without the Romanian one: a
             // Romanian model can have the measures table and still lack DeptMeasures.
             return (kz(c) && c.has(T::MeasureUnits)) || (lv(c) && c.has(T::LatvianFiscal));
         }},
        {C::OperatorTotals, "operators", [lv](const DeviceContext &c) { return lv(c) && c.has(T::LatvianFiscal); }},
        {C::ExtendedDeptAnswer, "departments",
         [lv](const DeviceContext &c) { return lv(c) && c.has(T::LatvianFiscal); }},
        {C::OtherTaxesColumn, "articles",
         [ro](const DeviceContext &c) {
             // In the Qel edition every Romanian model has the column; in the Own edition only
             // those with the OrbixL trait do.
             return ro(c) && (c.isFirm(Firm::Qel) || (c.isFirm(Firm::Own) && c.has(T::OrbixL)));
         }},
        {C::NoDeptPrice, "departments",
         [](const DeviceContext &c) { return c.has(CountryFact::NoDeptPriceOnRegisters) && c.has(T::OrbixSx); }},
        {C::OperatorRefunds, "operators",
         [bg](const DeviceContext &c) { return bg(c) && c.has(T::Online) && !c.has(T::Kipa); }},
        {C::NoOperatorRefunds, "columns, operators", [bg](const DeviceContext &c) { return bg(c) && c.has(T::Kipa); }},
        {C::ShortAnswers, "articles, departments, texts",
         [](const DeviceContext &c) { return c.has(T::OldestRegister); }},
        {C::ReducedParameters, "parameters", [](const DeviceContext &c) { return c.has(T::Kipa); }},
        {C::ThreeDigitDetailedPrint, "parameters", [](const DeviceContext &c) { return c.has(T::DravoS); }},
        {C::ParamCaptionTableA, "parameters", [](const DeviceContext &c) { return c.has(T::Qel2007); }},
        {C::ParamCaptionTableB, "parameters",
         [](const DeviceContext &c) { return c.has(T::SelvanS) || c.has(T::SelvanM); }},
        {C::CurrencyRateParameter, "parameters",
         [](const DeviceContext &c) { return inCountry(c, Country::Bosnia) && c.has(T::Jw1200); }},
        {C::MyPosScales, "parameters",
         [](const DeviceContext &c) {
             // No country is asked here: family and identification decide alone. A DravoM that
             // reports "DravoM ONL02AZ_EUR" has the scales, one that reports "DravoM
             // ONL02AZ-1.0BG" does not.
             return runsNamed(c,
                              {{T::OrbixSx, {"Orbix ONL01AZ_EUR", "Orbix ONL03AZ_EUR"}},
                               {T::DravoM, {"DravoM ONL02AZ_EUR", "DravoM ONL03AZ_EUR"}},
                               {T::Jw21, {"JW21 ONL01AZ_EUR"}},
                               {T::R64, {"R64 ONL01AZ_EUR"}},
                               {T::R96, {"R96 ONL01AZ_EUR"}}});
         }},

        {C::ToolsShownDisabled, "actions, reports menu", [](const DeviceContext &c) { return c.has(T::Tolvi); }},
        {C::ArticlesReportOnly, "actions, reports menu",
         [lv](const DeviceContext &c) { return lv(c) && c.has(T::LatvianFiscal); }},
        {C::Online, "actions, reports, journal, operators, parameters' editors",
         [](const DeviceContext &c) { return c.has(T::Online); }},
        {C::EuroFirmware, "lines, payments, parameters", [](const DeviceContext &c) { return c.has(T::EuroFirmware); }},
        {C::EuroAdoption, "actions",
         [](const DeviceContext &c) { return c.has(T::Tolvi) || (c.has(T::Online) && c.has(T::EuroFirmware)); }},
        {C::SpecialQrCode, "actions",
         [](const DeviceContext &c) { return c.has(T::Online) && !c.has(T::NoSpecialQr); }},
        {C::FiscalPrinter, "actions", [](const DeviceContext &c) { return c.has(T::FiscalPrinter); }},
        {C::SdCard, "actions, slotList", [](const DeviceContext &c) { return c.has(T::SdCardSlot); }},
        {C::GprsSettings, "actions",
         [](const DeviceContext &c) { return !c.has(T::Tolvi) && (c.has(T::CommModem) || c.has(T::Kipa)); }},
        {C::ScannerSettings, "actions",
         [](const DeviceContext &c) { return !(c.model->fiveByteDates == 1 || c.has(T::Kipa) || c.has(T::Tolvi)); }},
        {C::FiveByteDates, "fiscal memory", [](const DeviceContext &c) { return c.model->fiveByteDates != 0; }},
        {C::NoKeypadHint, "GSM data", [](const DeviceContext &c) { return c.has(T::FiscalPrinter) || c.has(T::Kipa); }},
        {C::DisplayOnPowerBoard, "customer display", [](const DeviceContext &c) { return c.has(T::Jw1200); }},
        {C::Stm32Display, "customer display",
         [](const DeviceContext &c) { return c.has(T::Jw1300) || c.has(T::Jw1200); }},
        {C::Stm32TakesCharacters, "customer display",
         [bg, ro](const DeviceContext &c) {
             // Bulgaria needs an online model of either family. Romania takes Jw1300 only, but
             // does not ask for Online.
             return (c.has(T::Online) && bg(c) && (c.has(T::Jw1300) || c.has(T::Jw1200)))
                 || (ro(c) && c.has(T::Jw1300));
         }},
        {C::MyPosTerminal, "peripherals",
         [bg](const DeviceContext &c) {
             // The country test covers the OrbixSx names only; the families below count in any
             // country. "DravoM ONL02AZ-1.0BG" needs its own entry because it contains neither of
             // the _EUR names.
             return (bg(c) && runsNamed(c, {{T::OrbixSx, {"Orbix ONL01AZ_EUR", "Orbix ONL03AZ_EUR"}}}))
                 || runsNamed(c,
                              {{T::DravoM, {"DravoM ONL02AZ-1.0BG", "DravoM ONL02AZ_EUR", "DravoM ONL03AZ_EUR"}},
                               {T::DravoS, {"DravoS ONL03AZ_EUR"}},
                               {T::R96, {"R96 ONL01AZ_EUR"}}});
         }},
        {C::NoRs232Port, "peripherals",
         [](const DeviceContext &c) {
             // The same family and name are also listed under MyPosTerminal, so a DravoS with this
             // identification has the terminal and lacks the port.
             return runsNamed(c, {{T::DravoS, {"DravoS ONL03AZ_EUR"}}});
         }},
        {C::Rs232OnParameter14, "peripherals", [](const DeviceContext &c) { return c.has(T::DravoM); }},
        {C::EuroServerSettings, "communication settings",
         [bg](const DeviceContext &c) {
             // The excluded families lose only these settings. An online Kipa with euro firmware
             // still has EuroAdoption, whose rule does not exclude it.
             return bg(c) && c.has(T::Online) && c.has(T::EuroFirmware)
                 && !(c.has(T::NimraC) || c.has(T::Orbix) || c.has(T::Kipa));
         }},
        {C::CzechCommLayout, "communication settings", [](const DeviceContext &c) { return c.has(T::R64); }},
        {C::WifiCommLayout, "communication settings",
         [](const DeviceContext &c) {
             // The layout comes from the country's profile and the families from the model, and
             // both must fit. CzechCommLayout asks for R64 alone, so an R64 in such a country
             // holds both capabilities.
             return c.profile().commLayout == CommLayoutKind::KazakhLan
                 && (c.has(T::R64) || c.has(T::OrbixSx) || c.has(T::SelvanS));
         }},
        {C::CommParamsInServiceMode, "communication parameters",
         [bg](const DeviceContext &c) { return bg(c) && (c.has(T::Orbix) || c.has(T::NimraC)); }},
        {C::ServiceFields, "service",
         [ro](const DeviceContext &c) { return ro(c) && c.hasDevice() && c.has(T::RomanianOnline); }},
        {C::NextServiceDate, "day information", [](const DeviceContext &c) { return c.has(T::DayInfoService); }},
        {C::StatusAfterJournal, "journal", [](const DeviceContext &c) { return c.has(T::Jw1300); }},
        {C::FmPrintToPc, "fiscal-memory reports", [](const DeviceContext &c) { return c.has(T::Jw1300); }},
        {C::FmSumsAsTva, "Romanian fiscal memory", [](const DeviceContext &c) { return c.has(T::OrbixSx); }},
        {C::NoFmPaymentsData, "fiscal-memory reports",
         [](const DeviceContext &c) { return c.has(T::Orbix) || c.has(T::NimraC); }},
        {C::FmRefundGroups, "Bulgarian fiscal memory",
         [](const DeviceContext &c) { return !c.has(T::Kipa) && c.has(T::Online); }},
        {C::Purchases, "Kazakh fiscal memory",
         [](const DeviceContext &c) { return c.model->modelName().contains(QLatin1String("Marvesh")); }},
        {C::RotatedErrorCodes, "error texts",
         [](const DeviceContext &c) {
             // Three conditions from three sources: the family trait, the model's checksum kind
             // and the facts of the model's own country.
             return c.has(T::Qel2007) && c.model->checksumKind == ChecksumKind::Crc16
                 && countryProfile(c.model->country).has(CountryFact::RotatedErrorCodes);
         }},
        {C::RomanianErrorTexts, "error texts",
         [](const DeviceContext &c) { return c.has(T::OrbixSx) && c.model->country == Country::Romania; }},
        {C::AnswersWithoutSeparator, "link",
         [bg](const DeviceContext &c) { return bg(c) && listName(*c.model).contains(QLatin1String("Quorin Ruvo")); }},
        {C::FixedLimits, "connection",
         [](const DeviceContext &c) { return listName(*c.model).contains(QLatin1String("Quorin Tolvi")); }},
    };
    return list;
}

// What a device tells of itself that a model learns from: its
// identification's first field and its information text.
const struct
{
    // Copied into ident.firmver, which runsNamed() searches. A row is tried with identifications
    // of foreign families too, which shows that a name without its family teaches nothing the old
    // decisions did not know.
    const char *firmware;
    // Copied into infoText. Both " GPRS" and "gprs" are tried; the table holds no expected
    // answers, as these come from the spellings.
    const char *information;
} identifications[] = {
    {"", ""},
    {"Orbix ONL01AZ_EUR 1.0", ""},
    {"Orbix ONL03AZ_EUR", ""},
    {"DravoM ONL02AZ-1.0BG", ""},
    {"DravoM ONL02AZ_EUR", ""},
    {"DravoM ONL03AZ_EUR", ""},
    {"DravoS ONL03AZ_EUR", ""},
    {"JW21 ONL01AZ_EUR", ""},
    {"R64 ONL01AZ_EUR", ""},
    {"R96 ONL01AZ_EUR", ""},
    {"SELVANM-2Pr. BE 1.0", ""},
    {"SelvanS-RE", ""},
    {"", " GPRS"},
    {"", " WiFi"},
    {"", " modem SIM800C"},
    {"", "gprs"},
};

// Searches the list from the start and returns the place of the first entry for the capability.
const char *capabilityWhere(Capability c)
{
    for (const Spelling &s : spellings())
        if (s.capability == c)
            return s.where;
    // A null pointer tests as false, which is what makes everyCapabilityIsSpelled() fail for a
    // capability without an entry.
    return nullptr;
}

} // namespace

// Keeps no state between its slots; each builds its own models and contexts. As the class with
// Q_OBJECT is declared in a .cpp file, the .moc file has to be included at the end.
class CapabilitiesTest : public QObject
{
    Q_OBJECT

private slots:
    // Every capability stands for at least one decision the code made before.
    void everyCapabilityIsSpelled()
    {
        // Relies on the enumeration running from 0 up to Count without gaps. A capability added
        // before Count without a spelling fails here, and the message gives its number.
        for (int c = 0; c < int(C::Count); ++c)
            QVERIFY2(capabilityWhere(Capability(c)), qPrintable(QStringLiteral("capability %1").arg(c)));
    }

    // Each row selected among the slotList of its country and edition, as the
    // shell builds them: the context, the row and its traits answer alike,
    // and as each place decided.
    void everyRowAsBefore()
    {
        // Counts the positive answers, so that the test cannot pass just because everything
        // answered false on both sides.
        int held = 0;
        const QList<CEcrFirmPars> &catalogue = modelCatalogue();
        // Each row is checked under all 16 identifications, and under each of them against the
        // whole list of spellings.
        for (int row = 0; row < catalogue.size(); ++row) {
            const CEcrFirmPars &r = catalogue.at(row);
            // Built anew for every row, so an identification written into a slot for one row
            // cannot reach the check of another.
            QList<CDeviceSlot> slotList;
            // Counts from 1; 0 would mean that no slot is selected.
            int selected = 0;
            for (int i = 0; i < catalogue.size(); ++i) {
                // The row always matches itself, so it gets into the list and selected is at least
                // 1 after the loop.
                if (catalogue.at(i).country != r.country || catalogue.at(i).firm != r.firm)
                    continue;
                CDeviceSlot slot;
                // The slot holds a copy, so what the identifications change below leaves the
                // catalogue as it was.
                slot.model = catalogue.at(i);
                slotList << slot;
                // Taken after the append, so the size is the row's position counted from 1. If
                // rows 3, 5 and 9 share country and edition, row 5 gets selected = 2 and is found
                // at slotList[1].
                if (i == row)
                    selected = int(slotList.size());
            }
            for (const auto &id : identifications) {
                // Has to be a reference: the changes must land in the list from which
                // deviceContextOf() builds the context.
                CEcrFirmPars &model = slotList[selected - 1].model;
                // Both fields are written on every pass, which replaces the previous
                // identification. This must come before the context and the traits are made, as
                // they answer for the model as it is at that moment.
                model.ident.firmver = id.firmware;
                model.infoText = QString::fromLatin1(id.information);
                DeviceContext choice;
                // Only the edition is passed in through the choice; the selection goes in as an
                // argument of its own.
                choice.firm = r.firm;
                const DeviceContext c = deviceContextOf(slotList, selected, choice);
                // Taken from the same model after its identification was set, to be the third way
                // of asking besides the context and the model itself.
                const ModelTraits traits = model.traits();
                for (const Spelling &s : spellings()) {
                    // Outside its range the old decision was never asked, so a difference there
                    // means nothing.
                    if (s.within && !s.within(c))
                        continue;
                    const bool now = c.has(s.capability);
                    // All combinations fail at the same two source lines, so the text has to name
                    // the row, the identification, the capability's number and the place.
                    const QString what =
                        QStringLiteral("row %1 (%2), %3 \"%4\": capability %5 at %6")
                            .arg(row)
                            .arg(listName(r), QLatin1String(id.firmware), QLatin1String(id.information))
                            .arg(int(s.capability))
                            .arg(QLatin1String(s.where));
                    // QVERIFY2 returns from the slot when it fails, so the first mismatch ends the
                    // whole run over the catalogue.
                    QVERIFY2(now == s.old(c), qPrintable(what));
                    // Asks the model and its traits the same question, so a capability cannot
                    // depend on which of the three is asked.
                    QVERIFY2(model.has(s.capability) == now && traits.has(s.capability) == now, qPrintable(what));
                    // A bool adds 0 or 1.
                    held += now;
                }
            }
        }
        // Also fails when the catalogue is empty, as none of the checks above would then have run.
        QVERIFY(held > 0);
    }

    // Without a model nothing is capable; a context answers for the row as it
    // was given (a copy): a row changed afterwards counts once it is given again.
    void contextKeepsItsModel()
    {
        // Gets a country but no model: the country by itself must not make a capability true,
        // though many spellings ask for Bulgaria.
        DeviceContext none;
        none.country = Country::Bulgaria;
        for (int c = 0; c < int(C::Count); ++c)
            QVERIFY(!none.has(Capability(c)));
        // ModelTraits::of() accepts a null model and returns traits that can be asked.
        QVERIFY(!ModelTraits::of(nullptr).has(C::Online));

        CEcrFirmPars model;
        // Type 13 suits two capabilities that exclude each other by country: NoPayments in
        // Montenegro and ParkingTable in Bulgaria. Changing the country alone thus flips both
        // answers.
        model.modelType = 13; // Dravo S
        model.country = Country::Montenegro;
        DeviceContext c;
        c.country = model.country;
        c.setModel(&model);
        QVERIFY(c.has(C::NoPayments));
        QVERIFY(!c.has(C::ParkingTable));
        model.country = Country::Bulgaria;
        // The caller's model is Bulgarian by now, but the context still answers from the
        // Montenegrin copy it was given.
        QVERIFY(c.has(C::NoPayments));
        // The new copy brings the changed country with it: NoPayments turns false and ParkingTable
        // true, without the test assigning c.country again.
        c.setModel(&model);
        QVERIFY(!c.has(C::NoPayments));
        QVERIFY(c.has(C::ParkingTable));
        model.ident.firmver = "DravoS ONL03AZ_EUR";
        // The same rule for what a model learns: the new identification does not count until
        // setModel() is called again.
        QVERIFY(!c.has(C::EuroFirmware));
        c.setModel(&model);
        // Type 13 has the DravoS trait and the identification contains "DravoS ONL03AZ_EUR", the
        // pair that the NoRs232Port spelling asks for.
        QVERIFY(c.has(C::NoRs232Port));
        QVERIFY(c.has(C::EuroFirmware));
    }
};

// The caller owns the new object; main() puts it into a unique_ptr. It stands outside the unnamed
// namespace so that main.cpp can link to it.
QObject *newCapabilitiesTest()
{
    return new CapabilitiesTest;
}

#include "tst_capabilities.moc"
