// The receipt report by customer: receipts of a Tanzanian journal as rows,
// per receipt and per item, filtered, with corrections; read through the link
// from a journal of thousands of receipts.

#include "reportfixture.h"

#include "reports/receipts.h"

#include <QtTest>

using namespace rep;

namespace {

// Handed to parseReceipts as its last argument and expected back unchanged, leading blank
// included, in the status cell of a row with a value that did not read.
const QString failed = QStringLiteral(" Parse error");
// The same 43 characters (17 blanks, 10 of pattern, 16 blanks) stand before and after the items,
// so only the order of the two lines tells the opening one from the closing one.
const QByteArray separator = QByteArray(17, ' ') + "-  -  -  -" + QByteArray(16, ' ');

// Wraps one printed line in the journal's framing. Blanks inside the text are kept, since the
// tests use them for indented labels and for amounts set to the right.
QByteArray line(const QByteArray &text)
{
    return "\x1AT\tN B\t" + text + "\r\n";
}

// One receipt as the device journals it; each field left empty is left out.
struct Receipt
{
    bool swahili = false;
    QByteArray date = "01-03-24 10:30";
    QByteArray number = "0001/000123";
    QByteArray buyerName = "JOHN DOE";
    QByteArray buyerTin = "111222333";
    // Empty by default because the TIN is set. Tests that want the NIN reported clear buyerTin as
    // well.
    QByteArray buyerNin;
    QByteArray tin = "100-200-300";
    QByteArray vrn = "40-001234-K";
    QByteArray total = "3,000.00";
    QByteArray discount;
    QList<QByteArray> items; // the lines between the separators, as text
    // 2 puts the items between an opening and a closing line, 1 leaves the section unclosed, and 0
    // writes the items with no separator at all.
    int separators = 2;

    // Builds the receipt from its date line down to its time line. Clearing a field drops its
    // whole line, which is how the tests make a receipt without a number, buyer or VRN; the total
    // and the time are written in any case. The order of the lines is part of the format under
    // test, so a new field has to go in at its place on the receipt.
    QByteArray text() const
    {
        // The literal is split because a hex escape takes in every hex digit after it: written as
        // one piece, the D would become part of the escape. The T in line() is no hex digit, so
        // that literal can stay whole.
        QByteArray t = "\x1A"
                       "D\t"
            + date + "\r\n";
        t += line("        QUORIN DEMO SHOP");
        if (!tin.isEmpty())
            t += line("TIN: " + tin);
        if (!vrn.isEmpty())
            t += line("VRN: " + vrn);
        if (!number.isEmpty())
            t += line((swahili ? "NAMBA YA RISITI " : "RECEIPT NUMBER ") + number);
        if (!buyerName.isEmpty())
            t += line((swahili ? "JINA LA MNUNUZI: " : "BUYER'S NAME: ") + buyerName);
        if (!buyerTin.isEmpty())
            t += line((swahili ? "TIN LA MNUNUZI: " : "BUYER'S TIN: ") + buyerTin);
        if (!buyerNin.isEmpty())
            t += line((swahili ? "NIN LA MNUNUZI: " : "BUYER'S NIN: ") + buyerNin);
        if (separators > 0)
            t += line(separator);
        for (const QByteArray &i : items)
            t += line(i);
        if (separators > 1)
            t += line(separator);
        if (!discount.isEmpty())
            t += line((swahili ? "    PUNGUZO " : "    DISCOUNT ") + discount);
        t += line((swahili ? "JUMLA          " : "TOTAL          ") + total);
        // Last line of the receipt, and the one unfinishedReceiptEndsTheWalk() removes to leave a
        // receipt open. Its hour is fixed and is not what the report shows: a receipt dated
        // 02-03-24 11:00 still says 10:30:00 here, and its row is expected to read 11:00.
        t += line((swahili ? "  MUDA " : "  TIME ") + QByteArray("10:30:00"));
        return t;
    }
};

// Takes the model by reference and hands its address on, so the caller owns it and must keep it
// for as long as the context is in use.
DeviceContext tanzania(CEcrFirmPars &model)
{
    DeviceContext c;
    c.country = Country::Tanzania;
    c.setModel(&model);
    return c;
}

// Builds an expected row in the order of the report's columns. The seller's TIN and VRN are fixed
// to the defaults of Receipt, so a test that changes either must patch its row afterwards. The
// defaulted arguments suit the customer report, where the item cells stay empty. The amount is the
// receipt's total there, but the unit price in the item report.
QStringList cells(const QByteArray &number, const QByteArray &buyerTin, const QByteArray &buyerName,
                  const QByteArray &receipt, const QByteArray &amount, const QByteArray &discount,
                  const QByteArray &date, const QByteArray &pluName = "", const QByteArray &pluQty = "",
                  const QString &status = QStringLiteral("OK"))
{
    return {QString::fromLatin1(number),  QString::fromLatin1(buyerTin), QString::fromLatin1(buyerName),
            QString::fromLatin1(receipt), QString::fromLatin1(amount),   QString::fromLatin1(discount),
            QString::fromLatin1(date),    QStringLiteral("100-200-300"), QStringLiteral("40-001234-K"),
            QString::fromLatin1(pluName), QString::fromLatin1(pluQty),   status};
}

} // namespace

