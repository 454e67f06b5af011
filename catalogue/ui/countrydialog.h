#pragma once
// Choice of the edition (firm) and the country at start or on a change of country.

#include "ui_countrydialog.h"

#include "catalogue/country.h"

#include <QDialog>

#include <functional>

class QListWidgetItem;

// What the dialog asks of the main window: its screen scaling, the
// application name for the title and the choice in force.
struct CountryDialogHost
{
    std::function<int(int)> scaleX;
    std::function<int(int)> scaleY;
    std::function<int()> screenHeight96;
    QString applicationName;
    int firm = 0;                        // the edition in force
    Country country = Country::Bulgaria; // the country in force; None while none is chosen
};

class CountryDialog : public QDialog, public Ui_CountryDialog
{
    Q_OBJECT

public:
    // Without a host the dialog shows the empty form. Flags above 0 replace
    // the dialog's own window flags.
    CountryDialog(QWidget *parent, const Qt::WindowFlags &flags, const CountryDialogHost *host);

    QString selectedFirm;    // full name, "" until chosen
    QString selectedCountry; // "" until OK
    bool dontAsk;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onFirmItemSelectionChanged();
    void onFirmItemClicked(QListWidgetItem *item);
    void onCountryItemClicked(QListWidgetItem *item);
    void on_btnOK_clicked();

private:
    void fillCountries(int firm);

    const CountryDialogHost *m_mainWindow;
};
