// The emulated device's fiscal memory read over the link as the read window
// reads it, and reported by the parser of the device's country: the report
// shows what the device did (its days, their sales, refunds and payments,
// the sums over them), each line as the country's record tables say it
// reads. The expected lines are built here from the device's history, not
// from the memory's bytes.
#include "fmdevicefixture.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/modelcatalogue.h"
#include "emulator/fiscalmemory/fmsampleimage.h"
#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmio/fmdevicereader.h"
#include "fiscalmemory/fmio/fmparse.h"

#include <QLoggingCategory>

#include <functional>

using Entry = EmulatedFmEntry;

namespace {
// A device of a catalogue row: the first of its country that fits.
int rowOf(Country country, const std::function<bool(const CEcrFirmPars &)> &fits = {})
{
    const QList<CEcrFirmPars> &rows = modelCatalogue();
    // An empty fits takes the first row of the country. It is tested before the call because
    // calling an empty std::function throws.
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).country == country && (!fits || fits(rows.at(i))))
            return i;
    // The tests check for -1 with QVERIFY before they index the catalogue with the result.
    return -1;
}

// What the read window hands its parser of the row's device: in the maker's
// edition the record chain starts where the devices start theirs.
FmDeviceFacts parserDevice(const CEcrFirmPars &model)
{
    // The facts repeat some of the model's fields, so country, date width and tax groups are
    // copied from the same model that goes along whole. If they disagreed, the parser and the
    // expected lines could work from different devices.
    FmDeviceFacts d;
    d.selected = true;
    d.country = model.country;
    d.fiveByteDates = model.fiveByteDates == 1;
    d.taxGroups = model.limits.taxescnt;
    d.model = model;
    d.chainSeed = CFmHelper::recordChainSeed;
    return d;
}

// Formats an exact integer amount without going through floating point. The sign is written
// separately because integer division drops it for small amounts: -50 / 100 is 0, yet the text
// must be "-0.50". The fraction is padded on the left, so 1205 gives "12.05" and not "12.5".
QString money(qint64 hundredths, int decimals = 2)
{
    // With three decimals the amount counts as thousandths, so 1234 gives "1.234" there and
    // "12.34" with the default two.
    const qint64 unit = decimals == 3 ? 1000 : 100;
    const QString digits = QString::number(qAbs(hundredths) % unit).rightJustified(decimals, QLatin1Char('0'));
    return QStringLiteral("%1%2.%3").arg(hundredths < 0 ? "-" : "").arg(qAbs(hundredths) / unit).arg(digits);
}
// Takes whole units, not hundredths: 12.5 gives "12.50". An int argument converts equally well to
// either overload and would not compile, which is why the callers cast their rates to qint64
// first.
QString money(double units)
{
    return QString::number(units, 'f', 2);
}
// The expected lines and the report's own lines both go through this function, so comparing them
// as whole strings depends on the figures and labels alone and not on the separators.
QString line(const QString &name, const QString &label, const QString &value)
{
    return name + " | " + label + " | " + value;
}
// A line below the first of its record has an empty record name, so its text starts with the
// separator: field("Version", "1") gives " | Version | 1".
QString field(const QString &label, const QString &value)
{
    return line(QString(), label, value);
}
// The start value is a qint64 because std::accumulate sums in the type of its start value; a plain
// 0 would add up in int. An empty list gives 0.
qint64 total(const QList<qint64> &values)
{
    return std::accumulate(values.begin(), values.end(), qint64(0));
}

// Turns the parser's lines into the same text that line() builds for the expected ones, one string
// for each line and in the report's order, which missing() relies on.
QStringList shown(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(line(l.recordName, l.label, l.value));
    return out;
}

// The expected lines that the report lacks, or that come out of order.
QStringList missing(const QStringList &report, const QStringList &expected)
{
    // Each wanted line is searched for only behind the last one found, so a text that is expected
    // twice must stand in the report twice. With the report a, b, c and the expected a, c, b, the
    // line b is returned, since the search for it starts behind c. Lines that the report has
    // beyond the expected ones are passed over.
    QStringList absent;
    qsizetype at = 0;
    for (const QString &want : expected) {
        // A figure missing from one day may match the same text in a later day. The search then
        // goes on from there, and the rest of the first day's lines count as absent too, so the
        // first absent line is not always the one at fault.
        const qsizetype found = report.indexOf(want, at);
        if (found < 0)
            absent.append(want);
        else
            at = found + 1;
    }
    return absent;
}

// The days of the history.
QList<EmulatedFmDay> days(const QList<Entry> &history)
{
    // The result keeps the order of the history and has one element for each Day entry, so its
    // indexes agree with those of ratesOfDays().
    QList<EmulatedFmDay> out;
    for (const Entry &e : history)
        if (e.kind == Entry::Day)
            out.append(e.day);
    return out;
}

// The rates in force at each day, as the history set them.
QList<QList<int>> ratesOfDays(const QList<Entry> &history)
{
    // A copy of the current rates is stored at each day, so a later change leaves earlier days
    // alone. A day ahead of the first Rates entry would get an empty list, and the callers index
    // the list by tax group, so the history has to set rates before its first day.
    QList<QList<int>> out;
    QList<int> rates;
    for (const Entry &e : history) {
        if (e.kind == Entry::Rates)
            rates = e.rates;
        else if (e.kind == Entry::Day)
            out.append(rates);
    }
    return out;
}

// Counts the entries of one kind that stand ahead of the given day in the history. If no day has
// that number, the whole history is counted. The callers that number an EJT add 1, so two card
// changes before a day make it number 3.
int countBefore(const QList<Entry> &history, Entry::Kind kind, int dayNumber)
{
    int n = 0;
    for (const Entry &e : history) {
        if (e.kind == Entry::Day && e.day.number == dayNumber)
            break;
        n += e.kind == kind ? 1 : 0;
    }
    return n;
}

