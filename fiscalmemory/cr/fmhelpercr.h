#pragma once
// The Costa Rican fiscal-memory parser: the Ethiopian walk and records with
// the Costa Rican widths, labels and daily report lines; its names, labels
// and the walk's messages go through its own catalogue context.

#include "fiscalmemory/et/fmhelperet.h"

class CFmHelperCR : public CFmHelperET
{
    Q_OBJECT

public:
    explicit CFmHelperCR(const FmDeviceFacts &device, QObject *parent = nullptr);

    static const FmCountrySpec &costaRicanSpec();

private:
    static const Layout &costaRicanLayout();
};
