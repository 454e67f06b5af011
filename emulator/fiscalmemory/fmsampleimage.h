#pragma once
// The fiscal memory of an emulated device: its history written in the
// records of its country, as that country's devices write them, generated
// when asked for and never stored.

#include "catalogue/country.h"
#include "emulator/fiscalmemory/fmhistory.h"

#include <QByteArray>
#include <QList>

class CEcrFirmPars;

// What the records depend on of the device.
struct EmulatedFmDevice
{
    Country country = Country::Bulgaria;
    bool fiveByteDates = false;
    int taxGroups = 4; // as the device's table sizes answer them
    int payments = 5;
    int printerLine = 28;
    bool refundGroups = false; // a Bulgarian device with refund groups and their larger cells
    bool pawnshop = false;     // a Kazakh device that buys as well
    bool extendedZ = false;    // a Kazakh firmware from 1.2.5, a Kenyan one with debit and credit notes
    // A Kazakh pawnshop that took the pawnshop's firmware on this day: its
    // daily records before it are a plain device's, sales and refunds only.
    int pawnshopFromDay = 1;
    // The daily record of this day (from 1; 0 for none) stored with a worn
    // checksum byte, its fields as written (the Polish memory).
    int damagedDay = 0;
    EmulatedFmIdentity identity;
};

// The device of a catalogue row, with the row's limits as its table sizes.
EmulatedFmDevice emulatedFmDevice(const CEcrFirmPars &model);

// A memory from address 0 that holds at least `bytes` bytes: the header,
// the records of every entry of `history` in turn, and, for the countries
// that keep it apart, the additional data of the days above an erased
// stretch that ends any walk of the records.
struct EmulatedFmMemory
{
    QByteArray bytes;
    QList<EmulatedFmEntry> history; // only when asked for
};
EmulatedFmMemory emulatedFmMemory(const EmulatedFmDevice &device, qint64 bytes, bool keepHistory = false);

// The bytes alone: for a catalogue row, and for a device of a country with
// the catalogue's default limits.
QByteArray fmSampleImage(const CEcrFirmPars &model, int bytes);
QByteArray fmSampleImage(int country, int bytes, bool fiveByteDates = false);
