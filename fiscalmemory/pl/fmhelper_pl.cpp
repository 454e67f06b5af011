// The Polish parser: its rules, the restoring of the stored image, the
// pre-scan and the walk, and the decoders of the event records.
#include "fiscalmemory/pl/fmhelper_pl.h"

#include "catalogue/countries.h"
#include "catalogue/countryrules.h"
#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"
#include "fiscalmemory/fmwalker.h"

#include <QCoreApplication>

#include <cstring>

namespace {
// The families of the texts this parser composes (madeText).
enum MadeFamily { CumulativelyLine };
constexpr Country polishCode = Country::Poland;

// The walk's own messages, shown in this parser's context, and the word the
// base puts before the titles of the record names.
[[maybe_unused]] const char *const walkMessages[] = {
    QT_TRANSLATE_NOOP("CFmHelperPL", "Record With Wrong Length"),
    QT_TRANSLATE_NOOP("CFmHelperPL", "Record With Wrong Type"),
    QT_TRANSLATE_NOOP("CFmHelperPL", "Record With Wrong CRC"),
    QT_TRANSLATE_NOOP("CFmHelperPL", "Unrecognized Data"),
    QT_TRANSLATE_NOOP("CFmHelperPL", "unrecognized record type"),
    QT_TRANSLATE_NOOP("CFmHelperPL", "record"),
};

// Whole records with four-byte dates, in the order the type repair tries them.
const QList<FmRecordLength> &polishRecordLengths()
{
    // The lengths are in bytes and exceed the fields the decoders take. Type 2, for instance,
    // holds a date of 4, a counter of 1, a number of 13 and a decimal point of 1, which is 19
    // against the 22 listed. A decoder that takes more or fewer fields must agree with its row
    // here.
    static const QList<FmRecordLength> rows = {
        {polishCode, 1, 22}, {polishCode, 2, 22},  {polishCode, 3, 141}, {polishCode, 4, 9},   {polishCode, 5, 22},
        {polishCode, 16, 7}, {polishCode, 17, 57}, {polishCode, 19, 27}, {polishCode, 15, 51}, {polishCode, 21, 12},
    };
    return rows;
}

// The pre-scan and the walk as one progress: the first half and the second.
class TwoWalksProgress : public FmWalkProgress
{
public:
    // The outer progress is borrowed and must outlive this object; walk is 0 for the pre-scan and
    // 1 for the walk itself.
    TwoWalksProgress(FmWalkProgress *outer, int walk) : m_outer(outer), m_walk(walk) {}
    int intervalMs() const override { return m_outer->intervalMs(); }
    // With an image of 1000 and a position of 250, the pre-scan tells 250 of 2000 and the walk
    // 1250 of 2000, so the bar does not jump back between them. The outer answer is passed on
    // unchanged, so either walk can be stopped through it.
    bool walked(qint64 position, qint64 size) override { return m_outer->walked(m_walk * size + position, 2 * size); }

private:
    FmWalkProgress *m_outer;
    int m_walk;
};

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Text that is no number gives 0, so callers cannot tell it from a real 0.
int intOf(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}
}

const QString CFmHelperPL::none;

CFmHelperPL::CFmHelperPL(const FmDeviceFacts &device, QObject *parent) : CFmHelper(polishSpec(), device, parent)
{
    m_stats.clearSums();
}

CFmHelperPL::~CFmHelperPL() = default;

// The rules are put together on the first call and shared by all parsers of this class. Being
// static, the function can be called for the base constructor's argument, before the object itself
// exists.
const FmCountrySpec &CFmHelperPL::polishSpec()
{
    static const FmCountrySpec rules = [] {
        // Poland's dates, rates and tax groups, with a table and decoders of its own.
        FmCountrySpec s = fmCountrySpec(Country::Poland);
        s.recordLengths = polishRecordLengths();
        s.skipLimit = 660;
        // The general decoders have to go before the binds below. Otherwise a type that is not
        // bound here could keep a decoder copied from the catalogue instead of reaching
        // decodeUnknown.
        s.decoders = {};
        s.bind({1}, &CFmHelperPL::decodeInitial);
        s.bind({2}, &CFmHelperPL::decodeTaxNumber);
        s.bind({3}, &CFmHelperPL::decodeDaily);
        s.bind({4}, &CFmHelperPL::decodeCmosError);
        s.bind({5}, &CFmHelperPL::decodeRateChange);
        s.bind({15}, &CFmHelperPL::decodeAfterDaily);
        s.bind({16}, &CFmHelperPL::decodeEndOfUse);
        s.bind({17}, &CFmHelperPL::decodeCardChange);
        s.bind({19}, &CFmHelperPL::decodeSoftwareChange);
        s.bind({21}, &CFmHelperPL::decodeCurrencyChange);
        s.bindUnknown(&CFmHelperPL::decodeUnknown);
        s.translationContext = "CFmHelperPL";
        s.needsLines = true;
        s.tellsMissingDevice = false;
        return s;
    }();
    return rules;
}

