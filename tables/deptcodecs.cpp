/*
 * Translates between a department's table row and the device's answer or "P" data, with
 * doc::deptLayout deciding which fields exist. Reading cuts the answer into codecs.answerFields,
 * and fillDeptRow copies the listed fields to their columns. Programming checks number and tax
 * first, then joins number, name, tax and price and appends a tail whose fields differ by layout.
 */
#include "tables/deptcodecs.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "document/editors/cellrules.h"
#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/fieldcutter.h"

namespace tbl {

namespace {

namespace D = doc::DeptCol;

void fillDeptRow(const DeviceContext &c, const doc::DeptLayout &l, const RowCodecs &codecs, RowTable &t, int row)
{
    const FieldLabels labels{codecs.unitLabels, codecs.additionalTaxLabels, codecs.paymentLabels};
    for (const doc::FieldAt &at : l.fields)
        t.setCell(row, at.column, shownField(c, at.text, c.decode(codecs.answerFields[at.field]), labels));
}

// The tax group as the device's tax byte(s); false when Czechia or Tanzania cannot use it.
bool deptTaxValue(const DeviceContext &c, const doc::DeptLayout &l, const QString &cell, QByteArray *value)
{
    QString text = cell;
    // The cell may hold the taxGroupLabel text made with true; the device gets the one made with
    // false. Other texts pass unchanged.
    if (c.model && l.kenyanTaxes) {
        for (int group : {3, 4}) // the levies
            if (text == taxGroupLabel(c, group, true))
                text = taxGroupLabel(c, group, false);
    } else if (c.model && l.untaxedLabel && text == taxGroupLabel(c, 0, true)) {
        text = taxGroupLabel(c, 0, false);
    }
    QByteArray bytes = c.encode(text);
    if (!c.has(CountryFact::LowerCaseTaxLetters))
        bytes = latin1Upper(bytes);
    if (c.has(CountryFact::NumberedDeptTax)) {
        if (bytes.isEmpty())
            return false;
        // With four tax groups top is '4': A (65) less 16 is '1', D is '4', '#' also becomes '4',
        // and E gives '5' and is refused. Without a model record top is '0' and nothing passes.
        // Only the first byte is replaced.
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
    // A label without a number gives an empty field, so the commas around it keep their places.
    const int n = labelNumber(cell);
    return n < 0 ? QByteArray() : QByteArray::number(n);
}

QByteArray deptTail(const DeviceContext &c, const doc::DeptLayout &l, const RowTable &t, int row)
{
    const auto cell = [&](int column) { return c.encode(t.cell(row, column)); };
    const QByteArray pt = labelNumberText(t.cell(row, D::PriceType));
    const QByteArray mu = labelNumberText(t.cell(row, D::Measure));
    // digits carries its own comma and vanishes with an empty cell; the cases that write
    // cell(D::Digits) themselves keep the comma and send an empty field.
    const QByteArray digits = t.cell(row, D::Digits).isEmpty() ? QByteArray() : ',' + cell(D::Digits);
    switch (l.tail) {
    case doc::DeptTail::KazakhUnits:
        if (t.cell(row, D::Measure).isEmpty())
            return ',' + cell(D::Digits);
        return ',' + cell(D::Digits) + ',' + numberOfLabel(cell(D::Measure)).trimmed();
    case doc::DeptTail::Kenyan:
        return ',' + cell(D::Digits) + ',' + cell(D::BuyReceipts) + ',' + cell(D::RefundBuyReceipts);
    case doc::DeptTail::Latvian: return ',' + pt + ',' + mu;
    case doc::DeptTail::RomanianOnline: return ',' + pt + ',' + mu + ',' + cell(D::SellReceipts);
    case doc::DeptTail::Romanian: return t.cell(row, D::Measure).size() >= 2 ? digits + ',' + mu : digits;
    case doc::DeptTail::Oldest: return ",0,0,0,0";
    case doc::DeptTail::General: break;
    }
    // The payment type must stay the second field of the tail, so empty digits still send their
    // comma: a type cell starting with 2 gives ,,2 alone and ,3,2 with digits 3.
    if (l.paymentType && !t.cell(row, D::PriceType).isEmpty())
        return (digits.isEmpty() ? QByteArray(",") : digits) + ','
            + QByteArray::number(t.cell(row, D::PriceType).left(1).toInt());
    return digits;
}

} // namespace

bool parseDeptsAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields)
{
    if (!c.hasDevice())
        return false;
    const doc::DeptLayout l = doc::deptLayout(c);
    FieldCutter cut(answer, fields);
    const int last = l.shortAnswer ? 6 : answerFieldCount - 1;
    for (int i = 0; i <= last; ++i) {
        // Skipped fields keep their indices: without 9 and 10, field 11 is cut right after field
        // 8, so the layout's field numbers hold for both kinds of answer.
        if ((i == 9 || i == 10) && !l.fields9And10)
            continue;
        const char separator = (i == 2 || (i == 1 && l.nameEndsAtLf)) ? Lf : ',';
        // An answer that ends early is no error: what is left goes to field i and the later fields
        // are not cut.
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
    if (!cellNumber(t.cell(row, D::Number), &number))
        return ResultParse;
    const doc::DeptLayout l = doc::deptLayout(c);
    QByteArray tax;
    if (!deptTaxValue(c, l, t.cell(row, D::Tax), &tax))
        return ResultParse;
    // Number 5, name Food, tax A and price 1,50 give P5,Food, a line feed and A,1.50 before the
    // tail. Line feeds inside the name become blanks because a line feed ends the name. Where no
    // price is sent its field stays, empty.
    QByteArray d =
        "P" + QByteArray::number(number) + ',' + lineFeedsToBlanks(c.encode(t.cell(row, D::Name))) + '\n' + tax + ',';
    if (l.sendsPrice)
        d += commaToPoint(c.encode(doc::normaliseDecimalComma(t.cell(row, D::Price), c.country)));
    *data = d + deptTail(c, l, t, row);
    return 0;
}

quint16 readDeptsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Depts, row, show, &c, &t))
        return refused;
    quint16 r = RowCodecs::send(session, cmd::Departments, "R" + QByteArray::number(number), true);
    // An empty answer or one starting with F becomes ResultNoP under either result, and no cells
    // are filled from it.
    if ((r == ResultStatus || r == ResultNoP)
        && (session.last().answer.isEmpty() || session.last().answer.startsWith('F')))
        r = ResultNoP;
    else if (r == 0 || r == ResultStatus) {
        if (!parseDeptsAnswer(c, session.last().answer, codecs.answerFields))
            r = ResultParse;
        else if (show)
            fillDeptRow(c, doc::deptLayout(c), codecs, *t, row);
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
    // A row refused here is not sent; its result still reaches the row through finishRow when show
    // is set.
    quint16 r = deptProgramData(c, *t, row, &data);
    if (r == 0)
        r = RowCodecs::send(session, cmd::Departments, data, true);
    if (show)
        codecs.finishRow(t, row, session, r);
    return r;
}

} // namespace tbl
