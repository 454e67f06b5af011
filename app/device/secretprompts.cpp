/*
 * Routes the secret questions to one installed SecretPrompts object, or to a fallback that
 * declines them, and builds the command data only once the answers are given.
 */
#include "app/device/secretprompts.h"

#include "link/wserial.h"

namespace {

class NobodyAnswers : public SecretPrompts
{
public:
    bool askPassword(QString &) override { return false; }
    bool askCodes(QByteArray &, QByteArray &, QByteArray &) override { return false; }
};

SecretPrompts *installed = nullptr;

} // namespace

SecretPrompts *secretPrompts()
{
    static NobodyAnswers nobody;
    return installed ? installed : &nobody;
}

// The object is not owned; passing null brings back the declining fallback.
void setSecretPrompts(SecretPrompts *prompts) { installed = prompts; }

quint16 transactWithPassword(WSerial &link, int command,
                             const std::function<QByteArray(const QString &)> &data)
{
    QString password;
    if (!secretPrompts()->askPassword(password))
        return promptCancelled;
    return link.transact(command, data(password));
}

quint16 linesStartData(QByteArray &data)
{
    QByteArray action, control, service;
    if (!secretPrompts()->askCodes(action, control, service))
        return promptCancelled;
    // Codes "1", "2" and "3" give S1,2 followed by a tab and 3.
    data = "S" + action + ',' + control + '\t' + service;
    return 0;
}
