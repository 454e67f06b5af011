#pragma once
// Which editor a cell, column or row gets, as data: the rules that choose it
// stay free of widgets, and the view makes the delegate (celleditorfactory.h).

#include <QString>
#include <QStringList>

namespace doc {

enum class EditorKind {
    None, // the view's own line edit
    Int,
    LongLong,
    Double,
    Digit,
    String,
    VatNoSI,
    TinLV,
    TinSI,
    TinKE,
    TaxValue,
    TagNap,
    TagMeasure,
    TagAdditionalTax,
    TagPaymentType,
    TagPriceType,
    TagStation,
    CurrencyBase,
    Image,
    Department,
    Packing,
    Tax, // the tax letters every tax editor shares
    ClearRow
};

struct CellEditor
{
    EditorKind kind = EditorKind::None;
    qint64 low = 0;
    qint64 high = 0;
    int decimals = 0;
    int maxLength = 0;
    QString pattern;
    bool flag = false; // TaxValue: offer "Free Value"
    // Tax: the labels this editor offers, its owner's; none: the letters
    // every tax editor shares.
    QStringList items;

    bool operator==(const CellEditor &o) const
    {
        return kind == o.kind && low == o.low && high == o.high && decimals == o.decimals && maxLength == o.maxLength
            && pattern == o.pattern && flag == o.flag && items == o.items;
    }
};

inline CellEditor cellEditor(EditorKind kind, qint64 low = 0, qint64 high = 0)
{
    CellEditor e;
    e.kind = kind;
    e.low = low;
    e.high = high;
    return e;
}

} // namespace doc
