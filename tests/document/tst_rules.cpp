/*
 * Checks, as Qt Test slots, the rules behind a document's tables: which text an editor leaves in a
 * cell, how numbers and labels map to each other, which cells and commands are enabled, and
 * whether the table layouts agree with their tables. Most slots come in pairs: the _data slot
 * fills a table of named rows, and its partner runs once per row, fetching values by column name
 * and comparing the result with the expected one. The last two slots work differently, looping
 * over the real catalogue and table lists. The slots share no state, so they can run in any order
 * or alone. Device contexts are built from a country, and where a case needs it, from a model with
 * a few fields changed.
 */
#include "catalogue/ecrfirmpars.h"
#include "catalogue/modelcatalogue.h"
#include "document/doctable.h"
#include "document/document.h"
#include "document/editors/cellrules.h"
#include "document/tabactions.h"
#include "document/tablelayouts.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/fetchcountry.h"

#include <QtTest>

// A Qt Test column keeps its values by meta-type, so a class used in addColumn and QFETCH has to
// be declared first. The macro specialises a Qt template and therefore stands at global scope.
// newRowStates_data has a column of this type.
Q_DECLARE_METATYPE(DeviceContext)

using namespace doc;

// LineRule and CellEditor are the column types of lineEditors_data and editorOfEveryKind_data.
// Enum values are passed as int columns instead and cast back in the test, which saves declaring
// them here.
Q_DECLARE_METATYPE(doc::LineRule)
Q_DECLARE_METATYPE(doc::CellEditor)

class TestRules : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the data slot by name: lineEditors_data feeds lineEditors. Rename both
    // together, or the test runs without rows and its QFETCH calls find no data.
    void lineEditors_data();
    void lineEditors();
    void comboEditors_data();
    void comboEditors();
    void editorOfEveryKind_data();
    void editorOfEveryKind();
    void labelLookups_data();
    void labelLookups();
    void paymentTagNumbers_data();
    void paymentTagNumbers();
    void decimalPointPerCountry_data();
    void decimalPointPerCountry();
    void newRowStates_data();
    void newRowStates();
    void barcodesSortWithoutRecursion();
    void tabActionsPerTab();
    void tabProgrammingByCountry_data();
    void tabProgrammingByCountry();
    void tableRowsInOrder();
    void layoutRowsNameTheirOwnColumns();
};

