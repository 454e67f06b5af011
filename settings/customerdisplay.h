#pragma once
// Switching a fiscal printer to another customer display: the display's
// geometry (133) and character table (132), then the system parameters the
// printer needs for it (150), which differ by model family, variant,
// country and edition.

#include "catalogue/devicecontext.h"
#include "link/devicesession.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace custdisplay {

enum class DisplayType { Chars1x16, Chars2x20, Stm32 };

// A system parameter to write: its number, the value, and the length its
// current value must have (-1: it is written without being read).
struct ParamChange
{
    int number = 0;
    QByteArray value;
    int length = -1;
};
QVector<ParamChange> parameterChanges(const DeviceContext &device, DisplayType type);

// The graphic display is offered on families 2 and 3.
bool offersStm32(const DeviceContext &device);
// Which STM32L031 setups take the character table too.
bool stm32TakesCharacters(const DeviceContext &device);

// The data of 133 and 132 for the type, in the order they are sent.
QList<QByteArray> geometryData(DisplayType type);
QList<QByteArray> characterTable(DisplayType type);

// The line a change gets from the printer's answer to its "N": the
// parameter's name after the first TAB, and the value; "" without a TAB.
QString describeLine(const DeviceContext &device, const ParamChange &change, const QByteArray &nameAnswer);
// The lines of a list, one "N" a change on the open session ("" for none).
QString describe(DeviceSession &session, const QVector<ParamChange> &changes);

// What a change did: the last command's outcome (its text is the status
// label's), a sentence for each step the printer refused or answered with
// an error in its status, and whether the parameters were all written.
struct ChangeReport
{
    DeviceOutcome last;
    QStringList refusals;
    bool parametersWritten = false;
    bool stopped() const { return last.stopped(); }
    // Every command answered without an error.
    bool complete() const { return !stopped() && refusals.isEmpty() && parametersWritten; }
};

// The change on the open session. A display command goes out only after
// the one before it was answered (0, or 204 with its answer whole); one the
// printer refuses ends the display's commands, and the parameters are
// written all the same, except after a refused geometry of the STM32L031.
// The first parameter refused, or whose current value has the wrong length,
// ends the parameters. A stop ends everything at once.
ChangeReport change(DeviceSession &session, const DeviceContext &device, DisplayType type);

} // namespace custdisplay
