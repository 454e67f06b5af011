#include "fiscalmemory/fmparsers.h"

#include "fiscalmemory/bg/fmhelperbg.h"
#include "fiscalmemory/cr/fmhelpercr.h"
#include "fiscalmemory/et/fmhelperet.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/ke/fmhelperke.h"
#include "fiscalmemory/kz/fmhelperkz.h"
#include "fiscalmemory/md/fmhelpermd.h"
#include "fiscalmemory/mk/fmhelpermk.h"
#include "fiscalmemory/pl/fmhelper_pl.h"
#include "fiscalmemory/ro/fmhelperro.h"
#include "fiscalmemory/tz/fmhelpertz.h"

#include <vector>

namespace {
using Factory = std::unique_ptr<CFmHelper> (*)(const FmDeviceFacts &, QObject *);

template <class Parser> std::unique_ptr<CFmHelper> make(const FmDeviceFacts &device, QObject *parent)
{
    return std::make_unique<Parser>(device, parent);
}

struct Entry
{
    Country country;
    Factory factory;
};

// One line a country parser: {Country::Bulgaria, make<CFmHelperBG>}.
const std::vector<Entry> &countryParsers()
{
    // clang-format off
    static const std::vector<Entry> entries = {
        {Country::Bulgaria, make<CFmHelperBG>},
        {Country::Poland, make<CFmHelperPL>},
        {Country::Tanzania, make<CFmHelperTZ>},
        {Country::Kazakhstan, make<CFmHelperKZ>},
        {Country::Romania, make<CFmHelperRO>},
        {Country::Macedonia, make<CFmHelperMK>},
        {Country::Moldova, make<CFmHelperMD>},
        {Country::Kenya, make<CFmHelperKE>},
        {Country::Ethiopia, make<CFmHelperET>},
        {Country::EthiopiaOndrik, make<CFmHelperET>},
        {Country::CostaRica, make<CFmHelperCR>},
    };
    // clang-format on
    return entries;
}
}

std::unique_ptr<CFmHelper> fmParserFor(const FmDeviceFacts &device, QObject *parent)
{
    for (const Entry &entry : countryParsers())
        if (countryCode(entry.country) == device.country)
            return entry.factory(device, parent);
    return make<CFmHelper>(device, parent);
}
