/*
 * Chooses the form of a cell's editor and decides which text a finished edit stores. editorForm
 * maps an EditorKind to a LineRule, or to a ComboRule with its item source; each rule gets its
 * validator when it is made, and commit walks the candidate texts in order until one passes. The
 * payment-tag, price-type and currency lists also serve as lookup tables in which an entry's
 * position is the number looked up, so reordering them changes what the text functions return as
 * well as what is offered.
 */
#include "document/editors/cellrules.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLocale>
#include <QRegularExpressionValidator>

namespace doc {

namespace {

// Numbers go to the device with "." whatever the user's locale.
template <class V> std::shared_ptr<V> numberValidator()
{
    // Held by shared pointer because a QValidator cannot be copied while the rules are passed by
    // value. Copies of a rule share one validator, so set it up fully before the rule is handed
    // out.
    auto v = std::make_shared<V>();
    QLocale c = QLocale::c();
    // The C locale's group separator is the comma; rejecting it keeps "1,000" from passing as one
    // thousand.
    c.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    v->setLocale(c);
    return v;
}

// QRegularExpressionValidator matches against the whole text, so a pattern such as "[0-9]+"
// refuses "12a" even without anchors.
std::shared_ptr<QValidator> patternValidator(const QString &pattern)
{
    return std::make_shared<QRegularExpressionValidator>(QRegularExpression(pattern));
}

bool acceptable(QValidator::State s)
{
    return s == QValidator::Acceptable;
}
// Also lets through Intermediate, the state of a text that could still grow into a match, which
// includes the empty text under a pattern.
bool notInvalid(QValidator::State s)
{
    return s != QValidator::Invalid;
}

// Takes the text by value because validate() wants a changeable string. Without a validator
// everything is acceptable.
QValidator::State run(const QValidator *v, QString text)
{
    if (!v)
        return QValidator::Acceptable;
    int pos = 0;
    return v->validate(text, pos);
}

// Replaces every comma, so "12,50" becomes "12.50", while "1,234,5" becomes "1.234.5" and is then
// refused as a number.
QString commaToDot(QString t)
{
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

} // namespace

LineRule LineRule::intRange(int bottom, int top)
{
    LineRule r;
    r.m_kind = Int;
    auto v = numberValidator<QIntValidator>();
    // Equal bounds, such as the 0 and 0 that cellEditor() defaults to, mean no limits: the
    // validator keeps its full int range.
    if (bottom != top)
        v->setRange(bottom, top);
    r.m_validator = v;
    return r;
}

LineRule LineRule::longLongRange(qint64 bottom, qint64 top)
{
    LineRule r;
    r.m_kind = LongLong;
    // QIntValidator stops at int, so the wider range is checked as a double with no decimals. A
    // double holds whole numbers exactly up to 2^53; bounds beyond that may be rounded.
    auto v = numberValidator<QDoubleValidator>();
    if (bottom != top)
        v->setRange(double(bottom), double(top), 0);
    r.m_validator = v;
    return r;
}

LineRule LineRule::doubleRange(double bottom, double top, int decimals)
{
    LineRule r;
    r.m_kind = Double;
    auto v = numberValidator<QDoubleValidator>();
    if (bottom != top)
        v->setRange(bottom, top, decimals);
    r.m_validator = v;
    return r;
}

LineRule LineRule::digits()
{
    LineRule r;
    r.m_kind = Digits;
    r.m_validator = patternValidator(QStringLiteral("[0-9]+"));
    return r;
}

// A maxLength of 0 or less cuts nothing, and an empty pattern leaves the rule without a validator,
// so any text passes.
LineRule LineRule::string(int maxLength, const QString &pattern)
{
    LineRule r;
    r.m_kind = String;
    r.m_maxLength = maxLength;
    if (!pattern.isEmpty())
        r.m_validator = patternValidator(pattern);
    return r;
}

LineRule LineRule::upperText()
{
    LineRule r;
    r.m_kind = UpperText;
    // Capital Latin letters, digits, blanks, the listed signs and the Polish capitals.
    r.m_validator = patternValidator(QStringLiteral("[A-Z,\\d,.,',',/,\\\\,\\x{0104},\\x{0106},\\x{0118},\\x{0141},"
                                                    "\\x{00D3},\\x{0143},\\x{015A},\\x{0179},\\x{017B},\\s]+"));
    return r;
}

LineRule LineRule::tin(Kind kind)
{
    LineRule r;
    r.m_kind = kind;
    switch (kind) {
    // The whole text has to match one of the two branches: exactly 11 or exactly 12 digits.
    case TinLV: r.m_validator = patternValidator(QStringLiteral("^[0-9]{11}|[0-9]{12}$")); break;
    case TinSI: r.m_validator = patternValidator(QStringLiteral("^[a-zA-Z0-9]{8}|[a-zA-Z0-9]{10}$")); break;
    case TinKE: r.m_validator = patternValidator(QStringLiteral("^[A-P]{1,1}[0-9]{9}[A-Z]{1,1}$")); break;
    default:
        // Any kind other than the three above becomes TinTZ, so the rule returned here always has
        // the two undo steps of a tax number.
        r.m_kind = TinTZ;
        r.m_validator = patternValidator(QStringLiteral("^[a-zA-Z0-9]{9,24}$"));
        break;
    }
    return r;
}

int LineRule::undoSteps() const
{
    // Relies on the order of LineRule::Kind: the tax number kinds must stay together at its end,
    // and a kind added after TinLV also gets two steps.
    return m_kind >= TinLV ? 2 : 1;
}

QValidator::State LineRule::check(const QString &text) const
{
    return run(m_validator.get(), text);
}

// For an Int rule of 1 to 99 opened on "5", the candidates "200" and "5" give "5": the first is
// out of range and the second passes. If the old text fails too, the result is the empty text.
QString LineRule::commit(const QString &original, const QStringList &given) const
{
    QStringList candidates = given;
    // The cut comes before the comparison below, so with a maxLength of 3, "abcd" typed over "abc"
    // counts as unchanged.
    if (m_maxLength > 0)
        for (QString &c : candidates)
            c.truncate(m_maxLength);
    if (candidates.isEmpty() || candidates.first() == original)
        return original;
    // The limit is inclusive because step 0 is the editor's own text: one undo step means at most
    // two candidates are tested.
    for (int step = 0; step < candidates.size() && step <= undoSteps(); ++step) {
        QString text = candidates.at(step);
        // Only the typed text has its commas turned into dots; a text reached by undoing is tested
        // as it stands.
        if (m_kind == Double && step == 0)
            text = commaToDot(text);
        const QValidator::State s = check(text);
        // The loose kinds also store unfinished matches: under the pattern "[0-9]{4}" a String
        // cell takes "12". A Digits cell can be emptied this way, whereas clearing an Int field
        // fails the strict test and brings back the undone text if that passes.
        const bool loose = m_kind == String || m_kind == UpperText || (m_kind == Digits && step == 0);
        if (loose ? notInvalid(s) : acceptable(s))
            return text;
    }
    return QString();
}

// ListOnly gets no validator; commit tests that kind against the items alone, since run() without
// a validator would accept everything.
ComboRule::ComboRule(Kind kind, int bottom, int top) : m_kind(kind)
{
    if (kind == Packing || kind == Department) {
        auto v = numberValidator<QIntValidator>();
        if (bottom != top)
            v->setRange(bottom, top);
        m_validator = v;
    } else if (kind == TaxValue) {
        m_validator = numberValidator<QDoubleValidator>();
    } else if (kind == VatNoSI) {
        m_validator = patternValidator(QStringLiteral("^\\d{8,8}$"));
    }
}

QString ComboRule::commit(const QStringList &items, const QString &original, const QStringList &candidates) const
{
    // This comes before any test, so an unchanged text survives even when it is neither an item
    // nor a valid number.
    if (candidates.isEmpty() || candidates.first() == original)
        return original;
    for (int step = 0; step < candidates.size() && step <= undoSteps(); ++step) {
        const QString &text = candidates.at(step);
        const bool isItem = items.contains(text);
        // An item the cell held stays over a refused text, whatever the
        // numbers the rule also takes ("Not Used", "Free Value", "Inactive", "-").
        if (step > 0 && isItem)
            return text;
        switch (m_kind) {
        case ListOnly:
            if (isItem)
                return text;
            break;
        // At step 0 the list is only a suggestion for packings: the number check alone decides, so
        // a number in range passes without being an item.
        case Packing:
            if (acceptable(run(m_validator.get(), text)))
                return text;
            break;
        case TaxValue:
            // A typed "20,5" is stored as "20.5". Items are compared first and returned unchanged,
            // so a translated "Not Used" never reaches the comma replacement.
            if (step == 0) {
                if (isItem)
                    return text;
                if (acceptable(run(m_validator.get(), commaToDot(text))))
                    return commaToDot(text);
            } else if (acceptable(run(m_validator.get(), text))) {
                return text;
            }
            break;
        case Department:
            if ((step == 0 && isItem) || acceptable(run(m_validator.get(), text)))
                return text;
            break;
        case VatNoSI:
            if ((step == 0 && isItem) || acceptable(run(m_validator.get(), text)))
                return text;
            break;
        }
    }
    return QString();
}

// The kind alone selects the form; the other fields of the CellEditor only set its limits and
// items. None and ClearRow leave the shape at None.
EditorForm editorForm(const CellEditor &e)
{
    using K = EditorKind;
    EditorForm f;
    const auto line = [&f](LineRule rule) {
        f.shape = EditorForm::Line;
        f.line = std::move(rule);
        return f;
    };
    const auto combo = [&f](ComboRule rule, std::function<QStringList()> items, int visibleItems,
                            EditorForm::Items from = EditorForm::Own) {
        f.shape = EditorForm::Combo;
        f.combo = std::move(rule);
        f.items = std::move(items);
        f.itemsFrom = from;
        f.visibleItems = visibleItems;
        return f;
    };
    // Items made with the editor; the translated tag lists follow the language.
    const auto fixed = [](QStringList items) { return [items] { return items; }; };
    // The int rules take these narrowed bounds; LongLong below must use e.low and e.high directly
    // to keep values beyond int.
    const int low = int(e.low), high = int(e.high);
    switch (e.kind) {
    case K::Int: return line(LineRule::intRange(low, high));
    case K::LongLong: return line(LineRule::longLongRange(e.low, e.high));
    case K::Double: return line(LineRule::doubleRange(0, 0, e.decimals));
    case K::Digit: return line(LineRule::digits());
    case K::String: return line(LineRule::string(e.maxLength, e.pattern));
    case K::TinLV: return line(LineRule::tin(LineRule::TinLV));
    case K::TinSI: return line(LineRule::tin(LineRule::TinSI));
    case K::TinKE: return line(LineRule::tin(LineRule::TinKE));
    case K::VatNoSI: return combo(ComboRule(ComboRule::VatNoSI), fixed({QStringLiteral("-")}), 0);
    case K::TaxValue: return combo(ComboRule(ComboRule::TaxValue), fixed(taxValueItems(e.flag)), 0);
    case K::TagNap:
        return combo(
            ComboRule(), [] { return paymentTagItems(); }, 11);
    case K::TagPriceType:
        return combo(
            ComboRule(), [] { return priceTypeItems(); }, 11);
    case K::CurrencyBase: return combo(ComboRule(), fixed(currencyBaseItems()), 11);
    // The empty items function is deliberate for the label kinds: itemsFrom tells the delegate's
    // maker which list of the view to read instead.
    case K::TagMeasure: return combo(ComboRule(), {}, 11, EditorForm::UnitLabels);
    case K::TagAdditionalTax: return combo(ComboRule(), {}, 11, EditorForm::AdditionalTaxLabels);
    case K::TagPaymentType: return combo(ComboRule(), {}, 11, EditorForm::PaymentLabels);
    case K::TagStation: return combo(ComboRule(), {}, 11, EditorForm::StationLabels);
    // With equal bounds there is no list to offer, yet the rule then takes any int. Packing does
    // the same but offers "1".
    case K::Department:
        return combo(ComboRule(ComboRule::Department, low, high),
                     fixed(low != high ? departmentItems(low, high) : QStringList()), 0);
    case K::Packing:
        return combo(ComboRule(ComboRule::Packing, low, high),
                     fixed(low != high ? numberItems(low, high) : QStringList{QStringLiteral("1")}), 0);
    case K::Tax:
        // Its own labels where its owner gives them, else the tax letters of the model in force.
        if (!e.items.isEmpty())
            return combo(ComboRule(), fixed(e.items), 0);
        return combo(ComboRule(), {}, 0, EditorForm::TaxLetters);
    case K::Image: f.shape = EditorForm::Picture; break;
    case K::None:
    case K::ClearRow: break;
    }
    return f;
}

QStringList paymentTagItems()
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("TagNapDelegate", "CACHE"),
                                        QT_TRANSLATE_NOOP("TagNapDelegate", "CHEQUE"),
                                        QT_TRANSLATE_NOOP("TagNapDelegate", "coupon"),
                                        QT_TRANSLATE_NOOP("TagNapDelegate", "on external coupons"),
                                        QT_TRANSLATE_NOOP("TagNapDelegate", "on wrapping"),
                                        QT_TRANSLATE_NOOP("TagNapDelegate", "internal service"),
                                        QT_TRANSLATE_NOOP("TagNapDelegate", "by damage"),
                                        QT_TRANSLATE_NOOP("TagNapDelegate", "on credit / debit cards"),
                                        QT_TRANSLATE_NOOP("TagNapDelegate", "on bank transfers"),
                                        QT_TRANSLATE_NOOP("TagNapDelegate", "NHIF"),
                                        QT_TRANSLATE_NOOP("TagNapDelegate", "reserved 2")};
    QStringList l;
    // The extra blank for 0 to 9 keeps the dashes in one column: "9   - " and "10  - " are equally
    // long. parsePaymentTagNumber searches for these exact separators, so change both together.
    // The name is appended after arg(), so a percent sign in a translation stays untouched.
    for (int n = 0; n <= 10; ++n)
        l << (n < 10 ? QStringLiteral("%1   - ") : QStringLiteral("%1  - ")).arg(n)
                + QCoreApplication::translate("TagNapDelegate", names[n]);
    return l;
}

