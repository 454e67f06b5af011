/*
 * Connects the link's text, progress and cancel interfaces to Qt widgets, and shows message boxes
 * for prompts. The four public functions go through adapterOf, which looks among the widget's
 * children for an adapter and makes one only when none is there. The widget is the adapter's
 * QObject parent, so Qt deletes the adapter with it and callers hold a borrowed pointer. The three
 * message-box prompts differ in their icon and share ask, which blocks until the user answers.
 */
#include "link/linkwidgets.h"
#include "link/devstatusdialog.h"
#include "link/linkfeedback.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>

// ask casts button values straight between the two enums, so a value that differed would offer or
// report another button.
static_assert(int(Prompts::Yes) == int(QMessageBox::Yes) && int(Prompts::YesToAll) == int(QMessageBox::YesToAll)
                  && int(Prompts::No) == int(QMessageBox::No) && int(Prompts::Ok) == int(QMessageBox::Ok)
                  && int(Prompts::Cancel) == int(QMessageBox::Cancel)
                  && int(Prompts::RestoreDefaults) == int(QMessageBox::RestoreDefaults),
              "prompt buttons are QMessageBox's standard buttons");

namespace {
class LabelText : public QObject, public TextSink
{
public:
    explicit LabelText(QLabel *w) : QObject(w), widget(w) {}
    void setText(const QString &text) override { widget->setText(text); }
    QLabel *widget;
};

class PlainText : public QObject, public TextSink
{
public:
    explicit PlainText(QPlainTextEdit *w) : QObject(w), widget(w) {}
    // Replaces the whole content and drops the undo history; it does not append.
    void setText(const QString &text) override { widget->setPlainText(text); }
    QPlainTextEdit *widget;
};

class BarProgress : public QObject, public ProgressSink
{
public:
    explicit BarProgress(QProgressBar *w) : QObject(w), widget(w) {}
    int maximum() const override { return widget->maximum(); }
    void reset() override { widget->reset(); }
    void setValue(int value) override { widget->setValue(value); }
    QProgressBar *widget;
};

class DialogFeedback : public QObject, public LinkFeedback
{
public:
    explicit DialogFeedback(QProgressDialog *w) : QObject(w), widget(w) {}
    // The dialog sets this flag while the event loop handles the click, so a caller that polls
    // without letting events run will not see it.
    bool cancelled() const override { return widget->wasCanceled(); }
    void setBusyText(const QString &text) override { widget->setLabelText(text); }
    QProgressDialog *widget;
};

template <typename Adapter, typename Widget>
Adapter *adapterOf(Widget *widget)
{
    // A null widget gives a null interface pointer, and no adapter is made.
    if (!widget)
        return nullptr;
    // The adapters have no Q_OBJECT macro, which qobject_cast would need, hence dynamic_cast.
    // Other children of the widget fail the cast and are passed over.
    for (QObject *child : widget->children())
        if (auto *a = dynamic_cast<Adapter *>(child))
            return a;
    return new Adapter(widget);
}

Prompts::Button ask(QMessageBox::Icon icon, const QString &title, const QString &text,
                    Prompts::Buttons buttons, Prompts::Button defaultButton)
{
    QMessageBox box(icon, title, text, QMessageBox::StandardButtons(buttons));
    // With NoButton the choice of a default is left to QMessageBox.
    if (defaultButton != Prompts::NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    // Escape or the close box also ends exec with a button: for Yes and No that is No, for a lone
    // Ok it is Ok.
    return Prompts::Button(box.exec());
}
}

TextSink *linkText(QLabel *label)
{
    return adapterOf<LabelText>(label);
}

TextSink *linkText(QPlainTextEdit *view)
{
    return adapterOf<PlainText>(view);
}

ProgressSink *linkProgress(QProgressBar *bar)
{
    return adapterOf<BarProgress>(bar);
}

LinkFeedback *linkFeedback(QProgressDialog *dialog)
{
    return adapterOf<DialogFeedback>(dialog);
}

Prompts::Button MessageBoxPrompts::information(const QString &title, const QString &text,
                                               Buttons buttons, Button defaultButton)
{
    return ask(QMessageBox::Information, title, text, buttons, defaultButton);
}

Prompts::Button MessageBoxPrompts::critical(const QString &title, const QString &text,
                                            Buttons buttons, Button defaultButton)
{
    return ask(QMessageBox::Critical, title, text, buttons, defaultButton);
}

Prompts::Button MessageBoxPrompts::question(const QString &title, const QString &text,
                                            Buttons buttons, Button defaultButton)
{
    return ask(QMessageBox::Question, title, text, buttons, defaultButton);
}

void MessageBoxPrompts::showStatus(const DeviceContext &device, const QByteArray &status, bool needsFiscalized,
                                   QWidget *parent)
{
    DevStatusDialog dialog(device, status, needsFiscalized, parent);
    dialog.exec();
}
