// Decoding the initial, tax-number, identity, additional-data and end-of-use records, on byte-exact images.
#include "fmimagebuilder.h"

#include "fiscalmemory/fmhelper.h"

#include <QTest>

class TestIdentityRecords : public QObject
{
    Q_OBJECT
private slots:
};

QTEST_GUILESS_MAIN(TestIdentityRecords)
#include "tst_identityrecords.moc"
