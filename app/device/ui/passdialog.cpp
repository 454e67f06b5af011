/*
 * Runs the password and code prompts as modal dialogs and passes what was typed to the caller's
 * strings. A prompt builds its dialog on the stack together with the scale it is sized by, and
 * exec() blocks until it ends. The OK slot copies the edits into public members before accept(),
 * so the prompt can read them while the dialog still exists. On any other ending the prompt
 * returns false and leaves the caller's strings as they were.
 */
#include "app/device/ui/passdialog.h"

#include "link/ui/dpiscale.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// The designed size scaled to the screen, the height no taller than the screen.
void scaleToScreen(QDialog *dialog, DpiScale *scale, int width, int height)
{
    // Without a parent or a scale the dialog keeps the size it already has; a prompt asked while
    // no window is active takes this path.
    if (!dialog->parentWidget() || !scale)
        return;
    dialog->resize(scale->scaleX(width), scale->scaleY(std::min(height, scale->screenHeight96())));
}

void dropHelpButton(QDialog *dialog)
{
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

} // namespace

PassDialog::PassDialog(QWidget *parent, DpiScale *scale) : QDialog(parent), m_parentWindow(parent)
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

CodesDialog::CodesDialog(QWidget *parent, DpiScale *scale) : QDialog(parent), m_parentWindow(parent)
{
    setupUi(this);
    scaleToScreen(this, scale, 340, 175);
    dropHelpButton(this);
    // Each code starts as "S", so a field left alone comes back as "S" and not as an empty string.
    for (QLineEdit *e : {editActionCode, editControlCode, editServiceCode})
        e->setText(QStringLiteral("S"));
}

CodesDialog::~CodesDialog() = default;

void CodesDialog::on_btnOK_clicked()
{
    actionCode = editActionCode->text();
    controlCode = editControlCode->text();
    serviceCode = editServiceCode->text();
    accept();
}

bool DialogPrompts::password(QString *text)
{
    DpiScale screen;
    PassDialog dialog(QApplication::activeWindow(), &screen);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *text = dialog.password;
    return true;
}

bool DialogPrompts::codes(QString *action, QString *control, QString *service)
{
    DpiScale screen;
    CodesDialog dialog(QApplication::activeWindow(), &screen);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *action = dialog.actionCode;
    *control = dialog.controlCode;
    *service = dialog.serviceCode;
    return true;
}