// These let the two types be columns of a test table. The macro specialises a template in the
// global namespace, so both lines stand outside the unnamed namespace and ahead of the first
// addColumn that uses them.
Q_DECLARE_METATYPE(QList<QStringList>)
Q_DECLARE_METATYPE(rep::ReceiptFilter)

class TestReceipts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, and calls the slot of the same name ending in
    // _data first to fill its table. The names must stay paired, or the test finds no data to
    // fetch.
    void decimals_data();
    void decimals();
    void customer_data();
    void customer();
    void filters_data();
    void filters();
    void items_data();
    void items();
    void notTanzanian();
    void unfinishedReceiptEndsTheWalk();
    void journalOfThousands();
    void emptyJournal();
};

// Where "reads" is false the last column is only a filler, since decimals() does not compare it.
void TestReceipts::decimals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QString>("written");
    QTest::newRow("thousands") << QByteArray(" 1,234,567.89 ") << true << "1234567.89";
    // A float has steps of 1/64 from 131072 on, so it would hold 131072.015625 and print
    // 131072.02. The row fails if the value ever passes through single precision.
    QTest::newRow("past single precision") << QByteArray("131,072.01") << true << "131072.01";
    QTest::newRow("negative") << QByteArray("-1,000.00") << true << "-1000.00";
    QTest::newRow("plus sign") << QByteArray("+5") << true << "5.00";
    QTest::newRow("one decimal") << QByteArray("1234.5") << true << "1234.50";
    // Halves go away from zero for both signs: 0.125 gives 0.13, and the next row's -0.125 gives
    // -0.13, not -0.12.
    QTest::newRow("rounded half up") << QByteArray("0.125") << true << "0.13";
    QTest::newRow("rounded half down, negative") << QByteArray("-0.125") << true << "-0.13";
    // A sign and a point are allowed in a number, but without one digit there is no value.
    QTest::newRow("no digits") << QByteArray("-.") << false << "";
    QTest::newRow("letters") << QByteArray("12A") << false << "";
    QTest::newRow("two points") << QByteArray("1.2.3") << false << "";
    QTest::newRow("empty") << QByteArray("  ") << false << "";
}

// Reads the text into whole units and a scale, then writes it back. The value is units divided by
// ten to the power of scale, so 12345 with scale 1 is written as 1234.50.
void TestReceipts::decimals()
{
    QFETCH(QByteArray, text);
    qint64 units = 0;
    int scale = 0;
    const bool reads = readDecimal(text, &units, &scale);
    QTEST(reads, "reads");
    if (reads)
        QTEST(twoDecimals(units, scale), "written");
}

