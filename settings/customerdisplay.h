#pragma once
// Switching a fiscal printer to another customer display: the display's
// geometry (133) and character table (132), then the system parameters the
// printer needs for it (150), which differ by model family, variant,
// country and edition.

#include "catalogue/devicecontext.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

class DeviceSession;
struct DeviceOutcome;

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

// The change on the open session: each step only after the one before it
// succeeded (0; a parameter's read also 204, its answer whole), the
// parameters only after the whole display step, a current value of the
// wrong length a failure; a stop ends it at once.
// True only when every step succeeded; the outcome's text is the status
// label's.
bool change(DeviceSession &session, const DeviceContext &device, DisplayType type, DeviceOutcome *outcome);

} // namespace custdisplay
