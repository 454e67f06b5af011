#pragma once
// The value types every fiscal-memory parser shares: its report lines
// (fmreportlines.h), one row of a record-length table, and what a read hands
// a parser besides the image.

#include "catalogue/country.h"
#include "fiscalmemory/fmdate.h"
#include "fiscalmemory/fmreportlines.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FmRecordSpec
{
public:
    FmRecordSpec() = default;
    FmRecordSpec(int id, Country country, int type, quint8 length)
        : id(id), country(country), type(type), length(length)
    {
    }

    int id = 0;
    Country country = Country::None;
    int type = 0;
    quint8 length = 0; // whole record, type to checksum byte, with four-byte dates
};

// The criteria of the periodic report a parser makes of the memory (Poland):
// a range of report numbers, a date range, or the month of from alone.
struct FmPolishCriteria
{
    bool shortReport = true;
    int fromZ = 0, toZ = 0;
    QDateTime from, to; // by month: from alone
};

// What the read window found out besides the image and its additional data.
struct FmReadInput
{
    // The device address of the additional data's first byte, as the
    // device road located it; 0 for a dump file.
    qint64 secondBlockStart = 0;
    std::optional<FmPolishCriteria> polish; // for a parser that makes a periodic report
};

// Where the additional data beyond an image read so far lies, as the
// parser's address pass finds it (0: none), and the currency index that
// pass met (-1: no currency change).
struct FmAdditionalDataAt
{
    qint64 address = 0;
    int currencyIndex = -1;
};
