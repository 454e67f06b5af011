/*
 * Runs reads and programming over whole tables, and chains the tables for the read-all and
 * program-all commands. Numbered tables are read by readNumbered from a Walk that readTable fills
 * in from the table's codec; articles, currencies, stations by label and route prices have loops
 * of their own. Programming sets aside rows marked unread, a mark that ReadRun and markAddedRows
 * leave, and passes the rest to the row codecs. stops() decides which results end a loop. readAll
 * and progAll reset the error count and the cancel flag before each table and sum up at the end.
 */
#include "tables/drivers.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/oneof.h"
#include "catalogue/windowcontext.h"
#include "document/slotrecords.h"
#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "link/resultcodes.h"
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
#include "tables/taxcodecs.h"
#include "tables/textcodecs.h"
#include "tables/transportcodecs.h"
#include "tables/unitcodecs.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace tbl {

namespace {

QString reading(const char *what)
{
    return MainWindowTexts::tr("Reading") + QLatin1Char(' ') + MainWindowTexts::tr(what);
}

QString programming(const char *what)
{
    return MainWindowTexts::tr("Programming") + QLatin1Char(' ') + MainWindowTexts::tr(what);
}

QString counterLabel(const QString &label, int done, int total)
{
    return label + QStringLiteral("... ") + QString::number(done) + QStringLiteral(" / ") + QString::number(total);
}

// A read of one table's rows: when it ends, the rows whose read failed are
// marked unread, and every row when the read stopped before the table's end.
class ReadRun
{
public:
    explicit ReadRun(RowTable *table) : m_table(table)
    {
        if (m_table)
            m_table->beginRead();
    }
    // Runs on each way out of a read, early returns included, so beginRead is never left without
    // its endRead.
    ~ReadRun()
    {
        if (m_table)
            m_table->endRead(m_failed);
    }
    // A copy would call endRead a second time for the same table.
    ReadRun(const ReadRun &) = delete;
    ReadRun &operator=(const ReadRun &) = delete;
    // The walk stopped on this result; a user break leaves what was read.
    void stoppedOn(quint16 result) { m_failed = !isOneOf(result, {ResultOk, ResultEndOfWalk, ResultUserBreak}); }

private:
    RowTable *m_table;
    // Stays false when a walk runs out of numbers or is cancelled: the rows not reached are then
    // no failure of the read.
    bool m_failed = false;
};

// Whole decimal numbers in both fields.
bool rangeOf(const DriverHost &host, RangeField b, RangeField e, int *begin, int *end)
{
    // An empty or non-numeric field makes the result false. Callers with a byRange flag then take
    // the whole table instead of a range.
    bool okB = false, okE = false;
    *begin = host.field(b).toInt(&okB);
    *end = host.field(e).toInt(&okE);
    return okB && okE;
}

} // namespace

DriverHost::~DriverHost() = default;

bool stops(StopSet set, quint16 r)
{
    // A line the retries did not mend ends every walk: a device that NAKs
    // every frame would otherwise be asked for rows without end.
    if (set == StopSet::Never)
        return false;
    // Command and Rows go without the link test and look only at their own lists.
    const bool walk = set != StopSet::Command && set != StopSet::Rows;
    // ResultNoAnswer and ResultMaxSends are not decided here; they end a walk only if its list
    // below holds them.
    if (walk && isLinkFailure(r) && !isOneOf(r, {ResultNoAnswer, ResultMaxSends}))
        return true;
    // Seen from A, B adds 202, C adds 202 and 207, D leaves out 212, E leaves out 213 and Command
    // leaves out both. Rows has the same list as D and differs only by skipping the link test
    // above.
    switch (set) {
    case StopSet::A: return isOneOf(r, {200, 201, 212, 213, 214, 215});
    case StopSet::B: return isOneOf(r, {200, 201, 202, 212, 213, 214, 215});
    case StopSet::C: return isOneOf(r, {200, 201, 202, 207, 212, 213, 214, 215});
    case StopSet::D: return isOneOf(r, {200, 201, 213, 214, 215});
    case StopSet::E: return isOneOf(r, {200, 201, 212, 214, 215});
    case StopSet::Command: return isOneOf(r, {200, 201, 214, 215});
    case StopSet::Rows: return isOneOf(r, {200, 201, 213, 214, 215});
    case StopSet::Never: break;
    }
    return false;
}

QString summaryWord(DocTable t)
{
    return MainWindowTexts::tr(doc::tableSpec(t).summaryWord);
}

QString errorSummary(bool programming, const QVector<TableErrors> &counts)
{
    // In the order of "Program All": stations before routes.
    QString text;
    // The same order serves reading. A table appears only with errors counted or a link failure
    // that ended it, and one outside this order is not listed.
    for (DocTable t : doc::programAllOrder())
        for (const TableErrors &e : counts)
            if (e.table == t && (e.count > 0 || e.endedBy != 0)) {
                QStringList said;
                if (e.count > 0)
                    said << MainWindowTexts::tr("%n errors", nullptr, e.count);
                if (e.endedBy != 0)
                    said << MainWindowTexts::tr("ended by a link failure:%1").arg(resultText(e.endedBy));
                text += QLatin1Char('\n') + summaryWord(t) + QStringLiteral(" - ") + said.join(QStringLiteral(", "));
            }
    if (text.isEmpty())
        return text;
    return (programming ? MainWindowTexts::tr("There were errors while programming:")
                        : MainWindowTexts::tr("There were errors while reading:"))
        + text;
}

void SkippedRows::count(Unread why)
{
    switch (why) {
    case Unread::RowFailed: ++rowFailed; break;
    case Unread::TableFailed: ++tableFailed; break;
    case Unread::NeverRead: ++neverRead; break;
    case Unread::No: break;
    }
}

