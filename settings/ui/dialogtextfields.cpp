#include "settings/ui/dialogtextfields.h"

#include "settings/telecomurl.h"

#include "ui_dialogtextfields.h"

using namespace settings;

DialogTextFields::DialogTextFields(const DialogHost &host)
    : SettingsDeviceDialog(host), ui(std::make_unique<Ui::DialogTextFields>())
{
    ui->setupUi(this);
    setUpFrame(FrameWidgets::named(this, {ui->editUrlLink, ui->getLastError, ui->btnCancel, ui->btnOK, ui->btnWrite}));
    m_clearsStatusOnStart = true;
    connect(ui->editUrlLink, &QLineEdit::textEdited, this, [this](const QString &text) { m_url.setTyped(text); });
}

DialogTextFields::~DialogTextFields() = default;

void DialogTextFields::on_btnOK_clicked()
{
    const bool ran = runAction(QStringLiteral("read"),
                               [this](DeviceSession &session) { return readTelecomUrl(session, device(), &m_url); });
    if (ran && m_url.known) {
        ui->editUrlLink->setText(m_url.text);
        ui->editUrlLink->setCursorPosition(0);
    }
}

void DialogTextFields::on_btnWrite_clicked()
{
    if (!device().hasDevice())
        return;
    const QString refusal = telecomUrlWriteRefusal(m_url, ui->btnOK->text());
    if (!refusal.isEmpty()) {
        showStatus(refusal);
        return;
    }
    runAction(QStringLiteral("write"),
              [this](DeviceSession &session) { return writeTelecomUrl(session, device(), m_url); });
}
