/*
 * Translates articles between table rows and the device's text protocol, and runs the article
 * commands. Reading sends a request, cuts the answer into numbered fields by the country's layout
 * and fills a row from them. Programming goes the other way: row to ArticleValues, an optional
 * catalogue lookup, then the data string. Each layout must put the same value under the same field
 * number that its column list expects. The DeviceKey column ties the two directions together: it
 * records the number the device holds an article under, so a renumbered row can still address the
 * old record.
 */
#include "tables/articlecodecs.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "document/editors/cellrules.h"
#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/fieldcutter.h"

#include <QCoreApplication>

namespace tbl {

ProductCatalogue::~ProductCatalogue() = default;

// Each lookup fails with the same text; info is left untouched, and error may be null.
bool UnavailableCatalogue::lookup(const QString &, int, bool, ProductInfo *, QString *error)
{
    if (error)
        *error = QCoreApplication::translate("MainWindow", "Product catalogue not available");
    return false;
}

namespace {

namespace A = doc::ArticleCol;

// Layout KZ: the name, an optional second text, the fixed fields and a tail
// of one to three fields.
bool splitKazakh(const doc::ArticleLayout &l, FieldCutter &cut)
{
    const bool wide = l.wideKazakhSplit;
    const bool ntin = l.secondTexts;
    if (!cut.run(5, wide ? ",,,,," : ",,,,"))
        return false;
    // s is the field number of the name and moves on with each optional part. Wide with second
    // texts: name 10, second text 11, fixed fields 12 to 15, tail from 16. Neither: name 9, fixed
    // fields 10 to 12, tail from 13.
    int s = wide ? 10 : 9;
    if (!cut.take(s++, Lf))
        return false;
    if (ntin) {
        if (!cut.take(s++, Lf))
            return false;
    }
    if (!cut.take(s++, ','))
        return false;
    if (ntin && !cut.take(s++, ','))
        return false;
    if (!cut.take(s, ',') || !cut.take(s + 1, ','))
        return false;
    // With no comma left, the tail is one field, s + 2. One comma gives two fields, and with two
    // or more the last field, s + 4, takes everything that remains.
    if (!cut.follows(',')) {
        cut.rest(s + 2);
        return true;
    }
    cut.take(s + 2, ',');
    if (cut.follows(',')) {
        cut.take(s + 3, ',');
        cut.rest(s + 4);
    } else {
        cut.rest(s + 3);
    }
    return true;
}

// The stock and what follows it, from field 13 on.
bool splitStock(const doc::ArticleLayout &l, FieldCutter &cut)
{
    switch (l.stockEnd) {
    case doc::StockEnd::Rest: break;
    case doc::StockEnd::OneField: {
        // The stock may be the last thing in the answer. Without a comma the remainder becomes
        // field 13, but the split succeeds only if it holds something printable.
        if (cut.follows(','))
            return cut.take(13, ',');
        const bool lastField = !printablePart(cut.remaining()).isEmpty();
        cut.rest(13);
        return lastField;
    }
    case doc::StockEnd::ThenRest: return cut.run(13, ",#");
    case doc::StockEnd::ThenTwoFields: return cut.run(13, ",,#");
    }
    cut.rest(13);
    return true;
}

// The general layouts: counters, the name, the barcode, the department, a
// field not shown, then the stock.
bool splitGeneral(const doc::ArticleLayout &l, FieldCutter &cut)
{
    if (!cut.run(5, ",,"))
        return false;
    // Extended adds fields 7 and 8; TurkmenRe adds the same two and then steps over two more under
    // index -1, which is no field number. Whatever was added, the name has to end up in field 9.
    switch (l.split) {
    case doc::ArticleSplit::Extended:
        if (!cut.run(7, ",,"))
            return false;
        break;
    case doc::ArticleSplit::TurkmenRe:
        if (!cut.run(7, ",,") || !cut.take(-1, ',') || !cut.take(-1, ','))
            return false;
        break;
    default: break;
    }
    if (!cut.take(9, Lf) || !cut.run(10, ",,,"))
        return false;
    return splitStock(l, cut);
}

// The measuring-unit number in front of a label: its first two characters,
// else its first one; empty when neither is positive.
QByteArray unitNumberOfLabel(const QString &label)
{
    // "12 kg" gives 12. "3kg" fails as two characters and gives 3 from the first. "kg" gives an
    // empty result.
    int n = label.left(2).toInt();
    if (n <= 0)
        n = label.left(1).toInt();
    return n > 0 ? QByteArray::number(n) : QByteArray();
}

// Thirteen zeros count as no code, just like an empty cell.
bool usableKey(const QByteArray &key)
{
    return !key.isEmpty() && key != QByteArray(13, '0');
}

QString readFromServerText()
{
    return QCoreApplication::translate("MainWindow", "Read from server");
}

// The catalogue lookup of Kazakhstan; false with *result set when the row
// must not be sent.
bool completeFromCatalogue(const DeviceContext &c, RowTable &t, int row, ArticleValues &v, ProductCatalogue *catalogue,
                           bool inSession, const QStringList &units, quint16 *result, QString *failure)
{
    // True here means there is nothing to look up and the row goes out as it stands: the layout
    // has no catalogue, none is in use, the row is marked as already read from the server, or
    // neither code is usable.
    if (!doc::articleLayout(c).catalogue || !catalogue || !catalogue->inUse()
        || t.cell(row, A::CatalogueMark) == readFromServerText() || !(usableKey(v.barcode) || usableKey(v.ntin)))
        return true;
    const QByteArray key = usableKey(v.barcode) ? v.barcode : v.ntin;
    ProductInfo info;
    QString error;
    // On failure the name field may carry the message, and it takes precedence over the error
    // text.
    if (!catalogue->lookup(c.decode(key), row, inSession, &info, &error)) {
        *failure = !info.name.isEmpty() ? info.name : error;
        *result = ResultInput;
        return false;
    }
    const QString keyText = c.decode(key);
    // The prefix decides which code was looked up. A key starting with 02 is kept as the NTIN and
    // the catalogue's code becomes the barcode; with another key it is the reverse. Both the row
    // and v are updated so that they agree.
    if (key.startsWith("02")) {
        v.barcode = c.encode(info.code);
        t.setCell(row, A::Barcode, info.code);
        if (t.cell(row, A::Ntin).trimmed() != keyText)
            t.setCell(row, A::Ntin, keyText);
    } else {
        v.ntin = c.encode(info.code);
        t.setCell(row, A::Ntin, info.code);
        if (t.cell(row, A::Barcode).trimmed() != keyText)
            t.setCell(row, A::Barcode, keyText);
    }
    // A limit of 0, or no model, means no cutting. The cut is made before encoding, and the same
    // shortened text goes into the cell and into v, so the table shows what is sent.
    const int length = c.model ? c.model->limits.namelen : 0;
    const QString name = length > 0 ? info.name.left(length) : info.name;
    const QString second = length > 0 ? info.secondName.left(length) : info.secondName;
    t.setCell(row, A::Name, name);
    t.setCell(row, A::SecondName, second);
    v.name = c.encode(name);
    v.secondName = c.encode(second);
    v.excise = info.excise ? "1" : "0";
    if (t.cell(row, A::Excise) != QLatin1String(v.excise))
        t.setCell(row, A::Excise, QString::fromLatin1(v.excise));
    const QString marker = QStringLiteral("\t|");
    const QString label = t.cell(row, A::Flag);
    const int at = label.indexOf(marker);
    // A unit label carries its code after a tab and a bar. The unit is replaced only when the
    // catalogue names a different code and the present label has that form; other labels are left
    // alone.
    if (!info.unitCode.isEmpty() && !units.isEmpty() && at >= 0 && label.mid(at + marker.size()) != info.unitCode) {
        for (const QString &u : units) {
            if (!u.contains(marker + info.unitCode))
                continue;
            // The first matching unit ends the search, even when its label yields no number and so
            // changes nothing.
            const QByteArray n = unitNumberOfLabel(u);
            if (!n.isEmpty()) {
                t.setCell(row, A::Flag, u);
                v.flag = n;
            }
            break;
        }
    }
    return true;
}

// The article answer to a walk step.
quint16 walkStep(RowCodecs &codecs, DeviceSession &session, QByteArray &data, const char *request)
{
    data = request;
    const quint16 r = RowCodecs::send(session, cmd::Articles, data);
    // ResultStatus still comes with an answer, so it is parsed like a success, and the code is
    // passed on to the caller if the parsing works.
    if (r != 0 && r != ResultStatus)
        return r;
    // A bare "F" is the device's way of saying there are no more articles, so it must be caught
    // before parsing, which would report it as an error.
    if (session.last().answer == "F")
        return ResultEndOfWalk;
    return parseArticlesAnswer(codecs.context(), session.last().answer, codecs.answerFields) ? r : quint16(ResultParse);
}

// Delete and the two changes: "D"/"C" with the device's key.
quint16 keyedCommand(RowCodecs &codecs, DeviceSession &session, int row, bool show, char letter, int valueColumn)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Articles);
    if (!t)
        return ResultApplication;
    uint number = 0;
    // This result stands when the Number cell holds no number; nothing is sent in that case.
    quint16 r = ResultParse;
    QByteArray data;
    if (cellNumber(t->cell(row, A::Number), &number)) {
        // For key 15, deleting sends "D15" and a price of 2.50 sends "C15,2.50". A negative
        // valueColumn means the command has no value.
        data = QByteArray(1, letter) + articleKey(c, *t, row, number);
        if (valueColumn >= 0)
            data += ',' + commaToPoint(c.encode(doc::normaliseDecimalComma(t->cell(row, valueColumn), c.country)));
        r = RowCodecs::send(session, cmd::Articles, data, true);
    }
    if (show)
        RowCodecs::setResultCell(t, row, session, r);
    return r;
}

} // namespace

