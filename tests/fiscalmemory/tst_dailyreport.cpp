// Decoding the daily report record, on byte-exact images.
#include "fmimagebuilder.h"

#include "fiscalmemory/fmhelper.h"

#include <QTest>

class TestDailyReport : public QObject
{
    Q_OBJECT
private slots:
};

QTEST_GUILESS_MAIN(TestDailyReport)
#include "tst_dailyreport.moc"
