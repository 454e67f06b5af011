#pragma once
// What the emulated device knows about itself, and the built-in answers of the
// commands it understands. Plain data and pure functions: no threads, no I/O.

#include "catalogue/checksumkind.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

#include <functional>

// The fields of the identification answer (90 "1") and of the device-information
// answer (160 "S").
struct EmulatorIdentity
{
    // The identity of a catalogue row: the default row's (defaultCatalogueRow).
    EmulatorIdentity();

    QByteArray firmwareName;                // may hold spaces
    QByteArray firmwareDate = "15.01.2024"; // exactly 10 characters
    QByteArray firmwareTime = "10:30";      // exactly 5 characters
    QByteArray firmwareChecksum = "7A3C";
    QByteArray idExtra = "0";
    int country = 0; // the row's
    QByteArray deviceNumber = "QT000001";
    QByteArray fiscalNumber = "02000001";
    // 160 "S": f0, f1, the hardware code and the feature word (both hexadecimal).
    QByteArray infoVersion = "01";
    QByteArray infoStatus = "00";
    int hardwareCode = 0xFF; // of the row's model type
    int featureWord = 0x0001;
};

// The answer of command 128, field by field.
struct EmulatorTableSizes
{
    int logoWidth = 384;
    int logoHeight = 96;
    int payments = 8;
    int taxes = 8;
    QByteArray firstFixedTax; // empty: every tax group is editable
    int printerLine = 32;
    int commentLine = 30;
    int nameLength = 24;
    int departments = 30;
    int articles = 10000;
    int operators = 16;
    int paymentNameLength = 16;
    int fuels = 0;
};

struct EmulatorDeviceState
{
    EmulatorIdentity identity;
    EmulatorTableSizes tableSizes;
    QByteArray status = QByteArray::fromHex("8080808080B0");
    int systemParameterCount = 90;    // answered to 150 "C"
    bool ownErrorTexts = true;        // 174 answers with the device's text
    QMap<int, QByteArray> errorTexts; // overrides of the built-in device texts
    ChecksumKind checksumKind = ChecksumKind::ByteSum;
    // The service jumper: without it the device refuses its service writes
    // in its current mode (207 at the program's end).
    bool serviceJumper = true;
};

// Status bits the device sets on refusing a request.
namespace EmulatorStatus {
constexpr char syntaxError = 0x01;    // S0 bit 0
constexpr char invalidCommand = 0x02; // S0 bit 1
constexpr char commonError = 0x20;    // S0 bit 5
}

// Six status bytes, each with bit 7 set: missing bytes count as 0x80.
QByteArray normalizedStatus(const QByteArray &status);

// What a command handler answers. An empty status means the device's current
// status; a shorter one is filled up with 80. The faults' status bits are added.
// How the device frames the files of a signed transfer.
struct SignedTransferShape
{
    bool fileEnds = true;    // an end frame after each file; without, the next start or the end closes it
    bool twoNumbers = false; // start and end frames 6 and 7, of files named with two numbers
    // Frames of codes the transfer does not know, sent after each file's
    // start; the device awaits no reply to them.
    QList<quint8> strayCodes;
};

struct EmulatorReply
{
    QByteArray data;
    QByteArray status;
    bool noAnswer = false; // send nothing at all
    // A busy phase of this answer's own (SYN bytes and the pause between
    // them), as a device that works on a request for a while; the faults'
    // SYN bytes, when set, stand for it.
    int synBefore = 0;
    int synIntervalMs = 0;
    // What the device sends before this answer, as Emulator::setStream and
    // Emulator::setSignedTransfer describe: streamed items (mode 1 lines,
    // mode 2 records), or a signed report transfer of numbered files.
    int streamMode = 0;
    QList<QByteArray> streamItems;
    bool signedTransfer = false;
    QList<QPair<quint64, QByteArray>> signedFiles;
    SignedTransferShape signedShape;
    // Mode 1 lines (mode 2 records) made while they are sent, after the
    // streamed items: each call gives the next one and true, or false when
    // there are no more.
    std::function<bool(QByteArray &line)> nextStreamLine;
};

// A request the device refuses in its current mode (status byte 1 bit 1; 207
// at the program's end), as without its service jumper.
EmulatorReply notAllowedInMode(const QByteArray &status);

// The built-in answer of one command on this state; `status` is the status the
// answer will carry (command 74 also reports it as its data).
EmulatorReply builtInReply(const EmulatorDeviceState &state, int command, const QByteArray &data,
                           const QByteArray &status);

// The device's own text of an error code, as command 174 tells it.
QByteArray deviceErrorText(const EmulatorDeviceState &state, int code);
