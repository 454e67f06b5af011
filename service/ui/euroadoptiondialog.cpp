/*
 * Shows the device's currency parameter, its transition dates, the rate and whether a Z report is
 * needed, and sends changes to them. A timer starts the first read shortly after the dialog is
 * built and the button starts later ones; parseCurrencyInfo() empties the form and fills it from
 * the answer. The writes go through guardedWrite(), which reads the clock on the same session and
 * derives the guard from that answer. A write shows the device's reply in the title but does not
 * read the values again.
 */
#include "service/ui/euroadoptiondialog.h"

#include "link/commands.h"
#include "service/serviceanswers.h"

#include <QButtonGroup>
#include <QDoubleValidator>
#include <QTimer>

namespace {
// Serves both as the text shown for a date that is not set and as the mark the transition buttons
// compare with.
const QString noDate = QStringLiteral("XXXXXX");
constexpr int firstReadMs = 500;
} // namespace

EuroAdoptionDialog::EuroAdoptionDialog(const DialogHost &host) : DeviceDialog(host)
{
    setupUi(this);
    setUpFrame(FrameWidgets::named(this,
                                   {pushButton_0_to_1, pushButton_1_to_2, pushButton_2_to_3, pushButton_3_to_4,
                                    getLastError, btnCancel, btnOK}),
               FrameSize(Sizing::CappedHeight, true));
    m_zones = new QButtonGroup(this);
    m_zones->setExclusive(true);
    for (int n = 0; n < 5; ++n) {
        m_zones->addButton(zoneButton(n), n);
        connect(zoneButton(n), &QToolButton::clicked, this, [this, n] { zoneClicked(n); });
        zoneButton(n)->setEnabled(false);
    }
    for (int i = 0; i < 5; ++i) {
        QDateEdit *edit = dateEdit(i);
        edit->setDateRange(QDate(2025, 1, 1), QDate(2099, 12, 31));
        // The special value text appears only at the minimum, so 1 January 2025 doubles as the "no
        // date" position.
        edit->setDate(edit->minimumDate());
        edit->setSpecialValueText(noDate);
        edit->setReadOnly(true);
    }
    lineEdit_CurrencyRate->setValidator(new QDoubleValidator(0.00001, 99.99999, 5, this));
    lineEdit_CurrencyRate->setReadOnly(true);
    pushButton_SetCurrencyRate->hide();
    for (QPushButton *b : {pushButton_0_to_1, pushButton_1_to_2, pushButton_2_to_3, pushButton_3_to_4})
        b->hide();
    groupBox_Erase->hide();
    const QPushButton *transitions[] = {pushButton_0_to_1, pushButton_1_to_2, pushButton_2_to_3, pushButton_3_to_4};
    // Button n - 1 leads into parameter n and takes its date from edit n - 1: for n = 3 that is
    // the 2 to 3 button with dateEdit_2_to_3.
    for (int n = 1; n <= 4; ++n)
        connect(transitions[n - 1], &QPushButton::clicked, this, [this, n] {
            if (dateEdit(n - 1)->text() != noDate)
                SetZoneDate(n, dateEdit(n - 1)->date());
        });
    btnOK->setFocus();
    // Kept before anything is made bold, as makeBold() returns the other buttons to this font.
    m_normal = radio_Zone0->font();
    // With the dialog as receiver, the call is dropped if the dialog is destroyed before the half
    // second is over.
    QTimer::singleShot(firstReadMs, this, &EuroAdoptionDialog::on_btnOK_clicked);
}

QToolButton *EuroAdoptionDialog::zoneButton(int n) const
{
    QToolButton *buttons[] = {radio_Zone0, radio_Zone1, radio_Zone2, radio_Zone3, radio_Zone4};
    // Null outside 0-4. The callers use the result without a check, so they must keep to that
    // range.
    return n >= 0 && n < 5 ? buttons[n] : nullptr;
}

QDateEdit *EuroAdoptionDialog::dateEdit(int i) const
{
    QDateEdit *edits[] = {dateEdit_0_to_1, dateEdit_1_to_2, dateEdit_2_to_3, dateEdit_3_to_4,
                          dateEdit_FmRecordLastDate};
    return i >= 0 && i < 5 ? edits[i] : nullptr;
}

void EuroAdoptionDialog::exchangeStarts()
{
    labelTitle->clear();
}

void EuroAdoptionDialog::showTitle(const QByteArray &answer)
{
    // Text ends at the first zero byte: "OK" followed by zero bytes shows just "OK", and an answer
    // without one is shown whole.
    const int nul = answer.indexOf('\0');
    labelTitle->setText(QString::fromLatin1(nul < 0 ? answer : answer.left(nul)));
}

void EuroAdoptionDialog::on_btnOK_clicked()
{
    // A read the timer starts while another runs is not needed.
    if (busy())
        return;
    DeviceRequest request(cmd::CurrencyParameter, "I");
    request.checkPaper = true;
    request.answered = [this](quint16 result, const QByteArray &answer) {
        if (result == ResultOk || result == ResultStatus) {
            parseCurrencyInfo(answer);
            showTitle(answer);
        }
    };
    exchange(request);
}