// candidates: the editor's text, then its text after each undo step.
void TestRules::lineEditors_data()
{
    // Values streamed into a row must follow the order and types of these columns, since Qt Test
    // checks the type at run time. That is why texts meant for a QStringList are wrapped in one
    // even when there is a single candidate.
    QTest::addColumn<LineRule>("rule");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("stored");
    const LineRule i100 = LineRule::intRange(1, 100);
    // 150 lies outside 1..100, so commit is expected to go on to the next candidate, 20, which the
    // range accepts.
    QTest::newRow("int: 150 over 20 keeps 20") << i100 << "20" << QStringList{"150", "20"} << "20";
    QTest::newRow("int: 150 over empty stays empty") << i100 << "" << QStringList{"150"} << "";
    // Empty text is no integer and is refused like a number out of range. The digits rule further
    // down differs: there an empty text is stored.
    QTest::newRow("int: clearing 20 keeps 20") << i100 << "20" << QStringList{"", "20"} << "20";
    // The first acceptable candidate wins: 55 is stored and the undo text 20 is not reached.
    QTest::newRow("int: in range") << i100 << "20" << QStringList{"55", "20"} << "55";
    // Equal zero bounds mean no range, not a range holding just 0, so -5 is stored. The limit of a
    // 32-bit int still holds, as the next row shows: 2147483648 is one more than the largest such
    // value.
    QTest::newRow("int 0..0: any int") << LineRule::intRange(0, 0) << "" << QStringList{"-5"} << "-5";
    QTest::newRow("int 0..0: beyond 32 bits") << LineRule::intRange(0, 0) << "" << QStringList{"2147483648"} << "";
    // A conversion that took the comma for a group separator would read "1,0" as 10, which is
    // inside 1..100. The row pins that it is refused.
    QTest::newRow("int: no group separator") << i100 << "" << QStringList{"1,0"} << "";
    // The upper bound has ten digits and does not fit 32 bits, so the rows below would fail if the
    // value passed through an int on its way.
    const LineRule ll = LineRule::longLongRange(0, 9999999999LL);
    QTest::newRow("longlong: top") << ll << "" << QStringList{"9999999999"} << "9999999999";
    QTest::newRow("longlong: beyond top") << ll << "" << QStringList{"10000000000"} << "";
    QTest::newRow("longlong: no decimals") << ll << "" << QStringList{"1.5"} << "";
    // The stored text is rewritten with a point rather than kept as typed, so later readers of the
    // cell meet one decimal sign.
    QTest::newRow("double: comma becomes point")
        << LineRule::doubleRange(0, 100, 2) << "" << QStringList{"12,5"} << "12.5";
    QTest::newRow("double: too many decimals")
        << LineRule::doubleRange(0, 100, 2) << "3" << QStringList{"1.234", "3"} << "3";
    // For doubles, 0..0 lifts the limit on decimals as well as the range: five decimals are stored
    // although the rule was given 3.
    QTest::newRow("double 0..0: no limits")
        << LineRule::doubleRange(0, 0, 3) << "" << QStringList{"1.23456"} << "1.23456";
    QTest::newRow("digits: empty passes") << LineRule::digits() << "34" << QStringList{""} << "";
    QTest::newRow("digits: letters keep old") << LineRule::digits() << "34" << QStringList{"12a", "34"} << "34";
    // Length is enforced by cutting, not by refusing: the first five of eight characters are
    // stored, and no undo candidate is needed.
    QTest::newRow("string: no pattern, cut to length")
        << LineRule::string(5, "") << "" << QStringList{"abcdefgh"} << "abcde";
    // "12" does not match three digits yet but could still grow into a match, so it is stored. In
    // the next row "x" can never become one, and the old 123 stays.
    QTest::newRow("string: pattern intermediate passes")
        << LineRule::string(10, "[0-9]{3}") << "" << QStringList{"12"} << "12";
    QTest::newRow("string: pattern invalid")
        << LineRule::string(10, "[0-9]{3}") << "123" << QStringList{"x", "123"} << "123";
    // The letters outside ASCII show that capitals are not limited to A-Z; digits, the space and
    // the slash pass too.
    QTest::newRow("upper text: Polish capitals")
        << LineRule::upperText() << "" << QStringList{QString::fromUtf8("ŁÓDŹ 12/A")} << QString::fromUtf8("ŁÓDŹ 12/A");
    QTest::newRow("upper text: small letters") << LineRule::upperText() << "" << QStringList{"abc"} << "";
    const LineRule lv = LineRule::tin(LineRule::TinLV);
    QTest::newRow("tin lv: 11 digits") << lv << "" << QStringList{"12345678901"} << "12345678901";
    QTest::newRow("tin lv: 12 digits") << lv << "" << QStringList{"123456789012"} << "123456789012";
    // Both 1234567890, with ten digits, and 123 are refused, so the third text is stored. This
    // fails if commit looks at just one undo step.
    QTest::newRow("tin lv: 10 digits, two undos back")
        << lv << "12345678901" << QStringList{"1234567890", "123", "12345678901"} << "12345678901";
    QTest::newRow("tin lv: letter") << lv << "" << QStringList{"1234567890a"} << "";
    // The accepted lengths are 8 and 10 but not 9 between them, so the rule cannot be written as a
    // simple range of lengths. Letters of both cases are accepted.
    const LineRule si = LineRule::tin(LineRule::TinSI);
    QTest::newRow("tin si: 8") << si << "" << QStringList{"ab12CD34"} << "ab12CD34";
    QTest::newRow("tin si: 10") << si << "" << QStringList{"ab12CD34ef"} << "ab12CD34ef";
    QTest::newRow("tin si: 9") << si << "" << QStringList{"ab12CD34e"} << "";
    // The accepted form is a capital letter, nine digits and a letter. Q is refused as a first
    // letter because it comes after P, and A12345678B because it has just eight digits.
    const LineRule ke = LineRule::tin(LineRule::TinKE);
    QTest::newRow("tin ke: A, nine digits, B") << ke << "" << QStringList{"A123456789B"} << "A123456789B";
    QTest::newRow("tin ke: small first letter") << ke << "" << QStringList{"a123456789B"} << "";
    QTest::newRow("tin ke: first letter after P") << ke << "" << QStringList{"Q123456789B"} << "";
    QTest::newRow("tin ke: 10 characters") << ke << "" << QStringList{"A12345678B"} << "";
    // Nine characters, the shortest length named by the row.
    QTest::newRow("tin tz: 9 to 24") << LineRule::tin(LineRule::TinTZ) << "" << QStringList{"abc123456"} << "abc123456";
    // "abc" is no integer, yet it equals the original and stays. Opening and closing an editor
    // must not wipe a text that the rule would refuse if it were newly typed.
    QTest::newRow("unchanged bad text stays") << i100 << "abc" << QStringList{"abc"} << "abc";
}

// QTEST compares the result with the row's "stored" column, which it fetches itself; the inputs
// need QFETCH because commit takes them as variables.
void TestRules::lineEditors()
{
    QFETCH(LineRule, rule);
    QFETCH(QString, original);
    QFETCH(QStringList, candidates);
    QTEST(rule.commit(original, candidates), "stored");
}

