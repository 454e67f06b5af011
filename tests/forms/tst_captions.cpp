// Column captions per country and model, the article import patterns and
// the window texts that depend on the device.
#include "catalogue/ecrfirmpars.h"
#include "catalogue/modelcatalogue.h"
#include "forms/columncaptions.h"
#include "forms/windowtexts.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/ecrfirmpars.h"

#include <QTest>

namespace {
// A selected model of the country with the variant and names given; its
// family is that of the catalogue's row of those names, if the country has one.
CaptionContext ctx(Country country, int variant = -1, const QString &model = QString(), int language = 0)
{
    // Starts from the context's defaults, so whatever is not set below stays as CaptionContext
    // leaves it.
    CaptionContext c;
    c.country = country;
    // A variant of -1 means no model is selected even when a name is passed; the "no slot" rows
    // rely on this to show that a name alone changes nothing.
    c.slotSelected = variant >= 0;
    // A scratch row that exists only so that traits() can work out the model's traits. Its
    // modelType has to be filled in by the loop before traits() is called below.
    CEcrFirmPars row;
    row.country = country;
    row.variant = variant;
    row.displayNames = model;
    // The loop does not stop at a match, so with several rows of the same country and name the
    // last one's family counts. Without a match, modelType keeps the row's default.
    for (const CEcrFirmPars &r : modelCatalogue())
        if (r.country == country && r.modelName() == model)
            row.modelType = r.modelType;
    c.model = row.traits();
    c.modelName = model;
    c.languageIndex = language;
    return c;
}

// A country with, for a variant of 0 and more, a selected model of that variant.
class Slot
{
public:
    // The arguments are those of ctx(), but they make a DeviceContext, which columnCaptions() and
    // articleCaptionPatterns() take, where ctx() makes the CaptionContext for the window texts.
    explicit Slot(Country country, int variant = -1, const QString &model = QString(), int language = 0)
        : m_selected(variant >= 0)
    {
        // No catalogue lookup here, unlike ctx(): the family stays -1, so the captions tested
        // through a Slot follow from country, variant, name and language.
        m_model.modelType = -1;
        m_model.variant = variant;
        m_model.country = country;
        m_model.setModelName(model);
        m_context.country = country;
        m_context.languageIndex = language;
    }
    // Returns a reference into this object, so it must not outlive the Slot. A temporary as in
    // columnCaptions(t, Slot(...).device()) is fine, as it lives until the whole expression is
    // done.
    const DeviceContext &device()
    {
        // The pointer is set at each call and not in the constructor, so it addresses the m_model
        // of the very object that is asked, even if the Slot was copied. A null pointer stands for
        // no selected model.
        m_context.setModel(m_selected ? &m_model : nullptr);
        return m_context;
    }

private:
    CEcrFirmPars m_model;
    // Decided once from the variant: -1 gives false, 0 and above give true.
    bool m_selected;
    DeviceContext m_context;
};
}

// Qt Test runs the private slots as tests. A slot with the ending _data fills the rows for the
// test of the same name, which then runs once a row.
class TestCaptions : public QObject
{
    Q_OBJECT
private slots:
    void everyTableHasItsColumnCount();
    void captionsByCountryAndModel_data();
    void captionsByCountryAndModel();
    void routeCaptions();
    void articlePatternsMatchTheirCaptions();
    void articlePatternsAlternatives_data();
    void articlePatternsAlternatives();
    void tabTextsAndBuyersTitle_data();
    void tabTextsAndBuyersTitle();
    void tableMenusFollowCountryAndModel();
    void actionTextsComplete();
};