// The base records: the daily report with its turnover (and the extended
// countries' VAT and counters, the Georgian additional data, the EJT number).
QStringList baseLines(const FmDeviceFacts &device, const QList<Entry> &history)
{
    const Country c = Country(device.country);
    // These two countries get the VAT of each group, the receipt counters and the payments on top
    // of the turnover.
    const bool extended = c == Country::Sudan || c == Country::Kyrgyzstan;
    // The text of a date is part of the compared line, so a wrong separator here would make each
    // dated line of that country count as missing.
    const QString pattern = c == Country::Georgia || c == Country::Slovenia ? "dd-MM-yyyy HH:mm:ss"
        : c == Country::Montenegro                                          ? "dd.MM.yyyy-HH:mm:ss"
                                                                            : "yyyy-MM-dd HH:mm:ss";
    QStringList out;
    out << line("Initial Record", "Date", EmulatedFmHistory::opened().toString(pattern))
        << field("FD Number", "QT000001") << field("FM Number", "02000001") << field("Version", "1");
    // Runs over all the days and is raised before the day's lines are built, so it includes the
    // current day: days with 3 and 5 receipts show 3 and then 8.
    qint64 receipts = 0;
    for (const EmulatedFmDay &d : days(history)) {
        receipts += d.receipts;
        const QString name = QStringLiteral("Daily 'Z' report %1").arg(d.number);
        out << line(name, "Date", d.closed.toString(pattern));
        // For Bosnia only the date line of a daily report is expected; the figures below it are
        // left unchecked.
        if (c == Country::Bosnia)
            continue;
        for (int g = 0; g < d.sales.size(); ++g)
            out << field("Turnover Tax Group " + device.taxGroupLabel(g), money(d.sales.at(g)));
        if (extended) {
            for (int g = 0; g < d.taxes.size(); ++g)
                out << field("VAT Tax Group " + device.taxGroupLabel(g), money(d.taxes.at(g)));
            out << field("Receipt Counter (Fiscal)", QString::number(d.receipts))
                << field("Total Receipt Counter (Fiscal)", QString::number(receipts))
                << field("Total Turnover", money(total(d.sales))) << field("Payments (Fiscal)", money(d.total()));
        }
        if (c == Country::Montenegro)
            out << field("Current EJT Number", QString::number(1 + countBefore(history, Entry::CardChange, d.number)));
        // The bon number is the running count of receipts while the clients are those of the day
        // alone, so the two are equal only as long as earlier days had no receipts.
        if (c == Country::Georgia)
            out << field("Bon Number", QString::number(receipts)) << field("Clients", QString::number(d.receipts))
                << field("Total Turnover", money(total(d.sales))) << field("Mask", "32")
                << field("Sum 'CACHE'", money(d.cash)) << field("Sum 2: ", money(d.card));
    }
    return out;
}

// Bulgaria: the daily reports with their additional data, the changeover
// into EUR and the total reports.
QStringList bulgarianLines(const FmDeviceFacts &device, bool refunds, const QList<Entry> &history)
{
    const char *pattern = "dd-MM-yyyy HH:mm:ss";
    // The fixed rate of the changeover, in leva for one euro.
    const double euro = 1.95583;
    // With refund groups, indexes 0 to 7 hold the sales and 8 to 15 the refunds of the same
    // groups; without them there is no second half, and nothing may be written at 8 or above.
    const int entries = refunds ? 16 : 8;
    // The sums are doubles in whole units and not integer hundredths, because the changeover
    // leaves them with five decimals that later days are added to. Of the payment slots only 0,
    // cash, and 7, cards, are filled here.
    QList<double> sums(entries, 0.0), payments(11, 0.0);
    QStringList out;
    bool inEuro = false;
    // Captures by reference, so each call prints the sums as they stand at that moment: once at
    // the changeover and once at the end. The first four groups are shown even at zero, the others
    // only when something was sold or refunded in them.
    const auto totalReport = [&](const QString &title) {
        out << line(title, "", "");
        for (int i = 0; i < entries; ++i)
            if (i < 4 || sums.at(i) > 0)
                out << field("Amount Turnover Tax Group " + device.taxGroupLabel(i), money(sums.at(i)));
        out << field("Sum Payment 'CACHE'", money(payments.at(0)))
            << field("Sum Payment 'on credit / debit cards'", money(payments.at(7)));
    };
    qint64 receipts = 0;
    for (const Entry &e : history) {
        // The total in leva has to be written before the sums are converted. Each sum is then
        // rounded to five decimals: 100.00 leva give 51.1291881 euro, times 100000 plus 0.5001 is
        // cut to 5112919, which makes 51.12919. Days after this entry are added as they stand,
        // without conversion.
        if (e.kind == Entry::Currency) {
            totalReport("TOTAL REPORT IN BGN");
            for (double &s : sums)
                s = double(qint64(s / euro * 100000 + 0.5001)) / 100000;
            for (double &s : payments)
                s = double(qint64(s / euro * 100000 + 0.5001)) / 100000;
            inEuro = true;
            continue;
        }
        if (e.kind != Entry::Day)
            continue;
        const EmulatedFmDay &d = e.day;
        // Not reset at the changeover: the bon number goes on counting through both currencies.
        receipts += d.receipts;
        const QString name = QStringLiteral("Daily 'Z' report %1").arg(d.number);
        out << line(name, "Date", d.closed.toString(pattern));
        for (int g = 0; g < d.sales.size(); ++g)
            if (d.sales.at(g) > 0)
                out << field("Turnover Tax Group " + device.taxGroupLabel(g), money(d.sales.at(g)));
        // Refund group g is labelled as tax group 8 + g, the same offset that its sum has in the
        // totals.
        if (refunds)
            for (int g = 0; g < d.refunds.size(); ++g)
                if (d.refunds.at(g) > 0)
                    out << field("Turnover Tax Group " + device.taxGroupLabel(8 + g), money(d.refunds.at(g)));
        out << field("Bon Number", QString::number(receipts)) << field("Clients", QString::number(d.receipts))
            << field("Total Turnover", money(total(d.sales)));
        const qint64 refunded = total(d.refunds);
        // The line with the number of refund receipts appears only on days that had refunds, while
        // the refund turnover is expected on each day of such a device, as 0.00 if need be.
        if (refunds) {
            if (refunded > 0)
                out << field(QStringLiteral("Refund - Other Reason: %1 pcs. for the amount of").arg(d.refundReceipts),
                             money(refunded));
            out << field("Turnover Refund", money(refunded));
        }
        // The day's receipts were paid in cash and by card; the refunds went back in cash.
        out << field("Sum Payment 'CACHE'", money(d.cash + refunded))
            << field("Sum Payment 'on credit / debit cards'", money(d.card));
        // The totals take each group, including those whose daily line was left out. The
        // hundredths are turned into whole units here, and refunds are added to a sum of their own
        // instead of being taken off the sales.
        for (int g = 0; g < d.sales.size(); ++g) {
            sums[g] += double(d.sales.at(g)) / 100;
            if (refunds)
                sums[8 + g] += double(d.refunds.at(g)) / 100;
        }
        // The same cash figure as in the daily line, with the refunds added back: 80.00 left in
        // cash after 20.00 of refunds counts as 100.00 paid in.
        payments[0] += double(d.cash + refunded) / 100;
        payments[7] += double(d.card) / 100;
    }
    // The title follows from what was met on the way: euro once a changeover was passed, leva for
    // a device with refund groups but no changeover, and no currency at all for the others.
    totalReport(inEuro ? "TOTAL REPORT IN EURO" : refunds ? "TOTAL REPORT IN BGN" : "TOTAL REPORT");
    return out;
}

