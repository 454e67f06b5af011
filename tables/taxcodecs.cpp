/*
 * Moves the device's table sizes and tax rates between the link and the document. The sizes answer
 * fills the current model's limits, and the tax count learned there decides how many rates are
 * parsed and how many rows the tab gets, so the rates depend on sizes already being known. Rates
 * travel as one comma-separated list in both directions: a read appends a block of rows and fills
 * it from the shared answer fields, a write gathers the Value column of the whole tab. A fixed
 * first group shifts table rows against answer fields by one, in reading and writing alike.
 */
#include "tables/taxcodecs.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"

#include <QCoreApplication>

namespace tbl {

namespace {

// Keeps every count within 0 to maxTableCount, so the conversion to int cannot overflow: "70000"
// gives 65535, and "-3" gives 0 because toUInt refuses a negative number.
int boundedCount(const QByteArray &field)
{
    const uint n = field.toUInt(); // not a number: 0
    return int(qMin<uint>(n, uint(maxTableCount)));
}

// Serves both as the number of leading groups without an editable rate and as the index of the
// first row that has one. It uses c.model unchecked, so callers test hasDevice() first.
int firstTaxFixed(const DeviceContext &c)
{
    return c.model->limits.firsttaxedit ? 1 : 0;
}

} // namespace

bool parseTableSizes(QByteArray answer, const DeviceContext &c, CEcrLimits &limits, AnswerFields &fields)
{
    if (!splitAnswerFields(answer, fields))
        return false;
    limits.paymscnt = boundedCount(fields[2]);
    limits.taxescnt = boundedCount(fields[3]);
    limits.firstnonedittax = c.decode(fields[4]);
    // A non-empty field 4 is itself the sign of a fixed first group; firstTaxFixed() then shifts
    // all rates down by one row.
    limits.firsttaxedit = limits.firstnonedittax.isEmpty() ? 0 : 1;
    limits.prnline = boundedCount(fields[8]);
    limits.cmtline = boundedCount(fields[9]);
    limits.namelen = boundedCount(fields[10]);
    limits.deptscnt = boundedCount(fields[15]);
    limits.artcscnt = boundedCount(fields[16]);
    limits.operscnt = boundedCount(fields[20]);
    limits.paymslen = boundedCount(fields[21]);
    limits.fuelscnt = boundedCount(fields[22]);
    return true;
}

// Can come out below 1: a count of 0 with a fixed first group gives -1. parseTaxesAnswer() takes
// such a value as "count unknown".
int reportedTaxCount(const DeviceContext &c)
{
    if (!c.hasDevice())
        return 0;
    return qMin(c.model->limits.taxescnt - firstTaxFixed(c), answerFieldCount);
}

int taxRowCount(const DeviceContext &c)
{
    if (!c.hasDevice())
        return 0;
    // This count includes the fixed first row, which has no answer field. The upper bound is
    // therefore one higher where that row exists, and readTaxRates() still indexes no field beyond
    // answerFieldCount - 1.
    const int n = c.model->limits.taxescnt - doc::taxLayout(c).groupsLeftOut;
    return qBound(0, n, firstTaxFixed(c) + answerFieldCount);
}

bool parseTaxesAnswer(QByteArray &answer, const DeviceContext &c, AnswerFields &fields)
{
    if (!c.hasDevice())
        return false;
    clearFields(fields);
    const int count = reportedTaxCount(c);
    // Without a count to go by, one rate per comma until one is missing.
    const int commaEnded = count < 1 ? answerFieldCount : count - 1;
    // With a count of 4, "0,9,20,5,7" fills fields 0 to 3 with 0, 9, 20 and 5 and drops the 7.
    // With "0,9" the comma after 9 is missing, so field 1 keeps the 9 and the parse fails.
    for (int i = 0; i < commaEnded; ++i) {
        if (!takeToken(answer, ',', fields[i], true)) {
            // The rate where the comma is missing still takes the rest.
            fields[i] = answer;
            answer.clear();
            return false;
        }
    }
    // An unknown count is a failed parse even if every field was filled; readTaxRates() reports it
    // as ResultParse.
    if (count < 1)
        return false;
    // The last group takes its own rate only: rates of groups the model does
    // not have are left out rather than run into it.
    if (!takeToken(answer, ',', fields[count - 1], true))
        fields[count - 1] = answer;
    answer.clear();
    return true;
}

bool taxRatesHaveSpecialValues(Country country)
{
    const CountryProfile &p = countryProfile(country);
    return p.has(CountryFact::TaxValueEditor) || p.has(CountryFact::TaxFreeValue);
}

QByteArray taxRateData(const DeviceContext &c, const QString &cell)
{
    QString rate = cell;
    // Must come before the rates are joined: the comma separates rates in the command, so a cell
    // of "20,5" left as it is would read as two rates.
    rate.replace(QLatin1Char(','), QLatin1Char('.'));
    if (taxRatesHaveSpecialValues(c.country))
        rate = notUsedFreeValueText(rate, true);
    return c.encode(rate);
}

QByteArray taxRatesData(const DeviceContext &c, const QStringList &rateCells, int first)
{
    QByteArray data;
    for (int j = qMax(first, 0); j < rateCells.size(); ++j) {
        const QByteArray rate = taxRateData(c, rateCells.at(j));
        // The comma after the previous rate has been added by now: the cells 20, 9 and an empty
        // one give "20,9,".
        if (rate.isEmpty())
            break;
        data += rate;
        if (j != rateCells.size() - 1)
            data += ',';
    }
    return data;
}

QString taxGroupRowLabel(const DeviceContext &c, int row)
{
    const doc::TaxLayout l = doc::taxLayout(c);
    // From this row on taxGroupLabel() supplies the whole text; earlier rows get the translated
    // caption in front. A negative countryLabelsFrom switches the first form off.
    if (l.countryLabelsFrom >= 0 && row >= l.countryLabelsFrom)
        return taxGroupLabel(c, row, true);
    return QCoreApplication::translate("MainWindow", l.rowCaption) + QLatin1Char(' ') + taxGroupLabel(c, row, false);
}

quint16 readTableSizes(RowCodecs &codecs, DeviceSession &session, CEcrLimits *read)
{
    const DeviceContext c = codecs.context();
    if (!c.hasDevice())
        return ResultApplication;
    // Succeeds without sending anything and leaves *read untouched.
    if (c.has(Capability::NoTables))
        return ResultOk;
    const quint16 r = RowCodecs::send(session, cmd::TableSizes, QByteArray());
    if (r != 0 && r != ResultStatus)
        return r;
    // Parsed into a copy that starts from the limits already held, so that fields the answer does
    // not carry keep their values and a failed parse changes nothing in the model.
    CEcrLimits limits = c.model->limits;
    if (!parseTableSizes(session.last().answer, c, limits, codecs.answerFields))
        return ResultParse;
    DeviceFindings found;
    found.limits = limits;
    codecs.learn(found);
    if (read) {
        // With the department rows that follow from the sizes.
        CEcrFirmPars row = *c.model;
        applyFindings(row, found);
        *read = row.limits;
    }
    return r;
}

namespace {

// `row` is the place in the table, `group` the tax group. They differ when readTaxRates() appends
// its block below rows that are already there.
void writeTaxGroupLabel(const DeviceContext &c, RowTable *t, int row, int group)
{
    if (group >= 1 || firstTaxFixed(c) == 0) {
        t->setCell(row, TaxCol::Name, taxGroupRowLabel(c, group));
    } else {
        // The fixed first group shows as an empty row.
        t->setCell(row, TaxCol::Name, QString());
        t->setCell(row, TaxCol::Value, QString());
    }
}

} // namespace

// Relabels a row in place and takes its index as the group number, which holds for a table whose
// first row is group 0.
void setTaxGroupLabel(RowCodecs &codecs, int row)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Taxes);
    if (!c.hasDevice() || !t)
        return;
    writeTaxGroupLabel(c, t, row, row);
}

