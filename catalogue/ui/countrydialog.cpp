/*
 * Offers the countries of one edition and hands the choice back through public fields. The
 * constructor sizes the form and fills both lists from the host's state. After that a change in
 * the firm list refills the countries, and OK or a double click on a country copies the current
 * rows into the fields and accepts the dialog.
 */
#include "catalogue/ui/countrydialog.h"
#include "catalogue/countries.h"

#include <QCloseEvent>

#include <algorithm>

CountryDialog::CountryDialog(QWidget *parent, const Qt::WindowFlags &flags, const CountryDialogHost *host)
    : QDialog(parent, flags), selectedFirm(""), selectedCountry(""), dontAsk(false), m_mainWindow(host)
{
    setupUi(this);
    // Without a host the lists stay empty and the connections at the end are not made.
    if (!m_mainWindow)
        return;

    int w = width();
    int h = height();
    if (m_mainWindow->scaleX)
        w = m_mainWindow->scaleX(w);
    // The cap comes before scaleY, so both heights are unscaled: 900 on a screen of 700 becomes
    // 700 and is then scaled.
    if (m_mainWindow->screenHeight96)
        h = std::min(h, m_mainWindow->screenHeight96());
    if (m_mainWindow->scaleY)
        h = m_mainWindow->scaleY(h);
    resize(w, h);

    setWindowTitle(m_mainWindow->applicationName + QStringLiteral(" - ") + windowTitle());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The edition in force is the one offered: the maker's own, or the
    // partner edition the program started as, which a choice keeps.
    const int firm = m_mainWindow->firm > 0 && m_mainWindow->firm < firmCount ? m_mainWindow->firm : 0;
    listWidget_Firms->addItem(firmEntry(firm).fullName);
    listWidget_Firms->setCurrentRow(0);

    fillCountries(firm);
    // A single country is already selected by fillCountries().
    if (listWidget->count() > 1) {
        if (m_mainWindow->country == Country::None) {
            listWidget->setCurrentRow(0);
        } else {
            const QList<QListWidgetItem *> found =
                listWidget->findItems(countryName(m_mainWindow->country), Qt::MatchExactly);
            // A country that is not in this firm's list leaves no row selected.
            if (!found.isEmpty())
                listWidget->setCurrentItem(found.first());
        }
    }

    // Flags without a window type would make the dialog a child widget
    // drawn inside its parent, and no longer modal: it stays a dialog.
    if (flags != Qt::WindowFlags())
        setWindowFlags((flags & Qt::WindowType_Mask) ? flags : flags | Qt::Dialog);

    // Connected only now, so that selecting the first firm above does not run the slots and refill
    // the countries.
    connect(listWidget_Firms, &QListWidget::itemClicked, this, &CountryDialog::onFirmItemClicked);
    connect(listWidget_Firms, &QListWidget::itemSelectionChanged, this, &CountryDialog::onFirmItemSelectionChanged);
    connect(listWidget, &QListWidget::itemDoubleClicked, this, &CountryDialog::onCountryItemClicked);
}

void CountryDialog::fillCountries(int firm)
{
    listWidget->clear();
    listWidget->addItems(countriesOfFirm(firm));
    if (listWidget->count() == 1)
        listWidget->setCurrentRow(0);
}

void CountryDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void CountryDialog::onFirmItemSelectionChanged()
{
    if (QListWidgetItem *item = listWidget_Firms->currentItem())
        onFirmItemClicked(item);
}

void CountryDialog::onFirmItemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    selectedFirm = item->text();
    const int firm = firmIdByFullName(selectedFirm);
    // A negative id keeps the countries shown, although selectedFirm has already changed.
    if (firm >= 0)
        fillCountries(firm);
}

void CountryDialog::onCountryItemClicked(QListWidgetItem *)
{
    on_btnOK_clicked();
}

void CountryDialog::on_btnOK_clicked()
{
    // With no current row the field keeps its text and the dialog is still accepted, so the caller
    // can receive an empty country.
    if (QListWidgetItem *country = listWidget->currentItem())
        selectedCountry = country->text();
    if (QListWidgetItem *firm = listWidget_Firms->currentItem())
        selectedFirm = firm->text();
    dontAsk = checkDontAsk->isChecked();
    accept();
}
