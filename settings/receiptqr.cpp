/*
 * Reads, edits and writes the template of the QR code on receipts. read fills a Template with one
 * request after another, marking each part known as it arrives; FieldList takes edits under its
 * order rules, and write sends the known parts back. Their requests go through answered, which
 * turns a failure into the text to show, so both stop at the first failure and clear the text at
 * the end. writeRefusal checks the template before write sends its first request.
 */
#include "settings/receiptqr.h"

#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/rowcodec.h"

#include <QCoreApplication>

namespace qr {

const QString commentBegin = QStringLiteral("CLB");
const QString commentEnd = QStringLiteral("CLE");

namespace {

// Context for the shared texts of settings, which take it as a parameter. It has to equal the
// class named in Texts, or the texts of one dialog would be looked up in two contexts.
constexpr const char *context = "SpecialQrCodeDialog";

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SpecialQrCodeDialog)
};

// Entries are both joined and split with this, so no code in the catalogue may contain it.
const QString separator = QStringLiteral(" - ");

struct Field
{
    const char *code;
    const char *description;
};

const Field fieldCatalogue[] = {
    {"CLB", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Comment Line Begin")},
    {"CLE", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Comment Line End")},
    {"SN", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Device Number")},
    {"DNO", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Document Number")},
    {"DT", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Document Date Time")},
    {"SAL", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Sales")},
    {"TAM", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Total Amount")},
    {"TDS", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Total Discount")},
    {"TMU", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Total Markup")},
    {"DPT", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Department Number")},
    {"PLU", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "PLU Number")},
    {"TXT", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Text/name of the sale")},
    {"QTY", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Quantity")},
    {"PRC", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Price")},
    {"SUM", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Sum (Quantity x Price)")},
    {"TAX", QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Tax Group")},
};

// Only the words around the code are translated: "There is already field" and "in template" with
// SN give "There is already field 'SN' in template."
QString fieldText(const char *before, const QString &code, const char *after)
{
    return Texts::tr(before) + QStringLiteral(" '") + code + QStringLiteral("' ") + Texts::tr(after) + QLatin1Char('.');
}

// Only ResultOk passes. On success the text is left alone, which is why read and write clear it
// after their last request.
bool answered(DeviceSession &session, const DeviceRequest &request, DeviceOutcome &out)
{
    session.run(request, out);
    if (out.result == ResultOk)
        return true;
    out.text = resultText(out.result, out.statusBytes);
    return false;
}

// The flag is reported apart from the value, because an empty value and a missing comma both
// return an empty array.
QByteArray valueAfterComma(const QByteArray &answer, bool *hasComma)
{
    const int comma = answer.indexOf(',');
    *hasComma = comma >= 0;
    return *hasComma ? tbl::beforeNul(answer.mid(comma + 1)) : QByteArray();
}

QByteArray commentData(int parameter, const settings::FieldValue &line, const DeviceContext &device)
{
    return settings::writeRequest(parameter, device.encode(line.text));
}

} // namespace

QStringList catalogueEntries()
{
    QStringList entries;
    for (const Field &f : fieldCatalogue)
        entries << QLatin1String(f.code) + separator + Texts::tr(f.description);
    // The code stands first in each entry, so sorting whole entries orders them by code.
    entries.sort(Qt::CaseSensitive);
    return entries;
}

QString codeOfEntry(const QString &entry)
{
    const int at = entry.indexOf(separator);
    return at < 0 ? entry : entry.left(at);
}

QString descriptionOfEntry(const QString &entry)
{
    const int at = entry.indexOf(separator);
    return at < 0 ? QString() : entry.mid(at + separator.size());
}

int FieldList::add(const QString &code, int selectedRow, int *existing)
{
    if (code.isEmpty())
        return -1;
    // The duplicate test comes before any placing, so CLB and CLE cannot enter twice; *existing is
    // written only when the code is found.
    const int there = m_codes.indexOf(code);
    if (there >= 0) {
        if (existing)
            *existing = there;
        return -1;
    }
    int row;
    if (code == commentBegin) {
        row = 0;
    } else if (code == commentEnd) {
        row = size();
    } else {
        // With SN, DT, CLE in the list and CLE selected, the row would be 3; it is moved back to
        // 2, so the new field lands just before CLE.
        row = selectedRow >= 0 && selectedRow < size() ? selectedRow + 1 : size();
        if (!m_codes.isEmpty() && m_codes.last() == commentEnd && row >= size())
            row = size() - 1;
    }
    m_codes.insert(row, code);
    return row;
}

// Unlike add, which picks a fitting row, this refuses a row that would break the order. An empty
// code changes nothing and still returns the empty text of success. Applying a field's own code to
// its row counts as a duplicate.
QString FieldList::apply(int row, const QString &code, int *existing)
{
    if (row < 0 || row >= size())
        return Texts::tr("Please, select row before using button") + QStringLiteral(" '") + Texts::tr("Apply")
            + QStringLiteral("'.");
    if (code.isEmpty())
        return QString();
    const int there = m_codes.indexOf(code);
    if (there >= 0) {
        if (existing)
            *existing = there;
        return fieldText(QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "There is already field"), code,
                         QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "in template"));
    }
    if (code == commentBegin && row != 0)
        return fieldText(QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Field"), code,
                         QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "must be always on top of the template"));
    if (code == commentEnd && row != size() - 1)
        return fieldText(QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Field"), code,
                         QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "must be always at bottom of the template"));
    m_codes[row] = code;
    return QString();
}

void FieldList::remove(int row)
{
    if (row >= 0 && row < size())
        m_codes.removeAt(row);
}

// Replays the answer through add, so a list from the device obeys the same rules as edits; empty
// pieces are skipped. The chosen row stays fixed after a repeat, so later codes stack up in
// reverse behind it: SN,DT,SN,PLU,QTY becomes SN, QTY, PLU, DT.
void FieldList::setFromAnswer(const QByteArray &answer)
{
    clear();
    int selected = -1;
    for (const QByteArray &piece : answer.split(',')) {
        int existing = -1;
        if (add(QString::fromLatin1(tbl::beforeNul(piece)), selected, &existing) < 0 && existing >= 0)
            selected = existing;
    }
}

QByteArray FieldList::writeData() const
{
    // An empty list gives just "P"; SN and DT give "P,SN,DT".
    QByteArray data = "P";
    for (const QString &code : m_codes)
        data += ',' + code.toLatin1();
    return data;
}

bool printedOf(const QByteArray &value)
{
    return value.size() >= 3 && value.at(0) == '1';
}

// After a failure the parts read so far stay known in *t, while the others keep their unknown
// state.
DeviceOutcome read(DeviceSession &session, Template *t, bool *unsupported)
{
    *unsupported = false;
    *t = Template();
    // The comment lines start out empty instead of with the "---" that setNotRead shows by
    // default.
    t->begin.setNotRead(QString());
    t->end.setNotRead(QString());
    DeviceOutcome out;
    const DeviceContext &device = session.device();
    if (!answered(session, DeviceRequest(cmd::SystemParameters, settings::readRequest(flagParameter)), out))
        return out;
    bool comma = false;
    t->printed = printedOf(valueAfterComma(out.answer, &comma));
    t->printedKnown = true;
    if (!answered(session, DeviceRequest(cmd::ReceiptQrFields, "R"), out)) {
        // Bit 0x02 of the first status byte tells an unknown command from other failures. A
        // stopped exchange is left out, and the size is tested before the byte is read.
        if (!out.stopped() && out.statusBytes.size() >= 1 && (out.statusBytes.at(0) & 0x02)) {
            *unsupported = true;
            out.text = Texts::tr("The device doesn't support that command.");
        }
        return out;
    }
    t->fields.setFromAnswer(out.answer);
    t->fieldsKnown = true;
    if (!answered(session, DeviceRequest(cmd::TextParameters, settings::readRequest(beginParameter)), out))
        return out;
    t->begin.setRead(device.decode(tbl::beforeNul(out.answer)));
    if (!answered(session, DeviceRequest(cmd::TextParameters, settings::readRequest(endParameter)), out))
        return out;
    t->end.setRead(device.decode(tbl::beforeNul(out.answer)));
    out.text.clear();
    return out;
}

QString writeRefusal(const DeviceContext &device, const Template &t, const QString &getCaption)
{
    if (!t.printedKnown && !t.fieldsKnown && !t.begin.known && !t.end.known)
        return settings::readFirstText(context, getCaption);
    const struct
    {
        int parameter;
        const settings::FieldValue &line;
        const char *caption;
    } lines[] = {
        {beginParameter, t.begin, QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Comment Line Begin")},
        {endParameter, t.end, QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Comment Line End")},
    };
    // The room is compared with the encoded bytes, not the characters, since the encoded form is
    // what the request carries. An unknown line is skipped because write does not send it.
    for (const auto &l : lines) {
        const int room = settings::valueRoom(l.parameter);
        if (l.line.known && device.encode(l.line.text).size() > room)
            return settings::tooLongText(context, Texts::tr(l.caption), room);
    }
    return QString();
}

// Nothing is rolled back: when a request fails, the parts sent before it stay written and the
// later ones are not sent.
DeviceOutcome write(DeviceSession &session, const Template &t)
{
    DeviceOutcome out;
    const DeviceContext &device = session.device();
    const QString refusal = writeRefusal(device, t, QString());
    if (!refusal.isEmpty()) {
        out.result = ResultInput;
        out.text = refusal;
        return out;
    }
    // The value holds more than the QR flag, so it is fetched anew and only its first character
    // replaced: "011" becomes "111". Building it from the template alone would lose the rest.
    if (t.printedKnown) {
        if (!answered(session, DeviceRequest(cmd::SystemParameters, settings::readRequest(flagParameter)), out))
            return out;
        bool comma = false;
        QByteArray value = valueAfterComma(out.answer, &comma);
        // Ends the write before anything in the device was changed, as this is still ahead of the
        // first "P" request.
        if (!comma || value.size() < 3) {
            out.result = ResultParse;
            out.text = resultText(ResultParse) + QStringLiteral(" (System Parameter 5)");
            return out;
        }
        value[0] = t.printed ? '1' : '0';
        if (!answered(session, DeviceRequest(cmd::SystemParameters, settings::writeRequest(flagParameter, value)), out))
            return out;
    }
    if (t.fieldsKnown && !answered(session, DeviceRequest(cmd::ReceiptQrFields, t.fields.writeData()), out))
        return out;
    if (t.begin.known
        && !answered(session, DeviceRequest(cmd::TextParameters, commentData(beginParameter, t.begin, device)), out))
        return out;
    if (t.end.known
        && !answered(session, DeviceRequest(cmd::TextParameters, commentData(endParameter, t.end, device)), out))
        return out;
    out.text.clear();
    return out;
}

} // namespace qr
