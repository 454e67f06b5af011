#pragma once
// Per-country rules. The country is that of the first device slot's model
// (they answer before a slot is selected); with no slots each gives its default.

#include <QString>

class CEcrFirmPars;

// Label of a tax group for the country of record (Moldova also reads the
// selected slot, Panama the current firm). "#" outside the country's set.
QString taxGroupLabel(const CEcrFirmPars &record, int index, bool longForm = false);

int footerLineCount();
int headerLineCount();
QString headerLineCaption(int index);
int firstEditablePaymentRow();
bool paymentsHaveRate();

// Code-page index (see codecName) a slot of this country starts with.
int defaultCodePageIndex(int country);

QString languageName(int index);      // translated, "MainWindow"
QString codecName(int index);         // "System" outside 0..25

// Tax-rate cells: "-1" <-> "Not Used", "-2" <-> "Free Value".
QString notUsedFreeValueText(const QString &text, bool toValue);
// Article cells: "0" and "00" <-> "Inactive".
QString inactiveText(const QString &text, bool toValue);
