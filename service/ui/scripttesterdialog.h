#pragma once
// "KTest": a script of device commands with loops, delays and breaks, run
// on one link and kept in XML files. Each command row gets its outcome in
// its status cell; the table's "Parse Status" opens that row's status
// bytes. A changed script is offered for saving before it is replaced or
// the dialog closes: a save the user cancels lets the dialog close, one that
// fails to write keeps it open with the script.
#include "link/ui/devicedialog.h"
#include "service/scriptfile.h"
#include "service/scriptrun.h"
#include "ui_scripttesterdialog.h"

class ScriptTesterDialog : public DeviceDialog, public Ui_ScriptTesterDialog
{
    Q_OBJECT
public:
    explicit ScriptTesterDialog(const DialogHost &host);
    ~ScriptTesterDialog() override;

    QString lastUsedFile() const { return m_lastFile; }
    QString lastUsedFolder() const { return m_lastFolder; }
    bool changed() const { return m_changed; }
    bool running() const { return m_running; }

    QVector<svc::ScriptRow> rows() const;
    // Appends the rows of the files in turn; false at the first that does
    // not read (the rows before it stay).
    bool loadScriptFiles(const QStringList &files, QString *failed = nullptr);
    // The whole table into the file, or nothing: false when it was not written.
    bool saveScriptFile(const QString &file);

public slots:
    void on_btnFileNew_clicked();
    void on_btnOpen_clicked();
    void on_btnSave_clicked();
    void on_btnNewRow_clicked();
    void on_btnDeleteRow_clicked();
    void on_btnCreateTemplate_clicked();
    void on_btnHelp_clicked();
    void on_btnExit_clicked();
    void on_btnStart_clicked();
    void on_btnStop_clicked();
    void parseStatus();
    void reject() override;

protected:
    void enableControls(bool on) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int insertTestRow(int at = -1);
    void removeAllRows();
    bool askToReplace();
    enum class Saved { Yes, Cancelled, Failed };
    Saved save();
    bool waitWatching(int ms, svc::ScriptRun::Wait how);
    // The files' rows after the table's, with progress and Stop when work is given.
    svc::ScriptRead loadFiles(const QStringList &files, LocalWork *work, QString *failed);

    bool m_stop = false;
    bool m_changed = false;
    bool m_running = false;
    bool m_leaving = false;
    int m_readRows = 0; // by the last open
    QString m_lastFile;
    QString m_lastFolder;
    QString m_lastXls;
};