quint16 readTaxRates(RowCodecs &codecs, DeviceSession &session, int, bool show)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Taxes);
    if (!c.hasDevice() || !t)
        return ResultApplication;
    quint16 r = RowCodecs::send(session, cmd::ReadTaxRates, QByteArray());
    QByteArray answer = session.last().answer;
    if ((r == 0 || r == ResultStatus) && !parseTaxesAnswer(answer, c, codecs.answerFields))
        r = ResultParse;
    // Without `show` the rates stay in the shared answer fields and the table is not touched. With
    // it the rows are added even after a failure, so that there are rows to carry the error.
    if (!show)
        return r;
    const int n = taxRowCount(c);
    const int base = t->rowCount();
    for (int i = 0; i < n; ++i) {
        const int row = t->addRow();
        writeTaxGroupLabel(c, t, row, i);
    }
    const int s = firstTaxFixed(c);
    if (s >= n)
        return r;
    // One command stands for all rates, so its error is counted once per editable row.
    // ResultStatus is counted too, yet its rates are still shown below.
    if (r != 0)
        for (int j = s; j < n; ++j)
            codecs.countError(r);
    if (r != 0 && r != ResultStatus) {
        // No rate came: the rows hold none of the device's, so none goes back.
        for (int row = base; row < base + n; ++row)
            t->markUnread(row, Unread::RowFailed);
        return r;
    }
    // Field 0 belongs to the first editable row: with a fixed group, the block's row 1 takes field
    // 0 and row 2 takes field 1.
    for (int j = s; j < n; ++j) {
        QString rate = c.decode(codecs.answerFields[j - s]);
        if (taxRatesHaveSpecialValues(c.country))
            rate = notUsedFreeValueText(rate, false);
        t->setCell(base + j, TaxCol::Value, rate);
        RowCodecs::setResultCell(t, base + j, session, r);
    }
    return r;
}

