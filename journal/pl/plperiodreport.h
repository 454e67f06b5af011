#pragma once
// The fiscal periodic and monthly reports of a Polish cash register made
// from its journal copies, without the device: the daily reports of the
// copies fill the Polish period's statistics (FmPeriodStatsPL), which then
// write the report; the change reports between them give the tax rates in
// force and the currency changes.

#include "fiscalmemory/fmtypes.h"
#include "journal/pl/plcopymodel.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct DeviceContext;

struct PlReportCriteria
{
    enum Mode { Numbers, Dates, Month };
    Mode mode = Dates;
    bool shortReport = true;
    int fromNumber = 0, toNumber = 0;
    QDateTime from, to; // by dates; by month, any day of the month in from
};

// The tax-group letters of the device: its model's labels, A to H when it
// has none.
QStringList plTaxLetters(const DeviceContext &device);
// The printout's width: the model's printer line, at least 42 characters.
int plLineWidth(const DeviceContext &device);

// The whole report (its title, header, body, totals and closing line) for
// the card's cash register; the copies as the reader delivers them. A copy
// whose report number came before is left out: a report is counted once.
// keepGoing, asked between copies, may stop it: then there is no report.
FmReportLines plPeriodReport(const QList<EjtCopyPL> &copies, const EjtCardRecordPL &card,
                             const PlReportCriteria &criteria, const DeviceContext &device,
                             const std::function<bool()> &keepGoing = {});

// The report's rows as the report table shows them: the record name, and
// the label and value as one line of width characters (the value at the
// right end, or centred without a label); an empty row before each record
// name but the first row's. No row is longer than width: a label that leaves
// no room for its value takes a row of its own, the value the row under it.
struct PlReportRow
{
    QString name;
    QString text;
    bool operator==(const PlReportRow &o) const { return name == o.name && text == o.text; }
};
QList<PlReportRow> plReportRows(const FmReportLines &lines, int width);
