#include "settings/telecomurl.h"

#include "link/answerfields.h"
#include "link/commands.h"
#include "link/wserial.h"
#include "tables/rowcodec.h"

namespace settings {

namespace {
constexpr const char *context = "DialogTextFields";
const QString field = QStringLiteral("URL");
}

Outcome readTelecomUrl(WSerial &link, const DeviceContext &c, FieldValue *url)
{
    Outcome o;
    if (usable(send(link, o, cmd::TextParameters, readRequest(telecomUrlParameter), true)))
        url->setRead(c.decode(printablePrefix(link.answer)));
    finish(link, o, field);
    return o;
}

QString telecomUrlWriteRefusal(const FieldValue &url, const QString &getCaption)
{
    return url.known ? QString() : readFirstText(context, getCaption);
}

Outcome writeTelecomUrl(WSerial &link, const DeviceContext &c, const FieldValue &url)
{
    Outcome o;
    if (!url.known) {
        refuse(o, ResultInput, field, readFirstText(context, QString()));
        return o;
    }
    const QByteArray data = writeRequest(telecomUrlParameter, c.encode(url.text));
    if (data.size() > maxCommandData) {
        refuse(o, ResultInput, field, tooLongText(context, field, valueRoom(telecomUrlParameter)));
        return o;
    }
    send(link, o, cmd::TextParameters, data);
    finish(link, o, field);
    return o;
}

} // namespace settings
