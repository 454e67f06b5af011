#pragma once
// The fuel table of a fuel-station device (command 170): number, name, tax
// group, price, the home and naphtha flags of the countries that keep them,
// and four sale counters that are only read; the last column holds the
// result of the row's last transfer, with the answer's status bytes.

#include "catalogue/devicecontext.h"
#include "document/doctablemodel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DeviceSession;

namespace fuels {

enum Column { Number, Name, Tax, Price, Home, Naphtha, SellQty, SellSum, PeriodQty, PeriodSum, Status, ColumnCount };
// The cells a fuel's answer fills and its program data takes.
constexpr int fieldCount = Status;

// The device keeps the home and naphtha flags.
bool hasFlags(const DeviceContext &device);
// The tax-group labels the Tax column offers: the device's groups (twice
// them where fuels carry flags), from the second when the first is fixed.
QStringList taxLabels(const DeviceContext &device);
// The table's columns, the Tax column offering these labels.
doc::TableColumns columns(const DeviceContext &device, const QStringList &taxLabels);

// "P", number, ",", name; the tax group after LF only when it is one of the
// labels; the price after it when given; the flags after the price, where
// the device keeps them and both are 0 or 1. Empty without number or name.
QByteArray programData(const DeviceContext &device, const QStringList &fields, const QStringList &taxLabels);

enum class Answer { Fuel, NoFuel, Unreadable };
// A read answer into the ten cells: "F" alone is no fuel; an answer without
// its code and number is unreadable. A field whose separator is missing
// takes the rest, and the fields after it stay empty.
Answer parseAnswer(const DeviceContext &device, const QByteArray &answer, QStringList *fields);

// The dialog's table as the transfers see it.
struct Table
{
    DeviceContext device;
    QStringList taxLabels;
    doc::DocTableModel *rows = nullptr;
};

// Reads one fuel into `row` (a new last row when the table has none there):
// its number from column 0, or row + 1. A fuel the device does not have
// leaves the table as it is. The result; the row's Status shows it.
quint16 readRow(DeviceSession &session, Table &table, int row, bool numberFromCell);
// Programs one row: a row whose read failed is not sent, nor one without
// number or name.
quint16 programRow(DeviceSession &session, Table &table, int row);

// Before the dialog: a device that has not told its fuel count is asked for
// its table sizes (128), which come back in *learned for the shell to keep.
// False when the port did not open (the link has said why): the dialog is
// not shown.
bool learnFuelCount(const DeviceContext &device, const std::function<void(const QString &line)> &log,
                    DeviceFindings *learned);

// The results that end a walk over the rows: 200, 201, 214, 215 and a line
// the link's retries did not mend (silence, garbled answers).
bool endsTableWalk(quint16 result);

// How a walk over the whole table went: its last result and, when a result
// of endsTableWalk ended it, the fuel (reading) or row (programming) it came
// at, 1-based, of all it had to do.
struct TableWalk
{
    quint16 result = 0;
    int stoppedAt = 0;
    int total = 0;
};
// The whole table from the device into an empty table, fuel 1 to `count`;
// the last result, 212 when nothing was read.
TableWalk readTable(DeviceSession &session, Table &table, int count);
// Every row; 212 without rows.
TableWalk programTable(DeviceSession &session, Table &table);
// What the user is told of a table walk that ended early: what ended it and
// where; "" when it went through.
QString stoppedText(const TableWalk &walk, bool programming);
// The rows given, top to bottom; the selection's fuels read by their numbers.
quint16 readRows(DeviceSession &session, Table &table, const QList<int> &rows);
quint16 programRows(DeviceSession &session, Table &table, const QList<int> &rows);

} // namespace fuels