QString skipSummary(const QVector<TableSkips> &skips)
{
    QString text;
    const auto line = [&text](DocTable t, int count, const char *what) {
        if (count > 0)
            text +=
                QLatin1Char('\n') + summaryWord(t) + QStringLiteral(" - ") + MainWindowTexts::tr(what, nullptr, count);
    };
    for (const TableSkips &s : skips) {
        line(s.table, s.rows.rowFailed, QT_TRANSLATE_N_NOOP("MainWindow", "%n rows whose read failed"));
        line(s.table, s.rows.tableFailed,
             QT_TRANSLATE_N_NOOP("MainWindow", "%n rows of a read that stopped before the table's end"));
        line(s.table, s.rows.neverRead, QT_TRANSLATE_N_NOOP("MainWindow", "%n rows never read from the device"));
        line(s.table, s.rows.withoutPassword,
             QT_TRANSLATE_N_NOOP("MainWindow", "%n rows without the operator's password"));
        // An empty table has no rows to count, so it needs a line of its own.
        if (s.rows.nothingRead)
            text += QLatin1Char('\n') + summaryWord(s.table) + QStringLiteral(" - ")
                + MainWindowTexts::tr("nothing was read from the device");
    }
    if (text.isEmpty())
        return text;
    return MainWindowTexts::tr("Not programmed, so that the device keeps what it holds:") + text;
}

RowCounts rowCounts(const RowCodecs &codecs)
{
    RowCounts counts{};
    for (int i = 0; i < doc::DocTableCount; ++i)
        if (const RowTable *t = codecs.table(doc::tableAt(i)))
            counts[size_t(i)] = t->rowCount();
    return counts;
}

void markAddedRows(RowCodecs &codecs, const RowCounts &before)
{
    // With 5 rows before and 7 now, rows 5 and 6 are marked. A table that was not there before has
    // the count 0, so its rows are marked from the first on.
    for (int i = 0; i < doc::DocTableCount; ++i)
        if (RowTable *t = codecs.table(doc::tableAt(i)))
            for (int row = before[size_t(i)]; row < t->rowCount(); ++row)
                t->markUnread(row, Unread::NeverRead);
}

QString cancelSummary(bool programming, const QVector<TableProgress> &progress)
{
    QString text = programming ? MainWindowTexts::tr("Program All was cancelled:")
                               : MainWindowTexts::tr("Read All was cancelled:");
    for (const TableProgress &p : progress) {
        // progAll leaves a table it skipped whole at NotAtAll, so such a table is named here as
        // not done, like the ones after the cancel.
        const char *done = p.done == TableDone::Fully ? QT_TRANSLATE_NOOP("MainWindow", "done")
            : p.done == TableDone::Partly             ? QT_TRANSLATE_NOOP("MainWindow", "partly done")
                                                      : QT_TRANSLATE_NOOP("MainWindow", "not done");
        text += QLatin1Char('\n') + summaryWord(p.table) + QStringLiteral(" - ") + MainWindowTexts::tr(done);
    }
    return text;
}

QString unreadText(Unread why)
{
    switch (why) {
    case Unread::RowFailed: return MainWindowTexts::tr(" Not programmed - its read failed");
    case Unread::TableFailed:
        return MainWindowTexts::tr(" Not programmed - the read of the table stopped before its end");
    case Unread::NeverRead: return MainWindowTexts::tr(" Not programmed - never read from the device");
    case Unread::No: break;
    }
    return QString();
}

namespace {

// The parts of an all-table summary that say something, a blank line apart.
QString joinSummary(const QStringList &parts)
{
    QStringList said;
    for (const QString &p : parts)
        if (!p.isEmpty())
            said.append(p);
    return said.join(QStringLiteral("\n\n"));
}

// The label is made only when the host will show it: a long walk builds a
// few texts a second instead of one a row.
template <class Label> void showProgress(DriverHost &host, int value, const Label &label)
{
    if (host.progressDue())
        host.setProgress(value, label());
}

} // namespace

bool TableDrivers::canceled()
{
    // The host's answer is returned as it is now, while m_canceled remembers a yes until the next
    // table. readAll and progAll look at m_canceled after a table's driver has returned, so loops
    // must ask here and not the host directly.
    const bool now = m_host.canceled();
    m_canceled = m_canceled || now;
    return now;
}

bool TableDrivers::skipUnread(RowTable &table, int row)
{
    const Unread why = table.unread(row);
    if (why == Unread::No)
        return false;
    // After true the caller must not send the row: it is already counted for the skip summary and
    // shows its reason.
    skipped.count(why);
    table.setResult(row, ResultSkipped, unreadText(why));
    return true;
}

bool TableDrivers::unreadTable(DocTable t) const
{
    const RowTable *table = m_codecs.table(t);
    // For the tax rates one unread row is enough to hold the table back; for another table each
    // row must be unread. With rows read, unread, read the taxes give true and another table
    // false, and skipUnread then deals with the single row.
    const bool any = t == DocTable::Taxes;
    // False without a device or table leaves the error to the programming driver, which checks
    // both again.
    if (!m_codecs.context().hasDevice() || !table)
        return false;
    // The rates travel in one command: without a row there is nothing of the device's to send.
    if (table->rowCount() == 0)
        return any;
    for (int row = 0; row < table->rowCount(); ++row) {
        const bool unread = table->unread(row) != Unread::No;
        if (unread == any)
            return any;
    }
    return !any;
}

void TableDrivers::skipTable(DocTable t)
{
    // The table must exist; the callers come here only after unreadTable returned true, which
    // covers that.
    RowTable &table = *m_codecs.table(t);
    if (table.rowCount() == 0)
        skipped.nothingRead = true;
    // Rows that travel with an unread one (the tax rates) share its reason.
    Unread shared = Unread::RowFailed;
    // The first unread row's reason goes to the read rows too: if row 2 is NeverRead, the read
    // rows 0 and 1 are counted and shown as NeverRead.
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.unread(row) != Unread::No) {
            shared = table.unread(row);
            break;
        }
    for (int row = 0; row < table.rowCount(); ++row) {
        Unread why = table.unread(row);
        if (why == Unread::No)
            why = shared;
        skipped.count(why);
        table.setResult(row, ResultSkipped, unreadText(why));
    }
}

// One read walk by number: the frame of every numbered read driver.
struct TableDrivers::Walk
{
    DocTable table;
    // The walk's shape; its count, label and codec are below.
    ReadWalk facts;
    QString label;
    // Painting held for the walk.
    bool suspend = true;
    // In place of the facts' stop set.
    std::function<bool(quint16)> ends;
    // Asked after the dialog is shown; the number of entries. May ask the table sizes.
    std::function<int(DeviceSession &)> count;
    // The number cell; default "%1".
    std::function<QString(int)> numberText;
    // Without it the progress moves on with an empty text.
    std::function<QString(int)> progressText;
    // n is the number to ask for. row is the row just added or, where addsRow is false, one past
    // the last row.
    std::function<quint16(DeviceSession &, int n, int row)> codec;
    // Before the dialog and the port close.
    std::function<void()> after;
};

