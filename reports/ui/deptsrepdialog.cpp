/*
 * Turns the checked report radio into one request for runReport. A click on a radio only sets the
 * destinations: printing alone for the periodic Z, printing or a file for the others, with the
 * country deciding for the periodic X. OK then reads the form as it stands, so the request follows
 * the radio and destination checked at that moment.
 */
#include "reports/ui/deptsrepdialog.h"

using rep::DepartmentsReport;

DeptsRepDialog::DeptsRepDialog(const DialogHost &host) : ReportDialog(host)
{
    setupUi(this);
    setEditionIcon(":/images/images/department_32_alt.png", ":/images/images/department_32.png");
    radioRepPerZ->setChecked(true);
    setUpReportFrame({radioRepX, radioRepAll, radioRepPerX, radioRepPerZ, editDir, btnDir, pushButtonOpenDir,
                      getLastError, btnCancel, btnOK});
    // Only PeriodicZ is looked up, but its absence hides both periodic radios. X takes over the
    // check, as OK would otherwise find a hidden radio checked and send its report.
    if (!rep::departmentsReportChoices(device().country).contains(DepartmentsReport::PeriodicZ)) {
        radioRepPerX->hide();
        radioRepPerZ->hide();
        radioRepX->setChecked(true);
    }
}

void DeptsRepDialog::on_radioRepPerZ_clicked()
{
    printOnly();
}

void DeptsRepDialog::on_radioRepPerX_clicked()
{
    offerReading(rep::departmentsReportReadable(DepartmentsReport::PeriodicX, device().country));
}

void DeptsRepDialog::on_radioRepX_clicked()
{
    offerReading(true);
}

void DeptsRepDialog::on_radioRepAll_clicked()
{
    on_radioRepX_clicked();
}

void DeptsRepDialog::on_btnOK_clicked()
{
    const QList<QPair<QRadioButton *, DepartmentsReport>> radios = {{radioRepX, DepartmentsReport::X},
                                                                    {radioRepAll, DepartmentsReport::All},
                                                                    {radioRepPerX, DepartmentsReport::PeriodicX},
                                                                    {radioRepPerZ, DepartmentsReport::PeriodicZ}};
    // The first checked radio ends the search, so one press sends one report at most.
    for (const auto &r : radios) {
        if (r.first->isChecked()) {
            runReport(rep::departmentsReportRequest(r.second, readingToFile(), device().country, r.first->text()));
            return;
        }
    }
}
