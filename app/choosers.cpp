/*
 * Hands out the installed choosers or, while none are, a silent object that cancels and opens
 * nothing, so callers need no null check.
 */
#include "app/choosers.h"

namespace {
class SilentChoosers : public Choosers
{
public:
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    bool openUrl(const QUrl &) override { return false; }
};

SilentChoosers silent;
Choosers *installed = nullptr;
}

Choosers &choosers()
{
    return installed ? *installed : silent;
}

void setChoosers(Choosers *c)
{
    installed = c;
}
