// Parsing of the identification (90 "1") and device-information (160 "S") answers.

#include "catalogue/identification.h"
#include "catalogue/deviceslot.h"
#include "catalogue/ecrfirmpars.h"

#include <QList>

// Each level clears ident and parses the untouched answer again, with firmver ending one space
// later. For "QEL 2007 GPRS-1 01-01-2020 10:00,..." depth 0 reads "2007" as the date (4
// characters), depth 1 reads "GPRS-1" (6), and depth 2 finds lengths 10 and 5. When the result is
// false, ident may still hold the fields taken so far.
bool CEcrFirmPars::parseIdentification(const QByteArray &answer, CEcrIdent &ident, const QByteArray &status,
                                       int depth) const
{
    ident.clear();
    // The flag is bit 3 of the sixth byte; the size test keeps a shorter status from being indexed
    // past its end.
    if (status.size() > 5)
        ident.fiscalized = (static_cast<unsigned char>(status.at(5)) & 0x08) != 0;

    // The firmware name may hold spaces: try its end at the first, second,
    // third and fourth space until date and time have their lengths.
    QByteArray rest = answer;
    int pos = rest.indexOf(' ');
    if (pos < 0)
        return false;
    for (int i = 0; i < depth; ++i) {
        pos = rest.indexOf(' ', pos + 1);
        // Fewer spaces than this split needs: no layout fits any more.
        if (pos < 0)
            return false;
    }
    ident.firmver = rest.left(pos);
    rest.remove(0, pos + 1);

    // The text up to sep into field; a field of another length than expected
    // sends the parse on to the next split of the name.
    enum Step { Missing, Restart, Taken };
    const auto take = [&](char sep, QByteArray &field, int length) {
        const int end = rest.indexOf(sep);
        if (end < 0)
            return Missing;
        field = rest.left(end);
        // At depth 3 the lengths are no longer enforced, which ends the recursion: the fourth
        // split accepts whatever stands before each separator.
        if (length > 0 && field.size() != length && depth < 3)
            return Restart;
        rest.remove(0, end + 1);
        return Taken;
    };
    const struct
    {
        char sep;
        QByteArray *field;
        int length;
    } fields[] = {
        {' ', &ident.firmdate, 10},
        {',', &ident.firmtime, 5},
        {',', &ident.checksum, 0},
        {',', &ident.idextra, 0},
    };
    // All four separators are required, so an answer that stops after idextra without a comma
    // fails.
    for (const auto &f : fields) {
        switch (take(f.sep, *f.field, f.length)) {
        case Missing: return false;
        case Restart: return parseIdentification(answer, ident, status, depth + 1);
        case Taken: break;
        }
    }

    // One to three fields may remain. As the third one, fiscnum takes everything after the second
    // comma, further commas included.
    pos = rest.indexOf(',');
    if (pos < 0) {
        ident.devcountry = rest;
        return true;
    }
    ident.devcountry = rest.left(pos);
    rest.remove(0, pos + 1);

    pos = rest.indexOf(',');
    if (pos < 0) {
        bool ok = false;
        const int code = ident.devcountry.toInt(&ok);
        // Romanian devices send the fiscal memory number here instead.
        if (ok && countryOfCode(code) == Country::Romania)
            ident.fiscnum = rest;
        else
            ident.devnum = rest;
        return true;
    }
    ident.devnum = rest.left(pos);
    ident.fiscnum = rest.mid(pos + 1);
    return true;
}

// Not one to one: 0x05 and 0x07 both give 8, while codes in the gap from 0x13 to 0x50 give -1.
int CEcrFirmPars::modelTypeOfHardwareCode(int code)
{
    struct Entry
    {
        int code;
        int type;
    };
    static const Entry table[] = {
        {0x01, 1},  {0x02, 10}, {0x03, 9},  {0x04, 0},  {0x05, 8},  {0x06, 11}, {0x07, 8},
        {0x08, 12}, {0x09, 13}, {0x0A, 14}, {0x0B, 16}, {0x0C, 17}, {0x0D, 18}, {0x0E, 19},
        {0x0F, 20}, {0x10, 21}, {0x11, 22}, {0x12, 23}, {0x51, 3},  {0x52, 2},  {0x53, 15},
    };
    for (const Entry &e : table)
        if (e.code == code)
            return e.type;
    return -1;
}

