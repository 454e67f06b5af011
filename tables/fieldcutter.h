#pragma once
// Cutting one answer into the answer fields slot by slot, for the layouts of
// the row codecs: raw (keep-empty) tokens, a printable rest, slots beyond 49 ignored.

#include "document/tablelayouts.h"
#include "tables/rowcodec.h"

#include <initializer_list>

namespace tbl {

class FieldCutter
{
public:
    // Empties all fields; the answer is copied.
    FieldCutter(const QByteArray &answer, AnswerFields &fields);

    // The bytes before the next separator into the slot (-1: dropped); false
    // (nothing taken) when the separator does not come.
    bool take(int slot, char separator);
    // The printable rest into the slot; the answer is used up.
    void rest(int slot);
    // All of the rest, control bytes included.
    void rawRest(int slot);
    // take(), else the printable rest into the same slot; false in the second case.
    bool takeOrRest(int slot, char separator);
    // Slots first, first+1, ... in the order of a template of separators,
    // '#' standing for the printable rest and '*' for the raw rest; false at
    // the first missing separator.
    bool run(int first, const char *separators);
    bool follows(char separator) const { return m_rest.contains(separator); }
    const QByteArray &remaining() const { return m_rest; }

private:
    QByteArray *slot(int index);
    QByteArray m_rest;
    AnswerFields &m_fields;
    QByteArray m_dropped;
};

inline const char Tab = '\t';
inline QByteArray commaToPoint(QByteArray bytes)
{
    return bytes.replace(',', '.');
}
inline QByteArray lineFeedsToBlanks(QByteArray bytes)
{
    return bytes.replace('\n', ' ');
}
// Upper case by the Latin-1 rules, byte by byte.
QByteArray latin1Upper(QByteArray bytes);
// A station, unit or other number at the front of a label "n - name": the
// number before " - " in decimal (0 when it is none), else the text itself.
QByteArray numberOfLabel(const QByteArray &text);
// The number in the first two characters of a label ("7 - kg", "12 - l"),
// blanks allowed, 0 when none; -1 when the text is shorter than two characters.
int labelNumber(const QString &text);

// The start of a codec on one row of a tab: a current device and the tab
// (else 249, nothing written), the progress marker with show, and with
// `number` the row's number cell (else 202, counted and shown with show).
quint16 beginRow(RowCodecs &codecs, const DeviceSession &session, DocTable table, int row, bool show, DeviceContext *c,
                 RowTable **t, uint *number = nullptr);

// Column <- answer slot, as cell text in the device code page.
struct CellFrom
{
    int column;
    int slot;
};
void putCells(const DeviceContext &c, const AnswerFields &fields, RowTable &table, int row, const CellFrom *first,
              const CellFrom *last);
inline void putCells(const DeviceContext &c, const AnswerFields &fields, RowTable &table, int row,
                     std::initializer_list<CellFrom> cells)
{
    putCells(c, fields, table, row, cells.begin(), cells.end());
}
inline void putCells(const DeviceContext &c, const AnswerFields &fields, RowTable &table, int row,
                     const QVector<CellFrom> &cells)
{
    putCells(c, fields, table, row, cells.constData(), cells.constData() + cells.size());
}
inline const char Lf = '\n';

// The label lists an answer field may be shown by.
struct FieldLabels
{
    const QStringList &units;
    const QStringList &additionalTaxes;
    const QStringList &payments;
};
// An answer field as its column shows it. A label that is not in its list
// leaves the field as sent; with emptyStaysEmpty an empty measuring-unit or
// additional-tax field is not looked up.
QString shownField(const DeviceContext &c, doc::FieldText text, const QString &field, const FieldLabels &labels,
                   bool emptyStaysEmpty = false);

} // namespace tbl