// Poland: the periodic report of the reports from..to; a damaged day's
// figures on a side of their own.
QStringList polishLines(const QList<Entry> &history, int from, int to, int damagedDay = 0)
{
    const QList<EmulatedFmDay> all = days(history);
    const QList<QList<int>> rates = ratesOfDays(history);
    const QString letters = QStringLiteral("ABCDEFG");
    struct Sums
    {
        // Each list has seven elements, one for each of the letters A to G. Tax is kept twice, by
        // group for the PTU lines and as one sum for their total.
        QList<qint64> net = QList<qint64>(7, 0), tax = QList<qint64>(7, 0);
        qint64 exempt = 0, dayTaxes = 0, gross = 0, receipts = 0;
    };
    Sums sound, damaged;
    // A day's tax is the difference of the cumulative tax from the last
    // sound report's: a sound day after a damaged one takes that one's too.
    QList<qint64> sinceSound(7, 0);
    // The loop starts at the first day and not at from, because a damaged day just ahead of the
    // period still passes its tax on to the period's first day. The history must have at least to
    // days.
    for (int i = 0; i < to; ++i) {
        const EmulatedFmDay &d = all.at(i);
        QList<qint64> taxes(7, 0);
        // With daily taxes of 10, 20 and 30 in a group and the second day damaged, the third day
        // takes 30 + 20 = 50 and the fourth only its own again.
        for (int g = 0; g < 7; ++g)
            taxes[g] = d.taxes.at(g) + sinceSound.at(g);
        // A damaged day hands on all it has gathered, including what was carried into it, and a
        // sound day clears the carry.
        sinceSound = d.number == damagedDay ? taxes : QList<qint64>(7, 0);
        // This check must stay behind the update of sinceSound, or tax carried from days before
        // the period would be lost.
        if (i < from - 1)
            continue;
        Sums &s = d.number == damagedDay ? damaged : sound;
        for (int g = 0; g < 7; ++g) {
            // The rate of that very day decides where its sales go: exempt sales into one sum of
            // their own, taxed ones into the group's net after the tax is taken off. A rate of 0
            // gives net turnover but no tax, and a group with no usable rate shows up in the gross
            // sum only.
            const int rate = rates.at(i).at(g);
            if (rate == fmrate::exempt)
                s.exempt += d.sales.at(g);
            else if (rate >= 0)
                s.net[g] += d.sales.at(g) - taxes.at(g);
            if (rate > 0) {
                s.tax[g] += taxes.at(g);
                s.dayTaxes += taxes.at(g);
            }
        }
        s.gross += total(d.sales);
        s.receipts += d.receipts;
    }
    QStringList out;
    // Z numbers are padded to four digits, so a period from 3 to 12 reads "0003" and "0012". The
    // period's first and last dates stand as the label and the value of one line.
    out << field("", "Vat Number: 1234567890") << field("", "RAPORT FISKALNY") << field("", "PERIODIC")
        << field("DATA INSTALACJI", EmulatedFmHistory::opened().toString("dd-MM-yyyy"))
        << field(all.at(from - 1).closed.toString("dd-MM-yy"), all.at(to - 1).closed.toString("dd-MM-yy"))
        << field(QString::number(from).rightJustified(4, '0'), QString::number(to).rightJustified(4, '0'));
    // Without a damaged day the number is 0, which lies outside any period that starts at 1 or
    // later, so this block and the damaged side below are skipped.
    if (damagedDay >= from && damagedDay <= to)
        out << field("Damaged daily report, left out of the totals", QString::number(damagedDay).rightJustified(4, '0'))
            << field(all.at(damagedDay - 1).closed.toString("dd-MM-yyyy HH:mm"),
                     QString::number(damagedDay).rightJustified(4, '0'));
    out << field("", "TOTAL REPORT") << field("", "PERIODIC");
    // The groups that get a line are chosen by the rates of the period's last day, though each day
    // was added up by its own rates.
    const QList<int> &last = rates.at(to - 1);
    // Builds one side of the totals; the suffix on each label is what keeps the damaged side apart
    // from the sound one. The exempt groups share a single line with their letters joined, so F
    // and G being exempt would give a label ending in "FreeFG".
    const auto side = [&](const Sums &s, const QString &suffix) {
        QString exemptLetters;
        for (int g = 0; g < 7; ++g)
            if (last.at(g) >= 0)
                out << field(QStringLiteral("Turnover Tax Group1") + letters.at(g) + suffix, money(s.net.at(g)));
            else if (last.at(g) == fmrate::exempt)
                exemptLetters += letters.at(g);
        out << field("Turnover Tax Group Free" + exemptLetters + suffix, money(s.exempt));
        for (int g = 0; g < 7; ++g)
            if (last.at(g) > 0)
                out << field(QStringLiteral("PTU ") + letters.at(g) + suffix, money(s.tax.at(g)));
        out << field("Total Tax Groups (PTU)" + suffix, money(s.dayTaxes))
            << field("Total Turnover Tax Groups (NAL)" + suffix, money(s.gross)) << field("Void Count" + suffix, "0")
            << field("Void Total" + suffix, "0.00") << field("Sale Receipts" + suffix, QString::number(s.receipts));
    };
    side(sound, QString());
    // The damaged side comes after the complete sound side, an order that missing() checks as
    // well.
    if (damagedDay >= from && damagedDay <= to) {
        out << field("Damaged daily reports, left out of the totals", "1");
        side(damaged, QStringLiteral(" Damaged"));
    }
    out << field("", "   QT000001");
    return out;
}