namespace {

QByteArray upToNul(const QByteArray &field)
{
    const int nul = field.indexOf('\0');
    return nul < 0 ? field : field.left(nul);
}

QString featureText(uint word)
{
    struct Feature
    {
        uint bit;
        const char *text;
    };
    static const Feature features[] = {
        {0x20, " Lithium Polymer"},     {0x04, " EURO"},      {0x08, " GPRS"},         {0x10, " LWIP"},
        {0x40, " modem SIM800C"},       {0x80, " WiFi"},      {0x100, " online data"}, {0x200, " modem M72"},
        {0x400, " BlueTooth in modem"}, {0x800, " modem 4G"},
    };
    // Every text starts with a blank and trimmed() drops the first one. 0x85 gives "Bat EURO
    // WiFi"; the order is the table's, not that of the bits.
    QString text = (word & 1) ? QStringLiteral(" Bat") : QStringLiteral(" No Bat");
    for (const Feature &f : features)
        if (word & f.bit)
            text += QLatin1String(f.text);
    return text.trimmed();
}

} // namespace

// The field count selects the layout: 9 is the short one, 10 and 16 or more are the long ones.
// With 11 to 15 fields the result is false, although modelType and infoText may already be set.
bool CEcrFirmPars::parseDeviceInfo(const QByteArray &answer, int &modelType)
{
    modelType = -1;
    const QList<QByteArray> fields = answer.split(',');
    const int count = fields.size();
    if (count < 9)
        return false;

    // A two-character first field moves the status word from the second place to the third.
    const bool shortFirst = upToNul(fields.at(0)).size() == 2;
    const QByteArray statusWord = upToNul(fields.at(shortFirst ? 2 : 1));

    if (count == 9) {
        // Only a battery word.
        if (statusWord.size() != 8 || statusWord.mid(2) != "0000FF")
            return false;
        infoText.clear();
        bool ok = false;
        const uint battery = statusWord.left(2).toUInt(&ok, 16);
        // "050000FF" gives "Bat EURO" and "040000FF" gives "No Bat EURO"; a zero byte is accepted
        // and leaves infoText empty.
        if (ok && battery != 0) {
            infoText = (battery & 1) ? QStringLiteral("Bat") : QStringLiteral("No Bat");
            if (battery & 4)
                infoText += QStringLiteral(" EURO");
        }
        return true;
    }

    if (shortFirst && !statusWord.isEmpty()) {
        bool ok = false;
        const int code = statusWord.toInt(&ok, 16);
        if (ok)
            modelType = modelTypeOfHardwareCode(code);
        // A word that is not hexadecimal leaves the previous infoText in place.
        const uint word = upToNul(fields.at(3)).toUInt(&ok, 16);
        if (ok)
            infoText = featureText(word);
    }
    return count == 10 || count >= 16;
}

namespace {

bool patternFinds(const CEcrFirmPars &model, const QString &name)
{
    return model.idRegExp.isValid() && model.idRegExp.match(name).hasMatch();
}

// Serves both matchModel overloads; modelAt hands out references, so no model is copied. With a
// family given, its hit at index 7 beats another family's hit at index 2.
template <typename ModelAt> ModelMatch matchIn(int count, ModelAt modelAt, int family, const QString &name)
{
    ModelMatch m;
    if (family >= 0) {
        for (int i = 0; i < count; ++i) {
            const CEcrFirmPars &model = modelAt(i);
            if (model.modelType == family && patternFinds(model, name)) {
                m.index = i;
                m.byFamily = true;
                return m;
            }
        }
    }
    // An empty pattern is valid and matches any name, so a model with one ends this pass and later
    // models are not reached.
    for (int i = 0; i < count; ++i) {
        if (patternFinds(modelAt(i), name)) {
            m.index = i;
            return m;
        }
    }
    return m;
}

} // namespace

ModelMatch matchModel(const QList<CEcrFirmPars> &models, int family, const QString &name)
{
    return matchIn(
        static_cast<int>(models.size()), [&](int i) -> const CEcrFirmPars & { return models.at(i); }, family, name);
}

ModelMatch matchModel(const QList<CDeviceSlot> &slotList, int family, const QString &name)
{
    return matchIn(
        static_cast<int>(slotList.size()), [&](int i) -> const CEcrFirmPars & { return slotList.at(i).model; }, family,
        name);
}

// Latin-1 turns each byte into exactly one character, so bytes above 0x7F neither fail nor merge.
QString identificationName(const QByteArray &firmver)
{
    const int nul = firmver.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? firmver : firmver.left(nul));
}
