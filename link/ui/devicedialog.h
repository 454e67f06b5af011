#pragma once
// The frame of every device dialog: sized for the screen from its designed
// size, its controls switched off while an exchange with the device runs,
// the progress bar busy meanwhile, the busy-byte count, the result text in
// the status label and the status dialog on its status bytes, Stop and
// closing, the dialog's own work with progress and Stop, a link kept for a
// console, the choosers, the dialog's settings table and a log line per
// request. A device dialog is its form, its requests, its settings table
// and its file-naming rule on this frame.

#include "catalogue/devicecontext.h"
#include "link/devicesession.h"
#include "link/filechooser.h"
#include "link/prompts.h"
#include "link/ui/dpiscale.h"
#include "link/ui/settingsbinder.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class QLabel;
class QProgressBar;
class QPushButton;
class StatusArea;

// What a device dialog takes from the window that opens it.
struct DialogHost
{
    QWidget *window = nullptr;                    // the parent, and the status dialog's; none keeps the designed size
    DeviceContext device;                         // the device the dialog works with
    DpiScale *dpi = nullptr;                      // the window's scaling; none: the primary screen's
    std::function<void(const QString &line)> log; // a line into the day's log
    QString settingsPrefix;                       // the name of the country chosen at start; "" for none
    QStringList folders;                          // documents, spreadsheets, last used: the choosers' side bar
    // Hears what a dialog learned of the device (DeviceDialog::learn): the
    // main window keeps it in the device's slot.
    std::function<void(const DeviceFindings &)> learned;
};

// The frame's widgets in a dialog's form. A role left null is not there.
struct FrameWidgets
{
    QLabel *status = nullptr;            // the result of the last exchange
    QLabel *synCount = nullptr;          // "SYN Count: n"
    QPushButton *statusButton = nullptr; // "Parse Status"
    QProgressBar *progress = nullptr;    // busy while an exchange runs
    QPushButton *close = nullptr;        // rejects the dialog
    QPushButton *stop = nullptr;         // usable only while an exchange runs
    QList<QWidget *> controls;           // switched off while an exchange runs

    // The roles by the object names most forms use: labelStatus,
    // lineSynCount, getLastError, progressBar, btnCancel, btnStop.
    static FrameWidgets named(QWidget *form, const QList<QWidget *> &controls = {});
};

// What a dialog's own work (parse, save, print, hash, convert, search) sees
// of the frame while it runs: the progress bar, the window's events and Stop.
class LocalWork
{
public:
    // Stop was pressed, or the dialog closes.
    bool stopped() const { return *m_stop; }
    // The window painted and Stop heard a few times a second, however often
    // it is called; false once stopped.
    bool keepGoing();
    // The bar at done of total, and the window's events run at every call;
    // false once stopped.
    bool progress(qint64 done, qint64 total);

private:
    friend class DeviceDialog;
    LocalWork(QProgressBar *bar, const bool *stop);

    QProgressBar *m_bar;
    const bool *m_stop;
    QElapsedTimer m_events;
};

class DeviceDialog : public QDialog
{
    Q_OBJECT
public:
    // How the designed size meets the screen (when there is a window).
    enum class Sizing {
        CappedHeight, // the height first capped to the screen's, in 96-dpi units
        FullHeight,   // the designed height, scaled
        Designed,     // left as the form has it
        WindowHeight, // the window's height less 10, scaled
        // The window's height less 50 when the form is lower than the
        // window, else the form's; scaled.
        WindowHeightWhenLower,
    };
    // The size rule of a form: its height, and whether edition 1 shows the
    // form 1.4 times as wide (the fraction dropped) before the scaling.
    struct FrameSize
    {
        FrameSize(Sizing height = Sizing::CappedHeight, bool widerInEdition1 = false)
            : height(height), widerInEdition1(widerInEdition1)
        {
        }
        Sizing height;
        bool widerInEdition1;
    };
    // The size a form of the designed size gets over a window of that height.
    static QSize frameSize(const FrameSize &rule, const QSize &designed, int windowHeight, int edition, DpiScale &dpi);

    using KeyScope = ::KeyScope;

    // settingsGroup: the dialog's group under the country's name ("FMx").
    explicit DeviceDialog(const DialogHost &host, const QString &settingsGroup = QString());
    ~DeviceDialog() override;

    const DialogHost &host() const { return m_host; }
    const DeviceContext &device() const { return m_host.device; }
    // An exchange with the device runs now.
    bool exchanging() const { return m_session != nullptr; }
    // The dialog's own work runs now.
    bool working() const { return m_working; }
    bool busy() const { return exchanging() || working(); }
    // The dialog is being closed: what runs is stopped, nothing more starts.
    bool closing() const { return m_closing; }
    // The outcome of the last exchange that opened the port.
    const DeviceOutcome &lastOutcome() const { return m_last; }
    // What the dialog learned of the device so far (learn).
    const DeviceFindings &learned() const { return m_learned; }
    int synTotal() const { return m_synTotal; }

public slots:
    // Ends a running exchange with 201, or the dialog's own work; nothing
    // when idle, so no stop is left behind for the next port opening.
    void stop();
    // The status bytes between "[" and "]" of the status label in the status
    // dialog; nothing unless exactly 12 characters stand between them.
    void showLastStatus();
    void synCount(int n);

protected:
    // Called by the dialog once its form is set up: the size for the screen,
    // no context-help button, the frame's widgets and their buttons. The
    // status label wraps in an area of its own (statusarea.h), and from then
    // on the window is never lower than its fields need, and grows, up to
    // the screen, when the status needs more lines.
    void setUpFrame(const FrameWidgets &widgets, const FrameSize &size = Sizing::CappedHeight);
    // Texts set after the form (a device's names, a longer language) that
    // wrap at the window's width: the window made as high as they need, and
    // kept at least so high, never lower than it is.
    void fitHeightToContents();

