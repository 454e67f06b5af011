#pragma once
// The fiscal-memory test classes, run one after the other by main.cpp.

class QObject;
QObject *newRecordFormatTest();
QObject *newWalkTest();
QObject *newRecordFrameTest();
QObject *newFieldDecoderTest();
QObject *newCountryFrameTest();
QObject *newReportMemoryTest();
