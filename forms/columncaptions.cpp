#include "forms/columncaptions.h"

#include "catalogue/countryprofile.h"
#include "catalogue/oneof.h"
#include "document/doccolumns.h"

#include <QCoreApplication>

namespace {

using doc::Caption;
using doc::DocTable;

// The captions a table's columns have on every model (document/doccolumns.cpp)
// with what this country and model change.
class Captions
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    explicit Captions(const CaptionContext &c) : c(c) {}

    bool modelHas(ModelTrait t) const { return c.slotSelected && c.model.has(t); }
    bool country(Country code) const { return c.country == countryCode(code); }

    QStringList of(DocTable t) const;
    // The articles' captions, from which their import patterns come too.
    QVector<Caption> articles() const;

private:
    void depts(QStringList &l) const;
    void opers(QStringList &l) const;
    void payments(QStringList &l) const;
    void buyers(QStringList &l) const;
    void measures(QStringList &l) const;
    void currencies(QStringList &l) const;
    void routePrices(QStringList &l) const;

    const CaptionContext &c;
};

// Columns from..from + texts.size() - 1 take these captions.
void replace(QStringList &l, int from, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        l[from + i] = texts.at(i);
}

void Captions::depts(QStringList &l) const
{
    if (country(Country::Kenya))
        replace(l, 11,
                {QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("Catering Levy"),
                 QStringLiteral("Service Charge")});
    else if (modelHas(ModelTrait::RomanianOnline))
        l[11] = tr("Single Trans.");

    if (country(Country::Bulgaria) && c.slotSelected && c.modelName.contains(QStringLiteral("Selvan SA")))
        replace(l, 15, {tr("Not Used"), tr("Payment")});
    else if ((country(Country::Kazakhstan) && modelHas(ModelTrait::MeasureUnits))
             || (country(Country::Latvia) && modelHas(ModelTrait::LatvianFiscal)))
        replace(l, 15, {tr("Measure"), tr("Not Used")});
    else if (country(Country::Romania))
        replace(l, 15, {tr("Measure"), tr("Price Type")});
}

QVector<Caption> Captions::articles() const
{
    QVector<Caption> a;
    for (const doc::DocColumn &column : doc::columnList(DocTable::Articles))
        a << column.caption;
    const bool ntin = country(Country::Kazakhstan) && modelHas(ModelTrait::NtinCodes);
    const bool marvesh = country(Country::Kazakhstan) && modelHas(ModelTrait::MarveshRow);
    if (ntin) {
        a[2] = doc::caption(QT_TRANSLATE_NOOP("MainWindow", "Name KZ"));
        a[7] = doc::caption(QT_TRANSLATE_NOOP("MainWindow", "NTIN"));
    }
    if (marvesh) {
        a[3] = doc::caption(QT_TRANSLATE_NOOP("MainWindow", "Sale Price"));
        a[4] = doc::caption(QT_TRANSLATE_NOOP("MainWindow", "Buy Price"));
    }
    if (country(Country::Poland)) {
        a[8] = doc::caption(QT_TRANSLATE_NOOP("MainWindow", "Pack No"));
        a[9] = doc::caption(QT_TRANSLATE_NOOP("MainWindow", "Single Trans."));
    } else if (country(Country::Romania)) {
        a[9] = doc::plainCaption("Alte Taxe");
    }
    if (country(Country::Kazakhstan) && modelHas(ModelTrait::MeasureUnits))
        a[11] = doc::caption(QT_TRANSLATE_NOOP("MainWindow", "Measure"));
    else if (country(Country::Romania) && modelHas(ModelTrait::OrbixL))
        a[11] = doc::caption(QT_TRANSLATE_NOOP("MainWindow", "Additional Tax Link"));
    else if (country(Country::Romania) && modelHas(ModelTrait::RomanianOnline))
        a[11] = doc::caption(QT_TRANSLATE_NOOP("MainWindow", "Single Trans."));
    if (country(Country::Kenya))
        a[15] = doc::caption(QT_TRANSLATE_NOOP("MainWindow", "HS Code"));
    return a;
}

