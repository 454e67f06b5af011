/*
 * Plays the logo, customer display, fuel and receipt QR commands of the emulated device.
 * installDisplayHandlers presets the parameters and texts, creates one DisplayDevice and routes
 * seven commands to its request method, which first tries the refusal rules and then hands the
 * data to the method for that command. Those methods check the data before they store it. The
 * getters and setters reach the same fields from outside, so one mutex guards them all; the
 * parameter tables are a shared object of their own.
 */
#include "emulator/display/displaydevice.h"

#include "catalogue/countryprofile.h"
#include "catalogue/countryrules.h"
#include "catalogue/devicecodec.h"
#include "emulator/emulator.h"
#include "emulator/replies.h"
#include "emulator/tables/paramtables.h"
#include "emulator/tables/tablelayout.h"
#include "link/commands.h"
#include "link/crcparser.h"

#include <QRegularExpression>

namespace {

constexpr int pictureBytes = 1792;
constexpr int chunkBytes = 32;
// 1792 / 32 gives 56 chunks, numbered 0 to 55.
constexpr int chunkCount = pictureBytes / chunkBytes;
constexpr int pictureSlots = 44;

// The codes a QR field list may name; qrRequest compares them exactly, upper case included.
const QList<QByteArray> qrCodes = {"CLB", "CLE", "SN",  "DNO", "DT",  "SAL", "TAM", "TDS",
                                   "TMU", "DPT", "PLU", "TXT", "QTY", "PRC", "SUM", "TAX"};

// Lower-case digits fail and empty text passes, so callers check the length themselves.
bool isHex(const QByteArray &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]*$"));
    return hex.match(QString::fromLatin1(text)).hasMatch();
}

// "n" of a request's number, -1 when it is not a plain decimal.
int numberOf(const QByteArray &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // toInt would accept a sign, so signs are ruled out here. The -1 lies below the lowest number
    // callers allow, which lets their range check catch malformed text as well.
    return ok && !text.isEmpty() && !text.startsWith('+') && !text.startsWith('-') ? n : -1;
}

EmulatorReply syntax(const Emulator &emu)
{
    return deviceError(emu, EmulatedTableError::syntax);
}

// The parameters a customer display change writes, as the device's family
// keeps them: their values of the lengths the change checks, kept at that
// length when written, and their names.
void presetDisplayParameters(ParamTables &params, const EmulatedTableLayout &l)
{
    // The length of each value is passed on as the parameter's length, so the leading zeros
    // matter: "01" makes a parameter of two characters, "0" one of a single character.
    const struct
    {
        int number;
        const char *value;
        const char *name;
    } family3[] = {
        {21, "01", "Customer display type"}, {22, "0", "Display codepage"}, {25, "01", "Customer display port"},
        {26, "0", "Display speed"},          {29, "0", "Display contrast"}, {30, "10", "Display brightness"},
    };
    // This family has more display parameters, and its contrast is three characters wide where the
    // other's is one.
    const struct
    {
        int number;
        const char *value;
        const char *name;
    } family2[] = {
        {14, "00", "Customer display type"}, {15, "0", "Display codepage"},       {17, "00", "Customer display type"},
        {18, "0", "Display codepage"},       {21, "01", "Customer display type"}, {22, "0", "Display codepage"},
        {25, "01", "Customer display port"}, {26, "0", "Display speed"},          {29, "000", "Display contrast"},
        {30, "10", "Display brightness"},
    };
    // Other model types get no presets.
    if (l.modelType == 3) {
        for (const auto &p : family3)
            params.setSysParam(p.number, {p.value, p.name, QByteArray(), int(qstrlen(p.value))});
    } else if (l.modelType == 2) {
        for (const auto &p : family2)
            params.setSysParam(p.number, {p.value, p.name, QByteArray(), int(qstrlen(p.value))});
    }
}

} // namespace

// The picture has its full size from the start, filled with zero bytes, so a chunk can be put in
// at any position and the checksum runs over 1792 bytes even before all the chunks have come.
DisplayDevice::DisplayDevice(std::shared_ptr<ParamTables> params)
    : m_params(std::move(params)), m_picture(pictureBytes, '\0'), m_qrFields({"CLB", "SN", "DT", "TAM", "CLE"})
{
}

// Like the other getters, returns a copy made under the lock, so the caller can go through it
// while requests change the original.
QMap<int, QByteArray> DisplayDevice::logoRows() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_logoRows;
}

QList<QByteArray> DisplayDevice::geometry() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_geometry;
}

QMap<QByteArray, QByteArray> DisplayDevice::characterTable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_characters;
}

QByteArray DisplayDevice::receivedPicture() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_picture;
}

QMap<int, QByteArray> DisplayDevice::storedPictures() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stored;
}

