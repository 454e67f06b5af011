/*
 * Answers the journal commands from documents computed out of the setup and an index, so no
 * journal text is stored. A request is parsed by its country's grammar into a Selection, and a
 * stream callback then makes, filters and lays out one document at a time as lines are asked for.
 * The book holds what outlives a request: the setup, the fill figures, the place of the
 * line-by-line walk and the streamed totals, each reached under its mutex. Handlers that only know
 * some requests pass the others to the handler that was installed before them.
 */
#include "emulator/journal/journalemulator.h"

#include "emulator/emulator.h"
#include "emulator/replies.h"
#include "link/commands.h"

#include <QMutexLocker>
#include <QRegularExpression>

namespace {

struct Article
{
    const char *name;
    qint64 priceCents;
};
// A price from 10,000.00 up and a name with the CSV's separator among them.
const Article articles[] = {
    {"BREAD", 150}, {"MILK 1L", 230}, {"CHEESE 1KG", 1234567}, {"WATER", 99}, {"SUGAR; FINE", 325},
};
// In thousandths of a unit: one, two and a half.
const qint64 quantities[] = {1000, 2000, 500};
constexpr int articleCount = int(sizeof articles / sizeof *articles);

// The sign is taken off first because division and remainder of a negative number would both carry
// it. Separators go in from the right while the text holds whole units only: 123456789 becomes
// 1234567, then 1234,567, then 1,234,567 and ends as 1,234,567.89. An amount of 5 gives 0.05.
QByteArray money(qint64 cents, bool thousands = false)
{
    const qint64 whole = cents < 0 ? -cents : cents;
    QByteArray units = QByteArray::number(whole / 100);
    if (thousands)
        for (qsizetype at = units.size() - 3; at > 0; at -= 3)
            units.insert(at, ',');
    return (cents < 0 ? "-" : "") + units + '.' + QByteArray::number(whole % 100).rightJustified(2, '0');
}

QByteArray quantity(qint64 milli)
{
    return QByteArray::number(milli / 1000) + '.' + QByteArray::number(milli % 1000).rightJustified(3, '0');
}

qint64 itemCents(const EmulatedDocument::Item &item)
{
    // Thousandths times hundredths, brought back to hundredths with halves rounded up: half a unit
    // at 99 is (49500 + 500) / 1000 = 50.
    return (item.qtyMilli * item.priceCents + 500) / 1000;
}

// Sums the items alone; the modifier and subtotal texts do not enter it. Documents without items,
// such as Z reports, give 0.
qint64 documentCents(const EmulatedDocument &d)
{
    qint64 sum = 0;
    for (const EmulatedDocument::Item &item : d.items)
        sum += itemCents(item);
    return sum;
}

// Tagged sends structured lines beside numbered printed ones. Romanian and Baltic send the printed
// lines alone, Baltic with the same letter on each. Walk gives plain numbered texts, which can
// also be fetched one at a time.
enum class Layout { Tagged, Romanian, Baltic, Walk };

Layout layoutOf(Country c)
{
    switch (c) {
    case Country::Romania: return Layout::Romanian;
    case Country::Estonia:
    case Country::Latvia: return Layout::Baltic;
    case Country::CostaRica:
    case Country::Ethiopia: return Layout::Walk;
    default: return Layout::Tagged;
    }
}

QByteArray documentLine(const EmulatedDocument &d)
{
    // Sales and refunds share type 65; a refund is told apart by its reason and the number of the
    // document it refunds, which stay as they are set in the document for other kinds.
    const int type = d.kind == EmulatedDocument::ZReport ? 195 : d.kind == EmulatedDocument::NonFiscal ? 8 : 65;
    QByteArray line = " D\t" + QByteArray::number(d.number).rightJustified(7, '0') + ' '
        + d.day.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + ' '
        + d.time.toString(QStringLiteral("HH:mm:ss")).toLatin1();
    // The 1 or 0 from `cents` tells the reader how prices in this document's S lines are written,
    // so it has to agree with printedLines().
    line += '\t' + QByteArray::number(type) + '\t' + QByteArray::number(d.refundReason) + "\t0\t"
        + QByteArray(d.cents ? "1" : "0") + "\tQT000001-0001-" + QByteArray::number(d.number).rightJustified(7, '0')
        + '\t' + QByteArray::number(d.invoice) + "\t0\t" + QByteArray::number(d.refundedNumber) + "\t0\r\n";
    return line;
}

// The texts of a document as printed.
struct Printed
{
    char kind; // 'N', 'T', 'B', or 'G' for a graphic line
    QByteArray text;
    QByteArray structured; // the structured line that goes before it
};

// Pairs each printed text with the structured line that describes it, if it has one, and leaves it
// to documentLines() to decide which of the two a country sends. Non-fiscal documents and Z
// reports return early, before the items and the total.
QList<Printed> printedLines(const EmulatedDocument &d)
{
    QList<Printed> out;
    out << Printed{'N', "QUORIN LEDVAR LTD", {}} << Printed{'G', "LOGO", {}};
    if (d.invoice)
        out << Printed{'N', "INVOICE " + QByteArray::number(d.invoice).rightJustified(10, '0'),
                       " C\t" + d.receiver + "\r\n"};
    switch (d.kind) {
    case EmulatedDocument::NonFiscal:
        out << Printed{'N', "SERVICE BON", {}} << Printed{'N', "CASH IN   10.00", {}};
        return out;
    case EmulatedDocument::ZReport:
        out << Printed{'N', "Z REPORT " + QByteArray::number(d.zNumber).rightJustified(4, '0'), {}}
            << Printed{'T', "TOTAL   " + money(d.number * 1234), {}};
        return out;
    default: break;
    }
    if (d.kind == EmulatedDocument::Refund)
        out << Printed{'N', "REFUND OF " + QByteArray::number(d.refundedNumber).rightJustified(7, '0'), {}};
    for (const EmulatedDocument::Item &item : d.items) {
        // With `cents` set a price of 150 is written as 150, otherwise as 1.50. The printed text
        // uses the decimal form in both cases.
        const QByteArray price = d.cents ? QByteArray::number(item.priceCents) : money(item.priceCents);
        out << Printed{'N',
                       item.name + "  " + quantity(item.qtyMilli) + " x " + money(item.priceCents) + "   "
                           + money(itemCents(item)),
                       " S\t" + item.name + '\t' + quantity(item.qtyMilli) + '\t' + price + "\r\n"};
        if (!item.modifier.isEmpty())
            out << Printed{'N', "DISCOUNT   " + item.modifier, " M\t" + item.modifier + "\r\n"};
    }
    if (!d.subtotal.isEmpty())
        out << Printed{'N', "SUBTOTAL   " + d.subtotal, " M\t" + d.subtotal + "\r\n"};
    out << Printed{'T', "TOTAL   " + money(documentCents(d)), {}} << Printed{'B', "THANK YOU ", {}};
    return out;
}

// Gives the bare texts of one document, without numbers or line ends. The line-by-line walk calls
// it again for each request and counts on getting the same number of texts for the same document,
// so nothing here may depend on state outside the arguments.
QList<QByteArray> walkTexts(Country country, const EmulatedDocument &d)
{
    const bool ethiopia = country == Country::Ethiopia;
    QList<QByteArray> t;
    t << (ethiopia ? "       TIN: 0012345678" : "       CED: 3101123456") << "QUORIN LEDVAR PLC";
    if (ethiopia)
        t << "E R C A";
    // Only sales whose number divides by three name a buyer; the comma in the name tests readers
    // that split on commas.
    if (d.number % 3 == 0 && d.kind == EmulatedDocument::Sale)
        t << "Buyer's TIN: 0045678912"
          << "Buyer's Name: ACME, PLC";
    const QByteArray number = QByteArray::number(d.number).rightJustified(8, '0');
    switch (d.kind) {
    case EmulatedDocument::Sale: t << "FS No." + number; break;
    case EmulatedDocument::Refund: t << "RF No." + number; break;
    case EmulatedDocument::NonFiscal: t << "No.NF:" + number; break;
    case EmulatedDocument::ZReport: t << "Z:" + QByteArray::number(d.zNumber).rightJustified(4, '0'); break;
    }
    t << d.day.toString(QStringLiteral("dd-MM-yyyy")).toLatin1() + ' '
            + d.time.toString(QStringLiteral("HH:mm")).toLatin1();
    for (const EmulatedDocument::Item &item : d.items)
        t << item.name + ' ' + quantity(item.qtyMilli) + " x " + money(item.priceCents);
    if (d.kind == EmulatedDocument::Sale || d.kind == EmulatedDocument::Refund) {
        const qint64 total = documentCents(d);
        // The tax is put on top of the item sum and rounded half up: 230 gives (3450 + 50) / 100 =
        // 35 and a total of 265.
        const qint64 tax = (total * 15 + 50) / 100;
        t << "TXBL1 *" + money(total, true) << "TAX1 15% *" + money(tax, true) << "TOTAL *" + money(total + tax, true);
    }
    // The date comes a second time with slashes, while the one near the top has dashes.
    t << d.day.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ' '
            + d.time.toString(QStringLiteral("HH:mm")).toLatin1();
    return t;
}

QByteArray walkLine(qint64 number, const QByteArray &text)
{
    return QByteArray::number(number).rightJustified(8, '0') + "\tN\t" + text;
}

// What a 195 request asks for.
struct Selection
{
    // Decides which pair of ends below holds the range: the days for Date, the plain numbers for
    // the other two.
    enum By { Number, ZReport, Date } by = Number;
    int from = 0, to = 0;
    QDate fromDay, toDay;
    char type = 0; // receipt type digit, or the Ethiopian document letter
    bool toPc = false;
    bool whole = false; // no range: the whole journal
    bool rows = false;  // the CSV data as records
};

QDate day(const QByteArray &text)
{
    // Qt reads a two-digit year as 19yy, so 020124 first becomes 1924 and is moved on a century.
    // An invalid date is returned as it is for the caller to test.
    const QDate d = QDate::fromString(QString::fromLatin1(text), QStringLiteral("ddMMyy"));
    return d.isValid() && d.year() < 2000 ? d.addYears(100) : d;
}

// The range's two ends: days ddMMyy or numbers, as the selection is by.
bool readRange(const QByteArray &a, const QByteArray &b, Selection *s)
{
    if (s->by == Selection::Date) {
        s->fromDay = day(a);
        s->toDay = day(b);
        return s->fromDay.isValid() && s->toDay.isValid();
    }
    // Both ends have to be whole numbers. A range given backwards is still accepted, and then
    // selects nothing.
    bool okA = false, okB = false;
    s->from = a.toInt(&okA);
    s->to = b.toInt(&okB);
    return okA && okB;
}

// The euro firmware's document types as the letters selected() knows.
char euroType(char digit)
{
    // Digit 1 becomes L (sales), 2 R (refunds), 3 S (both), 4 Z and 5 N. Digit 8 and a missing
    // digit give 0, which selected() takes as no filter.
    static const char letters[] = "LRSZNXV";
    return digit >= '1' && digit <= '7' ? letters[digit - '1'] : 0;
}

// Reads the one or two digits before the range, where two digits are the range's kind followed by
// the document type. R24,1,5,1 sends the Z reports numbered 1 to 5 to the PC, and R4,-1,-1,1 sends
// every Z report. `s` is partly filled even when the request is refused, so a caller must not use
// it then.
bool parseEuroRequest(const QString &text, Selection *s)
{
    static const QRegularExpression euro(QStringLiteral("^([RC])([1-8]{0,2}),([^,]+),([^,]+)(,1)?$"));
    const QRegularExpressionMatch m = euro.match(text);
    if (!m.hasMatch())
        return false;
    s->rows = m.captured(1) == QLatin1String("C");
    s->toPc = m.hasCaptured(5);
    const QByteArray digits = m.captured(2).toLatin1();
    const QByteArray a = m.captured(3).toLatin1(), b = m.captured(4).toLatin1();
    // One digit with no range is the document type alone.
    const bool noRange = a == "-1" && b == "-1";
    char kind = 0, type = 0;
    if (digits.size() == 2) {
        kind = digits.at(0);
        type = digits.at(1);
    } else if (digits.size() == 1) {
        (noRange ? type : kind) = digits.at(0);
    }
    // A kind above 3 names no range, a kind without a range has nothing to apply to, and CSV rows
    // exist only as a transfer to the PC. A missing kind passes, as 0 is below these digits, and
    // means document numbers.
    if (kind > '3' || (noRange && kind) || (s->rows && !s->toPc))
        return false;
    s->type = euroType(type);
    s->whole = noRange;
    s->by = kind == '2' ? Selection::ZReport : kind == '3' ? Selection::Date : Selection::Number;
    if (noRange)
        return true;
    return readRange(a, b, s);
}

// Picks the grammar by country and brings each one's captures to the same few values: a type
// character, a mode and two range ends. False means that the journal does not know the request,
// which lets the caller hand it on.
bool parseRequest(const EmulatedJournalSetup &setup, const QByteArray &data, Selection *s)
{
    const Country country = setup.country;
    if (country == Country::Bulgaria && setup.euroGrammar)
        return parseEuroRequest(QString::fromLatin1(data), s);
    // With two digits the first is the receipt type: R21,5,9,1 asks for type 2 in documents 5 to
    // 9. With one digit the optional group stays empty, so R1,5,9,1 selects by number without a
    // type.
    static const QRegularExpression tagged(QStringLiteral("^R([123])?([123]),([^,]+),([^,]+)(,1|,A|,PC)?$"));
    static const QRegularExpression albania(QStringLiteral("^R([124]),([^,]+),([^,]+)(?:,([^,]+))?(,1)?$"));
    static const QRegularExpression lettered(QStringLiteral("^R([ASZFNR])([13]),([^,]+),([^,]+)(,1)?$"));
    const QString text = QString::fromLatin1(data);
    QRegularExpressionMatch m;
    QByteArray a, b;
    int mode = 0;
    if (layoutOf(country) == Layout::Walk || country == Country::EthiopiaOndrik) {
        if (!(m = lettered.match(text)).hasMatch())
            return false;
        s->type = m.captured(1).at(0).toLatin1();
        mode = m.captured(2).toInt();
        a = m.captured(3).toLatin1();
        b = m.captured(4).toLatin1();
        s->toPc = m.hasCaptured(5);
    } else if (country == Country::Albania) {
        if (!(m = albania.match(text)).hasMatch())
            return false;
        mode = m.captured(1).toInt();
        // Its number reads carry their day first.
        const bool withDay = mode == 1;
        if (withDay != m.hasCaptured(4))
            return false;
        a = (withDay ? m.captured(3) : m.captured(2)).toLatin1();
        b = (withDay ? m.captured(4) : m.captured(3)).toLatin1();
        // Albania's date mode is 4; it is brought to 3 so that the shared mapping below reads it
        // as a date range.
        if (mode == 4)
            mode = 3;
        s->toPc = m.hasCaptured(5);
    } else {
        if (!(m = tagged.match(text)).hasMatch())
            return false;
        if (m.hasCaptured(1))
            s->type = m.captured(1).at(0).toLatin1();
        mode = m.captured(2).toInt();
        a = m.captured(3).toLatin1();
        b = m.captured(4).toLatin1();
        s->toPc = m.hasCaptured(5);
    }
    s->by = mode == 1 ? Selection::Number : mode == 2 ? Selection::ZReport : Selection::Date;
    return readRange(a, b, s);
}

// Tests the range first, with both ends included, then the type. The documents of a day share its
// Z number, so a range of Z reports takes in the sales before each report as well.
bool selected(const Selection &s, const EmulatedDocument &d)
{
    bool inRange = s.whole;
    if (!s.whole) {
        switch (s.by) {
        case Selection::Number: inRange = d.number >= s.from && d.number <= s.to; break;
        case Selection::ZReport: inRange = d.zNumber >= s.from && d.zNumber <= s.to; break;
        case Selection::Date: inRange = d.day >= s.fromDay && d.day <= s.toDay; break;
        }
    }
    if (!inRange)
        return false;
    // Digits of the plain grammar and letters of the others meet here. F, X and V are valid
    // requests for documents this journal does not contain, so they match none; A and 0 fall
    // through to everything.
    switch (s.type) {
    case '1':
    case 'Z': return d.kind == EmulatedDocument::ZReport;
    case '2':
    case 'S': return d.kind == EmulatedDocument::Sale || d.kind == EmulatedDocument::Refund;
    case '3':
    case 'R': return d.kind == EmulatedDocument::Refund;
    case 'N': return d.kind == EmulatedDocument::NonFiscal;
    case 'L': return d.kind == EmulatedDocument::Sale;
    case 'F':
    case 'X':
    case 'V': return false;
    default: return true;
    }
}

// The CSV data of the selected documents, one record a line; a journal
// without any sends its preamble and says so, with no data markers.
QByteArray csvRow(const EmulatedDocument &d)
{
    // Indexed by the document's kind, so the order has to follow the values of that enumeration.
    static const char *const kinds[] = {"SALE", "REFUND", "NONFISCAL", "ZREPORT"};
    return QByteArray::number(d.number) + ';' + d.day.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + ';'
        + d.time.toString(QStringLiteral("HH:mm:ss")).toLatin1() + ';' + kinds[d.kind] + ';' + money(documentCents(d))
        + "\r\n";
}

// Sends the CSV export record by record. The progress sits in a shared object because the callback
// has to carry it from call to call. The setup and selection are copied into the callback, so a
// new setup on the book does not alter an export already under way.
EmulatorReply dataRows(EmulatorReply reply, const EmulatedJournalSetup &setup, const Selection &selection,
                       const std::shared_ptr<EmulatedJournalBook> &book)
{
    struct Rows
    {
        int next = 0;
        int stage = 0; // the preamble, the start, the rows, the end, done
        bool any = false;
    };
    auto rows = std::make_shared<Rows>();
    reply.streamMode = 2;
    reply.nextStreamLine = [rows, setup, selection, book](QByteArray &record) {
        switch (rows->stage) {
        case 0:
            rows->stage = 1;
            record = "QUORIN LEDVAR EJT EXPORT\r\n";
            break;
        case 1:
        case 2:
            record.clear();
            // Passes over documents outside the selection; a record still empty after the loop
            // means that the documents have run out.
            while (rows->next < setup.documents && record.isEmpty()) {
                const EmulatedDocument d = EmulatedJournalBook::document(setup, rows->next++);
                if (selected(selection, d))
                    record = csvRow(d);
            }
            if (record.isEmpty()) {
                rows->stage = 4;
                // `any` is set together with the start marker, so the end marker goes out only
                // when a start marker did.
                record = rows->any ? QByteArray("=== End Data ===\r\n") : QByteArray("NO DOCUMENTS FOUND\r\n");
            } else if (rows->stage == 1) {
                // The start marker goes before the first row, which waits.
                --rows->next;
                rows->stage = 2;
                rows->any = true;
                record = "=== Begin Data ===\r\n";
            }
            break;
        default: return false;
        }
        // Reached only for a record that is really sent, as the finished stage returns before it.
        book->countStreamed(record.size());
        return true;
    };
    return reply;
}

QByteArray fillAnswer(const EmulatedJournalFill &f, Country country)
{
    QByteArray a = "I" + QByteArray::number(f.serviceMode ? 1 : 0) + ",Z" + QByteArray::number(f.zReports) + ",C"
        + QByteArray::number(f.cmosErrors);
    // Montenegro's answer has no E field. The last figure carries no letter, so readers have to
    // find it by its place: I0,Z5,C2,E900,7 or, there, I0,Z5,C2,7.
    if (country != Country::Montenegro)
        a += ",E" + QByteArray::number(f.lines);
    return a + ',' + QByteArray::number(f.special);
}

} // namespace

