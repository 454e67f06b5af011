// The Costa Rican parser's own: its layout and its texts' context.
#include "fiscalmemory/cr/fmhelpercr.h"

namespace {
// The names and labels the records and the walk show, in this parser's
// context (the shared decoders name them as written).
[[maybe_unused]] const char *const translatedTexts[] = {
    QT_TRANSLATE_NOOP("CFmHelperCR", "Initial Record"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Date"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Machine Registration Code"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Tax Identification Number"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Counter"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Daily 'Z' report"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "CMOS Error"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Tax Rates Change"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Tax Rate"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Annual Service"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Command END Received"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "record"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "unrecognized record type"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Record With Wrong CRC"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Record With Wrong Length"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Record With Wrong Type"),
    QT_TRANSLATE_NOOP("CFmHelperCR", "Unrecognized Data"),
};
}

CFmHelperCR::CFmHelperCR(const FmDeviceFacts &device, QObject *parent)
    : CFmHelperET(costaRicanSpec(), costaRicanLayout(), device, parent)
{
}

const CFmHelperET::Layout &CFmHelperCR::costaRicanLayout()
{
    static const Layout layout{12, 12, false, "CED", true, true};
    return layout;
}

const FmCountrySpec &CFmHelperCR::costaRicanSpec()
{
    static const FmCountrySpec rules = walkRules(Country::CostaRica, {Country::CostaRica}, "CFmHelperCR");
    return rules;
}
