#include "settings/ui/loadimagedialog.h"

#include "catalogue/ecrfirmpars.h"
#include "forms/icons.h"
#include "link/devicesession.h"
#include "settings/printerlogo.h"

#include <QCoreApplication>

LoadImageDialog::LoadImageDialog(const DialogHost &host) : LogoDialog(host)
{
    ui.setupUi(this);
    ui.btnOpen->setIcon(programIcon(QStringLiteral(":/images/images/fileopen.png")));
    ui.btnProg->setIcon(programIcon(QStringLiteral(":/images/images/prog1.png")));
    ui.btnBlackWhite->setIcon(programIcon(QStringLiteral(":/icons/blackwhite.svg")));
    ui.btnExport->setIcon(programIcon(QStringLiteral(":/images/images/image.png")));
    setUpFrame(FrameWidgets::named(this, {ui.btnOpen, ui.btnProg, ui.btnBlackWhite, ui.checkInvert, ui.comboAlign,
                                          ui.btnExport}));
    setUpPreparation({ui.btnOpen, ui.btnBlackWhite, ui.checkInvert, ui.comboAlign, ui.labelImage, ui.imageInfo});
    for (QWidget *w : std::initializer_list<QWidget *>{ui.checkInvert, ui.btnBlackWhite, ui.btnProg, ui.btnExport})
        w->setEnabled(false);
}

LoadImageDialog::~LoadImageDialog() = default;

int LoadImageDialog::referenceWidth() const
{
    return device().hasDevice() ? qMax(device().model->limits.grlogo_w, 0) : 0;
}

QString LoadImageDialog::infoTail() const
{
    const int width = referenceWidth();
    return width > 0 ? tr("Graphic Logo Width") + QStringLiteral(": ") + QString::number(width) : QString();
}

bool LoadImageDialog::alignShownFor(int imageWidth) const
{
    const int width = referenceWidth();
    return width <= 0 || width > imageWidth;
}

void LoadImageDialog::on_btnProg_clicked()
{
    if (!pictureReady() || !device().hasDevice())
        return;
    printerlogo::Program p;
    p.mono = image();
    p.known = {device().model->limits.grlogo_w, device().model->limits.grlogo_h};
    p.align = align();
    int reached = -1;
    int rows = 0;
    p.progress = [this, &reached, &rows](int value, int maximum) {
        reached = value;
        rows = maximum;
        ui.progressBar->setMaximum(maximum);
        ui.progressBar->setValue(value);
    };
    DeviceOutcome out;
    bool ran = false;
    exchange(DeviceRequest::steps(QStringLiteral("115 logo rows"), [&](DeviceSession &session) {
        ran = true;
        out = printerlogo::program(session, p);
        return out.result;
    }));
    if (ran)
        ui.labelStatus->setText(out.text);
    // The bar keeps where the rows got to.
    if (reached >= 0) {
        ui.progressBar->setMaximum(rows);
        ui.progressBar->setValue(reached);
    }
}

void LoadImageDialog::on_btnExport_clicked()
{
    if (!pictureReady())
        return;
    setLastFolder(rememberedFolder());
    const QString path = chooser().saveFile(lastFolder(), imagePath() + QStringLiteral(".bin"), FileType::bin,
                                            QCoreApplication::translate("MainWindow", "Save BIN File"));
    if (path.isEmpty())
        return;
    ui.labelStatus->clear();
    bool written = false;
    QString error;
    const QImage mono = image();
    const logo::Align a = align();
    runLocally([&](LocalWork &) {
        written = printerlogo::writeExport(path, printerlogo::exportBytes(mono, a), &error);
    });
    if (!written) {
        ui.labelStatus->setText(tr("Export to %1 failed: %2").arg(path, error));
        return;
    }
    ui.labelStatus->setText(tr("Export to %1 is successful.").arg(path));
    information(tr("Export is successful."));
}