void TestRules::comboEditors_data()
{
    // The rule's kind travels as an int and is cast back in comboEditors. The items are a separate
    // column because commit takes the list as an argument instead of keeping it in the rule.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("stored");
    const QStringList taxes{"A", "B"};
    QTest::newRow("list: item") << int(ComboRule::ListOnly) << taxes << "A" << QStringList{"B", "A"} << "B";
    QTest::newRow("list: typed text over item keeps it")
        << int(ComboRule::ListOnly) << taxes << "A" << QStringList{"Z", "A"} << "A";
    // The text is in neither list entry but equals the original, so it survives. Compare the row
    // above, where Z is new and the undo text A is stored.
    QTest::newRow("list: text not an item, opened and closed")
        << int(ComboRule::ListOnly) << taxes << "old" << QStringList{"old"} << "old";
    // With no items there is nothing the candidate could match, so a list-only cell ends empty.
    QTest::newRow("list: empty list empties")
        << int(ComboRule::ListOnly) << QStringList{} << "" << QStringList{"1 - kg"} << "";
    // 007 counts as 7 and lies within 0..50, but the typed text is stored, not the number written
    // anew.
    QTest::newRow("packing: 007 as typed")
        << int(ComboRule::Packing) << numberItems(0, 50) << "" << QStringList{"007"} << "007";
    QTest::newRow("packing: 51 refused") << int(ComboRule::Packing) << numberItems(0, 50) << "" << QStringList{"51"}
                                         << "";
    // The flag decides whether "Free Value" is in the list. The same typed text is refused without
    // it and stored with it, while numbers can be typed in both cases.
    const QStringList tv = taxValueItems(false);
    QTest::newRow("tax value: 12,5") << int(ComboRule::TaxValue) << tv << "" << QStringList{"12,5"} << "12.5";
    QTest::newRow("tax value: free value without flag")
        << int(ComboRule::TaxValue) << tv << "" << QStringList{"Free Value"} << "";
    QTest::newRow("tax value: free value with flag")
        << int(ComboRule::TaxValue) << taxValueItems(true) << "" << QStringList{"Free Value"} << "Free Value";
    QTest::newRow("tax value: letters over 5")
        << int(ComboRule::TaxValue) << tv << "5" << QStringList{"ab", "5"} << "5";
    // "Not Used" is not a number, so falling back to it works because it is one of the items. A
    // check for numbers alone would empty the cell here.
    QTest::newRow("tax value: letters over Not Used keep it")
        << int(ComboRule::TaxValue) << tv << "Not Used" << QStringList{"ab", "Not Used"} << "Not Used";
    // Departments can be entered as a number or as an item. The typed 0 is stored as "0" and not
    // turned into "Inactive", although that label stands for department 0 in the list.
    const QStringList dept = departmentItems(0, 20);
    QTest::newRow("department: typed 0") << int(ComboRule::Department) << dept << "5" << QStringList{"0"} << "0";
    QTest::newRow("department: Inactive")
        << int(ComboRule::Department) << dept << "5" << QStringList{"Inactive"} << "Inactive";
    QTest::newRow("department: 21 over 5")
        << int(ComboRule::Department) << dept << "5" << QStringList{"21", "5"} << "5";
    // The fallback has to accept the label as well as numbers: 21 is above 20, and the undo text
    // is the item "Inactive".
    QTest::newRow("department: 21 over Inactive keeps it")
        << int(ComboRule::Department) << dept << "Inactive" << QStringList{"21", "Inactive"} << "Inactive";
    // The dash is the sole item; other values are typed in. Eight digits are accepted, while seven
    // fall back to the former number.
    const QStringList vat{"-"};
    QTest::newRow("vat si: dash") << int(ComboRule::VatNoSI) << vat << "" << QStringList{"-"} << "-";
    QTest::newRow("vat si: 8 digits") << int(ComboRule::VatNoSI) << vat << "" << QStringList{"12345678"} << "12345678";
    QTest::newRow("vat si: 7 over 8") << int(ComboRule::VatNoSI) << vat << "12345678"
                                      << QStringList{"1234567", "12345678"} << "12345678";
    QTest::newRow("vat si: letters over the dash keep it")
        << int(ComboRule::VatNoSI) << vat << "-" << QStringList{"abc", "-"} << "-";
}

void TestRules::comboEditors()
{
    QFETCH(int, kind);
    QFETCH(QStringList, items);
    QFETCH(QString, original);
    QFETCH(QStringList, candidates);
    // The bounds must agree with the lists built in the data slot: 0..50 for numberItems(0, 50)
    // and 0..20 for departmentItems(0, 20). A new kind with another range needs its own bound
    // here.
    const ComboRule rule(ComboRule::Kind(kind), 0, kind == ComboRule::Packing ? 50 : 20);
    QTEST(rule.commit(items, original, candidates), "stored");
}

namespace {
// Takes the editor that cellEditor gives for the kind and changes one field, so its range stays at
// the defaults. The helpers below work the same way.
CellEditor withDecimals(int decimals)
{
    CellEditor e = cellEditor(EditorKind::Double);
    e.decimals = decimals;
    return e;
}
// Leaving out the pattern gives a null string, the case of a text limited by length alone.
CellEditor text(int maxLength, const QString &pattern = QString())
{
    CellEditor e = cellEditor(EditorKind::String);
    e.maxLength = maxLength;
    e.pattern = pattern;
    return e;
}
CellEditor freeTaxValue()
{
    CellEditor e = cellEditor(EditorKind::TaxValue);
    e.flag = true;
    return e;
}
// Labels set on the editor itself make the form's items its own. The last row of
// editorOfEveryKind_data leaves them out and expects the list to come from elsewhere.
CellEditor taxWith(const QStringList &labels)
{
    CellEditor e = cellEditor(EditorKind::Tax);
    e.items = labels;
    return e;
}
// Both ends are included, so numbers(0, 20) has 21 entries; from greater than to gives an empty
// list. Expected lists built here do not depend on numberItems, which would otherwise confirm
// itself.
QStringList numbers(int from, int to)
{
    QStringList l;
    for (int n = from; n <= to; ++n)
        l << QString::number(n);
    return l;
}
} // namespace