void TestReceipts::customer_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QList<QStringList>>("rows");
    Receipt a;
    Receipt b;
    b.number = "0001/000124";
    b.buyerName = "Mary Smith";
    b.buyerTin = "444555666";
    b.total = "1,234,567.89";
    b.date = "02-03-24 11:00";
    // The first cell counts the rows of the report; the receipt's own number is the fourth. Of
    // 0001/000124 only the part after the slash is shown, without its leading zeros: 124. Amounts
    // lose their thousands commas.
    const QList<QStringList> ab = {cells("1", "111222333", "JOHN DOE", "123", "3000.00", "", "01-03-24 10:30"),
                                   cells("2", "444555666", "Mary Smith", "124", "1234567.89", "", "02-03-24 11:00")};
    QTest::newRow("two English receipts") << a.text() + b.text() << ab;
    // The Swahili copies differ in their labels alone, so they must give the very same rows. The
    // mixed journal below shows that the language is found for each receipt, not once for the
    // journal.
    Receipt sa = a, sb = b;
    sa.swahili = sb.swahili = true;
    QTest::newRow("two Swahili receipts") << sa.text() + sb.text() << ab;
    QTest::newRow("Swahili then English") << sa.text() + b.text() << ab;
    // With no number line the receipt gives no row and uses up no row number: the receipt after it
    // is row 1.
    Receipt noNumber = a;
    noNumber.number.clear();
    QTest::newRow("a receipt without a number")
        << noNumber.text() + b.text()
        << QList<QStringList>{cells("1", "444555666", "Mary Smith", "124", "1234567.89", "", "02-03-24 11:00")};
    // A number line that is there but does not read keeps its row, with an empty number and the
    // error status. 12/0345 gives 345, while ABC has no slash and 12/0 gives zero, and both count
    // as unreadable.
    Receipt n1 = a, n2 = a, n3 = a;
    n1.number = "12/0345";
    n2.number = "ABC";
    n3.number = "12/0";
    QTest::newRow("receipt numbers")
        << n1.text() + n2.text() + n3.text()
        << QList<QStringList>{cells("1", "111222333", "JOHN DOE", "345", "3000.00", "", "01-03-24 10:30"),
                              cells("2", "111222333", "JOHN DOE", "", "3000.00", "", "01-03-24 10:30", "", "", failed),
                              cells("3", "111222333", "JOHN DOE", "", "3000.00", "", "01-03-24 10:30", "", "", failed)};
    // The NIN takes the place of the TIN in the buyer's cell; it has no column of its own.
    Receipt nin = a;
    nin.buyerTin.clear();
    nin.buyerNin = "19800101-12345-00001-12";
    QTest::newRow("NIN when no TIN") << nin.text()
                                     << QList<QStringList>{cells("1", "19800101-12345-00001-12", "JOHN DOE", "123",
                                                                 "3000.00", "", "01-03-24 10:30")};
    // The usual first line is 3 bytes of framing and 14 of date, 17 before the line end. This date
    // has 19 characters, which makes 22, and the date cell stays empty while the status is still
    // OK.
    Receipt longDate = a;
    longDate.date = "01-03-2024 10:30:15";
    QTest::newRow("first line over 17 bytes")
        << longDate.text() << QList<QStringList>{cells("1", "111222333", "JOHN DOE", "123", "3000.00", "", "")};
    // The receipt's discount keeps its minus sign, and the total is one that single precision
    // would change by a cent.
    Receipt small = a;
    small.total = "131,072.01";
    small.discount = "-1,000.00";
    QTest::newRow("total and discount in cents")
        << small.text()
        << QList<QStringList>{cells("1", "111222333", "JOHN DOE", "123", "131072.01", "-1000.00", "01-03-24 10:30")};
    // A discount line that is missing is fine, as in the rows above; one that is there and does
    // not read fails the row, though the other cells are still filled.
    Receipt badDiscount = a;
    badDiscount.discount = "ten";
    QTest::newRow("a discount that does not read")
        << badDiscount.text()
        << QList<QStringList>{
               cells("1", "111222333", "JOHN DOE", "123", "3000.00", "", "01-03-24 10:30", "", "", failed)};
    // Unlike the discount, the VRN has to be there: without it the row is kept but marked as
    // failed. cells() always fills in the default VRN, so that cell is emptied by hand.
    Receipt noVrn = a;
    noVrn.vrn.clear();
    QStringList noVrnRow = cells("1", "111222333", "JOHN DOE", "123", "3000.00", "", "01-03-24 10:30", "", "", failed);
    noVrnRow[colVrn].clear();
    QTest::newRow("no VRN line") << noVrn.text() << QList<QStringList>{noVrnRow};
}

