#pragma once
// Matching an identified device against the models of the device slotList.

#include <QList>
#include <QString>

class CEcrFirmPars;
class CDeviceSlot;

struct ModelMatch
{
    int index = -1;        // into the list, -1 when nothing matched
    bool byFamily = false; // found in the first pass (family and pattern)
};

// First pass (family >= 0): the first model of that family whose pattern finds
// a match in name; second pass: the first model whose pattern does, whatever
// its family. Invalid patterns never match.
ModelMatch matchModel(const QList<CEcrFirmPars> &models, int family, const QString &name);
ModelMatch matchModel(const QList<CDeviceSlot> &slotList, int family, const QString &name);

// The first identification field as text, up to its first NUL byte.
QString identificationName(const QByteArray &firmver);
