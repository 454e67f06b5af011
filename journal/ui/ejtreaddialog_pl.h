#pragma once
// The window "Read EJT from SD Card": the journal copies of a Polish device
// kept in a folder, without the device. It lists the cash registers and
// cards of the folder's catalogue, shows a card's history, searches the
// receipts of a card's copies, makes periodic and monthly reports of a cash
// register's daily reports, and saves and prints what it shows. Its form is
// ejtreaddialog_pl.ui; the readers, search, reports, texts and print layout
// are the journal library's (journal/pl). No menu opens it.

#include "journal/pl/plcopymodel.h"
#include "link/ui/devicedialog.h"
#include "ui_ejtreaddialog_pl.h"

#include <QList>
#include <QString>

#include <memory>

class PlCopyReader;
struct PlResultRow;
class WTableWidget;

class EjtReadDialog_PL : public DeviceDialog, public Ui_EjtReadDialog_PL
{
    Q_OBJECT
public:
    explicit EjtReadDialog_PL(const DialogHost &host);
    ~EjtReadDialog_PL() override;

    const QString &reportsFolder() const { return m_reportsFolder; }
    const QString &lastUsedFolder() const { return m_lastUsedFolder; }
    const QString &resultCaption() const { return m_resultCaption; }
    const EjtCardRecordPL &currentCard() const { return m_currentCard; }
    const QList<EjtEcrEntryPL> &ecrList() const { return m_ecrList; }
    const QList<EjtCopyPL> &ejtCopies() const { return m_copies; }
    int lineWidth() const { return m_lineWidth; }

    // The folder, the card and "Selvan M_PL" with the time, no extension;
    // empty without a device.
    QString defaultReportFileName() const;

public slots:
    void on_btnRefresh_clicked();
    void on_btnBrowse_clicked();
    void on_btnSearch_clicked();
    void on_btnSearchFm_clicked();
    void on_btnSave_clicked();
    void on_btnPrint_clicked();
    void on_tabWidget_currentChanged(int index);
    void on_radioButton_ByReportNo_clicked();
    void on_radioButton_ByReportDate_clicked();
    void on_radioButton_ByItemName_clicked();
    void on_radioButton_ByVat_clicked();
    void on_radioButton_ByItemNameAndVat_clicked();
    void on_radioButton_Reports_clicked();
    void on_radioButton_Cancelled_clicked();
    void on_radioButton_FiscalReceipts_clicked();
    void on_radioButton_NonFiscal_clicked();
    void on_radioNumber_clicked();
    void on_radioDate_clicked();
    void on_radioMonth_clicked();

public:
    // Connected by the constructor (no widget of theirs to connect them by name).
    void on_btnSaveFm_clicked();
    void on_btnPrintFm_clicked();
    void on_CloseUpEcrID(const QString &ecrId);
    void on_CloseUpCardNo(const QString &item);
    void on_ListSelectionChanged();

    void setSearchControlsEnabled(bool enable);
    void setReportControlsEnabled(bool enable);

protected:
    void enableControls(bool on) override;
    void saveSettings() override;
    // Never smaller than the rows of its tabs need in the letters it shows.
    void showEvent(QShowEvent *event) override;

private:
    // Which controls the window's own work switches off while it runs.
    enum class Side { Catalogue, Search, Report };

    // The cash registers of the reports folder; their number.
    int refreshCatalogue();
    void showCardHistory(const EjtEcrEntryPL &entry);
    // The report's record names as wide as they need, the designed width
    // the most.
    void fitRecordColumn();
    // One row at the end of a one-column table: 0 plain, 4 a marked line,
    // another kind a result whose copy failed its check; the row's value
    // when not -1.
    bool appendTextRow(const QString &text, WTableWidget *table, int colourKind, int userValue = -1);
    // Rows after the last, as appendTextRow makes each, in one insertion:
    // a search may list tens of thousands.
    void appendTextRows(const QList<PlResultRow> &rows, WTableWidget *table);
    void appendFmRow(const QString &name, const QString &text);
    void clearFmTable();
    bool saveTableToFile(WTableWidget *table, const QString &fileName);
    void printTable(WTableWidget *table, const QString &title);
    // The save chooser in the last used folder, the name offered; the
    // folder of the chosen file becomes the last used one.
    bool saveEjtFileDialog(QString &path);
    bool work(Side side, const std::function<void(LocalWork &work)> &job);
    // The reader of the reports folder in force, its copies kept between reads.
    PlCopyReader &copyReader();
    // What the last reading left out; the panel hidden when nothing was.
    void showUnread(const QStringList &lines);
    QStringList tableTexts(const WTableWidget *table) const;
    QList<int> columnWidths(const WTableWidget *table) const;

    QString m_reportsFolder;
    QSize m_designedMinimum;
    QString m_lastUsedFolder;
    QString m_resultCaption;
    EjtCardRecordPL m_currentCard;
    QList<EjtEcrEntryPL> m_ecrList;
    QList<EjtCopyPL> m_copies;
    std::unique_ptr<PlCopyReader> m_copyReader;
    int m_lineWidth = 0;
    int m_currentTab = 0;
    int m_rowHeight = 22;
    bool m_settingsRestored = false;
    Side m_side = Side::Search;
};
