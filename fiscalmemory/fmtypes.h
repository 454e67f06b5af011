#pragma once
// The value types every fiscal-memory parser shares: one report line, one
// row of a record-length table, and what a read hands a parser besides the
// image.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

class FmReportLine
{
public:
    FmReportLine() = default;
    FmReportLine(QString recordName, QString label, QString value)
        : recordName(std::move(recordName)), label(std::move(label)), value(std::move(value)) {}

    bool operator==(const FmReportLine &o) const
    {
        return recordName == o.recordName && label == o.label && value == o.value
            && tag1 == o.tag1 && tag2 == o.tag2 && date == o.date;
    }

    QString recordName;
    QString label;
    QString value;
    int tag1 = 0;
    int tag2 = -1;      // report number on the first line of a daily or additional-data record
    QDateTime date;   // invalid unless a decoder sets it: the same as a date of year, month and day -1
};

// Its members move as bytes: long line lists grow without copying each line.
Q_DECLARE_TYPEINFO(FmReportLine, Q_RELOCATABLE_TYPE);

class FmRecordSpec
{
public:
    FmRecordSpec() = default;
    FmRecordSpec(int id, int country, int type, quint8 length)
        : id(id), country(country), type(type), length(length) {}

    int id = 0;
    int country = 0;
    int type = 0;
    quint8 length = 0;   // whole record, type to checksum byte, with four-byte dates
};

// The criteria of the periodic report a parser makes of the memory (Poland):
// a range of report numbers, a date range, or the month of from alone.
struct FmPolishCriteria
{
    bool shortReport = true;
    int fromZ = 0, toZ = 0;
    QDateTime from, to;            // by month: from alone
};

// What the read window found out besides the image and its additional data.
struct FmReadInput
{
    // The device address of the additional data's first byte, as the
    // device road located it; 0 for a dump file.
    qint64 secondBlockStart = 0;
    std::optional<FmPolishCriteria> polish;   // for a parser that makes a periodic report
};

// Where the additional data beyond an image read so far lies, as the
// parser's address pass finds it (0: none), and the currency index that
// pass met (-1: no currency change).
struct FmAdditionalDataAt
{
    qint64 address = 0;
    int currencyIndex = -1;
};