// Clears the sums of the statistics and leaves the base state alone; prescanImage calls the base
// version beside it where both must go.
void CFmHelperPL::resetState()
{
    m_stats.clearSums();
}

void CFmHelperPL::setReportCriteria(bool shortReport, int fromZ, int toZ, const QDateTime *fromDate,
                                    const QDateTime *toDate)
{
    m_stats.setCriteria(shortReport, fromZ, toZ, fromDate, toDate);
}

FmReportOwnerPL CFmHelperPL::reportOwner() const
{
    const FmParseState &s = state();
    return {device(), taxGroupCount(device().country), s.fdNumber(), s.vatNumber(), s.initialRecordDate()};
}

void CFmHelperPL::parseRecordEx(const QByteArray &payload, QString *text, FmReportLines *lines, int type,
                                bool checksumOk)
{
    // The caller's verdict is the record's, as the walk's would be.
    const bool held = walkState().checksumOk();
    walkState().setChecksumOk(checksumOk);
    parseRecord(QByteArray(), payload, text, lines, type, checksumOk, 0);
    // The earlier verdict is put back, so that parsing a single record leaves no trace in the
    // state of a walk.
    walkState().setChecksumOk(held);
}

// Works on a copy, because parseImageEx restores and shortens the image in place. A mode of 0 asks
// for the period report alone, any other value for the record lines too.
bool CFmHelperPL::parseImage(const QByteArray &image, const QByteArray *secondBlockIn, FmReportLines *lines,
                             quint8 mode, FmWalkProgress *progress)
{
    QByteArray copy = image;
    return parseImageEx(&copy, secondBlockIn, lines, mode != 0, progress);
}

// Parses the caller's own buffer, which comes back restored and without an appended second block.
// Criteria missing from the read fall back to a default set, and an invalid date is passed on as
// no limit at all.
bool CFmHelperPL::parseReadImage(QByteArray &image, const QByteArray &secondBlockIn, const FmReadInput &read,
                                 FmReportLines *lines, FmWalkProgress *progress)
{
    const FmPolishCriteria c = read.polish.value_or(FmPolishCriteria());
    setReportCriteria(c.shortReport, c.fromZ, c.toZ, c.from.isValid() ? &c.from : nullptr,
                      c.to.isValid() ? &c.to : nullptr);
    return parseImageEx(&image, &secondBlockIn, lines, false, progress);
}

// Walks the image once without lines to learn what the main walk must know ahead: the last report
// number of the period, the number of CMOS resets and the date of the end of use. It returns true
// if a numbered report was found; parseImageEx goes by walkStopped() instead.
bool CFmHelperPL::prescanImage(const QByteArray *image, FmWalkProgress *progress, FmFramingMemo *framing)
{
    if (!image || !device().selected || countryCode(device().country) == countryCount)
        return false;
    // While this is set, decodeCmosError counts the resets and decodeEndOfUse notes its date. Both
    // must happen in one walk only, or the resets would be counted twice.
    m_stats.prescanning = true;
    m_aheadLastDate = QDateTime();
    m_aheadEndOfUse = false;
    walkState().setStopWalk(false);
    FmWalker walker(*this, countryRules());
    FmWalker::Options options;
    options.progress = progress;
    options.framing = framing;
    // Only the daily reports, CMOS errors and the end of use tell where the period lies.
    options.decodes = [](int type) { return type == 3 || type == 4 || type == 16; };
    walker.run(*image, nullptr, 0, options);
    setWalkStopped(walker.state().stopped);

    m_stats.lastZInRange = m_stats.blockLastZ;
    // Without a numbered report the period runs on to its end.
    if (m_stats.lastZInRange == 0)
        m_aheadLastDate = m_stats.blockLastDate;
    // The main walk must start inside the period. Were the flag left set, the decoders would
    // collect nothing for the sections of the report.
    m_stats.pastEnd = false;
    m_stats.prescanning = false;
    CFmHelper::resetState();
    resetState();
    m_stats.reset(taxGroupCount(device().country));
    return m_stats.lastZInRange > 0;
}

