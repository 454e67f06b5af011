/*
 * Keeps the picture of the selected device current and answers questions about it. Findings are
 * joined by merge and written into a row by applyFindings; learn does this on a private copy and
 * swaps in a new snapshot, so copies of the context made earlier keep the old row. The trait
 * queries read the snapshot together with the traits setModel stored, and are false without a
 * model.
 */
#include "catalogue/devicecontext.h"

#include "catalogue/devicecodec.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/modeltraitlist.h"
#include "catalogue/oneof.h"

void DeviceFindings::merge(const DeviceFindings &later)
{
    // An optional that is empty in later leaves the earlier value alone, so findings have to be
    // merged in the order they were made.
    if (later.limits)
        limits = later.limits;
    if (later.enteredPassword)
        enteredPassword = later.enteredPassword;
    noOwnErrorTexts = noOwnErrorTexts || later.noOwnErrorTexts;
}

void applyFindings(CEcrFirmPars &row, const DeviceFindings &findings)
{
    if (findings.limits) {
        row.limits = *findings.limits;
        // deptsrows is derived from the counts just replaced, so it has to be worked out after the
        // copy.
        row.updateDeptRowCount();
    }
    if (findings.enteredPassword)
        row.ident.enteredPassword = *findings.enteredPassword;
    if (findings.noOwnErrorTexts)
        row.ownErrorTexts = false;
}

void DeviceContext::setModel(const CEcrFirmPars *selected)
{
    model = selected ? ModelSnapshot(*selected) : ModelSnapshot();
    learned = selected ? ModelTraits::learned(*selected) : ModelTraits();
}

void DeviceContext::learn(const DeviceFindings &findings)
{
    if (!model || findings.empty())
        return;
    CEcrFirmPars row = *model;
    applyFindings(row, findings);
    // Compared before model is replaced, since afterwards the pointers differ in any case. Equal
    // pointers mean the first slot is the selected one, so its snapshot must follow.
    const bool selectedIsFirst = firstModel.get() == model.get();
    model = ModelSnapshot(row);
    if (selectedIsFirst)
        firstModel = model;
}

int DeviceContext::modelType() const
{
    return model ? model->modelType : -1;
}
int DeviceContext::variant() const
{
    return model ? model->variant : -1;
}
bool DeviceContext::has(ModelTrait trait) const
{
    return model && (learned.has(trait) || ModelTraits::ofRow(model->modelType, model->variant).has(trait));
}

bool DeviceContext::turkmenRe() const
{
    return isCountry(Country::Turkmenistan) && has(ModelTrait::ReFirmware);
}

bool DeviceContext::has(Capability capability) const
{
    if (!model)
        return false;
    ModelTraits traits = ModelTraits::ofRow(model->modelType, model->variant);
    traits |= learned;
    return ModelTraits::capable(capability, *model, traits);
}

bool DeviceContext::countryIn(std::initializer_list<Country> list) const
{
    return isOneOf(country, list);
}

QByteArray DeviceContext::encode(const QString &text) const
{
    return (codec ? codec : latin1DeviceCodec())->fromUnicode(text);
}

QString DeviceContext::decode(const QByteArray &bytes) const
{
    const int nul = bytes.indexOf('\0');
    return (codec ? codec : latin1DeviceCodec())->toUnicode(nul < 0 ? bytes : bytes.left(nul));
}
