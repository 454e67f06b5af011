#pragma once
// What the read window does with an image once it has one, from the device
// or from a dump file: the Polish report criteria checked, the country's
// parser run over the image and its additional data, its lines handed back.

#include "fiscalmemory/fmdevice.h"
#include "fiscalmemory/fmtypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class FmWalkProgress;

// The Polish periodic report's criterion as the window's fields hold it.
enum class FmPolishKind { None, Date, Number, Month };

struct FmPolishChoice
{
    FmPolishKind kind = FmPolishKind::None;
    QDateTime begin, end;     // by date
    QString fromText, toText; // by number, as typed
    QDateTime month;          // by month: any day of it
    bool shortReport = true;
};

// Reading from the device reports only a month before the current one; a
// dump file may be reported for any month.
enum class FmCriteriaRoad { Device, File };

// The criteria, or the message that refuses them ("Please, enter data in
// required fields.", "You can make a report only for a previous month!").
struct FmPolishCheck
{
    QString refusal;
    FmPolishCriteria criteria;
    bool ok() const { return refusal.isEmpty(); }
};
FmPolishCheck fmPolishCriteria(const FmPolishChoice &choice, FmCriteriaRoad road, const QDateTime &now);

struct FmParseJob
{
    FmDeviceFacts device;
    QByteArray image;       // hex text
    QByteArray secondBlock; // hex text, may be empty
    // Bulgaria read from the device: where the additional data lies (the
    // reader's secondBlockAddress); 0 for a dump file.
    qint64 secondBlockStart = 0;
    std::optional<FmPolishCriteria> polish; // Poland only
    FmWalkProgress *progress = nullptr;     // hears of the walk on its timer, may stop it
};

struct FmParseResult
{
    FmReportLines lines;
    bool stopped = false; // the progress stopped the walk
    QString failure;      // why the parser made nothing of the image
};

// The parser of the device's country, one for this call.
FmParseResult parseFmImage(FmParseJob job);
