#include "catalogue/devicecontext.h"

#include "catalogue/devicecodec.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/oneof.h"

ModelTraits ModelTraits::of(const CEcrFirmPars *model)
{
    ModelTraits t;
    if (!model)
        return t;
    const QString names = model->modelName();
    t.euroFirmware = model->ident.firmver.contains("_EUR");
    t.selvanSa = names.contains(QLatin1String("Selvan SA"));
    t.wq40 = names == QLatin1String("WQ40-HV");
    const QString id = model->idFieldUpper();
    t.reFirmware = id.contains(QLatin1String("-RE"));
    t.marvesh = id.contains(QLatin1String("SELVANM")) && id.contains(QLatin1String("BE"));
    const QString &info = model->infoText;
    t.commModem = model->fiveByteDates == 1 || info.contains(QLatin1String("GPRS"))
        || info.contains(QLatin1String("WiFi")) || info.contains(QLatin1String(" modem SIM800C"))
        || model->variant == 10 || model->variant == 11;
    return t;
}

void DeviceContext::setModel(CEcrFirmPars *selected)
{
    model = selected;
    traits = ModelTraits::of(selected);
}

int DeviceContext::modelType() const
{
    return model ? model->modelType : -1;
}
int DeviceContext::variant() const
{
    return model ? model->variant : -1;
}
bool DeviceContext::isVariant(int v) const
{
    return model && model->variant == v;
}
bool DeviceContext::isFamily(int f) const
{
    return model && model->modelType == f;
}

bool DeviceContext::named(const char *text) const
{
    return model && model->modelName().contains(QLatin1String(text));
}

bool DeviceContext::nameIs(const char *text) const
{
    return model && model->modelName() == QLatin1String(text);
}

bool DeviceContext::countryIn(std::initializer_list<Country> list) const
{
    return isOneOf(Country(country), list);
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
