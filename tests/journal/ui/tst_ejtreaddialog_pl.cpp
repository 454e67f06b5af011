// The window "Read EJT from SD Card" on the fixture folder, as a user meets
// it: what it restores and keeps, the registers and cards it lists, the
// searches and reports it shows, the files it saves and the pages it prints.
#include "fiscalmemory/fmclock.h"
#include "journal/pl/plcatalogreader.h"
#include "journal/pl/plviewertext.h"
#include "journal/ui/ejtreaddialog_pl.h"
#include "link/linkstate.h"
#include "link/ui/printtarget.h"
#include "tests/journal/plfixture.h"
#include "testsupport/dialogfixture.h"

#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace plfix;

namespace {
// The print dialog's part: the job goes to a PDF file.
struct PdfTarget : PrintTarget
{
    // Stands in for the user at the print dialog: notes the caption and the document name the
    // printer already carries, turns the job into a PDF at path, and returns true so that printing
    // goes on.
    bool prepare(QPrinter &printer, QWidget *, const QString &caption) override
    {
        titles << caption;
        docNames << printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }
    // Must hold a file name before a job starts; initTestCase sets it once. Jobs share that one
    // file, so a test removes it before printing again.
    QString path;
    QStringList titles, docNames;
};

// Counts the page objects in the raw bytes of a PDF. The character asked for after "/Type /Page"
// keeps the page tree's "/Type /Pages" out of the count. A file that cannot be opened gives -1,
// which differs from a PDF without pages.
int pdfPages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray b = f.readAll();
    return int(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page ") + b.count("/Type /Page>"));
}

// The whole content, unchanged, so that saved files are compared byte for byte. A file that cannot
// be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the texts from the table's model, top to bottom, so rows scrolled out of view are included
// and neither wrapping nor painting affects the result.
QStringList column(const WTableWidget *table, int c = 0)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->docModel()->cell(r, c);
    return out;
}

// Handed to the dialog through host() and put before the settings keys here; both uses must stay
// equal, or the tests would read and write other keys than the window does.
const QString kPrefix = QStringLiteral("Poland");
} // namespace

// The tests play the user by setting the form's fields and calling its slots, then look at the
// tables, the prompts recorded by m_rig, the files in m_out and the PDF made through m_pdf. The
// clock, the fixture folder and the print target are set once for the run; the DialogFixture is
// new for every test.
class TestEjtReadDialogPL : public QObject
{
    Q_OBJECT
    std::unique_ptr<DialogFixture> m_rig;
    // Both folders live as long as the test object. m_reports holds the plain fixture, and tests
    // that need other cards or copies write a folder of their own; m_out gathers what is saved or
    // printed, so files from one test are still there in the next.
    QTemporaryDir m_reports, m_out;
    PdfTarget m_pdf;

    // Needs the m_rig made by init(). The dialog belongs to the calling test and is destroyed at
    // the end of it, before cleanup() takes m_rig away.
    std::unique_ptr<EjtReadDialog_PL> open(const DeviceContext &device = polishDevice())
    {
        return std::make_unique<EjtReadDialog_PL>(
            m_rig->host(device, kPrefix, {m_out.path(), m_out.path(), QString()}));
    }
    // The window with the fixture folder's register ABC1234567 and card cardNo chosen.
    std::unique_ptr<EjtReadDialog_PL> openOnCard(const QString &cardNo = "0002", QString folder = QString())
    {
        // Stored before the window is made, because it takes the reports folder from the settings
        // while opening.
        QSettings().setValue(kPrefix + "/Ejt/ReportsFolder", folder.isEmpty() ? m_reports.path() : folder);
        auto w = open();
        // The order is that of the user: refreshing lists the registers, choosing a register lists
        // its cards, and a card can be chosen after that. Setting the text of a combo box opens no
        // popup, so the handlers for its closing are called directly.
        w->on_btnRefresh_clicked();
        w->comboBoxEcrID->setCurrentText("ABC1234567");
        w->on_CloseUpEcrID("ABC1234567");
        w->comboBoxCardNo->setCurrentText(cardNo);
        w->on_CloseUpCardNo(cardNo);
        return w;
    }

