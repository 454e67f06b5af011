#pragma once
// System parameters (command 150): the built-in captions, the value and
// description answers, the information texts and the row codecs.

#include "tables/rowcodec.h"

#include <QVector>

namespace tbl {

struct SysParamDesc
{
    SysParamDesc(int n, const QString &t, int length) : number(n), text(t), dataLength(length) {}
    int number;
    QString text;   // a name in the caption tables, a value in a programming step
    int dataLength; // -1: any length
};

constexpr int fieldCaptionCount = 90;
// A device's parameter count ("C") above this is not believed.
constexpr int maxSysParamCount = 999;

// The 72 captions, Bulgarian or English, numbers 1..72.
const QVector<SysParamDesc> &sysParamNames(bool bulgarian);

// Empties the 90 captions and fills 1..72 from the language's table, choosing
// the "###" variants of 14 and 15 by country and model. The model's traits
// are of its row (ModelTraits::of), with its capabilities.
void loadFieldCaptions(std::array<QString, 90> &captions, int languageIndex, Country country, ModelTraits model);

// The caption index for a parameter the device gives no name for; -1 when the
// number lies outside the model's index tables (no name then).
int fieldCaptionIndex(const DeviceContext &c, int number);

// The parameters the layout leaves out (Bulgaria: some of a Kipa, every one of a Ruvo).
bool paramSkipped(const DeviceContext &c, int number);

// The value editor the layout installs on the row (Moldova, Poland); kind None elsewhere.
RowEditor paramRowEditor(const DeviceContext &c, int number);

// The explanation of a parameter by the device's name of it, from the
// layout's list (Bulgaria and Kazakhstan; empty elsewhere), and its tool tip form.
QString paramInfoText(const DeviceContext &c, const QString &name);
QString paramInfoToolTip(const QString &info);

// "R7" / "N7".
QByteArray paramValueRequest(int number);
QByteArray paramNamesRequest(int number);

// Value answer "n,value": field 0 the number, field 1 all after the first
// comma; the answer is cut. False without a comma (fields then empty).
bool parseParamsAnswer(QByteArray &answer, AnswerFields &fields);
// Description answer "x TAB name TAB alternative"; the answer is consumed.
bool parseParamsTexts(QByteArray &answer, const DeviceContext &c, QString *name, QString *alternative);

// "P", number, ",", value. False (nothing to send) when the number does not fit
// the device's 16 bits.
bool paramProgramData(const DeviceContext &c, uint number, const QString &valueCell, QByteArray *data);

// The count the device reports to "C", or `modelCount` when the query failed,
// the answer holds no "C" or its number is not in 1..maxSysParamCount.
int paramCountFromAnswer(quint16 result, const QByteArray &answer, int modelCount);

// Row codecs. row -1 appends a row when the device gives a value.
quint16 readParamsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);
quint16 progParamsRow(RowCodecs &codecs, DeviceSession &session, int row);
// Asks "C"; the count to walk (the model's when the device does not tell).
int readParamsCount(DeviceSession &session, int modelCount);

} // namespace tbl
