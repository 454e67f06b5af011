#pragma once
// The password and additional-codes questions asked before a command that
// needs them. A cancelled question sends nothing: the operation ends with 201.

#include <QByteArray>
#include <QString>
#include <functional>

class WSerial;

class SecretPrompts
{
public:
    virtual ~SecretPrompts() = default;
    // False when the prompt was closed without OK.
    virtual bool askPassword(QString &password) = 0;
    virtual bool askCodes(QByteArray &actionCode, QByteArray &controlCode, QByteArray &serviceCode) = 0;
};

// The process-wide prompts; without any installed every question counts as
// cancelled (a run nobody watches sends no secret).
SecretPrompts *secretPrompts();
void setSecretPrompts(SecretPrompts *prompts);

constexpr quint16 promptCancelled = 201;

// Asks for the password and sends the command with data(password); 201 and
// nothing sent when the prompt is cancelled.
quint16 transactWithPassword(WSerial &link, int command,
                             const std::function<QByteArray(const QString &)> &data);
// The start data of the logo-lines programming in Albania:
// "S" action "," control TAB service; 201 when the prompt is cancelled.
quint16 linesStartData(QByteArray &data);