int DisplayDevice::defaultPicture() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_default;
}

int DisplayDevice::shownPicture() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shown;
}

// Chooses how pictureRequest reports the checksum from now on, to try out a program's handling of
// odd or wrong answers.
void DisplayDevice::setCrcAnswer(CrcAnswer how)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_crcAnswer = how;
}

// The number is not checked here; keep it within 1 to tableSizes.fuels, since fuelRequest refuses
// to read any other.
void DisplayDevice::setFuel(int number, const Fuel &fuel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fuels[number] = fuel;
}

void DisplayDevice::removeFuel(int number)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fuels.remove(number);
}

QMap<int, DisplayDevice::Fuel> DisplayDevice::fuels() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fuels;
}

// Replaces the whole list without the checks that qrRequest makes of a list sent by command.
void DisplayDevice::setQrFields(const QList<QByteArray> &codes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_qrFields = codes;
}

QList<QByteArray> DisplayDevice::qrFields() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_qrFields;
}

void DisplayDevice::setQrSupported(bool supported)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_qrSupported = supported;
}

// Rules are tried in the order they were added and the first match wins, so a narrow prefix has to
// come before a wider one. An empty prefix matches any data. A positive `times` is used up match
// by match; zero or less makes the rule permanent.
void DisplayDevice::refuse(int command, const QByteArray &prefix, int times, Refusal how, int errorCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules.append({command, prefix, times, how, errorCode});
}

bool DisplayDevice::refused(const Emulator &emu, int command, const QByteArray &data, EmulatorReply *reply)
{
    // The rule is copied because its entry may be removed below, and because the reply is built
    // after the lock is released.
    Rule rule;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int i = 0;
        while (i < m_rules.size() && (m_rules.at(i).command != command || !data.startsWith(m_rules.at(i).prefix)))
            ++i;
        if (i == m_rules.size())
            return false;
        rule = m_rules.at(i);
        // With times 2 the first match leaves 1 and the second reaches 0 and removes the rule. A
        // rule that starts at 0 is not counted down.
        if (m_rules[i].times > 0 && --m_rules[i].times == 0)
            m_rules.removeAt(i);
    }
    if (rule.how == Refusal::DeviceError) {
        *reply = deviceError(emu, rule.errorCode);
    } else {
        // The same mark as notAllowedInMode: bit 1 of status byte 1, on top of the device's
        // current status.
        reply->status = normalizedStatus(emu.status());
        reply->status[1] = char(reply->status.at(1) | 0x02);
    }
    return true;
}

EmulatorReply DisplayDevice::logoRow(const Emulator &emu, const QByteArray &data)
{
    const EmulatorTableSizes sizes = emu.state().tableSizes;
    const int comma = data.indexOf(',');
    // Without a comma the row becomes -1 and the range check below refuses the request.
    const int row = comma < 0 ? -1 : numberOf(data.left(comma));
    const QByteArray hex = data.mid(comma + 1);
    // Every row carries the logo's whole width.
    if (row < 0 || row >= sizes.logoHeight || hex.size() != 2 * (sizes.logoWidth / 8) || !isHex(hex))
        return syntax(emu);
    std::lock_guard<std::mutex> lock(m_mutex);
    // With the default width of 384 dots a row is 48 bytes, so 96 hex digits. It is kept as the
    // text received, and sending a row again replaces it.
    m_logoRows[row] = hex;
    return answered(QByteArray::number(row));
}

EmulatorReply DisplayDevice::geometryRequest(const Emulator &emu, const QByteArray &data)
{
    // Only these exact texts are accepted; another number of rows or columns is a syntax error.
    static const QList<QByteArray> known = {"R,1", "R,2", "C,16", "C,20"};
    if (!known.contains(data))
        return syntax(emu);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Requests are collected in the order they came, repeats included, so the list is a history
    // and its last entry the latest.
    m_geometry.append(data);
    return answered(QByteArray());
}

EmulatorReply DisplayDevice::pictureChunk(const Emulator &emu, const QByteArray &data)
{
    const int comma = data.indexOf(',');
    const int chunk = comma < 0 ? -1 : numberOf(data.left(comma));
    const QByteArray hex = data.mid(comma + 1);
    if (chunk < 0 || chunk >= chunkCount || hex.size() != 2 * chunkBytes || !isHex(hex))
        return syntax(emu);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Chunk 3 fills bytes 96 to 127. The length check above guarantees 32 bytes for 32, so the
    // picture keeps its size.
    m_picture.replace(chunkBytes * chunk, chunkBytes, QByteArray::fromHex(hex));
    return answered("Chunk " + QByteArray::number(chunk));
}