    // What the dialog learned of the device: its own device has it from now
    // on, and the host hears of it.
    void learn(const DeviceFindings &findings);

    // For a dialog that talks to the device for its whole life (a command
    // console): one link from now on, so that its frame sequence and last
    // command carry from one action to the next and a busy count is heard
    // once. The port is open only while an action runs.
    void keepLink();
    // The kept link's session; null unless keepLink was called.
    DeviceSession *keptSession() const { return m_kept.get(); }

    // One action's exchange: nothing at all without a device; otherwise the
    // controls off, the link opened (a port that does not open was reported
    // by the link, and the dialog is idle again at once), the progress bar
    // busy, the requests sent, the last result's text in the status label,
    // the port closed and the controls on again.
    DeviceOutcome exchange(const QVector<DeviceRequest> &requests,
                           DeviceSession::Until until = DeviceSession::Until::FirstFailure);
    DeviceOutcome exchange(const DeviceRequest &request);

    // The dialog's own work without the device, one at a time and never
    // beside an exchange: the controls off and Stop usable while it runs,
    // the bar idle again after; or the window left as it is (a print), which
    // only closing stops. False when it was stopped or could not start.
    enum class Controls { Off, AsTheyAre };
    bool runLocally(const std::function<void(LocalWork &work)> &work, Controls controls = Controls::Off);

    // The port is open and the requests are about to go out: where a dialog
    // empties what the exchange will fill (a port that does not open leaves
    // the dialog as it was).
    virtual void exchangeStarts() {}

    // The status bytes the status button shows: those of the status label's
    // tail. A dialog that reads them another way overrides it.
    virtual bool lastStatusBytes(QByteArray *status) const;

    // The frame's controls on or off, the stop button the other way round.
    // Dialogs whose controls follow rules of their own override it.
    virtual void enableControls(bool on);

    // The dialog's settings: one table (settingsbinder.h), restored now in
    // its order and written when the dialog closes; what no row holds is
    // read through setting() and written by saveSettings(). A key is taken
    // in the dialog's group; one that begins with "/" names another group
    // ("/Ejt/LastUsedFolder"). Under the country unless the scope says the
    // key is the program's, the same for every country.
    void bindSettings(QVector<SettingRow> rows, const SettingsPolicy &policy = SettingsPolicy());
    virtual void saveSettings() {}
    QString settingsKey(const QString &key, KeyScope scope = KeyScope::Country) const;
    QVariant setting(const QString &key, const QVariant &defaultValue = QVariant(),
                     KeyScope scope = KeyScope::Country) const;
    void setSetting(const QString &key, const QVariant &value, KeyScope scope = KeyScope::Country);

    // The file and folder choosers over this dialog, the main window's
    // folders in their side bar, their words translated in context.
    FileChooser chooser(const char *context = "MainWindow");

    // Message boxes, titled with the edition's name.
    Prompts::Button information(const QString &text, Prompts::Buttons buttons = Prompts::Ok,
                                Prompts::Button defaultButton = Prompts::NoButton);
    Prompts::Button critical(const QString &text, Prompts::Buttons buttons = Prompts::Ok,
                             Prompts::Button defaultButton = Prompts::NoButton);
    Prompts::Button question(const QString &text,
                             Prompts::Buttons buttons = Prompts::Buttons(Prompts::Yes) | Prompts::No,
                             Prompts::Button defaultButton = Prompts::No);

    // However the dialog closes (its close box, Escape, a Close button), a
    // running exchange or work is stopped and the settings are written.
    void done(int result) override;

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    FrameWidgets m_frame;
    // The status label is emptied as an exchange starts (the report dialogs).
    bool m_clearsStatusOnStart = false;
    // The status dialog adds its note for devices that are not fiscalized.
    bool m_statusNeedsFiscalized = false;

private:
    // The window as high as its layout needs with every field at its
    // height and, when the screen has the room, the status whole.
    void keepFieldsWhole();

    DialogHost m_host;
    QString m_settingsGroup;
    DpiScale m_screen;
    DeviceSession *m_session = nullptr;
    std::unique_ptr<DeviceSession> m_kept;
    SettingsBinder m_settings;
    SettingsPolicy m_settingsPolicy;
    DeviceOutcome m_last;
    DeviceFindings m_learned;
    int m_synTotal = 0;
    bool m_working = false;
    bool m_stopWork = false;
    bool m_closing = false;
    StatusArea *m_statusArea = nullptr;
    int m_leastHeight = 0; // the smallest height the form or the dialog gave
    int m_minimumSet = -1; // the smallest height the frame gave last
    bool m_fitting = false;
};

// Opens a device dialog as the main window does: made on the host (and the
// dialog's own arguments), modal over the host's window, gone once it
// closes. Returns how it closed (QDialog::Accepted or Rejected).
template <class Dialog, class... Args> int runDeviceDialog(const DialogHost &host, Args &&...args)
{
    static_assert(std::is_base_of_v<DeviceDialog, Dialog>, "runDeviceDialog opens device dialogs");
    Dialog dialog(host, std::forward<Args>(args)...);
    return dialog.exec();
}
