#pragma once
// The catalogue's test classes, run one after the other by main.cpp.

#include <QObject>

class QObject;
QObject *newModelRecordTest();
QObject *newModelCatalogueTest();
QObject *newModelTraitsTest();
QObject *newCapabilitiesTest();
QObject *newIdentificationTest();
QObject *newCountryRulesTest();
QObject *newDeviceTimeTest();
QObject *newDeviceCodecTest();
