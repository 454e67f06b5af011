#include "app/device/viewrules.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/firm.h"
#include "catalogue/oneof.h"
#include "catalogue/windowcontext.h"
#include "document/doccolumns.h"

#include <QCoreApplication>
#include <algorithm>

using doc::DocTable;

// ---- Device slot buttons ----

bool slotTextUnderIcon(int firm, int slotCount)
{
    return (firm == firmNumber(Firm::Own) && slotCount <= 2) || firm == firmNumber(Firm::Qel)
        || firm == firmNumber(Firm::Morvita);
}

QString slotPicture(const CEcrFirmPars &model, bool connected)
{
    return connected ? model.connectedIconPath() : model.iconPath();
}

// ---- Actions ----

QList<ActionDecision> actionDecisions(const DeviceContext &in)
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
    using C = Capability;
    const bool toolsOff = in.has(C::ToolsShownDisabled);
    const bool articlesReportOnly = in.has(C::ArticlesReportOnly);
    const bool commission = in.has(C::CommissionTaxes);
    const auto removedIf = [&in](CountryFact fact) { return in.has(fact) ? S::Removed : S::Follows; };
    const auto followsWith = [&in](CountryFact fact) { return in.has(fact) ? S::Follows : S::Removed; };

    const S newOpen = in.chosenCountry < 0 ? S::Enabled : S::Follows;
    add("actionNew", "menuFile", newOpen);
    add("actionOpen", "menuFile", newOpen);
    add("actionSave", "menuFile", S::Follows);
    add("actionSaveAs", "menuFile", S::Follows);
    add("actionImport_GPRS_Parameters", "menuFile", S::Removed);
    add("actionExport_GPRS_Parameters", "menuFile", S::Removed);
    const int allTablesEdition = in.profile().allTablesEdition;
    const S articles = allTablesEdition >= 0 && in.firm != allTablesEdition ? S::Disabled : S::Follows;
    add("actionImport", "menuFile", articles);
    add("actionExport", "menuFile", articles);
    const S buyers = followsWith(BuyerFiles);
    add("actionImport_Buyers", "menuFile", buyers);
    add("actionExport_Buyers", "menuFile", buyers);
    for (const char *a : {"actionNewRow", "actionReadSel", "actionProgSel", "actionReadTbl", "actionProgTbl",
                          "actionReadAll", "actionProgAll", "actionDelSel"})
        add(a, "menuDocument", S::Follows);
    const bool noItemReports = in.has(NoItemReports);
    add("actionDailyReport", "menuReports", followsUnless(in.has(NoDailyReport) || articlesReportOnly));
    add("actionPeriodicReport", "menuReports", followsUnless(in.has(NoPeriodicReport) || articlesReportOnly));
    add("actionArticlesReport", "menuReports", followsUnless(noItemReports || commission));
    add("actionReceiptReportByCustomer", "menuReports", followsWith(ReceiptReportByCustomer));
    add("actionDeptsReport", "menuReports", followsUnless(noItemReports || commission || articlesReportOnly));
    add("actionOpersReport", "menuReports", followsUnless(noItemReports || articlesReportOnly));
    add("actionFmReports", "menuReports", followsUnless(in.has(NoFmReports) || articlesReportOnly));
    add("actionEjtFreeLines", "menuReports", followsWith(JournalFreeLines));
    add("actionDeviceStatus", "menuOther", S::Follows);
    add("actionRestartWithAdminRigths", "menuSettings", S::Removed);
    const auto unlessToolsOff = [toolsOff](S state) { return state == S::Follows && toolsOff ? S::Disabled : state; };
    add("actionPrintDiagInfo", "menuOther", unlessToolsOff(removedIf(NoDiagnosticPrint)));
    add("actionPrintCurrentTaxRates", "menuOther", unlessToolsOff(removedIf(NoTaxRatesPrint)));
    add("actionGet_Day_Info", "menuOther", unlessToolsOff(removedIf(NoDayInfo)));
    const bool firmwareTools = in.has(FirmwareTools);
    const S online = in.has(C::Online) ? S::Follows : S::Disabled;
    add("actionGet_Firmware_Info", "menuOther", firmwareTools ? online : S::Removed);
    add("actionEuroAdoption", "menuOther",
        !firmwareTools                ? S::Removed
            : in.has(C::EuroAdoption) ? S::Follows
                                      : S::Disabled);
    add("actionGetDateTime", "menuOther", S::Follows);
    add("actionServiceDate", "menuOther", followsIf(in.has(ServiceDate) && !commission));
    add("actionURL_address", "menuOther", followsWith(CatalogueServer));
    add("actionLoadImage", "menuOther", unlessToolsOff(removedIf(NoPrinterLogo)));
    const bool printer = in.has(C::FiscalPrinter);
    add("actionLoadImageDisplay", "menuOther", in.has(NoDisplayLogo) ? S::Removed : printer ? S::Follows : S::Disabled);
    if (toolsOff) {
        add("actionEjtRead2", "menuOther", S::Disabled);
        add("actionFmRead", "menuOther", S::Disabled);
    } else {
        add("actionEjtRead2", "menuOther", removedIf(NoJournalRead));
        add("actionFmRead", "menuOther", followsWith(FiscalMemoryRead));
    }
    // The viewer of a Polish device's journal copies works on files only.
    add("actionEjtReadPL", "menuOther", in.has(JournalCopiesViewer) ? S::Enabled : S::Removed);
    add("actionGprs_Settings", "menuOther", in.has(C::GprsSettings) ? S::Follows : S::Disabled);
    add("actionGeolocation", "menuOther", followsWith(CatalogueServer));
    add("actionServerProxySettings", "menuSettings", followsWith(CatalogueServer));
    add("actionBarcode_Scanner_Settings", "menuOther",
        (!in.has(C::ScannerSettings) || in.has(NoBarcodeScanner)) ? S::Disabled : S::Follows);
    add("actionGSM_Data", "menuOther", toolsOff ? S::Disabled : S::Removed);
    add("actionFuels", "menuOther", !in.has(Fuels) ? S::Removed : printer ? S::Follows : S::Disabled);
    add("actionChange_Sd_Card", "menuOther",
        in.noSdCardModels       ? S::Removed
            : in.has(C::SdCard) ? S::Follows
                                : S::Disabled);
    add("actionChange_Outer_Display", "menuOther",
        (in.noSdCardModels || !in.has(OuterDisplay)) ? S::Removed
            : printer                                ? S::Follows
                                                     : S::Disabled);
    add("actionAnnual_Service", "menuOther", followsWith(AnnualService));
    add("actionFill_EJT", "menuOther", followsWith(JournalFill));
    add("actionSpecialQrCode", "menuOther",
        !firmwareTools                 ? S::Removed
            : in.has(C::SpecialQrCode) ? S::Follows
                                       : S::Disabled);
    // The way to the devices of the other countries: every country and edition.
    add("actionCountrySettings", "menuSettings", S::Follows);
    add("actionSales_Demo", "menuOther", S::Removed);
    add("actionKTest_Commands", "menuOther", S::Follows);
    add("actionTestCmd", "menuOther", S::Follows);
    add("actionSend_Manual_Transfer", "menuOther", toolsOff ? S::Disabled : followsWith(ManualTransfer));
    add("actionVerify_Device_s_Firmware", "menuOther", firmwareTools ? online : S::Removed);
    add("actionHelp", "menuHelp", S::Removed);
    return out;
}

