/*
 * Sends a prepared picture to the printer as its logo or saves it as a raw file. The base class
 * opens, converts and previews the picture, asking this class for the logo's width, an extra info
 * line and whether alignment matters. Both actions first ask pictureReady(), then take the result
 * through image() and align().
 */
#include "settings/ui/loadimagedialog.h"

#include "catalogue/ecrfirmpars.h"
#include "forms/icons.h"
#include "link/devicesession.h"
#include "settings/printerlogo.h"

#include <QCoreApplication>

LoadImageDialog::LoadImageDialog(const DialogHost &host) : LogoDialog(host)
{
    m_ui.setupUi(this);
    m_ui.btnOpen->setIcon(programIcon(QStringLiteral(":/images/images/fileopen.png")));
    m_ui.btnProg->setIcon(programIcon(QStringLiteral(":/images/images/prog1.png")));
    m_ui.btnBlackWhite->setIcon(programIcon(QStringLiteral(":/icons/blackwhite.svg")));
    m_ui.btnExport->setIcon(programIcon(QStringLiteral(":/images/images/image.png")));
    setUpFrame(FrameWidgets::named(
        this, {m_ui.btnOpen, m_ui.btnProg, m_ui.btnBlackWhite, m_ui.checkInvert, m_ui.comboAlign, m_ui.btnExport}));
    setUpPreparation(
        {m_ui.btnOpen, m_ui.btnBlackWhite, m_ui.checkInvert, m_ui.comboAlign, m_ui.labelImage, m_ui.imageInfo});
    // There is no picture yet; the base class calls enableControls(true) once one has been opened.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ui.checkInvert, m_ui.btnBlackWhite, m_ui.btnProg, m_ui.btnExport})
        w->setEnabled(false);
}

LoadImageDialog::~LoadImageDialog() = default;

// Zero stands for an unknown width, and a negative limit is brought to it; the preview then uses
// all its room.
int LoadImageDialog::referenceWidth() const
{
    return device().hasDevice() ? qMax(device().model->limits.grlogo_w, 0) : 0;
}

QString LoadImageDialog::infoTail() const
{
    const int width = referenceWidth();
    return width > 0 ? tr("Graphic Logo Width") + QStringLiteral(": ") + QString::number(width) : QString();
}

// Alignment matters only when the logo is wider than the picture: at width 384, a picture of 200
// shows the choice and one of 384 hides it. With the width unknown it is shown.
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
    // Stays -1 until progress is reported, so a transfer that never got going leaves the bar
    // alone.
    int reached = -1;
    int rows = 0;
    p.progress = [this, &reached, &rows](int value, int maximum) {
        reached = value;
        rows = maximum;
        m_ui.progressBar->setMaximum(maximum);
        m_ui.progressBar->setValue(value);
    };
    DeviceOutcome out;
    // Tells a finished attempt from one that never started, when out has no text worth showing.
    bool ran = false;
    exchange(DeviceRequest::steps(QStringLiteral("115 logo rows"), [&](DeviceSession &session) {
        ran = true;
        out = printerlogo::program(session, p);
        return out.result;
    }));
    if (ran)
        m_ui.labelStatus->setText(out.text);
    // The bar keeps where the rows got to.
    if (reached >= 0) {
        m_ui.progressBar->setMaximum(rows);
        m_ui.progressBar->setValue(reached);
    }
}

void LoadImageDialog::on_btnExport_clicked()
{
    if (!pictureReady())
        return;
    setLastFolder(rememberedFolder());
    // The name offered is the picture's path with the ending added, so logo.png becomes
    // logo.png.bin.
    const QString path = chooser().saveFile(lastFolder(), imagePath() + QStringLiteral(".bin"), FileType::bin,
                                            QCoreApplication::translate("MainWindow", "Save BIN File"));
    if (path.isEmpty())
        return;
    m_ui.labelStatus->clear();
    bool written = false;
    QString error;
    // Picture and alignment are taken here so that the work below touches no widget.
    const QImage mono = image();
    const logo::Align a = align();
    runLocally(
        [&](LocalWork &) { written = printerlogo::writeExport(path, printerlogo::exportBytes(mono, a), &error); });
    // Only the work sets written, so a run that never reached the writing is reported as failed
    // too.
    if (!written) {
        m_ui.labelStatus->setText(tr("Export to %1 failed: %2").arg(path, error));
        return;
    }
    m_ui.labelStatus->setText(tr("Export to %1 is successful.").arg(path));
    information(tr("Export is successful."));
}