void TestReceipts::customer()
{
    QFETCH(QByteArray, journal);
    CEcrFirmPars model;
    const ReceiptRows out = parseReceipts(journal, ReceiptReport::Customer, ReceiptFilter(), tanzania(model), failed);
    // The result is 0 even for the journals with unreadable fields. Such errors show in the status
    // of their own row only.
    QCOMPARE(out.result, quint16(0));
    QTEST(out.rows, "rows");
}

// The expected numbers are those filters() gives its four receipts: 1 John, 2 Mary, 3 Asha, who
// has a NIN instead of a TIN, and 4 with no buyer at all.
void TestReceipts::filters_data()
{
    QTest::addColumn<ReceiptFilter>("filter");
    QTest::addColumn<QStringList>("numbers");
    // Each filter has a switch apart from its value, so that an empty value can be asked for and
    // is not taken as "no filter".
    auto filter = [](bool tinOn, const QString &tin, bool nameOn, const QString &name) {
        ReceiptFilter f;
        f.tinOn = tinOn;
        f.tin = tin;
        f.nameOn = nameOn;
        f.name = name;
        return f;
    };
    QTest::newRow("none") << filter(false, "", false, "") << QStringList{"1", "2", "3", "4"};
    QTest::newRow("by TIN") << filter(true, "444555666", false, "") << QStringList{"2"};
    // The TIN filter is matched against the buyer's cell as reported, so a NIN can be typed there
    // too.
    QTest::newRow("by NIN") << filter(true, "19800101-12345-00001-12", false, "") << QStringList{"3"};
    // The journal holds "  mary smith  " here: its blanks are trimmed and case is ignored before
    // the comparison.
    QTest::newRow("name in capitals, trimmed value") << filter(false, "", true, "MARY SMITH") << QStringList{"2"};
    // Only the journal's name is trimmed, not the filter's value, so a blank at the end of the
    // filter can match no name.
    QTest::newRow("name with a blank at its end") << filter(false, "", true, "MARY SMITH ") << QStringList{};
    // The whole name is compared. A match on part of a name would find the empty text in all four
    // receipts, not just in the nameless one.
    QTest::newRow("empty name: only nameless") << filter(false, "", true, "") << QStringList{"4"};
    QTest::newRow("TIN and name") << filter(true, "111222333", true, "john doe") << QStringList{"1"};
}

void TestReceipts::filters()
{
    QFETCH(ReceiptFilter, filter);
    Receipt john, mary, asha, nobody;
    john.number = "1/1";
    mary.number = "1/2";
    mary.buyerName = "  mary smith  ";
    mary.buyerTin = "444555666";
    asha.number = "1/3";
    asha.buyerName = "ASHA JUMA";
    asha.buyerTin.clear();
    asha.buyerNin = "19800101-12345-00001-12";
    nobody.number = "1/4";
    nobody.buyerName.clear();
    nobody.buyerTin.clear();
    CEcrFirmPars model;
    const ReceiptRows out = parseReceipts(john.text() + mary.text() + asha.text() + nobody.text(),
                                          ReceiptReport::Customer, filter, tanzania(model), failed);
    // The receipt numbers are collected, not the row numbers: rows are counted from 1 after
    // filtering and would not tell which receipts passed.
    QStringList numbers;
    for (const QStringList &row : out.rows)
        numbers << row.at(colReceiptNumber);
    QTEST(numbers, "numbers");
}