TableDrivers::TableDrivers(RowCodecs &codecs, DriverHost &host) : m_codecs(codecs), m_host(host) {}

// The order matters: the device and table checks return before the port is opened, the table is
// emptied before ReadRun starts on it, and the progress is shown before the count is asked, since
// counting may query the device.
quint16 TableDrivers::readNumbered(const Walk &w)
{
    const DeviceContext c = m_codecs.context();
    if (!c.hasDevice())
        return ResultApplication;
    if (w.facts.needsTab && !m_codecs.table(w.table))
        return ResultApplication;
    if (w.facts.returnsOnRuvo && c.has(Capability::NoTables))
        return ResultOk;
    RunSession open(m_host);
    if (!open.get())
        return ResultLinkFailure;
    m_host.emptyTable(w.table);
    RowTable *table = m_codecs.table(w.table);
    ReadRun run(table);
    // The walk collects the routes anew; entries of an earlier read would otherwise stay beside
    // them.
    if (w.table == DocTable::Routes && table)
        routes.clear();
    const bool suspend = table && w.suspend;
    if (suspend)
        m_host.suspendPainting(w.table, true);
    m_host.startProgress(w.label, 0);
    const int count = w.count(*open.get());
    quint16 result = ResultOk;
    // When the count came from a query, a cancel given meanwhile is seen before the first row is
    // asked for.
    bool go = count > 0 && !(w.facts.sizesQueried && canceled());
    if (go)
        m_host.startProgress(w.label, count);
    for (int i = 0; go && i < count; ++i) {
        // With first 1 and a count of 3, n runs 1, 2, 3. The row handed on is a fresh one when
        // addsRow is set, else one past the last; without a table it is n or 0.
        const int n = w.facts.first + i;
        int row = w.facts.rowIsNumber ? n : 0;
        if (table && w.facts.addsRow) {
            row = table->addRow();
            if (w.facts.numberCell)
                table->setCell(row, doc::keyColumn, w.numberText ? w.numberText(n) : QString::number(n));
        } else if (table) {
            row = table->rowCount();
        }
        result = w.codec(*open.get(), n, row);
        // A walk's own ends replaces the stop set altogether, the link test included, so it has to
        // end the walk for those results itself.
        if (w.ends ? w.ends(result) : stops(w.facts.ends, result)) {
            run.stoppedOn(result);
            break;
        }
        showProgress(m_host, n + w.facts.progressOffset,
                     [&] { return w.progressText ? w.progressText(n) : QString(); });
        // Cancel is asked after the row is complete, so the row just read stays. The loop ends
        // through go, without stoppedOn, and the read is not marked failed.
        go = !canceled();
    }
    // Also runs after an empty or stopped walk.
    if (w.after)
        w.after();
    m_host.endProgress();
    if (suspend)
        m_host.suspendPainting(w.table, false);
    return result;
}

namespace {

// Label lists of some layouts end with a "0" entry.
void appendZeroLabel(QStringList &labels)
{
    // An empty list stays empty, and a list that already has 0 gets no second one.
    if (!labels.isEmpty() && !labels.contains(QStringLiteral("0")))
        labels.append(QStringLiteral("0"));
}

} // namespace

DeviceOutcome TableDrivers::resetCurrencies()
{
    // An outcome with its default values is what the caller gets when the port could not be
    // opened.
    RunSession open(m_host);
    if (!open.get())
        return DeviceOutcome();
    return open.get()->run(DeviceRequest(cmd::Articles, QByteArrayLiteral("I")));
}

quint16 TableDrivers::readTable(DocTable t)
{
    // These tables have drivers of their own; the rest are read from the facts of their codec
    // below.
    switch (t) {
    case DocTable::Articles: return readArticles(false);
    case DocTable::BuyersTins: return readBuyersTins();
    case DocTable::Currencies: return readCurrencies(false);
    case DocTable::Routes: return readRoutes();
    case DocTable::Stations: return readStations(true, true);
    case DocTable::RoutePrices: return readRoutePrices();
    default: break;
    }
    const TableCodec &codec = tableCodec(t);
    const ReadWalk &facts = codec.read;
    const DeviceContext c = m_codecs.context();
    // A table the device does not have counts as read: ResultOk without opening the port, and
    // readAll goes on to the next table.
    if (facts.onDeviceOnly && doc::tableSpec(t).onDevice && !doc::tableSpec(t).onDevice(c))
        return c.hasDevice() && m_codecs.table(t) ? quint16(ResultOk) : quint16(ResultApplication);
    RowCodecs &k = m_codecs;
    Walk w;
    w.table = t;
    w.facts = facts;
    w.label = facts.labelIsWord ? reading(facts.label) : MainWindowTexts::tr(facts.label);
    if (facts.lineCaptions)
        w.numberText = [&k](int n) { return doc::lineCaption(k.context(), n); };
    w.count = [&k, &facts](DeviceSession &session) {
        const DeviceContext now = k.context();
        const CEcrFirmPars *m = now.model;
        // A copy, so that sizes the device reports serve this walk without being written into the
        // model record here. own is the limit tested for being unknown, walked the one that gives
        // the count; they may be different fields.
        CEcrLimits limits = m->limits;
        switch (facts.count) {
        case ReadWalk::Count::Fixed: return facts.fixed;
        case ReadWalk::Count::Limit:
            // The count of the model record, after the table-size query when the own limit is unknown.
            if (limits.*facts.own <= 0)
                readTableSizes(k, session, &limits);
            return limits.*facts.walked;
        case ReadWalk::Count::Params: return readParamsCount(session, m->sysParamCount);
        case ReadWalk::Count::TaxRates:
            if (limits.taxescnt <= 0)
                readTableSizes(k, session);
            // One step: a single read brings the rates together, so the number of rates is not the
            // number of requests.
            return 1;
        case ReadWalk::Count::Lines: return headerLineCount(now) + footerLineCount(now);
        case ReadWalk::Count::CommentLines: return now.profile().commentLines;
        case ReadWalk::Count::MeasureUnits: return now.has(CountryFact::MeasureCodes) ? 50 : 10;
        case ReadWalk::Count::None: break;
        }
        return 0;
    };
    const ReadRowFn entry = facts.readEntry ? facts.readEntry : codec.readRow;
    // The codec is asked for n + offset while the number cell and the progress keep n. A table
    // with nextRow set gets -1 in place of a row.
    w.codec = [&k, entry, offset = codec.selectedNumberOffset, next = facts.nextRow](DeviceSession &l, int n, int row) {
        return entry(k, l, n + offset, true, next ? -1 : row);
    };
    // Done after the walk, when the labels it read are in the lists, so that 0 comes last.
    if (facts.zeroLabel != ReadWalk::ZeroLabel::None)
        w.after = [&k, c, &facts] {
            const bool units = facts.zeroLabel == ReadWalk::ZeroLabel::Units;
            if (units ? doc::measureLayout(c).labelsEndWithZero : doc::additionalTaxLayout(c).labelsEndWithZero)
                appendZeroLabel(units ? k.unitLabels : k.additionalTaxLabels);
        };
    return readNumbered(w);
}

