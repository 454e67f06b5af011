#pragma once
// What a library below the shell needs the user to answer, asked through the
// caller: the shell and the dialogs give their prompts (promptQuestions,
// prompts.h), a test its own answers. A question nobody was given counts as
// cancelled, so nothing that needed the answer is sent.

#include <QString>

#include <functional>

struct Questions
{
    // The password the user types for the device; false when not given.
    std::function<bool(QString *typed)> password;
    // The action, control and service codes of an Albanian transfer session.
    std::function<bool(QString *action, QString *control, QString *service)> codes;

    bool askPassword(QString *typed) const { return password && password(typed); }
    bool askCodes(QString *action, QString *control, QString *service) const
    {
        return codes && codes(action, control, service);
    }
};
