/*
 * Turns report choices into command numbers, data bytes and flags, without talking to a device. A
 * dialog asks which choices its country offers, shows their texts and hands the picked one back to
 * a request function. That function tests again whether the report may be read into a file, so a
 * ticked box alone never decides it. Two shared helpers set the flags, which keeps the paper check
 * in step with the destination.
 */
#include "reports/reportrequests.h"

#include "catalogue/countryprofile.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "link/commands.h"

#include <QCoreApplication>

namespace rep {

namespace {

// The radio's text as the dialog shows it.
QString shownKind(const QString &kind, const char *context, const char *source)
{
    // The fallback is translated into the application's current language; translate() returns the
    // source text itself when no translation is loaded.
    return kind.isEmpty() ? QCoreApplication::translate(context, source) : kind;
}

// Common base of the requests that end on paper. It turns the paper check on; needP is passed
// through as the caller gives it.
DeviceRequest printed(int command, const QByteArray &data, bool needP)
{
    DeviceRequest r(command, data);
    r.needP = needP;
    r.checkPaper = true;
    return r;
}

// A report read into a file is not printed, so the paper does not count.
Report reportOf(int command, const QByteArray &data, bool needP, bool toFile, const QString &kind)
{
    // The request becomes a Report through the converting constructor, which leaves toFile false
    // and kind empty until the next lines set them.
    Report r = printed(command, data, needP);
    r.toFile = toFile;
    r.request.checkPaper = !toFile;
    r.kind = kind;
    return r;
}

} // namespace

// A report added here also needs its text, its data byte and a row in the dialog's table of radio
// buttons, since the dialog shows only buttons it can pair with a report.
QList<ArticleReport> articleReportChoices(Country country)
{
    QList<ArticleReport> out = {ArticleReport::Z, ArticleReport::X, ArticleReport::All};
    if (countryProfile(country).has(CountryFact::NonTaxableArticleReports))
        out << ArticleReport::NonTaxable << ArticleReport::SoldNonTaxable << ArticleReport::Unsold;
    return out;
}

const char *articleReportText(ArticleReport r)
{
    // There is no default label, so a compiler can warn when a new report has no case; the return
    // below serves only values outside the enum.
    switch (r) {
    case ArticleReport::Z: return QT_TRANSLATE_NOOP("ArticlesRepDialog", "Z Report");
    case ArticleReport::X: return QT_TRANSLATE_NOOP("ArticlesRepDialog", "X Report");
    case ArticleReport::All: return QT_TRANSLATE_NOOP("ArticlesRepDialog", "Print all programmed PLU codes");
    case ArticleReport::NonTaxable:
        return QT_TRANSLATE_NOOP("ArticlesRepDialog", "Print all programmed non-taxable PLU codes");
    case ArticleReport::SoldNonTaxable:
        return QT_TRANSLATE_NOOP("ArticlesRepDialog", "Print all sold non-taxable PLU codes");
    case ArticleReport::Unsold: return QT_TRANSLATE_NOOP("ArticlesRepDialog", "Print all unsold PLU codes");
    }
    return "";
}

QByteArray articleReportData(ArticleReport r)
{
    // The X report is sent as the digit "0", not as a letter. The letter "X" belongs to the
    // periodic X report of the departments, so the two tables cannot be merged.
    switch (r) {
    case ArticleReport::Z: return "Z";
    case ArticleReport::X: return "0";
    case ArticleReport::All: return "1";
    case ArticleReport::NonTaxable: return "P";
    case ArticleReport::SoldNonTaxable: return "S";
    case ArticleReport::Unsold: return "U";
    }
    return QByteArray();
}

QList<OperatorsReport> operatorsReportChoices(Country country)
{
    // Such a country gets a single choice; the Z report is not in its list at all.
    if (countryProfile(country).has(CountryFact::OperatorsXReportOnly))
        return {OperatorsReport::X};
    return {OperatorsReport::Z, OperatorsReport::X};
}

const char *operatorsReportText(OperatorsReport r)
{
    // Whatever is not Z gets the X text, so a third report would need its own branch here.
    return r == OperatorsReport::Z ? QT_TRANSLATE_NOOP("OpersRepDialog", "Z Report")
                                   : QT_TRANSLATE_NOOP("OpersRepDialog", "X Report");
}

QList<DepartmentsReport> departmentsReportChoices(Country country)
{
    // The one country fact removes both periodic reports, Z and X together.
    if (countryProfile(country).has(CountryFact::NoPeriodicDeptReport))
        return {DepartmentsReport::X, DepartmentsReport::All};
    return {DepartmentsReport::PeriodicZ, DepartmentsReport::PeriodicX, DepartmentsReport::X, DepartmentsReport::All};
}

const char *departmentsReportText(DepartmentsReport r)
{
    switch (r) {
    case DepartmentsReport::PeriodicZ: return QT_TRANSLATE_NOOP("DeptsRepDialog", "Periodic Z Report");
    case DepartmentsReport::PeriodicX: return QT_TRANSLATE_NOOP("DeptsRepDialog", "Periodic X Report");
    case DepartmentsReport::X: return QT_TRANSLATE_NOOP("DeptsRepDialog", "X Report");
    case DepartmentsReport::All: return QT_TRANSLATE_NOOP("DeptsRepDialog", "Print all departments");
    }
    return "";
}

QByteArray departmentsReportData(DepartmentsReport r)
{
    // Letters stand for the periodic reports and digits for the other two: PeriodicX sends "X"
    // while X sends "0". Mixing them up asks the device for a different report without any error
    // here.
    switch (r) {
    case DepartmentsReport::PeriodicZ: return "Z";
    case DepartmentsReport::PeriodicX: return "X";
    case DepartmentsReport::X: return "0";
    case DepartmentsReport::All: return "1";
    }
    return QByteArray();
}

bool articleReportReadable(ArticleReport r, Country country)
{
    return r != ArticleReport::Z && !countryProfile(country).has(CountryFact::NoReportToFile);
}

bool operatorsReportReadable(OperatorsReport r, Country country)
{
    return r == OperatorsReport::X && !countryProfile(country).has(CountryFact::NoReportToFile);
}

bool departmentsReportReadable(DepartmentsReport r, Country country)
{
    switch (r) {
    case DepartmentsReport::PeriodicZ: return false;
    case DepartmentsReport::PeriodicX: return !countryProfile(country).has(CountryFact::NoReportToFile);
    // These two do not look at the country: NoReportToFile blocks only the periodic X report here,
    // unlike the article and operators reports, where it blocks each one.
    case DepartmentsReport::X:
    case DepartmentsReport::All: return true;
    }
    return false;
}

Report articleReportRequest(ArticleReport r, bool readToFile, Country country, const QString &kind)
{
    // readToFile is only a wish. With Z and the box ticked, articleReportReadable gives false, so
    // the report ends up with toFile false and checkPaper true, and is printed.
    return reportOf(cmd::ArticleReport, articleReportData(r), true, readToFile && articleReportReadable(r, country),
                    shownKind(kind, "ArticlesRepDialog", articleReportText(r)));
}

Report operatorsXRequest(bool readToFile, Country country, const QString &kind)
{
    return reportOf(cmd::OperatorsXReport, QByteArray(), false,
                    readToFile && operatorsReportReadable(OperatorsReport::X, country),
                    shownKind(kind, "OpersRepDialog", operatorsReportText(OperatorsReport::X)));
}

DeviceRequest operatorsZRequest(const QByteArray &password)
{
    // The password follows a fixed "0,": a typed 1234 goes out as "0,1234".
    DeviceRequest r = printed(cmd::OperatorsZReport, "0," + password, false);
    // The data now holds the password, so the request is marked as secret.
    r.secret = true;
    return r;
}

Report departmentsReportRequest(DepartmentsReport r, bool readToFile, Country country, const QString &kind)
{
    return reportOf(cmd::DepartmentReport, departmentsReportData(r), true,
                    readToFile && departmentsReportReadable(r, country),
                    shownKind(kind, "DeptsRepDialog", departmentsReportText(r)));
}

DailyOptions dailyReportOptions(const ReportDevice &device)
{
    DailyOptions o;
    // Both flags are cleared, so a caller that looks only at printArticles still gets the right
    // answer.
    if (device.has(CountryFact::NoDailyReportOptions)) {
        o.options = false;
        o.printArticles = false;
    }
    // The commission-tax register prints no articles with the report.
    if (device.has(Capability::CommissionTaxes))
        o.printArticles = false;
    // The country fact alone is not enough; the device must have the Online capability as well.
    o.format = device.has(CountryFact::DailyReportFormat) && device.has(Capability::Online);
    return o;
}

DeviceRequest dailyReportRequest(const DailyChoice &choice, const ReportDevice &device)
{
    // The choice is filtered through the options shown, so a tick left in a hidden box has no
    // effect. A Z report with summary and operators, on a device that shows both, sends "6N";
    // without the format option the same choice sends "0N". An X report sends "2" whatever else is
    // set.
    const DailyOptions shown = dailyReportOptions(device);
    QByteArray data;
    bool articles = false;
    if (!choice.z) {
        data = "2";
    } else {
        data = shown.format && choice.summary ? "6" : "0";
        if (shown.options && choice.saveOperators)
            data += 'N';
        // The articles change the command number and leave the data as it is, so "0N" may go out
        // under either command.
        articles = shown.options && shown.printArticles && choice.printArticles;
    }
    return printed(articles ? cmd::DailyReportWithArticles : cmd::DailyReport, data, false);
}

DeviceRequest periodicReportRequest(bool z)
{
    // The command is the daily report's own; only the digit in the data makes the report periodic.
    return printed(cmd::DailyReport, z ? "8" : "9", false);
}

PrintoutEntry printoutEntry(Printout p)
{
    // Each entry holds the command, its data, the untranslated title and the button text, in the
    // order of the struct's fields.
    switch (p) {
    case Printout::DiagnosticInfo:
        return {cmd::DiagnosticInfo, "", QT_TRANSLATE_NOOP("MainWindow", "Print Diagnostic Info"), ""};
    case Printout::CurrentTaxRates:
        return {cmd::CurrentTaxRates, "", QT_TRANSLATE_NOOP("MainWindow", "Print Current Tax Rates"), ""};
    case Printout::ManualTransfer:
        return {cmd::Service, "1853", QT_TRANSLATE_NOOP("MainWindow", "Send Manual Transfer"), ""};
    case Printout::VerifyParameters:
        return {cmd::Service, "110", QT_TRANSLATE_NOOP("MainWindow", "Verify Device's Parameters/Blue Tooth"), "OK"};
    case Printout::ResetPasswords:
        return {cmd::ResetPasswords, "", QT_TRANSLATE_NOOP("MainWindow", "Reset Passwords"), "OK"};
    }
    // For a value outside the enum: command 0 with empty texts, never null pointers.
    return {0, "", "", ""};
}

DeviceRequest printoutRequest(int command, const QByteArray &data)
{
    DeviceRequest r = printed(command, data, false);
    // The test is on the command, so both entries that use Service wait long, whatever their data.
    r.longWait = command == cmd::Service;
    return r;
}

DeviceRequest dayInfoRequest()
{
    // Built without printed(), because the answer is shown on the screen and no paper check is
    // asked for.
    return DeviceRequest(cmd::DayInfo, "A");
}

} // namespace rep
