#pragma once
// A picture for the external graphic display (224 x 64 dots, pictures kept
// under numbers): brought to the display's rows, reordered into its column
// layout, sent in 56 chunks, checked against the CRC-32 the device computes
// of what arrived, and only then stored, shown or made the default.

#include "settings/logoimage.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class DeviceSession;
struct DeviceOutcome;

namespace display {

constexpr int dots = 224;
constexpr int rows = 64;
constexpr int rowBytes = dots / 8;            // 28
constexpr int pictureBytes = rowBytes * rows; // 1792
constexpr int chunkBytes = 32;
constexpr int chunkCount = pictureBytes / chunkBytes; // 56
// The pictures the dialog offers.
constexpr int firstPicture = 1;
constexpr int lastPicture = 44;

// The picture in the display's rows, the top row first, 28 bytes a row
// (bit 7 the leftmost dot). A wider picture is stretched to 224 x 64; one
// exactly as wide is taken from the top (more than 64 rows: false); a
// narrower one is placed by the alignment in whole bytes of its own dots,
// its first 64 rows used. `mono` is in the logo's form (logo::normalised).
bool rowImage(const QImage &mono, logo::Align align, QByteArray *out);

// The display's order of transfer: for each band of 8 rows, one byte a dot
// column, the band's top row in bit 7.
QByteArray columnImage(const QByteArray &rowImage);

// The data of command 135 for chunk i: "i," and its 32 bytes in upper-case
// hexadecimal.
QByteArray chunkData(const QByteArray &columnImage, int chunk);

// The CRC-32 the device is asked for ("C") of the column image.
quint32 pictureCrc(const QByteArray &columnImage);
// The device's CRC answer: hexadecimal text, either case; 0 when it is not.
quint32 readCrc(const QByteArray &answer);

// "P", "D" and "S" with the picture's number.
QByteArray storeData(int picture);
QByteArray defaultData(int picture);
QByteArray showData(int picture);

// What Program sends, and what it reached.
struct Program
{
    QByteArray columns; // the column image
    int picture = firstPicture;
    bool makeDefault = false;
    // Called after every step that advances the bar (0 to 59).
    std::function<void(int value)> progress;
};

// The chunks, "C", and when the CRCs agree "P" and then "D" or "S", on the
// open session; a stop ends it at once. The outcome's text is what the
// status label shows. Only 0 is a success here: 204 fails like any other.
DeviceOutcome program(DeviceSession &session, const Program &p);

} // namespace display
