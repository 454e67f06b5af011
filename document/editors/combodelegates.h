#pragma once
// The combo cell editor of every combo rule: the cell takes one of the
// editor's items (or, for a few rules, a number the validator accepts). Drawn
// beige whatever the cell's state. makeCellEditor (celleditorfactory.h) gives
// a CellEditor its rule and items, the label lists read from a DocumentView.

#include "document/editors/cellrules.h"

#include <QItemDelegate>
#include <functional>

class ComboRuleDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    ComboRuleDelegate(doc::ComboRule rule, std::function<QStringList()> items, int visibleItems, QObject *parent);
    QStringList items() const { return m_items(); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    doc::ComboRule m_rule;
    std::function<QStringList()> m_items;
    int m_visibleItems;
};

// The picture of an article cell (user role); the editor offers nothing to choose.
class ImageDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit ImageDelegate(QObject *parent = nullptr) : QItemDelegate(parent) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
private slots:
    void emitCommitData();
};

// Model drop-down entries take the size stored under the user role.
class ComboDelegateModels : public QItemDelegate
{
    Q_OBJECT
public:
    explicit ComboDelegateModels(QObject *parent = nullptr) : QItemDelegate(parent) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