void TestReceipts::items_data()
{
    QTest::addColumn<QList<QByteArray>>("items");
    QTest::addColumn<int>("separators");
    QTest::addColumn<QList<QStringList>>("rows");
    // Only the item's own cells vary; the rest are the defaults of Receipt, with its number 123.
    // The price is the one for a single unit.
    auto item = [](const QByteArray &n, const QByteArray &price, const QByteArray &name, const QByteArray &qty,
                   const QByteArray &discount = "", const QString &status = QStringLiteral("OK")) {
        return cells(n, "111222333", "JOHN DOE", "123", price, discount, "01-03-24 10:30", name, qty, status);
    };
    // An item takes two lines: quantity and unit price, then name and line amount. The line
    // amount, 3,000.00 for 2 at 1,500.00, appears in no cell; it marks the end of the name.
    QTest::newRow("two items") << QList<QByteArray>{"   2.000 x 1,500.00 ", "BREAD                   3,000.00",
                                                    "   1.500 x 3,250.50 ", "SUGAR 1KG               4,875.75"}
                               << 2
                               << QList<QStringList>{item("1", "1500.00", "BREAD", "2.00"),
                                                     item("2", "3250.50", "SUGAR 1KG", "1.50")};
    QTest::newRow("name on the quantity line") << QList<QByteArray>{"WATER 1.000 x 500.00    500.00"} << 2
                                               << QList<QStringList>{item("1", "500.00", "WATER", "1.00")};
    // The name breaks after 20 characters, in the middle of a word, so the pieces are joined
    // without a blank: LO and AF give LOAF. Lines are added to the name until one ends in an
    // amount.
    QTest::newRow("wrapped name joined")
        << QList<QByteArray>{"   1.000 x 1,234,567.89 ", "WHITE BREAD LARGE LO", "AF SLICED          1,234,567.89"} << 2
        << QList<QStringList>{item("1", "1234567.89", "WHITE BREAD LARGE LOAF SLICED", "1.00")};
    // A discount or surcharge line belongs to the item just before it and makes no row of its own.
    // Both go into the discount cell, and the sign tells them apart.
    QTest::newRow("item discount and surcharge")
        << QList<QByteArray>{"   2.000 x 1,500.00 ", "BREAD                   3,000.00", "    DISCOUNT -100.00",
                             "   1.000 x 500.00 ",   "WATER                     500.00", "    SURCHARGE 20.00"}
        << 2
        << QList<QStringList>{item("1", "1500.00", "BREAD", "2.00", "-100.00"),
                              item("2", "500.00", "WATER", "1.00", "20.00")};
    // A correction of an item of 1,000 or more cancels it.
    QTest::newRow("correction of a large item") << QList<QByteArray>{"   2.000 x 1,500.00 ",
                                                                     "BREAD                   3,000.00",
                                                                     "   1.000 x 500.00 ",
                                                                     "WATER                     500.00",
                                                                     "CORRECTION",
                                                                     "   2.000 x 1,500.00 ",
                                                                     "BREAD                  -3,000.00"}
                                                << 2 << QList<QStringList>{item("1", "500.00", "WATER", "1.00")};
    // One marker opens a block: every item after it is taken back, and one
    // that matches no sale gives no row.
    QTest::newRow("a correction block over several items")
        << QList<QByteArray>{"   2.000 x 1,500.00 ",
                             "BREAD                   3,000.00",
                             "   1.000 x 500.00 ",
                             "WATER                     500.00",
                             "   1.000 x 2,300.00 ",
                             "MILK 1L                 2,300.00",
                             "CORRECTION",
                             "   2.000 x 1,500.00 ",
                             "BREAD                  -3,000.00",
                             "   1.000 x 2,300.00 ",
                             "MILK 1L                -2,300.00",
                             "   3.000 x 10.00 ",
                             "SALT                     -30.00"}
        << 2 << QList<QStringList>{item("1", "500.00", "WATER", "1.00")};
    // A correction takes back one matching sale, not all equal ones: two sales less one leaves one
    // row.
    QTest::newRow("sold twice, corrected once") << QList<QByteArray>{"   1.000 x 500.00 ",
                                                                     "WATER                     500.00",
                                                                     "   1.000 x 500.00 ",
                                                                     "WATER                     500.00",
                                                                     "CORRECTION",
                                                                     "   1.000 x 500.00 ",
                                                                     "WATER                    -500.00"}
                                                << 2 << QList<QStringList>{item("1", "500.00", "WATER", "1.00")};
    // The discount is part of the match. The sale carries -50.00 and the correction none, so the
    // sale keeps its row and the correction gives none.
    QTest::newRow("a correction of another discount cancels nothing")
        << QList<QByteArray>{"   1.000 x 500.00 ",  "WATER                     500.00",
                             "    DISCOUNT -50.00", "CORRECTION",
                             "   1.000 x 500.00 ",  "WATER                    -500.00"}
        << 2 << QList<QStringList>{item("1", "500.00", "WATER", "1.00", "-50.00")};
    // An item whose values do not read shows its own empty cells, not the last item's.
    QTest::newRow("an unreadable item") << QList<QByteArray>{
        "   1.000 x 500.00 ", "WATER                     500.00", "   X x ABC ",
        "GARBAGE"} << 2 << QList<QStringList>{item("1", "500.00", "WATER", "1.00"), item("2", "", "", "", "", failed)};
    // The item itself is complete, but a section that is never closed gives no items.
    QTest::newRow("one separator only") << QList<QByteArray>{"   1.000 x 500.00 ", "WATER      500.00"} << 1
                                        << QList<QStringList>{};
    // A name that never meets its amount ends with the section.
    QTest::newRow("no amount after the name") << QList<QByteArray>{"   1.000 x 500.00 ", "WATER", "STILL WATER"} << 2
                                              << QList<QStringList>{item("1", "500.00", "", "1.00", "", failed)};
}