bool parseArticlesAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields)
{
    if (!c.hasDevice())
        return false;
    FieldCutter cut(answer, fields);
    // Fields 0 to 4 are cut the same way for each layout, which is why fillArticleRow() can take
    // the number, tax and price from 1, 3 and 4 without asking for the layout.
    if (!cut.run(0, ",,,,,"))
        return false;
    const doc::ArticleLayout l = doc::articleLayout(c);
    switch (l.split) {
    case doc::ArticleSplit::Kazakh: return splitKazakh(l, cut);
    case doc::ArticleSplit::KenyaPoland: return cut.run(5, ",,\n,,,,#");
    case doc::ArticleSplit::Romanian:
        // Fields 7 and 8 are skipped here, so the name still lands in 9 and the stock in 13, where
        // splitStock() starts.
        if (!cut.run(5, ",,") || !cut.take(9, Lf) || !cut.run(10, ",,,"))
            return false;
        return splitStock(l, cut);
    case doc::ArticleSplit::General:
    case doc::ArticleSplit::Extended:
    case doc::ArticleSplit::TurkmenRe: break;
    }
    return splitGeneral(l, cut);
}

void fillArticleRow(const DeviceContext &c, const AnswerFields &f, const QStringList &unitLabels,
                    const QStringList &additionalTaxLabels, RowTable &t, int row)
{
    const doc::ArticleLayout l = doc::articleLayout(c);
    RowCells cells;
    cells.set(A::Number, c.decode(f[1]));
    QString tax = c.decode(f[3]);
    // The label for tax group 0 is swapped for its untaxed form on display; articleValues() swaps
    // it back before sending, so the two places must change together.
    if (l.untaxedLabel && c.model && tax == taxGroupLabel(c, 0, false))
        tax = taxGroupLabel(c, 0, true);
    cells.set(A::Tax, tax);
    cells.set(A::Price, c.decode(f[4]));
    const QStringList noPayments;
    const FieldLabels labels{unitLabels, additionalTaxLabels, noPayments};
    for (const doc::FieldAt &at : l.fields)
        cells.set(at.column, shownField(c, at.text, c.decode(f[at.field]), labels, true));
    // Emptying these columns keeps values from an earlier read of the row from standing beside the
    // new article.
    for (int column = 0; column < A::Count; ++column)
        if (l.cleared.has(column))
            cells.set(column, QString());
    // The key repeats the number as the device holds it. When the user later edits Number, the
    // difference tells progArticlesRow() that the article has moved.
    cells.set(A::DeviceKey, c.decode(f[1]));
    cells.applyTo(t, row);
}

