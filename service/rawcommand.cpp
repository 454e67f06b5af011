/*
 * Turns typed text into the code and bytes of a device command. parseCommandCode and decodeEscapes
 * work independently, and consoleData may then adjust the decoded bytes for one command on one
 * kind of device. The functions share no state, and unusable input leads to a fallback value
 * instead of an error.
 */
#include "service/rawcommand.h"

#include "catalogue/devicecontext.h"
#include "catalogue/oneof.h"
#include "link/commands.h"

namespace svc {

int parseCommandCode(const QByteArray &text)
{
    const QByteArray t = text.trimmed();
    bool ok = false;
    int code = 0;
    // "0x" alone is too short for this branch and fails as decimal. "0x74" is read as 74 in base
    // 16, which is 116; "0100" is decimal 100, not octal.
    if (t.size() > 2 && t.at(0) == '0' && (t.at(1) == 'x' || t.at(1) == 'X'))
        code = t.mid(2).toInt(&ok, 16);
    else
        code = t.toInt(&ok, 10);
    return ok && code >= lowestCommand && code <= highestCommand ? code : 0;
}

QByteArray decodeEscapes(const QByteArray &typed, BadHex badHex)
{
    QByteArray out;
    out.reserve(typed.size());
    const int n = int(typed.size());
    for (int i = 0; i < n; ++i) {
        const char c = typed.at(i);
        if (c != '\\' || i + 1 >= n) {
            out += c;
            continue;
        }
        const char next = typed.at(i + 1);
        if (next == 'n' || next == 'r' || next == 't') {
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\t';
            ++i;
        } else if (next == 'x' && i + 3 < n) {
            // Both digits must be there: "\x4" at the end of the text goes to the last branch and
            // stays as typed.
            bool ok = false;
            const int value = typed.mid(i + 2, 2).toInt(&ok, 16);
            if (ok)
                out += char(value & 0xFF);
            else if (badHex == BadHex::Nul)
                out += '\0';
            // Skips the "x" and both characters even if they were no digits, so "\xZZA" gives "A",
            // with a NUL before it in Nul mode.
            i += 3;
        } else {
            // Both stand as typed: "\\" is two backslashes, not an escape.
            out += c;
            out += next;
            ++i;
        }
    }
    return out;
}

QString hexBytes(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size() * 3);
    // The cast keeps bytes above 0x7F positive, so 0xFE becomes "fe ".
    for (char b : bytes)
        text += QStringLiteral("%1 ").arg(uchar(b), 2, 16, QLatin1Char('0'));
    return text;
}

QByteArray consoleData(const DeviceContext &device, int command, const QByteArray &decoded)
{
    if (device.profile().receiptPicture != ReceiptPictureKind::FiscalQr || command != cmd::ReceiptQr)
        return decoded;
    bool ok = false;
    const int number = decoded.toInt(&ok);
    // "7" goes out as "6"; zero, negative numbers and other text pass unchanged.
    if (!ok || number <= 0)
        return decoded;
    return decodeEscapes(QByteArray::number(number - 1), BadHex::Nul);
}

void classifyTestCommand(int command, const QByteArray &data, bool *needP, bool *checkPaper)
{
    // Empty data gives 0, which is neither "P" nor "R", so such a row of 152 to 157 or 193 asks
    // for no "P".
    const char first = data.isEmpty() ? 0 : data.at(0);
    *needP = false;
    *checkPaper = false;
    // No command stands in two lists, so their order does not matter. A command in none of them
    // gets neither check.
    if (isOneOf(command, {38, 39, 42, 44, 48, 49, 51, 52, 53,  54,  56,  57,  58,  69,  71,
                          73, 74, 76, 79, 84, 85, 94, 95, 104, 105, 108, 109, 130, 138, 174})) {
        *checkPaper = true;
    } else if (isOneOf(command, {70, 111, 165, 166, 176, 192})) {
        *needP = true;
        *checkPaper = true;
    } else if (isOneOf(command, {96, 107, 114, 116, 119, 131, 132, 146, 170})) {
        *needP = true;
    } else if (isOneOf(command, {152, 193})) {
        *needP = first == 'P';
    } else if (isOneOf(command, {154, 155, 156, 157})) {
        *needP = first != 0 && first != 'R';
    }
}

} // namespace svc
