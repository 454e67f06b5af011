#include "app/device/viewrules.h"

#include "app/shellstate.h"
#include "catalogue/countries.h"
#include "catalogue/countryrules.h"
#include "catalogue/devicecodec.h"
#include "catalogue/deviceslot.h"
#include "catalogue/ecrfirmpars.h"

#include <QCoreApplication>
#include <algorithm>

using doc::DocTable;

namespace {

bool among(int value, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

QString trMain(const char *text) { return QCoreApplication::translate("MainWindow", text); }

} // namespace

bool ViewInputs::variant(int v) const { return selected && selected->variant == v; }
bool ViewInputs::family(int f) const { return selected && selected->modelType == f; }
bool ViewInputs::named(const char *text) const
{
    return selected && selected->modelName().contains(QLatin1String(text));
}
bool ViewInputs::nameIs(const char *text) const
{
    return selected && selected->modelName() == QLatin1String(text);
}
bool ViewInputs::countryIn(std::initializer_list<int> list) const { return among(country, list); }

ViewInputs ViewInputs::fromSlots()
{
    ViewInputs in;
    in.country = firstSlotCountry();
    in.firm = currentFirm;
    in.currentCountry = ::currentCountry;
    in.languageIndex = ::languageIndex;
    in.noSdCardModels = noSpecialTypeSlot;
    if (const CDeviceSlot *f = firstDeviceSlot())
        in.first = &f->model;
    if (const CDeviceSlot *s = selectedDeviceSlot())
        in.selected = &s->model;
    return in;
}

// ---- Device slot buttons ----

bool slotTextUnderIcon(int firm, int slotCount)
{
    return (firm == 0 && slotCount <= 2) || firm == 1 || firm == 2;
}

QString slotPicture(const CEcrFirmPars &model, bool connected)
{
    return connected ? model.connectedIconPath() : model.iconPath();
}

// ---- Actions ----

QList<ActionDecision> actionDecisions(const ViewInputs &in)
{
    QList<ActionDecision> out;
    if (!in.hasSlots())
        return out;
    using S = ActionState;
    const auto add = [&](const char *action, const char *menu, S state) {
        out.append({QLatin1String(action), QLatin1String(menu), state});
    };
    const auto followsUnless = [](bool removed) { return removed ? S::Removed : S::Follows; };
    const auto followsIf = [](bool follows) { return follows ? S::Follows : S::Removed; };
    const int c = in.country;
    const bool tolvi = in.variant(13);
    const bool latviaFiscal = c == 10 && in.variant(7);
    const bool wq40 = c == 9 && in.nameIs("WQ40-HV");

    const S newOpen = in.currentCountry < 0 ? S::Enabled : S::Follows;
    add("actionNew", "menuFile", newOpen);
    add("actionOpen", "menuFile", newOpen);
    add("actionSave", "menuFile", S::Follows);
    add("actionSaveAs", "menuFile", S::Follows);
    add("actionImport_GPRS_Parameters", "menuFile", S::Removed);
    add("actionExport_GPRS_Parameters", "menuFile", S::Removed);
    const S articles = c == 32 && in.firm != 8 ? S::Disabled : S::Follows;
    add("actionImport", "menuFile", articles);
    add("actionExport", "menuFile", articles);
    const S buyers = followsIf(in.countryIn({6, 10, 20, 24, 31, 41, 45, 46}));
    add("actionImport_Buyers", "menuFile", buyers);
    add("actionExport_Buyers", "menuFile", buyers);
    for (const char *a : {"actionNewRow", "actionReadSel", "actionProgSel", "actionReadTbl", "actionProgTbl",
                          "actionReadAll", "actionProgAll", "actionDelSel"})
        add(a, "menuDocument", S::Follows);
    add("actionDailyReport", "menuReports", followsUnless(in.countryIn({4, 14, 31, 32}) || latviaFiscal));
    add("actionPeriodicReport", "menuReports",
        followsUnless(in.countryIn({4, 6, 7, 9, 11, 14, 24, 25, 31, 32, 33, 34, 36, 38, 39, 40}) || latviaFiscal));
    add("actionArticlesReport", "menuReports", followsUnless(in.countryIn({4, 31, 32}) || wq40));
    add("actionReceiptReportByCustomer", "menuReports", followsIf(c == 24));
    add("actionDeptsReport", "menuReports", followsUnless(in.countryIn({4, 31, 32}) || wq40 || latviaFiscal));
    add("actionOpersReport", "menuReports", followsUnless(in.countryIn({4, 31, 32}) || latviaFiscal));
    add("actionFmReports", "menuReports", followsUnless(in.countryIn({25, 31, 32}) || latviaFiscal));
    add("actionEjtFreeLines", "menuReports", followsIf(in.countryIn({6, 8, 20, 24, 41, 46})));
    add("actionDeviceStatus", "menuOther", S::Follows);
    add("actionRestartWithAdminRigths", "menuSettings", S::Removed);
    add("actionPrintDiagInfo", "menuOther",
        in.countryIn({4, 10, 14, 31, 32, 45}) ? S::Removed : tolvi ? S::Disabled : S::Follows);
    add("actionPrintCurrentTaxRates", "menuOther",
        in.countryIn({0, 4, 10, 14, 31, 32, 45}) ? S::Removed : tolvi ? S::Disabled : S::Follows);
    add("actionGet_Day_Info", "menuOther", c == 32 ? S::Removed : tolvi ? S::Disabled : S::Follows);
    add("actionGet_Firmware_Info", "menuOther", c != 6 ? S::Removed : in.variant(1) ? S::Follows : S::Disabled);
    const bool eur = in.selected && in.selected->ident.firmver.contains("_EUR");
    add("actionEuroAdoption", "menuOther",
        c != 6 ? S::Removed : (tolvi || (in.variant(1) && eur)) ? S::Follows : S::Disabled);
    add("actionGetDateTime", "menuOther", S::Follows);
    add("actionServiceDate", "menuOther", followsIf(c == 11 || (c == 9 && !in.nameIs("WQ40-HV"))));
    add("actionURL_address", "menuOther", followsIf(c == 11));
    add("actionLoadImage", "menuOther",
        in.countryIn({7, 33, 34, 36, 38, 39, 44}) ? S::Removed : tolvi ? S::Disabled : S::Follows);
    add("actionLoadImageDisplay", "menuOther",
        in.countryIn({3, 10, 11, 12, 14, 16, 24, 25, 31, 34, 35, 38, 41, 42, 44}) ? S::Removed
        : in.printer()                                                             ? S::Follows
                                                                                   : S::Disabled);
    if (tolvi) {
        add("actionEjtRead2", "menuOther", S::Disabled);
        add("actionFmRead", "menuOther", S::Disabled);
    } else {
        add("actionEjtRead2", "menuOther", followsUnless(in.countryIn({32, 34})));
        add("actionFmRead", "menuOther", followsIf(in.countryIn({3, 4, 6, 7, 9, 11, 12, 20, 24, 33, 41, 46})));
    }
    S gprs = S::Disabled;
    if (in.selected && !tolvi) {
        const QString &info = in.selected->infoText;
        if (in.selected->fiveByteDates == 1 || in.family(11) || info.contains(QLatin1String("GPRS"))
            || info.contains(QLatin1String("WiFi")) || info.contains(QLatin1String(" modem SIM800C"))
            || in.variant(10) || in.variant(11))
            gprs = S::Follows;
    }
    add("actionGprs_Settings", "menuOther", gprs);
    add("actionGeolocation", "menuOther", followsIf(c == 11));
    add("actionServerProxySettings", "menuSettings", followsIf(c == 11));
    add("actionBarcode_Scanner_Settings", "menuOther",
        (!in.selected || in.selected->fiveByteDates == 1 || in.family(11) || tolvi || c == 7) ? S::Disabled
                                                                                              : S::Follows);
    add("actionGSM_Data", "menuOther", tolvi ? S::Disabled : S::Removed);
    add("actionFuels", "menuOther", c != 7 ? S::Removed : in.printer() ? S::Follows : S::Disabled);
    const bool sdFamily = in.family(2) || in.family(3) || in.family(11) || in.family(15);
    add("actionChange_Sd_Card", "menuOther", in.noSdCardModels ? S::Removed : sdFamily ? S::Follows : S::Disabled);
    add("actionChange_Outer_Display", "menuOther",
        (in.noSdCardModels || !in.countryIn({6, 8, 9})) ? S::Removed : in.printer() ? S::Follows : S::Disabled);
    add("actionAnnual_Service", "menuOther", followsIf(in.countryIn({20, 41, 46})));
    add("actionFill_EJT", "menuOther", followsIf(in.countryIn({20, 25, 41, 46})));
    add("actionSpecialQrCode", "menuOther",
        c != 6 ? S::Removed
        : (in.variant(1) && !in.family(4) && !in.family(6) && !in.family(9) && !in.family(11)) ? S::Follows
                                                                                                 : S::Disabled);
    // The way to the devices of the other countries: every country and edition.
    add("actionCountrySettings", "menuSettings", S::Follows);
    add("actionSales_Demo", "menuOther", S::Removed);
    add("actionKTest_Commands", "menuOther", S::Follows);
    add("actionTestCmd", "menuOther", S::Follows);
    add("actionSend_Manual_Transfer", "menuOther",
        tolvi ? S::Disabled : followsIf(in.countryIn({6, 7, 8, 20, 33, 34, 38, 39, 40, 46})));
    add("actionVerify_Device_s_Firmware", "menuOther", c != 6 ? S::Removed : in.variant(1) ? S::Follows : S::Disabled);
    add("actionHelp", "menuHelp", S::Removed);
    return out;
}

bool reportsMenuEnabled(const ViewInputs &in)
{
    if (in.variant(13) || in.countryIn({14, 31, 32}))
        return false;
    return !(in.country == 10 && !in.variant(7));
}

bool printerDisplayAllowed(const ViewInputs &in) { return in.printer(); }

JournalReader journalReader(const ViewInputs &in)
{
    if (in.country == 46)
        return JournalReader::Ethiopia;
    if (in.country == 6 && in.variant(1) && in.selected->ident.firmver.contains("_EUR"))
        return JournalReader::Bulgaria;
    return JournalReader::General;
}

const QList<OneCommand> &oneCommandDialogs()
{
    static const QList<OneCommand> commands = {
        {"printDiagInfo", 71, QByteArray(), QT_TRANSLATE_NOOP("MainWindow", "Print Diagnostic Info"), QString()},
        {"actionPrintCurrentTaxRates", 176, QByteArray(), QT_TRANSLATE_NOOP("MainWindow", "Print Current Tax Rates"),
         QString()},
        {"on_actionSend_Manual_Transfer_triggered", 173, "1853",
         QT_TRANSLATE_NOOP("MainWindow", "Send Manual Transfer"), QString()},
        {"on_actionVerify_Device_s_Firmware_triggered", 173, "110",
         QT_TRANSLATE_NOOP("MainWindow", "Verify Device's Parameters/Blue Tooth"), QStringLiteral("OK")},
        {"on_buttonResetPasswords_clicked", 229, QByteArray(), QT_TRANSLATE_NOOP("MainWindow", "Reset Passwords"),
         QStringLiteral("OK")},
    };
    return commands;
}

// ---- Tabs ----

QList<TabSpec> tabRow(const ViewInputs &in)
{
    QList<TabSpec> out;
    if (!in.hasSlots())
        return out;
    const bool alt = in.firm == 1;
    const auto icon = [alt](const char *firmOne, const char *other) {
        return QStringLiteral(":images/images/") + QLatin1String(alt ? firmOne : other);
    };
    const auto img = [](const char *name) { return QStringLiteral(":images/images/") + QLatin1String(name); };
    const TabSpec params{DocTable::Params, "System Params", false, icon("configure.png", "system_param_32.png")};
    const TabSpec depts{DocTable::Depts, "Departments", false, icon("department_32_alt.png", "department_32.png")};
    const TabSpec articles{DocTable::Articles, "PLU Codes", false, icon("repart.png", "PLUs_32.png")};
    const TabSpec opers{DocTable::Opers, "Operators", false, icon("edit_user.png", "operators_32.png")};
    const TabSpec lines{DocTable::Lines, "Logo Lines", false, img("header.png")};
    TabSpec taxes{DocTable::Taxes, "Tax Groups", false, img("taxes.png")};
    const TabSpec payments{DocTable::Payments, "Payments", false, img("payments.png")};
    const TabSpec buyers{DocTable::BuyersTins, "Clients", false, icon("edit_group.png", "clients_32.png")};

    const int c = in.country;
    if (in.countryIn({34, 38, 39}))
        return {params, depts, articles, opers, lines, payments};
    if (c == 32 && in.firm == 8)
        return {params, depts, articles, opers, lines, taxes, payments, buyers};
    if (c == 32)
        return {params, lines, taxes, payments};

    const bool v12 = in.variant(12);
    const bool v13 = in.variant(13);
    const bool bg = c == 6;
    const bool wq40 = c == 9 && in.nameIs("WQ40-HV");
    const bool selvanSa = bg && in.named("Selvan SA");

    if (!(bg && v13))
        out << params;
    if (!(bg && (v12 || v13)) && c != 4 && !wq40)
        out << depts;
    if (!(bg && (v12 || v13)) && !wq40)
        out << articles;
    if (!(v12 || v13))
        out << opers;
    if (!(bg && v12))
        out << lines;
    if (!(bg && (v12 || v13))) {
        if (wq40) {
            taxes.caption = "Commission Taxes";
            taxes.icon.clear();
        }
        out << taxes;
    }
    if (!(bg && (v12 || v13)) && !in.countryIn({3, 9, 11, 12, 24}) && !(c == 25 && in.family(13)))
        out << payments;
    if (c == 4)
        out << TabSpec{DocTable::Packings, "Packings", false, QString()};
    bool withBuyers = false;
    if (bg)
        withBuyers = !(in.family(15) || in.family(3) || in.family(2) || in.named("Selvan SA") || v12 || v13);
    else if (in.countryIn({10, 20, 24, 31, 41, 45, 46}))   // Tanzania keeps its clients too
        withBuyers = true;
    else if (c == 3)
        withBuyers = !in.selected || in.variant(11);
    else if (c == 9)
        withBuyers = !wq40;
    if (withBuyers)
        out << buyers;
    const bool texts = in.countryIn({11, 16}) || (bg && !(v12 || v13)) || (c == 9 && !wq40);
    if (texts)
        out << TabSpec{DocTable::Texts, "Comment Lines", false, img("header.png")};
    const bool measures = (c == 11 && (in.variant(2) || in.variant(6) || in.variant(3) || in.variant(4)))
                          || (c == 10 && in.variant(7)) || (c == 9 && !wq40);
    if (measures)
        out << TabSpec{DocTable::Measures, "Measuring Units", false, img("measures.png")};
    if (c == 9 && in.variant(8))
        out << TabSpec{DocTable::AdditionalTaxes, "Additional Taxes", false, QString()};
    if (c == 9 && (wq40 || in.variant(9)))
        out << TabSpec{DocTable::Currencies, "Currencies", false, QString()};
    if (selvanSa) {
        out << TabSpec{DocTable::Routes, "Routes", true, img("route.png")}
            << TabSpec{DocTable::Stations, "Stations", true, img("bus-stop.png")}
            << TabSpec{DocTable::Discounts, "Discounts", true, img("discounts.png")}
            << TabSpec{DocTable::RoutePrices, "Route Prices", true, img("bus-ticket.png")};
    }
    if (bg && (in.family(13) || (in.family(0) && in.variant(1))))
        out << TabSpec{DocTable::ParkingInfo, "Parking Info", true, img("parking-meter.png")};
    return out;
}

TableWiring tableWiring(DocTable table, const ViewInputs &in)
{
    TableWiring w;
    switch (table) {
    case DocTable::Params: case DocTable::Depts: case DocTable::Opers: case DocTable::Payments:
    case DocTable::Packings: case DocTable::Texts: case DocTable::Measures: case DocTable::AdditionalTaxes:
        w.newRowDisabled = true;
        break;
    case DocTable::Lines:
        w.newRowDisabled = true;
        w.readSelDisabled = w.progSelDisabled = in.countryIn({3, 16});
        break;
    case DocTable::Taxes:
        w.newRowDisabled = w.readSelDisabled = w.progSelDisabled = true;
        break;
    case DocTable::Articles:
        w.newRowConnected = true;
        w.custom = {{1, "delSel()"}, {2, "changePriceSel()"}, {5, "changeArticleImageSel()"}};
        break;
    case DocTable::BuyersTins:
        w.newRowConnected = true;
        w.custom = {{1, "delSel()"}};
        break;
    case DocTable::Currencies:
        if (!in.variant(9)) {
            w.newRowConnected = true;
            w.custom = {{1, "delSel()"}, {6, "initCurrencies()"}};
        }
        break;
    case DocTable::Routes:
        w.newRowConnected = true;
        w.custom = {{1, "delSel()"}, {3, "delRoutes()"}};
        break;
    case DocTable::Stations:
        w.newRowConnected = true;
        w.custom = {{1, "delSel()"}, {4, "delStations()"}};
        break;
    default:
        break;
    }
    return w;
}

bool operatorPasswordsShown(const ViewInputs &in) { return in.countryIn({4, 9}); }
bool checkBarcodesShown(const ViewInputs &in) { return in.countryIn({6, 11}); }

// ---- Columns ----

namespace {

// "h2,4 s7-9": hide columns 2 and 4, show 7 to 9; "-" leaves the table alone.
void addColumnChanges(QList<ColumnChange> &out, DocTable table, const char *columns)
{
    const QString text = QLatin1String(columns);
    bool shown = false;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString list = word;
        if (word.startsWith(QLatin1Char('h')) || word.startsWith(QLatin1Char('s'))) {
            shown = word.startsWith(QLatin1Char('s'));
            list = word.mid(1);
        }
        for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList ends = part.split(QLatin1Char('-'));
            if (ends.isEmpty() || ends.first().isEmpty())
                continue;
            const int low = ends.first().toInt();
            const int high = ends.size() > 1 ? ends.at(1).toInt() : low;
            for (int col = low; col <= high; ++col)
                out.append({table, col, shown});
        }
    }
}

