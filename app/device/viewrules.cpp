/*
 * Turns a DeviceContext into plain lists and values that say what the window may show: action
 * states, the tab row, column visibility, row counts and cell editors. The functions keep no state
 * between calls, so a change of country, edition or model takes effect only when they are called
 * again with the new context. Country facts and model capabilities are combined here, while
 * table-specific details come from the layouts in the doc namespace. Results that belong together
 * rest on the same layout or limit, for example the footer's row editors and its tool tip, so a
 * change to one usually has to be followed in the other.
 */
#include "app/device/viewrules.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/firm.h"
#include "catalogue/oneof.h"
#include "catalogue/windowcontext.h"
#include "document/doccolumns.h"
#include "document/tablelayouts.h"

#include <QCoreApplication>
#include <algorithm>

using doc::DocTable;
using F = CountryFact;

// ---- Device slot buttons ----

bool slotTextUnderIcon(int firm, int slotCount)
{
    // The Own edition gets text only while it has one or two slots; with three it falls back to
    // icons alone. The other two editions get text at every slot count.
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
    // Without slots the list stays empty, which means no decision was made at all, not that the
    // actions are to be removed.
    QList<ActionDecision> out;
    if (!in.hasSlots())
        return out;
    using S = ActionState;
    using A = MenuAction;
    const auto add = [&](MenuAction action, S state) { out.append({action, state}); };
    // These two helpers take a finished condition, while removedIf and followsWith below look up a
    // single country fact. followsWith is the reverse of removedIf: it removes the action when the
    // fact is missing, so swapping them inverts a rule.
    const auto followsUnless = [](bool removed) { return removed ? S::Removed : S::Follows; };
    const auto followsIf = [](bool follows) { return follows ? S::Follows : S::Removed; };
    using C = Capability;
    const bool toolsOff = in.has(C::ToolsShownDisabled);
    const bool articlesReportOnly = in.has(C::ArticlesReportOnly);
    const bool commission = in.has(C::CommissionTaxes);
    const auto removedIf = [&in](CountryFact fact) { return in.has(fact) ? S::Removed : S::Follows; };
    const auto followsWith = [&in](CountryFact fact) { return in.has(fact) ? S::Follows : S::Removed; };

    // With no country chosen, New and Open are enabled regardless of the window's state; once one
    // is chosen they follow that state like the other actions.
    const S newOpen = in.chosenCountry == Country::None ? S::Enabled : S::Follows;
    add(A::New, newOpen);
    add(A::Open, newOpen);
    add(A::Save, S::Follows);
    add(A::SaveAs, S::Follows);
    add(A::ImportGprsParameters, S::Removed);
    add(A::ExportGprsParameters, S::Removed);
    const int allTablesEdition = in.profile().allTablesEdition;
    // A negative allTablesEdition means that the country has no such edition, so the action
    // follows the window. With allTablesEdition 3, firm 3 gives Follows and firm 5 gives Disabled.
    // tabRow tests the same pair and leaves the articles tab out for firm 5.
    const S articles = allTablesEdition >= 0 && in.firm != allTablesEdition ? S::Disabled : S::Follows;
    add(A::Import, articles);
    add(A::Export, articles);
    const S buyers = followsWith(F::BuyerFiles);
    add(A::ImportBuyers, buyers);
    add(A::ExportBuyers, buyers);
    for (MenuAction a : {A::NewRow, A::ReadSel, A::ProgSel, A::ReadTbl, A::ProgTbl, A::ReadAll, A::ProgAll, A::DelSel})
        add(a, S::Follows);
    const bool noItemReports = in.has(F::NoItemReports);
    // ArticlesReportOnly takes away the daily, periodic, department, operator and fiscal memory
    // reports. The articles report does not test it and depends only on NoItemReports and the
    // commission taxes.
    add(A::DailyReport, followsUnless(in.has(F::NoDailyReport) || articlesReportOnly));
    add(A::PeriodicReport, followsUnless(in.has(F::NoPeriodicReport) || articlesReportOnly));
    add(A::ArticlesReport, followsUnless(noItemReports || commission));
    add(A::ReceiptReportByCustomer, followsWith(F::ReceiptReportByCustomer));
    add(A::DeptsReport, followsUnless(noItemReports || commission || articlesReportOnly));
    add(A::OpersReport, followsUnless(noItemReports || articlesReportOnly));
    add(A::FmReports, followsUnless(in.has(F::NoFmReports) || articlesReportOnly));
    add(A::EjtFreeLines, followsWith(F::JournalFreeLines));
    add(A::DeviceStatus, S::Follows);
    add(A::RestartWithAdminRights, S::Removed);
    // Only Follows is turned into Disabled, so an action that the country removes stays removed
    // even when the tools are shown disabled.
    const auto unlessToolsOff = [toolsOff](S state) { return state == S::Follows && toolsOff ? S::Disabled : state; };
    add(A::PrintDiagInfo, unlessToolsOff(removedIf(F::NoDiagnosticPrint)));
    add(A::PrintCurrentTaxRates, unlessToolsOff(removedIf(F::NoTaxRatesPrint)));
    add(A::GetDayInfo, unlessToolsOff(removedIf(F::NoDayInfo)));
    const bool firmwareTools = in.has(F::FirmwareTools);
    // Has an effect only in countries with FirmwareTools: there a model without Online still shows
    // the two firmware actions, but greyed out. Elsewhere they are removed whatever the model can
    // do.
    const S online = in.has(C::Online) ? S::Follows : S::Disabled;
    add(A::GetFirmwareInfo, firmwareTools ? online : S::Removed);
    add(A::EuroAdoption, !firmwareTools ? S::Removed : in.has(C::EuroAdoption) ? S::Follows : S::Disabled);
    add(A::GetDateTime, S::Follows);
    add(A::ServiceDate, followsIf(in.has(F::ServiceDate) && !commission));
    add(A::UrlAddress, followsWith(F::CatalogueServer));
    add(A::LoadImage, unlessToolsOff(removedIf(F::NoPrinterLogo)));
    const bool printer = in.has(C::FiscalPrinter);
    add(A::LoadImageDisplay, in.has(F::NoDisplayLogo) ? S::Removed : printer ? S::Follows : S::Disabled);
    // With the tools off, both actions are shown disabled before any country fact is read. They
    // therefore appear even where NoJournalRead is set or FiscalMemoryRead is missing, unlike the
    // actions that go through unlessToolsOff.
    if (toolsOff) {
        add(A::EjtRead2, S::Disabled);
        add(A::FmRead, S::Disabled);
    } else {
        add(A::EjtRead2, removedIf(F::NoJournalRead));
        add(A::FmRead, followsWith(F::FiscalMemoryRead));
    }
    // The viewer of a Polish device's journal copies works on files only.
    add(A::EjtReadPL, in.has(F::JournalCopiesViewer) ? S::Enabled : S::Removed);
    add(A::GprsSettings, in.has(C::GprsSettings) ? S::Follows : S::Disabled);
    add(A::Geolocation, followsWith(F::CatalogueServer));
    add(A::ServerProxySettings, followsWith(F::CatalogueServer));
    // Either reason is enough to disable the action, and it is never removed: the model lacks
    // ScannerSettings, or the country has NoBarcodeScanner.
    add(A::BarcodeScannerSettings,
        (!in.has(C::ScannerSettings) || in.has(F::NoBarcodeScanner)) ? S::Disabled : S::Follows);
    // This action never follows the window: it is either shown greyed out or not shown.
    add(A::GsmData, toolsOff ? S::Disabled : S::Removed);
    add(A::Fuels, !in.has(F::Fuels) ? S::Removed : printer ? S::Follows : S::Disabled);
    // noSdCardModels is tested first and removes the action even if the selected model has an SD
    // card. Otherwise the model only decides between usable and greyed out.
    add(A::ChangeSdCard, in.noSdCardModels ? S::Removed : in.has(C::SdCard) ? S::Follows : S::Disabled);
    add(A::ChangeOuterDisplay,
        (in.noSdCardModels || !in.has(F::OuterDisplay)) ? S::Removed
            : printer                                   ? S::Follows
                                                        : S::Disabled);
    add(A::AnnualService, followsWith(F::AnnualService));
    add(A::FillEjt, followsWith(F::JournalFill));
    add(A::SpecialQrCode, !firmwareTools ? S::Removed : in.has(C::SpecialQrCode) ? S::Follows : S::Disabled);
    // The way to the devices of the other countries: every country and edition.
    add(A::CountrySettings, S::Follows);
    add(A::SalesDemo, S::Removed);
    add(A::KTestCommands, S::Follows);
    add(A::TestCmd, S::Follows);
    // The tools test comes first, so a country without ManualTransfer still shows this action,
    // disabled, when the tools are off.
    add(A::SendManualTransfer, toolsOff ? S::Disabled : followsWith(F::ManualTransfer));
    add(A::VerifyDeviceFirmware, firmwareTools ? online : S::Removed);
    add(A::Help, S::Removed);
    return out;
}

