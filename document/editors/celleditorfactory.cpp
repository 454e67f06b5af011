/*
 * Turns the form that editorForm picks for a CellEditor into a Qt delegate. Rule and drop-down
 * settings pass straight from the form into the delegate, and only the item source may be
 * replaced: a form that names one of the view's label lists gets a function that reads that list
 * on demand.
 */
#include "document/editors/celleditorfactory.h"

#include "document/documentview.h"
#include "document/editors/combodelegates.h"
#include "document/editors/linedelegates.h"

namespace doc {

namespace {

// A pointer to member names the list without needing a view; null means the form brings its own
// items function.
QStringList LabelLists::*listOf(EditorForm::Items items)
{
    switch (items) {
    case EditorForm::TaxLetters: return &LabelLists::taxLetters;
    case EditorForm::PaymentLabels: return &LabelLists::paymentLabels;
    case EditorForm::UnitLabels: return &LabelLists::unitLabels;
    case EditorForm::AdditionalTaxLabels: return &LabelLists::additionalTaxLabels;
    case EditorForm::StationLabels: return &LabelLists::stationLabels;
    case EditorForm::Own: break;
    }
    return nullptr;
}

} // namespace

QAbstractItemDelegate *makeCellEditor(const CellEditor &e, DocumentView *view, QObject *owner)
{
    EditorForm form = editorForm(e);
    switch (form.shape) {
    case EditorForm::Line: return new LineRuleDelegate(form.line, owner);
    case EditorForm::Combo: {
        // The view's lists are read when the editor opens and when it commits.
        std::function<QStringList()> items = std::move(form.items);
        // The lambda keeps the bare view pointer, not a copy of the list, so label changes show up
        // at the next call, and the view must outlive the delegate's use.
        if (QStringList LabelLists::*list = listOf(form.itemsFrom))
            items = [view, list] { return view ? view->labels.*list : QStringList(); };
        return new ComboRuleDelegate(form.combo, std::move(items), form.visibleItems, owner);
    }
    case EditorForm::Picture: return new ImageDelegate(owner);
    case EditorForm::None: break;
    }
    return nullptr;
}

} // namespace doc
