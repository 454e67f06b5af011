#pragma once
// The device slot (from 1) that a catalogue row becomes in a window of its
// own country and edition.
#include "catalogue/modelcatalogue.h"

inline int slotOfCatalogueRow(int row)
{
    const QList<CEcrFirmPars> &catalogue = modelCatalogue();
    const CEcrFirmPars &model = catalogue.at(row);
    int slot = 0;
    for (int r = 0; r <= row; ++r)
        if (catalogue.at(r).country == model.country && catalogue.at(r).firm == model.firm)
            ++slot;
    return slot;
}
