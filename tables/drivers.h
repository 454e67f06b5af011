#pragma once
// The table transfer drivers: whole tables, ranges and all tables moved
// between the tabs and the device through the row codecs. Widget-free: the
// progress dialog, the range fields, painting and the link come through
// DriverHost, which the window implements (tables/ui/drivers_ui.h) and tests
// script.

#include "link/devicesession.h"
#include "tables/rowcodec.h"
#include "tables/tablecodecs.h"
#include "tables/transportcodecs.h"

#include <QString>
#include <QVector>

class DeviceSession;

namespace tbl {

bool stops(StopSet set, quint16 result);

// What a row's result cell says when it is not programmed for what was not read.
QString unreadText(doc::Unread why);

enum class RangeField { ArticleBegin, ArticleEnd, CurrencyBegin, CurrencyEnd, StationBegin, StationEnd };

class DriverHost
{
public:
    virtual ~DriverHost();
    // A session open on the current device slot, owned by the host until
    // closeSession(); null when the port did not open (the host reported it).
    // Every request of a driver goes out on it, into the day's log.
    virtual DeviceSession *openSession() = 0;
    virtual void closeSession() = 0;
    // The tab's emptying operation (with the label lists it feeds); the
    // stations keep their labels unless clearLabels.
    virtual void emptyTable(DocTable t, bool clearLabels = true) = 0;
    virtual void suspendPainting(DocTable, bool) {}

    // The progress dialog: reset, label, maximum and shown.
    virtual void startProgress(const QString &, int) {}
    virtual void setProgress(int, const QString & = QString()) {}
    // Whether a setProgress now would show: a walk builds its label only then.
    virtual bool progressDue() const { return true; }
    // After pending events ran: whether Cancel was pressed.
    virtual bool canceled() { return false; }
    virtual void endProgress() {}

    virtual QString field(RangeField) const { return QString(); }
    // The "Communication error" box (" User break" for a user break).
    virtual void showCommError(bool) {}
    // A blocking pause between the tables of "Program All".
    virtual void pause(int) {}

    // Whether the user selected the row: its cell in `column` (-1: the last
    // column) is selected.
    virtual bool rowSelected(DocTable, int, int) const { return false; }
    virtual void removeRow(DocTable, int) {}
};

// One table's failed rows in a summary.
struct TableErrors
{
    DocTable table;
    int count = 0;
    quint16 endedBy = 0; // the link failure that ended the table's walk, 0 for none
};

// Rows a program command did not send because what they hold was not read
// from the device (Unread), or because the device would not take them as
// they stand (an operator without its password).
struct SkippedRows
{
    int rowFailed = 0;
    int tableFailed = 0;
    int neverRead = 0;
    int withoutPassword = 0;
    bool nothingRead = false; // a table that travels whole, with no row read
    int total() const { return rowFailed + tableFailed + neverRead + withoutPassword + (nothingRead ? 1 : 0); }
    void count(Unread why);
};
struct TableSkips
{
    DocTable table;
    SkippedRows rows;
};

// How far "Read All" / "Program All" got with a table it was to run.
enum class TableDone { Fully, Partly, NotAtAll };
struct TableProgress
{
    DocTable table;
    TableDone done = TableDone::NotAtAll;
};

// The outcome of "Read All" / "Program All".
struct AllOutcome
{
    bool stopped = false; // a driver ended the command (no summary)
    quint16 stopResult = 0;
    bool canceled = false;           // Cancel ended the command
    QVector<TableErrors> counts;     // in the summary's order, tables that ran
    QVector<TableSkips> skips;       // tables with rows left unsent
    QVector<TableProgress> progress; // every table the command was to run, in its order
    int total = 0;                   // what the summary lists
    QString summary;                 // "" when nothing failed, nothing was skipped and no Cancel
};

// "There were errors while reading:" (or programming) and one line per table
// with failed rows, in the summary's order; "" when none failed.
QString errorSummary(bool programming, const QVector<TableErrors> &counts);
// The rows left unsent and why, a line per table; "" when none.
QString skipSummary(const QVector<TableSkips> &skips);
// After Cancel: how far each table got, in the command's order.
QString cancelSummary(bool programming, const QVector<TableProgress> &progress);
// The table's word in the summaries (translated in "MainWindow").
QString summaryWord(DocTable t);

// The rows of the shown tables, before rows are added for a model's limits;
// markAddedRows then marks the rows added since as never read.
using RowCounts = std::array<int, doc::DocTableCount>;
RowCounts rowCounts(const RowCodecs &codecs);
void markAddedRows(RowCodecs &codecs, const RowCounts &before);

class ProductCatalogue;

class TableDrivers
{
public:
    TableDrivers(RowCodecs &codecs, DriverHost &host);

