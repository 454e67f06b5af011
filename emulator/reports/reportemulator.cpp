/*
 * Answers the report, day-information and journal commands from one EmulatedReports object that
 * the handlers share with the caller. The setters change it and the handlers read it under the
 * same mutex. Report commands check their data, then meet in one function that applies refusals,
 * logs the report and attaches the text for the PC. The journal is computed rather than stored: a
 * setup and an index give one receipt, and a receipt gives its lines, so a request can begin at
 * whichever day it names.
 */
#include "emulator/reports/reportemulator.h"

#include "emulator/emulator.h"
#include "emulator/replies.h"
#include "link/commands.h"

#include <QMutexLocker>

#include <iterator>

namespace {

QByteArray markedLine(int n, char kind, const QByteArray &text)
{
    return QByteArray::number(n).rightJustified(7, '0') + '\t' + kind + '\t' + text + "\r\n";
}

QByteArray reportTitle(int command, const QByteArray &data)
{
    switch (command) {
    case cmd::ArticleReport:
        if (data == "0")
            return "PLU REPORT X";
        if (data == "1")
            return "PROGRAMMED PLU CODES";
        if (data == "P")
            return "PROGRAMMED NON-TAXABLE PLU CODES";
        if (data == "S")
            return "SOLD NON-TAXABLE PLU CODES";
        if (data == "U")
            return "UNSOLD PLU CODES";
        return "PLU REPORT";
    case cmd::OperatorsXReport: return "OPERATORS REPORT X";
    case cmd::DepartmentReport:
        if (data == "X")
            return "PERIODIC DEPARTMENTS REPORT X";
        if (data == "1")
            return "ALL DEPARTMENTS";
        return "DEPARTMENTS REPORT X";
    default: return "REPORT";
    }
}

// Thousands separated by ",", two decimals: 1234567.89 as "1,234,567.89".
QByteArray money(qint64 cents)
{
    // The sign is set aside first, so that it is not counted in the grouping and the remainder
    // stays positive.
    const bool negative = cents < 0;
    const qint64 whole = negative ? -cents : cents;
    QByteArray units = QByteArray::number(whole / 100);
    for (qsizetype at = units.size() - 3; at > 0; at -= 3)
        units.insert(at, ',');
    return (negative ? "-" : "") + units + '.' + QByteArray::number(whole % 100).rightJustified(2, '0');
}

// Thousandths as a decimal with three places: 1500 gives "1.500". Expects zero or more, as a
// negative value would carry its sign into both halves.
QByteArray quantity(qint64 milli)
{
    return QByteArray::number(milli / 1000) + '.' + QByteArray::number(milli % 1000).rightJustified(3, '0');
}

// Thousandths times cents, half a cent rounded up: 1500 at 123456789 is 185185183.5, which gives
// 185185184. The receipt's sum and its printed lines both use this, so they round alike.
qint64 itemTotal(qint64 qtyMilli, qint64 priceCents)
{
    return (qtyMilli * priceCents + 500) / 1000;
}

struct Article
{
    const char *name;
    qint64 priceCents;
};
// The entries reach the layout's edges: one name has 29 characters and wraps, and its price needs
// two thousands separators.
const Article kArticles[] = {
    {"BREAD", 150000}, {"MILK 1L", 230000},   {"SUGAR 1KG", 325050}, {"WHITE BREAD LARGE LOAF SLICED", 123456789},
    {"WATER", 50000},  {"RICE 5KG", 1200000},
};
const qint64 kQuantities[] = {1000, 2000, 1500};

struct Buyer
{
    const char *name;
    const char *tin;
    bool nin;
};
// The fourth entry is empty, so receipts 4, 9, 14 and so on print no buyer lines.
const Buyer kBuyers[] = {
    {"JOHN DOE", "111222333", false},
    {"Mary Smith", "444555666", false},
    {"ASHA JUMA", "19800101-12345-00001-12", true},
    {"", "", false},
    {"ACME LTD", "999888777", false},
};

const QByteArray kSeparator = QByteArray(17, ' ') + "-  -  -  -" + QByteArray(16, ' ');

QByteArray text(const QByteArray &t, bool bold = false)
{
    return (bold ? "\x1AT\tB B\t" : "\x1AT\tN B\t") + t + "\r\n";
}

// Writes the quantity by the price, then the name with the amount. That amount is before the
// discount, which has a line of its own below.
void itemLines(QList<QByteArray> &lines, const EmulatedReceipt::Item &item, bool swahili, bool correction)
{
    lines << text("   " + quantity(item.qtyMilli) + " x " + money(item.priceCents) + ' ');
    const qint64 total = itemTotal(item.qtyMilli, item.priceCents);
    QByteArray name = item.name;
    // Names wider than the line go on in the next one.
    while (name.size() > 20) {
        // The long article goes out as "WHITE BREAD LARGE LO" alone, then "AF SLICED" with the
        // amount. A name of exactly 20 characters stays whole.
        lines << text(name.left(20));
        name = name.mid(20);
    }
    lines << text(name.leftJustified(24, ' ') + money(correction ? -total : total));
    if (item.discountCents)
        lines << text((swahili ? "    PUNGUZO " : "    DISCOUNT ") + money(-item.discountCents));
}

} // namespace