void EuroAdoptionDialog::makeBold(int zone)
{
    QFont bold = m_normal;
    bold.setWeight(QFont::Bold);
    for (int n = 0; n < 5; ++n)
        zoneButton(n)->setFont(n == zone ? bold : m_normal);
}

void EuroAdoptionDialog::parseCurrencyInfo(const QByteArray &answer)
{
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // all five are cleared.
    m_zones->setExclusive(false);
    for (int n = 0; n < 5; ++n)
        zoneButton(n)->setChecked(false);
    m_zones->setExclusive(true);
    for (int i = 0; i < 5; ++i)
        dateEdit(i)->setDate(dateEdit(i)->minimumDate());
    lineEdit_CurrencyRate->clear();
    for (QRadioButton *r : {radio_NeededZReport, radio_NotNeededZReport}) {
        // The same holds for auto-exclusive radio buttons, here lifted one button at a time.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    const svc::CurrencyInfo info = svc::parseCurrencyInfo(answer);
    // An answer that lacks the first four fields leaves the form emptied instead of partly filled.
    if (!info.complete)
        return;
    if (info.parameter >= 0) {
        makeBold(info.parameter);
        zoneButton(info.parameter)->setChecked(true);
    }
    for (int i = 0; i < 5; ++i) {
        QDateEdit *edit = dateEdit(i);
        if (info.dates[i].isValid()) {
            // The special text must go before a real date is shown, or 1 January 2025 would read
            // as not set.
            edit->setSpecialValueText(QString());
            edit->setDate(info.dates[i]);
        } else {
            edit->setSpecialValueText(noDate);
            edit->setDate(edit->minimumDate());
        }
    }
    const int nul = info.rate.indexOf('\0');
    lineEdit_CurrencyRate->setText(QString::fromLatin1(nul < 0 ? info.rate : info.rate.left(nul)));
    (info.zReportNeeded ? radio_NeededZReport : radio_NotNeededZReport)->setChecked(true);
}

// The guard depends on the clock answer just received, so the write cannot be built in advance. It
// is made inside a step, once the session's last outcome is the clock's, and both commands belong
// to one exchange.
DeviceOutcome EuroAdoptionDialog::guardedWrite(char letter, const QByteArray &tail)
{
    DeviceRequest clock(cmd::DateTime);
    clock.checkExtended = true;
    // Letter and tail are captured by value, so the step does not depend on the caller's
    // variables.
    DeviceRequest write = DeviceRequest::steps(QStringLiteral("201 guarded"), [letter, tail](DeviceSession &s) {
        const DeviceOutcome clockOutcome = s.last();
        // Nothing is written unless the clock answered.
        if (!clockOutcome.answered())
            return clockOutcome.result;
        DeviceRequest request(cmd::CurrencyParameter,
                              svc::currencyWrite(letter, svc::writeGuard(clockOutcome.answerFrame), tail));
        request.checkPaper = true;
        DeviceOutcome out;
        s.run(request, out);
        return out.result;
    });
    write.answered = [this](quint16 result, const QByteArray &answer) {
        if (result == ResultOk || result == ResultStatus)
            showTitle(answer);
    };
    return exchange({clock, write}, DeviceSession::Until::End);
}

bool EuroAdoptionDialog::SetToZone(int zone)
{
    if (!device().hasDevice() || busy())
        return false;
    if (question(tr("Are you sure to change currency parameter\nfor current device?")) != Prompts::Yes)
        return false;
    // The tail is the bare parameter number, so changing to 2 sends "Z", the eight guard digits
    // and ",2".
    const DeviceOutcome out = guardedWrite('Z', QByteArray::number(zone));
    return out.answered();
}

void EuroAdoptionDialog::zoneClicked(int zone)
{
    // The bold font follows the device and not the click: a change that was declined or not
    // answered leaves the earlier zone bold.
    if (SetToZone(zone))
        makeBold(zone);
}

void EuroAdoptionDialog::on_pushButton_SetCurrencyRate_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    guardedWrite('C', svc::currencyRateText(lineEdit_CurrencyRate->text()));
}

void EuroAdoptionDialog::SetZoneDate(int zone, const QDate &date)
{
    // An invalid date is refused here, since it would format to an empty string and leave the tail
    // with only the zone and a comma.
    if (!date.isValid() || !device().hasDevice() || busy())
        return;
    // Zone 2 on 1 January 2026 gives the tail "2,010126", which goes out behind "P", the guard and
    // a comma.
    guardedWrite('P', QByteArray::number(zone) + ',' + date.toString(QStringLiteral("ddMMyy")).toLatin1());
}

void EuroAdoptionDialog::on_pushButton_Erase_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    // With an empty tail no comma is added, so the data is just the letter and the guard.
    guardedWrite('E', QByteArray());
}