bool reportsMenuEnabled(const DeviceContext &in)
{
    // These two conditions win over the rest. After them the menu is enabled, except in a
    // ReportsMenuByModel country, where the model must also have ArticlesReportOnly.
    if (in.has(Capability::ToolsShownDisabled) || in.has(F::NoReportsMenu))
        return false;
    return !in.has(F::ReportsMenuByModel) || in.has(Capability::ArticlesReportOnly);
}

bool printerDisplayAllowed(const DeviceContext &in)
{
    return in.has(Capability::FiscalPrinter);
}

JournalReader journalReader(const DeviceContext &in)
{
    // The order matters: the Ethiopian fact decides alone, whatever the model. The Bulgarian
    // reader needs the country fact and both model capabilities; if one of the three is missing,
    // the general reader is used.
    if (in.has(F::EthiopianJournalReader))
        return JournalReader::Ethiopia;
    if (in.has(F::BulgarianJournalReader) && in.has(Capability::Online) && in.has(Capability::EuroFirmware))
        return JournalReader::Bulgaria;
    return JournalReader::General;
}

// ---- Tabs ----

QList<TabSpec> tabRow(const DeviceContext &in)
{
    // The order in which specs are appended is the order of the tabs, so moving a block moves its
    // tab. Without slots the list is empty.
    QList<TabSpec> out;
    if (!in.hasSlots())
        return out;
    const bool alt = in.isFirm(Firm::Qel);
    const auto icon = [alt](const char *firmOne, const char *other) {
        return QStringLiteral(":images/images/") + QLatin1String(alt ? firmOne : other);
    };
    // For pictures that are the same in every edition; icon above picks between two file names by
    // edition.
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
    // From here to the four-tab return, the country and edition settle the whole row and the
    // model's capabilities are not consulted. A tab added further down will not appear for these
    // countries unless it is also added to these lists.
    if (p.has(F::ReducedTabs))
        return {params, depts, articles, opers, lines, payments};
    // The country's all-tables edition gets eight tabs; its other editions get only the four
    // below.
    if (p.allTablesEdition >= 0 && in.firm == p.allTablesEdition)
        return {params, depts, articles, opers, lines, taxes, payments, buyers};
    if (p.allTablesEdition >= 0)
        return {params, lines, taxes, payments};

    using C = Capability;
    // The two restrictions differ: NoTables keeps the parameters and drops the logo lines, while
    // LinesOnly drops the parameters and keeps the lines. Both drop departments, articles, taxes
    // and payments. Operators depend on their own capability, so a LinesOnly model without
    // NoOperators still has that tab.
    const bool noTables = in.has(C::NoTables);
    const bool linesOnly = in.has(C::LinesOnly);
    const bool fewTables = noTables || linesOnly;
    const bool commission = in.has(C::CommissionTaxes);

    if (!linesOnly)
        out << params;
    if (!fewTables && !p.has(F::NoDeptsTab) && !commission)
        out << depts;
    if (!fewTables && !commission)
        out << articles;
    if (!in.has(C::NoOperators))
        out << opers;
    if (!noTables)
        out << lines;
    if (!fewTables) {
        // Commission taxes reuse the tax table under another caption and without an icon, which is
        // why taxes is the one spec above that is not const. The departments and articles tabs are
        // already left out in this case.
        if (commission) {
            taxes.caption = "Commission Taxes";
            taxes.icon.clear();
        }
        out << taxes;
    }
    if (!fewTables && !p.has(F::NoPaymentsTab) && !in.has(C::NoPayments))
        out << payments;
    if (p.packings)
        out << tab(DocTable::Packings, QString());
    // In a ClientsByModel country the model alone decides and BuyersTab is not read; elsewhere
    // BuyersTab alone decides.
    const bool withBuyers = p.has(F::ClientsByModel) ? !in.has(C::NoClients) : p.has(F::BuyersTab);
    if (withBuyers)
        out << buyers;
    // TextsTab shows the tab on every model that gets this far. TextsTabWithTables shows it only
    // beside the full set of tables, so not with NoTables, LinesOnly or commission taxes.
    const bool texts = p.has(F::TextsTab) || (p.has(F::TextsTabWithTables) && !fewTables && !commission);
    if (texts)
        out << tab(DocTable::Texts, img("header.png"));
    // The second condition shows the tab while no device is present in the context; once there is
    // one, only its MeasuresTable capability counts.
    if (in.has(C::MeasuresTable) || (p.has(F::MeasuresBeforeModel) && !in.hasDevice()))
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
    using W = TableWiring;
    // Every flag starts false and custom starts empty, so a table without a case below gets no
    // restrictions and no connections.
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
        w.readSelDisabled = w.progSelDisabled = in.has(F::NoLineSelection);
        break;
    case DocTable::Taxes: w.newRowDisabled = w.readSelDisabled = w.progSelDisabled = true; break;
    case DocTable::Articles:
        w.newRowConnected = true;
        // The slots are given as text, so the compiler does not notice when one is renamed or its
        // parameters change; these strings have to be changed along with it.
        w.custom = {{W::DeleteSelected, "delSel()"},
                    {W::ChangePrice, "changePriceSel()"},
                    {W::ArticleImage, "changeArticleImageSel()"}};
        break;
    case DocTable::BuyersTins:
        w.newRowConnected = true;
        w.custom = {{W::DeleteSelected, "delSel()"}};
        break;
    case DocTable::Currencies:
        // With a single currency the wiring stays at its defaults: no new-row connection, no
        // deletion and no initialisation.
        if (!doc::currencyLayout(in).oneCurrency) {
            w.newRowConnected = true;
            w.custom = {{W::DeleteSelected, "delSel()"}, {W::InitCurrencies, "initCurrencies()"}};
        }
        break;
    case DocTable::Routes:
        w.newRowConnected = true;
        w.custom = {{W::DeleteSelected, "delSel()"}, {W::DeleteRoutes, "delRoutes()"}};
        break;
    case DocTable::Stations:
        w.newRowConnected = true;
        w.custom = {{W::DeleteSelected, "delSel()"}, {W::DeleteStations, "delStations()"}};
        break;
    default: break;
    }
    return w;
}