void EmulatedReports::setOperatorPassword(const QByteArray &p)
{
    QMutexLocker lock(&m_mutex);
    m_password = p;
}

QByteArray EmulatedReports::lastOperatorsZData() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastZData;
}

void EmulatedReports::setReportText(int command, const QList<QByteArray> &lines)
{
    QMutexLocker lock(&m_mutex);
    m_texts[command] = lines;
}

QList<QByteArray> EmulatedReports::reportLines(int command, const QByteArray &data)
{
    QList<QByteArray> lines;
    int n = 0;
    lines << markedLine(++n, 'N', reportTitle(command, data));
    for (int i = 1; i <= 3; ++i)
        lines << markedLine(++n, 'N',
                            "ITEM " + QByteArray::number(i) + "            " + QByteArray::number(i * 10) + ".00");
    // A line the device lays out to the printer's width, and one it does not mark.
    lines << markedLine(++n, 'B', "TOTAL   60.00");
    lines << QByteArray("------------------------------------------\r\n");
    lines << markedLine(++n, 'N', "END OF REPORT");
    return lines;
}

void EmulatedReports::setRefusal(int command, int errorCode)
{
    QMutexLocker lock(&m_mutex);
    if (errorCode)
        m_refusals[command] = errorCode;
    else
        m_refusals.remove(command);
}

void EmulatedReports::setDayInfo(const QList<QByteArray> &s, const QByteArray &z, const QByteArray &doc,
                                 const QByteArray &invoice, const QByteArray &date)
{
    QMutexLocker lock(&m_mutex);
    m_sums = s;
    m_lastZ = z;
    nextDocument = doc;
    nextInvoice = invoice;
    serviceDate = date;
}

void EmulatedReports::setDayInfoLastComma(bool comma)
{
    QMutexLocker lock(&m_mutex);
    m_dayInfoLastComma = comma;
}

// Of setJournal and setJournalText the later call decides what 195 sends. A text set earlier is
// kept but no longer served.
void EmulatedReports::setJournal(const EmulatedJournal &j)
{
    QMutexLocker lock(&m_mutex);
    m_journalSetup = j;
    m_ownJournal = false;
}

EmulatedJournal EmulatedReports::journal() const
{
    QMutexLocker lock(&m_mutex);
    return m_journalSetup;
}

void EmulatedReports::setJournalText(const QList<QByteArray> &lines)
{
    QMutexLocker lock(&m_mutex);
    m_journalText = lines;
    m_ownJournal = true;
}

