/*
 * Answers read, program, delete and walk requests from rows held in memory. installItemTables
 * binds the commands to answer(), which picks the handler; a handler splits the request text
 * itself, then works on the rows through set, get, has and remove. Those four lock the mutex on
 * their own and it is not recursive, so a handler must not hold it when it calls them. A record is
 * a list of values by position, so the code that programs a table and the code that renders it
 * must agree on every index. The barcode index changes along with the articles, and m_walk carries
 * a walk's last key from one request to the next.
 */
#include "emulator/tables/itemtables.h"

#include "emulator/emulator.h"
#include "link/commands.h"

#include <algorithm>
#include <cctype>

namespace {

// Values of one article, in the order the device keeps them.
enum ArticleValue {
    // The constants are indexes into an article's Record; articles() fills them and
    // articleAnswer() reads them.
    ATax,
    APrice,
    ABuy,
    AName,
    ASecond,
    ABarcode,
    ANtin,
    ADept,
    AStock,
    AExcise,
    AFlag,
    AHs,
    AColumn9,
    AImage,
    AAdditionalTax,
    // Must stay last: its value, 15, is the length articles() gives a new record, so that each
    // index above exists.
    ArticleValues
};

// Cuts the text before the first separator off rest and returns it: "12,ab,c" cut at a comma gives
// "12" and leaves "ab,c". With no separator the whole text is returned and rest becomes empty, so
// further calls yield empty fields instead of failing.
QByteArray takeTo(QByteArray &rest, char separator)
{
    const int at = rest.indexOf(separator);
    const QByteArray field = at < 0 ? rest : rest.left(at);
    rest = at < 0 ? QByteArray() : rest.mid(at + 1);
    return field;
}

// A missing field reads as empty, so a request may leave out its trailing values.
QByteArray valueAt(const QList<QByteArray> &list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QByteArray();
}

// Tells whether the text is a whole number within 64 bits. Empty text and "1.5" are not, while
// "-1" is.
bool isNumber(const QByteArray &text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

// Countries 10 and 36 count only with a further condition, on the variant or on the identification
// text. The one caller, depts(), takes country 9 out again.
bool hasDeptFields9And10(const ItemTablesModel &m)
{
    const int c = m.layout.country;
    return c == 2 || c == 7 || c == 9 || c == 11 || (c == 10 && m.layout.variant == 7)
        || (c == 36 && m.id.contains("-RE"));
}

} // namespace

// Sorts "9" before "10" and both before "A1"; plain byte order would put "10" first. The map
// relies on this for finding rows as well as for the order of a walk, so it must remain a strict
// ordering.
bool ItemTables::KeyOrder::operator()(const QByteArray &a, const QByteArray &b) const
{
    bool na = false, nb = false;
    const qlonglong va = a.toLongLong(&na), vb = b.toLongLong(&nb);
    if (na != nb)
        return na;
    // Equal numbers written differently ("07", "7") keep their byte order.
    if (na && va != vb)
        return va < vb;
    // Reached by two non-numbers or by two equal numbers. Comparing the bytes keeps "07" and "7"
    // as separate rows.
    return a < b;
}

// Replaces the whole record or adds a new one. It does not look for a barcode held by another
// article; articles() does that before it calls here, while presets go in unchecked.
void ItemTables::set(Table t, const QByteArray &key, const Record &values)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (t == Articles) {
        // The index must be updated before the assignment below, which overwrites the old barcode
        // that has to be dropped from it.
        const auto it = m_rows[t].find(key);
        indexBarcode(key, it == m_rows[t].end() ? nullptr : &it->second, &values);
    }
    m_rows[t][key] = values;
}

bool ItemTables::has(Table t, const QByteArray &key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rows[t].count(key) != 0;
}

// Returns a copy, so a change takes effect only when it is passed back to set(). An unknown key
// gives an empty record, which handlers read with value() to get empty fields; has() tells the two
// cases apart.
ItemTables::Record ItemTables::get(Table t, const QByteArray &key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_rows[t].find(key);
    return it == m_rows[t].end() ? Record() : it->second;
}

// A copy of the keys in KeyOrder, taken at the time of the call.
QList<QByteArray> ItemTables::keys(Table t) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<QByteArray> k;
    k.reserve(int(m_rows[t].size()));
    for (const auto &row : m_rows[t])
        k.append(row.first);
    return k;
}