// Restores the image, pre-scans it, walks it and builds the period report, in that order, as each
// step uses what the one before it left. The result says whether the device's identity was found,
// not whether the parse went through: a stopped or failed run is told by walkStopped() and the
// walk failure.
bool CFmHelperPL::parseImageEx(QByteArray *image, const QByteArray *secondBlockIn, FmReportLines *lines,
                               bool withRecords, FmWalkProgress *progress)
{
    FmParseState &s = walkState();
    // Identity, stop flag and failure text are cleared before the first check, so that an early
    // return does not show those of an earlier image.
    s.forgetIdentity();
    setWalkStopped(false);
    setWalkFailure(QString());
    if (!lines || !device().selected)
        return false;
    s.setDeviceTaxGroups(device().taxGroups);
    const Country country = device().country;
    if (countryCode(country) == countryCount || taxGroupCount(country) < 1)
        return s.identityFound();
    resetState();
    // A copy, since restoring the block changes its bytes and the caller's block is const.
    QByteArray secondBlock = secondBlockIn ? *secondBlockIn : QByteArray();
    const int groups = taxGroupCount(country);
    const bool polish = country == polishCode;

    // The walk takes the records the pre-scan found sound as known.
    FmFramingMemo framing;
    std::unique_ptr<TwoWalksProgress> prescanProgress;
    std::unique_ptr<TwoWalksProgress> walkProgress;
    // Countries other than Poland get one walk only, so their progress is handed to the walker as
    // it is, without halves.
    if (progress && polish) {
        prescanProgress = std::make_unique<TwoWalksProgress>(progress, 0);
        walkProgress = std::make_unique<TwoWalksProgress>(progress, 1);
    }

    if (polish) {
        if (!image || !complementBody(*image)) {
            setWalkFailure(tr("The fiscal memory image cannot be read: it is too short or not hexadecimal text."));
            return s.identityFound();
        }
        // The block is restored like the image, so that the comparison of the two below sees both
        // in the same form.
        complementBytes(secondBlock);
        // A device read may append the second block to the image; only a
        // copy at its very end is one, whatever the block's length.
        if (!secondBlock.isEmpty() && image->size() - secondBlock.size() >= 32 && image->endsWith(secondBlock))
            image->chop(secondBlock.size());
        prescanImage(image, prescanProgress.get(), &framing);
        // Without a complete pre-scan the end of the period is unknown, so the main walk is not
        // begun. This return comes before beginWalk and createLists, so there is nothing to end or
        // drop.
        if (walkStopped()) {
            if (!withRecords)
                lines->clear();
            return s.identityFound();
        }
    } else if (!image) {
        return s.identityFound();
    }

    s.beginWalk(secondBlock, groups);
    if (polish) {
        // The lists double as a switch: the decoders collect a section only if its list exists.
        // Creating them after the pre-scan keeps that first walk from writing every section twice.
        m_stats.createLists(lines);
        m_stats.createTaxGroups(groups);
    }

    FmWalker walker(*this, countryRules());
    FmWalker::Options options;
    options.progress = walkProgress ? walkProgress.get() : progress;
    options.framing = &framing;
    // A report alone needs no record lines: the daily reports still list
    // themselves into the period, and nothing else is made to be dropped.
    m_listingForReport = polish && !withRecords;
    // Only a full report on its own has its head written ahead. Both flags are taken back right
    // after the walk, so that a record parsed singly later is not treated as part of a report.
    m_headAheadWanted = m_listingForReport && !m_stats.shortReport;
    walker.run(*image, m_listingForReport ? nullptr : lines, 0, options);
    m_listingForReport = false;
    m_headAheadWanted = false;
    setWalkStopped(walker.state().stopped);

    if (polish) {
        // The lines are cleared before the test for a stop, so a stopped run for the report alone
        // hands back an empty list. With records asked for, those read up to the stop remain.
        if (!withRecords)
            lines->clear();
        // A stopped walk has seen part of the period: its figures would be wrong.
        if (!walkStopped())
            m_stats.buildPeriodReport(reportOwner(), lines, reportTitle(), true);
        // Groups and lists may go only now, as the report is built from them. With the lists gone,
        // a later parseRecordEx lists its record and collects nothing.
        m_stats.taxGroups.clear();
        m_stats.dropLists();
    }
    s.endWalk();
    return s.identityFound();
}

QString CFmHelperPL::reportTitle() const
{
    return tr("Periodical Report from FM");
}

// Writes the head of the report into the period list before the walk has reached the period's end.
// The last number, the last date and the end of use therefore come from the pre-scan. periodLines
// must exist. On success headAhead holds the number of lines the head takes; on failure the list
// is emptied again.
void CFmHelperPL::writeHeadAhead()
{
    FmLineList &period = *m_stats.periodLines;
    FmLineList endRecords = FmLineList::sharingTextsWith(period);
    if (m_aheadEndOfUse)
        endRecordLines(endRecords, m_aheadEndOfUseDate);
    const FmPeriodStatsPL::Span span{m_stats.firstZ, m_stats.lastZInRange, m_stats.firstDate, m_aheadLastDate};
    if (m_stats.buildHead(reportOwner(), &period, reportTitle(), true, fmCurrentDateTime(), span, &endRecords))
        m_stats.headAhead = period.size();
    else
        period.clear();
}

