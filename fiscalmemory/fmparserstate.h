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

// Where one walk stands in what it has read, as the decoders share it. The
// parser keeps it from walk to walk; the walker and the decoders change it
// only through the operations below, each named for what a record tells.
class FmParseState
{
public:
    // The record at hand: its length as the walk framed it and whether its
    // checksum held so. The walker sets them at every position.
    int recordLength() const { return m_recordLength; }
    bool checksumOk() const { return m_checksumOk; }
    void atRecord(int length, bool checksumOk)
    {
        m_recordLength = length;
        m_checksumOk = checksumOk;
    }
    void setRecordLength(int length) { m_recordLength = length; }
    void setChecksumOk(bool ok) { m_checksumOk = ok; }

    // What the memory has named the device by so far; only sound records count.
    const QString &fdNumber() const { return m_fdNumber; }
    const QString &fmNumber() const { return m_fmNumber; }
    const QDateTime &initialRecordDate() const { return m_initialRecordDate; }
    const QString &vatNumber() const { return m_vatNumber; }
    const QString &tinDateText() const { return m_tinDateText; }
    const QString &currencyName() const { return m_currencyName; }
    const QString &currencyChangeDateText() const { return m_currencyChangeDateText; }
    bool identityFound() const { return m_identityFound; } // an Initial Record gave the FD number
    void setFdNumber(const QString &number) { m_fdNumber = number; }
    void setFmNumber(const QString &number) { m_fmNumber = number; }
    void setInitialRecordDate(const QDateTime &date) { m_initialRecordDate = date; }
    void setVatNumber(const QString &number) { m_vatNumber = number; }
    void setTinDateText(const QString &text) { m_tinDateText = text; }
    void setCurrency(const QString &name) { m_currencyName = name; }
    void setCurrencyChangeDateText(const QString &text) { m_currencyChangeDateText = text; }
    // A walk names no device until an Initial Record ends with the FD number known.
    void forgetIdentity() { m_identityFound = false; }
    void initialRecordEnded()
    {
        if (!m_fdNumber.isEmpty())
            m_identityFound = true;
    }

    // The daily reports counted, and the last one's date.
    int lastZNumber() const { return m_lastZNumber; }
    int expectedZNumber() const { return m_lastZNumber + 1; }
    const QDateTime &lastReportDate() const { return m_lastReportDate; }
    // One more report, whatever number it holds (in sequence it is the one
    // expected; out of it the count goes on by one all the same).
    void countReport() { ++m_lastZNumber; }
    // The count a report's number sets outright (a gap the parser accepts).
    void setLastZNumber(int number) { m_lastZNumber = number; }
    void setLastReportDate(const QDateTime &date) { m_lastReportDate = date; }

    quint8 decimals() const { return m_decimals; } // of the amounts
    void setDecimals(int places) { m_decimals = quint8(places); }
    // The rate in force of each tax group (-1 not used, -2 free value),
    // sized at the walk's start; empty outside a walk.
    const std::vector<double> &taxRates() const { return m_taxRates; }
    void setTaxRate(int group, double rate)
    {
        if (group >= 0 && size_t(group) < m_taxRates.size())
            m_taxRates[size_t(group)] = rate;
    }
    int deviceTaxGroups() const { return m_deviceTaxGroups; } // the device's count, as the walk began
    void setDeviceTaxGroups(int groups) { m_deviceTaxGroups = groups; }
    quint32 runningCrc() const { return m_runningCrc; } // the record chain so far
    void setRunningCrc(quint32 crc) { m_runningCrc = crc; }

    // The last two record dates decoded, and the last one not in the future.
    const FmDecodedDate &lastDate() const { return m_lastDate; }
    const FmDecodedDate &previousDate() const { return m_previousDate; }
    const QDateTime &referenceDate() const { return m_referenceDate; }
    // A record's date is read: the last becomes the one before, and the
    // new one (when it decodes) the last.
    void nextRecordDate() { m_previousDate = m_lastDate; }
    void setLastDate(const FmDecodedDate &date) { m_lastDate = date; }
    void setLastDateSeconds(qint64 seconds) { m_lastDate.setSeconds(seconds); }
    // The two dates as they were before records the walk takes back.
    void restoreDates(const FmDecodedDate &last, const FmDecodedDate &previous)
    {
        m_lastDate = last;
        m_previousDate = previous;
    }
    void setReferenceDate(const QDateTime &date) { m_referenceDate = date; }

    // The additional data the walk reads, and where it lies on the device.
    const QByteArray &secondBlock() const { return m_secondBlock; }
    qint64 secondBlockStart() const { return m_secondBlockStart; }
    void setSecondBlockStart(qint64 address) { m_secondBlockStart = address; }

    // Diagnostics waiting for their place among the lines, a few at a time.
    const QList<FmReportLine> &queuedLines() const { return m_queuedLines; }
    void queue(const FmReportLine &line) { m_queuedLines.append(line); }
    void clearQueue() { m_queuedLines.clear(); }
    // The queued lines from the first-th on go.
    void dropQueuedFrom(qsizetype first) { m_queuedLines.remove(first, m_queuedLines.size() - first); }

    // A decoder has ended the walk.
    bool stopWalk() const { return m_stopWalk; }
    void setStopWalk(bool stop) { m_stopWalk = stop; }

    // What the last walk found goes: the names, the count of reports, the
    // record dates, the queue, the verdicts. The running figures (the last
    // report's date, the decimals, the chain) stay.
    void startOver()
    {
        m_fdNumber.clear();
        m_fmNumber.clear();
        m_vatNumber.clear();
        m_tinDateText.clear();
        m_currencyName.clear();
        m_currencyChangeDateText.clear();
        m_initialRecordDate = QDateTime();
        m_identityFound = false;
        m_stopWalk = false;
        m_checksumOk = false;
        m_lastZNumber = 0;
        const QDateTime invalid(QDate(-1, -1, -1), QTime());
        m_lastDate = invalid;
        m_previousDate = invalid;
        m_referenceDate = invalid;
        m_queuedLines.clear();
    }
    // A walk begins: the additional data it reads, a rate for each of the
    // groups, nothing stopped; it ends with no rates.
    void beginWalk(const QByteArray &secondBlock, int taxGroups)
    {
        m_secondBlock = secondBlock;
        m_taxRates.assign(size_t(qMax(0, taxGroups)), 0.0);
        m_stopWalk = false;
    }
    void endWalk() { m_taxRates.clear(); }
    // The tests' rates in force, as a walk would have left them.
    void setTaxRates(std::vector<double> rates) { m_taxRates = std::move(rates); }

private:
    int m_recordLength = 0;
    bool m_checksumOk = false;
    QString m_fdNumber;
    QString m_fmNumber;
    QDateTime m_initialRecordDate;
    QString m_vatNumber;
    QString m_tinDateText;
    QString m_currencyName;
    QString m_currencyChangeDateText;
    bool m_identityFound = false;
    int m_lastZNumber = 0;
    QDateTime m_lastReportDate;
    quint8 m_decimals = 2;
    std::vector<double> m_taxRates;
    int m_deviceTaxGroups = 0;
    quint32 m_runningCrc = 0;
    FmDecodedDate m_lastDate;
    FmDecodedDate m_previousDate;
    QDateTime m_referenceDate;
    QByteArray m_secondBlock;
    qint64 m_secondBlockStart = 0;
    QList<FmReportLine> m_queuedLines;
    bool m_stopWalk = false;
};
