#pragma once
// The frame every table row codec fills in.
//
// A codec is a free function of (RowCodecs&, DeviceSession&, ...) in its table's file.
// It builds the command data, sends it on the driver's session (so each
// request is logged like any other), splits the answer into
// RowCodecs::answerFields, writes the cells of one row of a RowTable and the
// row's result cell, and counts a failed row. The byte strings themselves come
// from pure functions (request builders and answer splitters) of the table's
// file, so they can be tested without a link or a window.
//
// Where a codec finds things:
//   - the table of a tab: RowCodecs::table(t), null while the tab is not shown;
//   - country, firm, current model, code page: RowCodecs::context(), the
//     shell's DeviceContext;
//   - password and code questions: the program's prompts (link/prompts.h).

#include "catalogue/devicecontext.h"
#include "document/doccolumns.h"
#include "document/doctable.h"
#include "document/document.h"
#include "document/rowtable.h"
#include "link/answerfields.h"
#include "link/devicesession.h"
#include "link/resultcodes.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <initializer_list>

class CEcrFirmPars;
class DeviceCodec;
class DeviceSession;

namespace tbl {

using doc::DocRow;
using doc::DocRows;
using doc::DocTable;
using namespace doc::columns;

constexpr int answerFieldCount = 50;

// The cutting helpers under the names the codecs use; the link has them.
inline bool takeToken(QByteArray &source, char separator, QByteArray &out, bool keepEmpty)
{
    return takeField(source, separator, out, keepEmpty);
}
inline QByteArray printablePart(const QByteArray &bytes)
{
    return printablePrefix(bytes);
}
// Trims blanks, TAB, CR, LF, VT and FF off both ends; true when something is left.
bool trimNonEmpty(QByteArray &bytes);
// The bytes before the first NUL.
QByteArray beforeNul(const QByteArray &bytes);
void clearFields(AnswerFields &fields);

// An unsigned decimal number cell (as QString::toUInt, base 10).
bool cellNumber(const QString &text, uint *number);

// RowTable and RowEditor are the document's (document/rowtable.h): its tab
// model implements them, so the codecs write into the tabs directly.
using doc::RowCells;
using doc::RowEditor;
using doc::RowTable;
using doc::Unread;

// Document rows, with what a window would show beside them.
class DocRowTable : public RowTable
{
public:
    explicit DocRowTable(DocTable t, const DocRows &rows = DocRows());

    int rowCount() const override { return rows.size(); }
    QString cell(int row, int column) const override;
    void setCell(int row, int column, const QString &text) override;
    int addRow() override;
    void setToolTip(int row, int column, const QString &text) override;
    void setRowEditor(int row, const RowEditor &editor) override;

    DocRows rows;
    QMap<int, quint16> results;              // by row
    QMap<QPair<int, int>, QString> toolTips; // by (row, column)
    QMap<int, RowEditor> editors;            // by row
    QMap<int, QString> marks;                // by row; a row added anew has none

protected:
    void showResult(int row, quint16 result, const QString &text) override;
    void setRowMark(int row, const QString &mark) override;
    QString rowMark(int row) const override;
};

// Programming one record of a table the device keys by number (articles,
// buyers, currencies, stations, routes). A row whose number was changed since
// it was read moves the record: the device refuses a second record with the
// same barcode or key, so the old one is deleted first and the new one
// programmed after; when the new one is refused, the old one is programmed
// back, so the record is never lost from the device.
struct RecordSteps
{
    std::function<quint16()> programNew;
    // The old record as the device holds it, as the data that programs it
    // again: 0 and *data, 0 with *absent when the device holds none, else why not.
    std::function<quint16(QByteArray *data, bool *absent)> readOld;
    std::function<quint16()> deleteOld;
    std::function<quint16(const QByteArray &data)> restoreOld;
    // The delete's failure does not stop the move (the old record then stays).
    bool goOnAfterFailedDelete = false;
    // The device's model, whose error texts name a refusal; none: the common texts.
    const CEcrFirmPars *model = nullptr;
};

// The readOld of most tables: "R" and the key; 0 with the record in the
// link's answer, 0 and *absent when the device answers `none` (its "no such
// record"), else the link's failure.
quint16 askHeldRecord(DeviceSession &session, int command, const QByteArray &key, const QByteArray &none, bool *absent);

// programNew alone unless renumbered. A move that worked puts newKey into the
// row's key column. A failure is returned; *text is then the result cell's
// text when it has more to say than the code (what became of the old record).
quint16 programRecord(const RecordSteps &steps, bool renumbered, RowTable &table, int row, int keyColumn,
                      const QString &newKey, const DeviceSession &session, QString *text);

// The codecs' shared state: one object, owned by the main window.
class RowCodecs
{
public:
    // The label lists are the document's (the main window passes its view's);
    // without them the codecs keep lists of their own.
    explicit RowCodecs(doc::LabelLists *labels = nullptr);
    RowCodecs(const RowCodecs &) = delete;
    RowCodecs &operator=(const RowCodecs &) = delete;