void TestCaptions::everyTableHasItsColumnCount()
{
    // Indexed by table number. More numbers than captionTableCount would not compile, and too few
    // would leave zeros at the end, which the size comparison then reports.
    const int counts[captionTableCount] = {6, 18, 25, 14, 3, 3, 5, 7, 9, 3, 4, 3, 9, 24, 4, 4, 5, 6, 4};
    // Eleven countries with three variants and 19 tables give 627 lists. The variants are -1 for
    // no model and two selected ones, so a caption that depends on the model may change its text
    // but not the number of columns.
    for (Country country :
         {Country::Kenya, Country::Poland, Country::Bulgaria, Country::Romania, Country::Latvia, Country::Kazakhstan,
          Country::Tanzania, Country::Slovenia, Country::CostaRica, Country::Estonia, Country::Russia})
        for (int variant : {-1, 2, 9})
            for (int t = 0; t < captionTableCount; ++t) {
                const QStringList l = columnCaptions(t, Slot(country, variant).device());
                // The size has to be compared first: QCOMPARE leaves the test on a mismatch, so
                // last() is not reached with an empty list.
                QCOMPARE(l.size(), counts[t]);
                QCOMPARE(l.last(), QStringLiteral("Status"));
            }
    // 19 is the first number past the last table and -1 the one before the first; both must give
    // an empty list instead of reading outside the tables.
    QVERIFY(columnCaptions(19, Slot(Country::Bulgaria).device()).isEmpty());
    QVERIFY(columnCaptions(-1, Slot(Country::Bulgaria).device()).isEmpty());
}

void TestCaptions::captionsByCountryAndModel_data()
{
    // The types given here must be those the test fetches. The country is kept as a plain number,
    // which fetchedCountry() turns into a Country.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("model");
    // Counted from zero, while the row names count columns from one: "articles 3-5" has 2 here and
    // compares the captions at 2, 3 and 4.
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("captions");

    // Table 2 holds the articles, table 1 the departments. These rows without a model are the
    // counterpart of the ones with variants 4 and 3 further down, where the same columns carry
    // other captions.
    QTest::newRow("KZ no slot articles 3-5") << 2 << 11 << -1 << "" << 2 << QStringList{"Name Other", "Price", "N/A"};
    QTest::newRow("KZ no slot articles 8") << 2 << 11 << -1 << "" << 7 << QStringList{"N/A"};
    QTest::newRow("KZ no slot articles 12") << 2 << 11 << -1 << "" << 11 << QStringList{"Flag"};
    QTest::newRow("KZ no slot depts 16-17") << 1 << 11 << -1 << "" << 15 << QStringList{"Not Used", "Not Used"};
    QTest::newRow("KZ variant 4 articles 3-5")
        << 2 << 11 << 4 << "" << 2 << QStringList{"Name KZ", "Sale Price", "Buy Price"};
    QTest::newRow("KZ variant 3 depts 16-17") << 1 << 11 << 3 << "" << 15 << QStringList{"Measure", "Not Used"};
    QTest::newRow("KZ measures code") << 10 << 11 << -1 << "" << 2 << QStringList{"Code"};
    QTest::newRow("Kenya depts 12-15") << 1 << 3 << 1 << "" << 11
                                       << QStringList{"N/A", "N/A", "Catering Levy", "Service Charge"};
    QTest::newRow("Kenya articles 16") << 2 << 3 << -1 << "" << 15 << QStringList{"HS Code"};
    QTest::newRow("Kenya buyers") << 8 << 3 << -1 << "" << 0 << QStringList{"PIN", "Name", "Not Used"};
    // Variant 9 is set against variant 8 below: the same twelfth article column reads "Single
    // Trans." for 9 and "Additional Tax Link" for 8.
    QTest::newRow("RO v9 depts 12") << 1 << 9 << 9 << "" << 11 << QStringList{"Single Trans."};
    QTest::newRow("RO v9 articles 12") << 2 << 9 << 9 << "" << 11 << QStringList{"Single Trans."};
    QTest::newRow("RO v9 currencies 3-7")
        << 12 << 9 << 9 << "" << 2 << QStringList{"Not Used", "Rate", "Not Used", "Print In Receipt", "Not Used"};
    QTest::newRow("RO v8 articles 12") << 2 << 9 << 8 << "" << 11 << QStringList{"Additional Tax Link"};
    QTest::newRow("RO depts 16-17") << 1 << 9 << -1 << "" << 15 << QStringList{"Measure", "Price Type"};
    QTest::newRow("RO buyers") << 8 << 9 << -1 << "" << 0 << QStringList{"C.I.F."};
    QTest::newRow("RO articles 10") << 2 << 9 << -1 << "" << 9 << QStringList{"Alte Taxe"};
    QTest::newRow("BG Selvan depts 16-17")
        << 1 << 6 << 1 << "Quorin Selvan SA" << 15 << QStringList{"Not Used", "Payment"};
    // Same name as in the row before but nothing selected, so the second caption falls back from
    // "Payment" to "Not Used".
    QTest::newRow("BG Selvan no slot") << 1 << 6 << -1 << "Quorin Selvan SA" << 15
                                       << QStringList{"Not Used", "Not Used"};
    QTest::newRow("BG payments") << 6 << 6 << -1 << "" << 2 << QStringList{"Exchange Rate to BGN", "Tag Num to NAP"};
    QTest::newRow("PL articles 9-10") << 2 << 4 << -1 << "" << 8 << QStringList{"Pack No", "Single Trans."};
    // Reaches the end of the 14 operator columns: index 10 has the caption, 11 and 12 are empty
    // but still present, and 13 is the closing "Status".
    QTest::newRow("PL opers 11-14") << 3 << 4 << -1 << "" << 10
                                    << QStringList{"Advanced Payment ; Total", "", "", "Status"};
    QTest::newRow("opers composites") << 3 << 6 << -1 << "" << 6
                                      << QStringList{"Sales ; Total", "Discounts ; Total", "Surcharges ; Total",
                                                     "Voids ; Total", "Refund on Claim"};
    QTest::newRow("LV v7 depts") << 1 << 10 << 7 << "" << 15 << QStringList{"Measure", "Not Used"};
    QTest::newRow("CR buyers") << 8 << 41 << -1 << "" << 0 << QStringList{"CED", "Line 1"};
    QTest::newRow("TZ buyers") << 8 << 24 << -1 << "" << 0 << QStringList{"CUST ID", "CUST Name"};
    QTest::newRow("SI buyers") << 8 << 31 << -1 << "" << 0 << QStringList{"D.S.", "Str", "Nas 1"};
    QTest::newRow("EE buyers") << 8 << 45 << -1 << "" << 0 << QStringList{"TIN", "Name", "Address"};
    // Country 20 is used in no other row, so this one shows the buyers' captions without any of
    // the special cases above and below it.
    QTest::newRow("other buyers") << 8 << 20 << -1 << "" << 0 << QStringList{"TIN", "Line 1", "Line 2", "Phone"};
    QTest::newRow("params") << 0 << 6 << -1 << "" << 0 << QStringList{"Num", "Name", "Alternative Name", "Value"};
}

