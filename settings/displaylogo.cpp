/*
 * Turns a one-bit picture into the display's bytes and carries them to the device. rowImage brings
 * it to row order and columnImage regroups that into column bands; both chunkData and pictureCrc
 * work on the column image, so the checksum covers the very bytes that are sent. program runs the
 * exchange on a session its caller has opened, passing one outcome through all requests and
 * reading it after each to decide whether to go on.
 */
#include "settings/displaylogo.h"

#include "link/commands.h"
#include "link/crcparser.h"
#include "link/devicesession.h"
#include "settings/settingsexchange.h"
#include "tables/rowcodec.h"

#include <QCoreApplication>

namespace display {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(LoadImageDisplayDialog)
};

bool dotAt(const QImage &mono, int x, int y)
{
    return (mono.constScanLine(y)[x >> 3] >> (7 - (x & 7))) & 1;
}

void setDot(QByteArray &rows, int x, int y)
{
    // Dots are packed eight to a byte, the leftmost in bit 7: x 10, y 2 is byte 28 * 2 + 1 = 57,
    // mask 0x80 >> 2 = 0x20.
    const int i = rowBytes * y + (x >> 3);
    rows[i] = char(uchar(rows.at(i)) | uchar(0x80 >> (x & 7)));
}

QByteArray pictureData(char what, int picture)
{
    return QByteArray(1, what) + QByteArray::number(picture);
}

// One request more; false once stopped.
bool send(DeviceSession &session, const DeviceRequest &request, DeviceOutcome &all)
{
    session.run(request, all);
    return !all.stopped();
}

} // namespace

bool rowImage(const QImage &mono, logo::Align align, QByteArray *out)
{
    // Sized and blanked before any check, so a false return still leaves a full-size empty
    // picture, and dots not written below stay off.
    out->fill('\0', pictureBytes);
    if (mono.format() != QImage::Format_Mono)
        return false;
    const int w = mono.width();
    const int h = mono.height();
    if (w > dots) {
        // Stretched to the screen, each dot the nearest of the picture's.
        for (int y = 0; y < rows; ++y) {
            // Height and width scale independently, so proportions may change: in a 448 x 64
            // picture, dot (100, 10) comes from (200, 10).
            const int sy = int(qint64(y) * h / rows);
            for (int x = 0; x < dots; ++x) {
                if (dotAt(mono, int(qint64(x) * w / dots), sy))
                    setDot(*out, x, y);
            }
        }
        return true;
    }
    if (w == dots && h > rows)
        return false;
    const QByteArray first = logo::lineBytes(mono, 0);
    const int offset = logo::padding(rowBytes, first.size(), align).before;
    for (int y = 0; y < qMin(h, rows); ++y) {
        const QByteArray line = logo::lineBytes(mono, y);
        out->replace(rowBytes * y + offset, line.size(), line);
    }
    return true;
}

QByteArray columnImage(const QByteArray &rowImage)
{
    QByteArray columns(pictureBytes, '\0');
    if (rowImage.size() != pictureBytes)
        return columns;
    for (int band = 0; band < rows / 8; ++band) {
        for (int x = 0; x < dots; ++x) {
            uchar byte = 0;
            for (int k = 0; k < 8; ++k) {
                // For band 1, x 10, k 3 this reads byte 28 * 11 + 1 = 309, bit 5, and sets 0x10 in
                // column byte 224 + 10 = 234.
                const uchar source = uchar(rowImage.at(rowBytes * (8 * band + k) + x / 8));
                if ((source >> (7 - x % 8)) & 1)
                    byte |= uchar(0x80 >> k);
            }
            columns[dots * band + x] = char(byte);
        }
    }
    return columns;
}

QByteArray chunkData(const QByteArray &columnImage, int chunk)
{
    return QByteArray::number(chunk) + ',' + columnImage.mid(chunkBytes * chunk, chunkBytes).toHex().toUpper();
}

quint32 pictureCrc(const QByteArray &columnImage)
{
    CCrcParser crc;
    return crc.crc32Update(columnImage.constData(), quint32(columnImage.size()));
}

quint32 readCrc(const QByteArray &answer)
{
    bool ok = false;
    const qulonglong value = tbl::beforeNul(answer).trimmed().toULongLong(&ok, 16);
    // Text that is no number, or one beyond 32 bits, becomes 0, which matches only a picture whose
    // own CRC is 0.
    return ok && value <= 0xFFFFFFFFull ? quint32(value) : 0;
}

QByteArray storeData(int picture)
{
    return pictureData('P', picture);
}

QByteArray defaultData(int picture)
{
    return pictureData('D', picture);
}

QByteArray showData(int picture)
{
    return pictureData('S', picture);
}

DeviceOutcome program(DeviceSession &session, const Program &p)
{
    const auto advance = [&p](int value) {
        if (p.progress)
            p.progress(value);
    };
    DeviceOutcome out;
    int accepted = 0;
    for (int i = 0; i < chunkCount; ++i) {
        if (!send(session, DeviceRequest(cmd::DisplayPictureChunk, chunkData(p.columns, i)), out))
            return out;
        // A refused chunk ends the sending but not the exchange; the later progress steps count on
        // from the chunks accepted so far.
        if (out.result != ResultOk)
            break;
        ++accepted;
        advance(accepted);
    }
    // The device's CRC decides, also after a chunk it refused.
    if (!send(session, DeviceRequest(cmd::DisplayPicture, "C"), out))
        return out;
    quint32 read = 0;
    if (out.result == ResultOk) {
        advance(accepted + 1);
        read = readCrc(out.answer);
    }
    const quint32 sent = pictureCrc(p.columns);
    if (read != sent) {
        out.text = QString::fromLatin1(tbl::beforeNul(out.answer + ": ")) + Texts::tr("Wrong CRC") + QLatin1Char(' ')
            + QStringLiteral("Sent: %1 Read: %2").arg(sent, 8, 16, QLatin1Char('0')).arg(read, 8, 16, QLatin1Char('0'));
        // A mismatch after a good answer needs a failure code of its own; if "C" itself failed,
        // its result is kept.
        if (out.result == ResultOk)
            out.result = ResultChecksum;
        return out;
    }
    // Storing waits for equal CRCs, and the last command for a successful store. With all 56
    // chunks accepted these two report 58 and 59.
    if (send(session, DeviceRequest(cmd::DisplayPicture, storeData(p.picture)), out) && out.result == ResultOk) {
        advance(accepted + 2);
        const QByteArray last = p.makeDefault ? defaultData(p.picture) : showData(p.picture);
        if (send(session, DeviceRequest(cmd::DisplayPicture, last), out) && out.result == ResultOk)
            advance(accepted + 3);
    }
    out.text = resultText(out.result, out.statusBytes);
    return out;
}

} // namespace display