bool operatorPasswordsShown(const DeviceContext &in)
{
    return in.has(F::OperatorPasswords);
}
bool checkBarcodesShown(const DeviceContext &in)
{
    return in.has(F::CheckBarcodes);
}

// ---- Columns ----

namespace {

// The tables whose columns the country and model show and hide.
constexpr DocTable shapedTables[] = {DocTable::Params,     DocTable::Depts,    DocTable::Articles,
                                     DocTable::Opers,      DocTable::Payments, DocTable::BuyersTins,
                                     DocTable::Currencies, DocTable::Routes,   DocTable::Stations};

} // namespace

QList<ColumnChange> neededColumns(const DeviceContext &in)
{
    QList<ColumnChange> out;
    if (!in.hasSlots())
        return out;
    // Tables outside shapedTables get no changes from here, so hidden or shown columns set in
    // another table's layout have no effect until it is added to that list.
    for (DocTable t : shapedTables) {
        const doc::TableLayout layout = doc::tableLayout(t, in);
        const doc::ColumnList &columns = doc::columnList(t);
        for (int c = 0; c < columns.count; ++c) {
            // Hiding wins: a column that is neverShown or in hidden stays hidden even if shown
            // names it too. A column in none of them gets no entry, so this list leaves its
            // visibility alone.
            if (columns.at(c).neverShown || layout.hidden.has(c))
                out.append({t, c, false});
            else if (layout.shown.has(c))
                out.append({t, c, true});
        }
    }
    return out;
}

