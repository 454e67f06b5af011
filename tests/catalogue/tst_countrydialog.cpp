// The firm and country dialog.

#include "catalogue/countries.h"
#include "catalogue/ui/countrydialog.h"

#include <QApplication>
#include <QTest>

// Runs as a program of its own with QTEST_MAIN, as the dialog needs a QApplication. Every test
// opens a new dialog on the shared host.
class CountryDialogTest : public QObject
{
    Q_OBJECT

    CountryDialogHost host;

private slots:
    // QTest calls this before each test, so a firm or country that one test sets in the host does
    // not reach the next.
    void init()
    {
        host.firm = 0;
        host.country = Country::Bulgaria;
        host.applicationName = "Quorin Ledvar";
        // Doubling makes scaled sizes differ from unscaled ones, so a size that missed the scaling
        // shows: the width of 640 is 320 * 2.
        host.scaleX = [](int v) { return v * 2; };
        host.scaleY = [](int v) { return v * 2; };
        host.screenHeight96 = [] { return 600; };
    }

    // The current items are shown at once, but the selected texts stay empty until OK takes them
    // over.
    void opensOnCurrentChoice()
    {
        CountryDialog d(nullptr, Qt::WindowFlags(), &host);
        QCOMPARE(d.windowTitle(), QString("Quorin Ledvar - Select Firm and Country"));
        QCOMPARE(d.listWidget_Firms->count(), 1);
        QCOMPARE(d.listWidget_Firms->currentItem()->text(), QString("Quorin Technology"));
        QCOMPARE(d.listWidget->count(), int(countriesOfFirm(0).size()));
        QCOMPARE(d.listWidget->currentItem()->text(), QString("Bulgaria"));
        QCOMPARE(d.width(), 640);
        QCOMPARE(d.height(), 1200); // 730 limited to the screen's 600, then scaled
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(d.selectedFirm.isEmpty() && d.selectedCountry.isEmpty() && !d.dontAsk);

        d.checkDontAsk->setChecked(true);
        d.btnOK->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.selectedFirm, QString("Quorin Technology"));
        QCOMPARE(d.selectedCountry, QString("Bulgaria"));
        QVERIFY(d.dontAsk);
    }

    // Closing the window counts as rejecting, and the items that were current are not taken as a
    // choice.
    void closedWithoutChoice()
    {
        CountryDialog d(nullptr, Qt::WindowFlags(), &host);
        d.show();
        d.close();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(d.selectedCountry.isEmpty());
        QVERIFY(d.selectedFirm.isEmpty());
    }

    void countryNotOffered()
    {
        host.country = Country::EthiopiaOndrik; // Ethiopia Ondrik: not an edition-0 country
        CountryDialog d(nullptr, Qt::WindowFlags(), &host);
        QCOMPARE(d.listWidget->currentItem(), nullptr);
        // With no current country OK still takes the firm, so a caller has to check
        // selectedCountry by itself.
        d.btnOK->click();
        QVERIFY(d.selectedCountry.isEmpty());
        QCOMPARE(d.selectedFirm, QString("Quorin Technology"));
    }

    // Without a country the first row is current, unlike a country that is not offered, which
    // leaves no current row.
    void noCountryYet()
    {
        host.country = Country::None;
        CountryDialog d(nullptr, Qt::WindowFlags(), &host);
        QCOMPARE(d.listWidget->currentRow(), 0);
        QCOMPARE(d.listWidget->currentItem()->text(), QString("Albania"));
    }

    void singleCountryIsCurrent()
    {
        // Firm 4 offers one country only, so that one is current although the host names Bulgaria.
        host.firm = 4;
        host.country = Country::Bulgaria;
        CountryDialog d(nullptr, Qt::WindowFlags(), &host);
        QCOMPARE(d.listWidget->count(), 1);
        d.btnOK->click();
        QCOMPARE(d.selectedCountry, QString("Ethiopia Ondrik"));
    }

    void doubleClickTakesCountry()
    {
        CountryDialog d(nullptr, Qt::WindowFlags(), &host);
        QListWidgetItem *item = d.listWidget->findItems("Romania", Qt::MatchExactly).value(0);
        // value(0) gives a null pointer when nothing was found, so this check has to come before
        // the item is used.
        QVERIFY(item);
        // Emitting the signal by hand does not move the current row as a real double click would,
        // so it is set first.
        d.listWidget->setCurrentItem(item);
        emit d.listWidget->itemDoubleClicked(item);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.selectedCountry, QString("Romania"));
    }

    void unknownFirmItem()
    {
        CountryDialog d(nullptr, Qt::WindowFlags(), &host);
        const int countries = d.listWidget->count();
        d.listWidget_Firms->addItem("Someone Else");
        // The dialog starts with one firm, so the added one has index 1. Its click sets
        // selectedFirm at once, without OK.
        emit d.listWidget_Firms->itemClicked(d.listWidget_Firms->item(1));
        QCOMPARE(d.selectedFirm, QString("Someone Else"));
        QCOMPARE(d.listWidget->count(), countries);
    }

    void givenFlagsReplaceOwn()
    {
        const Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;
        CountryDialog d(nullptr, flags, &host);
        QVERIFY(d.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // The change of country passes hints only: the dialog is still a window
    // of its own over its parent, and modal.
    void hintsOnlyKeepADialog()
    {
        QWidget parent;
        CountryDialog d(&parent, Qt::WindowTitleHint | Qt::WindowStaysOnTopHint, &host);
        QVERIFY(d.isWindow());
        QCOMPARE(d.windowType(), Qt::Dialog);
        QVERIFY(d.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // A null host is allowed: the lists stay empty and the title has no application name in front.
    void withoutHostEmptyForm()
    {
        CountryDialog d(nullptr, Qt::WindowFlags(), nullptr);
        QCOMPARE(d.listWidget_Firms->count(), 0);
        QCOMPARE(d.listWidget->count(), 0);
        QCOMPARE(d.windowTitle(), QString("Select Firm and Country"));
    }
};

// Creates the QApplication and a main() for this test alone.
QTEST_MAIN(CountryDialogTest)
#include "tst_countrydialog.moc"
