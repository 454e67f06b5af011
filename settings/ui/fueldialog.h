#pragma once
// "Fuels Dialog": the fuel table of a fuel-station device read and
// programmed whole or by the rows chosen, each row's result and status
// bytes in its Status cell.

#include "link/ui/devicedialog.h"
#include "settings/fuels.h"

#include "ui_fueldialog.h"

class FuelDialog : public DeviceDialog
{
    Q_OBJECT
public:
    explicit FuelDialog(const DialogHost &host);
    ~FuelDialog() override;

    const QStringList &taxLabels() const { return m_table.taxLabels; }

private slots:
    void readTable();
    void programTable();
    void readSelected();
    void programSelected();
    void showRowStatus();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // One walk over the table on the open link; the communication error box
    // after a table-wide walk that a link failure ended.
    void walk(const QString &name, const std::function<quint16(DeviceSession &)> &run, bool tableWide);
    // Each shown column as wide as its caption and its cells need, never
    // narrower than designed; the last fills the view while they all fit.
    void fitColumns();
    void stretchWhileTheyFit();
    int fittedWidth(int column) const;

    Ui::FuelDialog m_ui;
    fuels::Table m_table;
};
