/*
 * Turns currency records into table cells and back, in the two shapes the layout tells apart:
 * numbered records, or one record without a number. Reading sends the request, cuts the answer
 * into codecs.answerFields and copies those fields into the row. Programming builds the data from
 * the row and hands programRecord four steps, so that a changed number can be carried out as a
 * move. The old number for that comes from the device-key column, which reading filled.
 */
#include "tables/currencycodecs.h"

#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/fieldcutter.h"

namespace tbl {

namespace {

bool oneCurrency(const DeviceContext &c)
{
    return doc::currencyLayout(c).oneCurrency;
}

// A numbered currency: fields 0 to 6 are the columns number to buying
// percentage, and the device knows it by field 0.
QVector<CellFrom> numberedCurrency(bool withKey)
{
    QVector<CellFrom> cells;
    for (int column = CurrencyCol::Number; column <= CurrencyCol::BuyingPercentage; ++column)
        cells.append({column, column});
    // Field 0 then lands in two columns, Number and DeviceKey. Number may be edited later, and a
    // difference between the two is what progCurrenciesRow takes as a renumbering.
    if (withKey)
        cells.append({CurrencyCol::DeviceKey, 0});
    return cells;
}

} // namespace

bool parseCurrenciesAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields)
{
    FieldCutter cut(answer, fields);
    if (answer.isEmpty())
        return true;
    // One separator per field, in field order: in the numbered form the number ends at a comma,
    // the name at a tab, the base and the rates at commas, as currencyProgramData writes them.
    return cut.run(0, oneCurrency(c) ? "\t,#" : ",\t,,,,#");
}

bool currencyProgramData(const DeviceContext &c, const RowTable &t, int row, QByteArray *data)
{
    const auto cell = [&](int column) { return c.encode(t.cell(row, column)); };
    QByteArray d = "P";
    // Name EUR, rate 1,95 and percentage 2 give PEUR, a tab and 1.95,2. The rate's comma has to
    // become a point because a comma separates the fields. Without a rate the percentage is not
    // sent either.
    if (oneCurrency(c)) {
        d += cell(CurrencyCol::Name);
        if (!cell(CurrencyCol::SellingRate).isEmpty()) {
            d += '\t' + commaToPoint(cell(CurrencyCol::SellingRate));
            if (!cell(CurrencyCol::SellingPercentage).isEmpty())
                d += ',' + cell(CurrencyCol::SellingPercentage);
        }
        *data = d;
        return true;
    }
    uint number = 0;
    if (!cellNumber(t.cell(row, CurrencyCol::Number), &number))
        return false;
    d += QByteArray::number(number) + ',' + cell(CurrencyCol::Name);
    uint base = 0;
    // Each field only while the one before it went out.
    if (!cellNumber(t.cell(row, CurrencyCol::Base), &base)) {
        *data = d;
        return true;
    }
    // Number 3, name USD, base 1, selling rate 1,85 and no buying rate give P3,USD, a tab and
    // 1,1.85. The loop ends at the first empty cell, so percentages behind an empty buying rate
    // are left out.
    d += '\t' + QByteArray::number(base);
    // The rates with a decimal point, the percentages as typed.
    for (int column = CurrencyCol::SellingRate; column <= CurrencyCol::BuyingPercentage && !cell(column).isEmpty();
         ++column)
        d += ',' + (column <= CurrencyCol::BuyingRate ? commaToPoint(cell(column)) : cell(column));
    *data = d;
    return true;
}