// Four numbers are set aside for each group, so that the variants of one prefix do not mix: group
// 2 translated without a space is 2 * 4 + 2 = 10, with a space 11. The label is composed inside
// the function handed to madeText, under that number.
const FmText &CFmHelperPL::groupText(FmSource prefix, int group, bool translated, bool spaced) const
{
    // Group, translation and space in the number: the same prefix serves all.
    const int index = group * 4 + (translated ? 2 : 0) + (spaced ? 1 : 0);
    return madeText(prefix, index, [&] {
        QString label =
            translated ? QString(text(prefix)) : QString::fromLatin1(prefix.text(), qsizetype(prefix.size()));
        if (spaced)
            label += QLatin1Char(' ');
        return label + groupLabel(group);
    });
}

// Keeps the last text made for each group and makes a new one only when the rate differs; 23
// becomes "23.00%". A group outside 0 to maxTaxGroups - 1 gets its text composed afresh, so the
// index cannot run out of the store.
QString CFmHelperPL::rateText(int group, double rate) const
{
    if (group < 0 || group >= maxTaxGroups)
        return QString::number(rate, 'f', 2) + QLatin1Char('%');
    if (m_rateTexts.size() <= size_t(group))
        m_rateTexts.resize(size_t(group) + 1);
    auto &[shown, text] = m_rateTexts[size_t(group)];
    // The null test is needed beside the comparison: a fresh slot has no text yet, and its stored
    // rate could equal a rate of 0.
    if (text.isNull() || shown != rate) {
        shown = rate;
        text = QString::number(rate, 'f', 2) + QLatin1Char('%');
    }
    return text;
}

// The line is kept together with the number it was made from and is composed again once the state
// holds another one.
QString CFmHelperPL::vatNumberLine() const
{
    if (m_vatLine.isNull() || m_vatLineNumber != state().vatNumber()) {
        m_vatLineNumber = state().vatNumber();
        m_vatLine = text(QT_TR_NOOP("Vat Number")) + QStringLiteral(": ") + state().vatNumber();
    }
    return m_vatLine;
}

QString CFmHelperPL::cumulativelyLine() const
{
    return madeText(CumulativelyLine, 0,
                    [this] { return QStringLiteral("* ") + text(QT_TR_NOOP("CUMULATIVELY")) + QStringLiteral(" *"); });
}

void CFmHelperPL::line(const FmRecordContext &record, FmLineText label, const QString &value)
{
    record.addLine(none, label, value);
}

// Twenty bytes, which are 40 hex digits, give 42 characters, the same form that decodeAfterDaily
// writes by hand.
QString CFmHelperPL::hexBlockText(const QString &field)
{
    return QLatin1Char('#') + field + QLatin1Char('#');
}

// Writes the title line and moves the cursor past the date, so that the next take starts at the
// field behind it. The returned reference is to m_date, which the next record overwrites; whoever
// needs the date longer must copy it, as decodeEndOfUse does.
const FmDateField &CFmHelperPL::nameLine(const FmRecordContext &record, FmFieldReader &cursor, FmSource title)
{
    const FmText &name = titledName(title);
    if (!takeRecordDate(record, cursor, &m_date))
        addLine(record, name, QString(), QString());
    else
        record.addDate(name, text(QT_TR_NOOP("Date")), m_date);
    return m_date;
}

// Takes one byte and lists it. A record that ends before it gives 0 and no line, the same value as
// a stored 0; present tells the two apart.
int CFmHelperPL::counterLine(const FmRecordContext &record, FmFieldReader &cursor, bool *present)
{
    QString field;
    const bool there = cursor.take(1, &field);
    if (present)
        *present = there;
    if (!there)
        return 0;
    const QString value = FmFieldReader::hexByteToDecimal(field);
    line(record, text(QT_TR_NOOP("Counter")), value);
    return intOf(value);
}

void CFmHelperPL::decodeUnknown(const FmRecordContext &record)
{
    // decodeAfterDaily trusts inRange to speak of the daily report before it. The other decoders
    // here clear it, so that a block behind a different record is not added to the period.
    m_stats.inRange = false;
    addLine(record, text(QT_TR_NOOP("unrecognized record type")), QString::number(record.type), QString());
}