// Everything follows from the index by division and remainder, so a receipt comes out the same
// whenever it is asked for. With the default counts, index 6 is receipt 7 on the third day, for
// Mary Smith: 1 BREAD, 1.5 MILK 1L and 2 SUGAR 1KG. Being the seventh, it voids its last item and,
// having three, its first too, which leaves 1.5 x 2,300.00 = 3,450.00.
EmulatedReceipt EmulatedReports::journalReceipt(const EmulatedJournal &j, int index)
{
    const int articleCount = int(std::size(kArticles));
    const int buyerCount = int(std::size(kBuyers));
    EmulatedReceipt receipt;
    receipt.day = j.first.addDays(j.receiptsPerDay > 0 ? index / j.receiptsPerDay : 0);
    receipt.number = index + 1;
    receipt.swahili = j.swahiliEvery > 0 && (index + 1) % j.swahiliEvery == 0;
    const Buyer &buyer = kBuyers[index % buyerCount];
    receipt.buyerName = buyer.name;
    receipt.buyerTin = buyer.tin;
    // One to four items, never none: the discount and the correction below reach for the first and
    // last item without checking.
    const int itemCount = 1 + index % 4;
    for (int i = 0; i < itemCount; ++i) {
        EmulatedReceipt::Item item;
        const Article &a = kArticles[(index + i) % articleCount];
        item.name = a.name;
        item.priceCents = a.priceCents;
        item.qtyMilli = kQuantities[(index + 2 * i) % int(std::size(kQuantities))];
        receipt.items << item;
    }
    if (j.discountEvery > 0 && (index + 1) % j.discountEvery == 0)
        receipt.items[0].discountCents = 10000;
    if (j.correctionEvery > 0 && (index + 1) % j.correctionEvery == 0) {
        receipt.items.last().voided = true;
        // A longer receipt takes back two items in one correction block.
        if (receipt.items.size() >= 3)
            receipt.items.first().voided = true;
    }
    // Must run after the marks are set. A voided item adds nothing to the total, and its discount
    // takes nothing off.
    for (const EmulatedReceipt::Item &item : receipt.items) {
        if (!item.voided)
            receipt.totalCents += itemTotal(item.qtyMilli, item.priceCents) - item.discountCents;
    }
    return receipt;
}

// The first place is included and the end excluded, after the days asked for are cut to those the
// journal has. With 3 receipts a day, the journal's second and third days give {3, 9}, which are
// receipts 4 to 9. Without a common day, or without receipts, the range is {0, 0}.
QPair<int, int> EmulatedReports::journalRange(const EmulatedJournal &j, const QDate &from, const QDate &to)
{
    const QDate last = j.first.addDays(j.days - 1);
    const QDate a = qMax(from, j.first), b = qMin(to, last);
    if (a > b || j.receiptsPerDay <= 0)
        return {0, 0};
    return {int(j.first.daysTo(a)) * j.receiptsPerDay, int(j.first.daysTo(b) + 1) * j.receiptsPerDay};
}

QList<EmulatedReceipt> EmulatedReports::journalReceipts(const EmulatedJournal &j, const QDate &from, const QDate &to)
{
    QList<EmulatedReceipt> out;
    const QPair<int, int> range = journalRange(j, from, to);
    for (int index = range.first; index < range.second; ++index)
        out << journalReceipt(j, index);
    return out;
}

