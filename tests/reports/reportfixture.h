#pragma once
// A device of one country and model for the report tests: its catalogue row,
// our emulated device with its reports on a pty, and the real link open on it.

#include "catalogue/ecrfirmpars.h"
#include "emulator/deviceframe.h"
#include "emulator/reports/reportemulator.h"
#include "emulator/tables/itemtables.h"
#include "link/linkfeedback.h"
#include "link/linkstate.h"
#include "link/wserial.h"
#include "catalogue/devicecontext.h"
#include "testsupport/emulatedport.h"
#include "testsupport/fastlink.h"
#include "testsupport/scriptedprompts.h"

#include <QtTest>

#include <memory>

namespace fixture {

struct Request
{
    int command;
    QByteArray data;
    bool operator==(const Request &o) const { return command == o.command && data == o.data; }
};

inline char *toString(const Request &r)
{
    return QTest::toString(QByteArray::number(r.command) + " \"" + r.data + '"');
}

class ReportDevice
{
public:
    explicit ReportDevice(int country, int modelType = 0, int variant = 0)
    {
        model.country = country;
        model.modelType = modelType;
        model.variant = variant;
        model.limits.prnline = 32;
        model.ident.devnum = "QT000123";
        model.ident.devcountry = QByteArray::number(country);
        model.setModelName(QStringLiteral("QR-FP55"));
    }
    ~ReportDevice()
    {
        if (link)
            link->closePort();
        link.reset();
        setPrompts(nullptr);
    }

    // The emulated device on a pty and the link open on it.
    bool connect()
    {
        setLinkTimings(fastLinkTimings());
        resetLinkState();
        setPrompts(&prompts);
        QString error;
        if (!port.start(&error)) {
            qWarning() << error;
            return false;
        }
        port.device.setStatus(QByteArray::fromHex("808080808080"));
        installReportHandlers(port.device, reports);
        link = std::make_unique<WSerial>(0);
        return link->openPort(QStringLiteral("ttyUSB0"), 11, false);
    }

    // The device's payments (151), in the layout of this country.
    void installPayments(const QList<QByteArray> &names)
    {
        EmulatedTableLayout layout;
        layout.country = model.country;
        items = installItemTables(port.device, {layout, 0, QByteArray(), false});
        for (int i = 0; i < names.size(); ++i)
            items->set(ItemTables::Payments, QByteArray::number(i), {names.at(i), "0.00"});
    }

    DeviceContext context()
    {
        DeviceContext c;
        c.country = model.country;
        c.setModel(&model);
        return c;
    }

    // The requests the device got since the last call.
    QList<Request> requests()
    {
        QList<Request> out;
        for (const QByteArray &frame : port.device.executedFrames()) {
            const RequestScan s = scanRequest(frame, 0);
            if (s.outcome == RequestScan::Good)
                out.append({s.command, s.data});
        }
        port.device.clearLog();
        return out;
    }

    CEcrFirmPars model;
    ScriptedPrompts prompts;
    EmulatedPort port;
    std::shared_ptr<EmulatedReports> reports = std::make_shared<EmulatedReports>();
    std::shared_ptr<ItemTables> items;
    std::unique_ptr<WSerial> link;
};

// The report lines a text sink was shown, and a stop after a number of them.
struct Lines : TextSink
{
    void setText(const QString &text) override
    {
        shown.append(text);
        if (stopAfter > 0 && shown.size() == stopAfter)
            stopRequested = true;
    }
    QStringList shown;
    int stopAfter = 0;
};

} // namespace fixture
