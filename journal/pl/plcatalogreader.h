#pragma once
// The card catalogue of a reports folder: every "*.ecr" file in it (the
// name's case aside, in name order) holds one or more cards, each a block
//   {CARD}{ECRID}..{/ECRID}{NIP}..{/NIP}{FROMZ}..{/FROMZ}{TOZ}..{/TOZ}
//   {ZCOUNT}..{/ZCOUNT}{FROMDATE}..{/FROMDATE}{TODATE}..{/TODATE}
//   {TURNOVER}..{/TURNOVER}{CARDNO}..{/CARDNO}{CID}..{/CID}
//   {STATUS}..{/STATUS}{FOLDER}..{/FOLDER}{/CARD}
// in ASCII; the dates are seconds since 1970 of the device's clock, the
// folder is where the card's copies lie, below the reports folder. A tag
// that is missing leaves its text empty. This is our own reading of the
// files, not checked against a device's.

#include "journal/pl/plcopymodel.h"

#include <QList>
#include <QString>
#include <QStringList>

// The cash registers in the order the catalogue names them first, each with
// its cards in catalogue order; a card without an ECR ID is left out. A
// file that leads out of the folder by a link, or cannot be read, is not
// read: notes, when given, gets a line for it.
QList<EjtEcrEntryPL> readPlCatalogue(const QString &reportsFolder, QStringList *notes = nullptr);
// One catalogue file's cards, in order.
QList<EjtCardRecordPL> parsePlCatalogue(QByteArray bytes);