void TestReceipts::items()
{
    QFETCH(QList<QByteArray>, items);
    QFETCH(int, separators);
    Receipt r;
    r.items = items;
    r.separators = separators;
    CEcrFirmPars model;
    const ReceiptRows out = parseReceipts(r.text(), ReceiptReport::Items, ReceiptFilter(), tanzania(model), failed);
    QTEST(out.rows, "rows");
}

void TestReceipts::notTanzanian()
{
    CEcrFirmPars model;
    DeviceContext c = tanzania(model);
    // The journal is a good Tanzanian receipt and only the country differs, so the 202 can come
    // from nothing else.
    c.country = Country::Bulgaria;
    const ReceiptRows out = parseReceipts(Receipt().text(), ReceiptReport::Customer, ReceiptFilter(), c, failed);
    QCOMPARE(out.result, quint16(202));
    QVERIFY(out.rows.isEmpty());
}

// A receipt whose time line never comes: the walk ends there, bounded.
void TestReceipts::unfinishedReceiptEndsTheWalk()
{
    QByteArray journal = Receipt().text();
    journal += "\x1A"
               "D\t01-03-24 10:31\r\n"
        + line("RECEIPT NUMBER 0001/000124");
    // A third receipt follows with its time line spoilt too. Left as it was, that line would be
    // the first one after the open receipt and could be taken for its end.
    Receipt later;
    later.number = "0001/000125";
    journal += later.text().replace("  TIME ", "  ----- ");
    CEcrFirmPars model;
    const ReceiptRows out = parseReceipts(journal, ReceiptReport::Items, ReceiptFilter(), tanzania(model), failed);
    // The first receipt is complete but has no items, so the item report is empty. The customer
    // report below still gives its one row, which shows that receipts before the open one are
    // kept.
    QCOMPARE(out.rows.size(), 0);
    const ReceiptRows customer =
        parseReceipts(journal, ReceiptReport::Customer, ReceiptFilter(), tanzania(model), failed);
    QCOMPARE(customer.rows.size(), 1);
}

