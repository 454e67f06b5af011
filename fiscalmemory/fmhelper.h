#pragma once
// The base fiscal-memory parser: walks an image (hex text of typed,
// length-prefixed, checksummed records) and turns it into report lines.
// The country parsers derive from it and reuse its decoders; what differs
// per country is an FmCountrySpec, not code here. The parser's facts, fixed
// when it is made, and the walk's state, emptied before each image, are two
// values of fmparserstate.h; the decoders find the state in the record they
// are handed.
//
// Other parts of the system name some members differently; these are the
// same things:
//   secondBlock            additionalData
//   secondBlockStart       additionalDataAddress
//   deviceTaxGroups        numTaxGroups, tax-group count
//   decimals               decimalPlaces, amountDecimals
//   vatNumber              taxNumber
//   tinDateText            taxNumberDateText, tax-number record date
//   currencyChangeDateText currencyDateText
//   lastReportDate         lastRecordDate, lastZDate, daily report date
//   identityFound          walkResult, fdNumberFound, registration flag
//   checksumOk             recordChecksumOk
//   lastDate, previousDate lastDecodedDate, previousDecodedDate
//   lastZNumber            daily report counter
//   FmReportLine::tag1, tag2, date   tag, zNumber, recordDate
//   parseImage             the country walks' parseImageEx (one walker, the country's rules)

#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmdevice.h"
#include "fiscalmemory/fmparserstate.h"
#include "fiscalmemory/fmrecordtable.h"
#include "fiscalmemory/fmreportmemory.h"
#include "fiscalmemory/fmtypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <array>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

class FmWalkProgress;

// What the decoder of one record sees: the call's arguments, the device and
// the country's rules, the values the frame derives for every record type,
// and the walk's state the decoders share.
struct FmRecordContext
{
    const QByteArray &image;
    const QByteArray &payload; // valid during the call only
    QString *text;
    FmReportLines *lines; // may be null: decode for the fields only
    int type;
    bool checksumOk; // as the walk hands the record; the walk's own verdict is state.checksumOk
    quint8 mode;
    Country country; // of the device
    int dateWidth;   // hex characters of the record date: 8, or 10 with five-byte dates
    int taxGroups;
    const FmCountrySpec &rules;
    const FmDeviceFacts &device;
    FmParseState &state;

    // A line of the record, when it has a line list; the list keeps its own
    // copy of the value (the caller's buffer stays its own).
    void addLine(FmLineText name, FmLineText label, const QString &value) const
    {
        if (lines)
            lines->emplaceBack(name, label, value);
    }
    // The same for a value a decoder wrote into a buffer of its own.
    void addLine(FmLineText name, FmLineText label, QLatin1String value) const
    {
        if (lines)
            lines->emplaceBack(name, label, value);
    }
    // A field line whose value is a number, kept as one and written when
    // the line is read: the cheap way to emit numbers. The text is that of
    // writeDecimal, or of writeFixedPoint (fmhex.h).
    void addDecimal(FmLineText label, quint64 value) const
    {
        if (lines)
            lines->emplaceBack(QString(), label, FmLineValue::decimal(value));
    }
    void addFixedPoint(FmLineText label, quint64 magnitude, bool negative, int decimals) const
    {
        if (lines)
            lines->emplaceBack(QString(), label, FmLineValue::fixedPoint(magnitude, negative, decimals));
    }
    // A field line, or with name the first line of a record, whose value is
    // a date kept as its seconds where it has a style.
    void addDate(FmLineText name, FmLineText label, const FmDateField &date) const
    {
        if (lines)
            lines->emplaceBack(name, label, date);
    }
    // A value as a line keeps it (lines copy their texts: nothing to do).
    const QString &kept(const QString &value) const { return value; }
    QString kept(QLatin1String value) const { return QString(value); }
};

// Thrown by a decoder that meets a record too short or malformed for its
// layout; the frame shows the record as damaged and the walk goes on.
class FmRecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class FmFieldReader;

class CFmHelper : public QObject
{
    Q_OBJECT

public:
    // The base parser of the device's country.
    explicit CFmHelper(const FmDeviceFacts &device, QObject *parent = nullptr);
    // A country parser: its own rules (which must outlive the parser).
    CFmHelper(const FmCountrySpec &rules, const FmDeviceFacts &device, QObject *parent = nullptr);
    ~CFmHelper() override;