void ItemTables::remove(Table t, const QByteArray &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_rows[t].find(key);
    if (it == m_rows[t].end())
        return;
    // Done before the erase, because it reads the barcode out of the record that is about to go.
    if (t == Articles)
        indexBarcode(key, &it->second, nullptr);
    m_rows[t].erase(it);
}

namespace {
// An empty barcode, or "0", is none.
bool isBarcode(const QByteArray &b)
{
    return !b.isEmpty() && b != "0";
}
}

// The caller holds the mutex. A null before means a new article, a null after means a removal, and
// both are given when a record is replaced.
void ItemTables::indexBarcode(const QByteArray &key, const Record *before, const Record *after)
{
    if (before) {
        const QByteArray old = before->value(ABarcode);
        // The entry is dropped only while it still names this article. If set() gave articles 1
        // and 2 the barcode 555 in turn, the index names 2, and removing 1 must leave that entry
        // alone.
        if (isBarcode(old) && m_barcodes.value(old) == key)
            m_barcodes.remove(old);
    }
    if (after && isBarcode(after->value(ABarcode)))
        m_barcodes.insert(after->value(ABarcode), key);
}

// The walk's next record: one lookup in the ordered keys, so a walk of the
// whole list stays linear. A walk whose last key is gone ends.
QByteArray ItemTables::nextKey(Table t, const QByteArray &after, bool first) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Rows &rows = m_rows[t];
    // The first record is asked for without regard to the stored key, so a walk can be restarted
    // at any point.
    if (first)
        return rows.empty() ? QByteArray() : rows.begin()->first;
    auto it = rows.find(after);
    // The iterator moves on only if the key was found; the second test then catches the step past
    // the last row.
    if (it == rows.end() || ++it == rows.end())
        return QByteArray();
    return it->first;
}

// Routes one request by its command number. The three operator commands share a handler that needs
// the number to tell them apart, and the five simple tables share keyed().
EmulatorReply ItemTables::answer(const Emulator &emu, int command, const QByteArray &data)
{
    const bool variant9 = m_model.layout.variant == 9;
    switch (command) {
    case cmd::Articles: return m_model.currencies ? currencies(emu, data, false) : articles(emu, data);
    case cmd::Departments: return depts(emu, data);
    case cmd::ReadOperator:
    case cmd::OperatorName:
    case cmd::OperatorPassword: return opers(emu, command, data);
    // A digit after "P" marks a payment number, so on variant 9 "P1,Cash" goes to the payments and
    // "PABC" to the currency. The cast to uchar is needed because isdigit is undefined for
    // negative char values.
    case cmd::Payments:
        // A variant-9 device keeps its one currency here: "R" alone, "P" and a name.
        if (variant9 && (data == "R" || (data.startsWith('P') && data.size() > 1 && !isdigit(uchar(data.at(1))))))
            return currencies(emu, data, true);
        return payments(emu, data);
    case cmd::Buyers: return buyers(emu, data);
    case cmd::Stations: return keyed(emu, Stations, data, true);
    case cmd::Routes: return keyed(emu, Routes, data, true);
    case cmd::RoutePrices: return keyed(emu, RoutePrices, data, true);
    case cmd::Discounts: return keyed(emu, Discounts, data, true);
    case cmd::ParkingInfo: return keyed(emu, Parking, data, true);
    default: return deviceError(emu, EmulatedTableError::syntax);
    }
}

// Articles ---------------------------------------------------------------------

QByteArray ItemTables::articleAnswer(const QByteArray &key, const Record &a) const
{
    // The field order here must mirror the parsing in articles(). With none of the country cases
    // below, article 5 reads "P,5,0,A,1.00,0,0,TEA", a line feed, then "0,2,1,3": barcode,
    // department, a constant 1 and stock.
    const int country = m_model.layout.country;
    const int v = m_model.layout.variant;
    const bool wideKz = country == 11 && (v == 4 || v == 5 || v == 6);
    QByteArray d = "P," + key + ",0," + a.value(ATax) + ',' + a.value(APrice) + ',';
    if (wideKz)
        d += a.value(ABuy) + ',';
    // The zeros stand in for fields that are not stored. Country 11 gets four, countries 7 and 2
    // get two plus two, and the others two.
    if (country == 11)
        d += "0,0,0,0,";
    else
        d += "0,0,";
    if (country == 7 || country == 2)
        d += "0,0,";
    d += a.value(AName) + '\n';
    if (country == 11 && (v == 3 || v == 4))
        d += a.value(ASecond) + '\n';
    d += a.value(ABarcode) + ',';
    // Country 4 leaves early because its tail runs in another order, with the department last.
    if (country == 4)
        return d + "1," + a.value(AStock) + ',' + a.value(AColumn9) + ',' + a.value(ADept);
    if (country == 11 && (v == 3 || v == 4))
        d += a.value(ANtin) + ',';
    d += a.value(ADept) + ",1," + a.value(AStock);
    if (country == 3)
        d += ',' + a.value(AHs);
    if (country == 11) {
        d += ',' + a.value(AExcise);
        // An empty flag is left out together with its comma, so the answer is one field shorter.
        if (!a.value(AFlag).isEmpty())
            d += ',' + a.value(AFlag);
    }
    if (country == 9) {
        if (m_model.firm == 1 || v == 8)
            d += ',' + a.value(AColumn9);
        if (v == 8 || v == 9)
            d += ',' + a.value(AAdditionalTax);
    }
    return d;
}

