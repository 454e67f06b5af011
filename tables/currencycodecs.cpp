#include "tables/currencycodecs.h"

#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/fieldcutter.h"

namespace tbl {

namespace {

bool oneCurrency(const DeviceContext &c)
{
    return c.has(ModelTrait::RomanianOnline);
}

} // namespace

bool parseCurrenciesAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields)
{
    FieldCutter cut(answer, fields);
    if (answer.isEmpty())
        return true;
    return cut.run(0, oneCurrency(c) ? "\t,#" : ",\t,,,,#");
}

bool currencyProgramData(const DeviceContext &c, const RowTable &t, int row, QByteArray *data)
{
    const auto cell = [&](int column) { return c.encode(t.cell(row, column)); };
    QByteArray d = "P";
    if (oneCurrency(c)) {
        d += cell(1);
        if (!cell(3).isEmpty()) {
            d += '\t' + commaToPoint(cell(3));
            if (!cell(5).isEmpty())
                d += ',' + cell(5);
        }
        *data = d;
        return true;
    }
    uint number = 0;
    if (!cellNumber(t.cell(row, 0), &number))
        return false;
    d += QByteArray::number(number) + ',' + cell(1);
    uint base = 0;
    // Each field only while the one before it went out.
    if (!cellNumber(t.cell(row, 2), &base)) {
        *data = d;
        return true;
    }
    d += '\t' + QByteArray::number(base);
    for (int column = 3; column <= 6 && !cell(column).isEmpty(); ++column)
        d += ',' + (column <= 4 ? commaToPoint(cell(column)) : cell(column));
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
    quint16 r = single ? RowCodecs::send(session, cmd::Payments, "R")
                       : RowCodecs::send(session, cmd::Articles, "R" + QByteArray::number(index + 1));
    if ((r == 0 || r == ResultStatus) && !parseCurrenciesAnswer(c, session.last().answer, codecs.answerFields))
        r = ResultParse;
    if (!show)
        return r;
    if (r != 0) {
        codecs.finishRow(t, row, session, r);
        return r;
    }
    const AnswerFields &f = codecs.answerFields;
    if (search && !search->isEmpty()) {
        // On an online Romanian R64 or R96 the name is field 0 (field 1 is the rate).
        const QByteArray name = beforeNul(f[single ? 0 : 1]);
        const bool match = exact ? c.decode(name) == *search : name.contains(c.encode(*search));
        if (!match)
            return 0;
    }
    if (!t->hasRow(row))
        row = t->addRow();
    if (single)
        putCells(c, f, *t, row, {{1, 0}, {3, 1}, {5, 2}});
    else
        putCells(c, f, *t, row, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 0}});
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
    DocRowTable held(DocTable::Currencies, {doc::emptyRow(DocTable::Currencies)});
    putCells(c, f, held, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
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
    quint16 r = ResultParse;
    QString text;
    if (currencyProgramData(c, *t, row, &data)) {
        const bool single = oneCurrency(c);
        const QString oldKey = t->cell(row, currencyKeyColumn);
        RecordSteps steps;
        steps.model = c.model;
        steps.programNew = [&] { return RowCodecs::send(session, single ? cmd::Payments : cmd::Articles, data); };
        steps.readOld = [&](QByteArray *held, bool *absent) {
            return currencyAsHeld(c, session, oldKey, held, absent);
        };
        steps.deleteOld = [&] { return delDevCurrency(codecs, session, row, false); };
        steps.restoreOld = [&](const QByteArray &held) { return RowCodecs::send(session, cmd::Articles, held); };
        // The one currency of an online Romanian R64 or R96 has no number to change.
        r = programRecord(steps, !single && !oldKey.isEmpty() && oldKey != t->cell(row, 0), *t, row, currencyKeyColumn,
                          QString::number(t->cell(row, 0).toUInt()), session, &text);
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
        QString key = t->cell(row, currencyKeyColumn);
        if (key.isEmpty())
            key = t->cell(row, 0);
        r = RowCodecs::send(session, cmd::Articles, "D" + c.encode(key));
    }
    if (show)
        RowCodecs::setResultCell(t, row, session, r);
    return r;
}

} // namespace tbl
