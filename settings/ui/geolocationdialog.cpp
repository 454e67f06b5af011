/*
 * Shows the longitude and latitude and lets the user change them. m_values is what is read into
 * and written from; typing updates it at once, so the boxes are only its view.
 */
#include "settings/ui/geolocationdialog.h"

#include <QRegularExpressionValidator>

using namespace settings;

GeoLocationDialog::GeoLocationDialog(const DialogHost &host) : SettingsDeviceDialog(host)
{
    m_ui.setupUi(this);
    setUpFrame(FrameWidgets::named(this, {m_ui.editGeo_Y, m_ui.editGeo_X, m_ui.btnCancel, m_ui.btnOK, m_ui.btnWrite}));
    for (QLineEdit *box : {m_ui.editGeo_X, m_ui.editGeo_Y}) {
        box->setMaxLength(geoMaxLength);
        // The box is the validator's parent and deletes it.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(geoPattern()), box));
        // A value not read shows the mark without being text the validator must take.
        box->setPlaceholderText(notReadText);
    }
    connect(m_ui.editGeo_X, &QLineEdit::textEdited, this, [this](const QString &t) { m_values.longitude.setTyped(t); });
    connect(m_ui.editGeo_Y, &QLineEdit::textEdited, this, [this](const QString &t) { m_values.latitude.setTyped(t); });
}

GeoLocationDialog::~GeoLocationDialog() = default;

// A value that is not known empties the box, which lets the placeholder mark show.
void GeoLocationDialog::showBox(QLineEdit *box, const FieldValue &value)
{
    box->setText(value.known ? value.text : QString());
}

void GeoLocationDialog::on_btnOK_clicked()
{
    const bool ran = runAction(QStringLiteral("read"),
                               [this](DeviceSession &session) { return readGeolocation(session, &m_values); });
    // When the read did not run, both boxes keep what they showed, typed text included.
    if (!ran)
        return;
    showBox(m_ui.editGeo_X, m_values.longitude);
    showBox(m_ui.editGeo_Y, m_values.latitude);
}

void GeoLocationDialog::on_btnWrite_clicked()
{
    if (!device().hasDevice())
        return;
    QString field;
    const QString refusal = geoWriteRefusal(m_values, m_ui.btnOK->text(), &field);
    // Any refusal ends here, before an exchange is started.
    if (!refusal.isEmpty()) {
        showStatus(refusal);
        return;
    }
    runAction(QStringLiteral("write"), [this](DeviceSession &session) { return writeGeolocation(session, m_values); });
}