struct CountryColumns
{
    std::initializer_list<int> countries;
    const char *params, *depts, *articles, *opers, *payments, *buyers;
};

// Country rules, part one; the first row serves every country not listed.
const CountryColumns countryColumns[] = {
    {{}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9,15-20", "h4-12", "h3", "-"},
    {{2}, "h2,4", "h11-16 s4,7-10", "h2,4,7,9,17-20 s15,16", "h4-12", "h2,3", "-"},
    {{3}, "h2,4", "h2,9-12,15,16 s4,7,8,13,14", "h2,4,7,9-11,16-20 s12,15", "h4-12", "h3", "h2-6"},
    {{4}, "h2,4", "-", "h2,4,7,10,11,15-20 s9", "h4,11,12", "h2,3", "-"},
    {{6}, "h2", "h9-15 s4,7,8", "h2,4,7,9-11,15-20", "h4", "-", "-"},
    {{7}, "h2,4", "h4,11-16 s7-10", "h2,4,7,9-11,17-20 s15,16", "h4-12", "h2,3", "-"},
    {{8, 33, 34}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h3", "-"},
    {{9}, "h2,4", "h7-10,12-14", "h2,4,7,10,13-20", "h4,10-12", "h2,3", "h3-6"},
    {{10}, "h2,4", "h7-14", "h2,4,7,9-11,15-20", "h4,10-12", "h2,3", "h3-6"},
    {{11}, "h2", "h2,4,16", "h9,15,16", "h4-12", "h2,3", "-"},
    {{12, 38, 39}, "h2,4", "h2,9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h3", "-"},
    {{14}, "h2,4", "h4,9-16 s7,8", "h2,4,7,9-11,15-20", "h4-12", "h2", "h2-6"},
    {{16}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4,10-12", "h3", "h3-6"},
    {{20, 41}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h3", "h4-6"},
    {{24}, "-", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h2,3", "h4-6"},
    {{25, 44}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h2,3", "-"},
    {{31}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "-", "h2,3", "h6"},
    {{32}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h2,3", "h3-6"},
    {{36}, "h2,4", "h2,5-16 s4", "h2,4,7,9-11,13-20", "h4-12", "h2,3", "-"},
    {{40}, "h2,4", "h7-16 s4", "h2,4,7,9-11,15-20", "h4-12", "h3", "-"},
    {{45}, "h2,4", "h7-16 s4", "h2,4,7,9-11,15-20", "h4-12", "h2,3", "h3-6"},
};

void showIf(QList<ColumnChange> &out, DocTable table, std::initializer_list<int> columns, bool shown)
{
    for (int col : columns)
        out.append({table, col, shown});
}

} // namespace

QList<ColumnChange> neededColumns(const ViewInputs &in)
{
    QList<ColumnChange> out;
    if (!in.hasSlots())
        return out;
    const CountryColumns *row = &countryColumns[0];
    for (const CountryColumns &r : countryColumns)
        if (among(in.country, r.countries))
            row = &r;
    addColumnChanges(out, DocTable::Params, row->params);
    addColumnChanges(out, DocTable::Depts, row->depts);
    addColumnChanges(out, DocTable::Articles, row->articles);
    addColumnChanges(out, DocTable::Opers, row->opers);
    addColumnChanges(out, DocTable::Payments, row->payments);
    addColumnChanges(out, DocTable::BuyersTins, row->buyers);

    switch (in.country) {
    case 6:
        showIf(out, DocTable::Depts, {2, 16}, in.named("Selvan SA"));
        showIf(out, DocTable::Opers, {10, 11, 12}, !in.family(11));
        // "_EUR" devices too: their last payment row is read-only anyway.
        showIf(out, DocTable::Payments, {2}, false);
        break;
    case 9:
        showIf(out, DocTable::Articles, {9}, in.firm == 1 || (in.firm == 0 && in.variant(8)));
        showIf(out, DocTable::Articles, {11}, in.variant(8) || in.variant(9));
        showIf(out, DocTable::Depts, {2, 11, 16}, in.variant(9));
        showIf(out, DocTable::Depts, {4}, !in.variant(9));
        if (in.selected)
            showIf(out, DocTable::Currencies, {0, 2, 4, 6}, !in.variant(9));
        break;
    case 10:
        showIf(out, DocTable::Depts, {15, 16}, in.variant(7));
        showIf(out, DocTable::Opers, {5, 6, 7, 8, 9}, in.variant(7));
        showIf(out, DocTable::Depts, {4}, !in.variant(7));
        break;
    case 11: {
        const QString id = in.selected ? in.selected->idFieldUpper() : QString();
        const bool marvesh = id.contains(QLatin1String("SELVANM")) && id.contains(QLatin1String("BE"));
        showIf(out, DocTable::Articles, {2, 7}, in.variant(3) || in.variant(4));
        showIf(out, DocTable::Articles, {4}, in.variant(4) || in.variant(5) || in.variant(6));
        const bool measures = in.variant(2) || in.variant(3) || in.variant(4) || in.variant(6);
        showIf(out, DocTable::Articles, {11}, measures);
        showIf(out, DocTable::Depts, {15}, measures);
        showIf(out, DocTable::Articles, {17, 18, 19, 20}, marvesh);
        showIf(out, DocTable::Depts, {11, 12, 13, 14}, marvesh);
        showIf(out, DocTable::Articles, {13, 14}, !marvesh);
        showIf(out, DocTable::Depts, {5, 6, 7, 8, 9, 10}, !marvesh);
        break;
    }
    case 14:
        if (in.firm != 3)
            showIf(out, DocTable::Payments, {3}, false);
        break;
    default:
        break;
    }

    showIf(out, DocTable::Articles, {21}, in.variant(13));
    showIf(out, DocTable::Articles, {22, 23}, false);
    showIf(out, DocTable::BuyersTins, {7}, false);
    showIf(out, DocTable::Currencies, {7}, false);
    showIf(out, DocTable::Routes, {1, 22}, false);
    showIf(out, DocTable::Stations, {2}, false);
    return out;
}

const char *deptsLinkHeader(const ViewInputs &in)
{
    if (in.countryIn({4, 14, 16, 17, 18, 24, 27, 33, 41}) || (in.country == 20 && in.firm == 1))
        return QT_TRANSLATE_NOOP("MainWindow", "PLU Link");
    return QT_TRANSLATE_NOOP("MainWindow", "Digits");
}

// ---- Rows ----

std::optional<RowTargets> rowTargets(const ViewInputs &in)
{
    if (!in.selected)
        return std::nullopt;
    const CEcrLimits &l = in.selected->limits;
    RowTargets t;
    t.opers = l.operscnt;
    t.lines = headerLineCount() + footerLineCount();
    t.taxes = l.taxescnt;
    t.payments = l.paymscnt;
    t.packings = 50;
    t.paymentEditColumn = in.selected->country == 32 ? 1 : 2;
    t.firstEditablePaymentRow = firstEditablePaymentRow();
    return t;
}

QString addedTaxRowName(const ViewInputs &in, int row)
{
    if (!in.selected || (row == 0 && in.selected->limits.firsttaxedit != 0))
        return QString();
    const QString label = taxGroupLabel(*in.selected, row, true);
    if (in.country == 3 && row > 2)
        return label;
    const bool commission = in.country == 9 && in.nameIs("WQ40-HV");
    return trMain(commission ? "Commission Tax" : "Tax Group") + QLatin1Char(' ') + label;
}

// ---- Widths and cell editors ----

bool EditorSpec::operator==(const EditorSpec &o) const
{
    return table == o.table && column == o.column && row == o.row && kind == o.kind && low == o.low
           && high == o.high && decimals == o.decimals && maxLength == o.maxLength && pattern == o.pattern
           && flag == o.flag;
}

namespace {

void widths(QList<ColumnWidth> &out, int low, int high, int width)
{
    for (int c = low; c <= high; ++c)
        out.append({c, width});
}

EditorSpec editor(DocTable t, int column, EditorKind kind, qint64 low = 0, qint64 high = 0)
{
    EditorSpec e;
    e.table = t;
    e.column = column;
    e.kind = kind;
    e.low = low;
    e.high = high;
    return e;
}
EditorSpec decimalEditor(DocTable t, int column, int decimals)
{
    EditorSpec e = editor(t, column, EditorKind::Double);
    e.decimals = decimals;
    return e;
}
EditorSpec textEditor(DocTable t, int column, int maxLength, const QString &pattern = QString())
{
    EditorSpec e = editor(t, column, EditorKind::String);
    e.maxLength = maxLength;
    e.pattern = pattern;
    return e;
}

} // namespace

QList<ColumnWidth> columnWidths(DocTable table, const ViewInputs &in)
{
    QList<ColumnWidth> w;
    const bool russian = in.languageIndex == 8;
    const int c = in.country;
    switch (table) {
    case DocTable::Params:
        w = {{0, 50}, {1, 360}, {2, 240}, {3, 200}, {4, 360}};
        break;
    case DocTable::Depts:
        w = {{0, 50}, {1, 180}, {2, 80}, {3, russian ? 120 : 100}, {4, russian ? 130 : 85}, {5, 130}, {6, 130}};
        widths(w, 7, 14, 110);
        w << ColumnWidth{15, 120} << ColumnWidth{16, 110};
        break;
    case DocTable::Articles:
        w = {{0, 50}, {1, 180}};
        if (c == 11)
            w << ColumnWidth{2, 180};
        w << ColumnWidth{3, russian ? 120 : 80} << ColumnWidth{4, russian ? 120 : 80}
          << ColumnWidth{5, russian ? 120 : 100} << ColumnWidth{6, 110};
        if (c == 11)
            w << ColumnWidth{7, 110};
        w << ColumnWidth{8, c == 4 ? 100 : 110} << ColumnWidth{9, c == 4 ? 130 : 70} << ColumnWidth{10, 70}
          << ColumnWidth{11, c == 11 ? 120 : in.variant(9) ? 110 : 280} << ColumnWidth{12, 140}
          << ColumnWidth{13, 130} << ColumnWidth{14, 130};
        widths(w, 15, 20, 110);
        w << ColumnWidth{23, 0};
        break;
    case DocTable::Opers:
        w = {{0, 50}, {1, 200}, {2, 130}, {3, 130}};
        widths(w, 4, 9, 110);
        w << ColumnWidth{10, 150} << ColumnWidth{11, 150} << ColumnWidth{12, 200};
        break;
    case DocTable::Lines: w = {{0, 150}, {1, 300}}; break;
    case DocTable::Taxes: w = {{0, 150}, {1, 150}}; break;
    case DocTable::Payments: w = {{0, 50}, {1, 150}, {2, 160}, {3, c == 6 ? 200 : 120}}; break;
    case DocTable::Packings:
        w = {{0, 50}, {1, 80}};
        widths(w, 2, 5, 110);
        break;
    case DocTable::BuyersTins:
        w = {{0, c == 6 ? 100 : 200}, {1, c == 6 ? 140 : 200}};
        widths(w, 2, 6, 200);
        w << ColumnWidth{7, 0};
        break;
    case DocTable::Texts: w = {{0, 50}, {1, 250}}; break;
    case DocTable::Measures: w = {{0, 50}, {1, 200}, {2, c == 11 ? 80 : 200}}; break;
    case DocTable::AdditionalTaxes: w = {{0, 50}, {1, 250}}; break;
    case DocTable::Currencies:
        w = {{0, 50}, {1, 250}, {2, 100}, {3, 100}, {4, 100}, {5, 150}, {6, 150}, {7, 0}};
        break;
    case DocTable::Routes:
        w = {{0, 50}, {1, 50}};
        widths(w, 2, 21, 140);
        break;
    case DocTable::Stations: w = {{0, 50}, {1, 500}, {2, 0}}; break;
    case DocTable::Discounts: w = {{0, 50}, {1, 400}, {2, 120}}; break;
    case DocTable::RoutePrices: w = {{0, 120}, {1, 320}, {2, 320}, {3, 100}}; break;
    case DocTable::ParkingInfo: w = {{0, 50}, {1, 220}, {2, 100}, {3, 100}, {4, 80}}; break;
    case DocTable::GprsParameters: break;
    }
    return w;
}

QList<EditorSpec> columnEditors(DocTable t, const ViewInputs &in)
{
    QList<EditorSpec> e;
    const int c = in.country;
    using K = EditorKind;
    switch (t) {
    case DocTable::Params:
        if (c != 12 && c != 4)
            e << editor(t, 3, K::LongLong, 0, 9999999999LL);
        break;
    case DocTable::Depts:
        e << decimalEditor(t, 2, 3) << editor(t, 4, K::Int, 0, 0);
        if (c == 9 || (c == 10 && in.variant(7)))
            e << editor(t, 15, K::TagMeasure);
        if (in.named("Selvan SA"))
            e << editor(t, 16, K::TagPaymentType);
        else if (in.variant(7) || in.variant(9))
            e << editor(t, 16, K::TagPriceType);
        break;
    case DocTable::Articles:
        e << editor(t, 0, K::Int, 1, 100000) << decimalEditor(t, 3, 3) << decimalEditor(t, 4, 3)
          << editor(t, 6, K::Digit) << editor(t, 7, K::Digit);
        if (c == 4)
            e << editor(t, 9, K::Int, 0, 1);
        if (c == 11)
            e << editor(t, 11, K::TagMeasure);
        if (in.variant(8))
            e << editor(t, 11, K::TagAdditionalTax);
        e << decimalEditor(t, 12, 3);
        if (c == 3)
            e << textEditor(t, 15, 12, QStringLiteral("^[.0-9]{0,12}$"));
        if (in.variant(13))
            e << editor(t, 21, K::Image);
        break;
    case DocTable::Opers:
        e << editor(t, 0, K::Int, 1, 100);
        if (c == 31)
            e << editor(t, 4, K::VatNoSI);
        break;
    case DocTable::Lines: e << editor(t, 0, K::Int, 1, 100); break;
    case DocTable::Taxes:
        if (in.countryIn({35, 6, 11, 44, 25, 36})) {
            e << editor(t, 1, K::TaxValue);
        } else if (c == 4) {
            EditorSpec free = editor(t, 1, K::TaxValue);
            free.flag = true;
            e << free;
        } else {
            e << decimalEditor(t, 1, 3);
        }
        break;
    case DocTable::Payments:
        e << decimalEditor(t, 2, 3);
        if (c == 6)
            e << editor(t, 3, K::TagNap);
        break;
    case DocTable::Packings: e << decimalEditor(t, 1, 3); break;
    case DocTable::BuyersTins:
        if (c == 45 || c == 10)
            e << editor(t, 0, K::TinLV);
        else if (c == 31)
            e << editor(t, 0, K::TinSI);
        else if (c == 3)
            e << editor(t, 0, K::TinKE);
        break;
    case DocTable::Currencies: e << editor(t, 2, K::CurrencyBase); break;
    case DocTable::Routes:
        for (int col = 2; col <= 21; ++col)
            e << editor(t, col, K::TagStation);
        break;
    case DocTable::RoutePrices: e << decimalEditor(t, 3, 2); break;
    case DocTable::ParkingInfo: e << decimalEditor(t, 2, 2); break;
    default: break;
    }
    return e;
}

bool buyersResizeToContents(const ViewInputs &in) { return in.firm != 1 && in.firm != 2; }

QList<EditorSpec> nameLimitEditors(DocTable t, const ViewInputs &in)
{
    QList<EditorSpec> e;
    if (!in.selected)
        return e;
    const CEcrLimits &l = in.selected->limits;
    const int c = in.country;
    using K = EditorKind;
    switch (t) {
    case DocTable::Depts: e << textEditor(t, 1, l.namelen); break;
    case DocTable::Articles:
        if (c == 4)
            e << editor(t, 8, K::Packing, 0, 50);
        else if (in.countryIn({45, 10, 12}))
            e << editor(t, 8, K::Department, 0, l.deptscnt);
        else
            e << editor(t, 8, K::Department, 0, l.deptsrows);
        if (c == 11 && l.namelen > 10)
            e << textEditor(t, 1, l.namelen) << textEditor(t, 2, l.namelen);
        else
            e << textEditor(t, 1, 80);
        break;
    case DocTable::Opers: e << textEditor(t, 1, l.namelen); break;
    case DocTable::Lines: {
        e << textEditor(t, 1, l.prnline);
        if (c == 6) {
            const int h = headerLineCount();
            const bool eur = in.selected->ident.firmver.contains("_EUR");
            for (int row : {h, h + 1}) {
                EditorSpec r = eur ? textEditor(t, -1, l.prnline - 4) : editor(t, -1, K::ClearRow);
                r.row = row;
                e << r;
            }
        }
        break;
    }
    case DocTable::Payments: e << textEditor(t, 1, l.paymslen); break;
    case DocTable::BuyersTins:
        if (c == 45 || c == 10) {
            e << textEditor(t, 1, l.cmtline) << textEditor(t, 2, l.cmtline);
        } else if (c == 3) {
            e << textEditor(t, 1, l.prnline);
        } else if (c == 9) {
            e << textEditor(t, 0, 15) << textEditor(t, 1, l.prnline) << textEditor(t, 2, l.prnline);
        } else if (c == 31) {
            for (int col = 1; col <= 6; ++col)
                e << textEditor(t, col, l.prnline);
        }
        break;
    case DocTable::Texts:
        e << textEditor(t, 1, c == 11 && (in.variant(4) || in.variant(5) || in.variant(6)) ? 50 : l.cmtline);
        break;
    case DocTable::Measures:
        e << textEditor(t, 1, c == 11 ? 6 : (c == 45 || c == 10) ? 5 : 3);
        e << (c == 11 ? editor(t, 2, K::Int, 0, 9999) : editor(t, 2, K::Int, 0, 3));
        break;
    case DocTable::AdditionalTaxes: e << textEditor(t, 1, 30); break;
    case DocTable::Currencies: e << textEditor(t, 1, 3); break;
    case DocTable::Stations: e << textEditor(t, 1, l.cmtline); break;
    case DocTable::ParkingInfo:
        e << textEditor(t, 1, l.namelen) << editor(t, 3, K::Department, 0, l.deptsrows)
          << editor(t, 4, K::Int, 1, 1440);
        break;
    default: break;
    }
    return e;
}

std::optional<QString> linesToolTip(const ViewInputs &in)
{
    if (!in.selected || in.country != 6 || !in.selected->ident.firmver.contains("_EUR"))
        return std::nullopt;
    const QChar nl = QLatin1Char('\n');
    return trMain("Keep in mind, that entered text for the 'Footer'") + nl
           + trMain("will be printed, surrounded by '# ' ' #'") + nl + trMain("For example") + QLatin1Char(':') + nl
           + trMain("       Welcome again!       ") + nl + trMain("will be printed:") + nl + QStringLiteral("# ")
           + trMain("       Welcome again!       ") + QStringLiteral(" #");
}

QStringList taxLetters(const ViewInputs &in)
{
    QStringList letters;
    const CEcrFirmPars *model = in.selected ? in.selected : in.first;
    if (!model)
        return letters;
    int n = model->limits.taxescnt;
    switch (model->country) {
    case 3: case 33: n -= 2; break;
    case 7: n *= 2; break;
    default: break;
    }
    for (int i = 0; i < n; ++i)
        letters << taxGroupLabel(*model, i, true);
    return letters;
}

bool articlesTaxEditor(const ViewInputs &in) { return in.first && in.first->pluHasTaxColumn(); }

// ---- Code page ----

const DeviceCodec *setEncoding(const std::function<void(const QString &)> &log)
{
    if (deviceSlots.isEmpty())
        return nullptr;
    if (log)
        log(QStringLiteral("setEncoding"));
    return deviceCodecForSlots();
}