QStringList priceTypeItems()
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("TagPriceTypeDelegate", "default"), QT_TRANSLATE_NOOP("TagPriceTypeDelegate", "fixed"),
        QT_TRANSLATE_NOOP("TagPriceTypeDelegate", "minimum"), QT_TRANSLATE_NOOP("TagPriceTypeDelegate", "maximum")};
    QStringList l;
    for (int n = 0; n < 4; ++n)
        l << QStringLiteral("%1 - ").arg(n) + QCoreApplication::translate("TagPriceTypeDelegate", names[n]);
    return l;
}

QStringList currencyBaseItems()
{
    return {"0", "1", "10", "100", "1000"};
}

QStringList taxValueItems(bool freeValue)
{
    QStringList l{QCoreApplication::translate("TaxValueDelegate", "Not Used")};
    if (freeValue)
        l << QCoreApplication::translate("TaxValueDelegate", "Free Value");
    return l;
}

QStringList numberItems(int bottom, int top)
{
    QStringList l;
    // A top below bottom gives an empty list.
    for (int n = bottom; n <= top; ++n)
        l << QString::number(n);
    return l;
}

QStringList departmentItems(int bottom, int top)
{
    QStringList l = numberItems(bottom, top);
    // Entry i holds bottom + i, so 0 sits at -bottom: for -2 to 5 that is index 2. The test keeps
    // the index inside the list when the range does not include 0.
    if (bottom <= 0 && top >= 0)
        l[-bottom] = QCoreApplication::translate("DepartmentDelegate", "Inactive");
    return l;
}

