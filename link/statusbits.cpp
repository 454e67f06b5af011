/*
 * Explains the status bytes a device reports. In bytes 0, 1, 2, 4 and 5 the bits 0 to 6 are flags
 * with captions, while byte 3 carries an error number in its low seven bits. A caption comes from
 * the common table unless relabelled finds one for the model or the country. The parsing functions
 * at the end turn twelve hexadecimal characters into the six bytes that the decoding functions
 * read.
 */
#include "link/statusbits.h"

#include "catalogue/countryprofile.h"
#include "catalogue/ecrfirmpars.h"

#include <QCoreApplication>

namespace {

// Looked up under the status dialog's context, where its other captions stand.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DevStatusDialog)
};

// Captions by byte (0 to 5; byte 3 has none) and bit 0 to 6.
const char *const captions[6][7] = {
    {QT_TRANSLATE_NOOP("DevStatusDialog", "Syntax Error"), QT_TRANSLATE_NOOP("DevStatusDialog", "Invalid Command"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Date and Time are not set"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Without External Display"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Printer Error"), QT_TRANSLATE_NOOP("DevStatusDialog", "Common Error 0,1,2"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Not Used")},
    {QT_TRANSLATE_NOOP("DevStatusDialog", "Sums Overflow"), QT_TRANSLATE_NOOP("DevStatusDialog", "Forbidden Command"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Zeroed Memory"), QT_TRANSLATE_NOOP("DevStatusDialog", "Reserved"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Reserved"), QT_TRANSLATE_NOOP("DevStatusDialog", "Cutter Error"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Wrong Password")},
    {QT_TRANSLATE_NOOP("DevStatusDialog", "Out of Paper"), QT_TRANSLATE_NOOP("DevStatusDialog", "Running out of Paper"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Out of Paper (JT)"), QT_TRANSLATE_NOOP("DevStatusDialog", "Open Fiscal Bon"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Running out of Paper (JT)"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Open Nonfiscal Bon"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Printing Enabled")},
    {},
    {QT_TRANSLATE_NOOP("DevStatusDialog", "Error writing in FM"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Communication Error"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Bad record in FM"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "FM is almost full"), QT_TRANSLATE_NOOP("DevStatusDialog", "FM is full"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Common Error 4,5"), QT_TRANSLATE_NOOP("DevStatusDialog", "Not Used")},
    {QT_TRANSLATE_NOOP("DevStatusDialog", "FM Overflow"), QT_TRANSLATE_NOOP("DevStatusDialog", "Not Used"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Not Used"), QT_TRANSLATE_NOOP("DevStatusDialog", "Device is Fiscalized"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Tax Rates are set"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Serial Numbers are set"),
     QT_TRANSLATE_NOOP("DevStatusDialog", "Session for transfer data was opened")},
};

bool commissionTaxRegister(const CEcrFirmPars *selected)
{
    return selected && selected->has(Capability::CommissionTaxes);
}

// The captions that some countries (their rows) and models use instead; a
// null text keeps the common caption. The commission-tax register's own
// captions, which end the relabelling, are a rule of that model.
QString relabelled(int byte, int bit, Country country, const CEcrFirmPars *selected)
{
    // Byte and bit as two decimal digits: 13 is byte 1, bit 3. The numbers cannot clash because a
    // bit is at most 6.
    const int flag = byte * 10 + bit;
    if (commissionTaxRegister(selected)) {
        switch (flag) {
        case 6: return QCoreApplication::translate("DevStatusDialog", "Blocked at 24H");
        case 13:
            return QCoreApplication::translate("DevStatusDialog", "Non Zero") + QLatin1Char(' ')
                + QCoreApplication::translate("DevStatusDialog", "Daily Report");
        case 14:
            return QCoreApplication::translate("DevStatusDialog", "Non Zero") + QLatin1Char(' ')
                + QCoreApplication::translate("DevStatusDialog", "Operators Report");
        default: return QString();
        }
    }
    // The first matching row wins, so a row tied to a capability must stand before a general row
    // for the same bit. Without a selected device only the general rows can match.
    for (const StatusRelabel &r : countryProfile(country).statusRelabels)
        if (r.byte == byte && r.bit == bit && (!r.selectedHas || (selected && selected->has(*r.selectedHas))))
            return shownText(r.caption, "DevStatusDialog");
    return QString();
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    // A value apart from 0, so that statusPairs can tell a wrong character from the digit 0.
    return -1;
}

} // namespace

QString statusFlagCaption(int byte, int bit, Country country, const CEcrFirmPars *selected)
{
    // Checked before the table is indexed; byte 3 is refused because its row holds only null
    // pointers.
    if (byte < 0 || byte > 5 || byte == 3 || bit < 0 || bit > 6)
        return QString();
    const QString special = relabelled(byte, bit, country, selected);
    // The table holds source texts, translated only here. The test is for null, not for empty,
    // because null is how relabelled says that the common caption stays.
    return special.isNull() ? Texts::tr(captions[byte][bit]) : special;
}

QList<StatusFlag> decodeStatusFlags(const QByteArray &status, Country country, const CEcrFirmPars *selected)
{
    QList<StatusFlag> flags;
    for (int byte : statusFlagBytes) {
        for (int bit = 6; bit >= 0; --bit) {
            StatusFlag flag;
            flag.byte = byte;
            flag.bit = bit;
            flag.caption = statusFlagCaption(byte, bit, country, selected);
            // The size is tested before the byte is read, so a short status gives its missing
            // flags as not set, and the list has the same length for any status. A byte of 0x28
            // sets bits 5 and 3; bit 7 is not looked at.
            flag.set = byte < status.size() && (quint8(status.at(byte)) >> bit) & 1;
            flags.append(flag);
        }
    }
    return flags;
}

int statusErrorCode(const QByteArray &status)
{
    // The top bit is masked off: 0x85 gives 5. A status without a fourth byte gives 0 too, so 0
    // alone does not prove that an error number was received.
    return status.size() >= 4 ? quint8(status.at(3)) & 0x7F : 0;
}

bool lacksFiscalization(const QByteArray &status)
{
    // 0x08 is bit 3 of byte 5, captioned "Device is Fiscalized". An empty or short status counts
    // as lacking it.
    return status.size() < 6 || !(quint8(status.at(5)) & 0x08);
}

QString notFiscalizedNote()
{
    return QStringLiteral("The command is applicable only for fiscalized devices.");
}

namespace {
// Six bytes from 12 characters, pair by pair; a pair that is no hexadecimal
// number gives 0.
QByteArray statusPairs(QStringView digits)
{
    // The caller must pass at least 12 characters, as they are read without a length check. "C0"
    // gives 12 * 16 + 0 = 192; "G1" gives 0 for that byte alone and the other pairs keep their
    // values.
    QByteArray bytes;
    for (int i = 0; i < 12; i += 2) {
        const int high = hexDigit(digits.at(i));
        const int low = hexDigit(digits.at(i + 1));
        bytes.append(char(high < 0 || low < 0 ? 0 : high * 16 + low));
    }
    return bytes;
}
} // namespace

bool parseStatusText(const QString &text, QByteArray *status)
{
    QString digits;
    // Exactly 12 characters are taken as bare digits, without a look for brackets.
    if (text.size() == 12) {
        digits = text;
    } else {
        const int open = text.indexOf(QLatin1Char('['));
        const int close = text.indexOf(QLatin1Char(']'));
        // With no brackets both positions are -1, the test fails and digits stays empty. With only
        // a "]", open is -1 and the text is taken from its first character.
        if (open < close)
            digits = text.mid(open + 1, close - open - 1);
    }
    // Only the length decides: wrong characters still give true, with zero bytes in their place.
    // On false the caller's status is left unchanged.
    if (digits.size() != 12)
        return false;
    *status = statusPairs(digits);
    return true;
}

bool statusOfResultText(const QString &text, QByteArray *status)
{
    const int open = text.indexOf(QLatin1Char('['));
    const int close = text.indexOf(QLatin1Char(']'));
    // Stricter than parseStatusText: both brackets are required, and 12 bare characters are
    // refused. In "OK [8080C08080B8]" they stand at 3 and 16, and 16 - 3 - 1 = 12 passes.
    if (open < 0 || open >= close || close - open - 1 != 12)
        return false;
    *status = statusPairs(QStringView(text).mid(open + 1, 12));
    return true;
}
