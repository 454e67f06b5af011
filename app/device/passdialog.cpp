#include "app/device/passdialog.h"
#include "app/shellstate.h"

#include "app/dpiscale.h"
#include "catalogue/devicecodec.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The designed size scaled to the screen, the height no taller than the screen.
void scaleToScreen(QDialog *dialog, DpiScale *scale, int width, int height)
{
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
    return (codec ? codec : latin1DeviceCodec())->fromUnicode(text);
}

} // namespace

void Ui_PassDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PassDialog"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->resize(288, 130);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    dialog->setMinimumSize(200, 130);
    dialog->setMaximumSize(16777215, 16777215);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    dialog->setFont(font);
    gridLayout_2 = new QGridLayout(dialog);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(4, -1, 4, 4);
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setPixmap(QPixmap(QStringLiteral(":/images/images/pass.png")));
    gridLayout->addWidget(label, 0, 0, 2, 2);
    editPass = new QLineEdit(frame);
    editPass->setObjectName(QStringLiteral("editPass"));
    editPass->setEchoMode(QLineEdit::Password);
    gridLayout->addWidget(editPass, 0, 2, 1, 1);
    gridLayout->addItem(new QSpacerItem(20, 23, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1, 1, 2);
    gridLayout_2->addWidget(frame, 0, 0, 1, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0, 1, 1);
    frame_2 = new QFrame(dialog);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setFrameShape(QFrame::NoFrame);
    frame_2->setFrameShadow(QFrame::Plain);
    horizontalLayout = new QHBoxLayout(frame_2);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, -1, 0, 0);
    horizontalLayout->addItem(new QSpacerItem(180, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOK = new QPushButton(frame_2);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setMinimumSize(0, 24);
    btnOK->setDefault(false);
    horizontalLayout->addWidget(btnOK);
    gridLayout_2->addWidget(frame_2, 2, 0, 1, 1);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_PassDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("PassDialog", "Enter Password"));
    label->setText(QString());
    btnOK->setText(QCoreApplication::translate("PassDialog", "OK"));
}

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

void Ui_CodesDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CodesDialog"));
    dialog->resize(340, 175);
    dialog->setMaximumSize(350, 180);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    frame_3 = new QFrame(dialog);
    frame_3->setObjectName(QStringLiteral("frame_3"));
    frame_3->setFrameShape(QFrame::Panel);
    frame_3->setFrameShadow(QFrame::Raised);
    horizontalLayout = new QHBoxLayout(frame_3);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(frame_3);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(-1, -1, 2, -1);
    QLabel **labels[] = {&label, &label_2, &label_3};
    const char *labelNames[] = {"label", "label_2", "label_3"};
    for (int i = 0; i < 3; ++i) {
        QLabel *l = new QLabel(frame);
        l->setObjectName(QLatin1String(labelNames[i]));
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        l->setMinimumSize(0, 20);
        l->setMaximumSize(16777215, 16777215);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        verticalLayout->addWidget(l);
        *labels[i] = l;
    }
    horizontalLayout->addWidget(frame);
    frame_2 = new QFrame(frame_3);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setFrameShape(QFrame::NoFrame);
    frame_2->setFrameShadow(QFrame::Plain);
    verticalLayout_2 = new QVBoxLayout(frame_2);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(2, -1, 0, -1);
    QLineEdit **edits[] = {&editActionCode, &editControlCode, &editServiceCode};
    const char *editNames[] = {"editActionCode", "editControlCode", "editServiceCode"};
    for (int i = 0; i < 3; ++i) {
        QLineEdit *e = new QLineEdit(frame_2);
        e->setObjectName(QLatin1String(editNames[i]));
        verticalLayout_2->addWidget(e);
        *edits[i] = e;
    }
    horizontalLayout->addWidget(frame_2);
    verticalLayout_3->addWidget(frame_3);
    verticalLayout_3->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    frame_4 = new QFrame(dialog);
    frame_4->setObjectName(QStringLiteral("frame_4"));
    frame_4->setFrameShape(QFrame::NoFrame);
    frame_4->setFrameShadow(QFrame::Plain);
    horizontalLayout_2 = new QHBoxLayout(frame_4);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_2->addItem(new QSpacerItem(220, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOK = new QPushButton(frame_4);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    btnOK->setMinimumSize(0, 24);
    btnOK->setDefault(true);
    horizontalLayout_2->addWidget(btnOK);
    verticalLayout_3->addWidget(frame_4);
    gridLayout->addLayout(verticalLayout_3, 0, 0, 1, 1);
    label->setBuddy(editActionCode);
    label_2->setBuddy(editControlCode);
    label_3->setBuddy(editServiceCode);
    QWidget::setTabOrder(editActionCode, editControlCode);
    QWidget::setTabOrder(editControlCode, editServiceCode);
    QWidget::setTabOrder(editServiceCode, btnOK);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_CodesDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("CodesDialog", "Enter Additional Data"));
    label->setText(QCoreApplication::translate("CodesDialog", "Action Code"));
    label_2->setText(QCoreApplication::translate("CodesDialog", "Control Code"));
    label_3->setText(QCoreApplication::translate("CodesDialog", "Service Code"));
    btnOK->setText(QCoreApplication::translate("CodesDialog", "OK"));
}

CodesDialog::CodesDialog(QWidget *parent, DpiScale *scale) : QDialog(parent), parentWindow(parent)
{
    setupUi(this);
    scaleToScreen(this, scale, 340, 175);
    dropHelpButton(this);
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
