/*
 * Runs the catalogue's test classes one after another under a single QCoreApplication; the exit
 * code is 1 if at least one check failed, otherwise 0.
 */
#include "testclasses.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (auto make : {newModelRecordTest, newModelCatalogueTest, newModelTraitsTest, newCapabilitiesTest,
                      newIdentificationTest, newCountryRulesTest, newDeviceTimeTest, newDeviceCodecTest}) {
        std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed ? 1 : 0;
}
