/*
 * Supplies the answers used when no subclass overrides them, and the path helpers for choosers.
 * The message boxes meet in defaultAnswer, which picks a button and logs it, while the choosers
 * and typed prompts report a cancelled result. Some defaults call other virtual methods, so a
 * subclass that overrides critical or choose changes criticalOver or chooseFiles as well. The free
 * functions at the end keep nothing themselves and forward to services().
 */
#include "link/prompts.h"

#include "catalogue/devicecontext.h"
#include "link/services.h"
#include "link/wserial.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStandardPaths>
#include <QUrl>

QList<QUrl> ChooserRequest::systemPlaces()
{
    QList<QUrl> places;
    for (auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
                          QStandardPaths::HomeLocation, QStandardPaths::TempLocation})
        places << QUrl::fromLocalFile(QStandardPaths::writableLocation(location));
    return places;
}

QList<QUrl> ChooserRequest::sidebar() const
{
    QList<QUrl> urls = systemPlaces();
    for (const QString &place : places)
        urls << QUrl::fromLocalFile(place);
    return urls;
}

QString ChooserRequest::suffixOfFilter(const QString &filter)
{
    // For "Text (*.txt *.csv)" the pattern is found at 6, reading starts at 8 and stops at the
    // space, giving "txt"; "*.tar.gz" gives "tar".
    const int dot = filter.indexOf(QLatin1String("*."));
    if (dot < 0)
        return QString();
    QString suffix;
    for (int i = dot + 2; i < filter.size() && filter.at(i).isLetterOrNumber(); ++i)
        suffix += filter.at(i);
    return suffix;
}

QString ChooserRequest::startFolder(const QString &start)
{
    // Only a start with two backslashes is replaced; //host/share and C:\data come back unchanged.
    return start.startsWith(QLatin1String("\\\\")) ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                                   : start;
}

Prompts::Button Prompts::defaultAnswer(const char *kind, const QString &title, const QString &text, Buttons buttons,
                                       Button defaultButton)
{
    Button answer = defaultButton;
    // The expression keeps the lowest set bit, so the smallest value wins, whatever order the
    // buttons were written in: Yes | No is 0x14000 and gives 0x4000, Yes. With no buttons either,
    // the answer stays NoButton.
    if (answer == NoButton && buttons != 0)
        answer = Button(buttons & -buttons);
    qDebug().noquote() << kind << title << "-" << text << "->" << Qt::hex << int(answer);
    return answer;
}

Prompts::Button Prompts::information(const QString &title, const QString &text, Buttons buttons, Button defaultButton)
{
    return defaultAnswer("information:", title, text, buttons, defaultButton);
}

Prompts::Button Prompts::critical(const QString &title, const QString &text, Buttons buttons, Button defaultButton)
{
    return defaultAnswer("critical:", title, text, buttons, defaultButton);
}

Prompts::Button Prompts::criticalOver(QWidget *, const QString &title, const QString &text)
{
    return critical(title, text);
}

Prompts::Button Prompts::question(const QString &title, const QString &text, Buttons buttons, Button defaultButton)
{
    return defaultAnswer("question:", title, text, buttons, defaultButton);
}

int Prompts::choice(const ChoiceRequest &request)
{
    // A default of -1 becomes index 0. value() below gives an empty string for an index outside
    // the list, so logging needs no range check.
    const int answer = request.defaultButton >= 0 ? request.defaultButton : 0;
    qDebug().noquote() << "choice:" << request.title << "-" << request.text << "->" << request.buttons.value(answer);
    return answer;
}

QString Prompts::choose(const ChooserRequest &request)
{
    qDebug().noquote() << "chooser:" << request.title << "- cancelled";
    return QString();
}

QStringList Prompts::chooseFiles(const ChooserRequest &request)
{
    const QString chosen = choose(request);
    return chosen.isEmpty() ? QStringList() : QStringList{chosen};
}

bool Prompts::openUrl(const QUrl &url)
{
    qDebug().noquote() << "open:" << url.toString() << "- not opened";
    return false;
}

bool Prompts::password(QString *text)
{
    // Cleared so that earlier content cannot pass for typed text.
    if (text)
        text->clear();
    return false;
}

// The three strings are left as they were, so a caller must go by the result.
bool Prompts::codes(QString *, QString *, QString *)
{
    return false;
}

DeviceFindings Prompts::showStatus(const DeviceContext &, const QByteArray &, bool, QWidget *)
{
    return {};
}

Prompts *prompts()
{
    return &services().prompts();
}

void setPrompts(Prompts *p)
{
    services().setPrompts(p);
}

QString messageTitle()
{
    return services().messageTitle();
}

void setMessageTitle(const QString &title)
{
    services().setMessageTitle(title);
}