QList<QByteArray> EmulatedReports::journalLines(const QList<EmulatedReceipt> &receipts)
{
    QList<QByteArray> lines;
    lines.reserve(receipts.size() * 20);
    for (const EmulatedReceipt &r : receipts) {
        const bool sw = r.swahili;
        // One minute per receipt number from 08:00, starting over after 17:59: receipt 61 is at
        // 09:01, receipt 600 at 08:00 again.
        const int minute = r.number % 600;
        const QByteArray clock = QByteArray::number(8 + minute / 60).rightJustified(2, '0') + ':'
            + QByteArray::number(minute % 60).rightJustified(2, '0');
        // The literal is split because D is a hexadecimal digit: in one piece, the escape before
        // it would take it in.
        lines << "\x1A"
                 "D\t"
                + r.day.toString(QStringLiteral("dd-MM-yy")).toLatin1() + ' ' + clock + "\r\n";
        lines << text("        QUORIN DEMO SHOP");
        lines << text("TIN: 100-200-300");
        lines << text("VRN: 40-001234-K");
        lines << text((sw ? "NAMBA YA RISITI " : "RECEIPT NUMBER ") + QByteArray("0001/")
                      + QByteArray::number(r.number).rightJustified(6, '0'));
        // A receipt does not say which kind of number its buyer has, so the table is searched by
        // name and number. A buyer not found there is labelled TIN.
        const Buyer *buyer = nullptr;
        for (const Buyer &b : kBuyers)
            if (r.buyerName == b.name && r.buyerTin == b.tin)
                buyer = &b;
        if (!r.buyerName.isEmpty())
            lines << text((sw ? "JINA LA MNUNUZI: " : "BUYER'S NAME: ") + r.buyerName);
        if (!r.buyerTin.isEmpty()) {
            const bool nin = buyer && buyer->nin;
            lines << text(
                (nin ? (sw ? "NIN LA MNUNUZI: " : "BUYER'S NIN: ") : (sw ? "TIN LA MNUNUZI: " : "BUYER'S TIN: "))
                + r.buyerTin);
        }
        lines << text(kSeparator);
        for (const EmulatedReceipt::Item &item : r.items)
            itemLines(lines, item, sw, false);
        // One marker, then every item taken back.
        bool marked = false;
        for (const EmulatedReceipt::Item &item : r.items) {
            if (!item.voided)
                continue;
            if (!marked)
                lines << text("CORRECTION");
            marked = true;
            itemLines(lines, item, sw, true);
        }
        lines << text(kSeparator);
        lines << text((sw ? QByteArray("JUMLA") : QByteArray("TOTAL")).leftJustified(20, ' ') + money(r.totalCents),
                      true);
        lines << text((sw ? "  MUDA " : "  TIME ") + clock + ":00");
    }
    return lines;
}

QList<EmulatedReport> EmulatedReports::reports() const
{
    QMutexLocker lock(&m_mutex);
    return m_seen;
}