EmulatedJournalFill EmulatedJournalBook::fill() const
{
    QMutexLocker lock(&m_mutex);
    return m_fill;
}

void EmulatedJournalBook::setFill(const EmulatedJournalFill &fill)
{
    QMutexLocker lock(&m_mutex);
    m_fill = fill;
}

void EmulatedJournalBook::setSetup(const EmulatedJournalSetup &setup)
{
    QMutexLocker lock(&m_mutex);
    m_setup = setup;
    // The totals and the walk's place belong to the old documents, so they are reset under the
    // same lock that brings in the new setup.
    m_bytes = m_lines = 0;
    m_walk = WalkPlace();
}

EmulatedJournalSetup EmulatedJournalBook::setup() const
{
    QMutexLocker lock(&m_mutex);
    return m_setup;
}

// Derives a document from its index alone, which lets streams, the walk and text() make it again
// at any time and agree on it. The index starts at 0 and the number at 1. With ten documents a
// day, index 12 is number 13, the third of the second day, at 08:14:34 with Z number 2.
EmulatedDocument EmulatedJournalBook::document(const EmulatedJournalSetup &setup, int index)
{
    EmulatedDocument d;
    d.number = index + 1;
    // At least one a day, since the next line divides by it.
    const int perDay = qMax(1, setup.perDay);
    const int dayIndex = index / perDay, place = index % perDay;
    d.day = setup.first.addDays(dayIndex);
    d.time = QTime(8, 0).addSecs(place * 437);
    d.zNumber = dayIndex + 1;
    d.cents = d.number % 2 == 1;
    // The order decides overlaps: the last document of a day is its Z report whatever its number,
    // and number 35 is a refund rather than a non-fiscal document. With one document a day each is
    // a Z report.
    if (place == perDay - 1)
        d.kind = EmulatedDocument::ZReport;
    else if (d.number % 7 == 0)
        d.kind = EmulatedDocument::Refund;
    else if (d.number % 5 == 0)
        d.kind = EmulatedDocument::NonFiscal;
    if (d.kind == EmulatedDocument::Refund) {
        // Reasons run through 1 to 3: document 7 gets reason 2 and refunds document 4, document 14
        // gets reason 3.
        d.refundReason = (d.number / 7) % 3 + 1;
        d.refundedNumber = qMax(1, d.number - 3);
    }
    if (d.kind != EmulatedDocument::Sale && d.kind != EmulatedDocument::Refund)
        return d;
    // One to three items, with articles and quantities chosen by the number. Sale 4 has two: 2.000
    // of the fifth article at 325 and 0.500 of the first at 150, together 650 + 75 = 725.
    for (int k = 0; k < 1 + d.number % 3; ++k) {
        const Article &a = articles[(d.number + k) % articleCount];
        d.items << EmulatedDocument::Item{a.name, quantities[(d.number + k) % 3], a.priceCents, {}};
    }
    // Sales and refunds have at least one item by now, so the first can be changed without a
    // check.
    if (d.number % 4 == 1)
        d.items[0].modifier = "-%500";
    if (d.number % 5 == 2)
        d.subtotal = "SUBT-%1000";
    else if (d.number % 6 == 3)
        d.subtotal = d.cents ? "SUBT+S250" : "SUBT+S2";
    if (d.kind == EmulatedDocument::Sale && d.number % 8 == 0) {
        d.invoice = 1000 + d.number;
        d.receiver = "123456789";
    }
    return d;
}

