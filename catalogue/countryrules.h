#pragma once
// Per-country rules. The country is the device context's (that of the slots'
// catalogue rows: they answer before a slot is selected); with no slots each
// gives its default.

#include "catalogue/country.h"

#include <QString>

class CEcrFirmPars;
struct DeviceContext;

// Label of a tax group for the country of record (Moldova also reads the
// selected row, null when none is selected; Panama the edition). "#" outside
// the country's set.
QString taxGroupLabel(const CEcrFirmPars &record, int index, bool longForm, int firm, const CEcrFirmPars *selected);
// The same for the device's row (the selected, else the first slot's).
QString taxGroupLabel(const DeviceContext &device, int index, bool longForm = false);

int footerLineCount(const DeviceContext &device);
int headerLineCount(const DeviceContext &device);
QString headerLineCaption(const DeviceContext &device, int index);
int firstEditablePaymentRow(Country country);
bool paymentsHaveRate(Country country);
// The articles have a tax-group column.
bool pluHasTaxColumn(Country country);

// Code-page index (see codecName) a slot of this country starts with.
int defaultCodePageIndex(Country country);

QString languageName(int index); // translated, "MainWindow"
QString codecName(int index);    // "System" outside 0..25

// Tax-rate cells: "-1" <-> "Not Used", "-2" <-> "Free Value".
QString notUsedFreeValueText(const QString &text, bool toValue);
// Article cells: "0" and "00" <-> "Inactive".
QString inactiveText(const QString &text, bool toValue);
