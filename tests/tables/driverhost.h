/*
 * Plays the window for the table drivers without any widgets. Calls that report something are
 * counted or appended to lists, and calls that ask something are answered from members the test
 * fills in beforehand. Sessions and rows come from the fixture's Device, held by reference, so
 * that Device must outlive the host.
 */
#pragma once
// The window's side of the table drivers as the tests script it: the session
// of the fixture's device, the tables' rows, selection, Cancel and range fields.

#include "codecfixture.h"

#include "tables/drivers.h"

#include <QSet>

namespace fixture {

struct Host : tbl::DriverHost
{
    explicit Host(Device &d) : device(d) {}
    DeviceSession *openSession() override
    {
        ++opened;
        return device.session.get();
    }
    void closeSession() override { ++closed; }
    void emptyTable(doc::DocTable t, bool clearLabels) override
    {
        if (tbl::RowTable *table = device.codecs.table(t))
            static_cast<tbl::DocRowTable *>(table)->rows.clear();
        if (t == doc::DocTable::Stations && clearLabels)
            device.codecs.stationLabels.clear();
    }
    void startProgress(const QString &label, int maximum) override { progress.append({label, maximum}); }
    void setProgress(int, const QString &label) override
    {
        if (!label.isEmpty())
            labels.append(label);
    }
    // Counts first and compares afterwards, so cancelAtPoll = 1 cancels at the first poll. The
    // default of -1 is never met by a count that starts at 1.
    bool canceled() override { return ++polls == cancelAtPoll; }
    QString field(tbl::RangeField f) const override { return fields.value(int(f)); }
    void showCommError(bool userBreak) override { commErrors.append(userBreak); }
    bool rowSelected(doc::DocTable, int row, int column) const override
    {
        columns.insert(column);
        return selected.contains(row);
    }
    void removeRow(doc::DocTable t, int row) override
    {
        device.table(t).rows.removeAt(row);
        removed.append(row);
        // The rows below move up, as in the tab.
        QSet<int> moved;
        // Selection is kept by row index: removing row 2 from {1, 2, 4} leaves {1, 3}.
        for (int s : selected)
            if (s != row)
                moved.insert(s > row ? s - 1 : s);
        selected = moved;
    }

    Device &device;
    int opened = 0;
    int closed = 0;
    int polls = 0;
    int cancelAtPoll = -1;
    QMap<int, QString> fields;
    QStringList labels;
    QList<QPair<QString, int>> progress;
    QList<bool> commErrors;
    QSet<int> selected;
    mutable QSet<int> columns;
    QList<int> removed;
};

} // namespace fixture
