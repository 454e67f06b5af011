#pragma once
// The link's feedback on real widgets, and the message-box prompts.
// Each adapter is a child of its widget, made once and reused, so a dialog
// passes its widgets in one line: link.transact(..., linkProgress(ui->bar), ...).

#include "link/prompts.h"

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

// Prompts as QMessageBox, without a parent; the app installs it at start.
class MessageBoxPrompts : public Prompts
{
public:
    Button information(const QString &title, const QString &text, Buttons buttons = Ok,
                       Button defaultButton = NoButton) override;
    Button critical(const QString &title, const QString &text, Buttons buttons = Ok,
                    Button defaultButton = NoButton) override;
    Button question(const QString &title, const QString &text, Buttons buttons = Buttons(Yes) | No,
                    Button defaultButton = NoButton) override;
    void showStatus(const DeviceContext &device, const QByteArray &status, bool needsFiscalized,
                    QWidget *parent) override;
};