// A walk of the device's list that ends on its "F".
quint16 TableDrivers::readBuyersTins()
{
    RowCodecs &k = m_codecs;
    Walk w;
    w.table = DocTable::BuyersTins;
    w.label = MainWindowTexts::tr("Reading Buyer's Data");
    w.facts.returnsOnRuvo = true;
    w.suspend = false;
    // The number of buyers is not known beforehand; the loop runs until ends says so or the user
    // cancels.
    w.count = [](DeviceSession &) { return std::numeric_limits<int>::max(); };
    w.facts.first = 0;
    w.facts.addsRow = false;
    w.facts.progressOffset = 1;
    w.progressText = [](int step) {
        return MainWindowTexts::tr("Reading Buyer's Data") + QStringLiteral("... ") + QString::number(step + 1);
    };
    // Results of set A stop the walk with a message from the host; the five others below end it
    // quietly.
    w.ends = [this](quint16 r) {
        if (stops(StopSet::A, r)) {
            m_host.showCommError(r == ResultUserBreak);
            return true;
        }
        return isOneOf(r, {202, 203, 205, 207, 245});
    };
    // Step 0 starts the device's list, later steps take the next entry.
    w.codec = [&k](DeviceSession &l, int step, int row) {
        return readBuyersTinsRow(k, l, true, row, step == 0 ? BuyerFirst : BuyerNext);
    };
    return readNumbered(w);
}

// Two ways of reading. A valid range asks for each number from begin to end. Otherwise the
// device's list is walked with first and next requests, and a barcode, when given, filters what is
// kept.
quint16 TableDrivers::readArticles(bool byRange, const QString *barcode, bool exact)
{
    const DeviceContext c = m_codecs.context();
    if (!c.hasDevice() || !m_codecs.table(DocTable::Articles))
        return ResultApplication;
    if (c.has(Capability::NoTables))
        return ResultOk;
    RunSession open(m_host);
    if (!open.get())
        return ResultLinkFailure;
    DeviceSession &l = *open.get();
    m_host.emptyTable(DocTable::Articles);
    RowTable *table = m_codecs.table(DocTable::Articles);
    ReadRun run(table);
    const QString label = MainWindowTexts::tr("Reading PLU Codes");
    m_host.startProgress(label, 0);
    QElapsedTimer start;
    start.start();
    QByteArray data;
    quint16 result = ResultOk;
    int b = 0, e = 0;
    if (byRange && rangeOf(m_host, RangeField::ArticleBegin, RangeField::ArticleEnd, &b, &e)) {
        // 5 to 8 gives 4 numbers. An end before the begin gives 0 or less: the loop does not run
        // and ResultOk is returned with an empty table.
        const int count = e - b + 1;
        m_host.startProgress(label, std::max(count, 0));
        int nextRow = 0;
        for (int i = 0; i < count; ++i) {
            const int n = b + i;
            result = readArticlesRow(m_codecs, l, data, n, true, nextRow, &nextRow, m_catalogue);
            if (stops(StopSet::E, result)) {
                run.stoppedOn(result);
                break;
            }
            showProgress(m_host, n, [&] { return counterLabel(label, i + 1, count) + RowCodecs::elapsedText(start); });
        }
        m_host.endProgress();
        return result;
    }
    // An exact barcode is expected once, so the walk ends after the first row kept.
    const bool continueAfterRow = !barcode || !exact;
    const QByteArray wanted = barcode ? c.encode(*barcode) : QByteArray();
    // counter counts the articles seen, kept or not. It also chooses the request, so each path to
    // the next round must raise it; left at 0 it would ask for the first article again.
    for (int counter = 0;;) {
        result = counter == 0 ? readArticleFirst(m_codecs, l, data) : readArticleNext(m_codecs, l, data);
        if (stops(StopSet::A, result)) {
            m_host.showCommError(result == ResultUserBreak);
            run.stoppedOn(result);
            break;
        }
        // The end of the list is a normal end; the other two results make ReadRun report the table
        // as not read to its end.
        if (result == ResultChecksum || result == ResultNotAllowed || result == ResultEndOfWalk) {
            run.stoppedOn(result);
            break;
        }
        if (barcode) {
            // The barcode is what the row layout puts into its column.
            DocRowTable probe(DocTable::Articles, {doc::emptyRow(DocTable::Articles)});
            fillArticleRow(c, m_codecs.answerFields, m_codecs.unitLabels, m_codecs.additionalTaxLabels, probe, 0);
            const QString code = probe.cell(0, ArticleCol::Barcode);
            const bool match = exact ? code == *barcode : c.encode(code).contains(wanted);
            if (!match) {
                ++counter;
                showProgress(m_host, counter, [&] {
                    return label + QStringLiteral("... ") + QString::number(counter) + RowCodecs::elapsedText(start);
                });
                if (canceled())
                    break;
                continue;
            }
        }
        ++counter;
        // The row is filled while the next request is on the line: the
        // device's answer time covers it. Cancel is still seen before that
        // request goes out.
        l.deferUntilSent([this, &c, &l, &label, &start, table, result, counter] {
            // table, result and counter are held by value as of this article. The fields come from
            // codecs.answerFields, which keeps this article's answer until the next one is parsed.
            const int row = table->addRow();
            if (result == ResultOk || result == ResultStatus)
                fillArticleRow(c, m_codecs.answerFields, m_codecs.unitLabels, m_codecs.additionalTaxLabels, *table,
                               row);
            if (result != ResultOk)
                m_codecs.countError(result);
            RowCodecs::setResultCell(table, row, l, result);
            showProgress(m_host, counter, [&] {
                return label + QStringLiteral("... ") + QString::number(counter) + RowCodecs::elapsedText(start);
            });
        });
        if (canceled() || !continueAfterRow)
            break;
    }
    // The last row has no request after it to set it off. Without this call it would be missing,
    // and it must run before the locals it refers to and the ReadRun go away.
    l.finishDeferred();
    m_host.endProgress();
    return result;
}

