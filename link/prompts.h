#pragma once
// The questions and messages the program asks. The app installs the message-box
// implementation of link_ui at start; without one, every question gets its
// default answer and a debug line, as a headless run would.

#include <QString>

class Prompts
{
public:
    // The values of QMessageBox::StandardButton.
    enum Button {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        SaveAll = 0x00001000,
        Open = 0x00002000,
        Yes = 0x00004000,
        YesToAll = 0x00008000,
        No = 0x00010000,
        NoToAll = 0x00020000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
        Help = 0x01000000,
        Apply = 0x02000000,
        Reset = 0x04000000,
        RestoreDefaults = 0x08000000,
    };
    using Buttons = int;

    virtual ~Prompts() = default;
    virtual Button information(const QString &title, const QString &text,
                               Buttons buttons = Ok, Button defaultButton = NoButton);
    virtual Button critical(const QString &title, const QString &text,
                            Buttons buttons = Ok, Button defaultButton = NoButton);
    virtual Button question(const QString &title, const QString &text,
                            Buttons buttons = Buttons(Yes) | No, Button defaultButton = NoButton);

protected:
    // The answer of a run nobody watches: the default button, else the first one.
    static Button defaultAnswer(const char *kind, const QString &title, const QString &text,
                                Buttons buttons, Button defaultButton);
};

// The process-wide prompts; never null. setPrompts(nullptr) restores the default.
Prompts *prompts();
void setPrompts(Prompts *p);
