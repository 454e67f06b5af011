#pragma once
// The device's own fiscal-memory reports: by report numbers, dates, a month
// or (Romania) a template day; printed on the device, streamed into a text
// file, or sent as signed files. The request is built from the window's
// choices; the run sends it on an open session.

#include "catalogue/country.h"
#include "catalogue/firm.h"
#include "catalogue/modeltraits.h"
#include "link/questions.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class DeviceSession;
class TextSink;
class CEcrFirmPars;

enum class FmReportCriterion { None, Number, Date, Month, Template };

struct FmReportChoice
{
    FmReportCriterion criterion = FmReportCriterion::None;
    QString fromNumber, toNumber; // by number, as typed
    QDate fromDate, toDate;       // by date
    int month = 0;                // by month: 1 to 12, 0 none chosen
    int year = 0;                 // by month: the year, 0 none chosen
    int templateDay = 0;          // by template: 1 to 31, 0 none chosen
    bool summary = false;         // "Summary Report"
    bool printOnDevice = false;
    bool payments = false;
    bool sha = false;
    bool xml = false; // signed files
    bool sdCard = false;
};

// What the request depends on of the device.
class DeviceCodec;

struct FmReportDevice
{
    Country country = Country::None;
    int firm = 0;
    ModelTraits model;
    QByteArray firmwareChecksum;        // "F30B" and the like
    const DeviceCodec *codec = nullptr; // the device's code page; Latin-1 when null
    int lineWidth = 0;                  // its model's printer line; 0 without a model
};

struct FmReportRequest
{
    quint16 result = 0;      // 206: the criterion cannot be used
    int command = 0;         // 73, 95, 94 or 79
    QByteArray data;         // criterion, then options
    QString reportName;      // the report part of the file names
    bool textToPc = false;   // 153 first: the report comes as streamed text
    bool sendOnly = false;   // signed files and SD card: nothing is answered at once
    bool checkPaper = false; // printed on the device
};

// Armenia, Georgia and Kazakhstan ask for a password (192) before a report.
bool fmReportNeedsPassword(Country country);
// The effective options (XML and SD card rule out summary, printing and payments).
FmReportRequest buildFmReportRequest(const FmReportChoice &choice, const FmReportDevice &device, const QDate &start);

struct FmReportRun
{
    FmReportChoice choice;
    FmReportDevice device;
    // Sent with 192 when set; the bytes are never logged nor kept in the link.
    std::optional<QByteArray> password;
    QString baseName;          // fmReportsBaseName
    QString outputFolder;      // where the text writer's chooser starts
    TextSink *title = nullptr; // "Openning file: ", the transfer's progress
    // The report text (bytes) to the file; the writer may choose another path.
    // Default: CSdHelper::saveTextToFile at the device's line width, in its code page.
    std::function<quint16(const QByteArray &text, QString &path)> saveText;
    std::function<void(const QString &path, int errorNumber)> openFailed;
    // What the default writer asks (overwrite, another file) and tells.
    Questions questions;
};

struct FmReportOutcome
{
    quint16 result = 0;
    bool passwordRefused = false; // 192 failed with a device or status error (not 200)
    bool sentReport = false;      // the report command went out
    QString filePath;             // the text file as finally written
    QStringList signedFiles;
};

// Runs one report on an open session (the caller opens and closes it); the
// session's feedback shows the progress and the streamed lines.
FmReportOutcome runFmReport(DeviceSession &session, const FmReportRun &run);
// The closing text of a run not printed on the device, by its result; a
// report onto the device's SD card says where it went.
QString fmReportResultText(quint16 result, bool xml, Country country, bool sdCard = false);
