#include "service/scriptfile.h"

#include <QDomDocument>
#include <QTextStream>

namespace svc {

namespace {
const char *const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>";
}

QByteArray scriptFileBytes(const QVector<ScriptRow> &rows)
{
    QDomDocument doc(QStringLiteral("KTEST_ML"));
    QDomElement table = doc.createElement(QStringLiteral("Table"));
    doc.appendChild(table);
    for (const ScriptRow &row : rows) {
        QDomElement e = doc.createElement(QStringLiteral("Row"));
        e.setAttribute(QStringLiteral("Command"), row.command);
        e.setAttribute(QStringLiteral("Data"), row.data);
        e.setAttribute(QStringLiteral("Comment"), row.comment);
        e.setAttribute(QStringLiteral("Result"), row.result);
        table.appendChild(e);
    }
    return QByteArray(declaration) + doc.toByteArray(1);
}

bool parseScriptFile(const QByteArray &bytes, QVector<ScriptRow> *rows)
{
    QDomDocument doc;
    if (!doc.setContent(bytes, false))
        return false;
    const QDomElement table = doc.documentElement();
    if (table.tagName() != QLatin1String("Table"))
        return false;
    for (QDomElement e = table.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("Row"))
            continue;
        ScriptRow row{e.attribute(QStringLiteral("Command")), e.attribute(QStringLiteral("Data")),
                      e.attribute(QStringLiteral("Comment")), e.attribute(QStringLiteral("Result"))};
        if (row.command.isEmpty() && row.data.isEmpty() && row.comment.isEmpty())
            continue;
        rows->append(row);
    }
    return true;
}

QVector<ScriptRow> scriptTemplate()
{
    auto loop = [](const char *times) {
        return ScriptRow{
            QStringLiteral("START LOOP"), QLatin1String(times),
            QStringLiteral("Repeat %1 times all commands until next 'END LOOP' command").arg(QLatin1String(times)),
            QString()};
    };
    auto feed = [](const char *code, const char *how) {
        return ScriptRow{QLatin1String(code), QStringLiteral("1"),
                         QStringLiteral("1 Line feed (using %1 symbols)").arg(QLatin1String(how)), QString()};
    };
    auto delay = [](const char *ms) {
        return ScriptRow{QStringLiteral("DELAY"), QLatin1String(ms),
                         QStringLiteral("%1 milliseconds delay").arg(QLatin1String(ms)), QString()};
    };
    const ScriptRow end{QStringLiteral("END LOOP"), QString(), QString(), QString()};
    return {loop("2"), feed("44", "decimal"),       delay("400"), end,
            loop("4"), feed("0x2C", "hexadecimal"), delay("100"), end,
            loop("3"), feed("0x2c", "hexadecimal"), delay("200"), end};
}

ScriptKeyword scriptKeyword(const QString &command)
{
    const auto is = [&](const char *word) { return command.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (is("START LOOP"))
        return ScriptKeyword::StartLoop;
    if (is("END LOOP"))
        return ScriptKeyword::EndLoop;
    if (is("DELAY"))
        return ScriptKeyword::Delay;
    if (is("BREAK"))
        return ScriptKeyword::Break;
    return ScriptKeyword::None;
}

} // namespace svc
