#pragma once
// The command tester's script: its rows, the XML file they are kept in (root
// "Table", document type KTEST_ML, one "Row" a row with its four cells as
// attributes), and the sample template. Widget-free.
//
// XML cannot hold U+0000..U+001F other than TAB, LF and CR, U+FFFE, U+FFFF
// or half of a surrogate pair, yet a status cell keeps whatever the device
// answered (ESC 01 and the like). A script with such a character is written
// with the mark Escaped="1" on its root, and in such a file every one of
// those characters and every "%" of a cell stands as "%" and the four
// hexadecimal digits of its UTF-16 unit ("%001B", "%0025"). A file without
// the mark is read as it stands: the files written before, and every script
// without such a character, keep their form.

#include "document/textrows.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

class QIODevice;

namespace svc {

// The script table's columns, in the order of the rows below.
enum ScriptColumn { CommandColumn = 0, DataColumn = 1, CommentColumn = 2, StatusColumn = 3, ScriptColumns = 4 };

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

// The file: the declaration, then the document, in UTF-8, one row of `rows`
// (ScriptColumns cells) a Row element, empty rows included. False when a
// write failed.
bool writeScriptFile(QIODevice &out, const doc::TextRows &rows);
QByteArray scriptFileBytes(const QVector<ScriptRow> &rows);

enum class ScriptRead {
    Read,
    NotAScript, // not XML, or its root is not "Table": nothing appended
    Stopped,    // progress said stop: the rows before it appended
};
// One pass over a script file: its rows appended to `rows` (ScriptColumns
// cells), a row without command, data and comment left out. progress, when
// given, hears the bytes read every few thousand rows and stops the read
// with false. A pipe or any other sequential device is read as a file is,
// however few bytes it hands out a read.
ScriptRead readScriptFile(QIODevice &in, doc::TextRows *rows, const std::function<bool(qint64 read)> &progress = {});

// Loops of line feeds with delays, to show the keywords at work.
QVector<ScriptRow> scriptTemplate();

// The keywords of a Command cell, matched whole, in any letter case.
enum class ScriptKeyword { None, StartLoop, EndLoop, Delay, Break };
ScriptKeyword scriptKeyword(const QString &command);

} // namespace svc