QStringList tanzanianLines(const FmDeviceFacts &device, const QList<Entry> &history)
{
    const char *pattern = "yyyy-MM-dd HH:mm:ss";
    // In the order of the device's payment numbers, so the index is also what picks the amount:
    // cash at 0 and cards at 2.
    const char *payments[] = {"CASH", "CHEQUE", "CCARD", "EMONEY"};
    const int p = device.model.limits.paymscnt;
    QStringList out;
    out << line("Initial Record", "Date", EmulatedFmHistory::opened().toString(pattern))
        << field("FD Number", "QT000001");
    for (const EmulatedFmDay &d : days(history)) {
        const QString name = QStringLiteral("Daily 'Z' report %1").arg(d.number);
        out << line(name, "Date", d.closed.toString(pattern));
        // The last group gets no VAT line of its own, but its tax still counts in the total net
        // below, and its net sum is listed with the others.
        for (int g = 0; g + 1 < d.taxes.size(); ++g)
            out << field("TOTAL VAT*" + device.taxGroupLabel(g), money(d.taxes.at(g)));
        out << field("TOTAL NET", money(total(d.sales) - total(d.taxes)))
            << field("TURNOVER EX", money(total(d.sales)));
        for (int g = 0; g < d.sales.size(); ++g)
            out << field("VAT Report Net SUM*" + device.taxGroupLabel(g), money(d.sales.at(g) - d.taxes.at(g)));
        // Limited to the four names in the table. A device with fewer payment types shows fewer
        // lines, and the types that the history does not use are expected as 0.00.
        for (int k = 0; k < qMin(p, 4); ++k)
            out << field(QStringLiteral("Net Amount Payment Report %1").arg(payments[k]),
                         money(k == 0       ? d.cash
                                   : k == 2 ? d.card
                                            : 0));
        out << field("Revenue receipts", QString::number(d.receipts));
        // These lines each carry the record's name, unlike those of the daily report, where only
        // the first one does.
        out << line("Additional data", "Date", d.closed.toString(pattern))
            << line("Additional data", "Counter", QString::number(d.number))
            << line("Additional data", "Total Amount", money(total(d.sales)))
            << line("Additional data", "Total VAT", money(total(d.taxes)));
    }
    return out;
}

// Kazakhstan: the Initial Record (with the firmware's version from 1.2.5
// on, whatever the date's width), the daily reports in the layout of the
// model (two kinds, or a pawnshop's four) and of the firmware (from 1.2.5
// with the quantities and a VAT adjustment beside each turnover), and the
// running totals. A pawnshop model reads a plain device's daily record in
// its own layout: the five bytes after the turnover, the byte not shown and
// the stored CRC, are its first purchases (the record's bytes 59 to 63).
QStringList kazakhLines(const FmDeviceFacts &device, const EmulatedFmDevice &played, const QList<Entry> &history,
                        const QByteArray &memory)
{
    const char *pattern = "dd-MM-yyyy HH:mm:ss";
    const QStringList kinds = {"SALES", "SALES REFUND", "PURCHASES", "PURCHASES REFUND"};
    const int kindCount = played.pawnshop ? 4 : 2;
    const bool extended = played.extendedZ;
    // The daily records' addresses: the records follow one another after the header.
    QList<qsizetype> dailyAt;
    // Steps from record to record by the length in each record's second byte. It ends at the
    // erased byte 0xFF or at a length of 0, which would otherwise keep it on the same record
    // forever. Type 3 is the daily record, so dailyAt at day number - 1 is the record of that day.
    for (qsizetype at = 16; at + 1 < memory.size() && quint8(memory.at(at)) != 0xFF && memory.at(at + 1) != 0;
         at += quint8(memory.at(at + 1)))
        if (memory.at(at) == 3)
            dailyAt.append(at);
    // One running total for each kind, in the order of kinds; they are never reset between days.
    QList<qint64> totals(4, 0);
    QStringList out;
    out << line("Initial Record", "Date", EmulatedFmHistory::opened().toString(pattern));
    if (extended)
        out << field("Version", "130");
    out << field("FD Number", "QT000001");
    for (const EmulatedFmDay &d : days(history)) {
        // The order must match kinds, since the index picks both the amounts and the label.
        // Refunds of purchases are expected as zero throughout.
        QList<qint64> byKind[4] = {d.sales, d.refunds, d.purchases, QList<qint64>(5, 0)};
        if (played.pawnshop && d.number < played.pawnshopFromDay) {
            const QByteArray five = memory.mid(dailyAt.at(d.number - 1) + 59, 5);
            // The five bytes are a little-endian number whose top bit, bit 39, is the sign, with
            // the amount in the lower 39 bits; it is not two's complement. The bytes 05 00 00 00
            // 80 therefore read as -5 hundredths, or "-0.05".
            quint64 magnitude = 0;
            for (int i = 4; i >= 0; --i)
                magnitude = magnitude << 8 | quint8(five.at(i));
            const qint64 units = qint64(magnitude & ((quint64(1) << 39) - 1));
            // What the history says of purchases is replaced for such a day: the bytes land in the
            // first group and the other four are empty.
            byKind[2] = QList<qint64>(5, 0);
            byKind[2][0] = magnitude >> 39 ? -units : units;
        }
        out << line(QStringLiteral("Daily 'Z' report %1").arg(d.number), "Date", d.closed.toString(pattern));
        if (extended) {
            out << field("Quantity SALES", QString::number(d.receipts))
                << field("Quantity SALES REFUND", QString::number(d.refundReceipts));
            // The count is 1 on a day with any purchases, however many groups they fall into.
            if (played.pawnshop)
                out << field("Quantity PURCHASES", QString::number(total(d.purchases) > 0 ? 1 : 0))
                    << field("Quantity PURCHASES REFUND", "0");
            out << field("Entered Amount", "0") << field("Delivered Amount", "0");
        }
        // The running total is raised even where no line is shown, and value() gives 0 for a group
        // that the list does not have. An amount below zero is shown too, as the bytes read from a
        // plain record can be negative.
        for (int kind = 0; kind < kindCount; ++kind)
            for (int g = 0; g < 5; ++g) {
                const qint64 a = byKind[kind].value(g);
                const QString group = device.taxGroupLabel(g);
                totals[kind] += a;
                if (a != 0 && extended)
                    out << field(QStringLiteral("Turnover %1 *%2 / VAT adjustment *%2").arg(kinds.at(kind), group),
                                 money(a) + " / 0.00");
                else if (a != 0)
                    out << field(QStringLiteral("Turnover %1 *%2").arg(kinds.at(kind), group), money(a));
            }
        // Refunds and purchases each run in a total of their own and are not netted against the
        // sales. For days with sales of 10.00 and 5.00, the second day shows 15.00 here.
        for (int kind = 0; kind < kindCount; ++kind)
            out << field("Non-nullable amount " + kinds.at(kind), money(totals.at(kind)));
    }
    return out;
}

