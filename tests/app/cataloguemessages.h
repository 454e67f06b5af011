#pragma once
// "context|source" of every message of a translation catalogue (.ts); empty
// when the file cannot be read.
#include <QFile>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

inline QSet<QString> catalogueMessages(const QString &path)
{
    QSet<QString> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            messages.insert(context + QLatin1Char('|') + xml.readElementText());
    }
    return messages;
}
