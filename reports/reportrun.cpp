#include "reports/reportrun.h"

#include "app/choosers.h"
#include "app/sdhelper.h"
#include "catalogue/countryprofile.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "link/wserial.h"
#include "reports/reportfile.h"

#include <QFileInfo>

namespace rep {

namespace {

QString upToNul(const QByteArray &bytes)
{
    const int nul = int(bytes.indexOf('\0'));
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

// The stream's text: what followed its start byte, when it began at all.
bool streamedText(const QByteArray &received, QByteArray *text)
{
    const int start = int(received.indexOf('\x1A'));
    if (start < 0)
        return false;
    *text = received.mid(start + 1);
    const int end = int(text->indexOf("\x1A\x45\r\n"));
    return (end < 0 ? *text : text->left(end)).contains("\r\n");
}

} // namespace

bool sendsUtf8(const ReportDevice &device)
{
    if (countryProfile(device.country).has(Utf8Texts))
        return true;
    if (device.country != countryCode(Country::Bulgaria) || !device.model)
        return false;
    const QString checksum = upToNul(device.model->ident.checksum);
    return checksum == QLatin1String("F30B") || checksum == QLatin1String("F27C");
}

QString deviceText(const ReportDevice &device, const QByteArray &bytes)
{
    return sendsUtf8(device) ? QString::fromUtf8(bytes) : device.decode(bytes);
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

    const quint16 textToPc = link.transact(cmdTextToPc, QByteArray(), false, false, run.bar, run.status);
    if (textToPc == 0)
        link.streamMode = 1;
    out.result = sendReportRequest(link, request, run.bar, run.status);
    link.streamMode = 0;
    if (out.result != resultOk && out.result != resultDeviceError)
        return out;
    QByteArray text;
    if (textToPc != 0 || !streamedText(link.answer, &text)) {
        // The device printed the report or sent no text: there is no file to write.
        if (out.result == resultOk)
            out.result = textToPc != 0 ? textToPc : quint16(resultEmpty);
        return out;
    }

    QString path = reportFileName(run.outputFolder, device.model,
                                  run.now.isValid() ? run.now : QDateTime::currentDateTime(), request.kind);
    quint16 saved;
    if (run.saveText) {
        saved = run.saveText(text, path);
    } else {
        CSdHelper writer(device.model ? device.model->limits.prnline : 0);
        writer.setDecoder([device](const QByteArray &bytes) { return deviceText(device, bytes); });
        saved = quint16(writer.saveTextToFile(text, path, run.outputFolder, nullptr));
    }
    if (saved != 0) {
        out.result = saved;
        return out;
    }
    out.filePath = path;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (run.open)
        run.open(url);
    else
        choosers().openUrl(url);
    return out;
}

} // namespace rep
