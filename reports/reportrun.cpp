#include "reports/reportrun.h"

#include "link/prompts.h"
#include "link/sdhelper.h"
#include "catalogue/countryprofile.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "link/reporttext.h"
#include "link/wserial.h"
#include "reports/reportfile.h"

#include <QFileInfo>

namespace rep {

QString deviceText(const ReportDevice &device, const QByteArray &bytes)
{
    return sendsUtf8Texts(device.country, device.model ? device.model->ident.checksum : QByteArray())
               ? QString::fromUtf8(bytes)
               : device.decode(bytes);
}

quint16 sendReportRequest(WSerial &link, const ReportRequest &request, ProgressSink *bar, TextSink *status)
{
    link.longWait = request.longWait;
    const quint16 result = link.transact(request.command, request.data, request.needP, request.checkPaper,
                                         bar, status);
    link.longWait = false;
    if (request.secret) {
        // The frame held the password: nothing keeps it past its exchange.
        link.lastFrame.fill('\0');
        link.lastFrame.clear();
    }
    return result;
}

ReportOutcome runReport(WSerial &link, const ReportRequest &request, const ReportDevice &device,
                        const ReportRun &run)
{
    ReportOutcome out;
    if (!request.toFile) {
        out.result = sendReportRequest(link, request, run.bar, run.status);
        return out;
    }

    QString path;
    ReportTextRead read;
    read.bar = run.bar;
    read.status = run.status;
    read.report = [&](WSerial &l) { return sendReportRequest(l, request, run.bar, run.status); };
    read.save = [&](const QByteArray &text) -> quint16 {
        path = reportFileName(run.outputFolder, device.model,
                              run.now.isValid() ? run.now : QDateTime::currentDateTime(), request.kind);
        if (run.saveText)
            return run.saveText(text, path);
        CSdHelper writer(device.model ? device.model->limits.prnline : 0);
        writer.setDecoder([device](const QByteArray &bytes) { return deviceText(device, bytes); });
        return quint16(writer.saveTextToFile(text, path, run.outputFolder, nullptr));
    };
    const ReportTextOutcome got = readReportText(link, read);
    out.result = got.result;
    if (!got.saved)
        return out;
    out.filePath = path;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (run.open)
        run.open(url);
    else
        prompts()->openUrl(url);
    return out;
}

DeviceRequest deviceRequest(const ReportRequest &request)
{
    DeviceRequest r(request.command, request.data);
    r.needP = request.needP;
    r.checkPaper = request.checkPaper;
    r.longWait = request.longWait;
    r.secret = request.secret;
    return r;
}

DeviceRequest reportDeviceRequest(const ReportRequest &request, const ReportDevice &device, const ReportRun &run,
                                  ReportOutcome *outcome)
{
    if (!request.toFile)
        return deviceRequest(request);
    return DeviceRequest::steps(request.logText() + QStringLiteral(" to a file"),
                                [request, device, run, outcome](DeviceSession &session) {
                                    const ReportOutcome out = runReport(*session.link(), request, device, run);
                                    if (outcome)
                                        *outcome = out;
                                    return out.result;
                                });
}

} // namespace rep
