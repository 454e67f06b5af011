/*
 * Carries out on the window's widgets what the device context calls for: slot icons, tabs,
 * actions, columns, cell editors and row counts. The decisions come from functions such as
 * tabRow(), actionDecisions() and rowTargets(), which take the context and return plain specs; the
 * code here walks those specs and changes the widgets. Where the context has no slots, model or
 * row targets, the functions that depend on them return early and leave the widgets as they are.
 * Tables and pages that are absent or not shown are skipped.
 */
#include "app/device/ui/viewapply.h"
#include "forms/icons.h"

#include "document/cells.h"
#include "document/doccolumns.h"
#include "document/documentview.h"
#include "document/editors/celleditorfactory.h"

#include "document/wtablewidget.h"
#include "forms/mainwindowframe.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

using doc::DocTable;
using namespace doc::columns;

void updateDeviceSlotItem(const QList<CDeviceSlot> &slotList, int slot, bool connected, bool makeCurrent,
                          QComboBox *modelCombo)
{
    // Slots count from 1, while the list and the combo count from 0: slot 3 is entry 2 in both.
    if (slot < 1 || slot > slotList.size())
        return;
    const QIcon icon = programIcon(slotPicture(slotList.at(slot - 1).model, connected));
    // In button mode the slot's own button carries the picture, and the combo is left untouched
    // even if makeCurrent is set.
    if (slotButtonsMode(int(slotList.size()))) {
        if (QToolButton *button = slotList.at(slot - 1).toolButton)
            button->setIcon(icon);
        return;
    }
    if (!modelCombo || slot > modelCombo->count())
        return;
    modelCombo->setItemIcon(slot - 1, icon);
    if (connected || makeCurrent)
        modelCombo->setCurrentIndex(slot - 1);
}

bool applyTabRow(QTabWidget *tabs, QWidget *const pages[doc::DocTableCount], qint16 tabIndex[doc::DocTableCount],
                 const DeviceContext &in, const std::function<void()> &pause)
{
    // False tells the caller that the tabs and tabIndex were not touched.
    if (!in.hasSlots())
        return false;
    // removeTab() only detaches a page without deleting it, so the same pages can be inserted
    // again below.
    while (tabs->count() > 0)
        tabs->removeTab(tabs->count() - 1);
    // -1 marks a table without a tab; indexes from the previous row must not survive.
    for (int t = 0; t < doc::DocTableCount; ++t)
        tabIndex[t] = -1;
    // Called while the row is empty, between taking the old tabs out and putting the new ones in.
    if (pause)
        pause();
    // The position of the last inserted tab. A missing page uses up no position: of three specs
    // whose second has no page, the first gets 0, the third 1, and the second keeps -1.
    int running = -1;
    for (const TabSpec &tab : tabRow(in)) {
        QWidget *page = pages[doc::tableIndex(tab.table)];
        if (!page)
            continue;
        running = tabs->insertTab(running + 1, page, programIcon(tab.icon), QLatin1String(tab.caption));
        tabIndex[doc::tableIndex(tab.table)] = qint16(running);
    }
    if (tabs->count() > 0)
        tabs->setCurrentIndex(0);
    return true;
}

QString tabCaption(const TabSpec &tab)
{
    return QCoreApplication::translate("MainWindow", tab.caption);
}

void applyActionDecisions(const DeviceContext &in, const MainWindowFrame &frame, bool enabled)
{
    if (!in.hasSlots() || !frame.isBuilt())
        return;
    for (const ActionDecision &d : actionDecisions(in)) {
        QAction *action = frame.action(d.action);
        switch (d.state) {
        case ActionState::Follows: action->setEnabled(enabled); break;
        case ActionState::Enabled: action->setEnabled(true); break;
        case ActionState::Disabled: action->setEnabled(false); break;
        case ActionState::Removed:
            // The action leaves its menu but isn't deleted, so its enabled state is still kept in
            // step for any other place that uses it.
            frame.menu(menuOf(d.action))->removeAction(action);
            action->setEnabled(enabled);
            break;
        }
    }
    frame.menu(WindowMenu::Reports)->setEnabled(reportsMenuEnabled(in));
}

void applyNeededColumns(const DeviceContext &in, const std::function<WTableWidget *(DocTable)> &tableOf)
{
    if (!in.hasSlots())
        return;
    for (const ColumnChange &c : neededColumns(in)) {
        WTableWidget *table = tableOf(c.table);
        if (!table)
            continue;
        if (c.shown)
            table->showColumn(c.column);
        else
            table->hideColumn(c.column);
    }
    // The two headers are set even when no column changed, as the second one's text depends on the
    // device.
    if (WTableWidget *depts = tableOf(DocTable::Depts)) {
        depts->setHeaderText(DeptCol::Price, QCoreApplication::translate("MainWindow", "Price"));
        depts->setHeaderText(DeptCol::Digits, QCoreApplication::translate("MainWindow", deptsLinkHeader(in)));
    }
}

void applyEditors(WTableWidget *widget, const QList<EditorSpec> &editors, doc::DocumentView *view, QObject *owner)
{
    if (!widget)
        return;
    for (const EditorSpec &e : editors) {
        QAbstractItemDelegate *delegate = doc::makeCellEditor(e, view, owner);
        // A row of 0 or more makes this a row editor, which Qt prefers over a column's. A null
        // delegate clears the row's editor, but for a column it leaves the present one in place.
        if (e.row >= 0)
            widget->setItemDelegateForRow(e.row, delegate);
        else if (delegate)
            widget->setItemDelegateForColumn(e.column, delegate);
    }
}

