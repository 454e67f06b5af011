#include "forms/columncaptions.h"

#include "catalogue/countryprofile.h"
#include "catalogue/oneof.h"
#include "document/doctable.h"

#include <QCoreApplication>

namespace {

class Captions
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    explicit Captions(const CaptionContext &c) : c(c) {}

    bool variantIs(std::initializer_list<int> vs) const { return c.slotSelected && isOneOf(c.variant, vs); }
    bool country(Country code) const { return c.country == countryCode(code); }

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

    const CaptionContext &c;
};

QStringList Captions::params() const
{
    return {tr("Num"),   tr("Name"), tr("Alternative") + QLatin1Char(' ') + tr("Name"),
            tr("Value"), tr("Info"), tr("Status")};
}

QStringList Captions::depts() const
{
    QStringList l{tr("Num"),      tr("Name"),     tr("Price"),    tr("Tax"),      tr("Digits"),  tr("Sell Qty"),
                  tr("Sell Sum"), tr("Per. Qty"), tr("Per. Sum"), tr("Ref. Qty"), tr("Ref. Sum")};
    if (country(Country::Kenya))
        l << QStringLiteral("N/A") << QStringLiteral("N/A") << QStringLiteral("Catering Levy")
          << QStringLiteral("Service Charge");
    else if (variantIs({9}))
        l << tr("Single Trans.") << tr("Ref. Sell Receipts") << tr("Buy Receipts") << tr("Ref. Buy Receipts");
    else
        l << tr("Sell Receipts") << tr("Ref. Sell Receipts") << tr("Buy Receipts") << tr("Ref. Buy Receipts");

    if (country(Country::Bulgaria) && c.slotSelected && c.modelName.contains(QStringLiteral("Selvan SA")))
        l << tr("Not Used") << tr("Payment");
    else if ((country(Country::Kazakhstan) && variantIs({2, 3, 4, 6})) || (country(Country::Latvia) && variantIs({7})))
        l << tr("Measure") << tr("Not Used");
    else if (country(Country::Romania))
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
    const bool kz34 = country(Country::Kazakhstan) && variantIs({3, 4});
    const bool kz456 = country(Country::Kazakhstan) && variantIs({4, 5, 6});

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
    if (country(Country::Poland))
        add(tr("Pack No"), "^Pack No$");
    else
        add(tr("Dept"), "^Dept$");
    if (country(Country::Poland))
        add(tr("Single Trans."), "^Single Trans.$");
    else if (country(Country::Romania))
        add(QStringLiteral("Alte Taxe"), "^Alte Taxe$");
    else
        add(tr("Categ."), "^Categ.$");
    add(tr("Excise"), "^Excise$");
    if (country(Country::Kazakhstan) && variantIs({2, 3, 4, 6}))
        add(tr("Measure"), "^Measure$");
    else if (country(Country::Romania) && variantIs({8}))
        add(tr("Additional Tax Link"), "^Additional Tax Link$");
    else if (country(Country::Romania) && variantIs({9}))
        add(tr("Single Trans."), "^Single Trans.$");
    else
        add(tr("Flag"), "^Flag$");
    add(tr("St. Qty"), "^(St. Qty|Quantity)$");
    add(tr("Sell Qty"), "^(Sell Qty|Sell Quantity)$");
    add(tr("Sell Sum"), "^Sell Sum$");
    if (country(Country::Kenya))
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
    QStringList l{tr("Num"),
                  tr("Name"),
                  tr("Password"),
                  tr("New Password"),
                  tr("VAT Number"),
                  tr("Fiscal Receipts"),
                  tr("Sales") + total,
                  tr("Discounts") + total,
                  tr("Surcharges") + total,
                  tr("Voids") + total};
    if (country(Country::Poland))
        l << tr("Advanced Payment") + total << QString() << QString() << tr("Status");
    else
        l << tr("Refund on Claim") << tr("Refund on Error") << tr("Refund Other") << tr("Status");
    return l;
}

QStringList Captions::payments() const
{
    if (country(Country::Bulgaria))
        return {tr("Num"), tr("Name"), tr("Exchange Rate to BGN"), tr("Tag Num to NAP"), tr("Status")};
    return {tr("Num"), tr("Name"), tr("Value"), tr("Use Rounding"), tr("Status")};
}

QStringList Captions::buyers() const
{
    const QString unused = tr("Not Used");
    if (country(Country::Bulgaria))
        return {tr("BULSTAT"),          tr("Vat Number"),       tr("Recipient"),  tr("Buyer"), tr("Address - Line 1"),
                tr("Address - Line 2"), tr("Address - Line 3"), tr("TIN Backup"), tr("Status")};
    if (country(Country::CostaRica))
        return {QStringLiteral("CED"),        tr("Line 1"), tr("Line 2"), tr("Phone"), unused, unused, unused,
                QStringLiteral("CED Backup"), tr("Status")};
    if (country(Country::Estonia) || country(Country::Latvia))
        return {tr("TIN"), tr("Name"), tr("Address"), unused, unused, unused, unused, tr("TIN Backup"), tr("Status")};
    if (country(Country::Kenya))
        return {QStringLiteral("PIN"), tr("Name"),  unused, unused, unused, unused, unused,
                tr("TIN Backup"),      tr("Status")};
    if (country(Country::Romania))
        return {QStringLiteral("C.I.F."), tr("Name"),  tr("Address"), unused, unused, unused, unused,
                tr("TIN Backup"),         tr("Status")};
    if (country(Country::Slovenia))
        return {tr("D.S."),  tr("Str"), tr("Nas 1"),      tr("Nas 2"), tr("Ost 1"),
                tr("Ost 2"), unused,    tr("TIN Backup"), tr("Status")};
    if (country(Country::Tanzania))
        return {tr("CUST ID"),
                tr("CUST Name"),
                tr("CUST ID Type (VRN in old devices)"),
                tr("CUST Mobile (Address in old devices)"),
                unused,
                unused,
                unused,
                tr("TIN Backup"),
                tr("Status")};
    return {tr("TIN"), tr("Line 1"), tr("Line 2"), tr("Phone"), unused, unused, unused, tr("TIN Backup"), tr("Status")};
}

QStringList Captions::measures() const
{
    const bool codes = countryProfile(c.country).has(MeasureCodes);
    return {tr("Num"), tr("Name"), codes ? tr("Code") : tr("Decimal Point"), tr("Status")};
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

} // namespace

QStringList columnCaptions(int table, const CaptionContext &context)
{
    if (table < 0 || table >= captionTableCount)
        return {};
    using doc::DocTable;
    const DocTable t = doc::tableAt(table);
    const doc::TableSpec &facts = doc::tableSpec(t);
    if (facts.captions.size() > 0) {
        QStringList fixed;
        for (const char *text : facts.captions)
            fixed << (text ? Captions::tr(text) : QString());
        return fixed;
    }
    const Captions c(context);
    switch (t) {
    case DocTable::Params: return c.params();
    case DocTable::Depts: return c.depts();
    case DocTable::Articles: return c.articles(nullptr);
    case DocTable::Opers: return c.opers();
    case DocTable::Payments: return c.payments();
    case DocTable::BuyersTins: return c.buyers();
    case DocTable::Measures: return c.measures();
    case DocTable::Currencies: return c.currencies();
    case DocTable::Routes: return c.routes();
    case DocTable::RoutePrices: return c.routePrices();
    default: return {};
    }
}

QList<QRegularExpression> articleCaptionPatterns(const CaptionContext &context)
{
    QList<QRegularExpression> patterns;
    Captions(context).articles(&patterns);
    return patterns;
}
