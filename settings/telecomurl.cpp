/*
 * Reads and writes the telecom server URL as one text parameter. Both ways end in a FieldOutcome
 * that names the URL field on failure, and the FieldValue's known flag decides whether a write may
 * go out.
 */
#include "settings/telecomurl.h"

#include "link/answerfields.h"
#include "link/commands.h"
#include "tables/rowcodec.h"

namespace settings {

namespace {
constexpr const char *context = "DialogTextFields";
const QString field = QStringLiteral("URL");
}

FieldOutcome readTelecomUrl(DeviceSession &session, const DeviceContext &c, FieldValue *url)
{
    FieldOutcome o;
    DeviceRequest read(cmd::TextParameters, readRequest(telecomUrlParameter));
    read.checkPaper = true;
    session.run(read, o);
    // The answer is taken whole, not through parameterValue, which would cut a URL at its first
    // comma.
    if (o.answered())
        url->setRead(c.decode(printablePrefix(o.answer)));
    finish(o, field);
    return o;
}

QString telecomUrlWriteRefusal(const FieldValue &url, const QString &getCaption)
{
    return url.known ? QString() : readFirstText(context, getCaption);
}

FieldOutcome writeTelecomUrl(DeviceSession &session, const DeviceContext &c, const FieldValue &url)
{
    FieldOutcome o;
    // Checked here too, so a caller that skipped telecomUrlWriteRefusal still cannot overwrite the
    // URL with an unread text.
    if (!url.known) {
        refuse(o, ResultInput, field, readFirstText(context, QString()));
        return o;
    }
    const QByteArray data = writeRequest(telecomUrlParameter, c.encode(url.text));
    // The limit covers the whole request, "P200," included, counted after encoding.
    if (data.size() > maxCommandData) {
        refuse(o, ResultInput, field, tooLongText(context, field, valueRoom(telecomUrlParameter)));
        return o;
    }
    session.run(DeviceRequest(cmd::TextParameters, data), o);
    finish(o, field);
    return o;
}

} // namespace settings
