/*
 * Sends a picture to the device as its logo, one row per command, or packs it into raw bytes for a
 * file. program takes the known size or asks the device, checks it with usable and then sends what
 * rowData builds. rowData and exportBytes both place rows through logo::padding and need a picture
 * in the logo's form, because lineBytes returns nothing for other formats.
 */
#include "settings/printerlogo.h"

#include "link/answerfields.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "link/wserial.h"
#include "settings/settingsexchange.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace printerlogo {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(LoadImageDialog)
};

QByteArray zeros(int bytes)
{
    return QByteArray(2 * qMax(bytes, 0), '0');
}

} // namespace

bool usable(const LogoSize &size)
{
    if (size.width < 8 || size.height < 1 || size.height > maxRows)
        return false;
    // The last row has the longest number: at 384 by 100 dots that is 2 digits, a comma and 96 hex
    // digits, 99 characters.
    const int longest = QByteArray::number(size.height - 1).size() + 1 + 2 * (size.width / 8);
    return longest <= maxCommandData;
}

bool sizeOfTableSizes(QByteArray answer, LogoSize *size)
{
    AnswerFields fields;
    if (!splitAnswerFields(answer, fields))
        return false;
    // Text that is no number becomes 0, which usable then rejects.
    size->width = fields[0].trimmed().toInt();
    size->height = fields[1].trimmed().toInt();
    return true;
}

QByteArray rowData(const QImage &mono, int row, const LogoSize &size, logo::Align align)
{
    const int room = size.width / 8;
    QByteArray data = QByteArray::number(row) + ',';
    if (row >= mono.height())
        return data + zeros(room);
    // Only whole bytes are placed: 20 dots give 2 bytes and the last 4 dots are dropped. Centred
    // in a room of 48 bytes, they get 23 zero bytes on each side.
    const int whole = mono.width() / 8;
    const int n = qMin(room, whole);
    const logo::Padding pad = logo::padding(room, n, align);
    return data + zeros(pad.before) + logo::lineBytes(mono, row).left(n).toHex().toUpper() + zeros(pad.after);
}

QByteArray exportBytes(const QImage &mono, logo::Align align)
{
    const int n = qMin(mono.width() / 8, exportRowBytes);
    const logo::Padding pad = logo::padding(exportRowBytes, n, align);
    QByteArray out;
    const int rows = qMin(mono.height(), exportRows);
    out.reserve(rows * exportRowBytes);
    for (int y = 0; y < rows; ++y)
        out += QByteArray(pad.before, '\0') + logo::lineBytes(mono, y).left(n) + QByteArray(pad.after, '\0');
    return out;
}

bool writeExport(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only in commit, so a failed open or write leaves an existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

DeviceOutcome program(DeviceSession &session, const Program &p)
{
    DeviceOutcome out;
    const auto send = [&session, &out](const DeviceRequest &request) { return session.run(request, out); };
    LogoSize size = p.known;
    if (!usable(size)) {
        if (send(DeviceRequest(cmd::TableSizes)) != ResultOk) {
            out.text = resultText(out.result, out.statusBytes);
            return out;
        }
        if (!sizeOfTableSizes(out.answer, &size)) {
            out.result = ResultParse;
            out.text = resultText(out.result, out.statusBytes);
            return out;
        }
        if (!usable(size)) {
            out.result = ResultParse;
            out.text = Texts::tr("Can't get") + QLatin1Char(' ') + Texts::tr("Graphic Logo Width")
                + QStringLiteral(" / ") + Texts::tr("Graphic Logo Height");
            return out;
        }
    }
    // Without this stop an empty picture would send zeros for every row and blank the logo.
    if (p.mono.height() < 1) {
        out.result = ResultNoAnswer;
        out.text = resultText(out.result);
        return out;
    }
    // The count is the logo's height, not the picture's, so rows below the picture overwrite an
    // earlier logo with zeros. The first failed row ends the loop, and its result gives the text.
    for (int row = 0; row < size.height; ++row) {
        if (send(DeviceRequest(cmd::LogoRow, rowData(p.mono, row, size, p.align))) != ResultOk)
            break;
        if (p.progress)
            p.progress(row + 1, size.height);
    }
    out.text = resultText(out.result, out.statusBytes);
    return out;
}

} // namespace printerlogo