    // The fixture folder under root/reports with a card and a copy that lead
    // out of it and a copy without an end; empty when the links fail.
    static QString writeFolderWithUnreadable(const QString &root)
    {
        // The value returned is the folder to read, not root: "outside" must lie beside it, so
        // that a link to "outside" really leads out of the reports folder.
        const QString reports = root + "/reports";
        writeScenario(reports);
        writeFile(root + "/outside/0009.TXT", copyBytes(Copy{9, at(2024, 2, 27, 21), {}}));
        // A card numbered 0003 of the same register whose folder is named "link". The card file
        // itself can be read, so the card is offered, while its copies could be reached only
        // through the link made below.
        writeFile(reports + "/ZLINK.ecr",
                  cardBytes(Card{"ABC1234567", "5260001122", "7", "9", "3", at(2024, 2, 27), at(2024, 3, 5), "1,00",
                                 "0003", "C", "AKTYWNA", "link"}));
        // The digest fits the content here, and what is wrong is the document: number 30 is opened
        // with {DOC} and the text ends before any closing mark for it.
        writeFile(reports + "/ABC1234567/0002/0011.TXT",
                  digested("{Z}11{/Z}{ZDATE}1709240400{/ZDATE}{DOC}{KIND}67{/KIND}{NO}30{/NO}{L}X{/L}"));
        // Links can fail, for example where the file system has none. QVERIFY cannot be used in a
        // function that returns a value, so the failure goes back as an empty path, which the
        // callers check.
        if (!QFile::link(root + "/outside", reports + "/link")
            || !QFile::link("/etc/hostname", reports + "/ABC1234567/0002/0010.TXT"))
            return QString();
        return reports;
    }

private slots:
    void initTestCase()
    {
        // QSettings() without arguments finds its store by these two names, so they are set before
        // the first window opens, and this program keeps its values apart from others.
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarTests"));
        QCoreApplication::setApplicationName(QStringLiteral("ejtreaddialog_pl"));
        // With the time fixed at 15.04.2024 12:30:00, saved names contain 20240415_123000, and
        // April 2024 counts as the month still running.
        setFmClock([] { return at(2024, 4, 15, 12, 30); });
        writeScenario(m_reports.path());
        m_pdf.path = m_out.filePath("print.pdf");
        // The pointer is to a member of this object, so it has to be withdrawn in cleanupTestCase,
        // before m_pdf is gone.
        setPrintTarget(&m_pdf);
    }
    void cleanupTestCase()
    {
        // Undoes what initTestCase set for the whole process: neither the print target nor the
        // clock may point into this test after it ends.
        setPrintTarget(nullptr);
        setFmClock({});
    }
    // A new fixture for each test means that the prompts shown, asked and answered start from
    // nothing, so a check such as "asked once" counts this test's questions alone.
    void init() { m_rig = std::make_unique<DialogFixture>(); }
    void cleanup() { m_rig.reset(); }

    // In larger letters than the form's, the window opens no smaller than
    // its search rows need: the item name field keeps the height of its text.
    void searchRowsWholeInLargerLetters()
    {
        const auto w = open();
        QFont letters = w->font();
        // The letters grow after the window was built, so a minimum size worked out once in the
        // constructor would not be enough.
        letters.setPointSize(20);
        w->setFont(letters);
        // The search rows are on the second tab; it is made current before showing so that its
        // fields are laid out when they are measured.
        w->tabWidget->setCurrentIndex(1);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // expandedTo takes the larger of each side, so the two are equal when neither side is
        // below the layout's minimum. A minimum of 700x420 against a layout needing 650x500 would
        // give 700x500 and fail.
        QCOMPARE(w->minimumSize(), w->minimumSize().expandedTo(w->layout()->minimumSize()));
        // The smallest size allowed is the hardest case. The events are processed afterwards so
        // that the layout has placed the fields before their heights are read.
        w->resize(w->minimumSize());
        QCoreApplication::processEvents();
        QVERIFY(w->lineEdit_ItemName->height() >= w->lineEdit_ItemName->sizeHint().height());
        QVERIFY(w->comboBox_Vat->height() >= w->comboBox_Vat->sizeHint().height());
    }

