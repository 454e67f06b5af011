#pragma once
// What the communication and peripheral settings share: the parameter
// requests by number, the value in a parameter's answer and the outcome an
// action shows. The requests go out on the dialog's open session.

#include "link/devicesession.h"
#include "link/resultcodes.h"
#include "link/wserial.h"

#include <QByteArray>
#include <QString>

namespace settings {

// What a field shows for a parameter that was not read.
extern const QString notReadText;

// A value of the form, and whether it came from the device or the user: only
// such values are ever written, so a failed or missing read wipes nothing.
struct FieldValue
{
    QString text;
    bool known = false; // read from the device, or typed by the user

    void setRead(const QString &t)
    {
        text = t;
        known = true;
    }
    void setTyped(const QString &t)
    {
        text = t;
        known = true;
    }
    void setNotRead(const QString &shown = notReadText)
    {
        text = shown;
        known = false;
    }
};

// The end of an action as the dialog shows it: the outcome of its last
// request, and the field whose request failed or that was refused. Its text
// stands in the status label, the field named in front.
struct FieldOutcome : DeviceOutcome
{
    QString field;

    bool ok() const { return result == 0; }
};

QByteArray readRequest(int number);                           // "R48"
QByteArray writeRequest(int number, const QByteArray &value); // "P48,value"

// The value after the first comma of a parameter's answer, up to its first
// control byte; false when the answer has no comma.
bool parameterValue(const QByteArray &answer, QByteArray *value);

// The outcome's text for the result of its last request, with the field
// named in front when one failed.
void finish(FieldOutcome &outcome, const QString &field = QString());
// A failure before anything was sent for a field, with the text to show.
void refuse(FieldOutcome &outcome, quint16 result, const QString &field, const QString &text);

// "Please, read first: button 'Get'." in the dialog's context; without a
// caption the button's own, "Get".
QString readFirstText(const char *context, const QString &getCaption);
// The most bytes the value of parameter `number` takes in one "P" request.
int valueRoom(int number);
// A value that no frame can carry, with the room its field has.
QString tooLongText(const char *context, const QString &field, int room);

} // namespace settings