    // Null while the tab is not shown.
    void setTable(DocTable t, RowTable *table);
    RowTable *table(DocTable t) const { return m_tables[size_t(doc::tableIndex(t))]; }

    // Where context() comes from: the shell's device. Without a source the
    // codecs see no slots and no device.
    void setContextSource(std::function<DeviceContext()> source);
    DeviceContext context() const;
    // Where what the codecs learn of the device goes: the shell, which keeps
    // it in the device's slot, so that context() has it from then on.
    // Without a sink it is dropped.
    void setFindingsSink(std::function<void(const DeviceFindings &)> sink);
    void learn(const DeviceFindings &findings) const;
    // What the codecs ask the user (the operation password, the Albanian
    // session codes), through the window's prompts; none given: the row is
    // not sent (201).
    void setQuestions(Questions questions) { m_questions = std::move(questions); }
    const Questions &questions() const { return m_questions; }

    // Adds 1 to errorCount unless the result is 200, 201 or 215 (0 is counted too).
    void countError(int result);
    // countError for a non-zero result.
    void countResult(int result);
    // "" unless more than 4 whole seconds passed; then a newline and "%1
    // seconds passed." (translated in "MainWindow"). One steady clock for the
    // run: no local-time conversion a row.
    static QString elapsedText(qint64 msecs);
    static QString elapsedText(const QElapsedTimer &since);

    // One request on the session.
    static quint16 send(DeviceSession &session, int command, const QByteArray &data, bool needP = false,
                        bool checkPaper = false);
    // One request whose data holds a password or a key: the log shows none of it.
    static quint16 sendSecret(DeviceSession &session, int command, const QByteArray &data);
    // "..." into the result cell (nothing without the table or the row).
    static void markBusy(RowTable *table, int row);
    // The result's text into the result cell (nothing without the table or the row).
    static void setResultCell(RowTable *table, int row, const DeviceSession &session, quint16 result);
    // countResult, then setResultCell: the end of a shown row. A text, when
    // given, stands in the result cell instead of the result's own.
    void finishRow(RowTable *table, int row, const DeviceSession &session, quint16 result,
                   const QString &text = QString());
    // What the result cell of the row says of the result: the link's text,
    // or, for data the link refused as too long for one frame, that in words.
    static QString resultText(const RowTable &table, int row, const DeviceSession &session, quint16 result);

    // Sends one row; gets the row's number from its number cell.
    using Programmer = std::function<quint16(const DeviceContext &, RowTable &, uint number)>;
    // The frame of a program codec: 249 without a device or the tab; "..." with
    // show; 202, nothing sent, when the number cell is not an unsigned number;
    // else what `program` returns. With show the result is counted and written.
    quint16 programRow(DeviceSession &session, DocTable table, int row, bool show, const Programmer &program,
                       int numberColumn = 0);

    // Opens a fiscal-memory transfer session (command 181, paper check on):
    // 0, 222 when the command failed (207 stays 207 with keepNotAllowed),
    // 221 when the answer reports no free record.
    static quint16 openTransferSession(DeviceSession &session, const QByteArray &data, bool keepNotAllowed);
    // 181 "E", "A": the command's result.
    static quint16 endTransferSession(DeviceSession &session);
    static quint16 abandonTransferSession(DeviceSession &session);

private:
    doc::LabelLists m_ownLabels;

public:
    int errorCount = 0;
    AnswerFields answerFields;
    doc::LabelLists &labels;
    // "%1 - " and the name; entry i for number i + 1. Parts of `labels`.
    QStringList &paymentLabels;
    QStringList &unitLabels;
    QStringList &additionalTaxLabels;
    QStringList &stationLabels;
    QList<doc::RouteEntry> &routeList;
    // The built-in system-parameter captions by caption index (0 and 73..89 empty).
    std::array<QString, 90> fieldCaptions;

private:
    std::array<RowTable *, doc::DocTableCount> m_tables{};
    std::function<DeviceContext()> m_context;
    std::function<void(const DeviceFindings &)> m_findings;
    Questions m_questions;
};

} // namespace tbl
