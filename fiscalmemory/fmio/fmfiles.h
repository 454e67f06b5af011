#pragma once
// The files of the fiscal-memory windows: default output names, dump files
// with their companion file, the report line layout of the result table and
// the saved report text.

#include "catalogue/country.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class CEcrFirmPars;

// "<folder>/" unless the folder is empty or ends in a separator.
QString fmFolderPrefix(const QString &folder);

// The read window's default output name, no extension: folder, then for a
// selected device its number (else its fiscal-memory number, else its owner's
// tax number), model and reported country, each followed by "_", then "FM_"
// and the time stamp. Device texts keep only characters safe in a file name.
QString fmReadDefaultName(const QString &folder, const CEcrFirmPars *selected, const QDateTime &now);
// The reports window's base name: the same, ending in "_", the country only
// with withCountry; for Romania the folder and the fiscal-memory number alone
// ("DevNo" without a device).
QString fmReportsBaseName(const QString &folder, Country country, const CEcrFirmPars *selected, bool withCountry,
                          const QDateTime &now);
// Romania's report file: the base name's folder, the report name as a
// sub-folder, then the rest of the base name and ".MF".
QString fmRomanianReportPath(const QString &baseName, const QString &reportName);

// A dump's companion file: "_AdditionalLines" before the extension of the
// file name (a dot in a folder name is no extension): /data/fm.bin gives
// /data/fm_AdditionalLines.bin, /data.old/fm gives /data.old/fm_AdditionalLines.
QString fmAdditionalDataPath(const QString &dumpPath);

struct FmDumpFile
{
    bool opened = false;
    QString error;                // why the dump did not open
    QByteArray image;             // upper-case hex, two characters a byte
    QByteArray secondBlock;       // of the companion file, when there is one
    bool companionFailed = false; // a companion file exists but did not open
};
FmDumpFile readFmDump(const QString &path);

// The Data text of one result row: the label left in W - 1 - len(value)
// characters, a space and the value (so the value ends in column W); a label
// beside a value longer than W - 1 is right-aligned in the characters the
// value leaves over. Without a label the value is centred.
QString fmReportLineText(const QString &label, const QString &value, int width);

struct FmTextRow
{
    QString record;
    QString type;
    QString data;
};

// The saved report: UTF-8 with a byte-order mark, CR LF line ends; a row with
// a record name is framed by an empty line and lines of W "=".
QByteArray fmReportText(const QList<FmTextRow> &rows, int width);
// One row's lines, without the byte-order mark.
QByteArray fmReportRowText(const FmTextRow &row, int width);

struct FmSaveResult
{
    quint16 result = 0;  // 0 saved, 201 stopped, 211 not written
    int errorNumber = 0; // the system's, when the file did not open or write
    QString errorText;   // the message a window shows for 211
};
// Writes the report all or nothing: a failed or stopped save leaves no
// file, or the old one as it was. stop is asked before every row.
FmSaveResult saveFmReport(const QString &path, const QList<FmTextRow> &rows, int width,
                          const std::function<bool()> &stop = {});
// The same for rows made one at a time as they are written.
FmSaveResult saveFmReport(const QString &path, qsizetype rowCount, const std::function<FmTextRow(qsizetype)> &rowAt,
                          int width, const std::function<bool()> &stop = {});
