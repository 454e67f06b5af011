#pragma once
// The receipt search of the Polish journal viewer: documents of the copies
// by kind, or the sale lines of fiscal receipts by item name, tax letter or
// both, within report numbers or a period; with excise goods the matching
// sales are listed with their quantities, prices, rates and currencies.

#include "journal/pl/plcopymodel.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct PlSearchCriteria
{
    enum Kind { Cancelled, Reports, FiscalReceipts, NonFiscal, ByItemName, ByVat, ByItemNameAndVat };

    bool byNumbers = true; // else by period
    int fromNumber = 0, toNumber = 0;
    QDateTime from, to; // the first day at 00:00:00, the last at 23:59:59
    Kind kind = ByVat;
    QString itemName;
    bool exactName = true;
    bool excise = false; // counts in name mode only
    QString taxLetter;

    bool nameMode() const { return kind == ByItemName || kind == ByItemNameAndVat; }
    bool vatMode() const { return kind == ByVat || kind == ByItemNameAndVat; }
    bool exciseMode() const { return excise && nameMode(); }
};

// A row of a result table: its text and look (0 plain, 4 a marked line,
// anything else a result from a copy that failed its check) and the value
// it carries (-1 none).
struct PlResultRow
{
    QString text;
    int colourKind = 0;
    int userValue = -1;

    bool operator==(const PlResultRow &o) const
    {
        return text == o.text && colourKind == o.colourKind && userValue == o.userValue;
    }
};

struct PlSearchResult
{
    bool needsItemName = false; // name mode without a name: nothing was searched
    QList<PlResultRow> found;   // the documents, for the result list
    QList<PlResultRow> listing; // the excise listing
    bool showList = true;       // false in excise mode
};

// Searches the copies; a plain item search marks the matching lines in
// them. keepGoing, asked between documents, may stop it with what was found.
PlSearchResult plSearch(QList<EjtCopyPL> &copies, const PlSearchCriteria &criteria,
                        const std::function<bool()> &keepGoing = {});

// " " and the search's button text; for the item kinds the excise text and
// the name and letter in brackets. ". , ' / \" become blanks.
QString plSearchCaption(const QString &buttonText, const PlSearchCriteria &criteria, const QString &exciseText);

// A result row's text: the document number, "/", the report number, and
// " SHA1 Err" for a copy that failed its check.
QString plResultText(int documentNumber, int reportNo, bool sha1Ok);

// The lines a selected result shows: those of the document of that number
// and kind in the last copy of the row's report number (none when that copy
// has no such document); nothing when the row names no report or no copy
// has that number.
std::optional<QList<EjtLinePL>> plResultLines(const QList<EjtCopyPL> &copies, const QString &rowText, int kindFlags);

// The item name field's pattern: capitals, digits, the Polish capitals,
// white space and . , ' / \.
QString plItemNamePattern();