void Captions::opers(QStringList &l) const
{
    if (country(Country::Poland))
        replace(l, 10, {tr("Advanced Payment") + QStringLiteral(" ; ") + tr("Total"), QString(), QString()});
}

void Captions::payments(QStringList &l) const
{
    if (country(Country::Bulgaria))
        replace(l, 2, {tr("Exchange Rate to BGN"), tr("Tag Num to NAP")});
}

void Captions::buyers(QStringList &l) const
{
    const QString unused = tr("Not Used");
    if (country(Country::Bulgaria)) {
        replace(l, 0,
                {tr("BULSTAT"), tr("Vat Number"), tr("Recipient"), tr("Buyer"), tr("Address - Line 1"),
                 tr("Address - Line 2"), tr("Address - Line 3")});
    } else if (country(Country::CostaRica)) {
        l[0] = QStringLiteral("CED");
        l[7] = QStringLiteral("CED Backup");
    } else if (country(Country::Estonia) || country(Country::Latvia)) {
        replace(l, 1, {tr("Name"), tr("Address"), unused});
    } else if (country(Country::Kenya)) {
        replace(l, 0, {QStringLiteral("PIN"), tr("Name"), unused, unused});
    } else if (country(Country::Romania)) {
        replace(l, 0, {QStringLiteral("C.I.F."), tr("Name"), tr("Address"), unused});
    } else if (country(Country::Slovenia)) {
        replace(l, 0, {tr("D.S."), tr("Str"), tr("Nas 1"), tr("Nas 2"), tr("Ost 1"), tr("Ost 2")});
    } else if (country(Country::Tanzania)) {
        replace(l, 0,
                {tr("CUST ID"), tr("CUST Name"), tr("CUST ID Type (VRN in old devices)"),
                 tr("CUST Mobile (Address in old devices)")});
    }
}

void Captions::measures(QStringList &l) const
{
    if (countryProfile(c.country).has(MeasureCodes))
        l[2] = tr("Code");
}

void Captions::currencies(QStringList &l) const
{
    if (modelHas(ModelTrait::RomanianOnline))
        replace(l, 2, {tr("Not Used"), tr("Rate"), tr("Not Used"), tr("Print In Receipt"), tr("Not Used")});
}

void Captions::routePrices(QStringList &l) const
{
    if (c.languageIndex == 1)
        replace(l, 0, {tr("Route number"), tr("From station"), tr("To station")});
}

QStringList Captions::of(DocTable t) const
{
    if (t == DocTable::Articles) {
        QStringList l;
        for (const Caption &caption : articles())
            l << caption.shown();
        return l;
    }
    QStringList l = doc::defaultCaptions(t);
    switch (t) {
    case DocTable::Depts: depts(l); break;
    case DocTable::Opers: opers(l); break;
    case DocTable::Payments: payments(l); break;
    case DocTable::BuyersTins: buyers(l); break;
    case DocTable::Measures: measures(l); break;
    case DocTable::Currencies: currencies(l); break;
    case DocTable::RoutePrices: routePrices(l); break;
    default: break;
    }
    return l;
}

} // namespace

QStringList columnCaptions(int table, const CaptionContext &context)
{
    if (table < 0 || table >= captionTableCount)
        return {};
    return Captions(context).of(doc::tableAt(table));
}

QList<QRegularExpression> articleCaptionPatterns(const CaptionContext &context)
{
    const doc::ColumnList &columns = doc::columnList(DocTable::Articles);
    const QVector<Caption> captions = Captions(context).articles();
    QList<QRegularExpression> patterns;
    for (int i = 0; i < captions.size(); ++i)
        patterns.append(QRegularExpression(captions.at(i).pattern(columns.at(i).alias)));
    return patterns;
}
