// Decoding the event records and records 17 to 21, on byte-exact images.
#include "fmimagebuilder.h"

#include "fiscalmemory/fmhelper.h"

#include <QTest>

class TestEventRecords : public QObject
{
    Q_OBJECT
private slots:
};

QTEST_GUILESS_MAIN(TestEventRecords)
#include "tst_eventrecords.moc"
