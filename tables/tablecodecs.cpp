#include "tables/tablecodecs.h"

#include "tables/articlecodecs.h"
#include "tables/buyercodecs.h"
#include "tables/commparams.h"
#include "tables/currencycodecs.h"
#include "tables/deptcodecs.h"
#include "tables/opercodecs.h"
#include "tables/paramcodecs.h"
#include "tables/paymentcodecs.h"
#include "tables/textcodecs.h"
#include "tables/transportcodecs.h"
#include "tables/unitcodecs.h"

namespace tbl {

namespace {

using doc::DocTable;

// Texts, measuring units and additional taxes are numbered from 1 in the
// tab and from 0 on the device.
const TableCodec codecs[doc::DocTableCount] = {
    {DocTable::Params, readParamsRow, 0, nullptr, nullptr},
    {DocTable::Depts, readDeptsRow, 0, progDeptsRow, nullptr},
    {DocTable::Articles, nullptr, 0, nullptr, delDevArticle},
    {DocTable::Opers, readOpersRow, 0, progOpersRow, nullptr},
    {DocTable::Lines, nullptr, 0, nullptr, nullptr},
    {DocTable::Taxes, nullptr, 0, nullptr, nullptr},
    {DocTable::Payments, readPaymentsRow, 0, nullptr, nullptr},
    {DocTable::Packings, readPackingsRow, 0, progPackingsRow, nullptr},
    {DocTable::BuyersTins, nullptr, 0, nullptr, delDevBuyer},
    {DocTable::Texts, readTextsRow, -1, progTextsRow, nullptr},
    {DocTable::Measures, readMeasuresRow, -1, progMeasuresRow, nullptr},
    {DocTable::AdditionalTaxes, readAdditionalTaxesRow, -1, progAdditionalTaxesRow, nullptr},
    {DocTable::Currencies, nullptr, 0, progCurrenciesRow, delDevCurrency},
    {DocTable::Routes, nullptr, 0, nullptr, nullptr},
    {DocTable::Stations, nullptr, 0, progStationsRow, delDevStation},
    {DocTable::Discounts, readDiscountsRow, 0, progDiscountsRow, nullptr},
    {DocTable::RoutePrices, nullptr, 0, progRoutePricesRow, nullptr},
    {DocTable::ParkingInfo, readParkingInfoRow, 0, progParkingInfoRow, nullptr},
    {DocTable::GprsParameters, readGprsParametersRow, 0, progGprsParametersRow, nullptr},
};

} // namespace

const TableCodec &tableCodec(DocTable t) { return codecs[doc::tableIndex(t)]; }

} // namespace tbl
