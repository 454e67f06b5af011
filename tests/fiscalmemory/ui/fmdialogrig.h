#pragma once
// The fiscal-memory windows under test: the emulated device with its fiscal
// memory on a port of the test's own /dev root, a device context that points
// the link at it, the prompts answered by the test and prints sent to PDF.
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/fiscalmemory/fmemulator.h"
#include "fiscalmemory/ui/fmprinter.h"
#include "link/devicedialog.h"
#include "link/linkstate.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/emulatedport.h"
#include "testsupport/fastlink.h"
#include "testsupport/scriptedprompts.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QtTest>

#include <memory>

struct DialogPrompts : ScriptedPrompts
{
    QString choose(const ChooserRequest &request) override
    {
        choosers.append(request);
        return chosen.isEmpty() ? QString() : chosen.takeFirst();
    }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    bool password(QString *text) override
    {
        ++passwordAsked;
        if (typedPassword.isNull())
            return false;
        *text = typedPassword;
        return true;
    }
    QStringList chosen;              // the answers of the choosers, in turn; "" cancels
    QList<ChooserRequest> choosers;
    QList<QUrl> opened;
    QString typedPassword;           // null: the prompt is cancelled
    int passwordAsked = 0;
};

// The print dialog's part: the job goes to a PDF file, all pages or a range.
struct PdfTarget : FmPrintTarget
{
    bool prepare(QPrinter &printer, QWidget *, const QString &caption) override
    {
        title = caption;
        docName = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (fromPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(fromPage, toPage);
        }
        return accept;
    }
    QString path;
    QString title;
    QString docName;
    int fromPage = 0, toPage = 0;
    bool accept = true;
};

// Pages of a PDF file that QPdfWriter or QPrinter made.
inline int pdfPageCount(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray b = f.readAll();
    return int(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page ")
               + b.count("/Type /Page>"));
}

struct FmDialogRig
{
    EmulatedPort port;
    std::shared_ptr<EmulatedFiscalMemory> memory = std::make_shared<EmulatedFiscalMemory>();
    DialogPrompts answers;
    PdfTarget pdf;
    QStringList logged;
    QWidget mainWindow;

    bool start()
    {
        setLinkTimings(fastLinkTimings());
        stopRequested = false;
        installFiscalMemoryHandlers(port.device, memory);
        port.device.setStatus(QByteArray::fromHex("808080808080"));
        setPrompts(&answers);
        setFmPrintTarget(&pdf);
        QSettings().clear();
        QString error;
        return port.start(&error);
    }
    void stop()
    {
        setPrompts(nullptr);
        setFmPrintTarget(nullptr);
        setLinkTimings(LinkTimings());
        QSettings().clear();
    }

    // A selected device of the country on the emulated port.
    static DeviceContext deviceOf(int country, CEcrFirmPars model = CEcrFirmPars())
    {
        DeviceContext c = deviceContext(country, model);
        c.chosenCountry = country;
        c.port.portName = QStringLiteral("ttyUSB0");
        c.port.baudIndex = 11;
        c.port.checksumKind = 0;
        return c;
    }
    // The window the dialogs open over: their settings and default folder come with it.
    DialogHost host(const DeviceContext &device, const QString &folder = QString())
    {
        DialogHost h;
        h.window = &mainWindow;
        h.device = device;
        h.settingsPrefix = QStringLiteral("Testland");
        h.folders = QStringList{folder, folder, QString()};
        h.log = [this](const QString &line) { logged << line; };
        return h;
    }

    // The data of every request of one command, in order.
    QList<QByteArray> requests(int command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &frame : port.device.executedFrames())
            if (frame.size() > 4 && quint8(frame.at(3)) == command)
                out << frame.mid(4, frame.indexOf('\x05') - 4);
        return out;
    }
    QList<int> commands() const
    {
        QList<int> out;
        for (const QByteArray &frame : port.device.executedFrames())
            if (frame.size() > 4)
                out << quint8(frame.at(3));
        return out;
    }
};

// Runs `action` once `when` holds, checked every few milliseconds while the
// window works (its exchanges run the event loop).
inline void whenever(QObject *owner, std::function<bool()> when, std::function<void()> action)
{
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, when, action]() {
        if (when()) {
            timer->stop();
            timer->deleteLater();
            action();
        }
    });
    timer->start(5);
}
