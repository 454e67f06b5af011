/*
 * Holds a catalogue row with what its device reported: identification, table limits and the values
 * derived from them. A row starts from reset or from the catalogue constructor, and its limits are
 * replaced later, after which updateDeptRowCount must run again. Traits are not stored but worked
 * out from the row at each call, so they follow its current contents. The picture paths and the
 * short name are likewise derived on demand.
 */
#include "catalogue/ecrfirmpars.h"

#include "catalogue/countryprofile.h"
#include "catalogue/countryrules.h"
#include "catalogue/modeltraitlist.h"

#include <QHash>
#include <QList>

void CEcrIdent::clear()
{
    firmver.clear();
    firmdate.clear();
    firmtime.clear();
    checksum.clear();
    idextra.clear();
    devcountry.clear();
    devnum.clear();
    fiscnum.clear();
    fiscalized = false;
    enteredPassword.clear();
}

// A field added to the identification has to be added here and in clear, or rows differing only in
// it compare equal and a reset leaves its old value.
bool CEcrIdent::operator==(const CEcrIdent &o) const
{
    return firmver == o.firmver && firmdate == o.firmdate && firmtime == o.firmtime && checksum == o.checksum
        && idextra == o.idextra && devcountry == o.devcountry && devnum == o.devnum && fiscnum == o.fiscnum
        && fiscalized == o.fiscalized && enteredPassword == o.enteredPassword;
}

void CEcrLimits::reset()
{
    prnline = 28;
    cmtline = 28;
    namelen = 28;
    paymslen = 1;
    deptscnt = 20;
    // Equal to deptscnt, with no tax rows counted yet; updateDeptRowCount sets the figure for the
    // model and country.
    deptsrows = 20;
    artcscnt = 0;
    operscnt = 20;
    taxescnt = 4;
    firsttaxedit = 0;
    firstnonedittax.clear();
    paymscnt = 5;
    fuelscnt = 0;
    grlogo_w = 0;
    grlogo_h = 0;
    bulstat.clear();
    fiscstatus.clear();
}

bool CEcrLimits::operator==(const CEcrLimits &o) const
{
    return prnline == o.prnline && cmtline == o.cmtline && namelen == o.namelen && paymslen == o.paymslen
        && deptscnt == o.deptscnt && deptsrows == o.deptsrows && artcscnt == o.artcscnt && operscnt == o.operscnt
        && taxescnt == o.taxescnt && firsttaxedit == o.firsttaxedit && firstnonedittax == o.firstnonedittax
        && paymscnt == o.paymscnt && fuelscnt == o.fuelscnt && grlogo_w == o.grlogo_w && grlogo_h == o.grlogo_h
        && bulstat == o.bulstat && fiscstatus == o.fiscstatus;
}

CEcrFirmPars::CEcrFirmPars()
{
    reset();
}

// Does not go through reset, so a new plain field needs an initial value here as well. The country
// arrives as a number and is converted by countryOfCode. ownErrorTexts starts true and stays so
// until applyFindings learns that the device refuses to name its errors.
CEcrFirmPars::CEcrFirmPars(int modelType, int variant, int country, const QString &displayNames, int sysParamCount,
                           int firm, bool fastBaud, int fiveByteDates, const QRegularExpression &idRegExp,
                           const QString &modelCode, ChecksumKind checksumKind, const QString &operPassword)
    : modelType(modelType), variant(variant), country(countryOfCode(country)), displayNames(displayNames),
      operPassword(operPassword), sysParamCount(sysParamCount), firm(firm), fastBaud(fastBaud), ownErrorTexts(true),
      fiveByteDates(fiveByteDates), idRegExp(idRegExp), modelCode(modelCode), checksumKind(checksumKind)
{
}

CEcrFirmPars::~CEcrFirmPars() = default;

bool CEcrFirmPars::operator==(const CEcrFirmPars &o) const
{
    return modelType == o.modelType && variant == o.variant && country == o.country && infoText == o.infoText
        && displayNames == o.displayNames && operPassword == o.operPassword && sysParamCount == o.sysParamCount
        && firm == o.firm && fastBaud == o.fastBaud && ownErrorTexts == o.ownErrorTexts
        && fiveByteDates == o.fiveByteDates && ident == o.ident && limits == o.limits && idRegExp == o.idRegExp
        && modelCode == o.modelCode && checksumKind == o.checksumKind;
}

void CEcrFirmPars::reset()
{
    modelType = -1;
    variant = 0;
    country = Country::None;
    infoText.clear();
    displayNames.clear();
    operPassword.clear();
    sysParamCount = 90;
    firm = -1;
    fastBaud = false;
    ownErrorTexts = true;
    fiveByteDates = 0;
    ident.clear();
    limits.reset();
    idRegExp = QRegularExpression();
    modelCode.clear();
    checksumKind = ChecksumKind::ByteSum;
}

