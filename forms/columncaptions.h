#pragma once
// Column captions of the main window's 19 tables, per language, country and
// model. Widget-free, so the document code can match imported headers.
#include "catalogue/devicecontext.h"
#include "catalogue/modeltraits.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

// Table numbers in document order: 0 Params, 1 Depts, 2 Articles, 3 Opers,
// 4 Lines, 5 Taxes, 6 Payments, 7 Packings, 8 BuyersTins, 9 Texts,
// 10 Measures, 11 AdditionalTaxes, 12 Currencies, 13 Routes, 14 Stations,
// 15 Discounts, 16 RoutePrices, 17 ParkingInfo, 18 GprsParameters.
constexpr int captionTableCount = 19;

// What the window's texts depend on.
struct CaptionContext
{
    Country country = Country::None; // country of the first device slot
    bool slotSelected = false;
    ModelTraits model; // of the selected slot's model
    QString modelName; // display names of the selected slot's model
    int languageIndex = 0;
};

// Captions of one table in column order for the country, model and
// language, translated in the context "MainWindow" with the translators
// installed now; empty for a table number outside 0..18.
QStringList columnCaptions(int table, const DeviceContext &context);

// One pattern per articles column (25), matching the untranslated caption
// (and "Number", "Quantity", "Sell Quantity" for columns 1, 13, 14).
QList<QRegularExpression> articleCaptionPatterns(const DeviceContext &context);
