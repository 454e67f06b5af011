#include "link/prompts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUrl>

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

QString Prompts::choose(const ChooserRequest &request)
{
    qDebug().noquote() << "chooser:" << request.title << "- cancelled";
    return QString();
}

bool Prompts::openUrl(const QUrl &url)
{
    qDebug().noquote() << "open:" << url.toString() << "- not opened";
    return false;
}

bool Prompts::password(QString *text)
{
    if (text)
        text->clear();
    return false;
}

bool Prompts::codes(QString *, QString *, QString *)
{
    return false;
}

void Prompts::showStatus(const DeviceContext &, const QByteArray &, bool, QWidget *)
{
}

namespace {
Prompts *installed = nullptr;

QString &titleStore()
{
    static QString title;
    return title;
}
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

QString messageTitle()
{
    const QString &title = titleStore();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

void setMessageTitle(const QString &title)
{
    titleStore() = title;
}
