/*
 * Turns the choices for a fiscal-memory report into one device command and runs it on an open
 * session. runFmReport sends the password if there is one, builds the request, then goes one of
 * several ways: a text report is streamed and saved through readFmReportText, signed files go on
 * to runFmSignedTransfer, and a report printed or put on the card yields only a result. The
 * request's textToPc and sendOnly flags decide whether text is awaited, so the building and the
 * running must agree on them.
 */
#include "fiscalmemory/fmio/fmreports.h"

#include "catalogue/countryprofile.h"
#include "catalogue/devicecodec.h"
#include "catalogue/firm.h"
#include "fiscalmemory/fmio/fmfiles.h"
#include "fiscalmemory/fmio/fmsignedtransfer.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "link/linkfeedback.h"
#include "link/reporttext.h"
#include "link/resultcodes.h"
#include "link/sdhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

namespace {

// Looked up under the reports window's context, which shows them.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FmReportsDialog)
};

QByteArray ddMMyy(const QDate &d)
{
    return d.toString(QStringLiteral("ddMMyy")).toLatin1();
}

QString padded(const QByteArray &number)
{
    // 42 becomes 000042; a number of more than six digits is kept whole.
    return QStringLiteral("%1").arg(QString::fromLatin1(number), 6, QLatin1Char('0'));
}

quint16 defaultSave(const QByteArray &text, QString &path, const FmReportRun &run)
{
    CSdHelper writer(run.device.lineWidth);
    if (const DeviceCodec *codec = run.device.codec)
        writer.setDecoder([codec](const QByteArray &bytes) { return codec->toUnicode(bytes); });
    TextSink *title = run.title;
    return quint16(writer.saveTextToFile(text, path, run.outputFolder, run.questions, [title](const QString &t) {
        if (title)
            title->setText(t);
    }));
}

DeviceRequest reportRequest(const FmReportRequest &request)
{
    DeviceRequest r(request.command, request.data);
    r.checkPaper = request.checkPaper;
    return r;
}

// The report streamed as text after 153, into its file; only a report that
// ended with 0 and brought its text is saved.
quint16 readFmReportText(DeviceSession &session, const FmReportRun &run, const FmReportRequest &request,
                         QString *written)
{
    ReportTextRead read;
    read.saveOnStatusError = false;
    read.report = reportRequest(request);
    read.save = [&](const QByteArray &streamed) -> quint16 {
        QByteArray text = streamed;
        QString path;
        if (run.device.country == Country::Romania) {
            path = fmRomanianReportPath(run.baseName, request.reportName);
            const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
            if (!QDir(folder).exists()) {
                // mkdir makes only the last folder of the path, so its parent must exist already.
                QDir().mkdir(folder);
                QThread::msleep(100);
            }
        } else {
            path = run.baseName + request.reportName + QStringLiteral(".TXT");
        }
        if (run.title)
            run.title->setText(QStringLiteral("Openning file: ") + path);
        // The default writer decodes by the device's codec when there is one, so UTF-8 text is
        // brought into that code page first; otherwise it would be decoded by the wrong table.
        if (sendsUtf8Texts(run.device.country, run.device.firmwareChecksum)) {
            const DeviceCodec *codec = run.device.codec;
            const QString decoded = QString::fromUtf8(text);
            text = codec ? codec->fromUnicode(decoded) : decoded.toLatin1();
        }
        const quint16 saved = run.saveText ? run.saveText(text, path) : defaultSave(text, path, run);
        // The path is taken after the save, since the writer may have changed it. A failed save
        // leaves the caller's string as it was.
        if (saved == 0)
            *written = path;
        return saved;
    };
    return readReportText(session, read).result;
}
}

bool fmReportNeedsPassword(Country country)
{
    return countryProfile(country).has(CountryFact::FmReportPassword);
}