void TestCaptions::captionsByCountryAndModel()
{
    QFETCH(int, table);
    const Country country = fetchedCountry("country");
    QFETCH(int, variant);
    QFETCH(QString, model);
    QFETCH(int, first);
    QFETCH(QStringList, captions);
    const QStringList all = columnCaptions(table, Slot(country, variant, model).device());
    // mid() stops at the end of the list, so a list that is too short gives fewer captions and
    // fails the comparison instead of being read past its end.
    QCOMPARE(all.mid(first, captions.size()), captions);
}

void TestCaptions::routeCaptions()
{
    // Of the 24 route columns, indexes 2 to 21 hold the stations, so station n is at n + 1. Index
    // 22 has no caption and 23 is the status.
    const QStringList routes = columnCaptions(13, Slot(Country::Bulgaria).device());
    QCOMPARE(routes.at(2), QStringLiteral("Station 1"));
    QCOMPARE(routes.at(21), QStringLiteral("Station 20"));
    QCOMPARE(routes.at(22), QString());
    // The last argument is the language index. With 1 the table has captions of its own wording,
    // with 0 the numbered stations; the country is the same in both calls.
    QCOMPARE(columnCaptions(16, Slot(Country::Bulgaria, -1, {}, 1).device()).mid(0, 3),
             (QStringList{"Route number", "From station", "To station"}));
    QCOMPARE(columnCaptions(16, Slot(Country::Bulgaria, -1, {}, 0).device()).mid(0, 3),
             (QStringList{"Route Num", "Station 1", "Station 2"}));
}

