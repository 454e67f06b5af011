#include "document/editors/celleditorfactory.h"

#include "document/editors/combodelegates.h"
#include "document/editors/linedelegates.h"

namespace doc {

QAbstractItemDelegate *makeCellEditor(const CellEditor &e, DocumentView *view, QObject *owner)
{
    using K = EditorKind;
    switch (e.kind) {
    case K::Int: return new IntDelegate(int(e.low), int(e.high), owner);
    case K::LongLong: return new LongLongDelegate(e.low, e.high, owner);
    case K::Double: return new DoubleDelegate(0, 0, e.decimals, owner);
    case K::Digit: return new DigitDelegate(owner);
    case K::String: return new stringDelegate(e.maxLength, e.pattern, owner);
    case K::VatNoSI: return new CVatNoDelegate_SI(owner);
    case K::TinLV: return new CTINDelegate_LV(owner);
    case K::TinSI: return new CTINDelegate_SI(owner);
    case K::TinKE: return new CTINDelegate_KE(owner);
    case K::TaxValue: return new TaxValueDelegate(owner, e.flag);
    case K::TagNap: return new TagNapDelegate(owner);
    case K::TagMeasure: return new TagMeasureDelegate(view, owner);
    case K::TagAdditionalTax: return new TagAdditionalTaxDelegate(view, owner);
    case K::TagPaymentType: return new TagPaymentTypeDelegate(view, owner);
    case K::TagPriceType: return new TagPriceTypeDelegate(owner);
    case K::TagStation: return new TagStationDelegate(view, owner);
    case K::CurrencyBase: return new CurrencyBaseDelegate(owner);
    case K::Image: return new ImageDelegate(owner);
    case K::Department: return new DepartmentDelegate(int(e.low), int(e.high), owner);
    case K::Packing: return new PackingDelegate(int(e.low), int(e.high), owner);
    case K::Tax: return e.items.isEmpty() ? new TaxDelegate(owner) : new TaxDelegate(e.items, owner);
    case K::None:
    case K::ClearRow: return nullptr;
    }
    return nullptr;
}

} // namespace doc
