#pragma once
// What a fiscal-memory parser holds apart: the facts it is made with, fixed
// for its life, and the state of the walk over one image, which its record
// decoders share and the parser empties before each image. Where the walk
// stands in the image (its position, the bytes passed over) is the walker's
// own (FmWalkState, fmwalker.h). The report lines are the walk's output and
// go to the caller's list.

#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmdate.h"
#include "fiscalmemory/fmdevice.h"
#include "fiscalmemory/fmtypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <vector>

// The device as the caller described it, its country's rules, and what
// follows from them before a byte is read.
struct FmParserFacts
{
    FmParserFacts(const FmCountrySpec &rules, const FmDeviceFacts &device);

    FmDeviceFacts device;
    const FmCountrySpec &rules;
    bool fiveByteDates = false;  // the device's records carry five-byte dates
    int dateWidth = 8;           // hex characters of a record date: 8, or 10 with five-byte dates
    FmDatePattern dateFormat;    // the rules' pattern, compiled
    FmDateStyle recordDateStyle; // four-byte dates: the summer hour where the country keeps it
    FmDateStyle plainDateStyle;  // five-byte dates: as the device wrote them
    bool keepsSummerTime = false;
    // The base record-length table, numbered, and the device country's longest record in hex.
    QList<FmRecordSpec> recordSpecs;
    int maxHexLength = 0;
};

// Where one walk stands in what it has read, as the decoders share it.
struct FmParseState
{
    // The record at hand: its length as the walk framed it and whether its
    // checksum held so. The walker writes them at every position.
    int recordLength = 0;
    bool checksumOk = false;

    // What the memory has named the device by so far; only sound records count.
    QString fdNumber;
    QString fmNumber;
    QDateTime initialRecordDate;
    QString vatNumber;
    QString tinDateText;
    QString currencyName;
    QString currencyChangeDateText;
    bool identityFound = false; // an Initial Record gave the FD number

    // Figures that run from record to record.
    int lastZNumber = 0; // the daily reports counted
    QDateTime lastReportDate;
    quint8 decimals = 2; // of the amounts
    // The rate in force of each tax group (-1 not used, -2 free value),
    // sized at the walk's start; empty outside a walk.
    std::vector<double> taxRates;
    int deviceTaxGroups = 0; // the device's count, as the walk began
    quint32 runningCrc = 0;  // the record chain so far
    // The last two record dates decoded, and the last one not in the future.
    FmDecodedDate lastDate;
    FmDecodedDate previousDate;
    QDateTime referenceDate;

    // The additional data the walk reads, and where it lies on the device.
    QByteArray secondBlock;
    qint64 secondBlockStart = 0;

    // Diagnostics waiting for their place among the lines, a few at a time.
    QList<FmReportLine> queuedLines;
    // A decoder has ended the walk.
    bool stopWalk = false;
};