void TestCaptions::articlePatternsMatchTheirCaptions()
{
    for (Country country : {Country::Kenya, Country::Poland, Country::Bulgaria, Country::Romania, Country::Kazakhstan})
        for (int variant : {-1, 3, 4, 8, 9}) {
            // One Slot serves both calls, so captions and patterns come from the same country and
            // model and can be compared column by column.
            Slot slot(country, variant);
            const QStringList captions = columnCaptions(2, slot.device());
            const QList<QRegularExpression> patterns = articleCaptionPatterns(slot.device());
            // Checked before the loop, which reads both lists by index up to 24. The 25 is also
            // the article table's column count.
            QCOMPARE(patterns.size(), 25);
            for (int i = 0; i < 25; ++i) {
                // An invalid expression matches nothing, so validity is tested first; the failure
                // then shows the faulty pattern and not a caption that seems to be wrong.
                QVERIFY2(patterns.at(i).isValid(), qPrintable(patterns.at(i).pattern()));
                // A header written with the captions of a country and model must be recognised
                // again by the patterns for that same country and model. Changing a caption
                // therefore means changing its pattern too.
                QVERIFY2(patterns.at(i).match(captions.at(i)).hasMatch(), qPrintable(captions.at(i)));
            }
        }
}

void TestCaptions::articlePatternsAlternatives_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("matches");
    // This row and the next show that the pattern covers the header to its end: "Number" is
    // accepted and "Numbers", one letter longer, is not.
    QTest::newRow("Number") << 0 << "Number" << true;
    QTest::newRow("Numbers") << 0 << "Numbers" << false;
    QTest::newRow("Quantity") << 12 << "Quantity" << true;
    QTest::newRow("Sell Quantity") << 13 << "Sell Quantity" << true;
    QTest::newRow("case-sensitive") << 1 << "name" << false;
    // The dot in the pattern works as a wildcard, so an X in its place matches. Escaping the dot
    // would turn this row's result round.
    QTest::newRow("dot matches any") << 9 << "CategX" << true;
    // An empty expression matches at the start of any text, so a match in column 22 tells nothing
    // about the header.
    QTest::newRow("empty pattern matches all") << 22 << "anything" << true;
}

void TestCaptions::articlePatternsAlternatives()
{
    QFETCH(int, column);
    QFETCH(QString, header);
    QFETCH(bool, matches);
    QCOMPARE(articleCaptionPatterns(Slot(Country::Bulgaria).device()).at(column).match(header).hasMatch(), matches);
}

void TestCaptions::tabTextsAndBuyersTitle_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("taxes");
    QTest::addColumn<QString>("buyersBox");
    QTest::newRow("RO WQ40-HV") << 9 << 1 << "WQ40-HV"
                                << "Commission Taxes"
                                << "TIN";
    // Differs from the row above in the variant alone: without a selected model the name has no
    // effect on the tab's text.
    QTest::newRow("RO WQ40-HV no slot") << 9 << -1 << "WQ40-HV"
                                        << "Tax Groups"
                                        << "TIN";
    // Country and variant are those of the first row, but the name goes on after a line break. The
    // tab text must not change for a name that merely begins with the model's.
    QTest::newRow("RO name containing it") << 9 << 1 << "WQ40-HV\nOther"
                                           << "Tax Groups"
                                           << "TIN";
    QTest::newRow("BG") << 6 << -1 << ""
                        << "Tax Groups"
                        << "BULSTAT";
    QTest::newRow("CR") << 41 << -1 << ""
                        << "Tax Groups"
                        << "CED";
    QTest::newRow("SI") << 31 << -1 << ""
                        << "Tax Groups"
                        << "D.S.";
    // The box title is independent of the table's own caption: here it is "TIN/NIN", while the
    // first buyers' column of the same country reads "CUST ID".
    QTest::newRow("TZ") << 24 << -1 << ""
                        << "Tax Groups"
                        << "TIN/NIN";
}

void TestCaptions::tabTextsAndBuyersTitle()
{
    const Country country = fetchedCountry("country");
    QFETCH(int, variant);
    QFETCH(QString, model);
    QFETCH(QString, taxes);
    QFETCH(QString, buyersBox);
    const CaptionContext c = ctx(country, variant, model);
    // Table 5 is the tab whose text depends on the model; the buyers' title is checked with the
    // same context.
    QCOMPARE(tabText(5, c), taxes);
    QCOMPARE(buyersTaxNumberTitle(c), buyersBox);
}