void CFmHelperPL::decodeInitial(const FmRecordContext &record)
{
    m_stats.inRange = false;
    const QString name = text(QT_TR_NOOP("Initial Record"));
    FmFieldReader cursor(*this, record, 0);
    QString field;
    if (cursor.take(record.dateWidth / 2, &field)) {
        QDateTime installed;
        decodeFmDateTime(field, &installed);
        record.state.setInitialRecordDate(installed);
        addLine(record, name, text(QT_TR_NOOP("Date")), field);
    } else {
        addLine(record, name, QString(), QString());
    }
    if (record.country == polishCode) {
        if (cursor.take(14, &field)) {
            const QString number = hexToText(field, true);
            line(record, text(QT_TR_NOOP("FD Number")), number);
            // The number is listed from a damaged record too, but only one with a good checksum
            // may set the device's identity, which the report's owner is made from.
            if (record.checksumOk)
                record.state.setFdNumber(number);
        }
        if (cursor.take(1, &field))
            line(record, text(QT_TR_NOOP("Version")), FmFieldReader::hexByteToDecimal(field));
    }
    record.state.initialRecordEnded();
}

void CFmHelperPL::decodeTaxNumber(const FmRecordContext &record)
{
    m_stats.inRange = false;
    FmFieldReader cursor(*this, record, 0);
    record.state.setTinDateText(nameLine(record, cursor, QT_TR_NOOP("Tax Identification Number")).toString());
    QString field;
    const int counter = counterLine(record, cursor);
    if (record.country != polishCode)
        return;
    if (cursor.take(13, &field)) {
        const QString number = hexToText(field, true);
        line(record, text(QT_TR_NOOP("Vat Number")), number);
        if (record.checksumOk)
            record.state.setVatNumber(number);
    }
    if (cursor.take(1, &field)) {
        QString point = FmFieldReader::hexByteToDecimal(field);
        bool ok = false;
        const int places = point.toInt(&ok);
        // Only 0 to 3 are taken as a number of decimals. The value 15 is listed as a fixed
        // position and leaves the decimals as they were.
        if (ok && places >= 0 && places <= 3)
            record.state.setDecimals(quint8(places));
        if (point == QLatin1String("15"))
            point = text(QT_TR_NOOP("Fixed position"));
        line(record, text(QT_TR_NOOP("Decimal Point")), point);
    }
    if (FmLineList *changes = m_stats.vatChangeLines.get()) {
        // The first tax number, with counter 1, is no change and gets just the line with its date;
        // counter 3 gets a heading with "03" before it.
        if (counter >= 2)
            changes->emplaceBack(QString(),
                                 text(QT_TR_NOOP("Change")) + QLatin1Char(' ') + text(QT_TR_NOOP("Vat Number")),
                                 twoDigits(counter));
        changes->emplaceBack(QString(), QStringLiteral("FISKALNA"), record.state.tinDateText());
    }
}

