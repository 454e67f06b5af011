#pragma once
// What each device report sends: the report dialogs' choices, by country and
// model, turned into one device request. Pure functions, no link.

#include "catalogue/country.h"
#include "link/devicesession.h"
#include "link/resultcodes.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct DeviceContext;

namespace rep {

// The device facts a report depends on: the first slot's country, the
// edition, the selected slot's catalogue row (null: no device selected) and
// the code page.
using ReportDevice = DeviceContext;

// A report a dialog offers: its request and, when it is read into a file,
// the kind the file is named after. A request alone is printed.
struct Report
{
    Report() = default;
    Report(const DeviceRequest &request) : request(request) {}

    DeviceRequest request;
    bool toFile = false; // 153 first: the text comes to the PC
    QString kind;        // the report kind of the file name
};

// Article (PLU) reports, command 111.
enum class ArticleReport { Z, X, All, NonTaxable, SoldNonTaxable, Unsold };
// The choices the dialog shows, top to bottom (Ethiopia has three more lists).
QList<ArticleReport> articleReportChoices(Country country);
// The radio's text, untranslated (context "ArticlesRepDialog").
const char *articleReportText(ArticleReport r);
QByteArray articleReportData(ArticleReport r);

// Operators reports: Z with command 104 and a password, X with 105.
enum class OperatorsReport { Z, X };
QList<OperatorsReport> operatorsReportChoices(Country country);
const char *operatorsReportText(OperatorsReport r); // context "OpersRepDialog"

// Departments reports, command 165.
enum class DepartmentsReport { PeriodicZ, PeriodicX, X, All };
QList<DepartmentsReport> departmentsReportChoices(Country country);
const char *departmentsReportText(DepartmentsReport r); // context "DeptsRepDialog"
QByteArray departmentsReportData(DepartmentsReport r);

// Whether "Read to a file" is offered for a report: a Z report is always
// printed, and so are the article and operator reports and the periodic
// departments X report of a country whose X reports are never read to a file.
bool articleReportReadable(ArticleReport r, Country country);
bool operatorsReportReadable(OperatorsReport r, Country country);
bool departmentsReportReadable(DepartmentsReport r, Country country);

// A report the dialog offers, read into a file only where that is offered.
// `kind` is the radio's text as shown; empty: its untranslated text.
Report articleReportRequest(ArticleReport r, bool readToFile, Country country, const QString &kind = QString());
Report operatorsXRequest(bool readToFile, Country country, const QString &kind = QString());
// The Z report with the typed password in the device's code page.
DeviceRequest operatorsZRequest(const QByteArray &password);
Report departmentsReportRequest(DepartmentsReport r, bool readToFile, Country country, const QString &kind = QString());

// Daily report: 69, or 108 with the articles; always printed.
struct DailyChoice
{
    bool z = true;
    bool summary = false;       // "Summary Print" (Bulgarian models of variant 1)
    bool printArticles = false; // "Print PLU Codes"
    bool saveOperators = false; // "Save Operators Info"
};
// The options the dialog shows for this device.
struct DailyOptions
{
    bool options = true;       // the "Options" box (not in Panama)
    bool printArticles = true; // "Print PLU Codes" (not on the commission-tax register)
    bool format = false;       // "Summary Print" / "Detailed Print"
};
DailyOptions dailyReportOptions(const ReportDevice &device);
// Options the device does not show count as unchecked; an X report has none.
DeviceRequest dailyReportRequest(const DailyChoice &choice, const ReportDevice &device);

// Periodic report: 69 "8" (Z) or "9" (X), printed.
DeviceRequest periodicReportRequest(bool z);

// The one-command printouts of the main window.
enum class Printout { DiagnosticInfo, CurrentTaxRates, ManualTransfer, VerifyParameters, ResetPasswords };
struct PrintoutEntry
{
    int command;
    const char *data;
    const char *title;  // context "MainWindow"
    const char *button; // empty: the form's "Print"
};
PrintoutEntry printoutEntry(Printout p);
// 173 rides out 60 s of busy bytes.
DeviceRequest printoutRequest(int command, const QByteArray &data);

// The information about the current day: 110 "A".
DeviceRequest dayInfoRequest();

} // namespace rep
