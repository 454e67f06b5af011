#pragma once
// The link's feedback on real widgets, and the message-box prompts.
// Each adapter is a child of its widget, made once and reused, so a dialog
// passes its widgets in one line: options.progress = linkProgress(ui->bar).
// The label and the bar hear of every streamed line and take the newest at
// most every LinkTimings::showEveryMs.

#include "link/prompts.h"

class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QProgressDialog;
class TextSink;
class ProgressSink;
class LinkFeedback;

TextSink *linkText(QLabel *label);
TextSink *linkText(QPlainTextEdit *view);
ProgressSink *linkProgress(QProgressBar *bar);
LinkFeedback *linkFeedback(QProgressDialog *dialog);

// Prompts as widgets: QMessageBox without a parent, the program's own file
// dialog, the desktop's opener and the status dialog. The password and code
// prompts are the shell's (it derives from this); here they stay cancelled.
class MessageBoxPrompts : public Prompts
{
public:
    QString choose(const ChooserRequest &request) override;
    QStringList chooseFiles(const ChooserRequest &request) override;
    bool openUrl(const QUrl &url) override;
    // The file dialog a request describes, before it is shown.
    static void setUpChooser(QFileDialog &dialog, const ChooserRequest &request);

    Button information(const QString &title, const QString &text, Buttons buttons = Ok,
                       Button defaultButton = NoButton) override;
    Button critical(const QString &title, const QString &text, Buttons buttons = Ok,
                    Button defaultButton = NoButton) override;
    Button question(const QString &title, const QString &text, Buttons buttons = Buttons(Yes) | No,
                    Button defaultButton = NoButton) override;
    Button criticalOver(QWidget *parent, const QString &title, const QString &text) override;
    int choice(const ChoiceRequest &request) override;
    DeviceFindings showStatus(const DeviceContext &device, const QByteArray &status, bool needsFiscalized,
                              QWidget *parent) override;
};
