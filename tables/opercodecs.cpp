#include "tables/opercodecs.h"

#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/fieldcutter.h"

namespace tbl {

namespace {

bool bulgarianExtended(const DeviceContext &c)
{
    return c.isCountry(Country::Bulgaria) && c.has(ModelTrait::Online) && !c.has(ModelTrait::Kipa);
}

void fillOperRow(const DeviceContext &c, const AnswerFields &f, RowTable &t, int row)
{
    const bool counters = c.has(OperatorCounters) || (c.isCountry(Country::Latvia) && c.has(ModelTrait::LatvianFiscal));
    if (counters)
        putCells(c, f, t, row, {{5, 0}, {6, 1}, {7, 2}, {8, 3}, {9, 4}});
    if (c.isCountry(Country::Poland)) {
        putCells(c, f, t, row, {{10, 5}, {1, 6}});
        return;
    }
    putCells(c, f, t, row, {{1, 5}});
    if (c.isCountry(Country::Bulgaria) && c.has(ModelTrait::Online))
        putCells(c, f, t, row, {{10, 6}, {11, 7}, {12, 8}});
    else if (c.isCountry(Country::Slovenia))
        putCells(c, f, t, row, {{4, 6}});
}

} // namespace

bool parseOpersAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields)
{
    if (!c.hasDevice())
        return false;
    if (bulgarianExtended(c))
        return FieldCutter(answer, fields).run(0, ",,,,,\t,,,,,*");
    if (c.isCountry(Country::Poland))
        return FieldCutter(answer, fields).run(0, ",,,,,,*");
    if (c.isCountry(Country::Slovenia))
        return FieldCutter(answer, fields).run(0, ",,,,,\t\t*");
    return FieldCutter(printablePart(answer), fields).run(0, ",,,,,*");
}

quint16 operNameData(const DeviceContext &c, const RowTable &t, int row, QByteArray *data)
{
    uint number = 0;
    const bool numbered = cellNumber(t.cell(row, 0), &number);
    const QByteArray password = c.encode(t.cell(row, 2));
    if (password.isEmpty())
        return ResultNoOperPassword;
    if (password.contains(',') || !numbered)
        return ResultParse;
    QByteArray d = QByteArray::number(number) + ',' + password + ',' + c.encode(t.cell(row, 1));
    if (bulgarianExtended(c)) {
        QByteArrayList flags;
        for (int column = 10; column <= 12; ++column) {
            const uint flag = t.cell(row, column).toUInt();
            if (flag > 1)
                return ResultParse;
            flags << QByteArray::number(flag);
        }
        d += '\t' + flags.join(',');
    } else if (c.isCountry(Country::Slovenia)) {
        const QString vat = t.cell(row, 4);
        if (!vat.isEmpty() && vat != QLatin1String("-"))
            d += '\t' + c.encode(vat);
    }
    *data = d;
    return 0;
}

quint16 readOpersRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Opers, row, show, &c, &t))
        return refused;
    quint16 r = RowCodecs::send(session, cmd::ReadOperator, QByteArray::number(number));
    if (r == 0 || r == ResultStatus) {
        if (!parseOpersAnswer(c, session.last().answer, codecs.answerFields))
            r = ResultParse;
        else if (show)
            fillOperRow(c, codecs.answerFields, *t, row);
    }
    if (show)
        codecs.finishRow(t, row, session, r);
    return r;
}

quint16 progOpersRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Opers, row, show, &c, &t))
        return refused;
    QByteArray data;
    quint16 r = operNameData(c, *t, row, &data);
    if (r == 0)
        r = RowCodecs::sendSecret(session, cmd::OperatorName, data); // the data holds the password
    const QByteArray newPassword = c.encode(t->cell(row, 3));
    if (r == 0 && !newPassword.isEmpty()) {
        if (newPassword.contains(','))
            r = ResultParse;
        else
            r = RowCodecs::sendSecret(session, cmd::OperatorPassword,
                                      QByteArray::number(t->cell(row, 0).toUInt()) + ',' + c.encode(t->cell(row, 2))
                                          + ',' + newPassword);
    }
    if (show)
        codecs.finishRow(t, row, session, r);
    return r;
}

} // namespace tbl
