// The commands on the rows the user selected: read, program, delete, and the
// article price and image changes. One link for the whole command, one
// device command a row; the rows' result cells are the report.
#include "tables/drivers.h"

#include "catalogue/ecrfirmpars.h"
#include "catalogue/windowcontext.h"
#include "link/devicesession.h"
#include "link/wserial.h"
#include "tables/articlecodecs.h"
#include "tables/buyercodecs.h"
#include "tables/commparams.h"
#include "tables/currencycodecs.h"
#include "tables/deptcodecs.h"
#include "tables/opercodecs.h"
#include "tables/paramcodecs.h"
#include "tables/paymentcodecs.h"
#include "tables/runlink.h"
#include "tables/tablecodecs.h"
#include "tables/textcodecs.h"
#include "tables/transportcodecs.h"
#include "tables/unitcodecs.h"

#include <QCoreApplication>

namespace tbl {

namespace {

// The row's number: its first column as a signed decimal, 0 when it is none.
int rowNumber(const RowTable &t, int row)
{
    return t.cell(row, doc::keyColumn).toInt();
}

// A station cell of a route price: "12 - Name" or "12".
int stationNumber(const RowTable &t, int row, int column)
{
    QString text = t.cell(row, column);
    const int dash = text.indexOf(QStringLiteral(" - "));
    if (dash >= 0)
        text.truncate(dash);
    return text.toInt();
}

using RowCodec = std::function<quint16(DeviceSession &, int row)>;

} // namespace

quint16 TableDrivers::walkSelected(DocTable t, bool programming, const RowCodec &codec)
{
    RowTable *table = m_codecs.table(t);
    if (!m_codecs.context().hasDevice() || !table)
        return ResultApplication;
    RunSession open(m_host);
    if (!open.get())
        return ResultLinkFailure;
    m_host.startProgress(programming ? MainWindowTexts::tr("Programming..") : MainWindowTexts::tr("Reading.."), 0);
    // readSel looks at the first column, progSel at the last.
    const int tested = programming ? -1 : doc::keyColumn;
    if (!programming)
        table->beginRead();
    quint16 result = ResultOk;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (codec && m_host.rowSelected(t, row, tested) && !(programming && skipUnread(*table, row))) {
            result = codec(*open.get(), row);
            if (stops(programming ? StopSet::Rows : StopSet::Command, result))
                break;
        }
        m_host.setProgress(row);
        // The dialog's Cancel ends the walk between rows.
        if (canceled()) {
            result = ResultUserBreak;
            break;
        }
    }
    // Each row read stands for itself: the table is not what a walk left.
    if (!programming)
        table->endRead(false);
    m_host.endProgress();
    return result;
}

quint16 TableDrivers::readSelected(DocTable t)
{
    RowCodecs &k = m_codecs;
    RowTable *table = k.table(t);
    const TableCodec &row = tableCodec(t);
    if (row.readRow) {
        const auto read = row.readRow;
        const int offset = row.selectedNumberOffset;
        return walkSelected(t, false, [&k, table, read, offset](DeviceSession &l, int r) {
            return read(k, l, rowNumber(*table, r) + offset, true, r);
        });
    }
    RowCodec codec;
    switch (t) {
    case DocTable::Articles:
        codec = [&k, table](DeviceSession &l, int row) {
            QByteArray scratch;
            return readArticlesRow(k, l, scratch, rowNumber(*table, row), true, row);
        };
        break;
    case DocTable::Lines: codec = [&k](DeviceSession &l, int row) { return readLinesRow(k, l, row, true, row); }; break;
    case DocTable::BuyersTins:
        codec = [&k](DeviceSession &l, int row) { return readBuyersTinsRow(k, l, true, row, BuyerOfRow); };
        break;
    case DocTable::Currencies:
        codec = [&k, table](DeviceSession &l, int row) {
            return readCurrenciesRow(k, l, rowNumber(*table, row) - 1, true, row);
        };
        break;
    case DocTable::Routes:
        codec = [this, &k, table](DeviceSession &l, int row) {
            return readRoutesRow(k, l, routes, rowNumber(*table, row), true, row, false);
        };
        break;
    case DocTable::Stations:
        codec = [&k, table](DeviceSession &l, int row) {
            return readStationsRow(k, l, rowNumber(*table, row), true, row, false);
        };
        break;
    case DocTable::RoutePrices:
        codec = [this, &k, table](DeviceSession &l, int row) {
            return readRoutePricesRow(k, l, routes, rowNumber(*table, row),
                                      stationNumber(*table, row, RoutePriceCol::FromStation),
                                      stationNumber(*table, row, RoutePriceCol::ToStation), true, row, false);
        };
        break;
    default: // the tax rates travel as one command only
        break;
    }
    return walkSelected(t, false, codec);
}

