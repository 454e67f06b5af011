#pragma once
// A service dialog against our emulated device through the real link: the
// device with its service side on a pty, the window's host for the dialog,
// and the user's answers to every prompt.

#include "catalogue/countries.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/service/servicedevice.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"

#include <QAbstractButton>
#include <QtTest>

#include <memory>

namespace fixture {

class ServiceRig : public DialogFixture
{
public:
    ServiceRig()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarTest"));
        QCoreApplication::setApplicationName(QStringLiteral("ServiceDialogs"));
    }

    bool start()
    {
        service = installServiceHandlers(port.device);
        return DialogFixture::start();
    }

    // The window's host: a selected device of the country (none with withDevice false).
    DialogHost host(Country country, int variant = 0, bool withDevice = true, int firm = 0)
    {
        CEcrFirmPars model;
        model.variant = variant;
        model.limits.prnline = 32;
        model.ident.devnum = "QT000123";
        model.ident.devcountry = QByteArray::number(countryCode(country));
        model.setModelName(QStringLiteral("QR-FP55"));
        DeviceContext device = withDevice ? deviceContext(country, model) : countryContext(country);
        if (!withDevice)
            device.firstModel = ModelSnapshot(model);
        device.firm = firm;
        return DialogFixture::host(onPort(device), countryName(country), {});
    }

    std::shared_ptr<ServiceDevice> service;
};

} // namespace fixture
