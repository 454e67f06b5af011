/*
 * Lets a table driver run against the main window: it holds one device session, feeds the progress
 * dialog and reaches the tables through the document view. Progress values are stored first, and a
 * 1 ms single-shot timer passes them to the dialog when events next run. Painting, selection and
 * row removal touch a widget only while the view shows that table.
 */
#include "tables/ui/drivers_ui.h"
#include "link/ui/promptquestions.h"

#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "document/cells.h"
#include "document/documentview.h"
#include "document/wtablewidget.h"
#include "link/devicesession.h"
#include "link/prompts.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QThread>

namespace tbl {

WindowDriverHost::WindowDriverHost(doc::DocumentView &view, QProgressDialog *progress, QWidget *parent)
    : m_view(view), m_progress(progress), m_parent(parent)
{
    // Due once the next request is on the line: the link runs the window's
    // events while it waits for the answer.
    m_show.setSingleShot(true);
    m_show.setTimerType(Qt::PreciseTimer);
    m_show.setInterval(1);
    m_show.callOnTimeout([this] { showPending(); });
}

WindowDriverHost::~WindowDriverHost()
{
    closeSession();
}

// The host keeps ownership: the returned pointer is valid until closeSession, the next openSession
// or the host's destruction. After a failed open the session is dropped and the caller gets null.
DeviceSession *WindowDriverHost::openSession()
{
    m_session = std::make_unique<DeviceSession>(device ? device() : DeviceContext());
    m_session->log = log;
    m_session->questions = promptQuestions();
    m_session->logName = QStringLiteral("MainWindow");
    if (!m_session->open()) {
        m_session.reset();
        return nullptr;
    }
    return m_session.get();
}

void WindowDriverHost::closeSession()
{
    m_session.reset();
}

void WindowDriverHost::emptyTable(DocTable t, bool clearLabels)
{
    m_view.delRows(t, clearLabels);
}

void WindowDriverHost::suspendPainting(DocTable t, bool suspended)
{
    if (WTableWidget *table = m_view.shown(t) ? m_view.table(t) : nullptr)
        table->setUpdatesEnabled(!suspended);
}

void WindowDriverHost::startProgress(const QString &label, int maximum)
{
    if (!m_progress)
        return;
    // An update still pending from an earlier walk would put its old value and label into the
    // reset dialog.
    m_show.stop();
    m_progress->reset();
    m_progress->setLabelText(label);
    m_progress->setMaximum(maximum);
    m_progress->show();
    // Counts as an update: with the default interval of 50 ms, a value reported 20 ms from here is
    // dropped and one at 60 ms is taken.
    m_sinceUpdate.start();
}

bool WindowDriverHost::progressDue() const
{
    return m_progress && !(m_sinceUpdate.isValid() && m_sinceUpdate.elapsed() < progressIntervalMs);
}

void WindowDriverHost::setProgress(int value, const QString &label)
{
    // A value that comes too early is lost, not queued, so the last one of a walk may not show.
    if (!progressDue())
        return;
    m_sinceUpdate.start();
    m_shownValue = value;
    m_shownLabel = label;
    m_show.start();
}

void WindowDriverHost::showPending()
{
    if (!m_progress)
        return;
    const int value = m_shownValue;
    // A count past the expected end stretches the range: 120 against a maximum of 100 raises it to
    // 120. A maximum of 0 is Qt's busy indicator and must stay 0.
    if (value > m_progress->maximum() && m_progress->maximum() > 0)
        m_progress->setMaximum(value);
    // A repaint only for what the user would see change.
    if (value != m_progress->value())
        m_progress->setValue(value);
    if (!m_shownLabel.isEmpty() && m_shownLabel != m_progress->labelText())
        m_progress->setLabelText(m_shownLabel);
}

bool WindowDriverHost::canceled()
{
    // A Cancel pressed during a row ends the walk before the next one. The
    // timers (the progress shown, the busy bar's steps) wait for the link's
    // passes while the next request is on the line.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    return m_progress && m_progress->wasCanceled();
}

void WindowDriverHost::endProgress()
{
    // Keeps a pending update from reaching the dialog after it has closed.
    m_show.stop();
    if (m_progress)
        m_progress->close();
}

QString WindowDriverHost::field(RangeField f) const
{
    return fields ? fields(f) : QString();
}

void WindowDriverHost::showCommError(bool userBreak)
{
    prompts()->critical(messageTitle(), commErrorText(userBreak));
}

bool WindowDriverHost::rowSelected(DocTable t, int row, int column) const
{
    WTableWidget *table = m_view.shown(t) ? m_view.table(t) : nullptr;
    // A negative column means the last one: with 8 columns, -1 tests column 7.
    return table && table->isCellSelected(row, column < 0 ? table->columnCount() - 1 : column);
}

void WindowDriverHost::removeRow(DocTable t, int row)
{
    if (WTableWidget *table = m_view.shown(t) ? m_view.table(t) : nullptr)
        table->removeRow(row);
}

void WindowDriverHost::pause(int ms)
{
    QThread::msleep(ulong(ms));
}

} // namespace tbl
