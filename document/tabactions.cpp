/*
 * Gives the shared save and transfer actions the caller's enable state, then lets the case of the
 * current table switch some off or add its own; without a table the shared state stands.
 */
#include "document/tabactions.h"

#include "document/tablelayouts.h"

namespace doc {

TabActions tabActions(std::optional<DocTable> current, bool E, const DeviceContext &c)
{
    TabActions a;
    a.saveSaveAs = a.readSel = a.progSel = a.readTbl = a.progTbl = a.progAllReadAll = E;
    if (!current)
        return a;
    switch (*current) {
    case DocTable::Depts: a.progSel = a.progTbl = E && !c.has(CountryFact::NoDeptsProgramFromTab); break;
    case DocTable::Articles: a.newRowDelSel = a.importExport = E; break;
    // Turns off the transfers of selected rows; readTbl and progTbl keep E.
    case DocTable::Taxes: a.readSel = a.progSel = false; break;
    case DocTable::Payments: a.progSel = a.progTbl = E && !c.has(CountryFact::NoPaymentsProgramFromTab); break;
    case DocTable::BuyersTins: {
        const bool e = E && !c.has(Capability::ClientsLocked);
        a.newRowDelSel = a.saveSaveAs = a.importExportBuyers = e;
        a.readSel = a.progSel = a.readTbl = a.progTbl = a.progAllReadAll = e;
        break;
    }
    case DocTable::Currencies: a.newRowDelSel = E && !currencyLayout(c).oneCurrency; break;
    case DocTable::Stations:
    case DocTable::Routes: a.newRowDelSel = E; break;
    // Does not depend on E, so it stays on while the other actions are off.
    case DocTable::GprsParameters: a.importExportGprsParameters = true; break;
    default: break;
    }
    return a;
}

} // namespace doc