QStringList macedonianLines(const QList<Entry> &history)
{
    const char *pattern = "yyyy-MM-dd HH:mm:ss";
    const QStringList letters = {"A", "B", "C", "D"};
    QStringList out;
    // Both counters run through the whole history and are shown beside the day's own: days with 3
    // and 5 receipts read "3 / 3" and then "5 / 8".
    qint64 receipts = 0, refundReceipts = 0;
    for (const EmulatedFmDay &d : days(history)) {
        receipts += d.receipts;
        refundReceipts += d.refundReceipts;
        const QString name = QStringLiteral("'Daily 'Z' report' %1").arg(d.number);
        out << line(name, "Date", d.closed.toString(pattern));
        // Groups without sales are left out, and so are groups without refunds further down, while
        // the counters and totals below are expected on each day.
        for (int g = 0; g < 4; ++g)
            if (d.sales.at(g) != 0)
                out << field("Total Turnover " + letters.at(g), money(d.sales.at(g)));
        for (int g = 0; g < 4; ++g)
            if (d.refunds.at(g) != 0)
                out << field("Total Refund Turnover " + letters.at(g), money(d.refunds.at(g)));
        out << field("Fiscal Receipt Counter in report / Total Counter",
                     QStringLiteral("%1 / %2").arg(d.receipts).arg(receipts))
            << field("Refund Receipt Counter in report / Total Counter",
                     QStringLiteral("%1 / %2").arg(d.refundReceipts).arg(refundReceipts))
            << field("Total Turnover", money(d.total())) << field("Total Turnover in cash payment", money(d.cash))
            << field("Total Turnover other payments", money(d.card))
            << field("Total Turnover (rounded)", money(total(d.sales)))
            << field("Refund Total Turnover (rounded)", money(total(d.refunds)));
    }
    return out;
}

// The VAT in an amount at a rate in hundredths of a percent, as the
// Romanian and Moldovan reports work it out (to the hundredth, 0.4999 up).
qint64 vatOf(qint64 hundredths, int rate)
{
    // The amount includes the VAT, so the tax is the share r / (r + 100) of it. For 119.00 at
    // 19.00 percent, 11900 and 1900 come in, 119 * 19 / 119 = 19 goes out, and the result is 1900
    // hundredths.
    const double t = double(hundredths) / 100, r = double(rate) / 100;
    // The cast cuts towards zero, so the half is added with the sign of the tax to round negative
    // amounts the same way. At a rate of 0 the -0.5001 is cut to 0.
    return qint64(t * r / (r + 100) * 100 + (t * r > 0 ? 0.5001 : -0.5001));
}

QStringList romanianLines(const FmDeviceFacts &device, const QList<Entry> &history)
{
    const char *pattern = "dd-MM-yyyy HH:mm";
    const QList<QList<int>> rates = ratesOfDays(history);
    const QList<EmulatedFmDay> all = days(history);
    QStringList out;
    // Raised by all of a day's sales, those without VAT included, before that day's "MF TOTAL"
    // line is built.
    qint64 mfTotal = 0;
    for (int i = 0; i < all.size(); ++i) {
        const EmulatedFmDay &d = all.at(i);
        // The number is padded to four digits, so day 7 is named "Daily 'Z' report 0007".
        const QString name = QStringLiteral("Daily 'Z' report %1").arg(d.number, 4, 10, QLatin1Char('0'));
        out << line(name, "Date", d.closed.toString(pattern)) << field("***      RAPORT VANZARI      ***", "")
            << field("NR. BF", QString::number(d.receipts));
        if (d.card != 0)
            out << field("CARD TOTAL", money(d.card));
        // The cash line depends on the model as well as on the amount: with two payment types or
        // fewer it is not expected even when cash was taken.
        if (d.cash != 0 && device.model.limits.paymscnt > 2)
            out << field("NUMERAR TOTAL", money(d.cash));
        out << field("***     RULAJ ZILNIC,TVA     ***", "") << field("FARA TVA", money(d.sales.at(0)));
        // Model type 0 shows its net beside the VAT (the TVA labels), the others the VAT alone (CIF).
        const bool net = device.model.modelType == 0;
        qint64 vat = 0;
        // Group 0 is the turnover without VAT shown above, so the letters start at group 1: 1 to 4
        // become A to D. These four are listed even when nothing was sold in them.
        for (int g = 1; g < 5; ++g) {
            const int rate = rates.at(i).at(g);
            const qint64 v = vatOf(d.sales.at(g), rate);
            const QChar letter('A' + g - 1);
            // The day's VAT is the sum of the rounded amounts of the groups. Working it out from
            // the day's total could differ by a hundredth.
            vat += v;
            // The rate is kept in hundredths of a percent, so money() formats it as well: 1900
            // gives "19.00" and the label "TVA*A  19.00%".
            out << field(QStringLiteral("TVA*%1  %2%").arg(letter).arg(money(qint64(rate))), "")
                << field(QString::fromLatin1(net ? "TOTAL BRUT*%1" : "TOTAL VANZ*%1").arg(letter),
                         money(d.sales.at(g)));
            if (net)
                out << field("TVA", money(v)) << field("TOTAL NET", money(d.sales.at(g) - v));
            else
                out << field(QStringLiteral("TOTAL TVA*%1").arg(letter), money(v));
        }
        mfTotal += total(d.sales);
        out << field("SUMA TOTALA", money(total(d.sales))) << field("TOTAL TVA", money(vat));
        if (net)
            out << field("TOTAL NET", money(total(d.sales) - vat));
        out << field("MF TOTAL", money(mfTotal));
    }
    return out;
}

