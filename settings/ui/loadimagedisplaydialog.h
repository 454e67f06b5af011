#pragma once
// "Load Image for STM32L031 display": a picture brought to the external
// display's 224 x 64 dots, sent in chunks, checked by the device's CRC and
// only then stored under its number and shown or made the default; a
// stored picture shown by its number.

#include "settings/ui/logodialog.h"

#include "ui_loadimagedisplaydialog.h"

class LoadImageDisplayDialog : public LogoDialog
{
    Q_OBJECT
public:
    explicit LoadImageDisplayDialog(const DialogHost &host);
    ~LoadImageDisplayDialog() override;

private slots:
    void on_btnProg_clicked();
    void on_toolButton_ShowImage_clicked();

private:
    int referenceWidth() const override;
    bool alignShownFor(int imageWidth) const override;
    void beforeOpen() override;
    int picture() const;

    Ui::LoadImageDisplayDialog m_ui;
};
