#pragma once
// What the two logo dialogs share: a picture opened, previewed and
// described, converted to one bit per dot, inverted, and aligned when it is
// narrower than the logo; the checks before a picture goes anywhere; and
// the picture folder remembered under the country's name.

#include "link/ui/devicedialog.h"
#include "settings/logoimage.h"

#include <QImage>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;

class LogoDialog : public DeviceDialog
{
    Q_OBJECT
public:
    // The folder of the picture opened last, or the remembered one the
    // dialog's chooser was built on: the main window's last used folder
    // once the dialog has closed.
    QString lastFolder() const { return m_lastFolder; }
    const QImage &image() const { return m_image; }
    QString imagePath() const { return m_imagePath; }

protected:
    struct Preparation
    {
        QAbstractButton *open = nullptr;
        QAbstractButton *blackWhite = nullptr;
        QCheckBox *invert = nullptr;
        QComboBox *align = nullptr;
        QLabel *preview = nullptr;
        QLabel *info = nullptr;
    };

    explicit LogoDialog(const DialogHost &host);
    void setUpPreparation(const Preparation &widgets);

    // The width the preview is measured against; 0: the preview fills its label.
    virtual int referenceWidth() const = 0;
    // The last line of the description, if any.
    virtual QString infoTail() const { return QString(); }
    // The alignment box is shown for a picture of this width.
    virtual bool alignShownFor(int imageWidth) const = 0;
    // What an open does first in this dialog (the boxes it unticks).
    virtual void beforeOpen() {}

    // The checks before a picture is programmed or exported: a picture
    // loaded, and black and white; false once one was said.
    bool pictureReady();
    logo::Align align() const;
    // The remembered picture folder: "." until a picture was opened.
    QString rememberedFolder() const;
    void setLastFolder(const QString &folder) { m_lastFolder = folder; }

    void openImage();
    void convertImage();
    void invertImage();

private:
    void showImage();
    void updateInfo();

    Preparation m_w;
    QImage m_image;
    QString m_imagePath;
    QString m_lastFolder;
    int m_colourCount = 0;
};