QStringList moldovanLines(const QList<Entry> &history)
{
    const char *pattern = "yyyy-MM-dd HH:mm:ss";
    const QList<QList<int>> rates = ratesOfDays(history);
    const QList<EmulatedFmDay> all = days(history);
    QStringList out;
    // Summed from the first day of the history on, and raised before the day's lines are built, so
    // they include the current day.
    qint64 annual = 0, annualVat = 0;
    for (int i = 0; i < all.size(); ++i) {
        const EmulatedFmDay &d = all.at(i);
        const QString name = QStringLiteral("ZILNIC RAPORT Z %1").arg(d.number, 4, 10, QLatin1Char('0'));
        out << line(name, "Date", d.closed.toString(pattern)) << field("Cant.Bonurilor", QString::number(d.receipts))
            << field("NUMERAR TOTAL", money(d.cash));
        if (d.card != 0)
            out << field("CARD TOTAL", money(d.card));
        qint64 vat = 0;
        // Groups without sales get no lines and add no VAT. The sales and the rates need eleven
        // elements each.
        for (int g = 0; g < 11; ++g) {
            if (d.sales.at(g) <= 0)
                continue;
            const int rate = rates.at(i).at(g);
            const qint64 v = vatOf(d.sales.at(g), rate);
            vat += v;
            // Character 65 is A, so the letters begin at group 1, and group 0 is shown with the
            // character before it, the at sign.
            const QChar letter(64 + g);
            out << field(QStringLiteral("Total %1").arg(letter), money(d.sales.at(g)))
                << field(QStringLiteral("TVA %1=%2%").arg(letter).arg(money(qint64(rate))), money(v))
                << field(QStringLiteral("Total net %1").arg(letter), money(d.sales.at(g) - v));
        }
        annual += total(d.sales);
        annualVat += vat;
        out << field("SUMA TOTALA", money(total(d.sales))) << field("TOTAL NET", money(total(d.sales) - vat))
            << field("TOTAL TVA", money(vat)) << field("RULAJ ANUAL", money(annual))
            << field("ANUAL NET", money(annual - annualVat)) << field("ANUAL TVA", money(annualVat));
    }
    return out;
}

QStringList kenyanLines(const FmDeviceFacts &device, const QList<Entry> &history)
{
    const char *pattern = "yyyy-MM-dd HH:mm:ss";
    const QList<QList<int>> rates = ratesOfDays(history);
    const QList<EmulatedFmDay> all = days(history);
    QStringList out;
    for (int i = 0; i < all.size(); ++i) {
        const EmulatedFmDay &d = all.at(i);
        out << line(QStringLiteral("DAILY FISCAL REPORT Z %1").arg(d.number), "Date", d.closed.toString(pattern))
            << field("Decimal Point", "2");
        // Each group is listed, with or without sales, its rate first and then its net amount. The
        // label of group 3 stands without the "VAT*" in front.
        for (int g = 0; g < d.sales.size(); ++g) {
            const QString label = device.taxGroupLabel(g);
            out << field(g == 3 ? label : "VAT*" + label, money(qint64(rates.at(i).at(g))))
                << field("net amount*" + label, money(d.sales.at(g) - d.taxes.at(g)));
        }
        // The three numbers come from what lies ahead of the day in the history. The entry that
        // first set the rates counts as a change too, so this number is at least 1 on a day that
        // has rates.
        out << field("EJT No", QString::number(1 + countBefore(history, Entry::CardChange, d.number)))
            << field("TOTAL HEADER CHANGES", QString::number(countBefore(history, Entry::HeaderLine, d.number)))
            << field("TOTAL VAT CHANGES", QString::number(countBefore(history, Entry::Rates, d.number)))
            << field("Revenue receipts", QString::number(d.receipts));
    }
    return out;
}

// Serves two report layouts with the same figures: they differ in their labels and in where the
// accumulated receipts stand, ahead of the session's counters for Costa Rica and behind them for
// Ethiopia. The order counts, as missing() checks it.
QStringList sessionLines(bool costaRica, const QList<Entry> &history)
{
    const char *pattern = "dd/MM/yyyy HH:mm:ss";
    QStringList out;
    qint64 accumulated = 0;
    for (const EmulatedFmDay &d : days(history)) {
        accumulated += d.receipts;
        const QString name = QStringLiteral("Daily 'Z' report %1").arg(d.number);
        out << line(name, "Date", d.closed.toString(pattern));
        // Joins the three taxable groups into one value, such as "1.00 / 2.00 / 0.00". Group 0 is
        // the non-taxable one and has its own line, so the lists need at least four elements.
        const auto three = [](const QList<qint64> &a) {
            return money(a.at(1)) + " / " + money(a.at(2)) + " / " + money(a.at(3));
        };
        if (costaRica)
            out << field("NOTXBL", money(d.sales.at(0))) << field("TXBL 1 / 2 / 3", three(d.sales))
                << field("RFD NOTXBL", money(d.refunds.at(0))) << field("RFD TXBL 1 / 2 / 3", three(d.refunds))
                << field("ACCU FS", QString::number(accumulated)) << field("SESSION.FS", QString::number(d.receipts))
                << field("SESSION.RFD", QString::number(d.refundReceipts));
        else
            out << field("Session Total Non Taxable Amount", money(d.sales.at(0)))
                << field("Session Total Taxable Amount 1 / 2 / 3", three(d.sales))
                << field("Session Total Refund Non Taxable Amount", money(d.refunds.at(0)))
                << field("Session Total Refund Taxable Amount 1 / 2 / 3", three(d.refunds))
                << field("Fiscal Receipts", QString::number(d.receipts))
                << field("Refund Receipts", QString::number(d.refundReceipts))
                << field("ACCU FS", QString::number(accumulated));
    }
    return out;
}