// Each editor kind is one line edit or one drop-down given its rule: the
// rule, the items and how many the drop-down shows are those of the editor
// the kind names. A list of the view's is given as "1 - kg", "2 - pcs".
void TestRules::editorOfEveryKind_data()
{
    QTest::addColumn<CellEditor>("editor");
    QTest::addColumn<int>("shape");
    // Tells who supplies the drop-down's list: Own for the form itself, other values for a list
    // held by the view or the model. In the latter case the "items" column stands in for that
    // list.
    QTest::addColumn<int>("itemsFrom");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("visible");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("stored");
    using K = EditorKind;
    // Copied into int variables because the columns are int; streaming the enum values directly
    // would give Qt Test a type that does not match the column.
    const int line = EditorForm::Line, combo = EditorForm::Combo, own = EditorForm::Own;
    const QStringList none;
    QTest::newRow("int 1..100: 150 over 20")
        << cellEditor(K::Int, 1, 100) << line << own << none << 0 << "20" << QStringList{"150", "20"} << "20";
    QTest::newRow("int 0..0: any int") << cellEditor(K::Int) << line << own << none << 0 << "" << QStringList{"-5"}
                                       << "-5";
    QTest::newRow("long long: beyond top") << cellEditor(K::LongLong, 0, 9999999999LL) << line << own << none << 0 << ""
                                           << QStringList{"10000000000"} << "";
    QTest::newRow("double: comma to point, no limits")
        << withDecimals(3) << line << own << none << 0 << "" << QStringList{"1,23456"} << "1.23456";
    QTest::newRow("digits: letters keep old")
        << cellEditor(K::Digit) << line << own << none << 0 << "34" << QStringList{"12a", "34"} << "34";
    QTest::newRow("text: cut to its length")
        << text(5) << line << own << none << 0 << "" << QStringList{"abcdefgh"} << "abcde";
    // The pattern allows an empty text up to twelve points and digits. "12a" is refused because no
    // further typing can make the letter fit.
    QTest::newRow("text: pattern") << text(12, "^[.0-9]{0,12}$") << line << own << none << 0 << "" << QStringList{"12a"}
                                   << "";
    QTest::newRow("tin lv: 10 digits") << cellEditor(K::TinLV) << line << own << none << 0 << ""
                                       << QStringList{"1234567890"} << "";
    QTest::newRow("tin si: 8") << cellEditor(K::TinSI) << line << own << none << 0 << "" << QStringList{"ab12CD34"}
                               << "ab12CD34";
    QTest::newRow("tin ke: small first letter")
        << cellEditor(K::TinKE) << line << own << none << 0 << "" << QStringList{"a123456789B"} << "";
    QTest::newRow("vat si: dash") << cellEditor(K::VatNoSI) << combo << own << QStringList{"-"} << 0 << ""
                                  << QStringList{"-"} << "-";
    QTest::newRow("tax value: 12,5") << cellEditor(K::TaxValue) << combo << own << QStringList{"Not Used"} << 0 << ""
                                     << QStringList{"12,5"} << "12.5";
    QTest::newRow("tax value: free value") << freeTaxValue() << combo << own << QStringList{"Not Used", "Free Value"}
                                           << 0 << "" << QStringList{"Free Value"} << "Free Value";
    QStringList tags;
    // The number is the list's size before the append, so CACHE gets 0 and NHIF 9. One digit is
    // followed by three spaces and "10" by two, which lines up the dashes; the padding is part of
    // the text that gets compared and parsed.
    for (const char *name : {"CACHE", "CHEQUE", "coupon", "on external coupons", "on wrapping", "internal service",
                             "by damage", "on credit / debit cards", "on bank transfers", "NHIF"})
        tags << QStringLiteral("%1   - %2").arg(tags.size()).arg(QLatin1String(name));
    tags << QStringLiteral("10  - reserved 2");
    QTest::newRow("payment tags") << cellEditor(K::TagNap) << combo << own << tags << 11 << ""
                                  << QStringList{"1   - CHEQUE"} << "1   - CHEQUE";
    // The drop-down is expected to show 11 lines although it has four items, so the count is not
    // taken from the list's length. "4 - other" is not an item and is refused.
    QTest::newRow("price types") << cellEditor(K::TagPriceType) << combo << own
                                 << QStringList{"0 - default", "1 - fixed", "2 - minimum", "3 - maximum"} << 11 << ""
                                 << QStringList{"4 - other"} << "";
    QTest::newRow("currency bases") << cellEditor(K::CurrencyBase) << combo << own
                                    << QStringList{"0", "1", "10", "100", "1000"} << 11 << "" << QStringList{"100"}
                                    << "100";
    const QStringList labels{"1 - kg", "2 - pcs"};
    QTest::newRow("measuring units") << cellEditor(K::TagMeasure) << combo << int(EditorForm::UnitLabels) << labels
                                     << 11 << "" << QStringList{"2 - pcs"} << "2 - pcs";
    // An item must match as a whole: "kg" is part of "1 - kg" but is refused, and the undo text is
    // stored.
    QTest::newRow("additional taxes") << cellEditor(K::TagAdditionalTax) << combo
                                      << int(EditorForm::AdditionalTaxLabels) << labels << 11 << "1 - kg"
                                      << QStringList{"kg", "1 - kg"} << "1 - kg";
    QTest::newRow("payment types") << cellEditor(K::TagPaymentType) << combo << int(EditorForm::PaymentLabels) << labels
                                   << 11 << "" << QStringList{"1 - kg"} << "1 - kg";
    QTest::newRow("stations") << cellEditor(K::TagStation) << combo << int(EditorForm::StationLabels) << labels << 11
                              << "" << QStringList{"3 - Airport"} << "";
    // Position and number agree in this list, with the label replacing the 0 at the front.
    QStringList departments = numbers(0, 20);
    departments[0] = QStringLiteral("Inactive");
    QTest::newRow("departments 0..20: 21 over 5")
        << cellEditor(K::Department, 0, 20) << combo << own << departments << 0 << "5" << QStringList{"21", "5"} << "5";
    // Without a range the list is empty and the upper limit is gone, so 99999 is stored. With
    // 0..20, in the row above, 21 is refused.
    QTest::newRow("departments without a range: any number")
        << cellEditor(K::Department) << combo << own << none << 0 << "" << QStringList{"99999"} << "99999";
    QTest::newRow("packings 0..50: 007 as typed")
        << cellEditor(K::Packing, 0, 50) << combo << own << numbers(0, 50) << 0 << "" << QStringList{"007"} << "007";
    QTest::newRow("packings 0..50: 51") << cellEditor(K::Packing, 0, 50) << combo << own << numbers(0, 50) << 0 << ""
                                        << QStringList{"51"} << "";
    QTest::newRow("tax: its own labels") << taxWith({"A", "B"}) << combo << own << QStringList{"A", "B"} << 0 << ""
                                         << QStringList{"B"} << "B";
    QTest::newRow("picture") << cellEditor(K::Image) << int(EditorForm::Picture) << own << none << 0 << "" << none
                             << "";
    QTest::newRow("the view's own line edit")
        << cellEditor(K::None) << int(EditorForm::None) << own << none << 0 << "" << none << "";
    QTest::newRow("a row cleared, no editor")
        << cellEditor(K::ClearRow) << int(EditorForm::None) << own << none << 0 << "" << none << "";
    // No labels were set on the editor, so the list is expected from the model. The row supplies
    // one without "A", and the text is refused.
    QTest::newRow("tax: the model's letters")
        << cellEditor(K::Tax) << combo << int(EditorForm::TaxLetters) << labels << 0 << "" << QStringList{"A"} << "";
}

