#pragma once
// Everything the program asks or shows the user outside its own windows:
// message boxes, file and folder choosers, the desktop opener, the password
// and code prompts and the status dialog. The program installs the widget
// implementation in its services at start; tests install their own answers. Without one,
// every question gets its default answer and a debug line, every chooser
// and prompt counts as cancelled, and nothing is opened or shown, as a
// headless run would have it.

#include "link/questions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QByteArray;
class QWidget;
struct DeviceContext;
struct DeviceFindings;

// What a file or folder chooser asks for. The chooser is the program's own,
// not the desktop's native one; its side bar starts with the desktop,
// documents, home and temporary folders (systemPlaces).
struct ChooserRequest
{
    enum Kind {
        OpenFile,  // an existing file
        OpenFiles, // existing files, several at once
        SaveFile,  // a file to write; overwriting an existing one is confirmed
        Folder,    // an existing folder
    };
    Kind kind = OpenFile;
    QWidget *parent = nullptr;
    QString title;
    QString start;    // where it opens; a network path (\\host\...) opens on the desktop
    QString fileName; // offered in the name field
    QString filter;   // name filters, ";;" between them
    QString defaultSuffix;
    QStringList places; // the side bar's further places, in this order
    QString acceptText; // the accept button; empty keeps the chooser's own
    // The other button and the labels as the caller translates them; an
    // empty one keeps the chooser's own.
    QString rejectText;
    QString fileLabel;
    QString typeLabel;
    // The default suffix follows the filter the user chooses ("*.csv": csv).
    bool suffixFollowsFilter = false;

    // The desktop, documents, home and temporary folders.
    static QList<QUrl> systemPlaces();
    // The side bar: systemPlaces, then places.
    QList<QUrl> sidebar() const;
    // The folder a start opens in: a network path opens on the desktop.
    static QString startFolder(const QString &start);
    // The extension of a filter's first pattern: "XML files (*.xml)" gives
    // "xml"; "All files (*.*)" and a filter without a pattern give "".
    static QString suffixOfFilter(const QString &filter);
};

// A question answered with buttons of the caller's own texts, a question box
// modal to parent.
struct ChoiceRequest
{
    QWidget *parent = nullptr;
    QString title;
    QString text;
    // The first goes ahead, the last declines: Escape and the close box give
    // the last one.
    QStringList buttons;
    int defaultButton = -1; // its index; -1 for none
};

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

    // Message boxes; the program titles its own with messageTitle().
    virtual Button information(const QString &title, const QString &text, Buttons buttons = Ok,
                               Button defaultButton = NoButton);
    virtual Button critical(const QString &title, const QString &text, Buttons buttons = Ok,
                            Button defaultButton = NoButton);
    virtual Button question(const QString &title, const QString &text, Buttons buttons = Buttons(Yes) | No,
                            Button defaultButton = NoButton);
    // A critical box over parent (it shows above that window); without a
    // window of its own, as critical.
    virtual Button criticalOver(QWidget *parent, const QString &title, const QString &text);
    // The index of the button chosen.
    virtual int choice(const ChoiceRequest &request);

    // The chosen path, "" when cancelled.
    virtual QString choose(const ChooserRequest &request);
    // The chosen paths of an OpenFiles chooser, in the order the chooser
    // gives them; none when cancelled.
    virtual QStringList chooseFiles(const ChooserRequest &request);
    // A file or folder in the desktop's default application.
    virtual bool openUrl(const QUrl &url);

    // The password the user types for the device; false when the prompt was
    // closed without OK (the caller then sends nothing).
    virtual bool password(QString *text);
    // The action, control and service codes of an Albanian transfer session,
    // as typed; false when not accepted.
    virtual bool codes(QString *action, QString *control, QString *service);

    // The status dialog on six status bytes of an answer (none: it offers
    // Get Status), modal to parent; what it learned of the device (for the
    // shell to keep).
    virtual DeviceFindings showStatus(const DeviceContext &device, const QByteArray &status, bool needsFiscalized,
                                      QWidget *parent);

protected:
    // The answer of a run nobody watches: the default button, else the first one.
    static Button defaultAnswer(const char *kind, const QString &title, const QString &text, Buttons buttons,
                                Button defaultButton);
};

// The prompts of the services in force (services.h); never null.
// setPrompts(nullptr) restores the default.
Prompts *prompts();
void setPrompts(Prompts *p);

// The title of the program's message boxes (the services'): the edition's
// application name, which the shell sets when it builds its window; the
// application's own name until then.
QString messageTitle();
void setMessageTitle(const QString &title);
