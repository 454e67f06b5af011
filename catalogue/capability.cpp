// Each capability, once: what a model can do or needs, from its family and
// variant traits, what was learned of it, and its row's country and edition.

#include "catalogue/countryprofile.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/firm.h"
#include "catalogue/modeltraitlist.h"

namespace {

using T = ModelTrait;
using C = Capability;

// Firmware that the settings and parameters know by name: a family and the
// texts its identification carries.
struct NamedFirmware
{
    // The trait a model must have before the names are looked at. Two entries may carry the same
    // family; each is then tried in turn.
    ModelTrait family;
    // Texts searched for inside the identified firmware version. One hit is enough, so an entry
    // takes as many versions as it needs. An empty text would match every firmware of the family.
    std::initializer_list<const char *> names;
};

// Gives true at the first entry whose family is among the traits and one of whose texts occurs in
// the firmware version. An entry of another family, or one without a hit, only passes the search
// on. An empty firmware version matches none of the lists below, since none of their texts is
// empty.
bool runs(const CEcrFirmPars &model, const ModelTraits &t, std::initializer_list<NamedFirmware> list)
{
    for (const NamedFirmware &f : list) {
        if (!t.has(f.family))
            continue;
        // The text may stand anywhere in the version, and case counts. "DravoM ONL02AZ-1.0BG" is
        // in the terminal list but not in the scales list, so that firmware gives MyPosTerminal
        // without MyPosScales.
        for (const char *name : f.names)
            if (model.ident.firmver.contains(name))
                return true;
    }
    return false;
}

const std::initializer_list<NamedFirmware> myPosScaleFirmware = {
    {T::OrbixSx, {"Orbix ONL01AZ_EUR", "Orbix ONL03AZ_EUR"}},
    {T::DravoM, {"DravoM ONL02AZ_EUR", "DravoM ONL03AZ_EUR"}},
    {T::Jw21, {"JW21 ONL01AZ_EUR"}},
    {T::R64, {"R64 ONL01AZ_EUR"}},
    {T::R96, {"R96 ONL01AZ_EUR"}},
};

// The Bluetooth scanner or myPOS terminal; the Orbix SX's in Bulgaria only.
const std::initializer_list<NamedFirmware> terminalFirmware = {
    {T::DravoM, {"DravoM ONL02AZ-1.0BG", "DravoM ONL02AZ_EUR", "DravoM ONL03AZ_EUR"}},
    {T::DravoS, {"DravoS ONL03AZ_EUR"}},
    {T::R96, {"R96 ONL01AZ_EUR"}},
};
// Kept apart because an entry cannot name a country: capable() tests for Bulgaria before it
// searches this list. The same two texts in myPosScaleFirmware count in every country.
const std::initializer_list<NamedFirmware> bulgarianTerminalFirmware = {
    {T::OrbixSx, {"Orbix ONL01AZ_EUR", "Orbix ONL03AZ_EUR"}},
};
// Repeats the Dravo S entry of terminalFirmware. A new Dravo S version without the port has to be
// added to both, or NoRs232Port and MyPosTerminal will disagree about it.
const std::initializer_list<NamedFirmware> terminalWithoutRs232 = {
    {T::DravoS, {"DravoS ONL03AZ_EUR"}},
};

} // namespace