// Builds the form with editorForm, checks its description first and then commits through the rule
// that fits its shape. A failed comparison leaves the slot at once, so the rule is not tried on a
// form of the wrong shape.
void TestRules::editorOfEveryKind()
{
    QFETCH(CellEditor, editor);
    QFETCH(int, itemsFrom);
    QFETCH(QStringList, items);
    QFETCH(QString, original);
    QFETCH(QStringList, candidates);
    const EditorForm form = editorForm(editor);
    QTEST(int(form.shape), "shape");
    QTEST(form.visibleItems, "visible");
    // Fetched and compared by hand, unlike shape and visible, because the value is needed again
    // below to decide whether the form's own items can be checked.
    QCOMPARE(int(form.itemsFrom), itemsFrom);
    if (form.shape == EditorForm::Line) {
        QTEST(form.line.commit(original, candidates), "stored");
        return;
    }
    // A picture or an empty form has no text rule to commit through, so the checks above are the
    // whole test for these rows.
    if (form.shape != EditorForm::Combo)
        return;
    // A list of the view's is the view's to give.
    if (itemsFrom == EditorForm::Own)
        QCOMPARE(form.items(), items);
    // Uses the row's items, not form.items(), so that lists supplied by the view can go through
    // the same rule.
    QTEST(form.combo.commit(items, original, candidates), "stored");
}

void TestRules::labelLookups_data()
{
    // The lookup text picks the branch in labelLookups. A name matching none of them ends in the
    // last branch, the stations, so a new lookup needs its own branch there.
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("tag 0") << "tag"
                           << "0"
                           << "0   - CACHE";
    QTest::newRow("tag 10") << "tag"
                            << "10"
                            << "10  - reserved 2";
    // The tags run from 0 to 10. 11 and -1 lie just outside and must give an empty text instead of
    // reading past the list.
    QTest::newRow("tag 11") << "tag"
                            << "11"
                            << "";
    QTest::newRow("tag -1") << "tag"
                            << "-1"
                            << "";
    // Text that is no number is expected to act like 0 and give the first tag, not an empty text
    // as a number out of range does.
    QTest::newRow("tag not a number") << "tag"
                                      << "x"
                                      << "0   - CACHE";
    QTest::newRow("price type 3") << "price"
                                  << "3"
                                  << "3 - maximum";
    QTest::newRow("price type 4") << "price"
                                  << "4"
                                  << "";
    // The number here is a position counted from 0 in "0", "1", "10", "100", "1000", so 2 gives
    // "10", not the item that reads 2.
    QTest::newRow("currency base 2") << "base"
                                     << "2"
                                     << "10";
    // Unit labels start at 1, so 0 finds nothing, whereas the tags and price types above start at
    // 0.
    QTest::newRow("unit 0") << "unit"
                            << "0"
                            << "";
    QTest::newRow("unit 1") << "unit"
                            << "1"
                            << "1 - kg";
    QTest::newRow("unit 3, last") << "unit"
                                  << "3"
                                  << "3 - l";
    QTest::newRow("unit 4") << "unit"
                            << "4"
                            << "";
    // "5 - box" is the second of two entries. A lookup by position would find nothing at 5.
    QTest::newRow("unit by number, not position") << "gapped"
                                                  << "5"
                                                  << "5 - box";
    // Label 0 is added in front by paymentLabelsFor, which moves the payments up by one: the row
    // stored as "0", Cash, is listed as "1 - Cash".
    QTest::newRow("payment 0 is by choice") << "payment"
                                            << "0"
                                            << "0 - BY CHOICE";
    QTest::newRow("payment 1 after open") << "payment"
                                          << "1"
                                          << "1 - Cash";
    QTest::newRow("station 1 before 11") << "station"
                                         << "1"
                                         << "1 - One";
    QTest::newRow("station 11") << "station"
                                << "11"
                                << "11 - Eleven";
    QTest::newRow("station without label") << "station"
                                           << "2"
                                           << "";
}

