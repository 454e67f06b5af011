/*
 * Shows the article reports that the device's country offers and runs the one whose button is
 * checked. A single table pairs buttons with reports and serves both the showing and the choosing;
 * the base dialog looks after the destination and the run.
 */
#include "reports/ui/articlesrepdialog.h"

using rep::ArticleReport;

ArticlesRepDialog::ArticlesRepDialog(const DialogHost &host) : ReportDialog(host)
{
    setupUi(this);
    setEditionIcon(":/images/images/repart.png", ":/images/images/PLUs_32.png");
    radioRepX->setChecked(false);
    radioRepAll->setChecked(false);
    radioRepZ->setChecked(true);
    const QList<ArticleReport> offered = rep::articleReportChoices(device().country);
    for (const auto &r : radios())
        r.first->setVisible(offered.contains(r.second));
    setUpReportFrame(
        {radioRepX, radioRepAll, radioRepZ, editDir, btnDir, pushButtonOpenDir, getLastError, btnCancel, btnOK});
}

// In the order the report is taken from the checked one.
QList<QPair<QRadioButton *, ArticleReport>> ArticlesRepDialog::radios() const
{
    // The OK handler takes the first checked button in this order. A new report needs a row here
    // to be shown or run.
    return {{radioRepX, ArticleReport::X},
            {radioRepAll, ArticleReport::All},
            {radioRepZ, ArticleReport::Z},
            {radioRepAll_NonTaxable, ArticleReport::NonTaxable},
            {radioRepAll_SoldNonTaxable, ArticleReport::SoldNonTaxable},
            {radioRepAll_Unsold, ArticleReport::Unsold}};
}

void ArticlesRepDialog::on_radioRepZ_clicked()
{
    printOnly();
}

void ArticlesRepDialog::on_radioRepX_clicked()
{
    offerReading(rep::articleReportReadable(ArticleReport::X, device().country));
}

void ArticlesRepDialog::on_radioRepAll_clicked()
{
    // Neither report is Z, so for both the answer depends on the country alone.
    on_radioRepX_clicked();
}

void ArticlesRepDialog::on_btnOK_clicked()
{
    for (const auto &r : radios()) {
        if (r.first->isChecked()) {
            // The button's text goes along as the kind and so becomes part of the file name.
            runReport(rep::articleReportRequest(r.second, readingToFile(), device().country, r.first->text()));
            return;
        }
    }
}