void installReportHandlers(Emulator &emulator, const std::shared_ptr<EmulatedReports> &reports)
{
    Emulator *device = &emulator;
    // A report printed, or sent to the PC after 153 (a Z report never is).
    auto report = [device, reports](int command, const QByteArray &data, bool zReport, const QByteArray &answer) {
        const bool toPc = !zReport && device->afterTextToPc();
        EmulatorReply reply = answered(answer);
        QMutexLocker lock(&reports->m_mutex);
        // Refused before the log is written, so reports() lists only what was accepted.
        if (const int code = reports->m_refusals.value(command))
            return refused(*device, 0, code);
        reports->m_seen.append({command, data, toPc});
        if (toPc) {
            reply.streamMode = 1;
            // Asks contains() rather than whether the text is empty: an empty text that was set is
            // sent as it is, not replaced by the default.
            reply.streamItems = reports->m_texts.contains(command) ? reports->m_texts.value(command)
                                                                   : EmulatedReports::reportLines(command, data);
        }
        return reply;
    };

    for (const int command : {cmd::DailyReport, cmd::DailyReportWithArticles}) {
        emulator.setHandler(command, [device, report, command](const QByteArray &data) {
            static const QList<QByteArray> accepted = {"0", "2", "6", "0N", "2N", "6N", "8", "9"};
            if (!accepted.contains(data) || (command == cmd::DailyReportWithArticles && (data == "8" || data == "9")))
                return refused(*device, EmulatorStatus::syntaxError);
            return report(command, data, true, QByteArray());
        });
    }
    emulator.setHandler(cmd::ArticleReport, [device, report](const QByteArray &data) {
        static const QList<QByteArray> accepted = {"Z", "0", "1", "P", "S", "U"};
        if (!accepted.contains(data))
            return refused(*device, EmulatorStatus::syntaxError);
        return report(cmd::ArticleReport, data, data == "Z", "P");
    });
    emulator.setHandler(cmd::DepartmentReport, [device, report](const QByteArray &data) {
        static const QList<QByteArray> accepted = {"Z", "X", "0", "1"};
        if (!accepted.contains(data))
            return refused(*device, EmulatorStatus::syntaxError);
        return report(cmd::DepartmentReport, data, data == "Z", "P");
    });
    emulator.setHandler(cmd::OperatorsXReport, [device, report](const QByteArray &data) {
        if (!data.isEmpty())
            return refused(*device, EmulatorStatus::syntaxError);
        return report(cmd::OperatorsXReport, data, false, QByteArray());
    });
    emulator.setHandler(cmd::OperatorsZReport, [device, reports, report](const QByteArray &data) {
        {
            // This lock has a block of its own because report() takes the same mutex, which is not
            // recursive: holding it across the call below would deadlock.
            QMutexLocker lock(&reports->m_mutex);
            // Kept before the checks, so the data of a refused request can be observed too.
            reports->m_lastZData = data;
            if (!data.startsWith("0,"))
                return refused(*device, EmulatorStatus::syntaxError);
            if (!reports->m_password.isEmpty() && data.mid(2) != reports->m_password)
                return wrongPassword(*device);
        }
        // Logged as "0," alone, so the password does not appear in reports().
        return report(cmd::OperatorsZReport, "0,", true, QByteArray());
    });

    emulator.setHandler(cmd::DayInfo, [device, reports](const QByteArray &data) {
        if (data != "A")
            return refused(*device, EmulatorStatus::syntaxError);
        // Read at each request, so the answer follows the table size. With 2 payments, one sum of
        // 5.00 and the other values at their defaults, the answer is "5.00,0.00,15,16,17,150324,".
        const int payments = device->state().tableSizes.payments;
        QMutexLocker lock(&reports->m_mutex);
        QByteArray answer;
        for (int i = 0; i < payments; ++i)
            answer += reports->m_sums.value(i, "0.00") + ',';
        answer +=
            reports->m_lastZ + ',' + reports->nextDocument + ',' + reports->nextInvoice + ',' + reports->serviceDate;
        if (reports->m_dayInfoLastComma)
            answer += ',';
        return answered(answer);
    });

    emulator.setHandler(cmd::Journal, [device, reports](const QByteArray &data) {
        const QList<QByteArray> fields = data.split(',');
        // value() gives an empty field past the end, which parses to an invalid date, so a short
        // request ends in the syntax error below instead of an out-of-range read.
        const QDate from = QDate::fromString(QString::fromLatin1(fields.value(1)), QStringLiteral("ddMMyy"));
        const QDate to = QDate::fromString(QString::fromLatin1(fields.value(2)), QStringLiteral("ddMMyy"));
        if (fields.size() != 4 || fields.at(0) != "R3" || fields.at(3) != "1" || !from.isValid() || !to.isValid())
            return refused(*device, EmulatorStatus::syntaxError);
        // Two-digit years are this century's.
        const QDate first = from.addYears(from.year() < 2000 ? 100 : 0);
        // QDate reads year 24 as 1924; adding 100 years gives 2024.
        const QDate last = to.addYears(to.year() < 2000 ? 100 : 0);
        EmulatorReply reply = answered("P");
        reply.streamMode = 1;
        QMutexLocker lock(&reports->m_mutex);
        // A text of its own goes out whole, whichever valid days were asked for.
        if (reports->m_ownJournal) {
            reply.streamItems = reports->m_journalText;
            return reply;
        }
        // The receipts are made one by one as the lines go out.
        struct Walk
        {
            // A copy of the setup, so the stream needs no lock later and a setJournal during it
            // does not change the journal halfway.
            EmulatedJournal journal;
            int index = 0, end = 0;
            QList<QByteArray> lines;
            int at = 0;
        };
        // Shared, so that copies of the callback advance one common position.
        auto walk = std::make_shared<Walk>();
        walk->journal = reports->m_journalSetup;
        const QPair<int, int> range = EmulatedReports::journalRange(walk->journal, first, last);
        walk->index = range.first;
        walk->end = range.second;
        reply.nextStreamLine = [walk](QByteArray &line) {
            // Makes the next receipt once the lines of the last are used up. With an empty range
            // the first call returns false, and no line follows the "P".
            while (walk->at >= walk->lines.size()) {
                if (walk->index >= walk->end)
                    return false;
                walk->lines =
                    EmulatedReports::journalLines({EmulatedReports::journalReceipt(walk->journal, walk->index++)});
                walk->at = 0;
            }
            line = walk->lines.at(walk->at++);
            return true;
        };
        return reply;
    });
}