quint16 TableDrivers::readCurrencies(bool byRange, const QString *search, bool exact)
{
    const DeviceContext c = m_codecs.context();
    if (!c.hasDevice() || !m_codecs.table(DocTable::Currencies))
        return ResultApplication;
    RunSession open(m_host);
    if (!open.get())
        return ResultLinkFailure;
    DeviceSession &l = *open.get();
    m_host.emptyTable(DocTable::Currencies);
    RowTable *table = m_codecs.table(DocTable::Currencies);
    ReadRun run(table);
    // A numbered table is tried from 1 to 200; the single currency needs one request.
    const int max = doc::currencyLayout(c).oneCurrency ? 1 : 200;
    m_host.startProgress(reading("Currencies"), max);
    quint16 result = ResultOk;
    int b = 0, e = 0;
    if (byRange && rangeOf(m_host, RangeField::CurrencyBegin, RangeField::CurrencyEnd, &b, &e)) {
        const int count = e - b + 1;
        m_host.startProgress(reading("Currencies"), std::max(count, 0));
        int nextRow = 0;
        for (int cur = b; cur <= e; ++cur) {
            // readCurrenciesRow adds 1 to its index, so number 5 is passed as 4.
            result = readCurrenciesRow(m_codecs, l, cur - 1, true, nextRow, &nextRow, nullptr, true);
            if (stops(StopSet::E, result)) {
                run.stoppedOn(result);
                break;
            }
            showProgress(m_host, cur - 1,
                         [&] { return counterLabel(MainWindowTexts::tr("Currencies"), cur - b + 1, count); });
        }
    } else {
        for (int i = 0; i < max; ++i) {
            // The row is one past the last, so a match is appended; a name that does not match
            // leaves the row count as it was, and the next match takes that place.
            result = readCurrenciesRow(m_codecs, l, i, true, table->rowCount(), nullptr, search, exact);
            if (stops(StopSet::A, result)) {
                run.stoppedOn(result);
                break;
            }
            if (search && exact && table->rowCount() > 0)
                break;
            showProgress(m_host, i, [&] {
                return MainWindowTexts::tr("Reading Currencies") + QStringLiteral("... ") + QString::number(i);
            });
            if (canceled())
                break;
        }
    }
    m_host.endProgress();
    return result;
}

quint16 TableDrivers::readRoutes()
{
    Walk w;
    w.table = DocTable::Routes;
    w.label = reading("Routes");
    // The walk also runs without a routes table, because the list in routes is needed for the
    // route prices.
    w.facts.needsTab = false;
    w.count = [](DeviceSession &) { return maxRouteNumber; };
    w.facts.addsRow = false;
    w.facts.progressOffset = 1;
    w.facts.ends = StopSet::C;
    w.codec = [this](DeviceSession &l, int n, int) { return readRoutesRow(m_codecs, l, routes, n, true, 0, true); };
    return readNumbered(w);
}

void TableDrivers::fillStationsFromLabels()
{
    RowTable *table = m_codecs.table(DocTable::Stations);
    if (!table)
        return;
    m_host.suspendPainting(DocTable::Stations, true);
    m_host.startProgress(reading("Stations"), 10000);
    const QString ok = resultText(ResultOk);
    for (const QString &label : qAsConst(m_codecs.stationLabels)) {
        // 12 - Centre becomes code 12, name Centre and device key 12; the 3 below skips the
        // separator. A label without it is passed over.
        const int dash = label.indexOf(QStringLiteral(" - "));
        if (dash < 0)
            continue;
        const int row = table->addRow();
        table->setCell(row, StationCol::Code, label.left(dash));
        table->setCell(row, StationCol::Name, label.mid(dash + 3));
        table->setCell(row, StationCol::DeviceKey, label.left(dash));
        table->setResult(row, 0, ok);
    }
    m_host.endProgress();
    m_host.suspendPainting(DocTable::Stations, false);
}

// Three readings: labels with routes fills the table from the station labels, after reading the
// routes when there are none; labels alone first reads the stations of the two range fields;
// without labels the station numbers are walked on the device.
quint16 TableDrivers::readStations(bool labels, bool withRoutes)
{
    if (!m_codecs.context().hasDevice())
        return ResultApplication;
    m_host.emptyTable(DocTable::Stations, !(labels && !withRoutes));
    if (labels && withRoutes) {
        if (m_codecs.stationLabels.isEmpty())
            readRoutes();
        if (m_codecs.stationLabels.isEmpty())
            return ResultApplication;
        fillStationsFromLabels();
        return ResultOk;
    }
    if (labels) {
        quint16 result = ResultOk;
        int b = 0, e = 0;
        // The begin field is given for both ends because an empty end is allowed and means one
        // station: begin 5 and no end reads only station 5.
        if (rangeOf(m_host, RangeField::StationBegin, RangeField::StationBegin, &b, &e)) {
            bool okE = true;
            const QString endText = m_host.field(RangeField::StationEnd);
            e = endText.isEmpty() ? b : endText.toInt(&okE);
            if (okE && e >= b) {
                RunSession open(m_host);
                if (!open.get())
                    return ResultLinkFailure;
                m_host.startProgress(reading("Stations"), e - b + 1);
                for (int s = b; s <= e; ++s) {
                    // No row is written in this loop; the table is filled from the labels once it
                    // is done.
                    result = readStationsRow(m_codecs, *open.get(), s, false, 0, false);
                    if (stops(StopSet::E, result))
                        break;
                    showProgress(m_host, s, [&] { return counterLabel(reading("Stations"), s - b + 1, e - b + 1); });
                }
            }
        }
        if (m_codecs.stationLabels.isEmpty())
            return ResultApplication;
        fillStationsFromLabels();
        return result;
    }
    Walk w;
    w.table = DocTable::Stations;
    w.label = reading("Stations");
    w.facts.needsTab = false;
    w.count = [](DeviceSession &) { return 10000; };
    w.facts.addsRow = false;
    w.facts.progressOffset = 1;
    w.facts.ends = StopSet::C;
    w.codec = [this](DeviceSession &l, int n, int) { return readStationsRow(m_codecs, l, n, true, 0, true); };
    return readNumbered(w);
}