// Serves the walk, read, delete, change and program requests. A read or walk that finds nothing
// gets the ordinary answer "F", while deleting or changing an unknown article is a device error.
EmulatorReply ItemTables::articles(const Emulator &emu, const QByteArray &data)
{
    const int country = m_model.layout.country;
    const int v = m_model.layout.variant;
    if (data == "F0" || data == "N") {
        const QByteArray key = nextKey(Articles, m_walk[Articles], data == "F0");
        // Stored before the answer is built, so that the next "N" continues from this article. At
        // the end the stored key is empty.
        m_walk[Articles] = key;
        if (key.isEmpty())
            return answered("F");
        return answered(articleAnswer(key, get(Articles, key)));
    }
    const char op = data.isEmpty() ? 0 : data.at(0);
    if (op == 'R') {
        const QByteArray key = data.mid(1);
        return answered(has(Articles, key) ? articleAnswer(key, get(Articles, key)) : QByteArray("F"));
    }
    if (op == 'D') {
        if (!has(Articles, data.mid(1)))
            return deviceError(emu, EmulatedTableError::noRecord);
        remove(Articles, data.mid(1));
        return answered("P");
    }
    if (op == 'C') {
        QByteArray rest = data.mid(1);
        const QByteArray key = takeTo(rest, ',');
        if (!has(Articles, key))
            return deviceError(emu, EmulatedTableError::noRecord);
        Record a = get(Articles, key);
        bool number = false;
        // The conversion serves only as a test of the text: "C5,2.50" changes the price of article
        // 5, and "C5,tea.bmp" its image. The value is stored as it was sent.
        rest.toDouble(&number);
        a[number ? APrice : AImage] = rest;
        set(Articles, key, a);
        return answered("P");
    }
    // The shortest request that goes on has "P", the one-byte tax group and one byte of key.
    if (op != 'P' || data.size() < 3)
        return deviceError(emu, EmulatedTableError::syntax);
    Record a;
    // operator[] does not grow a QList, so each slot has to exist before the assignments below.
    for (int i = 0; i < ArticleValues; ++i)
        a.append(QByteArray());
    // The tax group follows "P" with no comma after it. Outside the special countries
    // "PA12,1.50,Tea", a line feed and "555,2,1,7" gives tax A, key 12, price 1.50, name Tea,
    // barcode 555, department 2 and stock 7.
    a[ATax] = data.mid(1, 1);
    QByteArray rest = data.mid(2);
    const QByteArray key = takeTo(rest, ',');
    if (!isNumber(key))
        return deviceError(emu, EmulatedTableError::syntax);
    a[APrice] = takeTo(rest, ',');
    // The same condition as wideKz in articleAnswer(); change both together, or the fields after
    // the price shift.
    if (country == 11 && (v == 4 || v == 5 || v == 6))
        a[ABuy] = takeTo(rest, ',');
    a[AName] = takeTo(rest, '\n');
    if (country == 11 && (v == 3 || v == 4))
        a[ASecond] = takeTo(rest, '\n');
    const QList<QByteArray> parts = rest.isEmpty() ? QList<QByteArray>() : rest.split(',');
    a[ABarcode] = valueAt(parts, 0);
    // The field at index 1 is skipped here, and the one at 2 + n in the other branch;
    // articleAnswer() writes a constant 1 in its place.
    if (country == 4) {
        a[AStock] = valueAt(parts, 2);
        a[AColumn9] = valueAt(parts, 3);
        a[ADept] = valueAt(parts, 4);
    } else {
        // Variants 3 and 4 have one more field after the barcode, so n moves the later ones along:
        // the department from index 1 to 2, the stock from 3 to 4.
        const int n = country == 11 && (v == 3 || v == 4) ? 1 : 0;
        if (n)
            a[ANtin] = valueAt(parts, 1);
        a[ADept] = valueAt(parts, 1 + n);
        a[AStock] = valueAt(parts, 3 + n);
        if (country == 3)
            a[AHs] = valueAt(parts, 4);
        if (country == 9) {
            a[AColumn9] = valueAt(parts, 4);
            a[AAdditionalTax] = valueAt(parts, 5);
        }
        if (country == 11) {
            a[AExcise] = valueAt(parts, 4 + n);
            a[AFlag] = valueAt(parts, 5 + n);
        }
    }
    {
        // The lock has its own block because set() below takes the same mutex. An article may keep
        // its own barcode when it is programmed again; only a holder with another key is refused.
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto holder = m_barcodes.constFind(a[ABarcode]);
        if (isBarcode(a[ABarcode]) && holder != m_barcodes.constEnd() && holder.value() != key)
            return deviceError(emu, EmulatedTableError::duplicateBarcode);
    }
    set(Articles, key, a);
    return answered("P");
}