QStringList expectedLines(const FmDeviceFacts &device, const EmulatedFmDevice &played, const EmulatedFmMemory &memory)
{
    const QList<Entry> &history = memory.history;
    // Picks the builder by the parser's country, while the details of layout come from the played
    // device. Countries without a case of their own get the base records.
    switch (Country(device.country)) {
    case Country::Bulgaria: return bulgarianLines(device, played.refundGroups, history);
    // The period 3 to 12 has to be the same as the criteria that checkReport() gives the parser.
    case Country::Poland: return polishLines(history, 3, 12, played.damagedDay);
    case Country::Tanzania: return tanzanianLines(device, history);
    // The only builder that also needs the raw bytes, for the plain daily records that a pawnshop
    // model reads in its own layout.
    case Country::Kazakhstan: return kazakhLines(device, played, history, memory.bytes);
    case Country::Macedonia: return macedonianLines(history);
    case Country::Romania: return romanianLines(device, history);
    case Country::Moldova: return moldovanLines(history);
    case Country::Kenya: return kenyanLines(device, history);
    case Country::Ethiopia:
    case Country::EthiopiaOndrik: return sessionLines(false, history);
    case Country::CostaRica: return sessionLines(true, history);
    default: return baseLines(device, history);
    }
}
} // namespace

// Each test picks a model, and some also alter the device played for it, then leave the rest to
// checkReport(): build the memory, read it over the link, parse it and compare the report with
// lines built from the history. Qt Test calls init() and cleanup() around each data row, so every
// row gets a newly started device and link.
class TestFmEmulated : public QObject
{
    Q_OBJECT
    FmDeviceFixture fx;

private slots:
    // The Bulgarian and Georgian reports trace each additional-data address.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false")); }
    void init() { QVERIFY(fx.start()); }
    void cleanup() { fx.stop(); }

    // Every country a parser serves, through the device's read: the
    // report holds each day of the device's history, numbered and dated,
    // with its amounts and the sums over them, and no line of damage.
    void reportShowsWhatTheDeviceDid_data()
    {
        // A row holds only the index into the catalogue. If no model fits, the -1 travels along
        // and fails that one row in the test.
        QTest::addColumn<int>("row");
        // Returns a predicate that outlives this call, so v is captured by value.
        const auto variant = [](int v) { return [v](const CEcrFirmPars &m) { return m.variant == v; }; };
        const auto named = [](const char *word) {
            return [word](const CEcrFirmPars &m) { return m.modelName().contains(QLatin1String(word)); };
        };
        const auto fiveByteDates = [](const CEcrFirmPars &m) { return m.fiveByteDates == 1; };
        // Takes the first model of the variant whatever its date width; the rows further down ask
        // for the width as well.
        QTest::newRow("Bulgaria") << rowOf(Country::Bulgaria, variant(0));
        QTest::newRow("Bulgaria, refund groups and EUR")
            << rowOf(Country::Bulgaria, [](const CEcrFirmPars &m) { return m.variant == 1 && !m.fiveByteDates; });
        QTest::newRow("Bulgaria, refund groups, five-byte dates")
            << rowOf(Country::Bulgaria, [](const CEcrFirmPars &m) { return m.variant == 1 && m.fiveByteDates; });
        QTest::newRow("Bulgaria, five-byte dates")
            << rowOf(Country::Bulgaria, [](const CEcrFirmPars &m) { return m.variant == 0 && m.fiveByteDates; });
        QTest::newRow("Poland") << rowOf(Country::Poland);
        QTest::newRow("Tanzania") << rowOf(Country::Tanzania);
        QTest::newRow("Kazakhstan") << rowOf(Country::Kazakhstan, variant(0));
        QTest::newRow("Kazakhstan, firmware 1.3.0") << rowOf(Country::Kazakhstan, variant(3));
        QTest::newRow("Kazakhstan, pawnshop") << rowOf(Country::Kazakhstan, named("Marvesh"));
        QTest::newRow("North Macedonia") << rowOf(Country::Macedonia);
        QTest::newRow("Romania") << rowOf(Country::Romania, [](const CEcrFirmPars &m) { return m.modelType == 0; });
        QTest::newRow("Moldova") << rowOf(Country::Moldova);
        QTest::newRow("Kenya") << rowOf(Country::Kenya, variant(10));
        QTest::newRow("Kenya, debit and credit notes") << rowOf(Country::Kenya, variant(11));
        QTest::newRow("Ethiopia") << rowOf(Country::Ethiopia);
        QTest::newRow("Ethiopia, five-byte dates") << rowOf(Country::Ethiopia, fiveByteDates);
        QTest::newRow("Ethiopia, partner edition") << rowOf(Country::EthiopiaOndrik);
        QTest::newRow("Costa Rica") << rowOf(Country::CostaRica);
        QTest::newRow("Georgia") << rowOf(Country::Georgia);
        QTest::newRow("Sudan") << rowOf(Country::Sudan);
        QTest::newRow("Montenegro") << rowOf(Country::Montenegro);
        QTest::newRow("Slovenia") << rowOf(Country::Slovenia);
    }
    void reportShowsWhatTheDeviceDid()
    {
        QFETCH(int, row);
        // Must come before at(row), which may not be given the -1 of a failed search.
        QVERIFY(row >= 0);
        checkReport(modelCatalogue().at(row));
    }