quint16 TableDrivers::readRoutePrices()
{
    if (!m_codecs.context().hasDevice())
        return ResultApplication;
    // readRoutes opens a session of its own, so it runs before this driver opens one. If the list
    // is still empty afterwards there is nothing to ask prices for.
    if (routes.isEmpty())
        readRoutes();
    if (routes.isEmpty())
        return ResultApplication;
    RunSession open(m_host);
    if (!open.get())
        return ResultLinkFailure;
    m_host.emptyTable(DocTable::RoutePrices);
    const bool shown = m_codecs.table(DocTable::RoutePrices) != nullptr;
    ReadRun run(m_codecs.table(DocTable::RoutePrices));
    if (shown)
        m_host.suspendPainting(DocTable::RoutePrices, true);
    m_host.startProgress(reading("Route Prices"), 10);
    quint16 result = ResultOk;
    bool go = true;
    for (int p = 0; go && p < routes.size(); ++p) {
        const RouteStationList route = routes.at(p);
        // A price belongs to a pair of stations, so a route with fewer than two has none.
        if (route.route < 0 || route.stations.size() < 2)
            continue;
        QVector<int> numbers;
        for (const QString &s : route.stations) {
            const int dash = s.indexOf(QStringLiteral(" - "));
            numbers.append((dash < 0 ? s : s.left(dash)).toInt());
        }
        QList<qint64> pairs;
        routePairs(numbers, &pairs);
        for (qint64 pair : qAsConst(pairs)) {
            // A pair holds one station from bit 16 up and the other in the low 16 bits: 196615 is
            // 3 times 65536 plus 7, so stations 3 and 7.
            result = readRoutePricesRow(m_codecs, *open.get(), routes, route.route, int(pair >> 16), int(pair & 0xFFFF),
                                        true, 0, true);
            if (stops(StopSet::C, result)) {
                run.stoppedOn(result);
                // break leaves only the loop over pairs; go ends the one over routes.
                go = false;
                break;
            }
            m_host.setProgress(p + 1);
            if (canceled()) {
                go = false;
                break;
            }
        }
    }
    m_host.endProgress();
    if (shown)
        m_host.suspendPainting(DocTable::RoutePrices, false);
    return result;
}

// Programming ----------------------------------------------------------------

void TableDrivers::rowRange(DocTable t, bool byRange, RangeField bf, RangeField ef, int *first, int *end) const
{
    // The fields are row positions from 0, not article or currency numbers: 2 to 4 in a table of
    // 10 gives first 2 and end 5. A negative begin becomes 0 and a large end is cut at the row
    // count. The table must exist.
    const int count = m_codecs.table(t)->rowCount();
    *first = 0;
    *end = count;
    int b = 0, e = 0;
    if (byRange && rangeOf(m_host, bf, ef, &b, &e)) {
        // A start at or past the last row sends nothing (it does not fall back to row 0).
        *first = std::max(b, 0);
        *end = e + 1 < count ? e + 1 : count;
    }
}

quint16 TableDrivers::programRows(DocTable t, const QString &label, int first, int end, bool counter,
                                  const std::function<quint16(DeviceSession &, int)> &codec)
{
    if (!m_codecs.context().hasDevice() || !m_codecs.table(t))
        return ResultApplication;
    RunSession open(m_host);
    if (!open.get())
        return ResultLinkFailure;
    const int count = m_codecs.table(t)->rowCount();
    if (end < 0)
        end = count;
    m_host.startProgress(label, count);
    RowTable &table = *m_codecs.table(t);
    quint16 result = ResultOk;
    for (int row = first; row < end; ++row) {
        // An unread row is passed over without a frame, so it cannot overwrite what the device
        // holds. The progress still moves.
        if (skipUnread(table, row)) {
            m_host.setProgress(row + 1);
            continue;
        }
        result = codec(*open.get(), row);
        // Counted for the skip summary, beside the unread rows.
        if (result == ResultNoOperPassword)
            ++skipped.withoutPassword;
        if (stops(StopSet::A, result))
            break;
        showProgress(m_host, row + 1,
                     [&] { return counter ? counterLabel(label, row - first + 1, end - first) : QString(); });
        if (canceled())
            break;
    }
    m_host.endProgress();
    return result;
}

quint16 TableDrivers::programTable(DocTable t)
{
    // The check comes before the port is opened. progAll makes the same check itself and calls
    // programTableRows directly.
    if (unreadTable(t)) {
        skipTable(t);
        return ResultSkipped;
    }
    return programTableRows(t);
}

quint16 TableDrivers::programTableRows(DocTable t)
{
    RowCodecs &k = m_codecs;
    const doc::TableSpec &facts = doc::tableSpec(t);
    const QString label = facts.programLabel ? MainWindowTexts::tr(facts.programLabel) : programming(facts.summaryWord);
    switch (t) {
    case DocTable::Params:
        return programRows(t, label, 0, -1, false,
                           [&k](DeviceSession &l, int row) { return progParamsRow(k, l, row); });
    case DocTable::Articles: return progArticles(false);
    case DocTable::Lines: return progLines();
    case DocTable::Taxes: {
        if (!k.context().hasDevice() || !k.table(t))
            return ResultApplication;
        RunSession open(m_host);
        if (!open.get())
            return ResultLinkFailure;
        m_host.startProgress(label, 0);
        // One call sends the whole set of rates. No single row can be left out of it, which is why
        // unreadTable holds this table back for one unread row.
        const quint16 r = progTaxRates(k, *open.get(), 0, true);
        m_host.setProgress(0);
        m_host.endProgress();
        return r;
    }
    case DocTable::Payments: return progPayments();
    case DocTable::BuyersTins:
        return programRows(t, label, 0, -1, true,
                           [&k](DeviceSession &l, int row) { return progBuyersTinsRow(k, l, row, true); });
    case DocTable::Currencies: return progCurrencies(false);
    case DocTable::Routes:
        return programRows(t, label, 0, -1, false,
                           [this, &k](DeviceSession &l, int row) { return progRoutesRow(k, l, routes, row, true); });
    default: break;
    }
    const DeviceContext c = k.context();
    // Nothing is sent for a table the device does not have, and that is no error.
    if (facts.onDevice && c.hasDevice() && k.table(t) && !facts.onDevice(c))
        return ResultOk;
    const auto prog = tableCodec(t).programRow;
    return programRows(t, label, 0, -1, false, [&k, prog](DeviceSession &l, int row) { return prog(k, l, row, true); });
}