// Works from its arguments alone and sends nothing. When result is not 0 the other fields are not
// filled in and must not be used. start matters for the template criterion only.
FmReportRequest buildFmReportRequest(const FmReportChoice &c, const FmReportDevice &device, const QDate &start)
{
    FmReportRequest r;
    const bool romania = device.country == Country::Romania;
    const bool special = c.xml || c.sdCard;
    const bool summary = c.summary && !special;
    const bool printOnDevice = c.printOnDevice && !special;
    const bool payments = c.payments && !special && !device.model.has(Capability::NoFmPaymentsData);

    QByteArray from, to;
    switch (c.criterion) {
    case FmReportCriterion::Number: {
        bool ok1 = false, ok2 = false;
        // Going through uint refuses empty, negative or non-numeric input and drops leading zeros:
        // 0042 is sent as 42.
        const uint first = c.fromNumber.toUInt(&ok1);
        const uint last = c.toNumber.toUInt(&ok2);
        if (!ok1 || !ok2) {
            r.result = ResultInput;
            return r;
        }
        from = QByteArray::number(first);
        to = QByteArray::number(last);
        break;
    }
    case FmReportCriterion::Date:
        if (!c.fromDate.isValid() || !c.toDate.isValid()) {
            r.result = ResultInput;
            return r;
        }
        from = ddMMyy(c.fromDate);
        to = ddMMyy(c.toDate);
        break;
    case FmReportCriterion::Month: {
        const QDate first(c.year, c.month, 1);
        if (c.month < 1 || c.year < 1 || !first.isValid()) {
            r.result = ResultInput;
            return r;
        }
        from = ddMMyy(first);
        // February 2024 gives 010224 to 290224.
        to = ddMMyy(QDate(c.year, c.month, first.daysInMonth()));
        break;
    }
    case FmReportCriterion::Template: {
        if (c.templateDay < 1 || !start.isValid()) {
            r.result = ResultInput;
            return r;
        }
        // Only the month and year of start count. The day is cut to the month's length: template
        // day 31 with a start in April 2024 gives 300424, and addMonths makes the end 300524. From
        // 31 January 2024 the end is 29 February.
        const QDate first(start.year(), start.month(), qMin(c.templateDay, start.daysInMonth()));
        from = ddMMyy(first);
        to = ddMMyy(first.addMonths(1));
        break;
    }
    case FmReportCriterion::None: r.result = ResultInput; return r;
    }
    const bool byNumber = c.criterion == FmReportCriterion::Number;
    // Options are appended to the range in the order of the steps below: 1,25 becomes 1,25,PAY,SHA
    // with payments and sha.
    r.data = from + ',' + to;
    if (!c.xml) {
        // Numbers 1 to 25 give N_000001_000025 for Romania and Doc1_to_25 elsewhere.
        if (romania)
            r.reportName = QStringLiteral("%1_%2_%3")
                               .arg(byNumber ? QStringLiteral("N") : QStringLiteral("D"),
                                    byNumber ? padded(from) : QString::fromLatin1(from),
                                    byNumber ? padded(to) : QString::fromLatin1(to));
        else
            r.reportName = (byNumber ? QStringLiteral("Doc%1_to_%2") : QStringLiteral("Date%1_to_%2"))
                               .arg(QString::fromLatin1(from), QString::fromLatin1(to));
    }
    if (payments)
        r.data += ",PAY";
    // xml and sdCard have cleared printOnDevice above, so they get textToPc too; sendOnly is what
    // tells them from a text report.
    r.textToPc = !printOnDevice;
    if (printOnDevice && device.firm == firmNumber(Firm::Qel) && romania && device.model.has(Capability::FmPrintToPc))
        r.data += ",PC";
    if (c.sha) {
        r.data += ",SHA";
        if (!romania)
            r.reportName += QStringLiteral("_SHA256");
    } else if (c.xml) {
        r.sendOnly = true;
        r.data += ",SignRep";
    } else if (c.sdCard) {
        r.sendOnly = true;
        r.data += ",SDCard";
        if (!romania)
            r.reportName += QStringLiteral("_SDcard");
    }
    // Month and template have become a date range by now, so only the Number criterion picks a
    // by-number command.
    r.command = byNumber ? (summary ? cmd::FmReportSummaryByNumber : cmd::FmReportDetailedByNumber)
                         : (summary ? cmd::FmReportSummaryByDate : cmd::FmReportDetailedByDate);
    if (summary && !romania)
        r.reportName += QStringLiteral("_short");
    r.checkPaper = printOnDevice;
    return r;
}

FmReportOutcome runFmReport(DeviceSession &session, const FmReportRun &run)
{
    FmReportOutcome out;
    // A password that is set but empty is still sent; only an unset one skips this step.
    if (run.password) {
        DeviceRequest password(cmd::FmReportPassword, *run.password);
        password.needP = true;
        password.secret = true;
        out.result = session.run(password).result;
        if (out.result != 0) {
            // A link failure says nothing about the password, so it does not count as a refusal.
            out.passwordRefused = out.result != ResultLinkFailure;
            return out;
        }
    }
    const FmReportRequest request = buildFmReportRequest(run.choice, run.device, QDate::currentDate());
    if (request.result != 0) {
        out.result = request.result;
        return out;
    }
    if (session.progress)
        session.progress->reset();
    if (request.textToPc && !request.sendOnly) {
        out.sentReport = true;
        out.result = readFmReportText(session, run, request, &out.filePath);
        return out;
    }
    // Text reports have returned above, so textToPc here means signed files or the card. A report
    // printed on the device goes without this command.
    if (request.textToPc)
        session.run(DeviceRequest(cmd::TextToPc));
    DeviceRequest report = reportRequest(request);
    if (request.sendOnly)
        report.streamMode = 3;
    // Set before the answer is known: it tells that the report was tried, even when the command
    // then fails.
    out.sentReport = true;
    out.result = session.run(report).result;
    // The transfer is run even after a failed command. Given that result it reads no frames, but
    // it still sets the link's streamMode back to 0, and its own result replaces this one.
    if (run.choice.xml) {
        FmSignedTransfer transfer;
        transfer.link = session.link();
        transfer.commandResult = out.result;
        transfer.baseName = run.baseName;
        transfer.reportName = request.reportName;
        transfer.title = run.title;
        transfer.progress = session.progress;
        transfer.openFailed = run.openFailed;
        const FmTransferOutcome signedOut = runFmSignedTransfer(transfer);
        out.result = signedOut.result;
        out.signedFiles = signedOut.files;
        return out;
    }
    // The card's report: the device answers once it has written it.
    if (run.choice.sdCard && out.result == 0)
        out.result = session.run(DeviceRequest(cmd::ListenOnly)).result;
    // Printed, or on the card: nothing comes to the PC.
    return out;
}

QString fmReportResultText(quint16 result, bool xml, Country country, bool sdCard)
{
    // Tested before the general success text, which would say that a file was read.
    if (result == 0 && sdCard)
        return Texts::tr("The report is written to the SD card of the device.");
    if (result == 0) {
        const QString kind = xml          ? QStringLiteral("XML ")
            : country == Country::Romania ? QStringLiteral("MF ")
                                          : QStringLiteral("TXT ");
        return kind + Texts::tr("is read successfully.");
    }
    if (result == ResultUserBreak)
        return Texts::tr("Reading FM from device stopped.");
    return xml ? Texts::tr("Creating XML failed.") : Texts::tr("Reading FM from device failed.");
}