bool articleValues(const DeviceContext &c, const RowTable &t, int row, ArticleValues *v)
{
    // A Number cell that holds no number is the only cause of failure; the other values are then
    // not filled in.
    if (!cellNumber(t.cell(row, A::Number), &v->number))
        return false;
    const doc::ArticleLayout l = doc::articleLayout(c);
    const auto number = [&](int column) {
        return commaToPoint(c.encode(doc::normaliseDecimalComma(t.cell(row, column), c.country))).trimmed();
    };
    const auto trimmed = [&](int column) { return c.encode(t.cell(row, column)).trimmed(); };
    // Line feeds become blanks because the program data uses a line feed to end the name; one
    // inside the text would shift the parts behind it.
    const auto text = [&](int column) { return lineFeedsToBlanks(c.encode(t.cell(row, column))).trimmed(); };

    v->department = c.encode(inactiveText(t.cell(row, A::Dept), true));
    QString tax = t.cell(row, A::Tax);
    // A single blank is not empty, so the default tax group further down does not replace it.
    if (l.blankTax)
        tax = QStringLiteral(" ");
    else if (l.untaxedLabel && c.model && tax == taxGroupLabel(c, 0, true))
        tax = taxGroupLabel(c, 0, false);
    v->tax = c.encode(tax);
    if (!c.has(CountryFact::LowerCaseTaxLetters))
        v->tax = latin1Upper(v->tax);
    // An empty tax falls back to group 0, or to group 1 where the country calls for the second
    // one.
    if (v->tax.isEmpty() && c.model) {
        const bool second = c.has(CountryFact::SecondTaxDefault);
        v->tax = c.encode(taxGroupLabel(c, second ? 1 : 0, false));
    }
    v->price = number(A::Price);
    if (v->price.isEmpty())
        v->price = "0";
    v->buyPrice = number(A::BuyPrice);
    if (v->buyPrice.isEmpty())
        v->buyPrice = "0";
    v->barcode = trimmed(A::Barcode);
    v->name = text(A::Name);
    if (l.secondTexts) {
        v->secondName = text(A::SecondName);
        v->ntin = trimmed(A::Ntin);
    }
    v->excise = trimmed(A::Excise);
    if (l.flagIsUnit)
        v->flag = unitNumberOfLabel(t.cell(row, A::Flag));
    else
        v->flag = trimmed(A::Flag);
    // Unlike the prices, an empty stock is not turned into 0: articleProgramData() uses emptiness
    // to decide whether the optional part is sent.
    v->stock = number(A::Stock);
    // In these layouts the RefundQty column holds the HS code.
    if (l.sendsHsCode)
        v->hsCode = trimmed(A::RefundQty);
    return true;
}

