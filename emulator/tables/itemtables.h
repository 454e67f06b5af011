#pragma once
// The emulated device's item tables: articles or currencies (107), departments
// (131), operators (112, 102, 101), payments (151), buyers (152), stations
// (155), routes (154), route prices (156), discounts (157) and parking (134).
// Each keeps its records in the layout of the emulated country and model and
// answers read, program and delete as the device does, refusals included: a
// second article with the barcode of another is error 45.

#include "emulator/tables/tablelayout.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <map>
#include <memory>
#include <mutex>

class Emulator;

struct ItemTablesModel
{
    EmulatedTableLayout layout;
    int firm = 0;            // the edition the device was made for
    QByteArray id;           // upper-cased identification text
    bool currencies = false; // 107 keeps currencies instead of articles
};

// The records, each a list of values by table and key. Thread-safe: the
// handlers run on the device's thread, tests read and preset on theirs.
class ItemTables
{
public:
    enum Table {
        Articles,
        Currencies,
        Depts,
        Opers,
        Payments,
        Buyers,
        Stations,
        Routes,
        RoutePrices,
        Discounts,
        Parking,
        TableCount
    };
    using Record = QList<QByteArray>;

    explicit ItemTables(const ItemTablesModel &model) : m_model(model) {}

    const ItemTablesModel &model() const { return m_model; }
    void set(Table t, const QByteArray &key, const Record &values);
    bool has(Table t, const QByteArray &key) const;
    Record get(Table t, const QByteArray &key) const;
    QList<QByteArray> keys(Table t) const;
    void remove(Table t, const QByteArray &key);

    // The answer of one request of a command these tables serve.
    EmulatorReply answer(const Emulator &emu, int command, const QByteArray &data);

private:
    EmulatorReply articles(const Emulator &emu, const QByteArray &data);
    EmulatorReply currencies(const Emulator &emu, const QByteArray &data, bool variant9);
    EmulatorReply depts(const Emulator &emu, const QByteArray &data);
    EmulatorReply opers(const Emulator &emu, int command, const QByteArray &data);
    EmulatorReply payments(const Emulator &emu, const QByteArray &data);
    EmulatorReply buyers(const Emulator &emu, const QByteArray &data);
    EmulatorReply keyed(const Emulator &emu, Table t, const QByteArray &data, bool answerP);
    QByteArray articleAnswer(const QByteArray &key, const Record &a) const;
    QByteArray nextKey(Table t, const QByteArray &after, bool first) const;

    // The device's order of keys: numbers by value, then the rest by their bytes.
    struct KeyOrder
    {
        bool operator()(const QByteArray &a, const QByteArray &b) const;
    };
    using Rows = std::map<QByteArray, Record, KeyOrder>;

    // The article that holds a barcode, kept with the articles.
    void indexBarcode(const QByteArray &key, const Record *before, const Record *after);

    ItemTablesModel m_model;
    mutable std::mutex m_mutex;
    Rows m_rows[TableCount];
    QByteArray m_walk[TableCount];
    QMap<QByteArray, QByteArray> m_barcodes;
};

// Installs the handlers of these commands on the emulator; the returned
// tables stay shared with them.
std::shared_ptr<ItemTables> installItemTables(Emulator &emu, const ItemTablesModel &model);
