#pragma once
// What a journal read needs of its dialog's window: the frame's exchange
// and own work, the title and status lines, the progress bar and the save
// chooser. The readers' dialogs hand their frame's exchange and work in.

#include "journal/journalread.h"
#include "link/filechooser.h"
#include "link/ui/promptquestions.h"
#include "link/ui/settingsbinder.h"

#include <QList>

#include <functional>

struct DialogHost;
class LocalWork;
class OutputFolder;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QPlainTextEdit;
class QWidget;

class JournalDialogWindow : public jrn::JournalReadWindow
{
public:
    using Exchange = std::function<DeviceOutcome(const QVector<DeviceRequest> &requests)>;
    using Work = std::function<bool(const std::function<void(LocalWork &work)> &work)>;

    JournalDialogWindow(Exchange exchange, Work work, QLineEdit *title, QLabel *status, QProgressBar *bar,
                        FileChooser chooser);

    DeviceOutcome exchange(const QVector<DeviceRequest> &requests) override;
    bool work(const std::function<void(const Progress &progress)> &work) override;
    void showTitle(const QString &text) override;
    void showStatus(const QString &text) override;
    ProgressSink *progressSink() override;
    TextSink *statusSink() override;
    QString otherFile(const QString &start) override;
    const Questions &questions() const override { return m_questions; }

private:
    Questions m_questions = promptQuestions();
    Exchange m_exchange;
    Work m_work;
    QLineEdit *m_title;
    QLabel *m_status;
    QProgressBar *m_bar;
    FileChooser m_chooser;
};

// What the readers' dialogs share around a read.
namespace journalui {

// A range choice and the two fields it opens.
struct RangeRow
{
    QRadioButton *radio;
    QWidget *from;
    QWidget *to;
};
// Only the chosen range's fields are open.
void openRangeOf(const QList<RangeRow> &rows, QRadioButton *chosen);
// The choices on or off; on, only the chosen one's fields open.
void enableRanges(const QList<RangeRow> &rows, bool on);

// The folder the reader remembers under key, in its field (the main
// window's documents folder at first); the title line emptied.
SettingRow folderSetting(const QString &key, const DialogHost &host, OutputFolder &output, QLineEdit *field,
                         QLineEdit *title);

// The lines a read shows.
struct ReadLines
{
    QLineEdit *title;
    QLabel *status;
    QLabel *synCount;
    QPlainTextEdit *result;
    QProgressBar *bar;
};
// Before a read: the last read's lines emptied; a read into a file needs
// its folder (false when it is missing, and the user was told).
bool readStarts(const ReadLines &lines, OutputFolder &output, const QString &folder, bool toFile);
// After it: the bar full, the result's status and the closing message.
void showRead(const ReadLines &lines, const jrn::JournalReadOutcome &read);

} // namespace journalui
