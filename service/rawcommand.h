#pragma once
// A device command as the technician types it, for the command console and
// the command tester: the code in decimal or "0x" hexadecimal, the data with
// its escapes, the answer checks a tester row gets, and bytes shown as hex.
// Widget-free.

#include <QByteArray>
#include <QString>

struct DeviceContext;

namespace svc {

// The lowest and highest code a typed command may have.
constexpr int lowestCommand = 0x21;
constexpr int highestCommand = 0xFE;

// "116", " 116 ", "0x74", "0X74": the code; 0 for anything else or a code
// outside 33..254.
int parseCommandCode(const QByteArray &text);

// What "\x" with two characters that are not hexadecimal digits gives: a
// NUL byte (the console), or nothing (the tester).
enum class BadHex { Nul, Nothing };
// "\n", "\r", "\t" and "\xHH" as bytes; a backslash before anything else,
// and one at the end, stay as they are.
QByteArray decodeEscapes(const QByteArray &typed, BadHex badHex);

// Every byte as two lower-case hexadecimal digits and a blank: "01 2b ... 03 ".
QString hexBytes(const QByteArray &bytes);

// The console's data of the receipt QR read (116) on a device with the fiscal QR:
// the receipt number the user typed counts from 1, the device from 0.
QByteArray consoleData(const DeviceContext &device, int command, const QByteArray &decoded);

// The answer checks of a tester row: the answer must begin with "P"; the
// paper bits count as errors.
void classifyTestCommand(int command, const QByteArray &data, bool *needP, bool *checkPaper);

} // namespace svc
