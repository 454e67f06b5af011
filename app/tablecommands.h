#pragma once
// The window's commands on its tables: the Document menu's ("Read Table",
// "Program Table", "Read All", "Program All", the selected rows, a new row),
// the device status, the commands of the tables' context menus and of the
// pages' buttons. Each runs between disabled and enabled actions; a command
// for the device checks first that a device is connected.
#include "forms/pages/pagecommands.h"

#include <QString>
#include <functional>

class MainWindow;
class QByteArray;
class WTableWidget;
struct TableWiring;
namespace doc {
enum class DocTable : int;
}
namespace tbl {
class TableDrivers;
}

class TableCommands : public PageCommands
{
public:
    explicit TableCommands(MainWindow &window) : m_window(window) {}

    void readTable();
    void programTable();
    void readAll();
    void programAll();
    void readSelected();
    void programSelected();
    void deleteSelected();
    void newRow();
    void deviceStatus();
    // The status dialog of every selected row whose result holds status bytes.
    void parseStatus();
    // The Polish devices' own price change of the selected articles.
    void changeSelectedPrices();
    void changeSelectedImages();
    // The device's default currencies again, on a Romanian device.
    void initCurrencies();
    // Every route or station on the device, after a question whose default is No.
    void deleteAllRoutes();
    void deleteAllStations();

    // The context menu of a shown table: what the table's wiring enables and
    // connects, the custom actions to the commands they name.
    void connectTable(WTableWidget *table, const TableWiring &wiring);

    void readArticleRange() override;
    void programArticleRange() override;
    void searchArticles(const QString &barcode, bool exact) override;
    void checkBarcodes() override;
    void resetPasswords() override;
    void readBuyer(const QString &taxNumber) override;
    void readCurrencyRange() override;
    void programCurrencyRange() override;
    void searchCurrencies(const QString &abbreviation, bool exact) override;
    void readStationRange() override;
    void readAllStations() override;

private:
    void run(const std::function<void()> &command);
    // A read of the rows that hold what was typed, or are it when exact.
    using SearchRead = quint16 (tbl::TableDrivers::*)(bool byRange, const QString *text, bool exact);
    void search(SearchRead read, const QString &typed, bool exact);
    bool deviceConnected();
    void deleteAllOnDevice(bool routes);
    void showStatusDialog(const QByteArray &status);
    void runSelectedRows(const std::function<void(tbl::TableDrivers &, doc::DocTable)> &command,
                         bool checkConnection = true);

    MainWindow &m_window;
};
