#pragma once
// The device the emulator program plays: a catalogue row with every area's
// answers on one Emulator, composed so that each request reaches the area
// that serves it. The program and the tests that play it build it here.

#include <QByteArray>
#include <QString>

#include <memory>

class Emulator;
class EmulatedFiscalMemory;
class EmulatedJournalBook;
class EmulatedReports;
class ServiceDevice;
class SettingsDevice;

struct PlayedDeviceOptions
{
    int row = 0;              // of the model catalogue
    int checksum = -1;        // the row's kind when -1
    int country = -1;         // reported in the identification; the row's when -1
    int features = -1;        // the feature word of the device information; the row's when -1
    bool ownFirmware = false; // the identification names `firmware`, not the row's
    QByteArray firmware;
    int gsmError = -1;         // the modem's error code in 194 "T"; 0 when -1
    bool serviceJumper = true; // without it the device refuses what needs the jumper
    int baud = 0;              // the line's pace; 0 unpaced
    QString fiscalMemoryImage; // a dump to serve; generated records when empty
};

// What the areas keep, for a caller that changes or observes them.
struct PlayedDevice
{
    std::shared_ptr<EmulatedReports> reports;
    std::shared_ptr<SettingsDevice> settings;
    std::shared_ptr<ServiceDevice> service;
    std::shared_ptr<EmulatedJournalBook> journal; // none for a country the journal book does not serve
    std::shared_ptr<EmulatedFiscalMemory> fiscalMemory;
};

// Makes `emulator` the device of the options (before it starts). False, with
// the reason, when the fiscal-memory image does not load.
bool playDevice(Emulator &emulator, const PlayedDeviceOptions &options, PlayedDevice *played, QString *error);
