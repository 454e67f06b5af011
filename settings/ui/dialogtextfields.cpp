/*
 * Reads the telecom server URL into a box and writes it back. Both buttons work through m_url, not
 * the box: a read or the user's typing fills it, and a write sends it.
 */
#include "settings/ui/dialogtextfields.h"

#include "settings/telecomurl.h"

#include "ui_dialogtextfields.h"

using namespace settings;

DialogTextFields::DialogTextFields(const DialogHost &host)
    : SettingsDeviceDialog(host), m_ui(std::make_unique<Ui::DialogTextFields>())
{
    m_ui->setupUi(this);
    setUpFrame(FrameWidgets::named(
        this, {m_ui->editUrlLink, m_ui->getLastError, m_ui->btnCancel, m_ui->btnOK, m_ui->btnWrite}));
    m_clearsStatusOnStart = true;
    // textEdited comes only from the user's edits, so the setText() after a read does not mark the
    // value as typed.
    connect(m_ui->editUrlLink, &QLineEdit::textEdited, this, [this](const QString &text) { m_url.setTyped(text); });
}

DialogTextFields::~DialogTextFields() = default;

void DialogTextFields::on_btnOK_clicked()
{
    const bool ran = runAction(QStringLiteral("read"),
                               [this](DeviceSession &session) { return readTelecomUrl(session, device(), &m_url); });
    if (ran && m_url.known) {
        m_ui->editUrlLink->setText(m_url.text);
        m_ui->editUrlLink->setCursorPosition(0);
    }
}

void DialogTextFields::on_btnWrite_clicked()
{
    if (!device().hasDevice())
        return;
    // A non-empty text is the reason not to write: it goes to the status line and no exchange
    // starts.
    const QString refusal = telecomUrlWriteRefusal(m_url, m_ui->btnOK->text());
    if (!refusal.isEmpty()) {
        showStatus(refusal);
        return;
    }
    runAction(QStringLiteral("write"),
              [this](DeviceSession &session) { return writeTelecomUrl(session, device(), m_url); });
}
