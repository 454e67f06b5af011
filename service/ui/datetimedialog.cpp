/*
 * Reads and sets the device's clock or, in service-date mode, its service date together with the
 * block fields where the device has them. The bit set m_known records which fields hold a value
 * that was read or given by the user, and Set is enabled only while every shown field is known.
 * All fields start as known, so a value can be set without a Get; a Get marks them unknown and
 * then restores those its answer held. m_showing tells the form's own date changes from the
 * user's.
 */
#include "service/ui/datetimedialog.h"

#include "catalogue/ecrfirmpars.h"
#include "link/resultcodes.h"
#include "service/serviceanswers.h"
#include "service/servicerequests.h"

DateTimeDialog::DateTimeDialog(const DialogHost &host, bool serviceDateMode)
    : DeviceDialog(host), m_serviceDateMode(serviceDateMode)
{
    setupUi(this);
    setUpFrame(FrameWidgets::named(this, {dateTimeEdit, getLastError, btnCancel, btnOK, btnSet}));
    dateTimeEdit->setMinimumDateTime(QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    if (m_serviceDateMode) {
        setWindowTitle(tr("Service Date"));
        groupBox->setTitle(tr("Date"));
        dateTimeEdit->setDisplayFormat(QStringLiteral("dd-MM-yy"));
        // Asked only in service-date mode, so in clock mode the block fields stay hidden whatever
        // the device supports.
        m_serviceFields = svc::hasServiceFields(device());
    } else {
        dateTimeEdit->setDisplayFormat(QStringLiteral("dd-MM-yy hh:mm:ss"));
    }
    dateTimeEdit->setDateTime(QDateTime::currentDateTime());
    groupBox_DaysAndBlock->setVisible(m_serviceFields);
    groupBox_ServicePassword->setVisible(m_serviceFields);
    enableSet();

    // What the user gives is known, whatever Get read before.
    connect(dateTimeEdit, &QDateTimeEdit::dateTimeChanged, this, [this] {
        // dateTimeChanged is also emitted when the form itself sets the date, which must not count
        // as the user's input.
        if (!m_showing)
            setKnown(Date, true);
    });
    // textEdited and clicked are not emitted by setText() and setChecked(), so these three need no
    // such flag.
    connect(lineEdit_WarnDaysBeforeBlock, &QLineEdit::textEdited, this, [this] { setKnown(WarnDays, true); });
    connect(checkBox_Block, &QCheckBox::clicked, this, [this] { setKnown(Block, true); });
    connect(lineEdit_ServicePassword, &QLineEdit::textEdited, this, [this] { setKnown(Password, true); });
}

int DateTimeDialog::fieldsShown() const
{
    return m_serviceFields ? Date | WarnDays | Block | Password : Date;
}

void DateTimeDialog::setKnown(int fields, bool known)
{
    // With all four fields known (15), clearing WarnDays and Block (6) leaves 9, which is Date and
    // Password.
    m_known = known ? m_known | fields : m_known & ~fields;
    // During an exchange the button is left alone; enableControls() brings it up to date when the
    // controls come back.
    if (!busy())
        enableSet();
}

void DateTimeDialog::enableSet()
{
    const bool all = allKnown();
    btnSet->setEnabled(all);
    // Said beside the status, not only in a tooltip a user seldom finds.
    const QString why = all ? QString() : tr("Get did not read every field: give each of them to set them.");
    btnSet->setToolTip(why);
    labelSetNote->setText(why);
    labelSetNote->setVisible(!all);
}

void DateTimeDialog::enableControls(bool on)
{
    DeviceDialog::enableControls(on);
    // Has to follow the base class, which could otherwise leave Set enabled while a field is still
    // unknown.
    if (on)
        enableSet();
}

void DateTimeDialog::showDate(const QDateTime &value)
{
    // The signal is delivered inside setDateTime(), so the flag only needs to stand around that
    // call.
    m_showing = true;
    dateTimeEdit->setDateTime(value);
    m_showing = false;
}

void DateTimeDialog::exchangeStarts()
{
    // Set starts an exchange as well, and the date the user is sending must stay in the form.
    if (!m_getting)
        return;
    // Below the edit's minimum: it shows its minimum, or the "not set" text.
    showDate(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
}

void DateTimeDialog::on_btnOK_clicked()
{
    DeviceRequest request = m_serviceDateMode ? svc::readServiceDate() : svc::readClock();
    // Stays 0 when no good answer comes, and then every shown field ends up unknown.
    int read = 0;
    request.answered = [this, &read](quint16 result, const QByteArray &answer) {
        if (result == ResultOk || result == ResultStatus)
            read = showAnswer(answer);
    };
    m_getting = true;
    const DeviceOutcome out = exchange(request);
    m_getting = false;
    // A port that did not open left the form as it was.
    if (out.opened) {
        // The order matters: everything shown is cleared first and then the fields read are
        // marked. The other way round would lose them.
        setKnown(fieldsShown(), false);
        setKnown(read, true);
    }
}

int DateTimeDialog::showAnswer(QByteArray answer)
{
    if (m_serviceDateMode && answer.startsWith('P'))
        answer.remove(0, 1);
    QDateTime value;
    int read = 0;
    if (!m_serviceDateMode) {
        value = svc::parseDateTimeAnswer(device().decode(answer));
    } else if (m_serviceFields) {
        const svc::ServiceDateFields fields = svc::splitServiceDateAnswer(answer);
        // When a comma is missing, the three block fields keep their contents but do not count as
        // read.
        if (fields.complete) {
            read = WarnDays | Block | Password;
            lineEdit_WarnDaysBeforeBlock->setText(QString::fromLatin1(fields.warnDays));
            checkBox_Block->setChecked(fields.block);
            lineEdit_ServicePassword->setText(fields.password);
        }
        value = svc::parseServiceDateAnswer(QString::fromLatin1(fields.date));
    } else {
        value = svc::parseServiceDateAnswer(device().decode(answer));
    }
    if (value.isValid()) {
        // Without clearing this text, a real date equal to the edit's minimum, 1 January 2010,
        // would appear as "not set".
        dateTimeEdit->setSpecialValueText(QString());
        showDate(value);
        read |= Date;
    } else {
        dateTimeEdit->setSpecialValueText(tr("Invalid value or not set"));
    }
    return read;
}

void DateTimeDialog::on_btnSet_clicked()
{
    const DeviceContext &dev = device();
    if (!dev.hasDevice() || busy() || !allKnown())
        return;
    const QDateTime when = dateTimeEdit->dateTime();
    DeviceRequest request;
    QString password;
    if (m_serviceDateMode && m_serviceFields) {
        request = svc::setServiceFields(svc::serviceFieldsData(when.date(), lineEdit_WarnDaysBeforeBlock->text(),
                                                               checkBox_Block->isChecked(),
                                                               lineEdit_ServicePassword->text()));
    } else {
        bool refused = false;
        // An operation password is compared here and never sent: password stays empty, so the
        // request carries none and nothing is remembered afterwards.
        if (!dev.model->operationPassword().isEmpty()) {
            QString typed;
            refused = !prompts()->password(&typed) || typed != dev.model->operationPassword();
        } else if (svc::asksServicePassword(dev)) {
            // A password the device took earlier is used again without asking.
            password = dev.model->ident.enteredPassword;
            if (password.isEmpty())
                refused = !prompts()->password(&password);
        }
        // A password not given sends nothing.
        if (refused) {
            labelStatus->setText(resultText(ResultWrongPassword));
            return;
        }
        request = m_serviceDateMode ? svc::setServiceDate(when.date(), password) : svc::setClock(when, password);
    }
    DeviceFindings taken;
    request.answered = [&taken, password](quint16 result, const QByteArray &) {
        // Only a password the device accepted with ResultOk is remembered, so one mistyped at the
        // prompt is asked for again.
        if (result == ResultOk && !password.isEmpty())
            taken.enteredPassword = password;
    };
    exchange(request);
    learn(taken);
}
