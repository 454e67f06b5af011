#pragma once
// A report dialog against our emulated device through the real link: the
// device with its reports on a pty, the window's host for the dialog, and
// the user's answers to every prompt, chooser and the desktop opener.

#include "catalogue/countries.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/modelcatalogue.h"
#include "emulator/playeddevice.h"
#include "emulator/reports/reportemulator.h"
#include "emulator/tables/itemtables.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

namespace fixture {

class DialogDevice : public DialogFixture
{
public:
    DialogDevice()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarTest"));
        QCoreApplication::setApplicationName(QStringLiteral("ReportDialogs"));
    }

    bool start()
    {
        installReportHandlers(port.device, reports);
        return DialogFixture::start();
    }

    // The device the emulator program plays for catalogue row `row`, with
    // every area's answers, in place of the reports alone.
    bool startPlayed(int row)
    {
        PlayedDeviceOptions options;
        options.row = row;
        QString error;
        if (!playDevice(port.device, options, &played, &error)) {
            qWarning() << error;
            return false;
        }
        return DialogFixture::start();
    }

    // The window's host with that row's device selected.
    DialogHost playedHost(int row)
    {
        const CEcrFirmPars &model = modelCatalogue().at(row);
        DeviceContext device = deviceContext(model.country, model);
        device.port.checksumKind = model.checksumKind;
        return DialogFixture::host(onPort(device), countryName(model.country),
                                   {documents.path(), QString(), QString()});
    }

    // The device's payments (128 and 151) in the layout of its country.
    void setPayments(Country country, const QList<QByteArray> &names)
    {
        EmulatorDeviceState state = port.device.state();
        state.tableSizes.payments = int(names.size());
        port.device.setState(state);
        EmulatedTableLayout layout;
        layout.country = countryCode(country);
        items = installItemTables(port.device, {layout, 0, QByteArray(), false});
        for (int i = 0; i < names.size(); ++i)
            items->set(ItemTables::Payments, QByteArray::number(i), {names.at(i), "0.00"});
    }

    // The window's host: a selected device of the country (none with withDevice false).
    DialogHost host(Country country, int modelType = 0, int variant = 0, bool withDevice = true)
    {
        CEcrFirmPars model;
        model.modelType = modelType;
        model.variant = variant;
        model.limits.prnline = 32;
        model.ident.devnum = "QT000123";
        model.ident.devcountry = QByteArray::number(countryCode(country));
        model.setModelName(QStringLiteral("QR-FP55"));
        DeviceContext device = withDevice ? deviceContext(country, model) : countryContext(country);
        if (!withDevice)
            device.firstModel = ModelSnapshot(model);
        return DialogFixture::host(onPort(device), countryName(country), {documents.path(), QString(), QString()});
    }

    QStringList files() const { return QDir(documents.path()).entryList(QDir::Files); }

    QTemporaryDir documents;
    std::shared_ptr<EmulatedReports> reports = std::make_shared<EmulatedReports>();
    std::shared_ptr<ItemTables> items;
    PlayedDevice played; // after startPlayed
};

// Clicks the dialog's buttons by their object names, in order.
inline void clickAll(QWidget *dialog, const QStringList &names)
{
    for (const QString &name : names) {
        auto *button = dialog->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace fixture
