#pragma once
// The fiscal-memory windows under test: the emulated device with its fiscal
// memory on a port of the test's own /dev root, a device context that points
// the link at it, the prompts answered by the test and prints sent to PDF.
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/fiscalmemory/fmemulator.h"
#include "link/ui/printtarget.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"

#include <QPrinter>
#include <QTimer>
#include <QtTest>

#include <memory>

// The print dialog's part: the job goes to a PDF file, all pages or a range.
struct PdfTarget : PrintTarget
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
    return int(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page ") + b.count("/Type /Page>"));
}

struct FmDialogRig : DialogFixture
{
    std::shared_ptr<EmulatedFiscalMemory> memory = std::make_shared<EmulatedFiscalMemory>();
    PdfTarget pdf;

    ~FmDialogRig() override { setPrintTarget(nullptr); }

    bool start()
    {
        installFiscalMemoryHandlers(port.device, memory);
        setPrintTarget(&pdf);
        return DialogFixture::start();
    }

    // A selected device of the country on the emulated port.
    static DeviceContext deviceOf(Country country, CEcrFirmPars model = CEcrFirmPars())
    {
        DeviceContext c = onPort(deviceContext(country, model));
        c.chosenCountry = country;
        c.port.checksumKind = ChecksumKind::ByteSum;
        return c;
    }
    // The window the dialogs open over: their settings and default folder come with it.
    DialogHost host(const DeviceContext &device, const QString &folder = QString())
    {
        return DialogFixture::host(device, QStringLiteral("Testland"), QStringList{folder, folder, QString()});
    }

    // The data of every request of one command, in order.
    QList<QByteArray> requests(int command)
    {
        QList<QByteArray> out;
        for (const SentRequest &r : port.sentRequests(false))
            if (r.command == command)
                out << r.data;
        return out;
    }
    QList<int> commands()
    {
        QList<int> out;
        for (const SentRequest &r : port.sentRequests(false))
            out << r.command;
        return out;
    }
};
