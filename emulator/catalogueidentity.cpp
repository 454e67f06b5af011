/*
 * Turns rows of the model catalogue into identities for the emulated device. The EmulatorIdentity
 * constructor and deviceStateForCatalogueRow both go through identifyAs, which derives a firmware
 * name from the row's pattern and searches backwards for a hardware code. The constructor takes
 * the default row, the other function the row it is given.
 */
#include "emulator/catalogueidentity.h"

#include "catalogue/modelcatalogue.h"

namespace {

constexpr Country kStartCountry = Country::Bulgaria;

// Hardware code of the device-information answer that gives this model type;
// FF (unknown to the program) for the types that no code gives.
int hardwareCodeOf(int modelType)
{
    for (int code = 0; code < 0x100; ++code) {
        // The lowest code wins when several give the same model type.
        if (CEcrFirmPars::modelTypeOfHardwareCode(code) == modelType)
            return code;
    }
    return 0xFF;
}

// What the identification answers of the model a catalogue row describes.
void identifyAs(const CEcrFirmPars &model, EmulatorIdentity &id)
{
    id.firmwareName = firmwareNameForPattern(model.idPattern().pattern(), model.modelCode.toLatin1());
    id.country = countryCode(model.country);
    id.hardwareCode = hardwareCodeOf(model.modelType);
}

} // namespace

EmulatorIdentity::EmulatorIdentity()
{
    // The members' own defaults are set before this, which replaces the name, country and hardware
    // code. The catalogue must hold at least one row, since row 0 is taken when no country
    // matches.
    identifyAs(modelCatalogue().at(defaultCatalogueRow()), *this);
}

// For ^(AB1\.0|CD) the anchor and bracket are dropped, the escaped dot is taken as it is and the
// bar ends the name: AB1.0.
QByteArray firmwareNameForPattern(const QString &pattern, const QByteArray &fallback)
{
    QString rest = pattern;
    if (rest.startsWith(QLatin1Char('^')))
        rest.remove(0, 1);
    if (rest.startsWith(QLatin1Char('(')))
        rest.remove(0, 1);
    QString name;
    for (int i = 0; i < rest.size(); ++i) {
        const QChar c = rest.at(i);
        if (c == QLatin1Char('\\') && i + 1 < rest.size()) {
            name += rest.at(++i);
            continue;
        }
        if (QStringLiteral(".*+?[]{}()|$^").contains(c))
            break;
        name += c;
    }
    return name.isEmpty() ? fallback : name.toLatin1();
}

bool deviceStateForCatalogueRow(int row, EmulatorDeviceState &state)
{
    const QList<CEcrFirmPars> &catalogue = modelCatalogue();
    if (row < 0 || row >= catalogue.size())
        return false;
    const CEcrFirmPars &model = catalogue.at(row);
    identifyAs(model, state.identity);
    // What the row does not give, such as the table sizes, keeps the caller's values.
    state.checksumKind = model.checksumKind;
    state.systemParameterCount = model.sysParamCount;
    state.ownErrorTexts = model.ownErrorTexts;
    return true;
}

int defaultCatalogueRow()
{
    const QList<CEcrFirmPars> &catalogue = modelCatalogue();
    for (int row = 0; row < catalogue.size(); ++row) {
        if (catalogue.at(row).country == kStartCountry)
            return row;
    }
    return 0;
}
