#pragma once
// Checks and builders shared by the tests of the item and fare tables.

#include "codecfixture.h"

#include "emulator/tables/itemtables.h"

namespace fixture {

// "slot=value" pairs; every other answer field must be empty.
inline void verifySlots(const AnswerFields &f, const QStringList &expected)
{
    QMap<int, QByteArray> want;
    for (const QString &e : expected) {
        const int eq = e.indexOf('=');
        want[e.left(eq).toInt()] = e.mid(eq + 1).toLatin1();
    }
    for (int i = 0; i < 50; ++i)
        QCOMPARE(QString::fromLatin1(f[i]), QString::fromLatin1(want.value(i)));
}

// "column=text" pairs of one row.
inline void verifyCells(const tbl::DocRowTable &t, int row, const QStringList &expected)
{
    for (const QString &e : expected) {
        const int eq = e.indexOf('=');
        QCOMPARE(t.rows.at(row).at(e.left(eq).toInt()), e.mid(eq + 1));
    }
}

// An empty row of the table with some columns set.
inline doc::DocRow cells(doc::DocTable t, const QMap<int, QString> &values)
{
    doc::DocRow row = doc::emptyRow(t);
    for (auto it = values.begin(); it != values.end(); ++it)
        row[it.key()] = it.value();
    return row;
}

// The item tables on the device's emulator, in the device's layout.
inline std::shared_ptr<ItemTables> emulateItems(Device &d, bool currencies = false)
{
    EmulatedTableLayout l;
    l.country = countryCode(d.model.country);
    l.variant = d.model.variant;
    l.modelType = d.model.modelType;
    return installItemTables(*d.emulator, {l, d.firm, d.model.ident.firmver, currencies});
}

// The item tables answer `command`, except the requests that begin with
// `prefix`: those the device refuses with its error `code`.
inline void refuseRequests(Device &d, const std::shared_ptr<ItemTables> &tables, int command, const QByteArray &prefix,
                           int code = 50)
{
    Emulator *emu = d.emulator.get();
    d.emulator->setHandler(command, [tables, emu, command, prefix, code](const QByteArray &data) {
        if (!data.startsWith(prefix))
            return tables->answer(*emu, command, data);
        EmulatorReply r;
        r.status = deviceErrorStatus(code);
        return r;
    });
}

} // namespace fixture
