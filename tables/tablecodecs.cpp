/*
 * Describes, in one constant array, how the rows of each document table are read, programmed and
 * deleted, and how a walk over the whole table runs. readSelected and progSelected fetch an entry
 * through tableCodec and call its row function; a null one sends them to their own switch, which
 * serves the tables whose codecs need other arguments. The tax rates have no case there either, so
 * a command on selected rows sends nothing for them. delSelected handles routes itself and takes
 * the delete function of other tables from here.
 */
#include "tables/tablecodecs.h"

#include "catalogue/ecrfirmpars.h"
#include "tables/articlecodecs.h"
#include "tables/buyercodecs.h"
#include "tables/commparams.h"
#include "tables/currencycodecs.h"
#include "tables/deptcodecs.h"
#include "tables/opercodecs.h"
#include "tables/paramcodecs.h"
#include "tables/paymentcodecs.h"
#include "tables/taxcodecs.h"
#include "tables/textcodecs.h"
#include "tables/transportcodecs.h"
#include "tables/unitcodecs.h"

namespace tbl {

namespace {

using doc::DocTable;

// The header and footer lines are read by their index from 0.
quint16 readLineEntry(RowCodecs &codecs, DeviceSession &session, int line, bool show, int row)
{
    // Only the walk uses this adapter. The entry's row reader stays null so that readSelected
    // falls to its own case and passes the row index as the line; a reader set there would get the
    // number in the row's first column plus the offset instead.
    return readLinesRow(codecs, session, line, show, row);
}

// The tax rates travel in one command.
quint16 readTaxesEntry(RowCodecs &codecs, DeviceSession &session, int, bool show, int)
{
    // The walk's number and row are dropped, since one call fetches the rates together and no
    // single row can be asked for.
    return readTaxRates(codecs, session, 0, show);
}

using C = ReadWalk::Count;
using L = CEcrLimits;

// Texts, measuring units and additional taxes are numbered from 1 in the
// tab and from 0 on the device.
const TableCodec codecs[doc::DocTableCount] = {
    {DocTable::Params, readParamsRow, 0, nullptr, nullptr,
     readWalk(QT_TRANSLATE_NOOP("MainWindow", "Reading System Parameters"))
         .withCount(C::Params)
         .withoutNewRows()
         .with(&ReadWalk::nextRow)},
    {DocTable::Depts, readDeptsRow, 0, progDeptsRow, nullptr,
     readWalk(QT_TRANSLATE_NOOP("MainWindow", "Reading Departments")).withLimit(&L::deptscnt, &L::deptsrows)},
    {DocTable::Articles, nullptr, 0, nullptr, delDevArticle, {}},
    {DocTable::Opers, readOpersRow, 0, progOpersRow, nullptr,
     readWalk(QT_TRANSLATE_NOOP("MainWindow", "Reading Operators")).withLimit(&L::operscnt, &L::operscnt)},
    {DocTable::Lines, nullptr, 0, nullptr, nullptr,
     readWalk(QT_TRANSLATE_NOOP("MainWindow", "Reading Lines"))
         .withCount(C::Lines)
         .from(0, 1)
         .with(&ReadWalk::returnsOnRuvo)
         .with(&ReadWalk::lineCaptions)
         .entriesBy(readLineEntry)},
    {DocTable::Taxes, nullptr, 0, nullptr, nullptr,
     readWalk(QT_TRANSLATE_NOOP("MainWindow", "Reading Tax Groups"))
         .withCount(C::TaxRates)
         .with(&ReadWalk::sizesQueried)
         .withoutNewRows()
         .from(1, -1)
         .endingOn(StopSet::Never)
         .entriesBy(readTaxesEntry)},
    {DocTable::Payments, readPaymentsRow, 0, nullptr, nullptr,
     readWalk(QT_TRANSLATE_NOOP("MainWindow", "Reading Payments"))
         .withLimit(&L::paymscnt, &L::paymscnt)
         .withoutTab()
         .from(0, 1)
         .with(&ReadWalk::rowIsNumber)},
    {DocTable::Packings, readPackingsRow, 0, progPackingsRow, nullptr,
     readWalk(QT_TRANSLATE_NOOP("MainWindow", "Reading Packings"))
         .withCount(C::Fixed, 50)
         .with(&ReadWalk::onDeviceOnly)
         .without(&ReadWalk::numberCell)},
    {DocTable::BuyersTins, nullptr, 0, nullptr, delDevBuyer, {}},
    {DocTable::Texts, readTextsRow, -1, progTextsRow, nullptr,
     readingWalk("Comment Lines").withCount(C::CommentLines).with(&ReadWalk::returnsOnRuvo)},
    {DocTable::Measures, readMeasuresRow, -1, progMeasuresRow, nullptr,
     readingWalk("Measuring Units")
         .withCount(C::MeasureUnits)
         .withoutTab()
         .endingOn(StopSet::B)
         .endingWithZero(ReadWalk::ZeroLabel::Units)},
    {DocTable::AdditionalTaxes, readAdditionalTaxesRow, -1, progAdditionalTaxesRow, nullptr,
     readingWalk("Additional Tax")
         .withCount(C::Fixed, 100)
         .withoutTab()
         .endingOn(StopSet::B)
         .endingWithZero(ReadWalk::ZeroLabel::AdditionalTaxes)},
    {DocTable::Currencies, nullptr, 0, progCurrenciesRow, delDevCurrency, {}},
    {DocTable::Routes, nullptr, 0, nullptr, nullptr, {}},
    {DocTable::Stations, nullptr, 0, progStationsRow, delDevStation, {}},
    {DocTable::Discounts, readDiscountsRow, 0, progDiscountsRow, nullptr,
     readingWalk("Discounts").withCount(C::Fixed, 20).withoutTab().from(1, 1).endingOn(StopSet::C)},
    {DocTable::RoutePrices, nullptr, 0, progRoutePricesRow, nullptr, {}},
    {DocTable::ParkingInfo, readParkingInfoRow, 0, progParkingInfoRow, nullptr,
     readingWalk("Parking Info").withCount(C::Fixed, 8).withoutTab().from(1, 1).endingOn(StopSet::C)},
    {DocTable::GprsParameters, readGprsParametersRow, 0, progGprsParametersRow, nullptr,
     readingWalk("Communication Parameters").withCount(C::Fixed, 127).withoutNewRows().endingOn(StopSet::D)},
};

} // namespace

// The offset in an entry is added to the number in the row's first column when selected rows are
// read: a comment line showing 5 is asked for as 5 - 1 = 4. delSelected calls the delete function
// without a null test, so a table whose spec allows deleting needs one here, routes excepted.
const TableCodec &tableCodec(DocTable t)
{
    // The lookup goes by position and does not compare the table named in the entry, so the array
    // must keep the order of tableIndex. The reference stays valid for the whole run.
    return codecs[doc::tableIndex(t)];
}

} // namespace tbl