// Sends the rates of the whole tab whichever row is asked for; `row` only decides which one is
// marked busy.
quint16 progTaxRates(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    const DeviceContext c = codecs.context();
    if (!c.hasDevice())
        return ResultInput;
    RowTable *t = codecs.table(DocTable::Taxes);
    if (!t)
        return ResultApplication;
    if (show)
        RowCodecs::markBusy(t, row);
    const int count = t->rowCount();
    QString remembered = c.model->ident.enteredPassword;
    quint16 r = ResultOk;
    QByteArray data;
    // An operation password is compared here and not sent. Only without one, and where the layout
    // wants it, does the remembered password go out as the first field, asked for while none is
    // remembered.
    const QString operation = c.model->operationPassword();
    if (!operation.isEmpty()) {
        QString typed;
        if (!codecs.questions().askPassword(&typed))
            r = ResultUserBreak;
        else if (typed != operation)
            r = ResultWrongPassword;
    } else if (doc::taxLayout(c).passwordFirst) {
        if (remembered.isEmpty() && !codecs.questions().askPassword(&remembered))
            r = ResultUserBreak;
        data = c.encode(remembered) + ',';
    }
    if (r == 0) {
        QStringList rates;
        for (int j = 0; j < count; ++j)
            rates.append(t->cell(j, TaxCol::Value));
        data += taxRatesData(c, rates, firstTaxFixed(c));
        r = RowCodecs::send(session, cmd::ProgramTaxRates, data, true);
        // A typed password is learned only after the device has accepted the command, so a
        // mistyped one is asked for again next time.
        if (r == 0 && remembered != c.model->ident.enteredPassword) {
            DeviceFindings found;
            found.enteredPassword = remembered;
            codecs.learn(found);
        }
    }
    if (show)
        for (int j = 0; j < count; ++j) {
            if (j == 0 && firstTaxFixed(c) == 1)
                continue;
            codecs.finishRow(t, j, session, r);
        }
    return r;
}

} // namespace tbl