bool reportsMenuEnabled(const DeviceContext &in)
{
    if (in.has(Capability::ToolsShownDisabled) || in.has(NoReportsMenu))
        return false;
    return !(in.isCountry(Country::Latvia) && !in.has(Capability::ArticlesReportOnly));
}

bool printerDisplayAllowed(const DeviceContext &in)
{
    return in.has(Capability::FiscalPrinter);
}

JournalReader journalReader(const DeviceContext &in)
{
    if (in.has(EthiopianJournalReader))
        return JournalReader::Ethiopia;
    if (in.isCountry(Country::Bulgaria) && in.has(Capability::Online) && in.has(Capability::EuroFirmware))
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

QList<TabSpec> tabRow(const DeviceContext &in)
{
    QList<TabSpec> out;
    if (!in.hasSlots())
        return out;
    const bool alt = in.isFirm(Firm::Qel);
    const auto icon = [alt](const char *firmOne, const char *other) {
        return QStringLiteral(":images/images/") + QLatin1String(alt ? firmOne : other);
    };
    const auto img = [](const char *name) { return QStringLiteral(":images/images/") + QLatin1String(name); };
    // The tab's caption is its table's title.
    const auto tab = [](DocTable t, const QString &icon) { return TabSpec{t, doc::tableSpec(t).title, icon}; };
    const TabSpec params = tab(DocTable::Params, icon("configure.png", "system_param_32.png"));
    const TabSpec depts = tab(DocTable::Depts, icon("department_32_alt.png", "department_32.png"));
    const TabSpec articles = tab(DocTable::Articles, icon("repart.png", "PLUs_32.png"));
    const TabSpec opers = tab(DocTable::Opers, icon("edit_user.png", "operators_32.png"));
    const TabSpec lines = tab(DocTable::Lines, img("header.png"));
    TabSpec taxes = tab(DocTable::Taxes, img("taxes.png"));
    const TabSpec payments = tab(DocTable::Payments, img("payments.png"));
    const TabSpec buyers = tab(DocTable::BuyersTins, icon("edit_group.png", "clients_32.png"));

    const CountryProfile &p = in.profile();
    if (p.has(ReducedTabs))
        return {params, depts, articles, opers, lines, payments};
    if (p.allTablesEdition >= 0 && in.firm == p.allTablesEdition)
        return {params, depts, articles, opers, lines, taxes, payments, buyers};
    if (p.allTablesEdition >= 0)
        return {params, lines, taxes, payments};

    using C = Capability;
    const bool bg = in.isCountry(Country::Bulgaria);
    const bool romania = in.isCountry(Country::Romania);
    const bool noTables = in.has(C::NoTables);
    const bool linesOnly = in.has(C::LinesOnly);
    const bool fewTables = noTables || linesOnly;
    const bool commission = in.has(C::CommissionTaxes);

    if (!linesOnly)
        out << params;
    if (!fewTables && !p.has(NoDeptsTab) && !commission)
        out << depts;
    if (!fewTables && !commission)
        out << articles;
    if (!in.has(C::NoOperators))
        out << opers;
    if (!noTables)
        out << lines;
    if (!fewTables) {
        if (commission) {
            taxes.caption = "Commission Taxes";
            taxes.icon.clear();
        }
        out << taxes;
    }
    if (!fewTables && !p.has(NoPaymentsTab) && !in.has(C::NoPayments))
        out << payments;
    if (p.packings)
        out << tab(DocTable::Packings, QString());
    // Bulgaria, Kenya and Romania keep clients as the model does; Tanzania
    // and the countries of the buyers' tab always.
    bool withBuyers = false;
    if (bg || romania || in.isCountry(Country::Kenya))
        withBuyers = !in.has(C::NoClients);
    else
        withBuyers = p.has(BuyersTab);
    if (withBuyers)
        out << buyers;
    const bool texts = p.has(TextsTab) || (bg && !fewTables) || (romania && !commission);
    if (texts)
        out << tab(DocTable::Texts, img("header.png"));
    // Romania's models keep measuring units, and so does Romania before one is chosen.
    if (in.has(C::MeasuresTable) || (romania && !in.hasDevice()))
        out << tab(DocTable::Measures, img("measures.png"));
    if (in.has(C::AdditionalTaxesTable))
        out << tab(DocTable::AdditionalTaxes, QString());
    if (in.has(C::CurrenciesTable))
        out << tab(DocTable::Currencies, QString());
    if (in.has(C::Ticketing)) {
        out << tab(DocTable::Routes, img("route.png")) << tab(DocTable::Stations, img("bus-stop.png"))
            << tab(DocTable::Discounts, img("discounts.png")) << tab(DocTable::RoutePrices, img("bus-ticket.png"));
    }
    if (in.has(C::ParkingTable))
        out << tab(DocTable::ParkingInfo, img("parking-meter.png"));
    return out;
}

TableWiring tableWiring(DocTable table, const DeviceContext &in)
{
    TableWiring w;
    switch (table) {
    case DocTable::Params:
    case DocTable::Depts:
    case DocTable::Opers:
    case DocTable::Payments:
    case DocTable::Packings:
    case DocTable::Texts:
    case DocTable::Measures:
    case DocTable::AdditionalTaxes: w.newRowDisabled = true; break;
    case DocTable::Lines:
        w.newRowDisabled = true;
        w.readSelDisabled = w.progSelDisabled = in.has(NoLineSelection);
        break;
    case DocTable::Taxes: w.newRowDisabled = w.readSelDisabled = w.progSelDisabled = true; break;
    case DocTable::Articles:
        w.newRowConnected = true;
        w.custom = {{1, "delSel()"}, {2, "changePriceSel()"}, {5, "changeArticleImageSel()"}};
        break;
    case DocTable::BuyersTins:
        w.newRowConnected = true;
        w.custom = {{1, "delSel()"}};
        break;
    case DocTable::Currencies:
        if (!in.has(ModelTrait::RomanianOnline)) {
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
    default: break;
    }
    return w;
}

bool operatorPasswordsShown(const DeviceContext &in)
{
    return in.has(OperatorPasswords);
}
bool checkBarcodesShown(const DeviceContext &in)
{
    return in.has(CheckBarcodes);
}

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

using C = Country;

struct CountryColumns
{
    std::initializer_list<Country> countries;
    const char *params, *depts, *articles, *opers, *payments, *buyers;
};

// Country rules, part one; the first row serves every country not listed.
const CountryColumns countryColumns[] = {
    {{}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9,15-20", "h4-12", "h3", "-"},
    {{C::Ukraine}, "h2,4", "h11-16 s4,7-10", "h2,4,7,9,17-20 s15,16", "h4-12", "h2,3", "-"},
    {{C::Kenya}, "h2,4", "h2,9-12,15,16 s4,7,8,13,14", "h2,4,7,9-11,16-20 s12,15", "h4-12", "h3", "h2-6"},
    {{C::Poland}, "h2,4", "-", "h2,4,7,10,11,15-20 s9", "h4,11,12", "h2,3", "-"},
    {{C::Bulgaria}, "h2", "h9-15 s4,7,8", "h2,4,7,9-11,15-20", "h4", "-", "-"},
    {{C::Macedonia}, "h2,4", "h4,11-16 s7-10", "h2,4,7,9-11,17-20 s15,16", "h4-12", "h2,3", "-"},
    {{C::Georgia, C::Sudan, C::Kyrgyzstan}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h3", "-"},
    {{C::Romania}, "h2,4", "h7-10,12-14", "h2,4,7,10,13-20", "h4,10-12", "h2,3", "h3-6"},
    {{C::Latvia}, "h2,4", "h7-14", "h2,4,7,9-11,15-20", "h4,10-12", "h2,3", "h3-6"},
    {{C::Kazakhstan}, "h2", "h2,4,16", "h9,15,16", "h4-12", "h2,3", "-"},
    {{C::Moldova, C::Uzbekistan, C::Tajikistan}, "h2,4", "h2,9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h3", "-"},
    {{C::CzechRepublic}, "h2,4", "h4,9-16 s7,8", "h2,4,7,9-11,15-20", "h4-12", "h2", "h2-6"},
    {{C::Albania}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4,10-12", "h3", "h3-6"},
    {{C::Ethiopia, C::CostaRica}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h3", "h4-6"},
    {{C::Tanzania}, "-", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h2,3", "h4-6"},
    {{C::Montenegro, C::Malta}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h2,3", "-"},
    {{C::Slovenia}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "-", "h2,3", "h6"},
    {{C::Panama}, "h2,4", "h9-16 s4,7,8", "h2,4,7,9-11,15-20", "h4-12", "h2,3", "h3-6"},
    {{C::Turkmenistan}, "h2,4", "h2,5-16 s4", "h2,4,7,9-11,13-20", "h4-12", "h2,3", "-"},
    {{C::Tunisia}, "h2,4", "h7-16 s4", "h2,4,7,9-11,15-20", "h4-12", "h3", "-"},
    {{C::Estonia}, "h2,4", "h7-16 s4", "h2,4,7,9-11,15-20", "h4-12", "h2,3", "h3-6"},
};

void showIf(QList<ColumnChange> &out, DocTable table, std::initializer_list<int> columns, bool shown)
{
    for (int col : columns)
        out.append({table, col, shown});
}

} // namespace

QList<ColumnChange> neededColumns(const DeviceContext &in)
{
    QList<ColumnChange> out;
    if (!in.hasSlots())
        return out;
    const CountryColumns *row = &countryColumns[0];
    for (const CountryColumns &r : countryColumns)
        if (isOneOf(Country(in.country), r.countries))
            row = &r;
    addColumnChanges(out, DocTable::Params, row->params);
    addColumnChanges(out, DocTable::Depts, row->depts);
    addColumnChanges(out, DocTable::Articles, row->articles);
    addColumnChanges(out, DocTable::Opers, row->opers);
    addColumnChanges(out, DocTable::Payments, row->payments);
    addColumnChanges(out, DocTable::BuyersTins, row->buyers);

    switch (Country(in.country)) {
    case Country::Bulgaria:
        showIf(out, DocTable::Depts, {2, 16}, in.has(ModelTrait::TicketingRegister));
        showIf(out, DocTable::Opers, {10, 11, 12}, !in.has(ModelTrait::Kipa));
        // "_EUR" devices too: their last payment row is read-only anyway.
        showIf(out, DocTable::Payments, {2}, false);
        break;
    case Country::Romania:
        showIf(out, DocTable::Articles, {9},
               in.isFirm(Firm::Qel) || (in.isFirm(Firm::Own) && in.has(ModelTrait::OrbixL)));
        showIf(out, DocTable::Articles, {11}, in.has(ModelTrait::OrbixL) || in.has(ModelTrait::RomanianOnline));
        showIf(out, DocTable::Depts, {2, 11, 16}, in.has(ModelTrait::RomanianOnline));
        showIf(out, DocTable::Depts, {4}, !in.has(ModelTrait::RomanianOnline));
        if (in.model)
            showIf(out, DocTable::Currencies, {0, 2, 4, 6}, !in.has(ModelTrait::RomanianOnline));
        break;
    case Country::Latvia:
        showIf(out, DocTable::Depts, {15, 16}, in.has(ModelTrait::LatvianFiscal));
        showIf(out, DocTable::Opers, {5, 6, 7, 8, 9}, in.has(ModelTrait::LatvianFiscal));
        showIf(out, DocTable::Depts, {4}, !in.has(ModelTrait::LatvianFiscal));
        break;
    case Country::Kazakhstan: {
        const bool marvesh = in.has(ModelTrait::MarveshFirmware);
        showIf(out, DocTable::Articles, {2, 7}, in.has(ModelTrait::NtinCodes));
        showIf(out, DocTable::Articles, {4}, in.has(ModelTrait::MarveshRow));
        const bool measures = in.has(ModelTrait::MeasureUnits);
        showIf(out, DocTable::Articles, {11}, measures);
        showIf(out, DocTable::Depts, {15}, measures);
        showIf(out, DocTable::Articles, {17, 18, 19, 20}, marvesh);
        showIf(out, DocTable::Depts, {11, 12, 13, 14}, marvesh);
        showIf(out, DocTable::Articles, {13, 14}, !marvesh);
        showIf(out, DocTable::Depts, {5, 6, 7, 8, 9, 10}, !marvesh);
        break;
    }
    case Country::CzechRepublic:
        if (!in.isFirm(Firm::Halvex))
            showIf(out, DocTable::Payments, {3}, false);
        break;
    default: break;
    }

    showIf(out, DocTable::Articles, {21}, in.has(ModelTrait::Tolvi));
    showIf(out, DocTable::Articles, {22, 23}, false);
    showIf(out, DocTable::BuyersTins, {7}, false);
    showIf(out, DocTable::Currencies, {7}, false);
    showIf(out, DocTable::Routes, {1, 22}, false);
    showIf(out, DocTable::Stations, {2}, false);
    return out;
}

const char *deptsLinkHeader(const DeviceContext &in)
{
    if (in.has(DeptsPluLink) || (in.isCountry(Country::Ethiopia) && in.isFirm(Firm::Qel)))
        return QT_TRANSLATE_NOOP("MainWindow", "PLU Link");
    return QT_TRANSLATE_NOOP("MainWindow", "Digits");
}

// ---- Rows ----

std::optional<RowTargets> rowTargets(const DeviceContext &in)
{
    if (!in.model)
        return std::nullopt;
    const CEcrLimits &l = in.model->limits;
    RowTargets t;
    t.opers = l.operscnt;
    t.lines = headerLineCount(in) + footerLineCount(in);
    t.taxes = l.taxescnt;
    t.payments = l.paymscnt;
    t.packings = 50;
    t.paymentEditColumn = in.model->country == countryCode(Country::Panama) ? 1 : 2;
    t.firstEditablePaymentRow = firstEditablePaymentRow(in.country);
    return t;
}

QString addedTaxRowName(const DeviceContext &in, int row)
{
    if (!in.model || (row == 0 && in.model->limits.firsttaxedit != 0))
        return QString();
    const QString label = taxGroupLabel(in, row, true);
    if (in.isCountry(Country::Kenya) && row > 2)
        return label;
    const bool commission = in.isCountry(Country::Romania) && in.has(ModelTrait::Wq40Hv);
    return MainWindowTexts::tr(commission ? "Commission Tax" : "Tax Group") + QLatin1Char(' ') + label;
}

// ---- Widths and cell editors ----

bool EditorSpec::operator==(const EditorSpec &o) const
{
    return table == o.table && column == o.column && row == o.row && doc::CellEditor::operator==(o);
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
    static_cast<doc::CellEditor &>(e) = doc::cellEditor(kind, low, high);
    e.table = t;
    e.column = column;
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

QList<ColumnWidth> columnWidths(DocTable table, const DeviceContext &in)
{
    QList<ColumnWidth> w;
    const bool russian = in.languageIndex == 8;
    const bool kazakh = in.isCountry(Country::Kazakhstan);
    const bool polish = in.isCountry(Country::Poland);
    const bool bulgarian = in.isCountry(Country::Bulgaria);
    switch (table) {
    case DocTable::Params: w = {{0, 50}, {1, 360}, {2, 240}, {3, 200}, {4, 360}}; break;
    case DocTable::Depts:
        w = {{0, 50}, {1, 180}, {2, 80}, {3, russian ? 120 : 100}, {4, russian ? 130 : 85}, {5, 130}, {6, 130}};
        widths(w, 7, 14, 110);
        w << ColumnWidth{15, 120} << ColumnWidth{16, 110};
        break;
    case DocTable::Articles:
        w = {{0, 50}, {1, 180}};
        if (kazakh)
            w << ColumnWidth{2, 180};
        w << ColumnWidth{3, russian ? 120 : 80} << ColumnWidth{4, russian ? 120 : 80}
          << ColumnWidth{5, russian ? 120 : 100} << ColumnWidth{6, 110};
        if (kazakh)
            w << ColumnWidth{7, 110};
        w << ColumnWidth{8, polish ? 100 : 110} << ColumnWidth{9, polish ? 130 : 70} << ColumnWidth{10, 70}
          << ColumnWidth{11,
                         kazakh                                   ? 120
                             : in.has(ModelTrait::RomanianOnline) ? 110
                                                                  : 280}
          << ColumnWidth{12, 140} << ColumnWidth{13, 130} << ColumnWidth{14, 130};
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
    case DocTable::Payments: w = {{0, 50}, {1, 150}, {2, 160}, {3, bulgarian ? 200 : 120}}; break;
    case DocTable::Packings:
        w = {{0, 50}, {1, 80}};
        widths(w, 2, 5, 110);
        break;
    case DocTable::BuyersTins:
        w = {{0, bulgarian ? 100 : 200}, {1, bulgarian ? 140 : 200}};
        widths(w, 2, 6, 200);
        w << ColumnWidth{7, 0};
        break;
    case DocTable::Texts: w = {{0, 50}, {1, 250}}; break;
    case DocTable::Measures: w = {{0, 50}, {1, 200}, {2, in.has(MeasureCodes) ? 80 : 200}}; break;
    case DocTable::AdditionalTaxes: w = {{0, 50}, {1, 250}}; break;
    case DocTable::Currencies: w = {{0, 50}, {1, 250}, {2, 100}, {3, 100}, {4, 100}, {5, 150}, {6, 150}, {7, 0}}; break;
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

QList<EditorSpec> columnEditors(DocTable t, const DeviceContext &in)
{
    // The editors its column list gives on every model, then this country's and model's.
    QList<EditorSpec> e;
    const doc::ColumnList &columns = doc::columnList(t);
    for (int c = 0; c < columns.count; ++c)
        if (columns.at(c).editor.kind != EditorKind::None) {
            EditorSpec spec;
            static_cast<doc::CellEditor &>(spec) = columns.at(c).editor.cellEditor();
            spec.table = t;
            spec.column = c;
            e << spec;
        }
    const CountryProfile &p = in.profile();
    using K = EditorKind;
    switch (t) {
    case DocTable::Params:
        if (!p.has(NoParamsNumberEditor))
            e << editor(t, 3, K::LongLong, 0, 9999999999LL);
        break;
    case DocTable::Depts:
        if (in.isCountry(Country::Romania) || (in.isCountry(Country::Latvia) && in.has(ModelTrait::LatvianFiscal)))
            e << editor(t, 15, K::TagMeasure);
        if (in.has(ModelTrait::TicketingRegister))
            e << editor(t, 16, K::TagPaymentType);
        else if (in.has(ModelTrait::LatvianFiscal) || in.has(ModelTrait::RomanianOnline))
            e << editor(t, 16, K::TagPriceType);
        break;
    case DocTable::Articles:
        if (in.isCountry(Country::Poland))
            e << editor(t, 9, K::Int, 0, 1);
        if (in.isCountry(Country::Kazakhstan))
            e << editor(t, 11, K::TagMeasure);
        if (in.has(ModelTrait::OrbixL))
            e << editor(t, 11, K::TagAdditionalTax);
        if (in.isCountry(Country::Kenya))
            e << textEditor(t, 15, 12, QStringLiteral("^[.0-9]{0,12}$"));
        if (in.has(ModelTrait::Tolvi))
            e << editor(t, 21, K::Image);
        break;
    case DocTable::Opers:
        if (in.isCountry(Country::Slovenia))
            e << editor(t, 4, K::VatNoSI);
        break;
    case DocTable::Taxes:
        if (p.has(TaxValueEditor)) {
            e << editor(t, 1, K::TaxValue);
        } else if (p.has(TaxFreeValue)) {
            EditorSpec free = editor(t, 1, K::TaxValue);
            free.flag = true;
            e << free;
        } else {
            e << decimalEditor(t, 1, 3);
        }
        break;
    case DocTable::Payments:
        if (in.isCountry(Country::Bulgaria))
            e << editor(t, 3, K::TagNap);
        break;
    case DocTable::BuyersTins:
        switch (p.buyerForm) {
        case BuyerForm::Baltic: e << editor(t, 0, K::TinLV); break;
        case BuyerForm::Slovenian: e << editor(t, 0, K::TinSI); break;
        case BuyerForm::Kenyan: e << editor(t, 0, K::TinKE); break;
        case BuyerForm::Plain:
        case BuyerForm::Romanian: break;
        }
        break;
    default: break;
    }
    return e;
}

bool buyersResizeToContents(const DeviceContext &in)
{
    return !in.isFirm(Firm::Qel) && !in.isFirm(Firm::Morvita);
}

QList<EditorSpec> nameLimitEditors(DocTable t, const DeviceContext &in)
{
    QList<EditorSpec> e;
    if (!in.model)
        return e;
    const CEcrLimits &l = in.model->limits;
    const CountryProfile &p = in.profile();
    const bool kazakh = in.isCountry(Country::Kazakhstan);
    using K = EditorKind;
    switch (t) {
    case DocTable::Depts: e << textEditor(t, 1, l.namelen); break;
    case DocTable::Articles:
        if (p.packings)
            e << editor(t, 8, K::Packing, 0, 50);
        else if (p.has(ArticleDeptByCount))
            e << editor(t, 8, K::Department, 0, l.deptscnt);
        else
            e << editor(t, 8, K::Department, 0, l.deptsrows);
        if (kazakh && l.namelen > 10)
            e << textEditor(t, 1, l.namelen) << textEditor(t, 2, l.namelen);
        else
            e << textEditor(t, 1, 80);
        break;
    case DocTable::Opers: e << textEditor(t, 1, l.namelen); break;
    case DocTable::Lines: {
        e << textEditor(t, 1, l.prnline);
        if (in.isCountry(Country::Bulgaria)) {
            const int h = headerLineCount(in);
            const bool eur = in.has(ModelTrait::EuroFirmware);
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
        switch (p.buyerForm) {
        case BuyerForm::Baltic: e << textEditor(t, 1, l.cmtline) << textEditor(t, 2, l.cmtline); break;
        case BuyerForm::Kenyan: e << textEditor(t, 1, l.prnline); break;
        case BuyerForm::Romanian:
            e << textEditor(t, 0, 15) << textEditor(t, 1, l.prnline) << textEditor(t, 2, l.prnline);
            break;
        case BuyerForm::Slovenian:
            for (int col = 1; col <= 6; ++col)
                e << textEditor(t, col, l.prnline);
            break;
        case BuyerForm::Plain: break;
        }
        break;
    case DocTable::Texts: e << textEditor(t, 1, kazakh && (in.has(ModelTrait::MarveshRow)) ? 50 : l.cmtline); break;
    case DocTable::Measures:
        e << textEditor(t, 1, p.measureNameLength);
        e << (p.has(MeasureCodes) ? editor(t, 2, K::Int, 0, 9999) : editor(t, 2, K::Int, 0, 3));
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

std::optional<QString> linesToolTip(const DeviceContext &in)
{
    if (!in.isCountry(Country::Bulgaria) || !in.has(ModelTrait::EuroFirmware))
        return std::nullopt;
    const QChar nl = QLatin1Char('\n');
    return MainWindowTexts::tr("Keep in mind, that entered text for the 'Footer'") + nl
        + MainWindowTexts::tr("will be printed, surrounded by '# ' ' #'") + nl + MainWindowTexts::tr("For example")
        + QLatin1Char(':') + nl + MainWindowTexts::tr("       Welcome again!       ") + nl
        + MainWindowTexts::tr("will be printed:") + nl + QStringLiteral("# ")
        + MainWindowTexts::tr("       Welcome again!       ") + QStringLiteral(" #");
}

QStringList taxLetters(const DeviceContext &in)
{
    QStringList letters;
    const CEcrFirmPars *model = in.model ? in.model : in.firstModel;
    if (!model)
        return letters;
    const CountryProfile &p = countryProfile(model->country);
    int n = model->limits.taxescnt - p.hiddenTaxGroups;
    if (p.has(DoubleTaxLabels))
        n *= 2;
    for (int i = 0; i < n; ++i)
        letters << taxGroupLabel(in, i, true);
    return letters;
}

bool articlesTaxEditor(const DeviceContext &in)
{
    return in.firstModel && in.firstModel->pluHasTaxColumn();
}