    // "Read Table" / "Program Table" of one tab (whole-table forms).
    quint16 readTable(DocTable t);
    quint16 programTable(DocTable t);

    quint16 readArticles(bool byRange, const QString *barcode = nullptr, bool exact = true);
    quint16 progArticles(bool byRange);
    quint16 readCurrencies(bool byRange, const QString *search = nullptr, bool exact = true);
    quint16 progCurrencies(bool byRange);
    // 107 "I": the device's currencies back to the factory's. Not opened
    // when the port did not open (the host reported it).
    DeviceOutcome resetCurrencies();
    quint16 readRoutes();
    quint16 readStations(bool labels, bool routes);
    quint16 readRoutePrices();
    quint16 progPayments();
    quint16 progLines();

    AllOutcome readAll();
    // The question is the caller's; this sends.
    AllOutcome progAll();

    // Commands on the rows the user selected, one device command a row; each
    // row's result stands in its result cell. The result of the last row sent
    // (249 without a device or a table the command serves).
    quint16 readSelected(DocTable t);
    quint16 progSelected(DocTable t);
    // Removes the rows whose record is gone (or that had none).
    quint16 delSelected(DocTable t);
    // Articles: the price of column 3, the image of column 21.
    quint16 changeSelectedPrices();
    quint16 changeSelectedImages();
    // The tables delSelected serves on the current device.
    bool deletesRows(DocTable t) const;

    // Communication parameters travel in the all-table commands only for
    // devices that have them.
    bool commParamsApply() const;

    // The product catalogue that Kazakh article programming asks per article;
    // none: articles are programmed as they stand.
    void setProductCatalogue(ProductCatalogue *catalogue) { m_catalogue = catalogue; }

    // Pause after each of the first seven tables of "Program All".
    int programAllPauseMs = 500;
    // The routes read or programmed, by route number; kept between commands.
    RouteStationLists routes;
    // Rows the program commands left unsent since the caller last reset it.
    SkippedRows skipped;

private:
    struct Walk;
    // The host's Cancel, remembered until the next table of an all-table command.
    bool canceled();
    // An unread row is not sent; its result cell says why. True when skipped.
    bool skipUnread(RowTable &table, int row);
    // Nothing of the table is to be sent: every row unread (any row for the
    // tax rates, which travel in one command).
    bool unreadTable(DocTable t) const;
    void skipTable(DocTable t);
    quint16 programTableRows(DocTable t);
    quint16 readNumbered(const Walk &w);
    quint16 readBuyersTins();
    quint16 programRows(DocTable t, const QString &label, int first, int end, bool counter,
                        const std::function<quint16(DeviceSession &, int)> &codec);
    void rowRange(DocTable t, bool byRange, RangeField begin, RangeField end, int *first, int *last) const;
    void fillStationsFromLabels();
    quint16 walkSelected(DocTable t, bool programming, const std::function<quint16(DeviceSession &, int row)> &codec);
    quint16 walkBackwards(DocTable t, int key2, bool removeKeyless, bool removeDone,
                          const std::function<quint16(DeviceSession &, int row)> &codec);
    quint16 openSession(DeviceSession &session, const QByteArray &data, bool abandonOpen);
    void markSessionRows(DocTable t, int first, int end, DeviceSession &session, quint16 result);

    // Programs article rows with the catalogue, in one catalogue session when
    // there are several.
    quint16
    programArticleRows(int rows,
                       const std::function<quint16(const std::function<quint16(DeviceSession &, int)> &)> &walk);

    RowCodecs &m_codecs;
    DriverHost &m_host;
    ProductCatalogue *m_catalogue = nullptr;
    bool m_canceled = false;
};

} // namespace tbl
