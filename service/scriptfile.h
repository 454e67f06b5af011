#pragma once
// The command tester's script: its rows, the XML file they are kept in (root
// "Table", document type KTEST_ML, one "Row" a row with its four cells as
// attributes), and the sample template. Widget-free.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace svc {

struct ScriptRow
{
    QString command;
    QString data; // escapes as typed, not resolved
    QString comment;
    QString result; // the status cell
    bool operator==(const ScriptRow &o) const
    {
        return command == o.command && data == o.data && comment == o.comment && result == o.result;
    }
};

// The file's bytes: the declaration, then the document, in UTF-8.
QByteArray scriptFileBytes(const QVector<ScriptRow> &rows);
// The rows of a script file, appended to rows; a row without command, data
// and comment is left out. False for a file that is not XML or whose root is
// not "Table" (then nothing is appended).
bool parseScriptFile(const QByteArray &bytes, QVector<ScriptRow> *rows);

// Loops of line feeds with delays, to show the keywords at work.
QVector<ScriptRow> scriptTemplate();

// The keywords of a Command cell, matched whole, in any letter case.
enum class ScriptKeyword { None, StartLoop, EndLoop, Delay, Break };
ScriptKeyword scriptKeyword(const QString &command);

} // namespace svc
