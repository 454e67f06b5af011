/*
 * Moves a cell's text into a line edit and back: the text shown at opening is kept on the editor,
 * and on commit the rule settles what to store from that text and the editor's undo history.
 */
#include "document/editors/linedelegates.h"

#include <QLineEdit>

namespace {
const char *const openedWith = "ledvarOpenedWith";
} // namespace

LineRuleDelegate::LineRuleDelegate(doc::LineRule rule, QObject *parent) : QItemDelegate(parent), m_rule(std::move(rule))
{
}

QWidget *LineRuleDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *e = new QLineEdit(parent);
    if (m_rule.kind() == doc::LineRule::String) {
        if (m_rule.maxLength() > 0)
            e->setMaxLength(m_rule.maxLength());
        e->setFrame(false);
    }
    connect(e, &QLineEdit::editingFinished, this, &LineRuleDelegate::commitAndCloseEditor);
    return e;
}

void LineRuleDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (!e)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    // setText also clears the undo history, so the undo steps at commit cannot reach back past
    // this text.
    e->setText(text);
    e->setProperty(openedWith, text);
}

void LineRuleDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (!e)
        return;
    const QString original =
        e->property(openedWith).isValid() ? e->property(openedWith).toString() : index.data(Qt::DisplayRole).toString();
    // Newest first: with two undo steps allowed, the rule gets at most three texts.
    QStringList candidates{e->text()};
    for (int i = 0; i < m_rule.undoSteps() && e->isUndoAvailable(); ++i) {
        e->undo();
        candidates << e->text();
    }
    const QString stored = m_rule.commit(original, candidates);
    if (stored.isEmpty() && !e->text().isEmpty()) {
        e->selectAll();
        e->del();
    }
    // Compared with the model's present text, not the opening one; an equal result makes no
    // setData call.
    if (stored != index.data(Qt::DisplayRole).toString())
        model->setData(index, stored, Qt::EditRole);
}

void LineRuleDelegate::commitAndCloseEditor()
{
    auto *e = qobject_cast<QLineEdit *>(sender());
    if (!e)
        return;
    // Commit goes first, as the view must still have the editor to read it through setModelData.
    emit commitData(e);
    emit closeEditor(e);
}
