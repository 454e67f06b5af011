#pragma once
// A device of one country and model for the row codecs: the model record, the
// tables of the tabs shown, and (on request) our emulated device on a pty with
// the real link open on it and a session on that link.

#include "catalogue/devicecodec.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/deviceframe.h"
#include "emulator/emulator.h"
#include "link/devicesession.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/ui/promptquestions.h"
#include "link/wserial.h"
#include "tables/rowcodec.h"
#include "testsupport/emulatedport.h"
#include "testsupport/fastlink.h"

#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

namespace fixture {

inline LinkTimings fastTimings()
{
    return fastLinkTimings();
}

// Answers the password and codes questions from a script and counts them.
struct ScriptedPrompts : Prompts
{
    bool password(QString *text) override
    {
        ++passwordsAsked;
        if (passwords.isEmpty())
            return false;
        *text = passwords.takeFirst();
        return true;
    }
    bool codes(QString *action, QString *control, QString *service) override
    {
        ++codesAsked;
        if (!acceptCodes)
            return false;
        *action = *control = *service = QStringLiteral("S");
        return true;
    }
    QStringList passwords; // each OK'd in turn; none left: cancelled
    bool acceptCodes = false;
    int passwordsAsked = 0;
    int codesAsked = 0;
};

// One request as the device got it.
using Request = SentRequest;

class Device
{
public:
    Device(Country country, int modelType = 0, int variant = 0)
    {
        model.country = country;
        model.modelType = modelType;
        model.variant = variant;
        model.limits.taxescnt = 8;
        codecs.setContextSource([this] {
            DeviceContext c;
            c.country = model.country;
            c.firm = firm;
            c.languageIndex = language;
            c.firstModel = ModelSnapshot(model);
            c.setModel(hasDevice ? &model : nullptr);
            c.codec = codec;
            return c;
        });
        // What the codecs learn goes into the row, as the shell keeps it in its slot.
        codecs.setFindingsSink([this](const DeviceFindings &found) { applyFindings(model, found); });
        setPrompts(&prompts);
        codecs.setQuestions(promptQuestions());
    }

    tbl::DocRowTable &show(doc::DocTable t, const doc::DocRows &rows = doc::DocRows())
    {
        auto &slot = tables[t];
        slot = std::make_unique<tbl::DocRowTable>(t, rows);
        codecs.setTable(t, slot.get());
        return *slot;
    }
    tbl::DocRowTable &table(doc::DocTable t) { return *tables.at(t); }

    // The emulated device on a pty and the link open on it.
    bool connect()
    {
        setLinkTimings(fastTimings());
        resetLinkState();
        emulator = std::make_unique<Emulator>();
        QString error;
        if (!emulator->start(root.filePath(QStringLiteral("ttyUSB0")), &error)) {
            qWarning() << error;
            return false;
        }
        emulator->setStatus(QByteArray::fromHex("808080808080"));
        setDeviceRoot(root.path());
        link = std::make_unique<WSerial>();
        session = std::make_unique<DeviceSession>(*link);
        return link->openPort(QStringLiteral("ttyUSB0"), 11, false);
    }
    ~Device()
    {
        session.reset();
        if (link)
            link->closePort();
        link.reset();
        emulator.reset();
        setDeviceRoot(QString());
        if (::prompts() == &prompts)
            setPrompts(nullptr);
    }

    // The requests the device got since the last call.
    QList<Request> requests()
    {
        const QList<Request> out = requestsRan(*emulator);
        emulator->clearLog();
        return out;
    }
    QList<QByteArray> requestData(int command)
    {
        QList<QByteArray> out;
        for (const Request &r : requests())
            if (r.command == command)
                out.append(r.data);
        return out;
    }
    // Answers one command with fixed data (and status) from now on.
    void answer(int command, const QByteArray &data, const QByteArray &status = QByteArray())
    {
        emulator->setHandler(command, [data, status](const QByteArray &) {
            EmulatorReply r;
            r.data = data;
            r.status = status;
            return r;
        });
    }

    CEcrFirmPars model;
    int firm = 0;
    int language = 0;
    bool hasDevice = true;
    const DeviceCodec *codec = nullptr;
    tbl::RowCodecs codecs;
    ScriptedPrompts prompts;
    std::map<doc::DocTable, std::unique_ptr<tbl::DocRowTable>> tables;
    QTemporaryDir root;
    std::unique_ptr<Emulator> emulator;
    std::unique_ptr<WSerial> link;
    std::unique_ptr<DeviceSession> session; // on `link`
};

// Status with a device error code in byte 3 (the link reports 204).
inline QByteArray deviceErrorStatus(int code)
{
    QByteArray s = QByteArray::fromHex("A08080808080");
    s[3] = char(0x80 | code);
    return s;
}

inline doc::DocRow row(doc::DocTable t, const QStringList &cells)
{
    doc::DocRow r = doc::emptyRow(t);
    for (int i = 0; i < cells.size() && i < r.size(); ++i)
        r[i] = cells.at(i);
    return r;
}

} // namespace fixture