// First line of the display names without its numbering: "Orbix 01\r\nOrbix 02" gives "Orbix". A
// name without a line break is returned whole, number included.
QString CEcrFirmPars::modelShortName() const
{
    // Looked for before the bare '\n', so that no '\r' is left at the end of the name.
    int end = displayNames.indexOf(QLatin1String("\r\n"));
    if (end < 0)
        end = displayNames.indexOf(QLatin1Char('\n'));
    if (end < 0)
        return displayNames;
    QString first = displayNames.left(end);
    for (const char *numbering : {" 01", " 02", " 03"})
        first.remove(QLatin1String(numbering));
    return first;
}

QString CEcrFirmPars::idFieldUpper() const
{
    // Only the part before the first NUL counts. Latin-1 maps each byte to one character, so no
    // byte value can fail to decode before the upper-casing.
    const int nul = ident.firmver.indexOf('\0');
    const QByteArray field = nul < 0 ? ident.firmver : ident.firmver.left(nul);
    return QString::fromLatin1(field).toUpper();
}

namespace {

// The kind of device a model code is pictured as: the pictures are drawn a
// kind each (resources/devices), a code the table lacks shows the generic one.
QString pictureKind(const QString &modelCode)
{
    // Built once, at the first call, and only read afterwards. Keys match whole and by case, so
    // "JW1300" is a printer while "JW1300gas" is a fuel device.
    static const QHash<QString, QString> kinds = [] {
        QHash<QString, QString> k;
        for (const char *code : {"JW1200", "JW1300", "KV21"})
            k.insert(QLatin1String(code), QStringLiteral("printer"));
        k.insert(QStringLiteral("JW1300gas"), QStringLiteral("fuel"));
        k.insert(QStringLiteral("SelvanSA"), QStringLiteral("ticketing"));
        for (const char *code : {"DravoM", "SelvanM", "Kipa"})
            k.insert(QLatin1String(code), QStringLiteral("portable"));
        for (const char *code : {"OrbixSX", "Orbix", "SelvanS", "HV307", "NimraE", "NimraC", "Zorva", "QEL2007GPRS",
                                 "R64", "R96", "DravoS", "Tolvi", "TolviPlus", "TolviPro", "TolviS", "TolviSPlus"})
            k.insert(QLatin1String(code), QStringLiteral("register"));
        return k;
    }();
    return kinds.value(modelCode, QStringLiteral("generic"));
}

} // namespace

QString CEcrFirmPars::iconPath() const
{
    // A row without a model code has no picture at all, not the generic one; "R64" gives
    // ":/devices/register.svg".
    return modelCode.isEmpty() ? QString()
                               : QStringLiteral(":/devices/") + pictureKind(modelCode) + QStringLiteral(".svg");
}

QString CEcrFirmPars::connectedIconPath() const
{
    // Uses the same kinds as iconPath, so a new kind needs both pictures: "Kipa" gives
    // ":/devices/portable_connected.svg".
    return modelCode.isEmpty()
        ? QString()
        : QStringLiteral(":/devices/") + pictureKind(modelCode) + QStringLiteral("_connected.svg");
}

namespace {
// Joins the traits fixed by type and variant with those learned from the row as it stands now.
// DeviceContext instead keeps the learned ones from the time of setModel.
ModelTraits traitsOf(const CEcrFirmPars &model)
{
    ModelTraits t = ModelTraits::ofRow(model.modelType, model.variant);
    t |= ModelTraits::learned(model);
    return t;
}
} // namespace

bool CEcrFirmPars::has(ModelTrait t) const
{
    return traitsOf(*this).has(t);
}

bool CEcrFirmPars::has(Capability c) const
{
    return ModelTraits::capable(c, *this, traitsOf(*this));
}

bool CEcrFirmPars::pluHasTaxColumn() const
{
    // The leading :: is needed: inside the class the plain name finds this member, which takes no
    // argument and hides the free function.
    return ::pluHasTaxColumn(country);
}

// Derives deptsrows from the department and tax counts. It never reads the old deptsrows, so
// repeated calls give the same result; call it again whenever the counts, the model or the country
// change.
void CEcrFirmPars::updateDeptRowCount()
{
    const int d = limits.deptscnt;
    const int t = limits.taxescnt;
    int rows = d + t;
    const ModelTraits traits = ModelTraits::ofRow(modelType, variant);
    // This trait outranks the country's rule: the row count is the department count alone,
    // wherever the device is used.
    if (traits.has(ModelTrait::OldestRegister)) {
        rows = d;
    } else {
        // With 20 departments and 4 taxes, OneATax keeps the 24 set above, None gives 20, TwoATax
        // 28 and OneATaxButTwo 22. NoneOnRegisters gives 20 for the two register traits tested and
        // 24 for other models.
        switch (countryProfile(country).deptRows) {
        case DeptRows::OneATax: break;
        case DeptRows::None: rows = d; break;
        case DeptRows::NoneOnRegisters:
            rows = (traits.has(ModelTrait::OrbixSx) || traits.has(ModelTrait::SelvanS)) ? d : d + t;
            break;
        case DeptRows::TwoATax: rows = d + 2 * t; break;
        case DeptRows::OneATaxButTwo: rows = d + t - 2; break;
        }
    }
    limits.deptsrows = rows;
}