// Lays one document out as its country streams it, each line with its line end. The tagged,
// Romanian and Baltic layouts begin with the D line; the walk layout has none and numbers its
// lines from 1 in each document.
QList<QByteArray> EmulatedJournalBook::documentLines(const EmulatedJournalSetup &setup, const EmulatedDocument &d)
{
    const Layout layout = layoutOf(setup.country);
    if (layout == Layout::Walk) {
        QList<QByteArray> lines;
        for (const QByteArray &t : walkTexts(setup.country, d))
            lines << walkLine(lines.size() + 1, t) + "\r\n";
        return lines;
    }
    QList<QByteArray> lines{documentLine(d)};
    // Counts the printed lines only, so structured lines between them leave no gaps in the
    // numbering.
    int counter = 0;
    for (const Printed &p : printedLines(d)) {
        if (!p.structured.isEmpty() && layout == Layout::Tagged)
            lines << p.structured;
        if (layout == Layout::Tagged) {
            // Both tags are four characters wide, which puts the text at the same column: 001N
            // and then 002N G  before the logo.
            const QByteArray tag = p.kind == 'G' ? QByteArray("N G ") : QByteArray(1, p.kind) + "   ";
            lines << QByteArray::number(++counter).rightJustified(3, '0') + tag + p.text + "\r\n";
        } else if (p.kind != 'G') {
            lines << QByteArray(" ") + (layout == Layout::Baltic ? 'N' : p.kind) + '\t' + p.text + "\r\n";
        }
    }
    return lines;
}

