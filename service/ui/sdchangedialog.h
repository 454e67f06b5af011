#pragma once
// "Change SD Card": tells the device that the card of its electronic journal
// is being changed (195 "I"), or, where the country lets the user say so,
// that it is changed because the old journal is damaged ("I1").
#include "link/ui/devicedialog.h"
#include "ui_sdchangedialog.h"

class SdChangeDialog : public DeviceDialog, public Ui_SdChangeDialog
{
    Q_OBJECT
public:
    explicit SdChangeDialog(const DialogHost &host);

public slots:
    void on_btnOK_clicked();
};