quint16 TableDrivers::progArticles(bool byRange)
{
    if (!m_codecs.context().hasDevice() || !m_codecs.table(DocTable::Articles))
        return ResultApplication;
    int first = 0, end = 0;
    rowRange(DocTable::Articles, byRange, RangeField::ArticleBegin, RangeField::ArticleEnd, &first, &end);
    const QString label = MainWindowTexts::tr("Programming PLU Codes");
    if (first >= end) {
        // Nothing to send; the port is still opened and closed as for any run.
        RunSession open(m_host);
        return open.get() ? quint16(ResultOk) : quint16(ResultLinkFailure);
    }
    QElapsedTimer start;
    start.start();
    // Two layers: programArticleRows supplies the function that programs one row and brackets the
    // walk with the catalogue session, while programRows runs the rows and skips unread ones. The
    // label with the elapsed time is made here, so programRows is told not to count.
    return programArticleRows(end - first, [&](const std::function<quint16(DeviceSession &, int)> &program) {
        return programRows(DocTable::Articles, label, first, end, false, [&](DeviceSession &l, int row) {
            const quint16 r = program(l, row);
            if (!stops(StopSet::A, r))
                showProgress(m_host, row + 1, [&] {
                    return counterLabel(label, row - first + 1, end - first) + RowCodecs::elapsedText(start);
                });
            return r;
        });
    });
}

quint16 TableDrivers::progCurrencies(bool byRange)
{
    if (!m_codecs.context().hasDevice() || !m_codecs.table(DocTable::Currencies))
        return ResultApplication;
    int first = 0, end = 0;
    rowRange(DocTable::Currencies, byRange, RangeField::CurrencyBegin, RangeField::CurrencyEnd, &first, &end);
    if (first >= end) {
        RunSession open(m_host);
        return open.get() ? quint16(ResultOk) : quint16(ResultLinkFailure);
    }
    return programRows(DocTable::Currencies, MainWindowTexts::tr("Programming Currencies"), first, end, true,
                       [this](DeviceSession &l, int row) { return progCurrenciesRow(m_codecs, l, row, true); });
}

quint16 TableDrivers::programArticleRows(
    int rows, const std::function<quint16(const std::function<quint16(DeviceSession &, int)> &)> &walk)
{
    // openSession stands last, so it is tried only for two or more rows with a catalogue in use.
    // If it fails the rows still go, with session false.
    const bool session = m_catalogue && m_catalogue->inUse() && rows >= 2 && m_catalogue->openSession();
    const quint16 r = walk([this, session](DeviceSession &l, int row) {
        return progArticlesRow(m_codecs, l, row, true, m_catalogue, session);
    });
    if (session)
        m_catalogue->closeSession();
    return r;
}

// Session results are counted and shown in row 0 like a failed row.
quint16 TableDrivers::openSession(DeviceSession &session, const QByteArray &data, bool abandonOpen)
{
    quint16 r = RowCodecs::openTransferSession(session, data, true);
    // With abandonOpen, a transfer session that the link reports open is given up and the opening
    // is sent once more. If it cannot be given up the result is ResultFmFailed. Without the flag
    // the first result stands.
    if (r == 0 && abandonOpen && session.link()->transferSessionOpen()) {
        if (RowCodecs::abandonTransferSession(session) != 0)
            return ResultFmFailed;
        r = RowCodecs::openTransferSession(session, data, false);
    }
    return r;
}

void TableDrivers::markSessionRows(DocTable t, int first, int end, DeviceSession &session, quint16 result)
{
    m_codecs.countError(result);
    RowTable *table = m_codecs.table(t);
    if (!table)
        return;
    // An empty range is widened to one row, so that the failure has a place to show: first 0 and
    // end 0 marks row 0.
    if (end <= first)
        end = first + 1;
    for (int row = first; row < end && row < table->rowCount(); ++row)
        if (table->unread(row) == Unread::No)
            RowCodecs::setResultCell(table, row, session, result);
}

quint16 TableDrivers::progPayments()
{
    const DeviceContext c = m_codecs.context();
    if (!c.hasDevice() || !m_codecs.table(DocTable::Payments))
        return ResultApplication;
    RunSession open(m_host);
    if (!open.get())
        return ResultLinkFailure;
    DeviceSession &l = *open.get();
    RowTable *table = m_codecs.table(DocTable::Payments);
    const int count = table->rowCount();
    const QString label = MainWindowTexts::tr("Programming Payments");
    m_host.startProgress(label, count);
    const bool session = doc::paymentLayout(c).transferSession;
    quint16 result = ResultOk;
    if (session) {
        // The status request goes out before the link is asked for an open transfer session; one
        // left over is given up before the new one is opened.
        RowCodecs::send(l, cmd::Status, QByteArray());
        if (l.link()->transferSessionOpen())
            RowCodecs::abandonTransferSession(l);
        result = openSession(l, "S", false);
        if (result != 0)
            markSessionRows(DocTable::Payments, 0, 1, l, result);
    }
    // One past the last row tried. The loop starts at row 1 and leaves row 0 out, so 1 means that
    // nothing was tried.
    int sent = 1;
    if (result == 0) {
        for (int row = 1; row < count; ++row) {
            if (skipUnread(*table, row))
                continue;
            result = progPaymentsRow(m_codecs, l, row, true, false);
            sent = row + 1;
            if (stops(StopSet::A, result))
                break;
            m_host.setProgress(row);
            if (canceled())
                break;
        }
    }
    if (session) {
        const bool opened = result == 0 || sent > 1;
        // The end stands first in the test, so it is sent after a failed row or opening too. Its
        // failure replaces only a good result; an earlier error is kept.
        if (RowCodecs::endTransferSession(l) != 0 && result == 0) {
            result = ResultFmFailed;
            // What the session sent is not in the fiscal memory: no row stays green.
            if (opened)
                markSessionRows(DocTable::Payments, 1, sent, l, result);
        }
    }
    m_host.endProgress();
    return result;
}