void CFmHelperPL::decodeCmosError(const FmRecordContext &record)
{
    m_stats.inRange = false;
    FmFieldReader cursor(*this, record, 0);
    const FmDateField &date = nameLine(record, cursor, QT_TR_NOOP("CMOS Error"));
    QString field;
    qint32 number = 0;
    if (cursor.take(2, &field)) {
        line(record, text(QT_TR_NOOP("Counter")), FmFieldReader::hexToLong(field, &number));
        number = qMax(0, number);
    }
    // Counted ahead in the pre-scan, so that the main walk knows the total at its first CMOS
    // record and can write the limit line there.
    if (m_stats.prescanning && number > 0)
        ++m_stats.cmosResetCount;
    if (m_stats.cmosErrorLines && !m_stats.pastEnd) {
        // The second block marks each reset that cleared the day's totals with FF.
        const qsizetype at = 2 * (qsizetype(number) - 1);
        // Each reset has two hex digits in the second block: reset 3 starts at 2 * (3 - 1) = 4 and
        // needs a block of at least 6 characters. Testing number first keeps 0, which would give
        // -2, away from the lookup.
        const bool cleared = number >= 1 && record.state.secondBlock().size() >= at + 2
            && hexByteAt(record.state.secondBlock(), at) == 0xFF;
        m_stats.cmosErrorLines->emplaceBack(QString(), text(QT_TR_NOOP("CMOS Error")),
                                            QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')));
        m_stats.cmosErrorLines->emplaceBack(
            QString(), (cleared ? QStringLiteral("%1*Z") : QStringLiteral("%1 Z")).arg(date.toString()), QString());
    }
    // The line appears from the tenth reset on, and once only, since the list is no longer empty
    // after it.
    if (m_stats.cmosLimitLines && m_stats.cmosResetCount > 9 && m_stats.cmosLimitLines->isEmpty())
        m_stats.cmosLimitLines->emplaceBack(QString(), text(QT_TR_NOOP("LIMIT EXCEEDED CMOS RESETS")), QString());
}

// Lists the new rates and stores them in the state, where the later records find them. For a
// Polish report it also extends the history of rates and replaces the block of current ones.
void CFmHelperPL::decodeRateChange(const FmRecordContext &record)
{
    m_stats.inRange = false;
    FmFieldReader cursor(*this, record, 0);
    const FmDateField &date = nameLine(record, cursor, QT_TR_NOOP("Tax Rates Change"));
    QString field;
    const int counter = counterLine(record, cursor);
    if (record.state.taxRates().empty())
        return;
    const int groups = qMin(record.taxGroups, int(record.state.taxRates().size()));
    // A record that ends early stops the loop, and the groups behind that point keep the rates
    // they had.
    for (int i = 0; i < groups && cursor.take(2, &field); ++i) {
        const double old = record.state.taxRates()[size_t(i)];
        double now = 0;
        const QString rate = decodeTaxRate(field, &now);
        record.state.setTaxRate(i, now);
        // A change counts only between two real rates. The negative values mark groups without
        // one, so going from -1 to 23 is not a change, and neither is the first record with
        // counter 1.
        if (i < int(m_stats.taxGroups.size()) && counter > 1 && old >= 0 && now >= 0 && old != now)
            m_stats.taxGroups[size_t(i)].rateChanged = true;
        line(record, groupText(QT_TR_NOOP("Tax Rate"), i, true, true), rate);
    }

    if (record.country != polishCode || !m_stats.rateHistoryLines || !m_stats.currentRateLines || m_stats.pastEnd)
        return;
    FmLineList &history = *m_stats.rateHistoryLines;
    FmLineList &current = *m_stats.currentRateLines;
    current.clear();
    if (!history.isEmpty())
        history.emplaceBack();
    history.emplaceBack(QString(), QStringLiteral(" "), date);
    const auto both = [&](FmLineText label, const QString &value) {
        history.emplaceBack(QString(), label, value);
        current.emplaceBack(QString(), label, value);
    };
    // Exempt groups, marked -2, come after all the others. Rates of 23, 8, -2 and -1 list groups 0
    // and 1 with figures, then group 3 with dashes, and last group 2 as exempt under its own
    // prefix.
    for (int i = 0; i < groups; ++i) {
        if (record.state.taxRates()[size_t(i)] >= 0)
            both(groupText(ptuPrefix, i, false), rateText(i, record.state.taxRates()[size_t(i)]));
        else if (record.state.taxRates()[size_t(i)] == -1)
            both(groupText(ptuPrefix, i, false), QStringLiteral("-----"));
    }
    for (int i = 0; i < groups; ++i)
        if (record.state.taxRates()[size_t(i)] == -2)
            both(groupText(exemptPrefix, i, false), QStringLiteral("SP.ZW."));
}

void CFmHelperPL::decodeAfterDaily(const FmRecordContext &record)
{
    // Belongs to the daily report before it: inRange stays as that one set it.
    if (record.country != polishCode)
        return;
    const bool collected = m_stats.inRange && m_stats.periodLines && !m_stats.shortReport && !m_stats.pastEnd;
    // hexBlockText of the block's characters, written for the lines at once.
    const auto blockLine = [&](const char *hex) {
        // Room for 40 digits and a sign at either end. There is no closing zero, so the size has
        // to be given when the text is made. The copy always reads 40 characters, hence the null
        // tests before each call.
        char text[42];
        text[0] = '#';
        std::memcpy(text + 1, hex, 40);
        text[41] = '#';
        const QLatin1String block(text, sizeof text);
        record.addLine(none, none, block);
        if (collected)
            m_stats.periodLines->emplaceBack(none, none, block);
    };
    FmFieldReader reader(*this, record);
    QDateTime reportDate = record.state.lastReportDate();
    reader.date(&m_date, &reportDate, record.dateWidth / 2);
    record.state.setLastReportDate(reportDate);
    reader.skip(4); // the number of its daily report
    // Goes on where the first reader stopped, behind the date and the report number.
    FmFieldReader cursor(*this, record, reader.position());
    if (const char *block = cursor.takeChars(20))
        blockLine(block);
    if (record.lines) // the number itself, not a copy for every report
        record.lines->emplaceBack(none, QStringLiteral("   "), FmLineValue::kept(record.state.fdNumber()));
    if (const char *block = cursor.takeChars(20))
        blockLine(block);
    // Set only after this record's own blocks were collected, so the last report keeps them. If
    // the period ends at report 120, the block behind 120 still goes in and the sections close
    // after it. A lastZInRange of 0 means no numbered end, and the flag is left alone.
    if (m_stats.lastZInRange > 0 && m_stats.lastZInRange <= record.state.lastZNumber())
        m_stats.pastEnd = true;
}

void CFmHelperPL::decodeEndOfUse(const FmRecordContext &record)
{
    m_stats.inRange = false;
    FmFieldReader cursor(*this, record, 0);
    const FmDateField &date = nameLine(record, cursor, QT_TR_NOOP("End of Using FM"));
    counterLine(record, cursor);
    m_stats.memoryClosed = true;
    // The first end of use counts, here and in the list below. The date is copied, as m_date will
    // hold another record's date by the time writeHeadAhead needs it.
    if (m_stats.prescanning && !m_aheadEndOfUse) {
        m_aheadEndOfUse = true;
        m_aheadEndOfUseDate = date;
    }
    if (m_stats.endRecordsLines && m_stats.endRecordsLines->isEmpty())
        endRecordLines(*m_stats.endRecordsLines, date);
}

// Shared by decodeEndOfUse and writeHeadAhead, so that the section looks the same whether it was
// met in the walk or known ahead.
void CFmHelperPL::endRecordLines(FmLineList &list, const FmDateField &date) const
{
    list.emplaceBack();
    list.emplaceBack(QString(), text(QT_TR_NOOP("END RECORDS FM")), date);
    list.emplaceBack();
}

void CFmHelperPL::decodeCardChange(const FmRecordContext &record)
{
    m_stats.inRange = false;
    FmFieldReader cursor(*this, record, 0);
    nameLine(record, cursor, QT_TR_NOOP("SD card CID ID Change"));
    QString field;
    const int counter = counterLine(record, cursor);
    // The 16-byte identification as one little-endian number, in groups of eight digits.
    QStringList words;
    // Each word goes in front of those before it, so the last four bytes of the identification are
    // shown first. A record that ends early gives fewer words.
    for (int i = 0; i < 4 && cursor.take(4, &field); ++i)
        words.prepend(FmFieldReader::hexToUnsigned(field, true));
    const QString cid = words.join(QLatin1Char('-'));
    line(record, QStringLiteral("CID"), cid);
    if (record.country != polishCode)
        return;

    int status = 0;
    if (cursor.take(1, &field)) {
        QString value = QStringLiteral("0x") + field;
        status = intOf(FmFieldReader::hexByteToDecimal(field));
        static const char *const flags[] = {QT_TR_NOOP("new"), QT_TR_NOOP("exist"), QT_TR_NOOP("backup"),
                                            QT_TR_NOOP("closed")};
        QStringList said;
        // The lowest set bit of 4 to 7 names the state and the others are passed over; the low
        // four bits add the reason. 0x81 is shown as "0x81(closed full)", and 0x60 as
        // "0x60(exist)".
        for (int bit = 4; bit <= 7; ++bit) {
            if (status & (1 << bit)) {
                said.append(text(FmSource::of(flags[bit - 4])));
                break;
            }
        }
        if ((status & 0x0F) == 1)
            said.append(text(QT_TR_NOOP("full")));
        else if ((status & 0x0F) == 3)
            said.append(text(QT_TR_NOOP("forced close")));
        if (!said.isEmpty())
            value += QLatin1Char('(') + said.join(QLatin1Char(' ')) + QLatin1Char(')');
        line(record, text(QT_TR_NOOP("Status")), value);
    }

    // Report numbers are whole two-byte numbers; 0 and FFFF (erased) are none.
    const auto reportNumber = [&](FmSource label, bool *known) {
        *known = false;
        if (!cursor.take(2, &field))
            return QString();
        const QString number = FmFieldReader::hexToUnsigned(field, false);
        bool ok = false;
        const uint value = number.toUInt(&ok);
        *known = ok && value != 0 && value != 0xFFFF;
        line(record, text(label), number);
        return number;
    };
    bool firstKnown = false;
    bool lastKnown = false;
    // These calls share one cursor, so their order is the order of the fields in the record: both
    // numbers, then both dates, then the block.
    const QString first = reportNumber(QT_TR_NOOP("Daily 'Z' report First Number"), &firstKnown);
    const QString last = reportNumber(QT_TR_NOOP("Daily 'Z' report Last Number"), &lastKnown);
    const auto reportDate = [&](FmSource label) {
        if (!cursor.take(4, &field))
            return QString();
        const QString date = decodeFmDateTime(field);
        line(record, text(label), date);
        return date;
    };
    const QString firstDate = reportDate(QT_TR_NOOP("Daily 'Z' report First Date"));
    const QString lastDate = reportDate(QT_TR_NOOP("Daily 'Z' report Last Date"));
    QString block;
    if (cursor.take(20, &field)) {
        block = hexBlockText(field);
        line(record, QString(), block);
    }

    // Bit 4 marks a new card, which closes nothing, so it gets no entry among the closed ones.
    if (status & 0x10 || !m_stats.cardCloseLines || m_stats.pastEnd)
        return;
    const auto dateKnown = [](const QString &text) { return !text.isEmpty() && text != QLatin1String("---"); };
    // One unknown number or date is enough to show dashes for both ends of the range, rather than
    // half of it.
    const bool known = firstKnown && lastKnown && dateKnown(firstDate) && dateKnown(lastDate);
    FmLineList &close = *m_stats.cardCloseLines;
    close.emplaceBack(QString(), QStringLiteral("# %1: %2").arg(twoDigits(counter), cid), QString());
    close.emplaceBack(QString(), text(QT_TR_NOOP("CLOSED")), QString());
    close.emplaceBack(QString(), text(QT_TR_NOOP("REASON FOR CLOSING")), QString::number(status & 0x0F));
    close.emplaceBack(QString(), QStringLiteral("OD RAPORTU"),
                      known ? QStringLiteral("%1 / %2").arg(first, firstDate) : QStringLiteral("---"));
    close.emplaceBack(QString(), QStringLiteral("DO RAPORTU"),
                      known ? QStringLiteral("%1 / %2").arg(last, lastDate) : QStringLiteral("---"));
    if (!block.isEmpty())
        close.emplaceBack(QString(), QString(), block);
}

void CFmHelperPL::decodeSoftwareChange(const FmRecordContext &record)
{
    m_stats.inRange = false;
    FmFieldReader cursor(*this, record, 0);
    nameLine(record, cursor, QT_TR_NOOP("SW Change"));
    QString field;
    if (cursor.take(20, &field))
        line(record, QString(), hexBlockText(field));
}

void CFmHelperPL::decodeCurrencyChange(const FmRecordContext &record)
{
    m_stats.inRange = false;
    FmFieldReader cursor(*this, record, 0);
    record.state.setCurrencyChangeDateText(nameLine(record, cursor, QT_TR_NOOP("Change Currency")).toString());
    QString field;
    bool hasCounter = false;
    const int counter = counterLine(record, cursor, &hasCounter);
    // Without a counter the record has ended already, and the currency in the state stays the one
    // before.
    if (hasCounter && cursor.take(3, &field)) {
        record.state.setCurrency(hexToText(field, false));
        line(record, text(QT_TR_NOOP("Name")), record.state.currencyName());
    }
    if (!m_stats.currencyChangeLines || !m_stats.preChangeTotalsLines)
        return;
    if (m_stats.pastEnd) {
        // The sections are closed here, but the device's cumulative figures still start again at
        // the change, so the remembered ones must go back to 0 as well.
        for (FmTaxGroupStatsPL &g : m_stats.taxGroups)
            g.previousCumulativeTax = 0;
        return;
    }
    if (m_stats.currentCurrencyLines)
        m_stats.currentCurrencyLines->clear();
    if (counter > 0) {
        // The totals up to the change close the block; the device starts its
        // cumulative figures again.
        if (!record.state.taxRates().empty()) {
            const int groups = qMin(int(record.state.taxRates().size()), int(m_stats.taxGroups.size()));
            for (int i = 0; i < groups; ++i) {
                FmTaxGroupStatsPL &g = m_stats.taxGroups[size_t(i)];
                if (g.rateChanged)
                    g.rateChangedInPeriod = true;
                g.rate = record.state.taxRates()[size_t(i)];
            }
        }
        // The totals are built before the reset below, which starts the groups afresh. The list is
        // emptied first, so it holds the totals up to the latest change.
        m_stats.preChangeTotalsLines->clear();
        m_stats.buildTotals(reportOwner(), m_stats.preChangeTotalsLines.get());
        m_stats.currencyChangeLines->emplaceBack();
        m_stats.currencyChangeLines->emplaceBack(QString(), text(QT_TR_NOOP("Change Currency")), twoDigits(counter));
        m_stats.reset(record.taxGroups);
    }
    // The history keeps every change within the period, while the current list was cleared above
    // and ends up with the latest one. That second list may be missing, hence the test.
    for (FmLineList *list : {m_stats.currencyChangeLines.get(), m_stats.currentCurrencyLines.get()}) {
        if (!list)
            continue;
        list->emplaceBack(QString(), record.state.currencyChangeDateText(), QString());
        list->emplaceBack(QString(), text(QT_TR_NOOP("Currency Name")), record.state.currencyName());
    }
}