namespace {
// Text that is not a number converts to 0 and so gives the first entry; a number outside the list
// gives an empty text.
QString byIndex(const QStringList &items, const QString &number)
{
    const int n = number.trimmed().toInt();
    return n >= 0 && n < items.size() ? items.at(n) : QString();
}
} // namespace

QString paymentTagText(const QString &number)
{
    return byIndex(paymentTagItems(), number);
}
QString priceTypeText(const QString &number)
{
    return byIndex(priceTypeItems(), number);
}
// The argument is a position, not an amount: "3" gives "100".
QString currencyBaseText(const QString &index)
{
    return byIndex(currencyBaseItems(), index);
}

QString labelForNumber(const QStringList &labels, const QString &number)
{
    const int n = number.trimmed().toInt(); // not a number: 0
    // The separator belongs to the prefix, so 1 finds "1 - " but not "11 - ". Going through int
    // also drops blanks and leading zeros: " 03 " looks for "3 - ".
    const QString prefix = QString::number(n) + QStringLiteral(" - ");
    for (const QString &l : labels)
        if (l.startsWith(prefix))
            return l;
    return QString();
}

// "10  - reserved 2" lacks the three-blank separator, is split at the two-blank one and gives 10.
// An item with neither gives -1, which no entry of the list uses.
int parsePaymentTagNumber(const QString &item)
{
    int at = item.indexOf(QLatin1String("   - "));
    if (at < 0)
        at = item.indexOf(QLatin1String("  - "));
    if (at < 0)
        return -1;
    return item.left(at).toInt();
}

} // namespace doc
