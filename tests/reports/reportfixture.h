#pragma once
// A device of one country and model for the report tests: its catalogue row,
// our emulated device with its reports on a pty, and the real link open on it.

#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/reports/reportemulator.h"
#include "emulator/tables/itemtables.h"
#include "link/linkfeedback.h"
#include "testsupport/devicefixture.h"

#include <QtTest>

#include <memory>

inline char *toString(const SentRequest &r)
{
    return QTest::toString(QByteArray::number(r.command) + " \"" + r.data + '"');
}

namespace fixture {

using Request = SentRequest;

class ReportDevice : public DeviceFixture
{
public:
    explicit ReportDevice(Country country, int modelType = 0, int variant = 0)
    {
        model.country = country;
        model.modelType = modelType;
        model.variant = variant;
        model.limits.prnline = 32;
        model.ident.devnum = "QT000123";
        model.ident.devcountry = QByteArray::number(countryCode(country));
        model.setModelName(QStringLiteral("QR-FP55"));
    }

    // The emulated device on a pty and the link open on it.
    bool connect()
    {
        installReportHandlers(port.device, reports);
        return start(true);
    }

    // The device's payments (151), in the layout of this country.
    void installPayments(const QList<QByteArray> &names)
    {
        EmulatedTableLayout layout;
        layout.country = countryCode(model.country);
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
    QList<Request> requests() { return port.sentRequests(); }

    CEcrFirmPars model;
    std::shared_ptr<EmulatedReports> reports = std::make_shared<EmulatedReports>();
    std::shared_ptr<ItemTables> items;
};

// The report lines a text sink was shown, and a stop after a number of them.
struct Lines : TextSink
{
    void setText(const QString &text) override
    {
        shown.append(text);
        if (stopAfter > 0 && shown.size() == stopAfter)
            linkState().requestStop();
    }
    QStringList shown;
    int stopAfter = 0;
};

} // namespace fixture