const char *deptsLinkHeader(const DeviceContext &in)
{
    return doc::deptLayout(in).linkCaption;
}

// ---- Rows ----

std::optional<RowTargets> rowTargets(const DeviceContext &in)
{
    // The counts come from the model's limits, so without a selected model there is nothing to
    // return, not even the defaults of RowTargets.
    if (!in.model)
        return std::nullopt;
    const CEcrLimits &l = in.model->limits;
    RowTargets t;
    t.opers = l.operscnt;
    t.lines = headerLineCount(in) + footerLineCount(in);
    t.taxes = l.taxescnt;
    t.payments = l.paymscnt;
    // The same 50 is the upper bound of the articles' packing editor in nameLimitEditors. The two
    // must stay equal, or an article could name a packing without a row, or a row could not be
    // chosen.
    t.packings = 50;
    t.paymentEditColumn = doc::paymentLayout(in).limitColumn;
    t.firstEditablePaymentRow = firstEditablePaymentRow(in.country);
    return t;
}

QString addedTaxRowName(const DeviceContext &in, int row)
{
    // A non-zero firsttaxedit leaves row 0 without a generated name; later rows are still named.
    if (!in.model || (row == 0 && in.model->limits.firsttaxedit != 0))
        return QString();
    const QString label = taxGroupLabel(in, row, true);
    const doc::TaxLayout l = doc::taxLayout(in);
    // A negative countryLabelsFrom turns this off. With 2, rows 0 and 1 get the translated
    // caption, a space and the label, while row 2 and later get the label alone.
    if (l.countryLabelsFrom >= 0 && row >= l.countryLabelsFrom)
        return label;
    return MainWindowTexts::tr(l.rowCaption) + QLatin1Char(' ') + label;
}