    void opensWithItsDefaults()
    {
        // The 5 shows in the tax letters, A to E. The 32 becomes a line width of 42, while the 48
        // used at the end of this test stays 48.
        const auto w = open(polishDevice(32, 5));
        QCOMPARE(w->windowTitle(), QStringLiteral("Read EJT from SD Card"));
        QStringList letters;
        for (int i = 0; i < w->comboBox_Vat->count(); ++i)
            letters << w->comboBox_Vat->itemText(i);
        QCOMPARE(letters, (QStringList{"A", "B", "C", "D", "E"}));
        QCOMPARE(w->lineWidth(), 42);
        // The first choice of every group, checked in one loop; the object name in the message
        // tells which button was not set.
        for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
                 w->radioButton_ByReportNo, w->radioButton_ByVat, w->radioButton_Exact, w->radioShort, w->radioDate,
                 w->checkBoxPrintTable})
            QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
        QCOMPARE(w->comboColCount->currentText(), QStringLiteral("3"));
        QVERIFY(w->textEditBrowse->toPlainText().isEmpty());
        QVERIFY(!w->textEditBrowse->isEnabled());
        QCOMPARE(w->lastUsedFolder(), m_out.path());
        // History first; nothing to search until a card is chosen.
        QCOMPARE(w->tabWidget->currentIndex(), 0);
        QVERIFY(!w->btnSearch->isEnabled());
        QVERIFY(w->btnSearchFm->isEnabled());
        QCOMPARE(open(polishDevice(48))->lineWidth(), 48);
    }

    // The keys restored when it opens and written when it closes, the title
    // bar's close as "Close".
    void keepsItsSettings()
    {
        QSettings s;
        // Values that differ from the defaults checked in opensWithItsDefaults, so that finding
        // them in the window proves they were restored: month in place of the other ranges, full
        // report in place of short.
        s.setValue(kPrefix + "/Ejt/LastUsedNumberChecked", false);
        s.setValue(kPrefix + "/Ejt/LastUsedMonthChecked", true);
        // Stored with a leading zero on purpose: the window has to match it to its entry "3", and
        // writes the plain number when it closes.
        s.setValue(kPrefix + "/Ejt/LastUsedColumnsPerPage", "03");
        s.setValue(kPrefix + "/Ejt/LastUsedShortReport", false);
        auto w = open();
        QVERIFY(w->radioMonth->isChecked());
        QVERIFY(w->radioFull->isChecked());
        QCOMPARE(w->comboColCount->currentText(), QStringLiteral("3"));
        w->comboColCount->setCurrentText("2");
        w->radioNumber->setChecked(true);
        w->textEditBrowse->setPlainText(m_reports.path());
        // QDialog turns a close into a rejection only while it is visible, so the window is shown
        // first; otherwise the path of the title bar's close would not be taken.
        w->show();
        w->close();
        QCOMPARE(w->result(), int(QDialog::Rejected));
        // s was made before the window wrote its values; sync() brings it level with the store
        // before they are read.
        s.sync();
        QCOMPARE(s.value(kPrefix + "/Ejt/ReportsFolder").toString(), m_reports.path());
        QCOMPARE(s.value(kPrefix + "/Ejt/LastUsedFolder").toString(), m_out.path());
        QCOMPARE(s.value(kPrefix + "/Ejt/LastUsedColumnsPerPage").toString(), QStringLiteral("2"));
        QCOMPARE(s.value(kPrefix + "/Ejt/LastUsedNumberChecked").toBool(), true);
        // Written as false, not left alone: the month was stored as true above, and a stale true
        // would compete with the number at the next opening.
        QCOMPARE(s.value(kPrefix + "/Ejt/LastUsedMonthChecked").toBool(), false);
        QCOMPARE(s.value(kPrefix + "/Ejt/LastUsedShortReport").toBool(), false);
        auto again = open();
        QVERIFY(again->radioNumber->isChecked());
        QCOMPARE(again->reportsFolder(), m_reports.path());
        // Without a device nothing is read, and nothing written over.
        auto none = open(DeviceContext());
        // An empty DeviceContext stands for no device. Closing this window must leave the folder
        // stored by the earlier one, which an unconditional write would replace.
        none->show();
        none->close();
        QCOMPARE(QSettings().value(kPrefix + "/Ejt/ReportsFolder").toString(), m_reports.path());
    }

    void listsRegistersCardsAndHistory()
    {
        auto w = open();
        // The next chooser the window opens gets its answer from this list, so the path is put
        // there before the button's handler runs.
        m_rig->prompts.chosenPaths << m_reports.path();
        w->on_btnBrowse_clicked();
        QCOMPARE(w->textEditBrowse->toPlainText(), m_reports.path());
        w->on_btnRefresh_clicked();
        QCOMPARE(w->comboBoxEcrID->count(), 2);
        QCOMPARE(w->comboBoxEcrID->itemText(1), QStringLiteral("XYZ0000001"));
        w->comboBoxEcrID->setCurrentText("ABC1234567");
        w->on_CloseUpEcrID("ABC1234567");
        // Cards 0001 and 0002 of this register; those of XYZ0000001 are not counted in.
        QCOMPARE(w->comboBoxCardNo->count(), 2);
        QCOMPARE(column(w->tableHistory).size(), 25);
        QCOMPARE(column(w->tableHistory).last(), QStringLiteral("TURNOVER:                            74,49"));
        w->comboBoxCardNo->setCurrentText("0002");
        w->on_CloseUpCardNo("0002");
        // Card 0002 starts at report 4 and ends at report 6. Choosing it sets the search fields to
        // its own bounds, so the first number becomes 4 and the upper field of the report tab
        // stops at 6.
        QCOMPARE(w->currentCard().firstReportNo, QStringLiteral("4"));
        QCOMPARE(w->labelDate_Data2->text(), QStringLiteral("26.02.2024"));
        QCOMPARE(w->spinBox_ReportNo1->value(), 4);
        QCOMPARE(w->spinBox_ReportNoFm2->maximum(), 6);
        QCOMPARE(w->dateEnd->date(), QDate(2024, 2, 26));
        QVERIFY(w->btnSearch->isEnabled());
        // The search by report number is the one chosen at first, so its fields can be used and
        // the date fields cannot, even though the card's dates are filled in.
        QVERIFY(w->spinBox_ReportNo1->isEnabled());
        QVERIFY(!w->dateEdit_Report1->isEnabled());
    }

    // Under the tabs the window names what the search did not read: a copy
    // that is a link out of the folder, a document without its end, a card
    // whose folder is a link out; nothing when all was read.
    void namesWhatItDidNotRead()
    {
        QTemporaryDir dir;
        const QString reports = writeFolderWithUnreadable(dir.path());
        QVERIFY(!reports.isEmpty());

        auto w = openOnCard("0002", reports);
        // Choosing a card reports nothing yet; the panel speaks about a search.
        QVERIFY(w->textUnread->isHidden());
        w->radioButton_Reports->setChecked(true);
        w->on_btnSearch_clicked();
        // Report 4 fails its digest and is still read and listed, with "SHA1 Err" beside it. That
        // is a different case from the copies named below, which give no row at all.
        QCOMPARE(column(w->tableList), (QStringList{"000010/0004 SHA1 Err", "000013/0005", "000016/0006"}));
        QVERIFY(!w->textUnread->isHidden());
        QVERIFY(!w->labelUnread->isHidden());
        QCOMPARE(w->labelUnread->text(), QStringLiteral("Not read from the reports folder:"));
        // One line for each copy left out, named by its path inside the reports folder. For
        // 0011.TXT the document is named too, since the file could be opened and the trouble lies
        // in document 30.
        QCOMPARE(w->textUnread->toPlainText(),
                 QStringLiteral("ABC1234567/0002/0010.TXT: it leads out of the reports folder and was not read.\n"
                                "ABC1234567/0002/0011.TXT: document 30 has no end of its own and was not read."));

        w->comboBoxCardNo->setCurrentText("0003");
        w->on_CloseUpCardNo("0003");
        w->on_btnSearch_clicked();
        // No row, although outside/0009.TXT is a complete copy: following the link would have
        // listed it. The message names the folder, not the copies behind it.
        QCOMPARE(w->tableList->rowCount(), 0);
        QCOMPARE(w->textUnread->toPlainText(),
                 QStringLiteral("link: it leads out of the reports folder and was not read."));

        w->comboBoxCardNo->setCurrentText("0001");
        w->on_CloseUpCardNo("0001");
        w->on_btnSearch_clicked();
        // Everything on card 0001 can be read, so the lines about card 0003 must go: the panel
        // belongs to the latest search, not to the whole session.
        QCOMPARE(column(w->tableList), (QStringList{"000004/0001", "000006/0002", "000008/0003"}));
        QVERIFY(w->textUnread->isHidden());
        QVERIFY(w->labelUnread->isHidden());
    }

    // The panel of what was not read, shown on a window of the host's
    // height, takes no room of the search form's fields: the window grows.
    void unreadPanelLeavesTheSearchFormWhole()
    {
        QTemporaryDir dir;
        const QString reports = writeFolderWithUnreadable(dir.path());
        QVERIFY(!reports.isEmpty());
        // Set before the dialog opens, since the dialog takes its size from the host's window;
        // this height is too tight for the form and the panel together.
        m_rig->window.resize(700, 420);
        auto w = openOnCard("0002", reports);
        w->tabWidget->setCurrentIndex(1);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const int width = w->width();
        w->radioButton_ByItemName->setChecked(true);
        w->lineEdit_ItemName->setText("CHLEB");
        w->on_btnSearch_clicked();
        QVERIFY(!w->textUnread->isHidden());
        // The panel appears during the search, but sizes follow when the layout has had its
        // events; measuring earlier would see the old form.
        QCoreApplication::processEvents();
        QCOMPARE(w->width(), width);
        for (QWidget *field : std::initializer_list<QWidget *>{w->lineEdit_ItemName, w->comboBox_Vat,
                                                               w->radioButton_Exact, w->radioButton_Contains})
            QVERIFY2(field->height() >= field->sizeHint().height(), qPrintable(field->objectName()));
        QVERIFY(w->groupBox_Exact->height() >= w->groupBox_Exact->minimumSizeHint().height());
    }

    // A receipt search lists its documents; the chosen one shows its lines,
    // the matching ones grey.
    void searchesAndShowsAResult()
    {
        auto w = openOnCard();
        w->radioButton_ByItemName->setChecked(true);
        w->lineEdit_ItemName->setText("CHLEB");
        w->on_btnSearch_clicked();
        // Two receipts contain the item: document 9 of report 4 and document 15 of report 6. The
        // failed digest of report 4 does not keep it out of the search.
        QCOMPARE(column(w->tableList), (QStringList{"000009/0004 SHA1 Err", "000015/0006"}));
        QCOMPARE(w->resultCaption(), QStringLiteral(" By Item Name(CHLEB)"));
        // The second result, so that the lines shown come from the selection and not from a
        // default on the first row.
        w->tableList->selectRow(1);
        const QStringList lines = column(w->tableDetails);
        QCOMPARE(lines.last(), QStringLiteral("       PAR.FISK.        ABC1234567"));
        // indexOf gives -1 for a line that is not there; asking for more than 0 also means that
        // something of the receipt stands above the sale.
        const int sale = int(lines.indexOf(row("CHLEB", "1,80 A")));
        QVERIFY(sale > 0);
        QCOMPARE(w->tableDetails->docModel()
                     ->data(w->tableDetails->docModel()->index(sale, 0), Qt::BackgroundRole)
                     .value<QBrush>()
                     .color(),
                 QColor(230, 230, 230));
        // An item search without a name says so and finds nothing.
        w->lineEdit_ItemName->clear();
        // The earlier search left two results; after the refused one the list must be empty, so
        // that old results are not taken for an answer.
        w->on_btnSearch_clicked();
        QCOMPARE(m_rig->prompts.shown.last(), QStringLiteral("Please, enter Item Name!"));
        QCOMPARE(w->tableList->rowCount(), 0);
    }

    // The rows of a result list: the document's kind as their value, dark
    // text on white, or white on red for a copy that failed its check.
    void resultRowsLookAsListed()
    {
        auto w = openOnCard();
        w->radioButton_Reports->setChecked(true);
        w->on_btnSearch_clicked();
        QCOMPARE(column(w->tableList), (QStringList{"000010/0004 SHA1 Err", "000013/0005", "000016/0006"}));
        const doc::DocTableModel *m = w->tableList->docModel();
        const auto brush = [m](int row, int role) { return m->data(m->index(row, 0), role).value<QBrush>().color(); };
        for (int row = 0; row < 3; ++row) {
            // Copy 0004 is the one with the failing digest; the rows of reports 5 and 6 keep the
            // usual colours.
            const bool failed = row == 0;
            QCOMPARE(m->data(m->index(row, 0), Qt::UserRole).toInt(), 0x43);
            QCOMPARE(brush(row, Qt::ForegroundRole), failed ? QColor(255, 255, 255) : QColor(10, 10, 10));
            QCOMPARE(brush(row, Qt::BackgroundRole), failed ? QColor(200, 100, 100) : QColor(255, 255, 255));
            QVERIFY(!(m->flags(m->index(row, 0)) & Qt::ItemIsEditable));
        }
    }

    // A listing of thousands of lines: the lines in view stand whole
    // wherever the view is scrolled to.
    void longListingWholeInView()
    {
        // A folder of its own, because the many extra copies would change the results of the tests
        // that share m_reports.
        QTemporaryDir dir;
        writeScenario(dir.path());
        // Reports 7 to 39 make 33 copies of 60 receipts. Receipt numbers are z * 100 + r, so
        // report 7 has 700 to 759 and no number repeats.
        for (int z = 7; z < 40; ++z) {
            Copy copy{z, at(2024, 3, 1, 21).addDays(z), {}};
            for (int r = 0; r < 60; ++r)
                copy.docs << receipt(z * 100 + r, at(2024, 3, 1, 10).addDays(z),
                                     {{QStringLiteral("CHLEB ZYTNI %1").arg(r), 1, 3.5, 'A'}});
            // The name is the report number filled to four digits: 7 gives 0007.TXT, like the
            // copies of the fixture.
            writeFile(dir.path() + QStringLiteral("/ABC1234567/0002/%1.TXT").arg(z, 4, 10, QLatin1Char('0')),
                      copyBytes(copy));
        }
        auto w = openOnCard("0002", dir.path());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->tabWidget->setCurrentIndex(1);
        // The maximum is raised first, since a spin box cuts a value down to its maximum, and the
        // new reports lie above the card's own last number.
        w->spinBox_ReportNo2->setMaximum(99);
        w->spinBox_ReportNo2->setValue(99);
        w->radioButton_ByItemName->setChecked(true);
        // The items are called "CHLEB ZYTNI 0" and so on, so an exact search for "CHLEB" would
        // miss all of them.
        w->radioButton_Contains->setChecked(true);
        w->lineEdit_ItemName->setText("CHLEB");
        w->checkBox_Excise->setChecked(true);
        w->on_btnSearch_clicked();
        QCoreApplication::processEvents();
        WTableWidget *listing = w->tableDetails;
        QVERIFY(listing->rowCount() > 33 * 60);
        const QFontMetrics letters(listing->font());
        // Gives an empty text when every row in view is high enough for its wrapped line, else
        // names the first one that is cut. It asks for at least one wrapping line as well, since
        // rows of one line each would prove nothing about wrapping.
        const auto wholeInView = [&] {
            int wrapped = 0;
            // rowAt gives -1 when the rows end above the bottom of the view; the loop then runs to
            // the last row.
            const int last = listing->rowAt(listing->viewport()->height() - 1);
            for (int r = listing->rowAt(0); r >= 0 && r <= (last < 0 ? listing->rowCount() - 1 : last); ++r) {
                const QString line = listing->docModel()->cell(r, 0);
                const QRect needs =
                    letters.boundingRect(QRect(0, 0, listing->columnWidth(0) - 8, 10000), Qt::TextWordWrap, line);
                wrapped += needs.height() > letters.height();
                if (listing->rowHeight(r) < needs.height())
                    return QStringLiteral("row %1 (%2) is %3 high").arg(r).arg(line).arg(listing->rowHeight(r));
            }
            return wrapped > 0 ? QString() : QStringLiteral("no line wraps");
        };
        QCOMPARE(wholeInView(), QString());
        // Checked at the top, at the bottom and in the middle, with events processed after each
        // scroll, so that heights set while scrolling are in place before they are measured.
        listing->scrollToBottom();
        QCoreApplication::processEvents();
        QCOMPARE(wholeInView(), QString());
        listing->scrollTo(listing->docModel()->index(listing->rowCount() / 2, 0), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        QCOMPARE(wholeInView(), QString());
    }

    // At the window's first size the excise listing's lines stand whole,
    // wrapped where they are wider than the view, their values in view; so do
    // the report's lines, their values at the right end.
    void listingAndReportInView()
    {
        auto w = openOnCard();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->tabWidget->setCurrentIndex(1);
        w->radioButton_ByItemName->setChecked(true);
        w->lineEdit_ItemName->setText("CHLEB");
        w->checkBox_Excise->setChecked(true);
        w->on_btnSearch_clicked();
        QCoreApplication::processEvents();
        const WTableWidget *listing = w->tableDetails;
        QVERIFY(listing->rowCount() > 5);
        const QFontMetrics letters(listing->font());
        // The column ends exactly at the edge of the view: no sideways scrolling is needed and no
        // strip is left unused.
        QCOMPARE(listing->columnViewportPosition(0) + listing->columnWidth(0), listing->viewport()->width());
        const QStringList lines = column(listing);
        int wrapped = 0;
        for (int r = 0; r < lines.size(); ++r) {
            const QRect needs =
                letters.boundingRect(QRect(0, 0, listing->columnWidth(0) - 8, 10000), Qt::TextWordWrap, lines.at(r));
            wrapped += needs.height() > letters.height();
            QVERIFY2(listing->rowHeight(r) >= needs.height(), qPrintable(lines.at(r)));
        }
        // The sale's line is wider than the view: it wraps.
        QVERIFY(wrapped > 0);

        w->tabWidget->setCurrentIndex(2);
        w->radioNumber->setChecked(true);
        // Choosing a card narrows these fields to its own reports; for card 0002 the number 1
        // would be moved up. The wider range lets the report run from 1 to 6 across both cards.
        w->spinBox_ReportNoFm1->setRange(0, 99);
        w->spinBox_ReportNoFm2->setRange(0, 99);
        w->spinBox_ReportNoFm1->setValue(1);
        w->spinBox_ReportNoFm2->setValue(6);
        w->on_btnSearchFm_clicked();
        QCoreApplication::processEvents();
        const WTableWidget *report = w->tableFM;
        QVERIFY(report->rowCount() > 20);
        QVERIFY2(report->columnViewportPosition(1) + report->columnWidth(1) <= report->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3")
                                .arg(report->columnViewportPosition(1))
                                .arg(report->columnWidth(1))
                                .arg(report->viewport()->width())));
        const QFontMetrics reportLetters(report->font());
        // Strictly wider than the text, so that no value at the right end is cut or shortened.
        for (const QString &line : column(report, 1))
            QVERIFY2(report->columnWidth(1) > reportLetters.horizontalAdvance(line), qPrintable(line));
    }

    // A report of the cash register's copies on every card, saved in the
    // chosen folder under the card's name; a file there already is asked about.
    void savesAReport()
    {
        auto w = openOnCard("0001");
        w->tabWidget->setCurrentIndex(2);
        w->radioNumber->setChecked(true);
        w->radioFull->setChecked(true);
        w->spinBox_ReportNoFm1->setRange(0, 99);
        w->spinBox_ReportNoFm2->setRange(0, 99);
        w->spinBox_ReportNoFm1->setValue(1);
        w->spinBox_ReportNoFm2->setValue(6);
        w->on_btnSearchFm_clicked();
        QVERIFY(w->tableFM->rowCount() > 100);
        QCOMPARE(w->resultCaption(), QStringLiteral("_Full"));
        // Register, chosen card, the fixed time and the caption "_Full" show up in the name. The
        // card is 0001 though the report also covers the reports on 0002.
        const QString saved = m_out.filePath("ABC1234567_0001_Selvan M_PL_20240415_123000_Full.TXT");
        m_rig->prompts.chosenPaths << m_out.path();
        // A stop the link was left with is no stop of the window's work.
        linkState().requestStop();
        w->on_btnSave_clicked();
        linkState().clearStop();
        // Byte for byte against a stored report; this holds from run to run because the fixture
        // and the clock are fixed.
        QCOMPARE(fileBytes(saved), fileBytes(QFINDTESTDATA("data/full_1_to_6.TXT")));
        QCOMPARE(m_rig->prompts.opened.last(), QUrl::fromLocalFile(saved));
        // Not over the old one: another name the user picks.
        m_rig->prompts.answer = Prompts::No;
        // Two choosers follow each other: the folder leads to the same name as before, the
        // question is answered No, and the second path is the new file.
        m_rig->prompts.chosenPaths << m_out.path() << m_out.filePath("other.TXT");
        w->on_btnSaveFm_clicked();
        // One question in all: the first save found no such file and asked nothing.
        QCOMPARE(m_rig->prompts.asked.size(), 1);
        QCOMPARE(fileBytes(m_out.filePath("other.TXT")), fileBytes(saved));
        // A month still running has no report.
        w->radioMonth->setChecked(true);
        // The range is widened so that April can be set at all; the clock says 15 April, so that
        // month is not over and the report is refused.
        w->dateMonth->setDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
        w->dateMonth->setDate(QDate(2024, 4, 1));
        w->on_btnSearchFm_clicked();
        QCOMPARE(m_rig->prompts.shown.last(), QStringLiteral("You can make a report only for a previous month!"));
        QCOMPARE(w->tableFM->rowCount(), 0);
    }

    void savesTheHistory()
    {
        auto w = openOnCard();
        const QString path = m_out.filePath("history.txt");
        // Here the chooser asks for a file, not a folder as it does for a report.
        m_rig->prompts.chosenPaths << path;
        w->on_btnSave_clicked();
        QCOMPARE(m_rig->prompts.choosers.last().fileName, QStringLiteral("ABC1234567_History"));
        QCOMPARE(fileBytes(path), plTableText(column(w->tableHistory)));
        QCOMPARE(w->lastUsedFolder(), m_out.path());
        QVERIFY(w->btnSearch->isEnabled());
    }

    void printsTablesAndReports()
    {
        auto w = openOnCard();
        // Removed first, so that the page count cannot come from an earlier job.
        QFile::remove(m_pdf.path);
        linkState().requestStop();
        w->on_btnPrint_clicked();
        linkState().clearStop();
        QCOMPARE(m_pdf.titles.last(), QStringLiteral("Print EJT Data"));
        QCOMPARE(m_pdf.docNames.last(), QStringLiteral("ABC1234567_History"));
        QCOMPARE(pdfPages(m_pdf.path), 1);

        w->tabWidget->setCurrentIndex(2);
        w->radioNumber->setChecked(true);
        w->radioFull->setChecked(true);
        w->on_btnSearchFm_clicked();
        QFile::remove(m_pdf.path);
        // One column to a page needs the most pages. The count is kept because the file is removed
        // before the same report is printed in four columns.
        w->comboColCount->setCurrentText("1");
        w->on_btnPrint_clicked();
        QCOMPARE(m_pdf.titles.last(), QStringLiteral("Print FM Data"));
        // The document name is the full path the report would be saved under, without the .TXT.
        QCOMPARE(m_pdf.docNames.last(), m_out.filePath("ABC1234567_0002_Selvan M_PL_20240415_123000_Full"));
        const int onePerPage = pdfPages(m_pdf.path);
        QVERIFY(onePerPage > 1);
        QFile::remove(m_pdf.path);
        w->comboColCount->setCurrentText("4");
        w->on_btnPrint_clicked();
        QVERIFY(pdfPages(m_pdf.path) < onePerPage);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code is included here;
// without it the program would not link.
QTEST_MAIN(TestEjtReadDialogPL)
#include "tst_ejtreaddialog_pl.moc"
