#pragma once
// "context|source" of every message of a translation catalogue (.ts); empty
// when the file cannot be read.
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

// Every message of a catalogue handed to visit as (context|source, its
// translation's text); false when the file cannot be read.
template <class Visit> bool forEachCatalogueMessage(const QString &path, Visit visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = context + QLatin1Char('|') + xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            visit(source, xml.readElementText(QXmlStreamReader::SkipChildElements));
    }
    return true;
}

inline QSet<QString> catalogueMessages(const QString &path)
{
    QSet<QString> messages;
    forEachCatalogueMessage(path, [&messages](const QString &message, const QString &) { messages.insert(message); });
    return messages;
}

// "context|source" to its translation, of every message of a catalogue
// (a plural one's text between its forms only).
inline QHash<QString, QString> catalogueTranslations(const QString &path)
{
    QHash<QString, QString> translations;
    forEachCatalogueMessage(
        path, [&translations](const QString &message, const QString &text) { translations.insert(message, text); });
    return translations;
}