// Numbers the texts on from `firstLine` and adds no line end, which is the form a single
// JournalLine answer has.
QList<QByteArray> EmulatedJournalBook::walkLines(const EmulatedJournalSetup &setup, const EmulatedDocument &d,
                                                 qint64 firstLine)
{
    QList<QByteArray> lines;
    for (const QByteArray &t : walkTexts(setup.country, d))
        lines << walkLine(firstLine + lines.size(), t);
    return lines;
}

QList<QByteArray> EmulatedJournalBook::preface(const EmulatedJournalSetup &setup)
{
    if (setup.country != Country::Romania || setup.firm != 1)
        return {};
    // The dashes end in a bare line feed, unlike the two lines before them, and there is at least
    // one dash whatever the width.
    return {" N\tQUORIN LEDVAR SRL\r\n", " N\tELECTRONIC JOURNAL\r\n",
            QByteArray(qMax(1, setup.lineWidth), '-') + '\n'};
}

// Takes document numbers, not indexes, and cuts the range to the documents there are. The preface
// goes first even when the range is empty.
QByteArray EmulatedJournalBook::text(const EmulatedJournalSetup &setup, int from, int to)
{
    QByteArray out;
    for (const QByteArray &l : preface(setup))
        out += l;
    for (int n = qMax(1, from); n <= qMin(to, setup.documents); ++n)
        for (const QByteArray &l : documentLines(setup, document(setup, n - 1)))
            out += l;
    return out;
}