void TestRules::labelLookups()
{
    QFETCH(QString, lookup);
    QFETCH(QString, number);
    const QStringList units{"1 - kg", "2 - pcs", "3 - l"};
    // Station 11 stands first: "1 - " inside "11 - " must not match.
    const QStringList stations{"11 - Eleven", "21 - Twenty one", "1 - One"};
    // One payment row, its number in the first column and its name in the second.
    DocRows payments{DocRow{"0", "Cash", "", "", ""}};
    QString got;
    if (lookup == "tag")
        got = paymentTagText(number);
    else if (lookup == "price")
        got = priceTypeText(number);
    else if (lookup == "base")
        got = currencyBaseText(number);
    else if (lookup == "unit")
        got = labelForNumber(units, number);
    else if (lookup == "gapped")
        got = labelForNumber({"1 - kg", "5 - box"}, number);
    else if (lookup == "payment")
        got = labelForNumber(paymentLabelsFor(payments), number);
    else
        got = labelForNumber(stations, number);
    QTEST(got, "text");
}

// The way back from paymentTagText: the full item text is parsed to its number. Items are taken
// from the real list, so a change of their padding is tested along with the parser.
void TestRules::paymentTagNumbers_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("number");
    QTest::newRow("tag 0") << paymentTagItems().at(0) << 0;
    QTest::newRow("tag 10") << paymentTagItems().at(10) << 10;
    // A price type item also starts with a number, yet it must give -1. A leading digit alone does
    // not make a text a payment tag.
    QTest::newRow("price type item") << priceTypeItems().at(2) << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestRules::paymentTagNumbers()
{
    QFETCH(QString, item);
    QTEST(parsePaymentTagNumber(item), "number");
}

void TestRules::decimalPointPerCountry_data()
{
    // Bulgaria sends a point in place of the comma, while Poland and the unknown country -1 leave
    // the text alone. A text that already has a point must come through unchanged.
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sent");
    QTest::newRow("Bulgaria") << 6 << "12,50"
                              << "12.50";
    QTest::newRow("Poland") << 4 << "12,50"
                            << "12,50";
    QTest::newRow("no slots") << -1 << "1,5"
                              << "1,5";
    QTest::newRow("Bulgaria, point") << 6 << "12.50"
                                     << "12.50";
}

void TestRules::decimalPointPerCountry()
{
    // Takes the column's name and turns its int into a Country, so a slot calling it needs such a
    // column in its data.
    const Country country = fetchedCountry("country");
    QFETCH(QString, text);
    QTEST(normaliseDecimalComma(text, country), "sent");
}

// The editable flags of selected cells of a new row.
void TestRules::newRowStates_data()
{
    // The table is passed as an int and turned back with tableAt. Rows and columns count from 0.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<DeviceContext>("ctx");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("editable");
    CEcrFirmPars firstTaxFixed;
    // Row 1 becomes the first editable tax: row 0 is fixed and row 1 is open in the two rows
    // below.
    firstTaxFixed.limits.firsttaxedit = 1;
    const DeviceContext fixedTax = deviceContext(Country::Bulgaria, firstTaxFixed);
    QTest::newRow("tax row 0 fixed") << int(DocTable::Taxes) << 0 << fixedTax << 1 << false;
    QTest::newRow("tax row 1 editable") << int(DocTable::Taxes) << 1 << fixedTax << 1 << true;
    CEcrFirmPars euro;
    // Eight payments have the indexes 0 to 7, so 7 is the last. With this firmware text it is
    // fixed while 6 stays editable.
    euro.limits.paymscnt = 8;
    euro.ident.firmver = "ZX_EUR 1.0";
    const DeviceContext eur = deviceContext(Country::Bulgaria, euro);
    QTest::newRow("euro: last payment fixed") << int(DocTable::Payments) << 7 << eur << 1 << false;
    QTest::newRow("euro: payment 6 editable") << int(DocTable::Payments) << 6 << eur << 1 << true;
    QTest::newRow("euro: payment 0 fixed") << int(DocTable::Payments) << 0 << eur << 3 << false;
    CEcrFirmPars twentyDepts;
    // Twenty departments cover the indexes 0 to 19. Index 20 is the first beyond the count, and
    // both its name and its tax are expected to be fixed.
    twentyDepts.limits.deptscnt = 20;
    const DeviceContext est = deviceContext(Country::Estonia, twentyDepts);
    QTest::newRow("dept 19 name editable") << int(DocTable::Depts) << 19 << est << 1 << true;
    QTest::newRow("dept 20 name fixed") << int(DocTable::Depts) << 20 << est << 1 << false;
    QTest::newRow("dept 20 tax fixed") << int(DocTable::Depts) << 20 << est << 3 << false;
    // The same cell as two rows above, but with a context made from the country alone. The count
    // comes from the model, so here the name stays editable.
    QTest::newRow("dept 20 without device")
        << int(DocTable::Depts) << 20 << countryContext(Country::Estonia) << 1 << true;
    QTest::newRow("article tax, Kazakhstan")
        << int(DocTable::Articles) << 0 << countryContext(Country::Kazakhstan) << 5 << false;
    QTest::newRow("article key column fixed")
        << int(DocTable::Articles) << 0 << countryContext(Country::Bulgaria) << 23 << false;
}

