/*
 * Connects the link's reporting interfaces to Qt widgets and answers the program's prompts with
 * modal dialogs. The link functions get their adapter from adapterOf, which makes it a child of
 * the widget, so the two share one lifetime. Label and bar adapters store the newest value and let
 * Paced decide when to paint it, while the text view and progress dialog adapters pass values on
 * at once. Simple message boxes go through ask, and both file prompts end in chooseFiles, which
 * has setUpChooser turn the request into a dialog.
 */
#include "link/ui/linkwidgets.h"
#include "link/linkfeedback.h"
#include "link/linkstate.h"
#include "link/ui/devstatusdialog.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <optional>
#include <utility>

// The prompt functions cast button values straight between the two enums. A differing value would
// show the wrong button or misread the answer, so a mismatch stops the build here.
static_assert(int(Prompts::Yes) == int(QMessageBox::Yes) && int(Prompts::YesToAll) == int(QMessageBox::YesToAll)
                  && int(Prompts::No) == int(QMessageBox::No) && int(Prompts::Ok) == int(QMessageBox::Ok)
                  && int(Prompts::Cancel) == int(QMessageBox::Cancel)
                  && int(Prompts::RestoreDefaults) == int(QMessageBox::RestoreDefaults),
              "prompt buttons are QMessageBox's standard buttons");

