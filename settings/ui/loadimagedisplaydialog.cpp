#include "settings/ui/loadimagedisplaydialog.h"

#include "forms/icons.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "settings/displaylogo.h"

LoadImageDisplayDialog::LoadImageDisplayDialog(const DialogHost &host) : LogoDialog(host)
{
    ui.setupUi(this);
    ui.btnOpen->setIcon(programIcon(QStringLiteral(":/images/images/fileopen.png")));
    ui.btnProg->setIcon(programIcon(QStringLiteral(":/images/images/prog1.png")));
    ui.btnBlackWhite->setIcon(programIcon(QStringLiteral(":/icons/blackwhite.svg")));
    setUpFrame(FrameWidgets::named(this, {ui.btnOpen, ui.btnProg, ui.toolButton_ShowImage, ui.btnBlackWhite,
                                          ui.comboBoxNumber, ui.checkDefault, ui.checkInvert, ui.comboAlign}));
    for (int n = display::firstPicture; n <= display::lastPicture; ++n)
        ui.comboBoxNumber->addItem(QString::number(n), n);
    setUpPreparation({ui.btnOpen, ui.btnBlackWhite, ui.checkInvert, ui.comboAlign, ui.labelImage, ui.imageInfo});
    ui.comboAlign->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{ui.checkDefault, ui.checkInvert, ui.btnBlackWhite, ui.btnProg})
        w->setEnabled(false);
}

LoadImageDisplayDialog::~LoadImageDisplayDialog() = default;

int LoadImageDisplayDialog::referenceWidth() const
{
    return display::dots;
}

bool LoadImageDisplayDialog::alignShownFor(int imageWidth) const
{
    return imageWidth < display::dots;
}

void LoadImageDisplayDialog::beforeOpen()
{
    setLastFolder(rememberedFolder());
    ui.checkDefault->setChecked(false);
}

int LoadImageDisplayDialog::picture() const
{
    return ui.comboBoxNumber->currentData().toInt();
}

void LoadImageDisplayDialog::on_btnProg_clicked()
{
    if (!pictureReady() || !device().hasDevice())
        return;
    QByteArray rows;
    if (!display::rowImage(image(), align(), &rows)) {
        ui.labelStatus->setText(tr("Failed to transform image prior sending to the ECR."));
        return;
    }
    display::Program p;
    p.columns = display::columnImage(rows);
    p.picture = picture();
    // Read once: ticking the box while the chunks go changes nothing.
    p.makeDefault = ui.checkDefault->isChecked();
    int reached = -1;
    p.progress = [this, &reached](int value) {
        reached = value;
        ui.progressBar->setMaximum(display::chunkCount + 3);
        ui.progressBar->setValue(value);
    };
    DeviceOutcome out;
    bool ran = false;
    exchange(DeviceRequest::steps(QStringLiteral("135, 136 display picture"), [&](DeviceSession &session) {
        ran = true;
        out = display::program(session, p);
        return out.result;
    }));
    if (ran)
        ui.labelStatus->setText(out.text);
    // The bar keeps where the transfer got to.
    if (reached >= 0) {
        ui.progressBar->setMaximum(display::chunkCount + 3);
        ui.progressBar->setValue(reached);
    }
}

void LoadImageDisplayDialog::on_toolButton_ShowImage_clicked()
{
    exchange(DeviceRequest(cmd::DisplayPicture, display::showData(picture())));
}