quint16 TableDrivers::progSelected(DocTable t)
{
    RowCodecs &k = m_codecs;
    if (const auto prog = tableCodec(t).programRow)
        return walkSelected(t, true, [&k, prog](DeviceSession &l, int row) { return prog(k, l, row, true); });
    RowCodec codec;
    switch (t) {
    case DocTable::Params: codec = [&k](DeviceSession &l, int row) { return progParamsRow(k, l, row); }; break;
    case DocTable::Articles: {
        int selected = 0;
        if (RowTable *table = k.table(t))
            for (int row = 0; row < table->rowCount(); ++row)
                selected += m_host.rowSelected(t, row, -1) ? 1 : 0;
        return programArticleRows(selected,
                                  [this, t](const RowCodec &program) { return walkSelected(t, true, program); });
    }
    case DocTable::Lines:
        // One line in its own transfer session.
        codec = [&k](DeviceSession &l, int row) { return progLinesRow(k, l, row, true); };
        break;
    case DocTable::Payments:
        codec = [&k](DeviceSession &l, int row) { return progPaymentsRow(k, l, row, true, true); };
        break;
    case DocTable::BuyersTins:
        // What the device keeps is read back by the tax number.
        codec = [&k](DeviceSession &l, int row) {
            const quint16 r = progBuyersTinsRow(k, l, row, true);
            return r == ResultOk || r == ResultStatus ? readBuyersTinsRow(k, l, true, row, BuyerOfRow) : r;
        };
        break;
    case DocTable::Routes:
        codec = [this, &k](DeviceSession &l, int row) { return progRoutesRow(k, l, routes, row, true); };
        break;
    default: // the tax rates travel as one command only
        break;
    }
    return walkSelected(t, true, codec);
}

bool TableDrivers::deletesRows(DocTable t) const
{
    const auto deletes = doc::tableSpec(t).deletesRows;
    return deletes && deletes(m_codecs.context());
}

quint16 TableDrivers::walkBackwards(DocTable t, int key2, bool removeKeyless, bool removeDone, const RowCodec &codec)
{
    RowTable *table = m_codecs.table(t);
    if (!m_codecs.context().hasDevice() || !table)
        return ResultApplication;
    RunSession open(m_host);
    if (!open.get())
        return ResultLinkFailure;
    quint16 result = ResultOk;
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        if (!m_host.rowSelected(t, row, doc::keyColumn))
            continue;
        // Without either key the row never reached the device.
        if (table->cell(row, doc::keyColumn).isEmpty() && table->cell(row, key2).isEmpty()) {
            if (removeKeyless)
                m_host.removeRow(t, row);
            continue;
        }
        result = codec(*open.get(), row);
        if (stops(StopSet::Rows, result))
            break;
        if (result == ResultOk && removeDone)
            m_host.removeRow(t, row);
    }
    return result;
}

quint16 TableDrivers::delSelected(DocTable t)
{
    if (!deletesRows(t))
        return ResultApplication;
    RowCodecs &k = m_codecs;
    const int key = doc::tableSpec(t).deleteKeyColumn;
    // A route's record goes with the stations the routes list keeps.
    if (t == DocTable::Routes)
        return walkBackwards(t, key, true, true,
                             [this, &k](DeviceSession &l, int row) { return delDevRoute(k, l, routes, row, true); });
    const auto del = tableCodec(t).deleteRow;
    return walkBackwards(t, key, true, true, [&k, del](DeviceSession &l, int row) { return del(k, l, row, true); });
}

// A row without keys has nothing on the device to change; it stays in the tab.
quint16 TableDrivers::changeSelectedPrices()
{
    RowCodecs &k = m_codecs;
    return walkBackwards(DocTable::Articles, ArticleCol::DeviceKey, false, false,
                         [&k](DeviceSession &l, int row) { return changeDevArticlePrice(k, l, row, true); });
}

quint16 TableDrivers::changeSelectedImages()
{
    RowCodecs &k = m_codecs;
    return walkBackwards(DocTable::Articles, ArticleCol::DeviceKey, false, false,
                         [&k](DeviceSession &l, int row) { return changeDevArticleImage(k, l, row, true); });
}

} // namespace tbl