// ---- Widths and cell editors ----

bool EditorSpec::operator==(const EditorSpec &o) const
{
    // The base part is compared as well; without it, two editors of the same cell that differ only
    // in kind, range or length would count as equal.
    return table == o.table && column == o.column && row == o.row && doc::CellEditor::operator==(o);
}

namespace {

EditorSpec editor(DocTable t, int column, EditorKind kind, qint64 low = 0, qint64 high = 0)
{
    EditorSpec e;
    // Assigns only the CellEditor part of the spec. Table and column are filled in next, and row
    // keeps its -1, which marks a column editor.
    static_cast<doc::CellEditor &>(e) = doc::cellEditor(kind, low, high);
    e.table = t;
    e.column = column;
    return e;
}
EditorSpec editor(DocTable t, int column, const doc::ColumnEditor &kind)
{
    EditorSpec e;
    static_cast<doc::CellEditor &>(e) = kind.cellEditor();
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
    // The widths its column list gives, those of the layout in their place.
    const bool russian = in.languageIndex == 8;
    const doc::ColumnList &columns = doc::columnList(table);
    // Here -1 stands for "no width given". Column ids index this vector directly, so they must run
    // from 0 to count - 1.
    QVector<int> width(columns.count, -1);
    for (const doc::DocColumn &column : columns)
        width[column.id] = russian ? column.russianWidth : column.width;
    // Layout widths replace those of the column list, and columns out of range are skipped. A
    // negative layout width drops the column from the result: a listed 100 overridden by -1 gives
    // no entry.
    for (const doc::WidthAt &at : doc::tableLayout(table, in).widths)
        if (at.column >= 0 && at.column < width.size())
            width[at.column] = at.width;
    QList<ColumnWidth> w;
    for (int c = 0; c < width.size(); ++c)
        if (width.at(c) >= 0)
            w.append({c, width.at(c)});
    return w;
}

QList<EditorSpec> columnEditors(DocTable t, const DeviceContext &in)
{
    // The editors its column list gives on every model, then the layout's and the country's.
    QList<EditorSpec> e;
    for (const doc::DocColumn &column : doc::columnList(t))
        if (column.editor.kind != EditorKind::None)
            e << editor(t, column.id, column.editor);
    for (const doc::EditorAt &at : doc::tableLayout(t, in).editors) {
        // A layout editor takes the place of the column list's editor for the same column, so
        // these first two steps leave one entry per column. The country's editors below are
        // appended without this search and come last.
        const auto same = std::find_if(e.begin(), e.end(), [&](const EditorSpec &s) { return s.column == at.column; });
        if (same != e.end())
            *same = editor(t, at.column, at.editor);
        else
            e << editor(t, at.column, at.editor);
    }
    const CountryProfile &p = in.profile();
    using K = EditorKind;
    switch (t) {
    case DocTable::Params:
        // The upper bound has ten digits and does not fit in 32 bits, hence the LongLong kind and
        // the LL suffix.
        if (!p.has(F::NoParamsNumberEditor))
            e << editor(t, doc::ParamCol::Value, K::LongLong, 0, 9999999999LL);
        break;
    case DocTable::Taxes:
        // TaxValueEditor is tested first and wins if both facts are set. TaxFreeValue uses the
        // same editor kind with flag set; without either fact the column takes a plain number with
        // three decimals.
        if (p.has(F::TaxValueEditor)) {
            e << editor(t, doc::TaxCol::Value, K::TaxValue);
        } else if (p.has(F::TaxFreeValue)) {
            EditorSpec free = editor(t, doc::TaxCol::Value, K::TaxValue);
            free.flag = true;
            e << free;
        } else {
            e << decimalEditor(t, doc::TaxCol::Value, 3);
        }
        break;
    case DocTable::BuyersTins:
        // The Romanian form adds nothing here because its Tin column gets a text editor of 15
        // characters in nameLimitEditors.
        switch (p.buyerForm) {
        case BuyerForm::Baltic: e << editor(t, doc::BuyerCol::Tin, K::TinLV); break;
        case BuyerForm::Slovenian: e << editor(t, doc::BuyerCol::Tin, K::TinSI); break;
        case BuyerForm::Kenyan: e << editor(t, doc::BuyerCol::Tin, K::TinKE); break;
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
    // These editors depend on the limits of the selected model, unlike those of columnEditors, so
    // they have to be fetched again when the model changes.
    if (!in.model)
        return e;
    const CEcrLimits &l = in.model->limits;
    const CountryProfile &p = in.profile();
    using K = EditorKind;
    namespace A = doc::ArticleCol;
    namespace B = doc::BuyerCol;
    switch (t) {
    case DocTable::Depts: e << textEditor(t, doc::DeptCol::Name, l.namelen); break;
    case DocTable::Articles:
        // Where the country has packings, the Dept column holds a packing number instead of a
        // department. Zero is accepted in all three cases.
        if (p.packings)
            e << editor(t, A::Dept, K::Packing, 0, 50);
        else if (p.has(F::ArticleDeptByCount))
            e << editor(t, A::Dept, K::Department, 0, l.deptscnt);
        else
            e << editor(t, A::Dept, K::Department, 0, l.deptsrows);
        // Both names are limited only if the layout asks for it and namelen is above 10: 11 gives
        // two editors of 11 characters. With namelen 10 the first name gets 80 characters and the
        // second no editor.
        if (doc::articleLayout(in).namesLimited && l.namelen > 10)
            e << textEditor(t, A::Name, l.namelen) << textEditor(t, A::SecondName, l.namelen);
        else
            e << textEditor(t, A::Name, 80);
        break;
    case DocTable::Opers: e << textEditor(t, doc::OperCol::Name, l.namelen); break;
    case DocTable::Lines: {
        e << textEditor(t, doc::LineCol::Text, l.prnline);
        const doc::LineLayout lines = doc::lineLayout(in);
        if (lines.footerRows) {
            const int h = headerLineCount(in);
            // The first two footer rows follow the header, counting from 0: with six header lines
            // they are rows 6 and 7. A framed footer loses four characters to "# " and " #", so a
            // 32-character line leaves 28 for the text. Column -1 with a row set makes this an
            // editor for the whole row.
            for (int row : {h, h + 1}) {
                EditorSpec r = lines.framedFooter ? textEditor(t, -1, l.prnline - 4) : editor(t, -1, K::ClearRow);
                r.row = row;
                e << r;
            }
        }
        break;
    }
    case DocTable::Payments: e << textEditor(t, doc::PaymentCol::Name, l.paymslen); break;
    case DocTable::BuyersTins:
        switch (p.buyerForm) {
        case BuyerForm::Baltic: e << textEditor(t, B::Line1, l.cmtline) << textEditor(t, B::Line2, l.cmtline); break;
        case BuyerForm::Kenyan: e << textEditor(t, B::Line1, l.prnline); break;
        case BuyerForm::Romanian:
            e << textEditor(t, B::Tin, 15) << textEditor(t, B::Line1, l.prnline) << textEditor(t, B::Line2, l.prnline);
            break;
        case BuyerForm::Slovenian:
            for (int col = B::Line1; col <= B::Line6; ++col)
                e << textEditor(t, col, l.prnline);
            break;
        case BuyerForm::Plain: break;
        }
        break;
    case DocTable::Texts: {
        // A layout length of 0 or less means that none is set, and the model's cmtline is used
        // instead.
        const int length = doc::textLayout(in).length;
        e << textEditor(t, doc::TextCol::Text, length > 0 ? length : l.cmtline);
        break;
    }
    case DocTable::Measures:
        e << textEditor(t, doc::MeasureCol::Name, p.measureNameLength);
        // The same column holds a code of up to 9999 in MeasureCodes countries and a number from 0
        // to 3 elsewhere.
        e << (p.has(F::MeasureCodes) ? editor(t, doc::MeasureCol::DecimalPoint, K::Int, 0, 9999)
                                     : editor(t, doc::MeasureCol::DecimalPoint, K::Int, 0, 3));
        break;
    case DocTable::AdditionalTaxes: e << textEditor(t, doc::AdditionalTaxCol::Name, 30); break;
    case DocTable::Currencies: e << textEditor(t, doc::CurrencyCol::Name, 3); break;
    case DocTable::Stations: e << textEditor(t, doc::StationCol::Name, l.cmtline); break;
    case DocTable::ParkingInfo:
        // Minutes run from 1 to 1440, which is 24 hours; zero is outside the range.
        e << textEditor(t, doc::ParkingCol::Name, l.namelen)
          << editor(t, doc::ParkingCol::Dept, K::Department, 0, l.deptsrows)
          << editor(t, doc::ParkingCol::Minutes, K::Int, 1, 1440);
        break;
    default: break;
    }
    return e;
}

std::optional<QString> linesToolTip(const DeviceContext &in)
{
    // Tests the flag that also shortens the footer's row editors, so the tip appears exactly when
    // the frame takes up space.
    if (!doc::lineLayout(in).framedFooter)
        return std::nullopt;
    const QChar nl = QLatin1Char('\n');
    // The frame in the example is joined on outside the translated text, so a translation cannot
    // change or lose it.
    return MainWindowTexts::tr("Keep in mind, that entered text for the 'Footer'") + nl
        + MainWindowTexts::tr("will be printed, surrounded by '# ' ' #'") + nl + MainWindowTexts::tr("For example")
        + QLatin1Char(':') + nl + MainWindowTexts::tr("       Welcome again!       ") + nl
        + MainWindowTexts::tr("will be printed:") + nl + QStringLiteral("# ")
        + MainWindowTexts::tr("       Welcome again!       ") + QStringLiteral(" #");
}

QStringList taxLetters(const DeviceContext &in)
{
    QStringList letters;
    // Falls back to the first slot's model so that letters are available before a slot is
    // selected; with neither, the list is empty.
    const CEcrFirmPars *model = in.model ? in.model : in.firstModel;
    if (!model)
        return letters;
    // The profile is looked up by the model's own country and not taken from in.profile().
    const CountryProfile &p = countryProfile(model->country);
    // Hidden groups are subtracted before doubling: 8 groups with 1 hidden give 7 letters, or 14
    // with double labels, where the reverse order would give 15. If nothing remains, the loop does
    // not run and the list is empty.
    int n = model->limits.taxescnt - p.hiddenTaxGroups;
    if (p.has(F::DoubleTaxLabels))
        n *= 2;
    for (int i = 0; i < n; ++i)
        letters << taxGroupLabel(in, i, true);
    return letters;
}

bool articlesTaxEditor(const DeviceContext &in)
{
    // Goes by the first slot's model even when another is selected, and is false without one.
    return in.firstModel && in.firstModel->pluHasTaxColumn();
}