// Currencies -------------------------------------------------------------------

EmulatorReply ItemTables::currencies(const Emulator &emu, const QByteArray &data, bool variant9)
{
    const char op = data.isEmpty() ? 0 : data.at(0);
    // The single currency lives under the fixed key "0" as plain text, without number or rate
    // fields.
    if (variant9) {
        if (op == 'R')
            return answered(get(Currencies, "0").value(0));
        set(Currencies, "0", {data.mid(1)});
        return answered(QByteArray());
    }
    if (op == 'R') {
        const Record c = get(Currencies, data.mid(1));
        // An unknown currency reads as an empty answer, whereas deleting one is an error.
        if (c.isEmpty())
            return answered(QByteArray());
        // The device answers every field, 0 for those never programmed.
        QByteArray rest = c.value(0);
        // The record is a single text, taken apart only for reading. With "ABC", a TAB and "1,2"
        // stored, "R3" answers "3,ABC", a TAB and "1,2,0,0,0".
        const QByteArray abbreviation = takeTo(rest, '\t');
        QList<QByteArray> values = rest.isEmpty() ? QList<QByteArray>() : rest.split(',');
        while (values.size() < 5)
            values.append("0");
        return answered(data.mid(1) + ',' + abbreviation + '\t' + values.join(','));
    }
    if (op == 'D') {
        if (!has(Currencies, data.mid(1)))
            return deviceError(emu, EmulatedTableError::noRecord);
        remove(Currencies, data.mid(1));
        return answered(QByteArray());
    }
    if (op != 'P')
        return deviceError(emu, EmulatedTableError::syntax);
    // Everything after the first comma is kept as one value, unchecked; the padding is left to the
    // read above.
    QByteArray rest = data.mid(1);
    const QByteArray key = takeTo(rest, ',');
    if (!isNumber(key))
        return deviceError(emu, EmulatedTableError::syntax);
    set(Currencies, key, {rest});
    return answered(QByteArray());
}

// Departments --------------------------------------------------------------------

EmulatorReply ItemTables::depts(const Emulator &emu, const QByteArray &data)
{
    const char op = data.isEmpty() ? 0 : data.at(0);
    if (op == 'R') {
        const QByteArray key = data.mid(1);
        if (!has(Depts, key))
            return answered("F");
        const Record d = get(Depts, key);
        // name, tax, price, then the tail the device was programmed with
        if (m_model.layout.country == 4)
            return answered("P," + key + '\n' + d.value(1) + '\n' + d.value(2) + ",0,0,0,0");
        QByteArray a = "P," + key + ',' + d.value(0) + '\n' + d.value(1) + ',' + d.value(2) + ",0,0,0,0";
        // These models have two more constant fields before the programmed tail. Country 9 is
        // excluded although the helper accepts it.
        if (hasDeptFields9And10(m_model) && m_model.layout.country != 9)
            a += ",0,0";
        // Values from index 3 on come back in the order they were programmed, behind the constant
        // zeros.
        for (int i = 3; i < d.size(); ++i)
            a += ',' + d.at(i);
        return answered(a);
    }
    if (op != 'P')
        return deviceError(emu, EmulatedTableError::syntax);
    QByteArray rest = data.mid(1);
    const QByteArray key = takeTo(rest, ',');
    if (!isNumber(key))
        return deviceError(emu, EmulatedTableError::syntax);
    // Name, tax and price take indexes 0 to 2 and the tail follows. "P3,Food", a line feed and
    // "A,0.00,7" is stored as Food, A, 0.00, 7.
    Record d;
    d << takeTo(rest, '\n') << takeTo(rest, ',');
    // An absent price is stored as an empty value, so a programmed record has at least three.
    d << (rest.isEmpty() ? QList<QByteArray>{QByteArray()} : rest.split(','));
    set(Depts, key, d);
    return answered("P");
}

