#include "forms/columncaptions.h"

#include <QCoreApplication>

namespace {

class Captions
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    explicit Captions(const CaptionContext &c) : c(c) {}

    bool variantIs(std::initializer_list<int> vs) const
    {
        if (!c.slotSelected)
            return false;
        for (int v : vs)
            if (c.variant == v)
                return true;
        return false;
    }
    bool country(int code) const { return c.country == code; }

    QStringList params() const;
    QStringList depts() const;
    QStringList articles(QList<QRegularExpression> *patterns) const;
    QStringList opers() const;
    QStringList payments() const;
    QStringList buyers() const;
    QStringList measures() const;
    QStringList currencies() const;
    QStringList routes() const;
    QStringList routePrices() const;
    QStringList numTextStatus() const;
    QStringList fixed(int table) const;

    const CaptionContext &c;
};

QStringList Captions::params() const
{
    return {tr("Num"), tr("Name"), tr("Alternative") + QLatin1Char(' ') + tr("Name"), tr("Value"), tr("Info"),
            tr("Status")};
}

QStringList Captions::depts() const
{
    QStringList l{tr("Num"),      tr("Name"),     tr("Price"),    tr("Tax"),      tr("Digits"),  tr("Sell Qty"),
                  tr("Sell Sum"), tr("Per. Qty"), tr("Per. Sum"), tr("Ref. Qty"), tr("Ref. Sum")};
    if (country(3))
        l << QStringLiteral("N/A") << QStringLiteral("N/A") << QStringLiteral("Catering Levy")
          << QStringLiteral("Service Charge");
    else if (variantIs({9}))
        l << tr("Single Trans.") << tr("Ref. Sell Receipts") << tr("Buy Receipts") << tr("Ref. Buy Receipts");
    else
        l << tr("Sell Receipts") << tr("Ref. Sell Receipts") << tr("Buy Receipts") << tr("Ref. Buy Receipts");

    if (country(6) && c.slotSelected && c.modelName.contains(QStringLiteral("Selvan SA")))
        l << tr("Not Used") << tr("Payment");
    else if ((country(11) && variantIs({2, 3, 4, 6})) || (country(10) && variantIs({7})))
        l << tr("Measure") << tr("Not Used");
    else if (country(9))
        l << tr("Measure") << tr("Price Type");
    else
        l << tr("Not Used") << tr("Not Used");
    l << tr("Status");
    return l;
}

QStringList Captions::articles(QList<QRegularExpression> *patterns) const
{
    QStringList l;
    const auto add = [&](const QString &caption, const char *pattern) {
        l << caption;
        if (patterns)
            patterns->append(QRegularExpression(QString::fromLatin1(pattern)));
    };
    const bool kz34 = country(11) && variantIs({3, 4});
    const bool kz456 = country(11) && variantIs({4, 5, 6});

    add(tr("Num"), "^(Num|Number)$");
    add(tr("Name"), "^Name$");
    if (kz34)
        add(tr("Name KZ"), "^Name KZ$");
    else
        add(QStringLiteral("Name Other"), "^Name Other$");
    if (kz456) {
        add(tr("Sale Price"), "^Sale Price$");
        add(tr("Buy Price"), "^Buy Price$");
    } else {
        add(tr("Price"), "^Price$");
        add(tr("N/A"), "^N/A$");
    }
    add(tr("Tax"), "^Tax$");
    add(tr("Barcode"), "^Barcode$");
    if (kz34)
        add(tr("NTIN"), "^NTIN$");
    else
        add(tr("N/A"), "^N/A$");
    if (country(4))
        add(tr("Pack No"), "^Pack No$");
    else
        add(tr("Dept"), "^Dept$");
    if (country(4))
        add(tr("Single Trans."), "^Single Trans.$");
    else if (country(9))
        add(QStringLiteral("Alte Taxe"), "^Alte Taxe$");
    else
        add(tr("Categ."), "^Categ.$");
    add(tr("Excise"), "^Excise$");
    if (country(11) && variantIs({2, 3, 4, 6}))
        add(tr("Measure"), "^Measure$");
    else if (country(9) && variantIs({8}))
        add(tr("Additional Tax Link"), "^Additional Tax Link$");
    else if (country(9) && variantIs({9}))
        add(tr("Single Trans."), "^Single Trans.$");
    else
        add(tr("Flag"), "^Flag$");
    add(tr("St. Qty"), "^(St. Qty|Quantity)$");
    add(tr("Sell Qty"), "^(Sell Qty|Sell Quantity)$");
    add(tr("Sell Sum"), "^Sell Sum$");
    if (country(3))
        add(tr("HS Code"), "^HS Code$");
    else
        add(tr("Ref. Qty"), "^Ref. Qty$");
    add(tr("Ref. Sum"), "^Ref. Sum$");
    add(tr("Sell Receipts"), "^Sell Receipts$");
    add(tr("Ref. Sell Receipts"), "^Ref. Sell Receipts$");
    add(tr("Buy Receipts"), "^Buy Receipts$");
    add(tr("Ref. Buy Receipts"), "^Ref. Buy Receipts$");
    add(tr("Image"), "^Image$");
    add(QString(), "");
    add(QString(), "");
    add(tr("Status"), "^Status$");
    return l;
}

