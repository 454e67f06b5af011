/*
 * Sends a prepared picture to the external display under a chosen number, or asks the display to
 * show a stored one. For sending, the base class's picture is turned into rows, then columns, and
 * handed to display::program(), which reports progress to the bar. Showing needs only the number,
 * so it works with no picture loaded.
 */
#include "settings/ui/loadimagedisplaydialog.h"

#include "forms/icons.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "settings/displaylogo.h"

LoadImageDisplayDialog::LoadImageDisplayDialog(const DialogHost &host) : LogoDialog(host)
{
    m_ui.setupUi(this);
    m_ui.btnOpen->setIcon(programIcon(QStringLiteral(":/images/images/fileopen.png")));
    m_ui.btnProg->setIcon(programIcon(QStringLiteral(":/images/images/prog1.png")));
    m_ui.btnBlackWhite->setIcon(programIcon(QStringLiteral(":/icons/blackwhite.svg")));
    setUpFrame(FrameWidgets::named(this,
                                   {m_ui.btnOpen, m_ui.btnProg, m_ui.toolButton_ShowImage, m_ui.btnBlackWhite,
                                    m_ui.comboBoxNumber, m_ui.checkDefault, m_ui.checkInvert, m_ui.comboAlign}));
    // Each number is also stored as the item's data, which is what picture() reads.
    for (int n = display::firstPicture; n <= display::lastPicture; ++n)
        m_ui.comboBoxNumber->addItem(QString::number(n), n);
    setUpPreparation(
        {m_ui.btnOpen, m_ui.btnBlackWhite, m_ui.checkInvert, m_ui.comboAlign, m_ui.labelImage, m_ui.imageInfo});
    // Hidden until a picture is opened, when the base class asks alignShownFor() whether to show
    // it.
    m_ui.comboAlign->hide();
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ui.checkDefault, m_ui.checkInvert, m_ui.btnBlackWhite, m_ui.btnProg})
        w->setEnabled(false);
}

LoadImageDisplayDialog::~LoadImageDisplayDialog() = default;

int LoadImageDisplayDialog::referenceWidth() const
{
    return display::dots;
}

// Only a narrower picture leaves room to align: with 224 dots, one of 100 leaves 124 free.
bool LoadImageDisplayDialog::alignShownFor(int imageWidth) const
{
    return imageWidth < display::dots;
}

// The base class calls this before the file chooser, so the default tick is cleared even if the
// user then cancels.
void LoadImageDisplayDialog::beforeOpen()
{
    setLastFolder(rememberedFolder());
    m_ui.checkDefault->setChecked(false);
}

int LoadImageDisplayDialog::picture() const
{
    return m_ui.comboBoxNumber->currentData().toInt();
}

void LoadImageDisplayDialog::on_btnProg_clicked()
{
    if (!pictureReady() || !device().hasDevice())
        return;
    QByteArray rows;
    // Done before the exchange, so a picture that cannot be transformed sends nothing.
    if (!display::rowImage(image(), align(), &rows)) {
        m_ui.labelStatus->setText(tr("Failed to transform image prior sending to the ECR."));
        return;
    }
    display::Program p;
    p.columns = display::columnImage(rows);
    p.picture = picture();
    // Read once: ticking the box while the chunks go changes nothing.
    p.makeDefault = m_ui.checkDefault->isChecked();
    // Remains -1 if no progress is reported, and the bar is then not touched afterwards.
    int reached = -1;
    p.progress = [this, &reached](int value) {
        reached = value;
        m_ui.progressBar->setMaximum(display::chunkCount + 3);
        m_ui.progressBar->setValue(value);
    };
    DeviceOutcome out;
    bool ran = false;
    exchange(DeviceRequest::steps(QStringLiteral("135, 136 display picture"), [&](DeviceSession &session) {
        ran = true;
        out = display::program(session, p);
        return out.result;
    }));
    if (ran)
        m_ui.labelStatus->setText(out.text);
    // The bar keeps where the transfer got to.
    if (reached >= 0) {
        // Must match the maximum set in the progress callback, or the bar would jump at the end.
        m_ui.progressBar->setMaximum(display::chunkCount + 3);
        m_ui.progressBar->setValue(reached);
    }
}

void LoadImageDisplayDialog::on_toolButton_ShowImage_clicked()
{
    exchange(DeviceRequest(cmd::DisplayPicture, display::showData(picture())));
}
