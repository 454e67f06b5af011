/*
 * Runs a report by handing its request straight to the session, or by wrapping it in a text read
 * whose save callback names and writes the file. The callback shares the path and a success flag
 * with the code after the read, so a file is reported and opened only once it has been written.
 */
#include "reports/reportrun.h"

#include "catalogue/countryprofile.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "link/prompts.h"
#include "link/reporttext.h"
#include "link/sdhelper.h"
#include "reports/reportfile.h"

#include <QFileInfo>

namespace rep {

QString deviceText(const ReportDevice &device, const QByteArray &bytes)
{
    return sendsUtf8Texts(device.country, device.model ? device.model->ident.checksum : QByteArray())
        ? QString::fromUtf8(bytes)
        : device.decode(bytes);
}

ReportOutcome runReport(DeviceSession &session, const Report &report, const ReportDevice &device, const ReportRun &run)
{
    ReportOutcome out;
    if (!report.toFile) {
        out.result = session.run(report.request).result;
        return out;
    }

    QString path;
    bool saved = false;
    ReportTextRead read;
    read.report = report.request;
    // The callback writes to local variables of this function by reference, so it must not be kept
    // or called after readReportText has returned.
    read.save = [&](const QByteArray &text) -> quint16 {
        // The name is built at the moment of saving, so without a given time it carries the clock
        // of that moment.
        path = reportFileName(run.outputFolder, device.model,
                              run.now.isValid() ? run.now : QDateTime::currentDateTime(), report.kind);
        quint16 r = 0;
        if (run.saveText) {
            r = run.saveText(text, path);
        } else {
            CSdHelper writer(device.model ? device.model->limits.prnline : 0);
            writer.setDecoder([device](const QByteArray &bytes) { return deviceText(device, bytes); });
            r = quint16(writer.saveTextToFile(text, path, run.outputFolder, run.questions));
        }
        saved = r == 0;
        return r;
    };
    out.result = readReportText(session, read).result;
    if (!saved)
        return out;
    out.filePath = path;
    // The path is made absolute first, because a relative one would give the desktop a URL that
    // names no definite place.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (run.open)
        run.open(url);
    return out;
}

DeviceRequest reportDeviceRequest(const Report &report, const ReportDevice &device, const ReportRun &run,
                                  ReportOutcome *outcome)
{
    if (!report.toFile)
        return report.request;
    const DeviceRequest &r = report.request;
    // The step may run after this function has returned, so it holds copies of the report, device
    // and run. The outcome stays a bare pointer: its target must live until the request has run.
    return DeviceRequest::steps(
        QStringLiteral("%1 \"%2\" to a file").arg(r.command).arg(DeviceSession::loggedData(r.data)),
        [report, device, run, outcome](DeviceSession &session) {
            const ReportOutcome out = runReport(session, report, device, run);
            if (outcome)
                *outcome = out;
            return out.result;
        });
}

} // namespace rep