    // Empties the per-image state.
    virtual void resetState();
    // Decodes one record; lines may be null (the fields are still updated).
    virtual void parseRecord(const QByteArray &image, const QByteArray &payload, QString *text, FmReportLines *lines,
                             int type, bool checksumOk, quint8 mode);
    // Whether a record of this type whose checksum failed cannot be what its
    // fields say (a report number far outside the sequence); the walk then
    // passes it over as unrecognised data. The base finds nothing so.
    virtual bool impossibleWhenDamaged(int type, const QByteArray &payload) const;
    // Walks the image with the country's rules; the result is identityFound.
    // progress, when given, hears of the walk on a timer and may stop it.
    virtual bool parseImage(const QByteArray &image, const QByteArray *secondBlock, FmReportLines *lines, quint8 mode,
                            FmWalkProgress *progress = nullptr);
    // An image as the read window has it, from the device or a dump file,
    // with what the read found besides it; a parser may restore the image
    // in place. The base walks it (mode 0) with its additional data at
    // read.secondBlockStart.
    virtual bool parseReadImage(QByteArray &image, const QByteArray &secondBlock, const FmReadInput &read,
                                FmReportLines *lines, FmWalkProgress *progress = nullptr);
    // The address pass over an image read so far (mode 1, no lines): where
    // the additional data beyond it lies; progress as for parseImage, and
    // walkStopped tells a stop.
    virtual FmAdditionalDataAt locateAdditionalData(const QByteArray &image, FmWalkProgress *progress = nullptr);

    const FmCountrySpec &countryRules() const { return m_facts.rules; }
    // Binds the base decoders to their record types, as the base rows of the countries have them.
    static void bindBaseDecoders(FmCountrySpec &rules);

    int maxRecordHexLength() const { return m_facts.maxHexLength; }
    // Tax groups of a country: its own count, or the device's count, 4 to maxTaxGroups.
    int taxGroupCount(Country country) const;
    static constexpr int maxTaxGroups = fmMaxTaxGroups;
    // The translated title of a record type, empty for types without a decoder.
    static QString recordTitle(int type);
    // "record 'Title'", the name on the first line of most records.
    static QString recordName(int type);
    // Record format.
    static QString hexByteSum(const QString &hex);
    // Whether the record carries its checksum framed as length bytes of type
    // (23: the type byte it has), the test the walk's repairs make; the
    // type and length bytes are then written so.
    static bool reframeRecord(QByteArray &record, int length, int type);
    QString checkRunningCrc(QString &storedCrc);
    static bool complementBody(QByteArray &image);
    static bool complementBytes(QByteArray &block);

    // The field decoders that need the device (its code page, its rules);
    // the others are the field reader's (fmfieldreader.h). Those taking the
    // text by reference first reverse its bytes in place and leave the
    // result text there (the reversed text when the field does not decode).
    QString hexToText(const QString &field, bool filter) const; // through the device's code page
    QString decodeTaxRate(QString &text, double *out = nullptr) const;
    // Moves lastDate to previousDate, then decodes into lastDate.
    QString decodeFmDateTime(QString &text, QDateTime *out = nullptr);
    // The same of the chars hex characters at hex, into date: its seconds
    // where the parser's style writes them, else its text.
    void readFmDate(const char *hex, qsizetype chars, FmDateField *date, QDateTime *out);
    // The same into date's seconds and style when they are a date of the
    // country's pattern that needs no text of its own; false (nothing
    // decoded) when they take the long way.
    bool quickFmDate(const char *hex, qsizetype chars, FmDateField *date, QDateTime *dateOut);
    bool isBeforePreviousDate(const QDateTime *dateTime) const;
    bool isLaterYear(const QDateTime *dateTime) const;
    // Later than tomorrow by the clock; otherwise it becomes referenceDate.
    bool isFutureDate(const QDateTime *dateTime);
    using DateFormat = FmDatePattern;
    static DateFormat compileDateFormat(const QString &pattern);

    // Where the records of the chain start when no parent asks for the seed.
    static constexpr quint32 plainChainStart = 0xFFFFFFFFu;
    // Seed of the record-integrity chain for the maker's editions (the rows' default).
    static constexpr quint32 recordChainSeed = fmRecordChainSeed;

    // What the parser was made with.
    const FmParserFacts &facts() const { return m_facts; }
    // The device the parser reads, as the caller described it.
    const FmDeviceFacts &device() const { return m_facts.device; }
    // Where the walk stands, or stood at its end: what the decoders have
    // found so far.
    const FmParseState &state() const { return m_state; }
    // The same for the walker over this parser, the parser's decoders and
    // the tests, which change it through its operations.
    FmParseState &walkState() { return m_state; }
    // Where the additional data the next walk reads lies on the device (the
    // address pass found it).
    void setSecondBlockStart(qint64 address) { m_state.setSecondBlockStart(address); }

    // The last walk was ended by its progress (a stop request) before the end of the image.
    bool walkStopped() const { return m_walkStopped; }
    // Why the last walk made nothing of the image, for the window to show
    // (an image that cannot be read); empty when it ran.
    const QString &walkFailure() const { return m_walkFailure; }

protected:
    // The decoders of the record types, called by parseRecord; the base
    // bodies emit nothing yet.
    virtual void decodeInitialRecord(const FmRecordContext &record);     // type 1
    virtual void decodeTaxIdentification(const FmRecordContext &record); // type 2
    virtual void decodeDailyReport(const FmRecordContext &record);       // type 3
    virtual void decodeEventRecord(const FmRecordContext &record);       // types 4 to 10
    virtual void decodeIdentityRecord(const FmRecordContext &record);    // types 11, 14, 15, 16
    virtual void decodeLateRecord(const FmRecordContext &record);        // types 17 to 21