QStringList Captions::opers() const
{
    const QString total = QStringLiteral(" ; ") + tr("Total");
    QStringList l{tr("Num"), tr("Name"), tr("Password"), tr("New Password"), tr("VAT Number"), tr("Fiscal Receipts"),
                  tr("Sales") + total, tr("Discounts") + total, tr("Surcharges") + total, tr("Voids") + total};
    if (country(4))
        l << tr("Advanced Payment") + total << QString() << QString() << tr("Status");
    else
        l << tr("Refund on Claim") << tr("Refund on Error") << tr("Refund Other") << tr("Status");
    return l;
}

QStringList Captions::payments() const
{
    if (country(6))
        return {tr("Num"), tr("Name"), tr("Exchange Rate to BGN"), tr("Tag Num to NAP"), tr("Status")};
    return {tr("Num"), tr("Name"), tr("Value"), tr("Use Rounding"), tr("Status")};
}

QStringList Captions::buyers() const
{
    const QString unused = tr("Not Used");
    if (country(6))
        return {tr("BULSTAT"),          tr("Vat Number"),       tr("Recipient"),        tr("Buyer"),
                tr("Address - Line 1"), tr("Address - Line 2"), tr("Address - Line 3"), tr("TIN Backup"),
                tr("Status")};
    if (country(41))
        return {QStringLiteral("CED"), tr("Line 1"), tr("Line 2"), tr("Phone"), unused, unused, unused,
                QStringLiteral("CED Backup"), tr("Status")};
    if (country(45) || country(10))
        return {tr("TIN"), tr("Name"), tr("Address"), unused, unused, unused, unused, tr("TIN Backup"), tr("Status")};
    if (country(3))
        return {QStringLiteral("PIN"), tr("Name"), unused, unused, unused, unused, unused, tr("TIN Backup"),
                tr("Status")};
    if (country(9))
        return {QStringLiteral("C.I.F."), tr("Name"), tr("Address"), unused, unused, unused, unused,
                tr("TIN Backup"), tr("Status")};
    if (country(31))
        return {tr("D.S."), tr("Str"), tr("Nas 1"), tr("Nas 2"), tr("Ost 1"), tr("Ost 2"), unused, tr("TIN Backup"),
                tr("Status")};
    if (country(24))
        return {tr("CUST ID"), tr("CUST Name"), tr("CUST ID Type (VRN in old devices)"),
                tr("CUST Mobile (Address in old devices)"), unused, unused, unused, tr("TIN Backup"), tr("Status")};
    return {tr("TIN"), tr("Line 1"), tr("Line 2"), tr("Phone"), unused, unused, unused, tr("TIN Backup"),
            tr("Status")};
}

QStringList Captions::measures() const
{
    return {tr("Num"), tr("Name"), country(11) ? tr("Code") : tr("Decimal Point"), tr("Status")};
}

QStringList Captions::currencies() const
{
    QStringList l{tr("Num"), tr("Currency Alphabetic Abbreviation")};
    if (variantIs({9}))
        l << tr("Not Used") << tr("Rate") << tr("Not Used") << tr("Print In Receipt") << tr("Not Used");
    else
        l << tr("Base") << tr("Selling Rate") << tr("Buying Rate") << tr("Selling Percentage")
          << tr("Buying Percentage");
    l << QString() << tr("Status");
    return l;
}

QStringList Captions::routes() const
{
    QStringList l{tr("Num"), tr("Password")};
    for (int n = 1; n <= 20; ++n)
        l << tr("Station") + QStringLiteral(" %1").arg(n);
    l << QString() << tr("Status");
    return l;
}

QStringList Captions::routePrices() const
{
    if (c.languageIndex == 1)
        return {tr("Route number"), tr("From station"), tr("To station"), tr("Price"), tr("Status")};
    return {tr("Route") + QLatin1Char(' ') + tr("Num"), tr("Station") + QStringLiteral(" 1"),
            tr("Station") + QStringLiteral(" 2"), tr("Price"), tr("Status")};
}

QStringList Captions::numTextStatus() const
{
    return {tr("Num"), tr("Text"), tr("Status")};
}

QStringList Captions::fixed(int table) const
{
    switch (table) {
    case 5: return {tr("Name"), tr("Value"), tr("Status")};
    case 7: return {tr("Num"), tr("Price"), tr("Sell Qty"), tr("Sell Sum"), tr("Ref. Qty"), tr("Ref. Sum"), tr("Status")};
    case 11: return {tr("Num"), tr("Name"), tr("Status")};
    case 14: return {tr("Code"), tr("Name"), QString(), tr("Status")};
    case 15: return {tr("Num"), tr("Text"), tr("Value"), tr("Status")};
    case 17: return {tr("Num"), tr("Name"), tr("Price"), tr("Dept"), tr("Minutes"), tr("Status")};
    case 18: return {tr("Num"), tr("Name"), tr("Value"), tr("Status")};
    default: return {};
    }
}

} // namespace

QStringList columnCaptions(int table, const CaptionContext &context)
{
    const Captions c(context);
    switch (table) {
    case 0: return c.params();
    case 1: return c.depts();
    case 2: return c.articles(nullptr);
    case 3: return c.opers();
    case 4: case 9: return c.numTextStatus();
    case 6: return c.payments();
    case 8: return c.buyers();
    case 10: return c.measures();
    case 12: return c.currencies();
    case 13: return c.routes();
    case 16: return c.routePrices();
    default: return c.fixed(table);
    }
}

QList<QRegularExpression> articleCaptionPatterns(const CaptionContext &context)
{
    QList<QRegularExpression> patterns;
    Captions(context).articles(&patterns);
    return patterns;
}
