// The per-country and per-model decisions of the window's views: tabs,
// actions, columns, rows, editors and name limits.

#include "app/device/viewrules.h"
#include "catalogue/countries.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/modelcatalogue.h"
#include "testsupport/fetchcountry.h"

#include <QtTest>

using doc::DocTable;

// Pins the results of the view rules for chosen countries, models and firm numbers. The tests
// build a Case from rows of modelCatalogue(), turn it into a DeviceContext with inputs(), and
// compare what a rule function returns with literal expectations. File-local helpers first reduce
// returned lists to one comparable value, such as a string of table names or a single state. The
// bare row numbers are positions in the catalogue, so inserting or reordering rows there changes
// which model a test looks at.
Q_DECLARE_METATYPE(DocTable)
Q_DECLARE_METATYPE(MenuAction)

namespace {

// Inputs for a country, with an optional selected catalogue row.
struct Case
{
    // Supplies the country and the first model's snapshot, even when no row is selected.
    CEcrFirmPars first;
    // Ignored by inputs() while hasSelected is false, so a test that edits these fields must start
    // from a case with a selected row.
    CEcrFirmPars selected;
    bool hasSelected = false;

    // Builds a fresh context on each call, so a test can edit the case and call this again to see
    // the effect. The firm comes from the argument and not from the catalogue row; it is 0 unless
    // the test passes one.
    DeviceContext inputs(int firm = 0) const
    {
        DeviceContext in;
        // Both country fields get the same value, so these contexts do not cover a chosen country
        // that differs from the current one.
        in.country = first.country;
        in.chosenCountry = first.country;
        in.firm = firm;
        in.firstModel = ModelSnapshot(first);
        // A null pointer is how "nothing selected" reaches the rules. Otherwise the address of
        // this case's own member is passed, so the tests use the context only while its case is
        // alive.
        in.setModel(hasSelected ? &selected : nullptr);
        return in;
    }
};

// Takes the first model from the country's own catalogue rows and the selected model from an
// absolute catalogue position. The country must have at least one row, because first() needs a
// non-empty list. Nothing checks that the selected row belongs to the country, so a wrong number
// silently tests another model.
Case forRow(Country country, int row)
{
    Case c;
    c.first = modelCatalogue().at(catalogueRowsFor(country, -1).first());
    // The context takes its country from this copy, so the requested country is set here whatever
    // the catalogue row holds.
    c.first.country = country;
    if (row >= 0) {
        c.selected = modelCatalogue().at(row);
        c.hasSelected = true;
    }
    return c;
}

// Keeps the order of the tabs, so comparing the joined string checks both which tabs exist and
// where they stand. Captions and icons are left out; tabCaptionsAndIcons() looks at those.
QString tabNames(const QList<TabSpec> &tabs)
{
    QStringList names;
    for (const TabSpec &t : tabs)
        names << QLatin1String(doc::tableShape(t.table).sqlTable);
    return names.join(QLatin1Char(' '));
}

// Builds the expected string through the same tableShape() lookup as tabNames(), so renaming an
// SQL table does not break the expectations, while a changed tab or order does.
QString names(std::initializer_list<DocTable> tables)
{
    QStringList out;
    for (DocTable t : tables)
        out << QLatin1String(doc::tableShape(t).sqlTable);
    return out.join(QLatin1Char(' '));
}

// Returns the first decision for the action. That is unambiguous only while no action is decided
// twice, which countrySettingsEverywhere() checks over the catalogue.
ActionState stateOf(const QList<ActionDecision> &d, MenuAction action)
{
    for (const ActionDecision &a : d)
        if (a.action == action)
            return a.state;
    // An action without a decision comes back as -1, which actions() prints as a plain number when
    // the comparison fails.
    return ActionState(-1);
}

// Visibility after applying the changes in order; -1 when untouched.
int visibility(const QList<ColumnChange> &changes, DocTable t, int column)
{
    // The loop runs to the end, so the last change to a column wins: shown and then hidden gives
    // 0. The value -1 separates "no rule touched it" from "hidden".
    int v = -1;
    for (const ColumnChange &c : changes)
        if (c.table == t && c.column == column)
            v = c.shown ? 1 : 0;
    return v;
}

} // namespace

