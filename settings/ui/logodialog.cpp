/*
 * The shared part of the logo dialogs: opens an image, brings it to two colours, inverts and
 * previews it. A derived constructor must call setUpPreparation() after creating its widgets,
 * since the other methods work through m_w. Changes to m_image are followed by showImage(), which
 * redraws the preview and recounts the colours that pictureReady() checks.
 */
#include "settings/ui/logodialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>

namespace {
const QString folderKey = QStringLiteral("/Image/ImagePath");
}

LogoDialog::LogoDialog(const DialogHost &host) : DeviceDialog(host) {}

void LogoDialog::setUpPreparation(const Preparation &widgets)
{
    m_w = widgets;
    m_w.align->addItems({tr("Align Left"), tr("Align Center"), tr("Align Right")});
    m_w.align->setCurrentIndex(0);
    connect(m_w.align, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Index 0 is left and 2 is right; anything else is centred.
        const Qt::Alignment a = index == 0 ? Qt::AlignLeft : index == 2 ? Qt::AlignRight : Qt::AlignHCenter;
        m_w.preview->setAlignment(a | Qt::AlignVCenter);
    });
    connect(m_w.open, &QAbstractButton::clicked, this, &LogoDialog::openImage);
    connect(m_w.blackWhite, &QAbstractButton::clicked, this, &LogoDialog::convertImage);
    connect(m_w.invert, &QCheckBox::stateChanged, this, &LogoDialog::invertImage);
    m_w.info->setText(tr("No File Loaded."));
}

QString LogoDialog::rememberedFolder() const
{
    return setting(folderKey, QStringLiteral(".")).toString();
}

logo::Align LogoDialog::align() const
{
    return logo::alignOfIndex(m_w.align->currentIndex());
}

void LogoDialog::openImage()
{
    // Cleared first, so after a cancelled choice pictureReady() refuses until a file is chosen.
    m_imagePath.clear();
    beforeOpen();
    // Unticking puts an inverted picture back as it was.
    m_w.invert->setChecked(false);
    const QString path = chooser().openFile(rememberedFolder(), FileType::image, tr("Open Image"));
    if (path.isEmpty())
        return;
    // Looks for a backslash only when there is no slash: C:\pics\a.png is cut at 7, giving
    // C:\pics. A bare file name leaves the remembered folder as it is.
    int cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        cut = path.lastIndexOf(QLatin1Char('\\'));
    if (cut >= 0) {
        m_lastFolder = QDir(path.left(cut)).absolutePath();
        setSetting(folderKey, m_lastFolder);
    }
    m_imagePath = path;
    QImage loaded;
    if (!loaded.load(path)) {
        critical(tr("Failed to load Image."));
        return;
    }
    // Two colours are the logo's one bit per dot, black set, however stored.
    m_image = logo::normalised(loaded);
    showImage();
    m_w.align->setVisible(alignShownFor(m_image.width()));
    // The count is fresh from showImage() above. If the user declines, the picture stays in colour
    // and pictureReady() turns it away later.
    if (m_colourCount > 2
        && question(tr("The image is not black & white.\nPress OK to convert it."),
                    Prompts::Buttons(Prompts::Ok) | Prompts::Cancel, Prompts::Ok)
            == Prompts::Ok)
        convertImage();
    enableControls(true);
}

void LogoDialog::convertImage()
{
    // The work runs on a copy, so m_image is unchanged if it does not complete.
    QImage picture = m_image;
    if (!runLocally([&picture](LocalWork &) { picture = logo::converted(picture); }))
        return;
    m_image = picture;
    showImage();
}

// Runs on ticking and unticking alike, as a second inversion restores the picture. The null test
// covers a change before any picture is loaded.
void LogoDialog::invertImage()
{
    if (m_image.isNull())
        return;
    m_image = logo::inverted(m_image);
    showImage();
}

bool LogoDialog::pictureReady()
{
    if (m_imagePath.isEmpty()) {
        information(tr("No image loaded."));
        return false;
    }
    if (m_colourCount > 2) {
        information(tr("The Image is not Black & White\nPlease convert it first."));
        return false;
    }
    return true;
}

void LogoDialog::showImage()
{
    const QPixmap pixmap = QPixmap::fromImage(m_image);
    const int room = m_w.preview->width() - 2;
    const int reference = referenceWidth();
    // Shows the picture in proportion to the logo: with room 382, a picture 192 wide and a
    // reference of 384 give 191. The product is taken in 64 bits so that it cannot overflow.
    const int width = reference > 0 ? int(qint64(room) * m_image.width() / reference) : room;
    // Fast scaling does not blend dots, so a two-colour picture gains no greys in the preview.
    m_w.preview->setPixmap(
        pixmap.scaled(QSize(width, m_w.preview->height()), Qt::KeepAspectRatio, Qt::FastTransformation));
    updateInfo();
}

void LogoDialog::updateInfo()
{
    m_colourCount = logo::colourCount(m_image);
    QString info = m_imagePath + QLatin1Char('\n') + tr("Width : %1").arg(m_image.width()) + QLatin1Char('\n')
        + tr("Height: %1").arg(m_image.height()) + QLatin1Char('\n') + tr("Number of Colors: %1").arg(m_colourCount)
        + QLatin1Char('\n') + tr("Bytes Per Line") + QStringLiteral(": ") + QString::number(m_image.bytesPerLine());
    const QString tail = infoTail();
    if (!tail.isEmpty())
        info += QLatin1Char('\n') + tail;
    m_w.info->setText(info);
    // Inverting is offered for exactly two colours, so neither a colour picture nor a
    // single-coloured one can be inverted.
    m_w.invert->setEnabled(m_colourCount == 2);
}
