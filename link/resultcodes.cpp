/*
 * Turns a result number into the text the user reads, and tells which results mean that the
 * exchange itself broke down. resultText works in three steps: the switch picks a translated text,
 * a device code gets its number appended, and the status bytes follow in brackets if the result
 * calls for them. Neither function keeps state, so the text depends on the arguments and the
 * installed translation alone.
 */
#include "link/resultcodes.h"

#include "catalogue/oneof.h"

#include <QCoreApplication>

namespace {
// The texts stand in the catalogues under the link's context.
struct Texts
{
    // Gives Texts a tr() that looks texts up under WSerial; with another name the lookups would
    // miss and the source texts would appear.
    Q_DECLARE_TR_FUNCTIONS(WSerial)
};
} // namespace

// A user break (201), a status error (204), a busy device (214) and a removed port (215) are not
// in this set.
bool isLinkFailure(quint16 result)
{
    return isOneOf(
        result,
        {ResultChecksum, ResultNoAnswer, ResultMaxSends, ResultNak, ResultCommand, ResultSequence, ResultStatusBytes});
}

QString resultText(quint16 result, const QByteArray &statusBytes, bool withStatus)
{
    // Fewer than six bytes count as no status at all, which also keeps the index 3 below in range.
    const bool haveStatus = statusBytes.size() >= 6;
    // The top bit is masked off: 0x85 gives 5, and 0x80 gives 0, no error.
    const int deviceError = haveStatus ? (quint8(statusBytes[3]) & 0x7F) : 0;
    // Made only for the results that say them: every exchange asks for its text.
    const auto failed = [] { return Texts::tr(" Operation failed") + QStringLiteral(": "); };
    const auto fmFailed = [] { return Texts::tr(" Failed to prog data in fiscal memory"); };

    QString text;
    switch (result) {
    // The leading space belongs to the translation key here and below; dropping it would lose the
    // existing translations.
    case 0: text = Texts::tr(" OK"); break;
    case 200: text = Texts::tr(" Comm. error"); break;
    case 201: text = Texts::tr(" User break"); break;
    case 202: text = Texts::tr(" Parse error"); break;
    case 203: text = Texts::tr(" Parse error (CS)"); break;
    case 204: text = failed() + Texts::tr("Status"); break;
    case 205: text = failed() + Texts::tr("Missing 'P' in device answer"); break;
    case 206: text = Texts::tr(" Input error"); break;
    case 207:
        text = Texts::tr(
            "Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)");
        break;
    case 208: text = Texts::tr(" No Department"); break;
    case 209: text = Texts::tr(" Error SHA1"); break;
    case 210: text = Texts::tr(" Failed to prog logo"); break;
    case 211: text = Texts::tr(" File I/O error"); break;
    case 212: text = Texts::tr(" Not responding"); break;
    case 213: text = Texts::tr(" Max Send Count"); break;
    case 214: text = Texts::tr(" The previous operation is still running"); break;
    case 215: text = Texts::tr(" Comm port removed"); break;
    case 216: text = Texts::tr(" The device not accept sent data from PC (NAK)"); break;
    case 217: text = Texts::tr(" Parse error (different command in response)"); break;
    case 218: text = Texts::tr(" Parse error (different sequence in response)"); break;
    case 219: text = Texts::tr(" Parse status bytes error"); break;
    case 220: text = fmFailed(); break;
    case 221: text = fmFailed() + Texts::tr(". No free records left in FM."); break;
    case 222: text = Texts::tr(" Not possible to start session in the current device state"); break;
    case 223: text = Texts::tr(" Empty response"); break;
    case 243: text = Texts::tr("Reading PLU name from the server..."); break;
    case 244: text = Texts::tr(" Parse error - enter Station"); break;
    case 246: text = Texts::tr(" Parse error - enter PLU's name"); break;
    case 247: text = Texts::tr(" Parse error - not permitted data found"); break;
    case 248: text = Texts::tr(" Skipped - empty field"); break;
    case 249: text = Texts::tr(" Application error"); break;
    case 250: text = Texts::tr(" Parse error - enter price in whole numbers"); break;
    case 251: text = Texts::tr(" To change operator's data, operator's current/old password must be entered"); break;
    case 254: text = Texts::tr(" Wrong service password"); break;
    // Device codes land here too: 5 becomes " Operation failed: other" and then gets " (5)".
    // Results 245 and 1208 get the same text without a number.
    default: text = failed() + Texts::tr("other"); break;
    }
    const bool deviceCode = result >= 1 && result <= 199;
    // " OK" would contradict an error in the status bytes, so only the bracket is left: 80 80 80
    // 85 80 80 reads " [808080858080]".
    if (result == 0 && haveStatus && deviceError != 0)
        text.clear();
    if (deviceCode)
        text += QStringLiteral(" (%1)").arg(result);

    // Device codes and withStatus skip the switch and keep the bytes; a plain 0 shows them only
    // when they hold an error.
    bool suffix = true;
    if (!deviceCode && !withStatus) {
        switch (result) {
        case 0: suffix = deviceError != 0; break;
        case 201:
        case 206:
        case 211:
        case 215:
        case 246:
        case 248:
        case 250:
        case 251:
        case 254: suffix = false; break;
        default: break;
        }
    }
    // Even withStatus adds nothing without six bytes, and bytes after the sixth are not shown.
    if (suffix && haveStatus)
        text += QStringLiteral(" [") + QString::fromLatin1(statusBytes.left(6).toHex().toUpper()) + QLatin1Char(']');
    return text;
}