void TestRules::newRowStates()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(DeviceContext, ctx);
    QFETCH(int, column);
    // A cell that the list does not mention is editable, so the search starts from true. The loop
    // runs to the end without a break because a later state for the same column replaces an
    // earlier one.
    bool editable = true;
    for (const CellState &s : newRowCellStates(tableAt(table), row, ctx))
        if (s.column == column)
            editable = s.editable; // the last call for a cell wins
    QTEST(editable, "editable");
}

// The bounds passed to the sort are the first and last index, both included: 0 and 3 for four
// entries. The two equal barcodes must both survive.
void TestRules::barcodesSortWithoutRecursion()
{
    std::vector<BarcodeEntry> e{{0, "5"}, {1, "3"}, {2, "5"}, {3, "1"}};
    sortBarcodeEntries(e.data(), 0, 3);
    QStringList got;
    for (const auto &x : e)
        got << x.barcode;
    QCOMPARE(got, (QStringList{"1", "3", "5", "5"}));
    // Equal keys are the hard case for a quicksort: a partition that puts them all on one side
    // shrinks the range by one entry at a time, and the depth grows with the length.
    std::vector<BarcodeEntry> same(200000, BarcodeEntry{0, "4000000000001"});
    sortBarcodeEntries(same.data(), 0, int(same.size()) - 1); // deep recursion would overflow here
    QCOMPARE(same.back().barcode, QStringLiteral("4000000000001"));
}

void TestRules::tabActionsPerTab()
{
    // The flag after the table tells whether the window is free to run commands; with false, most
    // of them are off.
    const DeviceContext poland = countryContext(Country::Poland);
    QVERIFY(!tabActions(DocTable::Depts, true, poland).progTbl);
    QVERIFY(tabActions(DocTable::Depts, true, countryContext(Country::Bulgaria)).progTbl);
    QVERIFY(tabActions(DocTable::Articles, true, poland).importExport);
    QVERIFY(!tabActions(DocTable::Taxes, true, poland).readSel);
    // The communication parameters' interchange stays on while the rest is off.
    const TabActions g = tabActions(DocTable::GprsParameters, false, poland);
    QVERIFY(g.importExportGprsParameters && !g.readTbl && !g.saveSaveAs);
    // A JW1300 of the QEL edition keeps its clients.
    const CEcrFirmPars printer = catalogueModel([](const CEcrFirmPars &r) {
        return r.country == Country::Romania && r.modelName() == QLatin1String("QEL WQ40");
    });
    DeviceContext ro = deviceContext(Country::Romania, printer);
    // The edition is a field of the context and is set apart from the model. The check that
    // follows makes sure the setup took effect before the edition's rules are tested.
    ro.firm = printer.firm;
    QVERIFY(ro.isFirm(Firm::Qel));
    QVERIFY(!tabActions(DocTable::BuyersTins, true, ro).progAllReadAll);
    // Changes the model inside the same context, so the checks from here on see variant 9 together
    // with the edition set above.
    changeModel(ro, [](CEcrFirmPars &m) { m.variant = 9; });
    QVERIFY(!tabActions(DocTable::Currencies, true, ro).newRowDelSel);
    // With no table at all, the case of a tab outside the tables, reading is still expected to be
    // enabled.
    QVERIFY(tabActions(std::nullopt, true, ro).readTbl);
}

// Whether the departments' and the payments' tabs program the device
// ("Program Selected", "Program Table"); reading stays on everywhere.
void TestRules::tabProgrammingByCountry_data()
{
    // One flag per tab covers both program commands, for the selection and for the table, since
    // they are expected to switch together. The rows show three cases: neither tab programs,
    // departments alone do, or both do.
    QTest::addColumn<int>("country");
    QTest::addColumn<bool>("departments");
    QTest::addColumn<bool>("payments");
    QTest::newRow("Poland") << countryCode(Country::Poland) << false << false;
    QTest::newRow("Kazakhstan") << countryCode(Country::Kazakhstan) << true << false;
    QTest::newRow("Montenegro") << countryCode(Country::Montenegro) << true << false;
    QTest::newRow("Bulgaria") << countryCode(Country::Bulgaria) << true << true;
    QTest::newRow("Romania") << countryCode(Country::Romania) << true << true;
    QTest::newRow("Czech Republic") << countryCode(Country::CzechRepublic) << true << true;
}

void TestRules::tabProgrammingByCountry()
{
    const Country country = fetchedCountry("country");
    QFETCH(bool, departments);
    QFETCH(bool, payments);
    const DeviceContext c = countryContext(country);
    const TabActions depts = tabActions(DocTable::Depts, true, c);
    QCOMPARE(depts.progSel, departments);
    QCOMPARE(depts.progTbl, departments);
    // Checked for each country, so a rule that blocks programming cannot take the reading commands
    // or the all-table command with it.
    QVERIFY(depts.readSel && depts.readTbl && depts.progAllReadAll);
    const TabActions pays = tabActions(DocTable::Payments, true, c);
    QCOMPARE(pays.progSel, payments);
    QCOMPARE(pays.progTbl, payments);
    QVERIFY(pays.readSel && pays.readTbl && pays.progAllReadAll);
    // Nothing programs while the window is busy.
    QVERIFY(!tabActions(DocTable::Depts, false, c).progTbl && !tabActions(DocTable::Payments, false, c).progSel);
}

