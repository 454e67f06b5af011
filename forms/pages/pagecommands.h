#pragma once
// What the buttons of the table pages ask of the window: each page gathers
// what was typed and hands it on; the window's table commands do the work.

#include <QString>

class PageCommands
{
public:
    virtual ~PageCommands() = default;

    // Articles: the range of the two number boxes, read or programmed; the
    // device's articles searched by barcode; the tab's rows checked for
    // barcodes they share.
    virtual void readArticleRange() = 0;
    virtual void programArticleRange() = 0;
    virtual void searchArticles(const QString &barcode, bool exact) = 0;
    virtual void checkBarcodes() = 0;
    // Operators: the device's passwords reset.
    virtual void resetPasswords() = 0;
    // Buyers: the buyer of the tax number typed, as it stands.
    virtual void readBuyer(const QString &taxNumber) = 0;
    // Currencies, as the articles.
    virtual void readCurrencyRange() = 0;
    virtual void programCurrencyRange() = 0;
    virtual void searchCurrencies(const QString &abbreviation, bool exact) = 0;
    // Stations: the range, or all of them.
    virtual void readStationRange() = 0;
    virtual void readAllStations() = 0;
};
