#pragma once
// What a transaction reports while it runs, without widgets. link_ui adapts
// QLabel, QPlainTextEdit, QProgressBar and QProgressDialog to these.

class QString;

// A text shown whole: the label of streamed lines, the link's log view.
class TextSink
{
public:
    virtual ~TextSink() = default;
    virtual void setText(const QString &text) = 0;
};

// A progress bar advanced once per streamed line or record.
class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    virtual int maximum() const = 0;
    virtual void reset() = 0;
    virtual void setValue(int value) = 0;
};

// A progress dialog: its Cancel and its label.
class LinkFeedback
{
public:
    virtual ~LinkFeedback() = default;
    virtual bool cancelled() const = 0;
    virtual void setBusyText(const QString &text) = 0;
};
