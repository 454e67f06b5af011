#pragma once
// What the cell editors let into a cell, without widgets. Typing is free; the
// rule runs when the value is committed: the editor's text, then the text
// after each undo step, is tested, and the first that passes is stored, else
// the empty text; a drop-down's item passes after an undo whatever else its
// rule asks. An editor closed on the text it was opened with leaves the cell
// as it was (also a text that is not one of its items).

#include "document/editors/celleditor.h"

#include <QString>
#include <QStringList>
#include <QValidator>
#include <functional>
#include <memory>

namespace doc {

class LineRule
{
public:
    enum Kind { Int, LongLong, Double, Digits, String, UpperText, TinLV, TinSI, TinKE, TinTZ };

    static LineRule intRange(int bottom, int top);
    static LineRule longLongRange(qint64 bottom, qint64 top);
    static LineRule doubleRange(double bottom, double top, int decimals);
    static LineRule digits();
    static LineRule string(int maxLength, const QString &pattern);
    static LineRule upperText();
    static LineRule tin(Kind kind); // TinLV, TinSI, TinKE, TinTZ

    Kind kind() const { return m_kind; }
    int maxLength() const { return m_maxLength; } // 0: the line edit's default
    int undoSteps() const;                        // 1, or 2 for tax numbers

    QValidator::State check(const QString &text) const;
    // original: the text the editor was opened with; candidates: the editor's
    // text, then its text after each undo step (fewer when nothing to undo).
    QString commit(const QString &original, const QStringList &candidates) const;

private:
    Kind m_kind = String;
    int m_maxLength = 0;
    std::shared_ptr<QValidator> m_validator;
};

class ComboRule
{
public:
    enum Kind { ListOnly, Packing, TaxValue, Department, VatNoSI };
    explicit ComboRule(Kind kind = ListOnly, int bottom = 0, int top = 0);

    Kind kind() const { return m_kind; }
    int undoSteps() const { return m_kind == VatNoSI ? 2 : 1; }
    // As LineRule::commit; items are the editor's list at commit time.
    QString commit(const QStringList &items, const QString &original, const QStringList &candidates) const;

private:
    Kind m_kind;
    std::shared_ptr<QValidator> m_validator;
};

// What the delegate of a CellEditor is: a line edit with its rule, a
// drop-down with its rule and items, or an article's picture.
struct EditorForm
{
    enum Shape { None, Line, Combo, Picture };
    // Where a drop-down's items come from: its own, or a list of the view's.
    enum Items { Own, TaxLetters, PaymentLabels, UnitLabels, AdditionalTaxLabels, StationLabels };
    Shape shape = None;
    LineRule line;
    ComboRule combo;
    std::function<QStringList()> items; // Own: asked when the editor opens and when it commits
    Items itemsFrom = Own;
    int visibleItems = 0; // 0: the drop-down's default
};
EditorForm editorForm(const CellEditor &editor);

// Item lists of the combo editors with lists of their own.
QStringList paymentTagItems();                    // "0   - CACHE" .. "10  - reserved 2"
QStringList priceTypeItems();                     // "0 - default" .. "3 - maximum"
QStringList currencyBaseItems();                  // "0", "1", "10", "100", "1000"
QStringList taxValueItems(bool freeValue);        // "Not Used" [, "Free Value"]
QStringList numberItems(int bottom, int top);     // packings
QStringList departmentItems(int bottom, int top); // "Inactive" for 0

// Label lookups: a device number (as text) to the item text of its cell.
QString paymentTagText(const QString &number);
QString priceTypeText(const QString &number);
QString currencyBaseText(const QString &index);
// The label of a numbered list ("n - name") whose number is n; "" when none.
// Payment, measuring-unit, additional-tax and station labels.
QString labelForNumber(const QStringList &labels, const QString &number);
int parsePaymentTagNumber(const QString &item);

} // namespace doc