quint16 TableDrivers::progLines()
{
    const DeviceContext c = m_codecs.context();
    if (!c.hasDevice() || !m_codecs.table(DocTable::Lines))
        return ResultApplication;
    RunSession open(m_host);
    if (!open.get())
        return ResultLinkFailure;
    DeviceSession &l = *open.get();
    RowTable *table = m_codecs.table(DocTable::Lines);
    const int count = table->rowCount();
    const bool session = c.has(CountryFact::LinesSession);
    const bool abandons = c.has(CountryFact::LinesSessionRestart);
    quint16 result = ResultOk;
    if (session) {
        QByteArray data = "S";
        // Some devices want the action, control and service codes with the session.
        if (doc::lineLayout(c).sessionCodes) {
            // Codes 1, 2 and 3 give S1,2, a tab and 3. If the question is declined,
            // ResultUserBreak keeps the session from being opened and the rows from being sent.
            QString action, control, service;
            if (m_codecs.questions().askCodes(&action, &control, &service))
                data += c.encode(action) + ',' + c.encode(control) + '\t' + c.encode(service);
            else
                result = ResultUserBreak;
        }
        if (result == 0)
            result = openSession(l, data, abandons);
    }
    m_host.startProgress(MainWindowTexts::tr("Programming Lines"), count);
    int sent = 0;
    if (result != 0) {
        markSessionRows(DocTable::Lines, 0, 1, l, result);
    } else {
        for (int row = 0; row < count; ++row) {
            if (skipUnread(*table, row))
                continue;
            result = progLinesRow(m_codecs, l, row, false);
            sent = row + 1;
            if (stops(StopSet::A, result))
                break;
            m_host.setProgress(row + 1);
            if (canceled())
                break;
        }
    }
    if (session) {
        // Sent whatever the rows gave. After a user break in it, a device with LinesSessionRestart
        // has a session that is still open abandoned.
        const quint16 e = RowCodecs::endTransferSession(l);
        if (e == ResultUserBreak && abandons && l.link()->transferSessionOpen())
            RowCodecs::abandonTransferSession(l);
        // The lines take effect only with a session that ended well, so a failed end marks the
        // rows before sent; an earlier error is kept.
        if (e != 0 && result == 0) {
            result = ResultFmFailed;
            markSessionRows(DocTable::Lines, 0, sent, l, result);
        }
    }
    m_host.endProgress();
    return result;
}

// All tables -------------------------------------------------------------------

bool TableDrivers::commParamsApply() const
{
    // Called without a null test, so the spec of this table must carry an inReadAll function;
    // readAll takes a missing one as yes.
    const auto applies = doc::tableSpec(DocTable::GprsParameters).inReadAll;
    return m_codecs.table(DocTable::GprsParameters) && applies(m_codecs.context());
}

namespace {

// errorCount comes in with only the last table's errors, since it is reset for each table, and
// leaves as the sum.
void sumUp(AllOutcome &out, int &errorCount)
{
    for (const TableErrors &e : qAsConst(out.counts))
        out.total += e.count;
    errorCount = out.total;
}

} // namespace

AllOutcome TableDrivers::readAll()
{
    AllOutcome out;
    const DeviceContext c = m_codecs.context();
    // The list is laid out before the first read, so a cancelled run can also name the tables it
    // did not reach.
    for (DocTable t : doc::readAllOrder()) {
        const auto applies = doc::tableSpec(t).inReadAll;
        if (m_codecs.table(t) && (!applies || applies(c)))
            out.progress.append({t, TableDone::NotAtAll});
    }
    for (TableProgress &p : out.progress) {
        const DocTable t = p.table;
        m_codecs.errorCount = 0;
        m_canceled = false;
        const quint16 r = readTable(t);
        // A result of the Command set ends the run at once: the caller gets stopResult, with no
        // summary and no total.
        if (stops(StopSet::Command, r)) {
            out.stopped = true;
            out.stopResult = r;
            return out;
        }
        // The communication parameters' failures are not part of the summary.
        if (t != DocTable::GprsParameters)
            out.counts.append({t, m_codecs.errorCount, isLinkFailure(r) ? r : quint16(0)});
        // Cancel ends the whole command, not only the table it came in.
        p.done = m_canceled ? TableDone::Partly : TableDone::Fully;
        if (m_canceled) {
            out.canceled = true;
            break;
        }
    }
    sumUp(out, m_codecs.errorCount);
    out.summary =
        joinSummary({out.canceled ? cancelSummary(false, out.progress) : QString(), errorSummary(false, out.counts)});
    return out;
}

AllOutcome TableDrivers::progAll()
{
    const DeviceContext c = m_codecs.context();
    AllOutcome out;
    // Runs parallel to out.progress: entry k belongs to the same table.
    QVector<bool> paused;
    for (DocTable t : doc::programAllOrder()) {
        const doc::TableSpec &facts = doc::tableSpec(t);
        if (m_codecs.table(t) && (!facts.inProgramAll || facts.inProgramAll(c))) {
            out.progress.append({t, TableDone::NotAtAll});
            paused.append(facts.programAllPause);
        }
    }
    for (int k = 0; k < out.progress.size(); ++k) {
        const DocTable t = out.progress[k].table;
        m_codecs.errorCount = 0;
        // Reset for each table, since its counts go into out.skips table by table.
        skipped = SkippedRows();
        m_canceled = false;
        // What was not read is not written: nothing is sent, so no pause either.
        if (unreadTable(t)) {
            // The table keeps NotAtAll and gets no error count, only an entry in the skips.
            skipTable(t);
            out.skips.append({t, skipped});
            continue;
        }
        const quint16 r = programTableRows(t);
        if (stops(StopSet::Command, r)) {
            out.stopped = true;
            out.stopResult = r;
            return out;
        }
        out.counts.append({t, m_codecs.errorCount, isLinkFailure(r) ? r : quint16(0)});
        if (skipped.total() > 0)
            out.skips.append({t, skipped});
        out.progress[k].done = m_canceled ? TableDone::Partly : TableDone::Fully;
        if (m_canceled) {
            out.canceled = true;
            break;
        }
        if (paused[k])
            m_host.pause(programAllPauseMs);
    }
    sumUp(out, m_codecs.errorCount);
    out.summary = joinSummary({out.canceled ? cancelSummary(true, out.progress) : QString(),
                               errorSummary(true, out.counts), skipSummary(out.skips)});
    return out;
}

} // namespace tbl
