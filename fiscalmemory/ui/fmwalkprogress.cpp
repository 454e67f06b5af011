/*
 * Scales the walk's position to thousandths for the bar, runs pending events and tells the walk
 * whether to continue.
 */
#include "fiscalmemory/ui/fmwalkprogress.h"

#include "link/linkstate.h"

#include <QCoreApplication>
#include <QProgressBar>

bool FmEventLoopProgress::walked(qint64 position, qint64 size)
{
    if (bar) {
        bar->setMaximum(1000);
        bar->setValue(size > 0 ? int(position * 1000 / size) : 0);
    }
    QCoreApplication::processEvents();
    return !stopRequested;
}
