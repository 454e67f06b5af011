#pragma once
// The message boxes, choosers and prompts of a window under test: what was
// shown and asked, and the answers the user gives.
#include "catalogue/devicecontext.h"
#include "link/prompts.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

struct ScriptedPrompts : Prompts
{
    Button information(const QString &, const QString &text, Buttons, Button) override
    {
        shown.append(text);
        if (whileShown)
            whileShown();
        return informationAnswers.isEmpty() ? Ok : informationAnswers.takeFirst();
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
    QString choose(const ChooserRequest &request) override
    {
        choosers.append(request);
        return chosenPaths.isEmpty() ? QString() : chosenPaths.takeFirst();
    }
    // A chooser of several files takes the next answer as a list: a path,
    // or paths joined by new lines.
    QStringList chooseFiles(const ChooserRequest &request) override
    {
        const QString chosen = choose(request);
        return chosen.isEmpty() ? QStringList() : chosen.split(QLatin1Char('\n'));
    }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    bool password(QString *text) override
    {
        ++passwordsAsked;
        if (!typedPassword)
            return false;
        *text = *typedPassword;
        return true;
    }
    DeviceFindings showStatus(const DeviceContext &, const QByteArray &status, bool needsFiscalized, QWidget *) override
    {
        statusShown.append(status);
        statusNeedsFiscalized.append(needsFiscalized);
        return {};
    }
    QStringList shown;
    QStringList asked;
    QList<Button> defaults;
    QList<QByteArray> statusShown;        // the status dialogs opened, by their bytes
    QList<bool> statusNeedsFiscalized;    // and whether each notes a device that is not fiscalized
    QStringList chosenPaths;              // what the choosers answer, in turn; used up: cancelled
    QList<ChooserRequest> choosers;       // what every chooser asked
    QList<QUrl> opened;                   // what the desktop was asked to open
    std::optional<QString> typedPassword; // what the user types at every password prompt; none: cancelled
    int passwordsAsked = 0;
    Button answer = No;
    // What the information boxes that ask something are answered, in turn;
    // used up: Ok.
    QList<Button> informationAnswers;
    // Runs while an information box is up (what the user could do meanwhile).
    std::function<void()> whileShown;
};