quint16 articleProgramData(const DeviceContext &c, const ArticleValues &v, const RowTable &t, int row, QByteArray *data)
{
    const doc::ArticleLayout l = doc::articleLayout(c);
    // Tax A, number 15, price 2.50 and name Milk give "PA15,2.50,Milk" in the simplest layout.
    // Barcode 4006, department 1 and stock 5 then add a line feed and "4006,1,1,5", where the
    // second 1 is a fixed field. On an error code *data is left as it was.
    QByteArray d = 'P' + v.tax + QByteArray::number(v.number) + ',' + v.price + ',';
    if (l.sendsBuyPrice)
        d += v.buyPrice + ',';
    if (v.name.isEmpty())
        return 246;
    d += v.name;
    if (l.secondTexts)
        d += '\n' + v.secondName;
    const QByteArray barcode = commaToPoint(lineFeedsToBlanks(v.barcode));
    const QByteArray stock = commaToPoint(v.stock);
    const QByteArray department = commaToPoint(v.department);
    const QByteArray category = c.encode(t.cell(row, A::Category)).trimmed();
    if (l.program == doc::ArticleProgram::Polish) {
        d += '\n' + barcode;
        // The part after the barcode is left out only when category, department and stock are all
        // empty; if one is present, the others go out as empty fields to keep their places.
        if (!category.isEmpty() || !v.department.isEmpty() || !v.stock.isEmpty())
            d += ",1," + stock + ',' + category + ',' + v.department;
        *data = d;
        return 0;
    }
    const QByteArray sentCategory = l.sendsCategory ? commaToPoint(category) : QByteArray();
    // One filled value is enough to need the whole optional part, and that part cannot go without
    // a department: a row with just a barcode returns 208.
    const bool optional = !v.barcode.isEmpty() || !v.department.isEmpty() || !v.stock.isEmpty() || !v.excise.isEmpty()
        || !v.hsCode.isEmpty() || !v.flag.isEmpty() || !sentCategory.isEmpty();
    if (optional) {
        if (v.department.isEmpty())
            return 208;
        d += '\n' + barcode + ',';
        if (l.secondTexts)
            d += commaToPoint(lineFeedsToBlanks(v.ntin)) + ',';
        // An empty stock is sent as the layout's own marker for an unset one.
        d += department + ",1," + (stock.isEmpty() ? QByteArray(l.unsetStock) : stock);
        if (l.sendsHsCode && !v.hsCode.isEmpty())
            d += ',' + v.hsCode;
        if (l.program == doc::ArticleProgram::Kazakh) {
            // The excise is sent even when empty, as "0", so that the flag behind it keeps its
            // position.
            d += ',' + (v.excise.isEmpty() ? QByteArray("0") : v.excise);
            if (!v.flag.isEmpty())
                d += ',' + v.flag;
        }
        // The Romanian fields come after the stock; without the part that
        // holds the stock they would run into the name.
        if (l.sendsCategory)
            d += ',' + sentCategory;
        if (l.sendsFlag && !t.cell(row, A::Flag).isEmpty())
            d += ',' + c.encode(t.cell(row, A::Flag));
    }
    *data = d;
    return 0;
}