// "C" asks for the checksum of the received picture, "P5" stores it in slot 5, "D5" makes slot 5
// the default and "S5" shows it.
EmulatorReply DisplayDevice::pictureRequest(const Emulator &emu, const QByteArray &data)
{
    // Held to the end of the method. The mutex is not recursive, so nothing called from here may
    // use this class's public getters or setters.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (data == "C") {
        CCrcParser crc;
        quint32 sum = crc.crc32Update(m_picture.constData(), quint32(m_picture.size()));
        // Flipping the lowest bit gives a checksum that is wrong but still well formed.
        if (m_crcAnswer == CrcAnswer::Wrong)
            sum ^= 1;
        // Filled up to eight digits: a sum of 1A2B hex becomes 00001a2b, then upper case unless
        // Lower is set.
        const QByteArray hex = QByteArray::number(sum, 16).rightJustified(8, '0');
        switch (m_crcAnswer) {
        case CrcAnswer::Lower: return answered(hex);
        // Spaces and a question mark make sure the answer cannot be read as a hexadecimal number.
        case CrcAnswer::NotHex: return answered("CRC " + hex.toUpper().left(4) + "?");
        case CrcAnswer::Upper:
        case CrcAnswer::Wrong: break;
        }
        return answered(hex.toUpper());
    }
    const int n = numberOf(data.mid(1));
    // The empty case has to be ruled out before data.at(0) is read below.
    if (data.isEmpty() || n < 1 || n > pictureSlots)
        return syntax(emu);
    switch (data.at(0)) {
    // A copy is stored, so chunks received later do not alter the slot.
    case 'P': m_stored[n] = m_picture; return answered(QByteArray());
    case 'D':
    case 'S':
        // Only a slot that has been filled can become the default or be shown.
        if (!m_stored.contains(n))
            return deviceError(emu, EmulatedTableError::noRecord);
        (data.at(0) == 'D' ? m_default : m_shown) = n;
        return answered(QByteArray());
    default: return syntax(emu);
    }
}

EmulatorReply DisplayDevice::fuelRequest(const Emulator &emu, const QByteArray &data)
{
    // The table size is the upper limit for reading and writing; at 0 every fuel number is
    // refused.
    const int count = emu.state().tableSizes.fuels;
    if (data.startsWith('R')) {
        const int n = numberOf(data.mid(1));
        if (n < 1 || n > count)
            return syntax(emu);
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_fuels.constFind(n);
        // A number within range that holds no fuel is no error: it is answered with F alone.
        if (it == m_fuels.constEnd())
            return answered("F");
        const Fuel &f = *it;
        // The name ends at the line feed and the other fields follow separated by commas, the
        // layout in which the write request also sends name, tax, price and flags.
        return answered("P" + QByteArray::number(n) + ',' + f.name + '\n' + f.tax + ',' + f.price + ',' + f.home + ','
                        + f.naphtha + ',' + f.sellQty + ',' + f.sellSum + ',' + f.periodQty + ',' + f.periodSum);
    }
    if (!data.startsWith('P'))
        return syntax(emu);
    const int comma = data.indexOf(',');
    // In "P4,LPG" the comma is at 2, so one character after the P is taken: 4.
    const int n = comma < 0 ? -1 : numberOf(data.mid(1, comma - 1));
    if (n < 1 || n > count)
        return syntax(emu);
    QByteArray rest = data.mid(comma + 1);
    // The name runs to the line feed, not to the next comma, so it may hold commas itself.
    const int lf = rest.indexOf('\n');
    const QByteArray name = lf < 0 ? rest : rest.left(lf);
    if (name.isEmpty())
        return syntax(emu);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Starts from the stored fuel, or an empty one for a new number, so that whatever the request
    // leaves out, the sold quantities and sums among it, keeps its value.
    Fuel f = m_fuels.value(n);
    f.name = name;
    if (lf >= 0) {
        const QList<QByteArray> more = rest.mid(lf + 1).split(',');
        // The flags come in pairs or not at all.
        if (more.size() == 3 || more.size() > 4)
            return syntax(emu);
        // Once there is a line feed the tax is written even when it is empty; the price and the
        // flags change only when sent.
        f.tax = more.value(0);
        if (more.size() > 1)
            f.price = more.at(1);
        if (more.size() == 4) {
            f.home = more.at(2);
            f.naphtha = more.at(3);
        }
    }
    // Stored as the last step: a refusal above has touched only the local copy.
    m_fuels[n] = f;
    return answered("P");
}