void applyColumnSetup(DocTable table, WTableWidget *widget, const DeviceContext &in, doc::DocumentView *view,
                      QObject *owner)
{
    if (!widget)
        return;
    widget->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (table == DocTable::BuyersTins && buyersResizeToContents(in))
        widget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A caption of a longer language widens its column rather than being cut.
    const QHeaderView *header = widget->horizontalHeader();
    // A positive width grows to fit the caption: 60 with a header hint of 75 becomes 75. A width
    // of 0 or less becomes 0 and is not widened, so the column stays closed.
    for (const ColumnWidth &w : columnWidths(table, in))
        widget->setColumnWidth(w.column, w.width > 0 ? qMax(w.width, header->sectionSizeHint(w.column)) : 0);
    applyEditors(widget, columnEditors(table, in), view, owner);
}

namespace {

// Brings the table to target rows, adding or removing at the end, so the rows that remain keep
// their contents. added runs once for each new row, after it exists. A negative target counts as
// 0; with 10 rows and a target of 7, three rows are removed from row 7 on.
void resize(doc::DocumentView &view, DocTable t, int target, const std::function<void(int)> &added)
{
    WTableWidget *table = view.table(t);
    while (table->rowCount() < target) {
        const int row = table->rowCount();
        view.addRow(t, row);
        if (added)
            added(row);
    }
    if (table->rowCount() > std::max(0, target))
        table->docModel()->removeRows(std::max(0, target), table->rowCount() - std::max(0, target));
}

} // namespace

void applyRowLimits(const DeviceContext &in, doc::DocumentView &view, const std::function<QString(int)> &lineCaption)
{
    const std::optional<RowTargets> t = rowTargets(in);
    if (!t)
        return;
    if (view.shown(DocTable::Opers)) {
        WTableWidget *table = view.table(DocTable::Opers);
        // Only new rows are numbered, from 1: row 0 gets "1".
        resize(view, DocTable::Opers, t->opers,
               [table](int r) { setCellText(table, r, OperCol::Number, QStringLiteral("%1").arg(r + 1)); });
    }
    if (view.shown(DocTable::Lines)) {
        WTableWidget *table = view.table(DocTable::Lines);
        resize(view, DocTable::Lines, t->lines, {});
        // Unlike the numbers of the other tables, line captions are rewritten for existing rows
        // too. An empty lineCaption skips the loop.
        for (int r = 0; lineCaption && r < table->rowCount(); ++r)
            setCellText(table, r, LineCol::Number, lineCaption(r));
    }
    if (view.shown(DocTable::Taxes)) {
        WTableWidget *table = view.table(DocTable::Taxes);
        resize(view, DocTable::Taxes, t->taxes, [&, table](int r) {
            // An empty name leaves the new row's cell as addRow() made it.
            const QString name = addedTaxRowName(in, r);
            if (!name.isEmpty())
                setCellText(table, r, TaxCol::Name, name);
        });
    }
    if (view.shown(DocTable::Payments)) {
        WTableWidget *table = view.table(DocTable::Payments);
        // Payments are numbered from 0, so the text equals the row index.
        resize(view, DocTable::Payments, t->payments,
               [table](int r) { setCellText(table, r, PaymentCol::Number, QString::number(r)); });
        // Row 0 is left out and keeps its state. With a first editable row of 3, rows 1 and 2 get
        // false and row 3 onwards true.
        for (int r = 1; r < table->rowCount(); ++r)
            setCellState(table, r, t->paymentEditColumn, 0, r >= t->firstEditablePaymentRow);
    }
    if (view.shown(DocTable::Packings)) {
        WTableWidget *table = view.table(DocTable::Packings);
        // Numbered from 1 again, unlike the payments.
        resize(view, DocTable::Packings, t->packings,
               [table](int r) { setCellText(table, r, PackingCol::Number, QString::number(r + 1)); });
    }
}

void applyTaxLetters(const DeviceContext &in, doc::DocumentView &view, QObject *owner,
                     const std::function<void(int)> &taxRowCaption)
{
    // Without the taxes table nothing below is done, not even for articles and departments.
    if (!view.shown(DocTable::Taxes))
        return;
    for (int r = 0; taxRowCaption && r < view.table(DocTable::Taxes)->rowCount(); ++r)
        taxRowCaption(r);
    // The letters go into the view before the editor is made with that view, so it doesn't start
    // from the old ones.
    view.labels.taxLetters = taxLetters(in);
    // One delegate serves both tables. Qt's views don't take ownership of a delegate, hence the
    // separate owner passed in.
    QAbstractItemDelegate *delegate = doc::makeCellEditor(doc::cellEditor(EditorKind::Tax), &view, owner);
    if (view.shown(DocTable::Articles) && articlesTaxEditor(in))
        view.table(DocTable::Articles)->setItemDelegateForColumn(ArticleCol::Tax, delegate);
    if (view.shown(DocTable::Depts))
        view.table(DocTable::Depts)->setItemDelegateForColumn(DeptCol::Tax, delegate);
}

void applyNamesLimits(const DeviceContext &in, doc::DocumentView &view, QObject *owner)
{
    if (!in.model)
        return;
    for (int t = 0; t < doc::DocTableCount; ++t) {
        const DocTable table = doc::tableAt(t);
        if (!view.shown(table))
            continue;
        applyEditors(view.table(table), nameLimitEditors(table, in), &view, owner);
        // When there is no tip for this device, the empty string removes one left from before.
        if (table == DocTable::Lines)
            view.table(table)->setToolTip(linesToolTip(in).value_or(QString()));
    }
}
