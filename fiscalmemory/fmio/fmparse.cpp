/*
 * Turns the Polish report fields of the window into checked criteria, and runs the parser of the
 * device's country over an image and its second block. Criteria that pass can be handed on in the
 * job's polish member; the parser writes its lines straight into the result.
 */
#include "fiscalmemory/fmio/fmparse.h"

#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmio/fmreadextexts.h"
#include "fiscalmemory/fmparsers.h"

#include <QCoreApplication>

#include <limits>

namespace {
bool unsignedNumber(const QString &text, int *out)
{
    bool ok = false;
    // Empty text, a minus sign or stray characters make toUInt fail, and on failure the caller's
    // number keeps its value.
    const uint n = text.trimmed().toUInt(&ok);
    // The report numbers of a memory fit an int; larger ones are no report.
    if (!ok || n > uint(std::numeric_limits<int>::max()))
        return false;
    *out = int(n);
    return true;
}
}

FmPolishCheck fmPolishCriteria(const FmPolishChoice &choice, FmCriteriaRoad road, const QDateTime &now)
{
    FmPolishCheck check;
    const QString required = FmReadExTexts::tr("Please, enter data in required fields.");
    FmPolishCriteria &c = check.criteria;
    c.shortReport = choice.shortReport;
    // Fields of the criteria may be filled in even when the choice is refused, so ok() has to be
    // asked before they are used.
    switch (choice.kind) {
    case FmPolishKind::Date:
        if (!choice.begin.isValid() || !choice.end.isValid())
            check.refusal = required;
        c.from = choice.begin;
        c.to = choice.end;
        break;
    case FmPolishKind::Number:
        if (!unsignedNumber(choice.fromText, &c.fromZ) || !unsignedNumber(choice.toText, &c.toZ))
            check.refusal = required;
        break;
    case FmPolishKind::Month:
        if (!choice.month.isValid() || (road == FmCriteriaRoad::Device && !now.isValid())) {
            check.refusal = required;
        } else if (road == FmCriteriaRoad::Device) {
            const QDate m = choice.month.date(), today = now.date();
            // In March, February of the same year passes and March is refused; last December
            // passes on its year alone, though its month number is higher.
            if (!(m.year() < today.year() || (m.year() == today.year() && m.month() < today.month())))
                check.refusal = FmReadExTexts::tr("You can make a report only for a previous month!");
        }
        c.from = choice.month;
        break;
    case FmPolishKind::None: check.refusal = required; break;
    }
    return check;
}

FmParseResult parseFmImage(FmParseJob job)
{
    FmParseResult out;
    std::unique_ptr<CFmHelper> parser = fmParserFor(job.device);
    FmReadInput read;
    read.secondBlockStart = job.secondBlockStart;
    read.polish = job.polish;
    parser->parseReadImage(job.image, job.secondBlock, read, &out.lines, job.progress);
    // Asked after the parse, since both tell how that run ended, and copied out because the parser
    // is destroyed on return.
    out.stopped = parser->walkStopped();
    out.failure = parser->walkFailure();
    return out;
}
