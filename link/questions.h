#pragma once
// What a library below the shell needs the user to answer, asked through the
// caller: the shell and the dialogs give their prompts (promptQuestions,
// prompts.h), a test its own answers. A question nobody was given counts as
// cancelled, so nothing that needed the answer is sent.

#include <QDebug>
#include <QString>

#include <functional>

struct ChooserRequest;

struct Questions
{
    // The password the user types for the device; false when not given.
    std::function<bool(QString *typed)> password;
    // The action, control and service codes of an Albanian transfer session.
    std::function<bool(QString *action, QString *control, QString *service)> codes;
    // The device stayed busy past the limit (text: the busy result's text)
    // while no progress dialog shows it: wait once more, wait for the rest
    // of the exchange, or give up with the busy result.
    enum class Busy { Wait, WaitAlways, GiveUp };
    std::function<Busy(const QString &text)> busy;
    // A failure the user is told of (the port that does not open); none
    // given: the debug output has it.
    std::function<void(const QString &title, const QString &text)> notice;
    // A message box of that kind with the buttons offered and the default
    // one (Prompts::Button values, prompts.h); the button chosen. None
    // given: NoButton, so what it asked counts as declined.
    enum class Box { Information, Critical, Question };
    std::function<int(Box kind, const QString &title, const QString &text, int buttons, int defaultButton)> box;
    // A file or folder the user chooses; "" when cancelled or none given.
    std::function<QString(const ChooserRequest &request)> file;

    bool askPassword(QString *typed) const { return password && password(typed); }
    bool askCodes(QString *action, QString *control, QString *service) const
    {
        return codes && codes(action, control, service);
    }
    Busy askBusy(const QString &text) const { return busy ? busy(text) : Busy::GiveUp; }
    void tell(const QString &title, const QString &text) const
    {
        if (notice)
            notice(title, text);
        else
            qDebug() << title << text;
    }
    int ask(Box kind, const QString &title, const QString &text, int buttons, int defaultButton) const
    {
        if (box)
            return box(kind, title, text, buttons, defaultButton);
        qDebug() << title << text;
        return 0;
    }
    // A message with its OK button alone.
    void inform(const QString &title, const QString &text) const { ask(Box::Information, title, text, okButton, 0); }
    void warn(const QString &title, const QString &text) const { ask(Box::Critical, title, text, okButton, 0); }
    QString chooseFile(const ChooserRequest &request) const { return file ? file(request) : QString(); }

    static constexpr int okButton = 0x00000400; // Prompts::Ok, held equal in prompts.cpp
};
