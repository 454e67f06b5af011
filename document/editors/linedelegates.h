#pragma once
// The line-edit cell editor of every line rule: typing is free, the rule of
// cellrules.h decides on commit (the editor's text, then the text after each
// undo step). makeCellEditor (celleditorfactory.h) gives a CellEditor its rule.

#include "document/editors/cellrules.h"

#include <QItemDelegate>

class LineRuleDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    LineRuleDelegate(doc::LineRule rule, QObject *parent);
    const doc::LineRule &rule() const { return m_rule; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

public slots:
    void commitAndCloseEditor();

private:
    doc::LineRule m_rule;
};