// Thousands of receipts from the device: every receipt and item where the
// generator put it, in the order of the journal.
void TestReceipts::journalOfThousands()
{
    fixture::ReportDevice device(Country::Tanzania);
    QVERIFY(device.connect());
    EmulatedJournal journal;
    journal.first = QDate(2024, 3, 1);
    journal.days = 16;
    journal.receiptsPerDay = 150;
    device.reports->setJournal(journal);
    // The journal covers 1 to 16 March. Asking for 2 to 15 March leaves out a day at each end, so
    // a slip of one day at either limit changes the count from 14 times 150.
    const QDate from(2024, 3, 2), to(2024, 3, 15);
    QList<EmulatedReceipt> expected = EmulatedReports::journalReceipts(journal, from, to);
    QCOMPARE(expected.size(), 14 * 150);

    ReceiptRead read =
        readReceipts(*device.session, from, to, ReceiptReport::Customer, ReceiptFilter(), device.context());
    QCOMPARE(read.result, quint16(0));
    const QList<fixture::Request> sent = device.requests();
    QCOMPARE(sent.size(), 1);
    // The whole range goes out as a single request, with both dates as day, month and two-digit
    // year.
    QCOMPARE(sent.first().data, QByteArray("R3,020324,150324,1"));
    QCOMPARE(read.rows.rows.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const EmulatedReceipt &e = expected.at(i);
        const QStringList &row = read.rows.rows.at(i);
        QCOMPARE(row.at(colNumber), QString::number(i + 1));
        QCOMPARE(row.at(colReceiptNumber), QString::number(e.number));
        QCOMPARE(row.at(colBuyerName), QString::fromLatin1(e.buyerName));
        QCOMPARE(row.at(colBuyerTin), QString::fromLatin1(e.buyerTin));
        QCOMPARE(row.at(colAmount), twoDecimals(e.totalCents, 2));
        // Only the first 8 characters, the day, are compared, as the expected value is built from
        // a date without a time.
        QCOMPARE(row.at(colDateTime).left(8), e.day.toString(QStringLiteral("dd-MM-yy")));
        QCOMPARE(row.at(colStatus), QStringLiteral("OK"));
    }

    ReceiptFilter mary;
    mary.tinOn = true;
    mary.tin = QStringLiteral("444555666");
    // The item report of a few days, for one buyer.
    const QDate end(2024, 3, 4);
    expected = EmulatedReports::journalReceipts(journal, from, end);
    read = readReceipts(*device.session, from, end, ReceiptReport::Items, mary, device.context());
    QCOMPARE(read.result, quint16(0));
    // The expected items are worked out from the generator's own data, not from journal text, so
    // the parser is checked against an independent source.
    QList<QStringList> items;
    for (const EmulatedReceipt &e : expected) {
        if (e.buyerTin != "444555666")
            continue;
        for (const EmulatedReceipt::Item &item : e.items) {
            // A voided item is expected to have no row, since its correction cancels the sale.
            if (item.voided)
                continue;
            // Prices are held in cents and quantities in thousandths, hence scales 2 and 3: 1500
            // thousandths are written as 1.50. The generator keeps a discount as a positive amount
            // while the report shows it negative, and no discount is an empty cell, not 0.00.
            items << QStringList{QString::number(e.number), QString::fromLatin1(item.name),
                                 twoDecimals(item.priceCents, 2), twoDecimals(item.qtyMilli, 3),
                                 item.discountCents ? twoDecimals(-item.discountCents, 2) : QString()};
        }
    }
    // Keeps the comparison from passing on an empty or nearly empty list, should the generator
    // stop giving this buyer any receipts.
    QVERIFY(items.size() > 100);
    QCOMPARE(read.rows.rows.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        const QStringList &row = read.rows.rows.at(i);
        // The extra parentheses are needed: the commas inside the braces would otherwise split the
        // list into several macro arguments.
        QCOMPARE((QStringList{row.at(colReceiptNumber), row.at(colPluName), row.at(colAmount), row.at(colPluQty),
                              row.at(colDiscount)}),
                 items.at(i));
        QCOMPARE(row.at(colStatus), QStringLiteral("OK"));
    }
}

// A range without receipts is no error: the result is 0 and the report simply has no rows.
void TestReceipts::emptyJournal()
{
    fixture::ReportDevice device(Country::Tanzania);
    QVERIFY(device.connect());
    const ReceiptRead read = readReceipts(*device.session, QDate(2025, 1, 1), QDate(2025, 1, 2),
                                          ReceiptReport::Customer, ReceiptFilter(), device.context());
    QCOMPARE(read.result, quint16(0));
    QVERIFY(read.rows.rows.isEmpty());
}

// Runs the tests with an event loop but without a GUI. The moc file is included below because the
// class with Q_OBJECT is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(TestReceipts)
#include "tst_receipts.moc"