    // The same for a device of each of those countries that writes
    // five-byte dates, which no country shows an hour later in summer.
    void fiveByteDatesOfEveryCountry_data()
    {
        // The models here are built by hand instead of taken from the catalogue, so a country is
        // covered even if no catalogue row of it writes such dates.
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        for (Country c : {Country::Bulgaria, Country::Poland, Country::Tanzania, Country::Kazakhstan,
                          Country::Macedonia, Country::Romania, Country::Moldova, Country::Kenya, Country::Ethiopia,
                          Country::CostaRica, Country::Georgia, Country::Sudan, Country::Montenegro})
            QTest::addRow("%d", countryCode(c)) << countryCode(c) << 0;
        // Variants whose records are laid out differently from those of variant 0 of the same
        // country.
        QTest::newRow("Bulgaria, refund groups") << countryCode(Country::Bulgaria) << 1;
        QTest::newRow("Kenya, debit and credit notes") << countryCode(Country::Kenya) << 11;
        QTest::newRow("Kazakhstan, firmware 1.3.0") << countryCode(Country::Kazakhstan) << 3;
    }
    void fiveByteDatesOfEveryCountry()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        CEcrFirmPars model;
        model.country = country;
        model.variant = variant;
        // Not 0, so for Romania this runs the layout that shows the VAT alone; the catalogue row
        // of the other test asks for type 0 and covers the one with the net beside it.
        model.modelType = 14;
        model.fiveByteDates = 1;
        checkReport(model);
    }

    // A pawnshop model whose memory holds a plain device's daily records
    // from before it bought anything reads them in its own layout, and the
    // later pawnshop records and their running totals go on from there.
    void pawnshopModelReadsPlainDailyRecords()
    {
        const int row = rowOf(Country::Kazakhstan,
                              [](const CEcrFirmPars &m) { return m.modelName().contains(QLatin1String("Marvesh")); });
        QVERIFY(row >= 0);
        // Only the played device is changed below. The parser still gets the catalogue's model and
        // so reads the older records as a pawnshop's.
        EmulatedFmDevice played = emulatedFmDevice(modelCatalogue().at(row));
        QVERIFY(played.pawnshop);
        played.extendedZ = false;
        // Days 1 to 6 are written as plain daily records and those from day 7 on as pawnshop
        // records, so the running totals have to carry across the change.
        played.pawnshopFromDay = 7;
        const QStringList report = checkReport(modelCatalogue().at(row), played);
        // The label searched for ends in a blank, the name of a tax group, so this finds purchases
        // shown in that group. Without it the test could pass on a report that shows none there.
        QVERIFY(!report.filter(QStringLiteral("Turnover PURCHASES *  |")).isEmpty());
        QVERIFY(report.filter(QStringLiteral(" | Layout | ")).isEmpty());
    }

    // A Polish daily report whose checksum failed: named in the report, its
    // figures out of the period's sums and on a damaged side of their own,
    // the same whatever day the computer's clock shows (the device's dates
    // lie ahead of a clock set back to 2023, and behind one of 2090).
    void polishDamagedDayOutOfTheSums_data()
    {
        // An invalid time stands for leaving the clock alone.
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("the computer's clock") << QDateTime();
        QTest::newRow("a clock before the device's first day") << QDateTime(QDate(2023, 6, 1), QTime(12, 0), Qt::UTC);
        QTest::newRow("a clock decades later") << QDateTime(QDate(2090, 6, 1), QTime(12, 0), Qt::UTC);
    }
    void polishDamagedDayOutOfTheSums()
    {
        QFETCH(QDateTime, now);
        if (now.isValid())
            setFmClock([now] { return now; });
        const int row = rowOf(Country::Poland);
        QVERIFY(row >= 0);
        EmulatedFmDevice played = emulatedFmDevice(modelCatalogue().at(row));
        played.damagedDay = 5;
        const QStringList report = checkReport(modelCatalogue().at(row), played);
        // Cleared ahead of the comparison, because a failing QCOMPARE returns from the test at
        // once and the set clock would stay for the tests that follow. Failures inside
        // checkReport() do not skip this line, as they only leave its lambdas.
        setFmClock({});
        // The comma matters: the heading of the damaged side says "Damaged daily reports," and is
        // not counted, so exactly one day may be named.
        QCOMPARE(report.filter(QStringLiteral("Damaged daily report,")).size(), 1);
    }

private:
    // The device's memory read as the read window reads it, its report
    // free of damage lines and holding every expected line in order (a
    // Polish report names its damaged days in lines of its own). The
    // report's lines.
    QStringList checkReport(const CEcrFirmPars &model) { return checkReport(model, emulatedFmDevice(model)); }
    // The model is what the parser believes the device to be, and played is what the memory is
    // written as. They are separate so that a test can let them differ.
    QStringList checkReport(const CEcrFirmPars &model, const EmulatedFmDevice &played)
    {
        const EmulatedFmMemory memory = emulatedFmMemory(played, 16 * 1024, true);
        FmParseJob job;
        job.device = parserDevice(model);
        if (played.country == Country::Georgia) {
            // Its read goes on past the erased blocks to the memory's top:
            // the memory is read as a dump of it is.
            job.image = memory.bytes.toHex().toUpper();
        } else {
            // The image has to be in the emulated memory before the read starts, since the
            // requests on the link are answered from it.
            fx.memory->setImage(memory.bytes);
            FmReadRequest request;
            request.device = job.device;
            const FmReadResult read = readFiscalMemory(*fx.session, request);
            // QCOMPARE and QVERIFY contain a plain return, which does not compile in a function
            // that returns a list, hence the lambda. A failure is recorded but leaves only the
            // lambda, and the function goes on to parse whatever was read.
            [&] { QCOMPARE(read.result, quint16(0)); }();
            job.image = read.image;
            // The second block and its address go with the image from the same read, so that the
            // parser gets all that the device handed over.
            job.secondBlock = read.secondBlock;
            job.secondBlockStart = read.secondBlockAddress;
        }
        // Poland's report covers a period and not the whole memory, so the numbers must agree with
        // those in expectedLines().
        if (played.country == Country::Poland) {
            FmPolishCriteria byNumbers;
            byNumbers.shortReport = false;
            byNumbers.fromZ = 3;
            byNumbers.toZ = 12;
            job.polish = byNumbers;
        }
        const QStringList report = shown(parseFmImage(job).lines);

        // Words that the parser puts in lines about records it cannot read or accept. "Damaged" is
        // not among them, because the Polish report uses it properly for a day left out of the
        // sums.
        const QStringList damaged = report.filter(QRegularExpression("Wrong|Unrecognized|unrecognized|is before"));
        [&] { QVERIFY2(damaged.isEmpty(), qPrintable(damaged.mid(0, 5).join('\n'))); }();
        const QStringList expected = expectedLines(job.device, played, memory);
        // An expected list that came out empty or nearly so would let the comparison below pass
        // without checking anything.
        [&] { QVERIFY(expected.size() > 10); }();
        const QStringList absent = missing(report, expected);
        [&] {
            // Shows the first eight absent lines only. The earliest is the one to start from, as
            // one wrong line can make those behind it count as absent too.
            QVERIFY2(absent.isEmpty(),
                     qPrintable(QStringLiteral("%1 of %2 lines missing, the first:\n%3")
                                    .arg(absent.size())
                                    .arg(expected.size())
                                    .arg(absent.mid(0, 8).join('\n'))));
        }();
        return report;
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFmEmulated)
#include "tst_fmemulated.moc"
