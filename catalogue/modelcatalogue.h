#pragma once
// The fixed list of device models, grouped by country. Its order is the order
// of the device slots, and the first matching slot wins the identification.

#include "catalogue/ecrfirmpars.h"

#include <QList>

constexpr int modelCatalogueSize = 192;
constexpr int genericModelType = 24; // "New model"

// Built on first use, never changed afterwards.
const QList<CEcrFirmPars> &modelCatalogue();

// Indexes of the rows offered for a country and firm, in catalogue order: a
// negative firm takes every firm's rows, Country::None every country's.
QList<int> catalogueRowsFor(Country country, int firm);