// Answers from the model's row and the traits passed in, and stores nothing. Some cases ask for
// another capability through can(), which calls this function again. Those chains end at
// CommissionTaxes and Stm32Display, which ask for no further one; a case that led back to itself
// would recurse without end.
bool ModelTraits::capable(Capability c, const CEcrFirmPars &model, const ModelTraits &t)
{
    // Compares one exact code, so a country with two codes matches under one of them only:
    // BosniaSarajevo does not get Bosnia's CurrencyRateParameter.
    const auto in = [&model](Country country) { return model.country == country; };
    const auto can = [&](Capability other) { return capable(other, model, t); };
    const bool bg = in(Country::Bulgaria);
    const bool romania = in(Country::Romania);
    const bool kazakh = in(Country::Kazakhstan);
    const bool latvianFiscal = in(Country::Latvia) && t.has(T::LatvianFiscal);
    const bool romanianOnline = romania && t.has(T::RomanianOnline);
    const bool tolvi = t.has(T::Tolvi);
    const bool ruvo = t.has(T::Ruvo);
    const bool kipa = t.has(T::Kipa);
    const bool online = t.has(T::Online);
    switch (c) {
    case C::NoTables: return bg && ruvo;
    case C::LinesOnly: return bg && tolvi;
    // No country test here, unlike the two cases above: a Ruvo outside Bulgaria keeps its tables
    // but still has no operators.
    case C::NoOperators: return ruvo || tolvi;
    case C::NoPayments: return in(Country::Montenegro) && t.has(T::DravoS);
    // Kenya's rule is reversed: a model there loses its clients unless a trait says it has them,
    // while in Bulgaria a trait takes them away.
    case C::NoClients:
        return (bg && (t.has(T::FiscalPrinter) || t.has(T::TicketingRegister) || ruvo || tolvi))
            || (in(Country::Kenya) && !t.has(T::WithClients)) || can(C::CommissionTaxes);
    case C::CommissionTaxes: return romania && t.has(T::Jw1300) && t.has(T::Wq40Hv);
    case C::MeasuresTable:
        return (kazakh && t.has(T::MeasureUnits)) || latvianFiscal || (romania && !can(C::CommissionTaxes));
    case C::AdditionalTaxesTable: return romania && t.has(T::OrbixL);
    case C::CurrenciesTable: return romanianOnline || can(C::CommissionTaxes);
    case C::OneCurrency: return romanianOnline;
    case C::Ticketing: return bg && t.has(T::TicketingRegister);
    // The online condition binds to the Orbix SX only; a Bulgarian Dravo S has the table without
    // it.
    case C::ParkingTable: return bg && (t.has(T::DravoS) || (t.has(T::OrbixSx) && online));
    case C::CommModem: return t.has(T::CommModem);
    case C::ClientsLocked: return romania && model.firm == firmNumber(Firm::Qel) && t.has(T::Jw1300);

    case C::ArticleImages: return tolvi;
    case C::MeasureUnits: return t.has(T::MeasureUnits);
    case C::NtinCodes: return t.has(T::NtinCodes);
    case C::BuyPrices: return t.has(T::MarveshRow);
    case C::ReceiptCounts: return t.has(T::MarveshFirmware);
    case C::LongCommentLines: return kazakh && t.has(T::MarveshRow);
    case C::SingleTransactions: return romanianOnline;
    case C::DeptPriceTypes: return latvianFiscal || romanianOnline;
    case C::DeptMeasures: return (kazakh && t.has(T::MeasureUnits)) || latvianFiscal;
    case C::OperatorTotals: return latvianFiscal;
    case C::ExtendedDeptAnswer: return latvianFiscal;
    // The QEL edition needs no family trait, the own edition needs Orbix L. AdditionalTaxesTable
    // asks for Orbix L in either edition.
    case C::OtherTaxesColumn:
        return romania
            && (model.firm == firmNumber(Firm::Qel) || (model.firm == firmNumber(Firm::Own) && t.has(T::OrbixL)));
    // The country table sets this fact for the Czech Republic and Tanzania, so an Orbix SX gives
    // true in those two.
    case C::NoDeptPrice:
        return countryProfile(model.country).has(CountryFact::NoDeptPriceOnRegisters) && t.has(T::OrbixSx);
    case C::OperatorRefunds: return bg && online && !kipa;
    // Not the plain opposite of OperatorRefunds: a Bulgarian model that is neither online nor Kipa
    // gets false for both.
    case C::NoOperatorRefunds: return bg && kipa;
    case C::ShortAnswers: return t.has(T::OldestRegister);
    case C::ReducedParameters: return kipa;
    case C::ThreeDigitDetailedPrint: return t.has(T::DravoS);
    case C::ParamCaptionTableA: return t.has(T::Qel2007);
    case C::ParamCaptionTableB: return t.has(T::SelvanS) || t.has(T::SelvanM);
    case C::CurrencyRateParameter: return in(Country::Bosnia) && t.has(T::Jw1200);
    case C::MyPosScales: return runs(model, t, myPosScaleFirmware);

    case C::ToolsShownDisabled: return tolvi;
    case C::ArticlesReportOnly: return latvianFiscal;
    case C::Online: return online;
    case C::EuroFirmware: return t.has(T::EuroFirmware);
    case C::EuroAdoption: return tolvi || (online && t.has(T::EuroFirmware));
    case C::SpecialQrCode: return online && !t.has(T::NoSpecialQr);
    case C::FiscalPrinter: return t.has(T::FiscalPrinter);
    case C::SdCard: return t.has(T::SdCardSlot);
    case C::GprsSettings: return !tolvi && (t.has(T::CommModem) || kipa);
    case C::ScannerSettings: return !(t.has(T::FiveByteDates) || kipa || tolvi);
    case C::FiveByteDates: return t.has(T::FiveByteDates);
    case C::NoKeypadHint: return t.has(T::FiscalPrinter) || kipa;
    case C::DisplayOnPowerBoard: return t.has(T::Jw1200);
    case C::Stm32Display: return t.has(T::Jw1300) || t.has(T::Jw1200);
    case C::Stm32TakesCharacters: return (bg && online && can(C::Stm32Display)) || (romania && t.has(T::Jw1300));
    case C::MyPosTerminal: return runs(model, t, terminalFirmware) || (bg && runs(model, t, bulgarianTerminalFirmware));
    case C::NoRs232Port: return runs(model, t, terminalWithoutRs232);
    case C::Rs232OnParameter14: return t.has(T::DravoM);
    case C::EuroServerSettings:
        return bg && online && t.has(T::EuroFirmware) && !(t.has(T::NimraC) || t.has(T::Orbix) || kipa);
    case C::CzechCommLayout: return t.has(T::R64);
    case C::WifiCommLayout: return kazakh && (t.has(T::R64) || t.has(T::OrbixSx) || t.has(T::SelvanS));
    case C::CommParamsInServiceMode: return bg && (t.has(T::Orbix) || t.has(T::NimraC));
    case C::ServiceFields: return romanianOnline;
    case C::NextServiceDate: return t.has(T::DayInfoService);
    case C::StatusAfterJournal: return t.has(T::Jw1300);
    case C::FmPrintToPc: return t.has(T::Jw1300);
    case C::FmSumsAsTva: return t.has(T::OrbixSx);
    case C::NoFmPaymentsData: return t.has(T::Orbix) || t.has(T::NimraC);
    case C::FmRefundGroups: return online && !kipa;
    case C::Purchases: return t.has(T::PawnshopName);
    // All three must hold. Romania, Kazakhstan and Ethiopia carry the fact, EthiopiaOndrik does
    // not; a QEL 2007 row with a byte-sum checksum gives false even in Romania.
    case C::RotatedErrorCodes:
        return t.has(T::Qel2007) && model.checksumKind == ChecksumKind::Crc16
            && countryProfile(model.country).has(CountryFact::RotatedErrorCodes);
    case C::RomanianErrorTexts: return romania && t.has(T::OrbixSx);
    case C::AnswersWithoutSeparator: return bg && ruvo;
    case C::FixedLimits: return tolvi;
    // Listed so that the switch names every enumerator without a default; a compiler can then warn
    // when a new capability has no case.
    case C::Count: break;
    }
    return false;
}