// Operators ----------------------------------------------------------------------

EmulatorReply ItemTables::opers(const Emulator &emu, int command, const QByteArray &data)
{
    const int country = m_model.layout.country;
    // The whole data is the operator's key here. An operator never programmed still gets an
    // answer, with an empty name.
    if (command == cmd::ReadOperator) {
        const Record o = get(Opers, data); // name, password, extra
        const QByteArray name = o.value(0);
        const QByteArray extra = o.value(2);
        // This model's answer has fixed extra columns, so an empty extra is sent as "0,0,0" to
        // keep their number.
        if (country == 6 && m_model.layout.variant == 1 && m_model.layout.modelType != 11)
            return answered("0,0,0,0,0," + name + '\t' + (extra.isEmpty() ? "0,0,0" : extra) + ",0,0,0");
        if (country == 4)
            return answered("0,0,0,0,0,0," + name);
        if (country == 31)
            return answered("0,0,0,0,0," + name + '\t' + extra + '\t');
        return answered("0,0,0,0,0," + name);
    }
    QByteArray rest = data;
    const QByteArray key = takeTo(rest, ',');
    const QByteArray password = takeTo(rest, ',');
    Record o = get(Opers, key);
    // Gives a new operator its three slots, which the checks and assignments below index directly.
    while (o.size() < 3)
        o.append(QByteArray());
    if (!isNumber(key))
        return deviceError(emu, EmulatedTableError::syntax);
    // An operator without a stored password accepts whatever was sent; otherwise the text must
    // match exactly. A refusal leaves the record as it was.
    if (!o.at(1).isEmpty() && o.at(1) != password)
        return wrongPassword(emu);
    if (command == cmd::OperatorName) {
        o[0] = takeTo(rest, '\t');
        o[2] = rest;
        // The password sent with the first name becomes the stored one: "1,0000,Ann" on an empty
        // row sets both.
        if (o.at(1).isEmpty())
            o[1] = password;
    } else {
        // The third field is the new password, so "1,0000,1234" replaces 0000 with 1234. An empty
        // one puts the operator back to having none.
        o[1] = rest;
    }
    set(Opers, key, o);
    return answered(QByteArray());
}

// Payments -----------------------------------------------------------------------

EmulatorReply ItemTables::payments(const Emulator &emu, const QByteArray &data)
{
    const char op = data.isEmpty() ? 0 : data.at(0);
    const int country = m_model.layout.country;
    if (op == 'R') {
        const QByteArray key = data.mid(1);
        // An unknown payment is no error: its number is answered with an empty name and value.
        const Record p = get(Payments, key); // name, then the TAB-separated values
        // Devices without a rate answer it too; their layouts stop at the TAB.
        QByteArray a = key + ',' + p.value(0) + '\t' + p.value(1);
        // Here a third value follows, and "0" takes its place when it is empty, so that the field
        // is present.
        if (country == 6 && m_model.firm != 3)
            a += '\t' + (p.value(2).isEmpty() ? QByteArray("0") : p.value(2));
        return answered(a);
    }
    if (op != 'P')
        return deviceError(emu, EmulatedTableError::syntax);
    QByteArray rest = data.mid(1);
    const QByteArray key = takeTo(rest, ',');
    if (!isNumber(key))
        return deviceError(emu, EmulatedTableError::syntax);
    set(Payments, key, rest.split('\t'));
    return answered(QByteArray());
}

// Buyers -------------------------------------------------------------------------

