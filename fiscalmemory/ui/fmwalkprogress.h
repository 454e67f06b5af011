#pragma once
// A walk's progress in a window: the bar follows the walk, the event loop
// runs at every report so that the window stays painted and takes a Stop,
// and a Stop (stopRequested) ends the walk.

#include "fiscalmemory/fmwalker.h"

class QProgressBar;

class FmEventLoopProgress : public FmWalkProgress
{
public:
    explicit FmEventLoopProgress(QProgressBar *bar = nullptr) : bar(bar) {}
    bool walked(qint64 position, qint64 size) override;

private:
    QProgressBar *bar;
};
