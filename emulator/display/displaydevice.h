#pragma once
// The emulated device's logo, displays, fuels and receipt QR code: the
// printer's graphic logo row by row (115, its size in 128), the customer
// display's geometry (133) and character table (132 in its display form,
// told apart from the packings by its data), the external display's picture
// chunks, CRC, store, default and show (135, 136), the fuel table (170) and
// the client QR code's fields (85), beside the parameters they go with
// (system parameter 5 and the display parameters of 150, the comment lines
// 607 and 608 of 149). Any request can be refused on purpose.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>
#include <mutex>

class Emulator;
class ParamTables;
struct EmulatorReply;

class DisplayDevice
{
public:
    struct Fuel
    {
        QByteArray name;
        QByteArray tax;
        QByteArray price;
        QByteArray home = "0";
        QByteArray naphtha = "0";
        QByteArray sellQty = "0.000";
        QByteArray sellSum = "0.00";
        QByteArray periodQty = "0.000";
        QByteArray periodSum = "0.00";
    };

    explicit DisplayDevice(std::shared_ptr<ParamTables> params);

    // The logo rows received, by row number (hexadecimal as sent).
    QMap<int, QByteArray> logoRows() const;
    // What the customer display was told: "R,n", "C,n", and the character
    // table rows by their first code.
    QList<QByteArray> geometry() const;
    QMap<QByteArray, QByteArray> characterTable() const;

    // The external display: the 1792 bytes received, the pictures stored,
    // the default and the one shown (0: none).
    QByteArray receivedPicture() const;
    QMap<int, QByteArray> storedPictures() const;
    int defaultPicture() const;
    int shownPicture() const;
    // How the answers to "C" carry the CRC of what arrived: in upper-case
    // hexadecimal as devices write it, in lower case, off by one, or as text
    // that is no number.
    enum class CrcAnswer { Upper, Lower, Wrong, NotHex };
    void setCrcAnswer(CrcAnswer how);

    // The fuels by number; the count comes from the table sizes (128).
    void setFuel(int number, const Fuel &fuel);
    void removeFuel(int number);
    QMap<int, Fuel> fuels() const;

    // The QR code's fields; unsupported: 85 is a command the device lacks.
    void setQrFields(const QList<QByteArray> &codes);
    QList<QByteArray> qrFields() const;
    void setQrSupported(bool supported);

    enum class Refusal {
        DeviceError, // the code in S3: the link reports 204
        NotAllowed,  // S1 bit 1: the link reports 207 (wrong mode)
    };
    // Refuses requests of `command` whose data begins with `prefix`, the next
    // `times` times (-1: always).
    void refuse(int command, const QByteArray &prefix, int times = -1, Refusal how = Refusal::DeviceError,
                int errorCode = 7);

    EmulatorReply request(const Emulator &emu, int command, const QByteArray &data);

private:
    struct Rule
    {
        int command;
        QByteArray prefix;
        int times;
        Refusal how;
        int errorCode;
    };
    bool refused(const Emulator &emu, int command, const QByteArray &data, EmulatorReply *reply);
    EmulatorReply logoRow(const Emulator &emu, const QByteArray &data);
    EmulatorReply geometryRequest(const Emulator &emu, const QByteArray &data);
    EmulatorReply pictureChunk(const Emulator &emu, const QByteArray &data);
    EmulatorReply pictureRequest(const Emulator &emu, const QByteArray &data);
    EmulatorReply fuelRequest(const Emulator &emu, const QByteArray &data);
    EmulatorReply qrRequest(const Emulator &emu, const QByteArray &data);

    std::shared_ptr<ParamTables> m_params;
    mutable std::mutex m_mutex;
    QList<Rule> m_rules;
    QMap<int, QByteArray> m_logoRows;
    QList<QByteArray> m_geometry;
    QMap<QByteArray, QByteArray> m_characters;
    QByteArray m_picture;
    QMap<int, QByteArray> m_stored;
    int m_default = 0;
    int m_shown = 0;
    CrcAnswer m_crcAnswer = CrcAnswer::Upper;
    QMap<int, Fuel> m_fuels;
    QList<QByteArray> m_qrFields;
    bool m_qrSupported = true;
};

// Presets what a device of the tables' country keeps (the QR flag and
// comment lines, the display parameters with their names, fuels where the
// country has them) and installs the handlers of 115, 132, 133, 135, 136,
// 170 and 85; 132 answers the packings as before unless its data is a
// display character row.
std::shared_ptr<DisplayDevice> installDisplayHandlers(Emulator &emu, std::shared_ptr<ParamTables> params);
