#include "link/prompts.h"

#include <QDebug>

Prompts::Button Prompts::defaultAnswer(const char *kind, const QString &title, const QString &text,
                                       Buttons buttons, Button defaultButton)
{
    Button answer = defaultButton;
    if (answer == NoButton && buttons != 0)
        answer = Button(buttons & -buttons);
    qDebug().noquote() << kind << title << "-" << text << "->" << Qt::hex << int(answer);
    return answer;
}

Prompts::Button Prompts::information(const QString &title, const QString &text, Buttons buttons,
                                     Button defaultButton)
{
    return defaultAnswer("information:", title, text, buttons, defaultButton);
}

Prompts::Button Prompts::critical(const QString &title, const QString &text, Buttons buttons,
                                  Button defaultButton)
{
    return defaultAnswer("critical:", title, text, buttons, defaultButton);
}

Prompts::Button Prompts::question(const QString &title, const QString &text, Buttons buttons,
                                  Button defaultButton)
{
    return defaultAnswer("question:", title, text, buttons, defaultButton);
}

namespace {
Prompts *installed = nullptr;
}

Prompts *prompts()
{
    static Prompts headless;
    return installed ? installed : &headless;
}

void setPrompts(Prompts *p)
{
    installed = p;
}
