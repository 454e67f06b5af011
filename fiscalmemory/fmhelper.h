#pragma once
// The base fiscal-memory parser: walks an image (hex text of typed,
// length-prefixed, checksummed records) and turns it into report lines.
// The country parsers derive from it and reuse its state and decoders.

#include "fiscalmemory/fmrecordtable.h"
#include "fiscalmemory/fmtypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;

class CFmHelper : public QObject
{
    Q_OBJECT

public:
    explicit CFmHelper(bool fiveByteDates, QObject *parent = nullptr);
    ~CFmHelper() override;

    // Empties the per-image state.
    virtual void resetState();
    // Decodes one record; lines may be null (the fields are still updated).
    virtual void parseRecord(const QByteArray &image, const QByteArray &payload, QString *text,
                             QList<FmReportLine> *lines, int type, bool checksumOk, quint8 mode);
    // Walks the image; the result is identityFound.
    virtual bool parseImage(const QByteArray &image, const QByteArray *secondBlock,
                            QList<FmReportLine> *lines, quint8 mode, QWidget *parent);

    int maxRecordHexLength() const { return maxHexLength; }
    int taxGroupCount(int country) const;

    // Record format.
    static QString hexByteSum(const QString &hex);
    static bool reframeRecord(QByteArray &record, int length, int type);
    QString checkRunningCrc(QString &storedCrc);
    static bool complementBody(QByteArray &image);
    static bool complementBytes(QByteArray &block);

    // Where the records of the chain start when no parent asks for the seed.
    static constexpr quint32 plainChainStart = 0xFFFFFFFFu;
    // The devices' seed of the record-integrity chain.
    static constexpr quint32 recordChainSeed = 0x00000000u;

    // Fields the country parsers share, by these names.
    QString fdNumber;
    QString fmNumber;
    QDateTime initialRecordDate;
    QString vatNumber;
    QString tinDateText;
    QString currencyName;
    QString currencyChangeDateText;
    QList<FmRecordSpec> recordSpecs;
    QByteArray secondBlock;
    qint64 secondBlockStart = 0;
    std::unique_ptr<double[]> taxRates;   // taxRateCount entries, only during a walk
    int taxRateCount = 0;
    int deviceTaxGroupCount = 0;
    quint8 decimals = 2;
    quint32 runningCrc = plainChainStart;
    bool fiveByteDates = false;
    int lastZNumber = 0;
    QDateTime lastReportDate;
    bool identityFound = false;
    bool stopWalk = false;
    int maxHexLength = 0;
    int recordLength = 0;
    bool checksumOk = false;
    bool previousChecksumOk = false;
    QDateTime lastDate;
    QDateTime previousDate;
    QDateTime referenceDate;
    QList<FmReportLine> messageLines;

protected:
    // Bytes from the start of one record to the next for countries that keep
    // records in fixed slots; 0 when the next record follows the current one.
    virtual int recordSlotBytes(int country) const;
};