EmulatorReply ItemTables::buyers(const Emulator &emu, const QByteArray &data)
{
    const char op = data.isEmpty() ? 0 : data.at(0);
    // Puts the key and all stored values in one TAB-separated line, for the walk as well as the
    // direct read.
    const auto render = [&](const QByteArray &key) {
        const Record b = get(Buyers, key);
        QByteArray a = (m_model.layout.country == 6 ? "P" : "") + key;
        for (const QByteArray &v : b)
            a += '\t' + v;
        return answered(a);
    };
    // Buyers start their walk with "F", where articles use "F0"; the stored key works the same
    // way.
    if (data == "F" || data == "N") {
        const QByteArray key = nextKey(Buyers, m_walk[Buyers], data == "F");
        m_walk[Buyers] = key;
        return key.isEmpty() ? answered("F") : render(key);
    }
    // For "R" and "D" this is the key alone; for "P" it still has the values behind it, which are
    // split off below.
    const QByteArray key = data.mid(1);
    if (op == 'R')
        return has(Buyers, key) ? render(key) : answered("F");
    if (op == 'D') {
        if (!has(Buyers, key))
            return deviceError(emu, EmulatedTableError::noRecord);
        remove(Buyers, key);
        return answered(QByteArray());
    }
    if (op != 'P' || key.isEmpty())
        return deviceError(emu, EmulatedTableError::syntax);
    // The first field becomes the key and is taken out of the values, since render() writes the
    // key separately.
    QList<QByteArray> values = key.split('\t');
    const QByteArray tin = values.takeFirst();
    set(Buyers, tin, values);
    return answered("P");
}

// Stations, routes, route prices, discounts, parking -----------------------------

EmulatorReply ItemTables::keyed(const Emulator &emu, Table t, const QByteArray &data, bool answerP)
{
    const char op = data.isEmpty() ? 0 : data.at(0);
    QByteArray rest = data.mid(1);
    // Must come before the general delete, which would take "A" for a key. It empties the whole
    // table and succeeds even if there was nothing in it.
    if (data == "DA" && (t == Stations || t == Routes)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rows[t].clear();
        return answered(QByteArray());
    }
    // Route prices are keyed by route, from and to station; the others by number.
    QByteArray key;
    // "P1,2,3,4.50" gives the key "1,2,3" and the value "4.50". Missing parts become empty, so the
    // key has its two commas in any case.
    if (t == RoutePrices) {
        const QList<QByteArray> p = rest.split(',');
        key = valueAt(p, 0) + ',' + valueAt(p, 1) + ',' + valueAt(p, 2);
        rest = p.mid(3).join(',');
    } else {
        key = takeTo(rest, ',');
    }
    // Both lookups lock and unlock by themselves, so no lock is held when remove() or set() is
    // called below.
    const bool known = has(t, key);
    const Record r = get(t, key);
    // What a missing record reads as depends on the table: an error for stations and discounts, a
    // fixed default for the rest.
    if (op == 'R') {
        switch (t) {
        case Stations: return known ? answered(key + ',' + r.value(0)) : deviceError(emu, EmulatedTableError::noRecord);
        case Routes: return answered(known ? r.value(0) : QByteArray("0"));
        case RoutePrices: return answered(known ? r.value(0) : QByteArray("42949672,95"));
        case Discounts: return known ? answered(r.value(0)) : deviceError(emu, EmulatedTableError::noRecord);
        default: // parking
            return answered("P" + key + ',' + (known ? r.value(0) : QByteArray(",,")));
        }
    }
    if (op == 'D') {
        if (!known)
            return deviceError(emu, EmulatedTableError::noRecord);
        remove(t, key);
        return answered(t == Parking ? QByteArray("P") : QByteArray());
    }
    // Only the first part of the key is checked. For a route price that is the route; for the
    // others it is the whole key.
    if (op != 'P' || !isNumber(key.split(',').first()))
        return deviceError(emu, EmulatedTableError::syntax);
    // Parking keeps price, minutes, department and name in the order it answers them.
    set(t, key, {rest});
    return answered(answerP ? QByteArray("P") : QByteArray());
}

// The handlers share ownership of the tables, which therefore live as long as either the handlers
// or the caller's pointer. The emulator is held by plain pointer, and the command by value,
// because one handler is made for each.
std::shared_ptr<ItemTables> installItemTables(Emulator &emu, const ItemTablesModel &model)
{
    auto tables = std::make_shared<ItemTables>(model);
    applyTableLayout(emu, model.layout);
    Emulator *device = &emu;
    for (int command :
         {cmd::Articles, cmd::Departments, cmd::ReadOperator, cmd::OperatorName, cmd::OperatorPassword, cmd::Payments,
          cmd::Buyers, cmd::Stations, cmd::Routes, cmd::RoutePrices, cmd::Discounts, cmd::ParkingInfo})
        emu.setHandler(command, [tables, device, command](const QByteArray &data) {
            return tables->answer(*device, command, data);
        });
    return tables;
}
