#include "bgtest.h"
#include <QTest>
class TestBulgarianRecords : public QObject
{
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestBulgarianRecords)
#include "tst_bgrecords.moc"
