#pragma once
// "PLU Report": the article reports of command 111, X, Z and the list of all
// programmed articles, with three more lists in Ethiopia.
#include "reports/ui/reportdialog.h"
#include "ui_articlesrepdialog.h"

class ArticlesRepDialog : public ReportDialog, public Ui_ArticlesRepDialog
{
    Q_OBJECT
public:
    explicit ArticlesRepDialog(const DialogHost &host);

public slots:
    void on_radioRepZ_clicked();
    void on_radioRepX_clicked();
    void on_radioRepAll_clicked();
    void on_btnOK_clicked();

private:
    QList<QPair<QRadioButton *, rep::ArticleReport>> radios() const;
};
