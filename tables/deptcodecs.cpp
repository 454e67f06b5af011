#include "tables/deptcodecs.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "document/editors/cellrules.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/fieldcutter.h"

namespace tbl {

namespace {

bool hasFields9And10(const DeviceContext &c)
{
    if (c.has(DeptFields9And10))
        return true;
    if (c.isCountry(Country::Latvia))
        return c.has(ModelTrait::LatvianFiscal);
    return c.turkmenRe();
}

bool selvanSa(const DeviceContext &c)
{
    return c.has(ModelTrait::TicketingRegister);
}

// A label of a list for the number in a field, else the field itself.
QString labelOrField(const QString &label, const QString &field)
{
    return label.isEmpty() ? field : label;
}

QString taxText(const DeviceContext &c, const QString &field)
{
    if (c.model && field == taxGroupLabel(c, 0, false))
        return taxGroupLabel(c, 0, true);
    return field;
}

void fillDeptRow(const DeviceContext &c, const RowCodecs &codecs, RowTable &t, int row)
{
    const AnswerFields &f = codecs.answerFields;
    const auto text = [&](int slot) { return c.decode(f[slot]); };
    const auto priceType = [&](int slot) { return labelOrField(doc::priceTypeText(text(slot)), text(slot)); };
    const auto unit = [&](int slot) {
        return labelOrField(doc::labelForNumber(codecs.unitLabels, text(slot)), text(slot));
    };
    const bool unitVariant = c.has(ModelTrait::MeasureUnits);
    if (c.isCountry(Country::Kazakhstan) && c.has(ModelTrait::MarveshFirmware)) {
        putCells(c, f, t, row, {{1, 2}, {3, 3}, {2, 4}, {11, 5}, {12, 6}, {13, 7}, {14, 8}, {4, 9}});
        if (unitVariant)
            putCells(c, f, t, row, {{15, 10}});
    } else if (c.isCountry(Country::Kazakhstan)) {
        putCells(c, f, t, row, {{1, 2}, {3, 3}, {2, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {4, 11}});
        if (unitVariant)
            putCells(c, f, t, row, {{15, 12}});
    } else if (c.isCountry(Country::Kenya)) {
        putCells(c, f, t, row, {{1, 2}, {3, 3}, {2, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {4, 11}, {13, 12}, {14, 13}});
    } else if (c.isCountry(Country::Latvia) && c.has(ModelTrait::LatvianFiscal)) {
        putCells(c, f, t, row, {{1, 2}, {3, 3}, {2, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 9}});
        t.setCell(row, 16, priceType(5));
        t.setCell(row, 15, unit(10));
    } else if (c.isCountry(Country::Poland)) {
        putCells(c, f, t, row, {{0, 1}, {3, 2}, {2, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}});
    } else if (c.has(ModelTrait::RomanianOnline)) {
        putCells(c, f, t, row, {{1, 2}, {2, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {11, 11}});
        t.setCell(row, 3, taxText(c, text(3)));
        t.setCell(row, 16, priceType(5));
        t.setCell(row, 15, unit(10));
    } else if (c.isCountry(Country::Romania)) {
        putCells(c, f, t, row, {{1, 2}, {2, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {4, 9}});
        t.setCell(row, 3, taxText(c, text(3)));
        t.setCell(row, 15, unit(10));
    } else if (c.turkmenRe()) {
        putCells(c, f, t, row, {{1, 2}, {3, 3}, {2, 4}, {4, 13}});
    } else {
        putCells(c, f, t, row, {{1, 2}, {3, 3}, {2, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {4, 11}});
        if (selvanSa(c))
            t.setCell(row, 16, labelOrField(doc::labelForNumber(codecs.paymentLabels, text(12)), text(12)));
    }
}

// Column 3 as the device's tax byte(s); false when Czechia or Tanzania cannot use it.
bool deptTaxValue(const DeviceContext &c, const QString &cell, QByteArray *value)
{
    QString text = cell;
    if (c.model && c.isCountry(Country::Kenya)) {
        for (int group : {3, 4})
            if (text == taxGroupLabel(c, group, true))
                text = taxGroupLabel(c, group, false);
    } else if (c.model && c.isCountry(Country::Romania) && text == taxGroupLabel(c, 0, true)) {
        text = taxGroupLabel(c, 0, false);
    }
    QByteArray bytes = c.encode(text);
    if (!c.has(LowerCaseTaxLetters))
        bytes = latin1Upper(bytes);
    if (c.has(NumberedDeptTax)) {
        if (bytes.isEmpty())
            return false;
        const char top = char('0' + (c.model ? c.model->limits.taxescnt : 0));
        char first = bytes.at(0);
        if (first == '#')
            first = top;
        if (first < '1' || first > top)
            first = char(first - 16);
        if (first < '1' || first > top)
            return false;
        bytes[0] = first;
    }
    *value = bytes.isEmpty() ? QByteArray(" ") : bytes;
    return true;
}

QByteArray labelNumberText(const QString &cell)
{
    const int n = labelNumber(cell);
    return n < 0 ? QByteArray() : QByteArray::number(n);
}

QByteArray deptTail(const DeviceContext &c, const RowTable &t, int row)
{
    const auto cell = [&](int column) { return c.encode(t.cell(row, column)); };
    const QByteArray pt = labelNumberText(t.cell(row, 16));
    const QByteArray mu = labelNumberText(t.cell(row, 15));
    if (c.isCountry(Country::Kazakhstan) && c.has(ModelTrait::MeasureUnits)) {
        QByteArray tail = ',' + cell(4);
        if (!t.cell(row, 15).isEmpty())
            tail += ',' + numberOfLabel(cell(15)).trimmed();
        return tail;
    }
    if (c.isCountry(Country::Kenya))
        return ',' + cell(4) + ',' + cell(13) + ',' + cell(14);
    if (c.isCountry(Country::Latvia) && c.has(ModelTrait::LatvianFiscal))
        return ',' + pt + ',' + mu;
    if (c.isCountry(Country::Romania) && c.has(ModelTrait::RomanianOnline))
        return ',' + pt + ',' + mu + ',' + cell(11);
    QByteArray tail;
    if (!t.cell(row, 4).isEmpty())
        tail += ',' + cell(4);
    if (c.isCountry(Country::Romania)) {
        if (t.cell(row, 15).size() >= 2)
            tail += ',' + mu;
        return tail;
    }
    if (c.has(ModelTrait::OldestRegister))
        return ",0,0,0,0";
    if (selvanSa(c) && !t.cell(row, 16).isEmpty()) {
        if (t.cell(row, 4).isEmpty())
            tail += ',';
        tail += ',' + QByteArray::number(t.cell(row, 16).left(1).toInt());
    }
    return tail;
}

} // namespace

bool parseDeptsAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields)
{
    if (!c.hasDevice())
        return false;
    FieldCutter cut(answer, fields);
    const int last = c.has(ModelTrait::OldestRegister) ? 6 : answerFieldCount - 1;
    const bool with9And10 = hasFields9And10(c);
    for (int i = 0; i <= last; ++i) {
        if ((i == 9 || i == 10) && !with9And10)
            continue;
        const char separator = (i == 2 || (i == 1 && c.isCountry(Country::Poland))) ? Lf : ',';
        if (!cut.take(i, separator)) {
            cut.rawRest(i);
            break;
        }
    }
    return true;
}

quint16 deptProgramData(const DeviceContext &c, const RowTable &t, int row, QByteArray *data)
{
    uint number = 0;
    if (!cellNumber(t.cell(row, 0), &number))
        return ResultParse;
    QByteArray tax;
    if (!deptTaxValue(c, t.cell(row, 3), &tax))
        return ResultParse;
    QByteArray d =
        "P" + QByteArray::number(number) + ',' + lineFeedsToBlanks(c.encode(t.cell(row, 1))) + '\n' + tax + ',';
    const bool noPrice = c.has(NoDeptPriceOnRegisters) && c.has(ModelTrait::OrbixSx);
    if (!noPrice)
        d += commaToPoint(c.encode(doc::normaliseDecimalComma(t.cell(row, 2), c.country)));
    *data = d + deptTail(c, t, row);
    return 0;
}

quint16 readDeptsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Depts, row, show, &c, &t))
        return refused;
    quint16 r = RowCodecs::send(session, cmd::Departments, "R" + QByteArray::number(number), true);
    if ((r == ResultStatus || r == ResultNoP)
        && (session.last().answer.isEmpty() || session.last().answer.startsWith('F')))
        r = ResultNoP;
    else if (r == 0 || r == ResultStatus) {
        if (!parseDeptsAnswer(c, session.last().answer, codecs.answerFields))
            r = ResultParse;
        else if (show)
            fillDeptRow(c, codecs, *t, row);
    }
    if (show)
        codecs.finishRow(t, row, session, r);
    return r;
}

quint16 progDeptsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Depts, row, show, &c, &t))
        return refused;
    QByteArray data;
    quint16 r = deptProgramData(c, *t, row, &data);
    if (r == 0)
        r = RowCodecs::send(session, cmd::Departments, data, true);
    if (show)
        codecs.finishRow(t, row, session, r);
    return r;
}

} // namespace tbl
