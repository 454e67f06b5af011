#pragma once
// The printer's graphic logo: a one-bit picture of the width and height the
// device reports, programmed one row per command 115, narrower pictures
// padded with white by the alignment, lower ones followed by blank rows;
// and the raw logo file (48 bytes a row, at most 144 rows, no header).

#include "settings/logoimage.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class DeviceSession;
struct DeviceOutcome;

namespace printerlogo {

constexpr int exportDots = 384;
constexpr int exportRowBytes = exportDots / 8; // 48
constexpr int exportRows = 144;
// The most rows a logo may have: a device's count beyond it is not believed.
constexpr int maxRows = 4096;

struct LogoSize
{
    int width = 0;  // dots
    int height = 0; // rows
};

// A size the rows can be sent in: at least 8 dots and 1 row, at most
// maxRows rows, and every row's data within one frame.
bool usable(const LogoSize &size);
// The width and height of a table-sizes answer (128), its first two of 24
// comma-ended fields; false when fewer came.
bool sizeOfTableSizes(QByteArray answer, LogoSize *size);

// The data of command 115 for logo row `row`: "row," and the row's width / 8
// bytes in upper-case hexadecimal, the picture's whole bytes padded with 00
// by the alignment, or all 00 below the picture.
QByteArray rowData(const QImage &mono, int row, const LogoSize &size, logo::Align align);

// The raw logo file of the picture: its first 144 rows, 48 bytes each, a
// wider picture cut at 384 dots, a narrower one padded by the alignment.
QByteArray exportBytes(const QImage &mono, logo::Align align);
// Writes the file whole or not at all; false with the reason.
bool writeExport(const QString &path, const QByteArray &bytes, QString *error);

struct Program
{
    QImage mono;    // in the logo's form
    LogoSize known; // the device record's; unusable: asked with 128
    logo::Align align = logo::Align::Left;
    // The bar: rows sent of all.
    std::function<void(int value, int maximum)> progress;
};

// The logo's rows on the open session, after the size when the record has
// none; the outcome's text is the status label's.
DeviceOutcome program(DeviceSession &session, const Program &p);

} // namespace printerlogo
