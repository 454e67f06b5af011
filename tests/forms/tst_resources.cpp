// Every picture the program names is in its resources: the names in the
// forms and the sources of its areas, the bare names its tables of actions
// and tabs join to the images folder (shown through programIcon, so a
// drawing of the name serves as well), and both pictures of each catalogue
// model. A name without its picture leaves a button, a tab or a slot
// without its icon, and nothing else says so.
#include "catalogue/modelcatalogue.h"
#include "forms/icons.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

struct Use
{
    QString place;      // the first file and line, or catalogue row, that names it
    bool drawn = false; // shown through programIcon
};

// The resource names used.
QMap<QString, Use> namedPictures()
{
    // ":/images/images/x.png", ":images/images/x.png", "/icons/x.svg", ":/devices/x.svg", ":styles/images/x.qss"
    static const QRegularExpression fullName(QStringLiteral(
        R"re(:/?((?:images|icons|devices|styles)/[A-Za-z0-9_./+-]+\.(?:png|ico|svg|jpg|gif|bmp|qss)))re"));
    // A bare picture name in a string: the tables join it to ":/images/images/".
    static const QRegularExpression bareName(QStringLiteral(R"re("([A-Za-z0-9][A-Za-z0-9_+-]*\.(?:png|ico|svg))")re"));

    QMap<QString, Use> names;
    const QDir root(QStringLiteral(LEDVAR_SOURCE_DIR));
    QSet<QString> seen;
    for (const QString &area : QStringLiteral(LEDVAR_AREAS).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QDirIterator it(root.filePath(area), {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (seen.contains(path))
                continue;
            seen.insert(path);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const bool code = !path.endsWith(QLatin1String(".ui"));
            int lineNumber = 0;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine());
                ++lineNumber;
                const QString place = root.relativeFilePath(path) + QLatin1Char(':') + QString::number(lineNumber);
                for (auto m = fullName.globalMatch(line); m.hasNext();)
                    names.insert(QStringLiteral(":/") + m.next().captured(1), {place, false});
                if (!code)
                    continue;
                for (auto m = bareName.globalMatch(line); m.hasNext();)
                    names.insert(QStringLiteral(":/images/images/") + m.next().captured(1), {place, true});
            }
        }
    }
    for (const CEcrFirmPars &model : modelCatalogue()) {
        for (const QString &picture : {model.iconPath(), model.connectedIconPath()}) {
            // ":images/images/x.png" is ":/images/images/x.png"
            if (!picture.isEmpty())
                names.insert(QStringLiteral(":/") + picture.mid(picture.startsWith(QLatin1String(":/")) ? 2 : 1),
                             {QStringLiteral("catalogue row ") + model.modelCode, false});
        }
    }
    return names;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void everyNamedPictureIsThere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("usedAt");
        QTest::addColumn<bool>("drawn");
        const QMap<QString, Use> names = namedPictures();
        // The scan finds the names of the forms, the tables and the catalogue at all.
        for (const char *known : {":/icons/fileopen.svg", ":/images/images/read2.png", ":/devices/portable.svg"})
            QVERIFY2(names.contains(QLatin1String(known)), known);
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it->place << it->drawn;
    }
    void everyNamedPictureIsThere()
    {
        QFETCH(QString, name);
        QFETCH(QString, usedAt);
        QFETCH(bool, drawn);
        QVERIFY2(QFile::exists(name) || (drawn && !programDrawing(name).isEmpty()),
                 qPrintable(name + QStringLiteral(" (") + usedAt + QStringLiteral(") is not in the resources")));
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