class TestViewRules : public QObject
{
    Q_OBJECT
private slots:
    void tabRows_data()
    {
        using T = DocTable;
        // Countries are written as plain numbers in the rows and turned into a Country by
        // fetchedCountry() in the test body.
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("row"); // selected catalogue row, -1 none
        QTest::addColumn<int>("firm");
        QTest::addColumn<QString>("tabs");
        // The nine tabs of a Bulgarian context without a selected model. Rows that only add tabs
        // append to this string, with a blank between to match the separator used by tabNames().
        const QString bgAll = names(
            {T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes, T::Payments, T::BuyersTins, T::Texts});
        QTest::newRow("BG nothing selected") << 6 << -1 << 0 << bgAll;
        QTest::newRow("BG Tolvi: logo lines only") << 6 << 34 << 0 << names({T::Lines});
        QTest::newRow("BG Ruvo: params only") << 6 << 30 << 0 << names({T::Params});
        // Same list as bgAll but without BuyersTins, so the selected model can take a tab away as
        // well as add one.
        QTest::newRow("BG JW1300 without clients")
            << 6 << 18 << 0
            << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes, T::Payments, T::Texts});
        QTest::newRow("BG Selvan SA: routes")
            << 6 << 26 << 0
            << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes, T::Payments, T::Texts, T::Routes,
                      T::Stations, T::Discounts, T::RoutePrices});
        QTest::newRow("BG Dravo S: parking") << 6 << 8 << 0 << bgAll + QLatin1Char(' ') + names({T::ParkingInfo});
        QTest::newRow("BG Orbix SX online: parking")
            << 6 << 11 << 0 << bgAll + QLatin1Char(' ') + names({T::ParkingInfo});
        QTest::newRow("KE nothing selected: clients")
            << 3 << -1 << 0 << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes, T::BuyersTins});
        // Differs from the row above only in the selected model, which removes the BuyersTins tab.
        QTest::newRow("KE variant 10: no clients")
            << 3 << 106 << 0 << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes});
        // There is no Depts tab here, so Articles moves up to the second place.
        QTest::newRow("PL: PLU codes second")
            << 4 << 151 << 0 << names({T::Params, T::Articles, T::Opers, T::Lines, T::Taxes, T::Payments, T::Packings});
        QTest::newRow("RO nothing selected") << 9 << -1 << 0
                                             << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes,
                                                       T::BuyersTins, T::Texts, T::Measures});
        QTest::newRow("RO Orbix L: additional taxes")
            << 9 << 156 << 0
            << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes, T::BuyersTins, T::Texts,
                      T::Measures, T::AdditionalTaxes});
        QTest::newRow("RO WQ40-HV") << 9 << 165 << 1 << names({T::Params, T::Opers, T::Lines, T::Taxes, T::Currencies});
        QTest::newRow("KZ nothing selected")
            << 11 << -1 << 0 << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes, T::Texts});
        QTest::newRow("KZ measures variant")
            << 11 << 91 << 0
            << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes, T::Texts, T::Measures});
        QTest::newRow("GE Tolvi: no operators")
            << 8 << 84 << 0 << names({T::Params, T::Depts, T::Articles, T::Lines, T::Taxes, T::Payments});
        QTest::newRow("ME Dravo S: no payments")
            << 25 << 142 << 0 << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes});
        QTest::newRow("TZ: clients") << 24 << -1 << 0
                                     << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes,
                                               T::BuyersTins});
        QTest::newRow("KG fixed row") << 34 << -1 << 0
                                      << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Payments});
        QTest::newRow("PA edition 8") << 32 << -1 << 8
                                      << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes,
                                                T::Payments, T::BuyersTins});
        // Same country and same lack of a selected model as the row above; the firm alone cuts the
        // eight tabs down to four.
        QTest::newRow("PA other edition") << 32 << -1 << 0 << names({T::Params, T::Lines, T::Taxes, T::Payments});
        QTest::newRow("MK") << 7 << -1 << 0
                            << names({T::Params, T::Depts, T::Articles, T::Opers, T::Lines, T::Taxes, T::Payments});
    }
    void tabRows()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, row);
        QFETCH(int, firm);
        QFETCH(QString, tabs);
        const Case c = forRow(country, row);
        QCOMPARE(tabNames(tabRow(c.inputs(firm))), tabs);
    }

    void tabCaptionsAndIcons()
    {
        const Case wq = forRow(Country::Romania, 165);
        const QList<TabSpec> tabs = tabRow(wq.inputs(1));
        // Position 3 is the Taxes tab, after Params, Opers and Lines, as the row for catalogue
        // position 165 in tabRows_data() lists them. A change of that order breaks this index too.
        QCOMPARE(QLatin1String(tabs.at(3).caption), QLatin1String("Commission Taxes"));
        QVERIFY(tabs.at(3).icon.isEmpty());
        const Case bg = forRow(Country::Bulgaria, -1);
        // The firm picks the icon set: the same first tab gets a different picture for firm 1 than
        // for firm 0.
        QCOMPARE(tabRow(bg.inputs(1)).first().icon, QStringLiteral(":images/images/configure.png"));
        QCOMPARE(tabRow(bg.inputs(0)).first().icon, QStringLiteral(":images/images/system_param_32.png"));
        // Position 4 is the Lines tab in the Bulgarian order, behind Params, Depts, Articles and
        // Opers.
        QCOMPARE(tabRow(bg.inputs(1)).at(4).icon, QStringLiteral(":images/images/header.png"));
        // A context without a country or models gives no tabs at all, so callers must cope with an
        // empty list.
        QVERIFY(tabRow(DeviceContext()).isEmpty());
    }

    void actions_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("firm");
        QTest::addColumn<MenuAction>("action");
        QTest::addColumn<int>("state");
        // Short names keep the rows readable. The fourth state, Enabled, is spelled out in the two
        // rows that expect it.
        const int F = int(ActionState::Follows), D = int(ActionState::Disabled), R = int(ActionState::Removed);
        QTest::newRow("BG firmware info, variant 1") << 6 << 14 << 0 << MenuAction::GetFirmwareInfo << F;
        QTest::newRow("BG firmware info, variant 0") << 6 << 12 << 0 << MenuAction::GetFirmwareInfo << D;
        QTest::newRow("BG firmware info, none") << 6 << -1 << 0 << MenuAction::GetFirmwareInfo << D;
        QTest::newRow("BG display logo, JW1200") << 6 << 14 << 0 << MenuAction::LoadImageDisplay << F;
        QTest::newRow("BG display logo, Orbix SX") << 6 << 12 << 0 << MenuAction::LoadImageDisplay << D;
        QTest::newRow("BG receipt QR, JW1200 online") << 6 << 14 << 0 << MenuAction::SpecialQrCode << F;
        // Being online is not enough for this action: the row above is also an online model and
        // gets the opposite result.
        QTest::newRow("BG receipt QR, Orbix online (family 4)") << 6 << 9 << 0 << MenuAction::SpecialQrCode << D;
        QTest::newRow("RO receipt QR removed") << 9 << 157 << 0 << MenuAction::SpecialQrCode << R;
        // No model is selected in this row or the next, so the firm number alone decides whether
        // import is disabled or follows.
        QTest::newRow("PA firm 0 import") << 32 << -1 << 0 << MenuAction::Import << D;
        QTest::newRow("PA firm 8 import") << 32 << -1 << 8 << MenuAction::Import << F;
        QTest::newRow("RO WQ40-HV articles report") << 9 << 165 << 1 << MenuAction::ArticlesReport << R;
        QTest::newRow("RO WQ40-HV service date") << 9 << 165 << 1 << MenuAction::ServiceDate << R;
        QTest::newRow("RO service date without slot") << 9 << -1 << 0 << MenuAction::ServiceDate << F;
        QTest::newRow("LV fiscal daily report") << 10 << 116 << 0 << MenuAction::DailyReport << R;
        QTest::newRow("LV plain daily report") << 10 << 115 << 0 << MenuAction::DailyReport << F;
        QTest::newRow("BG Tolvi diagnostics") << 6 << 34 << 0 << MenuAction::PrintDiagInfo << D;
        QTest::newRow("PL diagnostics") << 4 << 151 << 0 << MenuAction::PrintDiagInfo << R;
        // Without the matching model the action is removed, while with it the action stays but is
        // disabled. The two states are not interchangeable here.
        QTest::newRow("GSM data without Tolvi") << 6 << 12 << 0 << MenuAction::GsmData << R;
        QTest::newRow("GSM data with Tolvi") << 6 << 34 << 0 << MenuAction::GsmData << D;
        QTest::newRow("GPRS, five-byte dates") << 6 << 9 << 0 << MenuAction::GprsSettings << F;
        QTest::newRow("GPRS, none selected") << 6 << -1 << 0 << MenuAction::GprsSettings << D;
        QTest::newRow("GPRS, Kenya variant 10") << 3 << 106 << 0 << MenuAction::GprsSettings << F;
        QTest::newRow("MK fuels, printer") << 7 << 123 << 0 << MenuAction::Fuels << F;
        QTest::newRow("MK fuels, Orbix") << 7 << 120 << 0 << MenuAction::Fuels << D;
        QTest::newRow("BG fuels") << 6 << 18 << 0 << MenuAction::Fuels << R;
        QTest::newRow("KZ geolocation") << 11 << -1 << 0 << MenuAction::Geolocation << F;
        QTest::newRow("help always removed") << 6 << -1 << 0 << MenuAction::Help << R;
        QTest::newRow("ET Ondrik journal fill") << 46 << -1 << 0 << MenuAction::FillEjt << F;
        QTest::newRow("KG journal read") << 34 << -1 << 0 << MenuAction::EjtRead2 << R;
        QTest::newRow("Tolvi journal read") << 6 << 34 << 0 << MenuAction::EjtRead2 << D;
        QTest::newRow("PL journal copies viewer")
            << 4 << 151 << 0 << MenuAction::EjtReadPL << int(ActionState::Enabled);
        // The same state as with a model selected, so for this country the action does not depend
        // on a selection.
        QTest::newRow("PL journal copies viewer, none selected")
            << 4 << -1 << 0 << MenuAction::EjtReadPL << int(ActionState::Enabled);
        QTest::newRow("BG journal copies viewer") << 6 << 14 << 0 << MenuAction::EjtReadPL << R;
        QTest::newRow("TZ receipt by customer") << 24 << -1 << 0 << MenuAction::ReceiptReportByCustomer << F;
    }
    void actions()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, row);
        QFETCH(int, firm);
        QFETCH(MenuAction, action);
        QFETCH(int, state);
        const Case c = forRow(country, row);
        DeviceContext in = c.inputs(firm);
        // Set explicitly so that the expected states do not rest on the flag's default;
        // menusAndDialogs() covers the true case.
        in.noSdCardModels = false;
        QCOMPARE(int(stateOf(actionDecisions(in), action)), state);
    }

    // The change of country is offered wherever the program can start; no
    // action is decided twice, so no later rule undoes an earlier one.
    void countrySettingsEverywhere()
    {
        // Walks the whole catalogue rather than a sample, so a newly added model is checked
        // without editing this test.
        for (const CEcrFirmPars &row : modelCatalogue()) {
            // Rows of the generic firm are left out of the promise that the country can be
            // changed.
            if (row.firm == genericFirm)
                continue;
            Case c;
            // Uses the row directly instead of forRow(), so the context keeps the row's own
            // country, and the row's own firm is passed below.
            c.first = row;
            // Each row is tried as first model only and as selected model too, because the rules
            // can take different branches for the two.
            for (bool selected : {false, true}) {
                c.selected = row;
                c.hasSelected = selected;
                const QList<ActionDecision> decisions = actionDecisions(c.inputs(row.firm));
                QCOMPARE(stateOf(decisions, MenuAction::CountrySettings), ActionState::Follows);
                QSet<MenuAction> decided;
                for (const ActionDecision &d : decisions) {
                    // A second decision for the same action would make the result depend on the
                    // order of the list. The model code in the message tells which row failed.
                    QVERIFY2(!decided.contains(d.action), qPrintable(row.modelCode));
                    decided.insert(d.action);
                }
            }
        }
    }

    void gprsByFeatureText_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("follows");
        // The match is case-sensitive, so lower-case text does not count.
        QTest::newRow("lower case") << "gprs" << false;
        // The blank before the word is part of the match: "modem" at the very start fails, while
        // "Bat modem SIM800C" below passes.
        QTest::newRow("modem without blank") << "modem SIM800C" << false;
        QTest::newRow("GPRS") << " GPRS" << true;
        QTest::newRow("WiFi") << " WiFi" << true;
        QTest::newRow("modem") << "Bat modem SIM800C" << true;
    }
    void gprsByFeatureText()
    {
        QFETCH(QString, info);
        QFETCH(bool, follows);
        Case c = forRow(Country::Bulgaria, 12);
        // Only the feature text of the selected row changes between data rows, so any difference
        // in the result comes from that text.
        c.selected.infoText = info;
        QCOMPARE(stateOf(actionDecisions(c.inputs()), MenuAction::GprsSettings) == ActionState::Follows, follows);
    }

    void menusAndDialogs()
    {
        QVERIFY(reportsMenuEnabled(forRow(Country::Bulgaria, -1).inputs()));
        QVERIFY(!reportsMenuEnabled(forRow(Country::Bulgaria, 34).inputs()));
        // The menu is decided apart from single actions: row 116 keeps the menu although
        // actions_data() expects DailyReport to be removed for it, and row 115 has the menu
        // disabled while DailyReport follows.
        QVERIFY(reportsMenuEnabled(forRow(Country::Latvia, 116).inputs()));
        QVERIFY(!reportsMenuEnabled(forRow(Country::Latvia, 115).inputs()));
        QVERIFY(actionDecisions(DeviceContext()).isEmpty());
        Case noSd = forRow(Country::Bulgaria, 12);
        DeviceContext in = noSd.inputs();
        // One flag on an otherwise ordinary context removes both actions checked below.
        in.noSdCardModels = true;
        QCOMPARE(stateOf(actionDecisions(in), MenuAction::ChangeSdCard), ActionState::Removed);
        QCOMPARE(stateOf(actionDecisions(in), MenuAction::ChangeOuterDisplay), ActionState::Removed);

        QVERIFY(printerDisplayAllowed(forRow(Country::Bulgaria, 18).inputs()));
        QVERIFY(!printerDisplayAllowed(forRow(Country::Bulgaria, 12).inputs()));
        // Without a selected model the answer is no, although another Bulgarian model in the first
        // line of this group gets a yes.
        QVERIFY(!printerDisplayAllowed(forRow(Country::Bulgaria, -1).inputs()));
        Case eur = forRow(Country::Bulgaria, 14);
        // Only the identification name changes; the same row with its catalogue name gets the
        // general reader two lines below.
        eur.selected.ident.firmver = "JW1200C ONL_EUR";
        QCOMPARE(journalReader(eur.inputs()), JournalReader::Bulgaria);
        QCOMPARE(journalReader(forRow(Country::Bulgaria, 14).inputs()), JournalReader::General);
        QCOMPARE(journalReader(forRow(Country::EthiopiaOndrik, -1).inputs()), JournalReader::Ethiopia);
    }

    void columns()
    {
        // Kazakhstan without a selected slot.
        const QList<ColumnChange> kz = neededColumns(forRow(Country::Kazakhstan, -1).inputs());
        for (int col : {13, 14})
            QCOMPARE(visibility(kz, DocTable::Articles, col), 1);
        for (int col : {2, 4, 7, 11, 17, 18, 19, 20, 21})
            QCOMPARE(visibility(kz, DocTable::Articles, col), 0);
        for (int col : {5, 10})
            QCOMPARE(visibility(kz, DocTable::Depts, col), 1);
        for (int col : {11, 15})
            QCOMPARE(visibility(kz, DocTable::Depts, col), 0);
        // The Marvesh models by their identification name.
        Case marvesh = forRow(Country::Kazakhstan, 98);
        // The "BE" after the name decides: with it article column 17 is shown, and without it, as
        // tried below, the column is hidden.
        marvesh.selected.ident.firmver = "SelvanM-2Pr. BE 1.0";
        const QList<ColumnChange> m = neededColumns(marvesh.inputs());
        QCOMPARE(visibility(m, DocTable::Articles, 17), 1);
        QCOMPARE(visibility(m, DocTable::Articles, 13), 0);
        marvesh.selected.ident.firmver = "SelvanM-2Pr. 1.0";
        QCOMPARE(visibility(neededColumns(marvesh.inputs()), DocTable::Articles, 17), 0);
        // An unlisted country takes the first row.
        const QList<ColumnChange> other = neededColumns(forRow(Country::Argentina, -1).inputs());
        QCOMPARE(visibility(other, DocTable::Payments, 3), 0);
        QCOMPARE(visibility(other, DocTable::Depts, 8), 1);
        // This row of rules has no entry for the column, which is different from hiding it: the
        // view keeps whatever state the column had.
        QCOMPARE(visibility(other, DocTable::BuyersTins, 3), -1);
        // Romania: currencies left alone without a slot; hidden for variant 9.
        QCOMPARE(visibility(neededColumns(forRow(Country::Romania, -1).inputs()), DocTable::Currencies, 2), -1);
        QCOMPARE(visibility(neededColumns(forRow(Country::Romania, 161).inputs()), DocTable::Currencies, 2), 0);
        // Same model twice; firm 2 hides article column 9 and firm 0 shows it.
        QCOMPARE(visibility(neededColumns(forRow(Country::Romania, 156).inputs(2)), DocTable::Articles, 9), 0);
        QCOMPARE(visibility(neededColumns(forRow(Country::Romania, 156).inputs(0)), DocTable::Articles, 9), 1);
        // Bulgaria: Selvan SA departments show price and payment type.
        QCOMPARE(visibility(neededColumns(forRow(Country::Bulgaria, 26).inputs()), DocTable::Depts, 16), 1);
        QCOMPARE(visibility(neededColumns(forRow(Country::Bulgaria, 12).inputs()), DocTable::Depts, 16), 0);
        QCOMPARE(visibility(neededColumns(forRow(Country::Bulgaria, 28).inputs()), DocTable::Opers, 10), 0);
        QCOMPARE(visibility(neededColumns(forRow(Country::Bulgaria, 34).inputs()), DocTable::Articles, 21), 1);

        QCOMPARE(QLatin1String(deptsLinkHeader(forRow(Country::Poland, -1).inputs())), QLatin1String("PLU Link"));
        // For this country the firm selects the header, so both values are checked.
        QCOMPARE(QLatin1String(deptsLinkHeader(forRow(Country::Ethiopia, -1).inputs(1))), QLatin1String("PLU Link"));
        QCOMPARE(QLatin1String(deptsLinkHeader(forRow(Country::Ethiopia, -1).inputs(0))), QLatin1String("Digits"));
    }

    void rows()
    {
        // Row counts come from the selected model, so without one there are no targets and callers
        // must test the optional before using it.
        QVERIFY(!rowTargets(forRow(Country::Bulgaria, -1).inputs()));
        Case ke = forRow(Country::Kenya, 106);
        // Limits are overwritten so that the expectations below do not depend on the catalogue's
        // own numbers.
        ke.selected.limits.taxescnt = 8;
        ke.selected.limits.firsttaxedit = 0;
        const std::optional<RowTargets> t = rowTargets(ke.inputs());
        QVERIFY(t);
        // The tax count follows the limit set above, here 8.
        QCOMPARE(t->taxes, 8);
        QCOMPARE(t->packings, 50);
        QCOMPARE(t->paymentEditColumn, 2);
        // The row index is zero-based: 0 and 2 get the group name, 3 already does not.
        QVERIFY(addedTaxRowName(ke.inputs(), 0).startsWith(QStringLiteral("Tax Group ")));
        QVERIFY(addedTaxRowName(ke.inputs(), 2).startsWith(QStringLiteral("Tax Group ")));
        QVERIFY(!addedTaxRowName(ke.inputs(), 3).startsWith(QStringLiteral("Tax Group")));
        // With the first editable tax at 1, row 0 lies before it and gets an empty name.
        ke.selected.limits.firsttaxedit = 1;
        QVERIFY(addedTaxRowName(ke.inputs(), 0).isEmpty());
        QCOMPARE(rowTargets(forRow(Country::Panama, 146).inputs())->paymentEditColumn, 1);
        Case ro = forRow(Country::Romania, 165);
        QVERIFY(addedTaxRowName(ro.inputs(), 1).startsWith(QStringLiteral("Commission Tax ")));
        // The display name chooses the wording: changing it on the same model turns the commission
        // name into the ordinary group name.
        ro.selected.displayNames = QStringLiteral("WQ40-HV 2");
        QVERIFY(addedTaxRowName(ro.inputs(), 1).startsWith(QStringLiteral("Tax Group ")));
    }

    void editorsAndWidths()
    {
        Case ru = forRow(Country::Bulgaria, -1);
        DeviceContext in = ru.inputs();
        // The language changes widths for the same table: entry 4 is 130 wide for index 8 and 85
        // for index 0. Entries are positions in the returned list, not column numbers.
        in.languageIndex = 8;
        const QList<ColumnWidth> depts = columnWidths(DocTable::Depts, in);
        QCOMPARE(depts.at(3).width, 120);
        QCOMPARE(depts.at(4).width, 130);
        in.languageIndex = 0;
        QCOMPARE(columnWidths(DocTable::Depts, in).at(4).width, 85);
        // Parameters' column 3: no editor in Moldova and Poland.
        QVERIFY(columnEditors(DocTable::Params, forRow(Country::Moldova, -1).inputs()).isEmpty());
        // The upper bound does not fit in 32 bits, so the editor's limits must stay 64-bit.
        QCOMPARE(columnEditors(DocTable::Params, forRow(Country::Bulgaria, -1).inputs()).first().high, 9999999999LL);
        // "Free Value" only in Poland.
        QVERIFY(columnEditors(DocTable::Taxes, forRow(Country::Poland, -1).inputs()).first().flag);
        QVERIFY(!columnEditors(DocTable::Taxes, forRow(Country::Bulgaria, -1).inputs()).first().flag);
        QCOMPARE(columnEditors(DocTable::Taxes, forRow(Country::Romania, -1).inputs()).first().kind,
                 EditorKind::Double);
        // Selvan SA departments: payment type even though variant 7 or 9 would take price type.
        Case sa = forRow(Country::Bulgaria, 26);
        sa.selected.variant = 7;
        QCOMPARE(columnEditors(DocTable::Depts, sa.inputs()).last().kind, EditorKind::TagPaymentType);
        // Kenyan article column 15.
        const QList<EditorSpec> ke = columnEditors(DocTable::Articles, forRow(Country::Kenya, -1).inputs());
        // Looks the editor up by its column, so adding editors for other columns does not disturb
        // the test. The end check must come before the pattern is read.
        const auto pattern = std::find_if(ke.begin(), ke.end(), [](const EditorSpec &e) { return e.column == 15; });
        QVERIFY(pattern != ke.end());
        // Empty text must match so that the cell can be cleared. A decimal number passes too,
        // while "12a" must fail, so the pattern has to cover the whole text and not just its
        // digits.
        QVERIFY(QRegularExpression(pattern->pattern).match(QString()).hasMatch());
        QVERIFY(QRegularExpression(pattern->pattern).match(QStringLiteral("12.5")).hasMatch());
        QVERIFY(!QRegularExpression(pattern->pattern).match(QStringLiteral("12a")).hasMatch());
        // Articles' column 11 width.
        const auto width11 = [](const DeviceContext &v) {
            for (const ColumnWidth &w : columnWidths(DocTable::Articles, v))
                if (w.column == 11)
                    return w.width;
            return -1;
        };
        QCOMPARE(width11(forRow(Country::Kazakhstan, -1).inputs()), 120);
        QCOMPARE(width11(forRow(Country::Romania, 161).inputs()), 110);
        QCOMPARE(width11(forRow(Country::Bulgaria, 12).inputs()), 280);
        QVERIFY(buyersResizeToContents(forRow(Country::Bulgaria, -1).inputs(0)));
        QVERIFY(!buyersResizeToContents(forRow(Country::Bulgaria, -1).inputs(2)));
    }

    void nameLimits()
    {
        // Without a selected model there is no name length to enforce, so no editors are returned.
        QVERIFY(nameLimitEditors(DocTable::Depts, forRow(Country::Bulgaria, -1).inputs()).isEmpty());
        Case kz = forRow(Country::Kazakhstan, 92);
        // The name length changes the number of editors: with 10 there are two, the last allowing
        // 80 characters; with 32 a third appears for column 2, limited to 32.
        kz.selected.limits.namelen = 10;
        QList<EditorSpec> a = nameLimitEditors(DocTable::Articles, kz.inputs());
        QCOMPARE(a.size(), 2);
        QCOMPARE(a.last().maxLength, 80);
        kz.selected.limits.namelen = 32;
        a = nameLimitEditors(DocTable::Articles, kz.inputs());
        QCOMPARE(a.size(), 3);
        QCOMPARE(a.at(2).column, 2);
        QCOMPARE(a.at(2).maxLength, 32);
        QCOMPARE(nameLimitEditors(DocTable::Articles, forRow(Country::Poland, 151).inputs()).first().kind,
                 EditorKind::Packing);
        const QList<EditorSpec> parking =
            nameLimitEditors(DocTable::ParkingInfo, forRow(Country::Bulgaria, 8).inputs());
        QCOMPARE(parking.last().low, 1);
        QCOMPARE(parking.last().high, 1440);

        // Bulgarian "_EUR": the first two footer rows take 4 characters less.
        Case eur = forRow(Country::Bulgaria, 14);
        // With a print line of 32 the two shortened rows allow 32 - 4 = 28 characters.
        eur.selected.limits.prnline = 32;
        eur.selected.ident.firmver = "JW1200C ONL_EUR";
        const QList<EditorSpec> lines = nameLimitEditors(DocTable::Lines, eur.inputs());
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1).maxLength, 28);
        QVERIFY(lines.at(1).row >= 0);
        // The two shortened rows must be neighbours, so the second row is checked relative to the
        // first instead of against a fixed number.
        QCOMPARE(lines.at(2).row, lines.at(1).row + 1);
        // Five line breaks mean a tip of six lines. Without "_EUR" in the name there is no tip, as
        // checked below.
        QCOMPARE(linesToolTip(eur.inputs())->count(QLatin1Char('\n')), 5);
        eur.selected.ident.firmver = "JW1200C ONL";
        // Without the suffix the second entry clears the row's editor instead of limiting it,
        // which matters when the user switches between models.
        QCOMPARE(nameLimitEditors(DocTable::Lines, eur.inputs()).at(1).kind, EditorKind::ClearRow);
        QVERIFY(!linesToolTip(eur.inputs()));
        QVERIFY(nameLimitEditors(DocTable::BuyersTins, forRow(Country::Bulgaria, 12).inputs()).isEmpty());
    }

    void slotButtons()
    {
        // Five and six are the two sides of the limit, so moving it by one in either direction
        // breaks one of these checks.
        QVERIFY(slotButtonsMode(5));
        QVERIFY(!slotButtonsMode(6));
        // The limit for the second argument depends on the first: with 0 it holds at 2 and fails
        // at 3, while with 1 it still holds at 5.
        QVERIFY(slotTextUnderIcon(0, 2));
        QVERIFY(!slotTextUnderIcon(0, 3));
        QVERIFY(slotTextUnderIcon(1, 5));
        QVERIFY(slotTextUnderIcon(2, 4));
        CEcrFirmPars model = modelCatalogue().at(12);
        QCOMPARE(slotPicture(model, true), QStringLiteral(":/devices/register_connected.svg"));
        // A model without a code has no picture, and the result is an empty string rather than a
        // path to a missing file.
        model.modelCode.clear();
        QVERIFY(slotPicture(model, false).isEmpty());
    }

    void taxLetterCounts_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("taxes");
        QTest::addColumn<int>("letters");
        // The letter count is not simply the tax count: 4 taxes give 2 letters here but 8 in the
        // next row.
        QTest::newRow("Kenya 4") << 3 << 4 << 2;
        QTest::newRow("Macedonia 4") << 7 << 4 << 8;
        QTest::newRow("Sudan 2") << 33 << 2 << 0;
        QTest::newRow("Bulgaria 8") << 6 << 8 << 8;
    }
    void taxLetterCounts()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, taxes);
        QFETCH(int, letters);
        Case c = forRow(country, -1);
        // Set on the first model because no row is selected, so this also shows that the letters
        // are taken from the first model's limits in that situation.
        c.first.limits.taxescnt = taxes;
        QCOMPARE(taxLetters(c.inputs()).size(), letters);
        // These two checks do not use the fetched data and simply repeat for each data row.
        QVERIFY(articlesTaxEditor(forRow(Country::Bulgaria, -1).inputs()));
        QVERIFY(!articlesTaxEditor(forRow(Country::Kazakhstan, -1).inputs()));
    }
};

// Starts only a core application, without windows, so the rules tested here must not need a widget
// or a display. The generated moc file is included below because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(TestViewRules)
#include "tst_viewrules.moc"
