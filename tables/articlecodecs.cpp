#include "tables/articlecodecs.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "document/editors/cellrules.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/fieldcutter.h"

#include <QCoreApplication>

namespace tbl {

ProductCatalogue::~ProductCatalogue() = default;

bool UnavailableCatalogue::lookup(const QString &, int, bool, ProductInfo *, QString *error)
{
    if (error)
        *error = QCoreApplication::translate("MainWindow", "Product catalogue not available");
    return false;
}

namespace {

bool isKazakhP(const DeviceContext &c)
{
    return c.isCountry(Country::Kazakhstan) && c.hasDevice() && c.has(ModelTrait::MarveshRow);
}

// Layout KZ: the name, an optional second text, the fixed fields and a tail
// of one to three fields.
bool splitKazakh(const DeviceContext &c, FieldCutter &cut)
{
    const bool wide = c.has(ModelTrait::MarveshRow);
    const bool ntin = c.has(ModelTrait::NtinCodes);
    if (!cut.run(5, wide ? ",,,,," : ",,,,"))
        return false;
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

bool splitRomania(const DeviceContext &c, FieldCutter &cut)
{
    if (!cut.run(5, ",,") || !cut.take(9, Lf) || !cut.run(10, ",,,"))
        return false;
    if (c.isFirm(Firm::Qel))
        return c.has(ModelTrait::RomanianOnline) ? cut.run(13, ",,#") : cut.run(13, ",#");
    if (c.isFirm(Firm::Own) && c.has(ModelTrait::OrbixL))
        return cut.run(13, ",,#");
    cut.rest(13);
    return true;
}

bool splitDefault(const DeviceContext &c, FieldCutter &cut)
{
    if (!cut.run(5, ",,"))
        return false;
    if (c.isCountry(Country::Macedonia) || c.isCountry(Country::Ukraine)) {
        if (!cut.run(7, ",,"))
            return false;
    } else if (c.turkmenRe()) {
        if (!cut.run(7, ",,") || !cut.take(-1, ',') || !cut.take(-1, ','))
            return false;
    }
    if (!cut.take(9, Lf) || !cut.run(10, ",,,"))
        return false;
    if (c.has(ModelTrait::OldestRegister)) {
        if (cut.follows(','))
            return cut.take(13, ',');
        const bool lastField = !printablePart(cut.remaining()).isEmpty();
        cut.rest(13);
        return lastField;
    }
    cut.rest(13);
    return true;
}

// How one answer field lands in a column.
enum Conv { Raw, Dept, Meas, AddTax };
struct Put
{
    int slot;
    int column;
    Conv conv = Raw;
};

QVector<Put> articleMapping(const DeviceContext &c, QVector<int> *cleared)
{
    const bool ntin = c.has(ModelTrait::NtinCodes);
    const bool measures = c.has(ModelTrait::MeasureUnits);
    if (isKazakhP(c)) {
        if (ntin)
            return {{5, 4},  {6, 17}, {7, 18},       {8, 19},  {9, 20},  {10, 1},       {11, 2},
                    {12, 6}, {13, 7}, {14, 8, Dept}, {16, 12}, {17, 10}, {18, 11, Meas}};
        QVector<Put> m{{5, 4}, {6, 17}, {7, 18}, {8, 19}, {9, 20}, {10, 1}, {11, 6}, {12, 8, Dept}, {14, 12}, {15, 10}};
        if (measures)
            m.append({16, 11, Meas});
        return m;
    }
    if (c.isCountry(Country::Kazakhstan)) {
        if (c.has(ModelTrait::MarveshFirmware)) {
            QVector<Put> m{{5, 17}, {6, 18},       {7, 19},  {8, 20}, {9, 1},
                           {10, 6}, {11, 8, Dept}, {13, 12}, {14, 9}, {15, 10}};
            if (measures)
                m.append({16, 11, Meas});
            return m;
        }
        if (ntin)
            return {{5, 13}, {6, 14}, {7, 15},       {8, 16},  {9, 1},   {10, 2},
                    {11, 6}, {12, 7}, {13, 8, Dept}, {15, 12}, {16, 10}, {17, 11, Meas}};
        QVector<Put> m{{5, 13}, {6, 14}, {7, 15}, {8, 16}, {9, 1}, {10, 6}, {11, 8, Dept}, {13, 12}, {14, 10}};
        if (measures)
            m.append({15, 11, Meas});
        return m;
    }
    if (c.isCountry(Country::Kenya))
        return {{5, 13}, {6, 14}, {7, 1}, {8, 6}, {9, 8}, {10, 11}, {11, 12}, {12, 15}};
    if (c.isCountry(Country::Poland))
        return {{5, 13}, {6, 14}, {7, 1}, {8, 6}, {10, 12}, {11, 9}, {12, 8}};
    const QString id = c.hasDevice() ? c.model->idFieldUpper() : QString();
    const int re = id.indexOf(QLatin1String("-RE"));
    if (c.isCountry(Country::Turkmenistan) && re >= 0 && re == id.size() - 3) {
        *cleared = {9};
        return {{9, 1}, {10, 6}, {11, 8, Dept}, {13, 12}};
    }
    if (c.isCountry(Country::Macedonia) || c.isCountry(Country::Ukraine)) {
        *cleared = {9};
        return {{5, 13}, {6, 14}, {7, 15}, {8, 16}, {9, 1}, {10, 6}, {11, 8, Dept}, {13, 12}};
    }
    QVector<Put> m{{5, 13}, {6, 14}, {9, 1}, {10, 6}, {11, 8, Dept}, {13, 12}};
    if (!c.isCountry(Country::Romania)) {
        *cleared = {9, 15, 16};
        return m;
    }
    const bool firm1 = c.isFirm(Firm::Qel);
    const bool orbixL = c.has(ModelTrait::OrbixL);
    if (firm1 || (c.isFirm(Firm::Own) && orbixL))
        m.append({14, 9});
    else
        *cleared = {9};
    if (orbixL || c.has(ModelTrait::RomanianOnline))
        m.append({15, 11, orbixL && !firm1 ? AddTax : Raw});
    return m;
}

// The measuring-unit number in front of a label: its first two characters,
// else its first one; empty when neither is positive.
QByteArray unitNumberOfLabel(const QString &label)
{
    int n = label.left(2).toInt();
    if (n <= 0)
        n = label.left(1).toInt();
    return n > 0 ? QByteArray::number(n) : QByteArray();
}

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
    if (!c.isCountry(Country::Kazakhstan) || !catalogue || !catalogue->inUse()
        || t.cell(row, 22) == readFromServerText() || !(usableKey(v.barcode) || usableKey(v.ntin)))
        return true;
    const QByteArray key = usableKey(v.barcode) ? v.barcode : v.ntin;
    ProductInfo info;
    QString error;
    if (!catalogue->lookup(c.decode(key), row, inSession, &info, &error)) {
        *failure = !info.name.isEmpty() ? info.name : error;
        *result = ResultInput;
        return false;
    }
    const QString keyText = c.decode(key);
    if (key.startsWith("02")) {
        v.barcode = c.encode(info.code);
        t.setCell(row, 6, info.code);
        if (t.cell(row, 7).trimmed() != keyText)
            t.setCell(row, 7, keyText);
    } else {
        v.ntin = c.encode(info.code);
        t.setCell(row, 7, info.code);
        if (t.cell(row, 6).trimmed() != keyText)
            t.setCell(row, 6, keyText);
    }
    const int length = c.model ? c.model->limits.namelen : 0;
    const QString name = length > 0 ? info.name.left(length) : info.name;
    const QString second = length > 0 ? info.secondName.left(length) : info.secondName;
    t.setCell(row, 1, name);
    t.setCell(row, 2, second);
    v.name = c.encode(name);
    v.secondName = c.encode(second);
    v.excise = info.excise ? "1" : "0";
    if (t.cell(row, 10) != QLatin1String(v.excise))
        t.setCell(row, 10, QString::fromLatin1(v.excise));
    const QString marker = QStringLiteral("\t|");
    const QString label = t.cell(row, 11);
    const int at = label.indexOf(marker);
    if (!info.unitCode.isEmpty() && !units.isEmpty() && at >= 0 && label.mid(at + marker.size()) != info.unitCode) {
        for (const QString &u : units) {
            if (!u.contains(marker + info.unitCode))
                continue;
            const QByteArray n = unitNumberOfLabel(u);
            if (!n.isEmpty()) {
                t.setCell(row, 11, u);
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
    if (r != 0 && r != ResultStatus)
        return r;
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
    quint16 r = ResultParse;
    QByteArray data;
    if (cellNumber(t->cell(row, 0), &number)) {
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
    if (!cut.run(0, ",,,,,"))
        return false;
    switch (Country(c.country)) {
    case Country::Kazakhstan: return splitKazakh(c, cut);
    case Country::Kenya:
    case Country::Poland: return cut.run(5, ",,\n,,,,#");
    case Country::Romania: return splitRomania(c, cut);
    default: return splitDefault(c, cut);
    }
}

void fillArticleRow(const DeviceContext &c, const AnswerFields &f, const QStringList &unitLabels,
                    const QStringList &additionalTaxLabels, RowTable &t, int row)
{
    RowCells cells;
    cells.set(0, c.decode(f[1]));
    QString tax = c.decode(f[3]);
    if (c.isCountry(Country::Romania) && c.model && tax == taxGroupLabel(c, 0, false))
        tax = taxGroupLabel(c, 0, true);
    cells.set(5, tax);
    cells.set(3, c.decode(f[4]));
    QVector<int> cleared;
    for (const Put &p : articleMapping(c, &cleared)) {
        QString text = c.decode(f[p.slot]);
        if (p.conv == Dept) {
            text = inactiveText(text, false);
        } else if ((p.conv == Meas || p.conv == AddTax) && !text.isEmpty()) {
            const QString label = doc::labelForNumber(p.conv == Meas ? unitLabels : additionalTaxLabels, text);
            if (!label.isEmpty())
                text = label;
        }
        cells.set(p.column, text);
    }
    for (int column : cleared)
        cells.set(column, QString());
    cells.set(articleKeyColumn, c.decode(f[1]));
    cells.applyTo(t, row);
}

bool articleValues(const DeviceContext &c, const RowTable &t, int row, ArticleValues *v)
{
    if (!cellNumber(t.cell(row, 0), &v->number))
        return false;
    const auto number = [&](int column) {
        return commaToPoint(c.encode(doc::normaliseDecimalComma(t.cell(row, column), c.country))).trimmed();
    };
    const auto trimmed = [&](int column) { return c.encode(t.cell(row, column)).trimmed(); };
    const auto text = [&](int column) { return lineFeedsToBlanks(c.encode(t.cell(row, column))).trimmed(); };

    v->department = c.encode(inactiveText(t.cell(row, 8), true));
    QString tax = t.cell(row, 5);
    if (c.isCountry(Country::Kazakhstan))
        tax = QStringLiteral(" ");
    else if (c.isCountry(Country::Romania) && c.model && tax == taxGroupLabel(c, 0, true))
        tax = taxGroupLabel(c, 0, false);
    v->tax = c.encode(tax);
    if (!c.has(LowerCaseTaxLetters))
        v->tax = latin1Upper(v->tax);
    if (v->tax.isEmpty() && c.model) {
        const bool second = c.has(SecondTaxDefault);
        v->tax = c.encode(taxGroupLabel(c, second ? 1 : 0, false));
    }
    v->price = number(3);
    if (v->price.isEmpty())
        v->price = "0";
    v->buyPrice = number(4);
    if (v->buyPrice.isEmpty())
        v->buyPrice = "0";
    v->barcode = trimmed(6);
    v->name = text(1);
    if (c.has(ModelTrait::NtinCodes)) {
        v->secondName = text(2);
        v->ntin = trimmed(7);
    }
    v->excise = trimmed(10);
    if (c.has(ModelTrait::MeasureUnits))
        v->flag = unitNumberOfLabel(t.cell(row, 11));
    else
        v->flag = trimmed(11);
    v->stock = number(12);
    if (c.isCountry(Country::Kenya))
        v->hsCode = trimmed(15);
    return true;
}

quint16 articleProgramData(const DeviceContext &c, const ArticleValues &v, const RowTable &t, int row, QByteArray *data)
{
    const bool kz = c.isCountry(Country::Kazakhstan);
    const bool secondTexts = kz && c.has(ModelTrait::NtinCodes);
    QByteArray d = 'P' + v.tax + QByteArray::number(v.number) + ',' + v.price + ',';
    if (isKazakhP(c))
        d += v.buyPrice + ',';
    if (v.name.isEmpty())
        return 246;
    d += v.name;
    if (secondTexts)
        d += '\n' + v.secondName;
    const QByteArray barcode = commaToPoint(lineFeedsToBlanks(v.barcode));
    const QByteArray stock = commaToPoint(v.stock);
    const QByteArray department = commaToPoint(v.department);
    if (c.isCountry(Country::Poland)) {
        d += '\n' + barcode;
        const QByteArray column9 = c.encode(t.cell(row, 9)).trimmed();
        if (!column9.isEmpty() || !v.department.isEmpty() || !v.stock.isEmpty())
            d += ",1," + stock + ',' + column9 + ',' + v.department;
        *data = d;
        return 0;
    }
    // Romania: column 9 follows the stock in the QEL edition and on the own edition's Orbix L.
    const bool romanianColumn9 =
        c.isCountry(Country::Romania) && (c.isFirm(Firm::Qel) || (c.isFirm(Firm::Own) && c.has(ModelTrait::OrbixL)));
    const QByteArray column9 = romanianColumn9 ? commaToPoint(c.encode(t.cell(row, 9)).trimmed()) : QByteArray();
    const bool optional = !v.barcode.isEmpty() || !v.department.isEmpty() || !v.stock.isEmpty() || !v.excise.isEmpty()
        || !v.hsCode.isEmpty() || !v.flag.isEmpty() || !column9.isEmpty();
    if (optional) {
        if (v.department.isEmpty())
            return 208;
        d += '\n' + barcode + ',';
        if (secondTexts)
            d += commaToPoint(lineFeedsToBlanks(v.ntin)) + ',';
        QByteArray stockOut = stock;
        if (stockOut.isEmpty())
            stockOut = c.isCountry(Country::Kenya) ? "999999.99" : kz ? "999999.999" : "";
        d += department + ",1," + stockOut;
        if (c.isCountry(Country::Kenya) && !v.hsCode.isEmpty())
            d += ',' + v.hsCode;
        if (kz) {
            d += ',' + (v.excise.isEmpty() ? QByteArray("0") : v.excise);
            if (!v.flag.isEmpty())
                d += ',' + v.flag;
        }
    }
    // The Romanian fields come after the stock; without the part that holds
    // the stock they would run into the name.
    if (c.isCountry(Country::Romania) && optional) {
        if (romanianColumn9)
            d += ',' + column9;
        if ((c.has(ModelTrait::OrbixL) || c.has(ModelTrait::RomanianOnline)) && !t.cell(row, 11).isEmpty())
            d += ',' + c.encode(t.cell(row, 11));
    }
    *data = d;
    return 0;
}

QByteArray articleKey(const DeviceContext &c, const RowTable &t, int row, uint number)
{
    const QString key = t.cell(row, articleKeyColumn);
    return key.isEmpty() ? QByteArray::number(number) : c.encode(key);
}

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
    if (const quint16 refused = beginRow(codecs, session, DocTable::Articles, row, show, &c, &t))
        return refused;
    data = "R" + QByteArray::number(number);
    quint16 r = RowCodecs::send(session, cmd::Articles, data, true);
    const bool answered = r == 0 || r == ResultStatus;
    bool split = false;
    if (answered) {
        if (c.isCountry(Country::Kazakhstan) && catalogue && !session.last().statusBytes.isEmpty())
            catalogue->setLanguageFlag(!(quint8(session.last().statusBytes.at(0)) & 0x40));
        split = parseArticlesAnswer(c, session.last().answer, codecs.answerFields);
        if (!split)
            r = ResultParse;
    }
    if (!show)
        return r;
    if (r != 0)
        codecs.countError(r);
    if (!answered || !split) {
        RowCodecs::setResultCell(t, row, session, r);
        return r;
    }
    if (!t->hasRow(row) && !codecs.answerFields[3].isEmpty())
        row = t->addRow();
    if (!t->hasRow(row))
        return r;
    fillArticleRow(c, codecs.answerFields, codecs.unitLabels, codecs.additionalTaxLabels, *t, row);
    const QString image = t->cell(row, 21);
    if (!image.isEmpty())
        t->setImageFile(row, 21, image);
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
    const quint16 r = askHeldRecord(session, cmd::Articles, c.encode(key), "F", absent);
    if (r != 0 || *absent)
        return r;
    AnswerFields f;
    if (!session.last().answer.startsWith('P') || !parseArticlesAnswer(c, session.last().answer, f))
        return ResultParse;
    DocRowTable held(DocTable::Articles, {doc::emptyRow(DocTable::Articles)});
    fillArticleRow(c, f, codecs.unitLabels, codecs.additionalTaxLabels, held, 0);
    ArticleValues v;
    if (!articleValues(c, held, 0, &v) || articleProgramData(c, v, held, 0, data) != 0)
        return ResultParse;
    return r;
}

} // namespace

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
        const QString oldKey = t->cell(row, articleKeyColumn);
        RecordSteps steps;
        steps.model = c.model;
        steps.programNew = [&] { return RowCodecs::send(session, cmd::Articles, data, true); };
        steps.readOld = [&](QByteArray *held, bool *absent) {
            return articleAsHeld(codecs, c, session, oldKey, held, absent);
        };
        steps.deleteOld = [&] { return delDevArticle(codecs, session, row, false); };
        steps.restoreOld = [&](const QByteArray &held) { return RowCodecs::send(session, cmd::Articles, held, true); };
        r = programRecord(steps, !oldKey.isEmpty() && oldKey != t->cell(row, 0), *t, row, articleKeyColumn,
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

quint16 changeDevArticlePrice(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    return keyedCommand(codecs, session, row, show, 'C', 3);
}

quint16 changeDevArticleImage(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    return keyedCommand(codecs, session, row, show, 'C', 21);
}

} // namespace tbl
