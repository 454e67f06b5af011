#pragma once
// The window's side of the table drivers: the main window's progress dialog,
// its tables through the document view, the range fields and one device
// session on the current device slot per driver run.

#include "tables/drivers.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class DeviceSession;
class QProgressDialog;
class QWidget;

namespace doc {
class DocumentView;
}

namespace tbl {

class WindowDriverHost : public DriverHost
{
public:
    WindowDriverHost(doc::DocumentView &view, QProgressDialog *progress, QWidget *parent);
    ~WindowDriverHost() override;

    // The text of a range field of the window.
    std::function<QString(RangeField)> fields;
    // The device the session opens on; without it none is opened.
    std::function<DeviceContext()> device;
    // The day's log, a line a request.
    std::function<void(const QString &line)> log;
    // Progress and label updates closer together than this are merged, so the
    // dialog's relayout does not slow a long walk down.
    int progressIntervalMs = 50;

    DeviceSession *openSession() override;
    void closeSession() override;
    void emptyTable(DocTable t, bool clearLabels) override;
    void suspendPainting(DocTable t, bool suspended) override;
    void startProgress(const QString &label, int maximum) override;
    void setProgress(int value, const QString &label) override;
    bool progressDue() const override;
    bool canceled() override;
    void endProgress() override;
    QString field(RangeField f) const override;
    void showCommError(bool userBreak) override;
    void pause(int ms) override;
    bool rowSelected(DocTable t, int row, int column) const override;
    void removeRow(DocTable t, int row) override;

private:
    doc::DocumentView &m_view;
    QPointer<QProgressDialog> m_progress;
    QPointer<QWidget> m_parent;
    std::unique_ptr<DeviceSession> m_session;
    QElapsedTimer m_sinceUpdate;
    // The value and label to show, set by the timer: the repaint runs while
    // the link waits for the next answer rather than between two rows.
    QTimer m_show;
    int m_shownValue = 0;
    QString m_shownLabel;
    void showPending();
};

} // namespace tbl
