/*
 * Offers the daily Z or X report with its options, sends it as one print request and shows the
 * device's answer in a label. The same option rules decide which widgets are visible and, when the
 * request is built, which ticks count. The slots of the two radio buttons keep the options usable
 * for Z only.
 */
#include "reports/ui/dailyrepdialog.h"

DailyRepDialog::DailyRepDialog(const DialogHost &host) : ReportDialog(host)
{
    setupUi(this);
    const QIcon formIcon = windowIcon();
    radioRepZ->setChecked(true);
    radioRepX->setChecked(false);
    const rep::DailyOptions shown = rep::dailyReportOptions(device());
    if (!shown.options) {
        groupBox_2->hide();
        checkPrintArticles->hide();
        checkSaveOpersInfo->hide();
    }
    if (!shown.printArticles)
        checkPrintArticles->hide();
    // The report is printed: the destination stays on the device for good.
    setUpReportFrame({});
    radioShort->setChecked(false);
    radioFull->setChecked(true);
    // setChecked() does not emit clicked(), so the slot is called by hand to bring the options
    // into the Z state.
    on_radioRepZ_clicked();
    radioShort->setVisible(shown.format);
    radioFull->setVisible(shown.format);
    // Puts back the form's own icon, saved before the frame was set up.
    setWindowIcon(formIcon);
}

void DailyRepDialog::on_radioRepZ_clicked()
{
    checkPrintArticles->setEnabled(true);
    checkSaveOpersInfo->setEnabled(true);
    // Only the country is tested here; where the device lacks the Online capability the two
    // buttons are enabled but remain hidden.
    if (device().has(CountryFact::DailyReportFormat)) {
        radioShort->setEnabled(true);
        radioFull->setEnabled(true);
        showDestination();
    }
}

void DailyRepDialog::on_radioRepX_clicked()
{
    for (QCheckBox *option : {checkPrintArticles, checkSaveOpersInfo}) {
        // Cleared as well as disabled, so a return to Z starts with nothing ticked.
        option->setChecked(false);
        option->setEnabled(false);
    }
    if (device().has(CountryFact::DailyReportFormat)) {
        radioShort->setEnabled(false);
        radioFull->setChecked(true);
        radioFull->setEnabled(false);
        showDestination();
    }
}

void DailyRepDialog::enableControls(bool on)
{
    ReportDialog::enableControls(on);
    radioRepZ->setEnabled(on);
    radioRepX->setEnabled(on);
    // After an X report the options must remain off, so they follow the Z button and not just the
    // end of the exchange.
    const bool options = on && radioRepZ->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{checkPrintArticles, checkSaveOpersInfo, radioShort, radioFull})
        w->setEnabled(options);
    for (QWidget *w :
         std::initializer_list<QWidget *>{editDir, btnDir, pushButtonOpenDir, getLastError, btnCancel, btnOK})
        w->setEnabled(on);
}

void DailyRepDialog::on_btnOK_clicked()
{
    rep::DailyChoice choice;
    choice.z = radioRepZ->isChecked();
    choice.summary = radioShort->isChecked();
    choice.printArticles = checkPrintArticles->isChecked();
    choice.saveOperators = checkSaveOpersInfo->isChecked();
    // The old answer goes first, so a failed report does not leave it standing as if it were new.
    labelTitle->clear();
    DeviceRequest request = rep::dailyReportRequest(choice, device());
    // The callback keeps its own copy of the device data, so the answer is decoded with the
    // settings the request was built for.
    const DeviceContext dev = device();
    request.answered = [this, dev](quint16 result, const QByteArray &answer) {
        if (result == ResultOk || result == ResultStatus)
            labelTitle->setText(dev.decode(answer));
    };
    exchange(request);
}