void TestCaptions::tableMenusFollowCountryAndModel()
{
    // Stands in for the question whether a tab is shown, answering yes for each table, so no step
    // is left out on that account.
    const auto all = [](int) { return true; };
    const auto describe = [](const QList<TableMenuStep> &steps) {
        QStringList out;
        // A step becomes "table:operation:action:text", for example "2:0:1:Delete Selected PLU
        // Codes". The text is put in last, so a percent sign in it cannot be taken for a
        // placeholder. Steps without a text end in the colon, as "1:1:0:" does.
        for (const TableMenuStep &s : steps)
            out << QStringLiteral("%1:%2:%3:%4").arg(s.table).arg(int(s.operation)).arg(s.action).arg(s.text);
        return out;
    };
    const QStringList poland = describe(tableMenuSteps(ctx(Country::Poland, 13), all));
    // The order is part of the expectation. Table 2 comes twice, with the buyers' step in between,
    // so the steps are not grouped by table.
    QCOMPARE(poland,
             (QStringList{"2:0:1:Delete Selected PLU Codes", "2:0:5:Change Image for Selected PLU",
                          "8:0:1:Delete Selected Buyer's Data", "2:0:2:Change Price of the Selected PLU Codes",
                          "1:1:0:", "13:0:1:Delete Selected Route's Data", "13:0:3:Delete All Routes Data",
                          "14:0:1:Delete Selected Station's Data", "14:0:4:Delete All Stations Data", "5:2:0:"}));
    // Only shown tabs are touched; Romania's WQ40-HV gets its currency actions.
    const QStringList ro =
        describe(tableMenuSteps(ctx(Country::Romania, 1, "WQ40-HV"), [](int t) { return t == 12 || t == 6; }));
    // Table 6 is shown too but gets no step here, whereas the next case expects one for it.
    QCOMPARE(ro, (QStringList{"12:0:1:Delete Selected Currency", "12:0:6:Reinitialise Currencies"}));
    const QStringList kz = describe(tableMenuSteps(ctx(Country::Kazakhstan), [](int t) { return t == 6; }));
    QCOMPARE(kz, QStringList{"6:1:0:"});
}

void TestCaptions::actionTextsComplete()
{
    const QList<ActionText> actions = actionTexts();
    QCOMPARE(actions.size(), 61); // every action but the admin-rights restart
    QList<MenuAction> found;
    // Returns a copy, since both return statements must yield the same type. A missing action
    // comes back with the text "none", which makes the comparisons below fail readably.
    const auto find = [&](MenuAction action) {
        for (const ActionText &t : actions)
            if (t.action == action)
                return t;
        return ActionText{action, QStringLiteral("none")};
    };
    for (const ActionText &t : actions) {
        // No action may be listed twice. Together with the size of 61 this means 61 different
        // actions.
        QVERIFY2(!found.contains(t.action), qPrintable(t.text));
        found << t.action;
    }
    QCOMPARE(find(MenuAction::Import).text, QStringLiteral("Import PLU Codes XML / CSV"));
    QCOMPARE(find(MenuAction::Import).toolTip, QStringLiteral("Import PLU Codes XML / CSV"));
    // The tool tip breaks the line where the text has a space, so the two are separate strings and
    // must both be kept up to date.
    QCOMPARE(find(MenuAction::NewRow).toolTip, QStringLiteral("New\nRow"));
    QCOMPARE(find(MenuAction::NewRow).text, QStringLiteral("New Row"));
    // Relies on the loop above having collected all listed actions.
    QVERIFY(!found.contains(MenuAction::RestartWithAdminRights));
    // The second argument chooses the picture: the articles report has one for 1 and another for
    // 0. The daily report yields an empty string for 0. The icons are compared as paths, so no
    // picture has to be loaded.
    QCOMPARE(reportActionIcon(MenuAction::ArticlesReport, 1), QStringLiteral(":images/images/repart.png"));
    QCOMPARE(reportActionIcon(MenuAction::ArticlesReport, 0), QStringLiteral(":images/images/PLUs_32.png"));
    QCOMPARE(reportActionIcon(MenuAction::DailyReport, 0), QString());
    // Position in the list matters here. The title is "Other", while the frame as first built
    // calls this menu "Options".
    QCOMPARE(menuTitles().at(3).menu, WindowMenu::Other);
    QCOMPARE(menuTitles().at(3).text, QStringLiteral("Other"));
}

// Makes a QCoreApplication only, which is enough for texts and paths. A test that needs a widget
// or a pixmap cannot be added here without another main.
QTEST_GUILESS_MAIN(TestCaptions)
#include "tst_captions.moc"