quint16 readCurrenciesRow(RowCodecs &codecs, DeviceSession &session, int index, bool show, int row, int *nextRow,
                          const QString *search, bool exact)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Currencies, row, show, &c, &t))
        return refused;
    const bool single = oneCurrency(c);
    // index counts from 0 and the device from 1: index 0 asks for R1.
    quint16 r = single ? RowCodecs::send(session, cmd::Payments, "R")
                       : RowCodecs::send(session, cmd::Articles, "R" + QByteArray::number(index + 1));
    if ((r == 0 || r == ResultStatus) && !parseCurrenciesAnswer(c, session.last().answer, codecs.answerFields))
        r = ResultParse;
    if (!show)
        return r;
    // A ResultStatus whose answer parsed also ends here: its fields stay in codecs.answerFields,
    // but the cells are not filled.
    if (r != 0) {
        codecs.finishRow(t, row, session, r);
        return r;
    }
    const AnswerFields &f = codecs.answerFields;
    if (search && !search->isEmpty()) {
        // The one currency's name is field 0 (field 1 is the rate).
        const QByteArray name = beforeNul(f[single ? 0 : 1]);
        const bool match = exact ? c.decode(name) == *search : name.contains(c.encode(*search));
        // No match is no error: 0 is returned with the table and *nextRow untouched, so a search
        // can go on.
        if (!match)
            return 0;
    }
    if (!t->hasRow(row))
        row = t->addRow();
    if (single)
        putCells(c, f, *t, row,
                 {{CurrencyCol::Name, 0}, {CurrencyCol::SellingRate, 1}, {CurrencyCol::SellingPercentage, 2}});
    else
        putCells(c, f, *t, row, numberedCurrency(true));
    if (nextRow)
        *nextRow = row + 1;
    RowCodecs::setResultCell(t, row, session, 0);
    return 0;
}

namespace {

// The currency the device holds under `key`, as the data that programs it again.
quint16 currencyAsHeld(const DeviceContext &c, DeviceSession &session, const QString &key, QByteArray *data,
                       bool *absent)
{
    const quint16 r = askHeldRecord(session, cmd::Articles, c.encode(key), QByteArray(), absent);
    if (r != 0 || *absent)
        return r;
    AnswerFields f;
    if (!parseCurrenciesAnswer(c, session.last().answer, f))
        return ResultParse;
    // A one-row table takes the place of a document row, so that the data for restoring follows
    // the same rules as data from the user's own row.
    DocRowTable held(DocTable::Currencies, {doc::emptyRow(DocTable::Currencies)});
    putCells(c, f, held, 0, numberedCurrency(false));
    return currencyProgramData(c, held, 0, data) ? r : quint16(ResultParse);
}

} // namespace

quint16 progCurrenciesRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Currencies, row, show, &c, &t))
        return refused;
    QByteArray data;
    // Stays ResultParse when the row's number is unusable; nothing is sent then.
    quint16 r = ResultParse;
    QString text;
    if (currencyProgramData(c, *t, row, &data)) {
        const bool single = oneCurrency(c);
        const QString oldKey = t->cell(row, CurrencyCol::DeviceKey);
        RecordSteps steps;
        steps.model = c.model;
        steps.programNew = [&] { return RowCodecs::send(session, single ? cmd::Payments : cmd::Articles, data); };
        steps.readOld = [&](QByteArray *held, bool *absent) {
            return currencyAsHeld(c, session, oldKey, held, absent);
        };
        // delDevCurrency takes the DeviceKey cell before Number, so it deletes the old number as
        // long as that cell still holds it. With show false it leaves the row's result cell alone.
        steps.deleteOld = [&] { return delDevCurrency(codecs, session, row, false); };
        steps.restoreOld = [&](const QByteArray &held) { return RowCodecs::send(session, cmd::Articles, held); };
        // The one currency has no number to change.
        r = programRecord(steps, !single && !oldKey.isEmpty() && oldKey != t->cell(row, CurrencyCol::Number), *t, row,
                          CurrencyCol::DeviceKey, QString::number(t->cell(row, CurrencyCol::Number).toUInt()), session,
                          &text);
    }
    if (show)
        codecs.finishRow(t, row, session, r, text);
    return r;
}

quint16 delDevCurrency(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Currencies);
    if (!t)
        return ResultApplication;
    quint16 r = ResultInput;
    if (!oneCurrency(c)) {
        QString key = t->cell(row, CurrencyCol::DeviceKey);
        if (key.isEmpty())
            key = t->cell(row, CurrencyCol::Number);
        r = RowCodecs::send(session, cmd::Articles, "D" + c.encode(key));
    }
    if (show)
        RowCodecs::setResultCell(t, row, session, r);
    return r;
}

} // namespace tbl