    // A text of the parser's own context (its class name), translated once a
    // parser: the report's lines then share one copy of each label instead
    // of one per line, by its number. The reference stays valid while the
    // parser lives.
    const FmText &text(FmSource source) const
    {
        return m_texts.get({source, OwnText}, [this, source] { return ownTranslation(source.text()); });
    }
    // The same in the core's context "CFmHelper", for the decoders and
    // field decoders every parser shares.
    const FmText &coreText(FmSource source) const
    {
        return m_texts.get({source, CoreText}, [source] { return tr(source.text()); });
    }
    // A text shown as written (a label the device's documents give in
    // English), registered once a parser as a translated text is; source
    // is a literal, of UTF-8.
    const FmText &literal(FmSource source) const
    {
        return m_texts.get({source, LiteralText},
                           [source] { return QString::fromUtf8(source.text(), qsizetype(source.size())); });
    }
    // The same in the general context "QObject".
    const FmText &generalText(FmSource source) const;
    // "record 'Title'" in the parser's own context.
    const FmText &titledName(FmSource title) const;
    // The device's label of a tax group ("#" outside 0 to maxTaxGroups - 1).
    const FmText &groupLabel(int group) const;
    // A text the parser composes once and shows on many lines, by the
    // source it is made of and a number (0 and up) of the caller's; make()
    // may ask for other texts.
    template <class Make> const FmText &madeText(FmSource source, int index, Make make) const
    {
        return m_texts.get({source, MadeText, index}, make);
    }
    // The same by a family of texts of the caller's (0 and up, a parser's
    // own numbering) and a number within it.
    template <class Make> const FmText &madeText(int family, int index, Make make) const
    {
        Q_ASSERT(family >= 0);
        return m_texts.get({FmSource(), family, index}, make);
    }
    // A text the parser composes itself and keeps to show on many lines
    // (labels made when the parser is), registered so that its lines keep
    // its number. Each call registers one more.
    const FmText &registerText(QString text) const { return m_texts.add(std::move(text)); }
    // recordName and recordTitle (the core's), the same way; a type's name
    // outside the record types stays only until the next such name.
    const FmText &nameOf(int type) const;
    const FmText &titleOf(int type) const;
    // coreText(label), a space and the tax group's long label.
    const FmText &coreGroupText(FmSource label, int group, const FmRecordContext &record) const;
    // The same for the groups 0 to record.taxGroups - 1, looked up once for a record.
    const std::vector<const FmText *> &coreGroupTexts(FmSource label, const FmRecordContext &record) const;

    // Appends one line when the record has a line list.
    static void addLine(const FmRecordContext &record, FmLineText name, FmLineText label, const QString &value);
    // The line of a record type without a decoder.
    static void unrecognizedRecord(const FmRecordContext &record);
    // The record date at the cursor as decodeFmDateTime gives it, kept with
    // the record's lines when it has them; *present false (an empty text,
    // nothing decoded) when the payload does not hold it.
    QString takeRecordDate(const FmRecordContext &record, FmFieldReader &cursor, bool *present,
                           QDateTime *out = nullptr);
    // The same kept as a number for the lines (date->present false when the
    // payload does not hold it); its presence.
    bool takeRecordDate(const FmRecordContext &record, FmFieldReader &cursor, FmDateField *date,
                        QDateTime *out = nullptr);
    // A line with hexToLong of the field of bytes (at most 4) at hex, read in place.
    static void longLine(const FmRecordContext &record, FmLineText label, const char *hex, int bytes);

    // The outcome of a walk a country parser runs itself.
    void setWalkStopped(bool stopped) { m_walkStopped = stopped; }
    void setWalkFailure(const QString &failure) { m_walkFailure = failure; }

    // A decoder's record date, read record after record into the same field.
    FmDateField m_date;

private:
    // The cache's families of the texts the base makes; the callers' own start at 0.
    enum ReservedText {
        OwnText = -1,
        CoreText = -2,
        GeneralText = -3,
        TitledName = -4,
        GroupLabel = -5,
        LiteralText = -6,
        CoreGroupText = -7, // a group each
        MadeText = -8,
        RecordName = -9,
        RecordTitle = -10,
    };
    QString ownTranslation(const char *source) const;

    const FmParserFacts m_facts;
    FmParseState m_state;
    bool m_walkStopped = false;
    QString m_walkFailure;
    FmTextCache m_texts;
    mutable std::deque<std::pair<FmSource, std::vector<const FmText *>>> m_groupLabels; // by label, a text a group
    // The base decoders' fields, decoded in place record after record; the
    // lines keep copies.
    QString m_scratchField;
};

// A record date in the country's pattern, one hour later in summer time when
// summerTime is set and the country keeps it; empty for an invalid date.
QString formatFmDate(const QDateTime &dateTime, bool summerTime, Country country);