qint64 EmulatedJournalBook::streamedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_bytes;
}

qint64 EmulatedJournalBook::streamedLines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

void EmulatedJournalBook::countStreamed(qint64 bytes)
{
    // Called once for each line sent, so the line count grows by one whatever the size.
    QMutexLocker lock(&m_mutex);
    m_bytes += bytes;
    ++m_lines;
}

EmulatedJournalBook::WalkPlace EmulatedJournalBook::walkPlace() const
{
    QMutexLocker lock(&m_mutex);
    return m_walk;
}

void EmulatedJournalBook::setWalkPlace(const WalkPlace &place)
{
    QMutexLocker lock(&m_mutex);
    m_walk = place;
}

bool journalBookServes(Country country)
{
    return country != Country::Tanzania;
}

// Puts the journal's handlers on the emulator. Each holds a share of the book, which keeps it
// alive for them, but only a plain pointer to the emulator. An earlier handler has to be fetched
// before setHandler() replaces it, or requests meant for it would have nowhere to go.
void installJournalHandlers(Emulator &emulator, const std::shared_ptr<EmulatedJournalBook> &book)
{
    Emulator *device = &emulator;
    // What the journal does not read (the SD card's change) goes on to the
    // handler before it.
    const Emulator::Handler other = emulator.handler(cmd::Journal);
    emulator.setHandler(cmd::Journal, [device, book, other](const QByteArray &data) {
        // Read anew for each request, so a changed setup counts from the next one on.
        const EmulatedJournalSetup setup = book->setup();
        Selection selection;
        if (!parseRequest(setup, data, &selection))
            return other ? other(data) : refused(*device, EmulatorStatus::syntaxError);
        // A request without the PC option gets this acknowledgement and no stream.
        EmulatorReply reply = answered("P");
        if (!selection.toPc)
            return reply;
        if (selection.rows)
            return dataRows(reply, setup, selection, book);
        // The documents are made one by one as the lines go out.
        struct Walk
        {
            QList<QByteArray> lines;
            int at = 0;
            int next = 0;
            bool any = false;
        };
        auto walk = std::make_shared<Walk>();
        // The preface is the first batch of lines, so it goes out ahead of the documents even if
        // none is selected.
        walk->lines = EmulatedJournalBook::preface(setup);
        reply.streamMode = 1;
        reply.nextStreamLine = [walk, setup, selection, book](QByteArray &line) {
            // A loop rather than a single step, because the preface may be empty and many
            // documents in a row may be outside the selection. It ends with a line ready to send,
            // or returns false to close the stream.
            while (walk->at >= walk->lines.size()) {
                // Its line that nothing was found is the last.
                if (walk->next < 0)
                    return false;
                if (walk->next >= setup.documents) {
                    // A Bulgarian device says so when nothing was found.
                    if (walk->any || setup.country != Country::Bulgaria)
                        return false;
                    walk->lines = {"000N G NO DOCUMENTS FOUND\r\n"};
                    walk->at = 0;
                    walk->next = -1;
                    break;
                }
                const EmulatedDocument d = EmulatedJournalBook::document(setup, walk->next++);
                if (!selected(selection, d))
                    continue;
                walk->any = true;
                walk->lines = EmulatedJournalBook::documentLines(setup, d);
                walk->at = 0;
            }
            line = walk->lines.at(walk->at++);
            book->countStreamed(line.size());
            return true;
        };
        return reply;
    });

    emulator.setHandler(cmd::JournalLine, [device, book](const QByteArray &data) {
        const EmulatedJournalSetup setup = book->setup();
        // Works on a copy, so a refused request leaves the stored place where it was.
        EmulatedJournalBook::WalkPlace place = book->walkPlace();
        if (data == "F")
            place = EmulatedJournalBook::WalkPlace();
        else if (data == "N")
            ++place.line;
        else
            return refused(*device, EmulatorStatus::syntaxError);
        for (;;) {
            // Also ends a journal without documents. The place is stored at the end too, so
            // further N requests keep answering E until F starts again.
            if (place.document >= setup.documents) {
                book->setWalkPlace(place);
                return answered("E");
            }
            const QList<QByteArray> texts =
                walkTexts(setup.country, EmulatedJournalBook::document(setup, place.document));
            if (place.line < texts.size()) {
                // `number` is that of the document's first line. If the first document has eight
                // texts, the second starts eight higher, so numbering runs on through the whole
                // journal.
                const qint64 number = place.number + place.line;
                book->setWalkPlace(place);
                return answered(walkLine(number, texts.at(place.line)));
            }
            // The line lies past this document's last text: its length is added to the running
            // number and the walk goes on at the top of the next document.
            place.number += texts.size();
            place.line = 0;
            ++place.document;
        }
    });

    emulator.setHandler(cmd::JournalFill, [device, book](const QByteArray &data) {
        const Country country = book->setup().country;
        EmulatedJournalFill f = book->fill();
        if (!data.isEmpty()) {
            bool number = false;
            // Everything after the area letter has to be a number, so a letter alone is refused.
            // Without data the request skips this block and only reads the figures.
            const qint64 count = data.mid(1).toLongLong(&number);
            const char area = data.at(0);
            // The count has to be at least 1, and E is refused where the answer has no such field.
            if (!number || count < 1 || (area != 'Z' && area != 'C' && area != 'E')
                || (area == 'E' && country == Country::Montenegro))
                return refused(*device, EmulatorStatus::syntaxError);
            // Filled down to the count; an area with no more free is left as it is.
            if (area == 'Z')
                f.zReports = int(qMin<qint64>(f.zReports, count));
            else if (area == 'C')
                f.cmosErrors = int(qMin<qint64>(f.cmosErrors, count));
            else
                f.lines = qMin(f.lines, count);
            // Stored before answering, so this reply and later requests both show the lowered
            // figure. Z5 brings 12 free reports down to 5 but leaves 3 at 3.
            book->setFill(f);
        }
        return answered(fillAnswer(f, country));
    });

    const Emulator::Handler report = emulator.handler(cmd::DailyReport);
    emulator.setHandler(cmd::DailyReport, [device, book, report](const QByteArray &data) {
        // Only the exact request 5 is answered here, with the free and the total lines; other
        // daily reports go to the earlier handler, or are refused if there was none.
        if (data == "5") {
            const EmulatedJournalFill f = book->fill();
            return answered(QByteArray::number(f.lines) + ',' + QByteArray::number(f.allLines));
        }
        return report ? report(data) : refused(*device, EmulatorStatus::invalidCommand);
    });

    const Emulator::Handler daily = emulator.handler(cmd::DailyReportWithArticles);
    emulator.setHandler(cmd::DailyReportWithArticles, [device, daily](const QByteArray &data) {
        // The lower-case p is acknowledged without changing the book; other requests keep their
        // earlier handling.
        if (data == "p")
            return answered("P");
        return daily ? daily(data) : refused(*device, EmulatorStatus::invalidCommand);
    });
}
