/*
 * Asks the user for a password or for three codes in modal dialogs and hands the entries to the
 * code that needs them. The OK handler copies the edits into public fields and then accepts;
 * DialogSecretPrompts runs the dialog and reads those fields only after an accepted result.
 */
#include "app/device/passdialog.h"
#include "app/shellstate.h"

#include "link/dpiscale.h"
#include "catalogue/devicecodec.h"

#include <QLineEdit>

namespace {

// The designed size scaled to the screen, the height no taller than the screen.
void scaleToScreen(QDialog *dialog, DpiScale *scale, int width, int height)
{
    // Without a parent or a scale the dialog keeps the size that setupUi gave it.
    if (!dialog->parentWidget() || !scale)
        return;
    dialog->resize(scale->scaleX(width), scale->scaleY(std::min(height, scale->screenHeight96())));
}

void dropHelpButton(QDialog *dialog)
{
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Texts typed for the device, in the device's code page.
QByteArray deviceBytes(const QString &text)
{
    const DeviceCodec *codec = deviceContext().codec;
    // Latin-1 stands in when the device context has no codec.
    return (codec ? codec : latin1DeviceCodec())->fromUnicode(text);
}

} // namespace

PassDialog::PassDialog(QWidget *parent, DpiScale *scale) : QDialog(parent), parentWindow(parent)
{
    setupUi(this);
    scaleToScreen(this, scale, 288, 130);
    dropHelpButton(this);
}

PassDialog::~PassDialog() = default;

void PassDialog::on_btnOK_clicked()
{
    password = editPass->text();
    accept();
}

CodesDialog::CodesDialog(QWidget *parent, DpiScale *scale) : QDialog(parent), parentWindow(parent)
{
    setupUi(this);
    scaleToScreen(this, scale, 340, 175);
    dropHelpButton(this);
    // The three codes start as "S", so pressing OK at once returns "S" for each, not empty text.
    for (QLineEdit *e : {editActionCode, editControlCode, editServiceCode})
        e->setText(QStringLiteral("S"));
}

CodesDialog::~CodesDialog() = default;

void CodesDialog::on_btnOK_clicked()
{
    actionCode = deviceBytes(editActionCode->text());
    controlCode = deviceBytes(editControlCode->text());
    serviceCode = deviceBytes(editServiceCode->text());
    accept();
}

bool DialogSecretPrompts::askPassword(QString &password)
{
    PassDialog dialog(parent, scale);
    // On cancel the caller's string stays untouched, so only the return value tells that nothing
    // was entered.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.password;
    return true;
}

bool DialogSecretPrompts::askCodes(QByteArray &actionCode, QByteArray &controlCode, QByteArray &serviceCode)
{
    CodesDialog dialog(parent, scale);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    actionCode = dialog.actionCode;
    controlCode = dialog.controlCode;
    serviceCode = dialog.serviceCode;
    return true;
}
