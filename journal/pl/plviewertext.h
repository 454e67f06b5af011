#pragma once
// The Polish journal viewer's texts and files: the card history, lines of
// the printout's width, the default name of a saved report, and the saved
// history, search and report texts.

#include "journal/pl/plcopymodel.h"
#include "journal/pl/plperiodreport.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The text filled to width characters: centred, or with the blanks after
// its first colon (at its start without one) so that the value ends at the
// line's end. Longer texts stay; no width (no device) gives an empty text.
QString plPadToLineWidth(const QString &text, bool afterColon, int width);

// The rows of a cash register's card history, each of width characters.
QStringList plCardHistory(const EjtEcrEntryPL &entry, int width);

// The folder, the card's ECR ID and number, "Selvan M_PL" and the time,
// with "/" for every "\": the name of a saved or printed report without
// its caption and extension. The card's texts keep only characters safe in
// a file name.
QString plDefaultReportFileName(const QString &folder, const EjtCardRecordPL &card, const QDateTime &now);

// The folder a chosen file lies in, as an absolute path; current when the
// path names no folder.
QString plFolderOfChosen(const QString &path, const QString &current);

// A saved table: UTF-8 with a byte-order mark, one line a row.
QByteArray plTableText(const QStringList &rows);
// A saved report: UTF-8 with a byte-order mark; a record name stands between
// rule lines of width "=", every text is filled to half the blanks it lacks.
// stop, asked before every row, ends it: false, nothing made.
bool plReportText(const QList<PlReportRow> &rows, int width, QByteArray *out, const std::function<bool()> &stop = {});

// Writes the file whole or not at all: a failed write leaves no file, or
// the old one as it was. 0, or the system's error number (-1 when it has
// none).
int plWriteFile(const QString &path, const QByteArray &bytes);
// The message of a file that did not open for writing.
QString plOpenFailureText(const QString &path, int error);