QByteArray articleKey(const DeviceContext &c, const RowTable &t, int row, uint number)
{
    // A row without a device key, such as one typed in by hand, is addressed by its own number.
    const QString key = t.cell(row, A::DeviceKey);
    return key.isEmpty() ? QByteArray::number(number) : c.encode(key);
}

// Starts the walk with "F0"; readArticleNext() continues it with "N" until ResultEndOfWalk comes
// back. Both leave the split answer in codecs.answerFields.
quint16 readArticleFirst(RowCodecs &codecs, DeviceSession &session, QByteArray &data)
{
    return walkStep(codecs, session, data, "F0");
}

quint16 readArticleNext(RowCodecs &codecs, DeviceSession &session, QByteArray &data)
{
    return walkStep(codecs, session, data, "N");
}

quint16 readArticlesRow(RowCodecs &codecs, DeviceSession &session, QByteArray &data, int number, bool show, int row,
                        int *nextRow, ProductCatalogue *catalogue)
{
    DeviceContext c;
    RowTable *t = nullptr;
    // A refusal ends the read before anything is sent; otherwise c and t are set for the rest of
    // the function.
    if (const quint16 refused = beginRow(codecs, session, DocTable::Articles, row, show, &c, &t))
        return refused;
    data = "R" + QByteArray::number(number);
    quint16 r = RowCodecs::send(session, cmd::Articles, data, true);
    const bool answered = r == 0 || r == ResultStatus;
    bool split = false;
    if (answered) {
        // The catalogue's language flag is on when bit 0x40 of the first status byte is clear.
        if (doc::articleLayout(c).catalogue && catalogue && !session.last().statusBytes.isEmpty())
            catalogue->setLanguageFlag(!(quint8(session.last().statusBytes.at(0)) & 0x40));
        split = parseArticlesAnswer(c, session.last().answer, codecs.answerFields);
        if (!split)
            r = ResultParse;
    }
    // Without show the table is not touched; the caller finds the article in codecs.answerFields.
    if (!show)
        return r;
    if (r != 0)
        codecs.countError(r);
    if (!answered || !split) {
        RowCodecs::setResultCell(t, row, session, r);
        return r;
    }
    // A row past the end is added only when the answer has a tax field; otherwise nothing is
    // shown. row then becomes the new index, so the result cell and *nextRow follow the added row.
    if (!t->hasRow(row) && !codecs.answerFields[3].isEmpty())
        row = t->addRow();
    if (!t->hasRow(row))
        return r;
    fillArticleRow(c, codecs.answerFields, codecs.unitLabels, codecs.additionalTaxLabels, *t, row);
    const QString image = t->cell(row, A::Image);
    if (!image.isEmpty())
        t->setImageFile(row, A::Image, image);
    // Set only after a row was filled, so a caller walking down the table keeps its position after
    // a failure.
    if (nextRow)
        *nextRow = row + 1;
    RowCodecs::setResultCell(t, row, session, r);
    return r;
}

