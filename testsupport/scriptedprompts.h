#pragma once
// The message boxes of a window under test: what was shown and asked, and the
// answer every question gets.
#include "link/prompts.h"

#include <QList>
#include <QStringList>

#include <functional>

struct ScriptedPrompts : Prompts
{
    Button information(const QString &, const QString &text, Buttons, Button) override
    {
        shown.append(text);
        if (whileShown)
            whileShown();
        return Ok;
    }
    Button critical(const QString &, const QString &text, Buttons, Button) override
    {
        shown.append(text);
        return Ok;
    }
    Button question(const QString &, const QString &text, Buttons, Button defaultButton) override
    {
        asked.append(text);
        defaults.append(defaultButton);
        return answer;
    }
    QStringList shown;
    QStringList asked;
    QList<Button> defaults;
    Button answer = No;
    // Runs while an information box is up (what the user could do meanwhile).
    std::function<void()> whileShown;
};
