#pragma once
// A report dialog against our emulated device through the real link: the
// device with its reports on a pty, the window's host for the dialog, and
// the user's answers to every prompt, chooser and the desktop opener.

#include "catalogue/countries.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/reports/reportemulator.h"
#include "emulator/tables/itemtables.h"
#include "link/devicedialog.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/emulatedport.h"
#include "testsupport/fastlink.h"

#include <QAbstractButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace fixture {

struct UserPrompts : Prompts
{
    Button information(const QString &, const QString &text, Buttons, Button) override
    {
        shown << text;
        return Ok;
    }
    Button critical(const QString &, const QString &text, Buttons, Button) override
    {
        shown << text;
        return Ok;
    }
    Button question(const QString &, const QString &text, Buttons, Button) override
    {
        asked << text;
        return answer;
    }
    QString choose(const ChooserRequest &request) override
    {
        choosers << request;
        return chosen;
    }
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    bool password(QString *text) override
    {
        ++passwordsAsked;
        if (!typedPassword)
            return false;
        *text = *typedPassword;
        return true;
    }
    void showStatus(const DeviceContext &, const QByteArray &status, bool, QWidget *) override { statuses << status; }

    QStringList shown, asked;
    Button answer = No;
    QList<ChooserRequest> choosers;
    QString chosen;
    QList<QUrl> opened;
    std::optional<QString> typedPassword;
    int passwordsAsked = 0;
    QList<QByteArray> statuses;
};

class DialogDevice
{
public:
    DialogDevice()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarTest"));
        QCoreApplication::setApplicationName(QStringLiteral("ReportDialogs"));
        QSettings().clear();
        setLinkTimings(fastLinkTimings());
        resetLinkState();
        setPrompts(&prompts);
    }
    ~DialogDevice()
    {
        setPrompts(nullptr);
        setLinkTimings(LinkTimings());
    }

    bool start()
    {
        QString error;
        if (!port.start(&error)) {
            qWarning() << error;
            return false;
        }
        port.device.setStatus(QByteArray::fromHex("808080808080"));
        installReportHandlers(port.device, reports);
        return true;
    }

    // The device's payments (128 and 151) in the layout of its country.
    void setPayments(int country, const QList<QByteArray> &names)
    {
        EmulatorDeviceState state = port.device.state();
        state.tableSizes.payments = int(names.size());
        port.device.setState(state);
        EmulatedTableLayout layout;
        layout.country = country;
        items = installItemTables(port.device, {layout, 0, QByteArray(), false});
        for (int i = 0; i < names.size(); ++i)
            items->set(ItemTables::Payments, QByteArray::number(i), {names.at(i), "0.00"});
    }

    // The window's host: a selected device of the country (none with withDevice false).
    DialogHost host(int country, int modelType = 0, int variant = 0, bool withDevice = true)
    {
        CEcrFirmPars model;
        model.modelType = modelType;
        model.variant = variant;
        model.limits.prnline = 32;
        model.ident.devnum = "QT000123";
        model.ident.devcountry = QByteArray::number(country);
        model.setModelName(QStringLiteral("QR-FP55"));
        DialogHost h;
        h.window = &window;
        h.device = withDevice ? deviceContext(country, model) : countryContext(country);
        if (!withDevice)
            h.device.firstModel = keptModel(model);
        h.device.port.portName = QStringLiteral("ttyUSB0");
        h.device.port.baudIndex = 11;
        h.settingsPrefix = countryName(country);
        h.folders = {documents.path(), QString(), QString()};
        h.log = [this](const QString &line) { logged << line; };
        return h;
    }

    // "command:data" of each request since the last call.
    QStringList requests() { return port.takeRequests(); }

    QStringList files() const { return QDir(documents.path()).entryList(QDir::Files); }

    QTemporaryDir settingsDir;
    QTemporaryDir documents;
    QWidget window;
    UserPrompts prompts;
    EmulatedPort port;
    std::shared_ptr<EmulatedReports> reports = std::make_shared<EmulatedReports>();
    std::shared_ptr<ItemTables> items;
    QStringList logged;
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