namespace {

// What a layout row names of its table, as "table: fault" lines.
QStringList layoutFaults(DocTable t, const TableLayout &v, const FieldMap *fields)
{
    // Faults are gathered as text instead of failing at the first one, so a single run shows them
    // together. Pass a null fields pointer for a layout without answer fields; those checks are
    // then left out.
    QStringList faults;
    const int columns = columnList(t).count;
    const QString table = QLatin1String(tableSpec(t).title);
    // Valid columns run from 0 to columns - 1: in a table of 5, column 5 is already a fault. The
    // text names the kind of entry, such as "caption of column 5".
    const auto inTable = [&](int column, const char *what) {
        if (column < 0 || column >= columns)
            faults << table + QStringLiteral(": %1 of column %2").arg(QLatin1String(what)).arg(column);
    };
    for (const CaptionAt &at : v.captions)
        inTable(at.column, "caption");
    for (const WidthAt &at : v.widths)
        inTable(at.column, "width");
    for (const EditorAt &at : v.editors)
        inTable(at.column, "editor");
    for (const LookAt &at : v.looks)
        inTable(at.column, "look");
    // The two column sets are asked column by column, from the first index past the table up to
    // 63. For a table of 5 that means 5 to 63.
    for (int c = columns; c < 64; ++c)
        if (v.hidden.has(c) || v.shown.has(c))
            faults << table + QStringLiteral(": column %1 hidden or shown").arg(c);
    if (!fields)
        return faults;
    // One set guards each direction: an answer field may feed one column, and a column may be
    // filled from one field.
    QSet<int> answerFields, filled;
    for (const FieldAt &at : *fields) {
        inTable(at.column, "answer field");
        // Fields run from 0 to 49. The number is added to the set after this test; adding it first
        // would report every field as a repeat.
        if (at.field < 0 || at.field >= 50 || answerFields.contains(at.field))
            faults << table + QStringLiteral(": answer field %1 twice or outside the answer").arg(at.field);
        if (filled.contains(at.column))
            faults << table + QStringLiteral(": column %1 filled twice").arg(at.column);
        answerFields << at.field;
        filled << at.column;
    }
    return faults;
}

} // namespace

// Every row a chooser gives, for every catalogue model, edition and learned
// firmware, names only columns of its own table, and fills each column from
// one answer field.
void TestRules::layoutRowsNameTheirOwnColumns()
{
    QStringList faults;
    for (const CEcrFirmPars &row : modelCatalogue()) {
        for (const char *firmware : {"", "SELVANM BE 1", "X_EUR", "T-RE"}) {
            // The catalogue row is copied because the firmware text is overwritten for each try,
            // and the choosers read it through the context.
            CEcrFirmPars model = row;
            model.ident.firmver = firmware;
            DeviceContext c = deviceContext(row.country, model);
            // Editions are tried by number, 0 to 4. An edition with a higher number needs this
            // bound raised to be covered.
            for (int firm = 0; firm <= 4; ++firm) {
                c.firm = firm;
                // The three choosers return a view together with its answer fields. They are kept
                // in variables because layoutFaults takes the fields by pointer.
                const ArticleLayout a = articleLayout(c);
                const DeptLayout d = deptLayout(c);
                const OperLayout o = operLayout(c);
                QStringList found = layoutFaults(DocTable::Articles, a.view, &a.fields)
                    + layoutFaults(DocTable::Depts, d.view, &d.fields)
                    + layoutFaults(DocTable::Opers, o.view, &o.fields);
                // Goes over the tables once more through tableLayout, the three above included.
                // Only the view is checked here, hence the null fields.
                for (int t = 0; t < DocTableCount; ++t)
                    found += layoutFaults(tableAt(t), tableLayout(tableAt(t), c), nullptr);
                // Puts the model, country, edition and firmware in front of each fault, since the
                // fault itself names just the table and column. It is appended after the arg
                // calls, so a percent sign in it is not taken for a placeholder.
                for (const QString &f : found)
                    faults << QStringLiteral("%1 (country %2, edition %3, \"%4\"): ")
                                  .arg(row.modelName())
                                  .arg(countryCode(row.country))
                                  .arg(firm)
                                  .arg(QLatin1String(firmware))
                            + f;
            }
        }
    }
    // Duplicates go first, so the ten lines shown on failure are different faults; the same one
    // can turn up through both a chooser and tableLayout.
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QLatin1Char('\n'))));
}

// Runs the slots under a QCoreApplication, with no display. Code tested here must therefore not
// create widgets; editorForm can be tested because it describes an editor without building one.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"

// Each table's row sits at its own index and every table has one place in
// each all-table command: a slipped row would give a table another's
// columns, or drop it from "Read All" / "Program All".
void TestRules::tableRowsInOrder()
{
    // The sets hold table indexes, so a table listed twice in an order counts once.
    QSet<int> read, program;
    for (int i = 0; i < DocTableCount; ++i) {
        const TableSpec &facts = tableSpec(tableAt(i));
        // The entry found at index i must name the table whose index is i, which catches rows that
        // were swapped or inserted in the wrong place.
        QCOMPARE(tableIndex(facts.table), i);
        // The result column is the last one: a table of 5 columns has it at index 4. Adding a
        // column to a table means moving it along.
        QCOMPARE(facts.resultColumn, facts.columns - 1);
        read.insert(tableIndex(readAllOrder()[size_t(i)]));
        program.insert(tableIndex(programAllOrder()[size_t(i)]));
    }
    // DocTableCount entries were read from each order, so a full set means no table is repeated
    // and, with it, none is left out. For three tables, the order 0, 2, 2 would give a size of 2.
    QCOMPARE(read.size(), DocTableCount);
    QCOMPARE(program.size(), DocTableCount);
}
