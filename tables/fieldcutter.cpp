/*
 * Cuts a device answer into numbered answer fields and holds small helpers for the row codecs:
 * label numbers, the start of a row, and cells filled from fields. A cutter works on its own copy
 * of the answer, which shrinks with each token, while the fields belong to the caller and must
 * outlive it. Calls therefore follow the order of the answer, and a rest call comes last because
 * it empties what is left.
 */
#include "tables/fieldcutter.h"

#include "catalogue/countryrules.h"
#include "document/editors/cellrules.h"

namespace tbl {

FieldCutter::FieldCutter(const QByteArray &answer, AnswerFields &fields) : m_rest(answer), m_fields(fields)
{
    clearFields(m_fields);
}

QByteArray *FieldCutter::slot(int index)
{
    // An index outside the table, such as -1, lands in a scratch buffer, so a token can be skipped
    // and still be consumed from the answer.
    if (index < 0 || index >= answerFieldCount) {
        m_dropped.clear();
        return &m_dropped;
    }
    return &m_fields[index];
}

bool FieldCutter::take(int index, char separator)
{
    return takeToken(m_rest, separator, *slot(index), true);
}

void FieldCutter::rest(int index)
{
    *slot(index) = printablePart(m_rest);
    m_rest.clear();
}

void FieldCutter::rawRest(int index)
{
    *slot(index) = m_rest;
    m_rest.clear();
}

bool FieldCutter::takeOrRest(int index, char separator)
{
    if (take(index, separator))
        return true;
    rest(index);
    return false;
}

bool FieldCutter::run(int first, const char *separators)
{
    // Template ",,*" on "a,b,c,d" gives "a", "b" and "c,d". On a false return the slots before the
    // failed one keep their values.
    for (int i = 0; separators[i]; ++i) {
        if (separators[i] == '#')
            rest(first + i);
        else if (separators[i] == '*')
            rawRest(first + i);
        else if (!take(first + i, separators[i]))
            return false;
    }
    return true;
}

QByteArray latin1Upper(QByteArray bytes)
{
    for (char &ch : bytes) {
        const uchar u = uchar(ch);
        // 0xE0 becomes 0xC0. 0xF7 is the division sign, not a letter, and 0xDF and 0xFF have no
        // capital in Latin-1, so they stay.
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
            ch = char(u - 0x20);
    }
    return bytes;
}

QByteArray numberOfLabel(const QByteArray &text)
{
    const int at = text.indexOf(" - ");
    return at < 0 ? text : QByteArray::number(text.left(at).toInt());
}

int labelNumber(const QString &text)
{
    if (text.size() < 2)
        return -1;
    return text.left(2).trimmed().toInt();
}

quint16 beginRow(RowCodecs &codecs, const DeviceSession &session, DocTable table, int row, bool show, DeviceContext *c,
                 RowTable **t, uint *number)
{
    *c = codecs.context();
    *t = codecs.table(table);
    // The outputs c and t are written before this test, so a refused caller can be left with a
    // null table.
    if (!c->hasDevice() || !*t)
        return ResultApplication;
    if (show)
        RowCodecs::markBusy(*t, row);
    // A null number skips the cell check. The row may already be marked busy here, so with show a
    // refusal goes through finishRow.
    if (number && !cellNumber((*t)->cell(row, doc::keyColumn), number)) {
        if (show)
            codecs.finishRow(*t, row, session, ResultParse);
        return ResultParse;
    }
    return 0;
}

void putCells(const DeviceContext &c, const AnswerFields &fields, RowTable &table, int row, const CellFrom *first,
              const CellFrom *last)
{
    for (const CellFrom *p = first; p != last; ++p)
        table.setCell(row, p->column, c.decode(fields[p->slot]));
}

namespace {

QString labelOrField(const QString &label, const QString &field)
{
    return label.isEmpty() ? field : label;
}

} // namespace

QString shownField(const DeviceContext &c, doc::FieldText text, const QString &field, const FieldLabels &labels,
                   bool emptyStaysEmpty)
{
    using T = doc::FieldText;
    switch (text) {
    case T::AsSent: break;
    case T::Department: return inactiveText(field, false);
    case T::Unit:
    case T::AdditionalTax:
        if (emptyStaysEmpty && field.isEmpty())
            return field;
        return labelOrField(doc::labelForNumber(text == T::Unit ? labels.units : labels.additionalTaxes, field), field);
    case T::PriceType: return labelOrField(doc::priceTypeText(field), field);
    case T::Payment: return labelOrField(doc::labelForNumber(labels.payments, field), field);
    case T::UntaxedLabel: return c.model && field == taxGroupLabel(c, 0, false) ? taxGroupLabel(c, 0, true) : field;
    }
    return field;
}

} // namespace tbl
