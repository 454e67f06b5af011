/*
 * Takes apart the device's answers about date and time, service, firmware and currency, and builds
 * the data of some requests. The parsers of answers with several fields work on their own copy,
 * take one field after another from its front and return what they have when a needed field is
 * missing. Flags such as complete, hasRecords and hasVersions tell how far they came, so callers
 * must look at those before the values.
 */
#include "service/serviceanswers.h"

#include "catalogue/devicecontext.h"
#include "link/answerfields.h"
#include "link/crcparser.h"

namespace svc {

namespace {

// A number at a fixed place; 0 when it is none.
int numberAt(const QString &text, int from, int length, bool *ok = nullptr)
{
    // mid beyond the end gives an empty text, which is no number either; ok tells a real 0 from a
    // failed one.
    bool good = false;
    const int value = text.mid(from, length).toInt(&good);
    if (ok)
        *ok = good;
    return good ? value : 0;
}

QString upToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

QDateTime dateTimeOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // A date without a real time is no answer, whatever Qt would make of it.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

} // namespace

int fullYear(int twoDigits)
{
    // The turn lies between 69, which gives 2069, and 70, which gives 1970.
    return twoDigits >= 70 ? 1900 + twoDigits : 2000 + twoDigits;
}

QDateTime parseDateTimeAnswer(const QString &text)
{
    // The last field read ends at index 16, so 17 characters are needed: "05-03-24 14:07:30" is 5
    // March 2024, 14:07:30. The separators are not looked at.
    if (text.size() <= 16)
        return QDateTime();
    return dateTimeOf(fullYear(numberAt(text, 6, 2)), numberAt(text, 3, 2), numberAt(text, 0, 2), numberAt(text, 9, 2),
                      numberAt(text, 12, 2), numberAt(text, 15, 2));
}

QDateTime parseServiceDateAnswer(const QString &text)
{
    if (text.size() <= 5)
        return QDateTime();
    return dateTimeOf(fullYear(numberAt(text, 4, 2)), numberAt(text, 2, 2), numberAt(text, 0, 2));
}

ServiceDateFields splitServiceDateAnswer(QByteArray answer)
{
    ServiceDateFields fields;
    QByteArray date, days, block;
    if (!takeField(answer, ',', date, true))
        return fields;
    fields.date = date;
    if (!takeField(answer, ',', days, true) || !takeField(answer, ',', block, true))
        return fields;
    fields.complete = true;
    fields.warnDays = days;
    fields.block = block.startsWith('1');
    // What is left after three fields is the password, up to a NUL. A short one is filled from the
    // left, "7" to "0007"; an empty one stays empty.
    fields.password = upToNul(answer);
    if (!fields.password.isEmpty() && fields.password.size() < 4)
        fields.password = fields.password.rightJustified(4, QLatin1Char('0'));
    return fields;
}

QByteArray serviceFieldsData(const QDate &date, QString warnDays, bool block, const QString &password)
{
    QByteArray data = "P" + date.toString(QStringLiteral("ddMMyy")).toLatin1();
    // The fields are told apart by place, so a password needs the days before it: for 5 March
    // 2024, block off and only the password "0007" given, the data is "P050324,0,0,0007".
    if (warnDays.isEmpty() && !password.isEmpty())
        warnDays = QStringLiteral("0");
    if (!warnDays.isEmpty()) {
        data += ',' + warnDays.toLatin1() + ',' + (block ? '1' : '0');
        if (!password.isEmpty())
            data += ',' + password.toLatin1();
    }
    return data;
}

AnnualServiceInfo parseAnnualServiceAnswer(QByteArray answer)
{
    AnnualServiceInfo info;
    QByteArray field;
    if (!takeField(answer, ',', field, true))
        return info;
    info.hasRecords = true;
    info.freeRecords = upToNul(field);
    if (!takeField(answer, ',', field, true))
        return info;
    if (field.size() > 5) {
        const QString text = QString::fromLatin1(field);
        bool dayOk = false, monthOk = false, yearOk = false;
        const int day = numberAt(text, 0, 2, &dayOk);
        const int month = numberAt(text, 2, 2, &monthOk);
        const int year = numberAt(text, 4, 2, &yearOk);
        // The century is fixed here, unlike in fullYear: "99" is 2099. One unreadable part leaves
        // the date null.
        if (dayOk && monthOk && yearOk)
            info.date = dateTimeOf(2000 + year, month, day);
    }
    QByteArray dropped;
    takeField(answer, ',', dropped, true);
    info.hasStatus = true;
    info.specialStatus = QString::fromLatin1(printablePrefix(answer));
    // A text that is no number, or a negative one, counts as 0.
    info.statusCode = qMax(0, info.specialStatus.toInt());
    return info;
}

FirmwareInfo parseFirmwareInfo(QByteArray answer, const DeviceContext &device)
{
    FirmwareInfo info;
    QByteArray flags;
    if (!takeField(answer, ',', flags, true) || flags.size() != 2)
        return info;
    auto yes = [](char c) { return c >= '1' && c <= '9'; };
    info.hasFlags = true;
    info.eShop = yes(flags.at(0));
    info.registered = yes(flags.at(1));
    QByteArray current;
    // A TAB parts the two versions, so a comma inside the first one does not cut it.
    if (!takeField(answer, '\t', current, true))
        return info;
    info.hasVersions = true;
    info.current = device.decode(current);
    info.confirmed = device.decode(printablePrefix(answer));
    return info;
}

QDate dateFromDdMMyy(const QByteArray &field)
{
    if (field.size() < 6)
        return QDate();
    const QString text = QString::fromLatin1(field);
    return QDate(fullYear(numberAt(text, 4, 2)), numberAt(text, 2, 2), numberAt(text, 0, 2));
}

CurrencyInfo parseCurrencyInfo(QByteArray answer)
{
    CurrencyInfo info;
    QByteArray fields[8];
    for (int i = 0; i < 4; ++i) {
        if (!takeField(answer, ',', fields[i], true))
            return info;
    }
    info.complete = true;
    // The later fields may be absent. If a seventh field can be taken, the rest is fields[7], a
    // date; if not, the rest is the rate in fields[6]. When fields[4] or fields[5] cannot be
    // taken, the rate stays empty.
    if (takeField(answer, ',', fields[4], true) && takeField(answer, ',', fields[5], true)) {
        if (takeField(answer, ',', fields[6], true))
            fields[7] = printablePrefix(answer);
        else
            fields[6] = printablePrefix(answer);
    }
    const int parameter = fields[0].toInt();
    info.parameter = parameter >= 0 && parameter <= 4 ? parameter : -1;
    info.zReportNeeded = fields[1].toInt() != 0;
    // Index 6 is passed over because it holds the rate.
    const int dateFields[5] = {2, 3, 4, 5, 7};
    for (int i = 0; i < 5; ++i)
        info.dates[i] = dateFromDdMMyy(fields[dateFields[i]]);
    info.rate = fields[6];
    return info;
}

QByteArray writeGuard(const QByteArray &answerFrame)
{
    CCrcParser crc;
    const quint32 value = crc.crc32Update(answerFrame.constData(), quint32(answerFrame.size()));
    // number drops leading zeros, so they are put back to give at least eight digits: 0x1A2B
    // becomes "00001A2B".
    return QByteArray::number(value, 16).toUpper().rightJustified(8, '0');
}

QByteArray currencyWrite(char letter, const QByteArray &guard, const QByteArray &tail)
{
    // The letter and the guard stand together, and a comma comes only with a tail: 'X', "00001A2B"
    // and "5" give "X00001A2B,5".
    QByteArray data = QByteArray(1, letter) + guard;
    if (!tail.isEmpty())
        data += ',' + tail;
    return data;
}

QByteArray currencyRateText(const QString &typed)
{
    QString rate = typed;
    // A comma typed as the decimal sign becomes a point, so " 1,5 " gives "1.5"; whether the text
    // is a number is not checked here.
    rate.replace(QLatin1Char(','), QLatin1Char('.'));
    return rate.trimmed().toLatin1();
}

} // namespace svc
