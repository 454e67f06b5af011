#pragma once
// The texts of the Bulgarian report, translated once a parser: the lines of a
// long report share one copy of each label.

#include "fiscalmemory/bg/fmhelperbg.h"

#include <QString>

#include <array>

struct CFmHelperBG::Texts
{
    explicit Texts(const CEcrFirmPars &model);

    std::array<QString, 23> names;    // the first line's name by record type
    QString date;
    QString counter;
    QString dateCheck;
    std::array<QString, turnoverEntries> turnoverGroup;   // "Turnover Tax Group А"
    std::array<QString, 4> taxRate;
    QString bonNumber;
    QString ejtNumber;
    QString invalidData;
    QString clients;
    QString totalTurnover;
    std::array<QString, 3> refundReason;   // "Refund - Claim: "
    QString pcsForAmount;                  // " pcs. for the amount of"
    QString turnoverRefund;
    std::array<QString, 5> operation;      // "Discounts: "
    QString pcsSum;                        // " pcs. Sum"
    std::array<QString, paymentTypes> payment;   // "Sum Payment 'CACHE'"
    QString notParsed;
    QString crossCheck;
    QString totalReport;
    std::array<QString, turnoverEntries> amountGroup;          // "Amount Turnover Tax Group А"
    std::array<QString, turnoverEntries> amountGroupDamaged;   // the same, " Damaged"
    QString notConverted;
    QString missingAdditionalData;
};