namespace {
// What a widget is shown of a stream that reports every line or record:
// the newest value at most every showEveryMs, at once when that much has
// passed since the last, else by a timer once it has (a repaint a line
// would cost more than the line, and a screen shows no more). A value
// waiting for the timer is dropped when the widget was set otherwise
// meanwhile, as a dialog does when the exchange ends.
template <class Widget, class Shown> class Paced : public QObject
{
public:
    explicit Paced(Widget *w) : QObject(w), m_widget(w)
    {
        m_later.setSingleShot(true);
        connect(&m_later, &QTimer::timeout, this, [this] {
            // m_before holds what the widget showed when the timer started. If it shows something
            // else now, other code has set it, and the waiting value must not overwrite that: a
            // label set to "Done" meanwhile stays "Done".
            if (shown() == m_before)
                show();
        });
    }

protected:
    // A new value came: shown now, or when the timer says.
    void offered()
    {
        const int every = linkTimings().showEveryMs;
        // The clock is invalid until the first display, so the first value appears at once. With
        // an interval of 100 ms and the last display 30 ms ago, the timer is started for the
        // remaining 70 ms.
        if (!m_since.isValid() || m_since.elapsed() >= every) {
            // This value overtakes the waiting one; a timer left running would paint it a second
            // time.
            m_later.stop();
            show();
        } else if (!m_later.isActive()) {
            // A timer already running is not restarted, so a steady stream cannot keep postponing
            // the display. Later values only replace the newest one, which the timer then shows.
            m_before = shown();
            m_later.start(int(every - m_since.elapsed()));
        }
    }
    // What the widget shows now; the newest value onto it.
    virtual Shown shown() const = 0;
    virtual void apply() = 0;

    Widget *m_widget;

private:
    void show()
    {
        // The interval counts from the last display, not from the last value offered.
        m_since.start();
        apply();
    }

    QElapsedTimer m_since;
    QTimer m_later;
    // Has a meaning only while m_later is running.
    Shown m_before{};
};

class LabelText : public Paced<QLabel, QString>, public TextSink
{
public:
    explicit LabelText(QLabel *w) : Paced(w) {}
    void setText(const QString &text) override
    {
        m_newest = text;
        offered();
    }

private:
    QString shown() const override { return m_widget->text(); }
    void apply() override { m_widget->setText(m_newest); }
    QString m_newest;
};

class PlainText : public QObject, public TextSink
{
public:
    explicit PlainText(QPlainTextEdit *w) : QObject(w), widget(w) {}
    void setText(const QString &text) override { widget->setPlainText(text); }
    QPlainTextEdit *widget;
};

class BarProgress : public Paced<QProgressBar, std::pair<int, int>>, public ProgressSink
{
public:
    explicit BarProgress(QProgressBar *w) : Paced(w) {}
    int maximum() const override { return m_widget->maximum(); }
    void reset() override
    {
        // A reset is paced like a value: a setValue that comes before the timer fires replaces it,
        // and the bar then never shows the reset.
        m_newest.reset();
        offered();
    }
    void setValue(int value) override
    {
        m_newest = value;
        offered();
    }

private:
    // The maximum is part of the comparison, so a waiting value is also dropped when the bar was
    // given a new maximum meanwhile, even if its value stayed the same.
    std::pair<int, int> shown() const override { return {m_widget->value(), m_widget->maximum()}; }
    void apply() override
    {
        if (m_newest)
            m_widget->setValue(*m_newest);
        else
            m_widget->reset();
    }
    std::optional<int> m_newest; // none: reset
};

class DialogFeedback : public QObject, public LinkFeedback
{
public:
    explicit DialogFeedback(QProgressDialog *w) : QObject(w), widget(w) {}
    bool cancelled() const override { return widget->wasCanceled(); }
    void setBusyText(const QString &text) override { widget->setLabelText(text); }
    QProgressDialog *widget;
};

// Returns the widget's existing adapter of this type, or makes one; a null widget gives null.
// Reuse matters for the paced adapters, since the clock and the waiting value live in the adapter,
// and a second one on the same widget would paint on its own schedule. The search needs
// dynamic_cast, because the adapters do not declare Q_OBJECT and qobject_cast would not tell them
// apart.
template <typename Adapter, typename Widget> Adapter *adapterOf(Widget *widget)
{
    if (!widget)
        return nullptr;
    for (QObject *child : widget->children())
        if (auto *a = dynamic_cast<Adapter *>(child))
            return a;
    return new Adapter(widget);
}

Prompts::Button ask(QMessageBox::Icon icon, const QString &title, const QString &text, Prompts::Buttons buttons,
                    Prompts::Button defaultButton)
{
    QMessageBox box(icon, title, text, QMessageBox::StandardButtons(buttons));
    // Without a given default the choice is left to QMessageBox.
    if (defaultButton != Prompts::NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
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

Prompts::Button MessageBoxPrompts::information(const QString &title, const QString &text, Buttons buttons,
                                               Button defaultButton)
{
    return ask(QMessageBox::Information, title, text, buttons, defaultButton);
}

Prompts::Button MessageBoxPrompts::critical(const QString &title, const QString &text, Buttons buttons,
                                            Button defaultButton)
{
    return ask(QMessageBox::Critical, title, text, buttons, defaultButton);
}

Prompts::Button MessageBoxPrompts::criticalOver(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    return Button(box.exec());
}

Prompts::Button MessageBoxPrompts::question(const QString &title, const QString &text, Buttons buttons,
                                            Button defaultButton)
{
    return ask(QMessageBox::Question, title, text, buttons, defaultButton);
}

// Shows one button for each label and returns the index of the chosen one. With several labels the
// last is the rejecting answer, and it is also the result when no listed button was clicked. An
// empty list returns -1.
int MessageBoxPrompts::choice(const ChoiceRequest &request)
{
    QMessageBox box(QMessageBox::Question, request.title, request.text, QMessageBox::NoButton, request.parent);
    QList<QAbstractButton *> buttons;
    const int last = int(request.buttons.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // Three labels get the accept, action and reject roles in that order; a single label gets
        // accept, because the reject test requires i > 0.
        const QMessageBox::ButtonRole role = i == last && i > 0 ? QMessageBox::RejectRole
            : i == 0                                            ? QMessageBox::AcceptRole
                                                                : QMessageBox::ActionRole;
        QPushButton *button = box.addButton(request.buttons.at(i), role);
        if (i == request.defaultButton)
            box.setDefaultButton(button);
        buttons << button;
    }
    box.exec();
    const int chosen = int(buttons.indexOf(box.clickedButton()));
    // The box may report no clicked button, which indexOf turns into -1; with three labels the
    // result is then 2.
    return chosen >= 0 ? chosen : last;
}

DeviceFindings MessageBoxPrompts::showStatus(const DeviceContext &device, const QByteArray &status,
                                             bool needsFiscalized, QWidget *parent)
{
    DevStatusDialog dialog(device, status, needsFiscalized, parent);
    dialog.exec();
    // The findings are read after the dialog has closed but before it is destroyed on return.
    return dialog.learned();
}

void MessageBoxPrompts::setUpChooser(QFileDialog &dialog, const ChooserRequest &request)
{
    // The sidebar set further down exists only in Qt's own dialog, not in the platform's native
    // one.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    switch (request.kind) {
    case ChooserRequest::OpenFile:
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        break;
    case ChooserRequest::OpenFiles:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        break;
    case ChooserRequest::SaveFile:
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case ChooserRequest::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        break;
    }
    if (!request.filter.isEmpty())
        dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.suffixFollowsFilter) {
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
            const QString suffix = ChooserRequest::suffixOfFilter(filter);
            // A filter that yields no suffix leaves the previous default suffix in force.
            if (!suffix.isEmpty())
                dialog.setDefaultSuffix(suffix);
        });
    }
    // The folder is set before the file is selected, so that a name without a path belongs to this
    // folder.
    dialog.setDirectory(ChooserRequest::startFolder(request.start));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    dialog.setSidebarUrls(request.sidebar());
    const std::pair<QFileDialog::DialogLabel, const QString *> labels[] = {
        {QFileDialog::Accept, &request.acceptText},
        {QFileDialog::Reject, &request.rejectText},
        {QFileDialog::FileName, &request.fileLabel},
        {QFileDialog::FileType, &request.typeLabel},
    };
    for (const auto &[label, text] : labels) {
        // An empty text keeps Qt's own label.
        if (!text->isEmpty())
            dialog.setLabelText(label, *text);
    }
    dialog.setWindowTitle(request.title);
}

QString MessageBoxPrompts::choose(const ChooserRequest &request)
{
    // A cancelled dialog gives an empty list, for which value(0) returns an empty string instead
    // of failing as at(0) would.
    return chooseFiles(request).value(0);
}

QStringList MessageBoxPrompts::chooseFiles(const ChooserRequest &request)
{
    // The parent may go while the dialog runs, and take the dialog with it.
    QPointer<QFileDialog> dialog = new QFileDialog(request.parent);
    setUpChooser(*dialog, request);
    const int result = dialog->exec();
    // The pointer has become null if the dialog was destroyed during exec. The result counts as
    // cancelled, and nothing is left to delete.
    if (!dialog)
        return QStringList();
    // The selection is copied before the dialog is deleted. The result is checked because a
    // rejected dialog can still have files selected.
    const QStringList chosen = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
    delete dialog;
    return chosen;
}

bool MessageBoxPrompts::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
