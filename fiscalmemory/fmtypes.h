#pragma once
// The value types every fiscal-memory parser shares: one report line and one
// row of a record-length table.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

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
