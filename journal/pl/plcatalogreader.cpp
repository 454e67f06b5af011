/*
 * Reads the card catalogues of a reports folder and groups their cards by device id.
 * readPlCatalogue goes through the *.ecr files, has parsePlCatalogue cut each file's bytes into
 * records and collects these. A file it refuses is skipped with a note, and the remaining ones are
 * still read.
 */
#include "journal/pl/plcatalogreader.h"

#include "journal/pl/plcopyreader.h"
#include "journal/pl/pltagged.h"

#include <QDir>
#include <QFile>

namespace {
// A catalogue file is a few cards; anything larger is not one.
constexpr qint64 kLargestCatalogue = 4 * 1024 * 1024;

QString field(const QString &card, const char *tag)
{
    // Each call searches a fresh copy from 0, so a card's tags may stand in any order. "{NIP} 123
    // {/NIP}" gives "123".
    QByteArray bytes = card.toLatin1();
    int pos = 0;
    const QString name = QLatin1String(tag);
    const QString value = extractTaggedField(pos, bytes, QLatin1Char('{') + name + QLatin1Char('}'), QString(),
                                             QStringLiteral("{/") + name + QLatin1Char('}'), false);
    return value.trimmed();
}

// Seconds of the device's clock as "dd.MM.yyyy"; empty when they are not a number.
QString dateField(const QString &card, const char *tag)
{
    bool ok = false;
    const quint64 seconds = field(card, tag).toULongLong(&ok);
    const QDateTime date = ok ? unixSecondsToDateTime(seconds) : QDateTime();
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}
} // namespace

QList<EjtCardRecordPL> parsePlCatalogue(QByteArray bytes)
{
    QList<EjtCardRecordPL> cards;
    for (;;) {
        // Each round starts again at 0, so the loop relies on the call with true taking the found
        // card out of bytes, which is a by-value copy.
        int pos = 0;
        const QString card =
            extractTaggedField(pos, bytes, QStringLiteral("{CARD}"), QString(), QStringLiteral("{/CARD}"), true);
        if (pos < 0 || card.isNull())
            break;
        EjtCardRecordPL c;
        c.ecrId = field(card, "ECRID");
        c.vatNumber = field(card, "NIP");
        c.firstReportNo = field(card, "FROMZ");
        c.lastReportNo = field(card, "TOZ");
        c.reportCount = field(card, "ZCOUNT");
        c.firstDate = dateField(card, "FROMDATE");
        c.lastDate = dateField(card, "TODATE");
        c.turnover = field(card, "TURNOVER");
        c.cardNo = field(card, "CARDNO");
        c.cid = field(card, "CID");
        c.status = field(card, "STATUS");
        c.copyFolder = field(card, "FOLDER");
        cards.append(c);
    }
    return cards;
}

QList<EjtEcrEntryPL> readPlCatalogue(const QString &reportsFolder, QStringList *notes)
{
    QList<EjtEcrEntryPL> entries;
    // Cleared before the early return, so an empty folder name leaves no old notes behind.
    if (notes)
        notes->clear();
    if (reportsFolder.isEmpty())
        return entries;
    const QDir dir(reportsFolder);
    const QStringList names = dir.entryList({QStringLiteral("*.ecr")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        if (!plInsideReportsFolder(reportsFolder, file.fileName())) {
            if (notes)
                notes->append(plLeadsOutText(name));
            continue;
        }
        // The size is tested before opening, so a file over 4 MiB is not read. Either failure
        // gives the same note.
        if (file.size() > kLargestCatalogue || !file.open(QIODevice::ReadOnly)) {
            if (notes)
                notes->append(plNotReadText(name, kLargestCatalogue));
            continue;
        }
        for (const EjtCardRecordPL &card : parsePlCatalogue(file.readAll())) {
            if (card.ecrId.isEmpty())
                continue;
            // Cards with the same id from several files end in one entry, in the order of the file
            // names.
            auto entry = std::find_if(entries.begin(), entries.end(),
                                      [&card](const EjtEcrEntryPL &e) { return e.ecrId == card.ecrId; });
            if (entry == entries.end()) {
                entries.append(EjtEcrEntryPL{card.ecrId, {}});
                // append may move the list's storage and invalidate entry, so the iterator is
                // taken anew.
                entry = entries.end() - 1;
            }
            entry->cards.append(card);
        }
    }
    return entries;
}
