#pragma once
// Combo cell editors: the cell takes one of the editor's items (or, for a
// few, a number the validator accepts). Drawn beige whatever the cell's state.
// Editors whose items are label lists read them from a DocumentView.

#include "document/editors/cellrules.h"

#include <QItemDelegate>
#include <functional>

namespace doc {
class DocumentView;
}

class ComboRuleDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    ComboRuleDelegate(doc::ComboRule rule, std::function<QStringList()> items, int visibleItems, QObject *parent);
    QStringList items() const { return items_(); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    doc::ComboRule rule_;
    std::function<QStringList()> items_;
    int visibleItems_;
};

class TaxDelegate : public ComboRuleDelegate
{
public:
    explicit TaxDelegate(QObject *parent = nullptr);
    // Offers these labels alone, whatever the shared list holds.
    TaxDelegate(const QStringList &own, QObject *parent);
    static void setTaxLetterList(const QStringList &letters);
    static QStringList taxLetterList();
};
class PackingDelegate : public ComboRuleDelegate
{
public:
    PackingDelegate(int bottom, int top, QObject *parent = nullptr);
    static void setPackingList(const QStringList &list);
    static QStringList packingList();
};
class TaxValueDelegate : public ComboRuleDelegate
{
public:
    TaxValueDelegate(QObject *parent, bool freeValue);
    void setItemList(const QStringList &list) { list_ = list; }

private:
    QStringList list_;
};
class TagNapDelegate : public ComboRuleDelegate
{
public:
    explicit TagNapDelegate(QObject *parent = nullptr);
    static QString paymentTagText(const QString &number) { return doc::paymentTagText(number); }
    static int parsePaymentTagNumber(const QString &item) { return doc::parsePaymentTagNumber(item); }
};
class CurrencyBaseDelegate : public ComboRuleDelegate
{
public:
    explicit CurrencyBaseDelegate(QObject *parent = nullptr);
    static void setCurrencyBaseList(const QStringList &list);
    static QString currencyBaseText(const QString &index);
};
class TagPriceTypeDelegate : public ComboRuleDelegate
{
public:
    explicit TagPriceTypeDelegate(QObject *parent = nullptr);
    static QString priceTypeText(const QString &number) { return doc::priceTypeText(number); }
};
class DepartmentDelegate : public ComboRuleDelegate
{
public:
    DepartmentDelegate(int bottom, int top, QObject *parent = nullptr);
};
class CVatNoDelegate_SI : public ComboRuleDelegate
{
public:
    explicit CVatNoDelegate_SI(QObject *parent = nullptr);
    void setItemList(const QStringList &list) { list_ = list; }

private:
    QStringList list_{QStringLiteral("-")};
};

// Editors over the view's label lists; the lookups find a label by its number.
class TagMeasureDelegate : public ComboRuleDelegate
{
public:
    TagMeasureDelegate(doc::DocumentView *view, QObject *parent = nullptr);
    QString measureUnitText(const QString &number) const;

private:
    doc::DocumentView *view_;
};
class TagAdditionalTaxDelegate : public ComboRuleDelegate
{
public:
    TagAdditionalTaxDelegate(doc::DocumentView *view, QObject *parent = nullptr);
    QString additionalTaxText(const QString &number) const;

private:
    doc::DocumentView *view_;
};
class TagPaymentTypeDelegate : public ComboRuleDelegate
{
public:
    TagPaymentTypeDelegate(doc::DocumentView *view, QObject *parent = nullptr);
    QString paymentTypeText(const QString &number) const;

private:
    doc::DocumentView *view_;
};
class TagStationDelegate : public ComboRuleDelegate
{
public:
    TagStationDelegate(doc::DocumentView *view, QObject *parent = nullptr);
    QString stationText(const QString &number) const;

private:
    doc::DocumentView *view_;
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
