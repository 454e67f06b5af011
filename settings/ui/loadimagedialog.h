#pragma once
// "Load Image": the printer's graphic logo, programmed row by row in the
// size the device reports, and the raw logo file (384 x 144 dots).

#include "settings/ui/logodialog.h"

#include "ui_loadimagedialog.h"

class LoadImageDialog : public LogoDialog
{
    Q_OBJECT
public:
    explicit LoadImageDialog(const DialogHost &host);
    ~LoadImageDialog() override;

private slots:
    void on_btnProg_clicked();
    void on_btnExport_clicked();

private:
    int referenceWidth() const override;
    QString infoTail() const override;
    bool alignShownFor(int imageWidth) const override;

    Ui::LoadImageDialog m_ui;
};