namespace {

// The article the device holds under `key`, as the data that programs it again.
quint16 articleAsHeld(RowCodecs &codecs, const DeviceContext &c, DeviceSession &session, const QString &key,
                      QByteArray *data, bool *absent)
{
    // An absent article is not an error: r is passed back with *absent set, and *data stays
    // untouched.
    const quint16 r = askHeldRecord(session, cmd::Articles, c.encode(key), "F", absent);
    if (r != 0 || *absent)
        return r;
    AnswerFields f;
    if (!session.last().answer.startsWith('P') || !parseArticlesAnswer(c, session.last().answer, f))
        return ResultParse;
    // The answer is passed through a scratch row and the normal programming path, so the restore
    // data has the same form as any other article and the visible table is not disturbed.
    DocRowTable held(DocTable::Articles, {doc::emptyRow(DocTable::Articles)});
    fillArticleRow(c, f, codecs.unitLabels, codecs.additionalTaxLabels, held, 0);
    ArticleValues v;
    if (!articleValues(c, held, 0, &v) || articleProgramData(c, v, held, 0, data) != 0)
        return ResultParse;
    return r;
}

} // namespace

// Programs one row. Bad values or a failed catalogue lookup leave r non-zero, and then no article
// command is sent; otherwise programRecord() gets the steps for a plain write and for a changed
// number.
quint16 progArticlesRow(RowCodecs &codecs, DeviceSession &session, int row, bool show, ProductCatalogue *catalogue,
                        bool inSession)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Articles, row, show, &c, &t))
        return refused;
    ArticleValues v;
    QByteArray data;
    QString failure;
    quint16 r = 0;
    if (!articleValues(c, *t, row, &v))
        r = ResultParse;
    else if (completeFromCatalogue(c, *t, row, v, catalogue, inSession, codecs.unitLabels, &r, &failure))
        r = articleProgramData(c, v, *t, row, &data);
    if (r == 0) {
        const QString oldKey = t->cell(row, A::DeviceKey);
        RecordSteps steps;
        steps.model = c.model;
        // The steps capture locals by reference, so they must not outlive this call.
        steps.programNew = [&] { return RowCodecs::send(session, cmd::Articles, data, true); };
        steps.readOld = [&](QByteArray *held, bool *absent) {
            return articleAsHeld(codecs, c, session, oldKey, held, absent);
        };
        // The delete goes by the row's DeviceKey, so it hits the old article only while that cell
        // still holds the old key. With show off it leaves the result cell alone.
        steps.deleteOld = [&] { return delDevArticle(codecs, session, row, false); };
        steps.restoreOld = [&](const QByteArray &held) { return RowCodecs::send(session, cmd::Articles, held, true); };
        // A move needs an old key that differs from the Number cell: key 15 with the number edited
        // to 20 is one, a row without a key is not. The comparison is by text, so 015 and 15 count
        // as different.
        r = programRecord(steps, !oldKey.isEmpty() && oldKey != t->cell(row, A::Number), *t, row, A::DeviceKey,
                          QString::number(v.number), session, &failure);
    }
    if (!show)
        return r;
    codecs.finishRow(t, row, session, r, failure);
    return r;
}

quint16 delDevArticle(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    return keyedCommand(codecs, session, row, show, 'D', -1);
}

// The Number cell must hold a number although the article is addressed by its device key, so an
// edited number does not redirect the price to another article.
quint16 changeDevArticlePrice(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    return keyedCommand(codecs, session, row, show, 'C', A::Price);
}

quint16 changeDevArticleImage(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    return keyedCommand(codecs, session, row, show, 'C', A::Image);
}

} // namespace tbl