EmulatorReply DisplayDevice::qrRequest(const Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The global function is named in full because the member `refused`, with other parameters,
    // would hide it here.
    if (!m_qrSupported)
        return ::refused(emu, EmulatorStatus::invalidCommand);
    if (data == "R")
        return answered(m_qrFields.isEmpty() ? QByteArray() : m_qrFields.join(','));
    // "P" alone clears the list and "P,CLB,SN" sets two fields; anything but a comma after the P
    // is refused.
    if (!data.startsWith('P') || (data.size() > 1 && data.at(1) != ','))
        return syntax(emu);
    QList<QByteArray> codes = data.size() > 1 ? data.mid(2).split(',') : QList<QByteArray>();
    for (int i = 0; i < codes.size(); ++i) {
        // indexOf finds the first place of a code, so in SN,DT,SN the third entry gives 0 instead
        // of 2 and is refused as a repeat. "P," yields one empty code, which is not in the list.
        if (!qrCodes.contains(codes.at(i)) || codes.indexOf(codes.at(i)) != i)
            return syntax(emu);
    }
    // Reached only when every code has passed, so a bad list leaves the old one in force.
    m_qrFields = codes;
    return answered(QByteArray());
}

EmulatorReply DisplayDevice::request(const Emulator &emu, int command, const QByteArray &data)
{
    EmulatorReply reply;
    // Comes before the command's own code, so a request refused by a rule changes no display data.
    if (refused(emu, command, data, &reply))
        return reply;
    switch (command) {
    case cmd::LogoRow: return logoRow(emu, data);
    case cmd::DisplayGeometry: return geometryRequest(emu, data);
    case cmd::Packings: {
        static const QRegularExpression row(QStringLiteral("^[0-9A-F]{2},[0-9A-F]{64}$"));
        // Two kinds of request share this command. Two hex digits, a comma and 64 more digits are
        // a character's code and its 32-byte pattern; all else goes to the parameter tables.
        if (!row.match(QString::fromLatin1(data)).hasMatch())
            return m_params->packingRequest(emu, data);
        std::lock_guard<std::mutex> lock(m_mutex);
        // mid(3) skips the code and the comma. A code sent again replaces its pattern.
        m_characters[data.left(2)] = data.mid(3);
        return answered(QByteArray());
    }
    case cmd::DisplayPictureChunk: return pictureChunk(emu, data);
    case cmd::DisplayPicture: return pictureRequest(emu, data);
    case cmd::Fuels: return fuelRequest(emu, data);
    case cmd::ReceiptQrFields: return qrRequest(emu, data);
    default: return syntax(emu);
    }
}

std::shared_ptr<DisplayDevice> installDisplayHandlers(Emulator &emu, std::shared_ptr<ParamTables> params)
{
    const EmulatedTableLayout layout = params->layout();
    presetDisplayParameters(*params, layout);
    // Parameter 5 is the client QR code's: its flag first, then the two
    // characters the device keeps behind it.
    if (params->sysParam(5).value.size() < 3)
        params->setSysParam(5, {"101", "Print client QR code", QByteArray()});
    // Texts are set only where there is none, so those put in before this call survive.
    if (!params->hasText(607))
        params->setText(607, "Thank you");
    if (!params->hasText(608))
        params->setText(608, "Please come again");
    auto device = std::make_shared<DisplayDevice>(params);
    if (countryProfile(countryOfCode(layout.country)).has(CountryFact::Fuels)) {
        EmulatorDeviceState s = emu.state();
        // fuelRequest would refuse every number at 0, the presets below included. A size chosen
        // earlier is kept.
        if (s.tableSizes.fuels == 0)
            s.tableSizes.fuels = 8;
        // `s` is a copy, so the new size takes effect only through this call.
        emu.setState(s);
        // The country's first tax letter, in its code page.
        const CountryProfile &profile = countryProfile(countryOfCode(layout.country));
        const DeviceCodec *codec = deviceCodecByName(codecName(profile.defaultCodePage).toLatin1());
        const QString letter = QString(QChar(profile.taxLetters[0]));
        // Without a codec of that name the letter goes out as Latin-1.
        const QByteArray tax = codec ? codec->fromUnicode(letter) : letter.toLatin1();
        // Number 3 stays free, so reading it gives the F answer of an empty place.
        device->setFuel(1, {"Diesel", tax, "2.45"});
        device->setFuel(2, {"Petrol 95", tax, "2.65"});
        device->setFuel(4, {"LPG", tax, "1.20"});
    }
    // The handlers share ownership of the device but hold a plain pointer to the emulator, which
    // therefore has to outlive every call of them.
    Emulator *e = &emu;
    // `command` is captured by value, so each handler passes its own number to the common request
    // method.
    for (int command : {cmd::LogoRow, cmd::Packings, cmd::DisplayGeometry, cmd::DisplayPictureChunk,
                        cmd::DisplayPicture, cmd::Fuels, cmd::ReceiptQrFields})
        emu.setHandler(command,
                       [device, e, command](const QByteArray &data) { return device->request(*e, command, data); });
    return device;
}
